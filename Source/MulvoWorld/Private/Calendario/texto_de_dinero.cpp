#include "Calendario/texto_de_dinero.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The magnitude as unsigned: -INT64_MIN does not fit an int64.
		uint64_t Magnitud(int64_t N) { return N < 0 ? uint64_t(0) - uint64_t(N) : uint64_t(N); }

		std::string DigitosConPuntos(uint64_t M)
		{
			std::string D = std::to_string(M);
			std::string R;
			R.reserve(D.size() + D.size() / 3);
			for (size_t I = 0; I < D.size(); ++I)
			{
				if (I > 0 && (D.size() - I) % 3 == 0) R.push_back('.');
				R.push_back(D[I]);
			}
			return R;
		}
	}

	std::string numero_con_puntos(int64_t N) { return (N < 0 ? "-" : "") + DigitosConPuntos(Magnitud(N)); }

	std::string texto_de_dinero(int32_t Ano, int64_t Pesetas)
	{
		if (Ano <= 2001) return numero_con_puntos(Pesetas) + " pts";
		// 166.386 pesetas to the euro; every int64 amount times the rate fits an int64.
		const int64_t Centimos = std::llround(double(Pesetas) * 0.6010121043837824);
		const uint64_t M = Magnitud(Centimos);
		std::string T = Centimos < 0 ? "-" : "";
		T += DigitosConPuntos(M / 100);
		T += ',';
		T += char('0' + (M % 100) / 10);
		T += char('0' + M % 10);
		return T + " €";
	}
}
