/*
 * The flying school: its lesson programme, the marking of exercises in flight, the price of a
 * flight and the text reports on licences and logbook. An Ejercicio is built from the aircraft's
 * state and then fed through Evaluar step by step until it is passed or failed. The programme is a
 * static table, so spans and pointers into it stay valid. Prices and reports are computed from
 * their arguments and keep nothing between calls.
 */
#include "Aviacion/escuela_de_vuelo.h"

#include "Aviacion/avion.h"
#include "Aviacion/progreso_de_licencia.h"
#include "Aviacion/unidades_de_aviacion.h"
#include "Partida/secciones_de_partida.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double GradosPorRadian = 57.29577951308232;

		// diferencia_angular works in radians, while headings here are in degrees, hence the
		// conversion both ways.
		double grados_entre(double A, double B) { return diferencia_angular(A / GradosPorRadian, B / GradosPorRadian) * GradosPorRadian; }

		double alabeo_en_grados(const Actitud& Q)
		{
			// The absolute value makes left and right bank count alike.
			return std::abs(std::atan2(2 * (Q.w * Q.x + Q.y * Q.z), 1 - 2 * (Q.x * Q.x + Q.y * Q.y))) * GradosPorRadian;
		}

		// Folds ASCII letters only; the bytes of accented characters must match exactly.
		bool igual_sin_mayusculas(std::string_view A, std::string_view B)
		{
			return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
				return (X >= 'A' && X <= 'Z' ? char(X + 32) : X) == (Y >= 'A' && Y <= 'Z' ? char(Y + 32) : Y);
			});
		}
	}

	std::span<const LeccionDeVuelo> programa_de_vuelo()
	{
		static const LeccionDeVuelo Programa[] = {
			{1, "Familiarizacion", "Hoy vuelo yo y tu miras; en crucero te dejo los mandos.", 0, false, 45},
			{2, "Vuelo recto y nivelado", "Manten 2.500 pies y el rumbo un minuto: \u00b1100 ft y \u00b110 grados.", 1, false, 60},
			{3, "Ascensos", "Sube 1.000 pies a la velocidad de mejor ascenso: \u00b15 kt.", 2, false, 60},
			{4, "Descensos", "Gases al ralenti y baja 1.000 pies a la de planeo: \u00b15 kt.", 3, false, 60},
			{5, "Virajes", "Una vuelta entera a 30 grados de alabeo sin ganar ni perder 100 pies.", 4, false, 60},
			{6, "Vuelo lento", "Reduce a 1,2 veces la de perdida y aguanta un minuto sin bajar.", 5, false, 60},
			{7, "Perdidas", "Entra en perdida y recupera sin perder mas de 300 pies.", 6, false, 60},
			{8, "Despegue y circuito", "Despega, haz el circuito y toma suave en la zona.", 7, false, 60},
			{9, "Primera suelta", "Hoy vuelas solo: un circuito y una toma. Yo te miro desde la torre.", 8, true, 30},
			{10, "Virajes escarpados", "Vueltas a 45 grados de alabeo, altitud \u00b1150 ft.", 9, false, 60},
			{11, "Navegacion", "Vuela al aerodromo de al lado, toma alli y vuelve.", 10, false, 120},
			{12, "Navegacion solo", "La travesia solo, con tomas fuera.", 10, true, 120},
		};
		return Programa;
	}

	const LeccionDeVuelo* siguiente_leccion(uint32_t LeccionesHechas)
	{
		// Bit N of the mask stands for lesson number N, so bit 0 is unused. A mask of 6 means
		// lessons 1 and 2 are done and yields lesson 3; with all twelve done the result is null.
		for (const LeccionDeVuelo& L : programa_de_vuelo())
			if (!(LeccionesHechas & (1u << L.Numero))) return &L;
		return nullptr;
	}

	Ejercicio::Ejercicio(uint8_t T, const Velocidades& R, const Avion& A, double Rumbo) : Tipo(T), Referencias(R)
	{
		// The target is the nearest hundred feet: starting at 2,460 ft, the pupil has to hold
		// 2,500.
		AltitudObjetivo = std::round(-A.posicion[2] * PiesPorMetro / 100.0) * 100.0;
		RumboObjetivo = Rumbo;
	}

	void Ejercicio::Evaluar(const Avion& A, double Rumbo, double Dt)
	{
		// A verdict is final: later steps change neither the result nor the clock.
		if (Hecho || Fallado) return;
		TiempoTotal += Dt;
		const double Altitud = -A.posicion[2] * PiesPorMetro;
		const double Nudos = A.velocidad_calibrada * NudosPorMetroPorSegundo;
		// The starting altitude and heading come from the first step, not from the constructor, so
		// changes are measured from where marking really begins.
		if (!Empezado)
		{
			AltitudInicial = Altitud;
			UltimoRumbo = Rumbo;
			Empezado = true;
		}
		// The two lambdas exclude each other, so the first verdict reached within a step stands.
		const auto aprobar = [&](std::string Texto) {
			if (Fallado) return;
			Hecho = true;
			Resultado = std::move(Texto);
		};
		const auto suspender = [&](std::string Texto) {
			if (Hecho) return;
			Fallado = true;
			Resultado = std::move(Texto);
		};
		// Types run one below the lesson numbers: type 1 is the straight and level flight of
		// lesson 2, type 9 the steep turns of lesson 10.
		switch (Tipo)
		{
		case 0:
			TiempoEnTolerancia += Dt;
			if (TiempoTotal > 120) aprobar("Familiarizacion hecha");
			break;
		case 1:
			// Leaving the tolerance restarts the minute, which therefore has to be flown in one
			// piece.
			if (std::abs(Altitud - AltitudObjetivo) >= 100 || std::abs(grados_entre(Rumbo, RumboObjetivo)) >= 10)
				TiempoEnTolerancia = 0;
			else
			{
				TiempoEnTolerancia += Dt;
				if (TiempoEnTolerancia >= 60) aprobar("Un minuto recto y nivelado dentro de tolerancias");
			}
			break;
		case 2:
		case 3:
		{
			if (std::abs(Nudos - Referencias.subida * NudosPorMetroPorSegundo) < 5) TiempoEnTolerancia += Dt;
			const bool bLlegado = Tipo == 2 ? Altitud > AltitudInicial + 1000 : Altitud < AltitudInicial - 1000;
			// Reaching the height is not enough: after 200 s, more than 160 s must have been
			// within 5 kt. Otherwise marking goes on, and further time on speed can still bring
			// the pass.
			if (bLlegado && TiempoEnTolerancia > 0.8 * TiempoTotal)
				aprobar(Tipo == 2 ? "Ascenso de 1.000 ft a la de mejor ascenso" : "Descenso de 1.000 ft a la de planeo");
			break;
		}
		case 4:
		case 9:
		{
			const double B = Tipo == 4 ? 30 : 45, H = Tipo == 4 ? 100 : 150;
			const double Fuera = std::abs(Altitud - AltitudInicial);
			// Heading change counts only while bank and altitude are within limits. Turns to
			// either side add up.
			if (std::abs(alabeo_en_grados(A.actitud) - B) < 5 && Fuera < H) GiroAcumulado += std::abs(grados_entre(Rumbo, UltimoRumbo));
			// Updated even out of tolerance, or the uncounted part of the turn would be added in
			// one lump on return.
			UltimoRumbo = Rumbo;
			// Between H and 2H the turn merely stops counting; beyond 2H it fails. This test comes
			// before the pass, so in a step that meets both, the failure wins.
			if (Fuera > 2 * H) suspender("Te has ido de altitud en el viraje");
			if (GiroAcumulado >= 360) aprobar("Vuelta completa dentro de tolerancias");
			break;
		}
		case 5:
			if (std::abs(Nudos - 1.2 * Referencias.perdida_limpio * NudosPorMetroPorSegundo) >= 5 || Altitud <= AltitudInicial - 100)
				TiempoEnTolerancia = 0;
			else
			{
				TiempoEnTolerancia += Dt;
				if (TiempoEnTolerancia >= 60) aprobar("Un minuto de vuelo lento sin perder altura");
			}
			break;
		case 6:
			AltitudMinima = std::min(AltitudMinima, Altitud);
			if (!EnPerdida && !A.en_perdida) break;
			// Remembers that a stall took place, so that the recovery can be judged once the
			// aircraft is flying again.
			EnPerdida = true;
			if (!A.en_perdida && Nudos > 1.3 * Referencias.perdida_limpio * NudosPorMetroPorSegundo)
			{
				// The loss runs from the start of the exercise to its lowest point, cut to whole
				// feet: 299.9 ft counts as 299 and passes.
				const int64_t Perdida = int64_t(AltitudInicial - AltitudMinima);
				if (Perdida >= 300)
					suspender("Has perdido " + std::to_string(Perdida) + " ft");
				else
					aprobar("Perdida recuperada perdiendo " + std::to_string(Perdida) + " ft");
			}
			break;
		case 7:
		case 8:
		case 10:
		{
			const bool bEnTierra = A.en_tierra != 0;
			// A landing is the change from air to ground after having flown. Standing on the
			// ground at the start is therefore no landing.
			if (bEnTierra && !EnTierraAntes && HaVolado)
			{
				const int64_t Ritmo = int64_t(A.velocidad_de_toma * PiesPorMinutoPorMetroPorSegundo);
				if (Ritmo >= 300 || A.accidentado)
					suspender("Toma dura: " + std::to_string(Ritmo) + " ft/min");
				else
					aprobar("Toma a " + std::to_string(Ritmo) + " ft/min");
			}
			// Both flags are updated after the test above, which needs the values of the step
			// before.
			HaVolado = HaVolado || !bEnTierra;
			EnTierraAntes = bEnTierra;
			break;
		}
		default:
			break;
		}
	}

	// Days are counted from the start of 1996: 16.3 years of 365.25 days make day 5954 the first
	// that qualifies.
	bool existe_lapl(int32_t Dia) { return double(Dia) * (1.0 / 365.25) >= 2012.3 - 1996; }

	// Returns -1 for a LAPL asked for too early. "ppl" has no test of its own: it falls through to
	// 1, as does an unknown or empty word.
	int32_t curso_de_palabra(std::string_view Palabra, int32_t Dia)
	{
		if (igual_sin_mayusculas(Palabra, "lapl")) return existe_lapl(Dia) ? 0 : -1;
		if (igual_sin_mayusculas(Palabra, "ulm")) return 2;
		if (igual_sin_mayusculas(Palabra, "planeador")) return 3;
		return 1;
	}

	int32_t minutos_de_vuelo(double Segundos) { return int32_t(std::round(Segundos / 60.0)); }

	int64_t tarifa_por_hora(std::string_view Clave)
	{
		if (Clave == "biplaza_de_escuela") return 15000;
		if (Clave == "monomotor_ala_alta") return 19000;
		if (Clave == "ultraligero") return 9000;
		if (Clave == "planeador_biplaza") return 4000;
		return 30000;
	}

	int64_t importe_del_vuelo(std::string_view Clave, int32_t Minutos, bool ConInstructor, bool Examen)
	{
		const int64_t Tarifa = tarifa_por_hora(Clave) + (ConInstructor ? 3500 : 0);
		// The instructor is charged by the hour, the exam as a flat sum. Multiplying before
		// dividing keeps part hours: 45 minutes in the school two-seater with instructor cost
		// 18500 * 45 / 60 = 13875.
		return Tarifa * Minutos / 60 + (Examen ? 25000 : 0);
	}

	std::vector<std::string> lineas_de_escuela(const EstadoDeVuelo& Libro, int32_t Dia)
	{
		std::vector<std::string> Lineas;
		char Texto[256];
		for (uint8_t I = 0; I < 5; ++I)
		{
			const RequisitosDeLicencia R = licencia(I);
			if (R.TipoDeAeronave.empty()) continue;
			const std::string Nombre(R.Nombre);
			if (I == 0 && !existe_lapl(Dia))
			{
				std::snprintf(Texto, sizeof Texto, "%s: todavia no existe (llega con la EASA en 2012)", Nombre.c_str());
				Lineas.emplace_back(Texto);
				continue;
			}
			const ProgresoDeLicencia P = progreso_de_licencia(Libro, I);
			// What is missing is rounded up to whole hours, so 61 minutes show as 2 h and the last
			// minutes don't vanish as 0 h.
			std::snprintf(Texto, sizeof Texto, "%s%s: %d h (%d de doble mando, %d solo). Faltan %d h, %d de doble mando, %d solo, %d materias%s",
				Nombre.c_str(), (Libro.Licencias & (1u << I)) ? " (la tienes)" : "", R.MinutosTotal / 60, R.MinutosDobleMando / 60, R.MinutosSolo / 60,
				(P.FaltanMinutos + 59) / 60, (P.FaltanDobleMando() + 59) / 60, (P.FaltanSolo + 59) / 60, P.FaltanMaterias(),
				P.Listo ? ": lista para el examen practico" : "");
			Lineas.emplace_back(Texto);
		}
		return Lineas;
	}

	std::vector<std::string> lineas_del_libro(const EstadoDeVuelo& Libro)
	{
		const TotalesDeVuelo T = totales_de_vuelo(Libro, {});
		std::vector<std::string> Lineas;
		char Texto[256];
		std::snprintf(Texto, sizeof Texto, "Libro de vuelo: %d vuelos, %d h %02d min, %d tomas", int(Libro.Asientos.size()), T.Minutos / 60,
			T.Minutos % 60, T.Tomas);
		Lineas.emplace_back(Texto);
		static constexpr const char* Papeles[] = {"doble mando", "solo", "solo con licencia"};
		// Only the last five entries are listed, oldest first; the subtraction is guarded because
		// the sizes are unsigned.
		const size_t Desde = Libro.Asientos.size() > 5 ? Libro.Asientos.size() - 5 : 0;
		for (size_t K = Desde; K < Libro.Asientos.size(); ++K)
		{
			const AsientoDeVuelo& A = Libro.Asientos[K];
			std::string Leccion = A.Leccion > 0 ? ", leccion " + std::to_string(A.Leccion) : std::string();
			// Roles above 2 share the last label, which keeps the index inside Papeles.
			std::snprintf(Texto, sizeof Texto, "Dia %d: %s de %s a %s, %d min, %s, %d tomas (%d fuera), %.1f km%s", A.Dia, A.Aeronave.c_str(),
				A.Salida.empty() ? "-" : A.Salida.c_str(), A.Llegada.empty() ? "-" : A.Llegada.c_str(), A.Minutos, Papeles[std::min<int>(A.Papel, 2)],
				A.Tomas, A.TomasFuera, A.DistanciaKm, Leccion.c_str());
			Lineas.emplace_back(Texto);
		}
		return Lineas;
	}
}
