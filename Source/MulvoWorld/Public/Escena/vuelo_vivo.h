#pragma once
// A traffic flight the game mode flies: its own copy of the type, the flight state, its
// guidance, the aerodrome it belongs to, the actor that shows it, and the
// player's part in it. The flight state points at the type and the guidance at the flight
// state, so a live flight stays where it was made (the game mode holds it by pointer).
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/aerodromo.h"
#include "Aviacion/avion.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/escuela_de_vuelo.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/lista_de_comprobacion.h"
#include "Aviacion/mandos_del_jugador.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/vuelo_previsto.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <memory>
#include <optional>

class AMulvoCuerpo;

struct FVueloVivo
{
	mulvo::escena::aviacion::TipoDeAvion tipo;
	mulvo::escena::aviacion::Avion avion{tipo};
	mulvo::escena::aviacion::VueloAutomatico piloto; // the guidance that flies it
	mulvo::escena::aviacion::Entorno entorno;
	mulvo::escena::aviacion::Aerodromo aerodromo;
	mulvo::escena::aviacion::CategoriaDeVuelo categoria = 3;
	TWeakObjectPtr<AMulvoAeronave> actor;
	uint64 clave = 0;
	double origen_x = 0, origen_y = 0; // mm, the local frame's origin
	double edad = 0;                   // s since the launch
	double tiempo_parado = 0;          // s stopped (pilot phase 8)
	FString etiqueta;
	uint8 pasajero = 0;
	mulvo::escena::aviacion::Aerodromo destino;
	uint8 con_destino = 0;
	int32 plaza_en_cabina = 0; // 0 none, 1 second seat, 2 jump seat, 3 pilot's seat
	uint8 a_los_mandos = 0;
	uint8 avion_de_saltos = 0, luz_verde = 0;
	double tiempo_de_luz = 0; // s since the green light came on
	double frenos = 0; // the brake control the traffic pilot held this frame

	// The cockpit, made when the player takes a place in it: instruments, analog panel, cockpit
	// description and the crew's checklist.
	std::unique_ptr<mulvo::escena::aviacion::Instrumentos> instrumentos;
	std::unique_ptr<mulvo::escena::aviacion::PanelAnalogico> panel;
	std::unique_ptr<mulvo::escena::aviacion::CabinaDeAvion> cabina;
	std::unique_ptr<mulvo::escena::ListaDeComprobacion> lista;
	std::unique_ptr<mulvo::escena::aviacion::PantallasDeCabina> pantallas; // with a glass panel
	TWeakObjectPtr<AMulvoCuerpo> tripulacion[2]; // the crew figures in their seats
	// The passenger cabin the player rides in (its mesh handed to the actor): floor and seats.
	std::unique_ptr<mulvo::escena::aviacion::InteriorDeCabina> cabina_de_pasaje;
	// The player at the controls: aileron, elevator, rudder and throttle, and the player's own
	// automatic pilot (made when the player first engages it).
	double mandos_del_jugador[4] = {0, 0, 0, 0};
	std::unique_ptr<mulvo::escena::aviacion::PilotoAutomatico> piloto_del_jugador;
	uint8 vista_exterior = 0;
	// The aboard step's own state: the analog panel's clock, the pilot's start delay, the last
	// phase seen and the aircraft's rotation at the previous frame.
	bool pantalla_alterna = false;
	double reloj_del_panel = 0;
	double espera_del_piloto = 0;
	int32 ultima_fase = -1;
	FQuat rotacion_anterior = FQuat::Identity();
	bool con_rotacion_anterior = false;

	// The player at the controls (the autopilot is piloto_del_jugador, made with it): what the
	// player sets, the controls applied in the last frame, and the flight's figures for the logbook.
	std::unique_ptr<mulvo::escena::aviacion::MandosDelJugador> mandos_del_piloto;
	mulvo::escena::aviacion::Mandos mandos_usados;
	uint8 en_ruedas = 1;
	uint8 accidente_avisado = 0;
	int32 leccion = 0;
	int32 clase_de_ejercicio = -1; // no exercise graded
	std::optional<mulvo::escena::aviacion::Ejercicio> ejercicio; // made once the exercise can start
	uint8 ejercicio_terminado = 0, ejercicio_aprobado = 0, con_instructor = 0;
	// The instructor has the controls (the first lesson: he takes off and climbs, the traffic
	// guidance flying for him, and hands over in the cruise).
	uint8 instructor_a_los_mandos = 0;
	double tiempo_de_vuelo = 0; // s airborne or rolling faster than 1 m/s
	int32 tomas = 0, tomas_fuera = 0;
	double distancia_maxima = 0; // km from the departure aerodrome
	FString ultimo_aerodromo;
	// The departure runway's approach, for the autopilot's "pa appr".
	double umbral_x = 0, umbral_y = 0, altura_del_umbral = 0, rumbo_de_pista = 0, longitud_de_pista = 0;
	double angulo_de_senda = 0.05235987755982988;
	uint8 con_aproximacion = 0;
	// The runway in use kept as that approach, on a 3 degree glide path.
	void GuardarAproximacion()
	{
		const mulvo::escena::aviacion::PistaEnUso& P = piloto.pista;
		umbral_x = P.x;
		umbral_y = P.y;
		altura_del_umbral = P.elevacion;
		rumbo_de_pista = P.rumbo;
		longitud_de_pista = P.longitud;
		angulo_de_senda = 0.05235987755982988;
		con_aproximacion = 1;
	}

	explicit FVueloVivo(const mulvo::escena::aviacion::TipoDeAvion& Tipo) : tipo(Tipo) { piloto.avion = &avion; }
	FVueloVivo(const FVueloVivo&) = delete;
	FVueloVivo& operator=(const FVueloVivo&) = delete;

	// World position in mm of the flight state's local point.
	double XMm() const { return origen_x + 1000.0 * avion.posicion[1]; }
	double YMm() const { return origen_y - 1000.0 * avion.posicion[0]; }
	// Height of the wheels above the ground under the aircraft.
	double AlturaSobreElSuelo() const { return -avion.posicion[2] - entorno.AlturaDelSuelo(avion.posicion[0], avion.posicion[1]) - tipo.AlturaDeTren; }
};

// A launch made ready apart from the game thread: the flight, placed, trimmed and given its
// route and reference speeds, and its aircraft's model with the actor's pieces made from it.
// The game thread only spawns the actor from it (AMulvoPrimeraEscenaGameMode::PonerEnElAire).
struct FVueloPreparado
{
	std::unique_ptr<FVueloVivo> Vuelo;
	mulvo::escena::aviacion::ModeloDeAvion Modelo;
	FPiezasDeAeronave Piezas;
};

// A circuit, departure or arrival on the runway in use of aerodrome A (open as Clase), on any
// thread; null for an overflight's plan or an aerodrome without a runway.
std::unique_ptr<FVueloPreparado> preparar_vuelo(const mulvo::escena::aviacion::Aerodromo& A, mulvo::escena::aviacion::Categoria Clase,
	const mulvo::escena::aviacion::TipoDeAvion& Tipo, const mulvo::escena::aviacion::VueloPrevisto& Plan);
// The departure a passenger boards, over a departure made ready at its origin (open as
// ClaseDeOrigen): at a stand facing the runway, with the taxi out, the route to the destination
// (open as ClaseDeDestino) at the cruise altitude (m) and its landing runway; false, the flight
// untouched, when the destination has no runway.
bool preparar_salida_con_pasajero(FVueloVivo& Vuelo, uint8 ClaseDeOrigen, const mulvo::escena::aviacion::Aerodromo& Destino, uint8 ClaseDeDestino,
	double Crucero);
// An airliner crossing the surroundings of (XMm, YMm) at its level, without livery, on any thread.
std::unique_ptr<FVueloPreparado> preparar_vuelo_de_paso(const mulvo::escena::aviacion::TipoDeAvion& Tipo,
	const mulvo::escena::aviacion::VueloPrevisto& Plan, int64 XMm, int64 YMm);
