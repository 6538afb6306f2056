#pragma once
// Village life: the day's beings walking their rounds, the removal vans, the square's benches
// and the paved footpaths. Village positions are mm from Origen, the floating origin of the day's
// build; bodies live in engine centimetres from the current origin.
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"
#include "Physics/Collision.h"
#include "Platform/Tasks.h"
#include "Vida/jornada_de_vecino.h"
#include "Vida/pueblo_del_dia.h"
#include "Vida/vecinos.h"

#include <array>
#include <memory>

class AMulvoCuerpo;
class AMulvoPrimeraEscenaGameMode;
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
	// order, engine units; empty when either has no node or no route joins them.
	void CaminoEntre(TArray<FVector>& Camino, int32 Desde, int32 Hasta) const;

	// Village mm to engine cm and back, through the current floating origin (Origen without a game mode).
	FVector PosicionDesdeEscena(double X, double Y) const;
	mulvo::escena::Punto2 EscenaDesdePosicion(const FVector& P) const;
	// The walk from a to b over the footpaths, village mm.
	static std::vector<mulvo::escena::Punto2> CaminoPorSendas(const mulvo::escena::RedDeSendas& Red, mulvo::escena::Punto2 A, mulvo::escena::Punto2 B);

	// The height a being's body stands at, at p: the ground, or what stands on it under the last
	// height; the first time inside a building, walked in from its entrance.
	float AlturaDeSer(const FVector& P, mulvo::escena::EstadoDeSer& E) const;
	struct ContextoDeAltura
	{
		const AMulvoPrimeraEscenaGameMode* Modo = nullptr;
		const AMulvoVida* Vida = nullptr;
		const FCollisionQueryParams* Consulta = nullptr; // tag "MulvoApoyo", the ignored actors
		const AActor* Solo = nullptr; // when set, only this actor is traced (a building walked into)
	};
	// One height sample at p from a previous height: the ground, or a surface found by a trace
	// from 55 cm above the previous height down to 50 cm under the ground.
	static float AlturaDesde(const ContextoDeAltura& Contexto, const FVector& P, float Previa);

	void SituarVecino(int32 I, double Minuto);
	void PasoDeSer(int32 I, double Minuto, float Dt, const FVector& Jugador);
	// Hand-overs of the stop behaviours and outings: they leave the being as the timeline put it.
	bool PasoDeSalida(int32 I, double Minuto, float Dt, const FVector& Jugador, FVector& Posicion);
	int32 SentarseEnBanco(int32 I, mulvo::escena::EstadoDeSer& E, FVector& Posicion, double& Rumbo, float Dt);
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

	// The villagers whose body lies within the radius (cm, across the ground) of the point.
	struct FVecinoCercano { int32 Indice = -1; AActor* Cuerpo = nullptr; };
	void VecinosCerca(double X, double Y, double Radio, TArray<FVecinoCercano>& Salida) const;
	// "Name Surname (role, age)", or "Name (role)" without a surname; empty for an index outside the village.
	FString DescribirVecino(int32 Indice) const;
	// The villager's body turns to the point for that long (while it has a body).
	void MirarA(int32 Indice, const FVector& Punto, float Segundos);

	// The village's population of the day: its households and footpaths (mm, the engine frame).
	mulvo::escena::PoblacionDelPueblo Poblacion;
	std::vector<mulvo::escena::BancoDeLaPlaza> Bancos;
	std::vector<int32> OcupanteDeAsiento;
	std::vector<mulvo::escena::SitioDelPueblo> Sitios;
	TArray<TWeakObjectPtr<AActor>> ActoresDeSitios;
	std::vector<uint8> PuertaAbierta;
	std::vector<float> ContadorDeSitio;
	std::vector<mulvo::escena::EstadoDeSer> Estados;
	std::vector<mulvo::escena::RecorridoDeTrafico> Trafico;
	// The roads the day's traffic was built on (village mm).
	std::vector<mulvo::escena::EjeVia> Carreteras;
	int64 CentroDelTraficoX = 0, CentroDelTraficoY = 0;
	FMulvoGlobalCoord Origen{0, 0, 0};
	double TiempoDeVida = 0.0;
	int32 PrimeraObra = -1;
	std::vector<int32> NumeroDeObrero;
	int32 DiaDePoblacion = 0;
	uint64 SemillaDePoblacion = 0;
	int32 MetrosDeSenda = 0;
	// Bodies spawned per frame while a build comes in.
	int32 CuerposPorFotograma = 16;
	// Traces for bodies' heights a frame after which no body starts a search from scratch.
	int32 TrazasPorFotograma = 12;

private:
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
