#pragma once
// The HUD of the main scene: the display, the map sheet, the minimap, notices,
// panels and the pause menu, drawn on the canvas every frame.
#include "Framework/Canvas.h"

#include "kit_del_hud.h"
#include "lote_de_triangulos.h"

#include <string>
#include <unordered_map>
#include <vector>

class UTexture2D;
class AMulvoPlayerController;
class AMulvoPrimeraEscenaGameMode;
class AMulvoExplorador;
namespace mulvo::escena { struct VistaDeCarta; }
namespace mulvo::ui { class RotulosDeCarta; }
class MulvoCajaDeTrucos;
class SMulvoCajaDeNombre;
namespace mulvo::escena
{
	struct Curso;
}

// Where a notice's card is drawn, smoothed from frame to frame.
struct EstadoDeAvisoEnPantalla
{
	int64 Id = 0;
	float Y = 0;
};

class AMulvoHudPrimeraEscena : public AHUD
{
	MULVO_CLASS(AMulvoHudPrimeraEscena, AHUD)
public:
	AMulvoHudPrimeraEscena();
	~AMulvoHudPrimeraEscena() override;

	void BeginPlay() override;
	void EndPlay(EEndPlayReason Motivo) override;
	void NotifyHitBoxClick(FName Nombre) override;
	void NotifyHitBoxBeginCursorOver(FName Nombre) override;
	void NotifyHitBoxEndCursorOver(FName Nombre) override;
	void DrawHUD() override;

	// ---- Drawing kit: every call goes to the HUD's canvas and nothing is drawn without one.
	void TextoConSombra(float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala);
	void TextoConSombraFuerte(UFont* Fuente, float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala);
	void TextoCentrado(UCanvas* Lienzo, float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala);
	static float AnchoDeTexto(const UCanvas* Lienzo, const FString& Texto, float Escala);
	static float AnchoDeTextoConFuente(const UCanvas* Lienzo, const UFont* Fuente, const FString& Texto, float Escala);
	static float AltoDeLinea(const UCanvas* Lienzo, const UFont* Fuente, float Escala);
	static void PartirEnLineas(TArray<FString>& Lineas, const UCanvas* Lienzo, const FString& Texto, float AnchoMaximo, float Escala);
	void CajaRedondeada(UCanvas* Lienzo, float X, float Y, float W, float H, float Radio, const FLinearColor& Color);
	void BarraDeNivel(UCanvas* Lienzo, float X, float Y, float W, float H, float NivelIzquierdo, float NivelDerecho, float Alfa);
	void Rectangulo(UCanvas* Lienzo, float X, float Y, float W, float H, const FLinearColor& Color);
	void AnilloDePuntos(UCanvas* Lienzo, float X, float Y, float Radio, const FLinearColor& Color, int32 Cuenta, float MedioLado);
	void DibujarFondoDePanel(float X, float Y, float W, float H, const FLinearColor& Acento);
	// A filled circle of horizontal strips, at least four.
	void Circulo(UCanvas* Lienzo, float X, float Y, float Radio, const FLinearColor& Color);
	// The belt bar at the bottom centre and, while it is held open, the hand wheel.
	void DibujarCinturonYRueda(float W, float H, AMulvoPlayerController& PC);
	// The left edge of the vehicle gauges: right of the minimap.
	static float BordeDeIndicadores(float H);

	// ---- Layers
	void DibujarColumnaDeObjetivos(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo);
	void DibujarReloj(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo);
	void DibujarAvisos(float W, float H, AMulvoPlayerController& PC);
	// The notice cards as they would be drawn with that widest card: each one's lines, width and height.
	struct FTarjetaDeAviso
	{
		TArray<FString> Lineas;
		float Ancho = 0, Alto = 0;
	};
	std::vector<FTarjetaDeAviso> MedirAvisos(AMulvoPlayerController& PC, float AnchoMaximo);
	// Where the left side's panels go this frame (the orders, the minimap, the notice stack), so that
	// none covers another; worked out before the column is drawn.
	void DisponerPaneles(float W, float H, AMulvoPlayerController& PC);
	mulvo::ui::DisposicionDelHud Disposicion;
	float AbajoDeLaColumnaDerecha = 380; // the stock and company blocks' bottom, from the last frame
	// The line panels drawn in the middle (a counter, a shed, the hall ...): this frame's, and the last
	// frame's, which the layout keeps the notice stack clear of.
	std::vector<mulvo::ui::CajaDelHud> PanelesDeEsteFotograma, PanelesDelUltimoFotograma;
	void DibujarCarta(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo, AMulvoExplorador& Peon);
	// The sheet's legend rows with their hit boxes, and the route box under them.
	void DibujarLeyenda(AMulvoPlayerController& PC, const int32 (&Cuentas)[15], double KmDeRuta);
	// The sheet's plots, works outline, roads and transport lines from the game mode's drawing.
	void DibujarCapasBase(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo,
	                      const mulvo::escena::VistaDeCarta& Vista, double MetrosPorPixel);
	// The sheet's stops, stations, aerodromes, municipalities, leisure places and names: symbols at
	// once, names as label candidates. Xj, Yj: the player, global mm.
	void DibujarSimbolosDeCarta(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo,
	                            const mulvo::escena::VistaDeCarta& Vista, double MetrosPorPixel, mulvo::ui::RotulosDeCarta& Rotulos);
	// The route, the marked points, the objective, home, the own car and the player with the view line.
	void DibujarRutaDeCarta(float W, float H, AMulvoPlayerController& PC, double Xj, double Yj, const mulvo::escena::VistaDeCarta& Vista,
	                        mulvo::ui::RotulosDeCarta& Rotulos);
	// Places the candidates clear of each other and of the page furniture, and draws them.
	void DibujarRotulosDeCarta(float W, float H, const mulvo::ui::RotulosDeCarta& Rotulos);
	// The centre cross with the leisure tooltip, and the distance from the player to the centre.
	void DibujarCruzDeCarta(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo, double Xj, double Yj,
	                        const mulvo::escena::VistaDeCarta& Vista);
	// The messages tab: the feed's history, newest first, from the controller's scroll index.
	void DibujarMensajes(float W, float H, AMulvoPlayerController& PC);
	// The top bar with the two tabs, the status line and the tab and close keys.
	void DibujarBarraDeCarta(float W, float H, AMulvoPlayerController& PC);
	// The map tab's scale bar, line of key hints and key of symbols.
	void DibujarPieDeCarta(float W, float H, AMulvoPlayerController& PC);
	// ---- The pause menu (MulvoHudPrimeraEscena_Menu.cpp): its frame, main page and yes/no dialog.
	void DibujarMenuDePausa(float W, float H, AMulvoPlayerController& PC);
	// The cover picture over the whole screen (cropped around FocoX), or a dark blue gradient without it.
	void DibujarFondo(float W, float H, float FocoX, float Alfa);
	// The logo fitted in the box, or the title in amber without it; the height used.
	float DibujarLogo(float CentroX, float Arriba, float AnchoMaximo, float AltoMaximo, float Alfa);
	// A menu button; an enabled one registers its hit box under the name.
	void DibujarBoton(UCanvas* Lienzo, float X, float Y, float W, float H, const FString& Texto, const FString& Segunda, bool bActivo, bool bEncima,
	                  bool bElegido, const FString& Nombre);
	void DibujarPaginaPrincipal(float W, float H, float Arriba, AMulvoPlayerController& PC);
	void DibujarConfirmacion(float W, float H, AMulvoPlayerController& PC);
	// A saved game's picture, imported once per path and stamp; null without the file.
	UTexture2D* MiniaturaDePartida(const FString& Ruta, int64 Sello);
	void DibujarMiniatura(UTexture2D* Textura, float X, float Y, float W, float H);
	// The other pages, drawn by their own work once it lands.
	void DibujarPaginaNuevaPartida(float W, float Arriba, AMulvoPlayerController& PC);
	void DibujarPaginaDePartidas(float W, float H, float Arriba, AMulvoPlayerController& PC);
	void DibujarPaginaDeAjustes(float W, float Arriba, AMulvoPlayerController& PC);
	void DibujarPaginaDeControles(float W, float Arriba, AMulvoPlayerController& PC);
	bool Encima(const FString& Nombre) const { return !CajaBajoElCursor.IsNone() && CajaBajoElCursor.ToString() == Nombre; }
	// The world-preparation overlay while the gate is active: backdrop, logo, tip, bar and status.
	void DibujarPreparacion(float W, float H, AMulvoPlayerController& PC);
	void DibujarMinimapa(float W, float H, AMulvoPlayerController& PC);
	void DibujarIndicadores(float W, float H, AMulvoPlayerController& PC);
	// The dashboard's text lines and bars in a box whose bottom edge is at Abajo.
	// The dashboard's lines panel: its size (at 0, 0; empty without lines) and its drawing in its box.
	mulvo::ui::CajaDelHud MedidaDelSalpicadero(float W, AMulvoPlayerController& PC);
	void DibujarLineasDelSalpicadero(const mulvo::ui::CajaDelHud& Caja, AMulvoPlayerController& PC);
	void DibujarIndicacion(float W, float H, AMulvoPlayerController& PC);
	// The dot in the middle of the view and the brackets round the focus box.
	void DibujarMira(float W, float H, AMulvoPlayerController& PC);
	void DibujarCorchetes(float W, float H, const FBox& Caja);
	// A centred dark box of lines, the first in amber; its top at the fraction of the free height (>= 90).
	void DibujarPanelDeLineas(UCanvas* Lienzo, float W, float H, const TArray<FString>& Lineas, float AnchoMaximo, float Fraccion, const FLinearColor& Color);
	void DibujarCentro(float W, float H, AMulvoPlayerController& PC);
	void DibujarPanelDeMochila(float W, float H, AMulvoPlayerController& PC);
	void DibujarBarraDeAyudas(float W, float H, AMulvoPlayerController& PC);
	void DibujarPaneles(float W, float H, AMulvoPlayerController& PC);
	void DibujarTelefono(float W, float H, AMulvoPlayerController& PC, const mulvo::escena::Curso& Curso);
	void DibujarBolos(float W, float H, AMulvoPlayerController& PC);
	void DibujarVentasDePisos(float W, float H, AMulvoPlayerController& PC);
	void DibujarConcesionario(float W, float H, AMulvoPlayerController& PC);
	// The company panel (MulvoHudPrimeraEscena_Empresa.cpp): the tabs as buttons, the tab's lines, and on the map tab its towns.
	void DibujarPanelDeEmpresa(float W, float H, AMulvoPlayerController& PC);
	void DibujarMapaDeEmpresa(float X, float Y, float W, float H, AMulvoPlayerController& PC);
	// The yearly sales and profit bars of the summary tab.
	void DibujarEjercicios(float X, float Y, float W, float H, AMulvoPlayerController& PC);
	void DibujarMenuDeAcciones(float W, float H, AMulvoPlayerController& PC);
	void DibujarAyudaYCamara(float W, float H, AMulvoPlayerController& PC);
	void DibujarDepuracion(float W, float H, AMulvoPlayerController& PC);
	// The content hashes of the stock column, the day list and the village orders, in that order.
	void MarcarPaneles(AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo);

	// ---- Frame state
	// The world-preparation gate of this frame: menu open, resumed, the game mode.
	void ActualizarPreparacion(bool bMenuAbierto, bool bReanudada, const AMulvoPrimeraEscenaGameMode* Modo);
	void CargarMarca();
	void GestionarCajaDeNombre(AMulvoPlayerController& PC);
	void CerrarCajaDeNombre();
	SMulvoCajaDeNombre* CajaDeNombreAbierta() const { return CajaDeNombre.get(); }
	bool PreparacionActiva() const { return bPreparacionActiva; }
	float OpacidadDePreparacion() const { return OpacidadPreparacion; }
	float ProgresoDePreparacion() const { return ProgresoPreparacion; }
	FName CajaEncima() const { return CajaBajoElCursor; }
	const std::unordered_map<int64, EstadoDeAvisoEnPantalla>& EstadosDeAvisos() const { return EstadosDeAvisosEnPantalla; }
	TSharedPtr<MulvoCajaDeTrucos> CajaDeTrucos() const { return CajaTrucos; }

	// A PNG file as a transient texture; null when it is missing, unreadable or too large.
	static UTexture2D* TexturaDePng(const FString& Ruta, const char* Nombre);

private:
	// Fills a batch with a rounded box's triangles.
	void AnadirCajaRedondeada(float X, float Y, float W, float H, float Radio, const FLinearColor& Color);

	TObjectPtr<UTexture2D> TexturaCarta = nullptr;
	int32 RevisionDeLaCarta = -1;
	TObjectPtr<UTexture2D> TexturaNiebla = nullptr;
	uint64 ClaveDeLaNiebla = 0;
	std::unordered_map<int64, EstadoDeAvisoEnPantalla> EstadosDeAvisosEnPantalla;
	FName CajaBajoElCursor;
	TMap<FString, TObjectPtr<UTexture2D>> Miniaturas;
	TMap<FString, int64> SellosDeMiniaturas;
	TSharedPtr<SMulvoCajaDeNombre> CajaDeNombre;
	TObjectPtr<UTexture2D> TexturaLogo = nullptr;
	TObjectPtr<UTexture2D> TexturaEmblema = nullptr;
	TObjectPtr<UTexture2D> TexturaPortada = nullptr;
	bool bMarcaCargada = false;
	TSharedPtr<MulvoCajaDeTrucos> CajaTrucos;
	bool bPreparacionActiva = false;
	bool bMenuEstabaAbierto = true;
	double InicioPreparacion = 0;
	float TranscurridoPreparacion = 0;
	float HoraDeListo = -1;
	float ProgresoPreparacion = 0;
	float OpacidadPreparacion = 0;
	LoteDeTriangulos Lote; // reused by the kit's shapes
};
