/*
 * Checks two pieces of logic by setting plain state and reading the results back: a checklist
 * reader restarted in the middle of a list, and the sums drawn from a pilot's logbook. A helper
 * builds logbook entries; a table of cases puts them into a fresh EstadoDeVuelo with a mask of
 * passed subjects, and progreso_de_licencia turns the two into what a licence still asks for. The
 * last test reads the totals behind such figures, filtered by aircraft key.
 */
#include "Aviacion/lista_de_comprobacion.h"
#include "Aviacion/progreso_de_licencia.h"
#include "Partida/secciones_de_partida.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(ListaDeComprobacionTest, ANewChecklistStartsAtItsTitle)
{
	ListaDeComprobacion L;
	L.Empezar(2, {{"Frenos", "puestos"}, {"Flaps", "10 grados"}});
	// Half read and part way to its next line: a new one starts over whatever it was.
	L.SiguientePunto = 1;
	L.Reloj = 0.7;
	L.TituloPendiente = 0;
	L.Empezar(6, {{"Tren", "abajo"}});
	EXPECT_EQ(L.Fase, 6);
	ASSERT_EQ(L.Puntos.size(), 1u);
	EXPECT_EQ(L.Puntos[0].Punto, "Tren");
	EXPECT_EQ(L.Puntos[0].Respuesta, "abajo");
	EXPECT_EQ(L.SiguientePunto, 0u);
	// The clock goes back to the full 2.5 s and not to the 0.7 left over, and the title is pending
	// again, so the new list cannot lose its title to the old one's progress.
	EXPECT_EQ(L.Reloj, 2.5);
	EXPECT_EQ(L.TituloPendiente, 1);
}

namespace
{
	// Role 0 counts as time with an instructor, roles 1 and 2 as solo time. Landings are fixed at
	// one, so a test that needs more sets them afterwards.
	AsientoDeVuelo vuelo(const char* Tipo, int32_t Minutos, uint8_t Papel, double Km = 0, int32_t TomasFuera = 0)
	{
		AsientoDeVuelo A;
		A.Aeronave = Tipo;
		A.Minutos = Minutos;
		A.Papel = Papel;
		A.Tomas = 1;
		A.DistanciaKm = Km;
		A.TomasFuera = TomasFuera;
		return A;
	}
}

TEST(ProgresoDeLicenciaTest, WhatIsStillMissing)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Licencia;
		std::vector<AsientoDeVuelo> Vuelos;
		uint32_t Materias;
		ProgresoDeLicencia Falta;
	};
	// A missing figure is the requirement less what counts, held at 0. One 180 minute solo flight
	// towards licence 1 leaves 2700 - 180 = 2520, 600 - 180 = 420 solo and 300 - 180 = 120
	// cross-country, with the 1500 of instruction untouched. The mask 0x0f0 has four of the nine
	// subject bits set, so five stay pending.
	const Caso Casos[] = {
		{"an empty log for the PPL(A)", 1, {}, 0, {2700, 1500, 600, 300, 1, 9, 0}},
		{"an empty log for the ultralight: no long flight asked", 2, {}, 0, {1500, 900, 600, 0, 0, 9, 0}},
		{"flights in another type do not count", 1, {vuelo("ultraligero", 3000, 0)}, 0x1ff, {2700, 1500, 600, 300, 1, 0, 0}},
		{"more than asked is never negative", 2, {vuelo("ultraligero", 2000, 0), vuelo("ultraligero", 900, 2)}, 0x1ff, {0, 0, 0, 0, 0, 0, 1}},
		{"exactly the long flight and its landings", 0,
		 {vuelo("biplaza_de_escuela", 900, 0), vuelo("biplaza_de_escuela", 720, 1), vuelo("biplaza_de_escuela", 180, 2, 150, 1)}, 0x1ff,
		 {0, 0, 0, 0, 0, 0, 1}},
		{"the long flight a kilometre short", 0, {vuelo("biplaza_de_escuela", 180, 2, 149, 3)}, 0x1ff, {1620, 900, 180, 0, 1, 0, 0}},
		{"the long flight without its landings away", 1, {vuelo("biplaza_de_escuela", 180, 2, 400, 1)}, 0x1ff, {2520, 1500, 420, 120, 1, 0, 0}},
		{"of two flights as long, the one with its landings", 1,
		 {vuelo("biplaza_de_escuela", 100, 2, 270, 2), vuelo("biplaza_de_escuela", 100, 2, 270, 0)}, 0, {2500, 1500, 400, 100, 0, 9, 0}},
		{"a dual cross-country flight is no solo one", 1, {vuelo("biplaza_de_escuela", 300, 0, 400, 2)}, 0, {2400, 1200, 600, 300, 1, 9, 0}},
		{"the helicopter licence counts every type", 4, {vuelo("ultraligero", 100, 0), vuelo("helicoptero_ligero", 100, 1, 200, 2)}, 0x0f0,
		 {2500, 1400, 500, 200, 0, 5, 0}},
		{"bits past the ninth subject do not count", 3, {}, 0xfe00, {900, 600, 120, 0, 1, 9, 0}},
		{"an unknown licence asks nothing", 9, {}, 0x1ff, {0, 0, 0, 0, 0, 0, 1}},
	};
	for (const Caso& C : Casos)
	{
		EstadoDeVuelo Libro;
		Libro.Asientos = C.Vuelos;
		Libro.MateriasAprobadas = C.Materias;
		const ProgresoDeLicencia P = progreso_de_licencia(Libro, C.Licencia);
		EXPECT_EQ(P.FaltanMinutos, C.Falta.FaltanMinutos) << C.Nombre;
		EXPECT_EQ(P.FaltanConInstructor, C.Falta.FaltanConInstructor) << C.Nombre;
		EXPECT_EQ(P.FaltanSolo, C.Falta.FaltanSolo) << C.Nombre;
		EXPECT_EQ(P.FaltanTravesiaSolo, C.Falta.FaltanTravesiaSolo) << C.Nombre;
		EXPECT_EQ(P.FaltaTravesia, C.Falta.FaltaTravesia) << C.Nombre;
		EXPECT_EQ(P.MateriasPendientes, C.Falta.MateriasPendientes) << C.Nombre;
		EXPECT_EQ(P.Listo, C.Falta.Listo) << C.Nombre;
	}
	// A code outside the known licences still yields a usable record, here with a minimum age of
	// 17.
	EXPECT_EQ(licencia(9).EdadMinima, 17);
	EXPECT_EQ(licencia(2).EdadMinima, 18);
	EXPECT_EQ(licencia(4).Nombre, "PPL(H)");
}

TEST(ProgresoDeLicenciaTest, TotalsOfTheLogbook)
{
	// An empty logbook totals nothing; a helicopter entry counts under its own key and under the
	// empty key (every entry), and under no other type.
	EstadoDeVuelo Libro;
	const TotalesDeVuelo Cero = totales_de_vuelo(Libro, "");
	EXPECT_EQ(Cero.Minutos, 0);
	EXPECT_EQ(Cero.MinutosDobleMando, 0);
	EXPECT_EQ(Cero.MinutosSolo, 0);
	EXPECT_EQ(Cero.MinutosSoloDeTravesia, 0);
	EXPECT_EQ(Cero.Tomas, 0);
	EXPECT_EQ(Cero.KmMaximo, 0.0);
	EXPECT_EQ(Cero.TomasFueraDelMaximo, 0);
	Libro.Asientos = {vuelo("rx24", 42, 1), vuelo("ultraligero", 30, 0)};
	Libro.Asientos[0].Tomas = 3;
	// The empty key adds both entries: 42 + 30 = 72 minutes and 3 + 1 = 4 landings.
	for (const auto& [Tipo, Minutos, Tomas] : {std::tuple{"rx24", 42, 3}, std::tuple{"", 72, 4}, std::tuple{"biplaza_de_escuela", 0, 0}})
	{
		const TotalesDeVuelo T = totales_de_vuelo(Libro, Tipo);
		EXPECT_EQ(T.Minutos, Minutos) << Tipo;
		EXPECT_EQ(T.Tomas, Tomas) << Tipo;
	}
}
