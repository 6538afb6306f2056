// The implement of a live farm machine: lowering and raising it (B), hitching
// and unhitching it through its timed steps (N), loading a seed hopper with
// sacks, and backing the machine up to a loose implement: out along a line in
// front of it, slowly back onto its hitch, then the steps, or out and again.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/cuerpos_en_el_campo.h"
#include "Campo/labores.h"
#include "Campo/mando_de_labor.h"
#include "Campo/maquinaria.h"
#include "Campo/pasos_de_enganche.h"
#include "Escena/cuerpos_de_labor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	constexpr double ParadaKmh = 0.5;          // below this the machine counts as stopped for N
	constexpr double ParteDeTolvaQueCarga = 0.25; // a seed hopper below this share of its capacity is loaded by N
	constexpr double VelocidadDeArrimada = 5.0; // km/h along the line in front of the implement
	constexpr int32 IntentosDeArrimadaMaximos = 4;

	// Whole centimetres or degrees for a notice, without a "-0".
	double entero(double V) { return std::round(V) + 0.0; }
	double grados(double Radianes) { return Radianes * 180.0 / std::numbers::pi; }

	DesajusteDeEnganche desajuste_de(const MaquinaDeLabor& M)
	{
		const MovimientoDeMaquina& V = M.Movimiento;
		return desajuste_del_enganche(V.X, V.Y, V.Rumbo, V.Enganche.DesplazamientoDeEnganche, M.AperoSueltoEn[0], M.AperoSueltoEn[1], M.RumboAperoSuelto);
	}

	// The line in front of the loose implement becomes the route, from its first point.
	void poner_linea_de_arrimada(MaquinaDeLabor& M)
	{
		const auto Linea = puntos_de_enganche(M.AperoSueltoEn[0], M.AperoSueltoEn[1], M.RumboAperoSuelto, M.Movimiento.Enganche.DesplazamientoDeEnganche);
		M.Ruta.Asignar(std::vector<PuntoDeLabor>(Linea.begin(), Linea.end()), VelocidadDeArrimada);
	}
}

int32 AMulvoPrimeraEscenaGameMode::AnoDeLaFinca() const
{
	const int32 D = DiaDelCalendario();
	return 1996 + (D >= 0 ? D / 365 : -((364 - D) / 365));
}

void AMulvoPrimeraEscenaGameMode::EmpezarEnganche(uint64 Id, bool Desenganchar)
{
	EstadoDeLabores& E = EstadoDeLasLabores();
	const FincaDeLabor* F = E.FincaConLabor(Id);
	const auto It = E.Labores.find(Id);
	if (!F || It == E.Labores.end()) return;
	MaquinaDeLabor& M = It->second;
	const ModeloDeMaquina* Mq = maquina_de_tabla(F->Labor.Maquina);
	const ModeloDeApero* Ap = apero_de_tabla(F->Labor.Apero);
	if (!Mq || !Ap || !M.EnVivo) return;
	ProcedimientoDeEnganche& P = M.Procedimiento;
	P = ProcedimientoDeEnganche{};
	P.Pasos = pasos_de_enganche(*Mq, *Ap, AnoDeLaFinca(), Desenganchar);
	P.Desenganchando = Desenganchar ? 1 : 0;
	P.AyudaElJugador = Id == E.FincaDelJugador ? 1 : 0;
	M.ManiobraDeEnganche = 1;
	M.Movimiento.AperoBajado = 0;
	AvisarAlJugador(FString::Printf(TEXT("%s %s %s: %d pasos, %.0f s; %s"), Desenganchar ? "desenganchando" : "enganchando", std::string(Ap->Nombre).c_str(),
	                                std::string(texto_del_tipo_de_enganche(tipo_de_enganche(*Mq, *Ap))).c_str(), int32(P.Pasos.size()), P.Esperado(),
	                                std::string(texto_del_paso_de_enganche(P)).c_str()));
}

MandoDeMaquina AMulvoPrimeraEscenaGameMode::PasoDelEnganche(uint64 Id, double T)
{
	EstadoDeLabores& E = EstadoDeLasLabores();
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	FincaDeLabor* F = E.FincaConLabor(Id);
	MovimientoDeMaquina& V = M.Movimiento;

	// The steps of a hitching or unhitching, with the machine held still.
	if (M.ManiobraDeEnganche)
	{
		ProcedimientoDeEnganche& P = M.Procedimiento;
		if (!P.Terminada() && P.Avanzar(T * std::max(M.FactorDeTiempo, 1.0)) > 0)
			AvisarAlJugador(FString::Printf(TEXT("enganche: %s (%d de %d)"), std::string(texto_del_paso_de_enganche(P)).c_str(), int32(P.Hechos),
			                                int32(P.Pasos.size())));
		if (P.Terminada())
		{
			if (P.Desenganchando)
			{
				// Left where it stands, on the ground.
				const PosturaDelEnganche W = V.PosturaDeTrabajo();
				M.AperoSuelto = 1;
				M.AperoSueltoEn[0] = W.X, M.AperoSueltoEn[1] = W.Y;
				M.RumboAperoSuelto = W.Rumbo;
				V.AperoBajado = 0;
				V.AperoSuelto = 1;
			}
			else
			{
				// Straight behind the hitch of the machine, which stands where it is.
				M.AperoSuelto = 0;
				V.AperoSuelto = 0;
				V.Colocar(V.X, V.Y, V.Rumbo);
				if (M.VolanteAlDueno)
				{
					M.VolanteAlDueno = 0;
					if (F) devolver_el_volante(*F, M);
				}
			}
			P = ProcedimientoDeEnganche{};
			M.ManiobraDeEnganche = 0;
		}
		return MandoParado;
	}
	if (!M.FaseDeArrimada) return MandoParado;
	// Nothing loose to back up to any more (hitched by hand meanwhile).
	if (!M.AperoSuelto)
	{
		M.FaseDeArrimada = 0;
		M.IntentosDeArrimada = 0;
		return MandoParado;
	}

	const DesajusteDeEnganche D = desajuste_de(M);
	const double Kmh = V.VelocidadSuelo * 3.6;
	// Out in front of the implement, when it is not already in line ahead of it.
	if (M.FaseDeArrimada == 1)
	{
		if (!M.Ruta.Valida)
		{
			if (!necesita_maniobra_de_arrimada(D))
			{
				M.FaseDeArrimada = 2;
				return MandoDeMaquina{};
			}
			poner_linea_de_arrimada(M);
			M.Ruta.AnadirAcercamiento(V.X, V.Y);
		}
		std::uint8_t Trabaja = 0;
		const MandoDeMaquina Mando = M.Ruta.Seguir(V.X, V.Y, V.Rumbo, Kmh, Trabaja);
		if (M.Ruta.Acabada || M.Ruta.Puntos.empty())
		{
			M.Ruta = RutaDeLabor{};
			M.FaseDeArrimada = 2;
		}
		return Mando;
	}

	// Slowly back onto the hitch, then check it standing.
	const MandoDeMaquina Mando = mando_de_arrimada_final(D, Kmh);
	if (Kmh > 0.2 || D.Largo > 0.02 || std::fabs(Kmh) >= 0.3) return Mando;
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	const ModeloDeApero* Ap = F ? apero_de_tabla(F->Labor.Apero) : nullptr;
	if (!Mq || !Ap)
	{
		M.FaseDeArrimada = 0;
		return Mando;
	}
	if (a_tiro(D, tolerancias_de_enganche(*Mq, *Ap, AnoDeLaFinca())))
	{
		M.FaseDeArrimada = 0;
		M.IntentosDeArrimada = 0;
		EmpezarEnganche(Id, false);
		return Mando;
	}
	++M.IntentosDeArrimada;
	const bool Otra = M.IntentosDeArrimada < IntentosDeArrimadaMaximos;
	AvisarAlJugador(FString::Printf(TEXT("no ha quedado a tiro: %.0f cm de lado, %.0f de largo, %.0f grados; %s"), entero(D.Lado * 100.0), entero(D.Largo * 100.0),
	                                entero(grados(D.Angulo)), Otra ? "sale y vuelve a arrimarse" : "arrimate tu"));
	if (Otra)
	{
		M.FaseDeArrimada = 1;
		poner_linea_de_arrimada(M);
	}
	else
	{
		M.FaseDeArrimada = 0;
		M.IntentosDeArrimada = 0;
	}
	return Mando;
}

bool AMulvoPrimeraEscenaGameMode::Arrimar(double Factor)
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador || !LaborEnCurso->FincaConLabor(LaborEnCurso->FincaDelJugador)) return false;
	MaquinaDeLabor& M = LaborEnCurso->LaborDeFinca(LaborEnCurso->FincaDelJugador);
	if (!M.EnVivo || !M.AperoSuelto)
	{
		AvisarAlJugador(TEXT("no hay apero suelto al que arrimarse"));
		return false;
	}
	M.FaseDeArrimada = 1;
	M.FactorDeTiempo = std::max(Factor, 1.0);
	M.Ruta = RutaDeLabor{};
	AvisarAlJugador(TEXT("te pones delante del apero y te arrimas marcha atras"));
	return true;
}

void AMulvoPrimeraEscenaGameMode::Apero()
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const FincaDeLabor* F = E.FincaConLabor(E.FincaDelJugador);
	if (!F) return;
	MaquinaDeLabor& M = E.LaborDeFinca(E.FincaDelJugador);
	if (!M.EnVivo || !M.AlVolanteJugador || E.LlevaRemolque)
	{
		AvisarAlJugador(TEXT("el apero lo maneja quien conduce"));
		return;
	}
	if (M.AperoSuelto)
	{
		AvisarAlJugador(TEXT("el apero esta desenganchado: arrimate y engancha (N)"));
		return;
	}
	const ModeloDeMaquina* Mq = maquina_de_tabla(F->Labor.Maquina);
	const bool Bajar = !M.Movimiento.AperoBajado;
	const bool Baja = Bajar && (apero_de_tabla(F->Labor.Apero) || (Mq && es_cosechadora_autopropulsada(*Mq)));
	M.Movimiento.AperoBajado = Baja ? 1 : 0;
	AvisarAlJugador(Baja ? TEXT("bajas el apero: a trabajar") : TEXT("levantas el apero"));
}

void AMulvoPrimeraEscenaGameMode::Enganche()
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const uint64 Id = E.FincaDelJugador;
	const FincaDeLabor* F = E.FincaConLabor(Id);
	if (!F) return;
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	if (!M.EnVivo || !M.AlVolanteJugador || E.LlevaRemolque) return;
	// A combine's N is its unloading pipe, header or not; a harvester couples nothing but a header.
	if (M.ConTolva)
	{
		Tubo(-1);
		return;
	}
	const bool Parada = std::fabs(M.Movimiento.VelocidadSuelo) * 3.6 < ParadaKmh;
	if (M.ConDeposito && M.CapacidadDeposito > 0 && M.Deposito < ParteDeTolvaQueCarga * M.CapacidadDeposito && Parada && !M.AperoSuelto)
	{
		const bool DosPersonas = M.Cuerpos && cuerpo_vivo(M.Cuerpos->Conductor);
		M.CargandoDeposito = tiempo_de_carga_de_tolva(M.CapacidadDeposito, M.Deposito, DosPersonas);
		AvisarAlJugador(FString::Printf(TEXT("cargas la tolva: %d sacos, %.0f s"), sacos_para_la_tolva(M.CapacidadDeposito, M.Deposito), M.CargandoDeposito));
		return;
	}
	const ModeloDeMaquina* Mq = maquina_de_tabla(F->Labor.Maquina);
	const ModeloDeApero* Ap = apero_de_tabla(F->Labor.Apero);
	if (!Mq || !Ap || tipo_de_enganche(*Mq, *Ap) == SinEnganche || M.ManiobraDeEnganche) return;
	if (!Parada)
	{
		AvisarAlJugador(TEXT("para la maquina para enganchar o desenganchar"));
		return;
	}
	if (!M.AperoSuelto)
	{
		EmpezarEnganche(Id, true);
		return;
	}
	const DesajusteDeEnganche D = desajuste_de(M);
	if (a_tiro(D, tolerancias_de_enganche(*Mq, *Ap, AnoDeLaFinca())))
	{
		EmpezarEnganche(Id, false);
		return;
	}
	AvisarAlJugador(FString::Printf(TEXT("arrimate mas marcha atras: %.0f cm de lado, %.0f de largo, %.0f grados"), entero(D.Lado * 100.0),
	                                entero(D.Largo * 100.0), entero(grados(D.Angulo))));
}

void AMulvoPrimeraEscenaGameMode::EngancheConFactor(double Factor)
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	LaborEnCurso->LaborDeFinca(LaborEnCurso->FincaDelJugador).FactorDeTiempo = std::max(Factor, 1.0);
	Enganche();
}
