#pragma once
// What the crew says to the passengers, by announcement kind: the welcome at boarding,
// the safety checks, the captain in the cruise, the descent and the arrival.
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena::aviacion
{
	// The text of kind 0 to 8; any other kind is silent (empty). Kind 4 names the altitude
	// rounded to the thousand feet and the minutes rounded to the minute.
	std::string anuncio_de_cabina(uint8_t Tipo, std::string_view Aerolinea, std::string_view Destino, double Minutos, double Pies);
	// Whether an announcement of that kind is still to be heard on the flight whose last one was
	// Ultimo: kinds 0 to 8 are heard once each, in increasing order; a yes moves Ultimo on.
	bool toca_anuncio(int32_t& Ultimo, uint8_t Tipo);
}
