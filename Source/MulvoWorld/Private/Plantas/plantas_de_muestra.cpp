#include "Plantas/plantas_de_muestra.h"

#include "RedVial/peajes.h"
#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/ayudas_planas.h"
#include "Terreno/ruido.h"
#include "RedVial/altura_en_celda.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		// The origin the cell's samples are measured from: its first sample lies 31,250 mm
		// inside the cell's corner on both axes.
		void origen_de_celda(const MallaCelda& Celda, std::int64_t& Ox, std::int64_t& Oy)
		{
			Ox = Celda.CeldaX * 1000000 + 31250 - Celda.Muestras[0].X;
			Oy = Celda.CeldaY * 1000000 + 31250 - Celda.Muestras[0].Y;
		}

		bool en_agua(std::int64_t Gx, std::int64_t Gy)
		{
			SueloConAguas W;
			suelo_con_aguas(W, Gx, Gy, altura_procedural(Gx, Gy), false, 0.0);
			return W.EnAgua;
		}
	}

	bool sitio_libre_para_planta(const MallaCelda& Celda, std::uint8_t Tipo, std::uint64_t Hash, std::int64_t X, std::int64_t Y,
	                             const std::vector<Claro>& Claros, const std::vector<EjeVia>& Ejes, PlantaColocada& Planta)
	{
		for (const Claro& D : Claros)
			if (std::llabs(X - D.X) < D.Radio && std::llabs(Y - D.Y) < D.Radio) return false;
		const AlturaEnCelda Suelo = altura_en_celda(Celda, X, Y);
		if (!Suelo.Encontrada || Suelo.Bioma == 0 || junto_a_una_via(Ejes, X, Y) || Suelo.Altura < 0) return false;
		if (Tipo != 4)
		{
			if (Suelo.Terreno == static_cast<std::uint8_t>(TerrenoDeVia::Calzada)) return false;
			for (const EjeVia& E : Ejes)
				if (E.Clase == 8 && distancia_a_segmento(double(X), double(Y), {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)}) <
				                        double(E.SemiAncho))
					return false;
			// Seven in ten trees give way on steep slopes.
			if (Tipo <= 1 && Suelo.Pendiente > 600 && (Hash >> 52) % 10 < 7) return false;
		}
		// The water test reads the region's ground, the costliest: asked last.
		std::int64_t Ox, Oy;
		origen_de_celda(Celda, Ox, Oy);
		if (en_agua(Ox + X, Oy + Y)) return false;
		Planta.Tipo = Tipo;
		Planta.Clima = Suelo.Bioma;
		Planta.X = std::int32_t(X);
		Planta.Y = std::int32_t(Y);
		Planta.Z = Suelo.Altura;
		Planta.Rumbo = std::int32_t((Hash >> 24) % 36000);
		Planta.Variante = std::uint8_t((Hash >> 44) % 3);
		const std::int32_t F = std::int32_t((Hash >> 8) % 1001);
		Planta.Escala = Tipo == 3 ? F * 11 / 10 + 450 : (Tipo == 4 ? F * 6 / 10 + 700 : F * 55 / 100 + 750);
		return true;
	}

	std::vector<EjeVia> ejes_para_plantas(const std::vector<EjeVia>& Ejes, double X, double Y, double Radio)
	{
		// A point within Radio of (X, Y) is no nearer an axis than the centre's distance less Radio;
		// a metre to spare covers the rounding. The roads and paths as junto_a_una_via finds them, the
		// rivers (class 8) by their own width.
		std::vector<EjeVia> Salida;
		for (const EjeVia& E : Ejes)
		{
			if (E.Clase != 8) continue;
			const double Margen = double(E.SemiAncho) + Radio + 1000.0;
			if (X < double(std::min(E.X0, E.X1)) - Margen || X > double(std::max(E.X0, E.X1)) + Margen || Y < double(std::min(E.Y0, E.Y1)) - Margen ||
				Y > double(std::max(E.Y0, E.Y1)) + Margen)
				continue;
			if (distancia_a_segmento(X, Y, {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)}) < Margen) Salida.push_back(E);
		}
		std::vector<EjeVia> Vias = ejes_al_alcance(Ejes, X, Y, Radio);
		Salida.insert(Salida.end(), Vias.begin(), Vias.end());
		return Salida;
	}

	std::vector<PlantaColocada> plantas_de_muestra(const MallaCelda& Celda, const mulvo::GlobalCoord& Origen, std::int64_t Sx,
	                                               std::int64_t Sy, std::uint64_t Semilla, const std::vector<Claro>& Claros,
	                                               const std::vector<EjeVia>& Ejes)
	{
		std::vector<PlantaColocada> Plantas;
		// The sample's corner, relative to the origin.
		const std::int64_t C = 15625 * Sx - Origen.X, D = 15625 * Sy - Origen.Y;
		const AlturaEnCelda Centro = altura_en_celda(Celda, C + 7812, D + 7812);
		if (!Centro.Encontrada) return Plantas;
		const FichaDeVegetacion Ficha = ficha_de_vegetacion(Centro.Bioma);
		const std::int64_t T =
			aclarado_de_muestra(Semilla, div_piso(15625 * Sx, 62500), div_piso(15625 * Sy, 62500), Ficha.UmbralDeClaros);
		const std::int64_t G = (1000 - T / 2) * Ficha.DensidadMenuda;
		const std::uint64_t Sal = Semilla ^ 0x4e7baULL;
		const std::uint64_t H = mezcla_de_tres(Sal, Sx, Sy, 0);
		const std::int64_t Numero = G / 1000000 + (std::int64_t(H % 1000) < G / 1000 - 1000 * (G / 1000000) ? 1 : 0);
		for (std::int64_t K = 1; K <= Numero; ++K)
		{
			const std::uint64_t Hk = mezcla_de_tres(Sal, Sx, Sy, K);
			PlantaColocada P;
			if (sitio_libre_para_planta(Celda, 4, Hk, C + std::int64_t(Hk % 15625), D + std::int64_t((Hk >> 20) % 15625), Claros, Ejes, P))
				Plantas.push_back(P);
		}
		return Plantas;
	}
}
