#pragma once
// Where the road designations go on the map sheet: the more important and
// the longer roads first, one label per piece at most, never two equal labels
// close together and, on an explored-only chart, only on explored ground.
#include "Carta/capas_de_la_carta.h"
#include "Carta/carreteras_en_la_carta.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct RotuloDeVia
	{
		double X = 0.0, Y = 0.0; // anchor on the piece, pixels
		std::string Texto;
		uint8_t Color = 0;
		int64_t Clase = 0;
		double Angulo = 0.0; // degrees in [-90, 90): never upside down
	};

	// The direction of a segment in degrees brought into [-90, 90), so text along it never reads upside down.
	double angulo_legible(double Dx, double Dy);

	using TextoDeTramo = std::function<const DenominacionDeVia&(const TramoEnLaCarta&)>;
	using AnchoDeRotulo = std::function<double(const DenominacionDeVia&)>;
	using SitioLibre = std::function<bool(const PuntoCarta&)>;

	// What the map sheet asks of its road labels: a label is 8 px a character plus 12 px of margin
	// wide, and two equal labels stand at least 260 px apart.
	double anchura_de_rotulo_de_via(const DenominacionDeVia& Denominacion);
	inline constexpr double SeparacionDeRotulosDeVia = 260.0;

	// An empty free-spot test lets every spot through.
	void rotular_vias_de_carta(std::vector<RotuloDeVia>& Salida, const std::vector<TramoEnLaCarta>& Piezas, const TextoDeTramo& Texto,
		const AnchoDeRotulo& Ancho, double DistanciaMinima, const SitioLibre& Libre);

	// The designations of the chart's links, each computed once for the whole game.
	class CacheDeDenominaciones
	{
	public:
		const DenominacionDeVia& De(const TramoEnLaCarta& Pieza);

	private:
		std::map<uint64_t, DenominacionDeVia> Textos;
	};
}
