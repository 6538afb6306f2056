// Planned stops turned into a timed itinerary: the walk, its minutes and the departures moved to fit.
#include "Vida/itinerarios.h"
#include "Vida/sendas_del_pueblo.h"
#include "pueblo_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using pueblo_de_prueba::Abierto;

TEST(MinutosDeCamino, CeilingOfTheWalkingTimeTimesThePacePlusOne)
{
	for (const auto& [Longitud, Paso, Velocidad, Minutos] :
	     {std::tuple{1500000.0, 1.0, 1000, 26}, {1500000.0, 2.0, 1000, 51}, {0.0, 1.0, 1000, 1}, {60001.0, 1.0, 1000, 3}})
		EXPECT_EQ(minutos_de_camino(Longitud, Paso, Velocidad), Minutos) << Longitud << " " << Paso;
}

namespace
{
	// Two open places 1.5 km apart (too far for a footpath: walks between them go straight).
	struct Lejanos
	{
		std::vector<SitioDelPueblo> Sitios = {Abierto(4, -1000, 2000, 1000, 4000), Abierto(6, 1499000, 2000, 1501000, 4000)};
		PoblacionDelPueblo Pob;
		ContextoDeJornadas Ctx{1.0, &Pob, &Sitios};
		Lejanos() { Pob.Red = red_de_sendas(Sitios, {}); }

		ParadaPrevista En(int64_t Sitio, int32_t Inicio, int32_t Fin, uint8_t Actividad = Paseando)
		{
			const PuntoDelPueblo P = Sitios[size_t(Sitio)].Entrada;
			return {Sitio, P.X, P.Y, Inicio, Fin, Actividad, 0};
		}
		const Vecino& Anadir(std::vector<ParadaPrevista> L, int32_t Velocidad = 1000)
		{
			Vecino V;
			V.Velocidad = Velocidad;
			anadir_vecino(Ctx, V, L);
			return Pob.Vecinos.back();
		}
	};
}

TEST(AnadirVecino, TheBeingWaitsAtTheEarlierStopAndLeavesJustInTime)
{
	Lejanos L;
	const Vecino& V = L.Anadir({L.En(0, 100, 480), L.En(1, 540, 600)});
	ASSERT_EQ(V.Paradas.size(), 2u);
	EXPECT_EQ(V.Paradas[0].Fin, 540 - 26);
	EXPECT_EQ(V.Paradas[1].Fin, 600); // the first stop's predecessor is never moved
	ASSERT_EQ(V.Paradas[1].Camino.size(), 2u);
	EXPECT_EQ(V.Paradas[1].Camino[1].X, 1500000);
	EXPECT_EQ(V.Paso, 1.0);
	// At pace 2 the walk takes 51 minutes, whenever the next stop is due.
	L.Ctx.Ritmo = 2.0;
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480), L.En(1, 540, 600)}).Paradas[0].Fin, 540 - 51);
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480), L.En(1, 600, 700)}).Paradas[0].Fin, 480 + 600 - 480 - 51);
	L.Ctx.Ritmo = 0.0;
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480)}).Paso, 0.001);
}

TEST(AnadirVecino, OverMidnightOneStopTheSamePlaceAndAbsentStops)
{
	Lejanos L;
	// A stop from 1110 to 450 runs over midnight: the departure before it never moves.
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480), L.En(1, 1110, 450)}).Paradas[0].Fin, 480);
	// One stop: nothing to shift, no walk.
	const Vecino& Uno = L.Anadir({L.En(0, 100, 480)});
	EXPECT_EQ(Uno.Paradas[0].Fin, 480);
	EXPECT_TRUE(Uno.Paradas[0].Camino.empty());
	// At one place the walk is empty and still takes its minute.
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480), L.En(0, 490, 500)}).Paradas[0].Fin, 489);
	// Between two absent stops nobody walks the footpaths, but the distance still counts.
	const Vecino& Fuera = L.Anadir({L.En(0, 100, 480, Durmiendo), L.En(1, 600, 700, FueraDelPueblo)});
	EXPECT_TRUE(Fuera.Paradas[1].Camino.empty());
	EXPECT_EQ(Fuera.Paradas[0].Fin, 600 - 26);
	// A being slower than 300 mm/s walks at 300.
	EXPECT_EQ(L.Anadir({L.En(0, 100, 480), L.En(1, 1000, 1100)}, 10).Paradas[0].Fin, 1000 - 85);
}

TEST(AnadirVecino, WalksLeaveAndEnterBuildingsByTheirEntrancePaths)
{
	std::vector<SitioDelPueblo> S = {Abierto(4, -10000, -10000, 10000, 10000), pueblo_de_prueba::Edificio(1, 30000, -5000, 40000, 5000)};
	PoblacionDelPueblo Pob;
	Pob.Red = red_de_sendas(S, {});
	const ContextoDeJornadas Ctx{1.0, &Pob, &S};
	const ParadaPrevista Plaza{0, 0, 0, 600, 620, Charlando, 0}, Tienda{1, 35000, 0, 640, 660, Comprando, 1};
	const std::vector<PuntoDelPueblo> Ida = camino_entre_paradas(Ctx, Plaza, Tienda);
	ASSERT_GE(Ida.size(), 3u);
	EXPECT_EQ(Ida.front().X, 0); // the square's node, at its entrance
	EXPECT_EQ(Ida.front().Y, -12000);
	EXPECT_EQ(Ida[Ida.size() - 2].Y, -6000); // the grocery's entrance path, outside in
	EXPECT_EQ(Ida.back().Y, -3000);
	const std::vector<PuntoDelPueblo> Vuelta = camino_entre_paradas(Ctx, Tienda, Plaza);
	EXPECT_EQ(Vuelta.front().Y, -3000);
	EXPECT_EQ(Vuelta.back().Y, -12000);
	for (size_t I = 1; I < Ida.size(); ++I) EXPECT_FALSE(Ida[I].X == Ida[I - 1].X && Ida[I].Y == Ida[I - 1].Y);
}
