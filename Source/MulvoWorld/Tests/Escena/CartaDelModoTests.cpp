// The map sheet's relief refresh and the labels of the natural areas.
#include "Escena/carta_del_modo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CartaDelModo, TwoZoomChangesWithinAFractionOfASecondRefreshTheReliefOnce)
{
	CacheDelRelieve C;
	EstadoCarta E;
	E.Paso = 3;
	// The first call always draws.
	ASSERT_TRUE(relieve_por_refrescar(C, E, 1280, 0.0));
	// The cache as a draw of step 3 at width 1280 and time 10.0 would leave it. The times below
	// count from that 10.0: the step changed to 4 is held back at 0.10 s and let through at 0.15
	// s, so a quick run of zooms costs one redraw.
	C = CacheDelRelieve{3, 0.0, 0.0, 1280, 10.0};
	EXPECT_FALSE(relieve_por_refrescar(C, E, 1280, 10.05)) << "the same view";
	E.Paso = 4;
	EXPECT_FALSE(relieve_por_refrescar(C, E, 1280, 10.10)) << "a change 0.10 s after";
	EXPECT_TRUE(relieve_por_refrescar(C, E, 1280, 10.15)) << "shown on a later call";
	E.Paso = 3;
	EXPECT_TRUE(relieve_por_refrescar(C, E, 1300, 11.0)) << "a new width";
}

TEST(CartaDelModo, AreasAreLabelledByTheirDeclarationYear)
{
	EspacioNatural E;
	E.Tipo = 0;
	E.Nombre = "Sierra Alta";
	struct Caso { int32_t Declarado, Tramite, Mes; const char* Etiqueta; };
	// Month 0 falls in July 1996, so the year is 1996 + (6 + month) / 12 in whole numbers: 18
	// gives 1998, 17 gives 1997. A declaration counts only once its month is reached, which is why
	// 17 seen from month 12 is still in process.
	const Caso Casos[] = {
		{20, 10, 30, "Parque natural Sierra Alta (declarado en 1998)"}, // March 1998
		{18, 10, 30, "Parque natural Sierra Alta (declarado en 1998)"}, // January 1998
		{17, 10, 30, "Parque natural Sierra Alta (declarado en 1997)"}, // December 1997
		{17, 10, 12, "Parque natural Sierra Alta (en tramite)"},
		{-1, -1, 12, "Parque natural Sierra Alta (sin proteger)"},
	};
	for (const Caso& K : Casos)
	{
		E.DeclaradoEn = K.Declarado;
		E.EnTramiteDesde = K.Tramite;
		EXPECT_EQ(etiqueta_de_espacio_en_la_carta(E, K.Mes), K.Etiqueta) << K.Declarado << " " << K.Mes;
	}
	// With -1 in both fields the area stays unprotected even at month 0, although -1 is less than
	// 0: the mark for "no date" must not pass as a month already reached. A kind without a name
	// leaves just the joining space.
	E.Tipo = 9;
	E.DeclaradoEn = -1;
	E.EnTramiteDesde = -1;
	EXPECT_EQ(etiqueta_de_espacio_en_la_carta(E, 0), " Sierra Alta (sin proteger)");
}
