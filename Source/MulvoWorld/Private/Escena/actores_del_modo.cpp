// What the game mode asks of the world actors, the landmarks and the player's
// controller. Each operation goes through here, so that an actor that is not
// in the world yet simply receives nothing.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Framework/World.h"

void AMulvoPrimeraEscenaGameMode::GenerarActoresDelMundo()
{
	// Ground, vegetation, road network, village life and street dressing, in this order, at the engine origin.
}

void AMulvoPrimeraEscenaGameMode::IniciarVegetacion()
{
	if (!Vegetacion || !Escena) return;
}

void AMulvoPrimeraEscenaGameMode::PasoDeVegetacion(const FMulvoGlobalCoord& Posicion) { (void)Posicion; }

void AMulvoPrimeraEscenaGameMode::InstalarEnActores(const MallaCelda& Malla, bool bAsincrono, const mulvo::escena::CeldaConstruida* Preparada, const Celda& C,
	bool bYaResidente)
{
	using namespace mulvo::escena;
	(void)bAsincrono, (void)bYaResidente;
	if (Vegetacion)
	{
		if (Preparada && Preparada->Lista)
			CargarVegetacion(Malla, Preparada->Ejes, &Preparada->Plantas);
		else
			CargarVegetacion(Malla, EjesDeCelda(C, Malla), nullptr);
	}
	if (RedVial)
	{
		const std::vector<ZonaUrbana> Zonas = ZonasUrbanasCerca(C);
		const AltaTensionEnCelda AltaTension = C.Nivel > 1 ? AltaTensionEnCelda{} : AltaTensionDe(C);
		if (Preparada && Preparada->Vestida)
			CargarRedVial(Malla, {}, Zonas, AltaTension, &Preparada->Equipamiento);
		else
		{
			std::vector<EjeVia> Ejes = ejes_de_carreteras(carreteras_cercanas(CarreterasPorBloque, C.X, C.Y), mulvo::GlobalCoord{Origen.XMm, Origen.YMm, Origen.ZMm},
				-(int64(1) << 50), -(int64(1) << 50), int64(1) << 50, int64(1) << 50);
			const std::vector<EjeVia> Guardados = EjesGuardados();
			Ejes.insert(Ejes.end(), Guardados.begin(), Guardados.end());
			CargarRedVial(Malla, Ejes, Zonas, AltaTension, nullptr);
		}
	}
}

void AMulvoPrimeraEscenaGameMode::CargarVegetacion(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<mulvo::escena::PlantaColocada>* Plantas)
{
	(void)Malla, (void)Ejes, (void)Plantas;
}

void AMulvoPrimeraEscenaGameMode::CargarRedVial(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<mulvo::escena::ZonaUrbana>& Zonas,
	const mulvo::escena::AltaTensionEnCelda& AltaTension, const mulvo::escena::EquipamientoDeCelda* Preparado)
{
	(void)Malla, (void)Ejes, (void)Zonas, (void)AltaTension, (void)Preparado;
}

void AMulvoPrimeraEscenaGameMode::QuitarDeActores(const Celda& C) { (void)C; }

void AMulvoPrimeraEscenaGameMode::VaciarActores() {}

std::vector<mulvo::escena::Claro> AMulvoPrimeraEscenaGameMode::ClarosDeCelda(const Celda& C) const
{
	(void)C;
	return {};
}

AActor* AMulvoPrimeraEscenaGameMode::ActorDelTerreno() const { return nullptr; }

TArray<AActor*> AMulvoPrimeraEscenaGameMode::ActoresPropios() const
{
	// The house, the vegetation, the objects, the landmarks, the surroundings, the
	// neighbours' houses, the road network and the buildings: traces pass through them.
	return {};
}

TArray<AActor*> AMulvoPrimeraEscenaGameMode::ActoresAIgnorar() const { return {}; }

bool AMulvoPrimeraEscenaGameMode::SitioDelCocheEnCasa(FVector& Posicion, FRotator& Rotacion) const
{
	(void)Posicion, (void)Rotacion;
	return false; // no house
}

AMulvoHitoVida* AMulvoPrimeraEscenaGameMode::GenerarHito(const FVector& Posicion, EMulvoHitoTipo Tipo, const FString& Nombre)
{
	(void)Posicion, (void)Tipo, (void)Nombre;
	return nullptr;
}

void AMulvoPrimeraEscenaGameMode::DesplazarTrasCambioDeOrigen(const FMulvoGlobalCoord& Anterior)
{
	// Actors placed once at start keep engine positions: move them with the origin.
	const FVector Desplazamiento = Anterior.AVectorLocal(Origen);
	if (Aparicion) Aparicion->SetActorLocation(Aparicion->GetActorLocation() + Desplazamiento);
}

void AMulvoPrimeraEscenaGameMode::AvisarAlJugador(APlayerController* Controlador, const FString& Texto)
{
	if (!Controlador) return;
	UE_LOG(LogMulvo, Display, "[MulvoAviso] %s", *Texto);
}

void AMulvoPrimeraEscenaGameMode::DesplazarCocheDelJugador(APlayerController* Controlador, const FVector& Desplazamiento)
{
	(void)Controlador, (void)Desplazamiento; // no car yet
}

bool AMulvoPrimeraEscenaGameMode::EnCocheDeLinea(APlayerController* Controlador) const
{
	(void)Controlador;
	return false;
}

float AMulvoPrimeraEscenaGameMode::MitadDeAlturaDe(const APawn* Peon)
{
	(void)Peon;
	return 0.f; // a pawn without a capsule stands on its own location
}

void AMulvoPrimeraEscenaGameMode::PonerCayendo(APawn* Peon) { (void)Peon; }

void AMulvoPrimeraEscenaGameMode::PonerAndando(APawn* Peon, bool bParar, bool bAndar)
{
	(void)bAndar;
	if (bParar && Peon) Peon->Velocidad = FVector(0, 0, 0);
}
