// Rolling stock, operators, liveries and the make-up of a train.
#include "Ferrocarril/material_rodante.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mulvo::escena;

namespace
{
	// The line key stays at 77 unless given, so over a loop of seeds only the seed can change the
	// draw.
	PeticionDeTren peticion(int32_t Ano, uint8_t Servicio, uint8_t Estado, uint8_t Electrificada, uint64_t Semilla, uint64_t Clave = 77)
	{
		PeticionDeTren P;
		P.ano = Ano;
		P.servicio = Servicio;
		P.via = {Estado, Electrificada, Clave};
		P.semilla = Semilla;
		return P;
	}

	// Expected liveries are named by their place in the table, so inserting or reordering rows
	// there means renumbering the indices used in these tests.
	const LibreaDeTren& fila_de_librea(size_t I) { return libreas_de_tren()[I]; }
}

TEST(MaterialRodante, TablesHaveTheirRowsAndUniqueIds)
{
	EXPECT_EQ(materiales_rodantes().size(), 34u);
	EXPECT_EQ(libreas_de_tren().size(), 27u);
	std::set<std::string> Ids;
	for (const MaterialRodante& M : materiales_rodantes()) Ids.insert(std::string(M.id));
	// The set drops repeats, so its size matches the row count only if no two rows share an id.
	EXPECT_EQ(Ids.size(), 34u);
	EXPECT_EQ(operador_ferroviario(14).nombre, "CANTABRICO EXPRESS");
	EXPECT_EQ(nombre_de_servicio(2), "Media distancia");
	EXPECT_EQ(nombre_de_servicio(200), "Mantenimiento");
}

// Which rows a request may draw, over many seeds: every drawn row is in the allowed set and
// every allowed row is drawn.
TEST(FormarTren, DrawsOnlyTheRowsTheYearLineAndServiceAllow)
{
	struct Caso
	{
		int32_t Ano;
		uint8_t Servicio, Estado, Electrificada;
		std::set<std::string> Filas;
	};
	const Caso Casos[] = {
		{1960, 1, 0, 1, {"vapor-mikado", "vapor-antigua"}},
		{1995, 3, 0, 1, {"electrica-269", "electrica-252", "talvo-pendular"}}, // electric stock first
		{1990, 9, 0, 1, {"diesel-333", "diesel-1900", "electrica-269", "electrica-251"}}, // freight: no preference
	};
	for (const Caso& C : Casos)
	{
		std::set<std::string> Vistas;
		// The final comparison is of whole sets, so the seeds must be enough for the rarest
		// allowed row to turn up. They are fixed numbers, which makes a miss repeatable and not a
		// matter of luck.
		for (uint64_t Q = 0; Q < 400; ++Q)
		{
			const FormacionDeTren F = formar_tren(peticion(C.Ano, C.Servicio, C.Estado, C.Electrificada, Q));
			ASSERT_NE(F.material, nullptr);
			Vistas.insert(std::string(F.material->id));
			EXPECT_EQ(F.servicio, C.Servicio);
			// This one row brings its own operator and livery; the other rows of these cases all
			// run under operator 2.
			if (F.material->id == "talvo-pendular")
			{
				EXPECT_EQ(F.operador, 6);
				EXPECT_EQ(F.librea, fila_de_librea(17));
			}
			else
			{
				EXPECT_EQ(F.operador, 2);
			}
		}
		EXPECT_EQ(Vistas, C.Filas) << C.Ano << " " << int(C.Servicio);
	}
	const FormacionDeTren Regional = formar_tren(peticion(1960, 1, 0, 1, 5));
	EXPECT_EQ(Regional.librea, fila_de_librea(3));
	EXPECT_EQ(Regional.epoca, 0);
}

TEST(FormarTren, ALineWithoutCatenaryNeverGetsElectricStock)
{
	// The sweep takes 23 years, from 1880 to 2034, with every service from 0 to 11 and line states
	// 0 to 2: 828 requests, none on an electrified line. The seed mixes year and service, so the
	// draws differ between them.
	for (int32_t Ano = 1880; Ano <= 2040; Ano += 7)
		for (uint8_t S = 0; S <= 11; ++S)
			for (uint8_t E = 0; E <= 2; ++E)
			{
				const FormacionDeTren F = formar_tren(peticion(Ano, S, E, 0, uint64_t(Ano) * 31u + S));
				ASSERT_NE(F.material, nullptr);
				EXPECT_FALSE(F.material->Electrica()) << Ano << " " << int(S) << " " << int(E) << " " << F.material->id;
			}
}

TEST(FormarTren, AHighSpeedRequestBeforeAnyStandardGaugeStockFallsBackToRowZero)
{
	const FormacionDeTren F = formar_tren(peticion(1990, 5, 1, 1, 3));
	ASSERT_NE(F.material, nullptr);
	// Compared by address: the formation points into the table itself, not at a copy of the row.
	// The service asked for, 5, comes back as 0, while the line state stays as requested.
	EXPECT_EQ(F.material, &materiales_rodantes()[0]);
	EXPECT_EQ(F.operador, 2);
	EXPECT_EQ(F.servicio, 0);
	EXPECT_EQ(F.librea, fila_de_librea(6));
	EXPECT_EQ(F.estado_de_via, 1);
}

TEST(FormarTren, OperatorsAdmitTheirOwnStock)
{
	std::set<int> Operadores;
	for (uint64_t Q = 0; Q < 200; ++Q)
	{
		const FormacionDeTren F = formar_tren(peticion(2023, 7, 1, 1, Q));
		ASSERT_NE(F.material, nullptr);
		Operadores.insert(F.operador);
		if (F.operador == 9)
		{
			EXPECT_EQ(F.material->id, "av-dos-pisos");
		}
		else if (F.operador == 8)
		{
			EXPECT_TRUE(F.material->id == "av-s102" || F.material->id == "av-s106") << F.material->id;
		}
		else
		{
			ADD_FAILURE() << "operador " << int(F.operador);
		}
	}
	// Without this a draw that gave only one of the two operators would pass the loop unnoticed.
	EXPECT_EQ(Operadores, (std::set<int>{8, 9}));

	// The variable-gauge train is shown as its own operator on broad and standard gauge alike.
	int Variables = 0;
	// Each seed is tried twice, as service 3 on a line of state 0 and as service 5 on one of state
	// 1. Other stock drawn by these requests is skipped.
	for (uint64_t Q = 0; Q < 200; ++Q)
		for (const PeticionDeTren& P : {peticion(2010, 3, 0, 1, Q), peticion(2010, 5, 1, 1, Q)})
		{
			const FormacionDeTren F = formar_tren(P);
			if (F.material->id != "av-variable") continue;
			++Variables;
			EXPECT_EQ(F.operador, 4);
			EXPECT_EQ(operador_ferroviario(F.operador).nombre, "ALBIA");
		}
	// Guards the loop above, which would pass without checking anything if the train were never
	// drawn.
	EXPECT_GT(Variables, 0);
}

TEST(LibreaDeTren, FirstRowOfTheOperatorForServiceAndYear)
{
	struct Caso
	{
		uint8_t Operador, Servicio;
		int32_t Ano;
		size_t Fila;
	};
	// Only the first entry names its type, and the bare braces after it take theirs from it, so
	// whichever case stands first must keep the name. Operator 2 in 1995 shows the service
	// choosing the row: 6 for service 0, 9 for service 3.
	for (const Caso C : {Caso{2, 0, 1995, 6}, {2, 3, 1995, 9}, {2, 9, 1990, 2}, {2, 1, 1960, 3}, {6, 3, 1995, 17},
	                     {7, 4, 1980, 18},  // no row for the year: the operator's first row
	                     {99, 0, 1995, 0}}) // no row at all: row 0
		EXPECT_EQ(librea_de_tren(C.Operador, C.Servicio, C.Ano), fila_de_librea(C.Fila)) << int(C.Operador) << " " << int(C.Servicio) << " " << C.Ano;
}

TEST(NumeroDeTren, RangesByServiceAndTheSameSeedGivesTheSameNumber)
{
	struct Caso
	{
		uint8_t Servicio;
		int32_t Minimo, Maximo;
	};
	// Both ends are inclusive. The range of service 4, 900 to 998, lies inside that of service 3,
	// so a number alone does not tell the service.
	for (const Caso C : {Caso{0, 20000, 29998}, {1, 15000, 19998}, {3, 100, 998}, {4, 900, 998}, {5, 2000, 5998}, {8, 1, 9}, {12, 99000, 99998}})
		for (uint64_t Q = 0; Q < 300; ++Q)
		{
			const int32_t N = numero_de_tren(C.Servicio, Q);
			EXPECT_GE(N, C.Minimo);
			EXPECT_LE(N, C.Maximo);
			EXPECT_EQ(N, numero_de_tren(C.Servicio, Q));
		}
	EXPECT_EQ(formar_tren(peticion(1996, 2, 0, 1, 9)).numero, formar_tren(peticion(1996, 2, 0, 1, 9)).numero);
}

TEST(MaterialRodante, SpeedometerScaleAndFrontShape)
{
	MaterialRodante M;
	// Each scale is tried at its last speed and one above it: 120 still reads on the 120 dial, 121
	// moves to the 160 one.
	for (const auto& [V, Escala] : {std::pair{80, 120.0}, {120, 120.0}, {121, 160.0}, {160, 160.0}, {161, 250.0}, {250, 250.0}, {251, 400.0}})
	{
		M.velocidad_maxima = V;
		EXPECT_EQ(escala_del_velocimetro(M), Escala) << V;
	}
	for (const auto& [Id, Categoria] : {std::pair{"av-s100", 3}, {"av-s102", 4}, {"av-dos-pisos", 6}, {"av-s103", 5}, {"automotor-599", 2},
	                                    {"electrica-253", 1}, {"automotor-tav", 2}, {"unidad-470", 1}, {"vapor-mikado", 0}})
		EXPECT_EQ(ferrovia::categoria_de_material(*material_rodante(Id)), Categoria) << Id;
	EXPECT_EQ(ferrovia::medida_de_categoria(4), 900.f);
	// A category beyond those listed above measures 0.
	EXPECT_EQ(ferrovia::medida_de_categoria(9), 0.f);
}
