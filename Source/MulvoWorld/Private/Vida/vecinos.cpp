/*
 * Names activities and finds the first place of each kind through small fixed tables, so a lookup
 * in a built index needs no scan of the places.
 */
#include "Vida/vecinos.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Palabras[14] = {"durmiendo", "andando",     "trabajando", "charlando",         "comprando",
		                                           "paseando",  "pastando",    "descansando", "en casa",          "tirando la basura",
		                                           "jugando",   "fuera del pueblo", "de mudanza", "en la consulta"};

		// Slot of each place kind, -1 for kinds without one.
		constexpr int RanuraDe(uint8_t Clase)
		{
			// Kinds 0 and 9 have no slot, and kind 4 takes slot 0, so kind 10 lands in slot 8.
			constexpr int Tabla[16] = {-1, 1, 2, 3, 0, 4, 5, 6, 7, -1, 8, 9, 10, 11, 12, 13};
			return Clase < 16 ? Tabla[Clase] : -1;
		}
	}

	std::string_view palabra_de_actividad(uint8_t A) { return A < 14 ? Palabras[A] : std::string_view("?"); }

	int32_t IndiceDeSitios::De(uint8_t Clase) const
	{
		const int R = RanuraDe(Clase);
		return R < 0 ? -1 : Ranuras[size_t(R)];
	}

	IndiceDeSitios indice_de_sitios(const std::vector<SitioDelPueblo>& Sitios)
	{
		IndiceDeSitios I;
		I.Ranuras.fill(-1);
		for (size_t N = 0; N < Sitios.size(); ++N)
		{
			const int R = RanuraDe(Sitios[N].Clase);
			// The first place of a kind wins, since a filled slot no longer holds -1.
			if (R >= 0 && I.Ranuras[size_t(R)] == -1) I.Ranuras[size_t(R)] = int32_t(N);
		}
		return I;
	}
}
