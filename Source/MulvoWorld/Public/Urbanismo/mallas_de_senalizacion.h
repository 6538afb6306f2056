#pragma once
// The signage of the streets and town crossings: every sign, traffic light, pedestrian light
// and painted mark is a copy of a shared model appended to one of nineteen meshes, one per
// material (structure, the five sign faces, marks, the lenses of four light heads); and the
// component's sections made from them with their materials.
#include "Geo/malla_geo.h"

#include "CoreMinimal.h"
#include "Render/ProceduralMeshComponent.h"

#include <array>
#include <cstdint>

class UMaterialInstanceDynamic;
class UObject;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	inline constexpr size_t MallasDeSenalizacionN = 19;

	struct MallasDeSenalizacion
	{
		// 0 structure; 1-5 faces of shapes 0-4; 6 marks; 7-9, 10-12 red, amber, green of the vehicle
		// lights of groups 0 and 1; 13-15, 16-18 the same of the pedestrian lights (amber stays empty).
		std::array<geo::LoteDeMalla, MallasDeSenalizacionN> Mallas;
		int32_t Senales = 0;
		int32_t Semaforos = 0; // vehicle and pedestrian lights
		int32_t Marcas = 0;
		geo::Vector3d PrimerSemaforo; // written by the callers while the matching counter is 0
		geo::Vector3d PrimeraSenal;

		// One painted quad facing up into mesh 6.
		void AnadirMarca(const geo::Vector3d& P0, const geo::Vector3d& P1, const geo::Vector3d& P2, const geo::Vector3d& P3);
		// A sign of shape 0 (stop), 1 (yield), 2 (pedestrian crossing), 3 (no entry) or 4 (ring) on its post,
		// facing the heading (degrees about the vertical); another shape adds nothing.
		void AnadirSenal(uint8_t Forma, const geo::Vector3d& Posicion, double Rumbo);
		void AnadirSemaforo(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo);
		void AnadirSemaforoDePeatones(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo);
	};

	// Models, centimetres, post at the origin, front along +x; built once on first use.
	// Traffic lights: 0 pole, 1 housing and visors, 2-4 the lenses top to bottom.
	using PiezasDeSemaforo = std::array<geo::MallaGeo, 5>;
	// Signs: 0 post, back and rim; 1 the face.
	using PiezasDeSenal = std::array<geo::MallaGeo, 2>;
	const PiezasDeSemaforo& modelo_de_semaforo();
	const PiezasDeSemaforo& modelo_de_semaforo_de_peatones();
	const PiezasDeSenal& modelo_de_senal_de_cruce(uint8_t Forma); // shapes 0-4; others as 4

	// Sections Primera .. Primera + 18 from the meshes with their materials, none colliding; an
	// empty mesh makes no section but keeps its number. Lentes is refilled with the twelve lens
	// materials, red, amber, green per head, M_Luz instances or plain lit colours without it.
	void montar_senalizacion(UProceduralMeshComponent* Componente, int32 Primera, const MallasDeSenalizacion& Mallas, UObject* Outer,
	                         TArray<UMaterialInstanceDynamic*>& Lentes);

	// The nineteen sections montar_senalizacion makes from the meshes (tangents worked out),
	// made apart on any thread; Hay is false for an empty mesh.
	struct SeccionesDeSenalizacion
	{
		std::array<FProcMeshSection, MallasDeSenalizacionN> Secciones;
		std::array<bool, MallasDeSenalizacionN> Hay{};
	};
	void preparar_senalizacion(const MallasDeSenalizacion& Mallas, SeccionesDeSenalizacion& Salida);
	// One of them: false, and the section untouched, for a mesh without triangles.
	bool preparar_seccion_de_senales(const geo::MallaGeo& Malla, FProcMeshSection& Salida);
	// montar_senalizacion from sections made ahead, taken over: the game thread only adds the materials.
	void montar_senalizacion(UProceduralMeshComponent* Componente, int32 Primera, SeccionesDeSenalizacion&& Preparadas, UObject* Outer,
	                         TArray<UMaterialInstanceDynamic*>& Lentes);

	// The materials of the signs and lights, also the town accumulator's: the galvanised metal of
	// posts and housings, and the twelve lens materials appended to Lentes (red, amber, green per
	// head), M_Luz instances or plain lit colours without it.
	UMaterialInstanceDynamic* material_de_estructura_de_senales(UObject* Outer);
	void materiales_de_lentes(UObject* Outer, TArray<UMaterialInstanceDynamic*>& Lentes);
}
