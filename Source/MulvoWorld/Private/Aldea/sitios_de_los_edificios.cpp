/*
 * Rebuilds the list of sites for the buildings of the plan that have begun by a given day. Each
 * building is laid out in its own axes, then turned and moved onto its plot. Until the end day it
 * is a work site covering the parcel; from that day on its box follows the solid parts of the
 * model.
 */
#include "Aldea/sitios_de_los_edificios.h"

#include "Modelos/montajes_de_edificios.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		uint8_t ClaseTerminada(TipoDeEdificio Tipo)
		{
			switch (Tipo)
			{
			case 4: return 11;
			case 5: return 12;
			case 6: return 13;
			case 7: return 14;
			default: return 0;
			}
		}
	}

	void sitios_de_los_edificios(std::vector<SitioDelPueblo>& Salida, const PlanDelEnsanche& Plan, int32_t Dia)
	{
		Salida.clear();
		for (const EdificioDelEnsanche& E : Plan.Edificios)
		{
			if (Dia < E.DiaDeInicio) continue;
			MontajeDeEdificio M;
			montaje_de_edificio(M, E.Tipo, E.Semilla, 1000);
			// Plot numbers above 9 use the tenth plot, so Plan.Solares must hold at least ten.
			const SolarDelEnsanche& S = Plan.Solares[std::min<uint64_t>(E.Solar, 9)];
			const int64_t F = M.Fondo;
			// The local origin lies Fondo behind the plot point, so local (Fondo, 0) lands on that
			// point, give or take truncation.
			const int64_t Ox = S.X - int64_t(double(F) * S.Cos), Oy = S.Y - int64_t(double(F) * S.Sin);
			auto Mundo = [&](double X, double Y) {
				return PuntoDelPueblo{Ox + int64_t(X * S.Cos - Y * S.Sin), Oy + int64_t(X * S.Sin + Y * S.Cos)};
			};
			SitioDelPueblo P;
			P.Edificio = 1;
			P.SinHogares = 0;
			P.DelPlan = 1;
			if (Dia < E.DiaDeFin)
			{
				P.Clase = 2;
				P.Puerta = Mundo(double(F), 0);
				P.Entrada = Mundo(double(F + 2000), 0);
				P.CaminoDeEntrada = {Mundo(double(F + 400), 0), Mundo(double(F - 1500), 0)};
				P.DiaDeEstreno = E.DiaDeInicio;
				P.PonerCajaGirada(double(Ox), double(Oy), double(F + 300), double(M.MedioAnchoDeParcela + 300), S.Cos, S.Sin);
			}
			else
			{
				P.Clase = ClaseTerminada(E.Tipo);
				int64_t X0 = std::numeric_limits<int64_t>::max(), Y0 = X0, X1 = std::numeric_limits<int64_t>::min(), Y1 = X1;
				for (const CajaDeInterior& C : M.Cajas.Cajas)
				{
					// Keeps only solids between heights 150 and 2000: a slab up to 100 is skipped,
					// a wall from 0 to 2700 counts.
					if (!C.Solida || C.Max[2] <= 150 || C.Min[2] >= 2000) continue;
					X0 = std::min(X0, C.Min[0]);
					Y0 = std::min(Y0, C.Min[1]);
					X1 = std::max(X1, C.Max[0]);
					Y1 = std::max(Y1, C.Max[1]);
				}
				// With no box kept the limits are still crossed, and widening them below would
				// overflow.
				if (X0 > X1) X0 = Y0 = X1 = Y1 = 0;
				const double Ax0 = double(X0 - 300), Ax1 = double(X1 + 200), Ay0 = double(Y0 - 300), Ay1 = double(Y1 + 300);
				const PuntoDelPueblo Centro = Mundo((Ax0 + Ax1) * 0.5, (Ay0 + Ay1) * 0.5);
				const double G = double(X1 + 200), PY = double(M.PuertaY);
				P.Puerta = Mundo(double(M.PuertaX), PY);
				P.Entrada = Mundo(G + 2000, PY);
				P.CaminoDeEntrada = {Mundo(G + 100, PY), Mundo(double(M.PuertaX + 150), PY), Mundo(double(M.PuertaX - 1200), PY)};
				// Type 8 opens two days after its end day and alone gets dwellings here.
				P.DiaDeEstreno = E.Tipo == 8 ? E.DiaDeFin + 2 : E.DiaDeFin;
				if (E.Tipo == 8)
				{
					P.Viviendas = int32_t(E.Viviendas);
					P.PlazasPorVivienda = 4;
				}
				P.PonerCajaGirada(double(Centro.X), double(Centro.Y), (Ax1 - Ax0) * 0.5, (Ay1 - Ay0) * 0.5, S.Cos, S.Sin);
			}
			Salida.push_back(std::move(P));
		}
	}
}
