// The player's leisure appointment in a running game: kept at its hour, paid and shown;
// missed once its hour is more than an hour gone.
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

TEST(CitaDelControlador, KeptAtItsHourAndMissedAfter)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->NuevaPartida(1, 3);
	M.Modo->PonerHora(17.5);
	const int32 Hoy = M.Modo->Dia;

	// Futsal at the sports hall, 300 pts: kept now, within the hour.
	PC->Dinero = 1000;
	PC->Necesidades.Energia = 90.0;
	PC->CitaDeOcio = {3, Hoy, 18.0, "Pilar", 7};
	EXPECT_TRUE(PC->CumplirCita(7, false));
	EXPECT_EQ(PC->Dinero, 700);
	EXPECT_LT(PC->Necesidades.Energia, 90.0);
	EXPECT_EQ(PC->Actividades.hechas, (std::vector<int16_t>{3}));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);
	EXPECT_EQ(PC->TituloDelDialogo, FString("Con el vecino"));
	EXPECT_EQ(PC->TextoDelDialogo.Utf8().rfind("Con Pilar: Futbol sala", 0), 0u);

	// Not yet: two hours early nothing happens; the price never takes the money below 0.
	PC->CitaDeOcio = {3, Hoy, 19.75, "Pilar", 7};
	EXPECT_FALSE(PC->CumplirCita(7, false));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 3);
	PC->Dinero = 100;
	EXPECT_TRUE(PC->CumplirCita(-1, true));
	EXPECT_EQ(PC->Dinero, 0);

	// Yesterday's appointment is missed.
	PC->CitaDeOcio = {2, Hoy - 1, 12.0, "Jose", 7};
	EXPECT_FALSE(PC->CumplirCita(7, false));
	EXPECT_EQ(PC->AvisoActual, FString("Se te paso la cita con Jose"));
	EXPECT_EQ(PC->CitaDeOcio.actividad, 0);
}
