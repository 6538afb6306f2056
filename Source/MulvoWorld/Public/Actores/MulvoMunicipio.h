#pragma once
// The meshes of a municipality, near and far; also the plain holder of views and rooms.
#include "Edificios/escena_del_local.h"
#include "Framework/Actor.h"
#include "Geo/vectores.h"
#include "Urbanismo/luces_de_farolas.h"

#include <string>
#include <vector>

class UHierarchicalInstancedStaticMeshComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPointLightComponent;
class UProceduralMeshComponent;
struct FSeccionesDeMunicipio;

namespace mulvo::escena
{
	struct MallaMunicipio;
}

// A premises sign of the town, in world space.
struct RotuloDeLocal
{
	double Posicion[3] = {0, 0, 0};
	double Direccion[3] = {0, 0, 0};   // rotation only
	uint8 Estado = 0;                  // 0 open, 1 empty
	uint8 Tipo = 0;                    // the trade
	int32 AnoDeApertura = 0;
	int64 AnoDeReforma = 0;
	uint64 SemillaDelLocal = 0;
	std::string Nombre;
	std::string Subtitulo;
	uint64 Identificador = 0;          // the seed of the premises' place on the town
};

// A notice of the town's boards, in world space.
struct CartelDeMunicipio
{
	double Posicion[3] = {0, 0, 0};
	double Direccion[3] = {0, 0, 0};
	uint8 Clase = 0;                   // 1 an event, 2 a notice board, otherwise a door
	uint8 Lugar = 0;                   // the leisure place's kind
	int32 Dia = 0;
	std::string Titulo;
	std::vector<std::string> Lineas;
	std::vector<int16> Actividades;
};

class AMulvoMunicipio : public AActor
{
	MULVO_CLASS(AMulvoMunicipio, AActor)
public:
	AMulvoMunicipio();
	~AMulvoMunicipio() override;

	// Rebuilds everything from the town mesh; the caller places the actor first. Preparadas,
	// when given, are the mesh's sections made ahead (PrepararSecciones), taken instead of made here.
	void Construir(const mulvo::escena::MallaMunicipio& Malla, FSeccionesDeMunicipio* Preparadas = nullptr);
	// The costly part of Construir, the town mesh's sections, made apart on any thread.
	static void PrepararSecciones(const mulvo::escena::MallaMunicipio& Malla, FSeccionesDeMunicipio& Salida);
	// Before the actor goes: its meshes are freed on a worker (a town's take milliseconds to free).
	void SoltarMallasEnSegundoPlano();
	// Before a room is rebuilt, so that its floor collides as soon as the build returns.
	void CercaSinCocinadoAsincrono();

	UProceduralMeshComponent* GetCerca() const { return Cerca; }
	UProceduralMeshComponent* GetLejos() const { return Lejos; }
	UProceduralMeshComponent* GetAsfalto() const { return Asfalto; }
	UProceduralMeshComponent* GetSenales() const { return Senales; }
	UProceduralMeshComponent* GetRotulos() const { return Rotulos; }
	UProceduralMeshComponent* GetPintura() const { return Pintura; }
	const TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>>& GetCoches() const { return Coches; }
	const TArray<TObjectPtr<UMaterialInstanceDynamic>>& GetLentes() const { return Lentes; }
	UMaterialInstanceDynamic* GetMaterialAsfalto() const { return MaterialAsfalto; }

	int32 MesDeLaMalla = -1;                  // game month of the last build, -1 never built
	double PosicionAlConstruir[2] = {0, 0};   // the player relative to the town centre, cm
	int32 RebasesAlConstruir = -1;
	bool ConstruidoDeLejos = false;
	int64 CentroDelMunicipio[2] = {0, 0};     // mm
	int64 RadioDelMunicipio = 0;              // mm
	// The same bookkeeping under the names the game mode's town pass and its cell streaming use.
	int32& MesConstruido() { return MesDeLaMalla; }
	int32& MarcaDeSuelo() { return MesDeLaMalla; }
	int32& RebasesConstruidos() { return RebasesAlConstruir; }
	double (&PuntoConstruido())[2] { return PosicionAlConstruir; }
	int64& CentroXMm() { return CentroDelMunicipio[0]; }
	int64& CentroYMm() { return CentroDelMunicipio[1]; }
	int64& RadioMm() { return RadioDelMunicipio; }
	int32 NumeroDeSenales = 0;
	TArray<RotuloDeLocal> RotulosDeLocales;
	// The premises doors of the town, one per front of the last build, in world space.
	TArray<mulvo::escena::PuertaDeLocal> Puertas;
	TArray<CartelDeMunicipio> Carteles;

	// Runs the traffic lights of its lenses and lights its street lamps by the game's hour.
	void Tick(float DeltaSeconds) override;

	// The street lamps at an hour, for a player at Jugador (world): dark by day; from dusk on, the
	// actor's few lamp lights stand at the lamps nearest the player, as bright as the hour says.
	// The renderer lights with the nearest lights of the view only, so more would shine no more.
	void EncenderFarolas(double Hora, const FVector& Jugador);
	// Whether the near mesh has a collision tree yet (none before its first trace).
	bool TieneArbolCerca() const;
	static constexpr int32 LucesDeFarolas = mulvo::escena::LucesPorPoolDeFarolas;
	const TArray<TObjectPtr<UPointLightComponent>>& GetLucesDeFarolas() const { return LucesDeFarola; }
	const std::vector<mulvo::escena::geo::Vector3f>& GetFarolas() const { return Farolas; }

private:
	// The material of a surface kind over the town's colours, made on the first build that shows it.
	UMaterialInterface* MaterialDeSuperficie(uint8 Tipo);

	TObjectPtr<UMaterialInstanceDynamic> MaterialesDeSuperficie[21] = {};
	TArray<TObjectPtr<UPointLightComponent>> LucesDeFarola;
	std::vector<mulvo::escena::geo::Vector3f> Farolas;   // the lamps of the last build, in the actor's frame
	TObjectPtr<UProceduralMeshComponent> Senales = nullptr;
	TObjectPtr<UProceduralMeshComponent> Asfalto = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> Lentes;
	TObjectPtr<UMaterialInstanceDynamic> MaterialAsfalto = nullptr;
	TObjectPtr<UProceduralMeshComponent> Cerca = nullptr;
	TObjectPtr<UProceduralMeshComponent> Lejos = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulos = nullptr;
	TObjectPtr<UProceduralMeshComponent> Pintura = nullptr;
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Coches;
};
