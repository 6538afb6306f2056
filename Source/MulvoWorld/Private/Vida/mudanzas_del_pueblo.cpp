#include "Vida/mudanzas_del_pueblo.h"

namespace mulvo::escena
{
	std::vector<MudanzaDeFamilia> mudanzas_de_los_hogares(const std::vector<Hogar>& Hogares)
	{
		std::vector<MudanzaDeFamilia> Mudanzas;
		Mudanzas.reserve(Hogares.size());
		for (const Hogar& H : Hogares) Mudanzas.push_back({std::string(H.Apellido), H.DiaDeLlegada, H.DiaDeMarcha, std::string(H.Motivo)});
		return Mudanzas;
	}

	std::string texto_de_mudanzas(const std::vector<MudanzaDeFamilia>& Mudanzas, int32_t DiaActual)
	{
		std::string Texto;
		const auto anadir = [&](const std::string& Parte) {
			if (!Texto.empty()) Texto += "; ";
			Texto += Parte;
		};
		for (const MudanzaDeFamilia& M : Mudanzas)
		{
			if (M.DiaDeLlegada == DiaActual)
				anadir("se mudan al pueblo los " + M.Apellido);
			else if (M.DiaDeSalida == DiaActual)
				anadir("los " + M.Apellido + " se van del pueblo" + (M.Destino.empty() ? std::string() : ": " + M.Destino));
		}
		return Texto;
	}
}
