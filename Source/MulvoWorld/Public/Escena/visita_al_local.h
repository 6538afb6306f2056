#pragma once
// The game mode's visit to one premises: where the room stands, who serves, the copy of its
// interior, the street spot to go back to, and the life of the room (the day's occupants, their
// bodies, the bowling lanes and the sports-hall ball). Reset by leaving.
#include "Edificios/escena_del_local.h"
#include "Edificios/interior_de_local.h"
#include "Edificios/juegos_de_ocupantes.h"
#include "Edificios/ocupantes_de_local.h"
#include "Framework/Actor.h"

#include <map>
#include <set>
#include <vector>

class AMulvoCuerpo;
class AMulvoPrimeraEscenaGameMode;
class UStaticMeshComponent;

// A body in the room: whose it is, where it stands or walks to, and how fast it goes.
struct CuerpoDeOcupante
{
	TWeakObjectPtr<AMulvoCuerpo> Cuerpo;
	int32 Ocupante = 0;           // entry of the day's schedule
	int32 Turno = 0;              // person of the entry; Ocupante * 16 + Turno is the body's key
	int32 Vecino = -1;            // the villager whose plan brought him, -1 a customer
	int32 Puesto = -1;            // the spot, -1 when leaving or for a ball player
	TArray<FVector> Camino;       // points still to walk, world positions
	bool Saliendo = false;
	float Velocidad = 0.f, VelocidadMaxima = 1.f; // m/s
	int32 Edad = 35;
	float RelojDeNado = 0.f;
	uint64 Semilla = 0;
	int32 Clave() const { return Ocupante * 16 + Turno; }
};

// One bowling lane of the room: who bowls there, its pins and its ball.
struct PistaDeBolera
{
	int32 Ocupante = -1;          // schedule entry bowling here; -1 none, -2 the player
	int32 Planes = 0;             // games the group has played here
	mulvo::escena::PartidaDeBolos Partida;
	TArray<TWeakObjectPtr<UStaticMeshComponent>> Bolos, Cabezas; // each pin's body and its red band
	TWeakObjectPtr<UStaticMeshComponent> Bola;
	TArray<FVector> BaseDeBolo, CaidaDeBolo; // upright positions of the ten pins, and where each falls
	uint64 Tirada = 0;               // the throw as tirada_de_bolos packs it
	uint16 Derribados = 0;           // the pins this ball knocks over
	uint16 EnPie = 1023;
	uint16 Retirados = 0;            // the pins of this ball already swept away
	FVector Salida{0, 0, 0}, Llegada{0, 0, 0}; // where the rolling ball starts and where it reaches the pins
	float Tiempo = -1.f;             // seconds since the throw; -1 no ball
	bool Reponer = false;            // the ten pins are set up again after this ball
	bool EnUso = false;              // the player has the lane
};

struct VisitaAlLocal
{
	// The room. The interior actor, the lights, the clerk's and the seated customers' bodies are the
	// game mode's LocalVista, LucesDeLocal, Dependiente and ClientesDelLocal; EnElLocal says inside.
	TArray<uint8> GestosDeClientes;
	FVector Origen{0, 0, 0};          // the door with z 3000 lower; the room's spots are offsets from it
	mulvo::escena::InteriorDeLocal Interior;
	FVector PuntoEnLaCalle{0, 0, 0};
	double GiroEnLaCalle = 0.0;
	FVector Salida{0, 0, 0}, Mostrador{0, 0, 0};
	mulvo::escena::Local Datos;
	int64 Clave = 0;
	FString NombreDelDependiente, Descripcion;
	// A shop that serves from its own building, without a room.
	bool TiendaDeEdificio = false;
	FVector SitioDeLaTienda{0, 0, 0};
	// The door set by mulvo.LocalDePrueba: found first by every door search.
	bool HayPuertaDePrueba = false;
	mulvo::escena::PuertaDeLocal PuertaDePrueba;

	// The scene inside.
	int32 DiaDeLaAgenda = -1;
	std::vector<mulvo::escena::VisitaDeLocal> Agenda;
	TArray<CuerpoDeOcupante> Cuerpos;
	std::vector<PistaDeBolera> Pistas;
	std::set<int32> VecinosColocados;
	std::map<int32, int32> Rotaciones;
	std::map<int32, float> RelojesDeTurno;
	std::map<int32, mulvo::escena::PartidoDeFutbolin> Futbolines;
	std::map<int32, float> RelojesDeFutbolin;
	std::map<int32, mulvo::escena::PartidoDeFutbolSala> Partidos;
	std::map<int32, float> RelojesDePartido;
	TWeakObjectPtr<UStaticMeshComponent> Balon;
	FVector PosicionDelBalon{0, 0, 0};
	bool BalonVisible = false;
	float Reloj = 0.f;                // seconds since entering, for the looks' cycles
	// The room under the street is seen at one exposure whatever the sky; the sky's bounds come back on leaving.
	bool ExposicionFijada = false;
	bool MinimoDeExposicionActivo = false;
	float MinimoDeExposicion = 0.f;
};

namespace mulvo::escena
{
	// A piece of an engine basic shape on the actor (no collision) at that world scale, with the
	// plain surface material of that colour and roughness.
	UStaticMeshComponent* anadir_pieza_basica(AActor* Actor, const char* Ruta, const FVector& Escala, const FLinearColor& Color, float Rugosidad);
	// Poses pin 0-9 of a lane: fallen 0 upright, 1 lying (tipped 84 degrees towards its fall direction).
	void abrir_hoja(AMulvoPrimeraEscenaGameMode& Modo, PistaDeBolera& Pista, int32 Bolo, float Caido, bool bVisible);
}
