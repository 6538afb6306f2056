#pragma once
// A usable world object of one of the 33 kinds, each with its verbs.
#include "Framework/Actor.h"

class UProceduralMeshComponent;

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
	// Kind, title, slot and text; the look of each kind comes with the static actors.
	void Construir(EMulvoObjetoTipo TipoDeObjeto, const FString& Titulo, int32 Hueco, const FString& Descripcion, int32 Ultimo);

	uint8 Bandera = 0;
	EMulvoObjetoTipo Tipo = EMulvoObjetoTipo::Roca;
	EMulvoSolidez Solidez = EMulvoSolidez::Bloquea;
	int32 Numero = 0;
	int32 IdDeColocacion = -1; // not a placed object; the game mode records removals by this id
	FString Nombre;
	FString Texto;
	FVector PosicionInicial;

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulo = nullptr;
};
