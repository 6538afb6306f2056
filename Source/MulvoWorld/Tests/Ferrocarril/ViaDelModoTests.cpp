/*
 * Drives the game mode's railway code against a small hand-made network and checks what the player
 * would see of it. The fixture puts five straight lines beside the pawn, and the tests then move
 * the viewer along a line, run the track mesh pass, and compare the corridors with ones computed
 * afresh. The sleeper and exam tests do without that fixture. Axis coordinates are in mm and
 * chainages in m, while actor and mesh positions are in cm, so the expected values keep converting
 * between them.
 */
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/dibujo_de_linea.h"
#include "Ferrocarril/preguntas_de_maquinista.h"
#include "Hogar/MulvoPlayerController.h"
#include "../Escena/mundo_de_prueba.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The game mode with three built train lines running east by the pawn (100 m, 3 km and 5 km to
	// its north), a line not yet built and a coach line between them; line 0 bends most at 1500 m and
	// climbs most at 2500 m.
	struct LineasJuntoAlPeon
	{
		// W must stay the first member: GM and P are initialised from it, and members are built in
		// the order they are declared.
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
		FMulvoGlobalCoord P = W.PosicionDelPeon();
		double X0 = 0.0;

		// Shifts a straight axis so that it starts at X0, Norte mm north of the pawn and level
		// with it. The chainages S stay as recta made them, in m from the start.
		EjeFerroviario eje(double Norte, double Largo) const
		{
			EjeFerroviario E = recta(Largo);
			for (PuntoDeEje& Q : E.Puntos)
			{
				Q.X += X0;
				Q.Y = double(P.YMm) + Norte;
				Q.Z = double(P.ZMm);
			}
			return E;
		}

		LineasJuntoAlPeon()
		{
			// The lines start 2 km west of the pawn, so it stands abreast of chainage 2000 of the
			// 4000 m. This has to come before the first call of linea, because eje reads X0.
			X0 = double(P.XMm) - 2000000.0;
			const auto linea = [&](uint64_t Id, uint8_t Tipo, uint8_t Abierta, double Norte) {
				LineaDeTransporte L;
				L.Id = Id;
				L.Tipo = Tipo;
				L.tren_abierto = Abierta;
				L.LongitudKm = 4.0;
				L.Trazado = {{X0, double(P.YMm) + Norte}, {X0 + 4000000.0, double(P.YMm) + Norte}};
				GM.LineasDeTransporte().push_back(L);
				GM.EjesDeLinea[Id] = eje(Norte, 4000.0);
			};
			// Emptied first, so that the five lines below are the only ones counted and no
			// half-made track job from before is picked up.
			GM.LineasDeTransporte().clear();
			GM.EjesDeLinea.clear();
			GM.DisposicionesDeVia.clear();
			GM.InfraestructurasDeLinea.clear();
			GM.SenalesDeVia.PorLinea.clear();
			GM.ViasEnCurso.reset();
			GM.ViasPorMontar.reset();
			GM.TraviesasEnCurso.reset();
			// The order gives two numberings: MirarTrazado counts just the built train lines (Id
			// 12 is 0, 14 is 1, 15 is 2), whereas the signals are kept by position in the whole
			// list, where Id 12 is 1.
			linea(11, 1, 0, 50000.0);   // not built yet: never counted
			linea(12, 1, 1, 100000.0);  // line 0, the nearest
			linea(13, 2, 1, 60000.0);   // a bus line
			linea(14, 1, 1, 3000000.0); // line 1
			linea(15, 1, 1, 5000000.0); // line 2
			EjeFerroviario& E = GM.EjesDeLinea[12];
			// Points lie 25 m apart, so point 60 is at 1500 m. The bend at point 30 (750 m) is
			// weaker, 1/900 against 1/800, and must lose.
			E.Puntos[60].Curvatura = 1.0 / 800.0;  // S = 1500
			E.Puntos[30].Curvatura = -1.0 / 900.0;
			// All later points are raised alike, so the one slope is between points 100 and 101: 2
			// m in 25 m. The chainage expected for it is that of its upper end.
			for (size_t K = 101; K < E.Puntos.size(); ++K) E.Puntos[K].Z += 2000.0; // a 2 m step at S = 2525
			GM.InfraestructurasDeLinea[12] = {}; // no boards, no places along it
			GM.RedFerroviariaMontada = true;
			GM.MarcaDeLasVias = -1;
		}

		APawn* Peon() const { return W.Peon(); }
		// Where the viewer should stand for a chainage of line 0 (600 cm to its left, 250 cm up) and the yaw it looks at.
		void Esperado(double S, double Adelante, FVector& Camara, double& Rumbo) const
		{
			const EjeFerroviario& E = GM.EjesDeLinea.at(12);
			const PuntoDeEje Q = E.PuntoEn(S);
			// The left of a direction (DirX, DirY) is (-DirY, DirX), here 6000 mm of it. The
			// origin's own height is passed in because Z is worked out on the next line.
			Camara = FMulvoGlobalCoord{int64(Q.X - Q.DirY * 6000.0), int64(Q.Y + Q.DirX * 6000.0), GM.Origen.ZMm}.AVectorLocal(GM.Origen);
			Camara.Z = (Q.Z - double(GM.Origen.ZMm)) * 0.1 + 250.0;
			// Held within the axis, so at the very end the point looked at is the one the viewer
			// stands beside.
			const PuntoDeEje T = E.PuntoEn(std::clamp(S + Adelante, 0.0, E.Longitud()));
			FVector Mira = FMulvoGlobalCoord{int64(T.X), int64(T.Y), GM.Origen.ZMm}.AVectorLocal(GM.Origen);
			Mira.Z = (T.Z - double(GM.Origen.ZMm)) * 0.1 + 100.0;
			Rumbo = RotadorDesdeDireccion(Mira - Camara).Yaw;
		}
	};
}

TEST(MirarTrazado, ViewsALineAtItsNotableSpots)
{
	struct Caso
	{
		const char* Que;
		int32 Linea;
		double Pk, Adelante, Cadena;
	};
	LineasJuntoAlPeon F;
	// A Pk from 0 up is a chainage in m, and a negative one selects a feature of the line. Linea
	// -1 takes the nearest line.
	for (const Caso K : {Caso{"no arguments: the nearest line at its sharpest curve", -1, -1.0, 120.0, 1500.0},
		     Caso{"line 0 at its steepest gradient", 0, -2.0, 120.0, 2525.0}, Caso{"a pk beyond the end views the end", 0, 9000.0, 120.0, 4000.0},
		     Caso{"120 m before the end", 0, -6.0, 120.0, 3880.0}, Caso{"a feature the line lacks views its start", 0, -4.0, 120.0, 0.0}})
	{
		ASSERT_TRUE(F.GM.MirarTrazado(K.Linea, K.Pk, 600.0, 250.0, K.Adelante)) << K.Que;
		FVector Camara;
		double Rumbo = 0.0;
		F.Esperado(K.Cadena, K.Adelante, Camara, Rumbo);
		const FVector Donde = F.Peon()->GetActorLocation();
		// The expected point is cut to whole mm (0.1 cm), hence the 0.2 cm of tolerance.
		EXPECT_NEAR(Donde.X, Camara.X, 0.2) << K.Que;
		EXPECT_NEAR(Donde.Y, Camara.Y, 0.2) << K.Que;
		EXPECT_NEAR(Donde.Z, Camara.Z, 0.2) << K.Que;
		// At 4000 m nothing lies ahead and the view goes straight across the track. Elsewhere it
		// aims 120 m on from 6 m aside, about 2.9 degrees off the line, which is under the 5
		// allowed.
		if (K.Cadena < 4000.0)
		{
			EXPECT_NEAR(F.GM.ControladorDelJugador()->GetControlRotation().Yaw, Rumbo, 0.01) << K.Que;
			EXPECT_LT(std::abs(Rumbo), 5.0) << K.Que << ": looking east, along the line";
		}
		// The near sleepers and the boards are built again at the next pass.
		EXPECT_EQ(F.GM.PuntoDeViaDetalle.Rebases, -1);
		EXPECT_EQ(F.GM.MarcaDeLasVias, -1);
	}

	// Line 5 when three lines qualify: nothing changes.
	const FVector Antes = F.Peon()->GetActorLocation();
	// Valid numbers here are 0 to 2, and -3 is not another way to ask for the nearest. A refused
	// call must leave the pawn exactly where it was.
	EXPECT_FALSE(F.GM.MirarTrazado(5, -1.0, 600.0, 250.0, 120.0));
	EXPECT_FALSE(F.GM.MirarTrazado(-3, -1.0, 600.0, 250.0, 120.0));
	EXPECT_EQ(F.Peon()->GetActorLocation(), Antes);
	EXPECT_TRUE(F.GM.MirarTrazado(2, 100.0, -600.0, 250.0, 120.0)) << "the third qualifying line";
	EXPECT_NEAR(F.Peon()->GetActorLocation().Y, (double(F.P.YMm) + 5000000.0 - 6000.0 - double(F.GM.Origen.YMm)) * 0.1, 0.2)
		<< "a negative side stands on the other side";
}

TEST(ViaDelModo, ThePassRebuildsAfterAMoveARebaseOrAMonth)
{
	LineasJuntoAlPeon F;
	AMulvoPrimeraEscenaGameMode& GM = F.GM;
	const FMulvoGlobalCoord P = F.P;
	GM.ActualizarMallasDeVia(P);
	ASSERT_NE(GM.ViaVista, nullptr);
	ASSERT_NE(GM.ViaDetalle, nullptr);
	EXPECT_EQ(GM.PuntoDeViaVista.X, double(P.XMm));
	EXPECT_FALSE(GM.ClarosDeVias.empty());
	// The keys are positions in LineasDeTransporte: 1 is Id 12 and 0 is the unbuilt Id 11.
	EXPECT_EQ(GM.SenalesDeVia.PorLinea.count(1), 1u) << "the nearest built line keeps its signals";
	EXPECT_EQ(GM.SenalesDeVia.PorLinea.count(0), 0u) << "a line under construction has none";
	EXPECT_FALSE(GM.SenalesDeVia.Lista.empty());

	struct Caso
	{
		const char* Que;
		int64 Dx;   // mm east of the first pass
		int32 Dias; // days later
		bool Rehace;
	};
	for (const Caso K : {Caso{"1499 m", 1499000, 0, false}, Caso{"1500 m", 1500000, 0, true}, Caso{"29 days", 0, 29, false}, Caso{"30 days", 0, 30, true}})
	{
		// Sets the stamp of the last build back to the pawn and the present day, so each case
		// measures from the same start even after one that rebuilt.
		GM.PuntoDeViaVista = {double(P.XMm), double(P.YMm), GM.Rebases, GM.Dia};
		const int32 Dia = GM.Dia;
		GM.Dia += K.Dias;
		GM.ActualizarMallasDeVia(FMulvoGlobalCoord{P.XMm + K.Dx, P.YMm, P.ZMm});
		// The stamp changes only with a rebuild: its X shows one caused by a move, its Dia one
		// caused by the days passed, where X stays the same.
		EXPECT_EQ(GM.PuntoDeViaVista.X != double(P.XMm) || GM.PuntoDeViaVista.Dia != Dia, K.Rehace) << K.Que;
		GM.Dia = Dia;
	}

	// The near sleepers: again after 200 m or a rebase, never before.
	const double Aqui[2] = {double(P.XMm), double(P.YMm)};
	GM.ConstruirTraviesasCerca(Aqui);
	const double Mas199[2] = {Aqui[0] + 199000.0, Aqui[1]}, Mas200[2] = {Aqui[0] + 200000.0, Aqui[1]};
	// Must not move the stamp: the next call is 200 m from Aqui but only 1 m from here.
	GM.ConstruirTraviesasCerca(Mas199);
	EXPECT_EQ(GM.PuntoDeViaDetalle.X, Aqui[0]) << "199 m";
	GM.ConstruirTraviesasCerca(Mas200);
	EXPECT_EQ(GM.PuntoDeViaDetalle.X, Mas200[0]) << "200 m";
	// The position is the same as in the call before, so the rebase alone has to cause this
	// rebuild.
	++GM.Rebases;
	GM.ConstruirTraviesasCerca(Mas200);
	EXPECT_EQ(GM.PuntoDeViaDetalle.Rebases, GM.Rebases) << "a rebase";
}

TEST(ViaDelModo, NearSleepersRowsAndReach)
{
	EjeFerroviario E = recta(2000.0);
	LineaADibujar L;
	L.Linea.Tipo = 1;
	L.Eje = E;
	ContextoDeVia C;
	// Halfway along the 2000 m axis. A reach of 350 m covers 650 to 1350 m, all inside the 1400 m
	// shared in the last case, so no sleepers are left to draw.
	C.X = 1000000.0;
	struct Caso
	{
		const char* Que;
		double Y;
		int32 Vias;
		double Compartido;
		int32 Filas; // distinct across positions of the sleepers' centres, in rows
	};
	for (const Caso K : {Caso{"single track", 100000.0, 1, 0.0, 1}, Caso{"double track", 100000.0, 2, 0.0, 2}, Caso{"350.001 m away", 350001.0, 2, 0.0, 0},
		     Caso{"350 m away", 350000.0, 1, 0.0, 1}, Caso{"shared beyond the reach", 0.0, 1, 1400.0, 0}})
	{
		C.Y = K.Y;
		DisposicionDeVia D;
		D.Vias = K.Vias;
		// Tracks 4000 mm apart lie 200 cm either side of the axis, so a double track's sleepers
		// must pass 300 cm on both sides, while a single row stays within 200 cm.
		D.Entrevia = K.Vias > 1 ? 4000.0 : 0.0;
		D.TramoCompartido = K.Compartido;
		L.Disposicion = D;
		geo::MallaGeo M;
		traviesas_cerca(M, L, C);
		std::set<int32> Filas;
		for (const geo::Vector3f& P : M.Posiciones)
			if (std::abs(P.Y) < 400.f) Filas.insert(int32(std::lround(P.Y / 400.f)));
		EXPECT_EQ(M.NumVertices() > 0, K.Filas > 0) << K.Que;
		if (K.Vias > 1 && K.Filas > 0)
		{
			bool Izquierda = false, Derecha = false;
			for (const geo::Vector3f& P : M.Posiciones) Izquierda = Izquierda || P.Y > 300.f, Derecha = Derecha || P.Y < -300.f;
			EXPECT_TRUE(Izquierda && Derecha) << K.Que;
		}
		if (K.Vias == 1 && K.Filas > 0)
		{
			float Lejos = 0;
			for (const geo::Vector3f& P : M.Posiciones) Lejos = std::max(Lejos, std::abs(P.Y));
			EXPECT_LT(Lejos, 200.f) << K.Que << ": one row on the axis";
		}
	}
}

TEST(ViaDelModo, TheExamPostsItsQuestions)
{
	MundoDePrueba W;
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&Avisos](const FString& T) {
		if (T.Contains("[MulvoAviso]")) Avisos.Add(T);
	});
	W.Modo->ExamenDeMaquinista({});
	// Removed before the first ASSERT, which may leave the test early: the observer holds a
	// reference to the local Avisos.
	FLog::QuitarObservador(Observador);
	// The heading comes first, so question K is notice K + 1, which is also the number printed in
	// it.
	ASSERT_EQ(Avisos.Num(), 1 + PreguntasDelExamen);
	EXPECT_TRUE(Avisos[0].Contains("Examen de la escuela de maquinistas"));
	// The same day gives the same seed, so this draws again the questions the exam has just
	// posted.
	const std::vector<PreguntaDeExamen> P = preguntas_de_maquinista(semilla_del_examen(W.Modo->Dia));
	for (int32 K = 0; K < PreguntasDelExamen; ++K)
	{
		EXPECT_TRUE(Avisos[K + 1].Contains(FString(texto_de_pregunta(P[size_t(K)], K + 1)))) << K;
		EXPECT_TRUE(Avisos[K + 1].Contains(FString::Printf("%d. ", K + 1)));
	}
	// The options in the order drawn: the right one (option 0) stands at the drawn letter.
	const PreguntaDeExamen& Q = P[0];
	const std::string T = texto_de_pregunta(Q, 1);
	// For example, Correcta 2 looks for "c) " followed by option 0.
	const std::string Letra = std::string(1, char('a' + Q.Correcta)) + ") " + std::string(opcion_de_pregunta(Q.Pregunta, 0));
	EXPECT_NE(T.find(Letra), std::string::npos) << T;
	for (int64_t I = 0; I < PreguntasEscritas; ++I) EXPECT_NE(enunciado_de_pregunta(I), "?");
	EXPECT_EQ(enunciado_de_pregunta(PreguntasEscritas), "?");
}

// The corridors read each line's simplified axis kept from the last time: whatever is done to the axes,
// they are those the axes as they are give, and unchanged axes are not simplified again.
TEST(CorredoresDelModo, KeptSimplifiedAxesGiveTheCorridorsOfTheAxesAsTheyAre)
{
	LineasJuntoAlPeon F;
	AMulvoPrimeraEscenaGameMode& GM = F.GM;
	// The reference result: computed straight from the present axes, without the simplified ones
	// the game mode keeps.
	const auto sin_guardar = [&] {
		return corredores_ferroviarios(GM.LineasDeTransporte(), GM.EjesDeLinea.Leer(), GM.DisposicionesDeVia,
			[&](const LineaDeTransporte& L) { return GM.EstadoDeLinea(L); }, GM.Dia, double(GM.Origen.XMm), double(GM.Origen.YMm), double(GM.Origen.ZMm));
	};
	struct Caso
	{
		const char* Cambio;
		bool Cambian; // the corridors are not those of before
		std::function<void()> Hacer;
	};
	const std::vector<Caso> Casos = {
		{"as laid", false, [] {}},
		{"a line's axis bent in place", true,
		 [&] {
			 // The axis keeps its place in the map and its 161 points, so neither would reveal the
			 // change. The sine moves points by up to 30 m.
			 EjeFerroviario& E = GM.EjesDeLinea[14];
			 for (size_t K = 0; K < E.Puntos.size(); ++K) E.Puntos[K].Y += 30000.0 * std::sin(double(K) * 0.05);
		 }},
		{"a line's axis replaced by a shorter one", true, [&] { GM.EjesDeLinea[15] = F.eje(5000000.0, 2500.0); }},
		{"an axis dropped", true, [&] { GM.EjesDeLinea.erase(14); }},
		{"the origin moved", true, [&] { GM.Origen.XMm += 10000000; }},
	};
	std::vector<TramoReservado> Antes = GM.CorredoresDeLaRed();
	for (const Caso& C : Casos)
	{
		C.Hacer();
		const std::vector<TramoReservado> Ahora = GM.CorredoresDeLaRed();
		EXPECT_EQ(Ahora, sin_guardar()) << C.Cambio;
		EXPECT_EQ(Ahora != Antes, C.Cambian) << C.Cambio;
		// The same address after a second call with nothing changed shows that the simplified axes
		// were reused, not made again.
		const auto* Simplificados = GM.EjesDeCorredor().Simplificados.get();
		GM.CorredoresDeLaRed();
		EXPECT_EQ(GM.EjesDeCorredor().Simplificados.get(), Simplificados) << C.Cambio << ": unchanged axes keep what was made";
		// Each case is compared with the one before it, not with the network as laid.
		Antes = Ahora;
	}
}
