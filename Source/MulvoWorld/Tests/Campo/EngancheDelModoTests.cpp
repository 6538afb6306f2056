#include "Campo/labores.h"
#include "Campo/pasos_de_enganche.h"
#include "Campo/puesta_en_vivo.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/cuerpos_de_finca.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

using namespace mulvo::escena;

namespace
{
	// A world whose player sits at the wheel of a live labour of the rows given, stopped on its plot.
	struct LaborAlVolante
	{
		MundoDePrueba P;
		const uint64 Id = 77;
		AMulvoPlayerController* PC = nullptr;

		LaborAlVolante() { PC = P.Modo->ControladorDelJugador(); }

		EstadoDeLabores& estado() const { return P.Modo->EstadoDeLasLabores(); }
		MaquinaDeLabor& labor() const { return estado().LaborDeFinca(Id); }
		MovimientoDeMaquina& maquina() const { return labor().Movimiento; }
		std::string aviso() const { return PC ? PC->AvisoActual.Utf8() : std::string(); }

		MaquinaDeLabor& montar(std::string_view Maquina, std::string_view Apero, TipoDeLabor Tipo)
		{
			EstadoDeLabores& E = estado();
			E.Fincas[Id] = prueba::finca_de_prueba(Maquina, Apero, Tipo);
			MaquinaDeLabor& M = labor();
			M = MaquinaDeLabor{};
			M.Dia = P.Modo->Dia;
			poner_maquina_en_vivo(E.Fincas[Id], M, nullptr, 10.5, P.Modo->DiaDelCalendario());
			M.Movimiento.Colocar(40.0, 15.0, 0.3);
			M.Movimiento.AperoBajado = 0;
			M.AlVolanteJugador = 1;
			E.FincaDelJugador = Id;
			E.PlazaDelJugador = PlazaConductor;
			E.LlevaRemolque = 0;
			return M;
		}

		// The implement left loose with its hitch point Atras metres behind the machine's hitch and Lado metres to
		// its left, heading as the machine.
		void soltar_apero(double Atras, double Lado)
		{
			MaquinaDeLabor& M = labor();
			const MovimientoDeMaquina& V = M.Movimiento;
			const PosturaDelEnganche H = V.PosturaDeTrabajo();
			const double C = std::cos(V.Rumbo), S = std::sin(V.Rumbo);
			M.AperoSuelto = 1;
			M.Movimiento.AperoSuelto = 1;
			M.AperoSueltoEn[0] = H.X - Atras * C - Lado * S;
			M.AperoSueltoEn[1] = H.Y - Atras * S + Lado * C;
			M.RumboAperoSuelto = V.Rumbo;
		}

		// The labour's driving input, frame after frame of Dt seconds, until the hitching steps end; the seconds they took.
		double hasta_acabar_los_pasos(double Dt)
		{
			double S = 0;
			while (labor().ManiobraDeEnganche && S < 2000)
			{
				const MandoDeMaquina Mando = P.Modo->MandoDeLabor(Id, Dt);
				EXPECT_DOUBLE_EQ(Mando.Freno, 0.45); // held still
				S += Dt;
			}
			return S;
		}

		// The machine driven by the labour's input (as the live step does) until Hasta holds or Segundos pass.
		template <typename F> double conducir(double Segundos, F&& Hasta, double Dt = 0.1)
		{
			double S = 0;
			while (S < Segundos && !Hasta())
			{
				maquina().Avanzar(P.Modo->MandoDeLabor(Id, Dt), Dt);
				S += Dt;
			}
			return S;
		}
	};
}

TEST(EngancheDelModoTest, NUnhitchesAndHitchesStepByStepAtTheChosenSpeed)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	MaquinaDeLabor& M = C.montar("barrera-545", "vertedera-2", LaborAlzar);
	MovimientoDeMaquina& V = M.Movimiento;
	ASSERT_EQ(M.EnVivo, 1);

	// A 40 kW tractor without cab and a two-body plough: eight steps, 105 s with the player on that machine
	// (147 s of which the steps on foot at 0.65); mulvo.Enganche 4 four times faster, 0 at the normal speed.
	struct Caso
	{
		double Factor, Segundos;
	};
	for (const Caso& K : {Caso{1, 105}, Caso{4, 26.25}, Caso{0, 105}})
	{
		SCOPED_TRACE(K.Factor);
		V.AperoBajado = 1;
		C.P.Modo->EngancheConFactor(K.Factor);
		EXPECT_EQ(C.aviso(), "desenganchando arado de vertedera de dos cuerpos al tripuntal: 8 pasos, 105 s; bajar los brazos con el elevador");
		EXPECT_EQ(M.ManiobraDeEnganche, 1);
		EXPECT_EQ(V.AperoBajado, 0); // starting raises the implement
		EXPECT_DOUBLE_EQ(M.FactorDeTiempo, std::max(K.Factor, 1.0));
		// N again during the steps is ignored.
		C.P.Modo->MandoDeLabor(C.Id, 0.25);
		const uint64 Hechos = M.Procedimiento.Hechos;
		const double EnElPaso = M.Procedimiento.EnElPaso;
		C.P.Modo->Enganche();
		EXPECT_EQ(M.Procedimiento.Hechos, Hechos);
		EXPECT_DOUBLE_EQ(M.Procedimiento.EnElPaso, EnElPaso);
		EXPECT_NEAR(0.25 + C.hasta_acabar_los_pasos(0.25), K.Segundos, 1e-9);
		EXPECT_EQ(C.aviso(), "enganche: desenganchado (8 de 8)");
		// Left loose at the hitch, raised.
		const PosturaDelEnganche H = V.PosturaDeTrabajo();
		EXPECT_EQ(M.AperoSuelto, 1);
		EXPECT_EQ(V.AperoSuelto, 1);
		EXPECT_DOUBLE_EQ(M.AperoSueltoEn[0], H.X);
		EXPECT_DOUBLE_EQ(M.AperoSueltoEn[1], H.Y);
		EXPECT_DOUBLE_EQ(M.RumboAperoSuelto, H.Rumbo);
		EXPECT_EQ(M.Procedimiento.Pasos.size(), 0u);

		// Where it was left, N hitches it again, the same steps the other way round.
		C.P.Modo->Enganche();
		EXPECT_EQ(C.aviso(), "enganchando arado de vertedera de dos cuerpos al tripuntal: 8 pasos, 105 s; bajar los brazos con el elevador");
		C.P.Modo->MandoDeLabor(C.Id, 6.0 / std::max(K.Factor, 1.0)); // the first step, 6 s from the seat
		EXPECT_EQ(C.aviso(), "enganche: bajarse del tractor (1 de 8)");
		EXPECT_NEAR(6.0 / std::max(K.Factor, 1.0) + C.hasta_acabar_los_pasos(0.25), K.Segundos, 0.25 + 1e-9);
		EXPECT_EQ(C.aviso(), "enganche: enganchado (8 de 8)");
		EXPECT_EQ(M.AperoSuelto, 0);
		EXPECT_EQ(V.AperoSuelto, 0);
		const double D = V.Enganche.DesplazamientoDeEnganche - V.Enganche.Lanza;
		EXPECT_NEAR(V.PuntoX, V.X + D * std::cos(V.Rumbo), 1e-9);
		EXPECT_NEAR(V.PuntoY, V.Y + D * std::sin(V.Rumbo), 1e-9);
	}

	// Moving, N is refused; not at the wheel it does nothing.
	V.VelocidadSuelo = 1.0;
	C.P.Modo->Enganche();
	EXPECT_EQ(C.aviso(), "para la maquina para enganchar o desenganchar");
	EXPECT_EQ(M.ManiobraDeEnganche, 0);
	V.VelocidadSuelo = 0.1; // 0.36 km/h counts as stopped
	M.AlVolanteJugador = 0;
	C.P.Modo->Enganche();
	EXPECT_EQ(M.ManiobraDeEnganche, 0);
	M.AlVolanteJugador = 1;
	C.P.Modo->Enganche();
	EXPECT_EQ(M.ManiobraDeEnganche, 1);
	// Riding nothing, mulvo.Enganche changes nothing.
	C.estado().FincaDelJugador = 0;
	C.P.Modo->EngancheConFactor(9);
	EXPECT_DOUBLE_EQ(M.FactorDeTiempo, 1.0);
}

TEST(EngancheDelModoTest, BKeyAndNOnHoppersAndCombines)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	MaquinaDeLabor& M = C.montar("ebria-6100", "chorrillo-3", LaborSembrar);
	MovimientoDeMaquina& V = M.Movimiento;

	// B lowers and raises the implement of the driver; the companion and a loose implement are refused.
	C.P.Modo->Apero();
	EXPECT_EQ(C.aviso(), "bajas el apero: a trabajar");
	EXPECT_EQ(V.AperoBajado, 1);
	C.P.Modo->Apero();
	EXPECT_EQ(C.aviso(), "levantas el apero");
	EXPECT_EQ(V.AperoBajado, 0);
	M.AlVolanteJugador = 0;
	C.P.Modo->Apero();
	EXPECT_EQ(C.aviso(), "el apero lo maneja quien conduce");
	M.AlVolanteJugador = 1;
	M.AperoSuelto = 1;
	C.P.Modo->Apero();
	EXPECT_EQ(C.aviso(), "el apero esta desenganchado: arrimate y engancha (N)");
	EXPECT_EQ(V.AperoBajado, 0);
	M.AperoSuelto = 0;

	// N on a drill standing still: below a quarter of its hopper it loads sacks (25 s each with the owner
	// there to help, 40 alone), from a quarter up it unhitches.
	struct Caso
	{
		double Parte;
		bool ConDueno;
		const char* Aviso;
	};
	const Caso Casos[] = {
	    {0.20, true, "cargas la tolva: 6 sacos, 150 s"},
	    {0.20, false, "cargas la tolva: 6 sacos, 240 s"},
	    {0.30, true, "desenganchando sembradora de chorrillo de 3 m al tripuntal: "},
	};
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(K.Aviso);
		M.ConDeposito = 1;
		M.CapacidadDeposito = 375;
		M.Deposito = K.Parte * 375;
		M.CargandoDeposito = 0;
		M.Cuerpos = std::make_shared<CuerposDeLabor>();
		if (K.ConDueno) M.Cuerpos->Conductor = C.P.Mundo->SpawnActor<AMulvoCuerpo>(FVector(0.0), FRotator(), Siempre);
		C.P.Modo->Enganche();
		EXPECT_EQ(C.aviso().rfind(K.Aviso, 0), 0u) << C.aviso();
		EXPECT_EQ(M.ManiobraDeEnganche, K.Parte >= 0.25 ? 1 : 0);
		EXPECT_EQ(M.CargandoDeposito > 0, K.Parte < 0.25);
	}

	// A combine's N only opens and closes its pipe, with a header on it too.
	MaquinaDeLabor& Cosechadora = C.montar("cosechas-dominador", "cabezal-maiz", LaborCosechar);
	Cosechadora.ConTolva = 1;
	Cosechadora.UltimoAviso = "pierde";
	for (const char* Aviso : {"abres el tubo de descarga", "cierras el tubo de descarga"})
	{
		C.P.Modo->Enganche();
		EXPECT_EQ(C.aviso(), Aviso);
		EXPECT_EQ(Cosechadora.TuboAbierto, std::string(Aviso).rfind("abres", 0) == 0 ? 1 : 0);
		EXPECT_EQ(Cosechadora.ManiobraDeEnganche, 0);
		EXPECT_TRUE(Cosechadora.UltimoAviso.empty());
	}
	// A harvester lowers its own cutting gear.
	C.P.Modo->Apero();
	EXPECT_EQ(C.aviso(), "bajas el apero: a trabajar");
}

TEST(EngancheDelModoTest, ALooseImplementIsTakenUpWithinItsTolerances)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	// 10 cm to the side: too far for a trailed implement of 1500 kg, near enough for a lighter one.
	struct Caso
	{
		const char* Apero;
		double Lado, Atras;
		const char* Aviso;
	};
	const Caso Casos[] = {
	    {"empacadora-pequena", 0.10, 0.0, "arrimate mas marcha atras: 10 cm de lado, 0 de largo, 0 grados"},
	    {"empacadora-pequena", -0.04, 0.05, "enganchando empacadora de pacas pequenas a la barra de tiro: "},
	    {"rodillo", 0.10, 0.0, "enganchando rodillo a la barra de tiro: "},
	    {"rodillo", 0.0, -0.5, "arrimate mas marcha atras: 0 cm de lado, -50 de largo, 0 grados"},
	};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(std::string(K.Apero) + " " + std::to_string(K.Lado));
		MaquinaDeLabor& M = C.montar("roja-6170", K.Apero, LaborAlzar);
		C.soltar_apero(K.Atras, K.Lado);
		C.P.Modo->Enganche();
		EXPECT_EQ(C.aviso().rfind(K.Aviso, 0), 0u) << C.aviso();
		EXPECT_EQ(M.ManiobraDeEnganche, std::string(K.Aviso).rfind("enganchando", 0) == 0 ? 1 : 0);
	}
}

TEST(ArrimadaDelModoTest, BackingUpToALooseImplement)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	MaquinaDeLabor& M = C.montar("roja-6170", "vertedera-4", LaborAlzar);
	MovimientoDeMaquina& V = M.Movimiento;

	// Nothing loose: refused.
	EXPECT_FALSE(C.P.Modo->Arrimar(1));
	EXPECT_EQ(C.aviso(), "no hay apero suelto al que arrimarse");
	EXPECT_EQ(M.FaseDeArrimada, 0);

	// 30 m behind, though in line: the machine first drives out along the line in front of it.
	C.soltar_apero(30.0, 0.0);
	EXPECT_TRUE(C.P.Modo->Arrimar(1));
	EXPECT_EQ(C.aviso(), "te pones delante del apero y te arrimas marcha atras");
	C.P.Modo->MandoDeLabor(C.Id, 0.1);
	EXPECT_EQ(M.FaseDeArrimada, 1);
	ASSERT_TRUE(M.Ruta.Valida);
	const auto Linea = linea_de_arrimada(M.AperoSueltoEn[0], M.AperoSueltoEn[1], M.RumboAperoSuelto, V.Enganche.DesplazamientoDeEnganche);
	ASSERT_GE(M.Ruta.Puntos.size(), Linea.size() + 5); // the approach over the 30 m goes in front
	EXPECT_DOUBLE_EQ(M.Ruta.Puntos.back().X, Linea.back().X);
	EXPECT_DOUBLE_EQ(M.Ruta.Puntos.back().Y, Linea.back().Y);
	// Out along it, back onto the hitch, then the hitching steps start.
	C.conducir(240.0, [&] { return M.ManiobraDeEnganche != 0 || M.FaseDeArrimada == 0; });
	EXPECT_EQ(M.ManiobraDeEnganche, 1) << C.aviso();
	EXPECT_EQ(M.FaseDeArrimada, 0);
	EXPECT_EQ(M.IntentosDeArrimada, 0);

	// In line 5 m ahead of it: straight back at once, at most 3 km/h, creeping at the end; at four
	// times the speed the steps then take a quarter of their time.
	C.montar("roja-6170", "vertedera-4", LaborAlzar);
	C.soltar_apero(5.0, 0.0);
	ASSERT_TRUE(C.P.Modo->Arrimar(4));
	const MandoDeMaquina Primero = C.P.Modo->MandoDeLabor(C.Id, 0.1);
	EXPECT_EQ(M.FaseDeArrimada, 2);
	EXPECT_FALSE(M.Ruta.Valida);
	EXPECT_DOUBLE_EQ(Primero.Acelerador + Primero.Freno + Primero.Volante, 0.0);
	// Frames of 1/30 s, as the game runs: the speed once under way (past the first half metre) and its
	// average over the last 10 cm.
	double Mas = 0, EnMarcha = 0, Cerca = 0;
	int32 Muestras = 0;
	C.conducir(
	    90.0,
	    [&] {
		    const double Kmh = -V.VelocidadSuelo * 3.6;
		    const DesajusteDeEnganche D = desajuste_del_enganche(V.X, V.Y, V.Rumbo, V.Enganche.DesplazamientoDeEnganche, M.AperoSueltoEn[0],
		                                                         M.AperoSueltoEn[1], M.RumboAperoSuelto);
		    Mas = std::max(Mas, Kmh);
		    if (D.Largo < 4.5) EnMarcha = std::max(EnMarcha, Kmh);
		    if (D.Largo < 0.1) Cerca += Kmh, ++Muestras;
		    return M.ManiobraDeEnganche != 0 || M.FaseDeArrimada != 2;
	    },
	    1.0 / 30.0);
	EXPECT_EQ(M.ManiobraDeEnganche, 1) << C.aviso();
	EXPECT_GT(Mas, 2.8);
	EXPECT_LE(EnMarcha, 3.3);
	ASSERT_GT(Muestras, 0);
	EXPECT_LE(Cerca / Muestras, 0.5);
	EXPECT_EQ(C.aviso().rfind("enganchando arado de vertedera reversible de cuatro cuerpos al tripuntal: ", 0), 0u) << C.aviso();
	const double Esperado = M.Procedimiento.Esperado() / 4.0;
	EXPECT_NEAR(C.hasta_acabar_los_pasos(0.25), Esperado, 0.25 + 1e-9);
	EXPECT_EQ(M.AperoSuelto, 0);
}

TEST(ArrimadaDelModoTest, ThreeMissesTryAgainTheFourthGivesUp)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	MaquinaDeLabor& M = C.montar("roja-6170", "vertedera-4", LaborAlzar);
	C.soltar_apero(0.0, 0.3); // standing at the hitch, 30 cm off to the side: beyond the 10 cm allowed
	ASSERT_TRUE(C.P.Modo->Arrimar(1));
	const char* Avisos[] = {
	    "no ha quedado a tiro: 30 cm de lado, 0 de largo, 0 grados; sale y vuelve a arrimarse",
	    "no ha quedado a tiro: 30 cm de lado, 0 de largo, 0 grados; sale y vuelve a arrimarse",
	    "no ha quedado a tiro: 30 cm de lado, 0 de largo, 0 grados; sale y vuelve a arrimarse",
	    "no ha quedado a tiro: 30 cm de lado, 0 de largo, 0 grados; arrimate tu",
	};
	for (int I = 0; I < 4; ++I)
	{
		SCOPED_TRACE(I);
		// Each attempt ends standing where it started.
		M.FaseDeArrimada = 2;
		M.Ruta = RutaDeLabor{};
		C.P.Modo->MandoDeLabor(C.Id, 0.1);
		EXPECT_EQ(C.aviso(), Avisos[I]);
		EXPECT_EQ(M.ManiobraDeEnganche, 0);
		EXPECT_EQ(M.AperoSuelto, 1);
		if (I < 3)
		{
			EXPECT_EQ(M.FaseDeArrimada, 1);
			EXPECT_EQ(M.IntentosDeArrimada, I + 1);
			EXPECT_TRUE(M.Ruta.Valida);
			EXPECT_EQ(M.Ruta.Puntos.size(), 7u); // a fresh line, no approach
		}
	}
	EXPECT_EQ(M.FaseDeArrimada, 0);
	EXPECT_EQ(M.IntentosDeArrimada, 0);
}

TEST(ArrimadaDelModoTest, TheOwnerBacksUpAndHitchesBeforeGoingBackToWork)
{
	LaborAlVolante C;
	ASSERT_TRUE(C.PC);
	MaquinaDeLabor& M = C.montar("roja-6170", "vertedera-4", LaborAlzar);
	C.soltar_apero(5.0, 0.0);
	// The loose plough's body stands where it was left, still, wherever the machine goes.
	PosesDeLabor Poses;
	Poses.Maquina = {M.Movimiento.X + 8.0, M.Movimiento.Y, M.Movimiento.Rumbo};
	Poses.Trabajo = {M.Movimiento.X + 6.0, M.Movimiento.Y, M.Movimiento.Rumbo};
	Poses.Velocidad = 300.0;
	mostrar_cuerpos_de_labor(*C.P.Modo, C.Id, FTransform(), Poses, 0.1);
	AMulvoCuerpo* Arado = C.estado().Fincas[C.Id].Cuerpos->Apero.Get();
	ASSERT_NE(Arado, nullptr);
	EXPECT_NEAR(Arado->GetActorLocation().X, 100.0 * M.AperoSueltoEn[0], 1e-3);
	EXPECT_NEAR(Arado->GetActorLocation().Y, 100.0 * M.AperoSueltoEn[1], 1e-3);
	EXPECT_NEAR(Arado->GetActorRotation().Yaw, M.RumboAperoSuelto * 180.0 / std::numbers::pi, 1e-3);
	// The player gets off with the implement loose: the owner takes the wheel and backs up to it first.
	C.estado().FincaDelJugador = C.Id;
	C.PC->EnLaMaquina = true;
	ASSERT_TRUE(C.P.Modo->BajarDeLaMaquina(1));
	EXPECT_EQ(M.AlVolanteJugador, 0);
	EXPECT_EQ(M.FaseDeArrimada, 1);
	EXPECT_EQ(M.VolanteAlDueno, 1);
	// At the first step done on foot he stands beside the hitch, on the machine's left.
	C.conducir(400.0, [&] { return M.ManiobraDeEnganche && M.Procedimiento.Pasos[M.Procedimiento.Hechos].Manual; });
	ASSERT_EQ(M.ManiobraDeEnganche, 1);
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	FincaDeLabor& F = C.estado().Fincas[C.Id];
	F.Cuerpos = std::make_shared<CuerposDeFinca>();
	F.Cuerpos->Maquina = C.P.Mundo->SpawnActor<AMulvoCuerpo>(FVector(1000.0, 2000.0, 0.0), FRotator(0.0, 30.0, 0.0), Siempre);
	mostrar_personas_de_labor(*C.P.Modo, C.Id, 0.0);
	ASSERT_TRUE(M.Cuerpos && cuerpo_vivo(M.Cuerpos->Conductor));
	const FVector Junto =
	    F.Cuerpos->Maquina->GetActorTransform().TransformPosition(FVector(100.0 * M.Movimiento.Enganche.DesplazamientoDeEnganche - 60.0, 70.0, 0.0));
	EXPECT_NEAR(FVector::Dist(M.Cuerpos->Conductor->GetActorLocation(), Junto), 0.0, 1e-3);
	C.conducir(400.0, [&] { return M.VolanteAlDueno == 0; });
	EXPECT_EQ(M.VolanteAlDueno, 0);
	EXPECT_EQ(M.AperoSuelto, 0);
	EXPECT_EQ(M.ManiobraDeEnganche, 0);
	// Alone he needs the whole time of the steps, and then has his route over the passes left.
	EXPECT_EQ(M.Procedimiento.AyudaElJugador, 0);
	EXPECT_TRUE(M.Ruta.Valida);
	EXPECT_FALSE(M.Ruta.Puntos.empty());
}
