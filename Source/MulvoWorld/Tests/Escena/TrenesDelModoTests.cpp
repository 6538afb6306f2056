/*
 * Exercises the game mode's railway by calling its update steps directly with chosen time steps,
 * instead of letting frames run. A shared fixture supplies a world with a single line, and each
 * test writes the mode's own fields (clock, day, train maps, view number) before a call and reads
 * them back after it. Line geometry is in millimetres, while actors and the camera are in engine
 * units of one centimetre, so many expected values carry a factor between the two.
 */
#include "Audio/AudioComponent.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Cuerpos/cuerpo_de_tren.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/horario_de_linea.h"
#include "Ferrocarril/pasos_a_nivel.h"
#include "Hogar/MulvoPlayerController.h"
#include "../Ferrocarril/formacion_de_prueba.h"
#include "mundo_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// A world with one straight 10 km railway line running east from the pawn, in service.
	struct TrenesDePrueba
	{
		// Members are initialised in this order, and the mode, the controller and the start
		// position are all read from the world, so it has to stay first.
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
		AMulvoPlayerController* C = GM.ControladorDelJugador();
		FMulvoGlobalCoord P = W.PosicionDelPeon();
		FActorSpawnParameters Siempre;

		TrenesDePrueba()
		{
			Siempre.bAlwaysSpawn = true;
			GM.LineasMontadas = true;
			GM.RedFerroviariaMontada = true;
			GM.AnoDeLasLineas = 1000;
			GM.Dia = 1;
			LineaDeTransporte L;
			L.Id = 77;
			L.Tipo = 1;
			L.en_servicio = 1;
			L.servicios = 4;
			L.NombreDeOrigen = "Villar";
			L.NombreDeDestino = "Cerrato";
			// 10.0e6 mm is 10 km, and LongitudKm has to agree with it.
			L.Trazado = {{double(P.XMm), double(P.YMm)}, {double(P.XMm) + 10.0e6, double(P.YMm)}};
			L.LongitudKm = 10.0;
			// The list holds this line alone, so index 0 means it wherever a test gives a line
			// number.
			GM.LineasDeTransporte() = {L};
		}
		// A train body of that stock standing at (x, y) engine units, heading east.
		AMulvoCuerpo* Tren(const char* Fila, double X, double Y = 0.0, int32 Ano = 1996)
		{
			// The stock name must exist, since its row is dereferenced at once; a body that could
			// not be spawned comes back as null.
			FormacionDeTren F = mulvo::prueba::formacion_de_prueba(*material_rodante(Fila));
			F.ano = Ano;
			AMulvoCuerpo* T = lanzar_cuerpo_de_tren(W.Mundo, Siempre, F, "Villar", "Cerrato", 0, 0, -1);
			if (T) T->SetActorLocation(FVector(X, Y, 0.0));
			return T;
		}
	};
}

TEST(TrenesDelModo, TheSceneryIsRebuiltAfter1500mAnOriginMoveOr30Days)
{
	struct Caso
	{
		double metros;
		int32 dias, rebases;
		bool rehecho;
	};
	// Each row moves one trigger alone, with both sides of the limit for distance and days: 1499 m
	// and 29 days keep the scenery, 1500 m and 30 days rebuild it.
	const Caso Casos[] = {{1499.0, 0, 0, false}, {1500.0, 0, 0, true}, {0.0, 29, 0, false}, {0.0, 30, 0, true}, {0.0, 0, 1, true}};
	TrenesDePrueba T;
	for (const Caso& K : Casos)
	{
		// Forgetting the last viewpoint forces a rebuild that takes the current day and origin
		// count as its new base. Days and origin moves pile up from case to case, so without this
		// a later row would also measure the earlier ones.
		T.GM.PuntoDeViaVista = {};
		T.GM.ActualizarMallasDeVia(T.P);
		ASSERT_EQ(T.GM.AnoDeLasBarreras, -1) << "the first call always rebuilds";
		// A marker value: a rebuild sets the year back to -1, so a 5 still there afterwards means
		// nothing was rebuilt.
		T.GM.AnoDeLasBarreras = 5;
		T.GM.Dia += K.dias;
		T.GM.Rebases += K.rebases;
		T.GM.ActualizarMallasDeVia({T.P.XMm + int64(K.metros * 1000.0), T.P.YMm, T.P.ZMm});
		EXPECT_EQ(T.GM.AnoDeLasBarreras == -1, K.rehecho) << K.metros << " m, " << K.dias << " days";
	}
}

TEST(TrenesDelModo, SignalsAroundThePlayerAndTheirLightsEverySecond)
{
	TrenesDePrueba T;
	// 0.6 s is short of the one-second period; the second call reaches 1.2 s, does the work and
	// sets the timer to zero without carrying over the 0.2 s.
	T.GM.ActualizarSenales(0.6f);
	EXPECT_EQ(T.GM.LucesDeSenalesVista, nullptr);
	T.GM.ActualizarSenales(0.6f);
	ASSERT_NE(T.GM.LucesDeSenalesVista, nullptr) << "built even with no signals";
	EXPECT_EQ(T.GM.TemporizadorDeSenales, 0.f);


	// Five signals of the line east of the pawn; MirarSenal past the end of the list looks at the farthest.
	const FVector Yo = T.W.Peon()->GetActorLocation();
	T.GM.SenalesDeVia.PorLinea[0] = senales_de_linea(10000.0, {}, 200.0);
	T.GM.SenalesDeVia.Lista.clear(); // only these five: the pass placed the real lines' signals already
	for (int32 I = 0; I < 5; ++I)
	{
		SenalVista S;
		S.Linea = 0;
		S.Indice = I;
		// The distances come out as 100, 400, 200, 500 and 300 m, so list order differs from
		// distance order and an index into the unsorted list would fail the checks below.
		S.Posicion = {float(Yo.X + 10000.0 * ((I * 3) % 5 + 1)), float(Yo.Y), 0.f};
		S.Lado = {0.f, 1.f};
		S.Frente = {-1.f, 0.f};
		S.Luminosa = 1;
		T.GM.SenalesDeVia.Lista.push_back(S);
	}
	T.GM.ActualizarSenales(1.f);
	EXPECT_EQ(T.GM.TemporizadorDeSenales, 0.f);
	ASSERT_TRUE(T.GM.MirarSenal(99, 2500.0));
	// The farthest signal is 500 m east and faces west, so the pawn ends 2500 units (25 m) west of
	// it, on the side it faces.
	EXPECT_NEAR(T.W.Peon()->GetActorLocation().X, Yo.X + 50000.0 - 2500.0, 1.0);
	EXPECT_NEAR(T.W.Peon()->GetActorLocation().Y, Yo.Y + 260.0 - 300.0, 1.0);
	// Back where it stood, 0 is the nearest.
	T.W.Peon()->SetActorLocation(Yo);
	ASSERT_TRUE(T.GM.MirarSenal(0, 2500.0));
	EXPECT_NEAR(T.W.Peon()->GetActorLocation().X, Yo.X + 10000.0 - 2500.0, 1.0);
}

TEST(TrenesDelModo, BarriersComeDownForATrainWithin900m)
{
	TrenesDePrueba T;
	const LineaDeTransporte& L = T.GM.LineasDeTransporte()[0];
	// A minute with a train under way, and the crossings placed 899 m and 900 m from it.
	std::vector<VehiculoDeLinea> V;
	double Minuto = 360.0;
	for (; Minuto < 1320.0 && V.empty(); Minuto += 1.0) V = vehiculos_de_linea_en(L, Minuto, false);
	ASSERT_FALSE(V.empty());
	// The loop adds a minute once more after the one that found a train, so the minute that
	// matches V is one less.
	T.GM.HoraDelDia = (Minuto - 1.0) / 60.0;
	for (const double D : {899000.0, 900000.0, 3000000.0})
	{
		CruceConCarretera C;
		C.x = V[0].x;
		// Offset at right angles to the line, so no other train on it can be nearer to the
		// crossing than D. The limit is strict: 899 m lowers the barrier, 900 m does not.
		C.y = V[0].y + D;
		C.clase = 4;
		C.clave = 7;
		// The three lists run in parallel, one entry per crossing, and must grow together.
		T.GM.PasosANivel.Cruces.push_back(C);
		T.GM.PasosANivel.Lineas.push_back(0);
		T.GM.PasosANivel.Bajadas.push_back(false);
	}
	T.GM.ActualizarPasosANivel(0.1f);
	ASSERT_NE(T.GM.BarrerasVista, nullptr) << "a first pass builds whatever the timer";
	EXPECT_EQ(T.GM.PasosANivel.Bajadas, (std::vector<bool>{true, false, false}));
	const int32 Ano = T.GM.AnoDeLasBarreras;
	// A year change alone rebuilds the barriers at the next pass.
	T.GM.Dia += 365;
	// After 0.3 s the timer has not run out and the old year stays; the next 0.3 s brings the pass
	// that notices it.
	T.GM.ActualizarPasosANivel(0.3f);
	EXPECT_EQ(T.GM.AnoDeLasBarreras, Ano);
	T.GM.ActualizarPasosANivel(0.3f);
	EXPECT_EQ(T.GM.AnoDeLasBarreras, Ano + 1);
}

TEST(TrenesDelModo, TheTrainCameraKey)
{
	struct Caso
	{
		bool mirando, activa;
		uint8 antes, despues;
	};
	// With no view active the key starts at 0 for someone watching trains and at 8 for a
	// passenger, whatever number was left over. With one active it steps on, 3 to 4, and wraps
	// from 8 to 0.
	const Caso Casos[] = {{true, false, 7, 0}, {true, true, 3, 4}, {false, true, 8, 0}, {false, false, 2, 8}};
	TrenesDePrueba T;
	for (const Caso& K : Casos)
	{
		T.GM.MirandoTrenes = K.mirando;
		T.C->bEnCocheDeLinea = !K.mirando;
		T.GM.LineaDelViaje = 0;
		T.GM.VistaActiva = K.activa;
		T.GM.VistaDelTren = K.antes;
		T.GM.CamaraTren();
		EXPECT_EQ(T.GM.VistaDelTren, K.despues) << int(K.antes);
		EXPECT_TRUE(T.GM.VistaActiva);
	}
	// The view is still active from the last case, so it is being neither watcher nor passenger
	// that stops the key here.
	T.GM.MirandoTrenes = T.C->bEnCocheDeLinea = false;
	T.GM.VistaDelTren = 2;
	T.GM.CamaraTren();
	EXPECT_EQ(T.GM.VistaDelTren, 2) << "on foot J does nothing";
}

TEST(TrenesDelModo, TheSeatIsInTheTicketsCoachAtMostTheLast)
{
	TrenesDePrueba T;
	AMulvoCuerpo* Tren = T.Tren("vapor-mikado", 0.0);
	ASSERT_NE(Tren, nullptr);
	T.GM.RecorridoDelViaje.FormacionDelViaje = mulvo::prueba::formacion_de_prueba(*material_rodante("vapor-mikado"));
	ASSERT_EQ(T.GM.RecorridoDelViaje.FormacionDelViaje.material->coches, 6);
	T.GM.RecorridoDelViaje.BilleteDelViaje.coche = 9;
	T.GM.VistaDesdeTuPlaza(Tren);
	ASSERT_NE(T.GM.RecorridoDelViaje.InteriorDelViaje, nullptr);
	EXPECT_TRUE(Tren->IsHidden());
	const FBox Caja = Tren->LimitesDelCuerpo();
	const double L = Caja.Max.X - Caja.Min.X;
	// Coach 9 of 6 is held at the last, index 5, whose middle lies 5.5 coach lengths behind the
	// front. With L = 120 m that is 60 - 110 = -50 m from the train's origin.
	EXPECT_NEAR(T.GM.RecorridoDelViaje.InteriorDelViaje->GetActorLocation().X, 0.5 * L - L / 6.0 * 5.5, 1.0);
	T.GM.DejarElInterior();
	EXPECT_EQ(T.GM.RecorridoDelViaje.InteriorDelViaje, nullptr);
}

TEST(TrenesDelModo, TheBridgeViewWaitsUntilTheTrainIsPast)
{
	TrenesDePrueba T;
	AMulvoCuerpo* Tren = T.Tren("unidad-446", 0.0);
	ASSERT_NE(Tren, nullptr);
	const FBox Caja = Tren->LimitesDelCuerpo();
	const double L = Caja.Max.X - Caja.Min.X;
	T.GM.VistaDelTren = 3;
	T.GM.ActualizarVistaDelTren(Tren, 0.1f);
	const double Puente = T.GM.PuntoDeCamara.X;
	// The camera point is set 250 m ahead of the train's front, which is half a length ahead of
	// its origin.
	EXPECT_NEAR(Puente, 0.5 * L + 25000.0, 1.0);
	// The point stays while the train's origin is less than 0.5 L + 150 m past it.
	Tren->SetActorLocation(FVector(Puente + 0.5 * L + 14900.0, 0.0, 0.0));
	T.GM.ActualizarVistaDelTren(Tren, 0.1f);
	EXPECT_EQ(T.GM.PuntoDeCamara.X, Puente);
	EXPECT_NEAR(T.W.Peon()->GetActorLocation().X, Puente, 1.0);
	Tren->SetActorLocation(FVector(Puente + 0.5 * L + 15100.0, 0.0, 0.0));
	T.GM.ActualizarVistaDelTren(Tren, 0.1f);
	// The tail is now 151 m past the point, so a new one is set from the train's present place:
	// 0.5 L + 15100 to its origin, plus 0.5 L + 25000 ahead of it.
	EXPECT_NEAR(T.GM.PuntoDeCamara.X, Puente + L + 40100.0, 1.0);
}

TEST(TrenesDelModo, CabNeedlesMoveTenTimesASecond)
{
	TrenesDePrueba T;
	AMulvoCuerpo* Tren = T.Tren("unidad-446", 0.0);
	ASSERT_NE(Tren, nullptr);
	// One key ties together the body, its formation and its running state, and all three are
	// filled in before view 4, the cab, is updated.
	T.GM.TrenesPorSalida.Add(11, Tren);
	T.GM.TrenesEnLinea[11] = mulvo::prueba::formacion_de_prueba(*material_rodante("unidad-446"));
	T.GM.MarchaDeLosTrenes[11] = dinamica_de_material(*material_rodante("unidad-446"), 0.0);
	T.GM.VistaDelTren = 4;
	int32 Veces = 0;
	for (int32 I = 0; I < 120; ++I)
	{
		T.GM.ActualizarVistaDelTren(Tren, 1.f / 60.f);
		// The clock reads exactly zero only on a step that has just reset it, so this counts
		// needle updates.
		Veces += T.GM.RelojDeAgujas == 0.f;
	}
	// Six steps of 1/60 s make 0.1 s, so 120 steps give 20 updates; the margin of one absorbs
	// rounding and where the first one falls.
	EXPECT_NEAR(Veces, 20, 1);
	EXPECT_EQ(T.GM.TrenVisto, Tren);
	ASSERT_NE(T.GM.PupitreVisto, nullptr);
	ASSERT_NE(T.GM.AgujasVistas, nullptr);
	// Another view leaves the cab: the desk and needles go.
	T.GM.VistaDelTren = 0;
	T.GM.ActualizarVistaDelTren(Tren, 1.f / 60.f);
	EXPECT_EQ(T.GM.TrenVisto, nullptr);
	EXPECT_EQ(T.GM.PupitreVisto, nullptr);
	EXPECT_EQ(T.GM.AgujasVistas, nullptr);
}

TEST(TrenesDelModo, TheVoicesFollowTheNearestTrainsAndTheWatchedOne)
{
	TrenesDePrueba T;
	const FVector Yo = T.W.Peon()->GetActorLocation();
	// Five trains within 1.5 km; the watched one is the farthest.
	for (int32 I = 0; I < 5; ++I) T.GM.TrenesPorSalida.Add(uint64(I + 1), T.Tren("unidad-446", Yo.X + 20000.0 * (I + 1), Yo.Y));
	T.GM.TrenVisto = T.GM.TrenesPorSalida[5];
	T.GM.SonarTrenes(1.f / 60.f);
	ASSERT_EQ(T.GM.VocesDeTren.Num(), 4);
	// A voice identifies its train by the body's address, not by its departure key.
	auto voz = [&](uint64 K) { return uint64(reinterpret_cast<uintptr_t>(T.GM.TrenesPorSalida[K])); };
	// The watched train takes voice 0 although it is 1000 m away; voices 1 and 2 go to the two
	// nearest, at 200 and 400 m.
	EXPECT_EQ(T.GM.EstadosDeVoz[0].tren, voz(5));
	EXPECT_EQ(T.GM.EstadosDeVoz[1].tren, voz(1));
	EXPECT_EQ(T.GM.EstadosDeVoz[2].tren, voz(2));
	for (int32 J = 0; J < 3; ++J) EXPECT_TRUE(T.GM.VocesDeTren[J]->IsPlaying());
	EXPECT_FALSE(T.GM.VocesDeTren[3]->IsPlaying());
	const int32 Lleno = T.GM.OndasDeTren[1]->GetAvailableAudioByteCount();
	EXPECT_EQ(Lleno, 2 * MuestrasPorBloqueDeTren * 2);

	// Played partly, then the second voice's train is no longer among the nearest: its queue starts again.
	T.GM.OndasDeTren[1]->SacarAudio(nullptr, 4000);
	// 2000 m away, train 1 drops behind the others and train 2 becomes the nearest, moving from
	// voice 2 to voice 1.
	T.GM.TrenesPorSalida[1]->SetActorLocation(Yo + FVector(200000.0, 0.0, 0.0));
	T.GM.SonarTrenes(1.f / 60.f);
	EXPECT_EQ(T.GM.EstadosDeVoz[1].tren, voz(2));
	EXPECT_EQ(T.GM.OndasDeTren[1]->GetAvailableAudioByteCount(), Lleno);
	// Without an audio device every voice stops.
	mulvo::audio::PonerDispositivo(false);
	T.GM.SonarTrenes(1.f / 60.f);
	// The device switch is global, so it is put back before the checks and later tests find it on.
	mulvo::audio::PonerDispositivo(true);
	for (int32 J = 0; J < 3; ++J) EXPECT_FALSE(T.GM.VocesDeTren[J]->IsPlaying());
}

TEST(TrenesDelModo, ATrainSectionIsOneBodyOrNothing)
{
	TrenesDePrueba T;
	const FormacionDeTren F = mulvo::prueba::formacion_de_prueba(*material_rodante("electrica-269"));
	EXPECT_EQ(lanzar_cuerpo_de_tren(nullptr, T.Siempre, F, "A", "B", 0, 0, 1), nullptr);
	// The last two arguments choose the section: 0 and 1 give the locomotive alone, 1 and -1
	// everything behind it.
	AMulvoCuerpo* Loco = lanzar_cuerpo_de_tren(T.W.Mundo, T.Siempre, F, "A", "B", 0, 0, 1);
	AMulvoCuerpo* Resto = lanzar_cuerpo_de_tren(T.W.Mundo, T.Siempre, F, "A", "B", 0, 1, -1);
	ASSERT_NE(Loco, nullptr);
	ASSERT_NE(Resto, nullptr);
	// Allows the two bounding boxes to overlap by up to 1 m at the coupling.
	EXPECT_GT(Loco->LimitesDelCuerpo().Min.X, Resto->LimitesDelCuerpo().Max.X - 100.0) << "the locomotive leads the rest of its train";
}

TEST(TrenesDelModo, TakingTheControlsOfTheRiddenTrain)
{
	TrenesDePrueba T;
	const LineaDeTransporte& L = T.GM.LineasDeTransporte()[0];
	const HorarioDeLinea H = horario_de_linea(L);
	ASSERT_FALSE(H.ida.empty());
	// Waiting at the first terminal a minute before the first departure.
	T.GM.HoraDelDia = (H.ida[0] - 1.0) / 60.0;
	const std::vector<VehiculoDeLinea> V = vehiculos_de_linea_en(L, T.GM.HoraDelDia * 60.0, false);
	ASSERT_FALSE(V.empty());
	uint64 Clave = 0;
	T.GM.FormarTrenDelServicio(L, V[0], Clave);
	AMulvoCuerpo* Tren = T.Tren("unidad-446", 0.0);
	// The body and its running state must be stored under the key that FormarTrenDelServicio has
	// just written, as that is how this service's train is found when the controls are taken.
	T.GM.TrenesPorSalida.Add(Clave, Tren);
	T.GM.MarchaDeLosTrenes[Clave] = dinamica_de_material(*material_rodante("unidad-446"), 0.0);
	T.C->bEnCocheDeLinea = true;
	T.GM.LineaDelViaje = 0;
	T.GM.VistaActiva = true;
	T.GM.VistaDelTren = 4;
	ASSERT_TRUE(T.GM.EnCabina());
	// A move input in the cab asks for the controls; the step takes them.
	T.GM.MandosDelTren(1.0, 0.0);
	EXPECT_TRUE(T.GM.QuiereConducir);
	T.GM.TomarLosMandos(0, V[0], 0.0, 0.0);
	ASSERT_TRUE(T.GM.Conduciendo);
	EXPECT_EQ(T.GM.TrenConducido, Tren);
	EXPECT_EQ(T.GM.TrenesPorSalida.Find(Clave), nullptr) << "the scene no longer owns it";
	EXPECT_EQ(T.GM.Conduccion.PuntoDeFreno, 2);
	EXPECT_FALSE(T.GM.TextoDelPuestoDeConduccion().IsEmpty());

	// W releases the brake and pulls: the train moves east along its line and holds its stretch.
	for (int32 I = 0; I < 60; ++I)
	{
		// Each driving step adds the stretch the train holds, so the list is emptied first and the
		// single entry checked below belongs to the last step.
		T.GM.TramosOcupados.clear();
		T.GM.MandosDelTren(1.0, 0.0);
		T.GM.PasoDeConduccion(1.f / 60.f);
	}
	ASSERT_TRUE(T.GM.Conduciendo);
	EXPECT_GT(T.GM.Puesto.EstadoConducido.velocidad, 1.0);
	// Position along the line is in metres and the actor in centimetres, hence the 100; the two
	// may differ by 15 m.
	EXPECT_NEAR(Tren->GetActorLocation().X - T.P.AVectorLocal(T.GM.Origen).X, 100.0 * T.GM.Puesto.EstadoConducido.posicion, 1500.0);
	EXPECT_NEAR(Tren->GetActorRotation().Yaw, 0.0, 1e-6);
	EXPECT_EQ(T.GM.TramosOcupados[0].size(), 1u);
	// The held stretch begins 100 m behind the train's position.
	EXPECT_NEAR(T.GM.TramosOcupados[0][0].first + 100.0, T.GM.Puesto.EstadoConducido.posicion, 1e-6);
	// Leaving the controls ends the drive and the driven body.
	T.GM.DejarLosMandos();
	EXPECT_FALSE(T.GM.Conduciendo);
	EXPECT_EQ(T.GM.TrenConducido, nullptr);
	EXPECT_TRUE(T.GM.TextoDelPuestoDeConduccion().IsEmpty());
}
