// Square village places and the free-spot test of the village-services build.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/sitios_de_servicios.h"
#include "RedVial/eje_via.h"

#include "Framework/Actor.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(SitiosDeServiciosTest, ASquarePlaceAndTheSpotsAroundIt)
{
	std::vector<SitioDelPueblo> Sitios;
	TArray<TWeakObjectPtr<AActor>> Actores;
	AMulvoPrimeraEscenaGameMode::SitioCuadrado(4, 1000, 2000, 500, Sitios, Actores);
	ASSERT_EQ(Sitios.size(), 1u);
	EXPECT_EQ(Actores.Num(), 1);
	EXPECT_FALSE(Actores[0].IsValid());
	const SitioDelPueblo& S = Sitios[0];
	EXPECT_EQ(S.Clase, 4);
	EXPECT_EQ(S.Edificio, 0);
	EXPECT_EQ(S.X0, 5000);
	EXPECT_EQ(S.X1, 15000);
	EXPECT_EQ(S.Puerta.X, 10000);
	EXPECT_EQ(S.Entrada.Y, 20000);
	// Free at exactly half size plus clearance from the centre; taken just inside it.
	EXPECT_TRUE(sitio_libre(Sitios, {}, 1000 + 500 + 250, 2000, 250));
	EXPECT_FALSE(sitio_libre(Sitios, {}, 1000 + 500 + 249, 2000, 250));
	EXPECT_TRUE(sitio_libre({}, {}, 0, 0, 250));
}
