#include "avisos_de_prueba.h"
#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Core/Log.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// In steady flight at that height of the wheels above the ground, heading 120 degrees.
	void en_el_aire(FVueloVivo& V, double Altura)
	{
		Avion& A = V.avion;
		const double Suelo = V.entorno.AlturaDelSuelo(A.posicion[0], A.posicion[1]);
		A.ColocarEnElAire(A.posicion[0], A.posicion[1], -(Suelo + V.tipo.AlturaDeTren + Altura), 120.0 * 3.14159265358979323846 / 180.0, 50.0, 0.05,
			A.combustible, A.carga);
	}
}

TEST(ALosMandos, TakingTheControlsOrdersAndGettingOut)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;

	EXPECT_FALSE(G.Pilotar(Palabras({"xyz"}), false));
	EXPECT_TRUE(Av.Ultimo("No hay avion xyz")) << *Av.Lineas.Last();
	EXPECT_TRUE(G.VuelosVivos.empty());

	ASSERT_TRUE(G.Pilotar({}, false));
	FVueloVivo* V = G.VueloALosMandos();
	ASSERT_NE(V, nullptr);
	EXPECT_EQ(V->tipo.Id, "monomotor_ala_alta");
	EXPECT_TRUE(Av.Ultimo(": a los mandos. Freno de aparcamiento puesto (B)")) << *Av.Lineas.Last();
	EXPECT_TRUE(Av.Ultimo(*FString::Printf(", pista %02d:", numero_de_pista(V->piloto.pista.rumbo))));
	EXPECT_EQ(V->plaza_en_cabina, 3);
	EXPECT_TRUE(C->EnLaCabina);
	EXPECT_TRUE(M.Peon()->IsHidden());
	ASSERT_NE(V->cabina, nullptr);
	EXPECT_TRUE(V->cabina->Construida);
	const Mandos& Mj = V->mandos_del_piloto->mandos;
	EXPECT_EQ(V->mandos_del_piloto->freno_de_aparcamiento, 1);
	// A second aircraft is refused while this one is flown.
	EXPECT_FALSE(G.Pilotar({}, false));

	// Orders, one after another on the same aircraft.
	const int32 Filas = filas_de_flaps(V->tipo);
	ASSERT_GE(Filas, 2);
	struct Orden
	{
		std::initializer_list<const char*> Palabras;
		double Gases;
		int32 Flaps;
		bool Frenos;
	};
	for (const Orden& O : {Orden{{"gases"}, 1, 1, false}, Orden{{"gases", "0.3"}, 0.3, 1, false}, Orden{{"gases", "1.7"}, 1, 1, false},
		     Orden{{"flaps", "9"}, 1, Filas - 1, false}, Orden{{"flaps", "-2"}, 1, 0, false}, Orden{{"frenos"}, 1, 0, true},
		     Orden{{"gases", "0"}, 0, 0, true}, Orden{{"frenos", "0"}, 0, 0, false}})
	{
		G.OrdenAlAvion(Palabras(O.Palabras));
		EXPECT_DOUBLE_EQ(Mj.gases, O.Gases) << *FString::Join(Palabras(O.Palabras), TEXT(" "));
		EXPECT_EQ(Mj.punto_de_flaps, O.Flaps) << *FString::Join(Palabras(O.Palabras), TEXT(" "));
		EXPECT_EQ(C->MandosDeCabina.Frenos, O.Frenos) << *FString::Join(Palabras(O.Palabras), TEXT(" "));
	}

	// The altimeter takes settings between 900 and 1100 hPa only.
	G.Qnh(1100);
	EXPECT_DOUBLE_EQ(V->instrumentos->qnh_ajustado, 1013.25);
	G.Qnh(1013.2);
	EXPECT_DOUBLE_EQ(V->instrumentos->qnh_ajustado, 1013.2);
	G.ActualizarVueloALosMandos(*V, 0.f);
	G.PasoDelVueloABordo(*V, 0.1f);
	const TArray<FString> Lecturas = G.InformeDeInstrumentos();
	ASSERT_GE(Lecturas.Num(), 10);
	EXPECT_TRUE(Lecturas[2].StartsWith("Altimetro: ")) << *Lecturas[2];
	EXPECT_TRUE(Lecturas[2].Contains("QNH 1013.2 hPa")) << *Lecturas[2];

	// Rolling at 2 m/s the player stays; standing still the player walks 7 m to its right.
	V->avion.velocidad = {2, 0, 0};
	EXPECT_FALSE(G.BajarDelAvionALosMandos());
	EXPECT_TRUE(Av.Ultimo("Para el avion antes de bajarte"));
	EXPECT_EQ(V->a_los_mandos, 1);
	V->avion.velocidad = {0, 0, 0};
	const FVector Derecha = V->actor.Get()->GetActorTransform().TransformPosition(FVector(0, 700, 0));
	EXPECT_TRUE(G.BajarDelAvionALosMandos());
	EXPECT_TRUE(Av.Ultimo("Fin del vuelo"));
	EXPECT_EQ(V->a_los_mandos, 0);
	EXPECT_EQ(V->plaza_en_cabina, 0);
	EXPECT_EQ(V->piloto.fase, 8);
	EXPECT_FALSE(C->EnLaCabina);
	EXPECT_FALSE(M.Peon()->IsHidden());
	EXPECT_NEAR((M.Peon()->GetActorLocation() - Derecha).Size2D(), 0, 1);
	EXPECT_EQ(Cast<ACharacter>(M.Peon())->GetCharacterMovement()->MovementMode, MOVE_Walking);

	// As observer of a circuit: the jump seat, the pilot reading the list before take-off.
	ASSERT_TRUE(G.IrDeCopiloto(FString(), true));
	EXPECT_TRUE(Av.Ultimo(": vas de observador")) << *Av.Lineas.Last();
	FVueloVivo* O = G.VueloPilotado();
	ASSERT_NE(O, nullptr);
	EXPECT_EQ(O->plaza_en_cabina, 2);
	EXPECT_EQ(O->lista->Fase, 2);
	EXPECT_NE(O->tripulacion[0].Get(), nullptr);
	// Looking about the cockpit: ahead 6 degrees down, or 70 degrees right and 18 down, with the aircraft.
	const FRotator Avion = O->actor.Get()->GetActorRotation();
	for (const auto& [Hacia, Giro, Cabeceo] : {std::tuple{1, 0.0, -6.0}, std::tuple{2, 70.0, -18.0}})
	{
		G.MirarPanel(Hacia);
		const FRotator Vista = M.Mundo->GetFirstPlayerController()->GetControlRotation();
		EXPECT_NEAR(FRotator::NormalizeAxis(Vista.Yaw - Avion.Yaw - Giro), 0, 1.0) << Hacia;
		EXPECT_NEAR(Vista.Pitch, Avion.Pitch + Cabeceo, 1.0) << Hacia;
	}
	EXPECT_FALSE(G.IrDeCopiloto(FString("monomotor_ala_alta"), false));
}

TEST(ALosMandos, EachFrameInputsAutopilotLandingAndCrash)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	Avisos Av;
	ASSERT_TRUE(G.Pilotar({}, false));
	FVueloVivo& V = *G.VueloALosMandos();
	Avion& A = V.avion;
	Mandos& Mj = V.mandos_del_piloto->mandos;
	PilotoAutomatico& PA = *V.piloto_del_jugador;
	FMandosDeCabina& E = C->MandosDeCabina;

	// The autopilot key: refused at 60 m above the ground, engaged at 61 m on the heading, the
	// altitude to the nearest 100 ft, at least the climb speed.
	for (const auto& [Altura, bConecta] : {std::pair{60.0, false}, std::pair{61.0, true}})
	{
		en_el_aire(V, Altura);
		PA.conectado = 0;
		E.PedirPilotoAutomatico = true;
		G.ActualizarVueloALosMandos(V, 0.f);
		EXPECT_EQ(PA.conectado, bConecta) << Altura;
		EXPECT_FALSE(E.PedirPilotoAutomatico);
		EXPECT_TRUE(Av.Ultimo(bConecta ? "Piloto automatico: mantiene rumbo y altitud" : "El piloto automatico no conecta por debajo de 200 ft"));
	}
	EXPECT_NEAR(PA.rumbo, 120, 1e-6);
	EXPECT_DOUBLE_EQ(PA.altitud, 100.0 * std::round(-A.posicion[2] * 0.03280839895013123));
	EXPECT_GE(PA.velocidad, PA.velocidades.subida * 1.9438444924406046);
	E.PedirPilotoAutomatico = true;
	G.ActualizarVueloALosMandos(V, 0.f);
	EXPECT_EQ(PA.conectado, 0);
	EXPECT_TRUE(Av.Ultimo("Piloto automatico desconectado"));

	// "pa" with three numbers: heading, altitude and speed with the autothrottle; with two, the current state.
	G.OrdenAlAvion(Palabras({"pa", "90", "5000", "120"}));
	EXPECT_EQ(PA.conectado, 1);
	EXPECT_DOUBLE_EQ(PA.rumbo, 90);
	EXPECT_DOUBLE_EQ(PA.altitud, 5000);
	EXPECT_DOUBLE_EQ(PA.velocidad, 120);
	EXPECT_EQ(PA.autogases, 1);
	G.OrdenAlAvion(Palabras({"pa", "90", "5000"}));
	EXPECT_NEAR(PA.rumbo, 120, 1e-6);
	G.OrdenAlAvion(Palabras({"pa", "no"}));
	EXPECT_EQ(PA.conectado, 0);

	// The stick: a fresh deflection moves the elevator at most 0.1 s worth even in a 0.3 s frame;
	// one 0.15 s old reads as centred.
	M.Mundo->Tick(1.f);
	const double Ahora = M.Mundo->GetTimeSeconds();
	ASSERT_GE(Ahora, 1.0);
	struct Palanca
	{
		double Edad, Profundidad;
	};
	for (const Palanca& P : {Palanca{0.0, -0.1 * 1.4285714285714286}, Palanca{0.15, 0.0}})
	{
		en_el_aire(V, 300);
		Mj.profundidad = 0;
		E.Palanca[0] = 1;
		E.HoraDeLaPalanca = Ahora - P.Edad;
		G.ActualizarVueloALosMandos(V, 0.3f);
		EXPECT_NEAR(Mj.profundidad, P.Profundidad, 1e-9) << P.Edad;
	}
	E.HoraDeLaPalanca = -1;

	// Rolling at 1 m/s or less adds no flight time; faster it does.
	for (const auto& [Velocidad, bCuenta] : {std::pair{0.5, false}, std::pair{6.0, true}})
	{
		A.ColocarEnTierra(V.piloto.pista.x, V.piloto.pista.y, V.piloto.pista.rumbo, V.entorno, A.combustible, A.carga);
		for (int32 I = 0; I < 60; ++I) G.ActualizarVueloALosMandos(V, 1.f / 60);
		A.velocidad = {Velocidad * std::cos(V.piloto.pista.rumbo), Velocidad * std::sin(V.piloto.pista.rumbo), 0};
		V.mandos_del_piloto->freno_de_aparcamiento = 0;
		const double Antes = V.tiempo_de_vuelo;
		G.ActualizarVueloALosMandos(V, 0.01f);
		EXPECT_EQ(V.tiempo_de_vuelo > Antes, bCuenta) << Velocidad;
	}

	// A first contact at 130 ft/min: a good landing at the departure field.
	const int32 Tomas = V.tomas;
	V.en_ruedas = 0;
	A.ruedas_en_tierra = 3;
	A.velocidad_de_toma = 130 / 196.85039370078738;
	G.ActualizarVueloALosMandos(V, 0.f);
	EXPECT_TRUE(Av.Ultimo("Buena toma: 130 ft/min")) << *Av.Lineas.Last();
	EXPECT_EQ(V.tomas, Tomas + 1);
	EXPECT_EQ(V.tomas_fuera, 0);
	EXPECT_EQ(V.ultimo_aerodromo, FString(V.aerodromo.Codigo.c_str()));

	// A crash: told once; the throttle and the autopilot key act no more.
	A.accidentado = 1;
	A.velocidad_de_toma = 10;
	const int32 Antes = Av.Lineas.Num();
	G.ActualizarVueloALosMandos(V, 0.f);
	ASSERT_EQ(Av.Lineas.Num(), Antes + 1);
	EXPECT_TRUE(Av.Ultimo("Accidente: el avion toco a 1969 ft/min")) << *Av.Lineas.Last();
	E.Gases = 1;
	E.PedirPilotoAutomatico = true;
	for (int32 I = 0; I < 10; ++I) G.ActualizarVueloALosMandos(V, 0.1f);
	EXPECT_EQ(Av.Lineas.Num(), Antes + 1);
	EXPECT_EQ(Mj.gases, 0);
	EXPECT_EQ(PA.conectado, 0);
	EXPECT_EQ(V.mandos_del_piloto->freno_de_aparcamiento, 1);
}

TEST(ALosMandos, RotorcraftOrdersEngineFailureAndGettingOff)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	Avisos Av;
	G.PilotarHelicoptero(FString("ep138"));
	ASSERT_EQ(G.Helicopteros.size(), 1u);
	FHelicopteroVivo& H = *G.Helicopteros.front();
	EstadoDeHelicoptero& S = *H.estado;
	ASSERT_EQ(S.tipo.Motores, 2u);
	for (int32 I = 0; I < 30; ++I) G.ActualizarVuelosVivos(1.f / 60);

	// A 0.5 s frame flies 0.1 s.
	const double Edad = H.edad;
	G.ActualizarVuelosVivos(0.5f);
	EXPECT_NEAR(H.edad - Edad, 0.1, 1e-9);

	// "pa ruta 90 2": 2 km east, 150 m above the ground under it, at 90 kt.
	G.Heli(Palabras({"pa", "ruta", "90", "2"}));
	EXPECT_EQ(H.automatico, 1);
	EXPECT_EQ(H.consigna->modo, modo_de_helicoptero::Ruta);
	EXPECT_NEAR(H.consigna->objetivo_este - S.este, 2000, 0.1);
	EXPECT_NEAR(H.consigna->objetivo_norte - S.norte, 0, 0.1);
	EXPECT_NEAR(H.consigna->altitud, H.entorno.AlturaDelSuelo(S.norte, S.este) + 150, 1e-6);
	EXPECT_NEAR(H.consigna->velocidad, 90 * 0.5144444444444445, 1e-9);
	G.Heli(Palabras({"pa", "auto"}));
	EXPECT_EQ(H.automatico, 0);
	EXPECT_EQ(H.consigna->modo, modo_de_helicoptero::Actitud);

	// Getting off: refused hovering 0.3 m up, done on the skids at 0.4 m/s.
	S.en_tierra = 0;
	S.abajo -= 0.3;
	EXPECT_FALSE(G.BajarDelAvionALosMandos());
	EXPECT_TRUE(Av.Ultimo("Posa el helicoptero antes de bajarte"));
	EXPECT_EQ(H.a_bordo, 1);
	S.abajo += 0.3;

	// "motor" on a twin: one engine out, then both and the engines give nothing.
	G.Heli(Palabras({"motor"}));
	EXPECT_TRUE(Av.Ultimo("Fallo de un motor: el otro a potencia de emergencia"));
	G.Heli(Palabras({"motor"}));
	EXPECT_TRUE(Av.Ultimo("Fallo de motor: autorrotacion, colectivo abajo"));
	G.Heli(Palabras({"motor"}));
	EXPECT_EQ(S.motores_parados, 2);
	G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.mandos.Gases, 0);

	S.en_tierra = 1;
	S.v_norte = 0.4;
	S.v_este = 0;
	EXPECT_TRUE(G.BajarDelAvionALosMandos());
	EXPECT_TRUE(Av.Ultimo("Motor cortado: el rotor se va parando"));
	EXPECT_EQ(H.a_bordo, 0);
	EXPECT_EQ(H.parado, 1);
	EXPECT_FALSE(M.Peon()->IsHidden());

	// The camera follows only a live rotorcraft; -1 gives the walker back.
	G.OrdenDeHelicopteros(Palabras({"seguir", "7"}));
	EXPECT_EQ(G.HelicopteroSeguido, -1);
	G.OrdenDeHelicopteros(Palabras({"SEGUIR", "0"}));
	EXPECT_EQ(G.HelicopteroSeguido, 0);
	EXPECT_TRUE(M.Peon()->IsHidden());
	G.OrdenDeHelicopteros(Palabras({"seguir", "-1"}));
	EXPECT_EQ(G.HelicopteroSeguido, -1);
	EXPECT_FALSE(M.Peon()->IsHidden());
	EXPECT_EQ(Cast<ACharacter>(M.Peon())->GetCharacterMovement()->MovementMode, MOVE_Walking);
}

TEST(ALosMandos, ServiceFlightsAreTakenAwayWhenDoneOrFar)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const std::vector<Aerodromo> Cerca = G.AerodromosCerca(P.XMm, P.YMm, 60);
	ASSERT_FALSE(Cerca.empty());
	SalidaDeHelicoptero S;
	S.Tipo = "bk115";
	S.Distancia = 6000;
	S.Direccion = 1.2;
	S.Estancia = 90;
	// A finished mission goes 60 s later; one beyond 45 km at once.
	ASSERT_TRUE(G.LanzarHelicoptero(Cerca.front(), S));
	ASSERT_TRUE(G.LanzarHelicoptero(Cerca.front(), S));
	G.Helicopteros[0]->plan->Fase = 6;
	G.Helicopteros[1]->origen_x += 50000000.0;
	G.HelicopteroSeguido = 0;
	G.ActualizarVuelosVivos(0.1f);
	ASSERT_EQ(G.Helicopteros.size(), 1u);
	EXPECT_EQ(G.HelicopteroSeguido, 0);
	for (int32 I = 0; I < 590; ++I) G.ActualizarVuelosVivos(0.1f);
	EXPECT_EQ(G.Helicopteros.size(), 1u);
	for (int32 I = 0; I < 20; ++I) G.ActualizarVuelosVivos(0.1f);
	EXPECT_TRUE(G.Helicopteros.empty());
	EXPECT_EQ(G.HelicopteroSeguido, -1);
}
