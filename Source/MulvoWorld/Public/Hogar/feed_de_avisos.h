#pragma once
// The message feed: every notice posted to the player lands here. It decides the
// category, how long a notice stays, merges repeats and growing texts, queues what
// does not fit on screen and keeps the last 120 for the messages page. No drawing.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

enum class CategoriaDeAviso : uint8_t { Hecho, ElPueblo, Lugar, Dinero, Objetivo, Partida, Consejo };

// "HECHO" ... "CONSEJO"; empty for a value above 6.
const char* etiqueta_de_aviso(CategoriaDeAviso C);
// 3 for places and objectives, 2 money and hints, 1 done and the village, 0 the game (and any other value).
int32_t prioridad_de_aviso(CategoriaDeAviso C);
// The category a text says it is: arrivals, game events, objectives, money, else done.
CategoriaDeAviso categoria_de_aviso(std::string_view Texto);
// The place an arrival text names: "Llegas a Ronda (Malaga)" gives "Ronda".
std::string_view nombre_de_lugar(std::string_view Texto);

struct AvisoDelFeed
{
	int64_t Id = 0;
	CategoriaDeAviso Categoria = CategoriaDeAviso::Hecho;
	std::string Texto;
	double Hora = 0;     // world seconds at which it counts as posted
	double Duracion = 0; // fully shown for this long after Hora; the fade-out follows
	int32_t Repeticiones = 1;
};

struct AvisoDelHistorial
{
	int64_t Id = 0;
	CategoriaDeAviso Categoria = CategoriaDeAviso::Hecho;
	std::string Texto;
	int32_t Dia = 0;    // game day + 1, 0 without a game
	int32_t Minuto = 0; // minute of the day
	int32_t Repeticiones = 1;
};

// What the HUD draws of one entry.
struct VistaDeAviso
{
	int64_t Id = 0;
	CategoriaDeAviso Categoria = CategoriaDeAviso::Hecho;
	std::string Texto;
	int32_t Repeticiones = 1;
	float Opacidad = 1; // 0-1
	float Deslizamiento = 0; // 0-1, 0 in place
};

struct FeedDeAvisos
{
	double Entrada = 0.25;
	double Salida = 0.6;
	double DuracionBase = 3.5;
	double DuracionMaxima = 9.0;
	double PorCaracter = 0.055;
	double DuracionDeLugar = 5.0;
	int32_t MaxEnPantalla = 3;
	int32_t MaxEnEspera = 6;
	uint64_t MaxHistorial = 120;
	double VentanaDeFusion = 1.5;
	std::vector<AvisoDelFeed> EnPantalla; // oldest first
	std::deque<AvisoDelFeed> EnEspera;    // in the order they will show
	AvisoDelFeed Lugar;
	bool HayLugar = false;
	std::deque<AvisoDelHistorial> Historial; // newest first
	int64_t UltimoId = 0;

	// Posts a notice; the id of the entry that carries it now (new or merged), 0 for a blank text.
	int64_t Publicar(std::string_view Texto, CategoriaDeAviso Categoria, double Ahora, int32_t Dia, int32_t Minuto);
	// Once a frame: entries past their fade leave, waiting ones take their places.
	void Actualizar(double Ahora);
	// Puts a new notice into the waiting queue before the first of lower priority (after its equals), then
	// trims the queue to MaxEnEspera: the oldest of the lowest priority present goes, the newcomer itself
	// when it is the only one.
	void InsertarPorPrioridad(AvisoDelFeed Aviso);

	double DuracionDe(std::string_view Texto, CategoriaDeAviso Categoria) const;
	void Refrescar(AvisoDelFeed& Aviso, double Ahora) const;
	void Anotar(const AvisoDelFeed& Aviso, int32_t Dia, int32_t Minuto);
	AvisoDelHistorial* LineaDelHistorial(int64_t Id);

	VistaDeAviso EstadoDeVista(const AvisoDelFeed& Aviso, double Ahora) const;
	// Every entry on screen, newest first.
	std::vector<VistaDeAviso> Visibles(double Ahora) const;
};
