#pragma once
// The game mode of the main scene: it owns the world simulation and the world actors.
#include "Framework/GameFramework.h"

class ADirectionalLight;
class AExponentialHeightFog;
class AMulvoCasa;
class AMulvoCercados;
class AMulvoCuerpo;
class AMulvoEdificio;
class AMulvoHitoVida;
class AMulvoHuella;
class AMulvoMunicipio;
class AMulvoObjetoMundo;
class AMulvoRedVial;
class AMulvoTerrenoActor;
class AMulvoUrbanismo;
class AMulvoVegetacion;
class AMulvoVida;
class APointLight;
class APostProcessVolume;
class ASkyAtmosphere;
class ASkyLight;
class UAudioComponent;
class UProceduralMeshComponent;
class USoundWaveProcedural;
class UTexture2D;

class AMulvoPrimeraEscenaGameMode : public AGameModeBase
{
	MULVO_CLASS(AMulvoPrimeraEscenaGameMode, AGameModeBase)
public:
	AMulvoPrimeraEscenaGameMode();
	~AMulvoPrimeraEscenaGameMode() override;

private:
	TArray<TObjectPtr<AMulvoCuerpo>> CochesDeLinea;
	TMap<uint64, TObjectPtr<AMulvoCuerpo>> TrenesPorSalida;
	TObjectPtr<UProceduralMeshComponent> CarasDeVia = nullptr;
	TObjectPtr<UTexture2D> TexturaDeCarasDeVia = nullptr;
	TObjectPtr<UProceduralMeshComponent> RotulosDeVia = nullptr;
	TObjectPtr<UTexture2D> TexturaDeRotulos = nullptr;
	TObjectPtr<UProceduralMeshComponent> TeleindicadoresDeVia = nullptr;
	TObjectPtr<UTexture2D> TexturaDeTeleindicadores = nullptr;
	TObjectPtr<AMulvoMunicipio> RelojesVista = nullptr;
	TObjectPtr<AMulvoCuerpo> InteriorDelViaje = nullptr;
	TObjectPtr<AMulvoCuerpo> PupitreVisto = nullptr;
	TObjectPtr<AMulvoMunicipio> AgujasVistas = nullptr;
	TObjectPtr<AMulvoCuerpo> TrenConducido = nullptr;
	TObjectPtr<AMulvoCuerpo> LocoManiobra = nullptr;
	TObjectPtr<AMulvoCuerpo> VagonesManiobra = nullptr;
	TArray<TObjectPtr<UAudioComponent>> VocesDeTren;
	TArray<TObjectPtr<USoundWaveProcedural>> OndasDeTren;
	TObjectPtr<AMulvoMunicipio> LucesDeSenalesVista = nullptr;
	TArray<TObjectPtr<AMulvoCuerpo>> TrenesDeGaleria;
	TArray<TObjectPtr<AMulvoCuerpo>> GenteDeMunicipio;
	TArray<TObjectPtr<AMulvoCuerpo>> CochesDeMunicipio;
	TObjectPtr<AMulvoMunicipio> ViaVista = nullptr;
	TObjectPtr<AMulvoMunicipio> ViaDetalle = nullptr;
	TObjectPtr<AMulvoMunicipio> BarrerasVista = nullptr;
	TObjectPtr<AMulvoMunicipio> SalaVista = nullptr;
	TArray<TObjectPtr<APointLight>> LucesDeSala;
	TObjectPtr<AMulvoMunicipio> LocalVista = nullptr;
	TArray<TObjectPtr<APointLight>> LucesDeLocal;
	TObjectPtr<AMulvoCuerpo> Dependiente = nullptr;
	TArray<TObjectPtr<AMulvoCuerpo>> ClientesDelLocal;
	TMap<uint64, TObjectPtr<AMulvoMunicipio>> MunicipiosVistos;
	TMap<uint64, TObjectPtr<AMulvoMunicipio>> AerodromosVistos;
	TObjectPtr<AMulvoMunicipio> AldeaVista = nullptr;
	TObjectPtr<AMulvoCercados> Cercados = nullptr;
	TObjectPtr<AMulvoTerrenoActor> Terreno = nullptr;
	TObjectPtr<AMulvoVegetacion> Vegetacion = nullptr;
	TObjectPtr<AMulvoRedVial> RedVial = nullptr;
	TObjectPtr<APlayerStart> Aparicion = nullptr;
	TArray<TObjectPtr<AMulvoHitoVida>> Hitos;
	TObjectPtr<AMulvoCasa> Casa = nullptr;
	TArray<TObjectPtr<AMulvoObjetoMundo>> Objetos;
	TArray<TObjectPtr<AMulvoObjetoMundo>> Entorno;
	TArray<TObjectPtr<AMulvoCasa>> CasasVecinas;
	TArray<TObjectPtr<AMulvoEdificio>> Edificios;
	TObjectPtr<AMulvoVida> Vida = nullptr;
	TObjectPtr<AMulvoUrbanismo> Urbanismo = nullptr;
	TArray<TObjectPtr<AMulvoEdificio>> EdificiosCiudad;
	TObjectPtr<AMulvoEdificio> EdificioConcesionario = nullptr;
	TMap<int32, TObjectPtr<AMulvoCuerpo>> CochesEnExplanada;
	TObjectPtr<AMulvoCuerpo> Portacoches = nullptr;
	TArray<TObjectPtr<AMulvoCuerpo>> CochesEnPortacoches;
	TObjectPtr<AMulvoCuerpo> CocheEnPreparacion = nullptr;
	TObjectPtr<AMulvoCuerpo> FurgonetaDePiezas = nullptr;
	TObjectPtr<AMulvoCuerpo> FurgonetaFerreteria = nullptr;
	TArray<TObjectPtr<AMulvoObjetoMundo>> Mojones;
	TArray<TObjectPtr<AMulvoHuella>> HuellasDelCampo;
	TArray<TObjectPtr<AMulvoHuella>> HuellasDeSituacion;
	TObjectPtr<AMulvoCuerpo> Cisterna = nullptr;
	TObjectPtr<AMulvoCuerpo> Butanero = nullptr;
	TArray<TObjectPtr<AMulvoCuerpo>> Campos;
	TObjectPtr<AMulvoCuerpo> TractorDelCampo = nullptr;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposDeFincas;
	TArray<TObjectPtr<AMulvoCuerpo>> MaquinasDeLabor;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposDeGaleriaAgraria;
	TArray<TObjectPtr<AMulvoCuerpo>> Rebano;
	TObjectPtr<ADirectionalLight> Sol = nullptr;
	TObjectPtr<ADirectionalLight> Luna = nullptr;
	TObjectPtr<ASkyLight> LuzDeCielo = nullptr;
	TObjectPtr<ASkyAtmosphere> Atmosfera = nullptr;
	TObjectPtr<AExponentialHeightFog> Niebla = nullptr;
	TObjectPtr<APostProcessVolume> Exposicion = nullptr;
};
