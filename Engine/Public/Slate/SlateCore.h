#pragma once
// What widgets are made of: margins, alignments, brushes, fonts and attributes.
#include "Core/Text.h"
#include "CoreMinimal.h"

#include <functional>

class UTexture2D;

struct FMargin
{
	float Left = 0, Top = 0, Right = 0, Bottom = 0;
	constexpr FMargin() = default;
	constexpr FMargin(float Todo) : Left(Todo), Top(Todo), Right(Todo), Bottom(Todo) {}
	constexpr FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	constexpr FMargin(float L, float T, float R, float B) : Left(L), Top(T), Right(R), Bottom(B) {}
	float Ancho() const { return Left + Right; }
	float Alto() const { return Top + Bottom; }
};

enum EHorizontalAlignment : uint8 { HAlign_Fill, HAlign_Left, HAlign_Center, HAlign_Right };
enum EVerticalAlignment : uint8 { VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom };

namespace EStretch
{
	enum Type : uint8 { ScaleToFit, ScaleToFill };
}

namespace ESlateBrushDrawType
{
	enum Type : uint8 { NoDrawType, Box, Image };
}
namespace ESlateBrushTileType
{
	enum Type : uint8 { NoTile, Horizontal, Vertical, Both };
}
namespace ESlateBrushImageType
{
	enum Type : uint8 { NoImage, FullColor, Linear };
}

// A brush: a plain colour box, or an image with its size and tint.
struct FSlateBrush
{
	virtual ~FSlateBrush() = default;
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Box;
	FVector2D ImageSize{32, 32};
	FLinearColor TintColor = FLinearColor::White;
	ESlateBrushTileType::Type Tiling = ESlateBrushTileType::NoTile;
	ESlateBrushImageType::Type ImageType = ESlateBrushImageType::NoImage;
	FName ResourceName;
	const UTexture2D* Textura = nullptr; // null: a plain white image
};

// An image brush made at run time from 8-bit BGRA pixels, rows top to bottom.
struct FSlateDynamicImageBrush : FSlateBrush
{
	FSlateDynamicImageBrush(FName Nombre, const FVector2D& Tamano, const FLinearColor& Tinte = FLinearColor::White,
	                        ESlateBrushTileType::Type Mosaico = ESlateBrushTileType::NoTile,
	                        ESlateBrushImageType::Type Tipo = ESlateBrushImageType::FullColor);
	// Null when the size and the pixels disagree or the size is out of the texture's range.
	static TSharedPtr<FSlateDynamicImageBrush> CreateWithImageData(FName Nombre, const FVector2D& Tamano, const TArray<uint8>& BGRA);
};

// The engine's default font in a style ("Regular", "Bold") at a size in points (96 pixels an inch).
struct FSlateFontInfo
{
	FName TypefaceFontName = FName("Regular");
	int32 Size = 10;
	bool EsNegrita() const { return TypefaceFontName == FName("Bold"); }
	float PixelesDeEm() const { return float(Size) * 96.f / 72.f; }
};

struct FCoreStyle
{
	static const FCoreStyle& Get();
	static FSlateFontInfo GetDefaultFontStyle(FName Estilo, int32 Tamano);
	// "WhiteBrush" and "Throbber.CircleChunk"; any other name gives the plain white brush.
	const FSlateBrush* GetBrush(const char* Nombre) const;
};

// A value fixed when the widget is built or computed each time it is read.
template <typename T> class TAttribute
{
public:
	TAttribute() = default;
	TAttribute(T V) : Valor(std::move(V)) {}
	static TAttribute Create(std::function<T()> F)
	{
		TAttribute A;
		A.Funcion = std::move(F);
		return A;
	}
	T Get() const { return Funcion ? Funcion() : Valor; }
	bool IsBound() const { return bool(Funcion); }

private:
	T Valor{};
	std::function<T()> Funcion;
};
