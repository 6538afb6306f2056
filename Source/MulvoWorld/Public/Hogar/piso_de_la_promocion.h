#pragma once
// The home village's block of four flats: the development drawn from the seed,
// the other buyers, the payment plan, the reservation, the daily contract step
// with its events and the savings bank's mortgage.
#include "Jugador/vida_del_jugador.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct FichaDePiso
	{
		std::string_view Nombre; // "Bajo A", "Bajo B", "1o A", "1o B"
		std::int32_t Metros = 0;
		std::int32_t Precio = 0; // pesetas
	};

	struct FichaDeLaPromocion
	{
		std::string_view Empresa, Promotor, Vendedora;
		std::array<FichaDePiso, 4> Pisos{};
	};

	// Another household's reservation: the flat is theirs from Dia on.
	struct ReservaAjena
	{
		std::int64_t NumeroDePiso = 0;
		std::uint64_t Compradores = 0; // the buyers' household hash
		std::int32_t Dia = 0;
	};

	struct PagoDelPiso
	{
		std::int32_t Dia = 0, Importe = 0;
		std::string_view Concepto; // "senal", "plazo", "pago final"
	};

	struct SucesoDelPiso
	{
		std::int32_t Dia = 0;
		std::string_view Concepto; // "plazo pagado", "escritura", "cuota", "impago", "contrato anulado"
		std::int32_t Importe = 0;
	};

	struct ResultadoDeReserva
	{
		bool Ok = false;
		std::string Mensaje;
		std::int32_t Senal = 0;
	};

	// A handover not yet fixed, as the contract step counts it.
	inline constexpr std::int32_t EntregaSinFecha = 1000000;

	// The price of a flat of that size at that price per square metre (thousands of pesetas); the first floor
	// is 5 % dearer.
	std::int32_t precio_del_piso(std::int32_t Metros, std::int32_t MilesPorMetro, bool bPrimeraPlanta);
	FichaDeLaPromocion ficha_de_la_promocion(std::uint64_t Semilla);
	std::vector<ReservaAjena> pisos_de_la_promocion(std::uint64_t Semilla);
	// The buyers' surname drawn from their household hash.
	std::string_view apellido_de_los_compradores(std::uint64_t Compradores);
	// The other buyers' reservation that holds flat k on day Hoy, or null while it is free of them.
	const ReservaAjena* reserva_ajena_del_piso(const std::vector<ReservaAjena>& Otros, const ContratoDePiso& Contrato, std::int32_t Piso,
	                                           std::int32_t Hoy);
	std::vector<PagoDelPiso> plan_de_pagos_del_piso(const FichaDePiso& Piso, std::int32_t Reserva, std::int32_t Entrega);
	// The 240-month annuity at 9 % a year of an amount.
	std::int32_t cuota_de_hipoteca(std::int64_t Importe);
	// The instalment of the contract's mortgage (or of the one it would take now, from the price).
	std::int32_t cuota_del_contrato(const ContratoDePiso& Contrato, const FichaDeLaPromocion& Ficha);
	// What the savings bank would finance at the handover if the instalments still to come are paid.
	std::int32_t pago_final_previsto(const ContratoDePiso& Contrato, const FichaDeLaPromocion& Ficha, std::int32_t Hoy, std::int32_t Entrega);
	ResultadoDeReserva reservar_piso(ContratoDePiso& Contrato, const FichaDeLaPromocion& Ficha, const std::vector<ReservaAjena>& Otros,
	                                 std::int32_t Piso, std::int32_t Hoy, std::int32_t Entrega, std::int32_t& Dinero);
	// The contract's days after its last review up to Hoy (Entrega below 0 while the handover is not fixed);
	// the payments are taken from Dinero.
	std::vector<SucesoDelPiso> sucesos_del_piso(ContratoDePiso& Contrato, const FichaDeLaPromocion& Ficha, std::int32_t Hoy, std::int32_t Entrega,
	                                            std::int32_t& Dinero);
}
