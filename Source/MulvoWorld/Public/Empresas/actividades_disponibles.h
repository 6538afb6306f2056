#pragma once
// The leisure profile of a town: from which day each kind of leisure place exists in it,
// by which channels its activities become known, and the activities it offers on a day.
#include "Edificios/lugares_de_ocio.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct RegistroDelCurso;

	// What the player has to hear of activities beyond the village's own channels.
	struct ConexionesDeOcio
	{
		bool internet_en_casa = false;
		bool movil = false;
	};

	struct OcioDelMunicipio
	{
		uint64_t id = 0;                // the municipality's seed
		int32_t habitantes = 0;
		uint32_t miembros = 0;          // public facilities: bit 1 school, 2 library, 4 secondary school, 5 sports hall, 6 indoor pool, 9 university
		bool costa = false, montana = false, monte = false, rio = false, embalse = false, vinas = false;
		// The six landscape features a place may require, in the place table's numbering.
		bool& Rasgo1() { return costa; }
		bool& Rasgo2() { return montana; }
		bool& Rasgo3() { return monte; }
		bool& Rasgo4() { return rio; }
		bool& Rasgo5() { return embalse; }
		bool& Rasgo6() { return vinas; }
		std::vector<int32_t> poblacion; // population of each year from 1997 on; may be empty

		// First game day on which that kind of place exists here, or -1 when not by today.
		int32_t DiaDeApertura(const FichaDeLugarDeOcio& Lugar, int32_t Hoy, const RegistroDelCurso* Curso) const;
		// Channels open here (bits named by canales_de_anuncio).
		uint16_t CanalesDeAnuncio(ConexionesDeOcio Conexiones, int32_t Hoy, const RegistroDelCurso* Curso) const;
	};

	// The activities available on that day, in catalogue order.
	std::vector<ActividadDisponible> actividades_disponibles(const OcioDelMunicipio& Ocio, int32_t Hoy, ConexionesDeOcio Conexiones = {},
	                                                         const RegistroDelCurso* Curso = nullptr);
}
