// The dealership's catalogue, calendar, offers, credit and deliveries.
#include "Vehiculos/concesionario.h"

#include "Calendario/reloj.h"
#include "Edificios/tecnologias.h"
#include "Geo/aritmetica.h"
#include "Vida/dias_del_curso.h"
#include "Vida/sucesos_del_curso.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	// Rows are addressed by position: offers 0 to 14 are these rows, row 4 is named in the truck
	// loads, and used cars are drawn from rows 1 to 10, which leaves out the bicycle and the
	// battery cars. Moving a row upsets all of these.
	const TablaDeModelosDeVehiculo VehiculosDelConcesionario = {{{
		{"vehiculo/bicicleta", "chasis/bicicleta", "Bicicleta de paseo", 0, 0, 1, 0, 28500, 12, 200, 8889, 0, 0, 0, 0, 0, 1},
		{"vehiculo/ciclomotor", "chasis/ciclomotor_50", "Ciclomotor de 49 cc", 1, 1, 1, 0, 179000, 90, 3000, 12500, 6000, 140, 0, 0, 0, 1},
		{"vehiculo/scooter", "chasis/scooter_125", "Scooter de 125", 1, 1, 2, 0, 369000, 130, 9000, 25000, 9000, 140, 0, 0, 0, 1},
		{"vehiculo/quad", "chasis/quad_utilitario", "Quad utilitario", 2, 2, 1, 5, 990000, 300, 30000, 27778, 15000, 95, 0, 0, 0, 1},
		{"vehiculo/turismo", "chasis/turismo_compacto", "Utilitario 1.4 de cinco puertas", 2, 3, 5, 5, 1845000, 1400, 81000, 52000, 50000, 95, 0, 0,
		 0, 1},
		{"vehiculo/monovolumen", "chasis/monovolumen_siete_plazas", "Monovolumen 2.0 de siete plazas", 2, 4, 7, 5, 3640000, 1700, 95000, 52778,
		 60000, 95, 0, 0, 0, 1},
		{"vehiculo/furgoneta", "chasis/furgoneta_de_reparto", "Furgoneta 1.9 diesel", 3, 5, 3, 5, 2460000, 2000, 96000, 44444, 70000, 72, 0, 0, 0, 1},
		{"vehiculo/4x4", "chasis/todoterreno_4x4", "Todoterreno 2.5 turbodiesel", 3, 6, 5, 5, 3975000, 2100, 110000, 47222, 80000, 72, 0, 0, 0, 1},
		{"vehiculo/pick_up", "chasis/pick_up_doble_cabina", "Pick-up 2.5 diesel doble cabina", 3, 7, 5, 5, 3120000, 2200, 130000, 50000, 80000, 72, 0,
		 0, 0, 1},
		{"vehiculo/deportivo", "chasis/deportivo_biplaza", "Deportivo biplaza 2.0 16v", 2, 8, 2, 5, 5890000, 1450, 240000, 77778, 60000, 95, 0, 0, 0, 1},
		{"vehiculo/tractor", "chasis/tractor_agricola", "Tractor agricola de 150 CV", 3, 9, 1, 5, 5240000, 6000, 110000, 13889, 250000, 72, 0, 0, 0, 1},
		{"vehiculo/turismo_electrico_1995", "chasis/turismo_electrico_1995", "Utilitario electrico de niquel-cadmio", 4, 3, 4, 0, 3900000, 1100, 20000,
		 25000, 0, 0, 12000, 347, 5, 1},
		{"vehiculo/turismo_hibrido", "chasis/turismo_hibrido", "Berlina hibrida de gasolina", 2, 3, 5, 0, 4200000, 1250, 53000, 41667, 50000, 87, 1300,
		 327, 6, 2},
		{"vehiculo/turismo_electrico_litio", "chasis/turismo_electrico_litio", "Compacto electrico de litio", 4, 3, 5, 0, 5000000, 1500, 80000, 40278,
		 0, 0, 40000, 309, 8, 3},
		{"vehiculo/turismo_hibrido_enchufable", "chasis/turismo_hibrido_enchufable", "Todocamino hibrido enchufable", 2, 6, 5, 0, 7000000, 1800,
		 100000, 44444, 45000, 87, 12000, 316, 7, 3},
	}}};

	const std::array<AccesorioDelCoche, 4> accesorios_del_coche = {{
		{"Baca portaequipajes", 1, 12500},
		{"Radiocasete con dos altavoces", 2, 24900},
		{"Enganche de remolque", 3, 18000},
		{"Cadenas para la nieve", 4, 6500},
	}};

	const std::array<std::string_view, 5> nombres_de_estado_del_pedido = {
		"en fabrica", "en camino en el portacoches", "preparandose en el concesionario", "de camino a tu casa", "entregado"};

	namespace
	{
		constexpr int32_t Apertura = 11;
		constexpr int32_t MinutoDeApertura = 630;


		// Off a weekend onto its Monday.
		int32_t fuera_del_fin_de_semana(int32_t Dia)
		{
			while (es_fin_de_semana(Dia)) ++Dia;
			return Dia;
		}
		// Moves at least one day, unlike fuera_del_fin_de_semana, which leaves a working day as it
		// is.
		int32_t siguiente_laborable(int32_t Dia)
		{
			do ++Dia;
			while (es_fin_de_semana(Dia));
			return Dia;
		}
		// Halves away from zero.
		double cercano(double X) { return std::round(X); }
	}

	uint8_t VehiculoDeCatalogo::TipoDeMotor() const
	{
		// A vehicle with a battery, or of traction type 3, reports the traction type itself;
		// otherwise Motor 1 maps to 2, 3 to 1 and other values to 0.
		if (Bateria > 0 || TipoDeTraccion == 3) return TipoDeTraccion;
		return Motor == 1 ? 2 : Motor == 3 ? 1 : 0;
	}

	int32_t VehiculoDeCatalogo::PlazoMaximo() const { return Motor == 0 ? 0 : (Clase == 1 || Clase == 2) ? 36 : 60; }

	const VehiculoDeCatalogo* vehiculo_de_catalogo(int64_t Fila)
	{
		// A row outside the table gives null, which callers have to test for.
		return Fila >= 0 && Fila < NumVehiculosDeCatalogo ? &VehiculosDelConcesionario[size_t(Fila)] : nullptr;
	}

	int32_t dia_de_apertura_del_concesionario()
	{
		int32_t Dia = 1, Laborables = 0;
		while (Laborables < 8)
		{
			++Dia;
			if (!es_fin_de_semana(Dia)) ++Laborables;
		}
		return Dia;
	}

	bool concesionario_abierto(int32_t Dia, double Minuto) { return Dia > Apertura || (Dia == Apertura && Minuto >= MinutoDeApertura); }

	bool dia_de_portacoches(int32_t Dia)
	{
		return Dia == Apertura || (Dia > Apertura && (dia_de_la_semana(Dia) == 0 || dia_de_la_semana(Dia) == 3));
	}

	CargaDelPortacoches carga_del_portacoches(int32_t Dia, const PedidoDeVehiculo* Pedido)
	{
		CargaDelPortacoches C;
		if (!dia_de_portacoches(Dia)) return C;
		if (Dia == Apertura || dia_de_la_semana(Dia) == 0)
		{
			// The week's fourth used car comes last, so every listed offer reaches the yard.
			C.Ofertas = {15, 16, 17};
			// Catalogue row 4 arrives with the opening truck; in later weeks coches_en_exposicion
			// adds it as a car already standing there.
			if (Dia == Apertura) C.Ofertas.push_back(4);
			C.Ofertas.push_back(18);
		}
		C.ConElDelJugador = Pedido && !Pedido->DeExposicion && entrega_del_vehiculo(*Pedido).Llegada == Dia;
		return C;
	}

	std::vector<uint64_t> coches_en_exposicion(int32_t Dia, double Minuto)
	{
		if (Dia < Apertura) return {};
		// Walks back to the truck that brought the current used cars, stopping at the opening day.
		int32_t T = Dia;
		while (T > Apertura && dia_de_la_semana(T) != 0) --T;
		std::vector<uint64_t> Vistos = carga_del_portacoches(T, nullptr).Ofertas;
		// On the truck's own day just the cars unloaded so far are shown, in loading order.
		if (T == Dia && dia_de_portacoches(Dia)) Vistos.resize(size_t(coches_descargados(Dia, Minuto, int32_t(Vistos.size()))));
		if (T != Apertura) Vistos.push_back(4);
		return Vistos;
	}

	int32_t coches_descargados(int32_t Dia, double Minuto, int32_t Cargados)
	{
		if (Dia < Apertura || !dia_de_portacoches(Dia)) return Cargados;
		if (Minuto < MinutoDeApertura) return 0;
		// One car every 12 minutes from 10:30: at 11:00 that's floor(30 / 12) = 2, capped at the
		// load.
		return int32_t(std::min<double>(std::floor((Minuto - MinutoDeApertura) / 12.0), double(Cargados)));
	}

	// Offers are worked out from the seed, the day and the course, not stored. Positions matter:
	// 15 catalogue offers come first, then the week's four used cars at 15 to 18, the numbers
	// carga_del_portacoches uses.
	std::vector<OfertaDeCoche> ofertas_de_coches(uint64_t S, int32_t Dia, const RegistroDelCurso* Curso)
	{
		std::vector<OfertaDeCoche> Ofertas;
		Ofertas.reserve(NumOfertasDeCoches);
		for (int32_t I = 0; I < NumVehiculosDeCatalogo; ++I)
		{
			const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(I)];
			OfertaDeCoche O;
			O.Fila = uint64_t(I);
			O.Precio = V.Precio;
			O.Semilla = splitmix64(S ^ (0xC0C4Eull + 977ull * uint64_t(I)));
			if (V.Bateria > 0)
			{
				// Traction types 6 to 8 wait for their technology's sale day; without a Curso they
				// stay off sale.
				if (V.TipoDeTraccion >= 6 && V.TipoDeTraccion <= 8)
				{
					const Tecnologia* T = Curso ? tecnologia_por_id(V.TipoDeTraccion) : nullptr;
					const int32_t Venta = T ? mercado_de_tecnologia(*T, *Curso, {1.0, 0.0, false}).dia_de_venta : -1;
					O.EnVenta = Venta >= 0 && Venta <= Dia;
				}
				else O.EnVenta = Dia >= 0;
			}
			Ofertas.push_back(O);
		}
		const uint64_t Semana = uint64_t(std::max(Dia, 0) / 7);
		for (uint64_t J = 0; J < 4; ++J)
		{
			// Mixing in the week number, not the day, keeps the four used cars the same for seven
			// days.
			const uint64_t E = splitmix64(S ^ (Semana * 0x9E3779B97F4A7C15ull) ^ (J * 0xD1B54A32D192ED03ull));
			OfertaDeCoche O;
			O.Fila = E % 10 + 1;
			const int32_t Anos = int32_t((E >> 8) % 13 + 2);
			O.Nuevo = 0;
			O.Ano = 1996 - Anos;
			// Two to 14 years at 7000 to 18999 km each, in metres; the most is 265986000, which
			// fits 32 bits.
			O.Metros = int32_t(int64_t(Anos) * int64_t((E >> 16) % 12000 + 7000) * 1000);
			const double K = double(O.Metros) * 1e-9;
			const double Factor = K <= 0.4 ? 1.0 - K : 0.6;
			const double P = double(VehiculosDelConcesionario[size_t(O.Fila)].Precio);
			// Takes off 15 % a year and up to 40 % for distance, keeps at least 10 % of the new
			// price and rounds to 5000. For 1845000, five years and 60000 km: 0.4437 * 1845000 *
			// 0.94 is about 769500, hence 770000.
			O.Precio = int32_t(cercano(std::max(std::pow(0.85, Anos) * P * Factor, 0.1 * P) * 0.0002) * 5000.0);
			O.Semilla = splitmix64(E ^ 0xCA510ull);
			Ofertas.push_back(O);
		}
		if (Curso)
			for (const SucesoDelCurso& Suceso : sucesos_del_curso(*Curso, Dia))
			{
				if (Suceso.Tipo != 3 || Suceso.Dia > Dia || uint64_t(std::max(Suceso.Dia, 0) / 7) != Semana) continue;
				// The remainder stays below 15, so a sale falls on a catalogue offer, not on a
				// used car.
				OfertaDeCoche& O = Ofertas[size_t(Suceso.Valor % 15)];
				// The first sale of the week on an offer stands; a second would compound with it.
				if (O.Descuento > 0) continue;
				O.Descuento = int32_t((Suceso.Valor >> 11) & 7) + 8;
				// Rounds to 500 pesetas: at 10 % off, 1845000 becomes 3321 * 500 = 1660500.
				O.Precio = int32_t(cercano(double(100 - O.Descuento) * double(O.Precio) * 0.00002) * 500.0);
			}
		return Ofertas;
	}

	int32_t OfertaDeCoche::GastosDeCompra() const
	{
		const VehiculoDeCatalogo* V = vehiculo_de_catalogo(int64_t(Fila));
		if (!V || V->Motor == 0 || V->Clase == 1) return 0;
		int32_t Tasa = 4;
		if (Nuevo)
		{
			if (V->Clase == 2 || V->Clase == 5 || V->Clase == 9) Tasa = 0;
			else Tasa = V->Potencia <= 85000 ? 7 : 12;
		}
		// A new class 3 car at 1845000 with Potencia 81000 pays 7 * 18450 + 15000 = 144150.
		// Dividing first keeps the product small and drops the last two digits.
		return Tasa * (Precio / 100) + 15000;
	}

	CondicionesDeCredito condiciones_de_credito(const OfertaDeCoche& Oferta, int32_t Meses)
	{
		CondicionesDeCredito C;
		const int32_t Inicial = (Oferta.Precio / 100) * 20;
		C.Financiado = Oferta.Precio - Inicial;
		if (C.Financiado >= 1 && Meses >= 1)
		{
			const double I = 0.115 / 12.0;
			// Level instalment at 11.5 % a year, rounded up so that the months cover the debt.
			C.Cuota = int32_t(std::ceil(double(C.Financiado) * I / (1.0 - std::pow(1.0 + I, -double(Meses)))));
		}
		// At a price of 1000000 this is 200000 down, the purchase costs, and 15 per 1000 of the
		// 800000 lent, which is 12000.
		C.Entrada = Inicial + Oferta.GastosDeCompra() + (C.Financiado / 1000) * 15;
		C.Meses = Meses;
		C.Total = Meses * C.Cuota + C.Entrada;
		return C;
	}

	EntregaDeVehiculo entrega_del_vehiculo(const PedidoDeVehiculo& Pedido)
	{
		EntregaDeVehiculo E;
		if (Pedido.DeExposicion)
		{
			int32_t D = fuera_del_fin_de_semana(Pedido.Dia);
			// A display car ordered on Friday is delivered on Tuesday; ordered on Saturday, it
			// counts from Monday and comes on Wednesday. Llegada keeps its default, since no truck
			// is involved.
			D = siguiente_laborable(siguiente_laborable(D));
			E.DiaDeEntrega = D;
		}
		else
		{
			// The wait of 2 to 6 days is hashed from the row, so a model takes the same time
			// whenever it's asked. The car then needs the next truck day, and goes out on the
			// working day after it.
			const uint64_t H = splitmix64(Pedido.Fila + 0xFAB21Cull);
			int32_t C = std::max(Pedido.Dia + int32_t(H % 5) + 2, Apertura);
			while (!dia_de_portacoches(C)) ++C;
			E.Llegada = C;
			E.DiaDeEntrega = siguiente_laborable(fuera_del_fin_de_semana(C));
		}
		const VehiculoDeCatalogo* V = vehiculo_de_catalogo(int64_t(Pedido.Fila));
		E.EnFurgoneta = V && V->Clase <= 1;
		return E;
	}

	uint8_t estado_del_pedido(const PedidoDeVehiculo& Pedido, int32_t Dia, double Minuto)
	{
		const EntregaDeVehiculo E = entrega_del_vehiculo(Pedido);
		// The stage is worked out from the order and the clock on each call, testing the latest
		// stage first.
		if (Dia > E.DiaDeEntrega) return 4;
		if (Dia == E.DiaDeEntrega && Minuto >= E.MinutoDeEntrega) return 4;
		if (Dia == E.DiaDeEntrega && Minuto >= E.MinutoDeEntrega - 30) return 3;
		if (E.Llegada < 0) return 2;
		if (Dia < E.Llegada) return 0;
		if (Dia > E.Llegada) return 2;
		// On arrival day the order stays at the factory stage until 10:05, is on the truck until
		// 10:30, and is then being prepared.
		return Minuto < 605 ? 0 : Minuto < 630 ? 1 : 2;
	}

	int32_t dia_de_llegada_de_la_pieza(int32_t DiaDelPedido) { return siguiente_laborable(fuera_del_fin_de_semana(DiaDelPedido)); }

	std::string matricula(int32_t Ano, uint64_t Semilla, std::string_view Provincia)
	{
		// One letter per 1.25 years: 1971 gives A, 1986 gives 12 and so M, 1996 gives 20 and so U;
		// from 2001 on it stays at Y.
		const int32_t B = std::clamp(((Ano - 1971) * 20) / 25, 0, 24);
		const uint64_t C = splitmix64(Semilla ^ 0x3A7ull);
		char Texto[24] = {};
		std::snprintf(Texto, sizeof(Texto), "%.*s-%04d-%c%c", int(std::min<size_t>(Provincia.size(), 2)), Provincia.data(),
		              int((C >> 8) % 9000 + 1000), char('A' + B), char('A' + (C >> 20) % 26));
		return Texto;
	}
}
