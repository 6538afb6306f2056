/*
 * Decides how wide and in what colours a road class is drawn, and which road number it carries.
 * texto_por_nivel picks a variant from the segment's key and a province from its midpoint, then
 * denominacion_de_via turns the section code and road id into a text and a colour index. No state
 * is kept between calls.
 */
#include "Carta/carreteras_en_la_carta.h"

#include "RedVial/seccion_de_via.h"
#include "Terreno/poblamiento.h"
#include "Terreno/provincias.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// Red sits in the lowest byte and alpha is opaque: rgba(1, 2, 3) gives 0xFF030201.
		constexpr uint32_t rgba(uint32_t R, uint32_t G, uint32_t B) { return R | (G << 8) | (B << 16) | (255u << 24); }

		// Regional-road prefixes of the communities, indexed by the province table's group.
		constexpr const char* PrefijosDeComunidad[15] = {"CM", "CL", "EX", "A", "A", "CV", "RM", "C", "AC", "AS", "CA", "BI", "NA", "LR", "M"};
	}

	EstiloDeViaEnCarta estilo_de_via_en_carta(uint8_t Clase)
	{
		switch (Clase)
		{
		case 0: return {24.0, 5.0, 1.5, rgba(253, 226, 147), rgba(242, 168, 59), 5};
		case 1: return {12.0, 4.0, 1.2, rgba(255, 255, 255), rgba(200, 196, 188), 4};
		case 2: return {8.0, 3.5, 1.0, rgba(255, 255, 255), rgba(208, 204, 196), 3};
		case 3: return {10.0, 3.0, 1.0, rgba(255, 255, 255), rgba(214, 210, 202), 2};
		case 4: return {5.0, 2.0, 0.8, rgba(250, 248, 242), rgba(206, 196, 178), 1};
		case 5: return {0.9, 1.5, 0.0, rgba(196, 170, 134), rgba(196, 170, 134), 0};
		default: return {};
		}
	}

	double ancho_de_via_en_carta(const EstiloDeViaEnCarta& Estilo, double PixelesPorMetro)
	{
		// The minimum is applied last, so it wins over the 40 px cap. A 24 m road at 2 px per
		// metre would be 48 px and is cut to 40.
		return std::max(std::min(Estilo.Ancho * PixelesPorMetro, 40.0), Estilo.AnchoMinimo);
	}

	uint8_t variante_de_tramo(const TramoDeCarretera& Tramo, uint64_t Clave)
	{
		// A value from 0 to 99 fixed by the key, so the thresholds below read as percentages: C <
		// 45 takes 45 of 100 values.
		const uint64_t C = (Clave >> 13) % 100;
		switch (Tramo.Clase)
		{
		case 1:
			if (Tramo.NacionalDeGranCiudad()) return C < 50 ? 4 : 0;
			return C < 12 ? 5 : 0;
		case 2: return C < 45 ? 6 : 0;
		case 0:
		{
			if (C < 30) return 1;
			// Taking the lower band means one weak end is enough to rule out variant 3. In band 3,
			// C from 30 to 64 gives 3 and 65 to 81 gives 2.
			const int64_t Banda = std::min(rango_de_puntuacion(aptitud_de_asentamiento(Tramo.X0, Tramo.Y0)),
				rango_de_puntuacion(aptitud_de_asentamiento(Tramo.X1, Tramo.Y1)));
			if (Banda == 3 && C < 65) return 3;
			return C < 82 ? 2 : 0;
		}
		default: return 0;
		}
	}

	void denominacion_de_via(DenominacionDeVia& Salida, const DatosDeDenominacion& D)
	{
		const uint64_t N = D.Kilometraje.IdDeCarretera;
		const Provincia& P = provincia(D.FilaDeProvincia % NumProvincias);
		// The clamp matches the 15 entries of the prefix table.
		const char* Prefijo = PrefijosDeComunidad[uint64_t(std::clamp<int64_t>(P.Comunidad, 0, 14))];
		const auto Con = [&](std::string Texto, uint8_t Color) { Salida = {std::move(Texto), Color}; };
		switch (seccion_de_via(uint64_t(D.Clase), D.GranCiudad, D.Variante).Codigo)
		{
		// The remainder plus one gives 1 to 76: id 200 leaves 48 and becomes A-49.
		case 0: Con("A-" + std::to_string(N % 76 + 1), 0); break;
		case 1:
		case 2:
		case 10: Con("N-" + std::to_string(N % 535 + 100), 1); break;
		case 3: Con(std::string(Prefijo) + "-" + std::to_string(N % 220 + 4000), 2); break;
		case 4: Con(std::string(P.Codigo) + "-" + std::to_string(N % 9000 + 1000), 3); break;
		case 9: Con("AP-" + std::to_string(N % 76 + 1), 0); break;
		case 11: Con(std::string(P.Codigo) + "-" + std::to_string((N % 9) * 10 + 10), 1); break;
		case 12: Con(std::string(Prefijo) + "-" + std::to_string(N % 300 + 3000), 2); break;
		default: Con("", 3); break;
		}
	}

	void texto_por_nivel(DenominacionDeVia& Salida, const TramoDeCarretera& Tramo)
	{
		if (Tramo.Clase >= 5)
		{
			Salida = {"", 1};
			return;
		}
		DatosDeDenominacion D;
		D.Clase = Tramo.Clase;
		D.GranCiudad = Tramo.NacionalDeGranCiudad();
		D.Clave = Tramo.Clave();
		D.Variante = variante_de_tramo(Tramo, D.Clave);
		D.Kilometraje = Tramo.Kilometraje();
		// One province per segment, taken at its midpoint, even if the segment crosses a border.
		D.FilaDeProvincia = semilla_de_provincia((Tramo.X0 + Tramo.X1) / 2, (Tramo.Y0 + Tramo.Y1) / 2).Hash % NumProvincias;
		denominacion_de_via(Salida, D);
	}
}
