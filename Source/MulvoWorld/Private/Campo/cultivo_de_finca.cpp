/*
 * Names farm classes and aspects for display and replays a run of days, working out each day's
 * weather from the zone and seed and handing it to the caller's step.
 */
#include "Campo/cultivo_de_finca.h"

namespace mulvo::escena
{
	std::string_view texto_de_clase_de_finca(ClaseDeFinca Clase)
	{
		static constexpr std::string_view Textos[] = {"tierra de labor", "olivar", "vinedo", "almendral", "prado"};
		return Clase < std::size(Textos) ? Textos[Clase] : "?";
	}

	std::string_view texto_de_aspecto(AspectoDeFinca Aspecto)
	{
		static constexpr std::string_view Textos[] = {
			"rastrojo", "paja en hileras", "pacas", "tierra alzada", "tierra preparada", "recien sembrada", "cultivo", "arboleda", "prado",
		};
		return Aspecto < std::size(Textos) ? Textos[Aspecto] : "?";
	}

	void CultivoDeFinca::Simular(std::uint64_t SemillaDelTiempo, std::int32_t Primero, std::int32_t Ultimo, const PasoDelDia& Paso)
	{
		// Both ends are included; the 64-bit counter lets the loop end even if Ultimo is the
		// largest 32-bit value.
		for (std::int64_t D = Primero; D <= Ultimo; ++D)
		{
			const TiempoDeCampo T = tiempo_de_campo(Zona, SemillaDelTiempo, std::int32_t(D));
			if (Paso) Paso(*this, std::int32_t(D), T);
		}
	}
}
