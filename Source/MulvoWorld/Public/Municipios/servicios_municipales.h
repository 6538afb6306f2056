#pragma once
// What a town hall can build and what private facilities can open, with the
// population each needs.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct ServicioPublico
	{
		std::string_view Nombre;
		double PoblacionMinima;
		int32_t Meses;                  // months to build
		double Coste;                   // pts
		int32_t Nivel;                  // building level of its plot
		double MantenimientoMensual;    // pts
	};

	inline constexpr int32_t NumeroDeServicios = 10;
	// Index k is the bit of `Servicios` and `ServiciosEnObra`.
	extern const ServicioPublico ServiciosPublicos[NumeroDeServicios];

	struct TipoDeInstalacion
	{
		std::string_view Nombre;
		double PoblacionMinima;
		int32_t PrimerAno;
		int32_t Meses;
		int32_t Nivel;
		double Empleos;
	};

	inline constexpr int32_t NumeroDeTiposDeInstalacion = 4;
	extern const TipoDeInstalacion TiposDeInstalacion[NumeroDeTiposDeInstalacion];
}
