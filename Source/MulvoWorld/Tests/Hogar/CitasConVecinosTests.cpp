// The villagers' invitations and the player's appointment with one of them in a running game
// with the fixture village: greeting twice signs up, the companion reminds, arrives or is missed,
// the plan's stage follows the clock, and a poster makes its new activities known.
#include "Hogar/controlador_de_prueba.h"

#include "Actores/MulvoMunicipio.h"
#include "Vida/MulvoVida.h"
#include "Vida/perfil_de_vecino.h"
#include "Vida/pueblo_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	struct PuebloConCitas
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = nullptr;
		AMulvoVida* V = nullptr;
		std::vector<int32> ConPlan; // people with a plan today, in index order
		int32 SinPlan = -1;         // a being without one (an animal)

		PuebloConCitas()
		{
			PC = ControladorDe(M);
			PC->NuevaPartida(1, 3);
			V = M.Modo->Vida;
			V->TerminarPoblacion();
			V->PoblarPueblo(pueblo_de_prueba::Pueblo(6), {}, {}, M.Modo->Origen, 0, 0, 8, 0x51da, {}, {}, {}, nullptr);
			V->TerminarPoblacion();
			V->PlanesDeVecino.assign(V->Poblacion.Vecinos.size(), SalidaDeOcio{});
			const ActividadesDeHoy Hoy = actividades_de_hoy(M.Modo);
			for (int32 I = 0; I < int32(V->Poblacion.Vecinos.size()); ++I)
			{
				if (V->Poblacion.Vecinos[size_t(I)].Clase != 0) SinPlan = I;
				else if (plan_de_hoy(perfil_de_vecino(V, I), Hoy).hay) ConPlan.push_back(I);
			}
		}
		PlanDeVecino Plan(int32 I) const { return plan_de_hoy(perfil_de_vecino(V, I), actividades_de_hoy(M.Modo)); }
		std::string Nombre(int32 I) const { return std::string(V->Poblacion.Vecinos[size_t(I)].Nombre); }
		// Village life's entry of villager I: where his outing is and its four minutes.
		void Salida(int32 I, uint8 Lugar, int32 Sale, int32 Empieza, int32 Termina, int32 Vuelve) const
		{
			SalidaDeOcio& S = V->PlanesDeVecino[size_t(I)];
			S.Plan = 0, S.Lugar = Lugar, S.Sale = Sale, S.Empieza = Empieza, S.Termina = Termina, S.Vuelve = Vuelve;
		}
	};
}

TEST(CitasConVecinos, TwoGreetingsSignUpAndAnotherVillagerMovesTheInvitation)
{
	PuebloConCitas P;
	ASSERT_GE(P.ConPlan.size(), 2u);
	ASSERT_GE(P.SinPlan, 0);
	AMulvoPlayerController* PC = P.PC;
	const int32 A = P.ConPlan[0], B = P.ConPlan[1];

	PC->SaludarAlVecino(A);
	EXPECT_EQ(PC->VecinoQueInvita, A);
	EXPECT_EQ(PC->TituloDelDialogo, FString(P.Nombre(A)));
	EXPECT_EQ(PC->TextoDelDialogo, FString(P.Plan(A).texto + " (saludale otra vez para apuntarte)"));
	// Another villager in between takes the invitation: A must be greeted twice again.
	PC->SaludarAlVecino(B);
	EXPECT_EQ(PC->VecinoQueInvita, B);
	PC->SaludarAlVecino(A);
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);
	PC->SaludarAlVecino(A);
	const PlanDeVecino Plan = P.Plan(A);
	EXPECT_EQ(PC->CitaDeOcio, (Cita{Plan.actividad, P.M.Modo->Dia, Plan.hora, P.Nombre(A), A}));
	EXPECT_EQ(PC->VecinoQueInvita, -1);
	EXPECT_EQ(PC->VecinoDeLaCita(), A);
	EXPECT_EQ(PC->VecinoInvitado(), A);
	EXPECT_TRUE(PC->Actividades.Conoce(Plan.actividad));
	EXPECT_EQ(PC->AvisoActual, FString("Te apuntas. " + texto_de_cita(PC->CitaDeOcio)));

	// A being without a plan drops the pending invitation; bad indices change nothing.
	PC->SaludarAlVecino(B);
	PC->SaludarAlVecino(P.SinPlan);
	EXPECT_EQ(PC->VecinoQueInvita, -1);
	PC->SaludarAlVecino(B);
	PC->SaludarAlVecino(-1);
	PC->SaludarAlVecino(1 << 20);
	EXPECT_EQ(PC->VecinoQueInvita, B);

	// The invitations: a count line, one line per villager with a plan, then the appointment.
	const TArray<FString> L = PC->Invitaciones();
	ASSERT_EQ(L.Num(), int32(P.ConPlan.size()) + 2);
	EXPECT_EQ(L[0], FString::Printf("%d vecinos con plan hoy (dia %d)", int32(P.ConPlan.size()), P.M.Modo->Dia));
	EXPECT_EQ(L[1], FString::Printf("  [%d] %s (%d): %s", A, P.Nombre(A).c_str(), P.V->Poblacion.Vecinos[size_t(A)].Edad, Plan.texto.c_str()));
	EXPECT_EQ(L.Last(), FString("cita: " + texto_de_cita(PC->CitaDeOcio)));
}

TEST(CitasConVecinos, TheCompanionRemindsArrivesOrIsMissed)
{
	PuebloConCitas P;
	ASSERT_FALSE(P.ConPlan.empty());
	AMulvoPlayerController* PC = P.PC;
	const int32 A = P.ConPlan[0], Otro = P.ConPlan.size() > 1 ? P.ConPlan[1] : P.SinPlan;
	const int32 Hoy = P.M.Modo->Dia;
	// Football (activity 1) at 18:00 with A, whose outing is to a premises (state 0).
	const Cita Quedada{1, Hoy, 18.0, "Pilar", A};
	P.Salida(A, 0, 17 * 60, 18 * 60, 19 * 60, 20 * 60);

	// An hour and a half early the greeting is the invitation again; within the hour, a reminder.
	PC->CitaDeOcio = Quedada;
	P.M.Modo->PonerHora(16.5);
	PC->SaludarAlVecino(A);
	EXPECT_EQ(PC->VecinoQueInvita, A);
	PC->VecinoQueInvita = -1;
	P.M.Modo->PonerHora(17.25);
	PC->SaludarAlVecino(A);
	const ActividadDeOcio* Futbol = actividad_de_ocio(1);
	ASSERT_NE(Futbol, nullptr);
	EXPECT_EQ(PC->AvisoActual, FString("Pilar: \xC2\xA1que hemos quedado en " + std::string(ficha_de_lugar_de_ocio(Futbol->lugar)->nombre) + "!"));
	EXPECT_EQ(PC->CitaDeOcio, Quedada);

	// Found at the premises within the hour: kept at once; another villager is not the companion.
	EXPECT_FALSE(PC->LlegaElVecinoDeLaCita(Otro));
	EXPECT_TRUE(PC->LlegaElVecinoDeLaCita(A));
	EXPECT_EQ(PC->TituloDelDialogo, FString("Con el vecino"));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);
	EXPECT_EQ(PC->VecinoInvitado(), -1);

	// Late: the arrival answers false and the appointment stays; greeting him at his activity
	// (out of the village, stage 2) misses it.
	PC->CitaDeOcio = Quedada;
	P.Salida(A, 2, 17 * 60, 18 * 60, 21 * 60, 22 * 60);
	P.M.Modo->PonerHora(19.5);
	EXPECT_FALSE(PC->LlegaElVecinoDeLaCita(A));
	EXPECT_EQ(PC->CitaDeOcio, Quedada);
	EXPECT_EQ(P.V->FaseDelPlan(A), 2);
	PC->SaludarAlVecino(A);
	EXPECT_EQ(PC->AvisoActual, FString("Se te paso la cita con Pilar"));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);

	// Yesterday's appointment done at once when forced, wherever the companion is.
	PC->CitaDeOcio = {1, Hoy - 1, 18.0, "Pilar", A};
	EXPECT_TRUE(PC->CumplirCita(-1, true));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);
}

TEST(CitasConVecinos, ThePlansStageFollowsTheClock)
{
	PuebloConCitas P;
	ASSERT_FALSE(P.ConPlan.empty());
	const int32 A = P.ConPlan[0];
	P.Salida(A, 1, 600, 620, 700, 720);
	const struct { double Hora; uint8 Fase; } Casos[] = {
		{9.99, 0}, {10.0, 1}, {10.33, 1}, {10.34, 2}, {11.66, 2}, {11.67, 3}, {12.0, 4}, {23.0, 4},
	};
	for (const auto& C : Casos)
	{
		P.M.Modo->PonerHora(C.Hora);
		EXPECT_EQ(P.V->FaseDelPlan(A), C.Fase) << C.Hora;
	}
	P.V->PlanesDeVecino[size_t(A)].Plan = -1;
	EXPECT_EQ(P.V->FaseDelPlan(A), 0);
	EXPECT_EQ(P.V->FaseDelPlan(-1), 0);
	EXPECT_EQ(P.V->FaseDelPlan(1 << 20), 0);
}

TEST(CitasConVecinos, APosterTellsOnlyOfActivitiesNotKnownYet)
{
	PuebloConCitas P;
	AMulvoPlayerController* PC = P.PC;
	AMulvoMunicipio* Pueblo = P.M.Mundo->SpawnActor<AMulvoMunicipio>(FVector(0, 0, 0), FRotator());
	CartelDeMunicipio K;
	K.Titulo = "Fiestas";
	K.Lineas = {"Baile en la plaza", "a las 22"};
	K.Actividades = {1, 2, 9999};
	Pueblo->Carteles.Add(K);
	PC->Actividades.conocidas = {1};

	PC->LeerCartel(Pueblo, 0);
	EXPECT_EQ(PC->TituloDelDialogo, FString("Fiestas"));
	EXPECT_EQ(PC->TextoDelDialogo, FString("Baile en la plaza\na las 22"));
	EXPECT_EQ(PC->AvisoActual, FString("Descubres 1 actividad: ya salen en la carta"));
	EXPECT_EQ(PC->Actividades.conocidas, (std::vector<int16_t>{1, 2}));

	Pueblo->Carteles[0].Actividades = {2, 3, 4};
	PC->AvisoActual = "";
	PC->MostrarCartel();
	EXPECT_EQ(PC->AvisoActual, FString("Descubres 2 actividades: ya salen en la carta"));
	PC->AvisoActual = "";
	PC->MostrarCartel();
	EXPECT_TRUE(PC->AvisoActual.IsEmpty());
	// An index outside the list, or the municipality gone, shows nothing.
	PC->TituloDelDialogo = "";
	PC->LeerCartel(Pueblo, 1);
	EXPECT_TRUE(PC->TituloDelDialogo.IsEmpty());
	Pueblo->Destroy();
	P.M.Mundo->RecogerDestruidos();
	PC->MostrarCartel();
	EXPECT_TRUE(PC->TituloDelDialogo.IsEmpty());
}
