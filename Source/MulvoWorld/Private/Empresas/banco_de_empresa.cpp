// The bank: reference rates by year, instalments, the company's running instalments and
// fixed outgoings, the branch manager's decision and the signing of a loan.
#include "Empresas/banco_de_empresa.h"

#include "Empresas/precios_y_salarios.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// One entry per year from 1996 to 2026, in hundredths of a percent, so 750 is 7.50 %;
		// TipoDeReferencia relies on exactly that span for its index.
		constexpr int32_t Referencias[31] = {750, 540, 400, 320, 478, 409, 349, 233, 227, 233, 344, 445, 481, 161, 135, 201,
		                                     111, 54,  48,  17,  -3,  -15, -17, -22, -30, -49, 110, 386, 350, 240, 220};

		bool existe_en(const FichaDeBanco& B, int32_t Anio) { return Anio >= B.DesdeAnio && Anio < B.HastaAnio; }
	}

	int32_t TipoDeReferencia(int32_t Anio)
	{
		if (Anio < 1996) return 1100;
		if (Anio > 2026) return 220;
		return Referencias[Anio - 1996];
	}

	uint8_t banco_vigente(uint8_t Banco, int32_t Anio)
	{
		// banco_en_el_ano clamps into the table, so an unknown number is passed through unchanged,
		// which leaves decision_del_banco to refuse it.
		if (Banco >= fichas_de_banco().size()) return Banco;
		return uint8_t(banco_en_el_ano(Banco, Anio));
	}

	int64_t cuota_de_prestamo(int64_t Principal, int32_t InteresCentesimas, int32_t Meses)
	{
		if (Meses < 1) return Principal;
		const double X = std::max(double(InteresCentesimas) * 0.0001, 0.0) / 12;
		if (X > 0)
		{
			// Constant instalment: 1,200,000 at 600 (6 %) over 12 months has X = 0.005 and gives
			// 103,280 a month.
			return redondear_pesetas(double(Principal) * X / (1 - std::pow(1 + X, -double(Meses))));
		}
		// Rounded up: the last instalment never leaves a peseta behind.
		return Principal / Meses + (Principal % Meses > 0 ? 1 : 0);
	}

	int64_t Empresa::CuotasVigentes() const
	{
		int64_t T = 0;
		for (const PrestamoDeEmpresa& P : Prestamos)
			if (P.Pendiente >= 1) T = sumar_pesetas(T, P.Cuota);
		return T;
	}

	int64_t Empresa::ResultadoDeLosAbiertos() const
	{
		int64_t T = 0;
		for (const NegocioDeEmpresa& N : Negocios)
			if (N.Estado == 2) T = sumar_pesetas(T, N.ResultadoMesAnterior);
		return T;
	}

	int64_t Empresa::GastosFijosDelMes(int32_t Anio) const
	{
		int64_t T = CuotasVigentes();
		for (const NegocioDeEmpresa& N : Negocios)
			if (N.Estado == 1 || N.Estado == 2) T = sumar_pesetas(T, sumar_pesetas(N.Alquiler, suministros_del_mes(Anio, N.MetrosCuadrados)));
		if (TieneSede) T = sumar_pesetas(T, sumar_pesetas(Sede.Alquiler, suministros_del_mes(Anio, Sede.MetrosCuadrados)));
		const int64_t Tasa = Anio <= 2012 ? 308 : Anio <= 2022 ? 314 : 320;
		// EnErte costs a quarter of the contribution and no wage: on a salary of 100,000 in 2010
		// that is 7,700 instead of 130,800. PagarNominas uses the same rule, and the two must
		// change together.
		for (const EmpleadoDeEmpresa& P : Empleados)
			T = sumar_pesetas(T, P.EnErte ? escalar_pesetas(P.Salario, Tasa, 4000) : sumar_pesetas(P.Salario, escalar_pesetas(P.Salario, Tasa, 1000)));
		return T;
	}

	// The checks run in order: bank, returned instalments, down payment, income cover, then
	// guarantee; the first failure answers. The rate and instalment are filled in beforehand, so a
	// refusal carries them too.
	DecisionDelBanco decision_del_banco(const Empresa& E, const SolicitudDePrestamo& S, uint8_t Banco, int32_t Anio)
	{
		const auto Bancos = fichas_de_banco();
		const bool Restriccion = Anio >= 2009 && Anio <= 2013;
		DecisionDelBanco D;
		// In 2010 a margin of 250 gives 135 + 175 + 250 = 560, or 5.60 %; the floor of 150 holds
		// the rate up when the reference is low. The bank index is capped because an unknown bank
		// is refused only further down.
		D.InteresCentesimas =
			std::max(150, TipoDeReferencia(Anio) + (Restriccion ? 175 : 0) + Bancos[std::min<size_t>(Banco, Bancos.size() - 1)].Diferencial);
		D.Principal = S.Importe;
		D.Cuota = cuota_de_prestamo(S.Importe, D.InteresCentesimas, S.PlazoMeses);
		if (Banco >= Bancos.size() || !existe_en(Bancos[Banco], Anio))
		{
			D.Respuesta = "Esa entidad ya no existe.";
			return D;
		}
		const bool Devueltos = std::any_of(E.Prestamos.begin(), E.Prestamos.end(), [](const PrestamoDeEmpresa& P) { return P.RecibosDevueltos > 0; });
		if (E.Liquidada || Devueltos)
		{
			D.Respuesta = "Con recibos devueltos no podemos dar mas credito.";
			return D;
		}
		if (double(S.Entrada) < double(S.Proyecto) * (Restriccion ? 0.4 : 0.25))
		{
			D.Respuesta = Restriccion ? "Ahora mismo pedimos que el cliente ponga el 40 % del proyecto."
			                          : "Necesitamos que usted ponga al menos la cuarta parte del proyecto.";
			return D;
		}
		// A loss in the open businesses counts as zero instead of eating into the other income.
		// Cover must reach 1.25 times the old and new instalments together: 100,000 new and 60,000
		// running need 200,000.
		const int64_t Cobertura =
			sumar_pesetas(sumar_pesetas(std::max<int64_t>(E.ResultadoDeLosAbiertos(), 0), S.GananciaPrevista / 2), S.IngresosDelTitular / 3);
		if (double(Cobertura) >= 1.25 * double(sumar_pesetas(D.Cuota, E.CuotasVigentes())))
		{
			D.Concedido = true;
			D.Respuesta = E.Prestamos.empty() ? "Es su primer prestamo con nosotros: cuente con el." : "Su empresa va bien; aprobado.";
			return D;
		}
		// A guarantee of at least half the loan makes up for weak cover, but not in the restricted
		// years 2009 to 2013.
		if (double(S.Garantia) * 2 < double(S.Importe) || Restriccion)
		{
			D.Respuesta = "Con lo que entra no se pagan las cuotas con holgura. Traiga mas entrada.";
			return D;
		}
		D.Concedido = true;
		D.ConAval = true;
		D.Respuesta = "Se lo damos, pero con su piso de garantia: firme aqui el aval.";
		return D;
	}

	PrestamoDeEmpresa Empresa::FirmarPrestamo(const DecisionDelBanco& D, int32_t Meses, uint8_t Banco_, int32_t Dia)
	{
		const auto Bancos = fichas_de_banco();
		// Only a granted loan is signed, and only with a bank the save can hold.
		if (!D.Concedido || Banco_ >= Bancos.size()) return {};
		// The principal reaches the cash but not ResultadoDelEjercicio, so borrowing is not taxed
		// as profit.
		Apuntar(Dia, D.Principal, "Prestamo de " + std::string(Bancos[Banco_].Nombre));
		PrestamoDeEmpresa P;
		P.Id = SiguienteId++;
		P.Banco = Banco_;
		P.Principal = P.Pendiente = D.Principal;
		P.Cuota = D.Cuota;
		P.PlazoMeses = Meses;
		P.CuotasPagadas = 0;
		P.DiaDeInicio = Dia;
		P.InteresCentesimas = D.InteresCentesimas;
		P.RecibosDevueltos = 0;
		Prestamos.push_back(P);
		return P;
	}
}
