#pragma once
// What a test world tells the player: the notices caught from the log while the catcher lives,
// the word lists of commands and the world's player controller.
#include "mundo_de_prueba.h"

#include "Core/Log.h"
#include "Hogar/MulvoPlayerController.h"

#include <initializer_list>

struct Avisos
{
	TArray<FString> Lineas;
	int32 Observador;
	Avisos() : Observador(FLog::AnadirObservador([this](const FString& L) { if (L.Contains("[MulvoAviso]")) Lineas.Add(L); })) {}
	~Avisos() { FLog::QuitarObservador(Observador); }
	bool Ultimo(const char* Texto) const { return Lineas.Num() > 0 && Lineas.Last().Contains(Texto); }
	bool Hay(const char* Texto) const
	{
		for (const FString& L : Lineas)
			if (L.Contains(Texto)) return true;
		return false;
	}
};

inline TArray<FString> Palabras(std::initializer_list<const char*> L)
{
	TArray<FString> A;
	for (const char* P : L) A.Add(FString(P));
	return A;
}

inline AMulvoPlayerController* Controlador(const MundoDePrueba& M)
{
	return Cast<AMulvoPlayerController>(static_cast<UObject*>(M.Mundo->GetFirstPlayerController()));
}
