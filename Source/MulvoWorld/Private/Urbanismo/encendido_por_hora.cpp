/*
 * Pushes a brightness that depends on the hour into dynamic sign and light materials, and leaves
 * them alone while it has hardly moved since the last write.
 */
#include "Urbanismo/encendido_por_hora.h"

#include "Render/Material.h"
#include "Urbanismo/alumbrado.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/montar_rotulos.h"

#include <cmath>

namespace mulvo::escena
{
	void encender_rotulos_por_hora(double Hora) { encender_materiales_por_hora(Hora); }

	void encender_materiales_por_hora(double Hora)
	{
		const float V = float(factor_de_alumbrado(Hora)) * 0.2f;
		for (auto& [Componente, Entrada] : registro_de_rotulos())
		{
			UMaterialInstanceDynamic* M = Entrada.MaterialEncendido.Get();
			// A NaN difference fails this test too, so the entry is skipped and its stored value
			// stays.
			if (!M || !(std::abs(Entrada.UltimoEncendido - V) > 0.01f)) continue;
			M->SetScalarParameterValue(FName("Encendido"), V);
			Entrada.UltimoEncendido = V;
		}
	}

	void encender_luces_por_hora(double Hora)
	{
		const float V = float(factor_de_alumbrado(Hora)) * 2.5f;
		// One stored value stands for the whole list here, whereas each sign entry keeps its own.
		if (std::abs(EncendidoActual - V) < 0.01f) return;
		EncendidoActual = V;
		for (const TWeakObjectPtr<UMaterialInstanceDynamic>& P : materiales_luminosos())
			if (UMaterialInstanceDynamic* M = P.Get()) M->SetScalarParameterValue(FName("Encendido"), V);
	}
}
