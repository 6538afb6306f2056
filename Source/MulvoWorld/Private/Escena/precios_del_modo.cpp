// The game mode's share of the household economy: the comarca's supply chain of
// the day, kept once per game day, and what the flat sales read of the village.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Terreno/aritmetica.h"

#include <algorithm>

namespace
{
	// What the kept chain was made under besides the day: the course's seed, its events and the village.
	uint64 firma_de_los_precios(const mulvo::escena::RegistroDelCurso& R, int32 Habitantes)
	{
		return mulvo::escena::splitmix64(R.semilla ^ (uint64(R.hechos.size()) << 40) ^ uint64(uint32(Habitantes)));
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarPrecios()
{
	const uint64 Firma = firma_de_los_precios(RegistroDelCurso, HabitantesDelPueblo());
	if (DiaDeLosPrecios == Dia && FirmaDeLosPrecios == Firma) return;
	CadenaGuardada = mulvo::escena::cadena_de_precios(RegistroDelCurso, Dia, HabitantesDelPueblo());
	DiaDeLosPrecios = Dia;
	FirmaDeLosPrecios = Firma;
}

mulvo::escena::CadenaDelDia AMulvoPrimeraEscenaGameMode::CadenaDeHoy() const
{
	if (DiaDeLosPrecios == Dia && FirmaDeLosPrecios == firma_de_los_precios(RegistroDelCurso, HabitantesDelPueblo())) return CadenaGuardada;
	return mulvo::escena::cadena_de_precios(RegistroDelCurso, Dia, HabitantesDelPueblo());
}
