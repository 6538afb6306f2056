// The two-pilot glass cockpit of the large aircraft: shell and windscreen band, a rear wall
// with its door, seven screens and the autopilot strip, pedestal, overhead panel, three
// seats, yokes or sidesticks, and the builder choice by the shape.
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/casco_de_cabina.h"
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		using geo::ColorLineal;
		constexpr ColorLineal Forro{0.30f, 0.32f, 0.35f, 1}, Puerta{0.30f, 0.31f, 0.33f, 1}, ColorDeSuelo{0.08f, 0.08f, 0.09f, 1};
		constexpr ColorLineal Tablero{0.12f, 0.14f, 0.17f, 1}, Negro{0.03f, 0.03f, 0.035f, 1}, Asiento{0.06f, 0.065f, 0.08f, 1};
		constexpr ColorLineal Metal{0.55f, 0.55f, 0.56f, 1}, Mando{0.06f, 0.06f, 0.07f, 1}, Cara{1, 1, 1, 1};

		// Only narrows to float and scales nothing, so each caller multiplies metres by 100
		// itself.
		geo::Vector3f Cm(double X, double Y, double Z) { return {float(X), float(Y), float(Z)}; }
	}

	// The geometry is worked out in metres along an X axis that points forwards, so fraction T of
	// the fuselage lies at X0 - T * L. Eye points, control positions and quad corners go out in
	// centimetres, boxes and bars in metres. The sections must keep their order, because later
	// ones reuse the heights, half-widths and screen list of earlier ones.
	CabinaDeAvion cabina_grande(const ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const ColoresDeAvion& Colores)
	{
		CabinaDeAvion C;
		C.Construida = true;
		C.PanelDePantallas = true;
		C.DosGases = true;
		const FormaDeAvion& F = Modelo.Forma;
		const double L = F.LongitudFuselaje, W = F.AnchoFuselaje, H = F.AltoFuselaje, NF = F.FraccionDeMorro, X0 = Modelo.XDelMorro;

		// 1-2. Reference heights, places and eye points.
		const double ZE = 0.09 * H + 0.38;
		// Floor and ceiling both hang from the eye height, so they stay 1.73 m apart for any
		// fuselage. With H = 4, ZE is 0.74, the floor -0.44 and the ceiling 1.29.
		C.Suelo = ZE - 1.18;
		C.Techo = ZE + 0.55;
		const double XW = X0 - 0.86 * NF * L, XE = XW - 0.1;
		// The first pilot sits at negative Y and the second mirrors him. A fuselage 2.5 m wide
		// gives -0.5; from 2.9 m upwards the offset stays at -0.58.
		const double YC = -std::min(0.2 * W, 0.58);
		C.XDelPanel = XE + 0.85;
		const double XD = C.XDelPanel;
		C.OjoPiloto = Cm(XE * 100, YC * 100, ZE * 100);
		C.OjoSegundo = Cm(XE * 100, -YC * 100, ZE * 100);
		C.OjoTercero = Cm((XE - 0.95) * 100, 0, ZE * 100 + 5);

		// 3. Shell with the band of windscreen and side windows.
		const double XR = XE - 1.6, TR = (X0 - XR) / L;
		// Glass needs all the limits at once: a station between 0.55 and 0.86 of the nose
		// fraction, a height above 0.18 and a place within 0.45 * W of the centre. The band
		// therefore ends at XW, 0.1 m ahead of the eyes.
		CascoDeCabina Casco{F, X0, 40, 0.48, true, [&](double TM, double N, double A) {
			                    return TM > 0.55 * NF && TM < 0.86 * NF && N > 0.18 && std::abs(A) < 0.45 * W;
		                    },
		                    [](double) { return Forro; }};
		C.CuadrosDeVentana = anadir_casco(C.Malla, Casco, tramos_de_casco(0.4 * NF, TR, 0.06, L));

		// 4. Nose skin.
		CascoDeCabina Morro{F, X0, 40, 0.5, false, {}, [&](double Suma) { return Suma < -0.35 * H ? Colores.Panza : Colores.Base; }};
		std::vector<std::pair<double, double>> Tramos;
		// The twelve equal strips end at 0.56 * NF, just past 0.55 * NF where the windows begin,
		// so no gap shows between nose and glass.
		for (int I = 0; I < 12; ++I) Tramos.push_back({0.56 * NF * I / 12, 0.56 * NF * (I + 1) / 12});
		anadir_casco(C.MallaDelMorro, Morro, Tramos);

		// 5. Rear wall and its door, 0.9 x 1.95 m whatever the fuselage.
		const double WR = semiancho_de_forro(F, (X0 - XE) / L, ZE) - 0.02;
		// These two boxes leave the door opening between them, which holds only while WR exceeds
		// 0.45. WR is measured at the eyes, and the floor's aft edge uses it too.
		anadir_caja(C.Malla, XR - 0.05, XR, -WR, -0.45, C.Suelo, C.Techo, Forro);
		anadir_caja(C.Malla, XR - 0.05, XR, 0.45, WR, C.Suelo, C.Techo, Forro);
		// The leaf's front face lies 2 cm behind the wall's, which makes the door read as
		// recessed.
		anadir_caja(C.Malla, XR - 0.06, XR - 0.02, -0.45, 0.45, C.Suelo, C.Suelo + 1.95, Puerta);

		// 6. Floor, narrowing towards the panel.
		const double TP = (X0 - XD) / L;
		const double WF = semiancho_de_forro(F, TP, C.Suelo) - 0.02, ZS = C.Suelo * 100;
		// The floor runs 0.3 m past the panel so that the pedals, at XD + 0.1, stand on it.
		anadir_cuadro(C.Malla, Cm(XR * 100, WR * 100, ZS), Cm(XR * 100, -WR * 100, ZS), Cm((XD + 0.3) * 100, -WF * 100, ZS),
		              Cm((XD + 0.3) * 100, WF * 100, ZS), ColorDeSuelo, {0, 0, 1});

		// 7. Panel, glareshield and the autopilot panel.
		const double ZT = ZE - 0.15, WP = semiancho_de_forro(F, TP, ZT) - 0.02;
		// The board reaches from ZE - 0.63 to ZE - 0.15, so it is 0.48 m high whatever the
		// fuselage.
		anadir_caja(C.Malla, XD, XD + 0.05, -WP, WP, C.Suelo + 0.55, ZT, Tablero);
		anadir_caja(C.Malla, XD - 0.1, XD + 0.45, -WP, WP, ZT, ZT + 0.03, Negro);
		anadir_caja(C.Malla, XD - 0.14, XD - 0.08, -0.42, 0.42, ZT - 0.07, ZT + 0.01, Tablero);

		// 8. Seven screens.
		const double XF = XD - 0.005, ZP = ZT - 0.16;
		const ContextoDePantalla P{C, Cara};
		struct Celda
		{
			uint8_t I;
			double X, Y, Z, Medio;
		};
		// The first number picks the cell of the panel texture and is not the position in this
		// list. A pilot's two screens are 0.21 m apart and 0.184 m wide; with the 12 mm frame
		// margins of section 10 they take 0.208 m, so widening either makes the frames collide.
		const Celda Celdas[] = {{0, XF, YC - 0.11, ZP, 0.092},  {1, XF, YC + 0.1, ZP, 0.092},        {2, XF, 0, ZP, 0.092},
		                        {4, XF, -YC - 0.1, ZP, 0.092}, {5, XF, -YC + 0.11, ZP, 0.092},      {6, XF, -0.13, ZP - 0.17, 0.04},
		                        {3, XD - 0.07, 0, ZP - 0.22, 0.092}};
		// Has to run before section 10, which sizes its frames from C.Pantallas.
		for (const Celda& S : Celdas) pantalla_rectangular(P, S.I, S.X, S.Y, S.Z, S.Medio, S.Medio, 1);

		// 9. The autopilot strip: the top quarter of cell 7.
		const double XA = (XD - 0.145) * 100;
		// The texture is read as four cells across and two down: cell 7 is column 3 of row 1,
		// hence u from 0.75 and v from 0.5, and a quarter of its 0.5 height ends at 0.625. The
		// quad floats 5 mm in front of the box behind it.
		anadir_cuadro(C.MallaDelPanel, Cm(XA, -40, (ZT - 0.065) * 100), Cm(XA, 40, (ZT - 0.065) * 100), Cm(XA, 40, (ZT - 0.005) * 100),
		              Cm(XA, -40, (ZT - 0.005) * 100), Cara, {-1, 0, 0}, {0.75f, 0.5f}, {1.f, 0.625f});

		// 10. Screen frames.
		for (const PantallaDeCabina& S : C.Pantallas)
			anadir_caja(C.Malla, S.X / 100.0 + 0.004, S.X / 100.0 + 0.014, S.Y / 100.0 - (S.MedioAncho / 100.0 + 0.012),
			            S.Y / 100.0 + (S.MedioAncho / 100.0 + 0.012), S.Z / 100.0 - (S.MedioAlto / 100.0 + 0.012),
			            S.Z / 100.0 + (S.MedioAlto / 100.0 + 0.012), Negro);

		// 11. Pedestal, thrust levers and the flap lever.
		anadir_caja(C.Malla, XE - 0.35, XD, -0.2, 0.2, C.Suelo, C.Suelo + 0.72, Tablero);
		// One lever is modelled about its own foot and placed twice, 6 cm either side of the
		// centre line on the pedestal top.
		anadir_barra(C.MallaDeGases, {0, 0, 0}, {0, 0, 0.16}, 0.01, Metal);
		anadir_caja(C.MallaDeGases, -0.03, 0.03, -0.035, 0.035, 0.15, 0.19, Negro);
		C.PosicionesDeGases[0] = Cm((XE + 0.28) * 100, -6, (C.Suelo + 0.72) * 100);
		C.PosicionesDeGases[1] = Cm((XE + 0.28) * 100, 6, (C.Suelo + 0.72) * 100);
		// The flap lever goes into the fixed mesh, so unlike the thrust levers it has no position
		// of its own.
		anadir_caja(C.Malla, XE + 0.28 - 0.05, XE + 0.28 + 0.05, 0.12, 0.15, C.Suelo + 0.72, C.Suelo + 0.84, Metal);

		// 12. Sidesticks on side consoles for the single-aisle airliner, yokes for the others.
		if (Tipo.Id == "pasillo_unico")
		{
			C.Palanca = true;
			anadir_barra(C.MallaDeMando, {0, 0, 0}, {0, 0, 0.14}, 0.012, Mando);
			anadir_caja(C.MallaDeMando, -0.025, 0.03, -0.022, 0.022, 0.1, 0.2, Mando);
			// With YC = -0.58 the stick stands at 0.91 and its console spans 0.80 to 1.02.
			const double YL = std::abs(YC) + 0.33;
			for (double S : {-1.0, 1.0}) anadir_caja(C.Malla, XE - 0.1, XD - 0.05, S * YL - 0.11, S * YL + 0.11, C.Suelo, C.Suelo + 0.67, Tablero);
			C.PosicionesDeMando[0] = Cm(XE * 100 + 32, -YL * 100, (C.Suelo + 0.67) * 100);
			C.PosicionesDeMando[1] = Cm(XE * 100 + 32, YL * 100, (C.Suelo + 0.67) * 100);
		}
		else
		{
			C.Palanca = false;
			// The yoke's origin is the aft end of its column, which runs 0.3 m forwards towards
			// the board.
			anadir_barra(C.MallaDeMando, {0, 0, 0}, {0.3, 0, 0}, 0.014, Metal);
			anadir_barra(C.MallaDeMando, {0, -0.16, -0.02}, {0, 0.16, -0.02}, 0.018, Mando);
			for (double S : {-1.0, 1.0}) anadir_barra(C.MallaDeMando, {0, S * 0.16, -0.02}, {0, S * 0.17, 0.1}, 0.02, Mando);
			C.PosicionesDeMando[0] = Cm((XD - 0.32) * 100, YC * 100, (ZP - 0.25) * 100);
			C.PosicionesDeMando[1] = Cm((XD - 0.32) * 100, -YC * 100, (ZP - 0.25) * 100);
		}

		// 13. Pedals.
		anadir_caja(C.MallaDePedal, -0.02, 0.02, -0.05, 0.05, 0, 0.2, Negro);
		const double XPD = (XD + 0.1) * 100, ZPD = ZS + 3;
		// Order is left and right pedal of the first pilot, then of the second, each 11 cm from
		// the seat's centre.
		C.PosicionesDePedal = {Cm(XPD, (YC - 0.11) * 100, ZPD), Cm(XPD, YC * 100 + 11, ZPD), Cm(XPD, (-YC - 0.11) * 100, ZPD),
		                       Cm(XPD, -YC * 100 + 11, ZPD)};

		// 14. Overhead panel and its 52 switches.
		anadir_caja(C.Malla, XE - 0.3, XE + 0.55, -0.36, 0.36, C.Techo - 0.1, C.Techo, Tablero);
		// Four rows of thirteen; the outermost switch ends at 0.315, inside the panel's 0.36.
		for (int R = 0; R < 4; ++R)
			for (int J = -6; J <= 6; ++J)
				anadir_caja(C.Malla, XE + 0.18 * R - 0.24, XE + 0.18 * R - 0.2, 0.05 * J - 0.015, 0.05 * J + 0.015, C.Techo - 0.108,
				            C.Techo - 0.1, Negro);

		// 15. Seats.
		const ContextoDePantalla Asientos{C, Asiento};
		// Each seat is placed 0.1 m ahead of the eye point it serves, the third included.
		asiento_de_piloto(Asientos, XW, YC, 0.5);
		asiento_de_piloto(Asientos, XW, -YC, 0.5);
		asiento_de_piloto(Asientos, XE - 0.85, 0, 0.42);

		// Comes last because the sections above are still adding geometry to these meshes.
		for (geo::MallaGeo* M : {&C.Malla, &C.MallaDelMorro, &C.MallaDelPanel, &C.MallaDeMando, &C.MallaDeGases, &C.MallaDePedal}) M->CalcularTangentes();
		return C;
	}

	CabinaDeAvion cabina_para_tipo(const TipoDeAvion& Tipo, const ModeloDeAvion& Modelo, const PanelAnalogico& Panel)
	{
		const ColoresDeAvion Colores = colores_de_avion(Tipo.Id);
		// Panel matters only to the light cockpit, which may come back with Construida false and a
		// Motivo; the large one is always built.
		if (Modelo.Forma.CabinaLigera == 1) return cabina_ligera(Modelo, Tipo, Panel, Colores);
		return cabina_grande(Modelo, Tipo, Colores);
	}
}
