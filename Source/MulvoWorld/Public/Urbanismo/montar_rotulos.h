#pragma once
// The signboard builder: turns an actor's sign lines into at most two sections of its sign
// component (unlit and lit), textured from one signboard atlas painted on the thread pool and
// bound on the game thread while the component's build is still the latest; and the registry
// of built signboards (where each stands and what it says, and the lit material to light).
#include "Geo/rotulos.h"
#include "Urbanismo/atlas_de_rotulos.h"

#include "CoreMinimal.h"
#include "Objects/Object.h"
#include "Render/ProceduralMeshComponent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class UMaterialInstanceDynamic;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	// Whether text signs are built: mulvo.Rotulos (default 1) is not 0, read as it stands now.
	bool rotulos_activados();

	// Empties the component's sections and builds its signs, hidden until their atlas is
	// painted and bound; returns how many signs got a face. A null component is left alone and
	// gives 0. Game thread only.
	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos);

	struct TrabajoDeRotulos;
	// What montar_rotulos works out from the sign lines alone, made apart on any thread: the
	// packed atlas, the unlit and lit sections, and each face's place in the carrier's frame
	// with its label.
	struct RotulosPreparados
	{
		struct Cara
		{
			geo::Vector3f Posicion, Direccion;
			std::string Etiqueta;
		};
		std::shared_ptr<TrabajoDeRotulos> Trabajo;
		FProcMeshSection Apagada, Encendida;
		bool HayApagada = false, HayEncendida = false;
		std::vector<Cara> Caras;
	};
	void preparar_rotulos(const std::vector<RotuloDeTexto>& Rotulos, RotulosPreparados& Salida);
	// montar_rotulos with the lines' work made ahead (taken over); Rotulos are the same lines.
	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos, RotulosPreparados&& Preparados);

	struct RotuloRegistrado
	{
		FVector Posicion;  // world space
		FVector Direccion; // world space, unscaled
		FString Etiqueta;  // the kind's word, a blank and the text ("?" for kinds outside 0 ... 6)
	};
	struct RotulosDeComponente
	{
		int32 Generacion = 0; // raised by every build of the component
		std::vector<RotuloRegistrado> Rotulos;
		TWeakObjectPtr<UMaterialInstanceDynamic> MaterialEncendido;
		float UltimoEncendido = -1; // -1 after a build: the next lighting writes
	};
	using RegistroDeRotulos = std::map<TWeakObjectPtr<UProceduralMeshComponent>, RotulosDeComponente>;
	RegistroDeRotulos& registro_de_rotulos();
	// "comercio", "banderola", "placa", "numero", "institucion", "empresa", "anuncio"; "?" otherwise.
	const char* palabra_de_rotulo(TipoDeRotulo Tipo);

	// The state of one atlas painting: the atlas, the component and materials it is for, which
	// sections it shows and the build it belongs to.
	struct TrabajoDeRotulos
	{
		AtlasDeRotulos Atlas;
		TWeakObjectPtr<UProceduralMeshComponent> Componente;
		TWeakObjectPtr<UMaterialInstanceDynamic> Apagado, Encendido;
		bool Seccion0 = false, Seccion1 = false;
		int32 Generacion = 0;
	};
	// On the game thread once painted: binds the atlas and shows the sections, unless the
	// component, its material or its entry is gone or a newer build owns it.
	// The atlas's levels come in BGRA (mips_en_bgra, made on the worker) and are moved into the texture.
	void aplicar_atlas_de_rotulos(const TrabajoDeRotulos& Trabajo, std::vector<TArray<uint8>>&& Mips);

	// One call of montar_rotulos as it was made.
	struct MontajeDeRotulos
	{
		TWeakObjectPtr<UProceduralMeshComponent> Componente;
		bool bComponenteNulo = false;
		std::vector<RotuloDeTexto> Rotulos;
	};
	// The latest calls, oldest first; at most 64 are kept, so a long run does not grow it.
	std::vector<MontajeDeRotulos>& montajes_de_rotulos();
}
