#include "Texturas.h"

#include "Render/Texture.h"

#include <algorithm>
#include <cmath>

namespace
{
	uint64 Clave(const UObject* O) { return (uint64(uint32(O->IndiceDeObjeto())) << 32) | O->SerieDeObjeto(); }

	GLint Borde(TextureAddress A) { return A == TA_Clamp ? GL_CLAMP_TO_EDGE : A == TA_Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT; }
}

bool FTexturasGL::ConPixeles(const UTexture2D* T)
{
	return T && T->GetSizeX() > 0 && T->GetSizeY() > 0 && T->Mip0().Num() >= T->GetSizeX() * T->GetSizeY() * 4;
}

GLuint FTexturasGL::De(const UTexture2D* T, bool bMips)
{
	if (!ConPixeles(T)) return 0;
	FTextura& E = Texturas.FindOrAdd(Clave(T));
	E.bUsada = true;
	E.Textura = T;
	bMips = bMips && T->Filter != TF_Nearest;
	if (E.Partes)
	{
		// Asked for before its last part: the rest now, or, changed meanwhile, a new upload.
		int64 Todo = 0;
		const bool bEntera = bMips && E.Partes->Version == T->GetVersion() && SubirPartes(E, *T, Todo, true);
		E.Partes.reset();
		--PorPartesEnCurso;
		if (bEntera) return E.Nombre;
		E.Ancho = E.Alto = 0;
	}
	if (E.Nombre && E.Version == T->GetVersion() && E.bMips == bMips) return E.Nombre;
	const FMsEn Medir(&EnviosDelHilo().MsDeTexturas);
	const bool bNueva = !E.Nombre || E.Ancho != T->GetSizeX() || E.Alto != T->GetSizeY();
	if (!E.Nombre) E.Nombre = NuevaTextura();
	glBindTexture(GL_TEXTURE_2D, E.Nombre);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	const GLenum Formato = T->GetPixelFormat() == PF_B8G8R8A8 ? GL_BGRA : GL_RGBA;
	// Same size: the new pixels go into the storage already there, only the rows that changed
	// when the texture can tell them (a panel repainted tile by tile).
	int32 Desde = 0, Hasta = T->GetSizeY();
	bool bNivelesSubidos = false;
	const GLint Interno = T->SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
	if (bNueva)
	{
		// A storage made ahead of its size and kind, if one is left: specifying its levels again keeps it (a
		// new one's memory is faulted in as the driver first writes it, 3 ms for a 1024² chain).
		if (bMips) TomarAdelantado(E, *T);
		// Its filters first: with a mipmapped one, the driver makes the storage of the whole chain with the
		// first level. Made with the first level alone (the default filter), the second level's upload made
		// it again, whole, and the first picture with it copied the first level over (20 ms for 2048²).
		Parametros(*T, bMips);
		// The chain a worker made ahead, if it holds these pixels: its first level too, where it turned it to RGBA.
		const bool bCadena = bMips && MipsEnCPU(T);
		std::shared_ptr<FCadena> Cadena;
		if (const auto P = bCadena ? Preparadas.find(Clave(T)) : Preparadas.end(); P != Preparadas.end())
		{
			const std::shared_ptr<FPreparada> Hecha = std::move(P->second);
			Preparadas.erase(P);
			Hecha->Tarea.Wait();
			if (Hecha->Version == T->GetVersion()) Cadena = Hecha->Cadena;
			else LiberarEnUnTrabajador(std::move(Hecha->Cadena));
		}
		const bool bRGBA = Cadena && Cadena->bRGBA;
		const GLenum DeSubida = bRGBA ? GL_RGBA : Formato;
		{
			const FPixelesDeSubida Pixeles(bRGBA ? Cadena->Pixeles.GetData() : T->Mip0().GetData(), GLsizeiptr(T->GetSizeX()) * T->GetSizeY() * 4);
			glTexImage2D(GL_TEXTURE_2D, 0, Interno, T->GetSizeX(), T->GetSizeY(), 0, DeSubida, GL_UNSIGNED_BYTE, Pixeles.Datos());
		}
		if (bCadena)
		{
			TArray<TArray<uint8>> Niveles;
			if (Cadena) Niveles = std::move(Cadena->Niveles);
			if (Niveles.IsEmpty()) CadenaDeMips(T->Mip0().GetData(), T->GetSizeX(), T->GetSizeY(), T->SRGB, *Conversion, Niveles, true);
			int32 W = T->GetSizeX(), H = T->GetSizeY();
			for (int32 L = 0; L < Niveles.Num(); ++L)
			{
				W = std::max(W / 2, 1);
				H = std::max(H / 2, 1);
				const FPixelesDeSubida Pixeles(Niveles[L].GetData(), GLsizeiptr(W) * H * 4);
				glTexImage2D(GL_TEXTURE_2D, L + 1, Interno, W, H, 0, DeSubida, GL_UNSIGNED_BYTE, Pixeles.Datos());
			}
			LiberarEnUnTrabajador(std::move(Niveles));
			bNivelesSubidos = true;
		}
		if (Cadena) LiberarEnUnTrabajador(std::move(Cadena));
	}
	else
	{
		if (E.bMips != bMips || !T->FilasCambiadasDesde(E.Version, Desde, Hasta)) Desde = 0, Hasta = T->GetSizeY();
		const FPixelesDeSubida Pixeles(T->Mip0().GetData() + size_t(Desde) * size_t(T->GetSizeX()) * 4, GLsizeiptr(T->GetSizeX()) * (Hasta - Desde) * 4);
		glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Desde, T->GetSizeX(), Hasta - Desde, Formato, GL_UNSIGNED_BYTE, Pixeles.Datos());
	}
	FilasSubidas += Hasta - Desde;
	if (bMips && !bNivelesSubidos) glGenerateMipmap(GL_TEXTURE_2D);
	Parametros(*T, bMips);
	E.Version = T->GetVersion();
	E.Ancho = T->GetSizeX();
	E.Alto = T->GetSizeY();
	E.bMips = bMips;
	++Subidas;
	return E.Nombre;
}

void FTexturasGL::Parametros(const UTexture2D& T, bool bMips)
{
	const GLint Cerca = T.Filter == TF_Nearest ? GL_NEAREST : GL_LINEAR;
	const GLint Lejos = !bMips ? Cerca : T.Filter == TF_Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Lejos);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Cerca);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Borde(T.AddressX));
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Borde(T.AddressY));
}

bool FTexturasGL::AlDia(const UTexture2D* T) const
{
	if (!T) return true;
	const FTextura* E = Texturas.Find(Clave(T));
	return E && E->Nombre && !E->Partes && E->Version == T->GetVersion();
}

bool FTexturasGL::PorPartes(const UTexture2D* T) const
{
	if (!T || !DeTamanoParaIrPorPartes(*T) || T->Filter == TF_Nearest || !MipsEnCPU(T) || T->Mip0().Num() < T->GetSizeX() * T->GetSizeY() * 4)
		return false;
	// One up already takes its changes as before (the rows that changed).
	const FTextura* E = Texturas.Find(Clave(T));
	return !E || !E->Nombre || E->Partes;
}

void FTexturasGL::EmpezarPorPartes(const UTexture2D* T)
{
	if (!PorPartes(T)) return;
	FTextura& E = Texturas.FindOrAdd(Clave(T));
	E.bUsada = true;
	E.Textura = T;
	if (E.Partes) return;
	if (!E.Nombre) E.Nombre = NuevaTextura();
	E.Partes = std::make_shared<FPorPartes>();
	++PorPartesEnCurso;
}

int64 FTexturasGL::SeguirPorPartes(int64 Texeles)
{
	if (PorPartesEnCurso == 0) return 0;
	// What is bound stays as it was.
	GLint Ligada = 0;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &Ligada);
	const int64 Antes = std::max<int64>(Texeles, 0);
	int64 Quedan = Antes;
	bool bUna = false; // at least one part a call
	for (auto& [K, E] : Texturas)
	{
		if (!E.Partes) continue;
		if (bUna && Quedan <= 0) break;
		const UTexture2D* T = E.Textura.Get();
		if (!T) continue; // let go at the next pruning
		bUna = true;
		if (SubirPartes(E, *T, Quedan, false))
		{
			E.Partes.reset();
			--PorPartesEnCurso;
		}
	}
	glBindTexture(GL_TEXTURE_2D, GLuint(Ligada));
	return Antes - Quedan;
}

bool FTexturasGL::SubirPartes(FTextura& E, const UTexture2D& T, int64& Texeles, bool bTodo)
{
	FPorPartes& P = *E.Partes;
	const int32 W = T.GetSizeX(), H = T.GetSizeY();
	if (P.Version != T.GetVersion() || (P.bAsignada && (E.Ancho != W || E.Alto != H)))
	{
		// Changed since it started: all again, from its new pixels.
		P = FPorPartes();
		P.Version = T.GetVersion();
	}
	if (!P.Cadena)
	{
		if (const auto Hecha = Preparadas.find(Clave(&T)); Hecha != Preparadas.end() && Hecha->second->Version == T.GetVersion())
			P.Cadena = std::move(Hecha->second);
		else P.Cadena = Lanzar(T);
		Preparadas.erase(Clave(&T));
	}
	glBindTexture(GL_TEXTURE_2D, E.Nombre);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	const GLenum Formato = T.GetPixelFormat() == PF_B8G8R8A8 ? GL_BGRA : GL_RGBA;
	const GLint Interno = T.SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
	if (!P.bAsignada)
	{
		// A storage made ahead of its size and kind, if one is left: specifying its first level again
		// keeps the storage it holds (the driver clears new storage, the whole chain's, where it is made).
		if (!TomarAdelantado(E, T) && (E.Ancho != W || E.Alto != H)) ++AlmacenesAlSubir;
		Parametros(T, true); // the storage of the whole chain (see De)
		glTexImage2D(GL_TEXTURE_2D, 0, Interno, W, H, 0, Formato, GL_UNSIGNED_BYTE, nullptr);
		P.bAsignada = true;
		E.Ancho = W;
		E.Alto = H;
	}
	bool bEnviada = false;
	auto Sigue = [&] { return bTodo || !bEnviada || Texeles > 0; };
	const int32 FilasPorParte = int32(std::clamp<int64>(TexelesPorParte / std::max(W, 1), 1, H));
	while (P.Filas < H && Sigue())
	{
		const int32 N = std::min(FilasPorParte, H - P.Filas);
		const FPixelesDeSubida Pixeles(T.Mip0().GetData() + size_t(P.Filas) * size_t(W) * 4, GLsizeiptr(W) * N * 4);
		glTexSubImage2D(GL_TEXTURE_2D, 0, 0, P.Filas, W, N, Formato, GL_UNSIGNED_BYTE, Pixeles.Datos());
		P.Filas += N;
		Texeles -= int64(N) * W;
		bEnviada = true;
	}
	if (P.Filas < H) return false;
	if (!P.Cadena->Tarea.IsCompleted())
	{
		if (!bTodo) return false; // the worker's levels at a later frame
		P.Cadena->Tarea.Wait();
	}
	const TArray<TArray<uint8>>& Niveles = P.Cadena->Cadena->Niveles;
	const GLenum FormatoDeNiveles = P.Cadena->Cadena->bRGBA ? GL_RGBA : Formato;
	while (P.Niveles < Niveles.Num() && Sigue())
	{
		const int32 L = P.Niveles + 1, NW = std::max(W >> L, 1), NH = std::max(H >> L, 1);
		const FPixelesDeSubida Pixeles(Niveles[P.Niveles].GetData(), GLsizeiptr(NW) * NH * 4);
		glTexImage2D(GL_TEXTURE_2D, L, Interno, NW, NH, 0, FormatoDeNiveles, GL_UNSIGNED_BYTE, Pixeles.Datos());
		++P.Niveles;
		Texeles -= int64(NW) * NH;
		bEnviada = true;
	}
	if (P.Niveles < Niveles.Num()) return false;
	Parametros(T, true);
	LiberarEnUnTrabajador(std::move(P.Cadena->Cadena));
	E.Version = T.GetVersion();
	E.bMips = true;
	FilasSubidas += H;
	++Subidas;
	return true;
}

void FTexturasGL::Adelantar(int32 Lado, int32 Numero)
{
	if (Lado <= 0)
	{
		// None of any side.
		for (FAdelantados& A : Adelantados)
			if (!A.Nombres.IsEmpty()) glDeleteTextures(GLsizei(A.Nombres.Num()), A.Nombres.GetData());
		Adelantados.Reset();
		return;
	}
	Numero = std::max(Numero, 0);
	FAdelantados* De = nullptr;
	for (FAdelantados& A : Adelantados)
		if (A.Lado == Lado) De = &A;
	if (!De)
	{
		if (Numero == 0) return;
		De = &Adelantados.Emplace_GetRef();
		De->Lado = Lado;
	}
	TArray<GLuint>& Nombres = De->Nombres;
	while (Nombres.Num() > Numero)
	{
		GLuint N = Nombres.Pop();
		glDeleteTextures(1, &N);
	}
	if (Nombres.Num() == Numero) return;
	GLint Ligada = 0;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &Ligada);
	while (Nombres.Num() < Numero)
	{
		// As a texture's first upload makes it: a mipmapped filter first, then the first level.
		GLuint N = 0;
		glGenTextures(1, &N);
		glBindTexture(GL_TEXTURE_2D, N);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, Lado, Lado, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
		Nombres.Add(N);
	}
	PodasSinAdelantado = 0;
	glBindTexture(GL_TEXTURE_2D, GLuint(Ligada));
}

bool FTexturasGL::TomarAdelantado(FTextura& E, const UTexture2D& T)
{
	if (!DeAlmacenAdelantado(T)) return false;
	for (FAdelantados& A : Adelantados)
		if (A.Lado == T.GetSizeX() && !A.Nombres.IsEmpty())
		{
			PodasSinAdelantado = 0;
			glDeleteTextures(1, &E.Nombre);
			E.Nombre = A.Nombres.Pop();
			glBindTexture(GL_TEXTURE_2D, E.Nombre);
			return true;
		}
	return false;
}

int32 FTexturasGL::NumAdelantados() const
{
	int32 N = 0;
	for (const FAdelantados& A : Adelantados) N += A.Nombres.Num();
	return N;
}

FLinearColor FTexturasGL::Media(const UTexture2D* T)
{
	if (!ConPixeles(T)) return FLinearColor::White;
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
	// Storages made ahead that none took for long are let go.
	if (NumAdelantados() > 0 && ++PodasSinAdelantado > PodasDeAdelantados) Adelantar(0, 0);
	// A chain made ahead and not taken by the next frame's end is let go (the worker's copy with it).
	for (auto It = Preparadas.begin(); It != Preparadas.end();)
	{
		if (!It->second->bUsada) It = Preparadas.erase(It);
		else
		{
			It->second->bUsada = false;
			++It;
		}
	}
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
			if (E.Partes) --PorPartesEnCurso;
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

void FTexturasGL::EsperarCopias()
{
	for (const UE::Tasks::FTask& C : Copias) C.Wait();
	Copias.Reset();
}

void FTexturasGL::Terminar()
{
	EsperarCopias();
	for (auto& [K, T] : Texturas)
		if (T.Nombre) glDeleteTextures(1, &T.Nombre);
	Texturas.Reset();
	PorPartesEnCurso = 0;
	Adelantar(0, 0);
	Medias.Reset();
	Preparadas.Reset();
}

bool FTexturasGL::MipsEnCPU(const UTexture2D* T) const
{
	return Conversion && MipsPorMitades(T->GetSizeX(), T->GetSizeY());
}

void FTexturasGL::Preparar(const UTexture2D* T)
{
	if (!T || T->Filter == TF_Nearest || !MipsEnCPU(T) || T->Mip0().Num() < T->GetSizeX() * T->GetSizeY() * 4) return;
	if (const FTextura* E = Texturas.Find(Clave(T)); E && E->Nombre) return; // uploaded: a change goes to the driver
	std::shared_ptr<FPreparada>& P = Preparadas.FindOrAdd(Clave(T));
	if (P && P->Version == T->GetVersion())
	{
		P->bUsada = true;
		return;
	}
	P = Lanzar(*T);
	P->bUsada = true;
}

std::shared_ptr<FTexturasGL::FPreparada> FTexturasGL::Lanzar(const UTexture2D& T)
{
	auto P = std::make_shared<FPreparada>();
	P->Version = T.GetVersion();
	// The chain is made from a copy: the texture's own pixels may be swapped for others (CambiarMip0) once
	// the game goes on. A worker takes it (EsperarCopias waits for it before then).
	P->Cadena = std::make_shared<FCadena>();
	const UE::Tasks::FTask Copia = UE::Tasks::Launch("CopiaDeTextura", [K = P->Cadena, T = &T] { K->Pixeles = T->Mip0(); });
	Copias.Add(Copia);
	// A large first level is shared with the pool: a 2048² chain made by one worker alone was still being
	// made when the picture asked for it, a frame later, and the picture waited for it (20–35 ms).
	// One that goes up whole (De) takes its first level from the copy, turned to RGBA here; one in parts
	// (SubirPartes) sends its first level from the texture while the worker makes the rest.
	const bool bGirar = T.GetPixelFormat() == PF_B8G8R8A8 && !DeTamanoParaIrPorPartes(T);
	P->Tarea = UE::Tasks::Launch("MipsDeTextura", [K = P->Cadena, Copia, W = T.GetSizeX(), H = T.GetSizeY(), bSRGB = T.SRGB, C = *Conversion, bGirar] {
		Copia.Wait();
		// The levels are made channel by channel, the fourth alpha: the same from either order.
		if (bGirar)
		{
			uint8* Texel = K->Pixeles.GetData();
			for (int64 I = 0, N = int64(K->Pixeles.Num()) / 4; I < N; ++I, Texel += 4) std::swap(Texel[0], Texel[2]);
			K->bRGBA = true;
		}
		CadenaDeMips(K->Pixeles.GetData(), W, H, bSRGB, C, K->Niveles, true);
		if (!bGirar) TArray<uint8>().swap(K->Pixeles); // the upload takes the first level from the texture
	});
	return P;
}

namespace
{
	GLuint ProgramaDePantalla(const char* Fragmentos)
	{
		static const char* Vertices = "#version 330 core\n"
		                              "void main() { gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 0.0, 1.0); }\n";
		FString Error;
		return CompilarPrograma(Vertices, Fragmentos, Error);
	}
}

void FTexturasGL::LeerConversion()
{
	if (Conversion) return;
	// What is bound and enabled comes back as it was.
	GLint Fbo = 0, Programa = 0, Vao = 0, Unidad = 0, Ligada = 0, Vista[4] = {};
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &Fbo);
	glGetIntegerv(GL_CURRENT_PROGRAM, &Programa);
	glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &Vao);
	glGetIntegerv(GL_ACTIVE_TEXTURE, &Unidad);
	glGetIntegerv(GL_VIEWPORT, Vista);
	glActiveTexture(GL_TEXTURE0);
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &Ligada);
	const GLenum Estados[] = {GL_FRAMEBUFFER_SRGB, GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_CULL_FACE, GL_STENCIL_TEST};
	bool Antes[std::size(Estados)];
	for (size_t I = 0; I < std::size(Estados); ++I)
	{
		Antes[I] = glIsEnabled(Estados[I]);
		glDisable(Estados[I]);
	}
	GLuint VaoVacio = 0, Destino = 0, Colores[3] = {};
	glGenVertexArrays(1, &VaoVacio);
	glBindVertexArray(VaoVacio);
	glGenFramebuffers(1, &Destino);
	glBindFramebuffer(GL_FRAMEBUFFER, Destino);
	glGenTextures(3, Colores);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	glPixelStorei(GL_PACK_ALIGNMENT, 4);
	auto Textura = [](GLuint T, GLint Interno, int32 W, int32 H, GLenum Tipo, const void* Datos) {
		glBindTexture(GL_TEXTURE_2D, T);
		glTexImage2D(GL_TEXTURE_2D, 0, Interno, W, H, 0, GL_RGBA, Tipo, Datos);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	};
	bool bLeida = false;
	auto C = std::make_unique<FConversionSRGB>();
	// Each 8-bit sRGB value as the sampler turns it into linear light, into a float target.
	uint8 Codigos[256 * 4];
	for (int32 I = 0; I < 256; ++I) Codigos[I * 4] = Codigos[I * 4 + 1] = Codigos[I * 4 + 2] = uint8(I), Codigos[I * 4 + 3] = 255;
	Textura(Colores[0], GL_SRGB8_ALPHA8, 256, 1, GL_UNSIGNED_BYTE, Codigos);
	Textura(Colores[1], GL_RGBA32F, 256, 1, GL_FLOAT, nullptr);
	// A linear value for each of the 2^20 steps across 0..1, into an sRGB target: the code it is written as.
	constexpr int32 Lado = 1024;
	Textura(Colores[2], GL_SRGB8_ALPHA8, Lado, Lado, GL_UNSIGNED_BYTE, nullptr);
	const GLuint Leer = ProgramaDePantalla("#version 330 core\nuniform sampler2D uCodigos; out vec4 Color;\n"
	                                        "void main() { Color = texelFetch(uCodigos, ivec2(gl_FragCoord.xy), 0); }\n");
	const GLuint Escribir = ProgramaDePantalla("#version 330 core\nout vec4 Color;\n"
	                                           "void main() { ivec2 P = ivec2(gl_FragCoord.xy); Color = vec4(vec3(float(P.y * 1024 + P.x) / 1048576.0), 1.0); }\n");
	if (Leer && Escribir)
	{
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colores[1], 0);
		if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
		{
			glViewport(0, 0, 256, 1);
			glUseProgram(Leer);
			glBindTexture(GL_TEXTURE_2D, Colores[0]);
			glUniform1i(glGetUniformLocation(Leer, "uCodigos"), 0); // asked here: the program goes at the end
			glDrawArrays(GL_TRIANGLES, 0, 3);
			float Lineal[256 * 4];
			glReadPixels(0, 0, 256, 1, GL_RGBA, GL_FLOAT, Lineal);
			for (int32 I = 0; I < 256; ++I) C->ALineal[I] = Lineal[I * 4];
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colores[2], 0);
			if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
			{
				glEnable(GL_FRAMEBUFFER_SRGB);
				glViewport(0, 0, Lado, Lado);
				glUseProgram(Escribir);
				glDrawArrays(GL_TRIANGLES, 0, 3);
				glDisable(GL_FRAMEBUFFER_SRGB);
				TArray<uint8> Escritos;
				Escritos.SetNum(Lado * Lado * 4);
				glReadPixels(0, 0, Lado, Lado, GL_RGBA, GL_UNSIGNED_BYTE, Escritos.GetData());
				// Each step between a value written as one code and the next written as another, found
				// among 4096 values between those two, one row of them for each step.
				float Desde[FConversionSRGB::MaximoDeCambios] = {};
				int32 N = 0;
				for (int32 I = 1; I < Lado * Lado; ++I)
				{
					const uint8 Antes = Escritos[size_t(I - 1) * 4], Ahora = Escritos[size_t(I) * 4];
					if (Antes == Ahora) continue;
					if (N == FConversionSRGB::MaximoDeCambios) break;
					Desde[N] = float(I - 1) / float(Lado * Lado);
					C->Umbral[N] = float(I) / float(Lado * Lado);
					C->Codigo[N++] = Ahora;
				}
				C->Cambios = N;
				bLeida = N < FConversionSRGB::MaximoDeCambios;
				constexpr int32 Pasos = 4096;
				constexpr float Paso = 1.f / 4294967296.f; // 2^-20 / 4096
				Textura(Colores[2], GL_SRGB8_ALPHA8, Pasos, N, GL_UNSIGNED_BYTE, nullptr);
				const GLuint Afinar =
					ProgramaDePantalla("#version 330 core\nuniform sampler2D uDesde; out vec4 Color;\n"
				                       "void main() { ivec2 P = ivec2(gl_FragCoord.xy);\n"
				                       "  Color = vec4(vec3(texelFetch(uDesde, ivec2(P.y, 0), 0).r + float(P.x) * (1.0 / 4294967296.0)), 1.0); }\n");
				if (bLeida && N > 0 && Afinar && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
				{
					Textura(Colores[1], GL_R32F, N, 1, GL_FLOAT, nullptr);
					glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, N, 1, 0, GL_RED, GL_FLOAT, Desde);
					glEnable(GL_FRAMEBUFFER_SRGB);
					glViewport(0, 0, Pasos, N);
					glUseProgram(Afinar);
					glUniform1i(glGetUniformLocation(Afinar, "uDesde"), 0);
					glDrawArrays(GL_TRIANGLES, 0, 3);
					glDisable(GL_FRAMEBUFFER_SRGB);
					Escritos.SetNum(Pasos * N * 4);
					glReadPixels(0, 0, Pasos, N, GL_RGBA, GL_UNSIGNED_BYTE, Escritos.GetData());
					for (int32 K = 0; K < N; ++K)
						for (int32 J = 0; J < Pasos; ++J)
							if (Escritos[(size_t(K) * Pasos + J) * 4] == C->Codigo[K])
							{
								C->Umbral[K] = std::max(Desde[K] + float(J) * Paso, K > 0 ? C->Umbral[K - 1] : 0.f);
								break;
							}
				}
				if (Afinar) glDeleteProgram(Afinar);
				C->Indexar();
				// Sound only if each value came back as itself.
				for (int32 I = 0; I < 256 && bLeida; ++I) bLeida = C->ASRGB(C->ALineal[I]) == I;
			}
		}
	}
	for (const GLuint P : {Leer, Escribir})
		if (P) glDeleteProgram(P);
	glDeleteTextures(3, Colores);
	glDeleteFramebuffers(1, &Destino);
	glDeleteVertexArrays(1, &VaoVacio);
	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Fbo));
	glUseProgram(GLuint(Programa));
	glBindVertexArray(GLuint(Vao));
	glBindTexture(GL_TEXTURE_2D, GLuint(Ligada));
	glActiveTexture(GLenum(Unidad));
	glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);
	for (size_t I = 0; I < std::size(Estados); ++I)
		if (Antes[I]) glEnable(Estados[I]);
	if (bLeida) Conversion = std::move(C);
	else UE_LOG(LogTemp, Display, "Las conversiones sRGB del driver no se leen: los niveles de las texturas los hace el driver");
}
