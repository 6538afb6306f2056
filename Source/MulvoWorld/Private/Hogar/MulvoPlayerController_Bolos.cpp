// Bowling on a lane of the alley the player is in: taking the lane, where the player stands, the
// move input that sets placement and spin, the panel's lines and the aim line the HUD draws; the
// counter of premises and the savings-bank check.
#include "Hogar/MulvoPlayerController.h"

#include "Edificios/escena_del_local.h"
#include "Edificios/juegos_de_ocupantes.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AMulvoPlayerController& C)
	{
		UWorld* W = C.GetWorld();
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
}

bool AMulvoPlayerController::EnLaSucursal() const
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	return M && M->EnElLocal && M->Visita.Datos.estado == 0 && M->Visita.Datos.tipo == 18;
}

bool AMulvoPlayerController::EmpezarBolos(int32 Pista)
{
	AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	if (!GetWorld() || !Cast<AMulvoExplorador>(GetPawn()) || !M || JugandoALosBolos || PartidasDeBolosPagadas <= 0) return false;
	if (!M->OcuparPista(Pista)) return false;
	JugandoALosBolos = true;
	PistaDeBolos = Pista;
	TiradasDeBolos.clear();
	BolosEnPie = 1023;
	ColocacionDeBolos = AnguloDeBolos = EfectoDeBolos = 0.f;
	FaseDeBolos = 0;
	CargaDeBolos = 0.f;
	ColocarEnLaPista(0.f);
	Avisar("Bolos: A/D te colocas, el raton apunta, W/S el efecto; mantén el clic para la fuerza y suelta para tirar. E resume la partida, Esc la deja");
	return true;
}

void AMulvoPlayerController::ColocarEnLaPista(float Carrera)
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	APawn* Peon = GetPawn();
	if (!M || !Peon) return;
	const double R = std::clamp(double(Carrera), 0.0, 1.0);
	const FVector P = M->InicioDePistaDeBolos(PistaDeBolos);
	const double Bote = 3.0 * std::sin(R * 3.14159265358979323846);
	Peon->SetActorLocation(FVector(P.X - ColocacionDeBolos, P.Y + (750.0 - 500.0 * R) * R * R, P.Z + 92.0 - Bote));
	SetControlRotation(FRotator(-8.0, 90.0 + AnguloDeBolos, 0.0));
}

void AMulvoPlayerController::TextoDeBolos(TArray<FString>& Lineas) const
{
	using namespace mulvo::escena;
	Lineas.Reset();
	if (!JugandoALosBolos) return;
	const EstadoDeBolos E = estado_de_bolos(TiradasDeBolos);
	Lineas.Add(FString::Printf("Bolos · pista %d", PistaDeBolos + 1));
	Lineas.Add(FString::Printf("Marco %d · %d de pie · %d puntos", std::min(E.cuadro + 1, 10), std::popcount(unsigned(BolosEnPie & 1023u)),
	                           puntos_de_bolos(TiradasDeBolos)));
	const std::string Hoja = hoja_de_bolos(TiradasDeBolos);
	Lineas.Add(Hoja.empty() ? FString("Aun no has tirado") : FString(Hoja.c_str()));
	Lineas.Add(FString::Printf("Colocacion: %s cm  (A/D)", lado_de_bolos(ColocacionDeBolos).c_str()));
	Lineas.Add(FString::Printf("Angulo: %s grados  (raton)", lado_de_bolos(AnguloDeBolos).c_str()));
	Lineas.Add(FString::Printf("Efecto: %+.2f  (W/S)", double(EfectoDeBolos)));
	Lineas.Add(FString(barra_de_fuerza(FaseDeBolos == 1 ? CargaDeBolos : FuerzaDeBolos).c_str()));
	Lineas.Add(FaseDeBolos == 0 ? FString("Mantén el clic y suelta para tirar")
	                            : FaseDeBolos == 1 ? FString("Suelta cuando la fuerza este bien") : FString("..."));
	Lineas.Add("E resumir la partida · Esc dejarla");
}

bool AMulvoPlayerController::LineaDeTiroDeBolos(FVector& Inicio, FVector& Fin) const
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	if (!M || !JugandoALosBolos || FaseDeBolos > 1) return false;
	const FVector P = M->InicioDePistaDeBolos(PistaDeBolos);
	Inicio = FVector(P.X - ColocacionDeBolos, P.Y + 250.0, P.Z + 7.0);
	Fin = FVector(P.X - (std::tan(double(AnguloDeBolos) * 3.14159265358979323846 / 180.0) * 285.0 + ColocacionDeBolos), P.Y + 535.0, P.Z + 7.0);
	return true;
}

void AMulvoPlayerController::ApuntarBolos(double M0, double M1)
{
	if (!JugandoALosBolos || FaseDeBolos != 0) return;
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	const double Dt = M ? double(M->UltimoDelta) : 0.016;
	ColocacionDeBolos = float(std::clamp(double(ColocacionDeBolos) + M1 * 40.0 * Dt, -42.45, 42.45));
	EfectoDeBolos = float(std::clamp(double(EfectoDeBolos) + M0 * 0.6 * Dt, -1.0, 1.0));
	ColocarEnLaPista(0.f);
}
