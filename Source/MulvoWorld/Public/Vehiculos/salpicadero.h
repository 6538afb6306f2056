#pragma once
// What the dashboard of the player's vehicle shows: the text lines, the gauge
// reading for the HUD's dials, the key of each start-up step, and where the
// cab's wheel, needles and lamps stand for the mechanics' values.
#include "Modelos/cabina_de_coche.h"
#include "Vehiculos/arranque_del_coche.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct LecturaDelSalpicadero
	{
		int32_t Conduciendo = 0;
		int32_t Velocidad = 0;    // km/h
		int32_t Rpm = 0;
		int32_t RpmDeCorte = 1;   // at least 1
		std::string Marcha;       // "R", "N", "A", "3", "D3"; empty when not driving
		float Combustible = -1.f; // 0 to 1 of the tank; -1 without tank
		float Bateria = -1.f;     // 0 to 1 of the traction battery; -1 without one
	};

	// The reading while driving; the record's defaults otherwise.
	LecturaDelSalpicadero lectura_del_salpicadero(const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas,
	                                              const MandosDelCoche& Mandos);

	// The key that works a step's control: "K", "manten K", "Espacio" ...; "espera" for none.
	std::string_view tecla_del_paso(std::string_view Mando);

	// What the dashboard lines need besides the vehicle: its plate, the guide's step, and the
	// labels of the keys of "freno_mano", "llave", "cambio" and "usar".
	struct ContextoDelSalpicadero
	{
		std::string Matricula;
		size_t ProgresoDelArranque = 0;
		std::array<std::string, 4> Teclas;
	};
	std::vector<std::string> lineas_del_salpicadero(const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas,
	                                                const MandosDelCoche& Mandos, const ContextoDelSalpicadero& Contexto);

	// The cab: the wheel's roll for the steering (450 degrees at full lock), a lamp's glow (8 lit,
	// 0 dark); a needle's roll is the cab's `angulo_de_aguja`.
	double giro_del_volante(double Direccion);
	float intensidad_de_testigo(int32_t Valor);
	// The value a dial shows and its full scale: the fuel dial reads the tank, else the
	// traction battery; the rev counter goes up to the engine's red line.
	double valor_de_esfera(std::string_view Instrumento, const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas);
	double escala_de_esfera(std::string_view Instrumento, double Escala, const MecanicaDelCoche& Mecanica);
}
