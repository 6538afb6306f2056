/*
 * Runs a first-person character on foot: each tick turns crouching, stamina and ground type into
 * movement limits, then drives footsteps and camera height. While Trepando is set, Tick hands over
 * to PasoDeTrepa and skips the rest. Otherwise it refreshes the ground, updates stamina, and only
 * then calls ActualizarVelocidad, whose choice of gait depends on that stamina. One velocity
 * reading, V, feeds stamina, step timing and head bob. Lengths are in centimetres, so the
 * squared-speed limit of 2500 means 50 cm/s.
 */
#include "Explorador/MulvoExplorador.h"

#include "Audio/AudioComponent.h"
#include "Consola/MulvoVariables.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/pisada_y_suelo.h"
#include "Physics/ShapeComponents.h"
#include "Render/CameraComponent.h"

#include <algorithm>
#include <cmath>
#include "Platform/EtapasDelFotograma.h"

IMPLEMENT_MULVO_CLASS(AMulvoExplorador, "MulvoExplorador")

namespace
{
	// The rest level of a walker with no player controller (the needs' starting energy).
	constexpr double DescansoDelHogar = 90.0;
	// Used both to synthesise the samples and as the wave's SampleRate; if the two differed, steps
	// would play at the wrong pitch and length.
	constexpr int32 FrecuenciaDePisada = 22050;
}

AMulvoExplorador::AMulvoExplorador()
{
	PrimaryActorTick.bCanEverTick = true;
	// Only yaw turns the body. Pitch reaches the view through the camera's
	// bUsePawnControlRotation, so looking up or down never tilts the capsule.
	bUseControllerRotationYaw = true;
	bUseControllerRotationPitch = false;
	bUseControllerRotationRoll = false;
	Capsula->SetCapsuleRadius(34.f);
	Capsula->SetCapsuleHalfHeight(88.f);
	Camara = CreateDefaultSubobject<UCameraComponent>("Camara");
	Camara->SetupAttachment(Capsula);
	Camara->SetRelativeLocation(FVector(0, 0, BaseEyeHeight));
	Camara->bUsePawnControlRotation = true;
	CrouchedEyeHeight = 40.f;
	UCharacterMovementComponent* M = Movimiento;
	M->MaxWalkSpeed = 300.f;
	M->JumpZVelocity = 420.f;
	M->AirControl = 0.2f;
	M->MaxStepHeight = 50.f;
	M->SetWalkableFloorAngle(55.f);
	M->bUseFlatBaseForFloorChecks = true;
	M->NavAgentProps.bCanCrouch = true;
	M->PerchAdditionalHeight = 40.f;
	// Crouched, the capsule centre sits 55 cm above the floor, and CrouchedEyeHeight adds 40,
	// which puts the eyes at 95 cm.
	M->SetCrouchedHalfHeight(55.f);
	M->bCanWalkOffLedgesWhenCrouching = true;
}

AMulvoExplorador::~AMulvoExplorador() = default;

mulvo::escena::Marcha AMulvoExplorador::MarchaActual() const
{
	using mulvo::escena::Marcha;
	// Crouching wins over a sprint request, and a sprint needs breath, stamina and an expired wait
	// all at once; failing one of them gives a walk.
	if (bIsCrouched) return Marcha::Agachado;
	if (QuiereCorrer && !SinAliento && Aguante > 0.0 && EsperaParaCorrer <= 0.f) return Marcha::Correr;
	return Marcha::Andar;
}

void AMulvoExplorador::ActualizarVelocidad()
{
	UCharacterMovementComponent* M = GetCharacterMovement();
	if (!M) return;
	const mulvo::escena::AjustesDeMarcha A = mulvo::escena::ajustes_de_marcha(MarchaActual(), SueloBajoLosPies, FactorDeVelocidad);
	M->MaxWalkSpeed = M->MaxWalkSpeedCrouched = A.Velocidad;
	M->MaxAcceleration = A.Aceleracion;
	M->BrakingDecelerationWalking = A.Frenado;
	M->GroundFriction = A.Friccion;
}

void AMulvoExplorador::PonerRitmo(float Factor)
{
	// Written as a negated comparison so that a NaN factor is rejected too: NaN > 1e-8 is false,
	// so the method returns.
	if (!(std::abs(Factor - FactorDeVelocidad) > 1e-8f)) return;
	FactorDeVelocidad = Factor;
	ActualizarVelocidad();
}

void AMulvoExplorador::Tick(float DeltaSeconds)
{
	MULVO_ETAPA("explorador");
	Super::Tick(DeltaSeconds);
	const float Dt = DeltaSeconds;
	if (Trepando)
	{
		PasoDeTrepa(Dt);
		return;
	}
	UCharacterMovementComponent* M = GetCharacterMovement();
	if (!M) return;
	// A teleport's arrival lasts while he stands where it put him: the ground streamed in under him may still
	// settle and drop him. Walking off ends it.
	if (LlegadaSinCaida && M->IsMovingOnGround() && GetVelocity().SizeSquared2D() > 100.0) LlegadaSinCaida = false;

	RelojDelSuelo += Dt;
	if (RelojDelSuelo >= 0.5f)
	{
		// Without this game mode the last known ground is kept.
		RelojDelSuelo = 0.f;
		const UWorld* W = GetWorld();
		if (const auto* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr)
			SueloBajoLosPies = uint8(mulvo::escena::suelo_por_el_tiempo(GM->CieloActual.Nieve, GM->CieloActual.Agua, GM->CieloActual.Temperatura));
	}

	if (CarreraForzada > 0.f)
	{
		CarreraForzada -= Dt;
		// The frame that uses up the time already clears the sprint: 0.01 s left minus a 0.016 s
		// frame is negative, though that frame still pushes forward.
		QuiereCorrer = CarreraForzada > 0.f;
		AddMovementInput(FRotator(0, GetControlRotation().Yaw, 0).RotateVector(FVector(1, 0, 0)), 1.f);
	}

	const FVector V = GetVelocity();
	const bool bCorriendo = QuiereCorrer && V.SizeSquared2D() > 2500.0 && !bIsCrouched && M->IsMovingOnGround();
	mulvo::escena::Aliento A{Aguante, SinAliento};
	const AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	mulvo::escena::respirar(A, bCorriendo, PC ? PC->Necesidades.Energia : DescansoDelHogar, Dt);
	Aguante = A.Aguante;
	SinAliento = A.SinAliento;
	EsperaParaCorrer = std::max(EsperaParaCorrer - Dt, 0.f);

	// A jump of more than 10 m in one frame is a teleport or an origin move, not a fall.
	const double Z = GetRootComponent() ? GetActorLocation().Z : 0.0;
	if (std::abs(Z - UltimaAltura) > 1000.0) AlturaDeInicioDeCaida = Z;
	UltimaAltura = Z;
	// Keeps the highest point of the fall, so a jump counts from its top and not from the
	// take-off.
	if (M->IsFalling()) AlturaDeInicioDeCaida = std::max(AlturaDeInicioDeCaida, Z);

	ActualizarVelocidad();
	DesfaseDeOjos = float(mulvo::escena::desfase_tras(DesfaseDeOjos, Dt));

	if (M->IsMovingOnGround() && !EstaSentado)
	{
		// From cm/s to m/s: a speed of 300 becomes 3.0.
		const double Ms = V.Size2D() * 0.01;
		const double Intervalo = mulvo::escena::intervalo_de_pisada(Ms);
		if (Intervalo <= 0.0) RelojDelPaso = 0.f;
		else
		{
			RelojDelPaso += Dt;
			if (RelojDelPaso >= Intervalo)
			{
				RelojDelPaso = 0.f;
				Pisada(float(Ms));
			}
		}
	}

	// The head-bob option of the controls table comes with the controls; until then it is on.
	mulvo::escena::Cabeceo B;
	if (M->IsMovingOnGround())
	{
		const double S = V.Size2D();
		RecorridoDeCabeceo += Dt * S;
		B = mulvo::escena::cabeceo(RecorridoDeCabeceo, S);
	}
	PonerCamara(B.Lateral, B.Vertical);
}

void AMulvoExplorador::PonerCamara(double Lateral, double Vertical)
{
	if (!Camara) return;
	// The camera hangs from the capsule's centre, so the seated height of 115 cm above its base
	// loses the half height: 115 - 88 = 27.
	const double Ojos = EstaSentado ? 115.0 - Capsula->GetScaledCapsuleHalfHeight() : (bIsCrouched ? CrouchedEyeHeight : BaseEyeHeight);
	Camara->SetRelativeLocation(FVector(0, Lateral, Ojos + DesfaseDeOjos + Vertical - AgachadoDePose));
}

void AMulvoExplorador::Pisada(float Velocidad)
{
	const AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	// A muted step, or one without this controller, leaves SueloDelPaso and NumeroDePaso
	// unchanged.
	if (!PC || mulvo::consola::CVarPasos.GetValueOnGameThread() == 0) return;
	const UCharacterMovementComponent* M = GetCharacterMovement();
	const uint8 Superficie = PC->SueloParaPisada(M ? M->CurrentFloor.HitResult : FHitResult(), SueloBajoLosPies);
	SueloDelPaso = Superficie;
	++NumeroDePaso;
	const std::vector<int16_t> Muestras = mulvo::escena::sonido_de_pisada(Superficie, uint32(NumeroDePaso), FrecuenciaDePisada,
	                                                                      mulvo::escena::ganancia_de_pisada(bIsCrouched, Velocidad));
	USoundWaveProcedural* Onda = NewObject<USoundWaveProcedural>();
	Onda->SampleRate = FrecuenciaDePisada;
	Onda->NumChannels = 1;
	// Samples over rate gives seconds: 11025 samples last 0.5 s.
	Onda->Duration = float(Muestras.size()) / float(FrecuenciaDePisada);
	Onda->QueueAudio(reinterpret_cast<const uint8*>(Muestras.data()), int32(Muestras.size() * sizeof(int16_t)));
	UGameplayStatics::PlaySoundAtLocation(this, Onda, GetActorLocation() - FVector(0, 0, Capsula->GetScaledCapsuleHalfHeight()));
}

float AMulvoExplorador::BajarVista()
{
	DesfaseDeVista() -= 6.f;
	return DesfaseDeVista();
}
