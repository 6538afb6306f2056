#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/curso.h"

void AMulvoPrimeraEscenaGameMode::EmpezarCurso(uint8 Modo, uint64 SemillaDeInicio, int32 Familia)
{
	// The old house and its objects go, and the new ones are built, once the house builder lands.
	CursoDeLaPartida = std::make_shared<const mulvo::escena::Curso>(Escena.get(), Modo, SemillaDeInicio, Familia);
}
