#pragma once
// The town plan on the map chart at close zoom: which plots of a plan are shown
// (the same rule serves the town mesh and the town's clearings), the plan year of
// each plot, the plot squares and the named street runs.
#include "Carta/carta.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
	struct PlanMunicipal;
	struct EstadoMunicipio;

	using PosicionDeSolar = std::pair<int64_t, int64_t>;  // (X, Y) on the plan's 100 m grid

	struct SolaresALaVista
	{
		std::set<PosicionDeSolar> Vistos;       // drawn
		std::set<PosicionDeSolar> Construidos;  // built, under works, or with streets laid or being laid
	};

	SolaresALaVista solares_a_la_vista(const PlanMunicipal& Plan, const EstadoMunicipio& E);
	// One entry per plan plot: the calendar year of the approval that took it in, 0 for the first.
	std::vector<int32_t> anos_de_plan_por_solar(const PlanMunicipal& Plan, const EstadoMunicipio& E);

	struct LoteEnLaCarta
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // sheet pixels
		uint8_t EnObra = 0;
		uint8_t Clase = 0;
		uint8_t Estado = 0;  // 0 housing, 1 works, 2 ready to build, 3 streets being laid, 4 in the plan, 5 public use
	};

	struct CalleEnLaCarta
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		std::string Nombre;
		uint8_t Orientacion = 0;  // 0 along x, 1 along y
	};

	void capa_de_carta_del_municipio(std::vector<LoteEnLaCarta>& Salida, const VistaDeCarta& Vista, double W, double H, const Municipio& M,
	                                 const PlanMunicipal& Plan, const EstadoMunicipio& E);
	void capa_de_carta_de_calles(std::vector<CalleEnLaCarta>& Salida, const VistaDeCarta& Vista, double W, double H, const Municipio& M,
	                             const PlanMunicipal& Plan, const EstadoMunicipio& E);
	// One run of a street from block A to block B, clipped to the sheet grown by a quarter on each side.
	void calle_en_la_carta(std::vector<CalleEnLaCarta>& Salida, const VistaDeCarta& Vista, const Recinto& Recorte, int64_t EsquinaX,
	                       int64_t EsquinaY, uint8_t Orientacion, int64_t Linea, int64_t A, int64_t B, const std::string& Nombre);
}
