// The home village growing in a started world: the works raised by day and their notice, a building
// giving way to a road, the hardware shop's van route, the block's site with its notices, sign and
// booth, the street works' notice, the town extension's buildings, and the village queries.
#include "mundo_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Modelos/montaje_de_edificio.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/obras_de_la_aldea.h"
#include "Edificios/locales.h"
#include "RedVial/eje_via.h"
#include "RedVial/peajes.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/MulvoVida.h"

#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace mulvo::escena;
using ET = EMulvoObjetoTipo;

namespace
{
	int32 Contar(const TArray<AMulvoObjetoMundo*>& Lista, ET Tipo)
	{
		return int32(std::count_if(Lista.begin(), Lista.end(), [Tipo](const AMulvoObjetoMundo* O) { return O && !O->IsPendingKill() && O->Tipo == uint8(Tipo); }));
	}

	std::string Texto(const FString& S) { return std::string(*S); }
}

TEST(PuebloQueCrece, WorksRaisedOnceInOrderWithOneNoticeOfTheDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Casa);
	// The world's start raised the eleven works of day 0, silently.
	EXPECT_EQ(G.ObrasConstruidas, 11);
	EXPECT_EQ(G.CasasVecinas.Num(), 3);
	EXPECT_EQ(G.Edificios.Num(), 4);
	EXPECT_TRUE(G.EdificioEnObra());
	EXPECT_TRUE(G.FerreteriaColocada);
	EXPECT_TRUE(G.AvisoDelPueblo.IsEmpty());

	// The same day again raises nothing and keeps the pending notice.
	G.AvisoDelPueblo = "antes";
	const int32 Objetos = G.Objetos.Num();
	G.LevantarObrasDelPueblo(G.Dia, true);
	EXPECT_EQ(Texto(G.AvisoDelPueblo), "antes");
	EXPECT_EQ(G.Objetos.Num(), Objetos);

	// Day 30: the ten later works, each once, in one notice of the due list's order joined by "; ".
	G.LevantarObrasDelPueblo(30, true);
	EXPECT_EQ(G.ObrasConstruidas, 21);
	EXPECT_EQ(G.CasasVecinas.Num(), 6);
	EXPECT_EQ(G.Edificios.Num(), 6);
	EXPECT_EQ(Contar(G.Objetos, ET::Ferreteria), 1);
	EXPECT_EQ(Contar(G.Objetos, ET::Poste), 1);
	const std::vector<ObraDeLaAldea> Debidas = obras_que_vencen(30, G.Semilla);
	ASSERT_EQ(Debidas.size(), 21u);
	std::string Esperado = "Dia 30: ";
	for (size_t I = 11; I < Debidas.size(); ++I)
		Esperado += (I > 11 ? "; " : "") + std::string(Debidas[I].Promotor) + (Debidas[I].Promotor.starts_with("los ") ? " han" : " ha") + " levantado " +
			(Debidas[I].Tipo == ObraCasaDeVecino ? "casa de un vecino" : Debidas[I].Tipo == ObraValla ? "valla" : Debidas[I].Tipo == ObraHuerto ? "huerto"
				: Debidas[I].Tipo == ObraPosteDeTelefono ? "poste de telefono" : Debidas[I].Tipo == ObraCobertizo ? "cobertizo" : "casa de piedra");
	EXPECT_EQ(Texto(G.AvisoDelPueblo), Esperado);

	// A day clear forgets what was raised.
	G.LimpiarElDia();
	EXPECT_EQ(G.ObrasConstruidas, 0);

	// Without the announcement no work is told, though the day set-up raised all of them (an extension
	// building starting that day may tell its own start).
	G.PrepararElDia(G.Semilla, 30, {});
	EXPECT_EQ(G.ObrasConstruidas, 21);
	EXPECT_EQ(Texto(G.AvisoDelPueblo).find("ha levantado"), std::string::npos) << Texto(G.AvisoDelPueblo);
	EXPECT_EQ(G.CasasVecinas.Num(), 6);
	for (const AMulvoCasa* C : G.CasasVecinas) EXPECT_LE(C->DiaDeObra, 30);
}

namespace
{
	// What the village raised, building by building and house by house, in the order raised.
	struct Levantado
	{
		uint8 Clase;
		int32 DiaDeObra;
		int64 X, Y;
		bool TieneLocal;
		Local Premisas;
		bool operator==(const Levantado&) const = default;
	};
	std::vector<Levantado> LoLevantado(const AMulvoPrimeraEscenaGameMode& G)
	{
		std::vector<Levantado> R;
		for (const AMulvoEdificio* E : G.Edificios)
			R.push_back({E->ClaseDeEdificio, E->DiaDeObra, std::llround(E->GetActorLocation().X), std::llround(E->GetActorLocation().Y), E->TieneLocal,
				E->LocalDelEdificio});
		for (const AMulvoCasa* C : G.CasasVecinas)
			R.push_back({255, C->DiaDeObra, std::llround(C->GetActorLocation().X), std::llround(C->GetActorLocation().Y), C->TieneFamilia, {}});
		return R;
	}
}

TEST(PuebloQueCrece, DayByDayOrInOneJumpTheVillageRaisesTheSameWorksWithTheSameSeeds)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.PrepararElDia(G.Semilla, 0, {});
	for (int32 D = 1; D <= 30; ++D) G.LevantarObrasDelPueblo(D, true);
	const std::vector<Levantado> DiaADia = LoLevantado(G);
	EXPECT_EQ(G.ObrasConstruidas, 21);
	G.PrepararElDia(G.Semilla, 30, {});
	EXPECT_EQ(LoLevantado(G), DiaADia);

	// An entry's seed is the world seed xor its index in the due list times the golden-ratio step: the
	// grocery's premises are made from it.
	const std::vector<ObraDeLaAldea> Debidas = obras_que_vencen(30, G.Semilla);
	const size_t I = size_t(std::find_if(Debidas.begin(), Debidas.end(), [](const ObraDeLaAldea& O) { return O.Tipo == ObraTienda; }) - Debidas.begin());
	ASSERT_LT(I, Debidas.size());
	const auto E = std::find_if(G.Edificios.begin(), G.Edificios.end(), [](const AMulvoEdificio* B) { return B->ClaseDeEdificio == 1; });
	ASSERT_NE(E, G.Edificios.end());
	Local Esperado;
	crear_local(Esperado, 0, 1996, G.Semilla ^ (uint64(I) * 0x9e3779b97f4a7c15ull), "El pueblo");
	EXPECT_EQ((*E)->LocalDelEdificio, Esperado);
	Local DeLaFila;
	crear_local(DeLaFila, 0, 1996, G.Semilla ^ (uint64(I + 1) * 0x9e3779b97f4a7c15ull), "El pueblo");
	EXPECT_NE((*E)->LocalDelEdificio, DeLaFila);
	// The due list of a later day only adds at its end.
	for (int32 D = 0; D < 30; ++D)
	{
		const std::vector<ObraDeLaAldea> Antes = obras_que_vencen(D, G.Semilla), Despues = obras_que_vencen(D + 1, G.Semilla);
		ASSERT_LE(Antes.size(), Despues.size());
		for (size_t I = 0; I < Antes.size(); ++I) EXPECT_TRUE(Antes[I].Tipo == Despues[I].Tipo && Antes[I].X == Despues[I].X && Antes[I].Y == Despues[I].Y) << D;
	}
}

TEST(PuebloQueCrece, ABuildingGivesWayToARoadAtMostTwelveTimesAndClearsItsGround)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FVector Inicio = G.Casa->GetActorLocation() + FVector(0.0, 90000.0, 0.0);
	ObraDeLaAldea Piedra;
	Piedra.Tipo = ObraCasaDePiedra;
	Piedra.Umbral = 3;
	// Turned 90 degrees, "back" is -y; a road along x through the spot.
	const FRotator Giro(0.0, 90.0, 0.0);
	struct Caso { int64 SemiAncho; double Atras; };
	for (const Caso& C : {Caso{-1, 0.0}, Caso{4000, 1500.0}, Caso{100000000, 6000.0}})
	{
		G.EjesDelPueblo.clear();
		if (C.SemiAncho > 0)
		{
			EjeVia E;
			E.X0 = int64(Inicio.X * 10.0) - 10000000, E.X1 = int64(Inicio.X * 10.0) + 10000000;
			E.Y0 = E.Y1 = int64(Inicio.Y * 10.0);
			E.SemiAncho = C.SemiAncho;
			E.Clase = 2;
			G.EjesDelPueblo = {E};
		}
		// A stake where the building ends up goes with its ground.
		AMulvoObjetoMundo* Estaca = G.GenerarObjeto(Inicio - FVector(0.0, C.Atras, 0.0), FRotator(), ET::Jalon, "Valla", 0, "", 9);
		G.Entorno.Add(Estaca);
		G.Objetos.Add(Estaca);
		FVector P = Inicio;
		G.LevantarEdificio(Piedra, 18, P, Giro);
		EXPECT_NEAR(P.X, Inicio.X, 1e-6) << C.SemiAncho;
		EXPECT_NEAR(P.Y, Inicio.Y - C.Atras, 1e-6) << C.SemiAncho;
		const AMulvoEdificio* E = G.Edificios.Last();
		EXPECT_EQ(E->DiaDeObra, 3);
		EXPECT_NEAR(E->GetActorLocation().Y, Inicio.Y - C.Atras, 1e-6);
		EXPECT_EQ(G.Entorno.Find(Estaca), INDEX_NONE);
		EXPECT_EQ(G.Objetos.Find(Estaca), INDEX_NONE);
	}
}

TEST(PuebloQueCrece, TheAllotmentGivesWayToTheStreetsTheWorksBuild)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// Day 300: the extension's street is done; at day 20 the allotments stand but most streets are not planned yet.
	for (const int32 Dia : {20, 300})
	{
		G.PrepararElDia(G.Semilla, Dia, {});
		ASSERT_TRUE(G.ObrasDeCalle) << Dia;
		const std::vector<EjeVia> Calles = ejes_de_las_obras(G.ObrasDeCalle->Obras);
		int32 Cultivos = 0;
		for (const AMulvoObjetoMundo* O : G.Objetos)
		{
			if (!O || O->IsPendingKill() || O->Tipo != uint8(ET::Cultivo)) continue;
			++Cultivos;
			const FVector P = O->GetActorLocation();
			// A crop box reaches about 70 cm from its centre: none touches a carriageway or its pavement.
			EXPECT_FALSE(sobre_una_via(Calles, int64(P.X * 10.0), int64(P.Y * 10.0), 700.0)) << Dia << " " << P.X << " " << P.Y;
		}
		EXPECT_GT(Cultivos, 0) << Dia;
	}
}

TEST(PuebloQueCrece, TheHardwareVanComesAlongTheNearestRoadOrOnlyToTheYard)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ObraDeLaAldea Ferreteria;
	Ferreteria.Tipo = ObraFerreteria;
	const FVector Inicio = G.Casa->GetActorLocation() + FVector(0.0, -120000.0, 0.0);
	G.EjesDelPueblo.clear();
	FVector P = Inicio;
	G.LevantarEdificio(Ferreteria, 20, P, FRotator());
	ASSERT_EQ(G.RutaDeLaFerreteria.Num(), 1);
	EXPECT_TRUE(G.FerreteriaColocada);
	EXPECT_TRUE(G.Edificios.Last()->TieneLocal);

	EjeVia E;
	E.X0 = int64(Inicio.X * 10.0) - 1000000, E.X1 = int64(Inicio.X * 10.0) + 1000000;
	E.Y0 = E.Y1 = int64(Inicio.Y * 10.0) + 400000;
	E.SemiAncho = 3000;
	G.EjesDelPueblo = {E};
	P = Inicio;
	G.LevantarEdificio(Ferreteria, 20, P, FRotator());
	ASSERT_EQ(G.RutaDeLaFerreteria.Num(), 3);
	const FVector Patio = G.RutaDeLaFerreteria[2];
	EXPECT_NEAR(G.RutaDeLaFerreteria[1].X, Patio.X, 1.0);
	EXPECT_NEAR(G.RutaDeLaFerreteria[1].Y, double(E.Y0) * 0.1, 1e-6);
	EXPECT_NEAR(G.RutaDeLaFerreteria[0].X, Patio.X - 30000.0, 1.0);
	EXPECT_EQ(G.RutaDeLaFerreteria[0].Z, 0.0);
}

TEST(ObraDelModo, SiteNoticesSignAndTheBoothsLastDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Obra);
	ASSERT_TRUE(G.EdificioEnObra());
	ASSERT_TRUE(G.CartelDeLaObra().IsValid());
	ASSERT_TRUE(G.CasetaDeVentas.IsValid());
	EXPECT_EQ(G.CaminoDeLaObra().Num() >= 3, true);

	// Each diary entry newer than the last one told gives its notice; unloading tells nothing.
	const int64 Ahora = int64(G.Dia) * 1440 + int64(G.HoraDelDia * 60.0);
	struct Caso { const char* Suceso; uint8 Material; int32 Cantidad; const char* Aviso; };
	for (const Caso& C : {Caso{"pedido", 0, 1200, "Obra: el encargado pide 1200 ladrillos"}, Caso{"llega el camion", 2, 60, "Obra: llega el camion con 60 barras de ferralla"},
			 Caso{"llega la carretilla del almacen", 1, 40, "Obra: el mozo del almacen trae 40 sacos de cemento"},
			 Caso{"sin material", 3, 0, "Obra parada: se han acabado las tejas"}, Caso{"obra terminada", 0, 0, "Obra terminada: el bloque de cuatro viviendas esta listo"},
			 Caso{"descargado", 0, 1200, "antes"}})
	{
		G.Obra->Bitacora = {ApunteDeObra{G.Dia, int32(Ahora % 1440) - 1, C.Suceso, C.Material, C.Cantidad}};
		G.MinutoDeLaObra = Ahora - 2;
		G.AvisoDelPueblo = "antes";
		G.ActualizarObra();
		EXPECT_EQ(Texto(G.AvisoDelPueblo), C.Aviso);
		EXPECT_EQ(G.MinutoDeLaObra, Ahora - 1);
		// Told once.
		G.AvisoDelPueblo = "antes";
		G.ActualizarObra();
		EXPECT_EQ(Texto(G.AvisoDelPueblo), "antes");
	}

	// The sign: the stage, the stock and each order with its arrival day counted from 1.
	G.Obra->Pedidos = {PedidoDeMaterial{1, 40, 11, 720, 12}};
	G.ActualizarObra();
	const std::string Cartel = Texto(Cast<AMulvoObjetoMundo>(G.CartelDeLaObra().Get())->Texto);
	EXPECT_EQ(Cartel.rfind("Obra de 4 viviendas. cimentacion (", 0), 0u) << Cartel;
	EXPECT_NE(Cartel.find(" Pedido: 40 sacos de cemento, llega el dia 13."), std::string::npos) << Cartel;
	EXPECT_NE(Cartel.find(" Acopio: "), std::string::npos) << Cartel;

	// A day set-up replays the site but tells nothing that happened before it.
	G.IrAlDia(20);
	EXPECT_GT(G.Obra->Avance, 0.0);
	EXPECT_FALSE(G.Obra->Bitacora.empty());
	G.ActualizarObra();
	EXPECT_TRUE(G.AvisoDelPueblo.IsEmpty()) << Texto(G.AvisoDelPueblo);

	// The booth is placed again up to the 17th day after the works end, and only once.
	for (const int32 Dia : {27, 28})
	{
		if (AActor* B = G.CasetaDeVentas.Get()) G.QuitarDelMundo(Cast<AMulvoObjetoMundo>(B));
		G.Obra->DiaDeTerminacion = 10;
		G.Dia = Dia;
		G.MontarCasetaDeVentas();
		G.MontarCasetaDeVentas();
		EXPECT_EQ(G.CasetaDeVentas.IsValid(), Dia == 27) << Dia;
		EXPECT_EQ(Contar(G.Objetos, ET::CasetaVentas), Dia == 27 ? 1 : 0) << Dia;
	}
}

TEST(UrbanizacionDelModo, FinishedStretchesAreToldWhenTheirCountGrows)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	auto Calles = std::make_shared<PlanDeCalles>();
	ObraDeCalle O; // three working days from a Friday: Friday, Monday, Tuesday
	O.DiaDeInicio = 4;
	O.DiasDeObra = 3;
	Calles->Obras = {O, O};
	Calles->Obras[1].DiaDeInicio = 100;
	G.ObrasDeCalle = Calles;
	G.TramosTerminados = 0;
	struct Paso { int32 Dia; double Hora; const char* Aviso; int32 Terminados; };
	for (const Paso& P : {Paso{8, 17.9, "", 0}, Paso{8, 18.0, "Urbanizacion: 1 de 2 tramos de calle terminados, con aceras y farolas", 1},
			 Paso{8, 19.0, "", 1}, Paso{5, 12.0, "", 1}, Paso{9, 12.0, "", 1}})
	{
		G.AvisoDelPueblo.Empty();
		G.Dia = P.Dia;
		G.HoraDelDia = P.Hora;
		G.ActualizarUrbanizacion();
		EXPECT_EQ(Texto(G.AvisoDelPueblo), P.Aviso) << P.Dia << " " << P.Hora;
		EXPECT_EQ(G.TramosTerminados, P.Terminados);
	}
}

TEST(EnsancheDelModo, BuildingsComeWithTheirDaysAndAreToldOnce)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// No square: no extension.
	G.Ensanche.reset();
	SitioDelPueblo Casa;
	G.MontarEnsanche({Casa});
	EXPECT_FALSE(G.Ensanche);

	auto Plan = std::make_shared<PlanDelEnsanche>();
	Plan->Hallado = 1;
	const FVector Donde = G.Casa->GetActorLocation() + FVector(60000.0, 60000.0, 0.0);
	Plan->Solares[0].X = int64(Donde.X * 10.0), Plan->Solares[0].Y = int64(Donde.Y * 10.0);
	EdificioDelEnsanche B;
	B.Solar = 0, B.Tipo = 8, B.Semilla = 5, B.DiaDeInicio = 2, B.DiasDeObra = 6, B.DiaDeFin = 9, B.Viviendas = 12;
	Plan->Edificios = {B};
	G.Ensanche = Plan;
	G.EdificiosCiudad = {nullptr};
	G.OcupacionDeEdificios = {-1};
	G.EstadoDeEdificios = {0};
	struct Paso { int32 Dia; double Hora; bool bActor; const char* Aviso; };
	for (const Paso& P : {Paso{1, 12.0, false, ""}, Paso{2, 7.0, true, ""}, Paso{2, 8.0 + 1.0 / 60.0, true, ""},
			 Paso{2, 8.0 + 3.0 / 60.0, true, "Ensanche: empieza la obra de un bloque de pisos de 12 viviendas"}, Paso{1, 12.0, false, ""}, Paso{4, 12.0, true, ""},
			 Paso{11, 12.0, true, "Ensanche: terminado el bloque de pisos; 12 familias nuevas en 2 dias"}, Paso{12, 12.0, true, ""}})
	{
		G.AvisoDelPueblo.Empty();
		G.Dia = P.Dia;
		G.HoraDelDia = P.Hora;
		G.AvanzarEnsanche();
		EXPECT_EQ(G.EdificiosCiudad[0] != nullptr, P.bActor) << P.Dia << " " << P.Hora;
		EXPECT_EQ(Texto(G.AvisoDelPueblo), P.Aviso) << P.Dia << " " << P.Hora;
	}
	EXPECT_EQ(G.OcupacionDeEdificios[0], 1000);
	EXPECT_EQ(G.EdificiosCiudad[0]->ClaseDeEdificio, 8);
}

TEST(ConsultasDelPueblo, BusinessesHandoverAndVillagers)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Vida);
	G.Vida->Poblacion.Hogares.clear();
	EXPECT_EQ(G.HabitantesDelPueblo(), 1);
	Hogar Dos, Tres;
	Dos.Miembros.resize(2);
	Tres.Miembros.resize(3);
	G.Vida->Poblacion.Hogares = {Dos, Tres};
	EXPECT_EQ(G.HabitantesDelPueblo(), 5);

	// Two shops, the second one rotated; the grown edge is outside; one not open yet is not found.
	SitioDelPueblo Tienda;
	Tienda.Clase = 1;
	Tienda.X0 = -1000, Tienda.Y0 = -500, Tienda.X1 = 1000, Tienda.Y1 = 500;
	SitioDelPueblo Girada;
	Girada.Clase = 1;
	Girada.PonerCajaGirada(50000.0, 0.0, 1000.0, 500.0, 0.0, 1.0);
	SitioDelPueblo Futura = Tienda;
	Futura.Clase = 3;
	Futura.DiaDeEstreno = 9;
	G.Negocios = {Tienda, Girada, Futura};
	G.Dia = 4;
	struct Caso { uint8 Clase; double X, Y, Margen; bool Dentro; };
	for (const Caso& C : {Caso{1, 99.9, 0, 0, true}, Caso{1, 100.0, 0, 0, false}, Caso{1, 179.9, 0, 80, true}, Caso{1, 180.0, 0, 80, false},
			 Caso{1, 5000.0, 99.0, 0, true}, Caso{1, 5099.0, 0, 0, false}, Caso{3, 0, 0, 0, false}, Caso{2, 0, 0, 0, false}})
		EXPECT_EQ(G.DentroDeNegocio(C.Clase, C.X, C.Y, C.Margen), C.Dentro) << int(C.Clase) << " " << C.X << " " << C.Y;
	G.Dia = 9;
	EXPECT_TRUE(G.DentroDeNegocio(3, 0, 0, 0));

	// The handover: none without works, a forecast before they finish, the recorded day + 7 after.
	const std::shared_ptr<ObraDelPueblo> Obra = G.Obra;
	G.Obra.reset();
	EXPECT_EQ(G.DiaDeEntregaDeLaObra(), -1);
	EXPECT_EQ(G.EntregaPrevistaDeLaObra(), -1);
	G.Obra = std::make_shared<ObraDelPueblo>();
	G.Dia = 0;
	EXPECT_EQ(G.DiaDeEntregaDeLaObra(), -1);
	EXPECT_EQ(G.EntregaPrevistaDeLaObra(), 42);
	G.Obra->DiaDeTerminacion = 30;
	EXPECT_EQ(G.DiaDeEntregaDeLaObra(), 37);
	EXPECT_EQ(G.EntregaPrevistaDeLaObra(), 37);

	// The bus stop's boarding point, and nothing once it is gone.
	if (AActor* Parada = G.ParadaDelPueblo.Get())
	{
		const FVector B = Parada->GetActorTransform().TransformPosition(FVector(110.0, 0.0, 0.0));
		EXPECT_TRUE(G.JuntoAlMostrador(B.X + 300.0, B.Y, 300.0));
		EXPECT_FALSE(G.JuntoAlMostrador(B.X + 301.0, B.Y, 300.0));
		G.QuitarDelMundo(Cast<AMulvoObjetoMundo>(Parada));
		EXPECT_FALSE(G.JuntoAlMostrador(B.X, B.Y, 1.0e9));
	}
	int64 X = 7, Y = 8;
	G.LineasDeTransporte().clear();
	LineaDeTransporte L;
	L.DelPueblo = 1;
	L.Trazado = {PuntoPlano{1.0, 2.0}};
	G.LineasDeTransporte() = {L};
	EXPECT_FALSE(G.FinDeLaLineaMarcada(X, Y));
	EXPECT_EQ(X, 7);
	G.LineasDeTransporte()[0].Trazado.push_back(PuntoPlano{-3.7, 9.9});
	EXPECT_TRUE(G.FinDeLaLineaMarcada(X, Y));
	EXPECT_EQ(X, -3);
	EXPECT_EQ(Y, 9);
}

// The village meshes made on a worker: a newer ask for a building replaces its waiting one, one build
// is installed a frame, in the order asked, and it is the mesh the direct build makes from the same
// assembly and ground; a building destroyed meanwhile is passed over.
TEST(MallasDelPueblo, OneAFrameInOrderAsTheDirectBuild)
{
	MundoDePrueba M(false);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_GE(G.Edificios.Num(), 3);
	AMulvoEdificio* A = G.Edificios[0];
	AMulvoEdificio* B = G.Edificios[1];
	AMulvoEdificio* C = G.Edificios[2];
	ASSERT_TRUE(A && B && C && A->GetMontaje() && B->GetMontaje() && C->GetMontaje());
	// Every vertex of the solid (0) or loose (1) sections, whatever their material.
	const auto Posiciones = [](const AMulvoEdificio& E, int32 S) {
		std::vector<FVector> V;
		for (int32 I = S; I < E.GetFija()->GetNumSections(); I += 2)
			if (const FProcMeshSection* P = E.GetFija()->GetProcMeshSection(I)) V.insert(V.end(), P->Posiciones.begin(), P->Posiciones.end());
		return V;
	};
	const MontajeDeEdificio MontajeA = *A->GetMontaje(), MontajeB = *B->GetMontaje();
	ConstruirConAlturas(*A, MontajeA, G.AlturasDeLasObrasDesde(A->GetActorLocation(), A->GetActorRotation()));
	ConstruirConAlturas(*B, MontajeB, G.AlturasDeLasObrasDesde(B->GetActorLocation(), B->GetActorRotation()));
	const std::vector<FVector> SolidasA = Posiciones(*A, 0), SueltasA = Posiciones(*A, 1), SolidasB = Posiciones(*B, 0);
	ASSERT_FALSE(SolidasA.empty());
	for (AMulvoEdificio* E : {A, B}) E->GetFija()->ClearAllMeshSections();

	// What the start asked for (the dealership's works) is dropped: this test orders its own asks.
	G.OlvidarMallasDelPueblo();
	MontajeDeEdificio Otro;
	G.PedirMallaDeEdificio(*A, MontajeDeEdificio(Otro));
	G.PedirMallaDeEdificio(*C, MontajeDeEdificio(*C->GetMontaje()));
	G.PedirMallaDeEdificio(*B, MontajeDeEdificio(MontajeB));
	G.PedirMallaDeEdificio(*A, MontajeDeEdificio(MontajeA));
	EXPECT_EQ(G.MallasPedidas.size(), 3u);
	C->Destroy();

	// Each frame's start waits for the tasks, as a fixed-step run does.
	const auto Fotograma = [&G] {
		FPoolDeTareas::Get().EsperarTodas();
		G.InstalarMallaDelPueblo();
	};
	Fotograma(); // nothing on its way yet
	G.LanzarMallaDelPueblo();
	EXPECT_TRUE(Posiciones(*A, 0).empty());
	Fotograma();
	EXPECT_EQ(Posiciones(*A, 0), SolidasA);
	EXPECT_EQ(Posiciones(*A, 1), SueltasA);
	EXPECT_TRUE(Posiciones(*B, 0).empty());
	G.LanzarMallaDelPueblo(); // C is gone: B is next
	Fotograma();
	EXPECT_EQ(Posiciones(*B, 0), SolidasB);
	EXPECT_TRUE(G.MallasPedidas.empty());
	EXPECT_FALSE(G.MallaEnCurso);
}
