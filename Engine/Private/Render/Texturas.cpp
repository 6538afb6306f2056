#include "Texturas.h"

#include "Render/Texture.h"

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

void FTexturasGL::Podar()
{
	for (auto It = Texturas.begin(); It != Texturas.end();)
	{
		if (!It->second.bUsada)
		{
			glDeleteTextures(1, &It->second.Nombre);
			It = Texturas.erase(It);
		}
		else
		{
			It->second.bUsada = false;
			++It;
		}
	}
}

void FTexturasGL::Terminar()
{
	for (auto& [K, T] : Texturas)
		if (T.Nombre) glDeleteTextures(1, &T.Nombre);
	Texturas.Reset();
}
