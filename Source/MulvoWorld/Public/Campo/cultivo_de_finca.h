#pragma once
// The day state of an arable plot: its lasting profile (class, irrigation,
// rotation), its soil and crop, what the field looks like and the labours it
// has had; and the crop rotations of each agricultural zone.
#include "Campo/cultivos.h"
#include "Campo/labores.h"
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
	};
}
