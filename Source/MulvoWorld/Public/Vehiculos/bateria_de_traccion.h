#pragma once
// The traction battery of the player's electric cars and hybrids as pure code:
// the chemistries, the battery makers and the chargers, the battery record as
// the life record stores it, its effective capacity, the wear multiplier of a
// maker and chemistry, one charging step with its wear, the calendar ageing of
// a day and the workshop's offer price of a new battery.
#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct FichaDeQuimica
	{
		uint8_t Id = 0;
		std::string_view Nombre;
		int32_t WhPorKg = 0;
		int32_t Ciclos = 0;          // cycle life
		int32_t PerdidaAnual = 0;    // per mille of health a year
		int32_t RitmoComodo = 0;     // tenths of C
		int32_t Estres = 0;          // fast-charge stress
		bool Memoria = false;        // memory effect
		int64_t PrecioPorKwh = 0;    // pesetas
		int32_t AnoDeInvencion = 0, AnoEnCoches = 0;
		uint8_t Empuja = 0;          // the motor kind it pushes
	};
	extern const std::array<FichaDeQuimica, 6> fichas_de_quimica;

	struct FichaDeFabricanteDeBaterias
	{
		std::string_view Nombre;
		uint8_t Quimicas = 0;        // bit i: makes chemistry i
		int32_t Fundacion = 0;
		int32_t Desgaste = 0;        // per mille
		int32_t Precio = 0;          // per mille
		int32_t Mejora = 0;          // per mille a year
	};
	extern const std::array<FichaDeFabricanteDeBaterias, 6> fabricantes_de_baterias;

	struct FichaDeCargador
	{
		int64_t Id = 0;
		std::string_view Nombre;
		int32_t Kw = 0;
		int32_t PrimerAno = 0, AnoComun = 0;
	};
	extern const std::array<FichaDeCargador, 4> fichas_de_cargador;

	// The technology of a battery of chemistry Q is 50 + Q; the wallbox and the fast charger have their own.
	inline constexpr uint64_t TecnologiaDelWallbox = 61, TecnologiaDeCargaRapida = 62;
	inline constexpr double KwDelEnchufe = 2.3;

	struct BateriaDeTraccion
	{
		uint8_t Quimica = 0, Fabricante = 0;
		int32_t CapacidadWh = 0;
		double Salud = 1000.0;  // per mille of the nominal capacity
		double Memoria = 0.0;   // per mille lost to the memory effect, 0-150
		double Ciclos = 0.0;    // full-equivalent cycles
	};
	// The record from the seven stored integers (health and memory x 10, cycles x 1000; the last is the ageing day),
	// chemistry and maker clamped to 0-5; and back (truncated), the ageing day kept.
	BateriaDeTraccion bateria_guardada(const int32_t (&Guardada)[7]);
	void guardar_bateria(int32_t (&Guardada)[7], const BateriaDeTraccion& B);
	// Wh the battery holds now, at least 1, from the stored integers.
	int32_t capacidad_efectiva(const int32_t (&Guardada)[7]);

	// The wear multiplier of a maker and chemistry under that push, on that day (at least 0.6).
	double factor_de_desgaste(uint8_t Fabricante, double Empuje, int32_t Dia);

	// One charging step: Minutos at a charger of KwDelCargador into a battery holding Carga of E Wh.
	struct PasoDeCarga
	{
		int64_t Anadido = 0;     // Wh
		double Potencia = 0.0;   // kW, after the battery's limits
		bool Terminada = false;  // started below 90 % and now full
	};
	// Limite caps the Wh added (the money at the fast charger); negative for none. The wear goes into B.
	PasoDeCarga paso_de_carga(BateriaDeTraccion& B, int64_t Carga, int64_t E, int64_t Minutos, double KwDelCargador, int64_t Limite,
	                          double Desgaste);
	// A day of calendar ageing (Desgaste the wear multiplier of that day).
	void envejecer_un_dia(BateriaDeTraccion& B, int32_t Dia, double Desgaste);
	// The workshop's price of a new battery: per kWh price pushed down since its market day, the maker's price, 40,000 of fitting.
	int32_t precio_de_bateria_nueva(uint8_t Quimica, uint8_t Fabricante, int32_t CapacidadWh, double Empuje, int32_t Dia, int32_t DiaDeMercado);
	// Pesetas of Wh at the fast charger (38 pts per kWh, rounded up), and the Wh some pesetas pay for.
	int64_t pesetas_de_carga_rapida(int64_t Wh);
	int64_t wh_de_carga_rapida(int64_t Pesetas);
}
