#pragma once
// A small village for the population tests and the benchmark: a square, the
// shops and services, a building site, the market garden and the pasture, and
// a row of houses. Scene millimetres; every building's door faces south.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace pueblo_de_prueba
{
	using mulvo::escena::PuntoDelPueblo;
	using mulvo::escena::SitioDelPueblo;

	// A place with no building: walkers cross it.
	inline SitioDelPueblo Abierto(uint8_t Clase, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
	{
		SitioDelPueblo S;
		S.Clase = Clase;
		S.X0 = X0, S.Y0 = Y0, S.X1 = X1, S.Y1 = Y1;
		S.Edificio = 0;
		S.Puerta = {(X0 + X1) / 2, Y0};
		S.Entrada = {(X0 + X1) / 2, Y0 - 2000};
		return S;
	}

	// A building whose door is in the middle of its south face, with a short entrance path inside.
	inline SitioDelPueblo Edificio(uint8_t Clase, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
	{
		SitioDelPueblo S = Abierto(Clase, X0, Y0, X1, Y1);
		S.Edificio = 1;
		const int64_t Cx = (X0 + X1) / 2;
		S.CaminoDeEntrada = {{Cx, Y0 - 1000}, {Cx, Y0 + 2000}};
		return S;
	}

	inline SitioDelPueblo Casa(int64_t X0, int64_t Y0, int32_t Viviendas = 2, int32_t Plazas = 6)
	{
		SitioDelPueblo S = Edificio(9, X0, Y0, X0 + 10000, Y0 + 10000);
		S.Viviendas = Viviendas;
		S.PlazasPorVivienda = Plazas;
		return S;
	}

	// The fixture village: fifteen places that are not houses, then Casas houses in rows of ten.
	inline std::vector<SitioDelPueblo> Pueblo(int Casas = 6)
	{
		std::vector<SitioDelPueblo> S = {
			Abierto(4, -12000, -12000, 12000, 12000),     // 0 the square
			Edificio(1, 20000, -6000, 30000, 4000),       // 1 grocery
			Abierto(2, -45000, 20000, -25000, 40000),     // 2 building site
			Edificio(3, 35000, 20000, 45000, 30000),      // 3 warehouse
			Abierto(5, -65000, -25000, -45000, -5000),    // 4 market garden
			Abierto(6, 55000, -45000, 75000, -15000),     // 5 pasture, 20 x 30 m
			Abierto(7, -16000, 14000, -15000, 15000),     // 6 rubbish container
			Abierto(8, 0, -32000, 3000, -30000),          // 7 bus stop
			Edificio(10, -30000, -40000, -24000, -34000), // 8 salesman's post
			Edificio(11, -80000, -70000, -65000, -55000), // 9 health centre
			Edificio(12, -55000, -70000, -45000, -60000), // 10 police
			Edificio(13, -35000, -75000, -20000, -60000), // 11 fire station
			Edificio(14, 10000, -90000, 40000, -65000),   // 12 shopping centre
			Edificio(15, 50000, -80000, 70000, -65000),   // 13 car dealership
			Abierto(2, 80000, 20000, 95000, 35000),       // 14 a second building site
		};
		for (int I = 0; I < Casas; ++I) S.push_back(Casa(-75000 + (I % 10) * 15000, 50000 + (I / 10) * 16000));
		return S;
	}
}
