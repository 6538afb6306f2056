#include "Calendario/reloj.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// a / b rounded toward minus infinity, b > 0 (the clock's divisors are constants).
		int64_t cociente_al_piso(int64_t A, int64_t B) { return A / B - (A % B < 0 ? 1 : 0); }

		// The year of a day counter with its fraction: day 0 is 27 July 1996.
		double ano_del_dia(int32_t Dia) { return (double(Dia) + 208.0) / 365.25 + 1996.0; }
	}

	double hora_del_dia(double Horas)
	{
		if (!std::isfinite(Horas)) return 0.0;
		// The remainder keeps the dividend's sign; a tiny negative hour can round up to 24 on the way back.
		const double H = std::fmod(std::fmod(Horas, 24.0) + 24.0, 24.0);
		return H < 24.0 ? H : 0.0;
	}

	double velocidad_del_dia(double Variable, bool EnVuelo, int32_t Ritmo)
	{
		if (!std::isfinite(Variable) || Variable <= 0.0) return 0.0;
		if (EnVuelo) return 1.0;
		if (Ritmo >= 1) return 1.0;
		if (Ritmo < 0) return 60.0;
		return Variable;
	}

	PasoDelReloj avanzar_hora(double Hora, double Segundos, double Velocidad)
	{
		const double H = Hora + Segundos * Velocidad / 3600.0;
		PasoDelReloj P;
		P.NuevoDia = H >= 24.0;
		P.Hora = hora_del_dia(H);
		return P;
	}

	int32_t mes_de_la_partida(int32_t Dia) { return Dia <= 0 ? 0 : int32_t(int64_t(Dia) * 12 / 365); }

	int32_t ano_del_mes(int32_t Mes) { return int32_t(1996 + cociente_al_piso(int64_t(Mes) + 6, 12)); }

	int32_t ano_de_la_partida(int32_t Dia) { return int32_t(1996 + cociente_al_piso(4 * (int64_t(Dia) + 208), 1461)); }

	bool estacion_fria(int32_t Dia)
	{
		const double Y = ano_del_dia(Dia);
		const double Mes = (Y - std::floor(Y)) * 12.0;
		return Mes < 3.0 || Mes >= 10.0;
	}
}
