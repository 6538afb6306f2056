#include "Texturas.h"

#include "Render/Texture.h"

#include <cmath>

namespace
{
	uint64 Clave(const UObject* O) { return (uint64(uint32(O->IndiceDeObjeto())) << 32) | O->SerieDeObjeto(); }

	GLint Borde(TextureAddress A) { return A == TA_Clamp ? GL_CLAMP_TO_EDGE : A == TA_Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT; }
}

GLuint FTexturasGL::De(const UTexture2D* T, bool bMips)
{
	if (!T || T->GetSizeX() <= 0 || T->GetSizeY() <= 0 || T->Mip0().Num() < T->GetSizeX() * T->GetSizeY() * 4) return 0;
	FTextura& E = Texturas.FindOrAdd(Clave(T));
	E.bUsada = true;
	E.Textura = T;
	bMips = bMips && T->Filter != TF_Nearest;
	if (E.Nombre && E.Version == T->GetVersion() && E.bMips == bMips) return E.Nombre;
	const bool bNueva = !E.Nombre || E.Ancho != T->GetSizeX() || E.Alto != T->GetSizeY();
	if (!E.Nombre) glGenTextures(1, &E.Nombre);
	glBindTexture(GL_TEXTURE_2D, E.Nombre);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	const GLenum Formato = T->GetPixelFormat() == PF_B8G8R8A8 ? GL_BGRA : GL_RGBA;
	// Same size: the new pixels go into the storage already there, only the rows that changed
	// when the texture can tell them (a panel repainted tile by tile).
	int32 Desde = 0, Hasta = T->GetSizeY();
	if (bNueva)
		glTexImage2D(GL_TEXTURE_2D, 0, T->SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8, T->GetSizeX(), T->GetSizeY(), 0, Formato, GL_UNSIGNED_BYTE,
		             T->Mip0().GetData());
	else
	{
		if (E.bMips != bMips || !T->FilasCambiadasDesde(E.Version, Desde, Hasta)) Desde = 0, Hasta = T->GetSizeY();
		glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Desde, T->GetSizeX(), Hasta - Desde, Formato, GL_UNSIGNED_BYTE,
		                T->Mip0().GetData() + size_t(Desde) * size_t(T->GetSizeX()) * 4);
	}
	FilasSubidas += Hasta - Desde;
	if (bMips) glGenerateMipmap(GL_TEXTURE_2D);
	const GLint Cerca = T->Filter == TF_Nearest ? GL_NEAREST : GL_LINEAR;
	const GLint Lejos = !bMips ? Cerca : T->Filter == TF_Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Lejos);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Cerca);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Borde(T->AddressX));
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Borde(T->AddressY));
	E.Version = T->GetVersion();
	E.Ancho = T->GetSizeX();
	E.Alto = T->GetSizeY();
	E.bMips = bMips;
	++Subidas;
	return E.Nombre;
}

bool FTexturasGL::AlDia(const UTexture2D* T) const
{
	if (!T) return true;
	const FTextura* E = Texturas.Find(Clave(T));
	return E && E->Nombre && E->Version == T->GetVersion();
}

FLinearColor FTexturasGL::Media(const UTexture2D* T)
{
	if (!T || T->GetSizeX() <= 0 || T->GetSizeY() <= 0 || T->Mip0().Num() < T->GetSizeX() * T->GetSizeY() * 4) return FLinearColor::White;
	FMedia& M = Medias.FindOrAdd(Clave(T));
	M.bUsada = true;
	if (M.bHecha && M.Version == T->GetVersion()) return M.Color;
	float Lineal[256];
	for (int32 I = 0; I < 256; ++I)
	{
		const float C = float(I) / 255.f;
		Lineal[I] = !T->SRGB ? C : C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
	}
	const uint8* P = T->Mip0().GetData();
	const int64 N = int64(T->GetSizeX()) * T->GetSizeY();
	double Suma[3] = {};
	for (int64 I = 0; I < N; ++I)
		for (int32 K = 0; K < 3; ++K) Suma[K] += Lineal[P[I * 4 + K]];
	const bool bBGRA = T->GetPixelFormat() == PF_B8G8R8A8;
	const float R = float(Suma[bBGRA ? 2 : 0] / double(N)), G = float(Suma[1] / double(N)), B = float(Suma[bBGRA ? 0 : 2] / double(N));
	M.Color = FLinearColor(R, G, B, 1.f);
	M.Version = T->GetVersion();
	M.bHecha = true;
	return M.Color;
}

void FTexturasGL::Podar()
{
	for (auto It = Medias.begin(); It != Medias.end();)
	{
		if (!It->second.bUsada) It = Medias.erase(It);
		else
		{
			It->second.bUsada = false;
			++It;
		}
	}
	for (auto It = Texturas.begin(); It != Texturas.end();)
	{
		FTextura& E = It->second;
		E.SinUsar = E.bUsada ? 0 : E.SinUsar + 1;
		if (E.SinUsar > PodasDeGracia || !E.Textura.IsValid())
		{
			glDeleteTextures(1, &E.Nombre);
			It = Texturas.erase(It);
		}
		else
		{
			E.bUsada = false;
			++It;
		}
	}
}

void FTexturasGL::Terminar()
{
	for (auto& [K, T] : Texturas)
		if (T.Nombre) glDeleteTextures(1, &T.Nombre);
	Texturas.Reset();
	Medias.Reset();
}
