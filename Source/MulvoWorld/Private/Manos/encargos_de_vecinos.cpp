/*
 * Turns a fixed table of trades into the day's orders and settles what the player hands over. The
 * order list is worked out from the neighbours, the day and the seed, so it can be rebuilt at will
 * instead of being stored. An order's position in that list is also its slot in EncargosProgreso,
 * so progress is read and written correctly only with a list built from the same inputs.
 */
#include "Manos/encargos_de_vecinos.h"

#include "Jugador/mano_y_mochila.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <climits>

namespace mulvo::escena
{
	// The numbers are the code of the thing wanted, the base amount and the price per unit.
	const FilaDeEncargo TablaDeEncargos[5] = {
		{"tendero", 4, 4, 75, "Me faltan verduras para el mostrador. Traemelas del huerto y te las pago bien.", "Buen genero, si senor. Aqui tienes lo tuyo."},
		{"obrero", 3, 4, 45, "Para el muro nos falta piedra. Si me traes unas cuantas, te las pago.", "Justo lo que hacia falta. Toma, y gracias."},
		{"mozo del almacen", 1, 6, 30, "El almacen se queda sin lena para el invierno. Te compro la que traigas.", "Al monton con la otra. Aqui tienes."},
		{"jubilado", 2, 1, 60, "Me traerias un cubo de agua del pozo? Las rodillas ya no me dan.", "Que Dios te lo pague... y yo tambien, toma."},
		{"hortelano", 2, 2, 50, "La tierra esta seca. Dos cubos de agua y te pago.", "Ahora si van a crecer. Toma."},
	};

	std::string_view nombre_de_cosa(uint8_t Cosa)
	{
		static constexpr std::string_view Nombres[6] = {"nada", "lena", "agua", "piedra", "comida", "tierra"};
		return Cosa <= 5 ? Nombres[Cosa] : "?";
	}

	std::string_view donde_se_consigue_corto(uint8_t Cosa)
	{
		switch (Cosa)
		{
		case 1: return "pila de casa, arboles o arbustos";
		case 2: return "pozo de casa o fuente";
		case 3: return "rocas grises del campo (2 por roca)";
		case 4: return "huerto del pueblo, en cosecha";
		case 5: return "cavando un hoyo (pala, pico o azada)";
		default: return "";
		}
	}

	bool vecino_de_encargos(const Vecino& V) { return V.Clase == 0; }

	std::vector<EncargoDeVecino> encargos_de_vecinos(const std::vector<Vecino>& Vecinos, int32_t Dia, uint64_t Semilla)
	{
		std::vector<EncargoDeVecino> L;
		for (const FilaDeEncargo& F : TablaDeEncargos)
		{
			if (L.size() >= MaximoDeEncargos) break;
			// The first neighbour with the trade takes the order; a trade nobody holds is skipped,
			// so later orders move up one position.
			size_t I = 0;
			while (I < Vecinos.size() && !(Vecinos[I].Oficio == F.Oficio && vecino_de_encargos(Vecinos[I]))) ++I;
			if (I == Vecinos.size()) continue;
			const uint64_t R = splitmix64(splitmix64(uint64_t(I) + 5369127ull * uint64_t(int64_t(Dia))) ^ Semilla);
			// The remainder shifts the base by -1, 0 or +1 before the limits apply: base 6 gives 5
			// to 7, and base 1 gives 1, 1 or 2.
			const int32_t Necesita = std::min(std::max(1, F.Base - 1 + int32_t(R % 3u)), capacidad_de_mano(F.Cosa));
			L.push_back({int64_t(I), F.Cosa, Necesita, F.Precio, F.Pide, F.Gracias});
		}
		return L;
	}

	int32_t entregado_hoy(const VidaDelJugador& V, size_t I, int32_t Dia)
	{
		// Progress saved on another day counts as zero, so nothing has to be reset when the day
		// changes.
		if (V.EncargosDia != Dia || I >= MaximoDeEncargos) return 0;
		// Four bits per order: index 2 is read from bits 8 to 11.
		return int32_t((V.EncargosProgreso >> (4 * I)) & 15u);
	}

	int32_t encargo_pendiente_de(const VidaDelJugador& V, const std::vector<EncargoDeVecino>& Encargos, int64_t Vecino, int32_t Dia)
	{
		for (size_t I = 0; I < Encargos.size(); ++I)
			if (Encargos[I].Vecino == Vecino && entregado_hoy(V, I, Dia) < Encargos[I].Necesita) return int32_t(I);
		return -1;
	}

	Entrega entregar_encargo(VidaDelJugador& V, const std::vector<EncargoDeVecino>& Encargos, size_t I, int32_t Dia)
	{
		if (I >= Encargos.size()) return {};
		const EncargoDeVecino& E = Encargos[I];
		const int32_t Hecho = entregado_hoy(V, I, Dia);
		int32_t Falta = std::max(0, E.Necesita - Hecho), Dado = 0;
		const CosaYCantidad M = V.CosaEnLaMano();
		// The hand is used first and the stored goods cover the rest. With nothing missing, N is 0
		// in both steps and nothing is taken.
		if (M.Cosa == E.Cosa && M.Cantidad > 0)
		{
			const int32_t N = std::min(M.Cantidad, Falta);
			V.ManoCantidad -= N;
			if (V.ManoCantidad < 1) V.VaciarLaMano();
			Dado += N, Falta -= N;
		}
		if (const int32_t K = indice_de_existencia(E.Cosa); K >= 0)
		{
			const int32_t N = std::min(std::max(0, V.Existencias[K]), Falta);
			V.Existencias[K] -= N;
			Dado += N, Falta -= N;
		}
		const int64_t Pago = int64_t(Dado) * E.Precio;
		V.Dinero = int32_t(std::clamp<int64_t>(int64_t(V.Dinero) + Pago, INT32_MIN, INT32_MAX));
		if (I < MaximoDeEncargos)
		{
			// Hecho was read above and is already 0 for an old day, so wiping the old counts here
			// loses nothing.
			if (V.EncargosDia != Dia) V.EncargosDia = Dia, V.EncargosProgreso = 0;
			const uint32_t Nuevo = uint32_t(std::clamp(Hecho + Dado, 0, 15));
			V.EncargosProgreso = (V.EncargosProgreso & ~(15u << (4 * I))) | (Nuevo << (4 * I));
		}
		return {Dado, int32_t(std::min<int64_t>(Pago, INT32_MAX)), Falta <= 0};
	}
}
