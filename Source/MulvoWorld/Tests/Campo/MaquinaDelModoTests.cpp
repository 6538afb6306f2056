#include "Campo/cuerpos_de_maquina.h"
#include "Campo/labores.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/cuerpos_de_finca.h"
#include "Escena/mundo_de_prueba.h"
#include "labor_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::fila_de_maquina;

namespace
{
	// A plot with a labour today and its machine's body standing Distancia cm ahead of the player.
	FincaDeLabor& finca_con_maquina(MundoDePrueba& P, std::uint64_t Id, double Distancia)
	{
		EstadoDeLabores& E = P.Modo->EstadoDeLasLabores();
		FincaDeLabor& F = E.Fincas[Id];
		F.ConLabor = F.EstadosListos = 1;
		F.Labor.Activa = 1;
		F.Labor.Tipo = LaborAlzar;
		F.Labor.Maquina = fila_de_maquina("ebria-6100");
		F.Parcela.Referencia = "00000A00100001";
		F.Cuerpos = std::make_shared<CuerposDeFinca>();
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		F.Cuerpos->Maquina = P.Mundo->SpawnActor<AMulvoCuerpo>(P.Peon()->GetActorLocation() + FVector(Distancia, 0.0, 0.0), FRotator(), Siempre);
		return F;
	}
}

TEST(MaquinaDelModoTest, BoardingRefusalsAndTheNearestMachine)
{
	MundoDePrueba P;
	AMulvoPlayerController* PC = P.Modo->ControladorDelJugador();
	ASSERT_TRUE(PC);
	// No working machine near: a notice, nothing boarded.
	P.Modo->EstadoDeLasLabores();
	EXPECT_FALSE(P.Modo->SubirALaMaquina(TEXT("conductor")));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("no hay ninguna maquina trabajando cerca a estas horas")));
	FincaDeLabor& Lejos = finca_con_maquina(P, 7, 2000.0);
	finca_con_maquina(P, 8, 300.0);
	// E boards only a machine within 5 m; the command the nearest, or the chosen plot wherever it is.
	EXPECT_EQ(P.Modo->LaborMasCercana(500.0), 8u);
	EXPECT_EQ(P.Modo->LaborMasCercana(200.0), 0u);
	P.Modo->LaborEnCurso->FincaElegida = 7;
	EXPECT_EQ(P.Modo->LaborMasCercana(1e12), 7u);
	EXPECT_EQ(P.Modo->LaborMasCercana(500.0), 8u);
	// A hidden (finished) machine is no machine to board.
	Lejos.Cuerpos->Maquina->SetActorHiddenInGame(true);
	EXPECT_EQ(P.Modo->LaborMasCercana(1e12), 8u);
	// Words too short or unknown, and places the machine lacks, are refused and leave the player walking.
	EXPECT_FALSE(P.Modo->SubirALaMaquina(TEXT("pi")));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("no hay plaza \"pi\": conductor, acompanante, plataforma, tolva, pie o remolque")));
	EXPECT_FALSE(P.Modo->SubirALaMaquina(TEXT("tolva")));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("el EBRIA 6100 no tiene plaza de cargando la tolva")));
	EXPECT_EQ(P.Modo->LaborEnCurso->FincaDelJugador, 0u);
	EXPECT_FALSE(PC->EnLaMaquina);
	EXPECT_EQ(P.Modo->Plazas(), FString(TEXT("Plazas de ebria-6100: conductor, acompanante")));
}

TEST(MaquinaDelModoTest, GettingOffAMovingMachine)
{
	MundoDePrueba P;
	AMulvoPlayerController* PC = P.Modo->ControladorDelJugador();
	ASSERT_TRUE(PC);
	finca_con_maquina(P, 9, 300.0);
	EstadoDeLabores& E = *P.Modo->LaborEnCurso;
	EXPECT_FALSE(P.Modo->BajarDeLaMaquina(0)); // on no machine
	E.FincaDelJugador = 9;
	E.VistaDeFuera = 1;
	PC->EnLaMaquina = true;
	MaquinaDeLabor& M = E.LaborDeFinca(9);
	M.Dia = P.Modo->Dia;
	M.EnVivo = 1;
	M.Movimiento.VelocidadSuelo = 3.0 / 3.6;
	// At 3 km/h E is refused: beside the owner he stops at the next headland for the player; at the wheel the
	// player is told how to stop. Forced (a change of place, the farm step) it is not refused.
	EXPECT_FALSE(P.Modo->BajarDeLaMaquina(0));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("el dueno para en la proxima cabecera para que te bajes")));
	EXPECT_EQ(M.BajadaPedida, 1);
	M.AlVolanteJugador = 1;
	EXPECT_FALSE(P.Modo->BajarDeLaMaquina(0));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("para antes de bajarte: suelta las flechas y frena")));
	M.AlVolanteJugador = 0;
	EXPECT_EQ(E.FincaDelJugador, 9u);
	M.Movimiento.VelocidadSuelo = 1.9 / 3.6;
	EXPECT_TRUE(P.Modo->BajarDeLaMaquina(0));
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("te bajas de la maquina")));
	EXPECT_EQ(E.FincaDelJugador, 0u);
	EXPECT_EQ(E.VistaDeFuera, 0);
	EXPECT_FALSE(PC->EnLaMaquina);
	EXPECT_FALSE(P.Peon()->IsHidden());
	// Stepped off 2.6 m to the machine's left.
	const FVector Maquina = E.Fincas[9].Cuerpos->Maquina->GetActorLocation();
	EXPECT_NEAR(P.Peon()->GetActorLocation().X, Maquina.X, 1.0);
	EXPECT_NEAR(P.Peon()->GetActorLocation().Y, Maquina.Y - 260.0, 1.0);
	E.FincaDelJugador = 9;
	M.Movimiento.VelocidadSuelo = 3.0 / 3.6;
	EXPECT_TRUE(P.Modo->BajarDeLaMaquina(1));
	// The view key only toggles while riding.
	P.Modo->CambiarVistaDeMaquina();
	EXPECT_EQ(E.VistaDeFuera, 0);

	// The farm step throws away a machine of a past day, letting the player off it first.
	ASSERT_TRUE(P.Modo->SubirALaMaquina(TEXT("aco")));
	ASSERT_TRUE(P.Peon()->IsHidden());
	E.LaborDeFinca(9).Dia = P.Modo->Dia - 1;
	P.Modo->PasoDeFincas();
	EXPECT_EQ(E.Labores.count(9), 0u);
	EXPECT_EQ(E.FincaDelJugador, 0u);
	EXPECT_FALSE(PC->EnLaMaquina);
	EXPECT_FALSE(P.Peon()->IsHidden());
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("te bajas de la maquina")));
}

TEST(MaquinaDelModoTest, BoardingByWordRidingAndChangingPlace)
{
	MundoDePrueba P;
	AMulvoPlayerController* PC = P.Modo->ControladorDelJugador();
	ASSERT_TRUE(PC);
	finca_con_maquina(P, 11, 300.0);
	EstadoDeLabores& E = *P.Modo->LaborEnCurso;
	// "aco" is the companion's seat.
	ASSERT_TRUE(P.Modo->SubirALaMaquina(TEXT("aco")));
	EXPECT_EQ(E.FincaDelJugador, 11u);
	EXPECT_EQ(E.PlazaDelJugador, PlazaAcompanante);
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("subes al EBRIA 6100 como acompanante: ir de acompanante: mirar la labor y aprender el oficio")));
	EXPECT_TRUE(PC->EnLaMaquina);
	EXPECT_TRUE(P.Peon()->IsHidden());
	EXPECT_EQ(E.LaborDeFinca(11).Dia, P.Modo->Dia);
	// Held at the seat on the machine (in the cab, by the windscreen), looking along it.
	P.Modo->SeguirEnLaMaquina();
	AMulvoCuerpo* Maquina = E.Fincas[11].Cuerpos->Maquina.Get();
	const ProporcionesDeTractor T = proporciones_de_tractor(*maquina_de_tabla(fila_de_maquina("ebria-6100")));
	const FVector Asiento = Maquina->GetActorTransform().TransformPosition(FVector(0.7 * T.RadioTrasero + 12.0, 55.0 - T.Via / 2.0, 0.0));
	EXPECT_NEAR(P.Peon()->GetActorLocation().X, Asiento.X, 1.0);
	EXPECT_NEAR(P.Peon()->GetActorLocation().Y, Asiento.Y, 1.0);
	EXPECT_NEAR(PC->GetControlRotation().Pitch, -6.0, 1e-9);
	// The view key: from outside, 4 m above the ground at least.
	P.Modo->CambiarVistaDeMaquina();
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("vista desde fuera")));
	P.Modo->SeguirEnLaMaquina();
	EXPECT_GE(P.Peon()->GetActorLocation().Z, P.Modo->AlturaDelSuelo(P.Peon()->GetActorLocation()) + 399.0);
	// J goes on to the next place, wrapping: the driver's seat (getting off on the way ends the outside view).
	P.Modo->Plaza();
	EXPECT_EQ(E.PlazaDelJugador, PlazaConductor);
	EXPECT_EQ(E.FincaDelJugador, 11u);
	EXPECT_EQ(E.VistaDeFuera, 0);
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("flechas para conducir; B baja o sube el apero; N engancha o desengancha (en la cosechadora, el tubo); J cambia de plaza; V vista; E bajarse")));
	// "conductora" is the driver.
	ASSERT_TRUE(P.Modo->SubirALaMaquina(TEXT("conductora")));
	EXPECT_EQ(E.PlazaDelJugador, PlazaConductor);
	// The move input on the machine is its key input.
	P.Modo->MandosDeLaMaquina(-0.5f, 2.f);
	EXPECT_DOUBLE_EQ(E.MandoTeclas.Acelerador, 0.0);
	EXPECT_DOUBLE_EQ(E.MandoTeclas.Freno, 0.5);
	EXPECT_DOUBLE_EQ(E.MandoTeclas.Volante, 1.0);
	EXPECT_DOUBLE_EQ(E.DesdeTeclas, 0.0);
}
