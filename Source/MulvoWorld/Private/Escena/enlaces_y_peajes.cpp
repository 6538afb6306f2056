/*
 * Finds where motorway axes end at other roads and where exit tolls stand, and works out a
 * viewpoint for each. The two searches take the road axes, build their candidates and sort them by
 * distance from the point (PX, PY), nearest first. The two view functions then turn one candidate
 * into a standing point and a point to look at.
 */
#include "Escena/enlaces_y_peajes.h"

#include "RedVial/cruces_de_ejes.h"
#include "RedVial/eje_via.h"
#include "RedVial/peajes.h"
#include "RedVial/seccion_de_via.h"
#include "RedVial/trazado_de_calzadas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		// Only the two ends of R count, measured as |dx| + |dy| below 2000; an axis that passes
		// the point mid-length does not touch it.
		bool toca(const EjeVia& R, int64_t X, int64_t Y)
		{
			const auto cerca = [X, Y](int64_t RX, int64_t RY) { return double(std::llabs(RX - X)) + double(std::llabs(RY - Y)) < 2000.0; };
			return cerca(R.X0, R.Y0) || cerca(R.X1, R.Y1);
		}

		template <typename T> void por_distancia(std::vector<T>& V, double PX, double PY)
		{
			// Ties keep the order the features were found in.
			std::stable_sort(V.begin(), V.end(), [PX, PY](const T& A, const T& B)
				{ return std::hypot(A.X - PX, A.Y - PY) < std::hypot(B.X - PX, B.Y - PY); });
		}
	}

	bool es_eje_de_autopista(const EjeVia& Eje)
	{
		const uint8_t Codigo = seccion_del_eje(Eje).Codigo;
		return Codigo == 0 || Codigo == 9;
	}

	std::vector<CandidatoDeEnlace> enlaces_de_autopista(const std::vector<EjeVia>& Ejes, double PX, double PY)
	{
		std::vector<bool> Autopista(Ejes.size());
		for (std::size_t I = 0; I < Ejes.size(); ++I) Autopista[I] = es_eje_de_autopista(Ejes[I]);
		std::vector<CandidatoDeEnlace> Salida;
		for (std::size_t Q = 0; Q < Ejes.size(); ++Q)
		{
			if (!Autopista[Q]) continue;
			const EjeVia& E = Ejes[Q];
			const double L = longitud_del_eje(E);
			for (int Extremo = 0; Extremo < 2; ++Extremo)
			{
				const int64_t X = Extremo == 0 ? E.X0 : E.X1, Y = Extremo == 0 ? E.Y0 : E.Y1;
				const int64_t OX = Extremo == 0 ? E.X1 : E.X0, OY = Extremo == 0 ? E.Y1 : E.Y0;
				for (std::size_t R = 0; R < Ejes.size(); ++R)
				{
					// Other motorway axes, and the axis itself, are skipped, so a joint between
					// two motorway pieces gives no candidate.
					if (Autopista[R] || !toca(Ejes[R], X, Y)) continue;
					// A short motorway stretch between two junctions is not worth the view; the end is done either way.
					if (L > 3000000.0) Salida.push_back({double(X), double(Y), double(X - OX) / L, double(Y - OY) / L});
					// One touching road settles the end, so a junction of several roads yields a
					// single candidate.
					break;
				}
			}
		}
		por_distancia(Salida, PX, PY);
		return Salida;
	}

	std::vector<PeajeDeSalida> peajes_de_salida_cercanos(const std::vector<EjeVia>& Ejes, double PX, double PY)
	{
		const std::vector<EjeVia> Enlazados = enlazar_ejes(Ejes, 500.0);
		const TrazadoDeCalzadas Trazado = trazar_cruces_y_tramos(Enlazados, {.Tolerancia = 500.0, .Tope = 450000.0});
		std::vector<PeajeDeSalida> Peajes = peajes_de_salida(Trazado.Tramos, Enlazados);
		por_distancia(Peajes, PX, PY);
		return Peajes;
	}

	VistaDeRasgo vista_del_enlace(const CandidatoDeEnlace& C)
	{
		// Stands 1300000 back along the axis and 9000 to one side: with UX = 1 and UY = 0 that is
		// (X - 1300000, Y + 9000).
		return {int64_t(C.X - C.UX * 1300000.0 - C.UY * 9000.0), int64_t(C.Y - C.UY * 1300000.0 + C.UX * 9000.0), int64_t(C.X), int64_t(C.Y)};
	}

	VistaDeRasgo vista_del_peaje(const PeajeDeSalida& C)
	{
		const double E = C.SemiAncho + 1200.0;
		// With DirX = 1, DirY = 0 and SemiAncho = 4000, the eye is at (X - 30000, Y - 2000) and
		// looks at (X, Y + 5200), across the axis.
		return {int64_t(C.X - C.DirX * 30000.0 + C.DirY * 2000.0), int64_t(C.Y - C.DirY * 30000.0 - C.DirX * 2000.0),
		        int64_t(C.X - E * C.DirY), int64_t(C.Y + E * C.DirX)};
	}
}
