// The small rules around what is looked at: hold verbs, keys, the cone, kicks, the ladder's foot,
// the wheel's pointer, hints and vibration pulses.
#include "Manos/foco_de_mirada.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(FocoDeMirada, HoldVerbByWhatIsLookedAt)
{
	// Starts each case from a default focus with only the flag and the type set, so a verb can
	// come only from the field a case then changes.
	const auto Con = [](TipoDeFoco T) {
		MantenerSobreFoco F;
		F.HayFoco = true, F.Tipo = T;
		return F;
	};
	MantenerSobreFoco Pesado = Con(TipoDeFoco::Cosa), Ligero = Con(TipoDeFoco::Cosa), Asiento = Con(TipoDeFoco::Cosa),
	                  Sentado = Con(TipoDeFoco::Vecino), Caida = Con(TipoDeFoco::Cosa), DePie = Con(TipoDeFoco::Cosa), Llave = Con(TipoDeFoco::Puerta);
	Pesado.HayBulto = Ligero.HayBulto = true;
	// 15 and 14 kg sit on the two sides of the limit: 15 already drags, 14 still shows the card.
	Pesado.KgDelBulto = 15.0, Ligero.KgDelBulto = 14.0;
	Asiento.EsAsiento = true;
	Sentado.Sentado = true;
	Caida.HayEscalera = DePie.HayEscalera = true;
	Caida.EscaleraCaida = true;
	Llave.PuertaConLlave = true;
	struct Caso { const char* Nombre; MantenerSobreFoco F; std::string_view Verbo; };
	// State wins over type: the seated case looks at a villager, which alone would give "saludar",
	// and still expects no verb.
	const Caso Casos[] = {
		{"nothing looked at", MantenerSobreFoco{}, ""},
		{"villager", Con(TipoDeFoco::Vecino), "saludar"},
		{"door without key", Con(TipoDeFoco::Puerta), "llamar al timbre"},
		{"door with key", Llave, "entreabrir"},
		{"car", Con(TipoDeFoco::Coche), "abrir el maletero"},
		{"poster", Con(TipoDeFoco::Cartel), ""},
		{"15 kg bundle", Pesado, "arrastrar"},
		{"14 kg bundle", Ligero, "ver ficha"},
		{"seat", Asiento, ""},
		{"while seated", Sentado, ""},
		{"fallen ladder", Caida, ""},
		{"standing ladder", DePie, "recoger la escalera"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(verbo_de_mantener(C.F), C.Verbo) << C.Nombre;
}

TEST(FocoDeMirada, KeysConeAndHorsepower)
{
	// The third argument is a bit mask in which number N answers to bit N - 1: 1 needs 1u and 32
	// needs 1u << 31.
	EXPECT_TRUE(tiene_llave_de(0, true, 0));
	EXPECT_FALSE(tiene_llave_de(-3, false, ~0u));
	EXPECT_TRUE(tiene_llave_de(1, false, 1u));
	EXPECT_TRUE(tiene_llave_de(32, false, 1u << 31));
	EXPECT_FALSE(tiene_llave_de(33, true, ~0u)); // no key can match past 32
	EXPECT_EQ(angulo_de_mirada(0, false), 6.0);
	EXPECT_EQ(angulo_de_mirada(1, false), 10.0);
	EXPECT_EQ(angulo_de_mirada(0, true), 12.0);
	EXPECT_EQ(angulo_de_mirada(2, true), 20.0);
	// The radius is half the box's diagonal held between 25 and 150: a cube of 10 has about 8.7
	// and rises to 25, one of 1000 has about 866 and drops to 150, and 60 by 80 has a diagonal of
	// 100, so 50.
	EXPECT_EQ(radio_de_candidato(FBox(FVector(0), FVector(10))), 25.0);
	EXPECT_EQ(radio_de_candidato(FBox(FVector(0), FVector(1000))), 150.0);
	EXPECT_NEAR(radio_de_candidato(FBox(FVector(0), FVector(60, 80, 0))), 50.0, 1e-9);
	// Metric horsepower, about 735.5 W each: 100000 / 735.5 is about 135.96, where 745.7 W would
	// give 134.
	EXPECT_EQ(caballos_de(100000), 136);
	EXPECT_EQ(caballos_de(735), 1);
	EXPECT_EQ(caballos_de(0), 0);
}

TEST(FocoDeMirada, KickLadderAndWheel)
{
	EXPECT_EQ(velocidad_de_patada(2.0), 7.0);
	EXPECT_EQ(velocidad_de_patada(15.0), 2.0);
	EXPECT_EQ(velocidad_de_patada(0.0), 0.0);
	// The foot lies half of the 300 below the given point (500 - 150 = 350) and is set back
	// against the direction passed in.
	const FVector Pie = pie_de_escalera(FVector(1000, 0, 500), FVector(1, 0, 0), 300.0);
	EXPECT_NEAR(Pie.X, 1000 - 85.2, 1e-9);
	EXPECT_NEAR(Pie.Z, 350, 1e-9);

	struct Caso { double DX, DY; int32_t Antes, Despues; };
	// Six sectors of 60 degrees, the first centred on +y and counting towards +x. (1, 2) stays
	// within the 30 degrees of sector 0, 45 degrees passes into 1, and (-1, 0.2) at about 281
	// degrees falls in 5. Apart from the nudge, the selection before differs from the one
	// expected, so a call that did nothing would fail.
	const Caso Casos[] = {
		{0.3, 0.4, 2, 2},  // a nudge under 0.6 keeps the selection
		{0, 1, 3, 0},      // straight along +y
		{1, 1, 0, 1},      // 45 degrees
		{1, 2, 5, 0},      // about 26.6 degrees
		{0, -2, 0, 3},
		{-1, 0.2, 0, 5},
	};
	for (const Caso& C : Casos)
	{
		// A new pointer for each case, since the moves add up in P.
		double P[2] = {0, 0};
		int32_t S = C.Antes;
		mover_puntero_de_rueda(P, C.DX, C.DY, S);
		EXPECT_EQ(S, C.Despues) << C.DX << "," << C.DY;
	}
	double P[2] = {0, 0};
	int32_t S = 0;
	// The pointer is held to a length of 4. Left at 40, the move of -8 below would end at +32,
	// still in sector 0; from 4 it crosses the centre.
	mover_puntero_de_rueda(P, 0, 40, S);
	EXPECT_NEAR(std::hypot(P[0], P[1]), 4.0, 1e-12);
	mover_puntero_de_rueda(P, 0, -8, S); // reversing the stick turns the sector within a move of 8
	EXPECT_EQ(S, 3);
}

TEST(FocoDeMirada, HintDueAndPulses)
{
	const bool Ninguna[8] = {};
	const bool Varias[8] = {false, true, false, true};
	// The mask marks hints already given by their index, and the lowest index that applies and is
	// not marked wins: 0b10 rules out 1 and leaves 3, 0b1010 rules out both.
	EXPECT_EQ(consejo_que_toca(0, Ninguna), -1);
	EXPECT_EQ(consejo_que_toca(0, Varias), 1);
	EXPECT_EQ(consejo_que_toca(0b10, Varias), 3);
	EXPECT_EQ(consejo_que_toca(0b1010, Varias), -1);
	EXPECT_EQ(pulso_de_vibracion(4).Grande, 1.0f);
	EXPECT_EQ(pulso_de_vibracion(0).Duracion, 0.15f);
	EXPECT_EQ(pulso_de_vibracion(5).Duracion, 0.f);
}
