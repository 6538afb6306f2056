#pragma once
// The farm step's rules as plain numbers: which parcels around the player
// become plots, which are near, which cells of a plot are field, which loose
// objects stand on a plot, and the surface a worker builds for a plot.
#include "Campo/labores.h"
#include "Geo/malla_geo.h"
#include "Modelos/cuerpos.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mulvo::escena
{
	struct SeccionesDeCuerpo;

	inline constexpr double RadioDeLasFincas = 600000.0; // mm from the player to a parcel's rectangle
	inline constexpr double RadioDeFincaCercana = 200000.0;
	inline constexpr std::int64_t PasoDelBarrido = 40000; // mm between search samples
	inline constexpr double HolguraDeLasVias = 3000.0;    // mm beyond a road's half-width
	inline constexpr float AlturaMinimaDelCampo = -50.f;  // engine cm: lower ground is water

	// A rustic parcel of dry arable land.
	bool es_parcela_de_labor(const Parcela& P);
	// A plot for the step: arable and its rectangle closer than 600 m to the player (mm).
	bool parcela_a_tomar(const Parcela& P, std::int64_t X, std::int64_t Y);
	// Near detail: closer than 200 m.
	bool finca_cercana(const Parcela& P, std::int64_t X, std::int64_t Y);

	// The arable parcels that the 31 x 31 samples around (X, Y) fall on, each once, nearest first;
	// Rechazar refuses a parcel (a clearing of the vegetation), may be empty.
	std::vector<Parcela> fincas_alrededor(std::int64_t X, std::int64_t Y, std::uint64_t Semilla,
	                                      const std::function<bool(const Parcela&)>& Rechazar);

	// The plots whose labour runs live stay among the near ones while they are arable and within range,
	// even when no sample of the search fell on them (a parcel narrower than the sample step): adds those
	// of EnVivo that Cercanas lacks, then sorts Cercanas nearest first again.
	void conservar_fincas_en_vivo(std::vector<Parcela>& Cercanas, const std::vector<Parcela>& EnVivo, std::int64_t X, std::int64_t Y);

	// The search around the player as a worker hands it back: the arable parcels nearest first
	// (the clearing test is left to the game thread), and of those whose day states were not
	// known yet, the states of each whose centre lies on itself and the ids of the others.
	struct BarridoDeFincas
	{
		std::int32_t Dia = -1; // the game day it was made for
		std::vector<Parcela> Cercanas;
		std::unordered_map<std::uint64_t, CultivosDelDia> Estados;
		std::vector<std::uint64_t> Ajenas;
		std::atomic<bool> Hecho{false};
	};

	// A plot's ground grid as a worker measures it: heights and the cells that can be field,
	// before the game thread looks for foreign bodies over them.
	struct MedidaDeFinca
	{
		std::int32_t Rebases = 0; // origin moves when it was handed over
		RejillaDeFinca Rejilla;
		std::atomic<bool> Hecho{false};
	};

	// A plot's surface as a worker builds it, for the game thread to put up.
	struct ObraDeSuperficie
	{
		std::int32_t Rebases = 0; // origin moves when it was handed over
		std::int32_t Dia = -1;
		std::uint8_t Cerca = 0;
		double Avance = -1.0; // the live share it shows, -1 for a surface by the clock
		DescripcionDeCuerpo Descripcion;
		std::shared_ptr<SeccionesDeCuerpo> Secciones; // the body's sections of it, made on the same worker
		std::atomic<bool> Hecho{false};
	};

	// Fills the grid's node heights (engine cm) from Altura(I, J) and marks each cell (I, J) field
	// when Libre says it is clear of roads and village places and its mean height is above water.
	void medir_rejilla(RejillaDeFinca& R, const std::function<float(std::int32_t I, std::int32_t J)>& Altura,
	                   const std::function<bool(std::int32_t I, std::int32_t J)>& Libre);

	// The point lies inside the piece's clearance (half-width + 3 m); on its edge is outside.
	bool en_la_holgura(const ViaJuntoAFinca& V, double X, double Y);
	// Ground at that height (engine cm) can be field: water and land below the sea cannot.
	inline bool altura_de_campo(float Altura) { return Altura > AlturaMinimaDelCampo; }
	// Inside the rectangle grown by Margen on every side (strict).
	bool en_rectangulo_crecido(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1, double Margen, double X, double Y);
	// A loose object at (X, Y) scene mm stands on the parcel: X0 <= x < X1, Y0 <= y < Y1.
	bool sobre_la_parcela(const Parcela& P, double X, double Y);

	// Whether the look of the plot is of crops (material 10) rather than of soil (material 7).
	bool aspecto_de_cultivo(AspectoDeFinca Aspecto);
}
