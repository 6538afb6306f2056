#pragma once
// The odd jobs the weather leaves in the home village, seen from the player's side: who asks,
// the player's stints on each, the open ones of the last days, the report texts, the day's
// weather line and the forecast lines, and the save lines of the progress.
#include "Aldea/encargos_del_dia.h"
#include "Hogar/tierras_del_jugador.h"
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	namespace Situacion
	{
		// Who asks for the job: "El ayuntamiento" for a negative row, else the landowner of the row.
		std::string_view QuienLoPide(const Encargo& E);
	}
	// "despejado", "nubes", "lluvia", "tormenta", "nevada", "niebla"; "?" past 5.
	std::string_view nombre_del_tiempo(int32_t Situacion);
	// Whole degrees from tenths, rounding the halves as the weather report does (20 → 2, 25 → 3, −25 → −2).
	int32_t grados_de_decimas(int32_t Decimas);

	// The player's record on a job, or null when he never worked on it.
	const SituacionHecha* progreso_de(const std::vector<SituacionHecha>& Hechas, int32_t Id);
	// One stint on the job: the record is made at the first stint; true when this stint finished it.
	bool avanzar_situacion(std::vector<SituacionHecha>& Hechas, const Encargo& E);
	// The jobs of the day and of the five days before still offered today and not finished, oldest first.
	// DiaDelAno is today's (0-364).
	std::vector<Encargo> situaciones_abiertas(uint64_t Semilla, int32_t Hoy, int32_t DiaDelAno, const std::vector<SituacionHecha>& Hechas);

	// What the player is told after a stint: the title ("" for a notice) and the text.
	struct InformeDeSituacion
	{
		bool bDialogo = false;
		std::string Titulo, Texto;
	};
	InformeDeSituacion informe_de_situacion(const std::vector<SituacionHecha>& Hechas, const Encargo& E);
	// "[ ] who: kind (verb) done/needed · pts" for a job of the village orders.
	std::string linea_de_situacion(const std::vector<SituacionHecha>& Hechas, const Encargo& E);

	// "Hoy: ..., de a a b grados" with the rain, the snow lying and a wind of 50 km/h or more.
	std::string linea_del_tiempo_de_hoy(const TiempoDelDia& T);
	// Today and the N days after it (N clamped to 0-400), one line each with the jobs the day brings.
	std::vector<std::string> lineas_del_tiempo(uint64_t Semilla, int32_t Hoy, int32_t DiaDelAno, int32_t N);

	// One "situacion" line per record of a job that came up on day Hoy − 10 or later; whole lines.
	std::string lineas_de_situaciones(const std::vector<SituacionHecha>& Hechas, int32_t Hoy);
	// Takes "situacion" (ASCII case ignored); a line of the wrong shape is taken and ignored.
	bool leer_linea_de_situacion(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);
}
