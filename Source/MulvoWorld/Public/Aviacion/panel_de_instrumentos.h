#pragma once
// What instrument panel an aircraft carries: the panel kind by type and year, the engine's
// range and the fuel unit, the coloured arcs of the airspeed and engine gauges, the rows of
// instruments of an analog panel, and the analog panel's picture of instrument faces.
#include "Aviacion/imagen_de_panel.h"
#include "Texto/lienzo.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct TipoDeAvion;

	struct ConfiguracionDePanel
	{
		uint8_t Tipo = 1;        // 0 simple (glider, ultralight), 1 analog, 2 glass
		uint8_t ClaseDeMotor = 0; // 0 piston, 1 turbine, 2 jet, 3 none
		double RpmMaxima = 2700;  // percent scale (100) for the turbine helicopters
		double RpmRalenti = 700;
		double Escala = 100;
		uint8_t Bimotor = 0;       // two pistons: the manifold-pressure gauge
		uint8_t Grande = 0;        // quick vertical-speed reading
		uint8_t VarioEnMetros = 0; // total-energy variometer in m/s
		uint8_t Planeador = 0;
		uint8_t CombustibleEnLibras = 0; // else US gallons
		double Densidad = 0.72;          // fuel, kg per litre
	};

	struct ArcosDeVelocimetro
	{
		bool EnKmH = false;
		double Fondo = 0;
		double BlancoDesde = 0, BlancoHasta = 0;
		double VerdeDesde = 0, VerdeHasta = 0; // yellow from VerdeHasta to Vne
		double Vne = 0;
		double RadialRoja = 0, RadialAzul = 0; // 0 none
	};

	struct ArcosDeMotor
	{
		double Fondo = 0;
		double VerdeDesde = 0, VerdeHasta = 0;
		double AmarilloHasta = 0; // from VerdeHasta when greater
		double LineaRoja = 0;
		double Paso = 0; // "X1000" under the scale from 1000, else "X100"
	};

	// Instrument codes of the analog panel.
	namespace instrumento
	{
		inline constexpr uint8_t Velocimetro = 0, Horizonte = 1, Altimetro = 2, Coordinador = 3, Direccional = 4, Variometro = 5,
		                         Tacometro = 6, PresionDeAdmision = 7, Par = 8, Combustible = 9, Navegacion = 10, Brujula = 11;
	}

	struct FilasDePanel
	{
		std::vector<std::vector<uint8_t>> Filas; // top row first
		bool ConBrujula = false;                 // a compass on the glareshield
	};

	// The top-left pixel of an instrument's 160-pixel cell in the analog picture.
	struct CeldaDePanel
	{
		uint8_t Codigo = 0;
		int32_t X = 0, Y = 0;
	};

	// Year as a fraction: days since the start / 365.25 + 1996.
	ConfiguracionDePanel configuracion_de_panel(std::string_view Id, double Ano);
	ArcosDeVelocimetro arcos_de_velocimetro(std::string_view Id);
	ArcosDeMotor arcos_de_motor(std::string_view Id);
	FilasDePanel filas_de_panel(std::string_view Id, const ConfiguracionDePanel& Configuracion, const TipoDeAvion& Tipo);

	struct PanelAnalogico
	{
		static constexpr int32_t LadoDeCelda = 160;

		ConfiguracionDePanel Configuracion;
		ArcosDeVelocimetro Velocimetro;
		ArcosDeMotor Motor;
		FilasDePanel Filas;
		std::vector<CeldaDePanel> Celdas; // six cells to a row of the picture
		ImagenRGBA Imagen{1024, 512};
		std::vector<uint8_t> Copia; // the picture with its static faces
		Lienzo LienzoDeEsfera{LadoDeCelda, LadoDeCelda};
		double CombustibleLleno = 0; // in the fuel gauge's unit

		PanelAnalogico() = default;
		PanelAnalogico(const TipoDeAvion& Tipo, const ConfiguracionDePanel& Configuracion);
		// The first cell of that instrument, or null.
		const CeldaDePanel* CeldaDe(uint8_t Codigo) const;
	};
}
