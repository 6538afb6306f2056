// The hands in the running game: bundles picked up, dropped, thrown, dragged and gathered for the save.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoHuella.h"
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Geo/malla_geo.h"
#include "Physics/ShapeComponents.h"
#include "Render/CameraComponent.h"

#include <gtest/gtest.h>

namespace
{
	struct Manos
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		Manos()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
		}
		AMulvoBulto* Bulto(uint8 Cosa, int32 N)
		{
			return PC->CrearBulto(Cosa, N, FTransform(FRotator(), PC->GetPawn()->GetActorLocation() + FVector(100, 0, 0)), true);
		}
	};
}

TEST(ManosDelControlador, TheLoadInTheHandsIsAKnownKindWithACount)
{
	Manos T;
	struct Caso { uint8 Cosa; int32 Cantidad; CosaYCantidad Carga; };
	for (const Caso& C : {Caso{7, 3, {0, 0}}, Caso{3, 0, {0, 0}}, Caso{2, -4, {0, 0}}, Caso{0, 5, {0, 0}}, Caso{5, 2, {5, 2}}})
	{
		T.PC->Vida.ManoCosa = C.Cosa, T.PC->Vida.ManoCantidad = C.Cantidad;
		EXPECT_EQ(T.PC->CargaEnLaMano(), C.Carga) << int32(C.Cosa) << " " << C.Cantidad;
		// The frame's load check leaves the hands holding exactly that.
		T.PC->RevisarLaCarga(0.016f);
		EXPECT_EQ(T.PC->Vida.ManoCosa, C.Carga.Cosa) << int32(C.Cosa) << " " << C.Cantidad;
		EXPECT_EQ(T.PC->Vida.ManoCantidad, C.Carga.Cantidad) << int32(C.Cosa) << " " << C.Cantidad;
	}
}

TEST(ManosDelControlador, PickingUpTakesWhatTheHandsHold)
{
	Manos T;
	AMulvoBulto* Piedras = T.Bulto(3, 5);
	T.PC->CogerBulto(Piedras);
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{3, 4}));
	EXPECT_EQ(T.PC->AvisoActual, "Coges 4 piedras (el resto no te cabe)");
	EXPECT_EQ(Piedras->Cantidad, 1);
	T.PC->CogerBulto(Piedras);
	EXPECT_EQ(T.PC->AvisoActual, "No te cabe mas en las manos");
	// Another kind in the hands, and a bundle too heavy to lift: nothing changes.
	AMulvoBulto* Dos = T.Bulto(1, 2);
	T.PC->CogerBulto(Dos);
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("Llevas 4 piedras: sueltala (mantener "));
	EXPECT_EQ(Dos->Cantidad, 2);
	T.PC->Vida.VaciarLaMano();
	AMulvoBulto* Troncos = T.Bulto(1, 6);
	T.PC->CogerBulto(Troncos);
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("6 troncos pesa 15 kg: no se levanta, se arrastra (mantener "));
	EXPECT_EQ(Troncos->Cantidad, 6);
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), CosaYCantidad{});
	// Dragged, it follows 110 cm ahead of the walker.
	T.PC->ArrastrarBulto(Troncos);
	T.PC->ActualizarAsa();
	const FVector Delante = Troncos->GetActorLocation() - T.PC->GetPawn()->GetActorLocation();
	EXPECT_NEAR(FVector(Delante.X, Delante.Y, 0).Size(), 110.0, 0.5);
	T.PC->SoltarAsa();
	EXPECT_FALSE(T.PC->BultoArrastrado.IsValid());
	// Taking the last unit removes the bundle.
	T.PC->CogerBulto(Piedras);
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{3, 1}));
	EXPECT_TRUE(Piedras->IsPendingKill());
}

TEST(ManosDelControlador, DroppingAndThrowingLeaveBundlesThatTheSaveGathers)
{
	Manos T;
	T.PC->Soltar();
	EXPECT_EQ(T.PC->AvisoActual, "No llevas nada en la mano");
	T.PC->PonerEnLaMano(3, 2);
	T.PC->Soltar();
	EXPECT_EQ(T.PC->AvisoActual, "Sueltas 2 piedras en el suelo");
	{
		// 70 cm ahead along the view's yaw, 40 cm low.
		const FVector D = T.PC->BultosSueltos[0]->GetActorLocation() - T.PC->GetPawn()->GetActorLocation();
		const double Yaw = T.PC->GetControlRotation().Yaw * 0.017453292519943295;
		EXPECT_NEAR(D.X, 70.0 * std::cos(Yaw), 0.01);
		EXPECT_NEAR(D.Y, 70.0 * std::sin(Yaw), 0.01);
		EXPECT_NEAR(D.Z, -40.0, 0.01);
	}
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), CosaYCantidad{});
	// A release with no press, and a press with empty hands, throw nothing.
	T.PC->Lanzar();
	T.PC->LanzarTrasCargar(0.8);
	EXPECT_EQ(T.PC->BultosSueltos.Num(), 1);
	// 5 logs are too heavy to throw and stay in the hands; 4 fly at 4.3 m/s at full charge.
	T.PC->PonerEnLaMano(1, 5);
	T.PC->LanzarTrasCargar(0.8);
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("5 troncos pesa 12 kg: no se lanza, se suelta (mantener "));
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{1, 5}));
	T.PC->PonerEnLaMano(1, 4);
	T.PC->LanzarTrasCargar(0.8);
	EXPECT_EQ(T.PC->AvisoActual, "Lanzas 4 troncos a 4.3 m/s");
	T.PC->PonerEnLaMano(4, 1);
	T.PC->LanzarTrasCargar(0.0);
	EXPECT_EQ(T.PC->AvisoActual, "Lanzas 1 verdura a 3.0 m/s");
	ASSERT_EQ(T.PC->BultosSueltos.Num(), 3);
	const AMulvoBulto* Lanzado = T.PC->BultosSueltos[2].Get();
	EXPECT_NEAR(Lanzado->GetCajaFisica()->GetPhysicsLinearVelocity().Size(), 300.0, 1.0);
	EXPECT_LE(std::abs(Lanzado->GetCajaFisica()->GetPhysicsAngularVelocityInRadians().X), 3.4907);
	// The save's records, and the bundles again from them.
	T.PC->RecogerBultos();
	ASSERT_EQ(T.PC->Vida.Bultos.size(), 3u);
	EXPECT_EQ(T.PC->Vida.Bultos[0].Tipo, 3);
	EXPECT_EQ(T.PC->Vida.Bultos[0].Cantidad, 2);
	EXPECT_EQ(T.PC->Vida.Bultos[1].Cantidad, 4);
	const std::string Texto = T.PC->TextoDePartida().Utf8();
	int32 Lineas = 0;
	for (size_t I = Texto.find("\nbulto="); I != std::string::npos; I = Texto.find("\nbulto=", I + 1)) ++Lineas;
	EXPECT_EQ(Lineas, 3);
	const std::vector<BultoGuardado> Antes = T.PC->Vida.Bultos;
	// A record of a kind the hands do not carry is left out; the others stand where they were saved.
	T.PC->Vida.Bultos.push_back({9, 1, Antes[0].X, Antes[0].Y, Antes[0].Z, 0});
	T.PC->ColocarBultos();
	EXPECT_EQ(T.PC->BultosSueltos.Num(), 3);
	T.PC->RecogerBultos();
	ASSERT_EQ(T.PC->Vida.Bultos.size(), 3u);
	for (size_t I = 0; I < 3; ++I)
	{
		const BultoGuardado &B = T.PC->Vida.Bultos[I], &A = Antes[I];
		EXPECT_EQ(B.Tipo, A.Tipo);
		EXPECT_EQ(B.Cantidad, A.Cantidad);
		EXPECT_NEAR(double(B.X), double(A.X), 1.0) << I; // mm
		EXPECT_NEAR(double(B.Y), double(A.Y), 1.0) << I;
		EXPECT_NEAR(double(B.Z), double(A.Z), 1.0) << I;
		EXPECT_NEAR(double(B.Giro), double(A.Giro), 1.0);
	}
}

TEST(ManosDelControlador, NothingChangesWhileNotFreeToAct)
{
	Manos T;
	T.PC->PonerEnLaMano(3, 2);
	// The hold with nothing looked at shows the card of the load.
	T.PC->MantenerUsar();
	EXPECT_EQ(T.PC->TituloDelDialogo, "2 piedras");
	EXPECT_EQ(T.PC->TextoDelDialogo, "Para muros, cimientos y empedrar; pesa y no se rompe.\nDe piedra. Pesa 12.0 kg; cabe en una mano. Se puede lanzar.");
	EXPECT_TRUE(T.PC->bFichaDeLaMano);
	T.PC->MostrarDialogo("Aviso", "Hola");
	T.PC->Soltar();
	T.PC->LanzarTrasCargar(0.8);
	T.PC->AbrirVistaPrevia();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{3, 2}));
	EXPECT_EQ(T.PC->BultosSueltos.Num(), 0);
	EXPECT_FALSE(T.PC->VistaPreviaAbierta);
	// Closing the preview before placing leaves the hands as they were.
	T.PC->DialogoAbierto = false;
	T.PC->AbrirVistaPrevia();
	EXPECT_TRUE(T.PC->VistaPreviaAbierta);
	EXPECT_FALSE(T.PC->TextoDeColocar().IsEmpty());
	T.PC->CerrarVistaPrevia();
	T.PC->ColocarAqui();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{3, 2}));
	EXPECT_EQ(T.PC->BultosSueltos.Num(), 0);
	EXPECT_TRUE(T.PC->TextoDeColocar().IsEmpty());
}

TEST(ManosDelControlador, AnOddJobsSpotInFrontAsksForAHand)
{
	Manos T;
	const AMulvoExplorador* E = T.PC->GetPawn<AMulvoExplorador>();
	ASSERT_NE(E, nullptr);
	T.PC->SetControlRotation(FRotator(-30.0, 0.0, 0.0));
	const FVector Ojo = E->GetCamara()->GetComponentLocation();
	mulvo::escena::geo::MallaGeo Forma;
	Forma.Caja({-50, -30, 0}, {50, 30, 10}, mulvo::escena::geo::Blanco);
	AMulvoHuella* Sitio = T.M.Mundo->SpawnActor<AMulvoHuella>(FTransform(Ojo + FRotator(-30.0, 0.0, 0.0).Vector() * 150.0 - FVector(0, 0, 5)));
	Sitio->Construir(EMulvoHuella::Situacion, Forma, 0.f);
	Sitio->IdDeSituacion = 12;
	EXPECT_EQ(T.PC->PistaDelCampo(), "E  echar una mano");
	// Gone, the ground ahead says nothing about it.
	Sitio->Destroy();
	T.PC->HoraDePistaDelCampo = -1e12;
	EXPECT_NE(T.PC->PistaDelCampo(), "E  echar una mano");
}
