#include "hud_de_prueba.h"
#include "niebla_de_la_carta.h"

#include "Carta/leyenda_de_la_carta.h"
#include "Hogar/objetivos_del_dia.h"
#include "Render/Texture.h"

#include <algorithm>

using namespace mulvo::ui;
using mulvo::escena::EstadoCarta;

TEST(NieblaDeLaCarta, GridAndSoftenedEdges)
{
	EXPECT_EQ(columnas_de_niebla(40), 8); // a narrow sheet still has 8 columns
	EXPECT_EQ(columnas_de_niebla(1280), 214);
	EXPECT_EQ(columnas_de_niebla(720), 120);

	// 1 m a pixel: one 100 m cell covers 100 x 100 pixels, about 17 x 17 fog cells.
	const EstadoCarta Estado{50000, 50000, 0};
	const mulvo::escena::VistaDeCarta Vista = mulvo::escena::vista_de_la_carta(Estado, 600, 600);
	const int32 N = columnas_de_niebla(600);
	std::unordered_set<uint64_t> E;
	std::vector<uint8_t> Niebla = suavizar_niebla(rejilla_de_niebla(E, Vista, 600, 600, N, N), N, N);
	EXPECT_TRUE(std::all_of(Niebla.begin(), Niebla.end(), [](uint8_t V) { return V == 255; }));

	E.insert(mulvo::escena::clave_de_celda_explorada(0, 0));
	const std::vector<uint8_t> Marcas = rejilla_de_niebla(E, Vista, 600, 600, N, N);
	Niebla = suavizar_niebla(Marcas, N, N);
	auto En = [&](const std::vector<uint8_t>& V, int32 C, int32 F) { return V[size_t(F) * size_t(N) + size_t(C)]; };
	EXPECT_EQ(En(Marcas, 50, 50), 1); // the sheet's centre is the cell's centre
	EXPECT_EQ(En(Niebla, 50, 50), 0);
	EXPECT_EQ(En(Niebla, 0, 0), 255);
	int32 Claras = 0, Banda = 0;
	for (int32 F = 0; F < N; ++F)
		for (int32 C = 0; C < N; ++C)
		{
			const uint8_t V = En(Niebla, C, F);
			Claras += V == 0;
			if (V > 0 && V < 255)
			{
				++Banda;
				EXPECT_GE(V * 224 / 255, 112); // the band's alpha stays within 112-224
			}
		}
	EXPECT_GE(Claras, 16 * 16);
	EXPECT_LE(Claras, 18 * 18);
	EXPECT_GT(Banda, 4 * 16);
	// A cell out of the view marks nothing.
	E = {mulvo::escena::clave_de_celda_explorada(50, -70)};
	const std::vector<uint8_t> Fuera = rejilla_de_niebla(E, Vista, 600, 600, N, N);
	EXPECT_TRUE(std::none_of(Fuera.begin(), Fuera.end(), [](uint8_t V) { return V != 0; }));
	// The key follows the view, the grid and the explored count.
	EXPECT_NE(clave_de_niebla(Estado, N, N, 1), clave_de_niebla(Estado, N, N, 2));
	EXPECT_NE(clave_de_niebla(Estado, N, N, 1), clave_de_niebla(EstadoCarta{50000, 50000, 1}, N, N, 1));
	EXPECT_EQ(clave_de_niebla(Estado, N, N, 1), clave_de_niebla(EstadoCarta{50000.4, 50000, 0}, N, N, 1));
}

namespace
{
	const FLlamadaDeCanvas* TexturaDibujada(const UCanvas& L, const char* Nombre)
	{
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			if (C.Tipo == FLlamadaDeCanvas::ETipo::Textura && C.Textura && C.Textura->GetName() == Nombre) return &C;
		return nullptr;
	}
}

TEST(CartaDelHud, SheetReplacesTheWorldViewWithFogAndLegend)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->CartaAbierta = true;
	P.PC->Vida.Explorado.clear();
	P.Fotograma();
	// The legend's eight rows as hit boxes of priority 2 over the chart's own box.
	int32 Filas = 0;
	bool bMapa = false;
	for (const FHUDHitBox& C : P.Hud->CajasDeClic())
	{
		Filas += C.Nombre.ToString().StartsWith("leyenda_") && C.Prioridad == 2;
		bMapa |= C.Nombre == FName("mapa");
	}
	EXPECT_EQ(Filas, 8);
	EXPECT_TRUE(bMapa);
	EXPECT_EQ(P.Textos("LEYENDA"), 2);
	EXPECT_EQ(P.Textos("sin ruta: marca un destino"), 2);
	EXPECT_EQ(P.Textos("N"), 0); // no minimap under the sheet
	// No explored cell: the whole fog at alpha 224, stretched over the sheet.
	const FLlamadaDeCanvas* Niebla = TexturaDibujada(*P.Lienzo, "TexturaNiebla");
	ASSERT_TRUE(Niebla);
	EXPECT_FLOAT_EQ(Niebla->Tamano.X, 1280.f);
	const TArray<uint8>& Texeles = Niebla->Textura->Mip0();
	ASSERT_EQ(Niebla->Textura->GetSizeX(), 214);
	for (int32 K = 3; K < Texeles.Num(); K += 4) ASSERT_EQ(Texeles[K], 224) << K;
	// "Sin explorar" off: no fog.
	P.PC->CapasDeCarta &= ~(1u << 4);
	P.Fotograma();
	EXPECT_FALSE(TexturaDibujada(*P.Lienzo, "TexturaNiebla"));
	// With a destination the route box reads its distance and where it goes.
	P.PC->PuntosDeRuta = {PuntoDeRuta{P.PC->CentroDeLaCarta[0], P.PC->CentroDeLaCarta[1]}};
	P.Fotograma();
	EXPECT_EQ(P.Textos("hacia el destino marcado"), 2);
}
