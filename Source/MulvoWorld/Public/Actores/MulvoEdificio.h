#pragma once
// A village or city building; on a building site also its tower crane, the
// stockpile and the delivery lorry.
#include "Edificios/locales.h"
#include "Framework/Actor.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class AMulvoCuerpo;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct FichaDeRotulo;
	struct MontajeDeEdificio;
	struct ObraDelPueblo;
}
class AMulvoEdificio;
struct FMallaDeEdificio;
struct FMueblesReales;

// Builds the building's meshes from its assembly fitted to the ground under it (cm callback
// relative to the building's origin; empty is flat), crane parts on their pivots.
void ConstruirConAlturas(AMulvoEdificio& Edificio, const mulvo::escena::MontajeDeEdificio& Montaje, const std::function<float(float, float)>& Altura);
// The world position of the centre of the shop counter; false when the assembly has none.
bool CentroDeLoMostrado(const AMulvoEdificio& Edificio, FVector& Centro);

// One named box of a building, mm in the building's frame.
struct FPiezaDeEdificio
{
	int64 Min[3] = {0, 0, 0};
	int64 Max[3] = {0, 0, 0};
	std::string_view Nombre; // static text
};

// What the site's crane is set to do; the works code fills and reads the entries.
struct FTareaDeGrua
{
};

class AMulvoEdificio : public AActor
{
	MULVO_CLASS(AMulvoEdificio, AActor)
public:
	AMulvoEdificio();
	~AMulvoEdificio() override;

	UProceduralMeshComponent* GetFija() const { return Fija; }
	UProceduralMeshComponent* GetRotulo() const { return Rotulo; }

	float TiempoDeObra = 0.f; // seconds
	uint8 EsObra = 0;         // 1 for a building site under construction
	std::vector<FTareaDeGrua> TareasDeGrua;
	std::vector<FPiezaDeEdificio> PiezasDelEdificio;
	// Ground height (engine units) at x, y in the building's frame; may be empty.
	std::function<float(float, float)> AlturaDelTerrenoDeObra;
	// The same callback as the sign board's placing reads it.
	const std::function<float(float, float)>& SueloBajoElEdificio() const { return AlturaDelTerrenoDeObra; }

	// The ground (cm) that the stored callback gives at (x, y) mm; 0 without one.
	float AlturaEn(double XMm, double YMm) const;
	const mulvo::escena::MontajeDeEdificio* GetMontaje() const { return Montaje.get(); }
	float FaseDeGrua = 0.f;

	// A building site's frame: the stockpile's stacks, the crane at its job and the delivery
	// lorry along its route (engine cm). Nothing for another kind of building.
	void AnimarObra(const mulvo::escena::ObraDelPueblo& Obra, int32 Dia, double Minuto, const TArray<FVector>& Ruta, uint64 Semilla);
	AMulvoCuerpo* GetCamion() const { return Camion; }
	USceneComponent* GetCarro() const { return Carro; }
	USceneComponent* GetPivoteGrua() const { return PivoteGrua; }
	uint8 ClaseDeEdificio = 0; // 3: a building site
	int32 DiaDeObra = 0;       // the day the village raised it, or its works started
	// The premises a shop building houses, when it has one.
	bool TieneLocal = false;
	mulvo::escena::Local LocalDelEdificio;
	bool GruaDirigida = false; // once set, the works step turns the crane and the tick leaves it
	int32 PaletsEnAcopio[4] = {-1, -1, -1, -1};
	uint8 CargaEnGancho = 255;
	int32 PaletsDelCamion = -1;
	uint8 CargaDelCamion = 255;

	// The crane's arm rocks while the crane has work.
	void Tick(float DeltaSeconds) override;
	// The sign on the outer face of the union of the "letrero" pieces; nothing without such a piece.
	void PonerLetrero(const mulvo::escena::FichaDeRotulo& Texto);

private:
	friend void InstalarMallaDeEdificio(AMulvoEdificio&, FMallaDeEdificio&&);
	std::unique_ptr<mulvo::escena::MontajeDeEdificio> Montaje;
	std::unique_ptr<FMueblesReales> MueblesReales;
	TObjectPtr<UProceduralMeshComponent> Fija = nullptr;
	TObjectPtr<USceneComponent> PivoteGrua = nullptr;
	TObjectPtr<UProceduralMeshComponent> Pluma = nullptr;
	TObjectPtr<USceneComponent> PivoteBrazo = nullptr;
	TObjectPtr<UProceduralMeshComponent> Brazo = nullptr;
	TObjectPtr<USceneComponent> Carro = nullptr;
	TObjectPtr<UProceduralMeshComponent> Cable = nullptr;
	TObjectPtr<UProceduralMeshComponent> Gancho = nullptr;
	TObjectPtr<UProceduralMeshComponent> PaletGancho = nullptr;
	TObjectPtr<UProceduralMeshComponent> Acopio = nullptr;
	TObjectPtr<AMulvoCuerpo> Camion = nullptr;
	TObjectPtr<UProceduralMeshComponent> PaletsCamion = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulo = nullptr;
};
