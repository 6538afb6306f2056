/*
 * Lays out an aerodrome from its kind and its building progress: ground, markings, lights and
 * buildings, all placed through one local frame centred on the runway. Runway, taxiways and
 * buildings come first, and markings and lights follow only when the work is complete. The layout
 * works in metres, while plan positions and ground heights are in thousandths of a metre. Other
 * functions reduce a plan to coloured quads and lamp posts, compute a signature of the building
 * state, and measure the distance to the terminal.
 */
#include "Aviacion/plano_de_aerodromo.h"

#include "RedVial/malla_de_aerodromo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double GradosARadianes = 0.017453292519943295;

		// What the layout steps share: the frame, the kind's row, the progress and the plan.
		struct Obra
		{
			// A and P are references, so an Obra must not outlive the aerodrome and the plan it
			// was built from.
			const Aerodromo& A;
			const TipoDeAerodromo& T;
			MarcoLocal Marco;
			double L = 0, B = 0, E = 1;
			PlanoDeAerodromo& P;

			// Largo is in metres from the runway's centre, where the slope contributes nothing.
			double Z(double Largo) const { return A.Elevacion * 1000.0 + A.Pendiente * Largo * 1000.0; }
			bool Hierba() const { return T.Superficie >= 2; }
			std::vector<Superficie>& DeLaPista() { return Hierba() ? P.Hierba : T.Superficie == 1 ? P.Hormigon : P.Asfalto; }
			void Rectangulo(std::vector<Superficie>& Lista, double A0, double A1, double C0, double C1) const
			{
				Lista.push_back({Marco.Rectangulo(A0, A1, C0, C1)});
			}
			void Marca(double A0, double A1, double C0, double C1, uint8_t Color) const
			{
				P.Marcas.push_back({Marco.Rectangulo(A0, A1, C0, C1), Color});
			}
			void Luz(int32_t Clase, double Largo, double Traves, double Altura) const
			{
				const Punto2 Q = Marco.Punto(Largo, Traves);
				P.Luces.push_back({Clase, Q.X, Q.Y, Altura});
			}
			void Tramo(double A0, double C0, double A1, double C1, double Z0, double Z1, double MedioAncho) const
			{
				const Punto2 Q0 = Marco.Punto(A0, C0), Q1 = Marco.Punto(A1, C1);
				P.Tramos.push_back({Q0.X, Q0.Y, Q1.X, Q1.Y, Z0, Z1, MedioAncho * 1000.0});
			}
		};

		MarcoLocal marco_de(double X, double Y, double RumboGrados)
		{
			const double H = RumboGrados * GradosARadianes;
			MarcoLocal M;
			M.X = X;
			M.Y = Y;
			M.U = {std::sin(H), std::cos(H)};
			// V points left of the heading: at heading 0, U is (0, 1) and V is (-1, 0). Positive
			// crosswise offsets are therefore on the left, where the taxiway and apron go.
			M.V = {-std::cos(H), std::sin(H)};
			return M;
		}

		void pista_de_aerodromo(Obra& O)
		{
			PlanoDeAerodromo& P = O.P;
			const double L = O.L, B = O.B;
			P.LargoDePista = L;
			P.AnchoDePista = B;
			P.Elevacion = O.A.Elevacion * 1000.0;
			// The paving grows from the first threshold towards the second. The recorded length,
			// the strip and both thresholds below have their final size from the start.
			if (L * O.E > 1) O.Rectangulo(O.DeLaPista(), -L / 2, L * O.E - L / 2, -B / 2, B / 2);
			const double G = O.T.ClaseDePista < 3 ? L + 180 : L + 600;
			// Splits the strip into pieces of at most 250 m: a G of 980 gives 4 pieces of 245 m.
			const int32_t K = int32_t(std::ceil(G * 0.004));
			for (int32_t I = 0; I < K; ++I)
			{
				const double A0 = I * G / K - G / 2, A1 = (I + 1) * G / K - G / 2;
				O.Tramo(A0, 0, A1, 0, O.Z(A0), O.Z(A1), O.T.AnchoDeFranja);
			}
			const int64_t N = O.A.Designador;
			const Punto2 Q0 = O.Marco.Punto(-L / 2, 0), Q1 = O.Marco.Punto(L / 2, 0);
			// The threshold at -L/2 must go in first, because marcas_de_pista picks its number by
			// index.
			P.Cabeceras.push_back({N, Q0.X, Q0.Y, O.Z(-L / 2), O.A.Rumbo});
			// Gives the opposite number within 1 to 36: 9 becomes 27, 27 becomes 9 and 18 becomes
			// 36, never 0.
			P.Cabeceras.push_back({(N + 17) % 36 + 1, Q1.X, Q1.Y, O.Z(L / 2), std::fmod(O.A.Rumbo + 180.0, 360.0)});
		}

		void calles_y_edificios_de_aerodromo(Obra& O, uint8_t Clase)
		{
			const double L = O.L, B = O.B, E = O.E;
			// Crosswise distances here are metres from the runway's centre line. For class 5 the
			// apron starts at 182.5 + 21.5 = 204 and, being 120 deep, ends at 324, where the
			// building fronts stand.
			const bool Aeropuerto = Clase >= 5;
			const double Rodadura = Aeropuerto ? 182.5 : 52, F = Aeropuerto ? 11.5 : 5.25, G = Aeropuerto ? 21.5 : 15.25;
			const double D = Aeropuerto ? (Clase <= 6 ? 120 : 180) : 40;
			const double Ap = Clase == 8 ? 700 : Clase == 7 ? 450 : Aeropuerto ? 225 : 40;
			const double S = Aeropuerto ? 90 : 40;
			const bool ConRodadura = Aeropuerto || L >= 1000;
			if (ConRodadura && E >= 0.5)
			{
				O.Rectangulo(O.DeLaPista(), -L / 2, L / 2, Rodadura - F, Rodadura + F);
				for (const double Signo : {-1.0, 1.0})
				{
					// Set in by half a taxiway width, so the connector's outer edge is flush with
					// the runway end.
					const double Ac = Signo * (L / 2 - F);
					O.Rectangulo(O.DeLaPista(), Ac - F, Ac + F, B / 2, Rodadura);
					for (int32_t Linea = 0; Linea < 4; ++Linea)
					{
						const double C = S + 0.3 * Linea;
						// The last dash is cut at the taxiway's edge, since the width is not a
						// multiple of the 1.8 m pitch.
						if (Linea < 2)
							O.Marca(Ac - F, Ac + F, C, C + 0.15, 1);
						else
							for (double A = Ac - F; A < Ac + F; A += 1.8) O.Marca(A, std::min(A + 0.9, Ac + F), C, C + 0.15, 1);
					}
					if (E >= 1) O.Marca(Ac - 0.075, Ac + 0.075, B / 2 + 30, Rodadura, 1);
				}
				if (E >= 1) O.Marca(-L / 2, L / 2, Rodadura - 0.075, Rodadura + 0.075, 1);
			}
			const double H = ConRodadura ? Rodadura + G : B / 2 + 30;
			// The apron appears at 30 per cent progress, before the taxiways at 50; without a
			// taxiway, a 12 m wide stub joins it to the runway.
			if (E >= 0.3)
			{
				O.Rectangulo(O.Hierba() ? O.P.Hierba : O.P.Hormigon, -Ap, Ap, H, H + D);
				if (!ConRodadura) O.Rectangulo(O.DeLaPista(), -6, 6, B / 2, H);
			}
			// The apron's ground, levelled out to 120 m behind it.
			{
				const double Nivel = O.T.AnchoDeFranja;
				// Centre and half width are chosen so that the band runs from the edge of the
				// runway strip to 120 m behind the apron, meeting the strip without overlapping
				// it.
				const double Centro = (H + D + 120 + Nivel) / 2, Medio = (H + D + 120 - Nivel) / 2;
				const int32_t N = std::max(1, int32_t(std::ceil(2 * Ap / 250.0)));
				for (int32_t I = 0; I < N; ++I)
				{
					const double A0 = -Ap + 2 * Ap * I / N, A1 = -Ap + 2 * Ap * (I + 1) / N;
					O.Tramo(A0, Centro, A1, Centro, O.Z(A0), O.Z(A1), Medio);
				}
			}
			const double M = H + D;
			ContextoDeAerodromo C{O.Marco, &O.P.Edificios, E, PlanoDelSuelo{O.A.X, O.A.Y, O.A.Rumbo, O.A.Pendiente}};
			const auto edificio = [&C](uint8_t Tipo, double A, double Frente, double Largo, double Fondo, double Alto) {
				anadir_edificio_de_aerodromo(C, Tipo, A, Frente, Largo, Fondo, Alto);
			};
			switch (Clase)
			{
			case 0:
				edificio(2, -20, M, 18, 12, 4.5);
				edificio(6, 5, M, 6, 4, 3);
				break;
			case 1:
				edificio(2, -25, M, 40, 15, 5);
				edificio(5, 15, M, 14, 9, 4);
				break;
			case 2:
			case 3:
				edificio(2, -30, M, 25, 20, 6.5);
				edificio(2, 0, M, 25, 20, 6.5);
				edificio(5, 28, M, 16, 10, 4);
				edificio(4, 45, H + 10, 4, 3, 2.5);
				break;
			case 9:
				for (int32_t I = 0; I < 6; ++I) edificio(7, -200 + 45 * I, M + 34 - 14, 32, 28, 9);
				edificio(2, 120, M, 70, 50, 16);
				edificio(1, -260, M, 9, 9, 30);
				edificio(3, 200, M, 30, 20, 8);
				break;
			default:
			{
				// The other buildings are placed from the terminal's length T: for class 5 it is
				// 80, so the type 1 building stands at -120 and the type 3 one at 130. Type 0 is
				// the one distancia_a_la_terminal looks for.
				const double T = Clase == 5 ? 80 : Clase == 6 ? 180 : Clase == 7 ? 380 : 700;
				const double R = Clase <= 6 ? 14 : 22;
				const double U = Clase == 5 ? 26 : Clase == 6 ? 38 : Clase == 7 ? 55 : 75;
				edificio(0, 0, M, T, 0.18 * T + 30, R);
				edificio(1, -T / 2 - 80, M, 10, 10, U);
				edificio(3, T / 2 + 90, M, 40, 25, 9);
				edificio(2, T / 2 + 180, M, 80, 60, 22);
				edificio(4, -T / 2 - 180, M, 60, 40, 12);
				edificio(8, 0, M + 0.18 * T + 50, 0.8 * T, 90, 0.3);
			}
			}
		}

		// The distance of the aiming point from a threshold; 150 m on runways too short for one.
		double punto_de_visada(double L) { return L >= 2400 ? 400 : L >= 1200 ? 300 : L >= 800 ? 250 : 150; }

		void marcas_de_pista(Obra& O)
		{
			const double L = O.L, B = O.B;
			if (O.Hierba())
			{
				// Grass runways get their edge lights here, because luces_de_pista skips them. The
				// small margin keeps rounding from dropping the lamp at the far end.
				for (double A = -L / 2; A <= L / 2 + 1e-6; A += 90)
					for (const double Lado : {-1.0, 1.0}) O.Luz(0, A, Lado * (B / 2 + 1), 0.4);
				return;
			}
			const bool Precision = O.T.EsAeropuerto != 0;
			const double Medio = Precision ? 0.45 : 0.225, Desde = Precision ? 84 : 69;
			// Only whole 30 m dashes are painted, every 50 m, starting beyond the numerals. At L =
			// 800 with Desde 69 that makes 13 dashes, the last ending 299 m past the centre.
			for (double A = Desde - L / 2; A + 30 <= L / 2 - Desde; A += 50) O.Marca(A, A + 30, -Medio, Medio, 0);
			const double W = B >= 30 ? 0.9 : 0.45;
			O.Marca(-L / 2, L / 2, B / 2 - W, B / 2, 0);
			O.Marca(-L / 2, L / 2, -B / 2, W - B / 2, 0);
			for (const int32_t Extremo : {0, 1})
			{
				const double Signo = Extremo == 0 ? 1.0 : -1.0;
				MarcoLocal F = O.Marco;
				const Punto2 Q = O.Marco.Punto(-Signo * L / 2, 0);
				F.X = Q.X;
				F.Y = Q.Y;
				// Reversing both axes turns the frame half a circle, so marcas_de_cabecera can
				// paint either end as seen by a landing aircraft.
				F.U = {Signo * O.Marco.U.X, Signo * O.Marco.U.Y};
				F.V = {Signo * O.Marco.V.X, Signo * O.Marco.V.Y};
				marcas_de_cabecera(F, L, B, O.P.Cabeceras[size_t(Extremo)].Numero, Precision, O.P.Marcas);
			}
		}

		void luces_de_pista(Obra& O)
		{
			if (O.Hierba()) return;
			const double L = O.L, B = O.B;
			for (double A = -L / 2; A <= L / 2 + 1e-6; A += 60)
				for (const double Lado : {-1.0, 1.0}) O.Luz(0, A, Lado * (B / 2 + 3), 0.35);
			for (double C = -B / 2; C <= B / 2 + 1e-6; C += 3)
			{
				O.Luz(1, -L / 2 - 0.5, C, 0.2);
				O.Luz(1, L / 2 + 0.5, C, 0.2);
			}
			const double D = punto_de_visada(L);
			for (int32_t J = 0; J < 4; ++J)
			{
				// Level with the aiming point. The sign change in the other row puts both groups
				// on the left of whoever lands from that end.
				O.Luz(3, -L / 2 + D, B / 2 + 15 + 9 * J, 0.9);
				O.Luz(3, L / 2 - D, -(B / 2 + 15 + 9 * J), 0.9);
			}
			if (O.T.EsAeropuerto == 0) return;
			for (const double Signo : {-1.0, 1.0})
				for (int32_t G = 30; G <= 900; G += 30)
				{
					const double A = Signo * (L / 2 + G);
					// Five lamps every 30 m out to 900 m, rising 2 cm per metre, from 0.9 m to
					// 18.3 m tall. A 30 m wide crossbar is added at 300 m.
					for (int32_t C = -2; C <= 2; ++C) O.Luz(4, A, C, 0.3 + 0.02 * G);
					if (G == 300)
						for (int32_t I = 0; I <= 20; ++I) O.Luz(4, A, -15 + 1.5 * I, 0.3 + 0.02 * G);
				}
		}

		void plano_de_helipuerto(Obra& O)
		{
			PlanoDeAerodromo& P = O.P;
			P.Elevacion = O.A.Elevacion * 1000.0;
			if (O.E >= 0.5) O.Rectangulo(P.Hormigon, -12, 12, -12, 12);
			// The ground is level here: both ends take the plan's elevation and the slope is
			// ignored.
			O.Tramo(-22, 0, 22, 0, P.Elevacion, P.Elevacion, 22);
			if (O.E < 1) return;
			O.Marca(-8, 8, 7.7, 8, 0);
			O.Marca(-8, 8, -8, -7.7, 0);
			O.Marca(-8, -7.7, -8, 8, 0);
			O.Marca(7.7, 8, -8, 8, 0);
			O.Marca(-1.5, 1.5, 0.7, 1.1, 0);
			O.Marca(-1.5, 1.5, -1.1, -0.7, 0);
			O.Marca(-0.2, 0.2, -0.7, 0.7, 0);
			for (int32_t I = 0; I < 8; ++I)
			{
				const double Angulo = 45.0 * I * GradosARadianes;
				O.Luz(0, 8.8 * std::cos(Angulo), 8.8 * std::sin(Angulo), 0.3);
			}
			const Punto2 Caseta = O.Marco.Punto(0, 20);
			P.Edificios.push_back({6, Caseta.X, Caseta.Y, 10, 6, 3.2, O.A.Rumbo});
		}
	}

	void marcas_de_cabecera(const MarcoLocal& F, double L, double B, int64_t Designador, bool Precision, std::vector<MarcaDePista>& Marcas)
	{
		const auto marca = [&](double A0, double A1, double C0, double C1) { Marcas.push_back({F.Rectangulo(A0, A1, C0, C1), 0}); };
		// The count is for each side of the centre line. At 45 m wide, six stripes a side end at
		// 4.5 + 3.6 x 5 = 22.5 m, exactly the runway's edge.
		const int32_t Franjas = B >= 60 ? 8 : B >= 45 ? 6 : B >= 30 ? 4 : B >= 23 ? 3 : 2;
		const double S = Precision ? 51 : 36;
		for (int32_t I = 0; I < Franjas; ++I)
		{
			marca(6, S, 2.7 + 3.6 * I, 4.5 + 3.6 * I);
			marca(6, S, -(4.5 + 3.6 * I), -(2.7 + 3.6 * I));
		}
		std::vector<CuadroPintado> Cifras;
		// The tens digit goes on the left, at +3, and is painted even when zero, so 9 reads 09.
		cifra_de_pista(F, Cifras, int32_t(Designador / 10), S + 12, 3);
		cifra_de_pista(F, Cifras, int32_t(Designador % 10), S + 12, -3);
		for (const CuadroPintado& C : Cifras) Marcas.push_back({{C.Esquinas[0], C.Esquinas[1], C.Esquinas[2], C.Esquinas[3]}, 0});
		const double D = punto_de_visada(L);
		const double O = B >= 30 ? 9 : 6;
		if (L >= 800)
		{
			const double Largo = L >= 2400 ? 60 : 45, Ancho = L >= 1200 ? 10 : 6;
			marca(D, D + Largo, O, O + Ancho);
			marca(D, D + Largo, -(O + Ancho), -O);
		}
		if (!Precision) return;
		constexpr int32_t Pares[6] = {3, 3, 2, 2, 1, 1};
		// At most 6, the size of Pares, which is indexed by the same J.
		const int32_t Posiciones = L >= 2400 ? 6 : L >= 1500 ? 4 : L >= 1200 ? 3 : L >= 900 ? 2 : 1;
		for (int32_t J = 0; J < Posiciones; ++J)
		{
			const double A = 150.0 * (J + 1);
			// Leaves out a group that would crowd the aiming point, and those too near the middle,
			// where the other end's marks begin. At L = 1500 the aiming point is at 300, so groups
			// remain at 150, 450 and 600 with 3, 2 and 2 bars a side.
			if (std::abs(A - D) < 50 || A > L / 2 - 60) continue;
			for (int32_t K = 0; K < Pares[J]; ++K)
			{
				const double W = O + 1.5 + 4.5 * K;
				marca(A, A + 22.5, W, W + 3);
				marca(A, A + 22.5, -(W + 3), -W);
			}
		}
	}

	PlanoDeAerodromo plano_de_aerodromo(const Aerodromo& A, uint8_t Clase, double Avance)
	{
		PlanoDeAerodromo P;
		const TipoDeAerodromo* T = tipo_de_aerodromo(Clase);
		// An unknown class gives an empty plan.
		if (!T) return P;
		Obra O{A, *T, marco_de(A.X, A.Y, A.Rumbo), T->Longitud, T->Ancho, std::clamp(Avance, 0.0, 1.0), P};
		if (Clase == 4)
		{
			plano_de_helipuerto(O);
			return P;
		}
		// Must run before the markings, which read the thresholds it stores.
		pista_de_aerodromo(O);
		calles_y_edificios_de_aerodromo(O, Clase);
		if (Avance >= 1)
		{
			marcas_de_pista(O);
			luces_de_pista(O);
			if (!P.Edificios.empty())
			{
				// The beacon stands 2 m above the first building added, so the order of the
				// building calls decides which one carries it.
				const EdificioDeAerodromo& E = P.Edificios.front();
				P.Luces.push_back({6, E.X, E.Y, E.Alto + 2});
			}
		}
		return P;
	}

	uint32_t firma_de_aerodromo(const FaseDeAerodromo& F)
	{
		// 40 x progress + 0.5, rounded half to even, then halved: 0.49 and 0.51 are both 10.
		const int64_t Veinteavos = int64_t(std::nearbyint(40.0 * F.Avance + 0.5)) >> 1;
		// Each field has its own decimal digits, which holds while classes stay below 100. Phase 2
		// with class 5 open and class 7 half built gives 21050710.
		return uint32_t(int64_t(F.Fase) * 10000000 + (F.HayAbierta ? 1000000 : 0) + int64_t(F.ClaseAbierta) * 10000 + int64_t(F.ClaseEnObra) * 100 +
		                Veinteavos);
	}

	SueloDeAerodromo suelo_de_plano(const PlanoDeAerodromo& P, double OrigenZ)
	{
		SueloDeAerodromo S;
		const auto cuadro = [](const std::array<Punto2, 4>& E, uint8_t Clase) {
			CuadroPintado C;
			std::copy(E.begin(), E.end(), C.Esquinas);
			C.Clase = Clase;
			return C;
		};
		// Asphalt and concrete end up in the same grey list; nothing downstream of this can tell
		// them apart.
		for (const auto* Lista : {&P.Asfalto, &P.Hormigon})
			for (const Superficie& Q : *Lista) S.CuadrosGrises.push_back(cuadro(Q.Esquinas, 0));
		for (const Superficie& Q : P.Hierba) S.CuadrosVerdes.push_back(cuadro(Q.Esquinas, 0));
		for (const MarcaDePista& M : P.Marcas)
			(M.Color == 0 ? S.CuadrosBlancos : S.CuadrosDeColor).push_back(cuadro(M.Esquinas, M.Color));
		S.Edificios = P.Edificios;
		// Lamps as small posts: the threshold's green, the beacon's and the approach lights' red, the rest white.
		for (const LuzDeAerodromo& L : P.Luces)
			S.Piezas.push_back({uint8_t(L.Clase == 1 ? 1 : L.Clase == 6 || L.Clase == 4 ? 2 : 0), L.X, L.Y, std::max(L.Altura, 0.1)});
		S.Cota = OrigenZ;
		return S;
	}

	std::optional<double> distancia_a_la_terminal(const PlanoDeAerodromo& Plano, double X, double Y)
	{
		for (const EdificioDeAerodromo& E : Plano.Edificios)
		{
			if (E.Tipo != 0) continue;
			// Along the building's bearing (sin, cos) and a quarter turn clockwise of it (cos, -sin).
			const double R = E.Rumbo * 0.017453292519943295, S = std::sin(R), C = std::cos(R);
			const double Dx = X - E.X, Dy = Y - E.Y;
			// Largo and Ancho are in metres and the coordinates in thousandths, so 500 gives the
			// half size: an 80 m building reaches 40000 from its centre. Negative values mean
			// within that side and count as 0, so a point inside is at distance 0.
			const double U = std::abs(Dx * S + Dy * C) - E.Largo * 500.0, V = std::abs(Dx * C - Dy * S) - E.Ancho * 500.0;
			return std::hypot(std::max(U, 0.0), std::max(V, 0.0));
		}
		// Reached when the plan has no type 0 building, which callers must tell apart from a
		// distance of 0.
		return std::nullopt;
	}
}
