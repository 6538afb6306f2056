// The stock column's line of the land underfoot in the running game: the land use, the owner
// (with "de " before a private owner's name), the land panel's key; the player's own once bought.
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/tierras_del_jugador.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

TEST(DondePisas, TheLineNamesTheUseAndTheOwnerAndTurnsMineFromTheDeedDay)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->NuevaPartida(0, 0);
	APawn* Peon = M.Peon();
	const FVector Casa = Peon->GetActorLocation();
	// One plot of each owner kind met near home, stood on.
	bool bVisto[4] = {false, false, false, false};
	for (int32 I = 0; I < 400; ++I)
	{
		const FVector Punto = Casa + FVector((I % 20) * 4000.0 - 40000.0, (I / 20) * 4000.0 - 40000.0, 0.0);
		Parcela F;
		if (!PC->ParcelaBajo(Punto, F) || F.Dueno > 3 || bVisto[F.Dueno]) continue;
		bVisto[F.Dueno] = true;
		Peon->SetActorLocation(Punto);
		const std::string Dueno = (F.Dueno == DuenoParticular ? "de " : "") + dueno_del_suelo(F);
		EXPECT_EQ(PC->TextoDeDondePisas(), FString("Pisas: " + std::string(nombre_de_uso_del_suelo(F.Uso)) + ", " + Dueno + " (L)")) << int(F.Dueno);
		if (F.Dueno != DuenoParticular) continue;
		// Bought: the player's from the deed day on.
		PC->Vida.FincasCompradas = {{F.Id, 0, M.Modo->Dia + 1, 100000}};
		EXPECT_NE(PC->TextoDeDondePisas().Utf8().find(", de "), std::string::npos);
		PC->Vida.FincasCompradas[0].DiaDeEscritura = M.Modo->Dia;
		EXPECT_EQ(PC->TextoDeDondePisas(), FString("Pisas: " + std::string(nombre_de_uso_del_suelo(F.Uso)) + ", tuya (L)"));
		PC->Vida.FincasCompradas.clear();
	}
	EXPECT_TRUE(bVisto[DuenoParticular]);
	// Without a walker there is no line.
	PC->UnPossess();
	EXPECT_TRUE(PC->TextoDeDondePisas().IsEmpty());
}
