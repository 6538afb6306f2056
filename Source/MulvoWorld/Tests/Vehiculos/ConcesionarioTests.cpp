// The dealership's calendar, offers, credit, deliveries and the catalogue bodies.
#include "Vehiculos/concesionario.h"
#include "Vehiculos/malla_de_coche.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Builds an offer from the catalogue row alone: the price is copied and the other fields keep
	// their defaults. Fila indexes the table directly, so it has to be an existing row.
	OfertaDeCoche nuevo(uint64_t Fila)
	{
		OfertaDeCoche O;
		O.Fila = Fila;
		O.Precio = VehiculosDelConcesionario[Fila].Precio;
		return O;
	}
}

TEST(Concesionario, CreditOfTheCompactCar)
{
	const OfertaDeCoche O = nuevo(4);
	EXPECT_EQ(O.GastosDeCompra(), 144150);
	// Financed amount plus down payment is 2,011,290, the price with its purchase costs and any
	// fee paid up front.
	const CondicionesDeCredito C = condiciones_de_credito(O, 60);
	EXPECT_EQ(C.Financiado, 1476000);
	EXPECT_EQ(C.Entrada, 535290);
	EXPECT_EQ(C.Cuota, 32462);
	EXPECT_EQ(C.Cuota * 60, 1947720);
	// The total is the down payment plus all the instalments: 535,290 + 60 x 32,462 = 2,483,010.
	// Interest is already inside the instalment.
	EXPECT_EQ(C.Total, 2483010);
	// The shorter term raises the instalment but costs less overall: 12 x 130,796 = 1,569,552
	// against 1,947,720 over 60 months.
	EXPECT_EQ(condiciones_de_credito(O, 12).Cuota, 130796);
	// A bicycle has no costs; credit is refused by its term (0) and the terms' table.
	EXPECT_EQ(nuevo(0).GastosDeCompra(), 0);
	EXPECT_EQ(VehiculosDelConcesionario[0].PlazoMaximo(), 0);
	for (uint64_t Fila : {1u, 2u, 3u}) EXPECT_EQ(VehiculosDelConcesionario[Fila].PlazoMaximo(), 36) << Fila;
	EXPECT_EQ(VehiculosDelConcesionario[4].PlazoMaximo(), 60);
}

TEST(Concesionario, OpeningTransporterAndShow)
{
	EXPECT_EQ(dia_de_apertura_del_concesionario(), 11);
	// Minutes count from midnight, so 630 is 10:30 and the opening minute itself already counts as
	// open.
	EXPECT_FALSE(concesionario_abierto(11, 629));
	EXPECT_TRUE(concesionario_abierto(11, 630));
	// On a transporter day one car comes off every 12 minutes from 642: 642, 654, 666, 678, 690.
	// The vector is compared in order, so the sequence of unloading is checked as well. On day 14,
	// a Monday, last week's used cars (15 to 18) are gone and only new row 4 stays until the next
	// load comes off.
	struct Caso { int32_t Dia; double Minuto; std::vector<uint64_t> Vistos; };
	for (const Caso& C : {Caso{10, 900, {}}, Caso{11, 641, {}}, Caso{11, 642, {15}}, Caso{11, 654, {15, 16}}, Caso{11, 666, {15, 16, 17}},
	         Caso{11, 678, {15, 16, 17, 4}}, Caso{11, 690, {15, 16, 17, 4, 18}}, Caso{12, 0, {15, 16, 17, 4, 18}}, Caso{14, 600, {4}},
	         Caso{14, 642, {15, 4}}, Caso{15, 0, {15, 16, 17, 18, 4}}, Caso{17, 600, {15, 16, 17, 18, 4}}})
		EXPECT_EQ(coches_en_exposicion(C.Dia, C.Minuto), C.Vistos) << C.Dia << " " << C.Minuto;
	// Thursdays bring only an ordered car; other days nothing.
	EXPECT_TRUE(carga_del_portacoches(17, nullptr).Ofertas.empty());
	EXPECT_TRUE(carga_del_portacoches(16, nullptr).Ofertas.empty());
	EXPECT_FALSE(dia_de_portacoches(16));
	EXPECT_TRUE(dia_de_portacoches(17));
	// With three cars aboard, minute 654 has seen two come off (642 and 654). On a day without a
	// transporter the whole load counts as unloaded, whatever the minute.
	EXPECT_EQ(coches_descargados(17, 600, 3), 0);
	EXPECT_EQ(coches_descargados(17, 654, 3), 2);
	EXPECT_EQ(coches_descargados(16, 600, 3), 3);
}

TEST(Concesionario, DeliveryOfAnOrder)
{
	PedidoDeVehiculo P;
	P.Fila = 4;
	P.DeExposicion = 1;
	struct Caso { int32_t Pedido, Entrega; };
	// Showroom: two working days on; a weekend order counts from its Monday.
	for (const Caso& C : {Caso{14, 16}, Caso{19, 23}, Caso{20, 23}, Caso{18, 22}})
	{
		// Day 14 is a Monday, so its order is ready on Wednesday 16. Friday 18 skips the weekend:
		// Monday 21 is the first working day and Tuesday 22 the second.
		P.Dia = C.Pedido;
		const EntregaDeVehiculo E = entrega_del_vehiculo(P);
		// A showroom car needs no transporter, and -1 marks that there is no arrival day.
		EXPECT_EQ(E.Llegada, -1);
		EXPECT_EQ(E.DiaDeEntrega, C.Entrega) << C.Pedido;
		EXPECT_EQ(E.MinutoDeEntrega, 660);
		EXPECT_EQ(E.EnFurgoneta, 0);
	}
	// Factory: the first transporter day from order + 2..6, handed over the next working day.
	P.DeExposicion = 0;
	for (uint64_t Fila = 0; Fila < 15; ++Fila)
	{
		P.Fila = Fila;
		P.Dia = 20;
		const EntregaDeVehiculo E = entrega_del_vehiculo(P);
		// From day 20 the earliest candidates are 22 to 26. The bound of 29 leaves room for the
		// wait until the next transporter day.
		EXPECT_GE(E.Llegada, 22);
		EXPECT_LE(E.Llegada, 29);
		EXPECT_TRUE(dia_de_portacoches(E.Llegada));
		// Adding a plain 1 is enough only while no arrival in this range falls on a Friday or
		// Saturday; a changed transporter calendar would break this equality before the delivery
		// rule itself.
		EXPECT_EQ(E.DiaDeEntrega, E.Llegada + 1);
		EXPECT_EQ(E.EnFurgoneta, Fila <= 2 ? 1 : 0) << Fila;
		EXPECT_TRUE(carga_del_portacoches(E.Llegada, &P).ConElDelJugador);
		// The state rises with the clock: 0 before unloading, 1 and then 2 during the arrival day,
		// 3 on the morning of the handover and 4 from minute 660.
		EXPECT_EQ(estado_del_pedido(P, E.Llegada, 600), 0);
		EXPECT_EQ(estado_del_pedido(P, E.Llegada, 610), 1);
		EXPECT_EQ(estado_del_pedido(P, E.Llegada, 700), 2);
		EXPECT_EQ(estado_del_pedido(P, E.DiaDeEntrega, 640), 3);
		EXPECT_EQ(estado_del_pedido(P, E.DiaDeEntrega, 660), 4);
	}
}

TEST(Concesionario, OffersOfTheWeek)
{
	for (int32_t Dia : {0, 11, 30, 400})
	{
		const std::vector<OfertaDeCoche> O = ofertas_de_coches(0x1234 ^ 0xC0C4E, Dia, nullptr);
		// Fifteen new rows come first, then four used cars. The fixed positions matter because the
		// checks below, and the showroom lists above, refer to offers by index.
		ASSERT_EQ(O.size(), 19u);
		for (int32_t I = 0; I < 15; ++I)
		{
			EXPECT_EQ(O[I].Fila, uint64_t(I));
			EXPECT_EQ(O[I].Nuevo, 1);
		}
		// Without a course the hybrid and lithium rows are not on sale; the 1995 electric is.
		EXPECT_EQ(O[11].EnVenta, 1);
		EXPECT_EQ(O[12].EnVenta, 0);
		for (int32_t J = 15; J < 19; ++J)
		{
			const OfertaDeCoche& U = O[J];
			const int32_t Nuevo = VehiculosDelConcesionario[U.Fila].Precio;
			// Used cars come from rows 1 to 10 only, which leaves out the bicycle and the
			// electrified rows.
			EXPECT_GE(U.Fila, 1u);
			EXPECT_LE(U.Fila, 10u);
			EXPECT_EQ(U.Nuevo, 0);
			EXPECT_EQ(U.Precio % 5000, 0);
			// Prices are multiples of 5,000, so rounding can take up to 2,500 off the floor of a
			// tenth. A new price of 120,000 gives 12,000, which may round to 10,000 and still
			// passes the bound of 9,500.
			EXPECT_GE(U.Precio, Nuevo / 10 - 2500);
			EXPECT_GE(U.Ano, 1982);
			EXPECT_LE(U.Ano, 1994);
		}
	}
	// The used cars change with the week, the new cars' seeds never.
	const auto A = ofertas_de_coches(7, 14, nullptr), B = ofertas_de_coches(7, 20, nullptr), C = ofertas_de_coches(7, 21, nullptr);
	// Weeks start on multiples of 7: days 14 and 20 share week 2, while day 21 opens week 3.
	EXPECT_EQ(A[15].Semilla, B[15].Semilla);
	EXPECT_NE(A[15].Semilla, C[15].Semilla);
	EXPECT_EQ(A[3].Semilla, C[3].Semilla);
	EXPECT_EQ(matricula(1996, 5, "M").substr(0, 2), "M-");
	EXPECT_EQ(matricula(1996, 5, "M").back() >= 'A', true);
	// Index 7 is the first letter after "M-", four digits and a dash, and 'A' + 20 is 'U'. A
	// longer province code would shift the index.
	EXPECT_EQ(matricula(1996, 5, "M")[7], 'U'); // (1996 - 1971) x 20 / 25 = 20
}

TEST(MallaDeCoche, PartsWheelsAndPaint)
{
	for (int32_t Fila = 0; Fila < NumVehiculosDeCatalogo; ++Fila)
	{
		DescripcionDeCuerpo D;
		malla_de_coche(D, VehiculosDelConcesionario[size_t(Fila)], 99);
		const uint8_t Clase = VehiculosDelConcesionario[size_t(Fila)].Clase;
		size_t Ruedas = 0, Fijas = 0;
		// The conditional yields one of the two counters itself, so the increment lands on wheels
		// or on fixed parts.
		for (const ParteDeCuerpo& P : D.Partes) (P.Pivote == PivoteRueda ? Ruedas : Fijas)++;
		ASSERT_FALSE(D.Partes.empty()) << Fila;
		if (Clase == 3 || Clase == 5 || Clase == 9) continue; // the generic bodies
		EXPECT_EQ(Ruedas, Clase <= 1 ? 2u : 4u) << Fila;
		EXPECT_EQ(Fijas, (Clase == 6 || Clase == 7) ? 2u : 1u) << Fila;
		EXPECT_GT(D.RadioDeRueda, 0.f);
	}
	// Paint has to depend on the seed alone, or a car would change colour whenever its body is
	// rebuilt.
	for (uint64_t S : {1ull, 2ull, 77ull}) EXPECT_EQ(pintura_del_coche(S), pintura_del_coche(S));
	DescripcionDeCuerpo A, B;
	malla_de_coche(A, VehiculosDelConcesionario[5], 3);
	malla_de_coche(B, VehiculosDelConcesionario[5], 3);
	EXPECT_EQ(A.Partes[0].Geometria.Colores[0].R, B.Partes[0].Geometria.Colores[0].R);
	bool Otra = false;
	// Two seeds may share a colour, so it is enough that one of the thirty differs from seed 0;
	// this catches a paint that ignores its seed.
	for (uint64_t S = 0; S < 30; ++S) Otra |= pintura_del_coche(S) != pintura_del_coche(0);
	EXPECT_TRUE(Otra);
}

// Mounted accessories join a car body as one more fixed part: the roof rack above the roof,
// the tow hitch behind the rear; the other accessories and no accessory add nothing.
TEST(ConcesionarioTest, MountedAccessoriesJoinTheCarBody)
{
	DescripcionDeCuerpo Base;
	malla_de_coche(Base, VehiculosDelConcesionario[5], 3);
	// The extremes start far outside any body, so the first vertex replaces them. X grows towards
	// the front, which makes the smallest X the rear.
	float Atras = 1e30f, Techo = -1e30f;
	for (const geo::Vector3f& P : Base.Partes.front().Geometria.Posiciones) Atras = std::min(Atras, P.X), Techo = std::max(Techo, P.Z);
	// Ids 1 and 3 are the rack and the hitch. Both together still give one part, since their
	// geometry is merged.
	const struct { std::vector<uint32_t> Ids; size_t Partes; } Casos[] = {{{}, 0}, {{0, 2}, 0}, {{1}, 1}, {{3}, 1}, {{1, 3}, 1}};
	for (const auto& C : Casos)
	{
		// Each case starts from a fresh copy, otherwise the parts of earlier cases would add up.
		DescripcionDeCuerpo D = Base;
		D.PonerAccesorios(C.Ids);
		ASSERT_EQ(D.Partes.size(), Base.Partes.size() + C.Partes) << C.Ids.size();
		if (C.Partes == 0) continue;
		float MinX = 1e30f, MaxZ = -1e30f;
		// The accessory part is appended, so it is the last one; the size check above has to pass
		// before back() can be taken for it.
		for (const geo::Vector3f& P : D.Partes.back().Geometria.Posiciones) MinX = std::min(MinX, P.X), MaxZ = std::max(MaxZ, P.Z);
		const bool bBaca = std::find(C.Ids.begin(), C.Ids.end(), 1u) != C.Ids.end();
		const bool bEnganche = std::find(C.Ids.begin(), C.Ids.end(), 3u) != C.Ids.end();
		if (bBaca) { EXPECT_NEAR(MaxZ, Techo + 11, 0.01); }
		if (bEnganche) { EXPECT_LT(MinX, Atras - 20); }
	}
}
