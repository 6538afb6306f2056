#include "Campo/pasadas.h"

#include "Campo/mando_de_labor.h"
#include "Campo/movimiento_de_maquina.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A plot L m long and W m wide worked in passes S m apart with R m of headland, as the day plan lays it.
	LaborDelDia trazado(double L, double W, double S, double R)
	{
		LaborDelDia T;
		T.Largo = L, T.Ancho = W, T.Separacion = S, T.Cabecera = R;
		T.Pasadas = std::int32_t(std::ceil(W / S));
		T.Recta = L - 2 * R;
		T.Recorrido = T.Pasadas * T.Recta;
		for (std::int32_t I = 0; I + 1 < T.Pasadas; ++I) T.Recorrido += largo_de_vuelta(T, I);
		return T;
	}

	// A machine live on a plot L m long and W m wide, its engine running, with the plot's grid of
	// half-metre cells; and that plot's passes as the day plan lays them for its working width.
	MaquinaDeLabor maquina_en_la_finca(const char* Maquina, const char* Apero, TipoDeLabor Labor, double L, double W)
	{
		MaquinaDeLabor M;
		M.EnVivo = 1;
		M.Movimiento = MovimientoDeMaquina(prueba::fila_de_maquina(Maquina), Apero ? prueba::fila_de_apero(Apero) : -1, Labor, Cultivo{}, 0.55 * L,
		                                   0.5 * W, 1.4, 500);
		M.Movimiento.ArrancarMotor();
		M.Rejilla = RejillaDeLabor(W, L, 0.5);
		return M;
	}

	LaborDelDia trazado_para(const MaquinaDeLabor& M, double L, double W)
	{
		const double S = M.Movimiento.Enganche.AnchoDeTrabajo;
		return trazado(L, W, S, std::min(std::max(S / 2, 3.0), L / 4));
	}
}

TEST(PasadasTest, PosesAlongPassesAndTurns)
{
	const LaborDelDia L = trazado(100, 18, 4, 6); // 5 passes, the last at 16 m (18 is no multiple of 4)
	ASSERT_EQ(L.Pasadas, 5);
	EXPECT_DOUBLE_EQ(centro_de_pasada(L, 4), 16.0);
	EXPECT_DOUBLE_EQ(inicio_de_pasada(L, 0), 0.0);
	EXPECT_NEAR(inicio_de_pasada(L, 5), 1.0, 1e-12);

	// The end: the last (odd count) pass finished at the far end, heading +x; not the headlands.
	const PosturaEnPasadas Fin = postura_en_pasadas(L, 1.0);
	EXPECT_EQ(Fin.Pasada, 4);
	EXPECT_DOUBLE_EQ(Fin.X, 94.0);
	EXPECT_DOUBLE_EQ(Fin.Y, 16.0);
	EXPECT_DOUBLE_EQ(Fin.Rumbo, 0.0);
	EXPECT_EQ(Fin.EnVuelta, 0);
	EXPECT_DOUBLE_EQ(Fin.AnchoHecho, 18.0);
	const PosturaEnPasadas Casi = postura_en_pasadas(L, 0.999999999);
	EXPECT_NEAR(Casi.X, Fin.X, 1e-4);
	EXPECT_EQ(Casi.Pasada, 4);

	// Half-way along pass 1 (running back towards x = 0).
	const double U = inicio_de_pasada(L, 1) + 0.5 * L.Recta / L.Recorrido;
	const PosturaEnPasadas Medio = postura_en_pasadas(L, U);
	EXPECT_EQ(Medio.Pasada, 1);
	EXPECT_NEAR(Medio.X, 50.0, 1e-9);
	EXPECT_DOUBLE_EQ(Medio.Y, 6.0);
	EXPECT_DOUBLE_EQ(Medio.Rumbo, 180.0);
	EXPECT_EQ(Medio.HaciaDelante, 0);
	EXPECT_DOUBLE_EQ(Medio.AnchoHecho, 4.0);
	EXPECT_NEAR(Medio.LargoHecho, 50.0, 1e-9);

	// Half-way round the turn after pass 0: at the far edge, heading across.
	const PosturaEnPasadas Vuelta = postura_en_vuelta(L, 0, 0.5 * largo_de_vuelta(L, 0));
	EXPECT_EQ(Vuelta.EnVuelta, 1);
	EXPECT_NEAR(Vuelta.X, 100.0, 1e-9);
	EXPECT_NEAR(Vuelta.Y, 4.0, 1e-9);
	EXPECT_NEAR(Vuelta.Rumbo, 90.0, 1e-9);
	// The turn into the short last pass is shorter: its semi-axis is 1 m, not 2.
	EXPECT_LT(largo_de_vuelta(L, 3), largo_de_vuelta(L, 2));
	EXPECT_NEAR(postura_en_vuelta(L, 3, 1e9).Y, 16.0, 1e-9);
}

TEST(PasadasTest, FirstPendingPassByWorkedRows)
{
	const LaborDelDia L = trazado(100, 20, 4, 6); // pass 0 covers rows 0-3 of a 1 m grid
	RejillaDeLabor R;
	R.Celda = 1, R.Nx = 100, R.Ny = 20, R.Largo = 100, R.Ancho = 20;
	struct Caso
	{
		int Hechas;     // worked cells of pass 0's 400
		bool SinDentro; // pass 0's rows are out of the plot
		std::int32_t Pendiente;
	};
	const Caso Casos[] = {{356, false, 0}, {360, false, 1}, {0, true, 1}};
	for (const Caso& C : Casos)
	{
		R.Hecha.assign(2000, 0);
		R.Dentro.assign(2000, 1);
		for (int K = 0; K < C.Hechas; ++K) R.Hecha[size_t(K)] = 1;
		if (C.SinDentro) std::fill(R.Dentro.begin(), R.Dentro.begin() + 400, 0);
		EXPECT_EQ(primera_pasada_pendiente(L, R), C.Pendiente) << C.Hechas;
	}
	R.Hecha.assign(2000, 1);
	EXPECT_EQ(primera_pasada_pendiente(L, R), L.Pasadas);
}

// Passes whose edges fall inside a cell: once the marking has worked a pass to its end, the next pass is
// the first pending one, never the pass just finished, on plots of odd and even widths. A last pass squeezed
// against the edge, whose rows the pass before it has already worked, counts as done with it.
TEST(PasadasTest, TheNextPassIsPendingOnceTheMarkingHasWorkedOne)
{
	struct Finca
	{
		double Largo, Ancho, Separacion, Celda;
		std::int32_t Pasadas, TrasLaPenultima; // the passes, and the first pending one after the last but one
	};
	const Finca Fincas[] = {
		{100, 15, 4, 1.5, 4, 3},      {100, 16, 4, 1.5, 4, 3},      {180, 37, 2.5, 0.7, 15, 14}, {180, 38, 2.5, 0.7, 16, 16},
		{400, 121, 4.5, 0.87, 27, 26}, {400, 120, 6, 0.87, 20, 19}, {60, 9, 3, 2, 3, 2},          {60, 10, 3, 2, 4, 4},
	};
	for (const Finca& F : Fincas)
	{
		const LaborDelDia L = trazado(F.Largo, F.Ancho, F.Separacion, 6);
		ASSERT_EQ(L.Pasadas, F.Pasadas);
		RejillaDeLabor R(F.Ancho, F.Largo, F.Celda);
		ASSERT_DOUBLE_EQ(R.Celda, F.Celda);
		EXPECT_EQ(primera_pasada_pendiente(L, R), 0) << F.Ancho;
		for (std::int32_t K = 0; K < L.Pasadas; ++K)
		{
			// The end of pass K, just before its turn (the end of the work after the last pass).
			const double U = K + 1 < L.Pasadas ? inicio_de_pasada(L, K + 1) - largo_de_vuelta(L, K) / L.Recorrido - 1e-9 : 1.0;
			R.MarcarHasta(F.Largo, F.Ancho, F.Separacion, postura_en_pasadas(L, U));
			const std::int32_t Esperada = K + 2 == L.Pasadas ? F.TrasLaPenultima : K + 1;
			EXPECT_EQ(primera_pasada_pendiente(L, R), Esperada) << "width " << F.Ancho << " spacing " << F.Separacion << " after pass " << K;
		}
	}
}

TEST(PasadasTest, RoutesOverPasses)
{
	// Straight headland passes: a lead-in of four points, then points S apart (at least 3).
	struct Tramo
	{
		double Largo, S;
		size_t Puntos;
	};
	for (const Tramo& T : {Tramo{100, 1, 4 + 101}, Tramo{2, 1, 4 + 3}, Tramo{100, 40, 4 + 3}})
	{
		RutaDeLabor R;
		R.AnadirPasadaRecta(3, 0, T.Largo, 0.5, T.S);
		ASSERT_EQ(R.Puntos.size(), T.Puntos) << T.Largo;
		EXPECT_EQ(R.Puntos[3].Trabajando, 0);
		EXPECT_DOUBLE_EQ(R.Puntos[0].Y, 0.5 - 6.0); // the lead-in runs up to the offset start
		EXPECT_DOUBLE_EQ(R.Puntos.back().Y, T.Largo + 0.5);
	}

	// One pass: lead-in, the pass without any turn, then both headlands (far end first: it ends there).
	const LaborDelDia Una = trazado(100, 4, 4, 6);
	ASSERT_EQ(Una.Pasadas, 1);
	const std::vector<PuntoDeLabor> P = ruta_de_pasadas(Una, {}, 0, 1, 1.0);
	ASSERT_EQ(P.size(), 4u + 89u + 4u * (4u + 5u)); // two headland passes a side, 4 m long
	for (size_t I = 0; I < 4; ++I) EXPECT_EQ(P[I].Fraccion, -1.0);
	for (size_t I = 4; I < 93; ++I)
	{
		EXPECT_EQ(P[I].Trabajando, 1) << I;
		EXPECT_DOUBLE_EQ(P[I].Y, 2.0) << I;
	}
	EXPECT_NEAR(P[92].X, 94.0, 1e-6);
	EXPECT_DOUBLE_EQ(P[93 + 4].X, 98.0); // the first headland pass, 2 m from the far end, from y = 4 to 0
	EXPECT_DOUBLE_EQ(P[93 + 4].Y, 4.0);
	EXPECT_DOUBLE_EQ(P.back().X, 4.0);
	EXPECT_EQ(P.back().Fraccion, 1.0);

	// Passes 0 and 1 of three: the turn between them is driven without working and the run stops
	// at the end of pass 1 with no headlands; asked for more than remain, it stops at the last.
	const LaborDelDia Tres = trazado(100, 12, 4, 6);
	const GeometriaDeEnganche G{-1.0, 1.2, 0, 4};
	const std::vector<PuntoDeLabor> Dos = ruta_de_pasadas(Tres, G, 0, 2, 1.0);
	EXPECT_TRUE(std::any_of(Dos.begin() + 4, Dos.end(), [](const PuntoDeLabor& Q) { return !Q.Trabajando; }));
	EXPECT_NEAR(Dos.back().X, 6.0 - 2.2, 1e-6); // pass 1 ends at x = 6 heading -x; the origin 2.2 m ahead
	EXPECT_NEAR(Dos.back().Y, 6.0, 1e-6);
	EXPECT_EQ(ruta_de_pasadas(Tres, G, 2, 5, 1.0).size(), ruta_de_pasadas(Tres, G, 2, 1, 1.0).size());
	EXPECT_TRUE(ruta_de_pasadas(Tres, G, 3, 1, 1.0).empty());

	// The approach from the machine, every 3 m or so; nothing from closer than 6 m.
	RutaDeLabor R;
	R.Asignar({{30, 0, 1, 0}}, 6.0);
	R.Indice = 1;
	R.AnadirAcercamiento(0, 0);
	ASSERT_EQ(R.Puntos.size(), 10u);
	EXPECT_DOUBLE_EQ(R.Puntos[0].X, 3.0);
	EXPECT_EQ(R.Puntos[0].Fraccion, -1.0);
	EXPECT_EQ(R.Indice, 0u);
	RutaDeLabor Cerca;
	Cerca.Asignar({{5, 0, 1, 0}}, 6.0);
	Cerca.AnadirAcercamiento(0, 0);
	EXPECT_EQ(Cerca.Puntos.size(), 1u);
	EXPECT_EQ(Cerca.Valida, 1);
	EXPECT_DOUBLE_EQ(Cerca.Velocidad, 6.0);
}

// A machine sent over the passes of its plot from a standing start mid-field, facing across the passes, as a
// programmed stretch: each point of its route lies inside the plot, and so does every place it drives to
// following the route to its end, turns and the way into the headlands included, whether its working line
// lies ahead of it (a combine's header), behind it (a plough, a drill) or under it (a team), on large, narrow
// and small plots. On the large ones it works nearly all the plot; small ones give up more of their passes'
// ends to the turns the machine can drive. The next pass to work is the one after those it drove.
TEST(PasadasTest, AMachineWorksItsPlotWithoutLeavingIt)
{
	struct Caso
	{
		const char *Maquina, *Apero;
		TipoDeLabor Labor;
		double Largo, Ancho;
		std::int32_t Cuantas; // passes from the first; 0 all
		double Hecho;         // the least share of the plot worked
	};
	const Caso Casos[] = {
		{"azulia-tx", nullptr, LaborCosechar, 114.3, 101.9, 0, 0.9}, {"azulia-tx", nullptr, LaborCosechar, 45, 20, 0, 0.5},
		{"roja-6170", "vertedera-4", LaborAlzar, 80, 20, 0, 0.6},   {"roja-6170", "directa-6", LaborSembrar, 150, 40, 0, 0.9},
		{"roja-6170", "directa-6", LaborSembrar, 150, 40, 3, 0.35},  {"yunta-de-mulas", "rastra", LaborGradear, 30, 12, 0, 0.4},
	};
	for (const Caso& C : Casos)
	{
		MaquinaDeLabor M = maquina_en_la_finca(C.Maquina, C.Apero, C.Labor, C.Largo, C.Ancho);
		MovimientoDeMaquina& V = M.Movimiento;
		ASSERT_GT(V.Enganche.AnchoDeTrabajo, 0.0) << C.Maquina;
		const LaborDelDia L = trazado_para(M, C.Largo, C.Ancho);
		const std::int32_t Cuantas = C.Cuantas > 0 ? C.Cuantas : L.Pasadas;
		poner_ruta_de_pasadas(L, M, 0, Cuantas);
		M.TramoActivo = 1;
		M.AlVolanteJugador = 1;
		const auto dentro = [&](double X, double Y) { return X >= 0 && X <= C.Largo && Y >= 0 && Y <= C.Ancho; };
		for (const PuntoDeLabor& P : M.Ruta.Puntos) ASSERT_TRUE(dentro(P.X, P.Y)) << C.Maquina << " " << C.Largo << ": " << P.X << ", " << P.Y;
		double Fuera = 0;
		std::string Aviso;
		for (int I = 0; I < 30 * 3600 && M.Ruta.Valida; ++I)
		{
			const MandoDeMaquina Mando = mando_de_labor(M, 1.0 / 30.0, true, false, MandoDeMaquina{}, Aviso);
			paso_de_labor_en_vivo(M, Mando, 1.0 / 30.0);
			Fuera = std::max({Fuera, -V.X, V.X - C.Largo, -V.Y, V.Y - C.Ancho});
		}
		EXPECT_EQ(Aviso, "fin del tramo programado") << C.Maquina << " " << C.Largo;
		EXPECT_LE(Fuera, 0.0) << C.Maquina << " " << C.Largo << " x " << C.Ancho;
		EXPECT_GE(double(M.Rejilla.Hechas), C.Hecho * double(M.Rejilla.Total)) << C.Maquina << " " << C.Largo;
		EXPECT_EQ(primera_pasada_por_hacer(L, M), Cuantas) << C.Maquina << " " << C.Largo;
	}
}

// The owner works the whole plot: his passes, then the finishing runs across the passes over what their turns
// and the headlands left, until no gap wider than a cell is left. Over small, long, narrow plots and the
// 114 m one, what stays unworked is at most the slivers of a cell between passes and a few cells in the
// corners: the worked area is the whole plot within the cell size (no more than a cell-wide line along the
// plot's length and width is left). The passes alone left far more.
TEST(PasadasTest, TheOwnerWorksTheWholePlotHeadlandsLast)
{
	struct Caso
	{
		const char *Maquina, *Apero;
		TipoDeLabor Labor;
		double Largo, Ancho;
	};
	const Caso Casos[] = {
		{"azulia-tx", nullptr, LaborCosechar, 114.3, 101.9}, // the 114 m plot
		{"azulia-tx", nullptr, LaborCosechar, 45, 20},       // small
		{"roja-6170", "directa-6", LaborSembrar, 300, 40},   // long
		{"roja-6170", "vertedera-4", LaborAlzar, 80, 9},     // narrow
	};
	for (const Caso& C : Casos)
	{
		MaquinaDeLabor M = maquina_en_la_finca(C.Maquina, C.Apero, C.Labor, C.Largo, C.Ancho);
		MovimientoDeMaquina& V = M.Movimiento;
		const double S = V.Enganche.AnchoDeTrabajo;
		const LaborDelDia L = trazado_para(M, C.Largo, C.Ancho);
		const auto conducir = [&] {
			std::string Aviso;
			for (int I = 0; I < 30 * 3600 && M.Ruta.Valida; ++I) paso_de_labor_en_vivo(M, mando_de_labor(M, 1.0 / 30.0, false, false, MandoDeMaquina{}, Aviso), 1.0 / 30.0);
		};
		// The passes as a programmed stretch (its end marks nothing), then the finishing runs the owner lays.
		poner_ruta_de_pasadas(L, M, 0, L.Pasadas);
		M.TramoActivo = 1;
		conducir();
		const std::int32_t TrasLasPasadas = M.Rejilla.Total - M.Rejilla.Hechas;
		int Repasos = 0;
		for (; Repasos < 3 && celdas_por_labrar(M.Rejilla) > 0; ++Repasos)
		{
			M.Ruta.Asignar(ruta_de_repaso(S, M.Rejilla, V.Enganche.AlcanceDelApero - V.Enganche.DesplazamientoDeEnganche, 1.0, V.RadioDeGiro(), V.X, V.Y, V.Rumbo),
			               V.VelocidadDeTrabajo());
			M.TramoActivo = 1;
			conducir();
		}
		const double Celda = M.Rejilla.Celda;
		const double SinLabrar = double(M.Rejilla.Total - M.Rejilla.Hechas) * Celda * Celda;
		EXPECT_GT(double(TrasLasPasadas) * Celda * Celda, (C.Largo + C.Ancho) * Celda) << C.Maquina << " " << C.Largo; // the passes alone leave more
		EXPECT_LE(SinLabrar, (C.Largo + C.Ancho) * Celda) << C.Maquina << " " << C.Largo << " x " << C.Ancho << ": " << TrasLasPasadas
		                                                  << " cells left by the passes, " << celdas_por_labrar(M.Rejilla) << " in gaps after " << Repasos
		                                                  << " finishing routes";
	}
}
