#pragma once
// The player's house and the neighbours' houses.
#include "Framework/Actor.h"

#include <functional>
#include <memory>

class UBoxComponent;
class UMaterialInstanceDynamic;
class UPointLightComponent;
class UProceduralMeshComponent;
struct MallaDeCajas;
struct FMueblesReales;

namespace mulvo::escena
{
	struct FichaDeCasa;
}

class AMulvoCasa : public AActor
{
	MULVO_CLASS(AMulvoCasa, AActor)
public:
	AMulvoCasa();
	~AMulvoCasa() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UProceduralMeshComponent* GetMallaPuerta() const { return MallaPuerta; }
	UProceduralMeshComponent* GetMallaEscalera() const { return MallaEscalera; }
	UProceduralMeshComponent* GetMallaMuebles() const { return MallaMuebles; }
	UBoxComponent* GetRampa() const { return Rampa; }
	UPointLightComponent* GetLuzInterior() const { return LuzInterior; }
	// Whether the leaf of the open door (which lets one through) stands across the line of sight from A to B.
	bool HojaEntre(const FVector& A, const FVector& B) const;

	// Rebuilds the whole house from its record over the ground (local x, y cm -> height cm; empty is flat at 0).
	void Construir(const mulvo::escena::FichaDeCasa& Ficha, int32 Indice, bool bPuertaAbierta, const std::function<float(float, float)>& Suelo);
	void EncenderLuzInterior(bool bEncendida);
	void EncenderLuz(bool bEncendida) { EncenderLuzInterior(bEncendida); }
	// A point inside the footprint is lifted to stand on the floor; heights are rounded to the millimetre.
	FVector SobreElSuelo(const FVector& Punto, float MitadDeAltura) const;
	// Collision cooked at once, so that what the house's build makes is solid when it returns.
	void MallaSinCocinadoAsincrono();

	// The house's measures (cm) and its door.
	float Ancho = 800.f, Fondo = 600.f, AltoDeMuro = 280.f, AnchoDePuerta = 160.f, AltoDePuerta = 210.f, NivelDelSuelo = 140.f,
	      GrosorDeMuro = 25.f, FinDeEscalera = 600.f;
	int32 IndiceDeCasa = 0;
	int32 DiaDeObra = 0;
	bool TieneFamilia = true;
	bool PuertaCerrada = false;
	float AnguloDePuerta = 0.f;
	float AnguloObjetivo = 0.f;
	// The door's measures as its tick and its mesh read them: the target angle, the house's extent
	// along x (the front wall's outer face at half of it) and the sill's height.
	float& AnguloObjetivoDePuerta() { return AnguloObjetivo; }
	float FondoDeCasa() const { return Ancho; }
	float AlturaDeUmbral() const { return NivelDelSuelo; }

	// Door commands: each wakes the tick, which swings the door there and sleeps again.
	void AbrirPuerta();
	// Ajar when shut, shut when ajar.
	void EntornarPuerta();
	void CerrarPuerta();
	// The door leaf and handle at the current angle; the door blocks only when nearly shut.
	void ActualizarPuerta();
	void MallaDePuerta() { ActualizarPuerta(); }
	void Tick(float DeltaSeconds) override;

private:
	void AnadirCaja(int32 Seccion, const FVector& A, const FVector& B, const FLinearColor& Color);
	void AnadirPeldano(MallaDeCajas& Escalera, double X0, double X1, double Abajo, double Arriba, double MedioAncho);
	void ConstruirEscalera(double Inicio, double MedioAncho, double Arriba, int32 Peldanos, double Huella, double Tabica,
	                       const std::function<float(float, float)>& Suelo);
	void AnadirBarandilla(double X0, double X1, double Y0, double Y1);
	void AnadirVentanaTrasera(double Muro, double CentroY);
	void AnadirVentanaDeCostado(double Muro, double CentroX);
	std::unique_ptr<MallaDeCajas> Secciones[2];
	std::unique_ptr<FMueblesReales> MueblesReales; // what the last furnishing made

	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaPuerta = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaEscalera = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaMuebles = nullptr;
	TObjectPtr<UBoxComponent> Rampa = nullptr;
	TObjectPtr<UPointLightComponent> LuzInterior = nullptr;
	// Made once: the door is rebuilt every frame while it swings.
	UMaterialInstanceDynamic* MaterialPuerta = nullptr;
};
