/*
 * Supplies the Spanish cabin announcements of a flight, numbered 0 to 8 from boarding to arrival,
 * and a gate that lets those numbers only move forward.
 */
#include "Aviacion/anuncios_de_cabina.h"

#include <cmath>

namespace mulvo::escena::aviacion
{
	std::string anuncio_de_cabina(uint8_t Tipo, std::string_view Aerolinea, std::string_view Destino, double Minutos, double Pies)
	{
		const std::string A(Aerolinea), D(Destino);
		switch (Tipo)
		{
		case 0:
			return "Buenos dias, bienvenidos a bordo de " + A +
			       ". Por favor, tomen asiento y coloquen su equipaje en los compartimentos superiores.";
		case 1: return "Tripulacion, armar rampas y comprobacion cruzada. Les rogamos atiendan a la demostracion de seguridad.";
		case 2: return "Comprueben que su cinturon esta abrochado, el respaldo vertical y la mesa plegada.";
		case 3: return "Tripulacion de cabina, asientos para el despegue.";
		case 4:
			// The height is rounded to the nearest thousand feet: 34600 is spoken as 35000.
			return "Les habla el comandante. Volaremos a " + std::to_string(std::llround(Pies * 0.001) * 1000) + " pies; el tiempo de vuelo hasta " +
			       D + " sera de " + std::to_string(std::llround(Minutos)) + " minutos.";
		case 5: return "Les recordamos que mientras esten sentados mantengan el cinturon abrochado.";
		case 6: return "Iniciamos el descenso hacia " + D + ". Pongan el respaldo vertical y plieguen la mesa.";
		case 7: return "Tripulacion de cabina, asientos para el aterrizaje.";
		case 8:
			return "Bienvenidos a " + D + ". Permanezcan sentados con el cinturon abrochado hasta que el avion se detenga por completo.";
		default: return {};
		}
	}

	bool toca_anuncio(int32_t& Ultimo, uint8_t Tipo)
	{
		// Ultimo belongs to the caller and has to start below 0 for announcement 0 to pass.
		// Skipping ahead is allowed: from 3, type 5 passes, and 4 is refused afterwards.
		if (Tipo > 8 || int32_t(Tipo) <= Ultimo) return false;
		Ultimo = Tipo;
		return true;
	}
}
