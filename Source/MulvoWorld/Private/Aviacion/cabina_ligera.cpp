// The light-aircraft cockpit: side by side with yokes or sticks, or the glider's tandem
// seats with a yaw string; an analog panel of dials in rows, or two screens and a standby.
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
		constexpr ColorLineal Forro{0.36f, 0.34f, 0.31f, 1}, ColorDeSuelo{0.10f, 0.10f, 0.11f, 1}, Tablero{0.05f, 0.05f, 0.055f, 1};
		constexpr ColorLineal Negro{0.03f, 0.03f, 0.035f, 1}, Asiento{0.30f, 0.24f, 0.18f, 1}, Metal{0.55f, 0.55f, 0.56f, 1};
		constexpr ColorLineal Mango{0.08f, 0.08f, 0.09f, 1}, Cara{1, 1, 1, 1}, Rojo{0.85f, 0.12f, 0.10f, 1};

		geo::Vector3f Cm(double X, double Y, double Z) { return {float(X), float(Y), float(Z)}; }
	}

	// Uses the same axes and units as the large cockpit: metres while computing, X forwards,
	// centimetres for positions and quad corners. Tandem and Cupula are decided separately, the
	// first by seats and width, the second by wing placement, so do not assume that one implies
	// the other.
	CabinaDeAvion cabina_ligera(const ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const PanelAnalogico& Panel, const ColoresDeAvion& Colores)
	{
		CabinaDeAvion C;
		// Without dial rows nothing is built, even for a type whose panel would be screens, since
		// this test precedes the choice of panel. Callers must look at Construida before using the
		// meshes.
		if (Panel.Filas.Filas.empty())
		{
			C.Motivo = "sin panel";
			return C;
		}
		C.Construida = true;
		const FormaDeAvion& F = Modelo.Forma;
		const double L = F.LongitudFuselaje, W = F.AnchoFuselaje, H = F.AltoFuselaje, NF = F.FraccionDeMorro, CF = F.FraccionDeAla;
		const double X0 = Modelo.XDelMorro;
		auto XEn = [&](double T) { return X0 - T * L; };

		// 1-2. Layout, reference heights and eye points.
		const bool Tandem = Tipo.Plazas <= 2 && W < 0.85;
		C.Palanca = Tandem || Tipo.Id == "ultraligero";
		const double U = Tandem ? -0.02 : 0.03;
		// The pilot's station is tied to the wing. With L = 8, tandem seats lie 0.16 m ahead of
		// that point and side-by-side seats 0.24 m behind it.
		const double XP = X0 - (U + CF) * L;
		C.Techo = 0.465 * H;
		C.Suelo = 0.06 - 0.465 * H;
		// The ceiling wins in a low fuselage. Side by side with H = 1.2, the floor is -0.498 and
		// would put the eyes at 0.502, but 0.15 m under the ceiling is 0.408, so 0.408 is used.
		const double ZE = std::min(C.Suelo + (Tandem ? 0.8 : 1.0), 0.465 * H - 0.15);
		const double YP = Tandem ? 0 : -std::min(0.26 * W, 0.3);
		C.OjoPiloto = Cm(XP * 100, YP * 100, ZE * 100);
		C.OjoSegundo = Tandem ? Cm((XP - 1.05) * 100, 0, ZE * 100 + 6) : Cm(XP * 100, -YP * 100, ZE * 100);
		// In tandem there is no third place, so it repeats the second. Otherwise it is a rear seat
		// on the second pilot's side, as YP is negative.
		C.OjoTercero = Tandem ? C.OjoSegundo : Cm((XP - 0.95) * 100, -0.9 * YP * 100, ZE * 100 + 2);
		C.XDelPanel = XP + (Tandem ? 0.62 : 0.72);
		const double XD = C.XDelPanel;

		// 3. Lining around the seats, windows cut out.
		const double TE = CF + 0.14;
		CascoDeCabina Forro_{F, X0, 32, 0.465, true, {}, [](double) { return Forro; }};
		const bool Cupula = F.ColocacionDeAla == 1;
		// Assigned after construction because it needs Cupula. Under a canopy everything above
		// 0.08 is glass. Otherwise, with CF = 0.3, the windscreen starts at height 0.25 and stays
		// open overhead only up to station 0.18; from 0.24 to 0.40 the side windows reach down to
		// 0.08 but stop at 0.8, leaving a roof.
		Forro_.EsVentana = [&](double TM, double N, double) {
			if (!(TM > 0.85 * NF && TM < CF + 0.1 && N > 0.08)) return false;
			if (Cupula) return true;
			return (TM < CF - 0.04 && N > 0.25 && (N < 0.8 || TM < CF - 0.12)) || (TM > CF - 0.06 && N < 0.8);
		};
		C.CuadrosDeVentana = anadir_casco(C.Malla, Forro_, tramos_de_casco(0.8 * NF, TE, 0.05, L));

		// 4. Rear wall.
		const double W0 = semiancho_de_forro(F, TE, 0);
		// Overshoots the floor by 10 cm and the ceiling by 5 cm so that no slit opens at the
		// edges; the normal faces forwards, into the cockpit.
		anadir_cuadro(C.Malla, Cm(XEn(TE) * 100, -W0 * 100, (C.Suelo - 0.1) * 100), Cm(XEn(TE) * 100, W0 * 100, (C.Suelo - 0.1) * 100),
		              Cm(XEn(TE) * 100, W0 * 100, (C.Techo + 0.05) * 100), Cm(XEn(TE) * 100, -W0 * 100, (C.Techo + 0.05) * 100), Forro,
		              {1, 0, 0});

		// 5. Nose skin seen through the windscreen.
		CascoDeCabina Morro{F, X0, 32, 0.5, false, {}, [&](double Suma) { return Suma < -0.35 * H ? Colores.Panza : Colores.Base; }};
		std::vector<std::pair<double, double>> Tramos;
		// Ends at 0.86 * NF, slightly beyond the 0.85 * NF where windows may begin, so the two
		// meet without a gap.
		for (int I = 0; I < 14; ++I) Tramos.push_back({0.86 * NF * I / 14, 0.86 * NF * (I + 1) / 14});
		anadir_casco(C.MallaDelMorro, Morro, Tramos);

		// 6. Floor.
		const double TP = (X0 - XD) / L;
		const double WF = semiancho_de_forro(F, TP, C.Suelo);
		const double ZS = C.Suelo * 100;
		anadir_cuadro(C.Malla, Cm(XEn(TE) * 100, WF * 100, ZS), Cm(XEn(TE) * 100, -WF * 100, ZS), Cm((XD + 0.45) * 100, -WF * 100, ZS),
		              Cm((XD + 0.45) * 100, WF * 100, ZS), ColorDeSuelo, {0, 0, 1});

		// 7. Panel board and glareshield.
		const double ZT = ZE - (Tandem ? 0.16 : 0.2);
		const double WP = semiancho_de_forro(F, TP, ZT) - 0.01;
		// The board is at most 0.36 m high and leaves at least 0.25 m above the floor for the
		// legs. In tandem with H = 1, ZT is 0.155 and the leg room wins: ZB is -0.155 and the
		// board 0.31 m.
		const double ZB = std::max(C.Suelo + 0.25, ZT - 0.36);
		anadir_caja(C.Malla, XD, XD + 0.03, -WP, WP, ZB, ZT, Tablero);
		anadir_caja(C.Malla, XD - 0.06, XD + 0.4, -WP, WP, ZT, ZT + 0.025, Negro);
		const double XF = XD - 0.004;

		// 8-10. Screens, or dials with their faces and bezels.
		C.PanelDePantallas = Panel.Configuracion.Tipo == 2;
		if (C.PanelDePantallas)
		{
			const ContextoDePantallaCuadrada P{C, XF, Cara, Negro};
			// The two main screens are 0.19 m wide and 0.24 m apart, which leaves 5 cm between
			// them.
			pantalla_cuadrada(P, 0, YP, ZT - 0.12, 0.095);
			pantalla_cuadrada(P, 1, YP + 0.24, ZT - 0.12, 0.095);
			pantalla_cuadrada(P, 6, YP - 0.16, ZT - 0.16, 0.035);
		}
		else
		{
			filas_de_esferas(C, Panel, XF, YP, ZT, Tandem);
			if (Panel.Filas.ConBrujula)
			{
				// The compass is not part of the rows, so it is added by hand, and before
				// caras_de_esferas, so that it is in C.Esferas when the faces are made. It sits 5
				// mm in front of its box.
				C.Esferas.push_back({instrumento::Brujula, float((XD - 0.02) * 100), 0, float(ZT * 100 + 6), 3.2f});
				anadir_caja(C.Malla, XD - 0.015, XD + 0.06, -0.04, 0.04, ZT + 0.025, ZT + 0.1, Negro);
			}
			caras_de_esferas(C, Panel, Cara, Negro);
		}

		// 11. A-pillars, except under the glider's canopy.
		if (!Cupula)
		{
			const double WA = semiancho_de_forro(F, CF - 0.04, 0.86 * C.Techo);
			// The bars run from the lining at the windscreen's rear limit down to the glareshield,
			// so they depend on the WP and ZT of section 7.
			for (double S : {-1.0, 1.0})
				anadir_barra(C.Malla, {XEn(CF - 0.04), S * (WA - 0.03), 0.86 * C.Techo}, {XD + 0.36, S * (WP - 0.03), ZT + 0.02}, 0.015, Forro);
		}

		// 12-13. Sticks or yokes.
		if (C.Palanca)
		{
			// The stick's origin is its foot, which is why its positions use the floor height ZS.
			anadir_barra(C.MallaDeMando, {0, 0, 0}, {0, 0, 0.55}, 0.013, Mango);
			anadir_caja(C.MallaDeMando, -0.025, 0.025, -0.02, 0.02, 0.5, 0.62, Negro);
			C.PosicionesDeMando[0] = Cm(XP * 100 + 42, YP * 100, ZS);
			// The rear stick keeps the 1.05 m that separates the two tandem eye points; the rear
			// pedals and seat use the same distance, so change them together.
			C.PosicionesDeMando[1] = Tandem ? Cm((XP - 1.05) * 100 + 42, 0, ZS) : Cm(XP * 100 + 42, -YP * 100, ZS);
		}
		else
		{
			anadir_barra(C.MallaDeMando, {0, 0, 0}, {0.3, 0, 0}, 0.012, Metal);
			anadir_barra(C.MallaDeMando, {0, -0.14, -0.02}, {0, 0.14, -0.02}, 0.016, Mango);
			for (double S : {-1.0, 1.0}) anadir_barra(C.MallaDeMando, {0, S * 0.14, -0.02}, {0, S * 0.15, 0.08}, 0.018, Mango);
			anadir_caja(C.MallaDeMando, -0.02, 0.02, -0.03, 0.03, -0.05, 0.02, Mango);
			// The column is 0.3 m long, so from here its far end just touches the board.
			for (int I = 0; I < 2; ++I) C.PosicionesDeMando[I] = Cm((XD - 0.3) * 100, (I == 0 ? YP : -YP) * 100, (ZT - 0.3) * 100);
		}

		// 14. The push-pull throttle, pulled out 10 cm at idle.
		anadir_caja(C.MallaDeGases, -0.02, 0, -0.015, 0.015, -0.015, 0.015, Negro);
		// The rod is as long as the idle pull: at idle it ends at the board, and at full throttle,
		// 8 cm further in, it passes through it.
		anadir_barra(C.MallaDeGases, {0, 0, 0}, {0.1, 0, 0}, 0.004, Metal);
		const double YG = Tandem ? 13 : 0;
		C.GasesEnReposo = Cm((XD - 0.1) * 100, YG, ZB * 100 + 5);
		C.GasesAFondo = Cm((XD - 0.02) * 100, YG, ZB * 100 + 5);

		// 15. Pedals.
		anadir_caja(C.MallaDePedal, -0.02, 0.02, -0.04, 0.04, 0, 0.16, Negro);
		// XDP is in metres but ZD already in centimetres, hence the factor on one only.
		const double XDP = XD + 0.18, ZD = ZS + 2;
		C.PosicionesDePedal[0] = Cm(XDP * 100, YP * 100 - 10, ZD);
		C.PosicionesDePedal[1] = Cm(XDP * 100, YP * 100 + 10, ZD);
		if (Tandem)
		{
			C.PosicionesDePedal[2] = Cm((XDP - 1.05) * 100, -10, ZD);
			C.PosicionesDePedal[3] = Cm((XDP - 1.05) * 100, 10, ZD);
		}
		else
		{
			C.PosicionesDePedal[2] = Cm(XDP * 100, -YP * 100 - 10, ZD);
			C.PosicionesDePedal[3] = Cm(XDP * 100, -YP * 100 + 10, ZD);
		}

		// 16. Seats.
		const ContextoDeAsiento Asientos{C, Tandem, Asiento};
		asiento_de_avioneta(Asientos, XP + 0.12, YP, Tandem ? 0.9 : 0.25);
		if (Tandem) asiento_de_avioneta(Asientos, XP - 0.93, 0, 0.9);
		else
		{
			asiento_de_avioneta(Asientos, XP + 0.12, -YP, 0.25);
			// The rear pair needs four places or more; a three-seater gets only the front two. It
			// sits 0.95 m behind the front seats.
			if (Tipo.Plazas > 3)
				for (double S : {-1.0, 1.0}) asiento_de_avioneta(Asientos, XP - 0.83, S * 0.9 * YP, 0.25);
		}

		// 17. The glider's yaw string.
		if (Tandem)
		{
			C.ConHilo = true;
			C.PosicionDeHilo = Cm(XD * 100 + 35, 0, ZE * 100 + 5);
			anadir_barra(C.MallaDeHilo, {0, 0, 0}, {-0.1, 0, 0}, 0.002, Rojo);
		}

		for (geo::MallaGeo* M : {&C.Malla, &C.MallaDelMorro, &C.MallaDelPanel, &C.MallaDeMando, &C.MallaDeGases, &C.MallaDePedal}) M->CalcularTangentes();
		// The string mesh is filled only in tandem, so it is skipped elsewhere.
		if (C.ConHilo) C.MallaDeHilo.CalcularTangentes();
		return C;
	}
}
