#pragma once
// Road vehicles as bodies: a fixed body part of boxes and one part per wheel.
// Catalogue cars (villagers, traffic, the dealership, the player), the coach,
// and generic cars, vans, lorries and tractors; the car catalogue with the
// draw of a plausible model for a year; the names real models are found by.
#include "Modelos/cuerpos.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct ModeloDeCoche
	{
		std::string_view Id; // also the asset name
		std::string_view Marca;
		std::string_view Modelo;
		std::string_view Carroceria; // "sedan", "hatch3", "hatch5", "estate", "suv", "mpv", "van", "coupe", "pickup"
		int32_t PrimerAno = 0;
		int32_t UltimoAno = 0; // 0 while still built
		int32_t Cuota = 0;     // share weight in the traffic of its years
		float Largo = 0, Ancho = 0, Alto = 0;
		float EjeDelantero = 0, EjeTrasero = 0; // axle x from the body centre, the rear one negative
		float MediaVia = 0;                      // y of the wheel centres
		float Rueda = 0;                         // wheel radius
		uint16_t PrimerColor = 0;                // first index in colores_de_coche
		uint8_t Colores = 0;                     // consecutive paints of the model
	};

	inline constexpr size_t NumModelosDeCoche = 61;
	inline constexpr size_t NumColoresDeCoche = 367;
	extern const std::array<ModeloDeCoche, NumModelosDeCoche> modelos_de_coche;
	extern const std::array<ColorDeTabla, NumColoresDeCoche> colores_de_coche;

	struct EntradaDeVehiculo
	{
		std::string_view Nombre;
		std::string_view Recurso;
	};
	// The four kinds, then one entry per catalogue row.
	inline constexpr size_t NumNombresDeVehiculo = 4 + NumModelosDeCoche;
	extern const std::array<EntradaDeVehiculo, NumNombresDeVehiculo> nombres_de_vehiculo;

	extern const std::array<ColorDeTabla, 8> colores_de_vehiculo;
	extern const std::array<ColorDeTabla, 4> libreas_de_autocar;

	using ClaseDeVehiculo = uint8_t;
	enum : ClaseDeVehiculo
	{
		VehiculoTurismo = 0,
		VehiculoFurgoneta = 1,
		VehiculoCamion = 2,
		VehiculoTractor = 3,
	};

	DescripcionDeCuerpo cuerpo_de_coche(const ModeloDeCoche& Fila, uint64_t Semilla);
	// Only the two low bits of the livery count.
	DescripcionDeCuerpo cuerpo_de_autocar(uint8_t Librea);
	// Plataforma (a flatbed instead of a box) matters for lorries only.
	DescripcionDeCuerpo cuerpo_de_vehiculo(ClaseDeVehiculo Clase, uint64_t Semilla, bool Plataforma);

	// A model's weight in the traffic of a year: ramps in over two years, halves every six
	// years after the year following its last one, gone 22 years after that.
	float peso_del_modelo_en_el_ano(const ModeloDeCoche& Fila, float Ano);
	// A model plausible for the year (1996.5 is mid-1996), or null when none is built then.
	const ModeloDeCoche* modelo_de_coche_del_ano(double Ano, uint64_t Semilla);
	// The entry whose name is exactly Nombre, or null.
	const EntradaDeVehiculo* modelo_real_de(std::string_view Nombre);
	inline const EntradaDeVehiculo* vehiculo_por_nombre(std::string_view Nombre) { return modelo_real_de(Nombre); }
}
