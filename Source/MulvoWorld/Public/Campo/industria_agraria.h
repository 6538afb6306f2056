#pragma once
// The year's figures of a municipality's farming and its processing industry,
// and how much of a day's field labour is done at an hour.
#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct Curso;
	struct RegistroDelCurso;

	struct IndustriaAgraria
	{
		double valor_de_transformacion = 0.0;
		double valor_ganadero = 0.0;
		double renta_de_referencia = 0.0;
		double peso_agrario = 0.0;
		double jornales = 0.0;
		double agua = 0.0;
		double ventas = 0.0;
	};

	struct GanadoDelMunicipio
	{
		std::string_view Nombre;
		int32_t Cabezas;
		int32_t Carne;  // per head
		int32_t Leche;
		int32_t Huevos;
		std::string_view Industria;
	};
	const std::array<GanadoDelMunicipio, 4>& ganado_del_municipio();
	// Hectares of each market crop in the municipality's plan.
	inline constexpr std::array<int32_t, 12> HectareasDelPlanAgrario{120, 80, 60, 40, 15, 10, 8, 6, 5, 4, 5, 6};

	struct CultivoDeMercado;
	// Kilograms a hectare of the crop gives in the municipality's year (technologies 101
	// greenhouses, 102 drought-proof seed, 104 desalination on the market or not).
	double cosecha_por_hectarea(const CultivoDeMercado& Cultivo, int32_t A, int32_t B, bool T101, bool T102, bool T104);
	// The figures from the year's dry-farming figure A (150-500) and irrigation water B
	// (300-1200), the market days of technologies 101-107 (-1 not yet) and the residents.
	IndustriaAgraria industria_agraria(int32_t A, int32_t B, const std::array<int32_t, 7>& DiasDeTecnologia, int32_t Dia, int32_t Habitantes);
	// The same for the course's year of that day.
	IndustriaAgraria industria_agraria(const Curso& Curso, const RegistroDelCurso& Registro, int32_t Dia, int32_t Habitantes);

	// A field labour's hours: starting hour and hours of work.
	struct VentanaDeLabor
	{
		double inicio = 0.0;
		double horas = 0.0;
	};
	// The fraction done at that hour: work until 14 h and from 16 h to 21 h.
	double avance_de_la_jornada(const VentanaDeLabor& Ventana, double Hora);
}
