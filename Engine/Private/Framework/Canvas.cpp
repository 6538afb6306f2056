/*
 * Records 2D drawing as a list of calls and runs the HUD that issues them. The UCanvas draw
 * methods describe their work in an FLlamadaDeCanvas and hand it to Anotar, which appends it to
 * Registro; nothing is rasterised at this point. For each frame AHUD clears its hit boxes, lets
 * DrawHUD draw and add new ones, then compares the boxes under the cursor with the previous set to
 * send begin and end notices. The AHUD drawing helpers need the Canvas that DibujarFotograma sets.
 */
#include "Framework/Canvas.h"

#include "Core/Utf8.h"
#include "Render/Renderer.h"
#include "Render/Texture.h"
#include "Slate/Fuentes.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_MULVO_CLASS(UCanvas, "Canvas")
IMPLEMENT_MULVO_CLASS(AHUD, "HUD")
IMPLEMENT_MULVO_CLASS(UFont, "Font")

namespace
{
	UEngine Motor;
}
UEngine* GEngine = &Motor;

UFont* UEngine::GetMediumFont() const
{
	// Built on the first call and rooted, so that garbage collection does not take the font while
	// this static pointer still refers to it.
	static UFont* Mediana = [] {
		UFont* F = NewObject<UFont>(nullptr, FName("RobotoMedium"));
		F->AddToRoot();
		return F;
	}();
	return Mediana;
}

const UTexture2D* GetWhiteTexture()
{
	static const UTexture2D* Blanca = [] {
		UTexture2D* T = UTexture2D::CreateTransient(1, 1, PF_B8G8R8A8, FName("WhiteTexture"));
		if (T)
		{
			// One pixel of four 0xFF bytes is opaque white, so a tint multiplied by it comes out
			// unchanged.
			std::memset(T->LockMip0(), 0xFF, 4);
			T->UnlockMip0();
		}
		return T;
	}();
	return Blanca;
}

// A null font falls back to the fixed-size estimate of the other overload. A given font only
// selects the measuring path; its own properties are not read.
void UCanvas::StrLen(const UFont* Fuente, const FString& Texto, float& Ancho, float& Alto) const
{
	if (!Fuente)
	{
		StrLen(Texto, Ancho, Alto);
		return;
	}
	const FVector2D D = MedirTextoDelLienzo(Texto);
	Ancho = float(D.X);
	Alto = float(D.Y);
}

void UCanvas::TextSize(const UFont* Fuente, const FString& Texto, float& Ancho, float& Alto, float EscalaX, float EscalaY) const
{
	StrLen(Fuente, Texto, Ancho, Alto);
	Ancho *= EscalaX;
	Alto *= EscalaY;
}

void UCanvas::DrawItem(const FCanvasTriangleItem& Item)
{
	// The copy lets the rvalue overload take the triangles while the caller keeps its item.
	if (!Item.TriangleList.IsEmpty()) DrawItem(FCanvasTriangleItem(Item));
}

void UCanvas::DrawItem(const FCanvasTileItem& Item)
{
	DrawTile(float(Item.Position.X), float(Item.Position.Y), float(Item.Size.X), float(Item.Size.Y), Item.Color, Item.BlendMode != SE_BLEND_Opaque);
}

void UCanvas::DrawItem(FCanvasTriangleItem&& Item)
{
	if (Item.TriangleList.IsEmpty()) return;
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::ListaDeTriangulos;
	L.Textura = Item.Texture;
	L.bTranslucido = Item.BlendMode != SE_BLEND_Opaque;
	// The cast reaches the vector underneath the list, so its storage can be handed over without
	// copying. The caller must not count on the item's triangles afterwards.
	L.Triangulos = std::move(static_cast<std::vector<FCanvasUVTri>&>(Item.TriangleList));
	Anotar(std::move(L));
}

void UCanvas::StrLen(const FString& Texto, float& Ancho, float& Alto, float Escala) const
{
	// Characters, not bytes: UTF-8 continuation bytes do not count.
	const int32 N = NumeroDeCaracteres(Texto.Utf8());
	// Five characters at scale 2 measure 80 by 32, whatever the characters are.
	Ancho = 8.f * float(N) * Escala;
	Alto = 16.f * Escala;
}

void UCanvas::DrawText(const FString& Texto, const FLinearColor& Color, float X, float Y, float Escala, bool bContorno)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Texto;
	L.Texto = Texto;
	L.Posicion = {X, Y};
	L.Color = Color;
	L.Escala = Escala;
	L.bContorno = bContorno;
	Anotar(std::move(L));
}

void UCanvas::Anotar(FLlamadaDeCanvas&& L)
{
	// Rotation is captured at recording time, so changing Giro later leaves earlier entries as
	// they were.
	L.Giro = Giro;
	L.CentroDeGiro = CentroDeGiro;
	Registro.Add(std::move(L));
}

void UCanvas::DrawTextConContorno(const FString& Texto, const FLinearColor& Color, const FLinearColor& Contorno, float X, float Y, float Escala)
{
	DrawText(Texto, Color, X, Y, Escala, true);
	// DrawText has just appended its entry, so Last() is that same call. Recording anything in
	// between would put the outline colour on the wrong entry.
	Registro.Last().ColorDeContorno = Contorno;
}

void UCanvas::DibujarTexto(const FString& Texto, const FLinearColor& Color, float X, float Y, float PixelesDeFuente, bool bNegrita)
{
	DrawText(Texto, Color, X, Y);
	Registro.Last().PixelesDeFuente = PixelesDeFuente;
	Registro.Last().bNegrita = bNegrita;
}

void UCanvas::DrawTile(float X, float Y, float W, float H, const FLinearColor& Color, bool bTranslucido)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Baldosa;
	L.Posicion = {X, Y};
	L.Tamano = {W, H};
	L.Color = Color;
	L.bTranslucido = bTranslucido;
	Anotar(std::move(L));
}

void UCanvas::DrawTexture(const UTexture2D* Textura, float X, float Y, float W, float H, float U0, float V0, float U1, float V1, const FLinearColor& Tinte)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Textura;
	L.Textura = Textura;
	L.Posicion = {X, Y};
	L.Tamano = {W, H};
	L.UV0 = {U0, V0};
	L.UV1 = {U1, V1};
	L.Color = Tinte;
	Anotar(std::move(L));
}

void UCanvas::DrawLine(const FVector2D& A, const FVector2D& B, const FLinearColor& Color, float Grosor)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Linea;
	L.Posicion = A;
	// For a line, Tamano carries the end point B, not a size.
	L.Tamano = B;
	L.Color = Color;
	L.Grosor = Grosor;
	Anotar(std::move(L));
}

void UCanvas::DrawTriangle(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FLinearColor& Color)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Triangulo;
	L.Vertices[0] = A;
	L.Vertices[1] = B;
	L.Vertices[2] = C;
	L.Color = Color;
	Anotar(std::move(L));
}

// A null canvas does not stop the frame: DrawHUD still runs and the boxes are still rebuilt, while
// Project returns zero and the drawing helpers do nothing.
void AHUD::DibujarFotograma(UCanvas* Lienzo)
{
	Canvas = Lienzo;
	if (Lienzo) Lienzo->EmpezarFotograma();
	Cajas.Reset();
	DrawHUD();
	// The boxes of this frame decide what the cursor is over.
	if (bHayCursor) MoverCursor(Cursor);
}

FVector AHUD::Project(const FVector& Lugar) const
{
	const UWorld* Mundo = GetWorld();
	if (!Canvas || !Mundo) return FVector(0, 0, 0);
	return ProyectarEnPantalla(FRenderizador::VistaDelJugador(Mundo), Lugar, Canvas->ClipX, Canvas->ClipY);
}

void AHUD::DrawText(const FString& Texto, const FLinearColor& Color, float X, float Y, UFont* Fuente, float Escala, bool bEscalarPosicion)
{
	(void)Fuente;
	if (!Canvas) return;
	// At scale 2, a position of (10, 20) becomes (20, 40).
	if (bEscalarPosicion)
	{
		X *= Escala;
		Y *= Escala;
	}
	Canvas->DrawText(Texto, Color, X, Y, Escala);
}

void AHUD::DrawRect(const FLinearColor& Color, float X, float Y, float W, float H)
{
	if (Canvas) Canvas->DrawTile(X, Y, W, H, Color);
}

void AHUD::AddHitBox(FVector2D Posicion, FVector2D Tamano, FName Nombre, bool bConsumeEntrada, int32 Prioridad)
{
	Cajas.Add({Posicion, Tamano, Nombre, bConsumeEntrada, Prioridad});
}

// The result points into Cajas, so it is valid only until that array changes. It runs from the
// highest priority down to the first box that consumes input.
TArray<const FHUDHitBox*> AHUD::CajasBajo(const FVector2D& P) const
{
	TArray<const FHUDHitBox*> R;
	for (const FHUDHitBox& C : Cajas)
		if (C.Contiene(P)) R.Add(&C);
	// A stable sort keeps boxes of equal priority in the order they were added.
	std::stable_sort(R.begin(), R.end(), [](const FHUDHitBox* A, const FHUDHitBox* B) { return A->Prioridad > B->Prioridad; });
	// A box that consumes input hides the ones below it.
	for (int32 I = 0; I < R.Num(); ++I)
		if (R[I]->bConsumeEntrada)
		{
			// The consuming box itself stays: with priorities 5, 3 and 1 and the middle one
			// consuming, 5 and 3 are returned.
			R.resize(size_t(I + 1));
			break;
		}
	return R;
}

void AHUD::MoverCursor(const FVector2D& Posicion)
{
	Cursor = Posicion;
	bHayCursor = true;
	TArray<FName> Ahora;
	for (const FHUDHitBox* C : CajasBajo(Posicion)) Ahora.Add(C->Nombre);
	const TArray<FName> Antes = Encima;
	// Stored before any notice goes out, so a handler that moves the cursor again is compared with
	// the new set, not the old one.
	Encima = Ahora;
	for (const FName& N : Ahora)
		if (!Antes.Contains(N)) NotifyHitBoxBeginCursorOver(N);
	for (const FName& N : Antes)
		if (!Ahora.Contains(N)) NotifyHitBoxEndCursorOver(N);
}

void AHUD::Clic()
{
	if (!bHayCursor) return;
	// Names are copied first because a handler may add or clear boxes, which would leave the
	// pointers dangling.
	TArray<FName> Nombres;
	for (const FHUDHitBox* C : CajasBajo(Cursor)) Nombres.Add(C->Nombre);
	for (const FName& N : Nombres) NotifyHitBoxClick(N);
}
