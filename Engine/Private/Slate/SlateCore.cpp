/*
 * Supplies the brushes and fonts the widgets draw with: image brushes built from a name or from
 * raw pixels, and a single shared style object.
 */
#include "Slate/SlateCore.h"

#include "Render/Texture.h"

#include <cstring>

FSlateDynamicImageBrush::FSlateDynamicImageBrush(FName Nombre, const FVector2D& Tamano, const FLinearColor& Tinte, ESlateBrushTileType::Type Mosaico,
                                                 ESlateBrushImageType::Type Tipo)
{
	DrawAs = ESlateBrushDrawType::Image;
	ResourceName = Nombre;
	ImageSize = Tamano;
	TintColor = Tinte;
	Tiling = Mosaico;
	ImageType = Tipo;
}

TSharedPtr<FSlateDynamicImageBrush> FSlateDynamicImageBrush::CreateWithImageData(FName Nombre, const FVector2D& Tamano, const TArray<uint8>& BGRA)
{
	const int32 W = int32(Tamano.X), H = int32(Tamano.Y);
	// Four bytes a pixel: a 64x32 image must bring exactly 8192. The memcpy below relies on this
	// match, and the 64-bit product keeps large sizes from wrapping around int32.
	if (W <= 0 || H <= 0 || int64(BGRA.Num()) != int64(W) * H * 4) return nullptr;
	UTexture2D* T = UTexture2D::CreateTransient(W, H, PF_B8G8R8A8, Nombre);
	if (!T) return nullptr;
	T->AddressX = T->AddressY = TA_Clamp;
	std::memcpy(T->LockMip0(), BGRA.GetData(), size_t(BGRA.Num()));
	T->UnlockMip0();
	auto Pincel = MakeShared<FSlateDynamicImageBrush>(Nombre, Tamano);
	Pincel->Textura = T;
	return Pincel;
}

const FCoreStyle& FCoreStyle::Get()
{
	static const FCoreStyle Estilo;
	return Estilo;
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(FName Estilo, int32 Tamano)
{
	FSlateFontInfo F;
	F.TypefaceFontName = Estilo;
	F.Size = Tamano;
	return F;
}

const FSlateBrush* FCoreStyle::GetBrush(const char*) const
{
	// Every name gets this same brush, built on first use, so the returned pointer stays valid
	// until the process ends.
	static const FSlateBrush Blanco = [] {
		FSlateBrush B;
		B.DrawAs = ESlateBrushDrawType::Image;
		B.ImageSize = {8, 8};
		B.ResourceName = FName("WhiteBrush");
		return B;
	}();
	return &Blanco;
}
