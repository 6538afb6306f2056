#pragma once
// The glass panel of the airliners: one 1536 x 768 picture cut into eight 384-pixel
// tiles, one display each, redrawn one tile at a time in a fixed ten-step cycle.
#include "Texto/imagen_de_panel.h"
#include "Aviacion/instrumentos.h"
#include "Texto/lienzo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct PilotoDeTrafico;
	struct PilotoAutomatico;

	// A waypoint as the navigation display shows it: nautical miles from the aircraft, x north, y east.
	struct PuntoDePantalla
	{
		double x = 0, y = 0;
		std::string nombre;
	};

	// What the displays draw from, gathered at every redraw (estado_de_pantallas): speeds in
	// knots, heights in feet, angles in degrees 0-360.
	struct EstadoDePantallas
	{
		LecturasDeVuelo lecturas;
		double derrota = 0;
		double velocidad_suelo = 0;
		double velocidad_verdadera = 0;
		double tendencia = 0; // the airspeed expected 10 s on, less today's
		double radioaltura = 0;
		double velocidad_objetivo = 0;
		double altitud_objetivo = 0; // a multiple of 100
		double rumbo_objetivo = -1;  // -1 none
		bool piloto_automatico = false;
		std::string modo_empuje, modo_vertical, modo_lateral;
		double velocidad_minima = 0;
		double velocidad_maxima = 0;
		int32_t motores = 1;
		double empuje_motor[2] = {0, 0};      // percent: torque for turboprops, N1 otherwise
		double temperatura_motor[2] = {0, 0}; // degrees Celsius
		double caudal_motor[2] = {0, 0};      // kg per hour
		bool turbohelice = false;
		double combustible_kg = 0;
		double peso_bruto = 0;
		double flaps_posicion = 0;
		int32_t flaps_indice = 0, flaps_detentes = 0;
		double tren = 1;
		bool freno_de_estacionamiento = false;
		std::vector<PuntoDePantalla> puntos; // at most five
		double escala_nd = 10;               // nautical miles: 10, 20, 40 or 80
		double viento_desde = 0;
		double viento = 0;
		bool pasillo_unico = false;
	};

	// The display state of a flight: its aircraft, pilot (phase, route, runways, speeds),
	// instruments and surroundings; Frenos is the brake control the pilot holds.
	EstadoDePantallas estado_de_pantallas(const Avion& Avion, const PilotoDeTrafico& Piloto, const Instrumentos& Instrumentos, const Entorno& Entorno,
	                                      double Frenos = 0);
	// The annunciator's thrust, vertical and lateral columns for a pilot phase; the target counts
	// as above more than 300 ft over the altitude, as level down to 300 ft under it.
	std::array<std::string_view, 3> modos_del_anunciador(uint8_t Fase, bool PasilloUnico, double Altitud, double Objetivo, bool Senda);
	// The player flying with an automatic pilot of its own: its engaged flag, modes and
	// selected speed, altitude and heading replace the crew's in the state.
	void poner_piloto_del_jugador(EstadoDePantallas& Estado, const PilotoAutomatico& Piloto);

	// Figures the displays write, by rule: the radio height shown (to 10 ft from 50 ft, empty
	// from 2500 ft), the altimeter setting, the vertical-speed scale's offset in display units,
	// the engine gauge's and temperature gauge's needle angles (degrees clockwise from up), the
	// gear state (0 up, 1 in transit, 2 down and locked) and the autopilot panel's four values.
	std::string texto_de_radioaltura(double Pies);
	std::string texto_de_qnh(double Qnh);
	double desplazamiento_de_variometro(double PiesPorMinuto);
	double angulo_de_empuje(double Porcentaje);
	double angulo_de_temperatura(double Grados);
	int32_t estado_del_tren(double Tren);
	std::array<std::string, 4> textos_del_panel_de_mando(const EstadoDePantallas& Estado);

	namespace paleta
	{
		inline constexpr ColorDePantalla Blanco{0.95f, 0.95f, 0.95f};
		inline constexpr ColorDePantalla Amarillo{1.0f, 0.92f, 0.1f};
		inline constexpr ColorDePantalla Ambar{1.0f, 0.65f, 0.0f};
		inline constexpr ColorDePantalla Verde{0.1f, 0.95f, 0.25f};
		inline constexpr ColorDePantalla Magenta{0.95f, 0.25f, 0.95f};
		inline constexpr ColorDePantalla Cian{0.15f, 0.85f, 0.95f};
		inline constexpr ColorDePantalla Rojo{1.0f, 0.12f, 0.1f};
		inline constexpr ColorDePantalla Gris{0.3f, 0.3f, 0.32f};
		inline constexpr ColorDePantalla Negro{0.0f, 0.0f, 0.0f};
	}

	// Draws one tile of the picture. Coordinates are doubles in tile pixels, x right, y down;
	// strokes gather on the canvas and are poured in one colour by Volcar, solid shapes go
	// straight into the picture. Nothing is written outside the clip rectangle.
	struct TeselaDePantalla
	{
		ImagenRGBA* imagen = nullptr;
		int32_t lado = 384;
		Lienzo lienzo;
		int32_t origen_x = 0, origen_y = 0;
		int32_t recorte_x0 = 0, recorte_y0 = 0, recorte_x1 = 0, recorte_y1 = 0;

		explicit TeselaDePantalla(ImagenRGBA* Imagen = nullptr, int32_t Lado = 384);

		void Volcar(const ColorDePantalla& Color);
		void Recortar(double X0, double Y0, double X1, double Y1);
		void Rellenar(double X0, double Y0, double X1, double Y1, const ColorDePantalla& Color);
		void Disco(double CX, double CY, double Radio, const ColorDePantalla& Color);
		// Alineacion 0 centred on X, negative X the left end, positive X the right end.
		void Texto(std::string_view Texto, double X, double Y, double Alto, int32_t Alineacion);
		// Degrees clockwise from straight up.
		void Arco(double CX, double CY, double Radio, double Desde, double Hasta, double Grosor);
		void Marco(double X0, double Y0, double X1, double Y1, double Grosor);
		void Linea(double X0, double Y0, double X1, double Y1, double Grosor);
	};

	struct PantallasDeCabina
	{
		static constexpr int32_t Lado = 384;
		LienzoDePanel imagen{4 * Lado, 2 * Lado};
		TeselaDePantalla tesela{nullptr, Lado};
		int32_t turno = 0;

		// Redraws the next tile of the cycle (0, 1, 0, 2, 0, 3, 0, 6, 0, 7); tiles 0 and 1 are
		// copied into 5 and 4. Returns the squares that changed.
		std::vector<ZonaActualizada> PintarSiguiente(const EstadoDePantallas& Estado);
		// The displays, drawn into the current tile. The primary flight display's own (u, v),
		// 0 to 384, lands at tile pixel (X + u S, Y + v S): (0, 0, 1) on the pilots' displays,
		// (96, 96, 0.5) on the standby display.
		void PintarPrimaria(const EstadoDePantallas& Estado, double X, double Y, double S);
		void PintarNavegacion(const EstadoDePantallas& Estado);
		void PintarMotores(const EstadoDePantallas& Estado);
		void PintarTren(const EstadoDePantallas& Estado);
		void PintarPanelDeMando(const EstadoDePantallas& Estado);
	};
}
