#pragma once
// The player's home village is not stepped month by month: its state for any
// month is worked out plot by plot from the world seed (when each plot gets
// its streets, which plots take the services, and the life of the houses on
// each plot). Its council stays at the defaults.
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct RecuentoDeLaAldea
	{
		int32_t Iniciadas = 0;          // plots whose streets have started
		int32_t Edificadas = 0;         // houses standing plus services finished
		int32_t EnObra = 0;
		int32_t Pendientes = 0;         // plots waiting for their next house to start
		int32_t Derribos = 0;
		int32_t Reconstrucciones = 0;   // house generations after the first
		int32_t ServiciosHechos = 0;
		int32_t NivelMaximo = 0;
		int64_t Viviendas = 0;
		double Poblacion = 0;

		bool operator==(const RecuentoDeLaAldea&) const = default;
	};

	// The village's state in a month; `Recuento` (may be null) receives the counts.
	void estado_de_la_aldea(EstadoMunicipio& E, const MarcaDeLugar& Aldea, const std::vector<SolarDelPlan>& Solares, int32_t Mes, RecuentoDeLaAldea* Recuento);
	// The month each plot's streets start (-1 for plots crossed by a road).
	void calendario_de_la_aldea(std::vector<int32_t>& Inicios, const MarcaDeLugar& Aldea, const std::vector<SolarDelPlan>& Solares);
	// Which plots take the public services, in start order.
	void servicios_de_la_aldea(const std::vector<SolarDelPlan>& Solares, const std::vector<int32_t>& Inicios, std::vector<uint8_t>& Usos);
	// The houses of one housing plot up to the month.
	void historia_de_parcela(const SolarDelPlan& Solar, int32_t Indice, int32_t Inicio, int32_t Mes, uint64_t Semilla, uint64_t Clave, EstadoMunicipio& E, RecuentoDeLaAldea& R);
	// Building level 1..6 of a house started in a year.
	int32_t nivel_de_edificacion(int32_t Ano, int64_t Anillo, uint64_t Hash);
}
