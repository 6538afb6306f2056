/*
 * Looks up the agency's trips, finds their departure day and, on return, books the results into
 * the leisure record and the player's needs.
 */
#include "Hogar/viajes_de_agencia.h"

#include "Calendario/reloj.h"
#include "Edificios/lugares_de_ocio.h"

#include <algorithm>

namespace mulvo::escena
{
	const ViajeDeAgencia* viaje_de_agencia(int32_t Tipo)
	{
		static constexpr ViajeDeAgencia Viajes[4] = {{219, 1, 2, 5}, {220, 3, 2, 4}, {221, 7, 5, 5}, {222, 7, 14, 5}};
		return Tipo >= 0 && Tipo < 4 ? &Viajes[Tipo] : nullptr;
	}

	int32_t dia_de_salida(const ViajeDeAgencia& V, int32_t Hoy)
	{
		const int32_t S = Hoy + V.antelacion;
		const int32_t Semana = dia_de_la_semana(S);
		// Waits 0 to 6 days more for the trip's weekday: wanting 5 when S falls on 6 adds 6.
		return S + ((V.dia_de_la_semana - Semana) % 7 + 7) % 7;
	}

	RegresoDeViaje volver_de_viaje(ListaDeActividades& L, AMulvoPlayerController::FNecesidades& N, const ViajeContratado& Viaje, uint64_t Semilla)
	{
		RegresoDeViaje R;
		const ActividadDeOcio* A = actividad_de_ocio(Viaje.actividad);
		// The booking is cleared before the lookup, so an unknown activity cannot leave the player
		// stuck with it.
		L.viaje = ViajeReservado{};
		if (!A) return R;
		// A reference: the result is computed from the old skill, and the gain is then written
		// through it.
		uint8_t& H = L.habilidad[A->categoria % 15];
		R.resultado = resultado_de_actividad(*A, jugadores_del_partido(*A, Semilla, 0, H, false), Semilla);
		L.hechas.push_back(A->id);
		L.Anadir(A->id);
		// Skill stops at 100, and negative points do not lower it.
		H = uint8_t(std::min(100, int32_t(H) + std::max(0, R.resultado.puntos)));
		N.Hambre = 55.0;
		N.Energia = 80.0;
		R.texto = "Vuelves de " + std::string(A->nombre) + " (" + std::to_string(Viaje.dias) + (Viaje.dias == 1 ? " dia" : " dias") + "): " +
		          std::string(A->descripcion);
		if (R.resultado.puntos >= 1)
			R.texto += " +" + std::to_string(R.resultado.puntos) + " de " + std::string(nombre_de_categoria(A->categoria)) + ".";
		return R;
	}

	const char* texto_de_equipo(int32_t Codigo)
	{
		switch (Codigo)
		{
		case 0: return "Ya es tuyo";
		case 1: return "Ya lo tenias";
		case 2: return "Todavia no hay eso por aqui: vuelve dentro de unos a\xC3\xB1os";
		case 3: return "Sin ordenador en casa no hay a que conectarse";
		default: return "";
		}
	}
}
