#pragma once
// A rotorcraft the game mode flies: its flight state, the order of the control law, the
// service plan (none for the player's), its aerodrome and local frame, the actor that shows
// it, and the player's part in it, with the cockpit made the first time it shows.
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/aerodromo.h"
#include "Aviacion/avion.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Modelos/tipo_de_avion.h"
#include "Helicopteros/cabina_de_helicoptero.h"
#include "Helicopteros/ley_de_mando_de_helicoptero.h"
#include "Helicopteros/salidas_de_helicoptero.h"

#include <memory>
#include <string_view>

struct FHelicopteroVivo
{
	std::unique_ptr<mulvo::escena::aviacion::EstadoDeHelicoptero> estado;
	std::unique_ptr<mulvo::escena::aviacion::MisionDeHelicoptero> consigna;
	std::unique_ptr<mulvo::escena::aviacion::PlanDeMision> plan; // service flights only
	mulvo::escena::aviacion::EntornoDeVuelo entorno;
	mulvo::escena::aviacion::Aerodromo aerodromo;
	double origen_x = 0, origen_y = 0;     // mm, the local frame's origin
	double casa_norte = 0, casa_este = 0; // m, where it was placed
	FString etiqueta;
	TWeakObjectPtr<AMulvoAeronave> actor;
	uint8 asistencia = 1;
	// Console orders in place of the sticks: climb rate, pitch, roll, yaw rate.
	uint8 anulacion = 0;
	double anulacion_subida = 0, anulacion_cabeceo = 0, anulacion_alabeo = 0, anulacion_guinada = 0;
	double colectivo_a_mano = 0;
	uint8 estrellado = 0;
	uint8 automatico = 0; // an automatic order of mulvo.Heli ("pa") is flown
	uint8 parado = 0;     // the engines are cut (after a crash, or when the player got off)
	double edad = 0;      // s since the launch
	double tiempo_quieto = 0; // s back home or crashed: a service flight is then taken away
	uint8 a_bordo = 0;
	uint8 vista_exterior = 0;
	// The logbook's figures while the player flies it: time airborne or moving faster than 1 m/s,
	// landings (first contacts), and whether it stood on the ground at the last frame.
	double tiempo_de_vuelo = 0;
	int32 tomas = 0;
	uint8 en_tierra_antes = 1;
	std::string_view ultimo_suceso;
	mulvo::escena::aviacion::MandosDeHelicoptero mandos; // of the last frame
	// The cockpit, made the first time the player's seat shows: the aircraft type its analog panel
	// reads the rotorcraft as, the panel, the instruments and the cockpit; then whether it shows,
	// the panel's repaint clock (s), and the aircraft state the readings take each frame.
	std::unique_ptr<mulvo::escena::aviacion::TipoDeAvion> tipo_de_panel;
	std::unique_ptr<mulvo::escena::aviacion::PanelAnalogico> panel;
	std::unique_ptr<mulvo::escena::aviacion::Instrumentos> instrumentos;
	std::unique_ptr<mulvo::escena::aviacion::CabinaDeAvion> cabina;
	uint8 cabina_visible = 0; // flown by the player from the seat (not vista_exterior)
	double reloj_del_panel = 0;
	std::unique_ptr<mulvo::escena::aviacion::Avion> lectura;
	FQuat rotacion_anterior = FQuat::Identity();
	bool con_rotacion_anterior = false;

	// The mission the pilot flies, and how long since it ended (a service flight then goes).
	mulvo::escena::aviacion::MisionDeHelicoptero& mision_en_curso() { return *consigna; }
	double fin_de_mision() const { return tiempo_quieto; }

	// World position in mm of the state's local point.
	double XMm() const { return origen_x + 1000.0 * estado->este; }
	double YMm() const { return origen_y - 1000.0 * estado->norte; }
};
