#pragma once
// The village sports ground on its site beside the town: football pitch, fronton,
// padel and tennis courts and the summer pool, as the day's facility flags say.
#include "Municipios/calles.h"
#include "Municipios/sitios_del_municipio.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; struct ColorLineal; }

	// Football pitch, fronton, summer pool, tennis, padel, artificial turf, summer season.
	using InstalacionesDelDia = std::array<uint8_t, 7>;

	// Draws in site coordinates: u along the site's length, v across it.
	struct ConstructorEnMarco
	{
		const SitioDeInstalacion* Sitio = nullptr;
		geo::MallaGeo* Malla = nullptr;
		float Base = 0;

		void Caja(float S0, float T0, float Z0, float S1, float T1, float Z1, const geo::ColorLineal& Color) const;
		// A painted line in pieces of 150.
		void Franja(float S0, float T0, float S1, float T1, float Ancho, const geo::ColorLineal& Color) const;
		void Arco(float CS, float CT, float Radio, float Desde, float Hasta, float Ancho, const geo::ColorLineal& Color) const;
		// Posts every 300 or less, both ends included, and one panel.
		void Valla(float S0, float T0, float S1, float T1, float Alto) const;
	};

	// Nothing unless one of the first five flags is set.
	void instalaciones_deportivas(geo::MallaGeo& Malla, const SitioDeInstalacion& Sitio, const InstalacionesDelDia& Flags,
	                              const MuestreoDelSuelo& Suelo, uint64_t Semilla);
}
