/*
 * Runs agronomic campaigns for chosen crops, zones and irrigation and checks both the returned
 * fields and the text line built from them, first on edge inputs, then over the whole catalogue.
 */
#include "Campo/campana_agronomica.h"
#include "Campo/cultivos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CampanaAgronomicaTest, ZoneCropAndLine)
{
	// A key must match the catalogue exactly: "trigo" is only part of "trigo-blando", so it gives
	// no campaign.
	EXPECT_FALSE(campana_agronomica(0, "trigo", 100, false, 0, 7).has_value());
	EXPECT_FALSE(campana_agronomica(0, "", 100, false, 0, 7).has_value());
	// Zones are clamped to 0..6, so 9 runs as 6 and -3 as 0.
	const auto A = campana_agronomica(9, "maiz", 150, true, 0, 7);
	const auto B = campana_agronomica(6, "maiz", 150, true, 0, 7);
	ASSERT_TRUE(A && B);
	EXPECT_EQ(A->Zona, 6);
	EXPECT_EQ(linea_de_campana(*A), linea_de_campana(*B));
	EXPECT_EQ(campana_agronomica(-3, "maiz", 150, true, 0, 7)->Zona, 0);

	const auto T = campana_agronomica(1, "tomate", 100, true, 0, 7);
	ASSERT_TRUE(T);
	// Days count from 0 on 1 January: 31 + 28 + 15 = 74.
	EXPECT_GE(T->DiaDeSiembra, 74); // the window opens on 16 March
	EXPECT_GT(T->DiaDeCosecha, T->DiaDeSiembra);
	EXPECT_GT(T->Rendimiento, 0);
	char Esperada[128];
	std::snprintf(Esperada, sizeof Esperada, "Agronomia: tomate en la zona 1: siembra dia %d, cosecha dia %d, %.2f t/ha", T->DiaDeSiembra, T->DiaDeCosecha,
		T->Rendimiento);
	EXPECT_EQ(linea_de_campana(*T), Esperada);

	// Cotton never finds 15 degrees in the mountains' window.
	const auto Algodon = campana_agronomica(6, "algodon", 100, false, 0, 7);
	// A known crop that is never sown still returns a campaign, marked by sowing day -1, unlike an
	// unknown key.
	ASSERT_TRUE(Algodon);
	EXPECT_EQ(Algodon->DiaDeSiembra, -1);
	EXPECT_EQ(linea_de_campana(*Algodon), "Agronomia: algodon en la zona 6: sin siembra en 730 dias");
}

TEST(CampanaAgronomicaTest, EveryCampaignStaysWithinTheCropsMaximum)
{
	for (const FichaDeCultivo& F : catalogo_de_cultivos())
		for (int32_t Z = 0; Z < 7; ++Z)
			for (const bool Riego : {false, true})
			{
				const auto C = campana_agronomica(Z, F.Clave, 100, Riego, 200, 3);
				ASSERT_TRUE(C);
				EXPECT_GE(C->Rendimiento, 0.0) << F.Clave << " " << Z;
				EXPECT_LE(C->Rendimiento, F.RendimientoMaximo) << F.Clave << " " << Z;
				// Day -1 would fail the bounds below, which count from the start day, 200.
				if (C->DiaDeSiembra >= 0)
				{
					EXPECT_GE(C->DiaDeSiembra, 200);
					EXPECT_GE(C->DiaDeCosecha, C->DiaDeSiembra);
					EXPECT_LT(C->DiaDeCosecha, 200 + DiasDeCampana);
				}
				const auto Otra = campana_agronomica(Z, F.Clave, 100, Riego, 200, 3);
				EXPECT_EQ(linea_de_campana(*C), linea_de_campana(*Otra));
			}
}
