#pragma once
// UCanvas records what the HUD draws each frame; a renderer or a test reads the calls.
#include "Framework/Actor.h"

#include <vector>

class UTexture2D;

// The engine's font objects: the HUD draws every text in the medium font.
class UFont : public UObject
{
	MULVO_CLASS(UFont, UObject)
};

class UGameUserSettings;

class UEngine
{
public:
	UFont* GetMediumFont() const;
	// The player's engine settings (Framework/GameUserSettings.h); never null.
	UGameUserSettings* GetGameUserSettings() const;
};
extern UEngine* GEngine;

// A plain white texture: coloured shapes are drawn with it.
const UTexture2D* GetWhiteTexture();

// One triangle of a triangle list: positions in canvas pixels, texture coordinates, colours.
struct FCanvasUVTri
{
	FVector2D V0_Pos, V1_Pos, V2_Pos;
	FVector2D V0_UV, V1_UV, V2_UV;
	FLinearColor V0_Color = FLinearColor::White, V1_Color = FLinearColor::White, V2_Color = FLinearColor::White;
};

enum ESimpleElementBlendMode : uint8 { SE_BLEND_Opaque, SE_BLEND_Masked, SE_BLEND_Translucent, SE_BLEND_Additive };

// A list of triangles drawn with one texture in one call.
struct FCanvasTriangleItem
{
	FCanvasTriangleItem(const TArray<FCanvasUVTri>& Lista, const UTexture2D* Textura) : TriangleList(Lista), Texture(Textura) {}
	FCanvasTriangleItem(TArray<FCanvasUVTri>&& Lista, const UTexture2D* Textura) : TriangleList(std::move(Lista)), Texture(Textura) {}
	TArray<FCanvasUVTri> TriangleList;
	const UTexture2D* Texture = nullptr;
	ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
};

// A rectangle of one colour: its top-left corner and size in canvas pixels.
struct FCanvasTileItem
{
	FCanvasTileItem(const FVector2D& Posicion, const FVector2D& Tamano, const FLinearColor& Tinte) : Position(Posicion), Size(Tamano), Color(Tinte) {}
	FVector2D Position, Size;
	FLinearColor Color;
	ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
};

struct FLlamadaDeCanvas
{
	enum class ETipo : uint8 { Texto, Baldosa, Linea, Textura, Triangulo, ListaDeTriangulos } Tipo = ETipo::Texto;
	FString Texto;
	FVector2D Posicion;   // top-left, pixels
	FVector2D Tamano;     // tiles and textures; line end for lines
	FVector2D UV0{0, 0}, UV1{1, 1};
	FVector2D Vertices[3];
	FLinearColor Color = FLinearColor::White;
	float Escala = 1.f;
	float Grosor = 1.f;
	bool bTranslucido = true;
	bool bContorno = false;
	const UTexture2D* Textura = nullptr;
	float PixelesDeFuente = 0.f; // text: the font's em size in pixels; 0 takes it from Escala
	bool bNegrita = false;       // text: the bold face
	FLinearColor ColorDeContorno{0, 0, 0, 0}; // text outline; alpha 0 outlines in black at the text's alpha
	float Giro = 0.f;            // degrees (y down) the call is turned by about CentroDeGiro
	FVector2D CentroDeGiro{0, 0};
	std::vector<FCanvasUVTri> Triangulos; // triangle lists
};

class UCanvas : public UObject
{
	MULVO_CLASS(UCanvas, UObject)
public:
	int32 SizeX = 1280, SizeY = 720;
	float ClipX = 1280.f, ClipY = 720.f;
	void Init(int32 Ancho, int32 Alto) { SizeX = Ancho; SizeY = Alto; ClipX = float(Ancho); ClipY = float(Alto); }

	// Headless text measuring: 8 pixels per character at scale 1, 16 pixels of line height.
	void StrLen(const FString& Texto, float& Ancho, float& Alto, float Escala = 1.f) const;
	// Measured in a font as the renderer draws it (DejaVu Sans); 8 pixels a character and 16
	// high when the font is not installed.
	void StrLen(const UFont* Fuente, const FString& Texto, float& Ancho, float& Alto) const;
	void TextSize(const UFont* Fuente, const FString& Texto, float& Ancho, float& Alto, float EscalaX = 1.f, float EscalaY = 1.f) const;
	void DrawText(const FString& Texto, const FLinearColor& Color, float X, float Y, float Escala = 1.f, bool bContorno = false);
	// Text outlined in a colour of its own.
	void DrawTextConContorno(const FString& Texto, const FLinearColor& Color, const FLinearColor& Contorno, float X, float Y, float Escala = 1.f);
	// Every call until QuitarGiro is turned by the angle (degrees, y pointing down) about the point.
	void FijarGiro(float Grados, const FVector2D& Centro) { Giro = Grados; CentroDeGiro = Centro; }
	void QuitarGiro() { Giro = 0.f; }
	// Text in a face (regular or bold) at an em size in pixels, its top at Y.
	void DibujarTexto(const FString& Texto, const FLinearColor& Color, float X, float Y, float PixelesDeFuente, bool bNegrita);
	void DrawTile(float X, float Y, float W, float H, const FLinearColor& Color, bool bTranslucido = true);
	void DrawTexture(const UTexture2D* Textura, float X, float Y, float W, float H, float U0, float V0, float U1, float V1, const FLinearColor& Tinte);
	void DrawLine(const FVector2D& A, const FVector2D& B, const FLinearColor& Color, float Grosor = 1.f);
	void DrawTriangle(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FLinearColor& Color);
	// One call for the whole list; nothing for an empty one. An item handed over gives its list to the call.
	void DrawItem(const FCanvasTriangleItem& Item);
	void DrawItem(FCanvasTriangleItem&& Item);
	// The tile as DrawTile draws it, blended unless it is opaque.
	void DrawItem(const FCanvasTileItem& Item);

	const TArray<FLlamadaDeCanvas>& Llamadas() const { return Registro; }
	void EmpezarFotograma() { Registro.Reset(); Giro = 0.f; }

private:
	void Anotar(FLlamadaDeCanvas&& L);
	TArray<FLlamadaDeCanvas> Registro;
	float Giro = 0.f;
	FVector2D CentroDeGiro{0, 0};
};

// A clickable area the HUD registers for one frame.
struct FHUDHitBox
{
	FVector2D Posicion, Tamano;
	FName Nombre;
	bool bConsumeEntrada = true;
	int32 Prioridad = 0;
	bool Contiene(const FVector2D& P) const
	{
		return P.X >= Posicion.X && P.Y >= Posicion.Y && P.X < Posicion.X + Tamano.X && P.Y < Posicion.Y + Tamano.Y;
	}
};

class AHUD : public AActor
{
	MULVO_CLASS(AHUD, AActor)
public:
	virtual void DrawHUD() {}
	void DrawText(const FString& Texto, const FLinearColor& Color, float X, float Y, UFont* Fuente = nullptr, float Escala = 1.f, bool bEscalarPosicion = false);
	void DrawRect(const FLinearColor& Color, float X, float Y, float W, float H);

	// Hit boxes live for the frame that registers them; the cursor and clicks are fed in
	// (by tests, later the window) and raise the notifications below.
	void AddHitBox(FVector2D Posicion, FVector2D Tamano, FName Nombre, bool bConsumeEntrada, int32 Prioridad = 0);
	const TArray<FHUDHitBox>& CajasDeClic() const { return Cajas; }
	virtual void NotifyHitBoxClick(FName Nombre) { (void)Nombre; }
	virtual void NotifyHitBoxBeginCursorOver(FName Nombre) { (void)Nombre; }
	virtual void NotifyHitBoxEndCursorOver(FName Nombre) { (void)Nombre; }
	// The cursor moves over the boxes of the last frame: begin-over for the boxes entered, then end-over for those left.
	void MoverCursor(const FVector2D& Posicion);
	// Where the cursor was last moved to; false before any move.
	bool PosicionDelCursor(FVector2D& Posicion) const
	{
		Posicion = Cursor;
		return bHayCursor;
	}
	// A click at the cursor: a click for each box under it, the highest priority first, up to one that consumes input.
	void Clic();
	class APlayerController* GetOwningPlayerController() const { return Propietario; }
	void SetOwningPlayerController(class APlayerController* P) { Propietario = P; }
	UCanvas* Canvas = nullptr;
	// A world point on the canvas as the first player's view shows it: x and y in canvas pixels
	// and the depth along the view (not above 0 behind the camera). All 0 without a canvas or world.
	FVector Project(const FVector& Lugar) const;
	// Draws one frame into the canvas.
	void DibujarFotograma(UCanvas* Lienzo);
	// The world's steps this drawing stands for (a window draws at a frame's last step only): what the
	// HUD eases over time moves on by all of them.
	int32 PasosDelDibujo = 1;

private:
	TArray<const FHUDHitBox*> CajasBajo(const FVector2D& P) const;
	class APlayerController* Propietario = nullptr;
	TArray<FHUDHitBox> Cajas;
	TArray<FName> Encima; // boxes the cursor is over
	FVector2D Cursor{-1e9, -1e9};
	bool bHayCursor = false;
};
