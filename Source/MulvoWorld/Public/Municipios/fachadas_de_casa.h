#pragma once
// The street front of a town house: plinth, door and number plate, windows with
// their surrounds, shop windows and shop fronts, and the cornice.
#include "Geo/vectores.h"
#include "Edificios/fechas_de_tecnologia.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }
	struct MallaMunicipio;
	struct ActividadesDelDia;
	struct LocalDelJugador;

	// The facade line of the house being fronted: its start, its unit direction and where it faces.
	struct FachadaDelLocal
	{
		float X0 = 0, Y0 = 0, DX = 1, DY = 0;
		geo::Vector3f Normal{0, -1, 0};
		geo::MallaGeo* Malla = nullptr;   // the mesh the house is built into
	};

	// What the shop fronts of a house need to know of the town.
	struct ContextoDeLocales
	{
		MallaMunicipio* Malla = nullptr;
		int32_t Anio = 0;                 // calendar year
		int32_t AnioDeLasCasas = 0;       // capped at the calendar year
		double Paro = 0;
		uint64_t SemillaDelJuego = 0;
		uint64_t HashDeProvincia = 0;
		uint64_t Clave = 0;               // the municipality key
		std::string_view Municipio;
		uint8_t Antigua = 0;              // plot kind 0
		int32_t NumeroDeCasa = 0;
		FechasDeTecnologia Fechas;
		const ActividadesDelDia* Actividades = nullptr;
		std::vector<LocalDelJugador>* LocalesDelJugador = nullptr;
		FachadaDelLocal Fachada;          // set by the house front for its shop bays
	};

	// One vertical rectangle from (x0, y0) to (x1, y1), z0 to z1, facing Normal.
	void panel_vertical(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, float Z0, float Z1, const geo::Vector3f& Normal,
	                    const geo::ColorLineal& Color);

	void fachada_de_casa(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, const geo::Vector3f& Normal, float Z, int32_t Plantas,
	                     uint64_t Semilla, uint8_t Comercial, int32_t* Huecos, const ContextoDeLocales* Contexto);

	// One shop front of a house: the front's history (or the player's premises that claims it)
	// goes into the town mesh's list of premises with its door, and the front gets its signboard
	// (or letting board), its activity poster and its projecting plate. Nothing without a context.
	void fachada_de_local(int32_t Hueco, float Centro, float Base, int32_t Modo, const ContextoDeLocales* Contexto);
}
