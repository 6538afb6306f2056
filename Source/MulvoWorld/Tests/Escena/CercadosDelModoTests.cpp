// The fences of the farmland around the home in a started world: worked out once while their
// inputs stand, their viewpoints replaced (not piled up) by each rebuild, and none on the home plot.
#include "mundo_de_prueba.h"

#include "Actores/MulvoCercados.h"
#include "Calendario/reloj.h"
#include "Campo/parcelas.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/vistas_de_piezas.h"

#include <gtest/gtest.h>

TEST(CercadosDelModo, BoundariesOnceViewpointsReplacedNoneOnTheHomePlot)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.AldeaDelJugador);
	ASSERT_TRUE(G.CursoDeLaPartida);
	const int32 Antes = G.CalculosDeLindes;
	G.MontarCercados();
	ASSERT_TRUE(G.Cercados);
	EXPECT_EQ(G.CalculosDeLindes, Antes + (Antes == 0 ? 1 : 0));
	const int32 Calculos = G.CalculosDeLindes;
	ASSERT_FALSE(G.LindesDelPueblo().empty());
	const uint64 Firma = G.FirmaDeLosCercados;
	EXPECT_NE(Firma, 0u);
	ASSERT_TRUE(G.TramosDeCercado);
	EXPECT_EQ(&G.TramosDeCercado->Obtener(), &G.LindesDelPueblo());
	const size_t Cercas = mulvo::escena::lista_de_piezas(8).size(), Cancelas = mulvo::escena::lista_de_piezas(13).size();
	G.MontarCercados();
	G.MontarCercados();
	EXPECT_EQ(G.CalculosDeLindes, Calculos);
	EXPECT_EQ(G.FirmaDeLosCercados, Firma);
	EXPECT_EQ(mulvo::escena::lista_de_piezas(8).size(), Cercas);
	EXPECT_EQ(mulvo::escena::lista_de_piezas(13).size(), Cancelas);
	EXPECT_GT(G.Cercados->GetMalla()->GetNumSections(), 0);

	for (const mulvo::escena::LindeDeFinca& L : G.LindesDelPueblo())
		EXPECT_EQ(mulvo::escena::parcela_en(int64((L.X0 + L.X1) / 2), int64((L.Y0 + L.Y1) / 2), G.Semilla, false).Urbana, 0)
			<< L.X0 << " " << L.Y0;

	// A new year works the boundaries out again.
	struct Caso { int32 Dia, Ano; };
	for (const Caso& C : {Caso{0, 1996}, Caso{182, 1996}, Caso{183, 1997}, Caso{547, 1997}, Caso{548, 1998}, Caso{912, 1998}, Caso{913, 1999}})
		EXPECT_EQ(mulvo::escena::ano_del_mes(mulvo::escena::mes_de_la_partida(C.Dia)), C.Ano) << C.Dia;
	G.Dia = 400;
	G.MontarCercados();
	EXPECT_EQ(G.CalculosDeLindes, Calculos + 1);
	EXPECT_NE(G.FirmaDeLosCercados, Firma);
}
