/*
 * Checks that one power network is kept for each block of 32 by 32 cells and that pylons stay in
 * their cell and away from towns.
 */
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(AltaTensionDelModo, UnaRedPorBloqueConSusZonasLibres)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	const RedElectricaDelBloque& R = G->LineasDeAltaTension(652, 672);
	// 652 and 640 fall in block 20 and 672 and 700 in block 21, so the same object comes back; 704
	// starts block 22.
	EXPECT_EQ(&G->LineasDeAltaTension(640, 700), &R);
	EXPECT_NE(&G->LineasDeAltaTension(660, 704), &R);
	const RegistroDeSitio& S = G->RegistroDelBloque(652, 672);
	ASSERT_EQ(R.Lineas.size(), S.Enlaces.size());
	ASSERT_EQ(R.ZonasLibres.size(), S.Pueblos.size());
	for (size_t I = 0; I < R.Lineas.size(); ++I) EXPECT_EQ(R.Lineas[I].Tipo, S.Enlaces[I].Principal);

	// The cells along the block's lines hold pylons, each inside its cell and clear of every town.
	size_t Apoyos = 0;
	for (const LineaElectrica& L : R.Lineas)
		for (double F = 0.05; F < 1.0; F += 0.1)
		{
			const double X = L.X0 + F * (L.X1 - L.X0), Y = L.Y0 + F * (L.Y1 - L.Y0);
			// Cells are 1 km wide and start 31.25 m off the origin, hence the shift before
			// dividing.
			const Celda C{int64_t(std::floor((X - 31250) / 1e6)), int64_t(std::floor((Y - 31250) / 1e6)), 0};
			for (const ApoyoEnCelda& P : G->AltaTensionDe(C).Apoyos)
			{
				++Apoyos;
				EXPECT_GE(P.X, C.X * 1e6 + 31250);
				EXPECT_LT(P.X, C.X * 1e6 + 1031250);
				EXPECT_GT(P.Suelo, 0.0);
				for (const ZonaLibre& Z : R.ZonasLibres) EXPECT_GE(std::hypot(P.X - Z.X, P.Y - Z.Y), Z.Radio + 250000.0);
			}
		}
	ASSERT_FALSE(R.Lineas.empty());
	EXPECT_GT(Apoyos, 0u);
}
