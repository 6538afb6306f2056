/*
 * Fills the cab readings from the train's dynamics, traction state and controls, without keeping
 * anything between calls.
 */
#include "Ferrocarril/indicadores_de_cabina.h"

#include <algorithm>

namespace mulvo::escena::ferrovia
{
	void indicadores_de_cabina(LecturasDeCabina& S, const DinamicaDeTren& T, const EstadoDeTraccion& E, const MandosDeTren& M, uint8_t Traccion,
		bool Electrica, uint8_t EstadoDeCabina, double Referencia)
	{
		const double V = E.velocidad;
		S.velocidad = std::max(V * 3.6, 0.0);
		S.velocidad_de_referencia = Referencia;
		// The 0.5 floor keeps the power limit finite at a standstill.
		const double Disponible = std::min(T.Potencia / std::max(V, 0.5), T.FuerzaMaxima);
		S.traccion = V >= T.VelocidadMaxima || Disponible <= 1.0 ? 0.0 : std::clamp(E.fuerza_de_traccion / Disponible * 100.0, 0.0, 100.0);
		const double B = std::clamp(E.nivel_de_freno, 0.0, 1.0);
		const double Servicio = T.DeceleracionDeServicio > 0.0 ? T.DeceleracionDeServicio : 1.0;
		// The pressure follows braking relative to service braking: level 0.5 with
		// DeceleracionPlena 1.2 and Servicio 0.8 gives 0.75, so 5.0 - 1.125 = 3.875.
		S.tuberia_de_freno = M.urgencia ? 0.0 : 5.0 - 1.5 * std::clamp(E.nivel_de_freno * T.DeceleracionPlena / Servicio, 0.0, 1.0);
		S.cilindros_de_freno = 3.8 * B;
		S.deposito_principal = 9.0 - 0.6 * B;
		S.tension_de_linea = !Electrica ? 0.0 : Traccion == 3 ? 25000.0 : Traccion == 2 ? 3000.0 : Traccion == 4 ? 1500.0 : 0.0;
		S.estado_del_tren = E.patina ? 1 : 0;
		S.estado_de_cabina = EstadoDeCabina;
	}
}
