#pragma once
// The region's rolling stock, its railway operators and their liveries, and the
// rules that make up a train for a year, a line and a service: which stock,
// which operator, which livery and which train number. Every draw is seeded.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	// The service a train runs; the names are the ones printed on tickets.
	enum class ServicioDeTren : uint8_t
	{
		Cercanias = 0,
		Regional = 1,
		MediaDistancia = 2,
		LargaDistancia = 3,
		Nocturno = 4,
		AltaVelocidad = 5,
		Lanzadera = 6,
		BajoCoste = 7,
		Turistico = 8,
		Mercancias = 9,
		Mantenimiento = 10,
	};

	// "Cercanias" ... "Mantenimiento"; any value above 10 reads as 10.
	std::string_view nombre_de_servicio(uint8_t Servicio);

	// One row of the rolling-stock table.
	struct MaterialRodante
	{
		std::string_view id;
		std::string_view descripcion;
		// 0 steam, 1 diesel loco, 2 electric loco, 3 diesel unit, 4 electric unit, 5 articulated,
		// 6 high speed, 7 double-deck high speed, 8 electric freight loco, 9 track machine.
		uint8_t clase = 0;
		uint8_t traccion = 0;       // 0 steam, 1 diesel, 2 electric broad, 3 electric standard, 4 electric narrow
		uint8_t ancho = 0;          // 0 broad, 1 standard, 2 narrow
		uint8_t ancho_variable = 0; // also runs on broad-gauge lines
		uint16_t servicios = 0;     // bit n: may run service n
		int32_t desde = 0, hasta = 9999;
		int32_t velocidad_maxima = 0; // km/h
		int32_t potencia = 0;         // kW
		int32_t masa = 0;             // t, the whole train
		int32_t longitud = 0;         // m, the whole train
		int32_t coches = 0;           // cars, or wagons for a freight locomotive
		int32_t plazas = 0;

		bool Electrica() const { return traccion >= 2 && traccion <= 4; }
	};

	// The 34 rows, in their table order (the order of every pick and fallback).
	std::span<const MaterialRodante> materiales_rodantes();
	// The row of that id, or null.
	const MaterialRodante* material_rodante(std::string_view Id);

	struct OperadorFerroviario
	{
		uint8_t operador = 0;
		std::string_view nombre; // painted on the stock and used in texts
		uint8_t rotulo = 1;      // lettering style 1-6
		int32_t desde = 0, hasta = 9999;
	};

	// Operators 0-14; a number above 14 reads as operator 2.
	const OperadorFerroviario& operador_ferroviario(uint8_t Operador);

	using ColorDeLibrea = std::array<uint8_t, 3>; // sRGB bytes

	struct LibreaDeTren
	{
		uint8_t operador = 2;
		uint16_t servicios = 0; // 0: any service
		int32_t desde = 0, hasta = 9999;
		uint8_t dibujo = 0; // painting pattern 0-4
		// body, band, second accent, roof, underframe and running gear
		std::array<ColorDeLibrea, 5> colores{};

		friend bool operator==(const LibreaDeTren&, const LibreaDeTren&) = default;
	};

	// The 27 livery rows in search order.
	std::span<const LibreaDeTren> libreas_de_tren();

	// The line a train runs on, in the request year.
	struct ViaDelTren
	{
		uint8_t estado = 0;       // 0 conventional broad gauge, 1 high speed standard gauge, 2 narrow gauge
		uint8_t electrificada = 0;
		uint64_t clave = 0;       // seeds the line's own draws
	};

	struct PeticionDeTren
	{
		int32_t ano = 1996;
		ViaDelTren via;
		uint8_t servicio = 0;
		uint64_t semilla = 0;
	};

	struct FormacionDeTren
	{
		const MaterialRodante* material = nullptr;
		uint8_t operador = 2;
		LibreaDeTren librea;
		uint8_t servicio = 0;
		int32_t ano = 1996;
		uint8_t estado_de_via = 0;
		uint8_t epoca = 2; // 0 to 1974, 1 to 1994, 2 to 2009, 3 from 2010
		int32_t numero = 0;
	};

	// The era of a train's year: 0 up to 1974, 1 to 1994, 2 to 2009, 3 from 2010.
	uint8_t epoca_de_tren(int32_t Ano);

	struct EleccionDeMaterial
	{
		const MaterialRodante* material = nullptr;
		uint8_t operador = 2;
		uint8_t servicio = 0;
	};

	// Whether the row may run that service for that operator, year and line.
	bool material_rodante_admisible(const MaterialRodante& M, uint8_t Servicio, uint8_t Operador, int32_t Ano, const ViaDelTren& Via);

	// The row for the first candidate service that has one; with none, no row, the operator of
	// the last candidate tried and service 0.
	EleccionDeMaterial elegir_material_rodante(const PeticionDeTren& Peticion, std::span<const uint8_t> Servicios);

	// The whole make-up of a train.
	FormacionDeTren formar_tren(const PeticionDeTren& Peticion);

	const LibreaDeTren& librea_de_tren(uint8_t Operador, uint8_t Servicio, int32_t Ano);
	int32_t numero_de_tren(uint8_t Servicio, uint64_t Semilla);
	// Full scale of the cab speedometer, km/h.
	double escala_del_velocimetro(const MaterialRodante& M);
}

namespace mulvo::escena::ferrovia
{
	uint8_t operador_del_tren(uint8_t Servicio, const ViaDelTren& Via, int32_t Ano, uint64_t Semilla);
	// The front shape 0-6 of the stock and its nose length in cm.
	uint8_t categoria_de_material(const MaterialRodante& M);
	float medida_de_categoria(uint8_t Categoria);
}
