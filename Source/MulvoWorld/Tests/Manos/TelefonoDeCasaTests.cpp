#include "Manos/telefono_de_casa.h"
#include "Urbanismo/hitos_de_arista.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(TelefonoDeCasa, OfferedWithinFourAndAHalfMetresWhateverTheHeight)
{
	// A house 1,000 cm long turned a quarter: its x axis points along world +y.
	const FTransform Casa(FRotator(0, 90, 0), FVector(500, 200, 30));
	const FVector Telefono(500, 200 + 660, 30 + 140);
	struct Caso
	{
		double Distancia, Altura;
		bool Ofrecido;
	};
	for (const Caso C : {Caso{449, 0, true}, Caso{449, 900, true}, Caso{451, 0, false}, Caso{0, 0, true}})
	{
		FVector Min, Max;
		const bool B = telefono_de_casa_a_mano(Telefono + FVector(C.Distancia, 0, C.Altura), Casa, 1000.f, 140.f, Min, Max);
		EXPECT_EQ(B, C.Ofrecido) << C.Distancia;
		if (B)
		{
			EXPECT_NEAR(Min.X, Telefono.X - 50, 1e-3);
			EXPECT_NEAR(Max.Y, Telefono.Y + 50, 1e-3);
			EXPECT_NEAR(Max.Z - Min.Z, 210, 1e-3);
			EXPECT_NEAR(Min.Z, Telefono.Z, 1e-3);
		}
	}
}

TEST(HitosDeArista, OnePostEveryTenMetresBothEnds)
{
	struct Caso
	{
		double Desde, Hasta;
		size_t Postes;
	};
	for (const Caso C : {Caso{0, 9000, 2}, Caso{0, 25000, 3}, Caso{1000, 1000, 2}, Caso{0, 100000, 11}})
		EXPECT_EQ(estaciones_de_hitos(C.Desde, 500, C.Hasta, 500, 1e9).size(), C.Postes) << C.Hasta;
	const std::vector<EstacionDeHito> H = estaciones_de_hitos(95000, 0, 115000, 2000, 100000);
	ASSERT_EQ(H.size(), 3u);
	EXPECT_EQ(H[1].Abscisa, 100000); // held within the axis
	EXPECT_EQ(H[2].Abscisa, 100000);
	EXPECT_EQ(H[1].Lateral, 1000);
}
