/*
 * Turns an aircraft's state into panel readings, adding the lag and error of the instruments. A
 * single call works down from air data to the ILS needles, and later steps reuse earlier results:
 * the specific force F drives the load, the attitude indicator and the compass, and the engine
 * test drives the gyro speed as well as the gauges. Filters, gyro errors and card motion live in S
 * between calls, so the same S must be passed on each step. Setting S.reiniciar makes the next
 * call start several of those memories from present values.
 */
#include "Aviacion/instrumentos.h"

#include "Aviacion/unidades_de_aviacion.h"
#include "Geo/diferencia_angular.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Gravedad = 9.80665;
		constexpr double Grados = 57.29577951308232;

		// std::fmod keeps the sign of its input, so negative angles need one more turn: -10
		// degrees becomes 350.
		double en_vuelta(double Rad)
		{
			double G = std::fmod(Rad * Grados, 360.0);
			if (G < 0) G += 360.0;
			return G;
		}
		// x follows y with time constant Tau over H seconds.
		void seguir(double& X, double Y, double H, double Tau) { X += (Y - X) * (1 - std::exp(-H / Tau)); }

		double punto(const Vector3& A, const Vector3& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }
		Vector3 cruz(const Vector3& A, const Vector3& B) { return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]}; }
		// Removes from V its part along N. N must have unit length, otherwise D is not the
		// projection and the result leaves the plane.
		Vector3 en_plano(const Vector3& V, const Vector3& N)
		{
			const double D = punto(V, N);
			return {V[0] - D * N[0], V[1] - D * N[1], V[2] - D * N[2]};
		}
	}

	void actualizar_instrumentos(Instrumentos& S, const Avion& A, const Entorno& En, double Dt)
	{
		LecturasDeVuelo& L = S.lecturas;
		const TipoDeAvion* T = A.tipo;
		const ConfiguracionDePanel& C = S.configuracion;
		// The floor keeps the energy rate below from dividing by zero when Dt is zero.
		const double H = std::max(Dt, 0.0001);
		// The third position axis points down, so height is its negative.
		const double Altura = -A.posicion[2];
		const Atmosfera Aire = atmosfera_estandar(Altura, En.desvio_de_temperatura);
		const double Phi = A.actitud.Alabeo(), Theta = A.actitud.Cabeceo();
		const bool Reinicio = S.reiniciar != 0;

		// 1. Air data.
		L.velocidad_indicada = A.velocidad_calibrada * NudosPorMetroPorSegundo;
		L.mach = A.mach;
		L.qnh = S.qnh_ajustado;
		// Zero when the outside pressure equals the setting. The factor 100 takes hectopascals to
		// pascals.
		L.altitud_indicada = (altitud_de_presion(Aire.presion) - altitud_de_presion(100 * S.qnh_ajustado)) * PiesPorMetro;

		// 2. Vertical speed through the leak, or the total-energy variometer.
		double Ritmo = 0;
		if (C.VarioEnMetros)
		{
			// Energy height in metres, v²/2g plus altitude: 30 m/s adds 45.9 m. Trading speed for
			// height leaves it unchanged, so a pull-up alone does not read as lift.
			const double E = A.velocidad_verdadera * A.velocidad_verdadera * 0.050985810648896415 + Altura;
			if (Reinicio) S.energia_anterior = E;
			seguir(S.vario_de_energia, (E - S.energia_anterior) / H, H, 1.5);
			S.energia_anterior = E;
			Ritmo = S.vario_de_energia;
		}
		else
		{
			const double Tau = C.Grande ? 1.0 : 6.0;
			if (Reinicio) S.presion_retrasada = Aire.presion;
			seguir(S.presion_retrasada, Aire.presion, H, Tau);
			// In a steady climb the stored pressure trails the outside one by Tau times its rate
			// of change. Dividing by Tau, density and gravity turns that gap into metres per
			// second, positive when climbing.
			Ritmo = (S.presion_retrasada - Aire.presion) / (Tau * Aire.densidad * Gravedad);
		}
		L.velocidad_vertical = Ritmo * 196.85039370078738;

		// 3. Load.
		Vector3 F = A.aceleracion;
		// With almost no acceleration reported, the reaction to gravity in body axes stands in, so
		// level flight reads a load of 1 and the angles taken from F keep a direction.
		if (std::sqrt(punto(F, F)) < 0.1) F = A.actitud.Girar({0, 0, -Gravedad});
		L.factor_de_carga = -F[2] * 0.10197162129779283;

		// 4. Gyro speed from the engine-driven vacuum.
		const bool Motor = T && T->Motor != TipoDeMotor::Ninguno && A.combustible > 0;
		// Spin-up is quicker than run-down: from full speed the gyro takes about 166 s (240 ln 2)
		// to fall to the half speed at which toppling begins.
		seguir(S.giroscopo, Motor ? 1.0 : 0.0, H, Motor ? 60.0 : 240.0);

		// 5. Attitude indicator: erects towards the apparent vertical, topples without vacuum.
		if (C.Tipo == 1)
		{
			const double PhiA = std::atan2(-F[1], -F[2]);
			const double ThetaA = std::atan2(F[0], std::sqrt(F[1] * F[1] + F[2] * F[2]));
			// At full gyro speed the erection rate is 0.05 degrees per second, so a long turn
			// pulls the horizon off slowly and it recovers just as slowly.
			const double Paso = S.giroscopo * 0.0008726646259971648 * H;
			S.error_de_alabeo += std::clamp(diferencia_angular(PhiA, S.error_de_alabeo + Phi), -Paso, Paso);
			S.error_de_cabeceo += std::clamp(ThetaA - (S.error_de_cabeceo + Theta), -Paso, Paso);
			if (S.giroscopo < 0.5)
			{
				// The drift grows as the gyro slows: once stopped, 3 degrees per second in bank
				// and half that in pitch, until the 40 and 20 degree limits below hold it.
				S.error_de_alabeo += (0.5 - S.giroscopo) * 0.10471975511965978 * H;
				S.error_de_cabeceo -= (0.5 - S.giroscopo) * 0.05235987755982989 * H;
			}
			S.error_de_alabeo = std::clamp(S.error_de_alabeo, -0.6981317007977318, 0.6981317007977318);
			S.error_de_cabeceo = std::clamp(S.error_de_cabeceo, -0.3490658503988659, 0.3490658503988659);
		}
		else
			S.error_de_alabeo = S.error_de_cabeceo = 0;
		L.alabeo = diferencia_angular(Phi + S.error_de_alabeo, 0.0) * Grados;
		L.cabeceo = (Theta + S.error_de_cabeceo) * Grados;

		// 6. Magnetic compass: a card on a pivot, tilted by the apparent vertical up to 18 degrees.
		{
			const double I = S.inclinacion_magnetica, D = S.declinacion_magnetica;
			const Vector3 B = A.actitud.Girar({std::cos(I) * std::cos(D), std::cos(I) * std::sin(D), std::sin(I)});
			const double Modulo = std::max(std::sqrt(punto(F, F)), 0.1);
			Vector3 U{-F[0] / Modulo, -F[1] / Modulo, -F[2] / Modulo};
			// u points down the body's z when level; tilts beyond 18 degrees stop at the limit.
			const double Horizontal = std::hypot(U[0], U[1]);
			// Beyond 18 degrees the tilt keeps its direction but takes the sine and cosine of 18
			// degrees. The test on Horizontal avoids dividing by zero when there is no sideways
			// part.
			if (std::acos(std::clamp(U[2] / std::max(std::sqrt(punto(U, U)), 1e-12), -1.0, 1.0)) > 0.3141592653589793 && Horizontal > 1e-12)
				U = {U[0] / Horizontal * 0.3090169943749474, U[1] / Horizontal * 0.3090169943749474, 0.9510565162951535};
			const double N = std::sqrt(punto(U, U));
			U = {U[0] / N, U[1] / N, U[2] / N};
			// Field and nose are both projected onto the card's plane. When the card tilts, part
			// of the field's dip enters that plane, which produces the turning and acceleration
			// errors.
			const Vector3 Bp = en_plano(B, U), Xp = en_plano({1, 0, 0}, U);
			const double Psi = std::atan2(punto(cruz(Bp, Xp), U), punto(Bp, Xp));
			if (Reinicio) S.tarjeta = Psi;
			const double E = diferencia_angular(S.tarjeta, Psi);
			// A damped spring with a natural period of 2 s and a damping ratio of 0.6. The rate is
			// updated before the angle uses it; swapping the two steps would weaken the damping.
			S.giro_de_tarjeta += H * (-9.869604401089358 * E - 3.7699111843077517 * S.giro_de_tarjeta);
			S.tarjeta = diferencia_angular(S.tarjeta + H * S.giro_de_tarjeta, 0.0);
			L.rumbo_brujula = en_vuelta(S.tarjeta);
		}

		// 7. Directional gyro, drifting with the Earth's rotation.
		S.rumbo_magnetico = diferencia_angular(A.actitud.Rumbo(), S.declinacion_magnetica);
		if (Reinicio) S.deriva = 0;
		// Apparent drift of 15 degrees per hour times the sine of latitude, plus a constant 4. At
		// 40 degrees north that is about 13.6 degrees per hour.
		if (C.Tipo == 1) S.deriva += H * (7.27220521664304e-5 * std::sin(S.latitud) + 1.939254724438144e-5);
		L.rumbo_giroscopico = en_vuelta(S.rumbo_magnetico + S.deriva);

		// 8. Turn coordinator; 9. the ball; 10. the yaw string.
		const double P = A.velocidad_angular[0], Q = A.velocidad_angular[1], R = A.velocidad_angular[2];
		// Heading rate plus a quarter of the roll rate, so the symbol answers a roll before the
		// turn builds. The floor of 0.2 limits the division near vertical pitch.
		const double Viraje = 0.24999999999999997 * P + (std::sin(Phi) * Q + std::cos(Phi) * R) / std::max(std::cos(Theta), 0.2);
		seguir(S.viraje_retrasado, Viraje, H, 0.3);
		L.regimen_de_viraje = S.viraje_retrasado * Grados;
		seguir(S.bola_retrasada, std::clamp(std::atan2(F[1], -F[2]) * 3.8197186342054885, -1.0, 1.0), H, 0.25);
		L.bola = S.bola_retrasada;
		L.hilo = std::clamp(-A.derrape * Grados, -60.0, 60.0);

		// 11. Engine gauges.
		const double Gases = std::clamp(A.gases, 0.0, 1.0);
		const double Ralenti = T ? T->FraccionDeRalenti : 0.05;
		const double Efectivo = Motor ? (1 - Ralenti) * A.gases + Ralenti : 0.0;
		const Vector3 Cuerpo = A.actitud.Girar(A.velocidad);
		const double Avance = std::max(0.0, Cuerpo[0]);
		L.rpm = 0;
		L.presion_de_admision = Aire.presion * 0.0002952998016471232;
		L.par = 0;
		L.n1 = 0;
		if (Motor)
			switch (T->Motor)
			{
			case TipoDeMotor::PistonPasoFijo:
				// Full-throttle speed grows with forward speed from 80 to 100 percent of 1.04
				// times RpmMaxima; with 2700 rpm, standing still gives about 2246.
				L.rpm = std::sqrt(Gases) * ((0.8 + 0.2 * std::min(Avance / T->VelocidadDeHelice, 1.0)) * C.RpmMaxima * 1.04 - C.RpmRalenti) + C.RpmRalenti;
				break;
			case TipoDeMotor::PistonPasoVariable:
				L.rpm = A.gases > 0.25 ? C.RpmMaxima * (0.92 + 0.08 * A.gases) : C.RpmRalenti + 4 * A.gases * (0.92 * C.RpmMaxima - C.RpmRalenti);
				L.presion_de_admision *= 0.35 + 0.62 * A.gases;
				break;
			case TipoDeMotor::Turbohelice:
				L.rpm = A.gases > 0.2 ? C.RpmMaxima : C.RpmRalenti;
				L.par = std::pow(Aire.densidad * 0.8163265306122448, 0.7) * Efectivo * C.Escala;
				break;
			case TipoDeMotor::Reactor: L.n1 = 73 * std::cbrt(Gases) + 22; break;
			default: break;
			}

		// 12. Fuel in the panel's unit.
		const double K = C.CombustibleEnLibras ? 2.2046226218487757 : 0.26417205235814845 / C.Densidad;
		L.combustible = K * A.combustible;
		double Caudal = 0;
		if (T && T->Motor == TipoDeMotor::Reactor)
			Caudal = T->ConsumoPorEmpuje * A.empuje * std::sqrt(Aire.temperatura * 0.00347041471455839) * (1 + A.mach);
		else if (T && T->Motor != TipoDeMotor::Ninguno)
			Caudal = T->ConsumoPorPotencia * T->PotenciaPorMotor * Efectivo * 0.001 * T->NumMotores;
		L.caudal_de_combustible = K * Caudal;

		// 13. Stall warning; 14. gear and flaps.
		L.aviso_de_perdida = 0;
		if (T)
		{
			const FilaDeFlaps Fila = fila_de_flaps(*T, A.flaps);
			// Incidence at which the straight lift curve reaches 80 percent of maximum lift. With
			// CLMax 1.6, CL0 0.3, CLAlfa 5 and no flap increments: (1.28 - 0.3) / 5 = 0.196 rad,
			// about 11 degrees.
			const double Umbral = (0.8 * (T->CLMax + Fila.IncCLMax) - (T->CL0 + Fila.IncCL0)) / std::max(T->CLAlfa, 1.0);
			L.aviso_de_perdida = uint8_t(!A.en_tierra && A.velocidad_verdadera > 5 && A.incidencia > Umbral);
		}
		L.tren_abajo = uint8_t(A.tren > 0.99);
		L.flaps = A.flaps;

		// 15. ILS needles: held at their last values outside the beams.
		L.ils_valido = 0;
		if (S.ils)
		{
			const double Dx = A.posicion[0] - S.umbral_x, Dy = A.posicion[1] - S.umbral_y;
			const double Cr = std::cos(S.rumbo_de_pista), Sr = std::sin(S.rumbo_de_pista);
			// Runway axes: Largo runs along the landing direction from the threshold, so it is
			// negative on approach, and Traves is positive to the right.
			const double Largo = Dx * Cr + Dy * Sr, Traves = -Dx * Sr + Dy * Cr;
			const double Lambda = std::atan2(Traves, S.longitud_de_pista - Largo);
			const double G = std::atan2(Altura - S.elevacion_del_umbral, std::max(300 - Largo, 1.0));
			if (Largo > -33336 && Largo < 0 && std::abs(Lambda) < 0.6108652381980153)
			{
				L.ils_valido = 1;
				// Two units per degree, measured from the far end of the runway: half a degree
				// right of the centreline gives -1, and 1.25 degrees reaches the stop.
				L.localizador = std::clamp(-114.59155902616465 * Lambda, -2.5, 2.5);
				L.senda = std::clamp(409.255567950588 * (G - S.angulo_de_senda), -2.5, 2.5);
			}
		}
		// Cleared last, because the sections above took the request from Reinicio at the start of
		// this same call.
		S.reiniciar = 0;
	}
}
