#pragma once
// Villagers' leisure plans of the day, the trades that count as leisure places and
// where each sports facility lies on the village's sports site.
#include "Edificios/locales.h"
#include "Edificios/lugares_de_ocio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct PlanDeVecino
	{
		int16_t actividad = 0;
		double hora = 0.0;   // when he goes
		std::string texto;   // the invitation
		bool hay = false;    // false: no plan today
	};

	// One entry of the list handed to village life.
	struct PlanDeOcioDelDia
	{
		int32_t vecino = 0;
		LugarDeOcio lugar = 0;
		double hora = 0.0;
		int32_t duracion = 0; // minutes
		friend bool operator==(const PlanDeOcioDelDia&, const PlanDeOcioDelDia&) = default;
	};

	// The youngest age that plans leisure of his own; below it a child goes where his family goes.
	inline constexpr int32_t EdadDelPrimerPlan = 6;
	// A villager's plan for the day among the activities the village offers, fit for his age.
	PlanDeVecino plan_de_ocio_de_vecino(int32_t Edad, uint64_t Semilla, int32_t Dia, const std::vector<ActividadDisponible>& Actividades);
	// "esta mañana" before 14 h, "esta tarde" to 21 h, "esta noche" after.
	std::string_view momento_del_plan(double Hora);

	// A facility on the sports site, in the site's frame (cm): x along its length from its origin, y across.
	struct RectanguloDeInstalacion
	{
		double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
	};
	// Football ground (19), fronton (20), summer pool (21), tennis (36) and paddle (37) courts on a site of
	// that length and width; none for any other kind.
	std::optional<RectanguloDeInstalacion> rectangulo_de_instalacion(LugarDeOcio Lugar, double Largo, double Ancho);
}
