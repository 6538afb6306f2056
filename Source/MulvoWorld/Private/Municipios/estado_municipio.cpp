/*
 * Two operations that change a town's state: classifying the next plots of the plan, and paying
 * for an investment with cash first and debt for the rest.
 */
#include "Municipios/estado_municipio.h"

#include "Municipios/plan_municipal.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	int32_t PlanMunicipal::ClasificarParcelas(EstadoMunicipio& E, int32_t Cuantas, uint8_t Estado, bool ProtegerHuerta) const
	{
		if (Cuantas < 1) return 0;
		int32_t Excluidas = 0;
		const int32_t N = int32_t(std::min({Solares.size(), E.EstadoDeParcela.size(), E.Ocupacion.size()}));
		// The cursor only moves forward. A plot that receives Estado uses up Cuantas; reserved,
		// occupied and excluded ones are passed over without counting.
		while (Cuantas > 0 && E.ParcelasClasificadas < N)
		{
			const int32_t I = E.ParcelasClasificadas;
			const SolarDelPlan& S = Solares[I];
			uint8_t& Clase = E.EstadoDeParcela[I];
			if (Clase != EstadosDeParcela::Reservada)
			{
				// The centre of the plot in millimetres: cells are 100 m wide, hence the half of
				// 50000.
				const double CX = double(S.X) * 100000.0 + 50000.0 + E.CentroX;
				const double CY = double(S.Y) * 100000.0 + 50000.0 + E.CentroY;
				bool Protegida = false;
				for (const EspacioProtegido& P : E.EspaciosProtegidos)
				{
					if (E.Paso >= P.Desde && std::hypot(CX - P.X, CY - P.Y) <= P.Radio)
					{
						Protegida = true;
						break;
					}
				}
				const bool Ocupada = E.Ocupacion[I] > 0;
				if (Ocupada && !S.Fija)
				{
					Clase = EstadosDeParcela::Edificable;
				}
				else if (S.Fija && (Ocupada || !Protegida))
				{
					Clase = EstadosDeParcela::Reservada;
				}
				else if (!Ocupada && !Protegida && !S.Costera && !S.Inundable && (!ProtegerHuerta || S.Clase != 4))
				{
					Clase = Estado;
					--Cuantas;
				}
				else
				{
					Clase = EstadosDeParcela::Excluida;
					++Excluidas;
				}
			}
			++E.ParcelasClasificadas;
		}
		return Excluidas;
	}

	bool EstadoMunicipio::PagarConCredito(double Importe, double F)
	{
		const double SinCubrir = std::max(Importe - std::max(Tesoreria, 0.0), 0.0);
		if (SinCubrir > 0)
		{
			const int32_t Resto = Paso % 12;
			const int32_t Meses = Resto > 0 ? Resto + 1 : 1;
			// Scales this year's income to twelve months: at Paso 17, six months have run, so it
			// is doubled.
			const double EnCurso = Cuentas.Ingresos() * 12 / Meses;
			const double Pasado = CuentasDelAnoPasado.Ingresos();
			// Refusal comes before any change, so a false result leaves the accounts untouched.
			if (SinCubrir + Deuda > std::max(EnCurso, Pasado) * 1.1 * std::min(F, 1.0)) return false;
		}
		// Paying 100 with 30 in cash empties the treasury and adds 70 to the debt. A negative
		// treasury stays as it is and the whole amount is borrowed.
		Tesoreria -= Importe - SinCubrir;
		Deuda += SinCubrir;
		Cuentas.Inversion += Importe;
		Cuentas.Credito += SinCubrir;
		return true;
	}
}
