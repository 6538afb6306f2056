// The train gallery: a year's trains lined up in a field near the player, and
// the look at the nearest train.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Physics/Collision.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	// Degrees in a radian; dividing an angle in degrees by it gives radians.
	constexpr double Grados = 180.0 / std::numbers::pi;
}

void AMulvoPrimeraEscenaGameMode::GaleriaDeTrenes(int32 Ano, int32 Servicio, int32 Cuantos)
{
	// The old row goes before the checks below, so a call with a year of 0 or less just clears the
	// gallery.
	for (AMulvoCuerpo* T : TrenesDeGaleria)
		if (T) T->Destroy();
	TrenesDeGaleria.Reset();
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!W || !Peon || Ano <= 0) return;

	std::string Salida = "Origen", Llegada = "Destino";
	if (!LineasDeTransporte().empty())
	{
		Salida = LineasDeTransporte()[0].NombreDeOrigen;
		Llegada = LineasDeTransporte()[0].NombreDeDestino;
	}

	const FMulvoGlobalCoord Jugador = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	// The site is searched for once and kept in global coordinates; later calls reuse it even if
	// the player has moved, and convert it with the current Origen.
	if (!GaleriaColocada)
	{
		GaleriaColocada = true;
		double Mejor = 199999.0;
		SitioDeLaGaleriaDeTrenes = Jugador;
		for (int32 I = 1; I <= 8; ++I)
			for (int32 K = 0; K < 12; ++K)
			{
				// Twelve directions, 30 degrees apart, on eight rings from 40000 to 320000 mm
				// around the player.
				const double A = double(K) * 30.0 / Grados, R = double(I) * 40000.0;
				const int64 X = Jugador.XMm + int64(std::llround(R * std::cos(A))), Y = Jugador.YMm + int64(std::llround(R * std::sin(A)));
				double Puntos = R;
				for (const Municipio& M : MunicipiosDeLaRed)
					if (M.DistanciaAlCentro(Jugador.XMm, Jugador.YMm) <= 8000000.0) Puntos = std::min(Puntos, M.DistanciaAlCentro(X, Y));
				// A candidate scores the smaller of its distance from the player and from the
				// nearby town centres. The first to reach 200000 is kept: a later one would need
				// over 400000, beyond the outermost ring. The four inner rings can't qualify, and
				// if no candidate does, the site stays at the player's position.
				if (Puntos > Mejor + (Mejor > 199999.0 ? 200000.0 : 0.0))
				{
					Mejor = Puntos;
					SitioDeLaGaleriaDeTrenes = {X, Y, Jugador.ZMm};
				}
			}
	}

	// A negative service asks for a mixed row: types 0 to 10 once each, then a twelfth train of
	// type 1 on a track with estado 2 and no electrification. Cuantos counts only for a single
	// service.
	const bool bMezcla = Servicio < 0;
	const int32 N = bMezcla ? 12 : std::clamp(Cuantos, 1, 30);
	const FVector Lugar = SitioDeLaGaleriaDeTrenes.AVectorLocal(Origen);
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	for (int32 I = 0; I < N; ++I)
	{
		const bool bLenta = bMezcla && I == 11;
		const uint8 Tipo = uint8(bLenta ? 1 : (bMezcla ? I % 11 : Servicio % 11));
		PeticionDeTren P;
		P.ano = Ano;
		P.servicio = Tipo;
		P.via.estado = bLenta ? 2 : ((Tipo == 5 || Tipo == 6 || Tipo == 7) && Ano >= 1992 ? 1 : 0);
		P.via.electrificada = !bLenta && Ano >= 1960;
		P.via.clave = uint64(Ano) * 31u + uint64(I);
		// The seed depends on year and place alone, so repeating a call asks for the same trains.
		P.semilla = splitmix64(uint64(int64(Ano) + int64(I) * 7919));
		const FormacionDeTren F = formar_tren(P);
		DescripcionDeCuerpo D;
		malla_de_tren(D, F, Salida, Llegada, P.via.electrificada, 0, -1);
		FVector Donde(Lugar.X - D.LargoDeTren / 2.0, Lugar.Y + 650.0 * I, 0.0);
		// Terrain height is asked for in global millimetres, so the local position is converted
		// back first. Each train gets the height at its own spot.
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Donde, Origen);
		Donde.Z = AlturaDelTerreno(double(G.XMm), double(G.YMm));
		AMulvoCuerpo* Tren = W->SpawnActor<AMulvoCuerpo>(Donde, FRotator(), Siempre);
		// A failed spawn leaves a gap in the field but no null in the list, whose first entry
		// MirarTren uses.
		if (!Tren) continue;
		Tren->Construir(D, false, P.semilla, 0, {});
		TrenesDeGaleria.Add(Tren);
	}
	UE_LOG(LogTemp, Log, "[MulvoGaleria] %d trenes de %d en fila", TrenesDeGaleria.Num(), Ano);
}

// Picks a train in a fixed order: the first of the gallery, then LocoManiobra, then the nearest
// one in TrenesPorSalida that isn't hidden. It returns false, with the player unmoved, when there
// is none.
bool AMulvoPrimeraEscenaGameMode::MirarTren(double Distancia, double Angulo, double Altura)
{
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!W || !Peon) return false;
	AMulvoCuerpo* Tren = nullptr;
	if (!TrenesDeGaleria.IsEmpty())
		Tren = TrenesDeGaleria[0];
	else if (LocoManiobra)
		Tren = LocoManiobra; // a freight train being made up: its locomotive
	else
	{
		double Cerca = 1e300;
		for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
			if (Cuerpo && !Cuerpo->IsHidden())
			{
				const double D = FVector::Dist(Cuerpo->GetActorLocation(), Peon->GetActorLocation());
				if (D < Cerca) Cerca = D, Tren = Cuerpo;
			}
	}
	if (!Tren) return false;

	const FBox Limites = Tren->LimitesDelCuerpo();
	const FTransform T = Tren->GetActorTransform();
	const FVector Frente = T.TransformPosition(FVector(Limites.Max.X, 0.0, 200.0));
	// The camera is placed around the front end but aims halfway to this point, 1250 behind the
	// front, so part of the train's side comes into view.
	const FVector Atras = T.TransformPosition(FVector(Limites.Max.X - 2500.0, 0.0, 200.0));
	const FVector Mira = (Frente + Atras) * 0.5;
	const double Giro = Tren->GetActorRotation().Yaw;
	FCollisionQueryParams Params(FName("MirarTren"), true, Peon);
	FVector Camara;
	// The angle asked for comes first, then turns to either side of it. With the train at 90 and
	// Angulo 30, it tries 120, 140, 100, 160 and so on.
	for (const double O : {0.0, 20.0, -20.0, 40.0, -40.0, 60.0, -60.0, 90.0, -90.0, 180.0})
	{
		const double A = (Giro + Angulo + O) / Grados;
		Camara = Frente + FVector(std::cos(A), std::sin(A), 0.0) * Distancia + FVector(0.0, 0.0, Altura);
		FHitResult Golpe;
		// A clear line to the front will do, and so will one that hits the train itself. If all
		// ten are blocked, the last position tried stays in Camara and is used anyway.
		if (!W->LineTraceSingleByChannel(Golpe, Camara, Frente, ECollisionChannel::Visibility, Params) || Golpe.GetActor() == Tren) break;
	}
	if (ACharacter* Personaje = Cast<ACharacter>(Peon))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			// Flying keeps the character from falling out of a camera position above the ground,
			// and stopping clears the speed it had before.
			M->SetMovementMode(MOVE_Flying);
			M->StopMovementImmediately();
		}
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	// The view is turned through the controller, as the teleport keeps the pawn's own rotation.
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Camara));
	return true;
}
