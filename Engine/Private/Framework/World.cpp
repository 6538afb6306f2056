#include "Framework/World.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Platform/EtapasDelFotograma.h"
#include "Physics/IndiceDeConsultas.h"
#include "Platform/Tasks.h"

IMPLEMENT_MULVO_CLASS(UWorld, "World")

UWorld::UWorld() : Indice(std::make_unique<FIndiceDeConsultas>())
{
	VistaDelJuego = NewObject<UGameViewportClient>(this, FName("GameViewport"));
}

UWorld::~UWorld() { TerminarJuego(); }

AActor* UWorld::SpawnActor(UClass* Clase, const FTransform& T, const FActorSpawnParameters& P)
{
	if (!Clase || !Clase->IsChildOf(AActor::StaticClass())) return nullptr;
	AActor* A = static_cast<AActor*>(Clase->Construir());
	if (!A) return nullptr;
	A->AdoptarPor(this);
	const uint64 Orden = SiguienteOrdenDeActor++;
	// Without a name of its own an actor is called by its class and spawn order ("MulvoCasa_812"), so
	// what a query or a log line names can be told apart.
	if (P.Name.IsNone()) A->Rename(FName(Clase->GetName()), Orden);
	else A->Rename(P.Name);
	A->SetOwner(P.Owner);
	A->IniciarEnMundo(this, Orden);
	if (A->GetRootComponent()) A->SetActorTransform(T);
	Actores.Add(A);
	Indice->AnadirActor(A, Orden);
	if (bEmpezado) A->EmpezarJuego();
	return A;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (APlayerController* P : Controladores)
		if (IsValid(P)) return P;
	return nullptr;
}

bool UWorld::IniciarJuego(UClass* ClaseDeModo, const FString& Mapa, const FString& Opciones)
{
	if (bEmpezado) return false;
	if (ClaseDeModo && ClaseDeModo->IsChildOf(AGameModeBase::StaticClass()))
	{
		ModoDeJuego = static_cast<AGameModeBase*>(SpawnActor(ClaseDeModo));
		if (ModoDeJuego)
		{
			FString Error;
			ModoDeJuego->InitGame(Mapa, Opciones, Error);
			if (!Error.IsEmpty()) UE_LOG(LogTemp, Error, "InitGame: %s", *Error);
		}
	}
	// The player logs in: controller, pawn at the chosen start, HUD.
	UClass* ClaseControlador = ModoDeJuego && ModoDeJuego->PlayerControllerClass ? ModoDeJuego->PlayerControllerClass : APlayerController::StaticClass();
	APlayerController* PC = Cast<APlayerController>(SpawnActor(ClaseControlador));
	if (PC)
	{
		Controladores.Add(PC);
		// The first player is the local one: keys and pad reach the game through it.
		if (Controladores.Num() == 1) PC->SetPlayer(NewObject<ULocalPlayer>(this, "JugadorLocal"));
		AActor* Inicio = ModoDeJuego ? ModoDeJuego->ChoosePlayerStart(PC) : nullptr;
		FTransform TInicio = Inicio ? Inicio->GetActorTransform() : FTransform();
		TInicio.Scale3D = FVector(1, 1, 1);
		UClass* ClasePeon = ModoDeJuego ? ModoDeJuego->DefaultPawnClass : nullptr;
		if (APawn* Peon = Cast<APawn>(ClasePeon ? SpawnActor(ClasePeon, TInicio) : nullptr)) PC->Possess(Peon);
		PC->SetControlRotation(TInicio.Rotator());
		UClass* ClaseHud = ModoDeJuego ? ModoDeJuego->HUDClass : nullptr;
		if (AHUD* H = Cast<AHUD>(ClaseHud ? SpawnActor(ClaseHud) : nullptr))
		{
			H->SetOwner(PC);
			H->SetOwningPlayerController(PC);
			PC->SetHUD(H);
		}
	}
	bEmpezado = true;
	// Actors spawned by a BeginPlay begin play at their spawn, so walk a copy.
	++Recorridos;
	for (AActor* A : TArray<AActor*>(Actores))
		if (!A->IsPendingKill()) A->EmpezarJuego();
	--Recorridos;
	QuitarDestruidos();
	return true;
}

void UWorld::TerminarJuego()
{
	if (!bEmpezado && Actores.IsEmpty()) return;
	for (AActor* A : TArray<AActor*>(Actores)) A->TerminarJuego(EEndPlayReason::Quit);
	Temporizadores.ClearAllTimers();
	for (auto It = Actores.rbegin(); It != Actores.rend(); ++It) LiberarHijo(*It);
	Actores.Reset();
	Controladores.Reset();
	ModoDeJuego = nullptr;
	bEmpezado = false;
}

void UWorld::Tick(float DeltaSeconds)
{
	FEtapasDelFotograma::EmpezarFotograma();
	++Fotograma;
	RealTimeSeconds += DeltaSeconds;
	DeltaDelFotograma = bPausado ? 0.f : DeltaSeconds * TimeDilation;
	{
		// Results that background jobs handed back to the game thread.
		MULVO_ETAPA("cola_del_juego");
		FPoolDeTareas::Get().EjecutarColaDelHiloDeJuego();
	}
	if (!bPausado)
	{
		TiempoDelMundo += DeltaDelFotograma;
		MULVO_ETAPA("temporizadores");
		Temporizadores.Tick(DeltaDelFotograma);
	}
	++Recorridos;
	if (ModoDeJuego) ModoDeJuego->TickSiToca(DeltaDelFotograma, bPausado);
	for (AActor* A : TArray<AActor*>(Actores))
		if (A != ModoDeJuego) A->TickSiToca(bPausado ? DeltaSeconds : DeltaDelFotograma, bPausado);
	--Recorridos;
	MULVO_ETAPA("destruidos");
	QuitarDestruidos();
}

void UWorld::QuitarDestruidos()
{
	TArray<AActor*> Vivos;
	TArray<UObject*> Muertos;
	for (AActor* A : Actores)
		if (A->IsPendingKill()) Muertos.Add(A);
		else Vivos.Add(A);
	if (Muertos.IsEmpty()) return;
	Actores = std::move(Vivos);
	// Each ends play and goes before the next one ends play, as one by one; the world's list of
	// children, thousands long, is walked once for them all, not once for each of hundreds.
	LiberarHijos(Muertos, [this](UObject* O) {
		AActor* A = static_cast<AActor*>(O);
		A->TerminarJuego(EEndPlayReason::Destroyed);
		if (A == ModoDeJuego) ModoDeJuego = nullptr;
		if (APlayerController* P = Cast<APlayerController>(A)) Controladores.Remove(P);
	});
}
