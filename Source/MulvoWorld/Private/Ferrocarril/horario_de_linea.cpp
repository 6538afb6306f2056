#include "Ferrocarril/horario_de_linea.h"

#include "Carta/capas_de_la_carta.h"
#include "Ferrocarril/lineas_de_viaje.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_map>

namespace mulvo::escena
{
	namespace
	{
		// The lengths of a line's route. The running vehicles are placed along it every step and a route
		// changes at most once a year: each thread keeps the route it measured for each line, and measures
		// again when the line's route is no longer that one, point for point.
		const TramosDePolilinea& tramos_de_la_ruta(const LineaDeTransporte& L)
		{
			struct Medida
			{
				std::vector<PuntoPlano> Trazado;
				TramosDePolilinea Tramos;
			};
			thread_local std::unordered_map<uint64_t, Medida> Medidas;
			if (auto It = Medidas.find(L.Id); It != Medidas.end() && It->second.Trazado.size() == L.Trazado.size() &&
			                                  (L.Trazado.empty() || std::memcmp(It->second.Trazado.data(), L.Trazado.data(), L.Trazado.size() * sizeof(PuntoPlano)) == 0))
				return It->second.Tramos;
			// Lines come and go over the years: a thread that has seen many lets the old ones go.
			if (Medidas.size() >= 4096) Medidas.clear();
			Medida& M = Medidas[L.Id];
			M.Trazado = L.Trazado;
			M.Tramos = tramos_de_polilinea(L.Trazado);
			return M.Tramos;
		}

		// A timetable depends only on the number of services, the kind of line, its minutes of travel and
		// its guaranteed service: each thread keeps those it made, for the lines placed every step.
		const HorarioDeLinea& horario_guardado(const LineaDeTransporte& L)
		{
			const std::tuple<int32_t, int32_t, bool, bool> Clave{L.servicios, L.MinutosDeViaje(), L.urbana != 0, L.servicio_garantizado != 0};
			thread_local std::map<std::tuple<int32_t, int32_t, bool, bool>, HorarioDeLinea> Horarios;
			if (auto It = Horarios.find(Clave); It != Horarios.end()) return It->second;
			if (Horarios.size() >= 4096) Horarios.clear();
			return Horarios.emplace(Clave, horario_de_linea(L)).first->second;
		}
	}

	HorarioDeLinea horario_de_linea(const LineaDeTransporte& L)
	{
		HorarioDeLinea H;
		int32_t N = L.servicios;
		if (N <= 0) return H;
		if (L.urbana)
		{
			for (int32_t I = 0; I < N; ++I) H.ida.push_back(390 + 990 * I / N);
			return H;
		}
		const int32_t T = L.MinutosDeViaje();
		if (L.servicio_garantizado)
		{
			H.ida.push_back(465);
			H.vuelta.push_back(1100 - T); // back at 18:20
			--N;
		}
		for (int32_t I = 0; I < N; ++I)
		{
			const int32_t C = 870 * (I + 1) / (N + 1) + 390;
			H.ida.push_back(C / 5 * 5);
			H.vuelta.push_back((T + C + 20) / 5 * 5);
		}
		std::sort(H.ida.begin(), H.ida.end());
		std::sort(H.vuelta.begin(), H.vuelta.end());
		return H;
	}

	std::vector<VehiculoDeLinea> vehiculos_de_linea_en(const LineaDeTransporte& L, double Minuto, bool Domingo)
	{
		std::vector<VehiculoDeLinea> Salida;
		if (!L.en_servicio || Domingo) return Salida;
		const HorarioDeLinea& H = horario_guardado(L);
		const int32_t T = L.MinutosDeViaje();
		const TramosDePolilinea* Tramos = nullptr; // looked up for the first vehicle running
		// The stops' fractions each way, sorted for the first vehicle past its departure.
		std::vector<double> Paradas[2];
		bool bParadas = false;
		const double M = std::max(double(T) - double(L.Paradas.size()), 1.0);
		for (int32_t Sentido = 1; Sentido >= 0; --Sentido)
		{
			const bool Ida = Sentido == 1;
			for (const int32_t D : Ida ? H.ida : H.vuelta)
			{
				const double E = Minuto - D;
				if (E < -3.0 || E > T) continue;
				VehiculoDeLinea V;
				V.sentido = uint8_t(Sentido);
				V.salida = D;
				double Posicion = 0.0;
				if (E < 0.0) V.parado = 1;
				else
				{
					if (!bParadas)
					{
						Paradas[0] = Paradas[1] = L.Paradas;
						for (double& F : Paradas[1]) F = 1.0 - F;
						for (std::vector<double>& P : Paradas) std::sort(P.begin(), P.end());
						bParadas = true;
					}
					double O = 0.0, F0 = 0.0;
					bool Hallado = false;
					for (const double F : Paradas[Ida ? 0 : 1])
					{
						const double Tramo = (F - F0) * M;
						if (E < O + Tramo)
						{
							Posicion = (E - O) / M + F0;
							V.fraccion_anterior = F0;
							V.fraccion_siguiente = F;
							V.duracion_del_tramo = Tramo;
							V.avance_del_tramo = (E - O) / Tramo;
							Hallado = true;
							break;
						}
						O += Tramo;
						if (E < O + 1.0)
						{
							// One minute at the stop.
							V.parado = 1;
							Posicion = V.fraccion_anterior = V.fraccion_siguiente = F;
							V.duracion_del_tramo = 1.0;
							V.avance_del_tramo = E - O;
							Hallado = true;
							break;
						}
						O += 1.0;
						F0 = F;
					}
					if (!Hallado)
					{
						const double Tramo = (1.0 - F0) * M;
						V.fraccion_anterior = F0;
						V.fraccion_siguiente = 1.0;
						V.duracion_del_tramo = Tramo;
						V.avance_del_tramo = Tramo > 0.0 ? std::min((E - O) / Tramo, 1.0) : 1.0;
						Posicion = std::min((E - O) / M + F0, 1.0);
					}
				}
				if (!Ida)
				{
					Posicion = 1.0 - Posicion;
					V.fraccion_anterior = 1.0 - V.fraccion_anterior;
					V.fraccion_siguiente = 1.0 - V.fraccion_siguiente;
				}
				double Rumbo = 0.0;
				if (!Tramos) Tramos = &tramos_de_la_ruta(L);
				const PuntoPlano P = punto_a_fraccion(L.Trazado, *Tramos, Posicion, &Rumbo);
				V.x = P.X;
				V.y = P.Y;
				V.rumbo = Ida ? Rumbo : Rumbo + std::numbers::pi;
				Salida.push_back(V);
			}
		}
		return Salida;
	}

	std::string horario_en_texto(const LineaDeTransporte& L)
	{
		const std::string Etiqueta = L.Tipo == 1 ? "Tren de cercanias" : L.urbana ? "Autobus urbano" : "Linea";
		const std::string Precio = std::to_string(precio_del_billete(L)) + " pts";
		const std::string Minutos = std::to_string(L.MinutosDeViaje()) + " min";
		if (L.urbana)
		{
			if (!L.en_servicio || L.servicios <= 0) return Etiqueta + " de " + L.NombreDeOrigen + ": no hay.";
			const HorarioDeLinea H = horario_de_linea(L);
			return Etiqueta + " de " + L.NombreDeOrigen + " (" + Precio + ", vuelta de " + Minutos + "): uno cada " +
			       std::to_string(990 / std::max(L.servicios, 1)) + " min, de " + texto_minutos_segundos(H.ida.front()) + " a " +
			       texto_minutos_segundos(H.ida.back()) + ". Laborables.";
		}
		const std::string Extremos = Etiqueta + " " + L.NombreDeOrigen + " - " + L.NombreDeDestino;
		if (!L.en_servicio) return Extremos + ": sin servicio.";
		std::string S = Extremos + " (" + Precio + ", " + Minutos + ").";
		if (!L.NombresDeParadas.empty())
		{
			S += " Para en:";
			for (const std::string& N : L.NombresDeParadas) S += " " + N + ",";
			S.back() = '.';
		}
		const HorarioDeLinea H = horario_de_linea(L);
		S += " A " + L.NombreDeDestino + ":";
		for (const int32_t M : H.ida) S += " " + texto_minutos_segundos(M);
		S += ". A " + L.NombreDeOrigen + ":";
		for (const int32_t M : H.vuelta) S += " " + texto_minutos_segundos(M);
		return S + ". Laborables.";
	}
}
