#pragma once
// Sounds as data: a procedural wave that is fed sample buffers, and the
// component that plays a sound at a place. Nothing is heard headless; the
// settings are kept so that the game and its tests can read them.
#include "Framework/Components.h"

class USoundBase : public UObject
{
	MULVO_CLASS(USoundBase, UObject)
public:
	float Duration = 0.f; // seconds; 0 for an endless procedural wave
};

// A wave whose 16-bit samples are queued at run time.
class USoundWaveProcedural : public USoundBase
{
	MULVO_CLASS(USoundWaveProcedural, USoundBase)
public:
	int32 SampleRate = 44100;
	int32 NumChannels = 1;
	bool bLooping = false;
	void QueueAudio(const uint8* Datos, int32 Bytes);
	void ResetAudio() { Cola.Reset(); }
	int32 GetAvailableAudioByteCount() const { return Cola.Num(); }
	// What the audio device takes: up to Bytes from the front of the queue (Destino may be null); how many.
	int32 SacarAudio(uint8* Destino, int32 Bytes);

private:
	TArray<uint8> Cola;
};

class UAudioComponent : public USceneComponent
{
	MULVO_CLASS(UAudioComponent, USceneComponent)
public:
	void SetSound(USoundBase* S) { Sound = S; }
	USoundBase* GetSound() const { return Sound; }
	void Play(float Desde = 0.f) { (void)Desde; bSonando = true; }
	void Stop() { bSonando = false; }
	bool IsPlaying() const { return bSonando; }
	void SetVolumeMultiplier(float V) { VolumeMultiplier = V; }
	void SetPitchMultiplier(float P) { PitchMultiplier = P; }
	float VolumeMultiplier = 1.f;
	float PitchMultiplier = 1.f;
	bool bAutoActivate = true;

private:
	USoundBase* Sound = nullptr;
	bool bSonando = false;
};

// A sound started at a place. Headless nothing is heard; the last plays are kept so that the
// game and its tests can see what would have sounded, where and how loud.
struct FSonidoEnLugar
{
	TWeakObjectPtr<USoundBase> Sonido;
	FVector Lugar;
	float Volumen = 1.f;
	float Tono = 1.f;
	double Momento = 0.0; // world seconds, 0 without a world
};

namespace UGameplayStatics
{
	// A one-off sound at a place. A sound made for the occasion (outer: the transient package)
	// becomes the engine's: it is freed once it is no longer among the last plays kept.
	void PlaySoundAtLocation(const UObject* ContextoDeMundo, USoundBase* Sonido, FVector Lugar, FRotator Giro = FRotator(), float Volumen = 1.f,
	                         float Tono = 1.f, float Inicio = 0.f);
}

namespace mulvo::audio
{
	// Whether sound can be played. Headless runs have a silent device: queued sound is kept and
	// only taken by whoever plays the part of the device (SacarAudio).
	bool HayDispositivo();
	void PonerDispositivo(bool bHay);
	// The latest plays, oldest first (at most 32).
	const TArray<FSonidoEnLugar>& SonidosEnLugares();
	void OlvidarSonidos();
}
