#include "RedVial/paso_por_el_area.h"

#include "RedVial/area_de_servicio.h"
#include "RedVial/trafico_del_area.h"
#include "RedVial/vista_del_area.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	AreaDeServicio area()
	{
		AreaDeServicio A;
		A.Clave = 77;
		A.SemiAncho = 14000;
		A.CarrilExterior = 9000;
		return A;
	}
}

TEST(PasoPorElArea, BayDriveHasAStraightRunOnlyWhenTheBayIsFarEnough)
{
	struct Caso
	{
		const char* Nombre;
		Punto2 Fin;
		size_t Puntos; // start, the straight run's end when there is one, eight curve points, the bay
	};
	const Punto2 Inicio{0.0, 40000.0};
	const Caso Casos[] = {
		{"9 m turn, bay 10.001 m on", {10001.0, 50000.0}, 11},
		{"9 m turn, bay 10 m on", {10000.0, 50000.0}, 10},
		{"a deep bay: 0.6 x 30 m = 18 m turn, bay 19 m on", {19000.0, 70000.0}, 10},
		{"a deep bay 19.5 m on", {19500.0, 70000.0}, 11},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		PlanDeMarcha P;
		P.Empezar(0.0);
		anadir_recorrido_curvo(P, Inicio, 8.3, C.Fin);
		ASSERT_EQ(P.Tramos.size(), 1u);
		const TramoDeMarcha& T = P.Tramos[0];
		EXPECT_EQ(T.Puntos.size(), C.Puntos);
		EXPECT_EQ(T.Puntos[T.Puntos.size() - 2].Y, C.Fin.Y - 3000.0);
		EXPECT_EQ(T.Puntos.back().X, C.Fin.X);
		EXPECT_EQ(T.VelocidadFinal, 0.0);
		EXPECT_EQ(T.VelocidadMaxima, 8.3);
	}
}

TEST(PasoPorElArea, ApproachStopAndWayOutAddUp)
{
	const AreaDeServicio A = area();
	PlanDeMarcha P;
	P.Empezar(100.0);
	anadir_paso_por_el_area_contraria(P, A);
	P.AnadirParada({-170000.0, A.SemiAncho + 26000.0}, 45.0, 1);
	std::vector<Punto2> Hasta{{-170000.0, A.SemiAncho + 26000.0}};
	trazar_entrada_al_area(Hasta, A, A.SemiAncho + 26000.0);
	P.AnadirRecorrido(std::move(Hasta), 0.0, 8.3, 8.3, 1.5, 0);
	anadir_paso_por_el_area(P, A, 8.3);
	ASSERT_EQ(P.Tramos.size(), 6u);
	EXPECT_EQ(P.Tramos[0].Puntos.front().Y, A.CarrilExterior);
	EXPECT_EQ(P.Tramos[1].Puntos.back().X, -170000.0);
	EXPECT_EQ(P.Tramos[1].VelocidadFinal, 8.3);
	EXPECT_EQ(P.Tramos[0].Aceleracion, 2.0);
	EXPECT_EQ(P.Tramos[2].DuracionFija, 45.0);
	EXPECT_EQ(P.Tramos[2].Clase, 1);
	EXPECT_EQ(P.Tramos[3].Puntos.back().Y, A.SemiAncho + 42000.0); // the curve ends at the exit gate
	EXPECT_EQ(P.Tramos[5].Puntos.back().X, 920000.0);
	EXPECT_EQ(P.Tramos[5].VelocidadFinal, 30.0);
	double Suma = 100.0;
	for (const TramoDeMarcha& T : P.Tramos)
	{
		EXPECT_DOUBLE_EQ(T.Comienzo, Suma);
		Suma += T.DuracionDelTramo();
	}
	EXPECT_DOUBLE_EQ(P.Reloj, Suma);
	P.Cerrar();
	// The stop faces backwards at its point.
	EstadoDeMarcha E;
	PlanDeMarcha::EstadoEn(E, P, P.Tramos[2].Comienzo + 10.0);
	EXPECT_EQ(E.Activo, 1);
	EXPECT_EQ(E.X, -170000.0);
}

TEST(VistaDelArea, SixViewsInTheAreasFrame)
{
	const AreaDeServicio A = area();
	const double B = A.SemiAncho;
	for (const int32_t Anio : {1988, 1996})
	{
		const DisposicionDeArea D = disposicion_del_area_de_servicio(A, Anio);
		SCOPED_TRACE(Anio);
		// Pumps: with two islands the second is looked at, with three the middle one.
		ASSERT_GE(D.LateralesDeIslas.size(), 2u);
		const VistaDelArea V0 = vista_del_area(A, D, 0);
		EXPECT_EQ(V0.MiraY, D.LateralesDeIslas[1]);
		EXPECT_EQ(V0.X, D.XDeSurtidores + 25000.0);
		EXPECT_FALSE(V0.bEnElAire);
		// Any number but 1 to 5 is the pumps' view.
		for (const int32_t N : {-1, 6, 99})
		{
			const VistaDelArea V = vista_del_area(A, D, N);
			EXPECT_EQ(V.X, V0.X);
			EXPECT_EQ(V.MiraY, V0.MiraY);
		}
	}
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, 1996);
	const VistaDelArea Autovia = vista_del_area(A, D, 2);
	EXPECT_EQ(Autovia.X, -1770000.0); // 1.77 km before the area, above the carriageway's edge
	EXPECT_EQ(Autovia.Y, B + 1000.0);
	EXPECT_TRUE(Autovia.bPlanoDelPuesto);
	EXPECT_EQ(Autovia.AltoDelPuesto, 200.0);
	EXPECT_TRUE(Autovia.bEnElAire);
	const VistaDelArea Alto = vista_del_area(A, D, 5);
	EXPECT_EQ(Alto.Y, -B - 30000.0); // over the far carriageway
	EXPECT_EQ(Alto.AltoDelPuesto, 4000.0);
	EXPECT_FALSE(Alto.bPlanoDeLaMira);
	const VistaDelArea Camiones = vista_del_area(A, D, 3);
	EXPECT_EQ(Camiones.MiraX, D.PlazasDeCamion[D.PlazasDeCamion.size() / 2].X);
	EXPECT_EQ(vista_del_area(A, D, 1).MiraY, D.FrenteDeTienda);
	EXPECT_EQ(vista_del_area(A, D, 4).MiraY, B + 68000.0);
}

TEST(PasoPorElArea, ACellListsTheAreasWhoseCentreItHolds)
{
	// The centre stands 54 m beyond the platform edge: (0, 14 + 54 m) across from the reference.
	AreaDeServicio Dentro = area(), Fuera = area();
	Dentro.X = 500000.0, Dentro.Y = 900000.0; // centre at y 968 m
	Fuera.X = 500000.0, Fuera.Y = 940000.0;   // centre at y 1008 m: the next cell up
	RedEnlazada Red;
	Red.Areas = {Dentro, Fuera};
	const MallaCelda Malla;
	const std::vector<ZonaUrbana> Zonas;
	RedDeCelda Salida;
	vestir_areas_de_servicio(Salida, CeldaAVestir{Malla, Red, Zonas, 1996, 0.0, 0.0, 1000000.0, 0, 0});
	ASSERT_EQ(Salida.Areas.size(), 1u);
	EXPECT_EQ(Salida.Areas[0].Y, 900000.0);
}
