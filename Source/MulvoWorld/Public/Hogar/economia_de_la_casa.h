#pragma once
// The family's economy: who earns what, the family's four bank accounts, how an
// expense is shared out among them, the player's weekly pocket money and the
// day-by-day booking of the household's days. Everything but the balances is
// redrawn from the game's seed and the household list.
#include "Vida/curso.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct MiembroDeCasa
	{
		std::uint8_t Parentesco = 0; // 0 madre, 1 padre, 2 hermana, 3 hermano, 4 abuela, 5 abuelo
		std::string_view Ocupacion;
		std::int32_t Ingreso = 0;    // gross pesetas a month
	};

	// The booking values as the life record keeps them: balances of accounts 0-3, then what went unpaid.
	using SaldosDeLaFamilia = std::int64_t[5];

	struct EconomiaDeCasa
	{
		std::uint8_t Regimen = 0; // 0 sin pareja, 1 gananciales, 2 separacion de bienes
		std::vector<MiembroDeCasa> Miembros;
		std::int32_t PagaSemanal = 0;

		// The account (0-3) of the member at that position.
		std::int32_t CuentaDe(std::size_t Miembro) const;
		// The sum of the gross incomes of an account's members.
		std::int64_t IngresoDeLaCuenta(std::int32_t Cuenta) const;
		// Shares an amount among the accounts by income and pays what each balance allows; the rest goes
		// to what went unpaid. Returns the pesetas paid.
		std::int64_t PagarDeLasCuentas(SaldosDeLaFamilia& Saldos, std::int64_t Importe) const;
	};

	// What a member does and earns, from its relation and its draw.
	MiembroDeCasa miembro_de_casa(std::uint8_t Parentesco, std::uint64_t Sorteo);
	// 500 for every 50,000 of monthly income, between 1,000 and 3,000; 0 without family.
	std::int32_t paga_semanal(std::int64_t IngresosDelMes, bool bHayFamilia);
	EconomiaDeCasa economia_de_la_familia(const std::vector<MiembroDeLaFamilia>& Familia, std::uint64_t Semilla);
	std::string_view texto_de_regimen(std::uint8_t Regimen);
	std::string_view texto_de_parentesco(std::uint8_t Parentesco);

	// The pocket money after adding an amount, saturated at the int32 limits.
	std::int32_t dinero_sumado(std::int32_t Dinero, std::int64_t Cantidad);

	// What one booking run did.
	struct CuentasLlevadas
	{
		bool Cambiadas = false;
		std::int64_t Paga = 0;  // pocket money paid out this run
		std::int32_t Semanas = 0; // the Sundays that paid it
		bool Apuros = false;    // the unpaid total grew
		std::int32_t Dias = 0;        // the days booked
		std::int32_t DiasDeApuros = 0; // the days the unpaid total grew on
	};
	// Books the family's days after DiaDeCuentas up to Hoy, each at CosteDelDia: monthly incomes on the first of
	// the month, the day's cost, Sunday's pay and the school costs of 1 September. A marker never set, or later than
	// Hoy, or a gap longer than a whole course (DiaMaximoDelCurso days), opens the accounts instead (two months of
	// income each).
	CuentasLlevadas llevar_las_cuentas(const EconomiaDeCasa& E, SaldosDeLaFamilia& Saldos, std::int32_t& DiaDeCuentas, std::int32_t Hoy,
	                                   std::int64_t CosteDelDia);
}
