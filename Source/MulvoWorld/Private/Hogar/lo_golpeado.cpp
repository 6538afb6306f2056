// What the car ran into, said as the driver would say it: the notice never shows an actor's own name.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoCercados.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aviacion/MulvoAeronave.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/Collision.h"
#include "RedVial/MulvoRedVial.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <iterator>

namespace
{
	// The world objects by kind, in the order of EMulvoObjetoTipo.
	constexpr const char* GObjetos[] = {
	    "una persona", "un telefono", "un buzon", "un pozo", "un monton de lena", "una cabina", "una roca", "un arbusto", "un arbol",
	    "una estaca", "un cartel", "un poste", "un cobertizo", "una fuente", "un cultivo", "un contenedor", "una parada de autobus",
	    "una caseta", "un concesionario", "un surtidor", "una cama", "una mesa", "una parada de taxis", "un puesto de ferreteria",
	    "un mojon", "un grifo", "una estufa", "un interruptor", "un armario", "una comoda", "la marquesina de la gasolinera",
	    "el poste de la gasolinera", "un punto de recarga",
	};
	static_assert(std::size(GObjetos) == size_t(EMulvoObjetoTipo::PuntoDeCarga) + 1);

	// A town's near mesh holds its houses, walls and lamp posts in one piece: a hit by a lamp's post is the lamp.
	// The town keeps each lamp's head, which hangs 90 cm out on its arm, 4.9 m above the post's foot.
	bool JuntoAUnaFarola(const AMulvoMunicipio& M, const FVector& Punto)
	{
		const FVector Local = M.GetActorTransform().InverseTransformPosition(Punto);
		for (const auto& F : M.GetFarolas())
			if (FVector::Dist2D(FVector(F.X, F.Y, F.Z), Local) < 150.0) return true;
		return false;
	}
}

FString AMulvoPlayerController::LoGolpeado(const FHitResult& Golpe)
{
	const AActor* A = Golpe.GetActor();
	if (const AMulvoObjetoMundo* O = Cast<AMulvoObjetoMundo>(A)) return O->Tipo < std::size(GObjetos) ? GObjetos[O->Tipo] : "algo";
	if (Cast<AMulvoCasa>(A)) return "una casa";
	if (Cast<AMulvoCuerpo>(A)) return "un coche";
	if (Cast<AMulvoVegetacion>(A)) return "un arbol";
	if (const AMulvoMunicipio* M = Cast<AMulvoMunicipio>(A)) return JuntoAUnaFarola(*M, Golpe.ImpactPoint) ? "una farola" : "una casa";
	if (Cast<AMulvoEdificio>(A)) return "un edificio";
	if (const AMulvoUrbanismo* U = Cast<AMulvoUrbanismo>(A)) return Golpe.GetComponent() == U->GetVallas() ? "una valla de obra" : "un bordillo";
	if (Cast<AMulvoCercados>(A)) return "una cerca";
	if (Cast<AMulvoRedVial>(A)) return "un quitamiedos";
	if (Cast<AMulvoEscalera>(A)) return "una escalera";
	if (Cast<AMulvoBulto>(A)) return "un bulto";
	if (Cast<AMulvoHitoVida>(A)) return "un poste";
	if (Cast<AMulvoAeronave>(A)) return "un avion";
	return "algo";
}
