#include "Campo/labores.h"
#include "Campo/maquinaria.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

using prueba::jornada;

TEST(AvanceDeLaborTest, ProgressAndPhasesThroughTheWorkingDay)
{
	struct Caso
	{
		double Inicio, Horas, Hora;
		double Avance;
		std::int32_t Fase;
	};
	const Caso Casos[] = {
	    // Start 8:30, 5 h: arrives at 8:15, works to 13:30, leaves at 13:45.
	    {8.5, 5, 8.0, 0.0, FaseAusente},
	    {8.5, 5, 8.25, 0.0, FaseLlegando},
	    {8.5, 5, 8.5, 0.0, FaseTrabajando},
	    {8.5, 5, 11.0, 0.5, FaseTrabajando},
	    {8.5, 5, 13.5, 1.0, FaseAcabada},
	    {8.5, 5, 13.74, 1.0, FaseAcabada},
	    {8.5, 5, 13.75, 1.0, FaseAusente},
	    // Start 8:00, 10 h: 6 h by 14:00, nothing in the break, done at 20:00, gone at 20:15.
	    {8.0, 10, 14.0, 0.6, FaseParada},
	    {8.0, 10, 15.99, 0.6, FaseParada},
	    {8.0, 10, 16.0, 0.6, FaseTrabajando},
	    {8.0, 10, 20.0, 1.0, FaseAcabada},
	    {8.0, 10, 20.25, 1.0, FaseAusente},
	    // The most a day offers (19 - start): the work ends at 21:00.
	    {8.5, 10.5, 20.99, 10.49 / 10.5, FaseTrabajando},
	    {8.5, 10.5, 21.0, 1.0, FaseAcabada},
	};
	for (const Caso& C : Casos)
	{
		const LaborDelDia L = jornada(C.Inicio, C.Horas);
		EXPECT_NEAR(L.AvanceALaHora(C.Hora), C.Avance, 1e-9) << C.Inicio << " + " << C.Horas << " at " << C.Hora;
		EXPECT_EQ(L.FaseALaHora(C.Hora, false), C.Fase) << C.Inicio << " + " << C.Horas << " at " << C.Hora;
	}
}

TEST(AvanceDeLaborTest, AShortTankGoesToRefuelAtMidday)
{
	const ModeloDeMaquina* Tractor = maquina_de_tabla(4);
	ASSERT_NE(Tractor, nullptr);
	ASSERT_GT(Tractor->Combustible, 0);
	FincaDeLabor F;
	F.Labor = jornada(8.0, 10);
	F.Labor.Maquina = 4;
	F.Labor.Hectareas = 10;
	for (const double Factor : {1.5, 0.5}) // the whole labour burns 1.5 or 0.5 tanks
	{
		F.Labor.Figuras.LitrosPorHectarea = Tractor->Combustible * Factor / F.Labor.Hectareas;
		const bool Corto = Factor > 1;
		const EstadoDeCombustible Manana = F.Combustible(12.0), Tarde = F.Combustible(18.0);
		EXPECT_DOUBLE_EQ(Manana.Deposito, Tractor->Combustible);
		EXPECT_NEAR(Manana.Necesario, Tractor->Combustible * Factor, 1e-9);
		EXPECT_NEAR(Manana.Gastado, Manana.Necesario * 0.4, 1e-9);
		EXPECT_EQ(Manana.Repostado, 0);
		EXPECT_EQ(Tarde.Repostado, Corto ? 1 : 0);
		// Filled at 14:00: only the afternoon's 2 h of the 10 count after it.
		EXPECT_NEAR(Tarde.Gastado, Tarde.Necesario * (Corto ? 0.2 : 0.8), 1e-9);
		EXPECT_NEAR(Tarde.Queda, Tractor->Combustible - Tarde.Gastado, 1e-9);
		for (const double H : {14.0, 15.0, 15.99})
			EXPECT_EQ(F.Labor.FaseALaHora(H, F.Combustible(H).Necesario > F.Combustible(H).Deposito), Corto ? FaseAusente : FaseParada) << Factor << " " << H;
	}
	F.Labor.Figuras.LitrosPorHectarea = 100.0; // far more than a tank: what is left never goes below 0
	EXPECT_EQ(F.Combustible(13.9).Queda, 0.0);
}

TEST(AvanceDeLaborTest, TheOwnerGoesOnAloneFromWhereHeTookOver)
{
	FincaDeLabor F;
	F.Labor = jornada(8.0, 5);
	MaquinaDeLabor M;
	EXPECT_DOUBLE_EQ(F.AvanceConDueno(M, 10.5), F.Labor.AvanceALaHora(10.5)); // not alone: the clock
	M.DuenoSolo = 1, M.AvanceDelDueno = 0.4, M.HoraDelDueno = 17.0;
	struct Caso
	{
		double Hora, Avance;
	};
	const Caso Casos[] = {{18.0, 0.6}, {14.5, 0.4}, {17.0, 0.4}, {20.0, 1.0}, {23.0, 1.0}};
	for (const Caso& C : Casos) EXPECT_NEAR(F.AvanceConDueno(M, C.Hora), C.Avance, 1e-12) << C.Hora;
	// Taken over in the morning: the rest of the morning and the afternoon count.
	M.AvanceDelDueno = 0.1, M.HoraDelDueno = 12.0;
	EXPECT_NEAR(F.AvanceConDueno(M, 17.0), 0.1 + (2.0 + 1.0) / 5.0, 1e-12);
	F.Labor.Horas = 0; // no work planned: done
	EXPECT_DOUBLE_EQ(F.AvanceConDueno(M, 9.0), 1.0);
}

TEST(AvanceDeLaborTest, ALabourTakenUpAgainGoesOnFromItsShareForWhatIsLeft)
{
	// A 4 h labour left at 40 %: the next working day it stands at 0.4 when the work begins, needs 2.4 h,
	// and its owner (going on alone from 0.7 at 9:00) works at the same rate as on its first day.
	LaborDelDia L = jornada(8.0, 4.0);
	L.Activa = 1;
	L.HorasNecesarias = 4.0;
	seguir_labor(L, 0.4);
	EXPECT_NEAR(L.Horas, 2.4, 1e-9);
	EXPECT_EQ(L.VariosDias, 0);
	EXPECT_NEAR(L.AvanceALaHora(7.0), 0.4, 1e-9);
	EXPECT_NEAR(L.AvanceALaHora(9.2), 0.7, 1e-9);
	EXPECT_NEAR(L.AvanceALaHora(10.4), 1.0, 1e-9);
	EXPECT_NEAR(hora_de_labor(L, 0.7), 9.2, 1e-9);
	EXPECT_NEAR(hora_de_labor(L, 0.2), 8.0, 1e-9); // done on the first day: there when the work begins
	FincaDeLabor F;
	F.Labor = L;
	F.ConLabor = 1;
	MaquinaDeLabor M;
	M.DuenoSolo = 1, M.AvanceDelDueno = 0.7, M.HoraDelDueno = 9.0;
	EXPECT_NEAR(F.AvanceConDueno(M, 10.0), 0.95, 1e-9);
	// The fuel of the day is what is left of the labour's.
	F.Labor.Hectareas = 10, F.Labor.Figuras.LitrosPorHectarea = 10;
	EXPECT_NEAR(F.Combustible(8.0).Necesario, 60.0, 1e-9);
	EXPECT_NEAR(F.Combustible(9.2).Gastado, 30.0, 1e-9);
	// Left at the day's end with the owner short of its end: taken up at his share; a finished one is not.
	EXPECT_NEAR(avance_al_dejar_la_labor(F, M), 1.0, 1e-9);
	M.AvanceDelDueno = 0.4, M.HoraDelDueno = 20.5;
	EXPECT_NEAR(avance_al_dejar_la_labor(F, M), 0.4 + 0.5 * 0.6 / 2.4, 1e-9);
	M.Acabada = 1;
	EXPECT_LT(avance_al_dejar_la_labor(F, M), 0.0);
}

TEST(AvanceDeLaborTest, AnUnfinishedLabourGoesOnOnTheNextWorkingDay)
{
	struct Caso
	{
		std::int32_t Dia;
		double Avance;
		std::int32_t Sigue; // -1: nothing recorded
	};
	// Day d is weekday d mod 7, 0 Monday: a Monday goes on on Tuesday, a Friday or a Saturday on Monday;
	// nothing done or all done records nothing.
	const Caso Casos[] = {{21, 0.5, 22}, {25, 0.5, 28}, {26, 0.3, 28}, {27, 0.3, 28}, {21, 0.0, -1}, {21, 1.0, -1}};
	for (const Caso& C : Casos)
	{
		EstadoDeLabores E;
		E.DejarSinAcabar(7, C.Dia, 100, C.Avance);
		const LaborSinAcabar* S = C.Sigue >= 0 ? E.SinAcabarDe(7, C.Sigue) : nullptr;
		EXPECT_EQ(S != nullptr, C.Sigue >= 0) << C.Dia << " " << C.Avance;
		EXPECT_EQ(E.SinAcabar.size(), C.Sigue >= 0 ? 1u : 0u);
		if (S) { EXPECT_EQ(S->DiaDeLaLabor, 100); }
	}
	// A plot's new record replaces its old one; records of days gone by make way.
	EstadoDeLabores E;
	E.DejarSinAcabar(7, 21, 100, 0.5);
	E.DejarSinAcabar(8, 21, 100, 0.5);
	E.DejarSinAcabar(7, 22, 100, 0.8);
	ASSERT_EQ(E.SinAcabar.size(), 1u);
	EXPECT_NEAR(E.SinAcabarDe(7, 23)->Avance, 0.8, 1e-12);
}
