// What the game mode asks of the world actors, the landmarks and the player's
// controller. An actor that is missing (a failed spawn) simply receives nothing.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/IndiceDeConsultas.h"
#include "Physics/ShapeComponents.h"
#include "Platform/EtapasDelFotograma.h"
#include "RedVial/MulvoRedVial.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Vida/MulvoVida.h"

#include <unordered_set>

namespace
{
	constexpr int64 RadioDeClaroDeInicio = 281250;
	constexpr int64 RadioDeClaroDeCelda = 14000;

	template <typename T> void Anadir(TArray<AActor*>& L, const TArray<T*>& Actores, bool bConNulos)
	{
		for (T* A : Actores)
			if (A || bConNulos) L.Add(A);
	}
}

void AMulvoPrimeraEscenaGameMode::GenerarActoresDelMundo()
{
	UWorld* W = GetWorld();
	if (!W) return;
	Terreno = W->SpawnActor<AMulvoTerrenoActor>();
	Vegetacion = W->SpawnActor<AMulvoVegetacion>();
	RedVial = W->SpawnActor<AMulvoRedVial>();
	Vida = W->SpawnActor<AMulvoVida>();
	Urbanismo = W->SpawnActor<AMulvoUrbanismo>();
}

void AMulvoPrimeraEscenaGameMode::IniciarVegetacion()
{
	if (!Vegetacion || !Escena) return;
	const mulvo::escena::PuntoConRumbo& I = Escena->Inicio;
	Vegetacion->Iniciar(I.X, I.Y, I.Z, RadioDeClaroDeInicio, RadioDeClaroDeCelda);
}

void AMulvoPrimeraEscenaGameMode::PasoDeVegetacion(const FMulvoGlobalCoord& Posicion)
{
	MULVO_ETAPA("vegetacion");
	if (Vegetacion) Vegetacion->SeguirAlJugador(Posicion, Origen, Terreno);
}

bool AMulvoPrimeraEscenaGameMode::CargarEnTerreno(std::shared_ptr<const MallaCelda> Malla, bool bAsincrono, bool bYaResidente, const Celda& C,
	FProcMeshSection* Seccion, std::shared_ptr<FBvhDeTriangulos> Arbol)
{
	MULVO_ETAPA("terreno");
	// A cell built again keeps its ground until the new one replaces it; its plants and roads go first.
	if (bYaResidente)
	{
		if (Vegetacion) Vegetacion->QuitarCelda(C);
		if (RedVial) RedVial->DescargarCelda(C);
	}
	return !Terreno || Terreno->CargarCelda(std::move(Malla), bAsincrono, Seccion, std::move(Arbol));
}

void AMulvoPrimeraEscenaGameMode::CargarVegetacionYVias(const MallaCelda& Malla, mulvo::escena::CeldaConstruida* Preparada, const Celda& C)
{
	using namespace mulvo::escena;
	if (Vegetacion)
	{
		if (Preparada && Preparada->Lista)
			CargarVegetacion(Malla, std::move(Preparada->Ejes), &Preparada->Plantas, Preparada->CribadaPor, Preparada->PlantasAgrupadas.get());
		else
			CargarVegetacion(Malla, EjesDeCelda(C, Malla), nullptr);
	}
	if (RedVial && Preparada && Preparada->ConVial && Preparada->SenalizacionDeLaVial == mulvo::consola::CVarSenalizacionVial.GetValueOnGameThread())
	{
		MULVO_ETAPA("vias");
		MULVO_CONTAR_ETAPA("vias", 1);
		RedVial->CargarCeldaConstruida(Malla, Preparada->Vial, Preparada->VialConContenido, Preparada->PiezasDeLaVial, Preparada->SeccionesDeLaVial.get());
	}
	else if (RedVial)
	{
		const std::vector<ZonaUrbana> Zonas = ZonasUrbanasCerca(C);
		const AltaTensionEnCelda AltaTension = C.Nivel > 1 ? AltaTensionEnCelda{} : AltaTensionDe(C);
		if (Preparada && Preparada->Vestida)
			CargarRedVial(Malla, {}, Zonas, AltaTension, &Preparada->Equipamiento);
		else
			CargarRedVial(Malla, EjesCercanos(C), Zonas, AltaTension, nullptr);
	}
}

void AMulvoPrimeraEscenaGameMode::CargarVegetacion(const MallaCelda& Malla, std::vector<EjeVia> Ejes, const std::vector<mulvo::escena::PlantaColocada>* Plantas,
	uint64 Cribadas, FPlantasAgrupadas* Agrupadas)
{
	MULVO_ETAPA("vegetacion");
	// Plants sifted by an older exclusion test go in as they are, and the cell is passed through the new one on a worker.
	if (Vegetacion && !Vegetacion->CargarCelda(Malla, Origen, std::move(Ejes), Plantas, Cribadas, Agrupadas)) CeldasPorCribar.Add({int32(Malla.CeldaX), int32(Malla.CeldaY)});
}

void AMulvoPrimeraEscenaGameMode::CargarRedVial(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<mulvo::escena::ZonaUrbana>& Zonas,
	const mulvo::escena::AltaTensionEnCelda& AltaTension, mulvo::escena::RedDeCelda* Preparado)
{
	MULVO_ETAPA("vias.aqui");
	MULVO_CONTAR_ETAPA("vias", 1);
	if (RedVial) RedVial->CargarCelda(Malla, Ejes, Zonas, Dia, &AltaTension, Origen, Preparado);
}

void AMulvoPrimeraEscenaGameMode::QuitarDeActores(const Celda& C)
{
	MULVO_ETAPA("descargas");
	if (Terreno)
	{
		MULVO_ETAPA("descargas.terreno");
		Terreno->QuitarCelda(C);
	}
	if (Vegetacion)
	{
		MULVO_ETAPA("descargas.vegetacion");
		Vegetacion->QuitarCelda(C);
	}
	if (RedVial)
	{
		MULVO_ETAPA("descargas.vias");
		RedVial->DescargarCelda(C);
	}
}

void AMulvoPrimeraEscenaGameMode::VaciarActores()
{
	MULVO_ETAPA("origen");
	{
		MULVO_ETAPA("origen.terreno");
		if (Terreno) Terreno->VaciarTodo();
	}
	{
		MULVO_ETAPA("origen.vegetacion");
		if (Vegetacion) Vegetacion->VaciarTodo();
	}
	{
		MULVO_ETAPA("origen.vias");
		if (RedVial) RedVial->VaciarTodo();
	}
	// The street dressing was laid in the old origin's frame.
	MULVO_ETAPA("origen.urbanismo");
	if (Urbanismo) Urbanismo->LiberarMallas();
}

std::vector<mulvo::escena::Claro> AMulvoPrimeraEscenaGameMode::ClarosDeCelda(const Celda& C) const
{
	return Vegetacion ? Vegetacion->ClarosDeCelda(Origen, C.X, C.Y) : std::vector<mulvo::escena::Claro>{};
}

const mulvo::escena::MallaCelda* AMulvoPrimeraEscenaGameMode::CeldaDeTerreno(int64 CeldaX, int64 CeldaY) const
{
	return Terreno ? Terreno->CeldaDeTerreno(int32(CeldaX), int32(CeldaY)) : nullptr;
}

bool AMulvoPrimeraEscenaGameMode::MuestraCargada(const FMulvoGlobalCoord& P, mulvo::escena::MuestraDeTerreno& Muestra, int32& Nivel) const
{
	return Terreno && Terreno->MuestraCargada(P, Muestra, Nivel);
}

int32 AMulvoPrimeraEscenaGameMode::NumeroDeCeldasResidentes() const { return Terreno ? Terreno->CeldasResidentes().Num() : 0; }

AActor* AMulvoPrimeraEscenaGameMode::ActorDelTerreno() const { return Terreno; }

bool AMulvoPrimeraEscenaGameMode::TipoDeObjeto(const AMulvoObjetoMundo* Objeto, uint8& Tipo)
{
	if (!Objeto) return false;
	Tipo = uint8(Objeto->Tipo);
	return true;
}

TArray<AActor*> AMulvoPrimeraEscenaGameMode::ActoresPropios() const
{
	TArray<AActor*> L;
	for (AActor* A : {static_cast<AActor*>(Casa), static_cast<AActor*>(Vegetacion)})
		if (A) L.Add(A);
	Anadir(L, Objetos, false);
	Anadir(L, Hitos, false);
	Anadir(L, Entorno, false);
	Anadir(L, CasasVecinas, false);
	if (RedVial) L.Add(RedVial);
	Anadir(L, Edificios, false);
	Anadir(L, EdificiosCiudad, false);
	return L;
}

TArray<AActor*> AMulvoPrimeraEscenaGameMode::ActoresAIgnorar() const
{
	TArray<AActor*> L;
	L.Add(Vegetacion);
	Anadir(L, Objetos, true);
	Anadir(L, Hitos, true);
	return L;
}

bool AMulvoPrimeraEscenaGameMode::SitioDelCocheEnCasa(FVector& Posicion, FRotator& Rotacion) const
{
	if (!Casa) return false;
	const USceneComponent* Raiz = Casa->GetRootComponent();
	const FTransform T = Raiz ? Raiz->GetComponentTransform() : FTransform();
	// Beside the house, following it through origin moves not yet applied to it.
	Posicion = T.TransformPosition(FVector(Casa->Fondo + 700.0, Casa->Ancho * 0.5 + 250.0, 0)) +
	           FVector(double(OrigenDeLaCasa.XMm - Origen.XMm), double(OrigenDeLaCasa.YMm - Origen.YMm), double(OrigenDeLaCasa.ZMm - Origen.ZMm)) * 0.1;
	Posicion.Z = AlturaDelSuelo(Posicion);
	Rotacion = T.Rotator();
	return true;
}

AMulvoHitoVida* AMulvoPrimeraEscenaGameMode::GenerarHito(const FVector& Posicion, EMulvoHitoTipo Tipo, const FString& Nombre)
{
	UWorld* W = GetWorld();
	AMulvoHitoVida* Hito = W ? W->SpawnActor<AMulvoHitoVida>(Posicion, FRotator()) : nullptr;
	if (!Hito) return nullptr;
	Hito->FijarTipo(Tipo);
	Hito->Rename(FName(*Nombre));
	return Hito;
}

void AMulvoPrimeraEscenaGameMode::DesplazarTrasCambioDeOrigen(const FMulvoGlobalCoord& Anterior)
{
	MULVO_ETAPA("origen.desplazar");
	// What was placed once keeps its engine position unless moved with the origin. The
	// town and railway meshes, the marks and the vehicles are placed again by their own steps.
	const FVector D = Anterior.AVectorLocal(Origen);
	// The query index moves its grid with them: what moves by D keeps its cells.
	if (UWorld* W = GetWorld())
		if (FIndiceDeConsultas* I = W->GetIndiceDeConsultas()) I->Desplazar(D);
	// The lists share actors: each moves once. Thousands of them: a hash set made once to its size.
	std::unordered_set<AActor*> Movidos;
	Movidos.reserve(size_t(Hitos.Num() + CasasVecinas.Num() + Edificios.Num() + EdificiosCiudad.Num() + Objetos.Num() + Entorno.Num() + Mojones.Num() +
	                       CuerposDeFincas.Num() + MunicipiosVistos.Num() + 8));
	auto Mover = [&](AActor* A) {
		if (!A || A->IsPendingKill() || !Movidos.insert(A).second) return;
		A->SetActorLocation(A->GetActorLocation() + D);
		// A world object's sidestep is measured from its anchor, which moves with it.
		if (AMulvoObjetoMundo* O = Cast<AMulvoObjetoMundo>(A)) O->PosicionInicial += D;
	};
	Mover(Aparicion);
	for (AActor* A : Hitos) Mover(A);
	if (Casa)
	{
		Mover(Casa);
		OrigenDeLaCasa = Origen; // the house now stands where the current origin puts it
	}
	for (AActor* A : CasasVecinas) Mover(A);
	for (AActor* A : Edificios) Mover(A);
	for (AActor* A : EdificiosCiudad) Mover(A);
	Mover(EdificioConcesionario);
	for (AActor* A : Objetos) Mover(A);
	for (AActor* A : Entorno) Mover(A);
	for (AActor* A : Mojones) Mover(A);
	// The plots' surfaces are built once a day, not again after a move.
	for (AActor* A : CuerposDeFincas) Mover(A);
	// The towns stand where they were until their rebuild under the new origin lands.
	for (const auto& [Clave, A] : MunicipiosVistos) Mover(A);
	Mover(AldeaVista);
	Mover(EdificioDelBar);
	PonerPuertasDelPueblo();
}

AMulvoPlayerController* AMulvoPrimeraEscenaGameMode::ControladorDelJugador() const
{
	UWorld* W = GetWorld();
	return W ? Cast<AMulvoPlayerController>(W->GetFirstPlayerController()) : nullptr;
}

void AMulvoPrimeraEscenaGameMode::AvisarAlJugador(AMulvoPlayerController* Controlador, const FString& Texto)
{
	if (Controlador) Controlador->Avisar(Texto);
}

void AMulvoPrimeraEscenaGameMode::DesplazarCocheDelJugador(AMulvoPlayerController* Controlador, const FVector& Desplazamiento)
{
	if (Controlador) Controlador->DesplazarCoche(Desplazamiento);
}

bool AMulvoPrimeraEscenaGameMode::EnCocheDeLinea(AMulvoPlayerController* Controlador) const
{
	return Controlador && Controlador->bEnCocheDeLinea;
}

float AMulvoPrimeraEscenaGameMode::MitadDeAlturaDe(const APawn* Peon)
{
	const ACharacter* C = Cast<ACharacter>(Peon);
	const UCapsuleComponent* K = C ? C->GetCapsuleComponent() : nullptr;
	return K ? K->GetScaledCapsuleHalfHeight() : 0.f;
}

void AMulvoPrimeraEscenaGameMode::PonerCayendo(APawn* Peon)
{
	const ACharacter* C = Cast<ACharacter>(Peon);
	if (UCharacterMovementComponent* M = C ? C->GetCharacterMovement() : nullptr) M->SetMovementMode(MOVE_Falling);
}

void AMulvoPrimeraEscenaGameMode::PonerAndando(APawn* Peon, bool bParar, bool bAndar)
{
	if (!Peon) return;
	const ACharacter* C = Cast<ACharacter>(Peon);
	UCharacterMovementComponent* M = C ? C->GetCharacterMovement() : nullptr;
	if (bParar) M ? M->StopMovementImmediately() : void(Peon->Velocidad = FVector(0, 0, 0));
	if (bAndar && M) M->SetMovementMode(MOVE_Walking);
}
