#pragma once
// A module that registers only itself. It holds no code: building sites land in MulvoWorld
// (the site's frame in Actores/, premises and buildings in Edificios/, the village's works in
// Municipios/). The module stays because the game's module list and start-up order name it
// ("modulo MulvoBuild", recorded in FRegistroDeArranque and shown by mulvo --help); code that
// must be set up after the world module may come here.
namespace mulvo
{
	void RegistrarModuloMulvoBuild();
}
