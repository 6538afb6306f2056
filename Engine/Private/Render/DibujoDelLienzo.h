#pragma once
// Draws the HUD's recorded canvas calls over the picture: text in DejaVu Sans through
// FreeType, tiles, textures, lines and triangles, in canvas pixels scaled to the picture.
#include "ContextoGL.h"
#include "Texturas.h"

#include <algorithm>

class UCanvas;
struct FLlamadaDeCanvas;

class FDibujoDelLienzo
{
public:
	~FDibujoDelLienzo();
	bool Iniciar(FString& Error);
	void Terminar();
	void Dibujar(const UCanvas& Lienzo, int32 Ancho, int32 Alto);
	// A canvas's calls, recorded on a canvas of TamanoX x TamanoY, scaled to the picture; unlike
	// Dibujar it lets go of no texture (it looks no object up), so another thread may call it with
	// calls copied from the game's while the game thread makes and destroys objects.
	void DibujarLlamadas(const TArray<FLlamadaDeCanvas>& Llamadas, int32 TamanoX, int32 TamanoY, int32 Ancho, int32 Alto);
	// The glyphs the canvas's text takes that the atlas lacks, into the atlas now, where and as its
	// drawing at that height would put them (it then finds them there). The driver makes a write to
	// the atlas wait for every draw sent that reads it, and a picture's draws read what the last
	// canvas left bound (the atlas among them): called before the picture under the canvas is sent,
	// nothing waits. Bound on a unit no program reads: what the picture finds bound stays.
	void AdelantarGlifos(const UCanvas& Lienzo, int32 Alto);
	// Lets go of the textures no canvas drew for a while, or whose texture is gone (Dibujar does it after drawing).
	void Podar() { Texturas.Podar(); }
	// Draws the program once with each kind of texture it takes (white, the glyphs' atlas, an
	// image) as Dibujar does, into the target bound now, so that the driver's code for them is made
	// before the first picture (clear the target after).
	void Calentar();
	int32 NumTexturas() const { return Texturas.Num(); }
	// The font in use; empty when it could not be loaded (text is then not drawn).
	const FString& RutaDeLaFuente() const { return Fuente; }
	// Every command sent so far is done (a window's swap returned, the picture was read back): the
	// vertices' mapped buffer is written from its start again.
	void TodoHecho() { Flujo.Hecho(); }
	// What the last canvas drawn cost.
	int32 UltimasLlamadas = 0;
	int64 UltimosTriangulos = 0;
	int32 UltimosGlifosAlDibujar = 0; // written into the atlas as it was drawn (each after the draws sent before)

	struct FVertice { float X, Y, U, V, R, G, B, A, Modo = 0; };
	struct FGlifo { int32 X = 0, Y = 0, W = 0, H = 0, Izquierda = 0, Arriba = 0; float Avance = 0; };

private:
	GLuint TexturaDe(const class UTexture2D* T);
	const FGlifo* Glifo(uint32 Codigo, int32 Pixeles, bool bNegrita = false);
	// The face and its size for text of that scale (set on the face when it changes); the size in pixels.
	int32 Tamano(float Escala, float EscalaY, float PixelesDeFuente, bool& bNegrita);
	int32 PixelesDe(float Escala, float EscalaY, float PixelesDeFuente) const;
	static uint64 ClaveDeGlifo(uint32 Codigo, int32 Pixeles, bool bNegrita) { return (uint64(bNegrita) << 63) | (uint64(Pixeles) << 32) | Codigo; }
	// Before a canvas is drawn, the glyphs its text takes that the atlas lacks are rendered and
	// sent to it together, in the order and places the drawing would give them: an atlas written
	// between the canvas's draws that read it makes the driver wait for everything sent before
	// (the whole picture under the HUD), once for each new glyph. Stops at the first glyph that
	// does not fit: from there the atlas starts again as the canvas is drawn.
	void AdelantarGlifos(const TArray<FLlamadaDeCanvas>& Llamadas, float SY);
	struct FGlifoPorSubir { int32 X = 0, Y = 0, W = 0, H = 0; TArray<uint8> Pixeles; };
	TArray<FGlifoPorSubir> PorSubir;
	bool bAdelantando = false, bAdelantoLleno = false;
	int64 GlifosEscritos = 0; // into the atlas, ever
	static float EscalaY(int32 TamanoY, int32 Alto) { return float(Alto) / float(std::max(TamanoY, 1)); }
	// PixelesDeFuente above 0 gives the em size directly instead of the canvas's scale.
	void Texto(const FString& Texto, float X, float Y, float Escala, float EscalaY, const FLinearColor& Color, float PixelesDeFuente = 0.f,
	           bool bNegrita = false);
	// Adds a vertex, turned when the call being drawn is.
	void Poner(FVertice V);
	bool bGiro = false;
	float GiroCos = 1, GiroSen = 0, GiroX = 0, GiroY = 0;
	void Quad(float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1, const FLinearColor& C);
	// The vertices added next are drawn in Modo (0: colour times Textura, 1: glyphs of the atlas,
	// 2: the colour alone); a batch is drawn when they need another texture than it has.
	void Lote(GLuint Textura, int32 Modo);
	void LoteDeTextura(const class UTexture2D* T);
	void Vaciar();

	GLuint Programa = 0, Vao = 0, Vbo = 0, Blanca = 0, Atlas = 0;
	// The vertices go into the mapped buffer where they can (a canvas's text is often over what the
	// driver's thread takes in one call without waiting), else into Vbo; the vertex array reads Apuntado.
	FFlujoMapeado Flujo;
	GLuint Apuntado = 0;
	void Apuntar(GLuint Bufer);
	GLint UTamano = -1;
	TArray<FVertice> Pendientes;
	GLuint TexturaDelLote = 0; // none yet: the batch holds only the colour alone
	int32 ModoDeLosVertices = 0;
	FTexturasGL Texturas;

	// FreeType face and the glyph atlas (shelves filled left to right, top to bottom).
	void* Biblioteca = nullptr; // FT_Library
	void* Cara = nullptr;       // FT_Face
	FString Fuente;
	void* CaraNegrita = nullptr; // FT_Face of the bold style; null draws bold text in the regular face
	void* CaraActual = nullptr;  // the face TamanoActual was set on
	float AlturaDeLineaEnEm = 1.f;
	int32 TamanoActual = 0;
	float AscensoActual = 0;
	TMap<uint64, FGlifo> Glifos;
	int32 EstanteX = 0, EstanteY = 0, EstanteAlto = 0;
};
