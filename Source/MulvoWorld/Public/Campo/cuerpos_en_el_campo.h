#pragma once
// Where the bodies of a labour stand on its plot: which machines carry a separate
// implement, how high a raised implement rides, how far the machine stands from
// the route point when it is placed by the clock, and the seeds of the people.
#include "Campo/maquinaria.h"

#include <cstdint>

namespace mulvo::escena
{
	// Combines, forage, grape and beet harvesters: their header is part of their own body.
	bool es_cosechadora_autopropulsada(const ModeloDeMaquina& M);
	// The labour shows an implement body beside the machine's.
	bool lleva_cuerpo_de_apero(const ModeloDeMaquina& M, const ModeloDeApero* A);
	// cm above the ground of the implement body: a mounted implement rides 25 cm up while raised;
	// a trailed or a loose one stays on the ground.
	double altura_del_apero(const ModeloDeApero* A, bool Bajado, bool Suelto);
	// cm the machine body of a labour placed by the clock stands ahead of the route point (negative behind).
	double adelanto_de_maquina_lejana(const ModeloDeMaquina& M);
	inline constexpr double AdelantoDeAperoLejano = 120.0; // cm, the implement of a labour placed by the clock
	// The wheel spin of a machine placed by the clock: little in a headland turn, else the working
	// figures' value; never above 0.9.
	double patinamiento_lejano(bool EnVuelta, double Patinamiento);
	// The plot's owner and the trailer's driver always look the same on a given parcel.
	inline std::uint64_t semilla_del_dueno(std::uint64_t Parcela) { return Parcela ^ 0xd0e0u; }
	inline std::uint64_t semilla_del_remolquero(std::uint64_t Parcela) { return Parcela ^ 0x302du; }
	inline constexpr std::int32_t EdadDelDueno = 55, EdadDelRemolquero = 22, EdadDelJugador = 30;
	inline constexpr std::uint64_t SemillaDelJugador = 42663;
}
