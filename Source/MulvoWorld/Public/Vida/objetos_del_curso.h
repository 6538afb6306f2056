#pragma once
// What a course sets out in and around the home, and what a petrol station shows, as plain
// values: the household's titles and advice, the first letter, the furniture one uses inside
// the house, the fuels and charging points by year, and the line of a village place in the
// places dump.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct MiembroDeLaFamilia;

	// "madre", "padre", ... for the relation byte; "?" for any other.
	std::string_view palabra_de_parentesco(uint8_t Parentesco);
	// "<name> (<relation>, <age>)".
	std::string titulo_de_familiar(const MiembroDeLaFamilia& M);
	// What the member says; the mother's advice follows the month (1-12) the course starts in.
	std::string_view consejo_de_familiar(uint8_t Parentesco, int32_t Mes);
	// The letter waiting in the letter box.
	std::string_view primera_carta(bool TieneCasa, bool TieneFijo);

	struct MuebleDeCasa
	{
		uint8_t Tipo = 0; // a world-object kind
		std::string_view Titulo, Texto;
		int64_t X = 0, Y = 0; // mm, house frame
	};
	// Bed, table, sink, stove, light switch, wardrobe and chest of drawers of a house of width X (along x),
	// depth Y and wall thickness T, in mm.
	std::vector<MuebleDeCasa> muebles_de_casa(int64_t X, int64_t Y, int64_t T);

	// The fuels a station's totem lists in a year.
	std::string_view lista_de_carburantes(int32_t Ano);
	// Where the charging points of a station stand in its frame (engine units), by year: none before 2012.
	std::vector<std::pair<double, double>> puntos_de_carga(int32_t Ano);

	// One line of the places dump (no line feed): kind, enclosed, building day, the axis box, door and
	// approach points, the rotated-box flag, centre, half sizes and direction.
	std::string linea_de_lugar(const SitioDelPueblo& S);
}
