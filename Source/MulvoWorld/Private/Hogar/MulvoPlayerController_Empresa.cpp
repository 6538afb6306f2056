// The player's company moves on with the game days; its events reach the company log and the notices.
#include "Empresas/entorno_de_empresa.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDeLaEmpresa(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Openings, closings, the head office and insolvency change the premises shown in the towns.
	bool cambia_los_locales(uint8 Tipo) { return Tipo == 1 || Tipo == 3 || Tipo == 4 || Tipo == 5 || Tipo == 16 || Tipo == 18; }

	// The longest catch-up in one call; the rest follows on the next frames.
	constexpr int32 DiasPorLlamada = 400;
	// Catching up more days than this at once logs them without posting.
	constexpr int32 DiasQueSeAvisan = 3;
}

void AMulvoPlayerController::AvanzarEmpresa()
{
	using namespace mulvo::escena;
	Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego();
	if (!E.Existe || E.Liquidada || Hoy <= E.UltimoDiaProcesado) return;
	const EntornoDeEmpresa Entorno = EntornoDeLaEmpresa();
	const int32 Desde = E.UltimoDiaProcesado + 1;
	const int32 Hasta = int32(std::min<int64>(Hoy, int64(Desde) + DiasPorLlamada - 1));
	const bool bPublicar = Hasta - Desde + 1 <= DiasQueSeAvisan;
	for (int32 D = Desde; D <= Hasta && !E.Liquidada; ++D) PublicarSucesosDeEmpresa(E.AvanzarDia(Entorno, D), bPublicar);
	GuardarPartidaLocal();
}

mulvo::escena::EntornoDeEmpresa AMulvoPlayerController::EntornoDeLaEmpresa()
{
	mulvo::escena::EntornoDeEmpresa Entorno;
	if (AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this))
		Modo->PrepararEntornoDeEmpresa(Entorno);
	else
		Entorno = mulvo::escena::entorno_de_prueba(Vida.Semilla);
	return Entorno;
}

void AMulvoPlayerController::TrasOperarEnLaEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos)
{
	PublicarSucesosDeEmpresa(Sucesos, true);
	GuardarPartidaLocal();
}

void AMulvoPlayerController::AnotarEnLaEmpresa(const FString& Texto)
{
	UltimoDeLaEmpresa.Add(Texto);
	if (UltimoDeLaEmpresa.Num() > TextosDeLaEmpresa) UltimoDeLaEmpresa.RemoveAt(0, UltimoDeLaEmpresa.Num() - TextosDeLaEmpresa);
}

void AMulvoPlayerController::PublicarSucesosDeEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos, bool bPublicar)
{
	bool bRehacer = false;
	for (const mulvo::escena::SucesoDeEmpresa& S : Sucesos)
	{
		const FString Texto(S.Texto);
		AnotarEnLaEmpresa(Texto);
		if (bPublicar && S.Tipo != 9) AvisarEnFeed(Texto, CategoriaDeAviso::Dinero);
		// A sole trader answers with everything he has.
		if (S.Tipo == 18 && Vida.Empresa.FormaJuridica == 0) Vida.Dinero = 0;
		bRehacer = bRehacer || cambia_los_locales(S.Tipo);
	}
	if (bRehacer)
		if (AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this)) Modo->RehacerMunicipios();
}
