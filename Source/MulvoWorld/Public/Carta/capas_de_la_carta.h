#pragma once
// Layers of the map sheet, each a list of records in sheet pixels that the
// HUD draws as they are: the regional roads, the towns, the leisure places
// and the stops of the transport lines.
#include "Carta/carta.h"
#include "Terreno/carreteras.h"
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct TramoEnLaCarta
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0; // clipped ends, pixels
		int64_t Clase = 0;
		TramoDeCarretera Tramo;
	};

	// The regional links of each settlement node, computed on first request and kept.
	class CacheDeCarreterasPorNodo
	{
	public:
		const std::vector<TramoDeCarretera>& Nodo(int64_t X, int64_t Y);

	private:
		std::map<std::pair<int64_t, int64_t>, std::vector<TramoDeCarretera>> Nodos;
	};

	using BuscarCarreterasDelNodo = std::function<const std::vector<TramoDeCarretera>&(int64_t, int64_t)>;

	// The links of the nodes under the sheet, clipped to it, higher classes last.
	void capa_de_carta_por_celdas(std::vector<TramoEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const BuscarCarreterasDelNodo& Buscar);

	// A town as the chart gets it; an unseen town has an empty name.
	struct FichaDePueblo
	{
		double X = 0.0, Y = 0.0; // centre, mm
		std::string Nombre;
		int64_t Poblacion = 0;
		double RadioConstruido = 0.0; // mm
		int64_t Clase = 0;
	};

	struct PuebloEnLaCarta
	{
		double X = 0.0, Y = 0.0;
		uint8_t Desconocido = 0;
		std::string Rotulo; // "Name (12.345)"
		double Radio = 0.0; // disc radius, pixels
	};

	void capa_de_carta_de_pueblos(std::vector<PuebloEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<FichaDePueblo>& Pueblos);
	// The towns' items of the sheet, as the sheet's preparation asks for them.
	std::vector<PuebloEnLaCarta> capa_de_carta_de_zonas(const VistaDeCarta& Vista, double Ancho, double Alto, const std::vector<FichaDePueblo>& Marcas);

	// A leisure place of a town on show.
	struct LugarDeOcioEnLaCarta
	{
		double X = 0.0, Y = 0.0; // mm
		uint8_t Categoria = 11;
		std::string Nombre;
		uint8_t Leido = 0; // the player has read every activity of the place
	};

	struct MarcaDeOcioEnLaCarta
	{
		double X = 0.0, Y = 0.0;
		uint8_t Categoria = 0;
		std::string Nombre; // only at 3 m a pixel or finer
		uint8_t Aviso = 0;
		uint64_t Indice = 0; // first merged entry of the input
	};

	// Places closer than 10 px share one mark; nothing above 12 m a pixel.
	void capa_de_carta_de_ocio(std::vector<MarcaDeOcioEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<LugarDeOcioEnLaCarta>& Lugares, double MetrosPorPixel);
	// The label layout of the leisure places shown, as the sheet's preparation asks for it.
	std::vector<MarcaDeOcioEnLaCarta> capa_de_carta_de_trazos(const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<LugarDeOcioEnLaCarta>& Lugares, double MetrosPorPixel);

	struct ParadaEnLaCarta
	{
		double X = 0.0, Y = 0.0; // pixels
		double XMm = 0.0, YMm = 0.0;
		std::string Nombre;
		uint8_t TipoDeLinea = 0; // 1 train, 2 urban bus, other coach
	};

	// The point at fraction t (clamped 0..1) of a polyline's length, and the heading there in radians.
	PuntoPlano punto_a_fraccion(const std::vector<PuntoPlano>& Polilinea, double T, double* Rumbo = nullptr);

	// The lengths of a polyline's pieces, in order, and their sum: measured once for many points along it.
	struct TramosDePolilinea
	{
		std::vector<double> Largos;
		double Total = 0.0;
	};
	TramosDePolilinea tramos_de_polilinea(const std::vector<PuntoPlano>& Polilinea);
	// The same point and heading as above, from the polyline's lengths measured ahead.
	PuntoPlano punto_a_fraccion(const std::vector<PuntoPlano>& Polilinea, const TramosDePolilinea& Tramos, double T, double* Rumbo = nullptr);

	// Appends the stop at fraction t of the line's route; a stop without a name adds nothing.
	void parada_en_la_carta(std::vector<ParadaEnLaCarta>& Paradas, uint8_t TipoDeLinea, const std::vector<PuntoPlano>& Ruta,
		const VistaDeCarta& Vista, double T, const std::string& Nombre);
}
