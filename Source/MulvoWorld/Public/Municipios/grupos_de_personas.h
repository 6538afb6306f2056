#pragma once
// Splitting a number of people into groups of one building class: the town
// plans count dwellings by these groups and the town mesh builds one house
// per group (its share of frontage, its depth, its number and its seed).
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct GrupoDePersonas
	{
		uint64_t Id = 0;              // the house's seed
		int64_t Personas = 0;         // share of the total
		int64_t SegundaCantidad = 0;  // between twice the smallest and twice the largest group
		uint8_t Clase = 0;
		uint64_t Indice = 0;          // house number
		friend bool operator==(const GrupoDePersonas&, const GrupoDePersonas&) = default;
	};

	// Smallest and largest group of the five building classes (above 4 reads as 4).
	int64_t grupo_minimo(uint8_t Clase);
	int64_t grupo_maximo(uint8_t Clase);

	// Groups until the total is shared out; the last one takes what is left.
	void repartir_en_grupos(std::vector<GrupoDePersonas>& Salida, uint64_t Semilla, int32_t X, int32_t Y, int64_t Total, uint8_t Clase,
		uint64_t IndiceBase);
}
