#pragma once
// The farm machinery by year: the catalogue of machines and implements with
// the years each is in use, which implement serves which labour and crop and
// which machine pulls it, the choice of the machinery for a labour in a year,
// and the working figures of that choice on a plot's soil.
#include "Campo/cultivos.h"
#include "Campo/tipos_de_labor.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	enum ClaseDeMaquina : std::uint8_t
	{
		MaquinaYunta = 0,
		MaquinaMotocultor = 1,
		MaquinaTractor = 2,
		MaquinaOruga = 3,
		MaquinaTractorEstrecho = 4,
		MaquinaCosechadora = 5,
		MaquinaPicadora = 6,
		MaquinaVendimiadora = 7,
		MaquinaRemolachera = 8,
		MaquinaTelescopica = 9,
	};

	struct ModeloDeMaquina
	{
		std::string_view Clave;
		std::string_view Nombre;
		std::uint8_t Librea;
		ClaseDeMaquina Clase;
		std::int32_t Desde, Hasta; // years in use, inclusive
		double Potencia;           // kW
		double Masa;               // kg
		std::uint8_t DobleTraccion;
		std::uint8_t Cabina;
		double AnchoDeCorte; // m, header of a self-propelled harvester
		double Tolva;        // grain or crop tank
		double Combustible;  // l in the tank
		double VelocidadMaxima; // km/h
		std::array<PlazaEnMaquina, 8> Plazas;
		std::uint64_t NumPlazas;

		bool PuedeLlevar(const struct ModeloDeApero& Apero) const;
	};

	struct ModeloDeApero
	{
		std::string_view Clave;
		std::string_view Nombre;
		std::uint8_t Modelo; // model class 0..24
		std::uint8_t Librea; // 11: animal-drawn gear
		std::int32_t Desde, Hasta;
		double Ancho;            // m of working width
		double Masa;             // kg
		double PotenciaPorMetro; // kW/m
		double Velocidad;        // km/h
		double Eficiencia;
		double Capacidad; // kg or l of its hopper, tank or load
		TipoDeLabor Labor;
		std::uint8_t Arrastrado;
		std::array<PlazaEnMaquina, 6> Plazas;
		std::uint64_t NumPlazas;

		bool DeTiroAnimal() const { return Librea == 11 || Modelo == 0; }
		// Driven from the tractor's power take-off; worked by hydraulic hoses; stands on parking legs or a drawbar jack.
		bool NecesitaCardan() const;
		bool NecesitaLatiguillos() const;
		bool TieneApoyos() const;
		// Crop row, or -1 for none.
		bool SirvePara(TipoDeLabor Labor, std::int32_t Cultivo) const;
	};

	// The tables in row order.
	std::span<const ModeloDeMaquina> tabla_de_maquinas();
	std::span<const ModeloDeApero> tabla_de_aperos();
	// The row, or null out of the table.
	const ModeloDeMaquina* maquina_de_tabla(std::int32_t Fila);
	const ModeloDeApero* apero_de_tabla(std::int32_t Fila);

	// A machine and its implement, -1 for none; nothing found is machine -1.
	struct EquipoDeLabor
	{
		std::int32_t Maquina = -1;
		std::int32_t Apero = -1;
	};

	struct FigurasDeLabor
	{
		std::uint8_t Trabaja = 0;
		std::uint8_t SinPotencia = 0;
		std::uint8_t SinTraccion = 0;
		std::uint8_t Firmeza = 0; // 2 wet, saturated or sandy; 1 loose after tillage; 0 firm
		std::uint8_t ClaseDeRodadura = 0; // the class the figures were worked out on (clase_de_rodadura)
		double Velocidad = 0;       // km/h
		double Tiro = 0;            // kN
		double PotenciaDeApero = 0; // kW the implement takes besides pulling
		double PotenciaDeTiro = 0;  // kW at the drawbar
		double PotenciaTotal = 0;   // kW needed
		double Carga = 0;           // needed over rated power
		double Rendimiento = 0;     // tractive efficiency
		double Patinamiento = 0;    // wheel spin
		double HectareasPorHora = 0;
		double LitrosPorHora = 0;
		double LitrosPorHectarea = 0;
		double Compactacion = 0;
	};

	// The figures as the capacity of a machine works them out, before the labour's own.
	struct CapacidadDeLabor : FigurasDeLabor
	{
	};

	// Working constants of a self-propelled machine by its class.
	struct TrabajoDeAutopropulsada
	{
		double PotenciaFija = 0;      // kW
		double PotenciaPorMetro = 0;  // kW/m
		double PotenciaPorTonelada = 0; // kW per t/h of crop
		double Velocidad = 5;         // top working speed, km/h
		double Eficiencia = 0.7;
		double Ancho = 0; // default working width, m
	};
	TrabajoDeAutopropulsada trabajo_de_autopropulsada(const ModeloDeMaquina& Maquina);

	// A machine row as its working figures take it: the row with the working constants of its class.
	struct MaquinaAgricola : ModeloDeMaquina
	{
		TrabajoDeAutopropulsada Trabajo;

		explicit MaquinaAgricola(const ModeloDeMaquina& Fila) : ModeloDeMaquina(Fila), Trabajo(trabajo_de_autopropulsada(Fila)) {}
		// Its own working width, m: a harvester's header; 0 when it has none.
		double AnchoPropio() const { return AnchoDeCorte; }
	};

	// An implement row as the working figures and the draught take it.
	struct AperoAgricola : ModeloDeApero
	{
		explicit AperoAgricola(const ModeloDeApero& Fila) : ModeloDeApero(Fila) {}
	};

	// The choice by the tables alone; Limite kW, 0 for none.
	EquipoDeLabor maquinaria_de_catalogo(TipoDeLabor Labor, std::int32_t Cultivo, std::int32_t Ano, double Limite = 0);
	// The choice that also works on that soil.
	EquipoDeLabor maquinaria_para_labor(TipoDeLabor Labor, std::int32_t Cultivo, std::int32_t Ano, const struct Cultivo& Suelo, double Limite = 0);

	// The rolling class of a labour on a field: 2 (soft) when the soil is wet or waterlogged or sandy
	// (texture 0), whatever stands on it; 1 harrowing or sowing (but for direct drilling); else 0 (firm).
	std::uint8_t firmeza_para(const Cultivo& Suelo, TipoDeLabor Labor, bool SiembraDirecta);
	// The rolling class the working figures are worked out on: 2 when the crop is ripening or ripe
	// (ripeness 2 or 3) or the ground is sandy (texture 0), the heavy going of a full field; else 1
	// harrowing or sowing (but for direct drilling); else 0.
	std::uint8_t clase_de_rodadura(const Cultivo& Campo, TipoDeLabor Labor, bool SiembraDirecta);
	// The figures of a machine with an implement (tractor and implement model) at a crop load of Carga t/ha:
	// the fastest working speed, from the implement's top speed down by 0.25 km/h, that keeps traction
	// within 0.85 of the rated power.
	CapacidadDeLabor capacidad_con_apero(const MaquinaAgricola& Maquina, const AperoAgricola& Apero, TipoDeLabor Labor, const Cultivo& Suelo, double Carga);
	// The figures of a self-propelled machine over Ancho metres (0: its own width).
	CapacidadDeLabor capacidad_sin_apero(const MaquinaAgricola& Maquina, TipoDeLabor Labor, const Cultivo& Suelo, double Carga, double Ancho);
	// The same two under the names the field-work figures use.
	inline FigurasDeLabor figuras_con_apero(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, TipoDeLabor Labor, const Cultivo& Suelo,
	                                        double Carga)
	{
		return capacidad_con_apero(MaquinaAgricola(Maquina), AperoAgricola(Apero), Labor, Suelo, Carga);
	}
	inline FigurasDeLabor figuras_de_autopropulsada(const ModeloDeMaquina& Maquina, TipoDeLabor Labor, const Cultivo& Suelo, double Carga, double Ancho)
	{
		return capacidad_sin_apero(MaquinaAgricola(Maquina), Labor, Suelo, Carga, Ancho);
	}
	// The working figures of a choice, with fuel per hectare and compaction; Carga 0 takes the labour's default load.
	FigurasDeLabor figuras_de_labor(std::int32_t Maquina, std::int32_t Apero, TipoDeLabor Labor, const Cultivo& Suelo, double Carga = 0);

	// The width of one pass, m; 0 without machine.
	double ancho_de_trabajo(const EquipoDeLabor& Equipo);
	// The seed or fertiliser the implement spreads, kg/ha.
	double dosis_por_hectarea(const ModeloDeApero& Apero, std::int32_t Cultivo);
}
