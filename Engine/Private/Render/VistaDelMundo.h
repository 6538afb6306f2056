#pragma once
#include <functional>
// The camera of one frame and what it sees: the sides of the view, distances from
// the camera, the LOD a mesh takes by its share of the screen, and the walk over an
// instanced mesh's clusters that keeps only those a frame can show.
#include "Render/Renderer.h"

struct FGruposDeInstancias;
class UStaticMesh;

// Column-major 4 x 4, as GL takes it.
struct FMatrizGL
{
	float M[16] = {};
	float& operator()(int32 Fila, int32 Columna) { return M[Columna * 4 + Fila]; }
};

struct FCamaraDeDibujo
{
	static constexpr float Cerca = 10.f; // near plane, cm; the far plane is at infinity
	FVector Posicion, Adelante, Derecha, Arriba;
	double EscalaX = 1, EscalaY = 1; // 1 / tan of the half angles
	double Pixel = 0;                // the width of a pixel at distance 1
	FMatrizGL VistaProy;
};

// The dot product with Eje of each corner of the box from Min to Max (bit 0 of its index the X of Max,
// bit 1 its Y, bit 2 its Z), summed in FVector::Dot's order from products each shared by the four
// corners with that coordinate: the same bits as each corner's own Dot, for a quarter of the products.
inline void ProductosDeEsquinas(const FVector& Min, const FVector& Max, const FVector& Eje, double Salida[8])
{
	const double X[2] = {Min.X * Eje.X, Max.X * Eje.X}, Y[2] = {Min.Y * Eje.Y, Max.Y * Eje.Y}, Z[2] = {Min.Z * Eje.Z, Max.Z * Eje.Z};
	for (int32 I = 0; I < 8; ++I) Salida[I] = X[I & 1] + Y[(I >> 1) & 1] + Z[(I >> 2) & 1];
}

FCamaraDeDibujo HacerCamara(const FVistaDeCamara& V, int32 Ancho, int32 Alto);

// A box in the world as those below take it, relative to the camera (an empty one stays empty).
inline FBox RelativaALaCamara(const FBox& EnElMundo, const FCamaraDeDibujo& C)
{
	return EnElMundo.IsValid ? FBox(EnElMundo.Min - C.Posicion, EnElMundo.Max - C.Posicion) : FBox();
}

// Boxes are in world space relative to the camera.
// Wholly outside one side of the view (or behind the near plane).
bool FueraDeVista(const FBox& B, const FCamaraDeDibujo& C);
// Every corner inside every side.
bool DentroDeVista(const FBox& B, const FCamaraDeDibujo& C);
// From the camera to the nearest and to the farthest point of the box.
double DistanciaAlOrigen(const FBox& B);
double DistanciaMaximaAlOrigen(const FBox& B);

// The LOD for a mesh whose LOD-0 sphere (radius in world units) lies at that distance: the
// coarsest whose screen size is above the share of the screen the sphere covers.
int32 LODPorTamano(const UStaticMesh& Malla, double Radio, double Distancia, const FCamaraDeDibujo& C);

// Whether the instances of a last cluster that spans LODs take each its own, from the cluster's
// finest: only where that saves more triangles than the draws it may add cost (grass keeps its cluster's).
bool ConLODPorInstancia(const UStaticMesh& Malla, int32 LOD);

// The share of the screen (0 to 1) the rectangle round a box's projected corners covers; a box
// reaching behind the near plane covers it all.
double ParteDePantalla(const FBox& B, const FCamaraDeDibujo& C);

// The share of the screen a sphere of that radius covers at that distance, as LOD choice measures it.
double TamanoEnPantalla(double Radio, double Distancia, const FCamaraDeDibujo& C);

// A run of the component's ordered instances drawn with one LOD; LOD equal to the mesh's
// number of LODs means drawn as cards.
struct FTramoDeInstancias
{
	int32 Primera = 0, Numero = 0, LOD = 0;
};

// The runs worth drawing: clusters out of view, or whose instances all stand farther than
// the cull distance (0: none), are left out; the rest go in cluster order, neighbours of one
// LOD joined. A cluster takes the LOD of its nearest point. The instances of a cluster that
// only straddles the distance are cut one by one when drawn, as before. With a card size
// (0: none), a cluster whose nearest point covers less of the screen than that takes cards.
// Given the component's instances, a last cluster that spans several LODs is split instance by instance,
// and the instances of a cluster drawn across a side of the view or the distance are tested one by one
// (a card on the box round its sphere): those out of view or past the distance are left out.
// Given Omitir, a cluster about to be drawn is left out when it answers true for the cluster's node and
// box relative to the camera (grown by the mesh's radius where it may take cards, which stand across it);
// a cluster of cards is asked about leaf by leaf.
// Given both, the instances of a cluster that shows, drawn as a mesh of many triangles, are also asked
// one by one (as node Grupos.Nodos.Num() + their place in the order), and those it answers true for are left out.
// Given Cajas, the clusters' boxes it takes into the world are kept there between calls, while the
// transform and Llave (what the caller knows of the instances and the mesh: any change of them changes
// it) stay, and made as first needed; so too what it takes into the world of each instance it tests on
// its own (its position, its mesh's box and the box round its card), by its place in the order. Of
// those, only the boxes round the cards depend on the card size, and only they are made again for another.
struct FCajasDeGruposEnElMundo
{
	FTransform Transformada;
	uint64 Llave = 0;
	double TamanoDeTarjeta = -1;
	TArray<FBox> Cajas; // of each cluster: its bounds, its instances' origins, its bounds grown across the cards
	TArray<uint8> Hechas;
	struct FDeInstancia
	{
		FVector Posicion;
		FBox Malla, Tarjeta;
	};
	TArray<FDeInstancia> Instancias; // none until an instance is first tested on its own
	TArray<uint8> InstanciasHechas;  // of each, which of the three are taken (bits 1, 2, 4)

	// For a walk over Grupos' clusters at T under Llave: what was kept under another transform, Llave
	// or number of clusters is let go.
	void Preparar(const FGruposDeInstancias& Grupos, const FTransform& T, uint64 Llave);
	// The card size of the walk: the boxes round the cards kept for another are let go.
	void PonerTarjeta(double Tamano);
};
// A cluster's box Que (0 its bounds, 1 its instances' origins, 2 its bounds grown across the cards) in
// the world: kept in Cajas, or Local() taken through T now (always, without Cajas).
template <typename F> FBox CajaDeGrupoEnElMundo(FCajasDeGruposEnElMundo* Cajas, int32 Nodo, int32 Que, const FTransform& T, F&& Local)
{
	if (!Cajas) return Local().TransformBy(T);
	const int32 I = 3 * Nodo + Que;
	if (!Cajas->Hechas[I])
	{
		Cajas->Cajas[I] = Local().TransformBy(T);
		Cajas->Hechas[I] = 1;
	}
	return Cajas->Cajas[I];
}
// Of the instance at K in Grupos' order, one of its three in the world (Que: 1 its position, 2 its mesh's
// box, 4 the box round its card): kept in Cajas, or made now into Suelta (always, without Cajas).
const FCajasDeGruposEnElMundo::FDeInstancia& InstanciaEnElMundo(FCajasDeGruposEnElMundo* Cajas, FCajasDeGruposEnElMundo::FDeInstancia& Suelta,
                                                              const FGruposDeInstancias& Grupos, const TArray<FTransform>& Instancias,
                                                              const FTransform& T, const UStaticMesh& Malla, int32 K, uint8 Que);
void TramosVisibles(const FGruposDeInstancias& Grupos, const FTransform& Componente, const FCamaraDeDibujo& C, double Corte,
                    const UStaticMesh& Malla, TArray<FTramoDeInstancias>& Salida, double TamanoDeTarjeta = 0,
                    const TArray<FTransform>* Instancias = nullptr, const std::function<bool(int32, const FBox&)>& Omitir = {},
                    FCajasDeGruposEnElMundo* Cajas = nullptr, uint64 Llave = 0);
