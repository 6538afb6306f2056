/*
 * Estimates what the municipality's farming brings in a year: crop processing value, sales, wages,
 * water and livestock, set against an income reference that grows with the population. The second
 * overload gathers the year's figures and technology dates, then calls the first. The technologies
 * on sale that day change yields and water use.
 */
#include "Campo/industria_agraria.h"

#include "Calendario/reloj.h"
#include "Campo/cadena_de_precios.h"
#include "Campo/cifras_de_la_industria.h"
#include "Campo/cultivos_de_mercado.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	const std::array<GanadoDelMunicipio, 4>& ganado_del_municipio()
	{
		static const std::array<GanadoDelMunicipio, 4> Tabla{{
			{"oveja segurena", 600, 15, 0, 0, "matadero comarcal; lana"},
			{"cabra murciano-granadina", 300, 8, 500, 0, "queseria"},
			{"cerdo de cebo", 2000, 225, 0, 0, "matadero y embutidos"},
			{"gallina ponedora", 1000, 1, 0, 280, "huevos para la tienda y el mercado"},
		}};
		return Tabla;
	}

	double cosecha_por_hectarea(const CultivoDeMercado& K, int32_t A, int32_t B, bool T101, bool T102, bool T104)
	{
		// Rainfed yield follows A / 300 within limits, so 240 gives 0.8 of the base.
		if (!K.Regadio) return K.KgPorHectarea * std::clamp(double(A) / 300.0, 0.3, 1.4) * (T102 ? 1.25 : 1.0);
		double W = double(B) / 1000.0;
		if (T104) W = std::max(W, 1.0);
		// Irrigated yield keeps 0.4 even without water: B = 500 gives 0.7, and B beyond 1167 adds
		// nothing. T104 lifts a short supply to the level of B = 1000.
		return K.KgPorHectarea * std::min(0.6 * W + 0.4, 1.1) * (!K.Lenoso && T101 ? 2.0 : 1.0);
	}

	IndustriaAgraria industria_agraria(int32_t A, int32_t B, const std::array<int32_t, 7>& Dias, int32_t Dia, int32_t Habitantes)
	{
		// Ids start at 101, so 101 reads slot 0; a day of -1 means not on sale.
		const auto en_venta = [&](int32_t Id) { const int32_t D = Dias[size_t(Id - 101)]; return D != -1 && D <= Dia; };
		const bool T101 = en_venta(101), T102 = en_venta(102), T103 = en_venta(103), T104 = en_venta(104);
		IndustriaAgraria R;
		const auto Cultivos = cultivos_de_mercado();
		for (size_t C = 0; C < Cultivos.size(); ++C)
		{
			const CultivoDeMercado& K = Cultivos[C];
			// Areas are matched to crops by position, so the two tables must keep the same order.
			const double H = HectareasDelPlanAgrario[C];
			const double Q = cosecha_por_hectarea(K, A, B, T101, T102, T104);
			R.valor_de_transformacion += double(K.CifraDeIndustria) * H * Q;
			R.jornales += double(K.JornalesPorHectarea) * H;
			R.ventas += double(K.Precio) * H * Q * 0.01;
			double Agua = K.AguaPorHectarea;
			// The savings multiply: a non-woody crop with both technologies uses 0.4 * 0.85 = 0.34
			// of its water.
			if (!K.Lenoso && T101) Agua *= 0.4;
			if (T103) Agua *= 0.85;
			R.agua += H * Agua;
		}
		// Each herd adds its yield per head at fixed values: 600 sheep at 15 of meat make 600 * 15
		// * 2500 = 22,500,000.
		for (const GanadoDelMunicipio& G : ganado_del_municipio())
			R.valor_ganadero += (double(G.Carne) * 2500.0 + double(G.Leche) * 700.0 + double(G.Huevos) * 80.0) * G.Cabezas;
		R.renta_de_referencia = double(Habitantes) * 912500.0;
		// With no inhabitants the weight is 0 rather than a division by zero.
		R.peso_agrario = R.renta_de_referencia > 0.0 ? (R.valor_ganadero + R.valor_de_transformacion) / R.renta_de_referencia : 0.0;
		return R;
	}

	IndustriaAgraria industria_agraria(const Curso& C, const RegistroDelCurso& Registro, int32_t Dia, int32_t Habitantes)
	{
		const int32_t Anio = ano_de_365_dias(Dia);
		CifrasDeIndustria Cifras;
		cifras_de_la_industria(Cifras, C, Anio);
		return industria_agraria(Cifras.Primera, Cifras.Segunda, tecnologias_agrarias(Registro, Dia), Dia, Habitantes);
	}

	double avance_de_la_jornada(const VentanaDeLabor& V, double T)
	{
		if (V.horas <= 0.0) return T >= V.inicio ? 1.0 : 0.0;
		// Work stops from 14 to 16 and ends at 21. Starting at 8 with 8 hours to do, 17 o'clock
		// gives 6 + 1 = 7 hours, or 0.875.
		const double Hechas = std::max(std::min(T, 14.0) - V.inicio, 0.0) + std::max(std::min(T, 21.0) - 16.0, 0.0);
		return std::clamp(std::min(Hechas, V.horas) / V.horas, 0.0, 1.0);
	}
}
