#pragma once
// The game mode of the main scene: the one object that owns the running world.
// It builds the scene model at start, streams the 1 km cells around the player
// under a moving origin, runs the fixed per-frame sequence of world steps, and
// answers the ground and road queries of every other part of the game.
// Members are public: steps, commands and helpers read and write them directly.
#include "Campo/flechas_retenidas.h"
#include "Actores/MulvoHitoVida.h"
#include "Aviacion/billete_de_avion.h"
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/rutas_de_aerolinea.h"
#include "Aviacion/vuelo_previsto.h"
#include "Calendario/dias_contados.h"
#include "Escena/carta_del_modo.h"
#include "Escena/cielo_a_la_hora.h"
#include "Escena/construccion_de_celda.h"
#include "Escena/consultas_del_suelo.h"
#include "Escena/estado_del_cielo.h"
#include "Escena/mapa_con_version.h"
#include "Escena/plan_de_celdas.h"
#include "Escena/visita_al_local.h"
#include "Ferrocarril/billete_de_tren.h"
#include "Ferrocarril/caras_de_via.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Ferrocarril/horario_de_linea.h"
#include "Ferrocarril/maniobras.h"
#include "Ferrocarril/material_rodante.h"
#include "Ferrocarril/marcha_del_tren.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Ferrocarril/rotulos_de_via.h"
#include "Ferrocarril/puesto_de_conduccion.h"
#include "Ferrocarril/pupitre_de_tren.h"
#include "Ferrocarril/senales_en_vista.h"
#include "Ferrocarril/senales_y_pasos.h"
#include "Ferrocarril/voces_de_tren.h"
#include "Framework/GameFramework.h"
#include "Physics/Collision.h"
#include "Campo/cadena_de_precios.h"
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"
#include "Jugador/vida_del_jugador.h"
#include "RedVial/vistas_de_piezas.h"
#include "Carta/carta.h"
#include "Carta/capas_de_la_carta.h"
#include "Carta/rotulos_de_vias.h"
#include "Municipios/capas_del_plan.h"
#include "Celdas/objetos_del_entorno.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Municipios/espacios_naturales.h"
#include "Aldea/estado_de_la_aldea.h"
#include "Municipios/estado_municipio.h"
#include "Edificios/fechas_de_tecnologia.h"
#include "Empresas/empresa.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Terreno/registro_de_sitio.h"
#include "Municipios/sitios_del_municipio.h"
#include "Edificios/tecnologias.h"
#include "MulvoGlobalCoord.h"
#include "Platform/Tasks.h"
#include "Terreno/carreteras.h"
#include "RedVial/eje_via.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/rutas_del_mapa.h"
#include "RedVial/trafico_del_dia_en_el_area.h"
#include "Terreno/ayudas_planas.h"
#include "Escena/rondas_del_pueblo.h"
#include "Vehiculos/taxi_a_casa.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

class AMulvoCasa;
#include "Actores/MulvoCercados.h"
class AMulvoCuerpo;
class AMulvoEdificio;
class AMulvoHuella;
class AMulvoMunicipio;
class AMulvoObjetoMundo;
class AMulvoPlayerController;
class AMulvoRedVial;
class AMulvoTerrenoActor;
class AMulvoUrbanismo;
class AMulvoVegetacion;
class AMulvoVida;
struct FSeccionesDeMunicipio;
class ADirectionalLight;
class AExponentialHeightFog;
class APlayerStart;
class APointLight;
class APostProcessVolume;
class ASkyAtmosphere;
class ASkyLight;
class UAudioComponent;
class UProceduralMeshComponent;
struct FProcMeshSection;
class USoundWaveProcedural;
class UTexture2D;

namespace mulvo::escena
{
	class SimulacionMunicipal;
	struct EstadoDeLabores;
	struct MandoDeMaquina;
	struct FincaDeLabor;
	struct FichaDeRotulo;
	class AlturasDelMunicipio;
	class SueloDeLasObras;
	struct MontajeDeEdificio;
	struct Curso;
	struct ObrasDelPueblo;
	struct PlanDeCalles;
	struct Local;
	struct LocalDelJugador;
	struct MallaMunicipio;
	struct ObraDelPueblo;
	struct ObraDeLaAldea;
	struct OcioDelMunicipio;
	struct PlanDelEnsanche;
	struct PuebloDelJugador;
}
namespace mulvo::escena::aviacion
{
	struct ModeloDeAvion;
}

struct FMallaDeEdificio;
struct FVueloVivo;
struct FHelicopteroVivo;
struct FVueloPreparado;
namespace mulvo::escena::aviacion
{
	struct SalidaDeHelicoptero;
	struct EstadoDeSalto;
}

// Posts an aviation notice to the world's first local player when it is the game's own controller.
void avisar_al_jugador(const AActor* Contexto, const FString& Texto);
// A railway build made on a worker: the record and what each line left (MulvoPrimeraEscenaGameMode_Ferrocarril.cpp).
struct FDibujoDeVias;
struct FPlacasConTextura;
namespace mulvo::escena::ferrovia
{
	struct LineaADibujar;
	struct ContextoDeVia;
	struct DibujoDeLinea;
}
struct FTablerosDelMinuto;

// What one background cell build receives, moved into its task: the cell's job as the streaming pass made it.
struct EncargoDeCelda : mulvo::escena::TrabajoDeCelda
{
	explicit EncargoDeCelda(mulvo::escena::TrabajoDeCelda Trabajo) : TrabajoDeCelda(std::move(Trabajo)) {}
};

// A background build of one cell: the task, and what it was launched under.
struct ConstruccionDeCelda
{
	UE::Tasks::FTask Tarea;
	std::shared_ptr<std::shared_ptr<mulvo::escena::CeldaConstruida>> Resultado; // written by the task
	int32 Rebases = 0;
	int32 Dia = 0;
	bool Cerca = false;
	uint8 Nivel = 0;
	int64 Pasada = 0; // the streaming pass that launched it
	int32 Estado = 0; // -1 once what it was built from changed: never installed, launched again
	bool Adelantada = false; // made ahead for the origin it now stands under: waited for, never skipped
};

// A resident cell as the streaming pass installed it.
struct FCeldaResidente
{
	mulvo::escena::Celda Cel;
	int32 Subdivision = 1; // above 1 for a fine ground
};

class AMulvoPrimeraEscenaGameMode : public AGameModeBase
{
	MULVO_CLASS(AMulvoPrimeraEscenaGameMode, AGameModeBase)
public:
	using Celda = mulvo::escena::Celda;
	using EjeVia = mulvo::escena::EjeVia;
	using MallaCelda = mulvo::escena::MallaCelda;
	using Bloque = std::pair<int64, int64>;

	AMulvoPrimeraEscenaGameMode();
	~AMulvoPrimeraEscenaGameMode() override;

	// Engine overrides.
	void Tick(float DeltaSeconds) override;
	AActor* ChoosePlayerStart_Implementation(AController* Player) override;
	void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;

	// World start.
	void ArrancarMundo();
	void PrepararCielo();
	// bPrimera: the first sky after a switch or a jump in time; its log line is always written.
	void AplicarCielo(const mulvo::escena::EstadoDelCielo& Estado, bool bPrimera = true);
	FTransform TransformadaDeInicio() const;
	void ColocarHito(const mulvo::escena::PuntoConRumbo& Punto, EMulvoHitoTipo Tipo, const FString& Nombre, const FVector& Desplazamiento);
	void ColocarHitos();
	// The world's first player controller when it is the game's own; null otherwise.
	AMulvoPlayerController* ControladorDelJugador() const;

	// What the walker's input routes to the game mode (MulvoPrimeraEscenaGameMode_Entrada.cpp).
	void Apero();
	void Enganche();
	void Plaza();
	bool CamaraTren(); // false when the player neither watches trains nor rides one
	// Getting off the ridden farm machine; unless forced, refused while it moves above 2 km/h.
	bool BajarDeLaMaquina(int32 Forzado);
	bool SubirALaMaquinaCercana();
	// The move input on the ridden farm machine: its key input (MandosDelVehiculo), then the drive.
	void MandosDeLaMaquina(float A, float B);
	// The farm machine's key input: throttle max(A, 0), brake max(-A, 0), steering B within +-1.
	void MandosDelVehiculo(float A, float B);
	// The implement of the ridden machine (MulvoPrimeraEscenaGameMode_Enganche.cpp): B lowers or raises it,
	// N hitches or unhitches it step by step (loads a nearly empty seed hopper, opens a combine's pipe);
	// a procedure started on a labour; the driving input of a labour while it hitches or backs up to
	// its loose implement; the reverse asked for from the console; the speed of the steps.
	void EmpezarEnganche(uint64 Id, bool Desenganchar);
	mulvo::escena::MandoDeMaquina PasoDelEnganche(uint64 Id, double T);
	bool Arrimar(double Factor);
	// The ridden labour's steps run Factor (at least 1) times faster, then N; nothing when riding none.
	void EngancheConFactor(double Factor);
	// The farm year of today: 1996 plus the calendar day / 365.
	int32 AnoDeLaFinca() const;
	void MandosDelTren(double X, double Y);
	void RearmarFreno();

	// The game clock and the sky of the hour.
	double VelocidadDelDia() const;
	// Whether the player rides or flies a live flight: an aeroplane aboard, in its cockpit or at its controls, or a helicopter.
	bool JugadorEnVueloVivo() const;
	double PonerHora(double Horas);
	double AvanzarHoras(double Horas);
	// A journey's wait for its timetable: the clock runs on to the game minute Minuto (day x 1440 + minute
	// of the day), with the day steps of the midnights it passes, and never goes back (a minute already
	// passed is not waited for). Returns the stored hour.
	double EsperarHastaElMinuto(double Minuto);
	void AvanzarReloj(float Delta);
	void NuevoDia();
	// Sets the clock's day and brings the record of booked days to it: every change of day goes through here.
	void PonerDia(int32 DiaNuevo);
	void PrepararElDia(uint64 SemillaDelDia, int32 DiaPedido, const TMap<uint32, int32>& Quitados);
	// The day's set-up and its steps: the environment objects of the day, those the player took away
	// (back after three days), and the village works and services brought to the day.
	void RebrotarObjetos(int32 DiaNuevo);
	void LimpiarElDia();
	void IrAlDia(int32 DiaPedido);
	void QuitarDelMundo(AMulvoObjetoMundo* Objeto);
	// Clears a plot: the surroundings' objects standing strictly inside [DesdeX, HastaX] x [-MedioY, MedioY]
	// of the frame T (cm) leave the world, but for those Guardar keeps. Not remembered as removed: the
	// plot's building stands there from now on.
	void DespejarParcela(const FTransform& T, double DesdeX, double HastaX, double MedioY, bool (*Guardar)(const AMulvoObjetoMundo&) = nullptr);
	AMulvoObjetoMundo* ColocarObjetoDelEntorno(const mulvo::escena::ColocacionDelEntorno& Colocacion, int32 Id);
	// The village news of a day step: joined to the pending news of the same second, else dated.
	void AnunciarElDia(const FString& Texto);
	// Raises, in list order, the village works due by that day and not raised yet, in the house frame;
	// with bAnunciar their lines make one village notice of the day.
	void LevantarObrasDelPueblo(int32 DiaDeLaObra, bool bAnunciar);
	// A building of the village works (stone house, grocery, warehouse, site, hardware shop) at Ubicacion,
	// moved back in 5 m steps (at most 12) while its plot touches a road; clears the ground under it.
	void LevantarEdificio(const mulvo::escena::ObraDeLaAldea& Obra, int32 Indice, FVector& Ubicacion, const FRotator& Rotacion);
	// The dealership's sales of today, "; "-joined; empty on most days.
	FString RebajasDelDia() const;

	// Builds the course of a game for that start: the house, the household, the first objects.
	void EmpezarCurso(uint8 Modo, uint64 SemillaDeInicio, int32 Familia);
	// The ground height under a point of the frame (location, rotation), minus the location's height.
	std::function<float(float, float)> AlturasDelSueloDesde(const FVector& Ubicacion, const FRotator& Rotacion);
	// The same from the village works' ground (no trace; callable from any thread, and it keeps
	// answering for that place after the origin moves).
	std::function<float(float, float)> AlturasDeLasObrasDesde(const FVector& Ubicacion, const FRotator& Rotacion);
	// The village works' ground under a point, engine units under the current origin.
	float AlturaDeLasObras(const FVector& P);
	// That ground, taken by the day set-up (or at its first use) around the house.
	mulvo::escena::SueloDeLasObras& SueloDeLasObrasDelDia();
	// The day set-up takes it again; the same origin and fine cells keep the one there is (and the
	// meshes fitted to it).
	void TomarSueloDeLasObras();
	// A village building's mesh as the day set-up makes it: kept by what it is made of (kind,
	// seed, progress, place, ground), so a set-up that raises the same building installs a copy.
	void MallaGuardadaDeEdificio(AMulvoEdificio& Edificio, const std::vector<int64>& Clave, const mulvo::escena::MontajeDeEdificio& Montaje);
	// The village buildings' meshes are made on a worker: a step asks for one (a newer ask for the
	// same building replaces an older one still waiting), one is built at a time, launched after the
	// frame's steps and installed before the next frame's once done (in a fixed-step run, always: it
	// shows one frame after it was asked).
	void PedirMallaDeEdificio(AMulvoEdificio& Edificio, mulvo::escena::MontajeDeEdificio&& Montaje);
	void InstalarMallaDelPueblo();
	void LanzarMallaDelPueblo();
	// Nothing asked any more, and the build on its way is dropped (the day clear).
	void OlvidarMallasDelPueblo();
	// The frame of the course's house: its heading, and its position on the ground.
	FTransform MarcoDeLaCasa() const;
	// The same frame at the course's own height, the ground under the house not looked up: what a point's
	// place in the frame's plan needs (the frame turns about the vertical only).
	FTransform MarcoDeLaCasaEnPlanta() const;
	// A household object at (x, y) mm of the house frame, on the floor; it joins Objetos.
	AMulvoObjetoMundo* ColocarObjetoDeCasa(EMulvoObjetoTipo Tipo, const FString& Nombre, int32 Valor, const FString& Texto, int64 X, int64 Y);
	// A world object spawned always and built, carrying the origin it was built under.
	AMulvoObjetoMundo* GenerarObjeto(const FVector& Posicion, const FRotator& Rotacion, EMulvoObjetoTipo Tipo, const FString& Titulo, uint8 Numero,
		const FString& Texto, uint8 Zona);
	// The house and every object of the course go.
	void DesmontarCurso();

	// The village's places and services, its municipality record and its town plan.
	void MontarServiciosDelPueblo();
	void MarcarElPueblo(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	void DefinirAldea(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	// A house or building of the village as a place; the parallel list gets the actor, or null for a business.
	void SitioDeEdificio(AMulvoCasa* Edificio, uint8 bEsNegocio, std::vector<mulvo::escena::SitioDelPueblo>& Sitios,
		TArray<TWeakObjectPtr<AActor>>& Actores) const;
	// A square place of kind Clase and half size S around (Cx, Cy) (engine units): its axis box, both
	// reference points at the centre, no building and no rotated box; the parallel list gets a null entry.
	static void SitioCuadrado(int32 Clase, double Cx, double Cy, double S, std::vector<mulvo::escena::SitioDelPueblo>& Sitios,
		TArray<TWeakObjectPtr<AActor>>& Actores);
	// The households of the block's four flats, one per flat type (0 for a flat with nobody of its own).
	std::vector<uint64> FamiliasDeLaPromocion() const;
	// The village buildings as places, in Edificios order (the parallel list gets each building).
	void SitiosDeLosEdificios(std::vector<mulvo::escena::SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores) const;
	// The flat-sales booth beside the building site, once, while the works ended at most 17 days ago.
	void MontarCasetaDeVentas();
	// The village-services build's entry of the same booth.
	void PonerCasetaDeVentas();
	// The village places with a 15 m box around each of the village works (in the house frame); the works'
	// family days are added to Familias when given.
	std::vector<mulvo::escena::SitioDelPueblo> SitiosDeLasObrasDelPueblo(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios,
		std::vector<int32_t>* Familias) const;
	// The town extension, set up once from the village places: its site, its buildings' schedule.
	void MontarEnsanche(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	// The village-services build's entry of the same set-up.
	void PlanearEnsanche(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	// The car dealership (MulvoPrimeraEscenaGameMode_Concesionario.cpp): its plot chosen once beside a road, its
	// building, sign and transporter route; at every village build it is stepped and joins the places.
	void MontarConcesionario(std::vector<mulvo::escena::SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores);
	// The village places and the town extension's plots and street, where a plot beside a road may not go.
	std::vector<mulvo::escena::SitioDelPueblo> SitiosOcupadosJuntoAVia(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios) const;
	// The village bar (MulvoPrimeraEscenaGameMode_BarDelPueblo.cpp): the day its leisure profile opens it (-1 not
	// by today); its plot chosen once beside the road nearest the square, its building and sign; at every village
	// build it joins the places.
	int32 DiaDelBarDelPueblo() const;
	void MontarBarDelPueblo(std::vector<mulvo::escena::SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores);
	// From the 2-second step: the bar opened since the day's services were built (its people counted
	// since); they are built again with it and the plans forced. False when nothing was done.
	bool AbrirElBarDelPueblo();
	// The village actor's door list takes the bar's door where its building stands now (and loses it without one).
	void PonerPuertasDelPueblo();
	AMulvoObjetoMundo* ColocarObjetoEnElConcesionario(EMulvoObjetoTipo Tipo, const FString& Nombre, const FString& Texto, const FVector& Local,
		double GiroExtra);
	// A plot point (engine units) in mm from the origin.
	std::pair<int64, int64> PuntoDelConcesionario(double X, double Y) const;
	// A catalogue vehicle's body spawned in the world (null when the spawn fails).
	AMulvoCuerpo* CrearCocheDeCatalogo(int64 Fila, uint64 SemillaDelCoche);
	// A body at a plot spot {x, y, height above the ground}, turned with the plot.
	void ColocarEnElConcesionario(AMulvoCuerpo* Cuerpo, const FVector& Plaza) const;
	// The forecourt spot of an offer: {x, y in the plot frame, height above the ground}.
	static FVector PlazaDeExposicion(int64 Oferta);
	// The same spot under its other name.
	static FVector PlazaDeLaExplanada(int64 Oferta);
	// The way from the dealership to the parking spot by the house (empty without that spot).
	TArray<FVector>& CaminoAlConcesionario(TArray<FVector>& Camino) const;
	// The pump's location; false while there is no pump.
	bool PosicionDeActorGuardado(FVector& Posicion) const;
	// The point and direction at a fraction of a route's plan length; false under two points.
	bool PuntoDeRuta(const TArray<FVector>& Ruta, double Fraccion, FVector& Punto, FVector& Direccion) const;
	// The workers' path from the bus stop to the site and, once, the site's sign.
	void MontarCartelDeLaObra(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	// Letters the village's signs not lettered yet (the place sign once the place has a name).
	void RotularCarteles();
	// The signs of the year: lettered again when the year changed, then the ones not lettered yet.
	void ActualizarLetreros();
	int32 AnoDeLosLetreros = -1;
	// The fences of the farmland around the home (MulvoPrimeraEscenaGameMode_Cercados.cpp): boundaries worked
	// out again only when their inputs change, meshes and the fence and gate viewpoints rebuilt at every call.
	// bAhora false (the village install): a rebuild of the meshes is made on a worker and stands
	// PlazoDeLosCercados frames later; true: at once.
	void MontarCercados(bool bAhora = true);
	// What the places dump holds (the entrance line, then one line per place).
	static std::string VolcadoDeLugares(int64 EntradaX, int64 EntradaY, const std::vector<mulvo::escena::SitioDelPueblo>& Sitios);
	// The bus stop's view: behind the stop and above it, looking at it.
	bool IrALaParada();
	// The camera near sports ground k of the towns built around; false when there is no such ground.
	bool IrALaZonaDeportiva(int32 K);
	bool TiempoDeLaHora(double Hora, mulvo::escena::TiempoDelCielo& Tiempo) const;
	// The sky step's weather: the six settings read from their variables give way to the day's weather
	// of the course when it runs the sky (no variable set by hand); true when they did.
	bool AplicarTiempoDelDia(double Hora, mulvo::escena::TiempoDelCielo& Ajustes) const;

	// The farm's calendar day of today and the agricultural zone (0..6) of an engine position.
	int32 DiaDelCalendario() const;
	uint8 ZonaAgrariaEn(const FVector& Posicion) const;

	// Road-feature teleports.
	bool IrAlEnlace(int32 N);
	bool IrAlPeajeDeSalida(int32 N);
	// The pawn stood on the ground of its resident cell, walking, as a cell built again under it lifts
	// it; nothing off the resident cells or in the rooms below the street.
	void PonerDePie(APawn* Peon);

	// The per-frame world step.
	void RescatarDelSubsuelo();

	// Cell streaming and the moving origin. A full pass (no pawn) with bConLasCalles builds its ground with
	// the streets of the towns the next towns' pass will mount there, lent to it (CallesPrestadas).
	void ActualizarCeldasAlrededor(const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY, APawn* Peon, bool bConLasCalles = false);
	// The resident cells meeting the square of half side Radio about (X, Y), mm from the origin, go.
	void DescargarCeldasCerca(int64 X, int64 Y, int64 Radio);
	// The same cells are built again instead, each keeping what it shows until its new build is
	// installed by a streaming pass (builds in flight for them are dropped).
	void RehacerCeldasCerca(int64 X, int64 Y, int64 Radio, const std::set<uint64>* Salvo = nullptr);
	std::set<uint64> CeldasPorRehacer; // resident cells to build again, by cell key
	// The streets of towns not mounted yet that a pass built its ground with, by town key: their
	// signature and the resident cells built with them since (a cell installed again without them
	// leaves the set). The town's mesh registering the same streets builds none of those again.
	struct FCallesPrestadas
	{
		uint64 Firma = 0;
		std::set<uint64> Celdas;
	};
	std::map<uint64, FCallesPrestadas> CallesPrestadas;
	std::vector<uint64> PrestadasEnLaPasada; // the towns whose streets the pass running builds with
	// Cells built ahead for the last origin move and not yet installed: the frame step passes every frame meanwhile.
	bool QuedanCeldasAdelantadas() const;
	void TramosDeLasCeldas(std::vector<mulvo::escena::TramoDeCalle>& Salida) const;
	mulvo::escena::AltaTensionEnCelda AltaTensionDe(const Celda& C);
	// The power lines of the cell's 32 km block and their clear zones, built once per block.
	const mulvo::escena::RedElectricaDelBloque& LineasDeAltaTension(int64 CeldaX, int64 CeldaY);
	std::vector<mulvo::escena::ZonaUrbana> ZonasUrbanasCerca(const Celda& C) const;
	// The cells the pass holds, in key order.
	std::vector<Celda> CeldasCargadas() const;
	// The ground the ground actor holds for a cell, or null.
	const MallaCelda* CeldaDeTerreno(int64 CeldaX, int64 CeldaY) const;

	// Ground, road and coordinate queries (global mm unless said).
	float AlturaDelTerreno(double X, double Y);
	float AlturaDeNodo(int64 I, int64 J);
	bool SobreLaCarretera(const FMulvoGlobalCoord& P) const;
	void ACoordenadaGlobal(const FVector& V, int64& X, int64& Y) const;
	int32 NumeroDeCeldasResidentes() const;
	// The ground the first view of a place shows: the cells wanted around the player within three of
	// the player's own (the rest of the view is the far ground), and how many of them are resident in
	// some version (one being built again keeps its last one on show). The preparation overlay waits for them.
	void CeldasDeLaPrimeraVista(int32& Residentes, int32& Deseadas) const;
	void TextoDeDepuracionDeCelda(FString& Texto, const FMulvoGlobalCoord& P) const;
	std::vector<EjeVia> EjesGuardados() const;
	std::vector<EjeVia> EjesCercanos(const Celda& C);
	// Every town's street axes, then every street segment as an axis: one list shared with the cell
	// builds that read it, made again only once EjesPorPueblo or TramosPorCelda changed.
	std::shared_ptr<const std::vector<EjeVia>> EjesConTramos() const;
	// The road data of one 1 km cell, the input of its road axes (handed whole to a background build).
	mulvo::escena::ViasEnCelda ViasDeCelda(const Celda& C);
	// What ViasDeCelda made for each cell, kept while the origin, the year and the towns' axes it read
	// stand; emptied on an origin move and when it holds 64 cells.
	struct FViasDeLaCelda
	{
		int32 Rebases = -1;
		mulvo::escena::ViasEnCelda Vias;
	};
	std::map<std::pair<int32, int32>, FViasDeLaCelda> ViasPorCelda;
	// The same road data worked out afresh, with the towns' axes already taken.
	mulvo::escena::ViasEnCelda ViasDeCeldaSinGuardar(const Celda& C, std::shared_ptr<const std::vector<mulvo::escena::EjeVia>> Pueblos);
	mulvo::escena::ViasEnCelda DatosViariosDeCelda(const Celda& C) { return ViasDeCelda(C); }
	std::vector<EjeVia> EjesDeCelda(const Celda& C, const MallaCelda& Malla);
	// The street axes and segments of a freshly built town (its mesh's street and segment
	// lists), under the town key; the cells around the town are built again when they changed.
	void RegistrarCalzadasDelMunicipio(uint64 Clave, const mulvo::escena::Municipio& M, const std::vector<mulvo::escena::CalleDeMalla>& Calles,
		const std::vector<mulvo::escena::TramoDeMalla>& Tramos);
	// The same with the axes and segments worked out already (on the mesh's worker, under the same origin).
	void RegistrarCalzadasDelMunicipio(uint64 Clave, const mulvo::escena::Municipio& M, mulvo::escena::CallesDeMunicipio Calles);
	// The same from the town's mesh.
	void RegistrarCallesDelPueblo(uint64 Clave, const mulvo::escena::Municipio& M, const mulvo::escena::MallaMunicipio& Malla);
	// The home village's access road and street works, under their own key, from the village's street
	// layout and the roads around it; the cells around them are built again when they changed.
	void RegistrarCaminosDelPueblo(const std::vector<EjeVia>& Carreteras);
	// Rocks, shrubs and trees of the surroundings that stand on a street go.
	void QuitarObjetosDeLasCalles();
	std::vector<mulvo::escena::ViaQueCruza> ViasQueCruzan(const mulvo::escena::Municipio& M);
	// The sample held at a global point and the detail level of its cell; false off the resident cells.
	bool MuestraCargada(const FMulvoGlobalCoord& P, mulvo::escena::MuestraDeTerreno& Muestra, int32& Nivel) const;

	// Ground probe, parking spot and small queries.
	float AlturaDelSuelo(const FVector& P) const;
	// The same probe for many points in a row while no actor comes or goes (a flock each frame): the
	// list of the game's own actors that the world trace ignores is made once, on the first point off the ground actor.
	float AlturaDelSuelo(const FVector& P, std::optional<FCollisionQueryParams>& Propios) const;
	// The ground actor's height within 50 m above or below P; false where it has no collision there.
	bool AlturaDelTerreno(const FVector& P, float& Altura) const;
	// Where a teleported walker of that half height stands at L: his centre's height when the target lies
	// under the surface there (the first floor under L cuts his capsule, or nothing is under him and the
	// ground, or a deck or floor just over it, is above his feet); nothing when L stands as it is.
	std::optional<double> AlturaDeLlegada(const FVector& L, double Mitad, const AActor* Peon);
	bool SitioDelCocheEnCasa(FVector& Posicion, FRotator& Rotacion) const;
	TArray<AActor*> ActoresAIgnorar() const;
	const mulvo::escena::RegistroDeSitio& RegistroDelBloque(int64 CeldaX, int64 CeldaY);
	int32 AvanceDeLaObra() const;
	// The handover day of the village's block of flats (the works' last day + 7), and the one expected from today;
	// -1 while there are no works, or they are not finished.
	int32 DiaDeEntregaDeLaObra() const;
	int32 EntregaPrevistaDeLaObra() const;
	// The villagers of the home village, at least 1.
	int32 HabitantesDelPueblo() const;
	// The home village as every page names it: the name its stop and station carry (the district's
	// before the railway is up, "el pueblo" without either), and its people, the larger of its
	// recorded population and its villagers, at least 1, the figure every page shows (the company still
	// reckons its market with the municipality's own while the village records none).
	std::string NombreDeLaAldea() const;
	int32 HabitantesDeLaAldea() const;
	// Village queries (points in engine units relative to Origen): inside an open business of that kind
	// grown by the margin; within the distance of the bus stop's boarding point; the footpath from the
	// house to the bus stop; the first building site; the end of the first village line with a route.
	bool DentroDeNegocio(uint8 Clase, double X, double Y, double Margen) const;
	bool JuntoAlMostrador(double X, double Y, double Distancia) const;
	TArray<FVector>& CaminoAlSitio(TArray<FVector>& Camino) const;
	AMulvoEdificio* EdificioEnObra() const;
	bool FinDeLaLineaMarcada(int64& X, int64& Y) const;
	// The leisure report of the home village (N < 0) or of the n-th town within 60 km (0 the nearest).
	TArray<FString> ActividadesDe(int32 N, bool bAhora);
	// The home village's leisure context (its offer of activities is drawn from it).
	mulvo::escena::OcioDelMunicipio OcioDelPueblo() const;
	// The leisure profile of a known town, as its own simulation stands today.
	mulvo::escena::OcioDelMunicipio OcioDe(const mulvo::escena::Municipio& M);
	// The player's towns: the home village first, then every town he has been to, in the order he went.
	std::vector<mulvo::escena::PuebloDelJugador> PueblosDelJugador();
	// A sports facility of the home village standing today (centre on its surface, unit axis with its
	// rise, half sizes, the pool in season), on the ground the village mesh lays out; false otherwise.
	bool InstalacionDelPueblo(uint8 Lugar, FVector& Centro, FVector& Eje, FVector2D& Medidas, bool& bTemporada) const;
	// The centre of the home village's sports ground when any of its facilities stands today.
	bool ZonaDeportivaDelPueblo(FVector& Centro) const;
	// The entrance of an open premises whose trade counts as that leisure place, nearest to the point
	// and strictly within 800 m across the ground: its door point and the way out of it.
	bool LocalDeOcioCercano(uint8 Lugar, const FVector& Punto, FVector& Puerta, FVector& Direccion) const;
	bool LocalDeOcioMasCercano(uint8 Lugar, const FVector& Punto, FVector& Puerta, FVector& Direccion) const;
	// The player goes to where villager n's plan takes him (before the door when a premises' door is
	// within 5 m of it, entering with bEntrar); false while n is not out on a plan.
	bool IrAlPlan(int32 N, bool bEntrar);
	// The comarca's supply chain of today: the kept one when it was made for today, else computed now.
	mulvo::escena::CadenaDelDia CadenaDeHoy() const;
	mulvo::escena::CadenaDelDia PreciosDelDia; // made for DiaDeLosPrecios under the course record with FirmaDeLosPrecios
	uint64 FirmaDeLosPrecios = 0;
	// Where the save puts the player standing at Ubicacion (engine units): the street spot while inside
	// premises or the town hall, else the location itself.
	FVector PosicionParaGuardar(const FVector& Ubicacion) const { return PosicionEnLaCalle(Ubicacion); }

	// ---- Aerodromes and the scheduled air network (MulvoPrimeraEscenaGameMode_Aeropuertos.cpp)
	// The zone's aerodromes, made on first use and kept.
	const std::vector<mulvo::escena::aviacion::Aerodromo>& AerodromosDeZona(int64 ZonaX, int64 ZonaY);
	// The aerodromes within the radius of a point (global mm), nearest first.
	std::vector<mulvo::escena::aviacion::Aerodromo> AerodromosCerca(int64 X, int64 Y, int64 RadioKm);
	std::map<std::pair<int64, int64>, std::vector<mulvo::escena::aviacion::Aerodromo>> AerodromosPorZona;
	// The same cache by 32 km block, as the cell streaming trims it around the player.
	decltype(AerodromosPorZona)& AerodromosPorBloque() { return AerodromosPorZona; }
	// Starts, in the background, at most Presupuesto of the zones AerodromosCerca would read and keeps
	// those finished; true once all are in.
	bool PrepararZonasDeAerodromos(int64 X, int64 Y, int64 RadioKm, int32 Presupuesto);
	std::map<std::pair<int64, int64>, std::shared_ptr<TResultadoDeFondo<std::vector<mulvo::escena::aviacion::Aerodromo>>>> ZonasDeAerodromosEnCurso;
	// Keeps the zones whose background build is over; starts one (false when it is already under way).
	void RecogerZonasDeAerodromos();
	bool LanzarZonaDeAerodromos(const std::pair<int64, int64>& Zona);
	// mulvo.Aerodromos: the aerodromes within 60 km of the player, nearest first, with their stage.
	TArray<FString> InformeDeAerodromos();
	// The aerodrome's stage as of today, from its town's growth.
	mulvo::escena::aviacion::FaseDeAerodromo EtapaDeAerodromo(const mulvo::escena::aviacion::Aerodromo& A);
	// The same stage under the name the airport journey reads it by.
	mulvo::escena::aviacion::FaseDeAerodromo EstadoDeAerodromo(const mulvo::escena::aviacion::Aerodromo& A) { return EtapaDeAerodromo(A); }
	// The sheet's aerodrome marks: the aerodromes planned to be built, under works or open of the zones
	// in rings round the sheet's centre out to the radius, those in view; zones not made yet are started
	// in the background (at most Presupuesto a call) and shown once in.
	void AerodromosDeLaCarta(const mulvo::escena::VistaDeCarta& Vista, double Ancho, double Alto, int64 RadioKm, int32 Presupuesto);
	// True once the network's airport list is in; the first call starts its build in the background.
	bool PrepararAviacion(const FMulvoGlobalCoord& Punto);
	// The airport's routes for this month (rebuilt once a month); null for an airport not in the list.
	const std::vector<mulvo::escena::aviacion::RutaAerea>* RutasDelAeropuerto(uint64 Identificador);
	// All its routes' flights, Sentido 1 departures by departure minute, 0 arrivals by arrival minute.
	std::vector<mulvo::escena::aviacion::VueloDeLinea> SalidasDelAeropuerto(uint64 Identificador, int32 Sentido);
	const mulvo::escena::aviacion::AeropuertoDeLinea* AeropuertoDeLaRed(uint64 Identificador) const;
	std::vector<mulvo::escena::aviacion::AeropuertoDeLinea> Aeropuertos;
	const std::vector<mulvo::escena::aviacion::AeropuertoDeLinea>& aeropuertos_de_red() const { return Aeropuertos; }
	bool bAviacionEmpezada = false, bAviacionLista = false;
	std::shared_ptr<TResultadoDeFondo<std::vector<mulvo::escena::aviacion::AeropuertoDeLinea>>> AeropuertosEnCurso;
	UE::Tasks::FTask TareaDeAeropuertos;
	struct FRutasDelMes { int32 Mes = -1; std::vector<mulvo::escena::aviacion::RutaAerea> Rutas; };
	std::map<uint64, FRutasDelMes> RutasPorAeropuerto;
	// The passenger cabin of an airliner for that kind in those colours (colores_de_cabina for an
	// airline's), uploaded into the aircraft and shown from inside: its floor and seats; null without
	// an aircraft.
	std::unique_ptr<mulvo::escena::aviacion::InteriorDeCabina> MontarCabinaDePasajeros(class AMulvoAeronave* Avion,
		const mulvo::escena::aviacion::ModeloDeAvion& Modelo, std::string_view ClaveDeAvion, const mulvo::escena::aviacion::ColoresDeAvion& Colores);
	// The crew's welcome at boarding: the flight's announcements start again from it.
	void BienvenidaABordo(std::string_view Aerolinea);
	// Makes announcement Tipo to the player when it is still to come on this flight.
	bool AnunciarEnCabina(uint8 Tipo, std::string_view Aerolinea, std::string_view Destino, double Minutos, double Pies);
	int32 UltimoAnuncioDeCabina = -1;

	// ---- Aerodromes in the world and the air traffic (MulvoPrimeraEscenaGameMode_Trafico.cpp)
	// The 1 km cells the present aerodromes cover.
	std::set<std::pair<int64, int64>> CeldasDeAerodromos;
	// The live flights in launch order, each where it was made.
	std::vector<std::unique_ptr<FVueloVivo>> VuelosVivos;
	// Every flight key launched: a scheduled flight flies once a day.
	std::unordered_set<uint64> VuelosLanzados;
	float RelojDeAviacion = 0.f;   // s towards the next launch pass
	int32 VueloSeguido = -1;       // the flight the camera follows
	const std::unordered_set<uint64>& vuelos_lanzados() const { return VuelosLanzados; }
	float reloj_de_aviacion() const { return RelojDeAviacion; }
	int32 vuelo_seguido() const { return VueloSeguido; }
	double DistanciaDeSeguimiento = 6000; // cm
	uint8 LadoDeSeguimiento = 1;   // 0 beside ("lado"), 1 behind (any other word)
	// The due traffic of the aerodromes within 25 km and the airliners over the player's block.
	void PasadaDeTrafico(const FMulvoGlobalCoord& Jugador);
	// The launch pass's sources: an aerodrome's light-aviation plan of the hour for its open kind,
	// a heliport's departures of the hour in that calendar year and month, and the airliners over
	// an 80 km block in that hour.
	std::vector<mulvo::escena::aviacion::VueloPrevisto> PlanDeAvionetas(const mulvo::escena::aviacion::Aerodromo& A, uint8 Clase, int32 DiaDeJuego,
		int32 Hora) const;
	std::vector<mulvo::escena::aviacion::SalidaDeHelicoptero> SalidasDeHelicopteros(const mulvo::escena::aviacion::Aerodromo& A, int32 DiaDeJuego,
		int32 Hora, int32 Anio, int32 Mes) const;
	std::vector<mulvo::escena::aviacion::VueloPrevisto> VuelosDePaso(int64 BloqueX, int64 BloqueY, int32 DiaDeJuego, int32 Hora) const;
	// One frame of every live flight, the last first; those over are dropped.
	void AvanzarVuelos(float Delta, const FMulvoGlobalCoord& Jugador);
	// Live flight I and its aircraft taken away; the camera's index follows.
	void QuitarVuelo(size_t I);
	bool LanzarVuelo(const mulvo::escena::aviacion::Aerodromo& A, mulvo::escena::aviacion::Categoria Clase,
		const mulvo::escena::aviacion::VueloPrevisto& Plan, bool bAbordo);
	bool LanzarDePaso(const mulvo::escena::aviacion::VueloPrevisto& Plan, const FMulvoGlobalCoord& Centro);
	// Whether the runway of the aerodrome flying as kind Clase is in use: a live flight on its strip
	// rolls, rotates, flares or stands on it, or the player stands on the strip. A traffic departure
	// or circuit is put on the threshold only while it is not.
	bool PistaOcupada(const mulvo::escena::aviacion::Aerodromo& A, uint8 Clase) const;
	// The game thread's part of a launch: the actor spawned and built from the flight made ready,
	// the flight taken into Vuelos; false when no actor could be made.
	bool PonerEnElAire(FVueloPreparado& Hecho);
	// The traffic pass's launches are made ready on a worker, one at a time, and put in the air by
	// TomarLanzamiento on the first frame after (at once when the pool runs inline).
	void LanzarAparte(std::function<std::unique_ptr<FVueloPreparado>()> Preparar);
	void TomarLanzamiento();
	std::shared_ptr<TResultadoDeFondo<std::unique_ptr<FVueloPreparado>>> LanzamientoEnCurso;
	UE::Tasks::FTask TareaDeLanzamiento;
	// mulvo.LanzarVuelo: "paso" an overflight, else a circuit, departure or arrival at the nearest open field.
	void LanzarVueloDeConsola(const FString& Palabra, const FString& Tipo);
	// mulvo.Vuelos: one line per live flight.
	TArray<FString> InformeDeVuelos() const;
	// mulvo.SeguirVuelo; the camera follows only an index of a live flight.
	void SeguirVuelo(int32 N, double DistanciaM, uint8 Lado);
	void CamaraDeSeguimiento();
	FVueloVivo* VueloPilotado();
	// Each frame of the flight the player is aboard: the seat or outside view, the readings, the panel,
	// the controls, the crew's checklist, the pilot's start and the end after the last list.
	void PasoDelVueloABordo(FVueloVivo& Vuelo, float Delta);
	// mulvo.IrAAerodromo: behind the threshold of aerodrome n within 60 km (with a word, the n-th under
	// works or open whose kind or name holds it), H m up, or over its largest apron; false when none.
	bool IrAAerodromo(int32 N, double Altura, double Cabeceo, const FString& FiltroDeAerodromo, bool bPlataforma, bool bTerminal = false);
	FVueloVivo* VueloALosMandos();
	// Rotorcraft (MulvoPrimeraEscenaGameMode_Helicopteros.cpp): the player's at the controls and the service flights.
	std::vector<std::unique_ptr<FHelicopteroVivo>> Helicopteros;
	// mulvo.PilotarHelicoptero: the rotorcraft of the key beside the nearest open runway, rotor turning, the player seated.
	void PilotarHelicoptero(const FString& Clave);
	// The first aeroplane flight that carries the player, aboard or in a cockpit place.
	struct FVueloDelJugador
	{
		FVueloVivo* Vuelo = nullptr;
		bool bHay = false;
	};
	FVueloDelJugador VueloDelJugador();
	FHelicopteroVivo* HelicopteroDelJugador();
	// Each frame: the controls (the player's sticks through the assistance, or the flight's plan), the
	// flight model's sub-steps, ground events as notices, the actor, and the player's seat and cockpit.
	void ActualizarVuelosVivos(float Delta);
	// The helicopters' step of the aviation step: the same body.
	void ActualizarHelicopteros(float Delta) { ActualizarVuelosVivos(Delta); }
	// Every traffic pass: the service departures due at the open heliports within 25 km, each once
	// (by its seed), while fewer than six flights are live.
	void PasadaDeHelipuertos(const FMulvoGlobalCoord& Jugador);
	bool LanzarHelicoptero(const mulvo::escena::aviacion::Aerodromo& Helipuerto, const mulvo::escena::aviacion::SalidaDeHelicoptero& Salida);
	std::unordered_set<uint64> SalidasDeHelicopteroLanzadas;
	// Skydiving (MulvoPrimeraEscenaGameMode_Saltos.cpp): the booking's kind, the wind of the jump
	// (north, east, down, m/s) and the landing target in the jump aircraft's frame, the jump in
	// progress, and the settings of mulvo.Salto: manual toggles, posture (-1 follows the input),
	// the canopy autopilot and the self-opening height above the ground (-1 none).
	uint8 TipoDeSaltoReservado = 0;
	double VientoDelSalto[3] = {0, 0, 0};
	double BlancoDelSalto[2] = {0, 0};
	std::unique_ptr<mulvo::escena::aviacion::EstadoDeSalto> Salto;
	uint8 MandosManualesDelSalto = 0;
	double MandosDelSalto[2] = {0, 0};
	int32 PosturaDelSalto = -1;
	uint8 PilotoDeCampanaPuesto = 0;
	double AlturaDeAperturaPropia = -1;
	uint8 mandos_fijados() const { return MandosManualesDelSalto; }
	double mando_izquierdo() const { return MandosDelSalto[0]; }
	double mando_derecho() const { return MandosDelSalto[1]; }
	int32 postura_pedida() const { return PosturaDelSalto; }
	double altura_de_apertura() const { return AlturaDeAperturaPropia; }
	// mulvo.SaltarEnParacaidas: a tandem, AFF or solo jump from the nearest field with a drop zone.
	void SaltarEnParacaidas(const FString& Tipo);
	// Each frame for a jump flight: the light on past the exit point, the instructor's push, the lost jump.
	void LuzVerde(FVueloVivo& Vuelo, float Delta);
	void ActualizarAvionDeSaltos(FVueloVivo& Vuelo, float Delta) { LuzVerde(Vuelo, Delta); }
	// The jumper out of the jump aircraft at the green light: the jump starts.
	void SalirDelAvion(FVueloVivo& Vuelo);
	// The same exit under the name the green light's side gives it.
	void SaltarDelAvion(FVueloVivo& Vuelo) { SalirDelAvion(Vuelo); }
	// Once a frame after the helicopters: a jump aircraft that no longer carries the jumper is an
	// ordinary flight again, and with no jump aircraft and no jump left the player's input leaves
	// the jump.
	void AtenderSaltos();
	// Each frame while a jump exists: toggles, posture, openings, the physics, canopy, bodies, landing.
	void ActualizarSalto(float Delta);
	// The canopy's part of a jump's frame (Antes: the phase before the frame's physics): once out of free fall
	// the reserve's notice, the AFF instructors' leave and the canopy spawned on the jumper; then its mesh
	// rebuilt when the toggles change, inflating over 3 s, hidden on the ground.
	void PasoDelSalto(AMulvoCuerpo& Cuerpo, uint8 Antes);
	// mulvo.Salto: one order to the jump (the member Salto holds the jump itself).
	void OrdenDelSalto(const TArray<FString>& Palabras);
	// The jump aircraft put at once over the point before its run-in, at the run-in's height.
	void SubirALaPasada();
	// mulvo.Salto libro (the jump log) or estado (the jump under way; the log without one).
	FString LineaDelSalto(bool bLibro) const;
	void AcabarSalto();
	// The same end of the jump under the name the licences' side gives it.
	void TerminarSalto() { AcabarSalto(); }

	// ---- The player at an aircraft's controls (MulvoPrimeraEscenaGameMode_ALosMandos.cpp)
	// One frame of the flight the player flies, in place of its traffic pilot: the inputs, the
	// autopilot, the flight model's sub-steps, the logbook figures, the landing's grade, a crash.
	void ActualizarVueloALosMandos(FVueloVivo& Vuelo, float Delta);
	// The flight school's exercise of the flight; nothing while none is set.
	void SupervisarEjercicio(FVueloVivo& Vuelo, double Dt);

	// ---- The flying club (MulvoPrimeraEscenaGameMode_Aeroclub.cpp)
	// The flight the player leaves into the logbook: the entry, the lesson or licence it earns, the bill.
	void AnotarVuelo(FVueloVivo& Vuelo);
	// The same for a helicopter flight the player flew (at least a minute), at getting off.
	void AnotarVueloDeHelicoptero(FHelicopteroVivo& Helicoptero);
	// mulvo.Escuela: the club's licences, what they ask and what is missing, as notices.
	void Escuela();
	// mulvo.Matricularse: the course of the word ("ppl" when none), 60,000 pts.
	void Matricularse(const FString& Palabra);
	// mulvo.Leccion: the first lesson not passed, at the controls with the instructor (or solo).
	void Leccion();
	// mulvo.ExamenPractico: a graded circuit with the examiner once the course's licence is ready.
	void ExamenPractico();
	// mulvo.ExamenTeorico: a subject's questions, or the mark of its answers ("estudiado": all right).
	void ExamenTeorico(const TArray<FString>& Args);
	// mulvo.LibroDeVuelo: the totals and the last five flights.
	TArray<FString> InformeDelLibroDeVuelo() const;
	uint8 Recogida = 0;             // "mulvo.Avion recogida": wings and nose held level
	uint8 MandosDeConsola = 0;      // "mulvo.Avion palanca": the stick below in place of the keys
	double PalancaDeConsola[3] = {}; // elevator, ailerons, rudder
	uint8 mandos_de_consola() const { return MandosDeConsola; }
	const double (&palanca_de_consola() const)[3] { return PalancaDeConsola; }

	// ---- Taking the controls, orders and the end of a flight (MulvoPrimeraEscenaGameMode_Pilotar.cpp)
	// mulvo.Pilotar: an aircraft of the type at the nearest open runway, the player at its controls.
	bool Pilotar(const TArray<FString>& Palabras, bool bConInstructor);
	// mulvo.Avion: one order to the aircraft the player flies.
	void OrdenAlAvion(const TArray<FString>& Palabras);
	// The use key while flying: out of the aircraft (or the rotorcraft) once it stands still.
	bool BajarDelAvionALosMandos();
	// The cockpit put away and the player walking beside the aircraft.
	void FinDelVuelo(FVueloVivo& Vuelo);
	FHelicopteroVivo* HelicopteroALosMandos() { return HelicopteroDelJugador(); }
	// The walker back on the ground under a point (engine units), shown, colliding and walking.
	void PonerAPie(const FVector& Punto, const AActor* Ignorar);
	// A circuit flight of the type at the nearest open field within 60 km (no heliport); the field
	// (Cerca holds it) and its open kind, or null with the notice that there is none.
	const mulvo::escena::aviacion::Aerodromo* LanzarJuntoAlJugador(std::string_view Clave, std::vector<mulvo::escena::aviacion::Aerodromo>& Cerca,
		uint8& Clase);
	// The player into a cockpit place (1 second seat, 2 jump seat, 3 pilot's seat) with its
	// instruments, panel and crew figures; false (with the reason told) when it cannot be built.
	bool SubirAlAvion(FVueloVivo& Vuelo, int32 Plaza, uint64 Semilla);
	void BajarDelAvion(FVueloVivo& Vuelo);
	// A seated crew figure at a seat's eye point of the aircraft.
	class AMulvoCuerpo* SentarPiloto(class AMulvoAeronave* Avion, const FVector& Asiento, uint64 Semilla, int32 Variante);
	// mulvo.IrDeCopiloto: a circuit at the nearest open field with the player as co-pilot or observer.
	bool IrDeCopiloto(const FString& Clave, bool bObservador);
	// mulvo.MirarPanel: 0 at the panel, 1 ahead, 2 at the right-hand seat.
	void MirarPanel(int32 Hacia);
	// mulvo.Qnh: the cockpit's altimeter setting, between 900 and 1100 hPa.
	void Qnh(double Hpa);
	// mulvo.Instrumentos: a line per reading of the cockpit the player is in.
	TArray<FString> InformeDeInstrumentos() const;
	// The game date as a fractional year.
	double AnoDeJuego() const { return 1996.0 + double(Dia) * 0.0027378507871321013; }
	FString TipoDePilotar; // the type of the last mulvo.Pilotar
	struct FPistaDelJugador
	{
		mulvo::escena::aviacion::PistaEnUso Pista;
		bool bValida = false;
	};
	FPistaDelJugador PistaDelJugador; // the departure runway of the player's last flight from an airport
	const FPistaDelJugador& pista_del_jugador() const { return PistaDelJugador; }

	// ---- Orders to rotorcraft (MulvoPrimeraEscenaGameMode_OrdenesDeHelicoptero.cpp)
	// mulvo.Heli: one order to the rotorcraft the player flies.
	void Heli(const TArray<FString>& Palabras);
	// Out of the rotorcraft flown once it rests on the ground; the engines are cut.
	bool BajarDelHelicoptero();
	// mulvo.LanzarHelicoptero: a service departure now from the nearest open heliport (80 km).
	bool LanzarHelicopteroDeConsola(const FString& Mision);
	// mulvo.Helicopteros: "seguir n" puts the camera behind live rotorcraft n (any other n: none).
	void OrdenDeHelicopteros(const TArray<FString>& Palabras);
	// The camera behind the followed rotorcraft, each frame.
	void MoverCamaraDelHelicoptero();
	int32 HelicopteroSeguido = -1;

	// ---- The airline ticket (MulvoPrimeraEscenaGameMode_Billetes.cpp)
	// mulvo.ComprarBillete: the departures on sale at the nearest open airport (40 km) with their
	// fares; with n (0 to 9), buys that one.
	void ComprarBillete(int32 N);
	// mulvo.Salidas: the nearest open airport's (80 km) routes, departures and arrivals made ready.
	void Salidas();
	mulvo::escena::aviacion::BilleteDeAvion Billete;
	// The airport steps of the ticket (MulvoPrimeraEscenaGameMode_Aeropuerto.cpp): 1 check-in, 2 security,
	// 3 boarding, 4 the clock to boarding, 5 the clock to half a minute before departure; one notice each.
	void PasoDelAeropuerto(int32 Paso);
	// The ticket office, the check-in desks, security and the gates are in the airport's terminal: the
	// player counts as there within this distance of its walls (its doors, its kerb, the stand beside it).
	static constexpr double JuntoALaTerminal = 40000.0; // mm
	// Whether the player is at the terminal of that airport (as its ground layout places it).
	bool EnLaTerminal(const mulvo::escena::aviacion::Aerodromo& A);
	bool AsientoEnLaCabina = false; // mulvo.Embarcar cabina: the observer's jump seat
	bool a_la_cabina() const { return AsientoEnLaCabina; }
	// The journey of the ticket (MulvoPrimeraEscenaGameMode_Pasajero.cpp). Boarding after an accepted
	// mulvo.Embarcar: the ticket's departure launched at its origin with the player aboard, in the
	// ticket's seat or, with AsientoEnLaCabina, in the cockpit's jump seat ("El avion no esta" when
	// none can be launched).
	void EmbarcarConBillete();
	void EntrarEnElAvion() { EmbarcarConBillete(); }
	// LanzarVuelo's part for the departure the passenger boards: at a stand, taxiing out at the
	// departure minute, routed and landing at the ticket's destination; false (an ordinary
	// departure) without a ticket or a destination with a runway.
	bool LanzarSalidaConPasajero(FVueloVivo& Vuelo, uint8 Clase, const mulvo::escena::aviacion::VueloPrevisto& Plan);
	// Each frame of the flight that carries the passenger: the seat, the taxi out at the departure
	// minute, the crew's announcements by phase, and getting off about 2 s after stopping at the end.
	void ActualizarVueloConPasajero(FVueloVivo& Vuelo, float Delta);
	void PasoDelPasajero(FVueloVivo& Vuelo, float Delta) { ActualizarVueloConPasajero(Vuelo, Delta); }
	// The passenger on the ground beside the aircraft at the destination: "Has llegado a <destino>".
	void DesembarcarEnDestino(FVueloVivo& Vuelo);
	// mulvo.SaltarAlDescenso: the cruise slept through; the player wakes aboard the same flight number
	// on its approach to the destination, five minutes before the scheduled arrival.
	void SaltarAlDescenso();
	// The walker hidden, without collision, flying and still: riding in an aircraft.
	void OcultarAlJugador();
	// The player's eyes at a point of the flight's aircraft (cm, its frame), the view turning with it.
	void OjosEnElAvion(FVueloVivo& Vuelo, const FVector& Ojo);
	// True once the network is in, waiting for its build when one is under way.
	bool EsperarAviacion(const FMulvoGlobalCoord& Punto);

	// Steps of the per-frame sequence that belong to other parts of the game.
	void ActualizarAviacion(float Delta);
	// The same aviation step under the name the passenger's journey gives it.
	void PasoDeAviacion(float Delta) { ActualizarAviacion(Delta); }
	void ActualizarReloj(float Delta);
	void PlanesDeOcioDelDia(bool bForzar);
	void AnimarLocal(float Delta);
	// The frame step of the premises visited: the shop assistant and the customers move.
	void AnimarElLocal(float Delta);
	void ActualizarObra();
	void ActualizarUrbanizacion();
	void ActualizarEnsanche();
	// The entry of the same step under its other name.
	void AvanzarEnsanche();
	void PasoDelConcesionario();
	// The entry of the same step under its other name.
	void ActualizarConcesionario();
	void MoverFurgonetaFerreteria();
	// The entry of the same step under its other name.
	void ActualizarVisitaSemanal();
	// Where the hardware van is on its Tuesday visit: shown from 09:45 to 10:35, its progress along the route
	// (coming), standing at the shop from 10:00 to 10:20, then its progress along the route reversed.
	struct FEstadoDeLaFurgoneta { bool bVisible = false, bParada = false, bVuelta = false; double Avance = 0.0; };
	static FEstadoDeLaFurgoneta EstadoDeLaFurgoneta(int32 DiaDeJuego, double Hora);
	// The boundary stones of the parcel the player stands on and of its four neighbours.
	void ColocarMojones();
	// The entry of the same step under its other name.
	void ActualizarParcelaDelJugador();
	void ActualizarHuellas();
	void ActualizarRepartos();
	// The entry of the same step under its other name.
	void ActualizarCisterna();
	// The village flock on its pasture (MulvoPrimeraEscenaGameMode_Rebano.cpp), every frame after the tanker.
	void PasoDelRebano();
	// Whether the flock is out grazing: durum wheat bare (phase 0) and 09:00 to 18:00.
	static bool RebanoEnElCampo(int32 DiaDeJuego, double Minuto);
	// The allotment's description by phase (0 fallow, 1 ploughed, 2 growing, 3 harvest), MulvoPrimeraEscenaGameMode_Finca.cpp.
	static FString TextoDelHuerto(uint8 Fase, const FString& Cultivo, double Crecimiento, int32 DiasParaCosechar, int32 DiasDeCrecimiento,
	                              uint8 Labor);
	// The land parcel under a point (engine units); false without a running course.
	bool ParcelaEn(const FVector& Punto, mulvo::escena::Parcela& Salida) const;
	// The last town lot or street asked, kept for asks within a metre under the same origin: the
	// street test reads every town street, and the HUD asks for the ground under the feet every frame.
	struct FParcelaDePueblo
	{
		bool Valida = false;
		int64 X = 0, Y = 0, OrigenX = 0, OrigenY = 0;
		mulvo::escena::Parcela Parcela;
	};
	mutable FParcelaDePueblo UltimaParcelaDePueblo;
	void ActualizarHuerto();
	// The cooperative's and the shop's boards and the day's prices, once a day (precios_del_modo.cpp).
	void ActualizarPrecios();
	void ActualizarGenteDeLosSitios();
	// The farm step (MulvoPrimeraEscenaGameMode_Fincas.cpp): the arable plots within 600 m, their surfaces and today's labours.
	void PasoDeFincas();
	// The frame step of the farms and their machines.
	void ActualizarFincas();
	// The scene frame of every farm position (scene mm x 0.1, then this); false without a course.
	bool MarcoDeFincas(FTransform& Salida) const;
	// Whether the point of plot P has been worked by today's labour at this hour (true for a plot without one).
	bool PuntoHechoHoy(const mulvo::escena::Parcela& P, const FVector& Punto);
	void RecargarVegetacion();
	// Every plot is built again in the coming frames (the world around them changed).
	void OlvidarIndicesDeLabores();
	mulvo::escena::EstadoDeLabores& EstadoDeLasLabores();
	// The farm console commands' work. The hour command and the jump speak of the chosen plot, or else the
	// first near plot that works today, as the labour report does; Informe takes the line to print, or
	// why nothing was done.
	bool MirarFinca(const FString& Texto, double Altura);
	bool HoraDeLabor(double Fraccion, FString* Informe = nullptr);
	bool IrALabor(const FString& Texto, int32 Dias, FString* Informe = nullptr);
	FString LineaDeCultivo();
	FString LineaDeLabor();
	// Riding a farm machine (MulvoPrimeraEscenaGameMode_Maquina.cpp): the working machine nearest to the
	// player within Limite engine units (0 none), boarding in a place by its word, the place list, the
	// pawn held on the machine every frame, the view from the place or from outside, and the live
	// machine's driving input of a frame.
	uint64 LaborMasCercana(double Limite);
	bool SubirALaMaquina(const FString& Plaza);
	FString Plazas();
	void SeguirEnLaMaquina();
	void CambiarVistaDeMaquina();
	mulvo::escena::MandoDeMaquina MandoDeLabor(uint64 Id, double T);
	void AvisarAlJugador(const FString& Texto);
	// The labours through the day (MulvoPrimeraEscenaGameMode_Labores.cpp): every plot's, by the clock far
	// from anyone, in full where someone acts on it.
	void AvanzarLabores(const FTransform& Marco, double Dt);
	void AvanzarLabor(uint64 Id, const FTransform& Marco, double Dt);
	// The surface of a labour by the clock is drawn again at progress D, on a worker.
	void RedibujarFinca(mulvo::escena::FincaDeLabor& F, double D);
	std::shared_ptr<mulvo::escena::EstadoDeLabores> LaborEnCurso;
	// Shifts at the wheel and programmed stretches (MulvoPrimeraEscenaGameMode_Turnos.cpp): shifts of that
	// many hours (0 none) from now, the player first or the owner; the change of shift, every frame of a
	// live labour; the ridden machine driving N passes (0 all left) by itself.
	void Turnos(double Horas, bool EmpiezaElJugador);
	void Relevo(uint64 Id);
	bool TramoDeLabor(int32 Pasadas);
	// The harvest's trailer and pipe (MulvoPrimeraEscenaGameMode_Cosecha.cpp): a live frame's grain flow
	// and trailer trip, the trailer called (by the player to drive it, or to come alongside), the
	// player's help ("remolque" or "cosechadora"), the assistant at the player's trailer, and the pipe
	// (N < 0 toggles, 0 closes, else opens; also N on a combine).
	void CosechaEnVivo(uint64 Id, double T);
	void DescargarTolva(uint64 Id, double T);
	bool LlamarAlRemolque(uint64 Id, uint8 LoLlevaElJugador);
	void ViajesDelRemolque(uint64 Id, double T);
	bool Colaborar(const FString& Modo);
	bool LlevarRemolque(uint8 Asistente);
	bool Tubo(int32 N);
	bool GanchoDeVegetacionPuesto = false;
	// The travel step of the frame: the district's lines, their vehicles and the ride.
	void ActualizarViajes(float Delta);
	// The per-frame step of the district's lines: their year, the level crossings, the vehicles within
	// 6 km, the ride and its view, the cab, the signals and train voices, and the railway meshes.
	void ActualizarLineas(float Delta);
	// The travel step's speed profiles, computed once per run, distance, time and limit and kept
	// until more than 512 are held; a reference lasts until the next call that empties the cache.
	const mulvo::escena::PerfilDeVelocidad& PerfilDeMarchaGuardado(const mulvo::escena::DinamicaDeTren& Marcha, double Distancia, double Tiempo,
		double Limite);
	struct FPerfilGuardado
	{
		std::array<int64, 5> Entradas{}; // power, mass, distance, limit x 10, time x 7, truncated
		mulvo::escena::PerfilDeVelocidad Perfil;
	};
	std::map<uint64, FPerfilGuardado> PerfilesDeMarcha;
	// The profile of that run is already in the cache.
	bool PerfilDeMarchaListo(const mulvo::escena::DinamicaDeTren& Marcha, double Distancia, double Tiempo, double Limite) const;
	void ActualizarTaxi(float Delta);
	void MoverGenteDeMunicipios(float Delta);
	// The entry of the same step under its other name.
	void ActualizarGenteDelMunicipio(float Delta);
	void ActualizarAreasDeServicio(float Delta);
	void ActualizarSitiosJuntoALaCarretera(const FMulvoGlobalCoord& Posicion);
	// The roads within 1.6 km of the player for the minimap, drawing order (MulvoPrimeraEscenaGameMode_Minimapa.cpp).
	void ActualizarTramosCercanos(const FMulvoGlobalCoord& Posicion);
	void ActualizarDatosDelMinimapa(const FMulvoGlobalCoord& Posicion) { ActualizarTramosCercanos(Posicion); }
	void ActualizarMunicipios(const FMulvoGlobalCoord& Posicion);
	// The home village's clearings: its plan's plots and streets, its places, its street works begun
	// and the buildings and houses standing today.
	// Without the places (bConSitios false): the ground of the buildings, houses, streets and built plots alone.
	void ClarosDelPueblo(std::vector<mulvo::escena::Claro>& Discos, bool bConSitios = true);
	// Takes away the surroundings' trees and shrubs that stand on that ground, whatever raised it and
	// when; again only when that ground has changed.
	void DespejarLoConstruido();
	std::vector<mulvo::escena::Claro> DespejadoDelPueblo;
	// The map points of the known towns in km from home (mulvo::escena::puntos_de_municipios).
	void PuntosDeMunicipiosVisitados(std::vector<std::pair<double, double>>& Puntos);
	// The streets of the towns that pass would mount around Posicion and whose streets are not known
	// yet, worked out ahead of their meshes (the same lists the meshes will give) and lent to the cell
	// builds: in the street registry until DevolverCalles, the resident cells round them marked to be
	// built again. The streets the map's routes and the clearing of objects read come with the meshes.
	void PrestarCallesDeLosMunicipiosCerca(const FMulvoGlobalCoord& Posicion);
	void DevolverCalles();

	// The railway network and the queries that place a point on a line (global mm).
	void MontarRedFerroviaria();
	// The built radius of a town as its simulation stands today (mm).
	int64 RadioConstruidoDe(const mulvo::escena::Municipio& M);
	// The axis of a branch leaving Padre at chainage Empalme (m) toward Fin, on the track Lado mm aside;
	// fewer than 2 points when none can be laid. Desvio receives the junction's switch.
	void TrazarRamal(mulvo::escena::ferrovia::EjeFerroviario& Eje, const mulvo::escena::ferrovia::EjeFerroviario& Padre, double Empalme,
		const mulvo::escena::ferrovia::PuntoXY& Fin, uint8 Tipo, bool bExistente, double Lado, mulvo::escena::ferrovia::DesvioEnVia& Desvio) const;
	// A fresh axis between two points, found by the route search of its line class.
	void TrazarVia(mulvo::escena::ferrovia::EjeFerroviario& Eje, const mulvo::escena::ferrovia::PuntoXY& Inicio,
		const mulvo::escena::ferrovia::PuntoXY& Fin, uint8 Tipo, double Lado, double DesvioMinimo, bool bExistente) const;
	int32 AnoActual() const;
	uint8 EstadoDeLinea(const mulvo::escena::LineaDeTransporte& Linea) const;
	const mulvo::escena::ferrovia::EjeFerroviario* EjeDeLinea(const mulvo::escena::LineaDeTransporte& Linea) const;
	const mulvo::escena::ferrovia::DisposicionDeVia* DisposicionDeLinea(const mulvo::escena::LineaDeTransporte& Linea) const;
	const mulvo::escena::ferrovia::InfraestructuraDeLinea* InfraestructuraDe(const mulvo::escena::LineaDeTransporte& Linea) const;
	float AlturaDeVia(const mulvo::escena::LineaDeTransporte& Linea, double X, double Y, double* Pendiente);
	double KilometroDeLinea(const mulvo::escena::LineaDeTransporte& Linea, double X, double Y) const;
	// Kilometro, when given, is KilometroDeLinea's for (X, Y), already worked out: the axis is not searched again.
	void PuntoDeVia(double& SalidaX, double& SalidaY, const mulvo::escena::LineaDeTransporte& Linea, double X, double Y, bool Sentido,
		const double* Kilometro = nullptr) const;
	void PerfilarEje(mulvo::escena::ferrovia::EjeFerroviario& Eje, uint8 Clase, bool Existente, const std::vector<double>& Paradas,
		const mulvo::escena::ferrovia::EjeFerroviario* Padre, double Compartido);
	void ConstruirInfraestructuras(const std::vector<mulvo::escena::Municipio>& Municipios);
	// The lines' service brought up to a year index (day / 365), year by year; their list, one text each.
	void ActualizarLineasDelAno(int32 Anos);
	// The year index the lines are planned up to today: day / 365, no farther than the course's last day.
	int32 AnoDeLasLineasDeHoy() const;
	TArray<FString> Lineas();
	// A line's state, catenary and region key in a calendar year.
	mulvo::escena::ViaDelTren EstadoDeLineaDelAno(const mulvo::escena::LineaDeTransporte& Linea, int32 Ano) const;
	mulvo::escena::ViaDelTren EstadoDeLineaPorAno(const mulvo::escena::LineaDeTransporte& Linea, int32 Ano) const { return EstadoDeLineaDelAno(Linea, Ano); }
	// The train of one departure this year, and the key that names it.
	mulvo::escena::FormacionDeTren FormarTrenDelServicio(const mulvo::escena::LineaDeTransporte& Linea, const mulvo::escena::VehiculoDeLinea& V,
		uint64& Clave) const;
	void CorredoresFerroviarios();
	// The track segments of the train lines kept for the ground cells, again; the cells within 3 km of the
	// pawn are rebuilt when they changed. With Hechos, the ones the railway pass's worker made already.
	void ActualizarTrazadosDeVia();
	void ActualizarTrazadosDeVia(std::vector<mulvo::escena::ferrovia::TramoReservado> Hechos);
	// The same with the corridors made already (the railway pass's worker makes them with its rebuild).
	void CorredoresFerroviarios(std::vector<mulvo::escena::ferrovia::TramoReservado> Nuevos);
	// The corridors of the network's lines for the current origin.
	std::vector<mulvo::escena::ferrovia::TramoReservado> CorredoresDeLaRed() const;
	// Lays them under the current origin without rebuilding any cell (an origin move rebuilds them all).
	void CorredoresDelOrigen();
	// Keeps the railway's list and hands it, as segments to keep clear of, to the cells' reserved segments.
	void GuardarCorredores(std::vector<mulvo::escena::ferrovia::TramoReservado> Corredores);
	// Every cell build held, in flight or made ahead for the next origin, is marked stale (state -1):
	// none is installed, and the streaming pass launches it again from what the game mode holds now.
	void OlvidarEstadosDeCelda();
	bool IrAEstacion(int32 N, int32 K);
	// Where a passenger stands on the main platform of a line's station I (0 the origin's terminus,
	// 1 the destination's, 2 on its stops in line order) at route share F: the global point on the
	// platform's top and the track's heading in degrees. False when the line has no usable track.
	bool SitioEnElAndenDeLaLinea(const mulvo::escena::LineaDeTransporte& Linea, int32 I, double F, FMulvoGlobalCoord& Sitio, double& Rumbo);

	// ---- The railway pass: the lines drawn around the player (MulvoPrimeraEscenaGameMode_Ferrocarril.cpp)
	// Run at the end of every streaming pass once the network exists: the near sleepers and boards
	// every time; the lines, clearings and corridors again after 1.5 km, a rebase or 30 days.
	// The meshes are made on workers and installed on a later pass; with bEsperar (a pass that waits
	// anyway: the start, a jump, a command) they are made and installed at once.
	void ActualizarMallasDeVia(const FMulvoGlobalCoord& Jugador, bool bEsperar = true);
	// The railway scenery around a point: its level crossings and signals with the rest of the railway pass;
	// with MarcaDeLasVias at -1 it is built again there.
	void MontarVias(const FMulvoGlobalCoord& Jugador);
	// The near-track detail: the sleepers of the built lines within 350 m, again after 200 m or a rebase.
	void ActualizarViaDetalle(const TVector2<double>& Jugador, bool bEsperar = true);
	// The sleepers of the built lines within 350 m, again after 200 m or a rebase (global mm).
	void ConstruirTraviesasCerca(const double Jugador[2]);
	void ConstruirTraviesasCerca(const double Jugador[2], bool bEsperar);
	// Installs the railway build in flight when it is due (always with bEsperar); a stale one is dropped.
	void TomarMallasDeVia(bool bEsperar);
	void TomarTraviesasCerca(bool bEsperar);
	struct FViasEnCurso
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FDibujoDeVias> Resultado;
		int64 Pasada = 0;
		int32 Rebases = 0;
	};
	std::optional<FViasEnCurso> ViasEnCurso, TraviesasEnCurso;
	// A railway build taken and being installed over the next frames: the equipment along its lines a
	// few lines a frame, then the far mesh's sections on a worker, then everything in one frame.
	struct FViasPorMontar;
	std::shared_ptr<FViasPorMontar> ViasPorMontar;
	// Goes on with it within the frame's budget (to the end with bEsperar); true once it is in.
	bool SeguirMontandoVias(bool bEsperar);
	// The stations and the equipment along the lines, made on the game thread apart from the track (ViaVista).
	AMulvoMunicipio* JuntoALaViaVista = nullptr;
	// Points the camera along a line (see mulvo.MirarTrazado); false when nothing qualifies.
	bool MirarTrazado(int32 Linea, double Pk, double Lado, double Alto, double Adelante);
	// One line within reach of the player into the railway record; Vertices grows by its track's vertices.
	void DibujarLineaDeTren(int32 Linea, mulvo::escena::MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano, int32& Vertices);
	// The stations of a built line near the player (the line drawing's station step): Vias are the
	// line's track axes in track order, Clase its class, AnoDeApertura its opening year.
	void DibujarEstacionesDeLinea(int32 Linea, mulvo::escena::MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano,
		const std::vector<mulvo::escena::ferrovia::EjeFerroviario>& Vias, uint8 Clase, int32 AnoDeApertura);
	// The builders along a line, after its drawing: posts and boards, signal equipment, track devices.
	void HitosYCartelesDeLinea(const mulvo::escena::LineaDeTransporte& Linea, const double Jugador[2], mulvo::escena::geo::MallaGeo& Lejos,
		mulvo::escena::geo::MallaGeo& Placas, mulvo::escena::ferrovia::AtlasDeCarasDeVia& Atlas);
	void ElementosDeSenalizacion(const mulvo::escena::LineaDeTransporte& Linea, const double Jugador[2], mulvo::escena::geo::MallaGeo& Lejos,
		mulvo::escena::geo::MallaGeo& Placas, mulvo::escena::ferrovia::AtlasDeCarasDeVia& Atlas);
	void AparatosDeVia(const mulvo::escena::LineaDeTransporte& Linea, const double Jugador[2], mulvo::escena::geo::MallaGeo& Lejos,
		mulvo::escena::geo::MallaGeo& Placas, mulvo::escena::ferrovia::AtlasDeCarasDeVia& Atlas);
	// The posts, name plates and equipment of the line's signals in view.
	void DibujarSenalesDeLinea(const mulvo::escena::LineaDeTransporte& Linea, const TVector2<double>& Jugador, mulvo::escena::geo::MallaGeo& Lejos,
		mulvo::escena::geo::MallaGeo& Placas, mulvo::escena::ferrovia::AtlasDeCarasDeVia& Atlas);
	// A line's overhead line and its sleeper faces, drawn on the railway pass's worker after its track: they
	// read nothing but what they are handed.
	static void DibujarCatenaria(const mulvo::escena::ferrovia::LineaADibujar& Linea, const mulvo::escena::ferrovia::ContextoDeVia& Contexto,
		mulvo::escena::geo::MallaGeo& Lejos, const mulvo::escena::ferrovia::DibujoDeLinea& Dibujo);
	static void DibujarCarasDeTraviesas(const mulvo::escena::ferrovia::LineaADibujar& Linea, const mulvo::escena::ferrovia::ContextoDeVia& Contexto,
		mulvo::escena::geo::MallaGeo& Lejos, mulvo::escena::ferrovia::DibujoDeLinea& Dibujo);
	// The departure boards and platform clocks (step 1) and the painted faces on their plates (last step).
	void ActualizarTeleindicadores();
	void ActualizarCarasDeVia(const mulvo::escena::geo::MallaGeo& Placas, const mulvo::escena::ferrovia::AtlasDeCarasDeVia& Atlas);
	// The track faces (CarasDeVia with TexturaDeCarasDeVia) from the plates and their atlas, painted on a worker.
	void MontarCarasDeVia(mulvo::escena::geo::MallaGeo Placas, mulvo::escena::ferrovia::AtlasDeCarasDeVia Atlas);
	// ---- The stations of the railway pass (MulvoPrimeraEscenaGameMode_Estaciones.cpp)
	// One platform's signs (plates into MallaDeRotulosDeVia, posts into the record's near mesh), its
	// departure boards and, at a station with a building, its clock.
	void RotularEstacion(const mulvo::escena::LineaDeTransporte& Linea, int32 Estacion, const mulvo::escena::ferrovia::EjeFerroviario& Via, double S,
		int32 Lado, const mulvo::escena::ferrovia::DatosDeAnden& Anden, const std::string& Etiqueta, bool DobleVia, mulvo::escena::MallaMunicipio& Malla);
	// A plate mesh with its texture on a component of the railway view actor, made on first use; the slot's
	// texture is refilled while its side holds (another side replaces it and frees the old one).
	void PonerMallaConTextura(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, const mulvo::escena::geo::MallaGeo& Malla,
		const std::vector<uint8>& Pixeles, int32 Lado, UTexture2D*& Textura);
	// The same with the plates and pixels made ready on a worker (taken over).
	void PonerPlacasConTextura(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, FPlacasConTextura&& Placas, UTexture2D*& Textura);
	// A named mesh component of the railway view with its texture, made when missing: from a mesh and its
	// pixels, or from plates made ready on a worker.
	void MontarComponenteDeVia(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, const mulvo::escena::geo::MallaGeo& Malla,
		const std::vector<uint8>& Pixeles, int32 Lado, UTexture2D*& Textura);
	void MontarComponenteDeVia(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, FPlacasConTextura&& Placas, UTexture2D*& Textura);
	// The station signs, departure boards and clocks of the railway meshes: the signs' atlas, the boards
	// and the platform clocks the railway pass left, and the minute the boards were last refreshed.
	struct FMallaDeViaPendiente
	{
		mulvo::escena::ferrovia::AtlasDeRotulosDeVia AtlasDeRotulosDeVia;
		std::vector<mulvo::escena::ferrovia::Teleindicador> Teleindicadores;
		std::vector<mulvo::escena::ferrovia::RelojDeEstacion> Relojes;
		int32 MinutoDeLosTeleindicadores = -1;
	};
	FMallaDeViaPendiente MallaDeViaPendiente;
	mulvo::escena::geo::MallaGeo MallaDeRotulosDeVia;
	int32 RelojesEnVista = 0;              // clocks the clock actor shows
	std::vector<std::string> TablerosPintados; // the keys of the boards the board texture holds, in slot order
	// The next minute's boards, made on a worker from the boards of SerieDeTeleindicadores (bumped whenever they change).
	struct FAdelantoDeTableros
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FTablerosDelMinuto> Resultado;
	};
	std::optional<FAdelantoDeTableros> AdelantoDeTableros;
	// Starts the boards of that minute on a worker, from the boards as they stand.
	void AdelantarTeleindicadores(int32 Minuto);
	uint64 SerieDeTeleindicadores = 0, SerieDeLosAdelantados = 0;
	std::shared_ptr<const std::vector<mulvo::escena::ferrovia::Teleindicador>> TablerosParaAdelantar;

	// The railway signals of the lines near the player, filled by the line drawing: each line's signal
	// list (by line index) and the signals within 2.5 km, for their posts, plates and lamps.
	struct FSenalesDeVia
	{
		std::map<int32, std::vector<mulvo::escena::ferrovia::SenalDeLinea>> PorLinea;
		std::vector<mulvo::escena::ferrovia::SenalDeVia> Lista;
	};
	FSenalesDeVia SenalesDeVia;
	// The same two lists as the line drawing and the equipment along the line keep them.
	std::map<int32, std::vector<mulvo::escena::ferrovia::SenalDeLinea>>& SenalesPorLinea() { return SenalesDeVia.PorLinea; }
	std::vector<mulvo::escena::ferrovia::SenalDeVia>& SenalesVistas() { return SenalesDeVia.Lista; }
	const std::map<int32, std::vector<mulvo::escena::ferrovia::SenalDeLinea>>& SenalesPorLinea() const { return SenalesDeVia.PorLinea; }
	const std::vector<mulvo::escena::ferrovia::SenalDeVia>& SenalesVistas() const { return SenalesDeVia.Lista; }
	// The streaming stamp the railway boards were built under; -1 forces a rebuild.
	int32 MarcaDeLasVias = -1;

	// ---- The district's lines running and ridden (MulvoPrimeraEscenaGameMode_Viajes.cpp, _Comarca.cpp)
	// The coach, bus and railway lines around the village stop, once it stands; never rebuilt.
	void MontarLineasDeLaComarca();
	// The village build of the district's lines: the railway network and the lines around the stop;
	// the lines' step runs it until they are laid.
	void MontarElPueblo();
	// One line's yearly service from year index Desde to Hasta.
	void ActualizarLineaDelAno(mulvo::escena::LineaDeTransporte& Linea, int32 Desde, int32 Hasta);
	// The body of a departure's train; null while its mesh is still being built or when it cannot
	// be spawned. Marks the departure as shown this frame.
	AMulvoCuerpo* TrenDeLaSalida(const mulvo::escena::LineaDeTransporte& Linea, const mulvo::escena::VehiculoDeLinea& V,
		const mulvo::escena::DinamicaDeTren** Dinamica = nullptr);
	// Boards, gets off, refuses with a notice or tells the next departure (true); false when nothing is near.
	bool CogerLinea(AMulvoPlayerController* Controlador, bool bAutomatico);
	/** Sets the player down from the ridden bus or train: controls, interior and view left, on foot again. */
	void TerminarViaje(AMulvoPlayerController* Controlador, APawn* Peon);
	bool LineasMontadas = false;
	FString NombreDelLugar;
	std::vector<std::pair<uint64, uint64>> ExtremosDeLineas; // the keys of each line's two towns, 0 the village
	std::map<uint64, mulvo::escena::Municipio> MunicipiosDeLaComarca;
	// The two maps of the running trains, by departure key: each one's formation with its rolling stock,
	// as it was last placed, and its running parameters. The travel step drops both with the body.
	std::map<uint64, mulvo::escena::FormacionDeTren> TrenesEnLinea;
	std::map<uint64, mulvo::escena::ParametrosDeMarcha> MarchaDeLosTrenes;
	// The same maps as the trains' bodies, the cab and the train views read them.
	std::map<uint64, mulvo::escena::FormacionDeTren>& FormacionesDeTrenes() { return TrenesEnLinea; }
	std::map<uint64, mulvo::escena::ParametrosDeMarcha>& ParametrosDeTrenes() { return MarchaDeLosTrenes; }
	const std::map<uint64, mulvo::escena::FormacionDeTren>& FormacionesDeTrenes() const { return TrenesEnLinea; }
	const std::map<uint64, mulvo::escena::ParametrosDeMarcha>& ParametrosDeTrenes() const { return MarchaDeLosTrenes; }
	// The formations as the train sounds read them: each running train's rolling stock by its key.
	const std::map<uint64, mulvo::escena::FormacionDeTren>& MaterialPorTren() const { return TrenesEnLinea; }
	// Train bodies whose mesh a worker builds; one is spawned per frame at most.
	struct FTrenEnCurso
	{
		std::shared_ptr<TResultadoDeFondo<mulvo::escena::DescripcionDeCuerpo>> Malla;
		UE::Tasks::FTask Tarea;
	};
	std::map<uint64, FTrenEnCurso> TrenesEnCurso;
	bool CuerpoNuevoEnEsteFotograma = false, PerfilNuevoEnEsteFotograma = false;
	// The player's coach or train ride: the service ridden and its ticket, the stops and notices of the
	// trip with the next one to announce, and the seat inside the ridden vehicle. Boarding sets it, the
	// travel step runs it.
	struct FRecorridoDelViaje
	{
		mulvo::escena::FormacionDeTren FormacionDelViaje;
		mulvo::escena::BilleteDeTren BilleteDelViaje;
		std::vector<mulvo::escena::AvisoDeViaje> AvisosDelViaje;
		uint64 SiguienteAvisoDelViaje = 0;
		// The ridden train's share of its line, in its direction, where the passenger got on: the
		// announcements' moments are shares of the trip from there.
		double FraccionDeSubida = 0.0;
		AMulvoCuerpo* InteriorDelViaje = nullptr; // the ridden vehicle's interior, shown while seated
		float PlazaDelViaje[3] = {0.f, 0.f, 0.f}; // the seat in the interior, engine cm from its middle
		bool InteriorVisible = false;             // the player sits in the vehicle
	};
	FRecorridoDelViaje RecorridoDelViaje;
	uint8 VistaDelTren = 0;
	bool VistaActiva = false, QuiereConducir = false;
	// Watching the trains: the watched departure, the wait without one, the next line's station.
	bool MirandoTrenes = false;
	uint64 TrenMirado = 0;
	float EsperaSinTrenes = 0.f;
	int32 SiguienteLineaMirada = 0;

	// ---- The towns around the player
	const mulvo::escena::Municipio* MunicipioEn(int64 ZonaX, int64 ZonaY);
	// Nearest first; equal distances by zone x, then y.
	std::vector<mulvo::escena::Municipio> MunicipiosCerca(int64 X, int64 Y, int64 RadioKm);
	const mulvo::escena::Municipio* MunicipioDelJugador();
	const mulvo::escena::Municipio* MunicipioActual() { return MunicipioDelJugador(); }
	bool EmpadronadoEn(const mulvo::escena::Municipio& M);
	bool EsMunicipioDelJugador(const mulvo::escena::Municipio& M) { return EmpadronadoEn(M); }
	mulvo::escena::SimulacionMunicipal& EstadoDe(const mulvo::escena::Municipio& M);
	TArray<AMulvoMunicipio*> ListaDeMunicipiosVistos() const;
	AMulvoMunicipio* MunicipioMontadoMasCercano(const FVector& P) const;
	mulvo::escena::FechasDeTecnologia FechasDeTecnologiaDelJugador() const;
	// The moving frame's origin now, as the towns' queries turn the pawn's position into global mm.
	FMulvoGlobalCoord OrigenActual() const { return Origen; }
	// The company's surroundings from this world: the home village, then the towns the player
	// visited that still resolve, in visit order; the cycle from the course seed (else the world's).
	void PrepararEntornoDeEmpresa(mulvo::escena::EntornoDeEmpresa& Salida);
	// The home village and every town shown are built again with the premises as they now stand.
	void RehacerMallasDeMunicipios();
	// The entry of the same step under its other name.
	void RehacerMunicipios();
	// The same, asked by the company when its premises changed: the towns show their businesses as they now are.
	void RefrescarNegocios() { RehacerMallasDeMunicipios(); }
	// Every town within that many km of home (1 at least) that the player has not visited is recorded
	// as visited today, nearest first; how many. 0 without a player controller or a home village yet.
	int32 DescubrirMunicipios(int32 Km);
	// To the entrance of the company's town N (the N-th visited town that stands; 0 is home, which is
	// not among them), when it lies within 60 km of the player; whether the player was moved.
	bool IrAPlazaDeEmpresa(int32 N);
	// The job candidate stands behind the counter of the premises the player is in, as its clerk;
	// outside premises there is no counter: nothing happens.
	void MostrarEntrevistado(uint64 Semilla, int32 Edad, const std::string& Nombre);
	int32 MesDeLaPartida() const;
	int32 MesDelCalendario() const;
	// The pawn of the first player controller, in global mm; false without one.
	bool PosicionDelJugador(FMulvoGlobalCoord& P) const;
	void ActualizarAldea(const FMulvoGlobalCoord& Posicion);
	void ActualizarAerodromos(const FMulvoGlobalCoord& Posicion);
	void ActualizarGasolineras(const mulvo::escena::Municipio& M, bool bCerca);
	struct GasolinerasDelMunicipio { int32 Firma = -1; int32 RebasesVistos = 0; TArray<TWeakObjectPtr<AActor>> Actores; };
	void QuitarGasolineras(GasolinerasDelMunicipio& G);
	void MontarGasolinera(const FVector& Posicion, const FRotator& Rotacion, uint64 Semilla, int32 Ano, bool bCompleta, TArray<TWeakObjectPtr<AActor>>& Actores);
	// One piece of a station at a point of its frame, on the ground, with its sign when given; it joins Entorno,
	// Objetos and the station's pieces.
	AMulvoObjetoMundo* ColocarPiezaDeGasolinera(const FTransform& Estacion, EMulvoObjetoTipo Tipo, const FVector& Local, const FString& Nombre,
		const FString& Texto, const mulvo::escena::FichaDeRotulo* Rotulo, TArray<TWeakObjectPtr<AActor>>& Piezas);
	// Installs the town meshes whose background build is over; bEsperar waits for the ones in flight.
	void InstalarMunicipiosConstruidos(bool bEsperar);
	// Reports and teleports of the towns.
	TArray<FString> InformeDeMunicipios(bool bTodos);
	TArray<FString> PlanDe(int32 N);
	TArray<FString> Carteles();
	bool IrAMunicipio(int32 N, int64 Metros);
	bool IrALaPuertaDelAyuntamiento();
	TArray<FString> TextoDelAyuntamiento();
	TArray<FString> Aldea() const;
	bool IrAlCartel(int32 K);
	// Behind the nearest person of the town, when MomentoDeIrAGente is reached.
	void PonerCamaraTrasLaGente();
	// The entry of the same step under its other name.
	void PonerDetrasDeLaPersona();
	// In front of large store n (0 the first) of the town the player is in; false, nothing moved, without it.
	bool IrASuperficie(int32 N);
	// The player in the towns' politics; acts return true when they took effect.
	bool Votar(int32 Partido);
	bool Proponer(int32 Tipo);
	bool EmpezarARecogerFirmas(int32 Tipo);
	bool PresentarFirmas();
	bool Decretar(int32 Medida);
	bool Afiliarse(uint8 Partido);
	bool Alegar(int32 A);
	void AccionAyuntamiento(uint32 N);
	// Once a game day and once a game month, from the towns pass.
	void ContarFirmasDelDia();
	void RecogerFirmas() { ContarFirmasDelDia(); }
	void AvisarPoliticaDelMes();
	void ActualizarPolitica() { AvisarPoliticaDelMes(); }
	int32 VecinosDelPueblo() const;
	// The natural areas within 150 km of the house, with their protection months; once.
	void PrepararEspaciosNaturales();
	void CalcularEspaciosNaturales() { PrepararEspaciosNaturales(); }
	bool ApoyarEspacio();
	TArray<FString> Espacios();
	// The map sheet as the game mode prepares it (the relief, the natural areas and the
	// leisure places so far); the HUD reads it in the same frame.
	struct MarcaDeEspacio { double X = 0, Y = 0, Radio = 0; std::string Etiqueta; bool Declarado = false; };
	// A leisure place on the sheet: global mm, kind (0..14), name, whether its sign is read (every
	// activity on it known) and the index of its card, the title and lines shown under the centre.
	struct MarcaDeOcio { double X = 0, Y = 0; uint8 Tipo = 0; std::string Nombre; uint8 Leido = 0; uint64 Ficha = 0; };
	struct FichaDeOcio { std::string Titulo; std::vector<std::string> Lineas; bool Leido = false; };
	// One town handed to the towns' layer of the sheet: its centre (global mm), name (empty for a town
	// the player does not know), population, built radius (mm) and size class.
	struct MarcaDeMunicipio : mulvo::escena::FichaDePueblo {};
	struct FCartaDibujo
	{
		std::vector<uint8> Relieve;
		int32 ColumnasDelRelieve = 0, FilasDelRelieve = 0, VersionDelRelieve = 0;
		std::vector<MarcaDeEspacio> MarcasDeEspacios;
		std::vector<MarcaDeOcio> LugaresDeOcio;
		std::vector<FichaDeOcio> FichasDeOcio; // the cards of the places shown, by their index
		int32 OcioPorTipo[15] = {};
		// Base layers, in sheet pixels: the built areas of the known towns, the paths (a set flag draws
		// them solid), the regional roads under the sheet and one polyline per transport line in
		// service with its kind.
		std::vector<mulvo::escena::LoteEnLaCarta> AreasUrbanas;
		struct FCamino { std::vector<mulvo::escena::PuntoCarta> Puntos; bool Marcado = false; };
		std::vector<FCamino> Caminos;
		std::vector<mulvo::escena::TramoEnLaCarta> Carreteras;
		std::vector<std::vector<mulvo::escena::PuntoCarta>> TrazosDeLineas;
		std::vector<uint8> TiposDeLineas;
		// Per line, in step with the polylines: "Tren ..." / "Linea ..." / "Urbano ..." and how often it runs.
		std::vector<std::string> NombresDeLineas, FrecuenciasDeLineas;
		// The symbols and names over the base layers, in sheet pixels with the global mm where the
		// sheet tests the ground explored.
		struct MarcaDeParada { double X = 0, Y = 0, XGlobal = 0, YGlobal = 0; std::string Nombre; uint8 Estacion = 0; };
		struct AerodromoEnCarta
		{
			double X = 0, Y = 0, XGlobal = 0, YGlobal = 0;
			std::string Nombre, Codigo;
			uint8 Abierto = 1, Mayor = 0;
			double Rumbo = 0; // degrees, 0 up the sheet
		};
		struct FMarcaDeMunicipio { double X = 0, Y = 0; uint8 Tipo = 0; std::string Nombre; double Radio = 0; }; // kind 1: a dot without a name
		struct FNumeroDeCarretera { double X = 0, Y = 0; std::string Texto; uint8 Clase = 0; int64 Rango = 0; double Angulo = 0; };
		struct FNombreDeVia { double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; std::string Nombre; };
		std::vector<MarcaDeParada> Paradas;
		std::vector<AerodromoEnCarta> AerodromosEnLaCarta;
		std::vector<FMarcaDeMunicipio> ZonasDeMunicipios;
		std::vector<FNumeroDeCarretera> RotulosDeCarreteras;
		std::vector<FNombreDeVia> Calles;
		// The road bypass of a known town: its arc in 41 sheet points, open or still in works.
		struct TrazoDeVariante { std::vector<mulvo::escena::PuntoCarta> Puntos; bool Abierta = false; };
		std::vector<TrazoDeVariante> Variantes;
		// The labels of the leisure places shown, laid out so that places closer than 10 px share one.
		std::vector<mulvo::escena::MarcaDeOcioEnLaCarta> RotulosDeOcio;

		// The layers as the sheet's drawing reads them.
		const std::vector<mulvo::escena::LoteEnLaCarta>& Lotes() const { return AreasUrbanas; }
		const std::vector<mulvo::escena::TramoEnLaCarta>& TramosDeCarretera() const { return Carreteras; }
		const std::vector<std::vector<mulvo::escena::PuntoCarta>>& LineasDeTransporte() const { return TrazosDeLineas; }
		const std::vector<uint8>& TiposDeLinea() const { return TiposDeLineas; }
		const std::vector<std::string>& NombresDeLinea() const { return NombresDeLineas; }
		const std::vector<std::string>& FrecuenciasDeLinea() const { return FrecuenciasDeLineas; }
		const std::vector<MarcaDeParada>& MarcasDeParada() const { return Paradas; }
		const std::vector<AerodromoEnCarta>& MarcasDeAeropuerto() const { return AerodromosEnLaCarta; }
		const std::vector<FMarcaDeMunicipio>& MarcasDeMunicipio() const { return ZonasDeMunicipios; }
		const std::vector<FNumeroDeCarretera>& NumerosDeCarretera() const { return RotulosDeCarreteras; }
		const std::vector<FNombreDeVia>& NombresDeVia() const { return Calles; }
		// The home village's places as the minimap outlines them (houses, blocks of flats, shops,
		// squares, gardens...), close up: four sheet corners and the place's kind.
		struct FSitioEnLaCarta { mulvo::escena::PuntoCarta Esquinas[4]; uint8 Tipo = 0; };
		std::vector<FSitioEnLaCarta> SitiosDelPueblo;
	};
	FCartaDibujo DibujoDeLaCarta;
	mulvo::escena::CacheDelRelieve CacheDelRelieve;
	mulvo::escena::CacheDeCarreterasPorNodo CarreterasPorNodo;
	// The village works outline the sheet draws close up, in global mm: segments, and
	// four-cornered outlines with a flag (set: the works under way).
	struct FSegmentoDeObra { double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; uint8 Tipo = 0; double Ancho = 0; }; // Ancho: kerb to kerb and the sidewalks, mm
	struct FContornoDeObra { double X[4] = {}, Y[4] = {}; uint8 Marca = 0; };
	std::vector<FSegmentoDeObra> SegmentosDeObra;
	std::vector<FContornoDeObra> ContornosDeObra;
	// From the village's street works: each street piece a segment (kind 1 the link to the main
	// roads), each square its outline (flag set while its path is still being built); kept until
	// the works, the day or the origin change.
	void ActualizarContornoDeObras();
	const void* ObrasDelContorno = nullptr;
	FMulvoGlobalCoord OrigenDelContorno{0, 0, 0};
	int32 DiaDelContorno = -1;
	// The drawing of one sheet: the known municipalities as global (x, y) mm; without an explored
	// set (the fog layer off) every place counts as seen.
	const FCartaDibujo& PrepararCarta(const mulvo::escena::EstadoCarta& Estado, double Ancho, double Alto,
		const std::vector<std::pair<int64, int64>>& Conocidos, uint32 TiposOcultos, const std::unordered_set<uint64>* Explorado);
	// The towns around the sheet, nearest first, named only when known: their marks, and for the
	// known ones their bypasses, built areas (25 m a pixel or finer) and streets (5 m or finer).
	void PrepararMunicipiosDeLaCarta(const mulvo::escena::VistaDeCarta& Vista, double Ancho, double Alto, double MetrosPorPixel,
		const std::vector<std::pair<int64, int64>>& Conocidos);
	// The line names and stops and the road numbers of the sheet.
	void PrepararSimbolosDeLaCarta(const mulvo::escena::VistaDeCarta& Vista, double Ancho, double Alto, const std::unordered_set<uint64>* Explorado);
	mulvo::escena::CacheDeDenominaciones RotulosDeTramos;
	// The leisure places of the towns seen; their cards are appended to Fichas when given, each
	// place's index naming its card there.
	std::vector<MarcaDeOcio> LugaresDeOcioEnLaCarta(std::vector<FichaDeOcio>* Fichas = nullptr) const;
	TArray<FString> CartaOcio() const;
	// On the first pass of a month: the areas declared this month within 60 km.
	void AvisarEspaciosDelMes(const FMulvoGlobalCoord& P);
	std::vector<mulvo::escena::EspacioDeclarado> ListaDeEspacios;
	TMap<uint64, GasolinerasDelMunicipio> GasolinerasPorMunicipio;
	int32 MinutosDeEspera = 0;     // at the town-hall counter
	FString NombreDelFuncionario;  // who serves the player there
	bool VentanillaCerrada = false;
	bool SinTurnoAntesDelCierre = false;
	Bloque MunicipioDelAyuntamiento{0, 0};
	// The room under the town hall: its floor point, where one enters and is served, and the door outside.
	struct FMulvoSalaDelAyuntamiento { FVector Sala, Entrada, Mostrador, Puerta; };
	FMulvoSalaDelAyuntamiento VisitaDelAyuntamiento;
	// The use action at a town hall (E); false when it is not the town hall's.
	bool VentanillaDelAyuntamiento(AMulvoPlayerController* C);
	void SalirDelAyuntamiento(AMulvoPlayerController* C, APawn* Peon);
	// A town mesh being built on a worker, and what it was launched under.
	struct FConstruccionDeMunicipio
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<mulvo::escena::MallaMunicipio> Malla; // written by the task
		std::shared_ptr<FSeccionesDeMunicipio> Secciones;      // the mesh's sections, made by the task too
		AMulvoMunicipio* Actor = nullptr;
		int32 Mes = 0, Rebases = 0;
		double PuntoX = 0.0, PuntoY = 0.0;
		bool Lejos = false;
		bool Aldea = false; // the home village's, stamped on the game mode too
		int64 ZonaX = 0, ZonaY = 0; // the town's settlement zone
		// The player's premises in the town; the build records the front each one stands on.
		std::shared_ptr<std::vector<mulvo::escena::LocalDelJugador>> Locales;
		// The mesh's streets as they are registered, worked out by the task for the town's node and
		// radius at the launch; the install works them out again if the village moved meanwhile.
		std::shared_ptr<mulvo::escena::CallesDeMunicipio> Calles;
		int64 NodoX = 0, NodoY = 0, Radio = 0;
	};
	std::map<uint64, FConstruccionDeMunicipio> MunicipiosEnConstruccion;
	// Starts the town mesh of an actor on a worker, over the town's own heights.
	void LanzarMalla(uint64 Clave, AMulvoMunicipio* Actor, const mulvo::escena::Municipio& M, const mulvo::escena::PlanMunicipal& Plan,
		const mulvo::escena::EstadoMunicipio& Estado, double Px, double Py, bool bLejos, int32 Mes, bool bAldea);
	std::map<uint64, std::shared_ptr<mulvo::escena::AlturasDelMunicipio>> AlturasPorMunicipio;
	struct ClarosDelMunicipio
	{
		int32 MesVisto = -1;
		int32 RebasesVistos = -1;
		std::vector<mulvo::escena::Claro> Claros;
		mulvo::escena::SitioDeInstalacion SitioDeportivo;
	};
	std::map<uint64, ClarosDelMunicipio> ClarosPorMunicipio; // key 0 the home village
	// A cell whose plants are placed again on a worker after its clearings changed; at most 2.
	struct PlantacionEnCurso
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<std::shared_ptr<mulvo::escena::CeldaConstruida>> Resultado;
		std::shared_ptr<const mulvo::escena::MallaCelda> Celda; // the ground record it was started for
		int32 RebasesVistos = 0;
		bool SoloSiCribada = false; // asked for the exclusion test only: planted again only when it takes plants out
	};
	std::map<std::pair<int32, int32>, PlantacionEnCurso> PlantacionesEnCurso;
	void ReplantarCeldas();
	// The re-planting of one resident cell, run on a worker: the cell's vegetation axes and plants
	// worked out again from a copy of its ground and its road data.
	static void ReplantarCelda(mulvo::escena::TrabajoLigeroDeCelda& Trabajo, const mulvo::escena::MallaCelda& Suelo,
		std::shared_ptr<mulvo::escena::CeldaConstruida>& Resultado);

	// The train-driver school.
	mulvo::escena::ferrovia::EstadoDeMaquinista* EstadoDeMaquinista() const;
	// The player's train-driver record (null without a player controller); bit 0 of its titles is the licence.
	mulvo::escena::ferrovia::EstadoDeMaquinista* RegistroDeMaquinista() const;
	void ExamenDeMaquinista(const TArray<FString>& Args);
	void EscuelaDeMaquinistas();
	void LibroDelMaquinista();
	void AvanzarExamenDeMaquinista(bool Completo);
	void ConsejoDelInstructor(float Segundos, double DistanciaAParada, bool ListoParaSalir);
	bool AyudaConElASFA() const;
	// The school's exercise of the service driven, every frame: the instructor's advice when it is due.
	void EjerciciosDeCabina(float Segundos, double DistanciaAParada, bool ListoParaSalir);
	// An instructor rides in the cab: a licensed learner who has not passed the ASFA exercise, while
	// fewer than two announcements were acknowledged in this service.
	bool InstructorEnCabina() const;

	// ---- House anchor, town hall, aerodromes and flying
	FMulvoGlobalCoord OrigenDeLaCasa{0, 0, 0};
	float MomentoDeIrAGente = -1.f;
	bool EnElTrasportin = false;
	int32 PaginaDelAyuntamiento = 0;
	struct FFirmaDeAerodromo { uint32 Firma = 0; int32 Rebases = 0; int64 OrigenZ = 0; }; // OrigenZ: the origin height its mesh was made for
	TMap<uint64, FFirmaDeAerodromo> FirmasDeAerodromos;
	std::vector<mulvo::escena::Claro> ClarosDeAerodromos;
	std::set<std::pair<int32, int32>> CeldasDeDetalle;

	// ---- Cells, roads and the home village
	mulvo::escena::MapaConVersion<uint64, std::vector<EjeVia>> EjesPorPueblo; // street axes of the built towns, by town key
	mulvo::escena::MapaConVersion<uint64, std::vector<mulvo::escena::TramoDeCalle>> TramosPorCelda; // street segments, by town key
	// The railway's reserved stretches as last stored (relative to the origin); TramosPorCelda holds them
	// as segments under ClaveDeCorredores.
	std::vector<mulvo::escena::ferrovia::TramoReservado> TramosReservados;
	// EjesConTramos as made for the versions of the two maps above.
	struct FEjesConTramosHechos
	{
		std::shared_ptr<const std::vector<EjeVia>> Ejes;
		uint64 VersionDeEjes = 0, VersionDeTramos = 0;
	};
	mutable FEjesConTramosHechos EjesConTramosHechos;
	std::map<uint64, uint64> FirmasDeCalles; // the street segments last registered, in global mm, by town key
	uint64 FirmaDeLaEntradaDeCaminos = 0; // what the village's roads were last made from (works, roads, origin)
	std::map<Bloque, mulvo::escena::RegistroDeSitio> SitiosPorBloque;
	std::map<Bloque, std::shared_ptr<const mulvo::escena::RedElectricaDelBloque>> RedesElectricasPorBloque; // shared with the cell builds
	std::optional<mulvo::escena::MarcaDeLugar> AldeaDelJugador;
	mulvo::escena::PlanMunicipal PlanDeLaAldea;
	mulvo::escena::EstadoMunicipio EstadoDeLaAldea;
	mulvo::escena::RecuentoDeLaAldea CrecimientoDeLaAldea;
	struct FLugarDeLaAldea { int64 X = 0, Y = 0, Radio = 0; };
	std::vector<FLugarDeLaAldea> LugaresDeLaAldea;
	int32 ClarosDeViasAplicados = 0;
	int32 MesDeLaAldea = -1;
	int32 RebasesDeLaAldea = 0;
	struct FPuntoDeLaAldea { double X = 0.0, Y = 0.0; };
	FPuntoDeLaAldea PuntoDeLaAldea;
	std::map<Bloque, std::optional<mulvo::escena::Municipio>> Municipios; // by settlement cell
	// The towns of the zones around the player and the plans of the near ones, worked out on a
	// worker ahead of the towns pass (both are pure of the zone): the first ask takes them,
	// waiting for the worker if need be, so what is asked is the same however fast it ran.
	struct FZonaAdelantada
	{
		struct FResultado
		{
			std::optional<mulvo::escena::Municipio> M;
			std::optional<mulvo::escena::PlanMunicipal> Plan;
		};
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FResultado> Resultado;
	};
	std::map<Bloque, FZonaAdelantada> ZonasAdelantadas;
	std::map<uint64, mulvo::escena::PlanMunicipal> PlanesAdelantados; // by town key, until its simulation is made
	void AdelantarMunicipios(const FMulvoGlobalCoord& P);
	void TomarZonaAdelantada(const Bloque& Zona);
	std::map<uint64, std::unique_ptr<mulvo::escena::SimulacionMunicipal>> Simulaciones;
	float TemporizadorDeMunicipios = 0.f; // 0.25 per streaming pass; the towns pass runs at 1
	TSet<uint64> RevisionesAvisadas;
	int32 MesDeLaPolitica = -1;

	// ---- Railway, rides and trains
	std::vector<std::pair<uint64, uint64>> ExtremosDeLinea;
	std::map<uint64, mulvo::escena::Municipio> MunicipiosDeLinea;
	int32 AnoDeLasLineas = -1;
	bool LineasListas = false;
	FString NombreDelPueblo;
	int32 LineaDelViaje = -1;
	bool TaxiPedido = false;
	bool SentidoDelViaje = true;
	int32 ParadaDelViaje = -1;
	int32 SalidaDelViaje = -1; // departure minute of day of the coach journey, -1 none
	TMap<uint64, TWeakObjectPtr<AActor>> ParadasDeTaxi;

	// ---- Taxi home (Escena/MulvoPrimeraEscenaGameMode_Taxi.cpp)
	// A taxi home from where the player stands, or called by phone from the nearest rank: plans,
	// prices and tells; false when nothing could be done at all (no player, no house).
	bool TaxiACasa(AMulvoPlayerController* Controlador, bool bLlamando);
	// The nearest taxi rank within 3 km of a global point (mm); false when none.
	bool ParadaDeTaxisMasCercana(double X, double Y, double& RX, double& RY) const;
	// The walker rides (no walking movement) and is given its walking back at the end of a ride.
	void PrepararJugadorParaViajar(ACharacter* Personaje);
	void DevolverAlJugadorAPie(ACharacter* Personaje);
	bool TaxiActivo = false;
	bool TaxiRecogido = false;
	bool TaxiGiroIniciado = false;
	mulvo::escena::ViajeEnTaxi RutaDelTaxi;
	double MinutoDeSalidaDelTaxi = 0.0; // game minute of the request
	FVector DestinoDelTaxi{0, 0, 0}; // 7.5 m in front of the house
	float RumboDeLlegadaDelTaxi = 0.f;
	TWeakObjectPtr<AActor> CocheDelTaxi;
	FMulvoGlobalCoord PuertaDeCasa{0, 0, 0}; // the door, global mm (the taxi puts the player down there)
	double RumboDelTaxi = 0.0;                // the taxi's heading at the last step, degrees
	// The ride under the names the taxi's frame step uses (and, for the ride as a whole, the line rides).
	bool& TaxiEnCamino() { return TaxiActivo; }
	bool TaxiEnCurso() const { return TaxiActivo; }
	bool& JugadorEnElTaxi() { return TaxiRecogido; }
	bool& VistaDelTaxiIniciada() { return TaxiGiroIniciado; }
	mulvo::escena::ViajeEnTaxi& ViajeDelTaxi() { return RutaDelTaxi; }
	float RumboEnCasa() const { return RumboDeLlegadaDelTaxi; }
	TWeakObjectPtr<AActor>& CuerpoDelTaxi() { return CocheDelTaxi; }
	// The cells under the ride's route in route order, queued at booking: while the ride lasts the
	// streaming passes want those ahead of the taxi as well, so each is there before the taxi is.
	std::vector<mulvo::escena::Celda> CeldasDelTaxi;
	size_t CeldaDelTaxi = 0; // the entry of CeldasDelTaxi the taxi is in

	// ---- Routes on the map (Escena/MulvoPrimeraEscenaGameMode_Rutas.cpp)
	// One leg of a map route between two global points (mm); never empty.
	std::vector<mulvo::escena::PuntoRuta> RutaDelMapa(const mulvo::escena::PuntoRuta& Desde, const mulvo::escena::PuntoRuta& Hasta);
	// The same leg in two halves: its roads gathered here, on the game thread, and the search over
	// them, which reads only what it holds and the shared link cache and so runs on any thread.
	struct FTramoDelMapa
	{
		mulvo::escena::PuntoRuta Desde, Hasta;
		std::vector<mulvo::escena::TramoDeRuta> Tramos;
		std::shared_ptr<mulvo::escena::CacheDeCarreteras> Enlaces;
		std::vector<mulvo::escena::PuntoRuta> Trazar() const;
	};
	FTramoDelMapa TramoDelMapa(const mulvo::escena::PuntoRuta& Desde, const mulvo::escena::PuntoRuta& Hasta);
	// The routable pieces with an end in the window (global mm): chart lines, town streets, stored axes.
	std::vector<mulvo::escena::TramoDeRuta> TramosDeRuta(double XMin, double YMin, double XMax, double YMax) const;
	// The chart's lines around the player (TramosCercanos, in drawing order) as routable pieces, their class kept.
	std::vector<mulvo::escena::TramoDeRuta> TramosDeLaCarta() const;
	// The scene's road pieces in the rectangle (global mm), as the taxi plans its legs over them.
	std::vector<mulvo::escena::TramoDeRuta> ViasEnRectangulo(double XMin, double YMin, double XMax, double YMax) const
	{
		return TramosDeRuta(XMin, YMin, XMax, YMax);
	}
	// The regional links near a cell, from the link cache.
	mulvo::escena::FuenteDeCarreteras EnlacesDelModo();

	// ---- Service areas along the motorways (Escena/MulvoPrimeraEscenaGameMode_Areas.cpp)
	struct EstadoDeArea
	{
		mulvo::escena::AreaDeServicio Area;
		int32 AnoMontado = -1;
		int32 RebasesAlMontar = 0;
		int32 DiaDeVehiculos = -1;
		bool Visto = false;
		std::vector<mulvo::escena::VehiculoDeArea> Vehiculos; // the traffic day's, each with its plan
		TArray<TWeakObjectPtr<AMulvoObjetoMundo>> ObjetosDelArea;
		TMap<int32, TWeakObjectPtr<AMulvoCuerpo>> Cuerpos;
	};
	// The areas on the road axes of the cell keys around a global position (0: the position's
	// own, 1: also the eight 32 km away), in the order found.
	void AreasCercanas(std::vector<mulvo::escena::AreaDeServicio>& Salida, const FMulvoGlobalCoord& Posicion, int32 Alcance);
	void MontarObjetosDelArea(EstadoDeArea& Estado, int32 Ano);
	void DesmontarArea(EstadoDeArea& Estado);
	void MoverVehiculosDelArea(EstadoDeArea& Estado, const FVector& Jugador, float Delta);
	// Takes the player to the n-th service area around (0 the nearest) in one of six views.
	bool IrAlAreaDeServicio(int32 N, int32 Vista);
	double SegundoDelTrafico = -1.0; // seconds of the traffic day; negative until first used
	int32 DiaDelTrafico = 0;
	float RelojDeAreas = 0.f;
	std::map<uint64, EstadoDeArea> AreasDeServicio;
	uint64 AreaVisitada = 0;
	// The sites of the axes of one cell key, worked out once per origin and axes.
	struct FAreasDeCelda { int64 Ox = 0, Oy = 0; size_t Ejes = 0; uint64 Firma = 0; std::vector<mulvo::escena::AreaDeServicio> Areas; };
	std::map<std::pair<int64, int64>, FAreasDeCelda> AreasPorCelda;
	double RumboDelViaje = 0.0;
	bool ViajandoEnTren = false;
	bool& RumboConocido() { return ViajandoEnTren; } // the riding views' heading memory holds
	mulvo::escena::CacheDeAlturas CacheDeAlturas; // lattice node heights, engine units
	int32 RebasesDeLasAlturas = -1;         // the Rebases the node heights were computed under
	TArray<AMulvoCuerpo*> CochesDeLinea;
	TMap<uint64, AMulvoCuerpo*> TrenesPorSalida;
	TSet<uint64> LineasMarcadas;
	UProceduralMeshComponent* CarasDeVia = nullptr;
	UTexture2D* TexturaDeCarasDeVia = nullptr;
	UProceduralMeshComponent* RotulosDeVia = nullptr;
	UTexture2D* TexturaDeRotulos = nullptr;
	UProceduralMeshComponent* TeleindicadoresDeVia = nullptr;
	UTexture2D* TexturaDeTeleindicadores = nullptr;
	AMulvoMunicipio* RelojesVista = nullptr;
	TSet<uint64> ServiciosEnCurso;
	// The same keys as the running trains' step fills them: the trains placed this frame.
	TSet<uint64>& TrenesPresentes() { return ServiciosEnCurso; }
	AMulvoCuerpo* PupitreVisto = nullptr;
	AMulvoMunicipio* AgujasVistas = nullptr;
	AMulvoCuerpo* TrenVisto = nullptr;
	AMulvoCuerpo* TrenConducido = nullptr;
	AMulvoCuerpo* LocoManiobra = nullptr;
	AMulvoCuerpo* VagonesManiobra = nullptr;
	// ---- The driven train's make-up and the freight shunt (MulvoPrimeraEscenaGameMode_Maniobras.cpp)
	mulvo::escena::FormacionDeTren FormacionConducida;
	mulvo::escena::ParametrosDeMarcha ParametrosDeConduccion;    // the whole driven train
	std::vector<double> ParadasConducidas;              // the run's stops, route fractions in its direction, the terminal last
	mulvo::escena::ferrovia::EstadoDeManiobra Maniobra;
	// The shunt as the cab's display reads it: the cargo kind and the locomotive's speed (m/s).
	uint8 CargaDeManiobra() const { return Maniobra.carga.carga; }
	double VelocidadDeManiobra() const { return Maniobra.marcha.velocidad; }
	// Sets up the driven formation as a freight train when it is one (true); with Maniobrar the
	// locomotive and the wagons stand apart on the line until the shunt couples them.
	bool PrepararMercancias(const mulvo::escena::LineaDeTransporte& Linea, const mulvo::escena::VehiculoDeLinea& Marcha, bool Maniobrar);
	// A goods service from the cab: its cargo and wagons, the loaded dynamics, only the terminal to call
	// at and, at the origin, the shunt first. True for a goods train.
	bool PrepararServicioDeMercancias(const mulvo::escena::LineaDeTransporte& Linea, const mulvo::escena::VehiculoDeLinea& Marcha, bool bEnElOrigen);
	void ManiobrarLocomotora(float Dt, bool Automatico);
	// One frame of the shunt that couples the locomotive to its wagons (automatic: nobody at the levers).
	void PasoDeManiobra(float Dt, bool bAutomatico);
	// Ends a pending formation once: the two bodies go, the driven train's body shows again.
	void TerminarFormacion();
	// Puts a body on the current line's track, Distancia m from the start of the run.
	void ColocarEnLaLinea(AMulvoCuerpo* Cuerpo, double Distancia);
	// A body for cars Primero..Ultimo (-1: to the end) of the driven train; null when it cannot spawn.
	AMulvoCuerpo* GenerarCuerpoDeTren(int32 Primero, int32 Ultimo);
	// The frame's shunt while a formation is pending (automatic with mulvo.ConducirTren 2 or more).
	void PasoDeLaManiobra(float Delta);
	TArray<UAudioComponent*> VocesDeTren;
	TArray<USoundWaveProcedural*> OndasDeTren;
	std::map<int32, std::vector<std::pair<double, double>>> TramosOcupados;
	float TemporizadorDeSenales = 0.f;
	AMulvoMunicipio* LucesDeSenalesVista = nullptr;
	TArray<AMulvoCuerpo*> TrenesDeGaleria;
	// The train gallery's spot, chosen once per game (global mm); the farm gallery keeps its own.
	FMulvoGlobalCoord SitioDeLaGaleriaDeTrenes{0, 0, 0};
	bool GaleriaColocada = false;
	// Lines up a year's trains in a field near the player: a mixed set (Servicio < 0) or Cuantos of one kind.
	void GaleriaDeTrenes(int32 Ano, int32 Servicio, int32 Cuantos);
	// Flies the player to look at the gallery's first train, else a shunting locomotive, else the nearest running train.
	bool MirarTren(double Distancia, double Angulo, double Altura);
	TArray<AMulvoCuerpo*> GenteDeMunicipio;
	TArray<AMulvoCuerpo*> CochesDeMunicipio;
	TArray<Bloque> MunicipiosPresentes;
	AMulvoMunicipio* ViaVista = nullptr;
	AMulvoMunicipio* ViaDetalle = nullptr;
	AMulvoMunicipio*& ActorDeTraviesas() { return ViaDetalle; } // the near sleepers' actor
	struct FPuntoDeVia { double X = 1.0e18, Y = 1.0e18; int32 Rebases = -1; int32 Dia = -1; };
	FPuntoDeVia PuntoDeViaDetalle;
	FPuntoDeVia PuntoDeViaVista;
	AMulvoMunicipio* BarrerasVista = nullptr;
	float TemporizadorDePasos = 0.f;
	int32 AnoDeLasBarreras = -1;
	std::vector<mulvo::escena::LineaDeTransporte> LineasFerroviarias; // the district's lines, in the order they are built
	// The same list as the district network's build, the cab, the railway commands and the chart read it.
	std::vector<mulvo::escena::LineaDeTransporte>& LineasDeTransporte() { return LineasFerroviarias; }
	const std::vector<mulvo::escena::LineaDeTransporte>& LineasDeTransporte() const { return LineasFerroviarias; }
	mulvo::escena::MapaConVersion<uint64, mulvo::escena::ferrovia::EjeFerroviario> EjesDeLinea;
	// What the corridors read of the axes, kept while the axes' version holds: a copy of every axis
	// (shared with the railway rebuilds on the workers) and each one simplified, as the corridors follow it.
	struct FEjesDeCorredor
	{
		std::shared_ptr<const std::map<uint64, mulvo::escena::ferrovia::EjeFerroviario>> Ejes, Simplificados;
		uint64 Version = 0;
	};
	mutable FEjesDeCorredor EjesDeCorredorHechos;
	const FEjesDeCorredor& EjesDeCorredor() const;
	std::map<uint64, mulvo::escena::ferrovia::DisposicionDeVia> DisposicionesDeVia;
	std::map<uint64, mulvo::escena::ferrovia::InfraestructuraDeLinea> InfraestructurasDeLinea;
	std::vector<mulvo::escena::Municipio> MunicipiosDeLaRed;
	bool RedFerroviariaMontada = false;
	mulvo::escena::ferrovia::HojaDelServicio HojaDeConduccion; // the counters of the service being driven
	mulvo::escena::ferrovia::EstadoDeConduccion Conduccion;             // the train being driven
	mulvo::escena::ferrovia::InstructorDeMaquinista Instructor;

	// ---- Along the line (MulvoPrimeraEscenaGameMode_JuntoALaVia.cpp): what the pass's three builders
	// along each line built this rebuild; logged and cleared once the pass has been over every line.
	struct FJuntoALaVia { int32 Hitos = 0, Carteles = 0, Senalizaciones = 0, Desvios = 0; };
	FJuntoALaVia JuntoALaVia;
	void ContarJuntoALaVia();
	// The face atlas of the last rebuild being painted on a worker; taken on a later pass (stale after a rebase).
	struct FCarasPintadas;
	struct FCarasEnCurso
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FCarasPintadas> Resultado;
		int32 Rebases = 0;
	};
	std::optional<FCarasEnCurso> CarasEnCurso;
	void TomarCarasDeVia();

	// ---- Level crossings and signal lamps around the player (MulvoPrimeraEscenaGameMode_PasosYSenales.cpp)
	struct FPasosANivel
	{
		std::vector<mulvo::escena::ferrovia::CruceConCarretera> Cruces;
		std::vector<int32> Lineas;  // the line of each crossing
		std::vector<bool> Bajadas;  // its barriers down
	};
	FPasosANivel PasosANivel;
	// The crossings within 6 km of the player (the railway pass's rebuild calls it); the barriers are
	// built again at the next crossings pass.
	void MontarPasosANivel(const FMulvoGlobalCoord& Posicion);
	void ActualizarPasosANivel(float Delta);
	// The lamps of the signals in SenalesDeVia by the aspects of the blocks ahead, every second.
	void ActualizarSenales(float Delta);

	// ---- Train views (MulvoPrimeraEscenaGameMode_VistasDeTren.cpp)
	void ActualizarVistaDelTren(AMulvoCuerpo* Tren, float Delta);
	void VistaDeCabina(AMulvoCuerpo* Tren, float Delta);
	void VistaDesdeTuPlaza(AMulvoCuerpo* Tren);
	// The ridden train seen from beside the track, the seat by the window (view 8).
	void VistaDesdeLaVia(AMulvoCuerpo* Tren);
	// The train views start afresh: the seat's interior is left before another view is placed.
	void ReiniciarVistaDelTren();
	void DejarElTren();
	void DejarElInterior();
	// Seated in the ridden vehicle, the view turned to (yaw from the train's heading, pitch); false otherwise.
	bool MirarPlaza(double Giro, double Cabeceo);
	double RelojDeLaVista = 0.0;
	FVector PuntoDeCamara{0, 0, 0};
	bool CamaraColocada = false;
	uint8 UltimaVista = 0;
	mulvo::escena::PupitreDeTren Pupitre;
	float AvanceDeCabina = 0.f;
	double VelocidadVista = 0.0;
	float RelojDeAgujas = 0.f;

	// ---- Driving a train from the cab (MulvoPrimeraEscenaGameMode_Cabina.cpp)
	void TomarLosMandos(int32 Linea, const mulvo::escena::VehiculoDeLinea& V, double Avance, double Velocidad);
	void PasoDeConduccion(float Delta);
	// The lines' step while the cab is driven: one driving step, and the end of the service when it comes.
	void PasoDeCabina(float Delta);
	void DejarLosMandos();
	bool EnCabina() const;
	TArray<FString> TextoDelPuestoDeConduccion() const;
	bool Conduciendo = false;
	mulvo::escena::ferrovia::PuestoDeConduccion Puesto;

	// ---- Railway inspection commands (MulvoPrimeraEscenaGameMode_ComandosDeVia.cpp)
	bool IrAlPaso(int32 N, bool bConTren);
	bool MirarSenal(int32 N, double Distancia);
	// Also gives the line's description "<terminals> (<kind>, catenaria de <year>)".
	bool MirarCatenaria(double Lado, double Altura, bool bSoloAltaVelocidad, FString* Descripcion = nullptr);
	TArray<FString> VelocidadDelTren();
	void VerTren(bool bMirar, int32 Vista);

	// ---- Train voices (MulvoPrimeraEscenaGameMode_SonidoDeTrenes.cpp)
	void SonarTrenes(float Delta);
	void ActualizarSonidoDeTrenes(float Delta) { SonarTrenes(Delta); }
	// The train voices of the lines' step.
	void SonidosDeTren(float Delta);
	std::vector<mulvo::escena::ferrovia::EstadoDeVoz> EstadosDeVoz;
	int64 MuestrasDelAviso = 0;
	std::atomic<double> PicoDeSonido{0.0};
	std::atomic<float> RelojDelPico{0.f};

	// ---- The player's premises and the nearest place (locales_del_jugador.cpp)
	// A premises standing in a town, global mm; an entry without its data or its object is left out.
	struct EntradaDeLocal
	{
		double X = 0.0, Y = 0.0;
		const mulvo::escena::Local* Datos = nullptr;
		std::string Nombre;
		AActor* Objeto = nullptr;
	};
	// A town loaded around the player: its reference point (global mm) and its premises.
	struct FMunicipioCargado
	{
		double X = 0.0, Y = 0.0;
		std::vector<EntradaDeLocal> Locales;
	};
	std::map<uint64, std::optional<FMunicipioCargado>> MunicipiosCargados; // by town key
	std::vector<EntradaDeLocal> LocalesDeLaAldea; // the home village's premises
	// The home's position in global mm; false without a home.
	bool PosicionDeLaCasa(double& X, double& Y) const;
	// 1 for the first town of the player's list that stands, 2 for the next ...; -1 when the town is not there.
	int32 IndiceDeMunicipioVisitado(uint64 Clave);
	// The same index under its other name.
	int32 IndiceDeMunicipioDelJugador(uint64 Clave);
	// 0 for the home (or nothing nearer), else the player's index of the nearest loaded town.
	int32 LugarDelJugadorMasCercano(const FVector& Posicion);
	// The same place under the premises' name for it: the town whose empty premises the company panel offers.
	int32 MunicipioCercano(const FVector& Posicion);
	// The nearest open premises to a global point, and its place (0 the home village); false when none.
	bool LocalMasCercano(const double Punto[2], AActor*& Objeto, int32& Lugar);
	// The key of the premises whose door (of the home village or a town of the player's list) is
	// nearest the engine point across the ground, and its town (0 the home village); premises not
	// open yet ("Proxima apertura") and doors that cannot be taken are skipped. False when none.
	bool LocalMasCercano(const FVector& Punto, uint64& Clave, int32& Lugar);

	// ---- Rescue test, town hall and premises
	float MomentoDelRescate = -1.f;     // world time of the scheduled rescue test; -1 none
	float ProfundidadDelRescate = 150.f; // metres below the ground for that test
	int32 Rescates = 0;                  // times the player was brought back above the ground
	AMulvoMunicipio* SalaVista = nullptr;
	TArray<APointLight*> LucesDeSala;
	bool EnElAyuntamiento = false;
	bool AtendidoEnLaVentanilla = false;
	AMulvoMunicipio* LocalVista = nullptr;
	TArray<APointLight*> LucesDeLocal;
	AMulvoCuerpo* Dependiente = nullptr;
	TArray<AMulvoCuerpo*> ClientesDelLocal;
	bool EnElLocal = false;
	VisitaAlLocal Visita;
	// ---- Premises: doors, entering, the room and leaving (MulvoPrimeraEscenaGameMode_Locales.cpp), the scene
	// inside and its bowling lanes (MulvoPrimeraEscenaGameMode_EscenaDelLocal.cpp), the commands (comandos_de_locales.cpp)
	bool UsarLocal(AMulvoPlayerController* C);
	FString IndicacionDeLocal(const FVector& Posicion);
	void PistaDelLocal(FString& Texto, const FVector& Posicion) { Texto = IndicacionDeLocal(Posicion); }
	void SalirDelLocal(AMulvoPlayerController* C);
	bool PuertaDeLocalCercana(const FVector& P, double Radio, mulvo::escena::PuertaDeLocal& Salida) const;
	// The doors of the home village's actor and of every town actor, in that order.
	TArray<const AMulvoMunicipio*> ActoresConPuertas() const;
	FVector PosicionEnLaCalle(const FVector& Posicion) const;
	bool JugadorCercaDelSitio() const;
	bool EntrarEnElLocal(AMulvoPlayerController* C, APawn* Peon, const mulvo::escena::PuertaDeLocal& Puerta);
	void SentarClientesDelLocal();
	bool LocalDePrueba(const FString& Tipo);
	bool IrAlLocal(const FString& Tipo, int32 Indice, bool bEntrar, double Distancia);
	int32 MinutoDelDia() const;
	void ActualizarEscenaDelLocal(float Dt);
	// The villagers whose plan is under way within 6 m of the premises' street spot and who are not
	// placed yet get an entry of the day's schedule at free spots, until their activity ends.
	void UnirVecinosAlLocal(int32 Minuto);
	void MontarPistasDeBolos();
	void QuitarPistasDeBolos();
	void VaciarEscenaDelLocal();
	// The free lane nearest the point within that distance (1e8 or more: no distance, the last free
	// lane), -1 when none or outside an alley; both names answer the same.
	int32 PistaLibreCercana(const FVector& P, double Distancia) const;
	int32 PistaLibreMasCercana(const FVector& P, double Distancia) const;
	bool OcuparPista(int32 Pista);
	bool OcuparPistaDeBolos(int32 Pista) { return OcuparPista(Pista); }
	// The player leaves the lane: pins up, no ball, free again for the alley's groups.
	void LiberarPistaDeBolos(int32 Pista);
	// Frees a lane at once, a ball under way included: no ball, all ten pins up, nobody on it.
	// A lane outside the list does nothing.
	void LiberarCalle(int32 Pista);
	// Sets the lane's ten pins up again with no ball on it; a lane outside the list does nothing.
	void RecolocarBolos(int32 Pista);
	// All pins up again, under the name the lane's occupants step uses.
	void ReiniciarBolos(int32 Pista) { RecolocarBolos(Pista); }
	// No ball under way on the lane (or no such lane): the lane at rest.
	bool PistaSinBola(int32 Pista) const;
	bool BolosQuietos(int32 Pista) const;
	// The player's ball on the lane: its outcome as tirada_de_bolos packs it, the offset across the
	// lane it starts from, and whether the ten are set up again after it.
	void LanzarBolaDelJugador(int32 Pista, uint64 Tirada, double DesvioCm, bool bReponer);
	void MostrarTiroDeBolos(int32 Pista, uint64 Tirada, double DesvioCm, bool bReponer);
	void TirarBolaDeOcupante(int32 Pista);
	// Every lane's ball and pins one frame on: the roll, the fall, the sweep and the rack set up again.
	void AnimarBoleras(float Dt);
	void ActualizarBolos(float Dt);
	// A body's way in the room, in world positions: from a point to a spot (round the furniture), and
	// through the side corridor of a sports hall or pool (towards the entrance when leaving).
	TArray<FVector> CaminoAlPuesto(const FVector& Desde, const mulvo::escena::PuestoDeLocal& Puesto) const;
	TArray<FVector> CaminoPorElPasillo(const FVector& Desde, const FVector& Hasta, bool bNadador) const;
	FVector InicioDePistaDeBolos(int32 Pista) const;
	FVector ReferenciaDeLaBolera() const;
	void MoverNadador(CuerpoDeOcupante& B, const mulvo::escena::PuestoDeLocal& Puesto, float Dt);
	void MoverJugadorDePelota(CuerpoDeOcupante& B, float Dt);
	float UltimoDelta = 0.016f; // the last frame's seconds, for the bowling aim
	struct ZonaDeportiva { FString Nombre; FVector Posicion; };
	TArray<ZonaDeportiva> ZonasDeportivas;
	float TemporizadorDeDosSegundos = 0.f; // the leisure plans every 2 s

	// ---- Natural areas, the chart and places seen
	std::vector<mulvo::escena::Claro> ClarosDeVias;
	std::vector<mulvo::escena::EspacioNatural> EspaciosNaturales;
	bool EspaciosCalculados = false;
	int32 MesDeEspacios = -1;
	mulvo::escena::EstadoCarta EstadoDeLaCarta;
	TMap<uint64, AMulvoMunicipio*> MunicipiosVistos;
	TMap<uint64, AMulvoMunicipio*> AerodromosVistos;
	TMap<uint64, AMulvoMunicipio*>& ActoresDeAerodromos() { return AerodromosVistos; } // as the aerodrome step keeps them
	AMulvoMunicipio* AldeaVista = nullptr;
	// The home village's sports ground as its mesh was last launched: the site in the village actor's
	// frame and the height its surface is laid at.
	struct FSitioDeportivoDelPueblo
	{
		mulvo::escena::SitioDeInstalacion Sitio;
		float Base = 0.f;
	};
	FSitioDeportivoDelPueblo SitioDeportivoDelPueblo;
	AMulvoCercados* Cercados = nullptr;
	// What the parcel boundaries around the home are worked out from: the roads and streets that can
	// come beside one of them (the rest cannot change the answer), the village, the year and the frame.
	struct FEntradasDeLindes
	{
		FTransform Marco; // the house frame
		std::vector<mulvo::escena::EjeVia> DelPueblo, Vias, Calles;
		int64 CentroX = 0, CentroY = 0, Radio = 0, OrigenX = 0, OrigenY = 0;
		int32 Ano = 0;
		uint64 Semilla = 0;
		bool operator==(const FEntradasDeLindes& O) const;
	};
	FEntradasDeLindes EntradasDeLindes(const FTransform& Marco) const;
	static std::vector<mulvo::escena::LindeDeFinca> LindesDe(const FEntradasDeLindes& E);
	std::optional<FEntradasDeLindes> EntradasDeLosCercados; // of LindesDelPueblo
	uint64 FirmaDeLosCercados = 0; // the signature of EntradasDeLosCercados
	// The fine ground cells (null where coarse or not loaded) under the fences, X0.. by Y0.., as they were last built.
	struct FFinasDeLosCercados
	{
		int64 X0 = 0, Y0 = 0, Filas = 0;
		std::vector<std::shared_ptr<const mulvo::escena::MallaCelda>> Celdas;
		bool operator==(const FFinasDeLosCercados&) const = default;
	};
	FFinasDeLosCercados FinasDeLosCercados;
	FFinasDeLosCercados FinasBajoLosCercados(const FTransform& Marco) const;
	// The fences' meshes and viewpoints, made on a worker from the boundaries and the ground they stand on.
	struct FCercadosHechos
	{
		AMulvoCercados::FSecciones Secciones;
		std::vector<mulvo::escena::PiezaAplazada> Vistas;
	};
	struct FCercadosEnCurso
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FCercadosHechos> Hechos;
		uint64 Fotograma = 0;
		int32 Rebases = 0;
	};
	std::optional<FCercadosEnCurso> CercadosEnCurso;
	// A rebuild made on a worker stands this many frames after its launch (waited for then).
	static constexpr uint64 PlazoDeLosCercados = 8;
	void InstalarCercados(bool bEsperar);
	// The parcel boundaries (mm of the house frame) of EntradasDeLosCercados, worked out once, by the
	// first fences worker that needs them or by a caller that asks (which then waits for that worker).
	struct FLindesPedidas
	{
		FEntradasDeLindes Entradas;
		std::once_flag Hechas;
		std::vector<mulvo::escena::LindeDeFinca> Lindes;
		const std::vector<mulvo::escena::LindeDeFinca>& Obtener()
		{
			std::call_once(Hechas, [this] { Lindes = LindesDe(Entradas); });
			return Lindes;
		}
	};
	std::shared_ptr<FLindesPedidas> TramosDeCercado; // the fence pieces the last build stands on
	const std::vector<mulvo::escena::LindeDeFinca>& LindesDelPueblo() const;
	int32 CalculosDeLindes = 0;                               // times they were worked out
	std::vector<mulvo::escena::PiezaAplazada> VistasDeLosCercados; // the viewpoints the last build registered

	// ---- World anchor, sky, cells and clock
	std::shared_ptr<const mulvo::escena::ModeloDeEscena> Escena;
	FMulvoGlobalCoord Origen{0, 0, 0}; // x and y multiples of 10 km, z 0
	// The links by 32 km block, shared with the cell builds on the workers (the cache is safe across threads).
	std::shared_ptr<mulvo::escena::CacheDeCarreteras> CarreterasCompartidas = std::make_shared<mulvo::escena::CacheDeCarreteras>();
	mulvo::escena::CacheDeCarreteras& CarreterasPorBloque = *CarreterasCompartidas;
	struct TramoCercano { double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; uint8 Clase = 0; };
	// One segment of the minimap's data (a road piece of classes 0-4, a village street of class 5), global mm:
	// the minimap step makes them and the minimap draws them; the van's and the place's code read the segment.
	struct TramoDelMinimapa : TramoCercano
	{
	};
	std::vector<TramoDelMinimapa> TramosCercanos;
	std::vector<mulvo::escena::ContornoDeSitio> MarcasCercanas; // the home village's places, global mm
	int32 FirmaDeTramosCercanos = -1;
	float TemporizadorDeCeldas = 0.f; // seconds since the last streaming pass
	int32 Rebases = 0;                // origin moves so far
	int32 CeldasPendientes = 0;       // wanted cells not installed by the last pass
	TMap<uint64, FCeldaResidente> CeldasResidentes; // by cell key
	TSet<std::pair<int32, int32>> CeldasPorReplantar;
	// Cells whose plants have not been through the vegetation's exclusion test: replanted when it takes plants out.
	TSet<std::pair<int32, int32>> CeldasPorCribar;
	TMap<uint64, ConstruccionDeCelda> CeldasEnConstruccion; // background builds, by cell key
	FMulvoGlobalCoord OrigenPreparado{0, 0, 0};            // the next origin, while the player nears its move
	TMap<uint64, ConstruccionDeCelda> CeldasPreparadas;    // builds made under it, by cell key
	std::map<std::tuple<int64, int64, int64, int64, int64>, std::vector<EjeVia>> ZonasPorBloque; // by origin and 32 km block
	std::map<std::tuple<int64, int64, int64, int64, int64>, std::vector<EjeVia>> EjesDeCarreterasPorBloque; // likewise
	// A 32 km block's site register and power network, and its links' axes and their zones under
	// one origin, worked out on a worker before the first cell of the block is launched. Each is a
	// pure function of the block (and origin), so taking it, or waiting for it, gives the values a
	// game-thread build would: the getters above take it on their first read.
	struct FBloqueAdelantado
	{
		struct FResultado
		{
			std::optional<mulvo::escena::RegistroDeSitio> Registro;
			std::shared_ptr<const mulvo::escena::RedElectricaDelBloque> Red;
			std::vector<EjeVia> Ejes, Zonas;
		};
		UE::Tasks::FTask Tarea;
		std::shared_ptr<FResultado> Resultado;
		bool ConRed = false; // makes the register and network too
	};
	std::map<std::tuple<int64, int64, int64, int64, int64>, FBloqueAdelantado> BloquesAdelantados; // by origin and block
	// The blocks within 8 km of the cells around, under the origin and under the next one being prepared.
	void AdelantarBloques(const std::vector<Celda>& Celdas);
	void TomarBloqueAdelantado(int64 CeldaX, int64 CeldaY);
	double HoraDelDia = 12.0;
	float TemporizadorDelCielo = 0.f;
	bool CieloActivo = false;
	int32 AjustesDelTiempo[6] = {0, 0, 0, 150, 40000, 240};
	mulvo::escena::EstadoDelCielo CieloActual;
	mulvo::escena::AjustesDelCielo AjustesDelCielo; // the lights and fog derived from CieloActual
	std::shared_ptr<const mulvo::escena::Curso> CursoDeLaPartida; // the running game's course; its start date drives the day's weather
	int64 PasadasDeCeldas = 0; // streaming passes run

	// ---- World actors
	AMulvoTerrenoActor* Terreno = nullptr;
	AMulvoVegetacion* Vegetacion = nullptr;
	AMulvoRedVial* RedVial = nullptr;
	APlayerStart* Aparicion = nullptr;
	TArray<AMulvoHitoVida*> Hitos;
	AMulvoCasa* Casa = nullptr;
	AMulvoCasa* CasaDelJugador() const { return Casa; } // the house the taxi home drives to
	TArray<AMulvoObjetoMundo*> Objetos;
	TArray<AMulvoObjetoMundo*> Entorno;
	TArray<AMulvoCasa*> CasasVecinas;
	TArray<AMulvoEdificio*> Edificios;
	AMulvoVida* Vida = nullptr;
	AMulvoUrbanismo* Urbanismo = nullptr;
	int32 TramosTerminados = 0;

	// ---- Village growth, businesses and the car dealership
	TArray<AMulvoEdificio*> EdificiosCiudad; // one slot per extension building, empty before its start
	TArray<int32> OcupacionDeEdificios;       // the progress last built into each, -1 none
	TArray<uint8> EstadoDeEdificios;          // 0 nothing told, 1 start told, 2 end told
	std::shared_ptr<mulvo::escena::PlanDelEnsanche> Ensanche; // set up by the village build, released by the day clear
	std::vector<mulvo::escena::SitioDelPueblo> Negocios;
	// A business of that place kind stands in the village and has opened by today.
	bool ExisteNegocio(uint8 Clase) const
	{
		for (const mulvo::escena::SitioDelPueblo& S : Negocios)
			if (S.Clase == Clase && S.DiaDeEstreno <= Dia) return true;
		return false;
	}
	bool ConcesionarioColocado = false;
	FTransform TransformacionDelConcesionario;
	AMulvoEdificio* EdificioConcesionario = nullptr;
	bool BarColocado = false;
	int32 DiaDelIntentoDelBar = -1; // the day the services were built again for the bar
	AMulvoEdificio* EdificioDelBar = nullptr;
	mulvo::escena::PuertaDeLocal PuertaDelBar; // its premises and key; the position is set with the door list
	TMap<int32, AMulvoCuerpo*> CochesEnExplanada;
	int32 AvanceDelConcesionario = -1;
	TWeakObjectPtr<AActor> LetreroDelConcesionario;
	TWeakObjectPtr<AActor> SurtidorDelConcesionario;
	bool SurtidorAsentado = false; // the pump stands on the ground loaded under it (not on the origin's height)
	TArray<TWeakObjectPtr<AActor>> PiezasDeLaGasolinera;
	int32 FirmaDeLaGasolinera = -1;
	TArray<FVector> RutaDelPortacoches;
	AMulvoCuerpo* Portacoches = nullptr;
	TArray<AMulvoCuerpo*> CochesEnPortacoches;
	int32 CargaDelPortacoches = -1;
	AMulvoCuerpo* CocheEnPreparacion = nullptr;
	AMulvoCuerpo* FurgonetaDePiezas = nullptr;
	bool FerreteriaColocada = false;
	FTransform TransformacionDeLaFerreteria;
	TArray<FVector> RutaDeLaFerreteria;
	AMulvoCuerpo* FurgonetaFerreteria = nullptr;

	// ---- Land marks, footprints, farming and the flock
	TArray<AMulvoObjetoMundo*> Mojones;
	uint64 FincaDeLosMojones = 0;
	TArray<AMulvoHuella*> HuellasDelCampo;
	struct FLugarDeLasHuellas { double X = 1.0e12, Y = 1.0e12; int64 OrigenX = 0, OrigenY = 0, OrigenZ = 0; };
	FLugarDeLasHuellas LugarDeLasHuellas;
	bool HuellasPorColocar = true;
	// The player's felled trees and dug holes, as the game mode draws them (MulvoPrimeraEscenaGameMode_Huellas.cpp).
	std::vector<ArbolTalado> TaladosPendientes;
	std::vector<Hoyo> HoyosPendientes;
	// A marker of one of the player's work sites: kind 0-3 (fallen tree, roof tiles, snow, mud), house-frame mm.
	struct SituacionDeTrabajo { int32 Id = 0; uint8 Clase = 0; int64 X = 0, Y = 0; float Avance = 0.f; };
	void ColocarHuellas(const std::vector<ArbolTalado>& Arboles, const std::vector<Hoyo>& Excavados);
	// The entry of the same step under its other name.
	void FijarHuellas(const std::vector<ArbolTalado>& Arboles, const std::vector<Hoyo>& Excavados);
	void MostrarSituaciones(const std::vector<SituacionDeTrabajo>& Marcas);
	TArray<AMulvoHuella*> HuellasDeSituacion;
	AMulvoCuerpo* Cisterna = nullptr;
	AMulvoCuerpo* Butanero = nullptr;
	// The tanker's phase, worked out once per game minute (stamps -1 at the start).
	struct FRepartoDelDia
	{
		int32 Dia = -1;
		int32 Minuto = -1;
		mulvo::escena::FaseDeLaManana Fase;
	};
	FRepartoDelDia RepartoDelDia;
	// The village petrol station now (today, the hour x 60, the world seed, the player's refuellings); the replay
	// of the days before today is kept, so a call replays only today.
	void EstadoDeLaGasolinera(mulvo::escena::EstadoDeGasolinera& Estado);
	mulvo::escena::EstadoDeGasolinera EstadoDeLaGasolineraEl(int32 DiaDeJuego, double Minuto);
	mulvo::escena::RepeticionDeLaGasolinera RepeticionDeLaGasolinera;
	// The cooperative's and the shop's boards and today's chain they show.
	struct FPreciosDeTienda
	{
		TWeakObjectPtr<AMulvoObjetoMundo> CartelDeLaCooperativa;
		TWeakObjectPtr<AMulvoObjetoMundo> CartelDePrecios;
	};
	FPreciosDeTienda PreciosDeTienda;
	int32 ClaveDelHuerto = -1;
	int32 DiaDeLosPrecios = -1;
	std::vector<std::pair<int64, int64>> PastosDelRebano;
	TArray<AMulvoCuerpo*> Campos;
	AMulvoCuerpo* TractorDelCampo = nullptr;
	TArray<AMulvoCuerpo*> CuerposDeFincas;
	TArray<AMulvoCuerpo*> MaquinasDeLabor;
	// The player has the wheel of a live labour machine: the labour's own machine, or the tractor of the
	// harvest trailer he took.
	bool ConduceUnaMaquina();
	// Holds the arrows on the machine the player drives for Segundos s as its analog input (forward and
	// back within 0..1, the turn within +-1); false without such a machine.
	bool FlechasDeMaquina(float Adelante, float Atras, float Giro, float Segundos);
	// The move input (forward F, sideways S) on the machine the player drives: its analog input, held for
	// the frames the stick moves (throttle max(F, 0), brake max(-F, 0), steering S within +-1); nothing
	// without such a machine.
	void ConducirMaquina(float F, float S);
	TArray<AMulvoCuerpo*> CuerposDeGaleriaAgraria;
	struct FLugarDeLaGaleria { FVector Posicion; FRotator Rotacion; };
	FLugarDeLaGaleria LugarDeLaGaleria;
	TArray<AMulvoCuerpo*> Rebano;

	// ---- Village works, course, seeds, notices and sky actors
	TWeakObjectPtr<AActor> ParadaDelPueblo;
	TWeakObjectPtr<AActor>& ParadaDelAutobus() { return ParadaDelPueblo; } // as the village services and the lines keep it
	TWeakObjectPtr<AActor> ContenedorDelPueblo;
	TWeakObjectPtr<AActor> ObjetoDeLaObra;
	TWeakObjectPtr<AActor> CasetaDeVentas;
	std::shared_ptr<const mulvo::escena::PlanDeCalles> ObrasDeCalle; // the village's street layout, new at every services build
	TArray<FVector> ListaDeLaObra;
	std::vector<mulvo::escena::ColocacionDelEntorno> ListaDelDia; // a placement's id is its index
	const std::vector<EjeVia>* EjesDeLasCallesDelDia = nullptr;   // the towns' streets while a day set-up places its objects
	std::shared_ptr<mulvo::escena::ObraDelPueblo> Obra;
	// The village as a municipality: its circles and the largest radius marked so far.
	std::vector<mulvo::escena::CuadroDeExclusion> CirculosDelPueblo;
	int64 RadioDelPueblo = 0;
	int32 ObraPendiente = -1;
	std::shared_ptr<mulvo::escena::SueloDeLasObras> SueloDeObras;
	std::map<std::vector<int64>, std::shared_ptr<const FMallaDeEdificio>> MallasGuardadas;
	// What the day set-ups replay, kept while its inputs stay: the site at the start of a day (seed,
	// day) and the day the block's works end from day 0 (seed).
	std::shared_ptr<const mulvo::escena::ObraDelPueblo> ObraAlEmpezarElDia;
	uint64 SemillaDeLaObraGuardada = 0;
	int32 DiaDeLaObraGuardada = -1;
	std::optional<std::pair<uint64, int32>> FinDelBloqueGuardado;
	struct FMallaPedida
	{
		TWeakObjectPtr<AMulvoEdificio> Edificio;
		std::shared_ptr<mulvo::escena::MontajeDeEdificio> Montaje;
		std::function<float(float, float)> Altura;
	};
	std::vector<FMallaPedida> MallasPedidas;
	struct FMallaEnCurso
	{
		TWeakObjectPtr<AMulvoEdificio> Edificio;
		std::shared_ptr<FMallaDeEdificio> Hecha;
		UE::Tasks::FTask Tarea;
	};
	std::optional<FMallaEnCurso> MallaEnCurso;
	int64 MinutoDeLaObra = -1;
	std::vector<mulvo::escena::TramoDeVia> EjesDelPueblo;
	TMap<uint32, int32> ObjetosQuitados;
	uint64 Semilla = 0;
	uint64 SemillaDelCurso = 0;
	mulvo::escena::RegistroDelCurso RegistroDelCurso; // copy of the player controller's course record
	// The course's technology record as the towns' simulations take it: the course seed first.
	const mulvo::escena::RegistroDelCurso& CopiaDeTecnologias() const { return RegistroDelCurso; }
	int32 Dia = 0;
	// The record of booked days: the furthest day reached, on which alone the bookkeepers book (saved with the game).
	mulvo::escena::DiasContados Contados;
	// Whether today is a day the bookkeepers book: the front, not a day gone back to.
	bool SeCuentaHoy() const { return Contados.SeCuenta(Dia); }
	int32 ObrasConstruidas = 0;
	FString AvisoDelPueblo;
	float EdadDelAvisoDelPueblo = 1000.f;
	FString TextoDelLugar; // where the player is, as his place step last read it; the save's place line
	ADirectionalLight* Sol = nullptr;
	ADirectionalLight* Luna = nullptr;
	ASkyLight* LuzDeCielo = nullptr;
	ASkyAtmosphere* Atmosfera = nullptr;
	AExponentialHeightFog* Niebla = nullptr;
	APostProcessVolume* Exposicion = nullptr;
	float ExposicionMinimaAplicada = -1000.f;
	int32 FotogramasDePrueba = 0; // frames counted for the smoke test
	bool SalidaPedida = false;    // the smoke test has asked the engine to quit

	// ---- The members above under the names the frame step, the clock, streaming, the town hall and the
	// village steps read them by: each returns the member itself.
	float& RelojDeOcio() { return TemporizadorDeDosSegundos; }
	float& RelojDeCeldas() { return TemporizadorDeCeldas; }
	float& RelojDeMunicipios() { return TemporizadorDeMunicipios; }
	float& RelojDelCielo() { return TemporizadorDelCielo; }
	float& RescateProgramado() { return MomentoDelRescate; }
	float& HondoDelRescate() { return ProfundidadDelRescate; }
	bool& PruebaTerminada() { return SalidaPedida; }
	TSet<uint64>& RevisionesAnunciadas() { return RevisionesAvisadas; }
	int32& MesDeLosAvisos() { return MesDeLaPolitica; }
	int32& MenuDelAyuntamiento() { return PaginaDelAyuntamiento; }
	bool& Atendido() { return AtendidoEnLaVentanilla; }
	FMulvoSalaDelAyuntamiento& SalaDelAyuntamiento() { return VisitaDelAyuntamiento; }
	FString& AvisoDelPuebloPendiente() { return AvisoDelPueblo; }
	int32& AvanceMostradoDeLaObra() { return ObraPendiente; }
	int32& ObrasLevantadas() { return ObrasConstruidas; }
	int64& UltimoMinutoDeLaObra() { return MinutoDeLaObra; }
	std::vector<mulvo::escena::ColocacionDelEntorno>& ObjetosDelDia() { return ListaDelDia; }
	decltype(ObrasDeCalle)& CallesDelPueblo() { return ObrasDeCalle; }
	const decltype(ObrasDeCalle)& CallesDelPueblo() const { return ObrasDeCalle; }
	int32& CallesTerminadas() { return TramosTerminados; }
	TWeakObjectPtr<AActor>& CasetaDeLaObra() { return CasetaDeVentas; }
	TWeakObjectPtr<AActor>& CartelDeLaObra() { return ObjetoDeLaObra; }
	TArray<FVector>& CaminoDeLaObra() { return ListaDeLaObra; }
	std::vector<mulvo::escena::Claro>& CirculosDeLaVia() { return ClarosDeVias; }
	int32& CirculosDeLaViaVistos() { return ClarosDeViasAplicados; }
	const mulvo::escena::RecuentoDeLaAldea& CrecimientoDelPueblo() const { return CrecimientoDeLaAldea; }
	const mulvo::escena::EstadoMunicipio& EstadoDelPueblo() const { return EstadoDeLaAldea; }
	mulvo::escena::PlanMunicipal& PlanDelPueblo() { return PlanDeLaAldea; }
	const mulvo::escena::PlanMunicipal& PlanDelPueblo() const { return PlanDeLaAldea; }
	const mulvo::escena::Municipio* MunicipioDelPueblo() const { return AldeaDelJugador ? &AldeaDelJugador->Municipio : nullptr; }
	int32& MesDeLaAldeaVista() { return MesDeLaAldea; }
	int32& MarcaDeSueloDelPueblo() { return MesDeLaAldea; }
	std::shared_ptr<mulvo::escena::PlanDelEnsanche>& EnsancheDelPueblo() { return Ensanche; }
	bool& FerreteriaMontada() { return FerreteriaColocada; }
	FTransform& PosicionDeLaFerreteria() { return TransformacionDeLaFerreteria; }
	TArray<FVector>& RutaDeLaFurgonetaFerreteria() { return RutaDeLaFerreteria; }
	const FTransform& MarcoDelConcesionario() const { return TransformacionDelConcesionario; }
	mulvo::escena::CacheDeAlturas& AlturasDeNodos() { return CacheDeAlturas; }
	mulvo::escena::geo::MallaGeo& GeometriaDeRotulosDeVia() { return MallaDeRotulosDeVia; }
	bool& EspaciosPreparados() { return EspaciosCalculados; }
	std::vector<mulvo::escena::EspacioDeclarado>& EspaciosDeclarados() { return ListaDeEspacios; }
	// A copy of the declared areas, as a town's simulation is built with them.
	std::vector<mulvo::escena::EspacioProtegido> CopiaDeEspaciosDeclarados() const { return {ListaDeEspacios.begin(), ListaDeEspacios.end()}; }
	bool& HuellasPorDibujar() { return HuellasPorColocar; }
	const std::vector<ArbolTalado>& Talados() const { return TaladosPendientes; }
	const std::vector<Hoyo>& Hoyos() const { return HoyosPendientes; }

	// The screenshot scheduled from the console: world time (-1 none) and file.
	static float MomentoDeCaptura;
	static FString RutaDeCaptura;

private:
	// The three actors that receive each cell, and the vegetation's start and step.
	void GenerarActoresDelMundo();
	// Seccion, when given, is the ground section made with the cell's build (taken over). False when the
	// ground actor kept the cell it held, the same ground.
	bool CargarEnTerreno(std::shared_ptr<const MallaCelda> Malla, bool bAsincrono, bool bYaResidente, const Celda& C, FProcMeshSection* Seccion,
		std::shared_ptr<FBvhDeTriangulos> Arbol = nullptr);
	void CargarVegetacionYVias(const MallaCelda& Malla, mulvo::escena::CeldaConstruida* Preparada, const Celda& C);
	void QuitarDeActores(const Celda& C);
	void VaciarActores();
	std::vector<mulvo::escena::Claro> ClarosDeCelda(const Celda& C) const;
	void MarcarCambioDeSuelo(const Celda& C);
	void LevantarPeonSobre(APawn* Peon, const MallaCelda& Malla);
	void DesplazarTrasCambioDeOrigen(const FMulvoGlobalCoord& Anterior);
	mulvo::escena::TrabajoDeCelda TrabajoPara(const Celda& C, bool bCerca);
	// Builds under the next origin, at most Lanzables new ones, when the player nears its move.
	void PrepararSiguienteOrigen(const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY, int32 Lanzables);
	ConstruccionDeCelda LanzarConstruccion(const Celda& C, bool bCerca);
	// A whole cell's build (ground, road dressing and meshes, plants, component sections) with
	// what it reads of the game mode taken now, on the game thread; the call runs on any thread.
	using FObraDeCelda = std::function<void(const mulvo::escena::TrabajoDeCelda&, const std::vector<mulvo::escena::Claro>&,
		std::shared_ptr<mulvo::escena::CeldaConstruida>&)>;
	FObraDeCelda ObraDeCeldaCompleta(const Celda& C);
	void InstalarCelda(const Celda& C, std::shared_ptr<mulvo::escena::CeldaConstruida> Preparada, APawn* Peon, bool bCompleta, int64 CeldaX, int64 CeldaY,
		int64& Muestras);
	bool EsCercana(const Celda& C, int64 CeldaX, int64 CeldaY) const;

	// What the game mode asks of actors and of the player's controller.
	// The kind of a world object, when the object tells it.
	static bool TipoDeObjeto(const AMulvoObjetoMundo* Objeto, uint8& Tipo);
	TArray<AActor*> ActoresPropios() const;
	// An act of the player scheduled in the town and recorded on the controller.
	void AnotarActo(const mulvo::escena::Municipio& M, uint8 Tipo, int32 A, int32 B);
	// The player's town when he is registered there (and the controller), else null.
	const mulvo::escena::Municipio* MunicipioDondeVotas(AMulvoPlayerController*& C);
	void IniciarVegetacion();
	void PasoDeVegetacion(const FMulvoGlobalCoord& Posicion);
	// The axes are kept by the vegetation: a build's own are moved in.
	void CargarVegetacion(const MallaCelda& Malla, std::vector<EjeVia> Ejes, const std::vector<mulvo::escena::PlantaColocada>* Plantas,
		uint64 Cribadas = UINT64_MAX, FPlantasAgrupadas* Agrupadas = nullptr);
	void CargarRedVial(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<mulvo::escena::ZonaUrbana>& Zonas,
		const mulvo::escena::AltaTensionEnCelda& AltaTension, mulvo::escena::RedDeCelda* Preparado);
	AMulvoHitoVida* GenerarHito(const FVector& Posicion, EMulvoHitoTipo Tipo, const FString& Nombre);
	void AvisarAlJugador(AMulvoPlayerController* Controlador, const FString& Texto);
	void DesplazarCocheDelJugador(AMulvoPlayerController* Controlador, const FVector& Desplazamiento);
	bool EnCocheDeLinea(AMulvoPlayerController* Controlador) const;
	static void PonerCayendo(APawn* Peon);
	static void PonerAndando(APawn* Peon, bool bParar, bool bAndar);

public:
	// The ground's actor; null before the first cell.
	AActor* ActorDelTerreno() const;
	// Half the height of a walking character's capsule; 0 for another pawn.
	static float MitadDeAlturaDe(const APawn* Peon);
};

namespace mulvo::escena
{
	// The regional links of a settlement node from the game mode's per-node cache, filled on a miss:
	// the road fetch of the map sheet.
	const std::vector<TramoDeCarretera>& carreteras_del_nodo_en_cache(AMulvoPrimeraEscenaGameMode& Modo, int64_t X, int64_t Y);
	// A point of the fences actor's frame (mm) through its transform, in mm from the origin.
	std::pair<double, double> punto_del_cercado_en_el_mundo(const FTransform& Marco, double X, double Y);
	// The company's towns as points in km: (0, 0) for the home village, then every town the player
	// visited that the game mode knows, in the visits' order, from the home village.
	std::vector<std::pair<double, double>> puntos_de_municipios(AMulvoPrimeraEscenaGameMode& Modo);
}

inline void AMulvoPrimeraEscenaGameMode::PuntosDeMunicipiosVisitados(std::vector<std::pair<double, double>>& Puntos)
{
	Puntos = mulvo::escena::puntos_de_municipios(*this);
}
