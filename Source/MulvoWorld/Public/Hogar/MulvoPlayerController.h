#pragma once
// The player's controller: the player's life, possessions and activities.
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Framework/GameFramework.h"
#include "Actores/montar_muebles.h"
#include "Hogar/ajustes_del_juego.h"
#include "Calendario/fecha_civil.h"
#include "Edificios/locales.h"
#include "Jugador/mostrador.h"
#include "Jugador/participar_en_ocio.h"
#include "Edificios/juegos_de_ocupantes.h"
#include "Jugador/ofertas_de_internet.h"
#include "Empresas/junta_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Hogar/acciones_de_manos.h"
#include "Hogar/captura_de_miniatura.h"
#include "Hogar/economia_de_la_casa.h"
#include "Hogar/feed_de_avisos.h"
#include "Hogar/lugar_del_jugador.h"
#include "Carta/leyenda_de_la_carta.h"
#include "Manos/encargos_de_vecinos.h"
#include "Aldea/encargos_del_dia.h"
#include "Manos/foco_de_mirada.h"
#include "Manos/tabla_de_controles.h"

#include "Hogar/objetivos_del_dia.h"
#include "Hogar/partidas_guardadas.h"
#include "Hogar/pose_de_brazos.h"
#include "Partida/secciones_de_partida.h"
#include "Jugador/vida_del_jugador.h"
#include "Vehiculos/concesionario.h"
#include "MulvoGlobalCoord.h"
#include "Physics/Collision.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Vehiculos/salpicadero.h"
#include "Vehiculos/bateria_de_traccion.h"
#include "Platform/Ticker.h"
#include "Input/Keys.h"
#include "Slate/Aplicacion.h"

#include <array>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AMulvoBulto;
struct FInputActionValue;
class AMulvoCasa;
class AMulvoCabinaDelCoche;
class AMulvoCuerpo;
class AMulvoEscalera;
class AMulvoMunicipio;
class AMulvoObjetoMundo;
class AMulvoPrimeraEscenaGameMode;
namespace mulvo::escena
{
	namespace geo
	{
		struct MallaGeo;
	}
	struct CapacidadDeMaletero;
	struct Curso;
	struct GolpeDeCaida;
	struct PasoDeGuia;
}
class UPhysicsHandleComponent;
class UPointLightComponent;

// Pages of the pause menu.
enum class EMulvoMenuNivel : uint8 { Principal, Modo, FamiliaPropia, Guardar, Abrir, Ajustes, Controles };
// The four storage places: car boot, shed, wardrobe, chest of drawers.
enum class EMulvoContenedor : uint8 { Maletero, Cobertizo, Armario, Comoda };
// Entries of the pause menu's main page.
enum class EMulvoMenuInicio : uint8 { Continuar, NuevaPartida, Guardar, Abrir, Ajustes, Salir, Mapa };

// The player's aircraft control inputs between frames; the aircraft step reads them and clears the requests.
struct FMandosDeCabina
{
	double Palanca[2] = {0.0, 0.0};
	double HoraDeLaPalanca = -1.0;
	float Timon = 0.f;
	float Gases = 0.f;
	float Compensador = 0.f;
	bool Frenos = false;
	int32 PuntosDeFlaps = 0;
	bool PedirTren = false;
	bool PedirFrenoDeAparcamiento = false;
	bool PedirPilotoAutomatico = false;
	bool PedirVista = false;
};

class AMulvoPlayerController : public APlayerController
{
	MULVO_CLASS(AMulvoPlayerController, APlayerController)
public:
	AMulvoPlayerController();
	~AMulvoPlayerController() override;

	FString NombreDelMundo = "Mi mundo";
	mulvo::escena::ferrovia::EstadoDeMaquinista Maquinista; // the train-driver school; a new game starts it empty

	// ---- Life and lifecycle (MulvoPlayerController.cpp)
	VidaDelJugador Vida;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Motivo) override;
	// The game day (0 the first), day and minute of day, hours since the start; 0, 0/720 and 0 without a game mode.
	int32 DiaDeJuego() const;
	void DiaYMinuto(int32& OutDia, int32& OutMinuto) const;
	double HorasDeJuego() const;
	bool HayCurso() const { return Curso() != nullptr; }
	bool HayPartidaEnCurso() const { return HayCurso(); }
	uint8 EstiloDeMando() const;
	void ActualizarCursor();
	// Back to play once a game runs again: the cursor follows the open panels, the player may move, the engine runs.
	void VolverAlJuego();
	// The input-mode bits for the walker (3, or 7 driving or on a machine; +8 panel, +16 map sheet, +32 seated,
	// +64 activity mode); kept in BitsDeEntrada until the walker's input layers take them.
	void ActualizarModoDeEntrada();
	void ActualizarCapasDeEntrada() { ActualizarModoDeEntrada(); }
	uint8 BitsDeEntrada = 3;
	bool bEnLaMaquina = false, VistaSentado = false;
	uint8 ModoDeActividad = 0;
	bool HayPanelAbierto() const;
	// The running game's bookkeeping.
	FString RanuraActual;
	bool GuardadaAlguna = false;
	double SegundosDesdeGuardado = 0, SegundosJugados = 0;
	bool HayPartidaLocal = false;
	bool PartidaEmpezada = false;
	bool bCampamento = false;
	int32 DiaGuardado = 0;
	FMulvoGlobalCoord PosicionGuardada{0, 0, 0};
	bool CapturaPendiente = false; // a thumbnail is asked for and not yet stored: the HUD draws nothing meanwhile
	// The last input came from a pad; the prompts follow it unless DispositivoForzado (0 keyboard, 1 pad) says otherwise.
	bool UltimaEntradaConMando = false;
	int32 DispositivoForzado = -1;
	// The pad's label set, the controls table's own setting (2 the second set).
	uint8 JuegoDeGlifos() const;
	bool PrimerFotogramaHecho = false;
	int64 PasosDelTick = 0; // frames that ran the steps past the pause menu (for tests)

	// ---- New game (MulvoPlayerController_Partida.cpp)
	uint8 ModoElegido = 0;
	int32 FamiliaElegida = 2;
	uint64 SemillaNueva = 0;
	uint8 ModoPedido = 0;
	int32 FamiliaPedida = 0;
	FString NombreTecleado;
	FString& NombreDelMundoNuevo() { return NombreTecleado; } // as the name box stores it
	uint8 PeticionDeNombre = 0;
	FString NombrePropuesto;
	uint8 ConfirmacionPendiente = 0;
	int32 PaginaDeInternet = 0;
	TMap<uint32, int32> RetiradosCargados; // removed world objects of the loaded game, by placement id
	// The saved games shown on the menu, newest first.
	std::vector<mulvo::escena::EntradaDePartida> Partidas;
	// Re-reads the saved games' headers from SaveGames/Partidas into Partidas, keeping the
	// selected entry and the page within the list (MulvoPlayerController_Ranuras.cpp).
	void ActualizarPartidas();

	// ---- Save slots and the thumbnail (MulvoPlayerController_Ranuras.cpp)
	int32 PartidaElegida = -1;  // index into Partidas, -1 for none
	int32 PaginaDePartidas = 0; // five entries a page
	FString NombrePendiente;    // the name waiting for the overwrite question
	// The entry an open question is about, and when it was asked (platform seconds).
	struct FPartidaAConfirmar { FString Ranura, NombreMostrado, Detalle; } PartidaAConfirmar;
	double HoraDeConfirmacion = 0;
	uint8 EntradaPrincipal = 1;
	// The result line of the menu's file actions, shown until FinDelMensaje (platform seconds).
	FString MensajeDelMenu;
	double FinDelMensaje = 0;
	mulvo::escena::CapturaDeMiniatura Captura;
	int32 VersionDeMiniatura = 0;
	bool HayMiniaturaActual = false;
	// The running save could not be moved aside when it was refused: it stays where it is and
	// this run writes nothing over it.
	bool bPartidaLocalRetenida = false;
	bool bRetencionAvisada = false;
	// Writes the running game's file (not while it is kept); sets HayPartidaLocal when written.
	bool EscribirPartidaLocal(const std::string& Texto, bool bConBOM);
	// Saves the running game under a name (Partidas/<file>.save with its thumbnail); true when the slot was written.
	bool GuardarEnRanura(const FString& Nombre);
	// Saves under a new name; a name whose file exists asks first.
	void GuardarComoNueva(const FString& Nombre);
	// Loads a named save as the running game; false (and a menu message) when it is refused.
	bool AbrirRanura(const FString& Fichero);
	// Opens the selected entry; after 10 s or more of unsaved play it asks first.
	void AbrirRanuraElegida();
	void AbrirPartidaElegida() { AbrirRanuraElegida(); }
	void BorrarPartida(const FString& Fichero);
	bool EsElMundoActual(const mulvo::escena::PartidaGuardada& Partida) const;
	// The current thumbnail's path while there is one, else empty.
	FString RutaDeMiniaturaActual() const;
	// Asks for the thumbnail picture; the menu opens once it came or 0.75 s passed.
	void EmpezarCaptura();
	void TerminarCaptura();
	void AbrirMenu();
	// ---- The pause menu's pages (MulvoPlayerController_Menu.cpp)
	uint8 PaginaTrasCaptura = 0; // the page to show once the menu has opened
	int32 FilaDeAjustes = 0;     // the highlighted row of the settings page, 0-12
	int32 PrimeraFilaDeControles = 0; // the first row the controls page shows
	// A main-page choice 1-7 (entry + 1); other numbers do nothing.
	void ElegirEnMenu(int32 Eleccion);
	void ElegirEnMenuPrincipal(int32 Eleccion) { ElegirEnMenu(Eleccion); }
	// A number key or numbered button with the menu open, by page.
	void PulsarNumeroEnMenu(int32 N);
	void ElegirPartidaDeLaPagina(int32 N);
	int32 PasarPaginaDePartidas(int32 Delta);
	// The open question as the dialog shows it (UTF-8); empty texts without one.
	struct TextoDeDialogo { std::string Pregunta, Explicacion, BotonSi, BotonNo, BotonOtra; };
	TextoDeDialogo TextoDeConfirmacion() const;
	// "si", "no" or "otra" to the open question; other ids leave it open.
	void ResponderConfirmacion(const FString& Respuesta);
	FString TituloDeGuardar() const;
	void CancelarNombre() { PeticionDeNombre = 0; }
	// A click on a HUD button by its id ("menu_3", "amas_7", "si" ...).
	void Boton(const FString& Id);
	FString TextoDeTiempoJugado() const;
	// Opens the map sheet over the game, to come back to the menu with Escape.
	void AbrirCartaDesdeMenu();
	// The engine is asked to quit (the menu's "Salir").
	bool bSalidaPedida = false;
	// Opens a question of the menu (1 overwrite, 2 new game, 3 open, 4 delete) about an entry.
	void PedirConfirmacion(uint8 Tipo, const FString& Ranura, const FString& Nombre, const FString& Detalle);
	FString TextoDeUltimoGuardado() const;
	FString DetalleDeRanura(const mulvo::escena::EntradaDePartida& Entrada) const;
	void MostrarEnMenu(const FString& Texto);
	// The base made unique against the saved games' file names.
	FString NombreLibre(const FString& Base) const;
	void NuevaPartida(uint8 Modo, int32 Familia);
	void PedirNombreDeMundoNuevo(uint8 Modo, int32 Familia);
	void PedirNombreDeMundo(uint8 Modo, int32 Familia) { PedirNombreDeMundoNuevo(Modo, Familia); }
	void AlEscribirNombre(const FString& Tecleado);
	void CambiarSemillaDelCurso(uint64 Semilla);
	// Hands the course data to the game mode, which builds the course and the day.
	void PrepararElMundo();
	void TomarDatosDelCurso();
	void ColocarEnPosicion(const FMulvoGlobalCoord& Posicion);
	// Writes the running game to SaveGames/mulvo_local.save (MulvoPlayerController_Guardado.cpp);
	// a failed write logs its path and posts the "Partida sin guardar" notice.
	void GuardarPartidaLocal();
	int32 GuardadosLocales = 0;
	// The whole save text, ending with its last row and a line feed.
	FString TextoDePartida();
	// Applies a save text all or nothing; false (nothing changed) for a refused text.
	bool LeerPartida(const std::string& Texto);
	// Loads the running game's file when there is one; a refused file is set aside. True when loaded.
	bool CargarPartidaLocal();
	// Adds to the pocket money without leaving the int32 range; posts "Ahora tienes ..." and saves.
	void DarDinero(int64 Cantidad);

	// ---- Timed actions and the body step (MulvoPlayerController_Acciones.cpp)
	// Hunger 0 (fed) to 100 (starving), energy 0 (exhausted) to 100 (rested).
	struct FNecesidades
	{
		double Hambre = 20.0, Energia = 90.0;
		// The wear of that many awake game hours.
		void PasarHoras(double Horas);
	} Necesidades;
	bool bAccionEnCurso = false;
	uint8 TipoDeAccion = 0;
	float TiempoDeAccion = 0.f;
	bool EfectoAplicado = false;
	mulvo::escena::TiemposDeAccion TiemposDeAccion;
	struct FMano { uint8 Cosa = 0; int32 Cantidad = 0; } ManoAntes;
	bool ManosLlenasAntes = false, ManosLlenasDespues = false;
	// A pose frozen for testing: while it is on, the arms hold it and the walking pace keeps its last value.
	struct FPoseFijada { bool bActiva = false; uint8 Gesto = 0; float Tiempo = 0.f; uint8 Cosa = 0; int32 Cantidad = 0; } PoseFijada;
	int32 ExistenciasAlEmpezar[5] = {}; // firewood, water, stone, food, earth
	std::function<void(VidaDelJugador&)> AlAplicar;
	std::function<void()> AlAplicarTambien, AlTerminar;
	// Starts a timed action of the hands (one at a time: callers check); Cantidad rescales counted labours,
	// Herramienta 0-9 shows that tool in the hand.
	void EmpezarAccion(uint8 Tipo, std::function<void(VidaDelJugador&)> Aplicar, std::function<void()> Tambien, std::function<void()> Terminar,
	                   int32 Cantidad = 0, uint32 Herramienta = 10);
	// Drops from the stocks that grew since the action began, heaviest first, until the backpack holds them.
	void RevisarLaMochila();
	void DejarLoQueNoCabe();
	// Grams of the tools carried (state 2).
	int64 GramosDeHerramientasLlevadas() const;
	// The load drawn between the walking player's hands, the tool 0-9 in his hand, and the labour's tool
	// (the pickaxe for kind 3); nothing without a walking player.
	void MostrarCargaEnMano(uint8 Cosa, int32 Cantidad);
	void PonerHerramientaEnMano(uint32 Herramienta);
	void PonerHerramientaDeLabor(uint8 Tipo);
	// Hands the pose to the walking player and follows its nods with the view's pitch.
	void AplicarPose(const mulvo::escena::PoseDeBrazos& Pose);
	// The pending neighbour-carry request, once the world has run 8 s: the nearest villager takes the load
	// facing the player, who stands beside him; the request is cleared either way.
	void AtenderEncargoAlVecino();
	float FaseDelPaso = 0.f;
	float CabeceoAplicado = 0.f;

	// ---- The hands: bundles, dropping, throwing, dragging and placing (MulvoPlayerController_Manos.cpp)
	// Free to change what the hands hold: no menu, car, timed action, panel, map sheet or dialog.
	bool PuedeActuar() const;
	// A bundle of that load at the transform (even where it overlaps); with physics it joins BultosSueltos.
	// Null for no load or a failed spawn.
	AMulvoBulto* CrearBulto(uint8 Cosa, int32 Cantidad, const FTransform& Donde, bool bFisica);
	// Spawns the crate of a load put down (at the transform even where it overlaps, filled with PonerCarga, kept
	// among BultosSueltos when it simulates); null without a world, a load or an amount.
	AMulvoBulto* SoltarBulto(uint8 Cosa, int32 Cantidad, const FTransform& Donde, bool bFisica);
	// Every box of the list whose group byte is Grupo into the component, relative to OrigenMm (mm) and raised
	// by Alza's offset for it (cm; none: 0): the furniture's box core with every box of the group accepted,
	// its solid and loose sections replaced. Hechas, when given, are those sections made beforehand
	// (secciones_de_muebles of the same boxes, group and origin): they are taken instead of made here.
	// The building site's stockpile, hook, lorry and crane are built with it.
	static void AccionConPermiso(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Grupo, const FVector& OrigenMm,
	                             const FAlturaDeCaja& Alza, FSeccionesDeMuebles* Hechas = nullptr);
	// A physics bundle beside the walking player: cm ahead along the facing yaw and to its right, 40 cm low.
	AMulvoBulto* DejarJuntoAlJugador(uint8 Cosa, int32 Cantidad, double Delante, double Derecha);
	TArray<TWeakObjectPtr<AMulvoBulto>> BultosSueltos; // every bundle the player left in the world
	TWeakObjectPtr<AMulvoBulto> BultoArrastrado;
	bool CargandoLanzamiento = false;
	double InicioDeCarga = 0.0; // platform seconds
	double UltimaVelocidadDeLanzamiento = 0.0; // m/s of the last throw
	void CogerBulto(AMulvoBulto* Bulto);
	void ArrastrarBulto(AMulvoBulto* Bulto);
	// Every frame: the dragged bundle is pulled ahead of the walker; the placing preview is tested again.
	void ActualizarAsa();
	void MoverLoAgarrado() { ActualizarAsa(); }
	void SoltarAsa();
	void EmpezarALanzar();
	void Lanzar();
	// The throw as the console does it: press, the charge held that many seconds, release.
	void LanzarTrasCargar(double Segundos);
	// Fills the hands with exactly that load (no capacity applied); a count below 1 empties them.
	void PonerEnLaMano(uint8 Cosa, int32 Cantidad);
	void VerFichaDeLaMano();
	bool bFichaDeLaMano = false;
	// False (with a notice) while a load needing both hands is held.
	bool ManosLibresParaAbrir();
	bool CabeLoDeLaManoEnLaMochila() const;
	bool CabeLaManoEnLaMochila() const { return CabeLoDeLaManoEnLaMochila(); }
	FString TextoDeMochila() const;
	// The records of the loose bundles for the save, and the bundles again from a loaded save.
	void RecogerBultos();
	void ColocarBultos();
	// The same step under the name the crates' loader uses.
	void RehacerBultos();
	// Placing what the hands hold where the view points.
	bool VistaPreviaAbierta = false, VistaPreviaDeEscalera = false, ColocacionValida = false;
	TWeakObjectPtr<AMulvoBulto> VistaPrevia;
	FString VeredictoDeColocacion;
	void AbrirVistaPrevia();
	void ProbarColocacion();
	void ColocarAqui();
	void CerrarVistaPrevia();
	// Leans the carried ladder where its preview stands (or tells why not there).
	void ColocarEscalera();
	// The hands' placing state emptied: the preview and the test ladder gone, the ladder's verdict cleared.
	void VaciarManos();
	FString TextoDeColocar() const;
	// The charge of the throw being held, 0 to 1; -1 while none is.
	float CargaDelLanzamiento() const;
	// Where the view starts and looks: the walker's camera and the control rotation. False without a walker.
	bool PuntoDeVista(FVector& Ojo, FRotator& Giro) const;

	// ---- What the player looks at, the use key's prompt and hold, hints and vibration (MulvoPlayerController_Mirada.cpp)
	// The one thing looked at: rebuilt every frame, read by the use key, the kick and the prompts of that frame.
	FocoDeMirada Foco;
	// The ladder the player stood somewhere (the tools set it); none while carried or stored.
	TWeakObjectPtr<AMulvoEscalera> EscaleraPuesta;
	float TiempoDeConsejos = 100.f; // seconds; hints wait while it is below 7
	bool bCargaPesada = false;     // the hands hold more than 12 kg
	double UltimaPatada = -1e12;   // platform seconds of the last kick
	// Rebuilds the focus; returns its actor (or none).
	AActor* ActualizarMirada();
	void ActualizarFoco() { ActualizarMirada(); }
	// The house telephone, which no trace can hit: offered as a telephone of the house while the viewer
	// stands within 4.5 m of it across the ground. Only a house with a line has one.
	bool CandidatoTelefonoDeCasa(const FVector& Visor, AMulvoCasa* Casa, CandidatoDeMirada& Candidato) const;
	// The hold suffix of the prompt ("  ·  [mantener F] ver ficha"); empty with nothing to hold.
	FString TextoDeMantener() const;
	FString SufijoDeMantener() const { return TextoDeMantener(); }
	// The tap line ("E  coger 2 piedras"), and the prompt made of it with the use key's label and the hold suffix.
	FString TextoDeUsoCercano() const;
	FString LineaDeUsar() const;
	FString TextoDeAccionCercana() const;
	// The load pulse and the hint due this frame.
	void ActualizarConsejos(float DeltaTime);
	// One pulse of the pad's motors (0 kick, 1 landing, 2 throw, 3 heavy load, 4 bad fall), with a pad and vibration on.
	void Vibrar(uint8 Tipo);
	// The hold on a poster, and the nearest poster read from within so many cm; false when none is that near.
	void LeerCartel(AMulvoMunicipio* Municipio, int32 Cartel);
	bool LeerCartelCercano(double Distancia);
	// The backpack key: the backpack panel alone, or closed.
	void AlternarPanelDeMochila();
	void AlternarMochila() { AlternarPanelDeMochila(); }

	// ---- Gestures on what is looked at (MulvoPlayerController_Gestos.cpp)
	// A house door: closes an open one, opens with the key, else rings; bForzado rings even with the key
	// and skips the hands check.
	void LlamarALaPuerta(AMulvoCasa* Casa, bool bForzado);
	void SentarseOLevantarse();
	// At an aircraft's controls (or leaving them).
	void FijarVistaSentado(bool bActiva);
	void UsarEscalera(AMulvoEscalera* Escalera);
	void RecogerEscalera(AMulvoEscalera* Escalera);
	// Stands the walker so many cm in front of the nearest target of the word, looking at its centre; false for none.
	bool Encarar(const FString& Palabra, double Distancia);
	// Every frame while a villager is followed: the view is set beside him.
	void ColocarJuntoAlVecino();
	int32 VecinoSeguido = -1;
	float AnguloDeSeguimiento = -1000.f; // degrees; -999 or less: not set
	// The villager of the current appointment; -1 without one.
	int32 VecinoDeLaCita() const { return CitaDeOcio.actividad != 0 ? CitaDeOcio.otro : -1; }
	// The hand wheel: its pointer and the sector 0-5 it selects.
	double PunteroDeRueda[2] = {0.0, 0.0};
	int32 SeleccionDeRueda = 0;
	// mulvo.Rueda: "abrir", "cerrar" or a sector number the pointer is pushed towards.
	void RuedaPorConsola(const FString& Orden);
	// Shows hint 0-7 once: recorded in the controls file, its keys filled in, posted as advice.
	void MostrarPista(uint8 Indice);
	// mulvo.Sensacion: "mira", "vibracion" or "pistas" switched by a value (0 off).
	void CambiarSensacion(const FString& Nombre, int32 Valor);

	// ---- The belt, the hand wheel, the change-hand key and the backpack panel (MulvoPlayerController_Cinturon.cpp)
	// A hand switch to kind 0-5 (0 empty hands) as a timed action; the wheel's close runs it.
	void CambiarLoDeLaMano(int32 Cosa);
	// The wheel's and backpack's text of entry 0-5: "Manos libres", or the kind's plural and count.
	FString TextoDeHueco(int32 Entrada) const;
	void AvisarLoDeLaMano();
	void AvisarLoSacado();
	// False, with the notice, when what the hands hold would not fit in the backpack.
	bool LoDeLaManoCabe();
	int32 FilaDeMochila = 0;
	int32 EntradasDeMochila() const;
	TArray<FString> LineasDeMochila() const;
	// Keys 1-3 with the backpack open: previous, next, use.
	void TeclaDeLaMochila(int32 Tecla);
	void AccionDeMochila(int32 Digito) { TeclaDeLaMochila(Digito); }
	void AbrirMochila();

	// ---- The player's job (MulvoPlayerController_Trabajo.cpp); the job record is saved with the life record.
	int32& Empleo = Vida.TrabajoDelJugador[0];             // row 0-5 of the job table, -1 none
	int32& EmpleoDesde = Vida.TrabajoDelJugador[1];        // the game day of signing
	int32& DiaDeJornada = Vida.TrabajoDelJugador[2];       // the day the counted minutes belong to, -1 none
	int32& MinutosTrabajados = Vida.TrabajoDelJugador[3];
	int32& UltimaNominaPagada = Vida.TrabajoDelJugador[4]; // -1 none
	double MinutoDeJornada = 0.0, RestoDeJornada = 0.0;
	int32 FilaDeOfertas = 0;
	void AbrirOfertasDeTrabajo();
	TArray<FString> LineasDeTrabajo() const;
	// Keys 1-5 with the offers open: previous, next, sign, quit, the company.
	void TeclaDeOfertasDeTrabajo(int32 Tecla);
	void AccionDeTrabajo(int32 Digito) { TeclaDeOfertasDeTrabajo(Digito); }
	void PagarNomina(int32 Dia);

	// ---- The storage places (MulvoPlayerController_Contenedores.cpp); their counters are the life record's.
	int32 (&CosasEnContenedores)[4][6] = Vida.Contenedores;
	EMulvoContenedor ContenedorAbierto = EMulvoContenedor::Cobertizo;
	int32 FilaDelContenedor = 1; // the stock kind 1-5 selected
	// The boot of the own car's model (0 kg and 0 L for one without a boot); none without an own car.
	std::optional<mulvo::escena::CapacidadDeMaletero> MaleteroPropio() const;
	void AbrirContenedor(EMulvoContenedor Contenedor);
	TArray<FString> LineasDeContenedor() const;
	// Keys 1-4 with a container open: previous, next, put one in, take one out.
	void TeclaDelContenedor(int32 Tecla);
	void AccionDeContenedores(int32 Digito) { TeclaDelContenedor(Digito); }

	// ---- Counters and the articles carried (MulvoPlayerController_Mostrador.cpp)
	mulvo::escena::ArticulosDelJugador& Articulos = Vida.Articulos;
	int32 FilaDelMostrador = 0;
	// The calendar year of today's game day, by the one year rule of the game.
	int32 AnioDeJuego() const;
	// What the use of an article needs of the moment: at home (within 10 m of the house), the villager looked at
	// or the premises the player is in, the draw of this minute and load, the year and the day.
	mulvo::escena::ContextoDeUso ContextoDeUso() const;
	void LugarDelJugador(mulvo::escena::ContextoDeUso& Contexto) const { Contexto = ContextoDeUso(); }
	// Pays from the pocket when it reaches; otherwise the notice of what is missing and false.
	bool PagarSiLlega(int64 Importe);
	void AbrirMostrador();
	// The counter where the player stands (a premises' room, or a shop served from its own building while open):
	// its trade, its key, its name, who serves, and the game day and minute. False without one.
	struct FMostradorAlAlcance
	{
		uint8 Tipo = 0;
		uint64 Clave = 0;
		FString Local, Dependiente;
		int32 Dia = 0;
		double Minuto = 0.0;
	};
	bool MostradorAlAlcance(FMostradorAlAlcance& Mostrador) const;
	TArray<FString> LineasDeMostrador() const;
	// Keys 1-3 at a counter: previous, next, buy one unit of the selected offer (then the game is saved).
	void TeclaDelMostrador(int32 Tecla);
	void ComprarArticulo(int32 Digito) { TeclaDelMostrador(Digito); }
	// The save lines of the articles carried and of the last week's purchases.
	FString TextoDeArticulos() const;
	FString LineasDeArticulos() const { return TextoDeArticulos(); }
	// The belt slot's stock kind, 0 for a slot outside 0-3.
	uint8 CosaDelCinturon(int32 Hueco) const { return Hueco >= 0 && Hueco < 4 ? Vida.Cinturon[Hueco] : 0; }
	// What the hands hold, as the HUD reads it: a kind 1-5 with a count above 0, else (0, 0).
	CosaYCantidad CargaEnLaMano() const { return Vida.CosaEnLaMano(); }

	// ---- Guide and daily objectives, life events (MulvoPlayerController_Objetivos.cpp)
	int32 DiaDeObjetivos = -1;
	uint8 CuentaDelDia[11] = {};
	float DistanciaAlObjetivo = 0.f; // m
	float RumboAlObjetivo = 0.f;     // degrees relative to the view
	const mulvo::escena::PasoDeGuia* ObjetivoActual() const;
	int32 ObjetivosCumplidos() const;
	int32 TotalDeObjetivos() const;
	bool HayObjetivosDelDia() const;
	std::vector<mulvo::escena::ObjetivoDelDia> ObjetivosDelDia() const;
	// Counts towards today's objectives of a kind; a count below 1 counts once a day.
	// Counts a deed towards today's objectives; a deed of another day (a payslip of a day gone by) counts for none.
	void AvanzarObjetivoDelDia(uint8 Tipo, int32 Cuenta, int32 DiaDelHecho = -1);
	// An amount as today's money: pesetas up to 2001 (with dots between thousands, or the plain digits of
	// the household's notices), euros from 2002.
	FString DineroDeHoy(int64 Pesetas, bool bConPuntos = true) const;
	int32 CuentaDeHoy(uint8 Tipo) const;
	// The same answers as the objective box asks them: whether today's objectives lead, and the count of one.
	bool GuiaActiva() const { return HayObjetivosDelDia(); }
	int32 ObjetivoDelDiaHecho(uint8 Id) const { return CuentaDeHoy(Id); }
	FString TextoDeObjetivosDelDia() const;
	FString TextoDeGuia() const;
	void MirarAlObjetivo();
	void SeguirLaGuia();
	void AnotarHecho(uint8 Valor, uint64 Dato); // a decision of the course (`DecisionDelCurso`) taken now
	std::vector<ActoEnMunicipio> ActosEnMunicipio(int64 X, int64 Y) const;
	void MarcarExplorado(int64 X, int64 Y);

	// ---- The own vehicle's order at the dealership (MulvoPlayerController_Concesionario.cpp)
	// The order of the vehicle owned (false without one), its offer's seed (the id the yard compares),
	// whether it was bought new, and whether an ordered part reaches the dealership that day.
	bool PedidoDeCoche(mulvo::escena::PedidoDeVehiculo& Pedido) const;
	int64 IdDelVehiculoPedido() const;
	bool PedidoNuevo() const;
	bool HayEntregaEl(int32 DiaDeJuego) const;
	const std::vector<Repostaje>& Repostajes() const { return Vida.ListaDeRepostajes; }
	// Whether the vehicle owned may be driven: handed over (true without a game mode), false without one.
	bool ComprobarPedidoDeCoche() const;
	// The dealership panel: open it, its number actions 1-5, its lines, the handover text of the order.
	void AbrirConcesionario();
	void AccionDelConcesionario(int32 Accion);
	TArray<FString> TextoDelConcesionario() const;
	FString TextoDeEntrega() const;
	static FString texto_de_matricula(int32 Ano, uint64 SemillaDelCoche);
	// The delivery home on the handover day: true while the vehicle is still on order.
	bool EntregarVehiculo(float DeltaTime);
	int32 SeleccionDelConcesionario = 0;
	int32 PlazoDelConcesionario = 4; // index of the finance company's terms: 60 months
	int32 UltimoDiaDeCuotas = -1;
	int8 UltimoEstadoDelPedido = -1;

	// ---- Notices, panels and dialogs
	FString AvisoActual;
	float TiempoDelAviso = 100.f;
	double HoraDelUltimoObjetivo = -1e12;
	FString TituloDelDialogo, TextoDelDialogo;
	bool DialogoAbierto = false;
	bool TarjetaDeInicio = false, TarjetaCerrada = false;
	float TiempoDeTarjeta = 0.f;
	bool AyudaAbierta = false, SensibilidadAbierta = false, MenuDeAccionesAbierto = false, bVerTodoElHud = false, GuiaAbierta = false,
	     InternetAbierto = false, AyuntamientoAbierto = false, VentasDePisosAbierto = false, ConcesionarioAbierto = false,
	     BienesAbierto = false, TrabajoAbierto = false, PanelDeEmpresaAbierto = false, FerreteriaAbierta = false, MostradorAbierto = false,
	     MochilaAbierta = false, CobertizoAbierto = false, CatastroAbierto = false, ContenedoresAbierto = false;
	bool CartaDesdeElMenu = false;
	// The same flags as the closing of the other panels, the backpack and the containers name them.
	bool& EmpresaAbierta() { return PanelDeEmpresaAbierto; }
	bool& PanelMochila() { return MochilaAbierta; }
	bool& PanelContenedor() { return ContenedoresAbierto; }
	// The shop counter's, the job offers' and the possessions' flags as their panels' own code names them.
	bool& PanelMostrador() { return MostradorAbierto; }
	bool& PanelOfertasDeTrabajo() { return TrabajoAbierto; }
	bool& PanelDeBienes() { return BienesAbierto; }
	// Tells the player: the current notice, its timer and the notice feed.
	void Avisar(const FString& Texto);
	// The villager the player goes along with today (his appointment is for today); -1 otherwise.
	int32 VecinoInvitado() const;
	void MostrarDialogo(const FString& Titulo, const FString& Texto);
	// Closes every closable panel but the one being opened (pass its flag; null closes them all) and the start card.
	void DejarSoloPanel(const bool* Abierto);
	void CerrarTarjetaDeInicio();
	void ReanudarPartida();
	// A landing that hurt or was rolled off (Altura in cm): the pad's pulse, the energy it takes and its notice.
	void AvisarCaida(const mulvo::escena::GolpeDeCaida& Golpe, double Altura);
	// The walker's landing of a measured fall: AvisarCaida, and the game saved when it hurt.
	void AlCaer(const mulvo::escena::GolpeDeCaida& Golpe, double Altura);
	static FString TextoDeCaida(const mulvo::escena::GolpeDeCaida& Golpe, double Altura);

	void PlayerTick(float DeltaTime) override;
	// Steps of the frame whose subsystems land later (hands, map, place, needs, car, company ...): named here so the
	// order stays fixed.
	void ActualizarCuerpo(float DeltaTime);
	// The hands' load check of the frame: hands left with an unknown kind or no count hold nothing.
	void RevisarLaCarga(float DeltaTime);
	// The markers of the map sheet from the player's possessions and places (the home, kind 0, global mm),
	// rebuilt on the first frame, after a load and on each new game day (DiaDeMarcadores).
	struct FMarcadorDeLaCarta { int64 X = 0, Y = 0; uint8 Tipo = 0; };
	std::vector<FMarcadorDeLaCarta> MarcadoresDeLaCarta;
	int32 DiaDeMarcadores = -1;
	void ListaDeMarcadores();
	void ActualizarCartaYRuta();
	void ActualizarLugar(float DeltaTime);
	void ActualizarSituacionDelHud(float DeltaTime) { ActualizarLugar(DeltaTime); }
	// The box (world corners) of the thing looked at, for the crosshair's brackets; false without one.
	bool CajaDelFoco(FBox& Caja) const;
	void ActualizarPiso();
	void CobrarCuotasDelVehiculo();
	// The own car's frame step: its delivery home, then the parking and the driving (MulvoPlayerController_Coche.cpp).
	void PasoDelCoche(float DeltaTime);
	// A lit stove burns its wood by the game hours gone by; its flickering light follows it.
	void ActualizarEstufa();
	void ContarJornada();
	void AvanzarEmpresa();
	void ActualizarCasa();
	void ActualizarNecesidades();
	// The throw under way while bowling: charging, the ball down the lane, the pins, the way back.
	void AvanzarTiroDeBolos(float DeltaTime);
	// While the dialog of a talk stays open: the walking player keeps 4.5 m from that villager, turned to his head.
	void SeguirLaConversacion();
	int32 VecinoDeLaConversacion = -1;

	// ---- The own car: parking, getting in and out, driving, the dashboard (MulvoPlayerController_Coche.cpp)
	std::unique_ptr<mulvo::escena::MecanicaDelCoche> Mecanica; // while the car actor stands in the world
	mulvo::escena::EntradasDelCoche Entradas;
	mulvo::escena::MandosDelCoche Mandos;
	// The movement stick while driving (gas, brake, steering), its age, and the clutch key.
	float TeclaDeGas = 0.f, TeclaDeFreno = 0.f, TeclaDeGiro = 0.f, EdadDeLasTeclas = 0.f;
	uint8 TeclaDeEmbrague = 0;
	// mulvo.Acelerar and mulvo.Flechas.
	float SegundosDeAcelerar = 0.f, RelojDeCambio = 0.f, GiroDeAcelerar = 0.f;
	struct FFlechasDelCoche { float Adelante = 0.f, Atras = 0.f, Giro = 0.f, Segundos = 0.f; } FlechasDelCoche;
	// The body's pitch and roll on its springs (degrees) and their rates; the chase camera's yaw.
	double CabeceoDelCoche = 0.0, BalanceoDelCoche = 0.0, RitmoDeCabeceo = 0.0, RitmoDeBalanceo = 0.0, GuinadaDeCamara = 0.0;
	// The body's half extents and centre in its own space (cm), taken when it is built.
	double MitadDelLargoDelCoche = 200.0, MitadDelAnchoDelCoche = 80.0, MitadDelAltoDelCoche = 70.0;
	FVector CentroDelCoche{0.0, 0.0, 70.0};
	int64 ProgresoDelArranque = 0; // the first step of the start-up guide not yet done
	FString UltimoEstadoDelCoche;
	bool ReconstruirCoche = false; // build the body again in place at the next parking step
	// The driver's seat view and what it was built from.
	struct FVistaDelPuesto
	{
		bool bValida = false;
		FString Motivo;
		FVector Ojo{0.0, 0.0, 0.0};
		mulvo::escena::CabinaDelCoche Disposicion; // the cab, wheel, dials and lamps the view is mounted from
	} VistaDelPuesto;
	bool VistaAlVolanteActiva = false;
	TArray<TWeakObjectPtr<AActor>> ActoresTemporales; // the cab's actors while the seat view lasts

	// Makes the car actor exist and match the player's vehicle, beside the house; removes it without one.
	void AparcarEnCasa();
	// Gets the player into his own vehicle (with bTraer a car out of reach is brought beside him first);
	// true when he is in it afterwards, false after a refusal notice.
	bool SubirAlVehiculo(bool bTraer);
	// The same as SubirAlVehiculo, for the household's callers that do not read the result.
	void SubirAlCoche(bool bTraer);
	void BajarseDelCoche(bool bForzado);
	// What a hit of the car ran into, in the driver's words ("una casa", "un arbol", "una farola"...).
	static FString LoGolpeado(const struct FHitResult& Golpe);
	bool CercaDelCoche(float Distancia) const;
	// The player's vehicle as it stands: its catalogue row with the LPG motor kind once a conversion is back and
	// the battery's effective capacity in place of the nominal one; empty without a vehicle.
	std::optional<mulvo::escena::VehiculoDeCatalogo> FichaDelVehiculoPropio() const;
	bool TieneLlaveDelCoche() const;
	// Odometer, fuel, traction charge and LPG back into the life record.
	void GuardarEstadoDelCoche();
	// The moving origin shifted by that offset (engine units): the car and its mechanics follow.
	void DesplazarCoche(const FVector& Desplazamiento);
	// The parked car's global position in mm; false without one or while driving.
	bool PosicionDelCoche(int64& X, int64& Y) const;
	void TraerCoche();
	void Donde();
	// The car actor and its mechanics go (after a load the car is parked at the house again).
	void RetirarCoche();
	AMulvoCuerpo* CocheDelJugador() const { return CuerpoVehiculo; }
	TArray<FString> TextoDelSalpicadero() const;
	mulvo::escena::LecturaDelSalpicadero LeerSalpicadero() const;
	void VistaAlVolante(bool bActiva);
	void VistaDesdeElAsiento(bool bActiva) { VistaAlVolante(bActiva); }
	void AlternarVistaAlVolante();
	// What the driver's seat of a vehicle of that body type and size (cm) offers: its cab's eye point, or why none.
	FVistaDelPuesto DescribirVistaAlVolante(uint8 TipoDeCuerpo, double MitadDelLargo, double MitadDelAncho, double Alto) const;
	// Mounts the seat view from VistaDelPuesto's layout: the temporary actors go, the cab, the wheel on
	// its pivot, the three needles and the five lamps (unlit) take their place, the body's own meshes
	// are hidden and the dashboard follows. Nothing without the car's body or its world.
	void MontarVistaDelPuesto();
	void MontarCabinaDelCoche() { MontarVistaDelPuesto(); }
	// The cab mounted for the seat view; null outside it.
	AMulvoCabinaDelCoche* CabinaMontada() const;
	// Helpers of the seat view: a transform from a point and a rotation; a mesh component made from a
	// mesh at a transform in the cab's frame and added to the mounted cab's components (null without one).
	static FTransform TransformadaDeVista(const FVector& Punto, const FRotator& Giro) { return FTransform(Giro, Punto); }
	UProceduralMeshComponent* ComponenteDeMalla(const mulvo::escena::geo::MallaGeo& Malla, const FTransform& Donde) const;
	// The cab's wheel, needles and lamps and the player in the seat, each frame of the seat view.
	void ActualizarSalpicadero();
	void RefrescarCuadro() { ActualizarSalpicadero(); }
	void QuitarActoresTemporales();

	// ---- Fuel, the traction battery and the LPG conversion (MulvoPlayerController_Energia.cpp)
	// Refuels the own car at the village station; an energy outside 0-9 means the car's own.
	void Repostar(int32 Energia);
	// The pump the own car stands at (its body within 9 m of it in plan), or null.
	class AMulvoObjetoMundo* SurtidorJuntoAlCoche() const;
	// The same test for a body at a pump object: what the pump and the console's refuelling ask.
	static bool CocheJuntoAlSurtidor(const AActor* Coche, const AActor* Surtidor);
	// mulvo.Gasolinera without a number: the station's tanks, sums and next tanker.
	TArray<FString> InformeDeLaGasolinera();
	// One charging step at home or at the fast charger; true when the caller should save.
	bool CargarBateria(int32 Dia, double Minuto);
	mulvo::escena::BateriaDeTraccion EstadoDeBateria() const;
	// Stores the record; a charge above the new effective capacity comes down to it.
	void PonerEstadoDeBateria(const mulvo::escena::BateriaDeTraccion& Bateria);
	double FactorDeDesgaste() const;
	// The workshop's new batteries (without a number: how many), the wallbox order and the LPG conversion.
	void CambiarBateria(int32 Oferta);
	void Wallbox();
	void TransformarGlp();
	// The society's push towards a motor kind on a day (0 to 2), and its seeded base.
	double EmpujeDeTecnologia(uint8 TipoDeMotor, int32 Dia) const;
	double EmpujeDeBase(uint8 TipoDeMotor, int32 Dia) const;
	// The first game day a technology is sold in this game (-1 never); false when it has no entry.
	bool DiaDeMercado(uint64 Tecnologia, int32& Dia) const;

	// ---- Leisure (MulvoPlayerController_Ocio.cpp): the player's record, appointment and booked trip
	mulvo::escena::ListaDeActividades Actividades;
	// The activities the player knows, in the order learnt (the map marks a poster read when all of its are here).
	const std::vector<int16>& ActividadesConocidas() const { return Actividades.conocidas; }
	mulvo::escena::Cita& CitaDeOcio = Actividades.cita;
	mulvo::escena::ViajeReservado& ViajeDeOcio = Actividades.viaje;
	// Keeps the appointment with villager Vecino when its time has come (or at once, with anyone, when forced):
	// the activity is played out, paid and shown. Not forced, one whose hour went by more than an hour ago is
	// missed and forgotten. True when it was kept.
	bool CumplirCita(int32 Vecino, bool bForzar);
	// The greeting of villager A: his invitation the first time, the sign-up the second, a reminder or the
	// activity itself when he is the companion of an appointment.
	void SaludarAlVecino(int32 A);
	// The companion found at the premises of the appointment: kept at once when it is the time.
	bool LlegaElVecinoDeLaCita(int32 A);
	// "%d vecinos con plan hoy (dia %d)", one line per villager with a plan, then the appointment.
	TArray<FString> Invitaciones() const;
	// The card of the poster being read; its activities not known yet become known.
	void MostrarCartel();
	// The villager whose invitation was shown last; -1 none.
	int32 VecinoQueInvita = -1;
	// The poster being read: the municipality holding it and its index there.
	TWeakObjectPtr<AMulvoMunicipio> MunicipioDelCartel;
	int32 CartelQueSeLee = -1;

	// ---- The travel agency and the home equipment (MulvoPlayerController_Agencia.cpp)
	// Books trip kind 0-3 (excursion, weekend, week, cruise) paid at the counter; an earlier booking is replaced.
	void ContratarViajeDeAgencia(int32 Tipo, int32 Pagado);
	// The booked coach can be boarded here and now: its departure day, 7:30 to 9:30, at the agency's stop.
	bool PuedeSubirAlAutocar() const;
	// Leaves on the booked trip (forced: wherever and whenever); true when the player went.
	bool SalirDeViaje(bool bForzar);
	// Hands over a computer, an internet line or a smartphone bought for that price (given back when refused).
	void DarEquipo(std::string_view Articulo, int32 Precio);

	// ---- Needs, sleep and meals (MulvoPlayerController_Necesidades.cpp)
	double RelojDeNecesidades = -1.0; // game hours at the last needs step; below 0 not started
	FString AvisoDeNecesidad;         // the need text of the last step
	int32 UltimaComida = -1;          // game day x 3 + meal (0 desayuno, 1 comida, 2 cena) of the last home meal
	// Sleeps eight hours in the own bed; true when the player slept.
	bool Dormir();
	// A home meal at its hour, failing that a carried ration; true when something was eaten.
	bool Comer();
	bool ComerRacion();

	// ---- The family's accounts and the shop (MulvoPlayerController_Economia.cpp)
	mulvo::escena::EconomiaDeCasa EconomiaDeLaCasa() const;
	// Books the family's accounts up to that day; true when they changed (the caller saves).
	bool LlevarLasCuentas(int32 Dia);
	// The same booking without its notices, summed into Suma (a jump of days books them as it goes and
	// tells them once); AvisarDeLasCuentas posts what such a sum says.
	bool LlevarLasCuentasSinAviso(int32 Dia, mulvo::escena::CuentasLlevadas& Suma);
	void AvisarDeLasCuentas(const mulvo::escena::CuentasLlevadas& Suma);
	// Every household charge and the player's own payments; returns the pesetas actually paid.
	int64 Pagar(uint8 TipoDeGasto, int64 Importe);
	TArray<FString> LineasDeEconomiaDeCasa() const;
	// Buys one article of the village shop.
	void Tienda(int32 Articulo);

	// ---- The flat in the village's block (MulvoPlayerController_Piso.cpp)
	int32 DiaDelPiso = -1; // the last game day the contract step ran
	// 1-4 reserve that flat, 5 switches the mortgage.
	void Ventas(int32 Numero);
	// Opens the sales panel, closing the others.
	void AbrirVentasDePisos();
	TArray<FString> TextoDeVentasDePisos() const;

	// ---- The company's days (MulvoPlayerController_Empresa.cpp)
	// The last 40 company texts, oldest first: what the company summary lists.
	TArray<FString> UltimoDeLaEmpresa;
	static constexpr int32 TextosDeLaEmpresa = 40;
	// Logs each event; posts all but paid payrolls when asked; a sole trader's insolvency takes his
	// money; the towns are built again after openings, closings, the head office and insolvency.
	void PublicarNoticiasDeEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos, bool ConAviso);
	void PublicarSucesosDeEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos, bool bPublicar);
	// Logs a company text without posting it.
	void AnadirAUltimoDeLaEmpresa(const FString& Texto);
	void AnotarEnLaEmpresa(const FString& Texto);
	// The company's surroundings: the running world's towns, or the fixed twelve without a game mode.
	mulvo::escena::EntornoDeEmpresa EntornoDeLaEmpresa();
	// After an operation on the company (founding, a business, the head office, a loan, staff)
	// ordered by the player or the management: its events logged and posted, the towns built
	// again when premises changed, and the game saved.
	void TrasOperarEnLaEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos);

	// ---- The company panel (MulvoPlayerController_Empresa.cpp, tabs in MulvoPlayerController_PestanasDeEmpresa.cpp)
	// PanelDeEmpresaAbierto says whether it is open. Not saved: closing keeps it all, reopening shows the same tab.
	int32 PestanaActual = 0;         // 0-8
	int32 FilaDeEmpresa = 0;         // selected row of the tab, from 0
	int32 SeleccionDeEmpresa = 0;    // quarters - 1 (summary), view (opening), candidate (jobs), loan amount (bank)
	int32 PuestoDeLaOferta = 0;      // trade of the offer being prepared, modulo 11
	int32 CanalDeLaOferta = 0;       // its channel, modulo 5
	int32 PlazoDelPrestamo = 0;      // loan term row, modulo 5
	bool HayEntrevista = false;
	mulvo::escena::Entrevista Entrevista;
	uint32 OfertaDeLaEntrevista = 0;
	int32 AspiranteDeLaEntrevista = -1; // the candidate's number in its offer: a flat refusal turns that one away
	FString RespuestaDelCandidato;
	int64 ContraofertaPendiente = 0; // what the candidate asked for after refusing, 0 none
	FString RespuestaDelDirector;
	TArray<FString> LineasDeLaReunion;
	uint64 BajoElegido = 0;          // the premises chosen for opening, 0 none
	uint32 MunicipioDelBajo = 0;     // its town in the company's town list
	uint64 LocalElegido() const { return BajoElegido; }
	uint32 MunicipioDelLocalElegido() const { return MunicipioDelBajo; }
	// The same panel state under the names the tabs' key actions use.
	int32& PestanaDeEmpresa() { return PestanaActual; }
	int32& SubDeEmpresa() { return SeleccionDeEmpresa; }
	int32& PuestoDeOferta() { return PuestoDeLaOferta; }
	int32& CanalDeOferta() { return CanalDeLaOferta; }
	bool& EntrevistaAbierta() { return HayEntrevista; }
	// The company panel's entry in progress (the interview's questions and offer): Esc ends it alone.
	bool EntradaDeTextoDeEmpresa() const { return HayEntrevista; }
	FString& TextoDeEntrevista() { return RespuestaDelCandidato; }
	int64& PeticionDeEntrevista() { return ContraofertaPendiente; }
	FString& TextoDelBanco() { return RespuestaDelDirector; }
	TArray<FString>& LineasDeVotacion() { return LineasDeLaReunion; }
	// One town of the company's map.
	struct EntradaDeMapaDeEmpresa
	{
		FString Nombre;
		double X = 0, Y = 0;         // km east and north of home
		float Habitantes = 0, DistanciaKm = 0;
		int32 Abiertos = 0, EnMarcha = 0;
		bool EsSede = false;
	};
	static constexpr int32 PestanasDeEmpresa = 9;
	// The lines of the current tab: the title first, the key legend last.
	void PanelDeEmpresa(TArray<FString>& Lineas);
	// One record per closed fiscal year of the company: year, sales, profit, businesses; for the yearly chart.
	struct EjercicioDelPanel
	{
		double Anio = 0, Ventas = 0, Beneficio = 0, Cuarto = 0;
	};
	void CopiarEjercicios(TArray<EjercicioDelPanel>& Salida) const;
	void NombresDePestanas(TArray<FString>& Nombres) const;
	// The console's words: a tab by the start of its name (3 letters at least), sel, sub, accion, fundar,
	// local, entrevista, pregunta, contratar; "cerrar" only closes.
	void OrdenDeEmpresa(const TArray<FString>& Args);
	// The rows a tab lists and its keys 3 to 5 act on (Seleccion picks the opening tab's view): the live
	// businesses, the openings or businesses for sale, the staff, the new offer and the open offers; -1 for a
	// tab without such a list. A console order that names or acts on a row past them is refused.
	int32 FilasDeLaPestana(int32 Pestana, int32 Seleccion);
	// The door of an empty premises: its key and town, the opening tab alone on screen.
	void AbrirBajoVacio(uint64 Clave, int32 Municipio);
	// The towns the company works in, as every tab indexes them.
	void EntornoActual(mulvo::escena::EntornoDeEmpresa& Salida);
	void AbrirPanelDeEmpresa(int32 Pestana);
	void CambiarPestanaDeEmpresa(int32 Delta);
	// A number key with the panel open: the interview's questions, the row, or the tab's action; then the game is saved.
	void AccionDeEmpresa(int32 Tecla);
	void TerminarEntrevista();
	// The candidate of the interview comes in: inside premises he stands behind the counter in the
	// clerk's place (the person's seed gives his looks), with his age and name; elsewhere nobody comes.
	void EntrarAspirante(uint64 Persona, int32 Edad, const std::string& Nombre);
	// The action handlers of the tabs (the keys their legends name).
	void AccionDeResumen(int32 Tecla);
	void AccionDeNegocios(int32 Tecla);
	// Key 5 of the businesses tab: the player stands behind the counter of that business, or stops; never while he holds a job.
	void AtenderNegocio(const mulvo::escena::NegocioDeEmpresa& N);
	void AccionDeAbrir(int32 Tecla);
	void AccionDePlantilla(int32 Tecla);
	void AccionDeEmpleo(int32 Tecla);
	void AccionDeBanco(int32 Tecla);
	void AccionDeSede(int32 Tecla);
	void AccionDeJunta(int32 Tecla);
	// The bank tab's loan amount (pesetas of that year) and term (months) for a row of their tables, wrapping.
	static int64 ImporteDePrestamo(int32 Fila, int32 Anio);
	static int32 PlazoDePrestamo(int32 Fila);
	// A quarter of the last closed year's profit, 0 after a loss or without a closed year.
	static int64 DividendoPropuesto(const mulvo::escena::Empresa& E);
	// The partners vote on the proposal; its lines go to the board tab. True when it passes.
	bool VotarEnJunta(const mulvo::escena::MocionDeJunta& Propuesta, const TCHAR* Titulo);
	// The HUD's company lines: the name and figures of the company, or "Sin empresa"; the pocket money last.
	TArray<FString> ResumenDeEmpresa();
	// The company panel's header: the headline (or "Sin empresa"), then the figures shown as chips.
	void CabeceraDeEmpresa(TArray<FString>& Lineas);
	mulvo::escena::EntornoDeEmpresa EntornoDelResumen;
	int32 DiaDelEntornoDelResumen = -1, VisitasDelEntornoDelResumen = -1;
	// The tabs.
	void PestanaDeResumen(TArray<FString>& Lineas);
	void PestanaDeNegocios(TArray<FString>& Lineas);
	void PestanaDeAbrir(TArray<FString>& Lineas);
	void PropuestasDeApertura(std::vector<mulvo::escena::EstudioDeNegocio>& Salida);
	// The premises where a business could open, the most profitable first.
	std::vector<mulvo::escena::EstudioDeNegocio> LocalesParaAbrir();
	// The live business short of most staff (the first on ties), null without one.
	const mulvo::escena::NegocioDeEmpresa* NegocioConMasVacantes() const;
	void PestanaDePlantilla(TArray<FString>& Lineas);
	void PestanaDeEmpleo(TArray<FString>& Lineas);
	void PestanaDeEntrevista(TArray<FString>& Lineas);
	FString DestinoDeLaOferta();
	double ParoDeLaOferta(const mulvo::escena::OfertaDeEmpleo& Oferta);
	// What draws the offer's candidates: the unemployment of its town.
	double AtractivoDeOferta(const mulvo::escena::OfertaDeEmpleo& Oferta) { return ParoDeLaOferta(Oferta); }
	void PreguntarEnEntrevista(int32 Tecla);
	void OfrecerContrato();
	void PestanaDeBanco(TArray<FString>& Lineas);
	void PestanaDeSede(TArray<FString>& Lineas);
	void PestanaDeJunta(TArray<FString>& Lineas);
	void PestanaDeMapa(TArray<FString>& Lineas);
	// The towns of the map tab, one per town the company can be in, with its businesses and head office.
	void MunicipiosDeEmpresa(TArray<EntradaDeMapaDeEmpresa>& Salida);
	void MapaDeEmpresa(TArray<EntradaDeMapaDeEmpresa>& Salida) { MunicipiosDeEmpresa(Salida); }
	// True inside premises that are a running savings bank.
	bool EnLaSucursal() const;
	// The panel's actions: events logged and posted, towns rebuilt when premises changed (no save: the key saves).
	void SucesosDelPanel(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos) { PublicarNoticiasDeEmpresa(Sucesos, true); }

	// ---- Years of business run by a management (MulvoPlayerController_Imperio.cpp)
	struct FPartidaDelImperio
	{
		bool bJugada = false;  // false without the world's game mode: nothing ran
		int32 Desde = 0, Hasta = 0;
		int32 Sucesos = 0;     // events of the run
		int32 Abiertos = 0;    // open businesses at the end
	};
	// Hands the company to a management of that style (0 prudent, 1 ambitious, 2 reckless) from the
	// day after its last step (today at the earliest) for so many years, ending on a weekday; the
	// owner's money and job follow the run, the world moves to the last day and the game is saved.
	FPartidaDelImperio JugarImperio(uint8 Estilo, float Anios);

	// ---- Notices (MulvoPlayerController_Avisos.cpp)
	// Takes the category from the text and posts it. Every notice posted is also logged
	// as "[MulvoAviso] <text>".
	int64 AvisarConCategoria(const FString& Texto);
	int64 AvisarEnFeed(const FString& Texto, CategoriaDeAviso Categoria);
	FeedDeAvisos Avisos;
	// 1.0, 1.2 or 1.4 for the notice size setting.
	float EscalaDeAvisos() const;

	// ---- What the HUD asks (MulvoPlayerController_Hud.cpp)
	// Opacity of a HUD panel (0-5) in the interface setting: a panel whose content changed
	// shows for 8 s and fades over 0.6 s in the contextual interface.
	float FundidoDePanel(int32 Panel, bool bBandera) const;
	// The HUD stamps element 0-5 each frame with what it shows: a new object restarts its open time.
	void MarcarPanelVisto(int32 Panel, uint64 Objeto);
	void MarcarContenidoDePanel(int32 Panel, uint64 Hash) { MarcarPanelVisto(Panel, Hash); }
	// The situation-dependent layers fade in over 0.4 s after a change.
	float FundidoDeSituacion() const;
	void CambiarSituacionDelHud(uint8 Situacion);
	double TiempoDelMundo() const;
	static constexpr int32 NumPaneles = 6;
	// Seconds an element stays fully shown after it starts showing something, and the fade after them.
	static constexpr double RetrasoDeFundido = 8.0, DuracionDeFundido = 0.6;
	double AperturaDeElemento[NumPaneles] = {-1e12, -1e12, -1e12, -1e12, -1e12, -1e12};
	uint64 HashDePanel[NumPaneles] = {};
	bool bHashDePanel[NumPaneles] = {};
	// The resting opacity of the fading HUD elements: towards 1 while "ver todo" is held (VerTodoElHud),
	// towards 0 otherwise (ActualizarOpacidadBase, each frame).
	double OpacidadBase = 0;
	void ActualizarOpacidadBase(double Dt);
	uint8 SituacionDelHud = 0; // 0 calle ... 6 taxi
	double CambioDeSituacion = -1e12;
	// ---- The player's settings and the settings file (MulvoPlayerController_Ajustes.cpp)
	AjustesDelJuego Ajustes;
	// Reads SaveGames/ajustes.txt, then the engine's own four settings over it.
	void LeerAjustes();
	// The graphics level the settings file holds (the engine's default where it cannot be read), without
	// telling the player anything: what LeerAjustes will apply in a fresh process, for what must know it sooner.
	static int32 CalidadDelFichero();
	// Writes the file durably; a failed write logs its path and keeps the settings in memory.
	bool GuardarAjustes();
	void CambiarAjuste(int32 Indice, int32 Paso);
	void AplicarAjuste(int32 Indice);
	void RestablecerAjustes();
	void RefrescarPantalla();
	// State the game's own parts own; until they land it reads as before any game.
	EMulvoMenuNivel NivelDelMenu = EMulvoMenuNivel::Principal;
	bool bReanudada = false;
	bool& bCartaDeMensaje = DialogoAbierto; // the letter the HUD draws is the open dialog
	bool bBienvenida = false;
	// The game mode's course, or null with no game running. CursoActual stands in where there is no game mode.
	const mulvo::escena::Curso* Curso() const;
	const mulvo::escena::Curso* CursoActual = nullptr;
	// The HUD's names for fields of the life record.
	int32& Dinero = Vida.Dinero;
	int32 (&Existencias)[5] = Vida.Existencias;
	bool& bLlevaMovil = Vida.Movil;
	// The civil date of today's game day (1 January 1996 without a game mode).
	mulvo::escena::FechaCivil FechaDeJuego() const;

	// What the walker's input reads: the player's situation, settings and controls.
	bool CartaAbierta = false;
	bool Conduciendo = false;
	bool EnLaMaquina = false;
	bool EnLaCabinaDelTren = false;
	bool EnLaCabina = false;
	bool EnElSalto = false;
	// The view key during a jump: the jump's step takes the request once.
	uint8 PedirVistaDelSalto = 0;
	// The skydiving input on or off: the stick centred, the requests cleared, the walker's keys set.
	void CambiarModo(bool bSalto);
	bool RuedaDeManoAbierta = false;
	bool JugandoBolos = false;
	// ---- Bowling at an alley (MulvoPlayerController_Bolos.cpp)
	int32 PartidasPagadas = 0; // games paid at the counter; one is needed to take a lane
	int32 PistaDeBolos = -1;
	std::vector<int32> TiradasDeBolos;
	uint16 BolosEnPie = 1023;
	float ColocacionDeBolos = 0.f; // cm, -42.45..42.45, positive to the right
	float PunteriaDeBolos = 0.f;     // degrees, positive to the right
	float FuerzaDeTiro = 0.6f, EfectoDeBolos = 0.f;
	uint8 EstadoDeTiro = 0;         // 0 aiming, 1 charging, 2 the ball rolls, 3 pins falling, 4 back to the line
	float CargaDeBolos = 0.f;
	float TiempoDeTiro = 0.f;      // seconds in the phase
	int32 TirosDeBolos = 0;        // balls thrown in the game; seeds each throw
	mulvo::escena::ResultadoDeTiro TiroDeBolosEnCurso; // the ball rolling, worked out at the release
	// The same game as the throw's step and the bowling panel read it.
	int32& CarrilDeBolos() { return PistaDeBolos; }
	uint8& FaseDeBolos() { return EstadoDeTiro; }
	uint8 FaseDeBolos() const { return EstadoDeTiro; }
	float& RelojDeBolos() { return TiempoDeTiro; }
	float& MedidorDeFuerza() { return CargaDeBolos; }
	bool JugandoABolos() const { return JugandoBolos; }
	float AnguloDeBolos() const { return PunteriaDeBolos; }
	float FuerzaDeBolos() const { return FuerzaDeTiro; }
	// Takes a free lane of the alley the player is in and starts a game there; false when it cannot.
	bool EmpezarBolos(int32 Pista);
	// Whether the hands are free for what is named ("entrar en el banco", "jugar a los bolos"); with a
	// load in them the notice says how to free them and the answer is false.
	bool ManosLibresPara(const FString& Que);
	// Stands the pawn at the lane's start, moved by the placement and by the run-up (0-1).
	void ColocarVistaDeBolos(float Carrera);
	// The same placing under the name the bowling step uses.
	void ColocarEnLaPista(float Carrera) { ColocarVistaDeBolos(Carrera); }
	// The bowling panel's lines (none without a game) and the aim line; false when nothing is aimed.
	void TextoDeBolos(TArray<FString>& Lineas) const;
	void LineasDeBolos(TArray<FString>& Lineas) const { TextoDeBolos(Lineas); }
	bool LineaDeTiroDeBolos(FVector& Inicio, FVector& Fin) const;
	// The move input while aiming: the second component moves the placement, the first the spin.
	void MoverEnLaPista(double M0, double M1);
	// The mouse while aiming or charging: the aim, within 8 degrees either way.
	void ApuntarBolos(float Dx);
	// The throw key: pressed starts charging, released lets the ball go with the charge as its power.
	void EmpezarCargaDeBolos();
	void CargarLaBola();
	void SoltarLaBola();
	// Lets the ball go at once with those figures (the console's throw).
	void TirarBolaAhora(float Colocacion, float Angulo, float Fuerza, float Efecto);
	void LanzarBolaDeBolos(float Colocacion, float Angulo, float Fuerza, float Efecto) { TirarBolaAhora(Colocacion, Angulo, Fuerza, Efecto); }
	// Plays the rest of the game at the player's level and closes it as summarised.
	void ResumirPartidaDeBolos();
	// A finished game: the card, the needs, the skill and the paid game used up; then the lane is left.
	void CerrarPartidaDeBolos(bool Resumida);
	// Leaves the game where it stands (Esc); the paid game is kept.
	void DejarLosBolos();
	// The lane freed and the bowling state cleared.
	void TerminarBolos();
	bool MenuAbierto = true;    // the pause menu: the game starts in it
	bool AccionEnCurso = false; // a timed action under way: walking waits for it
	bool VerTodoElHud = false;
	// ---- Possessions and keys (MulvoPlayerController_Bienes.cpp); the panel's flag is BienesAbierto
	int32 FilaDeBienes = 0;
	bool RefrescarCoche = false; // the car body is rebuilt with its mounted parts at the next car refresh
	// The register kept in step with the household: the house and its keys, the vehicle and its keys and
	// loan, the car parts delivered, the house-key flag.
	void EntregarPiezasPedidas();
	std::vector<uint64> BienesDelPanel() const;
	FString NombreDeBien(uint64 Id) const;
	TArray<FString> LineasDeBienes() const;
	void AccionDeBien(int32 Accion);
	void AccionDeBienes(int32 Digito) { AccionDeBien(Digito); } // the number keys of the possessions panel
	void AvisarResultado(const ResultadoDeMutacion& Resultado, const FString& Exito);
	void ComprarAccesorio(int32 Pieza);
	// The dealership's purchase of a part, as its accessory rows call it.
	void PedirPieza(int32 Pieza) { ComprarAccesorio(Pieza); }
	// The id of the player's first live good of that kind, 0 without one.
	uint64 PrimerBienDelJugador(uint8 Tipo) const;
	uint64 BienDelCoche(uint8 Tipo) const { return PrimerBienDelJugador(Tipo); }

	// ---- Land records and permissions (MulvoPlayerController_Fincas.cpp); the panel's flag is CatastroAbierto
	FVector LugarDelCatastro;
	uint64 FincaDelCatastro = 0;
	uint64 FincaAvisada = 0;
	double HoraDelAvisoDeFinca = -1e12;
	int32 UltimoDiaDelNotario = -1; // not saved: a signed deed keeps price 0, so a replay skips it
	// The plot under an engine point as the player knows it: his bought plots are his from their deed day.
	bool ParcelaBajo(const FVector& Punto, mulvo::escena::Parcela& Salida) const;
	// The stock column's line of the land underfoot ("Pisas: huerta, de los Cebrian (L)"); empty without a plot.
	FString TextoDeDondePisas() const;
	void AbrirFinca();
	bool PermisoDeSueloConAviso(const FVector& Punto, mulvo::escena::LaborDeCampo Labor, FString& Aviso, bool& bMitadDeLena, uint64& Finca);
	void ComprobarPermisoDeSuelo(const FVector& Punto, mulvo::escena::LaborDeCampo Labor);
	// The ground code 0-6 of the walker's footstep: the weather's state first, then a house or premises
	// floor, then the land use of the plot at the floor's hit (the pawn's place without a hit).
	uint8 SueloParaPisada(const FHitResult& Suelo, uint8 EstadoDelSuelo) const;
	void AccionDeFinca(int32 Accion);
	void AccionDeCatastro(int32 Digito) { AccionDeFinca(Digito); } // the number keys of the land-registry panel
	bool FirmarEscrituras(int32 Hoy);
	// The notary step of bought land for that game day: true when a deed changed.
	bool PasoDeLaNotaria(int32 Hoy);
	TArray<FString> LineasDeCatastro() const;
	// The day of the year counted from 0 with February always of 29 days.
	int32 DiaDelAnio() const;
	bool bDepuracion = false; // the debug view, toggled by the detail key
	mulvo::escena::TablaDeControles TablaDeControles;
	FMandosDeCabina MandosDeCabina;
	bool& PeticionDeVistaDeVuelo() { return MandosDeCabina.PedirVista; } // the view key's request while flying

	// Operations the walker's input routes to (MulvoPlayerController_Entrada.cpp).
	// The clutch key of the car being driven: 1 pressed, 0 released (any other value counts as pressed).
	void FijarEmbragueDelCoche(int32 Valor);
	// The clutch pedal under the foot: Space pressed or released while driving.
	void PisarEmbrague(bool bPisado);
	void GirarLlave(bool bPulsada);
	void FrenoDeMano();
	void CambiarVista();
	void MeterMarcha(int32 Marcha);
	void CambiarTipoDeCambio();
	void PulsarEscape();
	void AbrirPropiedades();
	void AlternarFinca();
	void AbrirTrabajo();
	void AlternarCarta();
	void BorrarRutaDeLaCarta();
	// Opens or closes the town-hall panel (AyuntamientoAbierto) alone, its page back to the first.
	void AlternarAyuntamiento();
	// The same toggle, as the town hall's counter and the console command ask for it.
	void AlternarPanel() { AlternarAyuntamiento(); }
	void RuedaDelRaton(int32 Paso);
	void Ayuda();
	void AlternarPanelDeSensibilidad();
	void SiguientePagina();
	void AlternarIndicadorDelHud();
	void CambiarSensibilidad(float Paso);
	void PulsarNumero(int32 Numero);
	void PulsarUsar();
	// The second use action (E held) on what is looked at: nothing with the menu open, driving, during a
	// timed action or with a dialog open; otherwise MantenerUsar.
	void SegundaAccion();
	void MantenerUsar();
	void SoltarUsar();
	void Soltar();
	void PulsarLanzar();
	void SoltarLanzar();
	void EmpezarVistaPrevia();
	void QuitarVistaPrevia();
	void AbrirRuedaDeMano();
	void AbrirRueda() { AbrirRuedaDeMano(); }
	void CerrarRuedaDeMano();
	void CerrarRueda() { CerrarRuedaDeMano(); }
	void MoverRueda(double X, double Y);
	void Patada();
	void UsarHueco(int32 Hueco);
	void AlternarGuia();
	void NavegarMenu(int32 Direccion);
	void ConfirmarEnMenu();
	void GuardarEnLaMochila();
	void DesplazarCarta(double X, double Y);
	void CentrarCartaEnElJugador();
	void EntradaDelCoche(double X, double Y);
	void MoverPalanca(double X, double Y);
	// The move input at an aircraft's controls or in a jump: the stick (MoverPalanca) with the world time.
	void ControlesDeAeronave(const FInputActionValue& Valor);
	// The walker's last input while flying, kept for the flight steps: stored with the world time
	// (MoverPalanca), and read back with the time it came (-1.0: none since the mode changed).
	void FijarEntradaDeMirada(double X, double Y) { MoverPalanca(X, Y); }
	std::array<double, 2> EntradaDeMirada() const { return {MandosDeCabina.Palanca[0], MandosDeCabina.Palanca[1]}; }
	double HoraDeMirada() const { return MandosDeCabina.HoraDeLaPalanca; }
	void MoverEnBolos(double X, double Y);
	void MoverBolo(double X, double Y) { MoverEnBolos(X, Y); }
	void ApuntarEnBolos(double X);
	void ApuntarBolo(double X) { ApuntarEnBolos(X); }
	void SolicitarPanel();
	void AlTomarElExplorador();
	void DesplazarLista(int32 Pasos);
	void AbrirListaDesplazable(int32 Abrir);
	int32 FilasDeControles() const;
	// The map sheet: centre in global millimetres, scale index 0-9 (1 to 1000 m a pixel).
	double CentroDeLaCarta[2] = {0.0, 0.0};
	int32 ZoomDeLaCarta = 4;
	static double MetrosPorPixel(int32 Zoom);
	// A scrollable list shown in a panel.
	uint8 ListaAbierta = 0;
	int32 DesplazamientoDeLista = 0, LineasDeLaLista = 0;
	int32 EntradaDelMenuDeAcciones = 1;
	// The load the nearest villager is asked to carry, for the village life to take.
	struct FEncargoAlVecino { bool bPedido = false; uint8 Cosa = 1; int32 Cantidad = 3; } EncargoAlVecino;
	// The per-frame input-mode refresh: it hands the walker its layers while this controller lives.
	FTSTicker::FDelegateHandle TickerDeEntrada;
	void RegistrarTickerDeEntrada();
	// The input bits for the walker now (ActualizarModoDeEntrada sends them).
	uint8 CalcularBitsDeEntrada() const;
	// ---- The controls file, rebinding and key labels (MulvoPlayerController_Controles.cpp)
	// Every change of the table goes through it: the file is written, the walker maps the table again.
	void AplicarControles();
	// Reads SaveGames/controles.txt over the table; a missing, unreadable or oversize file leaves it.
	void CargarControles();
	// Writes the file durably; a failed write logs its path and leaves the old file.
	bool GuardarControles();
	// At the start of play: the file, the device watcher, the per-frame input layers, the walker's table.
	void PrepararControles();
	void CambiarOpcionDeControles(int32 Opcion, int32 Paso);
	void ControlesDeFabrica();
	void RestablecerControles() { ControlesDeFabrica(); }
	// The controls page's cell waiting for a key: row of the rebindable actions, column 0 key, 1 alternative, 2 pad.
	void EmpezarReasignacion(int32 Fila, int32 Columna);
	// The key pressed while a rebinding waits; true when it was used (its event goes no further).
	bool CapturarTecla(const FKey& Tecla);
	// The same capture under the name the input pre-processor calls.
	bool TeclaNuevaDeControles(const FKey& Tecla) { return CapturarTecla(Tecla); }
	// Confirms the offered swap of keys, if any.
	void IntercambiarTeclas();
	// A rebinding at once by name (mulvo.Reasignar): the key as if pressed, the swap confirmed when asked.
	void Reasignar(const FString& Accion, int32 Ranura, const FString& Tecla, bool bIntercambiar);
	// The label of the key bound to the action for the device in use; empty without one.
	FString TeclaDeAccion(const FString& Accion) const;
	// The text with its key names as the pad's buttons while a pad is in use.
	FString TextoParaElMando(const FString& Texto) const;
	bool MandoEnUso() const { return DispositivoForzado >= 0 ? DispositivoForzado == 1 : UltimaEntradaConMando; }
	// The controls page's message line (the menu's result line): shown 4 s and logged "[MulvoMenu] <text>".
	void MensajeDeControles(const FString& Texto) { MostrarEnMenu(Texto); }
	FString MensajeDeControlesVigente() const;
	bool EsperandoTecla() const { return !ReasignacionPendiente.IsEmpty(); }
	int32 FilaDeControles = 0, ColumnaDeControles = 0; // the controls page's cursor, and the cell being rebound
	FString ReasignacionPendiente;                        // the action waiting for a key; empty when none
	int32 RanuraReasignada = 0;
	FString CambioAccion, CambioOtra, CambioTecla; // the swap offered; none while CambioAccion is empty
	int32 CambioRanura = 0;
	// The same rebinding state as the capture, the swap and the device watcher read it.
	FString& AccionReasignada() { return ReasignacionPendiente; }
	FString& AccionEnCaptura() { return ReasignacionPendiente; }
	int32& FilaReasignada() { return FilaDeControles; }
	int32& ColumnaReasignada() { return ColumnaDeControles; }
	FString& AccionPendiente() { return CambioAccion; }
	FString& TeclaPendiente() { return CambioTecla; }
	FString& AccionConEsaTecla() { return CambioOtra; }
	int32& HuecoPendiente() { return CambioRanura; }
	bool& UsaElMando() { return UltimaEntradaConMando; }
	bool UltimaEntradaMando() const { return UltimaEntradaConMando; }
	int32 IconosForzados() const { return DispositivoForzado; }
	TSharedPtr<IInputProcessor> PreprocesadorDeControles;
	// The last 32 of the operations above that have not landed yet, as "Name(args)", oldest first.
	TArray<FString> OrdenesPendientes;
	void Anotar(const FString& Orden);

	// ---- The player in the towns: visits, civic acts and the town-hall panel
	struct ActoCiudadano { int32 Valor1 = 0; uint8 Tipo = 0; int32 Valor2 = 0, Valor3 = 0; };
	struct FMunicipioVisitado { int64 ZonaX = 0, ZonaY = 0; int32 Dia = 0; int32 Visitas = 0; };
	// At most one collection at a time; Inicio -1 when none runs.
	struct FRecogidaDeFirmas { int64 ZonaX = 0, ZonaY = 0; uint8 Tipo = 0; int32 Firmas = 0; int32 Inicio = -1; int32 UltimoDia = 0; };
	TArray<FMunicipioVisitado> MunicipiosVisitados;
	std::map<std::pair<int64, int64>, std::vector<ActoCiudadano>> ActosCiudadanos; // by the town's zone, in recording order
	void AnotarActoCiudadano(int64 ZonaX, int64 ZonaY, int32 Mes, uint8 Tipo, int32 A, int32 B);
	FRecogidaDeFirmas RecogidaDeFirmas;
	struct FApoyoDeEspacio { uint64 Espacio = 0; int32 Mes = 0; };
	TArray<FApoyoDeEspacio> EspaciosApoyados; // the protection requests
	bool PanelDelAyuntamiento() const { return AyuntamientoAbierto; }
	bool MunicipioVisitado(int64 ZonaX, int64 ZonaY) const;
	// The first arrival: recorded once, with "Llegas a " and the first description line.
	void LlegarAMunicipio(int64 ZonaX, int64 ZonaY, int32 Dia, const TArray<FString>& Descripcion);

	// ---- The player's home and premises as the town builds stand them. The premises entries come
	// from the company, whose premises in each town the town build asks for (none until the player
	// has a company); the town build hands each built actor back by its id, -1 the home.
	TWeakObjectPtr<AActor> ActorDeLaCasa;
	struct FLocalPropio { int32 Id = 0; TWeakObjectPtr<AActor> Actor; };
	TArray<FLocalPropio> LocalesPropios;
	// The company's premises in the town of that index (0 the home village); none without a company.
	std::vector<mulvo::escena::LocalDelJugador> LocalesDeLaEmpresa(int32 Municipio) const;

	// ---- Records the save keeps for the activities (MulvoPlayerController_Secciones.cpp); a new game empties them.
	mulvo::escena::EstadoDeVuelo Vuelo;   // the flight school and the pilot's logbook
	mulvo::escena::LibroDeSaltos Saltos;  // the skydiving logbook
	std::vector<PuntoDeRuta> PuntosDeRuta; // the map route's stops, the destination last (at most 8)
	bool RutaSucia = false;               // the route must be worked out again
	std::vector<PuntoDeRuta> RestoDeRuta; // the route's polyline still ahead of the player, global mm (empty until worked out)
	bool RutaAlObjetivo = false;          // the route leads to the current objective
	// The route as the map click edits it (stops, destination last; whether to plan it again) and as the
	// map sheet and the minimap draw it (the marked points, the polyline ahead).
	std::vector<PuntoDeRuta>& ParadasDeRuta() { return PuntosDeRuta; }
	bool& RutaCambiada() { return RutaSucia; }
	const std::vector<PuntoDeRuta>& PuntosMarcados() const { return PuntosDeRuta; }
	const std::vector<PuntoDeRuta>& RutaDeCarta() const { return RestoDeRuta; }
	// ---- The map route and the sheet's step (MulvoPlayerController_Carta.cpp)
	uint8 ObjetivoDeLaRuta = 0;             // the objective the last polyline led to
	std::vector<PuntoDeRuta> TrazadoDeRuta; // the whole polyline from where it was worked out
	double DistanciaRestante = 0;           // km of RestoDeRuta
	double HoraDeLaRuta = -1e12;            // running time (s) of the last working out
	struct FRetrazadoDeRuta;                // a route left behind, worked out again on a worker
	std::shared_ptr<FRetrazadoDeRuta> RetrazadoDeRuta;
	double AperturaDeCarta = 0;             // 0 closed to 1 open, follows CartaAbierta
	PuntoDeRuta UltimaMarcaDeExploracion{1e300, 1e300}; // engine position of the last exploration mark
	bool AvisoDeMandosDado = false;
	float EdadDelMensajeDelPueblo = 1e9f;
	// A stop before the destination (the first point is the destination); at most eight points.
	void AnadirParada(double X, double Y);
	void PonerParadaEnLaCarta(double X, double Y) { AnadirParada(X, Y); }
	// Puts (X, Y) as the destination, or empties the route.
	void FijarDestino(bool bPoner, double X, double Y);
	void BorrarRutaDelMapa() { FijarDestino(false, 0, 0); }
	// Straight distance in metres from the player to the route's first point, the next one he reaches;
	// 0 without route points, a game mode or a pawn.
	double DistanciaAlPrimerPunto() const;
	// The same as the objective box reads it while no road route is drawn yet: the marked point the
	// player heads for, where the map's dashes lead.
	double DistanciaAlDestino() const { return DistanciaAlPrimerPunto(); }
	// Arrival, the objective's route and the polyline's working out at the player's global point (mm).
	void ActualizarRutaDelMapa(AMulvoPrimeraEscenaGameMode* Modo, double X, double Y);
	// Keys 1-8 on the sheet flip layer 0-7; another index does nothing.
	void AlternarCapaDeLaCarta(int32 Indice);
	// The sheet legend's rows for the leisure counts of each kind; without counts, those of the world now.
	std::vector<mulvo::escena::FilaDeLeyenda> LeyendaDeLaCarta(const int32 (&Cuentas)[15]) const;
	std::vector<mulvo::escena::FilaDeLeyenda> LeyendaDeLaCarta() const;
	std::vector<mulvo::escena::FilaDeLeyenda> FilasDeLeyenda() const { return LeyendaDeLaCarta(); }
	// Flips legend row n (the chosen one when n < 0); a row past the last does nothing.
	void MapaLeyenda(int32 Fila);
	// The next-page key on the sheet: the map or the messages tab.
	void AlternarPestanaDeCarta();
	// A click on the sheet's map (screen pixels of a W x H sheet): a point within 20 pixels goes, else the destination.
	void PulsarEnCarta(double CursorX, double CursorY, double W, double H);
	// Marks the 100 m cells within Km of the player as explored.
	void Explorar(double Km);
	// ---- Where the player is (MulvoPlayerController_Lugar.cpp)
	float TiempoDeLugar = 0.f;
	TWeakObjectPtr<AActor> EdificioDelLugar;
	double PosicionEnEdificio[2] = {0, 0}; // cm in that building's frame
	double AlturaEnEdificio = 0;
	double DistanciaACamino = 0; // m
	bool EnEspacioNatural = false, EnLugarConNombre = false;
	FString TextoDelLugar;
	int32 Altitud = 0;
	// The place as the minimap reads it: the building, the point in its frame, the altitude.
	AActor* EdificioActual() const { return EdificioDelLugar.Get(); }
	const double (&PosicionEnElEdificio() const)[2] { return PosicionEnEdificio; }
	int32 AltitudDelLugar() const { return Altitud; }
	int32 SituacionForzada = -1;
	// The situation held steady against brief changes (the rule is sostener_situacion): the one held, the one
	// before the last change and the one waited on since DesdeLaCandidata; the HUD takes a change at once
	// (CambiarSituacionDelHud, which times it in CambioDeSituacion).
	uint8 Situacion = 0, SituacionAnterior = 0, SituacionCandidata = 0;
	double DesdeLaCandidata = 0;
	bool bSituacionEmpezada = false;
	// The building actor holding the point (engine units) from the game mode's two lists, else the house
	// (the home first), with the point in its frame.
	struct FEdificioEnElPunto
	{
		AActor* Edificio = nullptr;
		AMulvoCasa* Casa = nullptr;
		FVector Local{0, 0, 0};
	};
	static FEdificioEnElPunto EdificioEnElPunto(const AMulvoPrimeraEscenaGameMode* Modo, const FVector& Punto);
	int32 DesplazamientoDeMensajes = 0;   // the first history line the messages page shows
	// The global (x, y) mm of the municipalities the player has been to, in the order of the visits.
	const std::vector<std::pair<int64, int64>>& MunicipiosConocidos() const;
	mutable std::vector<std::pair<int64, int64>> CacheDeConocidos; // rebuilt when the visits change
	mutable uint64 FirmaDeConocidos = 0;
	// The save lines of the tools (sales of the last 14 game days), of the land work, and of the map.
	FString LineasDeHerramientas() const;
	FString LineasDeTierra() const;
	FString LineasDeExploracion() const;
	// The land's save lines: bought plots, then land permits, then firewood allotments (both names, one writer).
	FString TextoDeTierras() const;
	FString LineasDeFincas() const;
	// The company's save lines; empty without a company.
	FString LineasDeEmpresa() const;

	// ---- The weather and its village jobs (MulvoPlayerController_Tiempo.cpp).
	// Today's day of the year, 0-364, from the game date.
	int32 DiaDelAnoDeJuego() const;
	uint64 SemillaDelTiempo() const { return Vida.DatosDelCurso.semilla; }
	// The jobs of today and the five days before still offered and not finished, oldest first; none without the game mode.
	std::vector<mulvo::escena::Encargo> SituacionesAbiertas() const;
	// One finished stint on the job: the pay and firewood at the last one.
	void AvanzarSituacion(const mulvo::escena::Encargo& E);
	// The use key on a job's mark: a stint with the best carried tool for its labour, or what it needs.
	bool AtenderSituacion(int32 Id);
	// The notice after a stint, or the thanks dialog when the job is done.
	void InformarDeSituacion(const mulvo::escena::Encargo& E);
	// The open jobs as lines of the village orders.
	TArray<FString> LineasDeSituaciones() const;
	// The lines of the player's work orders, as the errand panel appends them.
	TArray<FString> LineasDeTrabajos() const { return LineasDeSituaciones(); }
	// Puts the open jobs' marks on the ground (done again each new day and after a stint).
	void MostrarMarcasDeSituaciones();
	void VigilarMarcasDeSituaciones();
	int32 DiaDeLasMarcas = INT32_MIN;
	FString TextoDelTiempoDeHoy() const;
	// "Llevas: hacha, pala (mellada)" for the carried tools, or "Sin herramientas encima".
	FString TextoDeHerramientas() const;
	// Today and the n following days (n 0-400); none without the game mode.
	TArray<FString> Tiempo(int32 N) const;
	FString TextoDeSituaciones() const;
	FString LineasDeSituacion() const { return TextoDeSituaciones(); }
	// The position a save writes: beside the car while driving, else where the pawn stands (through the game
	// mode's substitute), else the one last saved.
	FMulvoGlobalCoord PosicionDelJugadorParaGuardar() const;
	// Empties them, and the player's records in the towns, for a new game.
	void VaciarRegistrosDelJugador();

	// ---- Store, shed and ride panels, the input device, menu navigation, key swap, route stops
	// (MulvoPlayerController_Paneles.cpp)
	int32 SeleccionDeFerreteria = 0, SeleccionDelCobertizo = 0; // selected tool rows, shown clamped to 0-9
	// The same rows as the store's and the shed's keys move them.
	int32& FilaDeFerreteria() { return SeleccionDeFerreteria; }
	int32& FilaDeCobertizo() { return SeleccionDelCobertizo; }
	void TextoDeFerreteria(TArray<FString>& Lineas) const;
	void LineasDeFerreteria(TArray<FString>& Lineas) const { TextoDeFerreteria(Lineas); }
	void TextoDelCobertizo(TArray<FString>& Lineas) const;
	void LineasDelCobertizo(TArray<FString>& Lineas) const { TextoDelCobertizo(Lineas); }
	// Opens the store or the shed panel alone; a number is that tool's counter key (buy, order or collect; take or leave).
	void AbrirFerreteria();
	void AbrirCobertizo();
	// Keys 1-4 while the store or the shed is open; false when neither is.
	bool TeclaDeHerramientas(int32 Numero);
	// The taxi ride home (the game mode's taxi step keeps these) and the coach ride.
	bool EnTaxi = false, bEnCocheDeLinea = false;
	bool& TaxiEnPantalla() { return EnTaxi; } // the taxi display shows while the player rides one
	bool DePasajero() const { return EnTaxi; } // riding a taxi as its passenger
	bool EnAutocar() const { return bEnCocheDeLinea; } // aboard a line coach
	int32 DineroDelJugador() const { return Vida.Dinero; }
	int32 ImporteDelTaxi = 0; // pts
	double KmQuedanEnTaxi = 0.0;
	void LineasDelViaje(TArray<FString>& Lineas) const;
	void LineasDeViaje(TArray<FString>& Lineas) const { LineasDelViaje(Lineas); }
	// The map sheet's cursor (global mm) and tab 0-1; the legend row chosen.
	double CursorDeCartaX = 0.0, CursorDeCartaY = 0.0;
	int32 PestanaDeCarta = 0, FilaElegida = 0;
	uint32 CapasDeCarta = 0xFF;    // bit n: layer n of the sheet shown (roads, transport, towns, nature, fog, leisure, airfields, road names)
	uint32 CategoriasOcultas = 0;  // bit n: leisure category n hidden
	// The same two masks as the legend's toggles read them.
	uint32& CapasDeLaCarta() { return CapasDeCarta; }
	uint32& OcioDeLaCarta() { return CategoriasOcultas; }
	const uint32& CapasDeLaCarta() const { return CapasDeCarta; }
	const uint32& OcioDeLaCarta() const { return CategoriasOcultas; }
	// A click on the map: removes the stop within 20 map pixels, else moves the destination there.
	void AlternarParadaDeRuta(double X, double Y);
	void MarcarPuntoEnLaCarta(double X, double Y) { AlternarParadaDeRuta(X, Y); }
	void AlternarPuntoDeRuta(double X, double Y) { AlternarParadaDeRuta(X, Y); }
	void AlternarParadaEnCursor();
	void ClicEnLaCarta() { AlternarParadaEnCursor(); }
	// Puts a stop at the map cursor before the destination (at most eight).
	void PonerParadaEnCursor();
	// What the view falls on within 320 units: a plant (1), a hole (2), flat ground (3, whole metres) or a
	// weather mark (4). False when nothing of the field is there.
	struct ResultadoDeCampo
	{
		uint8 Tipo = 0;
		FVector Punto;
		TWeakObjectPtr<UPrimitiveComponent> Componente;
		int32 Instancia = -1;
		VegetalEnPunto Vegetal;
		int64 X = 0, Y = 0; // the hole's place in mm, or the ground point in whole metres
		bool bHondo = false;
		int32 Situacion = 0;
	};
	// The hit as the ground work in front reads it (the plant's labour, size and id are its Vegetal's).
	struct ImpactoDeCampo : ResultadoDeCampo
	{
	};
	bool TrazarCampo(ResultadoDeCampo& Resultado) const;
	// The field reading of one hit (what TrazarCampo does with its trace).
	bool CampoDelGolpe(const FHitResult& Golpe, ResultadoDeCampo& Resultado) const;
	bool LlevaLaEscalera() const { return Vida.Herramientas[9].Estado == 2; }
	// The control hints already shown, kept in the controls table as the text of their keys
	// ("pistas_vistas="). A hint is shown once: true the first time it is asked for.
	bool ConsejoPorVer(uint8 Consejo);
	// The cross on the map sheet: the legend row, and a stop at the cursor on the first tab.
	void NavegarCarta(int32 Direccion);

	// ---- Hands at work: the use key on what is in front, errands, the telephone, the camp
	// (MulvoPlayerController_Obra.cpp)
	// The world object's use by its kind: dialogs, panels, gathering, home fittings.
	void UsarObjetoDelMundo(AMulvoObjetoMundo* Objeto);
	// The world object in front: the household fittings (kinds 25-29) to the home's use, the rest to UsarObjetoDelMundo.
	void UsarObjetoMundo(AMulvoObjetoMundo* Objeto);
	// E at a village odd job's spot: true when the id is one of the player's open jobs (its labour, or what it needs).
	bool EcharUnaMano(int32 Id, const FVector& Lugar);
	// Talking to a villager: hands over what his errand needs, tells what it needs, or small talk.
	void HablarConVecino(int32 Vecino);
	// Key 1-5 on the telephone's list (pages of five); from the booth a call costs 25 pts.
	void LlamarPorTelefono(int32 Tecla);
	int32 PaginasDeCinco() const;
	// ---- The internet (MulvoPlayerController_Internet.cpp): its pages follow the telephone list's.
	std::vector<mulvo::escena::OfertaDeInternet> OfertasDeInternet;
	bool InternetPorMovil = false; // the list was made for the smartphone
	// A smartphone connects anywhere; the home computer with its line only at home, not from the booth.
	bool PuedeConectarse(bool& bMovil) const;
	bool EnCasaParaInternet() const;
	void ActualizarOfertasDeInternet();
	TArray<FString> LineasDeInternet() const;
	// The internet's pages: 0 without a connection, else one at least.
	int32 PaginasDeInternet() const;
	// mulvo.Internet: the screen on its first internet page, or the dialog that there is nothing to connect with.
	void AbrirInternet();
	// Books the k-th (1-5) offer of the internet page shown: the activity becomes known. False when nothing was booked.
	bool Reservar(int32 K);
	// Opens the telephone's list on its first page; bCabina when at the coin booth.
	void AbrirTelefono(bool bCabina);
	bool bDesdeLaCabina = false;
	// Once per game, when nothing else takes the use key: a camp marker where the player stands.
	void PlantarCampamento();
	// The camp marker ("TuCampamento") at the pawn and the camp's global position.
	void MontarCampamento();
	FMulvoGlobalCoord PosicionDelCampamento{0, 0, 0};
	// Today's errands of the running game's villagers; empty without village life.
	std::vector<mulvo::escena::EncargoDeVecino> EncargosDeVecinos() const;
	// The errand panel's lines, and the where-to-get lines of what the open errands need.
	TArray<FString> TextoDeEncargos() const;
	TArray<FString> TextoDeDondeConseguir() const;
	// The village orders the HUD lists: today's errands, then the weather's odd jobs.
	TArray<FString> LineasDeEncargos() const;
	// The notice after the backpack key: what the hands hold now.
	void AvisarDeLaMano();
	// The hand-over of errand i of today's list to its villager, as a timed action.
	void EntregarAlVecino(const std::vector<mulvo::escena::EncargoDeVecino>& Encargos, int32 Encargo);

	// ---- Tools at the store and the shed, digging, felling, home fittings, the stove and the ladder
	// (MulvoPlayerController_Herramientas.cpp)
	void AccionDeFerreteria(int32 Tecla);
	void AccionDeCobertizo(int32 Tecla);
	void AccionDelCobertizo(int32 Tecla) { AccionDeCobertizo(Tecla); }
	void CogerODejarHerramienta(int32 Herramienta);
	// The ground in front: fill or empty a hole, dig, fell a tree or break a rock; false when nothing there takes it.
	bool UsarElSuelo();
	// A tree felled or a rock broken with the best carried tool, or the card of the tools it needs.
	bool TrabajarArbolORoca(const ResultadoDeCampo& Campo);
	// The hint for the ground in front; refreshed at most five times a second.
	FString PistaDelCampo() const;
	mutable FString PistaDelCampoGuardada;
	mutable double HoraDePistaDelCampo = -1e12;
	// The hint of a home fitting (tap, stove, switch, wardrobe, chest); empty for other objects.
	FString PistaDeObjetoDeCasa(const AMulvoObjetoMundo* Objeto) const;
	// E on a home fitting: its row of the home actions with the same refusals (as notices), the switch at
	// once, the wardrobe and the chest their containers, the other rows a timed action of the row's length.
	void UsarObjetoDeCasa(AMulvoObjetoMundo* Objeto);
	void UsarEnCasa(AMulvoObjetoMundo* Objeto) { UsarObjetoDeCasa(Objeto); }
	// The end notice of a home action: the row's done message.
	void AvisarAccionDeCasa(const FString& Hecho);
	// Digs at the ground point or hole (global mm); always takes the press.
	bool Cavar(const FVector& Punto, int64 X, int64 Y);
	void AvisarCavado(int64 X, int64 Y, int32 Herramienta);
	void AvisarTalaOPiedra(bool bRoca, uint8 Cosa, int32 Cantidad);
	void AvisarTierraEchada();
	void AvisarEspuertasLlenas();
	// The felled trees and dug holes handed to the game mode, which draws stumps and holes.
	void ActualizarHuellas();
	double HoraDeLaEstufa = -1.0; // game hours at the last stove step; below 0 not started
	TWeakObjectPtr<AMulvoObjetoMundo> EstufaDeLaLuz; // the stove the flickering light hangs from
	// The ladder: its fit against the wall looked at with the preview, and leaning it there.
	void ProbarEscalera();
	void ApoyarEscalera();
	bool EscaleraCabe = false;
	FString MotivoDeEscalera;
	FTransform TransformDeEscalera;
	double LargoDeEscalera = 0.0;
	TWeakObjectPtr<AMulvoEscalera> EscaleraDePrueba, EscaleraApoyada;
	// The ladder's fit from the two traces' results (cm): the verdict and where it stands.
	void MedirEscalera(bool bPared, const FVector& Punto, const FVector& Normal, bool bApoyos, double Techo, double Suelo);

private:
	TObjectPtr<UPhysicsHandleComponent> Asa = nullptr;
	TObjectPtr<UPointLightComponent> LuzDeLaEstufa = nullptr;
	TObjectPtr<AMulvoCuerpo> CuerpoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoAPie = nullptr;
};

namespace mulvo::escena
{
	// The premises of the player's company in a town, as the town's mesh shows them.
	inline std::vector<LocalDelJugador> locales_de_la_empresa(const AMulvoPlayerController& Controlador, int32 Municipio)
	{
		return Controlador.LocalesDeLaEmpresa(Municipio);
	}
}
