// Village life by hand: the audit of the villagers' bodies, the report of the day's leisure plans
// and a visit to where a villager's plan takes him. Each does nothing without the game mode's
// village-life actor.
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Consola/lecturas_estrictas.h"
#include "Console/ConsoleManager.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/MulvoVida.h"

namespace mulvo::consola
{
	namespace
	{
		// Null stands both for a world without this game mode and for a mode with no village-life
		// actor, so callers test one pointer.
		AMulvoVida* VidaDe(UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			return M ? M->Vida : nullptr;
		}

		// 30 s without an argument.
		void AuditarVida(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoVida* V = VidaDe(Mundo))
			{
				const double Segundos = ArgReal(Args, 0, 30.0);
				V->EmpezarAuditoria(float(Segundos));
				ImprimirEnConsola(FString::Printf("Auditando la vida del pueblo durante %g s", Segundos));
			}
			else ImprimirEnConsola("No hay pueblo con vida que auditar");
		}

		void PlanesDelPueblo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoVida* V = VidaDe(Mundo);
			if (!V) return;
			// LlegarYa has to run before the texts are built, so that the report is read from the
			// actor after that call.
			if (PalabraEs(Args, 0, "ya")) V->LlegarYa();
			for (const FString& L : mulvo::escena::texto_de_planes_del_pueblo(*V)) ImprimirEnConsola(L);
		}

		void IrAlPlan(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			// An argument list that LeerIrAlPlan can't read ends the command silently; only a
			// villager without a plan gets a printed refusal.
			const std::optional<LecturaDeIrAlPlan> L = LeerIrAlPlan(Args);
			if (!M || !L) return;
			// Filled only as part of asking whether a plan exists; the visit itself is given the
			// villager's number, not this point.
			FVector Destino;
			if (M->Vida && !M->Vida->DestinoDelPlan(L->Vecino, Destino))
				return RehusarOrden(FString::Printf("el vecino %d no va hoy a ningun plan (mulvo.PlanesDelPueblo los dice)", L->Vecino), UsoDe("mulvo.IrAlPlan"));
			M->IrAlPlan(L->Vecino, L->bEntrar);
		}

		// The same names key the signatures below, and IrAlPlan repeats its own when asking for
		// its usage text, so a rename must touch them all.
		const FFilaDeComando GVida[] = {
		    {"mulvo.AuditarVida", nullptr, EFormaDeComando::MundoYArgumentos, &AuditarVida},
		    {"mulvo.PlanesDelPueblo", nullptr, EFormaDeComando::MundoYArgumentos, &PlanesDelPueblo},
		    {"mulvo.IrAlPlan", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlPlan},
		};

		// No value means there is no village to count, which is different from a village with zero
		// villagers.
		std::optional<int64> Vecinos(UWorld* Mundo)
		{
			const AMulvoVida* V = VidaDe(Mundo);
			if (!V) return std::nullopt;
			return int64(V->Poblacion.Vecinos.size());
		}

		// Vecinos is passed as a function, not called here, because no world exists to count in
		// when this static table is built.
		const FFirmas GFirmasDeVida({
			{"mulvo.AuditarVida", {Real("segundos", 1, 3600)}},
			{"mulvo.PlanesDelPueblo", {Palabra("ya", {"ya"})}},
			{"mulvo.IrAlPlan", {Entero("vecino", 0).Ids(&Vecinos).Obligatorio(), Texto("entrar", 40)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeVida() { return GVida; }
}
