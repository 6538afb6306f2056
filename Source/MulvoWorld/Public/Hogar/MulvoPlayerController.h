#pragma once
// The player's controller: the player's life, possessions and activities.
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Framework/GameFramework.h"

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

private:
	TObjectPtr<UPhysicsHandleComponent> Asa = nullptr;
	TObjectPtr<UPointLightComponent> LuzDeLaEstufa = nullptr;
	TObjectPtr<AMulvoCuerpo> CuerpoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoAPie = nullptr;
};
