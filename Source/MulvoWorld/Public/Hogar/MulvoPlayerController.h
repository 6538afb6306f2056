#pragma once
// The player's controller: the player's life, possessions and activities.
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Framework/GameFramework.h"
#include "Hogar/ajustes_del_juego.h"
#include "Ferrocarril/fecha_civil.h"
#include "Hogar/feed_de_avisos.h"
#include "Manos/tabla_de_controles.h"

class AMulvoCuerpo;
namespace mulvo::escena
{
	struct Curso;
	struct GolpeDeCaida;
}
class UPhysicsHandleComponent;
class UPointLightComponent;

// Pages of the pause menu.
enum class EMulvoMenuNivel : uint8 { Principal, Modo, FamiliaPropia, Guardar, Abrir, Ajustes, Controles };
// The four storage places: car boot, shed, wardrobe, chest of drawers.
enum class EMulvoContenedor : uint8 { Maletero, Cobertizo, Armario, Comoda };
// Entries of the pause menu's main page.
enum class EMulvoMenuInicio : uint8 { Continuar, NuevaPartida, Guardar, Abrir, Ajustes, Salir, Mapa };

// The player's aircraft control inputs between frames; the aircraft step reads them and clears the requests.
struct FMandosDeCabina
{
	double Palanca[2] = {0.0, 0.0};
	double HoraDeLaPalanca = -1.0;
	float Timon = 0.f;
	float Gases = 0.f;
	float Compensador = 0.f;
	bool Frenos = false;
	int32 PuntosDeFlaps = 0;
	bool PedirTren = false;
	bool PedirFrenoDeAparcamiento = false;
	bool PedirPilotoAutomatico = false;
	bool PedirVista = false;
};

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

	void PlayerTick(float DeltaTime) override;

	// ---- Notices (MulvoPlayerController_Avisos.cpp)
	// Takes the category from the text and posts it. Every notice posted is also logged
	// as "[MulvoAviso] <text>".
	int64 AvisarConCategoria(const FString& Texto);
	int64 AvisarEnFeed(const FString& Texto, CategoriaDeAviso Categoria);
	FeedDeAvisos Avisos;
	// 1.0, 1.2 or 1.4 for the notice size setting.
	float EscalaDeAvisos() const;

	// ---- What the HUD asks (MulvoPlayerController_Hud.cpp)
	// Opacity of a HUD panel (0-5) in the interface setting: a panel whose content changed
	// shows for 8 s and fades over 0.6 s in the contextual interface.
	float FundidoDePanel(int32 Panel, bool bBandera) const;
	void MarcarContenidoDePanel(int32 Panel, uint64 Hash);
	// The situation-dependent layers fade in over 0.4 s after a change.
	float FundidoDeSituacion() const;
	void CambiarSituacionDelHud(uint8 Situacion);
	double TiempoDelMundo() const;
	static constexpr int32 NumPaneles = 6;
	double AperturaDePanel[NumPaneles] = {-1e12, -1e12, -1e12, -1e12, -1e12, -1e12};
	uint64 HashDePanel[NumPaneles] = {};
	bool bHashDePanel[NumPaneles] = {};
	double NivelVerTodo = 0; // towards 1 while "ver todo" is held (VerTodoElHud), towards 0 otherwise
	uint8 SituacionDelHud = 0; // 0 calle ... 6 taxi
	double CambioDeSituacion = -1e12;
	AjustesDelJuego Ajustes;
	// State the game's own parts own; until they land it reads as before any game.
	EMulvoMenuNivel NivelDelMenu = EMulvoMenuNivel::Principal;
	bool bCapturandoMiniatura = false;
	bool bReanudada = false;
	bool bCartaDeMensaje = false; // a letter
	bool bBienvenida = false;
	const mulvo::escena::Curso* Curso() const { return CursoActual; }
	const mulvo::escena::Curso* CursoActual = nullptr; // null: no game in course
	int32 Dinero = 0;            // pesetas of the life record
	int32 Existencias[5] = {};   // wood, stone, water, food, earth
	bool bLlevaMovil = false;
	// The civil date of today's game day (1 January 1996 without a game mode).
	mulvo::escena::FechaCivil FechaDeJuego() const;
	// A click on a HUD box by its name ("menu_3"); the pages and panels that act on it land later.
	void Boton(const FString& Nombre) { (void)Nombre; }
	FString TextoDeObjetivosDelDia() const { return FString(); }

	// What the walker's input reads: the player's situation, settings and controls.
	bool CartaAbierta = false;
	bool Conduciendo = false;
	bool EnLaMaquina = false;
	bool EnLaCabinaDelTren = false;
	bool EnLaCabina = false;
	bool EnElSalto = false;
	bool RuedaAbierta = false;
	bool JugandoALosBolos = false;
	bool MenuAbierto = false;   // the pause menu; the game starts with it closed until the menu flow lands
	bool AccionEnCurso = false; // a timed action under way: walking waits for it
	bool VerTodoElHud = false;
	bool PropiedadesAbiertas = false;
	bool TrabajoAbierto = false;
	float SensibilidadDelRaton = 1.0f;
	bool InvertirY = false;
	mulvo::escena::TablaDeControles TablaDeControles;
	FMandosDeCabina MandosDeCabina;

	// Operations the walker's input routes to (MulvoPlayerController_Entrada.cpp).
	void PisarEmbrague(bool bPisado);
	void GirarLlave(bool bPulsada);
	void FrenoDeMano();
	void CambiarVista();
	void MeterMarcha(int32 Marcha);
	void CambiarTipoDeCambio();
	void PulsarEscape();
	void AbrirPropiedades();
	void AlternarFinca();
	void AbrirTrabajo();
	void AlternarCarta();
	void BorrarRutaDeLaCarta();
	void AlternarMochila();
	void AlternarPanel();
	void RuedaDelRaton(int32 Paso);
	void Ayuda();
	void AlternarPanelDeSensibilidad();
	void SiguientePagina();
	void AlternarIndicadorDelHud();
	void CambiarSensibilidad(float Paso);
	void PulsarNumero(int32 Numero);
	void PulsarUsar();
	void MantenerUsar();
	void SoltarUsar();
	void Soltar();
	void PulsarLanzar();
	void SoltarLanzar();
	void EmpezarVistaPrevia();
	void QuitarVistaPrevia();
	void AbrirRueda();
	void CerrarRueda();
	void MoverRueda(double X, double Y);
	void Patada();
	void UsarHueco(int32 Hueco);
	void AlternarGuia();
	void MirarAlObjetivo();
	void NavegarMenu(int32 Direccion);
	void ConfirmarEnMenu();
	void GuardarEnLaMochila();
	void DesplazarCarta(double X, double Y);
	void CentrarCartaEnElJugador();
	void EntradaDelCoche(double X, double Y);
	void MoverPalanca(double X, double Y);
	void MoverBolo(double X, double Y);
	void ApuntarBolo(double X);
	void SolicitarPanel();
	void AlTomarElExplorador();
	// Hands the controls table to the walker, which maps it again.
	void AplicarControles();
	// The last 32 of the operations above that have not landed yet, as "Name(args)", oldest first.
	TArray<FString> OrdenesPendientes;
	void Anotar(const FString& Orden);

private:
	TObjectPtr<UPhysicsHandleComponent> Asa = nullptr;
	TObjectPtr<UPointLightComponent> LuzDeLaEstufa = nullptr;
	TObjectPtr<AMulvoCuerpo> CuerpoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoVehiculo = nullptr;
	TObjectPtr<AMulvoCuerpo> RepartoAPie = nullptr;
};
