#pragma once
// What a pilot licence asks for, what the player's logbook holds towards it,
// and what is still missing.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct EstadoDeVuelo;
}

namespace mulvo::escena::aviacion
{
	// Minutes are flight minutes.
	struct RequisitosDeLicencia
	{
		std::string_view Nombre;
		std::string_view TipoDeAeronave;  // empty: flights in any aircraft count
		int32_t MinutosTotal = 0;
		int32_t MinutosDobleMando = 0;
		int32_t MinutosSolo = 0;
		int32_t MinutosSoloDeTravesia = 0;
		int32_t KmDeTravesia = 0;         // km of the required long cross-country flight, 0 none
		int32_t TomasFuera = 0;           // full-stop landings away on it
		int32_t EdadMinima = 17;
	};

	// Licences 0 "LAPL(A)", 1 "PPL(A)", 2 "Piloto de ultraligero", 3 "SPL", 4 "PPL(H)"; another
	// index gives an empty row.
	RequisitosDeLicencia licencia(uint8_t Licencia);

	struct TotalesDeVuelo
	{
		int32_t Minutos = 0;
		int32_t MinutosDobleMando = 0;
		int32_t MinutosSolo = 0;
		int32_t MinutosSoloDeTravesia = 0; // solo flights with a cross-country distance
		int32_t Tomas = 0;
		double KmMaximo = 0.0;             // km, solo
		int32_t TomasFueraDelMaximo = 0;   // landings away on that flight
	};

	// The logbook's entries in that aircraft type (all of them for an empty type).
	TotalesDeVuelo totales_de_vuelo(const EstadoDeVuelo& Libro, std::string_view Tipo);

	struct ProgresoDeLicencia
	{
		int32_t FaltanMinutos = 0;
		int32_t FaltanConInstructor = 0;
		int32_t FaltanSolo = 0;
		int32_t FaltanTravesiaSolo = 0;
		uint8_t FaltaTravesia = 0;        // the qualifying long cross-country flight
		int32_t MateriasPendientes = 0;   // theory subjects not passed, of nine
		uint8_t Listo = 0;                // nothing is missing

		// The missing figures as the flying school's list reads them.
		int32_t FaltanDobleMando() const { return FaltanConInstructor; }
		int32_t FaltanMaterias() const { return MateriasPendientes; }
		int32_t FaltanSoloDeTravesia() const { return FaltanTravesiaSolo; }
	};

	ProgresoDeLicencia progreso_de_licencia(const EstadoDeVuelo& Libro, uint8_t Licencia);
}
