#pragma once
// An aircraft: a root to which the builder attaches its pieces and lamps.
#include "Framework/Actor.h"
#include "Render/ProceduralMeshComponent.h"

#include <memory>
#include <vector>

class UPointLightComponent;
class UProceduralMeshComponent;
class UMaterialInstanceDynamic;
class UTexture2D;
namespace mulvo::escena::aviacion
{
	struct ModeloDeAvion;
}
namespace mulvo::escena::geo
{
	struct MallaGeo;
	struct Vector3f;
}
namespace mulvo::escena
{
	struct LienzoDePanel;
}
namespace mulvo::escena::aviacion
{
	struct CabinaDeAvion;
	struct ZonaActualizada;
}

// The sections of a model's pieces made apart from the actor, on any thread, for Construir: one
// per piece (empty for a piece without a mesh), and the cooked collision of the fixed structure.
struct FPiezasDeAeronave
{
	TArray<FProcMeshSection> Secciones;
	std::vector<std::shared_ptr<FBvhDeTriangulos>> Arboles;
	bool bHechas = false;
};

class AMulvoAeronave : public AActor
{
	MULVO_CLASS(AMulvoAeronave, AActor)
public:
	AMulvoAeronave();
	~AMulvoAeronave() override;

	USceneComponent* GetRaiz() const { return Raiz; }

	// Moves its own controls for display.
	bool EnExposicion = false;
	float Tiempo = 0.f;         // seconds
	// The same state as the per-frame step reads it.
	bool& MandosDeExhibicion() { return EnExposicion; }
	float& TiempoDeAeronave() { return Tiempo; }
	float AnguloDeHelice = 0.f; // degrees
	float Regimen = 0.f;        // throttle
	float Tren = 1.f;           // landing-gear extension, 1 down
	TArray<uint8> TiposDePieza;
	TArray<FVector> EjesDePieza;
	TArray<uint8> TiposDeLuz;

	// Spins the propellers by the throttle and flashes the beacons and strobes; on show, plays the controls.
	void Tick(float DeltaSeconds) override;
	// Rebuilds the parts (only the fixed structure collides) and the lamps; the cockpit is kept.
	// Preparadas, when given, are the pieces' sections made ahead (PrepararPiezas), taken over.
	void Construir(const mulvo::escena::aviacion::ModeloDeAvion& Modelo, FPiezasDeAeronave* Preparadas = nullptr);
	// The costly part of Construir, the pieces' sections and the fixed structure's collision, on any thread.
	static void PrepararPiezas(const mulvo::escena::aviacion::ModeloDeAvion& Modelo, FPiezasDeAeronave& Salida);
	// A cockpit interior without panel or controls.
	// The interior (drawn on both faces) and, when given, an outer skin seen from inside it
	// (drawn on its outer faces only, so its inside never hides the view).
	void PonerCabina(const mulvo::escena::geo::MallaGeo& Interior, const mulvo::escena::geo::MallaGeo* PorFuera = nullptr);
	// The passenger cabin's lamps at those points (cm, the aircraft's frame), in place of any
	// earlier ones; they light the inside and show and hide with it.
	void PonerLamparasDeCabina(const std::vector<mulvo::escena::geo::Vector3f>& Puntos);
	// The flyable cockpit: interior, instrument faces with the panel texture, and every control pivot.
	void PonerCabinaConPanel(const mulvo::escena::aviacion::CabinaDeAvion& Cabina);
	// Uploads the changed squares of the painted panel (all of it for an empty list), clipped to the
	// picture; nothing when the panel texture has another size.
	void ActualizarTexturaPanel(const mulvo::escena::LienzoDePanel& Imagen, const std::vector<mulvo::escena::aviacion::ZonaActualizada>& Zonas);
	// Yoke roll, stick or yoke pitch, stick roll, left and right pedal travel, throttle 0..1; and the
	// yaw string's angle in degrees.
	void ColocarMandos(const double Posiciones[6], float Hilo);
	// A control pivot at the position with the mesh under it.
	USceneComponent* AnadirPivoteDeMando(const mulvo::escena::geo::MallaGeo& Malla, const FVector& Posicion);
	UTexture2D* GetTexturaPanel() const { return TexturaPanel; }

	bool MandoDePalanca = true;
	TArray<FVector> BasesMando;
	TArray<FVector> BasesPedal;
	FVector GasesDesde, GasesHasta;

	// Inside, the cockpit and its controls show and the fixed outside parts hide.
	void MostrarCabina(bool bDentro);
	// Roll, pitch and yaw inputs, flaps (degrees), gear (0 up, 1 down) and throttle.
	void MoverSuperficies(float Alabeo, float Cabeceo, float Guinada, float Flaps, float TrenAbajo, float Gases);

private:
	// Tests put parts, lamps and a cockpit in place of the builder.
	friend struct FPruebaDeAeronave;

	TObjectPtr<USceneComponent> Raiz = nullptr;
	TArray<TObjectPtr<UProceduralMeshComponent>> Piezas;
	TArray<TObjectPtr<UPointLightComponent>> Luces;
	TObjectPtr<UProceduralMeshComponent> Cabina = nullptr;
	TArray<TObjectPtr<UPointLightComponent>> LamparasDeCabina;
	TObjectPtr<UProceduralMeshComponent> Esferas = nullptr;
	TObjectPtr<UTexture2D> TexturaPanel = nullptr;
	TObjectPtr<UTexture2D> TexturaRotulos = nullptr;
	TObjectPtr<UMaterialInstanceDynamic> MaterialPanel = nullptr;
	TArray<TObjectPtr<USceneComponent>> PivotesPalanca;
	TArray<TObjectPtr<USceneComponent>> PiezasDeMando;
	TArray<TObjectPtr<USceneComponent>> PivotesMando;
	TObjectPtr<USceneComponent> PivoteGases = nullptr;
	TArray<TObjectPtr<USceneComponent>> PivotesPedal;
	TObjectPtr<USceneComponent> PivoteHilo = nullptr;
};
