// What the walking player looks at in the running game, and the gestures on it.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Activos/puntos_de_uso.h"
#include "Consola/MulvoComandos.h"
#include "Consola/MulvoVariables.h"
#include "Console/ConsoleManager.h"
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/ShapeComponents.h"
#include "Platform/Time.h"
#include "Render/CameraComponent.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// The walker high above the village (nothing in the way), looking along +x.
	struct Mirada
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		FVector Ojo;
		Mirada()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			PC->GetPawn()->SetActorLocation(PC->GetPawn()->GetActorLocation() + FVector(0, 0, 20000));
			PC->SetControlRotation(FRotator(0, 0, 0));
			FRotator Giro;
			PC->PuntoDeVista(Ojo, Giro);
			purgar_puntos_de_uso();
		}
		~Mirada() { purgar_puntos_de_uso(); }
		// A console line of the hands' commands, words split at spaces.
		void Orden(const char* Linea)
		{
			TArray<FString> Palabras;
			FString(Linea).ParseIntoArray(Palabras, " ");
			const FString Nombre = Palabras[0];
			Palabras.RemoveAt(0);
			for (const auto& F : mulvo::consola::ComandosDeManos())
				if (Nombre == F.Nombre) F.Manejador(Palabras, M.Mundo);
		}
		AMulvoBulto* Bulto(uint8 Cosa, int32 N, const FVector& Donde)
		{
			return PC->CrearBulto(Cosa, N, FTransform(FRotator(), Donde), true);
		}
	};
}

TEST(MiradaDelControlador, TheFocusAndItsPrompt)
{
	Mirada T;
	EXPECT_EQ(T.PC->ActualizarMirada(), nullptr);
	EXPECT_FALSE(T.PC->Foco.HayFoco);
	AMulvoBulto* Troncos = T.Bulto(1, 6, T.Ojo + FVector(200, 0, 0));
	EXPECT_EQ(T.PC->ActualizarMirada(), Troncos);
	EXPECT_EQ(T.PC->Foco.Tipo, TipoDeFoco::Cosa);
	EXPECT_EQ(T.PC->Foco.Bulto.Get(), Troncos);
	FBox Caja;
	EXPECT_TRUE(T.PC->CajaDelFoco(Caja));
	EXPECT_EQ(T.PC->TextoDeUsoCercano(), "E  coger 6 troncos");
	const FString Texto = T.PC->TextoDeAccionCercana();
	EXPECT_TRUE(Texto.StartsWith("[")) << *Texto;
	EXPECT_TRUE(Texto.EndsWith("] arrastrar")) << *Texto;
	EXPECT_TRUE(Texto.Contains("]  coger 6 troncos  \xC2\xB7  [mantener ")) << *Texto;
	// The hold drags the 15 kg bundle.
	T.PC->MantenerUsar();
	EXPECT_EQ(T.PC->BultoArrastrado.Get(), Troncos);
	T.PC->SoltarAsa();
	// Looked at from aside, beyond the cone; switched off by the console variable.
	T.PC->SetControlRotation(FRotator(0, 30, 0));
	EXPECT_EQ(T.PC->ActualizarMirada(), nullptr);
	T.PC->SetControlRotation(FRotator(0, 0, 0));
	mulvo::consola::CVarMirada.Registrar();
	IConsoleManager::Get().FindConsoleVariable("mulvo.Mirada")->Set(0);
	EXPECT_EQ(T.PC->ActualizarMirada(), nullptr);
	IConsoleManager::Get().FindConsoleVariable("mulvo.Mirada")->Set(1);
	// Beyond 350 cm to its near surface nothing is picked.
	Troncos->SetActorLocation(T.Ojo + FVector(600, 0, 0));
	EXPECT_EQ(T.PC->ActualizarMirada(), nullptr);
}

TEST(MiradaDelControlador, SeatsAreFocusedWithinTheirHeights)
{
	struct Caso { float Altura; bool bAsiento; };
	for (const Caso& C : {Caso{34.f, false}, Caso{35.f, true}, Caso{60.f, true}, Caso{61.f, false}})
	{
		Mirada T;
		AActor* Banco = T.M.Mundo->SpawnActor<AActor>(FTransform());
		registrar_punto_de_uso(Banco, T.Ojo + FVector(150, 0, -C.Altura), FVector(0, 1, 0), C.Altura);
		T.PC->ActualizarMirada();
		EXPECT_EQ(T.PC->Foco.HayFoco && T.PC->Foco.EsAsiento, C.bAsiento) << C.Altura;
		if (!C.bAsiento) continue;
		EXPECT_EQ(T.PC->TextoDeUsoCercano(), "E  sentarse");
		EXPECT_TRUE(T.PC->TextoDeMantener().IsEmpty());
		EXPECT_NEAR(T.PC->Foco.GiroDeAsiento, 90.f, 1e-4);
		T.PC->PulsarUsar();
		EXPECT_TRUE(T.PC->GetPawn<AMulvoExplorador>()->EstaSentado);
		EXPECT_EQ(T.PC->AvisoActual, "Te sientas. E o cualquier paso te levanta");
		T.PC->SentarseOLevantarse();
		EXPECT_FALSE(T.PC->GetPawn<AMulvoExplorador>()->EstaSentado);
	}
}

TEST(MiradaDelControlador, DoorsLadderAndKick)
{
	Mirada T;
	// Two buckets at the own door: both hands are busy; one log: the door is left ajar.
	ASSERT_NE(T.M.Modo->Casa, nullptr);
	T.PC->Foco.HayFoco = true;
	T.PC->Foco.Tipo = TipoDeFoco::Puerta;
	T.PC->Foco.Casa = T.M.Modo->Casa;
	T.PC->PonerEnLaMano(2, 2);
	T.PC->MantenerUsar();
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("Llevas 2 cubos de agua con las dos manos: sueltalo (mantener ")) << *T.PC->AvisoActual;
	T.PC->PonerEnLaMano(1, 1);
	const float Antes = T.M.Modo->Casa->AnguloObjetivo;
	T.PC->MantenerUsar();
	EXPECT_NE(T.M.Modo->Casa->AnguloObjetivo, Antes);

	// A standing ladder with a log in the hands: only the two-hands notice.
	AMulvoEscalera* Escalera = T.M.Mundo->SpawnActor<AMulvoEscalera>(FTransform(FRotator(), T.Ojo + FVector(150, 0, 0)));
	Escalera->Construir(300.f, false);
	T.PC->EscaleraPuesta = Escalera;
	T.PC->UsarEscalera(Escalera);
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("Para subir hacen falta las dos manos")) << *T.PC->AvisoActual;
	EXPECT_FALSE(T.PC->GetPawn<AMulvoExplorador>()->Trepando);
	T.PC->RecogerEscalera(Escalera);
	EXPECT_FALSE(T.PC->EscaleraPuesta.IsValid());
	EXPECT_EQ(T.PC->AvisoActual, "Recoges la escalera y te la echas al hombro");

	// Kicks 0.8 s apart both act; a second one sooner does nothing.
	T.PC->Vida.VaciarLaMano();
	T.PC->Foco = FocoDeMirada{};
	T.PC->Patada();
	EXPECT_EQ(T.PC->AvisoActual, "Das una patada al aire");
	T.PC->AvisoActual = "";
	T.PC->UltimaPatada = FPlatformTime::Seconds() - 0.5;
	T.PC->Patada();
	EXPECT_EQ(T.PC->AvisoActual, "");
	T.PC->UltimaPatada = FPlatformTime::Seconds() - 0.8;
	const APawn* P = T.PC->GetPawn();
	AMulvoBulto* Verdura = T.Bulto(4, 3, P->GetActorLocation() + FVector(60, 0, -50));
	T.PC->Patada();
	EXPECT_EQ(T.PC->AvisoActual, "Le das una patada");
	EXPECT_NEAR(Verdura->GetCajaFisica()->GetPhysicsLinearVelocity().Size(), 700.0, 1e-6);
}

TEST(MiradaDelControlador, HintsPulsesAndFeelCommands)
{
	Mirada T;
	T.PC->DispositivoForzado = 1; // a pad in use
	T.PC->TablaDeControles.PistasVistas.clear();
	T.PC->PonerEnLaMano(2, 2);  // 20 kg: the load turns heavy once
	T.PC->ActualizarConsejos(0.1f);
	EXPECT_EQ(T.PC->VibracionesActivas(), 2);
	T.PC->ActualizarConsejos(0.1f);
	EXPECT_EQ(T.PC->VibracionesActivas(), 2);
	EXPECT_EQ(T.PC->TablaDeControles.PistasVistas, "pesado");
	EXPECT_NEAR(T.PC->TiempoDeConsejos, 0.1f, 1e-6); // shown on the first step, which set the timer back to 0
	// The next hint waits 7 s; then the focus's, never the same one twice.
	T.Bulto(3, 1, T.Ojo + FVector(200, 0, 0));
	T.PC->ActualizarMirada();
	T.PC->ActualizarConsejos(3.f);
	EXPECT_EQ(T.PC->TablaDeControles.PistasVistas, "pesado");
	T.PC->ActualizarConsejos(4.f);
	EXPECT_EQ(T.PC->TablaDeControles.PistasVistas, "mirar,pesado");
	T.Orden("mulvo.Sensacion pistas 1");
	EXPECT_TRUE(T.PC->TablaDeControles.PistasVistas.empty());
	EXPECT_EQ(T.PC->TiempoDeConsejos, 100.f);

	struct Caso { const char* Orden; float Grande; };
	for (const Caso& C : {Caso{"mulvo.Sacudir 9", 1.0f}, Caso{"mulvo.Sacudir -1", 0.35f}})
	{
		T.PC->Tick(10.f); // every pulse runs down
		T.Orden(C.Orden);
		EXPECT_FLOAT_EQ(T.PC->FuerzaDeVibracion(APlayerController::IzquierdoGrande), C.Grande) << C.Orden;
	}
	T.Orden("mulvo.Sensacion vibracion 0");
	T.PC->Tick(10.f);
	T.Orden("mulvo.Sacudir 2");
	EXPECT_EQ(T.PC->VibracionesActivas(), 0);

	// The wheel by console: opened with slow motion, a sector pushed, closed.
	T.Orden("mulvo.Rueda abrir");
	EXPECT_TRUE(T.PC->RuedaDeManoAbierta);
	EXPECT_EQ(T.PC->SeleccionDeRueda, 2);
	EXPECT_FLOAT_EQ(T.M.Mundo->TimeDilation, 0.3f);
	T.Orden("mulvo.Rueda 3");
	EXPECT_EQ(T.PC->SeleccionDeRueda, 3);
	T.Orden("mulvo.Rueda CERRAR");
	EXPECT_FALSE(T.PC->RuedaDeManoAbierta);
	EXPECT_FLOAT_EQ(T.M.Mundo->TimeDilation, 1.f);
}

TEST(MiradaDelControlador, TheHouseTelephoneIsOfferedWithinReachOfItsPoint)
{
	Mirada T;
	AMulvoCasa* Casa = T.M.Modo->Casa;
	ASSERT_NE(Casa, nullptr);
	ASSERT_NE(T.M.Modo->CursoDeLaPartida, nullptr);
	auto ConFijo = std::make_shared<mulvo::escena::Curso>(*T.M.Modo->CursoDeLaPartida);
	ConFijo->TieneFijo = 1;
	T.M.Modo->CursoDeLaPartida = ConFijo;
	const FVector Telefono = Casa->GetActorTransform().TransformPosition(FVector(0.5 * Casa->Ancho + 160.0, 0.0, Casa->NivelDelSuelo));
	const FVector Fuera = Casa->GetActorTransform().TransformVector(FVector(1, 0, 0));
	struct Caso { double Distancia, Altura; bool Ofrecido; };
	for (const Caso C : {Caso{449, 0, true}, {449, 5000, true}, {451, 0, false}})
	{
		CandidatoDeMirada K;
		EXPECT_EQ(T.PC->CandidatoTelefonoDeCasa(Telefono + Fuera * C.Distancia + FVector(0, 0, C.Altura), Casa, K), C.Ofrecido) << C.Distancia;
		if (!C.Ofrecido) continue;
		EXPECT_EQ(K.TipoDeObjeto, int16(EMulvoObjetoTipo::Telefono));
		EXPECT_EQ(K.Actor.Get(), Casa);
		EXPECT_EQ(K.Casa.Get(), nullptr); // not the door
		EXPECT_TRUE(K.Caja.Min.Equals(Telefono - FVector(50, 50, 0), 1e-6));
		EXPECT_TRUE(K.Caja.Max.Equals(Telefono + FVector(50, 50, 210), 1e-6));
	}

	// In focus, the use key takes up the receiver: the phone book opens.
	CandidatoDeMirada K;
	ASSERT_TRUE(T.PC->CandidatoTelefonoDeCasa(Telefono, Casa, K));
	static_cast<CandidatoDeMirada&>(T.PC->Foco) = K;
	T.PC->Foco.HayFoco = true;
	EXPECT_EQ(T.PC->TextoDeUsoCercano(), "E  llamar desde Telefono fijo");
	T.PC->PulsarUsar();
	EXPECT_TRUE(T.PC->InternetAbierto);
	EXPECT_FALSE(T.PC->bDesdeLaCabina);

	// A house without a line has no telephone to offer.
	auto SinFijo = std::make_shared<mulvo::escena::Curso>(*ConFijo);
	SinFijo->TieneFijo = 0;
	T.M.Modo->CursoDeLaPartida = SinFijo;
	EXPECT_FALSE(T.PC->CandidatoTelefonoDeCasa(Telefono, Casa, K));
}
