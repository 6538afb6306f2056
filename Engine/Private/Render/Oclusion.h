#pragma once
// What the finished picture's depth hides. At the end of a frame the box of every component that was
// in view is drawn against the picture's depth, all in one draw that writes only which boxes showed (those
// over much of the screen and not hidden when last tested each with a query of its own instead: a write for
// every pixel that passes costs the software rasteriser more than counting them, and such boxes show over
// many; a hidden one is tried first as its rectangle on the screen at its nearest depth); a component
// whose box showed no pixel is left out of the next frame, its box still tested, so that it is back the
// frame after it shows again. Its box holds all it draws, so nothing it hides could have been seen: a
// frame of an unchanged view is the same picture with or without it.
#include "ContextoGL.h"
#include "VistaDelMundo.h"


// The setting: 0 draws every component in view.
bool OclusionActiva();
void RegistrarOclusion();

class FOclusion
{
public:
	bool Iniciar(FString& Error);
	void Terminar();
	// A component in view this frame, its box relative to the camera: whether it is left out, because its
	// box showed nothing when last tested. Either way its box is tested at the end of the frame. A box the
	// camera stands in or near is never left out (nor tested): its near faces would be cut by the near plane.
	// A component with parts has its parts asked about next (as Parte), each on a box within its own:
	// while one of them showed in the last round, so did this box, and it is not tested again until none
	// does. While it is left out its parts are not asked, and what their last tests said is kept: when it
	// shows again they are left out or drawn as they were then.
	enum class EPieza : uint8
	{
		Sola,
		ConPartes,
		Parte, // of the last one asked about ConPartes
	};
	// Antes, where not 0: the key it was asked about under until now, whose box held this one's (a
	// component that joined a batch, asked about as its member): new under Clave, it starts from what
	// that one's test said in the last round.
	// Pista, where given: a place the caller keeps for the key, where its state was found the last time
	// (-1: none). A place that still holds the key spares the look-up in the table; whatever it holds,
	// it is left holding the place of the key's state once one is looked up or made.
	// SinVer: what the box holds was never drawn (a mesh uploaded this frame). A key not known yet is
	// then left out this round and tested, as one found hidden would be, and drawn from the next round
	// where its test shows it (or where the results are not in): a mesh's first picture would otherwise
	// draw all of it in view for want of a test. Its showing puts no other box's result in doubt (it
	// was left out by no test), and SinVerAun tells the caller it was left out for that.
	bool Omitir(uint64 Clave, const FBox& Caja, EPieza Pieza = EPieza::Sola, uint64 Antes = 0, int32* Pista = nullptr, bool bSinVer = false);
	bool SinVerAun() const { return bUltimaSinVer; }
	// Of the boxes asked about this round, those whose key it had no state for: a first picture's are most.
	int32 NuevasDeLaRonda = 0;
	// The key's box was hidden in the last tests that read it.
	bool Oculto(uint64 Clave) const
	{
		const int32 I = Buscar(Clave);
		return I >= 0 && Estados[I].bOculto;
	}
	// The component asked about this round (Sola) whose pieces are asked about next, ConPartes, until
	// Salir: their results are kept while it is left out, as their parts' while they are. Lugar: where
	// Omitir left its state this round (another place is looked up again), -1 when it was not asked.
	void EntrarEn(uint64 Clave, int32 Lugar);
	void Salir() { Dueno = -1; }
	// The component asked about this round with its parts (ConPartes) whose parts are asked about next
	// (as Parte), as right after it was: Lugar is where Omitir left its state (another place is looked up
	// again). Where it was not asked this round, what follows goes as pieces of its own.
	void VolverA(uint64 Clave, int32 Lugar);
	// The boxes of the frame's components, against the depth drawn so far; the picture is left as it was.
	// Given the picture's size in pixels, the boxes that no fragment of could pass are not drawn (those
	// wholly beyond a side of the view, and those that fall between its pixels' centres): they are hidden,
	// as a test would find them.
	void Probar(const FMatrizGL& VistaProy, int32 PixelesDeAncho = 0, int32 PixelesDeAlto = 0);
	int32 SinDibujar = 0; // of the last tests, those found hidden without drawing them
	// A box hidden when last tested (its component left out) is tried as its rectangle on the screen at
	// its nearest depth, in front of all the box and over it: hidden, so is the box. One that shows
	// counts as shown (its component drawn, which the picture's depth test hides), and its box is tested
	// whole from then on while it stays hidden. False tests every box whole.
	bool bConPlanos = true;
	int32 Planos = 0; // of the last tests, those tried as their rectangle
	// The results of the last tests. With bEsperar they are waited for; otherwise those not in yet keep
	// their component drawn. True when a component left out this frame showed after all.
	// A box that had been hidden for rounds and shows in a picture that lacked something nearer over it
	// on the screen, itself hidden only in the round before and showing too (something that passed in
	// front), may show only for the lack of it: it stays left out one round more, to be tested against
	// the picture with it, and not twice running.
	bool Recoger(bool bEsperar);
	// Forgets what was tested, and components not in view since some frames ago.
	void Olvidar();
	// Draws one triangle with each of the box programs, in the states Probar draws them with, into the
	// target bound now, so that the driver's code for them is made before a picture tests its boxes.
	void Calentar();

private:
	struct FEstado
	{
		uint64 Clave = 0;
		bool bLibre = false; // its place waits for another key
		bool bOculto = false;
		bool bHijoVisto = false; // one of its parts showed in the last round
		bool bProbado = false; // bOculto is what a test said, in the round ProbadoEn
		bool bDudado = false; // left out one round more by the last results although its test showed it
		bool bEntera = false; // its rectangle showed over something its box did not reach: tested whole
		uint32 Ocultas = 0; // the tests running that found it hidden
		uint64 ProbadoEn = 0;
		uint64 Fotograma = 0; // last frame it was in view
		// Of a part: the state of the component it is a part of, when last asked about.
		int32 DePadre = -1;
		// Of a component with parts: the last round its parts were asked about, and, in the round it was
		// last asked about, the round whose results of its parts still hold (none: ~0).
		uint64 PartesEn = ~0ull, PartesDe = ~0ull;
	};
	struct FPrueba
	{
		int32 Estado = -1; // kept until the results are read: one in view this frame is not forgotten
		int32 Padre = -1; // the component it is a part of, told when it shows
		FBox Caja;
		bool bOmitido = false;
		bool bPlano = false; // tried as its rectangle
		bool bSinVer = false; // left out before it was ever drawn or tested (Omitir's SinVer)
		// Where it stood as drawn: its rectangle on the screen (from -1 to 1) and its nearest and farthest
		// distances from the camera.
		float X0 = -1, Y0 = -1, X1 = 1, Y1 = 1, Cerca = 0, Lejos = 0;
	};
	// Looked up for every box of every frame, walked only to forget: each state stays where it was first
	// put (a test names it by that place until its result is read), found by its key through a table of
	// places (-1: none) open-addressed by the key, at least twice as large as the states are many.
	TArray<FEstado> Estados;
	TArray<int32> Libres, Tabla;
	int32 Vivos = 0;
	int32 Lugar(uint64 Clave, bool& bNuevo, int32* Pista = nullptr); // the key's state, made if new
	int32 LugarEnLaTabla(uint64 Clave, bool& bNuevo);
	int32 Buscar(uint64 Clave) const;         // the key's state, -1 if none
	bool Guarda(int32 Pista, uint64 Clave) const // the place holds the key's state
	{
		return Pista >= 0 && Pista < Estados.Num() && !Estados[Pista].bLibre && Estados[Pista].Clave == Clave;
	}
	void Quitar(int32 Estado);
	TArray<FPrueba> Pruebas;
	int32 Padre = -1; // the last one asked about with its parts
	int32 Dueno = -1; // the component those are pieces of
	bool bUltimaSinVer = false; // the last Omitir left its box out for SinVer
	TArray<int32> Quitados; // the states forgotten at a round's end
	int32 Probadas = 0; // the tests drawn, whose results the buffer holds once the end query is in
	TArray<float> Cajas; // each test's eight corners
	TArray<uint32> Indices; // the triangles of the faces each test draws
	TArray<uint32> DeLosLados, DeLasGrandes; // those of the boxes out over the screen's sides, and of the large ones, while they are put in order
	// Of each test, what Probar draws of it: its faces (bits 0 to 5, in the order of their triangles) and
	// the list they go in; 0 for a box not drawn.
	// A rectangle's bit 0 says its corners go round the other way.
	static constexpr uint16 DentroDeLaPantalla = 1u << 8, DeLado = 2u << 8, GrandeDeLas = 3u << 8, PlanoDe = 4u << 8;
	TArray<uint16> Clases;
	TArray<uint32> Vistos;
	TArray<int32> Recientes, Antiguas; // of the tests read back: those left out that showed, by how long they had been hidden
	TArray<uint8> Dudosas;             // of the tests read back: 1 for one that showed but stays left out
	uint64 Fotograma = 0;
	GLuint Programa = 0, Vao = 0, VboCajas = 0, IboCajas = 0, BufferDeVistos = 0; // no program: the context cannot test
	// The large boxes not left out, drawn after the others with the program that writes nothing, each counted by a
	// query: the test, where its faces' triangles start in the indices and how many they are.
	struct FGrande
	{
		int32 Prueba = 0, Primero = 0, Numero = 0;
	};
	TArray<FGrande> Grandes;
	TArray<GLuint> Consultas; // made as needed, one a large box
	GLuint ProgramaSinEscritura = 0;
	GLint UVistaProySinEscritura = -1;
	// Ended behind the tests (it counts nothing): its result is in once they are done. A fence would
	// tell the same, but making one, like clearing a buffer, waits for every command sent where the
	// driver runs them on a thread of its own; a query begun and ended is queued like a draw.
	GLuint ConsultaDelFin = 0;
	bool bFinPendiente = false;
	TArray<uint32> Ceros; // what the tests' buffer starts from
	GLint UVistaProy = -1;
	// The boxes' corners and triangles go into a buffer mapped once (where the context has persistent
	// maps), in two halves, each written again only once the end query behind the draws that read it
	// is in: handed to the driver as data, half a megabyte a frame filled its queue, and where it runs
	// the commands on a thread of its own the frame waited there for everything sent before.
	// SubirCajas writes them with Vao bound and gives where the indices start in its element buffer.
	GLintptr SubirCajas();
	void SoltarFlujo();
	bool bFlujo = false;            // the context maps buffers persistently
	GLuint BuferDeFlujo = 0;
	uint8* Mapeado = nullptr;
	GLsizeiptr PorMitad = 0;        // bytes of each half
	int32 UltimaMitad = -1;         // the half the last tests were written into
	bool MitadLibre[2] = {true, true};
};
