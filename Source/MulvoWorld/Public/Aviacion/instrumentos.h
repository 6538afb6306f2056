#pragma once
// What the cockpit instruments read from the flight state, with the errors and lags of
// the real ones: pitot-static air data through an altimeter setting, a leaking vertical
// speed indicator (or a total-energy variometer), vacuum gyros that erect, topple and
// drift, a magnetic compass in an inclined field, turn coordinator and ball, engine and
// fuel gauges, the stall warning and the localizer and glide-slope needles.
#include "Aviacion/avion.h"
#include "Aviacion/panel_de_instrumentos.h"

#include <cstdint>

namespace mulvo::escena::aviacion
{
	struct LecturasDeVuelo
	{
		double velocidad_indicada = 0; // kt
		double mach = 0;
		double altitud_indicada = 0;   // ft above the set QNH
		double qnh = 1013.25;          // hPa
		double velocidad_vertical = 0; // ft/min, lagged
		double alabeo = 0;             // degrees, right wing down
		double cabeceo = 0;            // degrees, nose up
		double rumbo_giroscopico = 0;  // degrees 0-360
		double rumbo_brujula = 0;      // degrees 0-360
		double regimen_de_viraje = 0;  // degrees per second
		double bola = 0;               // -1 to 1
		double hilo = 0;               // yaw string, degrees, -60 to 60
		double rpm = 0;                // or the turbine's main percentage
		double presion_de_admision = 0; // inHg
		double par = 0;                // percent
		double n1 = 0;                 // percent
		double caudal_de_combustible = 0; // panel unit per hour
		double combustible = 0;        // pounds or US gallons
		double factor_de_carga = 1;    // g
		uint8_t aviso_de_perdida = 0;
		uint8_t tren_abajo = 0;
		double flaps = 0;
		double senda = 0;       // dots, -2.5 to 2.5
		double localizador = 0; // dots, -2.5 to 2.5
		uint8_t ils_valido = 0;
	};

	struct Instrumentos
	{
		double qnh_ajustado = 1013.25;
		double latitud = 0.6981317007977318;
		// The tuned ILS: threshold (local m), its height, runway heading (rad) and length, glide angle.
		double umbral_x = 0, umbral_y = 0, elevacion_del_umbral = 0, rumbo_de_pista = 0, longitud_de_pista = 0;
		double angulo_de_senda = 0.05235987755982988;
		uint8_t ils = 0;
		const TipoDeAvion* tipo = nullptr;
		ConfiguracionDePanel configuracion;
		double inclinacion_magnetica = 0.9599310885968813;
		double declinacion_magnetica = 0;
		LecturasDeVuelo lecturas;
		uint8_t reiniciar = 1; // the next reading starts every lag afresh
		double presion_retrasada = 0;
		double error_de_alabeo = 0, error_de_cabeceo = 0;
		double deriva = 0;
		double tarjeta = 0, giro_de_tarjeta = 0;
		double rumbo_magnetico = 0;
		double bola_retrasada = 0, viraje_retrasado = 0;
		double energia_anterior = 0, vario_de_energia = 0;
		double giroscopo = 1;
	};

	// One reading over dt seconds (at least 0.1 ms) into the state's readings.
	void actualizar_instrumentos(Instrumentos& Estado, const Avion& Avion, const Entorno& Entorno, double Dt);
}
