/*
 * Simulates a building site one minute at a time and answers calendar questions about it.
 * AvanzarHasta calls Actualizar for each minute, which receives orders, moves unloaded goods into
 * Acopio, spends them to raise Avance, and places new orders for what will run short. Avance
 * counts thousandths of the whole work and picks the current row of GEtapas. The remaining
 * functions estimate finishing days or list delivery times without changing the site.
 */
#include "Aldea/obra_del_pueblo.h"

#include "Geo/azar.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Rows must stay in rising order of FinEnMilesimas and end at 1000: a stage starts where
		// the row before ends, and the searches take the first row whose end lies above Avance.
		// Progress 600 falls in the fourth row, 550 to 700.
		constexpr EtapaDeObra GEtapas[] = {
			{"cimentacion", 150, 80, 0, 60, 80, 0, 0},
			{"estructura de la planta baja", 350, 90, 0, 50, 60, 0, 0},
			{"muros de la planta baja", 550, 110, 3000, 40, 0, 0, 0},
			{"estructura de la planta alta", 700, 80, 0, 40, 50, 0, 1},
			{"muros de la planta alta", 870, 100, 2600, 35, 0, 0, 1},
			{"cubierta", 1000, 68, 0, 15, 0, 900, 1},
		};

		int32_t Cantidad(const EtapaDeObra& E, int32_t Material)
		{
			switch (Material)
			{
			case 0: return E.Ladrillos;
			case 1: return E.SacosDeCemento;
			case 2: return E.BarrasDeFerralla;
			default: return E.Tejas;
			}
		}

		// Cement comes by the warehouse trolley at 11:00 and unloads every 90 minutes; the rest by
		// lorry at 9:00, a load every 12.
		int32_t MinutoDeLlegada(uint8_t Material) { return Material == MaterialCemento ? 660 : 540; }
		int32_t MinutosPorCarga(uint8_t Material) { return Material == MaterialCemento ? 90 : 12; }

		void Apuntar(ObraEnCurso& O, std::string_view Texto, uint8_t Material, int32_t Cantidad)
		{
			O.Bitacora.push_back({O.Dia, O.Minuto, Texto, Material, Cantidad});
			// Keeps the newest 64 entries by dropping the oldest.
			if (O.Bitacora.size() > 64) O.Bitacora.erase(O.Bitacora.begin());
		}
	}

	std::span<const EtapaDeObra> fases_de_obra() { return GEtapas; }

	std::string_view nombre_de_material_de_obra(uint8_t Material)
	{
		static constexpr std::string_view Nombres[4] = {"ladrillos", "sacos de cemento", "barras de ferralla", "tejas"};
		return Material < 4 ? Nombres[Material] : std::string_view("?");
	}

	int32_t unidad_de_carga(uint8_t Material)
	{
		// palets_del_pedido uses the same sizes for the kinds that come by lorry. If the two
		// differ, the arriving lorry shows another pallet count than the one unloaded.
		static constexpr int32_t Unidades[4] = {400, 20, 30, 300};
		return Material < 4 ? Unidades[Material] : 1;
	}

	int32_t tamano_de_pedido(uint8_t Material)
	{
		// Each size is a whole number of loads (1200 is 3 of 400), so rounding up to loads adds no
		// extra stock.
		static constexpr int32_t Pedidos[4] = {1200, 40, 60, 600};
		return Material < 4 ? Pedidos[Material] : 1;
	}

	// The result is strictly later than Dia, even when Dia is itself a working day.
	int32_t dia_laborable_tras(int32_t Dia)
	{
		do ++Dia;
		while (!es_dia_laborable(Dia));
		return Dia;
	}

	// From a day off this gives the second working day, not the first: if 6 and 7 are off, 6 leads
	// to 9, while dia_laborable_tras gives 8.
	int32_t siguiente_dia_laborable(int32_t Dia)
	{
		while (!es_dia_laborable(Dia)) ++Dia;
		return dia_laborable_tras(Dia);
	}

	bool hora_de_trabajo_en_obra(int32_t Dia, int32_t Minuto)
	{
		// Both ends are included, which makes 330 + 165 = 495 working minutes a day. The estimates
		// and order sizes below rest on that figure.
		return es_dia_laborable(Dia) && ((Minuto >= 480 && Minuto <= 809) || (Minuto >= 915 && Minuto <= 1079));
	}

	// Plays the minute held in Reloj and moves the clock on last. Goods unloaded in a minute can
	// be used in that same minute.
	void ObraEnCurso::Actualizar()
	{
		Dia = int32_t(Reloj / 1440);
		Minuto = int32_t(Reloj % 1440);

		for (size_t I = 0; I < Pedidos.size();)
		{
			PedidoDeMaterial& P = Pedidos[I];
			// Arrival needs the exact minute, so no minute may be skipped while orders are open.
			// Only one load is handled at a time.
			if (!Descargando && P.DiaDeLlegada == Dia && Minuto == MinutoDeLlegada(P.Material))
			{
				Descargando = 1;
				MaterialDeDescarga = P.Material;
				InicioDeDescarga = Minuto;
				const int32_t Unidad = unidad_de_carga(P.Material);
				Palets = (P.Cantidad + Unidad - 1) / Unidad;
				PaletsDescargados = 0;
				Apuntar(*this, P.Material == MaterialCemento ? "llega la carretilla del almacen" : "llega el camion", P.Material, P.Cantidad);
				// P dies with this erase, so the log entry above has to read it first. The next
				// order slides into position I, hence no increment.
				Pedidos.erase(Pedidos.begin() + std::ptrdiff_t(I));
				continue;
			}
			// One that could not come (something else was being unloaded) comes on the next working day.
			if (P.DiaDeLlegada < Dia) P.DiaDeLlegada = dia_laborable_tras(P.DiaDeLlegada == Dia - 1 ? Dia - 1 : Dia);
			++I;
		}

		if (Descargando)
		{
			// Loads count once their full time has passed: cement started at 660 adds its first
			// load at 750.
			const int32_t Debidas = std::min(Palets, (Minuto - InicioDeDescarga) / MinutosPorCarga(MaterialDeDescarga));
			const int32_t Unidad = unidad_de_carga(MaterialDeDescarga);
			for (; PaletsDescargados < Debidas; ++PaletsDescargados)
				if (MaterialDeDescarga < 4) Acopio[MaterialDeDescarga] += Unidad;
			if (PaletsDescargados >= Palets)
			{
				// These fields let viaje_del_camion show the lorry leaving. Three brick pallets
				// begun at 540 are down at 576.
				Descargando = 0;
				DiaDeSalida = Dia;
				MinutoDeSalida = Minuto;
				MaterialDeSalida = MaterialDeDescarga;
				Apuntar(*this, "descargado", MaterialDeDescarga, Palets * Unidad);
			}
		}

		const auto Etapa = std::find_if(std::begin(GEtapas), std::end(GEtapas), [this](const EtapaDeObra& E) { return double(E.FinEnMilesimas) > Avance; });
		const bool Terminada = Etapa == std::end(GEtapas);
		Parada = 0;
		const bool Laborable = es_dia_laborable(Dia);
		if (!Terminada && hora_de_trabajo_en_obra(Dia, Minuto))
		{
			const double S0 = Etapa == std::begin(GEtapas) ? 0.0 : double((Etapa - 1)->FinEnMilesimas);
			const double Fin = double(Etapa->FinEnMilesimas), Duracion = double(Etapa->Trabajo);
			// Each minute does 0.05 units of work, so the first stage gains 0.09375 thousandths a
			// minute and needs 1600 minutes.
			const double Paso = (Fin - S0) / Duracion * 0.05;
			// The last step of a stage is cut short at its end, and M / Paso cuts its materials in
			// the same ratio.
			const double M = std::min(Fin - Avance, Paso);
			double Necesita[4];
			int32_t Falta = -1;
			for (int32_t K = 0; K < 4; ++K)
			{
				Necesita[K] = double(Cantidad(*Etapa, K)) * 0.05 / Duracion * (M / Paso);
				if (Falta < 0 && Acopio[K] + 1e-9 < Necesita[K]) Falta = K;
			}
			// Stock is taken only when all four kinds suffice, so a stopped minute spends nothing.
			if (Falta < 0)
			{
				for (int32_t K = 0; K < 4; ++K)
				{
					Acopio[K] -= Necesita[K];
					Gastado[K] += Necesita[K];
				}
				Avance = std::min(1000.0, Avance + M);
				// Rounding may leave the sum a hair below 1000, so that counts as finished and is
				// set to exactly 1000.
				if (Avance >= 999.999999999 && DiaDeTerminacion < 0)
				{
					Avance = 1000.0;
					DiaDeTerminacion = Dia;
					Apuntar(*this, "obra terminada", 0, 0);
				}
			}
			else
			{
				if (ParadaAntes == 0) Apuntar(*this, "sin material", uint8_t(Falta), 0);
				Parada = 1;
			}
			// Updated in working hours only, so a stoppage that lasts over a break or a night is
			// logged once.
			ParadaAntes = Parada;
		}

		if (!Terminada && Laborable && (Minuto == 720 || Minuto == 1020))
		{
			for (uint8_t K = 0; K < 4; ++K)
			{
				// 49.5 units are two full days of work at 495 minutes of 0.05. Walls needing 3000
				// bricks over 110 units thus ask for 1350 in stock.
				double Necesidad = double(Cantidad(*Etapa, K)) * 49.5 / double(Etapa->Trabajo);
				if (Etapa + 1 != std::end(GEtapas))
					Necesidad = std::max(Necesidad, double(Cantidad(*(Etapa + 1), K)) * 49.5 / double((Etapa + 1)->Trabajo));
				if (Necesidad <= 0.0 || Necesidad <= Acopio[K]) continue;
				// A load being unloaded has already left Pedidos, so it needs its own test to
				// avoid a second order.
				if (Descargando && MaterialDeDescarga == K) continue;
				if (std::any_of(Pedidos.begin(), Pedidos.end(), [K](const PedidoDeMaterial& P) { return P.Material == K; })) continue;
				int32_t Llegada = dia_laborable_tras(Dia);
				// Other kinds than cement sometimes take one more working day. The choice depends
				// on day, kind and seed alone, so a replay gives the same dates.
				if (K != 1 && (mezcla64((uint64_t(int64_t(Dia)) * 977u + K) ^ Semilla) & 3u) == 0) Llegada = dia_laborable_tras(Llegada);
				Pedidos.push_back({K, tamano_de_pedido(K), Dia, Minuto, Llegada});
				Apuntar(*this, "pedido", K, tamano_de_pedido(K));
			}
		}
		++Reloj;
	}

	void ObraDelPueblo::AvanzarHasta(int32_t DiaPedido, int32_t MinutoPedido)
	{
		const int64_t Objetivo = int64_t(DiaPedido) * 1440 + MinutoPedido;
		while (Reloj < Objetivo)
		{
			// A finished site still has to receive its open orders; only after that may the clock
			// jump. The target minute itself is not played.
			if (DiaDeTerminacion < 0 || !Pedidos.empty() || Descargando)
			{
				Actualizar();
				continue;
			}
			Reloj = Objetivo;
			Parada = 0;
			Dia = DiaPedido;
			Minuto = MinutoPedido;
		}
	}

	int32_t ObraDelPueblo::DiaDeTerminacionDesde(int32_t Hoy) const
	{
		if (DiaDeTerminacion >= 0) return DiaDeTerminacion;
		const auto Etapa = std::find_if(std::begin(GEtapas), std::end(GEtapas), [this](const EtapaDeObra& E) { return double(E.FinEnMilesimas) > Avance; });
		if (Etapa == std::end(GEtapas)) return Hoy;
		double Resto = 0.0;
		for (auto E = Etapa; E != std::end(GEtapas); ++E)
		{
			const double S = E == std::begin(GEtapas) ? 0.0 : double((E - 1)->FinEnMilesimas), Fin = double(E->FinEnMilesimas);
			const double Hecho = std::clamp(Avance - S, 0.0, Fin - S);
			// At progress 600 a third of the fourth stage is done, leaving 53.3 + 100 + 68 units,
			// which is 10.3 days and so 11 working days after Hoy. Stock and open orders are not
			// considered.
			Resto += (1.0 - Hecho / (Fin - S)) * double(E->Trabajo);
		}
		// A working day does 495/23 units of work.
		double Dias = Resto * 0.046464646464646465;
		int32_t D = Hoy;
		while (Dias > 0.0)
		{
			D = dia_laborable_tras(D);
			Dias -= 1.0;
		}
		return D;
	}

	int32_t sumar_dias_laborables(int32_t Inicio, int32_t Dias)
	{
		// Counts in 64 bits so that stepping past the largest day cannot overflow. With Dias at 0
		// or below the result is the first working day from Inicio on.
		int64_t J = Inicio;
		while (!es_dia_laborable(int32_t(J))) ++J;
		for (int32_t Hechos = 0; Hechos < Dias && J < std::numeric_limits<int32_t>::max(); ++Hechos)
			do ++J;
			while (!es_dia_laborable(int32_t(J)));
		return int32_t(std::min<int64_t>(J, std::numeric_limits<int32_t>::max()));
	}

	double avance_de_obra(const PlazoDeObra& Plazo, int32_t Dia, double Minuto)
	{
		if (Dia < Plazo.DiaDeInicio) return 0.0;
		if (Plazo.DiasDeObra <= 0) return 1.0;
		double Hechos = 0.0;
		for (int32_t D = Plazo.DiaDeInicio; D <= Dia && Hechos < double(Plazo.DiasDeObra); ++D)
		{
			if (!es_dia_laborable(D)) continue;
			// Today counts in proportion from 480 to 1080: three full days and minute 780 make
			// 3.5, or 0.4375 of an 8-day term.
			Hechos += D == Dia ? std::clamp((Minuto - 480.0) / 600.0, 0.0, 1.0) : 1.0;
		}
		return std::clamp(Hechos / double(Plazo.DiasDeObra), 0.0, 1.0);
	}

	int32_t avance_en_milesimas(int32_t Dia, double Minuto) { return int32_t(std::lround(avance_de_obra({1, 8}, Dia, Minuto) * 1000.0)); }

	void horas_de_entrega(std::vector<int32_t>& Salida, const ObraEnCurso& Obra, int32_t Dia)
	{
		for (const PedidoDeMaterial& P : Obra.Pedidos)
		{
			if (P.Material != MaterialCemento || P.DiaDeLlegada != Dia) continue;
			// Trip times must follow the load size and timing used by Actualizar: 40 sacks give
			// 660 and 750. Salida is appended to, not cleared.
			const int32_t Viajes = (P.Cantidad + 19) / 20;
			for (int32_t V = 0; V < Viajes; ++V) Salida.push_back(660 + 90 * V);
		}
	}

	std::vector<int32_t> filas_por_grupo(const ObraEnCurso& Obra, int32_t Dia)
	{
		std::vector<int32_t> Filas;
		horas_de_entrega(Filas, Obra, Dia);
		return Filas;
	}
}
