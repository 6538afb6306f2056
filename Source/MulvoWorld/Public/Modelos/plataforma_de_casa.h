#pragma once
// The wooden house on posts: its record and the platform plan fitted to the ground
// (floor level, posts, outside stair). Lengths in millimetres unless said.
#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	struct FichaDeCasa
	{
		int64_t X = 0, Y = 0, Z = 0;
		int64_t Ancho = 8000, Fondo = 6000; // x and y
		int64_t AltoDeMuro = 2800, GrosorDeMuro = 250, AnchoDePuerta = 1600;
		int32_t Rumbo = 0; // hundredths of a degree
		bool Completa = true; // false: the small hut (no windows, flat roof, no light)
	};

	struct PosteDeCasa
	{
		int64_t X = 0, Y = 0, Suelo = 0, Cimiento = 0; // ground, and ground - 400
	};

	struct PlataformaDeCasa
	{
		int64_t NivelDelSuelo = 0;
		std::vector<PosteDeCasa> Postes;
		int32_t Peldanos = 0;
		int64_t Huella = 300; // run per step
		int64_t Tabica = 0;   // rise per step
		int64_t InicioDeEscalera = 0;
		int64_t Recorrido = 0; // total run
		int64_t SueloAlPie = 0;
		int64_t SueloMinimo = 0, SueloMaximo = 0;
	};

	// Ground in cm at local (x, y) cm; empty is flat ground at 0.
	using SueloDeCasa = std::function<float(float, float)>;

	// A and B are the half width and half depth plus the deck's overhang; the floor stands at
	// least MinimoSuelo high and 620 above the highest ground sample; the stair starts at x = Inicio.
	PlataformaDeCasa plataforma_de_casa(int64_t A, int64_t B, int64_t MinimoSuelo, int64_t Inicio, const SueloDeCasa& Suelo);
}
