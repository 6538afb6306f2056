/*
 * Holds the fixed tables of businesses, jobs and banks, the peseta arithmetic and the company's
 * cash book. Other company code reads the tables through spans and moves cash through Apuntar,
 * which updates Caja and Movimientos together. Sums saturate at the int64_t limits instead of
 * overflowing, so they can be chained without checks. States 3 and 4 mark businesses no longer
 * held, and the lookups by premises and by town skip them.
 */
#include "Empresas/empresa.h"

#include "Calendario/reloj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		// Rows are found by type, not position; the first is special, because ficha_de_negocio
		// returns it for an unknown type. Inside Empresa's methods the name Negocios means the
		// company's own list, not this table.
		constexpr FichaDeNegocio Negocios[19] = {
			{6, 70, 3500000, 300, 300, 620, 1, 2, 45, 1, 0},
			{7, 90, 5000000, 140, 420, 640, 1, 3, 50, 1, 0},
			{8, 160, 12000000, 26, 2600, 620, 2, 5, 75, 1, 0},
			{2, 60, 4000000, 240, 240, 520, 0, 2, 40, 0, 1},
			{5, 60, 1800000, 80, 850, 300, 0, 1, 25, 0, 1},
			{1, 400, 28000000, 130, 1900, 230, 0, 8, 90, 0, 1},
			{11, 60, 2500000, 20, 1800, 820, 0, 2, 30, 0, 0},
			{14, 120, 6000000, 16, 2200, 380, 0, 2, 45, 0, 0},
			{19, 90, 6000000, 50, 380, 720, 0, 1, 30, 0, 0},
			{20, 50, 2500000, 28, 600, 450, 0, 1, 25, 0, 0},
			{21, 50, 3000000, 3.5, 18000, 220, 7, 2, 30, 0, 0},
			{22, 90, 7000000, 28, 350, 780, 0, 1, 35, 0, 0},
			{23, 60, 2000000, 0.018, 250000, 850, 7, 2, 25, 0, 0},
			{28, 400, 30000000, 40, 260, 820, 0, 4, 90, 1, 0},
			{26, 50, 3000000, 60, 600, 640, 2, 2, 30, 1, 0},
			{17, 70, 9000000, 0.45, 22000, 580, 0, 2, 45, 0, 0},
			{24, 120, 3000000, 60, 450, 450, 0, 2, 30, 0, 0},
			{38, 60, 2500000, 0.8, 80000, 120, 7, 2, 30, 0, 0},
			{30, 80, 4000000, 1.2, 30000, 220, 7, 2, 30, 0, 0},
		};
		constexpr OficioDeEmpresa Oficios[11] = {
			{0, "dependiente", 112000, 0, 0},         {1, "camarero", 118000, 0, 0},
			{2, "cocinero", 140000, 1, 0},            {3, "encargado", 175000, 1, 0},
			{4, "administrativo", 145000, 1, 1},      {5, "contable", 205000, 2, 1},
			{6, "tecnico de personal", 195000, 3, 1}, {7, "comercial", 165000, 1, 1},
			{8, "director de tienda", 260000, 2, 0},  {9, "director financiero", 520000, 3, 1},
			{10, "director general", 780000, 3, 1},
		};
		// Invented banks of the region, in the style of the savings banks and banks of the time.
		constexpr FichaDeBanco Bancos[4] = {
			{"Caja de Ahorros de Mulvo", 1880, 2012, 1, 250, 1},
			{"Banco Sureste", 1902, 9999, -1, 300, 1},
			{"Caja Rural del Campo", 1960, 9999, -1, 275, 1},
			{"Nebula Banca Digital", 2014, 9999, -1, 225, 0},
		};
	}

	std::span<const FichaDeNegocio> fichas_de_negocio() { return Negocios; }
	std::span<const OficioDeEmpresa> oficios_de_empresa() { return Oficios; }
	std::span<const FichaDeBanco> fichas_de_banco() { return Bancos; }

	const FichaDeNegocio* fila_de_negocio(TipoDeLocal Tipo)
	{
		for (const FichaDeNegocio& F : Negocios)
			if (F.Tipo == Tipo) return &F;
		return nullptr;
	}

	const FichaDeNegocio& ficha_de_negocio(TipoDeLocal Tipo)
	{
		const FichaDeNegocio* F = fila_de_negocio(Tipo);
		return F ? *F : Negocios[0];
	}

	std::string sufijo_de_forma(uint8_t Forma) { return Forma == 1 ? " S.L." : Forma == 2 ? " S.A." : ""; }

	int32_t banco_en_el_ano(int32_t Banco, int32_t Anio)
	{
		int32_t B = std::clamp(Banco, 0, 3);
		for (int32_t Paso = 0; Paso < 4; ++Paso)
		{
			const FichaDeBanco& F = Bancos[B];
			// Bank 0 in 2015 has closed and passes to bank 1. A bank with no successor is returned
			// even outside its years, such as bank 3 in 2010, so callers must still check. Four
			// steps bound the chain.
			if ((Anio >= F.DesdeAnio && Anio < F.HastaAnio) || F.Sucesor < 0) break;
			B = F.Sucesor;
		}
		return B;
	}

	void Empresa::Apuntar(int32_t Dia, int64_t Importe, std::string Concepto)
	{
		if (Importe == 0) return;
		// Caja is kept apart from the list, so dropping the oldest entries does not change the
		// balance. The year's result is not touched: callers book costs themselves.
		Caja = sumar_pesetas(Caja, Importe);
		Movimientos.push_back({Dia, Importe, std::move(Concepto)});
		if (Movimientos.size() > MovimientosGuardados)
			Movimientos.erase(Movimientos.begin(), Movimientos.end() - MovimientosGuardados);
	}

	int32_t anio_de_empresa(int32_t Dia) { return ano_de_la_partida(Dia); }
	double anio_fraccionario_de_empresa(int32_t Dia) { return ano_fraccionario_de_la_partida(Dia); }

	int64_t sumar_pesetas(int64_t A, int64_t B)
	{
		int64_t R;
		if (!__builtin_add_overflow(A, B, &R)) return R;
		// Overflow needs both numbers to have the same sign, so the sign of B tells which limit
		// was passed.
		return B > 0 ? INT64_MAX : INT64_MIN;
	}

	int64_t escalar_pesetas(int64_t A, int64_t Factor, int64_t Divisor)
	{
		if (Divisor == 0) return 0;
		// The product is formed in 128 bits so that it cannot overflow before the division, which
		// drops the fraction towards zero: -1,000 times 29 over 1,200 gives -24.
		const __int128 R = __int128(A) * Factor / Divisor;
		return R > INT64_MAX ? INT64_MAX : R < INT64_MIN ? INT64_MIN : int64_t(R);
	}

	int64_t truncar_pesetas(double V)
	{
		// Only NaN differs from itself. The limits are tested before the cast because converting a
		// double outside the range of int64_t is undefined.
		if (!(V == V)) return 0;
		if (V >= 9223372036854775807.0) return INT64_MAX;
		if (V <= -9223372036854775808.0) return INT64_MIN;
		return int64_t(V);
	}

	int64_t redondear_pesetas(double V)
	{
		if (!(V == V)) return 0;
		if (V >= 9.2e18) return INT64_MAX;
		if (V <= -9.2e18) return INT64_MIN;
		// Halves go away from zero: 2.5 gives 3 here and 2 in truncar_pesetas.
		return std::llround(V);
	}

	// The pointer goes into the vector, so adding or removing businesses may invalidate it.
	const NegocioDeEmpresa* Empresa::NegocioEn(uint64_t Clave) const
	{
		if (Clave == 0) return nullptr;
		for (const NegocioDeEmpresa& N : Negocios)
			if (N.ClaveDelLocal == Clave && N.Estado != 3 && N.Estado != 4) return &N;
		return nullptr;
	}

	NegocioDeEmpresa* Empresa::NegocioEn(uint64_t Clave)
	{
		// as_const picks the const overload; without it this method would call itself forever.
		return const_cast<NegocioDeEmpresa*>(std::as_const(*this).NegocioEn(Clave));
	}

	std::string nombre_de_negocio(const Empresa& E, const NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno)
	{
		std::string T = std::string(ficha_de_tipo_de_local(N.Tipo).clave) + " " + E.Nombre;
		if (N.Municipio < Entorno.Plazas.size()) T += " (" + Entorno.Plazas[N.Municipio].Nombre + ")";
		return T;
	}

	std::vector<LocalDelJugador> locales_de_empresa(const Empresa& E, uint32_t Municipio)
	{
		std::vector<LocalDelJugador> R;
		if (!E.Existe || E.Liquidada) return R;
		for (const NegocioDeEmpresa& N : E.Negocios)
		{
			if (N.Municipio != Municipio || N.Estado == 3 || N.Estado == 4) continue;
			std::string Oficio(ficha_de_tipo_de_local(N.Tipo).clave);
			if (!Oficio.empty() && Oficio[0] >= 'a' && Oficio[0] <= 'z') Oficio[0] = char(Oficio[0] - 'a' + 'A');
			// Until it has an opening day, a business shows the year of its application.
			R.push_back({N.ClaveDelLocal, int32_t(N.Id), N.Tipo, N.Estado != 2,
			             ano_de_la_partida(N.DiaDeApertura != -1 ? N.DiaDeApertura : N.DiaDeSolicitud), E.Nombre, std::move(Oficio)});
		}
		if (E.TieneSede && E.Sede.Municipio == Municipio)
		{
			// The head office is not in Negocios, so it carries -1 in place of a business id.
			R.push_back({E.Sede.ClaveDelSolar, -1, 23, E.Sede.Estado != 2, ano_de_la_partida(E.Sede.DiaDeApertura), E.Nombre + sufijo_de_forma(E.FormaJuridica),
			             "Oficinas centrales"});
		}
		return R;
	}
}
