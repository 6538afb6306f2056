/*
 * Keeps one shared list of use points, each tied to its owner by a weak pointer. Registering
 * replaces the owner's earlier single point, and both registering and purging sweep out entries
 * whose owner has gone.
 */
#include "Activos/puntos_de_uso.h"

#include "Framework/Actor.h"

#include <algorithm>

TArray<PuntoDeUso>& puntos_de_uso()
{
	// The registry: created empty on first use, gone at exit.
	static TArray<PuntoDeUso> PuntosDeUso;
	return PuntosDeUso;
}

// With a null owner only the entries of dead owners go.
void purgar_puntos_de_uso(const UObject* Dueno)
{
	TArray<PuntoDeUso>& P = puntos_de_uso();
	P.erase(std::remove_if(P.begin(), P.end(),
	                       [Dueno](const PuntoDeUso& E) {
		                       const UObject* D = E.Dueno.Get();
		                       return !D || (Dueno && D == Dueno);
	                       }),
	        P.end());
}

namespace
{
	void RegistrarPunto(UObject* Dueno, const FVector& Base, const FVector& Direccion, float Altura)
	{
		TArray<PuntoDeUso>& P = puntos_de_uso();
		// In order, keeping the owner's furniture: only its single point gives way.
		P.erase(std::remove_if(P.begin(), P.end(),
		                       [Dueno](const PuntoDeUso& E) {
			                       const UObject* D = E.Dueno.Get();
			                       return !D || (D == Dueno && E.Tipo == 0);
		                       }),
		        P.end());
		if (!Dueno) return; // it would be gone at once
		// The raised point is the base plus the height: a base at z 10 with height 90 gives 100.
		P.Add(PuntoDeUso{TWeakObjectPtr<UObject>(Dueno), 0, Base + FVector(0, 0, Altura), Direccion, Base, Altura, Base + FVector(0, 0, Altura), Base + FVector(0, 0, Altura)});
	}
}

void registrar_punto_de_uso(AActor* Dueno, const FVector& Base, const FVector& Direccion, float Altura)
{
	RegistrarPunto(Dueno, Base, Direccion, Altura);
}

void registrar_asiento(USceneComponent* Asiento, const FVector& Posicion, const FRotator& Giro, float Altura)
{
	// The seat component is the owner, not its actor, so several seats on one actor each keep
	// their point.
	RegistrarPunto(Asiento, Posicion, Giro.Vector(), Altura);
}
