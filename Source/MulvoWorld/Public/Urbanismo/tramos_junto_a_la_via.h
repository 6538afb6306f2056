#pragma once
// Where the long roadside elements of a carriageway run stand: each builder
// walks the run's points at a lateral offset and keeps the stretches where its
// element may stand (edge and curve guardrails, noise screens, the painted
// median), splitting where it may not. Runs of fewer than two points go.
#include "Celdas/mallas_de_celda.h"
#include "RedVial/peajes.h"
#include "RedVial/punto_plano.h"
#include "Urbanismo/red_de_celda.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Offset D (mm) towards (-dy, dx) at sample I: (x - D dy, y + D dx, z + D slope), rounded.
	PuntoDeCelda punto_desplazado(const TramoEnCelda& Tramo, size_t I, double D);

	// Within 30 m of neither end, on unraised samples, more than 1 m off the strips, 150 m from
	// any ramp end and, off the motorways (codes 0 and 9), outside the towns.
	void tramos_de_barrera_en_borde(std::vector<PolilineaMm>& Salida, const TramoEnCelda& Tramo, double D,
	                                const std::vector<FranjaDeCalzada>& Franjas, const std::vector<ZonaUrbana>& Poblados,
	                                const std::vector<PuntoPlano>& FinesDeRamal);
	// The same window, outside the towns, where the curve bends away from the offset's side
	// (LadoDeCurva per sample: -1, 0 or +1).
	void tramos_de_barrera_en_curva(std::vector<PolilineaMm>& Salida, const TramoEnCelda& Tramo, double D,
	                                const std::vector<ZonaUrbana>& Poblados, const std::vector<int8_t>& LadoDeCurva);
	// The same window, more than 2.5 m off the strips, inside a town's inner 0.8 of its radius.
	void tramos_de_pantalla(std::vector<PolilineaMm>& Salida, const TramoEnCelda& Tramo, double D,
	                        const std::vector<FranjaDeCalzada>& Franjas, const std::vector<ZonaUrbana>& Poblados);
	// Within 4 m of neither end, unraised, outside the toll plazas grown by 10 m.
	void tramos_de_mediana(std::vector<PolilineaMm>& Salida, const TramoEnCelda& Tramo, double D, const std::vector<PlazaDePeaje>& Peajes);
	// Removes the runs of fewer than two points, keeping the order; returns how many went.
	int32_t quitar_tramos_cortos(std::vector<PolilineaMm>& Tramos);

	// The same builders as the road-edge equipment asks for its lines: the polylines of the run at
	// that offset where outer guardrails, curve guardrails, noise screens or the central barrier stand.
	inline std::vector<PolilineaMm> linea_de_biondas(const TramoEnCelda& Tramo, double D, const std::vector<FranjaDeCalzada>& Franjas,
	                                                 const std::vector<ZonaUrbana>& Poblados, const std::vector<PuntoPlano>& FinesDeRamal)
	{
		std::vector<PolilineaMm> Lineas;
		tramos_de_barrera_en_borde(Lineas, Tramo, D, Franjas, Poblados, FinesDeRamal);
		return Lineas;
	}
	inline std::vector<PolilineaMm> linea_de_curvas(const TramoEnCelda& Tramo, double D, const std::vector<ZonaUrbana>& Poblados,
	                                                const std::vector<int8_t>& LadoDeCurva)
	{
		std::vector<PolilineaMm> Lineas;
		tramos_de_barrera_en_curva(Lineas, Tramo, D, Poblados, LadoDeCurva);
		return Lineas;
	}
	inline std::vector<PolilineaMm> linea_de_pantallas(const TramoEnCelda& Tramo, double D, const std::vector<FranjaDeCalzada>& Franjas,
	                                                   const std::vector<ZonaUrbana>& Poblados)
	{
		std::vector<PolilineaMm> Lineas;
		tramos_de_pantalla(Lineas, Tramo, D, Franjas, Poblados);
		return Lineas;
	}
	inline std::vector<PolilineaMm> linea_de_mediana(const TramoEnCelda& Tramo, double D, const std::vector<PlazaDePeaje>& Peajes)
	{
		std::vector<PolilineaMm> Lineas;
		tramos_de_mediana(Lineas, Tramo, D, Peajes);
		return Lineas;
	}
	// The polylines of fewer than two points out of the list, keeping the order.
	inline void quitar_lineas_cortas(std::vector<PolilineaMm>& Lineas) { quitar_tramos_cortos(Lineas); }
}
