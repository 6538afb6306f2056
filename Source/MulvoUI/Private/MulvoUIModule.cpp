/*
 * Announces the interface to the engine's registries in two independent steps: one describes the
 * HUD class and the textures it holds, the other adds the console variables, the command table and
 * the module itself. Both leave notes in the start-up record as they go.
 */
#include "MulvoUIModule.h"

#include "Consola/MulvoComandos.h"
#include "MulvoCajaDeTrucos.h"
#include "MulvoHudPrimeraEscena.h"
#include "Objects/Registry.h"

namespace mulvo::consola
{
	constinit TDeferredConsoleVariable<int32> CVarDepuracion("mulvo.Depuracion", 0, "1: el HUD enseña la coordenada global, el chunk, el material, las celdas residentes y el estado del tiempo en crudo. 0 (por omision): solo lo que un jugador necesita.");
	constinit TDeferredConsoleVariable<int32> CVarMapaNorte("mulvo.MapaNorte", 0, "1: el minimapa con el norte arriba, como un mapa de papel. 0 (por omision): gira con el jugador y lo de delante queda arriba.");
	// The lower limit is 0 because that value selects the automatic radius.
	constinit TDeferredConsoleVariable<int32> CVarMapaRadio("mulvo.MapaRadio", 0, "Radio del minimapa en metros (30 a 1500). 0 (por omision): se adapta al objetivo.", 0, 1500);
}

namespace mulvo::consola
{
	namespace
	{
		const FFilaDeComando GComandosDeLaInterfaz[] = {
			{"mulvo.Trucos", nullptr, EFormaDeComando::Argumentos, &Trucos},
		};
	}
}

namespace mulvo
{
	void RegistrarTiposDeMulvoUI()
	{
		UClass* Hud = AMulvoHudPrimeraEscena::StaticClass();
		// The list is emptied before it is filled, so a second call doesn't leave each property in
		// it twice.
		Hud->Propiedades.Reset();
		const uint32 Privada = CPF_NativeAccessSpecifierPrivate;
		for (const char* Textura : {"TexturaCarta", "TexturaNiebla"}) Hud->Propiedades.Add({Textura, "TObjectPtr<UTexture2D>", Privada});
		Hud->Propiedades.Add({"Miniaturas", "TMap<FString, TObjectPtr<UTexture2D>>", Privada});
		for (const char* Textura : {"TexturaLogo", "TexturaEmblema", "TexturaPortada"}) Hud->Propiedades.Add({Textura, "TObjectPtr<UTexture2D>", Privada});
		FRegistroDeClases::Get().RegistrarClase("/Script/MulvoUI", Hud);
		FRegistroDeArranque::Anotar("clase " + Hud->GetPathName());
	}

	void RegistrarConsolaDeMulvoUI()
	{
		using namespace consola;
		for (auto* V : {&CVarDepuracion, &CVarMapaNorte, &CVarMapaRadio})
		{
			// The variables are constant-initialised objects that reach the console only here. One
			// that yields no variable afterwards is left out of the start-up record.
			V->Registrar();
			if (V->AsVariable()) FRegistroDeArranque::Anotar(FString("variable ") + V->GetName());
		}
		RegistrarTabla(GComandosDeLaInterfaz);
		FModuleManager::Get().RegistrarModulo("MulvoUI", [] { return std::make_unique<FDefaultModuleImpl>(); });
		FRegistroDeArranque::Anotar("modulo MulvoUI");
	}
}
