#pragma once
// The small pictures of direction panels, appended as drawing elements inside
// a box given by its bottom-left corner and size: the exit symbol, six service
// pictograms and the flag shields of the communities.
#include "Geo/rotulos.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	namespace colores_de_cartel
	{
		inline constexpr ColorDeCartel RojoDeBandera{180, 20, 40};
		inline constexpr ColorDeCartel Oro{250, 200, 0};
		inline constexpr ColorDeCartel VerdeDeBandera{0, 140, 70};
		inline constexpr ColorDeCartel AzulDeBandera{0, 102, 204};
	}

	void simbolo_de_salida(std::vector<ElementoDeCartel>& Elementos, double X, double Y, double Lado, const ColorDeCartel& Color);
	// A white tile and the picture of code 1 to 6 (any other code: the tile alone).
	void pictograma_de_servicio(std::vector<ElementoDeCartel>& Elementos, uint8_t Codigo, double X, double Y, double Lado,
	                            const ColorDeCartel& Color);
	// The shield of flag number N, 0.8 x Tamano wide and Tamano high.
	void escudo_de_fila(std::vector<ElementoDeCartel>& Elementos, int32_t Numero, double X, double Y, double Tamano);

	// The part of the polygon where A x + B y <= C (one clipping pass; may keep fewer than 3 points).
	std::vector<PuntoDeCartel> recortar_poligono(const std::vector<PuntoDeCartel>& Poligono, double A, double B, double C);

	struct CajaDeEscudo
	{
		double X = 0, Ancho = 0, Y = 0, Alto = 0;
	};
	// The shield of a box, scaled about the box's centre: flat top, sides down to 0.4 of the
	// height, a rounded bottom; 15 points counter-clockwise.
	struct contorno_de_escudo
	{
		const CajaDeEscudo* Caja = nullptr;
		std::vector<PuntoDeCartel> operator()(double Escala) const;
	};
	// A band of the inner shield (fractions of the box) as a filled polygon, when clipping the
	// shield to it leaves at least three points.
	struct franja_de_escudo
	{
		std::vector<PuntoDeCartel> Escudo;
		const CajaDeEscudo* Caja = nullptr;
		std::vector<ElementoDeCartel>* Elementos = nullptr;
		void operator()(double X0, double X1, double Y0, double Y1, const ColorDeCartel& Color) const;
	};
	// A dark open polyline (points taken over) of line width Ancho x the held scale.
	struct trazo_de_cartel
	{
		const double* Escala = nullptr;
		std::vector<ElementoDeCartel>* Elementos = nullptr;
		void operator()(std::vector<PuntoDeCartel>&& Puntos, double Ancho) const;
	};

	// The same three steps as plain calls.
	inline std::vector<PuntoDeCartel> escudo_de_bandera(double X, double Ancho, double Y, double Alto, double Escala)
	{
		const CajaDeEscudo Caja{X, Ancho, Y, Alto};
		return contorno_de_escudo{&Caja}(Escala);
	}
	inline void franja_de_bandera(std::vector<PuntoDeCartel> Escudo, const CajaDeEscudo& Caja, double X0, double X1, double Y0, double Y1,
	                              const ColorDeCartel& Color, std::vector<ElementoDeCartel>& Elementos)
	{
		franja_de_escudo{std::move(Escudo), &Caja, &Elementos}(X0, X1, Y0, Y1, Color);
	}
	inline void trazo_de_pictograma(std::vector<PuntoDeCartel>&& Puntos, double Ancho, const double& Escala, std::vector<ElementoDeCartel>& Elementos)
	{
		trazo_de_cartel{&Escala, &Elementos}(std::move(Puntos), Ancho);
	}
}
