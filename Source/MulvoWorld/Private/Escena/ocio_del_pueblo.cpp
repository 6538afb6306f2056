// The villagers' leisure of the day: their plans handed to village life, and where the village's
// sports facilities and leisure premises lie for them.
#include "Edificios/planes_de_ocio.h"
#include "Empresas/actividades_disponibles.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/MulvoVida.h"

using namespace mulvo::escena;

void AMulvoPrimeraEscenaGameMode::PlanesDeOcioDelDia(bool bForzar)
{
	if (!Vida) return;
	const std::vector<ActividadDisponible> Oferta = actividades_disponibles(OcioDelPueblo(), Dia, {}, &RegistroDelCurso);
	std::vector<PlanDeOcioDelDia> Planes;
	const std::vector<Vecino>& Vecinos = Vida->Poblacion.Vecinos;
	for (size_t I = 0; I < Vecinos.size(); ++I)
	{
		// Only people make plans.
		if (Vecinos[I].Clase != 0) continue;
		const PlanDeVecino P = plan_de_ocio_de_vecino(Vecinos[I].Edad, Vecinos[I].Semilla, Dia, Oferta);
		const ActividadDeOcio* A = P.hay ? actividad_de_ocio(P.actividad) : nullptr;
		if (A) Planes.push_back({int32_t(I), A->lugar, P.hora, A->duracion});
	}
	Vida->AplicarPlanesDeOcio(Planes, bForzar);
}

bool AMulvoPrimeraEscenaGameMode::InstalacionDelPueblo(uint8 Lugar, FVector& Centro, FVector& Eje, FVector2D& Medidas, bool& bTemporada) const
{
	(void)Lugar, (void)Centro, (void)Eje, (void)Medidas, (void)bTemporada;
	return false;
}

bool AMulvoPrimeraEscenaGameMode::LocalDeOcioMasCercano(uint8 Lugar, const FVector& Punto, FVector& Puerta, FVector& Direccion) const
{
	(void)Lugar, (void)Punto, (void)Puerta, (void)Direccion;
	return false;
}
