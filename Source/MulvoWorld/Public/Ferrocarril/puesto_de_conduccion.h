#pragma once
// The driver's seat of a train run by the player: the levers stepped by the
// keys, the automatic driver, the dead-man device, train protection at the
// signals (announcements to acknowledge), the stops judged for accuracy and
// time with their doors, and the lines of the driving display.
#include "Ferrocarril/dinamica_de_tren.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Ferrocarril/marcha_del_tren.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// What the seat keeps between frames besides the levers of EstadoDeConduccion.
	struct PuestoDeConduccion
	{
		MarchaDeTren MarchaConducida;               // the timed run; positions from its start
		std::vector<SenalDeMarcha> SenalesDeLaMarcha; // positions from the line's first terminal
		EstadoDeTraccion EstadoConducido;           // position from the run's start, speed ...
		double MandoDeTraccion = 0.0, MandoDelInversor = 0.0; // this frame's inputs
		double RelojDelMando = 1.0;      // s since the last lever step
		bool MandoPulsado = false, PulsadorPulsado = false;
		double RelojDelHombreMuerto = 0.0;
		bool AvisoDelHombreMuerto = false;
		bool AsfaPendiente = false;
		uint8_t AspectoDelAsfa = 3;
		double VelocidadDelAnuncio = 0.0, RelojDelAsfa = 0.0; // km/h, s
		uint8_t UltimoAspecto = 3;
		uint64_t SiguienteParada = 0;
		bool EnParada = false, PuertasAbiertas = false;
		bool FinDelServicio = false, UrgenciaRapida = false;
		bool ServicioDeMercancias = false;
		int32_t NumeroDeVagones = 0;
	};

	// One frame's circumstances.
	struct CircunstanciasDelPaso
	{
		double dt = 0.0;      // real seconds
		double ritmo = 1.0;   // simulated seconds per real second
		int32_t modo = 0;     // 2 or more: the automatic driver
		double minuto = 0.0;  // minute of the day now
		bool ida = true;      // the run goes from the first terminal
		bool instructor = false; // a school instructor rides in the cab
		const std::vector<std::pair<double, double>>* ocupados = nullptr; // the line's stretches held by trains (m)
	};

	// What the frame did that the game mode acts on.
	struct ResultadoDelPaso
	{
		std::vector<std::string> avisos;
		double distancia_a_parada = 0.0; // to the next stop before the step, m
		bool listo_para_salir = false;
	};

	// Starts the seat for a run taken at that position and speed; the levers go to EstadoDeConduccion.
	void empezar_a_conducir(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const MarchaDeTren& Marcha,
		const std::vector<double>& FraccionesDeParadas, double Posicion, double Velocidad, double Limite);

	// One frame of driving (levers, automatic driver, reverser, dead man, dynamics, signals, stops, end).
	ResultadoDelPaso paso_de_conduccion(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const DinamicaDeTren& D,
		const CircunstanciasDelPaso& E);

	// The push button: re-arms a stopped emergency brake (with a notice) and acknowledges.
	void pulsar_el_pulsador(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, std::vector<std::string>& Avisos);

	// The position from the line's first terminal of a run position.
	double posicion_en_la_linea(const PuestoDeConduccion& P, bool Ida, double Posicion);

	// The driving display: who drives what to where, speed and levers, the next stop, the warnings.
	std::vector<std::string> lineas_del_puesto(const PuestoDeConduccion& P, const EstadoDeConduccion& C, std::string_view Operador,
		int32_t Numero, std::string_view Destino);
}
