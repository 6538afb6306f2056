/*
 * Drives the game framework by hand and checks what it did: worlds that spawn, tick and destroy
 * actors, the ownership of objects, attached transforms, timers, tickers, the task pool, the
 * clock, class lookup and the canvas. Each world test builds its own UWorld, steps it with Tick
 * where time has to pass, and deletes it at the end. The helper actors note what happens to them
 * in static members, which run on from one test to the next, so a test clears them or compares
 * with a value taken earlier. The task pool and the clock are shared too: a test that makes them
 * inline or virtual puts them back as its last step.
 */
#include "Framework/Canvas.h"
#include "Framework/World.h"
#include "Objects/Registry.h"
#include "Platform/Tasks.h"
#include "Platform/Ticker.h"
#include "Platform/Time.h"
#include "trabajadores_retenidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
	// Notes its begin, ticks and end of play. Finales and Orden are static so that they outlive
	// the actors: the end of play can be counted after the actor is deleted, and the pointers in
	// Orden may be compared but not followed once their world is gone.
	class AContador : public AActor
	{
		MULVO_CLASS(AContador, AActor)
	public:
		AContador()
		{
			PrimaryActorTick.bCanEverTick = true;
			// The attachment and transform tests hang components from this root and move the actor
			// through it.
			RootComponent = CreateDefaultSubobject<USceneComponent>("Raiz");
		}
		void BeginPlay() override { ++Empiezos; }
		void Tick(float) override { Orden.Add(this); }
		void EndPlay(EEndPlayReason) override { ++Finales; }
		int32 Empiezos = 0;
		static inline int32 Finales = 0;
		static inline TArray<AActor*> Orden;
	};
	IMPLEMENT_MULVO_CLASS(AContador, "Contador")

	class AModoDePrueba : public AGameModeBase
	{
		MULVO_CLASS(AModoDePrueba, AGameModeBase)
	public:
		void InitGame(const FString&, const FString&, FString&) override
		{
			bIniciado = true;
			GetWorld()->SpawnActor<APlayerStart>(FVector(100, 200, 300), FRotator(0, 90, 0));
		}
		// Written to the same list as the counters' ticks, so the order between the mode and the
		// actors can be read from it.
		void Tick(float) override { AContador::Orden.Add(this); }
		bool bIniciado = false;
	};
	IMPLEMENT_MULVO_CLASS(AModoDePrueba, "ModoDePrueba")
}

TEST(WorldTest, StartsPlayAndTicksTheGameModeFirst)
{
	// Ticks left by an earlier test would break the count of three below.
	AContador::Orden.Reset();
	UWorld* W = NewObject<UWorld>();
	AContador* Antes = W->SpawnActor<AContador>();
	AModoDePrueba* Modo = nullptr;
	ASSERT_TRUE(W->IniciarJuego(AModoDePrueba::StaticClass()));
	Modo = W->GetAuthGameMode<AModoDePrueba>();
	ASSERT_NE(Modo, nullptr);
	EXPECT_TRUE(Modo->bIniciado);
	EXPECT_EQ(Antes->Empiezos, 1);
	ASSERT_NE(W->GetFirstPlayerController(), nullptr);
	ASSERT_NE(W->GetFirstPlayerController()->GetPawn(), nullptr);
	EXPECT_TRUE(W->GetFirstPlayerController()->GetPawn()->GetActorLocation().IsZero() ||
	            W->GetFirstPlayerController()->GetPawn()->GetRootComponent() == nullptr);
	AContador* Despues = W->SpawnActor<AContador>();
	EXPECT_EQ(Despues->Empiezos, 1); // spawned during play: begins at once
	W->Tick(1.f / 60.f);
	ASSERT_EQ(AContador::Orden.Num(), 3);
	// The mode is made by IniciarJuego, after Antes was spawned, and still ticks before it; the
	// two counters keep the order they were spawned in.
	EXPECT_EQ(AContador::Orden[0], Modo);
	EXPECT_EQ(AContador::Orden[1], Antes);
	EXPECT_EQ(AContador::Orden[2], Despues);
	delete W;
}

TEST(WorldTest, AnActorWithoutANameIsCalledByItsClassAndOrder)
{
	UWorld* W = NewObject<UWorld>();
	FActorSpawnParameters P;
	P.Name = FName("Puerta");
	const AContador* A = W->SpawnActor<AContador>();
	const AContador* B = W->SpawnActor<AContador>();
	const AActor* C = W->SpawnActor(AContador::StaticClass(), FTransform(), P);
	// Searching backwards from position 0 can match only at the start, so this checks the prefix
	// without tying the test to a number.
	EXPECT_EQ(A->GetName().Utf8().rfind("Contador_", 0), 0u) << A->GetName().Utf8();
	EXPECT_NE(A->GetName(), B->GetName());
	EXPECT_EQ(C->GetName(), FString("Puerta"));
	// Asked for as a name, the numbered one is the name of its text; a rename drops the number.
	EXPECT_EQ(A->GetFName(), FName(A->GetName()));
	EXPECT_NE(A->GetFName(), B->GetFName());
	AContador* D = W->SpawnActor<AContador>();
	D->Rename(FName("Ventana"));
	EXPECT_EQ(D->GetName(), FString("Ventana"));
	EXPECT_EQ(D->GetFName(), FName("Ventana"));
	delete W;
}

TEST(WorldTest, DestroyRemovesAtTheEndOfTheFrameAndWeakPointersNotice)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	AContador* A = W->SpawnActor<AContador>();
	TWeakObjectPtr<AContador> Debil(A);
	// Finales is not reset between tests, so only the difference means something.
	const int32 FinalesAntes = AContador::Finales;
	EXPECT_TRUE(A->Destroy());
	EXPECT_TRUE(A->Destroy()); // idempotent
	EXPECT_FALSE(Debil.IsValid()); // marked: no longer handed out
	// Destroy only marks the actor; it stays in the list until the Tick below removes it, so the
	// raw pointer could still be used for the second Destroy.
	EXPECT_TRUE(W->GetActors().Contains(A));
	W->Tick(0.1f);
	EXPECT_FALSE(W->GetActors().Contains(A));
	// One end of play, although Destroy was called twice.
	EXPECT_EQ(AContador::Finales, FinalesAntes + 1);
	// A new object in the freed slot is not mistaken for the old one.
	AContador* B = W->SpawnActor<AContador>();
	EXPECT_FALSE(Debil.IsValid());
	EXPECT_TRUE(TWeakObjectPtr<AContador>(B).IsValid());
	TWeakObjectPtr<UWorld> MundoDebil(W);
	delete W;
	EXPECT_FALSE(MundoDebil.IsValid());
}

namespace
{
	// Notes at its end of play which of the actors noted before still exist.
	class AQueAnota : public AActor
	{
		MULVO_CLASS(AQueAnota, AActor)
	public:
		AQueAnota() { PrimaryActorTick.bCanEverTick = true; }
		void Tick(float) override { ++Ticks; }
		void EndPlay(EEndPlayReason) override
		{
			// Index and serial are noted instead of pointers, since the earlier actors may be
			// freed by now. None of them should resolve, which holds only if each actor is deleted
			// before the next one ends play. The flag is only ever or-ed, so a single survivor
			// leaves it true.
			for (const auto& [Indice, Serie] : Terminados) bAnteriorVivo |= FTablaDeObjetos::Resolver(Indice, Serie) != nullptr;
			Terminados.push_back({IndiceDeObjeto(), SerieDeObjeto()});
		}
		int32 Ticks = 0;
		static inline std::vector<std::pair<int32, uint32>> Terminados;
		static inline bool bAnteriorVivo = false;
	};
	IMPLEMENT_MULVO_CLASS(AQueAnota, "QueAnota")
}

TEST(WorldTest, ManyActorsDestroyedInOneFrameGoOneByOneAndTheOthersStay)
{
	AQueAnota::Terminados.clear();
	AQueAnota::bAnteriorVivo = false;
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	std::vector<AQueAnota*> Todos;
	for (int32 I = 0; I < 300; ++I) Todos.push_back(W->SpawnActor<AQueAnota>());
	// Both counts are taken after the spawning, so the differences below come from the removal
	// alone.
	const int32 Antes = FTablaDeObjetos::NumVivos(), ActoresAntes = W->GetActors().Num();
	std::vector<std::pair<int32, uint32>> Muertos;
	// Indices 0, 3, ... 297 make 100 actors, the 100 subtracted below. Every removed one has
	// survivors beside it, so closing the gaps in the list has to keep them all.
	for (int32 I = 0; I < 300; I += 3)
	{
		// Noted before the tick, since the actor can't be asked for them once it is deleted.
		Muertos.push_back({Todos[size_t(I)]->IndiceDeObjeto(), Todos[size_t(I)]->SerieDeObjeto()});
		Todos[size_t(I)]->Destroy();
	}
	W->Tick(0.1f);
	// In the actors' order, each ended play after the one before it was deleted.
	EXPECT_EQ(AQueAnota::Terminados, Muertos);
	EXPECT_FALSE(AQueAnota::bAnteriorVivo);
	EXPECT_EQ(W->GetActors().Num(), ActoresAntes - 100);
	EXPECT_EQ(FTablaDeObjetos::NumVivos(), Antes - 100);
	for (int32 I = 0; I < 300; ++I)
		if (I % 3 != 0)
		{
			// A survivor skipped or visited twice in the frame of the removal would show another
			// count here.
			EXPECT_EQ(Todos[size_t(I)]->Ticks, 1);
			EXPECT_EQ(Todos[size_t(I)]->GetOuter(), W);
		}
	W->Tick(0.1f);
	EXPECT_EQ(Todos[1]->Ticks, 2);
	delete W;
}

TEST(ObjectTest, FreeingAListOfChildrenLeavesWhatIsNotAChild)
{
	UObject* Padre = NewObject<UObject>();
	UObject* Otro = NewObject<UObject>();
	UObject* Hijo = NewObject<UObject>(Padre);
	UObject* Queda = NewObject<UObject>(Padre);
	TWeakObjectPtr<UObject> HijoDebil(Hijo), QuedaDebil(Queda), OtroDebil(Otro);
	std::vector<UObject*> Vistos;
	// The list mixes an object of another outer, a null and a repeat. The callback gets Otro and
	// Hijo once each: the null and the second Hijo are passed over, and Otro is shown to it but
	// not freed, because Padre is not its outer.
	Padre->LiberarHijos({Otro, Hijo, nullptr, Hijo}, [&](UObject* O) { Vistos.push_back(O); });
	EXPECT_EQ(Vistos, (std::vector<UObject*>{Otro, Hijo}));
	EXPECT_FALSE(HijoDebil.IsValid());
	EXPECT_TRUE(OtroDebil.IsValid());
	EXPECT_TRUE(QuedaDebil.IsValid());
	delete Padre; // Queda with it, once
	EXPECT_FALSE(QuedaDebil.IsValid());
	// Never a child of Padre, so it has to be deleted apart.
	delete Otro;
}

TEST(WorldTest, AComponentDeletedWithItsActorLeavesNoAttachmentBehind)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	AContador* Portador = W->SpawnActor<AContador>();
	AContador* Carga = W->SpawnActor<AContador>();
	AContador* Base = W->SpawnActor<AContador>();
	// Only the address is needed: after the tick the component is gone, and the pointer is
	// compared but not followed.
	USceneComponent* Suelta = Carga->GetRootComponent();
	Carga->GetRootComponent()->SetupAttachment(Portador->GetRootComponent());
	// Base hangs from Carga and Carga from Portador, so destroying the middle one has to undo a
	// link on each side: its entry among the parent's children and the child's pointer to its
	// parent.
	Base->GetRootComponent()->SetupAttachment(Carga->GetRootComponent());
	Carga->Destroy();
	W->Tick(0.1f);
	EXPECT_FALSE(Portador->GetRootComponent()->GetAttachChildren().Contains(Suelta));
	EXPECT_EQ(Base->GetRootComponent()->GetAttachParent(), nullptr);
	delete W;
}

namespace
{
	// A component's world transform worked out afresh from the relative ones up its chain.
	FTransform TransformAfresco(const USceneComponent* C)
	{
		// Climbs until a component has no parent, with the own transform on the left of each
		// product and the parent's whole chain on the right. The grouping matters as well as the
		// order: the results are compared bit for bit, and floating-point products grouped another
		// way can round differently.
		return C->GetAttachParent() ? C->GetRelativeTransform() * TransformAfresco(C->GetAttachParent()) : C->GetRelativeTransform();
	}

	// Compares bits instead of values, since == takes 0.0 and -0.0 for equal, and a stale sign
	// would go unnoticed. Caso and Indice only tell which comparison failed.
	void EsperarMismoTransform(const FTransform& A, const FTransform& B, const char* Caso, int32 Indice)
	{
		const double X[] = {A.Rotation.X, A.Rotation.Y, A.Rotation.Z, A.Rotation.W, A.Translation.X, A.Translation.Y, A.Translation.Z, A.Scale3D.X, A.Scale3D.Y, A.Scale3D.Z};
		const double Y[] = {B.Rotation.X, B.Rotation.Y, B.Rotation.Z, B.Rotation.W, B.Translation.X, B.Translation.Y, B.Translation.Z, B.Scale3D.X, B.Scale3D.Y, B.Scale3D.Z};
		for (size_t I = 0; I < std::size(X); ++I)
			EXPECT_EQ(std::bit_cast<uint64>(X[I]), std::bit_cast<uint64>(Y[I])) << Caso << ", component " << Indice << ", value " << I << ": " << X[I] << " vs " << Y[I];
	}
}

// A world transform kept between reads is the one the chain gives now: after each kind of move of a
// parent, a grandparent or the component itself, read on the main thread and on a worker.
TEST(WorldTest, WorldTransformsFollowEveryMoveUpTheChain)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	AContador* Actor = W->SpawnActor<AContador>(FVector(100, 0, 0), FRotator(0, 30, 0));
	AContador* Otro = W->SpawnActor<AContador>(FVector(-500, 200, 10), FRotator(10, 0, 0));
	USceneComponent* Raiz = Actor->GetRootComponent();
	USceneComponent* Brazo = NewObject<USceneComponent>(Actor, "Brazo");
	USceneComponent* Mano = NewObject<USceneComponent>(Actor, "Mano");
	USceneComponent* Dedo = NewObject<USceneComponent>(Actor, "Dedo");
	USceneComponent* Codo = NewObject<USceneComponent>(Actor, "Codo");
	Brazo->SetupAttachment(Raiz);
	Mano->SetupAttachment(Brazo);
	Dedo->SetupAttachment(Mano);
	Codo->SetupAttachment(Brazo);
	Brazo->SetRelativeTransform(FTransform(FRotator(0, 0, 20), FVector(30, 0, 150), FVector(1, 1, 1.5)));
	Mano->SetRelativeLocation(FVector(60, 5, 0));
	Dedo->SetRelativeLocation(FVector(8, 0, 1));
	Codo->SetRelativeRotation(FRotator(45, 0, 0));
	// The other actor's root is included because Mano hangs from it for some of the cases.
	const std::vector<USceneComponent*> Todos = {Raiz, Brazo, Mano, Dedo, Codo, Otro->GetRootComponent()};

	struct Caso { const char* Nombre; std::function<void()> Mover; };
	// The cases run in order on the same chain, each starting from what the one before left: Mano
	// must hang from the other actor before that actor moves, and be let go before it returns to
	// the arm. Moving one case can empty another of its meaning.
	const Caso Casos[] = {
		{"as built", [] {}},
		{"the actor moved", [&] { Actor->SetActorLocation(FVector(250, -40, 12)); }},
		{"the actor turned", [&] { Actor->SetActorRotation(FRotator(0, 75, 5)); }},
		{"the arm rotated", [&] { Brazo->SetRelativeRotation(FRotator(5, 10, 15)); }},
		{"the arm scaled", [&] { Brazo->SetRelativeScale3D(FVector(2, 1, 1)); }},
		{"the hand placed in the world", [&] { Mano->SetWorldLocationAndRotation(FVector(400, 10, 90), FRotator(0, -20, 0)); }},
		{"the finger moved", [&] { Dedo->SetRelativeLocation(FVector(9, 1, 1)); }},
		{"the arm and the actor set where they are", [&] {
			 // The same values are written back: whether or not this drops the kept transforms,
			 // what is read afterwards has to match the chain.
			 Brazo->SetRelativeTransform(Brazo->GetRelativeTransform());
			 Actor->SetActorLocationAndRotation(Actor->GetActorLocation(), Actor->GetActorRotation());
		 }},
		{"the finger's zero made negative", [&] {
			 // First 0.0, then a read so that it is kept, then -0.0. The two compare equal, so a
			 // setter that skipped equal values would keep the old sign, and the bit comparison
			 // would fail.
			 Dedo->SetRelativeLocation(FVector(9, 1, 0));
			 (void)Dedo->GetComponentTransform();
			 Dedo->SetRelativeLocation(FVector(9, 1, -0.0));
			 EXPECT_TRUE(std::signbit(Dedo->GetRelativeLocation().Z));
		 }},
		{"the hand moved to the other actor", [&] { Mano->SetupAttachment(Otro->GetRootComponent()); }},
		{"the other actor moved", [&] { Otro->SetActorLocationAndRotation(FVector(-520, 260, 0), FRotator(0, 180, 0)); }},
		{"the hand let go", [&] { Mano->DetachFromComponent(); }},
		{"the hand back on the arm", [&] { Mano->AttachToComponent(Brazo); }},
		{"the root placed by its world transform", [&] { Raiz->SetWorldTransform(FTransform(FRotator(3, 4, 5), FVector(1, 2, 3), FVector(1, 1, 1))); }},
	};
	for (const Caso& C : Casos)
	{
		// Every transform is read (and kept) before the move, then compared after it.
		for (USceneComponent* S : Todos) (void)S->GetComponentTransform();
		C.Mover();
		for (size_t I = 0; I < Todos.size(); ++I)
		{
			EsperarMismoTransform(Todos[I]->GetComponentTransform(), TransformAfresco(Todos[I]), C.Nombre, int32(I));
			FTransform EnOtroHilo;
			// Joined at once, so the two threads never read at the same time: this checks the
			// value another thread gets, not simultaneous reads. The join also makes EnOtroHilo
			// ready to be read here.
			std::thread([&] { EnOtroHilo = Todos[I]->GetComponentTransform(); }).join();
			EsperarMismoTransform(EnOtroHilo, TransformAfresco(Todos[I]), C.Nombre, int32(I));
		}
	}
	// The arm goes: what hung from it keeps its relative transform, now from the world.
	for (USceneComponent* S : Todos) (void)S->GetComponentTransform();
	Brazo->DestroyComponent();
	for (USceneComponent* S : {Mano, Codo}) EsperarMismoTransform(S->GetComponentTransform(), S->GetRelativeTransform(), "the arm destroyed", 0);
	// Dedo hung from Mano and not from the arm, so it still has a parent and is compared through
	// its chain.
	EsperarMismoTransform(Dedo->GetComponentTransform(), TransformAfresco(Dedo), "the arm destroyed", 1);
	delete W;
}

TEST(ObjectTest, AChildThatFreesASiblingAsItGoesIsNotFreedTwice)
{
	struct UEnlazado : UObject
	{
		// Kept by the child itself: its outer is already cleared while it is being deleted.
		UObject* Dueno = nullptr;
		UObject* Hermano = nullptr;
		// Runs while Padre is deleting its children, and asks it to free one that may or may not
		// be gone by then, depending on the order Padre takes. It follows Dueno without a check,
		// so Dueno has to be set before the object is deleted.
		~UEnlazado() override { Dueno->LiberarHijo(Hermano); }
	};
	GetTransientPackage(); // made on first use; not counted as the test's own
	const int32 VivosAntes = FTablaDeObjetos::NumVivos();
	UObject* Padre = NewObject<UObject>();
	UObject* Primero = NewObject<UObject>(Padre);
	UEnlazado* Segundo = NewObject<UEnlazado>(Padre);
	Segundo->Dueno = Padre;
	Segundo->Hermano = Primero;
	TWeakObjectPtr<UObject> PrimeroDebil(Primero);
	delete Padre;
	EXPECT_FALSE(PrimeroDebil.IsValid());
	// Padre and both children have left the table, with none left over and none taken off twice.
	EXPECT_EQ(FTablaDeObjetos::NumVivos(), VivosAntes);
}

TEST(WorldTest, TimersFollowWorldTimeAndStopWhilePaused)
{
	UWorld* W = NewObject<UWorld>();
	int32 Uno = 0, Bucle = 0;
	FTimerHandle H1, H2;
	W->GetTimerManager().SetTimer(H1, [&] { ++Uno; }, 0.5f, false);
	W->GetTimerManager().SetTimer(H2, [&] { ++Bucle; }, 0.25f, true);
	// In this second the 0.5 s timer fires once and ends, and the repeating one fires at 0.25,
	// 0.5, 0.75 and 1.0 s: four times.
	for (int32 I = 0; I < 60; ++I) W->Tick(1.f / 60.f); // one second
	EXPECT_EQ(Uno, 1);
	EXPECT_EQ(Bucle, 4);
	EXPECT_FALSE(W->GetTimerManager().IsTimerActive(H1));
	EXPECT_TRUE(W->GetTimerManager().IsTimerActive(H2));
	W->SetPause(true);
	// The second one passes under pause: world time stays at 1 s and the timers with it, while
	// real time goes on to 2 s.
	for (int32 I = 0; I < 60; ++I) W->Tick(1.f / 60.f);
	EXPECT_EQ(Bucle, 4);
	EXPECT_NEAR(W->GetTimeSeconds(), 1.0, 1e-5);
	EXPECT_NEAR(W->GetRealTimeSeconds(), 2.0, 1e-5);
	W->SetPause(false);
	// Cleared after the pause is lifted, so the count staying at 4 is due to the clearing and not
	// to the pause.
	W->GetTimerManager().ClearTimer(H2);
	for (int32 I = 0; I < 60; ++I) W->Tick(1.f / 60.f);
	EXPECT_EQ(Bucle, 4);
	delete W;
}

TEST(TickerTest, FiresAfterTheDelayAndKeepsWhileTrue)
{
	FTSTicker T;
	int32 Veces = 0, Siempre = 0;
	// Returning false takes the ticker out after its first call; the one below returns true and,
	// given no delay, is called on every tick.
	T.AddTicker([&](float) { ++Veces; return false; }, 1.f);
	T.AddTicker([&](float) { ++Siempre; return true; });
	// 59 ticks make about 0.983 s, short of the delay. Of the two after them, the first reaches
	// the second and the other shows that the ticker does not fire again; together they make the
	// 61 calls counted below.
	for (int32 I = 0; I < 59; ++I) T.Tick(1.f / 60.f);
	EXPECT_EQ(Veces, 0);
	T.Tick(1.f / 60.f);
	T.Tick(1.f / 60.f);
	EXPECT_EQ(Veces, 1);
	EXPECT_EQ(Siempre, 61);
	EXPECT_EQ(T.NumTickers(), 1);
}

TEST(TasksTest, PoolFinishesEveryJobAndInlineRunsAtOnce)
{
	FPoolDeTareas& P = FPoolDeTareas::Get();
	std::atomic<int32> Suma{0};
	TArray<UE::Tasks::FTask> Tareas;
	for (int32 I = 1; I <= 100; ++I) Tareas.Add(UE::Tasks::Launch("suma", [&Suma, I] { Suma += I; }));
	P.EsperarTodas();
	EXPECT_EQ(Suma.load(), 5050);
	for (auto& T : Tareas) EXPECT_TRUE(T.IsCompleted());
	// Inline, Launch runs the job on the calling thread before it returns, so X can be read next
	// without waiting.
	P.SetEnLinea(true);
	int32 X = 0;
	auto T = UE::Tasks::Launch("en linea", [&X] { X = 7; });
	EXPECT_EQ(X, 7);
	EXPECT_TRUE(T.IsCompleted());
	P.SetEnLinea(false);
	int32 Juego = 0;
	// The job only queues the inner function. EsperarTodas waits for the jobs and not for that
	// queue, so Juego stays 0 until this thread runs the queue itself.
	UE::Tasks::Launch("vuelta", [&P, &Juego] { P.EncolarEnHiloDeJuego([&Juego] { Juego = 1; }); });
	P.EsperarTodas();
	EXPECT_EQ(Juego, 0);
	P.EjecutarColaDelHiloDeJuego();
	EXPECT_EQ(Juego, 1);
}

TEST(TasksTest, ParallelForRunsEveryIndexOnceAndReturnsWhenAllAreDone)
{
	FPoolDeTareas& P = FPoolDeTareas::Get();
	for (bool bEnLinea : {false, true})
	{
		P.SetEnLinea(bEnLinea);
		// Busy workers do not hold it up: the caller takes what they have not.
		UE::Tasks::Launch("ocupado", [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
		// Each index has an element of its own, so the counts need no lock; Orden grows from
		// several threads and does.
		std::vector<int32> Veces(500, 0), Orden;
		std::mutex Cerrojo;
		ParallelFor(500, [&](int32 I) {
			++Veces[size_t(I)];
			std::lock_guard<std::mutex> G(Cerrojo);
			Orden.push_back(I);
		});
		EXPECT_EQ(std::count(Veces.begin(), Veces.end(), 1), 500);
		// Inline, the calls come one after another from index 0; among workers no order is
		// promised, so none is checked.
		if (bEnLinea) { EXPECT_TRUE(std::is_sorted(Orden.begin(), Orden.end())); }
		ParallelFor(0, [](int32) { FAIL(); });
		// The sleeping job may outlast the loops, and is waited for before the mode changes again.
		P.EsperarTodas();
	}
	P.SetEnLinea(false);
}

TEST(TasksTest, WaitingOnAJobNoWorkerHasTakenRunsItOnTheWaitingThread)
{
	FPoolDeTareas& P = FPoolDeTareas::Get();
	P.EsperarTodas();
	// Every worker held until the end, so nothing behind them can start.
	FTrabajadoresRetenidos Retenidos;
	std::thread::id Donde;
	std::atomic<int32> Otros{0};
	// With every worker held, nothing writes Donde until Wait runs the job here, which is why it
	// must equal this thread's id.
	const UE::Tasks::FTask Esperada = UE::Tasks::Launch("esperada", [&Donde] { Donde = std::this_thread::get_id(); });
	UE::Tasks::FTask Detras = UE::Tasks::Launch("detras", [&Otros] { ++Otros; });
	Esperada.Wait();
	EXPECT_TRUE(Esperada.IsCompleted());
	EXPECT_EQ(Donde, std::this_thread::get_id());
	// Wait took only the job it was asked for, not the one queued behind it.
	EXPECT_FALSE(Detras.IsCompleted());
	Retenidos.Soltar();
	// The pool's count and wake-ups stay right: the rest runs, and later jobs too.
	Detras.Wait();
	for (int32 I = 0; I < 20; ++I) UE::Tasks::Launch("despues", [&Otros] { ++Otros; });
	P.EsperarTodas();
	// One from Detras and 20 from the loop.
	EXPECT_EQ(Otros.load(), 21);
	// The job run by the waiting thread has to leave the count as well, or the pool would still
	// show one in progress.
	EXPECT_EQ(P.EnCurso(), 0);
}

TEST(TasksTest, JobsLaunchedFromManyThreadsAtOnceEachRunOnce)
{
	FPoolDeTareas& P = FPoolDeTareas::Get();
	P.EsperarTodas();
	static constexpr int32 Hilos = 6, PorHilo = 2000;
	// 6 x 2,000 = 12,000 counters for the jobs of the threads, then as many for the jobs launched
	// from those: job K counts at K, and its own at 12,000 + K. The size is fixed from the start
	// because the jobs hold references to it.
	std::vector<std::atomic<int32>> Veces(size_t(Hilos * PorHilo * 2));
	std::vector<std::thread> Lanzadores;
	// One place for each thread, which keeps its latest job there, so the threads never write to
	// the same element.
	std::vector<UE::Tasks::FTask> Ultimas(Hilos);
	for (int32 H = 0; H < Hilos; ++H)
		Lanzadores.emplace_back([&, H] {
			for (int32 I = 0; I < PorHilo; ++I)
			{
				const size_t K = size_t(H * PorHilo + I);
				// Every other job launches one more from its worker.
				Ultimas[size_t(H)] = UE::Tasks::Launch("junto", [&Veces, K] {
					++Veces[K];
					if (K % 2 == 0) UE::Tasks::Launch("de un trabajo", [&Veces, K] { ++Veces[size_t(Hilos * PorHilo) + K]; });
				});
			}
		});
	for (std::thread& T : Lanzadores) T.join();
	for (const UE::Tasks::FTask& T : Ultimas) T.Wait();
	// Ultimas holds just the last job of each thread; the earlier ones, and those launched by
	// jobs, are covered only by this wait.
	P.EsperarTodas();
	for (size_t K = 0; K < size_t(Hilos * PorHilo); ++K)
	{
		ASSERT_EQ(Veces[K].load(), 1) << K;
		// Even jobs launched one more and odd ones none, so a lost job and a repeated one both
		// show.
		ASSERT_EQ(Veces[size_t(Hilos * PorHilo) + K].load(), K % 2 == 0 ? 1 : 0) << K;
	}
	EXPECT_EQ(P.EnCurso(), 0);
}

TEST(ClockTest, VirtualClockMovesOnReadsAndSteps)
{
	// Starts at 10 s and moves 0.001 s on each read: the first gives 10.001 and the second 10.002.
	// One second forward makes 11.002, and the read after it 11.003.
	FRelojDePlataforma::UsarVirtual(10.0, 0.001);
	const double A = FPlatformTime::Seconds();
	const uint64 C = FPlatformTime::Cycles64();
	EXPECT_NEAR(A, 10.001, 1e-9);
	EXPECT_NEAR(FPlatformTime::ToSeconds64(C), 10.002, 1e-6);
	FRelojDePlataforma::AvanzarVirtual(1.0);
	EXPECT_NEAR(FPlatformTime::Seconds(), 11.003, 1e-9);
	// The base is the date at virtual second 0, so at 15 s the clock stands at 00:00:05 of the
	// next day, and the carry runs through minute, hour, day, month and year.
	FDateTime::FijarBaseVirtual({1996, 12, 31, 23, 59, 50});
	FRelojDePlataforma::UsarVirtual(15.0, 0.0);
	const FDateTime D = FDateTime::Now();
	EXPECT_EQ(D.ToString("%d/%m/%Y %H:%M"), FString("01/01/1997 00:00"));
	FRelojDePlataforma::UsarReal();
}

TEST(RegistryTest, FindsClassesByPathWithABaseCheck)
{
	// The path to look up is this package, a dot and the name given to IMPLEMENT_MULVO_CLASS,
	// which has no leading A.
	FRegistroDeClases::Get().RegistrarClase("/Script/Prueba", AContador::StaticClass());
	EXPECT_EQ(LoadClassPorRuta("/Script/Prueba.Contador", AActor::StaticClass()), AContador::StaticClass());
	// The class is found but does not derive from the base asked for, so the answer is null and
	// not a class of the wrong kind.
	EXPECT_EQ(LoadClassPorRuta("/Script/Prueba.Contador", AGameModeBase::StaticClass()), nullptr);
	EXPECT_EQ(LoadClassPorRuta("/Script/Prueba.NoEsta", nullptr), nullptr);
	UObject* O = AContador::StaticClass()->Construir();
	EXPECT_TRUE(O->IsA<AActor>());
	EXPECT_NE(Cast<AContador>(O), nullptr);
	EXPECT_EQ(Cast<AGameModeBase>(O), nullptr);
	// Built straight from its class and given to no world, so the test deletes it.
	delete O;
}

TEST(CanvasTest, RecordsDrawCallsAndMeasuresText)
{
	UCanvas* C = NewObject<UCanvas>();
	C->DrawText("Hola", FLinearColor::White, 10, 20);
	C->DrawTile(0, 0, 50, 10, FLinearColor(0, 0, 0, 0.5f));
	ASSERT_EQ(C->Llamadas().Num(), 2);
	EXPECT_EQ(C->Llamadas()[0].Texto, FString("Hola"));
	float W = 0, H = 0;
	// Three characters at 8 units, times the scale of 2, make 48; counting the four UTF-8 bytes
	// would give 64. The height is 16 x 2 = 32.
	C->StrLen("año", W, H, 2.f);
	EXPECT_FLOAT_EQ(W, 48.f); // three characters, not four bytes
	EXPECT_FLOAT_EQ(H, 32.f);
}
