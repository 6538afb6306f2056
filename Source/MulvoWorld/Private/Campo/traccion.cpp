/*
 * Works out what a field job demands of a machine: the pull of the implement, the wheel slip, and
 * the power needed at the axle and the power take-off. esfuerzo_de_labor runs the chain, taking
 * the pull from tiro_de_apero and feeding it to traccion_de_maquina, which solves for slip with
 * the Brixius equations. Speeds enter in km/h, forces are in newtons, masses in kg and powers in
 * kW. No state is kept between calls.
 */
#include "Campo/traccion.h"

#include "Campo/maquinaria.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	ParametrosDeTiro parametros_de_tiro(std::uint8_t Modelo)
	{
		switch (Modelo)
		{
		case 0: return {250, 0, 5.1, 1.0, 0.7, 0.45, 0, 0, 12};
		case 1: return {652, 0, 5.1, 1.0, 0.7, 0.45, 0, 0, 25};
		case 2: return {91, 5.4, 0, 1.0, 0.85, 0.65, 1, 0.33, 20};
		case 3: return {2400, 60, 0, 1.0, 0.88, 0.78, 0, 0, 0};
		case 4: return {32, 1.9, 0, 1.0, 0.85, 0.65, 1, 0.2, 10};
		case 5: return {600, 0, 0, 1.0, 1.0, 1.0, 0, 0, 0};
		case 7: return {300, 0, 0, 1.0, 1.0, 1.0, 2, 0.18, 0};
		case 8: return {900, 0, 0, 1.0, 1.0, 1.0, 2, 0.75, 0};
		case 9: return {1100, 0, 0, 1.0, 0.92, 0.79, 2, 0.19, 0};
		case 10: return {1500, 0, 0, 1.0, 1.0, 1.0, 2, 0.75, 0};
		case 15: return {500, 0, 0, 1.0, 1.0, 1.0, 0, 0, 0};
		case 21: return {3500, 0, 0, 1.0, 0.85, 0.65, 2, 0.75, 0};
		case 6: case 11: case 12: case 13: case 14: case 16: case 17: case 18: case 19: case 22:
			return {0, 0, 0, 1.0, 1.0, 1.0, 3, 0, 0};
		default: return {0, 0, 0, 1.0, 1.0, 1.0, 4, 0, 0};
		}
	}

	double rodadura_por_firmeza(std::uint8_t Firmeza) { return Firmeza == 0 ? 0.04 : Firmeza == 2 ? 0.12 : 0.08; }

	std::pair<double, double> traccion_brixius(double Bn, double S)
	{
		// Bn must be above zero. At zero slip the net ratio is -1/Bn, so a wheel that does not
		// slip cannot pull.
		const double Bruta = 0.88 * (1.0 - std::exp(-0.1 * Bn)) * (1.0 - std::exp(-7.5 * S)) + 0.04;
		return {Bruta, Bruta - (1.0 / Bn + 0.04 + 0.5 * S / std::sqrt(Bn))};
	}

	double patinamiento_para(double Bn, double R)
	{
		// Bisection relies on net pull rising with slip. Forty halvings shrink the 0.3 interval
		// below 1e-12, and an unreachable R returns 0.3, which is why the caller checks that limit
		// first.
		double Bajo = 0.0, Alto = 0.3;
		for (int I = 0; I < 40; ++I)
		{
			const double S = 0.5 * (Bajo + Alto);
			if (traccion_brixius(Bn, S).second >= R) Alto = S;
			else Bajo = S;
		}
		return Alto;
	}

	DemandaDeToma demanda_de_toma_de_fuerza(std::uint8_t Modelo)
	{
		switch (Modelo)
		{
		case 6: case 11: return {0, 0.15, 0};
		case 8: case 10: return {0, 0.5, 0};
		case 12: return {0, 1.0, 0};
		case 13: return {0, 0.4, 0};
		case 14: return {0, 1.2, 0};
		case 16: return {0, 2.0, 0};
		case 17: return {2.0, 0, 1.0};
		case 18: return {4.0, 0, 1.3};
		case 19: return {4.0, 0, 1.1};
		case 20: return {0, 3.0, 0};
		case 21: return {0, 4.0, 0};
		default: return {};
		}
	}

	std::pair<double, double> tiro_de_apero(const ModeloDeApero& Apero, std::uint8_t Cultivo, double V, std::uint8_t Rodadura)
	{
		const ParametrosDeTiro P = parametros_de_tiro(Apero.Modelo);
		if (P.Unidades == 3)
		{
			// A mounted implement adds no pull here; esfuerzo_de_labor puts its weight on the
			// machine instead.
			if (!Apero.Arrastrado) return {0.0, 0.0};
			// These are the rodadura_por_firmeza coefficients times 9.81. Half full on average, a
			// 2500 kg trailer with capacity 10000 pulls 7500 * 0.7848 = 5886 N.
			const double K = Rodadura == 0 ? 0.3924 : Rodadura == 2 ? 1.1772 : 0.7848;
			return {(0.5 * Apero.Capacidad + Apero.Masa) * K, 0.0};
		}
		const bool Pesado = Cultivo == 3 || Cultivo == 4;
		const double F = Cultivo <= 1 ? P.F3 : Pesado ? P.F1 : P.F2;
		double N = 0.0;
		// Kind 0 counts metres, kinds 1 and 2 count whole tools or rows (4.5 m / 0.75 = 6, at
		// least one), and kind 4 leaves zero, hence no pull.
		if (P.Unidades == 0) N = Apero.Ancho;
		else if (P.Unidades <= 2) N = std::max(1.0, std::round(Apero.Ancho / P.Espaciado));
		double E = P.A + P.B * V + P.C * V * V;
		// Model 7 replaces the tabulated value by one that falls with width: at 3 m it is 300 per
		// row, and 17 rows give 5100 N.
		if (Apero.Modelo == 7) E = Apero.Ancho < 2.4 ? 450.0 : Apero.Ancho <= 3.7 ? 300.0 : 200.0;
		const double T = P.Hondura > 0 ? P.Hondura : 1.0;
		return {F * E * N * T, Pesado ? P.F1 : P.F3};
	}

	std::pair<double, double> traccion_de_apero(const AperoAgricola& Apero, std::uint8_t Cultivo, double V, std::uint8_t Rodadura)
	{
		return tiro_de_apero(Apero, Cultivo, V, Rodadura);
	}

	TraccionDeMaquina traccion_de_maquina(const ModeloDeMaquina& M, std::uint8_t Firmeza, double D, double S, double Llevada)
	{
		TraccionDeMaquina T;
		const double V = S * 0.2777777777777778;
		const double Pd = V * D * 0.001;
		if (M.Clase == MaquinaYunta)
		{
			T.PotenciaEnEje = Pd;
			T.Rendimiento = 1.0;
			return T;
		}
		if (M.Clase == MaquinaOruga)
		{
			// These are 0.82, 0.78 and 0.80 divided by 0.96, so that the 1/0.96 applied in
			// esfuerzo_de_labor leaves the pull power divided by 0.82, 0.78 or 0.80.
			T.Rendimiento = Firmeza == 0 ? 0.8541666666666666 : Firmeza == 2 ? 0.8125000000000001 : 0.8333333333333335;
			T.Patinamiento = Firmeza == 2 ? 0.07 : 0.03;
			T.PotenciaEnEje = Pd / T.Rendimiento;
			return T;
		}
		const double W = (Llevada + M.Masa) * 9.81;
		double Wd = W, Wf = 0.0, H = 0.5;
		if (M.Clase != MaquinaMotocultor)
		{
			if (M.DobleTraccion) H = 0.25;
			else
			{
				// Pulling shifts weight to the rear, but the front keeps at least a tenth. With W
				// = 24525 and D = 10000 the rear carries 20167.5 N.
				Wd = std::min(0.7 * W + 0.3 * D, 0.9 * W);
				Wf = W - Wd;
			}
		}
		const double B = std::clamp(0.2 + 0.0035 * M.Potencia, 0.28, 0.71);
		const double Dm = std::clamp(1.0 + 0.0075 * M.Potencia, 1.2, 2.05);
		const double Ci = Firmeza == 0 ? 1200000.0 : Firmeza == 2 ? 300000.0 : 600000.0;
		const double Forma = 1.0 + 3.0 * B / Dm;
		const double Bn = 2.0 * Ci * B * Dm / (Forma * std::max(H * Wd, 1.0));
		double Rf = 0.0;
		if (Wf > 0)
		{
			// Front wheels are 0.6 of the rear size in both dimensions, so their width-to-diameter
			// ratio, and with it Forma, is unchanged.
			const double Bnf = 2.0 * Ci * (0.6 * B) * (0.6 * Dm) / (Forma * std::max(0.5 * Wf, 1.0));
			Rf = (1.0 / Bnf + 0.04) * Wf;
		}
		const double R = (Rf + D) / Wd;
		// 0.3 is the highest slip accepted. If it cannot deliver R, Basta is 0 and the figures
		// below describe the wheels at that limit.
		T.Basta = R <= traccion_brixius(Bn, 0.3).second ? 1 : 0;
		T.Patinamiento = T.Basta ? patinamiento_para(Bn, R) : 0.3;
		// The wheel turns faster than the ground passes, hence the division by 1 - slip, which
		// never drops below 0.7.
		T.PotenciaEnEje = Wd * traccion_brixius(Bn, T.Patinamiento).first * V / (1.0 - T.Patinamiento) * 0.001;
		T.Rendimiento = T.PotenciaEnEje > 0 ? Pd / T.PotenciaEnEje : 0.0;
		return T;
	}

	EsfuerzoDeLabor esfuerzo_de_labor(const ModeloDeMaquina& M, const ModeloDeApero& Apero, std::uint8_t Textura, std::uint8_t Firmeza, double S,
	                                  double Carga)
	{
		EsfuerzoDeLabor E;
		E.Tiro = traccion_de_apero(AperoAgricola(Apero), Textura, S, Firmeza).first;
		const DemandaDeToma Toma = demanda_de_toma_de_fuerza(Apero.Modelo);
		// Metres times km/h over 10 is hectares per hour, so with Carga in t/ha the last term is
		// tonnes per hour: 1.8 * 7 * 4 / 10 = 5.04.
		E.PotenciaDeToma = Toma.Fija + Toma.PorMetro * Apero.Ancho + Toma.PorTonelada * (Apero.Ancho * S * Carga / 10.0);
		const double Llevada = Apero.Arrastrado ? 0.0 : 0.5 * Apero.Capacidad + Apero.Masa;
		E.Traccion = traccion_de_maquina(M, Firmeza, E.Tiro, S, Llevada);
		// 1.0417 is 1/0.96, a 4% loss ahead of the axle that a mule team does not have.
		E.PotenciaTotal = (M.Clase == MaquinaYunta ? E.Traccion.PotenciaEnEje : E.Traccion.PotenciaEnEje * 1.0416666666666667) + E.PotenciaDeToma;
		return E;
	}
}
