/*
 * Lays out a direction sign made of a junction diagram with destinations around it. preparar_panel
 * groups the destinations by bearing, then draws the diagram and sets each group at the tip of its
 * arrow. Drawing uses coordinates centred on the junction with Y upwards, and elements drawn later
 * lie on top. Terminar measures what has been drawn, moves it into panel coordinates and adds
 * background and border, so it has to come after all drawing.
 */
#include "Urbanismo/esquema_de_cruce.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	using namespace colores_de_cartel;

	namespace
	{
		constexpr double GradoEnRadianes = 0.017453292519943295;

		ElementoDeCartel rectangulo_lleno(double X0, double Y0, double X1, double Y1)
		{
			return poligono_de_cartel({{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}, Negro);
		}

		// The bearing of a destination's group: its direction to the nearest 45 degrees (halves away
		// from zero), turned back from counter-clockwise-from-the-right to clockwise-from-ahead.
		int32_t rumbo_de_grupo(const DestinoDeCartel& Destino)
		{
			// An angle of 100 rounds to 90 and gives 0, straight ahead; 180 gives -90, to the
			// left.
			return int32_t(90 - int64_t(std::llround(double(Destino.Angulo()) / 45.0)) * 45);
		}
	}

	double ancho_de_linea_de_destino(double A, const LineaDeCartel& L)
	{
		double W = 0;
		// Each plate takes its text, 0.62 A of padding and a gap of 0.25 A. LineaDeDestino
		// advances by the same sums, so both must change together or the blue background and the
		// alignment go wrong.
		for (const PlacaDeRuta& P : L.Placas) W += ancho_de_texto(P.Texto, 0.8 * A) + 0.62 * A + 0.25 * A;
		return W + ancho_de_texto(L.Destino, A);
	}

	void EsquemaDeCruce::DibujarCroquis()
	{
		const double U = Unidad;
		const auto arco = [&](double Desde, double Hasta)
		{
			ElementoDeCartel E;
			E.Tipo = 4;
			E.Color = Negro;
			E.Grosor = U;
			// Both ends are included: 30 to 150 gives 25 points. Angles here run counter-clockwise
			// from the right, unlike the bearings of the exits.
			for (double A = Desde; A <= Hasta; A += 5)
				E.Puntos.push_back({2 * U * std::cos(A * GradoEnRadianes), 2 * U * std::sin(A * GradoEnRadianes)});
			Panel.Elementos.push_back(std::move(E));
		};
		// The ring is left open where a road meets it: top and bottom for form 1, both sides and
		// the bottom for form 2, the bottom alone otherwise.
		if (Forma == 1)
		{
			arco(-60, 60), arco(120, 240);
			Panel.Elementos.push_back(rectangulo_lleno(-0.25 * U, -2 * U, 0.25 * U, 2 * U));
		}
		else if (Forma == 2)
		{
			arco(30, 150), arco(210, 240), arco(300, 330);
			Panel.Elementos.push_back(rectangulo_lleno(-2 * U, -0.25 * U, 2 * U, 0.25 * U));
		}
		else arco(-60, 240);
		Panel.Elementos.push_back(rectangulo_lleno(-0.25 * U, -5.5 * U, 0.25 * U, -2 * U));
		for (const SalidaDelEsquema& S : Salidas)
		{
			const double T = S.Rumbo * GradoEnRadianes;
			// Bearings run clockwise from straight up, hence sine for X. At 90, D is (1, 0) and N,
			// its right-hand side, is (0, -1).
			const PuntoDeCartel D{std::sin(T), std::cos(T)}, N{std::cos(T), -std::sin(T)};
			const auto en = [&](double A, double B) { return PuntoDeCartel{(A * D.X + B * N.X) * U, (A * D.Y + B * N.Y) * U}; };
			// The arrow runs from the ring at 2 U to a tip at 5.5 U, the same distance
			// ColocarGrupo uses to place the text.
			Panel.Elementos.push_back(
				poligono_de_cartel({en(2, 0.25), en(4, 0.25), en(4, 0.75), en(5.5, 0), en(4, -0.75), en(4, -0.25), en(2, -0.25)}, Negro));
		}
	}

	void EsquemaDeCruce::ColocarGrupo(const SalidaDelEsquema& S)
	{
		const double A = AlturaDeLetra, U = Unidad;
		const double Paso = 1.55 * A;
		// The last line has no gap below it: two lines with A = 100 give 310 - 55 = 255.
		const double HB = double(S.Lineas.size()) * Paso - 0.55 * A;
		double WB = 0;
		for (const LineaDeCartel& L : S.Lineas) WB = std::max(WB, ancho_de_linea_de_destino(A, L));
		const double T = S.Rumbo * GradoEnRadianes, Se = std::sin(T), Co = std::cos(T);
		const PuntoDeCartel Punta{5.5 * U * Se, 5.5 * U * Co};
		double Y = Punta.Y, X = Punta.X - WB / 2;
		const bool Izquierda = Se <= 0;
		// Bearings come in steps of 45, so the cosine picks the layout: 0 puts the text above the
		// tip, 180 below it, 90 either way under the arrow, and the diagonals beside the tip. Y
		// ends up as the top of the first line.
		if (Co >= -0.9)
		{
			if (std::abs(Co) < 0.3)
			{
				Y -= 0.9 * U;
				X = Izquierda ? Punta.X + 1.2 * U - WB : Punta.X - 1.2 * U;
			}
			else if (Co > 0.9) Y = Punta.Y + 0.5 * U + HB;
			else
			{
				Y += Co > 0 ? HB / 2 : 0.3 * U;
				X = Izquierda ? Punta.X - 0.4 * U - WB : Punta.X + 0.4 * U;
			}
		}
		else Y -= 0.5 * U;
		for (const LineaDeCartel& L : S.Lineas)
		{
			LineaDeDestino(L, X, Y - A);
			Y -= Paso;
		}
	}

	void EsquemaDeCruce::LineaDeDestino(const LineaDeCartel& L, double X, double YB)
	{
		const double A = AlturaDeLetra, C = YB + 0.5 * A;
		// The first plate decides for the whole line. Its background must be added before the
		// plates and the text, or it would cover them.
		const bool EnAzul = !L.Placas.empty() && L.Placas[0].Color == 0;
		if (EnAzul)
		{
			const double W = ancho_de_linea_de_destino(A, L);
			Panel.Elementos.push_back(rectangulo_de_cartel(X - 0.15 * A, C - 0.85 * A, X + W + 0.15 * A, C + 0.85 * A, 0.15 * A, Azul));
		}
		for (const PlacaDeRuta& P : L.Placas)
		{
			const double E = 0.8 * A, T = ancho_de_texto(P.Texto, E);
			const double X1 = X + T + 0.62 * A;
			Panel.Elementos.push_back(rectangulo_de_cartel(X, C - 0.6 * A, X1, C + 0.6 * A, 0.12 * E, color_de_placa(P.Color)));
			if (EnAzul || P.Color == 2 || P.Color == 4)
			{
				ElementoDeCartel B = rectangulo_de_cartel(X, C - 0.6 * A, X1, C + 0.6 * A, 0.12 * E, EnAzul ? Blanco : Negro);
				B.Tipo = 1;
				B.Grosor = 0.1 * E;
				Panel.Elementos.push_back(std::move(B));
			}
			ElementoDeCartel Texto;
			texto_de_cartel(Texto, std::string(P.Texto), X + 0.31 * A, C - 0.4 * A, E, tinta_de_placa(P.Color));
			Panel.Elementos.push_back(std::move(Texto));
			X += T + 0.62 * A + 0.25 * A;
		}
		ElementoDeCartel Nombre;
		texto_de_cartel(Nombre, std::string(L.Destino), X, YB, A, EnAzul ? Blanco : Negro);
		Panel.Elementos.push_back(std::move(Nombre));
	}

	void EsquemaDeCruce::Terminar()
	{
		const MedidasDeCartel& M = Metrica;
		constexpr double Inf = std::numeric_limits<double>::infinity();
		double X0 = Inf, Y0 = Inf, X1 = -Inf, Y1 = -Inf;
		const auto abarcar = [&](double AX, double AY, double BX, double BY)
		{
			X0 = std::min(X0, AX), Y0 = std::min(Y0, AY), X1 = std::max(X1, BX), Y1 = std::max(Y1, BY);
		};
		for (const ElementoDeCartel& E : Panel.Elementos)
		{
			// Text is given room from 0.2 of its height below the baseline to 1.2 above, so 100
			// high letters span -20 to 120.
			if (E.Tipo == 5) abarcar(E.X0, E.Y0 - 0.2 * E.AltoDeLetra, E.X0 + ancho_de_texto(E.Texto, E.AltoDeLetra), E.Y0 + 1.2 * E.AltoDeLetra);
			else if (E.Puntos.empty()) abarcar(E.X0, E.Y0, E.X1, E.Y1);
			else
				for (const PuntoDeCartel& P : E.Puntos)
					abarcar(P.X - E.Grosor / 2, P.Y - E.Grosor / 2, P.X + E.Grosor / 2, P.Y + E.Grosor / 2);
		}
		// With nothing drawn the limits are still infinite, and the box falls back to zero size.
		if (!(X1 >= X0) || !(Y1 >= Y0)) X0 = Y0 = X1 = Y1 = 0;
		const double F = M.Relleno + M.GrosorDeBorde + M.SangriaDeBorde;
		// Moves the content so that it starts at F. For X from -300 to 500 and F = 50 the shift is
		// 350 and the panel 900 wide.
		const double DX = F - X0, DY = F - Y0;
		for (ElementoDeCartel& E : Panel.Elementos)
		{
			E.X0 += DX, E.Y0 += DY;
			if (E.Tipo != 5) E.X1 += DX, E.Y1 += DY;
			for (PuntoDeCartel& P : E.Puntos) P.X += DX, P.Y += DY;
		}
		Panel.Ancho = X1 - X0 + 2 * F;
		Panel.Alto = Y1 - Y0 + 2 * F;
		const double S = M.SangriaDeBorde;
		ElementoDeCartel Borde = rectangulo_de_cartel(S, S, Panel.Ancho - S, Panel.Alto - S, M.RadioDeBorde, Negro);
		Borde.Tipo = 1;
		Borde.Grosor = M.GrosorDeBorde;
		// These two are already in panel coordinates, so they are added after the shift, and at
		// the front so that they lie beneath the rest.
		Panel.Elementos.insert(Panel.Elementos.begin(),
		                       {rectangulo_de_cartel(0, 0, Panel.Ancho, Panel.Alto, M.RadioDeBorde + S, Blanco), std::move(Borde)});
		Panel.Contorno = contorno_de_bandas({{0, Panel.Ancho, 0, Panel.Alto}}, M.RadioDeBorde + S, Panel.Ancho, Panel.Alto);
	}

	CroquisDeCartel preparar_panel(const DescripcionDeCartel& D)
	{
		CroquisDeCartel E;
		E.AlturaDeLetra = D.Tamano;
		// Drawing reads these sizes, so they are set first. A letter height of 100 gives a unit of
		// 60 and arrow tips 330 from the centre.
		E.Unidad = 0.6 * D.Tamano;
		E.Metrica = metrica_de_cartel(D);
		if (!D.Filas.empty())
		{
			E.Forma = D.Filas[0].EstiloDeCroquis();
			for (const LineaDeCartel& L : D.Filas[0].Lineas)
			{
				DestinoDeCartel Destino(L);
				const int32_t R = rumbo_de_grupo(Destino);
				// Destinations with the same bearing share one arrow, and exits keep the order in
				// which they first appear.
				auto It = std::find_if(E.Salidas.begin(), E.Salidas.end(), [R](const SalidaDelEsquema& S) { return S.Rumbo == R; });
				if (It == E.Salidas.end()) It = E.Salidas.insert(E.Salidas.end(), SalidaDelEsquema{R, {}});
				It->Lineas.push_back(std::move(Destino));
			}
		}
		E.DibujarCroquis();
		for (const SalidaDelEsquema& S : E.Salidas) E.ColocarGrupo(GrupoDeDestinos{S});
		E.Cerrar();
		return E;
	}
}
