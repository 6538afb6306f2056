#include "Audio/AudioComponent.h"

IMPLEMENT_MULVO_CLASS(USoundBase, "SoundBase")
IMPLEMENT_MULVO_CLASS(USoundWaveProcedural, "SoundWaveProcedural")
IMPLEMENT_MULVO_CLASS(UAudioComponent, "AudioComponent")

void USoundWaveProcedural::QueueAudio(const uint8* Datos, int32 Bytes)
{
	if (!Datos || Bytes <= 0) return;
	Cola.insert(Cola.end(), Datos, Datos + Bytes);
}
