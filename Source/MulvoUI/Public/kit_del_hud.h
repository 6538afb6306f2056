#pragma once
// The HUD's palette and the texts and numbers every layer shares: distances, routes,
// the clock, the level ramp, content hashes, the layer profile of a situation, and the
// world-preparation gate.
#include "CoreMinimal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::ui
{
	inline const FLinearColor ColorAmbar(0.9215819f, 0.5520114f, 0.0865005f, 1.f);
	inline const FLinearColor ColorCrema(1.f, 0.9046612f, 0.6866853f, 1.f);
	inline const FLinearColor ColorSecundario(0.7f, 0.78f, 0.75f, 1.f);
	inline const FLinearColor ColorTexto(0.92f, 0.95f, 0.93f, 1.f);
	inline const FLinearColor ColorHecho(0.45f, 0.85f, 0.55f, 1.f);
	inline const FLinearColor ColorAlerta(0.8069522f, 0.1274377f, 0.0251869f, 1.f);
	inline const FLinearColor ColorBlanco(1.f, 1.f, 1.f, 1.f);

	// One HUD-wide opacity every drawing call multiplies into its alpha; a fading layer
	// multiplies it by its own opacity while it draws and puts it back after.
	extern float OpacidadDelHud;

	// Amber through alert red to a dark red over levels 0 to 1.
	FLinearColor color_de_nivel(double Nivel);
	// "450 m", "1,0 km", "10 km"; metres in steps of 5 from 10 m.
	std::string texto_de_distancia(int64_t Milimetros);
	// Millimetres from metres as a float, cut to the integer range.
	int64_t milimetros_de_metros(double Metros);
	// "450 m · 6 min a pie", "75,0 km · 1 h 15 min en coche".
	std::string texto_de_ruta(double Km, bool bEnCoche);
	// FNV-1a 64 over the value's eight bytes, lowest first; 0 starts from the offset basis.
	uint64_t mezcla_fnv1a(uint64_t Hash, uint64_t Valor);

	// The layers a HUD situation shows (0 calle, 1 monte, 2 interior, 3 coche, 4 volante, 5 linea, 6 taxi).
	struct PerfilDeContexto
	{
		int64_t DistanciaCerca = 60000;
		int64_t DistanciaLejos = 400000;
		int64_t DistanciaExtra = 0;
		bool NorteArriba = false;
		bool Relieve = false;
		bool PlanoDeEdificio = false;
		bool MarcaDeNorte = true;
		bool AltitudEnRotulo = false;
		bool RotuloDelLugar = false;
		bool PanelDeCoche = false;
		bool PanelDeVolante = false;
		bool PanelDeLinea = false;
		bool PanelDeTaxi = false;
		bool NecesidadesSoloCriticas = false;
		bool CapasAPie = true;
	};
	PerfilDeContexto perfil_de_contexto(uint8_t Situacion);

	// The action prompt cut into its key ("[E]"), its main text and the remark after "  ·  ".
	struct PartesDeIndicacion { std::string_view Tecla, Texto, Detalle; };
	PartesDeIndicacion partir_indicacion(std::string_view Texto);

	// "07:59" of an hour of the day; the minutes are truncated.
	std::string texto_del_reloj(double Horas);
	// "ene" ... "dic"; empty for a month outside 1-12.
	const char* abreviatura_del_mes(int32_t Mes);
	// "E", "NE", ... "SE" for the heading (yaw plus relative bearing, degrees; 0 is east, 90 north).
	const char* palabra_de_direccion(double Grados);

	// What the objective box's second line says: where the current objective lies, else the
	// marked destination (straight, or along a planned route of two or more points), else nothing.
	struct RumboDelObjetivo
	{
		bool bHayObjetivo = false;
		double MetrosAlObjetivo = 0;
		double Grados = 0; // control yaw plus the objective's bearing relative to the view
		bool bHayDestino = false;
		double MetrosAlDestino = 0;
		int32_t PuntosDeRuta = 0;
		double KmDeRuta = 0;
		bool bConduciendo = false;
	};
	std::string segunda_linea_del_objetivo(const RumboDelObjetivo& R);

	// One row of the day list ("HOY"): a step of today's guide with its count, or an objective
	// of the course with its bit (1-32) of the done mask.
	struct FilaDelDia
	{
		std::string Etiqueta;
		bool bHecha = false;
	};
	FilaDelDia fila_de_paso_del_dia(const std::string& Texto, int32_t Hechos, int32_t Requeridos);
	FilaDelDia fila_de_objetivo_del_curso(const std::string& Texto, int32_t Bit, uint32_t Hechos);

	// The day list's rows: with the guide active, today's steps (text, required count, progress);
	// otherwise the course's objectives (text, bit 1-32) against the done mask.
	struct PasoDelDia
	{
		std::string Texto;
		int32_t Requeridos = 1;
		int32_t Hechos = 0;
	};
	struct ObjetivoDelCurso
	{
		std::string Texto;
		int32_t Bit = 0;
	};
	std::vector<FilaDelDia> filas_del_dia(bool bGuiaActiva, const std::vector<PasoDelDia>& Pasos, const std::vector<ObjetivoDelCurso>& Objetivos,
	                                      uint32_t Mascara);
	// "HOY  ·  DIA n  ·  k/m" for game day Dia (0 the first) and its rows.
	std::string titulo_del_dia(int32_t Dia, const std::vector<FilaDelDia>& Filas);
	// The row the player should do next (highlighted), -1 when every row is done.
	int32_t primera_fila_abierta(const std::vector<FilaDelDia>& Filas);

	// The village orders block under the day list: its top follows the list's fade (F the column's
	// bottom, B the list's height, O0 its opacity), its height counts the order and where lines.
	struct BloqueDeEncargos
	{
		float Arriba = 0;
		float Alto = 0;
	};
	BloqueDeEncargos bloque_de_encargos(float F, float B, float O0, int32_t Lineas, int32_t LineasDeDonde);
	// An order line as drawn: its text after the 4-character box ("[x] "), done when it begins "[x]" in any case.
	struct LineaDeEncargo
	{
		std::string Texto;
		bool bHecha = false;
	};
	LineaDeEncargo linea_de_encargo(const std::string& Linea);

	// The world-preparation gate for the elapsed seconds, resident and total cells and the
	// time the world was first ready (-1 not yet).
	struct Preparacion
	{
		float Progreso = 0;
		float Opacidad = 1;
		bool bActiva = true;
		bool bLista = false;
	};
	Preparacion progreso_de_preparacion(double Transcurrido, int32_t Residentes, int32_t Total, double HoraDeListo);

	// The tips of the world-preparation overlay (0-7, any index taken modulo 8), and the one shown
	// after that many seconds of a game of that seed: each stays 4 s, a game starts at its own.
	const char* consejo_de_preparacion(int64_t Indice);
	int32_t indice_de_consejo(double Transcurrido, uint64_t Semilla);
	// "Preparando el mundo…  37 %" with the progress in whole percent rounded half up; "Listo" from 1.
	std::string texto_de_preparacion(float Progreso);

	// The screen frame of the focus brackets from the eight projected corners of the focus box
	// (x, y in pixels, depth): none when a corner lies behind the camera; the sides kept 8 px
	// inside the screen and the corner length 8-28.
	struct CorchetesDelFoco
	{
		bool bVisibles = false;
		float Izquierda = 0, Arriba = 0, Derecha = 0, Abajo = 0, Lado = 0;
	};
	CorchetesDelFoco corchetes_del_foco(const FVector (&Esquinas)[8], float W, float H);

	// The part of a picture that covers an area without distortion, cropped around the focus (0-1).
	struct RectanguloUV
	{
		float U = 0, V = 0, Ancho = 1, Alto = 1;
	};
	RectanguloUV rectangulo_de_portada(float AnchoTextura, float AltoTextura, float AnchoArea, float AltoArea, float FocoX, float FocoY);
	// "VIVE LA ESPAÑA DE 1996", built once.
	const FString& lema_de_portada();

	// "MULVO ’96"; the project's version ("?" when the setting is empty). Both built once.
	const FString& TituloDelJuego();
	const FString& VersionDelProyecto();
}

namespace mulvo::escena
{
	struct EntradaDePartida;
}

namespace mulvo::ui
{
	// When a saved game was played: its date (or "dia N" without one), "  ·  " and "HH:MM".
	std::string texto_de_momento_de_partida(const mulvo::escena::EntradaDePartida& Partida);
	// "Con familia", "Modo libre", "Aleatorio", "Crear la tuya", "En linea"; "?" otherwise.
	const char* nombre_de_modo(uint8_t Modo);
	// "guardada el 03/07/1996 14:05" in local time, or "fecha desconocida" for no time.
	std::string texto_de_guardada(int64_t Segundos);
}

struct AjustesDelJuego;

namespace mulvo::ui
{
	// The settings page's label and value text of row 0-11; empty for another row.
	const char* etiqueta_de_ajuste(int32_t Fila);
	std::string texto_de_ajuste(const AjustesDelJuego& Ajustes, int32_t Fila);
}

namespace mulvo::escena
{
	struct TablaDeControles;
}

namespace mulvo::ui
{
	// The controls page's option rows: label and value text of option 0-11; empty for another.
	const char* etiqueta_de_opcion_de_controles(int32_t Opcion);
	std::string texto_de_opcion_de_controles(const mulvo::escena::TablaDeControles& Tabla, int32_t Opcion);
	// The page of nine rows the controls page shows for the selected row (clamped to the rows):
	// its first row, one past its last, its index and the number of pages (at least 1).
	struct PaginaDeControles
	{
		int32_t Primera = 0, Fin = 0, Pagina = 0, Paginas = 1;
	};
	PaginaDeControles pagina_de_controles(int32_t Filas, int32_t Elegida);
	// A bound key as its cell on the controls page shows it: "—" for none; pad buttons by their
	// Xbox names, PlayStation ones only in the pad column with those icons chosen.
	std::string texto_de_celda_de_control(const std::string& Tecla, int32_t Columna, uint8_t Iconos);
}

namespace mulvo::ui
{
	// A panel's box on the canvas, in pixels; empty (no area) when the panel is not shown.
	struct CajaDelHud
	{
		float X = 0, Y = 0, Ancho = 0, Alto = 0;
		bool Vacia() const { return Ancho <= 0 || Alto <= 0; }
		float Derecha() const { return X + Ancho; }
		float Abajo() const { return Y + Alto; }
	};
	// Whether two boxes share some area (touching edges do not).
	bool se_cortan(const CajaDelHud& A, const CajaDelHud& B);

	// What the world overlay's left side holds this frame, for laying it out.
	struct PiezasDelHud
	{
		float W = 0, H = 0;
		float F = 28;               // the column's top below the objective box
		CajaDelHud Dia;             // the day list at its place (empty when hidden)
		float AltoDeEncargos = 0;   // the village orders' block (0: none shown)
		float AnchoDeEncargos = 340; // its width: 340, or as wide as its longest line
		float ArribaDeEncargos = 0; // its top at its own place, under the day list
		float RadioDelMinimapa = 0; // 0 without the minimap
		std::vector<CajaDelHud> Fijas; // panels that keep their place: the right column, the prompt, the belt
		// Panels open in the middle over the column (a counter's, a shed's ...): the column stays under
		// them, the notice stack goes clear of them.
		std::vector<CajaDelHud> PanelesEnMedio;
		// The notice stack for a widest card: its height and its widest card. Empty without notices.
		std::function<std::pair<float, float>(float AnchoMaximo)> Avisos;
		float AnchoMaximoDeAvisos = 400;
		// At the wheel: the gauges' box (it keeps its place) and the dashboard's lines panel at its own
		// place over the gauges (both empty when not driving).
		CajaDelHud Indicadores;
		CajaDelHud Salpicadero;
	};
	struct DisposicionDelHud
	{
		CajaDelHud Encargos;  // where the village orders are drawn
		CajaDelHud Minimapa;  // the disc with its caption above it and its need bars below
		CajaDelHud Avisos;    // the notice stack; the newest card at its bottom
		float AnchoMaximoDeAvisos = 400;
		CajaDelHud Salpicadero; // the dashboard's lines panel
	};
	// Every panel at its own place where it fits; otherwise the orders go beside the day list, the
	// dashboard's lines beside the gauges, and the notice stack beside the column (at the column's
	// top), down beside the minimap or down under the right column, narrower where the room beside is
	// narrower, so that no two panels share any area.
	DisposicionDelHud disposicion_del_hud(const PiezasDelHud& P);

	// The company panel's summary with its yearly chart (panel top Y0, height D, Lineas tab lines
	// between the title and the keys line): the chart sits over the keys line, as tall as the
	// lines leave room for (110 to 230 px of bars), and no line is drawn where it would reach it.
	struct ResumenConGrafica
	{
		float LimiteDeLineas = 0; // the last top a line may have
		float YDeGrafica = 0, AltoDeGrafica = 230;
		CajaDelHud Grafica;       // the chart's frame
	};
	ResumenConGrafica resumen_con_grafica(float Y0, float D, int32_t Lineas);
}
