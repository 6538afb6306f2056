// Pieces of the town mesh: car parks, the sports ground and house fronts.
#include "Geo/malla_geo.h"
#include "Municipios/aparcamientos.h"
#include "Municipios/fachadas_de_casa.h"
#include "Municipios/instalaciones_deportivas.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	int32_t filas(const DistribucionDeAparcamiento& D)
	{
		std::vector<float> Y;
		for (const PlazaDeAparcamiento& P : D.Plazas)
			if (std::find(Y.begin(), Y.end(), P.Y) == Y.end()) Y.push_back(P.Y);
		return int32_t(Y.size()) / 2;
	}
	int32_t de_clase(const DistribucionDeAparcamiento& D, uint8_t Clase)
	{
		return int32_t(std::count_if(D.Plazas.begin(), D.Plazas.end(), [&](const PlazaDeAparcamiento& P) { return P.Clase == Clase; }));
	}
}

TEST(AparcamientosTest, Layout)
{
	struct Caso { float Ancho, Fondo; int32_t Anio; int32_t Filas, PorLado, Reservadas, Carga; };
	const Caso Casos[] = {
		{10000, 2300, 1996, 1, 36, 2, 0},
		{10000, 1500, 1996, 0, 0, 0, 0},
		{10000, 10000, 2015, 6, 36, 2, 2},
		{10000, 10000, 2023, 6, 36, 2, 8},
		{2100, 2300, 2023, 1, 5, 2, 5},
		{10000, 2300, 1994, 1, 36, 0, 0},
		{10000, 2300, 1995, 1, 36, 2, 0},
	};
	for (const Caso& K : Casos)
	{
		const DistribucionDeAparcamiento D = distribuir_aparcamiento(0, K.Ancho, 0, K.Fondo, 77, K.Anio, 5000, 300);
		EXPECT_EQ(filas(D), K.Filas) << K.Fondo << " " << K.Anio;
		EXPECT_EQ(D.Plazas.size(), size_t(K.Filas * 2 * K.PorLado)) << K.Ancho << " " << K.Fondo;
		EXPECT_EQ(de_clase(D, 1), K.Reservadas) << K.Anio;
		EXPECT_EQ(de_clase(D, 2), K.Carga) << K.Anio << " " << K.Ancho;
		if (D.Plazas.empty()) { EXPECT_FALSE(D.ZonaAzul || D.Barrera); }
	}
	// Regulated parking with a ticket machine in a town of 20,000 from 1990; its marks are blue.
	const DistribucionDeAparcamiento Azul = distribuir_aparcamiento(0, 10000, 0, 2300, 77, 1990, 20000, 300);
	EXPECT_TRUE(Azul.ZonaAzul);
	const auto [Marcas, Fijos] = malla_de_aparcamiento(Azul, {});
	EXPECT_FALSE(Marcas.Indices.empty());
	EXPECT_FALSE(Fijos.Indices.empty());    // the ticket machine
	for (const geo::Vector3f& V : Marcas.Posiciones) EXPECT_GE(V.Z, 14.f);  // flat ground without a sampler
}

TEST(AparcamientosTest, SundayEmptiesThem)
{
	int32_t Domingo = 0, Lunes = 0;
	for (uint64_t S = 0; S < 20; ++S)
	{
		for (const PlazaDeAparcamiento& P : distribuir_aparcamiento(0, 10000, 0, 10000, S, 1996, 5000, 6).Plazas) Domingo += P.Clase == 0 && P.Ocupada;
		for (const PlazaDeAparcamiento& P : distribuir_aparcamiento(0, 10000, 0, 10000, S, 1996, 5000, 7).Plazas) Lunes += P.Clase == 0 && P.Ocupada;
	}
	const double Plazas = 20.0 * (432 - 2);
	EXPECT_GT(Domingo / Plazas, 0.33);
	EXPECT_LT(Domingo / Plazas, 0.56);
	EXPECT_GT(Lunes / Plazas, 0.63);
	EXPECT_LT(Lunes / Plazas, 0.86);
}

TEST(InstalacionesDeportivasTest, FlagsStripsAndFences)
{
	const SitioDeInstalacion Sitio{30000, 5000, 1, 0, 19000, 8400, 1};
	geo::MallaGeo Nada;
	instalaciones_deportivas(Nada, Sitio, {0, 0, 0, 0, 0, 1, 1}, {}, 3);
	EXPECT_TRUE(Nada.Posiciones.empty());

	struct Caso { float Largo; size_t Cajas; };
	for (const Caso& K : {Caso{450, 3}, Caso{299, 1}, Caso{150, 1}})
	{
		geo::MallaGeo M;
		ConstructorEnMarco{&Sitio, &M, 0}.Franja(0, 0, K.Largo, 0, 12, geo::Blanco);
		EXPECT_EQ(M.NumVertices() / 24, K.Cajas) << K.Largo;
	}
	for (const Caso& K : {Caso{299, 2}, Caso{900, 4}})
	{
		geo::MallaGeo M;
		ConstructorEnMarco{&Sitio, &M, 0}.Valla(0, 0, K.Largo, 0, 200);
		EXPECT_EQ(M.NumVertices() / 24, K.Cajas + 1) << K.Largo;  // the posts and one panel
	}
	geo::MallaGeo Campo;
	instalaciones_deportivas(Campo, Sitio, {1, 0, 1, 0, 0, 0, 0}, [](float X, float) { return X * 0.01f; }, 3);
	EXPECT_GT(Campo.NumVertices(), 24u * 40u);
	for (const geo::Vector3f& V : Campo.Posiciones)
	{
		EXPECT_GE(V.X, 30000 - 9501.f);
		EXPECT_LE(V.X, 30000 + 9501.f);
	}
}

TEST(InstalacionesDeportivasTest, EachFacilityStandsAtItsRectangleOnTheSiteWhileItIsOpen)
{
	// A site north of the town: its length runs along +y, so the frame's (u, v) is the town's (-v, u).
	const SitioDeInstalacion Norte{30000, 5000, 0, 1, 19000, 8400, 1};
	const InstalacionesDelDia Todas{1, 1, 1, 1, 1, 0, 1};
	struct Caso { uint8_t Lugar; double X, Y, MedioLargo, MedioAncho; bool Temporada; };
	for (const Caso& K : {Caso{19, 30000, 900, 4800, 2900, false}, Caso{20, 33500, 8400, 1800, 500, false},
	                      Caso{21, 28375, 8450, 1250, 625, true}, Caso{36, 33000, 12528.5, 1188.5, 548.5, false},
	                      Caso{37, 31800, 7600, 1000, 500, false}})
	{
		const std::optional<InstalacionEnElSitio> I = instalacion_en_el_sitio(K.Lugar, Norte, Todas);
		ASSERT_TRUE(I) << int(K.Lugar);
		EXPECT_NEAR(I->X, K.X, 1e-6) << int(K.Lugar);
		EXPECT_NEAR(I->Y, K.Y, 1e-6) << int(K.Lugar);
		EXPECT_NEAR(I->EjeX, 0.0, 1e-12);
		EXPECT_NEAR(I->EjeY, 1.0, 1e-12);
		EXPECT_NEAR(I->MedioLargo, K.MedioLargo, 1e-6) << int(K.Lugar);
		EXPECT_NEAR(I->MedioAncho, K.MedioAncho, 1e-6) << int(K.Lugar);
		EXPECT_EQ(I->Temporada, K.Temporada) << int(K.Lugar);
		// Closed that day, the facility is not there.
		InstalacionesDelDia Cerrada = Todas;
		Cerrada[K.Lugar == 19 ? 0 : K.Lugar == 20 ? 1 : K.Lugar == 21 ? 2 : K.Lugar == 36 ? 3 : 4] = 0;
		EXPECT_FALSE(instalacion_en_el_sitio(K.Lugar, Norte, Cerrada)) << int(K.Lugar);
	}
	// The pool out of season; a place that is no facility; no site.
	EXPECT_FALSE(instalacion_en_el_sitio(21, Norte, {0, 0, 1, 0, 0, 0, 0})->Temporada);
	EXPECT_FALSE(instalacion_en_el_sitio(15, Norte, Todas));
	SitioDeInstalacion Ninguno = Norte;
	Ninguno.Encontrado = 0;
	EXPECT_FALSE(instalacion_en_el_sitio(19, Ninguno, Todas));
	// The surface is laid 5 above the highest ground sample, as the ground is drawn.
	EXPECT_FLOAT_EQ(base_del_sitio(Norte, [](float, float Y) { return Y * 0.01f; }), (5000 + 9500) * 0.01f + 5);
}

TEST(FachadasDeCasaTest, BaysDoorsAndShops)
{
	struct Caso { float Largo; uint64_t Semilla; uint8_t Comercial; int32_t Huecos; };
	const Caso Casos[] = {
		{249, 0, 0, 0},   // too short: nothing at all
		{599, 0, 0, 1},   // one bay, the door
		{600, 0, 0, 2},   // the door and the shop window
		{600, 0x20, 0, 2},
	};
	for (const Caso& K : Casos)
	{
		geo::MallaGeo M;
		int32_t Huecos = 0;
		fachada_de_casa(M, 0, 0, K.Largo, 0, {0, -1, 0}, 0, 1, K.Semilla, K.Comercial, &Huecos, nullptr);
		EXPECT_EQ(Huecos, K.Huecos) << K.Largo;
		if (K.Largo < 250) { EXPECT_TRUE(M.Posiciones.empty()); }
	}

	// A house of no storeys: plinth and a cornice from z - 22 to z.
	geo::MallaGeo Baja;
	fachada_de_casa(Baja, 0, 0, 900, 0, {0, -1, 0}, 100, 0, 5, 0, nullptr, nullptr);
	ASSERT_EQ(Baja.NumVertices(), 4u + 24u);
	float Bajo = 1e9f, Alto = -1e9f;
	for (size_t I = 4; I < Baja.Posiciones.size(); ++I) Bajo = std::min(Bajo, Baja.Posiciones[I].Z), Alto = std::max(Alto, Baja.Posiciones[I].Z);
	EXPECT_FLOAT_EQ(Bajo, 78.f);
	EXPECT_FLOAT_EQ(Alto, 100.f);

	// On a shopping street without a context: awnings over the shop fronts, no plate.
	const geo::ColorLineal Contraventana = geo::color_lineal(70, 98, 66);
	geo::MallaGeo Tienda;
	int32_t Huecos = 0;
	fachada_de_casa(Tienda, 0, 0, 1500, 0, {0, -1, 0}, 0, 1, 0, 1, &Huecos, nullptr);
	size_t Toldos = 0;
	for (size_t I = 0; I < Tienda.Posiciones.size(); ++I)
		if (Tienda.Posiciones[I].Z >= 255 && Tienda.Posiciones[I].Z <= 290 && std::abs(Tienda.Colores[I].G - Contraventana.G) < 1e-5f) ++Toldos;
	EXPECT_EQ(Toldos, 4u * 4u);   // five bays, the door among them: four shop fronts
	EXPECT_EQ(Huecos, 5);

	// With a context the door gets its number plate (beside the shop window's board).
	MallaMunicipio Malla;
	ContextoDeLocales C;
	C.Malla = &Malla, C.Anio = 1996, C.NumeroDeCasa = 12;
	geo::MallaGeo ConPlaca;
	fachada_de_casa(ConPlaca, 0, 0, 900, 0, {0, -1, 0}, 0, 2, 0, 0, nullptr, &C);
	const auto Placa = std::find_if(Malla.Rotulos.begin(), Malla.Rotulos.end(), [](const RotuloDeTexto& R) { return R.Ficha.Clase == 3; });
	ASSERT_NE(Placa, Malla.Rotulos.end());
	EXPECT_EQ(Placa->Ficha.Texto, "12");
	EXPECT_FLOAT_EQ(Placa->Posicion.Z, 205.f);
	EXPECT_GE(Malla.Rotulos.size(), 1u + Malla.Locales.size());
}
