#pragma once
// The sections of a town mesh made ahead of its actor's build, on the worker that made the mesh.
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/montaje_de_senales.h"
#include "Urbanismo/montar_rotulos.h"

#include <vector>

struct FSeccionesDeMunicipio
{
	// One section of a component; Vacia when the mesh had no position (the component is only cleared).
	struct FSeccion
	{
		FProcMeshSection Seccion;
		bool Vacia = true;
		bool ConIndices = false;
		uint8 Superficie = 255;  // the surface kind its material shows; 255: the plain vertex colours
	};
	FSeccion Asfalto, Pintura;
	// The near and far meshes, a section per surface kind (the unmarked pieces first); none
	// when the mesh had no position.
	std::vector<FSeccion> Cerca, Lejos;
	// The near mesh's collision tree, cooked by the worker for an actor's first build (CocinarArbolDe).
	std::shared_ptr<FBvhDeTriangulos> ArbolCerca;
	mulvo::escena::MontajeDeSenales Senales; // the posts, plates and lights of the crossings
	// Their sections, and the signboards' atlas, sections and places, worked out ahead too from
	// that many crossing signs and signboards of the mesh (-1: not made; a mesh that has other
	// counts by the build is built from itself).
	mulvo::escena::SeccionesDeSenalizacion SeccionesDeSenales;
	mulvo::escena::RotulosPreparados Rotulos;
	int64_t SenalesHechas = -1, RotulosHechos = -1;
};
