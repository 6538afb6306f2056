#pragma once
// The town mesh of one municipality, as the town-mesh builders fill it: engine
// units in the town's frame, the origin at the municipality's centre, one plan
// plot 10,000 units square.
#include "Edificios/locales.h"
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"
#include "Geo/vectores.h"
#include "Municipios/anuncios_de_tablon.h"
#include "Municipios/calles.h"
#include "Municipios/cruces_de_calles.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The surface kinds the town's pieces show (the surface materials' kinds): each marked piece
	// is drawn with its kind's painted texture over the colours it was built in.
	namespace superficie_del_pueblo
	{
		inline constexpr uint8_t Muro = 0, Teja = 1, Madera = 3, Piedra = 6, Tierra = 7, Cristal = 8, Hierba = 10, Arena = 12,
		                         Hormigon = 14, Galvanizado = 15, Baldosa = 17, Adoquin = 18;
	}
	// Marks the vertices of Malla from Desde on as showing surface kind Tipo, their texture laid
	// in metres along each face (geo::MallaGeo::UVsDeCarasDesde); nothing for geo::SinSuperficie.
	void marcar_superficie(geo::MallaGeo& Malla, uint32_t Desde, uint8_t Tipo);

	// A stretch of block street where house fronts stand, and how far the building line
	// lies from the street's axis.
	struct FrenteDeCalle
	{
		float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		float Retranqueo = 0;
	};

	// An enterable premises placed on the town: its front's key, its premises, its door on the
	// facade line at base height and where it faces. The town actor makes its doors from these.
	struct LocalSituado
	{
		uint64_t Semilla = 0;     // the front's key
		::mulvo::escena::Local Local;
		geo::Vector3f Posicion;
		geo::Vector3f Frente;     // where it faces
	};
	// One shop front as the shop-front pass appends it to the town's premises.
	struct FrenteDeLocal : LocalSituado
	{
	};

	// A parked car: heading in degrees; model the row of the car catalogue, -1 none.
	struct CocheEnMalla
	{
		float X = 0, Y = 0, Z = 0;
		float Rumbo = 0;
		uint8_t Variante = 0;     // 0-7
		int16_t Modelo = -1;
	};

	// The first parking slot of a paved street: where a piece of street furniture stands.
	struct InicioDeAparcamiento
	{
		float X = 0, Y = 0, Z = 0;
		float Rumbo = 0;          // degrees
	};

	// The middle of a walled plot's gateway wall; Frente is -1 or +1 along y.
	struct PuntoDeTapia
	{
		float X = 0, Y = 0, Z = 0;
		float FrenteX = 0, FrenteY = 0;
	};

	struct MallaMunicipio
	{
		geo::MallaGeo Cerca;                    // plots within the near radius, with collision
		geo::MallaGeo Lejos;                    // everything else
		geo::MallaGeo Asfalto;                  // plot ground patches and street asphalt
		int32_t CuentaDeCasas = 0;
		int32_t CuentaDeBloques = 0;            // works in progress
		int32_t CuentaDeGruas = 0;
		int32_t CuentaDePistas = 0;
		int32_t CuentaDeObras = 0;              // plots whose streets are being laid
		int32_t CuentaDeEdificiosPublicos = 0;
		int32_t CuentaDeTramosDeRonda = 0;
		int32_t CuentaDeGlorietas = 0;
		int32_t CuentaDeSolaresFijos = 0;
		int32_t CuentaDeHuecos = 0;             // doors, windows and shop fronts
		int32_t CuentaDePostes = 0;
		std::vector<geo::Vector3f> Farolas;     // the lamp head of every street post, under its arm
		::mulvo::escena::CuentasDeCalles CuentasDeCalles = {};
		std::vector<SenalDeCruce> Senales;      // with their ground height
		std::vector<CruceConVia> CrucesConVias;
		std::vector<FrenteDeCalle> Frentes;
		std::vector<RotuloDeTexto> Rotulos;     // every text sign of the town
		int32_t CuentaDeLocales = 0;
		int32_t CuentaDeLocalesVacios = 0;
		int32_t CuentaDePlacas = 0;             // street-name plates placed
		std::vector<LocalSituado> Locales;
		int32_t CuentaDeInstalaciones = 0;
		std::vector<AnuncioColocado> Anuncios;  // notices hung on boards and fronts
		geo::MallaGeo Pintura;                  // painted ground marks
		int32_t CuentaDeAparcamientos = 0;
		int32_t CuentaDePlazas = 0;
		int32_t CuentaDeCochesEnCalle = 0;
		std::vector<InicioDeAparcamiento> IniciosDeAparcamiento;
		std::vector<CocheEnMalla> CochesAparcados;
		std::vector<geo::Vector3f> CentrosDeAparcamiento;
		int32_t CuentasDeTapias[2] = {0, 0};    // with a vegetable garden, with a lean-to
		std::vector<PuntoDeTapia> PuntosDeTapia;
		// The street pieces laid (centre, direction, half length) and their stretches clear of crossing roads.
		std::vector<CalleDeMalla> Calles;
		std::vector<TramoDeMalla> Tramos;

		// A box of any orientation with a top and four sides, no bottom: (DirX, DirY) is the
		// unit direction of its length.
		static void Rectangulo(geo::MallaGeo& Malla, float CX, float CY, float DirX, float DirY, float MedioLargo, float MedioAncho,
		                       float Abajo, float Arriba, const geo::ColorLineal& Color);
		// A ring of buildings Fondo deep around a court on the axis-aligned rectangle (Oeste, Sur)
		// to (Este, Norte), from Abajo to Arriba: what four boxes along its sides show (the outer
		// walls, the court's walls, the roof and the underside, each face with its own normal) in
		// 32 triangles instead of their 48, none of the faces where the boxes meet. A rectangle
		// with no room for a court between the sides is built as those four boxes.
		static void Anillo(geo::MallaGeo& Malla, float Oeste, float Sur, float Este, float Norte, float Fondo, float Abajo, float Arriba,
		                   const geo::ColorLineal& Color);
	};
}
