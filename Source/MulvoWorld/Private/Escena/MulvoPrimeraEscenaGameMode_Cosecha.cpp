// Stand-in for the harvest help: only the combine's unloading pipe, opened and
// closed by N and by the console, until the trailer and the unloading land.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/labores.h"

bool AMulvoPrimeraEscenaGameMode::Tubo(int32 N)
{
	if (!Labores || !Labores->FincaDelJugador || !Labores->FincaConLabor(Labores->FincaDelJugador)) return false;
	mulvo::escena::MaquinaDeLabor& M = Labores->LaborDeFinca(Labores->FincaDelJugador);
	if (!M.ConTolva) return false;
	M.TuboAbierto = N < 0 ? !M.TuboAbierto : N != 0;
	M.UltimoAviso.clear();
	AvisarAlJugador(M.TuboAbierto ? TEXT("abres el tubo de descarga") : TEXT("cierras el tubo de descarga"));
	return true;
}
