#include "mundo_de_prueba.h"

#include "Consola/MulvoVariables.h"
#include "Platform/Paths.h"
#include "Consola/lector_de_argumentos.h"
#include "MulvoWorldModule.h"
#include "Escena/comandos_del_modo.h"
#include "Escena/enlaces_y_peajes.h"
#include "Escena/tiempo_de_la_hora.h"
#include "Render/LightComponent.h"
#include "RedVial/peajes.h"
#include "Render/Material.h"
#include "Render/SkyRecords.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <limits>

using namespace mulvo::escena;
namespace cv = mulvo::consola;

namespace
{
	template <typename T> void Poner(TDeferredConsoleVariable<T>& V, T Valor)
	{
		V.Registrar();
		V.AsVariable()->Set(Valor);
	}

	// Every variable the clock and the sky read, back at its default after each test.
	struct VariablesDelCielo
	{
		~VariablesDelCielo()
		{
			Poner(cv::CVarVelocidadDelDia, cv::CVarVelocidadDelDia.GetDefault());
			Poner(cv::CVarDemo, cv::CVarDemo.GetDefault());
			Poner(cv::CVarNubes, cv::CVarNubes.GetDefault());
			Poner(cv::CVarNieve, cv::CVarNieve.GetDefault());
			Poner(cv::CVarAgua, cv::CVarAgua.GetDefault());
			Poner(cv::CVarTiempoDelDia, cv::CVarTiempoDelDia.GetDefault());
			Poner(cv::CVarExposicionMinima, cv::CVarExposicionMinima.GetDefault());
		}
	};

	void Ejecutar(const char* Nombre, std::initializer_list<const char*> Palabras, UWorld* Mundo)
	{
		TArray<FString> Args;
		for (const char* P : Palabras) Args.Add(P);
		// As the console runs it: the words the command declares are checked before its handler.
		if (!cv::ArgumentosValen(Nombre, Args, Mundo)) return;
		for (const cv::FFilaDeComando& F : cv::ComandosDelModoDeJuego())
			if (std::strcmp(F.Nombre, Nombre) == 0) return F.Manejador(Args, Mundo);
		FAIL() << Nombre;
	}

	std::shared_ptr<Curso> curso(uint64_t Semilla)
	{
		auto C = std::make_shared<Curso>();
		C->Semilla = Semilla;
		C->MesInicial = 1;
		C->DiaInicial = 10;
		return C;
	}
}

TEST(RelojDelModo, SettingTheHourKeepsTheDay)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	G->Dia = 4;
	struct Caso { double Pedida; double Hora; };
	for (const Caso C : {Caso{24.0, 0.0}, Caso{-0.5, 23.5}, Caso{6.5, 6.5}, Caso{49.5, 1.5}})
	{
		G->TemporizadorDelCielo = 0.f;
		EXPECT_EQ(G->PonerHora(C.Pedida), C.Hora);
		EXPECT_EQ(G->HoraDelDia, C.Hora);
		EXPECT_EQ(G->Dia, 4);
		EXPECT_EQ(G->TemporizadorDelCielo, 0.5f); // the next frame shows the new sky
	}
	// Waiting runs a day step for every midnight passed.
	G->PonerHora(20.0);
	EXPECT_EQ(G->AvanzarHoras(30.0), 2.0);
	EXPECT_EQ(G->Dia, 6);
	EXPECT_EQ(G->AvanzarHoras(-3.0), 2.0);
	EXPECT_EQ(G->Dia, 6);
	EXPECT_EQ(G->AvanzarHoras(std::numeric_limits<double>::quiet_NaN()), 2.0);
	G->Dia = std::numeric_limits<int32>::max() - 2;
	G->AvanzarHoras(1e300); // stops at the last day instead of spinning
	EXPECT_EQ(G->Dia, std::numeric_limits<int32>::max());
}

TEST(RelojDelModo, TheClockRunsStopsAndTurnsTheDay)
{
	VariablesDelCielo Restaurar;
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	G->HoraDelDia = 23.99;
	G->AvanzarReloj(1.2f); // 0.02 h at 60 simulated seconds per second
	EXPECT_EQ(G->Dia, 1);
	EXPECT_NEAR(G->HoraDelDia, 0.01, 1e-6);

	Poner(cv::CVarVelocidadDelDia, 0.f);
	EXPECT_EQ(G->VelocidadDelDia(), 0.0);
	const double Parada = G->HoraDelDia;
	for (int32 I = 0; I < 100; ++I) G->AvanzarReloj(1.f);
	EXPECT_EQ(G->HoraDelDia, Parada);
	EXPECT_EQ(G->Dia, 1);

	// The demo clock off: the clock stands and the fixed sky is applied once.
	Poner(cv::CVarVelocidadDelDia, 60.f);
	Poner(cv::CVarDemo, 0);
	G->AvanzarReloj(10.f);
	EXPECT_EQ(G->HoraDelDia, Parada);
	EXPECT_FALSE(G->CieloActivo);
	EXPECT_EQ(G->CieloActual, cielo_por_defecto());
	G->CieloActual.Nubes = 1;
	G->AvanzarReloj(10.f);
	EXPECT_EQ(G->CieloActual.Nubes, 1); // not applied again
}

TEST(RelojDelModo, TheSkyIsRecomputedTwiceASecondAndAtOnceAfterAJump)
{
	VariablesDelCielo Restaurar;
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	Poner(cv::CVarVelocidadDelDia, 0.f);
	G->PonerHora(18.0);
	G->AvanzarReloj(0.01f);
	EXPECT_EQ(G->CieloActual.ElevacionDelSol, 0); // no player and no scene: the equator
	EXPECT_EQ(G->CieloActual.AzimutDelSol, 27000);
	G->HoraDelDia = 12.0;
	G->AvanzarReloj(0.3f);
	EXPECT_EQ(G->CieloActual.AzimutDelSol, 27000); // not yet
	G->AvanzarReloj(0.3f);
	EXPECT_EQ(G->CieloActual.ElevacionDelSol, 9000);
	G->PonerHora(6.0);
	G->AvanzarReloj(0.01f);
	EXPECT_EQ(G->CieloActual.AzimutDelSol, 9000);
}

TEST(RelojDelModo, TheDaysWeatherDrivesTheSkyUntilAWeatherVariableIsTouched)
{
	VariablesDelCielo Restaurar;
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	TiempoDelCielo T;
	EXPECT_FALSE(G->TiempoDeLaHora(9.0, T)); // no course yet
	G->CursoDeLaPartida = curso(5);
	G->Dia = 40;
	ASSERT_TRUE(G->TiempoDeLaHora(9.0, T));
	const TiempoDelCielo DelDia = tiempo_del_curso_a_la_hora(*G->CursoDeLaPartida, 40, 9.0);
	EXPECT_EQ(T, DelDia);

	Poner(cv::CVarNubes, 151);
	TiempoDelCielo Intacto;
	Intacto.Temperatura = -999;
	EXPECT_FALSE(G->TiempoDeLaHora(9.0, Intacto));
	EXPECT_EQ(Intacto.Temperatura, -999);
	G->HoraDelDia = 9.0;
	G->TemporizadorDelCielo = 0.5f;
	G->AvanzarReloj(0.f);
	EXPECT_EQ(G->AjustesDelTiempo[3], 151);
	EXPECT_EQ(G->AjustesDelTiempo[5], 240); // the temperature stays under hand control too

	Poner(cv::CVarNubes, 150);
	G->TemporizadorDelCielo = 0.5f;
	G->AvanzarReloj(0.f);
	EXPECT_EQ(G->AjustesDelTiempo[3], DelDia.Nubes);
	EXPECT_EQ(G->AjustesDelTiempo[5], DelDia.Temperatura);
	Poner(cv::CVarTiempoDelDia, 0);
	EXPECT_FALSE(G->TiempoDeLaHora(9.0, T));
}

TEST(CieloDelModo, TheSkyActorsFollowTheSky)
{
	VariablesDelCielo Restaurar;
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	EXPECT_EQ(G.ExposicionMinimaAplicada, 0.f); // written at the world start
	Poner(cv::CVarExposicionMinima, 1.5f);

	G.AplicarCielo(cielo_a_la_hora(12.0, 603, TiempoDelCielo{}));
	EXPECT_EQ(G.Exposicion->Settings.AutoExposureMinBrightness, 1.5f);
	EXPECT_FALSE(G.AjustesDelCielo.Noche);
	EXPECT_NEAR(G.Sol->GetActorRotation().Pitch, -83.97, 1e-6);
	EXPECT_NEAR(G.Sol->GetLightComponent()->Intensity, G.AjustesDelCielo.Sol.Intensidad * 0.0001, 1e-3);
	EXPECT_TRUE(G.Sol->GetLightComponent()->IsVisible());
	EXPECT_FALSE(G.Luna->GetLightComponent()->IsVisible());
	EXPECT_EQ(G.Luna->GetLightComponent()->Intensity, 0.f);
	EXPECT_NEAR(G.LuzDeCielo->GetLightComponent()->Intensity, std::max((1000.0 - 150 * 0.6) * 0.001 * 2.5, 1.5), 1e-6);
	EXPECT_TRUE(G.LuzDeCielo->GetLightComponent()->bRealTimeCapture);
	EXPECT_NEAR(G.Niebla->GetComponent()->FogDensity, 3.912 / 40000 * 1000 * 0.0035, 1e-7);

	// Midnight: the sun is out, a faint blue light stays, the fog thickens.
	G.AplicarCielo(cielo_a_la_hora(0.0, 603, TiempoDelCielo{}));
	EXPECT_TRUE(G.AjustesDelCielo.Noche);
	EXPECT_FALSE(G.Sol->GetLightComponent()->IsVisible());
	EXPECT_TRUE(G.Luna->GetLightComponent()->IsVisible());
	EXPECT_NEAR(G.Luna->GetLightComponent()->Intensity, std::max(G.AjustesDelCielo.Luna.Intensidad * 14.0, 1.2), 1e-6);
	EXPECT_EQ(G.Niebla->GetComponent()->FogDensity, 0.012f);
	EXPECT_EQ(G.LuzDeCielo->GetLightComponent()->Intensity, 2.2f);
	EXPECT_FALSE(G.LuzDeCielo->GetLightComponent()->bRealTimeCapture);

	// Visibility 500 in the day caps the fog density.
	G.AplicarCielo(cielo_a_la_hora(12.0, 603, TiempoDelCielo{0, 0, 0, 150, 500, 240}));
	EXPECT_NEAR(G.AjustesDelCielo.Extincion, 7.824, 1e-9);
	EXPECT_NEAR(G.Niebla->GetComponent()->FogDensity, 0.0035, 1e-9);
}

TEST(CieloDelModo, TheGroundTakesTheWeatherWhenItChanges)
{
	VariablesDelCielo Restaurar;
	static const bool Registrado = (mulvo::RegistrarConsolaDeMulvoWorld(), true);
	(void)Registrado;
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_NE(G.Terreno, nullptr);
	const auto Paso = [&] {
		G.TemporizadorDelCielo = 0.5f;
		G.AvanzarReloj(0.f);
	};
	Poner(cv::CVarNieve, 20000);
	Paso();
	EXPECT_EQ(G.Terreno->TiempoAplicado().Nieve, 20000);
	float Cubierta = 0;
	ASSERT_NE(G.Terreno->GetMaterialTerreno(), nullptr);
	EXPECT_TRUE(G.Terreno->GetMaterialTerreno()->GetScalarParameterValue(FName("Cubierta"), Cubierta));
	EXPECT_FLOAT_EQ(Cubierta, 1.f);
	Poner(cv::CVarNieve, 0);
	Poner(cv::CVarAgua, 1500);
	Paso();
	EXPECT_EQ(G.Terreno->TiempoAplicado().Agua, 1500);
	EXPECT_TRUE(G.Terreno->GetMaterialTerreno()->GetScalarParameterValue(FName("Cubierta"), Cubierta));
	EXPECT_FLOAT_EQ(Cubierta, 0.5f);
	Poner(cv::CVarAgua, 0);
}

TEST(ComandosDelModo, HourDayCaptureAndRescue)
{
	VariablesDelCielo Restaurar;
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	Ejecutar("mulvo.Hora", {"6.5"}, M.Mundo);
	EXPECT_EQ(G.HoraDelDia, 6.5);
	Ejecutar("mulvo.Hora", {}, M.Mundo);
	EXPECT_EQ(G.HoraDelDia, 6.5);
	// A word is no hour: refused, and the clock stays.
	Ejecutar("mulvo.Hora", {"tarde"}, M.Mundo);
	EXPECT_EQ(G.HoraDelDia, 6.5);

	struct CasoDia { int32 Hoy; const char* Arg; int32 Dia; };
	// A jump goes no further than the 34 years the town plans are replayed over: one past them is refused, as a
	// word is, and today stays.
	for (const CasoDia C : {CasoDia{10, "+3", 13}, CasoDia{10, "-4", 0}, CasoDia{10, "7", 7}, CasoDia{10, "12410", 12410}, CasoDia{10, "12411", 10},
	                        CasoDia{10, "2147483647", 10}, CasoDia{12000, "+410", 12410}, CasoDia{12000, "+411", 12000}, CasoDia{2147483000, "+2000", 2147483000},
	                        CasoDia{10, "+99999999999", 10}, CasoDia{10, "-99999999999", 0},
	                        CasoDia{10, "99999999999999999999", 10}, CasoDia{10, "abc", 10}, CasoDia{10, "7x", 10}})
	{
		G.Dia = C.Hoy;
		Ejecutar("mulvo.Dia", {C.Arg}, M.Mundo);
		EXPECT_EQ(G.Dia, C.Dia) << C.Arg;
	}
	Ejecutar("mulvo.Dia", {}, M.Mundo);
	EXPECT_EQ(G.Dia, 10);
	G.Dia = 12410;
	// The clock itself passes that day's midnight.
	G.HoraDelDia = 23.5;
	G.AvanzarHoras(1.0);
	EXPECT_EQ(G.Dia, 12411);
	EXPECT_DOUBLE_EQ(G.HoraDelDia, 0.5);
	G.HoraDelDia = 0.0;

	// None pending from an earlier test of the same run.
	AMulvoPrimeraEscenaGameMode::MomentoDeCaptura = -1.f;
	Ejecutar("mulvo.Captura", {"60"}, M.Mundo);
	EXPECT_EQ(AMulvoPrimeraEscenaGameMode::MomentoDeCaptura, -1.f);
	Ejecutar("mulvo.Captura", {"60", "x.png"}, M.Mundo);
	EXPECT_EQ(AMulvoPrimeraEscenaGameMode::MomentoDeCaptura, float(M.Mundo->GetTimeSeconds() + 60.0));
	// A name alone goes under the pictures of the saved folder.
	EXPECT_EQ(AMulvoPrimeraEscenaGameMode::RutaDeCaptura, FPaths::ScreenShotDir() + "x.png");
	AMulvoPrimeraEscenaGameMode::MomentoDeCaptura = -1.f;
	// Out of the pictures folder, or over a file that is no picture: refused, nothing scheduled.
	const std::string Notas = testing::TempDir() + "captura_notas_" + std::to_string(::getpid()) + ".txt";
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("mis notas"), Notas.c_str()));
	for (const std::string& Ruta : {Notas, std::string("../SaveGames/mulvo_local.save"), std::string("."), std::string("a/../../x.png")})
	{
		Ejecutar("mulvo.Captura", {"0", Ruta.c_str()}, M.Mundo);
		EXPECT_EQ(AMulvoPrimeraEscenaGameMode::MomentoDeCaptura, -1.f) << Ruta;
	}
	std::remove(Notas.c_str());

	struct CasoCaer { std::vector<const char*> Args; float Metros; float Segundos; };
	for (const CasoCaer& C : {CasoCaer{{}, 150.f, 0.f}, CasoCaer{{"20", "0"}, 60.f, 0.f}, CasoCaer{{"200", "3"}, 200.f, 3.f}, CasoCaer{{"90", "-5"}, 90.f, 0.f},
	                          CasoCaer{{"99999999", "0"}, 1000.f, 0.f}})
	{
		G.MomentoDelRescate = -1.f;
		TArray<FString> A;
		for (const char* P : C.Args) A.Add(P);
		for (const cv::FFilaDeComando& F : cv::ComandosDelModoDeJuego())
			if (std::strcmp(F.Nombre, "mulvo.Caer") == 0) F.Manejador(A, M.Mundo);
		EXPECT_EQ(G.ProfundidadDelRescate, C.Metros);
		EXPECT_EQ(G.MomentoDelRescate, float(M.Mundo->GetTimeSeconds() + C.Segundos));
	}
	// One number is the walking player's fall, not the rescue: he is lifted that many metres.
	G.MomentoDelRescate = -1.f;
	const double Z = M.Peon()->GetActorLocation().Z;
	Ejecutar("mulvo.Caer", {"5"}, M.Mundo);
	EXPECT_EQ(G.MomentoDelRescate, -1.f);
	EXPECT_DOUBLE_EQ(M.Peon()->GetActorLocation().Z, Z + 500.0);

	// Without a world, nothing.
	G.Dia = 1;
	Ejecutar("mulvo.Dia", {"9"}, nullptr);
	Ejecutar("mulvo.Hora", {"3"}, nullptr);
	EXPECT_EQ(G.Dia, 1);
	EXPECT_EQ(G.HoraDelDia, 0.0);
}

TEST(ComandosDelModo, RoadFeatureTeleports)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const int64 X = P.XMm - G.Origen.XMm, Y = P.YMm - G.Origen.YMm;
	// A motorway that ends 1 km east of the player at a national road, and a toll exit ramp to the north.
	EjeVia Autopista, Nacional, Rampa;
	Autopista.X0 = X - 6000000, Autopista.Y0 = Y, Autopista.X1 = X + 1000000, Autopista.Y1 = Y, Autopista.Clase = 0;
	Nacional.X0 = X + 1000000, Nacional.Y0 = Y, Nacional.X1 = X + 1000000, Nacional.Y1 = Y + 5000000, Nacional.Clase = 1;
	Rampa.X0 = X, Rampa.Y0 = Y + 500000, Rampa.X1 = X + 200000, Rampa.Y1 = Y + 500000, Rampa.Clase = 6, Rampa.Peaje = true;
	G.EjesPorPueblo[1] = {Autopista, Nacional, Rampa};

	const Celda C{mulvo::CeldaDeMm(P.XMm), mulvo::CeldaDeMm(P.YMm), 0};
	const std::vector<CandidatoDeEnlace> Enlaces = enlaces_de_autopista(G.EjesCercanos(C), double(X), double(Y));
	const std::vector<PeajeDeSalida> Peajes = peajes_de_salida_cercanos(G.EjesCercanos(C), double(X), double(Y));
	ASSERT_FALSE(Enlaces.empty());
	ASSERT_FALSE(Peajes.empty());

	// Out of range: the player stays where he is.
	EXPECT_FALSE(G.IrAlEnlace(-1));
	EXPECT_FALSE(G.IrAlEnlace(int32(Enlaces.size())));
	EXPECT_FALSE(G.IrAlPeajeDeSalida(-1));
	EXPECT_FALSE(G.IrAlPeajeDeSalida(int32(Peajes.size())));
	EXPECT_EQ(M.PosicionDelPeon().XMm, P.XMm);
	EXPECT_EQ(M.PosicionDelPeon().YMm, P.YMm);

	// The nearest feature of each kind; the made-up ones are near, whatever roads the region adds.
	struct Caso { bool (AMulvoPrimeraEscenaGameMode::*Ir)(int32); VistaDeRasgo V; };
	const Caso Casos[] = {{&AMulvoPrimeraEscenaGameMode::IrAlEnlace, vista_del_enlace(Enlaces[0])},
	                      {&AMulvoPrimeraEscenaGameMode::IrAlPeajeDeSalida, vista_del_peaje(Peajes[0])}};
	for (const Caso& K : Casos)
	{
		ASSERT_TRUE((G.*K.Ir)(0));
		const FMulvoGlobalCoord Ahora = M.PosicionDelPeon();
		EXPECT_NEAR(double(Ahora.XMm - G.Origen.XMm), double(K.V.X), 1.0);
		EXPECT_NEAR(double(Ahora.YMm - G.Origen.YMm), double(K.V.Y), 1.0);
		// Standing on the ground built there, which stays as it is.
		EXPECT_NEAR(M.Peon()->GetActorLocation().Z,
			G.AlturaDelTerreno(double(Ahora.XMm), double(Ahora.YMm)) + 10.0 + AMulvoPrimeraEscenaGameMode::MitadDeAlturaDe(M.Peon()), 0.01);
		const double Guinada = std::atan2(double(K.V.MiraY - K.V.Y), double(K.V.MiraX - K.V.X)) * 57.29577951308232;
		EXPECT_NEAR(M.Mundo->GetFirstPlayerController()->GetControlRotation().Yaw, Guinada, 1e-3);
		M.Pasada(P); // back to the start
	}
	// The made-up junction is the nearest one: 1.3 km before it, 9 m to the left, a level view.
	EXPECT_EQ(Enlaces[0].X, double(X + 1000000));
	ASSERT_TRUE(G.IrAlEnlace(0));
	EXPECT_NEAR(M.Mundo->GetFirstPlayerController()->GetControlRotation().Pitch, 0.0, 1e-9);
}
