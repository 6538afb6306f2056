#pragma once
// A traffic flight the game mode flies: its own copy of the type, the flight state, the
// pilot and its control law, the aerodrome it belongs to, the actor that shows it, and the
// player's part in it. The flight state points at the type and the pilot at the flight
// state, so a live flight stays where it was made (the game mode holds it by pointer).
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/aerodromo.h"
#include "Aviacion/avion.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/lista_de_comprobacion.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/vuelo_previsto.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <memory>

struct FVueloVivo
{
	mulvo::escena::aviacion::TipoDeAvion tipo;
	mulvo::escena::aviacion::Avion avion{tipo};
	mulvo::escena::aviacion::PilotoDeTrafico piloto;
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
	mulvo::escena::aviacion::LeyDeMando ley; // the traffic pilot's control law

	// The cockpit, made when the player takes a place in it: instruments, analog panel, cockpit
	// description and the crew's checklist.
	std::unique_ptr<mulvo::escena::aviacion::Instrumentos> instrumentos;
	std::unique_ptr<mulvo::escena::aviacion::PanelAnalogico> panel;
	std::unique_ptr<mulvo::escena::aviacion::CabinaDeAvion> cabina;
	std::unique_ptr<mulvo::escena::ListaDeComprobacion> lista;
	std::unique_ptr<mulvo::escena::aviacion::PantallasDeCabina> pantallas; // with a glass panel
	uint8 vista_exterior = 0;
	// The aboard step's own state: the analog panel's clock, the pilot's start delay, the last
	// phase seen and the aircraft's rotation at the previous frame.
	bool pantalla_alterna = false;
	double reloj_del_panel = 0;
	double espera_del_piloto = 0;
	int32 ultima_fase = -1;
	FQuat rotacion_anterior = FQuat::Identity();
	bool con_rotacion_anterior = false;

	explicit FVueloVivo(const mulvo::escena::aviacion::TipoDeAvion& Tipo) : tipo(Tipo) { piloto.avion = &avion; }
	FVueloVivo(const FVueloVivo&) = delete;
	FVueloVivo& operator=(const FVueloVivo&) = delete;

	// World position in mm of the flight state's local point.
	double XMm() const { return origen_x + 1000.0 * avion.posicion[1]; }
	double YMm() const { return origen_y - 1000.0 * avion.posicion[0]; }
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
// An airliner crossing the surroundings of (XMm, YMm) at its level, without livery, on any thread.
std::unique_ptr<FVueloPreparado> preparar_vuelo_de_paso(const mulvo::escena::aviacion::TipoDeAvion& Tipo,
	const mulvo::escena::aviacion::VueloPrevisto& Plan, int64 XMm, int64 YMm);
