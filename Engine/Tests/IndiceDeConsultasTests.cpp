/*
 * Builds a world with many kinds of collision, changes it step by step, and after each change asks
 * the same queries twice, through the query index and then with the index switched off, demanding
 * identical answers. One world lives through the whole list of steps, so each step starts from
 * what the earlier ones left and their order matters. The queries are recorded as closures first
 * and run afterwards, which lets both passes ask exactly the same things. Two smaller tests
 * question the index's candidates directly and trace a mesh whose sections have just been remade.
 */
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Physics/IndiceDeConsultas.h"
#include "Physics/Piezas.h"
#include "Physics/ShapeComponents.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
	// A flat square of N x N quads, Paso cm each, at height Z.
	void Rejilla(UProceduralMeshComponent* M, int32 Seccion, int32 N, double Paso, double Z)
	{
		TArray<FVector> P;
		TArray<int32> I;
		// The vertices are not level: the term ((X * 3 + Y) % 5) lifts each by 0, 7, 14, 21 or 28
		// above Z, so neighbouring triangles tilt differently and a hit on the wrong one shows in
		// its normal. X = 1, Y = 0 gives Z + 21.
		for (int32 Y = 0; Y <= N; ++Y)
			for (int32 X = 0; X <= N; ++X) P.Add({X * Paso, Y * Paso, Z + 7.0 * ((X * 3 + Y) % 5)});
		for (int32 Y = 0; Y < N; ++Y)
			for (int32 X = 0; X < N; ++X)
			{
				// Vertices run row by row, N + 1 to a row. With N = 2, the quad at X = 1, Y = 1
				// has corners 4, 5, 7 and 8. Its two triangles share the edge from B to C and wind
				// the same way.
				const int32 A = Y * (N + 1) + X, B = A + 1, C = A + N + 1, D = C + 1;
				I.insert(I.end(), {A, B, C, B, D, C});
			}
		// The final true asks for collision, without which the traces would have nothing to meet.
		// Giving a section number already in use replaces that section, which the later steps rely
		// on.
		M->CreateMeshSection_LinearColor(Seccion, P, I, {}, {}, {}, {}, true);
	}

	// A component added to an actor already in the world; the first becomes its root, placed where
	// the actor was spawned.
	template <typename T> T* Componente(AActor* A, const char* Nombre, USceneComponent* Padre = nullptr, const FTransform& Donde = FTransform())
	{
		T* C = NewObject<T>(A, FName(Nombre));
		A->AnotarComponente(C);
		// Donde counts only when the component becomes the root. With a parent it is ignored, and
		// the caller sets a relative location afterwards; without one, on an actor that already
		// has a root, the component is neither attached nor placed.
		if (Padre) C->SetupAttachment(Padre);
		else if (!A->GetRootComponent())
		{
			A->SetRootComponent(C);
			A->SetActorTransform(Donde);
		}
		// The profile sets the response to every channel, so a caller that wants a channel ignored
		// must say so after this function returns, as the boxes do.
		C->SetCollisionProfileName("BlockAll");
		return C;
	}

	// A mesh with collision shapes and no triangles to draw. The box ends at x = 60 and the
	// capsule begins at x = 65, so one component offers two separate pieces with a gap between
	// them.
	UStaticMesh* MallaConFormas()
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		UBodySetup* B = M->CreateBodySetup();
		FKBoxElem Caja;
		Caja.Center = FVector(0, 0, 50), Caja.X = 120, Caja.Y = 60, Caja.Z = 100;
		B->AggGeom.BoxElems.Add(Caja);
		FKSphylElem Tronco;
		Tronco.Radius = 15, Tronco.Length = 150, Tronco.Center = FVector(80, 0, 90);
		B->AggGeom.SphylElems.Add(Tronco);
		// Made once both shapes are in. Whoever edits the shapes later has to invalidate the
		// physics data, as the step that widens the box does.
		B->CreatePhysicsMeshes();
		return M;
	}

	// Points on a piece out to its corners, where a query is sure to meet it.
	TArray<FVector> PuntosDe(const mulvo::colision::FPieza& P)
	{
		using ETipo = mulvo::colision::FPieza::ETipo;
		// The weights of each point add up to 1 (three thirds, or 0.8 + 0.1 + 0.1), which keeps it
		// inside the triangle, off the edges where a neighbour could be hit instead.
		if (P.Tipo == ETipo::Triangulo)
			return {(P.A + P.B + P.C) / 3.0, P.A * 0.8 + (P.B + P.C) * 0.1, P.B * 0.8 + (P.A + P.C) * 0.1, P.C * 0.8 + (P.A + P.B) * 0.1};
		if (P.Tipo == ETipo::Capsula) return {P.A, P.B, (P.A + P.B) * 0.5};
		TArray<FVector> R{P.Centro};
		// The three low bits of K choose the signs: K = 5 gives (0.9, -0.9, 0.9). The factor 0.9
		// stays just inside each corner, and the turn is applied before the centre is added.
		for (int32 K = 0; K < 8; ++K)
			R.Add(P.Centro + P.Giro.RotateVector(FVector(K & 1 ? 0.9 : -0.9, K & 2 ? 0.9 : -0.9, K & 4 ? 0.9 : -0.9) * P.Extension));
		return R;
	}

	// Compares exactly, with no tolerance: the index may choose which components are tested but
	// must not alter the arithmetic. Since the component, item and face count too, a tie between
	// two surfaces must be settled the same way in both passes.
	bool MismoGolpe(const FHitResult& A, const FHitResult& B)
	{
		return A.bBlockingHit == B.bBlockingHit && A.bStartPenetrating == B.bStartPenetrating && A.Time == B.Time && A.Location == B.Location &&
		       A.ImpactPoint == B.ImpactPoint && A.Normal == B.Normal && A.ImpactNormal == B.ImpactNormal && A.Item == B.Item &&
		       A.FaceIndex == B.FaceIndex && A.GetComponent() == B.GetComponent() && A.GetActor() == B.GetActor() &&
		       A.PenetrationDepth == B.PenetrationDepth;
	}

	// A world of every kind of collision the engine has, spread over a few grid cells (and across
	// their borders), and the things a game does to it between queries.
	struct FMundoDePrueba
	{
		UWorld* W = NewObject<UWorld>();
		// The steps reach into this list by position. Those at multiples of 4 are destroyed
		// midway, so steps after that use other ones (2, 3, 5 and 6).
		TArray<AActor*> Cajas;
		AActor* Suelo = nullptr;
		AActor* Llano = nullptr; // far larger than the grid's limit for one component
		AActor* Carro = nullptr; // a root with children
		UBoxComponent* Rueda = nullptr;
		AActor* Remolque = nullptr; // hangs from the car
		UCapsuleComponent* Persona = nullptr;
		UStaticMeshComponent* Mueble = nullptr;
		UStaticMeshComponent* Vacio = nullptr; // no mesh until a step gives it one
		AActor* Campo = nullptr; // a ground of many cells, one component each, meeting at their borders
		UInstancedStaticMeshComponent* Bosque = nullptr;
		// Shared by the furniture, the trees and later the empty component, so one change to its
		// shapes alters the collision of several components at once.
		UStaticMesh* Malla = MallaConFormas();
		// The fixed seed makes the world and its changes repeat from run to run. The constructor
		// and the steps draw from the same sequence, so one more draw anywhere shifts all the
		// later values.
		std::mt19937 Azar{7};

		double U(double A, double B) { return std::uniform_real_distribution<double>(A, B)(Azar); }

		FMundoDePrueba()
		{
			Suelo = W->SpawnActor<AActor>();
			Rejilla(Componente<UProceduralMeshComponent>(Suelo, "Suelo", nullptr, FTransform(FRotator(), FVector(-500, -700, 0))), 0, 40, 100.0, 0.0);
			Llano = W->SpawnActor<AActor>();
			Rejilla(Componente<UProceduralMeshComponent>(Llano, "Llano"), 0, 2, 60000.0, -300.0);
			// I = 8 puts X at 1600 with a random Y; I = 12 puts X at 8000 and Y at 3200, on a
			// border in both directions.
			for (int32 I = 0; I < 60; ++I)
			{
				// Some sit right on the borders between cells.
				const double X = I % 4 == 0 ? 1600.0 * (I % 7) : U(-2000, 9000), Y = I % 6 == 0 ? 3200.0 : U(-2000, 9000);
				AActor* A = W->SpawnActor<AActor>();
				const FTransform Donde(FRotator(U(-30, 30), U(0, 360), 0), FVector(X, Y, U(-50, 300)));
				Componente<UBoxComponent>(A, "Caja", nullptr, Donde)->SetBoxExtent(FVector(U(5, 120), U(5, 120), U(5, 90)));
				// Some ignore the pawn channel, so that the channel decides too.
				if (I % 5 == 0) Cast<UBoxComponent>(A->GetRootComponent())->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Ignore);
				Cajas.Add(A);
			}
			Carro = W->SpawnActor<AActor>();
			// The root is a bare scene component without collision. Moving it changes no shape of
			// its own, yet moves those of its children, so the index has to follow the attachment.
			USceneComponent* Raiz = NewObject<USceneComponent>(Carro, "Raiz");
			Carro->AnotarComponente(Raiz);
			Carro->SetRootComponent(Raiz);
			Carro->SetActorTransform(FTransform(FRotator(0, 20, 0), FVector(1500, 1500, 100)));
			Componente<UBoxComponent>(Carro, "Caja", Raiz)->SetBoxExtent(FVector(200, 90, 60));
			Rueda = Componente<UBoxComponent>(Carro, "Rueda", Raiz);
			Rueda->SetBoxExtent(FVector(30, 10, 30));
			Rueda->SetRelativeLocation(FVector(150, 100, -40));
			Remolque = W->SpawnActor<AActor>();
			UBoxComponent* R = Componente<UBoxComponent>(Remolque, "Remolque");
			R->SetBoxExtent(FVector(120, 80, 50));
			// Attached only after becoming its own actor's root; passing the parent to Componente
			// would have left that actor without one. This makes a root that has a parent in
			// another actor.
			R->SetupAttachment(Raiz);
			R->SetRelativeLocation(FVector(-400, 0, 0));
			AActor* Andante = W->SpawnActor<AActor>();
			Persona = Componente<UCapsuleComponent>(Andante, "Capsula", nullptr, FTransform(FRotator(), FVector(3000, 1000, 90)));
			Persona->SetCapsuleSize(34, 88);
			AActor* Casa = W->SpawnActor<AActor>();
			Mueble = Componente<UStaticMeshComponent>(Casa, "Mueble", nullptr, FTransform(FRotator(0, 33, 0), FVector(4700, 3100, 0), FVector(1.5, 1.5, 2)));
			Mueble->SetStaticMesh(Malla);
			AActor* Banco = W->SpawnActor<AActor>();
			Vacio = Componente<UStaticMeshComponent>(Banco, "Vacio", nullptr, FTransform(FRotator(0, -10, 0), FVector(-1500, 7000, 20)));
			AActor* Arboleda = W->SpawnActor<AActor>();
			Bosque = Componente<UInstancedStaticMeshComponent>(Arboleda, "Bosque", nullptr, FTransform(FRotator(), FVector(6000, 6000, 0)));
			Bosque->SetStaticMesh(Malla);
			// I / 5 is a whole-number division, giving four rows of five trees: I = 7 stands at
			// (1400, 900).
			for (int32 I = 0; I < 20; ++I) Bosque->AddInstance(FTransform(FRotator(0, I * 17.0, 0), FVector(I % 5 * 700.0, I / 5 * 900.0, 0)));
			Campo = W->SpawnActor<AActor>();
			USceneComponent* Base = nullptr;
			// The first plot becomes the root at (0, 1600, -150) and the other 19 hang from it.
			// Each is 10 quads of 80, so 800 wide, the same as the spacing: neighbours meet edge
			// to edge and a trace there can touch several.
			for (int32 I = 0; I < 20; ++I)
			{
				auto* Parcela = Componente<UProceduralMeshComponent>(Campo, "Parcela", Base, FTransform(FVector(0, 1600, -150)));
				if (!Base) Base = Parcela;
				else Parcela->SetRelativeLocation(FVector(I % 5 * 800.0, I / 5 * 800.0, 0));
				Rejilla(Parcela, 0, 10, 80.0, 0.0);
			}
		}

		// Points on every piece of every component where it is now (a procedural mesh's read from
		// its sections, so that no collision is cooked here).
		TArray<FVector> PuntosDelMundo() const
		{
			TArray<FVector> Puntos;
			for (AActor* Actor : W->GetActors())
				for (UActorComponent* C : Actor->GetComponents())
				{
					TArray<mulvo::colision::FPieza> Piezas;
					// Asked before the general case, which would otherwise take procedural meshes
					// too and request their pieces.
					if (const auto* Pm = Cast<UProceduralMeshComponent>(C))
					{
						const FTransform T = Pm->GetComponentTransform();
						for (int32 S = 0; S < Pm->GetNumSections(); ++S)
						{
							const FProcMeshSection* Sec = Pm->GetProcMeshSection(S);
							// Takes one triangle in 37. The stride is a multiple of 3, so K always
							// falls on a triangle's first index: a plot of 200 triangles gives
							// numbers 0, 37, 74, 111, 148 and 185. The condition also covers a
							// missing section and one without collision.
							for (int32 K = 0; Sec && Sec->bColision && K + 2 < Sec->Indices.Num(); K += 3 * 37)
								Piezas.Add(mulvo::colision::FPieza::Triangulo(T.TransformPosition(Sec->Posiciones[Sec->Indices[K]]),
								                                              T.TransformPosition(Sec->Posiciones[Sec->Indices[K + 1]]),
								                                              T.TransformPosition(Sec->Posiciones[Sec->Indices[K + 2]])));
						}
					}
					else if (const auto* P = Cast<UPrimitiveComponent>(C))
						P->PiezasDeColision(FBox(FVector(-1e9), FVector(1e9)), Piezas);
					for (const mulvo::colision::FPieza& Pieza : Piezas)
						for (const FVector& O : PuntosDe(Pieza)) Puntos.Add(O);
				}
			return Puntos;
		}

		// Every query type, many times over the whole area and aimed at every piece of every
		// component, all first with the index (so nothing a full pass does can set it right) and
		// then over every actor.
		void Comparar(const std::string& Paso)
		{
			// Seeded anew on each call and kept apart from the world's generator: every step faces
			// the same scattered queries, and asking them does not disturb the changes still to
			// come.
			std::mt19937 Q(11);
			auto R = [&](double A, double B) { return std::uniform_real_distribution<double>(A, B)(Q); };
			std::vector<std::pair<const char*, std::function<bool(FHitResult&)>>> Consultas;
			const auto Probar = [&](const char* Que, std::function<bool(FHitResult&)> F) { Consultas.emplace_back(Que, std::move(F)); };
			// The closures keep pointers to these two parameter sets, so both must outlive the
			// last run of the queries, at the end of this function.
			FCollisionQueryParams Libre;
			FCollisionQueryParams SinAlgunas;
			for (int32 I = 0; I < Cajas.Num(); I += 7) SinAlgunas.AddIgnoredActor(Cajas[I]);
			SinAlgunas.AddIgnoredActor(Carro);
			SinAlgunas.AddIgnoredComponent(Rueda);
			UWorld* Mundo = W;
			const double Largos[] = {0.0, 30.0, 400.0, 3000.0, 40000.0};
			for (int32 K = 0; K < 400; ++K)
			{
				const FVector A(R(-2500, 10000), R(-2500, 10000), R(-400, 500));
				FVector D(R(-1, 1), R(-1, 1), R(-1, 1));
				if (K % 5 == 0) D = FVector(0, 0, -1); // a height search
				if (K % 11 == 0) D = FVector(1, 0, 0); // along a row of cells
				const FVector B = A + D.GetSafeNormal() * Largos[K % 5];
				const FVector Borde(1600.0 * (K % 6), A.Y, A.Z); // along a border between cells
				// Parameters and channel vary with different periods so that their combinations
				// come up: K = 12 has both the ignored things and the pawn channel, K = 3 only the
				// former, K = 4 only the latter.
				const FCollisionQueryParams* P = K % 3 == 0 ? &SinAlgunas : &Libre;
				const ECollisionChannel Canal = K % 4 == 0 ? ECollisionChannel::Pawn : ECollisionChannel::Visibility;
				Probar("trace", [=](FHitResult& G) { return Mundo->LineTraceSingleByChannel(G, A, B, Canal, *P); });
				Probar("trace on a border", [=](FHitResult& G) { return Mundo->LineTraceSingleByChannel(G, Borde, Borde + FVector(0, 2500, -200), Canal, *P); });
				// One actor's components alone: a height search over the field's cells, on their borders, and any trace.
				const AActor* Campo = this->Campo;
				// Stands over the lines where plots meet: K = 10 gives (3200, 2400), the corner
				// shared by four plots. From z = 300 down 900 it passes through the field, which
				// starts near z = -150.
				const FVector Linde(800.0 * (K % 6), 1600.0 + 80.0 * (K % 40), 300.0);
				Probar("actor trace", [=](FHitResult& G) { return Campo->ActorLineTraceSingle(G, A, B, Canal, *P); });
				Probar("actor trace on a border", [=](FHitResult& G) { return Campo->ActorLineTraceSingle(G, Linde, Linde - FVector(0, 0, 900), Canal, *P); });
				if (K % 4 == 0)
				{
					const FQuat Giro = FRotator(0, R(0, 360), 0).Quaternion();
					const FCollisionShape Forma = K % 8 == 0 ? FCollisionShape::MakeBox(FVector(R(10, 80), R(10, 80), R(10, 80)))
					                                         : FCollisionShape::MakeCapsule(R(10, 50), R(50, 100));
					// Sweeps are cut to 800, so K = 4, whose trace runs for 40000, sweeps just
					// 800.
					const FVector Bs = A + D.GetSafeNormal() * std::min(Largos[K % 5], 800.0);
					Probar("sweep", [=](FHitResult& G) { return Mundo->SweepSingleByChannel(G, A, Bs, Giro, Canal, Forma, *P); });
					// An overlap fills in no hit, so the result stays at its defaults in both
					// passes and just the yes or no is compared.
					Probar("overlap", [=](FHitResult&) { return Mundo->OverlapBlockingTestByChannel(A, Giro, Canal, Forma, *P); });
				}
			}
			// Taken afresh at each step, so these queries follow things to where they are now.
			// Random ones alone could miss a small piece that the index has lost.
			for (const FVector& O : PuntosDelMundo())
			{
				const FCollisionQueryParams* P = &Libre;
				const ECollisionChannel V = ECollisionChannel::Visibility;
				Probar("aimed trace", [=](FHitResult& G) { return Mundo->LineTraceSingleByChannel(G, O + FVector(0, 0, 300), O - FVector(0, 0, 300), V, *P); });
				Probar("aimed side trace", [=](FHitResult& G) { return Mundo->LineTraceSingleByChannel(G, O - FVector(300, 10, 0), O + FVector(300, 10, 0), V, *P); });
				Probar("aimed sweep", [=](FHitResult& G) {
					return Mundo->SweepSingleByChannel(G, O + FVector(0, 300, 0), O - FVector(0, 300, 0), FQuat::Identity(), V, FCollisionShape::MakeSphere(10), *P);
				});
				Probar("aimed overlap", [=](FHitResult&) { return Mundo->OverlapBlockingTestByChannel(O, FQuat::Identity(), V, FCollisionShape::MakeSphere(5), *P); });
			}
			std::vector<std::pair<bool, FHitResult>> ConIndice;
			for (auto& [Que, F] : Consultas)
			{
				// A fresh result for each query, so that nothing from the previous one lingers in
				// a miss and passes for a difference.
				FHitResult G;
				const bool bHay = F(G);
				ConIndice.emplace_back(bHay, G);
			}
			// Nothing between here and the line that switches the index back on may leave the
			// function, or the following steps would compare the full pass with itself. The
			// failures reported in the loop do not return.
			W->bUsarIndiceDeConsultas = false;
			// Golpes counts the hits of the full pass, which does not depend on the index. Just
			// the first three differences are described; the total is checked afterwards.
			int32 Fallos = 0, Golpes = 0;
			for (size_t I = 0; I < Consultas.size(); ++I)
			{
				FHitResult G;
				const bool bHay = Consultas[I].second(G);
				Golpes += bHay;
				if (bHay != ConIndice[I].first || !MismoGolpe(G, ConIndice[I].second))
					if (++Fallos <= 3) ADD_FAILURE() << Paso << ": " << Consultas[I].first << " differs (hit " << ConIndice[I].first << " vs " << bHay << ")";
			}
			W->bUsarIndiceDeConsultas = true;
			EXPECT_EQ(Fallos, 0) << Paso;
			// The world is full enough that the comparison means something.
			EXPECT_GT(Golpes, 150) << Paso;
		}
	};
}

// The index must answer exactly as testing every actor would, whatever was done to the world
// since the last query: moves, changes of shape, spawns and destructions.
TEST(IndiceDeConsultasTest, AnswersAsTestingEveryActorWhateverChanged)
{
	FMundoDePrueba M;
	UWorld* W = M.W;
	// The names label the failures. The changes hold references to the world above and are run in
	// order, each once.
	const std::pair<const char*, std::function<void()>> Pasos[] = {
		{"as spawned", [] {}},
		{"boxes moved across cells and turned",
		 [&] {
			 for (int32 I = 0; I < M.Cajas.Num(); I += 3)
				 M.Cajas[I]->SetActorLocationAndRotation(M.Cajas[I]->GetActorLocation() + FVector(M.U(-3000, 3000), M.U(-3000, 3000), 0), FRotator(0, M.U(0, 360), 0));
		 }},
		{"the car's root moved: its children and the trailer hanging from it follow",
		 [&] { M.Carro->SetActorLocationAndRotation(FVector(5200, 800, 150), FRotator(0, 75, 0)); }},
		{"one child moved, one scaled", [&] {
			 M.Rueda->SetRelativeLocation(FVector(-150, -100, -40));
			 M.Rueda->SetRelativeScale3D(FVector(3, 3, 3));
		 }},
		{"the trailer unhitched where it was", [&] {
			 // The trailer's only component is its root. Once it is let go, the car's next move
			 // must leave it behind, which an index still following the old attachment would get
			 // wrong.
			 USceneComponent* R = M.Remolque->GetComponents()[0] ? Cast<USceneComponent>(M.Remolque->GetComponents()[0]) : nullptr;
			 R->DetachFromComponent();
		 }},
		{"the car moved again without its trailer", [&] { M.Carro->SetActorLocation(FVector(800, 4000, 100)); }},
		{"shapes resized", [&] {
			 // Half extents: this box becomes 1800 long where none was over 240, so it now reaches
			 // across cells it did not touch before.
			 Cast<UBoxComponent>(M.Cajas[1]->GetRootComponent())->SetBoxExtent(FVector(900, 40, 40));
			 M.Persona->SetCapsuleSize(200, 300);
		 }},
		{"ground sections replaced and a second one added", [&] {
			 auto* Malla = Cast<UProceduralMeshComponent>(M.Suelo->GetRootComponent());
			 // The first section shrinks from 4000 to 3000 on a side and rises to 120, so the
			 // index must forget the old outline as well as learn the new one. The second is 1000
			 // on a side and lies lower, at -80.
			 Rejilla(Malla, 0, 10, 300.0, 120.0);
			 Rejilla(Malla, 1, 5, 200.0, -80.0);
		 }},
		{"trees planted far off", [&] { M.Bosque->AddInstance(FTransform(FRotator(), FVector(-5000, -1000, 0))); }},
		{"trees felled, then more planted in a batch", [&] {
			 // Removing the first tree affects the numbering of the others, and the comparison
			 // includes the instance each hit names.
			 M.Bosque->RemoveInstance(M.Bosque->GetInstanceCount() - 1);
			 M.Bosque->RemoveInstance(0);
			 M.Bosque->AddInstances({FTransform(FRotator(0, 40, 0), FVector(9000, -1500, 0)), FTransform(FVector(-1200, 8000, 0))}, false);
		 }},
		{"an empty mesh component given its mesh", [&] { M.Vacio->SetStaticMesh(M.Malla); }},
		{"the mesh's shapes changed", [&] {
			 // The shape is edited in place, which no component is told about. The invalidation
			 // that follows is the notice that the cached collision is stale, for every component
			 // using this mesh.
			 M.Malla->GetBodySetup()->AggGeom.BoxElems[0].X = 400;
			 M.Malla->GetBodySetup()->InvalidatePhysicsData();
		 }},
		{"the furniture lost its mesh, the trees their instances", [&] {
			 // Leaves two registered components with no collision at all. The furniture recovers
			 // in the next step; the trees stay empty to the end.
			 M.Mueble->SetStaticMesh(nullptr);
			 M.Bosque->ClearInstances();
		 }},
		{"the furniture got its mesh back, the ground moved", [&] {
			 M.Mueble->SetStaticMesh(M.Malla);
			 M.Suelo->GetRootComponent()->SetRelativeLocation(FVector(2500, 2500, 0));
		 }},
		{"actors destroyed, still in the world this frame", [&] {
			 // Destroyed actors remain in the world's list until they are collected in the next
			 // step, so the answers are compared both while they linger and once they are gone.
			 for (int32 I = 0; I < M.Cajas.Num(); I += 4) M.Cajas[I]->Destroy();
		 }},
		{"destroyed actors gone", [&] { W->RecogerDestruidos(); }},
		{"a cell of the field raised, one destroyed, one added after the others", [&] {
			 // A copy, so the positions stay good while components are destroyed and added. Plot 7
			 // already lay at (1600, 800), so it is only raised, by 40.
			 const TArray<UActorComponent*> Parcelas = M.Campo->GetComponents();
			 Cast<USceneComponent>(Parcelas[7])->SetRelativeLocation(FVector(1600, 800, 40));
			 Parcelas[12]->DestroyComponent();
			 auto* Nueva = NewObject<UProceduralMeshComponent>(M.Campo, "Nueva");
			 Nueva->SetCollisionProfileName("BlockAll");
			 Nueva->SetupAttachment(M.Campo->GetRootComponent());
			 // Exactly where plot 6 lies and with the same surface, so traces there meet two equal
			 // hits and the order of the components decides which is reported.
			 Nueva->SetRelativeLocation(FVector(800, 800, 0));
			 Rejilla(Nueva, 0, 10, 80.0, 0.0);
			 Nueva->RegisterComponent();
		 }},
		{"a component destroyed, collision off on an actor", [&] {
			 M.Rueda->DestroyComponent();
			 M.Cajas[2]->SetActorEnableCollision(false);
		 }},
		{"actors spawned late and a component added to an old actor", [&] {
			 for (int32 I = 0; I < 10; ++I)
			 {
				 AActor* A = W->SpawnActor<AActor>();
				 Componente<UBoxComponent>(A, "Caja", nullptr, FTransform(FVector(M.U(-2000, 9000), M.U(-2000, 9000), 50)))->SetBoxExtent(FVector(70, 70, 70));
			 }
			 UBoxComponent* Nueva = NewObject<UBoxComponent>(M.Cajas[3], "Nueva");
			 Nueva->SetCollisionProfileName("BlockAll");
			 Nueva->SetBoxExtent(FVector(300, 300, 20));
			 Nueva->RegisterComponent();
		 }},
		{"components destroyed many at once: the car's root and its box, two boxes' roots", [&] {
			 // Also a copy, since destroying the components empties the actor's own list. The
			 // actors themselves stay in the world without a root, which is why later steps check
			 // for one before moving anything.
			 TArray<UActorComponent*> Lista = M.Carro->GetComponents();
			 Lista.Add(M.Cajas[5]->GetRootComponent());
			 Lista.Add(M.Cajas[6]->GetRootComponent());
			 UActorComponent::DestroyComponents(Lista);
			 EXPECT_TRUE(M.Carro->GetComponents().IsEmpty());
			 EXPECT_EQ(M.Carro->GetRootComponent(), nullptr);
			 EXPECT_EQ(M.Cajas[5]->GetRootComponent(), nullptr);
		 }},
		{"everything but the ground moved two cells with the world's origin, the index told first", [&] {
			 // Whole cells, two along X and one back along Y, so things keep their place within a
			 // cell. The ground stays put, and the index must still find it after being told of
			 // the shift.
			 const FVector D(2.0 * FIndiceDeConsultas::LadoDeCelda, -FIndiceDeConsultas::LadoDeCelda, 0.0);
			 W->GetIndiceDeConsultas()->Desplazar(D);
			 for (AActor* A : W->GetActors())
				 if (USceneComponent* R = A->GetRootComponent(); R && !R->GetAttachParent() && A != M.Suelo) A->SetActorLocation(A->GetActorLocation() + D);
		 }},
		{"everything moved back and a little more, by a part of a cell", [&] {
			 // Undoes the previous shift and adds 700 along X, so things no longer land at the
			 // same place within their cells. This time the ground moves as well.
			 const FVector D(-2.0 * FIndiceDeConsultas::LadoDeCelda + 700.0, FIndiceDeConsultas::LadoDeCelda, 0.0);
			 W->GetIndiceDeConsultas()->Desplazar(D);
			 for (AActor* A : W->GetActors())
				 if (USceneComponent* R = A->GetRootComponent(); R && !R->GetAttachParent()) A->SetActorLocation(A->GetActorLocation() + D);
		 }},
		{"the wide ground moved across the coarse cells, a plain of 20 km laid under everything", [&] {
			 // It now runs from -60000 to 60000 along X, on both sides of the origin. The new
			 // plain spans 10 km each way and lies 50 lower, so a trace that misses everything
			 // else can still reach it.
			 M.Llano->GetRootComponent()->SetRelativeLocation(FVector(-60000, -30000, 0));
			 AActor* Llanura = W->SpawnActor<AActor>();
			 Rejilla(Componente<UProceduralMeshComponent>(Llanura, "Llanura", nullptr, FTransform(FVector(-1.0e6, -1.0e6, 0))), 0, 2, 1.0e6, -350.0);
		 }},
	};
	for (const auto& [Nombre, Hacer] : Pasos)
	{
		// The change comes first and no query is made before the comparison, so the index meets
		// each change unprepared.
		Hacer();

		M.Comparar(Nombre);
	}
}

// A short trace in a town of a few thousand things looks at the few around it, not at all of them.
TEST(IndiceDeConsultasTest, AShortTraceLooksOnlyAtWhatIsNearIt)
{
	UWorld* W = NewObject<UWorld>();
	for (int32 I = 0; I < 3000; ++I)
	{
		AActor* A = W->SpawnActor<AActor>();
		// Sixty columns and fifty rows, 500 apart, with boxes 100 wide.
		Componente<UBoxComponent>(A, "Caja", nullptr, FTransform(FVector((I % 60) * 500.0, (I / 60) * 500.0, 0)))->SetBoxExtent(FVector(50, 50, 50));
	}
	TArray<FIndiceDeConsultas::FCandidato> Cerca;
	// The line passes through the box at column 20, row 20. The next box begins 430 away, so a
	// single candidate means that even close neighbours are left out.
	W->GetIndiceDeConsultas()->DelSegmento(FVector(10020, 10020, 500), FVector(10020, 10020, -500), Cerca);
	ASSERT_EQ(Cerca.Num(), 1);
	EXPECT_EQ(Cerca[0].Actor->GetActorLocation(), FVector(10000, 10000, 0));
	// Moved far away, it is no longer near; the one moved in is.
	Cerca[0].Actor->SetActorLocation(FVector(-9000, 0, 0));
	// The same array is used again: an empty result also shows that each call replaces what the
	// last one left there.
	W->GetIndiceDeConsultas()->DelSegmento(FVector(10020, 10020, 500), FVector(10020, 10020, -500), Cerca);
	EXPECT_TRUE(Cerca.IsEmpty());
	W->GetIndiceDeConsultas()->DelSegmento(FVector(-9000, 0, 500), FVector(-9000, 0, -500), Cerca);
	EXPECT_EQ(Cerca.Num(), 1);
}

// A mesh whose sections are made again somewhere else is met there by the very first trace,
// before anything has cooked its new collision.
TEST(IndiceDeConsultasTest, NewSectionsAreFoundWhereTheyAre)
{
	UWorld* W = NewObject<UWorld>();
	AActor* A = W->SpawnActor<AActor>();
	auto* Malla = Componente<UProceduralMeshComponent>(A, "Malla");
	Rejilla(Malla, 0, 4, 100.0, 0.0);
	FHitResult G;
	// Twice: the first trace cooks the collision, which has the index look again at the next one.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, FVector(50, 50, 100), FVector(50, 50, -100), ECollisionChannel::Visibility, FCollisionQueryParams()));
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, FVector(50, 50, 100), FVector(50, 50, -100), ECollisionChannel::Visibility, FCollisionQueryParams()));
	// Same section number, 50 m higher. The next trace must follow with no query in between, since
	// an earlier one could bring the index up to date and hide a stale place.
	Rejilla(Malla, 0, 4, 100.0, 5000.0);
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, FVector(50, 50, 5100), FVector(50, 50, 4900), ECollisionChannel::Visibility, FCollisionQueryParams()));
	// The old place must be empty too: finding the new surface does not prove that the previous
	// one was dropped.
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, FVector(50, 50, 100), FVector(50, 50, -100), ECollisionChannel::Visibility, FCollisionQueryParams()));
}
