#include "hud_de_prueba.h"
#include "Vida/calles_del_pueblo.h"
#include "capas_base_de_la_carta.h"
#include "niebla_de_la_carta.h"

#include "Carta/leyenda_de_la_carta.h"
#include "Hogar/objetivos_del_dia.h"
#include "Municipios/simulacion_municipal.h"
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

TEST(CapasBaseDeLaCarta, StylesByClassKindAndScale)
{
	struct Caso { uint64_t Clase; float Ancho; FLinearColor Color; };
	for (const Caso& C : {Caso{0, 4.f, FLinearColor(0.8f, 0.15f, 0.1f, 1.f)}, Caso{3, 1.5f, FLinearColor(0.95f, 0.95f, 0.92f, 1.f)},
	                      Caso{4, 1.f, FLinearColor(0.55f, 0.42f, 0.3f, 1.f)}, Caso{7, 1.f, FLinearColor(0.55f, 0.42f, 0.3f, 1.f)}})
	{
		const EstiloDeTramoDeCarta E = estilo_de_tramo_de_carta(C.Clase);
		EXPECT_EQ(E.Ancho, C.Ancho) << C.Clase;
		EXPECT_EQ(E.Color, C.Color) << C.Clase;
	}
	// A line without a kind entry is a coach line.
	EXPECT_EQ(color_de_linea_de_carta({1, 2}, 0), FLinearColor(0.05f, 0.05f, 0.05f, 1.f));
	EXPECT_EQ(color_de_linea_de_carta({1, 2}, 1), FLinearColor(0.85f, 0.15f, 0.15f, 1.f));
	EXPECT_EQ(color_de_linea_de_carta({1, 2}, 2), FLinearColor(0.55f, 0.15f, 0.75f, 1.f));
	// The works outline: 3 px at 2.5 m a pixel, 1.5 from 5 to 12.5, none at 25.
	for (const auto& [Mpp, Grosor] : std::vector<std::pair<double, float>>{{1, 3.f}, {2.5, 3.f}, {5, 1.5f}, {12.5, 1.5f}, {25, 0.f}})
		EXPECT_EQ(grosor_de_obras_en_carta(Mpp), Grosor) << Mpp;
	// Plots: the kind first, then the flag, then the sub-kind.
	EXPECT_EQ(color_de_lote_de_carta(1, 2, 5), FLinearColor(0.55f, 0.3f, 0.75f, 0.95f));
	EXPECT_EQ(color_de_lote_de_carta(1, 2, 0), FLinearColor(0.62f, 0.62f, 0.6f, 0.9f));
	EXPECT_EQ(color_de_lote_de_carta(0, 2, 0), FLinearColor(0.55f, 0.6f, 0.68f, 0.9f));
	EXPECT_EQ(color_de_lote_de_carta(0, 0, 1), FLinearColor(0.78f, 0.45f, 0.35f, 0.9f));
	// Dashes of 8 every 14, the last cut at the end; a window keeps the dashes' places.
	using Guiones = std::vector<std::pair<double, double>>;
	EXPECT_EQ(guiones_de_segmento(30), (Guiones{{0, 8}, {14, 22}, {28, 30}}));
	EXPECT_EQ(guiones_de_segmento(0), Guiones{});
	EXPECT_EQ(guiones_de_segmento(1e9, 145, 160), (Guiones{{140, 148}, {154, 162}}));
}

namespace
{
	std::vector<const FLlamadaDeCanvas*> LineasDeColor(const UCanvas& L, const FLinearColor& Color)
	{
		std::vector<const FLlamadaDeCanvas*> R;
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			if (C.Tipo == FLlamadaDeCanvas::ETipo::Linea && C.Color == Color) R.push_back(&C);
		return R;
	}
}

TEST(CartaDelHud, BaseLayersDrawRoadsLinesAndWorksFromTheGameMode)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->CartaAbierta = true;
	P.PC->CapasDeCarta &= ~(1u << 4); // no fog over the layers
	P.PC->CentrarCartaEnElJugador();
	const double Cx = P.PC->CentroDeLaCarta[0], Cy = P.PC->CentroDeLaCarta[1];
	// A coach line across the sheet's centre, and one not in service.
	mulvo::escena::LineaDeTransporte Linea;
	Linea.Tipo = 0;
	Linea.Trazado = {{Cx - 5e6, Cy}, {Cx + 5e6, Cy}};
	Linea.en_servicio = 1;
	P.Modo->LineasDeTransporte() = {Linea};
	Linea.en_servicio = 0;
	P.Modo->LineasDeTransporte().push_back(Linea);
	// The village's own works outline, and one more piece across the centre.
	P.Modo->ActualizarContornoDeObras();
	P.Modo->SegmentosDeObra.push_back({Cx, Cy, Cx + 10000, Cy, 0});
	const size_t Obras = P.Modo->SegmentosDeObra.size();
	// The regional roads under a 128 km sheet: each piece's casing right before its fill.
	P.PC->ZoomDeLaCarta = 6;
	P.Fotograma();
	const AMulvoPrimeraEscenaGameMode::FCartaDibujo& D = P.Modo->DibujoDeLaCarta;
	ASSERT_FALSE(D.Carreteras.empty());
	const std::vector<const FLlamadaDeCanvas*> Bordes = LineasDeColor(*P.Lienzo, FLinearColor(0.1f, 0.1f, 0.1f, 0.6f));
	ASSERT_EQ(Bordes.size(), D.Carreteras.size());
	const EstiloDeTramoDeCarta E = estilo_de_tramo_de_carta(uint64_t(D.Carreteras[0].Clase));
	EXPECT_EQ(Bordes[0]->Grosor, E.Ancho + 1.5f);
	EXPECT_EQ(Bordes[0][1].Color, E.Color);
	EXPECT_EQ(Bordes[0][1].Grosor, E.Ancho);
	EXPECT_TRUE(LineasDeColor(*P.Lienzo, FLinearColor(0.95f, 0.92f, 0.85f, 0.9f)).empty()); // no works at 100 m a pixel
	EXPECT_TRUE(D.AreasUrbanas.empty()); // nor plots
	P.PC->ZoomDeLaCarta = 3; // 12.5 m a pixel
	P.Fotograma();
	ASSERT_EQ(D.TrazosDeLineas.size(), 1u);
	// The plots of the towns around the start only once the player knows one of them.
	P.PC->MunicipiosVisitados.Empty();
	P.Fotograma();
	EXPECT_TRUE(D.AreasUrbanas.empty());
	const std::vector<mulvo::escena::Municipio> Cerca = P.Modo->MunicipiosCerca(int64(Cx), int64(Cy), 8);
	ASSERT_FALSE(Cerca.empty());
	P.PC->MunicipiosVisitados.Add(AMulvoPlayerController::FMunicipioVisitado{Cerca[0].ZonaX, Cerca[0].ZonaY, 0, 1});
	// Its bypass: every other of the arc's 40 pieces while in works, all of them once open.
	mulvo::escena::VarianteDeCarretera& Variante = P.Modo->EstadoDe(Cerca[0]).Estado.Variante;
	Variante = mulvo::escena::VarianteDeCarretera{2, 0, 0, 0, -1, 1200000.0, 0.0, 3.0};
	P.Fotograma();
	EXPECT_FALSE(D.AreasUrbanas.empty());
	EXPECT_EQ(LineasDeColor(*P.Lienzo, FLinearColor(0.92f, 0.55f, 0.2f, 0.9f)).size(), 20u);
	Variante.Fase = 3;
	P.Fotograma();
	EXPECT_EQ(LineasDeColor(*P.Lienzo, FLinearColor(0.92f, 0.78f, 0.2f, 1.f)).size(), 40u);
	EXPECT_TRUE(D.Calles.empty()); // street names only from 5 m a pixel
	P.PC->ZoomDeLaCarta = 2;
	P.Fotograma();
	ASSERT_FALSE(D.Calles.empty());
	EXPECT_NE(D.Calles[0].Nombre.find(' '), std::string::npos) << "the kind word, a space and the name: " << D.Calles[0].Nombre;
	P.PC->ZoomDeLaCarta = 3;
	P.Fotograma();
	// The coach line's dashes, 8 px each, only over the sheet (10 km at 12.5 m a pixel is 800 px).
	const std::vector<const FLlamadaDeCanvas*> Guiones = LineasDeColor(*P.Lienzo, FLinearColor(0.55f, 0.15f, 0.75f, 1.f));
	EXPECT_NEAR(double(Guiones.size()), 800.0 / 14, 2);
	EXPECT_NEAR(std::abs(Guiones[1]->Tamano.X - Guiones[1]->Posicion.X), 8, 1e-6);
	EXPECT_EQ(LineasDeColor(*P.Lienzo, FLinearColor(0.95f, 0.92f, 0.85f, 0.9f)).size(), Obras);
	EXPECT_EQ(LineasDeColor(*P.Lienzo, FLinearColor(0.95f, 0.92f, 0.85f, 0.9f))[0]->Grosor, 1.5f);
	// At 25 m a pixel no works; with the road and transport layers off, no roads nor dashes.
	P.PC->ZoomDeLaCarta = 4;
	P.PC->CapasDeCarta &= ~3u;
	P.Fotograma();
	EXPECT_TRUE(LineasDeColor(*P.Lienzo, FLinearColor(0.95f, 0.92f, 0.85f, 0.9f)).empty());
	EXPECT_TRUE(LineasDeColor(*P.Lienzo, FLinearColor(0.1f, 0.1f, 0.1f, 0.6f)).empty());
	EXPECT_TRUE(LineasDeColor(*P.Lienzo, FLinearColor(0.55f, 0.15f, 0.75f, 1.f)).empty());
}

TEST(CartaDelHud, ChartTextureKeptWithoutPixelsAndRemadeForANewSize)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->CartaAbierta = true;
	P.Fotograma();
	const FLlamadaDeCanvas* T = TexturaDibujada(*P.Lienzo, "TexturaCarta");
	ASSERT_TRUE(T);
	const UTexture2D* Antes = T->Textura;
	const int32 Columnas = Antes->GetSizeX();
	const TArray<uint8> Contenido = Antes->Mip0();
	// A still view keeps its picture; a new version with no pixels leaves the old texture as it was.
	AMulvoPrimeraEscenaGameMode::FCartaDibujo& D = P.Modo->DibujoDeLaCarta;
	D.ColumnasDelRelieve = 0;
	++D.VersionDelRelieve;
	P.Fotograma();
	T = TexturaDibujada(*P.Lienzo, "TexturaCarta");
	ASSERT_TRUE(T);
	EXPECT_EQ(T->Textura, Antes);
	EXPECT_EQ(T->Textura->GetSizeX(), Columnas);
	EXPECT_TRUE(T->Textura->Mip0() == Contenido);
	// A new version of another size: the texture is made again at that size with the new pixels.
	D.ColumnasDelRelieve = Columnas + 3;
	D.FilasDelRelieve = 10;
	D.Relieve.assign(size_t(Columnas + 3) * 10 * 4, 77);
	++D.VersionDelRelieve;
	P.Fotograma();
	T = TexturaDibujada(*P.Lienzo, "TexturaCarta");
	ASSERT_TRUE(T);
	EXPECT_EQ(T->Textura->GetSizeX(), Columnas + 3);
	EXPECT_EQ(T->Textura->GetSizeY(), 10);
	EXPECT_EQ(T->Textura->Mip0()[0], 77);
}

TEST(CartaDelHud, WorksOutlineFromTheVillageStreetWorks)
{
	HudDePrueba P;
	AMulvoPrimeraEscenaGameMode& M = *P.Modo;
	auto Obras = std::make_shared<mulvo::escena::PlanDeCalles>();
	mulvo::escena::ObraDeCalle C;
	C.AX = 1000, C.AY = 2000, C.BX = 61000, C.BY = 2000;
	Obras->Obras = {C};
	Obras->Plazas = {{5000, 5000, 3000, M.Dia + 2}, {9000, 9000, 1000, M.Dia}};
	M.ObrasDeCalle = Obras;
	const FMulvoGlobalCoord Antes = M.Origen;
	M.Origen = FMulvoGlobalCoord{1000000, -2000000, 0};
	M.ActualizarContornoDeObras();
	// Global millimetres: the plan's are from the engine origin.
	ASSERT_EQ(M.SegmentosDeObra.size(), 1u);
	EXPECT_DOUBLE_EQ(M.SegmentosDeObra[0].X0, 1001000);
	EXPECT_DOUBLE_EQ(M.SegmentosDeObra[0].Y1, -1998000);
	ASSERT_EQ(M.ContornosDeObra.size(), 2u);
	EXPECT_DOUBLE_EQ(M.ContornosDeObra[0].X[0], 1002000);
	EXPECT_DOUBLE_EQ(M.ContornosDeObra[0].Y[2], -1992000);
	EXPECT_EQ(M.ContornosDeObra[0].Marca, 1); // its path still being built
	EXPECT_EQ(M.ContornosDeObra[1].Marca, 0);
	// Under another origin the outline is worked out again.
	M.Origen = FMulvoGlobalCoord{0, 0, 0};
	M.ActualizarContornoDeObras();
	EXPECT_DOUBLE_EQ(M.SegmentosDeObra[0].X0, 1000);
	M.Origen = Antes;
}
