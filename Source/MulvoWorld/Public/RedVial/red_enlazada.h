#pragma once
// The prepared road input of a cell for one game day: the linked axes, their
// carriageway layout, the service-area sites and the day's incidents. Built
// once and kept until the axes or the day change.
#include "RedVial/area_de_servicio.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Works, closures and speed limits on a stretch of a regional road.
	struct IncidenciaDeVia
	{
		uint8_t Tipo = 0; // 0 to 5, by the rule that made it
		uint64_t Clave = 0; // of the axis it lies on
		double T0 = 0.0; // the stretch as fractions of the axis
		double T1 = 0.0;
		int32_t Lado = 0; // +1 or -1, 0 for both sides
		bool Cortada = false;
		int32_t Velocidad = 0; // km/h, 0 for no limit

		// Whether the road is closed on the stretch, as the village traffic reads it.
		bool Corta() const { return Cortada; }

		friend bool operator==(const IncidenciaDeVia&, const IncidenciaDeVia&) = default;
	};

	struct RedEnlazada
	{
		std::vector<EjeVia> Ejes; // the input linked at junctions
		std::vector<TramoDeCalzada> Tramos;
		std::vector<CruceDeCalzadas> Contornos;
		std::vector<AreaDeServicio> Areas; // sites of the input axes
		std::vector<IncidenciaDeVia> Incidencias;
		int32_t Dia = 0;

		friend bool operator==(const RedEnlazada&, const RedEnlazada&) = default;
	};

	RedEnlazada preparar_red_enlazada(const std::vector<EjeVia>& Ejes, int32_t Dia);
	// The road network a cell's dressing is fitted to, from the cell's axes on that game day.
	RedEnlazada red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia);
	// The prepared road input as a cell's dressing takes it.
	struct RedDeCeldaEntrada : RedEnlazada
	{
		RedDeCeldaEntrada() = default;
		RedDeCeldaEntrada(RedEnlazada Red) : RedEnlazada(std::move(Red)) {}
	};
	// The same written into Salida (a cell keeps its road input between calls).
	inline RedDeCeldaEntrada& red_de_celda_entrada(RedDeCeldaEntrada& Salida, const std::vector<EjeVia>& Ejes, int32_t Dia)
	{
		static_cast<RedEnlazada&>(Salida) = preparar_red_enlazada(Ejes, Dia);
		return Salida;
	}
	// Reproducible from the axis keys and the game day; nothing before day 0.
	std::vector<IncidenciaDeVia> incidencias_del_dia(const std::vector<EjeVia>& Ejes, int32_t Dia);
}
