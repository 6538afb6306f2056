/*
 * Derives a household's jobs, incomes and pocket money from its members and a seed, then keeps its
 * balances day by day. Incomes are grouped into four accounts, and every charge is split among
 * them in proportion to income; the fifth balance gathers what could not be paid. The bookkeeping
 * resumes from a day marker owned by the caller, who must keep it together with the balances.
 */
#include "Hogar/economia_de_la_casa.h"

#include "Calendario/reloj.h"
#include "Campo/calendario_agrario.h"
#include "Geo/aritmetica.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>
#include <climits>

namespace mulvo::escena
{
	namespace
	{
		struct Empleo { std::string_view Ocupacion; std::int32_t Ingreso; };
		constexpr Empleo Empleos[8] = {
			{"en el almacen de citricos", 105000}, {"en la conservera", 110000}, {"administrativo en la caja de ahorros", 140000},
			{"maestro en la escuela", 165000},      {"con su tienda en el pueblo", 130000}, {"agricultor con sus tierras", 95000},
			{"camionero", 150000},                  {"en la construccion", 120000},
		};

		bool primero_de_mes(std::int32_t DiaDelAno)
		{
			return std::find(PrimerDiaDelMesAgrario.begin(), PrimerDiaDelMesAgrario.end(), DiaDelAno) != PrimerDiaDelMesAgrario.end();
		}
	}

	// The result depends only on kinship and hash. Kinships 0 and 1 get work, a subsidy or, for 0
	// alone, unpaid housework; 4 and 5 get a pension of 60000 to 84000; the rest are students
	// without income.
	MiembroDeCasa miembro_de_casa(std::uint8_t Parentesco, std::uint64_t H)
	{
		MiembroDeCasa M;
		M.Parentesco = Parentesco;
		if (Parentesco <= 1)
		{
			// The percentage comes from the whole hash and the job from bits 8 to 10. For kinship
			// 0, 0-39 is housework, 40-51 the subsidy and 52-99 a job: H = 860 gives 60 and job 3,
			// the teacher with 165000.
			const std::uint64_t R = H % 100u;
			if (Parentesco == 0 && R < 40) M.Ocupacion = "trabaja en casa (sin sueldo)";
			else if (R < (Parentesco == 0 ? 52u : 18u)) M.Ocupacion = "en paro, con subsidio", M.Ingreso = 70000;
			else M.Ocupacion = Empleos[(H >> 8) & 7].Ocupacion, M.Ingreso = Empleos[(H >> 8) & 7].Ingreso;
		}
		else if (Parentesco == 4 || Parentesco == 5)
			M.Ocupacion = "pension de jubilacion", M.Ingreso = 60000 + 1000 * std::int32_t((H >> 4) % 25u);
		else M.Ocupacion = "estudiante";
		return M;
	}

	std::int32_t dinero_sumado(std::int32_t Dinero, std::int64_t Cantidad)
	{
		// The amount is bounded first so that the 64-bit sum cannot overflow either.
		const std::int64_t Suma = std::int64_t(Dinero) + std::clamp<std::int64_t>(Cantidad, -(std::int64_t(1) << 33), std::int64_t(1) << 33);
		// The bound of 2^33 is wider than the whole 32-bit range, so it never alters the saturated
		// result: 2147483000 plus 5000 gives 2147483647.
		return std::int32_t(std::clamp<std::int64_t>(Suma, INT32_MIN, INT32_MAX));
	}

	std::int32_t paga_semanal(std::int64_t Ingresos, bool bHayFamilia)
	{
		if (!bHayFamilia) return 0;
		// The division drops the remainder first: 270000 holds five full steps of 50000 and gives
		// 2500. A family without income still gets 1000, and from 300000 on it stays at 3000.
		return std::int32_t(std::clamp<std::int64_t>(500 * (std::max<std::int64_t>(Ingresos, 0) / 50000), 1000, 3000));
	}

	EconomiaDeCasa economia_de_la_familia(const std::vector<MiembroDeLaFamilia>& Familia, std::uint64_t Semilla)
	{
		EconomiaDeCasa E;
		bool Madre = false, Padre = false;
		std::int64_t Suma = 0;
		for (std::size_t I = 0; I < Familia.size(); ++I)
		{
			// The position is mixed into the seed so that two members of the same kinship can
			// differ; reordering the family therefore changes their jobs.
			const std::uint64_t H = splitmix64(Semilla ^ (std::uint64_t(I) * 40503u) ^ 0xECFu);
			E.Miembros.push_back(miembro_de_casa(Familia[I].Parentesco, H));
			Madre |= Familia[I].Parentesco == 0;
			Padre |= Familia[I].Parentesco == 1;
			Suma += E.Miembros.back().Ingreso;
		}
		if (Madre && Padre) E.Regimen = splitmix64(Semilla ^ 0x6A6u) % 10u != 0 ? 1 : 2;
		E.PagaSemanal = paga_semanal(Suma, !Familia.empty());
		return E;
	}

	std::string_view texto_de_regimen(std::uint8_t Regimen)
	{
		return Regimen == 1 ? "gananciales" : Regimen == 2 ? "separacion de bienes" : "sin pareja";
	}

	std::string_view texto_de_parentesco(std::uint8_t Parentesco)
	{
		static constexpr std::string_view Nombres[6] = {"madre", "padre", "hermana", "hermano", "abuela", "abuelo"};
		return Parentesco < 6 ? Nombres[Parentesco] : "?";
	}

	std::int32_t EconomiaDeCasa::CuentaDe(std::size_t I) const
	{
		// Under regime 1 both parents use account 0. For mother, father, two children and a
		// grandmother the accounts are 0, 0, 2, 3, 3; under regime 2 they are 0, 1, 2, 3, 3.
		if (Regimen == 1 && I < Miembros.size() && Miembros[I].Parentesco <= 1) return 0;
		return std::int32_t(std::min<std::size_t>(I, 3));
	}

	std::int64_t EconomiaDeCasa::IngresoDeLaCuenta(std::int32_t Cuenta) const
	{
		std::int64_t S = 0;
		for (std::size_t I = 0; I < Miembros.size(); ++I)
			if (CuentaDe(I) == Cuenta) S += Miembros[I].Ingreso;
		return S;
	}

	std::int64_t EconomiaDeCasa::PagarDeLasCuentas(SaldosDeLaFamilia& Saldos, std::int64_t Importe) const
	{
		// Nothing to pay is nothing owed: a zero or negative amount changes no balance.
		if (Importe <= 0) return 0;
		std::int64_t Ingreso[4], Suma = 0;
		std::int32_t Mayor = 0;
		for (std::int32_t K = 0; K < 4; ++K)
		{
			Ingreso[K] = IngresoDeLaCuenta(K);
			Suma += Ingreso[K];
			if (Ingreso[K] > Ingreso[Mayor]) Mayor = K;
		}
		std::int64_t Parte[4] = {};
		if (Suma > 0)
		{
			std::int64_t Repartido = 0;
			for (std::int32_t K = 0; K < 4; ++K) Repartido += Parte[K] = Importe * Ingreso[K] / Suma;
			// Rounding down can leave a few units over, and the account with the highest income
			// takes them so that the shares add up exactly. For 2500 over incomes of 110000 and
			// 70000, 1527 and 972 become 1528 and 972.
			Parte[Mayor] += Importe - Repartido;
		}
		else Parte[0] = Importe;
		std::int64_t Pagado = 0;
		for (std::int32_t K = 0; K < 4; ++K)
		{
			std::int64_t& Saldo = Saldos[K];
			// An account pays at most what it holds, and its shortfall is not passed to the others
			// but goes to the unpaid total below.
			const std::int64_t P = Saldo < 1 || Parte[K] < 0 ? 0 : std::min(Parte[K], Saldo);
			Saldo -= P;
			Pagado += P;
		}
		Saldos[4] += Importe - Pagado;
		return Pagado;
	}

	CuentasLlevadas llevar_las_cuentas(const EconomiaDeCasa& E, SaldosDeLaFamilia& Saldos, std::int32_t& DiaDeCuentas, std::int32_t Hoy,
	                                   std::int64_t CosteDelDia)
	{
		CuentasLlevadas R;
		// A marker never set or later than today opens the accounts; so does a jump longer than a whole course,
		// which would otherwise book hundreds of millions of days in one frame.
		if (DiaDeCuentas < 0 || DiaDeCuentas > Hoy || std::int64_t(Hoy) - DiaDeCuentas > DiaMaximoDelCurso)
		{
			// Opening the accounts gives each one two months of gross income and clears the unpaid
			// total, without booking any day.
			for (std::int32_t K = 0; K < 4; ++K) Saldos[K] = 2 * E.IngresoDeLaCuenta(K);
			Saldos[4] = 0;
			DiaDeCuentas = Hoy;
			R.Cambiadas = true;
			return R;
		}
		if (DiaDeCuentas == Hoy) return R;
		const std::int64_t SinPagarAntes = Saldos[4];
		// Booking starts the day after the marker, so no day is charged twice. The 64-bit counter
		// can step past the largest Hoy without overflowing.
		for (std::int64_t D = std::int64_t(DiaDeCuentas) + 1; D <= Hoy; ++D)
		{
			const std::int64_t SinPagarDelDia = Saldos[4];
			const std::int32_t DiaDelAno = dia_del_ano_de_la_partida(D);
			if (primero_de_mes(DiaDelAno))
				for (std::size_t I = 0; I < E.Miembros.size(); ++I)
				{
					const std::int64_t Bruto = E.Miembros[I].Ingreso;
					// Wages go in net of 15 percent, 105000 as 89250, and before the day's cost,
					// so that the first of the month can be paid from them.
					Saldos[E.CuentaDe(I)] += Bruto - Bruto * 15 / 100;
				}
			E.PagarDeLasCuentas(Saldos, CosteDelDia);
			if (dia_de_la_semana(D) == 6)
			{
				const std::int64_t Paga = E.PagarDeLasCuentas(Saldos, E.PagaSemanal);
				R.Paga += Paga;
				R.Semanas += Paga > 0 ? 1 : 0;
			}
			if (DiaDelAno == 243) E.PagarDeLasCuentas(Saldos, 25000);
			++R.Dias;
			// The comparison covers the whole day, so several charges falling short on it count as
			// one day of hardship.
			if (Saldos[4] > SinPagarDelDia) ++R.DiasDeApuros;
		}
		DiaDeCuentas = Hoy;
		R.Cambiadas = true;
		R.Apuros = Saldos[4] > SinPagarAntes;
		return R;
	}
}
