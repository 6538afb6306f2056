/*
 * Replays recorded canvas calls as batches of triangles in picture pixels, with one shader program
 * for text, textures and plain colour. DibujarLlamadas first has the missing glyphs put into the
 * atlas, then walks the calls in order: Lote or LoteDeTextura picks texture and mode, Poner queues
 * vertices in Pendientes, and Vaciar sends them when the texture must change and once at the end.
 * Glifo fills the atlas shelf by shelf and may itself flush the batch when the atlas is full.
 * Iniciar has to succeed before drawing; Terminar gives back the GL objects, while the destructor
 * frees the FreeType ones.
 */
#include "DibujoDelLienzo.h"

#include "Core/Utf8.h"
#include "Framework/Canvas.h"
#include "Render/Texture.h"
#include "Slate/Fuentes.h"

#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace
{
	// Where fonts-dejavu-core puts it.
	const char* RutasDeLaFuente[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
	// Side in texels, one byte each. It bounds the shelves and also divides glyph positions into
	// texture coordinates: a glyph at X 512 starts at U 0.5.
	constexpr int32 LadoDelAtlas = 1024;
	// The canvas measures a line of text at scale 1 as 16 pixels high; the font is sized to match.
	constexpr float AlturaDeLinea = 16.f;

	// Positions arrive in pixels from the top left with Y downwards, so Y is flipped: with uTamano
	// 800 x 600, (400, 0) becomes (0, 1) in clip space. The mode is flat because it selects a
	// branch and must not be interpolated.
	const char* Vertices = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aModo;
uniform vec2 uTamano;
out vec2 vUV;
out vec4 vColor;
flat out int vModo;
void main()
{
	vUV = aUV;
	vColor = aColor;
	vModo = int(aModo);
	gl_Position = vec4(aPos.x / uTamano.x * 2.0 - 1.0, 1.0 - aPos.y / uTamano.y * 2.0, 0.0, 1.0);
}
)";

	// Colours are multiplied in linear space and encoded to sRGB last, so linear 0.5 is written as
	// about 0.735; alpha is not encoded. The texture is read outside the branches, in mode 2 as
	// well, which is why a batch needs a texture bound even for plain colour.
	const char* Fragmentos = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
// 0: colour times texture, 1: glyph coverage in the red channel, 2: the colour alone (as times a
// white texture), whatever texture the draw has bound
flat in int vModo;
uniform sampler2D uTextura;
out vec4 oColor;
vec3 aSRGB(vec3 c)
{
	c = clamp(c, 0.0, 1.0);
	return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
void main()
{
	vec4 t = texture(uTextura, vUV);
	if (vModo == 1) oColor = vec4(aSRGB(vColor.rgb), vColor.a * t.r);
	else if (vModo == 2) oColor = vec4(aSRGB(vColor.rgb), vColor.a);
	else oColor = vec4(aSRGB(vColor.rgb * t.rgb), vColor.a * t.a);
}
)";
}

FDibujoDelLienzo::~FDibujoDelLienzo()
{
	// The faces go before the library: FT_Done_FreeType also destroys the faces opened from it,
	// and these pointers would then dangle.
	if (Cara) FT_Done_Face(static_cast<FT_Face>(Cara));
	if (CaraNegrita) FT_Done_Face(static_cast<FT_Face>(CaraNegrita));
	if (Biblioteca) FT_Done_FreeType(static_cast<FT_Library>(Biblioteca));
}

// Needs a current GL context. Only a program that does not build makes it fail; without a font it
// still returns true, with Cara null, and the other kinds of call are drawn.
bool FDibujoDelLienzo::Iniciar(FString& Error)
{
	Programa = CompilarPrograma(Vertices, Fragmentos, Error);
	if (!Programa) return false;
	UTamano = UbicacionDeUniforme(Programa, "uTamano");
	glGenVertexArrays(1, &Vao);
	glBindVertexArray(Vao);
	glGenBuffers(1, &Vbo);
	for (const GLuint A : {0u, 1u, 2u, 3u}) glEnableVertexAttribArray(A);
	Apuntar(Vbo);
	glBindVertexArray(0);

	const uint8 Blanco[4] = {255, 255, 255, 255};
	glGenTextures(1, &Blanca);
	glBindTexture(GL_TEXTURE_2D, Blanca);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, Blanco);
	// The default minifying filter expects mipmaps; with the single level given here the texture
	// would be incomplete and sample as black.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

	glGenTextures(1, &Atlas);
	glBindTexture(GL_TEXTURE_2D, Atlas);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, LadoDelAtlas, LadoDelAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
	// Unturned text lies on whole pixels at one texel per pixel, so nearest sampling reproduces
	// the glyph exactly and takes nothing from its neighbours.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

	FT_Library L = nullptr;
	if (FT_Init_FreeType(&L) == 0)
	{
		Biblioteca = L;
		for (const char* Ruta : RutasDeLaFuente)
		{
			FT_Face F = nullptr;
			if (FT_New_Face(L, Ruta, 0, &F) == 0)
			{
				Cara = F;
				Fuente = Ruta;
				// FreeType's descender is negative below the baseline, so subtracting it adds the
				// two heights: 1900 and -500 over 2000 units per em give 1.2.
				AlturaDeLineaEnEm = float(F->ascender - F->descender) / float(std::max<int32>(F->units_per_EM, 1));
				break;
			}
		}
		FT_Face Negrita = nullptr;
		if (!RutaDeFuente(true).IsEmpty() && FT_New_Face(L, *RutaDeFuente(true), 0, &Negrita) == 0) CaraNegrita = Negrita;
	}
	return true;
}

// Call it with Vao bound: the vertex array records the buffer along with each pointer. The offsets
// follow FVertice's nine floats (36 bytes): position at 0, texture coordinate at 8, colour at 16,
// mode at 32. A change to that struct must be made here too.
void FDibujoDelLienzo::Apuntar(GLuint Bufer)
{
	glBindBuffer(GL_ARRAY_BUFFER, Bufer);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FVertice), reinterpret_cast<void*>(0));
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FVertice), reinterpret_cast<void*>(2 * sizeof(float)));
	glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FVertice), reinterpret_cast<void*>(4 * sizeof(float)));
	glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(FVertice), reinterpret_cast<void*>(8 * sizeof(float)));
	Apuntado = Bufer;
}

void FDibujoDelLienzo::Terminar()
{
	Flujo.Terminar();
	// GL may hand out a deleted buffer's name again; a stale value here would make Vaciar skip
	// Apuntar for the new buffer.
	Apuntado = 0;
	Texturas.Terminar();
	if (Programa) glDeleteProgram(Programa);
	if (Vao) glDeleteVertexArrays(1, &Vao);
	if (Vbo) glDeleteBuffers(1, &Vbo);
	if (Blanca) glDeleteTextures(1, &Blanca);
	if (Atlas) glDeleteTextures(1, &Atlas);
	Programa = Vao = Vbo = Blanca = Atlas = 0;
	Glifos.Reset();
}

GLuint FDibujoDelLienzo::TexturaDe(const UTexture2D* T)
{
	const GLuint N = Texturas.De(T, false);
	return N ? N : Blanca;
}

// The caller sets the face's size with Tamano first: the glyph is rendered at whatever size the
// face has, but stored under Pixeles. Null means it could not be loaded, is larger than the atlas,
// or did not fit while glyphs were being gathered ahead. Use the pointer before asking for another
// glyph, since that call may empty the map.
const FDibujoDelLienzo::FGlifo* FDibujoDelLienzo::Glifo(uint32 Codigo, int32 Pixeles, bool bNegrita)
{
	// Without a bold face the request becomes a regular one, so both share one key and one place
	// in the atlas.
	bNegrita = bNegrita && CaraNegrita;
	const uint64 K = ClaveDeGlifo(Codigo, Pixeles, bNegrita);
	if (const FGlifo* G = Glifos.Find(K)) return G;
	FT_Face F = static_cast<FT_Face>(bNegrita ? CaraNegrita : Cara);
	if (FT_Load_Char(F, Codigo, FT_LOAD_RENDER) != 0) return nullptr;
	const FT_Bitmap& B = F->glyph->bitmap;
	FGlifo G;
	G.W = int32(B.width);
	G.H = int32(B.rows);
	G.Izquierda = F->glyph->bitmap_left;
	G.Arriba = F->glyph->bitmap_top;
	// FreeType gives the advance in 64ths of a pixel: 640 is 10 pixels.
	G.Avance = float(F->glyph->advance.x) / 64.f;
	// Even an empty atlas could not hold such a glyph, so starting it again below would not help.
	if (G.W > LadoDelAtlas || G.H > LadoDelAtlas) return nullptr;
	// A space has no bitmap and takes no room, but is still stored for its advance.
	if (G.W > 0 && G.H > 0)
	{
		// Works out the shelf the glyph would land on without moving to it. With EstanteX 1000,
		// EstanteY 980, EstanteAlto 20 and a width of 30, the row overflows and the next shelf
		// starts at 1001: a height of 15 ends at 1016 and fits, 25 ends at 1026 and does not.
		if (bAdelantando && EstanteY + (EstanteX + G.W > LadoDelAtlas ? EstanteAlto + 1 : 0) + G.H > LadoDelAtlas)
		{
			// The atlas starts again at this glyph when the canvas is drawn: nothing of it changes here.
			bAdelantoLleno = true;
			return nullptr;
		}
		if (EstanteX + G.W > LadoDelAtlas)
		{
			EstanteX = 0;
			EstanteY += EstanteAlto + 1;
			EstanteAlto = 0;
		}
		if (EstanteY + G.H > LadoDelAtlas)
		{
			// Full: draw what uses the old glyphs, then start the atlas again.
			Vaciar();
			// The whole map goes, for every size and both faces, because all its positions are
			// about to be reused. Flushing has to come first, as queued vertices still point at
			// the old places.
			Glifos.Reset();
			EstanteX = EstanteY = EstanteAlto = 0;
		}
		G.X = EstanteX;
		G.Y = EstanteY;
		++GlifosEscritos;
		if (bAdelantando)
		{
			FGlifoPorSubir& P = PorSubir[PorSubir.AddDefaulted()];
			P.X = G.X, P.Y = G.Y, P.W = G.W, P.H = G.H;
			P.Pixeles.SetNum(G.W * G.H);
			// Copied now because the bitmap belongs to the face and the next load overwrites it.
			// Rows are packed to G.W bytes, dropping the padding that pitch may include.
			for (int32 Fila = 0; Fila < G.H; ++Fila) std::memcpy(P.Pixeles.GetData() + Fila * G.W, B.buffer + ptrdiff_t(Fila) * B.pitch, size_t(G.W));
		}
		else
		{
			glBindTexture(GL_TEXTURE_2D, Atlas);
			glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
			// Row length counts pixels, which equals the pitch at one byte per pixel. It is put
			// back to 0 afterwards because it would skew later uploads.
			glPixelStorei(GL_UNPACK_ROW_LENGTH, B.pitch);
			{
				// The last row counts only its own width: pitch 12, width 10 and height 3 make 34
				// bytes, not 36, so nothing past the final pixel is read.
				const FPixelesDeSubida Pixeles(B.buffer, GLsizeiptr(B.pitch) * (G.H - 1) + G.W);
				glTexSubImage2D(GL_TEXTURE_2D, 0, G.X, G.Y, G.W, G.H, GL_RED, GL_UNSIGNED_BYTE, Pixeles.Datos());
			}
			glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
		}
		EstanteX += G.W + 1;
		EstanteAlto = std::max(EstanteAlto, G.H);
	}
	return &Glifos.Add(K, G);
}

// Call it before adding the vertices it applies to. The mode travels in each vertex, so text, a
// plain tile and more text stay in one batch. With no texture chosen yet, whatever is queued is
// plain colour and can simply join the new texture's batch.
void FDibujoDelLienzo::Lote(GLuint Textura, int32 Modo)
{
	ModoDeLosVertices = Modo;
	// The colour alone goes with any texture; a batch of only such vertices takes the next one's.
	if (Modo == 2 || Textura == TexturaDelLote) return;
	if (TexturaDelLote) Vaciar();
	TexturaDelLote = Textura;
}

void FDibujoDelLienzo::LoteDeTextura(const UTexture2D* T)
{
	// A white texture (the canvas's own, or ours in place of an image not there yet) is the colour alone.
	const GLuint Textura = T == GetWhiteTexture() ? Blanca : TexturaDe(T);
	Lote(Textura, Textura == Blanca ? 2 : 0);
}

// Expects the program, Vao and texture unit 0 to be set up by the caller. It also forgets the
// batch's texture, so whoever goes on adding textured vertices must call Lote again.
void FDibujoDelLienzo::Vaciar()
{
	if (Pendientes.IsEmpty())
	{
		TexturaDelLote = 0;
		return;
	}
	glBindTexture(GL_TEXTURE_2D, TexturaDelLote ? TexturaDelLote : Blanca);
	const GLsizeiptr Bytes = GLsizeiptr(Pendientes.size() * sizeof(FVertice));
	GLuint Bufer = 0;
	GLintptr Desde = 0;
	if (!Flujo.Escribir(Pendientes.GetData(), Bytes, sizeof(FVertice), Bufer, Desde))
	{
		Bufer = Vbo;
		Desde = 0;
		glBindBuffer(GL_ARRAY_BUFFER, Vbo);
		DatosDeBufer(GL_ARRAY_BUFFER, Bytes, Pendientes.GetData(), GL_STREAM_DRAW);
	}
	// The vertex array is bound while a canvas is drawn.
	if (Bufer != Apuntado) Apuntar(Bufer);
	// Desde is in bytes and the draw wants a vertex index: 3600 / 36 starts at vertex 100. This is
	// exact only for offsets that are multiples of the vertex size, which is passed to Escribir
	// above.
	glDrawArrays(GL_TRIANGLES, GLint(Desde / GLintptr(sizeof(FVertice))), GLsizei(Pendientes.Num()));
	++UltimasLlamadas;
	UltimosTriangulos += Pendientes.Num() / 3;
	Pendientes.Reset();
	TexturaDelLote = 0;
}

void FDibujoDelLienzo::Calentar()
{
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glUseProgram(Programa);
	glUniform2f(UTamano, 16.f, 16.f);
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(Vao);
	// An image as the meshes' textures are made without mipmaps: sRGB, bilinear, repeating.
	GLuint Imagen = 0;
	glGenTextures(1, &Imagen);
	glBindTexture(GL_TEXTURE_2D, Imagen);
	const uint8 Pixeles[4 * 4 * 4] = {};
	glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, 4, 4, 0, GL_BGRA, GL_UNSIGNED_BYTE, Pixeles);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	TexturaDelLote = 0;
	for (const GLuint T : {Blanca, Atlas, Imagen})
	{
		// Mode 2 leaves the batch without a texture and Vaciar then binds Blanca, so the first
		// round does draw with the white one. Flushing in each round gives every texture its own
		// draw.
		Lote(T, T == Atlas ? 1 : T == Blanca ? 2 : 0);
		for (const FVertice V : {FVertice{0, 0, 0, 0, 1, 1, 1, 1}, FVertice{16, 0, 1, 0, 1, 1, 1, 1}, FVertice{0, 16, 0, 1, 1, 1, 1, 1}}) Poner(V);
		Vaciar();
	}
	glDeleteTextures(1, &Imagen);
	glBindTexture(GL_TEXTURE_2D, 0);
	glBindVertexArray(0);
	glUseProgram(0);
	glDisable(GL_BLEND);
	glEnable(GL_DEPTH_TEST);
	// The warm-up draws went through Vaciar and were counted; they are no canvas's cost.
	UltimasLlamadas = 0;
	UltimosTriangulos = 0;
}

// Overwrites the Modo it is given with the one Lote set last. The turn is applied to already
// scaled pixels, so unequal scales do not skew the shape. As Y points down, positive angles turn
// clockwise: at 90 degrees a point 10 to the right of the centre ends up 10 below it.
void FDibujoDelLienzo::Poner(FVertice V)
{
	V.Modo = float(ModoDeLosVertices);
	if (bGiro)
	{
		const float X = V.X - GiroX, Y = V.Y - GiroY;
		V.X = GiroX + X * GiroCos - Y * GiroSen;
		V.Y = GiroY + X * GiroSen + Y * GiroCos;
	}
	Pendientes.Add(V);
}

void FDibujoDelLienzo::Quad(float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1, const FLinearColor& C)
{
	const FVertice A{X0, Y0, U0, V0, C.R, C.G, C.B, C.A}, B{X1, Y0, U1, V0, C.R, C.G, C.B, C.A};
	const FVertice D{X0, Y1, U0, V1, C.R, C.G, C.B, C.A}, E{X1, Y1, U1, V1, C.R, C.G, C.B, C.A};
	for (const FVertice& V : {A, B, E, A, E, D}) Poner(V);
}

// Leaves the face alone, so glyph keys can be computed without setting a size. With 1.2 line
// heights per em, Escala 1 and EscalaY 1.5 give 16 * 1.5 / 1.2 = 20 pixels; a PixelesDeFuente of
// 12 gives 18. The lower limit keeps tiny text from asking for size 0.
int32 FDibujoDelLienzo::PixelesDe(float Escala, float EscalaY, float PixelesDeFuente) const
{
	const float Em = PixelesDeFuente > 0.f ? PixelesDeFuente * EscalaY : AlturaDeLinea * Escala * EscalaY / AlturaDeLineaEnEm;
	return std::clamp(int32(std::lround(Em)), 1, 512);
}

// Needs Cara loaded. bNegrita comes back false when there is no bold face, so the caller goes on
// with the style really used. The face is compared as well as the size because AscensoActual
// belongs to both.
int32 FDibujoDelLienzo::Tamano(float Escala, float EscalaY, float PixelesDeFuente, bool& bNegrita)
{
	bNegrita = bNegrita && CaraNegrita;
	FT_Face F = static_cast<FT_Face>(bNegrita ? CaraNegrita : Cara);
	const int32 Pixeles = PixelesDe(Escala, EscalaY, PixelesDeFuente);
	if (Pixeles != TamanoActual || F != CaraActual)
	{
		FT_Set_Pixel_Sizes(F, 0, FT_UInt(Pixeles));
		TamanoActual = Pixeles;
		CaraActual = F;
		AscensoActual = float(F->size->metrics.ascender) / 64.f;
	}
	return Pixeles;
}

void FDibujoDelLienzo::AdelantarGlifos(const TArray<FLlamadaDeCanvas>& Llamadas, float SY)
{
	if (!Cara) return;
	bAdelantando = true;
	bAdelantoLleno = false;
	for (const FLlamadaDeCanvas& L : Llamadas)
	{
		if (L.Tipo != FLlamadaDeCanvas::ETipo::Texto) continue;
		// The face's size is set only for a glyph the atlas lacks: setting it costs FreeType more than the lookups.
		const bool bNegrita = L.bNegrita && CaraNegrita;
		const int32 Pixeles = PixelesDe(L.Escala, SY, L.PixelesDeFuente);
		for (uint32 Codigo : CodigosDe(L.Texto.Utf8()))
			if (Codigo != '\n' && !Glifos.Find(ClaveDeGlifo(Codigo, Pixeles, bNegrita)))
			{
				bool bConNegrita = bNegrita;
				// Tamano may change its bold argument, hence the copy.
				Tamano(L.Escala, SY, L.PixelesDeFuente, bConNegrita);
				Glifo(Codigo, Pixeles, bNegrita);
				if (bAdelantoLleno) break;
			}
		if (bAdelantoLleno) break;
	}
	bAdelantando = false;
	if (PorSubir.IsEmpty()) return;
	glBindTexture(GL_TEXTURE_2D, Atlas);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	// These glyphs are already in Glifos, so later lookups take them as present: they must reach
	// the atlas before a draw uses them.
	for (const FGlifoPorSubir& P : PorSubir)
	{
		const FPixelesDeSubida Pixeles(P.Pixeles.GetData(), P.Pixeles.Num());
		glTexSubImage2D(GL_TEXTURE_2D, 0, P.X, P.Y, P.W, P.H, GL_RED, GL_UNSIGNED_BYTE, Pixeles.Datos());
	}
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	PorSubir.Reset();
}

void FDibujoDelLienzo::AdelantarGlifos(const UCanvas& Lienzo, int32 Alto)
{
	GLint Unidad = 0;
	glGetIntegerv(GL_ACTIVE_TEXTURE, &Unidad);
	glActiveTexture(GL_TEXTURE7);
	AdelantarGlifos(Lienzo.Llamadas(), EscalaY(Lienzo.SizeY, Alto));
	glActiveTexture(GLenum(Unidad));
}

// Y is the top of the line, and the baseline lies one ascent below: Y 10.4 with an ascent of 13
// rounds to 23, and a glyph with Arriba 10 starts at 13. Line breaks are skipped, not obeyed, so a
// string is laid out as one row.
void FDibujoDelLienzo::Texto(const FString& Cadena, float X, float Y, float Escala, float EscalaY, const FLinearColor& Color, float PixelesDeFuente,
                              bool bNegrita)
{
	const int32 Pixeles = Tamano(Escala, EscalaY, PixelesDeFuente, bNegrita);
	Lote(Atlas, 1);
	float Pluma = std::round(X);
	const float Base = std::round(Y + AscensoActual);
	const float Inv = 1.f / float(LadoDelAtlas);
	for (uint32 Codigo : CodigosDe(Cadena.Utf8()))
	{
		if (Codigo == '\n') continue;
		const FGlifo* G = Glifo(Codigo, Pixeles, bNegrita);
		if (!G) continue;
		Lote(Atlas, 1); // a refilled atlas flushed the batch
		if (G->W > 0 && G->H > 0)
		{
			const float X0 = Pluma + float(G->Izquierda), Y0 = Base - float(G->Arriba);
			Quad(X0, Y0, X0 + float(G->W), Y0 + float(G->H), float(G->X) * Inv, float(G->Y) * Inv, float(G->X + G->W) * Inv,
			     float(G->Y + G->H) * Inv, Color);
		}
		// Rounding each advance keeps the pen on whole pixels, as the atlas's nearest sampling
		// needs.
		Pluma += std::round(G->Avance);
	}
}

void FDibujoDelLienzo::Dibujar(const UCanvas& Lienzo, int32 Ancho, int32 Alto)
{
	DibujarLlamadas(Lienzo.Llamadas(), Lienzo.SizeX, Lienzo.SizeY, Ancho, Alto);
	// Textures the HUD no longer draws are let go.
	Podar();
}

void FDibujoDelLienzo::DibujarLlamadas(const TArray<FLlamadaDeCanvas>& Llamadas, int32 TamanoX, int32 TamanoY, int32 Ancho, int32 Alto)
{
	UltimasLlamadas = 0;
	UltimosTriangulos = 0;
	// A canvas of 1280 x 720 on a 1920 x 1080 picture gives 1.5 both ways; a zero size counts as 1
	// to avoid dividing by zero.
	const float SX = float(Ancho) / float(std::max(TamanoX, 1)), SY = EscalaY(TamanoY, Alto);
	// Taken before the glyphs are gathered, so the final count includes those as well as the ones
	// written between draws.
	const int64 GlifosAntes = GlifosEscritos;
	AdelantarGlifos(Llamadas, SY);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	// Alpha has its own factors so that coverage adds up: half-transparent over opaque stays at 1,
	// where the colour factors would give 0.75.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glUseProgram(Programa);
	glUniform2f(UTamano, float(Ancho), float(Alto));
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(Vao);
	TexturaDelLote = 0;

	using ETipo = FLlamadaDeCanvas::ETipo;
	for (const FLlamadaDeCanvas& L : Llamadas)
	{
		const float X = float(L.Posicion.X) * SX, Y = float(L.Posicion.Y) * SY;
		bGiro = L.Giro != 0.f;
		if (bGiro)
		{
			const float R = L.Giro * 3.14159265f / 180.f;
			GiroCos = std::cos(R);
			GiroSen = std::sin(R);
			GiroX = float(L.CentroDeGiro.X) * SX;
			GiroY = float(L.CentroDeGiro.Y) * SY;
		}
		switch (L.Tipo)
		{
		case ETipo::Texto:
			if (!Cara) break;
			if (L.bContorno)
			{
				// An outline colour with zero alpha counts as not given: black is used, fading
				// with the text.
				const FLinearColor Negro = L.ColorDeContorno.A > 0.f ? L.ColorDeContorno : FLinearColor(0, 0, 0, L.Color.A);
				// Eight copies, each one picture pixel away whatever the scale, go down first so
				// that the text itself covers their middle.
				for (int32 DY = -1; DY <= 1; ++DY)
					for (int32 DX = -1; DX <= 1; ++DX)
						if (DX || DY) Texto(L.Texto, X + float(DX), Y + float(DY), L.Escala, SY, Negro, L.PixelesDeFuente, L.bNegrita);
			}
			Texto(L.Texto, X, Y, L.Escala, SY, L.Color, L.PixelesDeFuente, L.bNegrita);
			break;
		case ETipo::Baldosa:
		{
			FLinearColor C = L.Color;
			if (!L.bTranslucido) C.A = 1.f;
			Lote(0, 2);
			Quad(X, Y, X + float(L.Tamano.X) * SX, Y + float(L.Tamano.Y) * SY, 0, 0, 1, 1, C);
			break;
		}
		case ETipo::Textura:
			LoteDeTextura(L.Textura);
			Quad(X, Y, X + float(L.Tamano.X) * SX, Y + float(L.Tamano.Y) * SY, float(L.UV0.X), float(L.UV0.Y), float(L.UV1.X), float(L.UV1.Y), L.Color);
			break;
		case ETipo::Linea:
		{
			// A quad as wide as the line's thickness (at least one pixel) along it.
			const float X1 = float(L.Tamano.X) * SX, Y1 = float(L.Tamano.Y) * SY;
			// For a line, Tamano holds its end point, not an extent.
			const float DX = X1 - X, DY = Y1 - Y, Largo = std::sqrt(DX * DX + DY * DY);
			// A line without length has no direction, and the normal below would divide by zero.
			if (Largo <= 0.f) break;
			const float Medio = std::max(L.Grosor * std::min(SX, SY), 1.f) * 0.5f;
			// The direction turned a quarter, at half the width: a horizontal line of thickness 2
			// at scale 1.5 is 3 pixels wide and reaches 1.5 to each side.
			const float NX = -DY / Largo * Medio, NY = DX / Largo * Medio;
			const FLinearColor& C = L.Color;
			Lote(0, 2);
			const FVertice A{X + NX, Y + NY, 0, 0, C.R, C.G, C.B, C.A}, B{X1 + NX, Y1 + NY, 0, 0, C.R, C.G, C.B, C.A};
			const FVertice D{X - NX, Y - NY, 0, 0, C.R, C.G, C.B, C.A}, E{X1 - NX, Y1 - NY, 0, 0, C.R, C.G, C.B, C.A};
			for (const FVertice& V : {A, B, E, A, E, D}) Poner(V);
			break;
		}
		case ETipo::Triangulo:
		{
			const FLinearColor& C = L.Color;
			Lote(0, 2);
			for (const FVector2D& V : L.Vertices) Poner({float(V.X) * SX, float(V.Y) * SY, 0, 0, C.R, C.G, C.B, C.A});
			break;
		}
		case ETipo::ListaDeTriangulos:
		{
			// One batch: every vertex keeps its own colour and texture coordinate.
			LoteDeTextura(L.Textura);
			// The colour is taken by value, so forcing it opaque leaves the recorded call as it
			// was.
			auto Anadir = [&](const FVector2D& P, const FVector2D& UV, FLinearColor C) {
				if (!L.bTranslucido) C.A = 1.f;
				Poner({float(P.X) * SX, float(P.Y) * SY, float(UV.X), float(UV.Y), C.R, C.G, C.B, C.A});
			};
			for (const FCanvasUVTri& T : L.Triangulos)
			{
				Anadir(T.V0_Pos, T.V0_UV, T.V0_Color);
				Anadir(T.V1_Pos, T.V1_UV, T.V1_Color);
				Anadir(T.V2_Pos, T.V2_UV, T.V2_Color);
			}
			break;
		}
		}
	}
	bGiro = false;
	// Sends the last batch, which no later texture change would flush; Vao must still be bound for
	// it.
	Vaciar();
	glBindVertexArray(0);
	glDisable(GL_BLEND);
	UltimosGlifosAlDibujar = int32(GlifosEscritos - GlifosAntes);
}
