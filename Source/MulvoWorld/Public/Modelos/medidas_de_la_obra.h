#pragma once
// The fixed layout of the village's building site, in mm in the site's own frame;
// only the crane's height changes with the seed.
#include <cstdint>

namespace mulvo::escena
{
	struct MedidasDeObra
	{
		int64_t MedioLargo = 5000;         // the building's half length: the works' reference x
		int64_t MedioAncho = 4000;
		int64_t AltoDePlanta = 3000;       // storey height
		int64_t MedioLargoDeValla = 12000; // the fence's half sizes
		int64_t MedioAnchoDeValla = 10000;
		int64_t GruaX = -8500;             // the crane's mast
		int64_t GruaY = -6500;
		int64_t AltoDeGrua = 24000;        // 24000 to 27000
		int64_t Pluma = 22000;             // the jib's reach
		int64_t AcopioX = 9200;            // the stockpile's origin
		int64_t AcopioY = 4200;
		int64_t CamionX = 10300;           // where the delivery lorry stops
		int64_t CamionY = -1250;
		int64_t PuertaY = 1250;
	};

	// The same layout as the building site's crane is worked from it.
	struct DisposicionDeGrua : MedidasDeObra
	{
	};

	MedidasDeObra medidas_de_la_obra(uint64_t Semilla);
}
