#pragma once
// A picture's GL commands kept to be sent later: on the context that recorded them, or once per
// vertical strip of the same target on several contexts of one share group, each on a thread of
// its own (FFranjas). The driver does vertex work, setup and binning on the thread that calls GL;
// a strip's draws scissored to it cost that thread only what falls in the strip.
//
// Recording takes only what a draw reads: programs and their uniforms (with their values), vertex
// arrays and their attributes, textures and units, uniform buffers, the fixed-function state and
// the draws. Whatever makes or fills objects (buffers, textures, programs, arrays' layouts) goes to
// the driver at once, as before: those objects are shared. What is not shared is made again on
// every strip's context, from the original (FClonesDeContexto): a vertex array from its layout, a
// framebuffer over the same attachments, a program from the same sources, read from its shaders
// (its uniforms are its own: two contexts setting one program's uniforms would race).
#include "CoreMinimal.h"
#include "GL.h"

#include <memory>
#include <unordered_map>
#include <vector>

class FClonesDeContexto;

// A vertex array's layout, as the driver holds it.
struct FDisposicionDeVao
{
	static constexpr int32 Atributos = 8;
	struct FAtributo
	{
		GLint bActivo = 0, Bufer = 0, Tamano = 4, Tipo = GL_FLOAT, bNormalizado = 0, bEntero = 0, Paso = 0, Divisor = 0;
		GLintptr Desde = 0;
		bool operator==(const FAtributo&) const = default;
	};
	FAtributo Atributo[Atributos];
	GLint Indices = 0; // the element buffer
	bool operator==(const FDisposicionDeVao&) const = default;
	// Of the vertex array bound on the current context.
	static FDisposicionDeVao DelLigado();
	// Onto the vertex array bound on the current context.
	void Aplicar() const;
};

class FListaDeDibujo
{
public:
	// With bGrabar false every call goes straight to the driver, as if there were no list.
	explicit FListaDeDibujo(bool bInGrabar = true) : bGrabar(bInGrabar) {}
	bool Grabando() const { return bGrabar; }
	// One that sends every call straight to the driver, for code drawing outside any list.
	static FListaDeDibujo& Directa();
	// An array changed outside the list since the list bound it (by code that makes or fills objects,
	// which goes to the driver at once): its layout is read again at its next binding.
	void CambiadoFuera(GLuint Vao) { DisposicionDe.erase(Vao); }
	// From now on recorded (after Empezar), or straight to the driver.
	void Grabar(bool bSi) { bGrabar = bSi; }
	// A new list over the current context's state now (the target, the viewport, what is bound and
	// enabled): sent elsewhere, it starts from that state.
	void Empezar();
	// The current context's vertex array binding as it was at Empezar (reading layouts binds arrays).
	void Acabar();

	void UseProgram(GLuint P);
	void Uniform1f(GLint L, float X);
	void Uniform1i(GLint L, GLint X);
	void Uniform3f(GLint L, float X, float Y, float Z);
	void Uniform4f(GLint L, float X, float Y, float Z, float W);
	void Uniform1fv(GLint L, GLsizei N, const float* V);
	void Uniform3fv(GLint L, GLsizei N, const float* V);
	void Uniform4fv(GLint L, GLsizei N, const float* V);
	void UniformMatrix4fv(GLint L, GLsizei N, const float* V);
	void UniformMatrix4fv(GLint L, GLsizei N, GLboolean bTraspuesta, const float* V);
	void BindVertexArray(GLuint V);
	void VertexAttrib4f(GLuint I, float X, float Y, float Z, float W);
	// Onto the bound vertex array, from Bufer (bound as the array buffer to point it).
	void VertexAttribPointer(GLuint I, GLint Tamano, GLenum Tipo, GLboolean bNormalizado, GLsizei Paso, GLintptr Desde, GLuint Bufer);
	// From the buffer bound as the array buffer now (binding buffers goes to the driver at once).
	void VertexAttribPointer(GLuint I, GLint Tamano, GLenum Tipo, GLboolean bNormalizado, GLsizei Paso, const void* Desde);
	void EnableVertexAttribArray(GLuint I);
	void VertexAttribDivisor(GLuint I, GLuint D);
	void ActiveTexture(GLenum Unidad);
	void BindTexture(GLenum Destino, GLuint T);
	void BindBufferRange(GLenum Destino, GLuint Punto, GLuint Bufer, GLintptr Desde, GLsizeiptr Bytes);
	void BindBufferBase(GLenum Destino, GLuint Punto, GLuint Bufer);
	void Enable(GLenum Cap);
	void Disable(GLenum Cap);
	void DepthFunc(GLenum F);
	void DepthMask(GLboolean B);
	void ColorMask(GLboolean R, GLboolean G, GLboolean B, GLboolean A);
	void StencilFunc(GLenum F, GLint Ref, GLuint Mascara);
	void StencilOp(GLenum Falla, GLenum FallaProfundidad, GLenum Pasa);
	void StencilMask(GLuint M);
	void BlendFuncSeparate(GLenum A, GLenum B, GLenum C, GLenum D);
	void CullFace(GLenum Cara);
	void ClearDepth(double D);
	void ClearStencil(GLint S);
	void ClearColor(float R, float G, float B, float A);
	void Clear(GLbitfield Mascara);
	void DrawArrays(GLenum Modo, GLint Primero, GLsizei N);
	void DrawElements(GLenum Modo, GLsizei N, GLenum Tipo, const void* Desde);
	void DrawElementsBaseVertex(GLenum Modo, GLsizei N, GLenum Tipo, const void* Desde, GLint Base);
	void DrawElementsInstancedBaseVertex(GLenum Modo, GLsizei N, GLenum Tipo, const void* Desde, GLsizei Instancias, GLint Base);
	void MultiDrawElementsBaseVertex(GLenum Modo, const GLsizei* N, GLenum Tipo, const void* const* Desde, GLsizei Cuantos, const GLint* Base);
	// The part sent so far to the rasteriser, on whichever context sends the list.
	void Flush();

	// Sends the list on the current context: with Clones, a context of the share group other than
	// the one that recorded it (its own arrays, framebuffer and programs); with X1 > X0 only the
	// columns X0 to X1 of the target are drawn (the scissor, left as it was found after).
	void Enviar(FClonesDeContexto* Clones, int32 X0 = 0, int32 X1 = 0) const;
	// What a strip's context makes before sending it: its copies of the list's programs and arrays.
	void Preparar(FClonesDeContexto& Clones) const;
	bool Vacia() const { return Ordenes.empty(); }
	int32 AnchoDelDestino() const { return Vista[2]; }
	// The target can be drawn into only on the recording context: a window's own framebuffer (no copy
	// elsewhere can draw into it), or one with a renderbuffer attached (the driver keeps one surface of
	// a renderbuffer for the whole share group and makes it again for each context that binds it:
	// contexts binding it at once free each other's). Textures attached give each context its own.
	bool SoloEnElSuyo() const
	{
		return Destino.Fbo == 0 || Destino.Color.Tipo == GL_RENDERBUFFER || Destino.Profundidad.Tipo == GL_RENDERBUFFER ||
		       Destino.Plantilla.Tipo == GL_RENDERBUFFER;
	}

	struct FAdjunto
	{
		GLint Tipo = 0, Nombre = 0, Nivel = 0;
		bool operator==(const FAdjunto&) const = default;
	};
	struct FDestino
	{
		GLint Fbo = 0;
		FAdjunto Color, Profundidad, Plantilla;
	};

private:
	bool bGrabar;
	std::vector<uint32> Ordenes;
	std::vector<FDisposicionDeVao> Disposiciones; // the layouts of the arrays bound, at their first binding
	std::unordered_map<GLuint, int32> DisposicionDe;
	std::vector<GLuint> Programas; // every program put in use
	FDestino Destino;
	GLint Vista[4] = {};
	GLint VaoAlEmpezar = 0;
	void* Contexto = nullptr; // the recording one, as CompilarPrograma tells its programs apart
	void Poner(uint32 Orden, std::initializer_list<uint32> Datos);
	void PonerFlotantes(uint32 Orden, GLint L, GLsizei N, int32 PorElemento, const float* V);
};

// A context's own copies of what its share group does not share, made from the originals on the
// recording context's share group. Made, used and let go on the one context (current there).
class FClonesDeContexto
{
public:
	~FClonesDeContexto();
	// Every copy let go; the context is current.
	void Terminar();
	// The copy of a program (made again when the original's name was compiled again since), its
	// uniforms' values copied from the original when made; 0 when its sources are unknown.
	GLuint Programa(GLuint Original);
	// The context the originals are of (ContextoActual where the list was recorded).
	void* ContextoDeLosOriginales = nullptr;
	// A location of the original's in the copy in use (the same where the driver linked them alike).
	GLint Ubicacion(GLint L) const;
	// The copy of a vertex array, with that layout unless it holds it already.
	GLuint Vao(GLuint Original, const FDisposicionDeVao* Disposicion);
	// The layout the copy of the bound array now holds, after the list changed it.
	FDisposicionDeVao* DisposicionEnUso();
	GLuint Fbo(const FListaDeDibujo::FDestino& Destino);
	bool bMismasUbicaciones = true; // of the program in use

private:
	struct FPrograma
	{
		GLuint Copia = 0;
		uint64 Serie = 0;
		std::unordered_map<GLint, GLint> Ubicaciones;
		bool bMismas = true;
	};
	struct FVao
	{
		GLuint Copia = 0;
		FDisposicionDeVao Disposicion;
	};
	struct FFbo
	{
		FListaDeDibujo::FDestino Destino;
		GLuint Copia = 0;
	};
	std::unordered_map<GLuint, FPrograma> Programas;
	std::unordered_map<GLuint, FVao> Vaos;
	std::vector<FFbo> Fbos;
	const FPrograma* EnUso = nullptr;
	FVao* VaoEnUso = nullptr;
};
