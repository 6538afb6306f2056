// The save lines of the tools, the land work and the map: their bounds, what a hostile
// file cannot do, and lines written then read back.
#include "Hogar/objetivos_del_dia.h"
#include "Hogar/secciones_de_exploracion.h"
#include "Hogar/secciones_de_herramientas.h"
#include "Jugador/vida_del_jugador.h"
#include "Partida/texto_de_partida.h"
#include "releer_lineas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

using namespace mulvo::escena;

namespace
{
	template <typename F> auto En(VidaDelJugador& V, F Lector)
	{
		return [&V, Lector](std::string_view K, std::string_view Va) { return Lector(K, Va, V); };
	}
}

TEST(SeccionesDeActividades, ToolLinesKeepTheirBounds)
{
	struct Caso { const char* Clave; const char* Valor; int Indice; HerramientaPropia Esperada; };
	const HerramientaPropia Nada{};
	const Caso Casos[] = {
		{"herramienta", "3,2,640,-1", 3, {2, 640, -1}},
		{"HERRAMIENTA", "9,3,1000,12", 9, {3, 1000, 12}}, // keys ignore ASCII case
		{"herramienta", "4,7,2000,5", 4, {3, 1000, 5}},    // state and condition clamped
		{"herramienta", "4,-2,-5,5", 4, {0, 0, 5}},
		{"herramienta", "10,2,500,-1", 9, Nada}, // index out of range: taken, ignored
		{"herramienta", "-1,2,500,-1", 0, Nada},
		{"herramienta", "2,2,500", 2, Nada},     // three fields
		{"herramienta", "2,2,500,1,1", 2, Nada}, // five fields
	};
	for (const Caso& C : Casos)
	{
		VidaDelJugador V;
		EXPECT_TRUE(leer_linea_de_herramientas(C.Clave, C.Valor, V)) << C.Valor;
		EXPECT_EQ(V.Herramientas[C.Indice], C.Esperada) << C.Valor;
		if (!(C.Esperada == Nada)) continue;
		for (const HerramientaPropia& H : V.Herramientas) EXPECT_EQ(H, Nada) << C.Valor;
	}
	VidaDelJugador V;
	EXPECT_TRUE(leer_linea_de_herramientas("ferreteria_compra", "9,30,600", V));
	EXPECT_TRUE(leer_linea_de_herramientas("ferreteria_compra", "10,30,600", V));
	EXPECT_TRUE(leer_linea_de_herramientas("ferreteria_compra", "-1,30,600", V));
	EXPECT_TRUE(leer_linea_de_herramientas("ferreteria_compra", "1,30", V));
	ASSERT_EQ(V.ComprasDeFerreteria.size(), 1u);
	EXPECT_EQ(V.ComprasDeFerreteria[0], (CompraDeFerreteria{9, 30, 600}));
	EXPECT_TRUE(leer_linea_de_herramientas("herramientas_iniciadas", "1", V));
	EXPECT_TRUE(V.AtributosSembrados);
	EXPECT_FALSE(leer_linea_de_herramientas("herramientas", "1", V));
	EXPECT_FALSE(leer_linea_de_herramientas("tierra", "1", V));
}

TEST(SeccionesDeActividades, ToolsAndLandWriteWhatTheyReadBack)
{
	VidaDelJugador V;
	V.AtributosSembrados = true;
	V.Herramientas[0] = {1, 512, -1};
	V.Herramientas[2] = {3, 1000, 40};
	V.Herramientas[9] = {2, 7, -1};
	// The store forgets sales older than 14 days before today (day 50).
	V.ComprasDeFerreteria = {{4, 35, 580}, {0, 36, 1100}, {9, 50, 600}};
	V.Existencias[4] = 6;
	V.Talados = {{1ull << 63, -5000000, 7, 3, 2, 2500}, {42, 1, 2, 0, 0, 0}};
	V.Hoyos = {{100, -200, 120, 30, 9}, {5, 5, 4, 0, 10}};
	const std::string Herramientas = lineas_de_herramientas(V, 50);
	EXPECT_EQ(Herramientas, "herramientas_iniciadas=1\nherramienta=0,1,512,-1\nherramienta=2,3,1000,40\nherramienta=9,2,7,-1\n"
	                        "ferreteria_compra=0,36,1100\nferreteria_compra=9,50,600\n");
	const std::string Tierra = lineas_de_tierra(V);
	EXPECT_EQ(Tierra, "tierra=6\ntalado=9223372036854775808,-5000000,7,3,2,2500\ntalado=42,1,2,0,0,0\nhoyo=100,-200,120,30,9\nhoyo=5,5,4,0,10\n");
	VidaDelJugador L;
	Releer(Herramientas, En(L, leer_linea_de_herramientas));
	Releer(Tierra, En(L, leer_linea_de_tierra));
	V.ComprasDeFerreteria.erase(V.ComprasDeFerreteria.begin());
	EXPECT_EQ(L, V);
}

TEST(SeccionesDeActividades, LandLinesKeepTheirBounds)
{
	VidaDelJugador V;
	EXPECT_TRUE(leer_linea_de_tierra("tierra", "-4", V));
	EXPECT_EQ(V.Existencias[4], 0);
	EXPECT_TRUE(leer_linea_de_tierra("talado", "1,2,3,4,9,6", V));
	EXPECT_TRUE(leer_linea_de_tierra("talado", "1,2,3,4,-1,6", V));
	EXPECT_TRUE(leer_linea_de_tierra("talado", "1,2,3,4,5", V)); // five fields: ignored
	EXPECT_TRUE(leer_linea_de_tierra("hoyo", "1,2,130,-3,4", V));
	EXPECT_TRUE(leer_linea_de_tierra("HOYO", "1,2,-8,3,4", V));
	EXPECT_TRUE(leer_linea_de_tierra("hoyo", "1,2,3,4,5,6", V)); // six fields: ignored
	ASSERT_EQ(V.Talados.size(), 2u);
	EXPECT_EQ(V.Talados[0], (ArbolTalado{1, 2, 3, 4, 2, 6}));
	EXPECT_EQ(V.Talados[1].Tipo, 0);
	ASSERT_EQ(V.Hoyos.size(), 2u);
	EXPECT_EQ(V.Hoyos[0], (Hoyo{1, 2, 120, 0, 4}));
	EXPECT_EQ(V.Hoyos[1].Profundidad, 0);
	EXPECT_FALSE(leer_linea_de_tierra("piedra", "1", V));
}

TEST(SeccionesDeActividades, ExploredCellsGoOutAsRunsAndComeBack)
{
	std::unordered_set<uint64_t> E;
	for (auto [X, Y] : {std::pair{1, 2}, {1, 3}, {1, 5}, {2, 0}, {-1, -1}, {-1, 0}, {-1, 1}}) E.insert(clave_de_celda_explorada(X, Y));
	const std::vector<TramoExplorado> Tramos = tramos_explorados(E);
	const std::vector<TramoExplorado> Esperados = {{-1, -1, 1}, {1, 2, 3}, {1, 5, 5}, {2, 0, 0}};
	EXPECT_EQ(Tramos, Esperados);
	const std::string Lineas = lineas_de_exploracion(E, {{1234.4, -5.5}, {-2e6, 3e6}});
	EXPECT_EQ(Lineas, "explorado=-1,-1,1\nexplorado=1,2,3\nexplorado=1,5,5\nexplorado=2,0,0\nparada=1234,-6\nparada=-2000000,3000000\n");
	VidaDelJugador V;
	Releer(Lineas, En(V, leer_linea_de_exploracion));
	EXPECT_EQ(V.Explorado, E);
	const std::vector<PuntoDeRuta> Paradas = {{1234, -6}, {-2e6, 3e6}};
	EXPECT_EQ(V.ParadasLeidas, Paradas);

	// Many cells, a dense block and scattered ones over the whole index range: the runs cover exactly the set,
	// in order, and touching runs are always merged.
	std::unordered_set<uint64_t> Muchas;
	uint64_t Azar = 7;
	for (int I = 0; I < 20000; ++I)
	{
		Azar = Azar * 6364136223846793005ull + 1442695040888963407ull;
		const bool bDenso = I % 4 != 0;
		const int64_t X = bDenso ? int64_t(Azar >> 58) - 32 : int32_t(Azar >> 32);
		const int64_t Y = bDenso ? int64_t((Azar >> 40) & 1023) - 512 : int32_t(Azar);
		Muchas.insert(clave_de_celda_explorada(X, Y));
	}
	std::unordered_set<uint64_t> Vueltas;
	const std::vector<TramoExplorado> R = tramos_explorados(Muchas);
	for (size_t I = 0; I < R.size(); ++I)
	{
		ASSERT_LE(R[I].PrimeraY, R[I].UltimaY);
		if (I > 0)
		{
			ASSERT_TRUE(R[I - 1].X < R[I].X || (R[I - 1].X == R[I].X && int64_t(R[I - 1].UltimaY) + 1 < R[I].PrimeraY)) << I;
		}
		for (int64_t Y = R[I].PrimeraY; Y <= R[I].UltimaY; ++Y) Vueltas.insert(clave_de_celda_explorada(R[I].X, Y));
	}
	EXPECT_EQ(Vueltas, Muchas);
}

TEST(SeccionesDeActividades, AHostileExplorationLineIsTakenAndIgnored)
{
	struct Caso { const char* Clave; const char* Valor; size_t Celdas; size_t Paradas; };
	const Caso Casos[] = {
		{"explorado", "4,10,12", 3, 0},
		{"explorado", "4,12,10", 0, 0},                    // reversed
		{"explorado", "4,0,99999", 100000, 0},             // the longest run
		{"explorado", "4,0,100000", 0, 0},                 // one cell more
		{"explorado", "4,-2147483648,2147483647", 0, 0},   // the whole column
		{"explorado", "4,5", 0, 0},
		{"parada", "12,-34", 0, 1},
		{"PARADA", "-0,0", 0, 1},
		{"parada", "12", 0, 0},        // no comma
		{"parada", "1.5,2", 0, 0},     // not a whole number
		{"parada", " 1,2", 0, 0},      // a blank before it
		{"parada", "1,2,3", 0, 0},     // "2,3" is no number
		{"parada", "1,", 0, 0},
		{"parada", "99999999999999999999,1", 0, 0},
	};
	for (const Caso& C : Casos)
	{
		VidaDelJugador V;
		EXPECT_TRUE(leer_linea_de_exploracion(C.Clave, C.Valor, V)) << C.Valor;
		EXPECT_EQ(V.Explorado.size(), C.Celdas) << C.Valor;
		EXPECT_EQ(V.ParadasLeidas.size(), C.Paradas) << C.Valor;
	}
	// The route never holds more than its eight points.
	VidaDelJugador V;
	for (int I = 0; I < 10; ++I) leer_linea_de_exploracion("parada", std::to_string(I) + ",0", V);
	ASSERT_EQ(V.ParadasLeidas.size(), ParadasMaximas);
	EXPECT_EQ(V.ParadasLeidas.back().X, 7.0);
	EXPECT_FALSE(leer_linea_de_exploracion("explorada", "1,2,3", V));
	// Many long runs stop at the cap of the whole set.
	VidaDelJugador Grande;
	for (int X = 0; X < 41; ++X) leer_linea_de_exploracion("explorado", std::to_string(X) + ",0,99999", Grande);
	EXPECT_EQ(Grande.Explorado.size(), CeldasExploradasMaximas);
}

// Each section reader of the life record takes the keys of its own section, in any case, and leaves
// every other: the save reader offers each line to them in turn and the first that answers keeps it.
TEST(SeccionesDeActividades, EachLifeRecordReaderTakesOnlyItsOwnKeys)
{
	using Lector = bool (VidaDelJugador::*)(std::string_view, std::string_view);
	const struct { Lector L; const char* Nombre; std::vector<const char*> Suyas; } Lectores[] = {
		{&VidaDelJugador::LeerLineaDeArticulos, "articulos", {"articulo", "compra_local"}},
		{&VidaDelJugador::LeerLineaDeSituacion, "situacion", {"situacion"}},
		{&VidaDelJugador::LeerLineaDeTierras, "tierras", {"finca_comprada", "permiso_suelo", "suerte_lena"}},
		{&VidaDelJugador::LeerLineaDeHerramientas, "herramientas", {"herramientas_iniciadas", "herramienta", "ferreteria_compra"}},
		{&VidaDelJugador::LeerLineaDeTierra, "tierra", {"tierra", "talado", "hoyo"}},
		{&VidaDelJugador::LeerLineaDeExploracion, "exploracion", {"explorado", "parada"}},
		{&VidaDelJugador::LeerLineaDeEmpresa, "empresa", {"empresa_nombre"}},
	};
	// (A company line short of its fields is left to the other readers, so the company's name line,
	// which has no field count, stands for that section.)
	for (const auto& A : Lectores)
		for (const auto& B : Lectores)
			for (const char* Clave : B.Suyas)
			{
				VidaDelJugador V;
				std::string Mayusculas(Clave);
				for (char& C : Mayusculas) C = char(std::toupper(static_cast<unsigned char>(C)));
				// The fields are nonsense: an own key is still taken.
				EXPECT_EQ((V.*A.L)(Mayusculas, "x"), &A == &B) << A.Nombre << " " << Clave;
			}
	VidaDelJugador V;
	for (const auto& A : Lectores) EXPECT_FALSE((V.*A.L)("dinero", "5")) << A.Nombre;
}
