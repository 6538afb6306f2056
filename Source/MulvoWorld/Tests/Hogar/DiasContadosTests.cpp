// The one record of booked days: whatever the jumps of the clock, forward, back, back and forward
// again, across a year's end, every day is booked once, and the household, the family, the butane,
// the electricity, the flat, the car's loan and the company come out as after the forward jump alone.
#include "Calendario/dias_contados.h"
#include "Campo/labores.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace
{
	// The jumps of the clock, in order; the last front is the furthest day among them. Day 158 is
	// 1 January 1997, so the third and fourth cross a year's end, forward and back.
	const std::vector<std::vector<int32>> Saltos = {
	    {100},
	    {100, 10},
	    {100, 10, 100},
	    {100, 10, 150},
	    {150, 160, 140, 170},
	    {365, 300, 400, 399, 401},
	};

	int32 frente_de(const std::vector<int32>& Dias) { return *std::max_element(Dias.begin(), Dias.end()); }
}

TEST(DiasContados, ATableOfJumpsBooksEachDayOnce)
{
	for (const std::vector<int32>& Dias : Saltos)
	{
		mulvo::escena::DiasContados R;
		R.Alcanzar(0);
		// A bookkeeper that books the days after its marker up to today, as the family's accounts do.
		int32 Marcador = 0;
		std::map<int32, int32> Veces;
		for (const int32 Hoy : Dias)
		{
			R.Alcanzar(Hoy);
			if (!R.SeCuenta(Hoy)) continue;
			for (int32 D = Marcador + 1; D <= Hoy; ++D) ++Veces[D];
			Marcador = Hoy;
		}
		const int32 Frente = frente_de(Dias);
		EXPECT_EQ(R.Frente, Frente);
		EXPECT_EQ(int32(Veces.size()), Frente) << Dias.size();
		for (const auto& [D, N] : Veces) EXPECT_EQ(N, 1) << "dia " << D;
		// Behind the front nothing books; on it and beyond, it does.
		EXPECT_FALSE(R.SeCuenta(Frente - 1));
		EXPECT_TRUE(R.SeCuenta(Frente));
		EXPECT_TRUE(R.SeCuenta(Frente + 1));
	}
}

namespace
{
	struct Partida
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		// A new game's seed comes from the clock: the game to compare with starts from the first one's save.
		explicit Partida(const std::string& Desde = std::string())
		{
			PC->NuevaPartida(0, 0);
			if (!Desde.empty())
			{
				EXPECT_TRUE(PC->LeerPartida(Desde));
			}
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			Dia(0);
		}
		// The clock set to a day as the day command sets it, then the frame's bookkeepers.
		void Dia(int32 D)
		{
			M.Modo->PonerDia(D);
			M.Modo->PonerHora(12.0);
			PC->ActualizarPiso();
			PC->CobrarCuotasDelVehiculo();
			PC->AvanzarEmpresa();
			PC->ActualizarCasa();
			PC->ActualizarCasa(); // a second frame on the same day books nothing more
		}
	};
}

TEST(DiasContados, EveryBookkeeperBooksAsAfterTheForwardJumpAlone)
{
	for (const std::vector<int32>& Dias : Saltos)
	{
		Partida Saltada;
		Partida Directa(Saltada.PC->TextoDePartida().Utf8());
		ASSERT_FALSE(Saltada.PC->Curso()->Familia.empty());
		for (const int32 D : Dias) Saltada.Dia(D);
		Directa.Dia(frente_de(Dias));
		// Back on the front again after the jumps: nothing more is booked.
		Saltada.Dia(frente_de(Dias));
		const VidaDelJugador &S = Saltada.PC->Vida, &R = Directa.PC->Vida;
		EXPECT_EQ(S.Dinero, R.Dinero) << Dias.size();
		EXPECT_EQ(S.DiaDeLasCuentas, R.DiaDeLasCuentas);
		for (int32 K = 0; K < 5; ++K) EXPECT_EQ(S.CuentasDeLaFamilia[K], R.CuentasDeLaFamilia[K]) << "cuenta " << K;
		// The butane, the spares and the bill's days (the butane man's last visit is left out: a day lived
		// on the front notes his visit even when he left nothing, a day caught up only when he did).
		for (int32 K : {0, 1, 2, 4, 5}) EXPECT_EQ(S.Casa[K], R.Casa[K]) << "casa " << K;
		EXPECT_EQ(Saltada.M.Modo->Contados.Frente, frente_de(Dias));
	}
}

TEST(DiasContados, TheRecordIsSavedAndALoadedGameKeepsItsOwn)
{
	Partida P;
	P.Dia(100);
	P.Dia(10);
	const std::string Guardada = P.PC->TextoDePartida().Utf8();
	EXPECT_NE(Guardada.find("\ndias_contados=100\n"), std::string::npos);
	// Another game runs further on; loading the first brings back its front, not the other's.
	P.Dia(300);
	ASSERT_TRUE(P.PC->LeerPartida(Guardada));
	EXPECT_EQ(P.M.Modo->Contados.Frente, 100);
	const int32 Dinero = P.PC->Vida.Dinero;
	P.Dia(100);
	EXPECT_EQ(P.PC->Vida.Dinero, Dinero);
}

TEST(DiasContados, AnUnfinishedLabourIsSavedAndReadBackWithinReach)
{
	Partida P;
	P.M.Modo->EstadoDeLasLabores().SinAcabar = {{11613026561728228093ull, 228, 22, 0.511405}};
	std::string Guardada = P.PC->TextoDePartida().Utf8();
	EXPECT_NE(Guardada.find("\nlabor_sin_acabar=11613026561728228093,228,22,0.511405\n"), std::string::npos);
	P.M.Modo->EstadoDeLasLabores().SinAcabar.clear();
	ASSERT_TRUE(P.PC->LeerPartida(Guardada));
	ASSERT_EQ(P.M.Modo->EstadoDeLasLabores().SinAcabar.size(), 1u);
	const mulvo::escena::LaborSinAcabar& L = P.M.Modo->EstadoDeLasLabores().SinAcabar[0];
	EXPECT_EQ(L.Parcela, 11613026561728228093ull);
	EXPECT_EQ(L.DiaDeLaLabor, 228);
	EXPECT_EQ(L.DiaDeSeguir, 22);
	EXPECT_NEAR(L.Avance, 0.511405, 1e-9);
	// Written by hand (without its check lines): a share beyond the labour, a second record of the plot and a
	// day past the game's are held or dropped, and told.
	std::string aMano;
	for (size_t I = 0; I < Guardada.size();)
	{
		const size_t J = std::min(Guardada.find('\n', I), Guardada.size());
		const std::string Linea = Guardada.substr(I, J - I);
		if (Linea.rfind("comprobacion=", 0) != 0) aMano += Linea + "\n";
		if (Linea.rfind("labor_sin_acabar=", 0) == 0) aMano += "labor_sin_acabar=11613026561728228093,228,23,0.7\nlabor_sin_acabar=5,1,99999999,0.5\nlabor_sin_acabar=6,1,23,7\n";
		I = J + 1;
	}
	ASSERT_TRUE(P.PC->LeerPartida(aMano));
	const auto& S = P.M.Modo->EstadoDeLasLabores().SinAcabar;
	ASSERT_EQ(S.size(), 2u);
	EXPECT_EQ(S[1].Parcela, 5u);
	EXPECT_LT(S[1].DiaDeSeguir, 99999999);
	EXPECT_NE(P.PC->AvisoActual.Utf8().find("labor_sin_acabar"), std::string::npos) << P.PC->AvisoActual.Utf8();
}
