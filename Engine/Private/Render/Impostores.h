#pragma once
// Far instances of a detailed mesh drawn as impostors: one camera-facing card each,
// textured with the mesh's coarsest LOD as seen from the nearest of a fixed set of
// directions. A mesh's atlas (base colour with coverage, and the normal with the
// material slot) is baked off screen at its first use and kept while the mesh lives;
// the card is lit with the same sun, sky, exposure and fog as the meshes beside it.
#include "ContextoGL.h"
#include "ListaDeDibujo.h"
#include "VistaDelMundo.h"
#include "Objects/Object.h"

#include <functional>

class UStaticMesh;

// Below this share of the screen (as LOD choice measures it) instances take cards; 0: never.
float TamanoDeImpostores();

class FImpostores
{
public:
	// The views of the atlas: columns around the mesh's up axis, rows from level to steep.
	static constexpr int32 Columnas = 8, Filas = 4, LadoDeVista = 64;
	static constexpr float GradosEntreFilas = 25.f;
	// A mesh whose coarsest LOD has fewer triangles than this stays a mesh: a card would save nothing.
	static constexpr int32 MinimoDeTriangulos = 48;
	// The alpha edge of the card, a cut-out as the foliage's: no blending, nothing to sort.
	static constexpr float UmbralDeRecorte = 0.5f;

	bool Iniciar(const FString& PreludioDeLuz, FString& Error);
	void Terminar();

	// Takes cards when far: enough triangles left in its coarsest LOD and two material slots at most.
	static bool LlevaTarjeta(const UStaticMesh& Malla);

	struct FAtlas
	{
		GLuint Color = 0, Normal = 0;
		float Centro[3] = {}, Radio = 0; // the sphere the card frames, mesh space
		float Marcos[Columnas * Filas * 4] = {}; // each view's picture in its square, in radii
		GLuint BuferDeMarcos = 0; // the same in a uniform buffer, which the cards read
		uint64 Version = 0;
		TWeakObjectPtr<UStaticMesh> Malla;
	};
	// The mesh's atlas, baked now when it has none (or its geometry changed). Dibujar draws the
	// coarsest LOD with the baking program bound, setting the slot of each section through the
	// uniform it is given; the caller's framebuffer, viewport and program are put back after.
	const FAtlas* AtlasDe(const UStaticMesh& Malla, uint64 Clave, const std::function<void(GLint URanura)>& Dibujar);

	// A buffer texture over a component's instance buffer (three rows of four floats an
	// instance), for the cards to read their instances from; the caller deletes it.
	static GLuint TexturaDeFilas(GLuint VboInstancias);
	// The cards of one component: its atlas, instance rows, transform to the camera's space, cull
	// distance and the base colour and vertex-colour switch of its two slots. Leaves the card program in use.
	GLuint Programa() const { return ProgramaTarjeta; }
	// With bSRGB the vertex colour is shown sRGB-encoded, as the mesh shows it with the same flag.
	// The draws go through G (recorded for later, or straight to the driver).
	void Empezar(FListaDeDibujo& G, const FAtlas& Atlas, GLuint Filas, const float Modelo[16], float Corte, const FLinearColor Base[2], const bool bVertice[2],
	             bool bSRGB = false);
	// Draws a run of the component's instances as cards in one draw. Not instanced: the software
	// rasteriser runs its whole vertex pipeline once per instance, which for six vertices costs
	// many times the vertices themselves; each card's four corners find their instance by number
	// (the draw's base vertex is the run's first instance's first corner).
	void DibujarTarjetas(FListaDeDibujo& G, int32 Primera, int32 Numero);
	// The runs of Tramos of that LOD as cards, all in one draw (the driver checks its state once for
	// them, where a draw each costs about as much as the few dozen cards a hidden cluster between
	// two runs holds); gives how many runs it drew.
	int32 DibujarTarjetas(FListaDeDibujo& G, const TArray<FTramoDeInstancias>& Tramos, int32 LOD);

	// Lets go the atlases of meshes that are gone.
	void Podar();
	// Draws the baking program once as a new atlas is baked (Triangulo draws a mesh's triangle
	// with the program in use) and the cards' once from it into the target bound now, with the
	// states and kinds of texture and target of a picture, so that the driver's code for them is
	// made before the first picture meets them (clear the target after).
	void Calentar(const std::function<void()>& Triangulo);
	int32 NumAtlas() const { return Atlas.Num(); }
	int32 Horneados = 0; // atlases baked since start

private:
	// The element buffer holds the corners of at least that many cards (bound with VaoVacio).
	// The card indices for that many cards, made where there are fewer; true when made now.
	bool IndicesPara(int32 Tarjetas);
	// New colour and normal textures for A, bound with the depth as the baking target.
	void AtlasEnElMarco(FAtlas& A);
	GLuint ProgramaTarjeta = 0, ProgramaHorneado = 0, Fbo = 0, Profundidad = 0, VaoVacio = 0, Ibo = 0;
	int32 TarjetasEnIndices = 0;
	// The counts, offsets and base vertices of the runs drawn together, kept from draw to draw.
	TArray<GLsizei> Cuentas;
	TArray<const void*> Desdes;
	TArray<GLint> Bases;
	GLint UModelo = -1, UCorte = -1, UCentro = -1, URadio = -1, UColorBase = -1, UUsaColor = -1, USRGB = -1;
	TMap<uint64, FAtlas> Atlas;
};
