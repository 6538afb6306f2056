#pragma once
// What the train voices follow: the trains chosen to be heard, each voice's
// memory of its train between frames (start-up, approach), and the cab's
// warning tones.
#include "Ferrocarril/sonido_de_tren.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mulvo::escena::ferrovia
{
	inline constexpr int32_t MuestrasPorSegundoDeTren = 22050;
	inline constexpr int32_t MuestrasPorBloqueDeTren = 2205;

	// One voice: the train it follows (an opaque key, 0 none) and its memory between frames.
	struct EstadoDeVoz
	{
		uint64_t tren = 0;
		VozDeTren sintesis;
		uint32_t ruido = 22695477;
		double DistanciaPrevia = -1.0; // m
		double VelocidadPrevia = 0.0;  // m/s
		double arranque = 0.0;          // s of start-up sound left

		EstadoDeVoz() { sintesis.SemillaDeRuido = ruido; }
	};

	// A train that can be heard: its key and distance (m; negative for the one the listener rides or watches).
	struct TrenAudible
	{
		uint64_t tren = 0;
		double distancia = 0.0;
	};

	// Nearest first (a negative distance first of all), at most N.
	std::vector<TrenAudible> trenes_oidos(std::vector<TrenAudible> Candidatos, size_t N);

	// What a voice hears of its train this frame: speed, load and brake of the train; Distancia
	// negative inside it. Updates the start-up and the approach in the voice.
	SonidoDeTren oir_el_tren(EstadoDeVoz& Voz, uint8_t Traccion, bool Moderno, double Velocidad, double Carga, double Freno, double Distancia,
		double Dt);

	// Load and brake of a train seen from outside, by the change of its speed (m/s per simulated s).
	void carga_por_aceleracion(double Aceleracion, double& Carga, double& Freno);

	// One block of the cab's warning tone: a 1,000 Hz sine with the first warning, else a 400 Hz
	// square of 0.6 with the second; Muestras is the tone's running sample count.
	std::vector<int16_t>& tono_de_cabina(std::vector<int16_t>& Salida, int64_t& Muestras, bool Primero, bool Segundo);

	// Root mean square of 16-bit samples.
	double nivel_de_bloque(const std::vector<int16_t>& Muestras);
}
