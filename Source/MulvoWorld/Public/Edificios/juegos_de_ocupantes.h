#pragma once
// The games occupants play inside leisure premises: a ten-pin game per lane group and a
// table-football match, deterministic from their seeds.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Where a player's ten-pin game stands: frame 0-9 (the frames completed), ball in the frame,
	// pins standing in the frame, and whether the game is over (tenth-frame extra balls included).
	struct EstadoDeBolos
	{
		int32_t cuadro = 0;
		int32_t bola = 0;
		int32_t en_pie = 10;
		bool terminada = false;
	};
	EstadoDeBolos estado_de_bolos(const std::vector<int32_t>& Bolas);

	// The game of one occupant group on one lane.
	struct PartidaDeBolos
	{
		std::vector<std::vector<int32_t>> tiradas;  // pins of each ball, per player
		std::vector<float> punteria;                // skill per player
		std::vector<uint8_t> zurdo;
		int32_t jugador = 0;                        // who throws next
		int32_t en_pie = 1023;                      // mask of the ten pins standing
		int32_t bolas = 0;
		uint64_t semilla = 0;
	};
	void partida_de_bolos_nueva(PartidaDeBolos& Salida, int32_t Jugadores, uint64_t Semilla);
	// Adds a ball (clamped to the pins standing in the frame); false when that game is over.
	bool anotar_bola(std::vector<int32_t>& Bolas, int32_t Bolos);
	// Every player's game is over (also for no players).
	bool bolos_terminados(const std::vector<std::vector<int32_t>>& Tiradas);

	// Nine goals of a table-football match and how long it lasts.
	struct TantoDeFutbolin
	{
		float instante = 0;      // seconds from the start
		bool del_segundo = false;
	};
	struct PartidoDeFutbolin
	{
		TantoDeFutbolin tantos[9];
		float duracion = 0;      // the last goal + 4 s
	};
	void partido_de_futbolin(PartidoDeFutbolin& Salida, float Habilidad1, float Habilidad2, uint64_t Semilla);
}
