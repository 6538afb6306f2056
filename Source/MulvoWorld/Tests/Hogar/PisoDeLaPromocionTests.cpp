// The flat: prices, the payment plan, reservations against other buyers, missed
// payments, the deeds and the savings bank's mortgage paid down to nothing.
#include "Hogar/piso_de_la_promocion.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

namespace
{
	FichaDeLaPromocion Ficha(int32_t Precio)
	{
		FichaDeLaPromocion F = ficha_de_la_promocion(1);
		for (FichaDePiso& P : F.Pisos) P.Precio = Precio;
		return F;
	}

	// Runs the contract through its days and keeps the instalments it paid.
	std::vector<int32_t> Cuotas(ContratoDePiso& C, const FichaDeLaPromocion& F, int32_t Hasta, int32_t Entrega)
	{
		int32_t Dinero = INT32_MAX;
		std::vector<int32_t> L;
		for (const SucesoDelPiso& S : sucesos_del_piso(C, F, Hasta, Entrega, Dinero))
			if (S.Concepto == "cuota") L.push_back(S.Importe);
		return L;
	}
}

TEST(PisoDeLaPromocion, PricesAndTheSeventyPerCentInstalment)
{
	EXPECT_EQ(precio_del_piso(80, 100, false), 8000000);
	EXPECT_EQ(precio_del_piso(80, 100, true), 8400000);
	EXPECT_EQ(cuota_de_hipoteca(5600000), 50385);
	const FichaDeLaPromocion F = ficha_de_la_promocion(0xB10C0);
	for (const FichaDePiso& P : F.Pisos)
	{
		EXPECT_GE(P.Metros, 72);
		EXPECT_LE(P.Metros, 96);
		EXPECT_EQ(P.Precio % 10000, 0);
	}
	// An older contract without its instalment pays the 70 % one: 5,600,000 in 239 of 50,385 and a smaller last.
	ContratoDePiso C;
	C.PisoReservado = 0, C.Escriturado = true, C.DeudaHipotecaria = 5600000, C.DiaRevisado = 100;
	const std::vector<int32_t> L = Cuotas(C, Ficha(8000000), 100 + 30 * 245, 100);
	ASSERT_EQ(L.size(), 240u);
	for (size_t I = 0; I < 239; ++I) ASSERT_EQ(L[I], 50385) << I;
	EXPECT_LT(L.back(), 50385);
	EXPECT_EQ(C.DeudaHipotecaria, 0);
}

TEST(PisoDeLaPromocion, ThePaymentPlanFollowsTheHandover)
{
	const FichaDePiso P{"Bajo A", 80, 8000000};
	const std::vector<PagoDelPiso> Pronto = plan_de_pagos_del_piso(P, 5, 12);
	ASSERT_EQ(Pronto.size(), 2u);
	EXPECT_EQ(Pronto[0].Concepto, "senal");
	EXPECT_EQ(Pronto[0].Importe, 800000);
	EXPECT_EQ(Pronto[1].Concepto, "pago final");
	EXPECT_EQ(Pronto[1].Dia, 12);
	EXPECT_EQ(Pronto[1].Importe, 7200000);
	// Without a fixed handover both instalments fall due and no final payment comes.
	const FichaDeLaPromocion F = Ficha(8000000);
	ContratoDePiso C;
	int32_t Dinero = 900000;
	ASSERT_TRUE(reservar_piso(C, F, {}, 0, 5, -1, Dinero).Ok);
	EXPECT_EQ(Dinero, 100000);
	Dinero = 2000000;
	const std::vector<SucesoDelPiso> S = sucesos_del_piso(C, F, 400, -1, Dinero);
	ASSERT_EQ(S.size(), 2u);
	EXPECT_EQ(S[0].Dia, 15);
	EXPECT_EQ(S[1].Dia, 25);
	EXPECT_EQ(C.Pagado, 2400000);
	EXPECT_FALSE(C.Escriturado);
}

TEST(PisoDeLaPromocion, ReservationsAndMissedPayments)
{
	const FichaDeLaPromocion F = Ficha(8000000);
	const std::vector<ReservaAjena> Otros = {{0, 12345, 7}};
	// Another buyer takes flat 0 on day 7: it can be reserved on day 6, not on day 7.
	{
		ContratoDePiso A, B;
		int32_t Dinero = 1000000;
		EXPECT_TRUE(reservar_piso(A, F, Otros, 0, 6, -1, Dinero).Ok);
		Dinero = 1000000;
		EXPECT_EQ(reservar_piso(B, F, Otros, 0, 7, -1, Dinero).Mensaje, "ese piso ya esta reservado");
		const ResultadoDeReserva Pobre = reservar_piso(B, F, Otros, 1, 7, -1, Dinero = 5);
		EXPECT_EQ(Pobre.Mensaje, "no tienes dinero para la senal");
		EXPECT_EQ(Pobre.Senal, 800000);
		EXPECT_EQ(Dinero, 5);
		EXPECT_EQ(reservar_piso(A, F, Otros, 1, 7, -1, Dinero).Mensaje, "ya tienes un piso en esta promocion");
		EXPECT_EQ(reservar_piso(B, F, Otros, 4, 7, -1, Dinero).Mensaje, "ese piso no existe");
		EXPECT_EQ(reservar_piso(B, F, Otros, 1, 12, 12, Dinero).Mensaje, "la promocion ya esta entregada");
	}
	// A missed final payment is tried again three days later; missing it again annuls the contract.
	{
		ContratoDePiso C;
		int32_t Dinero = 800000;
		ASSERT_TRUE(reservar_piso(C, F, Otros, 0, 5, 12, Dinero).Ok);
		std::vector<SucesoDelPiso> S = sucesos_del_piso(C, F, 14, 12, Dinero);
		ASSERT_EQ(S.size(), 1u);
		EXPECT_EQ(S[0].Concepto, "impago");
		EXPECT_EQ(S[0].Importe, 7200000);
		S = sucesos_del_piso(C, F, 15, 12, Dinero);
		ASSERT_EQ(S.size(), 2u);
		EXPECT_EQ(S[1].Concepto, "contrato anulado");
		EXPECT_EQ(S[1].Importe, 800000);
		EXPECT_EQ(C.PisoReservado, -1);
		EXPECT_EQ(C.PisoPerdido, 0);
		// The flat held before the other buyer's day stays free after it is lost.
		EXPECT_EQ(reserva_ajena_del_piso(Otros, C, 0, 20), nullptr);
	}
}

TEST(PisoDeLaPromocion, TheMortgageOfWhatTheBankFinancesIsPaidOff)
{
	// Reserved on day 5 with the handover on day 12: the bank finances 90 %, even with no money left.
	const FichaDeLaPromocion F = Ficha(8000000);
	ContratoDePiso C;
	int32_t Dinero = 800000;
	ASSERT_TRUE(reservar_piso(C, F, {}, 0, 5, 12, Dinero).Ok);
	C.ConHipoteca = true;
	EXPECT_EQ(pago_final_previsto(C, F, 5, 12), 7200000);
	std::vector<SucesoDelPiso> S = sucesos_del_piso(C, F, 12, 12, Dinero);
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0].Concepto, "escritura");
	EXPECT_TRUE(C.Escriturado);
	EXPECT_EQ(C.DeudaHipotecaria, 7200000);
	EXPECT_EQ(C.CuotaHipotecaria, cuota_de_hipoteca(7200000));
	EXPECT_EQ(cuota_del_contrato(C, F), C.CuotaHipotecaria);
	// Its own annuity pays the 90 % off in 240 instalments (and a last few pesetas the rounded instalment
	// left), the first one 30 days after the handover.
	int32_t Nada = 0;
	ContratoDePiso Copia = C;
	S = sucesos_del_piso(Copia, F, 42, 12, Nada);
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0].Concepto, "impago");
	EXPECT_EQ(S[0].Dia, 42);
	// Caught up at the farthest day at once: only its payment days are visited.
	const std::vector<int32_t> L = Cuotas(C, F, INT32_MAX, 12);
	ASSERT_GE(L.size(), 240u);
	EXPECT_LE(L.size(), 241u);
	EXPECT_EQ(L[0], C.CuotaHipotecaria);
	EXPECT_EQ(C.DeudaHipotecaria, 0);
}
