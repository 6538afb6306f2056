#pragma once
// The sun's shadow over the near view: one depth map seen from the sun, square, over the
// ground around and ahead of the camera. Its square is fixed in size and its centre moves in
// whole texels of a grid fixed to the world, so shadow edges stay put as the camera moves or
// turns; the map is read with a small filter, so the edges are soft instead of stepped.
#include "GL.h"
#include "VistaDelMundo.h"

class FSombraDelSol
{
public:
	void Terminar();
	// The light's view for this frame; false (and nothing to draw) when the sun is below the
	// horizon or the size asked for is none. Distancia: how far ahead the shadow reaches, cm.
	// The frame's map is one of two, each frame's drawn into the other than the last one's: a frame's
	// map can be drawn while the last frame's picture, which reads the other, is still being filled in.
	bool Preparar(const FVector& HaciaSol, const FCamaraDeDibujo& C, float Distancia, int32 Resolucion, bool bProfundidadDeCeroAUno);
	// The two maps of that side (as Preparar takes it), made unless they are: Preparar's first, which a
	// worker holding the context can make ahead. False where the driver makes none.
	bool HacerMapas(int32 Resolucion);
	// Binds the depth map for drawing the casters (cleared, or as it is: over a copy of the still map,
	// since with two frame maps it holds the one of the frame before last); Acabar puts back
	// the picture's target and its viewport, Vista (given, not asked of the driver: that question
	// waits for every command sent where the driver runs them on a thread of its own). With bQuieto, the map of the casters that keep still instead, which
	// stays from frame to frame while they do: CopiarQuieto puts it into the frame's map (between
	// Empezar and Acabar), and the moving casters are drawn over it with the same depth test, which
	// keeps the nearest depth whatever the order, so the map is the one all of them make at once.
	// The still map is one of two: a new one is drawn into the other than the one in use (which a window's
	// frames go on reading, copied ahead, until a copy of the new one is ready) and UsarNuevo puts it in use.
	void Empezar(const GLint Vista[4], bool bQuieto = false, bool bLimpiar = true);
	void Acabar();
	void CopiarQuieto();
	bool HayOtroQuieto() const { return FboQuieto[0] && FboQuieto[1]; } // a new still map is drawn into the one not in use
	bool HayNuevo() const { return bNuevo; } // the other still map holds a newer one, not in use yet
	void UsarNuevo();
	void CopiarAlNuevo(); // the one in use into the other, to draw over it
	// Copies the still map now into the map the next frame draws into, which CopiarQuieto then finds
	// done while the still map stays as it is. For a window, once the last picture, which reads that
	// map, has been handed over for the screen: the driver's copy waits for every picture in its
	// queue to be filled in, which the window waits for there anyway, and not in the next frame's map.
	// With bTrasLaVentana (a window's hand-over), a still map drawn since the last call is copied only
	// at the next: its scene may still be queued behind the picture, which the copy would wait for. The
	// new still map is copied once it may be (and not while bSoloElEnUso: it is not all drawn), the one in use until then.
	void AdelantarCopia(bool bTrasLaVentana = false, bool bSoloElEnUso = false);
	// The map the next Empezar binds holds a copy of the still map in use (or of the new one) as it is now.
	bool CopiaLista(bool bDelNuevo = false) const
	{
		const int32 Q = bDelNuevo ? 1 - EnUso : EnUso;
		return FboOtro && (!bDelNuevo || bNuevo) && CopiaAdelantada == TexturaOtra && CopiaDe == Q && DibujoCopiado == DibujosQuietos[Q];
	}
	bool HayQuieto(); // the still casters' map, made on first asking; false when the driver takes none
	// A box relative to the camera may throw a shadow on the square, and that shadow may be seen: the box
	// swept away from the sun is not wholly outside a side of the view that the sweep does not cross
	// inwards. Without the camera, only the square is asked.
	bool Toca(const FBox& B, const FCamaraDeDibujo* C = nullptr) const;
	// A box relative to the camera may have a point that reads the map: one across the square,
	// give or take the few texels a point is moved along its normal before reading.
	bool Recibe(const FBox& B) const;
	// Camera-relative world to the light's clip space (drawing the casters), and to the
	// depth map's coordinates and depth (reading it).
	FMatrizGL VistaProy, Muestreo;
	float Texel = 1.f; // cm of ground per texel of the map
	GLuint Textura = 0;
	int32 Resolucion = 0;
	uint32 Hechos = 0; // maps made since start: a map made again holds nothing of the last one

private:
	bool SombraEnVista(const FBox& B, const FCamaraDeDibujo& C) const;
	GLuint Fbo = 0;
	GLuint FboOtro = 0, TexturaOtra = 0;     // the other frame's map (none when the driver gave no second one)
	bool bCopiaDeTexturas = false; // the driver copies texture to texture (GL 4.3)
	GLuint FboQuieto[2] = {}, TexturaQuieta[2] = {}; // made the first time the still casters are drawn apart
	int32 EnUso = 0;              // the still map in use; the other is drawn into
	bool bNuevo = false;          // the other holds a newer one
	uint32 DibujosQuietos[2] = {}; // of each still map so far: a copy made before the last one is stale
	GLuint CopiaAdelantada = 0;    // the frame map holding a copy of a still map, not drawn into since
	int32 CopiaDe = 0;             // of which
	uint32 DibujoCopiado = 0;      // the still map's draw it holds
	uint32 DibujoVistoAlAdelantar[2] = {}; // each still map's draw the last AdelantarCopia found
	bool bCopiaHecha = false;      // the frame's map, bound by Empezar, holds that copy already
	GLint FboAnterior = 0, VistaAnterior[4] = {};
	FVector Eje[3];   // the light's right, up and towards the sun
	FVector Centro;   // relative to the camera
	double Medio = 1, Hacia = 1, Lejos = 1; // half-side; depth range towards and away from the sun, cm
};

struct FGruposDeInstancias;
class UStaticMesh;

// A shadow is a soft, small thing: meshes cast it with the LOD after the one the view draws.
int32 LODDeSombra(const UStaticMesh& Malla, int32 LOD);

// The runs of an instanced component's clusters that may cast on the square: the cluster walk
// of the view with the light's square for the view's sides, at the shadow's LOD; given the
// instances, a last cluster that spans LODs is split as the view splits it. Given Cajas, the boxes it
// takes into the world are those TramosVisibles keeps there, under the same Llave.
void TramosEnSombra(const FGruposDeInstancias& Grupos, const FTransform& Componente, const FSombraDelSol& S, const FCamaraDeDibujo& C,
                    double Corte, const UStaticMesh& Malla, TArray<FTramoDeInstancias>& Salida,
                    const TArray<FTransform>* Instancias = nullptr, FCajasDeGruposEnElMundo* Cajas = nullptr, uint64 Llave = 0);
