/*
 * Computes where street furniture, work-site props, railings and trees stand, as plain positions
 * along a street of length L, and builds the bench mesh. The layout uses no randomness, so equal
 * input gives equal output. On a normal street the pieces share one growing list and each later
 * piece is tested against it, which makes the order of placement the order of priority. A table
 * indexed by type supplies the clearances for those tests.
 */
#include "Urbanismo/mobiliario_urbano.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Holgura is the half length kept clear along the street and Fondo the depth across it,
		// both on the scale of street distances. Alto follows the scale of the meshes instead: the
		// bench is 85 here and 85 tall in malla_de_banco.
		struct Medidas
		{
			const char* Nombre;
			float Alto;
			double Holgura, Fondo;
		};
		// The index is the type number that the layout functions write as a literal, so rows
		// cannot be reordered or inserted in the middle.
		constexpr std::array<Medidas, 13> Tabla = {{{"Farola", 520.f, 250, 150},
		                                            {"Papelera", 90.f, 320, 300},
		                                            {"Banco", 85.f, 1250, 350},
		                                            {"Hidrante", 80.f, 150, 150},
		                                            {"ArmarioElectrico", 125.f, 480, 230},
		                                            {"BarreraObra", 100.f, 800, 250},
		                                            {"Barril", 88.f, 250, 250},
		                                            {"CajaObra", 35.f, 420, 210},
		                                            {"Carretilla", 130.f, 350, 350},
		                                            {"Bolardo", 100.f, 110, 110},
		                                            {"PanelInformativo", 225.f, 450, 120},
		                                            {"Barandilla", 83.f, 950, 100},
		                                            {"TapaAlcantarilla", 6.8f, 345, 345}}};

		double holgura(uint8_t Tipo) { return medidas_de_mobiliario(Tipo).first; }

		// Clear of the items on its side and of the occupied stretches at that distance.
		bool cabe(const std::vector<MuebleDeCalle>& Lista, const MuebleDeCalle& C, const std::vector<TramoOcupado>& Ocupados)
		{
			// Both clearances plus 300 must fit between the centres, so two bollards need 110 +
			// 110 + 300 = 520. Pieces on opposite sides never block each other.
			for (const MuebleDeCalle& M : Lista)
				if (M.Lado == C.Lado && std::abs(M.Distancia - C.Distancia) < holgura(C.Tipo) + holgura(M.Tipo) + 300.0) return false;
			const double H = holgura(C.Tipo);
			// Occupied stretches have no side and block both. Merely touching an end is allowed.
			for (const TramoOcupado& T : Ocupados)
				if (C.Distancia + H > T.Desde && C.Distancia - H < T.Hasta) return false;
			return true;
		}
	}

	float altura_de_mobiliario_urbano(uint8_t Tipo) { return Tipo < Tabla.size() ? Tabla[Tipo].Alto : 100.f; }

	std::pair<double, double> medidas_de_mobiliario(uint8_t Tipo)
	{
		return Tipo < Tabla.size() ? std::pair{Tabla[Tipo].Holgura, Tabla[Tipo].Fondo} : std::pair{0.0, 0.0};
	}

	std::string_view nombre_de_mobiliario(uint8_t Tipo) { return Tipo < Tabla.size() ? Tabla[Tipo].Nombre : ""; }

	void intentar_colocar_mueble(std::vector<MuebleDeCalle>& Lista, MuebleDeCalle C, double L, const std::vector<TramoOcupado>& Ocupados)
	{
		// Retries move towards the middle of the street: a piece wanted at 8000 on a 40000 street
		// tries 8000, 10000, 12000 and 14000. If none fits it is left out without notice.
		const double Paso = C.Distancia >= L / 2 ? -2000.0 : 2000.0;
		for (int I = 0; I < 4; ++I, C.Distancia += Paso)
		{
			if (C.Distancia < 6000.0 || C.Distancia > L - 6000.0) continue;
			if (!cabe(Lista, C, Ocupados)) continue;
			Lista.push_back(C);
			return;
		}
	}

	std::vector<MuebleDeCalle> mobiliario_de_calle(double L, int64_t SemiAncho, int64_t Acera, const std::vector<TramoOcupado>& Ocupados)
	{
		std::vector<MuebleDeCalle> R;
		if (L < 1.0) return R;
		const double A = double(SemiAncho), B = double(Acera);
		// One lamp per 25000 of length and at least one, each centred in its share: a street of
		// 100000 gets four, at 12500, 37500, 62500 and 87500. Lamps go in untested, so the later
		// pieces give way to them.
		const int64_t N = std::max<int64_t>(1, std::llround(L * 0.00004));
		for (int64_t I = 0; I < N; ++I) R.push_back({0, (double(I) + 0.5) * L / double(N), I % 2 ? -1.0 : 1.0, A + B - 400.0, 0});
		// The copy holds lamps alone. Looping over R would also visit the pieces being appended.
		const std::vector<MuebleDeCalle> Farolas = R;
		if (B >= 2000.0)
			for (size_t I = 0; I < Farolas.size(); I += 2)
				intentar_colocar_mueble(R, {1, Farolas[I].Distancia + 1500.0, Farolas[I].Lado, A + B - 400.0, 0}, L, Ocupados);
		// Benches go midway between two lamps, in every second gap. Bit 1 of M alternates the
		// side: M = 1 gives 1, M = 3 gives -1.
		if (B >= 2500.0 && N > 2)
			for (int64_t M = 1; M + 1 < N; M += 2)
				intentar_colocar_mueble(R, {2, (Farolas[size_t(M)].Distancia + Farolas[size_t(M + 1)].Distancia) / 2, (M & 2) ? -1.0 : 1.0, A + B - 500.0, 0},
				                        L, Ocupados);
		if (L >= 40000.0) intentar_colocar_mueble(R, {3, 8000.0, -1.0, A + 150.0 + medidas_de_mobiliario(3).second + 100.0, 0}, L, Ocupados);
		if (L >= 60000.0) intentar_colocar_mueble(R, {4, L - 9000.0, 1.0, A + B - medidas_de_mobiliario(4).second - 50.0, 0}, L, Ocupados);
		// Bollards stand 3500 and 5000 from each end, inside the 6000 margin that
		// intentar_colocar_mueble refuses. They are therefore tested directly and get no second
		// try.
		if (B >= 2000.0 && L >= 12000.0)
			for (const double Lado : {1.0, -1.0})
				for (const double D : {3500.0, 5000.0})
					for (const double Donde : {D, L - D})
					{
						const MuebleDeCalle C{9, Donde, Lado, A + 500.0, 0};
						if (cabe(R, C, Ocupados)) R.push_back(C);
					}
		return R;
	}

	std::vector<MuebleDeObra> mobiliario_de_obra(int64_t SemiAncho, int64_t Acera)
	{
		const double A = double(SemiAncho), B = double(Acera), E = A + B + 350.0;
		return {{5, -1500.0, -A / 2, 180.0}, {5, -1500.0, A / 2, 180.0}, {6, 300.0, E, 0.0},
		        {6, 950.0, E, 40.0},         {7, 600.0, -E, 90.0},       {8, -900.0, -A - B / 2, 90.0}};
	}

	std::vector<TramoLibre> tramos_libres(double L, std::vector<TramoOcupado> Ocupados)
	{
		// The first and last 9000 count as occupied. With L = 50000 and 20000 to 30000 taken, the
		// free stretches are 9000 to 20000 and 30000 to 41000.
		Ocupados.push_back({-1.0, 9000.0});
		Ocupados.push_back({L - 9000.0, L + 1.0});
		std::sort(Ocupados.begin(), Ocupados.end(), [](const TramoOcupado& X, const TramoOcupado& Y) {
			return X.Desde != Y.Desde ? X.Desde < Y.Desde : X.Hasta < Y.Hasta;
		});
		std::vector<TramoLibre> R;
		double Alcance = 0;
		for (const TramoOcupado& T : Ocupados)
		{
			if (T.Desde - Alcance >= 2000.0) R.push_back({Alcance, T.Desde});
			// A stretch may lie inside an earlier, longer one; the maximum stops the reach from
			// moving back and reporting taken ground as free.
			Alcance = std::max(Alcance, T.Hasta);
		}
		return R;
	}

	void puestos_junto_al_tramo(std::vector<PuestoDeTramo>& Salida, double L, int64_t A, int64_t C)
	{
		Salida.clear();
		const double a = double(A), c = double(C);
		// Both forms are the negative side's midpoint between c and a: 6000 and 2000 give -4000,
		// and without c it is half of a.
		const double E = c > 0 ? -c - (a - c) * 0.5 : -a * 0.5;
		const double M = L - 7000.0;
		// A length under 14000 leaves the list empty, already cleared of earlier content.
		if (M < 7000.0) return;
		if (M >= 10000.0)
			for (double F = 10000.0; F <= M; F += 40000.0) Salida.push_back({F, E, 1});
		bool bDerecha = true;
		for (double F = 7000.0; F <= M; F += 25000.0, bDerecha = !bDerecha) Salida.push_back({F, bDerecha ? -a + 250.0 : a - 250.0, 0});
	}

	const geo::MallaGeo& malla_de_banco()
	{
		static const geo::MallaGeo M = [] {
			const geo::ColorLineal Madera = geo::color_lineal(150, 105, 60), Hierro = geo::color_lineal(50, 52, 55);
			geo::MallaGeo B;
			for (const float Y : {-75.f, 75.f})
			{
				B.Caja({-22, Y - 4, 0}, {22, Y + 4, 45}, Hierro);
				B.Caja({-24, Y - 4, 45}, {-18, Y + 4, 85}, Hierro);
			}
			for (int I = 0; I < 3; ++I) B.Caja({13.f * I - 18, -90, 45}, {13.f * I - 7, 90, 50}, Madera);
			for (int I = 0; I < 2; ++I) B.Caja({-24, -90, 58.f + 14 * I}, {-20, 90, 68.f + 14 * I}, Madera);
			B.CalcularTangentes();
			return B;
		}();
		return M;
	}

	// Returns -1 when there is no crossing; the negated test also sends a length that is no number
	// there. N is counted as for the lamps, so the result falls on a border between two lamp
	// shares: 50000 for a length of 100000, between the lamps at 37500 and 62500.
	double cruce_en_medio_de_bulevar(double L)
	{
		if (!(L >= 80000.0)) return -1.0;
		const int64_t N = std::max<int64_t>(1, std::llround(L * 4e-5));
		const int64_t H = std::max<int64_t>(1, N / 2);
		return double(H) * L / double(N);
	}

	std::vector<double> pasos_de_barandilla(const TramoLibre& T)
	{
		std::vector<double> Pasos;
		// Steps are at least 1000 and grow on long stretches, so 50000 is cut into 40 steps of
		// 1250. The extra 1 in the loop keeps a last step that rounding pushed just past the end,
		// and the minimum pulls it back.
		const double Paso = std::max(1000.0, (T.Hasta - T.Desde) * 0.025);
		for (double D = T.Desde; D <= T.Hasta + 1.0; D += Paso) Pasos.push_back(std::min(D, T.Hasta));
		return Pasos;
	}

	std::vector<double> arboles_de_mediana(double L)
	{
		std::vector<double> Arboles;
		// Results are in units ten times larger than L. A length of 60000 gives a limit of 5400
		// and trees at 2000, 3200 and 4400.
		for (double T = 2000.0; T < L * 0.1 - 600.0; T += 1200.0) Arboles.push_back(T);
		return Arboles;
	}
}
