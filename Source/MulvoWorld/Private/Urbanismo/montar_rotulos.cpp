#include "Urbanismo/montar_rotulos.h"

namespace mulvo::escena
{
	namespace
	{
		std::vector<RotulosMontados>& grabados()
		{
			static std::vector<RotulosMontados> G;
			return G;
		}
	}

	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos)
	{
		std::vector<RotulosMontados>& G = grabados();
		if (G.size() >= 32) G.erase(G.begin());
		G.push_back({Componente, Rotulos});
		return 0;
	}

	const std::vector<RotulosMontados>& rotulos_montados() { return grabados(); }
	void olvidar_rotulos_montados() { grabados().clear(); }
}
