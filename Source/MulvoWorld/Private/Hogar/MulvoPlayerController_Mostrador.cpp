// A premises' counter as the player meets it, the articles carried, and paying from the pocket.
#include "Calendario/reloj.h"
#include "Empresas/texto_pts.h"
#include "Hogar/MulvoPlayerController.h"

using namespace mulvo::escena;

int32 AMulvoPlayerController::AnioDeJuego() const { return ano_de_la_partida(DiaDeJuego()); }

bool AMulvoPlayerController::PagarSiLlega(int64 Importe)
{
	if (int64(Dinero) >= Importe)
	{
		Dinero = int32(int64(Dinero) - Importe);
		return true;
	}
	Avisar(FString::Printf("Hacen falta %s y tienes %s", *texto_pts(Importe), *texto_pts(Dinero)));
	return false;
}

void AMulvoPlayerController::AbrirMostrador()
{
	DejarSoloPanel(&bMostradorAbierto);
	bMostradorAbierto = true;
}

TArray<FString> AMulvoPlayerController::LineasDeMostrador() const
{
	// The game mode holds no premises visit yet, so no counter is ever at hand.
	TArray<FString> L;
	L.Add("Aqui no hay mostrador: entra en un comercio y ve al mostrador.");
	return L;
}

void AMulvoPlayerController::TeclaDelMostrador(int32 Tecla)
{
	(void)Tecla; // nothing to choose from without a counter at hand
}
