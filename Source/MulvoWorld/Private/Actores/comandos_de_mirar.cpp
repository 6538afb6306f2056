/*
 * Console commands that teleport the first player's character near something and turn the view to
 * it: a piece of furniture, a plant instance, a world object or a bare point. Each handler makes
 * an FMirada, stops if there is no character or a required argument is missing, works out where to
 * stand and what to look at, and ends in Poner. One table ties the command names to the handlers
 * and a second gives their arguments and ranges.
 */
#include "Actores/comandos_de_mirar.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Activos/puntos_de_uso.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Modelos/cajas_de_interior.h"

#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include <cmath>
#include <limits>

namespace mulvo::consola
{
	namespace
	{
		// The walker is moved (a teleport) and the view turned from its eye to the point.
		struct FMirada
		{
			APlayerController* Controlador = nullptr;
			ACharacter* Peon = nullptr;
			explicit FMirada(UWorld* Mundo)
			{
				// Any missing link (world, controller, pawn, or a pawn that is no character)
				// leaves Peon null. Testing the object is therefore enough to know that
				// Controlador is set too.
				Controlador = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
				Peon = Controlador ? Cast<ACharacter>(static_cast<UObject*>(Controlador->GetPawn())) : nullptr;
			}
			explicit operator bool() const { return Peon != nullptr; }
			// Ojo serves only to work out the view's direction; the walker is put at Donde.
			// Callers that ignore eye height pass the same point for both.
			void Poner(const FVector& Donde, const FVector& Ojo, const FVector& Mirado) const
			{
				// Not a number, or beyond the region (taken from the origin, which stays within a few km of the player): refused.
				if (PosicionFuera(Donde, FMulvoGlobalCoord(), "mulvo.MirarPunto x y z [distancia] [rumbo] (cm, grados)")) return;
				// The body keeps its rotation; only the controller's view is turned, and that
				// after the move.
				Peon->TeleportTo(Donde, Peon->GetActorRotation());
				Controlador->SetControlRotation(RotadorDesdeDireccion(Mirado - Ojo));
			}
		};

		// Turns about the vertical axis: (1, 0, 0) by 90 degrees gives (0, 1, 0).
		FVector Girado(const FVector& V, double Grados) { return FRotator(0, Grados, 0).RotateVector(V); }

		// A point inside a piece's box grown by the margin (cm).
		bool DentroDeLaPieza(const FVector& C, const PuntoDeUso& P, double Margen)
		{
			// The limits themselves are outside: with a maximum X of 100 and a margin of 20, 119
			// is in and 120 is out.
			return C.X > P.CajaMin.X - Margen && C.X < P.CajaMax.X + Margen && C.Y > P.CajaMin.Y - Margen && C.Y < P.CajaMax.Y + Margen &&
			       C.Z > P.CajaMin.Z - Margen && C.Z < P.CajaMax.Z + Margen;
		}

		// Takes the first mounted piece in the list whose whole name matches, ignoring case, and
		// not the nearest one.
		void MirarMueble(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FMirada M(Mundo);
			if (!M || !HayArgumento(Args, 0)) return;
			for (const PuntoDeUso& P : puntos_de_uso())
			{
				// The list can still hold points whose owner is gone; those are passed over.
				if (!P.Dueno.IsValid()) continue;
				if (!FString(mulvo::escena::nombre_de_mueble(P.Tipo)).Equals(Args[0], ESearchCase::IgnoreCase)) continue;
				if (P.Tipo == 0) continue;
				// The piece as it stands on the floor (its seat point leaves the floor's height out), seen
				// from 2 m across the floor at eye height above it: in front of it, else from the first side
				// round it where the eye is clear of every piece of the room by 20 cm and nothing (a wall,
				// the ceiling) stands between the eye and the piece; closer in when no side at 2 m is clear.
				const FVector Centro = (P.CajaMin + P.CajaMax) * 0.5;
				// A piece whose direction is vertical or zero has no front on the floor, so +X is
				// used.
				const FVector Frente = FVector(P.Direccion.X, P.Direccion.Y, 0).GetSafeNormal(UE_SMALL_NUMBER, FVector(1, 0, 0));
				const FCollisionQueryParams Consulta(FName("MirarMueble"), true, M.Peon);
				// Tells whether an eye position will do. A trace that hits something still counts
				// as clear when the hit lies within 10 cm of the piece's own box, since that is
				// then the piece itself or something touching it.
				const auto Libre = [&](const FVector& Ojo) {
					for (const PuntoDeUso& Q : puntos_de_uso())
						if (Q.Tipo != 0 && Q.Dueno == P.Dueno && DentroDeLaPieza(Ojo, Q, 20.0)) return false;
					FHitResult Golpe;
					return !Mundo->LineTraceSingleByChannel(Golpe, Ojo, Centro, ECollisionChannel::Visibility, Consulta) ||
					       DentroDeLaPieza(Golpe.ImpactPoint, P, 10.0);
				};
				// The answer if all 24 tries below fail: in front at 2 m, even with the view
				// blocked. The eye ends up 110 + 60 = 170 cm above the piece's centre.
				FVector Donde = Centro + Frente * 200.0 + FVector(0, 0, 110);
				// Called on the spot, so that its return leaves both loops at the first clear
				// place.
				[&] {
					// Distance is the outer loop: all eight sides are tried at 200 cm before any
					// at 150.
					for (const double Distancia : {200.0, 150.0, 110.0})
						for (const double Giro : {0.0, 90.0, -90.0, 180.0, 45.0, -45.0, 135.0, -135.0})
							if (const FVector Prueba = Centro + Girado(Frente, Giro) * Distancia + FVector(0, 0, 110); Libre(Prueba + FVector(0, 0, 60)))
							{
								Donde = Prueba;
								return;
							}
				}();
				M.Poner(Donde, Donde + FVector(0, 0, 60), Centro);
				return;
			}
			RehusarComando("mulvo.MirarMueble", FString::Printf("no hay ningun mueble %s montado", *Citado(Args[0])));
		}

		void MirarVegetal(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FMirada M(Mundo);
			if (!M || !HayArgumento(Args, 0)) return;
			const double Distancia = ArgReal(Args, 1, 600.0), Angulo = ArgReal(Args, 2, 0.0);
			const FVector Yo = M.Peon->GetActorLocation();
			// Infinity doubles as the mark for "none found", tested after the search. Squared
			// distances are enough to compare and save a root per instance.
			double Mejor = std::numeric_limits<double>::infinity();
			FTransform Elegida;
			double Alto = 0;
			for (AActor* A : Mundo->GetActors())
			{
				if (!A || A->IsPendingKill()) continue;
				for (UActorComponent* C : A->GetComponents())
				{
					const auto* H = Cast<UHierarchicalInstancedStaticMeshComponent>(C);
					const UStaticMesh* Malla = H ? H->GetStaticMesh() : nullptr;
					if (!Malla || !Malla->GetName().Contains(Args[0])) continue;
					for (int32 I = 0; I < H->GetInstanceCount(); ++I)
					{
						FTransform T;
						// The last argument asks for the transform in world space, so that it
						// compares with the player's location.
						if (!H->GetInstanceTransform(I, T, true)) continue;
						const double D2 = FVector::DistSquared(T.Translation, Yo);
						if (D2 >= Mejor) continue;
						Mejor = D2;
						Elegida = T;
						// The mesh's own height times the instance's vertical scale, used to aim
						// at the middle of the plant.
						Alto = Malla->GetBoundingBox().GetSize().Z * T.Scale3D.Z;
					}
				}
			}
			if (!std::isfinite(Mejor)) return RehusarComando("mulvo.MirarVegetal", FString::Printf("no hay ninguna instancia %s montada", *Citado(Args[0])));
			const FVector P = Elegida.Translation;
			// Points from the plant towards the player, flat, so with angle 0 the walker stays on
			// the side it came from. Directly above or below the plant there is no such direction,
			// and +X is taken.
			const FVector D = Girado(FVector(Yo.X - P.X, Yo.Y - P.Y, 0).GetSafeNormal(UE_SMALL_NUMBER, FVector(1, 0, 0)), Angulo);
			// The height grows with the distance: the default 600 gives 600 * 0.35 + 120 = 330 cm
			// above the plant's origin.
			const FVector Donde(P.X + D.X * Distancia, P.Y + D.Y * Distancia, P.Z + Distancia * 0.35 + 120);
			M.Poner(Donde, Donde, P + FVector(0, 0, Alto / 2));
		}

		void MirarPunto(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FMirada M(Mundo);
			const std::optional<double> X = ArgRealObligatorio(Args, 0), Y = ArgRealObligatorio(Args, 1), Z = ArgRealObligatorio(Args, 2);
			if (!M || !X || !Y || !Z) return;
			const FVector P(*X, *Y, *Z);
			// Bearing 0 stands on the -Y side of the point; the defaults give 600 cm away and 160
			// cm up.
			const FVector Donde = P + Girado(FVector(0, -1, 0), ArgReal(Args, 4, 0.0)) * ArgReal(Args, 3, 600.0) + FVector(0, 0, 160);
			M.Poner(Donde, Donde, P + FVector(0, 0, 200));
		}

		void MirarObjeto(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FMirada M(Mundo);
			if (!M || !HayArgumento(Args, 0)) return;
			const FVector Yo = M.Peon->GetActorLocation();
			const AMulvoObjetoMundo* Mejor = nullptr;
			double Cerca = std::numeric_limits<double>::infinity();
			for (AActor* A : Mundo->GetActors())
			{
				const AMulvoObjetoMundo* O = Cast<AMulvoObjetoMundo>(static_cast<UObject*>(A));
				if (!O || O->IsPendingKill() || !O->Nombre.Contains(Args[0])) continue;
				const double D2 = FVector::DistSquared(O->GetActorLocation(), Yo);
				// The strict comparison keeps the first found of two objects equally far away.
				if (D2 < Cerca) Cerca = D2, Mejor = O;
			}
			if (!Mejor) return RehusarComando("mulvo.MirarObjeto", FString::Printf("no hay ningun objeto cuyo nombre lleve %s", *Citado(Args[0])));
			const FVector P = Mejor->GetActorLocation();
			// With the defaults, 800 cm at 30 degrees, the walker lands about 693 cm along X, 400
			// cm along Y and 200 cm up from the object.
			const FVector Donde = P + Girado(FVector(1, 0, 0), ArgReal(Args, 2, 30.0)) * ArgReal(Args, 1, 800.0) + FVector(0, 0, 200);
			M.Poner(Donde, Donde, P + FVector(0, 0, 120));
		}

		// clang-format off
		const FFilaDeComando GComandosDeInspeccion[] = {
			{"mulvo.MirarMueble", nullptr, EFormaDeComando::MundoYArgumentos, &MirarMueble},
			{"mulvo.MirarObjeto", nullptr, EFormaDeComando::MundoYArgumentos, &MirarObjeto},
			{"mulvo.MirarPunto", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPunto},
			{"mulvo.MirarVegetal", nullptr, EFormaDeComando::MundoYArgumentos, &MirarVegetal},
		};
		// clang-format on

		// Distances in cm, within 10 km: the camera never leaves the region.
		constexpr double Lejos = 1e6;

		// Negative distances are within range: they put the walker on the opposite side of the
		// target.
		const FFirmas GFirmasDeInspeccion({
			{"mulvo.MirarMueble", {Texto("mueble", 40).Obligatorio()}},
			{"mulvo.MirarObjeto", {Texto("nombre", 60).Obligatorio(), Real("distancia", -Lejos, Lejos), Real("rumbo", -360, 360)}},
			{"mulvo.MirarPunto", {Real("x").Obligatorio(), Real("y").Obligatorio(), Real("z").Obligatorio(), Real("distancia", -Lejos, Lejos), Real("rumbo", -360, 360)}},
			{"mulvo.MirarVegetal", {Texto("instancia", 60).Obligatorio(), Real("distancia", -Lejos, Lejos), Real("angulo", -360, 360)}},
		});
	}

	// The span points at a constant array of static lifetime, so the caller may keep it.
	std::span<const FFilaDeComando> ComandosDeInspeccion() { return GComandosDeInspeccion; }
}
