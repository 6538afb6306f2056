/*
 * Maps a job or a seat on a machine to its Spanish name by table lookup.
 */
#include "Campo/tipos_de_labor.h"

namespace mulvo::escena
{
	std::string_view nombre_de_labor(TipoDeLabor Labor)
	{
		// The value itself is the index, so this order must follow the enumerators; one past the
		// end gives "?".
		static constexpr std::string_view Nombres[] = {
			"ninguna", "alzar", "gradear", "sembrar", "abonar", "regar", "cosechar",
			"empacar", "recoger las pacas", "plantar", "podar", "segar", "tratar",
		};
		return Labor < std::size(Nombres) ? Nombres[Labor] : "?";
	}

	std::string_view nombre_de_plaza(PlazaEnMaquina Plaza)
	{
		static constexpr std::string_view Nombres[] = {
			"conductor", "acompanante", "en la plataforma", "cargando la tolva", "a pie", "con el remolque al lado",
		};
		return Plaza < std::size(Nombres) ? Nombres[Plaza] : "?";
	}
}
