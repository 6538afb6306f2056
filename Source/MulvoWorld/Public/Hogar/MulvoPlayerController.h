#pragma once
// The player's controller: the player's life, possessions and activities.
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Framework/GameFramework.h"

#include <map>
#include <vector>

class AMulvoCuerpo;
namespace mulvo::escena { struct GolpeDeCaida; }
class UPhysicsHandleComponent;
class UPointLightComponent;

// Pages of the pause menu.
enum class EMulvoMenuNivel : uint8 { Principal, Modo, FamiliaPropia, Guardar, Abrir, Ajustes, Controles };
// The four storage places: car boot, shed, wardrobe, chest of drawers.
enum class EMulvoContenedor : uint8 { Maletero, Cobertizo, Armario, Comoda };
// Entries of the pause menu's main page.
enum class EMulvoMenuInicio : uint8 { Continuar, NuevaPartida, Guardar, Abrir, Ajustes, Salir, Mapa };

class AMulvoPlayerController : public APlayerController
{
	MULVO_CLASS(AMulvoPlayerController, APlayerController)
public:
	AMulvoPlayerController();
	~AMulvoPlayerController() override;

	FString NombreDelMundo = "Mi mundo";
	mulvo::escena::ferrovia::EstadoDeMaquinista Maquinista; // the train-driver school; a new game starts it empty

	// Tells the player: until the notice feed is kept, the notice goes to the log ("[MulvoAviso] ...").
	void Avisar(const FString& Texto);
	// A landing that hurt or was rolled off: the notice of it (Altura in cm).
	void AlCaer(const mulvo::escena::GolpeDeCaida& Golpe, double Altura);
	static FString TextoDeCaida(const mulvo::escena::GolpeDeCaida& Golpe, double Altura);

	// ---- The player in the towns: visits, civic acts and the town-hall panel
	struct FActoCivico { int32 Mes = 0; uint8 Tipo = 0; int32 A = 0, B = 0; };
	struct FMunicipioVisitado { int64 ZonaX = 0, ZonaY = 0; int32 Dia = 0; int32 Visitas = 0; };
	// At most one collection at a time; Inicio -1 when none runs.
	struct FRecogidaDeFirmas { int64 ZonaX = 0, ZonaY = 0; uint8 Tipo = 0; int32 Firmas = 0; int32 Inicio = -1; int32 UltimoDia = 0; };
	TArray<FMunicipioVisitado> MunicipiosVisitados;
	std::map<std::pair<int64, int64>, std::vector<FActoCivico>> ActosCivicos; // by the town's zone, in recording order
	void AnotarActoCiudadano(int64 ZonaX, int64 ZonaY, int32 Mes, uint8 Tipo, int32 A, int32 B) { ActosCivicos[{ZonaX, ZonaY}].push_back(FActoCivico{Mes, Tipo, A, B}); }
	FRecogidaDeFirmas RecogidaDeFirmas;
	struct FApoyoDeEspacio { uint64 Espacio = 0; int32 Mes = 0; };
	TArray<FApoyoDeEspacio> EspaciosApoyados; // the protection requests
	TArray<int16> ActividadesConocidas;
	bool PanelDelAyuntamiento = false;
	bool MunicipioVisitado(int64 ZonaX, int64 ZonaY) const;
	// The first arrival: recorded once, with "Llegas a " and the first description line.
	void LlegarAMunicipio(int64 ZonaX, int64 ZonaY, int32 Dia, const TArray<FString>& Descripcion);
	void AvanzarObjetivoDelDia(int32 Tipo, int32 Valor) { (void)Tipo, (void)Valor; }
	void GuardarPartidaLocal() {}
	void AlternarPanel() { PanelDelAyuntamiento = !PanelDelAyuntamiento; }

private:
	TObjectPtr<UPhysicsHandleComponent> Asa = nullptr;
	TObjectPtr<UPointLightComponent> LuzDeLaEstufa = nullptr;
	TObjectPtr<AMulvoCuerpo> CuerpoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoAPie = nullptr;
};
