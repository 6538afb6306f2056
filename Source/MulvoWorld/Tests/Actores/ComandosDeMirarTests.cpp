// The commands that stand the walker in front of a point or a world object.
#include "Actores/MulvoObjetoMundo.h"
#include "Actores/comandos_de_mirar.h"

#include "Framework/GameFramework.h"
#include "Framework/World.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	class AModoDeInspeccion : public AGameModeBase
	{
		MULVO_CLASS(AModoDeInspeccion, AGameModeBase)
	public:
		AModoDeInspeccion()
		{
			PlayerControllerClass = APlayerController::StaticClass();
			DefaultPawnClass = ACharacter::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDeInspeccion, "ModoDeInspeccion")

	struct FInspeccion
	{
		UWorld* W = NewObject<UWorld>();
		FInspeccion() { W->IniciarJuego(AModoDeInspeccion::StaticClass()); }
		~FInspeccion() { delete W; }
		APawn* Peon() const { return W->GetFirstPlayerController()->GetPawn(); }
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
	F.Peon()->SetActorLocation(FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarPunto", {"100", "200"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarPunto", {"100", "200", "300"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(100, 200 - 600, 460));
	// From there the point 2 m above the target: level bearing +Y, looking down a little.
	const FRotator R = F.W->GetFirstPlayerController()->GetControlRotation();
	EXPECT_NEAR(R.Yaw, 90.0, 1e-6);
	EXPECT_NEAR(R.Pitch, std::atan2(40.0, 600.0) * 57.29577951308232, 1e-6);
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
	F.W->SpawnActor<AMulvoObjetoMundo>(FVector(10, 0, 0), FRotator())->Nombre = "Buzon";
	F.Ejecutar("mulvo.MirarObjeto", {"TAXIS", "900", "30"});
	const double R = 30.0 / 57.29577951308232;
	EsperaVector(F.Peon()->GetActorLocation(), FVector(1000 + 900 * std::cos(R), 900 * std::sin(R), 200));
	F.Peon()->SetActorLocation(FVector());
	F.Ejecutar("mulvo.MirarObjeto", {"farola"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector());
}

#include "Actores/MulvoCasa.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/plataforma_de_casa.h"

TEST(ComandosDeInspeccionTest, LookingAtFurnitureFindsItsKindWhateverTheCase)
{
	FInspeccion F;
	purgar_puntos_de_uso();
	AMulvoCasa* Casa = F.W->SpawnActor<AMulvoCasa>(FTransform());
	Casa->Construir(mulvo::escena::FichaDeCasa(), 0, true, {});
	const PuntoDeUso* Cama = nullptr;
	for (const PuntoDeUso& P : puntos_de_uso())
		if (P.Tipo == 4 && !Cama) Cama = &P;
	ASSERT_NE(Cama, nullptr);
	F.Peon()->SetActorLocation(FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarMueble", {"sillon"});
	EsperaVector(F.Peon()->GetActorLocation(), FVector(5, 5, 5));
	F.Ejecutar("mulvo.MirarMueble", {"cama"});
	const FVector D = FVector(Cama->Direccion.X, Cama->Direccion.Y, 0).GetSafeNormal();
	EsperaVector(F.Peon()->GetActorLocation(), Cama->Punto + D * 200.0 + FVector(0, 0, 110));
	purgar_puntos_de_uso();
}
