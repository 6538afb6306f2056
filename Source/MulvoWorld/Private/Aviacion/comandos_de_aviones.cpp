/*
 * Implements the console commands that put aircraft on show, report on aerodromes and flights,
 * follow or launch a flight, and drive the parachute jump and the airport steps. Apart from the
 * two show commands, which work on the world directly, the handlers fetch the game mode, turn the
 * words into values with defaults and pass them on; without a game mode they do nothing. One table
 * ties each name to its handler and to whether it takes arguments, and a second declares the words
 * and ranges, so a name found in both must be spelt the same. ComandosDeAviones hands out the
 * first table.
 */
#include "Aviacion/comandos_de_aviones.h"

#include "Aviacion/MulvoAeronave.h"
#include "Console/ConsoleManager.h"
#include "Escena/vuelo_vivo.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include "Framework/GameFramework.h"
#include "Physics/Collision.h"

namespace mulvo::consola
{
	namespace
	{
		// Side by side with 10 m between wingtips, noses towards the player.
		void MostrarAvion(const TArray<FString>& Args, UWorld* Mundo)
		{
			using namespace mulvo::escena::aviacion;
			APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
			APawn* Peon = PC ? PC->GetPawn() : nullptr;
			// Leaves without a message when there is no world, controller, pawn or type. Past this
			// point PC is known to be valid, because Peon came from it.
			if (!Peon || !HayArgumento(Args, 0)) return;
			const double Distancia = ArgReal(Args, 1, 40.0);
			const double Rumbo = PC->GetControlRotation().Yaw;
			// Only the yaw is used, so looking up or down does not lift the row off the level.
			const FVector Delante = FRotator(0, Rumbo, 0).RotateVector(FVector(1, 0, 0));
			const FVector Derecha = FRotator(0, Rumbo + 90, 0).RotateVector(FVector(1, 0, 0));
			const FVector P0 = Peon->GetRootComponent() ? Peon->GetRootComponent()->GetComponentLocation() : FVector();
			const bool bTodos = Args[0] == FString("todos");
			double Lado = 0;
			for (const TipoDeAvion& T : catalogo_de_aviones())
			{
				if (!bTodos && Args[0] != FString(T.Id)) continue;
				ModeloDeAvion M;
				FormaDeAvion Forma = forma_de_avion(T.Id);
				modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
				// Lado is where the next slot begins, and each aircraft stands in the middle of a
				// slot of its span plus 10 m. Spans of 1100 and 3400 cm give centres at 1050 and
				// 4300: the first wingtip ends at 1600 and the next starts at 2600, which is the
				// 10 m. Longer models are also set further away.
				FVector P = P0 + Delante * (M.LongitudCm * 0.6 + Distancia * 100.0) + Derecha * ((M.EnvergaduraCm + 1000.0) / 2 + Lado);
				FHitResult Golpe;
				FCollisionQueryParams Consulta;
				Consulta.AddIgnoredActor(Peon);
				// Looks for the ground from 500 m above to 2000 m below, ignoring the player, who
				// might otherwise be hit. The gear height is added so that the wheels and not the
				// model's origin touch the ground. If nothing is hit, the aircraft stays at the
				// player's height.
				if (Mundo->LineTraceSingleByChannel(Golpe, P + FVector(0, 0, 50000), P - FVector(0, 0, 200000), ECollisionChannel::Visibility, Consulta))
					P.Z = Golpe.ImpactPoint.Z + M.AlturaDeTrenCm;
				FActorSpawnParameters Parametros;
				Parametros.bAlwaysSpawn = true;
				if (AMulvoAeronave* A = Mundo->SpawnActor<AMulvoAeronave>(FTransform(FRotator(0, Rumbo + 180, 0), P), Parametros))
				{
					A->Construir(M);
					// This mark is what QuitarAviones looks for; without it the aircraft could not
					// be removed by command and flights in progress could not be told apart from
					// it.
					A->EnExposicion = true;
				}
				// Advances even if the spawn failed, so a failure leaves an empty slot and does
				// not shift the rest.
				Lado += M.EnvergaduraCm + 1000.0;
			}
			// A matched type adds at least 1000 to Lado, so zero can only mean that no type
			// matched.
			if (Lado == 0) RehusarComando("mulvo.MostrarAvion", FString::Printf("no hay ningun tipo de avion %s (o 'todos')", *Citado(Args[0])));
		}

		void QuitarAviones(const TArray<FString>&, UWorld* Mundo)
		{
			if (!Mundo) return;
			int32 Quitados = 0;
			// Walks a copy of the actor list, because destroying actors during the loop may change
			// the world's own list.
			for (AActor* A : TArray<AActor*>(Mundo->GetActors()))
				if (AMulvoAeronave* Avion = Cast<AMulvoAeronave>(static_cast<UObject*>(A)); Avion && Avion->EnExposicion)
				{
					Avion->Destroy();
					++Quitados;
				}
			ImprimirEnConsola(FString::Printf("Quitados %d aviones de los puestos con mulvo.MostrarAvion", Quitados));
		}

		void Aerodromos(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				for (const FString& L : M->InformeDeAerodromos()) ImprimirEnConsola(L);
		}

		void Vuelos(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				for (const FString& L : M->InformeDeVuelos()) ImprimirEnConsola(L);
		}

		void LanzarVuelo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			// The launch reports nothing back here, so success is read from the list growing. With
			// two flights before and three after, the new one is number 2, the index that
			// mulvo.SeguirVuelo expects.
			const size_t Antes = M->VuelosVivos.size();
			// Missing words go on as empty strings and the game mode decides what they mean.
			M->LanzarVueloDeConsola(HayArgumento(Args, 0) ? Args[0] : FString(), HayArgumento(Args, 1) ? Args[1] : FString());
			// A flight that does not leave says why in its notice.
			if (M->VuelosVivos.size() > Antes)
				ImprimirEnConsola(FString::Printf("Sale el vuelo %d: %s (mulvo.SeguirVuelo %d)", int32(M->VuelosVivos.size()) - 1, *M->VuelosVivos.back()->etiqueta,
				                                  int32(M->VuelosVivos.size()) - 1));
		}

		void SeguirVuelo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			const FString Lado = HayArgumento(Args, 2) ? Args[2] : FString("detras");
			const int32 N = int32(ArgEntero(Args, 0, 0));
			const double Metros = ArgReal(Args, 1, 60.0);
			// Called before N is checked, since a negative number is a valid request to stop
			// following. The lines below only choose the message.
			M->SeguirVuelo(N, Metros, Lado.Equals(FString("lado"), ESearchCase::IgnoreCase) ? 0 : 1);
			// The negative case must be tested first: cast to size_t, -1 would become a huge
			// number and be reported as a flight that does not exist.
			if (N < 0) ImprimirEnConsola("La camara deja de seguir vuelos");
			else if (size_t(N) < M->VuelosVivos.size()) ImprimirEnConsola(FString::Printf("La camara sigue al vuelo %d a %g m", N, Metros));
			else ImprimirEnConsola(FString::Printf("No hay vuelo %d en el aire (hay %d)", N, int32(M->VuelosVivos.size())));
		}

		void SaltarEnParacaidas(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				M->SaltarEnParacaidas(HayArgumento(Args, 0) ? Args[0] : FString("tandem"));
		}

		void Salto(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) M->OrdenDelSalto(Args);
		}

		// The airport steps: mulvo.Facturar, PasarControl, Embarcar [cabina], HoraDeEmbarque, HoraDeSalida.
		void PasoDelAeropuerto(AMulvoPrimeraEscenaGameMode* M, int32 Paso)
		{
			// The null check sits here so that the one-line commands can pass on whatever
			// ModoDeJuego returns. The steps are numbered 1 to 5 in the order check-in, control,
			// boarding, boarding time, departure time.
			if (M) M->PasoDelAeropuerto(Paso);
		}
		void Facturar(const TArray<FString>&, UWorld* Mundo) { PasoDelAeropuerto(ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo), 1); }
		void PasarControl(const TArray<FString>&, UWorld* Mundo) { PasoDelAeropuerto(ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo), 2); }
		void Embarcar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			// Set before step 3 so that boarding already finds the choice, and written each time:
			// plain mulvo.Embarcar clears a "cabina" left by an earlier call.
			M->AsientoEnLaCabina = HayArgumento(Args, 0) && Args[0].Equals(FString("cabina"), ESearchCase::IgnoreCase);
			PasoDelAeropuerto(M, 3);
		}
		void HoraDeEmbarque(const TArray<FString>&, UWorld* Mundo) { PasoDelAeropuerto(ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo), 4); }
		void HoraDeSalida(const TArray<FString>&, UWorld* Mundo) { PasoDelAeropuerto(ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo), 5); }
		void SaltarAlDescenso(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) M->SaltarAlDescenso();
		}

		void IrAAerodromo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			// A number or nothing at all selects by index, anything else by name. "3" asks for
			// index 3 with an empty name, "san" for index 0 with the name "san", and no argument
			// for index 0.
			const bool bIndice = !HayArgumento(Args, 0) || FCString::IsNumeric(*Args[0]);
			const bool bPlataforma = HayArgumento(Args, 3) && Args[3].ToLower() == FString("plataforma");
			const bool bTerminal = HayArgumento(Args, 3) && Args[3].ToLower() == FString("terminal");
			const int32 N = bIndice ? ArgEntero(Args, 0, 0) : 0;
			// Height defaults to 120 and pitch to -12. Args[0] is read only when bIndice is false,
			// which guarantees that it exists.
			if (M->IrAAerodromo(N, ArgReal(Args, 1, 120.0), ArgReal(Args, 2, -12.0), bIndice ? FString() : Args[0], bPlataforma, bTerminal))
				return ImprimirEnConsola(bIndice ? FString::Printf("Sobre el aerodromo %d", N) : FString::Printf("Sobre el aerodromo %s", *Citado(Args[0])));
			RehusarComando("mulvo.IrAAerodromo", bIndice ? FString::Printf("no hay aerodromo %d a 60 km", N)
			                                            : FString::Printf("no hay ningun aerodromo abierto a 60 km cuyo nombre lleve %s", *Citado(Args[0])));
		}

		// clang-format off
		const FFilaDeComando GComandosDeAviones[] = {
			{"mulvo.MostrarAvion", nullptr, EFormaDeComando::MundoYArgumentos, &MostrarAvion},
			{"mulvo.QuitarAviones", nullptr, EFormaDeComando::Mundo, &QuitarAviones},
			{"mulvo.Aerodromos", nullptr, EFormaDeComando::Mundo, &Aerodromos},
			{"mulvo.Vuelos", nullptr, EFormaDeComando::Mundo, &Vuelos},
			{"mulvo.IrAAerodromo", nullptr, EFormaDeComando::MundoYArgumentos, &IrAAerodromo},
			{"mulvo.LanzarVuelo", nullptr, EFormaDeComando::MundoYArgumentos, &LanzarVuelo},
			{"mulvo.SeguirVuelo", nullptr, EFormaDeComando::MundoYArgumentos, &SeguirVuelo},
			{"mulvo.SaltarEnParacaidas", nullptr, EFormaDeComando::MundoYArgumentos, &SaltarEnParacaidas},
			{"mulvo.Salto", nullptr, EFormaDeComando::MundoYArgumentos, &Salto},
			{"mulvo.Facturar", nullptr, EFormaDeComando::Mundo, &Facturar},
			{"mulvo.PasarControl", nullptr, EFormaDeComando::Mundo, &PasarControl},
			{"mulvo.Embarcar", nullptr, EFormaDeComando::MundoYArgumentos, &Embarcar},
			{"mulvo.HoraDeEmbarque", nullptr, EFormaDeComando::Mundo, &HoraDeEmbarque},
			{"mulvo.HoraDeSalida", nullptr, EFormaDeComando::Mundo, &HoraDeSalida},
			{"mulvo.SaltarAlDescenso", nullptr, EFormaDeComando::Mundo, &SaltarAlDescenso},
		};
		// clang-format on

		const FFirmas GFirmasDeAviones({
			{"mulvo.MostrarAvion", {Texto("tipo", 40).Obligatorio(), Real("metros", 0, 2000)}},
			{"mulvo.LanzarVuelo", {Palabra("vuelo", {"circuito", "salida", "llegada", "paso"}), Texto("tipo", 40)}},
			{"mulvo.IrAAerodromo", {Texto("aerodromo", 40), Real("altura", -100, 10000), Real("cabeceo", -90, 90), Palabra("donde", {"plataforma", "terminal"})}},
			{"mulvo.SeguirVuelo", {Entero("vuelo", -2147483648.0, 10000), Real("metros", 1, 100000), Palabra("lado", {"lado", "detras", "suelo"})}},
			{"mulvo.SaltarEnParacaidas", {Palabra("salto", {"tandem", "aff", "solo"})}},
			{"mulvo.Salto", {},
			 {{"subir", {}}, {"fuera", {}}, {"usar", {}}, {"libro", {}}, {"piloto", {}}, {"vista", {}}, {"estado", {}},
			  {"abrir", {Real("altura", 0, 10000)}},
			  {"postura", {Palabra("postura", {"bocaabajo", "deriva", "cabeza"}).Obligatorio()}},
			  {"mandos", {Real("izquierdo", -10, 10).ConPalabras({"suelta"}).Obligatorio(), Real("derecho", -10, 10)}}},
			 false},
			{"mulvo.Embarcar", {Palabra("donde", {"cabina"})}},
		});
	}

	// The span points at a static table, so it stays valid for the whole run and nobody has to
	// free it.
	std::span<const FFilaDeComando> ComandosDeAviones() { return GComandosDeAviones; }
}
