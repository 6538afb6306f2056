// The town measures and natural areas on the generated region itself.
#include "Celdas/celdas_deseadas.h"
#include "Municipios/espacios_naturales.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(RegionTest, TownsOfTheRegionAreEnteredFromLand)
{
	// A stretch of inland country, every zone with a town.
	int32_t Pueblos = 0;
	// All nine zones must yield a town for the final count of 9, since a zone without one is
	// skipped.
	for (int64_t ZX = -62; ZX <= -60; ++ZX)
	{
		for (int64_t ZY = -62; ZY <= -60; ++ZY)
		{
			const std::optional<Municipio> M = municipio_de_zona(ZX, ZY);
			if (!M) continue;
			++Pueblos;
			SimulacionMunicipal Sim(*M, prueba::plan_de_prueba(*M), 2024, {}, {});
			Sim.AvanzarHasta(24);
			const EntradaDelMunicipio E = entrada_del_municipio(Sim.Municipio, Sim.Plan, Sim.Estado, 300);
			// Lengths are in mm, so the 300 m passed to entrada_del_municipio becomes 300000 here.
			const int64_t D = radio_construido(Sim.Plan, Sim.Estado) + 300000;
			// These zones have negative coordinates, so the division must round down: -1,500,000
			// mm belongs to node -2, where plain integer division would give -1.
			const bool EnTierra = altura_de_nodo(dividir_hacia_abajo(E.X, 1000000), dividir_hacia_abajo(E.Y, 1000000)) > 0;
			if (!EnTierra)
			{
				// Only when every direction is at sea: then the -y side, facing +y.
				EXPECT_EQ(E.Rumbo, 90.0);
				EXPECT_EQ(E.Y, M->NodoY * 1000000 - D);
			}
			EXPECT_NEAR(M->DistanciaAlCentro(E.X, E.Y), double(D), 2.0);
		}
	}
	EXPECT_EQ(Pueblos, 9);
}

TEST(RegionTest, NaturalAreasLieOnLandAndApart)
{
	std::vector<EspacioNatural> E;
	espacios_naturales_cercanos(E, -1952000345, -1950999077, 60);
	EXPECT_GT(E.size(), 3u);
	for (size_t I = 0; I < E.size(); ++I)
	{
		const int64_t X = int64_t(E[I].X / 1e6), Y = int64_t(E[I].Y / 1e6);
		EXPECT_GE(altura_de_nodo(X, Y), 0);
		EXPECT_FALSE(E[I].Nombre.empty());
		if (I > 0)
		{
			// The list runs from highest to lowest Valor; equal neighbours are allowed.
			EXPECT_LE(E[I].Valor, E[I - 1].Valor);
		}
		// Comparing with the earlier entries alone covers each pair once; 14,000,000 mm is 14 km.
		for (size_t J = 0; J < I; ++J) EXPECT_GE(std::hypot(E[I].X - E[J].X, E[I].Y - E[J].Y), 14000000.0);
	}
	std::vector<EspacioNatural> Mismo;
	// Rounded down to km, both points fall in node (-1953, -1951), so the two lists must agree in
	// content and order.
	espacios_naturales_cercanos(Mismo, -1952999999, -1950000001, 60);
	EXPECT_EQ(Mismo, E);
}
