#pragma once
// The offscreen OpenGL context: EGL on Mesa's surfaceless platform (no display,
// no window system), a framebuffer object to draw into, and shader helpers.
#include "CoreMinimal.h"
#include "GL.h"

#include <chrono>
#include <memory>
#include <string>

class FContextoGL
{
public:
	~FContextoGL() { Terminar(); }
	// An OpenGL 3.3 core context made current on this thread; on failure the reason.
	// Mesa's shader cache goes to the folder given.
	bool Iniciar(const FString& CarpetaDeCache, FString& Motivo);
	// EGL hands every caller of the process the same display: Terminar leaves it initialised while
	// another context made by Iniciar holds it, since terminating it takes every context of it away.
	// Takes the context already current on this thread (a window's) instead of making one.
	bool IniciarSobreElActual(FString& Motivo);
	// Another context of this one's share group (made by Iniciar), to be made current on another
	// thread: a strip's (FFranjas). Null where it cannot be made.
	std::unique_ptr<class FContextoDeFranja> NuevoContextoDeFranja() const;
	void Terminar();
	// An offscreen context made on one thread is let go there and taken by another.
	void Soltar();
	bool HacerActual();
	// Makes this context current again where another took its place on this thread (another context
	// made and let go, as a second renderer or a tool does); false where it cannot be made current.
	bool SerElActual();
	// Colour and depth targets of the size, bound for drawing. There are two colour targets over one
	// depth target: the one in use is drawn into, the other may hold a picture being shown meanwhile.
	bool PrepararDestino(int32 Ancho, int32 Alto, FString& Motivo);
	// The world drawn smaller: colour and depth targets of that size beside the target in use (also two, one
	// for each), bound for drawing; AmpliarAlDestino then scales the picture up into the target in use
	// (filtered) and binds that one, for the canvas over it at full size.
	bool PrepararDestinoReducido(int32 Ancho, int32 Alto, FString& Motivo);
	void AmpliarAlDestino();
	// Drawing goes on into the other colour target (prepared at the next PrepararDestino); the one in use
	// is left as it is.
	void OtroDestino() { EnUso = 1 - EnUso; }
	int32 DestinoEnUso() const { return EnUso; }
	// From now on the targets are textures, not renderbuffers (none is drawn into or read elsewhere as this
	// is called; they are made again at PrepararDestino). The driver keeps one surface of a renderbuffer
	// for the whole share group and makes it again for each context that binds a framebuffer over it:
	// contexts drawing strips of the picture at once into one (a window's two targets, bound in turn)
	// freed each other's. A texture attached to each context's own framebuffer has one for each.
	void DestinosDeTexturas();
	bool DeTexturas() const { return bDeTexturas; }
	// A colour target's renderbuffer, or texture (DeTexturas; a name every context of the share group knows), and its size.
	GLuint ColorDe(int32 Destino) const { return Destinos[Destino].Color; }
	int32 AnchoDe(int32 Destino) const { return Destinos[Destino].Ancho; }
	int32 AltoDe(int32 Destino) const { return Destinos[Destino].Alto; }
	// The drawn picture as BGRA rows, top to bottom.
	void LeerPixeles(TArray<uint8>& BGRA) const;
	// Depth maps to [0, 1] (reversed, so far away keeps its precision); false on drivers without it.
	bool bProfundidadDeCeroAUno = false;
	// The driver reads pixels top row first when asked (GL_MESA_pack_invert).
	bool bLecturaInvertida = false;
	// A window's context whose calls Mesa runs on a driver thread of its own (glthread: the
	// environment's mesa_glthread=true when the context was made, as Mesa reads it).
	bool bHiloDelControlador = false;
	int32 Ancho() const { return Destinos[EnUso].Ancho; }
	int32 Alto() const { return Destinos[EnUso].Alto; }
	// Copies the drawn picture to the current window's back buffer, same size. The software
	// rasteriser waits here for the picture to be filled in.
	void CopiarALaVentana() const;
	// The same from another context of the share group, current on this thread (framebuffers are not
	// shared: one is made for the copy): a colour target of that size to its window's back buffer.
	static void CopiarColorALaVentana(GLuint Color, bool bTextura, int32 Ancho, int32 Alto);

private:
	bool ComprobarVersion(FString& Motivo);
	bool bAjeno = false; // the context belongs to a window
	void* Pantalla = nullptr; // EGLDisplay
	void* Contexto = nullptr; // EGLContext
	void* Superficie = nullptr; // EGLSurface, only when the driver cannot go without one
	void* Configuracion = nullptr; // EGLConfig
	struct FDestino
	{
		GLuint Fbo = 0, Color = 0;
		int32 Ancho = 0, Alto = 0;
	};
	FDestino Destinos[2];
	int32 EnUso = 0;
	GLuint Profundidad = 0;
	int32 AnchoDeProfundidad = 0, AltoDeProfundidad = 0;
	FDestino Reducidos[2]; // PrepararDestinoReducido's, over a depth target of their own
	GLuint ProfundidadReducida = 0;
	int32 AnchoReducido = 0, AltoReducido = 0;
	bool DentroDelMaximo(int32 W, int32 H, FString& Motivo);
	// Makes (again, at another size) a colour target and the depth target it goes with, attached to its framebuffer.
	bool HacerDestino(FDestino& D, GLuint& Prof, int32& AnchoProf, int32& AltoProf, int32 W, int32 H, FString& Motivo);
	// The same, then bound for drawing over the whole of it.
	bool PrepararYLigar(FDestino& D, GLuint& Prof, int32& AnchoProf, int32& AltoProf, int32 W, int32 H, FString& Motivo);
	void OlvidarDestinos();
	void BorrarDestinos();
	bool bDeTexturas = false;
	GLint MaximoDeDestino = 0; // the driver's largest target side
};

// The current context is of that version or later, or has that extension.
bool ContextoConFuncion(int32 Mayor, int32 Menor, const char* Extension);
// Whether the current context names the extension.
bool TieneExtension(const char* Extension);

// A new buffer's, vertex array's, texture's or query's name for the current context, from the reserve filled for it
// (FReservaDeNombres: making names waits for the driver's thread), else made at once.
GLuint NuevoBufer();
GLuint NuevoVao();
GLuint NuevaTextura();
GLuint NuevaConsulta();
// Fills the current context's reserves; call where the driver has just run every command sent.
void RellenarNombres();
void OlvidarNombres(); // the current context goes away
// A new buffer of that size mapped for writing for good (persistent, coherent): its name, and where it
// is mapped in Mapeado; 0 (and nothing left) where the driver cannot map it.
GLuint BuferMapeado(GLsizeiptr Bytes, uint8*& Mapeado);
// Unmapped and let go (the driver keeps what draws sent still read); both back to none.
void SoltarBuferMapeado(GLuint& Bufer, uint8*& Mapeado);

// Where the driver keeps compiled shaders; read when a context is made, so set before.
void UsarCarpetaDeCacheDeShaders(const FString& Carpeta);
// The software rasteriser's thread count for a window's process, chosen from the processors free now unless
// the person running the game set it (LP_NUM_THREADS); read when the driver starts, so set before the first
// context. The count, and in Libres the free processors measured (-1 where it was set outside).
int32 ElegirHilosDelRasterizador(double& Libres);
// The software rasteriser makes each program's code without its optimiser's passes (a fraction of the
// time, the same pixels), unless the person running the game set its options: for a process that draws a
// few pictures and no window, where making the code costs more than running it. Read when the driver
// starts, so set before the first context.
void CompilarShadersSinOptimizar();

// Compiles and links a program; 0 and the driver's message on failure.
GLuint CompilarPrograma(const char* Vertices, const char* Fragmentos, FString& Error);

// What the calling thread has handed the driver since it started: the bytes of buffers' data
// (DatosDeBufer, ParteDeBufer) and of textures' pixels (FPixelesDeSubida), and the programs it
// compiled (CompilarPrograma) with the milliseconds they took. Counted per thread, so that the
// drawing thread's frames are told apart from the warm-up's helpers.
struct FEnviosDelHilo
{
	int64 BytesDeBuferes = 0, BytesDeTexturas = 0;
	double MsDeSubidas = 0; // in those calls
	double MsDeTexturas = 0; // in the uploads of textures, with what they wait for (their levels, made here or by a worker)
	int32 Programas = 0;
	double MsDeProgramas = 0;
};
FEnviosDelHilo& EnviosDelHilo();
// Adds the milliseconds it lived to *Destino as it goes (nothing, given none).
class FMsEn
{
public:
	explicit FMsEn(double* InDestino) : Destino(InDestino), Desde(std::chrono::steady_clock::now()) {}
	~FMsEn()
	{
		if (Destino) *Destino += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Desde).count();
	}
	FMsEn(const FMsEn&) = delete;
	FMsEn& operator=(const FMsEn&) = delete;

private:
	double* Destino;
	std::chrono::steady_clock::time_point Desde;
};
// Which of CompilarPrograma's compilations made the program of that name with that context current
// (ContextoActual, where it was compiled; one deleted may come back under another's name). 0 for a
// name it did not make there.
uint64 SerieDePrograma(void* Contexto, GLuint Programa);
// The sources CompilarPrograma made that program from with that context current; false for one it did not make there.
bool FuentesDePrograma(void* Contexto, GLuint Programa, std::string& Vertices, std::string& Fragmentos);
// The current context as CompilarPrograma tells contexts apart (EGL's; none for a window's of another system).
void* ContextoActual();

// A uniform's location in a program made by CompilarPrograma, asked of the driver once: the
// frame asks for hundreds, and each question is a look-up by name there (and a wait for
// every command sent, where the driver runs the commands on a thread of its own).
GLint UbicacionDeUniforme(GLuint Programa, const char* Nombre);

// A buffer's data handed to the driver in pieces of at most PiezaDeBufer bytes: where the driver runs
// the commands on a thread of its own (Mesa's glthread), it copies a call's data into its queue up to
// some 8 KiB, and a larger call waits there for every command sent before it and runs them itself.
// DatosDeBufer gives the bound buffer new storage of that size (glBufferData), ParteDeBufer writes
// part of it (glBufferSubData). The queue holds only some tens of kilobytes: data over
// MasQueEnPiezas (a mesh's upload) goes in one call, one wait, instead of hundreds of hand-overs
// between the two threads, each a wait of its own (and a long one on a busy machine).
// Where SubidasHechas is called (by a window whose calls go to a driver's thread, after its swap), data over MasQueEnPiezas in that
// context goes instead into a buffer mapped for good (FFlujoMapeado) and is copied from there by the
// driver (glCopyBufferSubData): no wait at all.
constexpr GLsizeiptr PiezaDeBufer = 4096, MasQueEnPiezas = 32768;
void SubidasHechas(); // the current context has run every command sent
void DatosDeBufer(GLenum Destino, GLsizeiptr Bytes, const void* Datos, GLenum Uso);
void ParteDeBufer(GLenum Destino, GLintptr Desde, GLsizeiptr Bytes, const void* Datos);

// Static buffers made ahead of a coming picture's uploads, one of each size given, in the current
// context (those made before and not taken are deleted first). The driver zero-fills a buffer's
// storage as it makes it: their pages are faulted in on the thread that makes them (a worker holding
// the picture's context while the world steps), and the upload then only copies its data.
void AdelantarBuferes(const TArray<int64>& Bytes);
// A new buffer bound to Destino with those bytes (as DatosDeBufer gives them): one AdelantarBuferes
// made of exactly that size in the current context, if there is one left and Uso is GL_STATIC_DRAW.
GLuint BuferConDatos(GLenum Destino, GLsizeiptr Bytes, const void* Datos, GLenum Uso);
int32 BuferesAdelantados(); // made ahead in the current context and not taken

// The pixels of one texture call (glTexImage2D, glTexSubImage2D) in the current context. Where the driver
// runs the calls on a thread of its own, a call given pixels in memory waits there for every command sent
// before it; where SubidasHechas is called, they are copied instead into the buffer mapped for good and it
// is bound as the unpack buffer while this lives: the call reads them from there (Datos() is then their
// offset). Else, or without pixels, Datos() is the pointer given.
class FPixelesDeSubida
{
public:
	FPixelesDeSubida(const void* InDatos, GLsizeiptr Bytes);
	~FPixelesDeSubida();
	FPixelesDeSubida(const FPixelesDeSubida&) = delete;
	FPixelesDeSubida& operator=(const FPixelesDeSubida&) = delete;
	const void* Datos() const { return Puntero; }

private:
	// Lives through the call that takes the pixels.
	FMsEn Medir{&EnviosDelHilo().MsDeSubidas};
	const void* Puntero;
	bool bLigado = false;
};

// Data the driver reads straight from memory written here, with no call to hand it over (one over
// MasQueEnPiezas would wait for every command sent before it, where the driver has a thread of its
// own): a buffer mapped for good, written on from its start again once the owner says that every
// command sent before is done (Hecho: a window's swap returned, pixels were read back). Full before
// that, it is made anew, larger, the old one left to the draws that still read it; past MaximoDeBytes
// the caller hands its data over as before. Without buffer storage nothing is written.
class FFlujoMapeado
{
public:
	~FFlujoMapeado() { Terminar(); }
	// Where the data went: the buffer and the offset (a multiple of Alineado); false when it did not.
	bool Escribir(const void* Datos, GLsizeiptr Bytes, GLsizeiptr Alineado, GLuint& Bufer, GLintptr& Desde);
	void Hecho() { Escrito = 0; }
	void Terminar();
	static constexpr GLsizeiptr MinimoDeBytes = 1 << 20, MaximoDeBytes = 32 << 20;

private:
	bool Hacer(GLsizeiptr Bytes);
	GLuint Bufer = 0;
	uint8* Mapeado = nullptr;
	GLsizeiptr Tamano = 0, Escrito = 0;
	int32 Estado = 0; // 0 not asked yet, 1 the context maps buffers for good, -1 it cannot
};
