/*
 * Checks that the flying, train-driving and skydiving parts of a save survive being written as
 * key=value lines and read back. Flights and train services go from a filled state to text, then
 * through Releer into a fresh state, which is compared with what the text can hold: one decimal
 * per distance, and no commas or line ends inside names. The skydiving book is read from a table
 * of single lines. Lines with a wrong key or too few fields must be refused.
 */
#include "Partida/secciones_de_partida.h"
#include "Partida/texto_de_partida.h"
#include "releer_lineas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(SeccionesDePartidaTest, FlightsRoundTripWithTruncatedTenthsAndCleanTexts)
{
	EXPECT_EQ(lineas_de_vuelo(EstadoDeVuelo{}), "vuelo.estado=0,0,0,-1\n");
	EstadoDeVuelo V;
	V.MateriasAprobadas = 0xFFFFFFFFu;
	V.LeccionesHechas = 5;
	V.Licencias = 200;
	V.CursoMatriculado = 2;
	V.Asientos.push_back({10, "ultraligero", "Ocana, Toledo", "Casarrubios\r\nsur", 45, 2, 3, 12.34, 1, 4});
	V.Asientos.push_back({11, "biplaza_de_escuela", "Ocana", "Ocana", 30, 0, 1, 0.0, 0, 0});
	const std::string Texto = lineas_de_vuelo(V);
	EstadoDeVuelo L;
	Releer(Texto, [&](std::string_view K, std::string_view Val) { return L.LeerLinea(K, Val); });
	ASSERT_EQ(L.Asientos.size(), 2u);
	EXPECT_EQ(L.MateriasAprobadas, 0xFFFFFFFFu);
	EXPECT_EQ(L.Licencias, 200);
	EXPECT_EQ(L.CursoMatriculado, 2);
	EXPECT_NEAR(L.Asientos[0].DistanciaKm, 12.3, 1e-9);
	EXPECT_EQ(L.Asientos[0].Salida, "Ocana  Toledo");
	EXPECT_EQ(L.Asientos[0].Llegada, "Casarrubios  sur");
	EXPECT_EQ(L.Asientos[1], V.Asientos[1]);
	// Distances already cut to a tenth must not lose another on the second write, or repeated
	// saving would shorten them.
	EXPECT_EQ(lineas_de_vuelo(L), Texto) << "written again, the same text";

	EstadoDeVuelo R;
	// The sixth field, 7, is held to 2 instead of costing the whole entry.
	EXPECT_TRUE(R.LeerLinea("vuelo.asiento", "1,a,b,c,5,7,1,0,0,0"));
	EXPECT_EQ(R.Asientos[0].Papel, 2);
	EXPECT_FALSE(R.LeerLinea("VUELO.ESTADO", "1,2,3,4"));
	EXPECT_FALSE(R.LeerLinea("vuelo.estado", "1,2,3"));
	EXPECT_FALSE(R.LeerLinea("vuelo.asiento", "1,a,b,c,5,7,1,0,0"));
	// The refused state lines above must change nothing, so the mask is still zero.
	EXPECT_EQ(R.MateriasAprobadas, 0u);
}

TEST(SeccionesDePartidaTest, TrainServicesRoundTripWithRoundedTenths)
{
	using namespace mulvo::escena::ferrovia;
	EXPECT_EQ(lineas_de_maquinista(EstadoDeMaquinista{}), "maquinista.estado=0,0,0\n");
	EstadoDeMaquinista M;
	M.TeoricoAprobado = true;
	M.Titulos = 7;
	M.Ejercicios = 0x1FF;
	M.Libro.push_back({3, "Atocha a Alcala", "Norte, Sur", 12.36, 40, 8, true});
	M.Libro.push_back({4, "Alcala a Atocha", "tren\r", -0.25, 41, 6, false});
	const std::string Texto = lineas_de_maquinista(M);
	EstadoDeMaquinista L;
	Releer(Texto, [&](std::string_view K, std::string_view V) { return L.LeerLinea(K, V); });
	ASSERT_EQ(L.Libro.size(), 2u);
	EXPECT_NEAR(L.Libro[0].Kilometros, 12.4, 1e-9);
	EXPECT_EQ(L.Libro[0].Tren, "Norte  Sur");
	EXPECT_NEAR(L.Libro[1].Kilometros, -0.3, 1e-9) << "halves away from zero";
	EXPECT_EQ(L.Libro[1].Tren, "tren ");
	EXPECT_TRUE(L.TeoricoAprobado);
	EXPECT_EQ(L.Titulos, 7);
	EXPECT_EQ(L.Ejercicios, 0x1FFu);
	EXPECT_FALSE(L.LeerLinea("maquinista.asiento", "1,a,b,5,6,7"));
}

TEST(SeccionesDePartidaTest, TheSkydivingBook)
{
	LibroDeSaltos L;
	// Four fields are needed and a fifth is ignored; an empty one keeps its place as 0, and the
	// third is held to 0..7, so 9 becomes 7 and -4 becomes 0.
	const struct { const char* Valor; bool Tomada; LibroDeSaltos Queda; } Casos[] = {
		{"5,2,9,40", true, {5, 2, 7, 40}},
		{"5,2,3", false, {}},
		{"5,2,3,40,99", true, {5, 2, 3, 40}},
		{"5,,3,40", true, {5, 0, 3, 40}},
		{"5,2,-4,40", true, {5, 2, 0, 40}},
	};
	for (const auto& C : Casos)
	{
		LibroDeSaltos B;
		EXPECT_EQ(leer_linea_de_saltos(B, "salto.libro", C.Valor), C.Tomada) << C.Valor;
		EXPECT_EQ(B, C.Queda) << C.Valor;
	}
	EXPECT_FALSE(leer_linea_de_saltos(L, "Salto.libro", "1,2,3,4"));
	EXPECT_EQ(linea_de_saltos(LibroDeSaltos{}), "salto.libro=0,0,0,-1\n");
	EXPECT_EQ(partir_por_comas("").size(), 1u);
	EXPECT_EQ(partir_por_comas("a,").size(), 2u);
	EXPECT_EQ(texto_sin_signo(4294967295u), "4294967295");
}
