/*
 * Queues raw bytes for procedural sounds and records each sound played at a place, without playing
 * anything itself. The record and the list of one-off sounds to release share one function-local
 * registry, which PlaySoundAtLocation fills and OlvidarSonidos empties.
 */
#include "Audio/AudioComponent.h"
#include "Framework/Actor.h"
#include "Framework/World.h"

#include <algorithm>

IMPLEMENT_MULVO_CLASS(USoundBase, "SoundBase")
IMPLEMENT_MULVO_CLASS(USoundWaveProcedural, "SoundWaveProcedural")
IMPLEMENT_MULVO_CLASS(UAudioComponent, "AudioComponent")

void USoundWaveProcedural::QueueAudio(const uint8* Datos, int32 Bytes)
{
	if (!Datos || Bytes <= 0) return;
	Cola.insert(Cola.end(), Datos, Datos + Bytes);
}

int32 USoundWaveProcedural::SacarAudio(uint8* Destino, int32 Bytes)
{
	// A short queue gives what it has: 100 bytes queued and 256 asked for returns 100. A null
	// Destino still removes the bytes.
	const int32 N = std::clamp(Bytes, 0, Cola.Num());
	if (N <= 0) return 0;
	if (Destino) std::copy(Cola.begin(), Cola.begin() + N, Destino);
	Cola.erase(Cola.begin(), Cola.begin() + N);
	return N;
}

namespace
{
	constexpr int32 SonidosGuardados = 32;
	bool GDispositivoDeAudio = true;

	struct FRegistroDeSonidos
	{
		TArray<FSonidoEnLugar> Ultimos;
		TArray<USoundBase*> Propios; // one-off sounds the engine took, in order of play
	};

	FRegistroDeSonidos& Registro()
	{
		static FRegistroDeSonidos R;
		return R;
	}

	UWorld* MundoDe(const UObject* O)
	{
		// Climbs the outer chain from the object itself; the first world, actor or component met
		// settles the answer, even a null one.
		for (const UObject* X = O; X; X = X->GetOuter())
		{
			if (const UWorld* W = Cast<UWorld>(X)) return const_cast<UWorld*>(W);
			if (const AActor* A = Cast<AActor>(X)) return A->GetWorld();
			if (const UActorComponent* C = Cast<UActorComponent>(X)) return C->GetWorld();
		}
		return nullptr;
	}
}

namespace UGameplayStatics
{
	void PlaySoundAtLocation(const UObject* ContextoDeMundo, USoundBase* Sonido, FVector Lugar, FRotator, float Volumen, float Tono, float)
	{
		if (!Sonido) return;
		FRegistroDeSonidos& R = Registro();
		const UWorld* W = MundoDe(ContextoDeMundo);
		R.Ultimos.Add({Sonido, Lugar, Volumen, Tono, W ? W->GetTimeSeconds() : 0.0});
		if (R.Ultimos.Num() > SonidosGuardados) R.Ultimos.RemoveAt(0);
		// Only sounds directly under the transient package are taken. The Contains test stops a
		// replayed sound being listed, and later released, twice.
		if (Sonido->GetOuter() == GetTransientPackage() && !R.Propios.Contains(Sonido))
		{
			R.Propios.Add(Sonido);
			// The 33rd distinct sound releases the first.
			if (R.Propios.Num() > SonidosGuardados)
			{
				USoundBase* Viejo = R.Propios[0];
				R.Propios.RemoveAt(0);
				GetTransientPackage()->LiberarHijo(Viejo);
			}
		}
	}
}

namespace mulvo::audio
{
	bool HayDispositivo() { return GDispositivoDeAudio; }
	void PonerDispositivo(bool bHay) { GDispositivoDeAudio = bHay; }

	const TArray<FSonidoEnLugar>& SonidosEnLugares() { return Registro().Ultimos; }

	void OlvidarSonidos()
	{
		FRegistroDeSonidos& R = Registro();
		// Emptied too, since its entries point at sounds released below.
		R.Ultimos.Reset();
		for (USoundBase* S : R.Propios) GetTransientPackage()->LiberarHijo(S);
		R.Propios.Reset();
	}
}
