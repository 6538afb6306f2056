#pragma once
// Village life: the day's beings walking their rounds, the removal vans, the square's benches
// and the paved footpaths. Village positions are mm from OrigenDeVida, the floating origin of the day's
// build; bodies live in engine centimetres from the current origin.
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"
#include "Physics/Collision.h"
#include "Platform/Tasks.h"
#include "Vida/jornada_de_vecino.h"
#include "Vida/mudanzas_del_pueblo.h"
#include "Vida/pueblo_del_dia.h"
#include "Vida/salidas_de_ocio.h"
#include "Vida/vecinos.h"

#include <array>
#include <memory>

class AMulvoCuerpo;
class AMulvoEdificio;
class AMulvoPrimeraEscenaGameMode;
class AMulvoVida;

namespace mulvo::escena
{
	// What a support height is searched with: the game mode's ground, the village-life actor whose
	// world is traced, the trace's query and, when set, the one actor traced (a building walked into).
	struct ContextoDeApoyo
	{
		const AMulvoPrimeraEscenaGameMode* Modo = nullptr;
		const AMulvoVida* Vida = nullptr;
		const FCollisionQueryParams* Consulta = nullptr; // tag "MulvoApoyo", the ignored actors
		const AActor* Solo = nullptr;
	};
	// One height sample at p from a previous height: the ground, or a surface found by a trace
	// from 55 cm above the previous height down to 50 cm under the ground.
	float altura_de_apoyo(const ContextoDeApoyo& Contexto, const FVector& P, float Previa);
}

// One villager's outing of the day: its timetable and how far it has got. Engine centimetres.
struct SalidaDeOcio : mulvo::escena::EstadoDeOcio
{
	uint8 EnCurso = 0, Volviendo = 0, DestinoBuscado = 0, EnDestino = 0;
	TArray<FVector> Camino; // the walk of the current direction
	double Recorrido = 0.0; // cm along Camino
	double Rapidez = 0.0;   // m/s
	FVector Destino{0, 0, 0};
	FVector Mirar{0, 0, 0};  // what it faces there (its group's centre); zero when nothing
	FVector Salida{0, 0, 0}; // 150 m past the village edge for a walk out of it; zero otherwise
	FVector Instalacion{0, 0, 0}, Eje{0, 0, 0};
	FVector2D Medidas{0, 0}; // half length and half width of the facility
	uint8 Temporada = 0;     // the summer pool is open
	double RapidezEnInstalacion = 0.0;
	uint8 ConElJugador = 0, Anunciado = 0;
	int32 Desvios = 0;
};

namespace mulvo::escena
{
	// The progress given to a plan brought to its end at once: past the end of any walk.
	inline constexpr double RecorridoAplazado = 1e12;
	// A villager's leisure plan of the day as village life keeps it, taken from the list it is handed.
	struct PlanDelDia : PlanDeOcioDelDia
	{
		PlanDelDia() = default;
		explicit PlanDelDia(const PlanDeOcioDelDia& Plan) : PlanDeOcioDelDia(Plan) {}
	};
	// Every plan under way whose villager is still walking there arrives in the next frame; those
	// going back are not moved.
	void aplazar_planes_activos(std::vector<SalidaDeOcio>& Planes);
	// The villagers whose plan is under way at its destination, that destination strictly within
	// the distance (cm, across the ground) of the point.
	void sitio_mas_cercano(std::vector<int32>& Salida, const std::vector<SalidaDeOcio>& Planes, double X, double Y, double Distancia);
}

class UProceduralMeshComponent;
class UStaticMeshComponent;

class AMulvoVida : public AActor
{
	MULVO_CLASS(AMulvoVida, AActor)
public:
	AMulvoVida();
	~AMulvoVida() override;
	void Tick(float DeltaSeconds) override;

	// Replaces the whole population with the given day's. The pure part (population, footpaths,
	// bench spots) runs on a worker; the next frame after it is done takes it over, and the
	// bodies are spawned a few per frame in population order.
	void PoblarPueblo(const std::vector<mulvo::escena::SitioDelPueblo>& Sitios, const TArray<TWeakObjectPtr<AActor>>& Actores,
		const std::vector<mulvo::escena::EjeVia>& Carreteras, const FMulvoGlobalCoord& OrigenDelModo, int64 CentroX, int64 CentroY,
		int32 Dia, uint64 Semilla, const std::vector<int32>& Entregas, const std::vector<mulvo::escena::TramoDeAcera>& Aceras,
		const std::vector<mulvo::escena::EjeVia>& Calles, const mulvo::escena::RegistroDelCurso* Curso);
	// Waits for a build under way, takes it over and spawns every body still to come.
	void TerminarPoblacion();
	bool PoblacionPendiente() const { return Pendiente != nullptr || SiguienteCuerpo < Poblacion.Vecinos.size(); }
	// Destroys the villagers', cars' and vans' bodies, closes the doors village life opened and
	// empties the population.
	void VaciarCuerpos();
	// The footpath between the nodes of two village places (indices in the place list), in walking
	// order, engine units (straight from one node to the other when no route joins them); empty
	// when either has no node.
	void CaminoEntre(TArray<FVector>& Camino, int32 Desde, int32 Hasta) const;

	// Village mm to engine cm and back, through the current floating origin (OrigenDeVida without a game mode).
	FVector PosicionDesdeEscena(double X, double Y) const;
	mulvo::escena::Punto2 EscenaDesdePosicion(const FVector& P) const;
	// The walk from a to b over the footpaths, village mm.
	static std::vector<mulvo::escena::Punto2> CaminoPorSendas(const mulvo::escena::RedDeSendas& Red, mulvo::escena::Punto2 A, mulvo::escena::Punto2 B);

	// The height a being's body stands at, at p: the ground, or what stands on it under the last
	// height; the first time inside a building, walked in from its entrance.
	float AlturaDeSer(const FVector& P, mulvo::escena::EstadoDeSer& E) const;
	// One height sample (mulvo::escena::altura_de_apoyo), as the village-life actor takes it.
	static float AlturaDesde(const mulvo::escena::ContextoDeApoyo& Contexto, const FVector& P, float Previa)
	{
		return mulvo::escena::altura_de_apoyo(Contexto, P, Previa);
	}

	void SituarVecino(int32 I, double Minuto);
	void PasoDeSer(int32 I, double Minuto, float Dt, const FVector& Jugador);

	// ---- At the stops
	// The walk to a free seat within 10 m and the seated pose: 0 no seat, 1 walking to or from it
	// (position and heading replaced), 2 seated.
	int32 PasoHaciaElBanco(int32 I, mulvo::escena::EstadoDeSer& E, FVector& Posicion, double& Rumbo, float Dt);
	int32 SentarseEnBanco(int32 I, mulvo::escena::EstadoDeSer& E, FVector& Posicion, double& Rumbo, float Dt) { return PasoHaciaElBanco(I, E, Posicion, Rumbo, Dt); }
	// Frees the seat villager i holds and stops his walk to it.
	void RefrescarFila(int32 I);
	void LiberarAsiento(int32 I) { RefrescarFila(I); }
	// Engine position of seat s (bench s / 2, side s mod 2).
	FVector AsientoDeBanco(int32 Asiento) const;
	// Where body i looks this frame: the player when near (always within 8 m when forced or with
	// mulvo.MiranSiempre), else about what it faces (F; nothing when F is zero).
	void MiradaDeVecino(int32 I, AMulvoCuerpo* C, const FVector& Jugador, const FVector& Frente, bool bForzada) const;
	// A building worker at the site; false when the being is not at work there (EnObra cleared).
	bool TrabajoEnLaObra(int32 I, mulvo::escena::EstadoDeSer& E, FVector& Posicion, double& Rumbo, uint8& Cosa, float Dt);

	// ---- Leisure outings
	// The day's plans: the outings are laid out again unless the list is the one held (and every
	// being has its outing) and the call is not forced.
	void AplicarPlanesDeOcio(const std::vector<mulvo::escena::PlanDeOcioDelDia>& Planes, bool bForzar);
	// One frame of being i's outing; true when it placed the body.
	bool PasoDeSalida(int32 I, double Minuto, float Dt, const FVector& Jugador, const FVector& Itinerario);
	bool BuscarDestino(int32 I, SalidaDeOcio& S);
	// At the sports facility: swimming lengths or running after the play; always places the body.
	bool JugarEnLaInstalacion(int32 I, SalidaDeOcio& S, AMulvoCuerpo* C, mulvo::escena::EstadoDeSer& E, const FVector& Jugador, float Dt);
	// Everyone on the way to a plan arrives in the next frame; those going back are not moved.
	void LlegarYa();
	// Where villager v's plan takes him, while he is out on it.
	bool DestinoDelPlan(int32 V, FVector& Punto) const;
	// What villager a says to the player about what he is doing.
	FString FraseDeVecino(int32 A) const;
	void AbrirPuertasAlPaso(float Dt);
	// Places, pitches and animates every vehicle at the actor's clock.
	void MoverTrafico(float Dt, const FVector& Jugador);
	void PonerBancos();
	void PavimentarSendas();

	const TArray<TObjectPtr<AMulvoCuerpo>>& GetCuerposSeres() const { return CuerposSeres; }
	const TArray<TObjectPtr<AMulvoCuerpo>>& GetCuerposVehiculos() const { return CuerposVehiculos; }
	const TArray<TObjectPtr<AMulvoCuerpo>>& GetCuerposFurgonetas() const { return CuerposFurgonetas; }
	const TArray<TObjectPtr<UProceduralMeshComponent>>& GetAsideroDeBancos() const { return AsideroDeBancos; }
	UProceduralMeshComponent* GetSendas() const { return Sendas; }

	// ---- Queries of the rest of the game ("shown person": a person whose body exists and is not hidden)
	const mulvo::escena::Vecino* Vecino(int32 I) const;
	// The shown people whose body lies strictly within the radius (cm, across the ground) of the point.
	struct FVecinoCercano { int32 Indice = -1; AActor* Cuerpo = nullptr; };
	void VecinosCerca(double X, double Y, double Radio, TArray<FVecinoCercano>& Salida) const;
	// The shown person nearest the point, strictly within the radius (the lower index on a tie); -1 none.
	int32 VecinoMasCercano(double X, double Y, float Radio) const;
	// "Name Surname (role, age)", or "Name (role)" without a surname; empty for an index outside the village.
	FString DescribirVecino(int32 Indice) const;
	FVector PosicionDeCuerpo(int32 I) const;
	// The villager stops and turns to the point for that long.
	void MirarA(int32 Indice, const FVector& Punto, float Segundos);
	// A load in the villager's hands for that long; he stops for at least 3 s.
	void CargarAVecino(int32 I, uint8 Clase, int32 Cantidad, float Segundos);
	// The minute he leaves for his plan, and the minute it ends; -1 without a plan.
	int32 SalidaDeVecino(int32 I) const;
	int32 FinDelPlan(int32 I) const;
	// The minute his current activity ends (his plan's end); -1 for a bad index or without one.
	int32 FinDeActividad(int32 I) const;
	// Where his outing takes place (2 out of the village, 4 the sports ground...); 1 for a bad index.
	uint8 EstadoDeVecino(int32 I) const;
	// How far his plan has got by the game's clock: 0 before he leaves (or without a plan), 1 on the way,
	// 2 at the activity, 3 on the way back, 4 back.
	uint8 FaseDelPlan(int32 I) const;
	// The villagers inside premises whose door lies strictly within r of the point.
	TArray<int32> VecinosEnLocales(double X, double Y, double Radio) const;
	// One line per shown being within the radius (cm, across the ground; the radius itself counts)
	// of the point: its activity, leg, whether it is at its stop, its plan, bench seat and place.
	TArray<FString> TextoDeQuienHay(const FVector& Punto, double Radio) const;
	// Today's families moving in and out, joined by "; "; empty when nobody moves.
	FString TextoDeMudanzas() const;
	// The shown people that can be picked now, in increasing order: not at their stop and not away.
	TArray<int32> VecinosDisponibles() const;
	// The villagers with a body on show that are neither away nor busy at a stop, in increasing order.
	void VecinosAndando(TArray<int32>& Salida) const;

	// ---- Audit of the bodies
	void EmpezarAuditoria(float Segundos);
	void PasoDeAuditoria(float Dt);

	// The village's population of the day: its households and footpaths (mm, the engine frame).
	mulvo::escena::PoblacionDelPueblo Poblacion;
	std::vector<mulvo::escena::PlanDelDia> PlanesDelDia;
	// The moves of the households of the day asked last (set as its build is asked for).
	std::vector<mulvo::escena::MudanzaDeFamilia> Mudanzas;
	std::vector<SalidaDeOcio> PlanesDeVecino;
	std::vector<mulvo::escena::BancoDeLaPlaza> Bancos;
	std::vector<int32> OcupanteDeAsiento;
	// The audit: seconds left, person-frames examined and found walking, in a wall, floating more
	// than 25 cm and under something low, the largest floating height and the last findings.
	float AuditoriaRestante = 0.f;
	int32 SeresAuditados = 0, SeresEnPared = 0, SeresFlotando = 0, SeresAndando = 0;
	float MayorFlotacion = 0.f;
	FString UltimoHallazgo;
	int32 SeresBajoTecho = 0;
	FString UltimoBajoTecho;
	std::vector<mulvo::escena::SitioDelPueblo> Sitios;
	TArray<TWeakObjectPtr<AActor>> ActoresDeSitios;
	std::vector<uint8> PuertaAbierta;
	std::vector<float> ContadorDeSitio;
	std::vector<mulvo::escena::EstadoDeSer> EstadosDeSer;
	std::vector<mulvo::escena::RecorridoDeSer> Trafico;
	// The roads the day's traffic was built on (village mm).
	std::vector<mulvo::escena::EjeVia> Carreteras;
	int64 CentroDelTraficoX = 0, CentroDelTraficoY = 0;
	// The village's roundabouts the day's traffic drives round, and whether a car has been seen on one.
	std::vector<mulvo::escena::GlorietaDelPlan> GlorietasDelTrafico;
	bool CocheEnLaGlorieta = false;
	FMulvoGlobalCoord OrigenDeVida{0, 0, 0};
	double TiempoDeVida = 0.0;
	int32 PrimeraObra = -1;
	std::vector<int32> NumeroDeObrero;
	int32 DiaDePoblacion = 0;
	uint64 SemillaDePoblacion = 0;
	int32 MetrosDeSenda = 0;
	// The day's beaten-earth footpaths, with their gaps, as PavimentarSendas draws them (village mm).
	const std::vector<mulvo::escena::SendaPavimentada>& SendasPavimentadas() const { return SendasDelDia; }
	// Bodies spawned per frame while a build comes in.
	int32 CuerposPorFotograma = 16;
	// Traces for bodies' heights a frame after which no body starts a search from scratch.
	int32 TrazasPorFotograma = 12;
	// Route searches along the footpaths a frame for the outings (setting out, turning back, a detour
	// home): the day's due outings leave a few a frame instead of all on one. Counted since the frame began.
	int32 BusquedasPorFotograma = 4;
	int32 BusquedasDelFotograma = 0;

private:
	friend float mulvo::escena::altura_de_apoyo(const mulvo::escena::ContextoDeApoyo& Contexto, const FVector& P, float Previa);
	const AMulvoPrimeraEscenaGameMode* Modo() const;
	// The natural ground under an engine point, engine cm: where the ground query looks about.
	double SueloCercano(const FVector& P) const;
	// The ground actor's height at P, searched about the natural ground; the natural ground itself
	// where the ground actor has no collision yet (no full world trace).
	float SueloDe(const AMulvoPrimeraEscenaGameMode* G, const FVector& P) const;
	void TomarPueblo(mulvo::escena::PuebloDelDia&& Pueblo);
	void CrearCuerpos(size_t Cuantos);
	static void AnunciarPoblacion(const mulvo::escena::PuebloDelDia& Pueblo, int32 Dia);

	TArray<TObjectPtr<UStaticMeshComponent>> MallasDeBancos;
	TArray<TObjectPtr<UProceduralMeshComponent>> AsideroDeBancos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposSeres;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposVehiculos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposFurgonetas;
	TObjectPtr<UProceduralMeshComponent> Sendas = nullptr;

	// The build under way and what it was asked.
	std::shared_ptr<TResultadoDeFondo<mulvo::escena::PuebloDelDia>> Pendiente;
	UE::Tasks::FTask Tarea;
	std::vector<mulvo::escena::SendaPavimentada> SendasDelDia;
	size_t SiguienteCuerpo = 0;
	// Standing people of the frame and their points, kept to reuse their storage.
	std::vector<int32> DePie;
	std::vector<mulvo::escena::Punto2> PuntosDePie;
	FCollisionQueryParams ConsultaDelFotograma;
	TArray<const AActor*> IgnoradosDelFotograma; // what ConsultaDelFotograma was made from, in order
	// The building under construction and whether a plan's invited villager walks along, looked up once a frame.
	AMulvoEdificio* ObraDelFotograma = nullptr;
	int32 InvitadoDelFotograma = -1;
	// The body in look mode: it stays put turned to its point.
	void PasoDeMirada(int32 I, AMulvoCuerpo* C, mulvo::escena::EstadoDeSer& E, const FVector& Jugador, float Dt);
	// The facing point of a villager chatting on the square at its stop (false off the square).
	bool CharlaEnLaPlaza(const mulvo::escena::Punto2& Parada, double& Rumbo, FVector& Frente) const;
	void AnunciarAuditoria() const;
	mutable int32 TrazasDelFotograma = 0;
	// The two points where each being's height was last searched, and what was found, engine cm.
	struct AlturaReciente
	{
		double X = 0.0, Y = 0.0;
		float Z = 0.f;
		bool bValida = false;
	};
	mutable std::vector<std::array<AlturaReciente, 2>> AlturasRecientes;
};

namespace mulvo::escena
{
	// One line per plan of the day: who, where and when, his timetable, where it takes place and
	// the outing's phase now.
	TArray<FString> texto_de_planes_del_pueblo(const AMulvoVida& Vida);
}
