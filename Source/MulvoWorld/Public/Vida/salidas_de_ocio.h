#pragma once
// Villagers' leisure outings as timetables and rules: where a plan's activity takes place, when
// the villager leaves, begins, ends and is back, the groups that chat together on the square,
// how much he hurries when late or keeps pace with the player, the walk in the open country,
// and the play and swimming at the sports facilities. Minutes of the day; metres and m/s for
// speeds; centimetres in a facility's own frame.
#include "Edificios/lugares_de_ocio.h"
#include "Edificios/planes_de_ocio.h"
#include "Vida/vecinos.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Where an outing takes place.
	enum LugarDelPlan : uint8_t
	{
		LugarLocal = 0,
		LugarPlaza = 1,
		LugarFuera = 2,
		LugarCasa = 3, // never carried out
		LugarDeportivo = 4,
	};
	// "en un local", "en la plaza", "en su casa", "en la zona deportiva"; "fuera del pueblo" otherwise.
	std::string_view texto_de_lugar_del_plan(uint8_t Lugar);
	// The kind of place of a plan's activity: the square (0, 1), home (3), the sports ground (19, 20,
	// 21, 36, 37), a premises (a leisure place that some trade's premises count as), else out of the village.
	uint8_t lugar_del_plan(LugarDeOcio Lugar);

	// The timetable of one villager's outing; Plan -1 when he has none.
	struct EstadoDeOcio
	{
		int32_t Plan = -1;
		int32_t Sale = 0, Empieza = 0, Termina = 0, Vuelve = 0;
		uint8_t Lugar = 0;
		int32_t Grupos = 0, Grupo = 0, Puesto = 0, Miembros = 0; // the chatting groups on the square
	};
	// One timetable per being: each plan naming a being in range sets that being's (a later plan
	// replaces an earlier one); the walk takes 6666.7 / max(speed, 500) × pace minutes (1 to 30);
	// an activity lasts at least 15 minutes. The square's villagers of one hour are split into
	// groups of at most five, their sizes differing by at most one.
	std::vector<EstadoDeOcio> horarios_de_salidas(const std::vector<PlanDeOcioDelDia>& Planes, const std::vector<Vecino>& Vecinos, double Ritmo);
	// 0 before leaving, 1 on the way, 2 during the activity, 3 on the way back, 4 once back.
	int32_t fase_de_salida(const EstadoDeOcio& H, double Minuto);

	// How late a villager runs, 0 to 1: the pace needed for the metres left in the real seconds left
	// before the target minute, against his own speed J (m/s). No clock running (Ritmo 0), no way
	// left: 0; the target passed: 1.
	double urgencia_de_salida(double Ritmo, double Metros, double Objetivo, double Minuto, double J);
	// The speed he wishes: running (at least 2.6 m/s) when fully late and 8 to 54 years old,
	// otherwise up to 1.4, 1.25 or 1.15 times his own by age.
	double rapidez_deseada(double J, double Urgencia, int32_t Edad);
	// Walking beside the invited player, Metros away: his own speed within 6 m, three quarters to
	// 12 m, waiting beyond; past 40 m (or going back) he gives up and walks at the wished speed.
	struct PasoConElJugador
	{
		bool Sigue = false;
		double Rapidez = 0.0;
	};
	PasoConElJugador con_el_jugador(double J, double Deseada, double Metros, bool bVolviendo);
	// The sideways lane a villager keeps on a walk, -40 to 40 cm.
	double carril_de_paseo(uint64_t Semilla);

	// A walk in the open country about the arrival point: offset (cm), heading (degrees) and
	// whether he is resting.
	struct PaseoPorElCampo
	{
		double X = 0.0, Y = 0.0;
		double Rumbo = 0.0;
		bool Descansando = false;
	};
	PaseoPorElCampo paseo_por_el_campo(uint64_t Semilla, double T);

	// Where a player of the facility runs to (facility frame, cm) and how fast (m/s): a new target
	// every 2.5 to 5 s; tennis and paddle players keep to their end of the court by the seed.
	struct PuntoDeJuego
	{
		float X = 0.f, Y = 0.f;
		float Velocidad = 0.f;
	};
	PuntoDeJuego punto_de_juego(LugarDeOcio Lugar, float X0, float Y0, float X1, float Y1, double T, uint64_t Semilla);
	// Where a villager at the facility (half length and width, cm) heads: the play's target, at
	// 0.6 of its speed from 60 years on; beside the summer pool out of season, a point on the ring
	// about it at no speed (the bather stays where it arrived).
	PuntoDeJuego objetivo_en_instalacion(LugarDeOcio Lugar, double MedioLargo, double MedioAncho, double T, uint64_t Semilla, int32_t Edad);

	// Lengths of the summer pool: the swimmer's speed (cm/s) by seed and age, its lane (0-5), and
	// where it is at phase C of its round (C from 0 to 2τ + 4 s, τ = 2340 / speed): along the pool
	// (x, cm from its centre), across it (y) and its turn (degrees); it keeps to the right.
	struct Brazada
	{
		double X = 0.0, Y = 0.0;
		double Giro = 0.0;
	};
	double velocidad_de_nado(uint64_t Semilla, int32_t Edad);
	int64_t calle_de_nado(uint64_t Semilla);
	Brazada brazada(double Velocidad, int64_t Calle, double C);
	// The phase of a swimmer's round at time T.
	double fase_de_nado(uint64_t Semilla, double Velocidad, double T);
}
