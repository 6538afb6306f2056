/*
 * Builds a helicopter's cockpit as meshes, eye points and control positions, and lets aeroplane
 * instruments serve it. Both cabina_de_helicoptero overloads start from the same shell, sized from
 * the rotor radius; one puts printed labels on the panel face, the other dials, with the labels
 * moved to where room is left. Tangents are computed last, over the finished meshes. For the
 * dials, tipo_de_panel_de_helicoptero describes the machine as an aeroplane type, and
 * poner_lecturas_de_helicoptero copies the flight state into an Avion.
 */
#include "Helicopteros/cabina_de_helicoptero.h"

#include "Aviacion/avion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Modelos/tipo_de_avion.h"
#include "Helicopteros/estado_de_helicoptero.h"
#include "Helicopteros/tipo_de_helicoptero.h"
#include "Texto/lienzo.h"
#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr geo::ColorLineal GrisClaro{0.30f, 0.30f, 0.31f, 1}, GrisSuelo{0.09f, 0.09f, 0.10f, 1}, Negro{0.03f, 0.03f, 0.035f, 1},
		                           GrisMarco{0.20f, 0.20f, 0.21f, 1}, AzulAsiento{0.18f, 0.20f, 0.24f, 1}, GrisPalanca{0.5f, 0.5f, 0.52f, 1},
		                           NegroMando{0.07f, 0.07f, 0.08f, 1};

		// Takes metres and gives the mesh's centimetres; punto below converts nothing, so its
		// callers multiply by 100 themselves and can add offsets in centimetres.
		geo::Vector3f cm(double X, double Y, double Z) { return {float(X * 100), float(Y * 100), float(Z * 100)}; }
		geo::Vector3f punto(double X, double Y, double Z) { return {float(X), float(Y), float(Z)}; }
	}

	// Writes two label lines, the type's key and a rotor line, and paints an atlas with one cell
	// for each different character in them. The key "milano_216" becomes "MILANO 216".
	DescripcionDePanel panel_de_helicoptero(const TipoDeHelicoptero& T)
	{
		DescripcionDePanel P;
		std::string Nombre(T.Clave);
		// toupper is undefined for negative values, which a plain char can hold, hence the cast.
		for (char& C : Nombre) C = C == '_' ? ' ' : char(std::toupper(static_cast<unsigned char>(C)));
		P.Lineas = {Nombre, T.Autogiro ? "ROTOR HELICE" : "ROTOR MOTOR"};
		EstiloDeTrazos Estilo;
		Estilo.Grosor = 1.4;
		Estilo.Mayusculas = true;
		Lienzo L(DescripcionDePanel::LadoDeCelda, DescripcionDePanel::LadoDeCelda);
		const int32_t Columnas = P.Atlas.ancho / DescripcionDePanel::LadoDeCelda, Filas = P.Atlas.alto / DescripcionDePanel::LadoDeCelda;
		for (const std::string& Linea : P.Lineas)
			for (const char C : Linea)
			{
				// Spaces need no cell, and a character met before already has one.
				if (C == ' ' || std::any_of(P.Glifos.begin(), P.Glifos.end(), [C](const GlifoDeAtlas& G) { return G.Caracter == C; })) continue;
				const int32_t N = int32_t(P.Glifos.size());
				if (N >= Columnas * Filas) break;
				// Cells fill row by row: with 6 columns, glyph 7 goes to column 1 of row 1.
				const GlifoDeAtlas G{C, (N % Columnas) * DescripcionDePanel::LadoDeCelda, (N / Columnas) * DescripcionDePanel::LadoDeCelda};
				pintar_texto_en_lienzo(L, nullptr, std::string_view(&C, 1), Estilo, 80, 80, 120, 150);
				// The clip is in the canvas's own pixels: the whole cell, placed at the glyph's corner.
				verter_lienzo(P.Atlas, L, G.X, G.Y, 0, 0, DescripcionDePanel::LadoDeCelda - 1, DescripcionDePanel::LadoDeCelda - 1, {1, 1, 1});
				P.Glifos.push_back(G);
			}
		return P;
	}

	namespace
	{
		// The cockpit without what its panel face shows, and where that face is.
		struct CascoDeHelicoptero
		{
			CabinaDeAvion C;
			double Xp = 0, Ys = 0, Zt = 0; // panel face, the pilot's seat line, glare shield
			double MedioPanel = 0;         // the panel's half width
		};

		// Lays out the shell in metres, x forward, y to the pilot's right and z up, and derives
		// nearly everything from Radio, the eye point and the floor. A change to Xs or Zf
		// therefore moves seats, controls and panel together.
		CascoDeHelicoptero casco_de_helicoptero(const TipoDeHelicoptero& T)
		{
			CascoDeHelicoptero Casco;
			CabinaDeAvion& C = Casco.C;
			C.Construida = true;
			C.Palanca = true;
			// An autogyro seats its two people one behind the other on the centre line; the others
			// sit side by side.
			const bool Tandem = T.Autogiro != 0;
			// The lower bounds here and in W keep a small rotor from shrinking the cabin too far.
			// A radius of 5 m gives L = 1.8, so 0.88 * 1.8 = 1.584 m from floor to roof, and a
			// half width of 0.69 m.
			const double L = std::max(0.36 * T.Radio, 1.3);
			const double Z0 = 0.35 - T.AlturaDeTren + 0.5 * L;
			const double Zf = Z0 - 0.42 * L, Zr = Z0 + 0.46 * L;
			const double W = std::max(0.3 * T.Radio, 1.1) * 0.46;
			const double Ys = Tandem ? 0.0 : 0.48 * W;
			const double Xs = 0.3825 * T.Radio + 0.4 - (Tandem ? 0.85 : 0.95);
			// The eye is 1.08 m above the floor unless that comes within 12 cm of the roof. With a
			// 3 m radius, L is 1.3 and the cabin 1.144 m high, so the eye drops to 1.024 m.
			const double Ze = std::min(Zr - 0.12, Zf + 1.08);
			const double Xr = Xs - 0.95, Xp = Xs + 0.72;
			// The back wall goes further aft for the rear seat of a tandem, and furthest when
			// there are more than four places.
			const double Xb = Tandem ? Xs - 1.55 : T.Plazas > 4 ? Xs - 1.9 : Xs - 0.75;
			C.Suelo = Zf;
			C.Techo = Zr;
			C.XDelPanel = Xp;

			C.OjoPiloto = cm(Xs, Ys, Ze);
			// The tandem's rear eye sits 8 cm higher than the front one. Side by side, the second
			// eye mirrors the first.
			C.OjoSegundo = Tandem ? punto(100 * Xr, 0, 100 * Ze + 8) : cm(Xs, -Ys, Ze);
			C.OjoTercero = Tandem ? C.OjoSegundo : punto(100 * Xr, 0, 100 * Ze + 2);

			geo::MallaGeo& M = C.Malla;
			anadir_cuadro(M, cm(Xb, -W, Zf), cm(Xb, W, Zf), cm(Xp + 0.35, W, Zf), cm(Xp + 0.35, -W, Zf), GrisSuelo, {0, 0, 1});
			anadir_cuadro(M, cm(Xb, -W, Zf), cm(Xb, -W, Zr), cm(Xb, W, Zr), cm(Xb, W, Zf), GrisClaro, {1, 0, 0});
			for (const double S : {-1.0, 1.0})
				anadir_caja(M, Xb, Xs + 0.25, S * W - 0.03, S * W + 0.03, Zf, Zf + 0.62, GrisClaro);
			anadir_caja(M, Xb, Xs + 0.15, -W, W, Zr - 0.03, Zr, GrisClaro);
			for (const double S : {-1.0, 1.0})
			{
				anadir_barra(M, {Xp + 0.1, 0.85 * S * W, Zf + 0.75}, {Xs + 0.15, S * W, Zr}, 0.022, GrisMarco);
				anadir_barra(M, {Xs - 0.35, S * W, Zf + 0.1}, {Xs - 0.35, S * W, Zr}, 0.022, GrisMarco);
			}
			anadir_barra(M, {Xs + 0.15, 0, Zr}, {Xp + 0.25, 0, Zf + 0.8}, 0.02, GrisMarco);
			const double P = Tandem ? 0.3 : 0.95 * W;
			// The panel's top lies 36 cm below the eye, which leaves the view ahead open over the
			// glare shield.
			const double Zt = Ze - 0.36;
			anadir_caja(M, Xp, Xp + 0.04, -P, P, Zf + 0.3, Zt, Negro);
			anadir_caja(M, Xp - 0.08, Xp + 0.2, -P, P, Zt, Zt + 0.03, Negro);
			if (!Tandem) anadir_caja_inclinada(M, Xp - 0.35, Xp, -0.12, 0.12, Zf, Zf + 0.3, -0.25, Negro);
			const ContextoDePantalla Asientos{C, AzulAsiento};
			asiento_de_cabina(Asientos, Xs + 0.12, Ys);
			asiento_de_cabina(Asientos, Tandem ? Xr + 0.12 : Xs + 0.12, Tandem ? 0.0 : -Ys);
			// The bench for the back row stands against the rear wall, so it follows Xb.
			if (!Tandem && T.Plazas > 2) anadir_caja(M, Xb + 0.05, Xb + 0.55, -0.9 * W, 0.9 * W, Zf + 0.24, Zf + 0.32, AzulAsiento);

			// The cyclic, the collective and the pedals about their pivots.
			anadir_barra(C.MallaDeMando, {0, 0, 0}, {-0.04, 0, 0.6}, 0.014, NegroMando);
			anadir_caja(C.MallaDeMando, -0.07, -0.01, -0.025, 0.025, 0.58, 0.72, Negro);
			// The stick is modelled about its pivot at the origin, and these are the places of
			// that pivot, one per seat. One mesh thus serves both, and moving a stick means
			// turning it about its own origin.
			C.PosicionesDeMando = {punto(100 * Xs + 40, 100 * Ys, 100 * Zf),
			                       Tandem ? punto(100 * Xr + 40, 0, 100 * Zf) : punto(100 * Xs + 40, -100 * Ys, 100 * Zf)};
			anadir_barra(C.MallaDeGases, {0, 0, 0}, {0.45, 0, 0}, 0.016, GrisPalanca);
			anadir_caja(C.MallaDeGases, 0.4, 0.55, -0.025, 0.025, -0.025, 0.025, Negro);
			const double Q = Tandem ? 0.25 : 0.3;
			C.DosGases = true;
			// Both levers are at the pilot's left hand, one 20 cm above the other.
			C.PosicionesDeGases = {punto(100 * (Xs - 0.25), 100 * (Ys - Q), 100 * Zf + 28), punto(100 * (Xs - 0.25), 100 * (Ys - Q), 100 * Zf + 48)};
			anadir_caja(C.MallaDePedal, -0.02, 0.02, -0.04, 0.04, 0, 0.16, Negro);
			const double X1 = Xp + 0.12, X2 = Tandem ? X1 - 0.95 : X1, Y2 = Tandem ? 0.0 : -Ys;
			// A left and a right pedal for each of the two seats, 10 cm either side of the seat
			// line. The tandem's second pair is 95 cm further back, the same distance as its rear
			// eye.
			C.PosicionesDePedal = {punto(100 * X1, 100 * (Ys - 0.1), 100 * Zf + 2), punto(100 * X1, 100 * Ys + 10, 100 * Zf + 2),
			                       punto(100 * X2, 100 * (Y2 - 0.1), 100 * Zf + 2), punto(100 * X2, 100 * Y2 + 10, 100 * Zf + 2)};
			Casco.Xp = Xp;
			Casco.Ys = Ys;
			Casco.Zt = Zt;
			Casco.MedioPanel = P;
			return Casco;
		}

		// Has to come after the last quad or box is added, as vertices added later would not be
		// covered.
		void terminar(CabinaDeAvion& C)
		{
			for (geo::MallaGeo* G : {&C.Malla, &C.MallaDelPanel, &C.MallaDeMando, &C.MallaDeGases, &C.MallaDePedal, &C.MallaDeRotulos})
				G->CalcularTangentes();
		}

		// The printed label lines, each centred on the pilot's seat line just in front of the face at
		// Xf, line I at height Alturas[I] (m), 9.5 cm a character (a line longer than Ancho metres is
		// drawn smaller to fit it); and their quads over the atlas cells.
		void rotulos_del_panel(CabinaDeAvion& C, geo::MallaGeo& Malla, const DescripcionDePanel& Panel, double Xf, double Ys,
		                       const std::vector<double>& Alturas, double Ancho = 1e9)
		{
			// C.Glifos may already hold glyphs; just those added by this call get a quad below.
			const size_t Primero = C.Glifos.size();
			for (size_t I = 0; I < Panel.Lineas.size() && I < Alturas.size(); ++I)
			{
				const std::string& Linea = Panel.Lineas[I];
				const double Mm = double(Linea.size());
				// An empty line would divide by zero, so it keeps scale 1. "ROTOR MOTOR" has 11
				// characters and needs 1.045 m: within 0.8 m F is about 0.77, and spacing and
				// glyph size shrink alike. At full size its characters run from -47.5 to +47.5 cm
				// about Ys.
				const double F = Mm > 0 ? std::min(1.0, Ancho / (0.095 * Mm)) : 1.0;
				for (size_t J = 0; J < Linea.size(); ++J)
					C.Glifos.push_back({Linea[J], float(100 * (Xf - 0.004)), float(100 * Ys + F * (-(Mm - 1) * 4.75 + 9.5 * double(J))), float(100 * Alturas[I]),
					                    float(4.0 * F)});
			}
			for (size_t K = Primero; K < C.Glifos.size(); ++K)
			{
				const ColocacionDeGlifo& G = C.Glifos[K];
				geo::Vector2f A{0, 0}, B{0, 0};
				const auto Celda = std::find_if(Panel.Glifos.begin(), Panel.Glifos.end(), [&G](const GlifoDeAtlas& E) { return E.Caracter == G.Caracter; });
				if (Celda != Panel.Glifos.end())
				{
					// The divisors are the atlas size and 160 the cell side, so they must change
					// along with the atlas layout. A cell at (160, 160) spans 0.15625 to 0.3125
					// across and 0.3125 to 0.625 down.
					A = {float(Celda->X) / 1024.f, float(Celda->Y) / 512.f};
					B = {float(Celda->X + 160) / 1024.f, float(Celda->Y + 160) / 512.f};
				}
				const float S = G.MedioLado;
				anadir_cuadro(Malla, {G.X, G.Y - S, G.Z - S}, {G.X, G.Y + S, G.Z - S}, {G.X, G.Y + S, G.Z + S}, {G.X, G.Y - S, G.Z + S}, geo::Blanco,
				              {-1, 0, 0}, A, B);
			}
		}
	}

	CabinaConPanel cabina_de_helicoptero(const TipoDeHelicoptero& T, const DescripcionDePanel& Panel)
	{
		// Without label lines no shell is built; the cabin returned carries just the reason in
		// Motivo.
		if (Panel.Lineas.empty())
		{
			CabinaDeAvion C;
			C.Motivo = "sin panel";
			return C;
		}
		CascoDeHelicoptero Casco = casco_de_helicoptero(T);
		CabinaDeAvion& C = Casco.C;
		// Labels, the first line 6.5 cm below the panel's top edge, 9.5 cm a line.
		std::vector<double> Alturas;
		for (size_t I = 0; I < Panel.Lineas.size(); ++I) Alturas.push_back(Casco.Zt - 0.065 - 0.095 * double(I));
		rotulos_del_panel(C, C.MallaDelPanel, Panel, Casco.Xp, Casco.Ys, Alturas);

		terminar(C);
		return C;
	}

	// Builds the same shell with working dials. Order matters: the dial rows and the compass are
	// placed first, then the labels are fitted round the number of rows, and the placard is sized
	// from where the labels ended up.
	CabinaConPanel cabina_de_helicoptero(const TipoDeAvion& /*TipoDePanel: its rows are already in the panel*/, const EstadoDeHelicoptero& Estado,
	                                    const PanelAnalogico& Panel)
	{
		if (Panel.Filas.Filas.empty())
		{
			CabinaDeAvion C;
			C.Motivo = "sin panel";
			return C;
		}
		CascoDeHelicoptero Casco = casco_de_helicoptero(Estado.tipo);
		CabinaDeAvion& C = Casco.C;
		// The dials where the printed panel has its labels: rows centred on the pilot's seat line,
		// the compass on the middle of the glare shield.
		filas_de_esferas(C, Panel, Casco.Xp - 0.004, Casco.Ys, Casco.Zt, true);
		if (Panel.Filas.ConBrujula)
		{
			C.Esferas.push_back({instrumento::Brujula, float((Casco.Xp - 0.02) * 100), 0, float(Casco.Zt * 100 + 8), 3.2f});
			anadir_caja(C.Malla, Casco.Xp - 0.015, Casco.Xp + 0.06, -0.04, 0.04, Casco.Zt + 0.03, Casco.Zt + 0.12, Negro);
		}
		caras_de_esferas(C, Panel, geo::Blanco, Negro);
		// The printed labels where the dials leave room: below the rows while the panel face lasts,
		// the rest on a placard over the glare shield.
		DescripcionDePanel Rotulos = panel_de_helicoptero(Estado.tipo);
		// Fondo repeats the lower edge of the panel box in casco_de_helicoptero, 0.3 m above the
		// floor; the two must stay equal.
		const double Filas = double(Panel.Filas.Filas.size()), Fondo = C.Suelo + 0.3;
		std::vector<double> Alturas;
		for (size_t I = 0, Encima = 0; I < Rotulos.Lineas.size(); ++I)
		{
			const double Debajo = Casco.Zt - 0.065 - 0.095 * (Filas + double(I));
			// A character reaches 4 cm below its centre. With a 5 m radius the panel top is 0.72 m
			// above the floor: after three rows of dials the first label sits at 0.37 m and fits,
			// while the second, at 0.275 m, goes above the glare shield.
			if (Debajo - 0.04 >= Fondo) Alturas.push_back(Debajo);
			else Alturas.push_back(Casco.Zt + 0.03 + 0.05 + 0.095 * double(Encima++));
		}
		// If no label went above the shield, this stays below Zt and the placard is left out. One
		// raised line gives Zt + 0.13.
		const double Arriba = Alturas.empty() ? Casco.Zt : *std::max_element(Alturas.begin(), Alturas.end()) + 0.05;
		// Centred on the pilot's line and never past the panel's edges.
		rotulos_del_panel(C, C.MallaDeRotulos, Rotulos, Casco.Xp, Casco.Ys, Alturas, 2 * (Casco.MedioPanel - std::abs(Casco.Ys)) - 0.04);
		// The placard the upper lines stand on, across the glare shield's front edge.
		if (Arriba > Casco.Zt + 0.03)
		{
			double Ancho = 0;
			for (const std::string& L : Rotulos.Lineas) Ancho = std::max(Ancho, 0.095 * double(L.size()));
			anadir_caja(C.Malla, Casco.Xp - 0.002, Casco.Xp + 0.01, Casco.Ys - Ancho / 2 - 0.02, Casco.Ys + Ancho / 2 + 0.02, Casco.Zt + 0.03, Arriba, Negro);
		}
		C.AtlasDeRotulos = std::move(Rotulos.Atlas);
		terminar(C);
		return C;
	}

	// Describes the helicopter in aeroplane terms for the instrument panel. A turbine is presented
	// as a turboprop, a piston engine as one with a fixed-pitch propeller.
	TipoDeAvion tipo_de_panel_de_helicoptero(const TipoDeHelicoptero& T)
	{
		TipoDeAvion P;
		P.Id = T.Clave;
		P.Descripcion = T.Nombre;
		P.MasaVacia = T.MasaVacia;
		P.MasaMaxima = T.MasaMaxima;
		P.CombustibleMaximo = T.Combustible;
		P.Motor = T.Turbina ? TipoDeMotor::Turbohelice : TipoDeMotor::PistonPasoFijo;
		P.NumMotores = int32_t(T.Motores);
		// PotenciaMaxima is the total, shared among the engines; the lower bound of 1 avoids
		// dividing by zero when Motores is 0.
		P.PotenciaPorMotor = T.PotenciaMaxima / std::max<double>(T.Motores, 1);
		P.ConsumoPorPotencia = T.Consumo;
		P.FraccionDeRalenti = 0.15;
		P.VelocidadDeHelice = 0.8 * T.Vne;
		P.CLMax = 1.4;
		return P;
	}

	void poner_lecturas_de_helicoptero(const EstadoDeHelicoptero& S, const Entorno& En, Avion& A)
	{
		A.posicion = {S.norte, S.este, S.abajo};
		A.velocidad = {S.v_norte, S.v_este, S.v_abajo};
		A.actitud = S.actitud;
		A.velocidad_angular = {S.p, S.q, S.r};
		A.combustible = S.combustible;
		A.carga = S.carga;
		// The gauges get the engine's actual output, not the position of a lever.
		A.gases = S.salida_del_motor;
		A.en_tierra = S.en_tierra;
		A.empuje = S.empuje;
		A.aceleracion = {S.fuerza_especifica[0], S.fuerza_especifica[1], S.fuerza_especifica[2]};
		// Air data as an aircraft's flight model gives it.
		const Atmosfera Aire = atmosfera_estandar(-S.abajo, En.desvio_de_temperatura);
		// The wind is subtracted before the rotation, so Tas and the sideslip are relative to the
		// air: a hover over one spot in a 10 m/s wind reads 10 m/s.
		const Vector3 Cuerpo = S.actitud.Girar({S.v_norte - En.viento[0], S.v_este - En.viento[1], S.v_abajo - En.viento[2]});
		const double Tas = std::sqrt(Cuerpo[0] * Cuerpo[0] + Cuerpo[1] * Cuerpo[1] + Cuerpo[2] * Cuerpo[2]);
		A.velocidad_verdadera = Tas;
		A.mach = Tas / Aire.velocidad_del_sonido;
		A.velocidad_calibrada = velocidad_calibrada(Tas, Aire);
		A.incidencia = 0; // a rotor has no wing to warn of: the stall warning stays silent
		// Below 0.5 the direction of the airflow means little and Tas may be zero, so the sideslip
		// is 0. The clamp keeps rounding from pushing asin out of its range. A sideways 5 out of
		// 10 gives 30 degrees, in radians.
		A.derrape = Tas < 0.5 ? 0.0 : std::asin(std::clamp(Cuerpo[1] / Tas, -1.0, 1.0));
		A.flaps = 0;
		A.tren = 1;
	}
}
