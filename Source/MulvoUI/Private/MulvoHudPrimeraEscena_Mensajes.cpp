// The map sheet's furniture and its second tab: the top bar with the tabs, the status line and
// the keys; the scale bar, the line of key hints and the key of symbols; the messages page.
#include "MulvoHudPrimeraEscena.h"
#include "kit_del_hud.h"
#include "rotulos_de_la_carta.h"

#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	const FLinearColor FondoDeBarra(0.008f, 0.012f, 0.018f, 1.f);

	// Replaces the alpha instead of scaling it. DrawTile knows nothing of the HUD opacity, so
	// callers using it multiply that into the value they pass.
	FLinearColor ConAlfa(const FLinearColor& C, float A) { return FLinearColor(C.R, C.G, C.B, A); }

	struct FilaDeClave
	{
		const char* Texto;
		FLinearColor Color;
	};
	// The row count is repeated in the loop of DibujarPieDeCarta, whose box height is also fixed
	// for ten rows; a new row means changing all three.
	const FilaDeClave ClaveDeSimbolos[10] = {
		{"autopista", {0.8f, 0.15f, 0.1f, 1.f}},         {"nacional", {0.95f, 0.5f, 0.12f, 1.f}},
		{"comarcal", {0.95f, 0.85f, 0.25f, 1.f}},        {"ruta al destino", {0.95f, 0.32f, 0.78f, 1.f}},
		{"ruta al objetivo", {0.9216f, 0.552f, 0.0865f, 1.f}}, {"tu (y adonde miras)", {0.05f, 0.35f, 0.95f, 1.f}},
		{"tu casa", {1.f, 0.55f, 0.1f, 1.f}},            {"tu coche", {0.1f, 0.85f, 0.95f, 1.f}},
		{"aeropuerto", {0.12f, 0.42f, 0.85f, 1.f}},      {"tren y coche de linea", {0.55f, 0.15f, 0.75f, 1.f}},
	};
}

void AMulvoHudPrimeraEscena::DibujarBarraDeCarta(float W, float H, AMulvoPlayerController& PC)
{
	(void)H;
	UCanvas* Lienzo = Canvas;
	Lienzo->DrawTile(0, 0, W, 52, ConAlfa(FondoDeBarra, 0.86f * OpacidadDelHud));
	Lienzo->DrawTile(0, 52, W, 1, ConAlfa(ColorAmbar, 0.35f * OpacidadDelHud));
	const bool bMapa = PC.PestanaDeCarta == 0;
	// Measured at the scale the tabs are drawn with, since the second tab, the underline and the
	// status line are placed from these widths. With 60 and 110, MENSAJES starts at 112 and the
	// status line at 274.
	const float A = AnchoDeTexto(Lienzo, "MAPA", 1.05f), M = AnchoDeTexto(Lienzo, "MENSAJES", 1.05f);
	TextoConSombra(24, 15, "MAPA", bMapa ? ColorAmbar : ColorSecundario, 1.05f);
	TextoConSombra(A + 52, 15, "MENSAJES", bMapa ? ColorSecundario : ColorAmbar, 1.05f);
	Lienzo->DrawTile(bMapa ? 24 : A + 52, 46, bMapa ? A : M, 3, ConAlfa(ColorAmbar, OpacidadDelHud));

	// Built only to ask for the metres per pixel, which is why the position is left at zero. The
	// zoom is clamped to 0 to 9 here and in DibujarPieDeCarta, so the status line and the scale
	// bar speak of the same level.
	const mulvo::escena::EstadoCarta Estado{0, 0, std::clamp(PC.ZoomDeLaCarta, 0, 9)};
	// Each explored entry counts as 0.01 km2, so 250 of them read as 2.5 km2.
	const FString Estatus = FString::Printf("%s m por pixel   ·   %d municipios conocidos   ·   %.1f km2 explorados",
	                                        texto_de_metros_por_pixel(Estado.MetrosPorPixel()).c_str(), int32(PC.MunicipiosConocidos().size()),
	                                        double(PC.Vida.Explorado.size()) * 0.01);
	TextoConSombra(A + M + 104, 18, Estatus, ColorTexto, 0.85f);
	const FString Teclas = PC.TeclaDeAccion("carta_pestana") + " mensajes   ·   " + PC.TeclaDeAccion("carta_cerrar") + " cierra";
	TextoConSombra(W - AnchoDeTexto(Lienzo, Teclas, 0.85f) - 24, 18, Teclas, ColorSecundario, 0.85f);
}

void AMulvoHudPrimeraEscena::DibujarPieDeCarta(float W, float H, AMulvoPlayerController& PC)
{
	UCanvas* Lienzo = Canvas;
	const BarraDeEscala B = barra_de_escala({0, 0, std::clamp(PC.ZoomDeLaCarta, 0, 9)});
	// The plate is 12 wider than the bar on each side, so it follows the bar's length as the zoom
	// changes.
	Lienzo->DrawTile(330, H - 96, float(B.Pixeles) + 24, 40, ConAlfa(FondoDeBarra, 0.78f * OpacidadDelHud));
	Lienzo->DrawTile(342, H - 68, float(B.Pixeles), 3, ConAlfa(ColorTexto, OpacidadDelHud));
	TextoConSombra(342, H - 92, FString(B.Texto), ColorTexto, 0.85f);

	auto T = [&](const char* Accion) { return PC.TeclaDeAccion(Accion); };
	const FString Ayuda = T("carta_mover") + " mover   ·   " + T("carta_acercar") + " acercar   ·   " + T("carta_centrar") + " a ti   ·   " +
	                      T("carta_destino") + " o clic: destino   ·   " + T("carta_leyenda_subir") + " " + T("carta_leyenda_bajar") + " y " +
	                      T("carta_filtrar") + ": leyenda";
	TextoConSombra(W / 2 - AnchoDeTexto(Lienzo, Ayuda, 0.82f) / 2, H - 40, Ayuda, ColorSecundario, 0.82f);

	// Rectangulo applies the HUD opacity itself, so the plain alpha goes in here, unlike in the
	// DrawTile calls around it.
	Rectangulo(Lienzo, W - 244, H - 273, 220, 249, ConAlfa(FondoDeBarra, 0.78f));
	for (int32 I = 0; I < 10; ++I)
	{
		// Ten rows of 23 start 10 below the top of the box, the last at H - 56, inside a box that
		// ends at H - 24.
		const float Y = H - 263 + 23 * float(I);
		Lienzo->DrawTile(W - 230, Y + 6, 16, 8, ConAlfa(ClaveDeSimbolos[I].Color, OpacidadDelHud));
		TextoConSombra(W - 204, Y, ClaveDeSimbolos[I].Texto, ColorTexto, 0.76f);
	}
}

// Lists the history in its stored order from the scroll position down, as many whole entries as
// fit, over a dark veil on the full screen.
void AMulvoHudPrimeraEscena::DibujarMensajes(float W, float H, AMulvoPlayerController& PC)
{
	UCanvas* Lienzo = Canvas;
	Lienzo->DrawTile(0, 0, W, H, FLinearColor(0, 0, 0, 0.62f * OpacidadDelHud));
	// A is the column's left edge and C its width.
	const auto [A, C] = columna_de_mensajes(W);
	const std::deque<AvisoDelHistorial>& Historial = PC.Avisos.Historial;
	TextoConSombra(float(A), 84, FString::Printf("Los ultimos %d avisos", int32(Historial.size())), ColorAmbar, 1.1f);
	const FString Ayuda = PC.TeclaDeAccion("carta_acercar") + " recorre   ·   " + PC.TeclaDeAccion("carta_pestana") + " vuelve al mapa";
	TextoConSombra(float(A + C) - AnchoDeTexto(Lienzo, Ayuda, 0.8f), 88, Ayuda, ColorSecundario, 0.8f);
	if (Historial.empty())
	{
		TextoConSombra(float(A), 124, "Aun no hay avisos en esta sesion.", ColorSecundario, 0.95f);
		return;
	}
	float Y = 124;
	TArray<FString> Lineas;
	// The scroll offset counts entries, not pixels. It is raised to zero before the cast because a
	// negative value would turn into a huge index; an offset past the end simply lists nothing.
	for (size_t I = size_t(std::max(PC.DesplazamientoDeMensajes, 0)); I < Historial.size(); ++I)
	{
		const AvisoDelHistorial& E = Historial[I];
		// PartirEnLineas appends, so without the reset each entry would repeat the lines of those
		// before it.
		Lineas.Reset();
		// The text starts 230 into the column, so taking off 260 keeps 30 free at the right: a
		// column of 900 wraps at 640. The scale has to match the one the lines are drawn with.
		PartirEnLineas(Lineas, Lienzo, FString(E.Texto), float(C) - 260, 0.9f);
		const float Alto = float(alto_de_entrada_de_mensajes(Lineas.Num()));
		// An entry that would reach into the bottom 40 is left out whole, and the list ends there
		// even if a shorter one follows.
		if (Y + Alto > H - 40) break;
		const FLinearColor K = color_de_categoria_de_aviso(uint8(E.Categoria));
		Lienzo->DrawTile(float(A), Y, float(C), Alto, FLinearColor(0.012f, 0.018f, 0.026f, 0.8f * OpacidadDelHud));
		Lienzo->DrawTile(float(A), Y, 4, Alto, ConAlfa(K, K.A * OpacidadDelHud));
		TextoConSombra(float(A) + 16, Y + 8, FString(texto_de_entrada_del_historial(E.Dia, E.Minuto)), ColorSecundario, 0.78f);
		TextoConSombra(float(A) + 130, Y + 8, etiqueta_de_aviso(E.Categoria), K, 0.7f);
		for (int32 L = 0; L < Lineas.Num(); ++L) TextoConSombra(float(A) + 230, Y + 6 + 20 * float(L), Lineas[L], ColorTexto, 0.9f);
		// A notice that came once has no mark; one that came three times shows "x3", right-aligned
		// 16 inside the column's edge.
		if (E.Repeticiones > 1)
		{
			const FString Veces = FString::Printf("x%d", E.Repeticiones);
			TextoConSombra(float(A + C) - 16 - AnchoDeTexto(Lienzo, Veces, 0.8f), Y + 8, Veces, K, 0.8f);
		}
		Y += Alto + 6;
	}
}
