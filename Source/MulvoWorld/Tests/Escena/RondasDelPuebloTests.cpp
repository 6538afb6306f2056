// The village rounds' clocks, the boards' texts and the route point.
#include "Escena/rondas_del_pueblo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

// Feeds hand-built clocks, days and routes to the round functions and compares the results with
// worked values, without starting a game world. The car transporter, butane lorry and route tests
// walk tables of cases. The tanker and board tests instead keep one struct and change it step by
// step, so their checks depend on the statements before them.
bool PuntoDelRecorrido(const TArray<FVector>& Ruta, double Fraccion, FVector& Punto, FVector& Direccion);

TEST(RondasDelPueblo, CarTransporterOfThreeCars)
{
	struct Caso { double Minuto; bool Trabaja; double Fraccion; int32_t Descargados, Actual; double Avance; bool Saliendo; };
	// The approach runs from 605 to 630, so 617.5 is half way. Each car takes 12 minutes, so 660
	// is half way through the third, and the exit lasts from 666 to 686. Minute 666 still counts
	// as unloading: three cars are down and Actual stays at the last index, 2.
	for (const Caso& C : {Caso{604, false, 0, 0, -1, 0, false}, Caso{605, true, 0, 0, -1, 0, false}, Caso{617.5, true, 0.5, 0, -1, 0, false},
	         Caso{630, true, 1, 0, 0, 0, false}, Caso{654, true, 1, 2, 2, 0, false}, Caso{660, true, 1, 2, 2, 0.5, false},
	         Caso{666, true, 1, 3, 2, 0, false}, Caso{676, true, 0.5, 3, -1, 0, true}, Caso{686, true, 1, 3, -1, 0, true},
	         Caso{686.5, false, 0, 0, -1, 0, false}})
	{
		const EstadoDelPortacoches E = estado_del_portacoches(C.Minuto, 3);
		EXPECT_EQ(E.Trabaja, C.Trabaja) << C.Minuto;
		if (!C.Trabaja) continue;
		EXPECT_NEAR(E.Fraccion, C.Fraccion, 1e-9) << C.Minuto;
		EXPECT_EQ(E.Descargados, C.Descargados) << C.Minuto;
		EXPECT_EQ(E.Actual, C.Actual) << C.Minuto;
		EXPECT_NEAR(E.Avance, C.Avance, 1e-9) << C.Minuto;
		EXPECT_EQ(E.Saliendo, C.Saliendo) << C.Minuto;
	}
	// With three cars, minute 640 falls in the unloading, so here it is the zero count that keeps
	// the lorry idle, not the clock.
	EXPECT_FALSE(estado_del_portacoches(640, 0).Trabaja);
}

TEST(RondasDelPueblo, TankerAndButaneLorry)
{
	// The station's state at 8:34 says a delivery is due today.
	EstadoDeGasolinera S;
	S.Abierta = true;
	S.DiaDelReparto = 20;
	FaseDeLaManana F;
	fase_de_la_manana(F, 20, 560, S);
	EXPECT_EQ(F.Activa, 1);
	EXPECT_EQ(F.Descargando, 1);
	EXPECT_EQ(F.Llegada, 1.0);
	EXPECT_NEAR(F.Descarga, 0.5, 1e-12);
	fase_de_la_manana(F, 20, 590, S);
	EXPECT_EQ(F.Saliendo, 1);
	EXPECT_NEAR(F.Salida, 0.5, 1e-12);
	// F still holds the exit phase of the previous call, so this also requires Activa to be
	// cleared.
	fase_de_la_manana(F, 20, 514, S);
	EXPECT_EQ(F.Activa, 0);
	fase_de_la_manana(F, 20, 600, S);
	EXPECT_EQ(F.Activa, 0);
	S.DiaDelReparto = 21;
	fase_de_la_manana(F, 20, 560, S);
	EXPECT_EQ(F.Activa, 0);

	struct Caso { int32_t Dia; double Minuto; bool Visible, Invertida, Parado; double Fraccion; };
	// Day -6 is exactly a week before day 1, yet at minute 630 the lorry shows only on day 1.
	for (const Caso& C : {Caso{2, 630, false, false, false, 0}, Caso{1, 630, true, true, false, 0.5}, Caso{1, 665, true, false, true, 0},
	         Caso{4, 750, true, false, false, 1}, Caso{4, 751, false, false, false, 0}, Caso{8, 599, false, false, false, 0},
	         Caso{-6, 630, false, false, false, 0}})
	{
		const EstadoDelButanero B = estado_del_butanero(C.Dia, C.Minuto);
		EXPECT_EQ(B.Visible, C.Visible) << C.Dia << " " << C.Minuto;
		if (!C.Visible) continue;
		EXPECT_EQ(B.Invertida, C.Invertida) << C.Minuto;
		EXPECT_EQ(B.Parado, C.Parado) << C.Minuto;
		EXPECT_NEAR(B.Fraccion, C.Fraccion, 1e-12) << C.Minuto;
	}
}

TEST(RondasDelPueblo, BoardsTexts)
{
	CadenaDelDia C;
	EXPECT_EQ(texto_de_la_cooperativa(C),
		"Cooperativa del campo. Hoy entra: nada del campo (no es temporada). En la comarca: todo parado. 0 empleos en las fabricas.");
	C.ProduccionDeHoy[9] = 5000;  // aggregates never
	C.ProduccionDeHoy[1] = 1200;
	C.EntradaDeHoy[10] = 100;     // the concrete plant never
	C.EntradaDeHoy[0] = 50;
	// Index 10 is the flour in this array but the concrete plant in EntradaDeHoy; 37.4 is printed
	// as 37 kg.
	C.SalidaDeHoy[10] = 37.4;
	C.EmpleosDeHoy = 8;
	EXPECT_EQ(texto_de_la_cooperativa(C),
		"Cooperativa del campo. Hoy entra: 1200 kg de cebada. En la comarca: harinera: 37 kg de harina. 8 empleos en las fabricas.");
	const std::string T = texto_de_precios_de_la_tienda(C);
	EXPECT_EQ(T.rfind("Hoy en la tienda (IVA incluido): 0 barra de pan ", 0), 0u) << T;
	EXPECT_NE(T.find("; 9 lechuga "), std::string::npos) << T;
	EXPECT_NE(T.find(" (de fuera)"), std::string::npos) << T;
	EXPECT_EQ(T.substr(T.size() - 26), ". Comprar: mulvo.Tienda n.");
}

TEST(RondasDelPueblo, PointOfARoute)
{
	FVector P, D;
	TArray<FVector> Uno = {FVector(1, 2, 3)};
	EXPECT_FALSE(PuntoDelRecorrido(Uno, 0.5, P, D));
	const TArray<FVector> R = {FVector(0, 0, 0), FVector(100, 0, 10), FVector(100, 300, 40)};
	struct Caso { double F; FVector Punto, Direccion; };
	// Lengths are taken on the ground plan: 100 + 300 = 400, so 0.5 lies 100 into the second leg,
	// a third of the rise from 10 to 40, at height 20. Exactly on the corner the first leg's
	// direction holds, and fractions outside 0 to 1 stop at the ends.
	for (const Caso& C : {Caso{-1, {0, 0, 0}, {1, 0, 0}}, Caso{0.25, {100, 0, 10}, {1, 0, 0}}, Caso{0.5, {100, 100, 20}, {0, 1, 0}},
	         Caso{2, {100, 300, 40}, {0, 1, 0}}})
	{
		ASSERT_TRUE(PuntoDelRecorrido(R, C.F, P, D));
		EXPECT_NEAR(FVector::Dist(P, C.Punto), 0.0, 1e-9) << C.F;
		EXPECT_NEAR(FVector::Dist(D, C.Direccion), 0.0, 1e-9) << C.F;
	}
	// These points differ only in height, so the plan length is zero: the call still succeeds,
	// with the last point and a null direction.
	const TArray<FVector> Quieta = {FVector(5, 5, 0), FVector(5, 5, 0), FVector(5, 5, 9)};
	ASSERT_TRUE(PuntoDelRecorrido(Quieta, 0.5, P, D));
	EXPECT_EQ(P, FVector(5, 5, 9));
	EXPECT_EQ(D, FVector(0, 0, 0));
}
