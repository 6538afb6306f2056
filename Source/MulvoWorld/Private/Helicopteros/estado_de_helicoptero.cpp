// The rotorcraft step: forces of the rotors, fuselage, propeller and gear, the engine with
// its governor, rotor speed, fuel, the ground events and the rigid-body integration.
#include "Helicopteros/estado_de_helicoptero.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double G = 9.80665;
		// Above this height of the gear over the ground under the helicopter, no gear point a few
		// metres off can reach the ground.
		constexpr double AlturaSinContacto = 100.0;

		Vector3 cruz(const Vector3& A, const Vector3& B)
		{
			return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
		}
	}

	// Altitude costs power through the density ratio, but the rated maximum caps the result. With
	// no engine stopped, the 1.25 margin holds full power until Caida drops to 0.8, a density
	// ratio near 0.757 for a turbine and 0.816 for a piston engine.
	double EstadoDeHelicoptero::PotenciaDisponible() const
	{
		if (motores_parados >= int32_t(tipo.Motores)) return 0.0;
		const double Sigma = atmosfera_estandar(-abajo, 0.0).densidad * 0.8163265306122448;
		const double Caida = std::pow(Sigma, tipo.Turbina ? 0.8 : 1.1);
		const double P = tipo.PotenciaMaxima;
		if (motores_parados == 0) return std::min(1.25 * Caida * P, P);
		return std::min(0.625 * Caida * P, 0.6 * P);
	}

	void EstadoDeHelicoptero::Colocar(double Norte, double Este, double Rumbo, const EntornoDeVuelo& Entorno, double Combustible, double Carga,
	                                  bool bFrio)
	{
		v_norte = v_este = v_abajo = 0;
		p = q = r = 0;
		actitud = Actitud::DesdeAngulos(0.0, 0.0, Rumbo);
		a1 = b1 = 0;
		flujo = flujo_de_cola = 0.05;
		empuje = potencia_requerida = potencia_del_motor = par = empuje_de_cola = avance = 0;
		efecto_suelo = 1;
		factor_de_carga = 1;
		anillo = 0;
		motores_parados = 0;
		accidente = 0;
		suceso = {};
		velocidad = velocidad_equivalente = velocidad_de_toma = 0;
		fuerza_especifica[0] = fuerza_especifica[1] = fuerza_especifica[2] = 0;
		combustible = Combustible;
		carga = Carga;
		norte = Norte;
		este = Este;
		// The gear starts 2 cm into the ground, so the first step on level ground already finds
		// contact; four equally loaded points settle at 4 cm, where their springs carry the
		// weight. Setting en_tierra as well keeps that step from reporting a touchdown.
		abajo = 0.02 - (Entorno.AlturaDelSuelo(Norte, Este) + tipo.AlturaDeTren);
		en_tierra = 1;
		contactos = 4;
		if (bFrio)
		{
			regimen = 0;
			salida_del_motor = 0;
		}
		else
		{
			// A gyroplane's engine does not drive its rotor, so it starts at 55 % and the take-off
			// run of the control law lets the air do the rest.
			regimen = tipo.Autogiro ? 0.55 * tipo.Regimen : tipo.Regimen;
			salida_del_motor = 0.5;
		}
	}

	FuerzasYMomentos EstadoDeHelicoptero::ContactoConElSuelo(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno)
	{
		const double M = Masa();
		const double K = M * 61.2915625;
		// Each point is taken to carry a quarter of the mass: critical damping would be 2 * sqrt(M
		// / 4 * K), so the 1.4 gives 0.7 of critical.
		const double D = std::sqrt(M * K * 0.25) * 1.4;
		const double Mu = con_ruedas(tipo) ? 0.03 + 0.5 * std::clamp(Mandos.Freno, 0.0, 1.0) : 0.35;
		const double Lx = tipo.MedioLargoDeTren, Ty = tipo.MedioAnchoDeTren, H = tipo.AlturaDeTren;
		const std::array<Vector3, 4> Puntos = tipo.Autogiro ? std::array<Vector3, 4>{Vector3{Lx, 0, H}, Vector3{-0.15, -Ty, H}, Vector3{-0.15, Ty, H},
		                                                                   Vector3{-2.5, 0, H - 0.4}}
		                                        : std::array<Vector3, 4>{Vector3{Lx, -Ty, H}, Vector3{Lx, Ty, H}, Vector3{-Lx, -Ty, H},
		                                                                   Vector3{-Lx, Ty, H}};
		const Vector3 Omega{p, q, r};
		FuerzasYMomentos Res;
		int32_t Cuenta = 0;
		for (const Vector3& P : Puntos)
		{
			const Vector3 L = actitud.GirarAlMundo(P);
			const double N = norte + L[0], E = este + L[1], Ab = abajo + L[2];
			const double S = Ab + Entorno.AlturaDelSuelo(N, E);
			if (!(S > 0)) continue;
			const Vector3 Giro = actitud.GirarAlMundo(cruz(Omega, P));
			const double VN = v_norte + Giro[0], VE = v_este + Giro[1], VD = v_abajo + Giro[2];
			// A point rebounding fast would make the damper pull the helicopter down; the floor at
			// zero lets the ground only push.
			const double Normal = std::max(VD * D + S * K, 0.0);
			double FN = 0, FE = 0;
			const double Horizontal = std::hypot(VN, VE);
			if (Horizontal > 0.01)
			{
				// The first bound fades friction out near rest. Four sliding points then remove at
				// most 8 * Dt of the speed in a step, so friction cannot reverse a straight slide
				// while Dt stays under 0.125 s.
				const double Roce = std::min(2 * M * Horizontal, Mu * Normal);
				FN = -VN / Horizontal * Roce;
				FE = -VE / Horizontal * Roce;
			}
			const Vector3 F = actitud.Girar(Vector3{FN, FE, -Normal});
			const Vector3 Momento = cruz(P, F);
			Res.Fx += F[0];
			Res.Fy += F[1];
			Res.Fz += F[2];
			Res.L += Momento[0];
			Res.M += Momento[1];
			Res.N += Momento[2];
			++Cuenta;
		}
		contactos = Cuenta;
		return Res;
	}

	void EstadoDeHelicoptero::Avanzar(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno, double Dt)
	{
		const TipoDeHelicoptero& T = tipo;
		const Atmosfera Aire = atmosfera_estandar(-abajo, Entorno.desvio_de_temperatura);
		const double Rho = Aire.densidad;

		const Vector3 Cuerpo = actitud.Girar(Vector3{v_norte - Entorno.viento[0], v_este - Entorno.viento[1], v_abajo - Entorno.viento[2]});
		const double U = Cuerpo[0], V = Cuerpo[1], W = Cuerpo[2];
		// RotorPrincipal assigns this sum and RotorDeCola adds to it, so the main rotor has to run
		// first and the governor after both.
		potencia_requerida = 0;
		const double V2 = U * U + V * V + W * W;
		velocidad = std::sqrt(V2);
		velocidad_equivalente = velocidad * std::sqrt(Rho / 1.225);

		const FuerzasYMomentos Rotor = RotorPrincipal(Mandos, Entorno, U, V, W, Rho, Dt);
		const FuerzasYMomentos Cola = RotorDeCola(Mandos, U, V, W, Rho);

		// Fuselage drag, with the gyroplane's propeller along the body axis.
		const double Kd = -0.5 * Rho * T.AreaDeResistencia * velocidad;
		double Fx = Kd * U, Fy = Kd * V, Fz = Kd * W;
		// Thrust is 75 % of the engine power over forward speed, capped by the static figure: 100
		// kW at 30 m/s allows 2500 N. The 1 m/s floor keeps the division finite at standstill.
		if (T.Autogiro)
			Fx += std::max(0.0, std::min(0.75 * T.PotenciaMaxima * salida_del_motor / std::max(U, 1.0), salida_del_motor * T.EmpujeDeHelice));

		const double Escala = std::cbrt(Masa()) * T.Tamano * 0.6;
		const double Qd = 0.5 * Rho * V2;
		const double Alfa = std::atan2(W, std::max(std::abs(U), 1.0)), Beta = std::atan2(V, std::max(std::abs(U), 1.0));
		// The signs restore: sinking pitches the nose down and drifting right yaws it right, into
		// the motion, while the rate terms damp. All scale with dynamic pressure and vanish in a
		// still-air hover.
		const double Lf = -0.03 * Qd * Escala * p;
		const double Mf = -0.25 * Alfa * Qd * Escala - 0.05 * Qd * Escala * q;
		const double Nf = 0.35 * Beta * Qd * Escala - 0.08 * Qd * Escala * r;

		const uint8_t EnTierraAntes = en_tierra;
		// Well clear of the ground no gear point can touch it: the four ground readings are spared.
		FuerzasYMomentos Tren;
		// This relies on suelo, which RotorPrincipal refreshed earlier in the same step.
		if (-abajo - suelo - T.AlturaDeTren > AlturaSinContacto)
			contactos = 0;
		else
			Tren = ContactoConElSuelo(Mandos, Entorno);

		// Engine and governor.
		const double Disponible = PotenciaDisponible();
		const double A = std::max(Disponible, 1.0);
		double Orden = 0;
		if (T.Autogiro)
			Orden = std::clamp(Mandos.Gases, 0.0, 1.0);
		else if (Mandos.Gases > 0.5 && combustible > 0 && Disponible > 0)
		{
			const double Deficit = (T.Regimen - regimen) / T.Regimen;
			// The order is the share of power the rotors need now plus a push for the missing
			// speed: 1 % slow with 60 % needed gives 1.08 * 0.6 + 0.02 = 0.668.
			Orden = std::clamp(((8 * Deficit + 1) * potencia_requerida + 2 * A * Deficit) / A, 0.0, 1.0);
		}
		const double Paso = Dt / std::max(T.RespuestaDelMotor, 0.05);
		salida_del_motor += std::clamp(Orden - salida_del_motor, -Paso, Paso);
		potencia_del_motor = T.Autogiro ? 0.0 : A * salida_del_motor;

		en_tierra = contactos > 0 ? 1 : 0;
		// Surplus power divided by speed and inertia is the angular acceleration. For a gyroplane
		// only a negative potencia_requerida, the air driving the rotor, can speed it up.
		regimen = std::max(regimen + (potencia_del_motor - potencia_requerida) / (std::max(regimen, 1.0) * T.InerciaDelRotor) * Dt, 0.0);
		combustible = std::max(combustible - std::max(salida_del_motor, 0.05) * A * 0.001 * T.Consumo * Dt / 3600.0, 0.0);

		// Ground events.
		if (contactos == 0)
		{
			if (EnTierraAntes) suceso = suceso::EnElAire;
		}
		else if (!EnTierraAntes)
		{
			// v_abajo is still the sink rate from before this step's gear force, which is the
			// speed of the impact.
			velocidad_de_toma = v_abajo;
			if (velocidad_de_toma > 2 * T.LimiteDeToma)
			{
				accidente = 1;
				suceso = suceso::Accidente;
			}
			else
				suceso = velocidad_de_toma > T.LimiteDeToma ? suceso::TomaDura : suceso::Toma;
		}
		if (contactos > 0 && !accidente && std::abs(actitud.Alabeo()) > 0.5235987755982988)
		{
			accidente = 1;
			suceso = suceso::Vuelco;
		}
		if (contactos == 0 && !T.Autogiro && !accidente && regimen < 0.6 * T.Regimen)
		{
			accidente = 1;
			suceso = suceso::VueltasBajas;
		}

		// Translation.
		const double M = Masa();
		const double SX = Rotor.Fx + Cola.Fx + Fx + Tren.Fx, SY = Rotor.Fy + Cola.Fy + Fy + Tren.Fy, SZ = Rotor.Fz + Cola.Fz + Fz + Tren.Fz;
		// Gravity is left out, so at rest on level ground the third component is about -G; the
		// collective loop adds G back to get vertical acceleration.
		fuerza_especifica[0] = SX / M;
		fuerza_especifica[1] = SY / M;
		fuerza_especifica[2] = SZ / M;
		factor_de_carga = -(Rotor.Fz + Tren.Fz) / (M * G);
		const Vector3 Local = actitud.GirarAlMundo(Vector3{SX, SY, SZ});
		v_norte += Local[0] / M * Dt;
		v_este += Local[1] / M * Dt;
		v_abajo += (Local[2] / M + G) * Dt;
		// Positions use the velocities just updated; this order keeps the stiff gear springs from
		// gaining energy as they would with the old velocities.
		norte += v_norte * Dt;
		este += v_este * Dt;
		abajo += v_abajo * Dt;

		// Rotation, with the rates of before the step in the gyroscopic terms.
		const double Relacion = M / T.MasaMaxima;
		const double Ixx = T.Ixx * Relacion, Iyy = T.Iyy * Relacion, Izz = T.Izz * Relacion;
		const double L = Rotor.L + Cola.L + Lf + Tren.L, Mo = Rotor.M + Cola.M + Mf + Tren.M, N = Rotor.N + Cola.N + Nf + Tren.N;
		const double P0 = p, Q0 = q, R0 = r;
		p += (L - (Izz - Iyy) * Q0 * R0) / Ixx * Dt;
		q += (Mo - (Ixx - Izz) * P0 * R0) / Iyy * Dt;
		r += (N - (Iyy - Ixx) * P0 * Q0) / Izz * Dt;
		actitud.Integrar(p, q, r, Dt);
	}
}
