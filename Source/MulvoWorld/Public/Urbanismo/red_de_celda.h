#pragma once
// Everything that stands on or beside the roads of one 1 km cell, as plain
// lists in millimetres relative to the floating origin: filled by the cell's
// road dressing (on a worker or the game thread), moved into the cell loading
// and read there once.
#include "Geo/vectores.h"
#include "RedVial/area_de_servicio.h"
#include "Urbanismo/atlas_de_senales.h"
#include "RedVial/farola_y_cable.h"
#include "RedVial/isletas.h"
#include "RedVial/malla_de_peaje.h"
#include "RedVial/peajes.h"
#include "RedVial/piezas_de_estructura.h"
#include "RedVial/poste_de_linea.h"
#include "RedVial/punto_mm.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/hitos_de_arista.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	using PolilineaMm = std::vector<PuntoDeCelda>;

	struct BoquillaEnCelda
	{
		int32_t X = 0, Y = 0, Z = 0;
		double DirX = 1, DirY = 0; // unit, out of the tunnel
		int32_t SemiAncho = 0;     // the road's half width
	};

	struct FarolaEnCelda
	{
		int32_t X = 0, Y = 0, Z = 0; // foot
		double DirX = 1, DirY = 0;   // unit, along the arms
	};

	struct HitoEnCelda
	{
		int32_t X = 0, Y = 0, Z = 0;
		double DirX = 1, DirY = 0; // where the post faces
	};

	// A paved strip beside the carriageways; point i of one edge faces point i of the other.
	struct FranjaDeCalzada
	{
		PolilineaMm BordeA;
		PolilineaMm BordeB;
		// 1: the carriageways' markings run across it; 0: they stop within 300 mm of it.
		uint8_t ConservaMarcas = 0;

		// The two edges as the auxiliary lanes and the toll plazas lay them: the inner one on the
		// carriageway's side, the outer one beyond it.
		PolilineaMm& BordeInterior() { return BordeA; }
		PolilineaMm& BordeExterior() { return BordeB; }
	};

	struct BiondaEnCelda
	{
		PolilineaMm Puntos;
		int8_t Lado = 1; // +1 the beam on the side of (-dy, dx), -1 the other
	};

	struct BandaEnCelda
	{
		PolilineaMm Puntos;
		int32_t SemiAncho = 0;
	};

	struct PuntoEnTramo
	{
		double X = 0, Y = 0;
		double Peralte = 0;
	};

	// One run of carriageway inside the cell along its road's axis. A lateral offset s
	// towards (-dy, dx) at sample i lies at (X - s dy, Y + s dx), height Z + s Peraltes[i].
	struct TramoEnCelda
	{
		PolilineaMm Puntos;                     // Z is the road surface at the axis
		std::vector<geo::Vector2f> Direcciones; // unit, horizontal
		// From the first point of the whole piece the run was cut from, so a run that
		// starts at the cell's border starts above 0.
		std::vector<float> Distancias;
		int64_t Ancho = 0; // full paved width
		uint64_t Tipo = 0; // the axis kind
		SeccionDeVia Seccion;
		double Longitud = 0;                   // of the whole piece
		std::vector<float> Realces;            // raise over the axis height at each sample
		std::vector<float> AlturasSobreSuelo;  // road minus ground, 0 below 1 mm
		std::vector<float> Peraltes;           // height change per mm towards (-dy, dx)

		// The distances as the cell dressing fills and reads them.
		std::vector<float>& Abscisas() { return Distancias; }
		const std::vector<float>& Abscisas() const { return Distancias; }

		// The point at distance T (as Distancias count) and the cross slope there.
		PuntoEnTramo PuntoADistancia(double T) const;
	};

	// A junction's paved surface, fanned from (X, Y, Z) to its outline in order around it.
	struct SuperficieDeCruce
	{
		int32_t X = 0, Y = 0, Z = 0;
		PolilineaMm Contorno;
	};

	// A road sign: its face first, then where and how it stands.
	struct SenalEnCelda : EntradaDeAtlas
	{
		uint8_t Grande = 0;
		int32_t X = 0, Y = 0, Z = 0; // foot
		double DirX = 1, DirY = 0;   // facing
		float Banderola = 0.f;       // cantilever length, cm
		float Portico = 0.f;         // gantry span, cm
		uint8_t SinPoste = 0;
	};

	// The entries under the names the cell dressing fills them by; the loader reads each as the
	// record it derives from.
	struct Boquilla : BoquillaEnCelda
	{
	};
	struct FarolaDeMediana : FarolaEnCelda
	{
	};
	struct CasetaDePeaje : PeajeEnCelda
	{
	};
	struct BarreraDePeaje : PeajeDeSalidaEnCelda
	{
	};
	struct ElementoDeObra : BloqueEnCelda
	{
	};
	struct Bionda : BiondaEnCelda
	{
	};
	struct BarreraDeMediana : BandaEnCelda
	{
	};
	struct Explanada : SuperficieDeCruce
	{
	};
	// A marker post beside a road piece: where it stands on the piece's axis (the piece's index in
	// the dressing's input, the abscissa and the lateral offset, mm), and the blocks it is built of,
	// made once the cell's posts are final.
	struct HitoDeArista : HitoEnCelda
	{
		uint64_t Tramo = UINT64_MAX;
		double Abscisa = 0, Lateral = 0;
		std::vector<InstanciaDeHito> Bloques;
	};
	struct BandaDeObra : BandaEnCelda
	{
	};
	struct Cuneta : BandaEnCelda
	{
	};
	struct SenalVial : SenalEnCelda
	{
	};

	struct RedDeCelda
	{
		std::vector<Boquilla> Boquillas;
		std::vector<FarolaDeMediana> Farolas;
		std::vector<PolilineaMm> Pantallas;
		std::vector<FranjaDeCalzada> Franjas;
		std::vector<PlazaDePeaje> PlazasDePeaje; // toll plazas on the pieces, for the markings
		std::vector<CasetaDePeaje> Peajes;
		std::vector<BarreraDePeaje> PeajesDeSalida;
		std::vector<AreaDeServicio> Areas;
		std::vector<ElementoDeObra> Bloques;
		std::vector<Bionda> Biondas;
		std::vector<BarreraDeMediana> Medianas;
		std::vector<TramoEnCelda> Tramos;
		std::vector<Explanada> Cruces;
		std::vector<GlorietaEnCelda> Glorietas;
		std::vector<SenalVial> Senales;
		std::vector<HitoDeArista> Hitos;
		std::vector<PolilineaMm> AreasPintadas; // closed polygons
		std::array<int32_t, 5> Reservado{};    // the dressing's own counts, carried along
		std::vector<IncidenciaDeVia> Incidencias;
		std::vector<BandaDeObra> BandasDeObra;
		std::vector<BandaDeObra> BandasDeObraClaras;
		std::vector<Cuneta> Cunetas;
		std::vector<PosteDeLinea> Postes;
		std::vector<CableColgante> Cables;

		// The lists under the names the dressing's passes fill them by.
		std::vector<FarolaDeMediana>& FarolasDeMediana() { return Farolas; }
		std::vector<BarreraDePeaje>& BarrerasDePeaje() { return PeajesDeSalida; }
		std::vector<ElementoDeObra>& ElementosDeObra() { return Bloques; }
		std::vector<BarreraDeMediana>& BarrerasDeMediana() { return Medianas; }
		std::vector<CableColgante>& Tendidos() { return Cables; }
		// The works bands of an incident kind: the floods' (kind 2) and the rest (the snow's).
		std::vector<BandaDeObra>& LineasDeObra(uint8_t TipoDeIncidencia) { return TipoDeIncidencia == 2 ? BandasDeObra : BandasDeObraClaras; }
		// The toll plazas on the pieces as the markings read them.
		const std::vector<PlazaDePeaje>& ZonasDePeaje() const { return PlazasDePeaje; }

		RedDeCelda() = default;
		RedDeCelda(const RedDeCelda&) = default;
		RedDeCelda& operator=(const RedDeCelda&) = default;
		RedDeCelda(RedDeCelda&&) noexcept = default;
		// Takes every list over and leaves the source's empty; onto itself it changes nothing.
		RedDeCelda& operator=(RedDeCelda&& Otra) noexcept;

		// Whether (X, Y) lies within half the strip's wider end plus Margen of the centre line of
		// some quad of the strips (tested up to the shorter edge).
		static bool PuntoEnCalzada(const std::vector<FranjaDeCalzada>& Franjas, double X, double Y, double Margen);
	};
}
