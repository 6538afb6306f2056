/*
 * Replays the village filling station from its opening day up to the day and minute asked for, and
 * holds the rules and prices of its sales. No running state comes in from outside: it follows from
 * the seed and the list of refuellings, so the same question gets the same answer. Each day runs
 * in a fixed order: tanker, village demand, listed refuellings, then the order for the next
 * tanker. Sales pass through one function, which checks the engine's permission, limits the amount
 * and splits the price. A cached start-of-day state spares replaying days already closed. Amounts
 * are whole millilitres and prices are per litre.
 */
#include "Vehiculos/gasolinera_del_pueblo.h"

#include "Calendario/reloj.h"
#include "Geo/aritmetica.h"
#include "Vehiculos/concesionario.h"
#include "Vehiculos/motor_del_coche.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>

namespace mulvo::escena
{
	// clang-format off
	const std::array<FichaDeEnergia, NumEnergias> fichas_de_energia = {{
		{{0, "Gasolina sin plomo 95", 0, 32000}, 12100, 6100, 800, "coches de gasolina con catalizador", "impuesto especial sobre hidrocarburos"},
		{{1, "Super 97 con plomo", 0, 32500}, 12600, 6600, 800, "coches de gasolina sin catalizador", "con plomo: se retira de la venta en el 2001"},
		{{2, "Gasoleo A", 0, 36000}, 9600, 4400, 800, "coches, furgonetas, camiones y autobuses diesel", "impuesto especial sobre hidrocarburos"},
		{{3, "Gasoleo B (agricola)", 0, 36000}, 5800, 1300, 700, "tractores, maquinaria agricola y barcos de pesca",
		 "lleva trazador rojo: solo para uso agricola; en un coche es una infraccion"},
		{{4, "Gasoleo C (calefaccion)", 0, 36000}, 5200, 1300, 600, "calderas de calefaccion", "prohibido como carburante"},
		{{5, "Mezcla dos tiempos", 0, 32000}, 12800, 6100, 1200, "ciclomotores y motos de dos tiempos", "impuesto especial de la gasolina"},
		{{6, "GLP automocion", 0, 24500}, 6200, 400, 900, "coches transformados a GLP y taxis", "la transformacion exige homologacion e ITV de reforma"},
		{{7, "Gas natural comprimido", 1, 48000}, 7500, 0, 1000, "autobuses y flotas de reparto con surtidor propio",
		 "la transformacion exige homologacion e ITV de reforma"},
		{{8, "Electricidad", 2, 3600}, 1900, 0, 0, "la casa y la recarga de vehiculos electricos",
		 "tarifa regulada por el Gobierno; el impuesto electrico llega en 1998"},
		{{9, "Butano (bombona de 12,5 kg)", 1, 45700}, 9000, 0, 900, "cocina, agua caliente y estufas",
		 "precio maximo fijado por el Gobierno; reparto a domicilio"},
	}};
	// clang-format on

	namespace
	{
		// Tank sizes in millilitres, indexed by energy. A zero means the station doesn't sell it:
		// the sale is refused, and demand, orders and the low-stock check skip it.
		constexpr std::array<int64_t, NumEnergias> Capacidad = {30000000, 15000000, 40000000, 20000000, 0, 1000000, 10000000, 0, 0, 0};
		// Millilitres the village buys on an ordinary full day, before the daily variation.
		constexpr std::array<int64_t, NumEnergias> DemandaDelPueblo = {700000, 250000, 900000, 180000, 0, 15000, 60000, 0, 0, 0};
		constexpr int64_t CargaDeLaCisterna = 32000000;
		// Large enough never to limit a sale, yet still within 64 bits once vender_carburante
		// multiplies it by 1000.
		constexpr int64_t SinLimiteDeDinero = int64_t(1) << 50;

		// The motor kind the village's buyers of an energy drive.
		uint8_t motor_de_la_energia(int32_t E) { return E == 2 || E == 3 ? 1 : E == 5 ? 2 : E == 6 ? 3 : 0; }

		// Every tank full on the opening morning.
		EstadoDeGasolinera recien_abierta()
		{
			EstadoDeGasolinera E;
			E.Abierta = true;
			E.Capacidades = Capacidad;
			E.Existencias = Capacidad;
			return E;
		}

		// Covers only refuellings of days before Dia, so adding one on Dia itself or later leaves
		// the cached days valid. The hash is chained, so the order of the list counts too. The
		// casts through uint32_t stop a negative value from spreading its sign bits over the other
		// half of the word.
		uint64_t huella_antes_de(const std::vector<Repostaje>& R, int32_t Dia)
		{
			uint64_t H = 0x5EED;
			for (const Repostaje& X : R)
				if (X.Dia < Dia)
					H = splitmix64(H ^ (uint64_t(uint32_t(X.Dia)) << 32 | uint32_t(X.Minuto))) ^ (uint64_t(uint32_t(X.Energia)) << 32 | uint32_t(X.Litros));
			return splitmix64(H);
		}

		// The refuellings in day order let the replay walk them with one cursor.
		struct Repostajes
		{
			// Held by reference: the list must outlive this object and stay unchanged while it is
			// walked.
			const std::vector<Repostaje>& Lista;
			bool bEnOrden = true;
			size_t Cursor = 0;
			explicit Repostajes(const std::vector<Repostaje>& L) : Lista(L)
			{
				// Equal days count as ordered, and minutes within a day may come in any order. An
				// unordered list still works, but is scanned whole for each day.
				for (size_t I = 1; I < L.size() && bEnOrden; ++I) bEnOrden = L[I - 1].Dia <= L[I].Dia;
			}
		};

		// The range is checked before the cast to uint8_t, which would otherwise turn 256 into
		// energy 0. Engine, farm use and approval are chosen to suit the energy, and a sale larger
		// than the stock simply empties the tank.
		void vender_en_la_repeticion(EstadoDeGasolinera& E, int32_t Energia, int64_t Cantidad)
		{
			if (Energia < 0 || Energia >= NumEnergias || Cantidad <= 0) return;
			vender_carburante(E, uint8_t(Energia), Cantidad, SinLimiteDeDinero, motor_de_la_energia(Energia), Energia == 3, true);
		}

		// One day of the station up to minute M; bPedido marks the day asked for.
		void repetir_dia(EstadoDeGasolinera& E, int32_t D, double M, bool bPedido, bool bApertura, uint64_t Semilla, Repostajes& R)
		{
			// The tanker comes at minute 580, 9:40. Its load is worked out on arrival, from the
			// stock the day began with, because the day's sales are taken off further down.
			if (E.DiaDelReparto == D && M >= 580.0)
			{
				const PedidoDeCarburantes P = pedido_de_carburantes(E);
				for (int32_t I = 0; I < NumEnergias; ++I)
				{
					const int64_t A = std::min(E.Capacidades[size_t(I)] - E.Existencias[size_t(I)], P[size_t(I)]);
					if (A > 0) E.Existencias[size_t(I)] += A;
				}
				// Recorded only for the day asked for, so a delivery of an earlier day is not
				// shown as today's.
				if (bPedido) E.UltimoReparto = P;
				++E.Repartos;
				E.DiaDelReparto = -1;
			}
			// Share of the day's demand sold by minute M, growing evenly from 420 (7:00) to 1320
			// (22:00). At 870 it is 0.5; a closed day, played with 1440, gets 1.
			const double Parte = std::clamp((M - 420.0) / 900.0, 0.0, 1.0);
			for (int32_t I = 0; I < NumEnergias; ++I)
			{
				if (E.Capacidades[size_t(I)] <= 0) continue;
				// The draw depends on energy, day and seed but not on M, so the day's total stays
				// put while the clock moves.
				const uint64_t Z = splitmix64(uint64_t(I) ^ uint64_t(int64_t(D) * int64_t(GoldenGamma)) ^ Semilla ^ 0x6a5u);
				// The factor runs from 850 to 1150 thousandths. With 700000 and a factor of 1000
				// the demand is 700000, halved to 350000 on weekday 6 and halved again if that is
				// the opening day.
				int64_t Demanda = DemandaDelPueblo[size_t(I)] * int64_t(Z % 301 + 850) / 1000;
				Demanda = Demanda * (dia_de_la_semana(D) == 6 ? 5 : 10) / 10;
				if (bApertura) Demanda /= 2;
				vender_en_la_repeticion(E, I, int64_t(double(Demanda) * Parte));
			}
			const std::vector<Repostaje>& L = R.Lista;
			if (R.bEnOrden)
			{
				while (R.Cursor < L.size() && L[R.Cursor].Dia < D) ++R.Cursor;
				// A separate index leaves the cursor at the day's first entry, and late minutes
				// are skipped without stopping, as earlier ones may follow.
				for (size_t I = R.Cursor; I < L.size() && L[I].Dia == D; ++I)
					if (L[I].Minuto <= M) vender_en_la_repeticion(E, L[I].Energia, L[I].Litros);
			}
			else
				for (const Repostaje& X : L)
					if (X.Dia == D && X.Minuto <= M) vender_en_la_repeticion(E, X.Energia, X.Litros);
			// Orders are placed only when a whole day closes and none is pending. One tank under a
			// quarter is enough: with 30000000 of capacity, less than 7500000. The tanker then
			// comes on the next day that is not a weekend.
			if (!bPedido && E.DiaDelReparto < 0)
				for (int32_t I = 0; I < NumEnergias; ++I)
					if (E.Capacidades[size_t(I)] > 0 && E.Existencias[size_t(I)] * 4 < E.Capacidades[size_t(I)])
					{
						int32_t S = D + 1;
						while (es_fin_de_semana(S)) ++S;
						E.DiaDelReparto = S;
						break;
					}
		}
	}

	const FichaDeEnergia& ficha_de_energia(uint8_t Energia) { return fichas_de_energia[Energia < NumEnergias ? Energia : 0]; }

	const std::array<FichaDeMotor, NumMotorizaciones> fichas_de_motor = {{
		{ficha_de_motorizacion(0), 1900, false, "inyeccion y catalizador desde 1993"},
		{ficha_de_motorizacion(1), 1900, false, "turbodiesel de inyeccion indirecta"},
		{ficha_de_motorizacion(2), 1900, false, "ciclomotores y scooters"},
		{ficha_de_motorizacion(3), 1990, true, "gasolina transformada con deposito toroidal en el hueco de la rueda de repuesto"},
		{ficha_de_motorizacion(4), 1994, true, "autobuses y furgonetas de flota (los primeros de la EMT, 1994)"},
		{ficha_de_motorizacion(5), 1995, false, "baterias de niquel-cadmio, unos 80 km de autonomia"},
		{ficha_de_motorizacion(6), 2000, false, "gasolina de ciclo Atkinson con bateria de niquel-hidruro"},
		{ficha_de_motorizacion(7), 2012, false, "bateria de litio de unos 50 km electricos y motor de gasolina"},
		{ficha_de_motorizacion(8), 2011, false, "baterias de litio, unos 250 km de autonomia"},
	}};

	const FichaDeMotor& ficha_de_motor(uint8_t TipoDeMotor) { return fichas_de_motor[TipoDeMotor < NumMotorizaciones ? TipoDeMotor : 0]; }

	// The range test comes first because ficha_de_motor answers an unknown type with entry 0.
	bool motor_homologable(uint8_t TipoDeMotor) { return TipoDeMotor < NumMotorizaciones && ficha_de_motor(TipoDeMotor).Homologacion; }

	// The first matching rule decides, so heating oil and bottled gas are refused before the
	// engine is even looked at.
	PermisoDeCarburante permiso_de_carburante(uint8_t Tipo, bool bAgricola, uint8_t Energia, bool bHomologado)
	{
		if (Energia == 4) return {false, "el gasoleo C es de calefaccion: como carburante esta prohibido"};
		if (Energia == 9) return {false, "la bombona es para casa, no para un vehiculo"};
		if (Energia == 3)
		{
			if (Tipo != 1) return {false, "no es un motor diesel"};
			if (!bAgricola) return {false, "el gasoleo B lleva trazador rojo: solo para uso agricola (infraccion)"};
			return {true, {}};
		}
		const FichaDeMotor& M = ficha_de_motor(Tipo);
		// Only the main fuel of a conversion needs the approval; its alternative fuel can still be
		// allowed below.
		if (motor_homologable(Tipo) && !bHomologado && Energia == M.CombustiblePrincipal)
			return {false, "la transformacion no esta homologada ni ha pasado la ITV de reforma"};
		if (Tipo == 4 && Energia == 7) return {true, "en 1996 solo hay surtidores de GNC de flota"};
		const bool bPropia = Energia == M.CombustiblePrincipal || Energia == M.CombustibleAlternativo;
		// Either petrol, 0 or 1, suits an engine that has energy 0 as its main or alternative
		// fuel.
		const bool bGasolina = Energia <= 1 && (M.CombustiblePrincipal == 0 || M.CombustibleAlternativo == 0);
		if (bPropia || bGasolina || (Energia == 2 && Tipo == 1)) return {true, {}};
		return {false, "ese vehiculo no usa esa energia"};
	}

	// The parts always add up to Total, since each remainder goes to the next part. For 10000 ml
	// of energy 0: total 121000, net 104310, VAT 16690, duty 61000, margin 8000 and refinery
	// 35310.
	DesgloseDePrecio desglose_de_precio(uint8_t Energia, int64_t Ml)
	{
		const FichaDeEnergia& F = ficha_de_energia(Energia);
		DesgloseDePrecio D;
		D.Total = Ml * F.Precio / 1000;
		const int64_t Neto = D.Total * 1000 / 1160;
		D.Iva = D.Total - Neto;
		// Capped at what is left of the net price, so rounding on tiny amounts can't make a later
		// part negative.
		D.Impuesto = std::min(Ml * F.Impuesto / 1000, Neto);
		D.Margen = std::min(Ml * F.Margen / 1000, Neto - D.Impuesto);
		D.Refineria = Neto - D.Impuesto - D.Margen;
		return D;
	}

	VentaDeCarburante vender_carburante(EstadoDeGasolinera& E, uint8_t Energia, int64_t Ml, int64_t Centimos, uint8_t Tipo, bool bAgricola,
	                                    bool bHomologado)
	{
		VentaDeCarburante V;
		const PermisoDeCarburante P = permiso_de_carburante(Tipo, bAgricola, Energia, bHomologado);
		// Copied before the test, so an allowed sale can carry a note as well.
		V.Motivo = P.Nota;
		if (!P.Ok) return V;
		if (Energia >= NumEnergias || E.Capacidades[Energia] <= 0)
		{
			V.Motivo = "esta gasolinera no vende esa energia";
			return V;
		}
		int64_t& Existencia = E.Existencias[Energia];
		// A sale may be smaller than asked and still succeed. Dividing downwards keeps the charge
		// within the money: 100000 at 12100 a litre buys 8264 ml, which cost 99994.
		const int64_t Vendido = std::min({Ml, Existencia, Centimos * 1000 / std::max<int64_t>(ficha_de_energia(Energia).Precio, 1)});
		if (Vendido <= 0)
		{
			V.Motivo = Existencia > 0 ? "no te llega el dinero" : "el tanque esta vacio: espera a la cisterna";
			return V;
		}
		Existencia -= Vendido;
		V.Ok = true;
		V.Mililitros = Vendido;
		V.Desglose = desglose_de_precio(Energia, Vendido);
		// The first sum equals the other three together: taxes, refinery and margin.
		E.Sumas[0] += V.Desglose.Total;
		E.Sumas[1] += V.Desglose.Impuesto + V.Desglose.Iva;
		E.Sumas[2] += V.Desglose.Refineria;
		E.Sumas[3] += V.Desglose.Margen;
		return V;
	}

	PedidoDeCarburantes pedido_de_carburantes(const EstadoDeGasolinera& E)
	{
		PedidoDeCarburantes P{};
		int64_t Queda = CargaDeLaCisterna;
		for (size_t I = 0; I < size_t(NumEnergias); ++I)
		{
			const int64_t C = E.Capacidades[I], S = E.Existencias[I];
			// Tanks at 60 % or more are passed over; the rest are filled in index order until the
			// load runs out. If tank 0 lacks 23000000 of its 30000000, only 9000000 of the
			// 32000000 remain for later tanks.
			if (C <= 0 || S * 10 >= C * 6) continue;
			P[I] = std::max<int64_t>(std::min(C - S, Queda), 0);
			Queda -= P[I];
		}
		return P;
	}

	EstadoDeGasolinera RepeticionDeLaGasolinera::Estado(int32_t DiaPedido, double Minuto, uint64_t ConSemilla, const std::vector<Repostaje>& Lista)
	{
		const int32_t Apertura = dia_de_apertura_del_concesionario();
		// A day past the course's last is answered as that day, as the course's other replays answer it.
		DiaPedido = std::min(DiaPedido, DiaMaximoDelCurso);
		// Before minute 630 of the opening day, 10:30, the answer is a default state.
		if (DiaPedido < Apertura || (DiaPedido == Apertura && Minuto < 630.0)) return EstadoDeGasolinera{};
		// The cache only moves forward. Another seed, an earlier day or a changed refuelling
		// before the cached day starts the replay again from the opening.
		if (!bValida || ConSemilla != Semilla || DiaPedido < Dia || huella_antes_de(Lista, Dia) != Huella)
		{
			bValida = true;
			Semilla = ConSemilla;
			Dia = Apertura;
			AlEmpezarElDia = recien_abierta();
		}
		Repostajes R(Lista);
		// Closes whole days until AlEmpezarElDia is the state at the start of DiaPedido; the
		// fingerprint must be taken after this, for the new Dia.
		for (; Dia < DiaPedido; ++Dia) repetir_dia(AlEmpezarElDia, Dia, 1440.0, false, Dia == Apertura, Semilla, R);
		Huella = huella_antes_de(Lista, Dia);
		// The asked day is played on a copy, so the same day can be asked again at any minute,
		// even an earlier one.
		EstadoDeGasolinera E = AlEmpezarElDia;
		E.UltimoReparto = {};
		repetir_dia(E, DiaPedido, Minuto, true, DiaPedido == Apertura, Semilla, R);
		return E;
	}

	// Replays from the opening at every call; repeated questions are cheaper through a
	// RepeticionDeLaGasolinera that is kept.
	EstadoDeGasolinera estado_de_la_gasolinera(int32_t Dia, double Minuto, uint64_t Semilla, const std::vector<Repostaje>& Repostajes)
	{
		RepeticionDeLaGasolinera R;
		return R.Estado(Dia, Minuto, Semilla, Repostajes);
	}
}
