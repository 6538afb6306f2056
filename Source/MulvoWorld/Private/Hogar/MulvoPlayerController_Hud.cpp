/*
 * Works out how visible each HUD panel is and supplies the clocks behind it. MarcarPanelVisto
 * stamps the time a panel's content changes, and FundidoDePanel turns its age into an opacity,
 * never below the base one that ActualizarOpacidadBase moves frame by frame. Both use real time
 * from TiempoDelMundo, while FechaDeJuego counts days from the course's start.
 */
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/curso.h"

#include <algorithm>

double AMulvoPlayerController::TiempoDelMundo() const
{
	const UWorld* W = GetWorld();
	return W ? W->GetRealTimeSeconds() : 0.0;
}

void AMulvoPlayerController::ActualizarOpacidadBase(double Dt)
{
	// Rises in a quarter of a second and falls in half a second.
	OpacidadBase = VerTodoElHud ? std::min(1.0, OpacidadBase + 4.0 * Dt) : std::max(0.0, OpacidadBase - 2.0 * Dt);
}

float AMulvoPlayerController::FundidoDePanel(int32 Panel, bool bBandera) const
{
	const int32 Modo = std::clamp(Ajustes.Interfaz, 0, 2);
	const float Todo = float(std::clamp(OpacidadBase, 0.0, 1.0));
	// The order matters: mode 1 shows even the panels that the next lines tie to the base opacity.
	if (Modo == 1 || (bBandera && Panel == 1)) return 1.f;
	if (Modo == 2 || Panel == 4 || Panel == 5) return Todo;
	if (Panel < 0 || Panel >= NumPaneles) return Todo;
	const double Edad = TiempoDelMundo() - AperturaDeElemento[Panel];
	const float F = Edad <= RetrasoDeFundido ? 1.f : float(std::clamp(1.0 - (Edad - RetrasoDeFundido) / DuracionDeFundido, 0.0, 1.0));
	return std::max(Todo, F);
}

void AMulvoPlayerController::MarcarPanelVisto(int32 Panel, uint64 Objeto)
{
	if (Panel < 0 || Panel >= NumPaneles) return;
	// The same content doesn't restart the fade. The flag lets a first hash of 0 count as new.
	if (bHashDePanel[Panel] && HashDePanel[Panel] == Objeto) return;
	bHashDePanel[Panel] = true;
	HashDePanel[Panel] = Objeto;
	AperturaDeElemento[Panel] = TiempoDelMundo();
}

// Reaches 1 after 0.4 s.
float AMulvoPlayerController::FundidoDeSituacion() const { return float(std::clamp((TiempoDelMundo() - CambioDeSituacion) * 2.5, 0.0, 1.0)); }

void AMulvoPlayerController::CambiarSituacionDelHud(uint8 Nueva)
{
	if (Nueva == SituacionDelHud) return;
	SituacionDelHud = Nueva;
	CambioDeSituacion = TiempoDelMundo();
}

mulvo::escena::FechaCivil AMulvoPlayerController::FechaDeJuego() const
{
	const UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* Modo = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!Modo) return {1, 1, 1996};
	// Day 0 is the course's start date (27 July 1996 when no course says otherwise).
	mulvo::escena::FechaCivil F{27, 7, 1996};
	if (const mulvo::escena::Curso* C = Curso()) F = {C->DiaInicial, C->MesInicial, C->AnoInicial};
	return mulvo::escena::sumar_dias(F, Modo->Dia);
}
