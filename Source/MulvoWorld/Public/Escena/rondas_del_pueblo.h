#pragma once
// Where the lorries that call at the home village are at a minute of a day, as
// pure functions of the clock: the dealership's car transporter, the fuel tanker
// and the butane lorry; and the texts of the cooperative's and the shop's boards.
#include "Campo/cadena_de_precios.h"
#include "Campo/industria_agraria.h"
#include "Vehiculos/gasolinera_del_pueblo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// The fuel tanker's morning.
	struct FaseDeLaManana
	{
		uint8_t Activa = 0;
		double Llegada = 0.0;   // fraction of the route driven in (1 once there)
		uint8_t Descargando = 0;
		double Descarga = 0.0;  // 0 to 1
		uint8_t Saliendo = 0;
		double Salida = 0.0;    // 0 to 1 along the reversed route
	};
	// Arrives 08:35 to 09:00, unloads until 09:40, gone by 10:00, on the days a delivery is due; A0834 is the
	// station's state at 8:34 of that day (its next delivery day).
	FaseDeLaManana& fase_de_la_manana(FaseDeLaManana& Salida, int32_t Dia, double Minuto, const EstadoDeGasolinera& A0834);

	// The car transporter with Total cars aboard on a day it works (the caller tells).
	struct EstadoDelPortacoches
	{
		bool Trabaja = false;
		bool Saliendo = false;   // along the reversed route
		double Fraccion = 0.0;   // of the route
		bool EnLaExplanada = false;
		int32_t Descargados = 0; // cars off
		int32_t Actual = -1;     // the car being unloaded, -1 none
		double Avance = 0.0;     // of the current car
		int32_t ABordo = 0;      // cars still aboard
	};
	// Arrives 10:05 to 10:30, unloads one car each 12 minutes, leaves in 20.
	EstadoDelPortacoches estado_del_portacoches(double Minuto, int32_t Total);

	// The butane lorry on Tuesdays and Fridays: from the place to node 0 by 11:00, stands
	// ten minutes, back by 12:30; hidden outside 10:00 to 12:30.
	struct EstadoDelButanero
	{
		bool Visible = false;
		bool Invertida = false; // the route from the place to node 0
		bool Parado = false;
		double Fraccion = 0.0;
	};
	EstadoDelButanero estado_del_butanero(int32_t Dia, double Minuto);

	// "Cooperativa del campo. Hoy entra: ..." and "Hoy en la tienda (IVA incluido): ...".
	std::string texto_de_la_cooperativa(const CadenaDelDia& Cadena);
	std::string texto_de_precios_de_la_tienda(const CadenaDelDia& Cadena);
	// The 21 products' names, as the boards write them.
	extern const std::array<const char*, NumProductosDeLaComarca> nombres_de_productos;

	// mulvo.Industria: one line per product of the day's chain, "Industria: <product>: <stock> kg en existencias,
	// <made today> kg hoy", with the factory price of what an industry makes and the shop's price of the day of
	// the articles made of it.
	std::vector<std::string> lineas_de_industria(const CadenaDelDia& Cadena);
	// The five services technologies mulvo.Economia reports, in its order.
	inline constexpr std::array<uint64_t, 5> TecnologiasDeServicios{301, 302, 303, 304, 305};
	// mulvo.Economia: the day's chain, the agro-industry (when the game has a course), the village petrol
	// station of today and one market line per services technology, in mulvo.Mercado's form.
	std::vector<std::string> lineas_de_economia(const CadenaDelDia& Cadena, const IndustriaAgraria* Industria,
	                                            const EstadoDeGasolinera& Gasolinera, const RegistroDelCurso& Curso, int32_t Hoy);
}
