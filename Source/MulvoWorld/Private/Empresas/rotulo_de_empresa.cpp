/*
 * Builds a company's sign from its seed, the year asked for and the town. Draws from the seed pick
 * the template, founding year, last renewal and variant. The renewal year, not the year asked for,
 * then sets the period, legal form and telephone line.
 */
#include "Empresas/rotulo_de_empresa.h"

#include "Calendario/epoca.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"

#include <algorithm>
#include <string>

namespace mulvo::escena
{
	namespace
	{
		struct PlantillaDeEmpresa
		{
			std::string_view Texto;
			uint8_t Pictograma = 0;
		};

		constexpr PlantillaDeEmpresa Plantillas[15] = {
			{"Talleres {A}", 32}, {"Construcciones {A}", 40}, {"Maderas {L}", 17}, {"Transportes {A} e Hijos", 39},
			{"Cooperativa Agrícola {S}", 33}, {"Hierros {M}", 32}, {"Carpintería Metálica {N}", 32}, {"Recambios {L}", 7},
			{"Almacenes {A}", 39}, {"Piensos {M}", 33}, {"Muebles {A}", 17}, {"Aluminios {L}", 40},
			{"Gráficas {M}", 11}, {"Áridos {M}", 39}, {"Envases {M}", 18},
		};
	}

	DescripcionDeRotulo rotulo_de_empresa(uint64_t Semilla, int32_t Anio, std::string_view Municipio)
	{
		// Each choice mixes the seed with its own constant, so altering one draw leaves the others
		// unchanged.
		const auto h = [Semilla](uint64_t K) { return mezcla64(Semilla ^ K); };
		const int32_t Fundacion = std::min(1965 + int32_t(h(0xe2) % 40), Anio);
		// The sign was last renewed a whole number of 20-29-year periods after the founding.
		const int32_t Diseno = Anio - (Anio - Fundacion) % (20 + int32_t(h(0xe3) % 10));
		const PlantillaDeEmpresa& P = Plantillas[h(0xe1) % 15];

		DescripcionDeRotulo D;
		D.Clase = 5;
		D.Epoca = epoca(Diseno);
		D.Variante = uint8_t(h(0xe4) % 60);
		D.Pictograma = P.Pictograma;
		rellenar_plantilla(D.Texto, P.Texto, Semilla, Fundacion, Municipio);
		const bool ConForma = D.Texto.find("Construcciones") != std::string::npos || D.Texto.find("Transportes") != std::string::npos ||
		                      mezcla64(Semilla) % 2 == 0;
		// Founded in 1970 with a 24-year period, a sign seen in 2000 dates from 2000 - 30 % 24 =
		// 1994, so it reads S.A.
		if (ConForma) D.Texto += Diseno < 1995 ? ", S.A." : ", S.L.";
		D.Linea2 = texto_de_telefono(h(0xe5), 0, Diseno);
		return D;
	}
}
