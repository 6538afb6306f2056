#pragma once
// The guidance a launched aeroplane flies itself with: take-off roll, rotation, initial climb,
// the route's points, a 3-degree final approach, flare, landing roll and taxiing. Each frame the
// aviation step asks Mandos for the controls, runs the flight model with them, then AvanzarFase.
#include "Aviacion/avion.h"
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/velocidades.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct FaseDeVuelo
	{
		enum : uint8_t
		{
			Inactivo = 0,
			CarreraDeDespegue = 1,
			Rotacion = 2,
			AscensoInicial = 3,
			EnRuta = 4,
			Aproximacion = 5,
			Recogida = 6, // flare
			CarreraDeAterrizaje = 7,
			Detenido = 8,
			Rodaje = 9,
		};
	};

	// Where and how the wheels met the runway: distances along the runway from the threshold (m),
	// the sink rate (m/s, down positive) and the true airspeed.
	struct TomaDeVuelo
	{
		double distancia = 0;
		double velocidad_vertical = 0;
		double distancia_de_parada = 0;
		double velocidad = 0;
	};

	// The control law's targets as the flight's guidance holds them.
	struct ConsignasDeVuelo : LeyDeMando
	{
	};

	// The controls the guidance set last.
	struct MandosDeAvion : aviacion::Mandos
	{
		MandosDeAvion() = default;
		MandosDeAvion(const aviacion::Mandos& M) : aviacion::Mandos(M) {}
	};

	struct GuiaDeVuelo
	{
		PistaEnUso pista;
		std::vector<PuntoDeRutaAerea> ruta;
		size_t punto_actual = 0;
		uint8_t fase = FaseDeVuelo::Inactivo;
		uint8_t aterriza = 1; // lands at the end of the route
		std::vector<std::pair<double, double>> puntos_de_rodaje; // north, east
		size_t indice_de_rodaje = 0;
		PistaEnUso pista_de_destino;
		uint8_t con_destino = 0; // the landing runway differs from the one in use
		TomaDeVuelo toma;
		Avion* avion = nullptr;
		// Speeds by the record's own names: climb is despegue_seguro, circuit is subida.
		Velocidades velocidades;
		ConsignasDeVuelo consignas;
		MandosDeAvion ultimos;
		std::array<double, 3> mandos{}; // elevator, ailerons, rudder shown on the actor

		// The controls for this frame; kept as the last controls.
		aviacion::Mandos Mandos(const Entorno& Entorno, double Dt);
		aviacion::Mandos MandosEnPista(bool Frenar) const;
		aviacion::Mandos MandosDeAproximacion(const Entorno& Entorno, double Dt);
		aviacion::Mandos MandosDeRodaje() const;
		// After the frame's flight-model steps: the next phase, point or taxi point.
		void AvanzarFase();

		// Height of the wheels above the runway in use (m).
		double AlturaSobreLaPista() const;
	};

	// The pilot of a traffic flight as its live flight owns it: the guidance that flies it, read by
	// the aviation step, the cockpit displays and the boarded passenger.
	struct PilotoDeTrafico : GuiaDeVuelo
	{
	};

	// The traffic pilot's next phase after the frame's integration: its AvanzarFase.
	inline void fase_del_piloto(PilotoDeTrafico& Piloto) { Piloto.AvanzarFase(); }

	// The automatic flight a live flight owns: its pilot, stepped phase by phase.
	struct VueloAutomatico : PilotoDeTrafico
	{
	};

	// An angle brought into (-pi, pi] by whole turns.
	double en_media_vuelta(double Angulo);

	// The four points of a left-hand circuit: climb-out beyond the runway end, crosswind,
	// downwind behind the threshold and base short of the final, at the height above the
	// runway (m) and of the size (m) given.
	std::vector<PuntoDeRutaAerea> circuito_de_trafico(const PistaEnUso& Pista, const Velocidades& Velocidades, double Altura, double Lado,
		int32_t Flaps);
}
