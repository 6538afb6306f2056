/*
 * Compares the meshes, cockpits and instrument readings built for the helicopter types with
 * numbers worked out per type. A type is looked up by key, then turned into a model, a cockpit or
 * an aircraft-style panel type, and the result is measured. Mesh vertices and eye points are in
 * centimetres, while XDelPanel, Suelo and Techo are in metres, hence the factors of 100. A cockpit
 * can be built from a printed-label description or from an analog panel, and both must seat the
 * pilot at the same place. The last test steps a state, its readings and the instruments in that
 * order.
 */
#include "Helicopteros/cabina_de_helicoptero.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Helicopteros/estado_de_helicoptero.h"
#include "Helicopteros/modelo_de_helicoptero.h"
#include "Helicopteros/tipo_de_helicoptero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Linear search for the first piece with this type and index. The pointer leads into M.Piezas,
	// so it lives only as long as the model; null means the model has no such piece, which the
	// tests use to check that a part is absent.
	const PiezaDeAvion* pieza(const ModeloDeAvion& M, TipoDePieza Tipo, int32_t Indice)
	{
		for (const PiezaDeAvion& P : M.Piezas)
			if (P.Tipo == Tipo && P.Indice == Indice) return &P;
		return nullptr;
	}
}

TEST(CuerpoDeHelicoptero, FuselageSizesFollowTheRotor)
{
	struct Caso
	{
		// Length, height and width in metres.
		const char* Clave;
		double L, H, W;
	};
	for (const Caso C : {Caso{"rx24", 3.26, 1.38, 1.15}, Caso{"super_lince", 6.63, 2.81, 2.34}})
	{
		const TipoDeHelicoptero& T = *tipo_de_helicoptero(C.Clave);
		const MedidasDeHelicoptero D = medidas_de_helicoptero(T);
		EXPECT_NEAR(D.L, C.L, 0.005) << C.Clave;
		EXPECT_NEAR(D.H, C.H, 0.005) << C.Clave;
		EXPECT_NEAR(D.W, C.W, 0.005) << C.Clave;
		// The lathed fuselage opens the airframe: 13 rings of 21 vertices.
		const ModeloDeAvion M = modelo_de_helicoptero(T);
		const geo::MallaGeo& A = M.Piezas.front().Malla;
		// The loop below reads the first 273 vertices directly, so a shorter mesh has to stop the
		// test here. Pieces joined after the fuselage would widen the bounds, which is why the
		// whole mesh is not measured.
		ASSERT_GE(A.NumVertices(), 13u * 21u);
		float X0 = 1e9f, X1 = -1e9f, Y0 = 1e9f, Y1 = -1e9f;
		for (uint32_t V = 0; V < 13 * 21; ++V)
		{
			X0 = std::min(X0, A.Posiciones[V].X);
			X1 = std::max(X1, A.Posiciones[V].X);
			Y0 = std::min(Y0, A.Posiciones[V].Y);
			Y1 = std::max(Y1, A.Posiciones[V].Y);
		}
		// X runs along the body with the nose at its largest value, Y across it. The height is
		// checked only through D.H, not on the rings.
		EXPECT_NEAR((X1 - X0) / 100, C.L, 0.005) << C.Clave;
		EXPECT_NEAR(X1 / 100, D.XMorro, 0.001) << C.Clave;
		EXPECT_NEAR((Y1 - Y0) / 100, C.W, 0.01) << C.Clave;
		// Radius in metres to diameter in centimetres: 2 x 100.
		EXPECT_NEAR(M.EnvergaduraCm, 200 * T.Radio, 0.01) << C.Clave;
	}
}

TEST(CuerpoDeHelicoptero, RotorsGearAndPropellerByType)
{
	// Counts wheeled types that are not gyroplanes; elo09 has wheels too and is left out by the
	// second condition.
	int32_t ConRuedas = 0;
	for (const TipoDeHelicoptero& T : tipos_de_helicoptero())
	{
		const ModeloDeAvion M = modelo_de_helicoptero(T);
		EXPECT_EQ(M.Piezas.front().Tipo, TipoDePieza::Cuerpo);
		const PiezaDeAvion* Rotor = pieza(M, TipoDePieza::Helice, 0);
		ASSERT_NE(Rotor, nullptr) << T.Clave;
		EXPECT_NEAR(Rotor->Posicion.Z, 100 * T.AlturaDelBuje, 1e-3);
		EXPECT_EQ(Rotor->EjeDeGiro.Z, 1.f);
		// Index 0 is the main rotor, 1 the tail rotor and 2 the propeller. A type has one of the
		// last two and never both: the index stays tied to the role, so a gyroplane has 0 and 2
		// with no 1.
		EXPECT_EQ(pieza(M, TipoDePieza::Helice, 1) != nullptr, !T.Autogiro) << T.Clave << ": a tail rotor";
		EXPECT_EQ(pieza(M, TipoDePieza::Helice, 2) != nullptr, T.Autogiro != 0) << T.Clave << ": a propeller";
		EXPECT_EQ(M.Luces.size(), 6u);
		if (con_ruedas(T) && !T.Autogiro) ++ConRuedas;
	}
	EXPECT_EQ(ConRuedas, 1) << "one helicopter on wheels";
	EXPECT_TRUE(con_ruedas(*tipo_de_helicoptero("super_lince")));
	EXPECT_TRUE(con_ruedas(*tipo_de_helicoptero("elo09")));
	// A two-bladed rotor has two opposite blades; the fan has ten blades on the fin's plane.
	const ModeloDeAvion Rx = modelo_de_helicoptero(*tipo_de_helicoptero("rx24"));
	// 48 vertices for the two box blades plus 33 more, 81 in all.
	EXPECT_EQ(pieza(Rx, TipoDePieza::Helice, 0)->Malla.NumVertices(), 2u * 24u + 3u * 11u);
	const ModeloDeAvion Ep = modelo_de_helicoptero(*tipo_de_helicoptero("ep138"));
	const PiezaDeAvion* Fan = pieza(Ep, TipoDePieza::Helice, 1);
	ASSERT_NE(Fan, nullptr);
	// Ten boxes of 24 make 240, so the fan piece holds nothing besides its blades.
	EXPECT_EQ(Fan->Malla.NumVertices(), 10u * 24u);
	EXPECT_EQ(Fan->Posicion.Y, 0.f);
	EXPECT_NEAR(Fan->Posicion.X, -600, 1e-3);
	const PiezaDeAvion* Abierto = pieza(Rx, TipoDePieza::Helice, 1);
	EXPECT_NEAR(Abierto->Posicion.Y, 25, 1e-3) << "beside the boom, on the side of a counter-clockwise rotor";
}

TEST(CabinaDeHelicoptero, LayoutFromTheTypesProportions)
{
	// A default description has no panel. The builder reports that through Construida and Motivo
	// and leaves the mesh empty.
	const DescripcionDePanel Sin;
	const CabinaDeAvion Nada = cabina_de_helicoptero(*tipo_de_helicoptero("rx24"), Sin);
	EXPECT_FALSE(Nada.Construida);
	EXPECT_EQ(Nada.Motivo, "sin panel");
	EXPECT_EQ(Nada.Malla.NumVertices(), 0u);

	const TipoDeHelicoptero& R = *tipo_de_helicoptero("rx24");
	const CabinaDeAvion C = cabina_de_helicoptero(R, panel_de_helicoptero(R));
	ASSERT_TRUE(C.Construida);
	EXPECT_TRUE(C.Palanca);
	// The same 1.38 m that the fuselage test expects as this type's height; the lower limit of 1.3
	// does not take effect here. Floor to roof is 0.425 + 0.790 = 1.215 m, inside that height.
	EXPECT_NEAR(std::max(0.36 * R.Radio, 1.3), 1.381, 0.0005);
	EXPECT_NEAR(C.Suelo, -0.790, 0.0005);
	EXPECT_NEAR(C.Techo, 0.425, 0.0005);
	EXPECT_NEAR(C.OjoPiloto.X / 100, 0.917, 0.0005);
	EXPECT_NEAR(C.OjoPiloto.Y / 100, 0.254, 0.0005);
	EXPECT_NEAR(C.OjoPiloto.Z / 100, 0.290, 0.0005);
	EXPECT_NEAR(C.XDelPanel, 1.637, 0.0005);
	// Side by side: the second eye mirrors the pilot's across the centre line.
	EXPECT_NEAR(C.OjoSegundo.Y, -C.OjoPiloto.Y, 1e-4);
	// The floor quad's first corner stands on the back wall, the side sills reach the half width.
	EXPECT_NEAR(C.Malla.Posiciones[0].X / 100, 0.167, 0.0005);
	EXPECT_NEAR(C.Malla.Posiciones[0].Y / 100, -0.529, 0.0005);

	const TipoDeHelicoptero& G = *tipo_de_helicoptero("elo09");
	const CabinaDeAvion A = cabina_de_helicoptero(G, panel_de_helicoptero(G));
	EXPECT_NEAR(A.OjoPiloto.X / 100, 1.08, 0.0005);
	EXPECT_EQ(A.OjoPiloto.Y, 0.f);
	// In tandem: both eyes lie on the centre line, the second 1.08 - 0.13 = 0.95 m behind the
	// pilot's and 8 cm higher. The back wall moves behind the second seat, to -0.47.
	EXPECT_NEAR(A.OjoSegundo.X / 100, 0.13, 0.0005);
	EXPECT_EQ(A.OjoSegundo.Y, 0.f);
	EXPECT_NEAR(A.OjoSegundo.Z - A.OjoPiloto.Z, 8, 1e-3);
	EXPECT_NEAR(A.Malla.Posiciones[0].X / 100, -0.47, 0.0005);
	EXPECT_NEAR(A.XDelPanel, 1.80, 0.0005);

	// Five seats or more: the back wall 1.9 m behind the pilot and a bench; the bench adds one box.
	const TipoDeHelicoptero& Ep = *tipo_de_helicoptero("ep138");
	const CabinaDeAvion E = cabina_de_helicoptero(Ep, panel_de_helicoptero(Ep));
	EXPECT_NEAR(E.OjoPiloto.X / 100 - E.Malla.Posiciones[0].X / 100, 1.9, 1e-4);
	// A copy that differs only in its seats, so the change in vertex count comes from the bench
	// alone. With two seats the wall returns to 0.75 m behind the pilot, the distance rx24 has:
	// 0.917 - 0.167.
	TipoDeHelicoptero DosPlazas = Ep;
	DosPlazas.Plazas = 2;
	const CabinaDeAvion D2 = cabina_de_helicoptero(DosPlazas, panel_de_helicoptero(DosPlazas));
	EXPECT_EQ(E.Malla.NumVertices(), D2.Malla.NumVertices() + 24u);
	EXPECT_NEAR(D2.OjoPiloto.X / 100 - D2.Malla.Posiciones[0].X / 100, 0.75, 1e-4);
}

TEST(CabinaDeHelicoptero, LabelsAreCentredOnThePilotsLineWithTheirAtlasCells)
{
	const TipoDeHelicoptero& R = *tipo_de_helicoptero("rx24");
	DescripcionDePanel P = panel_de_helicoptero(R);
	P.Lineas = {"ROTOR X"}; // seven characters; X has no cell of its own here
	// Removes the cell from the description but leaves the letter in the line, so the builder
	// meets a character it cannot find in the atlas.
	P.Glifos.erase(std::remove_if(P.Glifos.begin(), P.Glifos.end(), [](const GlifoDeAtlas& G) { return G.Caracter == 'X'; }), P.Glifos.end());
	const CabinaDeAvion C = cabina_de_helicoptero(R, P);
	ASSERT_EQ(C.Glifos.size(), 7u);
	// Seven characters span 57 cm between the first and last centres, a pitch of 57 / 6 = 9.5 cm,
	// with the fourth on the pilot's line. The space takes a place and a quad like the letters,
	// giving 7 x 4 = 28 vertices.
	EXPECT_NEAR(C.Glifos.front().Y - C.OjoPiloto.Y, -28.5, 1e-3);
	EXPECT_NEAR(C.Glifos.back().Y - C.OjoPiloto.Y, 28.5, 1e-3);
	ASSERT_EQ(C.MallaDelPanel.NumVertices(), 28u);
	// 'R' has a painted cell; the last character, 'X', is drawn with texture coordinates 0.
	const auto R0 = std::find_if(P.Glifos.begin(), P.Glifos.end(), [](const GlifoDeAtlas& G) { return G.Caracter == 'R'; });
	ASSERT_NE(R0, P.Glifos.end());
	EXPECT_NEAR(C.MallaDelPanel.UVs[0].X, R0->X / 1024.f, 1e-6);
	EXPECT_NEAR(C.MallaDelPanel.UVs[1].X, (R0->X + 160) / 1024.f, 1e-6);
	// Vertices 24 to 27 are the seventh quad. A missing cell still yields a quad, which keeps
	// quads and placements in step.
	for (uint32_t V = 24; V < 28; ++V)
	{
		EXPECT_EQ(C.MallaDelPanel.UVs[V].X, 0.f);
		EXPECT_EQ(C.MallaDelPanel.UVs[V].Y, 0.f);
	}
	// The atlas holds white strokes in every painted cell, not only the first.
	ASSERT_GE(P.Glifos.size(), 6u);
	for (const GlifoDeAtlas& G : P.Glifos)
	{
		// Counts pixels whose first channel is above 128, out of 160 x 160 = 25600 in the cell.
		int32_t Blancos = 0;
		for (int32_t Y = G.Y; Y < G.Y + 160; ++Y)
			for (int32_t X = G.X; X < G.X + 160; ++X) Blancos += P.Atlas.Pixel(X, Y)[0] > 128;
		EXPECT_GT(Blancos, 200) << G.Caracter;
	}
}

TEST(CabinaDeHelicoptero, TheAnalogPanelsDialsTakeThePlaceOfTheLabels)
{
	struct Caso
	{
		const char* Clave;
		TipoDeMotor Motor;
		uint8_t ClaseDeMotor; // of the panel configuration
	};
	for (const Caso& K : {Caso{"rx24", TipoDeMotor::PistonPasoFijo, 0}, Caso{"milano_216", TipoDeMotor::Turbohelice, 1},
	                      Caso{"ep138", TipoDeMotor::Turbohelice, 1}, Caso{"elo09", TipoDeMotor::PistonPasoFijo, 0}})
	{
		SCOPED_TRACE(K.Clave);
		const TipoDeHelicoptero& H = *tipo_de_helicoptero(K.Clave);
		const TipoDeAvion T = tipo_de_panel_de_helicoptero(H);
		EXPECT_EQ(T.Id, H.Clave);
		EXPECT_EQ(T.Descripcion, H.Nombre);
		EXPECT_EQ(T.Motor, K.Motor);
		EXPECT_EQ(T.NumMotores, int32_t(H.Motores));
		// The helicopter stores total power and the panel type power per engine, so the product
		// has to give the total back.
		EXPECT_DOUBLE_EQ(T.PotenciaPorMotor * H.Motores, H.PotenciaMaxima);
		EXPECT_DOUBLE_EQ(T.CombustibleMaximo, H.Combustible);
		EXPECT_DOUBLE_EQ(T.VelocidadDeHelice, 0.8 * H.Vne);
		EXPECT_EQ(T.FraccionDeRalenti, 0.15);
		EXPECT_EQ(T.CLMax, 1.4);

		const ConfiguracionDePanel Conf = configuracion_de_panel(T.Id, 1996.5);
		EXPECT_EQ(Conf.ClaseDeMotor, K.ClaseDeMotor);
		const PanelAnalogico Panel(T, Conf);
		const EstadoDeHelicoptero S(H);
		const CabinaDeAvion C = cabina_de_helicoptero(T, S, Panel);
		// Built from the printed description as the reference; the exact comparisons below require
		// both overloads to reach the same eye, panel and control positions.
		const CabinaDeAvion Rotulada = cabina_de_helicoptero(H, panel_de_helicoptero(H));
		ASSERT_TRUE(C.Construida);
		// The same cockpit round the pilot; its printed labels stand where the dials leave room.
		EXPECT_EQ(C.OjoPiloto.X, Rotulada.OjoPiloto.X);
		EXPECT_EQ(C.OjoPiloto.Y, Rotulada.OjoPiloto.Y);
		EXPECT_EQ(C.XDelPanel, Rotulada.XDelPanel);
		EXPECT_EQ(C.PosicionesDeMando[0].X, Rotulada.PosicionesDeMando[0].X);
		EXPECT_EQ(C.PosicionesDeMando[1].Y, Rotulada.PosicionesDeMando[1].Y);
		// Joining the placed characters in order shows that none is lost, repeated or moved, even
		// where the labels had to make room for dials.
		std::string Texto;
		for (const ColocacionDeGlifo& G : C.Glifos) Texto += G.Caracter;
		std::string Esperado;
		for (const std::string& L : panel_de_helicoptero(H).Lineas) Esperado += L;
		EXPECT_EQ(Texto, Esperado) << K.Clave;
		// With an analog panel the labels have their own mesh and atlas, because MallaDelPanel now
		// carries the dials.
		EXPECT_EQ(C.MallaDeRotulos.NumVertices(), 4 * C.Glifos.size());
		EXPECT_EQ(C.AtlasDeRotulos.ancho, 1024);
		EXPECT_EQ(C.AtlasDeRotulos.alto, 512);
		// Half the usable panel width in centimetres: a fixed 30 for a gyroplane, otherwise 95 %
		// of 0.46 of the body width. For rx24 that is 95 x 1.151 x 0.46, about 50.3.
		const double Medio = H.Autogiro ? 30.0 : 95.0 * std::max(0.3 * H.Radio, 1.1) * 0.46;
		for (const ColocacionDeGlifo& G : C.Glifos)
		{
			EXPECT_NEAR(G.X, 100 * C.XDelPanel - 0.4, 1e-3);
			EXPECT_LE(std::abs(G.Y) + G.MedioLado, Medio + 1e-3) << K.Clave << " " << G.Caracter; // never past the panel's edges
			// The dial is treated as a square of half side Radio. Two squares are apart if their
			// centres differ by at least the sum of the half sides on one axis; with 2 and 4 that
			// is 6 cm. The 1e-3 lets them touch.
			for (const EsferaDeCabina& E : C.Esferas) // and on no dial
				EXPECT_TRUE(std::abs(G.Z - E.Z) >= G.MedioLado + E.Radio - 1e-3 || std::abs(G.Y - E.Y) >= G.MedioLado + E.Radio - 1e-3)
				    << K.Clave << " " << G.Caracter;
		}
		// Every instrument of every row has its dial, each row centred on the pilot's line on the
		// panel face, and each face shows its instrument's cell of the panel picture.
		size_t Filas = 0;
		for (const std::vector<uint8_t>& Fila : Panel.Filas.Filas) Filas += Fila.size();
		// One extra dial stands for the compass, after those of the rows. Both counts must hold
		// before the loop below indexes dials and vertices.
		ASSERT_EQ(C.Esferas.size(), Filas + (Panel.Filas.ConBrujula ? 1 : 0));
		ASSERT_EQ(C.MallaDelPanel.NumVertices(), 4 * C.Esferas.size());
		// Runs on across the rows, so it is at once the dial's place in Esferas and the number of
		// its quad.
		size_t I = 0;
		for (size_t R = 0; R < Panel.Filas.Filas.size(); ++R)
		{
			const std::vector<uint8_t>& Fila = Panel.Filas.Filas[R];
			// The middle of the first and last dial is the row's centre; this needs at least one
			// instrument in the row.
			EXPECT_NEAR(0.5 * (C.Esferas[I].Y + C.Esferas[I + Fila.size() - 1].Y), C.OjoPiloto.Y, 1e-3);
			for (size_t J = 0; J < Fila.size(); ++J, ++I)
			{
				const EsferaDeCabina& E = C.Esferas[I];
				EXPECT_EQ(E.Codigo, Fila[J]);
				EXPECT_NEAR(E.X, 100 * C.XDelPanel - 0.4, 1e-3);
				const CeldaDePanel* Celda = Panel.CeldaDe(E.Codigo);
				ASSERT_NE(Celda, nullptr);
				// Corners 0 and 1 of a quad take the left and right edges of its 160-pixel cell.
				EXPECT_NEAR(C.MallaDelPanel.UVs[4 * I].X, Celda->X / 1024.f, 1e-6);
				EXPECT_NEAR(C.MallaDelPanel.UVs[4 * I + 1].X, (Celda->X + 160) / 1024.f, 1e-6);
			}
		}
	}
	// A panel without rows gives no cockpit.
	const TipoDeHelicoptero& R = *tipo_de_helicoptero("rx24");
	// A default panel has no rows, and this overload refuses it with the same reason as the other
	// one.
	const CabinaDeAvion Nada = cabina_de_helicoptero(tipo_de_panel_de_helicoptero(R), EstadoDeHelicoptero(R), PanelAnalogico());
	EXPECT_FALSE(Nada.Construida);
	EXPECT_EQ(Nada.Motivo, "sin panel");
}

TEST(CabinaDeHelicoptero, TheInstrumentsReadTheRotorcraftsFlight)
{
	const TipoDeHelicoptero& H = *tipo_de_helicoptero("milano_216");
	const TipoDeAvion T = tipo_de_panel_de_helicoptero(H);
	EstadoDeHelicoptero S(H);
	// 300 m up, flying north-east at 40 m/s along its heading and climbing 5 m/s, engines at 80 %.
	const double Rumbo = 0.25 * 3.141592653589793;
	// Position and velocity are north, east and down, so height and climb are negative in the down
	// component.
	S.norte = 1000;
	S.este = -200;
	S.abajo = -300;
	S.v_norte = 40 * std::cos(Rumbo);
	S.v_este = 40 * std::sin(Rumbo);
	S.v_abajo = -5;
	S.actitud = Actitud::DesdeAngulos(0, 0, Rumbo);
	S.combustible = 200;
	S.salida_del_motor = 0.8;
	// One g upwards on the down axis, as in unaccelerated flight.
	S.fuerza_especifica[2] = -9.80665;
	Entorno En;
	Avion A(T);
	poner_lecturas_de_helicoptero(S, En, A);
	EXPECT_EQ(A.posicion[0], 1000);
	EXPECT_EQ(A.posicion[1], -200);
	EXPECT_EQ(A.posicion[2], -300);
	// The climb counts in the true airspeed: sqrt(1625) is about 40.3 m/s.
	EXPECT_NEAR(A.velocidad_verdadera, std::sqrt(40.0 * 40 + 25), 1e-9);
	EXPECT_NEAR(A.derrape, 0, 1e-9);
	EXPECT_EQ(A.incidencia, 0) << "no stall warning from a rotor";

	Instrumentos I;
	I.tipo = &T;
	I.configuracion = configuracion_de_panel(T.Id, 1996.5);
	// 600 steps of 0.05 s are 30 s. At 5 m/s the craft climbs 150 m and ends at 450 m; the
	// readings are renewed before each instrument step so that the instruments follow the climb.
	for (int32_t K = 0; K < 600; ++K)
	{
		poner_lecturas_de_helicoptero(S, En, A);
		actualizar_instrumentos(I, A, En, 0.05);
		S.abajo += S.v_abajo * 0.05;
	}
	const LecturasDeVuelo& L = I.lecturas;
	// Metres to feet: 450 m is about 1476 ft.
	EXPECT_NEAR(L.altitud_indicada, -S.abajo * 3.280839895013123, 30);
	EXPECT_NEAR(L.velocidad_vertical, 5 * 196.85, 60);
	// Indicated speed falls with the root of the density ratio: 77.8 knots true becomes about 76
	// at 450 m.
	EXPECT_NEAR(L.velocidad_indicada, 40 * 1.9438 * std::sqrt(atmosfera_estandar(-S.abajo, 0).densidad / 1.225), 3);
	EXPECT_NEAR(L.rumbo_giroscopico, 45, 1);
	EXPECT_EQ(L.aviso_de_perdida, 0);
	EXPECT_EQ(L.rpm, I.configuracion.RpmMaxima) << "a turbine at flight power";
	EXPECT_NEAR(L.combustible, 200 * 2.2046226218487757, 1e-6) << "in pounds on this type";
}
