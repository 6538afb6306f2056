/*
 * Turns a player's company into text lines of the form key=value and rebuilds it from them, one
 * line per call. Fields have no names in the text, only positions, so the writer's order and the
 * reader's indexes must change together. One line holds the company itself and one its name; each
 * business, employee, loan, offer, partner, closed year and cash movement has its own line. The
 * reader adds these records to the lists in the order the lines arrive and never clears them, so
 * it needs a company whose lists start empty.
 */
#include "Jugador/lineas_de_empresa.h"

#include "Partida/texto_de_partida.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		int B(bool V) { return V ? 1 : 0; }

		// The per mille the file keeps of a quality; a value that is no number keeps nothing.
		int32_t por_mil(double Calidad)
		{
			// Rounds to the nearest thousandth, halves upward: 0.8125 becomes 812.5 and is kept as
			// 813. The clamp comes before the cast because converting a double outside the int32
			// range is undefined. NaN is the one value unequal to itself, which the next test
			// uses.
			const double X = std::floor(Calidad * 1000 + 0.5);
			return X == X ? int32_t(std::clamp(X, -2147483648.0, 2147483647.0)) : 0;
		}

		bool empieza_sin_mayusculas(std::string_view Clave, std::string_view Prefijo)
		{
			// The length is checked first so that a shorter key cannot match; the comparison then
			// follows the same rule as whole keys.
			return Clave.size() >= Prefijo.size() && misma_clave(Clave.substr(0, Prefijo.size()), Prefijo);
		}

		constexpr int32_t LetrasDelNombreDeEmpresa = 32;
	}

	std::string lineas_de_empresa(const Empresa& E)
	{
		std::string T;
		// With no company nothing is written, not even an empty record.
		if (!E.Existe) return T;
		// The literal 1 is field 0, which the reader takes as Existe. The nineteen values must
		// agree in order and width with the format: 64-bit amounts need PRId64, and a wrong
		// specifier could garble the values after it.
		anadir_linea(T, "empresa=%d,%d,%d,%d,%d,%" PRId64 ",%d,%" PRId64 ",%d,%u,%d,%" PRId64 ",%" PRId64 ",%d,%" PRId64 ",%d,%d,%u,%d", 1,
		             B(E.Liquidada), int(E.FormaJuridica), E.DiaDeAlta, E.DiaDeConstitucion, E.CapitalSocial, int(E.Banco), E.Caja,
		             E.DiasEnDescubierto, E.SiguienteId, E.UltimoDiaProcesado, E.VentasDelEjercicio, E.ResultadoDelEjercicio,
		             E.AnioDelEjercicio, E.ImpuestoPendiente, E.AniosEnPerdidas, B(E.DirigeElTitular), E.NegocioDelTitular, B(E.HacerFijos));
		// The one text line: a line break inside the name would end the line, so it becomes a space.
		std::string Nombre = E.Nombre;
		// The replacement works on a copy, so the company in memory keeps its name as it was.
		std::replace_if(Nombre.begin(), Nombre.end(), [](char C) { return C == '\n' || C == '\r'; }, ' ');
		// The name has a line to itself because it may hold commas, which would shift the fields
		// of the line above.
		T += "empresa_nombre=" + Nombre + "\n";
		// Quality is the one fraction in the record and is stored as whole thousandths, which
		// avoids a decimal point in the text.
		for (const NegocioDeEmpresa& N : E.Negocios)
			anadir_linea(T,
			             "emp_negocio=%u,%d,%" PRIu64 ",%u,%d,%d,%d,%d,%d,%d,%" PRId64 ",%" PRId64 ",%" PRId64 ",%d,%d,%" PRId64 ",%" PRId64 ",%" PRId64
			             ",%" PRId64 ",%" PRId64 ",%" PRId64 ",%d",
			             N.Id, int(N.Tipo), N.ClaveDelLocal, N.Municipio, int(N.Estado), N.DiaDeSolicitud, N.DiaPrevisto, N.DiaDeApertura,
			             B(N.LocalEnPropiedad), B(N.CambioDeTitular), N.Alquiler, N.PrecioDelLocal, N.Invertido, N.MetrosCuadrados,
			             por_mil(N.Calidad), N.VentasDelMes, N.GastosDelMes, N.VentasMesAnterior, N.ResultadoMesAnterior, N.VentasAcumuladas,
			             N.ResultadoAcumulado, N.MesesEnPerdidas);
		for (const EmpleadoDeEmpresa& P : E.Empleados)
			anadir_linea(T, "emp_empleado=%" PRIu64 ",%d,%u,%" PRId64 ",%d,%d,%d,%d,%d,%d,%d", P.Id, int(P.Oficio), P.Negocio, P.Salario,
			             P.DiaDeAlta, P.FinDeContrato, int(P.Talento), int(P.Actitud), int(P.Satisfaccion), int(P.MesesSinCobrar), B(P.EnErte));
		for (const PrestamoDeEmpresa& P : E.Prestamos)
			anadir_linea(T, "emp_prestamo=%u,%d,%" PRId64 ",%" PRId64 ",%" PRId64 ",%d,%d,%d,%d,%d", P.Id, int(P.Banco), P.Principal,
			             P.Pendiente, P.Cuota, P.PlazoMeses, P.CuotasPagadas, P.DiaDeInicio, P.InteresCentesimas, int(P.RecibosDevueltos));
		for (const OfertaDeEmpleo& O : E.Ofertas)
			anadir_linea(T, "emp_oferta=%u,%d,%u,%" PRId64 ",%d,%d,%d,%d,%" PRIu64 ",%u", O.Id, int(O.Oficio), O.Destino, O.Salario,
			             int(O.Canal), O.DiaDePublicacion, B(O.Indefinido), B(O.Cubierta), O.SemillaDeCandidatos, O.Candidatos);
		for (const SocioDeEmpresa& S : E.Socios)
			anadir_linea(T, "emp_socio=%" PRIu64 ",%d,%d,%d,%" PRId64, S.Id, S.Participacion, int(S.Perfil), B(S.PorAmpliacion), S.Aportacion);
		// The line is written only when there is a head office, and its presence alone makes the
		// reader set TieneSede.
		if (E.TieneSede)
		{
			const SedeDeEmpresa& S = E.Sede;
			anadir_linea(T, "emp_sede=%" PRIu64 ",%u,%d,%d,%d,%" PRId64 ",%" PRId64 ",%d,%d", S.ClaveDelSolar, S.Municipio, S.MetrosCuadrados,
			             B(S.EnPropiedad), B(S.EdificioPropio), S.Alquiler, S.Valor, int(S.Estado), S.DiaDeApertura);
		}
		for (const EjercicioDeEmpresa& J : E.Ejercicios)
			anadir_linea(T, "emp_ejercicio=%d,%" PRId64 ",%" PRId64 ",%" PRId64 ",%" PRId64 ",%d,%d,%" PRId64, J.Anio, J.Ventas, J.Resultado,
			             J.Impuesto, J.Dividendo, J.Negocios, J.Trabajadores, J.Patrimonio);
		// The bank statement, its concept last and on one line.
		for (const MovimientoDeCaja& M : E.Movimientos)
		{
			std::string Concepto = M.Concepto;
			std::replace_if(Concepto.begin(), Concepto.end(), [](char C) { return C == '\n' || C == '\r'; }, ' ');
			anadir_linea(T, "emp_movimiento=%d,%" PRId64 ",%s", M.Dia, M.Importe, Concepto.c_str());
		}
		return T;
	}

	// True means the line was taken; false means that the key is not one of these or that fields
	// are missing. Ajustado may be null and is only ever set to true, so the caller must clear it
	// first and can then gather the result over many lines.
	bool leer_linea_de_empresa(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida, bool* Ajustado)
	{
		// Keys that do not start with "emp" are turned away before the value is split or the
		// company touched.
		if (!empieza_sin_mayusculas(Clave, "emp")) return false;
		Empresa& E = Vida.Empresa;
		// Handled before the split into fields, since commas belong to the name.
		if (misma_clave(Clave, "empresa_nombre"))
		{
			// Printable, and no longer than the name box lets a player type (32 characters), cut between characters.
			const std::string Limpio = texto_imprimible(Valor.substr(0, std::min<size_t>(Valor.size(), 4 * LetrasDelNombreDeEmpresa + 64)));
			size_t Fin = 0;
			// Each round takes one byte and then the UTF-8 continuation bytes (10xxxxxx) after it,
			// so Fin stops between characters. "Peña" counts as four letters though it has five
			// bytes.
			for (int32_t Letras = 0; Fin < Limpio.size() && Letras < LetrasDelNombreDeEmpresa; ++Letras)
				do ++Fin; while (Fin < Limpio.size() && (static_cast<unsigned char>(Limpio[Fin]) & 0xC0) == 0x80);
			E.Nombre = Limpio.substr(0, Fin);
			return true;
		}
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		// These readers index C without a check, so each branch must test C.size() before using
		// them.
		const auto i32 = [&C](size_t I) { return leer_campo_int32(C[I]); };
		// A field beyond what play reaches is held within it and the record kept; Ajustado tells the reader.
		const auto Sostener = [Ajustado](int64_t V, int64_t Lo, int64_t Hi) {
			// The nearest allowed value is kept: with limits 0 and 3, a 9 becomes 3 and raises the
			// flag.
			const int64_t R = std::clamp(V, Lo, Hi);
			if (R != V && Ajustado) *Ajustado = true;
			return R;
		};
		// Amounts, the cash among them: far beyond any company's forty years, yet clear of overflow when
		// summed or multiplied by the months of a year.
		constexpr int64_t LimiteDeImporte = 1'000'000'000'000'000;
		// An amount of 2,000,000,000,000,000 is read as half that. Even twelve times the limit,
		// 1.2e16, is far below the int64 maximum of about 9.2e18.
		const auto i64 = [&C, &Sostener](size_t I) { return Sostener(leer_campo_int64(C[I]), -LimiteDeImporte, LimiteDeImporte); };
		const auto caja = i64;
		// A row of a table (bank, trade, channel) held to the table.
		const auto fila = [&C, &Sostener](size_t I, int32_t N) { return uint8_t(Sostener(leer_campo_int32(C[I]), 0, N - 1)); };
		const auto u64 = [&C](size_t I) { return leer_campo_uint64(C[I]); };
		const auto u32 = [&C](size_t I) { return leer_campo_uint32(C[I]); };
		const auto u8 = [&C](size_t I) { return uint8_t(leer_campo_int32(C[I])); };
		const auto b = [&C](size_t I) { return leer_campo_bool(C[I]); };

		if (misma_clave(Clave, "empresa"))
		{
			// A line that is too short is refused before anything is assigned, so no record is
			// left half read. Extra fields at the end are ignored.
			if (C.size() < 19) return false;
			E.Existe = b(0), E.Liquidada = b(1), E.FormaJuridica = u8(2), E.DiaDeAlta = i32(3), E.DiaDeConstitucion = i32(4);
			E.CapitalSocial = i64(5), E.Banco = fila(6, int32_t(fichas_de_banco().size())), E.Caja = caja(7), E.DiasEnDescubierto = i32(8), E.SiguienteId = u32(9);
			E.UltimoDiaProcesado = i32(10), E.VentasDelEjercicio = i64(11), E.ResultadoDelEjercicio = i64(12), E.AnioDelEjercicio = i32(13);
			E.ImpuestoPendiente = i64(14), E.AniosEnPerdidas = i32(15), E.DirigeElTitular = b(16), E.NegocioDelTitular = u32(17);
			E.HacerFijos = b(18);
			return true;
		}
		if (misma_clave(Clave, "emp_negocio"))
		{
			if (C.size() < 22) return false;
			NegocioDeEmpresa N;
			// The indexes follow the order in which the writer puts out the 22 fields.
			N.Id = u32(0), N.Tipo = u8(1), N.ClaveDelLocal = u64(2), N.Municipio = u32(3), N.Estado = u8(4), N.DiaDeSolicitud = i32(5);
			N.DiaPrevisto = i32(6), N.DiaDeApertura = i32(7), N.LocalEnPropiedad = b(8), N.CambioDeTitular = b(9), N.Alquiler = i64(10);
			// Undoes the scaling of the writer: 750 is read as 0.75.
			N.PrecioDelLocal = i64(11), N.Invertido = i64(12), N.MetrosCuadrados = i32(13), N.Calidad = double(i32(14)) / 1000.0;
			N.VentasDelMes = i64(15), N.GastosDelMes = i64(16), N.VentasMesAnterior = i64(17), N.ResultadoMesAnterior = i64(18);
			N.VentasAcumuladas = i64(19), N.ResultadoAcumulado = i64(20), N.MesesEnPerdidas = i32(21);
			E.Negocios.push_back(std::move(N));
			return true;
		}
		if (misma_clave(Clave, "emp_empleado"))
		{
			if (C.size() < 11) return false;
			// Filled by position, so the order here must match both the written line and the
			// members of the struct. The trade is held to the table of trades.
			E.Empleados.push_back({u64(0), fila(1, int32_t(oficios_de_empresa().size())), u32(2), i64(3), i32(4), i32(5), u8(6), u8(7), u8(8), u8(9), b(10)});
			return true;
		}
		if (misma_clave(Clave, "emp_prestamo"))
		{
			if (C.size() < 10) return false;
			E.Prestamos.push_back({u32(0), fila(1, int32_t(fichas_de_banco().size())), i64(2), i64(3), i64(4), i32(5), i32(6), i32(7), i32(8), u8(9)});
			return true;
		}
		if (misma_clave(Clave, "emp_oferta"))
		{
			if (C.size() < 10) return false;
			// Both the trade and the channel are rows of tables and are held to them; the
			// remaining numbers are not.
			E.Ofertas.push_back({u32(0), fila(1, int32_t(oficios_de_empresa().size())), u32(2), i64(3), fila(4, CanalesDeEmpleo), i32(5), b(6), b(7), u64(8), u32(9)});
			return true;
		}
		if (misma_clave(Clave, "emp_socio"))
		{
			if (C.size() < 5) return false;
			E.Socios.push_back({u64(0), i32(1), u8(2), b(3), i64(4)});
			return true;
		}
		if (misma_clave(Clave, "emp_sede"))
		{
			if (C.size() < 9) return false;
			E.TieneSede = true;
			// A later line of this kind replaces the office instead of adding a second one.
			E.Sede = {u64(0), u32(1), i32(2), b(3), b(4), i64(5), i64(6), u8(7), i32(8)};
			return true;
		}
		if (misma_clave(Clave, "emp_movimiento"))
		{
			// Day, amount, then the concept to the end of the line (it may hold commas).
			const size_t A = Valor.find(','), B = A == std::string_view::npos ? A : Valor.find(',', A + 1);
			// B is the second comma, and it is missing too when there is no first one. In
			// "12,-500,luz, agua" the day is 12, the amount -500 and the concept "luz, agua".
			if (B == std::string_view::npos) return false;
			const std::vector<std::string_view> N = campos_de_valor(Valor.substr(0, B));
			if (N.size() < 2) return false;
			// B + 1 may equal the length of the value, which substr allows; the concept is then
			// empty.
			E.Movimientos.push_back({leer_campo_int32(N[0]), leer_campo_int64(N[1]), texto_imprimible(Valor.substr(B + 1, 200))});
			// Lines arrive in the order they were written, so dropping from the front discards the
			// earliest line and keeps the latest ones. One removal per line added is enough to
			// hold the limit.
			if (E.Movimientos.size() > MovimientosGuardados) E.Movimientos.erase(E.Movimientos.begin());
			return true;
		}
		if (misma_clave(Clave, "emp_ejercicio"))
		{
			if (C.size() < 8) return false;
			E.Ejercicios.push_back({i32(0), i64(1), i64(2), i64(3), i64(4), i32(5), i32(6), i64(7)});
			return true;
		}
		return false;
	}
}

// The result tells only whether the line was taken, not whether a value had to be held within its
// limits.
bool VidaDelJugador::LeerLineaDeEmpresa(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_empresa(Clave, Valor, *this); }
