// The land around the home in a started world: the allotment's description by phase, once a
// day; the boundary stones of the parcel underfoot and its neighbours; the parcel under a point.
#include "Vida/MulvoVida.h"
#include "Vida/calles_del_pueblo.h"
#include "mundo_de_prueba.h"

#include "Vegetacion/MulvoVegetacion.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Carta/carreteras_en_la_carta.h"

#include <gtest/gtest.h>

TEST(HuertoDelModo, TextsAndOncePerDayAndPhase)
{
	struct Caso { uint8 Fase; int32 Dias, Crecimiento; uint8 Labor; const char* Texto; };
	const Caso Casos[] = {
		{0, 0, 0, 0, "Huerto en barbecho: la tierra descansa hasta la proxima siembra."},
		{1, 10, 80, 0, "Tierra arada y abonada: se planta tomate en 0 dias."},
		{1, 94, 80, 0, "Tierra arada y abonada: se planta tomate en 14 dias."},
		{2, 30, 80, 3, "tomate creciendo (40 %): se cosecha en 30 dias. Hoy toca: regar."},
		{2, 30, 80, 9, "tomate creciendo (40 %): se cosecha en 30 dias. Hoy toca: nada."},
		{3, 0, 80, 6, "tomate en cosecha: comida del huerto."},
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(AMulvoPrimeraEscenaGameMode::TextoDelHuerto(C.Fase, TEXT("tomate"), 0.4, C.Dias, C.Crecimiento, C.Labor).Utf8(), C.Texto);

	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.ActualizarHuerto();
	const int32 Clave = G.ClaveDelHuerto;
	EXPECT_EQ(Clave % 8 + (Clave / 8) * 8, Clave);
	EXPECT_EQ(Clave / 8, G.Dia);
	// A crop object of the allotment takes the description; the same day and phase change nothing again.
	AMulvoObjetoMundo* Cultivo = G.GenerarObjeto(FVector(), FRotator(), EMulvoObjetoTipo::Cultivo, TEXT("Cultivo"), 0, TEXT(""), 9);
	ASSERT_TRUE(Cultivo);
	G.Objetos.Add(Cultivo);
	G.ActualizarHuerto();
	EXPECT_TRUE(Cultivo->Texto.IsEmpty());
	G.ClaveDelHuerto = -1;
	G.ActualizarHuerto();
	EXPECT_FALSE(Cultivo->Texto.IsEmpty());
}

TEST(MojonesDelModo, StonesOfTheParcelUnderfootAndTheParcelUnderAPoint)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.CursoDeLaPartida);
	const FTransform Marco = G.MarcoDeLaCasa();
	mulvo::escena::Parcela P;
	// The house stands on the home plot.
	ASSERT_TRUE(G.ParcelaEn(Marco.GetLocation(), P));
	EXPECT_EQ(P.Id, 2u);

	// Standing on the home plot (urban land): no stones, and the earlier ones go.
	M.Peon()->SetActorLocation(Marco.GetLocation());
	G.FincaDeLosMojones = 0;
	G.ActualizarParcelaDelJugador();
	EXPECT_EQ(G.FincaDeLosMojones, 2u);
	EXPECT_EQ(G.Mojones.Num(), 0);

	// Out in the fields: four stones of the parcel and of each neighbour not done yet, once.
	const FVector Campo = Marco.TransformPosition(FVector(30000.0, 25000.0, 0.0));
	ASSERT_TRUE(G.ParcelaEn(Campo, P));
	if (P.Urbana) GTEST_SKIP() << "the test point fell on urban land";
	M.Peon()->SetActorLocation(Campo);
	G.ActualizarParcelaDelJugador();
	EXPECT_EQ(G.FincaDeLosMojones, P.Id);
	EXPECT_GE(G.Mojones.Num(), 4);
	EXPECT_EQ(G.Mojones.Num() % 4, 0);
	EXPECT_TRUE(G.Mojones[0]->Texto.Utf8().rfind("Linde de la finca ", 0) == 0);
	const int32 N = G.Mojones.Num();
	G.ActualizarParcelaDelJugador();
	EXPECT_EQ(G.Mojones.Num(), N);
}

// The parcel under a point is read in the plan of the house frame: the same parcel as through the whole
// frame (the ground under the house traced), near the house, in the fields, kilometres away and high up.
TEST(MojonesDelModo, TheParcelUnderAPointIsTheOneOfTheWholeHouseFrame)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.CursoDeLaPartida);
	const FTransform Marco = G.MarcoDeLaCasa(), Planta = G.MarcoDeLaCasaEnPlanta();
	EXPECT_EQ(Planta.GetRotation().X, Marco.GetRotation().X);
	EXPECT_EQ(Planta.GetRotation().Z, Marco.GetRotation().Z);
	EXPECT_EQ(Planta.GetTranslation().X, Marco.GetTranslation().X);
	EXPECT_EQ(Planta.GetTranslation().Y, Marco.GetTranslation().Y);
	struct Caso { double X, Y, Z; };
	for (const Caso K : {Caso{0, 0, 0}, Caso{1234.5, -678.9, 0}, Caso{30000, 25000, 0}, Caso{-41000, 17333.3, -900}, Caso{250000, -310000, 5000},
	                     Caso{-2.0e6, 1.5e6, 120000}})
	{
		const FVector Punto = Marco.TransformPosition(FVector(K.X, K.Y, K.Z));
		mulvo::escena::Parcela P;
		ASSERT_TRUE(G.ParcelaEn(Punto, P));
		const FVector Local = Marco.InverseTransformPosition(Punto) * 10.0;
		const bool bJuntoAVia = mulvo::escena::junto_a_una_via(G.EjesDelPueblo, int64(Punto.X * 10.0), int64(Punto.Y * 10.0));
		const mulvo::escena::Parcela Q = mulvo::escena::parcela_en(int64(Local.X), int64(Local.Y), G.Semilla, bJuntoAVia);
		EXPECT_EQ(P.Id, Q.Id) << K.X << " " << K.Y;
		EXPECT_EQ(P.X0, Q.X0) << K.X << " " << K.Y;
		EXPECT_EQ(P.Y1, Q.Y1) << K.X << " " << K.Y;
	}
}

TEST(MinimapaDelModo, RoadsAroundInDrawingOrder)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.ActualizarTramosCercanos(M.PosicionDelPeon());
	ASSERT_FALSE(G.TramosCercanos.empty());
	// Roads of classes 0 to 4, and the home village's streets as class 5, drawn first.
	size_t Calles = 0;
	for (size_t I = 0; I < G.TramosCercanos.size(); ++I)
	{
		EXPECT_LE(G.TramosCercanos[I].Clase, 5);
		Calles += G.TramosCercanos[I].Clase == 5;
		if (I > 0)
		{
			EXPECT_LE(mulvo::escena::estilo_de_via_en_carta(G.TramosCercanos[I - 1].Clase).Prioridad,
			          mulvo::escena::estilo_de_via_en_carta(G.TramosCercanos[I].Clase).Prioridad);
		}
	}
	EXPECT_EQ(Calles, G.ObrasDeCalle ? G.ObrasDeCalle->Obras.size() : 0u);
	// One outline per place of the home village; the stamp counts both.
	ASSERT_NE(G.Vida, nullptr);
	EXPECT_EQ(G.MarcasCercanas.size(), G.Vida->Sitios.size());
	EXPECT_FALSE(G.MarcasCercanas.empty());
	EXPECT_EQ(G.FirmaDeTramosCercanos, int32(G.TramosCercanos.size()) * 10000 + int32(G.MarcasCercanas.size()));
}

TEST(CartelesDelModo, SignsLetteredOnceThePlaceSignWithItsName)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoObjetoMundo* Lugar = G.GenerarObjeto(FVector(), FRotator(), EMulvoObjetoTipo::Cartel, TEXT("Cartel"), 0, TEXT(""), 9);
	AMulvoObjetoMundo* Tienda = G.GenerarObjeto(FVector(), FRotator(), EMulvoObjetoTipo::Ferreteria, TEXT("Tienda"), 0, TEXT(""), 9);
	AMulvoObjetoMundo* Roca = G.GenerarObjeto(FVector(), FRotator(), EMulvoObjetoTipo::Roca, TEXT("Roca"), 0, TEXT(""), 9);
	ASSERT_TRUE(Lugar && Tienda && Roca);
	G.Objetos.Add(Lugar);
	G.Objetos.Add(Tienda);
	G.Objetos.Add(Roca);
	G.NombreDelPueblo.Empty();
	G.RotularCarteles();
	EXPECT_FALSE(Lugar->TieneRotulo);
	EXPECT_TRUE(Tienda->TieneRotulo);
	EXPECT_FALSE(Roca->TieneRotulo);
	G.NombreDelPueblo = TEXT("Valdelagua");
	G.RotularCarteles();
	EXPECT_TRUE(Lugar->TieneRotulo);

	// The village's update letters the signs of the year: the same year leaves them, a new one letters
	// the boards and the shops' signs again, not the rock.
	G.ActualizarLetreros();
	Lugar->TieneRotulo = Tienda->TieneRotulo = 2;
	G.ActualizarLetreros();
	EXPECT_EQ(Lugar->TieneRotulo, 2);
	G.Dia += 400;
	Lugar->TieneRotulo = Tienda->TieneRotulo = 2;
	G.ActualizarLetreros();
	EXPECT_EQ(Lugar->TieneRotulo, 1);
	EXPECT_EQ(Tienda->TieneRotulo, 1);
	EXPECT_FALSE(Roca->TieneRotulo);
}

TEST(HuellasDelModo, TheFelledTreesStayOutOfTheVegetation)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Vegetacion);
	G.Vegetacion->TalasHechas.Add(999);
	G.ColocarHuellas({ArbolTalado{11, 0, 0, 1, 0, 500}, ArbolTalado{22, 1000, 0, 1, 0, 500}}, {});
	EXPECT_EQ(G.Vegetacion->TalasHechas.Num(), 2);
	EXPECT_TRUE(G.Vegetacion->TalasHechas.Contains(11));
	EXPECT_TRUE(G.Vegetacion->TalasHechas.Contains(22));
	EXPECT_TRUE(G.HuellasPorColocar);
}

TEST(FurgonetaDelModo, TuesdayVisitByTheMinute)
{
	using F = AMulvoPrimeraEscenaGameMode;
	struct Caso { int32 Dia; double Minuto; bool Visible, Parada, Vuelta; double Avance; };
	const Caso Casos[] = {
		{1, 585.0, true, false, false, 0.0},   // 09:45 the start of the route
		{1, 592.5, true, false, false, 0.5},   // 09:52:30 half-way
		{1, 600.0, true, true, false, 1.0},    // 10:00 standing
		{1, 620.0, true, true, false, 1.0},    // 10:20 standing
		{1, 627.5, true, false, true, 0.5},    // 10:27:30 half-way back
		{1, 635.0, true, false, true, 1.0},    // 10:35 at the route's start again
		{1, 635.0 + 1.0 / 60.0, false, false, false, 0.0}, // hidden from 10:35:01
		{1, 584.0, false, false, false, 0.0},
		{2, 600.0, false, false, false, 0.0},  // not on Wednesday
		{-6, 600.0, true, true, false, 1.0},   // a Tuesday before the first day
	};
	for (const Caso& C : Casos)
	{
		const F::FEstadoDeLaFurgoneta E = F::EstadoDeLaFurgoneta(C.Dia, C.Minuto / 60.0);
		EXPECT_EQ(E.bVisible, C.Visible) << C.Dia << " " << C.Minuto;
		if (!C.Visible) continue;
		EXPECT_EQ(E.bParada, C.Parada) << C.Minuto;
		EXPECT_EQ(E.bVuelta, C.Vuelta) << C.Minuto;
		EXPECT_NEAR(E.Avance, C.Avance, 1e-9) << C.Minuto;
	}
}
