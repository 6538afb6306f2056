#pragma once
// The walking player's rules as plain numbers: landings, vaults and climbs, the ground
// under the feet, breath, gait settings, footsteps and the head bob. The character
// (AMulvoExplorador) applies them every frame; here they can be checked on their own.
#include <cstdint>
#include <optional>

namespace mulvo::escena
{
	// What a landing did to the player, for the controller.
	struct GolpeDeCaida
	{
		uint8_t Gravedad = 0;     // 0 a harmless roll, 1 hurt, 2 badly hurt
		double Dano = 0.0;        // energy taken
		double Recuperacion = 0.0; // seconds without jumping or running
		bool Rodando = false;      // landed crouched: rolled
	};
	// A fall of that many cm: nothing below 300; a crouched landing below 450 is a roll.
	std::optional<GolpeDeCaida> golpe_de_caida(double Altura, bool Suave);
	// How far the view dips at a landing of that severity, cm.
	double bajada_de_vista(uint8_t Gravedad);

	// What the obstacle probe found in front.
	struct MedidaDeObstaculo
	{
		double Alto = 0.0;  // top above the feet, cm
		double Fondo = 0.0; // depth of the top, cm
		bool HuecoDePie = true;
		bool HuecoAgachado = true;
	};
	enum : uint8_t { SinTrepa = 0, TrepaPorEncima = 1, TrepaEncima = 2 };
	// 50 to 120 cm: a deep top is climbed onto when the walker fits on it, a thin one vaulted when a crouched walker fits.
	uint8_t tipo_de_trepa(const MedidaDeObstaculo& M);
	// 0.45 s at 50 cm to 0.8 s at 120 cm.
	double duracion_de_trepa(double Alto);
	// Where the climb puts the walker at that progress: forward along the climb and up from the start.
	struct PuntoDeTrepa
	{
		double Avance = 0.0;
		double Subida = 0.0;
	};
	PuntoDeTrepa punto_de_trepa(double Progreso, uint8_t Tipo, double Alto, double Fondo);

	// The ground kind under the walker: 0 dry, 1 puddles, 2 mud, 3 snow, 4 ice.
	enum class TipoDeSuelo : uint8_t { Seco = 0, Mojado = 1, Barro = 2, Nieve = 3, Hielo = 4 };
	// From the weather: snow and water in micrometres, temperature in tenths of a degree.
	TipoDeSuelo suelo_por_el_tiempo(int32_t Nieve, int32_t Agua, int32_t Temperatura);

	// Breath: spent running, recovered otherwise, faster when rested (rest level 0-100).
	struct Aliento
	{
		double Aguante = 1.0;
		bool SinAliento = false;
	};
	double factor_de_descanso(double Descanso);
	void respirar(Aliento& A, bool bCorriendo, double Descanso, double Dt);

	enum class Marcha : uint8_t { Andar, Correr, Agachado };
	struct AjustesDeMarcha
	{
		float Velocidad = 0.f;    // cm/s
		float Aceleracion = 0.f;  // cm/s²
		float Frenado = 0.f;      // cm/s²
		float Friccion = 0.f;
	};
	// The movement settings of a gait on a ground condition, with the player's speed factor.
	AjustesDeMarcha ajustes_de_marcha(Marcha M, uint8_t Suelo, float FactorDeVelocidad);

	// Seconds between footsteps at v m/s; 0 below 0.3 m/s, where there are none.
	double intervalo_de_pisada(double Velocidad);
	double ganancia_de_pisada(bool bAgachado, double Velocidad);

	// The head bob at that distance walked (cm) and speed (cm/s): lateral and vertical offsets, cm.
	struct Cabeceo
	{
		double Lateral = 0.0;
		double Vertical = 0.0;
	};
	Cabeceo cabeceo(double Recorrido, double Velocidad);
	// The eye offset after a frame of glide back to 0.
	double desfase_tras(double Desfase, double Dt);
}
