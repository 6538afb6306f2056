#pragma once
// A plot's labour taken into live work from the game mode: the machine starts
// where its body stands when the body is shown.
#include "CoreMinimal.h"
#include "Campo/puesta_en_vivo.h"

namespace mulvo::escena
{
	// The pose in the plot's frame (metres from the plot's corner at X0, Y0 cm of the scene, heading in
	// radians) of a body at that engine position and yaw (degrees), through the plot transform.
	PosturaDelEnganche pose_en_finca(const FTransform& Marco, double X0, double Y0, const FVector& Posicion, double Yaw);
	// Takes the labour into live work at that hour of calendar day Dia, from its machine body when shown.
	void poner_maquina_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, const FTransform& Marco, double Hora, std::int32_t Dia);
}
