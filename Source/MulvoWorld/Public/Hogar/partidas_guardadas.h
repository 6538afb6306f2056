#pragma once
// The named saves: their files under SaveGames/Partidas, the header scan that lists
// them without loading them, the list's order and pages, and the thumbnail picture.
#include "CoreMinimal.h"
#include "Calendario/fecha_civil.h"

#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct EntradaDePartida
	{
		std::string Fichero;        // file name without folder and ".save"
		std::string NombreMostrado; // "nombre"; the file name when empty, "Mi mundo" when that is too
		bool Valida = false;        // the first line starts with the save tag
		int64_t Guardada = 0;       // seconds since 1970 (UTC)
		int64_t JugadoS = 0;
		int32_t Modo = 0;
		int32_t Dia = 0;
		double Hora = 12.0;
		int32_t Dinero = 0;
		int32_t Hechos = 0;         // objectives done: the bits set in "hechos"
		int32_t ObjetivosTotal = 0;
		FechaCivil Fecha;
		bool FechaValida = false;
		std::string Lugar;
	};
	// A saved game as the pause menu's list shows it: its row of the slot list.
	struct PartidaGuardada : EntradaDePartida
	{
	};

	inline constexpr int32_t PartidasPorPagina = 5;
	inline constexpr int32_t AnchoDeMiniatura = 384;
	// A capture that has not arrived by then opens the menu without a picture.
	inline constexpr double EsperaDeCaptura = 0.75;
	// Opening a save after this much unsaved play asks first.
	inline constexpr double SegundosSinPreguntarAlAbrir = 10.0;

	// Header-scan numbers: optional "-", then digits to the first other character; no
	// digit, or a value outside the type, gives the default.
	int32_t leer_entero(std::string_view Texto, int32_t PorDefecto);
	int64_t leer_entero64(std::string_view Texto, int64_t PorDefecto);
	// The standard reading of a double; the default when nothing is read.
	double leer_real(std::string_view Texto, double PorDefecto);

	// Scans a save's text (byte-order mark already removed) for the list's fields; the
	// whole text is scanned, so a key given twice takes its last value.
	EntradaDePartida leer_cabecera_de_partida(const std::string& Fichero, std::string_view Texto);
	// Newest first; equal times by display name (byte order); ties keep their order.
	void ordenar_partidas(std::vector<EntradaDePartida>& Partidas);
	// Every valid "*.save" of the folder, scanned and sorted; unreadable or foreign files are left out.
	std::vector<EntradaDePartida> listar_partidas(const FString& Carpeta);
	// The last entry whose file matches (ASCII case ignored), or -1.
	int32_t indice_de_partida(const std::vector<EntradaDePartida>& Partidas, std::string_view Fichero);
	int32_t paginas_de_partidas(size_t Entradas);
	inline bool abrir_sin_preguntar(bool bHayPartida, double SegundosDesdeGuardado)
	{
		return !bHayPartida || SegundosDesdeGuardado < SegundosSinPreguntarAlAbrir;
	}

	// How long ago, for the list and its questions: "hace un momento", "hace 5 min", "hace 2 dias"...
	std::string texto_hace(int64_t Segundos);
	// A length of play: "menos de 1 min", "59 min", "1 h 0 min" (negative counts as 0).
	std::string texto_de_duracion(int64_t Segundos);

	FString carpeta_de_partidas();                      // <saved>/SaveGames/Partidas
	FString RutaDePartida(const FString& Fichero);    // .../Partidas/<file>.save
	FString ruta_de_miniatura(const FString& Fichero);  // .../Partidas/<file>.png
	FString ruta_de_miniatura(const PartidaGuardada& Partida);
	FString ruta_de_miniatura_actual();                 // <saved>/SaveGames/miniatura_actual.png
	FString ruta_de_partida_local();                    // <saved>/SaveGames/mulvo_local.save

	// The height for a 384-pixel-wide thumbnail of that picture (halves up, at least 1).
	int32_t alto_de_miniatura(int32_t Ancho, int32_t Alto);
	// Reduces a captured picture to the thumbnail and writes it as PNG. False when the
	// sizes and the pixels disagree or the file cannot be written.
	bool guardar_miniatura(int32_t Ancho, int32_t Alto, const TArray<uint8>& BGRA, const FString& Ruta);
}
