#include "Modelos/cajas_de_interior.h"
#include "Aldea/grua_de_obra.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	ObraEnCurso ObraConAvance(double Avance)
	{
		ObraEnCurso O;
		O.Avance = Avance;
		return O;
	}
	const MedidasDeObra Medidas = medidas_de_la_obra(0);
}

TEST(GruaDeObraTest, FeedingLiftsFollowTheWorkingHoursAndThePhase)
{
	// Day 0 is a Monday; progress 600 is the upper floor's structure, fed with steel bars.
	const ElevacionDeGrua E = trabajo_de_grua(ObraConAvance(600), Medidas, 0, 545.0);
	ASSERT_TRUE(E.Activa);
	EXPECT_DOUBLE_EQ(E.Avance, 5.0 / 9.0);
	EXPECT_EQ(E.Carga, 2);
	// Its stockpile slot and the drop on the first floor.
	EXPECT_EQ(E.Desde[0], 8000);
	EXPECT_EQ(E.Desde[1], 2850 + 900 * 2);
	EXPECT_EQ(E.Hasta[0], 5800);
	EXPECT_EQ(E.Hasta[2], 3000);
	EXPECT_TRUE(postura_de_grua(Medidas, E).Cargada); // the loaded swing

	struct Caso { double Avance; int32_t Dia; double Minuto; bool bActiva; };
	const Caso Casos[] = {
		{600, 0, 549, false}, {600, 0, 810, false}, {600, 0, 1080, false}, {600, 0, 915, true}, {600, 0, 479, false},
		{600, 5, 545, false}, {600, 6, 545, false}, {600, 12, 545, false}, {600, 7, 545, true},
		{400, 0, 545, false}, {1000, 0, 545, false},
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(trabajo_de_grua(ObraConAvance(C.Avance), Medidas, C.Dia, C.Minuto).Activa, C.bActiva)
			<< C.Avance << " dia " << C.Dia << " minuto " << C.Minuto;

	ObraEnCurso Parada = ObraConAvance(600);
	Parada.Parada = 1;
	EXPECT_FALSE(trabajo_de_grua(Parada, Medidas, 0, 545.0).Activa);
	// Bricks for the upper walls, tiles for the roof, two storeys up.
	EXPECT_EQ(trabajo_de_grua(ObraConAvance(700), Medidas, 0, 545.0).Carga, 0);
	const ElevacionDeGrua Tejas = trabajo_de_grua(ObraConAvance(900), Medidas, 0, 545.0);
	EXPECT_EQ(Tejas.Carga, 3);
	EXPECT_EQ(Tejas.Hasta[2], 6000);
}

TEST(GruaDeObraTest, UnloadingTheLorryIgnoresTheHours)
{
	ObraEnCurso O = ObraConAvance(100);
	O.Descargando = 1;
	O.MaterialDeDescarga = 0;
	O.InicioDeDescarga = 1000;
	O.Palets = 8;
	// A Saturday at lunch time, half way through the first pallet.
	const ElevacionDeGrua E = trabajo_de_grua(O, Medidas, 5, 1006.0);
	ASSERT_TRUE(E.Activa);
	EXPECT_DOUBLE_EQ(E.Avance, 0.5);
	EXPECT_EQ(E.Desde[0], 10300 + 3400 - 7 * 1800);
	EXPECT_EQ(E.Desde[2], 1100);
	EXPECT_EQ(E.Hasta[0], 8000);
	EXPECT_EQ(E.Hasta[1], 2850);
	// The pallet on the hook has left the lorry from 0.3 of the cycle on.
	EXPECT_EQ(viaje_del_camion(O, 5, 1002.0).Palets, 8);
	EXPECT_EQ(viaje_del_camion(O, 5, 1006.0).Palets, 7);
	// Sacks never come by crane or lorry.
	O.MaterialDeDescarga = 1;
	EXPECT_FALSE(trabajo_de_grua(O, Medidas, 5, 1006.0).Activa);
	EXPECT_FALSE(viaje_del_camion(O, 5, 1006.0).Activo);
}

TEST(GruaDeObraTest, TheTrolleyStaysOnTheJibAndTheJibTurnsTheShortWay)
{
	ElevacionDeGrua E;
	E.Activa = true;
	E.Avance = 0.25; // over the pick-up
	E.Desde[0] = double(Medidas.GruaX) + 100;
	E.Desde[1] = double(Medidas.GruaY);
	E.Hasta[0] = 5800;
	EXPECT_EQ(postura_de_grua(Medidas, E).Carro, 3000);
	E.Desde[0] = 90000;
	EXPECT_EQ(postura_de_grua(Medidas, E).Carro, 21500);
	// Resting: the jib points at the works with the hook 3 m under the top.
	const PosturaDeGrua Reposo = postura_de_grua(Medidas, ElevacionDeGrua{});
	EXPECT_EQ(Reposo.Carro, 12000);
	EXPECT_EQ(Reposo.Gancho, 22000);
	EXPECT_NEAR(Reposo.Orientacion, 25.71, 0.01); // atan2(6500, 13500)

	EXPECT_DOUBLE_EQ(mezclar_angulo(170, -170, 1), 190);
	EXPECT_DOUBLE_EQ(mezclar_angulo(170, -170, 0.5), 180);
	EXPECT_DOUBLE_EQ(mezclar_angulo(-170, 170, 1), -190);
	EXPECT_DOUBLE_EQ(mezclar_angulo(10, 50, 2), 50);
}

TEST(GruaDeObraTest, TheLorryComesWithItsPalletsAndLeaves)
{
	struct Caso { uint8_t Material; int32_t Cantidad; int32_t Palets; };
	const Caso Casos[] = {{0, 3000, 8}, {0, 2600, 7}, {3, 900, 3}, {2, 80, 3}, {0, 400, 1}};
	for (const Caso& C : Casos)
	{
		ObraEnCurso O;
		O.Pedidos.push_back({1, 40, 0, 600, 4}); // sacks come otherwise
		O.Pedidos.push_back({C.Material, C.Cantidad, 0, 600, 4});
		const CamionDeObra Camion = viaje_del_camion(O, 4, 530.0);
		ASSERT_TRUE(Camion.Activo);
		EXPECT_EQ(Camion.Carga, C.Material);
		EXPECT_EQ(Camion.Palets, C.Palets) << C.Cantidad;
		EXPECT_NEAR(Camion.Avance, 0.6, 1e-12);
		EXPECT_FALSE(viaje_del_camion(O, 4, 541.0).Activo);
		EXPECT_FALSE(viaje_del_camion(O, 3, 530.0).Activo);
	}
	ObraEnCurso O;
	EXPECT_FALSE(viaje_del_camion(O, 0, 5.0).Activo); // a new site has seen no lorry leave
	O.DiaDeSalida = 3;
	O.MinutoDeSalida = 600;
	const CamionDeObra Sale = viaje_del_camion(O, 3, 610.0);
	EXPECT_TRUE(Sale.Activo && Sale.Saliendo);
	EXPECT_DOUBLE_EQ(Sale.Avance, 0.5);
	EXPECT_FALSE(viaje_del_camion(O, 3, 621.0).Activo);
}

TEST(GruaDeObraTest, LayoutAndPallets)
{
	for (uint64_t S : {0ull, 1ull, 3ull, 42ull, 0xffffffffffffffffull})
	{
		const int64_t H = medidas_de_la_obra(S).AltoDeGrua;
		EXPECT_TRUE(H == 24000 || H == 25000 || H == 26000 || H == 27000) << S;
	}
	EXPECT_EQ(medidas_de_la_obra(0).AltoDeGrua, 25000);
	EXPECT_EQ(medidas_de_la_obra(1).AltoDeGrua, 27000);
	EXPECT_EQ(medidas_de_la_obra(3).AltoDeGrua, 24000);

	CajasDeInterior C;
	C.anadir_palet(2, 1000, 2000, 500, 4);
	ASSERT_EQ(C.Cajas.size(), 6u); // the pallet and five bars
	for (const CajaDeInterior& B : C.Cajas) EXPECT_TRUE(B.Solida && B.Capa == 4 && B.Mueble == 0);
	EXPECT_EQ(C.Cajas[1].Min[1], 2000 - 240 - 25);
	EXPECT_EQ(C.Cajas[5].Max[2], 690);
	C.anadir_palet(0, 0, 0, 0, 0);
	EXPECT_EQ(C.Cajas.back().Max[2], 900);
	EXPECT_EQ(C.Cajas.back().Material, 1);
	C.anadir_palet(9, 0, 0, 0, 0);
	EXPECT_EQ(C.Cajas.back().Max[2], 140); // an unknown kind is an empty pallet
}
