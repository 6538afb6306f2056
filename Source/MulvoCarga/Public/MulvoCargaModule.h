#pragma once
// The loading-screen module: the screen shown while a map loads (cover picture,
// logo or title, subtitle, a rotating tip, a throbber, "Preparando el mundo…" and
// the version), handed to the engine's movie player. It draws nothing itself.
#include "Core/Text.h"
#include "Objects/Registry.h"

class SWidget;
struct FSlateDynamicImageBrush;

class FMulvoCargaModule : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
	void StartupModule() override;
	void ShutdownModule() override;
	~FMulvoCargaModule() override;

	// The tip for the time since the screen was set up.
	FText TextoDelConsejo() const;
	// The widget tree of the screen, built from the brushes and the version read at start-up.
	TSharedRef<SWidget> ConstruirPantalla() const;

	// The brush of a picture in the content folder's "Marca"; empty when it cannot be read.
	static TSharedPtr<FSlateDynamicImageBrush> CargarPincel(const FString& Fichero);
	// Tips change every 4 s and cycle through all eight every 32 s.
	static uint32 IndiceDeConsejo(double Transcurrido);
	static FString LineaDeVersion(const FString& Version);
	// The alpha of band I (0 at the top) of the 24 of a shade fading from A to B.
	static float AlfaDeBanda(int32 I, float A, float B);

	const TSharedPtr<FSlateDynamicImageBrush>& Portada() const { return PincelDePortada; }
	const TSharedPtr<FSlateDynamicImageBrush>& Logo() const { return PincelDeLogo; }
	const FString& Version() const { return TextoDeVersion; }

private:
	void PrepararPantalla();
	void AntesDeCargarMapa(const FString& Mapa);

	TSharedPtr<FSlateDynamicImageBrush> PincelDePortada;
	TSharedPtr<FSlateDynamicImageBrush> PincelDeLogo;
	FString TextoDeVersion;
	double Inicio = 0;
};

namespace mulvo
{
	void RegistrarModuloMulvoCarga();
}
