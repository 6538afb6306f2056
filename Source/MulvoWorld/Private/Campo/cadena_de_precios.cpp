/*
 * Replays the stocks of the comarca's products day by day, from day -365 up to the asked day, and
 * returns the last day's figures with the totals of the last 365 days. On each day
 * cadena_de_precios adds the harvests through sumar_cosecha, then milk and the other raw products,
 * runs the industries in table order and finally lets the village eat. Stocks carry over from one
 * day to the next, so a day cannot be worked out without the ones before it. Technologies enter as
 * sale days, found once and compared with each replayed day.
 */
#include "Campo/cadena_de_precios.h"

#include "Calendario/reloj.h"
#include "Campo/calendario_agrario.h"
#include "Geo/aritmetica.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr FichaDeIndustria Industrias[NumIndustriasDeLaComarca] = {
			{"harinera", 0, 1333, 10, "salvado (para pienso)", 20000, 60, 8, -1, -1, 4500, "comarca", "panaderias"},
			{"fabrica de piensos", 1, 1050, 11, "polvo y cascarilla", 30000, 40, 10, -1, -1, 3200, "comarca", "granjas del termino"},
			{"descascaradora de almendra", 2, 1000, 12, "cascara (combustible para calderas)", 5000, 25, 6, 7, 10, 48000, "cooperativa", "turroneras y exportacion"},
			{"almazara", 3, 5000, 13, "orujo", 40000, 30, 12, 10, 1, 45000, "cooperativa", "tienda y exportacion"},
			{"conservera de tomate", 4, 1200, 14, "pieles y semillas (pienso)", 60000, 120, 80, 5, 8, 12000, "comarca", "tiendas y exportacion"},
			{"conservera de alcachofa", 5, 2500, 15, "hojas y tallos (pienso)", 20000, 150, 40, 10, 3, 45000, "comarca", "exportacion"},
			{"secadero de pimenton", 6, 7000, 16, "pedunculos", 15000, 200, 15, 8, 10, 90000, "comarca", "tiendas y exportacion"},
			{"queseria", 7, 7000, 17, "suero (para cerdos)", 2000, 300, 5, -1, -1, 150000, "el pueblo", "tienda y mercado"},
			{"matadero y embutidos", 8, 1300, 18, "despojos (harinas animales)", 4000, 400, 25, -1, -1, 70000, "comarca", "tiendas"},
			{"panaderia", 10, 770, 19, "pan duro (para gallinas)", 60, 500, 3, -1, -1, 18000, "el pueblo", "casas del pueblo, cada manana"},
			{"planta de hormigon", 9, 850, 20, "lodos de lavado", 200000, 5, 6, -1, -1, 700, "junto a la cantera", "obras del pueblo y la ciudad"},
		};
		// clang-format on

		// Hectares of each market crop in the comarca, in the rows of the market crops.
		constexpr double Hectareas[NumCultivosDeMercado] = {120, 80, 60, 40, 15, 10, 8, 6, 5, 4, 5, 6};
		// The seven harvested crops and the product each gives.
		constexpr std::string_view CultivosCosechados[7] = {"trigo duro", "cebada", "almendro", "olivo", "tomate", "alcachofa", "pimiento de bola"};
		// Grams eaten a day per villager of products 10 to 20.
		constexpr double ConsumoPorHabitante[11] = {0, 0, 5, 30, 20, 2, 1, 10, 25, 250, 0};

		// The row of a crop in the table; the table's size for a name that is none of its crops.
		std::size_t fila_de_cultivo(std::string_view Nombre)
		{
			const auto T = cultivos_de_mercado();
			for (std::size_t I = 0; I < T.size(); ++I)
				if (T[I].Nombre == Nombre) return I;
			return T.size();
		}

		std::int32_t mes_del_dia(std::int32_t DiaDelAno)
		{
			// Months count from 0 here: the answer is the last month whose first day is not after
			// DiaDelAno, as in MesDesde and MesHasta.
			std::int32_t Mes = 0;
			for (std::int32_t M = 1; M < 12; ++M)
				if (PrimerDiaDelMesAgrario[std::size_t(M)] <= DiaDelAno) Mes = M;
			return Mes;
		}

		bool en_temporada(const FichaDeIndustria& I, std::int32_t Mes)
		{
			// A negative MesDesde marks an industry that works all year.
			if (I.MesDesde < 0) return true;
			// A season may run over the year's end: the artichoke cannery's 10 to 3 takes months
			// 10, 11 and 0 to 3, which the second test accepts.
			return I.MesDesde <= I.MesHasta ? Mes >= I.MesDesde && Mes <= I.MesHasta : Mes >= I.MesDesde || Mes <= I.MesHasta;
		}

		// A sale day of -1 stands for a technology that is not for sale, so it must fail on every
		// day, including the replay's negative ones.
		bool en_el_mercado(std::int32_t DiaDeVenta, std::int32_t Dia) { return DiaDeVenta >= 0 && DiaDeVenta <= Dia; }

		// Days of the crop year from the 15th of the sowing (or harvest-start) month.
		std::int32_t dias_desde_la_siembra(const CultivoDeMercado& C, std::int32_t DiaDelAno)
		{
			// The 15th itself counts as day 0; the remainder brings the count back into one
			// 365-day year.
			return std::int32_t(mod_piso(std::int64_t(DiaDelAno) - PrimerDiaDelMesAgrario[std::size_t(std::clamp(C.Mes, 0, 11))] - 14, 365));
		}
	}

	std::span<const FichaDeIndustria, NumIndustriasDeLaComarca> industrias_de_la_comarca()
	{
		return std::span<const FichaDeIndustria, NumIndustriasDeLaComarca>(Industrias);
	}

	std::array<std::int32_t, 7> tecnologias_agrarias(const RegistroDelCurso& Tecnologias, std::int32_t Dia)
	{
		std::array<std::int32_t, 7> Dias;
		for (std::size_t I = 0; I < Dias.size(); ++I)
		{
			// Slots 0 to 6 hold technologies 101 to 107, and callers pick them by slot number.
			// Availability is asked first because the result of tecnologia_por_id is dereferenced
			// at once.
			const ReferenciaDeTecnologia Ref{101 + I};
			Dias[I] = tecnologia_disponible(Tecnologias, Ref, Dia)
				? mercado_de_tecnologia(*tecnologia_por_id(Ref.id), Tecnologias, {1.0, 0.0, false}).dia_de_venta
				: -1;
		}
		return Dias;
	}

	double rendimiento_del_cultivo(const RegistroDelCurso& Tecnologias, const CultivoDeMercado& Cultivo, std::int32_t Dia,
	                               const std::array<std::int32_t, 7>& DiasDeTecnologia)
	{
		const std::int64_t Ano = ano_de_365_dias(Dia);
		// The weather comes from a hash of the year and the course's seed, so one year has the
		// same figures on all its days. Lluvia falls in 150 to 500 and Agua in 300 to 1200.
		const std::uint64_t H = splitmix64((std::uint64_t(Ano) * 40503u) ^ Tecnologias.semilla ^ 0xA6A0u);
		const double Lluvia = double(H % 351u + 150u);
		double Agua = double((((H >> 20) ^ (H >> 51)) % 901u) + 300u);
		if (Ano == 1996) Agua = std::min(Agua, 600.0);
		if (Cultivo.Regadio)
		{
			double R = Agua / 1000.0;
			// Once technology 104 (slot 3) is on sale, a short water year counts as a full one:
			// Agua 600 would give a factor of 0.76, and with it gives 1.0.
			if (en_el_mercado(DiasDeTecnologia[3], Dia) && R <= 1.0) R = 1.0;
			const double Factor = std::clamp(R * 0.6 + 0.4, 0.4, 1.1);
			const bool Invernadero = !Cultivo.Lenoso && en_el_mercado(DiasDeTecnologia[0], Dia);
			return double(Cultivo.KgPorHectarea) * (Invernadero ? 2.0 : 1.0) * Factor;
		}
		double Factor = std::clamp(Lluvia / 300.0, 0.3, 1.4);
		// This is applied after the clamp, so a rainfed crop can reach 1.4 * 1.25 = 1.75 times its
		// normal yield.
		if (en_el_mercado(DiasDeTecnologia[1], Dia)) Factor *= 1.25;
		return double(Cultivo.KgPorHectarea) * Factor;
	}

	void sumar_cosecha(CosechaDeLaComarca& Cosecha, std::string_view Cultivo, std::size_t Producto)
	{
		const std::size_t Fila = fila_de_cultivo(Cultivo);
		// fila_de_cultivo answers the table's size for an unknown name, so this test must come
		// before the row is used as an index.
		if (Fila >= NumCultivosDeMercado || Producto >= NumProductosDeLaComarca || !Cosecha.Tecnologias) return;
		const CultivoDeMercado& C = cultivos_de_mercado()[Fila];
		const std::int32_t D = Cosecha.Dia;
		if (fase_de_cultivo(C, D).Fase != FaseCosecha) return;
		const std::array<std::int32_t, 7>& T = Cosecha.DiasDeTecnologia;
		// The yield is kept per crop row under a key of the year and the three technologies that
		// rendimiento_del_cultivo reads. Year 1996 with slots 0 and 3 on sale gives 1996 * 8 + 1 +
		// 4 = 15973. If the yield comes to depend on anything else that changes during the replay,
		// the key must carry it too, or an old yield is reused.
		const std::int64_t Clave = std::int64_t(ano_de_365_dias(D)) * 8 + (en_el_mercado(T[0], D) ? 1 : 0) + (en_el_mercado(T[1], D) ? 2 : 0) +
		                           (en_el_mercado(T[3], D) ? 4 : 0);
		if (Cosecha.ClaveDelRendimiento[Fila] != Clave)
		{
			Cosecha.Rendimiento[Fila] = rendimiento_del_cultivo(*Cosecha.Tecnologias, C, D, T);
			Cosecha.ClaveDelRendimiento[Fila] = Clave;
		}
		// The year's yield is spread evenly over the harvest days; the floor of 1 avoids a
		// division by zero.
		Cosecha.Produccion[Producto] += Cosecha.Rendimiento[Fila] * Hectareas[Fila] / double(std::max(C.DiasDeCosecha, 1));
	}

	CadenaDelDia cadena_de_precios(const RegistroDelCurso& Tecnologias, std::int32_t DiaPedido, std::int32_t Habitantes)
	{
		// The replay grows with the day: days past the course's last one are answered as that day.
		const std::int32_t Dia = std::min(DiaPedido, DiaMaximoDelCurso);
		CadenaDelDia R;
		const std::array<std::int32_t, 7> DiasDeTecnologia = tecnologias_agrarias(Tecnologias, Dia);
		auto DiaDeVenta = [&](std::uint64_t Id) {
			if (!tecnologia_disponible(Tecnologias, ReferenciaDeTecnologia{Id}, Dia)) return -1;
			return mercado_de_tecnologia(*tecnologia_por_id(Id), Tecnologias, {1.0, 0.0, false}).dia_de_venta;
		};
		const std::int32_t Automatizacion = DiaDeVenta(201), Solar = DiaDeVenta(202);
		const auto Cultivos = cultivos_de_mercado();
		std::size_t Filas[7];
		for (std::size_t I = 0; I < 7; ++I) Filas[I] = fila_de_cultivo(CultivosCosechados[I]);
		// These two rows index Cultivos directly in the grain step, so both names must exist in
		// the crop table.
		const std::size_t FilaTrigo = Filas[0], FilaCebada = Filas[1];
		const double N = double(Habitantes);

		// What the village needs of each product 10 to 20: its demand and the intake of the village's own industries.
		double Demanda[11], Necesidad[11];
		for (std::size_t P = 0; P < 11; ++P)
		{
			// Grams per villager become kilos: 400 villagers at 250 g of bread need 100 kg a day.
			Demanda[P] = ConsumoPorHabitante[P] * N * 0.001;
			Necesidad[P] = Demanda[P];
			for (const FichaDeIndustria& I : Industrias)
				if (I.Lugar == "el pueblo" && I.Entrada == P + 10) Necesidad[P] += I.Capacidad;
		}

		std::array<double, NumProductosDeLaComarca>& E = R.Existencias;
		CosechaDeLaComarca Cosecha;
		Cosecha.Tecnologias = &Tecnologias;
		Cosecha.DiasDeTecnologia = DiasDeTecnologia;
		std::array<double, NumProductosDeLaComarca>& Produccion = Cosecha.Produccion;
		// The year before day 0 fills the stocks, with no technology on sale yet. A Dia below -365
		// runs no round at all.
		for (std::int64_t D64 = -365; D64 <= std::int64_t(Dia); ++D64)
		{
			const std::int32_t D = std::int32_t(D64);
			const bool Hoy = D == Dia;
			const std::int32_t DiaDelAno = dia_del_ano_de_la_partida(D);
			// a. The fields, the animals and the quarry.
			Cosecha.Dia = D;
			Produccion.fill(0.0);
			// K is both the crop's place in the list and its product number, so CultivosCosechados
			// must keep the order of products 0 to 6.
			for (std::size_t K = 0; K < 7; ++K) sumar_cosecha(Cosecha, CultivosCosechados[K], K);
			// Yearly amounts are divided into equal daily shares: 300 * 500 / 365 is about 411 a
			// day.
			Produccion[ProductoLeche] += 300.0 * 500.0 / 365.0;
			Produccion[8] += 225.0 * 2000.0 / 365.0;
			Produccion[9] += 300000.0;
			for (std::size_t P = 0; P < NumProductosDeLaComarca; ++P) E[P] += Produccion[P];
			if (Hoy) R.ProduccionDeHoy = Produccion;
			R.EmpleosDeHoy = 0;

			// b, c. The industries in their order.
			const bool ConRobots = en_el_mercado(Automatizacion, D), ConSolar = en_el_mercado(Solar, D);
			const std::int32_t Mes = mes_del_dia(DiaDelAno);
			// The window is the 365 days that end with Dia, Dia included.
			const bool DelAno = std::int64_t(Dia) - D64 < 365;
			// Table order matters: the flour mill comes before the bakery, so today's flour can
			// become today's bread.
			for (std::size_t K = 0; K < NumIndustriasDeLaComarca; ++K)
			{
				const FichaDeIndustria& I = Industrias[K];
				if (!en_temporada(I, Mes)) continue;
				// Intake is limited by the stock as well as by capacity, so a stock cannot go
				// below zero here.
				double Entrada = std::min(I.Capacidad * (ConRobots ? 1.5 : 1.0), E[I.Entrada]);
				if (I.Entrada == ProductoTrigoDuro || I.Entrada == ProductoCebada)
				{
					// The grain is spread over the days left to the next harvest.
					const CultivoDeMercado& C = Cultivos[I.Entrada == ProductoTrigoDuro ? FilaTrigo : FilaCebada];
					const std::int32_t Nd = dias_desde_la_siembra(C, DiaDelAno);
					const std::int32_t G = C.DiasDeCrecimiento, Hd = C.DiasDeCosecha;
					// Q is the number of days the grain must last. With G = 200 and Hd = 20, day
					// 150 gives 51 and day 300 gives 266, the harvest then being next year's;
					// during the harvest it is 365. A daily intake of at most stock / Q keeps the
					// mill from emptying the store early.
					const std::int32_t Q = Nd < G ? std::max(G - Nd + 1, 1) : Nd < G + Hd ? 365 : std::max(G - Nd + 366, 1);
					Entrada = std::min(Entrada, E[I.Entrada] / double(Q));
				}
				E[I.Entrada] -= Entrada;
				// EntradaPorMil is the intake for 1000 of output: 20000 of wheat at 1333 gives
				// about 15004 of flour.
				const double Salida = Entrada * 1000.0 / double(I.EntradaPorMil);
				E[I.Salida] += Salida;
				if (Hoy)
				{
					R.EntradaDeHoy[K] = Entrada;
					R.SalidaDeHoy[I.Salida] += Salida;
				}
				if (DelAno)
				{
					R.EntradaDelAno[K] += Entrada;
					R.EnergiaDelAno += I.Energia * Salida * (ConSolar ? 0.0005 : 0.001);
					R.ValorDelAno += double(I.PrecioDeSalida) * Salida * 0.01;
				}
				// An industry without intake employs nobody today. Automation leaves 60 percent of
				// the jobs, rounded down: 8 become 4.
				if (Entrada > 0.0) R.EmpleosDeHoy += ConRobots ? std::int32_t(double(I.Empleos) * 0.6) : I.Empleos;
			}

			// d. The village eats; what piles up past 400 days of its need loses a fifth of the excess.
			for (std::size_t P = 0; P < 11; ++P)
			{
				double& S = E[P + 10];
				// Eating comes first, so only what is left is measured against the cap. With a
				// need of 60 the cap is 24000, and a stock of 29000 shrinks to 28000. A product
				// nobody needs has a cap of 0 and loses a fifth of its stock every day.
				S = std::max(S - Demanda[P], 0.0);
				const double Tope = 400.0 * Necesidad[P];
				if (S > Tope) S -= (S - Tope) / 5.0;
			}
		}
		return R;
	}
}
