/*
 * Turns a value P into a number of stations, and folds each station's brand and the year's
 * charging class into one signature that depends on the order of the seeds.
 */
#include "Municipios/gasolineras_del_municipio.h"

#include "Calendario/reloj.h"
#include "RedVial/area_de_servicio.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	int32_t numero_de_gasolineras(double P)
	{
		// The negated test also sends NaN to 0.
		if (!(P >= 800.0)) return 0;
		if (P < 15000.0) return 1;
		if (P < 60000.0) return 2;
		// 60000 gives 2 + 1 = 3, and 240000 or more stays at 6.
		return int32_t(std::min(6.0, 2.0 + std::trunc(std::min(P, 1.0e9) / 60000.0)));
	}

	int32_t clase_de_carga(int32_t Ano) { return Ano < 2012 ? 0 : Ano < 2018 ? 1 : Ano < 2023 ? 2 : 4; }

	int32_t firma_de_gasolineras(const std::vector<uint64_t>& Semillas, int32_t Ano)
	{
		const std::vector<MarcaDeCarburante>& Tabla = marcas_de_carburante();
		uint32_t S = uint32_t(Semillas.size());
		for (const uint64_t Semilla : Semillas)
		{
			const MarcaDeCarburante* Marca = &marca_de_carburante(Semilla, std::min(Ano, 2007), 0, 0xC0B5A1);
			// From 2008 one station in five changes hands.
			if (Ano >= 2008 && splitmix64(Semilla ^ 0xBA70) % 5 == 0) Marca = &marca_de_carburante(Semilla, Ano, 0, 0xBA71);
			// The brand's index, valid because Marca points into the same table.
			S = S * 31u + uint32_t(Marca - Tabla.data());
		}
		return int32_t(S * 7u + uint32_t(clase_de_carga(Ano)));
	}

	int32_t ano_de_las_gasolineras(int32_t Dia) { return ano_de_la_partida(Dia); }
}
