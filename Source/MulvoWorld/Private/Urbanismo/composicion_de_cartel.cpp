/*
 * Measures a road sign panel and lays it out as a list of drawing elements plus an outline. Sizes
 * are worked out first, line by line and row by row; the ComposicionDeCartel constructor adds them
 * up to the panel size, and Componer then draws with those same measures, so spacing constants
 * appear in both halves and have to change together. Y grows upwards: rows are placed from the top
 * down, with the title above them. Elements are appended from back to front. componer_cartel is
 * the entry point and sends panels whose first row has Tipo 2 to preparar_panel.
 */
#include "Urbanismo/composicion_de_cartel.h"

#include "Modelos/flecha_de_carril.h"
#include "RedVial/ayudas_del_vestido.h"
#include "Texto/trazos_de_texto.h"
#include "Urbanismo/esquema_de_cruce.h"
#include "Urbanismo/pictogramas_de_cartel.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using namespace colores_de_cartel;

	namespace
	{
		// (vertical, horizontal) extent of an arrow of size S.
		struct Extension
		{
			double V = 0, H = 0;
		};
		// Code 1 is upright, 3 and 5 lie on their side, so their extents are swapped, and the
		// remaining codes share one square. Code 0 means no arrow and takes no room.
		Extension extension_de_flecha(double S, uint8_t Codigo)
		{
			if (Codigo == 0) return {};
			if (Codigo == 1) return {S, 0.62 * S};
			if (Codigo == 3 || Codigo == 5) return {0.62 * S, S};
			return {0.8 * S, 0.8 * S};
		}
		// Has to agree with H in extension_de_flecha: measuring reserves that width and drawing
		// uses this one. Callers rule out code 0 beforehand.
		double ancho_de_flecha(double S, uint8_t Codigo)
		{
			if (Codigo == 1) return 0.62 * S;
			if (Codigo == 3 || Codigo == 5) return S;
			return 0.8 * S;
		}
		// These codes turn the arrow clockwise in flecha_de_cartel (-45, -90 and -135 degrees),
		// and such arrows are placed at the right end of the row or line.
		bool a_la_derecha(uint8_t Codigo) { return Codigo >= 4 && Codigo <= 6; }

		// Shares the rounded rectangle of rectangulo_de_cartel; Tipo 1 with a thickness makes it a
		// frame instead of a filled plate.
		ElementoDeCartel marco(double X0, double Y0, double X1, double Y1, double Radio, double Grosor, const ColorDeCartel& Color)
		{
			ElementoDeCartel E = rectangulo_de_cartel(X0, Y0, X1, Y1, Radio, Color);
			E.Tipo = 1;
			E.Grosor = Grosor;
			return E;
		}
		ElementoDeCartel letrero(std::string_view Texto, double X, double Y, double Altura, const ColorDeCartel& Color)
		{
			ElementoDeCartel E;
			texto_de_cartel(E, std::string(Texto), X, Y, Altura, Color);
			return E;
		}
	}

	ColorDeCartel color_de_fondo(uint8_t Esquema)
	{
		switch (Esquema)
		{
		case 0: return Azul;
		case 2: return Verde;
		case 3: return Marron;
		case 4: return Amarillo;
		default: return Blanco;
		}
	}
	// Black ink goes with the white background of scheme 1 and the yellow one of scheme 4.
	ColorDeCartel tinta_de_fila(uint8_t Esquema) { return Esquema == 1 || Esquema == 4 ? Negro : Blanco; }
	ColorDeCartel color_de_placa(uint8_t Color)
	{
		switch (Color)
		{
		case 0: return Azul;
		case 2: return Naranja;
		case 3:
		case 5: return Verde;
		case 4: return Amarillo;
		default: return Rojo;
		}
	}
	// Orange (2) and yellow (4) plates are light, so they take black ink.
	ColorDeCartel tinta_de_placa(uint8_t Color) { return Color == 2 || Color == 4 ? Negro : Blanco; }

	// The stroke width is scaled by the letter height over 6: strokes 24 units wide at a height of
	// 300 measure 1200. Layout and centring rest on this value.
	double ancho_de_texto(std::string_view Texto, double AlturaDeLetra)
	{
		if (Texto.empty()) return 0;
		EstiloDeTrazos Estilo;
		Estilo.Grosor = 1.25;
		Estilo.Espaciado = 1.45;
		Estilo.AcentosEnMayusculas = true;
		return trazar_texto(Texto, Estilo).Ancho * AlturaDeLetra / 6.0;
	}

	// A pointed panel has a fixed border and padding whatever its letter size; otherwise they
	// scale with it. Tamano 300 without a point gives a border of 60, an inset of 30, a radius of
	// 240 and a padding of 150, or 200 when Holgado is set.
	MetricaDeCartel metrica_de_cartel(const DescripcionDeCartel& D)
	{
		const double S = D.Tamano;
		MetricaDeCartel M;
		M.Tamano = S;
		M.ConFlecha = D.Punta != 0;
		if (M.ConFlecha)
		{
			M.GrosorDeBorde = 25, M.SangriaDeBorde = 0, M.RadioDeBorde = 50, M.Relleno = 50, M.Separacion = S / 3;
			return M;
		}
		M.GrosorDeBorde = 0.2 * S;
		M.SangriaDeBorde = 0.1 * S;
		M.RadioDeBorde = 0.8 * S;
		M.Relleno = D.Holgado ? S * 2 / 3 : S / 2;
		M.Separacion = S * 2 / 3;
		return M;
	}

	// Adds up widths from left to right and takes the tallest part as the height. The gaps scale
	// with the main letter height M0 even on a secondary line, while the text scales with its own
	// height LH.
	MedidaDeLinea medir_linea_de_cartel(const LineaDeCartel& L, const MetricaDeCartel& Met)
	{
		const double M0 = Met.AlturaDeLetra();
		MedidaDeLinea R;
		// Secondary lines use three quarters of the main letter height: 225 for 300.
		const double LH = L.Secundaria ? M0 * 0.75 : M0;
		R.AlturaDeLetra = LH;
		double Alto = LH, Ancho = 0;
		if (L.Salida)
		{
			// This is 1.25 times LH in both cases, the size at which Linea draws the symbol. With
			// M0 = 300 on a main line the symbol is 375 tall and takes 337.5 plus a gap of 120.
			const double G = L.Secundaria ? M0 * 0.9375 : M0 * 1.25;
			Alto = std::max(Alto, G);
			Ancho = 0.9 * G + 0.4 * M0;
		}
		if (L.Pictograma != 0)
		{
			const double B = L.Secundaria ? M0 * 0.975 : M0 * 1.3;
			Alto = std::max(Alto, B);
			Ancho += 0.4 * M0 + B;
		}
		for (size_t I = 0; I < L.Placas.size(); ++I)
		{
			// Text at 0.8 of the letter height plus 0.31 of it on either side, as drawn by Placa.
			// The gap of 0.25 M0 goes between plates, not before the first.
			Ancho += ancho_de_texto(L.Placas[I].Texto, 0.8 * LH) + 0.62 * LH + (I > 0 ? 0.25 * M0 : 0.0);
			Alto = std::max(Alto, 1.2 * LH);
		}
		// The gap is added when something stands before the name, so a line with a name alone has
		// no margin of its own.
		if (!L.Destino.empty()) Ancho += ancho_de_texto(L.Destino, LH) + (Ancho > 0 ? 0.4 * M0 : 0.0);
		if (!L.TextoFinal.empty()) Ancho += ancho_de_texto(L.TextoFinal, LH) + 1.6 * M0;
		if (L.Flecha != 0)
		{
			R.TamanoDeFlecha = 1.5 * LH;
			const Extension E = extension_de_flecha(R.TamanoDeFlecha, L.Flecha);
			Alto = std::max(Alto, E.V);
			Ancho += 0.5 * M0 + E.H;
		}
		R.Alto = Alto;
		R.Ancho = Ancho;
		return R;
	}

	// Gives the size of a row without its padding, which callers add. Tipo 3 is a row of lane
	// arrows, Tipo 1 a pair of boxes, and other rows hold lines of text with an optional arrow,
	// shield and lower band.
	MedidaDeFila medir_fila_de_cartel(const FilaDeCartel& F, const MetricaDeCartel& Met)
	{
		const double M0 = Met.AlturaDeLetra();
		MedidaDeFila R;
		if (F.Tipo == 3)
		{
			R.Alto = 2.6 * M0;
			// Reserves room for at least one lane. With M0 = 300 three lanes take 990 by 780.
			R.Ancho = double(std::max<size_t>(F.Carriles.size(), 1)) * M0 * 1.1;
			return R;
		}
		if (F.Tipo == 1)
		{
			R.Alto = 1.25 * M0;
			// The padding of one box. Each box includes its own, so one share is taken off the row
			// width below because callers add it back to every row.
			const double B = 2 * (Met.GrosorDeBorde + Met.SeparacionDeBorde() + Met.Margen());
			// 1.725 M0 is the exit symbol, 0.9 times 1.25 M0 wide, plus a gap of 0.6 M0.
			R.CajaDerecha = F.TextoDerecho.empty() ? 0 : ancho_de_texto(F.TextoDerecho, M0) + 1.725 * M0 + B;
			R.CajaIzquierda = F.TextoIzquierdo.empty() ? 0 : ancho_de_texto(F.TextoIzquierdo, M0) + B;
			R.Ancho = R.CajaIzquierda + R.CajaDerecha - B;
			return R;
		}
		double H = 0, W = 0, S = 0;
		for (size_t I = 0; I < F.Lineas.size(); ++I)
		{
			R.Lineas.push_back(medir_linea_de_cartel(F.Lineas[I], Met));
			const MedidaDeLinea& L = R.Lineas.back();
			H += L.Alto + (I > 0 ? Met.Interlinea() : 0.0);
			W = std::max(W, L.Ancho);
			S += L.AlturaDeLetra;
		}
		if (F.Flecha != 0)
		{
			const size_t K = F.Lineas.size();
			// One line takes an arrow of 1.5 letter heights. With more, the arrow grows with the
			// sum of the letter heights by a shrinking factor: two lines of 300 give 0.84 times
			// 600, or 504.
			R.TamanoDeFlecha = K > 1 ? (1.02 - 0.09 * double(K)) * S : 1.5 * M0;
			const Extension E = extension_de_flecha(R.TamanoDeFlecha, F.Flecha);
			// A centred arrow goes into a band under the text, so it adds height instead of width.
			if (F.Centrada) R.BandaInferior = E.V;
			else
			{
				H = std::max(H, E.V);
				W += 0.6 * M0 + E.H;
			}
		}
		// Lane arrows share the lower band with a centred arrow, and the band takes the larger
		// need.
		if (!F.Carriles.empty()) R.BandaInferior = std::max(1.4 * M0, R.BandaInferior);
		if (F.Escudo != 0)
		{
			H = std::max(2 * M0, H);
			W += 0.8 * H + 0.6 * M0;
		}
		// The gap above the band is added when there is something above it, so a row with nothing
		// but a band gets no empty strip.
		if (R.BandaInferior > 0) H += R.BandaInferior + (H > 0 ? 0.6 * Met.Interlinea() : 0.0);
		R.Ancho = W;
		R.Alto = H;
		return R;
	}

	// Width without the point of an arrow-shaped panel, which the ComposicionDeCartel constructor
	// adds itself. AnchoMinimo is the floor, and also the result when there are no rows.
	double ancho_de_contenido(const DescripcionDeCartel& D)
	{
		if (!D.Filas.empty() && D.Filas[0].Tipo == 2) return preparar_panel(D).Panel.Ancho;
		const MetricaDeCartel M = metrica_de_cartel(D);
		double W = D.AnchoMinimo;
		for (const FilaDeCartel& F : D.Filas)
			W = std::max(W, medir_fila_de_cartel(F, M).Ancho + 2 * (M.GrosorDeBorde + M.SeparacionDeBorde() + M.Margen()));
		return W;
	}

	ElementoDeCartel rectangulo_de_cartel(double X0, double Y0, double X1, double Y1, double Radio, const ColorDeCartel& Color)
	{
		ElementoDeCartel E;
		E.Tipo = 0;
		E.Color = Color;
		E.X0 = X0, E.Y0 = Y0, E.X1 = X1, E.Y1 = Y1;
		E.Radio = Radio;
		return E;
	}

	// Takes over the caller's points; the explicit clear leaves that vector empty, not merely
	// moved from.
	ElementoDeCartel poligono_de_cartel(std::vector<PuntoDeCartel>&& Puntos, const ColorDeCartel& Color)
	{
		ElementoDeCartel E;
		E.Tipo = 2;
		E.Color = Color;
		E.Puntos = std::move(Puntos);
		Puntos.clear();
		return E;
	}

	// Turns, scales and shifts a unit arrow that points up with its tip at (0, 0.5). Positive
	// degrees turn it to the left: code 5 is -90, so with centre (1000, 200) and size 400 the tip
	// lands at (1200, 200).
	std::vector<PuntoDeCartel> flecha_de_cartel(uint8_t Codigo, PuntoDeCartel Centro, double Tamano)
	{
		const bool Ancha = Codigo >= 8 && Codigo <= 10;
		// Head length, half the head width and half the shaft width, as fractions of the arrow
		// size. Codes 8 to 10 get a shorter, broader head on a thicker shaft.
		const double A = Ancha ? 0.52 : 0.56, B = Ancha ? 0.4 : 0.32, C = Ancha ? 0.13 : 0.105;
		double Grados = 0;
		switch (Codigo)
		{
		case 2: Grados = 45; break;
		case 3: Grados = 90; break;
		case 4: Grados = -45; break;
		case 5: Grados = -90; break;
		case 6:
		case 9: Grados = -135; break;
		case 7:
		case 10: Grados = 135; break;
		case 8: Grados = 180; break;
		default: break;
		}
		const double R = Grados * 0.017453292519943295, Co = std::cos(R), Se = std::sin(R);
		std::vector<PuntoDeCartel> P = {{-C, -0.5}, {C, -0.5}, {C, A - 0.5}, {B, A - 0.5}, {0, 0.5}, {-B, A - 0.5}, {-C, A - 0.5}};
		for (PuntoDeCartel& Q : P) Q = {Centro.X + (Q.X * Co - Q.Y * Se) * Tamano, Centro.Y + (Q.X * Se + Q.Y * Co) * Tamano};
		return P;
	}

	// Trazo runs from tail to head and is emptied. The elements are appended in the order the lane
	// arrow produces them.
	void flecha_de_trazo(std::vector<ElementoDeCartel>& E, std::vector<PuntoDeCartel>&& Trazo, double AnchoDeAsta, double AnchoDePunta,
	                     double LargoDePunta, const ColorDeCartel& Color)
	{
		// The panel's arrow is the lane arrow of the road markings, in panel units and the panel's ink.
		std::vector<PuntoPlano> P;
		P.reserve(Trazo.size());
		for (const PuntoDeCartel& Q : Trazo) P.push_back({Q.X, Q.Y});
		Trazo.clear();
		ListaDeMarcas Flecha;
		anadir_flecha_de_carril(Flecha, P, AnchoDeAsta, AnchoDePunta, LargoDePunta, geo::Blanco);
		for (ElementoDeMarca& M : Flecha.Elementos)
		{
			std::vector<PuntoDeCartel> Puntos;
			Puntos.reserve(M.Puntos.size());
			for (const PuntoPlano& Q : M.Puntos) Puntos.push_back({Q.X, Q.Y});
			// Tipo 2 is a filled shape and has no thickness; other marks keep their type number
			// and carry their width over as Grosor.
			if (M.Tipo == 2)
			{
				E.push_back(poligono_de_cartel(std::move(Puntos), Color));
				continue;
			}
			ElementoDeCartel Asta;
			Asta.Tipo = uint8_t(M.Tipo);
			Asta.Color = Color;
			Asta.Grosor = M.Ancho;
			Asta.Puntos = std::move(Puntos);
			E.push_back(std::move(Asta));
		}
	}

	// Walks round the stacked bands anticlockwise from the bottom right corner, with B[0] on top
	// and the last band at the bottom. Bands of different width leave steps in the outline. Points
	// are divided by W and H, so they run from 0 to 1, and no bands or a size that is not positive
	// gives an empty outline.
	std::vector<PuntoDeCartel> contorno_de_bandas(const std::vector<BandaDeCartel>& B, double R, double W, double H)
	{
		std::vector<PuntoDeCartel> Salida;
		if (B.empty() || !(W > 0) || !(H > 0)) return Salida;
		std::vector<PuntoPlano> P;
		const size_t N = B.size();
		// Limits the corner radius to half the band's height and width: a radius of 270 on a band
		// 400 tall becomes 200. Larger arcs would overlap.
		const auto rr = [R](const BandaDeCartel& K) { return std::max(0.0, std::min({R, (K.Y1 - K.Y0) / 2, (K.X1 - K.X0) / 2})); };
		const auto punto = [&](double X, double Y) { P.push_back({X / W, Y / H}); };
		const BandaDeCartel& Abajo = B[N - 1];
		const BandaDeCartel& Arriba = B[0];
		double Q = rr(Abajo);
		arco_de_esquina(P, W, H, Abajo.X1 - Q, Abajo.Y0 + Q, Q, -90);
		if (N > 1) punto(Abajo.X1, Abajo.Y1);
		// Climbs the right side through the middle bands, from N - 2 down to 1. The test comes
		// before the decrement is used, so one or two bands skip the loop without the unsigned
		// index wrapping into an access.
		for (size_t I = N - 1; I-- > 1;) punto(B[I].X1, B[I].Y0), punto(B[I].X1, B[I].Y1);
		Q = rr(Arriba);
		if (N > 1) punto(Arriba.X1, Arriba.Y0);
		arco_de_esquina(P, W, H, Arriba.X1 - Q, Arriba.Y1 - Q, Q, 0);
		arco_de_esquina(P, W, H, Arriba.X0 + Q, Arriba.Y1 - Q, Q, 90);
		if (N > 1) punto(Arriba.X0, Arriba.Y0);
		for (size_t I = 1; I + 1 < N; ++I) punto(B[I].X0, B[I].Y1), punto(B[I].X0, B[I].Y0);
		Q = rr(Abajo);
		if (N > 1) punto(Abajo.X0, Abajo.Y1);
		arco_de_esquina(P, W, H, Abajo.X0 + Q, Abajo.Y0 + Q, Q, 180);
		Salida.reserve(P.size());
		for (const PuntoPlano& X : P) Salida.push_back({X.X, X.Y});
		return Salida;
	}

	// Measures all the rows up front, because the panel size has to be known before anything can
	// be centred or aligned to the right. It keeps a pointer to D, so D has to outlive the object.
	ComposicionDeCartel::ComposicionDeCartel(const DescripcionDeCartel& D) : Descripcion(&D), Metrica(metrica_de_cartel(D))
	{
		const MedidasDeCartel& M = Metrica;
		RellenoDeFila = M.Relleno + M.GrosorDeBorde + M.SangriaDeBorde;
		double MasAlta = 0;
		for (const FilaDeCartel& F : D.Filas)
		{
			Medidas.push_back(medir_fila(F, M));
			// Rows of boxes use a padding of 0.4 letter heights. FilaDeCajas works out the same
			// sum, and the two must agree for the last row to end at height 0.
			const double Dv = F.Tipo == 1 ? 0.4 * M.Tamano + M.GrosorDeBorde + M.SangriaDeBorde : RellenoDeFila;
			const double Alto = 2 * Dv + Medidas.back().Alto;
			AltoDeFilas += Alto;
			MasAlta = std::max(MasAlta, Alto);
		}
		// The point is sized from the tallest row: a row 1000 high gives a point about 652 wide.
		AnchoDeFlecha = D.Punta != 0 ? MasAlta * 0.6516126864206029 : 0.0;
		AltoDeTituloBase = 0.8 * M.Tamano;
		// With Tamano 300 the title letters are 240 tall and their band 384; an empty title takes
		// no height.
		AltoDeTitulo = D.Titulo.empty() ? 0.0 : 1.6 * AltoDeTituloBase;
		double Contenido = D.AnchoMinimo;
		for (const MedidaDeFila& F : Medidas) Contenido = std::max(Contenido, F.Ancho + 2 * RellenoDeFila);
		Panel.Ancho = Contenido + AnchoDeFlecha;
		Panel.Alto = AltoDeTitulo + AltoDeFilas;
		// Text stays clear of the point, which is on the left for Punta 2 and on the right for
		// Punta 1.
		InicioDeTexto = D.Punta == 2 ? AnchoDeFlecha : 0.0;
		FinDeTexto = D.Punta == 1 ? Panel.Ancho - AnchoDeFlecha : Panel.Ancho;
	}

	PanelMedido medir_panel(const DescripcionDeCartel& D) { return PanelMedido(D); }

	// Lays the plate first and the frame over it. The outer radius is the frame's radius plus the
	// inset, so both corners turn about the same centre.
	void ComposicionDeCartel::Fondo(double XA, double XB, double YA, double YB, const ColorDeCartel& Color, const ColorDeCartel& Tinta)
	{
		const MetricaDeCartel& M = Metrica;
		Panel.Elementos.push_back(rectangulo_de_cartel(XA, YA, XB, YB, M.SeparacionDeBorde() + M.RadioDeBorde, Color));
		const double S = M.SeparacionDeBorde();
		Panel.Elementos.push_back(marco(XA + S, YA + S, XB - S, YB - S, M.RadioDeBorde, M.GrosorDeBorde, Tinta));
	}

	// Moves the panel out at the end, so it can be called just once for an object.
	PanelDeCartel ComposicionDeCartel::Componer()
	{
		const DescripcionDeCartel& D = *Descripcion;
		const MetricaDeCartel& M = Metrica;
		if (BandaDeTitulo() > 0)
		{
			const double A = AlturaDeTitulo();
			const double B = ancho_de_texto(D.Titulo, A) + 0.8 * A;
			const double C = (Panel.Ancho - B) / 2;
			const double Y = AltoDeFilas;
			// The title band is recorded before the rows because contorno_de_bandas expects the
			// bands from top to bottom.
			Bandas.push_back({C, C + B, Y, Y + BandaDeTitulo()});
			Panel.Elementos.push_back(rectangulo_de_cartel(C, Y, C + B, Y + BandaDeTitulo(), 0.3 * A, Verde));
			const double I = 0.08 * A;
			Panel.Elementos.push_back(marco(C + I, Y + I, C + B - I, Y + BandaDeTitulo() - I, 0.24 * A, 0.1 * A, Blanco));
			Panel.Elementos.push_back(letrero(D.Titulo, C + 0.4 * A, Y + (BandaDeTitulo() - A) / 2, A, Blanco));
		}
		// Each row takes the height of its top edge and returns that of its bottom edge, where the
		// next one starts: from 900, a row 500 tall including padding returns 400.
		double Y = AltoDeFilas;
		for (size_t I = 0; I < D.Filas.size(); ++I)
			Y = D.Filas[I].Tipo == 1 ? FilaDeCajas(D.Filas[I], Medidas[I], Y) : FilaDeDestinos(D.Filas[I], Medidas[I], Y);
		Panel.Contorno = D.Punta == 0 ? contorno_de_bandas(Bandas, M.SeparacionDeBorde() + M.RadioDeBorde, Panel.Ancho, Panel.Alto)
		                              : ContornoEnPunta();
		return std::move(Panel);
	}

	// Draws up to two boxes side by side. The left one is as wide as measured, and the right one
	// takes all that remains up to the edge, or the whole row when there is no left text.
	double ComposicionDeCartel::FilaDeCajas(const FilaDeCartel& F, const MedidaDeFila& Me, double Y)
	{
		const MetricaDeCartel& M = Metrica;
		const double Dv = 0.4 * M.AlturaDeLetra() + M.GrosorDeBorde + M.SeparacionDeBorde();
		const double Y0 = Y - Me.Alto - 2 * Dv;
		double L = LimiteIzquierdo(), R = LimiteDerecho();
		// A single left box is centred instead of stretched: 1000 wide between 0 and 3000, it runs
		// from 1000 to 2000. L and R are set before the band is recorded, so the outline follows
		// the narrower box.
		if (F.TextoDerecho.empty())
		{
			L = (L + R - Me.CajaIzquierda) / 2;
			R = L + Me.CajaIzquierda;
		}
		Bandas.push_back({L, R, Y0, Y});
		const double TY = Y0 + Dv + (Me.Alto - M.AlturaDeLetra()) / 2;
		const ColorDeCartel Color = color_de_fondo(F.Esquema), Tinta = tinta_de_fila(F.Esquema);
		if (Me.CajaIzquierda > 0)
		{
			Fondo(L, L + Me.CajaIzquierda, Y0, Y, Color, Tinta);
			Panel.Elementos.push_back(letrero(F.TextoIzquierdo, L + MargenDeFila(), TY, M.AlturaDeLetra(), Tinta));
			L += Me.CajaIzquierda;
		}
		if (!F.TextoDerecho.empty())
		{
			Fondo(L, R, Y0, Y, Color, Tinta);
			simbolo_de_salida(Panel.Elementos, L + MargenDeFila(), Y0 + Dv, 1.25 * M.AlturaDeLetra(), Tinta);
			Panel.Elementos.push_back(letrero(F.TextoDerecho, R - MargenDeFila() - ancho_de_texto(F.TextoDerecho, M.AlturaDeLetra()), TY,
			                                  M.AlturaDeLetra(), Tinta));
		}
		return Y0;
	}

	// Draws one row as a five-sided arrow plate, with the point at half height on the side Punta
	// gives.
	void ComposicionDeCartel::FondoEnPunta(const FilaDeCartel& F, double Y0, double Y1)
	{
		// The border line is drawn inset by O, half its thickness, so that its outer edge meets
		// the plate's instead of spilling over.
		const double Mid = (Y0 + Y1) / 2, W = Panel.Ancho, P = LargoDePunta(), O = Metrica.GrosorDeBorde / 2;
		// At the sharp point the inset has to be larger than on the straight sides: with a border
		// of 25, O is 12.5 and the tip moves in by about 20.5.
		constexpr double K = 1.6426796317045815;
		ElementoDeCartel Borde;
		Borde.Tipo = 3;
		Borde.Color = tinta_de_fila(F.Esquema);
		Borde.Grosor = Metrica.GrosorDeBorde;
		std::vector<PuntoDeCartel> Relleno;
		if (Descripcion->Punta == 1)
		{
			Relleno = {{0, Y0}, {W - P, Y0}, {W, Mid}, {W - P, Y1}, {0, Y1}};
			Borde.Puntos = {{O, Y0 + O}, {W - P - 0.4 * O, Y0 + O}, {W - K * O, Mid}, {W - P - 0.4 * O, Y1 - O}, {O, Y1 - O}};
		}
		else
		{
			Relleno = {{P, Y0}, {W, Y0}, {W, Y1}, {P, Y1}, {0, Mid}};
			Borde.Puntos = {{P + 0.4 * O, Y0 + O}, {W - O, Y0 + O}, {W - O, Y1 - O}, {P + 0.4 * O, Y1 - O}, {K * O, Mid}};
		}
		Panel.Elementos.push_back(poligono_de_cartel(std::move(Relleno), color_de_fondo(F.Esquema)));
		Panel.Elementos.push_back(std::move(Borde));
	}

	// Draws a row with its top at Y. The shield and a side arrow first take their room from L and
	// R, and the text lines share what is left.
	double ComposicionDeCartel::FilaDeDestinos(const FilaDeCartel& F, const MedidaDeFila& Me, double Y)
	{
		const MetricaDeCartel& M = Metrica;
		const double Mg = MargenDeFila(), M0 = M.AlturaDeLetra(), H = Me.Alto;
		const double Y0 = Y - H - 2 * Mg;
		Bandas.push_back({LimiteIzquierdo(), LimiteDerecho(), Y0, Y});
		const ColorDeCartel Tinta = tinta_de_fila(F.Esquema);
		if (Descripcion->Punta != 0) FondoEnPunta(F, Y0, Y);
		else Fondo(LimiteIzquierdo(), LimiteDerecho(), Y0, Y, color_de_fondo(F.Esquema), Tinta);
		const double AlaFlecha = 0.2 * M0, AnchoDePunta = 0.62 * M0, LargoPunta = 0.55 * M0;
		if (F.Tipo == 3)
		{
			const double A = Y0 + Mg, B = Y - Mg, Hc = B - A;
			for (const FlechaDeCarril& C : F.Carriles)
			{
				// Posicion is a fraction of the row's inner width: 0 is the left margin and 1 the
				// right one.
				const double X = LimiteIzquierdo() + Mg + (LimiteDerecho() - LimiteIzquierdo() - 2 * Mg) * C.Posicion;
				std::vector<PuntoDeCartel> Trazo;
				if (C.Direccion == 4 || C.Direccion == 2)
				{
					// Direction 4 bends to the right and 2 to the left; the others go straight up.
					// With Hc = 780 the head ends 234 to the side of the tail.
					const double U = C.Direccion == 4 ? Hc : -Hc;
					Trazo = {{X, A}, {X, A + 0.45 * Hc}, {X + 0.12 * U, A + 0.68 * Hc}, {X + 0.3 * U, B}};
				}
				else Trazo = {{X, A}, {X, B}};
				flecha_de_trazo(Panel.Elementos, std::move(Trazo), AlaFlecha, AnchoDePunta, LargoPunta, Tinta);
			}
			return Y0;
		}
		double L = LimiteIzquierdo() + Mg, R = LimiteDerecho() - Mg;
		if (F.Escudo != 0)
		{
			// Escudo 0 means no shield, so the shield drawn is numbered from 1 in the row and from
			// 0 in the call.
			escudo_de_fila(Panel.Elementos, F.Escudo - 1, L, Y0 + Mg, H);
			L += 0.6 * M0 + 0.8 * H;
		}
		if (F.Flecha != 0 && !F.Centrada)
		{
			const double S = Me.TamanoDeFlecha, A = ancho_de_flecha(S, F.Flecha);
			double CX;
			if (a_la_derecha(F.Flecha)) CX = R - A / 2, R -= 0.6 * M0 + A;
			else CX = L + A / 2, L += 0.6 * M0 + A;
			// Centres the arrow on the part of the row above the lower band.
			const double CY = Y0 + Mg + (Me.BandaInferior + H) / 2;
			Panel.Elementos.push_back(poligono_de_cartel(flecha_de_cartel(F.Flecha, {CX, CY}, S), Tinta));
		}
		// C is the upper edge of the next line and moves down; Linea wants the line's centre,
		// hence the half height.
		double C = Y - Mg;
		for (size_t I = 0; I < F.Lineas.size() && I < Me.Lineas.size(); ++I)
		{
			if (I > 0) C -= M.Interlinea();
			Linea(F, F.Lineas[I], Me.Lineas[I], L, R, C - Me.Lineas[I].Alto / 2);
			C -= Me.Lineas[I].Alto;
		}
		if (Me.BandaInferior > 0)
		{
			const double YB = Y0 + Mg + Me.BandaInferior / 2;
			if (F.Flecha != 0 && F.Centrada)
				Panel.Elementos.push_back(
					poligono_de_cartel(flecha_de_cartel(F.Flecha, {(LimiteIzquierdo() + LimiteDerecho()) / 2, YB}, Me.TamanoDeFlecha), Tinta));
			for (const FlechaDeCarril& K : F.Carriles)
				Panel.Elementos.push_back(poligono_de_cartel(
					flecha_de_cartel(K.Direccion, {LimiteIzquierdo() + (LimiteDerecho() - LimiteIzquierdo()) * K.Posicion, YB}, 0.92 * Me.BandaInferior),
					Tinta));
		}
		return Y0;
	}

	// Takes room from the ends inwards: arrow, closing text, and then symbol, plates and name from
	// the left. W shrinks along with it, so by the time of centring it holds just the width still
	// to be drawn.
	void ComposicionDeCartel::Linea(const FilaDeCartel& F, const LineaDeCartel& Li, const MedidaDeLinea& Me, double L, double R, double C)
	{
		const double M0 = Metrica.AlturaDeLetra(), LH = Me.AlturaDeLetra;
		const ColorDeCartel Tinta = tinta_de_fila(F.Esquema);
		double W = Me.Ancho;
		if (Li.Flecha != 0)
		{
			const double S = Me.TamanoDeFlecha, A = ancho_de_flecha(S, Li.Flecha);
			double CX;
			if (a_la_derecha(Li.Flecha)) CX = R - A / 2, R -= 0.5 * M0 + A;
			else CX = L + A / 2, L += 0.5 * M0 + A;
			W -= 0.5 * M0 + A;
			Panel.Elementos.push_back(poligono_de_cartel(flecha_de_cartel(Li.Flecha, {CX, C}, S), Tinta));
		}
		const double TY = C - LH / 2;
		if (!Li.TextoFinal.empty())
		{
			const double T = ancho_de_texto(Li.TextoFinal, LH);
			W -= 1.6 * M0 + T;
			// On a panel that points left the closing text goes to the left end, on the others to
			// the right.
			if (Descripcion->Punta == 2)
			{
				Panel.Elementos.push_back(letrero(Li.TextoFinal, L, TY, LH, Tinta));
				L += 1.6 * M0 + T;
			}
			else
			{
				Panel.Elementos.push_back(letrero(Li.TextoFinal, R - T, TY, LH, Tinta));
				R -= 1.6 * M0 + T;
			}
		}
		// A line made of nothing but route plates is centred even in a row that is not.
		const bool SoloPlacas = Li.Destino.empty() && Li.TextoFinal.empty() && Li.Flecha == 0 && !Li.Salida && Li.Pictograma == 0;
		if (F.Centrada || SoloPlacas) L = (L + R - W) / 2;
		if (Li.Salida)
		{
			const double Z = 1.25 * LH;
			simbolo_de_salida(Panel.Elementos, L, C - Z / 2, Z, Tinta);
			L += 0.4 * M0 + 0.9 * Z;
		}
		if (Li.Pictograma != 0)
		{
			const double Z = 1.3 * LH;
			pictograma_de_servicio(Panel.Elementos, Li.Pictograma, L, C - Z / 2, Z, color_de_fondo(F.Esquema));
			L += 0.4 * M0 + Z;
		}
		for (const PlacaDeRuta& P : Li.Placas) L = Placa(F, P, L, C, LH) + 0.25 * M0;
		// After plates the gap is 0.25 M0 from the loop plus 0.15 M0 here, the 0.4 M0 that
		// medir_linea_de_cartel counted.
		if (!Li.Destino.empty()) Panel.Elementos.push_back(letrero(Li.Destino, Li.Placas.empty() ? L : L + 0.15 * M0, TY, LH, Tinta));
	}

	// Draws one route plate centred on height C and returns its right edge, from which the caller
	// places the next part. With LH = 300 the letters are 240 tall and the plate 360.
	double ComposicionDeCartel::Placa(const FilaDeCartel& F, const PlacaDeRuta& P, double X, double C, double LH)
	{
		const double E = 0.8 * LH;
		const double X1 = X + ancho_de_texto(P.Texto, E) + 0.62 * LH;
		Panel.Elementos.push_back(rectangulo_de_cartel(X, C - 0.75 * E, X1, C + 0.75 * E, 0.12 * E, color_de_placa(P.Color)));
		// On a dark row the plate gets a white frame to set it off from the background. On a light
		// row just orange and yellow plates are framed, in black.
		const bool FilaOscura = F.Esquema == 0 || F.Esquema == 2 || F.Esquema == 3;
		if (FilaOscura || P.Color == 2 || P.Color == 4)
			Panel.Elementos.push_back(marco(X, C - 0.75 * E, X1, C + 0.75 * E, 0.12 * E, 0.1 * E, FilaOscura ? Blanco : Negro));
		Panel.Elementos.push_back(letrero(P.Texto, X + 0.31 * LH, C - 0.5 * E, E, tinta_de_placa(P.Color)));
		return X1;
	}

	// Outline of a pointed panel in fractions of its size, with one tip per band. It is empty when
	// the panel has no positive size.
	std::vector<PuntoDeCartel> ComposicionDeCartel::ContornoEnPunta() const
	{
		std::vector<PuntoDeCartel> P;
		const double W = Panel.Ancho, H = Panel.Alto, L = LargoDePunta();
		if (!(W > 0) || !(H > 0)) return P;
		const auto punto = [&](double X, double Y)
		{
			// Touching bands share a corner, and the repeated point is dropped. The distance is
			// compared in panel units, so the tolerance does not depend on the panel's size.
			if (P.empty() || std::hypot(X - P.back().X * W, Y - P.back().Y * H) > 1e-6) P.push_back({X / W, Y / H});
		};
		if (Descripcion->Punta == 1)
		{
			punto(0, 0);
			// Bandas runs from top to bottom, so it is read backwards to climb the right side; the
			// left-pointing case below descends and reads it forwards.
			for (size_t I = Bandas.size(); I-- > 0;)
				punto(W - L, Bandas[I].Y0), punto(W, (Bandas[I].Y0 + Bandas[I].Y1) / 2), punto(W - L, Bandas[I].Y1);
			punto(0, AltoDeFilas);
		}
		else
		{
			punto(W, 0);
			punto(W, AltoDeFilas);
			for (const BandaDeCartel& B : Bandas) punto(L, B.Y1), punto(0, (B.Y0 + B.Y1) / 2), punto(L, B.Y0);
		}
		return P;
	}

	// The first row decides the route: Tipo 2 takes the drawing from preparar_panel, and anything
	// else, including no rows, is measured and composed here.
	PanelDeCartel componer_cartel(const DescripcionDeCartel& D)
	{
		PanelDeCartel P;
		if (!D.Filas.empty() && D.Filas[0].Tipo == 2) P = PanelDeCartel(std::move(preparar_panel(D).Dibujo()));
		else P = medir_panel(D).Componer();
		// A panel with nothing to stand on (no rows and no title, or a broken letter height) has
		// no plate: its outline would divide by a zero or meaningless size.
		const bool Real = std::isfinite(P.Ancho) && std::isfinite(P.Alto) && P.Ancho > 0 && P.Alto > 0;
		// Elements already drawn are dropped together with the size, so a caller gets either a
		// whole panel or a default one.
		if (!Real || P.Contorno.empty()) P = PanelDeCartel{};
		return P;
	}
}
