/*
 * Turns a neighbour's age, a seed and a day into at most one leisure proposal with activity, hour
 * and Spanish invitation. One mixed 64-bit draw drives it all: a gate, then a pick among the
 * activities that pass the age filter, then an hour inside the activity's time band. The text
 * joins a time-of-day phrase, the name from the place table and the activity's name. Apart from
 * this, a switch places the rectangles of five facilities relative to half a given length and
 * width.
 */
#include "Edificios/planes_de_ocio.h"

#include "Geo/azar.h"

namespace mulvo::escena
{
	namespace
	{
		bool elegible(const ActividadDeOcio& A, int32_t Edad)
		{
			if (A.maximo < 2 || A.modo == ModoDeActividad::Visita || A.modo == ModoDeActividad::Evento || A.lugar == 42) return false;
			if (Edad < int32_t(A.edad_minima)) return false;
			// A small child goes nowhere on a plan of his own, and a child is home by night: no plan of the
			// night hours (21-4 h), the match at the bar at eleven among them.
			if (Edad < EdadDelPrimerPlan) return false;
			if (Edad <= 13)
				return A.franja != 3 && (A.categoria == 0 || A.categoria == 6 || A.categoria == 7 || A.categoria == 10 || A.categoria == 14);
			// From 45 to 64 only effort 3 is ruled out; from 65 effort and risk must both be at
			// most 1.
			if (Edad <= 64) return !(A.esfuerzo == 3 && Edad >= 45);
			return A.esfuerzo <= 1 && A.riesgo <= 1 && A.categoria != 6;
		}

		double hora_de_franja(uint8_t Franja, uint64_t Y)
		{
			switch (Franja)
			{
			case 0: return double(12 + Y % 9);
			case 1: return double(10 + Y % 3);
			case 2: return double(17 + Y % 3);
			case 3: return double(22 + (Y & 1));
			case 4: return double(11 + (Y & 7));
			default: return 18.0;
			}
		}
	}

	PlanDeVecino plan_de_ocio_de_vecino(int32_t Edad, uint64_t Semilla, int32_t Dia, const std::vector<ActividadDisponible>& Actividades)
	{
		PlanDeVecino P;
		// The draw depends only on day and seed, so the same day asked again with the same age and
		// list gives the same plan.
		const uint64_t X = mezcla64(uint64_t(int64_t(Dia)) * 0x9e3779b97f4a7c15ull ^ Semilla ^ 0xc10u);
		// Remainders 0 and 1 of five go on, so about two days in five can bring a plan.
		if (X % 5 >= 2) return P;
		std::vector<const ActividadDeOcio*> Elegibles;
		for (const ActividadDisponible& E : Actividades)
			if (E.actividad && elegible(*E.actividad, Edad)) Elegibles.push_back(E.actividad);
		if (Elegibles.empty()) return P;
		const ActividadDeOcio& A = *Elegibles[(X >> 8) % Elegibles.size()];
		P.actividad = A.id;
		P.hora = hora_de_franja(A.franja, X >> 16);
		P.hay = true;

		const FichaDeLugarDeOcio* L = ficha_de_lugar_de_ocio(A.lugar);
		const std::string Lugar(L ? L->nombre : std::string_view{});
		// Spanish contracts "a el" to "al": "el bar" loses its first three characters and becomes
		// "al bar", while "la plaza" gives "a la plaza".
		P.texto = std::string("Yo ") + std::string(momento_del_plan(P.hora)) + " a las " + std::to_string(int64_t(P.hora)) + " voy " +
		          (Lugar.rfind("el ", 0) == 0 ? "al " + Lugar.substr(3) : "a " + Lugar) + ": " + std::string(A.nombre) + ". ¿Te apuntas?";
		return P;
	}

	std::string_view momento_del_plan(double Hora) { return Hora < 14.0 ? "esta mañana" : Hora < 21.0 ? "esta tarde" : "esta noche"; }

	std::optional<RectanguloDeInstalacion> rectangulo_de_instalacion(LugarDeOcio Lugar, double Largo, double Ancho)
	{
		const double L = Largo * 0.5, W = Ancho * 0.5;
		switch (Lugar)
		{
		// With Largo 20000, L is 10000 and the first two values become -9400 and 200.
		case 19: return RectanguloDeInstalacion{600 - L, 10200 - L, -2900, 2900};
		case 20: return RectanguloDeInstalacion{11100 - L, 14700 - L, 200 - W, 1200 - W};
		case 21: return RectanguloDeInstalacion{11700 - L, 14200 - L, 1000, 2250};
		case 36: return RectanguloDeInstalacion{15840 - L, 18217 - L, 651.5 - W, 1748.5 - W};
		case 37: return RectanguloDeInstalacion{11100 - L, 13100 - L, 1900 - W, 2900 - W};
		default: return std::nullopt;
		}
	}
}
