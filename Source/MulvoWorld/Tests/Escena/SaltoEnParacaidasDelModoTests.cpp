// A parachute jump in the game: the course and money rules refuse before anything is launched; a
// tandem is booked at the nearest field with a drop zone, the instructor takes the student out 3 s
// after the green light, and the fall, the opening and the canopy end in a landing and the log.
#include "avisos_de_prueba.h"
#include "mundo_de_prueba.h"

#include "Aviacion/salto_en_paracaidas.h"
#include "Actores/MulvoCampana.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/vuelo_vivo.h"
#include "Hogar/MulvoPlayerController.h"

#include "Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(SaltoEnParacaidasDelModo, RefusalsLaunchNothingAndChargeNothing)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(C, nullptr);
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
	struct Caso { int32 Niveles; int32 Dinero; const char* Palabra; const char* Aviso; };
	const Caso Casos[] = {
		{7, 100000, "AfF", "Ya tienes el curso AFF: ahora saltas solo"},
		{6, 100000, "SOLO", "Para saltar solo hace falta el curso AFF: llevas 6 de 7 niveles"},
		{0, 24999, "tandem", "No tienes bastante dinero para el salto: 25000 pts"},
		{0, 27999, "aff", "No tienes bastante dinero para el salto: 28000 pts"},
	};
	for (const Caso& K : Casos)
	{
		C->Saltos.NivelAff = K.Niveles;
		C->Dinero = K.Dinero;
		Avisos.Reset();
		G.SaltarEnParacaidas(FString(K.Palabra));
		ASSERT_EQ(Avisos.Num(), 1) << K.Palabra;
		EXPECT_TRUE(Avisos[0].Contains(K.Aviso)) << *Avisos[0];
		EXPECT_TRUE(G.VuelosVivos.empty());
		EXPECT_EQ(C->Dinero, K.Dinero);
	}
	FLog::QuitarObservador(Observador);
}

TEST(SaltoEnParacaidasDelModo, ATandemFromBookingToTheLandingAndTheLog)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(C, nullptr);
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
	const auto hay = [&](const char* Texto) {
		for (const FString& A : Avisos)
			if (A.Contains(Texto)) return true;
		return false;
	};
	C->Dinero = 30000;
	G.SaltarEnParacaidas(FString("tandem"));
	ASSERT_EQ(G.VuelosVivos.size(), 1u) << (Avisos.Num() ? *Avisos.Last() : "");
	FVueloVivo& V = *G.VuelosVivos[0];
	EXPECT_TRUE(V.avion_de_saltos);
	EXPECT_TRUE(hay("Salto tandem en ")) << *Avisos.Last();
	EXPECT_TRUE(hay("El avion sube a 4.000 m; viento de "));
	EXPECT_EQ(C->Dinero, 5000);
	EXPECT_TRUE(C->EnElSalto);
	// A second booking while this one waits does nothing.
	G.SaltarEnParacaidas(FString("tandem"));
	EXPECT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_EQ(C->Dinero, 5000);

	// The run-in: past the exit point the light comes on; 3 s later the instructor jumps with the student.
	size_t Fin = 0;
	while (Fin < V.piloto.ruta.size() && V.piloto.ruta[Fin].nombre != "FIN") ++Fin;
	ASSERT_LT(Fin, V.piloto.ruta.size());
	V.piloto.punto_actual = Fin;
	for (int32 I = 0; I < 3; ++I) G.LuzVerde(V, 1.0f);
	EXPECT_TRUE(V.luz_verde);
	EXPECT_TRUE(hay("Luz verde: puerta abierta. Instructor: a la puerta, cabeza arriba, arco... y fuera"));
	EXPECT_EQ(G.Salto, nullptr);
	G.LuzVerde(V, 0.2f);
	ASSERT_NE(G.Salto, nullptr);
	EXPECT_FALSE(V.avion_de_saltos);
	EXPECT_TRUE(hay("Fuera. El instructor abre el freno: a 190 km/h"));
	EstadoDeSalto& S = *G.Salto;
	EXPECT_EQ(S.fase, FaseDelSalto::CaidaLibre);
	EXPECT_EQ(S.masa, 170);
	EXPECT_EQ(S.entorno.area, 34);
	EXPECT_TRUE(S.cuerpo.IsValid());
	EXPECT_EQ(S.instructores.size(), 1u);
	// Out at 4000 m above the field (the test's aircraft stood on the ground).
	const double Suelo = S.altura_del_suelo(S.posicion[0], S.posicion[1]);
	S.posicion[2] = -(Suelo + 4000);

	bool bCampana = false, bEnTierra = false;
	for (int32 F = 0; F < 60 * 600 && G.Salto; ++F)
	{
		G.ActualizarSalto(1.0f / 60);
		if (!G.Salto) break;
		bCampana = bCampana || G.Salto->fase == FaseDelSalto::Campana;
		bEnTierra = bEnTierra || G.Salto->fase == FaseDelSalto::EnTierra;
		if (G.Salto->fase == FaseDelSalto::Campana)
		{
			EXPECT_TRUE(G.Salto->campana.IsValid());
		}
	}
	EXPECT_TRUE(bCampana);
	EXPECT_TRUE(bEnTierra);
	EXPECT_EQ(G.Salto, nullptr);
	EXPECT_TRUE(hay("El instructor abre a 1.500 m"));
	EXPECT_TRUE(hay("Campana abierta y cuadrada. Mandos en las manos: A y D giran, S frena"));
	EXPECT_TRUE(hay("En el suelo, de pie, a ") || hay("Toma dura a "));
	EXPECT_EQ(C->Saltos.Saltos, 1);
	EXPECT_EQ(C->Saltos.SaltosEnTandem, 1);
	EXPECT_EQ(C->Saltos.MejorDistancia, -1); // a tandem counts no distance
	EXPECT_FALSE(C->EnElSalto);
	EXPECT_FALSE(M.Peon()->IsHidden());
	FLog::QuitarObservador(Observador);
}

// A solo jumper who does not go out lands with the aircraft and loses the jump.
TEST(SaltoEnParacaidasDelModo, ASoloJumperWhoStaysAboardLosesTheJump)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(C, nullptr);
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
	C->Saltos.NivelAff = 7;
	C->Dinero = 3000;
	G.SaltarEnParacaidas(FString("solo"));
	ASSERT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_EQ(C->Dinero, 0);
	FVueloVivo& V = *G.VuelosVivos[0];
	size_t Fin = 0;
	while (Fin < V.piloto.ruta.size() && V.piloto.ruta[Fin].nombre != "FIN") ++Fin;
	ASSERT_LT(Fin, V.piloto.ruta.size());
	V.piloto.punto_actual = Fin;
	for (int32 I = 0; I < 5; ++I) G.LuzVerde(V, 1.0f);
	EXPECT_EQ(G.Salto, nullptr); // nobody pushes a solo jumper
	EXPECT_TRUE(Avisos.Last().Contains("Luz verde: puerta abierta. Fuera (E)")) << *Avisos.Last();
	V.piloto.punto_actual = Fin + 1;
	V.piloto.fase = FaseDeVuelo::Detenido;
	G.LuzVerde(V, 0.1f);
	EXPECT_FALSE(V.luz_verde);
	EXPECT_FALSE(V.avion_de_saltos);
	EXPECT_EQ(V.plaza_en_cabina, 0);
	EXPECT_FALSE(C->EnElSalto);
	ASSERT_GE(Avisos.Num(), 2);
	EXPECT_TRUE(Avisos[Avisos.Num() - 2].Contains("Fin del vuelo"));
	EXPECT_TRUE(Avisos.Last().Contains("Has bajado en el avion: el salto no se devuelve"));
	FLog::QuitarObservador(Observador);
}

// A jump aircraft the jumper has left by any other way is an ordinary flight again: its light no
// longer pushes anybody out, the input leaves the jump and a new jump can be booked.
TEST(SaltoEnParacaidasDelModo, AJumpAircraftWithoutItsJumperIsReleased)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(C, nullptr);
	C->Dinero = 100000;
	G.SaltarEnParacaidas(FString("tandem"));
	ASSERT_EQ(G.VuelosVivos.size(), 1u);
	FVueloVivo& V = *G.VuelosVivos[0];
	G.AtenderSaltos();
	EXPECT_TRUE(V.avion_de_saltos); // still aboard: nothing changes
	EXPECT_TRUE(C->EnElSalto);
	G.BajarDelAvion(V);
	G.AtenderSaltos();
	EXPECT_FALSE(V.avion_de_saltos);
	EXPECT_FALSE(C->EnElSalto);
	V.luz_verde = 1;
	G.SaltarDelAvion(V);
	EXPECT_EQ(G.Salto, nullptr);
	G.SaltarEnParacaidas(FString("tandem"));
	EXPECT_EQ(G.VuelosVivos.size(), 2u);
}

// The orders of mulvo.Salto on an AFF jump: the climb skipped to the run-in, no exit before the
// light, then out with the use key, the student's own height, posture and toggles, and the log.
TEST(SaltoEnParacaidasDelModo, TheOrdersOfAnAffJump)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;
	const auto orden = [&](std::initializer_list<const char*> P) { G.OrdenDelSalto(Palabras(P)); };
	C->Dinero = 30000;
	G.SaltarEnParacaidas(FString("aff"));
	ASSERT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_TRUE(C->EnElSalto);
	FVueloVivo& V = *G.VuelosVivos[0];
	orden({"abrir", "900"}); // no jump yet: nothing
	EXPECT_EQ(G.AlturaDeAperturaPropia, -1);
	orden({"fuera"});
	EXPECT_TRUE(Av.Ultimo("Aun no hay luz verde"));

	orden({"SUBIR"});
	EXPECT_TRUE(Av.Ultimo("Veinte minutos de subida despues: 4.000 m, la pasada"));
	size_t Pasada = 0;
	while (V.piloto.ruta[Pasada].nombre != "PASADA") ++Pasada;
	EXPECT_EQ(V.piloto.punto_actual, Pasada);
	EXPECT_EQ(V.piloto.fase, FaseDeVuelo::EnRuta);
	EXPECT_NEAR(-V.avion.posicion[2], V.piloto.ruta[Pasada].altitud, 1e-6);
	EXPECT_NEAR(V.avion.posicion[0], V.piloto.ruta[Pasada - 1].x, 1e-6);
	EXPECT_NEAR(std::hypot(V.avion.velocidad[0], V.avion.velocidad[1], V.avion.velocidad[2]), 1.1 * V.piloto.ruta[Pasada].velocidad, 1.0);

	// At the light the use key takes the student out; the instructors do not push.
	V.piloto.punto_actual = Pasada + 2;
	G.LuzVerde(V, 0.5f);
	ASSERT_TRUE(V.luz_verde);
	C->PulsarUsar();
	ASSERT_NE(G.Salto, nullptr);
	EstadoDeSalto& S = *G.Salto;
	EXPECT_EQ(S.instructores.size(), 2u);
	orden({"abrir", "1600"});
	orden({"postura", "cabeza"});
	orden({"mandos", "0.5"});
	EXPECT_EQ(G.AlturaDeAperturaPropia, 1600);
	EXPECT_EQ(G.PosturaDelSalto, 2);
	EXPECT_EQ(G.MandosManualesDelSalto, 1);
	EXPECT_EQ(G.MandosDelSalto[0], 0.5);
	EXPECT_EQ(G.MandosDelSalto[1], 0.0);
	orden({"mandos", "suelta"});
	EXPECT_EQ(G.MandosManualesDelSalto, 0);
	const double Suelo = S.altura_del_suelo ? S.altura_del_suelo(S.posicion[0], S.posicion[1]) : 0.0;
	S.posicion[2] = -(Suelo + 1700.5);
	G.ActualizarSalto(1.0f / 60);
	EXPECT_EQ(S.postura, PosturaDeCaida::Cabeza);
	EXPECT_EQ(S.fase, FaseDelSalto::CaidaLibre);
	// Out of the aircraft, "fuera" says where the jumper is.
	orden({"fuera"});
	EXPECT_TRUE(Av.Ultimo("Ya has saltado: vas en caida libre"));
	// The view key flips the view once.
	C->PedirVistaDelSalto = 1;
	for (int32 F = 0; F < 60 * 10 && S.fase == FaseDelSalto::CaidaLibre; ++F) G.ActualizarSalto(1.0f / 60);
	EXPECT_EQ(S.vista_exterior, 1);
	EXPECT_EQ(C->PedirVistaDelSalto, 0);
	EXPECT_EQ(S.abierto_por_el_saltador, 1);
	EXPECT_TRUE(Av.Hay("1.700 m: mira el altimetro, despeja... y abre (E)"));
	EXPECT_TRUE(Av.Hay("Los instructores te sueltan y se van a abrir los suyos"));
	G.ActualizarSalto(1.0f / 60);
	EXPECT_TRUE(S.campana.IsValid());
	EXPECT_TRUE(S.instructores.empty());
	orden({"piloto"});
	EXPECT_EQ(G.PilotoDeCampanaPuesto, 1);
	orden({"fuera"});
	EXPECT_TRUE(Av.Ultimo("Ya has saltado: vas bajo la campana"));
	for (int32 F = 0; F < 60 * 600 && G.Salto; ++F) G.ActualizarSalto(1.0f / 60);
	EXPECT_EQ(G.Salto, nullptr);
	EXPECT_EQ(C->Saltos.Saltos, 1);
	EXPECT_FALSE(C->EnElSalto);
	const bool bDura = Av.Hay("Toma dura a ");
	EXPECT_EQ(C->Saltos.NivelAff, bDura ? 0 : 1);
	EXPECT_EQ(C->Saltos.MejorDistancia >= 0, !bDura);
}

TEST(SaltoEnParacaidasDelModo, TheSkydivingInputModeClearsTheStick)
{
	MundoDePrueba M;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	C->MoverPalanca(0.7, -0.2);
	C->PedirVistaDelSalto = 1;
	C->CambiarModo(true);
	EXPECT_TRUE(C->EnElSalto);
	EXPECT_EQ(C->MandosDeCabina.Palanca[0], 0.0);
	EXPECT_EQ(C->MandosDeCabina.HoraDeLaPalanca, -1.0);
	EXPECT_EQ(C->PedirVistaDelSalto, 0);
	// The view key asks the jump for its other view.
	C->CambiarVista();
	EXPECT_EQ(C->PedirVistaDelSalto, 1);
	C->CambiarModo(false);
	EXPECT_FALSE(C->EnElSalto);
}
