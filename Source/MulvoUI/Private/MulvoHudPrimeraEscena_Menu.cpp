// The pause menu as the HUD draws it from the controller's state: the backdrop and logo every
// page shares, the main page with the running game's card, the message strip and the yes/no
// dialog over everything. The buttons register hit boxes whose clicks reach PC.Boton.
#include "MulvoHudPrimeraEscena.h"

#include "Calendario/texto_de_fecha.h"
#include "Calendario/texto_de_dinero.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partidas_guardadas.h"
#include "Manos/tabla_de_controles.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Render/Texture.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cstring>

using namespace mulvo::ui;

namespace
{
	// C is a copy, so shared colours such as ColorAmbar keep their own alpha when a caller asks
	// for a faded one.
	FLinearColor ConAlfa(FLinearColor C, float A)
	{
		C.A = A;
		return C;
	}
}

// Gives null for a missing file, a failed decode, an image without area, one too large, or a
// texture that cannot be created. Callers treat null as "no picture" and draw a placeholder.
UTexture2D* AMulvoHudPrimeraEscena::TexturaDePng(const FString& Ruta, const char* Nombre)
{
	FImagenBGRA Imagen;
	if (!FPaths::FileExists(Ruta) || !FPng::Cargar(Ruta, Imagen) || Imagen.Ancho <= 0 || Imagen.Alto <= 0) return nullptr;
	// The first factor is widened before multiplying, because the product could overflow 32 bits.
	// At four bytes a pixel, 23170 x 23170 needs 2,147,395,600 bytes and passes; 23171 x 23171
	// needs 2,147,580,964 and is refused.
	if (int64(Imagen.Ancho) * Imagen.Alto * 4 >= (int64(1) << 31)) return nullptr;
	UTexture2D* T = UTexture2D::CreateTransient(Imagen.Ancho, Imagen.Alto, PF_B8G8R8A8, FName(Nombre));
	if (!T) return nullptr;
	std::memcpy(T->LockMip0(), Imagen.Pixeles.GetData(), size_t(Imagen.Pixeles.Num()));
	T->UnlockMip0();
	return T;
}

// Redraws the whole menu from the controller's state. Nothing is kept between calls, so the order
// of the calls is the stacking order: backdrop, shading, logo, page, message and last the dialog
// or the dimming.
void AMulvoHudPrimeraEscena::DibujarMenuDePausa(float W, float H, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	DibujarFondo(W, H, 0.5f, 1.f);
	// Darker towards the bottom: alpha 0.3 at the top to 0.75.
	// Each band reaches the next one's top, as the backdrop's do; the last keeps its own height.
	for (int32 I = 0; I < 20; ++I)
		Rectangulo(Canvas, 0, float(I) * H / 19.f, W, I < 19 ? float(I + 1) * H / 19.f - float(I) * H / 19.f : H * 0.05f + 1.f,
		           FLinearColor(0, 0, 0, float(I) / 19.f * 0.45f + 0.3f));

	const bool bPrincipal = PC.NivelDelMenu == EMulvoMenuNivel::Principal;
	const float Arriba = bPrincipal ? H * 0.05f : H * 0.025f;
	// The logo's real height decides where the page starts, so it has to be drawn first. On the
	// main page at H = 1080 with the text title, Arriba is 54 and Alto 48, which puts Y0 at 54 +
	// 48 + 58 = 160. The other pages get a smaller logo to leave room for their rows.
	const float Alto = DibujarLogo(W * 0.5f, Arriba, std::min(W * 0.55f, bPrincipal ? 720.f : 360.f), bPrincipal ? H * 0.15f : H * 0.08f, 1.f);
	if (bPrincipal) TextoCentrado(Canvas, W * 0.5f, Arriba + Alto + 10.f, lema_de_portada(), ColorCrema, 1.05f);
	const float Y0 = Arriba + Alto + (bPrincipal ? 58.f : 34.f);

	switch (PC.NivelDelMenu)
	{
	case EMulvoMenuNivel::Principal: DibujarPaginaPrincipal(W, H, Y0, PC); break;
	// Both steps of starting a new game go to one function, which looks at NivelDelMenu again to
	// choose between the list of modes and the family counter.
	case EMulvoMenuNivel::Modo:
	case EMulvoMenuNivel::FamiliaPropia: DibujarPaginaNuevaPartida(W, Y0, PC); break;
	case EMulvoMenuNivel::Guardar:
	case EMulvoMenuNivel::Abrir: DibujarPaginaDePartidas(W, H, Y0, PC); break;
	case EMulvoMenuNivel::Ajustes: DibujarPaginaDeAjustes(W, Y0, PC); break;
	case EMulvoMenuNivel::Controles: DibujarPaginaDeControles(W, Y0, PC); break;
	default: break;
	}

	const FString Mensaje = PC.MensajeDeControlesVigente();
	if (!Mensaje.IsEmpty())
	{
		const float Bw = AnchoDeTexto(Canvas, Mensaje, 1.f) + 48.f;
		Rectangulo(Canvas, (W - Bw) * 0.5f, H - 92.f, Bw, 40.f, FLinearColor(0.32f, 0.11f, 0.035f, 0.92f));
		TextoCentrado(Canvas, W * 0.5f, H - 82.f, Mensaje, ColorCrema, 1.f);
	}

	// A pending confirmation wins over a name request, so the two are not shown at once. The
	// confirmation brings its own dimming layer.
	if (PC.ConfirmacionPendiente != 0) DibujarConfirmacion(W, H, PC);
	else if (PC.PeticionDeNombre != 0) Rectangulo(Canvas, 0, 0, W, H, FLinearColor(0, 0, 0, 0.55f)); // under the name box
}

// Covers the whole screen with the cover picture or, when there is none, with a gradient of bands.
// Alfa scales both variants.
void AMulvoHudPrimeraEscena::DibujarFondo(float W, float H, float FocoX, float Alfa)
{
	if (!Canvas) return;
	if (TexturaPortada)
	{
		// The crop comes as an origin plus a size, while DrawTexture is given two corners, hence
		// the sums in the call below.
		const RectanguloUV R = rectangulo_de_portada(float(TexturaPortada->GetSizeX()), float(TexturaPortada->GetSizeY()), W, H, FocoX, 0.5f);
		Canvas->DrawTexture(TexturaPortada, 0, 0, W, H, R.U, R.V, R.U + R.Ancho, R.V + R.Alto, FLinearColor(1, 1, 1, Alfa * OpacidadDelHud));
		return;
	}
	// A band reaches down to the next one's top: one a fraction of a pixel short of it left a
	// line of what lies under the backdrop showing through wherever a row fell between the two.
	for (int32 I = 0; I < 24; ++I)
	{
		// G goes from 0 to 1 and drives both position and colour, from (0.05, 0.09, 0.16) at the
		// top down to (0.02, 0.03, 0.04). At H = 1080 the bands start about 47 pixels apart.
		const float G = float(I) / 23.f;
		const float Alto = I < 23 ? float(I + 1) / 23.f * H - G * H : H / 24.f + 1.f;
		Rectangulo(Canvas, 0, G * H, W, Alto, FLinearColor(0.05f - 0.03f * G, 0.09f - 0.06f * G, 0.16f - 0.12f * G, 0.97f * Alfa));
	}
	Rectangulo(Canvas, 0, 0.72f * H, W, 2.f, FLinearColor(0.6f, 0.5f, 0.3f, 0.5f * Alfa));
}

// Draws the logo centred on Cx with its top at Arriba and returns the height it took, which the
// pause menu uses to place what follows.
float AMulvoHudPrimeraEscena::DibujarLogo(float Cx, float Arriba, float AnchoMaximo, float AltoMaximo, float Alfa)
{
	if (TexturaLogo)
	{
		const float Tw = float(TexturaLogo->GetSizeX()), Th = float(TexturaLogo->GetSizeY());
		// The smaller ratio keeps the proportions and fits both limits: a 1440 x 480 logo in 720 x
		// 162 gives min(0.5, 0.3375), so it is drawn 486 x 162. A small picture is enlarged the
		// same way. Any size of zero or less gives a scale of 0 instead of a division by zero.
		const float M = Tw > 0 && Th > 0 && AnchoMaximo > 0 && AltoMaximo > 0 ? std::min(AnchoMaximo / Tw, AltoMaximo / Th) : 0.f;
		if (Canvas) Canvas->DrawTexture(TexturaLogo, Cx - M * Tw * 0.5f, Arriba, M * Tw, M * Th, 0, 0, 1, 1, FLinearColor(1, 1, 1, Alfa * OpacidadDelHud));
		return M * Th;
	}
	TextoCentrado(Canvas, Cx, Arriba, TituloDelJuego(), ConAlfa(ColorAmbar, Alfa), 2.4f);
	// The text title reports a fixed height; the width and height limits apply to the picture
	// alone.
	return 48.f;
}

// Paints a button and registers its click area in the same call, so the two cannot drift apart.
// Nombre is what a click reports, and the callers pass the hover state of that same name in
// bEncima.
void AMulvoHudPrimeraEscena::DibujarBoton(UCanvas* Lienzo, float X, float Y, float W, float H, const FString& Texto, const FString& Segunda, bool bActivo,
                                          bool bEncima, bool bElegido, const FString& Nombre)
{
	if (!Lienzo) return;
	// The order of the tests sets the priority: inactive beats hovered, and hovered beats chosen.
	const FLinearColor Relleno = !bActivo  ? FLinearColor(0.03f, 0.035f, 0.045f, 0.7f)
	                             : bEncima ? ConAlfa(ColorAlerta, 0.95f)
	                             : bElegido ? FLinearColor(0.32f, 0.11f, 0.035f, 0.92f)
	                                        : FLinearColor(0.012f, 0.016f, 0.024f, 0.85f);
	// The border does not look at bActivo, so an inactive entry reached with the keys still shows
	// an amber frame around its dark fill.
	const FLinearColor Borde = bEncima || bElegido ? ConAlfa(ColorAmbar, 0.95f) : FLinearColor(0.35f, 0.25f, 0.12f, 0.7f);
	// The frame is a rectangle two pixels larger on each side, mostly covered by the fill that
	// follows; swapping the two would hide the fill.
	Rectangulo(Lienzo, X - 2, Y - 2, W + 4, H + 4, Borde);
	Rectangulo(Lienzo, X, Y, W, H, Relleno);
	const FLinearColor ColorDelTexto = bActivo ? ColorCrema : FLinearColor(0.45f, 0.45f, 0.5f, 1.f);
	// A single text sits near the middle of the height. With a second line the offsets are fixed
	// at 10 and 34, so such a button needs about the 62 pixels the mode list gives it.
	TextoConSombra(X + 22, Segunda.IsEmpty() ? Y + H * 0.5f - 10.f : Y + 10.f, Texto, ColorDelTexto, 1.15f);
	if (!Segunda.IsEmpty()) TextoConSombra(X + 22, Y + 34, Segunda, FLinearColor(0.7f, 0.78f, 0.8f, 1.f), 0.85f);
	// An inactive button gets no hit box, which is what keeps it from answering clicks.
	if (bActivo) AddHitBox(FVector2D(X, Y), FVector2D(W, H), FName(Nombre), true, 0);
}

void AMulvoHudPrimeraEscena::DibujarPaginaPrincipal(float W, float H, float Arriba, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	// The column is at most 560 wide and keeps 40 pixels on each side in a narrow window: W = 600
	// gives D = 520 and E = 40.
	const float D = std::min(W - 80.f, 560.f), E = (W - D) * 0.5f;
	float Y = Arriba;
	const bool bCurso = PC.HayCurso();
	if (bCurso)
	{
		Rectangulo(Canvas, E, Y, D, 86, FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
		DibujarMiniatura(MiniaturaDePartida(PC.RutaDeMiniaturaActual(), PC.VersionDeMiniatura), E + 10, Y + 10, 117, 66);
		TextoConSombra(E + 142, Y + 10, FString("\xC2\xAB") + PC.NombreDelMundo + FString("\xC2\xBB"), ColorAmbar, 1.1f);
		const FString Linea = FString(mulvo::escena::texto_de_fecha(PC.FechaDeJuego())) + "  \xC2\xB7  " + PC.TextoDeTiempoJugado() + " jugados";
		TextoConSombra(E + 142, Y + 36, Linea, ColorTexto, 0.85f);
		TextoConSombra(E + 142, Y + 58, FString("En pausa  \xC2\xB7  ") + PC.TextoDeUltimoGuardado(), ColorSecundario, 0.8f);
		// The card is 86 high, and the other 18 are the gap before the first button.
		Y += 104;
	}
	else TextoCentrado(Canvas, W * 0.5f, Y - 26, "Inicio", ColorSecundario, 0.9f);

	// Shares the height left under Y, less 120 for the hint and margin, among the seven entries,
	// each with a gap of 10. At H = 720 with the card and the text title, Y is 246 and B = 354 / 7
	// - 10, about 40.6. The divisor must follow the number of entries.
	const float B = std::clamp((H - Y - 120.f) / 7.f - 10.f, 38.f, 50.f);
	const int32 Guardadas = int32(PC.Partidas.size());
	struct Entrada
	{
		// Identifies the entry in its hit box name and in the selection. It is not the row: the
		// map is number 7 but is drawn second.
		int32 Numero;
		const char* Texto;
		bool bActiva;
	};
	const Entrada Entradas[7] = {
		{1, "Continuar partida", true}, {7, "Mapa del territorio", bCurso}, {2, "Nueva partida", true},      {3, "Guardar partida", bCurso},
		{4, "Abrir partida guardada", Guardadas > 0}, {5, "Ajustes", true}, {6, "Salir del juego", true},
	};
	// The key in front of each label is shown just for style 0; other styles get the plain label.
	const bool bTeclado = PC.EstiloDeMando() == 0;
	for (const Entrada& En : Entradas)
	{
		// Entries 1 to 5 show their digit, the map shows the key currently bound to its action,
		// and leaving the game has none. An empty key drops the prefix.
		const FString Tecla = En.Numero <= 5 ? FString::Printf("%d", En.Numero) : En.Numero == 7 ? PC.TeclaDeAccion("carta") : FString();
		FString Texto = !Tecla.IsEmpty() && bTeclado ? Tecla + "   " + En.Texto : FString(En.Texto);
		if (En.Numero == 4) Texto += Guardadas > 0 ? FString::Printf("   (%d)", Guardadas) : FString("   (ninguna aun)");
		const FString Nombre = FString::Printf("menu_%d", En.Numero);
		// EntradaPrincipal counts from 0 and follows Numero, not the drawing order: a value of 6
		// highlights the map, in the second row.
		DibujarBoton(Canvas, E, Y, D, B, Texto, FString(), En.bActiva, Encima(Nombre), En.Numero == int32(PC.EntradaPrincipal) + 1, Nombre);
		Y += B + 10;
	}
	// The literal is split before the 5 because a hex escape takes every hex digit after it;
	// joined, \x93 and 5 would be read as one escape.
	const FString Pista = bCurso ? FString("clic o teclas 1\xE2\x80\x93" "5  \xC2\xB7  M el mapa  \xC2\xB7  Enter continua  \xC2\xB7  Esc vuelve al juego")
	                             : FString("clic o teclas 1\xE2\x80\x93" "5  \xC2\xB7  Enter elige");
	TextoCentrado(Canvas, W * 0.5f, Y + 6, PC.TextoParaElMando(Pista), ColorSecundario, 0.85f);
}

// Cache of thumbnails by path, so drawing every frame does not read the PNG again. Sello is the
// caller's version of the picture: a different value from the one remembered forces a reload.
UTexture2D* AMulvoHudPrimeraEscena::MiniaturaDePartida(const FString& Ruta, int64 Sello)
{
	if (Ruta.IsEmpty()) return nullptr;
	// Paths compare without regard to case.
	const FString Clave = Ruta.ToLower();
	const int64* Visto = SellosDeMiniaturas.Find(Clave);
	if (!Visto || *Visto != Sello)
	{
		// The stamp is stored whether or not the load works. A missing or broken file is thus
		// remembered as null and not tried again each frame, until its stamp changes.
		SellosDeMiniaturas.Add(Clave, Sello);
		// The file is opened with the path as given, since the lowercase key might not exist where
		// file names are case-sensitive.
		Miniaturas.Add(Clave, TexturaDePng(Ruta, "Miniatura"));
	}
	const TObjectPtr<UTexture2D>* T = Miniaturas.Find(Clave);
	return T ? *T : nullptr;
}

void AMulvoHudPrimeraEscena::DibujarMiniatura(UTexture2D* Textura, float X, float Y, float W, float H)
{
	if (!Canvas) return;
	Rectangulo(Canvas, X - 1, Y - 1, W + 2, H + 2, FLinearColor(0.35f, 0.25f, 0.12f, 0.8f));
	if (Textura)
	{
		// Crops around the centre to fill the frame, so a picture of other proportions is cut and
		// not stretched.
		const RectanguloUV R = rectangulo_de_portada(float(Textura->GetSizeX()), float(Textura->GetSizeY()), W, H, 0.5f, 0.5f);
		Canvas->DrawTexture(Textura, X, Y, W, H, R.U, R.V, R.U + R.Ancho, R.V + R.Alto, FLinearColor(1, 1, 1, OpacidadDelHud));
		return;
	}
	Rectangulo(Canvas, X, Y, W, H, FLinearColor(0.03f, 0.04f, 0.05f, 0.95f));
	TextoCentrado(Canvas, X + W * 0.5f, Y + H * 0.5f - 9.f, "sin miniatura", ColorSecundario, 0.75f);
}

void AMulvoHudPrimeraEscena::DibujarConfirmacion(float W, float H, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	Rectangulo(Canvas, 0, 0, W, H, FLinearColor(0, 0, 0, 0.62f));
	const AMulvoPlayerController::TextoDeDialogo T = PC.TextoDeConfirmacion();
	const float Ancho = std::min(W - 60.f, 660.f);
	TArray<FString> Lineas;
	// Wrapped at the scale the lines are drawn with below, and 48 narrower than the box for a
	// margin of 24 on each side. Changing one scale without the other would break the fit.
	PartirEnLineas(Lineas, Canvas, FString(T.Explicacion), Ancho - 48.f, 0.95f);
	const int32 N = Lineas.Num();
	// The 150 is 64 above the text, 18 below it, 46 of buttons and 22 of bottom margin. Three
	// lines give a height of 222, with the buttons from 154 to 200.
	const float Alto = float(N) * 24.f + 150.f, X = (W - Ancho) * 0.5f, Y = (H - Alto) * 0.5f;
	Rectangulo(Canvas, X - 2, Y - 2, Ancho + 4, Alto + 4, ConAlfa(ColorAlerta, 0.95f));
	Rectangulo(Canvas, X, Y, Ancho, Alto, FLinearColor(0.012f, 0.016f, 0.024f, 0.98f));
	TextoConSombra(X + 24, Y + 20, FString(T.Pregunta), ColorAmbar, 1.3f);
	for (int32 I = 0; I < N; ++I) TextoConSombra(X + 24, Y + 64 + 24.f * float(I), Lineas[I], FLinearColor(0.92f, 0.95f, 0.93f, 1.f), 0.95f);
	const float By = Y + 64 + 24.f * float(N) + 18;
	const FString Si(T.BotonSi), No(T.BotonNo), Otra(T.BotonOtra);
	// Grows with its label from a minimum of 220 and is anchored to the right edge. In a box of
	// 660 the minimum width starts at 416, leaving 30 pixels after the optional third button,
	// which ends at 386.
	const float Dsi = std::max(AnchoDeTexto(Canvas, Si, 1.15f) + 48.f, 220.f);
	DibujarBoton(Canvas, X + Ancho - 24 - Dsi, By, Dsi, 46, Si, FString(), true, Encima("si"), false, "si");
	// The highlight is fixed on the "no" answer, whatever the question.
	DibujarBoton(Canvas, X + 24, By, 160, 46, No, FString(), true, Encima("no"), true, "no");
	if (!Otra.IsEmpty()) DibujarBoton(Canvas, X + 196, By, 190, 46, Otra, FString(), true, Encima("otra"), false, "otra");
}


// Serves both saving and opening: the list with its pages on the left, the details of the chosen
// game on the right. Saving adds a button for a new game above the list and lets the panel show
// the running game when none is chosen.
void AMulvoHudPrimeraEscena::DibujarPaginaDePartidas(float W, float H, float Y0, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	namespace esc = mulvo::escena;
	const bool bGuardar = PC.NivelDelMenu == EMulvoMenuNivel::Guardar;
	// Splits the width into list B, a gap of 24 and panel A. W = 1920 gives Ancho = 1100, B = 540
	// and A = 536.
	const float Ancho = std::min(W - 60.f, 1100.f), B = std::min(Ancho * 0.5f, 540.f), C = (W - Ancho) * 0.5f;
	const float X = C + B + 24.f, A = Ancho - B - 24.f;
	TextoCentrado(Canvas, W * 0.5f, Y0 - 6.f, bGuardar ? "Pausa  \xE2\x80\xBA  Guardar partida" : "Pausa  \xE2\x80\xBA  Abrir partida guardada", ColorSecundario, 0.9f);
	const float Y1 = Y0 + 26.f;
	const int32 N = int32(PC.Partidas.size());
	// An index outside the list, such as -1, counts as no choice. The panel reads Partidas under
	// this test, so it must stay ahead of that access.
	const bool bElegida = PC.PartidaElegida >= 0 && PC.PartidaElegida < N;
	if (bGuardar)
		DibujarBoton(Canvas, C, Y1, B, 46, "+  Guardar como partida nueva\xE2\x80\xA6", FString(), true, Encima("guardarnueva"), !bElegida, "guardarnueva");
	const float F = bGuardar ? Y1 + 58.f : Y1;
	// Rounds up to pages of five: 11 games make 3 pages, 10 make 2, and an empty list still counts
	// as one.
	const int32 Paginas = std::max(1, (N + 4) / 5);
	// Limits the page for this drawing without writing it back, so a stale page number, for
	// instance with a shorter list, shows the last page.
	const int32 Pagina = std::clamp(PC.PaginaDePartidas, 0, Paginas - 1);
	const int32 Filas = std::clamp(N - 5 * Pagina, 0, 5);
	// Row height from the space left after reserving 150 below. When saving at H = 720 with the
	// text title, F is 184 and Hf = 386 * 0.2 - 8 = 69.2, just under the 70 that the third line of
	// text needs.
	const float Hf = std::clamp((H - F - 150.f) * 0.2f - 8.f, 58.f, 78.f);

	if (N == 0)
	{
		Rectangulo(Canvas, C, F, B, 90, FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
		TextoConSombra(C + 18, F + 18, "No hay partidas guardadas todavia.", ColorTexto, 0.95f);
		TextoConSombra(C + 18, F + 48,
		               bGuardar ? "Guarda esta con \xC2\xABGuardar como partida nueva\xC2\xBB." : "Guarda la tuya desde \xC2\xABGuardar partida\xC2\xBB.",
		               ColorSecundario, 0.85f);
	}
	for (int32 K = 1; K <= Filas; ++K)
	{
		const int32 I = 5 * Pagina + K - 1;
		const esc::EntradaDePartida& E = PC.Partidas[size_t(I)];
		const float Y = F + float(K - 1) * (Hf + 8.f);
		const FString Nombre = FString::Printf("partida_%d", K);
		const bool bSel = I == PC.PartidaElegida, bEncima = Encima(Nombre);
		Rectangulo(Canvas, C - 2, Y - 2, B + 4, Hf + 4, bSel || bEncima ? ConAlfa(ColorAmbar, 0.95f) : FLinearColor(0.35f, 0.25f, 0.12f, 0.6f));
		Rectangulo(Canvas, C, Y, B, Hf,
		           bSel      ? FLinearColor(0.32f, 0.11f, 0.035f, 0.92f)
		           : bEncima ? FLinearColor(0.12f, 0.06f, 0.03f, 0.92f)
		                     : FLinearColor(0.012f, 0.016f, 0.024f, 0.88f));
		const float Tw = (Hf - 12.f) * 16.f / 9.f;
		const esc::PartidaGuardada Partida{E};
		// The save time serves as the stamp, so overwriting a game with a new time refreshes its
		// picture.
		DibujarMiniatura(MiniaturaDePartida(esc::ruta_de_miniatura(Partida), E.Guardada), C + 6, Y + 6, Tw, Hf - 12.f);
		const float Tx = C + 18.f + Tw;
		FString Linea = FString::Printf("%d  %s", K, E.NombreMostrado.c_str());
		if (PC.EsElMundoActual(Partida)) Linea += "   \xC2\xB7 esta partida";
		TextoConSombra(Tx, Y + 6, Linea, ColorCrema, 1.f);
		TextoConSombra(Tx, Y + 30, FString(texto_de_momento_de_partida(E)), ColorTexto, 0.8f);
		if (Hf >= 70.f) TextoConSombra(Tx, Y + 50, FString(texto_de_guardada(E.Guardada)), ColorSecundario, 0.75f);
		AddHitBox(FVector2D(C, Y), FVector2D(B, Hf), FName(Nombre), true, 0);
	}
	if (Paginas > 1)
	{
		// Counts five rows and their gaps of 8 even if the page has fewer, so the arrows stay put
		// on a short last page.
		const float Yb = F + 5.f * Hf + 40.f;
		DibujarBoton(Canvas, C, Yb, 56, 36, "\xE2\x80\xB9", FString(), Pagina > 0, Encima("pagant"), false, "pagant");
		TextoCentrado(Canvas, C + B * 0.5f, Yb + 8, FString::Printf("pagina %d de %d  \xC2\xB7  %d partidas", Pagina + 1, Paginas, N), ColorSecundario, 0.85f);
		DibujarBoton(Canvas, C + B - 56, Yb, 56, 36, "\xE2\x80\xBA", FString(), Pagina + 1 < Paginas, Encima("pagsig"), false, "pagsig");
	}

	// When opening with nothing chosen there is no panel; when saving there is one in either case.
	if (bElegida || bGuardar)
	{
		// The picture is 16:9 and limited both by the height left after 330 for texts and buttons
		// and by the panel's inner width. At H = 720 and Y1 = 126 the height allows 469 x 264. The
		// outer max stops a low window from giving a negative size.
		const float T = std::max(0.f, std::min((H - Y1 - 330.f) * 16.f / 9.f, A - 32.f)), O = T * 0.5625f;
		// The buttons end 204 below the picture's height: 16 + 12 + 30 + 22 + 22 + 56 + 46. The
		// 228 leaves a margin of 24, so a new line of text has to be added here too.
		Rectangulo(Canvas, X, Y1, A, O + 228.f, FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
		const float Px = X + 16.f, Cy = Y1 + 16.f, M = Cy + O + 12.f, L = M + 30.f, Q = L + 22.f, G = Q + 22.f;
		if (bElegida)
		{
			const esc::EntradaDePartida& E = PC.Partidas[size_t(PC.PartidaElegida)];
			DibujarMiniatura(MiniaturaDePartida(esc::ruta_de_miniatura(FString(E.Fichero)), E.Guardada), Px, Cy, T, O);
			TextoConSombra(Px, M, FString(E.NombreMostrado), ColorAmbar, 1.2f);
			// Dia counts from 0 and is shown from 1: a stored 0 reads "dia 1".
			TextoConSombra(Px, L, FString(texto_de_momento_de_partida(E)) + FString::Printf("  \xC2\xB7  dia %lld vivido", (long long)E.Dia + 1), ColorTexto, 0.85f);
			// The range is tested before narrowing to a byte. A stored 256 would otherwise become
			// 0 and pass for the first mode; out of range values are sent as 255.
			FString Modo(nombre_de_modo(E.Modo >= 0 && E.Modo < 5 ? uint8(E.Modo) : uint8(255)));
			if (!E.Lugar.empty()) Modo += FString("  \xC2\xB7  ") + FString(E.Lugar);
			TextoConSombra(Px, Q, Modo, ColorTexto, 0.85f);
			TextoConSombra(Px, G,
			               FString::Printf("%s pts  \xC2\xB7  objetivos %d/%d  \xC2\xB7  %s jugados", esc::numero_con_puntos(E.Dinero).c_str(), E.Hechos,
			                               E.ObjetivosTotal, esc::texto_de_duracion(E.JugadoS).c_str()),
			               ColorTexto, 0.85f);
			TextoConSombra(Px, G + 22, FString(texto_de_guardada(E.Guardada)), ColorSecundario, 0.8f);
			if (bGuardar)
			{
				const FString Boton = FString("Guardar encima de \xC2\xAB") + FString(E.NombreMostrado) + FString("\xC2\xBB\xE2\x80\xA6");
				DibujarBoton(Canvas, Px, G + 56, T, 46, Boton, FString(), true, Encima("sobrescribir"), true, "sobrescribir");
			}
			else
			{
				DibujarBoton(Canvas, Px, G + 56, T - 150.f, 46, "Abrir partida", FString(), true, Encima("abrir"), true, "abrir");
				DibujarBoton(Canvas, Px + T - 138.f, G + 56, 138, 46, "Borrar\xE2\x80\xA6", FString(), true, Encima("borrar"), false, "borrar");
			}
		}
		else
		{
			DibujarMiniatura(MiniaturaDePartida(PC.RutaDeMiniaturaActual(), PC.VersionDeMiniatura), Px, Cy, T, O);
			TextoConSombra(Px, M, FString("\xC2\xAB") + PC.NombreDelMundo + FString("\xC2\xBB"), ColorAmbar, 1.2f);
			TextoConSombra(Px, L, FString(esc::texto_de_fecha(PC.FechaDeJuego())) + "  \xC2\xB7  " + PC.TextoDeTiempoJugado() + " jugados", ColorTexto, 0.85f);
			TextoConSombra(Px, Q, FString("La partida en curso, ") + PC.TextoDeUltimoGuardado() + ".", ColorSecundario, 0.85f);
			TextoConSombra(Px, G, "Elige una de la lista para guardar encima, o una nueva.", ColorSecundario, 0.8f);
		}
	}

	// Sits 12 below the page arrows, which end at F + 5 * Hf + 76, but is held at H - 56 so its 40
	// pixels stay on screen in a low window.
	const float Yv = std::min(F + 5.f * Hf + 88.f, H - 56.f);
	DibujarBoton(Canvas, C, Yv, 180, 40, "\xE2\x80\xB9 Volver", FString(), true, Encima("volver"), false, "volver");
	const char* Pista = bGuardar ? "clic o 1\xE2\x80\x93" "5 elige  \xC2\xB7  Enter guarda  \xC2\xB7  Esc vuelve" : "clic o 1\xE2\x80\x93" "5 elige  \xC2\xB7  Enter abre  \xC2\xB7  Esc vuelve";
	TextoConSombra(C + 200, Yv + 10, PC.TextoParaElMando(Pista), ColorSecundario, 0.85f);
}

void AMulvoHudPrimeraEscena::DibujarPaginaNuevaPartida(float W, float Y0, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	// Indexed by mode number, in step with nombre_de_modo; reordering the modes means reordering
	// these texts.
	static const char* const Descripciones[5] = {
		"Naces en tu casa con tu familia, telefono fijo y algo de dinero. Ano 1996.",
		"Tu casa, tu ritmo: sin familia ni obligaciones. Explora y monta tu vida.",
		"La semilla decide familia, telefono y dinero, como en la vida real.",
		"Elige cuanta familia quieres (0 a 4) y el resto lo decide la semilla.",
		"Naces solo con lo minimo y lo construyes todo. El servidor aun no esta al 100 %.",
	};
	static const char* const Familias[5] = {"Nadie: solo tu", "Tu madre", "Madre y padre", "Madre, padre y un hermano o hermana", "Y un abuelo o abuela"};
	const float E = std::min(W - 80.f, 560.f), F = (W - E) * 0.5f, D = Y0 + 24.f;
	if (PC.NivelDelMenu == EMulvoMenuNivel::Modo)
	{
		TextoCentrado(Canvas, W * 0.5f, Y0 - 6.f, "Pausa  \xE2\x80\xBA  Nueva partida  \xC2\xB7  \xC2\xBF" "como quieres empezar?", ColorSecundario, 0.9f);
		for (int32 I = 0; I < 5; ++I)
		{
			// These are the same names the main page uses for its entries, so a click on menu_1
			// has to be told apart by the menu level.
			const FString Nombre = FString::Printf("menu_%d", I + 1);
			DibujarBoton(Canvas, F, D + 72.f * float(I), E, 62, nombre_de_modo(uint8(I)), Descripciones[I], true, Encima(Nombre), I == int32(PC.ModoElegido), Nombre);
		}
		// Five buttons at a step of 72, which is 62 of button and 10 of gap.
		const float Dp = D + 360.f;
		DibujarBoton(Canvas, F, Dp + 6, 180, 40, "\xE2\x80\xB9 Volver", FString(), true, Encima("volver"), false, "volver");
		TextoConSombra(F + 200, Dp + 16, PC.TextoParaElMando("clic o teclas 1\xE2\x80\x93" "5 \xC2\xB7 luego, el nombre"), ColorSecundario, 0.85f);
		return;
	}
	// Limited to 0 to 4 because it indexes Familias below; the same limits switch off the minus
	// and plus buttons.
	const int32 N = std::clamp(int32(PC.FamiliaElegida), 0, 4);
	TextoCentrado(Canvas, W * 0.5f, Y0 - 6.f, "Pausa  \xE2\x80\xBA  Nueva partida  \xE2\x80\xBA  Crear la tuya", ColorSecundario, 0.9f);
	Rectangulo(Canvas, F, D, E, 150, FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
	TextoConSombra(F + 22, D + 14, "\xC2\xBF" "Cuanta familia en casa?", ColorTexto, 1.15f);
	DibujarBoton(Canvas, F + 22, D + 56, 56, 56, "\xE2\x80\x93", FString(), N > 0, Encima("menos"), false, "menos");
	Rectangulo(Canvas, F + 90, D + 56, 90, 56, FLinearColor(0.05f, 0.1f, 0.14f, 0.9f));
	const FString Cifra = FString::Printf("%d", N);
	const float Ancho = AnchoDeTexto(Canvas, Cifra, 1.8f);
	TextoConSombra(F + 135.f - Ancho * 0.5f, D + 68, Cifra, FLinearColor(1.f, 0.9f, 0.45f, 1.f), 1.8f);
	DibujarBoton(Canvas, F + 192, D + 56, 56, 56, "+", FString(), N < 4, Encima("mas"), false, "mas");
	TextoConSombra(F + 266, D + 72, Familias[N], ColorSecundario, 0.95f);
	TextoConSombra(F + 22, D + 124, PC.TextoParaElMando("clic en \xE2\x80\x93 y + o teclas 1\xE2\x80\x93" "5 \xC2\xB7 Enter sigue"), ColorSecundario, 0.8f);
	DibujarBoton(Canvas, F, D + 170, 180, 44, "\xE2\x80\xB9 Volver", FString(), true, Encima("volver"), false, "volver");
	DibujarBoton(Canvas, F + E - 220, D + 170, 220, 44, "Empezar  \xE2\x80\xBA", FString(), true, Encima("empezar"), true, "empezar");
}

void AMulvoHudPrimeraEscena::DibujarPaginaDeAjustes(float W, float Y0, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	TextoCentrado(Canvas, W * 0.5f, Y0 - 6.f, "Pausa  \xE2\x80\xBA  Ajustes", ColorSecundario, 0.9f);
	// The page is not handed the height, so it takes the canvas's, or 864 if that is not set.
	const float S = Canvas->ClipY > 0 ? float(Canvas->ClipY) : 864.f;
	// Fits twelve rows and their gaps of 6 above a footer of 150. With S = 864 and Y0 = 103.6 a
	// row is 584.4 / 12 - 6 = 42.7 high.
	const float D = std::clamp((S - (Y0 + 26.f) - 150.f) / 12.f - 6.f, 34.f, 46.f);
	const float F = std::min(W - 60.f, 760.f), G = (W - F) * 0.5f, R = G + F;
	// Between the two arrows, room for the longest value ("Normal (un dia en 24 minutos)"); the labels have
	// the rest of the row. A text wider than its room (a narrow window) is drawn smaller to fit it.
	const float Hueco = std::clamp(F * 0.4f, 200.f, 300.f), Menos0 = R - 60.f - Hueco - 40.f;
	// Shrinks a wide text and never enlarges a narrow one: 350 pixels in a room of 284 give about
	// 0.81. The inner max avoids dividing by zero for an empty text.
	auto Escala = [this](const FString& T, float Sitio) { return std::min(1.f, Sitio / std::max(AnchoDeTexto(Canvas, T, 1.f), 1.f)); };
	for (int32 I = 0; I < 12; ++I)
	{
		const float Y = Y0 + 26.f + float(I) * (D + 6.f);
		Rectangulo(Canvas, G, Y, F, D,
		           I == PC.FilaDeAjustes ? FLinearColor(0.32f, 0.11f, 0.035f, 0.55f)
		           : I % 2               ? FLinearColor(0.04f, 0.07f, 0.1f, 0.6f)
		                                 : FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
		const FString Etiqueta(etiqueta_de_ajuste(I)), Valor(texto_de_ajuste(PC.Ajustes, I));
		const float EE = Escala(Etiqueta, Menos0 - G - 30.f), EV = Escala(Valor, Hueco - 16.f);
		TextoConSombra(G + 18, Y + D * 0.5f - 11.f * EE, Etiqueta, ColorTexto, EE);
		// The row number travels in the name, so a click on amas_3 tells both the setting and the
		// direction.
		const FString Menos = FString::Printf("amenos_%d", I), Mas = FString::Printf("amas_%d", I);
		DibujarBoton(Canvas, Menos0, Y + 5, 40, D - 10.f, "\xE2\x80\xB9", FString(), true, Encima(Menos), false, Menos);
		TextoCentrado(Canvas, Menos0 + 40.f + Hueco * 0.5f, Y + D * 0.5f - 11.f * EV, Valor, ColorAmbar, EV);
		DibujarBoton(Canvas, R - 60.f, Y + 5, 40, D - 10.f, "\xE2\x80\xBA", FString(), true, Encima(Mas), false, Mas);
	}
	// Fin leaves out the gaps between rows, so the last row really ends at Fin + 66. The offsets
	// 84 and 118 below already allow for that.
	const float Fin = Y0 + 26.f + 12.f * D;
	TextoConSombra(G, Fin + 84.f, "Se aplican al momento y se guardan para la proxima vez (tambien en otras partidas).", ColorSecundario, 0.8f);
	const float Yb = Fin + 118.f;
	DibujarBoton(Canvas, G, Yb, 180, 40, "\xE2\x80\xB9 Volver", FString(), true, Encima("volver"), false, "volver");
	// FilaDeAjustes 0 to 11 are the settings rows and 12 is this button, so the keys can reach it
	// after the last row.
	DibujarBoton(Canvas, G + 200, Yb, 200, 40, "Controles  \xE2\x80\xBA", FString(), true, Encima("controles"), PC.FilaDeAjustes == 12, "controles");
	DibujarBoton(Canvas, R - 260.f, Yb, 260, 40, "Restablecer valores", FString(), true, Encima("omision"), false, "omision");
}

// Lists the reassignable actions first and, from row N on, the general options, in one run of row
// numbers shared by paging and selection.
void AMulvoHudPrimeraEscena::DibujarPaginaDeControles(float W, float Y0, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	const mulvo::escena::TablaDeControles& Tabla = PC.TablaDeControles;
	const std::vector<std::string_view> Acciones = mulvo::escena::acciones_reasignables(Tabla);
	const int32 N = int32(Acciones.size()), Filas = PC.FilasDeControles();
	TextoCentrado(Canvas, W * 0.5f, Y0 - 6.f, "Pausa  \xE2\x80\xBA  Ajustes  \xE2\x80\xBA  Controles", ColorSecundario, 0.9f);
	const float E = std::min(W - 60.f, 940.f), A = (W - E) * 0.5f, R = A + E;
	const float Columnas[3] = {R - 480.f, R - 320.f, R - 160.f};
	const char* const Cabeceras[3] = {"Tecla", "Alternativa", "Mando"};
	for (int32 J = 0; J < 3; ++J) TextoConSombra(Columnas[J] + 10.f, Y0 + 26.f, Cabeceras[J], ColorSecundario, 0.85f);
	// The inner max keeps the upper limit at 0 when there are no rows, since clamp needs its
	// limits in order.
	const int32 Elegida = std::clamp(PC.FilaDeControles, 0, std::max(Filas - 1, 0));
	// The page shown follows from the chosen row, so moving the selection past the edge of a page
	// turns it.
	const PaginaDeControles Vista = pagina_de_controles(Filas, Elegida);
	const int32 Primera = Vista.Primera;
	const bool bEsperando = PC.EsperandoTecla();
	for (int32 I = Primera; I < Vista.Fin; ++I)
	{
		const float Y = Y0 + 52.f + float(I - Primera) * 46.f;
		Rectangulo(Canvas, A, Y, E, 42,
		           I == Elegida ? FLinearColor(0.32f, 0.11f, 0.035f, 0.55f)
		           : I % 2      ? FLinearColor(0.04f, 0.07f, 0.1f, 0.6f)
		                        : FLinearColor(0.02f, 0.05f, 0.08f, 0.78f));
		if (I < N)
		{
			const mulvo::escena::ControlDeAccion* C = Tabla.BuscarAccion(Acciones[size_t(I)]);
			// Falls back to the action's own name when the table has no entry or no definition for
			// it.
			const FString Etiqueta = C && C->Definicion ? FString(std::string(C->Definicion->Descripcion)) : FString(std::string(Acciones[size_t(I)]));
			TextoConSombra(A + 18, Y + 11, Etiqueta, ColorTexto, 0.95f);
			for (int32 J = 0; J < 3; ++J)
			{
				// The cell being edited is the chosen row and column; while a key is awaited its
				// text is replaced by the prompt.
				const bool bCelda = I == Elegida && J == PC.ColumnaDeControles;
				const FString Texto = bCelda && bEsperando ? FString("pulsa\xE2\x80\xA6")
				                                           : FString(texto_de_celda_de_control(C ? C->Teclas[size_t(J)] : std::string(), J, Tabla.Iconos));
				// Packs row and column into one number: row 4, column 2 gives 14, which divided by
				// 3 returns 4 with remainder 2. The row counts over the whole list, not the page.
				const FString Nombre = FString::Printf("ctecla_%d", I * 3 + J);
				DibujarBoton(Canvas, Columnas[J], Y + 4, 150, 34, Texto, FString(), true, Encima(Nombre), bCelda, Nombre);
			}
			continue;
		}
		// Options have their own numbering from 0, used in their names and texts.
		const int32 O = I - N;
		TextoConSombra(A + 18, Y + 11, etiqueta_de_opcion_de_controles(O), ColorTexto, 0.95f);
		const FString Menos = FString::Printf("cmenos_%d", O), Mas = FString::Printf("cmas_%d", O);
		DibujarBoton(Canvas, R - 320.f, Y + 4, 40, 34, "\xE2\x80\xB9", FString(), true, Encima(Menos), false, Menos);
		TextoCentrado(Canvas, R - 180.f, Y + 11, FString(texto_de_opcion_de_controles(Tabla, O)), ColorAmbar, 1.f);
		DibujarBoton(Canvas, R - 50.f, Y + 4, 40, 34, "\xE2\x80\xBA", FString(), true, Encima(Mas), false, Mas);
	}
	// Fixed so the footer does not move with the number of rows. From Y0 + 52 at a step of 46,
	// nine rows end at Y0 + 462; a tenth would run into it.
	const float Yp = Y0 + 474.f;
	const int32 P = Vista.Pagina, Paginas = Vista.Paginas;
	// The name carries the target page, counted from 0: on page 1 of 3 pages these are cpag_0 and
	// cpag_2. At either end the name is held in range and the button is inactive.
	const FString Ant = FString::Printf("cpag_%d", std::max(P - 1, 0)), Sig = FString::Printf("cpag_%d", std::min(Paginas - 1, P + 1));
	DibujarBoton(Canvas, A, Yp, 40, 32, "\xE2\x80\xB9", FString(), P > 0, Encima(Ant), false, Ant);
	TextoConSombra(A + 52, Yp + 6, FString::Printf("P\xC3\xA1gina %d de %d", P + 1, Paginas), ColorSecundario, 0.85f);
	DibujarBoton(Canvas, A + 190, Yp, 40, 32, "\xE2\x80\xBA", FString(), P + 1 < Paginas, Encima(Sig), false, Sig);
	const FString Pista = bEsperando                 ? FString("Pulsa la tecla o el bot\xC3\xB3n nuevo  \xC2\xB7  Esc cancela")
	                      : PC.EstiloDeMando() != 0 ? PC.TextoParaElMando("1\xE2\x80\x93" "5 elige  \xC2\xB7  Enter cambia  \xC2\xB7  Esc vuelve")
	                                                : FString("clic en una tecla y pulsa la nueva  \xC2\xB7  Esc vuelve");
	TextoConSombra(A + 250, Yp + 6, Pista, ColorSecundario, 0.85f);
	DibujarBoton(Canvas, A, Yp + 46, 180, 40, "\xE2\x80\xB9 Volver", FString(), true, Encima("volver"), false, "volver");
	// Offered just while CambioAccion holds an action, and drawn highlighted.
	if (!PC.CambioAccion.IsEmpty()) DibujarBoton(Canvas, A + 200, Yp + 46, 220, 40, "Intercambiarlas", FString(), true, Encima("intercambiar"), true, "intercambiar");
	// Split because the b of "brica" is a hex digit and would be taken into the escape before it.
	DibujarBoton(Canvas, R - 280.f, Yp + 46, 280, 40, "Controles de f\xC3\xA1" "brica", FString(), true, Encima("comision"), false, "comision");
}
