#pragma once
// The road network: one mesh per loaded cell, built from the cell's road
// content when the cell loads and destroyed with it; the cell statistics, the
// signs placed in the loaded cells and the prepared road input of the last
// near cell; and the lights of its lamp posts at night.
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"
#include "RedVial/eje_via.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/lotes_de_celda.h"
#include "Urbanismo/luces_de_farolas.h"
#include "RedVial/vistas_de_piezas.h"

#include <cstdint>
#include <memory>
#include <vector>

class UMaterialInstanceDynamic;
class UPointLightComponent;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct AltaTensionEnCelda;
	struct CeldaVialConstruida;
	struct MallaCelda;
	struct PiezaAplazada;
	struct RedDeCelda;
	struct RedEnlazada;
	struct RedDeCeldaEntrada;
	struct ZonaUrbana;

	// Z-order key of a cell: the low 32 bits of each index, sign flipped, x on the even bits.
	uint64_t clave_de_celda(int64_t X, int64_t Y);
	// The metal material the machinery shares, kept for the whole run.
	UMaterialInstanceDynamic* material_de_superficie_comun();
}

// One road sign placed in a loaded cell.
struct SenalColocada
{
	FVector Posicion; // foot, world
	FVector Frente;   // horizontal, unit
	FString Nombre;   // "kind text text2", line breaks as " / "
};

// A road cell's component sections made on a worker from its built meshes: what MontarCelda
// would otherwise copy out of them on the game thread.
struct FSeccionesDeCeldaVial
{
	FProcMeshSection Asfalto;
	bool ConAsfalto = false;
	mulvo::escena::SeccionesDeLotes Lotes;
	// The cell component's collision tree, cooked from these sections: its first trace cooks nothing.
	std::shared_ptr<FBvhDeTriangulos> Arbol;
};

class AMulvoRedVial : public AActor
{
	MULVO_CLASS(AMulvoRedVial, AActor)
public:
	static constexpr int32 MaximoDeSenales = 4000;

	AMulvoRedVial();
	~AMulvoRedVial() override;

	// Builds the cell's mesh; Preparada, when given, is taken over (left empty).
	void CargarCelda(const mulvo::escena::MallaCelda& Celda, const std::vector<mulvo::escena::EjeVia>& Ejes,
	                 const std::vector<mulvo::escena::ZonaUrbana>& Zonas, int32 Dia, const mulvo::escena::AltaTensionEnCelda* AltaTension,
	                 const FMulvoGlobalCoord& Origen, mulvo::escena::RedDeCelda* Preparada);
	// The same from road meshes made on a worker: construir_celda_vial's output (taken over) and
	// answer, and the viewpoints it registered, held back until now.
	// Secciones, when given, are the meshes' sections made ahead by PrepararSecciones (taken over).
	void CargarCeldaConstruida(const mulvo::escena::MallaCelda& Celda, mulvo::escena::CeldaVialConstruida& Construida, bool bConContenido,
	                           const std::vector<mulvo::escena::PiezaAplazada>& Piezas, FSeccionesDeCeldaVial* Secciones = nullptr);
	// The sections of a built cell's meshes, on any thread (the batches' tangents are recomputed in place).
	static void PrepararSecciones(mulvo::escena::CeldaVialConstruida& Construida, FSeccionesDeCeldaVial& Salida);
	// Any record starting with the cell's x and y.
	template <typename T> void DescargarCelda(const T& Celda) { DescargarClave(mulvo::escena::clave_de_celda(Celda.X, Celda.Y)); }
	void DescargarCelda(const mulvo::escena::MallaCelda& Celda);
	void DescargarTodo();
	// Everything loaded goes, as when the origin moves.
	void VaciarTodo();

	const TArray<SenalColocada>& SenalesColocadasEnCeldas() const { return SenalesColocadas; }
	const TMap<uint64, TObjectPtr<UProceduralMeshComponent>>& CeldasCargadas() const { return Celdas; }
	const TMap<uint64, int32>& MetrosDeCadaCelda() const { return MetrosPorCelda; }
	const TMap<uint64, int32>& SenalesDeCadaCelda() const { return SenalesPorCelda; }
	int32 TotalDeMetros() const { return MetrosCargados; }
	int32 TotalDeSenales() const { return SenalesCargadas; }
	UMaterialInstanceDynamic* MaterialDeAsfalto() const { return Asfalto; }
	const mulvo::escena::RedDeCeldaEntrada* RedDeLaUltimaCelda() const { return RedPreparada.get(); }
	int32 DiaDeLaRed() const { return DiaDeRed; }

	// Lights the lamp posts of the loaded cells by the game's hour.
	void Tick(float DeltaSeconds) override;
	// The lamp posts at an hour for a player at Jugador (world), as the towns' street lamps: the
	// actor's few lights stand at the lamps nearest the player from dusk on, dark by day.
	void EncenderFarolas(double Hora, const FVector& Jugador);
	static constexpr int32 LucesDeFarolas = mulvo::escena::LucesPorPoolDeFarolas;
	const TArray<TObjectPtr<UPointLightComponent>>& GetLucesDeFarolas() const { return LucesDeFarola; }
	// The lamps of the loaded cells' lamp posts, in the actor's frame, in the order their cells loaded.
	const std::vector<mulvo::escena::geo::Vector3f>& GetLamparas() const { return Lamparas; }

private:
	void MontarCelda(const mulvo::escena::MallaCelda& Celda, mulvo::escena::CeldaVialConstruida& C, FSeccionesDeCeldaVial* Secciones = nullptr);
	void DescargarClave(uint64 Clave);

	TMap<uint64, TObjectPtr<UProceduralMeshComponent>> Celdas; // by cell key
	TMap<uint64, int32> MetrosPorCelda;
	TMap<uint64, int32> SenalesPorCelda;
	std::unique_ptr<mulvo::escena::RedDeCeldaEntrada> RedPreparada;
	uint64 HuellaDeEjes = 0;
	int32 DiaDeRed = -1;
	TObjectPtr<UMaterialInstanceDynamic> Asfalto = nullptr;
	int32 MetrosCargados = 0;
	int32 SenalesCargadas = 0;
	TArray<SenalColocada> SenalesColocadas;
	// Which cell listed each sign, so a dropped cell's signs leave the list with it.
	TArray<uint64> ClaveDeSenal;
	std::vector<mulvo::escena::geo::Vector3f> Lamparas;
	std::vector<uint64> ClaveDeLampara;   // the cell of each lamp
	// The viewpoints each cell registered, taken back when the cell goes: a rebuilt or dropped
	// cell leaves no viewpoint at a piece that is no longer drawn.
	TMap<uint64, std::vector<mulvo::escena::PiezaAplazada>> PiezasPorCelda;
	TArray<TObjectPtr<UPointLightComponent>> LucesDeFarola;
};
