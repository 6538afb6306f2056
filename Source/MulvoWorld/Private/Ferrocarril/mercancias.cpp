/*
 * Picks the load of a freight train and sizes the train that carries it. carga_del_tren draws the
 * load from the formation's number and year. componer_mercancias turns a load into a wagon type
 * and a wagon count, then derives tonnage, length and top speed from them. No state is kept here
 * between calls.
 */
#include "Ferrocarril/mercancias.h"

#include "Ferrocarril/dinamica_de_tren.h"
#include "Ferrocarril/coches_de_tren.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	std::string_view nombre_de_carga(uint8_t Carga)
	{
		static constexpr std::array<std::string_view, 6> Nombres = {"CARGA GENERAL", "CEREAL", "COMBUSTIBLE", "CONTENEDORES", "AUTOMOVILES", "SIDERURGIA"};
		return Carga < Nombres.size() ? Nombres[Carga] : Nombres[0];
	}

	uint8_t carga_del_tren(const FormacionDeTren& F)
	{
		const int32_t Y = F.ano;
		const std::array<uint64_t, 6> Pesos = {
			uint64_t(Y <= 1989 ? 5 : (Y <= 2004 ? 2 : 0)), 2, 2, uint64_t(Y <= 1974 ? 0 : (Y <= 1994 ? 2 : 5)), uint64_t(Y <= 1969 ? 0 : 1), 2};
		uint64_t Suma = 0;
		for (const uint64_t P : Pesos) Suma += P;
		// The hash repeats the same draw for the same number and year. In 1960 the weights are 5,
		// 2, 2, 0, 0, 2 with sum 11, so a remainder of 6 passes 5 and stops at 7, index 1.
		const uint64_t R = splitmix64((uint64_t(int64_t(F.numero)) * 977u + 13u) ^ 0xF1A30u) % Suma;
		uint64_t Acumulado = 0;
		for (size_t K = 0; K < Pesos.size(); ++K)
		{
			Acumulado += Pesos[K];
			// Strictly greater, so a load of weight 0 is never drawn.
			if (Acumulado > R) return uint8_t(K);
		}
		return 0;
	}

	TipoDeVagon tipo_de_vagon(uint8_t Vagon)
	{
		static constexpr std::array<TipoDeVagon, 7> Tabla = {{
			{"vagon cubierto de dos ejes", 1900, 2005, 10.0, 11.0, 24.0, 80},
			{"tolva cerealista", 1965, 2100, 14.5, 23.0, 57.0, 100},
			{"cisterna de combustible", 1950, 2100, 15.5, 24.0, 56.0, 100},
			{"plataforma portacontenedores de 60 pies", 1975, 2100, 19.7, 20.0, 70.0, 120},
			{"portacoches de dos pisos", 1970, 2100, 27.0, 29.0, 20.0, 120},
			{"plataforma de teleros", 1950, 2100, 14.0, 22.0, 58.0, 100},
			{"batea de chatarra", 1950, 2100, 14.0, 22.0, 58.0, 100},
		}};
		return Tabla[std::min<size_t>(Vagon, 6)];
	}

	CargaDeMercancias componer_mercancias(uint8_t Carga, const MaterialRodante& R, int32_t Ano, double Pendiente, bool Cargado)
	{
		CargaDeMercancias C;
		C.carga = Carga;
		C.vagon = vagon_de_carga(Carga, Ano);
		C.cargado = Cargado ? 1 : 0;
		const TipoDeVagon T = tipo_de_vagon(C.vagon);
		const double Masa = Cargado ? T.tara + T.carga : T.tara;
		const double Maxima = Ano < 1990 ? 450.0 : (Ano < 2010 ? 550.0 : 600.0);
		const double PorLongitud = std::trunc((Maxima - 20.0) / T.longitud);
		const double E = dinamica_de_material(R, 0.0).FuerzaMaxima;
		// 39.24 is 4 times 9.81, so it acts as 4 more units of gradient. The locomotive's mass
		// comes off before the rest is shared among wagons.
		const double PorTiro = std::trunc(std::max(E / (Pendiente * 9.81 + 39.24) - masa_de_locomotora(R), 0.0) / Masa);
		// One wagon remains even when the pull allows none.
		C.vagones = int32_t(std::clamp(std::min(PorLongitud, PorTiro), 1.0, 60.0));
		C.toneladas = C.vagones * Masa;
		C.longitud = C.vagones * T.longitud + 20.0;
		C.velocidad_maxima = std::min(T.velocidad_maxima, R.velocidad_maxima);
		return C;
	}
}
