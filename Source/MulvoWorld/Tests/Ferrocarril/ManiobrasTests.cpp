#include "../Escena/mundo_de_prueba.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/maniobras.h"
#include "Ferrocarril/material_rodante.h"
#include "formacion_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The shunt of an "electrica-251" with 23 loaded cereal hoppers, ready to back onto them.
	struct Maniobra
	{
		EstadoDeManiobra M;
		EstadoDeConduccion Cabina;
		std::vector<std::string> Avisos;

		Maniobra()
		{
			const MaterialRodante& R = *material_rodante("electrica-251");
			M.carga = componer_mercancias(1, R, 1996, 15.0, true);
			M.locomotora = dinamica_de_locomotora_sola(R);
			empezar_maniobra(M, Cabina);
		}
		void Paso(double Dt, double T, bool Automatico) { paso_de_maniobra(M, Cabina, Dt, T, Automatico, Avisos); }
		// Frames until the stage changes; -1 when it has not changed after that many.
		int32_t HastaLaFase(uint8_t Fase, double Dt, double Ritmo, bool Automatico, int32_t Maximo)
		{
			for (int32_t I = 1; I <= Maximo; ++I)
			{
				Paso(Dt, Dt * Ritmo, Automatico);
				if (M.fase == Fase) return I;
			}
			return -1;
		}
	};
}

TEST(Maniobras, FiguresOfTheWholeTrainAndOfTheLocomotiveAlone)
{
	const MaterialRodante& R = *material_rodante("electrica-251");
	const CargaDeMercancias C = componer_mercancias(1, R, 1996, 15.0, true);
	const DinamicaDeTren Fila = dinamica_de_material(R, 0.0);
	const DinamicaDeTren T = dinamica_de_mercancias(R, C);
	EXPECT_DOUBLE_EQ(T.Masa, (138.0 + 1840.0) * 1000.0);
	EXPECT_DOUBLE_EQ(T.FuerzaMaxima, 380000.0);
	EXPECT_DOUBLE_EQ(T.Potencia, Fila.Potencia);
	EXPECT_DOUBLE_EQ(T.MasaAdherente, Fila.MasaAdherente);
	EXPECT_DOUBLE_EQ(T.VelocidadMaxima, 100.0 / 3.6);
	EXPECT_DOUBLE_EQ(T.ResistenciaA, 0.012 * T.Masa);
	EXPECT_DOUBLE_EQ(T.ResistenciaC, 0.324 * 23 + 3.888);
	EXPECT_DOUBLE_EQ(T.TiempoDeRespuesta, 6.0 + 2.3);
	EXPECT_DOUBLE_EQ(T.DeceleracionPlena, 0.5);
	const DinamicaDeTren L = dinamica_de_locomotora_sola(R);
	EXPECT_DOUBLE_EQ(L.Masa, 138000.0);
	EXPECT_DOUBLE_EQ(L.ResistenciaA, Fila.ResistenciaA) << "every other figure is the row's";
}

// The locomotive meets the wagons at a speed: the grade, its notice and what follows.
TEST(Maniobras, ContactGradedBySpeed)
{
	EXPECT_EQ(grado_de_contacto(5.0), 0);
	EXPECT_EQ(grado_de_contacto(5.01), 1);
	EXPECT_EQ(grado_de_contacto(10.0), 1);
	EXPECT_EQ(grado_de_contacto(10.5), 2);

	struct Caso
	{
		double KmH;
		std::string Aviso;
		uint8_t Fase;
		double Hueco;
		int32_t Suaves, Golpes, Descarrilos;
	};
	const Caso Casos[] = {
		{5.0, "Topes contra topes a 5.0 km/h", EnContacto, 0.0, 1, 0, 0},
		{2.0, "Topes contra topes a 2.0 km/h", EnContacto, 0.0, 1, 0, 0},
		{8.0, "Golpe a 8 km/h: la carga se mueve en los vagones", EnContacto, 0.0, 0, 1, 0},
		{10.5, "Choque contra los vagones a 10 km/h: se descarrila un eje. Vuelve a arrimar", Arrimando, 5.0, 0, 0, 1},
	};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(K.KmH);
		Maniobra S;
		S.Cabina.InversorAtras = true;
		S.Cabina.PuntoDeFreno = 0;
		S.M.HuecoDeManiobra = 0.0;
		S.M.marcha.velocidad = K.KmH / 3.6;
		S.Paso(0.001, 0.001, false);
		ASSERT_EQ(S.Avisos.size(), 1u);
		EXPECT_EQ(S.Avisos[0], K.Aviso);
		EXPECT_EQ(S.M.fase, K.Fase);
		EXPECT_EQ(S.M.HuecoDeManiobra, K.Hueco);
		EXPECT_EQ(S.M.marcha.velocidad, 0.0);
		EXPECT_EQ(S.M.enganches_suaves, K.Suaves);
		EXPECT_EQ(S.M.golpes, K.Golpes);
		EXPECT_EQ(S.M.descarrilos, K.Descarrilos);
		EXPECT_EQ(S.Cabina.FrenoDeUrgencia, K.Descarrilos == 1);
	}
}

TEST(Maniobras, StagesRunOnSimulatedTime)
{
	for (const double Ritmo : {1.0, 10.0})
	{
		SCOPED_TRACE(Ritmo);
		Maniobra S;
		S.M.fase = EnContacto;
		S.M.HuecoDeManiobra = 0.0;
		S.Cabina.InversorAtras = true;
		ASSERT_EQ(S.HastaLaFase(Husillo, 0.5, Ritmo, true, 1), 1);
		EXPECT_EQ(S.Avisos.back(), "el enganchador rosca el husillo");
		// 40 s, 20 s and 3 x 23 + 30 s of simulated time, each from the change before it.
		EXPECT_EQ(S.HastaLaFase(Mangas, 0.5, Ritmo, true, 1000), int32_t(std::ceil(40.0 / (0.5 * Ritmo))));
		EXPECT_EQ(S.Avisos.back(), "conecta las mangas del freno");
		EXPECT_EQ(S.HastaLaFase(PruebaDeFreno, 0.5, Ritmo, true, 1000), int32_t(std::ceil(20.0 / (0.5 * Ritmo))));
		EXPECT_EQ(S.Avisos.back(), "prueba de freno: la tuberia se carga hasta la cola");
		EXPECT_EQ(S.HastaLaFase(Formado, 0.5, Ritmo, true, 1000), int32_t(std::ceil(99.0 / (0.5 * Ritmo))));
		EXPECT_EQ(S.Avisos.back(), "tren formado: via libre");
		EXPECT_EQ(S.Avisos.size(), 4u);
		// The automatic driver holds the locomotive against the wagons meanwhile.
		EXPECT_EQ(S.Cabina.PuntoDeFreno, 4);
		EXPECT_EQ(S.M.HuecoDeManiobra, 0.0);
	}
}

// The player's levers: the reverser moves only standing with no traction, one press a quarter second.
TEST(Maniobras, ReverserAndLeverPresses)
{
	struct Caso
	{
		double Velocidad;
		int32_t Traccion;
		bool Cambia;
	};
	for (const Caso& K : {Caso{0.0, 0, true}, Caso{0.01, 0, true}, Caso{0.5, 0, false}, Caso{0.0, 2, false}})
	{
		SCOPED_TRACE(K.Velocidad);
		Maniobra S;
		S.Cabina.PuntoDeTraccion = K.Traccion;
		S.M.marcha.velocidad = K.Velocidad;
		S.M.reloj_de_repeticion = 1.f;
		S.M.eje_inversor = -1.f;
		S.Paso(0.0, 0.0, false);
		EXPECT_EQ(S.Cabina.InversorAtras, K.Cambia);
		EXPECT_EQ(S.Avisos, K.Cambia ? std::vector<std::string>{"Inversor atras"} : std::vector<std::string>{});
		EXPECT_EQ(S.M.eje_inversor, 0.f) << "cleared by the step";
	}

	// Pushing releases the brake notch by notch, then adds traction; pulling takes traction off,
	// brakes up to notch 5 and then sets the emergency brake. Presses closer than 0.25 s are one.
	Maniobra S;
	auto Palanca = [&S](float Eje, double Dt)
	{
		S.M.eje_palanca = Eje;
		S.Paso(Dt, 0.0, false);
		return std::pair{S.Cabina.PuntoDeFreno, S.Cabina.PuntoDeTraccion};
	};
	using Par = std::pair<int32_t, int32_t>;
	EXPECT_EQ(Palanca(1.f, 0.3), (Par{1, 0}));
	EXPECT_EQ(Palanca(1.f, 0.1), (Par{1, 0}));
	EXPECT_EQ(Palanca(1.f, 0.2), (Par{0, 0}));
	EXPECT_EQ(Palanca(1.f, 0.3), (Par{0, 1}));
	EXPECT_EQ(Palanca(-1.f, 0.3), (Par{0, 0}));
	for (int32_t I = 0; I < 5; ++I) Palanca(-1.f, 0.3);
	EXPECT_EQ(S.Cabina.PuntoDeFreno, 5);
	EXPECT_FALSE(S.Cabina.FrenoDeUrgencia);
	Palanca(-1.f, 0.3);
	EXPECT_TRUE(S.Cabina.FrenoDeUrgencia);
	Palanca(1.f, 0.3);
	Palanca(1.f, 0.3);
	Palanca(1.f, 0.3);
	Palanca(1.f, 0.3);
	Palanca(1.f, 0.3);
	EXPECT_EQ((Par{S.Cabina.PuntoDeFreno, S.Cabina.PuntoDeTraccion}), (Par{0, 0})) << "no traction under the emergency brake";
}

// The automatic driver from 150 m away: reverser back, a gentle coupling, the train formed (its
// braking curve does not allow for the brake's build-up, so the first approach may derail); after
// a derailment it stops, releases the emergency brake and backs on again.
TEST(Maniobras, TheAutomaticDriverCouplesGently)
{
	Maniobra S;
	EXPECT_EQ(S.M.HuecoDeManiobra, 150.0);
	EXPECT_EQ(S.Cabina.PuntoDeFreno, 2);
	ASSERT_GT(S.HastaLaFase(Formado, 1.0 / 30.0, 1.0, true, 30 * 900), 0);
	EXPECT_EQ(S.M.enganches_suaves, 1);
	EXPECT_EQ(S.M.golpes, 0);
	ASSERT_EQ(S.Avisos.size(), 5u + size_t(S.M.descarrilos));
	EXPECT_EQ(S.Avisos[size_t(S.M.descarrilos)].rfind("Topes contra topes a ", 0), 0u);
	EXPECT_TRUE(S.Cabina.InversorAtras);

	Maniobra D;
	D.Cabina.InversorAtras = true;
	D.Cabina.PuntoDeFreno = 0;
	D.M.HuecoDeManiobra = 0.0;
	D.M.marcha.velocidad = 12.0 / 3.6;
	D.Paso(0.01, 0.01, true);
	ASSERT_EQ(D.M.descarrilos, 1);
	EXPECT_EQ(D.M.HuecoDeManiobra, 5.0);
	ASSERT_GT(D.HastaLaFase(Husillo, 1.0 / 30.0, 1.0, true, 30 * 300), 0);
	EXPECT_EQ(D.M.descarrilos, 1);
	EXPECT_EQ(D.M.enganches_suaves, 1);
}

namespace
{
	// The game mode with one straight line of 6 km running east from the origin, driven outwards.
	struct LineaRecta
	{
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
		TArray<FString> Avisos;
		int32 Observador = -1;

		explicit LineaRecta(uint8 Ida = 1, uint8 Servicio = 9)
		{
			LineaDeTransporte L;
			L.Id = 77;
			L.Tipo = 1;
			L.NombreDeOrigen = "Villar";
			L.NombreDeDestino = "Cerrato";
			L.Trazado = {{double(GM.Origen.XMm), double(GM.Origen.YMm)}, {double(GM.Origen.XMm) + 6000000.0, double(GM.Origen.YMm)}};
			L.LongitudKm = 6.0;
			GM.LineasDeTransporte() = {L};
			GM.RedFerroviariaMontada = true;
			GM.Conduccion.Linea = 0;
			GM.Conduccion.Ida = Ida;
			GM.Conduccion.Posicion = 0.0;
			GM.FormacionConducida = mulvo::prueba::formacion_de_prueba(*material_rodante("electrica-251"));
			GM.FormacionConducida.servicio = Servicio;
			GM.FormacionConducida.ano = 1996;
			GM.ParadasConducidas = {0.3, 0.6, 1.0};
			GM.VistaDelTren = 4;
			Observador = FLog::AnadirObservador([this](const FString& T) { if (T.Contains("[MulvoAviso]")) Avisos.Add(T); });
		}
		~LineaRecta() { FLog::QuitarObservador(Observador); }
		bool Preparar(uint8 Sentido = 1)
		{
			VehiculoDeLinea V;
			V.sentido = Sentido;
			return GM.PrepararMercancias(GM.LineasDeTransporte()[0], V, true);
		}
	};
}

TEST(ManiobrasDelModo, AFreightTrainStandsApartAndIsFormedOnce)
{
	LineaRecta F;
	AMulvoPrimeraEscenaGameMode& GM = F.GM;
	ASSERT_TRUE(F.Preparar());
	EXPECT_TRUE(GM.Maniobra.mercancias);
	ASSERT_TRUE(GM.Maniobra.EnManiobra);
	ASSERT_NE(GM.LocoManiobra, nullptr);
	ASSERT_NE(GM.VagonesManiobra, nullptr);
	EXPECT_EQ(GM.ParadasConducidas, std::vector<double>{1.0});
	const CargaDeMercancias C = componer_mercancias(carga_del_tren(GM.FormacionConducida), *GM.FormacionConducida.material, 1996, 15.0, true);
	EXPECT_EQ(GM.Maniobra.carga.vagones, C.vagones);
	EXPECT_DOUBLE_EQ(GM.ParametrosDeConduccion.Masa, (138.0 + C.toneladas) * 1000.0);
	EXPECT_EQ(GM.VistaDelTren, 1);
	ASSERT_EQ(F.Avisos.Num(), 1);
	EXPECT_TRUE(F.Avisos[0].Contains(FString::Printf("Mercancias de %s: %d vagones, %.0f t. Maniobra: inversor atras (A)",
		std::string(nombre_de_carga(C.carga)).c_str(), C.vagones, C.toneladas)));

	// Both bodies on the line heading east, the locomotive 150 m ahead of the wagons, the whole
	// train on the line; the two bodies are the locomotive and the rest of one train.
	const FVector Vagones = GM.VagonesManiobra->GetActorLocation(), Loco = GM.LocoManiobra->GetActorLocation();
	EXPECT_NEAR(Loco.X - Vagones.X, 15000.0, 1.0);
	EXPECT_NEAR(Loco.Y, Vagones.Y, 1.0);
	EXPECT_NEAR(GM.LocoManiobra->GetActorRotation().Yaw, 0.0, 1e-6);
	EXPECT_GT(GM.VagonesManiobra->GetActorTransform().TransformPosition(GM.VagonesManiobra->LimitesDelCuerpo().Min).X, -1.0);
	EXPECT_GT(GM.LocoManiobra->LimitesDelCuerpo().Min.X, GM.VagonesManiobra->LimitesDelCuerpo().Max.X - 100.0) << "only the buffers meet";
	// The side view frames the locomotive itself, which stands ahead of its body's origin, not the wagons.
	GM.VistaActiva = true;
	GM.ActualizarVistaDelTren(GM.LocoManiobra, 0.f);
	const FBox Caja = GM.LocoManiobra->LimitesDelCuerpo();
	const FVector Camara = F.W.Peon()->GetActorLocation();
	EXPECT_GT(Camara.X, Loco.X + Caja.Min.X - 100.0);
	EXPECT_LT(Camara.X, Loco.X + Caja.Max.X + 700.0);
	EXPECT_NEAR(std::abs(Camara.Y - Loco.Y), 1500.0, 1.0) << "beside the track";

	int32 Frames = 0;
	while (GM.Maniobra.EnManiobra && Frames++ < 60 * 600) GM.ManiobrarLocomotora(1.f / 60.f, true);
	EXPECT_FALSE(GM.Maniobra.EnManiobra);
	EXPECT_EQ(GM.LocoManiobra, nullptr);
	EXPECT_EQ(GM.VagonesManiobra, nullptr);
	EXPECT_EQ(GM.VistaDelTren, 4);
	EXPECT_EQ(GM.Conduccion.PuntoDeFreno, 2);
	ASSERT_GE(F.Avisos.Num(), 7);
	EXPECT_TRUE(F.Avisos.Last().Contains(FString::Printf("Tren formado: %d vagones, %.0f t, %.0f m. Inversor adelante (D) y a su hora, via libre",
		C.vagones, C.toneladas, C.longitud)));
	const int32 Antes = F.Avisos.Num();
	GM.TerminarFormacion();
	EXPECT_EQ(F.Avisos.Num(), Antes) << "a second end does nothing";
}

TEST(ManiobrasDelModo, OnlyFreightTrainsAndBackwardsRuns)
{
	{
		LineaRecta F(1, 1);
		EXPECT_FALSE(F.Preparar());
		EXPECT_FALSE(F.GM.Maniobra.mercancias);
		EXPECT_EQ(F.GM.LocoManiobra, nullptr);
		EXPECT_EQ(F.GM.ParadasConducidas.size(), 3u);
		EXPECT_EQ(F.Avisos.Num(), 0);
	}
	// Running back from the far end, empty: the longest train by length, the bodies turned round.
	LineaRecta F(0);
	ASSERT_TRUE(F.Preparar(0));
	EXPECT_EQ(F.GM.Maniobra.carga.cargado, 0);
	const FVector Vagones = F.GM.VagonesManiobra->GetActorLocation(), Loco = F.GM.LocoManiobra->GetActorLocation();
	EXPECT_NEAR(Vagones.X - Loco.X, 15000.0, 1.0);
	EXPECT_GT(Vagones.X, 500000.0);
	EXPECT_NEAR(std::abs(F.GM.LocoManiobra->GetActorRotation().Yaw), 180.0, 1e-6);
}
