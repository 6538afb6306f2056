#pragma once
// Draws the world's meshes under its sky records: the sky colour, the sun and sky
// light, distance fog. Meshes are uploaded once and again only when they change;
// instanced meshes are drawn cluster by cluster, static meshes at the LOD their size asks.
#include "ContextoGL.h"
#include "Franjas.h"
#include "Impostores.h"
#include "Oclusion.h"
#include "Render/Renderer.h"
#include "Sombras.h"
#include "Texturas.h"
#include "TrozosDeSeccion.h"
#include "VersionesLejanas.h"
#include "VistaDelMundo.h"
#include "MaterialDeDibujo.h"
#include "LugaresLibres.h"

#include <atomic>
#include <memory>
#include <unordered_map>

// The setting r.MedirEnElPool: 0 measures the picture's components on the drawing thread alone.
void RegistrarMedidasEnElPool();

// What the renderer keeps by a 64-bit key and looks up many times a frame, in no order: walks over
// it only upload, prune or count.
template <typename V> class TMapaPorClave : public std::unordered_map<uint64, V>
{
public:
	int32 Num() const { return int32(this->size()); }
	V& FindOrAdd(uint64 Clave) { return (*this)[Clave]; }
	V* Find(uint64 Clave) { auto It = this->find(Clave); return It == this->end() ? nullptr : &It->second; }
	const V* Find(uint64 Clave) const { auto It = this->find(Clave); return It == this->end() ? nullptr : &It->second; }
	void Reset() { this->clear(); }
};

// The locations of a mesh program's uniforms (-1: the program has none of that name): those a draw sets.
struct FUbicacionesDeMalla
{
	GLint UModelo = -1, UCorte = -1, USRGB = -1, UColorBase = -1, UUsaColor = -1, UConTextura = -1, UModo = -1, URecorte = -1;
	GLint UEmisivo = -1, UEmisivoDeBase = -1, UAlfaBase = -1, URepeticion = -1, UDetalle = -1, UCubierta = -1, UColorCubierta = -1;
	GLint UPosLuz = -1, UColorLuz = -1, URadioLuz = -1;
};
// Those a program that lights takes once in the frame: the view, the sun and the sky, the fog, and
// the mesh programs' lamps and sun's map.
struct FUbicacionesDelFotograma
{
	GLint UVistaProy = -1, UNumSoles = -1, UHaciaSol = -1, UColorSol = -1, UCieloArriba = -1, UCieloAbajo = -1, UExposicion = -1;
	GLint UColorNiebla = -1, UDensidad = -1, UCaida = -1, USobreNiebla = -1;
	GLint UTextura = -1, USombra = -1, UConSombra = -1, UMuestreoSombra = -1, UTexelSombra = -1;
};

class UWorld;
struct FLejanasEnCurso;
class FLejanasAdelantadas;
struct FSubidaPreparada;
struct FSubidaConLejanas;
struct FProceduralPreparada;
class UStaticMesh;
class UProceduralMeshComponent;
class UPrimitiveComponent;
class UMaterialInterface;
struct FMaterialDeDibujo;
class AActor;
class UDirectionalLightComponent;
class UPointLightComponent;
class USkyLightComponent;
class UExponentialHeightFogComponent;
class APostProcessVolume;

// The far versions of the world's procedural meshes worked out ahead, on a thread of their own, while a
// run that draws only its last picture steps the world: that picture's uploads take those of the meshes
// they meet unchanged instead of building them there. The thread reads copies made while the game thread
// waits (on it and the pool's idle workers) and is no pool task, so a fixed-step frame, which begins once
// the last one's tasks are over, never waits for it; what it makes is what the upload would make.
class FLejanasAdelantadas
{
public:
	struct FTrabajo;
	FLejanasAdelantadas();
	~FLejanasAdelantadas();
	// On the game thread, between frames: the drawn procedural meshes of the world whose sections changed
	// since they were last queued, copied and queued; those the view shows first, then the others that may
	// cast a shadow into it (within twice Sombra of the camera), nearest first. The rest, and those of fewer
	// than MinimoDeTriangulos, are left to the picture.
	void Anotar(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, double Sombra);
	static constexpr int64 MinimoDeTriangulos = 2048;
	// The mesh of that key, as of that version, taken off the list: its far versions done, or being made
	// (the user waits for them with Esperar). Null where it is not on the list or its turn has not come:
	// the caller builds those itself.
	std::shared_ptr<FTrabajo> Tomar(uint64 Clave, uint64 Version);
	static void Esperar(const FTrabajo& Trabajo);
	// Every one not taken is let go (the thread ends the one it is at); a later Anotar queues only changes.
	void Olvidar();
	int32 Hechas() const; // how many the thread has made since start
	int32 EnLaLista() const;
	// The sizes of the buffers the sun's map makes as it uploads the casters on the list within its reach
	// (within Sombra of the camera), as they stand: each drawn section's vertices and its indices.
	TArray<int64> BytesDeBuferes() const;

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};

class FDibujoDelMundo
{
public:
	bool Iniciar(FString& Error);
	void Terminar();
	// Draws each mesh program the picture is likely to take once, into the target bound now, so
	// that the driver's code for them is made before a picture meets them (then clear the target);
	// stops early once Parar is set. True when it went through them all. Several contexts share
	// the list through Reparto: each program is made in one of them, first come, and the driver
	// keeps its code in its shader cache. bDeLaImagen is the picture's own context, which draws
	// every program (those made elsewhere once they are, reading their code back); the others draw
	// only those they take. Probables, when given, is set once the programs a picture takes within its
	// first seconds anywhere (the start, a town, a junction, a station, an airfield, at night) are drawn. Otros draws the caller's own programs once (as one item of the list).
	// Entre is called after each item and while waiting for another context's (a window's loading
	// screen shown meanwhile): whatever GL state it changes it sets back as it found it.
	struct FRepartoDelCalentado
	{
		static constexpr size_t Maximo = 512;
		std::atomic<uint8> Estados[Maximo] = {}; // of each item: free, being made, made
	};
	bool Calentar(const std::atomic<bool>& Parar, FRepartoDelCalentado* Reparto = nullptr, bool bDeLaImagen = true,
	              std::atomic<bool>* Probables = nullptr, const std::function<void()>& Otros = {}, const std::function<void()>& Entre = {});
	// With bAlDia, the far versions still being built are waited for (and new meshes' built at once),
	// so that the picture is the one the world settles to; otherwise (a window's frames) they are
	// built on a worker and taken at the start of a later frame, the pieces drawn whole until then.
	void Dibujar(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, bool bAlDia = true);
	// The far versions worked out ahead that the pictures that settle take (none: null).
	void UsarLejanasAdelantadas(FLejanasAdelantadas* Adelantadas) { LejanasAdelantadas = Adelantadas; }
	int32 TomadasAdelantadas = 0; // meshes the last picture that settles took from them
	// Dibujar in two halves: the frame's start (what it draws and lights, and the sun's map), then the
	// picture over it. In between, the target bound is the picture's again and what it holds is left
	// alone: the last picture can be copied out of it while the map's share of the work is filled in.
	// Without bConMapa the sun's map is left for AcabarFotograma, drawn there after the last tests'
	// results are read.
	void EmpezarFotograma(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, bool bAlDia = true, bool bConMapa = true);
	void AcabarFotograma(); // nothing without a frame started
	// After the last frame's map was split, the still map copied ahead into the next frame's
	// (FSombraDelSol::AdelantarCopia): for a window, once the picture before is handed over for the screen.
	// A step of the sun drawing its still map in parts has the one in use copied until the last part is in,
	// then its own, which a map kept as it was waits for as well.
	void AdelantarCopiaDeLaSombra(bool bTrasLaVentana = false)
	{
		const bool bAMedias = SolPorVenir.bActivo && SolPorVenir.Hechas < SolPorVenir.Partes;
		if (bSombraPartida || bCopiaDeLoQuietoPorHacer || (SolPorVenir.bActivo && !bAMedias)) Sombra.AdelantarCopia(bTrasLaVentana, bAMedias);
	}
	int32 NumMallas() const { return Procedurales.Num() + Estaticas.Num() + Instanciadas.Num(); }
	FCalidadDeDibujo Calidad;
	// The picture's warm-up stops after the programs met within any first seconds and the canvas's (a run
	// that draws only at its end: the rest, seldom met, would take cores and memory from the world).
	bool bCalentarSoloLoProbable = false;
	// The rasteriser's threads are what the frames wait for (the window's pictures take longer to fill in
	// than to send): set by the renderer before a frame starts. Draws then go into depth first by
	// Calidad.PixelesPorTrianguloSiLlenaLento; with
	// bPrepasoSoloCalentado (a window's) only those whose program the warm-up drew so.
	bool bLlenadoLento = false;
	bool bPrepasoSoloCalentado = false;
	// Makes a context of the drawing context's share group for a strip of the picture (none: one strip).
	std::function<std::unique_ptr<FContextoDeFranja>()> HacerContextoDeFranja;
	// The strips' threads and contexts ended, and no more made.
	void TerminarFranjas()
	{
		Franjas.Terminar();
		HacerContextoDeFranja = nullptr;
	}
	bool bProfundidadDeCeroAUno = false; // the context's depth range, which the shadow map is read with
	const FTexturasGL& TexturasDeMallas() const { return Texturas; }
	// The storages Calidad.AlmacenesAdelantados asks for, made once each time it changes (none again as they are taken).
	void AdelantarAlmacenes();
	// The square sRGB mipmapped textures of what a view shows, by side: how many of each. A run that draws only
	// its last picture has their storages made ahead (AdelantarAlmacenesDe) while it steps the world, so that
	// the picture's uploads fill storage the driver already made, rather than its memory faulted in there.
	static TMap<int32, int32> LadosDeTexturasEnLaVista(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto);
	void AdelantarAlmacenesDe(const TMap<int32, int32>& Lados);
	// The sun's maps of the level's resolution, made now rather than at the first picture that draws them.
	void AdelantarMapasDelSol()
	{
		if (Calidad.DistanciaDeSombra > 0.f) Sombra.HacerMapas(Calidad.ResolucionDeSombra);
	}
	int32 Subidas = 0; // uploads made since start
	int32 RedibujadasPorOclusion = 0; // pictures drawn again since start, because something left out showed
	int64 Aplazadas = 0; // uploads a window's frame put off to a later one (Calidad.VerticesAquiPorFotograma), since start
	int32 ProgramasHechosAlDibujar = 0; // mesh programs made at a draw after the picture's warm-up, since start
	// The programs shaded after a draw into depth first that the picture's warm-up drew with their states.
	TSet<GLuint> TrasElPrepasoCalentados;
	int32 AlmacenesPedidos[2] = {}, LadoPedido[2] = {}; // Calidad's when AdelantarAlmacenes last made them: in parts, whole
	// Where the last frame's time went on the calling thread, in ms: before the picture (the gathering
	// and the sun's map), the picture's walk on the clock and in the thread's CPU (what the clock has
	// beyond it, the thread waited for), and when the walk ended (on the steady clock), from which the
	// caller times its wait for the rasteriser's threads.
	double MsAntesDeLaImagen = 0, MsDeLaImagen = 0, CpuDeLaImagen = 0, FinDeLaImagen = 0;
	double InicioDelFotograma = 0; // when this frame's first half began, for the time before the picture
	// The first half's share of that, in ms: the sun's map walked for its casters' digests, the still
	// casters' map drawn again (0 when it kept), and the frame's map (the still one's copy, the moving casters).
	double MsDeLaHuella = 0, MsDeLoQuieto = 0, MsDelMapa = 0;
	static double RelojEnMs(); // the steady clock
	// What the last frame cost: draw calls, instances of instanced meshes sent to the GPU (those
	// drawn as cards among them), triangles; of those, translucent sections; the local lights it lit
	// with; the draw calls and triangles of the sun's depth map.
	struct FCuenta
	{
		int32 Llamadas = 0; int64 Instancias = 0; int64 Tarjetas = 0; int64 Triangulos = 0;
		int32 Translucidas = 0, Luces = 0, LlamadasDeSombra = 0; int64 TriangulosDeSombra = 0;
		int32 Ocultos = 0; // components in view, or pieces and clusters of them, left out: hidden in the last frame
		int64 Fragmentos = 0; // pixels shaded, counted only while the frame is broken down
		int32 Prepasos = 0;   // draws of the picture first drawn into depth alone
	};
	FCuenta UltimoFotograma;
	// The sun's map of the last frame stayed: this one would have drawn the very same into it.
	bool bSombraGuardada = false;
	// The last frame's map was the still casters' map (kept, or drawn afresh) with the moving ones
	// drawn over it: those moving ones' draw calls and triangles.
	bool bSombraPartida = false;
	int32 LlamadasMoviles = 0;
	int64 TriangulosMoviles = 0;
	// The frames since start whose map was drawn whole, split so, or kept; the still map drawn since start.
	int32 SombrasEnteras = 0, SombrasPartidas = 0, SombrasGuardadas = 0, SombrasQuietasDibujadas = 0, SombrasQuietasAnadidas = 0,
	      SombrasSobreLaAnterior = 0;
	// With bDesglosar, what each kind of mesh cost the last frame, named by the instanced mesh
	// (its cards apart) or by the owning actor's class; the GPU is waited for between kinds,
	// so the milliseconds add up to the frame, only slower.
	// The CPU of every thread of the process besides the clock: on a loaded machine, what the kind costs.
	struct FClase { FCuenta Cuenta; double Milisegundos = 0, MilisegundosDeCpu = 0; };
	struct FInstante { double Pared = 0, Cpu = 0; };
	bool bDesglosar = false;
	TMap<FString, FClase> Desglose;
	void Anotar(const FString& Clase, const FCuenta& Antes, FInstante Desde);
	// A draw of the picture; while the frame is broken down, the pixels it shades are counted.
	template <typename F> void Contar(F&& Dibujo);
	// Back faces culled or not, changed only when it differs from what the driver has: a change of it
	// between two draws makes the driver set up its rasteriser again.
	void CortarCaras(bool bSi);
	bool bCarasCortadas = false;
	GLuint ConsultaDeFragmentos = 0;

	// A run of indices drawn with one material slot; procedural sections own their buffers.
	struct FSeccionGL
	{
		GLuint Vao = 0, Vbo = 0, Ibo = 0;
		int32 PrimerIndice = 0, NumIndices = 0, Material = 0;
		FBox Limites;
		int32 PrimerVertice = 0; // where the section's LOD starts in the mesh's shared buffers
		bool bComparte = false;  // a later piece of a large section: the buffers are its first piece's
		FTramoLejano Lejanas[NivelesLejanos]; // procedural pieces: their far versions in the same buffers
		// Procedural pieces: the runs the piece (0) and each far version (1 + level) are cut into, as the
		// first of them in the entry's Tramos and how many (none: drawn whole).
		int32 Tramos[NivelesLejanos + 1][2] = {};
	};
	struct FEntrada
	{
		uint64 Version = ~uint64(0); // none uploaded yet
		uint64 Uso = 0;
		TArray<FSeccionGL> Secciones;  // procedural meshes
		TArray<FTrozoDeSeccion> Tramos; // the runs their pieces are cut into, in the mesh's space
		TArray<TArray<FSeccionGL>> LODs; // static meshes: the sections of each LOD
		FBox Limites; // component or mesh space
		// Static meshes: one set of buffers for every LOD and section. Instanced components:
		// their own vertex array over the mesh's buffers, and the instance buffer in cluster order.
		GLuint Vao = 0, Vbo = 0, Ibo = 0, VboInstancias = 0;
		GLuint FilasDeTarjetas = 0; // the instance buffer as the cards read it, made when first drawn
		int32 NumInstancias = 0;
		double EscalaMaxima = 1; // instanced components: the largest scale of an instance
		uint64 ClaveDeMalla = 0, VersionDeMalla = 0;
		uint64 Serie = 0; // which upload the buffers hold, one number for each upload made
		uint64 AplazadaDesde = 0; // procedural meshes: the frame whose bound first put off this change (0: none)
		// Procedural meshes: the window's frame that made their first upload (0: none, or a picture read back);
		// that frame's picture only tests the boxes of their pieces and runs (FOclusion::Omitir's SinVer).
		uint64 PrimeraSubidaEn = 0;
		// Procedural meshes: the buffers made so far of an upload going in over frames (each laid-out buffer's
		// vertices, then its indices), and of which prepared upload.
		TArray<GLuint> PorLlenar;
		uint64 LlenadoDe = 0; // FSubidaConLejanas::Serie
		// Procedural meshes: their far versions while a worker builds them.
		std::shared_ptr<FLejanasEnCurso> Lejanas;
		// Procedural meshes: Limites, each section's and each run's in the world (first the whole), kept while the
		// transform they were taken at and the upload stay: the walks of a frame, and the frames after,
		// ask for them again.
		FTransform CajasDe;
		uint64 SerieDeCajas = 0; // 0: none
		TArray<FBox> CajasEnMundo;
		TArray<uint8> CajasHechas; // of each, whether it is taken yet (as it is first asked for)
		// Where the occlusion last kept the state of each of its pieces (FOclusion::Omitir's Pista): a
		// procedural mesh's sections, then its runs; an instanced component's clusters, then its instances.
		TArray<int32> LugaresDeOclusion;
		FCajasDeGruposEnElMundo CajasDeGrupos; // instanced components: their clusters' boxes in the world, as the sun's walks and the picture's keep them
		// Instanced components that take cards: each cluster's instances in groups of at most
		// TarjetasPorGrupo that stand together (split at the middle of the longest side of their centres),
		// the group of each instance in cluster order, each group's cluster and box round its cards' centres (component
		// space) and the farthest its cards reach past their centres (a card's sphere's radius, in the
		// instance's scale), with where the occlusion kept the group's state, and the call that last asked
		// about it and what it was told; made for the upload Serie and the atlas sphere they were taken for.
		struct FGruposDeTarjetas
		{
			uint64 Serie = 0;
			float Centro[3] = {}, Radio = 0;
			TArray<int32> GrupoDe;
			TArray<int32> HojaDe; // of each group, the cluster it is part of
			TArray<FBox> Cajas;
			TArray<double> Alcances;
			TArray<int32> Lugares;
			TArray<uint64> PreguntadoEn;
			TArray<uint8> Ocultos;
		} GruposDeTarjetas;
		int32* LugarDeOclusion(int32 Pieza)
		{
			while (LugaresDeOclusion.Num() <= Pieza) LugaresDeOclusion.Add(-1);
			return &LugaresDeOclusion[Pieza];
		}
	};
	int32 LejanasEnCurso() const; // procedural meshes whose far versions are not in yet
	int64 BytesDeMallasConLejanas() const { return BytesDeMallaDelFotograma; } // made by their uploads this frame
	struct FLuz; // the frame's suns, sky light, fog and exposure
	// What the frame draws and lights with, gathered in one walk over the world's actors as it
	// starts, in their order: the components shown (with their transforms, which compose their
	// parents' every time they are asked for), the lights shown and the volumes enabled.
private:
	struct FLoteFijo;

public:
	struct FDelMundo
	{
		struct FPrimitiva
		{
			const AActor* Actor = nullptr;
			const UPrimitiveComponent* Componente = nullptr;
			FTransform Transformada;
			int32 Medida = -1; // its record in Medidas, kept between frames
			// The batch of still components the walk meets at it (it is the representative), and whether
			// it also draws some sections of its own; set by AgruparFijos for this frame.
			FLoteFijo* Lote = nullptr;
			bool bEnParteEnLote = false;
			bool bSombrea = false; // it casts shadows (as gathered: the sun's walks need not fetch the component to know)
			uint8 Tipo = 0; // ETipo: what kind of mesh it draws, asked once
			// As gathered, for the walks that need no more of the component: a procedural one's sections'
			// version, a static or instanced one's mesh.
			uint64 Version = 0;
			const UStaticMesh* Malla = nullptr;
		};
		enum ETipo : uint8 { Otro, Procedural, Instanciado, Estatico }; // an instanced one is not Estatico
		TArray<FPrimitiva> Primitivas; // shown and drawn in the main pass
		TArray<const UDirectionalLightComponent*> Soles;
		TArray<const UPointLightComponent*> Puntuales;
		const USkyLightComponent* Cielo = nullptr; // the first shown
		const UExponentialHeightFogComponent* Niebla = nullptr;
		TArray<const APostProcessVolume*> Volumenes;
	};

private:
	struct FPase;
	struct FEnOrden;
	FDelMundo DelMundo; // this frame's
	// The frame started and not finished: its camera, its lights and whether the sun's map was drawn.
	struct FEnCurso
	{
		FCamaraDeDibujo Cam;
		std::shared_ptr<FLuz> Luz;
		bool bSombra = false, bEmpezado = false;
		bool bMapaPorDibujar = false; // EmpezarFotograma left the sun's map for AcabarFotograma
	} EnCurso;
	void EmpezarElMapa(); // the frame's sun map, prepared and drawn (or kept)
	void Reunir(const UWorld* Mundo);
	// The clusters of the instanced meshes gathered whose instances or mesh changed since they were made,
	// made now on the task pool, each component's by one worker, where there are several to make (a
	// picture's first frame, the cells after a jump) instead of one by one as the walk meets them.
	void HacerGruposPendientes();
	struct FMedida;
	// The mesh's entry, uploaded when its version is not; given a component's record, the entry is kept
	// there and not looked up again while no entry is let go.
	FEntrada* MallaEstatica(const UStaticMesh* Malla, FMedida* De = nullptr);
	// One walk over the components Reunir gathered this frame, drawing into the sun's depth map or into the picture;
	// into the sun's map, given a list, those components alone.
	void Recorrer(const FCamaraDeDibujo& Cam, FPase& Pase, const TArray<FEnOrden>* Lista = nullptr);
	// The sun's depth map of the frame (prepared), drawn or kept.
	void DibujarSombra(const FCamaraDeDibujo& Cam);
	void DigerirVistaDeSombra(uint64& H) const; // the map's view, its targets (made again, they hold nothing) and the depth range it is read with
	// Into the frame's map or into the still one, cleared or over a copy of the still one, the casters of
	// the list (of the world, when none), with the pass given (or one of its own).
	void DibujarEnLaSombra(const FCamaraDeDibujo& Cam, bool bQuieto, bool bLimpiar, const TArray<FEnOrden>* Lista, bool bCopiar, FPase* Pase = nullptr);
	// A component left out of the picture keeps what it has uploaded, as one drawn does: hidden one
	// frame and back the next, it would otherwise be uploaded again each time it shows.
	void Conservar(const FDelMundo::FPrimitiva& K);
	// The picture over the sun's map: sky, meshes in view, cut-outs and translucent surfaces.
	void DibujarImagen(const FCamaraDeDibujo& Cam, const FLuz& Luz, bool bSombra);
	// The picture in Calidad.FranjasDeLaImagen strips at once (recorded, then sent on each), or as it is drawn.
	void DibujarImagenEnFranjas(const FCamaraDeDibujo& Cam, const FLuz& Luz, bool bSombra);
	bool bSinFranjas = false; // the strips' contexts could not be made
	// From the camera to the nearest point of the component's bounds, and the bounds' size (0 when its
	// mesh does not tell them without uploading anything); given Caja, the box that holds all the
	// component's draws this frame, relative to the camera (none when not known).
	void MedirComponente(const FDelMundo::FPrimitiva& K, const FVector& Camara, double& Cerca, double& Tamano, FBox* Caja);
	// The frame's reading of each material met, while a half of the frame draws: nothing changes a
	// material meanwhile, and reading one walks its parameters by name through its parents.
	struct FLeido
	{
		FMaterialDeDibujo Material;
		uint64 Huella = 0; // a digest of how it draws, once asked for (AgruparFijos)
		bool bHuella = false;
		uint64 Mitad = 0; // the half-frame it was read in (MitadDeLectura)
	};
	// The records stay from one half to the next, read again when first met in it: none is made a frame.
	std::unordered_map<const UMaterialInterface*, FLeido> MaterialesLeidos;
	uint64 MitadDeLectura = 1;
	int32 LeidosEnLaMitad = 0, LeidosAntes = 0; // this half's reads, and the last half's that read any
	// Every material is read again when next met; the records of those not met lately are let go.
	void OlvidarMaterialesLeidos();
	const FMaterialDeDibujo& Leer(const UMaterialInterface* M) { return LeidoDe(M).Material; }
	FLeido& LeidoDe(const UMaterialInterface* M);
	uint64 HuellaLeida(FLeido& L);
	template <typename FFiltro>
	void DibujarSecciones(const TArray<FSeccionGL>& Secciones, GLuint VaoComun, const UPrimitiveComponent* P, int32 Instancias, FPase& Pase, FFiltro&& SeVe);
	// With Rangos, only those runs of the section's indices are sent, in their order (the section
	// still decides how it is drawn, as if whole). Given Leido, the material is drawn as that (opaque).
	void DibujarSeccion(const FSeccionGL& S, GLuint Vao, const UMaterialInterface* Material, int32 Instancias, FPase& Pase,
	                    const TArray<FTramoLejano>* Rangos = nullptr, const FMaterialDeDibujo* Leido = nullptr);
	// The runs of a DibujarSeccion, as the driver takes them in one call.
	TArray<GLsizei> CuentasDeRangos;
	TArray<const void*> DesdeDeRangos;
	TArray<GLint> BasesDeRangos;
	// Whether a draw of the material, of that many triangles over that many pixels (the rectangle round
	// its box), goes into depth alone first.
	bool ConPrepaso(const FMaterialDeDibujo& M, int64 Triangulos, double Pantalla, const FPase& Pase) const;
	// Pieces of one section gathered in the walk to go to the driver in one draw: the first of them
	// (its buffers), their material, lights and reading of the sun's map, their runs in order, and the
	// pixels of the rectangles round their boxes, summed (what the draw may cover, its own overlaps counted).
	struct FLoteDePiezas
	{
		const FSeccionGL* Seccion = nullptr;
		const UMaterialInterface* Material = nullptr;
		uint32 Luces = 0;
		bool bLee = true;
		TArray<FTramoLejano> Rangos;
		double Pantalla = 0;
	};
	bool PonerTextura(const FMaterialDeDibujo& M);
	// The cards of an instanced component are tested for occlusion in groups of at most this many that
	// stand together within a cluster, as parts of it: a group its box showed nothing of in the last round
	// is not sent (a cluster may show through a gap where most of its cards stand behind a wall), and while
	// one of its groups shows the cluster is known to show without a test of its own.
	static constexpr int32 TarjetasPorGrupo = 8;
	// A stretch of hidden cards shorter than this within a run is sent anyway: the draw it would split
	// costs more than its cards.
	static constexpr int32 TarjetasQueSeCortan = 2;
	uint64 PreguntasDeTarjetas = 0; // calls of TarjetasQueSeVen so far
	// Of the runs of LOD, those of the groups of cards the last round did not find hidden, in order: each
	// group is asked about once (and its box tested at the frame's end).
	void TarjetasQueSeVen(const FImpostores::FAtlas& Atlas, FEntrada& E, const UPrimitiveComponent* C, const FMatrizGL& Modelo,
	                      const TArray<FTramoDeInstancias>& Tramos, int32 LOD, TArray<FTramoDeInstancias>& Salida, FCuenta& Cuenta);
	TArray<FTramoDeInstancias> TramosDeTarjetas;
	// The runs of a component that take cards; with bVolver the mesh program is in use again after.
	void DibujarTarjetas(const UStaticMesh& Estatica, uint64 ClaveDeMalla, const FEntrada& Malla, FEntrada& E, const UPrimitiveComponent* C,
	                     const FMatrizGL& Modelo, float Corte, const TArray<FTramoDeInstancias>& Tramos, FCuenta& Cuenta, bool bVolver = true);
	// The cards of the walk's instanced components, drawn after it one after another: the meshes and
	// the cards each keep one program in use instead of changing at every component that has both.
	struct FTarjetasPendientes
	{
		const UStaticMesh* Estatica = nullptr;
		uint64 ClaveDeMalla = 0;
		const FEntrada* Malla = nullptr;
		FEntrada* Entrada = nullptr;
		const UPrimitiveComponent* Componente = nullptr;
		FMatrizGL Modelo;
		float Corte = 0.f;
		TArray<FTramoDeInstancias> Tramos;
	};
	TArray<FTarjetasPendientes> TarjetasPendientes;
	int32 PendientesEnUso = 0; // the walk's, the first of TarjetasPendientes (the others keep their runs' room for a later walk)
	void DibujarTarjetasPendientes();
	// The mesh's atlas, baked from its coarsest LOD at its first use.
	const FImpostores::FAtlas* AtlasDeMalla(const UStaticMesh& Estatica, uint64 ClaveDeMalla, const FEntrada& Malla);
	// Far static mesh components that take cards, gathered over the walk by mesh and materials
	// and drawn after it, one draw a batch: scattered objects cost what a forest's cards cost.
	struct FLoteDeTarjetas
	{
		const UStaticMesh* Malla = nullptr;
		const UMaterialInterface* Materiales[2] = {};
		bool bSRGB = false; // the components' vertex colours shown sRGB-encoded
		TArray<float> Filas; // each component's rows to the camera's space, as instance rows
	};
	void AnadirTarjetaSuelta(const UStaticMesh* Estatica, const UPrimitiveComponent* C, bool bSRGB, const FMatrizGL& Modelo);
	void DibujarTarjetasSueltas();
	// The base colours and vertex-colour switches a card takes from its two material slots.
	void ColoresDeTarjeta(const UMaterialInterface* const Materiales[2], FLinearColor Base[2], bool bVertice[2]);
	TArray<FLoteDeTarjetas> Lotes;
	int32 LotesEnUso = 0; // the walk's, the first of Lotes (the others wait with their rows' room for a later walk)
	GLuint VboSueltas = 0, FilasSueltas = 0;
	int64 CapacidadSueltas = 0;
	void AnotarComponente(const AActor* Actor, const UPrimitiveComponent* C, const FCuenta& Antes, FInstante Desde);
	// The picture's components in the order they are drawn.
	struct FEnOrden
	{
		const FDelMundo::FPrimitiva* Primitiva = nullptr; // gathered this frame: the component, its transform
		double Cerca = 0, Tamano = 0; // the bounds' nearest point from the camera, and their size
		int32 Indice = 0;
		bool bOmitido = false; // hidden in the last frame, or by the test of the walk's middle (OclusionDelMedio)
		// In the picture's walk, its occlusion key and where the occlusion keeps its state (FOclusion::Omitir's Pista).
		int32 LugarDeOclusion = -1;
		uint64 ClaveDeOclusion = 0;
	};
	TArray<FEnOrden> Orden;
	// Of each component gathered, in the picture's walk: its distances and its box relative to the camera,
	// whether that box is in view (to be asked about for occlusion) and its occlusion key. Each depends on
	// its component's record and the camera alone, and only the component's record is written: they are
	// worked out on the pool in runs of components before the walk asks the occlusion about them in order.
	struct FEnLaVista
	{
		double Cerca = 0, Tamano = 0;
		FBox Caja;
		bool bPreguntar = false;
		uint64 ClaveDeOclusion = 0;
	};
	TArray<FEnLaVista> EnLaVista;
	static constexpr int32 ComponentesPorTrozo = 128;
	void MedirEnLaVista(const FCamaraDeDibujo& Cam);
	// Procedural components that never move (of static mobility), small and opaque, merged with those
	// that stand on the same square of ground, casting shadows alike, into one set of buffers laid out
	// from a point of the square: each section is a run of its material's draw, culled on its own box,
	// and the runs in view go together, one call a material (and one into the sun's map for them all).
	// The walk meets the batch at one of its members, the first gathered (its representative), and
	// leaves the others out. A member that changed since the batch was made, or new to its square, is
	// drawn on its own until the batch is made again (at once, or in a window's frame within its bound
	// on the vertices it lays out); one gone or hidden leaves its runs out.
	struct FLoteFijo
	{
		struct FMiembro
		{
			uint64 Clave = 0, Huella = 0; // the component's, and a digest of all its draw depends on
			float DistanciaMaxima = 0;    // beyond it (cm, 0: none) it is not drawn
			FBox Caja;                    // of its runs, from Origen
			int32 Rangos = 0;
			bool bPresente = false;       // gathered this frame as it was made
			int32 LugarDeOclusion = -1;   // where the occlusion last kept its box's state (FOclusion::Omitir's Pista)
		};
		struct FRango
		{
			int32 Miembro = 0, PrimerIndice = 0, NumIndices = 0, Seccion = 0;
			FBox Caja; // from Origen
			int32 LugarDeOclusion = -1; // as a member's
		};
		struct FTanda
		{
			const UMaterialInterface* Material = nullptr; // the first of them
			uint64 Tipo = 0;       // what its materials draw alike
			FMaterialDeDibujo Leido; // as they draw, their base colour in the vertices'
			TArray<FRango> Rangos; // a member's sections in a row, the members in the order they were gathered
		};
		TArray<FMiembro> Miembros;
		TArray<FTanda> Tandas;
		FVector Origen;
		FBox Caja; // of the members present, from Origen
		GLuint Vao = 0, Vbo = 0, Ibo = 0;
		uint64 Uso = 0, Serie = 0, HechoEn = 0; // HechoEn: the frame it was made
		uint64 EsperaDesde = 0;                  // the frame it began to wait for its textures, if it waits
		bool bSRGB = false;
		FLugaresPorClave PorClave; // each member's place in Miembros, by its key
	};
	TMapaPorClave<FLoteFijo> LotesFijos;
	TArray<uint8> Vistas; // of a batch being drawn, each member's: not asked yet, in view and not hidden, or not
	int32 LotesFijosHechos = 0; // since start
	// Each still component met: its digest as last seen, the frame that changed it (0: none since first
	// met) and the last frame it was met.
	struct FFijoVisto
	{
		uint64 Huella = 0, CambioEn = 0, Visto = 0;
	};
	uint64 FijosRepasados = 0; // the last frame AgruparFijos let go those it did not meet
	// After Reunir: the frame's members of batches taken out of the gathered components, but for each
	// batch's representative; the batches made again where a member changed.
	void AgruparFijos();
	// What AgruparFijos works with, kept from frame to frame: the candidates, by their square and kind, in
	// the order they were gathered; those the walk leaves out (met at their batch); a batch's members as made.
	struct FCandidatoFijo
	{
		uint64 Grupo = 0, Huella = 0;
		int32 Indice = 0, Vertices = 0;
		bool bEntero = false;
	};
	TArray<FCandidatoFijo> CandidatosFijos;
	TArray<bool> FueraDelLote;
	TArray<const FDelMundo::FPrimitiva*> MiembrosDelLote;
	TArray<uint64> HuellasDelLote;
	void HacerLoteFijo(FLoteFijo& L, const TArray<const FDelMundo::FPrimitiva*>& Miembros, const TArray<uint64>& Huellas);
	static void BorrarLoteFijo(FLoteFijo& L);
	FImpostores Impostores;
	// What the picture's draws go through: recorded while the picture is drawn in strips, else
	// straight to the driver; and the strips' contexts and threads.
	FListaDeDibujo Envio{false};
	FFranjas Franjas;
	FOclusion Oclusion;
	// The picture's walk: what lies beyond the nearest tested against their depth (a picture read back whose
	// boxes the last tests mostly never saw), on a round of its own; the keys it left out are checked
	// against the picture's own tests at its end.
	FOclusion OclusionDelMedio;
	TArray<uint64> OcultasEnElMedio;
	static constexpr int32 PreguntadasParaLaPruebaDelMedio = 32; // fewer boxes in view: nothing to gain
	static constexpr double DistanciaDeLaPruebaDelMedio = 1500.0; // what stands nearer is drawn first
	void ProbarLoDeDetras(int32 Corte); // the test, of the walk's order from Corte on
	bool bOclusion = false; // this frame leaves out what the last one hid
	FClase Apartado; // the cards of the component being drawn, while breaking the frame down
	double TamanoDeTarjeta = 0; // this frame's share of the screen below which instances are cards
	double ToleranciaLejana = 0; // this frame's pixels a far procedural corner may move (0: full meshes)
	float PixelesDelPrepaso = 0; // this frame's pixels a triangle from which a draw goes into depth first (0: none)
	bool bLejanasAlDia = true;   // this frame builds far versions at once and waits for those on their way
	// The far versions built since the last frame, into their index buffers; with bEsperar, those on their way too.
	// The sun's map draws those sections whole, from indices that lead their buffers unchanged: it keeps.
	void RecogerLejanas(bool bEsperar);
	// The entry's far versions a worker built (waited for) into its index buffers; true when a buffer was bound for it.
	bool PonerLejanasHechas(FEntrada& E);
	// A window's frame, as it starts: the uploads of the procedural meshes gathered that changed, worked
	// out on workers (up to a bound) for the walks to take, none left once the frame ends; and the
	// textures of those in view, for SubirTexturasPorDelante.
	TMapaPorClave<std::shared_ptr<FSubidaPreparada>> SubidasPreparadas;
	// What a run that draws only at its end worked out ahead (FLejanasAdelantadas), taken by a picture that settles.
	FLejanasAdelantadas* LejanasAdelantadas = nullptr;
	uint64 CambiosVistos = ~uint64(0); // the section changes of every procedural component at the last full look
	void PrepararSubidas();
	// A picture that settles, once the sun's square is known: those uploads with their far versions, of every
	// changed one the walks draw, on workers a bounded share at a time (more as the walk takes them).
	void PrepararSubidasAlDia();
	// And the levels of the new textures of what the picture shows, on workers, while the map and the walk
	// go on: the walk takes each chain as it meets its texture.
	void PrepararTexturasAlDia();
	void LanzarAdelantadasAlDia();
	// In the walks' order; those from SiguienteAlDia on not launched yet. Not held here: one goes, with all it
	// laid out, once the walk that took it has uploaded it (held till the frame's end, a first picture kept
	// every mesh it met laid out besides its buffers).
	TArray<std::weak_ptr<FSubidaPreparada>> AdelantadasAlDia;
	int32 SiguienteAlDia = 0;
	int64 VerticesAlDia = 0; // of those launched and not taken
	// Whether the sun's map (bSombra) or the picture draws anything of the procedural component, by its sections' box.
	bool SeDibujaAlgo(const FDelMundo::FPrimitiva& Pr, bool bSombra) const;
	// Worked out, here if need be; null if none. With bSoloSiEmpezada, null (and left for a worker) when no worker has started it.
	std::shared_ptr<FSubidaPreparada> TomarSubidaPreparada(uint64 ClaveDeMalla, bool bSoloSiEmpezada = false);
	int64 VerticesHechosAqui = 0; // this frame's, of Calidad.VerticesAquiPorFotograma
	int64 TriangulosEnterosDelFotograma = 0; // this frame's, of Calidad.TriangulosEnterosPorFotograma
	bool bConLejanasDelFotograma = false; // a mesh worked out with its far versions went up this frame
	int64 BytesDeMallaDelFotograma = 0;   // of Calidad.BytesDeMallaPorFotograma, made by such uploads this frame
	// Makes the next buffers of a prepared upload (De numbers it) into E.PorLlenar, whole buffers within what is
	// left of the frame's bound (at least one a frame; all for a picture that settles, or without a bound);
	// true once all are in.
	bool LlenarBuferes(FEntrada& E, uint64 De, const FProceduralPreparada& Hecha);
	uint64 SerieDeLlenados = 0;
	// What uploading the mesh now would add to those: its triangles, in a window's frame that draws far versions (else 0).
	int64 TriangulosEnteros(const UProceduralMeshComponent* P) const;
	// Whether a changed mesh of that many triangles drawn whole goes up only with its far versions: over that
	// bound, or shared sections (drawn whole by each component that holds them).
	bool ConLejanasAntes(const UProceduralMeshComponent* P, int64 Enteros) const;
	// The changed meshes that do, worked out with their far versions on workers across frames.
	TMapaPorClave<std::shared_ptr<FSubidaConLejanas>> SubidasConLejanas;
	TArray<std::shared_ptr<FSubidaConLejanas>> CopiasDelFotograma; // those met first this frame, their sections copied by its end
	void SoltarSubidasPreparadas();
	// The textures of the changed procedural meshes in view, found as the frame starts, uploaded once the
	// sun's map is sent and before the walk: one first met in the walk builds its mips there, and the
	// software rasteriser has the walk wait for all it was sent so far (at the frame's start, for the
	// last picture still filling, which the sun's map would otherwise be sent alongside).
	TArray<const UTexture2D*> TexturasPorDelante;
	void SubirTexturasPorDelante();
	// A window's frame counts against Calidad.TexelesPorFotograma the textures not up yet of the changed
	// meshes it takes, and of those it sends ahead (each once); they go up where they did (ahead, or at
	// their first draw). Once the bound is spent, a changed mesh with such a texture waits.
	TSet<const UTexture2D*> TexturasDelFotograma;
	int64 TexelesDelFotograma = 0;
	void ContarTextura(const UTexture2D* T);
	void ContarTexturas(const UProceduralMeshComponent* P); // all its materials'
	// One of its materials' textures is not up yet, nor counted this frame.
	bool TexturaPorSubir(const UProceduralMeshComponent* P);
	// A procedural one in view with textures not up yet (nor counted this frame) sends them ahead of this
	// frame's walk (SubirTexturasPorDelante, while the bound lasts); false when it has none, or is out of view.
	bool AdelantarTexturas(const FDelMundo::FPrimitiva& K);
	// A box of a component's own space, at its transform, is in this frame's view (and, given one, within that
	// distance of the camera).
	bool EnLaVistaDelFotograma(const FBox& Local, const FTransform& T, float DistanciaMaxima = 0.f) const;
	// One of the mesh's textures goes up in parts (FTexturasGL::PorPartes), started now if not yet: the mesh waits.
	bool TexturaEnPartes(const UProceduralMeshComponent* P);
	bool TexelesGastados() const { return !bLejanasAlDia && TexelesDelFotograma >= Calidad.TexelesPorFotograma; }

	// By the sun's map read once, four times or not at all (SinMapa), by cutting holes, and by texture:
	// none, one, the ground's detail.
	static constexpr int32 SinMapa = 2;
	// What the sun's map holds: a digest of its view and of every draw made into it, with the
	// uploads made until then (0: nothing yet); and those draws' calls and triangles.
	uint64 HuellaDeSombra = 0;
	uint64 VistaDeLaSombra = 0; // a digest of the camera and the map's view it was drawn from
	int32 LlamadasEnLaSombra = 0;
	int64 TriangulosEnLaSombra = 0;
	uint64 SerieDeSubidas = 0;

	// The sun's map in two: the casters that keep still drawn into a map of their own, kept while
	// they do (and the sun and the map's view stay), and each frame a copy of it with the moving
	// casters drawn over it. A caster moves from the frame its draws change; it counts as still
	// again once they have not changed for a long while (a shorter one when it was uploaded again),
	// and a caster new to the map once the next batch of them joins (at most one batch in a while,
	// so that cells coming in do not draw the still map again and again).
	struct FLanzador
	{
		uint64 Huella = 0, Subidas = 0; // the digest of its draws into the map, and of the uploads they drew from
		uint64 Visto = 0;  // the last frame it was walked
		uint64 Desde = 0;  // the frame from which it may join the still map
		bool bQuieto = false; // in the still map
	};
	uint64 LanzadoresRepasados = 0; // the last frame the casters not walked were let go
	// A frame's casters as its map's walk finds them, still and moving, the still ones' digests in the
	// walk's order and in order of their value: kept from frame to frame, refilled by each.
	TArray<FEnOrden> QuietosDelMapa, MovilesDelMapa;
	TArray<uint64> HuellasQuietasDelMapa, HuellasEnOrden;
	// Each component's record of those (free ones too): the one its Visto says is still there, else a fresh one.
	FFijoVisto& FijoDe(const FDelMundo::FPrimitiva& K);
	FLanzador& LanzadorDe(const FDelMundo::FPrimitiva& K);
	// What MedirComponente finds of a gathered component, kept between frames: its bounds in the world
	// and its occlusion box there, taken again only when what they come from changed (its transform,
	// its mesh's bounds, how far a card grows its box). Each component gathered keeps its record while
	// it is gathered frame after frame, found where it stood in the last frame's list.
	struct FMedida
	{
		uint64 Clave = 0;      // the component's
		uint64 Visto = 0;      // the last frame it was gathered (0: a free record)
		uint64 Version = 0;    // procedural: the sections' version Local was summed at
		bool bLocal = false;   // procedural: Local holds the sections' bounds as of Version
		bool bHecha = false;   // EnMundo and CajaEnMundo hold what these came to
		FTransform Transformada;
		FBox Local, DeLaCaja;
		double Crecer = 0;
		FBox EnMundo, CajaEnMundo;
		// A static mesh's bounds over all its LODs (what the walks cull it by) in the world, as of the
		// transform and bounds they were taken at: each walk of the frame meets it again.
		struct FCajaDeMalla
		{
			bool bHecha = false;
			FTransform Transformada;
			FBox Local, EnMundo;
		} DeLaMalla;
		// What AgruparFijos and the sun's map keep of it: there while its Visto is not older than their
		// last sweep of those they did not meet (FijosRepasados, LanzadoresRepasados).
		FFijoVisto Fijo;
		FLanzador Lanzador;
		// Its entry in Procedurales or Instanciadas, under that key, while no entry was let go since (Podas).
		FEntrada* Entrada = nullptr;
		uint64 ClaveDeEntrada = 0, PodaDeEntrada = 0;
		// Instanced: its clusters' bounds, as of its instances' version and its mesh's (GetGrupos makes them again on a change of either).
		bool bGrupos = false;
		uint64 VersionDeGrupos = 0, VersionDeMallaDeGrupos = 0;
		const UStaticMesh* MallaDeGrupos = nullptr;
		FBox LocalDeGrupos;
		// A static or instanced one's mesh's entry in Estaticas, likewise.
		FEntrada* EntradaDeMalla = nullptr;
		uint64 ClaveDeMalla = 0, PodaDeMalla = 0;
		int32 LugarDeOclusion = -1; // where the occlusion last kept its own box's state (FOclusion::Omitir's Pista)
		// Procedural: its entry's key, as of the version and shared sections it was found with.
		uint64 ClaveProcedural = 0, VersionDeLaClave = ~0ull;
		const void* CompartidasDeLaClave = nullptr;
	};
	uint64 ClaveProceduralDe(const FDelMundo::FPrimitiva& K);
	const FBox& CajaDeMallaEnMundo(const FDelMundo::FPrimitiva& K, const FBox& Local);
	uint64 Podas = 0; // the times entries were let go
	FEntrada& EntradaDe(const FDelMundo::FPrimitiva& K, TMapaPorClave<FEntrada>& Mapa, uint64 Clave);
	// Each kind of component's ETipo, found once.
	std::unordered_map<const UClass*, uint8> Tipos;
	uint8 TipoDe(const UClass* K);
	TArray<FMedida> Medidas;
	TArray<int32> MedidasLibres, RanurasAntes, Ranuras; // free records; each gathered component's record, last frame and this one
	FLugaresPorClave LugarAntes; // a component's place in the last frame's list, made when one is not near where it was
	void AsignarMedidas(); // after Reunir: each component gathered to its record
	void AdelantarPrimitiva(const FDelMundo::FPrimitiva& K) const; // its component and record asked from memory ahead of their use

	uint64 HuellaQuieta = 0;  // what the still map holds (0: nothing)
	std::unordered_map<uint64, uint64> MiembrosQuietos; // its casters by key, with their digests
	uint64 VistaDeLoQuieto = 0; // a digest of the map's view it was drawn from
	uint64 UltimaQuieta = 0;  // the frame it was drawn
	// The still map a window's frames read (FSombraDelSol::EnUso) while a new one waits for its copy made
	// ahead: its casters with their digests, its view (0: none to read) and what it cost.
	std::unordered_map<uint64, uint64> MiembrosEnUso;
	uint64 VistaEnUso = 0;
	uint64 SobreLaAnteriorDesde = 0; // the first frame drawn over it while the new one waited (0: none waits)
	int32 LlamadasEnUso = 0;
	int64 TriangulosEnUso = 0;
	// A window's frame whose map would be split but finds no copy of the still map made ahead (it was
	// drawn this frame or the last, and its copy would wait for the rasteriser to fill it in) draws over
	// the copy of the one before (each caster it does not hold as it is now), or, without one, its map
	// whole, and has the copy made ahead for a later one.
	bool bCopiaDeLoQuietoPorHacer = false;
	bool bVistaNuevaAntes = true; // the last frame's map was from a view new then
	FVector SolDeLaSombra; // towards the sun, as the last map was drawn (zero: none yet)
	// The direction the sun's map takes this frame: the last map's while the shadows would move less
	// than the settings allow (in a window only), else the sun's own.
	FVector SolParaLaSombra(const FVector& HaciaSol, bool bAlDia);
	int32 LlamadasQuietas = 0;
	int64 TriangulosQuietos = 0;
	// A step of the sun in a window whose map is split: the still map of the new direction is drawn into
	// the one not in use, and the frames keep the direction before (split over the copy of the one in use)
	// until a copy of the new one is made ahead; then the new direction, and the still map it holds. Else
	// the step drew the frame's map whole twice, the new still map having no copy yet. A map kept as it was
	// takes a step so too: drawn whole (a town where nothing moves) it cost the frame the whole map.
	struct FSolPorVenir
	{
		bool bActivo = false;      // a step waits for its still map's copy
		bool bPorDibujar = false;  // its still map is drawn in this frame's map
		FVector Sol;               // the new direction
		uint64 Desde = 0;          // the frame it was drawn
		uint64 RetenidoDesde = 0;  // the first frame a step waited for a new still map to be in use (0: none waits)
		uint64 Huella = 0, Vista = 0; // what that still map holds, and its view
		std::unordered_map<uint64, uint64> Miembros;
		int32 Llamadas = 0;
		int64 Triangulos = 0;
		// A large still map is drawn in parts, one a frame, each caster in the part given it by its
		// key: its triangles before it in the walk's order, of all of them, as the parts share them.
		std::unordered_map<uint64, int32> ParteDe;
		int32 Partes = 0, Hechas = 0; // how many, and how many drawn (all drawn: its copy is waited for)
		bool bEnUna = false; // a later part found its casters changed: drawn again in one frame
	};
	FSolPorVenir SolPorVenir;
	// This frame takes the step: the casters that could join the still ones were drawn into its still map,
	// and join them now (steps every half second or so kept them from ever joining in a batch of their own).
	bool bPasoTomado = false;
	bool bPartidaAntes = false; // the last frame's map was split, or kept as it was
	// This frame's direction of the sun's map, SolParaLaSombra's held back while a step waits.
	FVector SolDelFotograma(const FVector& HaciaSol, bool bAlDia);
	void DibujarQuietoPorVenir(const FCamaraDeDibujo& Cam); // the new direction's still map, the map prepared with it meanwhile
	// The picture's triangles of the last frame, and this frame's count at which the part sent so far is handed over.
	int64 TriangulosDeLaImagen = 0, SiguienteParte = 0, TamanoDeParte = 0;
	// The mesh programs by their reading of the sun's map, cut-out, texture, whether they decode
	// encoded vertex colours, and by the number of lamps and of suns they light with: constants of
	// the program, since the software rasteriser runs every branch of a shader for every pixel (a
	// loop over a count read at run time costs every pixel every turn it might take). Made on first
	// use but for plain colours, no lamp, one sun and no cut-out of the level's reading of the map, which
	// Iniciar makes (and so checks the source).
	static constexpr int32 MaximoDeLuces = 8, MaximoDeSoles = 4;
	// Each also as separate program objects by how it is drawn: plain or shaded after its draw into
	// depth first (its depth and stencil tests), and by the kind of texture on unit 0 (bilinear and
	// repeating, trilinear and clamped, other). The software rasteriser finds the code another
	// context made in the shader cache only for the first set of states a program object is drawn
	// with, so that the picture's draws find what the warm-up's contexts of their own made.
	static constexpr int32 ClasesDeTextura = 3;
	GLuint ProgramasDeMalla[3][2][3][2][MaximoDeLuces + 1][MaximoDeSoles + 1][2][ClasesDeTextura] = {};
	// Its place in ProgramasDeMalla (the table given, const or not), the counts clamped to the table's.
	template <typename FTabla>
	static auto& LugarDeMalla(FTabla& Tabla, int32 Lectura, int32 Recorte, int32 Textura, int32 Luces, int32 Soles, bool bSRGB, bool bTrasElPrepaso,
	                          int32 Clase)
	{
		return Tabla[Lectura][Recorte][Textura][bSRGB][std::clamp(Luces, 0, MaximoDeLuces)][std::clamp(Soles, 0, MaximoDeSoles)][bTrasElPrepaso && !Recorte]
		            [std::clamp(Clase, 0, ClasesDeTextura - 1)];
	}
	// The same when made, else 0 (nothing is made).
	GLuint ProgramaDeMallaHecho(int32 Lectura, int32 Recorte, int32 Textura, int32 Luces, int32 Soles, bool bSRGB, bool bTrasElPrepaso, int32 Clase) const
	{
		return LugarDeMalla(ProgramasDeMalla, Lectura, Recorte, Textura, Luces, Soles, bSRGB, bTrasElPrepaso, Clase);
	}
	GLuint ProgramaDeMalla(int32 Lectura, int32 Recorte, int32 Textura, int32 Luces, int32 Soles, bool bSRGB = false, bool bTrasElPrepaso = false,
	                       int32 Clase = 0);
	// Set once the picture's own warm-up is over: a mesh program made after it is one a frame waits
	// for, and goes to the log with its kind (what the warm-up's list should hold).
	bool bCalentadoElDeLaImagen = false;
	// The kind of the texture bound on unit 0 by the last material drawn (ClasesDeTextura - 1: not known).
	int32 ClaseEnLaUnidad0 = ClasesDeTextura - 1;
	static int32 ClaseDeTextura(const UTexture2D* T);
	int32 Cuatro = 0;           // this frame's reading of the sun's map
	GLuint ProgramaActivo = 0;  // the picture's mesh program in use, which cards and the sky go back to
	// The locations of the uniforms of the programs drawn with, asked for by name the first time each
	// is: a lookup by name costs more than setting the uniform, and the programs last until Terminar.
	struct FUbicacionesDePrograma
	{
		FUbicacionesDeMalla Malla;
		FUbicacionesDelFotograma Fotograma;
	};
	std::unordered_map<GLuint, FUbicacionesDePrograma> UbicacionesDeProgramas;
	const FUbicacionesDePrograma& UbicacionesDe(GLuint Programa);
	GLuint ProgramaCielo = 0, ProgramaSombra = 0, VaoVacio = 0;
	// The sun's map's solid casters: depth alone, no fragment work, and nothing but the depth for the
	// driver to set up per triangle. The same vertex stage as the one that cuts holes, so the same depths.
	GLuint ProgramaSombraSolida = 0;
	// Depth alone from the camera, for draws drawn into depth before they are shaded (the solid
	// casters' fragment stage: none); this frame's screen in pixels, and the draws so made.
	GLuint ProgramaProfundidad = 0;
	GLint UModeloProfundidad = -1, UCorteProfundidad = -1;
	double PixelesDeLaImagen = 0;
	GLint VistaDeLaImagen[4] = {}; // the picture's viewport, which the sun's map puts back after it
	int32 MarcaDelPrepaso = 0; // the stencil value the next such draw marks its pixels with
	FSombraDelSol Sombra;
	FTexturasGL Texturas;
	TMapaPorClave<FEntrada> Procedurales, Estaticas, Instanciadas;
	uint64 Fotograma = 0;
	// The entries of the three used this frame, counted as each is first used: when they are all, the
	// frame's end has none to let go and need not look through them.
	int64 EntradasUsadas = 0;
	void Usar(FEntrada& E)
	{
		if (E.Uso == Fotograma) return;
		E.Uso = Fotograma;
		++EntradasUsadas;
	}
	// The procedural entries whose far versions are being built (some may be gone or done since), so
	// that taking them in looks at those alone.
	TArray<uint64> ConLejanas;
};
