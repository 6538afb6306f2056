/*
 * Works out what situation the player is in and steadies it over time. situacion_del_lugar turns
 * one reading into a situation, and sostener_situacion lets that result replace the current one
 * after a wait that depends on both. The distance to the nearest road segment, a building's label
 * and the parsing of a typed situation are separate helpers that keep no state.
 */
#include "Hogar/lugar_del_jugador.h"

#include "Modelos/montaje_de_edificio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mulvo::escena
{
	// The order of the tests is the priority: a vehicle beats a named place, and a named place
	// beats the distance to a road.
	uint8_t situacion_del_lugar(const LecturaDelLugar& L, uint8_t Actual)
	{
		if (L.bTaxi) return SitTaxi;
		if (L.bLinea) return SitLinea;
		if (L.bConduciendo) return L.bVistaAlVolante ? SitVolante : SitCoche;
		if (L.bEnLugarConNombre) return SitInterior;
		if (L.DistanciaACamino >= DistanciaDeMonte) return SitMonte;
		if (L.DistanciaACamino >= DistanciaDeCalle)
		{
			// Between the two distances the present situation holds, so walking along the limit
			// does not flip it back and forth. The natural space decides when coming from
			// elsewhere.
			if (Actual == SitCalle || Actual == SitMonte) return Actual;
			return L.bEnEspacioNatural ? SitMonte : SitCalle;
		}
		return SitCalle;
	}

	bool sostener_situacion(SituacionEstable& S, uint8_t Calculada, double Ahora)
	{
		if (!S.bEmpezada)
		{
			S.bEmpezada = true;
			S.SituacionCandidata = S.Situacion;
			S.DesdeLaCandidata = Ahora;
		}
		// A new candidate restarts the clock, and going back to the current situation cancels the
		// change.
		if (Calculada != S.SituacionCandidata)
		{
			S.SituacionCandidata = Calculada;
			S.DesdeLaCandidata = Ahora;
		}
		if (S.SituacionCandidata == S.Situacion) return false;
		const auto Vehiculo = [](uint8_t X) { return X >= SitCoche && X <= SitTaxi; };
		// Getting in or out of a vehicle and entering an interior take effect at once. The vehicle
		// test needs the values from SitCoche to SitTaxi to stay contiguous.
		const double Espera = Vehiculo(S.Situacion) || Vehiculo(S.SituacionCandidata) ? 0.0
		                      : S.Situacion == SitInterior                     ? EsperaAlSalir
		                      : S.SituacionCandidata == SitInterior                     ? 0.0
		                                                                       : EsperaDeSituacion;
		if (Ahora - S.DesdeLaCandidata < Espera) return false;
		S.SituacionAnterior = S.Situacion;
		S.Situacion = S.SituacionCandidata;
		S.Cambio = Ahora;
		return true;
	}

	double distancia_a_camino(const std::vector<TramoDelLugar>& Tramos, double X, double Y)
	{
		double Mejor2 = std::numeric_limits<double>::infinity();
		for (const TramoDelLugar& T : Tramos)
		{
			if (T.Clase == 4) continue;
			const double Dx = T.X1 - T.X0, Dy = T.Y1 - T.Y0, L2 = Dx * Dx + Dy * Dy;
			// U is the nearest point's place along the segment, clamped to its ends; a segment of
			// no length counts as a point. From (0,0) to (10000,0), the point (4000,3000) gives U
			// = 0.4 and a result of 3.
			const double U = L2 > 0 ? std::clamp(((X - T.X0) * Dx + (Y - T.Y0) * Dy) / L2, 0.0, 1.0) : 0.0;
			const double Ex = T.X0 + U * Dx - X, Ey = T.Y0 + U * Dy - Y;
			Mejor2 = std::min(Mejor2, Ex * Ex + Ey * Ey);
		}
		// With no segment to measure the result is 0, not infinity.
		return std::isfinite(Mejor2) ? std::sqrt(Mejor2) * 0.001 : 0.0;
	}

	std::string texto_de_edificio(uint8_t Tipo, std::string_view Sala)
	{
		std::string T;
		if (!Sala.empty())
		{
			T.assign(Sala);
			T += "  \xC2\xB7  ";
		}
		T += nombre_de_tipo_de_edificio(Tipo);
		return T;
	}

	int32_t situacion_de_palabras(const std::vector<std::string>& Palabras)
	{
		static constexpr std::string_view Orden[] = {"taxi", "linea", "volante", "coche", "interior", "monte", "calle"};
		const auto Igual = [](std::string_view A, std::string_view B) {
			return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
				       return (X >= 'A' && X <= 'Z' ? char(X + 32) : X) == (Y >= 'A' && Y <= 'Z' ? char(Y + 32) : Y);
			       });
		};
		// The list's order decides, not the order typed: "coche taxi" gives 6, for taxi. A number
		// is tried after that, from the first word alone, and must lie between 0 and 6.
		for (int32_t K = 0; K < 7; ++K)
			for (const std::string& P : Palabras)
				if (Igual(P, Orden[K])) return 6 - K;
		if (Palabras.empty()) return -1;
		const std::string& P = Palabras[0];
		const size_t I = P.find_first_not_of(" \t");
		if (I == std::string::npos) return -1;
		const size_t J = I + (P[I] == '+' || P[I] == '-' ? 1 : 0);
		if (J >= P.size() || P[J] < '0' || P[J] > '9') return -1;
		const long long N = std::strtoll(P.c_str() + I, nullptr, 10);
		return N >= 0 && N <= 6 ? int32_t(N) : -1;
	}
}
