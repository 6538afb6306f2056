#pragma once
// A train's sound, made sample by sample: the motor's tone, filtered rolling
// noise, the axles' clicks over rail joints, brake squeal and the horn, heard
// from a distance (level and muffling) and shifted by the approach speed.
#include <cstdint>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// What the train is doing and where the listener is, for one block.
	struct SonidoDeTren
	{
		uint8_t ClaseDeTraccion = 0; // 0 steam, 1 diesel, any other electric
		bool SegundoSilbido = false; // electric: the second whine
		double VelocidadDelTren = 0; // m/s
		double EsfuerzoDeTraccion = 0; // 0 to 1
		double FrenoDelTren = 0;       // 0 to 1
		bool ConJuntas = false;        // the track has rail joints
		bool ConBocina = false;        // the horn or whistle sounds
		double DistanciaAlOyente = 0;  // m
		double VelocidadDeAcercamiento = 0; // m/s, positive approaching
		bool DentroDelTren = false;
	};

	// The synthesis state of one train, carried from block to block so blocks join without clicks.
	struct VozDeTren
	{
		double FaseDelMotor = 0, FaseDeTraccion = 0, FaseDelSilbido = 0; // the tone's phases
		double FaseDeBocina = 0, FaseDeChirrido = 0; // cycles
		double Recorrido = 0;  // m travelled
		double Golpe = 0;      // envelope of the last joint click
		double Resoplido = 0;  // envelope of the last steam chuff
		double Ruido = 0;      // filtered noise
		double Salida = 0;     // output filter
		uint32_t SemillaDeRuido = 0;

		friend bool operator==(const VozDeTren&, const VozDeTren&) = default;
	};

	// How the listener hears the train: level, Doppler factor and the output filter's cut-off, Hz.
	struct OidoDeTren
	{
		double nivel = 0.8, doppler = 1.0, corte = 0.0;
	};
	OidoDeTren oido_de_tren(const SonidoDeTren& Sonido, int32_t R);

	// The next N mono 16-bit samples at R per second; N of 0 or less empties Salida and leaves the voice.
	std::vector<int16_t>& sonido_de_tren(std::vector<int16_t>& Salida, VozDeTren& Voz, const SonidoDeTren& Sonido, int32_t R, int32_t N);
	inline std::vector<int16_t>& muestras_de_tren(std::vector<int16_t>& Salida, VozDeTren& Voz, const SonidoDeTren& Sonido, int32_t R, int32_t N)
	{
		return sonido_de_tren(Salida, Voz, Sonido, R, N);
	}
}
