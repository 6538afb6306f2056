/*
 * Checks choices made by word and by distance: which premises a search word picks, which door or
 * zone is nearer, and which train bodies count as sources near the listener. local_elegido judges
 * one door at a time, while mas_cercano keeps the running best in a variable that the caller
 * passes through the loop. Positions are in centimetres, but the train distances come out in
 * metres.
 */
#include "Empresas/busqueda_de_locales.h"
#include "Edificios/ocupantes_de_local.h"
#include "Empresas/empresa.h"
#include "Escena/fuentes_de_tren.h"
#include "Framework/Actor.h"
#include "Framework/World.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	PuertaDeLocal puerta(int64_t Clave, TipoDeLocal Tipo, bool Vacio, double X = 0, double Y = 0, double Z = 0)
	{
		PuertaDeLocal D;
		D.Clave = Clave;
		D.Datos.tipo = Tipo;
		D.Datos.estado = Vacio ? 1 : 0;
		D.Posicion[0] = X, D.Posicion[1] = Y, D.Posicion[2] = Z;
		return D;
	}
}

TEST(BusquedaDeLocalesTest, WordsPickPremises)
{
	Empresa E;
	NegocioDeEmpresa Abierto, Cerrado;
	Abierto.ClaveDelLocal = 11, Abierto.Estado = 2;
	Cerrado.ClaveDelLocal = 12, Cerrado.Estado = 3;
	E.Negocios = {Abierto, Cerrado};
	// The three keys differ (11 open, 12 closed, 13 the seat), so a wrong match shows up. A door
	// with key 0 matches neither propio nor sede.
	E.TieneSede = true;
	E.Sede.ClaveDelSolar = 13;
	const int32_t Martes = 1, Mediodia = 12 * 60, Noche = 23 * 60;
	// These guard the table: its noon and night rows mean something only while trade 2 is open at
	// noon and shut at 23:00 on a Tuesday.
	ASSERT_TRUE(oficio_abierto(2, Martes, Mediodia));
	ASSERT_FALSE(oficio_abierto(2, Martes, Noche));
	struct Caso
	{
		const char* Palabra;
		PuertaDeLocal Puerta;
		int32_t Minuto;
		bool Elegido;
	};
	// The star asks for an occupied front within opening hours, while part of a trade's name also
	// finds it at night. An empty word picks nothing, although an empty string is contained in any
	// name.
	const Caso Casos[] = {
	    {"propio", puerta(11, 2, false), Mediodia, true},
	    {"PROPIO", puerta(11, 2, false), Mediodia, true},
	    {"propio", puerta(12, 2, false), Mediodia, false}, // closed: entry state 3
	    {"propio", puerta(0, 2, false), Mediodia, false},
	    {"sede", puerta(13, 2, false), Mediodia, true},
	    {"sede", puerta(0, 2, false), Mediodia, false},
	    {"*", puerta(1, 2, false), Mediodia, true},
	    {"*", puerta(1, 2, false), Noche, false}, // out of the trade's hours
	    {"*", puerta(1, 2, true), Mediodia, false}, // vacant: never by "*"
	    {"vacio", puerta(1, 2, true), Mediodia, true},
	    {"Vacio", puerta(1, 2, false), Mediodia, false},
	    {"pan", puerta(1, 2, false), Noche, true}, // "panaderia" holds it, in any letter case
	    {"DERIA", puerta(1, 2, false), Noche, true},
	    {"pan", puerta(1, 2, true), Mediodia, false},
	    {"pan", puerta(1, 6, false), Mediodia, false},
	    {"", puerta(1, 6, false), Mediodia, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(local_elegido(C.Palabra, C.Puerta, E, Martes, C.Minuto), C.Elegido) << C.Palabra << " " << C.Puerta.Clave;
}

TEST(BusquedaDeLocalesTest, NearestDoorAndZoneOrder)
{
	// Equal horizontal distances keep the first; 4 m above is never taken; only strictly nearer replaces.
	const PuertaDeLocal Puertas[] = {puerta(1, 2, false, 300, 0, 0), puerta(2, 2, false, 0, 300, 399), puerta(3, 2, false, 10, 0, 400),
	                                 puerta(4, 2, false, 0, 200, -400), puerta(5, 2, false, -299, 0, -399.9)};
	// Mejor holds a squared distance. Door 1 sets 90000, door 2 ties, doors 3 and 4 fail on
	// height, and door 5 wins with 299 * 299 = 89401.
	double Mejor = 1e18;
	int64_t Hallada = 0;
	for (const PuertaDeLocal& D : Puertas)
		if (mas_cercano(D, 0, 0, 0, Mejor)) Hallada = D.Clave;
	EXPECT_EQ(Hallada, 5);
	EXPECT_DOUBLE_EQ(Mejor, 299.0 * 299.0);
	// This is squared too, so 100 stands for 10 cm and door 1, at 90000, is refused.
	double Lejos = 100.0;
	EXPECT_FALSE(mas_cercano(Puertas[0], 0, 0, 0, Lejos)); // not within the best so far

	EXPECT_TRUE(zona_antes(1, 0, 0, 2, 400000.0, 0.0));
	EXPECT_FALSE(zona_antes(0, 2, 1, 0, 400000.0, 0.0));
	EXPECT_FALSE(zona_antes(1, 0, 0, 1, 0.0, 0.0)); // equal distances: neither first
}

TEST(FuentesDeTrenTest, BodiesWithin1500mOfTheListener)
{
	UWorld* W = NewObject<UWorld>();
	const auto tren = [&](double X) {
		AActor* A = W->SpawnActor<AActor>(FTransform());
		USceneComponent* Raiz = NewObject<USceneComponent>(A);
		// The root goes in before the location is set, because an actor's location is kept by its
		// root component.
		A->SetRootComponent(Raiz);
		A->SetActorLocation(FVector(X, 0, 0));
		return A;
	};
	AActor* Limite = tren(150000.0);
	AActor* Dentro = tren(149999.0);
	AActor* Oculto = tren(1000.0);
	Oculto->SetActorHiddenInGame(true);
	AActor* SinRaiz = W->SpawnActor<AActor>(FTransform(FVector(5e7, 0, 0)));
	SinRaiz->SetRootComponent(nullptr);
	FuentesDeTren F{0, 0, 0, {}};
	// The cast gives the braced list a single element type; a bare nullptr would stop the
	// deduction.
	for (AActor* A : {Limite, Dentro, Oculto, SinRaiz, static_cast<AActor*>(nullptr)}) anadir_fuente_de_tren(F, A);
	ASSERT_EQ(F.Candidatos.size(), 2u);
	// Candidates keep the order in which they were added, so 1499.99 m comes before 0. The body at
	// exactly 150000 cm is already too far.
	EXPECT_EQ(F.Candidatos[0].second, Dentro);
	EXPECT_NEAR(F.Candidatos[0].first, 1499.99, 1e-9);
	EXPECT_EQ(F.Candidatos[1].second, SinRaiz); // measured from the engine origin
	EXPECT_DOUBLE_EQ(F.Candidatos[1].first, 0.0);
	FuentesDeTren Abajo{0, 0, -10000.0, {}};
	anadir_fuente_de_tren(Abajo, Dentro); // 100 m below: 1,503 m in three dimensions
	EXPECT_TRUE(Abajo.Candidatos.empty());
	delete W;
}
