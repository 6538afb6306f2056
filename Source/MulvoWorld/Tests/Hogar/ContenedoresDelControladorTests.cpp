// The storage places: their room, one unit at a time in and out, the panel and its keys.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/contenedores.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(ContenedoresDelControlador, RoomByPlaceAndCarModel)
{
	struct Caso { const char* Nombre; int32_t Plazas; double Kg; double Litros; };
	const Caso Casos[] = {
		{"Ciclomotor", 2, 90, 0}, {"Furgoneta Alta", 3, 1400, 3000}, {"Pick-up Rural", 2, 1600, 1000},
		{"Tractor Viejo", 1, 2500, 1000}, {"Berlina", 5, 1100, 350}, {"Biplaza", 2, 900, 150},
	};
	for (const Caso& C : Casos) EXPECT_EQ(maletero_de(C.Nombre, C.Plazas, C.Kg).Litros, C.Litros) << C.Nombre;
	const int32_t Nada[6] = {};
	EXPECT_EQ(contenedor_del_jugador(0, Nada, nullptr).Nombre, "");
	EXPECT_EQ(contenedor_del_jugador(0, Nada, nullptr).Contenido.CapacidadKg, 0.0);
	EXPECT_EQ(contenedor_del_jugador(7, Nada, nullptr).Nombre, "Cobertizo");

	// Baskets of earth (50 L): the chest takes two, a two-seat car's 150 L boot three.
	struct Lugar { uint8_t Contenedor; CapacidadDeMaletero Maletero; int32_t Caben; };
	for (const Lugar& L : {Lugar{3, {}, 2}, Lugar{0, maletero_de("Biplaza", 2, 900), 3}})
	{
		VidaDelJugador V;
		V.Existencias[4] = 5;
		DescripcionDeContenedor D = contenedor_del_jugador(L.Contenedor, Nada, &L.Maletero);
		int32_t Metidas = 0;
		while (V.MeterEnContenedor(D.Contenido, 5) == 0) ++Metidas;
		EXPECT_EQ(Metidas, L.Caben) << int(L.Contenedor);
		EXPECT_EQ(V.MeterEnContenedor(D.Contenido, 5), 2);
	}
	// Taking earth out goes to the hands (a basket never fits the backpack): two, then no room.
	VidaDelJugador V;
	ContenidoDeContenedor C = contenedor_del_jugador(1, Nada, nullptr).Contenido;
	C.Cuentas[5] = 3;
	EXPECT_EQ(V.SacarDeContenedor(C, 5), 0);
	EXPECT_EQ(V.SacarDeContenedor(C, 5), 0);
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{5, 2}));
	EXPECT_EQ(V.SacarDeContenedor(C, 5), 2);
	EXPECT_EQ(V.SacarDeContenedor(C, 1), 1);
	C.Cuentas[1] = 1;
	EXPECT_EQ(V.SacarDeContenedor(C, 1), 0);
	EXPECT_EQ(V.ExistenciasDe(1), 1);
}

TEST(ContenedoresDelControlador, ThePanelAndItsKeys)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	PC->NuevaPartida(0, 0);
	PC->MenuAbierto = false;
	PC->DejarSoloPanel(nullptr);
	for (int32& E : PC->Vida.Existencias) E = 0;
	// No own car: no boot opens.
	PC->AbrirContenedor(EMulvoContenedor::Maletero);
	EXPECT_FALSE(PC->ContenedoresAbierto);
	PC->AbrirContenedor(EMulvoContenedor::Comoda);
	ASSERT_TRUE(PC->ContenedoresAbierto);
	PC->FilaDelContenedor = 1;
	PC->PulsarNumero(1);
	EXPECT_EQ(PC->FilaDelContenedor, 5);
	PC->PulsarNumero(2);
	EXPECT_EQ(PC->FilaDelContenedor, 1);
	PC->PulsarNumero(3);
	EXPECT_EQ(PC->AvisoActual, "No llevas de eso");
	PC->PonerEnLaMano(1, 2); // only in the hands: one log goes in from them
	PC->PulsarNumero(3);
	EXPECT_EQ(PC->CosasEnContenedores[3][1], 1);
	EXPECT_EQ(PC->Vida.CosaEnLaMano(), (CosaYCantidad{1, 1}));
	const TArray<FString> L = PC->LineasDeContenedor();
	ASSERT_EQ(L.Num(), 10);
	EXPECT_EQ(L[0], FString("Comoda \xE2\x80\x94 2.5 / 60 kg \xC2\xB7 6 / 120 L")) << *L[0];
	EXPECT_EQ(L[3], FString::Printf("> %-22s  aqui 1  \xC2\xB7  contigo 1", "troncos"));
	PC->PulsarNumero(4);
	PC->PulsarNumero(4);
	EXPECT_EQ(PC->AvisoActual, "Aqui no hay de eso");
}

TEST(ContenedoresDelControlador, TheBootOfTheOwnCar)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	PC->NuevaPartida(0, 0);
	PC->MenuAbierto = false;
	PC->DejarSoloPanel(nullptr);
	// A bicycle has no boot; the compact car's holds 300 kg and 350 L.
	PC->Vida.Vehiculo = 0;
	PC->AbrirContenedor(EMulvoContenedor::Maletero);
	EXPECT_FALSE(PC->ContenedoresAbierto);
	EXPECT_EQ(PC->AvisoActual, FString("El Bicicleta de paseo no tiene maletero"));
	PC->Vida.Vehiculo = 4;
	PC->CosasEnContenedores[0][1] = 3;
	PC->AbrirContenedor(EMulvoContenedor::Maletero);
	ASSERT_TRUE(PC->ContenedoresAbierto);
	EXPECT_EQ(PC->LineasDeContenedor()[0], FString("Maletero \xE2\x80\x94 7.5 / 300 kg \xC2\xB7 19 / 350 L")) << *PC->LineasDeContenedor()[0];
	PC->FilaDelContenedor = 1;
	PC->PulsarNumero(4);
	EXPECT_EQ(PC->CosasEnContenedores[0][1], 2);
	// What is in the boot stays the player's when the car changes: a two-seater's smaller boot keeps it.
	PC->Vida.Vehiculo = 9;
	EXPECT_EQ(PC->LineasDeContenedor()[0], FString("Maletero \xE2\x80\x94 5.0 / 60 kg \xC2\xB7 13 / 150 L")) << *PC->LineasDeContenedor()[0];
}
