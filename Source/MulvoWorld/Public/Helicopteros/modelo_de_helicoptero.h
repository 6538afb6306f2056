#pragma once
// The procedural rotorcraft: one recipe for all seven types, sized by the rotor, the tail arm
// and the gear, in the type's livery. The airframe is the fixed piece; main rotor, tail rotor
// and the gyroplane's propeller are spinning pieces about their pivots.
#include "Geo/vectores.h"
#include "Aviacion/ayudas_de_aviacion.h"
#include "Modelos/modelo_de_avion.h"

#include <string_view>

namespace mulvo::escena::aviacion
{
	struct TipoDeHelicoptero;

	struct ColoresDeHelicoptero
	{
		geo::ColorLineal Cuerpo;
		geo::ColorLineal Adorno;
	};
	ColoresDeHelicoptero colores_de_helicoptero(std::string_view Clave);

	// The airframe's sizes in metres: fuselage length, nose x, height, width, axis z, tail-boom z, fin height.
	struct MedidasDeHelicoptero
	{
		double L = 0, XMorro = 0, H = 0, W = 0, ZEje = 0, ZCola = 0, Deriva = 0;
	};
	MedidasDeHelicoptero medidas_de_helicoptero(const TipoDeHelicoptero& Tipo);

	// Pieces in centimetres: the airframe (kind 0), then the main rotor (kind 7, index 0), the tail
	// rotor (index 1) or the gyroplane's propeller (index 2).
	ModeloDeAvion modelo_de_helicoptero(const TipoDeHelicoptero& Tipo);
	// The type flown on a mission role (0 medical, 1 rescue, 2 aerial work, 3 private) in a calendar year; empty for none.
	inline std::string_view modelo_de_helicoptero(uint8_t Rol, int32_t Anio) { return aviacion::modelo_de_helicoptero_para_mision(Rol, Anio); }
}
