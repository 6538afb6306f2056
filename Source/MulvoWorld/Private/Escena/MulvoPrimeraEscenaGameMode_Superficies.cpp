// The player in front of one of the large stores of the town he is in.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Hogar/MulvoPlayerController.h"
#include "Municipios/simulacion_municipal.h"

bool AMulvoPrimeraEscenaGameMode::IrASuperficie(int32 N)
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	const Municipio* M = MunicipioDelJugador();
	if (!Peon || !M || N < 0) return false;
	const SimulacionMunicipal& S = EstadoDe(*M);
	// The town's large stores are its facilities in order, each on a plot of its plan.
	if (N >= int32(S.Estado.Instalaciones.size())) return false;
	const int32 Parcela = S.Estado.Instalaciones[size_t(N)].Parcela;
	if (Parcela < 0 || Parcela >= int32(S.Plan.Solares.size())) return false;
	const SolarDelPlan& P = S.Plan.Solares[size_t(Parcela)];
	const int64 X = M->NodoX * 1000000 + int64(P.X) * 100000 + 50000;
	const int64 Y = M->NodoY * 1000000 + int64(P.Y) * 100000 + 50000 - 120000;
	const FMulvoGlobalCoord Destino{X, Y, Origen.ZMm};
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z = double(AlturaDelTerreno(double(X), double(Y))) + 120.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-10.0, 90.0, 0.0));
	return true;
}
