// The airport steps in the game: one notice each, the seat given at check-in, the clock moved.
#include "mundo_de_prueba.h"

#include "Aviacion/billete_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>

// Walks one held ticket through the numbered airport steps in order, on a single game mode whose
// ticket stage and clock carry over from call to call. Each step is judged by the one notice it
// logs, and the stage is checked after those that should or should not advance it. The order
// matters: the refusals depend on the stage and hour left by earlier steps.
TEST(PasoDelAeropuertoDelModo, StepsOfAHeldTicket)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
	// Any count of notices other than one yields text such as "(0 avisos)", so a silent or
	// repeated notice fails the search that follows.
	const auto paso = [&](int32 N) {
		Avisos.Reset();
		G.PasoDelAeropuerto(N);
		return Avisos.Num() == 1 ? std::string(*Avisos[0]) : std::string("(") + std::to_string(Avisos.Num()) + " avisos)";
	};
	EXPECT_NE(paso(1).find("No tiene billete"), std::string::npos);

	mulvo::escena::aviacion::BilleteDeAvion& B = G.Billete;
	// The ticket is of the nearest airport, and the player stands at its terminal's door.
	ASSERT_TRUE(G.IrAAerodromo(0, 0.0, 0.0, FString("Aeropuerto"), false, true));
	const FMulvoGlobalCoord Puerta = M.PosicionDelPeon();
	// The first match is taken because the origin has no name yet; later ones replace it only when
	// strictly nearer the door.
	for (const mulvo::escena::aviacion::Aerodromo& A : G.AerodromosCerca(Puerta.XMm, Puerta.YMm, 5))
		if (A.Nombre.rfind("Aeropuerto", 0) == 0 && (B.origen.Nombre.empty() || std::hypot(A.X - double(Puerta.XMm), A.Y - double(Puerta.YMm)) <
		                                                                          std::hypot(B.origen.X - double(Puerta.XMm), B.origen.Y - double(Puerta.YMm))))
			B.origen = A;
	ASSERT_TRUE(G.EnLaTerminal(B.origen));
	B.estado = 1;
	B.etapa = 1;
	// Minutes of the day: 600 is 10:00, so boarding at 09:25 is 35 minutes before and the gate
	// closes 15 before.
	B.vuelo.Salida = 600;
	B.vuelo.ClaveDeAvion = "pasillo_unico";
	B.vuelo.NumeroDeVuelo = "IB1234";
	B.distancia = 900;
	G.PonerHora(9 + 20.0 / 60);
	EXPECT_NE(paso(2).find("Primero hay que facturar"), std::string::npos);
	// 300 m from the terminal's door the desk is not there: nothing moves on.
	const FVector Door = M.Peon()->GetActorLocation();
	M.Peon()->SetActorLocation(Door + FVector(30000.0, 0.0, 0.0));
	EXPECT_EQ(paso(1), "[MulvoAviso] El mostrador de facturacion esta en la terminal del " + B.origen.Nombre);
	EXPECT_EQ(B.etapa, 1);
	M.Peon()->SetActorLocation(Door);
	const std::string Facturado = paso(1);
	EXPECT_NE(Facturado.find("Facturado. Embarque a las 09:25. Asiento "), std::string::npos) << Facturado;
	EXPECT_NE(Facturado.find(std::to_string(B.asiento.Fila) + B.asiento.Letra), std::string::npos) << Facturado;
	EXPECT_EQ(B.etapa, 2);
	EXPECT_NE(paso(1).find("Ya ha facturado"), std::string::npos);
	G.Dia = 0;
	EXPECT_NE(paso(2).find("Arco detector y rayos X del equipaje de mano"), std::string::npos);
	EXPECT_EQ(B.etapa, 3);
	// Stage 3 is refused with the same words as stage 1, since this step wants exactly stage 2.
	EXPECT_NE(paso(2).find("Primero hay que facturar"), std::string::npos);
	EXPECT_NE(paso(3).find("El embarque empieza a las 09:25"), std::string::npos);
	EXPECT_NE(paso(4).find("Son las 09:26"), std::string::npos);
	EXPECT_NEAR(G.HoraDelDia, 9 + 26.0 / 60, 1e-9);
	// The clock lands on 09:59:30, half a minute before departure, and the notice drops the
	// seconds.
	EXPECT_NE(paso(5).find("Son las 09:59"), std::string::npos);
	EXPECT_NEAR(G.HoraDelDia * 3600, (9 * 60 + 59.5) * 60, 1e-6);
	EXPECT_NE(paso(3).find("La puerta se cerro a las 09:45: ha perdido el vuelo"), std::string::npos);
	EXPECT_EQ(B.etapa, 3);
	// The observer holds Avisos by reference, so it must go before the list does.
	FLog::QuitarObservador(Observador);
}
