// The context of an article's use in a running game: at home only strictly within 10 m of the
// house, the same draw within a minute and a load, another with one more thing carried, and who
// or where the article is used on.
#include "Actores/MulvoCasa.h"
#include "Hogar/controlador_de_prueba.h"
#include "Vida/MulvoVida.h"

#include <gtest/gtest.h>

TEST(ContextoDeUso, AtHomeTheDrawAndWhereItIsUsed)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->NuevaPartida(0, 0);
	ASSERT_NE(M.Modo->Casa, nullptr);
	APawn* Peon = M.Peon();
	const FVector Casa = M.Modo->Casa->GetActorLocation();
	const struct { FVector Donde; bool bEnCasa; } Sitios[] = {
		{Casa + FVector(999.0, 0, 300), true}, {Casa + FVector(1000.0, 0, 0), false}, {Casa + FVector(600.0, 800.0, 0), false},
		{Casa + FVector(0, -700.0, 0), true},
	};
	for (const auto& S : Sitios)
	{
		Peon->SetActorLocation(S.Donde);
		EXPECT_EQ(PC->ContextoDeUso().en_casa, S.bEnCasa) << S.Donde.X - Casa.X << " " << S.Donde.Y - Casa.Y;
	}

	M.Modo->PonerHora(10.0);
	const mulvo::escena::ContextoDeUso A = PC->ContextoDeUso();
	EXPECT_EQ(A.hoy, M.Modo->Dia);
	EXPECT_EQ(A.ano, PC->AnioDeJuego());
	M.Modo->PonerHora(10.0 + 50.0 / 3600.0);
	EXPECT_EQ(PC->ContextoDeUso().semilla, A.semilla);
	PC->Articulos.articulos.push_back({70, 1, 0});
	EXPECT_NE(PC->ContextoDeUso().semilla, A.semilla);
	M.Modo->PonerHora(10.0 + 61.0 / 60.0);
	EXPECT_NE(PC->ContextoDeUso().semilla, A.semilla);

	// Inside premises: the premises' name; nothing without a walker.
	EXPECT_TRUE(A.persona.empty());
	M.Modo->EnElLocal = true;
	M.Modo->Visita.Datos.nombre = "Bar Casa Pepe";
	EXPECT_EQ(PC->ContextoDeUso().persona, "Bar Casa Pepe");
	M.Modo->EnElLocal = false;
	PC->UnPossess();
	const mulvo::escena::ContextoDeUso Sin = PC->ContextoDeUso();
	EXPECT_FALSE(Sin.en_casa);
	EXPECT_EQ(Sin.semilla, 0u);
}
