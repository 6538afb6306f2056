#pragma once
// A town's crossing signs and traffic lights gathered into a few meshes, one per material: the
// pieces every sign and light shares (posts, plate backs and rims), the plate faces by sign kind,
// the light housings around the lenses, and the lenses of four light groups. The pieces are the
// street signage's own models; the component's sections are made from the non-empty meshes.
#include "Urbanismo/mallas_de_senalizacion.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct MontajeDeSenales
	{
		// 0 the common mesh, 1-5 the faces of sign kinds 0-4, 6 the lit parts (the light housings).
		std::array<geo::MallaGeo, 7> Mallas;
		// Red, amber and green of each of the four lens groups, as the lens animation takes them.
		std::array<std::array<geo::MallaGeo, 3>, 4> Lentes;
		int32_t Piezas = 0;    // signs and lights added
		int32_t Semaforos = 0; // lights added
		// Not read by the town's build.
		int32_t Valor = 0;
		geo::Vector3d Desde, Hasta;

		// A sign of kind 0, 1, 3 or 4 (the plate shape of the same number) on its post, facing the
		// heading (degrees about the vertical); another kind adds nothing.
		void AnadirSenal(uint8_t Tipo, const geo::Vector3d& Posicion, double Rumbo);
		// A traffic light; its lenses go into group 0 when the flag is 0, else into group 1 (the
		// phase the animation gives the crossing's other road).
		void AnadirSemaforo(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo);

		// The nineteen meshes in section order: the seven, then the twelve lenses group by group.
		static constexpr size_t NumeroDeMallas = 19;
		const geo::MallaGeo& Malla(size_t I) const { return I < Mallas.size() ? Mallas[I] : Lentes[(I - 7) / 3][(I - 7) % 3]; }
	};

	// Sections of the component from Primera on, one per non-empty mesh of the accumulator in the
	// order above, none colliding, with their materials: the street signage's metal for the common
	// mesh and the housings, its face materials for the plates, and the lens materials. With a
	// traffic light in the accumulator Lentes is refilled with the twelve lens materials (three per
	// group, four groups), each set on its lens's section when that lens has one; otherwise Lentes
	// is left empty.
	void material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, const MontajeDeSenales& Montaje, UObject* Outer,
	                     TArray<UMaterialInstanceDynamic*>& Lentes);
	// The accumulator's sections made apart on any thread (tangents worked out), in the order above.
	void preparar_montaje_de_senales(const MontajeDeSenales& Montaje, SeccionesDeSenalizacion& Salida);
	// material_de_luz from sections made ahead, taken over; bSemaforos: the accumulator held a light.
	void material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, SeccionesDeSenalizacion&& Preparadas, bool bSemaforos, UObject* Outer,
	                     TArray<UMaterialInstanceDynamic*>& Lentes);
}
