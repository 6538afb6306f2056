#pragma once
// The walking player character: its camera, its input actions and its hands; how it walks,
// runs, crouches, jumps, vaults or climbs what is in front, falls, sits and steps.
#include "Framework/GameFramework.h"
#include "Explorador/reglas_del_explorador.h"

#include <string_view>

class UCameraComponent;
class UInputAction;
class UInputComponent;
class UEnhancedInputComponent;
class UInputMappingContext;
struct FEnhancedActionKeyMapping;
struct FInputActionValue;
namespace mulvo::escena { struct ControlDeAccion; struct TablaDeControles; }
class UProceduralMeshComponent;
struct PosturaDeManos;
namespace mulvo::escena { struct PoseDeBrazos; }

class AMulvoExplorador : public ACharacter
{
	MULVO_CLASS(AMulvoExplorador, ACharacter)
public:
	AMulvoExplorador();
	~AMulvoExplorador() override;

	UCameraComponent* GetCamara() const { return Camara; }

	// The per-frame step after the character's own: a climb under way, or the ground, the forced
	// run, breath, the fall apex, the speeds, the eye glide, footsteps, the head bob and the camera.
	void Tick(float DeltaSeconds) override;
	void Landed(const FHitResult& Hit) override;
	void OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) override;
	void OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) override;
	void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0) override;
	// A teleport is no fall: the fall under way and the one the arrival starts are not measured, and a
	// walker put under the surface at the target stands on it (the game mode finds it).
	void TeleportSucceeded(bool bIsATest) override;

	// The movement settings of the current gait, ground and speed factor.
	void ActualizarVelocidad();
	// The walking pace multiplier; a change of 1e-8 or less is ignored.
	void PonerRitmo(float Factor);
	void FijarFactorDeVelocidad(float Factor) { PonerRitmo(Factor); }
	// The jump key: stand up when seated; vault or climb what is in front; else stand up from a crouch, or jump.
	void Saltar();
	// What lies in front: its height and depth and whether the walker fits on it. False when nothing is there.
	bool ProbarObstaculo(mulvo::escena::MedidaDeObstaculo& Medida, FVector& Borde, FVector& Delante) const;
	// Crouching requested (true) or not: the character crouches or stands when there is room.
	void PonerAgachado(bool bAgachado);
	// Sits with the capsule's bottom on the seat, facing the heading (degrees).
	void Sentarse(const FVector& Asiento, float Rumbo);
	void Levantarse();
	// One footstep at that speed, m/s.
	void Pisada(float Velocidad);
	float BajarVista();
	// Up a ladder from its foot, towards the wall, that high: the timed climb over 3.5 s.
	void SubirPorEscalera(const FVector& Pie, const FVector& Direccion, float Altura);

	// Input: the actions and the seven control layers, made once; the controls table mapped into
	// them; the live layers by mask (bit i, layer i); the handlers bound to the action events.
	void NotifyControllerChanged() override;
	void UnPossessed() override;
	void SetupPlayerInputComponent(UInputComponent* Entrada) override;
	// The actions and the seven layers, then the controller's controls table (the factory one without it).
	void CrearControles();
	// The 66 actions (those that also work paused marked) and the seven empty layers.
	void CrearAcciones();
	void AplicarControles(const mulvo::escena::TablaDeControles& Tabla);
	void CambiarCapaDeControles(uint8 Mascara);
	UInputAction* AccionPorNombre(std::string_view Nombre) const;
	// The 66 actions in member order, and the layers (tests and the controls page read them).
	TArray<UInputAction*> Acciones() const;
	const TArray<TObjectPtr<UInputMappingContext>>& GetCapas() const { return Capas; }
	uint8 CapasActivas = 0;

	// Handlers the bindings call; each routes by the controller's state.
	void Mover(const FInputActionValue& Valor);
	void Mirar(const FInputActionValue& Valor);
	void MirarConMando(const FInputActionValue& Valor);
	void PulsarSaltar();
	void SoltarSaltar();
	void PulsarCorrer(uint8 Entrada);
	void SoltarCorrer(uint8 Entrada);
	void PulsarAgacharse(uint8 Entrada);
	void SoltarAgacharse(uint8 Entrada);
	void UsarOBajarDeLaMaquina();
	void MoverRuedaDeLaCarta(const FInputActionValue& Valor);
	// At an aircraft's controls: rudder, throttle and trim follow their axes (0 on release).
	void MoverTimon(const FInputActionValue& Valor);
	void MoverGases(const FInputActionValue& Valor);
	void MoverCompensador(const FInputActionValue& Valor);
	// The whole HUD while the status key is held.
	void PulsarEstado();
	// The quick wheel opened while its key is held, closed (its slot taken) on release.
	void AbrirRuedaRapida();
	void CerrarRuedaRapida();

	// Tuning and state (commands, the controller and tests read and set them).
	float FactorDeVelocidad = 1.f;
	bool QuiereCorrer = false;
	bool QuiereAgacharse = false;
	double Aguante = 1.0;       // breath, 0 to 1
	bool SinAliento = false;
	uint8 SueloBajoLosPies = 0; // mulvo::escena::TipoDeSuelo
	float RelojDelSuelo = 0.f;
	float EsperaParaCorrer = 0.f; // after a hard landing: no running or jumping
	float CarreraForzada = 0.f;   // seconds of running forward left (mulvo.Correr)
	bool EstaSentado = false;
	float DesfaseDeOjos = 0.f;    // cm on the camera height, gliding back to 0
	float AgachadoDePose = 0.f;   // cm the arms' pose lowers the view
	double RecorridoDeCabeceo = 0.0;
	float RelojDelPaso = 0.f;
	int32 NumeroDePaso = 0;
	uint8 SueloDelPaso = 255;
	double AlturaDeInicioDeCaida = 0.0; // the highest point of the fall under way
	double UltimaAltura = -1e12;
	bool CaidaCuenta = false;           // the fall under way is measured
	bool LlegadaSinCaida = false;       // from a teleport until he walks, jumps or is lifted: no fall is measured
	bool Trepando = false;
	uint8 TipoDeTrepa = 0;              // 1 vault over, 2 climb onto
	double AltoDelObstaculo = 0.0;
	double FondoDelObstaculo = 0.0;
	bool HuecoDePieEncima = true;
	bool HuecoAgachadoEncima = true;
	double ProgresoDeTrepa = 0.0;
	double DuracionDeTrepa = 0.5;
	FVector InicioDeTrepa;
	FVector DireccionDeTrepa{1, 0, 0};
	bool AgacharseAlAcabar = false;
	// The same state as the walking, climbing and falling rules name it.
	float& CarreraDePrueba() { return CarreraForzada; }
	float& DesfaseDeVista() { return DesfaseDeOjos; }
	double& InicioDeCaida() { return AlturaDeInicioDeCaida; }
	double& AlturaDeTrepa() { return AltoDelObstaculo; }
	double& FondoDeTrepa() { return FondoDelObstaculo; }
	bool& AgacharseAlFinal() { return AgacharseAlAcabar; }

	// The hands in front of the camera, the load between them and the labour's tool.
	void CrearManos();
	void ColocarManos(const PosturaDeManos& P);
	// The arms' pose of the frame: hands relative to the camera, the view lowered by Agachado, the load at
	// the hands' midpoint and the tool turned by its swing.
	void PonerPose(const mulvo::escena::PoseDeBrazos& Pose);
	// The kind and count drawn between the hands (nothing is rebuilt for a repeat).
	void MostrarCarga(uint8 Tipo, int32 Cantidad);
	void PonerCargaEnMano(uint8 Tipo, int32 Cantidad) { MostrarCarga(Tipo, Cantidad); }
	void PonerHerramienta(uint8 Tipo);
	void PonerHerramientaDeLabor(int32 Labor);
	void FijarCampoDeVision(float Grados);
	UProceduralMeshComponent* GetManoI() const { return ManoI; }
	UProceduralMeshComponent* GetManoD() const { return ManoD; }
	UProceduralMeshComponent* GetCargaEnMano() const { return CargaEnMano; }
	UProceduralMeshComponent* GetHerramienta() const { return Herramienta; }
	bool CargaGirando = false;
	uint8 TipoDeCargaMostrada = 0;
	int32 CantidadMostrada = 0;
	uint8 HerramientaMostrada = 255;
	bool ManosCreadas = false;

private:
	// The triggers and modifiers belong to the layer, which frees them when it is emptied.
	void AnadirDisparador(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, uint8 Modo);
	void MapearEjes(const mulvo::escena::ControlDeAccion& Fila, UInputMappingContext* Capa, float ZonaMuerta);
	void MapearParDeTeclas(UInputMappingContext* Capa, const UInputAction* Accion, const char* Positiva, const char* Negativa, bool bIntercambiar);
	void MapearTeclaDeEje(UInputMappingContext* Capa, const UInputAction* Accion, std::string_view Tecla, bool bNegar);
	void AnadirNegacion(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, bool bX, bool bY);
	void AnadirZonaMuerta(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, float Umbral);
	void AnadirIntercambioDeEjes(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo);
	void QuitarCapasDelJugador();
	// The one-line bindings of running and crouching, keyboard (0) and pad (1).
	void EnvoltoriosDeCorrerYAgacharse(UEnhancedInputComponent* Entrada);
	void PasoDeTrepa(float Dt);
	void PonerCamara(double Lateral, double Vertical);
	mulvo::escena::Marcha MarchaActual() const;

	TObjectPtr<UCameraComponent> Camara = nullptr;
	TArray<TObjectPtr<UInputMappingContext>> Capas;
	TObjectPtr<UInputAction> AccionMover = nullptr, AccionMirar = nullptr, AccionMirarMando = nullptr, AccionCorrerMando = nullptr,
		AccionAgacharse = nullptr, AccionAgacharseMando = nullptr, AccionOrientar = nullptr, AccionUsarMantener = nullptr,
		AccionSoltar = nullptr, AccionLanzar = nullptr, AccionColocar = nullptr, AccionRuedaRapida = nullptr, AccionPatada = nullptr;
	TArray<TObjectPtr<UInputAction>> AccionesHueco;
	TObjectPtr<UInputAction> AccionNavArriba = nullptr, AccionNavDerecha = nullptr, AccionNavAbajo = nullptr, AccionNavIzquierda = nullptr,
		AccionSaltar = nullptr, AccionCorrer = nullptr, AccionAyuda = nullptr, AccionConfiguracion = nullptr, AccionMenuAcciones = nullptr,
		AccionDetalle = nullptr, AccionCerrar = nullptr, AccionSensibilidadMas = nullptr, AccionSensibilidadMenos = nullptr,
		AccionMundo1 = nullptr, AccionMundo2 = nullptr, AccionMundo3 = nullptr, AccionMundo4 = nullptr, AccionMundo5 = nullptr,
		AccionFundar = nullptr, AccionGuia = nullptr, AccionConfirmar = nullptr, AccionCambiarMano = nullptr, AccionLlave = nullptr,
		AccionFrenoMano = nullptr, AccionVistaCoche = nullptr, AccionApero = nullptr, AccionEnganche = nullptr, AccionPlaza = nullptr,
		AccionTimon = nullptr, AccionGases = nullptr, AccionCompensador = nullptr, AccionFlapsAbajo = nullptr, AccionFlapsArriba = nullptr,
		AccionTren = nullptr, AccionFrenos = nullptr, AccionFrenoAparcamiento = nullptr, AccionPilotoAutomatico = nullptr,
		AccionCamaraTren = nullptr, AccionMarchaAtras = nullptr, AccionCambio = nullptr, AccionPropiedades = nullptr, AccionFinca = nullptr,
		AccionTrabajo = nullptr, AccionCarta = nullptr, AccionBorrarRuta = nullptr, AccionEstado = nullptr, AccionMochila = nullptr,
		AccionRueda = nullptr, AccionAyuntamiento = nullptr;
	TObjectPtr<UProceduralMeshComponent> ManoI = nullptr, ManoD = nullptr, CargaEnMano = nullptr, Herramienta = nullptr;
};
