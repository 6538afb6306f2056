#pragma once
// The regional road links: every 32 km zone holds at most one settlement and
// neighbouring settlements are joined by straight links, each with a road
// class from the size of its two towns and a grade test along the ground. The
// network is never stored: links are derived on demand, and a block's links
// are kept in a cache that the caller owns.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct KilometrajeDeCarretera
	{
		uint64_t IdDeCarretera = 1; // never 0
		int64_t PkInicial = 0; // metres, 0 to 699,999
		int64_t PkFinal = 0;

		friend bool operator==(const KilometrajeDeCarretera&, const KilometrajeDeCarretera&) = default;
	};

	struct TramoDeCarretera
	{
		int64_t X0 = 0; // km node of the first settlement (the zone given first)
		int64_t Y0 = 0;
		int64_t X1 = 0; // km node of the second settlement
		int64_t Y1 = 0;
		int64_t Clase = 0; // 0 to 4
		int64_t PendienteMaxima = 0; // per mille

		uint64_t Clave() const;
		KilometrajeDeCarretera Kilometraje() const;
		// A "nacional" with a rank-3 town at one end: built as a dual carriageway.
		bool NacionalDeGranCiudad() const;
		// Whether the straight between the nodes' km centres meets the closed square of half side
		// MedioLado + Ensanche around (X, Y).
		bool CruzaCuadrado(double X, double Y, double MedioLado, double Ensanche) const;

		friend bool operator==(const TramoDeCarretera&, const TramoDeCarretera&) = default;
	};

	struct ClaseDeCarretera
	{
		std::string_view Nombre;
		int64_t PendienteMaxima = 0; // per mille
		int64_t RadioMinimo = 0; // metres
	};

	// The five road classes, by class index.
	const ClaseDeCarretera& clase_de_carretera(uint64_t Clase);
	// Minimum curve radius in mm; Dado replaces it for class 3 when positive.
	double radio_minimo_de_clase(uint64_t Clase, double Dado);
	// Settlement rank 0 to 3 of a score (`aptitud_de_asentamiento` of the region).
	int64_t rango_de_puntuacion(int64_t Puntuacion);

	std::optional<TramoDeCarretera> tramo_entre_nodos(int64_t ZX0, int64_t ZY0, int64_t ZX1, int64_t ZY1);
	// Within Pendiente per mille at every km step and never more than two sea nodes in a row.
	bool trazado_viable(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Pendiente);
	std::vector<TramoDeCarretera> carreteras_del_nodo(int64_t ZX, int64_t ZY);
	// The links of the 3 x 3 zones around a point given in 62.5 m sample indices.
	std::vector<TramoDeCarretera> carreteras_del_bloque(int64_t SX, int64_t SY);

	// The links of each 32 km block, computed on first use and never changed.
	// The game mode keeps one and background cell tasks read it too: the lock
	// is held only around the map, never while a block's links are computed,
	// and a returned vector stays valid and unchanged for the cache's life.
	class CacheDeCarreteras
	{
	public:
		const std::vector<TramoDeCarretera>& Bloque(int64_t BX, int64_t BY);
		std::size_t Num() const;

	private:
		mutable std::mutex Cerrojo;
		std::map<std::pair<int64_t, int64_t>, std::vector<TramoDeCarretera>> Bloques;
	};

	// The cached links of the block that holds km node (I, J).
	const std::vector<TramoDeCarretera>& carreteras_cercanas(CacheDeCarreteras& Cache, int64_t I, int64_t J);
}
