// The map sheet, its route and legend, the HUD's situation, the home door and the quick placements
// of the visual checks, from the console.
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/GameFramework.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/montaje_de_edificio.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <cmath>
#include <limits>

namespace mulvo::consola
{
	namespace
	{
		// Gathers the controller, game mode and pawn that several handlers need together. Each
		// pointer may stay null, so a handler tests the object, or the single pointers it uses,
		// before it reaches through them.
		struct FJugador
		{
			AMulvoPlayerController* PC = nullptr;
			AMulvoPrimeraEscenaGameMode* Modo = nullptr;
			APawn* Peon = nullptr;
			explicit FJugador(UWorld* Mundo)
			{
				PC = Controlador<AMulvoPlayerController>(Mundo);
				Modo = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
				// Without a controller there is no pawn to ask for, and Peon stays null.
				Peon = PC ? PC->GetPawn<APawn>() : nullptr;
			}
			explicit operator bool() const { return PC && Modo && Peon; }
			// The point so many km east (+x) and north (-y) of the player, global mm.
			PuntoDeRuta AKilometros(double Este, double Norte) const
			{
				// Reads Peon and Modo untested, so the caller must have found the object true
				// first. One km is 1,000,000 mm, and since Y grows southwards the north part is
				// subtracted: 2 km east and 3 km north give X + 2,000,000 and Y - 3,000,000.
				const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
				return {double(G.XMm) + Este * 1000000.0, double(G.YMm) - Norte * 1000000.0};
			}
		};

		void CartaCapa(const TArray<FString>& Args, UWorld* Mundo)
		{
			// The new layers are worked out from the current ones plus the arguments, so the field
			// is both read and written here.
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->CapasDeCarta = CapasTrasCartaCapa(PC->CapasDeCarta, Args);
		}

		void Contexto(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			std::vector<std::string> Palabras;
			for (const FString& A : Args) Palabras.push_back(A.Utf8());
			// With no arguments the parser gets an empty list, which is the case the message below
			// reports as the HUD working out the situation for itself.
			PC->SituacionForzada = mulvo::escena::situacion_de_palabras(Palabras);
			PC->TiempoDeLugar = 0.f;
			ImprimirEnConsola(Args.IsEmpty() ? FString("El HUD deduce la situacion") : FString::Printf("HUD de la situacion %s", *Citado(UnirDesde(Args, 0))));
		}

		void Destino(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FJugador J(Mundo);
			if (!J) return;
			// A point takes both numbers: one alone is refused and the destination stays; none clears it.
			if (HayArgumento(Args, 0) && !HayArgumento(Args, 1)) return RehusarComando("mulvo.Destino", "falta km al norte");
			const std::optional<double> Este = ArgRealObligatorio(Args, 0), Norte = ArgRealObligatorio(Args, 1);
			// One number alone was refused above, so a call without arguments ends here and clears
			// the destination. The zeros passed along only fill the parameters.
			if (!Este || !Norte)
			{
				J.PC->FijarDestino(false, 0, 0);
				return ImprimirEnConsola("Destino quitado");
			}
			const PuntoDeRuta P = J.AKilometros(*Este, *Norte);
			J.PC->FijarDestino(true, P.X, P.Y);
			ImprimirEnConsola(FString::Printf("Destino a %g km al este y %g km al norte de ti", *Este, *Norte));
		}

		void Estado(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				PC->VerTodoElHud = EncendidoSalvoCero(Args);
				ImprimirEnConsola(PC->VerTodoElHud ? "Todo el HUD a la vista, como con Alt" : "El HUD suelto, como al soltar Alt");
			}
		}

		void Explorar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				// No argument means 1 km, and a negative one is raised to 0, so -5 explores 0 km.
				// The signature leaves the lower end open because of this clamp.
				const double Km = std::max(ArgReal(Args, 0, 1.0), 0.0);
				PC->Explorar(Km);
				ImprimirEnConsola(FString::Printf("Recorrido en la carta lo que hay a %g km de ti", Km));
			}
		}

		// Teleports the player into building N, counting from 0 in the order of the world's actor
		// list. The number therefore holds only as long as that list keeps its order.
		void IrAEdificio(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FJugador J(Mundo);
			if (!J) return;
			const int32 N = ArgEntero(Args, 0, 0);
			int32 I = 0;
			for (AActor* A : Mundo->GetActors())
			{
				const AMulvoEdificio* E = Cast<AMulvoEdificio>(static_cast<UObject*>(A));
				if (!E || E->IsPendingKill() || I++ != N) continue;
				// Fallback for a building without zones: its own origin, raised by 120.
				FVector Local(0, 0, 120);
				if (const mulvo::escena::MontajeDeEdificio* M = E->GetMontaje(); M && !M->Zonas.empty())
				{
					const mulvo::escena::ZonaDeMontaje& Z = M->Zonas.front();
					// Half the sum is the middle of the zone and a further tenth turns mm into cm:
					// edges at 1000 and 5000 give 300. Only the first zone counts.
					Local.X = double(Z.X0 + Z.X1) * 0.05;
					Local.Y = double(Z.Y0 + Z.Y1) * 0.05;
				}
				// The point is local to the building, so it goes through the actor's transform to
				// follow its position and turn. The pawn keeps the rotation it had.
				J.Peon->TeleportTo(E->GetActorTransform().TransformPosition(Local), J.Peon->GetActorRotation());
				J.PC->TiempoDeLugar = 0.f;
				return ImprimirEnConsola(FString::Printf("Dentro del edificio %d", N));
			}
			RehusarComando("mulvo.IrAEdificio", FString::Printf("no hay edificio %d con interior (hay %d)", N, I));
		}

		void MapaBorrarRuta(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				PC->BorrarRutaDelMapa();
				ImprimirEnConsola("Ruta del mapa borrada");
			}
		}

		void MapaDesdeElMenu(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				PC->AbrirCartaDesdeMenu();
				ImprimirEnConsola("Mapa abierto desde el menu de pausa (Esc vuelve al menu)");
			}
		}

		void MapaLeyenda(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				// Fila counts from 0 and a negative value means the selected row, so the message
				// adds 1: index 2 is printed as row 3.
				const int32 Fila = FilaDeMapaLeyenda(Args);
				PC->MapaLeyenda(Fila);
				ImprimirEnConsola(Fila >= 0 ? FString::Printf("Leyenda del mapa: cambiada la fila %d", Fila + 1) : FString("Leyenda del mapa: cambiada la fila elegida"));
			}
		}

		void MapaParada(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FJugador J(Mundo);
			const std::optional<double> Este = ArgRealObligatorio(Args, 0), Norte = ArgRealObligatorio(Args, 1);
			// J is tested before AKilometros uses it. Unlike Destino, a missing number here
			// changes nothing, since a stop has no cleared state.
			if (!J || !Este || !Norte) return;
			const PuntoDeRuta P = J.AKilometros(*Este, *Norte);
			J.PC->AnadirParada(P.X, P.Y);
		}

		// Finds the nearest tree whose mesh name contains the filter, then stands the player at
		// the given distance from it, facing the trunk. Without arguments it looks for "frondosa"
		// at 170.
		void MirarArbol(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FJugador J(Mundo);
			if (!J) return;
			const FString Filtro = HayArgumento(Args, 0) ? Args[0] : FString("frondosa");
			const double Distancia = ArgReal(Args, 1, 170.0);
			const FVector Yo = J.Peon->GetActorLocation();
			// Infinity lets the first instance found win, and if it is still there after the
			// loops, nothing matched.
			double Mejor = std::numeric_limits<double>::infinity();
			FVector Base;
			for (AActor* A : Mundo->GetActors())
			{
				if (!Cast<AMulvoVegetacion>(static_cast<UObject*>(A)) || A->IsPendingKill()) continue;
				for (UActorComponent* C : A->GetComponents())
				{
					const auto* H = Cast<UHierarchicalInstancedStaticMeshComponent>(C);
					const UStaticMesh* Malla = H ? H->GetStaticMesh() : nullptr;
					// Malla is null whenever H is, so testing it first also covers the calls on H.
					if (!Malla || !H->ComponentHasTag(FName("Solido")) || !Malla->GetName().Contains(Filtro, ESearchCase::IgnoreCase)) continue;
					for (int32 I = 0; I < H->GetInstanceCount(); ++I)
					{
						FTransform T;
						// The last argument asks for world space, which the comparison with the
						// pawn's location needs.
						if (!H->GetInstanceTransform(I, T, true)) continue;
						// Distance on the ground, with height left out. It stays squared because
						// only the order matters: offsets of 300 and 400 give 250,000. On a tie
						// the earlier instance is kept.
						const double Dx = T.Translation.X - Yo.X, Dy = T.Translation.Y - Yo.Y, D2 = Dx * Dx + Dy * Dy;
						if (D2 >= Mejor) continue;
						Mejor = D2;
						Base = T.Translation;
					}
				}
			}
			if (!std::isfinite(Mejor)) return RehusarComando("mulvo.MirarArbol", FString::Printf("no hay ningun arbol %s cerca", *Citado(Filtro)));
			// Flat direction from the tree towards the player, so the player stays on the side
			// they came from. Standing right on the trunk leaves no direction, and +X is used
			// instead.
			const FVector D = FVector(Yo.X - Base.X, Yo.Y - Base.Y, 0).GetSafeNormal(UE_SMALL_NUMBER, FVector(1, 0, 0));
			// With the tree at (0, 0), the player at (300, 400) and a distance of 170, D is (0.6,
			// 0.8) and the spot is (102, 136), 100 above the tree's base.
			const FVector Donde(Base.X + D.X * Distancia, Base.Y + D.Y * Distancia, Base.Z + 100.0);
			J.Peon->TeleportTo(Donde, J.Peon->GetActorRotation());
			// The view runs from 160 above the base to a point 90 above it, so it drops 70 over
			// the chosen distance. The control rotation is set apart because the teleport only
			// handed the pawn its old rotation.
			J.PC->SetControlRotation(RotadorDesdeDireccion(Base + FVector(0, 0, 90) - FVector(Donde.X, Donde.Y, Base.Z + 160.0)));
		}

		void Puerta(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FJugador J(Mundo);
			// Tests the pointers one by one instead of J as a whole, so the door also obeys while
			// the player has no pawn.
			if (!J.PC || !J.Modo || !J.Modo->Casa || !HayArgumento(Args, 0)) return;
			if (PalabraEs(Args, 0, "abrir")) J.Modo->Casa->AbrirPuerta();
			else if (PalabraEs(Args, 0, "cerrar")) J.Modo->Casa->CerrarPuerta();
			else J.Modo->Casa->EntornarPuerta();
		}

		// Ties each command name to its handler. A new handler needs a row here to be part of what
		// ComandosDeLaCarta returns.
		const FFilaDeComando GCarta[] = {
			{"mulvo.CartaCapa", nullptr, EFormaDeComando::MundoYArgumentos, &CartaCapa},
			{"mulvo.Contexto", nullptr, EFormaDeComando::MundoYArgumentos, &Contexto},
			{"mulvo.Destino", nullptr, EFormaDeComando::MundoYArgumentos, &Destino},
			{"mulvo.Estado", nullptr, EFormaDeComando::MundoYArgumentos, &Estado},
			{"mulvo.Explorar", nullptr, EFormaDeComando::MundoYArgumentos, &Explorar},
			{"mulvo.IrAEdificio", nullptr, EFormaDeComando::MundoYArgumentos, &IrAEdificio},
			{"mulvo.MapaBorrarRuta", nullptr, EFormaDeComando::MundoYArgumentos, &MapaBorrarRuta},
			{"mulvo.MapaDesdeElMenu", nullptr, EFormaDeComando::MundoYArgumentos, &MapaDesdeElMenu},
			{"mulvo.MapaLeyenda", nullptr, EFormaDeComando::MundoYArgumentos, &MapaLeyenda},
			{"mulvo.MapaParada", nullptr, EFormaDeComando::MundoYArgumentos, &MapaParada},
			{"mulvo.MirarArbol", nullptr, EFormaDeComando::MundoYArgumentos, &MirarArbol},
			{"mulvo.Puerta", nullptr, EFormaDeComando::MundoYArgumentos, &Puerta},
		};

		// Km from the player: well within the region's 20,000 km.
		constexpr double Km = 10000.0;

		// Argument rules, tied to the table above only by the command's name, so both spellings
		// must agree. Arguments stand in the order in which the handlers index them. Destino's
		// numbers are optional because a call without them clears the destination, while
		// MapaParada needs both.
		const FFirmas GFirmasDeLaCarta({
			{"mulvo.CartaCapa", {Entero("capa", 1, 8).Obligatorio()}},
			{"mulvo.Destino", {Real("km al este", -Km, Km), Real("km al norte", -Km, Km)}},
			{"mulvo.Explorar", {Real("km", -std::numeric_limits<double>::infinity(), 100)}}, // below 0 it reads as 0
			{"mulvo.IrAEdificio", {Entero("edificio", 0, 100000)}},
			{"mulvo.MapaLeyenda", {Entero("fila")}}, // 0 and below: the selected row; past the last: none
			{"mulvo.MapaParada", {Real("km al este", -Km, Km).Obligatorio(), Real("km al norte", -Km, Km).Obligatorio()}},
			{"mulvo.MirarArbol", {Texto("arbol", 40), Real("distancia", 0, 100000)}},
			{"mulvo.Puerta", {Palabra("puerta", {"abrir", "cerrar", "entreabrir"}).Obligatorio()}},
		});
	}

	// The span points into a static array, so it stays valid for the whole run and copies nothing.
	std::span<const FFilaDeComando> ComandosDeLaCarta() { return GCarta; }
}
