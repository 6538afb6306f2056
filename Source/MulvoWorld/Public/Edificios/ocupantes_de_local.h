#pragma once
// Who is inside a premises at a minute of the day: opening at a minute, arrivals by the
// hour, how long a group stays and where it sits, the day's schedule, the people present
// at a minute and the clerk. Pure functions of their seeds; nothing here is saved.
#include "Edificios/interior_de_local.h"
#include "Edificios/locales.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// Uniform draws of the premises code: [0, 1) in millionths, and lo..hi inclusive.
	float azar_unidad(uint64_t Semilla);
	int32_t azar_entre(int32_t Lo, int32_t Hi, uint64_t Semilla);

	// Weekday 0 Monday to 6 Sunday, minute 0-1439.
	bool oficio_abierto(TipoDeLocal Tipo, int32_t DiaDeLaSemana, int32_t Minuto);
	// The same hours under the name the premises' visits and searches use.
	inline bool local_abierto(TipoDeLocal Tipo, int32_t DiaDeLaSemana, int32_t Minuto) { return oficio_abierto(Tipo, DiaDeLaSemana, Minuto); }

	// Expected arrivals by hour, the Friday/Saturday/Sunday factors and the weights of group sizes 1-10.
	struct PerfilDeAfluencia
	{
		std::array<float, 24> por_hora{};
		float viernes = 1, sabado = 1, domingo = 1;
		std::array<float, 10> grupos{};
	};
	void afluencia_de_local(PerfilDeAfluencia& Perfil, TipoDeLocal Tipo);
	// The same profile returned: the visit profile of a premises kind, as the day's schedule reads it.
	PerfilDeAfluencia perfil_de_visitas(TipoDeLocal Tipo);
	// The profile's factor for a game day: its Friday, Saturday or Sunday factor on those weekdays, 1 on the others.
	float factor_del_dia(const PerfilDeAfluencia& Perfil, int32_t Dia);

	// Bits 0-31 the stay in minutes, bits 32-39 at the bar, bits 40-47 the group eats.
	int64_t estancia_en_local(TipoDeLocal Tipo, int32_t Hora, int32_t Grupo, uint64_t Semilla);

	// One group of the day's schedule.
	struct OcupanteDelLocal
	{
		int32_t inicio = 0;           // minute of arrival
		int32_t fin = 0;              // minute it leaves (exclusive)
		int32_t personas = 0;         // 0 cancels the entry
		std::vector<int32_t> puestos; // places of the interior
		uint8_t comida = 0;
		uint8_t pista_entera = 0;     // the group holds a whole lane and takes turns
		uint64_t semilla = 0;
		int32_t vecino = -1;          // villager it stands for, -1 a customer
		uint64_t semilla_del_vecino = 0;
	};

	// One visit of a premises' day: the group the day's schedule brings, as the premises scene keeps it.
	struct VisitaDeLocal : OcupanteDelLocal
	{
	};

	// One person present at a minute.
	struct OcupanteEnMinuto
	{
		int32_t ocupante = 0;         // entry of the schedule
		int32_t miembro = 0;          // 0 the first of the group
		int32_t puesto = 0;
		uint8_t postura = 0;
		uint64_t semilla = 0;
		int32_t vecino = -1;
	};

	// The places a group takes at that minute (busy: the minute until which each place is taken),
	// empty when it cannot be seated; whole lane is set for a bowling lane taken whole.
	void sitios_para_visita(std::vector<int32_t>& Salida, const InteriorDeLocal& Interior, const std::vector<int32_t>& Ocupado,
	                        int32_t Minuto, int32_t Grupo, bool EnLaBarra, uint64_t Semilla, bool& PistaEntera);
	inline void puestos_para_grupo(std::vector<int32_t>& Salida, const InteriorDeLocal& Interior, const std::vector<int32_t>& Ocupado,
	                               int32_t Minuto, int32_t Grupo, bool EnLaBarra, uint64_t Semilla, bool& PistaEntera)
	{
		sitios_para_visita(Salida, Interior, Ocupado, Minuto, Grupo, EnLaBarra, Semilla, PistaEntera);
	}
	// The places of one table, lane, machine or tier, in order.
	void puestos_del_grupo(std::vector<int32_t>& Salida, const InteriorDeLocal& Interior, int32_t Grupo);
	// Everyone present at that minute, in schedule order.
	void ocupantes_en_minuto(std::vector<OcupanteEnMinuto>& Salida, const InteriorDeLocal& Interior,
	                         const std::vector<VisitaDeLocal>& Agenda, int32_t Minuto);
	// The day's schedule of a premises (scale 1 for the premises scene); empty without places.
	void visitas_del_local(std::vector<VisitaDeLocal>& Salida, const InteriorDeLocal& Interior, const Local& L, int32_t Dia, float Escala);
	inline void visitas_del_dia(std::vector<VisitaDeLocal>& Salida, const InteriorDeLocal& Interior, const Local& L, int32_t Dia, float Escala)
	{
		visitas_del_local(Salida, Interior, L, Dia, Escala);
	}

	struct DependienteDeLocal
	{
		std::string nombre_de_pila;
		int32_t edad = 0;
		uint64_t semilla = 0;
	};
	// Who serves: named from the generation of the owners (a business over 30 years old has changed hands).
	void dependiente_de_local(DependienteDeLocal& Salida, const Local& L, int32_t AnoActual);

	// A walker's speed (m/s) easing towards a stop that far away.
	double velocidad_hacia_parada(double Velocidad, double Maxima, double Distancia, double Segundos);
}
