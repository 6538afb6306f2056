#pragma once
// A usable world object of one of the 33 kinds, each with its verbs.
#include "Framework/Actor.h"

class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct FichaDeRotulo;
}

// How solid a world object is.
enum class EMulvoSolidez : uint8 { Bloquea, Roza, Subible, Cogible };

enum class EMulvoObjetoTipo : uint8
{
	Familiar, Telefono, Buzon, Pozo, Lena, Cabina, Roca, Arbusto, Arbol, Jalon, Cartel, Poste, Cobertizo, Fuente, Cultivo,
	Contenedor, ParadaAutobus, CasetaVentas, Concesionario, Surtidor, Cama, Mesa, ParadaTaxi, Ferreteria, Mojon, Grifo, Estufa,
	Interruptor, Armario, Comoda, MarquesinaGasolinera, TotemGasolinera, PuntoDeCarga,
};

class AMulvoObjetoMundo : public AActor
{
	MULVO_CLASS(AMulvoObjetoMundo, AActor)
public:
	AMulvoObjetoMundo();
	~AMulvoObjetoMundo() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UProceduralMeshComponent* GetRotulo() const { return Rotulo; }

	// The one thing the object offers, put before its name in the prompt ("sacar agua de").
	FString Verbo() const;
	// Builds the look and collision of its kind, once, right after spawning; the tint zone
	// only tints plants and rocks (9 elsewhere).
	void Construir(EMulvoObjetoTipo Tipo, const FString& Nombre, uint8 Numero, const FString& Texto, uint8 ZonaDeTinte);
	// The collision of Malla from Solidez.
	void AjustarColisiones();
	// A family member steps 14 cm aside, across the path of the pawn that walks into it.
	void NotifyActorBeginOverlap(AActor* Otro) override;
	// The lettered board of a kind that carries one (signs, dealerships, the petrol station's
	// canopy and totem, hardware stalls, charging points); other kinds get none.
	void ConstruirRotulo(const mulvo::escena::FichaDeRotulo& Texto);

	uint8 Bandera = 0;
	uint8 Tipo = uint8(EMulvoObjetoTipo::Roca); // an EMulvoObjetoTipo; values past the last kind may come from saves
	uint8 TieneRotulo = 0;
	EMulvoSolidez Solidez = EMulvoSolidez::Bloquea;
	int32 Numero = 0;
	int32 IdDeColocacion = -1; // not a placed object; the game mode records removals by this id
	FString Nombre;
	FString Texto;
	FVector PosicionInicial;
	// Where the moving origin stood (global cm) when the object was built: plant variants and
	// model turns follow the global position, so an origin move does not change a rock.
	FVector OrigenGlobalCm;

	// The case-insensitive 32-bit string hash the engine gives names (over UTF-16 units).
	static uint32 StrHash(const FString& Texto);

private:
	void ConstruirVegetal(uint8 ZonaDeTinte);
	void ConstruirPersona();
	void ConstruirCajas();
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulo = nullptr;
};
