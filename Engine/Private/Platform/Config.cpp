/*
 * Looks up one key in an INI file, reading the file again on each call and stopping at the first
 * match in the section; Valor is left alone when there is none.
 */
#include "Platform/Config.h"

#include "Platform/Paths.h"

namespace
{
	FConfigCacheIni GConfiguracion;
}

FConfigCacheIni* GConfig = &GConfiguracion;

FString GGameIni() { return FPaths::ProjectConfigDir() + "DefaultGame.ini"; }

bool FConfigCacheIni::GetString(const char* Seccion, const char* Clave, FString& Valor, const FString& Fichero) const
{
	TArray<FString> Lineas;
	if (!FFileHelper::LoadFileToStringArray(Lineas, *Fichero)) return false;
	bool bEnLaSeccion = false;
	for (const FString& Cruda : Lineas)
	{
		const FString L = Cruda.TrimStartAndEnd();
		if (L.IsEmpty() || L[0] == ';' || L[0] == '#') continue;
		if (L[0] == '[')
		{
			bEnLaSeccion = L.EndsWith("]") && L.Mid(1, L.Len() - 2).TrimStartAndEnd() == Seccion;
			continue;
		}
		const int32 Igual = L.Find("=");
		// Igual <= 0 drops lines with no "=" or no key before it.
		if (!bEnLaSeccion || Igual <= 0 || !L.Left(Igual).TrimStartAndEnd().Equals(Clave, ESearchCase::IgnoreCase)) continue;
		FString V = L.Mid(Igual + 1).TrimStartAndEnd();
		// The length check keeps a lone quote from serving as both ends.
		if (V.Len() >= 2 && V[0] == '"' && V[V.Len() - 1] == '"') V = V.Mid(1, V.Len() - 2);
		Valor = V;
		return true;
	}
	return false;
}
