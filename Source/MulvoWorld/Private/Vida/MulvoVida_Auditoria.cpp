// The audit of the village's people: for some seconds every shown person is examined each frame
// for a body inside a wall, under something low, or floating above what lies below.
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Physics/ShapeComponents.h"
#include "Vida/MulvoVida.h"

using namespace mulvo::escena;

namespace
{
	// The actor's name and the point in the frame of its root component (the world frame without one).
	struct Lugar
	{
		FString Nombre = "?";
		FVector Local{0, 0, 0};
	};
	// A null actor gives the name "?" with a zero point. An actor at (1000, 0, 0) with no turn or
	// scale turns P = (1200, 50, 0) into (200, 50, 0), so a finding points to the same spot of a
	// building wherever that building stands.
	Lugar LugarEn(const AActor* A, const FVector& P)
	{
		if (!A) return {};
		const USceneComponent* R = A->GetRootComponent();
		return {A->GetName(), R ? R->GetComponentTransform().InverseTransformPosition(P) : P};
	}
}

// Clears the tallies of the previous run, so a restart midway loses them.
void AMulvoVida::EmpezarAuditoria(float Segundos)
{
	AuditoriaRestante = Segundos;
	SeresAuditados = SeresEnPared = SeresFlotando = SeresAndando = SeresBajoTecho = 0;
	MayorFlotacion = 0.f;
	UltimoHallazgo.Empty();
	UltimoBajoTecho.Empty();
}

// The tallies count examinations, not people: 40 shown villagers over 100 frames add 4000. A frame
// without world or game mode returns before the countdown and uses up no time.
void AMulvoVida::PasoDeAuditoria(float Dt)
{
	UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	if (!W || !G) return;
	FCollisionQueryParams Q(FName("MulvoAuditoria"), true, this);
	// Bodies, vehicles and vans are ignored, so that a neighbour or a passing van is not taken for
	// a wall, a roof or the ground.
	for (const TArray<TObjectPtr<AMulvoCuerpo>>* Lista : {&CuerposSeres, &CuerposVehiculos, &CuerposFurgonetas})
		for (AMulvoCuerpo* C : *Lista) Q.AddIgnoredActor(C);
	for (AActor* A : G->ActoresAIgnorar()) Q.AddIgnoredActor(A);
	const APlayerController* PC = W->GetFirstPlayerController();
	Q.AddIgnoredActor(PC ? PC->GetPawn() : nullptr);

	// Bodies and villagers share one index, and the shorter list sets the limit.
	for (int32 I = 0; I < CuerposSeres.Num() && size_t(I) < Poblacion.Vecinos.size(); ++I)
	{
		const AMulvoCuerpo* C = CuerposSeres[I];
		if (!C || C->IsPendingKill() || C->IsHidden() || Poblacion.Vecinos[size_t(I)].Clase != 0) continue;
		const FVector L = C->GetActorLocation();
		const uint8 Actividad = size_t(I) < EstadosDeSer.size() ? EstadosDeSer[size_t(I)].Actividad : 0;
		// Who it is and what it does are only written into a finding.
		const auto D = [&] { return DescribirVecino(I).Utf8(); };
		const auto A = [&] { return std::string(palabra_de_actividad(Actividad)); };
		++SeresAuditados;
		if (Actividad == Andando) ++SeresAndando;

		const UPrimitiveComponent* Pared = nullptr;
		// A sphere of radius 14 centred 110 above the actor's location: brushing a wall with an
		// arm does not count, having the trunk in it does.
		if (W->OverlapBlockingTestByChannel(L + FVector(0, 0, 110), FQuat::Identity(), ECollisionChannel::WorldStatic, FCollisionShape::MakeSphere(14.0), Q, &Pared))
		{
			++SeresEnPared;
			const Lugar En = LugarEn(Pared ? Pared->GetOwner() : nullptr, L);
			UltimoHallazgo = FString::Printf("%s (%s) en pared de %s en (%.0f, %.0f, %.0f), local (%.0f, %.0f, %.0f)", D().c_str(), A().c_str(),
				*En.Nombre, L.X, L.Y, L.Z, En.Local.X, En.Local.Y, En.Local.Z);
		}
		FHitResult H;
		// Traced downwards from 190 to 20 above the location, so what it meets lies within the
		// height of a standing body.
		if (W->LineTraceSingleByChannel(H, L + FVector(0, 0, 190), L + FVector(0, 0, 20), ECollisionChannel::WorldStatic, Q))
		{
			++SeresBajoTecho;
			const Lugar En = LugarEn(H.Actor.Get(), L);
			UltimoBajoTecho = FString::Printf("%s (%s) bajo %s, local (%.0f, %.0f, %.0f)", D().c_str(), A().c_str(), *En.Nombre, En.Local.X, En.Local.Y, En.Local.Z);
		}
		// Starting 30 above the location still finds ground slightly higher than the feet; ground
		// 10 higher gives Altura = -10, which is not floating. With nothing down to 400 below, no
		// floating is counted.
		if (W->LineTraceSingleByChannel(H, L + FVector(0, 0, 30), L - FVector(0, 0, 400), ECollisionChannel::WorldStatic, Q))
		{
			const float Altura = float(L.Z - H.ImpactPoint.Z);
			if (Altura > 25.f)
			{
				++SeresFlotando;
				// Only a new record replaces the text. Heights of 30, 28 and 60 count three times
				// but write the finding twice, and a later wall finding may overwrite it.
				if (Altura > MayorFlotacion)
				{
					MayorFlotacion = Altura;
					UltimoHallazgo = FString::Printf("%s flota %.0f cm en (%.0f, %.0f)", D().c_str(), double(Altura), L.X, L.Y);
				}
			}
		}
	}
	AuditoriaRestante -= Dt;
}

void AMulvoVida::AnunciarAuditoria() const
{
	UE_LOG(LogMulvo, Display, "[MulvoVida] Auditoria: %d examinados, %d andando, %d en pared, %d flotando (max %.0f cm), %d bajo techo", SeresAuditados,
		SeresAndando, SeresEnPared, SeresFlotando, double(MayorFlotacion), SeresBajoTecho);
	if (!UltimoHallazgo.IsEmpty()) UE_LOG(LogMulvo, Display, "[MulvoVida] %s", *UltimoHallazgo);
	if (!UltimoBajoTecho.IsEmpty()) UE_LOG(LogMulvo, Display, "[MulvoVida] %s", *UltimoBajoTecho);
}
