#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Core/Log.h"
#include "Escena/helicoptero_vivo.h"
#include "Hogar/MulvoPlayerController.h"
#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(PilotarHelicoptero, TheControlsBesideTheRunwayWithTheRotorTurning)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });

	G.PilotarHelicoptero(FString("Xyz"));
	ASSERT_EQ(Avisos.Num(), 1);
	EXPECT_TRUE(Avisos.Last().Contains("No hay helicoptero Xyz: rx24, milano_216, ar360, bk115, ep138, super_lince o elo09")) << *Avisos.Last();
	EXPECT_TRUE(G.Helicopteros.empty());

	G.PilotarHelicoptero(FString("EP138"));
	ASSERT_EQ(G.Helicopteros.size(), 1u);
	FHelicopteroVivo& H = *G.Helicopteros.front();
	ASSERT_TRUE(Avisos.Last().Contains("EP138 en ")) << *Avisos.Last();
	EXPECT_TRUE(Avisos.Last().Contains(", rotor en marcha. Ayuda puesta: Mayus sube, palanca inclina, Z/X giran")) << *Avisos.Last();
	EXPECT_EQ(H.estado->tipo.Clave, "ep138");
	EXPECT_NEAR(H.estado->combustible, 0.6 * 560, 1e-3);
	EXPECT_EQ(H.estado->carga, 90);
	EXPECT_EQ(H.estado->regimen, H.estado->tipo.Regimen);
	EXPECT_EQ(H.consigna->modo, modo_de_helicoptero::Actitud);
	EXPECT_EQ(H.a_bordo, 1);
	EXPECT_EQ(H.asistencia, 1);
	ASSERT_NE(H.actor.Get(), nullptr);
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(static_cast<UObject*>(M.Mundo->GetFirstPlayerController()));
	ASSERT_NE(PC, nullptr);
	EXPECT_TRUE(PC->EnLaCabina);
	EXPECT_TRUE(M.Peon()->IsHidden());

	// A second call while it is flown does nothing.
	const int32 Antes = Avisos.Num();
	G.PilotarHelicoptero(FString("rx24"));
	EXPECT_EQ(G.Helicopteros.size(), 1u);
	EXPECT_EQ(Avisos.Num(), Antes);

	// Frames on the ground: it stays on its gear, the cockpit shows and the player sits at the pilot's eye.
	for (int32 I = 0; I < 120; ++I) G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.estado->contactos, 4);
	EXPECT_EQ(H.estado->accidente, 0);
	ASSERT_NE(H.cabina, nullptr);
	EXPECT_TRUE(H.cabina->Construida);
	const geo::Vector3f& O = H.cabina->OjoPiloto;
	const FVector Ojo = H.actor.Get()->GetActorTransform().TransformPosition(FVector(O.X, O.Y, O.Z));
	EXPECT_NEAR((M.Peon()->GetActorLocation() - (Ojo - FVector(0, 0, Cast<ACharacter>(M.Peon())->BaseEyeHeight))).Size(), 0, 0.5);

	// The cockpit's analog panel, read as the rotorcraft's own panel type in the game's year.
	ASSERT_NE(H.tipo_de_panel, nullptr);
	ASSERT_NE(H.panel, nullptr);
	ASSERT_NE(H.instrumentos, nullptr);
	EXPECT_EQ(H.tipo_de_panel->Id, "ep138");
	EXPECT_EQ(H.instrumentos->tipo, H.tipo_de_panel.get());
	EXPECT_EQ(H.instrumentos->configuracion.ClaseDeMotor, 1);
	EXPECT_NEAR(H.instrumentos->declinacion_magnetica * 180 / 3.141592653589793, std::clamp(0.12 * (G.AnoDeJuego() - 1990) - 3.9, -6.0, 2.0), 1e-9);
	EXPECT_FALSE(H.cabina->Esferas.empty());
	EXPECT_EQ(H.cabina_visible, 1);
	const double AltitudEnTierra = H.instrumentos->lecturas.altitud_indicada;
	const std::vector<uint8_t> PanelEnTierra = H.panel->Imagen.pixeles;

	// Climb input through the assistance: it lifts off and says so with no accident; the
	// altimeter and the variometer read the climb and the panel's picture moves with them.
	PC->MandosDeCabina.Gases = 1.f;
	for (int32 I = 0; I < 240; ++I) G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.estado->en_tierra, 0);
	EXPECT_GT(-H.estado->v_abajo, 1.0);
	EXPECT_EQ(H.estado->accidente, 0);
	EXPECT_GT(H.instrumentos->lecturas.altitud_indicada, AltitudEnTierra + 10);
	EXPECT_GT(H.instrumentos->lecturas.velocidad_vertical, 100);
	EXPECT_NE(H.panel->Imagen.pixeles, PanelEnTierra);

	// The outside view hides the cockpit and stops its readings.
	PC->MandosDeCabina.PedirVista = true;
	G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.cabina_visible, 0);
	const double Oculta = H.instrumentos->lecturas.altitud_indicada;
	for (int32 I = 0; I < 30; ++I) G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.instrumentos->lecturas.altitud_indicada, Oculta);
	// Back in the cockpit the view takes the helicopter's heading and looks 14 degrees below its nose.
	PC->MandosDeCabina.PedirVista = true;
	G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_EQ(H.cabina_visible, 1);
	const FRotator Actor = H.actor.Get()->GetActorRotation();
	EXPECT_NEAR(PC->GetControlRotation().Pitch, Actor.Pitch - 14.0, 0.5);
	FLog::QuitarObservador(Observador);
}

TEST(PilotarHelicoptero, AServiceFlightLeavesItsHeliportOnItsPlan)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord J = M.PosicionDelPeon();
	Aerodromo Helipuerto;
	Helipuerto.Nombre = "Helipuerto de Prueba";
	Helipuerto.Clase = Categoria::Helipuerto;
	Helipuerto.X = double(J.XMm) + 30000;
	Helipuerto.Y = double(J.YMm);
	Helipuerto.Elevacion = altura_procedural(int64(Helipuerto.X), int64(Helipuerto.Y)) / 1000.0;
	SalidaDeHelicoptero Salida;
	Salida.Clase = 0;
	Salida.Tipo = "bk115";
	Salida.Direccion = 1.2;
	Salida.Distancia = 9000;
	Salida.Estancia = 600;
	Salida.Semilla = 77;
	SalidaDeHelicoptero SinTipo = Salida;
	SinTipo.Tipo = "bo105";
	EXPECT_FALSE(G.LanzarHelicoptero(Helipuerto, SinTipo));
	ASSERT_TRUE(G.LanzarHelicoptero(Helipuerto, Salida));
	ASSERT_EQ(G.Helicopteros.size(), 1u);
	FHelicopteroVivo& H = *G.Helicopteros.front();
	EXPECT_EQ(H.etiqueta, FString("BKM Bk 115 sanitario de Helipuerto de Prueba"));
	EXPECT_EQ(H.estado->carga, 250);
	EXPECT_NEAR(H.estado->actitud.Rumbo(), 1.2, 1e-9);
	ASSERT_NE(H.plan, nullptr);
	EXPECT_NEAR(H.plan->DestinoNorte, std::cos(1.2) * 9000, 1e-6);
	EXPECT_EQ(H.a_bordo, 0);
	// It climbs out on its plan, the player's view untouched.
	for (int32 I = 0; I < 60 * 20; ++I) G.ActualizarVuelosVivos(1.f / 60);
	EXPECT_GE(H.plan->Fase, 1);
	EXPECT_GT(H.estado->AlturaSobreElSuelo(H.entorno), 8);
	EXPECT_EQ(H.estado->accidente, 0);
}
