#pragma once
// Rivers, lakes, ponds and coastal cliffs of the region, per 32 km block.
// Springs in rainy hills send water down the steepest descent; nodes that can
// drain further carry river pieces, pits hold lakes, some flat uplands a pond.
// The block data gathers what can reach one block so that the ground of any
// point can have its waters cut in (suelo_con_aguas).
#include <cstdint>
#include <memory>
#include <vector>

namespace mulvo::escena
{
	struct Punto3
	{
		double X = 0.0, Y = 0.0, Z = 0.0;
		friend bool operator==(const Punto3&, const Punto3&) = default;
	};

	struct NodoDeRed
	{
		std::int64_t X = 0, Y = 0;
		friend bool operator==(const NodoDeRed&, const NodoDeRed&) = default;
		friend auto operator<=>(const NodoDeRed&, const NodoDeRed&) = default;
	};

	struct VecinoMasBajo
	{
		std::int64_t X = 0, Y = 0;
		bool Encontrado = false;
	};

	// The river between a node and its lowest neighbour: 13 points with the water level.
	struct TramoDeRio
	{
		std::vector<Punto3> Puntos;
		double MedioAncho = 0.0;
		double Profundidad = 0.0;
		std::int64_t Caudal = 0;
		std::uint64_t Hash = 0; // node hash of its main spring
		bool Grande = false;
		double MinX = 0.0, MinY = 0.0, MaxX = 0.0, MaxY = 0.0;
		friend bool operator==(const TramoDeRio&, const TramoDeRio&) = default;
	};

	struct Lago
	{
		double X = 0.0, Y = 0.0;
		double Radio = 0.0;
		double Nivel = 0.0;
		double Profundidad = 0.0;
		bool Pequeno = false; // named "Laguna de ..." rather than "Lago de ..."
		std::uint64_t Hash = 0;
		friend bool operator==(const Lago&, const Lago&) = default;
	};

	struct AguasDelBloque
	{
		std::vector<TramoDeRio> Rios;
		std::vector<Lago> Lagos;
		friend bool operator==(const AguasDelBloque&, const AguasDelBloque&) = default;
	};

	struct DatosDelBloque
	{
		static constexpr int LadoDeAcantilados = 34;
		std::int64_t BloqueX = 0, BloqueY = 0;
		std::vector<TramoDeRio> Rios;
		std::vector<Lago> Lagos;
		// List 32 kx + ky belongs to the kilometre (32 bx + kx, 32 by + ky).
		std::vector<std::vector<std::int32_t>> RiosPorKm;
		std::vector<std::vector<std::int32_t>> LagosPorKm;
		// Cliff level in mm at the centre of kilometre (32 bx - 1 + a, 32 by - 1 + b).
		double Acantilados[LadoDeAcantilados][LadoDeAcantilados] = {};
		friend bool operator==(const DatosDelBloque&, const DatosDelBloque&) = default;
	};

	struct SueloConAguas
	{
		double Altura = 0.0;
		bool Elevado = false; // low ground raised to a coastal cliff
		bool EnAgua = false;  // river bed, lake or below the sea
	};

	// Hash of a 1 km node: springs, ponds, river bends and coastal cliffs use it.
	std::uint64_t hash_de_nodo(std::int64_t X, std::int64_t Y);
	VecinoMasBajo vecino_mas_bajo(std::int64_t X, std::int64_t Y);
	// The path of steepest descent from a node: at most 48 nodes, ending at the sea or a pit.
	std::vector<NodoDeRed> camino_abajo(std::int64_t X, std::int64_t Y);
	double nivel_de_agua_en_nodo(std::int64_t X, std::int64_t Y);
	TramoDeRio tramo_de_rio(std::int64_t X, std::int64_t Y, VecinoMasBajo Vecino, std::int64_t Caudal, std::uint64_t Hash);
	// The springs of a block: up to four nodes high and rainy enough.
	std::vector<NodoDeRed> fuentes_del_bloque(std::int64_t BX, std::int64_t BY);
	Lago lago_en_nodo(double X, double Y, double Radio, bool Pequeno, std::uint64_t Hash);
	void lagos_del_bloque(AguasDelBloque& Out, std::int64_t BX, std::int64_t BY);

	// Adds Indice to the per-kilometre bucket (i, j) = i x 32 + j of every kilometre of the block
	// from (X0, Y0) mm that the box touches; a box wholly outside the block enters none.
	void repartir_en_celdas(std::vector<std::vector<std::int32_t>>& Listas, double X0, double Y0, std::int32_t Indice, double MinX, double MinY,
	                        double MaxX, double MaxY);
	// The same filling as the block's waters ask for it: block origin first, an unsigned index.
	inline void celdas_de_caja(double L, double M, std::vector<std::vector<std::int32_t>>& Listas, std::uint32_t Indice, double MinX, double MinY,
	                           double MaxX, double MaxY)
	{
		repartir_en_celdas(Listas, L, M, static_cast<std::int32_t>(Indice), MinX, MinY, MaxX, MaxY);
	}

	struct CercanoEnPolilinea
	{
		double Distancia = 1e18;
		double Z = 0.0;
		double Posicion = 0.0; // segment index plus share, over the segment count
	};
	CercanoEnPolilinea cercano_en_polilinea(const std::vector<Punto3>& Puntos, double X, double Y);

	DatosDelBloque construir_datos_del_bloque(std::int64_t BX, std::int64_t BY);
	// The cached waters and block data (built on a miss; shared and immutable).
	std::shared_ptr<const AguasDelBloque> aguas_del_bloque(std::int64_t BX, std::int64_t BY);
	std::shared_ptr<const DatosDelBloque> datos_del_bloque(std::int64_t BX, std::int64_t BY);

	// The ground at (x, y) mm with the waters cut in. Con acantilados raises the
	// coast to its cliffs; a smallest half width below 0 skips rivers and lakes.
	void suelo_con_aguas(SueloConAguas& Out, std::int64_t X, std::int64_t Y, double Suelo, bool ConAcantilados,
	                     double MedioAnchoMinimo);
}
