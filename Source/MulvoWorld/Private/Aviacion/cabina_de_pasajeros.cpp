/*
 * Builds the inside of a passenger cabin as one mesh, with its seats and lamps. An aircraft key
 * selects a seating layout, the layout is expanded into seat positions, and the first and last
 * seats then fix where the cabin begins and ends inside the fuselage. Walls, floor and ceiling are
 * cut into thin slices that follow the fuselage profile, and boxes add bulkheads, lockers and
 * seats. X grows towards the nose and Z upwards; dimensions are in metres until vertices and lamps
 * are written in centimetres. The remaining functions colour the cabin and aim a seated
 * passenger's view.
 */
#include "Aviacion/cabina_de_pasajeros.h"

#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		struct FilaDeDistribucion
		{
			std::string_view Clave;
			DistribucionDeCabina D;
		};

		// In the letters a space stands for an aisle, and a layout may have two stretches of rows
		// with different seats, as fuselaje_ancho does.
		const FilaDeDistribucion Distribuciones[] = {
			{"turbohelice_regional", {{{{0, 18, "AC DF", 0.762, 0.46, 0.46}}}, 1, 5.6, 1}},
			{"pasillo_unico", {{{{0, 30, "ABC DEF", 0.762, 0.46, 0.48}}}, 1, 6.3, 1}},
			{"fuselaje_ancho", {{{{1, 7, "A DG K", 1.118, 0.6, 0.7}, {0, 29, "ABC DEF GHK", 0.813, 0.44, 0.5}}}, 2, 8.2, 1}},
			{"reactor_ejecutivo", {{{{1, 4, "A C", 0.95, 0.52, 0.4}}}, 1, 3.6, 1}},
			{"utilitario_turbohelice", {{{{0, 4, "A BC", 0.8, 0.45, 0.3}}}, 1, 3.3, 1}},
		};
		const DistribucionDeCabina OtraDistribucion{{{{0, 2, "A B", 0.95, 0.5, 0.05}}}, 1, 1.9, 1};

		constexpr ColorLineal Paredes{0.8f, 0.8f, 0.78f, 1.f};
		constexpr ColorLineal Suelos{0.18f, 0.19f, 0.22f, 1.f};
		constexpr ColorLineal Maleteros{0.86f, 0.86f, 0.84f, 1.f};
		constexpr ColorLineal Fundas{0.92f, 0.92f, 0.9f, 1.f};
		constexpr ColorLineal Luz{1.f, 0.97f, 0.88f, 1.f};

		// One quad a, b, c, d (metres) with its own four vertices facing N.
		void cuadro(geo::MallaGeo& M, const Vector3f (&P)[4], const Vector3f& N, const ColorLineal& Color)
		{
			const uint32_t V = M.NumVertices();
			for (const Vector3f& Q : P)
			{
				// Horizontal faces are mapped by x and y, upright ones by x and z; with x and y
				// alone a wall's texture would smear along its height.
				const Vector2f UV = std::abs(N.Z) > 0.5f ? Vector2f{Q.X, Q.Y} : Vector2f{Q.X, Q.Z};
				M.Normales[M.Vertice({Q.X * 100, Q.Y * 100, Q.Z * 100}, UV, Color)] = N;
			}
			M.Triangulo(V, V + 1, V + 2, N);
			M.Triangulo(V, V + 2, V + 3, N);
		}
	}

	DistribucionDeCabina distribucion_de_cabina(std::string_view Clave)
	{
		for (const FilaDeDistribucion& F : Distribuciones)
			if (F.Clave == Clave) return F.D;
		// An unknown key gets the small two-row layout, not an error.
		return OtraDistribucion;
	}

	// Seats come out from nose to tail and, within a row, from negative to positive Y.
	// interior_de_cabina depends on this order when it reads the first and last seat.
	std::vector<AsientoDeCabina> asientos_de_cabina(const DistribucionDeCabina& D, double X0)
	{
		std::vector<AsientoDeCabina> Asientos;
		int32_t Fila = D.PrimeraFila;
		double X = X0 - D.DistanciaALaPrimeraFila;
		for (int32_t T = 0; T < std::min<int32_t>(D.NumTramos, 2); ++T)
		{
			const TramoDeCabina& Tramo = D.Tramos[size_t(T)];
			const std::string_view L = Tramo.Letras;
			double Ancho = 0;
			for (const char C : L) Ancho += C == ' ' ? Tramo.AnchoDePasillo : Tramo.AnchoDeAsiento;
			for (int32_t F = 0; F < Tramo.Filas; ++F)
			{
				// The row is centred on the axis. With seats of 0.46 and an aisle of 0.48, "ABC
				// DEF" is 3.24 wide, so it starts at -1.62 and seat A is centred at -1.39.
				double Y = -Ancho / 2;
				for (size_t K = 0; K < L.size(); ++K)
				{
					if (L[K] == ' ')
					{
						Y += Tramo.AnchoDePasillo;
						continue;
					}
					AsientoDeCabina A;
					A.Fila = Fila;
					A.Letra = L[K];
					A.Preferente = Tramo.Preferente;
					A.X = X;
					A.Y = Y + Tramo.AnchoDeAsiento / 2;
					A.Ventanilla = K == 0 || K + 1 == L.size();
					// A seat can be both window and aisle: in "A DG K", A and K are both, D and G
					// only aisle.
					A.Pasillo = (K > 0 && L[K - 1] == ' ') || (K + 1 < L.size() && L[K + 1] == ' ');
					Asientos.push_back(A);
					Y += Tramo.AnchoDeAsiento;
				}
				// Row numbers and X run on across stretches: 7 rows followed by 29 are numbered 1
				// to 36 when the first is 1.
				++Fila;
				X -= Tramo.Paso;
			}
		}
		return Asientos;
	}

	void caja_de_cabina(InteriorDeCabina& I, double X0, double X1, double Y0, double Y1, double Z0, double Z1, const ColorLineal& Color)
	{
		// Corners may be given in any order; the minimum and maximum sort them, which the mirrored
		// left and right boxes rely on.
		I.Malla.Caja({float(std::min(X0, X1) * 100), float(std::min(Y0, Y1) * 100), float(std::min(Z0, Z1) * 100)},
		             {float(std::max(X0, X1) * 100), float(std::max(Y0, Y1) * 100), float(std::max(Z0, Z1) * 100)}, Color);
	}

	InteriorDeCabina interior_de_cabina(const ModeloDeAvion& Modelo, std::string_view Clave, const ColoresDeAvion& Colores)
	{
		InteriorDeCabina I;
		const FormaDeAvion& F = Modelo.Forma;
		const double X0 = Modelo.XDelMorro;
		I.Asientos = asientos_de_cabina(distribucion_de_cabina(Clave), X0);
		// Without seats there is no first or last one to measure from, so the interior is returned
		// empty.
		if (I.Asientos.empty()) return I;
		const double Lf = F.LongitudFuselaje, Wf = F.AnchoFuselaje, Hf = F.AltoFuselaje;
		// Headroom is capped at 2.15 m: a 4 m high fuselage has its floor at -0.96 and its ceiling
		// at 1.19, not 1.88.
		const double Zf = -0.24 * Hf, Zc = Zf + std::min(0.71 * Hf, 2.15);
		const double Delante = I.Asientos.front().X + 1.1, Detras = I.Asientos.back().X - 1.3;
		I.Suelo = Zf;
		I.Techo = Zc;
		I.Delante = Delante;
		I.Detras = Detras;

		const double H = F.CabinaLigera != 0 ? 0.09 * Hf : 1.02 - 0.24 * Hf;
		const double Lv = std::min(0.13 * Hf, 0.38), Wv = std::min(0.75 * Lv, 0.28);
		const std::vector<double> Ventanas = ventanillas_de_fuselaje(F, X0);

		// Half-width of the cabin at height z at x: a super-ellipse at 93 % of the fuselage.
		auto Semiancho = [&](double X, double Z) {
			// 0.465 is half of 93 %. Clamping Q makes the width zero above or below the shell,
			// where the power would otherwise get a negative base and give NaN.
			const double Rho = Lf > 0 ? perfil_de_fuselaje(F, (X0 - X) / Lf) : 1.0;
			const double Alto = 0.465 * Rho * Hf;
			const double Q = Alto > 0 ? std::clamp(Z / Alto, -1.0, 1.0) : 1.0;
			return 0.465 * Rho * Wf * std::pow(1 - std::pow(std::abs(Q), 2.4), 1 / 2.4);
		};

		geo::MallaGeo& M = I.Malla;
		constexpr double Rebanada = 0.06;
		constexpr int32_t Bandas = 14;
		const double Arriba = Zc + 0.25;
		auto Altura = [&](int32_t K) { return Zf + (Arriba - Zf) * K / Bandas; };
		// A doorway leads somewhere: past each bulkhead the shell goes on for a short vestibule
		// (less where the fuselage narrows to its nose or tail) and an end wall closes it.
		const double Proa = std::clamp(X0 - 0.05 * Lf - Delante, 0.0, 0.9), Popa = std::clamp(Detras - (X0 - 0.95 * Lf), 0.0, 0.9);
		const double Inicio = Delante + Proa, Fin = Detras - Popa;
		// The small subtraction stops rounding from adding an empty slice: a ratio of
		// 10.0000000001 still gives 10.
		const int32_t N = int32_t(std::ceil((Inicio - Fin) / Rebanada - 1e-9));
		for (int32_t S = 0; S < N; ++S)
		{
			// The last slice is cut at Fin, so it may be thinner than the others.
			const double XA = Inicio - S * Rebanada, XB = std::max(Fin, XA - Rebanada);
			const double XM = (XA + XB) / 2;
			const bool bVentana = std::any_of(Ventanas.begin(), Ventanas.end(), [&](double V) { return std::abs(V - XM) <= Wv / 2; });
			const float A = float(XA), B = float(XB);
			// Each slice takes the wall's half-width at its own two ends, so that neighbouring
			// slices share their edges where the fuselage narrows.
			for (int32_t K = 0; K < Bandas; ++K)
			{
				const double Z0 = Altura(K), Z1 = Altura(K + 1);
				// Windows are left open by omitting wall quads, tested at the middle of the slice
				// and of the band. One count covers the openings on both sides.
				if (bVentana && std::abs((Z0 + Z1) / 2 - H) <= Lv / 2)
				{
					++I.HuecosDeVentanilla;
					continue;
				}
				const float A0 = float(Semiancho(XA, Z0)), A1 = float(Semiancho(XA, Z1));
				const float B0 = float(Semiancho(XB, Z0)), B1 = float(Semiancho(XB, Z1));
				const float Za = float(Z0), Zb = float(Z1);
				cuadro(M, {{A, -A0, Za}, {B, -B0, Za}, {B, -B1, Zb}, {A, -A1, Zb}}, {0, 1, 0}, Paredes);
				cuadro(M, {{A, A0, Za}, {B, B0, Za}, {B, B1, Zb}, {A, A1, Zb}}, {0, -1, 0}, Paredes);
			}
			const float TA = float(Semiancho(XA, Arriba)), TB = float(Semiancho(XB, Arriba));
			const float SA = float(Semiancho(XA, Zf)), SB = float(Semiancho(XB, Zf));
			cuadro(M, {{A, -TA, float(Arriba)}, {B, -TB, float(Arriba)}, {B, TB, float(Arriba)}, {A, TA, float(Arriba)}}, {0, 0, -1}, Paredes);
			cuadro(M, {{A, -SA, float(Zf)}, {B, -SB, float(Zf)}, {B, SB, float(Zf)}, {A, SA, float(Zf)}}, {0, 0, 1}, Suelos);
		}
		// The widest of the wall over a band at x, a little into the wall so that no seam shows.
		auto HastaLaPared = [&](double X, int32_t K) { return std::max(Semiancho(X, Altura(K)), Semiancho(X, Altura(K + 1))) + 0.02; };
		for (const double Xe : {Inicio, Fin})
			for (int32_t K = 0; K < Bandas; ++K)
			{
				const double Hp = HastaLaPared(Xe, K);
				caja_de_cabina(I, Xe - 0.03, Xe + 0.03, -Hp, Hp, Altura(K), Altura(K + 1), Paredes);
			}

		const ColorLineal& C = Colores.Deriva;
		const ColorLineal Asiento{0.7f * C.R + 0.02f, 0.7f * C.G + 0.02f, 0.7f * C.B + 0.02f, 1.f};
		const ColorLineal Moqueta{0.5f * C.R, 0.5f * C.G, 0.5f * C.B, 1.f};
		const double XMedio = (Delante + Detras) / 2;
		caja_de_cabina(I, Detras, Delante, -0.25, 0.25, Zf, Zf + 0.01, Moqueta);
		caja_de_cabina(I, Detras, Delante, -0.1, 0.1, Zc + 0.2, Zc + 0.24, Luz);
		// Overhead lockers are fitted only where headroom exceeds 1.75 m. Their outer edge uses
		// the wall's width at mid-cabin for the whole length.
		if (Zc - Zf > 1.75)
		{
			const double Hb = Semiancho(XMedio, Zc - 0.25);
			caja_de_cabina(I, Detras, Delante, -Hb, -(Hb - 0.55), Zc - 0.42, Zc - 0.02, Maleteros);
			caja_de_cabina(I, Detras, Delante, Hb - 0.55, Hb, Zc - 0.42, Zc - 0.02, Maleteros);
		}
		// The bulkheads' side panels reach the wall at every height (the wall bulges out above the
		// floor); the header leaves a doorway 0.9 m wide.
		for (const double Xm : {Delante, Detras})
		{
			for (int32_t K = 0; K < Bandas; ++K)
			{
				const double Hp = HastaLaPared(Xm, K);
				caja_de_cabina(I, Xm - 0.03, Xm + 0.03, -Hp, -0.45, Altura(K), Altura(K + 1), Paredes);
				caja_de_cabina(I, Xm - 0.03, Xm + 0.03, 0.45, Hp, Altura(K), Altura(K + 1), Paredes);
			}
			caja_de_cabina(I, Xm - 0.03, Xm + 0.03, -0.45, 0.45, Zc - 0.1, Arriba, Paredes);
		}
		// The cabin's own lamps under the light strip, one every 2 m, and one in each vestibule.
		for (double Xl = Delante - 0.5; Xl > Detras; Xl -= 2.0) I.Lamparas.push_back({float(Xl * 100), 0.f, float((Zc + 0.12) * 100)});
		for (const double Xl : {Delante + Proa / 2, Detras - Popa / 2})
			if (std::abs(Xl - (Xl > Detras ? Delante : Detras)) > 0.15) I.Lamparas.push_back({float(Xl * 100), 0.f, float((Zc + 0.12) * 100)});
		for (const AsientoDeCabina& S : I.Asientos)
		{
			// V is the top of the cushion, 0.44 m above the floor. Backrest and headrest cover lie
			// on the -X side, so passengers face the nose.
			const double D = S.Preferente ? 0.28 : 0.22, Cc = S.Preferente ? 0.35 : 0.23, V = Zf + 0.44;
			const double X = S.X, Y = S.Y;
			caja_de_cabina(I, X - Cc, X + Cc, Y - D, Y + D, V - 0.1, V, Asiento);
			caja_de_cabina(I, X - Cc - 0.1, X - Cc, Y - D, Y + D, V, V + 0.68, Asiento);
			caja_de_cabina(I, X - Cc - 0.11, X - Cc + 0.01, Y - (D - 0.03), Y + (D - 0.03), V + 0.52, V + 0.68, Fundas);
			caja_de_cabina(I, X - Cc, X + Cc - 0.05, Y + D - 0.02, Y + D + 0.02, V + 0.1, V + 0.22, Maleteros);
			caja_de_cabina(I, X - 0.05, X + 0.05, Y - 0.03, Y + 0.03, Zf, V - 0.1, Suelos);
		}
		// Done last, once all the geometry that needs tangents is in the mesh.
		M.CalcularTangentes();
		return I;
	}

	ColoresDeAvion colores_de_cabina(std::string_view ClaveDeAvion, const std::array<double, 9>& Librea)
	{
		ColoresDeAvion Colores = colores_de_avion(ClaveDeAvion);
		// Takes three consecutive values from gamma 2.2 to linear: 0.5 becomes about 0.22.
		// Components must not be negative, or the power gives NaN.
		const auto lineal = [&](size_t I) {
			return geo::ColorLineal{float(std::pow(Librea[I], 2.2)), float(std::pow(Librea[I + 1], 2.2)), float(std::pow(Librea[I + 2], 2.2)), 1.f};
		};
		Colores.Franja = lineal(0);
		// When these colours are passed to interior_de_cabina, Deriva also tints the seats and the
		// carpet.
		Colores.Deriva = lineal(3);
		return Colores;
	}

	MiradaDelAsiento mirada_del_asiento(const InteriorDeCabina& I, const AsientoDeCabina& A)
	{
		// The eyes of a seated passenger: above the front of his cushion, clear of the backrest ahead.
		MiradaDelAsiento M{A.X - 0.08, A.Y, I.Suelo + 1.24, 0.0, -8.0};
		// The 0.1 margin keeps seats of the passenger's own row from counting as a row ahead.
		const bool FilaDelante = std::any_of(I.Asientos.begin(), I.Asientos.end(), [&](const AsientoDeCabina& S) { return S.X > A.X + 0.1; });
		// Towards the aisle: a seat right of the centre line turns left.
		const double HaciaElPasillo = A.Y > 0.05 ? -1.0 : A.Y < -0.05 ? 1.0 : FilaDelante ? 0.0 : 1.0;
		// A seat on the right with a row ahead turns -15 degrees; in the front row it turns -70. A
		// centre seat looks straight ahead unless it is in the front row, where it turns 70.
		M.Giro = HaciaElPasillo * (FilaDelante ? 15.0 : 70.0);
		if (!FilaDelante) M.Cabeceo = -6.0;
		return M;
	}
}
