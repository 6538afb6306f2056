// The town mesh: its passes over a small made-up town, and the real town nearest the start.
#include "Municipios/cruces_de_calles.h"
#include "Municipios/estado_municipio.h"
#include "Municipios/construir_malla_de_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Municipios/preparacion_de_la_malla.h"
#include "Municipios/pueblo_cercano_de_prueba.h"
#include "Modelos/poste_urbano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace mulvo::escena;

namespace
{
	struct Parcela
	{
		int16_t X = 0, Y = 0;
		uint8_t Clase = 3;
		uint8_t Plantas = 0;
		uint8_t Estado = 3;
		uint8_t Uso = 0;
		uint8_t Fija = 0;
	};

	struct Pueblo
	{
		Municipio M;
		PlanMunicipal Plan;
		EstadoMunicipio E;

		explicit Pueblo(const std::vector<Parcela>& Parcelas, double Poblacion = 5000)
		{
			M.ZonaX = 3, M.ZonaY = 4, M.NodoX = 100, M.NodoY = 130, M.Clase = 1, M.Radio = 6, M.Nombre = "Villaprueba";
			for (const Parcela& P : Parcelas)
			{
				SolarDelPlan S;
				S.X = P.X, S.Y = P.Y, S.Clase = P.Clase, S.Fija = P.Fija, S.Niveles = 4, S.Capacidad = 40;
				Plan.Solares.push_back(S);
				E.Ocupacion.push_back(P.Plantas);
				E.EstadoDeParcela.push_back(P.Estado);
				E.UsoDeParcela.push_back(P.Uso);
			}
			E.Poblacion = Poblacion;
		}

		MallaMunicipio malla(float JX = 5000, float JY = 5000, const std::vector<ViaQueCruza>& Vias = {}) const
		{
			return malla_de_municipio(M, Plan, E, {}, JX, JY, 80000, 40000, 7, Vias, {}, nullptr);
		}
	};

	size_t con_color(const geo::MallaGeo& M, const geo::ColorLineal& C)
	{
		size_t N = 0;
		for (const geo::ColorLineal& V : M.Colores)
			if (std::abs(V.R - C.R) < 1e-5f && std::abs(V.G - C.G) < 1e-5f && std::abs(V.B - C.B) < 1e-5f) ++N;
		return N;
	}

	int32_t piezas_de_calle(const MallaMunicipio& M)
	{
		int32_t N = 0;
		for (int32_t T = 0; T < 8; ++T) N += M.CuentasDeCalles[T];
		return N;
	}
}

TEST(MallaDeMunicipioTest, Bypass)
{
	const ColoresDelMunicipio C = colores_del_municipio();
	struct Caso { uint8_t Fase; int32_t Meses; size_t Tierra, Ronda, Maquinas, Isla; };
	// A quarter circle of 100 m: 7 segments of 8 vertices, 2 roundabouts of 16 pieces.
	const Caso Casos[] = {
		{2, 0, 7 * 8 + 2 * 16 * 8, 0, 24, 0},
		{3, 0, 0, 7 * 8 + 2 * 16 * 8, 0, 2 * 24},
	};
	for (const Caso& K : Casos)
	{
		Pueblo P({});
		P.E.Variante.Fase = K.Fase;
		P.E.Variante.MesesDeObra = K.Meses;
		P.E.Variante.Duracion = 24;
		P.E.Variante.Radio = 100000;
		P.E.Variante.AnguloInicial = 0;
		P.E.Variante.AnguloFinal = 1.5707963;
		const MallaMunicipio M = P.malla();
		EXPECT_EQ(M.CuentaDeTramosDeRonda, 7);
		EXPECT_EQ(M.CuentaDeGlorietas, 2);
		EXPECT_EQ(con_color(M.Lejos, C.Tierra), K.Tierra) << int(K.Fase);
		EXPECT_EQ(con_color(M.Lejos, C.Ronda), K.Ronda) << int(K.Fase);
		EXPECT_EQ(con_color(M.Lejos, C.Maquina), K.Maquinas) << int(K.Fase);
		EXPECT_EQ(con_color(M.Lejos, C.Cesped), K.Isla) << int(K.Fase);
		EXPECT_EQ(con_color(M.Lejos, C.Monumento), K.Isla) << int(K.Fase);
		if (K.Maquinas)
		{
			// The machine stands on segment 1: between the arc points at 1/7 and 2/7.
			float X = 0, Y = 0;
			for (size_t I = 0; I < M.Lejos.Colores.size(); ++I)
				if (std::abs(M.Lejos.Colores[I].R - C.Maquina.R) < 1e-5f) X += M.Lejos.Posiciones[I].X / 24, Y += M.Lejos.Posiciones[I].Y / 24;
			const double A = 1.5707963 * 1.5 / 7;
			EXPECT_NEAR(std::atan2(Y, X), A, 0.02);
		}
	}
	// Too short an arc for two 20 m segments still has two.
	Pueblo Corta({});
	Corta.E.Variante = {3, 0, 0, 0, -1, 100000, 0, 0.01};
	EXPECT_EQ(Corta.malla().CuentaDeTramosDeRonda, 2);
}

TEST(MallaDeMunicipioTest, SignTexturesShrinkWithDistance)
{
	struct Caso { float X; int32_t Ancho, Alto; };
	const Caso Casos[] = {{15000, 100, 40}, {20000, 52, 20}, {40000, 28, 16}};
	for (const Caso& K : Casos)
	{
		std::vector<RotuloDeTexto> R(1);
		R[0].Posicion = {K.X, 0, 0};
		R[0].Ficha.AnchoPx = 100, R[0].Ficha.AltoPx = 40;
		reducir_rotulos(R, 0, 0);
		EXPECT_EQ(R[0].Ficha.AnchoPx, K.Ancho) << K.X;
		EXPECT_EQ(R[0].Ficha.AltoPx, K.Alto) << K.X;
	}
}

TEST(MallaDeMunicipioTest, FreeStretchesBetweenCuts)
{
	struct Caso { std::vector<CorteDeCalle> Cortes; size_t Tramos; };
	const Caso Casos[] = {
		{{}, 1},
		{{{4000, 4900, 0}, {5000, 6000, 0}}, 2},          // a gap of exactly 100 between the cuts
		{{{4000, 4899, 0}, {5000, 6000, 0}}, 3},          // 101
		{{{-500, 9900, 0}}, 0},                           // 100 left before the end
		{{{5000, 6000, 0}, {-200, 3000, 0}}, 2},          // unsorted
	};
	for (const Caso& K : Casos) EXPECT_EQ(tramos_libres(K.Cortes, 0, 10000).size(), K.Tramos);
	const auto T = tramos_libres({{4000, 4899, 0}}, 0, 10000);
	ASSERT_EQ(T.size(), 2u);
	EXPECT_EQ(T[1], std::make_pair(4899.f, 10000.f));
}

TEST(MallaDeMunicipioTest, PlotsOfHouses)
{
	Pueblo P({{0, 0, 3, 2, 3}});
	const MallaMunicipio M = P.malla();
	LimitesDeSolar L;
	limites_de_solar(L, P.M, 0, 0);
	int32_t Esperados = 0;
	for (float A = 400; A < L.Este - L.Oeste; A += 2500) ++Esperados;
	for (float A = 400; A < L.Norte - L.Sur; A += 2500) ++Esperados;
	ASSERT_GT(L.Este - L.Oeste, 7900.f);
	ASSERT_LT(L.Este - L.Oeste, 10400.f);
	EXPECT_EQ(Esperados, 8);                         // 400, 2900, 5400, 7900 along each of two edges
	EXPECT_EQ(M.CuentaDePostes, Esperados);
	// Where the posts of the lower edge stand: their feet, 180 outside the block.
	const geo::ColorLineal Gris = malla_de_poste_urbano().Colores[0];
	std::set<int32_t> Pies;
	for (size_t I = 0; I < M.Lejos.Posiciones.size(); ++I)
	{
		const geo::Vector3f& V = M.Lejos.Posiciones[I];
		if (M.Lejos.Colores[I].R == Gris.R && V.Z == 15.f && std::abs(V.Y - (L.Sur - 180)) <= 10.5f)
			Pies.insert(int32_t(std::lround((V.X - L.Oeste) / 100.f)) * 100);
	}
	EXPECT_EQ(Pies, (std::set<int32_t>{400, 2900, 5400, 7900}));
	// Each lamp sheds its light under its lens: the lower edge's arms point away from the block.
	ASSERT_EQ(M.Farolas.size(), size_t(M.CuentaDePostes));
	for (size_t I = 0; I < 4; ++I)
	{
		EXPECT_NEAR(M.Farolas[I].X, L.Oeste + 400 + 2500 * float(I), 1e-2f) << I;
		EXPECT_NEAR(M.Farolas[I].Y, L.Sur - 180 - 95, 1e-2f) << I;
		EXPECT_FLOAT_EQ(M.Farolas[I].Z, 15 + 492);
	}
	EXPECT_EQ(piezas_de_calle(M), 4);
	EXPECT_FALSE(M.Frentes.empty());

	// Groups of kind 1 draw 5 to 9 storeys; on a plot of 2 storeys they are built with 2:
	// nothing rises above two storeys and the tile roof. (A village too small for a sports
	// ground, whose floodlights would stand higher.)
	float Arriba = -1e9f;
	for (const geo::Vector3f& V : Pueblo({{0, 0, 1, 2, 3}}, 250).malla().Cerca.Posiciones) Arriba = std::max(Arriba, V.Z);
	EXPECT_FLOAT_EQ(Arriba, 2 * 300 + 60);
	Pueblo Alto({{0, 0, 1, 9, 3}});
	float ArribaAlto = -1e9f;
	for (const geo::Vector3f& V : Alto.malla().Cerca.Posiciones) ArribaAlto = std::max(ArribaAlto, V.Z);
	EXPECT_GT(ArribaAlto, 2 * 300 + 60);

	// Near or far by the plot centre's distance, the near radius included (without a sports ground).
	const Pueblo Aldea({{0, 0, 3, 2, 3}}, 250);
	EXPECT_FALSE(Aldea.malla(45000, 5000).Cerca.Posiciones.empty());
	EXPECT_TRUE(Aldea.malla(45000.5f, 5000).Cerca.Posiciones.empty());

	// A crossing road along the plot's west street cuts it whole: no paving and no cars there.
	const std::vector<ViaQueCruza> Via{{0, -30000, 0, 40000, 600, 0}};
	const MallaMunicipio Cortada = P.malla(5000, 5000, Via);
	EXPECT_EQ(piezas_de_calle(Cortada), 3);
	for (const CocheEnMalla& C : Cortada.CochesAparcados) EXPECT_GT(std::abs(C.X), 1500.f);
}

TEST(MallaDeMunicipioTest, VacantPlots)
{
	std::vector<Parcela> Vacantes;
	for (int16_t I = 0; I < 30; ++I) Vacantes.push_back({int16_t(I % 6), int16_t(I / 6), 3, 0, 3});
	Vacantes.push_back({0, 6, 3, 1, 0});
	struct Caso { double Poblacion; bool Pistas; };
	for (const Caso& K : {Caso{9999, false}, Caso{10000, true}})
	{
		const MallaMunicipio M = Pueblo(Vacantes, K.Poblacion).malla(20000, 20000);
		EXPECT_EQ(M.CuentaDePistas > 0, K.Pistas) << K.Poblacion;
		EXPECT_GT(M.CuentaDeAparcamientos, 0);
		EXPECT_EQ(M.CuentaDePistas + M.CuentaDeAparcamientos + (M.CuentasDeTapias[0] + M.CuentasDeTapias[1]) / 4, 30);
		EXPECT_EQ(M.CentrosDeAparcamiento.size(), size_t(M.CuentaDeAparcamientos));
		EXPECT_EQ(M.PuntosDeTapia.size(), size_t(M.CuentasDeTapias[0] + M.CuentasDeTapias[1]));
	}
}

TEST(MallaDeMunicipioTest, TheTownNearestTheStart)
{
	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	ASSERT_EQ(T.M.Nombre, "Caberrubia de la Vega");
	EXPECT_EQ(T.M.ZonaX, 20);
	EXPECT_EQ(T.M.ZonaY, 21);
	int32_t Publicos = 0;
	for (size_t I = 0; I < T.Plan.Solares.size(); ++I)
		if (T.Estado.UsoDeParcela[I] != 0 && T.Estado.Ocupacion[I] != 0) ++Publicos;
	ASSERT_EQ(Publicos, 10);

	const auto malla = [&](float Y) { return malla_de_municipio(T.M, T.Plan, T.Estado, {}, 0, Y, 80000, 40000, 1, {}, {}, nullptr); };
	const MallaMunicipio Centro = malla(0);
	EXPECT_EQ(Centro.CuentaDeEdificiosPublicos, 10);
	EXPECT_GT(Centro.CuentaDeCasas, 100);
	EXPECT_FALSE(Centro.Senales.empty());
	EXPECT_FALSE(Centro.CochesAparcados.empty());
	EXPECT_FALSE(Centro.Anuncios.empty());   // the town hall's activities notice
	for (const CocheEnMalla& C : Centro.CochesAparcados) EXPECT_LT(C.Modelo, 61);

	const MallaMunicipio Otra = malla(0);
	EXPECT_EQ(Otra.Cerca.Posiciones.size(), Centro.Cerca.Posiciones.size());
	EXPECT_TRUE(std::equal(Otra.Cerca.Posiciones.begin(), Otra.Cerca.Posiciones.end(), Centro.Cerca.Posiciones.begin(),
	                       [](const geo::Vector3f& A, const geo::Vector3f& B) { return A.X == B.X && A.Y == B.Y && A.Z == B.Z; }));
	EXPECT_EQ(Otra.Lejos.Indices, Centro.Lejos.Indices);
	EXPECT_EQ(Otra.Rotulos.size(), Centro.Rotulos.size());
	EXPECT_EQ(Otra.Cerca.Superficies, Centro.Cerca.Superficies);

	// Walls, roofs, pavements, window glass and the wood of doors and shutters say what they
	// show; signs and street furniture keep their plain colours. Parted by kind, the near mesh
	// makes a handful of sections, not one per building.
	std::set<uint8_t> Tipos;
	size_t Marcados = 0;
	for (uint32_t V = 0; V < Centro.Cerca.NumVertices(); ++V)
		if (const uint8_t K = Centro.Cerca.SuperficieDe(V); K != geo::SinSuperficie) Tipos.insert(K), ++Marcados;
	namespace Sup = superficie_del_pueblo;
	for (const uint8_t K : {Sup::Muro, Sup::Teja, Sup::Madera, Sup::Piedra, Sup::Cristal, Sup::Baldosa}) EXPECT_TRUE(Tipos.count(K)) << int(K);
	EXPECT_GT(Marcados, Centro.Cerca.NumVertices() / 4);
	EXPECT_LT(Marcados, Centro.Cerca.NumVertices());
	EXPECT_LE(Centro.Cerca.PartirPorSuperficie().size(), 12u);

	// From 2 km south of the centre.
	const MallaMunicipio Lejos = malla(-200000);
	EXPECT_LT(Lejos.Cerca.NumVertices(), Centro.Cerca.NumVertices());
	EXPECT_EQ(Lejos.CuentaDeEdificiosPublicos, 10);
}

// The street lists worked out without the mesh are the mesh's, wherever the player stands, on any
// ground and with a road cutting the streets: a place's ground is built with them before its mesh stands.
TEST(MallaDeMunicipioTest, TheStreetListsAloneAreTheMeshs)
{
	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	// Built, vacant, worked and fixed plots, and one with nothing on it (no streets of its own).
	const Pueblo Hecho({{0, 0, 3, 2, 3}, {1, 0, 3, 0, 3}, {0, 1, 3, 0, 2}, {-1, 0, 3, 0, 0, 0, 1}, {3, 3, 3, 0, 0}});
	const std::vector<ViaQueCruza> Via{{0, -30000, 0, 40000, 600, 0}};
	const MuestreoDelSuelo Pendiente = [](float U, float V) { return 0.02f * U - 0.05f * V + 300.f; };
	struct Caso { const Municipio& M; const PlanMunicipal& Plan; const EstadoMunicipio& E; float JX, JY; MuestreoDelSuelo Suelo; std::vector<ViaQueCruza> Vias; };
	const Caso Casos[] = {
		{T.M, T.Plan, T.Estado, 0, 0, {}, {}},
		{T.M, T.Plan, T.Estado, 0, -200000, Pendiente, {}},
		{T.M, T.Plan, T.Estado, 30000, 10000, Pendiente, Via},
		{Hecho.M, Hecho.Plan, Hecho.E, 5000, 5000, {}, Via},
		{Hecho.M, Hecho.Plan, Hecho.E, 90000, 0, Pendiente, {}},
	};
	for (size_t I = 0; I < std::size(Casos); ++I)
	{
		const Caso& K = Casos[I];
		const MallaMunicipio Malla = malla_de_municipio(K.M, K.Plan, K.E, K.Suelo, K.JX, K.JY, 80000, 40000, 3, K.Vias, {}, nullptr);
		const CallesDeLaMalla Solas = calles_de_la_malla(K.M, K.Plan, K.E, K.Vias);
		ASSERT_FALSE(Malla.Calles.empty()) << I;
		ASSERT_EQ(Solas.Calles.size(), Malla.Calles.size()) << I;
		for (size_t J = 0; J < Malla.Calles.size(); ++J)
		{
			const CalleDeMalla &A = Solas.Calles[J], &B = Malla.Calles[J];
			EXPECT_TRUE(A.X == B.X && A.Y == B.Y && A.Dx == B.Dx && A.Dy == B.Dy && A.MedioLargo == B.MedioLargo && A.Ancho == B.Ancho) << I << " " << J;
		}
		ASSERT_EQ(Solas.Tramos.size(), Malla.Tramos.size()) << I;
		for (size_t J = 0; J < Malla.Tramos.size(); ++J)
		{
			const TramoDeMalla &A = Solas.Tramos[J], &B = Malla.Tramos[J];
			EXPECT_TRUE(A.X0 == B.X0 && A.Y0 == B.Y0 && A.X1 == B.X1 && A.Y1 == B.Y1 && A.Ancho == B.Ancho) << I << " " << J;
		}
	}
}

// Every shop front of the town gets its premises from the front's history; a premises of the
// player takes the front of its key, and one without a front yet claims the first empty front.
TEST(MallaDeMunicipioTest, ShopFrontsTakeTheirHistoryAndThePlayersPremises)
{
	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	const auto malla = [&](std::vector<LocalDelJugador>* Propios) {
		return malla_de_municipio(T.M, T.Plan, T.Estado, {}, 0, 0, 80000, 40000, 1, {}, {}, Propios);
	};
	const MallaMunicipio Sola = malla(nullptr);
	std::vector<const LocalSituado*> Frentes;
	for (const LocalSituado& L : Sola.Locales)
		if (L.Local.tipo != 41 && L.Local.tipo != 42) Frentes.push_back(&L);
	ASSERT_FALSE(Frentes.empty());
	EXPECT_EQ(size_t(Sola.CuentaDeLocales + Sola.CuentaDeLocalesVacios), Frentes.size());
	for (const LocalSituado* L : Frentes)
		if (L->Local.estado == 1) { EXPECT_TRUE(L->Local.nombre == "Se alquila" || L->Local.nombre == "Se traspasa"); }

	const uint64_t Clave = Frentes.front()->Semilla;
	std::vector<LocalDelJugador> Propios = {{Clave, 1, 2, false, 1996, "Lozano", "Panaderia"}, {0, 2, 7, true, 1996, "Lozano", "Cafeteria"}};
	const MallaMunicipio Con = malla(&Propios);
	const auto Suyo = std::find_if(Con.Locales.begin(), Con.Locales.end(), [Clave](const LocalSituado& L) { return L.Semilla == Clave; });
	ASSERT_NE(Suyo, Con.Locales.end());
	EXPECT_EQ(Suyo->Local.nombre, "Lozano");
	EXPECT_EQ(Suyo->Local.tipo, 2);
	EXPECT_EQ(Propios[0].clave, Clave);
	const bool HayVacio = std::any_of(Frentes.begin() + 1, Frentes.end(), [](const LocalSituado* L) { return L->Local.estado == 1; });
	EXPECT_EQ(Propios[1].clave != 0, HayVacio);
}

// Standing at the door of any open premises, its signboard (its own name) hangs over the door and
// faces the street: shop fronts and the premises of the sports halls alike.
TEST(MallaDeMunicipioTest, EveryOpenPremisesHasItsSignboardOverTheDoor)
{
	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	const MallaMunicipio M = malla_de_municipio(T.M, T.Plan, T.Estado, {}, 0, 0, 80000, 40000, 1, {}, {}, nullptr);
	int32_t DePabellon = 0;
	for (const LocalSituado& L : M.Locales)
	{
		if (L.Local.estado != 0) continue;
		DePabellon += L.Local.tipo == 41 || L.Local.tipo == 42;
		const auto Letrero = std::find_if(M.Rotulos.begin(), M.Rotulos.end(), [&](const RotuloDeTexto& R) {
			const float DX = R.Posicion.X - L.Posicion.X, DY = R.Posicion.Y - L.Posicion.Y, Z = R.Posicion.Z - L.Posicion.Z;
			return R.Ficha.Texto == L.Local.nombre && std::hypot(DX, DY) < 40.f && Z > 250.f && Z < 320.f && R.Ancho == 220.f &&
			       R.Direccion.X * L.Frente.X + R.Direccion.Y * L.Frente.Y > 0.99f;
		});
		EXPECT_NE(Letrero, M.Rotulos.end()) << L.Local.nombre << " (" << int(L.Local.tipo) << ")";
	}
	EXPECT_GT(DePabellon, 0);
}

// A far plot's ring of buildings: the faces four boxes along its sides show, each turned out of the
// solid, covering what those boxes show (their faces, less where they meet), in fewer triangles.
TEST(MallaDeMunicipioTest, RingOfBuildingsShowsWhatItsFourBoxesShow)
{
	struct FCaso
	{
		float Oeste, Sur, Este, Norte, Fondo;
		size_t Triangulos;
	};
	const FCaso Casos[] = {
		{0, 0, 8000, 8000, 3600, 32},        // a square plot, its court a tenth wide
		{-500, 200, 9500, 6200, 2000, 32},   // a long one
		{0, 0, 8000, 6000, 3600, 48},        // no room for a court across: its four boxes
	};
	const float Abajo = -300, Arriba = 900;
	for (const FCaso& C : Casos)
	{
		geo::MallaGeo M;
		MallaMunicipio::Anillo(M, C.Oeste, C.Sur, C.Este, C.Norte, C.Fondo, Abajo, Arriba, geo::Blanco);
		ASSERT_EQ(M.NumTriangulos(), C.Triangulos) << C.Este;
		const float X0 = C.Oeste + C.Fondo, X1 = C.Este - C.Fondo, Y0 = C.Sur + C.Fondo, Y1 = C.Norte - C.Fondo;
		if (!(Y1 > Y0)) continue; // the boxes, as the ring was built before
		const auto dentro = [&](const geo::Vector3f& P) {
			const bool EnElSolar = P.X > C.Oeste && P.X < C.Este && P.Y > C.Sur && P.Y < C.Norte && P.Z > Abajo && P.Z < Arriba;
			return EnElSolar && !(P.X > X0 && P.X < X1 && P.Y > Y0 && P.Y < Y1);
		};
		double Lados = 0, Techo = 0, Suelo = 0;
		for (size_t T = 0; T < M.NumTriangulos(); ++T)
		{
			const geo::Vector3f A = M.Posiciones[M.Indices[T * 3]], B = M.Posiciones[M.Indices[T * 3 + 1]], P = M.Posiciones[M.Indices[T * 3 + 2]];
			const geo::Vector3f Cruzado = geo::Cruz(P - A, B - A); // the front as MallaGeo::Triangulo turns it
			const float Doble = geo::Longitud(Cruzado);
			ASSERT_GT(Doble, 0.f);
			const geo::Vector3f N = Cruzado / Doble;
			// The winding's front is the face's normal, and it looks out of the solid.
			EXPECT_GT(geo::Punto(N, M.Normales[M.Indices[T * 3]]), 0.99f) << T;
			const geo::Vector3f Centro = (A + B + P) / 3.f;
			EXPECT_TRUE(dentro(Centro - N * 5.f) && !dentro(Centro + N * 5.f)) << "triangle " << T << " of the plot " << C.Este << " x " << C.Norte;
			(N.Z > 0.5f ? Techo : N.Z < -0.5f ? Suelo : Lados) += Doble / 2;
		}
		const double Alto = Arriba - Abajo, Ancho = C.Este - C.Oeste, Largo = C.Norte - C.Sur, Patio = double(X1 - X0) * double(Y1 - Y0);
		EXPECT_NEAR(Lados, 2 * (Ancho + Largo) * Alto + 2 * (double(X1 - X0) + double(Y1 - Y0)) * Alto, 1.0);
		EXPECT_NEAR(Techo, Ancho * Largo - Patio, 1.0);
		EXPECT_NEAR(Suelo, Techo, 1.0);
	}
}
