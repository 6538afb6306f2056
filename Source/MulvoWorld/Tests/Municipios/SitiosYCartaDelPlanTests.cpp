// The town's sports-ground site, its clearings, ring sites and the plan's chart layers.
#include "Edificios/medidas_de_casa.h"
#include "Municipios/calles.h"
#include "Municipios/capas_del_plan.h"
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/nombres_publicos.h"
#include "Municipios/plan_municipal.h"
#include "Municipios/sitios_del_municipio.h"
#include "Plantas/plantas_de_celda.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace mulvo::escena;

namespace
{
	constexpr double Pi = std::numbers::pi;

	struct Plano
	{
		Municipio M;
		PlanMunicipal Plan;
		EstadoMunicipio E;

		// Plot (x, y): built with Plantas storeys, or in the given planning state; Fija marks a road plot.
		void solar(int16_t X, int16_t Y, uint8_t Plantas, uint8_t Estado = 3, uint8_t Fija = 0, uint8_t Clase = 3)
		{
			SolarDelPlan S;
			S.X = X, S.Y = Y, S.Fija = Fija, S.Clase = Clase;
			Plan.Solares.push_back(S);
			E.Ocupacion.push_back(Plantas);
			E.EstadoDeParcela.push_back(Estado);
			E.UsoDeParcela.push_back(0);
		}
	};
}

TEST(SitioDeInstalacionTest, Sides)
{
	Plano P;
	P.solar(0, 0, 2);
	P.solar(1, 0, 2);
	SitioDeInstalacion S;
	// Exits on all four sides: no site, and no site discs.
	for (int32_t I = 0; I < 4; ++I) P.Plan.Salidas.push_back({I * Pi / 2 + 0.1, 1});
	sitio_de_instalacion(S, P.Plan, {});
	EXPECT_EQ(S.Encontrado, 0);

	// Without a sampler the side farthest from every exit wins.
	P.Plan.Salidas = {{0.0, 1}, {Pi / 2, 1}};
	sitio_de_instalacion(S, P.Plan, {});
	ASSERT_EQ(S.Encontrado, 1);
	EXPECT_FLOAT_EQ(S.EjeX, -1.f);
	EXPECT_FLOAT_EQ(S.CX, -10000.f);

	// A slope of more than 600 across the site refuses it; all refused, none.
	const MuestreoDelSuelo Cuesta = [](float X, float Y) { return (X + Y) * 0.05f; };
	P.Plan.Salidas.clear();
	sitio_de_instalacion(S, P.Plan, Cuesta);
	EXPECT_EQ(S.Encontrado, 0);
	const MuestreoDelSuelo Suave = [](float X, float) { return X > 15000 ? X * 0.04f : 0.f; };
	sitio_de_instalacion(S, P.Plan, Suave);
	ASSERT_EQ(S.Encontrado, 1);
	EXPECT_FLOAT_EQ(S.EjeY, 1.f);  // east slopes 760 across the site: north is the first flat side
}

TEST(ClarosDelMunicipioTest, PlotsSiteRingAndStreets)
{
	Plano P;
	P.M.NodoX = 10, P.M.NodoY = 20, P.M.Clase = 0, P.M.Radio = 2;
	P.solar(0, 0, 2);
	P.solar(1, 0, 0, 1);   // only planned: no disc
	P.E.Poblacion = 299;
	std::vector<Claro> C;
	puntos_de_calle_del_municipio(C, P.M, P.Plan, P.E, {});
	ASSERT_EQ(C.size(), 1u);
	EXPECT_EQ(C[0].X, 10 * 1000000 + 50000);
	EXPECT_EQ(C[0].Radio, 50000);

	// From 300 inhabitants the site gets three discs; an open ring road gets its own.
	P.E.Poblacion = 300;
	P.E.Variante = {3, 0, 0, 0, -1, 500000, 0, Pi / 2};
	C.clear();
	puntos_de_calle_del_municipio(C, P.M, P.Plan, P.E, {});
	size_t DeSitio = 0, DeRonda = 0;
	for (const Claro& K : C) DeSitio += K.Radio == 44000, DeRonda += K.Radio == 8000;
	EXPECT_EQ(DeSitio, 3u);
	EXPECT_EQ(DeRonda, size_t(int64_t(Pi / 2 * 500000 * 0.0001)) + 1);

	// A road plot beside the built one: discs along its four streets, every R, the last at the far corner.
	Plano F;
	F.M = P.M;
	F.solar(0, 0, 2);
	F.solar(-1, 0, 0, 5, 1);
	F.E.Poblacion = 100;
	C.clear();
	puntos_de_calle_del_municipio(C, F.M, F.Plan, F.E, {});
	const int64_t R = int64_t(medidas_de_tipo_de_casa(tipo_de_casa_en_calle(F.M, -1, 1, 0)).MedioAnchoDeCalle * 10 + 2200);
	std::vector<int64_t> Oeste;
	for (const Claro& K : C)
		if (K.X == (100 - 1) * 100000 && K.Radio == R) Oeste.push_back(K.Y - 200 * 100000);
	// A street of half-width 380: 18 discs of 6,000 along the west street, every 6,000, the
	// last at the far corner; then the first discs of the south and north streets on its corners.
	ASSERT_EQ(R, 6000);
	ASSERT_EQ(Oeste.size(), 20u);
	EXPECT_EQ(Oeste.front(), 0);
	EXPECT_EQ(Oeste[1], 6000);
	EXPECT_EQ(Oeste[16], 96000);
	EXPECT_EQ(Oeste[17], 100000);

	// Exits on all four sides: no site, so no site discs even with people enough.
	F.E.Poblacion = 5000;
	for (int32_t I = 0; I < 4; ++I) F.Plan.Salidas.push_back({I * Pi / 2, 1});
	C.clear();
	puntos_de_calle_del_municipio(C, F.M, F.Plan, F.E, {});
	for (const Claro& K : C) EXPECT_NE(K.Radio, 44000);
}

TEST(ClarosDelMunicipioTest, HalfWidth380GivesDiscsOf6000)
{
	EXPECT_EQ(int64_t(medidas_de_tipo_de_casa(0).MedioAnchoDeCalle * 10.f + 2200.f), 6000);
	EXPECT_EQ(int64_t(medidas_de_tipo_de_casa(1).MedioAnchoDeCalle * 10.f + 2200.f), 6000);
}

TEST(SitiosEnAnillosTest, CountAndReach)
{
	std::vector<PuntoEnMm> S;
	sitios_en_anillos(S, {0, 0}, {}, {}, 4, 1000000);
	EXPECT_EQ(S.size(), 4u);
	for (const PuntoEnMm& P : S) EXPECT_NEAR(std::hypot(double(P.X), double(P.Y)), 120000, 2);
	S.clear();
	sitios_en_anillos(S, {0, 0}, {}, {}, 4, 100000);
	EXPECT_TRUE(S.empty());
	S.clear();
	sitios_en_anillos(S, {0, 0}, {{-200000, -200000, 200000, 200000}}, {}, 3, 300000);
	EXPECT_EQ(S.size(), 3u);
	for (const PuntoEnMm& P : S) EXPECT_GT(std::max(std::abs(P.X), std::abs(P.Y)), 200000 + 28000);
}

TEST(CartaDelPlanTest, PlotsShown)
{
	Plano P;
	P.solar(0, 0, 1);
	P.solar(1, 0, 0, 5, 1);
	P.solar(-1, 0, 0, 5, 1);
	P.solar(2, 0, 0, 5, 1);
	P.solar(0, 1, 0, 1);
	const SolaresALaVista V = solares_a_la_vista(P.Plan, P.E);
	EXPECT_EQ(V.Construidos, (std::set<PosicionDeSolar>{{0, 0}}));
	EXPECT_EQ(V.Vistos, (std::set<PosicionDeSolar>{{-1, 0}, {0, 0}, {1, 0}}));

	// A plot under works is drawn with code 1 even when built; a planned one with 4.
	P.E.Obras.push_back(ObraMunicipal{});
	P.E.Obras.back().Parcela = 0;
	std::vector<LoteEnLaCarta> Lotes;
	VistaDeCarta Vista;
	Vista.PixelesPorMm = 0.001, Vista.MitadAncho = 500, Vista.MitadAlto = 500;
	capa_de_carta_del_municipio(Lotes, Vista, 1000, 1000, P.M, P.Plan, P.E);
	ASSERT_EQ(Lotes.size(), 2u);
	EXPECT_EQ(Lotes[0].Estado, 1);
	EXPECT_EQ(Lotes[0].EnObra, 1);
	EXPECT_EQ(Lotes[1].Estado, 4);
}

TEST(CartaDelPlanTest, StreetYearsOfFirstPlots)
{
	struct Caso { int16_t Anillo; uint8_t Clase; int32_t Ano; };
	for (const Caso& K : {Caso{3, 1, 1973}, Caso{7, 1, 1995}, Caso{9, 1, 1995}, Caso{3, 0, 1900}})
	{
		Plano P;
		P.M.ZonaX = 5, P.M.ZonaY = 6;
		P.solar(K.Anillo, 0, 1, 3, 0, K.Clase);
		P.E.Aprobaciones.push_back({0, 1, 0});
		std::vector<CalleEnLaCarta> Calles;
		VistaDeCarta Vista;
		Vista.PixelesPorMm = 0.0005, Vista.MitadAncho = 500, Vista.MitadAlto = 500;
		capa_de_carta_de_calles(Calles, Vista, 1000, 1000, P.M, P.Plan, P.E);
		ASSERT_EQ(Calles.size(), 4u);
		// Key order: the two runs along x first (south, then north street), then along y.
		NombreDeCalle N;
		nombre_de_calle(N, clave_de_municipio(P.M), 0, 0, K.Anillo, tipo_de_casa_en_calle(P.M, 0, 0, K.Anillo), K.Ano);
		EXPECT_EQ(Calles[0].Nombre, N.Tipo + " " + N.Nombre) << K.Anillo;
		EXPECT_EQ(Calles[0].Orientacion, 0);
		EXPECT_EQ(Calles[3].Orientacion, 1);
	}
}
