/*
 * Simulates a parachute jump from the climb of the aircraft to the landing, and supplies the
 * jumper's pose and the canopy mesh. The route function lays out the flight around the exit point;
 * after the exit, Avanzar is called once per time step and moves the jump through free fall,
 * opening, canopy and ground. Steering is a pair of left and right inputs, which piloto_de_campana
 * can produce from the current state and which also drive the arms and the trailing edge of the
 * mesh. Positions are north, east and down in metres, so height is the negated third component;
 * headings are in radians.
 */
#include "Aviacion/salto_en_paracaidas.h"

#include "Aviacion/atmosfera.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = std::numbers::pi;
		constexpr double G = 9.80665;

		// Area already includes the drag coefficient, since the drag formula uses no other.
		// Sustentacion is the sideways force as a fraction of drag. MasaPropia chooses the
		// jumper's own mass over a fixed 80.
		struct Caida
		{
			double Area, Sustentacion;
			bool MasaPropia;
		};
		Caida caida_de_postura(uint8_t Postura)
		{
			switch (Postura)
			{
			case PosturaDeCaida::BocaAbajo: return {0.5, 0, true};
			case PosturaDeCaida::Cabeza: return {0.17, 0, true};
			case PosturaDeCaida::Deriva: return {0.36, 0.6, true};
			case PosturaDeCaida::TandemConFreno: return {1.2, 0, true};
			default: return {0.5, 0, false};
			}
		}

		PuntoDeRutaAerea punto(double Norte, double Este, double Altitud, double Velocidad, int32_t Flaps, std::string_view Nombre)
		{
			return PuntoDeRutaAerea{Norte, Este, Altitud, Velocidad, Flaps, 1, Nombre};
		}
	}

	std::string_view etiqueta_de_salto(TipoDeSalto T)
	{
		switch (T)
		{
		case 0: return "tandem";
		case 1: return "AFF";
		case 2: return "solo";
		default: return "?";
		}
	}

	int32_t precio_del_salto(TipoDeSalto T)
	{
		switch (T)
		{
		case 0: return 25000;
		case 1: return 28000;
		case 2: return 3000;
		default: return 0;
		}
	}

	// Waypoints for the whole flight: climb round a left-hand rectangle, run in over the exit
	// point, descend round the same rectangle, then join the landing circuit. H is the exit height
	// above the runway, (En, Ee) the exit point and U the run-in heading.
	std::vector<PuntoDeRutaAerea> ruta_del_avion_de_saltos(const PistaEnUso& P, const Velocidades& V, double H, double En, double Ee, double U)
	{
		const double Dn = std::cos(P.rumbo), De = std::sin(P.rumbo);
		const double In = De, Ie = -Dn; // left of the runway
		const double H0 = P.elevacion;
		// Corners in flying order: 2500 m past the far end, 3000 m to its left, back along that
		// side to 3500 m before the start, and the centreline there.
		const std::array<std::array<double, 2>, 4> Q = {{{P.x + (P.longitud + 2500) * Dn, P.y + (P.longitud + 2500) * De},
			{P.x + (P.longitud + 2500) * Dn + 3000 * In, P.y + (P.longitud + 2500) * De + 3000 * Ie},
			{P.x - 3500 * Dn + 3000 * In, P.y - 3500 * De + 3000 * Ie}, {P.x - 3500 * Dn, P.y - 3500 * De}}};
		const auto distancia = [](const std::array<double, 2>& A, const std::array<double, 2>& B) { return std::hypot(B[0] - A[0], B[1] - A[1]); };
		// Climb, in m/s: climb speed is the record's despegue_seguro, circuit speed its subida.
		const double Circuito = V.subida;
		const double Vs = std::max(V.despegue_seguro + 8, Circuito);
		std::vector<PuntoDeRutaAerea> R;
		double A = H0 + 300;
		// The climb ends 300 m below the exit height and the run-in covers the rest. With H of 600
		// or less there is nothing to climb and the loop is skipped.
		const double Tope = H0 + H - 300;
		if (A < Tope)
			for (size_t I = 0; I < 60; ++I)
			{
				const std::array<double, 2> Antes = I == 0 ? std::array<double, 2>{P.x, P.y} : Q[(I - 1) % 4];
				// Height gained is the leg's flying time at 2.5 m/s: 3000 m at 50 m/s last 60 s
				// and add 150 m.
				A = std::min(A + distancia(Antes, Q[I % 4]) * 2.5 / Vs, Tope);
				R.push_back(punto(Q[I % 4][0], Q[I % 4][1], A, Vs, 0, "SUBE"));
				if (A >= Tope) break;
			}
		const double Wn = std::cos(U), We = std::sin(U);
		// The run-in starts 4000 m before the exit and holds heading and height until 1500 m after
		// it.
		R.push_back(punto(En - 4000 * Wn, Ee - 4000 * We, H0 + H, Circuito, 1, "PASADA"));
		R.push_back(punto(En, Ee, H0 + H, Circuito, 1, "SALTO"));
		R.push_back(punto(En + 1500 * Wn, Ee + 1500 * We, H0 + H, Circuito, 1, "FIN"));
		A = H0 + H;
		std::array<double, 2> Antes{R.back().x, R.back().y};
		// Starts at corner 1 and stops once within 450 m of the runway's height, or after 79
		// corners. The floor of 300 m matches the height passed to the landing circuit.
		for (size_t I = 1; A > H0 + 450 && I < 80; ++I)
		{
			A = std::max(A - distancia(Antes, Q[I % 4]) * 2.5 / Circuito, H0 + 300);
			R.push_back(punto(Q[I % 4][0], Q[I % 4][1], A, Circuito, 0, "BAJA"));
			Antes = Q[I % 4];
		}
		const std::vector<PuntoDeRutaAerea> Circuito4 = circuito_de_trafico(P, V, 300, 1200, 1);
		// Leaves out the circuit's first point, so the circuit must hold at least one.
		R.insert(R.end(), Circuito4.begin() + 1, Circuito4.end());
		return R;
	}

	// Speeds grow with the square root of the load per unit of canopy area. A load of 4 gives 1
	// and a load of 9 gives 1.5; the floor on the load keeps the factor at 0.5 or more.
	double SaltoEnCurso::FactorDeCampana() const { return std::sqrt(std::max(masa / std::max(entorno.area, 1e-9), 1.0) * 0.25); }

	// One step of free fall under gravity and drag. Speed settles where the two balance: 80 kg
	// with an area of 0.5 in air of 1.225 kg/m3 reach about 50.6 m/s.
	void SaltoEnCurso::CaidaLibre(double L, double R, EntornoDelSalto& En, double Dt)
	{
		const Caida C = caida_de_postura(postura);
		const double M = C.MasaPropia ? masa : 80.0;
		// Full input on one side turns a quarter turn per second.
		rumbo += (R - L) * Pi / 2 * Dt;
		const double Rho = atmosfera_estandar(-posicion[2], 0).densidad;
		// Drag acts on the motion relative to the air, so the wind carries the jumper along.
		const double Rel[3] = {velocidad[0] - En.viento[0], velocidad[1] - En.viento[1], velocidad[2] - En.viento[2]};
		// The lower bound keeps the division by S below away from zero at the moment of exit.
		const double S = std::max(std::sqrt(Rel[0] * Rel[0] + Rel[1] * Rel[1] + Rel[2] * Rel[2]), 0.1);
		const double D = 0.5 * Rho * S * S * C.Area;
		const double K = D / (S * M);
		double Acel[3] = {-K * Rel[0], -K * Rel[1], G - K * Rel[2]};
		if (C.Sustentacion > 0)
		{
			// Tracking turns part of the drag into a horizontal push along the heading.
			Acel[0] += std::cos(rumbo) * D * C.Sustentacion / M;
			Acel[1] += std::sin(rumbo) * D * C.Sustentacion / M;
		}
		for (int I = 0; I < 3; ++I)
		{
			// Velocity is updated first and the position uses the new value; swapping the two
			// changes the trajectory.
			velocidad[I] += Acel[I] * Dt;
			posicion[I] += velocidad[I] * Dt;
		}
		tiempo_de_caida += Dt;
	}

	// Advances the jump by Dt and returns the height above the ground. L and R are the left and
	// right steering inputs.
	double SaltoEnCurso::Avanzar(double L, double R, EntornoDelSalto& En, double Dt)
	{
		const double C = FactorDeCampana();
		// Shared landing check, run after the movement of a step. It reads the phase and the
		// velocity before overwriting them, because both decide whether the landing was hard.
		const auto tomar_tierra = [&] {
			if (fase == FaseDelSalto::SinSaltar || -posicion[2] > En.suelo) return;
			posicion[2] = -En.suelo;
			caida_en_la_toma = velocidad[2];
			const double Suelo = std::hypot(velocidad[0], velocidad[1]);
			// A soft landing needs an open canopy, at most 4 m/s of sink and at most 8 m/s over
			// the ground. Touching down in free fall or during opening counts as hard.
			toma_dura = !(fase == FaseDelSalto::Campana && caida_en_la_toma <= 4 && Suelo <= 8);
			fase = FaseDelSalto::EnTierra;
			velocidad[0] = velocidad[1] = velocidad[2] = 0;
		};
		switch (fase)
		{
		case FaseDelSalto::SinSaltar:
		case FaseDelSalto::EnTierra: break;
		case FaseDelSalto::CaidaLibre:
			// Below 225 m and falling faster than 35 m/s, the step only switches to opening;
			// movement resumes with the next call.
			if (-posicion[2] - En.suelo >= 225 || velocidad[2] <= 35)
			{
				CaidaLibre(L, R, En, Dt);
				tomar_tierra();
			}
			else
			{
				// The automatic activation device: the reserve opens.
				reserva = 1;
				fase = FaseDelSalto::Apertura;
				tiempo_de_apertura = 0;
			}
			break;
		case FaseDelSalto::Apertura:
		{
			tiempo_de_apertura += Dt;
			// Closes a share of the gap to the canopy's glide on each step; the cap at 1 stops a
			// long step from overshooting.
			const double M = std::min(Dt / 1.3, 1.0);
			const double Objetivo[3] = {std::cos(rumbo) * 11 * C, std::sin(rumbo) * 11 * C, 4.5 * C};
			const double Antes = std::sqrt(velocidad[0] * velocidad[0] + velocidad[1] * velocidad[1] + velocidad[2] * velocidad[2]);
			for (int I = 0; I < 3; ++I) velocidad[I] += (Objetivo[I] - velocidad[I]) * M;
			const double Despues = std::sqrt(velocidad[0] * velocidad[0] + velocidad[1] * velocidad[1] + velocidad[2] * velocidad[2]);
			// Keeps the peak deceleration of the opening, in g. The test on Dt avoids dividing by
			// zero.
			if (Dt > 0) carga_de_apertura = std::max(carga_de_apertura, (Antes - Despues) / Dt / G);
			for (int I = 0; I < 3; ++I) posicion[I] += velocidad[I] * Dt;
			if (tiempo_de_apertura > 3)
			{
				// Seeds the airspeed that the canopy phase carries from step to step. The landing
				// check comes after this change, so a touchdown in this same step is judged as one
				// under canopy.
				velocidad_de_campana = 11 * C;
				fase = FaseDelSalto::Campana;
			}
			tomar_tierra();
			break;
		}
		case FaseDelSalto::Campana:
		{
			const double B = std::clamp((L + R) / 2, 0.0, 1.0);
			freno = (L + R) / 2;
			// Airspeed falls from 11 with no brake to 4 at full brake, times the canopy factor.
			const double Objetivo = (11 - 7 * B * B) * C;
			const double S0 = velocidad_de_campana;
			// The airspeed lags behind its target by about 1.5 s, and the flare below lives on
			// that lag.
			const double S = S0 + (Objetivo - S0) * std::min(Dt / 1.5, 1.0);
			velocidad_de_campana = S;
			rumbo += (R - L) * Pi / 3 * Dt;
			velocidad[0] = std::cos(rumbo) * S + En.viento[0];
			velocidad[1] = std::sin(rumbo) * S + En.viento[1];
			// Steady sink is 4.5 with no brake and 4.9 at full brake, but surplus speed takes some
			// of it off. Full brake from 11 m/s, with a factor of 1, first gives 4.9 - 0.55 * 7 =
			// 1.05, and the benefit fades as the speed drops. The limit of -1 allows a climb of 1
			// m/s at most.
			velocidad[2] = std::max((4.5 - 2.6 * B + 3 * B * B * B * B) * C - 0.55 * std::max(S0 - Objetivo, 0.0), -1.0);
			for (int I = 0; I < 3; ++I) posicion[I] += velocidad[I] * Dt;
			tomar_tierra();
			break;
		}
		default: tomar_tierra(); break;
		}
		return -posicion[2] - En.suelo;
	}

	// Steers towards the target (Bn, Be) and returns the left and right inputs for Avanzar. The
	// approach goes to a point downwind, then turns into the wind for the last 150 m; below 4 m it
	// pulls both brakes fully to flare.
	std::array<double, 2> piloto_de_campana(const SaltoEnCurso& S, const EntornoDelSalto& En, double Bn, double Be)
	{
		const double A = -S.posicion[2] - En.suelo;
		if (A < 4) return {1, 1};
		const double C = S.FactorDeCampana();
		const double W = std::hypot(En.viento[0], En.viento[1]);
		double An = Bn, Ae = Be;
		if (W > 0.5)
		{
			// Ground covered upwind while sinking 150 m at 4.5 * C, which takes 33.33 / C seconds.
			// With C = 1 and 5 m/s of wind the aim point lies 6 * 33.33 = 200 m downwind of the
			// target.
			const double Atras = std::max(11 * C - W, 0.0) * 33.33333333333333 / C;
			An += En.viento[0] / W * Atras;
			Ae += En.viento[1] / W * Atras;
		}
		const double ContraElViento = std::atan2(-En.viento[1], -En.viento[0]);
		double Deseado = ContraElViento;
		if (A >= 150 || W <= 0.5)
		{
			// Within 60 m of the aim point the bearing to it swings quickly, so the canopy faces
			// the wind instead, or keeps its heading when it is nearly calm.
			if (std::hypot(An - S.posicion[0], Ae - S.posicion[1]) >= 60)
				Deseado = std::atan2(Ae - S.posicion[1], An - S.posicion[0]);
			else
				Deseado = W <= 0.5 ? S.rumbo : ContraElViento;
		}
		const double Error = en_media_vuelta(Deseado - S.rumbo);
		// Input grows with the heading error: 30 degrees give 0.5, and from 48 degrees on it stays
		// at 0.8.
		const double T = std::clamp(std::abs(Error) * 3 / Pi, 0.0, 0.8);
		// A positive error needs the right input, because Avanzar turns by R - L.
		return Error > 0 ? std::array<double, 2>{0, T} : std::array<double, 2>{T, 0};
	}

	PosturaDePersona postura_del_saltador(const SaltoEnCurso& S, double L, double R)
	{
		PosturaDePersona P;
		P.ApoyoIzquierdo = P.ApoyoDerecho = 0;
		auto& J = P.Articulaciones;
		// Sets the same angles on a left and right joint pair; a null pointer leaves that angle as
		// it was.
		const auto ambos = [&](int32_t Izquierda, int32_t Derecha, float* Primero, float* Segundo) {
			for (const int32_t K : {Izquierda, Derecha})
			{
				if (Primero) J[size_t(K)].Flexion = *Primero;
				if (Segundo) J[size_t(K)].Inclinacion = *Segundo;
			}
		};
		float A, B;
		// Opening keeps the free-fall pose. Before the exit and on the ground no joint is changed
		// here.
		if (S.fase == FaseDelSalto::CaidaLibre || S.fase == FaseDelSalto::Apertura)
		{
			switch (S.postura)
			{
			case PosturaDeCaida::BocaAbajo:
			case PosturaDeCaida::TandemConFreno:
				J[ArtPelvis].Flexion = -15;
				J[ArtEspalda].Flexion = -25;
				J[ArtCuello].Flexion = -35;
				A = 10, B = 85;
				ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, &A, &B);
				A = 90;
				ambos(ArtAntebrazoIzquierdo, ArtAntebrazoDerecho, &A, nullptr);
				B = 20;
				ambos(ArtMusloIzquierdo, ArtMusloDerecho, nullptr, &B);
				A = 80;
				ambos(ArtEspinillaIzquierda, ArtEspinillaDerecha, &A, nullptr);
				break;
			case PosturaDeCaida::Cabeza:
				A = 20, B = 60;
				ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, &A, &B);
				A = 30;
				ambos(ArtAntebrazoIzquierdo, ArtAntebrazoDerecho, &A, nullptr);
				break;
			case PosturaDeCaida::Deriva:
				J[ArtEspalda].Flexion = -10;
				A = -40, B = 15;
				ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, &A, &B);
				break;
			default: break;
			}
		}
		else if (S.fase == FaseDelSalto::Campana)
		{
			// Arms are raised at 160 with no input and come down to 50 at full input, each
			// following its own side.
			J[ArtBrazoIzquierdo].Flexion = float(160 - 110 * L);
			J[ArtBrazoDerecho].Flexion = float(160 - 110 * R);
			B = 20;
			ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, nullptr, &B);
			J[ArtAntebrazoIzquierdo].Flexion = float(60 * L + 20);
			J[ArtAntebrazoDerecho].Flexion = float(60 * R + 20);
			A = 25;
			ambos(ArtMusloIzquierdo, ArtMusloDerecho, &A, nullptr);
			A = 20;
			ambos(ArtEspinillaIzquierda, ArtEspinillaDerecha, &A, nullptr);
		}
		return P;
	}

	// Builds the canopy as a curved wing of nine cells, shaped by the brakes L and R, with its
	// suspension lines. Area sets the size, and the returned span, chord and height are in metres
	// while the vertices are in centimetres.
	MallaDeCampana malla_de_campana(double Area, double L, double R, const FLinearColor& CA, const FLinearColor& CB)
	{
		MallaDeCampana Res;
		const double S = std::max(Area, 1e-6);
		// The span is 2.2 times the chord and their product is the area: 22 m2 give about 6.96 by
		// 3.16 m.
		const double Env = std::sqrt(2.2 * S), Cuerda = S / Env;
		const double Radio = 0.95 * Env, Alto = 0.75 * Env + 1.45;
		// Half the arc's angle, chosen so that the span is measured along the curve and not
		// straight across.
		const double Beta = (Env / 2) / Radio;
		Res.Envergadura = Env;
		Res.Cuerda = Cuerda;
		Res.Altura = Alto;
		const geo::ColorLineal A{CA.R, CA.G, CA.B, CA.A}, B{CB.R, CB.G, CB.B, CB.A};
		// NACA four-digit thickness curve. Its terms cancel at T = 1, so the upper and lower
		// surfaces meet at the trailing edge.
		const auto espesor = [](double T) {
			return 0.2969 * std::sqrt(T) - 0.126 * T - 0.3516 * T * T + 0.2843 * T * T * T - 0.1036 * T * T * T * T;
		};
		const auto angulo = [&](int J) { return J * 2 * Beta / 9 - Beta; };
		// A surface point in metres: +1 upper, -1 lower.
		const auto punto = [&](double Theta, double T, int Cara) {
			// The upper surface bulges three times as much as the lower one.
			const double O = Cara > 0 ? 1.275 * espesor(T) * Cuerda : -0.425 * espesor(T) * Cuerda;
			const double Y = Radio * std::sin(Theta);
			const double Mando = Y >= 0 ? R : L;
			// Braking lowers the cloth on its own side, growing with the square of T and with the
			// distance from the centre; the leading edge and the middle stay put.
			const double D = 0.55 * Mando * T * T * std::abs(Y) / (Env / 2);
			return geo::Vector3d{(0.45 - T) * Cuerda, Y + O * std::sin(Theta), Alto - (1 - std::cos(Theta)) * Radio + O * std::cos(Theta) - D};
		};
		const auto cm = [](const geo::Vector3d& P) { return geo::Vector3f{float(P.X * 100), float(P.Y * 100), float(P.Z * 100)}; };
		geo::MallaGeo& M = Res.Malla;
		// A quad of four corners in order with one normal for all, as two triangles (1 2 3, 1 3 4).
		const auto cuadro = [&](const geo::Vector3d (&P)[4], const geo::Vector3f& N, const geo::ColorLineal& Color) {
			static constexpr geo::Vector2f UV[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
			uint32_t I[4];
			for (int K = 0; K < 4; ++K)
			{
				// Each quad gets four vertices of its own, so neighbours do not share normals and
				// the cells look faceted.
				I[K] = M.Vertice(cm(P[K]), UV[K], Color);
				M.Normales[I[K]] = N;
			}
			M.Triangulo(I[0], I[1], I[2], N);
			M.Triangulo(I[0], I[2], I[3], N);
		};
		for (int J = 0; J < 9; ++J)
			for (int K = 0; K < 6; ++K)
				for (const int Cara : {1, -1})
				{
					const double T0 = K / 6.0, T1 = (K + 1) / 6.0;
					const geo::Vector3d P1 = punto(angulo(J), T0, Cara), P2 = punto(angulo(J), T1, Cara);
					const geo::Vector3d P3 = punto(angulo(J + 1), T1, Cara), P4 = punto(angulo(J + 1), T0, Cara);
					const geo::Vector3d U{P4.X - P1.X, P4.Y - P1.Y, P4.Z - P1.Z}, V{P2.X - P1.X, P2.Y - P1.Y, P2.Z - P1.Z};
					const geo::Vector3d X{U.Y * V.Z - U.Z * V.Y, U.Z * V.X - U.X * V.Z, U.X * V.Y - U.Y * V.X};
					const double Largo = std::sqrt(X.X * X.X + X.Y * X.Y + X.Z * X.Z);
					const geo::Vector3f N = Largo > 1e-12 ? geo::Vector3f{float(X.X / Largo), float(X.Y / Largo), float(X.Z / Largo)} : geo::Vector3f{0, 0, 1};
					// Colours alternate by cell; with nine cells both tips show the first one.
					const geo::ColorLineal& Color = J % 2 == 0 ? A : B;
					if (Cara > 0)
					{
						const geo::Vector3d Q[4] = {P1, P2, P3, P4};
						cuadro(Q, N * -1.f, Color);
					}
					else
					{
						const geo::Vector3d Q[4] = {P1, P4, P3, P2};
						cuadro(Q, N, Color);
					}
				}
		// The end ribs close the outer cells.
		for (const int J : {0, 9})
			for (int K = 0; K < 6; ++K)
			{
				const double T0 = K / 6.0, T1 = (K + 1) / 6.0, Th = angulo(J);
				const geo::Vector3d Q[4] = {punto(Th, T0, -1), punto(Th, T1, -1), punto(Th, T1, 1), punto(Th, T0, 1)};
				cuadro(Q, geo::Vector3f{0, J == 0 ? -1.f : 1.f, 0}, B);
			}
		// Thirty lines in two groups down to the risers.
		const geo::ColorLineal Linea{0.85f, 0.85f, 0.8f, 1};
		// Attachment points come from the same surface function, so the lines follow the cloth
		// when a brake pulls it down. Ribs 0 to 4 go to the left riser and 5 to 9 to the right.
		for (int J = 0; J <= 9; ++J)
			for (const double T : {0.05, 0.35, 0.65})
				anadir_barra(M, punto(angulo(J), T, -1), geo::Vector3d{0, J <= 4 ? -0.22 : 0.22, 1.45}, 0.004, Linea);
		return Res;
	}
}
