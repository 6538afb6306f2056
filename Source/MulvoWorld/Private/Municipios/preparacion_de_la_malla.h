#pragma once
// What the town mesh's passes share: the arguments and the values worked out once
// at the start (year, day, activity list, plan years, plot works, block sets, colours).
#include "Empresas/actividades_disponibles.h"
#include "Geo/vectores.h"
#include "Municipios/anuncios_de_tablon.h"
#include "Municipios/calles.h"
#include "Municipios/capas_del_plan.h"
#include "Edificios/fechas_de_tecnologia.h"

#include "Geo/rotulos.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
	struct PlanMunicipal;
	struct EstadoMunicipio;
	struct LocalDelJugador;
	struct MallaMunicipio;

	struct ColoresDelMunicipio
	{
		geo::ColorLineal Teja, Ronda, Tierra, Maquina, Piedra, Arena, Valla, Obra, ObraParada, Grua, ParedDeNave, TejadoDeNave;
		geo::ColorLineal Azotea{0.39929f, 0.35865f, 0.30213f, 1};
		geo::ColorLineal Cesped{0.15728f, 0.35865f, 0.07806f, 1};
		geo::ColorLineal Monumento{0.58597f, 0.52344f, 0.40983f, 1};
		geo::ColorLineal Blanco{1, 1, 1, 1};
	};
	ColoresDelMunicipio colores_del_municipio();

	// Wall palette: row 0 shutters, 1 walls, 2 walls of plots of kind 1.
	extern const uint8_t PaletaDeMuros[3][4][3];

	struct PreparacionDeLaMalla
	{
		const Municipio& M;
		const PlanMunicipal& Plan;
		const EstadoMunicipio& E;
		MuestreoDelSuelo Suelo;   // never empty
		float JugadorX = 0, JugadorY = 0;
		float RadioDeDetalle = 0, RadioCercano = 0;
		uint64_t Semilla = 0;
		const std::vector<ViaQueCruza>& Vias;
		FechasDeTecnologia Fechas;
		std::vector<LocalDelJugador>* Locales = nullptr;

		uint64_t Clave = 0;
		int32_t Anio = 0;
		int32_t Dia = 0;
		OcioDelMunicipio ContextoDeOcio{};
		ActividadesDelDia Actividades{};
		std::vector<int32_t> AnosDePlan{};
		uint64_t HashDeProvincia = 0;
		ColoresDelMunicipio Colores{};
		int64_t RadioConstruido = 0;
		std::vector<int32_t> ObraDeSolar{};  // per plot: index into Obras, -1 none
		SolaresALaVista Vista{};
	};

	// The stretches of a street span left between its cuts that are longer than 100.
	std::vector<std::pair<float, float>> tramos_libres(std::vector<CorteDeCalle> Cortes, float Inicio, float Fin);
	// Halves the texture of signs beyond 15,000 of the player, quarters it beyond 30,000.
	void reducir_rotulos(std::vector<RotuloDeTexto>& Rotulos, float JugadorX, float JugadorY);

	// The plot pass: everything that stands on the plan's plots, in plan order.
	void pasada_de_solares(MallaMunicipio& Malla, const PreparacionDeLaMalla& P);
	// Of that pass, only the street lists (Calles, Tramos) and what they are made with (Frentes, CrucesConVias).
	void calles_de_los_solares(MallaMunicipio& Malla, const PreparacionDeLaMalla& P);
	// The plan's values the plot pass reads beyond its arguments: built radius, plot works and block sets.
	void preparar_solares(PreparacionDeLaMalla& P);
}
