#pragma once
// The sections of a town mesh made ahead of its actor's build, on the worker that made the mesh.
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/montaje_de_senales.h"

struct FSeccionesDeMunicipio
{
	// One section 0 of a component; Vacia when the mesh had no position (the component is only cleared).
	struct FSeccion
	{
		FProcMeshSection Seccion;
		bool Vacia = true;
		bool ConIndices = false;
	};
	FSeccion Cerca, Lejos, Asfalto, Pintura;
	mulvo::escena::MontajeDeSenales Senales; // the posts, plates and lights of the crossings
};
