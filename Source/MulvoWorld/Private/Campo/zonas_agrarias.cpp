/*
 * Classifies map nodes into farming zones, then derives from a zone the starting soil of a plot
 * and the weather of a given day. Random draws are keyed by a seed, a fixed number per purpose
 * and, for weather, the day or year, so days can be asked for in any order.
 */
#include "Campo/zonas_agrarias.h"

#include "Geo/azar_de_tres.h"
#include "Campo/calendario_agrario.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/provincias.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// The soil a zone gives a new plot, before the plot's own draws.
		struct SueloTipico
		{
			std::uint8_t Textura;
			double MateriaOrganica, NitrogenoMineral, Fosforo, Potasio, Ph, Profundidad;
		};

		// Rows are indexed by zone number and must follow that order; the extra last row catches
		// any number out of range.
		constexpr SueloTipico Suelos[NumZonasAgrarias + 1] = {
			{3, 1.3, 35, 10, 180, 8.0, 0.6},
			{4, 1.5, 40, 12, 300, 8.2, 1.0},
			{2, 1.8, 50, 18, 200, 8.1, 1.0},
			{1, 1.2, 45, 25, 250, 8.2, 0.8},
			{2, 4.0, 50, 8, 120, 5.4, 0.8},
			{1, 1.5, 30, 6, 110, 5.6, 0.5},
			{2, 2.5, 40, 9, 150, 6.8, 0.6},
			{2, 1.5, 40, 12, 180, 7.5, 1.0}, // any other zone
		};

		bool es_provincia_de_dehesa(std::string_view Nombre)
		{
			// The match is exact, so these spellings must equal the province table's, without
			// accents.
			return Nombre == "Salamanca" || Nombre == "Caceres" || Nombre == "Badajoz" || Nombre == "Huelva";
		}
	}

	ZonaAgraria zona_agraria_de_nodo(std::int64_t I, std::int64_t J)
	{
		const Provincia& P = provincia_de(semilla_de_provincia(I, J));
		const std::int64_t Region = P.Comunidad;
		const std::uint8_t T = clase_de_terreno(I, J);
		// The wet field is tested before the coast: a wet coast is the humid northern fringe.
		if (T == TerrenoAlto) return ZonaMontana;
		if (campo_suave_de_nodo(I, J) >= 900) return ZonaCornisaHumeda;
		if (T == TerrenoCostero) return ZonaLitoral;
		// Tested before the lowland switch, so low ground in these provinces stays dehesa and
		// never becomes irrigated land.
		if (Region == 2 || es_provincia_de_dehesa(P.Nombre)) return ZonaDehesa;
		if (T == TerrenoBajo)
		{
			switch (Region)
			{
			case 3: return ZonaCampina;
			case 4:
			case 7:
			case 12:
			case 13: return ZonaVegaDeRegadio;
			case 5:
			case 6: return ZonaLitoral;
			default: return ZonaMesetaDeSecano; // 8 to 11 and the rest
			}
		}
		return Region == 3 ? ZonaCampina : ZonaMesetaDeSecano;
	}

	Cultivo suelo_de_zona(std::uint8_t Zona, std::uint64_t Semilla)
	{
		const SueloTipico& S = Suelos[Zona < NumZonasAgrarias ? Zona : NumZonasAgrarias];
		Cultivo C;
		C.Textura = S.Textura;
		// For draws from 0 to 1 the factor runs from 0.85 to 1.15; each property has its own
		// index, so they vary independently.
		C.MateriaOrganica = S.MateriaOrganica * (0.85 + 0.3 * azar_de_tres(Semilla, 1505, 1));
		C.NitrogenoMineral = S.NitrogenoMineral * (0.85 + 0.3 * azar_de_tres(Semilla, 1505, 2));
		C.Fosforo = S.Fosforo * (0.85 + 0.3 * azar_de_tres(Semilla, 1505, 3));
		C.Potasio = S.Potasio * (0.85 + 0.3 * azar_de_tres(Semilla, 1505, 4));
		C.Ph = S.Ph + (azar_de_tres(Semilla, 1505, 5) - 0.5) * 0.6;
		C.Profundidad = S.Profundidad * (0.85 + 0.3 * azar_de_tres(Semilla, 1505, 6));
		// Comes last because CapacidadDeAgua is called on the plot once its soil is filled in.
		C.Agua = 0.4 * C.CapacidadDeAgua();
		return C;
	}

	double valor_del_dia(const std::array<double, 12>& V, std::int32_t Dia)
	{
		const std::int32_t A = dia_del_ano_agrario(Dia);
		const std::int32_t I = mes_del_dia_del_ano(A);
		const auto Medio = [](std::int32_t Mes) {
			return double(PrimerDiaDelMesAgrario[std::size_t(Mes)]) + double(DiasDelMesAgrario[std::size_t(Mes)]) / 2.0;
		};
		const double Mi = Medio(I);
		const bool Despues = A >= Mi;
		const std::int32_t J = Despues ? (I + 1) % 12 : (I + 11) % 12;
		double Mj = Medio(J);
		// Moves the neighbouring month into the adjacent year so the distance stays about a month.
		// With centres 15.5 and 349.5, day 5 uses -15.5 and a weight of 10.5/31 = 0.34.
		if (Despues && J < I) Mj += 365.0;
		if (!Despues && J > I) Mj -= 365.0;
		return V[std::size_t(I)] + (double(A) - Mi) / (Mj - Mi) * (V[std::size_t(J)] - V[std::size_t(I)]);
	}

	// The floor of 1 also keeps tiempo_de_campo from dividing by zero in a month without rain.
	double dias_de_lluvia(double P) { return std::clamp(P / 8.0, 1.0, 20.0); }

	TiempoDeCampo tiempo_de_campo(std::uint8_t Zona, std::uint64_t S, std::int32_t Dia)
	{
		const ClimaDeZona& Clima = clima_de_zona(Zona);
		// A wet or dry year for the whole zone; days -364 to 364 share year 0.
		const std::uint64_t Ano = std::uint64_t(std::int64_t(Dia / 365));
		// Two summed draws favour middling years; the factor spans 0.55 to 1.45 and averages 1.
		const double Humedo = (azar_de_tres(S, 43425, Ano) + azar_de_tres(S, 43424, Ano)) * 0.45 + 0.55;
		const std::int32_t Mes = mes_del_dia_del_ano(dia_del_ano_agrario(Dia));
		const double N = double(DiasDelMesAgrario[std::size_t(Mes)]);
		const double P = Clima.Precipitacion[std::size_t(Mes)];
		const std::uint64_t D = std::uint64_t(std::int64_t(Dia));

		TiempoDeCampo T;
		T.Temperatura = (azar_de_tres(S, 2019, D) - 0.5) * 4.0 + valor_del_dia(Clima.Temperatura, Dia);
		const double DiasDeLluvia = dias_de_lluvia(P);
		T.Evapotranspiracion = Clima.Evapotranspiracion[std::size_t(Mes)] / N;
		// Chance and amount balance so that a month averages P * Humedo. With P = 40 and 30 days,
		// rain falls on 5 days, a chance of 1/6, at about 8 each.
		if (azar_de_tres(S, 17, D) < DiasDeLluvia / N)
		{
			T.Lluvia = (azar_de_tres(S, 18, D) * 1.4 + 0.3) * Humedo * P / DiasDeLluvia;
			T.Evapotranspiracion *= 0.5;
		}
		return T;
	}
}
