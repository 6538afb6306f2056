#pragma once
// The village's road traffic: fixed looping circuits along the real roads within reach of the
// village, grown through junctions and round places, fitted with toll stops and the day's road
// incidents; the speed profile of a circuit, and where a vehicle is on it at any time.
// Village millimetres, seconds.
#include "RedVial/eje_via.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct GlorietaDelPlan;
	struct PeajeEnTramo;

	// A mark along a circuit: 1 slow down to 15 km/h, 2 stop for 3 s; 0 is ignored.
	struct ParadaDeRecorrido
	{
		double Distancia = 0.0;
		uint8_t Modo = 0;
	};

	struct FaseDeMarcha
	{
		double Inicio = 0.0, Posicion = 0.0, Velocidad = 0.0, Aceleracion = 0.0, Fin = 0.0;
	};
	// Vida/perfil_de_parada.h defines the stop profile of a straight route under the same name; each sits in its own inline
	// namespace, so code that includes both names one of them in full (marcha_del_trafico::PerfilDeMarcha).
	inline namespace marcha_del_trafico
	{
		struct PerfilDeMarcha
		{
			std::vector<FaseDeMarcha> Fases;
			double Duracion = 0.0; // s
			double Longitud = 0.0; // mm
		};
	}

	// One mover's looping route (a vehicle's circuit). A route of fewer than two points runs straight
	// from (InicioX, InicioY) to (FinX, FinY) with its own stop (TipoDeParada at DistanciaDeParada).
	struct RecorridoDeTrafico
	{
		uint8_t Clase = 0; // 0 car, 1 van, 2 lorry, 3 slow farm vehicle
		uint64_t Semilla = 0;
		double InicioX = 0.0, InicioY = 0.0, FinX = 0.0, FinY = 0.0; // the ends of a straight route
		double Desfase = 0.0; // mm, 0 <= Desfase < LongitudMinima
		int32_t Velocidad = 0; // cruise speed, mm/s
		double Lateral = 0.0;  // offset left of the axis without per-point offsets, mm
		uint8_t TipoDeParada = 0; // the route's own stop when Paradas is empty: 1 slow down, 2 stop
		double DistanciaDeParada = 0.0;
		uint8_t ParadaFinal() const { return TipoDeParada; }
		double DistanciaParadaFinal() const { return DistanciaDeParada; }
		std::vector<Punto2> Puntos;
		// Per point: the road's urban weight (1000 or more inside a built-up area, fading to 0 outside).
		// May be shorter than the points or empty.
		std::vector<float> PesoUrbano;
		std::vector<float> LateralesPorPunto;
		double LongitudMinima = 0.0; // the group's longest circuit, mm: shorter ones wait at their end
		std::vector<ParadaDeRecorrido> Paradas;
		double Periodo = 0.0; // the group's loop, s

		// Worked out once by the build for the per-frame position: the distances along the
		// polyline and the speed profile over it.
		std::vector<double> Acumuladas;
		marcha_del_trafico::PerfilDeMarcha Perfil;
	};

	// The route of a village mover as the village-life actor keeps it for its per-frame position:
	// a traffic circuit taken over whole.
	struct RecorridoDeSer : RecorridoDeTrafico
	{
		RecorridoDeSer() = default;
		RecorridoDeSer(const RecorridoDeTrafico& Recorrido) : RecorridoDeTrafico(Recorrido) {}
		RecorridoDeSer(RecorridoDeTrafico&& Recorrido) : RecorridoDeTrafico(std::move(Recorrido)) {}

		// The urban weights as the mover's height over its route, mm per point.
		std::vector<float>& AlturasPorPunto() { return PesoUrbano; }
		const std::vector<float>& AlturasPorPunto() const { return PesoUrbano; }
	};

	// Where a mover is: mm (truncated toward zero), heading in hundredths of a degree (0-35999), mm/s,
	// the height of its route there (mm, from AlturasPorPunto; 0 without them), and whether it waits
	// at the end of a polyline route. All 0 for a route of length 0.
	struct PosicionDeSer
	{
		int64_t X = 0, Y = 0;
		int32_t Rumbo = 0;
		int32_t Velocidad = 0;
		int32_t Altura = 0;
		uint8_t Esperando = 0;
	};

	std::vector<double> distancias_acumuladas(const std::vector<Punto2>& Puntos);
	// The motion phases of a polyline route of that length with its stops, in time order.
	marcha_del_trafico::PerfilDeMarcha puntos_de_recorrido(const RecorridoDeTrafico& R, double Longitud);
	// The same phases, as the traffic build asks for a circuit's speed profile.
	marcha_del_trafico::PerfilDeMarcha fases_del_recorrido(const RecorridoDeTrafico& R, double Longitud);
	// The state at that time of the village-life clock (the loop repeats, the same time always gives
	// the same place). A polyline route runs its phases in a loop of Periodo s (at least their time);
	// a straight one runs the stop profile of Vida/perfil_de_parada.h and, after the end, stands
	// there at its cruise speed until a route of LongitudMinima would have ended.
	PosicionDeSer recorrido_de_ser(const RecorridoDeSer& R, double Tiempo);

	// The longest run of consecutive points within the radius (the first on a tie), with its
	// floats; true when it ends at the last point.
	bool recortar_al_circulo(const std::vector<Punto2>& Puntos, const std::vector<float>& Pesos, double Cx, double Cy, double Radio,
		std::vector<Punto2>& Corte, std::vector<float>& PesosDelCorte);

	// The vehicles a group gets for its longest circuit: one per 900 m begun.
	int32_t vehiculos_del_grupo(double Longitud);

	// A candidate exit of a junction: the piece, entered at its start (1) or its end (0), and the cosine of the turn.
	struct SalidaCandidata
	{
		uint32_t Tramo = 0;
		uint8_t Directo = 1;
		double Puntuacion = 0.0;
	};
	// The road pieces as the traffic reads them: resampled to 25 m with their urban weights.
	struct TramoDeTrafico
	{
		std::vector<Punto2> Puntos;
		std::vector<float> Pesos;
	};
	std::vector<SalidaCandidata> candidatos_de_salida(const std::vector<TramoDeTrafico>& Tramos, uint32_t Actual, Punto2 Desde, Punto2 Rumbo,
		double Distancia);
	// Turns under 120 degrees are kept; the straightest is the first best above a cosine of 0.5.
	// Straight (or nothing kept): the straightest or none (-1); else kept number (hash mod count).
	std::pair<int64_t, uint8_t> elegir_salida(const std::vector<SalidaCandidata>& Candidatos, bool bRecto, uint64_t H);

	// The roads the village's vehicles run on: the axes around the village joined at their junctions
	// (the axes themselves unchanged) and laid out as carriageways.
	struct SendasDelPueblo
	{
		std::vector<EjeVia> Ejes;
		TrazadoDeCalzadas Trazado;
	};
	SendasDelPueblo sendas_del_pueblo(const std::vector<EjeVia>& Ejes);

	// Every circuit of the day around the centre, from the roads (the same roads, seed and day
	// always give the same traffic); the circuits that reach one of the village's roundabouts drive
	// round it.
	std::vector<RecorridoDeTrafico> trafico_del_pueblo(const std::vector<EjeVia>& Ejes, int64_t Cx, int64_t Cy, int64_t Radio, uint64_t Semilla,
		int32_t Dia, const std::vector<GlorietaDelPlan>& Glorietas = {});
}
