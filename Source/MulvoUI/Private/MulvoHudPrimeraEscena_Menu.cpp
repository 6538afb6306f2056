// The pause menu as the HUD draws it from the controller's state: the backdrop and logo every
// page shares, the main page with the running game's card, the message strip and the yes/no
// dialog over everything. The buttons register hit boxes whose clicks reach PC.Boton.
#include "MulvoHudPrimeraEscena.h"

#include "Calendario/texto_de_fecha.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Render/Texture.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cstring>

using namespace mulvo::ui;

namespace
{
	FLinearColor ConAlfa(FLinearColor C, float A)
	{
		C.A = A;
		return C;
	}
}

UTexture2D* AMulvoHudPrimeraEscena::TexturaDePng(const FString& Ruta, const char* Nombre)
{
	FImagenBGRA Imagen;
	if (!FPaths::FileExists(Ruta) || !FPng::Cargar(Ruta, Imagen) || Imagen.Ancho <= 0 || Imagen.Alto <= 0) return nullptr;
	if (int64(Imagen.Ancho) * Imagen.Alto * 4 >= (int64(1) << 31)) return nullptr;
	UTexture2D* T = UTexture2D::CreateTransient(Imagen.Ancho, Imagen.Alto, PF_B8G8R8A8, FName(Nombre));
	if (!T) return nullptr;
	std::memcpy(T->LockMip0(), Imagen.Pixeles.GetData(), size_t(Imagen.Pixeles.Num()));
	T->UnlockMip0();
	return T;
}

void AMulvoHudPrimeraEscena::DibujarMenuDePausa(float W, float H, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	DibujarFondo(W, H, 0.5f, 1.f);
	// Darker towards the bottom: alpha 0.3 at the top to 0.75.
	for (int32 I = 0; I < 20; ++I) Rectangulo(Canvas, 0, float(I) * H / 19.f, W, H * 0.05f + 1.f, FLinearColor(0, 0, 0, float(I) / 19.f * 0.45f + 0.3f));

	const bool bPrincipal = PC.NivelDelMenu == EMulvoMenuNivel::Principal;
	const float Arriba = bPrincipal ? H * 0.05f : H * 0.025f;
	const float Alto = DibujarLogo(W * 0.5f, Arriba, std::min(W * 0.55f, bPrincipal ? 720.f : 360.f), bPrincipal ? H * 0.15f : H * 0.08f, 1.f);
	if (bPrincipal) TextoCentrado(Canvas, W * 0.5f, Arriba + Alto + 10.f, lema_de_portada(), ColorCrema, 1.05f);
	const float Y0 = Arriba + Alto + (bPrincipal ? 58.f : 34.f);

	switch (PC.NivelDelMenu)
	{
	case EMulvoMenuNivel::Principal: DibujarPaginaPrincipal(W, H, Y0, PC); break;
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

	if (PC.ConfirmacionPendiente != 0) DibujarConfirmacion(W, H, PC);
	else if (PC.PeticionDeNombre != 0) Rectangulo(Canvas, 0, 0, W, H, FLinearColor(0, 0, 0, 0.55f)); // under the name box
}

void AMulvoHudPrimeraEscena::DibujarFondo(float W, float H, float FocoX, float Alfa)
{
	if (!Canvas) return;
	if (TexturaPortada)
	{
		const RectanguloUV R = rectangulo_de_portada(float(TexturaPortada->GetSizeX()), float(TexturaPortada->GetSizeY()), W, H, FocoX, 0.5f);
		Canvas->DrawTexture(TexturaPortada, 0, 0, W, H, R.U, R.V, R.U + R.Ancho, R.V + R.Alto, FLinearColor(1, 1, 1, Alfa * OpacidadDelHud));
		return;
	}
	for (int32 I = 0; I < 24; ++I)
	{
		const float G = float(I) / 23.f;
		Rectangulo(Canvas, 0, G * H, W, H / 24.f + 1.f, FLinearColor(0.05f - 0.03f * G, 0.09f - 0.06f * G, 0.16f - 0.12f * G, 0.97f));
	}
	Rectangulo(Canvas, 0, 0.72f * H, W, 2.f, FLinearColor(0.6f, 0.5f, 0.3f, 0.5f));
}

float AMulvoHudPrimeraEscena::DibujarLogo(float Cx, float Arriba, float AnchoMaximo, float AltoMaximo, float Alfa)
{
	if (TexturaLogo)
	{
		const float Tw = float(TexturaLogo->GetSizeX()), Th = float(TexturaLogo->GetSizeY());
		const float M = Tw > 0 && Th > 0 && AnchoMaximo > 0 && AltoMaximo > 0 ? std::min(AnchoMaximo / Tw, AltoMaximo / Th) : 0.f;
		if (Canvas) Canvas->DrawTexture(TexturaLogo, Cx - M * Tw * 0.5f, Arriba, M * Tw, M * Th, 0, 0, 1, 1, FLinearColor(1, 1, 1, Alfa * OpacidadDelHud));
		return M * Th;
	}
	TextoCentrado(Canvas, Cx, Arriba, TituloDelJuego(), ConAlfa(ColorAmbar, Alfa), 2.4f);
	return 48.f;
}

void AMulvoHudPrimeraEscena::DibujarBoton(UCanvas* Lienzo, float X, float Y, float W, float H, const FString& Texto, const FString& Segunda, bool bActivo,
                                          bool bEncima, bool bElegido, const FString& Nombre)
{
	if (!Lienzo) return;
	const FLinearColor Relleno = !bActivo  ? FLinearColor(0.03f, 0.035f, 0.045f, 0.7f)
	                             : bEncima ? ConAlfa(ColorAlerta, 0.95f)
	                             : bElegido ? FLinearColor(0.32f, 0.11f, 0.035f, 0.92f)
	                                        : FLinearColor(0.012f, 0.016f, 0.024f, 0.85f);
	const FLinearColor Borde = bEncima || bElegido ? ConAlfa(ColorAmbar, 0.95f) : FLinearColor(0.35f, 0.25f, 0.12f, 0.7f);
	Rectangulo(Lienzo, X - 2, Y - 2, W + 4, H + 4, Borde);
	Rectangulo(Lienzo, X, Y, W, H, Relleno);
	const FLinearColor ColorDelTexto = bActivo ? ColorCrema : FLinearColor(0.45f, 0.45f, 0.5f, 1.f);
	TextoConSombra(X + 22, Segunda.IsEmpty() ? Y + H * 0.5f - 10.f : Y + 10.f, Texto, ColorDelTexto, 1.15f);
	if (!Segunda.IsEmpty()) TextoConSombra(X + 22, Y + 34, Segunda, FLinearColor(0.7f, 0.78f, 0.8f, 1.f), 0.85f);
	if (bActivo) AddHitBox(FVector2D(X, Y), FVector2D(W, H), FName(Nombre), true, 0);
}

void AMulvoHudPrimeraEscena::DibujarPaginaPrincipal(float W, float H, float Arriba, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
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
		Y += 104;
	}
	else TextoCentrado(Canvas, W * 0.5f, Y - 26, "Inicio", ColorSecundario, 0.9f);

	const float B = std::clamp((H - Y - 120.f) / 7.f - 10.f, 38.f, 50.f);
	const int32 Guardadas = int32(PC.Partidas.size());
	struct Entrada
	{
		int32 Numero;
		const char* Texto;
		bool bActiva;
	};
	const Entrada Entradas[7] = {
		{1, "Continuar partida", true}, {7, "Mapa del territorio", bCurso}, {2, "Nueva partida", true},      {3, "Guardar partida", bCurso},
		{4, "Abrir partida guardada", Guardadas > 0}, {5, "Ajustes", true}, {6, "Salir del juego", true},
	};
	const bool bTeclado = PC.EstiloDeMando() == 0;
	for (const Entrada& En : Entradas)
	{
		const FString Tecla = En.Numero <= 5 ? FString::Printf("%d", En.Numero) : En.Numero == 7 ? PC.TeclaDeAccion("carta") : FString();
		FString Texto = !Tecla.IsEmpty() && bTeclado ? Tecla + "   " + En.Texto : FString(En.Texto);
		if (En.Numero == 4) Texto += Guardadas > 0 ? FString::Printf("   (%d)", Guardadas) : FString("   (ninguna aun)");
		const FString Nombre = FString::Printf("menu_%d", En.Numero);
		DibujarBoton(Canvas, E, Y, D, B, Texto, FString(), En.bActiva, Encima(Nombre), En.Numero == int32(PC.EntradaPrincipal) + 1, Nombre);
		Y += B + 10;
	}
	const FString Pista = bCurso ? FString("clic o teclas 1\xE2\x80\x93" "5  \xC2\xB7  M el mapa  \xC2\xB7  Enter continua  \xC2\xB7  Esc vuelve al juego")
	                             : FString("clic o teclas 1\xE2\x80\x93" "5  \xC2\xB7  Enter elige");
	TextoCentrado(Canvas, W * 0.5f, Y + 6, PC.TextoParaElMando(Pista), ColorSecundario, 0.85f);
}

UTexture2D* AMulvoHudPrimeraEscena::MiniaturaDePartida(const FString& Ruta, int64 Sello)
{
	if (Ruta.IsEmpty()) return nullptr;
	// Paths compare without regard to case.
	const FString Clave = Ruta.ToLower();
	const int64* Visto = SellosDeMiniaturas.Find(Clave);
	if (!Visto || *Visto != Sello)
	{
		SellosDeMiniaturas.Add(Clave, Sello);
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
	PartirEnLineas(Lineas, Canvas, FString(T.Explicacion), Ancho - 48.f, 0.95f);
	const int32 N = Lineas.Num();
	const float Alto = float(N) * 24.f + 150.f, X = (W - Ancho) * 0.5f, Y = (H - Alto) * 0.5f;
	Rectangulo(Canvas, X - 2, Y - 2, Ancho + 4, Alto + 4, ConAlfa(ColorAlerta, 0.95f));
	Rectangulo(Canvas, X, Y, Ancho, Alto, FLinearColor(0.012f, 0.016f, 0.024f, 0.98f));
	TextoConSombra(X + 24, Y + 20, FString(T.Pregunta), ColorAmbar, 1.3f);
	for (int32 I = 0; I < N; ++I) TextoConSombra(X + 24, Y + 64 + 24.f * float(I), Lineas[I], FLinearColor(0.92f, 0.95f, 0.93f, 1.f), 0.95f);
	const float By = Y + 64 + 24.f * float(N) + 18;
	const FString Si(T.BotonSi), No(T.BotonNo), Otra(T.BotonOtra);
	const float Dsi = std::max(AnchoDeTexto(Canvas, Si, 1.15f) + 48.f, 220.f);
	DibujarBoton(Canvas, X + Ancho - 24 - Dsi, By, Dsi, 46, Si, FString(), true, Encima("si"), false, "si");
	DibujarBoton(Canvas, X + 24, By, 160, 46, No, FString(), true, Encima("no"), true, "no");
	if (!Otra.IsEmpty()) DibujarBoton(Canvas, X + 196, By, 190, 46, Otra, FString(), true, Encima("otra"), false, "otra");
}

// The other pages draw once their work lands.
void AMulvoHudPrimeraEscena::DibujarPaginaNuevaPartida(float, float, AMulvoPlayerController&) {}
void AMulvoHudPrimeraEscena::DibujarPaginaDePartidas(float, float, float, AMulvoPlayerController&) {}
void AMulvoHudPrimeraEscena::DibujarPaginaDeAjustes(float, float, AMulvoPlayerController&) {}
void AMulvoHudPrimeraEscena::DibujarPaginaDeControles(float, float, AMulvoPlayerController&) {}
