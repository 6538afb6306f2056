// Buying at the dealership through its panel actions: the refusals and a purchase, the panel's lines.
#include "controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string ultimo(const AMulvoPlayerController& PC) { return PC.Avisos.Historial.empty() ? std::string() : PC.Avisos.Historial.front().Texto; }
	bool tiene(const TArray<FString>& L, const char* Texto)
	{
		for (const FString& S : L)
			if (std::string(*S).find(Texto) != std::string::npos) return true;
		return false;
	}
}

TEST(ConcesionarioDelControlador, RefusalsPurchaseAndPanel)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_TRUE(PC);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	PC->Vida.Dinero = 10000000;
	G.Dia = 11;
	G.PonerHora(10.0 + 29.0 / 60.0);
	PC->AbrirConcesionario();
	EXPECT_TRUE(PC->ConcesionarioAbierto);
	EXPECT_TRUE(tiene(PC->TextoDelConcesionario(), "En obras: abre el dia 12."));
	PC->SeleccionDelConcesionario = 4;
	PC->AccionDelConcesionario(3);
	EXPECT_EQ(ultimo(*PC), "El concesionario esta en obras: abre el dia 12");
	EXPECT_EQ(PC->Vida.Vehiculo, -1);

	G.Dia = 14;
	G.PonerHora(11.0);
	// Two wheels and the quad over 48 or 60 months: refused; a bicycle is cash only.
	for (int32 Fila : {1, 2, 3})
		for (int32 Plazo : {3, 4})
		{
			PC->SeleccionDelConcesionario = Fila;
			PC->PlazoDelConcesionario = Plazo;
			PC->AccionDelConcesionario(4);
			EXPECT_EQ(ultimo(*PC), "ese plazo no lo da la financiera") << Fila;
		}
	PC->SeleccionDelConcesionario = 1;
	PC->PlazoDelConcesionario = 1;
	PC->AccionDelConcesionario(5);
	EXPECT_EQ(PC->PlazoDelConcesionario, 2); // 36 months
	PC->AccionDelConcesionario(5);
	EXPECT_EQ(PC->PlazoDelConcesionario, 0); // past 36: back to 12
	PC->SeleccionDelConcesionario = 0;
	EXPECT_TRUE(tiene(PC->TextoDelConcesionario(), "Este no se financia: solo al contado."));
	// Not enough money: the reason with both amounts.
	PC->Vida.Dinero = 1000;
	PC->SeleccionDelConcesionario = 4;
	PC->AccionDelConcesionario(3);
	EXPECT_EQ(ultimo(*PC), "no tienes dinero para pagarlo al contado: hacen falta 1.989.150 pts y tienes 1.000 pts");
	// A purchase on credit: the deposit taken, the loan and the order written, the panel closed.
	PC->Vida.Dinero = 600000;
	PC->AbrirConcesionario();
	PC->PlazoDelConcesionario = 4;
	PC->AccionDelConcesionario(4);
	EXPECT_EQ(PC->Vida.Vehiculo, 4);
	EXPECT_EQ(PC->Vida.Dinero, 600000 - 535290);
	EXPECT_EQ(PC->Vida.CuotasPendientes, 60);
	EXPECT_EQ(PC->Vida.DeudaDelVehiculo, 1947720);
	EXPECT_EQ(PC->Vida.DiaDeLaCuota, 44);
	EXPECT_TRUE(PC->Vida.PedidoEnExposicion);
	EXPECT_FALSE(PC->ConcesionarioAbierto);
	EXPECT_FALSE(PC->ComprobarPedidoDeCoche());
	PC->AccionDelConcesionario(3);
	EXPECT_EQ(ultimo(*PC), "ya tienes un vehiculo");
	EXPECT_TRUE(tiene(PC->TextoDelConcesionario(), "Tu compra: preparandose en el concesionario · entrega en casa el dia 17 a las 11:00"));
	// A game loaded during the trip home tells nothing of the trip; the car is on its way.
	G.Dia = 16;
	G.PonerHora(10.75);
	PC->UltimoEstadoDelPedido = -1;
	const std::string Antes = ultimo(*PC);
	EXPECT_TRUE(PC->EntregarVehiculo(0.f));
	EXPECT_EQ(ultimo(*PC), Antes);
	EXPECT_EQ(PC->UltimoEstadoDelPedido, 3);
	G.PonerHora(11.5);
	EXPECT_TRUE(PC->ComprobarPedidoDeCoche());
	EXPECT_FALSE(PC->EntregarVehiculo(0.f));
	EXPECT_EQ(ultimo(*PC), "Te han traido el Utilitario 1.4 de cinco puertas: esta aparcado en casa y te dan las dos llaves");
}

TEST(ConcesionarioDelControlador, PanelStaysOpenAcrossFrames)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_TRUE(PC);
	PC->AbrirConcesionario();
	for (int32 I = 0; I < 30; ++I)
	{
		M.Mundo->Tick(1.f / 60.f);
		ASSERT_TRUE(PC->ConcesionarioAbierto) << I;
	}
}
