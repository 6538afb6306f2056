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
		int32_t Marco = 0;   // the frame, 0-9
		int32_t Bola = 0;    // ball within the frame
		int32_t DePie = 10;  // pins the next ball can knock
		bool Terminada = false;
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
		uint64_t Tirar();
		uint64_t TirarBola() { return Tirar(); }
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

	// A standard normal draw of a seed (Box-Muller over two draws of a millionth).
	double normal_de_semilla(uint64_t Semilla);
	// The pins a ball at X (cm) knocks among those standing: those it hits, then the ones they carry
	// into the rows behind, more the stronger the ball and the closer to the pocket.
	uint16_t bolos_derribados(float X, float Fuerza, float Bolsillo, uint16_t EnPie, uint64_t Semilla);

	// The player's throw: start place on the approach (cm), aim (degrees), power 0-1 and spin -1 to 1.
	struct TiroDeBolos
	{
		float Posicion = 0.f, Angulo = 0.f, Fuerza = 0.6f, Efecto = 0.f;
		bool Zurdo = false;
	};
	struct ResultadoDeTiro
	{
		float X = 0.f;            // lateral place at the pins, cm
		bool AlCanal = false;
		uint16_t Derribados = 0;  // mask of the pins knocked
		float Velocidad = 0.f;    // cm/s
		float Tiempo = 0.f;       // s down the lane
		float Curva = 0.f;        // cm of hook from the spin
	};
	// The ball down a lane of that length (cm): 4 to 9 m/s by power, a slow ball hooking more, and
	// only the strongest throws scattered; best strength at 7.5 m/s.
	ResultadoDeTiro tirar_bola(const TiroDeBolos& Tiro, uint16_t EnPie, double Largo, uint64_t Semilla);
	// A bowler's ball by skill, as `tirada_de_bolos` draws it (place, gutter and pins only).
	ResultadoDeTiro tirada_automatica(float Habilidad, uint16_t EnPie, bool Zurdo, uint64_t Semilla);
	// The throw packed as `tirada_de_bolos` packs it, for the lane's animation.
	uint64_t empaquetar_tiro(const ResultadoDeTiro& R);
	// Enters a ball (the pins knocked among those standing, nothing once the game is over) and takes them
	// off the rack; true when the rack is set up again (the frame or the game ended, or ten stand again).
	bool anotar_tirada(std::vector<int32_t>& Bolas, uint16_t& EnPie, uint16_t Derribados);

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
