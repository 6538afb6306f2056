// The company's surroundings as the running world gives them.
#include "Actores/MulvoMunicipio.h"
#include "Empresas/entorno_de_empresa.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/simulacion_municipal.h"

void AMulvoPrimeraEscenaGameMode::PrepararEntornoDeEmpresa(mulvo::escena::EntornoDeEmpresa& Salida)
{
	using namespace mulvo::escena;
	std::optional<AldeaDeEmpresa> Aldea;
	// Without a home village the optional stays empty. The town itself is passed by pointer, so it
	// has to outlive the use of this value here.
	if (AldeaDelJugador)
		Aldea = AldeaDeEmpresa{NombreDeLaAldea(), EstadoDeLaAldea.Poblacion, EstadoDeLaAldea.Paro, &AldeaDelJugador->Municipio,
		                       AldeaDelJugador->X, AldeaDelJugador->Y};
	std::vector<VisitaDeEmpresa> Visitas;
	if (const AMulvoPlayerController* C = ControladorDelJugador())
		for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
		{
			VisitaDeEmpresa Visita;
			Visita.Municipio = MunicipioEn(V.ZonaX, V.ZonaY);
			if (Visita.Municipio)
			{
				const EstadoMunicipio& E = EstadoDe(*Visita.Municipio).Estado;
				Visita.Poblacion = E.Poblacion;
				Visita.Paro = E.Paro;
			}
			// A visit that resolves to no town is still added, with a null Municipio, so the list
			// keeps one entry per visit.
			Visitas.push_back(Visita);
		}
	// A course seed of zero means none is set, and the world's own seed is used.
	Salida = entorno_del_mundo(SemillaDelCurso != 0 ? SemillaDelCurso : Semilla, Aldea, Visitas);
}

std::vector<std::pair<double, double>> mulvo::escena::puntos_de_municipios(AMulvoPrimeraEscenaGameMode& Modo)
{
	// The first point is the home village at (0, 0); the others are offsets from it. A town at
	// NodoX = 3 with the village at X = 1000000 gives 2.
	std::vector<std::pair<double, double>> Salida(1, {0.0, 0.0});
	const auto& Aldea = Modo.AldeaDelJugador;
	const double HX = Aldea ? double(Aldea->X) : 0.0, HY = Aldea ? double(Aldea->Y) : 0.0;
	// The same visits that resolve, in the same order, as the town list.
	if (const AMulvoPlayerController* C = Modo.ControladorDelJugador())
		for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
			if (const mulvo::escena::Municipio* M = Modo.MunicipioEn(V.ZonaX, V.ZonaY))
				Salida.emplace_back((double(M->NodoX) * 1e6 - HX) * 1e-6, (double(M->NodoY) * 1e6 - HY) * 1e-6);
	return Salida;
}

// Marks the meshes as out of date: -1 when no build is running, -2 when one is. The home village's
// build key is XORed with a constant, which keeps it apart from the plain town key in the same
// set.
void AMulvoPrimeraEscenaGameMode::RehacerMallasDeMunicipios()
{
	// A build in flight keeps the mark through its landing, so it is built once more after it.
	if (AldeaDelJugador)
		MesDeLaAldea = MunicipiosEnConstruccion.count(mulvo::escena::clave_de_municipio(AldeaDelJugador->Municipio) ^ 0xA1DEA) ? -2 : -1;
	for (auto& [Clave, A] : MunicipiosVistos)
		if (A) A->MesDeLaMalla = MunicipiosEnConstruccion.count(Clave) ? -2 : -1;
}

void AMulvoPrimeraEscenaGameMode::RehacerMunicipios() { RehacerMallasDeMunicipios(); }
