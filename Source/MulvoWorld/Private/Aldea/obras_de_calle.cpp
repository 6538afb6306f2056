/*
 * Turns a list of street works into pavements, road axes and named streets for a given day. Each
 * function derives its answer afresh from the list and the day, counting working days since the
 * start. Axes grow while the work goes on, and pavements appear once its days are over. Naming
 * first joins works that continue one another, then gives each group a name not yet used and its
 * two outer ends.
 */
#include "Aldea/obras_de_calle.h"

#include "Aldea/obra_del_pueblo.h"
#include "Edificios/descripciones_de_rotulo.h"
#include "Municipios/nombres_publicos.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace mulvo::escena
{
	int32_t dias_de_obra_de_calle(const ObraDeCalle& O)
	{
		const double L = std::hypot(double(O.BX - O.AX), double(O.BY - O.AY));
		// One day for each 60000 of length begun, and at least one: 60001 takes 2 days.
		return std::max<int32_t>(1, int32_t(std::ceil(L / 60000.0)));
	}

	// Returns both pavements of works whose days are all behind, not of those still going on.
	std::vector<TramoDeAcera> obras_en_marcha(const std::vector<ObraDeCalle>& Obras, int32_t Dia)
	{
		std::vector<TramoDeAcera> Salida;
		for (const ObraDeCalle& O : Obras)
		{
			if (O.DiaDeInicio > Dia) continue;
			int32_t Hechos = 0;
			// Dia itself is left out here but counted in obras_en_curso. A 2-day work begun on day
			// 10, with no days off, has its full axis on day 11 and its pavements on day 12.
			for (int32_t D = O.DiaDeInicio; D < Dia && Hechos < O.DiasDeObra; ++D)
				if (es_dia_laborable(D)) ++Hechos;
			// A work that needs no days is done as soon as it starts.
			if (O.DiasDeObra > 0 && Hechos < O.DiasDeObra) continue;
			const double Dx = double(O.BX - O.AX), Dy = double(O.BY - O.AY);
			// The lower bound of 1 keeps a work of no length from dividing by zero.
			const double L = std::max(std::sqrt(Dx * Dx + Dy * Dy), 1.0);
			// Pieces are at most 20000 long: 45000 is cut into 3 of 15000.
			const int64_t N = std::max<int64_t>(1, int64_t(std::ceil(L * 0.00005)));
			// Reaches the middle of the pavement. Dividing by L is needed because the
			// perpendicular (-Dy, Dx) it multiplies has length L.
			const double Desvio = double(O.SemiAncho + O.Acera / 2) / L;
			for (int32_t Lado : {-1, 1})
			{
				const double Cx = -double(Lado) * Dy * Desvio, Cy = double(Lado) * Dx * Desvio;
				// Both ends of a piece come from the same formula, so neighbouring pieces share
				// exactly the same point.
				auto Punto = [&](int64_t I, int64_t& X, int64_t& Y) {
					const double T = double(I) / double(N);
					X = O.AX + int64_t(Dx * T + Cx);
					Y = O.AY + int64_t(Dy * T + Cy);
				};
				for (int64_t I = 0; I < N; ++I)
				{
					TramoDeAcera Tramo;
					Punto(I, Tramo.X0, Tramo.Y0);
					Punto(I + 1, Tramo.X1, Tramo.Y1);
					Salida.push_back(Tramo);
				}
			}
		}
		return Salida;
	}

	// With bTodas the day is ignored and each work comes back at full length.
	std::vector<EjeVia> obras_en_curso(const std::vector<ObraDeCalle>& Obras, int32_t Dia, bool bTodas)
	{
		std::vector<EjeVia> Salida;
		for (const ObraDeCalle& O : Obras)
		{
			double F = 1.0;
			if (!bTodas)
			{
				if (O.DiaDeInicio > Dia) continue;
				int32_t Hechos = 0;
				for (int32_t D = O.DiaDeInicio; D <= Dia && Hechos < O.DiasDeObra; ++D)
					if (es_dia_laborable(D)) ++Hechos;
				// Three of four working days done give an axis 0.75 of the way from A to B.
				F = O.DiasDeObra > 0 ? std::clamp(double(Hechos) / double(O.DiasDeObra), 0.0, 1.0) : 1.0;
				// A work begun on a day off has nothing built yet and is left out.
				if (F <= 0.0) continue;
			}
			EjeVia E;
			E.X0 = O.AX, E.Y0 = O.AY;
			E.X1 = O.AX + int64_t(double(O.BX - O.AX) * F);
			E.Y1 = O.AY + int64_t(double(O.BY - O.AY) * F);
			E.SemiAncho = O.SemiAncho + O.Acera;
			E.Clase = 3;
			Salida.push_back(E);
		}
		return Salida;
	}

	std::vector<CalleDelPueblo> calles_con_nombre(const std::vector<ObraDeCalle>& Obras, int32_t Dia, uint64_t SemillaDelPueblo)
	{
		std::vector<size_t> Padre(Obras.size());
		std::iota(Padre.begin(), Padre.end(), size_t(0));
		// Follows parents up to the entry that points to itself, shortening the path on the way.
		// Works with the same root belong to one street.
		const auto Raiz = [&](size_t I) {
			while (Padre[I] != I) I = Padre[I] = Padre[Padre[I]];
			return I;
		};
		const auto Empezada = [&](const ObraDeCalle& O) { return O.DiaDeInicio <= Dia; };
		const auto Largo = [](const ObraDeCalle& O) { return std::hypot(double(O.BX - O.AX), double(O.BY - O.AY)); };
		const double Coseno25 = std::cos(25.0 * 3.14159265358979323846 / 180.0);
		for (size_t I = 0; I < Obras.size(); ++I)
			for (size_t J = I + 1; J < Obras.size(); ++J)
			{
				const ObraDeCalle &A = Obras[I], &B = Obras[J];
				const double La = Largo(A), Lb = Largo(B);
				// Works without length are left out, which also keeps the product below from
				// dividing by zero.
				if (!Empezada(A) || !Empezada(B) || La <= 0.0 || Lb <= 0.0) continue;
				const auto Cerca = [](int64_t X0, int64_t Y0, int64_t X1, int64_t Y1) { return std::hypot(double(X1 - X0), double(Y1 - Y0)) <= 1000.0; };
				const bool bJuntas = Cerca(A.AX, A.AY, B.AX, B.AY) || Cerca(A.AX, A.AY, B.BX, B.BY) || Cerca(A.BX, A.BY, B.AX, B.AY) ||
				                     Cerca(A.BX, A.BY, B.BX, B.BY);
				// Same direction either way round: a street may be laid from either end.
				const double Producto = (double(A.BX - A.AX) * double(B.BX - B.AX) + double(A.BY - A.AY) * double(B.BY - B.AY)) / (La * Lb);
				// Needs ends within 1000 of each other and directions within 25 degrees. Joins
				// chain, so a street may bend further over several pieces.
				if (bJuntas && std::abs(Producto) >= Coseno25) Padre[Raiz(J)] = Raiz(I);
			}

		std::vector<CalleDelPueblo> Calles;
		std::vector<size_t> CalleDeRaiz(Obras.size(), size_t(-1));
		for (size_t I = 0; I < Obras.size(); ++I)
		{
			if (!Empezada(Obras[I]) || Largo(Obras[I]) <= 0.0) continue;
			size_t& K = CalleDeRaiz[Raiz(I)];
			// size_t(-1) marks a root without a street yet, so streets follow the order of their
			// first work in the list.
			if (K == size_t(-1))
			{
				K = Calles.size();
				Calles.push_back({std::string(), {}, I});
			}
			CalleDelPueblo& C = Calles[K];
			C.Obras.push_back(I);
			// Only a strictly longer piece takes over, so the earlier one wins a tie.
			if (Largo(Obras[I]) > Largo(Obras[C.Mayor])) C.Mayor = I;
		}

		// Each street its own row of the tables: along x or y by its longest piece, an avenue when it
		// has a median; a name already taken moves on to the next line.
		std::set<std::string> Usados;
		for (size_t K = 0; K < Calles.size(); ++K)
		{
			CalleDelPueblo& C = Calles[K];
			const ObraDeCalle& M = Obras[C.Mayor];
			const int32_t Orientacion = std::abs(M.BX - M.AX) >= std::abs(M.BY - M.AY) ? 0 : 1;
			const bool bBulevar = std::any_of(C.Obras.begin(), C.Obras.end(), [&](size_t I) { return Obras[I].MedioAnchoDeMediana > 0; });
			NombreDeCalle N;
			// After 64 taken names the last one tried is kept, even though it repeats.
			for (int64_t Linea = int64_t(K) + 2, Intentos = 0; Intentos < 64; ++Linea, ++Intentos)
			{
				nombre_de_calle(N, SemillaDelPueblo, Orientacion, Linea, 1, bBulevar ? 3 : 0, 1996);
				if (!Usados.count(N.Tipo + " " + N.Nombre)) break;
			}
			C.Nombre = N.Tipo + " " + N.Nombre;
			Usados.insert(C.Nombre);
			std::vector<std::pair<int64_t, int64_t>> Extremos;
			for (const size_t I : C.Obras) Extremos.insert(Extremos.end(), {{Obras[I].AX, Obras[I].AY}, {Obras[I].BX, Obras[I].BY}});
			// Starts below zero so that the first pair is accepted even at distance 0. The two
			// ends farthest apart become the ends of the street.
			double Mejor = -1.0;
			for (size_t I = 0; I < Extremos.size(); ++I)
				for (size_t J = I + 1; J < Extremos.size(); ++J)
					if (const double D = std::hypot(double(Extremos[J].first - Extremos[I].first), double(Extremos[J].second - Extremos[I].second)); D > Mejor)
					{
						Mejor = D;
						C.X0 = Extremos[I].first, C.Y0 = Extremos[I].second, C.X1 = Extremos[J].first, C.Y1 = Extremos[J].second;
					}
		}
		return Calles;
	}
}
