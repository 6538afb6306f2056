// The dealership's catalogue.
#include "Vehiculos/concesionario.h"

#include "Terreno/aritmetica.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	const std::array<VehiculoDeCatalogo, NumVehiculosDeCatalogo> catalogo_de_vehiculos = {{
		{"vehiculo/bicicleta", "chasis/bicicleta", "Bicicleta de paseo", 0, 0, 1, 0, 28500, 12, 200, 8889, 0, 0, 0, 0, 0, 1},
		{"vehiculo/ciclomotor", "chasis/ciclomotor_50", "Ciclomotor de 49 cc", 1, 1, 1, 0, 179000, 90, 3000, 12500, 6000, 140, 0, 0, 0, 1},
		{"vehiculo/scooter", "chasis/scooter_125", "Scooter de 125", 1, 1, 2, 0, 369000, 130, 9000, 25000, 9000, 140, 0, 0, 0, 1},
		{"vehiculo/quad", "chasis/quad_utilitario", "Quad utilitario", 2, 2, 1, 5, 990000, 300, 30000, 27778, 15000, 95, 0, 0, 0, 1},
		{"vehiculo/turismo", "chasis/turismo_compacto", "Utilitario 1.4 de cinco puertas", 2, 3, 5, 5, 1845000, 1400, 81000, 52000, 50000, 95, 0, 0,
		 0, 1},
		{"vehiculo/monovolumen", "chasis/monovolumen_siete_plazas", "Monovolumen 2.0 de siete plazas", 2, 4, 7, 5, 3640000, 1700, 95000, 52778,
		 60000, 95, 0, 0, 0, 1},
		{"vehiculo/furgoneta", "chasis/furgoneta_de_reparto", "Furgoneta 1.9 diesel", 3, 5, 3, 5, 2460000, 2000, 96000, 44444, 70000, 72, 0, 0, 0, 1},
		{"vehiculo/4x4", "chasis/todoterreno_4x4", "Todoterreno 2.5 turbodiesel", 3, 6, 5, 5, 3975000, 2100, 110000, 47222, 80000, 72, 0, 0, 0, 1},
		{"vehiculo/pick_up", "chasis/pick_up_doble_cabina", "Pick-up 2.5 diesel doble cabina", 3, 7, 5, 5, 3120000, 2200, 130000, 50000, 80000, 72, 0,
		 0, 0, 1},
		{"vehiculo/deportivo", "chasis/deportivo_biplaza", "Deportivo biplaza 2.0 16v", 2, 8, 2, 5, 5890000, 1450, 240000, 77778, 60000, 95, 0, 0, 0, 1},
		{"vehiculo/tractor", "chasis/tractor_agricola", "Tractor agricola de 150 CV", 3, 9, 1, 5, 5240000, 6000, 110000, 13889, 250000, 72, 0, 0, 0, 1},
		{"vehiculo/turismo_electrico_1995", "chasis/turismo_electrico_1995", "Utilitario electrico de niquel-cadmio", 4, 3, 4, 0, 3900000, 1100, 20000,
		 25000, 0, 0, 12000, 347, 5, 1},
		{"vehiculo/turismo_hibrido", "chasis/turismo_hibrido", "Berlina hibrida de gasolina", 2, 3, 5, 0, 4200000, 1250, 53000, 41667, 50000, 87, 1300,
		 327, 6, 2},
		{"vehiculo/turismo_electrico_litio", "chasis/turismo_electrico_litio", "Compacto electrico de litio", 4, 3, 5, 0, 5000000, 1500, 80000, 40278,
		 0, 0, 40000, 309, 8, 3},
		{"vehiculo/turismo_hibrido_enchufable", "chasis/turismo_hibrido_enchufable", "Todocamino hibrido enchufable", 2, 6, 5, 0, 7000000, 1800,
		 100000, 44444, 45000, 87, 12000, 316, 7, 3},
	}};

	uint8_t VehiculoDeCatalogo::TipoDeMotor() const
	{
		if (Bateria > 0 || TipoDeTraccion == 3) return TipoDeTraccion;
		return Motor == 1 ? 2 : Motor == 3 ? 1 : 0;
	}

	const VehiculoDeCatalogo* vehiculo_de_catalogo(int64_t Fila)
	{
		return Fila >= 0 && Fila < NumVehiculosDeCatalogo ? &catalogo_de_vehiculos[size_t(Fila)] : nullptr;
	}

	std::string matricula(int32_t Ano, uint64_t Semilla, std::string_view Provincia)
	{
		const int32_t B = std::clamp(((Ano - 1971) * 20) / 25, 0, 24);
		const uint64_t C = splitmix64(Semilla ^ 0x3A7ull);
		char Texto[24] = {};
		std::snprintf(Texto, sizeof(Texto), "%.*s-%04d-%c%c", int(std::min<size_t>(Provincia.size(), 2)), Provincia.data(),
		              int((C >> 8) % 9000 + 1000), char('A' + B), char('A' + (C >> 20) % 26));
		return Texto;
	}
}
