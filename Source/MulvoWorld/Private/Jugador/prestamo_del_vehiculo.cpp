/*
 * Settles every vehicle instalment due up to and including Dia, 30 days apart, and returns what
 * happened in date order.
 */
#include "Jugador/prestamo_del_vehiculo.h"

namespace mulvo::escena
{
	std::vector<MovimientoDelPrestamo> cuotas_del_vehiculo(VidaDelJugador& V, int32_t Dia)
	{
		std::vector<MovimientoDelPrestamo> M;
		while (V.CuotasPendientes >= 1 && V.DiaDeLaCuota <= Dia)
		{
			const int32_t B = V.DiaDeLaCuota, C = V.CuotaDelVehiculo;
			if (V.Dinero < C)
			{
				// A missed instalment stays pending while the due date still moves on. Only
				// consecutive misses count, since a payment resets the counter; the third takes
				// the vehicle and closes the loan.
				++V.ImpagosDelVehiculo;
				M.push_back({B, "impago", C});
				if (V.ImpagosDelVehiculo > 2)
				{
					M.push_back({B, "embargo", V.DeudaDelVehiculo});
					V.Vehiculo = -1;
					V.DeudaDelVehiculo = 0;
					V.CuotasPendientes = 0;
					V.ImpagosDelVehiculo = 0;
					break;
				}
			}
			else
			{
				V.Dinero -= C;
				V.ImpagosDelVehiculo = 0;
				V.DeudaDelVehiculo = std::max(V.DeudaDelVehiculo - C, 0);
				--V.CuotasPendientes;
				M.push_back({B, "cuota", C});
				if (V.CuotasPendientes == 0)
				{
					V.DeudaDelVehiculo = 0;
					M.push_back({B, "prestamo pagado", 0});
				}
			}
			V.DiaDeLaCuota = B + 30;
		}
		return M;
	}
}
