// The player's premises in the towns and the nearest of the player's places.
#include "Escena/locales_del_jugador.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Edificios/escena_del_local.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <limits>

namespace mulvo::escena
{
	namespace
	{
		// Gives null for a missing world and for a first controller of another class, so callers
		// test one pointer.
		AMulvoPlayerController* controlador(UWorld* Mundo)
		{
			return Mundo ? Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController()) : nullptr;
		}
	}

	std::vector<LocalDelJugador> locales_del_jugador(UWorld* Mundo, int32 Municipio)
	{
		AMulvoPlayerController* C = controlador(Mundo);
		// A negative index is how the lookup below reports a town the player has not visited.
		if (!C || Municipio < 0) return {};
		return C->LocalesDeLaEmpresa(Municipio);
	}

	void enlazar_locales_del_jugador(UWorld* Mundo, const std::vector<ActorDelJugador>& Actores)
	{
		AMulvoPlayerController* C = controlador(Mundo);
		if (!C) return;
		for (const ActorDelJugador& A : Actores)
		{
			if (!A.Actor) continue;
			// Id -1 marks the player's house; other ids are matched against the premises the
			// controller already holds, and an unmatched one is dropped.
			if (A.Id == -1)
			{
				C->ActorDeLaCasa = A.Actor;
				continue;
			}
			for (AMulvoPlayerController::FLocalPropio& L : C->LocalesPropios)
				if (L.Id == A.Id)
				{
					L.Actor = A.Actor;
					break;
				}
		}
	}
}

// Gives the house's global position in millimetres; X and Y stay as they were when there is no
// house.
bool AMulvoPrimeraEscenaGameMode::PosicionDeLaCasa(double& X, double& Y) const
{
	if (!Casa) return false;
	// The house stands where the origin it was last moved under puts it.
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Casa->GetActorLocation(), OrigenDeLaCasa);
	X = double(G.XMm);
	Y = double(G.YMm);
	return true;
}

// The index counts from 1, leaving 0 for the home village, and returns -1 for an unvisited town or
// a missing controller. If the second of three visited pairs has no town, the third gets index 2,
// so this is not a position in the visited list.
int32 AMulvoPrimeraEscenaGameMode::IndiceDeMunicipioVisitado(uint64 Clave)
{
	const AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return -1;
	int32 Cuenta = 1;
	for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
	{
		// A pair with no town standing there is not counted.
		const mulvo::escena::Municipio* M = MunicipioEn(V.ZonaX, V.ZonaY);
		if (!M) continue;
		if (mulvo::escena::clave_de_municipio(*M) == Clave) return Cuenta;
		++Cuenta;
	}
	return -1;
}

int32 AMulvoPrimeraEscenaGameMode::IndiceDeMunicipioDelJugador(uint64 Clave) { return IndiceDeMunicipioVisitado(Clave); }

// Returns 0 when the house is nearest and also when nothing qualifies, so 0 alone does not prove
// that a house exists.
int32 AMulvoPrimeraEscenaGameMode::LugarDelJugadorMasCercano(const FVector& Posicion)
{
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Posicion, Origen);
	const double Px = double(P.XMm), Py = double(P.YMm);
	const auto Distancia2 = [Px, Py](double X, double Y) { return (X - Px) * (X - Px) + (Y - Py) * (Y - Py); };
	double Mejor = std::numeric_limits<double>::max();
	double Cx = 0.0, Cy = 0.0;
	// The house sets the distance to beat. Without one, the limit stays at the maximum and the
	// nearest visited town wins.
	if (PosicionDeLaCasa(Cx, Cy)) Mejor = Distancia2(Cx, Cy);
	int32 Lugar = 0;
	for (const auto& [Clave, Cargado] : MunicipiosCargados)
	{
		if (!Cargado) continue;
		const int32 I = IndiceDeMunicipioDelJugador(Clave);
		const double D = Distancia2(Cargado->X, Cargado->Y);
		// Squared distances suffice for comparing: a town 2 km away (4e12) beats a house 3 km away
		// (9e12). On a tie the house, or the town found earlier, stays.
		if (I >= 0 && D < Mejor)
		{
			Lugar = I;
			Mejor = D;
		}
	}
	return Lugar;
}

int32 AMulvoPrimeraEscenaGameMode::MunicipioCercano(const FVector& Posicion) { return LugarDelJugadorMasCercano(Posicion); }

// Finds the nearest open premises among the village's and those of loaded, visited towns. Objeto
// and Lugar are written only on a hit, so read them only when this returns true.
bool AMulvoPrimeraEscenaGameMode::LocalMasCercano(const double Punto[2], AActor*& Objeto, int32& Lugar)
{
	double Mejor = std::numeric_limits<double>::max();
	bool bHallado = false;
	const auto Mirar = [&](const std::vector<EntradaDeLocal>& Locales, int32 Indice) {
		for (const EntradaDeLocal& L : Locales)
		{
			// Entries lacking data or an actor are passed over, so a hit carries a non-null
			// Objeto.
			if (!L.Datos || !L.Objeto) continue;
			const double D = (L.X - Punto[0]) * (L.X - Punto[0]) + (L.Y - Punto[1]) * (L.Y - Punto[1]);
			// Premises not open yet carry that name and are nobody's to enter.
			if (D >= Mejor || L.Nombre == "Proxima apertura") continue;
			Mejor = D;
			Objeto = L.Objeto;
			Lugar = Indice;
			bHallado = true;
		}
	};
	// The village goes first under index 0, and since only a strictly smaller distance replaces
	// the best, it wins ties.
	if (AldeaDelJugador) Mirar(LocalesDeLaAldea, 0);
	for (const auto& [Clave, Cargado] : MunicipiosCargados)
	{
		if (!Cargado) continue;
		const int32 I = IndiceDeMunicipioDelJugador(Clave);
		if (I >= 0) Mirar(Cargado->Locales, I);
	}
	return bHallado;
}

// This overload searches the doors of the town actors instead and yields the premises' key. Height
// plays no part in the distance, and the outputs are unchanged when it returns false.
bool AMulvoPrimeraEscenaGameMode::LocalMasCercano(const FVector& Punto, uint64& Clave, int32& Lugar)
{
	double Mejor = std::numeric_limits<double>::max();
	bool bHallado = false;
	const auto Mirar = [&](const AMulvoMunicipio& A, int32 Indice) {
		for (const mulvo::escena::PuertaDeLocal& P : A.Puertas)
		{
			// Premises not open yet carry that name and are nobody's to take.
			if (P.Clave == 0 || P.Datos.nombre == "Proxima apertura") continue;
			const double D = (P.Posicion[0] - Punto.X) * (P.Posicion[0] - Punto.X) + (P.Posicion[1] - Punto.Y) * (P.Posicion[1] - Punto.Y);
			if (D >= Mejor) continue;
			Mejor = D;
			Clave = uint64(P.Clave);
			Lugar = Indice;
			bHallado = true;
		}
	};
	if (AldeaVista) Mirar(*AldeaVista, 0);
	for (const auto& [K, A] : MunicipiosVistos)
	{
		// The village actor was already searched as place 0; skipping it here keeps it from being
		// taken again under a town's index.
		if (!A || A == AldeaVista) continue;
		const int32 I = IndiceDeMunicipioDelJugador(K);
		if (I >= 0) Mirar(*A, I);
	}
	return bHallado;
}
