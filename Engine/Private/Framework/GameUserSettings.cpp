/*
 * Keeps requested display and quality settings apart from the applied ones, which change when an
 * Apply method copies them over. Each Apply raises its own version counter, by which a reader can
 * tell that something was applied.
 */
#include "Framework/GameUserSettings.h"
#include "Framework/Canvas.h"
#include "Render/Renderer.h"

#include <algorithm>

// Any negative level becomes -1 and anything above 4 becomes 4.
void UGameUserSettings::SetOverallScalabilityLevel(int32 Nivel) { Escalabilidad = Nivel < 0 ? -1 : std::min(Nivel, 4); }

void UGameUserSettings::ApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	(void)bCheckForCommandLineOverrides; // the runner has no resolution options on its command line
	ModoAplicado = ModoPedido;
	// Each side is at least 1, so a request of 0 by 720 is applied as 1 by 720.
	ResolucionAplicada = {std::max(1, ResolucionPedida.X), std::max(1, ResolucionPedida.Y)};
	++VersionDePantalla;
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	bVsyncAplicada = bVsync;
	LimiteAplicadoFps = LimiteFps;
	// -1 (groups at levels of their own) leaves the drawing as it is.
	if (Escalabilidad >= 0 && Escalabilidad != EscalabilidadDelDibujo)
	{
		EscalabilidadDelDibujo = Escalabilidad;
		AplicarNivelDeCalidad(Escalabilidad);
	}
	++VersionDeLoDemas;
}

void UGameUserSettings::FijarPantallaAbierta(EWindowMode::Type Modo, FIntPoint Tamano)
{
	ModoPedido = ModoAplicado = Modo;
	// A size with a side of zero or less is ignored, though the mode is still taken.
	if (Tamano.X > 0 && Tamano.Y > 0) ResolucionPedida = ResolucionAplicada = Tamano;
	bHayPantalla = true;
}

void UGameUserSettings::FijarResolucionDelEscritorio(FIntPoint Resolucion)
{
	if (Resolucion.X > 0 && Resolucion.Y > 0) Escritorio = Resolucion;
}

void UGameUserSettings::Restablecer()
{
	const bool bOtroNivel = EscalabilidadDelDibujo != NivelDeCalidadPorOmision;
	*this = UGameUserSettings();
	if (bOtroNivel) AplicarNivelDeCalidad(NivelDeCalidadPorOmision);
}

UGameUserSettings* UEngine::GetGameUserSettings() const
{
	// One instance serves every caller and lives until the program ends.
	static UGameUserSettings Ajustes;
	return &Ajustes;
}
