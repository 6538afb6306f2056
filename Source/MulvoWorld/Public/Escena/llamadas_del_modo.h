#pragma once
// Small steps that game-mode methods hand on or call in a frame of their own: an object of the
// home surroundings put on the ground of a layout, the ground's height above a base, the player
// taken to a spot, and where fence posts may stand and how high their ground is.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

class AController;
class APawn;

namespace mulvo::escena
{
	// The local point through T, on the ground there: an object of that kind built (name, slot 0,
	// description, tint zone 9) and kept in Entorno and then Objetos. Null when it could not be spawned.
	AMulvoObjetoMundo* poner_objeto_en_el_plano(AMulvoPrimeraEscenaGameMode& Modo, const FTransform& T, EMulvoObjetoTipo Tipo, const FString& Nombre,
	                                            const FString& Descripcion, const FVector& Local, const FRotator& Giro);
	// The ground's height at (x, y) of T's frame (planar scale, rotation, translation) above the base height.
	float altura_sobre_la_base(const AMulvoPrimeraEscenaGameMode& Modo, const FTransform& T, double Base, float X, float Y);
	// The pawn moved to the spot as a teleport, the controller turned to that yaw (pitch and roll 0), and a
	// character's movement stopped at once, so it stays where it was put.
	void llevar_al_jugador(APawn* Peon, AController* Controlador, const FVector& Ubicacion, double Rumbo);
	// A fence post at local (x, y) mm of the fences' frame may stand there: not beside a road of the village,
	// the district's roads or the village streets (half width + 3 m), not on public land, and beyond the
	// built radius of the home village's centre (a post exactly at the radius is refused).
	bool poste_permitido(const AMulvoPrimeraEscenaGameMode::FEntradasDeLindes& Entradas, double X, double Y);
	// The ground under local (x, y) mm of the fences' frame, in mm above the frame's own base: Altura reads the
	// ground (engine units) at a point of mm from the origin's axes.
	double altura_del_cercado(const FTransform& T, int64 OrigenX, int64 OrigenY, const std::function<double(double, double)>& Altura, double X, double Y);
}
