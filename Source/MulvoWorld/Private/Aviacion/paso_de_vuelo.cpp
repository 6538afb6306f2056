// One integration step of a fixed-wing aircraft: engine, flap and gear lags, the
// forces, wheel and airframe contact with the ground, the touch-down class, rigid-body
// integration and fuel burn.
#include "Aviacion/avion.h"

#include "cerca_de.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Gravedad = 9.80665;


		Vector3 Cruz(const Vector3& A, const Vector3& B)
		{
			return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
		}

		void Sumar(Vector3& A, const Vector3& B)
		{
			A[0] += B[0];
			A[1] += B[1];
			A[2] += B[2];
		}

		// World velocity of a body point.
		Vector3 VelocidadDelPunto(const Avion& A, const Vector3& Punto)
		{
			// The spin part is a cross product in body axes, so it is turned to the world before
			// it joins the velocity of the centre, which is already held there.
			const Vector3 Giro = A.actitud.GirarAlMundo(Cruz(A.velocidad_angular, Punto));
			return {A.velocidad[0] + Giro[0], A.velocidad[1] + Giro[1], A.velocidad[2] + Giro[2]};
		}

		// Penetration of a body point into the ground (m, positive below it).
		double Penetracion(const Avion& A, const Entorno& En, const Vector3& Punto)
		{
			const Vector3 Mundo = A.actitud.GirarAlMundo(Punto);
			const double X = A.posicion[0] + Mundo[0], Y = A.posicion[1] + Mundo[1], Z = A.posicion[2] + Mundo[2];
			// World z points down, so height is -Z: a point at Z = -99.8 over ground 100 m high is
			// 0.2 m deep.
			return Z + En.AlturaDelSuelo(X, Y);
		}

		// Every body point within Alcance of the centre is over the highest ground by more than a metre (far
		// more than the rounding of its turn to the world): none of them can touch the ground.
		bool SobreElTecho(const Avion& A, const Entorno& En, double Alcance) { return -A.posicion[2] - En.techo_del_suelo > Alcance + 1.0; }

		double Distancia(const Vector3& P) { return std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]); }

		// Takes a world force but accumulates force and moment in body axes, the moment about the
		// body origin with the body point as its lever arm.
		void AplicarEnElPunto(const Avion& A, const Vector3& Punto, const Vector3& FuerzaMundo, Esfuerzos& E)
		{
			const Vector3 F = A.actitud.Girar(FuerzaMundo);
			Sumar(E.fuerza_del_suelo, F);
			Sumar(E.momento_del_suelo, Cruz(Punto, F));
		}
	}

	// Treats each wheel as a spring and damper along world z plus friction in the horizontal
	// plane. The damper needs the compression left by the previous step, so this must run once per
	// step.
	void Avion::Ruedas(const Mandos& M, const Entorno& En, double Dt, Esfuerzos& E)
	{
		const TipoDeAvion& T = *tipo;
		// Reset before the early exits, so that a raised gear or a high aircraft reports no wheel
		// on the ground.
		ruedas_en_tierra = 0;
		if (tren < 0.98) return;
		double Alcance = 0;
		for (const Rueda& R : ruedas)
			if (R.rigidez > 0) Alcance = std::max(Alcance, Distancia(R.posicion));
		if (SobreElTecho(*this, En, Alcance))
		{
			// Clearing the compression here lets the next contact start its rate from zero.
			for (Rueda& R : ruedas)
				if (R.rigidez > 0) R.compresion = 0;
			return;
		}
		// Steering fades with speed: at 10 m/s the factor is 0.75, and from 30 m/s upwards it
		// stays at 0.25.
		const double Giro = T.DireccionDeRueda * M.direccion * std::clamp(1 - 0.025 * velocidad_verdadera, 0.25, 1.0);
		const Vector3 Frente = actitud.GirarAlMundo({1, 0, 0});
		const double RumboDelCuerpo = std::atan2(Frente[1], Frente[0]);
		for (Rueda& R : ruedas)
		{
			if (R.rigidez <= 0) continue;
			const double D = Penetracion(*this, En, R.posicion);
			if (D <= 0)
			{
				R.compresion = 0;
				continue;
			}
			++ruedas_en_tierra;
			// Going from 0.03 to 0.05 m deep in 0.01 s gives 2 m/s. With a zero step the damper is
			// left out instead of dividing by zero.
			const double Ritmo = Dt > 0 ? (D - R.compresion) / Dt : 0.0;
			R.compresion = D;
			// The ground can push but not pull: on a fast rebound the negative damper term would
			// outweigh the spring.
			const double N = std::max(0.0, R.amortiguamiento * Ritmo + R.rigidez * D);
			const Vector3 V = VelocidadDelPunto(*this, R.posicion);
			double Psi = RumboDelCuerpo;
			// A tail wheel is behind the centre and has to turn the opposite way to swing the nose
			// to the same side.
			if (R.orientable) Psi += T.Tren == DisposicionDeTren::RuedaDeCola ? -Giro : Giro;
			double Mu = T.RodaduraSuelo * En.rozamiento;
			if (R.con_freno) Mu += T.FrenadaSuelo * M.frenos;
			const double C = std::cos(Psi), S = std::sin(Psi);
			const double Along = C * V[0] + S * V[1];
			const double Across = -S * V[0] + C * V[1];
			// The tanh takes friction smoothly through zero, so its direction does not jump from
			// step to step when the aircraft is almost at rest.
			const double Fa = -std::tanh(5 * Along) * N * Mu;
			const double Fc = 0.8 * N * std::tanh(3.3333333333333335 * Across);
			// The side axis is (-S, C), so a positive Fc enters reversed and opposes the slip.
			// Minus N is upwards.
			AplicarEnElPunto(*this, R.posicion, {C * Fa + S * Fc, S * Fa - C * Fc, -N}, E);
		}
	}

	void Avion::ContactoDelFuselaje(const Entorno& En, Esfuerzos& E)
	{
		const TipoDeAvion& T = *tipo;
		toca_cola = toca_panza = toca_plano = 0;
		const double L = T.Longitud, B = T.Envergadura;
		const double H = T.AlturaDeTren - T.CompresionDeAmortiguador;
		const double W = T.Tren == DisposicionDeTren::RuedaUnica ? 0.02 : 0.06028966860565265;
		// The order matters, because the loop below tells the parts by index: 0 is the tail, 1 and
		// 2 the belly, and 3 to 5 (both wing tips and the top) set toca_plano.
		const Vector3 Puntos[6] = {
			{-0.45 * L, 0, H - std::tan(T.AnguloDeCola) * std::max(0.45 * L - T.DistanciaTrenPrincipal, 0.5)},
			{0, 0, 0.55 * H},
			{0.35 * L, 0, 0.55 * H},
			{0, -B / 2, H - W * B},
			{0, B / 2, H - W * B},
			{0, 0, H - 0.8 * T.Altura},
		};
		double Alcance = 0;
		for (const Vector3& P : Puntos) Alcance = std::max(Alcance, Distancia(P));
		if (SobreElTecho(*this, En, Alcance)) return;
		const double Masa = this->Masa();
		// With this stiffness one point carries the whole weight at 0.05 m deep, as 196.133 * 0.05
		// = 9.80665. The damping C is critical for the full mass on one point.
		const double K = 196.133 * Masa;
		const double C = 2 * std::sqrt(K * Masa);
		for (int I = 0; I < 6; ++I)
		{
			const double D = Penetracion(*this, En, Puntos[I]);
			if (D <= 0) continue;
			if (I == 0)
				toca_cola = 1;
			else if (I <= 2)
				toca_panza = 1;
			else
				toca_plano = 1;
			const Vector3 V = VelocidadDelPunto(*this, Puntos[I]);
			const double N = std::max(0.0, C * V[2] + K * D);
			// The floor keeps the division by S defined for a point that is not sliding.
			const double S = std::max(std::sqrt(V[0] * V[0] + V[1] * V[1]), 0.01);
			const double Roce = 0.5 * N * std::tanh(2 * S) / S;
			AplicarEnElPunto(*this, Puntos[I], {-Roce * V[0], -Roce * V[1], -N}, E);
		}
	}

	void Avion::Paso(const Mandos& M, const Entorno& En, double Dt)
	{
		const TipoDeAvion& T = *tipo;
		gases = detalle::acercar(gases, std::clamp(M.gases, 0.0, 1.0), Dt / std::max(T.TiempoDeRespuesta, 0.05));
		const int32_t Fila = std::clamp(M.punto_de_flaps, 0, filas_de_flaps(T) - 1);
		flaps = detalle::acercar(flaps, T.Flaps[size_t(Fila)].Grados, Dt * T.VelocidadDeFlaps);
		// With a wheel on the ground the gear is driven down whatever the lever says. The count is
		// still the one from the previous step.
		if (T.TrenRetractil) tren = detalle::acercar(tren, (M.tren_abajo || ruedas_en_tierra > 0) ? 1.0 : 0.0, 0.125 * Dt);

		const Esfuerzos E = Fuerzas(M, En, Dt);

		// A wing tip or the top touching does not count as being on the ground.
		const bool EnTierra = ruedas_en_tierra > 0 || toca_cola || toca_panza;
		if (EnTierra && !en_tierra)
		{
			// Read before the integration below, so it is the sink rate at contact. With a limit
			// of 3 m/s, 2.5 is a normal touch-down, 4 a hard one and 7 an accident.
			velocidad_de_toma = velocidad[2];
			const double Limite = T.VelocidadDeTomaDura;
			if (velocidad_de_toma > 2 * Limite)
			{
				accidentado = 1;
				estado_de_toma = "accidente";
			}
			else if (toca_panza)
				estado_de_toma = "de panza";
			else
				estado_de_toma = velocidad_de_toma > Limite ? "toma dura" : "toma";
		}
		else if (!EnTierra && en_tierra)
			estado_de_toma = "en el aire";
		en_tierra = EnTierra ? 1 : 0;
		// Beyond 60 degrees of bank in contact with the ground it is a rollover, unless an
		// accident is already recorded, whose class is then kept.
		if ((en_tierra || toca_plano) && !accidentado && std::abs(actitud.Alabeo()) > 1.0471975511965976)
		{
			accidentado = 1;
			estado_de_toma = "vuelco";
		}

		const double Masa = this->Masa();
		Vector3 F = E.fuerza_aerodinamica;
		Sumar(F, E.empuje);
		Sumar(F, E.fuerza_del_suelo);
		empuje = E.empuje[0];
		aceleracion = {F[0] / Masa, F[1] / Masa, F[2] / Masa};
		// Body z points down, hence the minus sign; the constant is 1 / 9.80665. For 1000 kg,
		// -9806.65 N gives a factor of 1.
		factor_de_carga = -(E.fuerza_aerodinamica[2] + E.fuerza_del_suelo[2]) * 0.10197162129779283 / Masa;
		const Vector3 Fm = actitud.GirarAlMundo(F);
		for (int I = 0; I < 3; ++I)
		{
			// The position uses the velocity just updated, which keeps the stiff ground springs
			// steadier than using the old one.
			velocidad[size_t(I)] += (Fm[size_t(I)] / Masa + (I == 2 ? Gravedad : 0.0)) * Dt;
			posicion[size_t(I)] += velocidad[size_t(I)] * Dt;
		}

		// The gyration coefficients are relative to size: a 10 m span with 0.25 and 1000 kg gives
		// Ixx = 1000 * 2.5 * 2.5 / 4 = 1562.5.
		const double Bk = T.Envergadura * T.RadioDeGiroAlabeo;
		const double Lk = T.Longitud * T.RadioDeGiroCabeceo;
		const double Zk = (T.Longitud + T.Envergadura) * T.RadioDeGiroGuinada;
		const double Ixx = Masa * Bk * Bk / 4, Iyy = Masa * Lk * Lk / 4, Izz = Masa * Zk * Zk / 16;
		// Old rates are copied first, so that all three axes are advanced from the same state.
		const double P = velocidad_angular[0], Q = velocidad_angular[1], R = velocidad_angular[2];
		const double Mx = E.momento_aerodinamico[0] + E.momento_del_suelo[0];
		const double My = E.momento_aerodinamico[1] + E.momento_del_suelo[1];
		const double Mz = E.momento_aerodinamico[2] + E.momento_del_suelo[2];
		velocidad_angular[0] = P + Dt * (Mx - (Izz - Iyy) * Q * R) / Ixx;
		velocidad_angular[1] = Q + Dt * (My - (Ixx - Izz) * P * R) / Iyy;
		velocidad_angular[2] = R + Dt * (Mz - (Iyy - Ixx) * P * Q) / Izz;
		actitud.Integrar(velocidad_angular[0], velocidad_angular[1], velocidad_angular[2], Dt);

		ritmo_de_incidencia = Dt > 0 ? std::clamp((incidencia - incidencia_anterior) / Dt, -2.0, 2.0) : 0.0;
		incidencia_anterior = incidencia;

		// Jets burn by thrust, other engines by power. For the latter an idle share of 0.1 and
		// half throttle give 0.9 * 0.5 + 0.1 = 0.55 of full power.
		if (T.Motor == TipoDeMotor::Reactor)
		{
			// The constant below is 1 / 288.15, so the root is 1 at 288.15 K and smaller in colder
			// air.
			const double Temperatura = atmosfera_estandar(-posicion[2], En.desvio_de_temperatura).temperatura;
			combustible -= std::sqrt(Temperatura * 0.00347041471455839) * (mach + 1) * (T.ConsumoPorEmpuje / 3600) * empuje * Dt;
		}
		else if (T.Motor != TipoDeMotor::Ninguno)
			combustible -= ((1 - T.FraccionDeRalenti) * gases + T.FraccionDeRalenti) * T.NumMotores * (T.PotenciaPorMotor / 1000) *
			               T.ConsumoPorPotencia * Dt / 3600;
		combustible = std::max(combustible, 0.0);
	}
}
