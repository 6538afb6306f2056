#pragma once
// A module that registers only itself. It holds no code: the player's own car lands in
// MulvoWorld's Vehiculos/ room, beside the body and walker it needs. The module stays because
// the game's module list and start-up order name it ("modulo MulvoVehicles", recorded in
// FRegistroDeArranque and shown by mulvo --help); code that must be set up after the world
// module may come here.
namespace mulvo
{
	void RegistrarModuloMulvoVehicles();
}
