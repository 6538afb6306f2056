// The occlusion answers the same whether a caller hands it the place where a key's state was last
// kept or not: a right place only spares the look-up, and a stale or wrong one (a key gone and its
// place taken by another, another key's place, none at all) is looked up as if none was given.
#include "../Private/Render/ContextoGL.h"
#include "../Private/Render/Oclusion.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>

namespace
{
	constexpr int32 Lado = 64, Cajas = 6;

	// Box I 10 m ahead, each in a column of its own across the view (the camera looks along x, y to its right).
	FBox CajaDe(int32 I)
	{
		const FVector Centro(1000, -750 + I * 300, 0);
		return FBox(Centro - FVector(50), Centro + FVector(50));
	}
	int32 ColumnaDe(int32 I) { return int32((1.0 + (-750 + I * 300) / 1000.0) * 0.5 * Lado); }

	// The depth the boxes are tested against: far away everywhere, but for the nearest depth over the
	// columns of the boxes in Tapadas (a bit each), which hides them there.
	void Profundidad(uint32 Tapadas)
	{
		glDisable(GL_SCISSOR_TEST);
		glDepthMask(GL_TRUE);
		glClearDepth(0.0);
		glClear(GL_DEPTH_BUFFER_BIT);
		glEnable(GL_SCISSOR_TEST);
		glClearDepth(1.0);
		for (int32 I = 0; I < Cajas; ++I)
			if (Tapadas & (1u << I))
			{
				glScissor(ColumnaDe(I) - 5, 0, 10, Lado);
				glClear(GL_DEPTH_BUFFER_BIT);
			}
		glDisable(GL_SCISSOR_TEST);
	}
}

TEST(OclusionPorLugar, PlacesHandedInGiveTheAnswersOfTheLookUp)
{
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_oclusion_por_lugar").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	ASSERT_TRUE(C.PrepararDestino(Lado, Lado, Motivo)) << *Motivo;
	if (!ContextoConFuncion(4, 5, "GL_ARB_clip_control")) MULVO_FALTA_EN_LA_MAQUINA("sin glClipControl");
	glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
	FOclusion Buscando, ConLugares;
	ASSERT_TRUE(Buscando.Iniciar(Motivo)) << *Motivo;
	ASSERT_TRUE(ConLugares.Iniciar(Motivo)) << *Motivo;
	FVistaDeCamara Vista;
	Vista.Posicion = FVector(0);
	const FCamaraDeDibujo Cam = HacerCamara(Vista, Lado, Lado);

	// How each round hands the places in: as kept, each box another's, none, out of every range.
	enum EPista { Guardada, DeOtra, Ninguna, FueraDeRango };
	int32 Lugares[Cajas];
	for (int32& L : Lugares) L = -1;
	int32 Ocultas = 0, Vistas = 0;
	for (int32 Ronda = 0; Ronda < 40; ++Ronda)
	{
		SCOPED_TRACE(Ronda);
		// Hidden in turns, some for several rounds running.
		const uint32 Tapadas = (Ronda / 3) % 2 ? 0b101101u >> (Ronda % 3) : 0b010011u << (Ronda % 2);
		Profundidad(Tapadas);
		EXPECT_EQ(Buscando.Recoger(true), ConLugares.Recoger(true));
		const EPista Pista = EPista(Ronda % 4);
		const int32 Guardados[Cajas] = {Lugares[0], Lugares[1], Lugares[2], Lugares[3], Lugares[4], Lugares[5]};
		for (int32 I = 0; I < Cajas; ++I)
		{
			// Boxes 4 and 5 are out of view two rounds in every five (their states forgotten, their places
			// taken by others), box 1 one round in every three; box 3 moves every seventh (a new key).
			const uint64 Clave = (uint64(I + 1) << 32) | uint64(I == 3 ? Ronda / 7 : 0);
			if ((I >= 4 && Ronda % 5 < 2) || (I == 1 && Ronda % 3 == 2))
			{
				// Entered all the same, with no place: its pieces go as their own, as the look-up (a place
				// out of range) finds.
				if (I == 1)
				{
					Buscando.EntrarEn(Clave, 1 << 20);
					ConLugares.EntrarEn(Clave, -1);
					FBox Pieza = CajaDe(I);
					Pieza.Max.Y -= 50;
					EXPECT_EQ(Buscando.Omitir(Clave ^ 0xABCDull, Pieza, FOclusion::EPieza::ConPartes),
					          ConLugares.Omitir(Clave ^ 0xABCDull, Pieza, FOclusion::EPieza::ConPartes));
					Buscando.Salir();
					ConLugares.Salir();
				}
				continue;
			}
			int32& Lugar = Lugares[I];
			Lugar = Pista == Guardada ? Guardados[I] : Pista == DeOtra ? Guardados[(I + 1) % Cajas] : Pista == Ninguna ? -1 : 1 << 20;
			const bool bOmitido = Buscando.Omitir(Clave, CajaDe(I));
			EXPECT_EQ(ConLugares.Omitir(Clave, CajaDe(I), FOclusion::EPieza::Sola, 0, &Lugar), bOmitido) << "caja " << I;
			Ocultas += bOmitido;
			Vistas += !bOmitido;
			// Box 2 drawn as a mesh of many pieces: the walk enters it, and asks for a piece and a part of it,
			// which take what it said when it is left out.
			if (I == 2 && !bOmitido)
			{
				// The place Omitir left, or another key's (looked up again).
				Buscando.EntrarEn(Clave, 1 << 20);
				ConLugares.EntrarEn(Clave, Pista == DeOtra ? Guardados[0] : Lugar);
				FBox Pieza = CajaDe(I), Parte = CajaDe(I);
				Pieza.Max.Y -= 50;
				Parte.Max.Y -= 50;
				Parte.Max.Z -= 50;
				const uint64 DeLaPieza = Clave ^ 0xABCDull, DeLaParte = Clave ^ 0x1234ull;
				EXPECT_EQ(Buscando.Omitir(DeLaPieza, Pieza, FOclusion::EPieza::ConPartes), ConLugares.Omitir(DeLaPieza, Pieza, FOclusion::EPieza::ConPartes));
				EXPECT_EQ(Buscando.Omitir(DeLaParte, Parte, FOclusion::EPieza::Parte), ConLugares.Omitir(DeLaParte, Parte, FOclusion::EPieza::Parte));
				Buscando.Salir();
				ConLugares.Salir();
			}
		}
		Buscando.Probar(Cam.VistaProy);
		ConLugares.Probar(Cam.VistaProy);
	}
	// Both answers came up, so the comparison says something.
	EXPECT_GT(Ocultas, 20);
	EXPECT_GT(Vistas, 20);
	Buscando.Terminar();
	ConLugares.Terminar();
}
