// The player in the politics of the towns: voting, proposing, collecting and presenting
// signatures, decreeing, joining a party, objecting to a plan, the town-hall panel's keys,
// and the month's political notices. Every act is scheduled in the town's simulation and
// recorded on the player's controller, so the town can be replayed from the seed.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/ventanilla_del_ayuntamiento.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Municipios/politica_municipal.h"
#include "Municipios/simulacion_municipal.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <cmath>

using mulvo::escena::Municipio;
using mulvo::escena::SimulacionMunicipal;
using mulvo::escena::TipoDeSuceso;

namespace
{
	// The bare pointer goes straight into the %s of the notices, so the name behind it must be
	// zero-terminated and outlive the call. P is cut to eight bits: a party of -1 would ask for
	// the name of 255.
	const char* Partido(int32 P) { return mulvo::escena::nombre_de_partido(uint8(P)).data(); }
	const char* Propuesta(int32 T) { return mulvo::escena::nombre_de_propuesta(uint8(T)).data(); }

	// Matches month and type only, not the act's values, so a single event of that type in the
	// month is enough whichever option it carried. That is how the one-vote rules for elections
	// and budgets are kept.
	bool TieneSuceso(const SimulacionMunicipal& S, int32 Mes, TipoDeSuceso Tipo)
	{
		return std::any_of(S.Sucesos.begin(), S.Sucesos.end(), [&](const mulvo::escena::Suceso& E) { return E.Paso == Mes && E.Tipo == uint8(Tipo); });
	}
}

// Does no checking of its own: callers must first make sure that the act is allowed. The event has
// to be in the list before AplicarSucesosDelDia runs, or this call would not apply it. Without a
// controller the town still changes, but the act isn't recorded on the player's side.
void AMulvoPrimeraEscenaGameMode::AnotarActo(const Municipio& M, uint8 Tipo, int32 A, int32 B)
{
	const int32 Mes = MesDeLaPartida();
	SimulacionMunicipal& S = EstadoDe(M);
	S.Sucesos.push_back(mulvo::escena::Suceso{Mes, Tipo, A, B});
	S.AplicarSucesosDelDia();
	if (AMulvoPlayerController* C = ControladorDelJugador()) C->AnotarActoCiudadano(M.ZonaX, M.ZonaY, Mes, Tipo, A, B);
}

// C is filled in even when the result is null, which lets Votar explain a refusal. A non-null
// result guarantees that C is valid, so callers use it afterwards without testing it again.
const Municipio* AMulvoPrimeraEscenaGameMode::MunicipioDondeVotas(AMulvoPlayerController*& C)
{
	C = ControladorDelJugador();
	const Municipio* M = MunicipioDelJugador();
	return C && M && EmpadronadoEn(*M) ? M : nullptr;
}

bool AMulvoPrimeraEscenaGameMode::Votar(int32 Partido_)
{
	AMulvoPlayerController* C = nullptr;
	const Municipio* T = MunicipioDondeVotas(C);
	if (!T)
	{
		if (C) C->Avisar("No puedes votar aqui: se vota en el municipio donde estas empadronado, estando en el");
		return false;
	}
	// A copy, so that the name and zone used below don't depend on what T points at while the
	// town's state is fetched and changed. The other acts do the same.
	const Municipio M = *T;
	const int32 Mes = MesDeLaPartida();
	const SimulacionMunicipal& S = EstadoDe(M);
	// The simulation must have reached this month as well as the election falling in it. With Mes
	// 10 and the next election in 13, Faltan is 3 and the notice says so; at zero or below the
	// notice gives no count.
	if (S.Estado.Paso != Mes || S.Estado.Politica.ProximasElecciones != Mes)
	{
		const int32 Faltan = S.Estado.Politica.ProximasElecciones - Mes;
		C->Avisar(Faltan > 0 ? FString::Printf("Este mes no hay elecciones en %s: las proximas son dentro de %d %s", M.Nombre.c_str(), Faltan, Faltan == 1 ? "mes" : "meses")
		                     : FString::Printf("Este mes no hay elecciones en %s", M.Nombre.c_str()));
		return false;
	}
	// One vote per election.
	if (TieneSuceso(S, Mes, TipoDeSuceso::Voto))
	{
		C->Avisar(FString::Printf("Ya has votado en estas elecciones de %s", M.Nombre.c_str()));
		return false;
	}
	AnotarActo(M, uint8(TipoDeSuceso::Voto), Partido_, 0);
	C->Avisar(FString::Printf("Votas a %s en %s", Partido(Partido_), M.Nombre.c_str()));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::Proponer(int32 Tipo)
{
	AMulvoPlayerController* C = nullptr;
	const Municipio* T = MunicipioDondeVotas(C);
	if (!T) return false;
	const Municipio M = *T;
	const int32 Mes = MesDeLaPartida();
	// The simulation's own Proponer takes the proposal or refuses it, so only the player's record
	// remains to be written, and only on success. Going through AnotarActo would push another
	// event. The last argument is the number of signatures, none here.
	if (!EstadoDe(M).Proponer(Mes, uint8(Tipo), 0))
	{
		C->Avisar("Esa propuesta ya esta en el pleno");
		return false;
	}
	C->AnotarActoCiudadano(M.ZonaX, M.ZonaY, Mes, uint8(TipoDeSuceso::Propuesta), Tipo, 0);
	C->Avisar(FString::Printf("Presentas al pleno de %s: %s. Se votara dentro de dos meses", M.Nombre.c_str(), Propuesta(Tipo)));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::EmpezarARecogerFirmas(int32 Tipo)
{
	AMulvoPlayerController* C = nullptr;
	const Municipio* T = MunicipioDondeVotas(C);
	if (!T) return false;
	const Municipio M = *T;
	// Replaces whatever collection was under way, with its count. Both days start at today, so
	// ContarFirmasDelDia adds nothing until the day changes.
	C->RecogidaDeFirmas = AMulvoPlayerController::FRecogidaDeFirmas{M.ZonaX, M.ZonaY, uint8(Tipo), 0, Dia, Dia};
	C->GuardarPartidaLocal();
	C->Avisar(FString::Printf("Empiezas a recoger firmas en %s para %s: hacen falta %d para que el pleno tenga que debatirla", M.Nombre.c_str(), Propuesta(Tipo),
		mulvo::escena::firmas_necesarias(EstadoDe(M).Estado.Poblacion)));
	return true;
}

// A negative Inicio means that no collection is open. Repeated calls on one day add nothing, since
// UltimoDia is moved to Dia at the end.
void AMulvoPrimeraEscenaGameMode::ContarFirmasDelDia()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || C->RecogidaDeFirmas.Inicio < 0 || C->RecogidaDeFirmas.UltimoDia >= Dia) return;
	AMulvoPlayerController::FRecogidaDeFirmas& R = C->RecogidaDeFirmas;
	const Municipio* T = MunicipioEn(R.ZonaX, R.ZonaY);
	FMulvoGlobalCoord P;
	// Leaving here keeps UltimoDia as it was, so these days are still owed and enter the next
	// count that succeeds.
	if (!T || !PosicionDelJugador(P)) return;
	const Municipio M = *T;
	const mulvo::escena::EstadoMunicipio& E = EstadoDe(M).Estado;
	int32 PorDia = 0;
	// In or near the town the daily rate is 0.4% of its people plus 0.008% per merit, and at least
	// 1: with 5020 people and 50 merits, 0.008 x 5020 = 40.16 gives 40. Farther off, a resident
	// collects among the home village instead, where one neighbour gives 0.06, raised to 1. Anyone
	// else collects nothing.
	if (M.DistanciaAlCentro(P.XMm, P.YMm) <= double(M.Radio * 100000 + 600000))
		PorDia = std::max(1, int32(std::trunc((0.004 + 0.00008 * double(E.Politica.Meritos)) * E.Poblacion)));
	else if (EmpadronadoEn(M))
		PorDia = std::max(1, int32(std::trunc(0.06 * double(std::max(VecinosDelPueblo(), 1)))));
	// The whole gap since the last count is reckoned at the rate of where the player is now.
	// UltimoDia moves on even when that rate is zero, so days spent away are not made up later.
	R.Firmas += mulvo::escena::firmas_de_los_dias(PorDia, Dia - R.UltimoDia);
	R.UltimoDia = Dia;
}

int32 AMulvoPrimeraEscenaGameMode::VecinosDelPueblo() const
{
	// The home village's people come with the village life.
	return 1;
}

// The collection belongs to the zone where it was begun, wherever the player is now. If the
// proposal is refused, the collection stays open with its signatures and can be presented another
// time.
bool AMulvoPrimeraEscenaGameMode::PresentarFirmas()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || C->RecogidaDeFirmas.Inicio < 0) return false;
	AMulvoPlayerController::FRecogidaDeFirmas& R = C->RecogidaDeFirmas;
	const Municipio* T = MunicipioEn(R.ZonaX, R.ZonaY);
	if (!T) return false;
	const Municipio M = *T;
	// The valid count, not the raw one, goes to the council and into the player's record; R.Firmas
	// appears only in the notice.
	const int32 Validas = mulvo::escena::firmas_validas(mulvo::escena::clave_de_municipio(M), R.Inicio, R.Firmas);
	const int32 Mes = MesDeLaPartida();
	if (!EstadoDe(M).Proponer(Mes, R.Tipo, Validas))
	{
		C->Avisar("Esa propuesta ya esta en el pleno");
		return false;
	}
	C->AnotarActoCiudadano(M.ZonaX, M.ZonaY, Mes, uint8(TipoDeSuceso::Propuesta), R.Tipo, Validas);
	C->Avisar(FString::Printf("Presentas al pleno de %s: %s; de %d firmas, la secretaria da por buenas %d", M.Nombre.c_str(), Propuesta(R.Tipo), R.Firmas, Validas));
	// Cleared after the notice, which still reads the count through R. R refers to the
	// controller's own data, so the save that follows stores the collection as closed.
	R.Inicio = -1;
	R.Firmas = 0;
	C->GuardarPartidaLocal();
	return true;
}

bool AMulvoPrimeraEscenaGameMode::Decretar(int32 Medida)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	const Municipio* T = MunicipioDelJugador();
	if (!C || !T) return false;
	const Municipio M = *T;
	const int32 Mes = MesDeLaPartida();
	const SimulacionMunicipal& S = EstadoDe(M);
	// More than 5 months must have passed: after a decree in month 10, month 15 is refused and
	// month 16 accepted. Residence isn't tested here; the mayor's flag decides.
	if (S.Estado.Paso == Mes && S.Estado.Politica.Alcalde && Mes - S.Estado.Politica.UltimoDecreto > 5)
	{
		AnotarActo(M, uint8(TipoDeSuceso::Decreto), Medida, 0);
		C->Avisar(FString::Printf("Decretas en %s: %s", M.Nombre.c_str(), Propuesta(Medida)));
		return true;
	}
	C->Avisar("Solo el alcalde decreta, y no mas de una medida cada seis meses");
	return false;
}

bool AMulvoPrimeraEscenaGameMode::Afiliarse(uint8 Partido_)
{
	AMulvoPlayerController* C = nullptr;
	const Municipio* T = MunicipioDondeVotas(C);
	if (!T) return false;
	const Municipio M = *T;
	const int32 Mes = MesDeLaPartida();
	const mulvo::escena::PoliticaMunicipal& Pol = EstadoDe(M).Estado.Politica;
	// Joining is closed in the election month itself, and also while the simulation hasn't reached
	// the current month. Choosing the party one already belongs to is refused too.
	if (EstadoDe(M).Estado.Paso == Mes && Mes != Pol.ProximasElecciones && int32(Partido_) != Pol.PartidoDelJugador)
	{
		AnotarActo(M, uint8(TipoDeSuceso::Afiliacion), Partido_, 0);
		C->Avisar(FString::Printf("Te afilias a %s en %s", Partido(Partido_), M.Nombre.c_str()));
		return true;
	}
	C->Avisar("Ahora no puedes afiliarte a ese partido");
	return false;
}

// Objecting doesn't require residence: among the visited towns whose plan is in phase 2, the
// nearest to the player is taken. A positive A is in favour, otherwise against.
bool AMulvoPrimeraEscenaGameMode::Alegar(int32 A)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	FMulvoGlobalCoord P;
	if (!C || !PosicionDelJugador(P)) return false;
	const Municipio* Mejor = nullptr;
	double MejorD = 0.0;
	for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
	{
		const Municipio* T = MunicipioEn(V.ZonaX, V.ZonaY);
		if (!T || EstadoDe(*T).Estado.Revision.Fase != 2) continue;
		const double D = T->DistanciaAlCentro(P.XMm, P.YMm);
		if (!Mejor || D < MejorD) Mejor = T, MejorD = D;
	}
	if (!Mejor)
	{
		C->Avisar("Ningun municipio que conozcas tiene ahora su plan en informacion publica");
		return false;
	}
	const Municipio M = *Mejor;
	const SimulacionMunicipal& S = EstadoDe(M);
	// The search looked only at the phase; this adds that the town must be at the current month.
	// It gives up without a notice.
	if (S.Estado.Revision.Fase != 2 || S.Estado.Paso != MesDeLaPartida()) return false;
	AnotarActo(M, uint8(TipoDeSuceso::Alegacion), A, 0);
	// Read again after AnotarActo has applied the events, so the counts shown are those after the
	// act.
	const mulvo::escena::RevisionEnCurso& R = EstadoDe(M).Estado.Revision;
	C->Avisar(FString::Printf("Presentas tu alegacion %s del plan de %s (%d a favor, %d en contra)", A > 0 ? "a favor" : "en contra", M.Nombre.c_str(),
		R.AlegacionesAFavor, R.AlegacionesEnContra));
	return true;
}

// One key can mean several things, settled in this order: the election vote, the December budget
// vote, the open submenu, and last the main menu. Moving a block changes which act a key performs.
void AMulvoPrimeraEscenaGameMode::AccionAyuntamiento(uint32 N)
{
	const Municipio* T = MunicipioActual();
	if (!T) return;
	const Municipio M = *T;
	AMulvoPlayerController* C = ControladorDelJugador();
	const int32 Mes = MesDeLaPartida();
	const bool bVecino = EmpadronadoEn(M);
	// A copy of the politics as the key was pressed; the motion case below fetches the state
	// afresh.
	const mulvo::escena::PoliticaMunicipal Pol = EstadoDe(M).Estado.Politica;
	// During the election month a resident at the main menu can only vote, keys 1 to 4 standing
	// for parties 0 to 3; other keys are swallowed. An open submenu still gets its key.
	if (Mes == Pol.ProximasElecciones && bVecino && MenuDelAyuntamiento() == 0)
	{
		if (N >= 1 && N <= 4) Votar(int32(N) - 1);
		return;
	}
	// Month 0 is a July, hence the 6: months 5, 17 and 29 give 11, December counted from zero.
	const bool bDiciembre = (Mes + 6) % 12 == 11;
	// Only keys 1 and 2 are taken over, and only until the councillor has voted; the other keys go
	// on to the usual menu.
	if (bVecino && Pol.Concejal && MenuDelAyuntamiento() == 0 && bDiciembre && !TieneSuceso(EstadoDe(M), Mes, TipoDeSuceso::VotoDePresupuesto) &&
		(N == 1 || N == 2))
	{
		if (!C || EstadoDe(M).Estado.Paso != Mes) return;
		AnotarActo(M, uint8(TipoDeSuceso::VotoDePresupuesto), N == 1 ? 1 : -1, 0);
		C->Avisar(FString::Printf("Votas %s el presupuesto en el pleno de %s", N == 1 ? "a favor de" : "en contra de", M.Nombre.c_str()));
		return;
	}
	// Keys 1 to 5 become options 0 to 4. A key beyond them is pulled to the nearest end, so in
	// submenus 1, 2 and 4 it still acts instead of cancelling.
	const int32 K = std::clamp(int32(N) - 1, 0, 4);
	switch (MenuDelAyuntamiento())
	{
	case 1: Proponer(K); MenuDelAyuntamiento() = 0; return;
	case 2: EmpezarARecogerFirmas(K); MenuDelAyuntamiento() = 0; return;
	case 3:
		// Tests N rather than K because key 5 is not a party here but the request for a motion;
		// other keys just close the submenu.
		if (N >= 1 && N <= 4) Afiliarse(uint8(N - 1));
		else if (N == 5 && C)
		{
			const mulvo::escena::PoliticaMunicipal& F = EstadoDe(M).Estado.Politica;
			// The motion needs a councillor with a party that isn't the governing one, and no
			// earlier motion: a negative UltimaMocion means none yet.
			if (EstadoDe(M).Estado.Paso == Mes && F.Concejal && F.PartidoDelJugador >= 0 && F.PartidoDelJugador != int32(F.Gobierno) && F.UltimaMocion < 0)
			{
				AnotarActo(M, uint8(TipoDeSuceso::PeticionDeMocion), 1, 0);
				C->Avisar(FString::Printf("Promueves una mocion de censura en %s: hacen falta las firmas de la mayoria del pleno; se vota este mes", M.Nombre.c_str()));
			}
			else C->Avisar("No puedes: hay que ser concejal de la oposicion y solo cabe una mocion por mandato");
		}
		MenuDelAyuntamiento() = 0;
		return;
	case 4: Decretar(K); MenuDelAyuntamiento() = 0; return;
	default: break;
	}
	// Keys 1 to 4 need the player inside and attended to; key 5 works from anywhere the panel
	// does. Atendido is asked only once the player is inside.
	if (N >= 1 && N <= 4 && (!EnElAyuntamiento || !Atendido()))
	{
		if (C) C->Avisar(EnElAyuntamiento ? "Primero tienen que atenderte: ve al mostrador" : "Eso se presenta en el registro del ayuntamiento: E en su puerta");
		return;
	}
	switch (N)
	{
	case 1: Alegar(1); break;
	case 2: Alegar(-1); break;
	case 3: MenuDelAyuntamiento() = bVecino ? 1 : 0; break;
	case 4:
		// The same key opens the submenu to begin a collection and, once one is open, presents it.
		if (C && C->RecogidaDeFirmas.Inicio >= 0) PresentarFirmas();
		else MenuDelAyuntamiento() = bVecino ? 2 : 0;
		break;
	// A mayor gets the decree submenu in place of the one for parties and motions.
	case 5: MenuDelAyuntamiento() = bVecino ? (Pol.Alcalde ? 4 : 3) : 0; break;
	default: break;
	}
}

void AMulvoPrimeraEscenaGameMode::AvisarPoliticaDelMes()
{
	const int32 Mes = MesDeLaPartida();
	if (Mes == MesDeLosAvisos()) return;
	// Marked before anything can fail, so each month is tried once: if there is no controller at
	// that moment, its notices are not sent later.
	MesDeLosAvisos() = Mes;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
	{
		const Municipio* T = MunicipioEn(V.ZonaX, V.ZonaY);
		if (!T) continue;
		const uint64 Clave = mulvo::escena::clave_de_municipio(*T);
		const mulvo::escena::RevisionEnCurso& R = EstadoDe(*T).Estado.Revision;
		// The key stays in the set while the plan is in phase 2, so it's announced once; leaving
		// the phase removes it and lets the next revision be announced.
		if (R.Fase == 2 && !RevisionesAnunciadas().Contains(Clave))
		{
			RevisionesAnunciadas().Add(Clave);
			C->Avisar(FString::Printf("%s expone la revision de su plan (%d manzanas mas): se puede alegar a favor o en contra este mes", T->Nombre.c_str(),
				R.ParcelasNuevas));
		}
		else if (R.Fase != 2) RevisionesAnunciadas().Remove(Clave);
	}
	const Municipio* T = MunicipioDelJugador();
	if (!T) return;
	const Municipio M = *T;
	const mulvo::escena::PoliticaMunicipal& Pol = EstadoDe(M).Estado.Politica;
	TArray<FString> Avisos;
	if (Mes == Pol.ProximasElecciones) Avisos.Add(FString::Printf("Este mes hay elecciones municipales en %s: vota en el panel del ayuntamiento (U)", M.Nombre.c_str()));
	// Results are told the month after: an election held in month 12 is announced in 13. Budgets,
	// motions and confidence votes follow the same rule, looking only at the latest entry.
	if (!Pol.Elecciones.empty() && Pol.Elecciones.back().Paso + 1 == Mes)
	{
		int32 Total = 0;
		for (const int32 N : Pol.Concejales) Total += N;
		Avisos.Add(FString::Printf("Elecciones en %s: gobierna %s (%d de %d concejales)%s", M.Nombre.c_str(), Partido(Pol.Gobierno), Pol.Concejales[Pol.Gobierno % 4], Total,
			Pol.PorUnPacto ? ", por un pacto: no es la lista mas votada" : ""));
		if (Pol.Alcalde) Avisos.Add(FString::Printf("Eres el alcalde de %s", M.Nombre.c_str()));
		else if (Pol.Concejal) Avisos.Add(FString::Printf("Sales elegido concejal de %s", M.Nombre.c_str()));
		else if (Pol.PuestoEnLaLista >= 1) Avisos.Add(FString::Printf("Ibas el %d.o de tu lista y no sales elegido", Pol.PuestoEnLaLista));
	}
	if (!Pol.Presupuestos.empty() && Pol.Presupuestos.back().Paso + 1 == Mes && !Pol.Presupuestos.back().Aprobado)
		Avisos.Add(FString::Printf("El pleno de %s rechaza el presupuesto (%d a %d): se prorroga el del ano pasado", M.Nombre.c_str(), Pol.Presupuestos.back().No,
			Pol.Presupuestos.back().Si));
	if (!Pol.Mociones.empty() && Pol.Mociones.back().Paso + 1 == Mes)
	{
		const mulvo::escena::MocionDeCensura& Mo = Pol.Mociones.back();
		// The optional tail of the notice, empty when the motion fails.
		const FString Ahora = Mo.Prospera ? FString::Printf("; ahora gobierna %s%s", Partido(Mo.Candidato), Pol.Alcalde ? " y TU eres el alcalde" : "") : FString();
		Avisos.Add(FString::Printf("%s en %s: %s (%d a %d)%s", Mo.TrasCuestion ? "La oposicion elige otro alcalde" : "Mocion de censura", M.Nombre.c_str(),
			Mo.Prospera ? "prospera" : "fracasa", Mo.Si, Mo.No, *Ahora));
	}
	if (!Pol.Cuestiones.empty() && Pol.Cuestiones.back().Paso + 1 == Mes && Pol.Cuestiones.back().Superada)
		Avisos.Add(FString::Printf("El alcalde de %s supera la cuestion de confianza: el presupuesto queda aprobado", M.Nombre.c_str()));
	// The test for a negative value matters: without it, a -1 for no failed motion would match
	// month 0.
	if (Pol.MocionFallida >= 0 && Pol.MocionFallida + 1 == Mes)
		Avisos.Add(FString::Printf("Tu mocion de censura en %s no reune las firmas de la mayoria: no se registra", M.Nombre.c_str()));
	// All the initiatives are looked at, not just the last, since several may have been settled in
	// the same month.
	for (const mulvo::escena::IniciativaDelJugador& I : Pol.Iniciativas)
		if (I.Paso + 1 == Mes)
			Avisos.Add(FString::Printf("El pleno de %s %s tu propuesta: %s", M.Nombre.c_str(), I.Aprobada ? "aprueba" : "rechaza", Propuesta(I.Tipo)));
	for (const FString& A : Avisos) C->Avisar(A);
}
