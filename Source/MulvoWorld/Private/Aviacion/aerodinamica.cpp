// The force model of a fixed-wing aircraft: the aerodynamic force and moment with a
// blended post-stall lift curve, ground effect, slipstream over the tail and Mach drag
// rise, and the thrust of the four engine kinds.
#include "Aviacion/avion.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.141592653589793;

		double Interpolar(double A, double B, double T) { return A + (B - A) * T; }

		double Signo(double X) { return X < 0 ? -1.0 : 1.0; }

		// Weight of the stalled curve: near 0 between -Alfa0 and Alfa0, near 1 outside, and about
		// one half at either limit. The factor 50 takes it from a tenth to nine tenths across some
		// 0.09 rad.
		double Mezcla(double Alfa, double Alfa0)
		{
			const double A = std::exp(-50 * (Alfa - Alfa0));
			const double B = std::exp(50 * (Alfa + Alfa0));
			return (1 + A + B) / ((1 + A) * (1 + B));
		}
	}

	int32_t filas_de_flaps(const TipoDeAvion& Tipo) { return std::clamp(Tipo.NumFlaps, 1, 5); }

	// Blends the straight line CL0 + CLAlfa * Alfa into flat-plate lift, which carries the sign of
	// Alfa. Fully stalled at 45 degrees, that leaves 2 * 0.5 * 0.707 = 0.707.
	double coeficiente_de_sustentacion(double CL0, double CLAlfa, double Alfa, double Alfa0)
	{
		const double S = Mezcla(Alfa, Alfa0);
		const double Sen = std::sin(Alfa);
		return (1 - S) * (CL0 + CLAlfa * Alfa) + S * 2 * Signo(Alfa) * Sen * Sen * std::cos(Alfa);
	}

	namespace
	{
		// The two rows around a flap position and the fraction between them; the ends
		// hold beyond the table.
		struct Tramo
		{
			size_t A, B;
			double T;
		};

		// Rows must rise in Grados. With rows at 0, 10 and 25, position 16 gives A = 1, B = 2 and
		// T = 6 / 15 = 0.4. Equal indices mean that one row applies whole.
		Tramo TramoDeFlaps(const TipoDeAvion& Tipo, double Posicion)
		{
			const int32_t N = std::min(Tipo.NumFlaps, 5);
			if (N <= 1 || Posicion <= Tipo.Flaps[0].Grados) return {0, 0, 0};
			for (int32_t I = 1; I < N; ++I)
			{
				const double B = Tipo.Flaps[size_t(I)].Grados;
				if (Posicion <= B)
				{
					const double A = Tipo.Flaps[size_t(I - 1)].Grados;
					return {size_t(I - 1), size_t(I), (Posicion - A) / std::max(B - A, 1e-6)};
				}
			}
			return {size_t(N - 1), size_t(N - 1), 0};
		}
	}

	FilaDeFlaps fila_de_flaps(const TipoDeAvion& Tipo, double Posicion)
	{
		const Tramo Tr = TramoDeFlaps(Tipo, Posicion);
		if (Tr.A == Tr.B) return Tipo.Flaps[Tr.A];
		const PosicionDeFlap& A = Tipo.Flaps[Tr.A];
		const PosicionDeFlap& B = Tipo.Flaps[Tr.B];
		return PosicionDeFlap{Posicion, Interpolar(A.IncCLMax, B.IncCLMax, Tr.T), Interpolar(A.IncCL0, B.IncCL0, Tr.T), Interpolar(A.IncCD, B.IncCD, Tr.T),
		        Interpolar(A.IncCm, B.IncCm, Tr.T)};
	}

	double Avion::IncidenciaDePerdida() const
	{
		const Tramo Tr = TramoDeFlaps(*tipo, flaps);
		return Interpolar(perdida_por_flaps[Tr.A][1], perdida_por_flaps[Tr.B][1], Tr.T);
	}

	// Finds the impact pressure at the local pressure and Mach number, then asks which speed would
	// make it in fixed reference air; where the air equals that reference, the two steps cancel.
	// Negative speeds count as 0.
	double velocidad_calibrada(double VelocidadVerdadera, const Atmosfera& Aire)
	{
		const double M = std::max(VelocidadVerdadera, 0.0) / Aire.velocidad_del_sonido;
		const double Qc = Aire.presion * (std::pow(1 + 0.2 * M * M, 3.5) - 1);
		return 340.293988026089 * std::sqrt(5 * (std::pow(Qc * 9.869232667160129e-6 + 1, 2.0 / 7.0) - 1));
	}

	// The parts add into one Esfuerzos. Aerodinamica runs before Empuje, so its slipstream term
	// reads the member empuje, not the thrust computed in this call.
	Esfuerzos Avion::Fuerzas(const Mandos& M, const Entorno& En, double Dt)
	{
		Esfuerzos E;
		const Atmosfera Aire = atmosfera_estandar(-posicion[2], En.desvio_de_temperatura);
		Aerodinamica(M, En, Aire, E);
		Empuje(Aire, E);
		Ruedas(M, En, Dt, E);
		ContactoDelFuselaje(En, E);
		return E;
	}

	void Avion::Aerodinamica(const Mandos& M, const Entorno& En, const Atmosfera& Aire, Esfuerzos& E)
	{
		const TipoDeAvion& T = *tipo;
		const Vector3 Aire3 = actitud.Girar({velocidad[0] - En.viento[0], velocidad[1] - En.viento[1], velocidad[2] - En.viento[2]});
		const double U = Aire3[0], V = Aire3[1], W = Aire3[2];
		const double Tas = std::sqrt(U * U + V * V + W * W);
		velocidad_verdadera = Tas;
		mach = Tas / Aire.velocidad_del_sonido;
		velocidad_calibrada = aviacion::velocidad_calibrada(Tas, Aire);
		// Below 0.5 the angles mean little and the divisions by Tas further on could blow up, so
		// no aerodynamic force is added.
		if (Tas < 0.5)
		{
			incidencia = 0;
			derrape = 0;
			return;
		}
		const double Alfa = std::atan2(W, U);
		const double Beta = std::asin(std::clamp(V / Tas, -1.0, 1.0));
		incidencia = Alfa;
		derrape = Beta;

		const double Q = 0.5 * Aire.densidad * Tas * Tas;
		const double Cg = T.CuerdaMedia / (2 * Tas);
		const double Bg = T.Envergadura / (2 * Tas);
		const double P = velocidad_angular[0], Qr = velocidad_angular[1], R = velocidad_angular[2];

		const double De = -(T.MaxProfundidad * M.profundidad) - T.MaxCompensador * M.compensador;
		const double Da = T.MaxAlerones * M.alerones;
		const double Dr = T.MaxDireccion * M.direccion;

		double Estela = 1;
		if (T.FactorDeEstela > 0 && T.DiametroDeHelice > 0)
		{
			// The floor of 3 keeps the slipstream ratio finite when nearly at rest. Estela
			// multiplies the elevator and rudder moments alone.
			const double Vp = std::max(Tas, 3.0);
			const double Disco = Pi / 4 * T.DiametroDeHelice * T.DiametroDeHelice;
			Estela = 1 + std::max(empuje, 0.0) * T.FactorDeEstela / (std::max(T.NumMotores, 1) * 0.5 * Aire.densidad * Vp * Vp * Disco);
		}

		const FilaDeFlaps Fila = fila_de_flaps(T, flaps);
		const double CL0 = T.CL0 + Fila.IncCL0;
		const double Alfa0 = IncidenciaDePerdida();
		const double Sigma = Mezcla(Alfa, Alfa0);
		// Alfa > Alfa0 sees the positive side; Sigma also catches a stall at negative incidence.
		en_perdida = (Alfa > Alfa0 || Sigma > 0.5) ? 1 : 0;

		double G = 1;
		// Over the highest ground by a span or more, the height over the ground is a span or more too (the
		// same subtractions of a lower ground round no lower): no ground effect, and no probe.
		if (T.Envergadura > 0 && !(-posicion[2] - En.techo_del_suelo - T.AlturaDeTren >= T.Envergadura))
		{
			const double H = -posicion[2] - En.AlturaDelSuelo(posicion[0], posicion[1]) - T.AlturaDeTren;
			if (H < T.Envergadura)
			{
				// At a tenth of the span Rg is 1.6 and G = 2.56 / 3.56 = 0.72: for the same lift,
				// induced drag falls to 72 percent, and the lift slope gains 3.4 percent. At
				// ground level G is 0.
				const double Rg = std::max(H, 0.0) * 16 / T.Envergadura;
				G = Rg * Rg / (1 + Rg * Rg);
			}
		}

		const double CL = T.CLq * Qr * Cg + coeficiente_de_sustentacion(CL0, (1 + 0.12 * (1 - G)) * T.CLAlfa, Alfa, Alfa0) +
		                  T.CLDeltaE * De - T.CLAerofrenos * M.aerofrenos;
		const double SenA = std::sin(Alfa), CosA = std::cos(Alfa);
		const double Alargamiento = T.Envergadura * T.Envergadura / T.SuperficieAlar;
		double CD = 0.5 * std::abs(std::sin(Beta)) + G * CL * CL / (Pi * T.FactorDeOswald * Alargamiento) + T.CD0 + Fila.IncCD +
		            T.CDTren * tren + T.CDAerofrenos * M.aerofrenos + 1.2 * Sigma * SenA * SenA;
		if (T.MachCritico > 0 && mach > T.MachCritico)
		{
			const double X = mach - T.MachCritico;
			CD += 20 * X * X * X * X;
		}
		// A closed throttle adds the whole CDHelice, 0.05 two thirds of it and 0.15 nothing, so
		// the drag meets the powered range without a step.
		if (T.Motor != TipoDeMotor::Ninguno && gases < 0.15) CD += (0.15 - gases) * T.CDHelice * 6.666666666666667;

		const double QS = Q * T.SuperficieAlar;
		const double L = QS * CL, D = QS * CD;
		// Turns lift and drag from the airflow into body axes, z downward: at Alfa 0 this is -D
		// along x and -L along z.
		E.fuerza_aerodinamica = {L * SenA - D * CosA, QS * (T.CYBeta * Beta - T.CYDeltaR * Dr), -D * SenA - L * CosA};
		const double B = T.Envergadura;
		// The last roll term opposes the Clp damping once stalled. At a small roll rate and Sigma
		// 1 it leaves 1 - 1.5 = -0.5 of it, so a roll feeds itself; the divisor grows with P, so
		// damping returns at high rates.
		E.momento_aerodinamico = {
			QS * B *
				((T.Clr * R + T.Clp * P) * Bg + T.ClBeta * Beta + T.ClDeltaA * Da - T.ClDeltaR * Dr -
		         1.5 * P * Bg * T.Clp * Sigma / ((2 * Bg * P) * (2 * Bg * P) + 1)),
			QS * T.CuerdaMedia *
				((T.CmAlfaPunto * ritmo_de_incidencia + T.Cmq * Qr) * Cg + T.CmAlfa * Alfa + T.CmDeltaE * De * Estela + T.Cm0 + Fila.IncCm),
			QS * B * ((T.Cnr * R + T.Cnp * P) * Bg + T.CnBeta * Beta - T.CnDeltaA * Da + T.CnDeltaR * Dr * Estela)};
		E.coeficiente_de_sustentacion = CL;
		E.coeficiente_de_resistencia = CD;
	}

	void Avion::Empuje(const Atmosfera& Aire, Esfuerzos& E) const
	{
		const TipoDeAvion& T = *tipo;
		if (T.Motor == TipoDeMotor::Ninguno || combustible <= 0) return;
		const double U = std::max(0.0, actitud.Girar(velocidad)[0]);
		const double Tau = (1 - T.FraccionDeRalenti) * gases + T.FraccionDeRalenti;
		const double N = T.NumMotores;

		if (T.Motor == TipoDeMotor::Reactor)
		{
			const double M = U / Aire.velocidad_del_sonido;
			const double G = 1 + 0.2 * M * M;
			const double DeltaT = Aire.presion * 9.869232667160129e-6 * std::pow(G, 3.5);
			const double ThetaT = G * Aire.temperatura * 0.00347041471455839;
			double K = (1 - T.CaidaDeEmpujeConMach * std::sqrt(M)) * DeltaT;
			if (ThetaT > 1) K -= 3 / (M + 1.5) * (ThetaT - 1) * DeltaT;
			E.empuje[0] += N * T.EmpujePorMotor * std::max(K, 0.0) * Tau;
			return;
		}

		const double Vp = T.VelocidadDeHelice;
		double Potencia, Eta;
		if (T.Motor == TipoDeMotor::Turbohelice)
		{
			Potencia = std::pow(Aire.densidad * 0.8163265306122448, 0.7) * T.PotenciaPorMotor * Tau;
			Eta = 0.78 + 0.07 * std::min(2 * U / Vp, 1.0);
		}
		else
		{
			const double RhoC = T.AltitudCritica > 0 ? atmosfera_estandar(T.AltitudCritica, 0).densidad : 1.225;
			// Full power holds up to the density at the critical altitude; at 0.8 of that density
			// the factor is 0.774.
			Potencia = std::max(1.132 * std::min(Aire.densidad / RhoC, 1.0) - 0.132, 0.0) * T.PotenciaPorMotor * Tau;
			if (T.Motor == TipoDeMotor::PistonPasoFijo)
			{
				const double R = std::min(U / Vp, 1.0);
				Potencia *= 0.8 + 0.2 * R;
				Eta = 0.55 + 0.27 * R;
			}
			else
				Eta = 0.78 + 0.07 * std::min(2 * U / Vp, 1.0);
		}

		// No useful power, no thrust: the Newton step below would divide 0 by 0 at rest.
		const double Pu = Eta * Potencia;
		if (!(Pu > 0) || T.DiametroDeHelice <= 0) return;
		const double Rho = Aire.densidad, D = T.DiametroDeHelice;
		const double A = Pi / 4 * D * D;
		// The exact thrust at rest, where power equals thrust times induced speed; the solver
		// starts from it.
		double Tr = std::cbrt(2 * Pu * Pu * Rho * A);
		// Newton's method on Tr * W = Pu, where W is forward plus induced speed through the disc
		// and itself depends on Tr. Fp is the derivative of the left side.
		for (int I = 0; I < 30; ++I)
		{
			const double S = std::sqrt(Tr / (2 * Rho * A) + U * U / 4);
			if (!(S > 0)) break;
			const double W = S - U / 2 + U;
			const double Fp = W + Tr / (Pi * Rho * D * D * S);
			Tr = std::max(Tr - (W * Tr - Pu) / Fp, 0.0);
		}
		E.empuje[0] += N * Tr;
	}
}

namespace mulvo::escena
{
	namespace
	{
		struct HolguraGuardada
		{
			double CL0, CLMax, CLAlfa;
			std::array<double, 3> Resultado;
		};
	}

	// Finds by halving the blend angle at which the lift curve peaks at Objetivo: a later blend
	// gives a higher peak, so a peak too low moves Bajo up. The angle is the middle element of the
	// result, between the lift at zero incidence and the target. The range is 0 to 0.6 rad, and a
	// target out of reach ends at its edge.
	std::array<double, 3> angulo_de_holgura(const aviacion::TipoDeAvion& Tipo, const aviacion::PosicionDeFlap& Fila)
	{
		const double D = Tipo.CL0 + Fila.IncCL0;
		const double Objetivo = Tipo.CLMax + Fila.IncCLMax;
		const double A = Tipo.CLAlfa;

		// The search costs some 17,500 curve evaluations; every aircraft built of a type
		// asks the same questions, so the answers are kept.
		static std::mutex Cerrojo;
		static std::vector<HolguraGuardada> Guardadas;
		{
			// The lock is released for the long search, so two threads may work out the same
			// answer and store it twice, which changes no result.
			std::lock_guard<std::mutex> Llave(Cerrojo);
			for (const HolguraGuardada& G : Guardadas)
				if (G.CL0 == D && G.CLMax == Objetivo && G.CLAlfa == A) return G.Resultado;
		}

		double Bajo = 0, Alto = 0.6;
		for (int I = 0; I < 50; ++I)
		{
			const double Alfa0 = 0.5 * (Bajo + Alto);
			double Pico = -1e300;
			for (int K = 0; K < 350; ++K) Pico = std::max(Pico, aviacion::coeficiente_de_sustentacion(D, A, K * 0.002, Alfa0));
			if (Objetivo > Pico)
				Bajo = Alfa0;
			else
				Alto = Alfa0;
		}
		const std::array<double, 3> Resultado{D, 0.5 * (Bajo + Alto), Objetivo};
		std::lock_guard<std::mutex> Llave(Cerrojo);
		if (Guardadas.size() < 256) Guardadas.push_back({D, Objetivo, A, Resultado});
		return Resultado;
	}
}
