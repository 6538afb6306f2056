/*
 * Decides how the map's base layers look: colours, widths and the places of dashes. The functions
 * draw nothing and keep no changing state, so the same input gives the same answer.
 */
#include "capas_base_de_la_carta.h"

#include <algorithm>
#include <cmath>

namespace mulvo::ui
{
	EstiloDeTramoDeCarta estilo_de_tramo_de_carta(uint64_t Clase)
	{
		static const EstiloDeTramoDeCarta Estilos[5] = {
			{4.f, FLinearColor(0.8f, 0.15f, 0.1f, 1.f)},   {3.f, FLinearColor(0.95f, 0.5f, 0.12f, 1.f)},
			{2.f, FLinearColor(0.95f, 0.85f, 0.25f, 1.f)}, {1.5f, FLinearColor(0.95f, 0.95f, 0.92f, 1.f)},
			{1.f, FLinearColor(0.55f, 0.42f, 0.3f, 1.f)},
		};
		// Classes above 4 share the last style.
		return Estilos[std::min<uint64_t>(Clase, 4)];
	}

	FLinearColor color_de_linea_de_carta(const std::vector<uint8_t>& Tipos, size_t J)
	{
		// A line without a type counts as 0 and gets the purple at the end.
		const uint8_t Tipo = J < Tipos.size() ? Tipos[J] : 0;
		if (Tipo == 1) return FLinearColor(0.05f, 0.05f, 0.05f, 1.f);
		if (Tipo == 2) return FLinearColor(0.85f, 0.15f, 0.15f, 1.f);
		return FLinearColor(0.55f, 0.15f, 0.75f, 1.f);
	}

	float grosor_de_obras_en_carta(double MetrosPorPixel)
	{
		// Written as a negation so that NaN gives 0 too.
		if (!(MetrosPorPixel <= 12.5)) return 0.f;
		return MetrosPorPixel <= 2.5 ? 3.f : 1.5f;
	}

	FLinearColor color_de_lote_de_carta(uint8_t Marca, uint8_t Subtipo, uint8_t Tipo)
	{
		// The types listed here win over Marca, and Marca wins over Subtipo.
		switch (Tipo)
		{
		case 4: return FLinearColor(0.35f, 0.3f, 0.25f, 0.9f);
		case 5: return FLinearColor(0.55f, 0.3f, 0.75f, 0.95f);
		case 2: return FLinearColor(0.8f, 0.78f, 0.72f, 0.9f);
		case 3: return FLinearColor(0.6f, 0.44f, 0.28f, 0.9f);
		default: break;
		}
		if (Marca) return FLinearColor(0.62f, 0.62f, 0.6f, 0.9f);
		if (Subtipo == 2) return FLinearColor(0.55f, 0.6f, 0.68f, 0.9f);
		return FLinearColor(0.78f, 0.45f, 0.35f, 0.9f);
	}

	// Dashes of 8 every 14. With Largo 100 and a window from 20 to 50, the first start is 14,
	// giving 14 to 22, 28 to 36 and 42 to 50.
	std::vector<std::pair<double, double>> guiones_de_segmento(double Largo, double Desde, double Hasta)
	{
		std::vector<std::pair<double, double>> Guiones;
		Hasta = std::min(Hasta, Largo);
		if (!(Largo > 0) || !(Hasta >= Desde)) return Guiones;
		// The dashes keep their places along the whole segment; only those reaching the window are made.
		for (double P = std::max(0.0, std::floor((Desde - 8) / 14) * 14 + 14); P < Hasta; P += 14) Guiones.emplace_back(P, std::min(P + 8, Largo));
		return Guiones;
	}

	std::vector<std::pair<double, double>> guiones_de_senda(double Largo)
	{
		std::vector<std::pair<double, double>> Guiones;
		if (!(Largo > 0)) return Guiones;
		// The last dash is cut at the end: a length of 10 gives 0 to 4 and 8 to 10.
		for (double P = 0; P < Largo; P += 8) Guiones.emplace_back(P, std::min(P + 4.0, Largo));
		return Guiones;
	}
}
