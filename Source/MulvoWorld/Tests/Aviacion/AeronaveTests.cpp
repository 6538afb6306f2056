// The aircraft actor built from a model: parts, lamps, gear and surfaces; the show commands.
#include "Aviacion/MulvoAeronave.h"
#include "Actores/MulvoCampana.h"
#include "Aviacion/comandos_de_aviones.h"
#include "Modelos/modelo_de_avion.h"

#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace mulvo::escena;

namespace
{
	// Three pieces and two lamps cover a fixed part, a retracting leg, a part with no hinge axis,
	// a lit lamp and a dark one. Their order counts, as the tests reach each component by its
	// index.
	aviacion::ModeloDeAvion Modelo()
	{
		aviacion::ModeloDeAvion M;
		auto Pieza = [&](aviacion::TipoDePieza T, geo::Vector3f Eje) {
			aviacion::PiezaDeAvion P;
			P.Tipo = T;
			P.Malla.Caja({0, 0, 0}, {10, 10, 10}, geo::Blanco);
			P.Posicion = {100, 0, -50};
			P.EjeDeGiro = Eje;
			M.Piezas.push_back(P);
		};
		Pieza(aviacion::TipoDePieza::Cuerpo, {0, 0, 0});
		// The axis has length 2, so a rotation that skipped normalising it would miss the expected
		// angle.
		Pieza(aviacion::TipoDePieza::PataAuxiliar, {0, 2, 0});
		Pieza(aviacion::TipoDePieza::Direccion, {0, 0, 0});
		M.Luces.push_back({aviacion::TipoDeLuz::NavegacionDerecha, {0, 500, 0}});
		M.Luces.push_back({aviacion::TipoDeLuz::Aterrizaje, {0, 0, 0}});
		return M;
	}

	// Children hang in building order, pieces first: with Modelo(), 0 to 2 are pieces, 3 and 4
	// lamps. The index is not checked here.
	USceneComponent* Hijo(AMulvoAeronave* A, int32 I) { return A->GetRaiz()->GetAttachChildren()[I]; }
}

TEST(AeronaveTest, BuiltPartsCollideOnlyWhenFixedAndTheGearHidesWhenUp)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoAeronave* A = W->SpawnActor<AMulvoAeronave>(FTransform());
	A->Construir(Modelo());
	A->Construir(Modelo()); // a rebuild replaces, it does not add
	ASSERT_EQ(A->TiposDePieza.Num(), 3);
	ASSERT_EQ(A->TiposDeLuz.Num(), 2);
	auto* Cuerpo = Cast<UProceduralMeshComponent>(Hijo(A, 0));
	auto* Pata = Cast<UProceduralMeshComponent>(Hijo(A, 1));
	ASSERT_TRUE(Cuerpo && Pata);
	EXPECT_EQ(Cuerpo->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Pata->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Pata->GetRelativeLocation(), FVector(100, 0, -50));
	// The fifth argument is how far the gear is down, the sixth what Regimen holds afterwards. At
	// 0.05 the leg is still hidden, although its angle is already set.
	A->MoverSuperficies(0, 0, 1, 0, 0.05f, 0.5f);
	EXPECT_FALSE(Pata->IsVisible());
	// (1 - 0.05) x 85 about the axis (0, 2, 0) made unit.
	EXPECT_NEAR(std::abs(Pata->GetRelativeRotation().Pitch), 80.75, 1e-4);
	// Just past 0.05 the leg shows, which pins the threshold between the two calls.
	A->MoverSuperficies(0, 0, 1, 0, 0.06f, 0.5f);
	EXPECT_TRUE(Pata->IsVisible());
	EXPECT_FLOAT_EQ(A->Regimen, 0.5f);
	// A zero hinge axis turns nothing.
	EXPECT_TRUE(Hijo(A, 2)->GetRelativeTransform().Rotation.Equals(FQuat::Identity(), 1e-12));
	auto* Verde = Cast<UPointLightComponent>(Hijo(A, 3));
	auto* Faro = Cast<UPointLightComponent>(Hijo(A, 4));
	ASSERT_TRUE(Verde && Faro);
	// The navigation lamp is lit as soon as it is built; the landing lamp starts dark but already
	// has its radius.
	EXPECT_FLOAT_EQ(Verde->Intensity, 40.f);
	EXPECT_FLOAT_EQ(Faro->Intensity, 0.f);
	EXPECT_FLOAT_EQ(Faro->AttenuationRadius, 30000.f);
	delete W;
}

// The pieces made ahead (on a worker, in the game) build the same actor, the body's collision already cooked.
TEST(AeronaveTest, PiecesMadeAheadBuildTheSameActor)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoAeronave* Aqui = W->SpawnActor<AMulvoAeronave>(FTransform());
	AMulvoAeronave* Antes = W->SpawnActor<AMulvoAeronave>(FTransform());
	const aviacion::ModeloDeAvion M = Modelo();
	Aqui->Construir(M);
	FPiezasDeAeronave Piezas;
	AMulvoAeronave::PrepararPiezas(M, Piezas);
	Antes->Construir(M, &Piezas);
	ASSERT_EQ(Antes->TiposDePieza, Aqui->TiposDePieza);
	ASSERT_EQ(Antes->TiposDeLuz, Aqui->TiposDeLuz);
	for (int32 I = 0; I < 3; ++I)
	{
		auto* A = Cast<UProceduralMeshComponent>(Hijo(Aqui, I));
		auto* B = Cast<UProceduralMeshComponent>(Hijo(Antes, I));
		ASSERT_TRUE(A && B);
		EXPECT_EQ(B->GetCollisionEnabled(), A->GetCollisionEnabled());
		EXPECT_EQ(B->GetRelativeLocation(), A->GetRelativeLocation());
		ASSERT_EQ(B->GetNumSections(), 1);
		EXPECT_EQ(B->GetProcMeshSection(0)->Posiciones, A->GetProcMeshSection(0)->Posiciones);
		EXPECT_EQ(B->GetProcMeshSection(0)->Indices, A->GetProcMeshSection(0)->Indices);
		EXPECT_EQ(B->GetProcMeshSection(0)->bColision, A->GetProcMeshSection(0)->bColision);
		// Piece 0 is the one that ends with a collision tree; the leg and the steering piece have
		// none.
		EXPECT_EQ(B->TieneArbol(), I == 0) << I;
	}
	// Pieces made for another model are not taken: the actor is built as without them.
	aviacion::ModeloDeAvion Otro = M;
	// Two prepared pieces against a model of three: taking them by index would leave the third
	// without a mesh, hence the section count of child 2 below.
	Otro.Piezas.pop_back();
	FPiezasDeAeronave Ajenas;
	AMulvoAeronave::PrepararPiezas(Otro, Ajenas);
	Antes->Construir(M, &Ajenas);
	EXPECT_EQ(Antes->TiposDePieza.Num(), 3);
	EXPECT_EQ(Cast<UProceduralMeshComponent>(Hijo(Antes, 2))->GetNumSections(), 1);
	delete W;
}

namespace
{
	class AModoDeExposicion : public AGameModeBase
	{
		MULVO_CLASS(AModoDeExposicion, AGameModeBase)
	public:
		AModoDeExposicion()
		{
			PlayerControllerClass = APlayerController::StaticClass();
			DefaultPawnClass = ACharacter::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDeExposicion, "ModoDeExposicion")

	int32 Aviones(UWorld* W)
	{
		// Actors marked for removal can still be in the world's list. Leaving them out lets the
		// count drop to zero right after the removal command, with no tick between.
		int32 N = 0;
		for (AActor* A : W->GetActors()) N += Cast<AMulvoAeronave>(static_cast<UObject*>(A)) && !A->IsPendingKill();
		return N;
	}

	// Finds the command by its exact name and calls its handler directly. An unknown name runs
	// nothing and reports nothing, so a misspelling shows up only in the counts checked
	// afterwards.
	void Ejecutar(UWorld* W, const char* Nombre, std::initializer_list<const char*> Args)
	{
		TArray<FString> A;
		for (const char* P : Args) A.Add(P);
		for (const auto& F : mulvo::consola::ComandosDeAviones())
			if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(A, W);
	}
}

TEST(AeronaveTest, TheShowPutsTheWholeCatalogueOrOneTypeByItsWholeId)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AModoDeExposicion::StaticClass());
	Ejecutar(W, "mulvo.MostrarAvion", {"todo"});
	EXPECT_EQ(Aviones(W), 0);
	Ejecutar(W, "mulvo.MostrarAvion", {"ultraligero", "20"});
	EXPECT_EQ(Aviones(W), 1);
	Ejecutar(W, "mulvo.MostrarAvion", {"todos", "60"});
	EXPECT_EQ(Aviones(W), 11);
	Ejecutar(W, "mulvo.QuitarAviones", {});
	EXPECT_EQ(Aviones(W), 0);
	delete W;
}

TEST(CampanaTest, TheCanopyTakesItsNewShape)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoCampana* C = W->SpawnActor<AMulvoCampana>(FTransform());
	geo::MallaGeo M;
	M.Caja({0, 0, 0}, {1, 1, 1}, geo::Blanco);
	C->PonerMalla(M);
	C->PonerMalla(M);
	EXPECT_EQ(C->GetMalla()->GetNumSections(), 1);
	EXPECT_FALSE(C->GetMalla()->GetProcMeshSection(0)->bColision);
	delete W;
}

#include "Aviacion/cabina_de_avion.h"
#include "Texto/imagen_de_panel.h"
#include "Render/Texture.h"

TEST(AeronaveTest, ThePanelUploadsOnlyItsSquaresClippedOnEverySide)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoAeronave* A = W->SpawnActor<AMulvoAeronave>(FTransform());
	aviacion::CabinaDeAvion D;
	D.PanelDePantallas = true;
	A->PonerCabinaConPanel(D);
	ASSERT_NE(A->GetTexturaPanel(), nullptr);
	EXPECT_EQ(A->GetTexturaPanel()->GetSizeX(), 1536);
	D.PanelDePantallas = false;
	A->PonerCabinaConPanel(D);
	// Fetched again after the rebuild, because the other kind of panel has a texture of another
	// size.
	UTexture2D* T = A->GetTexturaPanel();
	ASSERT_EQ(T->GetSizeX(), 1024);
	EXPECT_EQ(T->GetSizeY(), 512);

	LienzoDePanel L(1024, 512);
	for (size_t I = 0; I < L.pixeles.size(); I += 4) L.pixeles[I] = 200; // red
	// Four bytes a pixel in rows of 1024: (9, 9) starts at byte (9 x 1024 + 9) x 4 = 36900.
	auto Pixel = [&](int32 X, int32 Y) { return &T->Mip0()[(size_t(Y) * 1024 + X) * 4]; };
	// A square reaching past the top-left corner: only its part on the canvas, in blue-green-red order.
	A->ActualizarTexturaPanel(L, {{-10, -10, 20}});
	// Starting at -10 and 20 wide, the square ends at pixel 9; pixel 10 is the first left
	// untouched.
	EXPECT_EQ(Pixel(9, 9)[2], 200);
	EXPECT_EQ(Pixel(9, 9)[3], 255);
	EXPECT_EQ(Pixel(10, 10)[2], 0);
	// Another size uploads nothing; an empty list the whole canvas.
	LienzoDePanel Otro = L;
	// Only the declared width changes, the buffer stays as large, so the declared size alone must
	// stop the upload.
	Otro.ancho = 512;
	A->ActualizarTexturaPanel(Otro, {});
	EXPECT_EQ(Pixel(1000, 500)[2], 0);
	A->ActualizarTexturaPanel(L, {});
	EXPECT_EQ(Pixel(1000, 500)[2], 200);

	// Three stick pivots, but the controls move as many as there are bases.
	D.PosicionesDeMando = {{{10, 0, 0}, {20, 0, 0}}};
	D.Palanca = false;
	A->PonerCabinaConPanel(D);
	A->BasesMando.Pop();
	const double P[6] = {30, 5, 0, 0, 0, 1}; // the yoke travels by its pitch, not by its roll
	// The first pivot goes from 10 to 10 + 5 = 15; travelling by the roll would put it at 40.
	A->ColocarMandos(P, 0);
	int32 Movido = 0, Quieto = 0;
	for (USceneComponent* C : A->GetRaiz()->GetAttachChildren())
	{
		// Pivots are plain scene components; skipping the primitives keeps a mesh at the same
		// place out of the counts.
		if (!C || Cast<UPrimitiveComponent>(static_cast<UObject*>(C))) continue;
		Movido += C->GetRelativeLocation().Equals(FVector(15, 0, 0));
		Quieto += C->GetRelativeLocation().Equals(FVector(20, 0, 0));
	}
	EXPECT_EQ(Movido, 1);
	EXPECT_EQ(Quieto, 1);
	delete W;
}
