// A building site minute by minute: shortage, orders, deliveries and unloading; kerb lines of finished street works.
#include "Geo/azar.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/obras_de_calle.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	ObraEnCurso Vacia(uint64_t Semilla)
	{
		ObraEnCurso O;
		O.Semilla = Semilla;
		std::fill(std::begin(O.Acopio), std::end(O.Acopio), 0.0);
		return O;
	}

	void Hasta(ObraEnCurso& O, int32_t Dia, int32_t Minuto)
	{
		while (O.Reloj < int64_t(Dia) * 1440 + Minuto) O.Actualizar();
	}

	const ApunteDeObra* Busca(const ObraEnCurso& O, std::string_view Texto, uint8_t Material)
	{
		for (const ApunteDeObra& S : O.Bitacora)
			if (S.Texto == Texto && S.Material == Material) return &S;
		return nullptr;
	}

	// A seed whose order of steel bars on day 0 is held back one working day, or not.
	uint64_t SemillaCon(bool Retraso)
	{
		for (uint64_t S = 1;; ++S)
			if (((mezcla64((0u * 977u + 2u) ^ S) & 3u) == 0) == Retraso) return S;
	}
}

TEST(ObraEnCurso, FromEmptyStocksTheSiteStopsOrdersAndReceives)
{
	for (bool Retraso : {false, true})
	{
		ObraEnCurso O = Vacia(SemillaCon(Retraso));
		Hasta(O, 2, 1439);
		const ApunteDeObra* Falta = Busca(O, "sin material", 1);
		ASSERT_NE(Falta, nullptr);
		EXPECT_EQ(Falta->Dia, 0);
		EXPECT_EQ(Falta->Minuto, 480);
		EXPECT_EQ(std::count_if(O.Bitacora.begin(), O.Bitacora.end(), [](const ApunteDeObra& S) { return S.Texto == "sin material"; }), 1);
		for (uint8_t K : {1, 2})
		{
			const ApunteDeObra* Pedido = Busca(O, "pedido", K);
			ASSERT_NE(Pedido, nullptr);
			EXPECT_EQ(Pedido->Dia, 0);
			EXPECT_EQ(Pedido->Minuto, 720);
		}
		EXPECT_EQ(Busca(O, "pedido", 0), nullptr); // no bricks in the first two stages
		const ApunteDeObra* Cemento = Busca(O, "llega la carretilla del almacen", 1);
		ASSERT_NE(Cemento, nullptr);
		EXPECT_EQ(Cemento->Dia, 1);
		EXPECT_EQ(Cemento->Minuto, 660);
		const ApunteDeObra* Barras = Busca(O, "llega el camion", 2);
		ASSERT_NE(Barras, nullptr);
		EXPECT_EQ(Barras->Dia, Retraso ? 2 : 1);
		EXPECT_EQ(Barras->Minuto, 540);
		EXPECT_GT(O.Avance, 0.0);
	}
}

TEST(ObraEnCurso, LoadsComeOffTheLorryAndTheTrolleyAtTheirPace)
{
	struct Caso
	{
		uint8_t Material;
		int32_t Cantidad;
		std::vector<int32_t> Minutos; // when each load is on the stock
	};
	for (const Caso& C : {Caso{0, 1200, {552, 564, 576}}, Caso{1, 40, {750, 840}}})
	{
		ObraEnCurso O = Vacia(1);
		O.Avance = 1000; // nothing is used
		O.DiaDeTerminacion = 0;
		O.Pedidos.push_back({C.Material, C.Cantidad, 0, 720, 1});
		const int32_t Unidad = unidad_de_carga(C.Material);
		int32_t Cargas = 0;
		for (int32_t Minuto = 0; Minuto < 1440; ++Minuto)
		{
			Hasta(O, 1, Minuto + 1);
			if (O.Acopio[C.Material] > double(Cargas * Unidad))
			{
				ASSERT_LT(size_t(Cargas), C.Minutos.size());
				EXPECT_EQ(Minuto, C.Minutos[size_t(Cargas)]) << int(C.Material);
				++Cargas;
			}
		}
		EXPECT_EQ(size_t(Cargas), C.Minutos.size());
		const ApunteDeObra* Fin = Busca(O, "descargado", C.Material);
		ASSERT_NE(Fin, nullptr);
		EXPECT_EQ(Fin->Cantidad, C.Cantidad);
		EXPECT_EQ(Fin->Minuto, C.Minutos.back());
		EXPECT_EQ(O.DiaDeSalida, 1);
	}
}

TEST(ObraEnCurso, AnOrderThatCannotComeOnFridayComesOnMonday)
{
	ObraEnCurso O = Vacia(1);
	O.Avance = 1000;
	O.DiaDeTerminacion = 0;
	O.Reloj = 4 * 1440;
	O.Descargando = 1; // something else keeps the site busy all Friday
	O.MaterialDeDescarga = 0;
	O.Palets = 1000;
	O.InicioDeDescarga = 0;
	O.Pedidos.push_back({1, 40, 3, 720, 4});
	Hasta(O, 5, 1);
	ASSERT_EQ(O.Pedidos.size(), 1u);
	EXPECT_EQ(O.Pedidos[0].DiaDeLlegada, 7);
}

TEST(ObraEnCurso, AWholeSiteFinishesWithItsDiaryCapped)
{
	ObraEnCurso O;
	O.Semilla = 42;
	for (int32_t Dia = 0; Dia < 200 && O.DiaDeTerminacion < 0; ++Dia) Hasta(O, Dia + 1, 0);
	EXPECT_GE(O.DiaDeTerminacion, 28); // 10,560 working minutes are more than 21 working days
	EXPECT_EQ(O.Avance, 1000.0);
	EXPECT_LE(O.Bitacora.size(), 64u);
	EXPECT_NE(Busca(O, "obra terminada", 0), nullptr);
	const size_t Pedidos = O.Pedidos.size();
	Hasta(O, O.DiaDeTerminacion + 10, 0);
	EXPECT_LE(O.Pedidos.size(), Pedidos); // no new orders once finished
}

// Brought up to a time: while busy the same as one minute step after another; finished and idle it
// jumps straight there; a time already past changes nothing.
TEST(ObraEnCurso, AdvancingToATimeStepsWhileBusyAndJumpsWhenIdle)
{
	ObraDelPueblo A;
	ObraEnCurso B;
	A.Semilla = B.Semilla = 42;
	A.AvanzarHasta(9, 700);
	Hasta(B, 9, 700);
	EXPECT_EQ(A.Reloj, B.Reloj);
	EXPECT_EQ(A.Avance, B.Avance);
	EXPECT_EQ(A.Bitacora.size(), B.Bitacora.size());
	EXPECT_EQ(A.Pedidos.size(), B.Pedidos.size());
	EXPECT_EQ(A.Minuto, 699); // the last step run was minute 699

	const ObraDelPueblo Antes = A;
	A.AvanzarHasta(3, 0);
	A.AvanzarHasta(9, 700);
	EXPECT_EQ(A.Reloj, Antes.Reloj);
	EXPECT_EQ(A.Avance, Antes.Avance);
	EXPECT_EQ(A.Bitacora.size(), Antes.Bitacora.size());

	// Run to its end, then far on: once idle it is at the time asked at once, with no new event.
	A.AvanzarHasta(200, 0);
	ASSERT_GE(A.DiaDeTerminacion, 0);
	ASSERT_TRUE(A.Pedidos.empty());
	ASSERT_EQ(A.Descargando, 0);
	const size_t Sucesos = A.Bitacora.size();
	A.Parada = 1;
	A.AvanzarHasta(1000000, 61);
	EXPECT_EQ(A.Reloj, int64_t(1000000) * 1440 + 61);
	EXPECT_EQ(A.Dia, 1000000);
	EXPECT_EQ(A.Minuto, 61);
	EXPECT_EQ(A.Parada, 0);
	EXPECT_EQ(A.Bitacora.size(), Sucesos);
}

TEST(ObrasEnMarcha, KerbLinesOfFinishedWorks)
{
	struct Caso
	{
		ObraDeCalle Obra;
		int32_t Dia;
		size_t Tramos;
	};
	ObraDeCalle Larga;
	Larga.BX = 50000; // 50 m: three pieces a side
	Larga.DiaDeInicio = 4;
	Larga.DiasDeObra = 2;
	ObraDeCalle Punto;
	Punto.DiasDeObra = 1;
	for (const Caso& C : {Caso{Larga, 6, 0}, Caso{Larga, 7, 0}, Caso{Larga, 8, 6}, Caso{Punto, 1, 2}, Caso{Punto, 0, 0}})
		EXPECT_EQ(obras_en_marcha({C.Obra}, C.Dia).size(), C.Tramos) << C.Dia;
	// Right of A->B first, at the carriageway's half width plus half the sidewalk.
	const std::vector<TramoDeAcera> T = obras_en_marcha({Larga}, 8);
	EXPECT_EQ(T.front().Y0, -3750);
	EXPECT_EQ(T.back().Y1, 3750);
	EXPECT_EQ(T.back().X1, 50000);
}

TEST(CallesConNombre, PiecesJoinedInLineMakeOneNamedStreet)
{
	const auto Obra = [](int64_t AX, int64_t AY, int64_t BX, int64_t BY, int32_t Dia, int64_t Mediana = 0) {
		ObraDeCalle O;
		O.AX = AX, O.AY = AY, O.BX = BX, O.BY = BY, O.DiaDeInicio = Dia, O.MedioAnchoDeMediana = Mediana;
		return O;
	};
	// Two pieces end to end along x (the second laid from the far end, 10 degrees off), a third
	// turning up at a right angle, a fourth not begun, a fifth alone with a median.
	const std::vector<ObraDeCalle> Obras = {Obra(0, 0, 40000, 0, 0), Obra(80000, 7053, 40500, 0, 1), Obra(40000, 0, 40000, 30000, 1),
	                                        Obra(0, 0, -50000, 0, 9), Obra(0, 90000, 60000, 90000, 0, 2000)};
	const std::vector<CalleDelPueblo> C = calles_con_nombre(Obras, 1, 77);
	ASSERT_EQ(C.size(), 3u);
	EXPECT_EQ(C[0].Obras, (std::vector<size_t>{0, 1}));
	EXPECT_EQ(C[0].Mayor, 1u); // 40.1 m against 40 m
	// The name runs between the ends farthest apart.
	EXPECT_EQ(std::vector<int64_t>({C[0].X0, C[0].Y0, C[0].X1, C[0].Y1}), (std::vector<int64_t>{0, 0, 80000, 7053}));
	EXPECT_EQ(C[1].Obras, (std::vector<size_t>{2}));
	EXPECT_EQ(C[2].Obras, (std::vector<size_t>{4}));
	EXPECT_EQ(C[0].Nombre.rfind("Calle ", 0), 0u) << C[0].Nombre;
	EXPECT_EQ(C[2].Nombre.rfind("Avenida ", 0), 0u) << C[2].Nombre;
	EXPECT_NE(C[0].Nombre, C[1].Nombre);
	EXPECT_NE(C[1].Nombre, C[2].Nombre);
	EXPECT_NE(C[0].Nombre, C[2].Nombre);
	// Same plan, same names; on day 9 the fourth piece joins the first street.
	EXPECT_EQ(calles_con_nombre(Obras, 1, 77)[1].Nombre, C[1].Nombre);
	EXPECT_EQ(calles_con_nombre(Obras, 9, 77)[0].Obras, (std::vector<size_t>{0, 1, 3}));
}
