#pragma once
// Taking part in leisure activities: the player's leisure record, his appointment and
// booked trip, who takes part, the outcome, and the texts of appointments and bookings.
#include "Edificios/lugares_de_ocio.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct Cita
	{
		int16_t actividad = 0; // 0 none
		int32_t dia = -1;
		double hora = 0.0;
		std::string con;       // who invited the player
		int32_t otro = -1;     // a further figure kept with it; -1 none
		// Set, on that day and within an hour of its time (inclusive).
		bool EsAhora(int32_t Dia, double Hora) const;
		friend bool operator==(const Cita&, const Cita&) = default;
	};

	struct ViajeReservado
	{
		int16_t actividad = 0; // 0 no booking
		int32_t salida = -1;   // departure day
		int32_t dias = 0;
		int32_t pagado = 0;    // pesetas
		friend bool operator==(const ViajeReservado&, const ViajeReservado&) = default;
	};

	// The player's own booking and appointment as his leisure record keeps and saves them.
	struct ViajeContratado : ViajeReservado
	{
		ViajeContratado() = default;
		ViajeContratado(const ViajeReservado& V) : ViajeReservado(V) {}
		ViajeContratado(int16_t Actividad, int32_t Salida, int32_t Dias, int32_t Pagado) : ViajeReservado{Actividad, Salida, Dias, Pagado} {}
	};
	struct CitaDelJugador : Cita
	{
		CitaDelJugador() = default;
		CitaDelJugador(const Cita& C) : Cita(C) {}
		CitaDelJugador(int16_t Actividad, int32_t Dia, double Hora, std::string Con, int32_t Otro) : Cita{Actividad, Dia, Hora, std::move(Con), Otro} {}
	};

	// The player's leisure life: skills, activities known and done, the agency trip, the home equipment
	// and the appointment with a villager.
	struct ListaDeActividades
	{
		std::array<uint8_t, 15> habilidad{}; // skill 0-100 per category
		std::vector<int16_t> conocidas;       // in the order learnt
		std::vector<int16_t> hechas;          // one entry per time
		ViajeContratado viaje;
		bool ordenador = false, internet = false, telefono_inteligente = false;
		CitaDelJugador cita;
		// The known activities and the computer at home, as the save and the agency's equipment read them.
		std::vector<int16_t>& Conocidas() { return conocidas; }
		const std::vector<int16_t>& Conocidas() const { return conocidas; }
		bool& Ordenador() { return ordenador; }
		bool Ordenador() const { return ordenador; }
		// Appends a catalogue id not known yet.
		bool Anadir(int16_t Id);
		bool Conoce(int16_t Id) const;
		// The six "actividades." save lines, each but the first after a line feed, ending with one.
		std::string TextoDeGuardado() const;
		// Takes one save line of the section (true for its keys whatever the value); a value with the
		// wrong number of figures or an id out of range leaves the record as it was.
		bool LeerLinea(std::string_view Clave, std::string_view Valor);
		friend bool operator==(const ListaDeActividades&, const ListaDeActividades&) = default;
	};

	// The figures of a save value: digits make a number, a "-" before its first digit makes it negative,
	// a "," ends a number that had a digit, anything else is passed over.
	std::vector<int32_t> leer_enteros(std::string_view Texto);

	struct Participante
	{
		std::string nombre;
		uint8_t habilidad = 0;
		bool de_mi_equipo = false;
		bool soy_yo = false;
	};

	struct ResultadoDeActividad
	{
		int32_t puesto = 1;
		int32_t participantes = 0;
		bool ganado = false;
		int32_t puntos = 0;    // skill gained in the category
		double energia = 0.0;  // spent
		double hambre = 0.0;   // gained; negative lowers it
		int32_t precio = 0;
		std::string texto;
		std::string texto_con; // only when an appointment is kept
	};

	// The player first ("tu"), then friends when asked and allowed, then strangers to the group's size.
	std::vector<Participante> jugadores_del_partido(const ActividadDeOcio& A, uint64_t Semilla, int32_t Amigos, uint8_t Habilidad, bool ConAmigos);
	ResultadoDeActividad resultado_de_actividad(const ActividadDeOcio& A, const std::vector<Participante>& Participantes, uint64_t Semilla);
	// Plays the appointment out, records it and clears it.
	ResultadoDeActividad resultado_de_cita(ListaDeActividades& Lista, Cita& C, uint64_t Semilla);
	// Keeping the appointment, as the controller's leisure step calls it.
	inline ResultadoDeActividad cumplir_cita(ListaDeActividades& Lista, Cita& C, uint64_t Semilla) { return resultado_de_cita(Lista, C, Semilla); }

	// "Hoy a las 18: Pachanga de futbol con Pilar (el campo de futbol)"; empty for an unknown id.
	std::string texto_de_cita(const Cita& C);
	// "Reservado: ... Sale el lunes 3 de agosto a las 8 desde la parada; 2 dias. Has pagado 15.000 pts."
	std::string texto_de_reserva(const ViajeContratado& V);
	// The date of a game day as the trip notices write it: texto_de_fecha, "lunes 27 de julio" for day 0.
	std::string texto_de_dia_y_mes(int32_t Dia);
}
