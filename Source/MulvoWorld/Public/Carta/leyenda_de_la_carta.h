#pragma once
// The map sheet's legend: the eight layers and, under "Ocio", the leisure categories with
// places known; and the record of ground seen, a set of 100 m cells.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace mulvo::escena
{
	struct FilaDeLeyenda
	{
		std::string Texto;
		bool bEncendida = false;
		bool bDeCategoria = false;
		int32_t Capa = -1;      // the layer's bit; -1 on category rows
		int32_t Categoria = -1; // -1 on layer rows
		int32_t Tecla = 0;      // the key number shown in the right column, 0 for none
		float R = 0, G = 0, B = 0;
	};

	// The legend rows for the layer bits shown, the leisure categories hidden and the places known per category.
	std::vector<FilaDeLeyenda> filas_de_leyenda(uint32_t Capas, uint32_t Ocultas, const int32_t (&Cuentas)[15]);
	// A press on legend row n, the chosen one when n < 0: a category row flips its category, a layer row
	// its layer, and the chosen row becomes n, held within the rows there are afterwards. A row past the
	// last (or none chosen) changes nothing: false.
	bool pulsar_fila_de_leyenda(uint32_t& Capas, uint32_t& Ocultas, int32_t& Elegida, int32_t Fila, const int32_t (&Cuentas)[15]);
	// A leisure category's name ("deporte" ... "juegos de mesa"; "?" for another) and colour.
	const char* nombre_de_categoria(int32_t Categoria);
	void color_de_categoria_de_ocio(int32_t Categoria, float& R, float& G, float& B);
	// The right column of a row: "1  sí" for a layer with a key, "sí" or "no" otherwise.
	std::string columna_de_fila_de_leyenda(const FilaDeLeyenda& Fila);

	// The explored set holds the key of the 100 m cell of a point (millimetres, rounding down below zero).
	bool esta_explorado(const std::unordered_set<uint64_t>& Explorado, double X, double Y);
	// Inserts every cell whose centre lies within the radius of the point (boundary included);
	// the number of cells that were not there before.
	int32_t contar_celdas_exploradas(std::unordered_set<uint64_t>& Explorado, double X, double Y, double Radio);
}
