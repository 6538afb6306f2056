// The commands that stand the walker in front of a point or a world object.
#include "Actores/MulvoObjetoMundo.h"
#include "Actores/comandos_de_mirar.h"

#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Physics/Collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
	// A game mode with the engine's plain controller and character, so that the commands have a
	// player to move.
	class AModoDeInspeccion : public AGameModeBase
	{
		MULVO_CLASS(AModoDeInspeccion, AGameModeBase)
	public:
		AModoDeInspeccion()
		{
			// Both classes are set in the constructor, so they are in place when IniciarJuego
			// starts play and the player gets its pawn.
			PlayerControllerClass = APlayerController::StaticClass();
			DefaultPawnClass = ACharacter::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDeInspeccion, "ModoDeInspeccion")

	struct FInspeccion
	{
		// The member initialiser runs before the constructor's body, so the world exists when play
		// starts. Each test has its own world and player, deleted with this object.
		UWorld* W = NewObject<UWorld>();
		FInspeccion() { W->IniciarJuego(AModoDeInspeccion::StaticClass()); }
		~FInspeccion() { delete W; }
		APawn* Peon() const { return W->GetFirstPlayerController()->GetPawn(); }
		// Calls the handler straight from the command table, without going through a console line.
		// The name must match exactly, case included; an unknown name runs nothing and reports
		// nothing, so a check that the pawn stayed put depends on the name being spelt right.
		void Ejecutar(const char* Nombre, std::initializer_list<const char*> Args)
		{
			TArray<FString> A;
			for (const char* P : Args) A.Add(P);
			for (const auto& F : mulvo::consola::ComandosDeInspeccion())
				if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(A, W);
		}
	};

	void EsperaVector(const FVector& A, const FVector& B)
	{
		EXPECT_NEAR(A.X, B.X, 1e-6);
		EXPECT_NEAR(A.Y, B.Y, 1e-6);
		EXPECT_NEAR(A.Z, B.Z, 1e-6);
	}
}

TEST(ComandosDeInspeccionTest, LookingAtAPointNeedsThreeNumbers)
{
	FInspeccion F;
	ASSERT_NE(F.Peon(), nullptr);
	// An odd starting place shows whether a refused command left the pawn alone.
	F.Peon()->SetActorLocation(FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarPunto", {"100", "200"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarPunto", {"100", "200", "300"});
	// Without further arguments the pawn stands 600 cm from the target on its -Y side and 160 cm
	// above it: (100, 200, 300) gives (100, -400, 460).
	EsperaVector(F.Peon()->GetActorLocation(), FVector(100, 200 - 600, 460));
	// From there the point 2 m above the target: level bearing +Y, looking down a little.
	const FRotator R = F.W->GetFirstPlayerController()->GetControlRotation();
	EXPECT_NEAR(R.Yaw, 90.0, 1e-6);
	// The aimed point is at z = 300 + 200 = 500 and the pawn at 460, so the rise is 40 over 600, a
	// pitch of about 3.8 degrees.
	EXPECT_NEAR(R.Pitch, std::atan2(40.0, 600.0) * 57.29577951308232, 1e-6);
	// The fourth argument is the distance and the fifth an angle around the target: 90 moves the
	// pawn from the -Y side to the +X side.
	F.Ejecutar("mulvo.MirarPunto", {"0", "0", "0", "100", "90"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(100, 0, 160));
}

TEST(ComandosDeInspeccionTest, LookingAtAnObjectFindsTheNearestByName)
{
	FInspeccion F;
	for (double X : {5000.0, 1000.0, -3000.0})
	{
		AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(FVector(X, 0, 0), FRotator());
		O->Nombre = "Parada de taxis";
	}
	// This one is closer to the origin than the others, so the name has to be matched before the
	// distance is compared.
	F.W->SpawnActor<AMulvoObjetoMundo>(FVector(10, 0, 0), FRotator())->Nombre = "Buzon";
	// "TAXIS" finds "Parada de taxis", so part of a name is enough and case does not matter.
	F.Ejecutar("mulvo.MirarObjeto", {"TAXIS", "900", "30"});
	const double R = 30.0 / 57.29577951308232;
	// Here the angle is measured from +X: 900 cm at 30 degrees from the object at x = 1000 gives
	// about (1779.4, 450, 200).
	EsperaVector(F.Peon()->GetActorLocation(), FVector(1000 + 900 * std::cos(R), 900 * std::sin(R), 200));
	F.Peon()->SetActorLocation(FVector());
	// No object has this name, so the pawn must stay at the origin where it was just put.
	F.Ejecutar("mulvo.MirarObjeto", {"farola"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector());
}

#include "Actores/MulvoCasa.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/plataforma_de_casa.h"

TEST(ComandosDeInspeccionTest, LookingAtFurnitureFindsItsKindWhateverTheCase)
{
	FInspeccion F;
	// puntos_de_uso() takes no world, so the list is purged before this test's house adds its own
	// points.
	purgar_puntos_de_uso();
	AMulvoCasa* Casa = F.W->SpawnActor<AMulvoCasa>(FTransform());
	Casa->Construir(mulvo::escena::FichaDeCasa(), 0, true, {});
	const PuntoDeUso* Cama = nullptr;
	for (const PuntoDeUso& P : puntos_de_uso())
		if (P.Tipo == 4 && !Cama) Cama = &P;
	ASSERT_NE(Cama, nullptr);
	F.Peon()->SetActorLocation(FVector(5, 5, 5));
	// A word that names no kind of furniture must leave the pawn where it is.
	F.Ejecutar("mulvo.MirarMueble", {"sillon"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarMueble", {"cama"});
	// 2 m from the middle of the bed's box, 1.1 m above it.
	const FVector Centro = (Cama->CajaMin + Cama->CajaMax) * 0.5;
	// Only the distance is pinned down, not the side from which the bed is seen.
	EXPECT_NEAR(FVector::Dist2D(F.Peon()->GetActorLocation(), Centro), 200.0, 1e-6);
	EXPECT_NEAR(F.Peon()->GetActorLocation().Z, Centro.Z + 110.0, 1e-6);
	purgar_puntos_de_uso();
}

TEST(ComandosDeInspeccionTest, LookingAtFurnitureKeepsTheCameraOutOfEveryPieceOfTheRoom)
{
	FInspeccion F;
	purgar_puntos_de_uso();
	// A house turned 45 degrees on ground a metre up: its floor, and the furniture on it, stand high.
	AMulvoCasa* Casa = F.W->SpawnActor<AMulvoCasa>(FTransform(FRotator(0, 45, 0), FVector(1000, 2000, 0)));
	Casa->Construir(mulvo::escena::FichaDeCasa(), 0, true, [](float, float) { return 100.f; });
	// Strict comparisons: a point exactly on a face counts as outside. The boxes follow the
	// world's axes even though the house is turned.
	const auto Dentro = [](const FVector& C, const PuntoDeUso& P) {
		return C.X > P.CajaMin.X && C.X < P.CajaMax.X && C.Y > P.CajaMin.Y && C.Y < P.CajaMax.Y && C.Z > P.CajaMin.Z && C.Z < P.CajaMax.Z;
	};
	// Whether a ray from C along V passes through the piece's box.
	const auto Atraviesa = [](const FVector& C, const FVector& V, const PuntoDeUso& P) {
		// Keeps the stretch of the ray that lies between the box's faces on each axis in turn. T0
		// starts at 0, so a box behind the eye does not count. For a face pair at 100 and 200, an
		// origin of 0 and a direction of 0.5, the stretch is 200 to 400.
		double T0 = 0, T1 = 1e9;
		const double O[3] = {C.X, C.Y, C.Z}, Dir[3] = {V.X, V.Y, V.Z}, Lo[3] = {P.CajaMin.X, P.CajaMin.Y, P.CajaMin.Z}, Hi[3] = {P.CajaMax.X, P.CajaMax.Y, P.CajaMax.Z};
		for (int K = 0; K < 3; ++K)
		{
			// A ray parallel to a pair of faces would divide by almost zero. It misses when it
			// starts outside them; otherwise this axis sets no limit.
			if (std::abs(Dir[K]) < 1e-12)
			{
				if (O[K] < Lo[K] || O[K] > Hi[K]) return false;
				continue;
			}
			double A = (Lo[K] - O[K]) / Dir[K], B = (Hi[K] - O[K]) / Dir[K];
			// With a negative direction the far face gives the smaller value, so the two are put
			// in order.
			if (A > B) std::swap(A, B);
			T0 = std::max(T0, A), T1 = std::min(T1, B);
		}
		return T0 <= T1;
	};
	for (const uint8 Tipo : {1, 2, 3, 4, 5})
	{
		// The empty name at index 0 lets the kinds 1 to 5 index the array directly.
		const char* Nombres[] = {"", "mesa", "silla", "sofa", "cama", "armario"};
		const PuntoDeUso* Primero = nullptr;
		for (const PuntoDeUso& P : puntos_de_uso())
			if (P.Tipo == Tipo && !Primero) Primero = &P;
		// A kind the house does not contain is skipped rather than failed.
		if (!Primero) continue;
		F.Ejecutar("mulvo.MirarMueble", {Nombres[Tipo]});
		// The eye is taken 60 cm above the pawn's location, and the checks below are about the
		// eye.
		const FVector Camara = F.Peon()->GetActorLocation() + FVector(0, 0, 60);
		for (const PuntoDeUso& P : puntos_de_uso())
			if (P.Dueno == Primero->Dueno && P.Tipo != 0)
			{
				EXPECT_FALSE(Dentro(Camara, P)) << Nombres[Tipo] << " inside a piece of kind " << int32(P.Tipo);
			}
		EXPECT_FALSE(Dentro(Camara, *Primero)) << Nombres[Tipo];
		// 2 m from the piece across the floor, above it, looking into its box.
		const FVector Centro = (Primero->CajaMin + Primero->CajaMax) * 0.5;
		EXPECT_NEAR(FVector::Dist2D(Camara, Centro), 200.0, 1e-6) << Nombres[Tipo];
		EXPECT_GT(Camara.Z, Primero->CajaMax.Z) << Nombres[Tipo];
		EXPECT_TRUE(Atraviesa(Camara, F.W->GetFirstPlayerController()->GetControlRotation().Vector(), *Primero)) << Nombres[Tipo];
		// Nothing of the house (a wall, the ceiling) between the eye and the piece.
		FHitResult Golpe;
		// The trace leaves out the pawn, which stands around its starting point. No hit at all
		// also passes; a hit must lie within 10 cm of the piece's box, which allows for the piece
		// itself being struck.
		if (F.W->LineTraceSingleByChannel(Golpe, Camara, Centro, ECollisionChannel::Visibility, FCollisionQueryParams(FName("prueba"), true, F.Peon())))
		{
			const FVector& I = Golpe.ImpactPoint;
			EXPECT_TRUE(I.X > Primero->CajaMin.X - 10 && I.X < Primero->CajaMax.X + 10 && I.Y > Primero->CajaMin.Y - 10 && I.Y < Primero->CajaMax.Y + 10 &&
			            I.Z > Primero->CajaMin.Z - 10 && I.Z < Primero->CajaMax.Z + 10)
				<< Nombres[Tipo] << " hidden behind something at " << I.X << " " << I.Y << " " << I.Z;
		}
	}
	purgar_puntos_de_uso();
}
