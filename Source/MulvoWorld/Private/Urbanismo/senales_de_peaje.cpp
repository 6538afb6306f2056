// The approach to a toll plaza: "Peaje" panels at 1 km and 500 m, the tariff board of the
// three vehicle classes, and the speed limits stepping down to 40.
#include "Urbanismo/colocador_de_senales.h"

#include "RedVial/peajes.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Euro cents and fifths of a peseta in 2002, by class, over the road's own offset d.
		struct Tarifa
		{
			double Centimos, CentimosBase, Quintos, QuintosBase;
		};
		// The second pair of each row is the first times 0.332772, and the rows stand at 1 to 1.6
		// to 2.1; a change to one figure has to be carried through the rest.
		constexpr Tarifa Tarifas[3] = {{1.0, 240.0, 0.332772, 79.86528}, {1.6, 384.0, 0.5324352, 127.784448}, {2.1, 504.0, 0.6988212, 167.717088}};

		std::string con_puntos_de_millar(long long N) // N >= 0
		{
			std::string S = std::to_string(N);
			// Working from the right keeps the remaining positions valid, and stopping above zero
			// avoids a leading point: 1234567 becomes 1234.567, then 1.234.567.
			for (int I = int(S.size()) - 3; I > 0; I -= 3) S.insert(size_t(I), ".");
			return S;
		}
	}

	std::string importe_de_peaje(uint64_t Id, int32_t Anio, int32_t Clase)
	{
		const Tarifa& T = Tarifas[std::clamp(Clase, 0, 2)];
		const double D = double(Id % 300u);
		// Prices grow 2.5 % a year, compounded, and shrink the same way before 2002.
		const double F = std::pow(1.025, double(Anio) - 2002.0);
		if (Anio >= 2002)
		{
			const long long C = std::llround(F * (D * T.Centimos + T.CentimosBase));
			const long long Resto = C % 100;
			// The cents need two digits. With D = 60 in 2002, class 0 costs 60 + 240 = 300 cents,
			// written "3,00 €".
			return std::to_string(C / 100) + "," + (Resto < 10 ? "0" : "") + std::to_string(Resto) + " €";
		}
		// The amount is rounded in steps of five pesetas: D = 60 in 2001 gives 99.83 / 1.025 =
		// 97.4, so 97 steps and "485 PTA".
		return con_puntos_de_millar(5 * std::llround(F * (D * T.Quintos + T.QuintosBase))) + " PTA";
	}

	std::string texto_de_tarifas(uint64_t Id, int32_t Anio)
	{
		return "TARIFAS\nLIGEROS|   " + importe_de_peaje(Id, Anio, 0) + "\nPESADOS 1|   " + importe_de_peaje(Id, Anio, 1) + "\nPESADOS 2|   " +
		       importe_de_peaje(Id, Anio, 2);
	}

	void ColocadorDeSenales::SenalesDePeaje(int Sentido)
	{
		PlazaDePeaje Plaza;
		if (Seccion.Codigo != 9 || !plaza_de_peaje_en_tramo(*Tramo, 0, *Eje, Plaza)) return;
		// The plaza's distance is turned to the direction of travel; the signs below count back
		// from a point 15 m before it.
		const double B = Sentido > 0 ? Plaza.Distancia : Longitud - Plaza.Distancia;
		const double T = B - 15000.0;
		for (const double H : {1000000.0, 500000.0})
		{
			DescripcionDeCartel D;
			D.Tamano = 400, D.Holgado = true, D.Punta = 0;
			FilaDeCartel F;
			F.Tipo = 0, F.Esquema = 0, F.Centrada = false;
			LineaDeCartel L;
			L.Destino = "Peaje", L.TextoFinal = distancia_de_placa(H / 1000.0);
			F.Lineas.push_back(std::move(L));
			D.Filas.push_back(std::move(F));
			Colocar(15, escribir_cartel(D), T - H, Sentido, false, true, BrazoHastaElCarrilExterior());
		}
		// The board stands between the two "Peaje" panels, and the limits follow at 600, 400 and
		// 250 m.
		Colocar(37, texto_de_tarifas(Eje->Clave, Celda.Anio), T - 750000.0, Sentido, false, true);
		Colocar(0, "80", T - 600000.0, Sentido, false, true);
		Colocar(0, "60", T - 400000.0, Sentido, false, true);
		Colocar(0, "40", T - 250000.0, Sentido, false, true);
	}
}
