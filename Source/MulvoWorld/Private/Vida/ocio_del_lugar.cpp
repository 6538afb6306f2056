#include "Vida/ocio_del_lugar.h"

namespace mulvo::escena
{
	std::string texto_de_precio(int32_t Pesetas)
	{
		if (Pesetas <= 0) return "gratis";
		const std::string Cifras = std::to_string(Pesetas);
		std::string S;
		for (size_t I = 0; I < Cifras.size(); ++I)
		{
			if (I > 0 && (Cifras.size() - I) % 3 == 0) S += '.';
			S += Cifras[I];
		}
		return S + " pts";
	}

	void actividades_del_lugar(TablonDeLugar& Tablon, const ActividadesDelDia&, LugarDeOcio Lugar)
	{
		Tablon = TablonDeLugar{};
		Tablon.Anuncio.Lugar = Lugar;
		Tablon.Anuncio.Dia = -1;
	}
}
