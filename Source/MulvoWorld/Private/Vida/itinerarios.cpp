/*
 * Turns a plan of stops into a villager's timed day: a path to each stop from the one before, the
 * minutes it takes, and departure times adjusted to match. The finished villager is then added to
 * the population.
 */
#include "Vida/itinerarios.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool Ausente(uint8_t A) { return A == Durmiendo || A == FueraDelPueblo; }

		void Anadir(std::vector<PuntoDelPueblo>& C, const PuntoDelPueblo& P)
		{
			// Entrance paths and footpaths can meet at the same point; dropping the repeat avoids
			// a step of zero length.
			if (!C.empty() && C.back().X == P.X && C.back().Y == P.Y) return;
			C.push_back(P);
		}

		double Tramo(const PuntoDelPueblo& A, const PuntoDelPueblo& B) { return std::hypot(double(B.X - A.X), double(B.Y - A.Y)); }
	}

	int32_t minutos_de_camino(double Longitud, double Paso, int32_t Velocidad)
	{
		// Rounded up plus one spare minute: 144000 at speed 1200 and Paso 1 gives 2 + 1 = 3, and
		// no distance still gives 1.
		return int32_t(std::ceil(Longitud * Paso / (60.0 * double(Velocidad)))) + 1;
	}

	std::vector<PuntoDelPueblo> camino_entre_paradas(const ContextoDeJornadas& Ctx, const ParadaPrevista& P, const ParadaPrevista& J)
	{
		std::vector<PuntoDelPueblo> C;
		if (P.Sitio == J.Sitio || (Ausente(P.Actividad) && Ausente(J.Actividad))) return C;
		const std::vector<SitioDelPueblo>& Sitios = *Ctx.Sitios;
		const RedDeSendas& Red = Ctx.Poblacion->Red;
		const auto Valido = [&](int64_t S) { return S >= 0 && size_t(S) < Sitios.size(); };
		// A place outside the list has no entrance path and no node: the footpath query then gives nothing.
		const auto Nodo = [&](int64_t S) {
			return Valido(S) && size_t(S) < Red.NodoDeSitio.size() ? uint32_t(Red.NodoDeSitio[size_t(S)]) : uint32_t(0xFFFFFFFFu);
		};
		if (Valido(P.Sitio))
		{
			const std::vector<PuntoDelPueblo>& E = Sitios[size_t(P.Sitio)].CaminoDeEntrada;
			// Entrance paths are stored towards the house, so leaving walks them backwards.
			for (auto It = E.rbegin(); It != E.rend(); ++It) Anadir(C, *It);
		}
		for (const PuntoDelPueblo& Q : camino_por_sendas(Red, Nodo(P.Sitio), Nodo(J.Sitio))) Anadir(C, Q);
		if (Valido(J.Sitio))
			for (const PuntoDelPueblo& Q : Sitios[size_t(J.Sitio)].CaminoDeEntrada) Anadir(C, Q);
		return C;
	}

	void anadir_vecino(const ContextoDeJornadas& Ctx, Vecino V, const std::vector<ParadaPrevista>& Pv)
	{
		V.Paso = std::max(Ctx.Ritmo, 0.001);
		// The floor keeps the division in minutos_de_camino away from zero; V.Velocidad itself is
		// unchanged.
		const int32_t Vel = std::max<int32_t>(V.Velocidad, 300);
		const size_t K = Pv.size();
		V.Paradas.clear();
		V.Paradas.reserve(K);
		std::vector<int32_t> Minutos(K, 0);
		for (size_t J = 0; J < K; ++J)
		{
			// The day is a circle, so the first stop is reached from the last one.
			const ParadaPrevista& P = Pv[J == 0 ? K - 1 : J - 1];
			ParadaDeJornada S;
			S.X = Pv[J].X;
			S.Y = Pv[J].Y;
			S.Inicio = Pv[J].Inicio;
			S.Fin = Pv[J].Fin;
			S.Actividad = Pv[J].Actividad;
			S.Cosa = Pv[J].Cosa;
			S.Camino = camino_entre_paradas(Ctx, P, Pv[J]);
			PuntoDelPueblo Ultimo{P.X, P.Y};
			double Longitud = 0.0;
			for (const PuntoDelPueblo& Q : S.Camino) Longitud += Tramo(Ultimo, Q), Ultimo = Q;
			Longitud += Tramo(Ultimo, {S.X, S.Y});
			Minutos[J] = minutos_de_camino(Longitud, V.Paso, Vel);
			V.Paradas.push_back(std::move(S));
		}
		// Wait at the earlier stop and leave just in time; a stop over midnight moves nothing.
		for (size_t J = 1; J < K; ++J)
		{
			const int32_t A = V.Paradas[J].Inicio - Minutos[J];
			// With the next stop at 480 and a 10 minute walk, an end of 450 moves to 470. Ends are
			// just pushed later, so a stop that already runs past 470 keeps its time.
			if (V.Paradas[J - 1].Fin < A && V.Paradas[J].Fin > V.Paradas[J].Inicio) V.Paradas[J - 1].Fin = A;
		}
		Ctx.Poblacion->Vecinos.push_back(std::move(V));
	}
}
