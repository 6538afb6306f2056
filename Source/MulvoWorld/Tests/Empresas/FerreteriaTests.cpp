// The hardware store's rules and the store and shed panels.
#include "Jugador/ferreteria.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	bool Contiene(const std::vector<std::string>& L, const std::string& T)
	{
		for (const std::string& S : L)
			if (S.find(T) != std::string::npos) return true;
		return false;
	}
	const std::string& FilaDe(const std::vector<std::string>& L, int32_t Herramienta) { return L[size_t(4 + Herramienta)]; }
}

TEST(FerreteriaTest, HoursAndRestockDays)
{
	struct Caso { int32_t Dia, Minuto; bool Abierta; } Casos[] = {
		{5, 809, true}, {5, 810, false}, {6, 600, false}, {2, 1019, false}, {2, 1020, true}, {2, 569, false}, {2, 1199, true}, {2, 1200, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(ferreteria_abierta(C.Dia, C.Minuto), C.Abierta) << C.Dia << " " << C.Minuto;
	EXPECT_EQ(dia_de_reposicion(0, 3), 8);  // Thursday + 2 = Saturday: the next Tuesday
	EXPECT_EQ(dia_de_reposicion(0, 1), 8);  // Tuesday + 2 = Thursday
	EXPECT_EQ(dia_de_reposicion(0, 6), 8);  // Sunday + 2 = Tuesday itself
	EXPECT_EQ(dia_de_reposicion(2, -10), 1); // never before day 0
}

TEST(FerreteriaTest, ShelfStockNeverBelowZeroAndCountsOwnPurchasesSinceTheVan)
{
	// The motorised saw is never on the shelf.
	for (int32_t D = 0; D < 30; ++D) EXPECT_EQ(existencias_de_ferreteria(2, D, 1300, 77, {}), 0);
	// A Tuesday before and after the van: a purchase of last week stops counting at 10:20.
	const std::vector<CompraDeFerreteria> Compras = {{3, 9, 600}};
	const int32_t Antes = existencias_de_ferreteria(3, 15, 610, 77, Compras);
	const int32_t Despues = existencias_de_ferreteria(3, 15, 620, 77, Compras);
	EXPECT_EQ(Despues, 4);
	EXPECT_LE(Antes, 3);
	for (int32_t D = 0; D < 60; ++D) EXPECT_GE(existencias_de_ferreteria(0, D, 1439, 5, std::vector<CompraDeFerreteria>(9, {0, D, 0})), 0);
}

TEST(FerreteriaTest, StorePanelRows)
{
	VidaDelJugador V;
	V.Semilla = 1234;
	V.Dinero = 25000;
	V.Herramientas[0] = {3, 0, 3}; // axe ordered on a Thursday
	V.Herramientas[3] = {1, 650, -1};
	{
		const auto L = texto_de_ferreteria(V, 0, 8, 619);
		EXPECT_NE(FilaDe(L, 0).find(" · encargada, llega el dia 9"), std::string::npos) << FilaDe(L, 0);
		EXPECT_EQ(FilaDe(L, 0).rfind("> hacha · 3.450 pts · ", 0), 0u) << FilaDe(L, 0);
		EXPECT_NE(FilaDe(L, 3).find("   pala · 1.850 pts · "), std::string::npos) << FilaDe(L, 3);
		EXPECT_NE(FilaDe(L, 3).find(" · la tienes en el cobertizo (usada)"), std::string::npos);
		EXPECT_NE(FilaDe(L, 2).find("no queda: se encarga"), std::string::npos);
		// The ordered tool is not in the shed.
		EXPECT_FALSE(Contiene(texto_del_cobertizo(V, 0), "hacha"));
	}
	for (int32_t Minuto : {620, 1300})
		EXPECT_NE(FilaDe(texto_de_ferreteria(V, 0, 8, Minuto), 0).find(" · TU ENCARGO HA LLEGADO"), std::string::npos);
	EXPECT_NE(FilaDe(texto_de_ferreteria(V, 0, 9, 0), 0).find(" · TU ENCARGO HA LLEGADO"), std::string::npos);

	// A carried axe: sharpening below 950, nothing at 950, the repair price when broken.
	struct Caso { int32_t Vida; const char* Linea; } Casos[] = {
		{940, "Afilarla en la muela: 300 pts."}, {950, nullptr}, {0, "Esta rota: arreglarla cuesta 1.207 pts."},
	};
	for (const Caso& C : Casos)
	{
		V.Herramientas[0] = {2, C.Vida, -1};
		const auto L = texto_de_ferreteria(V, 0, 2, 600);
		EXPECT_EQ(Contiene(L, "Afilarla") || Contiene(L, "Esta rota"), C.Linea != nullptr) << C.Vida;
		if (C.Linea) { EXPECT_TRUE(Contiene(L, C.Linea)) << C.Vida; }
	}
	// A euro-year day still prices in pesetas; the last lines are the money and the legend.
	const auto L = texto_de_ferreteria(V, 0, 2200, 600);
	EXPECT_EQ(L.size(), 20u); // the broken axe adds its repair line
	EXPECT_EQ(L[L.size() - 2], "Tu dinero: 25.000 pts");
	EXPECT_EQ(L[15], "Hacha de lenador de kilo y medio, mango de fresno. Tala y parte lena.");
	EXPECT_EQ(L[16], "Sirve para: talar (3 golpes), trocear (4 golpes). Pesa 1.9 kg.");
	EXPECT_EQ(texto_de_ferreteria(V, 9, 0, 0)[16], "Sirve para: subir (1 pasada). Pesa 7.5 kg.");
	EXPECT_EQ(L[1], "De lunes a viernes de 9:30 a 13:30 y de 17:00 a 20:00; sabados de 9:30 a 13:30.");
}

TEST(FerreteriaTest, ShedPanelListsOwnedToolsAndMarksOnlyTheSelectedOne)
{
	VidaDelJugador V;
	auto L = texto_del_cobertizo(V, 4);
	EXPECT_EQ(L[0], "Cobertizo de casa — herramientas");
	EXPECT_EQ(L[3], "  (vacio: las herramientas se compran en la ferreteria del pueblo)");
	V.Herramientas[1] = {2, 80, -1};
	V.Herramientas[5] = {1, 1000, -1};
	L = texto_del_cobertizo(V, 5);
	EXPECT_EQ(L[3], "   sierra de arco · contigo · muy mellada (80 por mil)");
	EXPECT_EQ(L[4], "> azada · en el cobertizo · buena (1000 por mil)");
	EXPECT_EQ(L.back(), "1 anterior · 2 siguiente · 3 coger o dejar · 4 lo que guardas aqui · Esc cerrar");
	EXPECT_FALSE(Contiene(texto_del_cobertizo(V, 0), ">")); // the selected tool is not owned
}

TEST(FerreteriaTest, EachGameHasOneOfTheSixStores)
{
	for (uint64_t S = 0; S < 40; ++S)
	{
		const std::string_view N = nombre_de_ferreteria(S);
		EXPECT_NE(std::find(NombresDeFerreteria.begin(), NombresDeFerreteria.end(), N), NombresDeFerreteria.end());
		EXPECT_EQ(nombre_de_ferreteria(S), N);
	}
}
