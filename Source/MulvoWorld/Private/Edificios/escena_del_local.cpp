/*
 * Holds the small rules that animate the people in a premises and the bowling game: ages, names,
 * walking and swimming speeds, glances, paths to a place, and scores. Values that vary between
 * people come from hashing a seed, so the same inputs give the same answer and nothing is stored
 * between calls. Paths are lists of points that depend on the room's fixed coordinates. The score
 * functions read the raw list of balls and clamp each to 0..10.
 */
#include "Edificios/escena_del_local.h"

#include "Edificios/consejos_y_ayudas.h"
#include "Edificios/ocupantes_de_local.h"
#include "Geo/azar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	std::array<float, 3> color_de_luz_de_local(int32_t AnoDeReforma)
	{
		if (AnoDeReforma < 1986) return {1.0f, 0.9f, 0.75f};
		return {0.95f, 0.98f, 1.0f};
	}

	int32_t edad_de_ocupante(TipoDeLocal Tipo, int32_t Minuto, uint64_t Semilla)
	{
		switch (Tipo)
		{
		case 28: return azar_entre(18, 58, Semilla);   // gimnasio
		case 32: return azar_entre(18, 40, Semilla);   // pub
		case 39: return azar_entre(12, 24, Semilla);   // salon recreativo
		case 40: return azar_entre(16, 50, Semilla);   // bolera
		case 41: return azar_entre(14, 45, Semilla);   // polideportivo
		case 42: return Minuto <= 539 ? azar_entre(25, 65, Semilla) : azar_entre(8, 80, Semilla); // piscina cubierta
		default: return Minuto <= 719 ? azar_entre(35, 82, Semilla) : azar_entre(18, 75, Semilla);
		}
	}

	std::string nombre_de_ocupante(int32_t Nacimiento, uint64_t Semilla)
	{
		static const char* const Mayores[18] = {"Paco", "Manolo", "Pepe", "Antonio", "Juan", "Julián", "Ramón", "Emilio", "Andrés",
		                                        "Carmen", "Pilar", "Dolores", "Rosario", "Mercedes", "Conchi", "Encarna", "Maruja", "Lola"};
		static const char* const Medianos[18] = {"Javi", "Toni", "Miguel", "Fernando", "Luis", "Jesús", "Ángel", "Raúl", "Paco",
		                                         "Mari Carmen", "Pili", "Loli", "Maite", "Charo", "Merche", "Yolanda", "Susana", "Montse"};
		static const char* const Jovenes[16] = {"Rubén", "Sergio", "Iván", "David", "Álex", "Dani", "Óscar", "Adrián",
		                                        "Vanesa", "Jessica", "Raquel", "Cristina", "Laura", "Noelia", "Sara", "Lucía"};
		if (Nacimiento <= 1974) return Mayores[Semilla % 18];
		if (Nacimiento <= 1999) return Medianos[Semilla % 18];
		return Jovenes[Semilla % 16];
	}

	// Interpolates between the ages in the table and holds the end values outside it: 25 lies
	// halfway between 1.39 and 1.42, giving 1.405. The seed then scales that by 0.736 to about
	// 0.864, and 0.6 is the floor, which a slow 90-year-old reaches (0.80 * 0.736 is 0.589).
	float velocidad_de_paseo(int32_t Edad, uint64_t Semilla)
	{
		static const std::array<std::pair<double, double>, 12> Puntos = {{{3, 0.95}, {6, 1.12}, {10, 1.25}, {14, 1.34}, {20, 1.39}, {30, 1.42},
		                                                                  {40, 1.40}, {50, 1.37}, {60, 1.31}, {70, 1.22}, {80, 1.02}, {90, 0.80}}};
		const double E = double(Edad);
		double V = Puntos.front().second;
		if (E >= Puntos.back().first) V = Puntos.back().second;
		else
			for (size_t I = 1; I < Puntos.size(); ++I)
				if (E < Puntos[I].first)
				{
					if (E > Puntos[I - 1].first)
					{
						const double T = (E - Puntos[I - 1].first) / (Puntos[I].first - Puntos[I - 1].first);
						V = Puntos[I - 1].second + (Puntos[I].second - Puntos[I - 1].second) * T;
					}
					else V = Puntos[I - 1].second;
					break;
				}
		V *= 0.736 + double(mezcla64(Semilla ^ 0x3a2c4) % 1000) * 0.000128;
		return float(std::max(V, 0.6));
	}

	float base_de_nadador(int32_t Edad)
	{
		if (Edad <= 11) return 60.f;
		if (Edad <= 64) return 90.f;
		return 65.f;
	}

	float segundos_por_largo(int32_t Edad, int32_t Turno, uint64_t SemillaDelGrupo)
	{
		// The seed adds 0 to just under 30 to the base for the age. A base of 90 with a draw of 0
		// gives 2340 / 90, or 26 seconds a length.
		const double V = std::max(30.0, double(base_de_nadador(Edad)) +
		                                    double(mezcla64((uint64_t(int64_t(Turno) + 1)) ^ 0x5a5a ^ SemillaDelGrupo) % 1000) * 0.03);
		return float(2340.0 / V);
	}

	bool mira_al_jugador(double D, double GiroDelPuesto, double RumboAlJugador, double Tiempo, int32_t Turno, uint64_t SemillaDelGrupo)
	{
		// Written as a negated comparison so that a NaN distance is refused too.
		if (!(D <= 5.0) || std::abs(diferencia_de_angulos(GiroDelPuesto, RumboAlJugador)) > 100.0) return false;
		const uint64_t K = uint64_t(int64_t(Turno) + 1) ^ SemillaDelGrupo;
		const double R1 = double(mezcla64(K ^ 0x3e5a) % 1000), R2 = double(mezcla64(K ^ 0xf5a) % 1000);
		// Each person looks up at the start of a private cycle of 6 to 10 seconds, shifted by up
		// to 10. The look lasts 3.4 seconds at distance 0 and shrinks to 1.5 at distance 5.
		return std::fmod(std::max(Tiempo, 0.0) + R1 * 0.01, 6.0 + R2 * 0.004) < 3.4 - 0.38 * D;
	}

	// Leads round the edge of the hall instead of across the court or the water. From (0, -1060)
	// to (-600, 100) in the sports hall it steps to y -940, goes out to x -1650, follows that side
	// to y 100 and turns in to the goal.
	std::vector<PuntoDeSala> camino_por_el_pasillo(ClaseDeInterior Clase, const PuntoDeSala& A, const PuntoDeSala& B, bool bNadador)
	{
		const bool Pabellon = Clase == ClaseDeInterior::Polideportivo;
		const double Lado = ((0.0 > B[0] && 300.0 > A[0]) || bNadador) ? -1.0 : 1.0;
		const double Cx = Lado * (Pabellon ? 1650.0 : 1550.0);
		std::vector<PuntoDeSala> C;
		const double Y0 = A[1] >= B[1] ? A[1] - 120.0 : A[1] + 120.0;
		C.push_back({A[0], Y0, 0.0});
		C.push_back({Cx, Y0, 0.0});
		if (bNadador)
		{
			C.push_back({Cx, B[1], 0.0});
			// Swimmers come in at x -1340, behind the starting blocks that interior_de_piscina
			// puts at -1310 to -1250.
			C.push_back({-1340.0, B[1], 0.0});
		}
		else if (B[1] > 300.0)
		{
			// Benches and stands lie beyond y 300, so the path runs along their front before
			// turning in: y 840 in the sports hall, where the first tier begins at 900.
			const double Yp = Pabellon ? 840.0 : B[1] - 80.0;
			C.push_back({Cx, Yp, 0.0});
			C.push_back({B[0], Yp, 0.0});
		}
		else C.push_back({Cx, B[1], 0.0});
		C.push_back({B[0], B[1], 0.0});
		return C;
	}

	std::vector<PuntoDeSala> camino_al_puesto(const InteriorDeLocal& I, const PuntoDeSala& A, const PuestoDeLocal& P)
	{
		const PuntoDeSala Meta{P.x, P.y, P.z};
		if (I.clase_de_interior == ClaseDeInterior::Polideportivo || I.clase_de_interior == ClaseDeInterior::Piscina)
		{
			if (P.tipo_de_puesto != 0 || P.postura == 17) return camino_por_el_pasillo(I.clase_de_interior, A, Meta, P.postura == 17);
			return {{A[0], A[1] + 200.0, A[2]}, Meta};
		}
		// The last approach point lies 55 behind the place along its heading, or 55 in front for
		// type 1 with posture 3. A place at x 100 with giro 0 is entered from x 45.
		const double U = (P.tipo_de_puesto == 1 && P.postura == 3) ? 55.0 : -55.0;
		const double G = double(P.giro) * 3.14159265358979323846 / 180.0;
		const PuntoDeSala Cerca{P.x + U * std::cos(G), P.y + U * std::sin(G), P.z};
		std::vector<PuntoDeSala> C;
		if (std::hypot(A[0], A[1] - Cerca[1]) > 30.0) C.push_back({std::abs(A[0]) < 80.0 ? 0.0 : A[0], Cerca[1], P.z});
		C.push_back(Cerca);
		C.push_back(Meta);
		return C;
	}

	std::string lado_de_bolos(float Valor) { return lado_de_bolos(Valor, {}); }

	std::string lado_de_bolos(float Valor, std::string_view Unidad)
	{
		const float A = std::abs(Valor);
		// Smaller values would print as 0.0, so they get no side.
		if (A < 0.05f) return "al centro";
		char B[24];
		std::snprintf(B, sizeof B, "%.1f", double(A));
		std::string Texto = B;
		if (!Unidad.empty()) Texto.append(" ").append(Unidad);
		return Texto + (Valor >= 0.f ? " a la derecha" : " a la izquierda");
	}

	std::string barra_de_fuerza(float Fuerza)
	{
		// A NaN or infinite force counts as 0, which keeps the conversion to int32_t below
		// defined.
		const float P = std::clamp(std::isfinite(Fuerza) ? Fuerza : 0.f, 0.f, 1.f);
		const int32_t N = std::clamp(int32_t(std::floor(double(P) * 20.0 + 0.5)), 0, 20);
		std::string Barra(size_t(N), '|');
		Barra.append(size_t(20 - N), '.');
		char B[96];
		std::snprintf(B, sizeof B, "Fuerza: [%s] %.0f %% (unos %.1f m/s)", Barra.c_str(), double(P) * 100.0, double(P) * 5.0 + 4.0);
		return B;
	}

	// Gives running totals, with -1 for a frame whose bonus balls have not been thrown yet. The
	// balls 10, 3, 4 give 17 and 24, then -1 for the other eight.
	std::array<int32_t, 10> puntos_por_marco(const std::vector<int32_t>& Bolas)
	{
		std::array<int32_t, 10> T;
		T.fill(-1);
		const size_t N = Bolas.size();
		auto Bola = [&](size_t I) { return std::clamp(Bolas[I], 0, 10); };
		size_t I = 0;
		int32_t Suma = 0;
		for (int32_t M = 0; M < 10; ++M)
		{
			if (I >= N) break;
			int32_t Marco = 0;
			if (Bola(I) == 10)
			{
				if (I + 2 >= N) break;
				Marco = 10 + Bola(I + 1) + Bola(I + 2);
				// A strike uses up one ball, though its score reads two more; those two are
				// counted again in the frames that follow.
				I += 1;
			}
			else
			{
				if (I + 1 >= N) break;
				Marco = Bola(I) + Bola(I + 1);
				if (Marco >= 10)
				{
					if (I + 2 >= N) break;
					Marco += Bola(I + 2);
				}
				I += 2;
			}
			Suma += Marco;
			T[size_t(M)] = Suma;
		}
		return T;
	}

	int32_t puntos_de_bolos(const std::vector<int32_t>& Bolas)
	{
		int32_t Ultimo = 0;
		for (const int32_t V : puntos_por_marco(Bolas))
			if (V >= 0) Ultimo = V;
		return Ultimo;
	}

	// Primera remembers the first ball of the frame so the second can be written as a spare. The
	// balls 10, 3, 7, 0, 4 give "X 3/ -4 ", with a space closing each of the first nine frames.
	std::string hoja_de_bolos(const std::vector<int32_t>& Bolas)
	{
		auto Cifra = [](int32_t V) { return V == 10 ? std::string("X") : V == 0 ? std::string("-") : std::to_string(V); };
		std::string S;
		int32_t Marco = 0, Bola = 0, Primera = 0;
		for (const int32_t Crudo : Bolas)
		{
			const int32_t V = std::clamp(Crudo, 0, 10);
			if (Marco < 9)
			{
				if (Bola == 0)
				{
					if (V == 10)
					{
						S += "X ";
						++Marco;
						continue;
					}
					S += Cifra(V);
					Primera = V, Bola = 1;
				}
				else
				{
					S += (Primera + V == 10) ? std::string("/") : Cifra(V);
					S += ' ';
					++Marco, Bola = 0;
				}
				continue;
			}
			// The tenth frame: no spaces; a second ball after a strike reads X for ten, a spare reads /.
			if (Bola == 0) S += Cifra(V), Primera = V;
			else if (Bola == 1)
			{
				// Tested before the sum, because a strike followed by 0 also adds up to 10 and
				// would read as a spare.
				if (Primera == 10) S += Cifra(V);
				else S += (Primera + V == 10) ? std::string("/") : Cifra(V);
			}
			else if (Bola == 2) S += Cifra(V);
			else break;
			++Bola;
		}
		return S;
	}
}
