#pragma once
// The building site of the block of four dwellings in the player's village: its
// state, simulated minute by minute, and the six stages of the works.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Material codes: 0 bricks, 1 cement sacks, 2 rebar bars, 3 roof tiles.
	struct PedidoDeObra
	{
		uint8_t Material = 0;
		int32_t Cantidad = 0;
		int32_t DiaDelPedido = 0;
		int32_t MinutoDelPedido = 0;
		int32_t DiaDeLlegada = 0;
	};

	struct SucesoDeObra
	{
		int32_t Dia = 0;
		int32_t Minuto = 0;
		std::string_view Texto; // "pedido", "llega el camion", "descargado"... (static text)
		uint8_t Material = 0;
		int32_t Cantidad = 0;
	};

	struct ObraDelPueblo
	{
		uint64_t Semilla = 0;  // mixed into the delivery delays
		int64_t Reloj = 0;     // minutes since day 0
		double Avance = 0.0;   // per mille, 0 to 1000
		double Acopio[4] = {0.0, 50.0, 60.0, 0.0}; // stock on site by material
		double Gastado[4] = {0.0, 0.0, 0.0, 0.0};
		std::vector<PedidoDeObra> Pedidos;
		std::vector<SucesoDeObra> Bitacora; // the last 64 events
		uint8_t Parada = 0;                 // stopped for lack of material
		int32_t DiaDeTerminacion = -1;
		// The delivery being unloaded.
		uint8_t Descargando = 0;
		uint8_t MaterialDeDescarga = 0;
		int32_t InicioDeDescarga = 0; // minute of the day
		int32_t Palets = 0;
		int32_t PaletsDescargados = 0;
		// The last finished unloading, when the lorry leaves; no day until one has happened.
		int32_t DiaDeSalida = -1;
		int32_t MinutoDeSalida = 0;
		uint8_t MaterialDeSalida = 0;
		int32_t Dia = 0;    // day and minute of the day of Reloj
		int32_t Minuto = 0;
	};
	// The name under which the site's minute step and its crane take it.
	using ObraEnCurso = ObraDelPueblo;

	struct EtapaDeObra
	{
		std::string_view Nombre;
		int32_t FinEnMilesimas = 0; // a stage starts where the previous one ends
		int32_t Trabajo = 0;
		int32_t Ladrillos = 0;
		int32_t SacosDeCemento = 0;
		int32_t BarrasDeFerralla = 0;
		int32_t Tejas = 0;
		int32_t PlantaAlta = 0; // the upper floor, built with the crane
	};

	// The six stages in order, from "cimentacion" to "cubierta".
	std::span<const EtapaDeObra> fases_de_obra();
}
