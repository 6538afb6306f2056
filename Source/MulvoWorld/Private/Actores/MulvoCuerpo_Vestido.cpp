// Imported looks of a vehicle body: a rigged marketplace model or the game's own static model.
#include "Actores/MulvoCuerpo.h"

#include "Modelos/cuerpos.h"

using namespace mulvo::escena;

bool AMulvoCuerpo::MontarVehiculoFab(const DescripcionDeCuerpo& D)
{
	(void)D;
	return false;
}

bool AMulvoCuerpo::MontarVehiculoReal(const DescripcionDeCuerpo& D, std::string_view Nombre)
{
	(void)D, (void)Nombre;
	return false;
}
