#pragma once
// The carried goods by name and where each is got, and the villagers' daily errands: who asks for
// what today, how much and at what price, what was delivered and what a delivery pays.
#include "Jugador/vida_del_jugador.h"
#include "Vida/vecinos.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// "nada", "lena", "agua", "piedra", "comida", "tierra"; "?" for any other kind.
	std::string_view nombre_de_cosa(uint8_t Cosa);
	// Where a kind is got, as the errand list says it (short); empty for other kinds.
	std::string_view donde_se_consigue_corto(uint8_t Cosa);

	struct FilaDeEncargo
	{
		std::string_view Oficio;
		uint8_t Cosa = 0;
		int32_t Base = 0, Precio = 0;
		std::string_view Pide, Gracias;
	};
	extern const FilaDeEncargo TablaDeEncargos[5];
	inline std::span<const FilaDeEncargo> tabla_de_encargos() { return TablaDeEncargos; }
	constexpr size_t MaximoDeEncargos = 8;

	// One errand of today, rebuilt whenever it is needed.
	struct EncargoDeVecino
	{
		int64_t Vecino = -1; // index into the village's population
		uint8_t Cosa = 0;
		int32_t Necesita = 0, Precio = 0;
		std::string_view Pide, Gracias;
	};

	// A villager may be asked for errands: a person (animals say nothing) of that occupation.
	bool vecino_de_encargos(const Vecino& V);
	// Today's errands: per row of the table, the first villager of its occupation; the amount drawn from the
	// villager, the day and the seed, within the hands' capacity. The same seed and day give the same list.
	std::vector<EncargoDeVecino> encargos_de_vecinos(const std::vector<Vecino>& Vecinos, int32_t Dia, uint64_t Semilla);
	// Units delivered today for errand i (0 for another day's progress or i past 7).
	int32_t entregado_hoy(const VidaDelJugador& V, size_t I, int32_t Dia);
	// The index of the villager's first errand not yet complete today, or -1.
	int32_t encargo_pendiente_de(const VidaDelJugador& V, const std::vector<EncargoDeVecino>& Encargos, int64_t Vecino, int32_t Dia);

	struct Entrega
	{
		int32_t Unidades = 0, Pesetas = 0;
		bool Completo = false;
	};
	// Hands first, then the stock; the pay joins the money without leaving the int32 range.
	Entrega entregar_encargo(VidaDelJugador& V, const std::vector<EncargoDeVecino>& Encargos, size_t I, int32_t Dia);
}
