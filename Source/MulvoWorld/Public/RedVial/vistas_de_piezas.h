#pragma once
// Viewpoints of the pieces the road and street builders place, by piece kind,
// so that a tester can put the camera in front of the n-th guardrail, bridge or
// tunnel portal placed since start (mulvo.MirarPieza).
#include "Geo/vectores.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// Kinds: 0 hito, 1 bionda, 2 puente, 3 boquilla, 4 pantalla, 5 puerto, 6 via, 7 apoyo,
	// 8 cerca, 9 aparcamiento, 10 peaje, 11 gasolinera, 12 torre, 13 cancela, 14 tapia,
	// 15 enlinea, 16 salida, 17 area.
	using TipoDePieza = uint8_t;
	inline constexpr size_t TiposDePieza = 18;
	inline constexpr size_t VistasPorTipo = 256;

	struct VistaDePieza
	{
		geo::Vector3d Posicion;  // engine units, where the piece stands
		geo::Vector3d Direccion; // from where it is to be seen; only its horizontal part counts
	};

	// Appends to the kind's list unless it already holds 256; kinds above 17 share list 17.
	// The lists live for the whole run; only retirar_piezas takes entries out.
	void registrar_pieza(TipoDePieza Tipo, const geo::Vector3d& Posicion, const geo::Vector3d& Direccion);
	// A copy of the kind's list (kinds above 17: list 17).
	std::vector<VistaDePieza> lista_de_piezas(TipoDePieza Tipo);

	// A registration held back, to be made later where the piece goes in.
	struct PiezaAplazada
	{
		TipoDePieza Tipo = 0;
		VistaDePieza Vista;
	};
	// Runs Trabajo with the registrations this thread makes meanwhile kept in Salida instead of the
	// lists: a cell built on a worker registers its pieces when, and in the order, it is installed.
	void aplazar_piezas(std::vector<PiezaAplazada>& Salida, const std::function<void()>& Trabajo);
	void registrar_piezas(const std::vector<PiezaAplazada>& Piezas);
	// Takes back viewpoints registered earlier (the first equal entry of each), so a builder that
	// registers its pieces anew on every rebuild does not fill its kind's list with stale copies.
	void retirar_piezas(const std::vector<PiezaAplazada>& Piezas);

}
