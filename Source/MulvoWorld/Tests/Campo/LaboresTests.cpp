#include "Campo/calendario_agrario.h"
#include "Campo/labores.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	const int32_t Trigo = indice_de_cultivo("trigo-blando");

	// A wheat plot of dry land in 1971 (farm days are counted from 1996).
	CultivoDeFinca finca_de_trigo(uint64_t Semilla = 77)
	{
		CultivoDeFinca F;
		F.Semilla = Semilla;
		F.Perfil.Rotacion = {"trigo-blando"};
		F.Perfil.Anos = 1;
		F.Cultivo.Agua = 80;
		return F;
	}
	constexpr int32_t DiaDe1971 = -25 * 365 + 100;

	LaborDelDia plan(TipoDeLabor Labor, double X, double Y, uint64_t Semilla = 77)
	{
		const CultivoDeFinca A = finca_de_trigo(Semilla);
		CultivoDeFinca B = A;
		B.LaborDeHoy = Labor;
		return planear_labor(A, B, DiaDe1971, X, Y);
	}
}

TEST(PlanDeLaborTest, PassesHeadlandsAndPath)
{
	const LaborDelDia L = plan(LaborSembrar, 100, 30);
	ASSERT_EQ(L.Activa, 1);
	EXPECT_EQ(tabla_de_aperos()[size_t(L.Apero)].Clave, "chorrillo-3");
	EXPECT_NEAR(L.Hectareas, 0.3, 1e-12);
	EXPECT_EQ(L.Pasadas, 10);
	EXPECT_DOUBLE_EQ(L.Separacion, 3.0);
	EXPECT_DOUBLE_EQ(L.Cabecera, 3.0); // 1.5 m raised to 3
	EXPECT_DOUBLE_EQ(L.Recta, 94.0);
	EXPECT_NEAR((L.Recorrido - 940.0) / 9.0, 7.266, 0.001);
	EXPECT_NEAR(L.Recorrido, 1005.4, 0.05);

	struct Caso { TipoDeLabor Labor; double X, Y; double Separacion; int32_t Pasadas; double Cabecera; };
	const Caso Casos[] = {
		{LaborAbonar, 100, 10, 10, 1, 5},   // the 18 m spreader held at the plot's 10 m
		{LaborSembrar, 8, 30, 3, 10, 2},    // a quarter of an 8 m plot, below the usual 3 m
		{LaborSembrar, 100, 31, 3, 11, 3},  // a part pass is a pass
	};
	for (const Caso& C : Casos)
	{
		const LaborDelDia P = plan(C.Labor, C.X, C.Y);
		EXPECT_DOUBLE_EQ(P.Separacion, C.Separacion) << C.X << "x" << C.Y;
		EXPECT_EQ(P.Pasadas, C.Pasadas) << C.X << "x" << C.Y;
		EXPECT_DOUBLE_EQ(P.Cabecera, C.Cabecera) << C.X << "x" << C.Y;
	}
	EXPECT_EQ(plan(LaborNinguna, 100, 30).Activa, 0);
	EXPECT_EQ(plan(LaborPodar, 100, 30).Maquina, -1);
}

TEST(PlanDeLaborTest, StartHourAndHoursOfTheDay)
{
	// The same plot and day always start at the same minute between 8:00 and 8:59.
	EXPECT_EQ(plan(LaborSembrar, 100, 30).HoraDeInicio, plan(LaborSembrar, 100, 30).HoraDeInicio);
	uint64_t Semilla = 1;
	while (plan(LaborSembrar, 100, 30, Semilla).HoraDeInicio != 8.5 && Semilla < 100000) ++Semilla;
	const LaborDelDia Una = plan(LaborSembrar, 100, 30, Semilla);
	ASSERT_DOUBLE_EQ(Una.HoraDeInicio, 8.5);
	// A labour of 14 hours from 8:30: the day offers 10.5.
	const double Largo = 14.0 * Una.Figuras.HectareasPorHora * 1e4 / 30.0;
	const LaborDelDia Larga = plan(LaborSembrar, Largo, 30, Semilla);
	EXPECT_NEAR(Larga.HorasNecesarias, 14.0, 1e-9);
	EXPECT_DOUBLE_EQ(Larga.Horas, 10.5);
	EXPECT_EQ(Larga.VariosDias, 1);
	EXPECT_EQ(Una.VariosDias, 0);

	// 10 hours from 8:30, the lunch break skipped.
	LaborDelDia D;
	D.HoraDeInicio = 8.5;
	D.Horas = 10;
	struct Caso { double Fraccion, Hora; };
	const Caso Casos[] = {{0.5, 13.5}, {1, 20.5}, {2, 20.6}, {-1, 8.4}, {0, 8.5}};
	for (const Caso& C : Casos)
	{
		EXPECT_NEAR(hora_de_labor(D, C.Fraccion), C.Hora, 1e-12) << C.Fraccion;
		if (C.Fraccion >= 0 && C.Fraccion <= 1) { EXPECT_NEAR(D.AvanceALaHora(C.Hora), C.Fraccion, 1e-12) << C.Fraccion; }
	}
	EXPECT_DOUBLE_EQ(D.AvanceALaHora(15.0), 0.55); // 5.5 of 10 hours by 14:00, none during lunch
}

TEST(CalendarioDeLaboresTest, BlockedDaysAndHistory)
{
	const TiempoDeCampo Lluvia{12, 2.0, 1}, Seco{12, 0, 1};
	// Straw in windrows on a wet day: the baling waits; bales lying long enough are collected anyway.
	CultivoDeFinca Hileras = finca_de_trigo();
	Hileras.Aspecto = AspectoPajaEnHileras;
	Hileras.Historial.push_back({LaborCosechar, 290, -1});
	Hileras.AvanzarDia(300, Lluvia, nullptr);
	EXPECT_EQ(Hileras.LaborDeHoy, LaborNinguna);
	EXPECT_EQ(Hileras.Motivo, EsperaLluvia);
	EXPECT_EQ(Hileras.LaborAplazada, LaborEmpacar);
	CultivoDeFinca Pacas = finca_de_trigo();
	Pacas.Aspecto = AspectoPacas;
	Pacas.ParaEmpacar = 2;
	Pacas.Historial.push_back({LaborEmpacar, 250, -1});
	Pacas.AvanzarDia(300, Lluvia, nullptr);
	EXPECT_EQ(Pacas.LaborDeHoy, LaborRecogerPacas);
	EXPECT_EQ(Pacas.Motivo, EsperaLluvia);
	EXPECT_EQ(Pacas.Aspecto, AspectoRastrojo);

	// The 25th labour pushes out the oldest.
	CultivoDeFinca Llena = finca_de_trigo();
	for (int32_t I = 0; I < 24; ++I) Llena.Historial.push_back({LaborAbonar, I, -1});
	Llena.Aspecto = AspectoPacas;
	Llena.AvanzarDia(300, Seco, nullptr);
	ASSERT_EQ(Llena.LaborDeHoy, LaborRecogerPacas);
	ASSERT_EQ(Llena.Historial.size(), 24u);
	EXPECT_EQ(Llena.Historial.front().Dia, 1);
	EXPECT_EQ(Llena.Historial.back().Labor, LaborRecogerPacas);
}

TEST(CalendarioDeLaboresTest, SowingWindowOnDryLand)
{
	const FichaDeCultivo& F = *ficha_de_cultivo(Trigo);
	const int32_t L = (F.FinDeSiembra - F.InicioDeSiembra + 365) % 365;
	CultivoDeFinca G = finca_de_trigo();
	G.Perfil.Espera = 0;
	G.Aspecto = AspectoTierraPreparada;
	G.Cultivo.Agua = 60; // tempero, no excess of water
	ASSERT_LT(G.Cultivo.ExcesoDeAgua(), 0.25);
	const int32_t Ano = 3 * 365; // a farm day of 1999 on the day of year a
	const auto dia = [&](int32_t K) { return Ano + (F.InicioDeSiembra + K) % 365; };
	G.Historial = {{LaborAlzar, dia(0) - 20, -1}, {LaborGradear, dia(0) - 10, -1}};
	EXPECT_EQ(G.LaborSinCultivo(Trigo, dia(L - 15), 20), LaborSembrar);
	EXPECT_EQ(G.LaborSinCultivo(Trigo, dia(L / 2), 20), LaborNinguna);
	G.Cultivo.Agua = 160;
	EXPECT_EQ(G.LaborSinCultivo(Trigo, dia(L / 2), 20), LaborSembrar);
	EXPECT_EQ(G.LaborSinCultivo(Trigo, dia(L / 2), F.TemperaturaDeSiembra - 1), LaborNinguna);
	G.Perfil.Regadio = 1;
	G.Cultivo.Agua = 60;
	EXPECT_EQ(G.LaborSinCultivo(Trigo, dia(L / 2), 20), LaborSembrar);
}

TEST(CalendarioDeLaboresTest, ReplayedPlotsAndTheirYears)
{
	const uint64_t Tiempo = 7 ^ 0xa6a0;
	// The day state of 1 September 1996 is the replay from day -487.
	const uint64_t Id = 0x8000000000001234ull;
	const CultivosDelDia E = cultivos_del_dia(Id, 0, Tiempo, 243);
	CultivoDeFinca R = cultivo_de_finca(Id, 0, Tiempo, -487);
	for (int32_t D = -487; D < 243; ++D) R.AvanzarDia(D, tiempo_de_campo(0, Tiempo, D), &comprobar_labor);
	EXPECT_EQ(R.Historial.size(), E.Ayer.Historial.size());
	EXPECT_EQ(R.Cultivo.Agua, E.Ayer.Cultivo.Agua);
	EXPECT_EQ(R.Aspecto, E.Ayer.Aspecto);
	EXPECT_FALSE(E.Ayer.Historial.empty());

	// Trees and vines are 30 years old when the replay starts.
	uint64_t Olivar = 0x8000000000000000ull;
	while (perfil_de_finca(Olivar, 1).Clase != FincaOlivar) ++Olivar;
	const CultivoDeFinca O = cultivo_de_finca(Olivar, 1, Tiempo, 1000);
	EXPECT_EQ(O.Cultivo.DiaDeSiembra, 1000 - 10950);
	EXPECT_EQ(O.Aspecto, AspectoArboleda);

	// A fallow year never ploughs, harrows or sows; the calendar lists days in order.
	uint64_t Barbecho = 0x8000000000000000ull;
	int32_t Dia = 0;
	for (;; ++Barbecho)
	{
		CultivoDeFinca P;
		P.Semilla = Barbecho;
		P.Perfil = perfil_de_finca(Barbecho, 0);
		if (P.Perfil.Rotacion[3] != "" || P.Perfil.Clase != FincaDeLaborArable || P.Perfil.Anos != 4) continue;
		while (P.CultivoDelAno(Dia) != -1) Dia += 365;
		break;
	}
	const int32_t Inicio = ano_agricola(Dia) * 365 + InicioDelAnoAgricola;
	const std::vector<EntradaDeCalendario> C = calendario_de_labores(Barbecho, 0, Tiempo, Inicio, 365);
	for (const EntradaDeCalendario& En : C)
	{
		EXPECT_NE(En.Labor, LaborAlzar) << En.Dia;
		EXPECT_NE(En.Labor, LaborGradear) << En.Dia;
		EXPECT_NE(En.Labor, LaborSembrar) << En.Dia;
	}
	EXPECT_TRUE(std::is_sorted(C.begin(), C.end(), [](const auto& A, const auto& B) { return A.Dia < B.Dia; }));
	// The following year does ploughing or sowing.
	const std::vector<EntradaDeCalendario> Siguiente = calendario_de_labores(Barbecho, 0, Tiempo, Inicio + 365, 365);
	EXPECT_TRUE(std::any_of(Siguiente.begin(), Siguiente.end(), [](const auto& En) { return En.Labor == LaborSembrar; }));
}
