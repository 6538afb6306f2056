#include "Aldea/obras_de_calle.h"

#include "Aldea/obra_del_pueblo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	int32_t dias_de_obra_de_calle(const ObraDeCalle& O)
	{
		const double L = std::hypot(double(O.BX - O.AX), double(O.BY - O.AY));
		return std::max<int32_t>(1, int32_t(std::ceil(L / 60000.0)));
	}

	std::vector<TramoDeAcera> obras_en_marcha(const std::vector<ObraDeCalle>& Obras, int32_t Dia)
	{
		std::vector<TramoDeAcera> Salida;
		for (const ObraDeCalle& O : Obras)
		{
			if (O.DiaDeInicio > Dia) continue;
			int32_t Hechos = 0;
			for (int32_t D = O.DiaDeInicio; D < Dia && Hechos < O.DiasDeObra; ++D)
				if (es_dia_laborable(D)) ++Hechos;
			// A work that needs no days is done as soon as it starts.
			if (O.DiasDeObra > 0 && Hechos < O.DiasDeObra) continue;
			const double Dx = double(O.BX - O.AX), Dy = double(O.BY - O.AY);
			const double L = std::max(std::sqrt(Dx * Dx + Dy * Dy), 1.0);
			const int64_t N = std::max<int64_t>(1, int64_t(std::ceil(L * 0.00005)));
			const double Desvio = double(O.SemiAncho + O.Acera / 2) / L;
			for (int32_t Lado : {-1, 1})
			{
				const double Cx = -double(Lado) * Dy * Desvio, Cy = double(Lado) * Dx * Desvio;
				auto Punto = [&](int64_t I, int64_t& X, int64_t& Y) {
					const double T = double(I) / double(N);
					X = O.AX + int64_t(Dx * T + Cx);
					Y = O.AY + int64_t(Dy * T + Cy);
				};
				for (int64_t I = 0; I < N; ++I)
				{
					TramoDeAcera Tramo;
					Punto(I, Tramo.X0, Tramo.Y0);
					Punto(I + 1, Tramo.X1, Tramo.Y1);
					Salida.push_back(Tramo);
				}
			}
		}
		return Salida;
	}

	std::vector<EjeVia> obras_en_curso(const std::vector<ObraDeCalle>& Obras, int32_t Dia, bool bTodas)
	{
		std::vector<EjeVia> Salida;
		for (const ObraDeCalle& O : Obras)
		{
			double F = 1.0;
			if (!bTodas)
			{
				if (O.DiaDeInicio > Dia) continue;
				int32_t Hechos = 0;
				for (int32_t D = O.DiaDeInicio; D <= Dia && Hechos < O.DiasDeObra; ++D)
					if (es_dia_laborable(D)) ++Hechos;
				F = O.DiasDeObra > 0 ? std::clamp(double(Hechos) / double(O.DiasDeObra), 0.0, 1.0) : 1.0;
				if (F <= 0.0) continue;
			}
			EjeVia E;
			E.X0 = O.AX, E.Y0 = O.AY;
			E.X1 = O.AX + int64_t(double(O.BX - O.AX) * F);
			E.Y1 = O.AY + int64_t(double(O.BY - O.AY) * F);
			E.SemiAncho = O.SemiAncho + O.Acera;
			E.Clase = 3;
			Salida.push_back(E);
		}
		return Salida;
	}
}
