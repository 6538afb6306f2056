/*
 * Plays out a leisure activity: it fills the places with people, ranks the player against them and
 * works out points, energy, hunger and a summary line. All chance comes from the caller's seed
 * through mezcla64, so the same seed and inputs give the same people and the same result.
 * resultado_de_cita runs that chain for an appointment with one companion, writes the outcome into
 * the player's activity list and then empties the appointment. The remaining functions word
 * appointments and reservations for the screen.
 */
#include "Jugador/participar_en_ocio.h"

#include "Calendario/fecha_civil.h"
#include "Calendario/texto_de_fecha.h"
#include "Geo/azar.h"
#include "Municipios/ocio_del_lugar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr const char* Mujeres[16] = {"Carmen", "Maria", "Pilar", "Ana", "Isabel", "Dolores", "Rosa", "Marta",
		                                     "Laura", "Cristina", "Teresa", "Elena", "Lucia", "Sara", "Beatriz", "Paula"};
		constexpr const char* Hombres[16] = {"Jose", "Antonio", "Manuel", "Francisco", "Juan", "Javier", "Carlos", "David",
		                                     "Miguel", "Luis", "Jorge", "Alberto", "Sergio", "Pedro", "Rafael", "Daniel"};
		constexpr const char* Apellidos[16] = {"Garcia", "Martinez", "Lopez", "Sanchez", "Perez", "Gomez", "Fernandez", "Ruiz",
		                                       "Jimenez", "Moreno", "Diaz", "Romero", "Navarro", "Torres", "Molina", "Serrano"};

		bool con_puestos(ModoDeActividad M) { return M == ModoDeActividad::Partido || M == ModoDeActividad::Competicion; }
	}

	bool ListaDeActividades::Anadir(int16_t Id)
	{
		if (!actividad_de_ocio(Id) || std::find(conocidas.begin(), conocidas.end(), Id) != conocidas.end()) return false;
		conocidas.push_back(Id);
		return true;
	}

	bool ListaDeActividades::Conoce(int16_t Id) const { return std::find(conocidas.begin(), conocidas.end(), Id) != conocidas.end(); }

	// The margin is one hour either side, ends included: an appointment at 17 holds from 16 to 18.
	// Activity 0 stands for no appointment.
	bool Cita::EsAhora(int32_t Dia, double Hora) const { return actividad != 0 && dia == Dia && std::abs(Hora - hora) <= 1.0; }

	std::vector<Participante> jugadores_del_partido(const ActividadDeOcio& A, uint64_t Semilla, int32_t Amigos, uint8_t Habilidad, bool ConAmigos)
	{
		// The player is always entry 0; resultado_de_actividad relies on that when it ranks and
		// awards points.
		std::vector<Participante> P = {{"tu", Habilidad, true, true}};
		if (A.maximo < 2) return P;
		// Matches and competitions fill every place. Others add 0 to 2 people to the minimum:
		// minimo 4, maximo 5 and seed 8 give 4 + 2 = 6, cut to 5.
		const int32_t H = con_puestos(A.modo) ? A.maximo : std::min<int32_t>(A.maximo, A.minimo + int32_t(Semilla % 3));
		// Friends take places before strangers and leave the player's own free: with H = 5 and
		// Amigos = 3, N runs from 2 to 4. Their skill falls between 20 and 80.
		if (ConAmigos && A.con_amigos)
			for (int32_t N = 2; N <= std::min(H - 1, Amigos) + 1; ++N)
				P.push_back({"jugador " + std::to_string(N), uint8_t(20 + mezcla64(Semilla ^ uint64_t(1950 + N)) % 61), true, false});
		if (A.con_gente)
			while (int32_t(P.size()) < H)
			{
				const uint64_t I = P.size();
				// Separate bits of one hash choose the name list, the name, the surname and a
				// skill from 15 to 80. Nothing stops two strangers from sharing a name.
				const uint64_t X = mezcla64(Semilla ^ (I * 40503 + 193));
				const char* Nombre = (X & 1u) ? Mujeres[(X >> 1) & 15] : Hombres[(X >> 1) & 15];
				P.push_back({std::string(Nombre) + " " + Apellidos[(X >> 8) & 15], uint8_t(15 + (X >> 16) % 66), false, false});
			}
		return P;
	}

	ResultadoDeActividad resultado_de_actividad(const ActividadDeOcio& A, const std::vector<Participante>& P, uint64_t Semilla)
	{
		ResultadoDeActividad R;
		R.participantes = int32_t(P.size());
		R.precio = A.precio;
		// A mark is skill plus a roll from 0 to 40. Only a strictly higher mark pushes the player
		// down, so a tie at 60 favours the player.
		const auto marca = [&](size_t I) { return int64_t(P[I].habilidad) + int64_t(mezcla64(Semilla ^ (1509 + I)) % 41); };
		if (!P.empty())
		{
			const int64_t Mia = marca(0);
			for (size_t I = 1; I < P.size(); ++I)
				if (marca(I) > Mia) ++R.puesto;
		}
		R.ganado = R.puesto == 1;

		const bool Clase = A.modo == ModoDeActividad::Clase;
		if (A.esfuerzo != 0 || Clase || A.categoria == 6 || A.categoria == 14)
		{
			const int32_t S = P.empty() ? 0 : P[0].habilidad;
			// The less skilled learn more: skill 0 gives 5 points, 30 gives 70 / 25 + 1 = 3 and
			// 100 gives 1. A class adds one on top of the clamp, so 6 is the most.
			R.puntos = std::clamp((100 - S) / 25 + 1, 1, 5) + (Clase ? 1 : 0);
		}
		R.energia = std::min(45.0, double(A.esfuerzo) * double(A.duracion) * 2.0 / 15.0);
		R.hambre = A.categoria == 11 ? -35.0 : std::min(30.0, double(A.esfuerzo) * double(A.duracion) / 15.0 + 2.0);

		R.texto = std::string(A.nombre);
		if (R.participantes >= 2 && con_puestos(A.modo))
			R.texto += R.ganado ? std::string(": has ganado") : ": " + std::to_string(R.puesto) + " de " + std::to_string(R.participantes);
		if (R.puntos > 0) R.texto += " (+" + std::to_string(R.puntos) + " de " + std::string(nombre_de_categoria(A.categoria)) + ")";
		return R;
	}

	ResultadoDeActividad resultado_de_cita(ListaDeActividades& L, Cita& C, uint64_t Semilla)
	{
		ResultadoDeActividad R;
		const ActividadDeOcio* A = actividad_de_ocio(C.actividad);
		if (A)
		{
			// No friends are asked for, so any entry 1 is a stranger; it takes the companion's
			// name and keeps its rolled skill. With nobody there, the companion joins with skill
			// 40.
			std::vector<Participante> P = jugadores_del_partido(*A, Semilla, 0, L.habilidad[A->categoria % 15], false);
			if (P.size() < 2)
				P.push_back({C.con, 40, false, false});
			else
				P[1].nombre = C.con;
			R = resultado_de_actividad(*A, P, Semilla);
			L.hechas.push_back(C.actividad);
			L.Anadir(C.actividad);
			uint8_t& H = L.habilidad[A->categoria % 15];
			// Added as int32_t and capped at 100 before narrowing, so the byte can't wrap. The
			// result above was computed with the old skill.
			H = uint8_t(std::min(100, int32_t(H) + R.puntos));
			R.texto_con = "Con " + C.con + ": " + R.texto;
		}
		else
		{
			R.participantes = 1;
			R.ganado = true;
		}
		// The appointment is spent even when its activity is unknown. This comes last because the
		// texts above still need C.con and C.actividad.
		C.actividad = 0;
		C.dia = -1;
		C.con.clear();
		C.otro = -1;
		return R;
	}

	std::string texto_de_cita(const Cita& C)
	{
		const ActividadDeOcio* A = actividad_de_ocio(C.actividad);
		if (!A) return {};
		const FichaDeLugarDeOcio* L = ficha_de_lugar_de_ocio(A->lugar);
		return "Hoy a las " + std::to_string(int64_t(std::floor(C.hora))) + ": " + std::string(A->nombre) + " con " + C.con + " (" +
		       std::string(L ? L->nombre : std::string_view{}) + ")";
	}

	std::string texto_de_dia_y_mes(int32_t Dia) { return texto_de_fecha(Dia); }

	std::string texto_de_reserva(const ViajeContratado& V)
	{
		const ActividadDeOcio* A = actividad_de_ocio(V.actividad);
		if (!A) return {};
		return "Reservado: " + std::string(A->nombre) + ". Sale el " + texto_de_dia_y_mes(V.salida) + " a las 8 desde la parada; " + std::to_string(V.dias) +
		       (V.dias == 1 ? " dia" : " dias") + ". Has pagado " + texto_de_precio(V.pagado) + ".";
	}
}
