#include "Campo/labores.h"
#include "Campo/pasadas.h"
#include "Campo/plazas_de_maquina.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/cuerpos_de_finca.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mulvo::escena;

namespace
{
	// A game with one plot whose machine works 3 m ahead of the player: ploughing 100 x 24 m in 20 passes,
	// or harvesting with the first combine of 1996.
	struct Partida
	{
		MundoDePrueba P;
		AMulvoPlayerController* PC = nullptr;
		EstadoDeLabores* E = nullptr;
		FincaDeLabor* F = nullptr;
		FTransform Marco;
		static constexpr std::uint64_t Id = 21;

		explicit Partida(bool Cosecha = false)
		{
			PC = P.Modo->ControladorDelJugador();
			E = &P.Modo->EstadoDeLasLabores();
			P.Modo->MarcoDeFincas(Marco);
			F = &E->Fincas[Id];
			F->ConLabor = F->EstadosListos = 1;
			F->Labor = prueba::labor_de_alzar(100.0, 24.0);
			F->LargoCm = 10000.f, F->AnchoCm = 2400.f;
			if (Cosecha)
			{
				F->Labor.Tipo = LaborCosechar;
				F->Labor.Maquina = prueba::cosechadora_del_ano(1996);
				F->Labor.Apero = -1;
			}
			F->Parcela.Id = Id;
			F->Parcela.Referencia = "00000A00100021";
			F->Cuerpos = std::make_shared<CuerposDeFinca>();
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			F->Cuerpos->Maquina = P.Mundo->SpawnActor<AMulvoCuerpo>(P.Peon()->GetActorLocation() + FVector(300.0, 0.0, 0.0), FRotator(), Siempre);
		}
		MaquinaDeLabor& labor() const { return E->LaborDeFinca(Id); }
		// The player rides the live machine at its wheel.
		MaquinaDeLabor& al_volante()
		{
			EXPECT_TRUE(P.Modo->SubirALaMaquina(TEXT("conductor")));
			EXPECT_EQ(labor().EnVivo, 1);
			return labor();
		}
		FString aviso() const { return PC->AvisoActual; }
		void frame() { P.Modo->AvanzarLabor(Id, Marco, 1.0 / 30.0); }
	};
}

TEST(TurnosDelModo, ShiftsChangeTheWheelAndThePlaceAtEachTurn)
{
	struct Caso
	{
		double Horas;
		bool EmpiezaElJugador;
		const char* Anuncio;
		const char* Primero;  // at 10.0, the moment the shifts start
		const char* Segundo;  // at 11.5
	};
	const Caso Casos[] = {
	    {1.5, true, "turnos de 1.50 h al volante con el dueno; empieza el jugador", "relevo: te toca conducir hasta las 11.50",
	     "relevo: conduce el dueno hasta las 13.00; tu, de acompanante"},
	    {2.0, false, "turnos de 2.00 h al volante con el dueno; empieza el dueno", "relevo: conduce el dueno hasta las 12.00; tu, de acompanante",
	     nullptr},
	    {0.0, true, "turnos de 0.00 h al volante con el dueno; empieza el jugador", nullptr, nullptr},
	};
	for (const Caso& C : Casos)
	{
		Partida G;
		ASSERT_TRUE(G.PC);
		G.P.Modo->PonerHora(10.0);
		G.P.Modo->Turnos(C.Horas, C.EmpiezaElJugador);
		EXPECT_EQ(G.aviso(), FString(TEXT("subete a la maquina para turnaros al volante")));
		MaquinaDeLabor& M = G.al_volante();
		G.P.Modo->Turnos(C.Horas, C.EmpiezaElJugador);
		EXPECT_EQ(G.aviso(), FString(C.Anuncio)) << C.Horas;
		G.PC->AvisoActual = TEXT("");
		G.frame();
		EXPECT_EQ(G.aviso(), FString(C.Primero ? C.Primero : "")) << C.Horas;
		const bool ElJugador = !C.Primero || C.EmpiezaElJugador;
		EXPECT_EQ(M.AlVolanteJugador, ElJugador ? 1 : 0) << C.Horas;
		EXPECT_EQ(G.E->PlazaDelJugador, ElJugador ? PlazaConductor : PlazaAcompanante) << C.Horas;
		// Nothing more within the same shift.
		G.PC->AvisoActual = TEXT("");
		G.P.Modo->PonerHora(11.4);
		G.frame();
		EXPECT_EQ(G.aviso(), FString(TEXT(""))) << C.Horas;
		G.P.Modo->PonerHora(11.5);
		G.frame();
		EXPECT_EQ(G.aviso(), FString(C.Segundo ? C.Segundo : "")) << C.Horas;
		if (C.Segundo)
		{
			EXPECT_EQ(M.AlVolanteJugador, 0);
			EXPECT_EQ(G.E->PlazaDelJugador, PlazaAcompanante);
		}
	}
}

TEST(TurnosDelModo, NoShiftChangesOnTheTrailer)
{
	Partida G;
	G.P.Modo->PonerHora(10.0);
	MaquinaDeLabor& M = G.al_volante();
	G.P.Modo->Turnos(1.0, false);
	G.E->LlevaRemolque = 1;
	G.frame();
	EXPECT_EQ(M.Turnos.UltimoAnunciado, -1);
	EXPECT_EQ(M.AlVolanteJugador, 1);
}

TEST(TramoDelModo, AStretchOverThePassesLeft)
{
	Partida G;
	ASSERT_TRUE(G.PC);
	// Standing beside the field: the nearest working machine is boarded at the wheel first.
	ASSERT_TRUE(G.P.Modo->TramoDeLabor(0));
	EXPECT_EQ(G.E->FincaDelJugador, Partida::Id);
	EXPECT_EQ(G.E->PlazaDelJugador, PlazaConductor);
	MaquinaDeLabor& M = G.labor();
	const int32 K = primera_pasada_pendiente(G.F->Labor, M.Rejilla);
	EXPECT_EQ(G.aviso(), FString::Printf(TEXT("tramo programado: %d pasadas desde la %d de 20"), 20 - K, K + 1));
	EXPECT_EQ(M.TramoActivo, 1);
	EXPECT_EQ(M.AlVolanteJugador, 1);
	EXPECT_TRUE(M.Ruta.Valida);
	// Asked for more than are left: the number asked is told, the route ends with the plot.
	M.Rejilla.MarcarRectangulo(0.0, 0.0, 100.0, 18 * 1.2);
	const int32 Quedan = 20 - primera_pasada_pendiente(G.F->Labor, M.Rejilla);
	ASSERT_GE(Quedan, 1);
	ASSERT_LE(Quedan, 3);
	ASSERT_TRUE(G.P.Modo->TramoDeLabor(5));
	EXPECT_EQ(G.aviso(), FString::Printf(TEXT("tramo programado: 5 pasadas desde la %d de 20"), 21 - Quedan));
	EXPECT_NEAR(M.Ruta.Puntos.back().Fraccion, 1.0, 1e-6);
	// The wheel handed back ends it.
	G.P.Modo->BajarDeLaMaquina(1);
	EXPECT_EQ(M.TramoActivo, 0);
	// Refusals.
	ASSERT_TRUE(G.P.Modo->SubirALaMaquina(TEXT("conductor")));
	M.AperoSuelto = 1;
	EXPECT_FALSE(G.P.Modo->TramoDeLabor(2));
	EXPECT_EQ(G.aviso(), FString(TEXT("primero engancha el apero")));
	M.AperoSuelto = 0;
	M.Rejilla.MarcarRectangulo(0.0, 0.0, 100.0, 24.0);
	EXPECT_FALSE(G.P.Modo->TramoDeLabor(2));
	EXPECT_EQ(G.aviso(), FString(TEXT("no queda ninguna pasada")));
	EXPECT_EQ(M.TramoActivo, 0);
}

TEST(CosechaDelModo, TakingTheTrailerAndItsAssistant)
{
	Partida G(true);
	ASSERT_TRUE(G.PC);
	ASSERT_GE(G.F->Labor.Maquina, 0);
	EXPECT_FALSE(G.P.Modo->LlevarRemolque(1));
	EXPECT_EQ(G.aviso(), FString(TEXT("no llevas el remolque (mulvo.Colaborar remolque)")));
	// Boarding in the trailer's place is the harvest help.
	ASSERT_TRUE(G.P.Modo->SubirALaMaquina(TEXT("remolque")));
	EXPECT_EQ(G.aviso(), FString(TEXT("llevas el remolque: ponte al lado de la cosechadora, debajo del tubo y a su paso, cuando llame")));
	MaquinaDeLabor& M = G.labor();
	EXPECT_EQ(G.E->LlevaRemolque, 1);
	EXPECT_EQ(M.ConRemolque, 1);
	EXPECT_EQ(M.JugadorLlevaRemolque, 1);
	EXPECT_EQ(M.AlVolanteJugador, 0); // the owner keeps the combine
	EXPECT_EQ(apero_de_tabla(M.AperoRemolque)->Clave, "remolque-8");
	// The trailer pair shows on the plot; its driver is the player, held at its tractor's wheel.
	G.frame();
	ASSERT_TRUE(M.Cuerpos && cuerpo_vivo(M.Cuerpos->Tractor) && cuerpo_vivo(M.Cuerpos->Remolque));
	EXPECT_FALSE(M.Cuerpos->Tractor->IsHidden());
	EXPECT_FALSE(M.Cuerpos->Remolque->IsHidden());
	EXPECT_FALSE(cuerpo_vivo(M.Cuerpos->Remolquero) && !M.Cuerpos->Remolquero->IsHidden());
	G.P.Modo->SeguirEnLaMaquina();
	EXPECT_LT(FVector::Dist(G.P.Peon()->GetActorLocation(), M.Cuerpos->Tractor->GetActorLocation()), 400.0);
	// Standing, the keys move it: the combine does not take them.
	for (int I = 0; I < 180; ++I)
	{
		G.P.Modo->MandosDeLaMaquina(1.f, 0.f);
		G.frame();
	}
	EXPECT_GT(M.MovimientoRemolque.VelocidadSuelo, 0.3);
	EXPECT_TRUE(G.P.Modo->LlevarRemolque(1));
	EXPECT_EQ(G.aviso(), FString(TEXT("el asistente lleva el remolque al lado de la cosechadora")));
	EXPECT_EQ(M.AsistenteLlevaRemolque, 1);
	EXPECT_TRUE(G.P.Modo->LlevarRemolque(0));
	EXPECT_EQ(G.aviso(), FString(TEXT("llevas tu el remolque con las flechas")));
	// Away at the threshing floor: the pair and nobody else shows.
	// Stepping off the trailer's tractor puts the player beside it, and the trailer back to its driver.
	M.AsistenteLlevaRemolque = 1;
	G.P.Modo->BajarDeLaMaquina(1);
	const FVector Lado = M.Cuerpos->Tractor->GetActorTransform().TransformPosition(FVector(0.0, -260.0, 0.0));
	EXPECT_NEAR(G.P.Peon()->GetActorLocation().X, Lado.X, 1.0);
	EXPECT_NEAR(G.P.Peon()->GetActorLocation().Y, Lado.Y, 1.0);
	EXPECT_EQ(M.JugadorLlevaRemolque, 0);
	EXPECT_EQ(M.AsistenteLlevaRemolque, 0);
	G.P.Modo->SubirALaMaquina(TEXT("acompanante"));
	M.HoraDeVuelta = G.P.Modo->HoraDelDia + 1.0;
	G.frame();
	EXPECT_TRUE(M.Cuerpos->Tractor->IsHidden());
	EXPECT_TRUE(M.Cuerpos->Remolque->IsHidden());
	ASSERT_TRUE(cuerpo_vivo(M.Cuerpos->Remolquero));
	EXPECT_TRUE(M.Cuerpos->Remolquero->IsHidden());
	M.HoraDeVuelta = -1.0;
	G.frame();
	EXPECT_FALSE(M.Cuerpos->Remolquero->IsHidden());
}

TEST(CosechaDelModo, ThePipeAndTheTrailerCalledFromTheWheel)
{
	Partida G(true);
	ASSERT_TRUE(G.PC);
	// Helping at the combine is boarding it at the wheel.
	ASSERT_TRUE(G.P.Modo->Colaborar(TEXT("Cosechadora")));
	MaquinaDeLabor& M = G.labor();
	EXPECT_EQ(G.E->PlazaDelJugador, PlazaConductor);
	EXPECT_EQ(G.E->LlevaRemolque, 0);
	ASSERT_EQ(M.ConTolva, 1);
	struct Paso
	{
		int32 N;
		uint8 Abierto;
	};
	// No argument (-1) toggles; a positive number opens, 0 closes.
	for (const Paso& P : {Paso{-1, 1}, Paso{-1, 0}, Paso{5, 1}, Paso{5, 1}, Paso{0, 0}, Paso{-7, 1}})
	{
		EXPECT_TRUE(G.P.Modo->Tubo(P.N));
		EXPECT_EQ(M.TuboAbierto, P.Abierto) << P.N;
		EXPECT_EQ(G.aviso(), FString(P.Abierto ? TEXT("abres el tubo de descarga") : TEXT("cierras el tubo de descarga"))) << P.N;
	}
	// The hopper at 0.7 with the player at the wheel calls the trailer, which he does not drive.
	G.P.Modo->Tubo(0);
	M.CargaTolva = 0.7 * M.CapacidadTolva;
	G.frame();
	EXPECT_EQ(M.ConRemolque, 1);
	EXPECT_EQ(M.JugadorLlevaRemolque, 0);
	EXPECT_TRUE(G.aviso().StartsWith(TEXT("llamas al remolque: "))) << G.aviso().Utf8();
	ASSERT_TRUE(M.Cuerpos && cuerpo_vivo(M.Cuerpos->Remolquero));
	EXPECT_FALSE(M.Cuerpos->Remolquero->IsHidden());
	// Open with the trailer still waiting away: the grain falls on the stubble.
	G.P.Modo->Tubo(1);
	G.frame();
	EXPECT_GT(M.GranoPerdido, 0.0);
	EXPECT_EQ(G.aviso(), FString(TEXT("el grano cae al rastrojo: el remolque no esta debajo del tubo o no va a la par")));
	ASSERT_TRUE(cuerpo_vivo(M.Cuerpos->Tubo));
	EXPECT_EQ(M.Cuerpos->TuboConGrano, 1);
}

TEST(CosechaDelModo, NoHarvestNoHelp)
{
	Partida G;
	ASSERT_TRUE(G.PC);
	EXPECT_FALSE(G.P.Modo->Colaborar(TEXT("remolque")));
	EXPECT_EQ(G.aviso(), FString(TEXT("no hay ninguna cosechadora cosechando cerca")));
	EXPECT_EQ(G.E->FincaDelJugador, 0u);
	G.al_volante();
	G.PC->AvisoActual = TEXT("");
	EXPECT_FALSE(G.P.Modo->Tubo(1)); // a plough has no pipe
	EXPECT_EQ(G.aviso(), FString(TEXT("")));
}

TEST(ConduccionDelModo, TheStickAndTheHeldArrowsDriveTheMachineAtTheWheel)
{
	Partida G;
	G.P.Modo->PonerHora(10.0);
	EstadoDeLabores& E = *G.E;
	// On foot neither the stick nor the arrows reach any machine.
	G.P.Modo->ConducirMaquina(1.f, 0.f);
	EXPECT_FALSE(G.P.Modo->FlechasDeMaquina(1.f, 0.f, 0.f, 8.f));
	EXPECT_DOUBLE_EQ(E.TiempoAnalogico, 0.0);
	MaquinaDeLabor& M = G.al_volante();
	ASSERT_EQ(M.AlVolanteJugador, 1);
	struct Caso
	{
		float F, S;
		double Acelerador, Freno, Volante;
	};
	for (const Caso& C : {Caso{0.8f, -0.3f, 0.8, 0.0, -0.3}, Caso{-0.5f, 2.f, 0.0, 0.5, 1.0}})
	{
		E.TiempoAnalogico = 0;
		G.P.Modo->ConducirMaquina(C.F, C.S);
		EXPECT_NEAR(E.MandoAnalogico.Acelerador, C.Acelerador, 1e-6) << C.F;
		EXPECT_NEAR(E.MandoAnalogico.Freno, C.Freno, 1e-6) << C.F;
		EXPECT_NEAR(E.MandoAnalogico.Volante, C.Volante, 1e-6) << C.F;
		EXPECT_GT(E.TiempoAnalogico, 0.0) << C.F;
	}
	// The stick's input wins over the keys while it holds, then the keys drive again.
	E.MandoTeclas = {0.0, 1.0, 0.0};
	EXPECT_DOUBLE_EQ(E.MandoDelJugador().Freno, 0.5);
	EXPECT_DOUBLE_EQ(G.P.Modo->MandoDeLabor(Partida::Id, 1.0 / 30.0).Freno, 0.5);
	E.TiempoAnalogico = 0;
	EXPECT_DOUBLE_EQ(G.P.Modo->MandoDeLabor(Partida::Id, 1.0 / 30.0).Freno, 1.0);
	// The arrows held for 8 s drive it straight ahead, the hold counting down with the frames.
	M.Movimiento.AperoBajado = 0;
	const double X = M.Movimiento.X, Y = M.Movimiento.Y, Rumbo = M.Movimiento.Rumbo;
	ASSERT_TRUE(G.P.Modo->FlechasDeMaquina(1.f, 0.f, 0.f, 8.f));
	for (int I = 0; I < 30 * 4; ++I) G.frame();
	EXPECT_NEAR(E.TiempoAnalogico, 4.0, 0.05);
	EXPECT_GT(std::hypot(M.Movimiento.X - X, M.Movimiento.Y - Y), 3.0);
	EXPECT_NEAR(M.Movimiento.Rumbo, Rumbo, 0.01);
	// Held with the turn, it turns.
	ASSERT_TRUE(G.P.Modo->FlechasDeMaquina(1.f, 0.f, 1.f, 3.f));
	for (int I = 0; I < 30 * 3; ++I) G.frame();
	EXPECT_GT(std::fabs(std::remainder(M.Movimiento.Rumbo - Rumbo, 2.0 * 3.141592653589793)), 10.0 / 57.3);
	// Handed back to the owner, the arrows no longer reach it.
	M.AlVolanteJugador = 0;
	EXPECT_FALSE(G.P.Modo->FlechasDeMaquina(1.f, 0.f, 0.f, 8.f));
}
