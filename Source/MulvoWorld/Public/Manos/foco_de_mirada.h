#pragma once
// The one thing the walking player looks at this frame (the controller rebuilds it each frame),
// and the small rules around it: the cone it is picked in, the hold verb the prompt offers,
// the control hint due and the pad's vibration pulses.
#include "Core/Math.h"
#include "Objects/Object.h"

#include <cstdint>
#include <string_view>

class AActor;
class AMulvoBulto;
class AMulvoCasa;
class AMulvoEscalera;
class AMulvoMunicipio;
class AMulvoObjetoMundo;

// The number is also the priority: the lower kind wins a near tie.
enum class TipoDeFoco : uint8 { Vecino = 0, Puerta = 1, Coche = 2, Cosa = 3, Cartel = 4 };

// A thing that may be looked at: the focus's fields but the flag.
struct CandidatoDeMirada
{
	TipoDeFoco Tipo = TipoDeFoco::Cosa;
	TWeakObjectPtr<AActor> Actor; // for a seat, the actor that owns the seat point
	FBox Caja;                    // engine cm
	TWeakObjectPtr<AMulvoObjetoMundo> Objeto;
	TWeakObjectPtr<AMulvoCasa> Casa;
	int32 Vecino = -1;
	TWeakObjectPtr<AMulvoBulto> Bulto;
	TWeakObjectPtr<AMulvoEscalera> Escalera;
	bool EsAsiento = false;
	FVector PuntoDeAsiento;       // x, y of the seat point and its floor height
	float GiroDeAsiento = 0.f;    // degrees the seated player faces
	TWeakObjectPtr<AMulvoMunicipio> Municipio;
	int32 Cartel = -1;            // the poster's index in its town's list
	int16 TipoDeObjeto = -1;      // a world object's kind offered with no object of its own (the house telephone)
};

struct FocoDeMirada : CandidatoDeMirada
{
	bool HayFoco = false;
};

namespace mulvo::escena
{
	inline constexpr double AlcanceDeCandidatos = 450.0; // cm across the ground from the walker
	inline constexpr double AlcanceDeCarteles = 1500.0;  // cm in space
	inline constexpr double AlcanceDeMirada = 350.0;     // cm from the eye to a sphere's near surface
	inline constexpr double RadioDeCartel = 58.3095;     // half the diagonal of a 60 x 60 x 80 cm poster box

	// Half the box's diagonal held within 25-150 cm.
	double radio_de_candidato(const FBox& Caja);
	// The cone's half-angle in degrees: 6 with keyboard and mouse, 10 with a pad, doubled with aim help.
	double angulo_de_mirada(uint8_t EstiloDeMando, bool bAyudaAlApuntar);
	// Whether the player holds the key of a house: 0 or less the own house, 1-32 a bit of the neighbours' mask.
	bool tiene_llave_de(int32_t NumeroDeCasa, bool bLlaveDeCasa, uint32_t LlavesVecinas);

	// What the hold of the use key does to the focus, as the prompt names it; empty for nothing.
	struct MantenerSobreFoco
	{
		bool HayFoco = false, EsAsiento = false, Sentado = false;
		TipoDeFoco Tipo = TipoDeFoco::Cosa;
		bool HayEscalera = false, EscaleraCaida = false;
		bool PuertaConLlave = false;
		bool HayBulto = false;
		double KgDelBulto = 0.0;
	};
	std::string_view verbo_de_mantener(const MantenerSobreFoco& F);

	// Horsepower of an engine of so many watts as the car card shows it: halves round up.
	int32_t caballos_de(double Vatios);

	// The first hint 0-7 whose condition holds and whose bit is not yet shown; -1 for none.
	int32_t consejo_que_toca(uint32_t Vistos, const bool (&Condiciones)[8]);

	// One vibration pulse: intensity of the large and of the small motors, seconds; zeros for an unknown one.
	struct PulsoDeVibracion { float Grande = 0.f, Pequeno = 0.f, Duracion = 0.f; };
	PulsoDeVibracion pulso_de_vibracion(uint8_t Tipo);

	// m/s a kick gives a bundle of so many kg: 30 / kg, at most 7; 0 for a weightless one.
	double velocidad_de_patada(double Kg);
	inline constexpr double EsperaEntrePatadas = 0.8; // seconds
	// The foot of a standing ladder: behind its location along its facing, and half its length lower.
	FVector pie_de_escalera(const FVector& Posicion, const FVector& Delante, double Longitud);

	// The hand wheel's pointer: moved by a look delta and held within length 4; from length 0.6 on it
	// selects the sector 0-5 whose centre is nearest (0 along +y, clockwise every 60 degrees).
	void mover_puntero_de_rueda(double (&Puntero)[2], double DX, double DY, int32_t& Seleccion);
}
