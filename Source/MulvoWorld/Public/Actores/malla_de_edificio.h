#pragma once
// A building's meshes in two halves: the pure half (its assembly fitted to the ground and made into
// box sections), which a worker can make from the assembly and a thread-safe ground, and the
// installing half on the game thread, which only takes the sections and sets the pivots.
#include "Actores/montar_muebles.h"
#include "Modelos/montaje_de_edificio.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class AMulvoEdificio;

struct FMallaDeEdificio
{
	std::unique_ptr<mulvo::escena::MontajeDeEdificio> Montaje;
	mulvo::escena::EdificioEnElSuelo Suelo;
	std::function<float(float, float)> Altura; // the ground it was fitted to, kept by the building
	bool bModelosReales = false;              // the boxes of pieces with an imported model were left out
	FSeccionesDeMuebles Fija;
	struct FPiezaDeGrua
	{
		uint8 Tipo = 0; // 1 jib, 2 arm, 3 hook, 4 cable
		FVector Pivote;
		FVector OrigenMm; // the placement the group's boxes are built relative to
		FSeccionesDeMuebles Secciones;
	};
	std::vector<FPiezaDeGrua> Grua;
};

// The furniture kinds that have an imported model, for the assembly's boxes (game thread: it looks the models up).
std::array<bool, 256> muebles_con_modelo_real(const mulvo::escena::MontajeDeEdificio& Montaje);

// The pure half. ConModelo: the kinds whose boxes stand for an imported model and are left out of
// the mesh (null: none). Altura must be callable on the thread that runs this.
FMallaDeEdificio preparar_malla_de_edificio(mulvo::escena::MontajeDeEdificio Montaje, std::function<float(float, float)> Altura,
                                            const std::array<bool, 256>* ConModelo);

// A copy of a made mesh (the assembly too), to install one kept mesh again.
FMallaDeEdificio copiar_malla_de_edificio(const FMallaDeEdificio& Malla);

// The installing half: replaces the building's meshes, its stored assembly and ground.
void InstalarMallaDeEdificio(AMulvoEdificio& Edificio, FMallaDeEdificio&& Malla);
