#pragma once
// A building site: the block of four dwellings in the player's village and every new
// building of the town extension. Its state, simulated minute by minute, the six stages of
// the works and the four materials that they use, ordered, delivered and unloaded.
#include "Calendario/reloj.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The materials of a site, by code; any other code is no material.
	enum MaterialDeObra : uint8_t
	{
		MaterialLadrillo = 0,
		MaterialCemento = 1, // the sacks come on the warehouse's trolley, the rest by lorry
		MaterialFerralla = 2,
		MaterialTeja = 3
	};

	// Material codes: 0 bricks, 1 cement sacks, 2 rebar bars, 3 roof tiles.
	struct PedidoDeMaterial
	{
		uint8_t Material = 0;
		int32_t Cantidad = 0;
		int32_t DiaDelPedido = 0;
		int32_t MinutoDelPedido = 0;
		int32_t DiaDeLlegada = 0;

		uint8_t material() const { return Material; }
		int32_t cantidad() const { return Cantidad; }
		int32_t dia_del_pedido() const { return DiaDelPedido; }
		int32_t minuto_del_pedido() const { return MinutoDelPedido; }
		int32_t dia_de_entrega() const { return DiaDeLlegada; }
	};

	struct ApunteDeObra
	{
		int32_t Dia = 0;
		int32_t Minuto = 0;
		std::string_view Texto; // "pedido", "llega el camion", "descargado"... (static text)
		uint8_t Material = 0;
		int32_t Cantidad = 0;
	};

	struct ObraEnCurso
	{
		uint64_t Semilla = 0;  // mixed into the delivery delays
		int64_t Reloj = 0;     // minutes since day 0
		double Avance = 0.0;   // per mille, 0 to 1000
		double Acopio[4] = {0.0, 50.0, 60.0, 0.0}; // stock on site by material
		double Gastado[4] = {0.0, 0.0, 0.0, 0.0};
		std::vector<PedidoDeMaterial> Pedidos;
		std::vector<ApunteDeObra> Bitacora; // the last 64 events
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
		uint8_t ParadaAntes = 0; // Parada after the previous working minute: a shortage is logged once

		// The fields under the names the town's works use.
		int32_t dia_terminada() const { return DiaDeTerminacion; }
		uint8_t material_en_descarga() const { return MaterialDeDescarga; }
		int32_t minuto_de_llegada() const { return InicioDeDescarga; }
		int32_t cargas() const { return Palets; }
		int32_t cargas_descargadas() const { return PaletsDescargados; }
		uint8_t parada_antes() const { return ParadaAntes; }

		// One minute of the site, the minute of Reloj: deliveries, unloading, work in working
		// hours, orders at 12:00 and 17:00; Reloj then moves on by one.
		void Actualizar();
	};

	// The site of the block of four dwellings in the player's village, kept up to the game's time.
	struct ObraDelPueblo : ObraEnCurso
	{
		// Brings the site up to DiaPedido x 1440 + MinutoPedido: minute by minute while it is busy (works not
		// finished, orders pending or a delivery unloading), at once when finished and idle.
		// A time before Reloj changes nothing.
		void AvanzarHasta(int32_t DiaPedido, int32_t MinutoPedido);
		// The finishing day: the recorded one once finished, else the working day on which the
		// remaining work ends counted from Hoy (today itself once the progress is full).
		int32_t DiaDeTerminacionDesde(int32_t Hoy) const;
	};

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

	// "ladrillos", "sacos de cemento", "barras de ferralla", "tejas"; "?" for any other code.
	std::string_view nombre_de_material_de_obra(uint8_t Material);
	// How much of a material one load brings (400, 20, 30, 300) and one order asks (1200, 40,
	// 60, 600); 1 for any other code.
	int32_t unidad_de_carga(uint8_t Material);
	int32_t tamano_de_pedido(uint8_t Material);
	// The first working day after Dia (a Saturday gives the Monday): the step works and sites count in.
	int32_t dia_laborable_tras(int32_t Dia);
	// The next working day once a weekend is over: a Friday gives the Monday, a Saturday or a
	// Sunday the Tuesday (the weekend is left first, then at least one day is stepped).
	int32_t siguiente_dia_laborable(int32_t Dia);
	// Inicio moved off a weekend onto its Monday, then Dias working days on, one by one, weekend days
	// skipped: the day the next piece of works can start, the day a workshop job or an installation is done.
	int32_t sumar_dias_laborables(int32_t Inicio, int32_t Dias);
	// Working hours of the site: Monday to Friday, 8:00 to 13:29 and 15:15 to 17:59.
	bool hora_de_trabajo_en_obra(int32_t Dia, int32_t Minuto);

	// A works item that starts on a day and needs some working days.
	struct PlazoDeObra
	{
		int32_t DiaDeInicio = 0;
		int32_t DiasDeObra = 0;
	};
	// Its progress 0..1 at that minute of the day: the working days from its start up to the day,
	// today counting (minute - 480) / 600 clamped to 0..1, over the days it needs; 0 before it
	// starts, 1 for a work of no days once started.
	double avance_de_obra(const PlazoDeObra& Plazo, int32_t Dia, double Minuto);
	// The progress per mille of the standard works item of 8 working days from day 1.
	int32_t avance_en_milesimas(int32_t Dia, double Minuto);
	// The minutes of the day of the cement lorry's trips on that day: per order of cement sacks
	// arriving that day, one trip per 20 sacks at 11:00, 12:30, 14:00...; each order from 11:00.
	void horas_de_entrega(std::vector<int32_t>& Salida, const ObraEnCurso& Obra, int32_t Dia);
	// The same trips as the village's population takes them: the site's workers' rows of the day.
	std::vector<int32_t> filas_por_grupo(const ObraEnCurso& Obra, int32_t Dia);
}
