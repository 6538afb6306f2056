/*
 * Fills the village's day with those who are not residents: workers, sales staff and tourists from
 * outside, then removal vans and animals. People get a seed, a list of planned stops beginning
 * with their time away, and go through anadir_vecino, which adds the walks. Animals skip that step
 * and stay around one point all day. The households must already be in the population, because
 * vans and dogs are derived from them.
 */
#include "Geo/azar.h"
#include "Vida/nombres_del_pueblo.h"
#include "Vida/poblacion_del_dia.h"
#include "paradas_previstas.h"

#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint64_t G = GoldenGamma;

		// Counts the person as an outsider at once but does not add them to Vecinos, so the caller
		// must pass the result on to anadir_vecino. Name, age (25 to 54) and speed (1200 to 1499)
		// all come from U, so the same U gives the same person.
		Vecino PersonaDeFuera(PoblacionDelPueblo& P, std::string_view Oficio, uint64_t U)
		{
			Vecino V;
			V.Clase = 0;
			V.Nombre = nombre_de_adulto(U & 1u, U >> 4);
			V.Oficio = Oficio;
			V.Edad = 25 + int32_t(U % 30u);
			V.Velocidad = 1200 + int32_t((U >> 8) % 300u);
			V.Semilla = U;
			++P.Forasteros;
			return V;
		}

		uint64_t HashDeFuera(uint64_t X, uint64_t S) { return fin_g(X ^ S ^ 0xf0e1au); }

		struct TurnoDeServicio
		{
			uint8_t Clase; // the place kind
			std::string_view Oficio;
			uint64_t Plazas;
			int32_t Inicio, Fin;
			uint8_t SoloLaborables, NoEnDomingo;
		};
		// Times are minutes after midnight: 480 to 900 is 8:00 to 15:00. The trade names must
		// match the table in frase_de_vecino exactly, and its spoken opening hours repeat these
		// figures, such as 570 to 1260 for the shopping centre.
		constexpr TurnoDeServicio Turnos[5] = {
			{11, "sanitario", 2, 480, 900, 1, 1},
			{12, "policia", 2, 480, 900, 0, 0},
			{13, "bombero", 3, 480, 1200, 0, 0},
			{14, "dependiente", 3, 570, 1260, 0, 1},
			{15, "vendedor de coches", 1, 570, 1200, 0, 1},
		};

		// The entrance, door and their unit direction of a house.
		struct Fachada
		{
			PuntoDelPueblo E, F;
			double Vx = 0, Vy = 0, L = 1;
		};
		Fachada FachadaDe(const SitioDelPueblo& S)
		{
			Fachada F{S.Entrada, S.Puerta};
			F.Vx = double(F.E.X - F.F.X);
			F.Vy = double(F.E.Y - F.F.Y);
			// The floor of 1 avoids a division by zero when entrance and door coincide; the
			// direction is then zero and offsets vanish.
			F.L = std::max(std::hypot(F.Vx, F.Vy), 1.0);
			return F;
		}

		PuntoDelPueblo CentroDeCaja(const SitioDelPueblo& S) { return {(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2}; }
	}

	Vecino vecino_de_fuera(PoblacionDelPueblo& P, uint64_t S, std::string_view Oficio, uint64_t N)
	{
		return PersonaDeFuera(P, Oficio, HashDeFuera(N * G, S));
	}

	// The single stop covers minutes 0 to 1439, so the animal has no route and is pushed directly.
	// N tells animals of one village apart, and the callers start each kind at a different number:
	// 100, 200, 300 and 400.
	void anadir_animal(PoblacionDelPueblo& P, uint64_t S, uint8_t Clase, int64_t X, int64_t Y, int64_t Radio, int32_t Velocidad, uint64_t N)
	{
		constexpr std::string_view Palabras[5] = {"persona", "perro", "gallina", "vaca", "oveja"};
		Vecino V;
		V.Clase = Clase;
		V.Nombre = Clase < 5 ? Palabras[Clase] : std::string_view("?");
		V.Radio = Radio;
		V.Velocidad = Velocidad;
		V.Semilla = fin_g((N * 0xc2b2ae3d27d4eb4full) ^ S ^ 0xa41a1u);
		ParadaDeJornada Pd;
		Pd.X = X;
		Pd.Y = Y;
		Pd.Inicio = 0;
		Pd.Fin = 1439;
		Pd.Actividad = Clase == 1 ? Paseando : Pastando;
		V.Paradas.push_back(std::move(Pd));
		P.Vecinos.push_back(std::move(V));
	}

	void forasteros_del_pueblo(const DiaDelPueblo& D, const ContextoDeJornadas& Ctx, bool TenderoDelPueblo)
	{
		PoblacionDelPueblo& Pob = *Ctx.Poblacion;
		const std::vector<SitioDelPueblo>& Sitios = *D.Sitios;
		const uint64_t S = D.Semilla;
		const int64_t B = D.Parada, Q = D.Plaza;
		// A negative index means the village has no such place; it has to be checked before being
		// used on Sitios.
		const int32_t Obra = D.Indice.De(2), Tienda = D.Indice.De(1), Puesto = D.Indice.De(10), Pasto = D.Indice.De(6);
		// Counted up just for people actually created: the shopkeeper is number 4 after three
		// builders but number 1 on a day without them, and so a different person.
		uint64_t Ordinal = 0;

		// Building-site workers, on weekdays: three at the first site, two at every other one already open.
		if (D.Laborable && Obra >= 0)
			for (uint64_t I = 0; I < 3; ++I)
			{
				Vecino V = vecino_de_fuera(Pob, S, "obrero", ++Ordinal);
				const PuntoDelPueblo Ps = punto_del_sitio(Sitios, size_t(Obra), I);
				// The away stop comes first and runs over midnight, from 1110 (18:30) to 450
				// (7:30). anadir_vecino treats the last stop as the one before the first, so the
				// walk back to the bus is worked out too.
				anadir_vecino(Ctx, std::move(V),
				              {parada_en(D, B, I, 1110, 450, FueraDelPueblo), parada_en(Obra, Ps, 470, 810, Trabajando),
				               parada_en(D, Q, I + 7, 830, 900, Charlando), parada_en(Obra, Ps, 915, 1080, Trabajando)});
			}
		if (D.Laborable)
			for (size_t K = 0; K < Sitios.size(); ++K)
			{
				if (Sitios[K].Clase != 2 || int64_t(K) == Obra || Sitios[K].DiaDeEstreno > D.Dia) continue;
				// Seeds here depend on the site index rather than on Ordinal, so the number of
				// open sites does not change who the shopkeeper is.
				const uint64_t C = 0x459be4c9d7a5904ull + uint64_t(K) * 0x538454127b096493ull;
				for (uint64_t L = 0; L < 2; ++L)
				{
					Vecino V = PersonaDeFuera(Pob, "obrero", HashDeFuera(C + L * G, S));
					const PuntoDelPueblo Ps = punto_del_sitio(Sitios, K, L);
					const int64_t Ks = int64_t(K);
					anadir_vecino(Ctx, std::move(V),
					              {parada_en(D, B, L + 3, 1105, 455, FueraDelPueblo), parada_en(Ks, Ps, 480, 810, Trabajando),
					               parada_en(Ks, Ps, 815, 855, Descansando), parada_en(Ks, Ps, 860, 1080, Trabajando)});
				}
			}

		// A shopkeeper comes from outside when no villager keeps the grocery.
		if (Tienda >= 0 && !TenderoDelPueblo && !D.Domingo())
		{
			Vecino V = vecino_de_fuera(Pob, S, "tendero", ++Ordinal);
			anadir_vecino(Ctx, std::move(V),
			              {parada_en(D, B, 9, 1230, 510, FueraDelPueblo), parada_en(D, Tienda, 0, 530, D.Sabado() ? 840 : 1210, Trabajando)});
		}

		// A different salesman every day.
		if (Puesto >= 0 && !D.Domingo())
		{
			Vecino V = vecino_de_fuera(Pob, S, "comercial", como_u64(int64_t(D.Dia) + 900));
			const PuntoDelPueblo Pp = punto_del_sitio(Sitios, size_t(Puesto), 0);
			std::vector<ParadaPrevista> L = {parada_en(D, B, 5, 1190, 570, FueraDelPueblo), parada_en(Puesto, Pp, 600, 840, Trabajando)};
			// On working days the stand closes for lunch and opens again at 1020, the five o'clock
			// promised in the salesman's phrase; otherwise he finishes at 840.
			if (D.Laborable)
			{
				L.push_back(parada_en(D, Q, 9, 860, 990, Charlando));
				L.push_back(parada_en(Puesto, Pp, 1020, 1170, Trabajando));
			}
			anadir_vecino(Ctx, std::move(V), L);
		}

		// The public services' shifts; the workers leave the bus stop three minutes apart.
		for (uint64_t E = 0; E < 5; ++E)
		{
			const TurnoDeServicio& T = Turnos[E];
			// The unsigned subtraction may wrap, which is harmless because it just gives every
			// service its own salt. The day goes into the hash below, so the staff change daily.
			const uint64_t Sal = 0x1166f93275e96410ull - E * 0x1c8864680b583eb0ull;
			const int32_t Lugar = D.Indice.De(T.Clase);
			if (Lugar < 0 || (T.SoloLaborables && !D.Laborable) || (T.NoEnDomingo && D.Domingo()) || T.Plazas == 0) continue;
			for (uint64_t J = 0; J < T.Plazas; ++J)
			{
				Vecino V = PersonaDeFuera(Pob, T.Oficio, HashDeFuera(como_u64(D.Dia) * 0x6be3062f3862f449ull + Sal + J * G, S));
				// For a shift starting at 480 the workers leave at 455, 452 and 449, and are due
				// back at the stop 25 minutes after it ends.
				std::vector<ParadaPrevista> L = {parada_en(D, B, J + 11, T.Fin + 25, T.Inicio - 3 * int32_t(J) - 25, FueraDelPueblo)};
				// The first officer breaks the shift for a round of the square from 11:30 to
				// 12:00; Paseando is also the activity that earns the police their working phrase.
				if (T.Oficio == "policia" && J == 0)
				{
					const PuntoDelPueblo R = punto_del_sitio(Sitios, size_t(Lugar), 0);
					L.push_back(parada_en(Lugar, R, T.Inicio, 660, Trabajando));
					L.push_back(parada_en(D, Q, 13, 690, 720, Paseando));
					L.push_back(parada_en(Lugar, R, 750, T.Fin, Trabajando));
				}
				else L.push_back(parada_en(D, Lugar, J, T.Inicio, T.Fin, Trabajando));
				anadir_vecino(Ctx, std::move(V), L);
			}
		}

		// Tourists at the weekend.
		if (!D.Laborable)
		{
			const uint64_t N = 2 + (D.SemillaDelDia & 1u);
			for (uint64_t J = 0; J < N; ++J)
			{
				Vecino V = PersonaDeFuera(Pob, "turista",
				                          HashDeFuera(como_u64(D.Dia) * 0x538454127b096493ull + 0xe6d5c63adc8c3c1aull + J * G, S));
				std::vector<ParadaPrevista> L = {parada_en(D, B, J, 900, 660, FueraDelPueblo), parada_en(D, Q, J + 2, 685, 735, Paseando)};
				if (Tienda >= 0 && !D.Domingo()) L.push_back(parada_en(D, Tienda, J, 750, 770, Comprando));
				if (Pasto >= 0) L.push_back(parada_en(D, Pasto, J, 800, 830, Paseando, Tienda >= 0 ? 1 : 0));
				anadir_vecino(Ctx, std::move(V), L);
			}
		}

		// Removal vans 3.5 m out in front of the houses of the families moving today.
		for (const Hogar& H : Pob.Hogares)
		{
			// A household that arrives and leaves on the same day gets one van, the arriving one.
			const bool Llegan = H.DiaDeLlegada == D.Dia;
			if (!Llegan && H.DiaDeMarcha != D.Dia) continue;
			const Fachada F = FachadaDe(Sitios[H.Sitio]);
			FurgonetaDeMudanza Fu;
			// The van goes beyond the entrance, away from the door: with the door at (0, 0) and
			// the entrance at (0, -2000) it stands at (0, -5500).
			Fu.X = F.E.X + int64_t(std::trunc(3500.0 * F.Vx / F.L));
			Fu.Y = F.E.Y + int64_t(std::trunc(3500.0 * F.Vy / F.L));
			Fu.Rumbo = int32_t(std::trunc(std::atan2(F.Vx, -F.Vy) * 18000.0 / std::numbers::pi));
			// Headings are hundredths of a degree from 0 up to 36000, so -9000 becomes 27000.
			if (Fu.Rumbo < 0) Fu.Rumbo += 36000;
			Fu.Inicio = Llegan ? 570 : 540;
			Fu.Fin = Llegan ? 810 : 770;
			Fu.Llegan = Llegan;
			Pob.Furgonetas.push_back(Fu);
		}

		// A dog beside the door of each household that keeps one, unless that spot is inside a building.
		for (size_t I = 0; I < Pob.Hogares.size(); ++I)
		{
			const Hogar& H = Pob.Hogares[I];
			if (!H.Indicador) continue;
			const Fachada F = FachadaDe(Sitios[H.Sitio]);
			const double Ux = F.Vx / F.L, Uy = F.Vy / F.L;
			// The spot is 1200 out from the entrance and 2200 sideways, along the direction turned
			// by a right angle. For a house facing (0, -1) that is entrance + (2200, -1200).
			PuntoDelPueblo P{F.E.X + int64_t(std::trunc(1200.0 * Ux)) - int64_t(std::trunc(2200.0 * Uy)),
			                 F.E.Y + int64_t(std::trunc(1200.0 * Uy)) + int64_t(std::trunc(2200.0 * Ux))};
			if (!punto_libre_de_sitios(Sitios, P.X, P.Y, 1500)) P = F.E;
			anadir_animal(Pob, S, 1, P.X, P.Y, 900, 1800, I + 100);
		}

		if (const int32_t Huerto = D.Indice.De(5); Huerto >= 0)
		{
			// The hens peck round the crop boxes, not among them: five on a ring 2.8 m out from the allotment's
			// centre (the boxes reach 1.8 m at most), on the first free spots of eight, none inside a building.
			const PuntoDelPueblo C = CentroDeCaja(Sitios[size_t(Huerto)]);
			// 1980 is 2800 divided by the square root of 2, which puts the diagonal spots on the
			// same ring.
			constexpr int64_t Eje = 2800, Diagonal = 1980;
			constexpr int64_t Puntos[8][2] = {{Eje, 0}, {Diagonal, Diagonal}, {0, Eje}, {-Diagonal, Diagonal},
			                                  {-Eje, 0}, {-Diagonal, -Diagonal}, {0, -Eje}, {Diagonal, -Diagonal}};
			int64_t Puestas = 0;
			for (int64_t K = 0; K < 8 && Puestas < 5; ++K)
			{
				const int64_t X = C.X + Puntos[K][0], Y = C.Y + Puntos[K][1];
				if (!punto_libre_de_sitios(Sitios, X, Y, 800)) continue;
				// Numbered by hens placed, not by spot, so the seeds stay consecutive when a spot
				// is skipped.
				anadir_animal(Pob, S, 2, X, Y, 600, 300, uint64_t(Puestas) + 200);
				++Puestas;
			}
		}
		if (Pasto >= 0)
		{
			const SitioDelPueblo& Sp = Sitios[size_t(Pasto)];
			const PuntoDelPueblo C = CentroDeCaja(Sp);
			// H is half the shorter side, so the herd scales with the pasture. With H = 6000 the
			// four cows stand at ±1500 from the centre, and the sheep in columns at -2000, 0 and
			// 2000 and rows at -3000 and -1500.
			const int64_t H = std::min(Sp.X1 - Sp.X0, Sp.Y1 - Sp.Y0) / 2;
			for (int64_t K = 0; K < 4; ++K)
				anadir_animal(Pob, S, 3, C.X + ((K & 1) * H) / 2 - H / 4, C.Y + ((K >> 1) * H) / 2 - H / 4, H / 5, 500, uint64_t(K) + 300);
			for (int64_t L = 0; L < 6; ++L)
				anadir_animal(Pob, S, 4, C.X + ((L % 3) * H) / 3 - H / 3, C.Y + ((L / 3) * H) / 4 - H / 2, H / 6, 400, uint64_t(L) + 400);
		}
	}
}
