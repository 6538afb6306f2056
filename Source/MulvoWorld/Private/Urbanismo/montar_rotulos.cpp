#include "Urbanismo/montar_rotulos.h"

#include "Consola/MulvoVariables.h"
#include "Geo/rotulos.h"

#include "Render/ProceduralMeshComponent.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr size_t MontajesGuardados = 64;
	}

	bool rotulos_activados() { return mulvo::consola::CVarRotulos.GetValueOnGameThread() != 0; }

	std::vector<MontajeDeRotulos>& montajes_de_rotulos()
	{
		static std::vector<MontajeDeRotulos> Montajes;
		return Montajes;
	}

	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos)
	{
		std::vector<MontajeDeRotulos>& Montajes = montajes_de_rotulos();
		if (Montajes.size() >= MontajesGuardados) Montajes.erase(Montajes.begin());
		Montajes.push_back(MontajeDeRotulos{TWeakObjectPtr<UProceduralMeshComponent>(Componente), Componente == nullptr, Rotulos});
		if (!Componente) return 0;
		// Whatever the component showed belongs to an earlier build.
		Componente->ClearAllMeshSections();
		return 0;
	}
}
