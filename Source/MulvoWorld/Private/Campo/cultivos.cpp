/*
 * Models one plot day by day: soil water, nitrogen and organic matter on one side, the growth of
 * the crop standing on it on the other. Sembrar resets the crop's sums, AvanzarDia adds a day of
 * weather to them, and Cosechar turns them into a yield and charges the soil for what was removed.
 * The soil carries over from one crop to the next. Stress, heat and growth accumulate, so the days
 * must be fed once each and in order.
 */
#include "Campo/cultivos.h"

#include "Campo/calendario_agrario.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	const FichaDeCultivo* ficha_de_cultivo(std::int32_t Indice)
	{
		return Indice >= 0 && Indice < NumCultivos ? &catalogo_de_cultivos()[std::size_t(Indice)] : nullptr;
	}

	std::int32_t indice_de_cultivo(std::string_view Clave)
	{
		if (Clave.empty()) return -1;
		const auto Catalogo = catalogo_de_cultivos();
		for (std::int32_t I = 0; I < NumCultivos; ++I)
			if (Catalogo[std::size_t(I)].Clave == Clave) return I;
		return -1;
	}

	std::string_view texto_de_etapa(EtapaDeCultivo Etapa)
	{
		static constexpr std::string_view Textos[] = {
			"sin cultivo", "sembrado", "nacido", "en desarrollo", "en flor", "madurando", "maduro", "en reposo",
		};
		return Etapa < std::size(Textos) ? Textos[Etapa] : "?";
	}

	EtapaDeCultivo etapa_por_grados(const FichaDeCultivo& F, double G)
	{
		// With emergence at 100, flowering at 1000 and ripeness at 2000, the stages change at 100,
		// 600, 1000, 1150 and 2000.
		if (G < F.GradosNascencia) return EtapaSembrado;
		if (G < 0.6 * F.GradosFloracion) return EtapaNacido;
		if (G < F.GradosFloracion) return EtapaEnDesarrollo;
		if (G < F.GradosFloracion + 0.15 * (F.GradosMadurez - F.GradosFloracion)) return EtapaEnFlor;
		if (G < F.GradosMadurez) return EtapaMadurando;
		return EtapaMaduro;
	}

	double factor_de_agua(const FichaDeCultivo& F, double Usada, double Demanda)
	{
		// Before any demand has built up there is no stress; the negated test catches NaN as well.
		if (!(Demanda > 0)) return 1.0;
		// Ky scales the shortfall: half the demand met with Ky 1.2 gives 1 - 0.5 * 1.2 = 0.4.
		return std::clamp(1.0 - (1.0 - Usada / Demanda) * F.Ky, 0.0, 1.0);
	}

	double Cultivo::CapacidadDeAgua() const
	{
		static constexpr double PorTextura[] = {70, 120, 170, 190, 200};
		return (Textura < std::size(PorTextura) ? PorTextura[Textura] : 150.0) * Profundidad;
	}

	EstadoDeHumedadDelSuelo Cultivo::EstadoDeHumedad() const
	{
		const double C = CapacidadDeAgua();
		if (Agua < 0.2 * C) return SueloSeco;
		// W is 0 at 25 below capacity and 1 at capacity. With C = 170 the soil is dry under 34,
		// wet above 160 and waterlogged above 167.5.
		const double W = (Agua - (C - 25.0)) * 0.04;
		if (W > 0.9) return SueloEncharcado;
		if (W > 0.6) return SueloMojado;
		return SueloTempero;
	}

	double Cultivo::ExcesoDeAgua() const { return std::max(Agua - (CapacidadDeAgua() - 25.0), 0.0) * 0.04; }

	void Cultivo::AvanzarDia(std::int32_t Dia, const TiempoDeCampo& Tiempo, double Riego)
	{
		const FichaDeCultivo* R = Ficha();
		const std::int32_t DiaDelAno = dia_del_ano_agrario(Dia);
		const double C = CapacidadDeAgua();
		const double T = Tiempo.Temperatura, E0 = Tiempo.Evapotranspiracion;

		// A dormant tree or vine starts its year on its bud-burst day.
		if (R && R->Grupo == GrupoLenoso && DiaDelAno == R->DiaDeBrotacion && Etapa != EtapaSinCultivo)
		{
			// The bud-burst test is for equality, so a run of days that skips that one leaves the
			// plant in its old stage until the next year.
			Etapa = EtapaNacido;
			Grados = 0;
			DiasDeCultivo = 0;
			EtMaxima = EtReal = NitrogenoAbsorbido = Perdidas = DanoPorCalor = 0;
		}

		double W = Agua + Tiempo.Lluvia + Riego;
		// What exceeds capacity drains before the crop drinks; D is kept because the nitrogen
		// leaching further down depends on it.
		const double D = W > C ? W - C : 0.0;
		W = std::min(W, C);
		Drenaje += D;

		if (R && Etapa >= EtapaNacido && Etapa <= EtapaMadurando)
		{
			// The crop coefficient follows the share of thermal time done: flat to 0.15, rising to
			// 0.45, level to 0.75, then moving to its final value at 1. With KcInicial 0.3 and
			// KcMedio 1.1, U = 0.3 gives 0.7.
			const double U = Grados / R->GradosMadurez;
			double Kc = R->KcMedio;
			if (U < 0.15) Kc = R->KcInicial;
			else if (U < 0.45) Kc = R->KcInicial + (R->KcMedio - R->KcInicial) * (U - 0.15) / 0.3;
			else if (U >= 0.75) Kc = R->KcMedio + (R->KcFinal - R->KcMedio) * std::min((U - 0.75) * 4.0, 1.0);
			const double Demanda = Kc * E0;
			// Uptake is unrestricted down to half the capacity and then falls in proportion: a
			// quarter full meets half the demand.
			const double Estres = std::clamp(2.0 * W / C, 0.0, 1.0);
			const double Usada = std::min(Demanda * Estres, W);
			W -= Usada;
			EtMaxima += Demanda;
			EtReal += Usada;
		}
		else
		{
			// Bare or idle soil: ploughed land dries far less; standing water above field capacity goes first.
			const double E = E0 * (Labrado ? 0.03 : 0.25) * W / C + std::min(0.9 * E0, std::max(W - (C - 25.0), 0.0));
			W = std::max(W - E, 0.0);
		}
		Agua = W;

		// Organic nitrogen mineralises at 2.2 % a year at 20 degrees, doubling every 10 degrees.
		const double F = T > 0 ? std::pow(2.0, (T - 20.0) * 0.1) : 0.0;
		// Moisture stops limiting mineralisation at 60 % of capacity, and a dry soil still keeps a
		// tenth of the rate.
		const double Q = std::clamp((1.6666666666666667 / C) * W, 0.1, 1.0);
		// The last factor is 0.022 * 2025 / 365, so dividing M by 2025 below takes one day's share
		// of the yearly 2.2 % off the organic matter. Change both numbers together.
		const double M = F * Q * MateriaOrganica * 0.12205479452054793;
		NitrogenoMineral += M;
		MateriaOrganica -= M / 2025.0;
		NitrogenoMineralizado += M;

		if (D > 0)
		{
			// Drainage carries off mineral nitrogen in proportion, half of it at most: D = 34 with
			// C = 170 takes a fifth, today's mineralised nitrogen included.
			const double L = std::min(D / C, 0.5) * NitrogenoMineral;
			NitrogenoMineral -= L;
			NitrogenoLavado += L;
		}

		// The soil steps above run on fallow and dormant days too; only growth stops here.
		if (!R || Etapa == EtapaSinCultivo || Etapa == EtapaEnReposo) return;
		++DiasDeCultivo;
		const double Dd = std::max(T - R->TemperaturaBase, 0.0);
		if (Etapa == EtapaSembrado && W < 0.25 * C) return; // the seed waits for moisture
		if (Etapa == EtapaMaduro)
		{
			// A ripe crop left standing loses 0.3 points a day, reaching the 60 % cap after 200
			// days.
			Perdidas = std::min(Perdidas + 0.003, 0.6);
			return;
		}

		// Frost strikes only emerged, non-woody crops with a base temperature of 6 or more.
		const bool Helada = R->TemperaturaBase >= 6 && R->Grupo != GrupoLenoso && Etapa != EtapaSembrado && T < 3;
		const bool Vieja = R->Grupo != GrupoLenoso && !(R->GradosPorCorte > 0) && Dia - DiaDeSiembra > 330;
		if (Helada || Vieja)
		{
			Malogrado = 1;
			// Under three quarters of ripeness the crop is gone and the plot is free, though still
			// remembered for counting repetitions. Past that point it stays as ripe, and Malogrado
			// makes Cosechar pay only the share reached.
			if (Grados < 0.75 * R->GradosMadurez)
			{
				CultivoAnterior = IndiceDeCultivo;
				IndiceDeCultivo = -1;
				Etapa = EtapaSinCultivo;
				Grados = 0;
			}
			else
				Etapa = EtapaMaduro;
			return;
		}

		// Winter cereals, legumes and rape develop by day length until they flower.
		double G = 1.0;
		if ((R->Grupo == GrupoCereal || R->Grupo == GrupoLegumbre || R->Clave == "colza") && Grados < R->GradosFloracion)
		{
			const double S = std::sin((DiaDelAno - 79) * 0.01721420632103996);
			// G is about 0.53 at S = -1, 0.74 at 0 and 0.89 at 1, so the same warmth counts for
			// least on the shortest days.
			G = std::clamp(1.0 - (0.256 - 0.0912 * S - (0.0912 - 0.03249 * S) * S), 0.3, 1.0);
		}
		Grados += G * Dd;
		// The stage is refreshed before the heat test, which must see today's stage.
		Etapa = etapa_por_grados(*R, Grados);

		if (R->Grupo == GrupoCereal && (Etapa == EtapaEnFlor || Etapa == EtapaMadurando) && T > 25)
			DanoPorCalor = std::min(DanoPorCalor + (T - 25.0) * 0.01, 0.5);

		if (!R->Leguminosa)
		{
			// The whole need is taken up by 1.1 times the flowering thermal time.
			const double Parte = std::clamp((0.9090909090909091 / R->GradosFloracion) * Grados, 0.0, 1.0);
			// The need is a running total less what was already taken, so a day short of nitrogen
			// can be made up later. The soil gives at most 90 % of its mineral nitrogen in a day.
			const double Necesidad = factor_de_agua(*R, EtReal, EtMaxima) * R->ExtraccionN * R->RendimientoMaximo * Parte - NitrogenoAbsorbido;
			const double Absorbido = std::min(std::max(Necesidad, 0.0), 0.9 * NitrogenoMineral);
			NitrogenoMineral -= Absorbido;
			NitrogenoAbsorbido += Absorbido;
		}
	}

	void Cultivo::Sembrar(std::int32_t Indice, std::int32_t Dia)
	{
		// Compared with the crop that last left the plot, so a third sowing in a row of the same
		// harvested crop counts 2.
		Repeticiones = Indice == CultivoAnterior ? Repeticiones + 1 : 0;
		IndiceDeCultivo = Indice;
		DiaDeSiembra = Dia;
		DiasDeCultivo = 0;
		Grados = 0;
		EtMaxima = EtReal = NitrogenoAbsorbido = Perdidas = DanoPorCalor = 0;
		Malogrado = 0;
		const FichaDeCultivo* R = ficha_de_cultivo(Indice);
		// Woody plants wait at rest until AvanzarDia meets their bud-burst day.
		Etapa = R && R->Grupo == GrupoLenoso ? EtapaEnReposo : EtapaSembrado;
	}

	std::uint8_t Cultivo::EstadoDeMadurez() const
	{
		const FichaDeCultivo* R = Ficha();
		if (!R || Etapa == EtapaSinCultivo || Etapa == EtapaEnReposo || !(R->GradosMadurez > 0)) return 0;
		if (Etapa == EtapaMaduro || Grados >= R->GradosMadurez) return 3;
		const double U = Grados / R->GradosMadurez;
		if (U < 0.2) return 0;
		// Days left are projected from the mean pace so far: 50 days at U = 0.8 leave 12.5, which
		// still returns 3. The return for U below 0.2 keeps this division away from zero.
		const double Quedan = double(DiasDeCultivo) * (1.0 - U) / U;
		return Quedan <= 12.5 ? 3 : Quedan <= 25.0 ? 2 : 1;
	}

	FactoresDeRendimiento Cultivo::FactoresDeRendimiento(std::int32_t Dia) const
	{
		// The method hides the type of the same name, hence the struct keyword.
		struct FactoresDeRendimiento F;
		const FichaDeCultivo* R = Ficha();
		if (!R) return F;
		F.Agua = factor_de_agua(*R, EtReal, EtMaxima);
		if (!R->Leguminosa)
		{
			const double Necesidad = R->ExtraccionN * R->RendimientoMaximo * F.Agua;
			if (Necesidad > 0) F.Nitrogeno = std::clamp(NitrogenoAbsorbido / Necesidad, 0.0, 1.0);
		}
		// Phosphorus stops limiting at 15 and potassium at 150.
		F.Fosforo = std::clamp(0.55 + 0.03 * Fosforo, 0.3, 1.0);
		F.Potasio = std::clamp(0.65 + 0.0023333333333333335 * Potasio, 0.3, 1.0);
		// V is how far the pH lies outside the crop's range, negative inside it: one unit outside
		// gives a factor of 0.7.
		const double V = std::max(Ph - R->PhMaximo, R->PhMinimo - Ph);
		if (V > 0) F.Ph = std::max(1.0 - 0.3 * V, 0.2);
		if (Repeticiones > 0 && R->Grupo != GrupoLenoso && R->Grupo != GrupoForraje) F.Repeticion = std::max(1.0 - 0.1 * Repeticiones, 0.75);
		F.Compactacion = std::clamp(1.0 - 0.25 * Compactacion, 0.0, 1.0);
		if (R->Grupo == GrupoLenoso)
		{
			// Whole years since planting. With AnosHastaCosecha = 4 a tree yields nothing through
			// year 3, then 0.35, 0.57, 0.79 and full from year 7.
			const std::int32_t Anos = (Dia - DiaDeSiembra) / 365;
			F.Edad = Anos < R->AnosHastaCosecha ? 0.0 : std::min((Anos - R->AnosHastaCosecha) * 0.22 + 0.35, 1.0);
		}
		F.Perdidas = 1.0 - Perdidas;
		F.Calor = 1.0 - DanoPorCalor;
		return F;
	}

	double Cultivo::RendimientoEsperado(std::int32_t Dia) const
	{
		const FichaDeCultivo* R = Ficha();
		if (!R) return 0.0;
		const struct FactoresDeRendimiento F = FactoresDeRendimiento(Dia);
		// Only the scarcest nutrient counts, so 0.6, 0.9 and 1 give 0.6; the other factors
		// multiply.
		return R->RendimientoMaximo * F.Agua * std::min({F.Nitrogeno, F.Fosforo, F.Potasio}) * F.Ph * F.Repeticion * F.Compactacion * F.Edad *
			F.Perdidas * F.Calor;
	}

	CosechaDeCultivo Cultivo::Cosechar(std::int32_t Dia, bool PajaRetirada)
	{
		CosechaDeCultivo K;
		const FichaDeCultivo* R = Ficha();
		if (!R || Etapa == EtapaSinCultivo || Etapa == EtapaSembrado || Etapa == EtapaEnReposo) return K;

		const double Madurez = std::clamp(Grados / R->GradosMadurez, 0.0, 1.0);
		double Parte = 0.0;
		// Forage pays its ripeness at any time; other crops give nothing under 0.75.
		if (R->Grupo == GrupoForraje) Parte = Madurez;
		else if (Madurez >= 0.75) Parte = Malogrado ? Madurez : 1.0;

		// Read the yield before the resets below: it depends on the crop index and sums they
		// clear.
		K.Rendimiento = RendimientoEsperado(Dia) * Parte;
		K.Paja = K.Rendimiento * R->PajaPorTonelada;
		K.N = K.Rendimiento * R->ExtraccionN;
		// Straw left on the plot keeps a fifth of the phosphorus and 65 % of the potassium there.
		K.P = K.Rendimiento * R->ExtraccionP * (PajaRetirada ? 1.0 : 0.8);
		K.K = K.Rendimiento * R->ExtraccionK * (PajaRetirada ? 1.0 : 0.35);
		Fosforo = std::max(Fosforo - K.P / 30.0, 1.0);
		Potasio = std::max(Potasio - K.K / 15.0, 20.0);
		if (!PajaRetirada && K.Paja > 0) MateriaOrganica += K.Paja / 270.0; // the straw ploughed in
		if (R->Leguminosa && R->Grupo == GrupoLegumbre) NitrogenoMineral += 35.0;

		if (R->GradosPorCorte > 0)
		{
			// A cut crop grows back instead of ending: ripeness at 1000 with 600 per cut restarts
			// it at 400, but never before emergence.
			Grados = std::max(R->GradosMadurez - R->GradosPorCorte, R->GradosNascencia);
			Etapa = etapa_por_grados(*R, Grados);
			EtMaxima = EtReal = NitrogenoAbsorbido = 0;
		}
		else if (R->Grupo == GrupoLenoso)
		{
			Etapa = EtapaEnReposo;
			Perdidas = 0;
		}
		else
		{
			CultivoAnterior = IndiceDeCultivo;
			IndiceDeCultivo = -1;
			Etapa = EtapaSinCultivo;
			Grados = 0;
			Labrado = 0;
		}
		return K;
	}
}
