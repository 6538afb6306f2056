#include "Vida/perfil_de_vecino.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/MulvoVida.h"

namespace mulvo::escena
{
	PerfilDeVecino perfil_de_vecino(const AMulvoVida* Vida, int32_t I)
	{
		PerfilDeVecino P;
		P.indice = I;
		const Vecino* V = Vida ? Vida->Vecino(I) : nullptr;
		if (!V) return P;
		P.nombre = std::string(V->Nombre);
		P.edad = V->Edad;
		P.semilla = V->Semilla;
		return P;
	}

	ActividadesDeHoy actividades_de_hoy(const AMulvoPrimeraEscenaGameMode* Modo)
	{
		ActividadesDeHoy H;
		if (!Modo) return H;
		H.pueblo = Modo->OcioDelPueblo();
		H.dia = Modo->Dia;
		H.lista = actividades_disponibles(H.pueblo, H.dia, {}, &Modo->RegistroDelCurso);
		return H;
	}

	PlanDeVecino plan_de_hoy(const PerfilDeVecino& Perfil, const ActividadesDeHoy& Hoy)
	{
		return plan_de_ocio_de_vecino(Perfil.edad, Perfil.semilla, Hoy.dia, Hoy.lista);
	}
}
