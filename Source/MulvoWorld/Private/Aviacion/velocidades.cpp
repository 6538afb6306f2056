/*
 * Derives an aircraft's reference speeds for a given mass from three stall speeds: clean, landing
 * and take-off. One configuration is changed in place between the stall calls, so their order
 * matters.
 */
#include "Aviacion/velocidades.h"

#include "Aviacion/equilibrio.h"

#include <algorithm>

namespace mulvo::escena::aviacion
{
	Velocidades velocidades_para_masa(const TipoDeAvion& T, double Masa)
	{
		Avion A(T);
		Configuracion C;
		// Fuel takes half the load up to the tank limit and the payload takes the rest, so the
		// total stays at Masa.
		C.combustible = std::min((Masa - T.MasaVacia) * 0.5, T.CombustibleMaximo);
		C.carga = Masa - T.MasaVacia - C.combustible;
		const int32_t Filas = filas_de_flaps(T);

		Velocidades V;
		C.punto_de_flaps = 0;
		C.tren_abajo = 0;
		V.perdida_limpio = velocidad_de_perdida(A, C, 0);
		C.punto_de_flaps = Filas - 1;
		C.tren_abajo = 1;
		V.perdida_aterrizaje = velocidad_de_perdida(A, C, 0);
		// First flap setting, or clean if there is just one; the gear stays down from the landing
		// case.
		C.punto_de_flaps = std::min(Filas - 1, 1);
		V.perdida_despegue = velocidad_de_perdida(A, C, 0);

		const bool Ligero = T.Motor != TipoDeMotor::Reactor && T.MasaMaxima <= 15000;
		V.rotacion = (Ligero ? 1.05 : 1.08) * V.perdida_despegue;
		V.despegue_seguro = (Ligero ? 1.3 : 1.2) * V.perdida_despegue;
		V.aproximacion = (Ligero ? 1.3 : 1.23) * V.perdida_aterrizaje;
		V.subida = std::max(1.5 * V.perdida_limpio, 1.15 * V.aproximacion);
		V.crucero = std::max(2 * V.perdida_limpio, 1.3 * V.subida);
		return V;
	}
}
