#pragma once
// How many petrol stations a town has by its size, and the signature that tells when
// its stations have to be built again (new brands, or a new charging class).
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	int32_t numero_de_gasolineras(double Poblacion);
	// 0 before 2012, 1 before 2018, 2 before 2023, 4 from then on.
	int32_t clase_de_carga(int32_t Ano);
	// The stations' seeds in order, and the year.
	int32_t firma_de_gasolineras(const std::vector<uint64_t>& Semillas, int32_t Ano);
	// Whole years from July 1996 by the day count.
	int32_t ano_de_las_gasolineras(int32_t Dia);
}
