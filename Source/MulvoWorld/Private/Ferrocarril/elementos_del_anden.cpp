/*
 * Lists the signs and boards that stand on a platform in a given year, with their texts and their
 * places along, above and across from the track. Nothing is drawn here: the year settles the
 * period and which kinds appear, and Poner turns each placement into a record. altura_de_punto is
 * separate and looks up the terrain height.
 */
#include "Ferrocarril/elementos_del_anden.h"

#include "Terreno/altura_del_suelo.h"

#include <cmath>

namespace mulvo::escena::ferrovia
{
	std::vector<ElementoDeAnden> elementos_del_anden(const AndenDeEstacion& A, double x, double s, const std::string& Estacion,
		const std::string& Final, const std::string& Linea, double Altitud, int32_t Ano, const std::array<std::string, 3>& Tablero)
	{
		const uint8_t Epoca = Ano <= 1940 ? 0 : (Ano <= 2004 ? 1 : 2);
		const double L1 = A.largo_de_carteles, L2 = A.largo_entre_finales;
		std::vector<ElementoDeAnden> R;
		auto Poner = [&](uint8_t Tipo, double Posicion, double Altura, double Lateral, std::array<std::string, 4> Textos = {})
		{
			ElementoDeAnden E;
			E.tipo = Tipo, E.epoca = Epoca, E.textos = std::move(Textos);
			// Callers give distances outwards from the track; s supplies the side.
			E.posicion = Posicion, E.altura = Altura, E.lateral = Lateral * s;
			// Both flags follow from the type, so they cannot disagree with it.
			E.espaciado = Tipo == CartelDeNombre || Tipo == CartelCada50 || Tipo == CartelCada45;
			E.de_extremo = Tipo == CartelDeFinal || Tipo == TableroDeTresTextos;
			R.push_back(std::move(E));
		};

		std::string Segunda;
		if (Epoca == 0) Segunda = "ALTITUD " + std::to_string(std::lround(Altitud)) + " m";
		else if (Epoca == 2) Segunda = Linea;
		// Every 40 m from 15 m inside the end: a length of 100 m gives signs at -35 and 5, and one
		// under 30 m gives none.
		for (double p = 15.0 - L1 / 2.0; p <= L1 / 2.0 - 15.0; p += 40.0)
			Poner(CartelDeNombre, x + p, 220.0, A.borde + A.ancho - 400.0, {Estacion, Segunda, "", ""});
		for (const double p : {1.0 - L2 / 2.0, L2 / 2.0 - 1.0}) Poner(CartelDeFinal, x + p, 300.0, A.borde + 1500.0, {Final, "", "", ""});
		const double Lateral = A.borde + A.ancho - 700.0;
		if (L1 > 150.0)
			for (double p = 25.0 - L1 / 2.0; p <= L1 / 2.0 - 25.0; p += 50.0) Poner(CartelCada50, x + p + 4.0, 110.0, Lateral);
		else
			for (const double p : {25.0 - L1 / 2.0, L1 / 2.0 - 25.0}) Poner(CartelCada50, x + p + 4.0, 110.0, Lateral);
		if (Ano >= 2003)
			for (double p = 35.0 - L1 / 2.0; p <= L1 / 2.0 - 35.0; p += 45.0) Poner(CartelCada45, x + p + 8.0, 110.0, Lateral);
		if (Ano >= 1990 && A.tablero_de_tres_textos)
			Poner(TableroDeTresTextos, x + 3.0, 290.0, A.borde + 2200.0, {Tablero[0], Tablero[1], Tablero[2], ""});
		return R;
	}
}

namespace mulvo::escena
{
	double altura_de_punto(double X, double Y) { return altura_procedural(std::int64_t(X), std::int64_t(Y)); }
}
