/*
 * Decides which labels the map shows, where and in what style, and builds the map's small
 * readouts: scale bar, car marker, dashes to the destination, message column and category colours.
 * A label's source gives its style, and with it the importance that settles who gets room first.
 * Placement then goes through the candidates from the most important down, around the areas kept
 * for the panels, and drops those that fit nowhere.
 */
#include "rotulos_de_la_carta.h"

#include "Carta/leyenda_de_la_carta.h"
#include "Carta/rotulos_de_vias.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

namespace mulvo::ui
{
	std::vector<CajaDeCarta> reservas_de_la_carta(double W, double H)
	{
		// Each box is two corners, not a corner and a size: top strip, left column, bottom strip,
		// lower right corner and a patch around the centre.
		return {{0, 0, W, 56}, {0, 56, 314, H}, {0, H - 104, W, H}, {W - 250, H - 250, W, H}, {W / 2 - 70, H / 2 - 14, W / 2 + 70, H / 2 + 36}};
	}

	// Greedy: a label once placed is never moved for a later one. Ocupados is taken by value
	// because the copy grows with each placed label. Every result carries its index in Candidatos,
	// since the output comes in order of importance and lacks the labels that did not fit.
	std::vector<RotuloColocado> colocar_rotulos(const std::vector<CandidatoDeRotulo>& Candidatos, double W, double H, std::vector<CajaDeCarta> Ocupados,
	                                            double Hueco)
	{
		std::vector<size_t> Orden(Candidatos.size());
		std::iota(Orden.begin(), Orden.end(), size_t(0));
		// Stable, so labels of equal importance keep their input order and the same input gives
		// the same map.
		std::stable_sort(Orden.begin(), Orden.end(), [&](size_t A, size_t B) { return Candidatos[A].Importancia > Candidatos[B].Importancia; });
		std::vector<RotuloColocado> Colocados;
		// Hueco is demanded between boxes but not at the screen's edge, which a label may touch.
		auto Cabe = [&](const CajaDeCarta& C) {
			if (C.X0 < 0 || C.Y0 < 0 || C.X1 > W || C.Y1 > H) return false;
			for (const CajaDeCarta& R : Ocupados)
				if (C.X1 + Hueco > R.X0 && C.X0 - Hueco < R.X1 && C.Y1 + Hueco > R.Y0 && C.Y0 - Hueco < R.Y1) return false;
			return true;
		};
		for (const size_t I : Orden)
		{
			const CandidatoDeRotulo& K = Candidatos[I];
			const double X = K.X, Y = K.Y, An = K.Ancho, Al = K.Alto, V = K.Desplazamiento;
			CajaDeCarta Sitios[4];
			int32_t N = 0;
			// A centred label has a single place. The others try right, left, above and below, in
			// that order: at (100, 50), sized 40 by 10 with offset 8, the first try is (108, 45)
			// to (148, 55).
			if (K.Centrado) Sitios[N++] = {X - An / 2, Y - Al / 2, X + An / 2, Y + Al / 2};
			else
			{
				Sitios[N++] = {X + V, Y - Al / 2, X + V + An, Y + Al / 2};
				Sitios[N++] = {X - V - An, Y - Al / 2, X - V, Y + Al / 2};
				Sitios[N++] = {X - An / 2, Y - V - Al, X + An / 2, Y - V};
				Sitios[N++] = {X - An / 2, Y + V, X + An / 2, Y + V + Al};
			}
			for (int32_t S = 0; S < N; ++S)
				if (Cabe(Sitios[S]))
				{
					Ocupados.push_back(Sitios[S]);
					Colocados.push_back({Sitios[S], I});
					break;
				}
		}
		return Colocados;
	}

	// Higher goes first. The steps leave room for Valor: municipalities span 1000 to 1100, still
	// under the objective's 1300, and road numbers go from 600 down to 400, where they tie with
	// street names.
	int32_t importancia_de_rotulo(FuenteDeRotulo F, double Valor)
	{
		switch (F)
		{
		case FuenteDeRotulo::Linea: return 250;
		case FuenteDeRotulo::Parada: return 350;
		case FuenteDeRotulo::Espacio: return 300;
		case FuenteDeRotulo::NumeroDeCarretera:
		case FuenteDeRotulo::NumeroALoLargo: return 600 - 40 * int32_t(std::clamp(Valor, 0.0, 5.0));
		case FuenteDeRotulo::Aerodromo: return Valor != 0 ? 840 : 800;
		case FuenteDeRotulo::NombreDeVia: return 400;
		case FuenteDeRotulo::Municipio: return 1000 + int32_t(std::clamp(std::floor(Valor), 0.0, 100.0));
		case FuenteDeRotulo::Ocio: return 200;
		case FuenteDeRotulo::Objetivo: return 1300;
		}
		return 0;
	}

	FLinearColor color_de_escudo_de_carretera(int32_t Clase)
	{
		switch (Clase)
		{
		case 0: return {0.05f, 0.32f, 0.68f, 1.f};
		case 1: return {0.8f, 0.1f, 0.12f, 1.f};
		case 2: return {0.95f, 0.55f, 0.1f, 1.f};
		case 3: return {0.98f, 0.82f, 0.15f, 1.f};
		default: return {0.5f, 0.5f, 0.5f, 1.f};
		}
	}

	EstiloDeRotulo estilo_de_rotulo(FuenteDeRotulo F, double Valor, int32_t Clase)
	{
		const FLinearColor Oscuro(0.015f, 0.02f, 0.03f, 0.8f), Crema(1.f, 0.9047f, 0.6867f, 1.f);
		EstiloDeRotulo E;
		// Worked out before the switch because each branch rebuilds the whole struct and reads the
		// importance back from it.
		E.Importancia = importancia_de_rotulo(F, Valor);
		switch (F)
		{
		case FuenteDeRotulo::Linea: E = {5, E.Importancia, true, {0.12f, 0.04f, 0.16f, 0.8f}, {0.88f, 0.7f, 1.f, 1.f}, 0.7f, 9}; break;
		case FuenteDeRotulo::Parada: E = {4, E.Importancia, false, Oscuro, Crema, 0.68f, 9}; break;
		case FuenteDeRotulo::Espacio: E = {6, E.Importancia, true, {0.03f, 0.12f, 0.05f, 0.7f}, {0.75f, 1.f, 0.75f, 1.f}, 0.72f, 9}; break;
		case FuenteDeRotulo::NumeroDeCarretera:
		case FuenteDeRotulo::NumeroALoLargo:
		{
			// Classes 2 and 3 have orange and yellow shields, so they take dark text; the others
			// take white.
			const bool bOscuro = Clase == 2 || Clase == 3;
			E = {2, E.Importancia, true, color_de_escudo_de_carretera(Clase), bOscuro ? FLinearColor(0.05f, 0.05f, 0.05f, 1.f) : FLinearColor(1, 1, 1, 1),
			     0.72f, F == FuenteDeRotulo::NumeroDeCarretera ? 9.0 : 8.0};
			break;
		}
		case FuenteDeRotulo::Aerodromo:
			E = {1, E.Importancia, false, {0.02f, 0.08f, 0.2f, 0.85f}, {0.8f, 0.9f, 1.f, 1.f}, 0.76f, Valor != 0 ? 15.0 : 12.0};
			break;
		case FuenteDeRotulo::NombreDeVia:
			E = {3, E.Importancia, true, {0, 0, 0, 0}, {0.98f, 0.97f, 0.93f, 1.f}, Valor > 2.5 ? 0.68f : 0.78f, 8};
			break;
		case FuenteDeRotulo::Municipio: E = {0, E.Importancia, false, {0.015f, 0.02f, 0.03f, 0.82f}, Crema, 0.85f, 9}; break;
		case FuenteDeRotulo::Ocio: E = {7, E.Importancia, false, {0.015f, 0.02f, 0.03f, 0.7f}, Crema, 0.72f, 9}; break;
		case FuenteDeRotulo::Objetivo: E = {0, E.Importancia, false, {0.12f, 0.09f, 0.f, 0.88f}, ColorAmbar, 0.8f, 14}; break;
		}
		return E;
	}

	double angulo_de_rotulo(double Dx, double Dy) { return mulvo::escena::angulo_legible(Dx, Dy); }

	// Size of the upright box that encloses a W by H one after turning it. The absolute values
	// make every quadrant alike: 100 by 20 at 90 degrees gives 20 by 100.
	std::pair<double, double> caja_girada(double W, double H, double Grados)
	{
		const double R = Grados * std::numbers::pi / 180.0, C = std::abs(std::cos(R)), S = std::abs(std::sin(R));
		return {C * W + S * H, S * W + C * H};
	}

	BarraDeEscala barra_de_escala(const mulvo::escena::EstadoCarta& Estado)
	{
		static constexpr double Largos[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
		const double Mpp = Estado.MetrosPorPixel();
		auto Texto = [](double M) {
			char B[32];
			if (M < 1000) std::snprintf(B, sizeof B, "%d m", int32_t(M));
			else std::snprintf(B, sizeof B, "%d km", int32_t(M / 1000));
			return std::string(B);
		};
		// The first round length that takes at least 80 pixels. At 3 metres per pixel 200 m is
		// only 67 wide, so the bar is 500 m and 167 pixels. When even the longest falls short, it
		// is used anyway and the bar is narrower than 80.
		for (const double L : Largos)
			if (L / Mpp >= 80.0) return {L / Mpp, Texto(L)};
		return {500000.0 / Mpp, "500 km"};
	}

	// Drops trailing zeros but keeps one decimal: 1.500 reads "1.5" and 2.000 reads "2.0".
	std::string texto_de_metros_por_pixel(double Mpp)
	{
		char B[32];
		std::snprintf(B, sizeof B, "%.3f", Mpp);
		std::string S(B);
		while (S.size() > 1 && S.back() == '0' && S[S.size() - 2] != '.') S.pop_back();
		return S;
	}

	// A car outside the inner frame, 40 in from the sides and 70 from top and bottom, is pulled
	// towards the centre until it meets that frame, so its direction is kept. On a 1080 by 740 map
	// a car at (1540, 370) has D = 1000 / 500 = 2 and lands at (1040, 370). W must exceed 80 and H
	// 140 for the divisors to be positive.
	mulvo::escena::PuntoCarta punto_del_coche_en_la_carta(double X, double Y, double W, double H)
	{
		const double D = std::max(std::abs(X - W / 2) / (W / 2 - 40), std::abs(Y - H / 2) / (H / 2 - 70));
		if (!(D > 1)) return {X, Y};
		return {W / 2 + (X - W / 2) / D, H / 2 + (Y - H / 2) / D};
	}

	std::string texto_del_coche(double Km)
	{
		char B[64];
		if (Km >= 1) std::snprintf(B, sizeof B, "tu coche · %.1f km", Km);
		else std::snprintf(B, sizeof B, "tu coche · %.0f m", Km * 1000);
		return B;
	}

	// Dashes 9 long every 16, starting 10 away from P and ending more than 7 short of Q. At a
	// distance of 50 there are two, 10 to 19 and 26 to 35. Distances of 26 or less give none,
	// which also keeps a zero distance out of the division.
	std::vector<std::pair<mulvo::escena::PuntoCarta, mulvo::escena::PuntoCarta>> guiones_hacia_el_destino(const mulvo::escena::PuntoCarta& P,
	                                                                                                      const mulvo::escena::PuntoCarta& Q)
	{
		std::vector<std::pair<mulvo::escena::PuntoCarta, mulvo::escena::PuntoCarta>> Guiones;
		const double Dx = Q.X - P.X, Dy = Q.Y - P.Y, D = std::hypot(Dx, Dy), L = D - 10;
		if (!(L > 16)) return Guiones;
		const double Ux = Dx / D, Uy = Dy / D;
		for (double S = 10; S == 10 || S + 6 < L; S += 16) Guiones.push_back({{P.X + Ux * S, P.Y + Uy * S}, {P.X + Ux * (S + 9), P.Y + Uy * (S + 9)}});
		return Guiones;
	}

	// Left edge and width of a centred column, at most 920 wide with margins of at least 40: a
	// width of 1280 gives 180 and 920.
	std::pair<double, double> columna_de_mensajes(double W)
	{
		const double C = std::min(W - 80, 920.0);
		return {(W - C) / 2, C};
	}

	double alto_de_entrada_de_mensajes(int32_t Lineas) { return std::max(Lineas, 1) * 20.0 + 14.0; }

	// Dia is printed as it comes, without the one that titulo_del_dia adds. Minuto counts from
	// midnight: 545 reads "09:05".
	std::string texto_de_entrada_del_historial(int32_t Dia, int32_t Minuto)
	{
		char B[48];
		std::snprintf(B, sizeof B, "Dia %d  %02d:%02d", Dia, Minuto / 60, Minuto % 60);
		return B;
	}

	FLinearColor color_de_categoria_de_aviso(uint8_t C)
	{
		switch (C)
		{
		case 0: return {0.45f, 0.85f, 0.55f, 1.f};
		case 1: return ColorAmbar;
		case 2: return {1.f, 0.9047f, 0.6867f, 1.f};
		case 3: return {0.55f, 0.95f, 0.45f, 1.f};
		case 4: return {0.807f, 0.1274f, 0.0252f, 1.f};
		case 5: return {0.25f, 0.75f, 1.f, 1.f};
		case 6: return {0.62f, 0.82f, 1.f, 1.f};
		default: return ColorTexto;
		}
	}

	FLinearColor color_de_categoria_de_ocio(uint8_t Categoria)
	{
		float R, G, B;
		// The qualified name reaches the function of the same name in the other namespace, which
		// hands back the three channels through references; R, G and B hold nothing before it.
		mulvo::escena::color_de_categoria_de_ocio(Categoria, R, G, B);
		return {R, G, B, 1.f};
	}
}
