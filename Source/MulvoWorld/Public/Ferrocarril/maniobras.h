#pragma once
// Making up a freight train before it departs: the whole train's figures from
// its make-up, and the shunt that backs the locomotive onto its wagons (the
// approach, the contact and its grade, coupling, brake hoses and brake test).
// The game mode owns one such state for the driven train and places the two
// bodies; everything here is pure.
#include "Ferrocarril/dinamica_de_tren.h"
#include "Ferrocarril/escuela_de_maquinistas.h"
#include "Ferrocarril/mercancias.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// Shunting stages.
	enum FaseDeManiobra : uint8_t
	{
		Arrimando = 0,    // approaching the wagons
		EnContacto = 1,   // buffers touching, the locomotive stopping
		Husillo = 2,      // the screw coupling being tightened
		Mangas = 3,       // brake hoses being connected
		PruebaDeFreno = 4,
		Formado = 5,
	};

	struct EstadoDeManiobra
	{
		bool mercancias = false;          // the driven train is a freight train
		bool EnManiobra = false;          // the two bodies stand apart until the train is formed
		CargaDeMercancias carga;
		DinamicaDeTren locomotora;        // the locomotive alone
		EstadoDinamico marcha;            // and its motion
		double HuecoDeManiobra = 0.0;     // m between locomotive and wagons, -1..600
		uint8_t fase = Arrimando;
		double reloj_de_fase = 0.0;       // s of simulated time in the stage
		uint8_t golpe = 0;                // grade of the last contact, 0-2
		double posicion_de_vagones = 0.0; // m along the line
		int32_t enganches_suaves = 0, golpes = 0, descarrilos = 0;
		// Latches written by the controls and cleared by every step; one press is above 0.5.
		float eje_inversor = 0.f, eje_palanca = 0.f;
		float reloj_de_repeticion = 0.f;  // s since the last press taken
		uint8_t vista_guardada = 0;       // the train camera view to go back to
	};

	// The grade of a contact at that speed: above 10 km/h 2 (derails), above 5 km/h 1 (a hard hit), else 0.
	uint8_t grado_de_contacto(double KmH);
	// Simulated seconds of stages 2, 3 and 4; 0 for the others.
	double duracion_de_fase(uint8_t Fase, int32_t Vagones);

	// The whole freight train (locomotive and wagons of the make-up) and the locomotive alone.
	DinamicaDeTren dinamica_de_mercancias(const MaterialRodante& Locomotora, const CargaDeMercancias& Carga);
	DinamicaDeTren dinamica_de_locomotora_sola(const MaterialRodante& Locomotora);

	// Ready to back onto the wagons: gap 150 m, stage 0, the locomotive standing, reverser forwards,
	// no traction, brake notch 2, pending.
	void empezar_maniobra(EstadoDeManiobra& M, EstadoDeConduccion& Cabina);

	// One frame of the shunt: Dt real seconds, T simulated seconds, Automatico drives it alone.
	// The notches, the emergency brake and the reverser are the cab's. Notices go to Avisos in order.
	void paso_de_maniobra(EstadoDeManiobra& M, EstadoDeConduccion& Cabina, double Dt, double T, bool Automatico,
		std::vector<std::string>& Avisos);
}
