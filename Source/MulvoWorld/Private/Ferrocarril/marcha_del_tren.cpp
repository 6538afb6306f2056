/*
 * Computes how a train runs between two points and what timetable a line gives it.
 * auxiliar_de_obra integrates one run from rest to rest; perfil_de_marcha repeats it to find a
 * cruising speed that fits the allotted time, then samples that run into a fixed table.
 * marcha_del_tren works apart from this physics, spreading a scheduled running time over the
 * stops.
 */
#include "Ferrocarril/marcha_del_tren.h"

#include "Ferrocarril/linea_de_transporte.h"
#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		double Resistencia(const DinamicaDeTren& T, double V) { return T.ResistenciaA + T.ResistenciaB * V + T.ResistenciaC * V * V; }
		// Power divided by speed, capped by the maximum force; the floor of 0.5 avoids dividing by
		// zero at the start.
		double Traccion(const DinamicaDeTren& T, double V) { return V >= T.VelocidadMaxima ? 0.0 : std::min(T.Potencia / std::max(V, 0.5), T.FuerzaMaxima); }
		// The Curtius-Kniffler adhesion formula with gravity multiplied in; 3.6 turns V into km/h.
		// At standstill it gives about 3.25 N per kg of adhesive mass.
		double Adherencia(const DinamicaDeTren& T, double V) { return T.MasaAdherente * (73.575 / (3.6 * V + 44.0) + 1.57941); }

		// Interpolates between neighbours: index 2.5 lies halfway between entries 2 and 3. Indices
		// outside the series read its ends.
		double Leer(const std::vector<double>& Serie, double Indice)
		{
			if (Serie.empty()) return 0.0;
			const double I = std::clamp(Indice, 0.0, double(Serie.size() - 1));
			const size_t A = size_t(I);
			if (A + 1 >= Serie.size()) return Serie.back();
			const double F = I - double(A);
			return Serie[A] + (Serie[A + 1] - Serie[A]) * F;
		}
	}

	// Steps of half a second, with one sample stored before each, so an index in the series is
	// twice the time in seconds.
	double auxiliar_de_obra(const DinamicaDeTren& T, double Distancia, double Tope, std::vector<double>* Posiciones, std::vector<double>* Velocidades)
	{
		const double MasaEfectiva = std::max((1.0 + T.FactorDeInercia) * T.Masa, 1e-9);
		const double Servicio = std::max(T.DeceleracionDeServicio, 1e-9);
		double Tiempo = 0.0, V = 0.0, B = 0.0, X = 0.0;
		for (;;)
		{
			if (Posiciones) Posiciones->push_back(X);
			if (Velocidades) Velocidades->push_back(V);
			// Distance covered while the brake responds plus the braking itself. With V 20,
			// response 6 and service rate 0.4 it is 120 + 588 = 708 metres.
			const double Frenada = V * T.TiempoDeRespuesta + V * V / (1.7 * Servicio);
			const bool Frenar = Distancia - X <= Frenada;
			double Mando = 0.0;
			if (!Frenar) Mando = V < Tope - 0.5 ? 1.0 : std::clamp(Resistencia(T, V) / std::max(Traccion(T, V), 1.0), 0.0, 1.0);
			const double Fuerza = Frenar ? 0.0 : std::min(Adherencia(T, V), Traccion(T, V) * Mando);
			const double Objetivo = (Frenar ? 1.0 : 0.0) * T.DeceleracionDeServicio / std::max(T.DeceleracionPlena, 1e-9);
			// The brake builds up gradually: with a response time of 6 seconds, each step closes a
			// twelfth of the remaining difference.
			B += (Objetivo - B) * std::min(0.5 / std::max(T.TiempoDeRespuesta, 1e-9), 1.0);
			const double Freno = B * T.DeceleracionPlena * T.Masa;
			const double R = Resistencia(T, V);
			const double Nueva = V > 0.0 || Fuerza > R ? V + 0.5 * (Fuerza - R - Freno) / MasaEfectiva : V + 0.5 * std::min(Fuerza - R + Freno, 0.0) / MasaEfectiva;
			// A braked train that would pass through zero stops within the step; otherwise the
			// brake would push it backwards.
			if (V > 0.0 && Nueva < 0.0 && Freno > 0.0)
			{
				X += 0.25 * V;
				V = 0.0;
			}
			else
			{
				X += 0.25 * (V + Nueva);
				V = Nueva;
			}
			Tiempo += 0.5;
			// The ten hour limit ends the loop for a train that cannot reach its destination.
			if ((V <= 0.01 && Frenar) || Tiempo >= 36000.0) break;
		}
		if (Posiciones) Posiciones->push_back(Distancia);
		if (Velocidades) Velocidades->push_back(0.0);
		return Tiempo;
	}

	double simular_marcha(const DinamicaDeTren& Dinamica, double Distancia, double Tope, std::vector<double>* Posiciones, std::vector<double>* Velocidades)
	{
		return auxiliar_de_obra(Dinamica, Distancia, Tope, Posiciones, Velocidades);
	}

	PerfilDeVelocidad& perfil_de_marcha(PerfilDeVelocidad& Salida, const DinamicaDeTren& Dinamica, double D, double T, double Limite)
	{
		Salida = PerfilDeVelocidad();
		Salida.Tiempo = T;
		Salida.Distancia = D;
		const double V = std::max(1.0, std::min(Limite, Dinamica.VelocidadMaxima));
		double Elegida = V;
		if (auxiliar_de_obra(Dinamica, D, V) > T) Salida.Alcanzable = 0;
		else
		{
			Salida.Alcanzable = 1;
			// Alto is kept as a speed that meets the time, so it is the one chosen. Bajo starts at
			// the average speed, which a run from rest must exceed.
			double Bajo = D / std::max(T, 1.0), Alto = V;
			for (int32_t Vez = 0; Vez < 30 && Alto - Bajo > 0.05; ++Vez)
			{
				const double Medio = (Bajo + Alto) * 0.5;
				if (auxiliar_de_obra(Dinamica, D, Medio) <= T) Alto = Medio;
				else Bajo = Medio;
			}
			Elegida = Alto;
		}
		Salida.VelocidadElegida = Elegida;
		std::vector<double> Posiciones, Velocidades;
		const double Duracion = auxiliar_de_obra(Dinamica, D, Elegida, &Posiciones, &Velocidades);
		const double U = std::max(Duracion, T);
		const double Ultimo = double(Posiciones.size() - 1);
		Salida.Avance.resize(129);
		Salida.Velocidad.resize(129);
		for (int32_t K = 0; K <= 128; ++K)
		{
			// K / 128 of U seconds, at two samples per second, is K * U / 64. Past the last sample
			// the train stays at its destination.
			const double I = std::min(double(K) * U / 64.0, Ultimo);
			Salida.Avance[size_t(K)] = std::clamp(Leer(Posiciones, I) / std::max(D, 1.0), 0.0, 1.0);
			Salida.Velocidad[size_t(K)] = Leer(Velocidades, I);
		}
		return Salida;
	}

	uint64_t clave_de_perfil_de_marcha(const DinamicaDeTren& Dinamica, double Distancia, double Tiempo, double Limite)
	{
		const uint64_t P = uint64_t(int64_t(Dinamica.Potencia)), M = uint64_t(int64_t(Dinamica.Masa)), D = uint64_t(int64_t(Distancia));
		// Truncation groups close values: limits of 27.71 and 27.78 both count as 277.
		const uint64_t S = uint64_t(int64_t(Limite * 10.0)), T = uint64_t(int64_t(Tiempo * 7.0));
		const uint64_t V = ((((P ^ (D << 20)) << 12) ^ S) << 8) ^ T ^ M;
		return mezcla64(V);
	}
}

namespace mulvo::escena::ferrovia
{
	MarchaDeTren marcha_del_tren(const LineaDeTransporte& L, int32_t Salida, bool Ida)
	{
		MarchaDeTren R;
		R.longitud = L.LongitudKm * 1000.0;
		R.salida = Salida;
		// Running minutes without the stops: 60 km at 120 km/h gives 30 + 3 = 33, and 5 is the
		// least.
		const double G = double(std::max<long>(std::lround(L.LongitudKm / parametros_de_linea(L.Tipo).VelocidadKmh * 60.0) + 3, 5));
		std::vector<std::pair<double, std::string>> Paradas;
		for (size_t I = 0; I < L.Paradas.size(); ++I)
			Paradas.emplace_back(Ida ? L.Paradas[I] : 1.0 - L.Paradas[I], I < L.NombresDeParadas.size() ? L.NombresDeParadas[I] : std::string());
		// The way back mirrors the positions, and the loop below needs them ascending so that no
		// leg takes negative time.
		std::stable_sort(Paradas.begin(), Paradas.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		double Partida = Salida, F0 = 0.0;
		for (auto& [F, Nombre] : Paradas)
		{
			ParadaDeMarcha P;
			P.distancia = F * R.longitud;
			P.llegada = Partida + (F - F0) * G;
			// Each stop lasts one minute. With 33 running minutes and one stop at 0.5, arrival
			// there is at 16.5 and at the terminus at 34.
			P.partida = P.llegada + 1.0;
			P.nombre = std::move(Nombre);
			Partida = P.partida;
			F0 = F;
			R.paradas.push_back(std::move(P));
		}
		const double Llegada = Partida + (1.0 - F0) * G;
		R.paradas.push_back({R.longitud, Llegada, Llegada, Ida ? L.NombreDeDestino : L.NombreDeOrigen});
		return R;
	}
}
