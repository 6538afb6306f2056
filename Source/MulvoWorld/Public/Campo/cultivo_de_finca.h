#pragma once
// The day state of an arable plot: its lasting profile (class, irrigation,
// rotation), its soil and crop, what the field looks like and the labours it
// has had; and the crop rotations of each agricultural zone.
#include "Campo/cultivos.h"
#include "Campo/tipos_de_labor.h"
#include "Campo/maquinaria.h"
#include "Campo/zonas_agrarias.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	enum ClaseDeFinca : std::uint8_t
	{
		FincaDeLaborArable = 0,
		FincaOlivar = 1,
		FincaVinedo = 2,
		FincaAlmendral = 3,
		FincaPrado = 4,
	};

	enum AspectoDeFinca : std::uint8_t
	{
		AspectoRastrojo = 0,
		AspectoPajaEnHileras = 1,
		AspectoPacas = 2,
		AspectoTierraAlzada = 3,
		AspectoTierraPreparada = 4,
		AspectoRecienSembrada = 5,
		AspectoCultivo = 6,
		AspectoArboleda = 7,
		AspectoPrado = 8,
	};

	// Why the labour due today was not done.
	enum MotivoDeEspera : std::uint8_t
	{
		EsperaNinguna = 0,
		EsperaEncharcado = 1,
		EsperaLluvia = 2,
		EsperaDemasiadoMojado = 3,
		EsperaSinTraccion = 4,
		EsperaSinPotencia = 5,
	};

	// "tierra de labor", "olivar" ...; "?" above 4.
	std::string_view texto_de_clase_de_finca(ClaseDeFinca Clase);
	// "rastrojo", "paja en hileras" ...; "?" above 8.
	std::string_view texto_de_aspecto(AspectoDeFinca Aspecto);

	struct LaborHecha
	{
		TipoDeLabor Labor = LaborNinguna;
		std::int32_t Dia = 0;      // farm day
		std::int32_t Cultivo = -1; // crop index at the end of that day
	};

	// The lasting character of a plot, drawn once from its identifier and zone.
	struct PerfilDeFinca
	{
		ClaseDeFinca Clase = FincaDeLaborArable;
		std::uint8_t Regadio = 0;
		std::array<std::string_view, 4> Rotacion{}; // crop keys by farming year; empty is fallow
		std::int64_t Anos = 1;
		std::uint8_t EmpacaLaPaja = 0;
		std::int32_t Tardanza = 3; // days to harvest after maturity
		std::int32_t Espera = 0;   // days into the sowing window before sowing
	};

	// One row of a zone's rotations: drawn by its weight out of 100.
	struct RotacionDeZona
	{
		std::int32_t Peso;
		ClaseDeFinca Clase;
		std::uint8_t Regadio;
		std::array<std::string_view, 4> Rotacion;
		std::int64_t Anos;
	};

	// The five rows of a zone; a value outside 0..6 reads zone 0.
	std::span<const RotacionDeZona, 5> rotaciones_de_zona(std::uint8_t Zona);

	struct CultivoDeFinca;

	// Whether a labour can be done today, and the compaction that doing it adds.
	struct ComprobacionDeLabor
	{
		MotivoDeEspera Motivo = EsperaNinguna;
		double Compactacion = 0;
	};
	using ComprobarLabor = ComprobacionDeLabor (*)(const CultivoDeFinca& Finca, TipoDeLabor Labor, std::int32_t Dia);

	struct CultivoDeFinca
	{
		std::uint64_t Semilla = 0; // the plot's identifier: every draw of the plot starts from it
		std::uint8_t Zona = 0;
		PerfilDeFinca Perfil;
		struct Cultivo Cultivo;
		AspectoDeFinca Aspecto = AspectoRastrojo;
		std::int32_t Pacas = 0;         // bales per hectare on the field
		double ParaEmpacar = 0;         // t/ha in windrows
		double UltimaCosecha = 0;       // t/ha
		std::vector<LaborHecha> Historial; // oldest first, at most 24
		TipoDeLabor LaborDeHoy = LaborNinguna;
		MotivoDeEspera Motivo = EsperaNinguna;
		TipoDeLabor LaborAplazada = LaborNinguna;

		// The step that one day of the plot takes under that day's weather.
		using PasoDelDia = std::function<void(CultivoDeFinca& Finca, std::int32_t Dia, const TiempoDeCampo& Tiempo)>;

		// Runs the plot from farm day Primero to Ultimo inclusive (nothing when Ultimo < Primero),
		// each day's weather drawn for the plot's zone from the weather seed.
		void Simular(std::uint64_t SemillaDelTiempo, std::int32_t Primero, std::int32_t Ultimo, const PasoDelDia& Paso);

		// One day of the plot: the labour due and done (or put off, and why), the crop and soil step.
		void AvanzarDia(std::int32_t Dia, const TiempoDeCampo& Tiempo, ComprobarLabor Comprobar);
		// The crop row of the rotation in the farming year of that day; -1 for fallow.
		std::int32_t CultivoDelAno(std::int32_t Dia) const;
		// The labour due on day Dia (year's crop C, mean temperature T); NoBloqueado false on a blocked day.
		TipoDeLabor ElegirLabor(bool NoBloqueado, std::int32_t Dia, std::int32_t C, double T) const;
		// With no crop standing: ploughing, harrowing, sowing or planting crop row R.
		TipoDeLabor LaborSinCultivo(std::int32_t R, std::int32_t Dia, double T) const;
		// With a crop standing: harvesting, cutting, fertilising, pruning.
		TipoDeLabor LaborConCultivo(std::int32_t Dia) const;
		// The field as the labour leaves it.
		void AplicarLabor(TipoDeLabor Labor, std::int32_t C, std::int32_t Dia);
		// The crop row a labour works on; -1 for none.
		std::int32_t FichaParaLabor(TipoDeLabor Labor, std::int32_t Dia) const;
		// The machine and implement of that labour in the year of the day on this soil.
		EquipoDeLabor MaquinariaDeLabor(TipoDeLabor Labor, std::int32_t Dia) const;
		// The farm day of the last labour of that kind in the history; -1000000 for none.
		std::int32_t UltimaLabor(TipoDeLabor Labor) const;
	};

	// One entry of a plot's list of labours.
	struct EntradaDeCalendario
	{
		std::int32_t Dia = 0;
		TipoDeLabor Labor = LaborNinguna;
		TipoDeLabor Aplazada = LaborNinguna;
		MotivoDeEspera Motivo = EsperaNinguna;
	};

	PerfilDeFinca perfil_de_finca(std::uint64_t Id, std::uint8_t Zona);
	// The plot at the start of farm day S.
	CultivoDeFinca cultivo_de_finca(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t S);
	// The plot at the start and at the end of farm day D, replayed from two farming years back.
	struct CultivosDelDia
	{
		CultivoDeFinca Ayer; // how the plot stands when the day begins
		CultivoDeFinca Hoy;  // at its end, with the labour of the day
	};
	CultivosDelDia cultivos_del_dia(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t D);
	// The days from Primero on, N of them, on which a labour is done or put off, in day order.
	std::vector<EntradaDeCalendario> calendario_de_labores(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t Primero,
	                                                       std::int32_t N);
	// The check that the replay passes to each day: too wet, or no machine fit to work.
	ComprobacionDeLabor comprobar_labor(const CultivoDeFinca& Finca, TipoDeLabor Labor, std::int32_t Dia);
}
