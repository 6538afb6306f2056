#pragma once
// The places a person can take on a farm machine and its implement, where each
// lies on the body that carries it, and the word the player boards by.
#include "Campo/maquinaria.h"
#include "Campo/tipos_de_labor.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// One place on a machine or its implement: centimetres in the frame of the body that carries it
	// (x forward, y right, z up from the body's origin on the ground); the height is the eye height.
	struct PuestoEnMaquina
	{
		PlazaEnMaquina Plaza = PlazaConductor;
		float Adelante = 0.f, Lado = 0.f, Altura = 0.f;
		std::uint8_t Sentado = 0;
		std::uint8_t EnElApero = 0;
		std::uint8_t AlLado = 0;
		std::uint8_t Conduce = 0;
		std::string_view Tarea;
	};

	// The seat offsets of a place on the machine by the machine's kind.
	void situar_plaza_en_maquina(PuestoEnMaquina& Puesto, const ModeloDeMaquina& Maquina);
	// The machine's places in the order of its row, then the implement's.
	std::vector<PuestoEnMaquina> plazas_de_maquina(const ModeloDeMaquina& Maquina, const ModeloDeApero* Apero);
	// The place of that code (for the driver, the first that drives), else the step beside the seat.
	PuestoEnMaquina plaza_de_maquina(const ModeloDeMaquina& Maquina, const ModeloDeApero* Apero, PlazaEnMaquina Plaza);
	// The place a typed word asks for: at least 3 characters, a prefix of the place's word or the word a
	// prefix of it, the first of conductor, acompanante, plataforma, tolva, pie, remolque; empty is conductor.
	std::optional<PlazaEnMaquina> plaza_por_palabra(std::string_view Texto);
	// The word the player types for a place ("pie" for on foot).
	std::string_view palabra_de_plaza(PlazaEnMaquina Plaza);
	// The first place of the list for that code (for the driver, the first that drives); null when none.
	const PuestoEnMaquina* puesto_para(const std::vector<PuestoEnMaquina>& Plazas, PlazaEnMaquina Plaza);
}
