#pragma once
// The procedural bodies of the farm machines and implements: a machine row becomes
// a body description by its class (mule team, tractors, combines, special machines),
// an implement row by its model class, coloured by the row's livery. Centimetres,
// x forward, z up, ground at z = 0; an implement's origin lies below its hitch.
#include "Campo/maquinaria.h"
#include "Geo/malla_geo.h"
#include "Modelos/cuerpos.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	// One row of the farm liveries: sRGB bytes of the main and the second colour.
	struct LibreaAgraria
	{
		std::string_view Nombre;
		std::array<std::uint8_t, 3> Principal;
		std::array<std::uint8_t, 3> Secundario;
	};
	std::span<const LibreaAgraria> libreas_agrarias();
	// A livery byte weathered before use: trunc(c x 0.85); the colour of weathered bytes, linear.
	std::uint8_t byte_curtido(std::uint8_t C);
	geo::ColorLineal color_curtido(const std::array<std::uint8_t, 3>& C);

	// A tractor's proportions from its row, cm.
	struct ProporcionesDeTractor
	{
		float Largo = 0, Via = 0, Batalla = 0, RadioTrasero = 0, RadioDelantero = 0, AlturaDelCapo = 0, AlturaDeCabina = 0;
	};
	ProporcionesDeTractor proporciones_de_tractor(const ModeloDeMaquina& M);

	// The body of a machine: the entry point for every user. The tangents of every part are made.
	DescripcionDeCuerpo cuerpo_de_maquina(const ModeloDeMaquina& M);
	// One wheel part (pivot 11 at (x, y, R)): tyre, 18 alternating lugs, rims and hub caps.
	void anadir_rueda(DescripcionDeCuerpo& D, float X, float Y, float R, float Ancho, const geo::ColorLineal& Llanta);
	// The model builders, each appending to the description.
	void cuerpo_de_yunta(DescripcionDeCuerpo& D, const ModeloDeMaquina& M);
	void anadir_mula(DescripcionDeCuerpo& D, float Y);
	void cuerpo_de_tractor_semidiesel(DescripcionDeCuerpo& D, const ModeloDeMaquina& M);
	void cuerpo_de_tractor(DescripcionDeCuerpo& D, const ModeloDeMaquina& M);
	void cuerpo_de_cosechadora(DescripcionDeCuerpo& D, const ModeloDeMaquina& M);
	void cuerpo_de_maquina_especial(DescripcionDeCuerpo& D, const ModeloDeMaquina& M);
	// A combine's swung-out unloading pipe, a body of its own; with grain flowing, the stream under its mouth.
	DescripcionDeCuerpo cuerpo_de_tubo_de_descarga(const ModeloDeMaquina& M, bool GranoCayendo);

	// The colours of an implement: its livery's weathered main colour, dark and bright steel; half its width, cm.
	struct PaletaDeApero
	{
		geo::ColorLineal Pintura, AceroOscuro, AceroClaro;
		float MedioAncho = 0;
	};
	PaletaDeApero paleta_de_apero(const ModeloDeApero& A);
	// The grain a trailer's box holds, Parte of it full (0 to 1): a level of grain between its sides, a body of
	// its own placed as the trailer is.
	DescripcionDeCuerpo cuerpo_de_grano_en_el_remolque(const ModeloDeApero& A, double Parte);
	// The body of an implement: the only entry point. Size 180 (the trailer's 170), paint left white.
	DescripcionDeCuerpo cuerpo_de_apero(const ModeloDeApero& A);
	// The builders by model class, each adding pieces to the rigid part.
	void piezas_de_arado(geo::MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P);      // 0, 1
	void piezas_de_labranza(geo::MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P);   // 2 to 5
	void piezas_de_sembradora(geo::MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P); // 6 to 11
	void piezas_de_otro_apero(geo::MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P); // 14 to 21, 23 on
	// The trailer and cart (22): the whole description with its wheels.
	void cuerpo_de_remolque(DescripcionDeCuerpo& D, const ModeloDeApero& A, const PaletaDeApero& P);
}
