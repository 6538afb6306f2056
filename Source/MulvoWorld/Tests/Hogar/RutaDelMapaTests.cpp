// The map route in a running test world: stops and destination, arrival, the polyline and the
// route's clearing; the sheet's keys; the legend's presses; and the map, door and HUD commands typed
// as a tester types them.
#include "Actores/MulvoCasa.h"
#include "Carta/leyenda_de_la_carta.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/ruta_del_jugador.h"

#include <gtest/gtest.h>

namespace
{
	using Puntos = std::vector<PuntoDeRuta>;

	void Teclear(UWorld* Mundo, const std::string& Linea)
	{
		IConsoleManager& C = IConsoleManager::Get();
		const std::string Nombre = Linea.substr(0, Linea.find(' '));
		if (!C.FindConsoleObject(Nombre.c_str()) || mulvo::consola::EsPendiente(Nombre.c_str()))
		{
			mulvo::consola::RegistrarTabla(mulvo::consola::ComandosDeLaCarta());
			mulvo::consola::RegistrarTabla(mulvo::consola::ComandosDelMenu());
		}
		FStringOutputDevice Salida;
		EXPECT_TRUE(C.ProcessUserConsoleInput(Linea.c_str(), Salida, Mundo)) << Linea;
	}

	const AvisoDelHistorial* UltimoAviso(const AMulvoPlayerController& PC) { return PC.Avisos.Historial.empty() ? nullptr : &PC.Avisos.Historial.front(); }
}

TEST(RutaDelMapa, StopsGoBeforeTheDestinationUpToEight)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->AnadirParada(9, 9);
	PC->AnadirParada(1, 0);
	EXPECT_EQ(PC->PuntosDeRuta, (Puntos{{1, 0}, {9, 9}})) << "a stop on a route with only a destination goes before it";
	for (int32 I = 2; I < 8; ++I) PC->AnadirParada(I, 0);
	ASSERT_EQ(PC->PuntosDeRuta.size(), 8u) << "the eighth point is accepted";
	EXPECT_EQ(PC->PuntosDeRuta.back(), (PuntoDeRuta{9, 9}));
	PC->RutaSucia = false;
	PC->AnadirParada(100, 0);
	EXPECT_EQ(PC->PuntosDeRuta.size(), 8u);
	EXPECT_FALSE(PC->RutaSucia);
	const AvisoDelHistorial* A = UltimoAviso(*PC);
	ASSERT_NE(A, nullptr);
	EXPECT_EQ(A->Texto, "La ruta ya tiene ocho paradas: quita alguna para poner otra");
	EXPECT_EQ(A->Categoria, CategoriaDeAviso::Partida);

	// The destination set or cleared.
	PC->FijarDestino(true, 5, 5);
	EXPECT_EQ(PC->PuntosDeRuta.size(), 8u);
	EXPECT_EQ(PC->PuntosDeRuta.back(), (PuntoDeRuta{5, 5}));
	PC->FijarDestino(false, 0, 0);
	EXPECT_TRUE(PC->PuntosDeRuta.empty());
	PC->FijarDestino(true, 3, 4);
	EXPECT_EQ(PC->PuntosDeRuta, (Puntos{{3, 4}}));
}

TEST(RutaDelMapa, ArrivalAtFortyMetresAndTheRouteWithoutAnObjective)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	M.Modo->CursoDeLaPartida.reset(); // no guide objective to route to
	ASSERT_EQ(PC->ObjetivoActual(), nullptr);
	struct Caso
	{
		const char* Nombre;
		Puntos Antes;
		Puntos Despues;
		const char* Aviso; // null: none
	} Casos[] = {
		{"exactly 40 m reaches the destination", {{40000, 0}}, {}, "Has llegado a tu destino"},
		{"a stop reached, the route goes on", {{0, -40000}, {3e6, 0}}, {{3e6, 0}}, "Parada alcanzada: la ruta sigue a la siguiente"},
		{"40.001 m is not there yet", {{40001, 0}}, {{40001, 0}}, nullptr},
	};
	for (const Caso& C : Casos)
	{
		PC->PuntosDeRuta = C.Antes;
		PC->Avisos.Historial.clear();
		PC->ActualizarRutaDelMapa(nullptr, 0, 0);
		EXPECT_EQ(PC->PuntosDeRuta, C.Despues) << C.Nombre;
		const AvisoDelHistorial* A = UltimoAviso(*PC);
		if (!C.Aviso) EXPECT_EQ(A, nullptr) << C.Nombre;
		else
		{
			ASSERT_NE(A, nullptr) << C.Nombre;
			EXPECT_EQ(A->Texto, C.Aviso) << C.Nombre;
			EXPECT_EQ(A->Categoria, CategoriaDeAviso::Objetivo) << C.Nombre;
		}
	}
	// Without a game mode the polyline is the straight legs from the player through the stops.
	PC->FijarDestino(true, 1e6, 2e6);
	PC->AnadirParada(1e6, 0);
	PC->HoraDeLaRuta = -1e12;
	PC->ActualizarRutaDelMapa(nullptr, 0, 0);
	EXPECT_EQ(PC->TrazadoDeRuta, (Puntos{{0, 0}, {1e6, 0}, {1e6, 2e6}}));
	EXPECT_EQ(PC->RestoDeRuta, PC->TrazadoDeRuta);
	EXPECT_DOUBLE_EQ(PC->DistanciaRestante, 3.0);
	EXPECT_FALSE(PC->RutaAlObjetivo);
	// Half way along the first leg the part ahead starts at the player's foot on it.
	PC->ActualizarRutaDelMapa(nullptr, 500000, 1000);
	EXPECT_EQ(PC->RestoDeRuta, (Puntos{{500000, 0}, {1e6, 0}, {1e6, 2e6}}));
	EXPECT_DOUBLE_EQ(PC->DistanciaRestante, 2.5);
	// Left more than 120 m behind, the route is worked out again on a worker from where the player
	// stood, and taken a quarter of a second of running time later: the old polyline stays until then.
	const Puntos Antigua = PC->TrazadoDeRuta;
	PC->HoraDeLaRuta = -1e12;
	PC->ActualizarRutaDelMapa(nullptr, 0, 300000);
	EXPECT_EQ(PC->TrazadoDeRuta, Antigua);
	PC->ActualizarRutaDelMapa(nullptr, 0, 300000);
	EXPECT_EQ(PC->TrazadoDeRuta, Antigua) << "taken at the same running time";
	M.Mundo->Tick(0.3f);
	EXPECT_EQ(PC->TrazadoDeRuta, (Puntos{{0, 300000}, {1e6, 0}, {1e6, 2e6}}));
	// Removing the last point with no objective clears both polylines at once.
	PC->BorrarRutaDelMapa();
	PC->ActualizarRutaDelMapa(nullptr, 500000, 1000);
	EXPECT_TRUE(PC->TrazadoDeRuta.empty());
	EXPECT_TRUE(PC->RestoDeRuta.empty());
	EXPECT_EQ(PC->DistanciaRestante, 0.0);
	EXPECT_FALSE(PC->RutaSucia);
}

TEST(RutaDelMapa, WithoutARouteOfItsOwnTheRouteLeadsToTheObjective)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const mulvo::escena::PasoDeGuia* O = PC->ObjetivoActual();
	ASSERT_NE(O, nullptr);
	PC->PuntosDeRuta.clear();
	M.Mundo->Tick(0.1f);
	EXPECT_TRUE(PC->RutaAlObjetivo);
	EXPECT_EQ(PC->ObjetivoDeLaRuta, O->Id);
	ASSERT_GE(PC->TrazadoDeRuta.size(), 2u);
	EXPECT_EQ(PC->TrazadoDeRuta.back(), (PuntoDeRuta{double(O->X), double(O->Y)}));
	// A destination of the player's own takes over.
	const FMulvoGlobalCoord G = M.PosicionDelPeon();
	PC->FijarDestino(true, double(G.XMm) + 2e6, double(G.YMm));
	M.Mundo->Tick(0.3f);
	EXPECT_FALSE(PC->RutaAlObjetivo);
	ASSERT_GE(PC->TrazadoDeRuta.size(), 2u);
	EXPECT_EQ(PC->TrazadoDeRuta.back(), (PuntoDeRuta{double(G.XMm) + 2e6, double(G.YMm)}));
}

TEST(RutaDelMapa, TheSheetsKeysLayersTabAndExploration)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->CartaAbierta = true;
	struct Caso { int32 Tecla; uint32 Capas; } Casos[] = {{3, 0xFFu & ~4u}, {9, 0xFFu & ~4u}, {0, 0xFFu & ~4u}, {3, 0xFFu}, {8, 0x7Fu}};
	for (const Caso& C : Casos)
	{
		PC->PulsarNumero(C.Tecla);
		EXPECT_EQ(PC->CapasDeCarta, C.Capas) << C.Tecla;
	}
	PC->DesplazamientoDeMensajes = 4;
	PC->SiguientePagina();
	EXPECT_EQ(PC->PestanaDeCarta, 1);
	EXPECT_EQ(PC->DesplazamientoDeMensajes, 0);
	PC->SiguientePagina();
	EXPECT_EQ(PC->PestanaDeCarta, 0);
	// The frame marks the cells around the player, within 350 m.
	PC->Vida.Explorado.clear();
	PC->MunicipiosVisitados.Empty();
	M.Mundo->Tick(0.05f);
	const FMulvoGlobalCoord G = M.PosicionDelPeon();
	EXPECT_TRUE(mulvo::escena::esta_explorado(PC->Vida.Explorado, double(G.XMm), double(G.YMm)));
	EXPECT_TRUE(mulvo::escena::esta_explorado(PC->Vida.Explorado, double(G.XMm) + 300000, double(G.YMm)));
	EXPECT_FALSE(mulvo::escena::esta_explorado(PC->Vida.Explorado, double(G.XMm) + 450000, double(G.YMm)));
}

TEST(RutaDelMapa, LegendPresses)
{
	int32 Cuentas[15] = {};
	Cuentas[0] = 2; // deporte
	Cuentas[9] = 1; // cultura
	uint32 Capas = 0xFF, Ocultas = 0;
	int32 Elegida = 0;
	ASSERT_EQ(mulvo::escena::filas_de_leyenda(Capas, Ocultas, Cuentas).size(), 10u);
	// The last row (after the two leisure rows, "Sin explorar") chosen; switching "Ocio" off hides the leisure
	// rows and the chosen row stays on the last one there is.
	Elegida = 9;
	EXPECT_TRUE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, 6, Cuentas));
	EXPECT_EQ(Capas, 0xFFu & ~(1u << 5));
	EXPECT_EQ(Elegida, 6);
	Elegida = 7;
	Capas = 0xFF;
	ASSERT_TRUE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, 9, Cuentas)); // "Sin explorar" off
	EXPECT_EQ(Capas, 0xFFu & ~(1u << 4));
	EXPECT_TRUE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, 6, Cuentas)); // "Ocio" off: 8 rows left
	EXPECT_EQ(Elegida, 6);
	Elegida = 9;
	Capas = 0xFF & ~(1u << 5);
	EXPECT_FALSE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, -1, Cuentas)) << "a chosen row past the rows does nothing";
	EXPECT_EQ(Capas, 0xFFu & ~(1u << 5));
	// A leisure row flips its category; a row past the last and no row chosen do nothing.
	Capas = 0xFF;
	Ocultas = 0;
	EXPECT_TRUE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, 8, Cuentas));
	EXPECT_EQ(Ocultas, 1u << 9);
	EXPECT_FALSE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, 10, Cuentas));
	Elegida = -1;
	EXPECT_FALSE(mulvo::escena::pulsar_fila_de_leyenda(Capas, Ocultas, Elegida, -1, Cuentas));
	EXPECT_EQ(Capas, 0xFFu);
	EXPECT_EQ(Ocultas, 1u << 9);
}

TEST(RutaDelMapa, MapRouteDoorAndHudCommands)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const FMulvoGlobalCoord G = M.PosicionDelPeon();
	const double X = double(G.XMm), Y = double(G.YMm);
	struct Caso { const char* Linea; int32 Forzada; } Contextos[] = {
		{"mulvo.Contexto monte taxi", 6}, {"mulvo.Contexto 9", -1}, {"mulvo.Contexto VOLANTE", 4}, {"mulvo.Contexto 2", 2}, {"mulvo.Contexto", -1}, {"mulvo.Contexto x", -1}};
	for (const Caso& C : Contextos)
	{
		PC->TiempoDeLugar = 1.f;
		Teclear(M.Mundo, C.Linea);
		EXPECT_EQ(PC->SituacionForzada, C.Forzada) << C.Linea;
		EXPECT_EQ(PC->TiempoDeLugar, 0.f) << C.Linea;
	}
	const uint32 Capas = PC->CapasDeCarta;
	Teclear(M.Mundo, "mulvo.CartaCapa 3");
	EXPECT_EQ(PC->CapasDeCarta, Capas ^ 4u);
	Teclear(M.Mundo, "mulvo.CartaCapa 3");
	EXPECT_EQ(PC->CapasDeCarta, Capas);
	Teclear(M.Mundo, "mulvo.Estado");
	EXPECT_TRUE(PC->VerTodoElHud);
	Teclear(M.Mundo, "mulvo.Estado x");
	EXPECT_FALSE(PC->VerTodoElHud);

	PC->PuntosDeRuta = {{1, 1}, {2, 2}, {3, 3}};
	Teclear(M.Mundo, "mulvo.Destino 1 0");
	EXPECT_EQ(PC->PuntosDeRuta, (Puntos{{1, 1}, {2, 2}, {X + 1e6, Y}}));
	Teclear(M.Mundo, "mulvo.Destino");
	EXPECT_TRUE(PC->PuntosDeRuta.empty());
	Teclear(M.Mundo, "mulvo.MapaParada 0 2"); // 2 km north: north is -y
	EXPECT_EQ(PC->PuntosDeRuta, (Puntos{{X, Y - 2e6}}));
	Teclear(M.Mundo, "mulvo.MapaParada 1");
	EXPECT_EQ(PC->PuntosDeRuta.size(), 1u) << "a stop needs two numbers";
	Teclear(M.Mundo, "mulvo.MapaParada -0.5 0");
	EXPECT_EQ(PC->PuntosDeRuta, (Puntos{{X - 5e5, Y}, {X, Y - 2e6}}));
	// The straight distance goes to the next point reached, the stop, not to the destination beyond it.
	EXPECT_NEAR(PC->DistanciaAlPrimerPunto(), 500.0, 1e-6);
	EXPECT_EQ(PC->DistanciaAlDestino(), PC->DistanciaAlPrimerPunto());
	Teclear(M.Mundo, "mulvo.MapaBorrarRuta");
	EXPECT_TRUE(PC->PuntosDeRuta.empty());
	EXPECT_EQ(PC->DistanciaAlPrimerPunto(), 0.0);

	ASSERT_NE(M.Modo->Casa, nullptr);
	M.Modo->Casa->CerrarPuerta();
	Teclear(M.Mundo, "mulvo.Puerta entreabrir");
	EXPECT_FLOAT_EQ(M.Modo->Casa->AnguloObjetivo, 35.f);
	Teclear(M.Mundo, "mulvo.Puerta entreabrir");
	EXPECT_FLOAT_EQ(M.Modo->Casa->AnguloObjetivo, 0.f);
	Teclear(M.Mundo, "mulvo.Puerta abrir");
	EXPECT_FLOAT_EQ(M.Modo->Casa->AnguloObjetivo, 95.f);
	EXPECT_FALSE(M.Modo->Casa->PuertaCerrada);

	PC->Vida.Explorado.clear();
	Teclear(M.Mundo, "mulvo.Explorar 1");
	EXPECT_TRUE(mulvo::escena::esta_explorado(PC->Vida.Explorado, X + 950000, Y));
	EXPECT_FALSE(mulvo::escena::esta_explorado(PC->Vida.Explorado, X + 1100000, Y));
	const size_t Antes = PC->Vida.Explorado.size();
	Teclear(M.Mundo, "mulvo.Explorar -4");
	EXPECT_EQ(PC->Vida.Explorado.size(), Antes) << "a negative radius reads as 0";

	PC->CartaAbierta = true;
	Teclear(M.Mundo, "mulvo.MapaLeyenda 1");
	EXPECT_EQ(PC->CapasDeCarta & 1u, 0u) << "row 1 is the roads";
	Teclear(M.Mundo, "mulvo.MapaLeyenda");
	EXPECT_EQ(PC->CapasDeCarta & 1u, 1u) << "without a number, the chosen row";
}
