/*
 * Advances a train's motion along the track by one time step, and derives the constants of that
 * model from a rolling-stock record. parametros_de_marcha fills a DinamicaDeTren in kilograms,
 * watts, newtons and metres per second; Avanzar only reads it and rewrites the EstadoDinamico it
 * is given. Speed, position and brake level carry over from step to step in that state, while the
 * forces are worked out afresh.
 */
#include "Ferrocarril/dinamica_de_tren.h"

#include "Ferrocarril/material_rodante.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	void DinamicaDeTren::Avanzar(const ferrovia::MandosDeTren& Mandos, const ferrovia::CondicionesDeVia& Via, ferrovia::EstadoDinamico& E,
		double Dt) const
	{
		const double V = E.velocidad, M = Masa;
		const double Palanca = std::clamp(Mandos.traccion, 0.0, 1.0);
		// Force is power over speed, with the speed floored at 0.5 m/s so that a standing train
		// does not divide by zero. With 4 MW and a 250 kN cap, the cap rules up to 16 m/s; at 40
		// m/s 100 kN is left.
		const double Disponible = V >= VelocidadMaxima ? 0.0 : std::min(Potencia / std::max(V, 0.5), FuerzaMaxima) * Palanca;
		// Curtius-Kniffler adhesion.
		const double Limite = (7.5 / (3.6 * V + 44.0) + 0.161) * Via.adherencia * MasaAdherente * 9.81;
		E.patina = Disponible > Limite;
		const bool Frenando = Mandos.urgencia || Mandos.freno > 0.0;
		E.fuerza_de_traccion = Frenando ? 0.0 : std::min(Disponible, Limite);

		const double Servicio = DeceleracionPlena > 0.0 ? DeceleracionDeServicio / DeceleracionPlena : 1.0;
		// Emergency asks for level 1, the full deceleration. The handle reaches only the service
		// share of it, such as 0.8 / 1.1 = 0.73.
		const double Objetivo = Mandos.urgencia ? 1.0 : std::clamp(Mandos.freno, 0.0, 1.0) * Servicio;
		// The level closes Dt / TiempoDeRespuesta of the gap per step, capped at the whole gap so
		// that a long step cannot overshoot. With 4 s and a 0.1 s step, 0 heading for 1 becomes
		// 0.025.
		E.nivel_de_freno += (Objetivo - E.nivel_de_freno) * (TiempoDeRespuesta > 0.0 ? std::min(Dt / TiempoDeRespuesta, 1.0) : 1.0);
		E.fuerza_de_freno = E.nivel_de_freno * DeceleracionPlena * M;

		// Running and curve resistance oppose the motion and are nil at standstill; the gradient
		// pulls whatever the motion.
		const double Sentido = V > 0.0 ? 1.0 : V < 0.0 ? -1.0 : 0.0;
		double AlMovimiento = ResistenciaA + ResistenciaB * std::abs(V) + ResistenciaC * V * V;
		// The 60 m threshold keeps the divisor above 5 and lets a radius of 0 mean no curve.
		if (Via.radio > 60.0) AlMovimiento += M * 9.81 * 0.65 / (Via.radio - 55.0);
		E.resistencia = Sentido * AlMovimiento + M * 9.81 * Via.pendiente * 0.001;

		const double N = E.fuerza_de_traccion - E.resistencia;
		// The inertia factor enlarges the mass for acceleration only: at 0.08, 100 t respond as
		// 108 t but still weigh 100 t.
		const double Efectiva = (1.0 + FactorDeInercia) * M;
		const double Fb = E.fuerza_de_freno;
		double A = 0.0, V2 = V;
		if (V > 0.0)
		{
			A = (N - Fb) / Efectiva;
			V2 = V + A * Dt;
			if (V2 < 0.0 && Fb > 0.0) V2 = 0.0; // brakes stop the train, they do not reverse it
		}
		else if (V < 0.0)
		{
			A = (N + Fb) / Efectiva;
			V2 = V + A * Dt;
			// The stop at zero needs some brake force; without it a gradient may carry the train
			// through zero into the other direction.
			if (V2 > 0.0 && Fb > 0.0) V2 = 0.0;
		}
		else
		{
			// Standing: the brake holds the train until the net force exceeds it, either way.
			A = std::abs(N) <= Fb ? 0.0 : (N - std::copysign(Fb, N)) / Efectiva;
			V2 = A * Dt;
		}
		E.aceleracion = A;
		E.velocidad = V2;
		// The mean of the old and new speeds is exact for a constant acceleration within the step.
		E.posicion += (V + V2) * 0.5 * Dt;
	}

	MuescasDeConduccion vigilancia_de_velocidad(const DinamicaDeTren& T, double V, double D, double W)
	{
		// Braking curve v = sqrt(2 a D) at 80% of the service deceleration, hence 1.6. With 0.8
		// m/s² and 500 m left it gives 25.3 m/s: above that the first notch is 5, from just over
		// 24.8 it is 4.
		const double Curva = std::sqrt(T.DeceleracionDeServicio * 1.6 * std::max(D, 0.0));
		if (V > Curva - 0.5 || D < 1.0) return {V > Curva ? 5 : 4, 0};
		return {0, V < 0.95 * W ? 10 : 0};
	}
}

namespace mulvo::escena::ferrovia
{
	namespace
	{
		struct Arranque
		{
			std::string_view Id;
			double Kn;
		};
		constexpr Arranque Arranques[] = {{"electrica-251", 380}, {"electrica-252", 300}, {"electrica-253", 300}, {"electrica-269", 230},
			{"talvo-pendular", 230}, {"diesel-333", 250}, {"lujo-iberico", 250}, {"av-s103", 283}, {"av-s100", 220}, {"vapor-mikado", 220},
			{"vapor-montana", 205}, {"vapor-antigua", 120}, {"vapor-estrecha", 70}};
	}

	double masa_de_locomotora(const MaterialRodante& M)
	{
		if (M.id == "electrica-251") return 138.0;
		if (M.id == "electrica-253") return 87.0;
		if (M.traccion == 0) return M.ancho == 2 ? 40.0 : 110.0;
		if (M.traccion == 1) return M.ancho == 2 ? 50.0 : 120.0;
		return 90.0;
	}

	double esfuerzo_de_arranque(std::string_view Id)
	{
		for (const Arranque& A : Arranques)
			if (A.Id == Id) return A.Kn;
		// Zero means unknown, and parametros_de_marcha then estimates the force instead.
		return 0.0;
	}

	DinamicaDeTren dinamica_de_material(const MaterialRodante& R, double Extra) { return parametros_de_marcha(R, Extra); }

	void avanzar_marcha(const DinamicaDeTren& Parametros, const MandosDeTren& Mandos, const CondicionesDeVia& Via, EstadoDinamico& Estado, double Dt)
	{
		Parametros.Avanzar(Mandos, Via, Estado, Dt);
	}

	DinamicaDeTren parametros_de_marcha(const MaterialRodante& R, double Extra)
	{
		DinamicaDeTren D;
		D.Masa = R.masa * 1000.0 + Extra;
		D.Potencia = R.potencia * 1000.0 * (R.traccion == 0 ? 0.7 : 1.0);
		D.VelocidadMaxima = R.velocidad_maxima / 3.6;

		const bool Locomotora = R.clase <= 2 || R.clase == 8 || (R.clase == 5 && R.traccion != 3);
		if (Locomotora) D.MasaAdherente = masa_de_locomotora(R) * 1000.0;
		else if (R.id == "av-s100" || R.id == "av-s102") D.MasaAdherente = 136000.0;
		else if (R.clase == 3 || R.clase == 4) D.MasaAdherente = D.Masa * 2.0 / 3.0;
		else D.MasaAdherente = D.Masa * 0.5;

		if (const double Kn = esfuerzo_de_arranque(R.id); Kn > 0.0) D.FuerzaMaxima = Kn * 1000.0;
		else
		{
			D.FuerzaMaxima = D.MasaAdherente * 2.943; // adhesion 0.3 times g
			if (!Locomotora)
			{
				double H = 0.6;
				if (R.clase == 4) H = (R.servicios & 1u) ? 1.0 : 0.8;
				else if (R.clase == 3) H = R.desde < 2000 ? 0.55 : 0.75;
				// The adhesion estimate is also capped by a starting acceleration of H m/s². For
				// class 4 at 200 t with H = 1.0, adhesion allows 392 kN but the cap gives 216 kN.
				D.FuerzaMaxima = std::min(D.FuerzaMaxima, H * D.Masa * 1.08);
			}
		}

		D.ResistenciaA = 0.0061 * D.Masa;
		D.ResistenciaB = 0.000288 * D.Masa;
		const double L = R.longitud;
		if (R.clase == 5) D.ResistenciaC = std::sqrt(0.005 * L) * 7.776;
		else if (R.clase == 6 || R.clase == 7) D.ResistenciaC = std::sqrt(0.005 * L) * 6.9336;
		else if (R.clase == 8) D.ResistenciaC = std::sqrt(0.0025 * L) * 15.552;
		else D.ResistenciaC = 0.05184 * L + 5.184;

		// The service mask must be bit 9 alone; a train that also has other services is not braked
		// as freight unless its class is 8.
		const bool Mercancias = R.clase == 8 || R.servicios == (1u << 9);
		if (Mercancias) D.DeceleracionDeServicio = 0.45, D.DeceleracionPlena = 0.55, D.TiempoDeRespuesta = 10.0;
		else if (R.clase == 3 || R.clase == 4) D.DeceleracionDeServicio = 1.0, D.DeceleracionPlena = 1.3, D.TiempoDeRespuesta = 1.5;
		else if (R.traccion == 3) D.DeceleracionDeServicio = 0.9, D.DeceleracionPlena = 1.15, D.TiempoDeRespuesta = 2.0;
		else D.DeceleracionDeServicio = 0.8, D.DeceleracionPlena = 1.1, D.TiempoDeRespuesta = R.traccion == 0 ? 6.0 : 4.0;
		D.FactorDeInercia = 0.08;
		return D;
	}
}
