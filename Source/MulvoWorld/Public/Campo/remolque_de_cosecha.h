#pragma once
// The harvest's trailer over the frames of a live labour: the grain the
// combine's pipe pours into the trailer's box or onto the stubble, the trailer
// and its tractor set up when called, and the tractor's trips: waiting,
// alongside the combine, to the threshing floor and back empty.
#include "Campo/descarga_de_grano.h"
#include "Campo/labores.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Plot-frame metres where the trailer waits and where it unloads.
	inline constexpr double EsperaDelRemolqueX = 2.0, EsperaDelRemolqueY = -8.0;
	inline constexpr double EraDelRemolqueX = -15.0, EraDelRemolqueY = -10.0;

	// What the trailer takes.
	CapacidadDeRemolque capacidad_del_remolque(const MaquinaDeLabor& M);
	// The trailer's box is under the combine's spout, and the pace difference of its tractor (km/h; 99
	// without a trailer at hand).
	bool remolque_bajo_el_tubo(const MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double& DiferenciaDeMarcha);

	// The grain out of the hopper over T s: into the trailer when it is under the spout and at pace, else
	// onto the stubble; the player opens the pipe while he has the wheel, the owner whenever the trailer
	// is there. A text for the player, once per change of state, in Aviso.
	void descargar_tolva(MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double T, std::string& Aviso);

	// Where the owner's grain goes from the threshing floor: sold at that price (pts a kilo; 0: he keeps it in
	// his granary) to that buyer, as the village economy trades the crop.
	struct VentaDeGrano
	{
		double PesetasPorKilo = 0;
		std::string_view Destino;
	};
	VentaDeGrano venta_de_grano(std::int32_t IndiceDeCultivo);
	// The load tipped at the threshing floor booked (tonnes, and the sale when the crop has a price) and the
	// player's text of where it went.
	std::string apuntar_en_la_era(MaquinaDeLabor& M, double Toneladas);

	// One trip to the threshing floor at hour Hora with what the trailer holds: told, booked, and away until
	// a quarter of an hour later; the last of the harvest (Ultima) tells the day's total too.
	void viaje_a_la_era(MaquinaDeLabor& M, double Hora, bool Ultima, std::vector<std::string>& Avisos);
	// A harvest the owner finished on his own, away from the player: what the trailer and the hopper hold goes
	// to the threshing floor and is booked and told all the same, once; the trailer stays there with the last load.
	void cosecha_a_la_era_sin_verla(MaquinaDeLabor& M, double Hora, std::vector<std::string>& Avisos);

	// The trailer and its tractor of year Ano set up waiting beside the plot, on that soil, with the
	// combine's grain; false when the year has none.
	bool preparar_remolque(MaquinaDeLabor& M, const Cultivo& Suelo, std::int32_t Ano, bool LoLlevaElJugador);

	// The trailer tractor over T s at hour Hora: away until its return, driven by the player (DelJugador;
	// emptied when he brings it full, or with the harvest done, within reach of the threshing floor) or by
	// its driver alongside, waiting, or to the threshing floor with a full load or with the last one once
	// the plot is harvested and the hopper emptied. Each load is booked there. Texts for the player in Avisos.
	void viajes_del_remolque(MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double Hora, double T, const MandoDeMaquina& DelJugador,
	                         std::vector<std::string>& Avisos);
}
