/*
 * Holds the provinces as a fixed table and hands out rows by number. Since provincia_de picks the
 * row from a seed's hash, the order of rows decides which province lands where, and moving one
 * changes the map.
 */
#include "Terreno/provincias.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr FichaDeProvincia TablaDeProvincias[NumProvincias] = {
			{{"Toledo", "TO", 0}}, {{"Cuenca", "CU", 0}}, {{"Guadalajara", "GU", 0}}, {{"Albacete", "AB", 0}},
			{{"Ciudad Real", "CR", 0}}, {{"Burgos", "BU", 1}}, {{"Leon", "LE", 1}}, {{"Valladolid", "VA", 1}},
			{{"Salamanca", "SA", 1}}, {{"Soria", "SO", 1}}, {{"Segovia", "SG", 1}}, {{"Avila", "AV", 1}},
			{{"Zamora", "ZA", 1}}, {{"Palencia", "P", 1}}, {{"Caceres", "CC", 2}}, {{"Badajoz", "BA", 2}},
			{{"Sevilla", "SE", 3}}, {{"Cordoba", "CO", 3}}, {{"Jaen", "J", 3}}, {{"Granada", "GR", 3}},
			{{"Malaga", "MA", 3}}, {{"Huelva", "H", 3}}, {{"Zaragoza", "Z", 4}}, {{"Huesca", "HU", 4}},
			{{"Teruel", "TE", 4}}, {{"Valencia", "V", 5}}, {{"Castellon", "CS", 5}}, {{"Alicante", "A", 5}},
			{{"Murcia", "MU", 6}}, {{"Lleida", "L", 7}}, {{"Tarragona", "T", 7}}, {{"Lugo", "LU", 8}},
			{{"Ourense", "OU", 8}}, {{"Asturias", "O", 9}}, {{"Cantabria", "S", 10}}, {{"Alava", "VI", 11}},
			{{"Navarra", "NA", 12}}, {{"La Rioja", "LO", 13}}, {{"Madrid", "M", 14}}, {{"Pontevedra", "PO", 8}},
		};
	}

	const FichaDeProvincia& provincia(std::uint64_t Fila)
	{
		// Wraps larger numbers into the table, so Fila = NumProvincias gives Toledo; the reference
		// stays valid for the whole run.
		return TablaDeProvincias[Fila % NumProvincias];
	}
}
