// The analog panel's painter: the drawing operations of a dial, every instrument's static face,
// and the update that restores the faces and paints the needles, cards and attitude sphere.
#include "Aviacion/instrumentos.h"
#include "Aviacion/panel_de_instrumentos.h"

#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Grado = 3.14159265358979323846 / 180;
		constexpr int32_t L = PanelAnalogico::LadoDeCelda;
		namespace C = color_de_esfera;

		// The point at an angle (degrees clockwise from up) and a radius about the dial's centre.
		PuntoDeTrazo En(double Angulo, double R) { return {80 + std::sin(Angulo * Grado) * R, 80 - std::cos(Angulo * Grado) * R}; }

		// Adds half before truncating so values round to the nearest level: 0.5 gives 128.
		// Clamping comes before the cast, because converting an out-of-range double to uint8_t is
		// undefined.
		uint8_t Octeto(double V) { return uint8_t(std::clamp(V * 255 + 0.5, 0.0, 255.0)); }

		// Moves the pixel a fraction K of the way to Color, where 0 keeps it and 1 replaces it,
		// and makes it opaque either way.
		void Mezclar(uint8_t* P, const ColorDePantalla& Color, double K)
		{
			const float Cs[3] = {Color.R, Color.G, Color.B};
			for (int I = 0; I < 3; ++I)
			{
				const double Viejo = P[I] / 255.0;
				P[I] = Octeto((Cs[I] - Viejo) * K + Viejo);
			}
			P[3] = 255;
		}

		EstiloDeTrazos Estilo()
		{
			EstiloDeTrazos E;
			E.Grosor = 1.1;
			E.Mayusculas = true;
			return E;
		}

		const char* const Rotulos[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
	}

	// Finds the needle number N, counting from 0, among those with this code, in the order
	// Actualizar recorded them. For the altimeter, 0 is the 100,000 ft hand, 1 the 10,000 ft hand
	// and 2 the 1,000 ft hand. Gives NaN when there is no such needle.
	double Agujas::De(uint8_t Codigo, size_t N) const
	{
		for (const Aguja& A : Lista)
			if (A.Codigo == Codigo && N-- == 0) return A.Angulo;
		return std::numeric_limits<double>::quiet_NaN();
	}

	// Strokes gather on one shared canvas without colour and receive it here, so a Volcar is
	// needed before each change of colour. Callers count on the canvas being empty afterwards, or
	// old strokes would be painted again in the next colour.
	void PanelAnalogico::Volcar(const CeldaDePanel& Dial, const ColorDePantalla& Color)
	{
		verter_lienzo(Imagen, LienzoDeEsfera, Dial.X, Dial.Y, 0, 0, LienzoDeEsfera.Ancho - 1, LienzoDeEsfera.Alto - 1, Color);
	}

	// Paints straight into the image and not through the canvas, so a disc lands beneath strokes
	// that are still waiting for Volcar. The centre is given in cell coordinates.
	void PanelAnalogico::Disco(const CeldaDePanel& Dial, double CX, double CY, double R, const ColorDePantalla& Color)
	{
		const int32_t X0 = std::max(0, int32_t(std::floor(CX - R - 1))), X1 = std::min(L - 1, int32_t(std::ceil(CX + R + 1)));
		const int32_t Y0 = std::max(0, int32_t(std::floor(CY - R - 1))), Y1 = std::min(L - 1, int32_t(std::ceil(CY + R + 1)));
		for (int32_t Y = Y0; Y <= Y1; ++Y)
		{
			const int32_t IY = Dial.Y + Y;
			// The loops stay inside the cell, but the cell itself may reach past the image, so
			// rows and columns are tested again.
			if (IY < 0 || IY >= Imagen.alto) continue;
			for (int32_t X = X0; X <= X1; ++X)
			{
				const int32_t IX = Dial.X + X;
				if (IX < 0 || IX >= Imagen.ancho) continue;
				// Coverage falls from 1 to 0 over one pixel across the rim: a pixel centre exactly
				// at radius R gets one half, which smooths the edge.
				const double K = std::clamp(R + 0.5 - std::hypot(X + 0.5 - CX, Y + 0.5 - CY), 0.0, 1.0);
				if (K > 0) Mezclar(Imagen.Pixel(IX, IY), Color, K);
			}
		}
	}

	void PanelAnalogico::Radio(double Angulo, double R0, double R1, double Ancho)
	{
		// Widths here are full widths, while the canvas takes a half width, as in the other stroke
		// helpers.
		LienzoDeEsfera.TrazarSegmento(En(Angulo, R0), En(Angulo, R1), Ancho / 2, 0, 0);
	}

	void PanelAnalogico::Arco(double Desde, double Hasta, double R, double Ancho)
	{
		// About one chord per 3 degrees, and no fewer than two: 60 degrees uses 20. The cap keeps
		// the conversion to int32_t in range.
		int32_t N = int32_t(std::min(std::abs(Hasta - Desde) / 3, 1e6));
		if (N < 3) N = 2;
		PuntoDeTrazo Anterior = En(Desde, R);
		for (int32_t I = 1; I <= N; ++I)
		{
			const PuntoDeTrazo P = En(Desde + (Hasta - Desde) * I / N, R);
			LienzoDeEsfera.TrazarSegmento(Anterior, P, Ancho / 2, 0, 0);
			Anterior = P;
		}
	}

	void PanelAnalogico::Texto(std::string_view Cadena, double X, double Y, double Alto)
	{
		pintar_texto_en_lienzo(LienzoDeEsfera, nullptr, Cadena, Estilo(), X, Y, Alto, L);
	}

	// Draws a mark at each Paso from Desde to Hasta, spread evenly between the two angles. Marks a
	// multiple of Mayor away from Desde are long and carry the value divided by Divisor.
	void PanelAnalogico::Escala(double Desde, double Hasta, double Paso, double Mayor, double Divisor, double AnguloDesde, double AnguloHasta, double R)
	{
		// Written as negated comparisons so that NaN is turned away too, along with a zero step or
		// an empty range.
		if (!(Paso > 0) || !(Hasta > Desde)) return;
		// The small addition keeps the last mark when rounding leaves the quotient just under a
		// whole number, as can happen with steps such as F / 35.
		const int64_t N = int64_t(std::floor((Hasta + 0.000001 - Desde) / Paso));
		for (int64_t I = 0; I <= N && I < 100000; ++I)
		{
			// Computed from the index instead of by repeated addition, so rounding errors do not
			// build up along the scale.
			const double V = Desde + double(I) * Paso;
			const double Resto = std::fmod(std::abs(V - Desde) + 0.000001, Mayor);
			// Rounding can leave a multiple slightly above zero or slightly below Mayor, so both
			// ends of the remainder count as a long mark.
			const bool bMayor = Resto < 0.000002 || std::abs(Resto - Mayor) < 0.000002;
			const double A = AnguloDesde + (AnguloHasta - AnguloDesde) * (V - Desde) / (Hasta - Desde);
			if (bMayor)
			{
				LienzoDeEsfera.TrazarSegmento(En(A, R - 13), En(A, R), 1.2, 0, 0);
				// Zero keeps its long mark but loses its number when values are not divided, as on
				// the airspeed dial. A tachometer in hundreds still shows its 0.
				if (V == 0 && !(Desde > 0) && !(Divisor > 1)) continue;
				const PuntoDeTrazo P = En(A, R - 25);
				Texto(std::to_string(std::lround(V / Divisor)), P.X, P.Y, 10);
			}
			else
				LienzoDeEsfera.TrazarSegmento(En(A, R - 7), En(A, R), 0.75, 0, 0);
		}
	}

	void PanelAnalogico::Aguja(const CeldaDePanel& Dial, double Angulo, double Longitud, double Ancho, const ColorDePantalla& Color)
	{
		LienzoDeEsfera.TrazarSegmento({80, 80}, En(Angulo, Longitud), Ancho / 2, 0, 0);
		// The tail reaches 18 percent of the length on the far side. Its half width is 0.7 of
		// Ancho, so it is thicker than the pointer.
		LienzoDeEsfera.TrazarSegmento({80, 80}, En(Angulo + 180, 0.18 * Longitud), 0.7 * Ancho, 0, 0);
		Volcar(Dial, Color);
		// The hub is painted after the needle is poured, so that it covers the crossing at the
		// centre.
		Disco(Dial, 80, 80, 1.3 * Ancho, C::Bisel);
	}

	// Paints the parts of a dial that do not move. Coloured arcs and radials are poured first and
	// the white scale goes over them. The angle formulas here are repeated in Actualizar, and a
	// change to one alone would make needles disagree with their marks.
	void PanelAnalogico::PintarEsfera(const CeldaDePanel& Dial)
	{
		Disco(Dial, 80, 80, 79.5, C::Bisel);
		Disco(Dial, 80, 80, 74, C::Fondo);
		Lienzo& Li = LienzoDeEsfera;
		switch (Dial.Codigo)
		{
		case instrumento::Velocimetro:
		{
			// A full scale of zero or less becomes 1, which avoids dividing by zero in the
			// mapping.
			const double F = Velocimetro.Fondo > 0 ? Velocimetro.Fondo : 1;
			// Zero sits at 20 degrees and full scale at 340, leaving a gap at the top: on a 200
			// scale, 100 points straight down at 180.
			const auto a = [F](double V) { return std::clamp(V, 0.0, F) * 320 / F + 20; };
			if (Velocimetro.BlancoHasta > 0)
			{
				Arco(a(Velocimetro.BlancoDesde), a(Velocimetro.BlancoHasta), 61, 5);
				Volcar(Dial, C::Blanco);
			}
			Arco(a(Velocimetro.VerdeDesde), a(Velocimetro.VerdeHasta), 70, 7);
			Volcar(Dial, C::Verde);
			if (Velocimetro.VerdeHasta < Velocimetro.Vne)
			{
				Arco(a(Velocimetro.VerdeHasta), a(Velocimetro.Vne), 70, 7);
				Volcar(Dial, C::Amarillo);
			}
			Radio(a(Velocimetro.Vne), 58, 74, 3.5);
			if (Velocimetro.RadialRoja > 0) Radio(a(Velocimetro.RadialRoja), 58, 74, 3.0);
			Volcar(Dial, C::Rojo);
			if (Velocimetro.RadialAzul > 0)
			{
				Radio(a(Velocimetro.RadialAzul), 58, 74, 3.0);
				Volcar(Dial, C::Azul);
			}
			// Scales above 260 use marks every 10 with numbers every 40, which keeps the labels
			// from crowding; smaller ones use 5 and 20.
			const bool bAncha = F > 260;
			Escala(0, F, bAncha ? 10 : 5, bAncha ? 40 : 20, 1, a(0), a(F), 74);
			Texto(Velocimetro.EnKmH ? "KM/H" : "NUDOS", 80, 102, 8);
			break;
		}
		case instrumento::Altimetro:
			for (int32_t I = 0; I < 50; ++I)
			{
				const bool bLarga = I % 5 == 0;
				// Fifty marks of 7.2 degrees are 20 ft each for the hand that turns once per 1,000
				// ft; the long ones stand at the hundreds.
				Radio(I * 7.2, bLarga ? 61 : 67, 74, bLarga ? 2.4 : 1.4);
			}
			for (int32_t I = 0; I < 10; ++I)
			{
				const PuntoDeTrazo P = En(I * 36.0, 49);
				Texto(std::to_string(I), P.X, P.Y, 13);
			}
			Texto("ALT", 80, 56, 8);
			Texto("HPA", 103, 108, 6);
			break;
		case instrumento::Coordinador:
			// The marks at 90 show wings level and those at 110 a symbol banked 20 degrees, which
			// Actualizar reaches at 3 degrees per second, a two-minute turn.
			for (const double A : {-110.0, -90.0, 90.0, 110.0}) Radio(A, 60, 72, 3);
			Texto("I", 24, 106, 9);
			Texto("D", 136, 106, 9);
			Texto("2 MIN", 80, 132, 7);
			Volcar(Dial, C::Blanco);
			for (int32_t I = -10; I < 10; ++I)
				Li.TrazarSegmento({80 + 3.6 * I, 110 + 0.05890909090909091 * I * I}, {80 + 3.6 * (I + 1), 110 + 0.05890909090909091 * (I + 1) * (I + 1)}, 6.5, 0,
				                  0);
			Volcar(Dial, C::Tubo);
			Li.TrazarSegmento({72.5, 102}, {72.5, 118}, 0.75, 0, 0);
			Li.TrazarSegmento({87.5, 102}, {87.5, 118}, 0.75, 0, 0);
			Volcar(Dial, C::Fondo);
			break;
		case instrumento::Variometro:
		{
			const bool bMetros = Configuracion.VarioEnMetros != 0;
			const double K = bMetros ? 0.2 : 0.0005, Paso = bMetros ? 0.5 : 100, Tope = bMetros ? 5 : 2000, Mayor = bMetros ? 1 : 500;
			// Zero lies at nine o'clock and full scale is 170 degrees either way: 1,000 ft/min
			// gives 355. Full scale is 5 m/s or 2,000 ft/min, according to K.
			const auto a = [K](double V) { return std::clamp(V * K, -1.0, 1.0) * 170 + 270; };
			// Counting whole steps outward from zero keeps both halves symmetrical and makes the
			// zero mark exact.
			for (int32_t I = -int32_t(std::lround(Tope / Paso)); I <= int32_t(std::lround(Tope / Paso)); ++I)
			{
				const double V = I * Paso;
				const bool bMayor = std::fmod(std::abs(V), Mayor) < 1e-9;
				Radio(a(V), bMayor ? 61 : 67, 74, bMayor ? 2.4 : 1.4);
				// Zero gets a long mark here, but its number is drawn separately after the loop.
				if (!bMayor || I == 0) continue;
				// The marks read the magnitude: up and down are told by the words beside them.
				const double M = std::abs(V);
				std::string Rotulo;
				if (bMetros) Rotulo = std::to_string(std::lround(M));
				else if (M == 500) Rotulo = ".5";
				else if (M == 1500) Rotulo = "1.5";
				else Rotulo = std::to_string(std::lround(M / 1000));
				const PuntoDeTrazo P = En(a(V), 49);
				Texto(Rotulo, P.X, P.Y, 10);
			}
			Texto("0", 31, 80, 11);
			Texto(bMetros ? "M/S" : "FT/MIN", 94, 58, 7);
			Texto("SUBE", 64, 44, 6.5);
			Texto("BAJA", 64, 116, 6.5);
			break;
		}
		case instrumento::Tacometro:
		case instrumento::Par:
		{
			const double F = Motor.Fondo > 0 ? Motor.Fondo : 1;
			// Runs from -135 to 135 degrees. The tachometer and the torque gauge share this
			// mapping and the limits held in Motor.
			const auto a = [F](double V) { return V * 270 / F - 135; };
			Arco(a(Motor.VerdeDesde), a(Motor.VerdeHasta), 70, 7);
			Volcar(Dial, C::Verde);
			if (Motor.VerdeHasta < Motor.AmarilloHasta)
			{
				Arco(a(Motor.VerdeHasta), a(Motor.AmarilloHasta), 70, 7);
				Volcar(Dial, C::Amarillo);
			}
			Radio(a(Motor.LineaRoja), 58, 74, 3.5);
			Volcar(Dial, C::Rojo);
			// Gives 36 marks and 8 numbers for whatever full scale: with 3,500 rpm and a Paso of
			// 100, a mark every 100 rpm and labels 0, 5, 10 up to 35.
			Escala(0, F, F / 35, F / 7, Motor.Paso, -135, 135, 74);
			Texto(Dial.Codigo == instrumento::Par ? "PAR %" : "RPM", 80, 106, 8);
			if (Dial.Codigo == instrumento::Tacometro) Texto(Motor.Paso >= 1000 ? "X1000" : "X100", 80, 118, 6);
			break;
		}
		case instrumento::PresionDeAdmision:
			// At 9 degrees per inch of mercury, with 10 at -135, the green arc covers 15 to 29.6.
			Arco(-90, 41.4, 70, 7);
			Volcar(Dial, C::Verde);
			Escala(10, 40, 1, 5, 1, -135, 135, 74);
			Texto("MAN PRESS", 80, 106, 7);
			Texto("IN HG", 80, 118, 6);
			break;
		case instrumento::Combustible:
			// The needle sweeps from -60 to 60 degrees, so this red band is the lowest 8 percent
			// of the tank.
			Arco(-60, -50.4, 70, 7);
			Volcar(Dial, C::Rojo);
			for (const double A : {-60.0, -30.0, 0.0, 30.0, 60.0}) Radio(A, 60, 74, 2.4);
			Texto("E", 38.43, 56, 11);
			Texto("F", 121.57, 56, 11);
			Texto(Configuracion.CombustibleEnLibras ? "LB" : "GAL", 80, 88, 9);
			Texto(std::to_string(std::lround(CombustibleLleno)), 80, 104, 8);
			break;
		case instrumento::Navegacion:
			for (int32_t I = 0; I < 36; ++I)
			{
				const bool bLarga = I % 3 == 0;
				Radio(I * 10.0, bLarga ? 62 : 67, 74, bLarga ? 2.4 : 1.4);
			}
			for (int32_t I = -4; I <= 4; ++I)
			{
				if (I == 0) continue;
				// Dots stand 11 pixels apart, the same scale the ILS needles use in Actualizar.
				Disco(Dial, 80 + 11.0 * I, 80, 2.6, C::Blanco);
				Disco(Dial, 80, 80 + 11.0 * I, 2.6, C::Blanco);
			}
			Li.TrazarSegmento({76, 76}, {84, 84}, 0.6, 0, 0);
			Li.TrazarSegmento({76, 84}, {84, 76}, 0.6, 0, 0);
			break;
		default: break; // the attitude sphere, heading card and compass are all moving parts
		}
		// Pours whatever is still on the canvas in white, so the cases can end without doing it
		// for their scales and texts.
		Volcar(Dial, C::Blanco);
	}

	// Redraws the moving parts for one set of readings and returns the angles used, so a caller
	// can query them through Agujas::De without examining pixels.
	Agujas PanelAnalogico::Actualizar(const LecturasDeVuelo& Lc)
	{
		Agujas Hechas;
		// Restoring the saved faces wipes the previous needles. When the sizes differ, Copia does
		// not match this image and the pixels are left as they are.
		if (Copia.size() == Imagen.pixeles.size()) Imagen.pixeles = Copia;
		Lienzo& Li = LienzoDeEsfera;
		const auto aguja = [&](const CeldaDePanel& D, double Angulo, double Longitud) {
			Aguja(D, Angulo, Longitud, 3, C::Blanco);
			Hechas.Lista.push_back({D.Codigo, Angulo});
		};
		const auto segmento = [&Li](double X0, double Y0, double X1, double Y1, double R) { Li.TrazarSegmento({X0, Y0}, {X1, Y1}, R, 0, 0); };
		for (const CeldaDePanel& D : Celdas)
			switch (D.Codigo)
			{
			case instrumento::Velocimetro:
			{
				const double F = Velocimetro.Fondo > 0 ? Velocimetro.Fondo : 1;
				const double V = Lc.velocidad_indicada * (Velocimetro.EnKmH ? 1.852 : 1.0);
				aguja(D, std::clamp(V, 0.0, F) * 320 / F + 20, 68);
				break;
			}
			case instrumento::Horizonte:
			{
				// Pitch moves the horizon 2.25 pixels per degree: 10 degrees nose up puts it 22.5
				// pixels below the centre.
				const double B = Lc.alabeo * Grado, Sb = std::sin(B), Cb = std::cos(B), E = 2.25 * Lc.cabeceo;
				for (int32_t Fila = 7; Fila < 153; ++Fila)
				{
					const int32_t IY = D.Y + Fila;
					if (IY < 0 || IY >= Imagen.alto) continue;
					for (int32_t Col = 7; Col < 153; ++Col)
					{
						const double Dist = std::hypot(Col - 79.5, Fila - 79.5);
						const int32_t IX = D.X + Col;
						if (Dist >= 72.5 || IX < 0 || IX >= Imagen.ancho) continue;
						// Signed distance of the pixel from the banked horizon line, positive on
						// the sky side. No trigonometry is needed per pixel because sine and
						// cosine were taken once above.
						const bool bCielo = Cb * (79.5 - Fila) - Sb * (Col - 79.5) + E > 0;
						Mezclar(Imagen.Pixel(IX, IY), bCielo ? C::Cielo : C::Tierra, std::min(1.0, 72.5 - Dist));
					}
				}
				// The point of the horizon nearest the centre. Putting it into the sky test above
				// gives zero, so the white line falls on the colour boundary.
				const double HX = 80 + E * Sb, HY = 80 + E * Cb;
				segmento(HX - 72 * Cb, HY + 72 * Sb, HX + 72 * Cb, HY - 72 * Sb, 1);
				for (const double P : {-20.0, -10.0, -5.0, 5.0, 10.0, 20.0})
				{
					const double H = 2.25 * (P - Lc.cabeceo);
					if (std::abs(H) >= 60) continue;
					const double MX = 80 - H * Sb, MY = 80 - H * Cb, Medio = std::abs(P) == 5 ? 8 : 16;
					segmento(MX - Medio * Cb, MY + Medio * Sb, MX + Medio * Cb, MY - Medio * Sb, 0.8);
				}
				// The bank pointer: its apex at radius 62 on -bank, its foot 5 pixels either side at 54.
				const double Ap = -Lc.alabeo;
				const PuntoDeTrazo Cima = En(Ap, 62), Pie = En(Ap, 54);
				const double TX = std::cos(Ap * Grado), TY = std::sin(Ap * Grado);
				Li.TrazarSegmento(Cima, {Pie.X - 5 * TX, Pie.Y - 5 * TY}, 1, 0, 0);
				Li.TrazarSegmento(Cima, {Pie.X + 5 * TX, Pie.Y + 5 * TY}, 1, 0, 0);
				Hechas.Lista.push_back({D.Codigo, Ap});
				for (const double A : {-90.0, -60.0, -30.0, -20.0, -10.0, 0.0, 10.0, 20.0, 30.0, 60.0, 90.0})
				{
					const bool bLarga = std::abs(A) == 30 || std::abs(A) == 60 || std::abs(A) == 90;
					Li.TrazarSegmento(En(A, 72 - (bLarga ? 10 : 6)), En(A, 76), bLarga ? 1.3 : 0.8, 0, 0);
				}
				// The horizon, ladder and bank marks are poured before the orange aircraft symbol
				// is traced, which keeps the symbol on top and in its own colour.
				Volcar(D, C::Blanco);
				segmento(46, 80, 68, 80, 2);
				segmento(92, 80, 114, 80, 2);
				segmento(68, 80, 80, 88, 1.5);
				segmento(80, 88, 92, 80, 1.5);
				Volcar(D, C::Naranja);
				Disco(D, 80, 80, 2.5, C::Naranja);
				break;
			}
			case instrumento::Altimetro:
			{
				// A short thick stroke in the bezel colour forms the window behind the pressure
				// setting, and has to be poured before the digits.
				segmento(92, 96, 114, 96, 5.5);
				Volcar(D, C::Bisel);
				Texto(std::to_string(std::lround(Lc.qnh)), 103, 96, 6.5);
				Volcar(D, C::Blanco);
				const double H = Lc.altitud_indicada;
				// Turns per 100,000, 10,000 and 1,000 ft. At 6,500 ft the hands stand at 23.4, 234
				// and 180 degrees. Below zero std::fmod stays negative, so they turn backwards.
				const double A5 = std::fmod(H * 0.00001, 1.0) * 360, A4 = std::fmod(H * 0.0001, 1.0) * 360, A3 = std::fmod(H * 0.001, 1.0) * 360;
				Li.TrazarSegmento({80, 80}, En(A5, 70), 0.6, 0, 0);
				// The slow hand is a thin line with a thick tip, which tells it apart from the
				// other two.
				Li.TrazarSegmento(En(A5, 60), En(A5, 70), 2.5, 0, 0);
				Volcar(D, C::Blanco);
				// The order in which the three angles are stored is what the N of Agujas::De
				// counts, so moving these pushes changes what callers get.
				Hechas.Lista.push_back({D.Codigo, A5});
				Aguja(D, A4, 40.7, 6, C::Blanco);
				Hechas.Lista.push_back({D.Codigo, A4});
				aguja(D, A3, 66);
				break;
			}
			case instrumento::Coordinador:
			{
				// A turn of 3 degrees per second banks the symbol 20 degrees, onto the lower marks
				// of the face; 45 is the limit.
				const double Bd = std::clamp(Lc.regimen_de_viraje * 6.666666666666666, -45.0, 45.0), B = Bd * Grado;
				// H points along the right wing and U towards the symbol's top. Screen Y grows
				// downwards, hence the negative cosine.
				const double HX = std::cos(B), HY = std::sin(B), UX = std::sin(B), UY = -std::cos(B);
				segmento(80 - 58 * HX, 80 - 58 * HY, 80 + 58 * HX, 80 + 58 * HY, 2);
				segmento(80, 80, 80 + 12 * UX, 80 + 12 * UY, 1.5);
				segmento(80 + 8 * UX - 12 * HX, 80 + 8 * UY - 12 * HY, 80 + 8 * UX + 12 * HX, 80 + 8 * UY + 12 * HY, 1.25);
				Volcar(D, C::Blanco);
				Disco(D, 80, 80, 5, C::Blanco);
				Hechas.Lista.push_back({D.Codigo, Bd});
				const double F = std::clamp(Lc.bola, -1.0, 1.0);
				Disco(D, 80 + 30 * F, 110 + 4.090909090909091 * F * F, 6, C::Fondo);
				break;
			}
			case instrumento::Direccional:
			{
				const double Hd = Lc.rumbo_giroscopico;
				for (int32_t I = 0; I < 72; ++I)
				{
					const bool bPar = I % 2 == 0;
					// Subtracting the heading turns the whole card, so the current heading comes
					// to the top under the orange mark.
					Li.TrazarSegmento(En(I * 5 - Hd, 74 - (bPar ? 12 : 7)), En(I * 5 - Hd, 72), (bPar ? 2.2 : 1.3) / 2, 0, 0);
				}
				// Each label stands on the card, upright towards the rim, 2 pixels to a font unit.
				for (int32_t I = 0; I < 12; ++I)
				{
					const double A = I * 30 - Hd, Ar = A * Grado;
					const PuntoDeTrazo P = En(A, 50);
					const TextoEnTrazos T = trazar_texto(Rotulos[I], Estilo());
					const double Cs = std::cos(Ar), Sn = std::sin(Ar);
					const auto girar = [&](const PuntoDeTrazo& G) {
						// Centres the label on its width and on font height 3, and flips Y because
						// the font grows upwards while the screen grows downwards. The rotation
						// that follows turns it with the card.
						const double X = (G.X - T.Ancho / 2) * 2, Y = -(G.Y - 3) * 2;
						return PuntoDeTrazo{P.X + X * Cs - Y * Sn, P.Y + X * Sn + Y * Cs};
					};
					for (const SegmentoDeTrazo& S : T.Segmentos) Li.TrazarSegmento(girar(S.Desde), girar(S.Hasta), 1.1, 0, 0);
				}
				Volcar(D, C::Blanco);
				Hechas.Lista.push_back({D.Codigo, -Hd});
				segmento(80, 4, 80, 20, 1.5);
				Volcar(D, C::Naranja);
				segmento(80, 62, 80, 96, 1.5);
				segmento(62, 78, 98, 78, 1.5);
				segmento(72, 94, 88, 94, 1.25);
				Volcar(D, C::Blanco);
				break;
			}
			case instrumento::Variometro:
			{
				const bool bMetros = Configuracion.VarioEnMetros != 0;
				// The reading arrives in feet per minute, and 0.00508 converts it to metres per
				// second: 984 becomes 5, full scale on the metric face.
				const double V = bMetros ? Lc.velocidad_vertical * 0.00508 : Lc.velocidad_vertical;
				aguja(D, std::clamp(V * (bMetros ? 0.2 : 0.0005), -1.0, 1.0) * 170 + 270, 68);
				break;
			}
			case instrumento::Tacometro:
			case instrumento::Par:
			{
				const double F = Motor.Fondo > 0 ? Motor.Fondo : 1;
				const double V = D.Codigo == instrumento::Par ? Lc.par : Lc.rpm;
				aguja(D, std::clamp(V, 0.0, F) * 270 / F - 135, 68);
				break;
			}
			case instrumento::PresionDeAdmision:
				// Readings are held between 10 and 40, the ends of the printed scale. Standard
				// sea-level pressure, 29.92, points to about 44 degrees.
				aguja(D, (std::clamp(Lc.presion_de_admision, 10.0, 40.0) - 10) * 9 - 135, 68);
				break;
			case instrumento::Combustible:
				// The floor of 1 avoids dividing by zero on a type without tank capacity. A
				// half-full tank points straight up.
				aguja(D, std::clamp(Lc.combustible / std::max(CombustibleLleno, 1.0), 0.0, 1.0) * 120 - 60, 66);
				break;
			case instrumento::Navegacion:
				// Outside the beams the readings keep their last values, so the needles are hidden
				// and two red flags take their place.
				if (Lc.ils_valido)
				{
					const double X = 80 + 11 * std::clamp(Lc.localizador, -2.5, 2.5), Y = 80 - 11 * std::clamp(Lc.senda, -2.5, 2.5);
					segmento(X, 20, X, 140, 1.5);
					segmento(20, Y, 140, Y, 1.5);
					Volcar(D, C::Blanco);
				}
				else
				{
					segmento(40, 54, 62, 54, 5);
					segmento(106, 70, 106, 92, 5);
					Volcar(D, C::Rojo);
					Texto("NAV", 51, 54, 6);
					Texto("GS", 106, 81, 5);
					Volcar(D, C::Blanco);
				}
				break;
			case instrumento::Brujula:
			{
				const double Hd = Lc.rumbo_brujula;
				// Brings the difference into -180 to 180, so marks show across north: at heading
				// 355, the mark for 5 degrees lies 10 degrees away and not 350.
				const auto envolver = [](double A) { return std::remainder(A, 360.0); };
				for (int32_t I = 0; I < 72; ++I)
				{
					const double A = envolver(I * 5 - Hd);
					if (std::abs(A) > 40) continue;
					// The card is seen edge on as a drum of radius 95 pixels, so marks crowd
					// together towards the sides; at the 40 degree limit they stand 61 pixels from
					// the centre.
					const double X = 80 + 95 * std::sin(A * Grado);
					segmento(X, 102, X, I % 2 ? 96 : 90, I % 2 ? 0.6 : 1);
				}
				for (int32_t I = 0; I < 12; ++I)
				{
					const double A = envolver(I * 30 - Hd) * Grado;
					// Labels stop at 38 degrees, slightly before the marks, as they have width of
					// their own.
					if (std::abs(A) > 0.6632251157578453) continue;
					// The text shrinks with the cosine to follow the curve of the drum: 16 high in
					// the middle, about 12.6 at the edge.
					Texto(Rotulos[I], 80 + 95 * std::sin(A), 76, 16 * std::cos(A));
				}
				Volcar(D, C::Blanco);
				Hechas.Lista.push_back({D.Codigo, -Hd});
				segmento(80, 54, 80, 112, 1);
				Volcar(D, C::Naranja);
				break;
			}
			default: break;
			}
		return Hechas;
	}
}
