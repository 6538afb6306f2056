// The flat in the village's block: the sales panel and its keys, and the
// daily contract step with its payments, deeds and mortgage instalments.
#include "Calendario/reloj.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/piso_de_la_promocion.h"

#include <algorithm>
#include <climits>
#include <string>

using namespace mulvo::escena;

namespace
{
	// Runs the purchase of a flat from the sales booth to the deeds, with Vida.Piso as the shared
	// contract. Ventas reserves a flat or switches the mortgage, ActualizarPiso books what falls
	// due once per game day, and TextoDeVentasDePisos rebuilds the panel's lines from the same
	// contract and dates. The development and the other buyers' flats are worked out from the
	// seeds at each use instead of being kept here. Everything hangs on the game mode, so the
	// controller's methods that look it up stop early when there is none.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The development follows the world seed; the other buyers the course seed when there is one.
	FichaDeLaPromocion ficha_del_modo(const AMulvoPrimeraEscenaGameMode& GM) { return ficha_de_la_promocion(GM.Semilla ^ 0xB10C0u); }
	std::vector<ReservaAjena> otros_del_modo(const AMulvoPrimeraEscenaGameMode& GM)
	{
		// A course seed of 0 counts as no course, and the world seed then takes its place.
		return pisos_de_la_promocion((GM.SemillaDelCurso != 0 ? GM.SemillaDelCurso : GM.Semilla) ^ 0xB10C0u);
	}

	// A string_view need not end in a null character, which %s requires, so the text is copied
	// first. The temporary lives until the end of the full statement, long enough for the Printf
	// call that uses its c_str().
	std::string texto(std::string_view V) { return std::string(V); }

	// The sales booth's hours, as its panel gives them: weekdays 10-14 and 17-19:30, Saturdays 10-14.
	bool caseta_abierta(int32 Dia, double Hora)
	{
		// Weekdays count from 0 for Monday, so 0 to 4 have both shifts, 5 has the morning only and
		// 6 falls through to closed.
		const int32 Semana = dia_de_la_semana(Dia);
		// Opening times are included and closing times are not: 10.0 is open, 14.0 is closed.
		// Hours are decimal, so 19.5 below stands for 19:30.
		const bool bManana = Hora >= 10.0 && Hora < 14.0;
		if (Semana <= 4) return bManana || (Hora >= 17.0 && Hora < 19.5);
		return Semana == 5 && bManana;
	}

	// Picks the notice by the exact text of Concepto. The last return has no test of its own, so a
	// new kind of event needs a branch above it or it will be announced as a cancelled contract.
	FString texto_del_suceso(const SucesoDelPiso& S)
	{
		const FString Pts = texto_pts(S.Importe);
		if (S.Concepto == "plazo pagado") return FString::Printf("Pagas un plazo del piso: %s", *Pts);
		if (S.Concepto == "escritura") return FString::Printf("Entrega de llaves: escrituras el piso (%s). Ya es tuyo.", *Pts);
		if (S.Concepto == "cuota") return FString::Printf("Cuota de la hipoteca: %s", *Pts);
		if (S.Concepto == "impago") return FString::Printf("No has podido pagar %s del piso: otro impago anula el contrato", *Pts);
		return FString::Printf("Contrato anulado por impago: pierdes %s", *Pts);
	}
}

void AMulvoPlayerController::ActualizarPiso()
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	// A day gone back to was booked when the game passed it.
	if (!GM || GM->Dia == DiaDelPiso || !GM->SeCuentaHoy()) return;
	// The day is marked before looking for a reservation, so a day without a flat is also done
	// with. A flat reserved later that same day is first looked at on the next one.
	DiaDelPiso = GM->Dia;
	if (Vida.Piso.PisoReservado < 0) return;
	// No line here changes the contract or the money itself: both go to sucesos_del_piso, and this
	// method shows the events it returns and saves if there were any.
	const std::vector<SucesoDelPiso> Sucesos = sucesos_del_piso(Vida.Piso, ficha_del_modo(*GM), GM->Dia, GM->DiaDeEntregaDeLaObra(), Vida.Dinero);
	for (const SucesoDelPiso& S : Sucesos) MostrarDialogo("Tu piso", texto_del_suceso(S));
	if (!Sucesos.empty()) GuardarPartidaLocal();
}

void AMulvoPlayerController::AbrirVentasDePisos()
{
	VentasDePisosAbierto = true;
	DejarSoloPanel(&VentasDePisosAbierto);
}

// Keys 1 to 4 reserve the flat of that number and 5 switches the mortgage. Any other key does
// nothing, not even give the closed notice.
void AMulvoPlayerController::Ventas(int32 N)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	const FichaDeLaPromocion Ficha = ficha_del_modo(*GM);
	ContratoDePiso& C = Vida.Piso;
	// What is done at the booth is done in its hours: L-V 10-14 and 17-19:30, S 10-14.
	if (N >= 1 && N <= 5 && !caseta_abierta(GM->Dia, GM->HoraDelDia))
	{
		Avisar(FString::Printf("La caseta de ventas esta cerrada: %s te atiende L-V 10-14 y 17-19:30, S 10-14", texto(Ficha.Vendedora).c_str()));
		return;
	}
	if (N >= 1 && N <= 4)
	{
		// Keys count from 1 and flats from 0, so key 3 asks for Pisos[2].
		const ResultadoDeReserva R = reservar_piso(C, Ficha, otros_del_modo(*GM), N - 1, GM->Dia, GM->DiaDeEntregaDeLaObra(), Vida.Dinero);
		// Lack of money is told apart from other refusals by the exact wording of R.Mensaje.
		// Change that wording in one place only and the player gets the bare message without the
		// shortfall. With a deposit of 300,000 and 120,000 in hand, the notice says 180,000 are
		// missing.
		if (R.Ok)
		{
			AnotarHecho(3, uint64(N));
			Avisar(FString::Printf("Reservado el %s: senal de %s pagada", texto(Ficha.Pisos[size_t(N - 1)].Nombre).c_str(), *texto_pts(R.Senal)));
		}
		else if (R.Mensaje == "no tienes dinero para la senal")
			Avisar(FString::Printf("Para la senal hacen falta %s y tienes %s: te faltan %s", *texto_pts(R.Senal), *texto_pts(Vida.Dinero),
			                       *texto_pts(int64(R.Senal) - Vida.Dinero)));
		else Avisar(FString(R.Mensaje));
		GuardarPartidaLocal();
		return;
	}
	if (N != 5) return;
	// The mortgage can be switched only between the reservation and the deeds.
	if (C.PisoReservado < 0) Avisar("primero hay que reservar un piso");
	else if (C.Escriturado) Avisar("ya esta escriturado");
	else
	{
		// This only flips the choice and moves no money. The test below reads the new value, so
		// the instalment is quoted just when the mortgage has been switched on.
		C.ConHipoteca = !C.ConHipoteca;
		if (C.ConHipoteca)
			Avisar(FString::Printf("La Caja de Ahorros financia el pago final: %s cada 30 dias",
			                       *texto_pts(cuota_de_hipoteca(pago_final_previsto(C, Ficha, GM->Dia, GM->DiaDeEntregaDeLaObra())))));
		else Avisar("hipoteca anulada");
	}
	GuardarPartidaLocal();
}

TArray<FString> AMulvoPlayerController::TextoDeVentasDePisos() const
{
	TArray<FString> L;
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return L;
	const FichaDeLaPromocion Ficha = ficha_del_modo(*GM);
	const std::vector<ReservaAjena> Otros = otros_del_modo(*GM);
	const ContratoDePiso& C = Vida.Piso;
	// Days are counted from 0 and shown from 1, hence the + 1 in the lines below. A negative
	// Entrega means the handover has no fixed day yet.
	const int32 Hoy = GM->Dia, Entrega = GM->DiaDeEntregaDeLaObra(), Prevista = GM->EntregaPrevistaDeLaObra();
	L.Add(FString::Printf("%s \xE2\x80\x94 bloque de 4 viviendas", texto(Ficha.Empresa).c_str()));
	L.Add(FString::Printf("Promotor: %s \xC2\xB7 te atiende %s en la caseta (L-V 10-14 y 17-19:30, S 10-14)", texto(Ficha.Promotor).c_str(),
	                      texto(Ficha.Vendedora).c_str()));
	if (Entrega < 0) L.Add(FString::Printf("Entrega prevista: dia %d (la obra va al %d por mil)", Prevista + 1, GM->AvanceDeLaObra()));
	else L.Add(FString::Printf("Entrega de llaves: dia %d%s", Entrega + 1, Hoy >= Entrega ? " (entregada)" : ""));
	L.Add("Se paga: senal del 10 % al reservar, 10 % a los 10 dias y 10 % a los 20 (si aun no hay");
	L.Add("entrega) y el resto el dia de la entrega, al contado o con hipoteca de la Caja (20 anos, 9 %).");
	L.Add("");
	// The largest value stands for "no free flat seen"; the closing lines test for it before
	// quoting a deposit.
	int64 MasBarata = INT64_MAX;
	for (int32 K = 0; K < 4; ++K)
	{
		const FichaDePiso& P = Ficha.Pisos[size_t(K)];
		FString Estado;
		// The player's own flat is tested first, then the other buyers', so only a flat with
		// neither is shown as free and counts towards the cheapest deposit.
		if (C.PisoReservado == K) Estado = C.Escriturado ? "TUYO: escriturado" : "TUYO: reservado";
		else if (const ReservaAjena* R = reserva_ajena_del_piso(Otros, C, K, Hoy))
			Estado = FString::Printf(Entrega >= 0 && Hoy >= Entrega ? "vendido: viven los %s" : "reservado por los %s",
			                         texto(apellido_de_los_compradores(R->Compradores)).c_str());
		else
		{
			Estado = FString::Printf("LIBRE \xC2\xB7 senal %s", *texto_pts(P.Precio / 10));
			// The deposit is a tenth of the price: 250,000 for a flat of 2,500,000.
			MasBarata = std::min<int64>(MasBarata, P.Precio / 10);
		}
		L.Add(FString::Printf("%d. %s \xC2\xB7 %d m2 \xC2\xB7 %s \xC2\xB7 %s", K + 1, texto(P.Nombre).c_str(), P.Metros, *texto_pts(P.Precio), *Estado));
	}
	L.Add("");
	if (C.PisoReservado >= 0 && C.PisoReservado < 4)
	{
		const FichaDePiso& P = Ficha.Pisos[size_t(C.PisoReservado)];
		L.Add(FString::Printf("Tu piso: %s. Pagado %s de %s.", texto(P.Nombre).c_str(), *texto_pts(C.Pagado), *texto_pts(P.Precio)));
		if (C.Escriturado)
			L.Add(C.DeudaHipotecaria < 1 ? FString("Escriturado y pagado: es tuyo.")
			                             : FString::Printf("Hipoteca: debes %s; cuota de %s cada 30 dias.", *texto_pts(C.DeudaHipotecaria),
			                                               *texto_pts(cuota_del_contrato(C, Ficha))));
		else
		{
			// The payment plan needs a delivery day: the real one if known, else the planned one,
			// else EntregaSinFecha.
			const int32 E = Entrega >= 0 ? Entrega : Prevista >= 0 ? Prevista : EntregaSinFecha;
			for (const PagoDelPiso& Pg : plan_de_pagos_del_piso(P, C.DiaDeReserva, E))
			{
				const bool Final = Pg.Concepto == "pago final";
				// The plan is worked out afresh and does not say what has been paid, so earlier
				// instalments drop out by date: one with Dia 13 is gone from day 13 on. The final
				// payment stays listed until the deeds.
				if (!Final && Pg.Dia <= Hoy) continue;
				L.Add(FString::Printf("  %s: %s el dia %d%s", texto(Pg.Concepto).c_str(), *texto_pts(Pg.Importe), Pg.Dia + 1,
				                      Final && C.ConHipoteca ? " (lo paga la hipoteca)" : ""));
			}
			if (C.Impagos > 0) L.Add("  AVISO: tienes un pago sin hacer. Otro impago anula el contrato.");
		}
	}
	L.Add(FString::Printf("Tu dinero: %s", *texto_pts(Vida.Dinero)));
	if (C.PisoReservado < 0)
	{
		if (MasBarata == INT64_MAX) L.Add("No queda ningun piso libre.");
		else if (Vida.Dinero < MasBarata)
			L.Add(FString::Printf("No te llega para ninguna senal: la mas barata es de %s (te faltan %s).", *texto_pts(MasBarata),
			                      *texto_pts(MasBarata - Vida.Dinero)));
	}
	// After the deeds the mortgage is signed: nothing is left to switch.
	L.Add(C.PisoReservado < 0 ? "1-4 reservar ese piso (pagas la senal) \xC2\xB7 Esc cerrar"
	      : C.Escriturado     ? "Esc cerrar"
	      : C.ConHipoteca     ? "5 anular la hipoteca \xC2\xB7 Esc cerrar"
	                          : "5 pedir hipoteca para el pago final \xC2\xB7 Esc cerrar");
	return L;
}
