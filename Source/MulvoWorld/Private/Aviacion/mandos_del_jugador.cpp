/*
 * Small helpers for the player's flight: a landing verdict from sink rate, a runway number from
 * heading, and controls preset for take-off.
 */
#include "Aviacion/mandos_del_jugador.h"

#include "Aviacion/atmosfera.h"
#include "Modelos/tipo_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	NotaDeToma nota_de_toma(double Hundimiento)
	{
		const double F = Hundimiento * 196.85039370078738;
		if (F < 120) return {F, "Toma de mantequilla"};
		if (F < 300) return {F, "Buena toma"};
		if (F < 600) return {F, "Toma firme"};
		if (Hundimiento < 3.05) return {F, "Toma dura"};
		return {F, "Toma muy dura: revision del tren"};
	}

	int32_t numero_de_pista(double Rumbo)
	{
		const int32_t N = int32_t(std::lround(rumbo_en_grados(Rumbo) * 0.1));
		// Headings that round to zero are runway 36: 3 degrees gives 0, hence 36.
		return N == 0 ? 36 : N;
	}

	MandosDelJugador mandos_para_despegar(const TipoDeAvion& Tipo)
	{
		MandosDelJugador M;
		// Keeps a pointer, so Tipo must outlive the returned controls.
		M.tipo = &Tipo;
		M.mandos.tren_abajo = 1;
		// Selects row 1 when it exists, otherwise 0; the outer max covers a type with no rows,
		// where the count less one is -1.
		M.mandos.punto_de_flaps = std::max(0, std::min(1, filas_de_flaps(Tipo) - 1));
		M.freno_de_aparcamiento = 1;
		return M;
	}
}
