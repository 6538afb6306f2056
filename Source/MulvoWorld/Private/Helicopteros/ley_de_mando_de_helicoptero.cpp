// The rotorcraft control law: a desired velocity and climb rate by mode, a velocity loop that
// asks for an attitude, the autorotation's glide, flare and touchdown, attitude loops tuned
// from the type's own rotor and inertias, the collective with its power and rotor-speed
// protection, the pedals and the gyroplane's propeller and take-off run.
#include "Helicopteros/ley_de_mando_de_helicoptero.h"

#include "Geo/diferencia_angular.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		constexpr double G = 9.80665;
		constexpr double Grado = Pi / 180.0;
		constexpr double VelocidadDeAutorrotacion = 33.43888888888889; // 65 kt

		struct Ganancias
		{
			double Kp = 0, Kd = 0;
		};

		// One axis from its control power and natural damping: below the damping Limite the loop
		// closes to s^2 + Limite s + Rigidez; above it the rotor damps enough and only the
		// proportional term is left.
		Ganancias ganancias(double Potencia, double Natural, double Limite, double Rigidez, double Resta, double Factor)
		{
			const double E = 1.0 / std::max(Potencia, 0.05);
			// The product sets two real poles, at Resta and at Natural - Resta, provided the
			// caller passes equal Resta and Factor: Natural 6 with 2.5 gives a stiffness of 3.5 *
			// 2.5 = 8.75, and s^2 + 6 s + 8.75 factors into (s + 2.5)(s + 3.5).
			if (Natural > Limite) return {(Natural - Resta) * Factor * E, 0.0};
			return {Rigidez * E, (Limite - Natural) * E};
		}
	}

	DeseoDeHelicoptero deseo_de_helicoptero(const ConsignaDeHelicoptero& O, const EstadoDeHelicoptero& S, const EntornoDeVuelo& Entorno)
	{
		namespace modo = modo_de_helicoptero;
		const double Suelo = Entorno.AlturaDelSuelo(S.norte, S.este);
		const double X = -S.abajo - Suelo - S.tipo.AlturaDeTren;
		const double Psi = S.actitud.Rumbo();
		const double DN = O.objetivo_norte - S.norte, DE = O.objetivo_este - S.este, D = std::hypot(DN, DE);
		DeseoDeHelicoptero R;
		R.Rumbo = O.rumbo;
		auto hacia = [&](double Rapidez) {
			if (D > 0.01)
			{
				R.Norte = DN / D * Rapidez;
				R.Este = DE / D * Rapidez;
			}
		};
		switch (O.modo)
		{
		case modo::Estacionario:
			hacia(D > 0.01 ? std::min(0.12 * D, 3.0) : 0.0);
			R.Subida = std::clamp(0.6 * (O.altura_estacionaria - X), -1.5, 2.5);
			break;
		case modo::Ruta:
		case modo::Aterrizaje:
		{
			// The square root is a braking curve of constant 0.8 m/s2: 100 m out it allows 12.6
			// m/s. Inside 2 m both modes change to a speed of 0.12 times the remaining distance.
			const double Rapidez = D > 2 ? (O.modo == modo::Aterrizaje ? std::min(O.velocidad, std::sqrt(1.6 * D)) : O.velocidad)
			                     : D > 0.01 ? 0.12 * D
			                                : 0.0;
			hacia(Rapidez);
			if (D > 30) R.Rumbo = std::atan2(DE, DN);
			// A landing aims for a gear height of at most 5 m plus a tenth of the distance, 15 m
			// at 100 m out, then from within 15 m sinks at 1.2 m/s, and at 0.5 m/s for the last 3
			// m of height.
			if (O.modo == modo::Ruta)
				R.Subida = std::clamp(0.4 * (O.altitud + S.abajo), -4.0, 4.0);
			else if (D > 15)
				R.Subida = std::clamp(0.5 * (std::min(O.altitud - Suelo, 5 + 0.1 * D) - X), -3.0, 2.0);
			else
				R.Subida = X > 3 ? -1.2 : -0.5;
			break;
		}
		case modo::Autorrotacion:
			if (D > 0.01)
				hacia(VelocidadDeAutorrotacion);
			else
			{
				R.Norte = std::cos(Psi) * VelocidadDeAutorrotacion;
				R.Este = std::sin(Psi) * VelocidadDeAutorrotacion;
			}
			R.Rumbo = std::atan2(R.Este, R.Norte);
			break;
		case modo::Actitud: R.Subida = O.subida; break;
		default: break;
		}
		return R;
	}

	// O is read and written: it carries the integrators, the autorotation phase and the take-off
	// latch from one step to the next, so it has to stay with one helicopter and be passed once
	// per step with that step's Dt.
	MandosDeHelicoptero ley_de_mando_de_helicoptero(ConsignaDeHelicoptero& O, const EstadoDeHelicoptero& S, const EntornoDeVuelo& Entorno,
	                                                double Dt)
	{
		namespace modo = modo_de_helicoptero;
		const TipoDeHelicoptero& T = S.tipo;
		const double Suelo = Entorno.AlturaDelSuelo(S.norte, S.este);
		const double X = -S.abajo - Suelo - T.AlturaDeTren;
		const double Psi = S.actitud.Rumbo(), Theta = S.actitud.Cabeceo(), Phi = S.actitud.Alabeo();
		const double VN = S.v_norte, VE = S.v_este, VD = S.v_abajo;
		const DeseoDeHelicoptero Deseo = deseo_de_helicoptero(O, S, Entorno);
		const double WN = Deseo.Norte, WE = Deseo.Este, C = Deseo.Subida, PsiT = Deseo.Rumbo;

		// Velocity loop: the acceleration asked for, as an attitude with slow trims.
		const double K = O.modo == modo::Autorrotacion ? 0.15 : 0.35;
		const double AN = std::clamp(K * (WN - VN), -3.0, 3.0), AE = std::clamp(K * (WE - VE), -3.0, 3.0);
		const double Ax = std::cos(Psi) * AN + std::sin(Psi) * AE, Ay = std::cos(Psi) * AE - std::sin(Psi) * AN;
		O.compensacion_de_cabeceo = std::clamp(O.compensacion_de_cabeceo + Ax * Dt * 0.08, -0.2, 0.2);
		O.compensacion_de_alabeo = std::clamp(O.compensacion_de_alabeo + Ay * Dt * 0.08, -0.15, 0.15);
		double ThetaT = -std::atan(Ax / G) - O.compensacion_de_cabeceo;
		double PhiT = std::atan(Ay / G) + O.compensacion_de_alabeo;

		if (O.modo == modo::Autorrotacion)
		{
			const double Gs = std::hypot(VN, VE);
			if (O.fase_de_autorrotacion == 0)
			{
				// The flare begins higher the faster the descent: 10 m/s of sink starts it at 25
				// m. Phases only advance within the mode, so a gust cannot send the flare back to
				// the glide.
				if (X >= std::clamp(2.5 * VD, 12.0, 30.0))
				{
					O.cabeceo_de_autorrotacion =
						std::clamp(O.cabeceo_de_autorrotacion - (VelocidadDeAutorrotacion - Gs) * 0.004 * Dt, -0.14, 0.12);
					ThetaT = O.cabeceo_de_autorrotacion;
				}
				else
					O.fase_de_autorrotacion = 1;
			}
			// Tested afresh rather than as an else, so that the step which ends the glide already
			// commands the flare.
			if (O.fase_de_autorrotacion == 1)
			{
				PhiT = 0;
				// The nose rises with the ground speed still to be lost, 0.27 rad at 20 m/s, and
				// drops to 0.05 once the flare turns into a climb.
				if (Gs >= 6 && X >= std::max(0.6 * VD, 4.0))
					ThetaT = VD < -0.5 ? 0.05 : std::clamp(0.03 + 0.012 * Gs, 0.03, 0.35);
				else
				{
					O.fase_de_autorrotacion = 2;
					ThetaT = 0.03;
				}
			}
			else if (O.fase_de_autorrotacion == 2)
			{
				ThetaT = 0.03;
				PhiT = 0;
			}
		}
		else
		{
			// Outside autorotation the glide pitch follows the real pitch, so entering the mode
			// starts without a jump, and reinicio arms the cap on the collective.
			O.fase_de_autorrotacion = 0;
			O.cabeceo_de_autorrotacion = Theta;
			O.reinicio = 1;
		}
		if (O.modo == modo::Actitud)
		{
			ThetaT = O.cabeceo;
			PhiT = O.alabeo;
			O.compensacion_de_cabeceo = O.compensacion_de_alabeo = 0;
		}
		ThetaT = std::clamp(ThetaT, -0.35, 0.35);
		PhiT = std::clamp(PhiT, -0.45, 0.45);

		// Loop gains from the type: each axis closes to s^2 + 4 s + 6.25 (yaw s^2 + 2.7 s + 2.25).
		const double M = S.Masa(), Mr = M / T.MasaMaxima;
		const double Ixx = Mr * T.Ixx, Iyy = Mr * T.Iyy, Izz = Mr * T.Izz;
		const double Omega0 = T.Regimen;
		// Hub moment per radian of disc tilt: the centrifugal term of Rigidez in RotorPrincipal
		// plus the weight acting at hub height. A change in that model has to be repeated here or
		// the gains no longer fit.
		const double Kr = double(T.Palas) / 4.0 * T.Radio * T.Articulacion * T.Radio * T.MasaDePala * Omega0 * Omega0 + M * G * T.AlturaDelBuje;
		const double Tau0 = 16.0 / (Omega0 * T.Lock);
		const Ganancias Cab = ganancias(Kr * T.CiclicoLongitudinal * Grado / Iyy, Tau0 * Kr / Iyy, 4.0, 6.25, 2.5, 2.5);
		const Ganancias Alb = ganancias(Kr * T.CiclicoLateral * Grado / Ixx, Tau0 * Kr / Ixx, 4.0, 6.25, 2.5, 2.5);
		double Dy = 0.5, Py = 3.0;
		if (T.RadioDeCola > 0 && !T.Autogiro)
		{
			const double Rt = T.RadioDeCola, V0 = Omega0 * T.RelacionDeCola * Rt;
			const double SigmaT = double(T.PalasDeCola) * T.CuerdaDeCola / (Pi * Rt);
			const double Disco = Pi * Rt * Rt;
			// 0.87740625 is 1.225 * 1.4325 / 2 and 0.142927 is 1.225 * 0.955 * 0.244346 / 2: half
			// the thrust slopes of the tail rotor model at sea-level density, with the duct's
			// factor of 1.5 in the larger constant.
			Dy = T.BrazoDeCola * T.BrazoDeCola * V0 * Disco * SigmaT * 0.8774062500000002 / Izz;
			Py = T.BrazoDeCola * V0 * V0 * Disco * SigmaT * (T.Carenado ? 0.21439079116107101 : 0.14292719410738067) / Izz;
		}
		const Ganancias Gui = ganancias(Py, Dy, 2.7, 2.25, 1.5, 1.5);

		MandosDeHelicoptero Mandos;
		Mandos.Longitudinal = std::clamp((ThetaT - Theta) * Cab.Kp - Cab.Kd * S.q + O.memoria_de_cabeceo, -1.0, 1.0);
		O.memoria_de_cabeceo = std::clamp(O.memoria_de_cabeceo + (ThetaT - Theta) * Cab.Kp * 0.3 * Dt, -0.6, 0.6);
		Mandos.Lateral = std::clamp((PhiT - Phi) * Alb.Kp - Alb.Kd * S.p + O.memoria_de_alabeo, -1.0, 1.0);
		O.memoria_de_alabeo = std::clamp(O.memoria_de_alabeo + (PhiT - Phi) * Alb.Kp * 0.3 * Dt, -0.6, 0.6);

		// Collective.
		if (!T.Autogiro)
		{
			if (O.modo == modo::Autorrotacion)
			{
				const double Rel = S.regimen / Omega0;
				if (O.reinicio)
				{
					// On entry the lever drops to 0.15 at most, because without the engine a
					// higher pitch would soon drain the rotor's speed.
					O.memoria_de_colectivo = std::min(O.memoria_de_colectivo, 0.15);
					O.reinicio = 0;
				}
				if (O.fase_de_autorrotacion == 2)
				{
					if (S.en_tierra)
					{
						O.memoria_de_colectivo = std::max(O.memoria_de_colectivo - 0.5 * Dt, 0.0);
						Mandos.Colectivo = O.memoria_de_colectivo;
					}
					else
					{
						// The energy stored in the rotor cushions the landing: the lever rises
						// while the sink exceeds 0.8 m/s and comes down below that.
						O.memoria_de_colectivo = std::clamp(O.memoria_de_colectivo + (VD - 0.8) * Dt * 0.8, 0.0, 1.0);
						Mandos.Colectivo = std::clamp(O.memoria_de_colectivo + 0.12 * (VD - 0.8), 0.0, 1.0);
					}
				}
				else
				{
					// Rotor speed held at 103 % in the glide, 106 % in the flare.
					const bool bPlaneo = O.fase_de_autorrotacion == 0;
					const double Rt = bPlaneo ? 1.03 : 1.06, G1 = bPlaneo ? 1.0 : 3.0, G2 = bPlaneo ? 0.8 : 2.0;
					// The sign works through blade drag: a rotor too fast gets more pitch and
					// slows, one too slow gets less.
					O.memoria_de_colectivo = std::clamp(O.memoria_de_colectivo + (Rel - Rt) * Dt * G1, 0.0, 0.6);
					Mandos.Colectivo = std::clamp(G2 * (Rel - Rt) + O.memoria_de_colectivo, 0.0, 0.7);
				}
			}
			else
			{
				// VD is positive downwards, so this is the climb error: wanting 2 m/s while
				// sinking at 1 gives 3. The second term of the integral opposes vertical
				// acceleration.
				const double E = C + VD;
				const double Antes = O.memoria_de_colectivo;
				O.memoria_de_colectivo += (0.12 * E + 0.04 * (S.fuerza_especifica[2] + G)) * Dt;
				// 1.0526 is 1 / 0.95, so protection begins at 95 % of the available power.
				const double Pr = S.potencia_requerida * 1.0526315789473684 / std::max(S.PotenciaDisponible(), 1.0);
				const double Sr = S.regimen / Omega0;
				const bool bProtegido = Pr > 1 || Sr < 0.97;
				if (bProtegido)
				{
					// Short of power or rotor speed the lever may only go down.
					O.memoria_de_colectivo = std::min(O.memoria_de_colectivo, Antes);
					// With the rotor at 92 % and Pr at 1.1 the lever falls by 0.5 + 0.2 = 0.7 per
					// second.
					O.memoria_de_colectivo -= (10 * std::max(0.97 - Sr, 0.0) + 2 * std::max(Pr - 1, 0.0)) * Dt;
				}
				O.memoria_de_colectivo = std::clamp(O.memoria_de_colectivo, 0.0, 1.0);
				double Proporcional = 0.08 * E;
				if (bProtegido) Proporcional = std::min(Proporcional, 0.0);
				Mandos.Colectivo = std::clamp(O.memoria_de_colectivo + Proporcional, 0.0, 1.0);
				if (S.en_tierra && O.modo == modo::Aterrizaje && X < 0.3)
				{
					O.memoria_de_colectivo = std::max(O.memoria_de_colectivo - 0.3 * Dt, 0.0);
					Mandos.Colectivo = O.memoria_de_colectivo;
				}
			}
		}

		// On the ground the cyclic is centred (held slightly back after an autorotation).
		if (S.en_tierra && (O.modo == modo::Aterrizaje || O.modo == modo::Autorrotacion || (O.modo == modo::Actitud && O.subida <= 0)))
		{
			Mandos.Longitudinal = O.modo == modo::Autorrotacion ? 0.15 : 0.0;
			Mandos.Lateral = 0;
			// Clearing the memories keeps attitude error gathered against the ground from being
			// released as a cyclic jerk at the next lift-off.
			O.memoria_de_cabeceo = O.memoria_de_alabeo = 0;
			O.compensacion_de_cabeceo = O.compensacion_de_alabeo = 0;
		}

		const double Error = diferencia_angular(PsiT, Psi);
		O.memoria_de_guinada = std::clamp(O.memoria_de_guinada + Gui.Kp * Error * 0.3 * Dt, -0.8, 0.8);
		Mandos.Pedales = std::clamp(Gui.Kp * Error - Gui.Kd * S.r + O.memoria_de_guinada, -1.0, 1.0);
		Mandos.Gases = O.modo == modo::Autorrotacion ? 0.0 : 1.0;
		Mandos.Freno = 0;

		if (T.Autogiro)
		{
			O.memoria_de_helice = std::clamp(O.memoria_de_helice + (C + VD) * 0.15 * Dt, 0.2, 1.0);
			Mandos.Colectivo = 0;
			Mandos.Gases = std::clamp(0.25 * (C + VD) + O.memoria_de_helice, 0.0, 1.0);
			// The latch is set by reaching 10 m or by any mode but Ruta, and nothing here clears
			// it, so a later low pass does not restart the run.
			if (X >= 10 || O.modo != modo::Ruta || O.carrera_hecha)
				O.carrera_hecha = 1;
			else
			{
				// The take-off run: the air spins the rotor up, then the nose comes up to 0.1 rad.
				O.memoria_de_helice = 0.8;
				if (S.regimen / Omega0 < 0.8)
				{
					Mandos.Longitudinal = 0.8;
					Mandos.Gases = 0.45;
					O.memoria_de_cabeceo = 0;
				}
				else
				{
					Mandos.Gases = 1;
					Mandos.Longitudinal = std::clamp((0.1 - Theta) * Cab.Kp - Cab.Kd * S.q, -1.0, 1.0);
				}
			}
		}
		return Mandos;
	}
}
