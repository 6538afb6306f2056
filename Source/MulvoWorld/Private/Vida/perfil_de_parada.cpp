#include "Vida/perfil_de_parada.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	parada_del_recorrido::PerfilDeMarcha perfil_de_recorrido(const PuntoDelRecorrido& P, double X)
	{
		parada_del_recorrido::PerfilDeMarcha R;
		const double L = std::max(1.0, double(P.Velocidad));
		R.Velocidad = L;
		R.Tiempo = X / L;
		if (P.Tipo == 0) return R;
		const double C = P.Tipo == 2 ? 0.0 : std::min(L, 4167.0);
		R.VelocidadEnPunto = C;
		R.Punto = P.Distancia;
		const double F = P.Distancia - (L * L - C * C) / 4000.0;
		R.InicioDeFrenada = F;
		if (F < 0.0 || X < P.Distancia) return R;
		R.ConPunto = 1;
		R.TiempoDeFrenada = F / L;
		R.TiempoEnPunto = R.TiempoDeFrenada + (L - C) / 2000.0;
		R.TiempoDeSalida = R.TiempoEnPunto + (P.Tipo == 2 ? 3.0 : 0.0);
		const double A = (L * L - C * C) / 3000.0;
		const double Pasado = X - P.Distancia;
		if (Pasado < A)
			R.TiempoDeArrancada = R.Tiempo = R.TiempoDeSalida + (std::sqrt(3000.0 * Pasado + C * C) - C) / 1500.0;
		else
		{
			R.TiempoDeArrancada = R.TiempoDeSalida + (L - C) / 1500.0;
			R.Tiempo = R.TiempoDeArrancada + (Pasado - A) / L;
		}
		return R;
	}
}
