// The glass displays drawn from the display state: the primary flight display (and the standby
// display, the same at half size), the navigation display, engines and fuel, gear and brakes,
// and the autopilot's mode panel.
#include "Aviacion/pantallas_de_cabina.h"

#include "Calendario/numeros_y_palabras.h"
#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Grado = 3.14159265358979323846 / 180;

		// Brings an angle into the range above -180 up to and including 180, so that differences
		// of headings go the short way round: 350 gives -10, -190 gives 170, and -180 gives 180.
		double envolver(double A)
		{
			double R = std::fmod(A, 360.0);
			if (R > 180) R -= 360;
			else if (R <= -180) R += 360;
			return R;
		}

		std::string entero(double V) { return std::to_string(std::lround(V)); }

		// Display units (u, v) land at tile pixel (x + u s, y + v s); lengths and radii scale by s.
		struct Pincel
		{
			TeselaDePantalla& T;
			double X = 0, Y = 0, S = 1;
			double u(double U) const { return X + U * S; }
			double v(double V) const { return Y + V * S; }
			// R is half the line's thickness, unlike the full Grosor that Linea, Arco and Marco
			// take. The stroke waits in the canvas for Volcar.
			void Segmento(double U0, double V0, double U1, double V1, double R) const { T.lienzo.TrazarSegmento({u(U0), v(V0)}, {u(U1), v(V1)}, R * S, 0, 0); }
			void Texto(std::string_view Cadena, double U, double V, double Alto, int32_t Alineacion = 0) const { T.Texto(Cadena, u(U), v(V), Alto * S, Alineacion); }
			void Rectangulo(double U0, double V0, double U1, double V1, const ColorDePantalla& Color) const { T.Rellenar(u(U0), v(V0), u(U1), v(V1), Color); }
			void Disco(double U, double V, double R, const ColorDePantalla& Color) const { T.Disco(u(U), v(V), R * S, Color); }
			void Recortar(double U0, double V0, double U1, double V1) const { T.Recortar(u(U0), v(V0), u(U1), v(V1)); }
			// Call it after Volcar, not before: the clip acts when strokes are poured, so opening
			// it early would let them spill out.
			void TodaLaTesela() const
			{
				T.recorte_x0 = T.recorte_y0 = 0;
				T.recorte_x1 = T.recorte_y1 = T.lado - 1;
			}
			void Volcar(const ColorDePantalla& Color) const { T.Volcar(Color); }
		};
	}

	std::string texto_de_radioaltura(double Pies)
	{
		// Written as a negation so that an undefined height also gives the empty text, which hides
		// the reading.
		if (!(Pies < 2500)) return {};
		// Steps of ten from 50 feet up, single feet below: 347 reads 350 and 47.4 reads 47.
		return entero(Pies >= 50 ? std::round(Pies / 10) * 10 : Pies);
	}

	// The margin lets a setting rounded to 1013 count as standard, being 0.25 away, while 1014 is
	// shown as a number.
	std::string texto_de_qnh(double Qnh) { return std::abs(Qnh - 1013.25) >= 0.3 ? "QNH " + entero(Qnh) : "STD"; }

	double desplazamiento_de_variometro(double W)
	{
		const double A = std::abs(W);
		// Three straight pieces that meet at 40 and 65 units, each flatter than the one before:
		// 500 gives 20, 1500 gives 52.5 and 6000 gives 90, where the scale stops.
		const double M = A <= 1000 ? A * 0.04 : A <= 2000 ? 40 + (A - 1000) * 0.025 : 65 + 25 * std::min(1.0, (A - 2000) * 0.00025);
		return W < 0 ? -M : M;
	}

	// The factor is in radians per percent, hence the division by Grado. 0 stands at -120 degrees,
	// 100 at about 70.9 and 110 at 90; values outside that range rest at the ends.
	double angulo_de_empuje(double Porcentaje) { return std::clamp(Porcentaje, 0.0, 110.0) * 0.0333199220835281 / Grado - 120; }
	// A fifth of a degree of arc per degree of temperature: 0 is at -100, 600 at 20 and 1000 at
	// 100.
	double angulo_de_temperatura(double Grados) { return std::clamp(Grados, 0.0, 1000.0) * 0.2 - 100; }
	// 2 is down, 0 is up and 1 is anything between, with a hundredth of tolerance at either end.
	int32_t estado_del_tren(double Tren) { return Tren > 0.99 ? 2 : Tren > 0.01 ? 1 : 0; }

	std::array<std::string, 4> textos_del_panel_de_mando(const EstadoDePantallas& E)
	{
		const double Vs = E.lecturas.velocidad_vertical;
		// A negative target heading means there is none and gives dashes. The vertical speed is
		// the present reading, rounded to hundreds: 1234 becomes 1200, and anything within 100 of
		// level gives dashes.
		return {entero(E.velocidad_objetivo), E.rumbo_objetivo >= 0 ? numero_con_ceros(E.rumbo_objetivo, 3) : "---",
		        numero_con_ceros(E.altitud_objetivo, 5), std::abs(Vs) > 100 ? entero(Vs / 100) + "00" : "-----"};
	}

	// Fills and discs reach the picture at once while strokes wait for Volcar, so the order of the
	// blocks decides what lies on top. All positions are display units that Pincel moves and
	// scales, which lets the standby display share this code.
	void PantallasDeCabina::PintarPrimaria(const EstadoDePantallas& E, double X, double Y, double S)
	{
		const Pincel P{tesela, X, Y, S};
		const LecturasDeVuelo& L = E.lecturas;
		// Centre of the attitude picture in display units, and K, the units per degree of pitch.
		const double Cx = 178, Cy = 178, K = 4.2;
		const double Cab = L.cabeceo, Rb = L.alabeo * Grado, Sr = std::sin(Rb), Cr = std::cos(Rb);

		// 1. Sky and ground, pixel by pixel over the attitude rectangle.
		if (tesela.imagen)
		{
			const ColorDePantalla Cielo{0.10f, 0.42f, 0.86f}, Tierra{0.52f, 0.32f, 0.12f};
			const uint8_t BC[4] = {uint8_t(Cielo.R * 255 + 0.5f), uint8_t(Cielo.G * 255 + 0.5f), uint8_t(Cielo.B * 255 + 0.5f), 255};
			const uint8_t BT[4] = {uint8_t(Tierra.R * 255 + 0.5f), uint8_t(Tierra.G * 255 + 0.5f), uint8_t(Tierra.B * 255 + 0.5f), 255};
			// The far edge is exclusive, as in Rellenar. On the standby display, 98 to 258 becomes
			// pixels 145 to 224.
			const int32_t C0 = std::max(int32_t(std::floor(P.u(98))), tesela.recorte_x0), C1 = std::min(int32_t(std::ceil(P.u(258))) - 1, tesela.recorte_x1);
			const int32_t F0 = std::max(int32_t(std::floor(P.v(70))), tesela.recorte_y0), F1 = std::min(int32_t(std::ceil(P.v(286))) - 1, tesela.recorte_y1);
			const double Px = P.u(Cx), Py = P.v(Cy), Pk = K * S * Cab;
			for (int32_t F = F0; F <= F1; ++F)
			{
				const int32_t IY = F + tesela.origen_y;
				if (IY < 0 || IY >= tesela.imagen->alto) continue;
				for (int32_t C = C0; C <= C1; ++C)
				{
					const int32_t IX = C + tesela.origen_x;
					if (IX < 0 || IX >= tesela.imagen->ancho) continue;
					// Signed distance of the pixel centre from the horizon, positive on the sky
					// side. With wings level and 5 degrees nose up, Pk is 21 units, so the horizon
					// lies 21 units below the centre. In a positive bank the ground rises on the
					// right.
					const bool bCielo = (C + 0.5 - Px) * -Sr + (Py - (F + 0.5)) * Cr + Pk > 0;
					std::copy(bCielo ? BC : BT, (bCielo ? BC : BT) + 4, tesela.imagen->Pixel(IX, IY));
				}
			}
		}
		P.Recortar(98, 70, 258, 286);
		// 2. Horizon and 3. the pitch ladder.
		{
			// The point of the horizon nearest the centre, on the same line that parts the sky
			// from the ground above; both must change together.
			const double HX = Cx + K * Cab * Sr, HY = Cy + K * Cab * Cr;
			P.Segmento(HX - 200 * Cr, HY + 200 * Sr, HX + 200 * Cr, HY - 200 * Sr, 1);
			for (int32_t I = -12; I <= 12; ++I)
			{
				const double Q = I * 2.5;
				// The zero line is the horizon, already drawn. Lines more than 22 degrees from the
				// present pitch are skipped: at 10 degrees up, those from -10 to 30 remain.
				if (std::abs(Q) < 0.1 || std::abs(Q - Cab) > 22) continue;
				const bool bDiez = I % 4 == 0, bCinco = I % 2 == 0;
				const double Medio = bDiez ? 30 : bCinco ? 18 : 8, H = K * (Q - Cab);
				const double MX = Cx - H * Sr, MY = Cy - H * Cr;
				P.Segmento(MX - Medio * Cr, MY + Medio * Sr, MX + Medio * Cr, MY - Medio * Sr, 0.8);
				if (!bDiez) continue;
				// The numbers sit beyond both ends of the tilted line, and carry no sign below the
				// horizon.
				for (const double Lado : {-44.0, 44.0}) P.Texto(entero(std::abs(Q)), MX + Lado * Cr, MY - Lado * Sr, 8);
			}
			// Horizon and ladder are poured while the clip still holds them inside the attitude
			// rectangle.
			P.Volcar(paleta::Blanco);
		}
		P.TodaLaTesela();
		// 4. The bank scale and 5. its pointer.
		const auto en = [&](double Angulo, double R) { return std::pair<double, double>{Cx + std::sin(Angulo * Grado) * R, Cy - std::cos(Angulo * Grado) * R}; };
		for (const double A : {-45.0, -30.0, -20.0, -10.0, 0.0, 10.0, 20.0, 30.0, 45.0})
		{
			const auto [X0, Y0] = en(A, 96);
			// The marks at 0 and at 30 on either side are 12 units long, the others 7.
			const auto [X1, Y1] = en(A, A == 0 || std::abs(A) == 30 ? 108 : 103);
			P.Segmento(X0, Y0, X1, Y1, 1);
		}
		// Arco is called on the tile itself, past Pincel, so its centre, radius and thickness have
		// to be scaled here by hand.
		tesela.Arco(P.u(Cx), P.v(Cy), 96 * S, -45, 45, 1.6 * S);
		P.Volcar(paleta::Blanco);
		{
			// The tip stands just inside the arc of radius 96, at the opposite of the bank angle:
			// a bank of 20 puts it at -20, turning with the horizon.
			const auto [AX, AY] = en(-L.alabeo, 94);
			const auto [BX, BY] = en(-L.alabeo - 4, 84);
			const auto [CX2, CY2] = en(-L.alabeo + 4, 84);
			P.Segmento(AX, AY, BX, BY, 1.1);
			P.Segmento(BX, BY, CX2, CY2, 1.1);
			P.Segmento(CX2, CY2, AX, AY, 1.1);
			P.Volcar(paleta::Amarillo);
		}
		// 6. The aircraft symbol, a black edge under the yellow.
		for (const double Ancho : {6.0, 3.4})
		{
			const double R = Ancho / 2;
			P.Segmento(Cx - 62, Cy, Cx - 22, Cy, R);
			P.Segmento(Cx - 22, Cy, Cx - 22, Cy + 9, R);
			P.Segmento(Cx + 62, Cy, Cx + 22, Cy, R);
			P.Segmento(Cx + 22, Cy, Cx + 22, Cy + 9, R);
			P.Segmento(Cx - 3, Cy, Cx + 3, Cy, R);
			// Each pass is poured before the next, so the narrower yellow leaves 1.3 units of
			// black around it.
			P.Volcar(Ancho > 4 ? paleta::Negro : paleta::Amarillo);
		}
		// 7. Radio height.
		if (const std::string Ra = texto_de_radioaltura(E.radioaltura); !Ra.empty())
		{
			P.Texto(Ra, Cx, 262, 12);
			// The colour follows the unrounded height: 399 feet reads 400 but is still amber.
			P.Volcar(E.radioaltura >= 400 ? paleta::Verde : paleta::Ambar);
		}
		// 8. Localizer and glide-slope scales.
		if (L.ils_valido)
		{
			// Two dots on each side of the centre, 18 units apart, on both scales. The diamonds
			// below move 18 units for each unit of deviation, so a localizer of 1 lies on the
			// first dot.
			for (const int32_t I : {-2, -1, 1, 2})
			{
				P.Disco(Cx + 18 * I, 276, 2.5, paleta::Blanco);
				P.Disco(264, Cy + 18 * I, 2.5, paleta::Blanco);
			}
			for (const auto& [DX, DY] : {std::pair<double, double>{Cx + 18 * L.localizador, 276}, {264, Cy - 18 * L.senda}})
			{
				P.Segmento(DX - 6, DY, DX, DY - 5, 1);
				P.Segmento(DX, DY - 5, DX + 6, DY, 1);
				P.Segmento(DX + 6, DY, DX, DY + 5, 1);
				P.Segmento(DX, DY + 5, DX - 6, DY, 1);
			}
			P.Volcar(paleta::Magenta);
		}
		// 9-12. The speed tape, its limits and the target.
		const double V = L.velocidad_indicada;
		// 3.4 units for each unit of speed, higher speeds further up. The tape shows about 32
		// either way, and the loop runs to 40 so that numbers slide in from the edges.
		const auto y = [&](double W) { return Cy - (W - V) * 3.4; };
		P.Rectangulo(18, 70, 78, 286, paleta::Gris);
		P.Recortar(18, 70, 78, 286);
		// Starts on a multiple of ten: at 137 the marks run from 90 to 170. Being whole numbers,
		// they can be tested exactly with fmod below.
		for (double W = std::floor((V - 40) / 10) * 10; W <= V + 40; W += 10)
		{
			if (W < 30) continue;
			P.Segmento(68, y(W), 78, y(W), 0.8);
			if (std::fmod(W, 20) == 0) P.Texto(entero(W), 52, y(W), 9);
		}
		P.Volcar(paleta::Blanco);
		// Zero means no limit. Otherwise red dashes, 3 of speed long with gaps of 3, climb from
		// the limit, once it comes within 60 of the present speed.
		if (E.velocidad_maxima > 0 && E.velocidad_maxima < V + 60)
		{
			for (double W = E.velocidad_maxima; W < V + 60; W += 6) P.Segmento(74, y(W), 74, y(W + 3), 2.5);
			P.Volcar(paleta::Rojo);
		}
		if (E.velocidad_minima > 0)
		{
			// The amber bar goes down from the minimum speed to 60 below the present one, but not
			// under 30, where the marks also stop.
			P.Segmento(74, y(E.velocidad_minima), 74, y(std::max(V - 60, 30.0)), 1.5);
			P.Volcar(paleta::Ambar);
		}
		if (E.velocidad_objetivo > 0)
		{
			const double Yt = std::clamp(y(E.velocidad_objetivo), 70.0, 286.0);
			P.Segmento(78, Yt, 86, Yt - 6, 1);
			P.Segmento(78, Yt, 86, Yt + 6, 1);
			P.Volcar(paleta::Magenta);
		}
		P.TodaLaTesela();
		// 13. Trend, 14. the speed index, 15. Mach.
		if (std::abs(E.tendencia) > 2)
		{
			// Uses the tape's scale, so the end of the line points at the speed the trend leads
			// to: a trend of 10 is 34 units long.
			P.Segmento(82, Cy, 82, Cy - 3.4 * E.tendencia, 1);
			P.Volcar(paleta::Amarillo);
		}
		P.Segmento(18, Cy, 84, Cy, 1.3);
		P.Volcar(paleta::Amarillo);
		if (L.mach > 0.45)
		{
			char Texto[16];
			// The point is written by the format and the digits are thousandths: 0.784 becomes
			// .784.
			std::snprintf(Texto, sizeof Texto, ".%03ld", std::lround(L.mach * 1000));
			P.Texto(Texto, 48, 300, 11);
			P.Volcar(paleta::Verde);
		}
		// 16-20. The altitude tape, target, window and setting.
		const double Alt = L.altitud_indicada;
		// 0.14 units per foot. The 800 feet drawn either way make 112 units, just over the 108 of
		// half the tape.
		const auto z = [&](double H) { return Cy - (H - Alt) * 0.14; };
		P.Rectangulo(290, 70, 346, 286, paleta::Gris);
		P.Recortar(290, 70, 346, 286);
		for (double H = std::floor((Alt - 800) / 100) * 100; H <= Alt + 800; H += 100)
		{
			// The absolute value serves heights below zero as well. Every fifth mark is longer and
			// numbered in hundreds, 10500 as 105.
			const bool bQuinientos = std::fmod(std::abs(H), 500) == 0;
			P.Segmento(290, z(H), bQuinientos ? 302 : 296, z(H), 0.8);
			if (bQuinientos) P.Texto(entero(H / 100), 322, z(H), 9);
		}
		P.Volcar(paleta::Blanco);
		if (E.altitud_objetivo > 0)
		{
			// A target beyond the tape is held at its end instead of vanishing.
			const double Yt = std::clamp(z(E.altitud_objetivo), 72.0, 284.0);
			tesela.Marco(P.u(290), P.v(Yt - 6), P.u(300), P.v(Yt + 6), 2 * S);
			P.Volcar(paleta::Cian);
		}
		P.TodaLaTesela();
		// Painted after the tape has been poured, so that the black covers the marks behind the
		// window.
		P.Rectangulo(286, Cy - 11, 350, Cy + 11, paleta::Negro);
		tesela.Marco(P.u(286), P.v(Cy - 11), P.u(350), P.v(Cy + 11), 2 * S);
		P.Volcar(paleta::Amarillo);
		// In steps of 20 feet: 10533 reads 10540.
		P.Texto(entero(std::round(Alt / 20) * 20), 318, Cy, 11);
		P.Volcar(paleta::Verde);
		if (E.altitud_objetivo > 0) P.Texto(entero(E.altitud_objetivo), 318, 58, 10);
		P.Texto(texto_de_qnh(L.qnh), 318, 300, 10);
		P.Volcar(paleta::Cian);
		// 21-22. Vertical speed.
		for (const double W : {-6000.0, -2000.0, -1000.0, 0.0, 1000.0, 2000.0, 6000.0})
		{
			const double M = desplazamiento_de_variometro(W);
			P.Segmento(362, Cy - M, 356, Cy - M, 0.8);
			if (W != 0) P.Texto(entero(std::abs(W) / 1000), 350, Cy - M, 7);
		}
		P.Volcar(paleta::Blanco);
		{
			const double Vs = L.velocidad_vertical, M = desplazamiento_de_variometro(Vs);
			// The needle turns about a fixed point at the right, level with the centre; its left
			// end takes the same offset as the marks, so it meets them.
			P.Segmento(360, Cy - M, 380, Cy, 1.2);
			// In hundreds, set 10 units beyond the needle's end: above it in a climb, below in a
			// descent. 1840 reads 18.
			if (std::abs(Vs) > 200) P.Texto(entero(std::abs(Vs) / 100), 368, Cy - M + (Vs > 0 ? -10 : 10), 8);
			// The needle stops at 6000, so past that the amber colour and the number tell that the
			// rate is higher.
			P.Volcar(std::abs(Vs) > 6000 ? paleta::Ambar : paleta::Verde);
		}
		// 23-26. The heading tape, target, track and index.
		const double Hd = L.rumbo_giroscopico, Yh = 318;
		P.Rectangulo(98, Yh - 2, 258, Yh + 26, paleta::Gris);
		P.Recortar(98, Yh - 2, 258, Yh + 26);
		// D may run below 0 or past 360 near north; it stays continuous here and is wrapped only
		// for the label.
		for (double D = std::floor((Hd - 30) / 5) * 5; D <= Hd + 30; D += 5)
		{
			const double Xd = Cx + 3 * envolver(D - Hd);
			const bool bDiez = std::fmod(std::abs(D), 10) == 0;
			P.Segmento(Xd, Yh, Xd, Yh + (bDiez ? 8 : 4), 0.8);
			if (bDiez)
			{
				// The second fmod brings negative values into 0 to 360: -10 becomes 350 and reads
				// 35, while 360 reads 0.
				const double N = std::fmod(std::fmod(D, 360.0) + 360.0, 360.0);
				P.Texto(entero(N / 10), Xd, Yh + 17, 9);
			}
		}
		P.Volcar(paleta::Blanco);
		if (E.rumbo_objetivo >= 0)
		{
			// Three units per degree, the short way round: target 350 on heading 10 lies 60 units
			// to the left.
			const double Xt = Cx + 3 * envolver(E.rumbo_objetivo - Hd);
			P.Segmento(Xt - 5, Yh, Xt, Yh + 7, 1);
			P.Segmento(Xt + 5, Yh, Xt, Yh + 7, 1);
			P.Volcar(paleta::Cian);
		}
		// A disc is cut by the clip at the moment of the call, so it must come before the clip is
		// opened.
		P.Disco(Cx + 3 * envolver(E.derrota - Hd), Yh + 5, 3, paleta::Verde);
		P.TodaLaTesela();
		P.Segmento(Cx, Yh + 10, Cx, Yh - 6, 1.3);
		P.Volcar(paleta::Amarillo);
		// 27-28. The flight-mode annunciator.
		P.Segmento(4, 46, 380, 46, 0.5);
		for (const double Xs : {76.0, 152.0, 228.0, 304.0}) P.Segmento(Xs, 6, Xs, 44, 0.5);
		P.Volcar(paleta::Gris);
		P.Texto(E.modo_empuje, 38, 18, 9);
		P.Texto(E.modo_vertical, 114, 18, 9);
		P.Texto(E.modo_lateral, 190, 18, 9);
		P.Volcar(paleta::Verde);
		if (E.piloto_automatico)
		{
			P.Texto("AP1", 342, 14, 9);
			P.Texto("A/THR", 342, 34, 9);
			P.Volcar(paleta::Blanco);
		}
	}
}

namespace mulvo::escena::aviacion
{
	void PantallasDeCabina::PintarNavegacion(const EstadoDePantallas& E)
	{
		TeselaDePantalla& T = tesela;
		const Pincel P{T, 0, 0, 1};
		const double Hd = E.lecturas.rumbo_giroscopico;
		// Angles are relative to the aircraft's heading, clockwise from straight up, about its
		// place at (192, 320).
		const auto en = [](double A, double R) { return std::pair<double, double>{192 + R * std::sin(A * Grado), 320 - R * std::cos(A * Grado)}; };
		for (int32_t D = 0; D < 360; D += 5)
		{
			// D is a true mark of the compass rose and A its place on the screen; marks over 55
			// degrees off the nose are left out.
			const double A = envolver(D - Hd);
			if (std::abs(A) > 55) continue;
			const auto [X0, Y0] = en(A, 250 - (D % 10 == 0 ? 12 : 6));
			const auto [X1, Y1] = en(A, 250);
			P.Segmento(X0, Y0, X1, Y1, 0.8);
			if (D % 30 == 0)
			{
				const auto [XT, YT] = en(A, 226);
				P.Texto(std::to_string(D / 10), XT, YT, 11);
			}
		}
		T.Arco(192, 320, 250, -55, 55, 1.6);
		T.Arco(192, 320, 125, -55, 55, 1.0);
		P.Volcar(paleta::Blanco);
		// The point is 50 degrees left of the nose at radius 113, just inside the inner arc. That
		// arc has half the outer radius, hence half the range.
		P.Texto(entero(E.escala_nd / 2), 105.43697792755547, 247.36500010542107, 9);
		P.Volcar(paleta::Cian);
		P.Segmento(192, 60, 192, 76, 1.5);
		P.Volcar(paleta::Amarillo);
		{
			const auto [XD, YD] = en(envolver(E.derrota - Hd), 248);
			P.Disco(XD, YD, 3, paleta::Verde);
		}
		if (!E.puntos.empty())
		{
			// Pixels per nautical mile: a range of 50 gives 5. The floor of 1 avoids dividing by
			// zero.
			const double O = 250 / std::max(E.escala_nd, 1.0);
			std::vector<std::pair<double, double>> Donde;
			// x runs along bearing 0 and y along bearing 90. A point 20 miles out on y, with
			// heading 90 and a range of 50, falls straight ahead at 100 pixels.
			for (const PuntoDePantalla& Q : E.puntos)
				Donde.push_back(en(Q.x == 0 && Q.y == 0 ? 0.0 : std::atan2(Q.y, Q.x) / Grado - Hd, O * std::hypot(Q.x, Q.y)));
			// The route line starts from the aircraft and joins the points in their given order.
			std::pair<double, double> Antes{192, 320};
			for (const auto& D : Donde)
			{
				P.Segmento(Antes.first, Antes.second, D.first, D.second, 1);
				Antes = D;
			}
			// Setting the clip after the strokes is enough, since it acts at the pour. It keeps
			// the route and the names out of the text lines at the top.
			T.Recortar(0, 40, 384, 330);
			P.Volcar(paleta::Verde);
			for (size_t I = 0; I < Donde.size(); ++I)
			{
				const auto [X, Y] = Donde[I];
				P.Segmento(X - 5, Y, X, Y - 5, 0.8);
				P.Segmento(X, Y - 5, X + 5, Y, 0.8);
				P.Segmento(X + 5, Y, X, Y + 5, 0.8);
				P.Segmento(X, Y + 5, X - 5, Y, 0.8);
				P.Texto(E.puntos[I].nombre, X + 8, Y - 9, 8, -1);
			}
			P.Volcar(paleta::Blanco);
			P.TodaLaTesela();
		}
		P.Segmento(192, 306, 192, 338, 1.5);
		P.Segmento(176, 316, 208, 316, 1.5);
		P.Segmento(184, 334, 200, 334, 1.25);
		P.Volcar(paleta::Amarillo);
		P.Texto("GS " + entero(E.velocidad_suelo) + "  TAS " + entero(E.velocidad_verdadera), 8, 14, 9, -1);
		P.Volcar(paleta::Blanco);
		if (E.viento >= 1)
		{
			P.Texto(numero_con_ceros(E.viento_desde, 3) + "/" + entero(E.viento), 8, 30, 9, -1);
			P.Volcar(paleta::Verde);
		}
		if (!E.puntos.empty())
		{
			// The first point of the route is the one named here, with its straight distance from
			// the aircraft.
			P.Texto(E.puntos[0].nombre, 376, 14, 9, 1);
			P.Texto(entero(std::hypot(E.puntos[0].x, E.puntos[0].y)) + " NM", 376, 30, 9, 1);
			P.Volcar(paleta::Blanco);
		}
	}

	void PantallasDeCabina::PintarMotores(const EstadoDePantallas& E)
	{
		TeselaDePantalla& T = tesela;
		const Pincel P{T, 0, 0, 1};
		// At least one engine and at most two are drawn, and the same limit bounds the index into
		// the engine arrays.
		const int32_t N = std::clamp(E.motores, 1, 2);
		const auto en = [](double X, double Y, double A, double R) { return std::pair<double, double>{X + R * std::sin(A * Grado), Y - R * std::cos(A * Grado)}; };
		for (int32_t I = 0; I < N; ++I)
		{
			const double X = N == 1 ? 192 : 100 + 184 * I;
			// Draws the arc as Partes chords between two angles; Radio is half the line's
			// thickness, R the radius of the arc.
			const auto arco = [&](double Y, double R, double Desde, double Hasta, int32_t Partes, double Radio) {
				for (int32_t K = 0; K < Partes; ++K)
				{
					const auto [X0, Y0] = en(X, Y, Desde + (Hasta - Desde) * K / Partes, R);
					const auto [X1, Y1] = en(X, Y, Desde + (Hasta - Desde) * (K + 1) / Partes, R);
					P.Segmento(X0, Y0, X1, Y1, Radio);
				}
			};
			arco(92, 52, angulo_de_empuje(0), angulo_de_empuje(100), 63, 1);
			for (const double V : {0.0, 20.0, 40.0, 60.0, 80.0, 100.0})
			{
				const auto [X0, Y0] = en(X, 92, angulo_de_empuje(V), 44);
				const auto [X1, Y1] = en(X, 92, angulo_de_empuje(V), 52);
				P.Segmento(X0, Y0, X1, Y1, 0.8);
			}
			P.Volcar(paleta::Blanco);
			// The red stretch from 100 to 110 percent is thicker and poured apart, as it needs
			// another colour.
			arco(92, 52, angulo_de_empuje(100), angulo_de_empuje(110), 6, 1.5);
			P.Volcar(paleta::Rojo);
			{
				// The needle is held between 0 and 110 but the number is not: 115 shows the needle
				// at 110 and the text 115.0.
				const auto [XA, YA] = en(X, 92, angulo_de_empuje(E.empuje_motor[I]), 50);
				P.Segmento(X, 92, XA, YA, 1.5);
				char Texto[32];
				std::snprintf(Texto, sizeof Texto, "%.1f", E.empuje_motor[I]);
				P.Texto(Texto, X + 14, 118, 13);
				P.Volcar(paleta::Verde);
			}
			// The arc ends at 90 degrees, which stands for 950; the needle may pass it, up to
			// 1000.
			arco(196, 36, -100, 90, 63, 1);
			P.Volcar(paleta::Blanco);
			{
				const auto [XA, YA] = en(X, 196, angulo_de_temperatura(E.temperatura_motor[I]), 34);
				P.Segmento(X, 196, XA, YA, 1.3);
				P.Texto(entero(E.temperatura_motor[I]), X, 222, 11);
				P.Texto(entero(E.caudal_motor[I]), X, 262, 11);
				P.Volcar(paleta::Verde);
			}
		}
		P.Texto(E.turbohelice ? "TQ" : "N1", 192, 60, 10);
		P.Texto("%", 192, 76, 9);
		P.Texto(E.turbohelice ? "ITT" : "EGT", 192, 196, 10);
		P.Texto("FF KG/H", 192, 262, 9);
		P.Volcar(paleta::Blanco);
		P.Texto("FOB " + entero(E.combustible_kg) + " KG", 20, 300, 11, -1);
		P.Volcar(paleta::Verde);
		P.Texto("FLAP", 300, 300, 10);
		P.Volcar(paleta::Blanco);
		// One dot per flap detent, and at least one. An index outside the range leaves every dot
		// grey.
		for (int32_t I = 0; I < std::max(E.flaps_detentes, 1); ++I) P.Disco(250 + 25 * I, 330, 3, I == E.flaps_indice ? paleta::Verde : paleta::Gris);
		P.Texto(entero(E.flaps_posicion), 300, 356, 11);
		P.Volcar(paleta::Verde);
	}

	void PantallasDeCabina::PintarTren(const EstadoDePantallas& E)
	{
		const Pincel P{tesela, 0, 0, 1};
		P.Texto("TREN", 192, 40, 12);
		P.Volcar(paleta::Blanco);
		const int32_t Estado = estado_del_tren(E.tren);
		// The three legs share one state, as the record carries a single gear position.
		for (const auto& [X, Y] : {std::pair<double, double>{192, 90}, {130, 140}, {254, 140}})
		{
			P.Segmento(X - 14, Y - 10, X + 14, Y - 10, 1);
			P.Segmento(X + 14, Y - 10, X, Y + 12, 1);
			P.Segmento(X, Y + 12, X - 14, Y - 10, 1);
		}
		// In transit the legs are red while the words below are amber, so the two need separate
		// pours.
		P.Volcar(Estado == 2 ? paleta::Verde : Estado == 1 ? paleta::Rojo : paleta::Gris);
		P.Texto(Estado == 2 ? "ABAJO Y BLOCADO" : Estado == 1 ? "EN TRANSITO" : "ARRIBA", 192, 186, 10);
		P.Volcar(Estado == 2 ? paleta::Verde : Estado == 1 ? paleta::Ambar : paleta::Blanco);
		P.Texto(E.freno_de_estacionamiento ? "FRENOS PUESTOS" : "FRENOS", 192, 230, 10);
		P.Volcar(E.freno_de_estacionamiento ? paleta::Ambar : paleta::Blanco);
		P.Texto("GW " + entero(E.peso_bruto) + " KG", 20, 300, 11, -1);
		P.Volcar(paleta::Verde);
	}

	void PantallasDeCabina::PintarPanelDeMando(const EstadoDePantallas& E)
	{
		const Pincel P{tesela, 0, 0, 1};
		// Covers only the top 96 rows; the rest stays the black laid down by PintarSiguiente.
		P.Rectangulo(0, 0, 384, 96, {0.02f, 0.02f, 0.03f});
		P.Texto("SPD", 40, 16, 9);
		P.Texto("HDG", 130, 16, 9);
		P.Texto("ALT", 236, 16, 9);
		P.Texto("V/S", 336, 16, 9);
		P.Volcar(paleta::Blanco);
		// The four texts come in the order of the headings above: speed, heading, altitude,
		// vertical speed.
		const std::array<std::string, 4> Valores = textos_del_panel_de_mando(E);
		P.Texto(Valores[0], 40, 52, 20);
		P.Texto(Valores[1], 130, 52, 20);
		P.Texto(Valores[2], 236, 52, 20);
		P.Texto(Valores[3], 336, 52, 16);
		P.Volcar(paleta::Ambar);
	}
}
