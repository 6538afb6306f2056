#pragma once
// The field crops: the fixed catalogue of the 20 crops the farms grow, and
// the soil and crop state of one plot with its daily step, sowing, harvest
// and expected yield.
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	// The crop families the simulation's rules test.
	enum GrupoDeCultivo : std::uint8_t
	{
		GrupoCereal = 0,     // trigo, cebada, avena, centeno
		GrupoMaizArroz = 1,
		GrupoOleaginosa = 2, // girasol, colza
		GrupoLegumbre = 3,   // garbanzo, lenteja
		GrupoForraje = 4,    // alfalfa, pradera: cut, not harvested
		GrupoIndustrial = 5, // remolacha, algodon
		GrupoHortaliza = 6,  // patata, tomate
		GrupoLenoso = 7,     // olivo, vid, almendro
	};

	// One row of the catalogue. Thermal times are degree-days above TemperaturaBase;
	// days are days of year (a window whose start is above its end wraps over the new year).
	struct FichaDeCultivo
	{
		std::string_view Clave;
		std::string_view Nombre;
		GrupoDeCultivo Grupo;
		double TemperaturaBase;
		double GradosNascencia, GradosFloracion, GradosMadurez;
		std::int32_t InicioDeSiembra, FinDeSiembra;
		double TemperaturaDeSiembra;
		double RendimientoMaximo; // t/ha
		double Ky;
		double KcInicial, KcMedio, KcFinal;
		double ExtraccionN, ExtraccionP, ExtraccionK; // kg per tonne of yield
		std::uint8_t Leguminosa;
		double PhMinimo, PhMaximo;
		double PajaPorTonelada;
		std::int32_t AnosHastaCosecha; // woody crops
		std::int32_t DiaDeBrotacion;   // woody crops
		double GradosPorCorte;         // forage
	};

	inline constexpr std::int32_t NumCultivos = 20;

	std::span<const FichaDeCultivo, NumCultivos> catalogo_de_cultivos();
	// The row of a crop index; null outside 0..19.
	const FichaDeCultivo* ficha_de_cultivo(std::int32_t Indice);
	// The index whose key is exactly the text; -1 for none.
	std::int32_t indice_de_cultivo(std::string_view Clave);

	enum EtapaDeCultivo : std::uint8_t
	{
		EtapaSinCultivo = 0,
		EtapaSembrado = 1,
		EtapaNacido = 2,
		EtapaEnDesarrollo = 3,
		EtapaEnFlor = 4,
		EtapaMadurando = 5,
		EtapaMaduro = 6,
		EtapaEnReposo = 7, // a woody crop between harvest and bud burst
	};

	// "sin cultivo", "nacido" ...; "?" above 7.
	std::string_view texto_de_etapa(EtapaDeCultivo Etapa);
	EtapaDeCultivo etapa_por_grados(const FichaDeCultivo& F, double Grados);

	// The weather of one farm day.
	struct TiempoDeCampo
	{
		double Temperatura = 0;        // mean, degrees Celsius
		double Lluvia = 0;             // mm
		double Evapotranspiracion = 0; // reference, mm
	};

	// The factors of the law of the minimum, 1 when they do not limit.
	struct FactoresDeRendimiento
	{
		double Agua = 1, Nitrogeno = 1, Fosforo = 1, Potasio = 1, Ph = 1;
		double Repeticion = 1, Compactacion = 1, Edad = 1, Perdidas = 1, Calor = 1;
	};

	struct CosechaDeCultivo
	{
		double Rendimiento = 0; // t/ha
		double Paja = 0;        // t/ha
		double N = 0, P = 0, K = 0; // kg/ha exported
	};

	// Humidity states of the soil.
	enum EstadoDeHumedadDelSuelo : std::uint8_t
	{
		SueloSeco = 0,
		SueloTempero = 1,
		SueloMojado = 2,
		SueloEncharcado = 3,
	};

	// The soil and crop state of one plot.
	struct Cultivo
	{
		std::uint8_t Textura = 2; // 0..4
		double MateriaOrganica = 1.5; // %
		double NitrogenoMineral = 40; // kg N/ha
		double Fosforo = 12;
		double Potasio = 180;
		double Ph = 7.5;
		double Agua = 80; // mm available in the root zone
		double Compactacion = 0;
		double Profundidad = 1.0; // factor on the root-zone depth
		std::int32_t IndiceDeCultivo = -1;
		EtapaDeCultivo Etapa = EtapaSinCultivo;
		double Grados = 0;
		std::int32_t DiaDeSiembra = 0;
		std::int32_t DiasDeCultivo = 0; // days of the crop's current cycle (from sowing, or from bud burst for a woody crop)
		double EtMaxima = 0, EtReal = 0;
		double NitrogenoAbsorbido = 0;
		double Perdidas = 0;     // a ripe crop left standing
		double DanoPorCalor = 0; // heat in flower
		std::uint8_t Malogrado = 0; // cut short by frost or age
		std::int32_t CultivoAnterior = -1;
		std::int32_t Repeticiones = 0;
		double NitrogenoLavado = 0, NitrogenoMineralizado = 0;
		double Drenaje = 0;
		std::uint8_t Labrado = 0; // ploughed: less evaporation from bare soil

		double CapacidadDeAgua() const;
		EstadoDeHumedadDelSuelo EstadoDeHumedad() const;
		// Ripeness 0-3: 0 with no crop or in the first fifth of its cycle, then 1; 2 in the last 25 days of
		// the cycle and 3 in its last 12.5 days and once ripe. The days left are those of the crop's own
		// pace so far (its thermal time over its days of cycle).
		std::uint8_t EstadoDeMadurez() const;
		double ExcesoDeAgua() const;

		// One day of soil and crop under the day's weather, with that much irrigation (mm).
		void AvanzarDia(std::int32_t Dia, const TiempoDeCampo& Tiempo, double Riego);
		void Sembrar(std::int32_t IndiceDeCultivo, std::int32_t Dia);
		// 0 when crop row R can be planted on day of year A at T degrees; else 4 a crop stands,
		// 1 outside the planting window, 2 too cold, 3 waterlogged.
		std::uint8_t ImpedimentoDePlantar(std::int32_t R, std::int32_t A, double T) const;
		// Harvests or cuts the standing crop and leaves the field as it is after it.
		CosechaDeCultivo Cosechar(std::int32_t Dia, bool PajaRetirada);
		struct FactoresDeRendimiento FactoresDeRendimiento(std::int32_t Dia) const;
		// What the crop would yield if harvested on that day, t/ha.
		double RendimientoEsperado(std::int32_t Dia) const;

		const FichaDeCultivo* Ficha() const { return ficha_de_cultivo(IndiceDeCultivo); }
	};

	// The yield response to the water deficit.
	double factor_de_agua(const FichaDeCultivo& F, double Usada, double Demanda);
}
