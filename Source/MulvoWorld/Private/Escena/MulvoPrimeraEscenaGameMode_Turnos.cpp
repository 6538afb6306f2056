// Sharing the driving of a labour's machine: turns at the wheel with the owner,
// changed every frame of the live labour, and a programmed stretch over the
// passes left that the machine drives by itself while the player rides.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/labores.h"
#include "Campo/mando_de_labor.h"
#include "Campo/pasadas.h"

#include <string>

using namespace mulvo::escena;

// Only stores the schedule, counted from the present hour; Relevo carries it out. Zero or negative
// Horas switches the turns off. UltimoAnunciado = -1 marks that no turn has been announced yet.
void AMulvoPrimeraEscenaGameMode::Turnos(double Horas, bool EmpiezaElJugador)
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador || !LaborEnCurso->FincaConLabor(LaborEnCurso->FincaDelJugador))
	{
		AvisarAlJugador(TEXT("subete a la maquina para turnaros al volante"));
		return;
	}
	TurnosAlVolante& T = LaborEnCurso->LaborDeFinca(LaborEnCurso->FincaDelJugador).Turnos;
	T.Activos = Horas > 0 ? 1 : 0;
	T.Inicio = HoraDelDia;
	T.Duracion = Horas;
	T.EmpiezaElJugador = EmpiezaElJugador ? 1 : 0;
	T.UltimoAnunciado = -1;
	AvisarAlJugador(FString::Printf(TEXT("turnos de %.2f h al volante con el dueno; empieza %s"), Horas, EmpiezaElJugador ? "el jugador" : "el dueno"));
}

// Hands the wheel over when the index of the turn changes, and only for the live labour of the
// farm whose machine the player is on, with no trailer. On the other frames it returns without
// touching the route or the seats.
void AMulvoPrimeraEscenaGameMode::Relevo(uint64 Id)
{
	if (!LaborEnCurso || Id != LaborEnCurso->FincaDelJugador || LaborEnCurso->LlevaRemolque) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const auto It = E.Labores.find(Id);
	FincaDeLabor* F = E.FincaConLabor(Id);
	if (It == E.Labores.end() || !F) return;
	MaquinaDeLabor& M = It->second;
	TurnosAlVolante& T = M.Turnos;
	if (!T.Activos || !M.EnVivo) return;
	const double H = HoraDelDia;
	const int32 K = T.IndiceDeTurno(H);
	if (K == T.UltimoAnunciado) return;
	// Noted before the handover, so each turn is announced and applied once, and a route set later
	// within the same turn is left alone.
	T.UltimoAnunciado = K;
	if (T.DelJugador(K))
	{
		// Without the route the keys drive; a programmed stretch ends with it.
		M.Ruta = RutaDeLabor{};
		M.TramoActivo = 0;
		M.AlVolanteJugador = 1;
		E.PlazaDelJugador = PlazaConductor;
		AvisarAlJugador(FString::Printf(TEXT("relevo: te toca conducir hasta las %.2f"), T.FinDelTurno(H)));
	}
	else
	{
		devolver_el_volante(*F, M);
		E.PlazaDelJugador = PlazaAcompanante;
		AvisarAlJugador(FString::Printf(TEXT("relevo: conduce el dueno hasta las %.2f; tu, de acompanante"), T.FinDelTurno(H)));
	}
}

// Puts the player in the driver's seat if needed, then gives the machine a route over the passes
// left. It returns true only once that route is set.
bool AMulvoPrimeraEscenaGameMode::TramoDeLabor(int32 Pasadas)
{
	// The code after this reads LaborEnCurso without another check, so SubirALaMaquina may return
	// true only with a labour in course.
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador || LaborEnCurso->PlazaDelJugador != PlazaConductor)
		if (!SubirALaMaquina(TEXT("conductor"))) return false;
	EstadoDeLabores& E = *LaborEnCurso;
	FincaDeLabor* F = E.FincaConLabor(E.FincaDelJugador);
	if (!F) return false;
	MaquinaDeLabor& M = E.LaborDeFinca(E.FincaDelJugador);
	if (!M.EnVivo) return false;
	if (M.ManiobraDeEnganche || M.FaseDeArrimada || M.AperoSuelto)
	{
		AvisarAlJugador(TEXT("primero engancha el apero"));
		return false;
	}
	const LaborDelDia& L = F->Labor;
	const int32 K = primera_pasada_por_hacer(L, M);
	if (K >= L.Pasadas)
	{
		AvisarAlJugador(TEXT("no queda ninguna pasada"));
		return false;
	}
	// A Pasadas below 1 means all that remain: with 20 passes and K = 12 that is 8, announced as
	// starting from pass 13 because K counts from 0.
	const int32 Cuantas = Pasadas >= 1 ? Pasadas : L.Pasadas - K;
	M.Ruta = RutaDeLabor{};
	poner_ruta_de_pasadas(L, M, K, Cuantas);
	M.TramoActivo = 1;
	// The player keeps the driver's seat while the route does the steering; Relevo ends the
	// stretch by clearing Ruta and TramoActivo.
	M.AlVolanteJugador = 1;
	AvisarAlJugador(FString::Printf(TEXT("tramo programado: %d pasadas desde la %d de %d"), Cuantas, K + 1, L.Pasadas));
	return true;
}
