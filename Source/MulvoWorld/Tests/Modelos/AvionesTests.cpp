// Aircraft types, shapes, liveries, surface builders and the geometry model.
#include "Geo/superficies_de_avion.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;
using geo::MallaGeo;

namespace
{
	// Forma is a working copy, because fitting the model to the type's length can change it. The
	// fitted shape is still available afterwards as Modelo.Forma, which the tests read when they
	// need final dimensions.
	ModeloDeAvion Construir(const TipoDeAvion& Tipo)
	{
		FormaDeAvion Forma = forma_de_avion(Tipo.Id);
		ModeloDeAvion Modelo;
		modelo_de_avion(Modelo, Tipo, Forma, colores_de_avion(Tipo.Id));
		return Modelo;
	}

	std::vector<int> Tipos(const ModeloDeAvion& M)
	{
		std::vector<int> T;
		for (const PiezaDeAvion& P : M.Piezas) T.push_back(int(P.Tipo));
		return T;
	}

	// Returns a reference into M, so the model must outlive its use. A missing piece records a
	// failure and falls back to the first one, which lets the test run on but needs a model with
	// at least one piece.
	const PiezaDeAvion& Pieza(const ModeloDeAvion& M, TipoDePieza Tipo, int32_t Indice = 0)
	{
		for (const PiezaDeAvion& P : M.Piezas)
			if (P.Tipo == Tipo && P.Indice == Indice) return P;
		ADD_FAILURE() << "sin pieza " << int(Tipo);
		return M.Piezas.front();
	}

	// Heights are relative to the piece's own pivot, since Posicion is not added. An empty mesh
	// gives -1e30.
	float MaximoZ(const MallaGeo& M)
	{
		float Z = -1e30f;
		for (const auto& V : M.Posiciones) Z = std::max(Z, V.Z);
		return Z;
	}

	// Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different. The
	// empty check comes first because data() of an empty vector may be null, which memcmp must not
	// be given.
	template <typename T> bool MismosBytes(const std::vector<T>& A, const std::vector<T>& B)
	{
		return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(T)) == 0);
	}
}

TEST(CatalogoDeAvionesTest, LookupByExactKey)
{
	// Near misses in case, trailing space and length must all fail, so the lookup neither trims,
	// folds case nor matches prefixes.
	for (const char* Clave : {"", "Ultraligero", "ultraligero ", "ultraliger", "helicoptero"})
		EXPECT_EQ(modelo_de_avion_por_clave(Clave), nullptr) << '"' << Clave << '"';
	const auto Catalogo = catalogo_de_aviones();
	for (const TipoDeAvion& T : Catalogo)
	{
		const TipoDeAvion* Encontrado = modelo_de_avion_por_clave(T.Id);
		ASSERT_NE(Encontrado, nullptr) << T.Id;
		EXPECT_EQ(*Encontrado, T);
		EXPECT_EQ(modelo_de_avion_por_clave(std::string(T.Id)), Encontrado); // one kept copy
	}
	EXPECT_EQ(Catalogo[0].Id, "planeador_biplaza");
	EXPECT_EQ(Catalogo[9].Modelo, "Borea 797-9");
	EXPECT_EQ(catalogo_de_aviones(), Catalogo);
}

TEST(CatalogoDeAvionesTest, GliderAndDefaults)
{
	const TipoDeAvion* G = modelo_de_avion_por_clave("planeador_biplaza");
	ASSERT_NE(G, nullptr);
	EXPECT_EQ(G->Motor, TipoDeMotor::Ninguno);
	EXPECT_EQ(G->NumMotores, 0);
	EXPECT_EQ(G->Tren, DisposicionDeTren::RuedaUnica);
	EXPECT_EQ(G->NumFlaps, 1);
	EXPECT_EQ(G->Flaps[0], PosicionDeFlap{});
	EXPECT_DOUBLE_EQ(G->CLAlfa, 5.6); // its own derivative set
	EXPECT_NEAR(G->AnguloDeCola, 12 * 3.14159265358979 / 180, 1e-12);

	// Values a builder does not set keep the record's defaults.
	const TipoDeAvion* C = modelo_de_avion_por_clave("monomotor_ala_alta");
	ASSERT_NE(C, nullptr);
	// Compared with a fresh record rather than a literal, so changing the default does not break
	// this check, while setting the value in the builder does.
	const TipoDeAvion D;
	EXPECT_DOUBLE_EQ(C->CLAlfa, D.CLAlfa);
	EXPECT_DOUBLE_EQ(C->MaxProfundidad, 0.44);
	EXPECT_DOUBLE_EQ(C->FraccionDeSubida, 1);
	EXPECT_DOUBLE_EQ(C->Flaps[3].Grados, 30);
	EXPECT_EQ(C->Flaps[4], PosicionDeFlap{});
	const TipoDeAvion* A = modelo_de_avion_por_clave("pasillo_unico");
	ASSERT_NE(A, nullptr);
	EXPECT_DOUBLE_EQ(A->MaxCompensador, 0.2);
	EXPECT_DOUBLE_EQ(A->FraccionDeSubida, 0.9);
	EXPECT_DOUBLE_EQ(A->CmAlfa, -1.2);
}

TEST(FormaDeAvionTest, UnknownKeysGiveTheDefaultShapeAndLivery)
{
	const ColoresDeAvion Defecto = colores_de_avion("");
	for (const char* Clave : {"", "Monomotor_ala_alta", "otro"})
	{
		EXPECT_EQ(forma_de_avion(Clave), FormaDeAvion{}) << Clave;
		const ColoresDeAvion C = colores_de_avion(Clave);
		EXPECT_EQ(std::memcmp(&C, &Defecto, sizeof C), 0) << Clave;
	}
	// A red cheat line on white, stored as v^2.2.
	EXPECT_NEAR(Defecto.Base.R, 0.8933, 1e-4);
	// 0.7 is stored as about 0.456, and the 0.8933 expected for the base is 0.95^2.2. Colours
	// given to the meshes are therefore already linear.
	EXPECT_NEAR(Defecto.Franja.R, std::pow(0.7, 2.2), 1e-6);
	EXPECT_NEAR(Defecto.Franja.G, std::pow(0.1, 2.2), 1e-6);
	EXPECT_EQ(Defecto.Franja.A, 1.f);
	const ColoresDeAvion Escuela = colores_de_avion("biplaza_de_escuela");
	EXPECT_EQ(std::memcmp(&Escuela, &Defecto, sizeof Escuela), 0);
	EXPECT_NEAR(colores_de_avion("fuselaje_ancho").Panza.B, std::pow(0.78, 2.2), 1e-6);

	// Every row matches its type's length and span.
	for (const TipoDeAvion& T : catalogo_de_aviones())
	{
		// Length and span are held in both the type and the shape, so a change to one record needs
		// the same change in the other.
		const FormaDeAvion F = forma_de_avion(T.Id);
		EXPECT_DOUBLE_EQ(F.LongitudFuselaje, T.Longitud) << T.Id;
		EXPECT_DOUBLE_EQ(F.Envergadura, T.Envergadura) << T.Id;
	}
	const FormaDeAvion G = forma_de_avion("planeador_biplaza");
	EXPECT_EQ(G.Motores, MontajeDeMotores::Ninguno);
	EXPECT_EQ(G.Ventanillas, 0);
	EXPECT_EQ(G.ColocacionDeAla, 1);
}

TEST(FormaDeAvionTest, FuselageProfile)
{
	FormaDeAvion F;
	F.FraccionDeMorro = 0.2;
	F.FraccionDeCola = 0.4;
	// The profile is a scale on the cross-section: 0.04 at the nose tip, 1 along the straight
	// middle and 0.18 at the tail tip.
	EXPECT_NEAR(perfil_de_fuselaje(F, 0), 0.04, 1e-12);
	EXPECT_NEAR(perfil_de_fuselaje(F, 0.2), 1, 1e-12);
	EXPECT_NEAR(perfil_de_fuselaje(F, 0.4), 1, 1e-12);
	EXPECT_NEAR(perfil_de_fuselaje(F, 1), 0.18, 1e-12);
	// Overlapping nose and tail: the nose formula wins.
	F.FraccionDeMorro = 0.7;
	F.FraccionDeCola = 0.6;
	// With these fractions the nose covers 0 to 0.7 and the tail 0.4 to 1, so 0.5 lies in both. S
	// is about 0.286, which gives 0.958 * 0.96 + 0.04, about 0.96.
	const double S = 1 - 0.5 / 0.7;
	EXPECT_NEAR(perfil_de_fuselaje(F, 0.5), std::sqrt(1 - S * S) * 0.96 + 0.04, 1e-12);
}

TEST(SuperficiesDeAvionTest, FuselageStationsAndSize)
{
	FormaDeAvion F;
	F.FraccionDeMorro = 0.1;
	MallaGeo M;
	M.Fuselaje(F, 3.0, colores_de_avion(""));
	// 45 rings of 24 vertices. The 44 gaps hold 24 quads each, 44 * 24 * 2 = 2112 triangles, so
	// each ring closes back on its first vertex and the ends have no caps.
	ASSERT_EQ(M.NumVertices(), 45u * 24u);
	EXPECT_EQ(M.NumTriangulos(), 2112u);
	// Stations crowd towards the nose, where the profile curves most: the first step is 0.0021 and
	// the eighth about 0.028. The last value is already past the nose fraction of 0.1, which
	// leaves 8 inside.
	const double Primeras[] = {0, 0.0021, 0.0085, 0.0189, 0.0333, 0.0516, 0.0733, 0.0982, 0.126};
	int DentroDelMorro = 0;
	for (int I = 0; I < 45; ++I)
	{
		// The second texture coordinate holds the station's fraction of the length, read from the
		// first vertex of each ring. With the nose 3 m ahead of the origin and a length of 8 m, x
		// runs from 300 cm down to -500 cm.
		const float T = M.UVs[size_t(I) * 24].Y;
		if (I < 9) { EXPECT_NEAR(T, Primeras[I], 1e-4) << I; }
		DentroDelMorro += T < 0.1f;
		EXPECT_NEAR(M.Posiciones[size_t(I) * 24].X, (3.0 - T * 8) * 100, 1e-3);
	}
	EXPECT_EQ(DentroDelMorro, 8);
	// The nose is a small ring (g = 0.02), not a point.
	EXPECT_NEAR(M.Posiciones[0].Y, 0.02 * 1.1 * 100, 1e-4);
	// Vertex 0 is at the side and vertex 6, a quarter of the way round, at the top. Half of 0.04
	// times the 1.3 m height gives 2.6 cm.
	EXPECT_NEAR(M.Posiciones[6].Z, 0.02 * 1.3 * 100, 1e-4);
	for (const auto& N : M.Normales) EXPECT_NEAR(geo::Longitud(N), 1.f, 1e-4f);
}

TEST(SuperficiesDeAvionTest, WingSurfaceAndBodyOfRevolution)
{
	geo::AlaGeo A;
	A.XRaiz = 1;
	A.Lado = 1;
	A.Largo = 5;
	A.CuerdaRaiz = 2;
	A.CuerdaPunta = 1;
	A.Flecha = 10;
	A.Espesor = 0.12;
	MallaGeo M;
	M.Ala(A, geo::Blanco, {});
	ASSERT_EQ(M.NumVertices(), 224u);
	EXPECT_EQ(M.NumTriangulos(), 112u);
	// Without camber the lower skin mirrors the upper one about the chord plane.
	for (size_t I = 0; I < 56; ++I)
	{
		const auto& S = M.Posiciones[I];
		const auto& B = M.Posiciones[I + 56];
		EXPECT_FLOAT_EQ(S.X, B.X);
		EXPECT_FLOAT_EQ(S.Y, B.Y);
		EXPECT_NEAR(S.Z, -B.Z, 1e-4);
		EXPECT_EQ(M.Normales[I].Z, 1.f);
		EXPECT_EQ(M.Normales[I + 56].Z, -1.f);
	}
	// An empty span still appends its quads (callers skip such strips).
	A.TramoDesde = A.TramoHasta = 0.5;
	// The builder appends to the mesh instead of replacing it, so the count doubles from 224 to
	// 448.
	M.Ala(A, geo::Blanco, {});
	EXPECT_EQ(M.NumVertices(), 448u);

	MallaGeo R;
	// A single profile point makes one ring and nothing to join it to. Its 12 vertices stay in the
	// mesh, so the next body's rings start at 12 and 20.
	R.Revolucion({0, 0, 0}, {{0, 1}}, geo::Blanco, {}, 12);
	EXPECT_EQ(R.NumVertices(), 12u);
	EXPECT_EQ(R.NumTriangulos(), 0u);
	// Metres go in and centimetres come out: 1 m less the 100 cm offset puts the first ring at 0.
	// The profile runs backwards, so its second ring, 2 m along, is at -200.
	R.Revolucion({1, 0, 0}, {{0, 1}, {2, 0.5}}, geo::Blanco, {100, 0, 0}, 8);
	EXPECT_EQ(R.NumTriangulos(), 16u);
	EXPECT_FLOAT_EQ(R.Posiciones[12].X, 0.f); // minus the origin offset
	EXPECT_FLOAT_EQ(R.Posiciones[20].X, -200.f);

	MallaGeo W;
	W.RuedaDeAvion({0, 0, 1}, 0.5, 0.2, geo::Blanco, {});
	float ZMin = 1e9f;
	for (const auto& V : W.Posiciones) ZMin = std::min(ZMin, V.Z);
	EXPECT_NEAR(ZMin, 50.f, 1e-3);
	// 16 tread quads and two side fans of 16 triangles each. The lowest point is the centre height
	// less the radius, 1 - 0.5 m, or 50 cm.
	EXPECT_EQ(W.NumTriangulos(), 16u * 2 + 32u);
}

TEST(SuperficiesDeAvionTest, SideWindows)
{
	const FormaDeAvion Ancho = forma_de_avion("fuselaje_ancho");
	MallaGeo M;
	// The return value counts both sides, hence an even number of at most twice Ventanillas, with
	// one quad per window.
	const int32_t N = M.VentanillasLaterales(Ancho, 20);
	EXPECT_GT(N, 0);
	EXPECT_EQ(N % 2, 0);
	EXPECT_LE(N, 2 * Ancho.Ventanillas);
	ASSERT_EQ(M.NumVertices(), uint32_t(N) * 4);
	double Z = 0;
	for (const auto& V : M.Posiciones) Z += V.Z;
	EXPECT_NEAR(Z / M.NumVertices(), (1.02 - 0.24 * 5.97) * 100, 1e-3); // -0.41 m, below the axis
	// None reaches into the last 85 % of the tail cone.
	for (const auto& V : M.Posiciones) EXPECT_GT(V.X, (20 - (1 - 0.85 * Ancho.FraccionDeCola) * Ancho.LongitudFuselaje) * 100 - 15);

	FormaDeAvion Sin;
	Sin.Ventanillas = 0;
	MallaGeo Vacia;
	EXPECT_EQ(Vacia.VentanillasLaterales(Sin, 0), 0);
	EXPECT_EQ(Vacia.NumVertices(), 0u);
}

TEST(ModeloDeAvionTest, GliderPieces)
{
	const TipoDeAvion* G = modelo_de_avion_por_clave("planeador_biplaza");
	ASSERT_NE(G, nullptr);
	const ModeloDeAvion M = Construir(*G);
	// The numbers are enumerator values, so reordering the enum breaks this list just as
	// reordering the pieces does. Other tests rely on the body being first and read Piezas[0]
	// directly.
	EXPECT_EQ(Tipos(M), (std::vector<int>{0, 10, 3, 1, 4, 2, 6, 5, 9}));
	EXPECT_EQ(M.NumVentanillas, 0);
	const double H = M.Forma.AlturaDeriva * 100;
	const PiezaDeAvion& Timon = Pieza(M, TipoDePieza::Direccion);
	const PiezaDeAvion& Prof = Pieza(M, TipoDePieza::Profundidad);
	// The rudder pivots at 0.05 of the fin: the T-tail stabiliser stands at 0.97 and the
	// rudder stops at 0.85.
	EXPECT_NEAR(Prof.Posicion.Z - Timon.Posicion.Z, 0.92 * H, 1e-3);
	// Vertices are measured from the pivot, so the rudder's top is 0.85 - 0.05 = 0.8 of the fin
	// without adding Posicion. That leaves 0.12 of the fin height between it and the stabiliser.
	EXPECT_NEAR(MaximoZ(Timon.Malla), 0.8 * H, 1e-3);
	EXPECT_NEAR(Timon.EjeDeGiro.Z, 1, 0.2);
	EXPECT_EQ(Prof.EjeDeGiro.Y, 1.f);
	// Flaps run from the fuselage side to 0.4 of the half-span.
	const PiezaDeAvion& Flap = Pieza(M, TipoDePieza::FlapDerecho);
	float YMax = -1e9f, YMin = 1e9f;
	for (const auto& V : Flap.Malla.Posiciones)
	{
		YMax = std::max(YMax, V.Y + Flap.Posicion.Y);
		YMin = std::min(YMin, V.Y + Flap.Posicion.Y);
	}
	// The half-span is 850 cm. Half the fuselage width as a share of it is AnchoFuselaje / 17, so
	// the flap starts at the body's side and ends at 340 cm.
	EXPECT_NEAR(YMin, M.Forma.AnchoFuselaje / 17 * 850, 1e-2);
	EXPECT_NEAR(YMax, 0.4 * 850, 1e-2);
	// The hinges point opposite ways along y, so one and the same angle applied to both ailerons
	// turns them in opposite senses.
	EXPECT_LT(Pieza(M, TipoDePieza::AleronIzquierdo).EjeDeGiro.Y, 0);
	EXPECT_GT(Pieza(M, TipoDePieza::AleronDerecho).EjeDeGiro.Y, 0);
}

TEST(ModeloDeAvionTest, EnginesAndUndercarriage)
{
	const ModeloDeAvion Mono = Construir(*modelo_de_avion_por_clave("monomotor_ala_alta"));
	const std::vector<int> T = Tipos(Mono);
	ASSERT_GE(T.size(), 4u);
	EXPECT_EQ(std::vector<int>(T.end() - 4, T.end()), (std::vector<int>{7, 9, 9, 8}));
	EXPECT_EQ(Pieza(Mono, TipoDePieza::PataPrincipal, 1).Indice, 1);

	// Rear-mounted fans on the business jet: 0.18 H plus the tail-cone rise above the axis.
	const ModeloDeAvion Jet = Construir(*modelo_de_avion_por_clave("reactor_ejecutivo"));
	const FormaDeAvion& FJ = Jet.Forma;
	// The fan sits at 0.7 of the length, and the tail cone begins at 0.6 and takes up 0.4. C is
	// therefore 0.25, and the squared rise adds 0.5 * 0.0625, about 3 %, of SubidaDeCola times the
	// fuselage height.
	const double C = (0.7 - 0.6) / 0.4;
	for (int32_t I = 0; I < 2; ++I)
	{
		const PiezaDeAvion& Fan = Pieza(Jet, TipoDePieza::Helice, I);
		EXPECT_NEAR(Fan.Posicion.Z, (0.18 * FJ.AltoFuselaje + FJ.SubidaDeCola * FJ.AltoFuselaje * 0.5 * C * C) * 100, 1e-2);
		EXPECT_EQ(Fan.Posicion.Y < 0, I == 0); // the first engine on the left
	}
	// The airliners hang theirs under the wings, ahead of the leading edge.
	const ModeloDeAvion A320 = Construir(*modelo_de_avion_por_clave("pasillo_unico"));
	const FormaDeAvion& FA = A320.Forma;
	for (int32_t I = 0; I < 2; ++I)
	{
		const PiezaDeAvion& Fan = Pieza(A320, TipoDePieza::Helice, I);
		const double Y = std::abs(Fan.Posicion.Y) / 100;
		// Leading-edge x at the engine's span position, in metres: a quarter of the mean chord
		// ahead of the origin, less the setback from sweep.
		const double Borde = (FA.CuerdaRaiz + FA.CuerdaPunta) / 8 - Y * std::tan(FA.FlechaAla * 3.14159265358979 / 180);
		EXPECT_GT(Fan.Posicion.X, Borde * 100);
		EXPECT_LT(Fan.Posicion.Z, -0.36 * FA.AltoFuselaje * 100);
	}
}

TEST(ModeloDeAvionTest, WheelsByMass)
{
	// A copy, so changing the mass leaves the catalogue entry alone.
	TipoDeAvion T = *modelo_de_avion_por_clave("turbohelice_regional");
	// Base leg: a beam of 24 vertices; each wheel 16 tread quads and two 17-vertex fans.
	constexpr uint32_t Viga = 24, Rueda = 16 * 4 + 2 * 17;
	// The limit for main legs is inclusive: 50,000 keeps one wheel, 24 + 98 = 122 vertices, and
	// 50,001 gives two, 220 vertices. The auxiliary leg has two wheels at both masses and drops to
	// one by 10,000.
	for (const auto& [Masa, Ruedas] : {std::pair{50000.0, 1u}, std::pair{50001.0, 2u}})
	{
		T.MasaMaxima = Masa;
		const ModeloDeAvion M = Construir(T);
		for (int32_t I = 0; I < 2; ++I) EXPECT_EQ(Pieza(M, TipoDePieza::PataPrincipal, I).Malla.NumVertices(), Viga + Ruedas * Rueda) << Masa;
		EXPECT_EQ(Pieza(M, TipoDePieza::PataAuxiliar).Malla.NumVertices(), Viga + 2 * Rueda);
	}
	T.MasaMaxima = 10000;
	// The temporary model lives until the end of the full expression, so the reference returned by
	// Pieza is still valid when its vertices are counted.
	EXPECT_EQ(Pieza(Construir(T), TipoDePieza::PataAuxiliar).Malla.NumVertices(), Viga + Rueda);
}

TEST(ModeloDeAvionTest, EveryTypeFitsItsLength)
{
	for (const TipoDeAvion& T : catalogo_de_aviones())
	{
		SCOPED_TRACE(std::string(T.Id));
		FormaDeAvion Forma = forma_de_avion(T.Id);
		ModeloDeAvion M;
		// Called directly instead of through Construir, because the shape handed back is compared
		// with the model's own below.
		modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
		float Frente = -1e9f, FrenteDePata = -1e9f;
		for (const PiezaDeAvion& P : M.Piezas)
			for (const auto& V : P.Malla.Posiciones)
			{
				// Mesh vertices are relative to their piece, so Posicion has to be added before
				// pieces can be compared with each other.
				Frente = std::max(Frente, V.X + P.Posicion.X);
				if (P.Tipo == TipoDePieza::PataAuxiliar) FrenteDePata = std::max(FrenteDePata, V.X + P.Posicion.X);
			}
		// The nose wheel never stands ahead of the nose, whatever the type's leg distance.
		float Morro = -1e9f;
		for (const auto& V : M.Piezas[0].Malla.Posiciones) Morro = std::max(Morro, V.X + M.Piezas[0].Posicion.X);
		EXPECT_LE(FrenteDePata, Morro + 0.01f) << T.Id;
		EXPECT_NEAR(extension_de_avion(M), T.Longitud, 0.01) << T.Id;
		EXPECT_FLOAT_EQ(M.LongitudCm, float(T.Longitud * 100));
		EXPECT_EQ(M.Forma, Forma);
		EXPECT_FLOAT_EQ(M.EnvergaduraCm, float(T.Envergadura * 100));
		EXPECT_FLOAT_EQ(M.AlturaDeTrenCm, float(T.AlturaDeTren * 100));
		EXPECT_EQ(M.Piezas[0].Tipo, TipoDePieza::Cuerpo);
		EXPECT_EQ(M.Piezas[1].Tipo, TipoDePieza::SuperficiesFijas);

		std::vector<int> Luces;
		for (const LuzDeAvion& L : M.Luces) Luces.push_back(int(L.Tipo));
		// The order is checked as well as the set, so code that picks lights by position can rely
		// on it.
		EXPECT_EQ(Luces, (std::vector<int>{0, 4, 1, 4, 2, 3, 3, 5}));

		// Wheel radius from the leg's x extent, and the wheels' lowest point on the ground.
		const PiezaDeAvion& Pata = Pieza(M, TipoDePieza::PataPrincipal);
		float X0 = 1e9f, X1 = -1e9f, Z0 = 1e9f;
		for (const auto& V : Pata.Malla.Posiciones)
		{
			X0 = std::min(X0, V.X);
			X1 = std::max(X1, V.X);
			Z0 = std::min(Z0, V.Z + Pata.Posicion.Z);
		}
		// The wheel is the widest part of the leg along x. Its extent is a diameter in
		// centimetres, so dividing by 200 gives the radius in metres.
		const double Radio = (X1 - X0) / 200;
		// A mass of 10,000 gives 100 * 0.0048 = 0.48 m. The clamp takes over below about 1,406 and
		// above about 16,700.
		EXPECT_NEAR(Radio, std::clamp(std::sqrt(T.MasaMaxima) * 0.0048, 0.18, 0.62), 1e-4);
		EXPECT_NEAR(Z0, -T.AlturaDeTren * 100, 1e-2);
		for (const PiezaDeAvion& P : M.Piezas)
		{
			EXPECT_EQ(P.Malla.Tangentes.size(), P.Malla.Posiciones.size());
			EXPECT_EQ(P.Malla.Indices.size() % 3, 0u);
		}
	}
}

TEST(ModeloDeAvionTest, LengthFitEdges)
{
	// Without a length the shape's own fuselage is built once.
	TipoDeAvion T = *modelo_de_avion_por_clave("bimotor_piston");
	// Zero means there is no length to fit to. LongitudCm then comes from the shape, 7.5 m or 750
	// cm, and the shape is left unchanged.
	T.Longitud = 0;
	FormaDeAvion Forma = forma_de_avion(T.Id);
	Forma.LongitudFuselaje = 7.5;
	ModeloDeAvion M;
	modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
	EXPECT_EQ(Forma.LongitudFuselaje, 7.5);
	EXPECT_FLOAT_EQ(M.LongitudCm, 750.f);
	ModeloDeAvion Una;
	// piezas_de_avion is the single build without any fitting, so equal bytes show that
	// modelo_de_avion did not stretch the fuselage.
	piezas_de_avion(Una, T, Forma, colores_de_avion(T.Id));
	EXPECT_TRUE(MismosBytes(Una.Piezas[0].Malla.Posiciones, M.Piezas[0].Malla.Posiciones));

	// A forward-swept wing reaching past the nose grows by less than the fuselage: three
	// passes miss the tolerance, and the shape handed back is still the model's.
	T = TipoDeAvion{};
	T.Longitud = 20;
	Forma = FormaDeAvion{};
	Forma.FraccionDeAla = 0.9;
	Forma.FlechaAla = -80;
	modelo_de_avion(M, T, Forma, colores_de_avion(""));
	EXPECT_GT(std::abs(extension_de_avion(M) - 20), 0.01);
	EXPECT_EQ(M.Forma, Forma);
	// The stored length is the one the type asks for, not the one reached, even when the fit falls
	// short.
	EXPECT_FLOAT_EQ(M.LongitudCm, 2000.f);
}

TEST(ModeloDeAvionTest, SameTypeSameBytes)
{
	const TipoDeAvion& T = *modelo_de_avion_por_clave("utilitario_turbohelice");
	const ModeloDeAvion A = Construir(T), B = Construir(T);
	// Must stop the test on a mismatch, since the loop indexes both lists by A's size.
	ASSERT_EQ(A.Piezas.size(), B.Piezas.size());
	for (size_t I = 0; I < A.Piezas.size(); ++I)
	{
		const PiezaDeAvion &P = A.Piezas[I], &Q = B.Piezas[I];
		EXPECT_EQ(P.Tipo, Q.Tipo);
		// Exact bytes, not tolerances: two builds from equal input must match to the last bit, so
		// a value left unset or an order that varies between runs can show up here.
		EXPECT_EQ(std::memcmp(&P.Posicion, &Q.Posicion, sizeof P.Posicion), 0);
		EXPECT_EQ(std::memcmp(&P.EjeDeGiro, &Q.EjeDeGiro, sizeof P.EjeDeGiro), 0);
		EXPECT_TRUE(MismosBytes(P.Malla.Posiciones, Q.Malla.Posiciones));
		EXPECT_TRUE(MismosBytes(P.Malla.Normales, Q.Malla.Normales));
		EXPECT_TRUE(MismosBytes(P.Malla.Tangentes, Q.Malla.Tangentes));
		EXPECT_TRUE(MismosBytes(P.Malla.UVs, Q.Malla.UVs));
		EXPECT_TRUE(MismosBytes(P.Malla.Colores, Q.Malla.Colores));
		EXPECT_TRUE(MismosBytes(P.Malla.Indices, Q.Malla.Indices));
	}
}
