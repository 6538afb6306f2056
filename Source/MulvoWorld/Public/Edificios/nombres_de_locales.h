#pragma once
// Names made from templates, made-up telephone numbers and house-number plates:
// what the signs of premises, companies and public buildings are written with.
#include "Geo/rotulos.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// The name lists the templates draw from, in their fixed order (the order is part of every draw).
	std::span<const std::string_view> apellidos();          // 48
	std::span<const std::string_view> nombres_de_lugar();   // 20 place-like names
	std::span<const std::string_view> santos();             // 12 saints and Virgins
	// First names of the period of an opening year: up to 1974, 1975-1999, from 2000.
	std::span<const std::string_view> nombres_de_pila(int32_t Anio);

	// A name template of a trade, valid for the opening years desde <= year < hasta (0 and 9999 are no bound).
	struct PlantillaDeNombre
	{
		std::string_view texto;
		int32_t desde = 0;
		int32_t hasta = 9999;
		constexpr bool Vale(int32_t Anio) const { return desde <= Anio && Anio < hasta; }
	};
	// The trade's templates in the order of the draw (any number outside the table: the general food shop's).
	std::span<const PlantillaDeNombre> plantillas_de_nombre(uint8_t Tipo);

	// A name folded for a web address or a handle: ASCII letters in lower case and digits,
	// the Spanish accented letters and ñ without their marks, everything else dropped.
	std::string nombre_para_web(std::string_view Nombre);

	// Copies the template, replacing {A} a surname, {L} a place-like name, {M} the
	// municipality, {N} a first name of the year's period and {S} a saint, each picked by
	// the seed; any other letter between braces drops the three bytes.
	void rellenar_plantilla(std::string& Salida, std::string_view Plantilla, uint64_t Semilla, int32_t Anio, std::string_view Municipio);

	// "Tel. " and a made-up number: six digits in three groups, with a three-digit
	// provincial prefix in front from 1998 on.
	std::string texto_de_telefono(uint64_t SemillaDelNumero, uint64_t SemillaDeZona, int32_t Anio);

	// The plate of a house number: a street plate without a street, then kind 3 and the number.
	DescripcionDeRotulo rotulo_de_numero(uint64_t Numero, uint8_t Antigua, int32_t Anio, uint64_t Semilla);
}
