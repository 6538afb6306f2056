#pragma once
// The village sports ground on its site beside the town: football pitch, fronton,
// padel and tennis courts and the summer pool, as the day's facility flags say.
#include "Municipios/calles.h"
#include "Municipios/sitios_del_municipio.h"

#include <array>
#include <cstdint>
#include <optional>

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

	// Where one facility of the ground stands, in the town frame: the centre of its rectangle, the
	// site's axis, half its length and width, and (the summer pool only) whether it is in season.
	struct InstalacionEnElSitio
	{
		double X = 0, Y = 0;
		double EjeX = 1, EjeY = 0;
		double MedioLargo = 0, MedioAncho = 0;
		bool Temporada = false;
	};
	// Football pitch (19), fronton (20), summer pool (21), tennis (36) or padel (37) on a found site
	// when the day's flags have it; none for any other kind, a closed facility or no site.
	std::optional<InstalacionEnElSitio> instalacion_en_el_sitio(uint8_t Lugar, const SitioDeInstalacion& Sitio, const InstalacionesDelDia& Flags);
	// The height the ground's surface is laid at: 5 above the highest of nine samples over the site.
	float base_del_sitio(const SitioDeInstalacion& Sitio, const MuestreoDelSuelo& Suelo);

	// Nothing unless one of the first five flags is set.
	void instalaciones_deportivas(geo::MallaGeo& Malla, const SitioDeInstalacion& Sitio, const InstalacionesDelDia& Flags,
	                              const MuestreoDelSuelo& Suelo, uint64_t Semilla);
}
