/*
 * Names owners, materials and ground surfaces, and settles the buying of land, from whether an
 * owner sells to the day at the notary. The owners' decisions, prices and witness rolls are hashes
 * of plot, seed and, where it matters, time, so asking again with the same inputs gives the same
 * answer and nothing needs storing. Only dia_de_notaria changes state, namely the purchase list
 * and the player's money.
 */
#include "Hogar/tierras_del_jugador.h"

#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	std::string_view nombre_del_titular(int32_t Fila)
	{
		// Twelve village owners as the player hears them named.
		static constexpr std::string_view Duenos[12] = {
			"Tomas Arribas",  "Juliana Mateos", "los Cebrian",         "la familia Olmedo", "el tio Perico", "Benigna Sanz",
			"los Herrero",    "el Cojo de la Venta", "Aurelio Pastor", "la viuda de Lozano", "los Tejedor",  "Ramon el Manco",
		};
		// The double remainder keeps negative rows in range: -1 picks entry 11.
		return Duenos[size_t(((Fila % 12) + 12) % 12)];
	}

	std::string dueno_del_suelo(const Parcela& P)
	{
		switch (P.TitularTipo())
		{
		case DuenoJugador: return "tuya";
		case DuenoParticular: return P.IndiceDeDueno < 0 ? std::string(P.NombreDelTitular()) : std::string(nombre_del_titular(P.IndiceDeDueno));
		case DuenoAyuntamiento: return "del ayuntamiento";
		case DuenoComunal: return "monte comunal del pueblo";
		default: return "?";
		}
	}

	std::string_view nombre_de_material(uint8_t Material)
	{
		static constexpr std::string_view Nombres[5] = {"madera", "piedra", "chapa de cinc", "mimbre", "esparto"};
		return Material < 5 ? Nombres[Material] : std::string_view();
	}

	uint8_t suelo_de_la_pisada(uint8_t Estado, bool bEnEdificio, int32_t Uso)
	{
		static constexpr uint8_t PorElTiempo[5] = {0, 4, 5, 6, 2};
		// States 1 to 4 win over being indoors, and indoors wins over land use.
		if (Estado >= 1 && Estado <= 4) return PorElTiempo[Estado];
		if (bEnEdificio) return 3;
		switch (Uso)
		{
		case UsoDeVivienda:
		case UsoLaborDeSecano:
		case UsoPastos: return 1;
		case UsoComercio:
		case UsoPlazaPublica:
		case UsoViaPublica: return 2;
		default: return 0;
		}
	}

	int32_t dia_del_anio(const FechaCivil& F)
	{
		// Month starts of a leap year, so 1 March is 60 every year and 31 December 365.
		static constexpr int32_t Inicios[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
		return F.Mes >= 1 && F.Mes <= 12 ? Inicios[F.Mes - 1] + F.Dia - 1 : 0;
	}

	bool dueno_vende(uint64_t Finca, uint64_t Semilla) { return mezcla64(Finca ^ Semilla ^ 0x5E11u) % 100 < 35; }

	int64_t precio_de_finca(const Parcela& P, uint64_t Semilla)
	{
		const int64_t K = int64_t(mezcla64(P.Id ^ Semilla ^ 0x9E1u) % 31);
		// The factor runs from 4.0 to 7.0: value 20000 with K = 5 costs 90000. Nothing sells below
		// 50000.
		return std::max<int64_t>(P.Valor() * (K + 40) / 10, 50000);
	}

	// For 1000000 the total is 1086000; resto_en_notaria leaves out the tenth, giving 986000.
	int64_t total_de_compra(int64_t P) { return P + P * 2 / 1000 + P * 3 / 1000 + P * 6 / 100 + 21000; }
	int64_t resto_en_notaria(int64_t P) { return P + P * 3 / 1000 + P * 2 / 1000 + P * 6 / 100 - P / 10 + 21000; }

	int32_t respuesta_del_dueno(uint64_t Finca, int32_t Dia, uint64_t Semilla)
	{
		const uint64_t T = mezcla64(mezcla64(Finca ^ (uint64_t(int64_t(Dia)) * 499u)) ^ Semilla) % 100;
		// Splits 35, 30 and 35 in a hundred.
		return T <= 34 ? 0 : T <= 64 ? 1 : 2;
	}

	int32_t tirada_de_testigo(uint64_t Finca, int32_t Dia, int32_t Minuto, uint64_t Semilla)
	{
		const uint64_t X = mezcla64(Finca + uint64_t(int64_t(Minuto)) + uint64_t(int64_t(Dia)) * 1440u) ^ Semilla;
		return int32_t(mezcla64(X) % 1000);
	}

	DiaDeNotaria dia_de_notaria(std::vector<FincaComprada>& Fincas, int32_t& Dinero, int32_t Dia)
	{
		DiaDeNotaria R;
		for (size_t I = 0; I < Fincas.size();)
		{
			FincaComprada& F = Fincas[I];
			if (F.DiaDeEscritura != Dia || F.Precio <= 0)
			{
				++I;
				continue;
			}
			const int64_t Resto = resto_en_notaria(F.Precio);
			if (int64_t(Dinero) >= Resto)
			{
				Dinero = int32_t(int64_t(Dinero) - Resto);
				R.Pagado += Resto;
				R.bFirmada = true;
				// A price of 0 marks the plot as paid, so it is not charged again.
				F.Precio = 0;
				++I;
			}
			else
			{
				Fincas.erase(Fincas.begin() + std::ptrdiff_t(I));
				R.bCaida = true;
			}
		}
		return R;
	}
}
