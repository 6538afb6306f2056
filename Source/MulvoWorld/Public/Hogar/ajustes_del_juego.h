#pragma once
// The player's twelve settings, with the values a fresh install starts from, and the
// rules that read, step and write them (the settings file "ajustes.txt").
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

struct AjustesDelJuego
{
	float Sensibilidad = 1.0f;  // mouse, 0.25-3.0
	int32_t InvertirY = 0;      // 0/1
	int32_t CampoDeVision = 90; // 60-110
	int32_t Calidad = 3;        // 0-4
	int32_t ModoDePantalla = 1; // 0 full screen, 1 windowed full screen, 2 windowed
	int32_t Vsync = 1;
	int32_t LimiteDeFotogramas = 0; // index into 0, 30, 60, 120, 144
	int32_t Minimapa = 1;
	int32_t Interfaz = 0;     // 0 contextual, 1 complete, 2 minimal
	int32_t TamanoAvisos = 0; // 0 "Normales", 1 "Grandes", 2 "Muy grandes"
	int32_t RitmoDelDia = 0;  // 0-1
	int32_t CambioManual = 0; // 0/1
};

namespace mulvo::escena
{
	inline constexpr int32_t NumeroDeAjustes = 12;
	// The first line of the settings file.
	inline constexpr const char* CabeceraDeAjustes = "mulvo.ajustes.v1";

	// One line of the file: the key compared exactly with the twelve keys (others are ignored); an
	// unreadable number keeps the value held (the booleans fall back to their defaults).
	void leer_ajuste(AjustesDelJuego& Ajustes, std::string_view Clave, std::string_view Valor);
	// Every field brought into its range (a sensitivity that is not a number becomes 0.25).
	AjustesDelJuego acotar_ajustes(AjustesDelJuego Ajustes);
	// One step (+1 / -1) of setting Indice 0-11, then brought into range; other indices change nothing.
	AjustesDelJuego paso_de_ajuste(AjustesDelJuego Ajustes, int32_t Indice, int32_t Paso);

	// The whole file read from the defaults: lines without "=" are skipped, a carriage return at a
	// line's end and a byte-order mark at the start are dropped.
	AjustesDelJuego leer_texto_de_ajustes(std::string_view Texto);
	// The keys of the file whose value the settings read do not hold as written (a word, a number
	// out of its range), in the file's order, each once: what a load should tell.
	std::vector<std::string> ajustes_no_tomados(std::string_view Texto, const AjustesDelJuego& Leidos);
	// The thirteen lines of the file, each ended by a line feed (without the byte-order mark).
	std::string texto_de_ajustes(const AjustesDelJuego& Ajustes);

	// Frames per second of the limit index (0 no limit, 30, 60, 120, 144); 0 outside 0-4.
	float limite_de_fotogramas(int32_t Indice);
	// The index of an engine limit: 1-4 within 1e-8 of 30, 60, 120 or 144, else 0.
	int32_t indice_de_limite(float Limite);
	// The window size of a screen mode on that desktop: three quarters of it for a window (2),
	// the desktop itself otherwise.
	void resolucion_de_pantalla(int32_t Modo, int32_t AnchoDelEscritorio, int32_t AltoDelEscritorio, int32_t& Ancho, int32_t& Alto);
}
