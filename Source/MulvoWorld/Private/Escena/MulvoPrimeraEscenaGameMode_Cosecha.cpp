// The harvest's trailer and unloading pipe in the game: each live frame the
// trailer is called when the hopper fills under the player, drives its trips
// and takes the grain; the player helps by taking the trailer (driving it or
// leaving it to an assistant) and opens or closes the pipe.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/labores.h"
#include "Campo/mando_de_labor.h"
#include "Campo/plazas_de_maquina.h"
#include "Campo/remolque_de_cosecha.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	constexpr double TolvaQueLlamaAlRemolque = 0.7; // share of the hopper at which the player's combine calls the trailer
}

// Runs the three harvest steps of one farm for a frame of T. The trailer's trips go before the
// unloading, so the hopper is emptied against the machine state the trips have just updated.
void AMulvoPrimeraEscenaGameMode::CosechaEnVivo(uint64 Id, double T)
{
	if (!LaborEnCurso) return;
	MaquinaDeLabor& M = LaborEnCurso->LaborDeFinca(Id);
	// With a hopper of 10 the call comes once the load reaches 7. A combine without the player at
	// the wheel is skipped here. The result is ignored, so a refused call is tried again next
	// frame while these conditions hold.
	if (M.ConTolva && M.CapacidadTolva > 0 && M.CargaTolva >= TolvaQueLlamaAlRemolque * M.CapacidadTolva && !M.ConRemolque && M.AlVolanteJugador)
		LlamarAlRemolque(Id, 0);
	ViajesDelRemolque(Id, T);
	DescargarTolva(Id, T);
}

void AMulvoPrimeraEscenaGameMode::DescargarTolva(uint64 Id, double T)
{
	if (!LaborEnCurso) return;
	MaquinaDeLabor& M = LaborEnCurso->LaborDeFinca(Id);
	// Cleared before the table lookup, so a farm or machine that is not found leaves the flag at 0
	// and not at the last frame's value.
	M.Descargando = 0;
	const FincaDeLabor* F = LaborEnCurso->FincaConLabor(Id);
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq) return;
	std::string Aviso;
	descargar_tolva(M, *Mq, T, Aviso);
	if (!Aviso.empty()) AvisarAlJugador(FString(Aviso));
}

// A nonzero LoLlevaElJugador means the player drives the trailer, which changes both the
// preparation and the notice. Returns false without a notice when there is no labour for the farm
// or the preparation refuses. Both callers here check ConRemolque first, so a trailer already
// present is kept.
bool AMulvoPrimeraEscenaGameMode::LlamarAlRemolque(uint64 Id, uint8 LoLlevaElJugador)
{
	FincaDeLabor* F = LaborEnCurso ? LaborEnCurso->FincaConLabor(Id) : nullptr;
	if (!F) return false;
	MaquinaDeLabor& M = LaborEnCurso->LaborDeFinca(Id);
	if (!preparar_remolque(M, F->EstadoDeAyer.Cultivo, AnoDeLaFinca(), LoLlevaElJugador != 0)) return false;
	const ModeloDeMaquina* Tractor = maquina_de_tabla(M.MaquinaRemolque);
	const ModeloDeApero* Remolque = apero_de_tabla(M.AperoRemolque);
	AvisarAlJugador(FString::Printf(TEXT("%s: %s con %s (%.1f m3, %.0f t)"), LoLlevaElJugador ? "llevas el remolque" : "llamas al remolque",
	                                std::string(Tractor->Nombre).c_str(), std::string(Remolque->Nombre).c_str(), M.CapacidadRemolqueM3,
	                                M.CapacidadRemolqueT));
	return true;
}

void AMulvoPrimeraEscenaGameMode::ViajesDelRemolque(uint64 Id, double T)
{
	if (!LaborEnCurso) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const FincaDeLabor* F = E.FincaConLabor(Id);
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq) return;
	// The player's controls reach the trailer only while LlevaRemolque is set; otherwise a default
	// command goes in, so driving the combine does not steer the trailer too.
	const MandoDeMaquina DelJugador = E.LlevaRemolque ? E.MandoDelJugador() : MandoDeMaquina{};
	std::vector<std::string> Avisos;
	viajes_del_remolque(E.LaborDeFinca(Id), *Mq, HoraDelDia, T, DelJugador, Avisos);
	for (const std::string& A : Avisos) AvisarAlJugador(FString(A));
}

// A Modo starting with "cos" seats the player as the combine's driver; any other text, even an
// empty one, leads to the trailer.
bool AMulvoPrimeraEscenaGameMode::Colaborar(const FString& Modo)
{
	if (!LaborEnCurso) return false;
	// The range is so large that distance hardly excludes anything; an Id of 0 counts as none
	// found.
	const uint64 Id = LaborMasCercana(1e12);
	FincaDeLabor* F = Id ? LaborEnCurso->FincaConLabor(Id) : nullptr;
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq || Mq->Tolva <= 0 || F->Labor.Tipo != LaborCosechar)
	{
		AvisarAlJugador(TEXT("no hay ninguna cosechadora cosechando cerca"));
		return false;
	}
	if (Modo.StartsWith(TEXT("cos"))) return SubirALaMaquina(TEXT("conductor"));
	const std::vector<PuestoEnMaquina> Lista = plazas_de_maquina(*Mq, apero_de_tabla(F->Labor.Apero));
	// The passenger's seat is preferred; a combine without one is boarded as driver, and the wheel
	// is given up below.
	const bool ConAcompanante = std::any_of(Lista.begin(), Lista.end(), [](const PuestoEnMaquina& P) { return P.Plaza == PlazaAcompanante; });
	if (!SubirALaMaquina(ConAcompanante ? TEXT("acompanante") : TEXT("conductor"))) return false;
	// The owner keeps the combine; the player goes to the trailer's tractor.
	EstadoDeLabores& E = *LaborEnCurso;
	// Looked up again because boarding ran in between, and the earlier pointer is not relied on
	// after it.
	F = E.FincaConLabor(Id);
	if (!F) return false;
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	// With this at 0 CosechaEnVivo no longer calls a trailer for this combine, so one is called
	// here if none is there yet.
	M.AlVolanteJugador = 0;
	if (!M.Ruta.Valida) devolver_el_volante(*F, M);
	if (!M.ConRemolque && !LlamarAlRemolque(Id, 1)) return false;
	M.JugadorLlevaRemolque = 1;
	// ViajesDelRemolque and LlevarRemolque test this flag, so it is set only once a trailer is
	// present.
	E.LlevaRemolque = 1;
	E.VistaIniciada = 0;
	AvisarAlJugador(TEXT("llevas el remolque: ponte al lado de la cosechadora, debajo del tubo y a su paso, cuando llame"));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::LlevarRemolque(uint8 Asistente)
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador || !LaborEnCurso->LlevaRemolque)
	{
		AvisarAlJugador(TEXT("no llevas el remolque (mulvo.Colaborar remolque)"));
		return false;
	}
	LaborEnCurso->LaborDeFinca(LaborEnCurso->FincaDelJugador).AsistenteLlevaRemolque = Asistente;
	AvisarAlJugador(Asistente == 1 ? TEXT("el asistente lleva el remolque al lado de la cosechadora") : TEXT("llevas tu el remolque con las flechas"));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::Tubo(int32 N)
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return false;
	const auto It = LaborEnCurso->Labores.find(LaborEnCurso->FincaDelJugador);
	if (It == LaborEnCurso->Labores.end() || !It->second.ConTolva) return false;
	MaquinaDeLabor& M = It->second;
	// A negative N toggles, 0 closes and any positive N opens: -1 on an open pipe closes it.
	M.TuboAbierto = N < 0 ? !M.TuboAbierto : N != 0;
	M.UltimoAviso.clear();
	// Shutting the pipe ends an unloading under way: this notice tells it.
	M.DescargaEnCurso = 0;
	// Both resets run on opening as well, so the count starts from zero either way.
	M.SegundosSinDescargar = 0;
	AvisarAlJugador(M.TuboAbierto ? TEXT("abres el tubo de descarga") : TEXT("cierras el tubo de descarga"));
	return true;
}
