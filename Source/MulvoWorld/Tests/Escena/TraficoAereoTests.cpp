#include "mundo_de_prueba.h"

#include "Actores/MulvoMunicipio.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Consola/MulvoVariables.h"
#include "Escena/vuelo_vivo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(TraficoAereo, LaunchRulesAsTables)
{
	struct Rumbo { double Y; double Preferido; };
	for (const Rumbo& C : {Rumbo{652000000, 90}, Rumbo{4000000000, 270}, Rumbo{-4000000000, 270}, Rumbo{7000000000, 90}})
		EXPECT_EQ(rumbo_preferido(C.Y), C.Preferido) << C.Y;
	EXPECT_EQ(desvio_de_paso(1999), 5994);
	EXPECT_EQ(desvio_de_paso(2000), -6000);
	// An arrival due at 10:00 is launched from 09:56 to before 10:02.
	struct Ventana { double Minuto; bool Lanza; };
	for (const Ventana& C : {Ventana{595.9, false}, Ventana{596, true}, Ventana{601.9, true}, Ventana{602, false}})
		EXPECT_EQ(en_ventana(C.Minuto, 600 - 4, 6), C.Lanza) << C.Minuto;
	struct Pasos { double Dt; int32_t Ritmo, N; };
	for (const Pasos& C : {Pasos{0.1, 240, 24}, Pasos{0.001, 240, 1}, Pasos{0, 20, 1}, Pasos{1.0 / 60, 60, 1}, Pasos{0.1, 20, 2}, Pasos{double(1.f / 60.f), 240, 4}, Pasos{0.0042, 240, 2}})
		EXPECT_EQ(subpasos(C.Dt, C.Ritmo), C.N) << C.Dt << " " << C.Ritmo;
	EXPECT_EQ(pasos_por_segundo(true, 900), 240);
	EXPECT_EQ(pasos_por_segundo(false, 15.9), 240);
	EXPECT_EQ(pasos_por_segundo(false, 16), 60);
	EXPECT_EQ(pasos_por_segundo(false, 225), 20);
	// Keys: the text's FNV-1a and the day; the next day the same flight is a new one.
	EXPECT_EQ(fnv1a_64(""), 0xcbf29ce484222325ull);
	EXPECT_EQ(fnv1a_64("a"), 0xaf63dc4c8601ec8cull);
	EXPECT_EQ(clave_de_vuelo("IB123", 4), clave_de_vuelo("IB123", 4));
	EXPECT_NE(clave_de_vuelo("IB123", 4), clave_de_vuelo("IB123", 5));
	// Works progress counts in twentieths: 0.49 and 0.51 build the same meshes, 0.525 rebuilds.
	FaseDeAerodromo F;
	F.Fase = 2;
	F.ClaseEnObra = 6;
	F.HayAbierta = true;
	F.ClaseAbierta = 5;
	const auto firma = [&F](double Avance) {
		F.Avance = Avance;
		return firma_de_aerodromo(F);
	};
	EXPECT_EQ(firma(0.49), firma(0.51));
	EXPECT_NE(firma(0.525), firma(0.51));
	EXPECT_EQ(firma(0.0), 21050600u);
}

namespace
{
	// The nearest aerodrome of the start whose stage has an open kind other than a heliport.
	const Aerodromo* abierto_cerca(AMulvoPrimeraEscenaGameMode& G, std::vector<Aerodromo>& Lista, const FMulvoGlobalCoord& P)
	{
		Lista = G.AerodromosCerca(P.XMm, P.YMm, 60);
		for (const Aerodromo& A : Lista)
			if (const FaseDeAerodromo F = G.EtapaDeAerodromo(A); F.HayAbierta && F.ClaseAbierta != 4) return &A;
		return nullptr;
	}
}

TEST(TraficoAereo, AerodromesWithin14KmStandInTheWorld)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	std::vector<Aerodromo> Lista;
	const Aerodromo* A = abierto_cerca(G, Lista, M.PosicionDelPeon());
	ASSERT_NE(A, nullptr);
	const uint64 Clave = A->Clave ^ 0xAE20D80;
	// 14.1 km away it is not built; 14.0 km away it is, with its levelled strips, clearings and cells.
	G.ActualizarAerodromos(FMulvoGlobalCoord(int64(A->X) + 14100000, int64(A->Y), 0));
	EXPECT_EQ(G.AerodromosVistos.Find(Clave), nullptr);
	G.ActualizarAerodromos(FMulvoGlobalCoord(int64(A->X) + 14000000, int64(A->Y), 0));
	AMulvoMunicipio** Actor = G.AerodromosVistos.Find(Clave);
	ASSERT_TRUE(Actor && *Actor);
	EXPECT_FALSE(G.ClarosDeAerodromos.empty());
	EXPECT_FALSE(G.CeldasDeAerodromos.empty());
	EXPECT_TRUE(G.CeldasDeAerodromos.count({mulvo::CeldaDeMm(int64(A->X)), mulvo::CeldaDeMm(int64(A->Y))}));
	ASSERT_TRUE(G.TramosPorCelda.count(Clave));
	const PlanoDeAerodromo Plano = plano_de_aerodromo(*A, G.EtapaDeAerodromo(*A).ClaseAbierta, 1.0);
	EXPECT_EQ(G.TramosPorCelda[Clave].size(), Plano.Tramos.size());
	EXPECT_NEAR(G.TramosPorCelda[Clave][0].Ancho, 2 * Plano.Tramos[0].MedioAncho, 1e-6);
	const FVector Donde = FMulvoGlobalCoord(int64(A->X), int64(A->Y), 0).AVectorLocal(G.Origen);
	EXPECT_NEAR((*Actor)->GetActorLocation().X, Donde.X, 0.1);
	EXPECT_NEAR((*Actor)->GetActorLocation().Y, Donde.Y, 0.1);
	// Its ground stands on the terrain, which follows the runway's plane there.
	UProceduralMeshComponent* Suelo = (*Actor)->GetCerca();
	ASSERT_TRUE(Suelo && Suelo->GetNumSections() > 0);
	const FProcMeshSection* Seccion = Suelo->GetProcMeshSection(0);
	ASSERT_TRUE(Seccion && Seccion->Posiciones.Num() > 0);
	EXPECT_GT(Seccion->Posiciones.Num(), 1000);
	// A second pass over an unchanged stage keeps the same actor and its meshes.
	const uint32 Firma = G.FirmasDeAerodromos.FindOrAdd(Clave).Firma;
	AMulvoMunicipio* Mismo = *Actor;
	G.ActualizarAerodromos(FMulvoGlobalCoord(int64(A->X), int64(A->Y), 0));
	EXPECT_EQ(*G.AerodromosVistos.Find(Clave), Mismo);
	EXPECT_EQ(G.FirmasDeAerodromos.FindOrAdd(Clave).Firma, Firma);
	EXPECT_EQ(Firma, firma_de_aerodromo(G.EtapaDeAerodromo(*A)));

	// Strips the cells were not built on: none stored, or the same number moved (as an origin move
	// leaves them): the resident cells under the field are built again on the new strips, each kept
	// on show until then.
	const FMulvoGlobalCoord Centro(int64(A->X), int64(A->Y), 0);
	const auto Residente = [&] {
		for (const Celda& C : G.CeldasCargadas())
			if (C.X == mulvo::CeldaDeMm(Centro.XMm) && C.Y == mulvo::CeldaDeMm(Centro.YMm)) return true;
		return false;
	};
	for (const bool bMovidos : {false, true})
	{
		M.Pasada(Centro);
		G.ActualizarAerodromos(Centro);
		for (int32 I = 0; I < 8 && !Residente(); ++I) M.Pasada(Centro);
		ASSERT_TRUE(Residente()) << bMovidos;
		std::vector<mulvo::escena::TramoDeCalle> Viejos = G.TramosPorCelda[Clave];
		ASSERT_FALSE(Viejos.empty()) << bMovidos;
		if (bMovidos)
			for (mulvo::escena::TramoDeCalle& T : Viejos) T.X0 += 1000.0, T.X1 += 1000.0;
		else
			Viejos.clear();
		const std::vector<mulvo::escena::TramoDeCalle> Nuevos = G.TramosPorCelda[Clave];
		G.TramosPorCelda[Clave] = Viejos;
		G.ActualizarAerodromos(Centro);
		EXPECT_TRUE(Residente()) << bMovidos;
		const uint64 DelCentro = clave_de_celda_xy(mulvo::CeldaDeMm(Centro.XMm), mulvo::CeldaDeMm(Centro.YMm));
		EXPECT_TRUE(G.CeldasPorRehacer.count(DelCentro)) << bMovidos;
		EXPECT_EQ(G.TramosPorCelda[Clave], Nuevos) << bMovidos;
		for (int32 I = 0; I < 8 && G.CeldasPorRehacer.count(DelCentro); ++I) M.Pasada(Centro);
		EXPECT_FALSE(G.CeldasPorRehacer.count(DelCentro)) << bMovidos;
		EXPECT_TRUE(Residente()) << bMovidos;
	}
}

TEST(TraficoAereo, ARunwayInUseHoldsTheNextDeparture)
{
	// Rolling, rotating, flaring, rolling out or standing still on the ground holds the runway.
	for (uint8_t Fase = 0; Fase <= 9; ++Fase)
	{
		const bool bRueda = Fase == 1 || Fase == 2 || Fase == 6 || Fase == 7;
		EXPECT_EQ(ocupa_la_pista(Fase, true, 30.0), bRueda) << int(Fase);
		EXPECT_EQ(ocupa_la_pista(Fase, false, 30.0), bRueda) << int(Fase);
		EXPECT_TRUE(ocupa_la_pista(Fase, true, 0.5)) << int(Fase);
	}
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	std::vector<Aerodromo> Lista;
	const Aerodromo* A = abierto_cerca(G, Lista, M.PosicionDelPeon());
	ASSERT_NE(A, nullptr);
	const uint8 Clase = G.EtapaDeAerodromo(*A).ClaseAbierta;
	const TipoDeAerodromo* T = tipo_de_aerodromo(Clase);
	ASSERT_TRUE(T && T->Longitud > 0);
	// The strip: along the runway to 60 m past its ends, across within the strip's half-width.
	const double H = A->Rumbo * 3.14159265358979323846 / 180.0;
	const auto punto = [&](double Largo, double Traves) {
		return std::pair{A->X + 1000.0 * (Largo * std::sin(H) - Traves * std::cos(H)), A->Y + 1000.0 * (Largo * std::cos(H) + Traves * std::sin(H))};
	};
	for (const auto& [Largo, Traves, bDentro] : {std::tuple{0.0, 0.0, true}, std::tuple{T->Longitud / 2 + 59, 0.0, true},
		     std::tuple{T->Longitud / 2 + 61, 0.0, false}, std::tuple{0.0, -(T->AnchoDeFranja - 1), true}, std::tuple{0.0, T->AnchoDeFranja + 1, false}})
	{
		const auto [X, Y] = punto(Largo, Traves);
		EXPECT_EQ(en_la_franja_de_pista(*A, Clase, X, Y), bDentro) << Largo << " " << Traves;
	}

	// The player far off; a circuit on the threshold in its take-off roll holds the runway, and a
	// console departure is refused while it does.
	const auto poner_al_jugador = [&](double Largo, double Traves) {
		const auto [X, Y] = punto(Largo, Traves);
		M.Peon()->SetActorLocation(FMulvoGlobalCoord(std::llround(X), std::llround(Y), std::llround(A->Elevacion * 1000.0)).AVectorLocal(G.Origen));
	};
	poner_al_jugador(0, 5000);
	EXPECT_FALSE(G.PistaOcupada(*A, Clase));
	VueloPrevisto Plan;
	Plan.ClaveDeAvion = "monomotor_ala_alta";
	Plan.Categoria = 0;
	ASSERT_TRUE(G.LanzarVuelo(*A, Categoria(Clase), Plan, false));
	ASSERT_EQ(G.VuelosVivos.back()->piloto.fase, 1);
	EXPECT_TRUE(G.PistaOcupada(*A, Clase));
	// The console launches at the nearest open aerodrome that is not a heliport: this one here.
	const FMulvoGlobalCoord J = M.PosicionDelPeon();
	for (const Aerodromo& B : G.AerodromosCerca(J.XMm, J.YMm, 60))
		if (const FaseDeAerodromo F = G.EtapaDeAerodromo(B); F.HayAbierta && F.ClaseAbierta != 4)
		{
			ASSERT_EQ(B.Clave, A->Clave);
			break;
		}
	const size_t Antes = G.VuelosVivos.size();
	G.LanzarVueloDeConsola(FString("circuito"), FString());
	EXPECT_EQ(G.VuelosVivos.size(), Antes);
	// Climbing away it frees the runway; the player standing on the strip holds it again.
	G.VuelosVivos.back()->piloto.fase = 3;
	G.VuelosVivos.back()->avion.en_tierra = 0;
	EXPECT_FALSE(G.PistaOcupada(*A, Clase));
	poner_al_jugador(0, 10);
	EXPECT_TRUE(G.PistaOcupada(*A, Clase));
}

TEST(TraficoAereo, FlightsAreLaunchedFlownAndDropped)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	std::vector<Aerodromo> Lista;
	const Aerodromo* A = abierto_cerca(G, Lista, P);
	ASSERT_NE(A, nullptr);
	const Categoria Clase = Categoria(G.EtapaDeAerodromo(*A).ClaseAbierta);

	// An unknown type, and an overflight asked of an aerodrome, leave nothing behind.
	VueloPrevisto Plan;
	Plan.ClaveDeAvion = "no_existe";
	EXPECT_FALSE(G.LanzarVuelo(*A, Clase, Plan, false));
	Plan.ClaveDeAvion = "monomotor_ala_alta";
	Plan.Categoria = 3;
	EXPECT_FALSE(G.LanzarVuelo(*A, Clase, Plan, false));
	EXPECT_TRUE(G.VuelosVivos.empty());

	// A glider on a circuit: on the runway, no fuel, three quarters of its useful load.
	Plan.ClaveDeAvion = "planeador_biplaza";
	Plan.Categoria = 0;
	ASSERT_TRUE(G.LanzarVuelo(*A, Clase, Plan, false));
	{
		const FVueloVivo& V = *G.VuelosVivos.back();
		EXPECT_EQ(V.avion.combustible, 0);
		EXPECT_DOUBLE_EQ(V.avion.carga, 0.75 * (V.tipo.MasaMaxima - V.tipo.MasaVacia));
		EXPECT_TRUE(V.avion.en_tierra);
		EXPECT_EQ(V.piloto.fase, 1);
		ASSERT_EQ(V.piloto.ruta.size(), 4u);
		EXPECT_EQ(V.piloto.ruta[0].nombre, "SUBE");
		EXPECT_TRUE(V.actor.IsValid());
	}
	// An overflight at FL350 crosses with its side offset and holds its level.
	Plan = VueloPrevisto{};
	Plan.ClaveDeAvion = "pasillo_unico";
	Plan.Categoria = 3;
	Plan.Altitud = 10668;
	Plan.Rumbo = 90;
	Plan.Semilla = 1999;
	ASSERT_TRUE(G.LanzarDePaso(Plan, P));
	FVueloVivo& Paso = *G.VuelosVivos.back();
	EXPECT_EQ(std::string(*Paso.etiqueta), "Reactor de pasillo unico de paso a FL350");
	// Eastbound: 35 km west of the player, 5994 m to the south (its right).
	EXPECT_NEAR(Paso.XMm() - double(P.XMm), -35000000, 1);
	EXPECT_NEAR(Paso.YMm() - double(P.YMm), 5994000, 1);
	const double Velocidad = std::hypot(Paso.avion.velocidad[0], Paso.avion.velocidad[1]);
	EXPECT_GT(Velocidad, 200);
	for (int32 I = 0; I < 600; ++I) G.AvanzarVuelos(0.1f, FMulvoGlobalCoord(int64(Paso.XMm()), int64(Paso.YMm()), 0));
	EXPECT_NEAR(-Paso.avion.posicion[2], 10668, 150);
	EXPECT_NEAR(Paso.XMm() - double(P.XMm), -35000000 + 60 * Velocidad * 1000, 2000000);
	EXPECT_FALSE(Paso.avion.accidentado);
	EXPECT_NEAR(Paso.edad, 60, 1e-3);

	// Kept 44 km from the player, dropped at 46 km with its actor; the camera's index follows.
	ASSERT_EQ(G.VuelosVivos.size(), 2u);
	G.VuelosVivos[0]->pasajero = 1; // the player aboard keeps the glider whatever the distance
	G.SeguirVuelo(1, 60, 1);
	TWeakObjectPtr<AMulvoAeronave> Actor = Paso.actor;
	const FMulvoGlobalCoord Lejos44(int64(Paso.XMm()), int64(Paso.YMm()) + 44000000, 0);
	G.AvanzarVuelos(0.01f, Lejos44);
	EXPECT_EQ(G.VuelosVivos.size(), 2u);
	const FMulvoGlobalCoord Lejos46(int64(G.VuelosVivos[1]->XMm()), int64(G.VuelosVivos[1]->YMm()) + 46000000, 0);
	G.AvanzarVuelos(0.01f, Lejos46);
	ASSERT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_EQ(G.VuelosVivos[0]->tipo.Id, "planeador_biplaza");
	EXPECT_FALSE(Actor.IsValid());
	EXPECT_EQ(G.VueloSeguido, -1);
	// The report lists what flies.
	const TArray<FString> Informe = G.InformeDeVuelos();
	ASSERT_EQ(Informe.Num(), 1);
	EXPECT_EQ(std::string(*Informe[0]).rfind("Vuelo 0: Planeador", 0), 0u) << *Informe[0];
}

// A pass's launch is made ready on a worker: nothing more is launched until it is taken, and the
// first frame after it is done puts it in the air with its actor.
TEST(TraficoAereo, APassLaunchIsMadeOnAWorkerAndTakenByALaterFrame)
{
	MundoDePrueba M(false);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	for (int32 Minuto = 0; Minuto < 24 * 60 && !G.LanzamientoEnCurso; Minuto += 2)
	{
		G.HoraDelDia = Minuto / 60.0;
		G.PasadaDeTrafico(P);
	}
	ASSERT_NE(G.LanzamientoEnCurso, nullptr);
	EXPECT_TRUE(G.VuelosVivos.empty());
	const size_t Claves = G.VuelosLanzados.size();
	G.PasadaDeTrafico(P);
	EXPECT_EQ(G.VuelosLanzados.size(), Claves);
	G.TareaDeLanzamiento.Wait();
	EXPECT_TRUE(G.VuelosVivos.empty());
	G.RelojDeAviacion = 0.f;
	G.ActualizarAviacion(0.01f);
	ASSERT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_EQ(G.LanzamientoEnCurso, nullptr);
	const FVueloVivo& V = *G.VuelosVivos[0];
	EXPECT_EQ(G.VuelosLanzados.count(V.clave), 1u);
	ASSERT_TRUE(V.actor.IsValid());
	EXPECT_GT(V.actor->TiposDePieza.Num(), 3);
	const FVector Donde = FMulvoGlobalCoord(std::llround(V.XMm()), std::llround(V.YMm()), std::llround(-1000.0 * V.avion.posicion[2])).AVectorLocal(G.Origen);
	EXPECT_LT(FVector::Dist(V.actor->GetActorLocation(), Donde), 2000.0); // where the frame's step left it
}

TEST(TraficoAereo, SwitchedOffTrafficLaunchesNothingAndFollowsOnlyLiveFlights)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	VueloPrevisto Plan;
	Plan.ClaveDeAvion = "pasillo_unico";
	Plan.Categoria = 3;
	Plan.Altitud = 10668;
	ASSERT_TRUE(G.LanzarDePaso(Plan, P));
	mulvo::consola::CVarTraficoAereo.Registrar();
	mulvo::consola::CVarTraficoAereo.AsVariable()->Set(0);
	for (int32 I = 0; I < 20; ++I) G.ActualizarAviacion(0.5f);
	mulvo::consola::CVarTraficoAereo.AsVariable()->Set(1);
	EXPECT_EQ(G.VuelosVivos.size(), 1u);
	EXPECT_TRUE(G.VuelosLanzados.empty());
	EXPECT_GT(G.RelojDeAviacion, 9.f);
	EXPECT_NEAR(G.VuelosVivos[0]->edad, 10, 1e-3);
	// Following a flight that does not exist moves nothing.
	const FVector Antes = M.Peon()->GetActorLocation();
	G.SeguirVuelo(99, 60, 1);
	G.ActualizarAviacion(0.01f);
	EXPECT_EQ(M.Peon()->GetActorLocation(), Antes);
	G.SeguirVuelo(0, 60, 1);
	G.ActualizarAviacion(0.01f);
	EXPECT_NE(M.Peon()->GetActorLocation(), Antes);
}

TEST(TraficoAereo, JumpToAnAerodromeBehindItsThreshold)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	std::vector<Aerodromo> Lista = G.AerodromosCerca(M.PosicionDelPeon().XMm, M.PosicionDelPeon().YMm, 60);
	EXPECT_FALSE(G.IrAAerodromo(int32(Lista.size()), 120, -12, FString(), false));
	EXPECT_FALSE(G.IrAAerodromo(-1, 120, -12, FString(), false));
	EXPECT_FALSE(G.IrAAerodromo(0, 120, -12, FString("no hay tal"), false));
	ASSERT_TRUE(G.IrAAerodromo(0, 120, -12, FString("aeropuerto"), false));
	// The nearest airport under works or open: 300 m behind its threshold, 120 m up, looking along it.
	const Aerodromo* A = nullptr;
	for (const Aerodromo& B : Lista)
		if (!A && G.EtapaDeAerodromo(B).Fase >= 2 && B.Nombre.find("aeropuerto") == std::string::npos &&
			std::string(tipo_de_aerodromo(numero_de(B.Clase))->Nombre).find("aeropuerto") != std::string::npos)
			A = &B;
	ASSERT_NE(A, nullptr);
	const double W = tipo_de_aerodromo(numero_de(A->Clase))->Longitud * 500 + 300000;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	EXPECT_NEAR(double(P.XMm), A->X - std::sin(A->Rumbo * 3.14159265358979 / 180) * W, 2);
	EXPECT_NEAR(double(P.YMm), A->Y - std::cos(A->Rumbo * 3.14159265358979 / 180) * W, 2);
	EXPECT_NEAR(double(P.ZMm), (A->Elevacion + 120) * 1000, 2);
	EXPECT_NE(G.AerodromosVistos.Find(A->Clave ^ 0xAE20D80), nullptr);

	// By index the nearest counts whatever its stage: L / 2 + 300 m behind its centre (800 m for a
	// 1000 m runway), looking along the runway 12 degrees down.
	const FMulvoGlobalCoord Aqui = M.PosicionDelPeon();
	Lista = G.AerodromosCerca(Aqui.XMm, Aqui.YMm, 60);
	ASSERT_FALSE(Lista.empty());
	ASSERT_TRUE(G.IrAAerodromo(0, 120, -12, FString(), false));
	const Aerodromo& N = Lista[0];
	const double L = tipo_de_aerodromo(numero_de(N.Clase))->Longitud;
	const double Wn = L > 0 ? L * 500 + 300000 : 120000;
	const FMulvoGlobalCoord Q = M.PosicionDelPeon();
	EXPECT_NEAR(std::hypot(double(Q.XMm) - N.X, double(Q.YMm) - N.Y), Wn, 2);
	EXPECT_NEAR(double(Q.XMm), N.X - std::sin(N.Rumbo * 3.14159265358979 / 180) * Wn, 2);
	const FRotator R = M.Mundo->GetFirstPlayerController()->GetControlRotation();
	EXPECT_NEAR(R.Pitch, -12, 1e-9);
	EXPECT_NEAR(std::remainder(R.Yaw - (90 - N.Rumbo), 360.0), 0, 1e-6);
}
