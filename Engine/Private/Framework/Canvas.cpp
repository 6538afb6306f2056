#include "Framework/Canvas.h"

IMPLEMENT_MULVO_CLASS(UCanvas, "Canvas")
IMPLEMENT_MULVO_CLASS(AHUD, "HUD")

void UCanvas::StrLen(const FString& Texto, float& Ancho, float& Alto, float Escala) const
{
	// Characters, not bytes: UTF-8 continuation bytes do not count.
	int32 N = 0;
	for (char C : Texto.Utf8())
		if ((uint8(C) & 0xC0) != 0x80) ++N;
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
	Registro.Add(std::move(L));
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
	Registro.Add(std::move(L));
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
	Registro.Add(std::move(L));
}

void UCanvas::DrawLine(const FVector2D& A, const FVector2D& B, const FLinearColor& Color, float Grosor)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Linea;
	L.Posicion = A;
	L.Tamano = B;
	L.Color = Color;
	L.Grosor = Grosor;
	Registro.Add(std::move(L));
}

void UCanvas::DrawTriangle(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FLinearColor& Color)
{
	FLlamadaDeCanvas L;
	L.Tipo = FLlamadaDeCanvas::ETipo::Triangulo;
	L.Vertices[0] = A;
	L.Vertices[1] = B;
	L.Vertices[2] = C;
	L.Color = Color;
	Registro.Add(std::move(L));
}

void AHUD::DibujarFotograma(UCanvas* Lienzo)
{
	Canvas = Lienzo;
	if (Lienzo) Lienzo->EmpezarFotograma();
	DrawHUD();
}
