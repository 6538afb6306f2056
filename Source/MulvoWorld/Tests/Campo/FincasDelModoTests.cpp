#include "Campo/labores.h"
#include "Campo/paso_de_fincas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/galeria_agraria.h"
#include "Escena/mundo_de_prueba.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(FincasDelModoTest, PlotsAroundThePlayerGetSurfacesAndFieldsAreCleared)
{
	MundoDePrueba P;
	// The build pass has a budget of wall-clock time per frame: frames go on until every plot found stands.
	// A plot stands once measured and its surface is up: a finished plot's surface waits on a worker and
	// then for a frame with time left to go up, which on a loaded machine is many frames later.
	// The plots found are those of the last search, which ran where the player stood then: the wait is also
	// for a search made where the player stands now (the pawn settles on its first frame, and a parcel can
	// lie a fraction of a millimetre inside the radius from the first place and outside it from the next).
	const auto hasta_construidas = [&] {
		for (int I = 0; I < 3000; ++I)
		{
			P.Mundo->Tick(1.f / 30.f);
			if (!P.Modo->LaborEnCurso || P.Modo->LaborEnCurso->Cercanas.empty() || P.Modo->LaborEnCurso->Barrido) continue;
			const auto& B = P.Modo->LaborEnCurso->PosicionDelBarrido;
			const FVector Aqui = P.Peon()->GetActorLocation();
			if (FVector::Dist2D(Aqui, FVector(B[0], B[1], B[2])) > 0.01) continue;
			bool Todas = true;
			for (const Parcela& C : P.Modo->LaborEnCurso->Cercanas)
			{
				const auto It = P.Modo->LaborEnCurso->Fincas.find(C.Id);
				Todas = Todas && It != P.Modo->LaborEnCurso->Fincas.end() && It->second.Dia == P.Modo->Dia && It->second.NodosMedidos < 0 && !It->second.Obra;
			}
			if (Todas && I > 30) return true;
		}
		return false;
	};
	ASSERT_TRUE(hasta_construidas());
	ASSERT_TRUE(P.Modo->LaborEnCurso);
	EstadoDeLabores& E = *P.Modo->LaborEnCurso;
	ASSERT_FALSE(E.Cercanas.empty());
	FTransform Marco;
	ASSERT_TRUE(P.Modo->MarcoDeFincas(Marco));
	const FVector L = Marco.InverseTransformPosition(P.Peon()->GetActorLocation()) * 10.0;
	int32 Construidas = 0;
	for (const auto& [Id, F] : E.Fincas)
	{
		EXPECT_EQ(F.Dia, P.Modo->Dia);
		if (F.AvanceMostrado < 0) continue; // stamped only: its centre lies in another parcel
		++Construidas;
		EXPECT_TRUE(parcela_a_tomar(F.Parcela, int64(L.X), int64(L.Y)));
		EXPECT_EQ(F.Cerca, finca_cercana(F.Parcela, int64(L.X), int64(L.Y)) ? 1 : 0);
		EXPECT_EQ(F.Rejilla.Paso, F.Cerca ? 250.f : 1000.f);
		if (!F.ConLabor) { EXPECT_EQ(E.FincaConLabor(Id), nullptr); }
		if (!F.Cerca) { EXPECT_EQ(F.EstadosListos, 0); }
		// No rock, bush or tree stands on a built plot.
		for (AMulvoObjetoMundo* O : P.Modo->Objetos)
		{
			if (!O || (O->Tipo != uint8(EMulvoObjetoTipo::Roca) && O->Tipo != uint8(EMulvoObjetoTipo::Arbol) && O->Tipo != uint8(EMulvoObjetoTipo::Arbusto)))
				continue;
			const FVector S = Marco.InverseTransformPosition(O->GetActorLocation()) * 10.0;
			EXPECT_FALSE(sobre_la_parcela(F.Parcela, S.X, S.Y));
		}
	}
	EXPECT_GT(Construidas, 0);
	EXPECT_EQ(P.Modo->CuerposDeFincas.Num(), Construidas);

	// Forgotten plots are all built again in the following frames, their old surfaces gone.
	P.Modo->OlvidarIndicesDeLabores();
	for (const auto& [Id, F] : E.Fincas) EXPECT_EQ(F.Dia, -1);
	ASSERT_TRUE(hasta_construidas());
	for (const auto& [Id, F] : E.Fincas) EXPECT_EQ(F.Dia, P.Modo->Dia);
	// The plots found may have changed meanwhile (the towns' clearings come in as they load): one surface each.
	int32 DeNuevo = 0;
	for (const auto& [Id, F] : E.Fincas) DeNuevo += F.AvanceMostrado < 0 ? 0 : 1;
	EXPECT_GT(DeNuevo, 0);
	EXPECT_EQ(P.Modo->CuerposDeFincas.Num(), DeNuevo);

	// An origin move carries the surfaces along: they stay over their parcels.
	AMulvoCuerpo* Cuerpo = P.Modo->CuerposDeFincas[0];
	const FVector Antes = Cuerpo->GetActorLocation();
	const FMulvoGlobalCoord Anterior = P.Modo->Origen, P0 = P.PosicionDelPeon();
	P.Modo->ActualizarCeldasAlrededor(FMulvoGlobalCoord(P0.XMm + 7300000, P0.YMm, P0.ZMm), 0, 0, nullptr);
	ASSERT_NE(P.Modo->Origen.XMm, Anterior.XMm);
	EXPECT_NEAR(FVector::Dist(Cuerpo->GetActorLocation(), Antes + Anterior.AVectorLocal(P.Modo->Origen)), 0.0, 1e-3);
}

TEST(FincasDelModoTest, MachineryGalleryOfAYear)
{
	MundoDePrueba P;
	AMulvoPrimeraEscenaGameMode& M = *P.Modo;
	EXPECT_FALSE(mirar_galeria_agraria(M, 10, -30, 4)); // no gallery yet
	galeria_agraria(M, 1985);
	std::vector<const ModeloDeApero*> Aperos;
	for (const ModeloDeApero& A : tabla_de_aperos())
		if (A.Desde <= 1985 && 1985 <= A.Hasta) Aperos.push_back(&A);
	// The two-wheel tractor, the crawler, the EBRIA 6100 and the COSECHAS Dominador, then the implements.
	const TArray<AMulvoCuerpo*>& G = M.CuerposDeGaleriaAgraria;
	ASSERT_EQ(size_t(G.Num()), 4 + Aperos.size());
	const FVector O = M.LugarDeLaGaleria.Posicion, F = M.LugarDeLaGaleria.Rotacion.Vector();
	const auto a_lo_largo = [&](int32 I) { return FVector::DotProduct(G[I]->GetActorLocation() - O, F); };
	for (int32 I = 0; I < 4; ++I) EXPECT_NEAR(a_lo_largo(I), 700.0 * I, 0.5) << I;
	// Each implement takes its width and 2 m, at least 5 m: the 12 m sprayer 14 m, the potato planter 5 m.
	for (size_t I = 1; I < Aperos.size(); ++I)
		EXPECT_NEAR(a_lo_largo(int32(4 + I)) - a_lo_largo(int32(3 + I)), std::max(100.0 * Aperos[I - 1]->Ancho + 200.0, 500.0), 0.5) << Aperos[I - 1]->Clave;
	EXPECT_TRUE(mirar_galeria_agraria(M, 10, -30, 4));

	// A year without machines removes the gallery and leaves an empty line; the view then does nothing.
	galeria_agraria(M, 1899);
	EXPECT_EQ(G.Num(), 0);
	EXPECT_FALSE(mirar_galeria_agraria(M, 10, -30, 4));
}
