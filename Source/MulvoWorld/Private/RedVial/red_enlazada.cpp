/*
 * Assembles the linked road network for one day and draws that day's incidents.
 * preparar_red_enlazada picks the service areas, links the axes with them, traces crossings and
 * pieces on the linked axes, and adds the incidents. incidencias_del_dia keeps no state: its draws
 * hash the date with the axis key, so the same day and axes give the same list again.
 */
#include "RedVial/red_enlazada.h"

#include "RedVial/cruces_de_ejes.h"
#include "Geo/mezcla.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/seccion_de_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	RedEnlazada red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia) { return preparar_red_enlazada(Ejes, Dia); }

	RedEnlazada preparar_red_enlazada(const std::vector<EjeVia>& Ejes, int32_t Dia)
	{
		RedEnlazada Red;
		Red.Areas = areas_de_servicio(Ejes);
		// The areas must exist before linking, and the tracing below must see the linked axes, not
		// the input ones.
		Red.Ejes = enlazar_ejes(Ejes, 500.0, Red.Areas);
		TrazadoDeCalzadas Trazado = trazar_cruces_y_tramos(Red.Ejes, {.Tolerancia = 500.0, .Tope = 450000.0});
		Red.Tramos = std::move(Trazado.Tramos);
		Red.Contornos = std::move(Trazado.Cruces);
		// Drawn on the input axes, so the keys and fractions in the incidents refer to those.
		Red.Incidencias = incidencias_del_dia(Ejes, Dia);
		Red.Dia = Dia;
		return Red;
	}

	std::vector<IncidenciaDeVia> incidencias_del_dia(const std::vector<EjeVia>& Ejes, int32_t Dia)
	{
		std::vector<IncidenciaDeVia> Lista;
		if (Dia < 0) return Lista;
		const uint64_t Hoy = uint64_t(Dia);
		const uint64_t D = Hoy % 365;
		const auto Acotar = [](double X) { return std::clamp(X, 0.15, 0.85); };
		const auto LadoDe = [](uint64_t V) { return (V >> 30) & 1 ? 1 : -1; };
		for (const EjeVia& E : Ejes)
		{
			const double L = longitud_del_eje(E);
			const SeccionDeVia S = seccion_del_eje(E);
			if (E.Clave == 0 || L < 1500000.0 || E.Clase == 7 || S.Codigo == 5 || S.Codigo == 8) continue;
			const bool Dividida = S.SemiMediana > 0.0;
			const int32_t V = Dividida ? 60 : 40;
			const auto Anadir = [&](uint8_t Tipo, double T0, double T1, int32_t Lado, bool Cortada, int32_t Velocidad)
			{ Lista.push_back({Tipo, E.Clave, T0, T1, Lado, Cortada, Velocidad}); };

			// Works, drawn once a fortnight.
			const uint64_t U = splitmix64(splitmix64((Hoy / 14) ^ 0xa1c50e8d49b4fc89ull) ^ E.Clave);
			if (U % 25 == 0)
			{
				const double C = double((U >> 8) % 500) * 0.001 + 0.25;
				const double H = (double((U >> 20) % 500) * 500.0 + 200000.0) / L;
				Anadir(0, Acotar(C - H), Acotar(C + H), LadoDe(U), false, V);
			}
			// A short daily works or accident stretch; undivided roads may close.
			const uint64_t W = splitmix64(splitmix64(Hoy ^ 0xe287945b9f22ca61ull) ^ E.Clave);
			if (W % 70 == 0)
			{
				const double C = double((W >> 8) % 600) * 0.001 + 0.2;
				const double H = 60000.0 / L;
				// One in three closes on undivided roads; a closure carries side 0.
				const bool Cortada = !Dividida && (W >> 24) % 3 == 0;
				Anadir(1, Acotar(C - H), Acotar(C + H), Cortada ? 0 : LadoDe(W), Cortada, V);
			}
			// Autumn floods close the approach to a river bridge.
			if (D >= 260 && D <= 339)
			{
				for (const PuenteDeEje& P : E.Puentes)
				{
					if (P.EsLago) continue;
					const uint64_t Q = splitmix64(splitmix64(((P.Semilla ^ 0x1a0da) * GoldenGamma) ^ (D / 3)) ^ E.Clave);
					if (Q % 4 != 0) continue;
					const double F = std::hypot(P.X - double(E.X0), P.Y - double(E.Y0)) / L;
					// G is the distance kept from the bridge's middle and K the far end of a 200 m
					// closure. On a 10 km axis with F = 0.5, a 60 m bridge and Sobreelevacion
					// 2000, G is 0.018 and K 0.038, so 0.518 to 0.538 closes, or 0.462 to 0.482 on
					// the near side.
					const double G = (std::max(25.0 * P.Sobreelevacion, 80000.0) + P.Longitud + 40000.0) / L;
					const double K = 200000.0 / L + G;
					double T0 = std::min(F + G, 0.95), T1 = std::min(F + K, 0.97);
					if ((Q >> 12) & 1 && F - K > 0.05)
					{
						T0 = F - K;
						T1 = F - G;
					}
					if (T0 < T1) Anadir(2, T0, T1, 0, true, 0);
				}
			}
			const double ZMax = double(std::max(E.Z0, E.Z1));
			// Steep mountain roads, drawn weekly.
			if (ZMax >= 500000.0 && std::abs(double(E.Z1) - double(E.Z0)) / L >= 0.03)
			{
				const uint64_t G = splitmix64(splitmix64((Hoy / 7) ^ 0x70c28daa3bf6a770ull) ^ E.Clave);
				if (G % 30 == 0)
				{
					const double C = double((G >> 8) % 600) * 0.001 + 0.2;
					const double H = 40000.0 / L;
					Anadir(3, Acotar(C - H), Acotar(C + H), LadoDe(G), false, 40);
				}
			}
			// Snow on the high end in winter; closed above 1,200 m.
			if ((D < 60 || D > 334) && ZMax >= 1000000.0)
			{
				// Uses the day of the 365-day year, so the same draw returns every 365 days; three
				// axes in five get snow.
				const uint64_t G = splitmix64(splitmix64((D / 3) ^ 0xe932607a444a4076ull) ^ E.Clave);
				if (G % 5 < 3)
				{
					// Covers 2 km from the higher end, at most 60 %: a 2.5 km axis would give 0.8,
					// so it is cut to 0.6 and runs from 0.4 to 1 when Z1 is higher.
					const double S = std::min(2000000.0 / L, 0.6);
					const bool Alto = E.Z1 >= E.Z0;
					Anadir(4, Alto ? 1.0 - S : 0.0, Alto ? 1.0 : S, 0, ZMax >= 1200000.0, 40);
				}
			}
			if (E.Variante == 4 && E.Clave % 4 == 0) Anadir(5, 0.2, 0.8, 0, false, 0);
		}
		return Lista;
	}
}
