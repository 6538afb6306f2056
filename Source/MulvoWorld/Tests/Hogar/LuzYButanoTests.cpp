// The house's butane and electricity as pure rules.
#include "Hogar/luz_y_butano.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

// Exercises the household rules as plain functions of day numbers and amounts, with no world
// running. Gas use updates the bottle counts passed in and returns the days left without gas,
// while bills and technology push are computed from their arguments alone. Money in a bill is in
// hundredths of a peseta.
TEST(LuzYButano, ABottleAndASpareLast55WarmOrAbout38ColdDays)
{
	// Day 0 is in July, day 157 at the end of December.
	for (const auto& [Desde, Dias] : {std::pair<int32_t, int32_t>{0, 55}, {120, 38}})
	{
		int32_t EnUso = GramosDeBombona, Repuesto = 1;
		EXPECT_EQ(gastar_butano(EnUso, Repuesto, Desde, Desde + Dias), 0) << Desde;
		EXPECT_EQ(Repuesto, 0);
		int32_t A = EnUso, B = Repuesto;
		// Both extra days go unserved, so the supply ended exactly with the period above.
		EXPECT_EQ(gastar_butano(A, B, Desde + Dias, Desde + Dias + 2), 2) << Desde;
	}
	EXPECT_TRUE(estacion_fria(157));
	EXPECT_FALSE(estacion_fria(60));
}

TEST(LuzYButano, TheButaneManLeavesABottleWhenTheSpareIsTheLast)
{
	struct Caso { int32_t EnUso, Repuesto; bool Bombona; };
	// With one spare the limit is a third of 12500 g, about 4166.7, hence 4166 against 4167. Two
	// spares need no delivery even with an empty bottle in use.
	for (const Caso& C : {Caso{4166, 1, true}, Caso{4167, 1, false}, Caso{12500, 0, true}, Caso{0, 2, false}})
		EXPECT_EQ(hace_falta_bombona(C.EnUso, C.Repuesto), C.Bombona) << C.EnUso << " " << C.Repuesto;
	struct Hora { int32_t Dia; double Minuto; bool Pasa; };
	for (const Hora& H : {Hora{1, 660.0, true}, Hora{4, 659.0, false}, Hora{4, 660.0, true}, Hora{2, 700.0, false}, Hora{-6, 700.0, false}})
		EXPECT_EQ(pasa_el_butanero(H.Dia, H.Minuto), H.Pasa) << H.Dia << " " << H.Minuto;
}

TEST(LuzYButano, A61DayWarmBillAndTheCarChargedAtHome)
{
	// 61 days at 7000 Wh make 427 kWh, at 1900 each 811300. Adding 150000 and its 16% tax of 24000
	// gives 985300. The energy price already contains its tax, so IvaDeEnergia is extracted from
	// it and not added again.
	const FacturaDeLuz F = factura_de_luz(0, 61);
	EXPECT_EQ(F.Wh, 427000);
	EXPECT_EQ(F.CosteDeEnergia, 811300);
	EXPECT_EQ(F.TerminoFijo, 150000);
	EXPECT_EQ(F.IvaDelTermino, 24000);
	EXPECT_EQ(F.Total, 985300);
	EXPECT_EQ(F.IvaDeEnergia, 811300 - 811300 * 1000 / 1160);
	// Adding 99 before dividing rounds up to whole pesetas.
	EXPECT_EQ((F.Total + 99) / 100, 9853);
	EXPECT_EQ(pesetas_de_carga_en_casa(10000), 190);
	EXPECT_EQ(factura_de_luz(150, 160).Wh, 90000);
}

TEST(LuzYButano, ThePushTowardsATechnologyGrowsWithSupportAndStaysInRange)
{
	const std::vector<DecisionDelCurso> Ninguno, Apoyo = {{100, 0, 7, 8}};
	const double Base = empuje_de_tecnologia(3, Ninguno, 8, 900);
	EXPECT_EQ(Base, empuje_de_base(3, 8, 900));
	EXPECT_GE(Base, 0.0);
	EXPECT_LE(Base, 2.0);
	// Two years after it, a supported kind gets 0.12 more, a sibling battery kind 0.06.
	EXPECT_NEAR(empuje_de_tecnologia(3, Apoyo, 8, 830) - empuje_de_base(3, 8, 830), 0.12, 1e-12);
	EXPECT_NEAR(empuje_de_tecnologia(3, Apoyo, 5, 830) - empuje_de_base(3, 5, 830), 0.06, 1e-12);
	EXPECT_EQ(empuje_de_tecnologia(3, Apoyo, 0, 830), empuje_de_base(3, 0, 830));
	// Day 99 is the day before the decision, so it has no effect yet.
	EXPECT_EQ(empuje_de_tecnologia(3, Apoyo, 8, 99), empuje_de_base(3, 8, 99));
}
