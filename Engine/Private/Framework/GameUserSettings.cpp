#include "Framework/GameUserSettings.h"
#include "Framework/Canvas.h"

#include <algorithm>

void UGameUserSettings::SetOverallScalabilityLevel(int32 Nivel) { Escalabilidad = Nivel < 0 ? -1 : std::min(Nivel, 4); }

void UGameUserSettings::ApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	(void)bCheckForCommandLineOverrides; // the runner has no resolution options on its command line
	ModoAplicado = ModoPedido;
	ResolucionAplicada = {std::max(1, ResolucionPedida.X), std::max(1, ResolucionPedida.Y)};
	++Version;
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	bVsyncAplicada = bVsync;
	LimiteAplicadoFps = LimiteFps;
	++Version;
}

void UGameUserSettings::FijarResolucionDelEscritorio(FIntPoint Resolucion)
{
	if (Resolucion.X > 0 && Resolucion.Y > 0) Escritorio = Resolucion;
}

void UGameUserSettings::Restablecer() { *this = UGameUserSettings(); }

UGameUserSettings* UEngine::GetGameUserSettings() const
{
	static UGameUserSettings Ajustes;
	return &Ajustes;
}
