// The cache of the travel step's speed profiles.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

const mulvo::escena::PerfilDeVelocidad& AMulvoPrimeraEscenaGameMode::PerfilDeMarchaGuardado(const mulvo::escena::DinamicaDeTren& Marcha,
	double Distancia, double Tiempo, double Limite)
{
	const uint64 Clave = mulvo::escena::clave_de_perfil_de_marcha(Marcha, Distancia, Tiempo, Limite);
	// The key folds its inputs together, so two different runs can share one: the whole inputs,
	// truncated as the key takes them, are kept beside each profile and must match too.
	const std::array<int64, 5> Entradas = {int64(Marcha.Potencia), int64(Marcha.Masa), int64(Distancia), int64(Limite * 10.0), int64(Tiempo * 7.0)};
	if (auto It = PerfilesDeMarcha.find(Clave); It != PerfilesDeMarcha.end())
	{
		if (It->second.Entradas == Entradas) return It->second.Perfil;
		It->second.Entradas = Entradas;
		return mulvo::escena::perfil_de_marcha(It->second.Perfil, Marcha, Distancia, Tiempo, Limite);
	}
	if (PerfilesDeMarcha.size() > 512) PerfilesDeMarcha.clear();
	FPerfilGuardado& Nuevo = PerfilesDeMarcha[Clave];
	Nuevo.Entradas = Entradas;
	return mulvo::escena::perfil_de_marcha(Nuevo.Perfil, Marcha, Distancia, Tiempo, Limite);
}

bool AMulvoPrimeraEscenaGameMode::PerfilDeMarchaListo(const mulvo::escena::DinamicaDeTren& Marcha, double Distancia, double Tiempo, double Limite) const
{
	const auto It = PerfilesDeMarcha.find(mulvo::escena::clave_de_perfil_de_marcha(Marcha, Distancia, Tiempo, Limite));
	const std::array<int64, 5> Entradas = {int64(Marcha.Potencia), int64(Marcha.Masa), int64(Distancia), int64(Limite * 10.0), int64(Tiempo * 7.0)};
	return It != PerfilesDeMarcha.end() && It->second.Entradas == Entradas;
}
