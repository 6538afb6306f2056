// The player's job in the running game: the offers, signing, the work clock and the day's pay.
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/puesto_de_trabajo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(TrabajoDelControlador, TheTableAndItsPayslips)
{
	struct Caso { int32_t Puesto, Dia, Minutos, Bruto, SS, Irpf, Neto; };
	const Caso Casos[] = {
		{0, 0, 9 * 60, 4800, 307, 342, 4151}, // peon de albanil, a full weekday
		{3, 5, 8 * 60, 3700, 236, 243, 3221}, // cajero, a full Saturday
		{5, 5, 7 * 60, 0, 0, 0, 0},           // celador: no Saturday shift
		{0, 6, 600, 0, 0, 0, 0},              // Sunday
		{9, 0, 600, 0, 0, 0, 0},              // no such job
	};
	for (const Caso& C : Casos)
	{
		const Nomina N = nomina_del_dia(C.Puesto, C.Dia, C.Minutos);
		EXPECT_EQ(N.Bruto, C.Bruto) << C.Puesto;
		EXPECT_EQ(N.SeguridadSocial, C.SS) << C.Puesto;
		EXPECT_EQ(N.Irpf, C.Irpf) << C.Puesto;
		EXPECT_EQ(N.Neto, C.Neto) << C.Puesto;
	}
	for (const auto& [Bruto, Irpf] : {std::pair{1000, 0}, std::pair{1001, 0}, std::pair{1012, 1}})
	{
		NominaDelDia N;
		nomina_del_dia(N, PuestoDeTrabajo{0, 600, 0, 0, 0, Bruto}, 0, 600);
		EXPECT_EQ(N.Irpf, Irpf) << Bruto;
	}
	EXPECT_EQ(oferta_de_trabajo(5)->Puesto, "celador");
	EXPECT_EQ(oferta_de_trabajo(6), nullptr);
}

TEST(TrabajoDelControlador, SigningTheClockAndThePay)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	PC->NuevaPartida(0, 0);
	PC->MenuAbierto = false;
	PC->DejarSoloPanel(nullptr);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Negocios.clear();
	PC->AbrirOfertasDeTrabajo();
	TArray<FString> L = PC->LineasDeTrabajo();
	ASSERT_EQ(L.Num(), 11);
	EXPECT_EQ(L[3], "> peon de albanil en la constructora \xC2\xB7 08:00-13:00 y 14:00-18:00 \xC2\xB7 4.800 pts brutos, 4.151 pts netos al dia (aun no existe)");
	PC->FilaDeOfertas = 5;
	PC->TeclaDeOfertasDeTrabajo(3);
	EXPECT_EQ(PC->AvisoActual, "Ese negocio aun no existe en el pueblo");
	EXPECT_EQ(PC->Empleo, -1);
	// A health centre around the walker.
	const FVector P = PC->GetPawn()->GetActorLocation();
	SitioDelPueblo Centro;
	Centro.Clase = 11;
	Centro.X0 = int64(P.X * 10) - 5000, Centro.X1 = int64(P.X * 10) + 5000, Centro.Y0 = int64(P.Y * 10) - 5000, Centro.Y1 = int64(P.Y * 10) + 5000;
	G.Negocios.push_back(Centro);
	PC->TeclaDeOfertasDeTrabajo(3);
	EXPECT_EQ(PC->AvisoActual, "Contratado: celador en el centro de salud. Entras a las 08:00.");
	EXPECT_EQ(PC->Empleo, 5);
	EXPECT_TRUE(PC->LineasDeTrabajo()[8].EndsWith("  <- TU TRABAJO"));

	// Ten minutes at work are counted; a jump of half an hour is not.
	const int32 Hoy = PC->DiaDeJuego();
	G.HoraDelDia = 9.0;
	PC->ContarJornada();
	for (int32 I = 1; I <= 10; ++I)
	{
		G.HoraDelDia = 9.0 + I / 60.0;
		PC->ContarJornada();
	}
	EXPECT_EQ(PC->MinutosTrabajados, 10);
	G.HoraDelDia += 0.5;
	PC->ContarJornada();
	EXPECT_EQ(PC->MinutosTrabajados, 10);
	// At the end of the shift the day is paid, once.
	const int32 Antes = PC->Dinero;
	G.HoraDelDia = 15.0;
	PC->ContarJornada();
	const Nomina N = nomina_del_dia(5, Hoy, 10);
	EXPECT_EQ(PC->Dinero, Antes + N.Neto);
	EXPECT_TRUE(PC->AvisoActual.StartsWith(FString::Printf("Nomina del dia %d: 0 h 10 min de 7 h.", Hoy + 1))) << *PC->AvisoActual;
	PC->ContarJornada();
	EXPECT_EQ(PC->Dinero, Antes + N.Neto);
	PC->TeclaDeOfertasDeTrabajo(4);
	EXPECT_EQ(PC->AvisoActual, "Dejas el trabajo");
	EXPECT_EQ(PC->Empleo, -1);
}
