#include "Render/Texture.h"

#include <cstring>

IMPLEMENT_MULVO_CLASS(UTexture, "Texture")
IMPLEMENT_MULVO_CLASS(UTexture2D, "Texture2D")

UTexture2D* UTexture2D::CreateTransient(int32 Ancho, int32 Alto, EPixelFormat Formato, FName Nombre)
{
	if (Ancho <= 0 || Alto <= 0 || Ancho > 8192 || Alto > 8192) return nullptr;
	UTexture2D* T = NewObject<UTexture2D>(nullptr, Nombre);
	T->Ancho = Ancho;
	T->Alto = Alto;
	T->Formato = Formato;
	T->Pixeles.SetNumZeroed(Ancho * Alto * 4);
	return T;
}

void UTexture2D::ActualizarRegion(int32 X, int32 Y, int32 W, int32 H, const uint8* Datos, int32 PasoDeFila)
{
	if (!Datos || W <= 0 || H <= 0) return;
	// Clip the region to the texture; rows outside are skipped.
	const int32 X0 = std::max(0, X), Y0 = std::max(0, Y);
	const int32 X1 = std::min(Ancho, X + W), Y1 = std::min(Alto, Y + H);
	if (X0 >= X1 || Y0 >= Y1) return;
	for (int32 F = Y0; F < Y1; ++F)
		std::memcpy(Pixeles.GetData() + (size_t(F) * size_t(Ancho) + size_t(X0)) * 4,
		            Datos + size_t(F - Y) * size_t(PasoDeFila) + size_t(X0 - X) * 4, size_t(X1 - X0) * 4);
	++Version;
}
