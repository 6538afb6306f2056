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

		// Throws the current bowler's ball and advances the game: the ball is entered in his list,
		// the pins are set up again after a frame (or a new rack in the tenth) and the turn passes
		// to the next bowler still playing. Returns the throw as `tirada_de_bolos` packs it; 0 and
		// nothing changed without players or when every game is over.
		uint64_t TirarBola();
	};
	void partida_de_bolos_nueva(PartidaDeBolos& Salida, int32_t Jugadores, uint64_t Semilla);
	// Adds a ball (clamped to the pins standing in the frame); false when that game is over.
	bool anotar_bola(std::vector<int32_t>& Bolas, int32_t Bolos);
	// Every player's game is over (also for no players).
	bool bolos_terminados(const std::vector<std::vector<int32_t>>& Tiradas);

	// A bowler's ball by skill (0-1, clamped) and hand: aimed at the pocket at a full rack, else at
	// the front-most standing row, scattered less the better the bowler. Packed: bits 0-31 the
	// lateral position at the pins (float, cm from the centre line), bits 32-39 1 for a gutter
	// ball, bits 48-57 the mask of the standing pins it knocks.
	uint64_t tirada_de_bolos(float Habilidad, uint16_t EnPie, uint8_t Zurdo, uint64_t Semilla);

	// A scripted futsal match on the sports-hall court (goal lines x = +-1400, centre (0, 100)):
	// players 0-4 defend x = -1400, 5-9 defend +1400; k mod 5 is the role, 0 the goalkeeper.
	struct JugadaDeFutbolSala
	{
		uint8_t tipo_de_jugada = 0;  // 0 pass, 1 ball lost, 2 shot, 3 kick-off after a goal
		int32_t de_jugador = 0, a_jugador = 0;
		double inicio = 0, fin = 0;  // seconds
		float desde_x = 0, desde_y = 0, hasta_x = 0, hasta_y = 0;
		uint8_t gol = 0;
	};
	struct PartidoDeFutbolSala
	{
		std::vector<JugadaDeFutbolSala> jugadas;
		int32_t goles[2] = {0, 0};
	};
	struct EstadoDeFutbolSala
	{
		float balon_x = 0, balon_y = 100, balon_z = 11;
		int32_t poseedor = -1;       // -1 while the ball travels
		float jugadores[10][2] = {};
		int32_t goles[2] = {0, 0};
	};
	// Moves until the first that ends at or after the duration; none for a duration of 0 or less.
	void partido_de_futbol_sala(PartidoDeFutbolSala& Salida, uint64_t Semilla, double Duracion);
	// Ball, holder, players and score at a second of the match (the current move found by bisection).
	void estado_de_futbol_sala(EstadoDeFutbolSala& Salida, const PartidoDeFutbolSala& Partido, double Segundo);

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
