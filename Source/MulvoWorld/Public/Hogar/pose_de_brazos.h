#pragma once
// The first-person arms: the pose of a timed action at a moment, from keyframes.
#include "Hogar/acciones_de_manos.h"

#include <cstddef>

namespace mulvo::escena
{
	struct PoseDeBrazos
	{
		float Agachado = 0.f; // cm the view drops
		float Cabeceo = 0.f;  // degrees of view pitch (negative looks down)
		float ManoIzquierda[3] = {}; // forward, side, height (cm) from the camera
		float ManoDerecha[3] = {};
		float GiroDeHerramienta = 0.f;
		bool HerramientaVisible = false;
		bool CargaVisible = false;
	};

	struct FotogramaDePose
	{
		float Tiempo = 0.f;
		float ManoIzquierda[3] = {};
		float ManoDerecha[3] = {};
		float Agachado = 0.f;
		float Cabeceo = 0.f;
	};

	PoseDeBrazos interpolar_pose(const FotogramaDePose* Fotogramas, size_t Cuantos, float Tiempo);
	PoseDeBrazos pose_de_brazos(uint8_t Tipo, const TiemposDeAccion& T, float Tiempo, bool LlenasAntes, bool LlenasDespues);
}
