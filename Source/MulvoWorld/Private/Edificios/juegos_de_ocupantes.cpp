/*
 * Simulates ten-pin bowling, five-a-side football and table football by hashing seeds instead of
 * keeping a running generator. For bowling, the list of balls is the record: the frame state is
 * replayed from it whenever it is needed, while a separate ten-bit mask tracks which pins stand. A
 * throw yields a landing position and a mask of felled pins, which is then scored and decides when
 * the rack is reset. The football match is generated whole as a timed list of moves, and a second
 * function turns that list and an instant into ball, player and score positions. Table football is
 * just a list of nine timed goals.
 */
#include "Edificios/juegos_de_ocupantes.h"

#include "Edificios/ocupantes_de_local.h"
#include "Geo/azar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace mulvo::escena
{
	// Replays the balls from the start, so nothing about the frame is stored elsewhere. Balls
	// after the end of the game are ignored. For {10, 3, 7}, the strike closes frame 0 and the
	// next two balls close frame 1 as a spare, leaving Marco at 2 with ten pins up.
	EstadoDeBolos estado_de_bolos(const std::vector<int32_t>& Bolas)
	{
		EstadoDeBolos E;
		bool Extra = false;   // the tenth frame has earned its third ball
		for (const int32_t Crudo : Bolas)
		{
			if (E.Terminada) break;
			// Clamping to the pins still up keeps a frame from exceeding ten: {7, 9} counts as 7
			// and 3.
			const int32_t B = std::clamp(Crudo, 0, E.DePie);
			E.DePie -= B;
			E.Bola += 1;
			if (E.Marco < 9)
			{
				if (E.DePie == 0 || E.Bola == 2)
				{
					E.Marco += 1;
					E.Bola = 0;
					E.DePie = 10;
				}
				continue;
			}
			// The tenth frame: a strike or a spare earns a third ball, and cleared pins are set up again.
			if (E.Bola == 1)
			{
				if (E.DePie == 0) Extra = true, E.DePie = 10;
			}
			else if (E.Bola == 2)
			{
				// The order of these branches matters. A spare earns the third ball, an open
				// second ball ends the game, and a second strike in a row only sets the pins up
				// again. After a strike and a 4, the third ball faces the six pins left.
				if (!Extra && E.DePie == 0) Extra = true, E.DePie = 10;
				else if (!Extra) E.Terminada = true;
				else if (E.DePie == 0) E.DePie = 10;
			}
			else E.Terminada = true;
		}
		return E;
	}

	void partida_de_bolos_nueva(PartidaDeBolos& Salida, int32_t Jugadores, uint64_t A)
	{
		Salida = PartidaDeBolos{};
		Salida.semilla = A;
		for (int32_t I = 0; I < Jugadores; ++I)
		{
			const uint64_t B = mezcla64(A ^ (uint64_t(I) + 721157u));
			const float D = azar_unidad(B);
			// Draws below 0.25 start from 0.15, those from 0.9 up start from 0.75, and the rest
			// from 0.4. The different XOR constants give each draw its own hash input.
			const float P = D < 0.25f ? 0.15f + 0.2f * azar_unidad(B ^ 1u) : D >= 0.9f ? 0.75f + 0.2f * azar_unidad(B ^ 3u) : 0.4f + 0.25f * azar_unidad(B ^ 2u);
			// tiradas, punteria and zurdo are parallel lists indexed by player, so they must grow
			// together.
			Salida.tiradas.emplace_back();
			Salida.punteria.push_back(P);
			Salida.zurdo.push_back(uint8_t(azar_unidad(B ^ 4u) < 0.1f));
		}
	}

	// Stores the clamped count, and returns false without touching the list once the game is over.
	bool anotar_bola(std::vector<int32_t>& Bolas, int32_t Bolos)
	{
		const EstadoDeBolos E = estado_de_bolos(Bolas);
		if (E.Terminada) return false;
		Bolas.push_back(std::clamp(Bolos, 0, E.DePie));
		return true;
	}

	// An empty list of players counts as finished, because all_of is true on an empty range.
	bool bolos_terminados(const std::vector<std::vector<int32_t>>& Tiradas)
	{
		return std::all_of(Tiradas.begin(), Tiradas.end(), [](const std::vector<int32_t>& B) { return estado_de_bolos(B).Terminada; });
	}

	namespace
	{
		// The ten pins: lateral position (cm from the centre line) and row, front pin first.
		constexpr float XDeBolo[10] = {0.f, -15.24f, 15.24f, -30.48f, 0.f, 30.48f, -45.72f, -15.24f, 15.24f, 45.72f};
		constexpr int32_t FilaDeBolo[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
		constexpr double RadioDeBolo[4] = {16.95, 18.306, 19.662, 21.018};  // a ball this close hits it, by row
		constexpr float Canal = 42.45f;

		double uniforme_de_bolos(uint64_t S) { return double(mezcla64(S) % 1000000u) * 1e-6; }
	}

	double normal_de_semilla(uint64_t S)
	{
		// Box-Muller transform. The floor of 1e-6 avoids log(0) and also bounds the result to
		// about 5.26 in either direction.
		const double U1 = std::max(uniforme_de_bolos(S), 1e-6);
		const double U2 = uniforme_de_bolos(S ^ 0x9E3779B97F4A7C15ull);
		return std::sqrt(-2.0 * std::log(U1)) * std::cos(2.0 * 3.14159265358979323846 * U2);
	}

	// The pins a ball at X knocks: those it hits, then the ones they carry into the rows behind,
	// more the closer the ball came to the pocket.
	uint16_t bolos_derribados(float X, float Fuerza, float Bolsillo, uint16_t EnPie, uint64_t Semilla)
	{
		uint16_t Caidos = 0;
		for (int32_t I = 0; I < 10; ++I)
			if ((EnPie >> I & 1u) && std::fabs(double(XDeBolo[I]) - X) < RadioDeBolo[FilaDeBolo[I]]) Caidos |= uint16_t(1u << I);
		const double D = double(X) - Bolsillo;
		// The carry strength is highest when the ball is exactly on the pocket and falls off as a
		// bell curve, with about 4.5 cm as its standard deviation.
		const double F = 0.45 * std::exp(-D * D * 0.024691358) + Fuerza;
		// Rows go front to back so that a pin carried from row 0 can itself carry others when its
		// own row is reached.
		for (int32_t R = 0; R < 3; ++R)
			for (int32_t J = 0; J < 10; ++J)
			{
				if (FilaDeBolo[J] != R || !(Caidos >> J & 1u)) continue;
				for (int32_t K = 0; K < 10; ++K)
				{
					const int32_t Salto = FilaDeBolo[K] - R;
					if ((Salto != 1 && Salto != 2) || !(EnPie >> K & 1u)) continue;
					const double Pies = std::fabs(double(XDeBolo[K]) - XDeBolo[J]) * 0.0328084;
					// Lateral gaps come in steps of half a foot, so this keeps neighbours up to
					// one foot away and drops those at 1.5.
					if (Pies > 1.05) continue;
					const double A = Salto == 1 ? 1.0 : 0.55, B = Salto == 1 ? 0.3 : 0.165;
					// The chance falls with sideways distance and is lower two rows back. With F
					// at 0.75, a neighbour in the next row at half a foot falls with 0.75 - 0.3 *
					// 0.75 * 0.5, about 0.64. Each pair J, K has its own draw, so a pin can be
					// tried by several fallen ones.
					if (uniforme_de_bolos((uint64_t(16 * J + K) + 0x51u) ^ Semilla) < A * F - B * F * Pies) Caidos |= uint16_t(1u << K);
				}
			}
		return uint16_t(Caidos & EnPie & 0x3FFu);
	}

	ResultadoDeTiro tirar_bola(const TiroDeBolos& Tiro, uint16_t EnPie, double Largo, uint64_t Semilla)
	{
		ResultadoDeTiro R;
		// NaN is handled first because std::clamp would let it through.
		const double P = std::isnan(Tiro.Fuerza) ? 0.0 : std::clamp(double(Tiro.Fuerza), 0.0, 1.0);
		const double V = 400.0 + 500.0 * P;
		R.Velocidad = float(V);
		R.Tiempo = float(Largo / V);
		double Efecto = std::isnan(Tiro.Efecto) ? 0.0 : std::clamp(double(Tiro.Efecto), -1.0, 1.0);
		if (Tiro.Zurdo) Efecto = -Efecto;
		// Positive spin bends the ball towards negative X, and a faster ball bends less: 20 cm at
		// no power against 10.4 cm at full power. The sign was already mirrored for a left-hander.
		R.Curva = float((9.6 * P - 20.0) * Efecto);
		// The scatter stays at 1.5 cm up to a power of 0.85, then grows to 5.5 cm at full power.
		const double Sigma = 1.5 + 26.666666 * std::max(P - 0.85, 0.0);
		R.X = float(normal_de_semilla(Semilla) * Sigma + R.Curva + std::tan(double(Tiro.Angulo) * 3.14159265358979323846 / 180.0) * Largo + Tiro.Posicion);
		// A start off the approach, or a ball beyond the lane's edge (NaN included), is in the gutter.
		R.AlCanal = !(std::fabs(R.X) <= Canal) || !(std::fabs(Tiro.Posicion) <= Canal);
		if (R.AlCanal) return R;
		// The speed bonus peaks at 750, which is a power of 0.7, so full power carries less than
		// that. The total ranges from 0.3 to 0.54.
		const double Fuerza = 0.3 + 0.096 * std::fabs(Efecto) + 0.144 * std::clamp(1.0 - std::fabs(V - 750.0) / 350.0, 0.0, 1.0);
		// The changed seed keeps the pin draws apart from the one that scattered the ball.
		R.Derribados = bolos_derribados(R.X, float(Fuerza), 6.5f, EnPie, Semilla ^ 0xB0u);
		return R;
	}

	// Unpacks the word from tirada_de_bolos. Speed, time and curve keep their defaults, since the
	// automatic throw does not compute them.
	ResultadoDeTiro tirada_automatica(float Habilidad, uint16_t EnPie, bool Zurdo, uint64_t Semilla)
	{
		const uint64_t T = tirada_de_bolos(Habilidad, EnPie, Zurdo ? 1 : 0, Semilla);
		ResultadoDeTiro R;
		R.X = std::bit_cast<float>(uint32_t(T & 0xffffffffu));
		R.AlCanal = ((T >> 32) & 0xffu) != 0;
		R.Derribados = uint16_t((T >> 48) & 0x3ffu);
		return R;
	}

	// Layout shared with tirada_de_bolos: position bits in 0 to 31, the gutter flag at bit 32 and
	// the pin mask from bit 48. Change them together.
	uint64_t empaquetar_tiro(const ResultadoDeTiro& R)
	{
		return uint64_t(std::bit_cast<uint32_t>(R.X)) | (uint64_t(R.AlCanal ? 1u : 0u) << 32) | (uint64_t(R.Derribados & 0x3ffu) << 48);
	}

	// Returns true when the full rack stands for the next ball, which is also the case after a
	// first ball that fells nothing. Antes has to be read before the ball is noted, or a change of
	// frame could not be seen.
	bool anotar_tirada(std::vector<int32_t>& Bolas, uint16_t& EnPie, uint16_t Derribados)
	{
		const EstadoDeBolos Antes = estado_de_bolos(Bolas);
		const uint16_t Caidos = uint16_t(Derribados & EnPie & 0x3FFu);
		if (!Antes.Terminada) anotar_bola(Bolas, std::popcount(unsigned(Caidos)));
		EnPie = uint16_t(EnPie & ~Caidos & 0x3FFu);
		const EstadoDeBolos Ahora = estado_de_bolos(Bolas);
		if (Ahora.Terminada || Ahora.Marco != Antes.Marco || Ahora.DePie == 10)
		{
			EnPie = 0x3FF;
			return true;
		}
		return false;
	}

	uint64_t tirada_de_bolos(float Habilidad, uint16_t EnPie, uint8_t Zurdo, uint64_t Semilla)
	{
		const float K = std::isnan(Habilidad) ? 0.f : std::clamp(Habilidad, 0.f, 1.f);
		EnPie &= 0x3FFu;
		const float Bolsillo = Zurdo ? -6.5f : 6.5f;
		float Blanco = Bolsillo;
		if (EnPie != 0x3FFu)
		{
			Blanco = 0.f;
			for (int32_t R = 0; R < 4; ++R)
			{
				float Suma = 0.f;
				int32_t N = 0;
				for (int32_t I = 0; I < 10; ++I)
					if (FilaDeBolo[I] == R && (EnPie >> I & 1u)) Suma += XDeBolo[I], N += 1;
				if (N > 0)
				{
					// Aims at the mean of the standing pins in the frontmost occupied row. The
					// clamp keeps the target 6 cm inside the gutter edge; the corner pins at 45.72
					// lie beyond that edge but are still hit from 36.45, being only 9.27 cm away.
					Blanco = std::clamp(Suma / float(N), -36.45f, 36.45f);
					break;
				}
			}
		}
		// The spread shrinks from 30 cm at skill 0 to 2 cm at skill 1.
		const float X = float(normal_de_semilla(Semilla) * (28.0 * std::pow(1.0 - K, 1.4) + 2.0)) + Blanco;
		const bool AlCanal = std::fabs(X) > Canal;
		const uint16_t Derribados = AlCanal ? 0 : bolos_derribados(X, 0.3f + 0.24f * K, Bolsillo, EnPie, Semilla);
		uint32_t Bits = 0;
		std::memcpy(&Bits, &X, sizeof Bits);
		return uint64_t(Bits) | (uint64_t(AlCanal ? 1u : 0u) << 32) | (uint64_t(Derribados) << 48);
	}

	// Throws one ball for the current player, notes it and passes the turn when his frame closes.
	// Returns 0 and changes nothing if there are no players, the game is over or jugador is out of
	// range.
	uint64_t PartidaDeBolos::Tirar()
	{
		const int32_t N = int32_t(tiradas.size());
		if (N == 0 || bolos_terminados(tiradas) || jugador < 0 || jugador >= N) return 0;
		const size_t J = size_t(jugador);
		const float Habilidad = J < punteria.size() ? punteria[J] : 0.f;
		const uint8_t Mano = J < zurdo.size() ? zurdo[J] : 0;
		const uint16_t Antes = uint16_t(en_pie & 0x3FF);
		// The ball counter goes into the seed, so successive balls of a game get different inputs.
		const uint64_t Tiro = tirada_de_bolos(Habilidad, Antes, Mano, mezcla64(uint64_t(int64_t(bolas) + 28992) ^ semilla));
		bolas += 1;
		const uint16_t Caidos = uint16_t((Tiro >> 48) & Antes);
		const EstadoDeBolos Previo = estado_de_bolos(tiradas[J]);
		anotar_bola(tiradas[J], std::popcount(unsigned(Caidos)));
		en_pie = Antes & ~Caidos;
		const EstadoDeBolos Ahora = estado_de_bolos(tiradas[J]);
		if (Ahora.Terminada || Ahora.Marco != Previo.Marco)
		{
			en_pie = 1023;
			// Looks for the next player with balls left. Paso reaches N so that the current player
			// is tried last and carries on alone if the others have finished.
			for (int32_t Paso = 1; Paso <= N; ++Paso)
			{
				const int32_t Otro = (jugador + Paso) % N;
				if (!estado_de_bolos(tiradas[size_t(Otro)]).Terminada)
				{
					jugador = Otro;
					break;
				}
			}
		}
		else if (Ahora.DePie == 10) en_pie = 1023;
		return Tiro;
	}

	namespace
	{
		double d5(uint64_t X) { return double(mezcla64(X) % 100000u) * 0.00001; }
		// Players 0 to 4 are team 0, which attacks towards positive X; 5 to 9 are team 1, mirrored
		// by lado. The first of each five is the goalkeeper.
		int32_t equipo(int32_t K) { return K < 5 ? 0 : 1; }
		float lado(int32_t K) { return K < 5 ? 1.f : -1.f; }

		// Where a player stands for a ball at (bx, by): the passing shape when his team has the
		// ball, the defending shape when not; the goalkeeper keeps to his goal.
		void sitio(int32_t K, float BX, float BY, bool ConBalon, float& X, float& Y)
		{
			static constexpr float Formacion[5][2] = {{0, 0}, {-600, 0}, {-150, -520}, {-150, 520}, {350, 0}};
			const float S = lado(K), FX = Formacion[K % 5][0], FY = Formacion[K % 5][1];
			if (K % 5 == 0)
			{
				X = -1320.f * S;
				Y = 100.f + 0.6f * std::clamp(BY - 100.f, -120.f, 120.f);
			}
			else if (ConBalon)
			{
				// The shape shifts with the ball around a centre line at Y 100. With the ball at
				// (0, 100), player 4 stands at X 600 when his team has it and at -55 when it
				// defends.
				X = 0.6f * BX + 250.f * S + S * FX;
				Y = FY + 100.f + 0.25f * (BY - 100.f);
			}
			else
			{
				X = 0.5f * BX - 300.f * S + 0.7f * S * FX;
				Y = 0.6f * FY + 100.f + 0.45f * (BY - 100.f);
			}
			X = std::clamp(X, -1340.f, 1340.f);
			Y = std::clamp(Y, -590.f, 790.f);
		}
	}

	void partido_de_futbol_sala(PartidoDeFutbolSala& Salida, uint64_t A, double T)
	{
		Salida = PartidoDeFutbolSala{};
		// Written as a negation so that NaN also gives an empty match.
		if (!(T > 0)) return;
		int32_t Equipo = d5(A ^ 0x5a1u) < 0.5 ? 0 : 1;
		int32_t Poseedor = Equipo == 0 ? 4 : 9;
		float BX = 0, BY = 100;
		double Tiempo = 0;
		int32_t Seguidos = 0;
		// The time is checked before each move, so the last one may end after T.
		for (uint64_t I = 0; I < 20000 && Tiempo < T; ++I)
		{
			const uint64_t U = mezcla64(A ^ ((I + 1) * 0x9e3779b97f4a7c15ull));
			const double S = Tiempo + 1 + 2 * d5(U ^ 1u);
			JugadaDeFutbolSala J;
			J.inicio = S;
			J.de_jugador = Poseedor;
			J.desde_x = BX, J.desde_y = BY;
			// The limit is redrawn for each move, so a shot comes after at least three and at most
			// seven completed passes in a row.
			if (Seguidos < 3 + int32_t(mezcla64(U ^ 2u) % 5u))
			{
				const bool Perdido = d5(U ^ 5u) < 0.2;
				int32_t Receptor;
				if (Perdido) Receptor = (Equipo == 0 ? 5 : 0) + 1 + int32_t(mezcla64(U ^ 6u) % 4u);
				else
				{
					const int32_t Base = Equipo == 0 ? 0 : 5;
					Receptor = -1;
					for (uint64_t K = 0; K < 8 && Receptor < 0; ++K)
					{
						const int32_t R = Base + 1 + int32_t(mezcla64((U ^ 7u) + K) % 4u);
						if (R != Poseedor) Receptor = R;
					}
					// Fallback if the eight draws all gave the holder himself, so a pass always
					// goes to a team-mate.
					if (Receptor < 0) Receptor = Base + (Poseedor % 5 == 1 ? 2 : 1);
				}
				float X, Y;
				sitio(Receptor, BX, BY, equipo(Receptor) == Equipo, X, Y);
				// A lost ball is intercepted halfway to where the opponent stands.
				if (Perdido) X = 0.5f * (BX + X), Y = 0.5f * (BY + Y);
				J.tipo_de_jugada = Perdido ? 1 : 0;
				J.a_jugador = Receptor;
				J.hasta_x = X, J.hasta_y = Y;
				J.fin = S + std::hypot(double(X - BX), double(Y - BY)) / 900.0;
				Salida.jugadas.push_back(J);
				if (Perdido) Seguidos = 0, Equipo = equipo(Receptor);
				else Seguidos += 1;
				Poseedor = Receptor, BX = X, BY = Y;
				Tiempo = J.fin;
				continue;
			}
			const float GX = Equipo == 0 ? 1400.f : -1400.f;
			const float GY = float(100.0 + 150.0 * (double(mezcla64(U ^ 3u) % 100000u) * 0.000024 - 1.2));
			const int32_t Portero = Equipo == 0 ? 5 : 0;
			J.tipo_de_jugada = 2;
			J.a_jugador = Portero;
			J.hasta_x = GX, J.hasta_y = GY;
			J.gol = d5(U ^ 4u) < 0.25;
			J.fin = S + std::hypot(double(GX - BX), double(GY - BY)) / 1600.0;
			Salida.jugadas.push_back(J);
			Tiempo = J.fin;
			Seguidos = 0;
			// The scorer is kept before possession flips, because both the goal count and the
			// restart need it.
			const int32_t Marcador = Equipo;
			Equipo = 1 - Equipo;
			if (J.gol)
			{
				Salida.goles[Marcador] += 1;
				JugadaDeFutbolSala Saque;
				Saque.tipo_de_jugada = 3;
				Saque.de_jugador = Portero;
				Saque.a_jugador = Marcador == 0 ? 9 : 4;
				Saque.inicio = J.fin + 2;
				Saque.fin = Saque.inicio + 4;
				Saque.desde_x = GX, Saque.desde_y = GY, Saque.hasta_x = 0, Saque.hasta_y = 100;
				Salida.jugadas.push_back(Saque);
				Poseedor = Saque.a_jugador, BX = 0, BY = 100;
				Tiempo = Saque.fin;
			}
			else Poseedor = Portero, BX = GX > 0 ? 1320.f : -1320.f, BY = 100;
		}
	}

	// Rebuilds the scene at instant X from the list alone, so instants may be asked for in any
	// order.
	void estado_de_futbol_sala(EstadoDeFutbolSala& E, const PartidoDeFutbolSala& P, double X)
	{
		E = EstadoDeFutbolSala{};
		const auto& J = P.jugadas;
		// Moves are in time order: the ones started by x are a prefix.
		const size_t Empezadas = size_t(std::upper_bound(J.begin(), J.end(), X, [](double V, const JugadaDeFutbolSala& M) { return V < M.inicio; }) - J.begin());
		for (size_t I = 0; I < Empezadas; ++I)
			if (J[I].tipo_de_jugada == 2 && J[I].gol && J[I].fin <= X) E.goles[equipo(J[I].de_jugador)] += 1;
		if (J.empty())
		{
			for (int32_t K = 0; K < 10; ++K) sitio(K, 0, 100, K < 5, E.jugadores[K][0], E.jugadores[K][1]);
			return;
		}
		const JugadaDeFutbolSala& M = J[Empezadas ? Empezadas - 1 : 0];
		const bool Empezada = Empezadas > 0;
		// The first test avoids dividing by zero for a move with no length.
		const double P01 = M.fin <= M.inicio ? 1.0 : std::clamp((X - M.inicio) / (M.fin - M.inicio), 0.0, 1.0);
		const bool EnVuelo = Empezada && M.inicio <= X && X < M.fin;
		if (!Empezada)
		{
			E.balon_x = M.desde_x, E.balon_y = M.desde_y, E.balon_z = 11;
			E.poseedor = M.de_jugador;
		}
		else
		{
			E.balon_x = M.desde_x + float(P01) * (M.hasta_x - M.desde_x);
			E.balon_y = M.desde_y + float(P01) * (M.hasta_y - M.desde_y);
			E.balon_z = 11.f + float(std::sin(3.14159265358979 * P01)) * (M.tipo_de_jugada == 2 ? 60.f : 15.f);
			E.poseedor = EnVuelo ? -1 : M.a_jugador;
		}
		int32_t ConBalon = (M.tipo_de_jugada == 1 || M.tipo_de_jugada == 3) ? equipo(M.a_jugador) : equipo(M.de_jugador);
		// Once a shot has ended, the shape switches to the side that was defending.
		if (M.tipo_de_jugada == 2 && Empezada && !EnVuelo) ConBalon = 1 - ConBalon;
		for (int32_t K = 0; K < 10; ++K) sitio(K, E.balon_x, E.balon_y, equipo(K) == ConBalon, E.jugadores[K][0], E.jugadores[K][1]);
		// During a pass the receiver already waits at its end point; during a shot the goalkeeper
		// keeps his usual place.
		if (EnVuelo && M.tipo_de_jugada != 2)
		{
			E.jugadores[M.a_jugador][0] = M.hasta_x;
			E.jugadores[M.a_jugador][1] = M.hasta_y;
		}
		else if (!EnVuelo && E.poseedor >= 0 && E.poseedor < 10)
		{
			E.jugadores[E.poseedor][0] = E.balon_x;
			E.jugadores[E.poseedor][1] = E.balon_y;
		}
	}

	void partido_de_futbolin(PartidoDeFutbolin& Salida, float K1, float K2, uint64_t C)
	{
		Salida = PartidoDeFutbolin{};
		// Chance that a goal goes to the first player, between 0.1 and 0.9. Skills of 0.8 and 0.3
		// give 0.7.
		const float F = 0.5f + 0.4f * (std::clamp(K1, 0.f, 1.f) - std::clamp(K2, 0.f, 1.f));
		double T = 0;
		for (int32_t I = 0; I < 9; ++I)
		{
			const uint64_t L = mezcla64(C ^ uint64_t(61563 + I));
			const double Q = double(L % 1000u);
			// Gaps run from 15 to just under 60 seconds, and squaring the draw makes short ones
			// more common.
			T += 15.0 + 0.000045 * Q * Q;
			Salida.tantos[I].instante = float(T);
			Salida.tantos[I].del_segundo = F <= float((L >> 20) % 1000u) * 0.001f;
		}
		Salida.duracion = Salida.tantos[8].instante + 4.f;
	}
}
