/*
 * Turns autopilot targets into control deflections in two layers. Mandar picks a mode on each call
 * from height error, airspeed and approach state and writes the targets into ley; ley_de_mando
 * then derives attitude, rate and moment demands and solves for the deflections that produce them.
 * Height, speed and heading targets are kept in feet, knots and degrees and converted to SI for
 * the law. The law's integrals persist between calls, so Conectar clears them at each engagement.
 */
#include "Aviacion/piloto_automatico.h"

#include "Aviacion/unidades_de_aviacion.h"
#include "Geo/diferencia_angular.h"
#include "cerca_de.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.141592653589793;
		constexpr double Gravedad = 9.80665;
	}

	Mandos ley_de_mando(LeyDeMando& L, const Avion& A, const Entorno& En, double Dt, const Mandos& DelPiloto)
	{
		const TipoDeAvion& T = *A.tipo;
		const Atmosfera Aire = atmosfera_estandar(-A.posicion[2], En.desvio_de_temperatura);
		const Vector3 Cuerpo =
			A.actitud.Girar({A.velocidad[0] - En.viento[0], A.velocidad[1] - En.viento[1], A.velocidad[2] - En.viento[2]});
		const double V1 = std::max(std::sqrt(Cuerpo[0] * Cuerpo[0] + Cuerpo[1] * Cuerpo[1] + Cuerpo[2] * Cuerpo[2]), 1.0);
		const double Beta = std::asin(std::clamp(Cuerpo[1] / V1, -1.0, 1.0));
		const double AlfaAire = std::atan2(Cuerpo[2], std::max(Cuerpo[0], 0.1));
		// QS divides every moment demand below, so dynamic pressure is floored at 50 and a nearly
		// stationary aircraft cannot send the deflections to infinity.
		const double QS = std::max(0.5 * Aire.densidad * V1 * V1, 50.0) * T.SuperficieAlar;
		const double Cg = T.CuerdaMedia / (2 * V1), Bg = T.Envergadura / (2 * V1);
		const double Masa = A.Masa();
		const double P = A.velocidad_angular[0], Q = A.velocidad_angular[1], R = A.velocidad_angular[2];

		const FilaDeFlaps Fila = fila_de_flaps(T, A.flaps);
		// These three are the moment coefficients the airframe makes with the controls centred;
		// the deflections below only have to supply the difference from the demand.
		const double Cm0 = T.CmAlfa * AlfaAire + T.Cm0 + (T.CmAlfaPunto * A.ritmo_de_incidencia + T.Cmq * Q) * Cg + Fila.IncCm;
		const double Cl0 = T.ClBeta * Beta + (T.Clp * P + T.Clr * R) * Bg;
		const double Cn0 = T.CnBeta * Beta + (T.Cnp * P + T.Cnr * R) * Bg;

		const double Bk = T.Envergadura * T.RadioDeGiroAlabeo, Lk = T.Longitud * T.RadioDeGiroCabeceo;
		const double Zk = (T.Longitud + T.Envergadura) * T.RadioDeGiroGuinada;
		const double Jx = Masa * Bk * Bk, Jy = Masa * Lk * Lk, Jz = Masa * Zk * Zk / 16;

		const double Phi = A.actitud.Alabeo(), Theta = A.actitud.Cabeceo();
		const double V5 = std::max(A.velocidad_verdadera, 5.0);
		const double Ascenso = -A.velocidad[2];
		const double Gamma = std::asin(std::clamp(Ascenso / V5, -1.0, 1.0));
		const double Altura = -A.posicion[2];

		double ThetaC = 0;
		switch (L.modo_vertical)
		{
		case 0: ThetaC = L.cabeceo; break;
		case 1:
		case 2:
		{
			// Altitude error asks for 0.12 m/s per metre: with a limit of 5.08 m/s the climb is
			// capped until about 42 m from the target, then tapers off.
			const double Deseado =
				L.modo_vertical == 1 ? L.velocidad_vertical : std::clamp(0.12 * (L.altitud - Altura), -L.limite_vertical, L.limite_vertical);
			L.integral_vertical = std::clamp(L.integral_vertical + Dt * 0.01 * (Deseado - Ascenso) / V5, -0.05, 0.05);
			const double GammaC = std::asin(std::clamp(Deseado / V5, -0.5, 0.5));
			ThetaC = GammaC + A.incidencia + 0.5 * (GammaC - Gamma) + L.integral_vertical;
			break;
		}
		case 3:
		{
			const double E = A.velocidad_calibrada - L.velocidad;
			L.integral_de_velocidad = std::clamp(L.integral_de_velocidad + Dt * 0.004 * E, -0.15, 0.15);
			// Pitch holds the speed here, so being fast raises the nose. The bounds act on the
			// path angle, before the incidence is added.
			ThetaC = std::clamp(Gamma + 0.03 * E + L.integral_de_velocidad, L.cabeceo_minimo, 0.35) + A.incidencia;
			break;
		}
		default: ThetaC = 0;
		}

		const double ThetaPuntoC = std::clamp(1.2 * (ThetaC - Theta), -0.1, 0.1);
		// Inverts the Euler relation between pitch rate and body rates, so a banked turn gets the
		// extra Q it needs. The cosine floor takes over beyond about 72 degrees of bank.
		const double Qc = (ThetaPuntoC + R * std::sin(Phi)) / std::max(std::cos(Phi), 0.3);
		L.integral_de_cabeceo = std::clamp(L.integral_de_cabeceo + Dt * 3 * (Qc - Q), -2.0, 2.0);
		const double DeltaCm = (Qc - Q + L.integral_de_cabeceo) * Jy / (QS * T.CuerdaMedia);
		const double Profundidad = std::clamp((Cm0 - DeltaCm) / (T.MaxProfundidad * T.CmDeltaE), -1.0, 1.0);

		double PhiC = 0;
		if (L.modo_lateral == 1)
			PhiC = L.alabeo;
		else if (L.modo_lateral == 2)
			PhiC = 2 * diferencia_angular(L.rumbo, A.actitud.Rumbo());
		PhiC = std::clamp(PhiC, -L.alabeo_maximo, L.alabeo_maximo);

		const double Pc = std::clamp(1.5 * (PhiC - Phi), -0.25, 0.25);
		const double DeltaCl = 1.25 * (Pc - P) * Jx / (QS * T.Envergadura);
		const double Alerones = std::clamp((DeltaCl - Cl0) / (T.MaxAlerones * T.ClDeltaA), -1.0, 1.0);

		const double Rc = Gravedad * std::sin(Phi) * std::cos(Theta) / V5;
		const double DeltaCn = (0.2 * Beta * V5 + 2 * (Rc - R)) * Jz / (QS * T.Envergadura);
		// Cancels the yaw caused by the ailerons, so it needs the clamped Alerones and must come
		// after them.
		const double Direccion =
			std::clamp((DeltaCn - Cn0 + T.CnDeltaA * T.MaxAlerones * Alerones) / (T.CnDeltaR * T.MaxDireccion), -1.0, 1.0);

		double Gases = L.gases;
		if (L.autogases)
		{
			const double E = L.velocidad - A.velocidad_calibrada;
			// With the 0.4 base, this range lets the integral alone reach idle or full throttle
			// once the speed error is gone.
			L.integral_de_gases = std::clamp(L.integral_de_gases + Dt * 0.02 * E, -0.5, 1.0);
			Gases = std::clamp(0.4 + 0.08 * E + L.integral_de_gases, 0.0, 1.0);
		}

		// Starting from the pilot's commands lets everything except these four controls pass
		// through.
		Mandos M = DelPiloto;
		M.profundidad = Profundidad;
		M.alerones = Alerones;
		M.direccion = Direccion;
		M.gases = Gases;
		return M;
	}

	double acercar_mando(double Valor, double Entrada, double Dt)
	{
		// An input past the dead band moves the control at a full deflection per 0.7 s; otherwise
		// it recentres twice as fast.
		if (std::abs(Entrada) > 0.01) return detalle::acercar(Valor, std::clamp(Entrada, -1.0, 1.0), Dt * 1.4285714285714286);
		return detalle::acercar(Valor, 0, Dt * 2.857142857142857);
	}

	Mandos PilotoAutomatico::Mandar(const Avion& A, const Entorno& En, double Dt, const Mandos& DelPiloto)
	{
		ley.modo_lateral = 2;
		ley.rumbo = rumbo * Pi / 180;
		ley.cabeceo_minimo = -0.12;
		ley.velocidad = velocidad * 0.5144444444444445;

		const double Altura = -A.posicion[2];
		const double Error = altitud - Altura * PiesPorMetro;
		const double Minima = A.flaps > 1 ? velocidades.perdida_aterrizaje : velocidades.perdida_limpio;

		bool EnSenda = false;
		if (aproximacion_armada)
		{
			const double Dx = A.posicion[0] - umbral_x, Dy = A.posicion[1] - umbral_y;
			const double C = std::cos(rumbo_de_pista), S = std::sin(rumbo_de_pista);
			const double X = C * Dx + S * Dy;  // along the runway
			const double Y = -S * Dx + C * Dy; // to its right
			if (X < 0)
			{
				// The angle is measured from the far end of the runway. Within 2.5 degrees it
				// latches the localizer, which stays set until Conectar.
				const double Angulo = std::abs(std::atan2(Y, longitud_de_pista - X));
				if (Angulo < 0.17453292519943295 && (Angulo < 0.04363323129985824 || localizador)) localizador = 1;
			}
			if (localizador)
			{
				// One degree of correction per 6 m off the centre line: 60 m to the right steers
				// 10 degrees left, and 180 m reaches the cap.
				ley.rumbo = rumbo_de_pista + std::clamp(-Y / 6, -30.0, 30.0) * Pi / 180;
				const double D = std::max(300 - X, 50.0);
				const double H = Altura - altura_del_umbral;
				const double G = std::atan2(H, D);
				// The glide latches once the aircraft is no more than 0.1 degrees above the slope.
				if (G < angulo_de_senda + 0.0017453292519943296) senda = 1;
				if (senda)
				{
					if (H < 30) conectado = 0;
					const double Suelo = std::sqrt(A.velocidad[0] * A.velocidad[0] + A.velocidad[1] * A.velocidad[1]);
					// Feeds forward the slope's own sink rate and adds a correction of at most 3
					// m/s. A 3 degree slope at 70 m/s over the ground gives about -3.7 m/s when on
					// it.
					velocidad_de_senda = std::clamp(0.25 * D * (angulo_de_senda - G), -3.0, 3.0) - std::tan(angulo_de_senda) * Suelo;
					EnSenda = true;
				}
			}
		}

		const double Cas = A.velocidad_calibrada;
		// Low speed overrides every other mode, with hysteresis: a Minima of 25 m/s enters mode 3
		// below 30 and leaves it above 33.75.
		if (Cas < 1.2 * Minima)
			modo = 3;
		else if (modo != 3 || Cas > 1.35 * Minima)
		{
			// Altitude hold starts within 200 ft and is dropped only beyond 300 ft, so the mode
			// does not chatter. Coming out of mode 3 counts as a climb, not as a hold.
			const uint8_t Antes = modo == 3 ? 1 : modo;
			if (EnSenda)
				modo = 4;
			else if (std::abs(Error) < 200)
				modo = 0;
			else if (Antes != 0 || std::abs(Error) > 300)
				modo = cambio_por_velocidad_vertical ? 2 : 1;
			else
				modo = 0;
		}

		ley.gases = DelPiloto.gases;
		ley.autogases = 0;
		switch (modo)
		{
		case 0:
			ley.modo_vertical = 2;
			ley.altitud = altitud * 0.3048;
			ley.limite_vertical = 5.08;
			ley.autogases = autogases;
			break;
		case 1:
			ley.modo_vertical = 3;
			if (autogases) ley.gases = Error > 0 ? A.tipo->FraccionDeSubida : 0.0;
			break;
		case 2:
			ley.modo_vertical = 1;
			// Only the size of the selected rate is used; the sign comes from the altitude error,
			// and 300 ft/min is the least.
			ley.velocidad_vertical = (Error < 0 ? -1.0 : 1.0) * std::max(std::abs(velocidad_vertical), 300.0) * 0.00508;
			ley.autogases = autogases;
			break;
		case 3:
			ley.modo_vertical = 3;
			ley.cabeceo_minimo = -0.25;
			// The target must stay above the 1.35 exit threshold, or the recovery would settle
			// without ever leaving this mode.
			ley.velocidad = 1.4 * Minima;
			if (autogases) ley.gases = 1;
			break;
		default:
			ley.modo_vertical = 1;
			ley.velocidad_vertical = velocidad_de_senda;
			ley.limite_vertical = 8;
			ley.autogases = autogases;
		}
		return ley_de_mando(ley, A, En, Dt, DelPiloto);
	}

	bool PilotoAutomatico::Conectar(const Avion& A)
	{
		if (A.en_tierra) return false;
		conectado = 1;
		rumbo = A.actitud.Rumbo() * 180 / Pi;
		// Rounds the present height to the nearest 100 ft: 1000 m is 3281 ft and becomes 3300.
		altitud = 100 * std::round(-A.posicion[2] * 0.03280839895013123);
		velocidad_vertical = 0;
		cambio_por_velocidad_vertical = 0;
		localizador = senda = 0;
		ley.integral_de_cabeceo = ley.integral_de_gases = ley.integral_vertical = ley.integral_de_velocidad = 0;
		velocidad = std::max(std::round(A.velocidad_calibrada * NudosPorMetroPorSegundo), velocidades.subida * NudosPorMetroPorSegundo);
		return true;
	}
}
