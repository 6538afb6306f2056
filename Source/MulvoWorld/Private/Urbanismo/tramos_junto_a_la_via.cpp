/*
 * Builds polylines that run beside a road at a signed sideways offset and appends them to the
 * caller's list. Each builder hands its end margin and its own acceptance test to one shared walk,
 * which shifts every sample, then extends the current run or closes it. Runs left with fewer than
 * two points are dropped at the end of the walk.
 */
#include "Urbanismo/tramos_junto_a_la_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool en_poblado(const std::vector<ZonaUrbana>& Poblados, const PuntoDeCelda& P, double Escala)
		{
			return std::any_of(Poblados.begin(), Poblados.end(),
			                   [&](const ZonaUrbana& Z) { return std::hypot(P.X - Z.X, P.Y - Z.Y) < Z.Radio * Escala; });
		}

		// The walk shared by the four builders; Acepta(i, point) decides each sample.
		template <typename F> void recorrer(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, double Margen, F&& Acepta)
		{
			// A fresh run keeps this road's points from joining the last polyline already in
			// Salida.
			Salida.emplace_back();
			const size_t N = std::min(T.Puntos.size(), T.Direcciones.size());
			for (size_t I = 0; I < N; ++I)
			{
				const PuntoDeCelda P = punto_desplazado(T, I, D);
				// A sample with no distance counts as 0, so it fails the margin test and breaks
				// the run.
				const double C = I < T.Distancias.size() ? double(T.Distancias[I]) : 0.0;
				const float Marca = I < T.Realces.size() ? T.Realces[I] : 0.f;
				// Both bounds are strict: with margin 30000, a length of 100000 keeps samples
				// between 30000 and 70000, and 60000 or less keeps none.
				if (C > Margen && C < T.Longitud - Margen && !(Marca > 0) && Acepta(I, P))
					Salida.back().push_back(P);
				else if (!Salida.back().empty())
					Salida.emplace_back();
			}
			quitar_tramos_cortos(Salida);
		}
	}

	PuntoDeCelda punto_desplazado(const TramoEnCelda& T, size_t I, double D)
	{
		const PuntoDeCelda& P = T.Puntos[I];
		const geo::Vector2f& U = T.Direcciones[I];
		const double S = I < T.Peraltes.size() ? double(T.Peraltes[I]) : 0.0;
		// (-U.Y, U.X) is U turned a quarter: U = (1, 0) with D = 500 adds 500 to Y, and a negative
		// D takes the other side.
		return {int32_t(std::llround(P.X - D * U.Y)), int32_t(std::llround(P.Y + D * U.X)), int32_t(std::llround(P.Z + D * S))};
	}

	void tramos_de_barrera_en_borde(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, const std::vector<FranjaDeCalzada>& Franjas,
	                                const std::vector<ZonaUrbana>& Poblados, const std::vector<PuntoPlano>& FinesDeRamal)
	{
		// Codes 0 and 9 skip the town test below.
		const bool bAutopista = T.Seccion.Codigo == 0 || T.Seccion.Codigo == 9;
		recorrer(Salida, T, D, 30000.0, [&](size_t, const PuntoDeCelda& P) {
			if (RedDeCelda::PuntoEnCalzada(Franjas, P.X, P.Y, 1000.0)) return false;
			if (!bAutopista && en_poblado(Poblados, P, 1.0)) return false;
			return std::none_of(FinesDeRamal.begin(), FinesDeRamal.end(),
			                    [&](const PuntoPlano& F) { return std::hypot(P.X - F.X, P.Y - F.Y) < 150000.0; });
		});
	}

	void tramos_de_barrera_en_curva(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, const std::vector<ZonaUrbana>& Poblados,
	                                const std::vector<int8_t>& LadoDeCurva)
	{
		const int8_t Lado = D > 0 ? 1 : D < 0 ? -1 : 0;
		recorrer(Salida, T, D, 30000.0, [&](size_t I, const PuntoDeCelda& P) {
			// Only samples marked with the sign opposite to D pass: D = 500 needs -1. Samples past
			// the end of LadoDeCurva are refused.
			return I < LadoDeCurva.size() && LadoDeCurva[I] == -Lado && !en_poblado(Poblados, P, 1.0);
		});
	}

	void tramos_de_pantalla(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, const std::vector<FranjaDeCalzada>& Franjas,
	                        const std::vector<ZonaUrbana>& Poblados)
	{
		recorrer(Salida, T, D, 30000.0, [&](size_t, const PuntoDeCelda& P) {
			// Scale 0.8 shrinks each zone, so a radius of 1000 accepts points closer than 800.
			return !RedDeCelda::PuntoEnCalzada(Franjas, P.X, P.Y, 2500.0) && en_poblado(Poblados, P, 0.8);
		});
	}

	void tramos_de_mediana(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, const std::vector<PlazaDePeaje>& Peajes)
	{
		recorrer(Salida, T, D, 4000.0, [&](size_t, const PuntoDeCelda& P) { return !en_zona_de_peaje(Peajes, P.X, P.Y, 10000.0); });
	}

	int32_t quitar_tramos_cortos(std::vector<PolilineaMm>& Tramos)
	{
		const size_t Antes = Tramos.size();
		Tramos.erase(std::remove_if(Tramos.begin(), Tramos.end(), [](const PolilineaMm& T) { return T.size() < 2; }), Tramos.end());
		return int32_t(Antes - Tramos.size());
	}
}
