#pragma once
// The player's tools at work: which carried tool does a labour, how a use wears it, and what the
// hardware store's counter and the home shed do with the tool records.
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

namespace mulvo::escena
{
	constexpr int32_t HerramientasALaVez = 3;

	struct EleccionDeHerramienta
	{
		bool Encontrada = false;
		int32_t Herramienta = -1; // 0-9
		int32_t Golpes = 0;       // the strokes it needs, worn edges counted
		std::string_view Motivo;  // why none serves, when none does
	};
	// Among the carried tools with some edge left, the fewest strokes for the labour (0-8); one more below
	// 300 per mille and another below 100 (not the wheelbarrow or the ladder); the lower index on a tie.
	EleccionDeHerramienta herramienta_para_labor(const HerramientaPropia (&Herramientas)[10], LaborDeCampo Labor);
	// Every tool that serves the labour (its effort there above 0), in table order.
	std::vector<uint8_t> herramientas_de_labor(LaborDeCampo Labor);
	// Their names joined by ", ".
	std::string herramientas_que_sirven(LaborDeCampo Labor);

	// The condition after one more use: the uses already made are read back from the condition, and
	// the next one takes it to 1000 - ceil(1000 x (n + 1) / uses); 0 at or below nothing.
	int32_t condicion_tras_un_uso(int32_t Condicion, int32_t Usos);
	// One use of an owned tool with some edge (nothing otherwise); true when it broke.
	bool gastar_herramienta(HerramientaPropia (&Herramientas)[10], int32_t Herramienta);

	int32_t herramientas_llevadas(const VidaDelJugador& V);

	// The counter's answers: 0 done (bought, sharpened or repaired), 1 closed, 2 short of money, 3 owned
	// already, 4 none in the shop, 5 ordered, 6 collected, 7 not arrived yet, 8 not needed, 9 three carried,
	// 10 not brought along.
	struct RespuestaDeFerreteria
	{
		uint8_t Codigo = 0;
		int32_t Importe = 0;
	};
	// Buys, orders (when none is left) or collects an order; the money never goes below 0.
	RespuestaDeFerreteria comprar_herramienta(VidaDelJugador& V, int32_t Herramienta, int32_t Dia, int32_t Minuto);
	inline RespuestaDeFerreteria ComprarHerramienta(VidaDelJugador& V, int32_t Herramienta, int32_t Dia, int32_t Minuto)
	{
		return comprar_herramienta(V, Herramienta, Dia, Minuto);
	}
	// Sharpens a carried tool (to 950, 300 pts) or repairs a broken one (to 800, 35 % of the price).
	RespuestaDeFerreteria afilar_o_arreglar(VidaDelJugador& V, int32_t Herramienta, int32_t Dia, int32_t Minuto);
	// The store's notice of an answer; bTaller for the sharpening key.
	std::string texto_de_ferreteria_para(const RespuestaDeFerreteria& R, int32_t Herramienta, bool bTaller, int32_t Dia);

	// Takes the tool from the shed or leaves it there: 0 taken, 1 left, 2 three carried already, 3 not owned.
	uint8_t coger_o_dejar_herramienta(VidaDelJugador& V, int32_t Herramienta);
}
