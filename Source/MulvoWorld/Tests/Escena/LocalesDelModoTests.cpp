// Premises in a running world: a town actor with a few doors high above the start (so that no door
// of the village answers), the use key at them, the room inside, the scene and its lanes, the
// premises commands and the bowling panel.
#include "mundo_de_prueba.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoMunicipio.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/escena_del_local.h"
#include "Edificios/ocupantes_de_local.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/montaje_de_edificio.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Objects/Activos.h"
#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/SkyRecords.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshActor.h"
#include "Render/StaticMeshComponent.h"
#include "Vida/MulvoVida.h"
#include "Vida/calles_del_pueblo.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace mulvo::escena;

namespace
{
	// Trade 2 is the bakery, 6 the bar, 40 the bowling alley.
	Local LocalDe(TipoDeLocal Tipo, uint8_t Estado = 0, int32_t Reforma = 1990)
	{
		Local L;
		L.estado = Estado, L.tipo = Tipo, L.ano_de_apertura = 1980, L.ano_de_reforma = Reforma, L.semilla = 4242 + Tipo;
		L.nombre = Tipo == 2 ? "Horno Santa Ana" : Tipo == 40 ? "Bolera Sur" : "Bar Manolo";
		L.subtitulo = "desde 1980";
		return L;
	}

	struct Visitante
	{
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& M = *W.Modo;
		AMulvoPlayerController* C = nullptr;
		AMulvoMunicipio* Pueblo = nullptr;
		FVector Calle;

		Visitante()
		{
			C = Cast<AMulvoPlayerController>(W.Mundo->GetFirstPlayerController());
			Calle = W.Peon()->GetActorLocation() + FVector(0, 0, 50000.0);
			W.Peon()->SetActorLocation(Calle);
			// The town: its mesh places fronts facing +x; the actor's door list comes from them.
			Pueblo = W.Mundo->SpawnActor<AMulvoMunicipio>(Calle, FRotator());
			M.MunicipiosVistos.Add(0x66, Pueblo);
			M.Dia = 0; // a Monday
		}
		// Doors at those offsets from the street spot (engine cm), rebuilt through the town mesh.
		void Puertas(std::initializer_list<std::pair<FVector, Local>> Lista, uint64_t PrimeraClave = 500)
		{
			MallaMunicipio Malla;
			uint64_t Clave = PrimeraClave;
			for (const auto& [P, L] : Lista)
			{
				LocalSituado S;
				S.Semilla = Clave++;
				S.Local = L;
				S.Posicion = {float(P.X), float(P.Y), float(P.Z)};
				S.Frente = {1, 0, 0};
				Malla.Locales.push_back(S);
			}
			Pueblo->Construir(Malla);
		}
		void Hora(int32_t Minuto) { M.HoraDelDia = double(Minuto) / 60.0 + 1e-6; }
		APawn* Peon() const { return W.Peon(); }
		void Poner(const FVector& P) { Peon()->SetActorLocation(P); }
	};

	// The first minute of a trade's opening hours on Monday, and its first closed minute after that.
	std::pair<int32_t, int32_t> AperturaYCierre(TipoDeLocal Tipo)
	{
		int32_t Abre = -1;
		for (int32_t Mi = 0; Mi < 1440; ++Mi)
			if (oficio_abierto(Tipo, 0, Mi))
			{
				if (Abre < 0) Abre = Mi;
			}
			else if (Abre >= 0) return {Abre, Mi};
		return {Abre, 1440};
	}

	void Ejecutar(UWorld* Mundo, const char* Linea)
	{
		IConsoleManager& Consola = IConsoleManager::Get();
		if (!Consola.FindConsoleObject("mulvo.Empujar")) mulvo::consola::RegistrarTabla(mulvo::consola::ComandosDeLocales());
		FStringOutputDevice Salida;
		Consola.ProcessUserConsoleInput(Linea, Salida, Mundo);
	}
}

TEST(LocalesDelModo, DoorsOpenAtTheirHoursWithinReachAndHeight)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(2)}});
	ASSERT_EQ(V.Pueblo->Puertas.Num(), 1);
	EXPECT_EQ(V.Pueblo->Puertas[0].Clave, 500);
	const auto [Abre, Cierra] = AperturaYCierre(2);
	ASSERT_LT(Cierra, 1440);
	ASSERT_GE(Abre, 0);
	PuertaDeLocal P;
	struct Caso { FVector Donde; bool Hallada; };
	for (const Caso K : {Caso{V.Calle + FVector(229, 0, 0), true}, Caso{V.Calle + FVector(0, 231, 0), false}, Caso{V.Calle + FVector(0, 0, 399), true},
	                     Caso{V.Calle + FVector(0, 0, 400), false}, Caso{V.Calle - FVector(0, 0, 400), false}})
		EXPECT_EQ(V.M.PuertaDeLocalCercana(K.Donde, 230.0, P), K.Hallada) << K.Donde.X << " " << K.Donde.Y << " " << K.Donde.Z;

	V.Poner(V.Calle + FVector(100, 0, 0));
	V.Hora(Abre);
	EXPECT_EQ(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()), FString("E  entrar en Horno Santa Ana"));
	// At the closing minute: closed.
	V.Hora(Cierra);
	EXPECT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_FALSE(V.M.EnElLocal);
	EXPECT_TRUE(V.C->AvisoActual.Utf8().rfind("Horno Santa Ana esta cerrado a las ", 0) == 0) << *V.C->AvisoActual;
	EXPECT_TRUE(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()).Utf8().rfind("Horno Santa Ana · cerrado (de 7:30", 0) == 0)
	    << *V.M.IndicacionDeLocal(V.Peon()->GetActorLocation());
	// At the opening minute: in, 30 m under the door, and the street spot kept for the save.
	V.Hora(Abre);
	const FVector Fuera = V.Peon()->GetActorLocation();
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	ASSERT_TRUE(V.M.EnElLocal);
	EXPECT_NEAR(V.M.Visita.Origen.Z, V.Calle.Z - 3000.0, 1e-6);
	EXPECT_TRUE(V.C->AvisoActual.Utf8().rfind("Entras en Horno Santa Ana: ", 0) == 0) << *V.C->AvisoActual;
	EXPECT_NE(V.C->AvisoActual.Utf8().find(". Despacha "), std::string::npos);
	EXPECT_LT(V.Peon()->GetActorLocation().Z, V.Calle.Z - 2000.0);
	EXPECT_EQ(V.M.PosicionParaGuardar(V.Peon()->GetActorLocation()), Fuera);
	const FMulvoGlobalCoord Guardada = V.C->PosicionDelJugadorParaGuardar(), Calle = FMulvoGlobalCoord::DesdeVectorLocal(Fuera, V.M.Origen);
	EXPECT_EQ(Guardada.XMm, Calle.XMm);
	EXPECT_EQ(Guardada.YMm, Calle.YMm);
	EXPECT_EQ(Guardada.ZMm, Calle.ZMm);
	EXPECT_NE(V.M.LocalVista, nullptr);
	EXPECT_NE(V.M.Dependiente, nullptr);
}

TEST(LocalesDelModo, EmptyPremisesAnswerWithNotices)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6, 1)}}, 0);
	V.Hora(720);
	V.Poner(V.Calle);
	EXPECT_EQ(V.M.IndicacionDeLocal(V.Calle), FString("E  alquilar o comprar este local · Bar Manolo · desde 1980"));
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_EQ(V.C->AvisoActual, FString("El local esta vacio y cerrado: Bar Manolo, desde 1980"));
	EXPECT_FALSE(V.C->PanelDeEmpresaAbierto);
	EXPECT_FALSE(V.M.EnElLocal);
	// With a key, the phone on the board opens the company's opening tab.
	V.Puertas({{FVector(0, 0, 0), LocalDe(6, 1)}}, 900);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_TRUE(V.C->PanelDeEmpresaAbierto);
	EXPECT_EQ(V.C->AvisoActual, FString("Bar Manolo: llamas al telefono del cartel y miras que podrias abrir aqui"));
	// No door within reach: nothing answers.
	V.Poner(V.Calle + FVector(0, 500, 0));
	EXPECT_FALSE(V.M.UsarLocal(V.C));
	EXPECT_TRUE(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()).IsEmpty());
}

TEST(LocalesDelModo, ShopBuildingsServeFromTheStreetAndTheFirstAnswers)
{
	Visitante V;
	V.Hora(AperturaYCierre(0).first + 10);
	MontajeDeEdificio Montaje;
	Montaje.Cajas.AnadirCaja(-500, -500, 0, 500, 500, 900, 0, {}, 0).Nombre = "mostrador";
	for (int32 K = 0; K < 2; ++K)
	{
		AMulvoEdificio* E = V.W.Mundo->SpawnActor<AMulvoEdificio>(V.Calle + FVector(100.0 + 50.0 * K, 0, 0), FRotator());
		ConstruirConAlturas(*E, Montaje, [](float, float) { return 0.f; });
		E->TieneLocal = true;
		E->LocalDelEdificio = LocalDe(0);
		E->LocalDelEdificio.nombre = K == 0 ? "Primera" : "Segunda";
		V.M.Edificios.Add(E);
	}
	V.Poner(V.Calle + FVector(120, 0, 0));
	EXPECT_EQ(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()), FString("E  comprar al tendero"));
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_EQ(V.M.Visita.Datos.nombre, "Primera");
	EXPECT_TRUE(V.C->MostradorAbierto);
	EXPECT_TRUE(V.M.JugadorCercaDelSitio());
	// Once the shop has closed, the counter no longer counts the player as at it.
	V.Hora(AperturaYCierre(0).second);
	EXPECT_FALSE(V.M.JugadorCercaDelSitio());
}

TEST(LocalesDelModo, InsideTheExitWinsAndLeavingWithoutAControllerPostsNothing)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6)}});
	V.Hora(AperturaYCierre(6).first + 30);
	const float Minimo = V.M.Exposicion->Settings.AutoExposureMinBrightness;
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_TRUE(V.M.Exposicion->Settings.bOverride_AutoExposureMaxBrightness);
	EXPECT_EQ(V.M.Exposicion->Settings.AutoExposureMaxBrightness, V.M.Exposicion->Settings.AutoExposureMinBrightness);
	const VisitaAlLocal& S = V.M.Visita;
	// A spot between the exit and the counter, within 250 of the one and 260 of the other.
	const FVector Medio = (S.Salida + S.Mostrador) * 0.5;
	if (FVector::Dist2D(Medio, S.Salida) <= 250.0 && FVector::Dist2D(Medio, S.Mostrador) <= 260.0)
	{
		V.Poner(Medio + FVector(0, 0, 110));
		EXPECT_EQ(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()), FString("E  salir a la calle"));
	}
	V.Poner(S.Mostrador + FVector(0, 0, 110));
	EXPECT_TRUE(V.M.IndicacionDeLocal(V.Peon()->GetActorLocation()).Utf8().rfind("E  pedir a ", 0) == 0);
	V.Poner(S.Salida + FVector(0, 0, 110));
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_FALSE(V.M.EnElLocal);
	EXPECT_EQ(V.C->AvisoActual, FString("Sales a la calle"));
	EXPECT_EQ(V.M.LocalVista, nullptr);
	EXPECT_TRUE(V.M.LucesDeLocal.IsEmpty());
	// Inside, the room kept one exposure whatever the sky; outside the sky's bounds are back.
	ASSERT_NE(V.M.Exposicion, nullptr);
	EXPECT_FALSE(V.M.Exposicion->Settings.bOverride_AutoExposureMaxBrightness);
	EXPECT_EQ(V.M.Exposicion->Settings.AutoExposureMinBrightness, Minimo);
	// In again, and out with no controller: the room goes, nobody moves, nothing is said.
	V.Poner(V.Calle);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	const FVector Dentro = V.Peon()->GetActorLocation();
	V.C->AvisoActual = FString();
	V.M.SalirDelLocal(nullptr);
	EXPECT_FALSE(V.M.EnElLocal);
	EXPECT_TRUE(V.C->AvisoActual.IsEmpty());
	EXPECT_EQ(V.Peon()->GetActorLocation(), Dentro);
	EXPECT_EQ(V.M.PosicionParaGuardar(Dentro), Dentro);
}

TEST(LocalesDelModo, LampsAndSeatedCustomersOfTheRoom)
{
	struct Caso { TipoDeLocal Tipo; int32 Reforma; FLinearColor Color; };
	for (const Caso K : {Caso{6, 1985, FLinearColor(1.0f, 0.9f, 0.75f)}, Caso{0, 1986, FLinearColor(0.95f, 0.98f, 1.0f)}})
	{
		Visitante V;
		V.Puertas({{FVector(0, 0, 0), LocalDe(K.Tipo, 0, K.Reforma)}});
		V.Hora(AperturaYCierre(K.Tipo).first + 5);
		ASSERT_TRUE(V.M.UsarLocal(V.C)) << int(K.Tipo);
		ASSERT_TRUE(V.M.EnElLocal) << int(K.Tipo);
		const InteriorDeLocal& I = V.M.Visita.Interior;
		ASSERT_FALSE(V.M.LucesDeLocal.IsEmpty());
		const UPointLightComponent* L = V.M.LucesDeLocal[0]->PointLightComponent;
		EXPECT_EQ(L->LightColor, K.Color) << int(K.Tipo);
		EXPECT_EQ(L->IntensityUnits, ELightUnits::Lumens);
		EXPECT_FALSE(L->CastShadows);
		const bool Propias = !I.luces.empty();
		EXPECT_EQ(V.M.LucesDeLocal.Num(), Propias ? int32(I.luces.size()) : 3);
		EXPECT_FLOAT_EQ(L->AttenuationRadius, Propias ? 2600.f : 900.f);
	}
	// Seated customers: none in a room with places; min(points, yaws) in one without.
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6)}});
	V.Hora(AperturaYCierre(6).first + 5);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	InteriorDeLocal& I = V.M.Visita.Interior;
	ASSERT_FALSE(I.puestos.empty());
	EXPECT_TRUE(V.M.ClientesDelLocal.IsEmpty());
	I.clientes = {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}};
	I.giros_de_clientes = {0, 90};
	I.posturas_de_clientes = {3};
	V.M.SentarClientesDelLocal();
	EXPECT_TRUE(V.M.ClientesDelLocal.IsEmpty());
	I.puestos.clear();
	V.M.SentarClientesDelLocal();
	ASSERT_EQ(V.M.ClientesDelLocal.Num(), 2);
	EXPECT_EQ(V.M.Visita.GestosDeClientes, TArray<uint8>({3, 0}));
	V.M.AnimarLocal(0.02f); // the seated ones keep their gestures; the scene without places does nothing
	V.M.SalirDelLocal(nullptr);
	EXPECT_TRUE(V.M.ClientesDelLocal.IsEmpty());
}

TEST(LocalesDelModo, TheSceneSeatsThosePresentAndWalksInTheLaterOnes)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6)}});
	V.Hora(21 * 60);
	ASSERT_TRUE(oficio_abierto(6, 0, 21 * 60));
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	VisitaAlLocal& S = V.M.Visita;
	ASSERT_FALSE(S.Interior.puestos.empty());
	ASSERT_FALSE(S.Cuerpos.IsEmpty()) << "nobody in the bar at 21:00";
	for (const CuerpoDeOcupante& B : S.Cuerpos)
	{
		if (B.Puesto < 0) continue;
		const PuestoDeLocal& P = S.Interior.puestos[size_t(B.Puesto)];
		EXPECT_LT(FVector::Dist(B.Cuerpo->GetActorLocation(), S.Origen + FVector(P.x, P.y, P.z)), 1.0);
		EXPECT_TRUE(B.Camino.IsEmpty());
		EXPECT_GE(B.VelocidadMaxima, 0.6f);
	}
	// The first later minute with somebody new: he appears at the entrance with a path to his spot.
	std::set<int32> Antes;
	for (const CuerpoDeOcupante& B : S.Cuerpos) Antes.insert(B.Clave());
	int32 Luego = -1;
	for (int32 Mi = 21 * 60 + 1; Mi < 24 * 60 && Luego < 0; ++Mi)
	{
		std::vector<OcupanteEnMinuto> P;
		ocupantes_en_minuto(P, S.Interior, S.Agenda, Mi);
		for (const OcupanteEnMinuto& O : P)
			if (!Antes.count(O.ocupante * 16 + O.miembro) && O.puesto >= 0) Luego = Mi;
	}
	ASSERT_GE(Luego, 0);
	V.Hora(Luego);
	V.M.ActualizarEscenaDelLocal(0.05f);
	const FVector Entrada = S.Origen + FVector(S.Interior.entrada.X, S.Interior.entrada.Y, S.Interior.entrada.Z);
	int32 Nuevos = 0;
	for (const CuerpoDeOcupante& B : S.Cuerpos)
		if (!Antes.count(B.Clave()))
		{
			++Nuevos;
			EXPECT_LT(FVector::Dist2D(B.Cuerpo->GetActorLocation(), Entrada), 20.0);
			EXPECT_FALSE(B.Camino.IsEmpty());
		}
	EXPECT_GT(Nuevos, 0);
	// Walking there: a few seconds later the first of them has moved away from the entrance.
	for (int32 K = 0; K < 60; ++K) V.M.ActualizarEscenaDelLocal(0.05f);
	bool Movido = false;
	for (const CuerpoDeOcupante& B : S.Cuerpos)
		if (!Antes.count(B.Clave()) && FVector::Dist2D(B.Cuerpo->GetActorLocation(), Entrada) > 50.0) Movido = true;
	EXPECT_TRUE(Movido);
}

TEST(LocalesDelModo, LanesOfTheBowlingAlley)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(40)}});
	V.Hora(20 * 60);
	ASSERT_TRUE(oficio_abierto(40, 0, 20 * 60));
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	VisitaAlLocal& S = V.M.Visita;
	const int32 Pistas = int32(S.Interior.bolos.size() / 10);
	ASSERT_GT(Pistas, 0);
	ASSERT_EQ(int32(S.Pistas.size()), Pistas);
	// The alley's start points: a lane outside the list gives the reference point.
	for (const int32 N : {-1, Pistas, 99}) EXPECT_EQ(V.M.InicioDePistaDeBolos(N), V.M.ReferenciaDeLaBolera()) << N;
	EXPECT_EQ(V.M.InicioDePistaDeBolos(0), FVector(S.Pistas[0].BaseDeBolo[0].X, S.Origen.Y - 210.0, S.Origen.Z));
	// The player takes lane 0: no group gets it, and those due later there do not come.
	ASSERT_TRUE(V.M.OcuparPista(0));
	EXPECT_FALSE(V.M.OcuparPista(0));
	EXPECT_FALSE(V.M.OcuparPista(Pistas));
	const int32 Ahora = V.M.MinutoDelDia();
	for (const OcupanteDelLocal& O : S.Agenda)
		if (O.pista_entera && !O.puestos.empty() && S.Interior.puestos[size_t(O.puestos[0])].grupo == 0 && O.inicio > Ahora)
		{
			EXPECT_EQ(O.personas, 0);
		}
	for (int32 K = 0; K < 400; ++K) V.M.ActualizarEscenaDelLocal(0.05f);
	EXPECT_EQ(S.Pistas[0].Ocupante, -2);
	EXPECT_TRUE(V.M.PistaSinBola(0));
	EXPECT_EQ(S.Pistas[0].EnPie, 1023);
	// A player's ball: knocked only among the pins standing; after it the fallen pins are swept.
	V.M.LanzarBolaDelJugador(0, uint64(0x3ull) << 48, 0.0, false);
	EXPECT_FALSE(V.M.PistaSinBola(0));
	for (int32 K = 0; K < 140; ++K) V.M.ActualizarBolos(0.05f); // the lane is ready 6.41 s after the throw
	EXPECT_TRUE(V.M.PistaSinBola(0));
	EXPECT_EQ(S.Pistas[0].EnPie, 1023 & ~3);
	// The reset stands the ten up again with no ball; lanes outside the list are left alone.
	for (const int32 N : {-1, Pistas}) V.M.RecolocarBolos(N);
	EXPECT_EQ(S.Pistas[0].EnPie, 1023 & ~3);
	V.M.LanzarBolaDelJugador(0, uint64(0x4ull) << 48, 0.0, false);
	V.M.RecolocarBolos(0);
	EXPECT_TRUE(V.M.PistaSinBola(0));
	EXPECT_EQ(S.Pistas[0].EnPie, 1023);
	ASSERT_TRUE(S.Pistas[0].Bola.Get());
	EXPECT_FALSE(S.Pistas[0].Bola.Get()->IsVisible());
	// Nine points past the last full ten make no lane.
	S.Interior.bolos.resize(19);
	V.M.MontarPistasDeBolos();
	EXPECT_EQ(S.Pistas.size(), 1u);
}

TEST(LocalesDelModo, OneBallFromTheThrowToTheReadyLane)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(40)}});
	V.Hora(20 * 60);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	PistaDeBolera& P = V.M.Visita.Pistas.at(0);
	const auto caido = [&](int32 I) { // 1 fully down
		return 2.0 * std::acos(std::min(std::abs(P.Bolos[I].Get()->GetComponentQuat().W), 1.0)) / 1.4660766;
	};
	const auto visible = [&](int32 I) { return P.Bolos[I].Get()->IsVisible() && P.Cabezas[I].Get()->IsVisible(); };

	// A strike: half down at 0.582 s, all swept at 3.91 s, and without a new frame the lane stays empty.
	V.M.LanzarBolaDelJugador(0, uint64(1023) << 48, 0.0, false);
	ASSERT_EQ(P.Derribados, 1023);
	V.M.ActualizarBolos(0.3f);
	EXPECT_NEAR(caido(4), 0.0, 1e-6);
	EXPECT_TRUE(P.Bola.Get()->IsVisible());
	V.M.ActualizarBolos(0.282143f);
	for (int32 I = 0; I < 10; ++I) EXPECT_NEAR(caido(I), 0.5, 1e-3) << I;
	V.M.ActualizarBolos(3.91f - 0.582143f);
	EXPECT_EQ(P.EnPie, 0);
	EXPECT_FALSE(visible(0));
	EXPECT_FALSE(V.M.PistaSinBola(0));
	V.M.ActualizarBolos(2.5f);
	EXPECT_TRUE(V.M.PistaSinBola(0));
	EXPECT_EQ(P.EnPie, 0);
	EXPECT_FALSE(visible(9));

	// A 1 s frame from 0.3 s to 1.3 s hides the ball and shows the hit pins fully down at once;
	// the pins left standing are untouched, and the new frame sets all ten up at the end.
	V.M.RecolocarBolos(0);
	V.M.LanzarBolaDelJugador(0, uint64(0x7) << 48, 0.0, true);
	V.M.ActualizarBolos(0.3f);
	V.M.ActualizarBolos(1.0f);
	EXPECT_FALSE(P.Bola.Get()->IsVisible());
	for (int32 I = 0; I < 3; ++I) EXPECT_NEAR(caido(I), 1.0, 1e-3) << I;
	EXPECT_NEAR(caido(3), 0.0, 1e-6);
	EXPECT_TRUE(visible(0));
	V.M.ActualizarBolos(6.0f);
	EXPECT_TRUE(V.M.PistaSinBola(0));
	EXPECT_EQ(P.EnPie, 1023);
	for (int32 I = 0; I < 10; ++I) EXPECT_TRUE(visible(I)) << I;

	// A ball hitting nothing only rolls: nothing is swept.
	V.M.LanzarBolaDelJugador(0, 0, 0.0, false);
	V.M.ActualizarBolos(7.0f);
	EXPECT_EQ(P.EnPie, 1023);

	// Freeing the lane halfway through a ball stops it at once and stands all ten up.
	ASSERT_TRUE(V.M.OcuparPista(0));
	V.M.MostrarTiroDeBolos(0, uint64(0x3ff) << 48, 0.0, false);
	V.M.AnimarBoleras(2.0f);
	ASSERT_LT(P.Tiempo, 3.0f);
	V.M.AnimarBoleras(2.0f);
	ASSERT_EQ(P.EnPie, 0);
	V.M.LiberarCalle(0);
	EXPECT_TRUE(V.M.BolosQuietos(0));
	EXPECT_EQ(P.EnPie, 1023);
	EXPECT_FALSE(P.EnUso);
	EXPECT_EQ(P.Ocupante, -1);
	EXPECT_FALSE(P.Bola.Get()->IsVisible());
	for (int32 I = 0; I < 10; ++I) EXPECT_TRUE(visible(I) && caido(I) < 1e-6) << I;
	for (const int32 N : {-1, 99}) V.M.LiberarCalle(N);
}

TEST(LocalesDelModo, PinsAreWhiteCylindersWithARedBandAndTheBallASphere)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(40)}});
	V.Hora(20 * 60);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	const PistaDeBolera& P = V.M.Visita.Pistas.at(0);
	const auto Tinte = [](const UStaticMeshComponent* C) {
		FLinearColor T(0, 0, 0, 0);
		EXPECT_TRUE(C->GetMaterial(0)->GetVectorParameterValue(FName("Tinte"), T));
		return T;
	};
	UStaticMeshComponent* Cuerpo = P.Bolos[0].Get();
	UStaticMeshComponent* Banda = P.Cabezas[0].Get();
	ASSERT_TRUE(Cuerpo && Banda && P.Bola.Get());
	EXPECT_EQ(Cuerpo->GetStaticMesh(), CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cylinder.Cylinder"));
	EXPECT_EQ(P.Bola.Get()->GetStaticMesh(), CargarActivo<UStaticMesh>("/Engine/BasicShapes/Sphere.Sphere"));
	EXPECT_TRUE(Tinte(Cuerpo).Equals(FLinearColor(0.92f, 0.92f, 0.90f, 1.f), 1e-5f));
	EXPECT_TRUE(Tinte(Banda).Equals(FLinearColor(0.75f, 0.04f, 0.04f, 1.f), 1e-5f));
	// The band rings the body below its top, a hair wider so that it shows.
	const FVector Ec = Cuerpo->GetComponentTransform().Scale3D, Eb = Banda->GetComponentTransform().Scale3D;
	EXPECT_GT(Eb.X, Ec.X);
	EXPECT_LT(Banda->GetComponentLocation().Z - P.BaseDeBolo[0].Z + Eb.Z * 50.0, Ec.Z * 100.0);
}

TEST(LocalesDelModo, TheNearestDoorGivesThePremisesKeyAndItsTown)
{
	Visitante V;
	Local Pronto = LocalDe(6, 1);
	Pronto.nombre = "Proxima apertura";
	V.Puertas({{FVector(0, 0, 0), Pronto}, {FVector(400, 0, 0), LocalDe(2, 1)}, {FVector(900, 0, 0), LocalDe(6)}}, 700);
	V.M.AldeaVista = V.Pueblo; // the home village's doors: town 0
	struct Caso { double X; uint64 Clave; };
	for (const Caso& C : {Caso{0, 701}, Caso{380, 701}, Caso{800, 702}})
	{
		uint64 Clave = 0;
		int32 Lugar = -1;
		ASSERT_TRUE(V.M.LocalMasCercano(V.Calle + FVector(C.X, 0, 0), Clave, Lugar)) << C.X;
		EXPECT_EQ(Clave, C.Clave) << C.X;
		EXPECT_EQ(Lugar, 0);
	}
	// A town that is not on the player's list gives nothing.
	V.M.AldeaVista = nullptr;
	uint64 Clave = 0;
	int32 Lugar = -1;
	EXPECT_FALSE(V.M.LocalMasCercano(V.Calle, Clave, Lugar));
}

TEST(LocalesDelModo, TheCandidateStandsBehindTheCounter)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6)}});
	V.Hora(13 * 60);
	// Outside premises there is no counter: nobody is spawned.
	V.M.MostrarEntrevistado(77, 34, "Ana Gil Ruiz");
	EXPECT_EQ(V.M.Dependiente, nullptr);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	AMulvoCuerpo* Antes = V.M.Dependiente;
	ASSERT_NE(Antes, nullptr);
	const FVector Sitio = Antes->GetActorLocation();
	const double Giro = Antes->GetActorRotation().Yaw;
	V.M.MostrarEntrevistado(77, 34, "Ana Gil Ruiz");
	ASSERT_NE(V.M.Dependiente, nullptr);
	EXPECT_NE(V.M.Dependiente, Antes);
	EXPECT_TRUE(Antes->IsPendingKill());
	EXPECT_LT(FVector::Dist(V.M.Dependiente->GetActorLocation(), Sitio), 1.0);
	EXPECT_NEAR(V.M.Dependiente->GetActorRotation().Yaw, Giro, 1e-6);
	EXPECT_EQ(V.M.Visita.NombreDelDependiente.Utf8(), "Ana Gil Ruiz");
}

TEST(LocalesDelModo, VillagersWhosePlanIsHereJoinTheRoom)
{
	struct Caso
	{
		const char* Nombre;
		TipoDeLocal Tipo;
		double Distancia;
		int32 Entradas, Personas;
	};
	const Caso Casos[] = {{"a bar 5 m away", 6, 500.0, 1, 1}, {"the bowling alley", 40, 500.0, 1, 2}, {"7 m away", 6, 700.0, 0, 0}};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		Visitante V;
		V.Puertas({{FVector(0, 0, 0), LocalDe(C.Tipo)}});
		V.Hora(20 * 60);
		AMulvoVida* Vida = V.M.Vida;
		ASSERT_NE(Vida, nullptr);
		ASSERT_TRUE(V.M.UsarLocal(V.C));
		VisitaAlLocal& S = V.M.Visita;
		mulvo::escena::Vecino Vecino;
		Vecino.Nombre = "Remedios", Vecino.Edad = 61, Vecino.Semilla = 0xabc;
		Vida->Poblacion.Vecinos.assign(1, Vecino);
		SalidaDeOcio Plan;
		Plan.Plan = 0, Plan.EnCurso = 1, Plan.EnDestino = 1, Plan.Termina = 20 * 60 + 2;
		Plan.Destino = S.PuntoEnLaCalle + FVector(C.Distancia, 0, 0);
		Vida->PlanesDeVecino.assign(1, Plan);
		const size_t Antes = S.Agenda.size();
		for (int32 K = 0; K < 3; ++K) V.M.ActualizarEscenaDelLocal(0.05f);
		ASSERT_EQ(int32(S.Agenda.size() - Antes), C.Entradas);
		if (!C.Entradas) continue;
		const OcupanteDelLocal& E = S.Agenda.back();
		EXPECT_EQ(E.vecino, 0);
		EXPECT_EQ(E.personas, C.Personas);
		EXPECT_EQ(E.inicio, 20 * 60);
		EXPECT_EQ(E.fin, 20 * 60 + 5); // his activity ends sooner: five minutes at least
		EXPECT_EQ(E.semilla_del_vecino, 0xabcu);
		bool bConSuNombre = false;
		for (const CuerpoDeOcupante& B : S.Cuerpos)
			if (B.Ocupante == int32(S.Agenda.size() - 1) && B.Cuerpo.Get())
				bConSuNombre = bConSuNombre || (B.Edad == 61);
		EXPECT_TRUE(bConSuNombre);
	}

	// No free place: no entry.
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(6)}});
	V.Hora(20 * 60);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	VisitaAlLocal& S = V.M.Visita;
	VisitaDeLocal Lleno;
	Lleno.inicio = 0, Lleno.fin = 1440, Lleno.personas = int32(S.Interior.puestos.size());
	for (int32 I = 0; I < int32(S.Interior.puestos.size()); ++I) Lleno.puestos.push_back(I);
	S.Agenda.push_back(Lleno);
	mulvo::escena::Vecino Vecino;
	Vecino.Nombre = "Remedios", Vecino.Semilla = 0xabc;
	V.M.Vida->Poblacion.Vecinos.assign(1, Vecino);
	SalidaDeOcio Plan;
	Plan.Plan = 0, Plan.EnCurso = 1, Plan.EnDestino = 1, Plan.Termina = 22 * 60;
	Plan.Destino = S.PuntoEnLaCalle;
	V.M.Vida->PlanesDeVecino.assign(1, Plan);
	const size_t Antes = S.Agenda.size();
	V.M.ActualizarEscenaDelLocal(0.05f);
	EXPECT_EQ(S.Agenda.size(), Antes);
}

TEST(LocalesDelModo, TheBowlingPanelAndTheAim)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(40)}});
	V.Hora(17 * 60);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	// Unpaid: a free lane is only offered; paid, E at its head starts the game.
	const int32 Libre = V.M.PistaLibreCercana(V.Peon()->GetActorLocation(), 1e8);
	ASSERT_GE(Libre, 0);
	const FVector Cabeza = V.M.InicioDePistaDeBolos(Libre) + FVector(0, 0, 110);
	V.Poner(Cabeza);
	if (V.M.PistaLibreCercana(Cabeza, 120.0) == Libre && FVector::Dist2D(Cabeza, V.M.Visita.Mostrador) > 260.0)
	{
		EXPECT_EQ(V.M.IndicacionDeLocal(Cabeza), FString("La partida se paga en el mostrador"));
		V.C->PartidasPagadas = 1;
		EXPECT_EQ(V.M.IndicacionDeLocal(Cabeza), FString::Printf("E  jugar a los bolos en la pista %d", Libre + 1));
		ASSERT_TRUE(V.M.UsarLocal(V.C));
	}
	else
	{
		V.C->PartidasPagadas = 1;
		ASSERT_TRUE(V.C->EmpezarBolos(Libre));
	}
	ASSERT_TRUE(V.C->JugandoBolos);
	EXPECT_TRUE(V.M.Visita.Pistas[size_t(Libre)].EnUso);
	TArray<FString> L;
	V.C->TextoDeBolos(L);
	ASSERT_EQ(L.Num(), 9);
	EXPECT_EQ(L[0], FString::Printf("Bolos · pista %d", Libre + 1));
	EXPECT_EQ(L[2], FString("Aun no has tirado"));
	EXPECT_EQ(L[3], FString("Colocacion: al centro  (A/D)"));
	V.C->ColocacionDeBolos = -3.4f;
	V.C->EstadoDeTiro = 1;
	V.C->CargaDeBolos = 0.5f;
	V.C->TextoDeBolos(L);
	EXPECT_EQ(L[3], FString("Colocacion: 3.4 cm a la izquierda  (A/D)"));
	EXPECT_EQ(L[6], FString("Fuerza: [||||||||||..........] 50 % (unos 6.5 m/s)"));
	EXPECT_EQ(L[7], FString("Suelta cuando la fuerza este bien"));
	// The tenth frame's number stays 10 once the game is over.
	V.C->TiradasDeBolos.assign(12, 10);
	V.C->TextoDeBolos(L);
	EXPECT_EQ(L[1].Utf8().rfind("Marco 10 · ", 0), 0u) << *L[1];
	EXPECT_NE(L[1].Utf8().find("300 puntos"), std::string::npos);
	// The aim line runs 285 along the lane from 250 ahead; none while the ball rolls.
	FVector A, B;
	V.C->EstadoDeTiro = 0;
	ASSERT_TRUE(V.C->LineaDeTiroDeBolos(A, B));
	EXPECT_NEAR(B.Y - A.Y, 285.0, 1e-6);
	V.C->EstadoDeTiro = 2;
	EXPECT_FALSE(V.C->LineaDeTiroDeBolos(A, B));
	// Holding the move input fully from the centre reaches the placement limit after about 1.06 s.
	V.C->EstadoDeTiro = 0;
	V.C->ColocacionDeBolos = 0.f;
	V.M.UltimoDelta = 0.01f;
	int32 Pasos = 0;
	while (V.C->ColocacionDeBolos < 42.45f && Pasos < 1000) V.C->MoverEnLaPista(0.0, 1.0), ++Pasos;
	EXPECT_NEAR(Pasos * 0.01, 1.06, 0.015);
	for (int32 K = 0; K < 100; ++K) V.C->MoverEnLaPista(1.0, 1.0);
	EXPECT_FLOAT_EQ(V.C->ColocacionDeBolos, 42.45f);
	EXPECT_FLOAT_EQ(V.C->EfectoDeBolos, 0.6f);
}

TEST(LocalesDelModo, ABowlingGameFromTheThrowToTheCard)
{
	Visitante V;
	V.Puertas({{FVector(0, 0, 0), LocalDe(40)}});
	V.Hora(17 * 60);
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	const int32 Pista = V.M.PistaLibreCercana(V.Peon()->GetActorLocation(), 1e9);
	ASSERT_GE(Pista, 0);
	// Without a paid game, and during one, a lane is refused without a word.
	V.C->AvisoActual = "";
	EXPECT_FALSE(V.C->EmpezarBolos(Pista));
	EXPECT_TRUE(V.C->AvisoActual.IsEmpty());
	V.C->PartidasPagadas = 1;
	ASSERT_TRUE(V.C->EmpezarBolos(Pista));
	EXPECT_FALSE(V.C->EmpezarBolos(Pista));

	// At full charge the player stands 250 ahead, 92 up, looking 14 degrees down.
	const FVector S = V.M.InicioDePistaDeBolos(Pista);
	V.C->ColocarVistaDeBolos(1.f);
	EXPECT_NEAR(V.Peon()->GetActorLocation().Y - S.Y, 250.0, 1e-3);
	EXPECT_NEAR(V.Peon()->GetActorLocation().Z - S.Z, 92.0, 1e-3);
	EXPECT_NEAR(V.C->GetControlRotation().Pitch, -14.0, 1e-3);
	// The aim stops at 8 degrees either way and is left alone while the ball rolls.
	V.C->ApuntarBolos(1000.f);
	EXPECT_FLOAT_EQ(V.C->PunteriaDeBolos, 8.f);
	V.C->ApuntarBolos(-1000.f);
	EXPECT_FLOAT_EQ(V.C->PunteriaDeBolos, -8.f);
	V.C->ApuntarBolos(100.f);
	EXPECT_FLOAT_EQ(V.C->PunteriaDeBolos, -4.f);

	// One ball from the key: charge, release, the lane, the way back; the ball is on the sheet.
	V.C->PulsarLanzar();
	EXPECT_EQ(V.C->EstadoDeTiro, 1);
	V.C->AvanzarTiroDeBolos(0.45f);
	EXPECT_NEAR(V.C->CargaDeBolos, 0.5f, 1e-4);
	V.C->SoltarLanzar();
	EXPECT_EQ(V.C->EstadoDeTiro, 2);
	V.C->ApuntarBolos(100.f);
	EXPECT_FLOAT_EQ(V.C->PunteriaDeBolos, -4.f);
	for (int32 I = 0; I < 2000 && V.C->EstadoDeTiro != 0; ++I)
	{
		V.M.ActualizarBolos(0.05f);
		V.C->AvanzarTiroDeBolos(0.05f);
	}
	EXPECT_EQ(V.C->EstadoDeTiro, 0);
	ASSERT_EQ(V.C->TiradasDeBolos.size(), 1u);
	EXPECT_EQ(V.C->TirosDeBolos, 1);

	// What the player is told of a ball: a strike in an early frame, but ten at the tenth's first ball counted,
	// and ten after a gutter ball (a spare).
	struct Aviso { std::vector<int32> Antes; uint16 Caen; bool Canal; const char* Texto; uint16 EnPie = 0; };
	const Aviso Avisos[] = {
	    {{}, 1023, false, "\xC2\xA1Pleno!"},
	    {std::vector<int32>(18, 0), 1023, false, "10 bolos (a 7.0 m/s)"},
	    {{3}, 0x078, false, "4 bolos (a 7.0 m/s)"},
	    {{0}, 1023, false, "10 bolos (a 7.0 m/s)", 1023},
	    {{}, 0, true, "Al canal"},
	};
	for (const Aviso& A : Avisos)
	{
		SCOPED_TRACE(A.Texto);
		V.C->TiradasDeBolos = A.Antes;
		V.C->BolosEnPie = A.EnPie ? A.EnPie : A.Antes.size() % 2 == 1 ? uint16(0x3F8) : uint16(1023);
		V.C->EstadoDeTiro = 2;
		V.C->TiempoDeTiro = 2.4f;
		V.C->TiroDeBolosEnCurso = {};
		V.C->TiroDeBolosEnCurso.Derribados = A.Caen;
		V.C->TiroDeBolosEnCurso.AlCanal = A.Canal;
		V.C->TiroDeBolosEnCurso.Velocidad = 700.f;
		V.C->AvanzarTiroDeBolos(0.f);
		EXPECT_EQ(V.C->AvisoActual.Utf8(), A.Texto);
		EXPECT_EQ(V.C->EstadoDeTiro, 3);
	}

	// Leaving in the first frame says frame 1; the paid game is kept and the lane is free again.
	V.C->TiradasDeBolos.clear();
	V.C->DejarLosBolos();
	EXPECT_EQ(V.C->AvisoActual.Utf8(), "Dejas la partida en el marco 1 con 0");
	EXPECT_FALSE(V.C->JugandoBolos);
	EXPECT_EQ(V.C->PartidasPagadas, 1);
	EXPECT_FALSE(V.M.Visita.Pistas[size_t(Pista)].EnUso);

	// The card of a finished game: the skill rises by the score, the paid games never below 0.
	struct Cierre { std::vector<int32> Bolas; uint8 Antes, Despues; int32 Pagadas; const char* Final; };
	const Cierre Cierres[] = {
	    {std::vector<int32>(20, 3), 10, 12, 1, "60. Te quedan 0 partidas pagadas."},
	    {std::vector<int32>(20, 2), 10, 11, 0, "40. Te quedan 0 partidas pagadas."},
	    {std::vector<int32>(12, 10), 10, 14, 3, "300. Te quedan 2 partidas pagadas."},
	    {std::vector<int32>(12, 10), 99, 100, 1, "300. Te quedan 0 partidas pagadas."},
	};
	for (const Cierre& C : Cierres)
	{
		SCOPED_TRACE(C.Final);
		V.C->PartidasPagadas = std::max(C.Pagadas, 1);
		ASSERT_TRUE(V.C->EmpezarBolos(Pista));
		V.C->PartidasPagadas = C.Pagadas;
		V.C->Actividades.habilidad[6] = C.Antes;
		V.C->TiradasDeBolos = C.Bolas;
		V.C->CerrarPartidaDeBolos(false);
		EXPECT_EQ(V.C->Actividades.habilidad[6], C.Despues);
		EXPECT_TRUE(V.C->Actividades.Conoce(153));
		EXPECT_EQ(V.C->TituloDelDialogo.Utf8(), "Partida de bolos");
		EXPECT_TRUE(V.C->TextoDelDialogo.Utf8().ends_with(C.Final)) << V.C->TextoDelDialogo.Utf8();
		EXPECT_FALSE(V.C->JugandoBolos);
	}

	// The use key plays the rest of a game and closes it as summarised.
	V.C->PartidasPagadas = 1;
	ASSERT_TRUE(V.C->EmpezarBolos(Pista));
	V.C->MenuAbierto = false;
	V.C->PulsarUsar();
	EXPECT_FALSE(V.C->JugandoBolos);
	EXPECT_NE(V.C->TextoDelDialogo.Utf8().find(" (resumida). Te quedan 0 partidas pagadas."), std::string::npos) << V.C->TextoDelDialogo.Utf8();
}

TEST(LocalesDelModo, WalkingToTheDoorsOfAKind)
{
	Visitante V;
	V.Puertas({{FVector(1000, 0, 0), LocalDe(6)}, {FVector(2000, 0, 0), LocalDe(6)}, {FVector(3000, 0, 0), LocalDe(2)}});
	int32 Ambos = -1;
	for (int32 Mi = 0; Mi < 1440 && Ambos < 0; ++Mi)
		if (oficio_abierto(2, 0, Mi) && oficio_abierto(6, 0, Mi)) Ambos = Mi;
	ASSERT_GE(Ambos, 0);
	V.Hora(Ambos);
	struct Caso { const char* Tipo; int32 Indice; double X; };
	for (const Caso K : {Caso{"*", 99, 3000}, Caso{"*", -4, 1000}, Caso{"bar", 1, 2000}, Caso{"BAR", 7, 2000}, Caso{"pan", 0, 3000}})
	{
		V.Poner(V.Calle);
		ASSERT_TRUE(V.M.IrAlLocal(K.Tipo, K.Indice, false, 500.0)) << K.Tipo;
		EXPECT_NEAR(V.Peon()->GetActorLocation().X, V.Calle.X + K.X + 500.0, 1e-6) << K.Tipo << " " << K.Indice;
		EXPECT_NEAR(V.Peon()->GetActorLocation().Z, V.Calle.Z + 110.0, 1e-6);
		EXPECT_NEAR(V.C->GetControlRotation().Pitch, 8.0, 1e-9);
		EXPECT_FALSE(V.M.EnElLocal);
	}
	EXPECT_FALSE(V.M.IrAlLocal("zzz", 0, false, 170.0));
	EXPECT_FALSE(V.M.IrAlLocal("", 0, false, 170.0));
	// Through the console: 5 m off without entering, then 1.7 m off and in.
	V.Poner(V.Calle);
	Ejecutar(V.W.Mundo, "mulvo.IrAlLocal * 0 5");
	EXPECT_NEAR(V.Peon()->GetActorLocation().X, V.Calle.X + 1500.0, 1e-6);
	EXPECT_FALSE(V.M.EnElLocal);
	Ejecutar(V.W.Mundo, "mulvo.IrAlLocal * 0 entrar");
	EXPECT_TRUE(V.M.EnElLocal);
	EXPECT_NEAR(V.M.Visita.PuntoEnLaCalle.X, V.Calle.X + 1170.0, 1e-6);
	// At night the bakeries are still found by kind, and give the closed notice; "*" finds only what is open.
	int32 Noche = -1;
	for (int32 Mi = 0; Mi < 1440 && Noche < 0; ++Mi)
		if (!oficio_abierto(2, 0, Mi) && !oficio_abierto(6, 0, Mi)) Noche = Mi;
	ASSERT_GE(Noche, 0);
	V.Hora(Noche);
	ASSERT_TRUE(V.M.IrAlLocal("panaderia", 0, true, 170.0));
	EXPECT_FALSE(V.M.EnElLocal);
	EXPECT_TRUE(V.C->AvisoActual.Utf8().rfind("Horno Santa Ana esta cerrado a las ", 0) == 0) << *V.C->AvisoActual;
	EXPECT_FALSE(V.M.IrAlLocal("*", 0, false, 170.0));
}

TEST(LocalesDelModo, TheTestDoorAndThePush)
{
	Visitante V;
	V.Hora(12 * 60);
	V.Poner(V.Calle);
	EXPECT_FALSE(V.M.LocalDePrueba("zzz"));
	EXPECT_FALSE(V.M.Visita.HayPuertaDePrueba);
	ASSERT_TRUE(V.M.LocalDePrueba("bar"));
	ASSERT_TRUE(V.M.EnElLocal);
	EXPECT_EQ(V.M.Visita.Clave, 0);
	V.M.SalirDelLocal(V.C);
	// E near the spot keeps finding the test door.
	ASSERT_TRUE(V.M.UsarLocal(V.C));
	EXPECT_TRUE(V.M.EnElLocal);
	V.M.SalirDelLocal(V.C);
	// The halls that no shop front holds are made directly.
	ASSERT_TRUE(V.M.LocalDePrueba("piscina"));
	EXPECT_EQ(V.M.Visita.Datos.tipo, 42);
	EXPECT_EQ(V.M.Visita.Interior.clase_de_interior, ClaseDeInterior::Piscina);
	V.M.SalirDelLocal(V.C);

	// On a floor, a wall 10 m ahead along +x: the walker stops just before it, on the floor.
	const FVector Inicio = V.Calle + FVector(0, 30000, 0);
	V.Poner(Inicio);
	AStaticMeshActor* Suelo = V.W.Mundo->SpawnActor<AStaticMeshActor>(Inicio + FVector(0, 0, -150), FRotator());
	Suelo->GetStaticMeshComponent()->SetStaticMesh(CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
	Suelo->SetActorScale3D(FVector(60, 20, 1));
	AStaticMeshActor* Pared = V.W.Mundo->SpawnActor<AStaticMeshActor>(Inicio + FVector(1000 + 50, 0, 0), FRotator());
	Pared->GetStaticMeshComponent()->SetStaticMesh(CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
	Pared->SetActorScale3D(FVector(1, 10, 10));
	Ejecutar(V.W.Mundo, FString::Printf("mulvo.Empujar %.0f %.0f", Inicio.X + 3000.0, Inicio.Y).Utf8().c_str());
	const double X = V.Peon()->GetActorLocation().X - Inicio.X;
	EXPECT_LT(X, 1000.0);
	EXPECT_GT(X, 1000.0 - 50.0 - 60.0);
	const double Medio = Cast<ACharacter>(V.Peon())->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	EXPECT_NEAR(V.Peon()->GetActorLocation().Z, Inicio.Z - 100.0 + Medio + 2.0, 1e-3);
	// Off any ground a long push keeps its height and ends after 10 km of steps.
	V.Poner(Inicio + FVector(0, 10000, 0));
	Ejecutar(V.W.Mundo, FString::Printf("mulvo.Empujar %.0f %.0f", Inicio.X, Inicio.Y + 10000.0 + 5.0e6).Utf8().c_str());
	EXPECT_NEAR(V.Peon()->GetActorLocation().Y - Inicio.Y - 10000.0, 1.0e6, 1.0);
	EXPECT_NEAR(V.Peon()->GetActorLocation().Z, Inicio.Z, 1e-6);
}

TEST(LocalesDelModo, TheNearestLeisurePremisesIsAnOpenDoorOfItsKindWithin800m)
{
	Visitante V;
	// A shut bar at the spot, a bakery, a cafe (a bar for leisure) 50 m on and a restaurant 900 m on.
	V.Puertas({{FVector(0, 0, 0), LocalDe(6, 1)}, {FVector(2000, 0, 0), LocalDe(2)}, {FVector(5000, 0, 0), LocalDe(7)}, {FVector(90000, 0, 0), LocalDe(8)}});
	const PuertaDeLocal* Cafe = nullptr;
	for (const PuertaDeLocal& D : V.Pueblo->Puertas)
		if (D.Datos.tipo == 7) Cafe = &D;
	ASSERT_NE(Cafe, nullptr);
	FVector Puerta, Frente;
	ASSERT_TRUE(V.M.LocalDeOcioMasCercano(15, V.Calle, Puerta, Frente));
	EXPECT_EQ(Puerta, FVector(Cafe->Posicion[0], Cafe->Posicion[1], Cafe->Posicion[2]));
	EXPECT_EQ(Frente, FVector(Cafe->Frente[0], Cafe->Frente[1], Cafe->Frente[2]));
	EXPECT_FALSE(V.M.LocalDeOcioMasCercano(16, V.Calle, Puerta, Frente));
	EXPECT_TRUE(V.M.LocalDeOcioMasCercano(16, V.Calle + FVector(20000, 0, 0), Puerta, Frente));
	EXPECT_FALSE(V.M.LocalDeOcioMasCercano(0, V.Calle, Puerta, Frente));
}

// The runner's --exec lines run before the first frame: a visit opened there lives through the start
// that follows (the village's streets land and the cells under them are built again, the ground rises
// under the house) and through any later cell built under the room; a new game ends it first.
TEST(LocalesDelModo, AVisitOpenedOnTheFirstFrameSurvivesTheStart)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& M = *W.Modo;
	AMulvoPlayerController* C = Cast<AMulvoPlayerController>(W.Mundo->GetFirstPlayerController());
	ASSERT_TRUE(C && M.Casa);
	const FVector EnCasa = W.Peon()->GetActorLocation();
	M.HoraDelDia = 12.0;
	ASSERT_TRUE(M.LocalDePrueba("bar"));
	ASSERT_TRUE(M.EnElLocal);
	const FVector Dentro = W.Peon()->GetActorLocation();
	ASSERT_LT(Dentro.Z, EnCasa.Z - 2000.0);
	const auto SigueDentro = [&](const char* Cuando) {
		EXPECT_TRUE(M.EnElLocal) << Cuando;
		EXPECT_TRUE(M.LocalVista) << Cuando;
		EXPECT_LT(FVector::Dist2D(W.Peon()->GetActorLocation(), M.Visita.Salida), 250.0) << Cuando;
		EXPECT_NEAR(W.Peon()->GetActorLocation().Z, M.Visita.Origen.Z + 110.0, 150.0) << Cuando;
	};
	// The first seconds of the game.
	for (int32 I = 0; I < 16; ++I) W.Mundo->Tick(0.25f);
	SigueDentro("tras el arranque");
	// The village's streets change: every cell around the works is built again, the one under the room too.
	ASSERT_TRUE(M.ObrasDeCalle);
	auto Otra = std::make_shared<PlanDeCalles>(*M.ObrasDeCalle);
	Otra->Obras[0].BX += 5000;
	M.ObrasDeCalle = Otra;
	const int32 Residentes = M.NumeroDeCeldasResidentes();
	M.RegistrarCaminosDelPueblo(std::vector<mulvo::escena::EjeVia>(M.EjesDelPueblo.begin(), M.EjesDelPueblo.end()));
	ASSERT_LT(M.NumeroDeCeldasResidentes(), Residentes);
	M.ActualizarCeldasAlrededor(W.PosicionDelPeon(), 0, 0, W.Peon());
	SigueDentro("con las celdas rehechas");
	// The exit still answers: the player goes back to where he stood.
	ASSERT_TRUE(M.UsarLocal(C));
	EXPECT_FALSE(M.EnElLocal);
	EXPECT_LT(FVector::Dist(W.Peon()->GetActorLocation(), EnCasa), 1.0);

	// A new game while inside: the room goes first, and the player starts at home.
	ASSERT_TRUE(M.LocalDePrueba("bar"));
	ASSERT_TRUE(M.EnElLocal);
	C->NuevaPartida(0, 0);
	EXPECT_FALSE(M.EnElLocal);
	EXPECT_FALSE(M.LocalVista);
	EXPECT_FALSE(M.Dependiente);
	EXPECT_TRUE(M.LucesDeLocal.IsEmpty());
	EXPECT_GT(W.Peon()->GetActorLocation().Z, Dentro.Z + 2000.0);
}
