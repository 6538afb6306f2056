// The cache of the travel step's speed profiles.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

const mulvo::escena::PerfilDeVelocidad& AMulvoPrimeraEscenaGameMode::PerfilDeMarchaGuardado(const mulvo::escena::DinamicaDeTren& Marcha,
	double Distancia, double Tiempo, double Limite)
{
	const uint64 Clave = mulvo::escena::clave_de_perfil_de_marcha(Marcha, Distancia, Tiempo, Limite);
	if (auto It = PerfilesDeMarcha.find(Clave); It != PerfilesDeMarcha.end()) return It->second;
	if (PerfilesDeMarcha.size() > 512) PerfilesDeMarcha.clear();
	return mulvo::escena::perfil_de_marcha(PerfilesDeMarcha[Clave], Marcha, Distancia, Tiempo, Limite);
}
