#include "Hogar/MulvoPlayerController.h"

#include "Actores/reglas_del_explorador.h"

IMPLEMENT_MULVO_CLASS(AMulvoPlayerController, "MulvoPlayerController")

AMulvoPlayerController::AMulvoPlayerController() = default;
AMulvoPlayerController::~AMulvoPlayerController() = default;

// Until the controller's own notice rules land, a notice goes to the feed, which also logs it.
void AMulvoPlayerController::Avisar(const FString& Texto) { AvisarConCategoria(Texto); }

FString AMulvoPlayerController::TextoDeCaida(const mulvo::escena::GolpeDeCaida& Golpe, double Altura)
{
	if (Golpe.Gravedad == 0) return FString::Printf("Ruedas al caer de %.1f m: sin dano", Altura / 100.0);
	return FString::Printf("%s al caer de %.1f m: -%d de energia%s", Golpe.Gravedad == 2 ? "Te has hecho mucho dano" : "Te has hecho dano", Altura / 100.0,
	                       FMath::RoundToInt(Golpe.Dano), Golpe.Suave ? " (rodando, la mitad)" : "");
}

void AMulvoPlayerController::AlCaer(const mulvo::escena::GolpeDeCaida& Golpe, double Altura)
{
	// The energy the landing takes is the household's, kept with the player's needs.
	Avisar(TextoDeCaida(Golpe, Altura));
}
