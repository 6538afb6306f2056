#include "Escena/vias_de_celda.h"

#include "Calendario/reloj.h"
#include "Geo/splitmix.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/seccion_de_via.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mulvo::escena
{
	// The game clock's one rule for the year of a day.
	int32_t ano_del_dia(int32_t Dia) { return ano_de_la_partida(Dia); }

	void franjas_de_eje(std::vector<EjeVia>& Salida, const EjeVia& Eje, int32_t Ano)
	{
		const SeccionDeVia S = seccion_del_eje(Eje);
		const uint64_t H = geo::splitmix64(Eje.Clave ^ 0x7e4d1d05ull);
		uint8_t Tipo = 0;
		switch (S.Codigo)
		{
		case 2: case 3: case 10: Tipo = 2; break;
		case 4: case 12: Tipo = H % 10 < 7 ? 1 : 2; break;
		default: return;
		}
		const double Dx = double(Eje.X1 - Eje.X0), Dy = double(Eje.Y1 - Eje.Y0);
		const double Largo = std::sqrt(Dx * Dx + Dy * Dy);
		if (Largo < 1.0) return;
		uint8_t Lados[2] = {0, 0}; // left, right
		const int Lado = int((H >> 8) & 1);
		Lados[Lado] = Tipo;
		if (Ano < 2012 && ((H >> 16) & 1) == 0) Lados[1 - Lado] = 3;
		const double Margen = double(S.Carriles) * S.AnchoDeCarril + S.ArcenExterior + S.ArcenInterior + S.SemiMediana;
		for (int L = 0; L < 2; ++L)
		{
			if (!Lados[L]) continue;
			const double Banda = Lados[L] == 1 ? 6000.0 : Lados[L] == 2 ? (Ano > 1964 ? 10000.0 : 9000.0) : 4000.0;
			const double D = Margen + Banda;
			const double Nx = L == 0 ? -Dy / Largo : Dy / Largo;
			const double Ny = L == 0 ? Dx / Largo : -Dx / Largo;
			const int64_t Ox = std::llround(Nx * D), Oy = std::llround(Ny * D);
			EjeVia F = Eje;
			F.X0 += Ox, F.X1 += Ox;
			F.Y0 += Oy, F.Y1 += Oy;
			F.SemiAncho = 3500;
			F.Clase = 8;
			Salida.push_back(std::move(F));
		}
	}

	std::vector<EjeVia> ejes_de_celda(const MallaCelda& Malla, const ViasEnCelda& Vias, const GlobalCoord& Origen)
	{
		return ejes_de_la_celda(Malla, Vias, Origen);
	}

	std::vector<EjeVia> ejes_de_la_celda(const MallaCelda& Malla, const ViasEnCelda& Vias, const GlobalCoord& Origen)
	{
		std::vector<EjeVia> Ejes;
		const bool bConVentana = !Malla.Muestras.empty();
		const int64_t X = bConVentana ? Malla.Muestras[0].X : 0, Y = bConVentana ? Malla.Muestras[0].Y : 0;
		if (bConVentana) Ejes = ejes_de_carreteras(Vias.Tramos, Origen, X, Y, X + 1000000, Y + 1000000);
		Ejes.insert(Ejes.end(), Vias.EjesDeZonas.begin(), Vias.EjesDeZonas.end());
		std::vector<EjeVia> Franjas;
		for (const EjeVia& E : Ejes) franjas_de_eje(Franjas, E, Vias.Ano);
		// The towns' streets, thousands, of which a cell's list keeps those that come within a kilometre of it:
		// what reads the list (its plants and ground cover) asks only for axes within some 50 m of a point of
		// the cell, and the list is kept with the cell.
		const auto Cerca = [&](const EjeVia& E) { return !bConVentana || eje_en_la_ventana(E, X, Y, X + 1000000, Y + 1000000, E.SemiAncho + 1000000); };
		if (Vias.EjesDePueblos) std::copy_if(Vias.EjesDePueblos->begin(), Vias.EjesDePueblos->end(), std::back_inserter(Ejes), Cerca);
		Ejes.insert(Ejes.end(), Franjas.begin(), Franjas.end());
		Ejes.insert(Ejes.end(), Vias.Corredores.begin(), Vias.Corredores.end());
		return Ejes;
	}
}
