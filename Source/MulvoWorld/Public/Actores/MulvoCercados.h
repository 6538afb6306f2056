#pragma once
// The fences around the home village, all in one mesh.
#include "Framework/Actor.h"
#include "Render/ProceduralMeshComponent.h"

#include <array>

class UProceduralMeshComponent;
namespace mulvo::escena::geo { struct MallaGeo; }

class AMulvoCercados : public AActor
{
	MULVO_CLASS(AMulvoCercados, AActor)
public:
	AMulvoCercados();
	~AMulvoCercados() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// Stone, weathered wood, galvanised and dark metal, one section each; only the stone collides.
	void Construir(const mulvo::escena::geo::MallaGeo& Piedra, const mulvo::escena::geo::MallaGeo& Madera,
	               const mulvo::escena::geo::MallaGeo& Galvanizado, const mulvo::escena::geo::MallaGeo& Oscuro);
	// The four sections as Construir makes them from the four meshes, made apart (on any thread).
	struct FSecciones
	{
		std::array<FProcMeshSection, 4> Secciones;
		std::array<bool, 4> Hechas{};
		std::shared_ptr<FBvhDeTriangulos> Arbol; // the collision tree, when cooked ahead
	};
	static void PrepararSecciones(const mulvo::escena::geo::MallaGeo& Piedra, const mulvo::escena::geo::MallaGeo& Madera,
	                              const mulvo::escena::geo::MallaGeo& Galvanizado, const mulvo::escena::geo::MallaGeo& Oscuro, FSecciones& Salida);
	// The collision tree of prepared sections, cooked on any thread. Worth it only for a mesh that has
	// none yet: its first trace would cook that tree on the game thread, a later one keeps the old
	// tree while the new one cooks on a worker.
	static void CocinarArbol(FSecciones& Hechas);
	bool TieneArbol() const;
	// The same build from sections made ahead (taken over).
	void Construir(FSecciones& Hechas);

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
