#pragma once
// What instrument panel an aircraft carries: the panel kind by type and year, the engine's
// range and the fuel unit, the coloured arcs of the airspeed and engine gauges, the rows of
// instruments of an analog panel, and the analog panel's picture of instrument faces.
#include "Texto/imagen_de_panel.h"
#include "Texto/lienzo.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct TipoDeAvion;
	struct LecturasDeVuelo;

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

	// The colours of the analog dials.
	namespace color_de_esfera
	{
		inline constexpr ColorDePantalla Bisel{0.12f, 0.12f, 0.13f};
		inline constexpr ColorDePantalla Fondo{0.035f, 0.035f, 0.04f};
		inline constexpr ColorDePantalla Blanco{0.93f, 0.93f, 0.90f};
		inline constexpr ColorDePantalla Verde{0.10f, 0.72f, 0.22f};
		inline constexpr ColorDePantalla Amarillo{0.96f, 0.78f, 0.08f};
		inline constexpr ColorDePantalla Rojo{0.88f, 0.10f, 0.08f};
		inline constexpr ColorDePantalla Azul{0.15f, 0.40f, 0.95f};
		inline constexpr ColorDePantalla Cielo{0.22f, 0.52f, 0.88f};
		inline constexpr ColorDePantalla Tierra{0.50f, 0.32f, 0.14f};
		inline constexpr ColorDePantalla Naranja{1.0f, 0.52f, 0.05f};
		inline constexpr ColorDePantalla Tubo{0.55f, 0.55f, 0.5f};
	}

	// What an update of the analog panel drew: for each moving part, its dial's code and its
	// angle in degrees clockwise from straight up, in the order drawn. The altimeter gives three
	// (ten-thousands, thousands, hundreds); the attitude sphere its bank pointer (-bank), the turn
	// coordinator its symbol, the heading indicator and compass their card (-heading).
	struct Agujas
	{
		struct Aguja
		{
			uint8_t Codigo = 0;
			double Angulo = 0;
		};
		std::vector<Aguja> Lista;
		// The N-th angle drawn on a dial of that code; NaN when there is none.
		double De(uint8_t Codigo, size_t N = 0) const;
	};

	struct PanelAnalogico
	{
		static constexpr int32_t LadoDeCelda = 160;

		ConfiguracionDePanel Configuracion;
		ArcosDeVelocimetro Velocimetro;
		ArcosDeMotor Motor;
		FilasDePanel Filas;
		std::vector<CeldaDePanel> Celdas; // six cells to a row of the picture
		LienzoDePanel Imagen{1024, 512};
		std::vector<uint8_t> Copia; // the picture with its static faces
		Lienzo LienzoDeEsfera{LadoDeCelda, LadoDeCelda};
		double CombustibleLleno = 0; // in the fuel gauge's unit

		PanelAnalogico() = default;
		PanelAnalogico(const TipoDeAvion& Tipo, const ConfiguracionDePanel& Configuracion);
		// The first cell of that instrument, or null.
		const CeldaDePanel* CeldaDe(uint8_t Codigo) const;

		// Drawing in dial pixels, centre (80, 80), x right, y down; angles in degrees clockwise
		// from straight up. Strokes gather on the canvas; Volcar pours them into the dial's cell.
		void Volcar(const CeldaDePanel& Dial, const ColorDePantalla& Color);
		// Antialiased, straight into the picture, within the dial's cell.
		void Disco(const CeldaDePanel& Dial, double CX, double CY, double R, const ColorDePantalla& Color);
		void Radio(double Angulo, double R0, double R1, double Ancho);
		void Arco(double Desde, double Hasta, double R, double Ancho);
		void Texto(std::string_view Texto, double X, double Y, double Alto);
		// Ticks from Desde to Hasta every Paso, every Mayor long and labelled with the value / Divisor.
		void Escala(double Desde, double Hasta, double Paso, double Mayor, double Divisor, double AnguloDesde, double AnguloHasta, double R);
		// A needle with its tail, poured, and its hub.
		void Aguja(const CeldaDePanel& Dial, double Angulo, double Longitud, double Ancho, const ColorDePantalla& Color);
		// One dial's static face (bezel, face, scales, arcs, legends) by its code.
		void PintarEsfera(const CeldaDePanel& Dial);
		// The faces restored from Copia and every dial's moving parts painted from the readings.
		Agujas Actualizar(const LecturasDeVuelo& Lecturas);
	};
}
