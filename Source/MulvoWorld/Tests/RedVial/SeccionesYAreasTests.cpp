/*
 * Compares road cross-sections, the removal of arms without access, service-area layouts, brands,
 * signs and paint across the road with literal expected values. The tests share no state, so they
 * can run in any order. Lengths and positions are in millimetres: a half-width of 12000 is 12 m.
 * Many rows sit just on each side of a change, so moving a threshold in the code means moving its
 * rows here.
 */
#include "Geo/rotulos.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/marcas_transversales.h"
#include "RedVial/seccion_de_via.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mulvo::escena;

// A variant meant for another kind of road falls back to the plain section: class 2 with variant 1
// gives code 3 and 4000, as with variant 0. The code alone does not identify a section, since
// class 0 keeps code 0 with variants 2 and 3 while its half-width grows to 15500.
TEST(SeccionDeViaTest, CodesAndHalfWidths)
{
	struct Caso { uint64_t Clase; bool Gran; uint8_t Variante; uint8_t Codigo; double SemiAncho; int32_t Carriles; uint8_t Mediana; std::string Marcas; };
	const Caso Casos[] = {
		{0, false, 0, 0, 12000, 2, 1, "00000"}, {0, true, 0, 0, 12000, 2, 1, "00000"},
		{1, true, 0, 1, 9500, 2, 2, "01000"}, {1, false, 0, 2, 6000, 1, 0, "00000"},
		{2, false, 0, 3, 4000, 1, 0, "00000"}, {3, false, 0, 4, 3500, 1, 0, "00000"},
		{4, false, 0, 5, 2500, 1, 0, "00100"}, {5, false, 0, 5, 2500, 1, 0, "00100"},
		{7, false, 0, 5, 2500, 1, 0, "00100"}, {6, false, 0, 8, 3750, 1, 0, "00000"},
		{0, false, 1, 9, 15500, 2, 3, "11001"}, {0, false, 2, 0, 15500, 2, 3, "11000"},
		{0, false, 3, 0, 15500, 3, 2, "01010"}, {1, true, 4, 11, 9000, 2, 2, "01010"},
		{1, false, 4, 2, 6000, 1, 0, "00000"}, // variant 4 needs the dual-carriageway flag
		{1, false, 5, 10, 6750, 1, 0, "00000"}, {1, true, 5, 1, 9500, 2, 2, "01000"},
		{2, false, 6, 12, 3500, 1, 0, "00000"}, {2, false, 1, 3, 4000, 1, 0, "00000"}, // variant of another kind
		{6, true, 3, 8, 3750, 1, 0, "00000"}, {0, false, 7, 0, 12000, 2, 1, "00000"},
	};
	for (const Caso& C : Casos)
	{
		const SeccionDeVia S = seccion_de_via(C.Clase, C.Gran, C.Variante);
		std::string Marcas;
		for (bool M : S.Marcas) Marcas += M ? '1' : '0';
		SCOPED_TRACE(testing::Message() << "clase " << C.Clase << " gran " << C.Gran << " variante " << int(C.Variante));
		EXPECT_EQ(S.Codigo, C.Codigo);
		EXPECT_EQ(semi_ancho_de_seccion(S), C.SemiAncho);
		EXPECT_EQ(S.Carriles, C.Carriles);
		EXPECT_EQ(S.TipoDeMediana, C.Mediana);
		EXPECT_EQ(Marcas, C.Marcas);
	}
	// With variant 1 the carriageway ends 2500 inside the half-width (15500 - 13000), and the
	// outer lane's centre lies another 1750 in, at 11250.
	const SeccionDeVia Peaje = seccion_de_via(0, false, 1);
	EXPECT_EQ(borde_de_calzada(Peaje), 13000.0);
	EXPECT_EQ(centro_del_carril_exterior(Peaje), 11250.0);
}

TEST(SeccionDeViaTest, ExitsWithoutAccess)
{
	// The two axes differ only in the last argument, so the third and fifth arms, which point the
	// same way, fare differently because of their axis alone. The arms hold pointers, so these
	// objects must outlive the list.
	const EjeVia Autopista = prueba::Eje(0, 0, 1000, 0, 0);
	const EjeVia Nacional = prueba::Eje(0, 0, 1000, 0, 1);
	std::vector<BrazoDeAcceso> Brazos = {
		{{-0.7, 0.71414284285428498}, nullptr}, // exactly at -0.7 against (1, 0): stays
		{{-0.70001, 0.714}, nullptr}, // beyond: goes
		{{0.0, 1.0}, &Autopista}, // motorway on the wrong hand: goes
		{{0.0, -1.0}, &Autopista}, // motorway on the right hand: stays
		{{0.0, 1.0}, &Nacional}, // not a motorway: stays
	};
	EXPECT_EQ(descartar_brazos_sin_acceso(Brazos, {1.0, 0.0}, {1.0, 0.0}), 2u);
	ASSERT_EQ(Brazos.size(), 3u);
	EXPECT_EQ(Brazos[0].Direccion.X, -0.7);
	EXPECT_EQ(Brazos[1].Eje, &Autopista);
	EXPECT_EQ(Brazos[2].Eje, &Nacional);
}

TEST(AreaDeServicioTest, LayoutByYear)
{
	AreaDeServicio A;
	A.SemiAncho = 12000;
	struct Caso { int32_t Anio; int32_t Islas; int32_t Lavado; bool Antiguo; std::size_t Recargas; };
	// Years pair up around a change, such as 1994 and 1995 for the building. The step from 4 to 8
	// chargers is pinned less tightly, somewhere from 2019 to 2023.
	const Caso Casos[] = {{1989, 2, 0, true, 0}, {1990, 3, 3, true, 0}, {1994, 3, 3, true, 0}, {1995, 3, 3, false, 0},
		{2011, 3, 3, false, 0}, {2012, 3, 3, false, 2}, {2017, 3, 3, false, 2}, {2018, 3, 3, false, 4}, {2023, 3, 3, false, 8},
		{2029, 3, 3, false, 8}, {2030, 3, 3, false, 12}};
	for (const Caso& C : Casos)
	{
		const DisposicionDeArea D = disposicion_del_area_de_servicio(A, C.Anio);
		SCOPED_TRACE(C.Anio);
		EXPECT_EQ(D.Islas, C.Islas);
		EXPECT_EQ(D.LateralesDeIslas.size(), std::size_t(C.Islas));
		EXPECT_EQ(D.ParadasDeSurtidor.size(), std::size_t(2 * C.Islas));
		EXPECT_EQ(D.BoxesDeLavado, C.Lavado);
		EXPECT_EQ(D.EdificioAntiguo, C.Antiguo);
		EXPECT_EQ(D.PuestosDeRecarga.size(), C.Recargas);
		// The shop's x and depth switch together with the building: 1994 gives -51000 and 97000,
		// 1995 gives -55000 and 96000, both depths including SemiAncho.
		EXPECT_EQ(D.XDeTienda, C.Antiguo ? -51000.0 : -55000.0);
		EXPECT_EQ(D.FondoDeTienda, 12000.0 + (C.Antiguo ? 85000.0 : 84000.0));
	}
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, 2030);
	EXPECT_EQ(D.LateralesDeIslas[2], 12000.0 + 36000.0 + 24000.0);
	EXPECT_EQ(D.ParadasDeSurtidor[1].Y, 12000.0 + 36000.0 + 2600.0);
	EXPECT_EQ(D.PuestosDeRecarga[11].X, -15000.0 + 2800.0 * 11);
	ASSERT_EQ(D.PlazasDeCoche.size(), 16u);
	EXPECT_EQ(D.PlazasDeCoche[15].X, 30000.0 + 2500.0 * 15);
	ASSERT_EQ(D.PlazasDeCamion.size(), 7u);
	EXPECT_EQ(D.PlazasDeCamion[6].Y, 60000.0);
	EXPECT_EQ(D.PlazasDePersonal, 6u);
	EXPECT_EQ(D.LateralSalidaCamiones, 72000.0);
}

TEST(AreaDeServicioTest, FuelAndChargingBrandsByYear)
{
	const std::set<std::string_view> DeLos92 = {"REPSUR", "CEMPRA", "VERDOIL"};
	const std::set<std::string_view> DeRecarga = {"VOLTIBER", "ENDECARGA", "ZUNVOLT"};
	EXPECT_EQ(marca_de_carburante(7, 1926, 0, 1).Nombre, "PETRONAL");
	EXPECT_EQ(marca_de_carburante(7, 10000, 0, 1).Nombre, "PETRONAL");
	EXPECT_EQ(marca_de_carburante(7, 2011, 1, 1).Nombre, "PETRONAL"); // no charging row before 2012
	int Cambian = 0, Orka = 0;
	for (uint64_t Semilla = 1; Semilla <= 400; ++Semilla)
	{
		AreaDeServicio A;
		// Multiplying by an odd constant modulo 2^64 is one-to-one, so the 400 seeds give 400
		// different keys.
		A.Clave = Semilla * 0x9e3779b97f4a7c15ull;
		EXPECT_EQ(marca_de_carburante_del_area(A, 1991).Nombre, "PETRONAL");
		const std::string_view En2007 = marca_de_carburante_del_area(A, 2007).Nombre;
		EXPECT_TRUE(DeLos92.count(En2007)) << En2007;
		EXPECT_EQ(marca_de_carburante_del_area(A, 1992).Nombre, En2007);
		const std::string_view En2008 = marca_de_carburante_del_area(A, 2008).Nombre;
		Cambian += En2008 != En2007;
		Orka += En2008 == "ORKAOIL";
		// Compares two comparisons: an area's 2030 brand differs from its 2007 one exactly when
		// its 2008 brand already did.
		EXPECT_EQ(marca_de_carburante_del_area(A, 2030).Nombre == En2007, En2008 == En2007);
		// Before charging points exist the charging brand is that of 2020.
		EXPECT_EQ(&marca_de_recarga_del_area(A, 1996), &marca_de_recarga_del_area(A, 2020));
		EXPECT_TRUE(DeRecarga.count(marca_de_recarga_del_area(A, 2016).Nombre));
		EXPECT_NE(marca_de_recarga_del_area(A, 2015).Nombre, "ZUNVOLT");
	}
	// One area in five redraws from 2008; of those, some pick the new brand.
	EXPECT_GT(Cambian, 20);
	// One in five of 400 areas is about 80 redraws, and a redraw may land on the brand already
	// held, so fewer than 100 change. Orka counts a subset of Cambian, because ORKAOIL is not
	// among the brands accepted for 2007.
	EXPECT_LT(Cambian, 100);
	EXPECT_GT(Orka, 10);
}

TEST(AreaDeServicioTest, BrandSign)
{
	const MarcaDeCarburante& Verdoil = marcas_de_carburante()[3];
	for (const auto& [Anio, Epoca] : {std::pair{1959, 0}, {1960, 1}, {1974, 1}, {1975, 2}, {1986, 3}, {1999, 3}, {2000, 4}, {2011, 4}, {2012, 5}})
		EXPECT_EQ(rotulo_de_marca(Verdoil, Anio, "").Epoca, Epoca) << Anio;
	const FichaDeRotulo F = rotulo_de_marca(Verdoil, 1996, "Gasoleo");
	EXPECT_EQ(F.Clase, 5);
	EXPECT_EQ(F.Soporte, 9);
	EXPECT_EQ(F.Variante, 23);
	EXPECT_EQ(F.Texto, "VERDOIL");
	EXPECT_EQ(F.Linea2, "Gasoleo");
	EXPECT_EQ(F.AnchoPx, 256);
	EXPECT_EQ(F.AltoPx, 64);
	EXPECT_EQ(F.Pictograma, 0);
}

TEST(MarcasTransversalesTest, BarsAndDashes)
{
	// Dashes of 800 with gaps of 400 fill a span of 2000 as 0 to 800 and 1200 to 2000; the next
	// would start at 2400, past the end.
	const auto Trazos = jalonar_tramo({0, 0}, {0, 1}, 0, 2000, true);
	ASSERT_EQ(Trazos.size(), 2u);
	// Across (u.y, -u.x) = (1, 0); 400 thick along (0, 1).
	const CuadroDeMarca Primero{{PuntoPlano{0, 0}, PuntoPlano{800, 0}, PuntoPlano{800, 400}, PuntoPlano{0, 400}}};
	EXPECT_EQ(Trazos[0].Esquinas, Primero.Esquinas);
	EXPECT_EQ(Trazos[1].Esquinas[0], (PuntoPlano{1200, 0}));
	EXPECT_EQ(Trazos[1].Esquinas[1], (PuntoPlano{2000, 0}));
	EXPECT_TRUE(jalonar_tramo({0, 0}, {0, 1}, 500, 500, true).empty());
	const auto Barra = jalonar_tramo({10, 20}, {1, 0}, 300, 300, false);
	ASSERT_EQ(Barra.size(), 1u);
	EXPECT_EQ(Barra[0].Esquinas[0], Barra[0].Esquinas[1]); // a degenerate quad, as asked
	// For direction (1, 0) the across vector is (0, -1), so offset 300 from y = 20 gives -280, and
	// the thickness of 400 runs along x from 10 to 410.
	EXPECT_EQ(Barra[0].Esquinas[0], (PuntoPlano{10, -280}));
	EXPECT_EQ(Barra[0].Esquinas[3], (PuntoPlano{410, -280}));
}
