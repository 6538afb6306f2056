#include "Vida/perfil_de_vecino.h"

#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Municipios/ocio_del_lugar.h"
#include "Terreno/tiempo_del_dia.h"
#include "Vida/MulvoVida.h"
#include "Vida/curso.h"

#include <algorithm>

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
		// Only what belongs to today by the catalogue: its season (snow when the day's weather has it lying
		// or falling; no festivities are known here, so their activities wait for the town's own list) and its day.
		CondicionesDeOcio Hoy;
		Hoy.Dia = H.dia;
		Hoy.DiaDelAno = dia_del_ano_de_la_partida(H.dia);
		if (const Curso* C = Modo->CursoDeLaPartida.get())
		{
			const TiempoDelDia T = tiempo_del_dia(C->Semilla, H.dia, Hoy.DiaDelAno);
			Hoy.Nieve = T.nieve > 0 || T.situacion == 4 ? 1 : 0;
		}
		std::erase_if(H.lista, [&Hoy](const ActividadDisponible& A) { return !A.actividad || !actividad_del_dia(*A.actividad, Hoy); });
		return H;
	}

	PlanDeVecino plan_de_hoy(const PerfilDeVecino& Perfil, const ActividadesDeHoy& Hoy)
	{
		return plan_de_ocio_de_vecino(Perfil.edad, Perfil.semilla, Hoy.dia, Hoy.lista);
	}
}
