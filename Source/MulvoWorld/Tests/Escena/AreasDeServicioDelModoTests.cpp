#include "mundo_de_prueba.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/vias_de_celda.h"
#include "Hogar/MulvoPlayerController.h"
#include "RedVial/vista_del_area.h"
#include "Urbanismo/MulvoUrbanismo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A straight motorway 240 km long through the start, west to east, kept with the towns' axes.
	const AreaDeServicio* area_de_la_autovia(AMulvoPrimeraEscenaGameMode& G, const FMulvoGlobalCoord& P, std::vector<AreaDeServicio>& Lista)
	{
		EjeVia Autovia;
		Autovia.X0 = P.XMm - G.Origen.XMm - 120000000, Autovia.Y0 = P.YMm - G.Origen.YMm + 400000;
		Autovia.X1 = Autovia.X0 + 240000000, Autovia.Y1 = Autovia.Y0;
		Autovia.Clase = 0;
		Autovia.SemiAncho = 14000;
		Autovia.Clave = 0xa070b1a;
		G.EjesPorPueblo[0xa070] = {Autovia};
		G.AreasCercanas(Lista, P, 0);
		const auto It = std::find_if(Lista.begin(), Lista.end(), [&](const AreaDeServicio& A) { return A.Eje == Autovia.Clave; });
		return It == Lista.end() ? nullptr : &*It;
	}

	int32_t primer_dia_de(int32_t Ano)
	{
		int32_t D = 0;
		while (ano_del_dia(D) < Ano) ++D;
		return D;
	}

	// The pawn at that distance from the area's centre, along its road, then one area pass.
	void pasada_a(MundoDePrueba& M, const AreaDeServicio& A, double Metros)
	{
		AMulvoPrimeraEscenaGameMode& G = *M.Modo;
		const double X = A.X + (A.SemiAncho + 54000.0) * A.CostadoX + Metros * 1000.0 * A.AvanceX;
		const double Y = A.Y + (A.SemiAncho + 54000.0) * A.CostadoY + Metros * 1000.0 * A.AvanceY;
		M.Peon()->SetActorLocation(FVector(X * 0.1, Y * 0.1, M.Peon()->GetActorLocation().Z));
		G.RelojDeAreas = 0.f;
		G.ActualizarAreasDeServicio(1.f);
	}

	std::vector<AMulvoObjetoMundo*> objetos(AMulvoPrimeraEscenaGameMode::EstadoDeArea& E)
	{
		std::vector<AMulvoObjetoMundo*> R;
		for (const TWeakObjectPtr<AMulvoObjetoMundo>& P : E.ObjetosDelArea)
			if (AMulvoObjetoMundo* O = P.Get()) R.push_back(O);
		return R;
	}
}

TEST(AreasDeServicioDelModo, KeptWithinReachAndRebuiltByYearOriginAndTrafficDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	std::vector<AreaDeServicio> Lista;
	const AreaDeServicio* Hallada = area_de_la_autovia(G, M.PosicionDelPeon(), Lista);
	ASSERT_NE(Hallada, nullptr);
	const AreaDeServicio A = *Hallada;
	G.Dia = primer_dia_de(2001);

	// 1.7 km away it is not built; at 1.5 km it is, and it stays until beyond 2.2 km.
	pasada_a(M, A, 1700.0);
	EXPECT_FALSE(G.AreasDeServicio.contains(A.Clave));
	pasada_a(M, A, 1500.0);
	ASSERT_TRUE(G.AreasDeServicio.contains(A.Clave));
	pasada_a(M, A, 2150.0);
	ASSERT_TRUE(G.AreasDeServicio.contains(A.Clave));
	AMulvoPrimeraEscenaGameMode::EstadoDeArea& E = G.AreasDeServicio.at(A.Clave);
	const DisposicionDeArea D2001 = disposicion_del_area_de_servicio(A, 2001);
	std::vector<AMulvoObjetoMundo*> Antes = objetos(E);
	ASSERT_EQ(Antes.size(), D2001.LateralesDeIslas.size() * 3 + 1); // canopy and two pumps per island, the totem
	for (AMulvoObjetoMundo* O : Antes)
	{
		EXPECT_TRUE(G.Objetos.Contains(O));
		EXPECT_TRUE(G.Entorno.Contains(O));
	}
	const auto surtidor = [](const std::vector<AMulvoObjetoMundo*>& L) {
		return *std::find_if(L.begin(), L.end(), [](const AMulvoObjetoMundo* O) { return O->Tipo == uint8(EMulvoObjetoTipo::Surtidor); });
	};
	EXPECT_TRUE(surtidor(Antes)->Texto.EndsWith(": Super 97 - Sin plomo 95 - Gasoleo."));
	EXPECT_FALSE(E.Vehiculos.empty());

	// A new year: new texts (and from 2020 the charging points at 150 kW).
	G.Dia = primer_dia_de(2002);
	pasada_a(M, A, 0.0);
	EXPECT_TRUE(surtidor(objetos(E))->Texto.EndsWith(": 95 - 98 - Diesel."));
	for (const int32_t Ano : {2019, 2020})
	{
		G.Dia = primer_dia_de(Ano);
		pasada_a(M, A, 0.0);
		const std::vector<AMulvoObjetoMundo*> L = objetos(E);
		const auto Carga = std::find_if(L.begin(), L.end(), [](const AMulvoObjetoMundo* O) { return O->Tipo == uint8(EMulvoObjetoTipo::PuntoDeCarga); });
		ASSERT_NE(Carga, L.end());
		EXPECT_EQ(size_t(std::count_if(L.begin(), L.end(), [](const AMulvoObjetoMundo* O) { return O->Tipo == uint8(EMulvoObjetoTipo::PuntoDeCarga); })),
		          disposicion_del_area_de_servicio(A, Ano).PuestosDeRecarga.size());
		EXPECT_TRUE((*Carga)->Texto.Contains(Ano >= 2020 ? ": 150 kW, toma CCS y tipo 2." : ": 50 kW, toma CCS y tipo 2.")) << Ano;
	}

	// An origin move builds the objects again (their positions are relative to it).
	Antes = objetos(E);
	G.Rebases += 1;
	pasada_a(M, A, 0.0);
	for (AMulvoObjetoMundo* O : Antes) EXPECT_FALSE(G.Objetos.Contains(O));
	EXPECT_EQ(objetos(E).size(), Antes.size());

	// The traffic day turns at 86,400 s: a new list, and the bodies shown go at once.
	G.SegundoDelTrafico = 12.0 * 3600.0;
	G.ActualizarAreasDeServicio(0.f);
	ASSERT_GT(E.Cuerpos.Num(), 0);
	std::vector<TWeakObjectPtr<AMulvoCuerpo>> Cuerpos;
	for (const auto& [K, C] : E.Cuerpos) Cuerpos.push_back(C);
	const int32 Dia = G.DiaDelTrafico;
	G.SegundoDelTrafico = 86399.5;
	G.RelojDeAreas = 0.5f;
	G.ActualizarAreasDeServicio(0.6f);
	EXPECT_EQ(G.DiaDelTrafico, Dia + 1);
	EXPECT_EQ(E.DiaDeVehiculos, Dia + 1);
	EXPECT_NEAR(G.SegundoDelTrafico, 0.1, 1e-6);
	for (const TWeakObjectPtr<AMulvoCuerpo>& C : Cuerpos) EXPECT_FALSE(C.IsValid());

	// Beyond 2.2 km the area goes with its objects and bodies.
	Antes = objetos(E);
	pasada_a(M, A, 2300.0);
	EXPECT_FALSE(G.AreasDeServicio.contains(A.Clave));
	for (AMulvoObjetoMundo* O : Antes) EXPECT_FALSE(G.Objetos.Contains(O));
}

TEST(AreasDeServicioDelModo, TheTeleportVisitsTheAreasNearestFirst)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	// The region's own motorways around the start (the towns' stored axes go with an origin move).
	std::vector<AreaDeServicio> Todas;
	G.AreasCercanas(Todas, P, 1);
	ASSERT_FALSE(Todas.empty());

	// Out of the list: false, and the player stays.
	EXPECT_FALSE(G.IrAlAreaDeServicio(-1, 0));
	EXPECT_FALSE(G.IrAlAreaDeServicio(int32(Todas.size()), 0));
	EXPECT_EQ(M.PosicionDelPeon().XMm, P.XMm);

	ASSERT_TRUE(G.IrAlAreaDeServicio(0, 0));
	const uint64 Primera = G.AreaVisitada;
	ASSERT_TRUE(G.IrAlAreaDeServicio(0, 7)); // an unknown view is the pumps'
	EXPECT_EQ(G.AreaVisitada, Primera);
	// n = 1 is the area nearest to the one visited last.
	G.AreasCercanas(Todas, M.PosicionDelPeon(), 1);
	const auto It = std::find_if(Todas.begin(), Todas.end(), [&](const AreaDeServicio& A) { return A.Clave == Primera; });
	ASSERT_NE(It, Todas.end());
	const AreaDeServicio Visitada = *It;
	const auto centro = [](const AreaDeServicio& A) {
		return std::pair{A.X + (A.SemiAncho + 54000.0) * A.CostadoX, A.Y + (A.SemiAncho + 54000.0) * A.CostadoY};
	};
	const auto [Cx, Cy] = centro(Visitada);
	uint64 Segunda = 0;
	double Mejor = 1e300;
	for (const AreaDeServicio& A : Todas)
	{
		if (A.Clave == Primera) continue;
		const auto [X, Y] = centro(A);
		const double D = (X - Cx) * (X - Cx) + (Y - Cy) * (Y - Cy);
		if (D < Mejor || (D == Mejor && A.Clave < Segunda)) Mejor = D, Segunda = A.Clave;
	}
	if (Todas.size() >= 2)
	{
		ASSERT_TRUE(G.IrAlAreaDeServicio(1, 0));
		EXPECT_EQ(G.AreaVisitada, Segunda);
	}

	// View 2: 1.77 km before the area over the carriageway's edge, flying, looking along the road.
	ASSERT_TRUE(G.IrAlAreaDeServicio(0, 2));
	std::vector<AreaDeServicio> Ahora;
	G.AreasCercanas(Ahora, M.PosicionDelPeon(), 1);
	const auto Actual = std::find_if(Ahora.begin(), Ahora.end(), [&](const AreaDeServicio& A) { return A.Clave == G.AreaVisitada; });
	ASSERT_NE(Actual, Ahora.end());
	const AreaDeServicio& A = *Actual;
	const FMulvoGlobalCoord Q = M.PosicionDelPeon();
	const double Rx = double(Q.XMm - G.Origen.XMm) - A.X, Ry = double(Q.YMm - G.Origen.YMm) - A.Y;
	EXPECT_NEAR(Rx * A.AvanceX + Ry * A.AvanceY, -1770000.0, 20.0);
	EXPECT_NEAR(Rx * A.CostadoX + Ry * A.CostadoY, A.SemiAncho + 1000.0, 20.0);
	EXPECT_NEAR(M.Peon()->GetActorLocation().Z, (A.Z - 1770000.0 * A.Pendiente) * 0.1 + 200.0, 1.0);
	EXPECT_TRUE(Cast<ACharacter>(M.Peon())->GetCharacterMovement()->IsFlying());
	const double Rumbo = std::atan2(A.AvanceY, A.AvanceX) * 57.29577951308232;
	EXPECT_NEAR(std::remainder(M.Mundo->GetFirstPlayerController()->GetControlRotation().Yaw - Rumbo, 360.0), 0.0, 1.0);
}

TEST(TaxiDelModo, CalledTaxiComesBoardsAndPutsThePlayerDownPayingWhatHeHas)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = G.ControladorDelJugador();
	ASSERT_NE(C, nullptr);
	// A ride set up by hand: 2 km from the rank to the player, then 3.4 km home.
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const double X = double(P.XMm), Y = double(P.YMm);
	ruta_en_dos_tramos(G.RutaDelTaxi, {X - 2000000.0, Y}, {X, Y}, {X, Y + 3400000.0}, nullptr, EnrutadorGeneral());
	G.TaxiActivo = true;
	G.TaxiRecogido = false;
	G.TaxiGiroIniciado = false;
	G.PuertaDeCasa = FMulvoGlobalCoord{P.XMm, P.YMm + 3400000, 0};
	G.RumboDeLlegadaDelTaxi = 30.f;
	G.MinutoDeSalidaDelTaxi = double(G.Dia) * 1440.0 + G.HoraDelDia * 60.0;
	C->Dinero = 300;
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });

	G.ActualizarTaxi(0.f);
	EXPECT_FALSE(G.TaxiRecogido);
	EXPECT_FALSE(C->EnTaxi);
	G.HoraDelDia += 2.4 / 60.0 + 1e-9;
	G.ActualizarTaxi(0.f);
	EXPECT_TRUE(G.TaxiRecogido);
	EXPECT_TRUE(C->EnTaxi);
	EXPECT_EQ(C->ImporteDelTaxi, 200);
	G.HoraDelDia += 1.0 / 60.0;
	G.ActualizarTaxi(0.f);
	EXPECT_GT(C->ImporteDelTaxi, 200);
	// The clock passes the end: 455 pts due, 300 held: 300 paid and told.
	G.HoraDelDia += 10.0 / 60.0;
	G.ActualizarTaxi(0.f);
	EXPECT_FALSE(G.TaxiActivo);
	EXPECT_FALSE(C->EnTaxi);
	EXPECT_EQ(C->Dinero, 0);
	const FMulvoGlobalCoord Puerta = M.PosicionDelPeon();
	EXPECT_NEAR(double(Puerta.YMm), double(P.YMm + 3400000), 2.0);
	EXPECT_NEAR(M.Mundo->GetFirstPlayerController()->GetControlRotation().Yaw, 30.0, 1e-3);
	FLog::QuitarObservador(Observador);
	ASSERT_EQ(Avisos.Num(), 2);
	EXPECT_TRUE(Avisos[0].EndsWith("Llega el taxi y subes"));
	EXPECT_TRUE(Avisos[1].EndsWith("El taxi te deja en la puerta de casa: 3.4 km, 4 min, 300 pts.")) << *Avisos[1];
}

TEST(TaxiDelModo, BookingQueuesTheRoutesCellsInRouteOrder)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = G.ControladorDelJugador();
	ASSERT_NE(C, nullptr);
	C->Dinero = 100000;
	// Far enough from home that a ride is booked.
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	M.Peon()->SetActorLocation(FMulvoGlobalCoord(P.XMm + 3200000, P.YMm + 1700000, P.ZMm).AVectorLocal(G.Origen));
	ASSERT_TRUE(G.TaxiACasa(C, false));
	ASSERT_TRUE(G.TaxiActivo);
	EXPECT_EQ(G.CeldasDelTaxi, celdas_del_recorrido(G.RutaDelTaxi.Camino));
	ASSERT_GE(G.CeldasDelTaxi.size(), 3u);
	// Every point of the route lies in a queued cell, the start's first.
	const auto celda = [](const PuntoPlano& Q) {
		return Celda{dividir_hacia_abajo(int64(std::floor(Q.X)), 1000000), dividir_hacia_abajo(int64(std::floor(Q.Y)), 1000000), 0};
	};
	EXPECT_EQ(G.CeldasDelTaxi.front(), celda(G.RutaDelTaxi.Camino.front()));
	for (const PuntoPlano& Q : G.RutaDelTaxi.Camino)
		EXPECT_NE(std::find(G.CeldasDelTaxi.begin(), G.CeldasDelTaxi.end(), celda(Q)), G.CeldasDelTaxi.end());
	// The ride over, the queue is gone.
	G.HoraDelDia += 60.0;
	G.ActualizarTaxi(0.f);
	EXPECT_FALSE(G.TaxiActivo);
	EXPECT_TRUE(G.CeldasDelTaxi.empty());
}

TEST(RutasDelModo, FinishedVillageStreetsAreRoutableAndRailwaysAndPowerLinesAreNot)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_NE(G.Urbanismo, nullptr);
	const FMulvoGlobalCoord O(7000000, -3000000, 0);
	PlanDeCalles Plan;
	ObraDeCalle Hecha, EnObras;
	Hecha.AX = 1000, Hecha.AY = 2000, Hecha.BX = 61000, Hecha.BY = 2000, Hecha.DiaDeInicio = G.Dia - 3, Hecha.DiasDeObra = 3;
	EnObras.AX = 1000, EnObras.AY = 9000, EnObras.BX = 61000, EnObras.BY = 9000, EnObras.DiaDeInicio = G.Dia - 3, EnObras.DiasDeObra = 4;
	Plan.Obras = {Hecha, EnObras};
	G.Urbanismo->Preparar(Plan, {}, O);
	// A railway and a power line kept with the towns' axes, beside a street of their own.
	EjeVia Via, Linea, Calle;
	for (EjeVia* E : {&Via, &Linea, &Calle})
	{
		E->X0 = O.XMm - G.Origen.XMm, E->X1 = E->X0 + 50000;
		E->Y0 = E->Y1 = O.YMm - G.Origen.YMm + 20000 + 1000 * int64(E == &Linea) + 2000 * int64(E == &Calle);
	}
	Via.Clase = 7, Linea.Clase = 8, Calle.Clase = 3;
	G.EjesPorPueblo[0x7a11] = {Via, Linea, Calle};
	const double X = double(O.XMm), Y = double(O.YMm);
	const std::vector<TramoDeRuta> T = G.TramosDeRuta(X - 100000, Y - 100000, X + 100000, Y + 100000);
	const auto hay = [&T](double X0, double Y0, double X1, double Y1) {
		return std::count_if(T.begin(), T.end(), [&](const TramoDeRuta& R) { return R.X0 == X0 && R.Y0 == Y0 && R.X1 == X1 && R.Y1 == Y1 && R.Tipo == 3; });
	};
	EXPECT_EQ(hay(X + 1000, Y + 2000, X + 61000, Y + 2000), 1);
	EXPECT_EQ(hay(X + 1000, Y + 9000, X + 61000, Y + 9000), 0);
	EXPECT_EQ(hay(X, Y + 22000, X + 50000, Y + 22000), 1);
	EXPECT_EQ(hay(X, Y + 20000, X + 50000, Y + 20000), 0);
	EXPECT_EQ(hay(X, Y + 21000, X + 50000, Y + 21000), 0);
	// The next day the second street is finished too.
	G.Dia += 1;
	const std::vector<TramoDeRuta> Manana = G.TramosDeRuta(X - 100000, Y - 100000, X + 100000, Y + 100000);
	EXPECT_EQ(std::count_if(Manana.begin(), Manana.end(), [&](const TramoDeRuta& R) { return R.Y0 == Y + 9000 && R.Tipo == 3; }), 1);
}
