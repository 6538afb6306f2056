/*
 * Turns GL calls into a stream of 32-bit words in Ordenes and plays them back later, on the
 * recording context or on another one of its share group. Empezar opens a list by writing the
 * context's present state at its head, the drawing calls append to it, and Acabar restores the
 * array binding that recording disturbed. Enviar walks the stream once from start to end and
 * issues the real calls. For another context, Preparar first fills an FClonesDeContexto, and
 * Enviar then asks it for the local program, array, framebuffer and uniform locations in place of
 * the recorded names. The clones remember the program and array last asked for, so locations and
 * attribute changes are resolved against those.
 */
#include "ListaDeDibujo.h"

#include "ContextoGL.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace
{
	// The high 16 bits of each command's header word. A new entry needs a case in Enviar that
	// reads its payload in exactly the order the recording method wrote it.
	enum EOrden : uint32
	{
		OPrograma, OUniforme1f, OUniforme1i, OUniforme3f, OUniforme4f, OUniformes1f, OUniformes3f, OUniformes4f, OMatrices4f,
		OVao, OAtributo4f, OPuntero, OActivarAtributo, ODivisor, OUnidad, OTextura, OBuferDePunto, OActivar, ODesactivar,
		OFuncionDeProfundidad, OMascaraDeProfundidad, OMascaraDeColor, OFuncionDePlantilla, OOperacionDePlantilla,
		OMascaraDePlantilla, OMezcla, OCara, OLimpiarProfundidad, OLimpiarPlantilla, OLimpiarColor, OLimpiar, OArrays,
		OElementos, OElementosDesde, OInstancias, OVarios, OEntregar, ORecorteDelClip, OCaraDelante, OVerticeQueManda, ORangoDeProfundidad,
		ODesplazamiento,
	};
	// Floats travel through the word stream by bit pattern, not by value: B(1.0f) is 0x3F800000
	// and F gives back exactly 1.0f.
	uint32 B(float F) { return std::bit_cast<uint32>(F); }
	float F(uint32 U) { return std::bit_cast<float>(U); }
	// These pointers are byte offsets into the bound element buffer, not addresses, so one word
	// holds them as long as the offset is below 4 GiB.
	uint32 Puntero(const void* P) { return uint32(reinterpret_cast<uintptr_t>(P)); }
	const void* Desde(uint32 U) { return reinterpret_cast<const void*>(uintptr_t(U)); }

	// What the list starts from: the state it may change, read from the recording context.
	constexpr GLenum Capacidades[] = {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_CLAMP, GL_POLYGON_OFFSET_FILL, GL_FRAMEBUFFER_SRGB, GL_DITHER};
	// Texture bindings are carried over for units 0 to 3. A binding on a higher unit reaches
	// another context only if it is made while the list records.
	constexpr int32 Unidades = 4;
	constexpr GLenum DestinosDeTextura[] = {GL_TEXTURE_2D, GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BUFFER};
	// Runs parallel to DestinosDeTextura: entry D here is the query that reads the binding of
	// target D there, so both must grow together and in the same order.
	constexpr GLenum EnlacesDeTextura[] = {GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_2D_ARRAY, GL_TEXTURE_BINDING_BUFFER};
	// Uniform buffer binding points 0 to 3 are read at the start of a list.
	constexpr int32 PuntosDeBufer = 4;

	GLint Entero(GLenum Q)
	{
		GLint V = 0;
		glGetIntegerv(Q, &V);
		return V;
	}

	FListaDeDibujo::FAdjunto Adjunto(GLenum Punto)
	{
		FListaDeDibujo::FAdjunto A;
		glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, Punto, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &A.Tipo);
		// An empty attachment keeps name and level at 0, so two empty ones compare equal. Fbo
		// relies on that when it looks for a framebuffer to reuse.
		if (A.Tipo == GL_NONE) return A;
		glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, Punto, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &A.Nombre);
		if (A.Tipo == GL_TEXTURE) glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, Punto, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, &A.Nivel);
		return A;
	}

	// Needs the framebuffer to be filled bound as the draw framebuffer. An attachment of type
	// GL_NONE matches neither branch and leaves the point empty.
	void Adjuntar(GLenum Punto, const FListaDeDibujo::FAdjunto& A)
	{
		if (A.Tipo == GL_RENDERBUFFER) glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, Punto, GL_RENDERBUFFER, GLuint(A.Nombre));
		else if (A.Tipo == GL_TEXTURE) glFramebufferTexture(GL_DRAW_FRAMEBUFFER, Punto, GLuint(A.Nombre), A.Nivel);
	}

	// How many floats (or integers) a uniform of the type holds, and whether they are integers; 0 for a type not copied.
	int32 Componentes(GLenum Tipo, bool& bEnteros)
	{
		// The float types are tried first. Only when none matches does the flag turn true for the
		// second switch, so it means nothing when the result is 0.
		bEnteros = false;
		switch (Tipo)
		{
		case GL_FLOAT: return 1;
		case GL_FLOAT_VEC2: return 2;
		case GL_FLOAT_VEC3: return 3;
		case GL_FLOAT_VEC4: return 4;
		case GL_FLOAT_MAT3: return 9;
		case GL_FLOAT_MAT4: return 16;
		default: break;
		}
		bEnteros = true;
		switch (Tipo)
		{
		case GL_INT:
		case GL_BOOL:
		// A sampler's value is the number of its texture unit, so it is copied as a single
		// integer.
		case GL_SAMPLER_2D:
		case GL_SAMPLER_2D_SHADOW:
		case GL_SAMPLER_2D_ARRAY:
		case GL_SAMPLER_BUFFER:
		case GL_SAMPLER_3D:
		case GL_SAMPLER_CUBE: return 1;
		case GL_INT_VEC2:
		case GL_BOOL_VEC2: return 2;
		case GL_INT_VEC3:
		case GL_BOOL_VEC3: return 3;
		case GL_INT_VEC4:
		case GL_BOOL_VEC4: return 4;
		default: return 0;
		}
	}

	// The values of the original's uniforms into the copy in use, and where each of the original's locations is in it.
	void CopiarUniformes(GLuint Original, GLuint Copia, std::unordered_map<GLint, GLint>& Ubicaciones, bool& bMismas)
	{
		GLint N = 0;
		glGetProgramiv(Original, GL_ACTIVE_UNIFORMS, &N);
		bMismas = true;
		char Nombre[256];
		for (GLint I = 0; I < N; ++I)
		{
			GLint Tamano = 0;
			GLenum Tipo = 0;
			glGetActiveUniform(Original, GLuint(I), sizeof(Nombre), nullptr, &Tamano, &Tipo, Nombre);
			std::string Base(Nombre);
			// GL reports an array under its first element. "Pesos[0]" of size 3 is cut to "Pesos",
			// then asked for as Pesos[0], Pesos[1] and Pesos[2], since each element has a location
			// of its own. With size 1 the bare name finds the same location.
			if (const size_t C = Base.find('['); C != std::string::npos) Base.resize(C);
			bool bEnteros = false;
			const int32 K = Componentes(Tipo, bEnteros);
			for (GLint E = 0; E < Tamano; ++E)
			{
				const std::string Elemento = Tamano > 1 ? Base + "[" + std::to_string(E) + "]" : Base;
				const GLint LO = glGetUniformLocation(Original, Elemento.c_str());
				if (LO < 0) continue; // in a uniform block
				const GLint LC = glGetUniformLocation(Copia, Elemento.c_str());
				// Stored even when LC is -1: the location then maps to -1, which glUniform ignores
				// without an error.
				Ubicaciones[LO] = LC;
				// Stays true only if every location matches, which lets Enviar skip the map lookup
				// on each uniform.
				bMismas = bMismas && LO == LC;
				// A type that Componentes does not know still has its location mapped. Only its
				// present value is not carried over.
				if (K == 0 || LC < 0) continue;
				if (bEnteros)
				{
					GLint V[4] = {};
					glGetUniformiv(Original, LO, V);
					if (K == 1) glUniform1iv(LC, 1, V);
					else if (K == 2) glUniform2iv(LC, 1, V);
					else if (K == 3) glUniform3iv(LC, 1, V);
					else glUniform4iv(LC, 1, V);
					continue;
				}
				// Sixteen floats hold the largest type handled, a 4x4 matrix. GL returns matrices
				// column by column, which is why they are written back with GL_FALSE for
				// transpose.
				float V[16] = {};
				glGetUniformfv(Original, LO, V);
				if (K == 1) glUniform1fv(LC, 1, V);
				else if (K == 2) glUniform2fv(LC, 1, V);
				else if (K == 3) glUniform3fv(LC, 1, V);
				else if (K == 4) glUniform4fv(LC, 1, V);
				else if (K == 9) glUniformMatrix3fv(LC, 1, GL_FALSE, V);
				else glUniformMatrix4fv(LC, 1, GL_FALSE, V);
			}
		}
		// Which binding point a uniform block reads from is state of the program, so the copy
		// would otherwise start with the points its own linking gave it. Blocks are matched by
		// name because their indices may differ between the two.
		GLint Bloques = 0;
		glGetProgramiv(Original, GL_ACTIVE_UNIFORM_BLOCKS, &Bloques);
		for (GLint I = 0; I < Bloques; ++I)
		{
			GLint Punto = 0;
			glGetActiveUniformBlockiv(Original, GLuint(I), GL_UNIFORM_BLOCK_BINDING, &Punto);
			glGetActiveUniformBlockName(Original, GLuint(I), sizeof(Nombre), nullptr, Nombre);
			const GLuint EnLaCopia = glGetUniformBlockIndex(Copia, Nombre);
			if (EnLaCopia != GL_INVALID_INDEX) glUniformBlockBinding(Copia, EnLaCopia, GLuint(Punto));
		}
	}
}

// Reads the array through the context's current binding, so the caller binds it first, as
// BindVertexArray does.
FDisposicionDeVao FDisposicionDeVao::DelLigado()
{
	FDisposicionDeVao D;
	D.Indices = Entero(GL_ELEMENT_ARRAY_BUFFER_BINDING);
	for (GLuint I = 0; I < GLuint(Atributos); ++I)
	{
		FAtributo& A = D.Atributo[I];
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &A.bActivo);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &A.Bufer);
		// An attribute that is neither enabled nor tied to a buffer keeps the defaults, so
		// leftover settings on it do not make two layouts compare as different.
		if (!A.bActivo && !A.Bufer) continue;
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_SIZE, &A.Tamano);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_TYPE, &A.Tipo);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &A.bNormalizado);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &A.bEntero);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &A.Paso);
		glGetVertexAttribiv(I, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &A.Divisor);
		void* P = nullptr;
		glGetVertexAttribPointerv(I, GL_VERTEX_ATTRIB_ARRAY_POINTER, &P);
		A.Desde = GLintptr(reinterpret_cast<uintptr_t>(P));
	}
	return D;
}

void FDisposicionDeVao::Aplicar() const
{
	// The element buffer binding belongs to the vertex array, so this lands in whichever array is
	// bound at this moment.
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(Indices));
	for (GLuint I = 0; I < GLuint(Atributos); ++I)
	{
		const FAtributo& A = Atributo[I];
		if (A.Bufer)
		{
			// glVertexAttribPointer takes its source from the buffer bound as the array buffer at
			// the time of the call, so each attribute binds its own before being pointed.
			glBindBuffer(GL_ARRAY_BUFFER, GLuint(A.Bufer));
			const void* P = reinterpret_cast<const void*>(uintptr_t(A.Desde));
			if (A.bEntero) glVertexAttribIPointer(I, A.Tamano, GLenum(A.Tipo), A.Paso, P);
			else glVertexAttribPointer(I, A.Tamano, GLenum(A.Tipo), GLboolean(A.bNormalizado), A.Paso, P);
		}
		glVertexAttribDivisor(I, GLuint(A.Divisor));
		if (A.bActivo) glEnableVertexAttribArray(I);
		else glDisableVertexAttribArray(I);
	}
	glBindBuffer(GL_ARRAY_BUFFER, 0);
}

FListaDeDibujo& FListaDeDibujo::Directa()
{
	// One for each thread, so threads drawing outside a list do not share an object.
	thread_local FListaDeDibujo D(false);
	return D;
}

// A command is one header word, with the order above and the payload's word count below, followed
// by the payload. Uniform3f at location 5 is order 3 with four words: 0x00030004, 5, then the
// three floats. The count has 16 bits, so a payload must stay within 65535 words.
void FListaDeDibujo::Poner(uint32 Orden, std::initializer_list<uint32> Datos)
{
	Ordenes.push_back((Orden << 16) | uint32(Datos.size()));
	Ordenes.insert(Ordenes.end(), Datos.begin(), Datos.end());
}

// The payload is the location, the element count and the raw floats: two vec4 give a count of 2 +
// 8 = 10 words. The values are copied here, so the caller may reuse V as soon as this returns. For
// matrices the 16-bit word count allows 4095 at most, 2 + 4095 * 16 = 65522.
void FListaDeDibujo::PonerFlotantes(uint32 Orden, GLint L, GLsizei N, int32 PorElemento, const float* V)
{
	const size_t Cuantos = size_t(N) * size_t(PorElemento);
	Ordenes.push_back((Orden << 16) | uint32(2 + Cuantos));
	Ordenes.push_back(uint32(L));
	Ordenes.push_back(uint32(N));
	const size_t Antes = Ordenes.size();
	Ordenes.resize(Antes + Cuantos);
	std::memcpy(Ordenes.data() + Antes, V, Cuantos * sizeof(float));
}

void FListaDeDibujo::Empezar()
{
	Ordenes.clear();
	Disposiciones.clear();
	DisposicionDe.clear();
	Programas.clear();
	// When not recording, the old list is dropped and nothing is read from GL, so Destino, Vista
	// and Contexto keep what they held.
	if (!bGrabar) return;
	Destino.Fbo = Entero(GL_DRAW_FRAMEBUFFER_BINDING);
	// Framebuffer 0 has no attachments of this kind to read. Its number alone marks the target as
	// the window's own.
	if (Destino.Fbo)
	{
		Destino.Color = Adjunto(GL_COLOR_ATTACHMENT0);
		Destino.Profundidad = Adjunto(GL_DEPTH_ATTACHMENT);
		Destino.Plantilla = Adjunto(GL_STENCIL_ATTACHMENT);
	}
	glGetIntegerv(GL_VIEWPORT, Vista);
	Contexto = ContextoActual();
	// Kept for Acabar, because the BindVertexArray at the end of this method leaves array 0 bound
	// in the driver.
	VaoAlEmpezar = Entero(GL_VERTEX_ARRAY_BINDING);
	// The state the list may change, as it is now: another context starts from its own.
	for (const GLenum C : Capacidades) Poner(glIsEnabled(C) ? OActivar : ODesactivar, {C});
	Poner(OFuncionDeProfundidad, {uint32(Entero(GL_DEPTH_FUNC))});
	Poner(OMascaraDeProfundidad, {uint32(Entero(GL_DEPTH_WRITEMASK))});
	GLboolean M[4] = {};
	glGetBooleanv(GL_COLOR_WRITEMASK, M);
	Poner(OMascaraDeColor, {M[0], M[1], M[2], M[3]});
	Poner(OFuncionDePlantilla, {uint32(Entero(GL_STENCIL_FUNC)), uint32(Entero(GL_STENCIL_REF)), uint32(Entero(GL_STENCIL_VALUE_MASK))});
	Poner(OOperacionDePlantilla, {uint32(Entero(GL_STENCIL_FAIL)), uint32(Entero(GL_STENCIL_PASS_DEPTH_FAIL)), uint32(Entero(GL_STENCIL_PASS_DEPTH_PASS))});
	Poner(OMascaraDePlantilla, {uint32(Entero(GL_STENCIL_WRITEMASK))});
	Poner(OMezcla, {uint32(Entero(GL_BLEND_SRC_RGB)), uint32(Entero(GL_BLEND_DST_RGB)), uint32(Entero(GL_BLEND_SRC_ALPHA)), uint32(Entero(GL_BLEND_DST_ALPHA))});
	Poner(OCara, {uint32(Entero(GL_CULL_FACE_MODE))});
	Poner(OCaraDelante, {uint32(Entero(GL_FRONT_FACE))});
	Poner(OVerticeQueManda, {uint32(Entero(GL_PROVOKING_VERTEX))});
	{
		float R[2] = {};
		glGetFloatv(GL_DEPTH_RANGE, R);
		Poner(ORangoDeProfundidad, {B(R[0]), B(R[1])});
		// This Unidades hides the constant of the same name. The braces end it before the texture
		// loop further down, which needs the constant.
		float Factor = 0.f, Unidades = 0.f;
		glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &Factor);
		glGetFloatv(GL_POLYGON_OFFSET_UNITS, &Unidades);
		Poner(ODesplazamiento, {B(Factor), B(Unidades)});
	}
	// Where depth maps (a context that has clip control set it for every picture).
	if (ContextoConFuncion(4, 5, "GL_ARB_clip_control")) Poner(ORecorteDelClip, {uint32(Entero(GL_CLIP_ORIGIN)), uint32(Entero(GL_CLIP_DEPTH_MODE))});
	float Fondo[4] = {};
	glGetFloatv(GL_DEPTH_CLEAR_VALUE, Fondo);
	Poner(OLimpiarProfundidad, {B(Fondo[0])});
	Poner(OLimpiarPlantilla, {uint32(Entero(GL_STENCIL_CLEAR_VALUE))});
	glGetFloatv(GL_COLOR_CLEAR_VALUE, Fondo);
	Poner(OLimpiarColor, {B(Fondo[0]), B(Fondo[1]), B(Fondo[2]), B(Fondo[3])});
	// The value a disabled attribute supplies is state of the context, not of a vertex array, so
	// no layout carries it.
	for (GLuint I = 0; I < GLuint(FDisposicionDeVao::Atributos); ++I)
	{
		float V[4] = {};
		glGetVertexAttribfv(I, GL_CURRENT_VERTEX_ATTRIB, V);
		Poner(OAtributo4f, {I, B(V[0]), B(V[1]), B(V[2]), B(V[3])});
	}
	for (GLuint I = 0; I < GLuint(PuntosDeBufer); ++I)
	{
		GLint Bufer = 0;
		GLint64 Inicio = 0, Bytes = 0;
		glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, I, &Bufer);
		glGetInteger64i_v(GL_UNIFORM_BUFFER_START, I, &Inicio);
		// GL gives size 0 for a buffer bound whole with glBindBufferBase. Enviar reads that 0 as
		// the sign to bind it whole again.
		glGetInteger64i_v(GL_UNIFORM_BUFFER_SIZE, I, &Bytes);
		Poner(OBuferDePunto, {GL_UNIFORM_BUFFER, I, uint32(Bufer), uint32(Inicio), uint32(Bytes)});
	}
	// Bindings can only be read for the active unit, so the loop moves it. It is put back
	// afterwards in the driver, and written after the loop so that the list also starts from it.
	const GLint Activa = Entero(GL_ACTIVE_TEXTURE);
	for (int32 U = 0; U < Unidades; ++U)
	{
		glActiveTexture(GLenum(GL_TEXTURE0 + U));
		Poner(OUnidad, {uint32(GL_TEXTURE0 + U)});
		for (int32 D = 0; D < int32(std::size(DestinosDeTextura)); ++D) Poner(OTextura, {DestinosDeTextura[D], uint32(Entero(EnlacesDeTextura[D]))});
	}
	glActiveTexture(GLenum(Activa));
	Poner(OUnidad, {uint32(Activa)});
	// Goes through UseProgram and not Poner, so that the program also enters Programas and
	// Preparar makes a copy of it. The array below goes through BindVertexArray for the same
	// reason, to have its layout read.
	if (const GLint P = Entero(GL_CURRENT_PROGRAM)) UseProgram(GLuint(P));
	BindVertexArray(GLuint(VaoAlEmpezar));
}

void FListaDeDibujo::Acabar()
{
	if (bGrabar) glBindVertexArray(GLuint(VaoAlEmpezar));
}

void FListaDeDibujo::UseProgram(GLuint P)
{
	if (!bGrabar) return glUseProgram(P);
	// Programas holds each name once, however often it is put in use. 0 means no program and needs
	// no copy.
	if (P && std::find(Programas.begin(), Programas.end(), P) == Programas.end()) Programas.push_back(P);
	Poner(OPrograma, {P});
}

void FListaDeDibujo::Uniform1f(GLint L, float X)
{
	if (!bGrabar) return glUniform1f(L, X);
	Poner(OUniforme1f, {uint32(L), B(X)});
}
void FListaDeDibujo::Uniform1i(GLint L, GLint X)
{
	if (!bGrabar) return glUniform1i(L, X);
	Poner(OUniforme1i, {uint32(L), uint32(X)});
}
void FListaDeDibujo::Uniform3f(GLint L, float X, float Y, float Z)
{
	if (!bGrabar) return glUniform3f(L, X, Y, Z);
	Poner(OUniforme3f, {uint32(L), B(X), B(Y), B(Z)});
}
void FListaDeDibujo::Uniform4f(GLint L, float X, float Y, float Z, float W)
{
	if (!bGrabar) return glUniform4f(L, X, Y, Z, W);
	Poner(OUniforme4f, {uint32(L), B(X), B(Y), B(Z), B(W)});
}
void FListaDeDibujo::Uniform1fv(GLint L, GLsizei N, const float* V)
{
	if (!bGrabar) return glUniform1fv(L, N, V);
	PonerFlotantes(OUniformes1f, L, N, 1, V);
}
void FListaDeDibujo::Uniform3fv(GLint L, GLsizei N, const float* V)
{
	if (!bGrabar) return glUniform3fv(L, N, V);
	PonerFlotantes(OUniformes3f, L, N, 3, V);
}
void FListaDeDibujo::Uniform4fv(GLint L, GLsizei N, const float* V)
{
	if (!bGrabar) return glUniform4fv(L, N, V);
	PonerFlotantes(OUniformes4f, L, N, 4, V);
}
void FListaDeDibujo::UniformMatrix4fv(GLint L, GLsizei N, const float* V)
{
	if (!bGrabar) return glUniformMatrix4fv(L, N, GL_FALSE, V);
	PonerFlotantes(OMatrices4f, L, N, 16, V);
}

void FListaDeDibujo::UniformMatrix4fv(GLint L, GLsizei N, GLboolean bTraspuesta, const float* V)
{
	if (!bGrabar || bTraspuesta) return glUniformMatrix4fv(L, N, bTraspuesta, V);
	PonerFlotantes(OMatrices4f, L, N, 16, V);
}

void FListaDeDibujo::BindVertexArray(GLuint V)
{
	if (!bGrabar) return glBindVertexArray(V);
	// The layout the array holds when the list first binds it: what a copy is made to hold.
	uint32 Disposicion = ~0u;
	// Only the first binding in a list carries a layout index; later ones carry ~0u. Enviar then
	// leaves the copy as the list's own attribute commands made it, where applying the first
	// layout again would undo them. CambiadoFuera forgets the array, so its next binding counts as
	// a first one.
	if (V && !DisposicionDe.contains(V))
	{
		glBindVertexArray(V);
		Disposicion = uint32(Disposiciones.size());
		DisposicionDe.emplace(V, int32(Disposicion));
		Disposiciones.push_back(FDisposicionDeVao::DelLigado());
		// Code that makes objects while the list records binds its own array before it changes one.
		glBindVertexArray(0);
	}
	Poner(OVao, {V, Disposicion});
}

void FListaDeDibujo::VertexAttrib4f(GLuint I, float X, float Y, float Z, float W)
{
	if (!bGrabar) return glVertexAttrib4f(I, X, Y, Z, W);
	Poner(OAtributo4f, {I, B(X), B(Y), B(Z), B(W)});
}

void FListaDeDibujo::VertexAttribPointer(GLuint I, GLint Tamano, GLenum Tipo, GLboolean bNormalizado, GLsizei Paso, GLintptr Desde, GLuint Bufer)
{
	if (!bGrabar)
	{
		// Binding the buffer is part of this call's contract, and it stays bound as the array
		// buffer afterwards.
		glBindBuffer(GL_ARRAY_BUFFER, Bufer);
		glVertexAttribPointer(I, Tamano, Tipo, bNormalizado, Paso, reinterpret_cast<const void*>(Desde));
		return;
	}
	Poner(OPuntero, {I, uint32(Tamano), Tipo, bNormalizado, uint32(Paso), uint32(Desde), Bufer});
}

void FListaDeDibujo::VertexAttribPointer(GLuint I, GLint Tamano, GLenum Tipo, GLboolean bNormalizado, GLsizei Paso, const void* Desde)
{
	if (!bGrabar) return glVertexAttribPointer(I, Tamano, Tipo, bNormalizado, Paso, Desde);
	// The buffer must be looked up now: array buffer bindings are not recorded, so by the time the
	// list is sent another one may be bound.
	VertexAttribPointer(I, Tamano, Tipo, bNormalizado, Paso, GLintptr(reinterpret_cast<uintptr_t>(Desde)), GLuint(Entero(GL_ARRAY_BUFFER_BINDING)));
}

void FListaDeDibujo::EnableVertexAttribArray(GLuint I)
{
	if (!bGrabar) return glEnableVertexAttribArray(I);
	Poner(OActivarAtributo, {I});
}

void FListaDeDibujo::VertexAttribDivisor(GLuint I, GLuint D)
{
	if (!bGrabar) return glVertexAttribDivisor(I, D);
	Poner(ODivisor, {I, D});
}

void FListaDeDibujo::ActiveTexture(GLenum U)
{
	if (!bGrabar) return glActiveTexture(U);
	Poner(OUnidad, {U});
}
void FListaDeDibujo::BindTexture(GLenum D, GLuint T)
{
	if (!bGrabar) return glBindTexture(D, T);
	Poner(OTextura, {D, T});
}
void FListaDeDibujo::BindBufferRange(GLenum D, GLuint Punto, GLuint Bufer, GLintptr Inicio, GLsizeiptr Bytes)
{
	if (!bGrabar) return glBindBufferRange(D, Punto, Bufer, Inicio, Bytes);
	Poner(OBuferDePunto, {D, Punto, Bufer, uint32(Inicio), uint32(Bytes)});
}
void FListaDeDibujo::BindBufferBase(GLenum D, GLuint Punto, GLuint Bufer)
{
	if (!bGrabar) return glBindBufferBase(D, Punto, Bufer);
	// The zero size makes Enviar use glBindBufferBase, which binds the whole buffer.
	Poner(OBuferDePunto, {D, Punto, Bufer, 0, 0});
}
void FListaDeDibujo::Enable(GLenum C)
{
	if (!bGrabar) return glEnable(C);
	Poner(OActivar, {C});
}
void FListaDeDibujo::Disable(GLenum C)
{
	if (!bGrabar) return glDisable(C);
	Poner(ODesactivar, {C});
}
void FListaDeDibujo::DepthFunc(GLenum Fn)
{
	if (!bGrabar) return glDepthFunc(Fn);
	Poner(OFuncionDeProfundidad, {Fn});
}
void FListaDeDibujo::DepthMask(GLboolean M)
{
	if (!bGrabar) return glDepthMask(M);
	Poner(OMascaraDeProfundidad, {M});
}
void FListaDeDibujo::ColorMask(GLboolean R, GLboolean G, GLboolean Bl, GLboolean A)
{
	if (!bGrabar) return glColorMask(R, G, Bl, A);
	Poner(OMascaraDeColor, {R, G, Bl, A});
}
void FListaDeDibujo::StencilFunc(GLenum Fn, GLint Ref, GLuint M)
{
	if (!bGrabar) return glStencilFunc(Fn, Ref, M);
	Poner(OFuncionDePlantilla, {Fn, uint32(Ref), M});
}
void FListaDeDibujo::StencilOp(GLenum A, GLenum Bp, GLenum C)
{
	if (!bGrabar) return glStencilOp(A, Bp, C);
	Poner(OOperacionDePlantilla, {A, Bp, C});
}
void FListaDeDibujo::StencilMask(GLuint M)
{
	if (!bGrabar) return glStencilMask(M);
	Poner(OMascaraDePlantilla, {M});
}
void FListaDeDibujo::BlendFuncSeparate(GLenum A, GLenum Bm, GLenum C, GLenum D)
{
	if (!bGrabar) return glBlendFuncSeparate(A, Bm, C, D);
	Poner(OMezcla, {A, Bm, C, D});
}
void FListaDeDibujo::CullFace(GLenum Cara)
{
	if (!bGrabar) return glCullFace(Cara);
	Poner(OCara, {Cara});
}
void FListaDeDibujo::ClearDepth(double D)
{
	if (!bGrabar) return glClearDepth(D);
	// Stored as a float to fit in one word, so the value sent can differ from D in its last
	// digits. 0 and 1 come through exactly.
	Poner(OLimpiarProfundidad, {B(float(D))});
}
void FListaDeDibujo::ClearStencil(GLint S)
{
	if (!bGrabar) return glClearStencil(S);
	Poner(OLimpiarPlantilla, {uint32(S)});
}
void FListaDeDibujo::ClearColor(float R, float G, float Bl, float A)
{
	if (!bGrabar) return glClearColor(R, G, Bl, A);
	Poner(OLimpiarColor, {B(R), B(G), B(Bl), B(A)});
}
void FListaDeDibujo::Clear(GLbitfield M)
{
	if (!bGrabar) return glClear(M);
	Poner(OLimpiar, {M});
}
void FListaDeDibujo::DrawArrays(GLenum Modo, GLint Primero, GLsizei N)
{
	if (!bGrabar) return glDrawArrays(Modo, Primero, N);
	Poner(OArrays, {Modo, uint32(Primero), uint32(N)});
}
void FListaDeDibujo::DrawElements(GLenum Modo, GLsizei N, GLenum Tipo, const void* D)
{
	if (!bGrabar) return glDrawElements(Modo, N, Tipo, D);
	Poner(OElementos, {Modo, uint32(N), Tipo, Puntero(D)});
}
void FListaDeDibujo::DrawElementsBaseVertex(GLenum Modo, GLsizei N, GLenum Tipo, const void* D, GLint Base)
{
	if (!bGrabar) return glDrawElementsBaseVertex(Modo, N, Tipo, D, Base);
	Poner(OElementosDesde, {Modo, uint32(N), Tipo, Puntero(D), uint32(Base)});
}
void FListaDeDibujo::DrawElementsInstancedBaseVertex(GLenum Modo, GLsizei N, GLenum Tipo, const void* D, GLsizei Instancias, GLint Base)
{
	if (!bGrabar) return glDrawElementsInstancedBaseVertex(Modo, N, Tipo, D, Instancias, Base);
	Poner(OInstancias, {Modo, uint32(N), Tipo, Puntero(D), uint32(Instancias), uint32(Base)});
}
void FListaDeDibujo::MultiDrawElementsBaseVertex(GLenum Modo, const GLsizei* N, GLenum Tipo, const void* const* D, GLsizei Cuantos, const GLint* Base)
{
	if (!bGrabar) return glMultiDrawElementsBaseVertex(Modo, N, Tipo, D, Cuantos, Base);
	// The three arrays are copied one after another behind mode, type and count. With Cuantos = 2
	// the payload is 9 words: counts at 3 and 4, offsets at 5 and 6, base vertices at 7 and 8. The
	// caller's arrays need not outlive the call.
	Ordenes.push_back((uint32(OVarios) << 16) | uint32(3 + 3 * Cuantos));
	Ordenes.push_back(Modo);
	Ordenes.push_back(Tipo);
	Ordenes.push_back(uint32(Cuantos));
	for (GLsizei I = 0; I < Cuantos; ++I) Ordenes.push_back(uint32(N[I]));
	for (GLsizei I = 0; I < Cuantos; ++I) Ordenes.push_back(Puntero(D[I]));
	for (GLsizei I = 0; I < Cuantos; ++I) Ordenes.push_back(uint32(Base[I]));
}
void FListaDeDibujo::Flush()
{
	if (!bGrabar) return glFlush();
	// A command with no payload: the header word is all there is.
	Poner(OEntregar, {});
}

// Makes the copies ahead of sending, so that compiling programs and laying out arrays does not
// happen in the middle of the draws. Runs with the clones' own context current.
void FListaDeDibujo::Preparar(FClonesDeContexto& Clones) const
{
	// Has to come before the loop: Programa uses it to look up the originals' serial numbers and
	// sources. Enviar does not set it.
	Clones.ContextoDeLosOriginales = Contexto;
	for (const GLuint P : Programas) Clones.Programa(P);
	for (const auto& [V, I] : DisposicionDe) Clones.Vao(V, &Disposiciones[size_t(I)]);
	// Making copies binds arrays and programs, so both are cleared to leave nothing of this work
	// bound.
	glBindVertexArray(0);
	glUseProgram(0);
}

void FListaDeDibujo::Enviar(FClonesDeContexto* Clones, int32 X0, int32 X1) const
{
	// Without Clones the framebuffer and the viewport are taken as the context has them; only
	// another context needs them set. Recorded framebuffer 0 leaves the current binding alone.
	if (Clones)
	{
		if (Destino.Fbo) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Clones->Fbo(Destino));
		glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);
	}
	// The default arguments, 0 and 0, give no strip. Columns 480 to 960 give a scissor 480 wide,
	// starting at column 480 of the target and as tall as the viewport.
	const bool bTijera = X1 > X0;
	GLint TijeraAntes[4] = {};
	GLboolean bTijeraAntes = GL_FALSE;
	if (bTijera)
	{
		bTijeraAntes = glIsEnabled(GL_SCISSOR_TEST);
		glGetIntegerv(GL_SCISSOR_BOX, TijeraAntes);
		// The scissor limits glClear as well as draws, so strips do not clear each other's
		// columns. Capacidades leaves GL_SCISSOR_TEST out, so the state at the head of the list
		// does not switch it off again, but a recorded Disable of it would.
		glEnable(GL_SCISSOR_TEST);
		glScissor(X0, Vista[1], X1 - X0, Vista[3]);
	}
	// Declared outside the loop so that successive multi-draws reuse their memory.
	std::vector<GLsizei> Cuentas;
	std::vector<const void*> Desdes;
	std::vector<GLint> Bases;
	// Recorded locations belong to the original program. They are translated only for a copy whose
	// locations differ, and always against the program last put in use, so OPrograma must come
	// before its uniforms in the list.
	auto U = [&](uint32 L) { return Clones && !Clones->bMismasUbicaciones ? Clones->Ubicacion(GLint(L)) : GLint(L); };
	const uint32* O = Ordenes.data();
	const uint32* const Fin = O + Ordenes.size();
	while (O < Fin)
	{
		const uint32 Orden = O[0] >> 16, N = O[0] & 0xFFFFu;
		const uint32* D = O + 1;
		// Moves to the next header before the command runs. The cases read only through D, so a
		// wrong count in one header would throw off every command after it.
		O += 1 + N;
		switch (EOrden(Orden))
		{
		// A copy that could not be made comes back as 0, and then no program is in use for what
		// follows.
		case OPrograma: glUseProgram(Clones && D[0] ? Clones->Programa(D[0]) : D[0]); break;
		case OUniforme1f: glUniform1f(U(D[0]), F(D[1])); break;
		case OUniforme1i: glUniform1i(U(D[0]), GLint(D[1])); break;
		case OUniforme3f: glUniform3f(U(D[0]), F(D[1]), F(D[2]), F(D[3])); break;
		case OUniforme4f: glUniform4f(U(D[0]), F(D[1]), F(D[2]), F(D[3]), F(D[4])); break;
		case OUniformes1f: glUniform1fv(U(D[0]), GLsizei(D[1]), reinterpret_cast<const float*>(D + 2)); break;
		case OUniformes3f: glUniform3fv(U(D[0]), GLsizei(D[1]), reinterpret_cast<const float*>(D + 2)); break;
		case OUniformes4f: glUniform4fv(U(D[0]), GLsizei(D[1]), reinterpret_cast<const float*>(D + 2)); break;
		case OMatrices4f: glUniformMatrix4fv(U(D[0]), GLsizei(D[1]), GL_FALSE, reinterpret_cast<const float*>(D + 2)); break;
		case OVao:
			// Index ~0u becomes a null layout, which tells Vao to hand back the copy as it stands.
			if (!Clones) glBindVertexArray(D[0]);
			else glBindVertexArray(D[0] ? Clones->Vao(D[0], D[1] == ~0u ? nullptr : &Disposiciones[D[1]]) : 0);
			break;
		case OAtributo4f: glVertexAttrib4f(D[0], F(D[1]), F(D[2]), F(D[3]), F(D[4])); break;
		case OPuntero:
			// Buffer names are shared by the group, so the recorded one is valid here without
			// translation.
			glBindBuffer(GL_ARRAY_BUFFER, D[6]);
			glVertexAttribPointer(D[0], GLint(D[1]), D[2], GLboolean(D[3]), GLsizei(D[4]), Desde(D[5]));
			// Keeps the clone's record of its layout in step with the driver. Vao compares that
			// record with the next list's layout: if it still named the old buffer, a copy that
			// had changed would pass as equal and not be laid out again. Attributes from 8 up have
			// no slot in the record.
			if (FDisposicionDeVao* Dv = Clones ? Clones->DisposicionEnUso() : nullptr; Dv && D[0] < uint32(FDisposicionDeVao::Atributos))
			{
				FDisposicionDeVao::FAtributo& A = Dv->Atributo[D[0]];
				A.Bufer = GLint(D[6]);
				A.Tamano = GLint(D[1]);
				A.Tipo = GLint(D[2]);
				A.bNormalizado = GLint(D[3]);
				A.bEntero = 0;
				A.Paso = GLint(D[4]);
				A.Desde = GLintptr(D[5]);
			}
			break;
		case OActivarAtributo:
			glEnableVertexAttribArray(D[0]);
			if (FDisposicionDeVao* Dv = Clones ? Clones->DisposicionEnUso() : nullptr; Dv && D[0] < uint32(FDisposicionDeVao::Atributos))
				Dv->Atributo[D[0]].bActivo = 1;
			break;
		case ODivisor:
			glVertexAttribDivisor(D[0], D[1]);
			if (FDisposicionDeVao* Dv = Clones ? Clones->DisposicionEnUso() : nullptr; Dv && D[0] < uint32(FDisposicionDeVao::Atributos))
				Dv->Atributo[D[0]].Divisor = GLint(D[1]);
			break;
		case OUnidad: glActiveTexture(D[0]); break;
		case OTextura: glBindTexture(D[0], D[1]); break;
		case OBuferDePunto:
			// A size of 0, or buffer 0 for unbinding, goes to glBindBufferBase, as
			// glBindBufferRange does not accept a zero size with a real buffer.
			if (D[2] && D[4]) glBindBufferRange(D[0], D[1], D[2], GLintptr(D[3]), GLsizeiptr(D[4]));
			else glBindBufferBase(D[0], D[1], D[2]);
			break;
		case OActivar: glEnable(D[0]); break;
		case ODesactivar: glDisable(D[0]); break;
		case OFuncionDeProfundidad: glDepthFunc(D[0]); break;
		case OMascaraDeProfundidad: glDepthMask(GLboolean(D[0])); break;
		case OMascaraDeColor: glColorMask(GLboolean(D[0]), GLboolean(D[1]), GLboolean(D[2]), GLboolean(D[3])); break;
		case OFuncionDePlantilla: glStencilFunc(D[0], GLint(D[1]), D[2]); break;
		case OOperacionDePlantilla: glStencilOp(D[0], D[1], D[2]); break;
		case OMascaraDePlantilla: glStencilMask(D[0]); break;
		case OMezcla: glBlendFuncSeparate(D[0], D[1], D[2], D[3]); break;
		case OCara: glCullFace(D[0]); break;
		case OLimpiarProfundidad: glClearDepth(double(F(D[0]))); break;
		case OLimpiarPlantilla: glClearStencil(GLint(D[0])); break;
		case OLimpiarColor: glClearColor(F(D[0]), F(D[1]), F(D[2]), F(D[3])); break;
		case OLimpiar: glClear(D[0]); break;
		case OArrays: glDrawArrays(D[0], GLint(D[1]), GLsizei(D[2])); break;
		case OElementos: glDrawElements(D[0], GLsizei(D[1]), D[2], Desde(D[3])); break;
		case OElementosDesde: glDrawElementsBaseVertex(D[0], GLsizei(D[1]), D[2], Desde(D[3]), GLint(D[4])); break;
		case OInstancias: glDrawElementsInstancedBaseVertex(D[0], GLsizei(D[1]), D[2], Desde(D[3]), GLsizei(D[4]), GLint(D[5])); break;
		case OVarios:
		{
			// Unpacks what MultiDrawElementsBaseVertex wrote: the counts start at word 3, the
			// offsets at 3 + K and the base vertices at 3 + 2K. The offsets have to be widened
			// from words to pointers, so they cannot be passed in place.
			const GLsizei K = GLsizei(D[2]);
			Cuentas.resize(size_t(K));
			Desdes.resize(size_t(K));
			Bases.resize(size_t(K));
			for (GLsizei I = 0; I < K; ++I)
			{
				Cuentas[size_t(I)] = GLsizei(D[3 + I]);
				Desdes[size_t(I)] = Desde(D[3 + K + I]);
				Bases[size_t(I)] = GLint(D[3 + 2 * K + I]);
			}
			glMultiDrawElementsBaseVertex(D[0], Cuentas.data(), D[1], Desdes.data(), K, Bases.data());
			break;
		}
		case OEntregar: glFlush(); break;
		case ORecorteDelClip: glClipControl(D[0], D[1]); break;
		case OCaraDelante: glFrontFace(D[0]); break;
		case OVerticeQueManda: glProvokingVertex(D[0]); break;
		case ORangoDeProfundidad: glDepthRange(double(F(D[0])), double(F(D[1]))); break;
		case ODesplazamiento: glPolygonOffset(F(D[0]), F(D[1])); break;
		}
	}
	if (bTijera)
	{
		// The box is put back even if the test was off, since it is state that a later enable
		// would use.
		glScissor(TijeraAntes[0], TijeraAntes[1], TijeraAntes[2], TijeraAntes[3]);
		if (!bTijeraAntes) glDisable(GL_SCISSOR_TEST);
	}
}

FClonesDeContexto::~FClonesDeContexto()
{
	// Let go by Terminar on its own context; what is left goes with the context.
}

// Needs the context that made the copies to be current, because arrays and framebuffers are not
// shared and their names mean something else on another one.
void FClonesDeContexto::Terminar()
{
	for (auto& [O, P] : Programas)
		if (P.Copia) glDeleteProgram(P.Copia);
	for (auto& [O, V] : Vaos) glDeleteVertexArrays(1, &V.Copia);
	for (FFbo& F : Fbos) glDeleteFramebuffers(1, &F.Copia);
	Programas.clear();
	Vaos.clear();
	Fbos.clear();
	// Both point into the maps just emptied.
	EnUso = nullptr;
	VaoEnUso = nullptr;
}

GLuint FClonesDeContexto::Programa(GLuint Original)
{
	FPrograma& P = Programas[Original];
	const uint64 Serie = SerieDePrograma(ContextoDeLosOriginales, Original);
	// A name can be compiled again and stand for a different program, and the serial number tells.
	// A copy that failed stays 0, so it is tried again at the next call.
	if (!P.Copia || P.Serie != Serie)
	{
		if (P.Copia) glDeleteProgram(P.Copia);
		// Starts from an empty record, so no location of the earlier program remains in the map.
		P = FPrograma();
		std::string V, Fr;
		FString Error;
		P.Serie = Serie;
		if (FuentesDePrograma(ContextoDeLosOriginales, Original, V, Fr)) P.Copia = CompilarPrograma(V.c_str(), Fr.c_str(), Error);
		else Error = "sin sus fuentes";
		if (P.Copia)
		{
			// CopiarUniformes writes to the program in use, so the copy has to be current before
			// the values go in.
			glUseProgram(P.Copia);
			CopiarUniformes(Original, P.Copia, P.Ubicaciones, P.bMismas);
		}
		else UE_LOG(LogTemp, Error, "[MulvoRender] El programa %u no se copia en otro contexto: %s", Original, *Error);
	}
	// The address stays valid while other programs are added, because unordered_map does not move
	// its elements when it grows. VaoEnUso relies on the same.
	EnUso = &P;
	bMismasUbicaciones = P.bMismas;
	return P.Copia;
}

GLint FClonesDeContexto::Ubicacion(GLint L) const
{
	// Negative locations pass through unchanged, since GL ignores -1.
	if (!EnUso || L < 0) return L;
	const auto It = EnUso->Ubicaciones.find(L);
	// A location that the original did not report becomes -1, so setting it does nothing instead
	// of reaching some other uniform of the copy.
	return It == EnUso->Ubicaciones.end() ? -1 : It->second;
}

// The array is bound here only if its layout has to be applied, so the caller binds the returned
// name itself.
GLuint FClonesDeContexto::Vao(GLuint Original, const FDisposicionDeVao* Disposicion)
{
	auto [It, bNuevo] = Vaos.try_emplace(Original);
	FVao& V = It->second;
	if (bNuevo) glGenVertexArrays(1, &V.Copia);
	VaoEnUso = &V;
	// An equal layout costs one comparison and no GL calls, which is the usual gain when one list
	// after another uses the same arrays unchanged.
	if (Disposicion && (bNuevo || !(V.Disposicion == *Disposicion)))
	{
		glBindVertexArray(V.Copia);
		Disposicion->Aplicar();
		V.Disposicion = *Disposicion;
	}
	return V.Copia;
}

// Handed out writable so that Enviar can note each attribute change it sends to the copy.
FDisposicionDeVao* FClonesDeContexto::DisposicionEnUso() { return VaoEnUso ? &VaoEnUso->Disposicion : nullptr; }

GLuint FClonesDeContexto::Fbo(const FListaDeDibujo::FDestino& Destino)
{
	// Matched by attachments and not by the original's number, so two framebuffers over the same
	// attachments share one copy.
	for (const FFbo& F : Fbos)
		if (F.Destino.Color == Destino.Color && F.Destino.Profundidad == Destino.Profundidad && F.Destino.Plantilla == Destino.Plantilla) return F.Copia;
	FFbo& F = Fbos.emplace_back();
	F.Destino = Destino;
	glGenFramebuffers(1, &F.Copia);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, F.Copia);
	Adjuntar(GL_COLOR_ATTACHMENT0, Destino.Color);
	// Depth and stencil in the same image are attached together through the combined point. If
	// both are empty they also compare equal, and Adjuntar then attaches nothing.
	if (Destino.Profundidad == Destino.Plantilla) Adjuntar(GL_DEPTH_STENCIL_ATTACHMENT, Destino.Profundidad);
	else
	{
		Adjuntar(GL_DEPTH_ATTACHMENT, Destino.Profundidad);
		Adjuntar(GL_STENCIL_ATTACHMENT, Destino.Plantilla);
	}
	return F.Copia;
}
