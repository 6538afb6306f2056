#pragma once
// UCanvas records what the HUD draws each frame; a renderer or a test reads the calls.
#include "Framework/Actor.h"

class UTexture2D;

struct FLlamadaDeCanvas
{
	enum class ETipo : uint8 { Texto, Baldosa, Linea, Textura, Triangulo } Tipo = ETipo::Texto;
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
	void DrawText(const FString& Texto, const FLinearColor& Color, float X, float Y, float Escala = 1.f, bool bContorno = false);
	// Text in a face (regular or bold) at an em size in pixels, its top at Y.
	void DibujarTexto(const FString& Texto, const FLinearColor& Color, float X, float Y, float PixelesDeFuente, bool bNegrita);
	void DrawTile(float X, float Y, float W, float H, const FLinearColor& Color, bool bTranslucido = true);
	void DrawTexture(const UTexture2D* Textura, float X, float Y, float W, float H, float U0, float V0, float U1, float V1, const FLinearColor& Tinte);
	void DrawLine(const FVector2D& A, const FVector2D& B, const FLinearColor& Color, float Grosor = 1.f);
	void DrawTriangle(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FLinearColor& Color);

	const TArray<FLlamadaDeCanvas>& Llamadas() const { return Registro; }
	void EmpezarFotograma() { Registro.Reset(); }

private:
	TArray<FLlamadaDeCanvas> Registro;
};

class AHUD : public AActor
{
	MULVO_CLASS(AHUD, AActor)
public:
	virtual void DrawHUD() {}
	class APlayerController* GetOwningPlayerController() const { return Propietario; }
	void SetOwningPlayerController(class APlayerController* P) { Propietario = P; }
	UCanvas* Canvas = nullptr;
	// Draws one frame into the canvas.
	void DibujarFotograma(UCanvas* Lienzo);

private:
	class APlayerController* Propietario = nullptr;
};
