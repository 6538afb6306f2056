/*
 * Builds a four-flat housing promotion from seeds and carries the player's purchase of one flat
 * from deposit to deeds and mortgage. The price list and the other buyers' reservations are drawn
 * by hash, so equal seeds give equal results. reservar_piso tests a flat against both, takes the
 * deposit and starts the contract; sucesos_del_piso then charges what has fallen due to Dinero and
 * returns it as events. Both work on the same ContratoDePiso, whose DiaRevisado marks the last day
 * already charged, so a repeated call for the same day charges nothing twice.
 */
#include "Hogar/piso_de_la_promocion.h"

#include "Geo/aritmetica.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/nombres_del_pueblo.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Empresas[16] = {
			"Construcciones Garcia S.L.",   "Promociones Martinez S.A.",    "Edificaciones Lopez S.L.",  "Construcciones Sanchez e Hijos",
			"Promotora Perez S.L.",         "Viviendas Gomez S.A.",         "Construcciones Martin S.L.", "Inmobiliaria Jimenez S.L.",
			"Construcciones Ruiz S.A.",     "Promociones Hernandez S.L.",   "Construcciones Diaz S.L.",  "Edificios Moreno S.A.",
			"Promotora Alvarez S.L.",       "Construcciones Munoz S.L.",    "Viviendas Romero S.L.",     "Construcciones Navarro S.A.",
		};
		constexpr std::string_view Nombres[4] = {"Bajo A", "Bajo B", "1o A", "1o B"};
		constexpr std::uint64_t SalDeLosPisos[4] = {8297893u, 0x9E3779B97F34E1B0u, 0x3C6EF372FEEA658Fu, 0xDAA66D2C7DA1E99Au};
		constexpr double FactorDeAnualidad = 0.008997259558501704; // 240 months at 0.75 %
	}

	// D is in thousands per square metre, and the result is rounded to the nearest 10,000. The
	// first floor costs 5 % more: 80 m2 at 101 gives 8,080,000 on the ground floor and 8,484,000,
	// rounded to 8,480,000, above it.
	std::int32_t precio_del_piso(std::int32_t Metros, std::int32_t D, bool bPrimeraPlanta)
	{
		const std::int64_t M = Metros;
		if (bPrimeraPlanta) return std::int32_t((M * D * 1050 + 5000) / 10000 * 10000);
		return std::int32_t((M * D + 5) * 1000 / 10000 * 10000);
	}

	FichaDeLaPromocion ficha_de_la_promocion(std::uint64_t S1)
	{
		// Separate bit ranges of this one hash choose the company, both names and the price per
		// metre (95 to 115), so changing a shift changes existing promotions.
		const std::uint64_t A = splitmix64(S1 ^ 0x9C0A0C10u);
		FichaDeLaPromocion F;
		F.Empresa = Empresas[A & 15];
		F.Promotor = nombre_de_adulto(false, (A >> 8) % 12);
		F.Vendedora = nombre_de_adulto(true, (A >> 16) % 12);
		const std::int32_t D = std::int32_t((A >> 24) % 21) + 95;
		for (std::uint64_t K = 0; K < 4; ++K)
		{
			FichaDePiso& P = F.Pisos[K];
			P.Nombre = Nombres[K];
			P.Metros = std::int32_t(splitmix64(A ^ (K + 1)) % 25) + 72;
			P.Precio = precio_del_piso(P.Metros, D, K >= 2);
		}
		return F;
	}

	std::vector<ReservaAjena> pisos_de_la_promocion(std::uint64_t S2)
	{
		std::vector<ReservaAjena> L;
		for (std::int64_t K = 0; K < 4; ++K)
		{
			const std::uint64_t H = splitmix64(S2 ^ SalDeLosPisos[K]);
			// One hash in four leaves the flat without another buyer; the rest get a reservation
			// day from 2 to 23.
			if ((H & 3) == 0) continue;
			L.push_back({K, splitmix64(H ^ 16388378u), std::int32_t((H >> 12) % 22) + 2});
		}
		return L;
	}

	std::string_view apellido_de_los_compradores(std::uint64_t Compradores) { return familia_del_hogar(Compradores).Apellido; }

	// The result points into Otros and is valid only while that vector is unchanged; null means
	// the flat is free on day Hoy.
	const ReservaAjena* reserva_ajena_del_piso(const std::vector<ReservaAjena>& Otros, const ContratoDePiso& C, std::int32_t Piso, std::int32_t Hoy)
	{
		for (const ReservaAjena& R : Otros)
		{
			if (R.NumeroDePiso != Piso || R.Dia > Hoy) continue;
			// A flat the player held before the other buyer's day stays free after the player loses it.
			if (Piso == C.PisoPerdido && C.DiaDeReserva < R.Dia) continue;
			return &R;
		}
		return nullptr;
	}

	// The amounts add up to the price, because the last payment is whatever the earlier ones
	// leave. For 8,080,000 reserved on day 5 with handover on day 20, 808,000 falls on days 5 and
	// 15, day 25 is dropped, and 6,464,000 falls on day 20.
	std::vector<PagoDelPiso> plan_de_pagos_del_piso(const FichaDePiso& Piso, std::int32_t R, std::int32_t E)
	{
		const std::int32_t P = Piso.Precio, Decimo = std::int32_t(std::int64_t(P) * 10 / 100);
		std::vector<PagoDelPiso> Plan{{R, Decimo, "senal"}};
		if (std::int64_t(R) + 10 < E) Plan.push_back({R + 10, Decimo, "plazo"});
		if (std::int64_t(R) + 20 < E) Plan.push_back({R + 20, Decimo, "plazo"});
		std::int32_t Resto = P;
		for (const PagoDelPiso& Pg : Plan) Resto -= Pg.Importe;
		Plan.push_back({std::max(E, R), Resto, "pago final"});
		return Plan;
	}

	std::int32_t cuota_de_hipoteca(std::int64_t Importe) { return std::int32_t(std::lround(double(Importe) * FactorDeAnualidad)); }

	std::int32_t cuota_del_contrato(const ContratoDePiso& C, const FichaDeLaPromocion& F)
	{
		// The instalment fixed at the deeds wins; before that this is an estimate for a loan of 70
		// % of the price.
		if (C.CuotaHipotecaria > 0) return C.CuotaHipotecaria;
		const std::int64_t P = C.PisoReservado >= 0 && C.PisoReservado < 4 ? F.Pisos[std::size_t(C.PisoReservado)].Precio : 0;
		return cuota_de_hipoteca(P - P * 30 / 100);
	}

	std::int32_t pago_final_previsto(const ContratoDePiso& C, const FichaDeLaPromocion& F, std::int32_t Hoy, std::int32_t Entrega)
	{
		if (C.PisoReservado < 0 || C.PisoReservado >= 4) return 0;
		const FichaDePiso& Piso = F.Pisos[std::size_t(C.PisoReservado)];
		std::int64_t Resto = std::int64_t(Piso.Precio) - C.Pagado;
		for (const PagoDelPiso& Pg : plan_de_pagos_del_piso(Piso, C.DiaDeReserva, Entrega >= 0 ? Entrega : EntregaSinFecha))
			if (Pg.Concepto == "plazo" && Pg.Dia > Hoy) Resto -= Pg.Importe;
		return std::int32_t(std::max<std::int64_t>(Resto, 0));
	}

	ResultadoDeReserva reservar_piso(ContratoDePiso& C, const FichaDeLaPromocion& F, const std::vector<ReservaAjena>& Otros, std::int32_t K,
	                                 std::int32_t Hoy, std::int32_t Entrega, std::int32_t& Dinero)
	{
		// The refusals come before the first write, so a failed reservation leaves the contract
		// and the money as they were.
		if (K < 0 || K >= 4) return {false, "ese piso no existe", 0};
		if (C.PisoReservado >= 0) return {false, "ya tienes un piso en esta promocion", 0};
		if (Entrega >= 0 && Hoy >= Entrega) return {false, "la promocion ya esta entregada", 0};
		if (reserva_ajena_del_piso(Otros, C, K, Hoy)) return {false, "ese piso ya esta reservado", 0};
		const std::int32_t Senal = std::int32_t(std::int64_t(F.Pisos[std::size_t(K)].Precio) * 10 / 100);
		if (Dinero < Senal) return {false, "no tienes dinero para la senal", Senal};
		C.PisoReservado = K;
		Dinero -= Senal;
		C.DiaDeReserva = Hoy;
		C.Pagado = Senal;
		// The deposit is settled here, so the review of events starts on the following day.
		C.DiaRevisado = Hoy;
		C.Impagos = 0;
		C.Escriturado = C.ConHipoteca = false;
		C.DeudaHipotecaria = 0;
		C.CuotaHipotecaria = 0;
		return {true, "reservado: senal pagada", Senal};
	}

	std::vector<SucesoDelPiso> sucesos_del_piso(ContratoDePiso& C, const FichaDeLaPromocion& F, std::int32_t Hoy, std::int32_t E,
	                                            std::int32_t& Dinero)
	{
		std::vector<SucesoDelPiso> L;
		if (C.PisoReservado < 0 || C.PisoReservado >= 4) return L;
		const FichaDePiso& Piso = F.Pisos[std::size_t(C.PisoReservado)];
		const std::int32_t P = Piso.Precio;
		const std::vector<PagoDelPiso> Plan = plan_de_pagos_del_piso(Piso, C.DiaDeReserva, E >= 0 ? E : EntregaSinFecha);
		// Only the days on which something can fall due are visited (a long jump costs its payment days, not its days):
		// the plan's instalments, the handover and its retry before the deeds; every 30th day after it while a debt is left.
		auto Siguiente = [&](std::int64_t Desde) -> std::int64_t {
			if (C.Escriturado)
			{
				if (C.DeudaHipotecaria < 1 || E < 0) return INT64_MAX;
				// Rounds up to the next multiple of 30 days after E: with E = 20, day 50 stays 50
				// and day 51 becomes 80.
				return Desde <= E ? std::int64_t(E) + 30 : E + (Desde - E + 29) / 30 * 30;
			}
			std::int64_t Mejor = INT64_MAX;
			for (const PagoDelPiso& Pg : Plan)
				if (Pg.Concepto == "plazo" && Pg.Dia >= Desde) Mejor = std::min<std::int64_t>(Mejor, Pg.Dia);
			if (E >= 0)
				for (const std::int64_t D : {std::int64_t(E), std::int64_t(E) + 3})
					if (D >= Desde) Mejor = std::min(Mejor, D);
			return Mejor;
		};
		// Siguiente reads C afresh at each step, so once the deeds are signed inside the loop it
		// moves on to mortgage days. INT64_MAX means nothing more is due and ends the loop.
		for (std::int64_t I64 = Siguiente(std::int64_t(C.DiaRevisado) + 1); I64 <= Hoy; I64 = Siguiente(I64 + 1))
		{
			const std::int32_t I = std::int32_t(I64);
			std::int32_t Importe = 0;
			std::string_view Concepto;
			if (C.Escriturado)
			{
				if (C.DeudaHipotecaria < 1 || E < 0 || I <= E || (I - E) % 30 != 0) continue;
				// Interest is added before the payment, and stays in the debt if the payment is
				// missed. A debt of 5,000,000 grows by 37,500, pays 44,986 and ends at 4,992,514.
				C.DeudaHipotecaria += std::int32_t(std::llround(double(C.DeudaHipotecaria) * 0.0075));
				// The cap keeps the last instalment from taking the debt below zero.
				Importe = std::min(cuota_del_contrato(C, F), C.DeudaHipotecaria);
				Concepto = "cuota";
			}
			else
			{
				for (const PagoDelPiso& Pg : Plan)
					if (Pg.Concepto == "plazo" && Pg.Dia == I) Importe = Pg.Importe, Concepto = "plazo pagado";
				// The second chance three days later needs an unpaid handover, and is reached only
				// if that was the first miss in a row; a second miss has already cancelled the
				// contract.
				if (E >= 0 && (I == E || (C.Impagos > 0 && I64 == std::int64_t(E) + 3)))
				{
					// Asking for all that is unpaid also collects any instalment missed earlier.
					Importe = P - C.Pagado;
					Concepto = "escritura";
					if (C.ConHipoteca)
					{
						// The savings bank pays the rest and lends it: the instalment is the annuity of what it lends.
						C.Pagado = P;
						C.DeudaHipotecaria = Importe;
						C.CuotaHipotecaria = cuota_de_hipoteca(Importe);
						C.Escriturado = true;
						C.Impagos = 0;
						L.push_back({I, Concepto, Importe});
						continue;
					}
				}
			}
			if (Importe <= 0) continue;
			if (Dinero < Importe)
			{
				++C.Impagos;
				L.push_back({I, "impago", Importe});
				// Two misses in a row cancel the contract before the deeds, and the money paid is
				// not returned. After the deeds, misses are counted but cancel nothing.
				if (C.Impagos > 1 && !C.Escriturado)
				{
					L.push_back({I, "contrato anulado", C.Pagado});
					// Must be copied before PisoReservado is cleared: reserva_ajena_del_piso uses
					// it to keep the lost flat free.
					C.PisoPerdido = C.PisoReservado;
					C.PisoReservado = -1;
					C.Pagado = 0;
					C.ConHipoteca = false;
					C.DiaRevisado = Hoy;
					return L;
				}
				continue;
			}
			Dinero -= Importe;
			if (Concepto == "cuota") C.DeudaHipotecaria -= Importe;
			else
			{
				C.Pagado += Importe;
				if (Concepto == "escritura") C.Escriturado = true;
			}
			C.Impagos = 0;
			L.push_back({I, Concepto, Importe});
		}
		// The maximum keeps the mark from moving back when Hoy is earlier than a day already
		// reviewed, which would charge those days again.
		C.DiaRevisado = std::max(C.DiaRevisado, Hoy);
		return L;
	}
}
