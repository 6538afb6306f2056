/*
 * Adds a visible body to the candidates when its root lies under 1500 m from the stored point,
 * keeping the distance converted from centimetres to metres.
 */
#include "Escena/fuentes_de_tren.h"

#include "Framework/Actor.h"

#include <cmath>

namespace mulvo::escena
{
	void anadir_fuente_de_tren(FuentesDeTren& F, AActor* Cuerpo)
	{
		if (!Cuerpo || Cuerpo->IsHidden()) return;
		FVector P(0, 0, 0);
		if (const USceneComponent* Raiz = Cuerpo->GetRootComponent()) P = Raiz->GetComponentLocation();
		const double D = std::sqrt((P.X - F.X) * (P.X - F.X) + (P.Y - F.Y) * (P.Y - F.Y) + (P.Z - F.Z) * (P.Z - F.Z)) * 0.01;
		if (D < 1500.0) F.Candidatos.emplace_back(D, Cuerpo);
	}
}
