// The block's site brought up to a time and its finishing day, the standard works progress, the
// village works due by day, the street works cut to their progress, and the cement lorry's trips.
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/obras_de_calle.h"
#include "Aldea/obras_de_la_aldea.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

TEST(ObraDelPueblo, TheFinishingDayRecordedOrCountedOverWorkingDays)
{
	struct Caso { double Avance; int32_t Registrado; int32_t Hoy; int32_t Esperado; };
	// A fresh site has 528 units of work left: 24.5 working days, so 25 from Monday day 0 is day 35.
	// Full progress without a recorded day is today; a recorded day stays whatever today is.
	for (const Caso& C : {Caso{0.0, -1, 0, 35}, Caso{1000.0, -1, 12, 12}, Caso{1000.0, 40, 90, 40}, Caso{0.0, -1, 5, 39}})
	{
		ObraDelPueblo O;
		O.Avance = C.Avance;
		O.DiaDeTerminacion = C.Registrado;
		EXPECT_EQ(O.DiaDeTerminacionDesde(C.Hoy), C.Esperado) << C.Avance << " " << C.Hoy;
	}
}

TEST(ObraDelPueblo, BroughtUpToATimeMinuteByMinuteOrAtOnceWhenIdle)
{
	ObraDelPueblo O;
	O.Semilla = 7;
	O.AvanzarHasta(3, 600);
	EXPECT_EQ(O.Reloj, 3 * 1440 + 600);
	EXPECT_GT(O.Avance, 0.0);
	// Into the past nothing changes.
	const ObraDelPueblo Antes = O;
	O.AvanzarHasta(2, 0);
	EXPECT_EQ(O.Reloj, Antes.Reloj);
	EXPECT_EQ(O.Avance, Antes.Avance);
	EXPECT_EQ(O.Bitacora.size(), Antes.Bitacora.size());
	// Run to its end; once finished and idle it jumps to any later time with nothing new in its diary.
	O.AvanzarHasta(200, 0);
	ASSERT_GE(O.DiaDeTerminacion, 0);
	EXPECT_EQ(O.DiaDeTerminacionDesde(300), O.DiaDeTerminacion);
	const size_t Sucesos = O.Bitacora.size();
	O.Parada = 1;
	O.AvanzarHasta(5000, 17);
	EXPECT_EQ(O.Reloj, 5000 * 1440 + 17);
	EXPECT_EQ(O.Dia, 5000);
	EXPECT_EQ(O.Minuto, 17);
	EXPECT_EQ(O.Parada, 0);
	EXPECT_EQ(O.Bitacora.size(), Sucesos);
}

TEST(AvanceDeObra, TheStandardEightDaysFromDayOne)
{
	// Working days 1-4 and 7-10; day 1 at 13:00 is half a day of eight.
	struct Caso { int32_t Dia; double Minuto; int32_t Milesimas; };
	for (const Caso& C : {Caso{0, 1439, 0}, Caso{1, 480, 0}, Caso{1, 780, 63}, Caso{5, 900, 500}, Caso{10, 1080, 1000}, Caso{11, 0, 1000}})
		EXPECT_EQ(avance_en_milesimas(C.Dia, C.Minuto), C.Milesimas) << C.Dia << " " << C.Minuto;
	EXPECT_EQ(avance_en_milesimas(10, 1070), 998);
	// A work of no days is done once started.
	EXPECT_EQ(avance_de_obra({4, 0}, 3, 900), 0.0);
	EXPECT_EQ(avance_de_obra({4, 0}, 4, 0), 1.0);
}

TEST(ObrasDelPueblo, DueRowsByDayWithTheirDrawnDays)
{
	const auto Tabla = tabla_de_obras_de_la_aldea();
	const auto Filas = [&](const std::vector<ObraDeLaAldea>& Lista) {
		std::vector<size_t> F;
		for (const ObraDeLaAldea& O : Lista)
			F.push_back(size_t(std::find_if(Tabla.begin(), Tabla.end(), [&O](const ObraDeLaAldea& T) { return T.X == O.X && T.Y == O.Y && T.Tipo == O.Tipo; }) -
				Tabla.begin()));
		return F;
	};
	for (const uint64_t Semilla : {0ull, 1ull, 0xabcdefull})
	{
		EXPECT_EQ(Filas(obras_del_pueblo(0, Semilla)), (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 20})) << Semilla;
		const std::vector<ObraDeLaAldea> Todas = obras_del_pueblo(100000, Semilla);
		ASSERT_EQ(Todas.size(), 21u);
		for (size_t I = 0; I < Todas.size(); ++I)
		{
			const int32_t Base = Tabla[I].Umbral;
			EXPECT_GE(Todas[I].Umbral, Base);
			EXPECT_LE(Todas[I].Umbral, Base == 0 ? 0 : Base + 2);
			// A row is due exactly from its drawn day.
			const auto Debidas = Filas(obras_del_pueblo(Todas[I].Umbral, Semilla));
			EXPECT_NE(std::find(Debidas.begin(), Debidas.end(), I), Debidas.end()) << I;
			if (Todas[I].Umbral > 0)
			{
				const auto Antes = Filas(obras_del_pueblo(Todas[I].Umbral - 1, Semilla));
				EXPECT_EQ(std::find(Antes.begin(), Antes.end(), I), Antes.end()) << I;
			}
		}
	}
}

TEST(ObrasEnCurso, StreetsCutToTheirProgressOverWorkingDays)
{
	ObraDeCalle Sabado; // a one-day work starting on a Saturday
	Sabado.AX = 0, Sabado.AY = 0, Sabado.BX = 10000, Sabado.BY = 0, Sabado.DiaDeInicio = 5, Sabado.DiasDeObra = 1;
	ObraDeCalle Larga; // two days from Monday
	Larga.AX = 0, Larga.AY = 0, Larga.BX = 0, Larga.BY = -8000, Larga.DiaDeInicio = 0, Larga.DiasDeObra = 2, Larga.SemiAncho = 3000, Larga.Acera = 1500;
	struct Caso { const ObraDeCalle* Obra; int32_t Dia; size_t Ejes; int64_t X1, Y1; };
	for (const Caso& C : {Caso{&Sabado, 4, 0, 0, 0}, Caso{&Sabado, 5, 0, 0, 0}, Caso{&Sabado, 6, 0, 0, 0}, Caso{&Sabado, 7, 1, 10000, 0},
			 Caso{&Larga, 0, 1, 0, -4000}, Caso{&Larga, 1, 1, 0, -8000}, Caso{&Larga, 30, 1, 0, -8000}})
	{
		const std::vector<EjeVia> E = obras_en_curso({*C.Obra}, C.Dia, false);
		ASSERT_EQ(E.size(), C.Ejes) << C.Dia;
		if (E.empty()) continue;
		EXPECT_EQ(E[0].X1, C.X1) << C.Dia;
		EXPECT_EQ(E[0].Y1, C.Y1) << C.Dia;
		EXPECT_EQ(E[0].Clase, 3);
		EXPECT_EQ(E[0].SemiAncho, C.Obra->SemiAncho + C.Obra->Acera);
	}
	// With every work, also the future ones at full length.
	const std::vector<EjeVia> Todas = obras_en_curso({Sabado, Larga}, 0, true);
	ASSERT_EQ(Todas.size(), 2u);
	EXPECT_EQ(Todas[0].X1, 10000);
	EXPECT_EQ(Todas[1].Y1, -8000);
}

TEST(HorasDeEntrega, OneTripPerTwentySacksFromElevenForEachOrder)
{
	struct Caso { std::vector<PedidoDeMaterial> Pedidos; std::vector<int32_t> Minutos; };
	for (const Caso& C : {Caso{{{1, 20, 3, 720, 4}}, {660}}, Caso{{{1, 21, 3, 720, 4}}, {660, 750}}, Caso{{{0, 1200, 3, 720, 4}, {2, 60, 3, 720, 4}}, {}},
			 Caso{{{1, 40, 3, 720, 5}}, {}}, Caso{{{1, 40, 3, 720, 4}, {1, 20, 3, 1020, 4}}, {660, 750, 660}}})
	{
		ObraDelPueblo O;
		O.Pedidos = C.Pedidos;
		std::vector<int32_t> Minutos;
		horas_de_entrega(Minutos, O, 4);
		EXPECT_EQ(Minutos, C.Minutos);
	}
}

TEST(ObrasDeCalle, WorkingDaysPerPieceAndProgressOverTheWeek)
{
	struct Largo { int64_t Mm; int32_t Dias; };
	for (const Largo& C : {Largo{60000, 1}, Largo{60001, 2}, Largo{10, 1}, Largo{0, 1}, Largo{180000, 3}})
	{
		ObraDeCalle O;
		O.BX = C.Mm;
		EXPECT_EQ(dias_de_obra_de_calle(O), C.Dias) << C.Mm;
	}
	// From a Friday (day mod 7 = 4), two working days on: Monday, then Tuesday; a weekend start waits for the
	// Monday, also with no days; a Thursday plus two is the Monday.
	struct Suma { int32_t Inicio, Dias, Siguiente; };
	for (const Suma& C : {Suma{4, 2, 8}, Suma{4, 1, 7}, Suma{5, 1, 8}, Suma{0, 5, 7}, Suma{3, 0, 3}, Suma{5, 0, 7}, Suma{3, 2, 7}})
		EXPECT_EQ(sumar_dias_laborables(C.Inicio, C.Dias), C.Siguiente) << C.Inicio << " " << C.Dias;
	// One working day on Friday 4: half done at 13:00, nothing at 7:00, done on the Saturday after.
	struct Avance { int32_t Dia; double Minuto, Hecho; };
	for (const Avance& C : {Avance{4, 780, 0.5}, Avance{4, 420, 0.0}, Avance{5, 0, 1.0}, Avance{3, 900, 0.0}})
		EXPECT_DOUBLE_EQ(avance_de_obra({4, 1}, C.Dia, C.Minuto), C.Hecho) << C.Dia << " " << C.Minuto;
}
