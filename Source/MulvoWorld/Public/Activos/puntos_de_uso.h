#pragma once
// Where people sit or stand to use something: one registry for the whole run, filled
// by houses for their furniture and by objects and village places one point at a time.
// Game thread only.
#include "CoreMinimal.h"
#include "Objects/Object.h"

class AActor;
class USceneComponent;

struct PuntoDeUso
{
	TWeakObjectPtr<UObject> Dueno; // the entry dies with it
	uint8 Tipo = 0;                // 0 a single point; furniture: its kind (1 table ... 5 wardrobe)
	FVector Punto;                 // single points: the base raised by the height; furniture: the piece's centre
	FVector Direccion;             // the way a user faces
	FVector Base;                  // the foot of the point
	float Altura = 0.f;            // seat height; 0 is no seat, and readers skip it
	FVector CajaMin = FVector(), CajaMax = FVector(); // furniture: the piece's box in the world (its corners' bounds); single points: both the point
};

TArray<PuntoDeUso>& puntos_de_uso();
// The owner's single point (world): registering again replaces the earlier one.
void registrar_punto_de_uso(AActor* Dueno, const FVector& Base, const FVector& Direccion, float Altura);
// An object's seat (a shelter's bench): its point is the base raised by the seat height, facing
// Direccion; the owner's earlier single point gives way and owners that are gone are dropped first.
inline void RegistrarAsiento(AActor* Dueno, const FVector& Base, const FVector& Direccion, float Altura)
{
	registrar_punto_de_uso(Dueno, Base, Direccion, Altura);
}
// A seat held by a component (a bench's seat anchor): its point at the position raised by the
// seat height, facing the rotation; one per component, gone with it.
void registrar_asiento(USceneComponent* Asiento, const FVector& Posicion, const FRotator& Giro, float Altura);
// Drops the entries whose owner is gone, and those of Dueno when it is given.
void purgar_puntos_de_uso(const UObject* Dueno = nullptr);
