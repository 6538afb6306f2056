// The company's save lines: what travels, what a hostile line cannot do.
#include "Jugador/lineas_de_empresa.h"
#include "../Hogar/releer_lineas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// Puts key and value first and the record last, and leaves out the optional adjusted flag, so
	// the result tells only whether the line was taken.
	bool Leer(VidaDelJugador& V, std::string_view K, std::string_view Va) { return leer_linea_de_empresa(K, Va, V); }

	// Every field off its default.
	Empresa Completa()
	{
		Empresa E;
		// The comma in the name would shift every later field if the name shared the
		// comma-separated company line.
		E.Existe = true, E.Liquidada = true, E.Nombre = "Lozano e Hijos, ñ", E.FormaJuridica = 2, E.DiaDeAlta = 5, E.DiaDeConstitucion = 90;
		// The cash needs more than 32 bits and a sign, and 4000000000 is above the signed 32-bit
		// limit of 2147483647, so a narrower type on the way would show.
		E.CapitalSocial = 3000000, E.Banco = 3, E.Caja = -1234567890123ll, E.DiasEnDescubierto = 4, E.SiguienteId = 4000000000u;
		E.UltimoDiaProcesado = 800, E.VentasDelEjercicio = 1ll << 40, E.ResultadoDelEjercicio = -(1ll << 41), E.AnioDelEjercicio = 1998;
		// Both flags default to true, so only false proves that they are read back.
		E.ImpuestoPendiente = 77, E.AniosEnPerdidas = 2, E.DirigeElTitular = false, E.NegocioDelTitular = 3, E.HacerFijos = false;
		E.Movimientos = {{1, 2, "se guarda"}};
		// An all-ones 64-bit value must travel as unsigned. The quality of 0.25 is exactly 250
		// thousandths, so the round trip can be compared for equality.
		E.Negocios = {{1, 8, ~0ull, 4, 2, 10, 20, 30, true, true, 50000, 6000000, 7000000, 160, 0.25, 1, 2, 3, -4, 5, -6, 7},
		              {2, 42, 5, 0, 4, -1, -2, -1, false, false, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0}};
		// 2^63 + 1 fits neither a signed 64-bit integer nor a double without loss.
		E.Empleados = {{(1ull << 63) + 1, 10, 7, 780000, 12, -1, 90, 30, 100, 2, true}};
		E.Prestamos = {{3, 2, 5000000, 4000000, 90000, 60, 11, 33, 850, 1}};
		E.Ofertas = {{5, 7, 99, 165000, 4, 44, true, true, 0xdeadbeefcafef00dull, 12}};
		E.Socios = {{42, 333, 3, true, 1500000}};
		E.TieneSede = true;
		E.Sede = {123, 2, 900, true, true, 0, 90000000, 1, 1500};
		E.Ejercicios = {{1997, 1, -2, 3, 4, 5, 6, -7}, {1998, 10, 20, 30, 40, 50, 60, 70}};
		return E;
	}
}

TEST(LineasDeEmpresa, NoCompanyNoLineAndTheDefaultsStay)
{
	EXPECT_EQ(lineas_de_empresa(Empresa{}), "");
	VidaDelJugador V;
	// Keys that are not the company's are declined with false and must leave the record as it was.
	EXPECT_FALSE(Leer(V, "tierra", "4"));
	EXPECT_FALSE(Leer(V, "empleo", "1,2"));
	EXPECT_EQ(V.Empresa.SiguienteId, 1u);
	EXPECT_EQ(V.Empresa.UltimoDiaProcesado, -1);
	EXPECT_TRUE(V.Empresa.DirigeElTitular);
	EXPECT_TRUE(V.Empresa.HacerFijos);
	EXPECT_EQ(V.Empresa, Empresa{});
}

TEST(LineasDeEmpresa, EveryFieldAndTheStatementRoundTrips)
{
	const Empresa E = Completa();
	const std::string T = lineas_de_empresa(E);
	// Pins the field order and that this line comes first. The round trip alone would still pass
	// if writer and reader swapped the same two fields.
	EXPECT_EQ(T.rfind("empresa=1,1,2,5,90,3000000,3,-1234567890123,4,4000000000,800,", 0), 0u) << T;
	EXPECT_NE(T.find("\nemp_negocio=1,8,18446744073709551615,4,2,10,20,30,1,1,50000,6000000,7000000,160,250,"), std::string::npos);
	VidaDelJugador V;
	Releer(T, [&V](std::string_view K, std::string_view Va) { return Leer(V, K, Va); });
	EXPECT_EQ(V.Empresa, E);
}

// The bank statement travels: a concept with commas keeps them, a line break becomes a space, a line
// without its three fields is declined, and no more than 40 movements are read back.
TEST(LineasDeEmpresa, TheStatementTravelsWithItsConcepts)
{
	Empresa E = Completa();
	// Drops the movement the filled company brings, so that the three below are the whole
	// statement.
	E.Movimientos.clear();
	E.Apuntar(3, 1500, "Ventas del dia");
	E.Apuntar(4, -200, "Alquiler del local, fruteria, mayo");
	E.Apuntar(5, -7, "Dos\nlineas");
	VidaDelJugador V;
	Releer(lineas_de_empresa(E), [&V](std::string_view K, std::string_view Va) { return Leer(V, K, Va); });
	ASSERT_EQ(V.Empresa.Movimientos.size(), 3u);
	// Only the first two commas separate fields; the rest of the line is the concept.
	EXPECT_EQ(V.Empresa.Movimientos[1].Concepto, "Alquiler del local, fruteria, mayo");
	EXPECT_EQ(V.Empresa.Movimientos[1].Importe, -200);
	EXPECT_EQ(V.Empresa.Movimientos[2].Concepto, "Dos lineas");
	EXPECT_FALSE(Leer(V, "emp_movimiento", "3,1500"));
	// These follow the three movements already read, 53 in all, so the limit has to drop rows
	// while reading.
	for (int32_t I = 0; I < 50; ++I) EXPECT_TRUE(Leer(V, "emp_movimiento", std::to_string(I) + ",1,x"));
	ASSERT_EQ(V.Empresa.Movimientos.size(), MovimientosGuardados);
	// Days 10 to 49 are the last 40 of those read: the oldest go, not the newest.
	EXPECT_EQ(V.Empresa.Movimientos.front().Dia, 10);
}

TEST(LineasDeEmpresa, NamesQualityCaseAndShortLines)
{
	Empresa E;
	// A raw line break would split the name into a second line on reading, so each break character
	// becomes one space.
	E.Existe = true, E.Nombre = "Uno\nDos\rTres";
	NegocioDeEmpresa N;
	// Four decimals on purpose: 456.7 thousandths must round to 457, where cutting would give 456.
	N.Calidad = 0.4567;
	E.Negocios = {N};
	const std::string T = lineas_de_empresa(E);
	EXPECT_NE(T.find("\nempresa_nombre=Uno Dos Tres\n"), std::string::npos);
	EXPECT_NE(T.find(",457,"), std::string::npos);
	VidaDelJugador V;
	Releer(T, [&V](std::string_view K, std::string_view Va) { return Leer(V, K, Va); });
	EXPECT_EQ(V.Empresa.Nombre, "Uno Dos Tres");
	ASSERT_EQ(V.Empresa.Negocios.size(), 1u);
	// Only thousandths survive a save, so the value read is 0.457 and not the original 0.4567.
	EXPECT_DOUBLE_EQ(V.Empresa.Negocios[0].Calidad, 0.457);

	// Keys match whatever their case; the five fields here are the least a partner's line may
	// have.
	EXPECT_TRUE(Leer(V, "EMP_SOCIO", "1,200,1,0,500"));
	EXPECT_FALSE(Leer(V, "emp_socio", "1,200,1,0"));
	ASSERT_EQ(V.Empresa.Socios.size(), 1u);
	EXPECT_TRUE(Leer(V, "emp_ejercicio", "1999,1,2,3,4,5,6,7,8,9")); // fields beyond the count are ignored
	EXPECT_TRUE(Leer(V, "emp_ejercicio", "2000,x,,2,3,4,5,6,7"));   // empty pieces dropped, no number is 0
	ASSERT_EQ(V.Empresa.Ejercicios.size(), 2u);
	// Dropping the empty piece leaves eight for eight fields: x becomes 0 and the 2 after the gap
	// lands in the third field.
	EXPECT_EQ(V.Empresa.Ejercicios[1], (EjercicioDeEmpresa{2000, 0, 2, 3, 4, 5, 6, 7}));
}

TEST(LineasDeEmpresa, RowsOutsideTheTablesAreHeldToThemAndTheRecordKept)
{
	// The row held is the table's nearer end; the record stays, and the reader is told.
	struct Caso { const char* Clave; const char* Valor; bool bAjustado; };
	// Cases sit on both sides of each table's end: bank 3 passes and 4 is adjusted, trade 10
	// passes and 11 is adjusted, channel 4 passes and 5 is adjusted.
	const Caso Casos[] = {
		{"empresa", "1,0,0,0,0,0,3,0,0,1,-1,0,0,1996,0,0,1,0,1", false},
		{"empresa", "1,0,0,0,0,0,4,0,0,1,-1,0,0,1996,0,0,1,0,1", true},
		{"empresa", "1,0,0,0,0,0,-1,0,0,1,-1,0,0,1996,0,0,1,0,1", true},
		{"empresa", "1,0,0,0,0,0,260,0,0,1,-1,0,0,1996,0,0,1,0,1", true}, // would narrow to row 4
		{"empresa", "1,0,0,0,0,0,0,4611686018427387904,0,1,-1,0,0,1996,0,0,1,0,1", true}, // cash of 2^62
		{"emp_prestamo", "1,9,1000,1000,10,12,0,0,850,0", true},
		{"emp_prestamo", "1,3,1000,1000,10,12,0,0,850,0", false},
		{"emp_empleado", "1,11,1,1000,0,-1,50,50,50,0,0", true},
		{"emp_empleado", "1,10,1,1000,0,-1,50,50,50,0,0", false},
		{"emp_oferta", "1,11,1,1000,0,0,0,0,5,3", true},
		{"emp_oferta", "1,0,1,1000,5,0,0,0,5,3", true},
		{"emp_oferta", "1,10,1,1000,4,0,0,0,5,3", false},
	};
	for (const Caso& C : Casos)
	{
		VidaDelJugador V;
		bool bAjustado = false;
		// An adjusted line still returns true; only the flag tells it from one taken as written.
		EXPECT_TRUE(leer_linea_de_empresa(C.Clave, C.Valor, V, &bAjustado)) << C.Clave << "=" << C.Valor;
		EXPECT_EQ(bAjustado, C.bAjustado) << C.Clave << "=" << C.Valor;
		const Empresa& E = V.Empresa;
		EXPECT_LE(E.Banco, 3) << C.Valor;
		// The cash is held to 10^15, far below the 2^62 of the case above.
		EXPECT_LE(E.Caja, 1'000'000'000'000'000) << C.Valor;
		for (const auto& P : E.Prestamos) EXPECT_LE(P.Banco, 3) << C.Valor;
		for (const auto& P : E.Empleados) EXPECT_LE(P.Oficio, 10) << C.Valor;
		for (const auto& O : E.Ofertas) EXPECT_TRUE(O.Oficio <= 10 && O.Canal <= 4) << C.Valor;
		// Each case reads one line into a fresh record, so exactly one thing must exist: the
		// company itself or one row in one list. A dropped row would give 0.
		EXPECT_EQ(E.Prestamos.size() + E.Empleados.size() + E.Ofertas.size() + (E.Existe ? 1 : 0), 1u) << C.Valor;
	}
}
