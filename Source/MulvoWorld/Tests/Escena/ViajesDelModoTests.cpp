#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Hogar/MulvoPlayerController.h"
#include "Geo/splitmix.h"
#include "Vida/dias_del_curso.h"
#include "mundo_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;

namespace
{
	// A world whose district is the lines the test lays around the pawn; the village coach's
	// timetable: out at 7:45 from the first point, back at 18:20 from the last.
	struct ViajeDePrueba
	{
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
		AMulvoPlayerController* C = GM.ControladorDelJugador();
		FMulvoGlobalCoord P = W.PosicionDelPeon();

		ViajeDePrueba()
		{
			GM.LineasMontadas = true;
			GM.RedFerroviariaMontada = true;
			GM.LineasDeTransporte().clear();
			GM.AnoDeLasLineas = 1000;
			GM.Dia = 1;
		}
		// A line from Dx metres east of the pawn, 10 km further east; stops at the fractions given.
		LineaDeTransporte& Linea(uint8 Tipo, double Dx, std::vector<double> Paradas = {})
		{
			LineaDeTransporte L;
			L.Id = 77 + GM.LineasDeTransporte().size();
			L.Tipo = Tipo;
			L.servicio_garantizado = 1;
			L.servicios = 1;
			L.en_servicio = 1;
			L.NombreDeOrigen = "Origen";
			L.NombreDeDestino = "Destino";
			const double X = double(P.XMm) + Dx * 1000.0, Y = double(P.YMm);
			L.Trazado = {{X, Y}, {X + 10.0e6, Y}};
			L.LongitudKm = 10.0;
			L.NombresDeParadas.assign(Paradas.size(), "Apeadero");
			L.Paradas = std::move(Paradas);
			return GM.LineasDeTransporte().emplace_back(std::move(L));
		}
		void Minuto(double M) { GM.HoraDelDia = M / 60.0; }
		FMulvoGlobalCoord Peon() const { return W.PosicionDelPeon(); }
	};
}

TEST(ViajesDelModo, BoardingByDistanceFareAndArrivalTime)
{
	struct Caso { uint8 Tipo; double Metros; bool Sube; };
	for (const Caso K : {Caso{0, 19.0, true}, {0, 21.0, false}, {1, 59.0, true}, {1, 61.0, false}})
	{
		ViajeDePrueba V;
		const LineaDeTransporte& L = V.Linea(K.Tipo, K.Metros);
		V.Minuto(464);
		const int32 Tarifa = precio_del_billete(L);
		V.C->Dinero = K.Tipo == 1 ? 100000 : Tarifa;
		EXPECT_EQ(V.GM.CogerLinea(V.C, false), K.Sube) << int(K.Tipo) << " " << K.Metros;
		if (K.Tipo != 0) continue;
		EXPECT_EQ(V.C->bEnCocheDeLinea, K.Sube);
		if (!K.Sube) continue;
		EXPECT_EQ(V.C->Dinero, 0) << "exactly the fare leaves nothing";
		EXPECT_EQ(V.GM.LineaDelViaje, 0);
		EXPECT_EQ(V.GM.SalidaDelViaje, 465);
		EXPECT_EQ(V.C->AvisoActual, FString::Printf("Subes al coche de linea a Destino (%d pts): llegada hacia las 07:59. Raton para mirar alrededor.", Tarifa));
		EXPECT_TRUE(V.W.Peon()->IsHidden());
	}
	// Short of the fare, nothing changes but the notice.
	ViajeDePrueba V;
	V.Minuto(464);
	V.C->Dinero = precio_del_billete(V.Linea(0, 5.0)) - 1;
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_FALSE(V.C->bEnCocheDeLinea);
	EXPECT_EQ(V.C->AvisoActual, FString::Printf("El billete cuesta %d pts y no te llega", V.C->Dinero + 1));
}

TEST(ViajesDelModo, NextDepartureAtATerminalAndNoneOnSundays)
{
	ViajeDePrueba V;
	V.Linea(0, 10.0);
	V.Minuto(600);
	// The coach left at 7:45: from its first terminal nothing more today.
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_EQ(V.C->AvisoActual, FString("Hoy ya no sale ninguno a Destino"));
	V.Minuto(400);
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_EQ(V.C->AvisoActual, FString("El proximo a Destino sale a las 7:45"));
	V.GM.Dia = 6;
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_EQ(V.C->AvisoActual, FString("Hoy ya no sale ninguno a Destino"));
	V.Minuto(464);
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false)) << "no coach stands on Sunday, so the terminal answers";
	EXPECT_FALSE(V.C->bEnCocheDeLinea);
	EXPECT_FALSE(V.GM.CogerLinea(V.C, true)) << "the automatic call asks no timetable";
	// The trains' year turns with the game month: day 182 is still 1996.
	for (const auto& [Dia, Ano] : {std::pair{182, 1996}, {183, 1997}})
	{
		V.GM.Dia = Dia;
		EXPECT_EQ(V.GM.AnoActual(), Ano) << Dia;
	}
	// The farthest day the console takes plans the lines only up to the course's last year.
	V.GM.AnoDeLasLineas = 0;
	V.GM.Dia = std::numeric_limits<int32>::max();
	V.GM.ActualizarViajes(0.1f);
	EXPECT_EQ(V.GM.AnoDeLasLineas, DiaMaximoDelCurso / 365);
}

TEST(ViajesDelModo, GettingOffOnlyAtAStopAndTheEndOfTheRide)
{
	ViajeDePrueba V;
	const LineaDeTransporte& L = V.Linea(0, 10.0, {0.5});
	V.C->Dinero = 10000;
	V.Minuto(464);
	ASSERT_TRUE(V.GM.CogerLinea(V.C, false));
	// Between stops E does nothing; at the stop halfway it sets the player down 5 m beside the coach.
	V.Minuto(467);
	V.GM.ActualizarViajes(0.1f);
	EXPECT_FALSE(V.GM.CogerLinea(V.C, false));
	EXPECT_TRUE(V.C->bEnCocheDeLinea);
	V.Minuto(465 + 7.5);
	V.GM.ActualizarViajes(0.1f);
	ASSERT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_FALSE(V.C->bEnCocheDeLinea);
	EXPECT_EQ(V.C->AvisoActual, FString("Te bajas en la parada"));
	EXPECT_NEAR(double(V.Peon().XMm), L.Trazado[0].X + 5.0e6 + 5000.0, 2.0);
	EXPECT_NEAR(double(V.Peon().YMm), L.Trazado[0].Y, 2.0);
	EXPECT_EQ(V.GM.LineaDelViaje, -1);

	// The way back, ridden to its end: set down 4 m east of the first point.
	ViajeDePrueba B;
	const LineaDeTransporte& Vuelta = B.Linea(0, -10000.0 - 10.0);
	B.C->Dinero = 10000;
	const int32 Salida = 1100 - Vuelta.MinutosDeViaje();
	B.Minuto(Salida - 1);
	ASSERT_TRUE(B.GM.CogerLinea(B.C, false));
	EXPECT_FALSE(B.GM.SentidoDelViaje);
	B.Minuto(Salida + 5);
	B.GM.ActualizarViajes(0.1f);
	EXPECT_TRUE(B.C->bEnCocheDeLinea);
	B.Minuto(Salida + Vuelta.MinutosDeViaje() + 1);
	B.GM.ActualizarViajes(0.1f);
	EXPECT_FALSE(B.C->bEnCocheDeLinea);
	EXPECT_EQ(B.C->AvisoActual, FString("Llegas en el coche de linea a Origen"));
	EXPECT_NEAR(double(B.Peon().XMm), Vuelta.Trazado[0].X + 4000.0, 2.0);
	EXPECT_NEAR(double(B.Peon().YMm), Vuelta.Trazado[0].Y, 2.0);
	EXPECT_FALSE(B.W.Peon()->IsHidden());
	EXPECT_EQ(B.GM.LineaDelViaje, -1);
}

TEST(ViajesDelModo, CoachesShownWithinSixKilometres)
{
	ViajeDePrueba V;
	V.Minuto(464);
	for (const auto& [Metros, Visto] : {std::pair{5900.0, true}, {6100.0, false}})
	{
		V.GM.LineasDeTransporte().clear();
		V.Linea(0, Metros);
		V.GM.ActualizarViajes(0.1f);
		ASSERT_EQ(V.GM.CochesDeLinea.Num(), 1);
		EXPECT_EQ(!V.GM.CochesDeLinea[0]->IsHidden(), Visto) << Metros;
	}
	// Ridden, the coach is carried at any distance, the pawn behind it.
	V.GM.LineasDeTransporte().clear();
	V.Linea(0, 19.0);
	V.C->Dinero = 10000;
	ASSERT_TRUE(V.GM.CogerLinea(V.C, false));
	V.GM.LineasDeTransporte()[0].Trazado[0].X += 20.0e6;
	V.GM.LineasDeTransporte()[0].Trazado[1].X += 20.0e6;
	V.GM.ActualizarViajes(0.1f);
	EXPECT_FALSE(V.GM.CochesDeLinea[0]->IsHidden());
	EXPECT_TRUE(V.C->bEnCocheDeLinea);
	EXPECT_NEAR(double(V.Peon().XMm), V.GM.LineasDeTransporte()[0].Trazado[0].X, 30000.0);
}

TEST(ViajesDelModo, TheTestVariableBoardsWithinAFrame)
{
	ViajeDePrueba V;
	V.Linea(0, 19.0);
	V.C->Dinero = 10000;
	V.Minuto(464);
	mulvo::consola::CVarCogerLineaAuto.Registrar();
	mulvo::consola::CVarCogerLineaAuto.AsVariable()->Set(1);
	V.W.Mundo->Tick(1.f / 60.f);
	EXPECT_TRUE(V.C->bEnCocheDeLinea);
	EXPECT_TRUE(V.C->AvisoActual.StartsWith("Subes al coche de linea a Destino"));
	EXPECT_EQ(mulvo::consola::CVarCogerLineaAuto.GetValueOnGameThread(), 0);
}

TEST(ViajesDelModo, ALicensedPlayerTakesTheCabOfAGoodsTrain)
{
	ViajeDePrueba V;
	V.Minuto(464);
	LineaDeTransporte& L = V.Linea(1, 30.0);
	// An id whose 7:45 departure is a goods service.
	while (geo::splitmix64(L.Id ^ (uint64(465) * 40503u)) % 7 != 0) ++L.Id;
	V.C->Dinero = 0;
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_FALSE(V.C->bEnCocheDeLinea);
	EXPECT_EQ(V.C->AvisoActual, FString("Ese tren es de mercancias: no lleva viajeros (con la licencia de maquinista podrias llevarlo)"));
	V.C->Maquinista.Titulos |= 1;
	EXPECT_TRUE(V.GM.CogerLinea(V.C, false));
	EXPECT_TRUE(V.C->bEnCocheDeLinea);
	EXPECT_EQ(V.C->Dinero, 0);
	EXPECT_EQ(V.GM.VistaDelTren, 4);
	EXPECT_TRUE(V.GM.VistaActiva && V.GM.QuiereConducir);
	EXPECT_TRUE(V.GM.RecorridoDelViaje.AvisosDelViaje.empty());
	// He drives it: no fare, no ticket, and it is not the coach of the day's objective.
	EXPECT_TRUE(V.C->AvisoActual.StartsWith("Llevas el mercancias a Destino: llegada hacia las ")) << *V.C->AvisoActual;
	EXPECT_EQ(V.C->CuentaDeHoy(7), 0);
	// At the end of the run he arrives with the train he drove.
	V.Minuto(465 + L.MinutosDeViaje() + 1);
	V.GM.ActualizarViajes(0.1f);
	EXPECT_FALSE(V.C->bEnCocheDeLinea);
	EXPECT_EQ(V.C->AvisoActual, FString("Llegas con el mercancias a Destino"));
}

TEST(ViajesDelModo, WatchingWithNoTrainGoesToTheNextStationEveryTwoSeconds)
{
	ViajeDePrueba V;
	V.GM.RedFerroviariaMontada = false;
	V.GM.MontarRedFerroviaria();
	int32 Trenes = 0;
	for (const LineaDeTransporte& L : V.GM.LineasDeTransporte()) Trenes += L.Tipo == 1 && L.tren_abierto ? 1 : 0;
	ASSERT_GE(Trenes, 2);
	V.Minuto(180); // nothing runs at 3:00
	V.GM.MirandoTrenes = true;
	FMulvoGlobalCoord Antes = V.Peon();
	for (int32 Estacion = 0; Estacion < 2; ++Estacion)
	{
		for (int32 I = 0; I < 4; ++I) V.GM.ActualizarViajes(0.5f);
		EXPECT_EQ(V.GM.SiguienteLineaMirada, Estacion) << "not before 2 s";
		V.GM.ActualizarViajes(0.5f);
		EXPECT_EQ(V.GM.SiguienteLineaMirada, Estacion + 1);
		const FMulvoGlobalCoord Ahora = V.Peon();
		EXPECT_GT(std::hypot(double(Ahora.XMm - Antes.XMm), double(Ahora.YMm - Antes.YMm)), 1000.0) << Estacion;
		EXPECT_TRUE(V.W.Peon()->IsHidden());
		Antes = Ahora;
	}
}
