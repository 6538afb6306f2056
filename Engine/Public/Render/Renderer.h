#pragma once
#include <chrono>
#include <functional>
// Draws the world and the HUD's canvas offscreen (OpenGL through EGL, no display
// needed) and reads the picture back. Game thread only.
#include "CoreMinimal.h"

class UWorld;
class UCanvas;
struct FImagenBGRA;
struct FPeticionDeCaptura;

struct FVistaDeCamara
{
	FVector Posicion;
	FRotator Rotacion;
	float CampoDeVision = 90.f; // horizontal, degrees
};

// Where a world point falls in a picture of that size drawn from the view: pixels from the
// top-left corner and the depth along the view (cm; not above 0 behind the camera).
FVector ProyectarEnPantalla(const FVistaDeCamara& Vista, const FVector& Punto, float Ancho, float Alto);

// What the world renderer may spend, per frame: how far ahead the sun's shadow reaches (cm;
// 0: no shadows), the side of its depth map in texels, and how many local lights light the
// picture (0 to 8); the shadow's edge read with 1 filtered tap or 4; whether the depth map of
// the last frame is kept when this frame would draw the very same into it, and whether the casters
// that keep still are kept in a map of their own, copied each frame with the moving ones drawn over
// it (the same map, for less drawing while the camera and the sun stay); in how many parts the
// picture is handed to the rasteriser (from the second frame on; each part is filled in while the
// next is still being sent, which a software rasteriser on other cores can overlap). The defaults
// are what the frame budget of the software renderer allows.
struct FCalidadDeDibujo
{
	float DistanciaDeSombra = 10000.f;
	int32 ResolucionDeSombra = 1024;
	int32 LucesLocales = 8;
	int32 MuestrasDeSombra = 1;
	bool bGuardarSombra = true;
	bool bPartirSombra = true;
	// A window's sun map (not a picture read back, which takes the sun as it is) keeps the sun's direction
	// it was drawn with until a shadow cast from 8 m above level ground would have moved this many of
	// its texels (0: it follows every step of the sun). The sky steps the sun every half second by about
	// a tenth of a degree, and each step drew the whole still map again.
	float TexelesDelSolRetenido = 0.5f;
	// A window's step of the sun draws the still map of the new direction ahead in parts of about this many
	// triangles, one a frame (at most six; 0: all in one frame), the step shown once all are in.
	int32 TriangulosQuietosPorFotograma = 40000;
	int32 PartesDeLaImagen = 4;
	// The picture drawn in this many vertical strips at once, each on a thread and context of its own
	// with the same draws scissored to it (1: whole, on the drawing thread): the driver's work before the
	// rasteriser (vertices, setup, binning) is on the thread that sends the draws.
	int32 FranjasDeLaImagen = 1;
	// A draw of few triangles over much of the screen is drawn into depth alone first, so its own
	// surfaces behind its nearest are never shaded: when the rectangle round its box holds at least
	// this many pixels a triangle (0: never). Its vertices are sent twice, on the drawing thread, where
	// large triangles cost the driver most: at 32 the start view sent 15k triangles twice, at 256 half
	// as many, in draws whose boxes cover nine tenths of the area. Off by default: the rasteriser's
	// threads fill the few surfaces it saves sooner than the drawing thread sends the vertices again.
	float PixelesPorTrianguloDelPrepaso = 0.f;
	// The same, where the former is 0, while a window's pictures take longer to fill in than to send
	// (0: never): the rasteriser's threads then wait for nothing else, and what a draw hides of itself
	// (a bridge's deck seen from under it, both its faces drawn) costs them every frame.
	float PixelesPorTrianguloSiLlenaLento = 256.f;
	// Components that never move (static mobility) drawn merged with those on the same square of ground,
	// one draw a material instead of one a component and section.
	bool bJuntarFijos = true;
	// A window's frame (not a picture read back, which takes everything at once): the vertices of the
	// changed procedural meshes it has workers work out ahead as it starts, and at most how many of them
	// the walk works out itself (at least one mesh a frame). A changed mesh over that waits for a later
	// frame, worked out ahead then, and what it showed before stays drawn meanwhile. A town's cells
	// coming in after a jump spread so over some 25 frames instead of 10, none of them over 50 ms where
	// twice these bounds made four to six frames of 65 to 100 ms (uploads, and new pieces drawn whole).
	int64 VerticesAdelantados = 1 << 19;
	int64 VerticesAquiPorFotograma = 1 << 16;
	// Likewise the texels of textures it uploads (at least one texture a frame): a changed mesh whose
	// textures are not uploaded yet waits once they are spent.
	int64 TexelesPorFotograma = 1 << 20;
	// A new texture of more texels than this goes up in parts of about as many, over frames (at least one
	// part a frame, against the bound above), and what draws with it waits for the last.
	int64 TexelesPorParte = 1 << 20;
	// Storages of the whole level chain of an sRGB texture LadoDeAlmacen texels on a side, made ahead (a
	// window's while the renderer is prepared, otherwise at the next window frame): a texture going up in
	// parts of that side and kind takes one instead of having its storage made at its first part, where
	// the driver clears the chain's memory on the frame's thread (16 ms for 2048²). 0: none.
	int32 AlmacenesAdelantados = 0;
	int32 LadoDeAlmacen = 2048;
	// And of textures of LadoDeAlmacenDeEnteras² that go up whole (a cell's 1024² sign atlas, 3 ms of the
	// frame's thread for its new storage's memory): one takes one instead. 0: none.
	int32 AlmacenesDeEnterasAdelantados = 0;
	int32 LadoDeAlmacenDeEnteras = 1024;
	// And the triangles of the changed procedural meshes it uploads whose far versions a worker still has
	// to build (at least one mesh a frame): they are drawn whole until then, a frame or two, and a cell's
	// meshes coming in at once would double the picture's triangles. A change over it waits, up to a second.
	// A mesh over it alone is uploaded only with its far versions, one a frame.
	int64 TriangulosEnterosPorFotograma = 1 << 14;
	// The bytes of such meshes' buffers it makes (at least one buffer a frame): a larger one goes in over
	// frames and shows once the last buffer is in, the last upload drawn until then. Making one buffer's
	// storage costs the driver in one call whatever is written after (fresh memory it touches: 32 ms for
	// 37 MB), so a section of more vertices than fit in this many bytes is laid out, wherever it is
	// uploaded with its far versions, in buffers of at most that many (pieces whole). 0: no bound.
	int64 BytesDeMallaPorFotograma = 1 << 22;
};

// The engine's overall scalability levels, 0 "Baja" to 4 "Cine" (3, "Epica", the default): each one
// a named group of drawing settings set at once through their console variables, so that a variable
// set by hand afterwards holds until a level is applied again. Epica is the settings' own defaults.
// What a lighter level leaves out first is distant detail, shadow reach and grass; the lights a room
// keeps (UPointLightComponent::bLuzPropia) and everything within the plants' reach stay at every level.
struct FNivelDeCalidad
{
	const char* Nombre;
	float DistanciaDeSombra;  // r.Sombras.Distancia, cm (0: no sun shadow)
	int32 ResolucionDeSombra; // r.Sombras.Resolucion, texels
	int32 MuestrasDeSombra;   // r.Sombras.Muestras
	int32 LucesLocales;       // r.LucesLocales: optional point lights besides the rooms' own
	float VersionesLejanas;   // r.VersionesLejanas: pixels a far version may move a corner
	float Impostores;         // r.Impostores: screen size under which a far tree is a card
	float DensidadDeHierba;   // r.Hierba.Densidad: share of the grass tufts laid
	float DistanciaDeHierba;  // r.Hierba.Distancia: times the grass's own cull distance
	float DistanciaDePlantas; // r.Plantas.Distancia: times the shrubs' and rocks' own cull distance
	float PlantasHasta;       // r.Plantas.Hasta, cm: no plant drawn farther (0: no bound)
	float EscalaDelMundo;     // r.EscalaDelMundo: the world drawn at this share of the picture's sides, scaled up under the HUD
	int32 CeldasFinas;        // r.Celdas.Finas: the ground's finest level up to this many cells from the player (2: 5 x 5)
};
constexpr int32 NivelesDeCalidad = 5;
constexpr int32 NivelDeCalidadPorOmision = 3;
// The group of a level (clamped to 0..4).
const FNivelDeCalidad& NivelDeCalidad(int32 Nivel);
// Sets the level's console variables (those registered); the renderer takes them at its next picture,
// the grass as the world lays it again.
void AplicarNivelDeCalidad(int32 Nivel);
// The share of grass tufts the world lays (r.Hierba.Densidad, 0 to 1).
float DensidadDeLaHierba();
// How many cells from the player the world builds the ground at its finest level (r.Celdas.Finas, 1 to 8).
int32 AlcanceDeLasCeldasFinas();

// Registers the console variables of those settings (r.Sombras.Distancia, r.Sombras.Resolucion,
// r.Sombras.Muestras, r.Sombras.Guardar, r.Sombras.Partir, r.Sombras.Retener, r.LucesLocales, r.EscalaDelMundo, r.PartesDeLaImagen, r.FranjasDeLaImagen, r.Prepaso, r.Prepaso.SiLlenaLento, r.JuntarFijos) and of the levels' grass and plants (r.Hierba.Densidad,
// r.Hierba.Distancia, r.Plantas.Distancia, r.Plantas.Hasta) and of the finest ground cells (r.Celdas.Finas); called once at start-up.
void RegistrarVariablesDeDibujo();

class FRenderizador
{
public:
	static FRenderizador& Get();

	// The renderer's settings on the console ("r.Impostores"); once, at start-up.
	static void RegistrarVariables();

	// Starts offscreen rendering on first use. False when it cannot start here; that is
	// said once in the log and every later call returns false at once.
	bool Disponible();
	// Starts rendering on a worker thread, which also has the driver compile the code the pictures
	// will take, while the caller goes on (a run that draws only at its end, a window's world being
	// built); the first drawing, or Disponible, waits for it and takes the context over to its own
	// thread. A window's context is handed over by the two calls given: the worker takes it
	// (Tomar, true when current) and lets it go (Soltar), and Tomar makes it current again on the
	// drawing thread; let it go on the calling thread before this. Presentar swaps the window's buffers
	// on the worker (the loading screen below).
	void PrepararEnSegundoPlano(std::function<bool()> Tomar = {}, std::function<void()> Soltar = {}, std::function<void()> Presentar = {});
	// A window's loading screen while that worker holds the window's context: Pintar paints it into the
	// canvas given, sizing the canvas to the window's drawable, on this (the game) thread, now and again
	// about every 150 ms while the first drawing waits for the worker (false: nothing to show). The worker
	// draws the last one painted over black between the programs it makes and shows it in the window,
	// until the first drawing takes the context over. It draws copies (the canvas's calls, the pixels of
	// the textures they name): nothing of the game thread's is read on the worker.
	void MostrarMientrasSePrepara(std::function<bool(UCanvas& Lienzo)> Pintar);
	// How many contexts of their own PrepararEnSegundoPlano starts beside its worker, on a machine of
	// that many hardware threads whose load average over the last minute is Carga: one for every two
	// threads the load leaves idle (the other half is the world's being built), at most eight, and never
	// fewer than a quarter of the threads (at most four).
	static int32 AyudantesDeLaPreparacion(int32 Hilos, double Carga);
	// A window's other contexts go on making the rest of the driver's code after the window took its
	// context over; this stops them and waits for them (the window's run calls it as it ends, before the
	// process exits). Nothing to do otherwise.
	void TerminarPreparacion();

	// A run that draws only its last picture calls this between its frames: the far versions of the world's
	// procedural meshes as they stand are worked out meanwhile on a thread of their own (not the pool's),
	// and that picture takes those of the meshes it meets unchanged. The same picture, sooner. Lienzo: the
	// canvas the picture will be drawn with, whose size it takes. Quedan, where the run knows it, is how many
	// frames are left: as the end nears, the storages of the textures the view shows are made ahead, and the
	// warm-up starts no more items over the last frames.
	void AdelantarLaUltima(const UWorld* Mundo, const UCanvas* Lienzo, int64 Quedan = -1);

	// The first player's view: its pawn's camera component, else the pawn's (or the
	// controller's) location with the control rotation.
	static FVistaDeCamara VistaDelJugador(const UWorld* Mundo);

	// The world from the view, then the canvas's recorded calls (when given) scaled to the picture.
	// With bAlDia (pictures read back: captures, tests) it is the picture the world settles to: the
	// far versions of procedural meshes are built before it is drawn. Without it, as a window's
	// frames, they are built on a worker and drawn from a later frame, the meshes whole until then.
	bool Dibujar(const UWorld* Mundo, const FVistaDeCamara& Vista, const UCanvas* Lienzo, int32 Ancho, int32 Alto, FImagenBGRA& Imagen,
	             bool bAlDia = true);

	// From now on draws with the GL context current on this thread (a window's) instead of an
	// offscreen one; call before the window's context is made (the driver's shader cache is
	// set up here) and so before the first drawing. Screenshots then come from that context.
	void UsarContextoDeLaVentana();
	// How the window makes contexts of its share group for the picture's strips (r.FranjasDeLaImagen),
	// takes one on a strip's thread, lets it go there and deletes it; without them a window's picture
	// is drawn whole. SoltarFranjas ends the strips' threads and contexts: call before the window closes.
	struct FContextosCompartidos
	{
		std::function<void*()> Hacer;
		std::function<bool(void*)> Tomar;
		std::function<void()> Soltar;
		std::function<void(void*)> Borrar;
	};
	void UsarContextosCompartidos(FContextosCompartidos Contextos);
	void SoltarFranjas();
	// Draws as Dibujar does without bAlDia, for the current window's back buffer. The picture is
	// handed to the rasteriser and this returns while it is filled in; the copy to the back
	// buffer waits for it: call CopiarALaVentana before the window swaps its buffers, and do other
	// work (the game's next steps) in between. Any other drawing copies a pending picture first.
	bool DibujarEnLaVentana(const UWorld* Mundo, const FVistaDeCamara& Vista, const UCanvas* Lienzo, int32 Ancho, int32 Alto);
	// The gap between frames the window aims at (its frame-rate limit, the screen's refresh with vertical
	// sync, else a 60th of a second): while other programs keep the machine busy and the frames are slower
	// than that, the world is drawn smaller, a step at a time, and back to its size as they catch up
	// (FEscalaPorCarga); a window's captures are drawn as it shows them, pictures without a window at the
	// level's size always.
	void RitmoDeLaVentana(double Segundos);
	// The start of that picture (the sun's map), sent while the last one is still being filled in:
	// call it after the steps and before CopiarALaVentana, and DibujarEnLaVentana with the same
	// world, view and size draws the rest over it. False when nothing was started. Where the driver
	// runs the calls on a thread of its own, the map is left for DibujarEnLaVentana.
	bool EmpezarEnLaVentana(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto);
	// The last picture of DibujarEnLaVentana into the window's back buffer, if not copied yet.
	void CopiarALaVentana();
	// The window's swap after it returned: the driver has run every command sent before it.
	void Mostrada();
	// The window's pictures go on screen from a thread of the window's own, with a context of its own
	// sharing this one's objects (FVentana::PresentarEnSuHilo); call before the first picture. Where the
	// driver runs the calls on a thread of its own they are still copied and shown from this thread.
	void PresentarDesdeOtroHilo();
	bool PresentaDesdeOtroHilo() const;
	// The last picture of DibujarEnLaVentana handed to that thread: what it runs with its context current
	// before the swap (it waits for the picture to be filled in and copies it into the back buffer). Empty
	// when no picture is pending. The next picture is drawn into another target meanwhile; the picture's
	// own is drawn into again once that has run.
	std::function<void()> EntregarALaVentana();

	// The canvas's recorded calls alone, over black, scaled to the picture (a loading screen).
	bool DibujarInterfaz(const UCanvas& Lienzo, int32 Ancho, int32 Alto, FImagenBGRA& Imagen);

	// Honours a screenshot request: draws from the player's view and writes the PNG.
	// A size of 0 takes the canvas's size. Failures are logged; true when the file was written.
	bool Capturar(const UWorld* Mundo, const UCanvas* Lienzo, const FPeticionDeCaptura& Peticion);

	// GL objects held for meshes and textures, for tests of the upload cache, and what the
	// last picture cost: its draw calls, the instances of instanced meshes sent to the GPU (and
	// how many of those went as far cards), the triangles and the milliseconds from the first
	// call to the picture read back.
	struct FEstadisticas
	{
		int32 Mallas = 0; int32 Subidas = 0; int32 Texturas = 0;
		int32 LejanasEnCurso = 0; // procedural meshes whose far versions a worker is still building
		// Procedural meshes the last picture that settles took with their far versions worked out ahead
		// (AdelantarLaUltima), and how many that thread has made since start.
		int32 LejanasAdelantadas = 0, LejanasAdelantadasHechas = 0;
		int64 BytesDeMallasConLejanas = 0; // of the buffers made for those uploaded with them, in the last frame
		int32 Llamadas = 0; int64 Instancias = 0; int64 Tarjetas = 0; int64 Triangulos = 0; double Milisegundos = 0;
		// Of the world: translucent sections drawn, local lights lit with, the sun's depth map's draw calls
		// and triangles (not in the totals above), and the textures of meshes held and uploaded
		// (uploads and the rows they carried, since start).
		int32 Translucidas = 0; int32 Luces = 0; int32 LlamadasDeSombra = 0; int64 TriangulosDeSombra = 0;
		int32 TexturasDeMallas = 0; int32 SubidasDeTexturas = 0; int64 FilasSubidasDeTexturas = 0;
		int64 PixelesDelMundo = 0; // of the last picture's world, drawn smaller than the picture at r.EscalaDelMundo under 1
		int32 Ocultos = 0; // components in view left out because the last frame's depth hid them whole
		int32 Prepasos = 0; // draws of the picture drawn into depth alone first
		int32 Redibujadas = 0; // pictures drawn again since start, because something occlusion left out showed after all
		bool bSombraGuardada = false; // the sun's map was the last frame's (its calls and triangles above are what it holds)
		// The sun's map was the still casters' map kept from an earlier frame, or drawn afresh, with the
		// moving ones drawn over it: these calls and triangles of the ones above.
		bool bSombraPartida = false; int32 LlamadasDeSombraMoviles = 0; int64 TriangulosDeSombraMoviles = 0;
		// Since start: frames whose sun's map was drawn whole, split so, or kept; and the still casters' map drawn.
		int32 SombrasEnteras = 0, SombrasPartidas = 0, SombrasGuardadas = 0, SombrasQuietas = 0;
		int32 SombrasQuietasAnadidas = 0; // of the still map: times only the casters new to it were drawn over it
		// Of those split, the window's frames drawn over the still map before the last while the last waited for its copy.
		int32 SombrasSobreLaAnterior = 0;
		// Where the last picture's time went on the drawing thread, in ms: before the picture's walk (the
		// world gathered, the sun's map), the walk on the clock and in the thread's CPU (the clock's excess:
		// the thread waited for the driver), and from the walk's end to the picture read back (the
		// occlusion boxes, the HUD, the wait for the rasteriser's threads to fill what was sent, the read).
		double MsAntesDeLaImagen = 0, MsDeLaImagen = 0, CpuDeLaImagen = 0, MsHastaLaLectura = 0;
		// Of the time before the walk: the sun's map walked for its casters' digests, the still casters'
		// map drawn again, the frame's map; after the walk, the canvas drawn over the picture.
		double MsDeLaHuella = 0, MsDeLoQuieto = 0, MsDelMapa = 0, MsDelLienzo = 0;
		// A window's last frame, with its pictures shown from the window's thread: the wait for the picture
		// before to be filled in, before the walk (it was the copy's, before).
		double MsEsperandoLaAnterior = 0;
		bool bMapaConLaImagen = false; // the window's last frame drew those three after the copy, with the picture
		// Since start: uploads of changed meshes a window's frame put off to a later one (its bound on the
		// work it does itself), and mesh programs made at a draw after the warm-up (a wait each).
		int64 SubidasAplazadas = 0; int32 ProgramasHechosAlDibujar = 0;
		int32 AlmacenesAlSubir = 0; // storages textures going up in parts made at a frame, since start (none made ahead fitted)
		// A window's frames since start that drew their large two-sided draws into depth first (they waited
		// for the rasteriser's threads), and the tries of either way against the other, and those won.
		int64 FotogramasConPrepasoPorElRelleno = 0; int32 PruebasDelPrepaso = 0, PruebasGanadas = 0;
		// A window's frames whose world was drawn smaller because the machine was busy, and the smallest share taken.
		int64 FotogramasReducidosPorCarga = 0; float MenorEscalaPorCarga = 1.f;
		// What the calling thread handed the driver since it started: the bytes of buffers and of textures'
		// pixels, and the programs it compiled, with the milliseconds they took.
		int64 BytesDeBuferesDelHilo = 0, BytesDeTexturasDelHilo = 0; double MsDeSubidasDelHilo = 0, MsDeTexturasDelHilo = 0; int32 ProgramasDelHilo = 0; double MsDeProgramasDelHilo = 0;
		// A window's loading screen (MostrarMientrasSePrepara): times shown, and when first.
		int32 PantallasDeCarga = 0; std::chrono::steady_clock::time_point PrimeraPantallaDeCarga{};
	};
	FEstadisticas Estadisticas() const;

	// The quality settings of the world's drawing; changes apply from the next picture.
	FCalidadDeDibujo& Calidad();

	// What each kind of mesh cost in the pictures drawn while asked for, the most costly first:
	// named by the instanced mesh (its far cards apart) or the owning actor's class, and "HUD".
	// Slower pictures: the GPU is waited for between kinds, so that the milliseconds are theirs.
	struct FCosteDeClase
	{
		FString Clase;
		int32 Llamadas = 0; int64 Instancias = 0; int64 Tarjetas = 0; int64 Triangulos = 0; double Milisegundos = 0;
		int64 Fragmentos = 0; // pixels shaded
		double MilisegundosDeCpu = 0; // every thread's of the process, the rasteriser's included
	};
	void DesglosarPorClase(bool bSi);
	TArray<FCosteDeClase> Desglose() const;
	// As a window's frames set it while they wait for the rasteriser's threads more than for anything
	// else (Calidad().PixelesPorTrianguloSiLlenaLento then applies): pictures read back are drawn so
	// after this, with any program the draws ask for (tests, benchmarks).
	void PonerLlenadoLento(bool bLento);

	~FRenderizador();

private:
	bool Iniciar(bool bCalentar);
	FRenderizador();
	struct FImpl;
	FImpl* Impl;
};
