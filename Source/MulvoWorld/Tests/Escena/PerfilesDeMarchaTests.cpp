// The travel step's cache of speed profiles on the game mode.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Framework/World.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(PerfilesDeMarcha, OneProfilePerKeyAndEmptiedPast512)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoPrimeraEscenaGameMode* G = W->SpawnActor<AMulvoPrimeraEscenaGameMode>(FTransform());
	ASSERT_NE(G, nullptr);
	DinamicaDeTren T;
	T.Masa = 80000;
	T.MasaAdherente = 40000;
	T.Potencia = 800000;
	T.FuerzaMaxima = 100000;
	T.VelocidadMaxima = 30;
	T.ResistenciaA = 1000;
	const PerfilDeVelocidad* Uno = &G->PerfilDeMarchaGuardado(T, 2000, 1.0, 20);
	EXPECT_EQ(&G->PerfilDeMarchaGuardado(T, 2000, 1.1, 20), Uno); // 7 sevenths both
	EXPECT_NE(&G->PerfilDeMarchaGuardado(T, 2000, 0.99, 20), Uno);
	EXPECT_EQ(G->PerfilesDeMarcha.size(), 2u);
	EXPECT_EQ(Uno->Alcanzable, 0); // two kilometres in a second
	size_t Mayor = 0;
	for (int32 K = 0; K < 600; ++K)
	{
		G->PerfilDeMarchaGuardado(T, 100 + K, 300, 20);
		Mayor = std::max(Mayor, G->PerfilesDeMarcha.size());
	}
	EXPECT_EQ(Mayor, 513u);
	// Runs whose key collides (the mass is folded in unshifted with the time) keep their own profiles.
	G->PerfilesDeMarcha.clear();
	DinamicaDeTren Otra = T;
	Otra.Masa = 80008; // 80000 ^ 8
	const double DeUna = G->PerfilDeMarchaGuardado(T, 3000, 0.0, 20).Tiempo;
	const double DeOtra = G->PerfilDeMarchaGuardado(Otra, 3000, 8.0 / 7.0 + 1e-9, 20).Tiempo;
	ASSERT_EQ(clave_de_perfil_de_marcha(T, 3000, 0.0, 20), clave_de_perfil_de_marcha(Otra, 3000, 8.0 / 7.0 + 1e-9, 20));
	EXPECT_EQ(G->PerfilesDeMarcha.size(), 1u);
	EXPECT_NE(DeUna, DeOtra);
	EXPECT_EQ(G->PerfilDeMarchaGuardado(T, 3000, 0.0, 20).Tiempo, DeUna);
	EXPECT_LT(G->PerfilesDeMarcha.size(), 513u);
	delete W;
}
