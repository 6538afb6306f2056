// The player's job: the offers panel, the work clock in the business during its hours and the day's pay.
#include "Calendario/reloj.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/texto_del_jugador.h"
#include "Manos/puesto_de_trabajo.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Keeps the player's job from contract to daily pay. The offers panel lists the posts and its
	// keys sign or leave one, setting Empleo and restarting the day's count. ContarJornada then
	// adds up the minutes spent inside the business during its hours and calls PagarNomina when
	// the last shift ends, or on the next day counted if that moment was missed.
	// UltimaNominaPagada keeps a day from being paid twice.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The end of the day's last shift: the afternoon's on a weekday with one, else the morning's.
	int32 FinDeJornada(const PuestoDeTrabajo& P, int32 Dia)
	{
		// Saturday is day 5, counting from Monday as 0. With a morning to 14:00 and an afternoon
		// to 20:00, a weekday ends at minute 1200 and a Saturday at 840. An afternoon that does
		// not end after it starts counts as none.
		const bool bSabado = mulvo::escena::dia_de_la_semana(Dia) == 5;
		return !bSabado && P.TardeDesde < P.TardeHasta ? P.TardeHasta : P.MananaHasta;
	}
}

void AMulvoPlayerController::AbrirTrabajo() { AbrirOfertasDeTrabajo(); }

void AMulvoPlayerController::AbrirOfertasDeTrabajo()
{
	// Asked for while already open, the panel closes: no panel is named as the one to keep.
	if (PanelOfertasDeTrabajo()) return DejarSoloPanel(nullptr);
	DejarSoloPanel(&PanelOfertasDeTrabajo());
	PanelOfertasDeTrabajo() = true;
}

TArray<FString> AMulvoPlayerController::LineasDeTrabajo() const
{
	TArray<FString> L;
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G) return L;
	L.Add("Ofertas de trabajo \xE2\x80\x94 se cobra cada dia lo trabajado en el puesto");
	L.Add("Nomina diaria: Seguridad Social 6,4 % e IRPF 9 % (sobre lo que pasa de 1.000 pts).");
	L.Add(FString());
	// This const method clamps a copy of the row; the stored row is put in range when a key is
	// pressed.
	const int32 Fila = std::clamp(FilaDeOfertas, 0, NumOfertasDeTrabajo - 1);
	for (int32 I = 0; I < NumOfertasDeTrabajo; ++I)
	{
		const FichaDeTrabajo& O = *oferta_de_trabajo(I);
		const PuestoDeTrabajo& P = O.Horario;
		const FString Tarde = P.TardeDesde < P.TardeHasta
		                          ? FString::Printf(" y %02d:%02d-%02d:%02d", P.TardeDesde / 60, P.TardeDesde % 60, P.TardeHasta / 60, P.TardeHasta % 60)
		                          : FString();
		// The pay of a full weekday shift.
		const int32 Jornada = std::min((P.MananaHasta - P.MananaDesde) + (P.TardeHasta - P.TardeDesde), 1440);
		const Nomina N = nomina_del_dia(I, 0, Jornada);
		L.Add(FString::Printf("%s %s en %s \xC2\xB7 %02d:%02d-%02d:%02d%s \xC2\xB7 %s brutos, %s netos al dia%s%s", I == Fila ? ">" : " ",
		                      *utf8_a_fstring(O.Puesto), *utf8_a_fstring(O.Negocio), P.MananaDesde / 60, P.MananaDesde % 60, P.MananaHasta / 60, P.MananaHasta % 60,
		                      *Tarde, *texto_pts(N.Bruto), *texto_pts(N.Neto), G->ExisteNegocio(O.Lugar) ? "" : " (aun no existe)",
		                      Empleo == I ? "  <- TU TRABAJO" : ""));
	}
	L.Add(FString());
	if (const FichaDeTrabajo* O = oferta_de_trabajo(Empleo))
	{
		const int32 Hoy = DiaDeJuego();
		const int32 Jornada = O->Horario.MinutosDeJornadaDelDia(Hoy);
		// The counter may still belong to an earlier day, in which case today's minutes are 0.
		const int32 Hechos = DiaDeJornada == Hoy ? MinutosTrabajados : 0;
		L.Add(Jornada == 0 ? FString("Hoy no se trabaja.")
		                   : FString::Printf("Hoy llevas %d h %02d min en el puesto de %d h.", Hechos / 60, Hechos % 60, Jornada / 60));
	}
	L.Add("1 anterior \xC2\xB7 2 siguiente \xC2\xB7 3 firmar el contrato \xC2\xB7 4 dejar el trabajo \xC2\xB7 5 tu empresa \xC2\xB7 Esc cerrar");
	return L;
}

void AMulvoPlayerController::TeclaDeOfertasDeTrabajo(int32 Tecla)
{
	if (Tecla == 5) return AbrirPanelDeEmpresa(0);
	FilaDeOfertas = std::clamp(FilaDeOfertas, 0, NumOfertasDeTrabajo - 1);
	// The list wraps round at both ends: before the first row comes the last, and after the last
	// comes the first.
	if (Tecla == 1) FilaDeOfertas = FilaDeOfertas == 0 ? NumOfertasDeTrabajo - 1 : FilaDeOfertas - 1;
	else if (Tecla == 2) FilaDeOfertas = (FilaDeOfertas + 1) % NumOfertasDeTrabajo;
	else if (Tecla == 3)
	{
		const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
		const FichaDeTrabajo& O = *oferta_de_trabajo(FilaDeOfertas);
		// Tested before anything changes, so a refusal leaves the present job and its count as
		// they were.
		if (!G || !G->ExisteNegocio(O.Lugar)) return Avisar("Ese negocio aun no existe en el pueblo");
		Empleo = FilaDeOfertas;
		AvanzarObjetivoDelDia(10, 1);
		EmpleoDesde = DiaDeJuego();
		// With -1 the next ContarJornada starts the day afresh from the current minute and pays
		// nothing for an earlier day.
		DiaDeJornada = -1;
		MinutosTrabajados = 0;
		Avisar(FString::Printf("Contratado: %s en %s. Entras a las %02d:%02d.", *utf8_a_fstring(O.Puesto), *utf8_a_fstring(O.Negocio), O.Horario.MananaDesde / 60,
		                       O.Horario.MananaDesde % 60));
		// A job elsewhere takes him from the counter of his own business.
		if (Vida.Empresa.NegocioDelTitular != 0)
		{
			Vida.Empresa.NegocioDelTitular = 0;
			Avisar("Dejas de atender tu negocio: lo lleva su plantilla");
		}
		GuardarPartidaLocal();
	}
	else if (Tecla == 4)
	{
		if (Empleo >= 0)
		{
			Empleo = -1;
			Avisar("Dejas el trabajo");
		}
		GuardarPartidaLocal();
	}
}

void AMulvoPlayerController::ContarJornada()
{
	const FichaDeTrabajo* O = oferta_de_trabajo(Empleo);
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const APawn* E = GetPawn<AMulvoExplorador>();
	if (!O || !G || !E) return;
	const double Minuto = G->HoraDelDia * 60.0;
	const int32 Hoy = DiaDeJuego();
	if (DiaDeJornada != Hoy)
	{
		// Must come before the resets below, since PagarNomina reads MinutosTrabajados for the day
		// still held in DiaDeJornada. The test leaves out the -1 of a new contract and a clock
		// that has gone back to an earlier day.
		if (DiaDeJornada >= 0 && DiaDeJornada < Hoy) PagarNomina(DiaDeJornada);
		MinutoDeJornada = Minuto;
		DiaDeJornada = Hoy;
		MinutosTrabajados = 0;
	}
	// A clock moved backwards counts as no time passed instead of taking minutes away.
	const double Pasado = std::max(Minuto - MinutoDeJornada, 0.0);
	MinutoDeJornada = Minuto;
	const FVector P = E->GetActorLocation();
	// A jump of half an hour or more (sleeping, a skip of the clock) is never time at work.
	if (Pasado < 30.0 && !Conduciendo && O->Horario.EnHorario(Hoy, int32(std::floor(Minuto))) &&
	    G->DentroDeNegocio(O->Lugar, P.X, P.Y, 400.0))
	{
		// Short steps would be lost if each were cut to whole minutes, so the fraction is carried
		// over: three steps of 0.4 make 1.2, which adds 1 minute and leaves 0.2.
		RestoDeJornada += Pasado;
		const double Enteros = std::floor(RestoDeJornada);
		MinutosTrabajados += int32(Enteros);
		RestoDeJornada -= Enteros;
	}
	// Days without a shift are left out. Once the shift is over this holds on every later call
	// that day, and PagarNomina turns the repeats away.
	if (O->Horario.MinutosDeJornadaDelDia(Hoy) > 0 && Minuto >= double(FinDeJornada(O->Horario, Hoy))) PagarNomina(Hoy);
}

void AMulvoPlayerController::PagarNomina(int32 Dia)
{
	// Skips days already settled and days before the contract. Signing a new job does not clear
	// the first mark, so a day already paid is not paid again.
	if (Dia <= UltimaNominaPagada || Dia < EmpleoDesde) return;
	// Marked before the shift is checked, so a day off is settled too and is not tried again.
	UltimaNominaPagada = Dia;
	// Minutes are known only for the day in DiaDeJornada; any other day is worked out with 0.
	const Nomina N = nomina_del_dia(Empleo, Dia, Dia == DiaDeJornada ? MinutosTrabajados : 0);
	if (N.MinutosDeJornada <= 0) return;
	Dinero += N.Neto;
	// Going to work is today's objective when today's day was worked, not when a day gone by is paid.
	if (N.MinutosTrabajados > 0) AvanzarObjetivoDelDia(9, 1, Dia);
	AnotarHecho(5, uint64(std::max(N.MinutosTrabajados, 0)));
	Avisar(FString::Printf("Nomina del dia %d: %d h %02d min de %d h. Bruto %s, Seguridad Social %s, IRPF %s: cobras %s.", Dia + 1,
	                       N.MinutosTrabajados / 60, N.MinutosTrabajados % 60, N.MinutosDeJornada / 60, *DineroDeHoy(N.Bruto),
	                       *DineroDeHoy(N.SeguridadSocial), *DineroDeHoy(N.Irpf), *DineroDeHoy(N.Neto)));
	GuardarPartidaLocal();
}
