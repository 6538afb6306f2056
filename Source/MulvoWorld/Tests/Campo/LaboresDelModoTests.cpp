#include "Campo/cuerpos_en_el_campo.h"
#include "Campo/labores.h"
#include "Campo/pasadas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A world whose farm step has built its plots, and one of them given a plough labour.
	struct FincaConLabor
	{
		MundoDePrueba P;
		uint64 Id = 0;
		FincaDeLabor* F = nullptr;
		FTransform Marco;

		FincaConLabor()
		{
			for (int I = 0; I < 3000 && !F; ++I)
			{
				P.Mundo->Tick(1.f / 30.f);
				if (I < 30 || !P.Modo->LaborEnCurso) continue;
				for (auto& [K, Finca] : P.Modo->LaborEnCurso->Fincas)
					if (Finca.Dia == P.Modo->Dia && !Finca.Obra && Finca.Cuerpos && cuerpo_vivo(Finca.Cuerpos->Superficie) && Finca.LargoCm > 2000.f &&
					    Finca.AnchoCm > 2000.f)
					{
						Id = K, F = &Finca;
						break;
					}
			}
			if (!F) return;
			P.Modo->MarcoDeFincas(Marco);
			// Only this plot works today.
			for (auto& [K, Finca] : P.Modo->LaborEnCurso->Fincas) Finca.ConLabor = 0;
			F->Labor = prueba::labor_de_alzar(F->LargoCm * 0.01, F->AnchoCm * 0.01);
			F->ConLabor = 1, F->EstadosListos = 1;
		}

		FVector en_el_marco(const PosturaEnPasadas& Pose) const
		{
			return Marco.TransformPosition(FVector(double(F->Parcela.X0) * 0.1 + 100.0 * Pose.X, double(F->Parcela.Y0) * 0.1 + 100.0 * Pose.Y, 0.0));
		}
		// The plot's labour acted on today.
		MaquinaDeLabor& labor_de_hoy() const
		{
			MaquinaDeLabor& M = P.Modo->LaborEnCurso->LaborDeFinca(Id);
			M.Dia = P.Modo->Dia;
			return M;
		}
		AMulvoCuerpo* maquina() const { return F->Cuerpos->Maquina.Get(); }
		AMulvoCuerpo* apero() const { return F->Cuerpos->Apero.Get(); }
		void a_las(double H)
		{
			P.Modo->PonerHora(H);
			P.Modo->AvanzarLabores(Marco, 1.0 / 30.0);
		}
	};
}

TEST(LaboresDelModoTest, DistantMachinesWorkTheirPlotByTheClock)
{
	FincaConLabor C;
	ASSERT_NE(C.F, nullptr);
	FincaDeLabor& F = *C.F;
	ASSERT_GE(F.Labor.Maquina, 0);
	ASSERT_GE(F.Labor.Apero, 0);
	const ModeloDeMaquina& M = *maquina_de_tabla(F.Labor.Maquina);

	// Before 7:45 the machine is not there. The surface is drawn again at progress 0 (the plot was
	// built without a labour, at 1) and put up by the farm step.
	C.a_las(7.0);
	EXPECT_FALSE(cuerpo_vivo(F.Cuerpos->Maquina));
	EXPECT_DOUBLE_EQ(F.AvanceMostrado, 0.0);
	for (int I = 0; I < 20 && F.Obra; ++I) C.P.Modo->PasoDeFincas();
	ASSERT_FALSE(F.Obra);

	// At 10:30 a quarter of the work is done: the machine and its plough stand on the route at that point.
	C.a_las(10.5);
	ASSERT_TRUE(cuerpo_vivo(F.Cuerpos->Maquina));
	ASSERT_TRUE(cuerpo_vivo(F.Cuerpos->Apero));
	EXPECT_FALSE(C.maquina()->IsHidden());
	EXPECT_TRUE(C.P.Modo->MaquinasDeLabor.Contains(C.maquina()));
	EXPECT_TRUE(C.P.Modo->MaquinasDeLabor.Contains(C.apero()));
	const PosturaEnPasadas Pose = postura_en_pasadas(F.Labor, 0.25);
	const FVector Punto = C.en_el_marco(Pose);
	const FVector Delante = FRotator(0.0, C.Marco.Rotator().Yaw + Pose.Rumbo, 0.0).Vector();
	const FVector Tractor = C.maquina()->GetActorLocation(), Arado = C.apero()->GetActorLocation();
	const FVector EsperadoTractor = Punto + Delante * adelanto_de_maquina_lejana(M), EsperadoArado = Punto + Delante * AdelantoDeAperoLejano;
	EXPECT_NEAR(FVector::Dist(FVector(Tractor.X, Tractor.Y, 0.0), FVector(EsperadoTractor.X, EsperadoTractor.Y, 0.0)), 0.0, 0.5);
	EXPECT_NEAR(FVector::Dist(FVector(Arado.X, Arado.Y, 0.0), FVector(EsperadoArado.X, EsperadoArado.Y, 0.0)), 0.0, 0.5);
	EXPECT_NEAR(Tractor.Z, C.P.Modo->AlturaDelSuelo(Tractor), 0.5);
	EXPECT_NEAR(C.maquina()->GetActorRotation().Yaw, FRotator(0.0, C.Marco.Rotator().Yaw + Pose.Rumbo, 0.0).Yaw, 1e-3);
	// The surface is drawn again at the new progress, on a worker; the farm step puts it up and keeps the machine.
	EXPECT_DOUBLE_EQ(F.AvanceMostrado, 0.25);
	AMulvoCuerpo* Antes = F.Cuerpos->Superficie.Get();
	AMulvoCuerpo* Tractor0 = C.maquina();
	for (int I = 0; I < 20 && F.Cuerpos->Superficie.Get() == Antes; ++I) C.P.Modo->PasoDeFincas();
	EXPECT_NE(F.Cuerpos->Superficie.Get(), Antes);
	EXPECT_EQ(C.maquina(), Tractor0);

	// The midday break: it stays on the plot with enough fuel, goes to refuel when the tank is short.
	C.a_las(15.0);
	EXPECT_FALSE(C.maquina()->IsHidden());
	F.Labor.Figuras.LitrosPorHectarea = 2.0 * M.Combustible / F.Labor.Hectareas;
	C.a_las(15.0);
	EXPECT_TRUE(C.maquina()->IsHidden());
	EXPECT_TRUE(C.apero()->IsHidden());
	EXPECT_EQ(F.PosicionLejanaValida, 0);
	// Back at work, then gone a quarter of an hour after the end (6 h in the morning, 4 h from 16:00).
	C.a_las(17.0);
	EXPECT_FALSE(C.maquina()->IsHidden());
	C.a_las(20.2);
	EXPECT_FALSE(C.maquina()->IsHidden());
	C.a_las(20.3);
	EXPECT_TRUE(C.maquina()->IsHidden());
}

TEST(LaboresDelModoTest, ALabourActedOnIsPaintedByTheOwnersClockAndEndsByItsGrid)
{
	FincaConLabor C;
	ASSERT_NE(C.F, nullptr);
	FincaDeLabor& F = *C.F;
	MaquinaDeLabor& M = C.labor_de_hoy();
	M.Rejilla = RejillaDeLabor(F.Labor.Ancho, F.Labor.Largo, 0.5);
	M.RejillaLista = 1;
	M.DuenoSolo = 1, M.AvanceDelDueno = 0.4, M.HoraDelDueno = 17.0;

	// At 18:00 the owner has done 0.4 + 1 h of 10: the grid holds the work up to 0.5.
	C.a_las(18.0);
	EXPECT_NEAR(M.AvanceAplicado, 0.5, 1e-12);
	EXPECT_NEAR(double(M.Rejilla.Hechas) / double(M.Rejilla.Total), 0.5, 0.03);
	EXPECT_EQ(M.Acabada, 0);
	// The machine and the plough are on the plot, the plough lowered on the ground (not in a turn).
	ASSERT_TRUE(cuerpo_vivo(F.Cuerpos->Maquina));
	ASSERT_TRUE(cuerpo_vivo(F.Cuerpos->Apero));
	const FVector Arado = C.apero()->GetActorLocation();
	if (!postura_en_pasadas(F.Labor, 0.5).EnVuelta) { EXPECT_NEAR(Arado.Z, C.P.Modo->AlturaDelSuelo(Arado), 0.5); }

	// A grid with no cell inside the field is finished at once, and the player is told.
	M.Rejilla.Dentro.assign(M.Rejilla.Dentro.size(), 0);
	M.Rejilla.Total = 0, M.Rejilla.Hechas = 0;
	C.a_las(18.1);
	EXPECT_EQ(M.Acabada, 1);
	EXPECT_NEAR(M.HoraDeFin, 18.1, 1e-9);
	auto* PC = Cast<AMulvoPlayerController>(C.P.Mundo->GetFirstPlayerController());
	ASSERT_NE(PC, nullptr);
	EXPECT_TRUE(PC->AvisoActual.StartsWith(TEXT("labor acabada en "))) << PC->AvisoActual.Utf8();
	EXPECT_TRUE(PC->AvisoActual.EndsWith(TEXT(": alzar")));
	// Its bodies go a quarter of an hour later.
	C.a_las(18.3);
	EXPECT_FALSE(C.maquina()->IsHidden());
	C.a_las(18.4);
	EXPECT_TRUE(C.maquina()->IsHidden());
	EXPECT_TRUE(C.apero()->IsHidden());
}

TEST(CuerposDeLaborTest, ImplementBodiesByMachineAndPosition)
{
	const ModeloDeApero* Suspendido = nullptr;
	const ModeloDeApero* Arrastrado = nullptr;
	for (const ModeloDeApero& A : tabla_de_aperos())
	{
		if (A.Labor == LaborAlzar && !A.Arrastrado && !Suspendido) Suspendido = &A;
		if (A.Arrastrado && !Arrastrado) Arrastrado = &A;
	}
	ASSERT_TRUE(Suspendido && Arrastrado);
	struct Caso
	{
		const ModeloDeApero* Apero;
		bool Bajado, Suelto;
		double Altura;
	};
	const Caso Casos[] = {
	    {Suspendido, false, false, 25.0}, // a mounted plough raised in the turn
	    {Suspendido, true, false, 0.0},   // lowered: on the ground
	    {Suspendido, false, true, 0.0},   // unhitched: on the ground
	    {Arrastrado, false, false, 0.0},  // a trailed implement rolls on its wheels either way
	    {nullptr, false, false, 0.0},
	};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ(altura_del_apero(C.Apero, C.Bajado, C.Suelto), C.Altura) << (C.Apero ? C.Apero->Clave : "-");

	// Self-propelled harvesters carry their header in their own body.
	for (const ModeloDeMaquina& M : tabla_de_maquinas())
	{
		const bool Cosechadora = M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera;
		EXPECT_EQ(lleva_cuerpo_de_apero(M, Suspendido), !Cosechadora) << M.Clave;
		EXPECT_FALSE(lleva_cuerpo_de_apero(M, nullptr)) << M.Clave;
	}
	// The owner of a plot always looks the same.
	EXPECT_EQ(semilla_del_dueno(0x1234), semilla_del_dueno(0x1234));
	EXPECT_NE(semilla_del_dueno(0x1234), semilla_del_dueno(0x1235));
}

TEST(LaboresDelModoTest, ThePlayersLabourGoesLiveAndTheOwnerGoesOnAloneWhenHeLeaves)
{
	FincaConLabor C;
	ASSERT_NE(C.F, nullptr);
	FincaDeLabor& F = *C.F;
	EstadoDeLabores& E = *C.P.Modo->LaborEnCurso;
	MaquinaDeLabor& M = C.labor_de_hoy();
	E.FincaDelJugador = C.Id;
	E.PlazaDelJugador = PlazaAcompanante;

	// Boarding before the start runs the labour once with no time: it goes live with next to nothing worked.
	C.P.Modo->PonerHora(7.9);
	C.P.Modo->AvanzarLabor(C.Id, C.Marco, 0.0);
	ASSERT_EQ(M.EnVivo, 1);
	EXPECT_EQ(M.RejillaLista, 1);
	EXPECT_LT(double(M.Rejilla.Hechas) / double(M.Rejilla.Total), 0.01);
	// The mounted plough rides 25 cm up while raised and sits on the ground lowered.
	M.Ruta = RutaDeLabor{};
	ASSERT_TRUE(cuerpo_vivo(F.Cuerpos->Apero));
	for (const std::uint8_t Bajado : {0, 1})
	{
		M.Movimiento.AperoBajado = Bajado;
		C.P.Modo->AvanzarLabor(C.Id, C.Marco, 0.0);
		const FVector Arado = C.apero()->GetActorLocation();
		EXPECT_NEAR(Arado.Z, C.P.Modo->AlturaDelSuelo(Arado) + (Bajado ? 0.0 : 25.0), 0.5) << int(Bajado);
	}
	// An unloading pipe shows on the machine while open, rebuilt with its grain stream while unloading.
	M.ConTolva = 1, M.TuboAbierto = 1;
	C.P.Modo->AvanzarLabor(C.Id, C.Marco, 0.0);
	ASSERT_TRUE(cuerpo_vivo(M.Cuerpos->Tubo));
	const TWeakObjectPtr<AMulvoCuerpo> Tubo = M.Cuerpos->Tubo;
	EXPECT_FALSE(Tubo->IsHidden());
	EXPECT_NEAR(FVector::Dist(Tubo->GetActorLocation(), C.maquina()->GetActorLocation()), 0.0, 1e-3);
	// Grain flows from the open pipe of a hopper with grain under the player's hand (no trailer: onto the stubble).
	M.AlVolanteJugador = 1, M.CargaTolva = 1.0;
	C.P.Modo->AvanzarLabor(C.Id, C.Marco, 0.0);
	EXPECT_EQ(M.Descargando, 1);
	EXPECT_FALSE(cuerpo_vivo(Tubo));
	EXPECT_TRUE(cuerpo_vivo(M.Cuerpos->Tubo));
	EXPECT_EQ(M.Cuerpos->TuboConGrano, 1);
	M.TuboAbierto = 0;
	C.P.Modo->AvanzarLabor(C.Id, C.Marco, 0.0);
	EXPECT_EQ(M.Descargando, 0);
	EXPECT_TRUE(M.Cuerpos->Tubo->IsHidden());
	M.ConTolva = 0, M.AlVolanteJugador = 0;
	// The owner drives while the player rides beside him.
	ASSERT_TRUE(M.Cuerpos && cuerpo_vivo(M.Cuerpos->Conductor));
	EXPECT_FALSE(M.Cuerpos->Conductor->IsHidden());
	EXPECT_TRUE(C.P.Modo->MaquinasDeLabor.Contains(M.Cuerpos->Conductor.Get()));
	EXPECT_FALSE(cuerpo_vivo(M.Cuerpos->Jugador)); // no figure of the player from his own place

	// The player leaves: without a route the owner goes on from the first pass not worked.
	E.FincaDelJugador = 0;
	C.a_las(8.0);
	EXPECT_EQ(M.EnVivo, 0);
	EXPECT_EQ(M.DuenoSolo, 1);
	EXPECT_DOUBLE_EQ(M.AvanceDelDueno, 0.0);
	EXPECT_NEAR(M.HoraDelDueno, 8.0, 1e-9);
	auto* PC = Cast<AMulvoPlayerController>(C.P.Mundo->GetFirstPlayerController());
	ASSERT_NE(PC, nullptr);
	EXPECT_EQ(PC->AvisoActual, FString(TEXT("el dueno sigue solo la labor desde el 0 %")));
	// From then on by the owner's clock.
	C.a_las(9.0);
	EXPECT_NEAR(M.AvanceAplicado, 0.1, 1e-12);
}
