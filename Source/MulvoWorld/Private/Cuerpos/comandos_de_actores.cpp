/*
 * Console commands that make the walker jump, run or crouch, or put a test block in front of him.
 * One table ties each command name to its help text and handler, and a second one, keyed by the
 * same names, declares the arguments and their ranges. The last five rows point to handlers
 * defined with the body commands. The handlers here read their arguments again with defaults of
 * their own and return without a message when the world has no walker.
 */
#include "Cuerpos/comandos_de_actores.h"

#include "Explorador/MulvoExplorador.h"
#include "Cuerpos/comandos_de_cuerpos.h"
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Objects/Activos.h"
#include "Physics/ShapeComponents.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshActor.h"
#include "Render/StaticMeshComponent.h"

#include <cmath>
#include <limits>

namespace mulvo::consola
{
	namespace
	{
		void Saltar(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoExplorador* E = Explorador<AMulvoExplorador>(Mundo))
			{
				E->Saltar();
				ImprimirEnConsola("Saltas");
			}
		}

		void Correr(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoExplorador* E = Explorador<AMulvoExplorador>(Mundo);
			const double Segundos = ArgReal(Args, 0, 10.0);
			// NaN and infinity are refused here; a negative number still passes on to the walker.
			if (!E || !std::isfinite(Segundos)) return;
			// The cap is applied while the value is still a double, because converting something
			// like 1e300 to float would be out of range.
			E->CarreraDePrueba() = float(std::min(Segundos, double(std::numeric_limits<float>::max())));
			ImprimirEnConsola(FString::Printf("Corres hacia delante %g s", Segundos));
		}

		void Agacharse(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoExplorador* E = Explorador<AMulvoExplorador>(Mundo))
			{
				// Standing up takes exactly the text "0"; no argument, "1" or "00" all crouch.
				const bool bAgachado = !(HayArgumento(Args, 0) && Args[0] == FString("0"));
				E->PonerAgachado(bAgachado);
				ImprimirEnConsola(bAgachado ? "Agachado" : "De pie");
			}
		}

		// A test block in front of the walker, standing on the ground of his feet.
		void Obstaculo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoExplorador* E = Explorador<AMulvoExplorador>(Mundo);
			UStaticMesh* Cubo = CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube");
			const std::optional<double> Alto = ArgRealObligatorio(Args, 0), Hondo = ArgRealObligatorio(Args, 1);
			const double Ancho = ArgReal(Args, 2, 200.0);
			if (!E || !Cubo || !Alto || !Hondo) return;
			// The three sides become scale factors, so each must be finite and above zero; one bad
			// side drops the whole command.
			for (const double V : {*Alto, *Hondo, Ancho})
				if (!std::isfinite(V) || V <= 0.0) return;
			const double Yaw = E->GetActorRotation().Yaw;
			const FVector Delante = FRotator(0, Yaw, 0).RotateVector(FVector(1, 0, 0));
			// The actor's location is the middle of the capsule, so half its height below that is
			// the ground of the feet.
			const double Pies = E->GetActorLocation().Z - E->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
			// Half the depth is added so that the near face stays 80 cm from the walker's centre
			// whatever the depth: 15 deep puts the centre at 87.5.
			FVector Centro = E->GetActorLocation() + Delante * (*Hondo * 0.5 + 80.0);
			// The cube's origin is its middle, so a block 100 high is centred 50 above the feet.
			Centro.Z = Pies + *Alto * 0.5;
			AStaticMeshActor* Bloque = Mundo->SpawnActor<AStaticMeshActor>(Centro, FRotator(0, Yaw, 0));
			if (!Bloque) return;
			UStaticMeshComponent* C = Bloque->GetStaticMeshComponent();
			C->SetMobility(EComponentMobility::Movable);
			C->SetStaticMesh(Cubo);
			// The basic cube measures 100 cm a side, so scale is size over 100: alto 100, hondo 15
			// and ancho 200 give (0.15, 2, 1), with depth along the facing direction.
			Bloque->SetActorScale3D(FVector(*Hondo * 0.01, Ancho * 0.01, *Alto * 0.01));
		}

		// clang-format off
		const FFilaDeComando GComandosDeActores[] = {
			{"mulvo.Agacharse", "Agacharse (1) o levantarse (0)", EFormaDeComando::MundoYArgumentos, &Agacharse},
			{"mulvo.Correr", "Corre hacia delante n segundos: mulvo.Correr 30", EFormaDeComando::MundoYArgumentos, &Correr},
			{"mulvo.Obstaculo", "Un bloque delante: mulvo.Obstaculo 100 15 (alto y hondo en cm)", EFormaDeComando::MundoYArgumentos, &Obstaculo},
			{"mulvo.Saltar", "Como pulsar saltar: por encima o encaramarse si hay algo delante", EFormaDeComando::MundoYArgumentos, &Saltar},
			{"mulvo.Maniqui", nullptr, EFormaDeComando::MundoYArgumentos, &Maniqui},
			{"mulvo.MirarPersona", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPersona},
			{"mulvo.MostrarVehiculo", nullptr, EFormaDeComando::MundoYArgumentos, &MostrarVehiculo},
			{"mulvo.FilaDeCoches", nullptr, EFormaDeComando::MundoYArgumentos, &FilaDeCoches},
			{"mulvo.MirarVehiculo", nullptr, EFormaDeComando::MundoYArgumentos, &MirarVehiculo},
		};
		// clang-format on

		// Distances in cm, within 10 km of the player: a camera never goes beyond the region.
		constexpr double Lejos = 1e6;

		// The arguments marked Obligatorio are those without which the handler returns early. Keep
		// the names equal to those in GComandosDeActores when adding a command.
		const FFirmas GFirmasDeActores({
			{"mulvo.Agacharse", {Entero("agachado")}}, // 0 stands up, any other number crouches
			{"mulvo.Correr", {Real("segundos", 0, 3600)}},
			{"mulvo.Obstaculo", {Real("alto", 1, 10000).Obligatorio(), Real("hondo", 1, 10000).Obligatorio(), Real("ancho", 1, 10000)}},
			{"mulvo.Saltar", {}},
			{"mulvo.Maniqui", {Texto("accion", 40).Obligatorio(), Real("segundo", -1, 3600), Palabra("lado", {"lado", "frente", "detras"}), Real("velocidad", 0, 100),
			                   Texto("nombre", 40)}},
			{"mulvo.MirarPersona", {Entero("persona", 0, 100000), Real("segundos", 0, 86400)}},
			{"mulvo.MostrarVehiculo", {Texto("tipo", 40).Obligatorio(), Natural("semilla")}},
			{"mulvo.FilaDeCoches", {Entero("ano", 1900, 2100), Natural("semilla"), Entero("saltar", -2147483648.0, 10000), Entero("cuantos", -2147483648.0, 10000)}},
			{"mulvo.MirarVehiculo", {Entero("vehiculo", 0, 100000), Real("distancia", 0, Lejos), Real("alto", -90, 90), Real("segundos", 0, 86400),
			                         Real("velocidad minima", 0, 100000), Real("tamano", 0, 100000)}},
		});
	}

	// The span views the static table without copying it, so it stays valid while the program
	// runs.
	std::span<const FFilaDeComando> ComandosDeActores() { return GComandosDeActores; }
}
