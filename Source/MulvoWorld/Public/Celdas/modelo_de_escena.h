#pragma once
// What the world start builds once, before any actor: the engine origin for
// the whole run, a 48 x 48 ground mesh of the 3 x 3 km around the start cell,
// and four points the start-up needs: where the player starts (beside the
// nearest road, facing it), the road point, the camp beside it, and the
// highest natural point close by.
#include "Geo/coordenada_global.h"
#include "Terreno/suelo_de_celda.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct PuntoConRumbo
	{
		int64_t X = 0, Y = 0, Z = 0;   // absolute mm; Z is the ground plus 1.5 m
		int64_t RumboX = 0, RumboY = 0; // a horizontal heading, not normalised
		bool Valido = false;
		friend bool operator==(const PuntoConRumbo&, const PuntoConRumbo&) = default;
	};

	struct ModeloDeEscena
	{
		static constexpr int32_t Lado = 48;

		int64_t CeldaX = 0, CeldaY = 0;
		bool Bandera = false; // kept for readers outside the scene model
		int64_t Dato = 0;
		mulvo::GlobalCoord Origen;
		std::vector<MuestraDeTerreno> Vertices; // 48 x 48, row (x) major
		std::vector<int32_t> Indices;            // 47 x 47 squares, two triangles each
		PuntoConRumbo Inicio, Via, Asiento, Mirador;
		// The road point and the lookout as the minimap marks them.
		const PuntoConRumbo& HitoVia() const { return Via; }
		const PuntoConRumbo& HitoMirador() const { return Mirador; }
		std::array<int64_t, 6> CuentaPorTerreno{}; // samples of each road relation
		int64_t AlturaMinima = 0, AlturaMaxima = 0; // absolute mm
		int64_t Biomas = 0;    // distinct climate classes among the nine cells
		int64_t Extension = 0; // largest |X|, |Y|, |Z| of the vertices

		ModeloDeEscena() = default;
		ModeloDeEscena(int64_t CeldaX, int64_t CeldaY, bool Bandera, int64_t Dato);
	};

	// The multiple of 10 km nearest to the middle sample of the 3 x 3 km around the cell.
	mulvo::GlobalCoord origen_del_modelo(int64_t CeldaX, int64_t CeldaY);

	// Fills the mesh, the counts and the four points from the 48 x 48 sample grid
	// (row-major, heights absolute) and the climate classes of the nine cells
	// (cell row outer); the cell and origin must be set.
	void montar_modelo_de_escena(ModeloDeEscena& Modelo, const std::vector<TerrenoDeViaEnMuestra>& Rejilla, const std::array<uint8_t, 9>& Climas);

	// The 256 ground samples of a kilometre, x-major, from the regional roads alone.
	std::vector<TerrenoDeViaEnMuestra> muestras_del_kilometro(int64_t KmX, int64_t KmY);
}
