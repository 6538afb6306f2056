/*
 * Puts bodies, vehicles, mannequins, the walker's hands and use points into a running world and
 * checks what they show and how they move. Tests build an Escena, make bodies from descriptions
 * through Construir and step them with Animar, or go through the console functions and tick the
 * world. Mounted assets, the hour and the console variables are shared by the whole process, so
 * whatever a test changes has to be put back. Asset lookups are remembered: after a mount that
 * follows a lookup, OlvidarActivosDeCuerpos must run before a new body can see the change.
 */
#include "Cuerpos/MulvoCuerpo.h"
#include "Explorador/MulvoExplorador.h"
#include "Cuerpos/comandos_de_actores.h"
#include "Cuerpos/comandos_de_cuerpos.h"
#include "Manos/manos_del_explorador.h"
#include "Cuerpos/activos_de_cuerpos_de_prueba.h"
#include "Explorador/mundo_del_explorador.h"
#include "Activos/puntos_de_uso.h"
#include "Cuerpos/vehiculos_reales.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Physics/ShapeComponents.h"
#include "Render/CameraComponent.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A world with the walker at the origin, looking along +x, over a flat floor at z = 0.
	struct Escena
	{
		UWorld* W = NewObject<UWorld>();
		AMulvoExplorador* E = nullptr;
		Escena()
		{
			FLog::SilenciarSalida(true);
			// Lookups remembered from an earlier test would hide what this one mounts.
			OlvidarActivosDeCuerpos();
			W->IniciarJuego(prueba::ModoDelExplorador());
			prueba::SueloPlano(W);
			// The pawn is taken from the controller, so this can only come after IniciarJuego.
			E = Cast<AMulvoExplorador>(static_cast<UObject*>(W->GetFirstPlayerController()->GetPawn()));
			E->SetActorLocation(FVector(0, 0, 90));
			W->GetFirstPlayerController()->SetControlRotation(FRotator());
		}
		~Escena()
		{
			// Mannequins go first, while the world they stand in still exists.
			mulvo::consola::Maniqui({FString("quitar")}, W);
			W->TerminarJuego();
			delete W;
			// All ten names are unmounted whether or not the test used them, so a test may mount
			// any of them without cleaning up itself.
			for (const char* N : {"hombre_joven_a", "hombre_joven_b", "hombre_medio_a", "hombre_medio_b", "hombre_mayor", "mujer_joven_a",
			                      "mujer_joven_b", "mujer_media_a", "mujer_media_b", "mujer_mayor"})
				FActivos::Desmontar(prueba::RutaDePersona(N));
			FActivos::Desmontar("/Game/Real/M_Luz.M_Luz");
			prueba::DesmontarVehiculo("turismo");
			OlvidarActivosDeCuerpos();
			// The hour is global and the lamps depend on it; a test that ended at 20 would light
			// the cars of the next one.
			HoraParaCuerpos() = 12.f;
		}
		// The seed defaults to 1, not 0, because a body given 0 takes its object index as seed and
		// would vary with the objects made before it.
		AMulvoCuerpo* Cuerpo(const DescripcionDeCuerpo& D, bool bPersona, uint64 Semilla = 1, int32 Edad = 35, std::string_view Nombre = {})
		{
			AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
			C->Construir(D, bPersona, Semilla, Edad, Nombre);
			return C;
		}
		// Leaves out bodies already marked for destruction, which the world may still list until
		// it ticks.
		std::vector<AMulvoCuerpo*> Cuerpos() const
		{
			std::vector<AMulvoCuerpo*> R;
			for (AActor* A : W->GetActors())
				if (AMulvoCuerpo* C = Cast<AMulvoCuerpo>(A); C && !C->IsPendingKill()) R.push_back(C);
			return R;
		}
	};

	// T is deduced from both arguments, so the value must have exactly the type of the variable: 0
	// suits an integer one, while a float one needs 0.f.
	template <typename T> void Poner(TDeferredConsoleVariable<T>& V, T Valor)
	{
		V.Registrar();
		V.AsVariable()->Set(Valor);
	}

	const ModeloDeCoche& Coche() { return modelos_de_coche[0]; }
	float Intensidad(const UMaterialInterface* M)
	{
		// Starts at -1, a value no lamp check expects, so a parameter that is not found cannot
		// pass for a dark lamp.
		float V = -1.f;
		M->GetScalarParameterValue("Intensidad", V);
		return V;
	}
}

TEST(CuerposEnElMundo, SeedAgeAndSexOfTheBuild)
{
	Escena S;
	// Seed 0 stands for the object index: two such bodies differ.
	AMulvoCuerpo* A = S.Cuerpo(cuerpo_de_persona(3), true, 0);
	AMulvoCuerpo* B = S.Cuerpo(cuerpo_de_persona(3), true, 0);
	EXPECT_EQ(A->Fisico.Semilla, uint64(A->GetUniqueID()));
	EXPECT_NE(A->Fisico.Semilla, B->Fisico.Semilla);

	// Only the middle-aged people exist: age 0 (stored as 35) picks one of them, as 40 would.
	for (const char* N : {"hombre_medio_a", "hombre_medio_b", "mujer_media_a", "mujer_media_b"})
		FActivos::Montar(prueba::RutaDePersona(N), prueba::PersonaDePrueba());
	OlvidarActivosDeCuerpos(); // the bodies above may have looked for them already
	AMulvoCuerpo* Cero = S.Cuerpo(cuerpo_de_persona(5), true, 77, 0);
	EXPECT_EQ(Cero->Fisico.Edad, 35);
	// A body with a real person has no procedural meshes. The old man further down is the opposite
	// case: no person, and one mesh for each part of the description.
	EXPECT_NE(Cero->GetPersona(), nullptr);
	EXPECT_TRUE(Cero->GetMallas().IsEmpty());
	EXPECT_EQ(fila_de_persona_real(77, 0, ""), fila_de_persona_real(77, 40, ""));
	// Age 20 needs one of the young people, none of whom is mounted here, so the body falls back
	// to procedural parts.
	EXPECT_EQ(S.Cuerpo(cuerpo_de_persona(5), true, 77, 20)->GetPersona(), nullptr);

	// Past every age range the person is procedural.
	for (const char* N : {"hombre_mayor", "mujer_mayor"}) FActivos::Montar(prueba::RutaDePersona(N), prueba::PersonaDePrueba());
	OlvidarActivosDeCuerpos();
	AMulvoCuerpo* Viejo = S.Cuerpo(cuerpo_de_persona(5), true, 77, 130);
	EXPECT_EQ(Viejo->GetPersona(), nullptr);
	EXPECT_EQ(Viejo->GetMallas().Num(), int32(cuerpo_de_persona(5).Partes.size()));
	EXPECT_EQ(fila_de_persona_real(77, 130, ""), -1);

	// A listed woman's name gives a woman whatever bit 7 says; an unknown name follows bit 7.
	for (uint64 Semilla : {uint64(0x00), uint64(0x80), uint64(0x12345), uint64(0xff)})
	{
		// The row is used as an index without a check, which holds only for ages the catalogue
		// covers: 30 is covered, while 130 gives -1.
		EXPECT_EQ(CatalogoDePersonasReales[fila_de_persona_real(Semilla, 30, "Maria")].Sexo, 2) << Semilla;
		// Seeds 0x80 and 0xff have bit 7 set and expect 2; 0x00 and 0x12345, whose low byte is
		// 0x45, expect 1.
		EXPECT_EQ(CatalogoDePersonasReales[fila_de_persona_real(Semilla, 30, "Xq")].Sexo, (Semilla & 0x80) ? 2 : 1) << Semilla;
	}
	// The variable off: no real person.
	Poner(mulvo::consola::CVarPersonasReales, 0);
	EXPECT_EQ(S.Cuerpo(cuerpo_de_persona(5), true, 77, 40)->GetPersona(), nullptr);
	// Switched on again because the variable outlives the test and the scene's destructor does not
	// restore it.
	Poner(mulvo::consola::CVarPersonasReales, 1);
}

TEST(CuerposEnElMundo, LampSectionsOnlyOnTheFixedBody)
{
	Escena S;
	const DescripcionDeCuerpo D = cuerpo_de_coche(Coche(), 1);
	// The engine's own lamp master gives a car its three lamps, dark until a lamp step lights them.
	AMulvoCuerpo* Propio = S.Cuerpo(D, false);
	ASSERT_EQ(Propio->GetLuces().Num(), 3);
	for (UMaterialInstanceDynamic* L : Propio->GetLuces())
	{
		float Intensidad = -1.f;
		EXPECT_TRUE(L->GetScalarParameterValue(FName("Intensidad"), Intensidad));
		EXPECT_EQ(Intensidad, 0.f);
	}
	// A null asset at this path stands for content that lacks the lamp material. The lookup must
	// be forgotten afterwards, or the material found for the first car would still serve.
	FActivos::Montar("/Game/Real/M_Luz.M_Luz", nullptr);
	OlvidarActivosDeCuerpos();
	EXPECT_TRUE(S.Cuerpo(D, false)->GetLuces().IsEmpty()); // content without a lamp material: no lamps
	prueba::MontarLuz();
	OlvidarActivosDeCuerpos();
	AMulvoCuerpo* C = S.Cuerpo(D, false);
	ASSERT_EQ(C->GetLuces().Num(), 3);
	EXPECT_GT(C->GetMallas()[0]->GetNumSections(), 1);
	// Lamps are extra sections of the fixed body's mesh. Section 1 wears the very instance held in
	// GetLuces, so setting its intensity there lights the mesh.
	EXPECT_EQ(C->GetMallas()[0]->GetMaterial(1), C->GetLuces()[0]);
	// The same lamp-coloured triangles on a part of any other kind stay in its section 0.
	for (uint8 Tipo : {uint8(1), uint8(5), uint8(11)})
	{
		DescripcionDeCuerpo Otra = cuerpo_de_coche(Coche(), 1);
		// Only the kind of the part changes and its triangles stay the same, so the kind alone
		// decides whether lamps are split off.
		Otra.Partes[0].Pivote = Tipo;
		EXPECT_EQ(S.Cuerpo(Otra, false)->GetMallas()[0]->GetNumSections(), 1) << int(Tipo);
	}
	// Wheels and wheelbase.
	EXPECT_EQ(C->RuedasDelanteras.Num(), 2);
	EXPECT_GT(C->Batalla, 0.f);
}

TEST(CuerposEnElMundo, CarriedThingHandOverAndHiddenMeshes)
{
	Escena S;
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_persona(2), false);
	C->PonerCosaLlevada(3);
	UProceduralMeshComponent* L = C->GetLlevado();
	ASSERT_NE(L, nullptr);
	// The version tells whether the mesh was rebuilt: an equal number means that the call did no
	// work.
	const uint64 Version = L->GetVersion();
	C->PonerCosaLlevada(3); // the same thing: nothing
	EXPECT_EQ(L->GetVersion(), Version);
	// A hand-over: every call is ignored until its time has run out, then 0 changes nothing.
	geo::MallaGeo Caja;
	Caja.Caja({0, 0, 0}, {10, 10, 10}, geo::Blanco);
	C->MostrarCarga(Caja, 1.f);
	// The mesh now shows the box and no longer thing 3, so the remembered thing goes back to 0.
	EXPECT_EQ(C->CosaLlevada, 0);
	const uint64 Entrega = L->GetVersion();
	C->PonerCosaLlevada(4);
	EXPECT_EQ(L->GetVersion(), Entrega);
	EXPECT_TRUE(L->IsVisible());
	// The hand-over lasts 1 s: after this step 0.4 s remain and the box is still seen, and the
	// next 0.6 s use them up.
	C->Animar(0.6f, 100.f, 1);
	EXPECT_TRUE(L->IsVisible());
	C->Animar(0.6f, 100.f, 1);
	EXPECT_FALSE(L->IsVisible());
	C->PonerCosaLlevada(0);
	EXPECT_FALSE(L->IsVisible());
	C->PonerCosaLlevada(2);
	EXPECT_TRUE(L->IsVisible());

	// Showing without having hidden changes nothing; hiding and showing restores each mesh's own state.
	C->GetMallas()[1]->SetVisibility(false);
	C->OcultarMallas(false);
	EXPECT_TRUE(C->GetMallas()[0]->IsVisible());
	EXPECT_FALSE(C->GetMallas()[1]->IsVisible());
	C->OcultarMallas(true);
	EXPECT_FALSE(C->GetMallas()[0]->IsVisible());
	C->OcultarMallas(false);
	EXPECT_TRUE(C->GetMallas()[0]->IsVisible());
	EXPECT_FALSE(C->GetMallas()[1]->IsVisible());
}

TEST(CuerposEnElMundo, CollisionBoxBoundsTheVehicle)
{
	Escena S;
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_vehiculo(VehiculoCamion, 7, false), false);
	C->AjustarCajaDeChoque();
	ASSERT_NE(C->GetCajaDeChoque(), nullptr);
	// The extent is half the size, so this asks for a box more than 4 m long.
	EXPECT_GT(C->GetCajaDeChoque()->GetUnscaledBoxExtent().X, 200.0);
	EXPECT_EQ(C->GetCajaDeChoque()->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Block);
	// Walkers are stopped by the box, but visibility traces pass through it.
	EXPECT_EQ(C->GetCajaDeChoque()->GetCollisionResponseToChannel(ECollisionChannel::Visibility), ECollisionResponse::Ignore);
	AMulvoCuerpo* P = S.Cuerpo(cuerpo_de_persona(1), true);
	P->AjustarCajaDeChoque();
	// A person never gets a box here, so callers must be ready for a null pointer.
	EXPECT_EQ(P->GetCajaDeChoque(), nullptr);
}

TEST(CuerposEnElMundo, SwingGrowsWithSpeedAndClocksWrap)
{
	Escena S;
	struct Caso { float V, Amplitud; };
	// The swing grows in step with the speed up to 130 cm/s and then stays: 65 gives half and 400
	// no more than 130.
	for (const Caso K : {Caso{0, 0}, Caso{65, 0.5f}, Caso{130, 1}, Caso{400, 1}})
	{
		AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_persona(4), false);
		// A quarter turn puts the sine at its peak and the zero time step below keeps it there, so
		// the pitch read is the full amplitude: 28 * 0.5 = 14 degrees at 65 cm/s.
		C->Fase = 1.5707963f;
		C->Animar(0.f, K.V, 1);
		for (int32 I = 0; I < C->TiposDePieza.Num(); ++I)
		{
			if (C->TiposDePieza[I] == 1) { EXPECT_NEAR(C->GetPivotes()[I]->GetRelativeRotation().Pitch, 28.0 * K.Amplitud, 1e-3) << K.V; }
		}
	}
	// An hour of driving: both angles stay small, so the wheels keep turning smoothly.
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_coche(Coche(), 1), false);
	for (int32 I = 0; I < 3600 * 60; ++I) C->Animar(1.f / 60.f, 2500.f, 1);
	EXPECT_LT(std::abs(C->AnguloDeRueda), 360.f);
	EXPECT_GE(C->Fase, 0.f);
	EXPECT_LT(C->Fase, 6.2832f);
	const float Antes = C->AnguloDeRueda;
	C->Animar(1.f / 60.f, 2500.f, 1);
	// The wheel angle falls as the car advances and wraps round. Adding 720 before the remainder
	// gives the true step even when this frame crosses the wrap.
	const float Paso = std::fmod(Antes - C->AnguloDeRueda + 720.f, 360.f);
	// Distance in one frame over the radius gives radians, then degrees: with a radius of 30,
	// 41.67 / 30 = 1.389 rad, or about 79.6 degrees.
	EXPECT_NEAR(Paso, 2500.f / C->RadioDeRueda / 60.f * 57.29578f, 0.01f);
}

TEST(CuerposEnElMundo, ObservedGait)
{
	Escena S;
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_persona(4), false);
	const float Dt = 1.f / 60.f;
	// Gives the body a first place to measure from; the speed is judged by the change since the
	// previous call.
	C->MarchaObservada(Dt, 130.f);
	// A teleport of 3 m: the commanded speed, not a run.
	C->SetActorLocation(FVector(300, 0, 0));
	// 300 cm in one frame would be 18000 cm/s, so the measurement is dropped in favour of the
	// commanded 130.
	EXPECT_FLOAT_EQ(C->MarchaObservada(Dt, 130.f), 130.f);
	// Turning on the spot at 180 degrees a second steps at 0.5 m/s once the rate has settled.
	for (int32 I = 0; I < 120; ++I)
	{
		// Three degrees a frame are 180 a second. The yaw goes from 357 to 0 on the last turn of
		// the loop, which must count as 3 degrees and not as -357.
		C->SetActorRotation(FRotator(0, std::fmod(double(I + 1) * 3.0, 360.0), 0));
		C->MarchaObservada(Dt, 0.f);
	}
	C->SetActorRotation(FRotator(0, std::fmod(121.0 * 3.0, 360.0), 0));
	EXPECT_NEAR(C->MarchaObservada(Dt, 0.f), 50.f, 0.5f);
	// Told to stand but carried at 1 m/s: it stands once the measured speed passes 60 cm/s.
	AMulvoCuerpo* D = S.Cuerpo(cuerpo_de_persona(4), false);
	for (int32 I = 0; I < 120; ++I)
	{
		D->SetActorLocation(FVector(double(I) * 100.0 / 60.0, 0, 0));
		const float R = D->MarchaObservada(Dt, 0.f);
		// The first ten frames are left out because the measured speed is still climbing towards
		// 100 cm/s and may not have passed 60 yet.
		if (I >= 10) { EXPECT_EQ(R, 0.f) << I; }
	}
}

TEST(CuerposEnElMundo, LampsByHourBrakingAndTurning)
{
	Escena S;
	prueba::MontarLuz();
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_coche(Coche(), 1), false);
	ASSERT_EQ(C->GetLuces().Num(), 3);
	const auto& L = C->GetLuces();
	const float Dt = 1.f / 60.f;
	// The night limit is sharp: at 19.99 the lamps are dark, and at exactly 20 the front one goes
	// to 25 and the rear ones to 4.
	HoraParaCuerpos() = 19.99f;
	C->Animar(Dt, 1000.f, 1);
	EXPECT_EQ(Intensidad(L[0]), 0.f);
	EXPECT_EQ(Intensidad(L[1]), 0.f);
	HoraParaCuerpos() = 20.f;
	C->Animar(Dt, 1000.f, 1);
	EXPECT_EQ(Intensidad(L[0]), 25.f);
	EXPECT_EQ(Intensidad(L[1]), 4.f);
	EXPECT_EQ(Intensidad(L[2]), 4.f);

	// Braking hard by day: both rear lamps at 30.
	HoraParaCuerpos() = 12.f;
	float V = 1000.f;
	// Losing 5 cm/s a frame is a braking of 300 cm/s2; one second takes the car from 1000 to 700,
	// long enough for the smoothed value to pass -80.
	for (int32 I = 0; I < 60; ++I) C->Animar(Dt, V -= 5.f, 1);
	EXPECT_LT(C->AceleracionSuavizada, -80.f);
	EXPECT_EQ(Intensidad(L[0]), 0.f);
	EXPECT_EQ(Intensidad(L[1]), 30.f);
	EXPECT_EQ(Intensidad(L[2]), 30.f);

	// Turning right at a steady speed: the right lamp blinks amber 0.35 s of every 0.7 s, the left stays dark.
	AMulvoCuerpo* G = S.Cuerpo(cuerpo_de_coche(Coche(), 1), false);
	int32 Ambar = 0, Cuadros = 0;
	for (int32 I = 0; I < 600; ++I)
	{
		// One degree a frame is a steady turn of 60 degrees a second.
		G->SetActorRotation(FRotator(0, std::fmod(double(I) * 1.0, 360.0), 0));
		G->Animar(Dt, 800.f, 1);
		// The first 3 s let the steering settle. The 420 frames left are 7 s, or ten whole blinks,
		// so the amber share comes out near one half.
		if (I < 180) continue;
		ASSERT_GT(G->AnguloDeDireccion, 10.f);
		FLinearColor Color;
		G->GetLuces()[2]->GetVectorParameterValue("Color", Color);
		// The green channel tells amber from the colour the lamp has otherwise.
		const bool bAmbar = Color.G > 0.3f;
		// The blink follows the body's own animated time and not a frame count, so each frame can
		// be checked exactly.
		EXPECT_EQ(bAmbar, std::fmod(G->TiempoAnimado, 0.7f) < 0.35f) << I;
		EXPECT_EQ(Intensidad(G->GetLuces()[2]), bAmbar ? 30.f : 0.f);
		EXPECT_EQ(Intensidad(G->GetLuces()[1]), 0.f);
		Ambar += bAmbar;
		++Cuadros;
	}
	EXPECT_NEAR(double(Ambar) / Cuadros, 0.5, 0.05);
	// Without living vehicles the steering keeps its last value.
	Poner(mulvo::consola::CVarVehiculosVivos, 0);
	const float Direccion = G->AnguloDeDireccion;
	// The yaw jumps from 239 degrees to 0, a turn that would move the steering if it were still
	// being worked out.
	G->SetActorRotation(FRotator());
	G->Animar(Dt, 800.f, 1);
	EXPECT_EQ(G->AnguloDeDireccion, Direccion);
	Poner(mulvo::consola::CVarVehiculosVivos, 1);
}

TEST(CuerposEnElMundo, HeadTurnsTowardsTheTarget)
{
	Escena S;
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_persona(4), false);
	// Aims at a point 5 m away in the given direction, at 0.93 of the body's height so that the
	// head need not tilt. The look is switched on before each call because GirarCabeza switches it
	// off again.
	const auto Mirar = [&](double Grados, float Dt) {
		C->ObjetivoDeMirada = FVector(500 * std::cos(Grados * PI / 180), 500 * std::sin(Grados * PI / 180), 0.93 * C->Fisico.AlturaCm);
		C->MiradaActiva = true;
		AMulvoCuerpo::Postura P;
		C->GirarCabeza(P, Dt);
		return P;
	};
	Mirar(60, 0.15f);
	EXPECT_NEAR(C->GiroDeCabeza, 13.5f, 1e-3);
	const AMulvoCuerpo::Postura P = Mirar(60, 0.15f);
	EXPECT_NEAR(C->GiroDeCabeza, 27.f, 1e-3);
	// Head and trunk share the turn: 27 + 33 = 60 degrees. The pose carries both with the opposite
	// sign, the trunk's share on the neck joint.
	EXPECT_NEAR(C->GiroDeTronco, 33.f, 1e-3);
	EXPECT_NEAR(C->InclinacionDeCabeza, 0.f, 1e-3);
	EXPECT_NEAR(P.Articulaciones[ArtCabeza].Giro, -27.f, 1e-3);
	EXPECT_NEAR(P.Articulaciones[ArtCuello].Giro, -33.f, 1e-3);
	EXPECT_FALSE(C->MiradaActiva);
	// 80 degrees to the side is too far: the head comes back.
	for (int32 I = 0; I < 30; ++I) Mirar(80, 0.1f);
	EXPECT_EQ(C->GiroDeCabeza, 0.f);
	EXPECT_EQ(C->GiroDeTronco, 0.f);
}

TEST(CuerposEnElMundo, MannequinsStandInARowAndGo)
{
	Escena S;
	for (int32 I = 0; I < 5; ++I) mulvo::consola::Maniqui({FString("andar")}, S.W);
	const std::vector<AMulvoCuerpo*> M = S.Cuerpos();
	ASSERT_EQ(M.size(), 5u);
	// Each new mannequin takes the next free place, 120 cm apart and alternating sides: middle,
	// +1, -1, +2, -2.
	const double Lados[5] = {0, 120, -120, 240, -240};
	for (size_t I = 0; I < 5; ++I)
	{
		EXPECT_NEAR(M[I]->GetActorLocation().X, 300.0, 1e-6);
		EXPECT_NEAR(M[I]->GetActorLocation().Y, Lados[I], 1e-6);
		EXPECT_NEAR(M[I]->GetActorLocation().Z, 0.0, 1e-6); // set on the floor
		EXPECT_NEAR(M[I]->GetActorRotation().Yaw, 90.0, 1e-6);
		EXPECT_TRUE(M[I]->IntentarReal);
	}
	EXPECT_LT(S.W->GetFirstPlayerController()->GetControlRotation().Pitch, 0.0); // looks down at the first one
	// The ticker animates them.
	const float Antes = M[0]->TiempoAnimado;
	S.W->Tick(1.f / 30.f);
	EXPECT_GT(M[0]->TiempoAnimado, Antes);

	// An unknown word adds nobody and removes nobody, while the word for removal is accepted in
	// any case.
	mulvo::consola::Maniqui({FString("volar")}, S.W);
	EXPECT_EQ(S.Cuerpos().size(), 5u);
	mulvo::consola::Maniqui({FString("QUITAR")}, S.W);
	// The count drops at once; the world is ticked before its actors are looked at.
	EXPECT_EQ(numero_de_maniquies(), 0);
	S.W->Tick(1.f / 60.f);
	EXPECT_TRUE(S.Cuerpos().empty());
}

TEST(CuerposEnElMundo, MannequinJointWords)
{
	struct Caso { const char* Texto; bool bHueso; int32 Articulacion; float A, B, C; };
	// Joint numbers are held within 0 to 18, so 25 becomes 18 and -3 becomes 0. At least one angle
	// is needed, those left out are 0, and the prefix must be in lower case.
	const Caso Casos[] = {
		{"hueso:8:90", true, 8, 90, 0, 0}, {"hueso:25:10", true, 18, 10, 0, 0}, {"hueso:-3:1:2:3", true, 0, 1, 2, 3},
		{"hueso:4", false, 0, 0, 0, 0},    {"Hueso:4:1", false, 0, 0, 0, 0},   {"andar", false, 0, 0, 0, 0},
	};
	for (const Caso& K : Casos)
	{
		const auto H = leer_hueso(K.Texto);
		ASSERT_EQ(H.has_value(), K.bHueso) << K.Texto;
		if (!H) continue;
		EXPECT_EQ(H->Articulacion, K.Articulacion) << K.Texto;
		EXPECT_EQ(H->Angulos.Flexion, K.A);
		EXPECT_EQ(H->Angulos.Inclinacion, K.B);
		EXPECT_EQ(H->Angulos.Giro, K.C);
	}
}

TEST(CuerposEnElMundo, ShownVehicleAndRowOfCars)
{
	Escena S;
	mulvo::consola::MostrarVehiculo({FString("camion"), FString("7")}, S.W);
	mulvo::consola::MostrarVehiculo({FString("Utilitario")}, S.W);
	std::vector<AMulvoCuerpo*> V = S.Cuerpos();
	ASSERT_EQ(V.size(), 1u); // the second replaces the first
	EXPECT_NEAR(V[0]->GetActorLocation().X, 900.0, 1e-6);
	EXPECT_NE(V[0]->GetCajaDeChoque(), nullptr);
	EXPECT_GT(V[0]->RadioDeRueda, 0.f);

	// For 2030 the oldest last year allowed is 2008, 22 years back, and a model whose last year is
	// 0 passes too.
	for (const ModeloDeCoche* M : modelos_de_la_fila(2030)) EXPECT_TRUE(M->UltimoAno == 0 || M->UltimoAno >= 2008) << M->Id;
	size_t Fuera = 0;
	for (const ModeloDeCoche& M : modelos_de_coche) Fuera += (M.UltimoAno != 0 && M.UltimoAno < 2008);
	// Proves that the catalogue does hold models older than the limit, so the loop above has
	// something to exclude.
	EXPECT_GT(Fuera, 0u);
	const size_t N = modelos_de_la_fila(1996).size();
	// With three models or fewer, the row limited to three cars below would prove nothing.
	ASSERT_GT(N, 3u);
	mulvo::consola::FilaDeCoches({FString("1996"), FString("7"), FString("1"), FString("3")}, S.W);
	S.W->Tick(1.f / 60.f);
	EXPECT_EQ(S.Cuerpos().size(), 4u); // the vehicle and three cars
	mulvo::consola::FilaDeCoches({FString("1996")}, S.W);
	S.W->Tick(1.f / 60.f);
	// The full row replaces the three cars, while the vehicle shown earlier stays: 1 + N.
	EXPECT_EQ(S.Cuerpos().size(), 1u + N);
}

TEST(CuerposEnElMundo, LookingAtAMovingVehicleKeepsOneTimer)
{
	Escena S;
	AMulvoCuerpo* C = S.Cuerpo(cuerpo_de_coche(Coche(), 1), false);
	C->SetActorLocation(FVector(2000, 0, 0));
	// A step of no time at speed 0 marks the car as parked without moving it on.
	C->Animar(0.f, 0.f, 1);
	const int32 Antes = S.W->GetTimerManager().NumTimers();
	mulvo::consola::MirarVehiculo({}, S.W); // parked: not a candidate
	EXPECT_EQ(S.W->GetTimerManager().NumTimers(), Antes);
	C->Animar(0.f, 500.f, 1);
	for (int32 I = 0; I < 3; ++I) mulvo::consola::MirarVehiculo({FString("0"), FString("600"), FString("30"), FString("1")}, S.W);
	// Each new look replaces the timer of the one before, so three calls add just one.
	EXPECT_EQ(S.W->GetTimerManager().NumTimers(), Antes + 1);
	// Ninety ticks are 1.5 s, by which time the look has ended and taken its timer with it.
	for (int32 I = 0; I < 90; ++I) S.W->Tick(1.f / 60.f);
	EXPECT_EQ(S.W->GetTimerManager().NumTimers(), Antes);
}

TEST(CuerposEnElMundo, WalkerHandsLoadAndTool)
{
	Escena S;
	AMulvoExplorador* E = S.E;
	E->CrearManos();
	PosturaDeManos P;
	P.ManoIzquierda = FVector(30, -20, -80);
	P.ManoDerecha = FVector(30, 20, -80);
	E->ColocarManos(P);
	// A pose shows nothing unless asked to; placing the hands does not make them visible, but
	// showing the tool brings them out too.
	EXPECT_FALSE(E->GetManoI()->IsVisible());
	EXPECT_FALSE(E->GetManoD()->IsVisible());
	P.bMostrarHerramienta = true;
	E->ColocarManos(P);
	EXPECT_TRUE(E->GetManoI()->IsVisible());
	EXPECT_TRUE(E->GetHerramienta()->IsVisible());

	E->PonerHerramientaDeLabor(3);
	// Labour 3 uses tool 4, so asking for tool 4 directly afterwards finds it already in hand and
	// does not rebuild the mesh.
	EXPECT_EQ(E->HerramientaMostrada, 4);
	const uint64 Version = E->GetHerramienta()->GetVersion();
	E->PonerHerramienta(4);
	EXPECT_EQ(E->GetHerramienta()->GetVersion(), Version);
	E->PonerHerramientaDeLabor(7);
	// A labour without a tool is kept as 255 and leaves the mesh empty.
	EXPECT_EQ(E->HerramientaMostrada, 255);
	EXPECT_EQ(E->GetHerramienta()->GetNumSections(), 0);

	E->MostrarCarga(1, 3);
	const uint64 Carga = E->GetCargaEnMano()->GetVersion();
	EXPECT_GT(E->GetCargaEnMano()->GetNumSections(), 0);
	E->MostrarCarga(1, 3);
	EXPECT_EQ(E->GetCargaEnMano()->GetVersion(), Carga);
	P.bMostrarCarga = true;
	E->ColocarManos(P);
	EXPECT_TRUE(E->GetCargaEnMano()->IsVisible());
	// The load hangs 4 cm below the hands, which the pose puts at -80.
	EXPECT_NEAR(E->GetCargaEnMano()->GetRelativeLocation().Z, -84.0, 1e-9);
	// With an amount of 0 there is nothing to show, even though the pose still asks for the load.
	E->MostrarCarga(1, 0);
	E->ColocarManos(P);
	EXPECT_FALSE(E->GetCargaEnMano()->IsVisible());

	E->FijarCampoDeVision(75.f);
	EXPECT_EQ(E->GetCamara()->FieldOfView, 75.f);
	E->SetActorLocation(FVector(100, 200, 30));
	const FMulvoGlobalCoord G = CoordenadaGlobalDe(E);
	// World units are centimetres and the global coordinate is in millimetres: 100 becomes 1000.
	EXPECT_EQ(G.XMm, 1000);
	EXPECT_EQ(G.YMm, 2000);
}

TEST(CuerposEnElMundo, WorldObjectVehicleWearsItsPaint)
{
	Escena S;
	const DescripcionDeCuerpo D = cuerpo_de_vehiculo(VehiculoTurismo, 3, false);
	AActor* A = S.W->SpawnActor<AActor>(FTransform());
	USceneComponent* R = A->CreateDefaultSubobject<USceneComponent>("Raiz");
	A->SetRootComponent(R);
	EXPECT_FALSE(tiene_modelo_real("Turismo"));
	EXPECT_FALSE(vestir_vehiculo_real(A, R, D, FTransform()));
	// The failed lookups above are remembered as well; without this the mesh mounted next would
	// not be found.
	OlvidarActivosDeCuerpos();
	// Material slots are recognised by name in any case: the first takes the paint, the second the
	// stripe, and "Cristal" keeps the material of the mesh.
	UStaticMesh* Carroceria = prueba::MontarVehiculo("turismo", {"pintura", "FRANJA", "Cristal"});
	EXPECT_TRUE(tiene_modelo_real("Turismo"));
	EXPECT_FALSE(tiene_modelo_real("Zeppelin"));
	ASSERT_TRUE(vestir_vehiculo_real(A, R, D, FTransform(FVector(0, 0, 5))));
	TArray<UStaticMeshComponent*> C;
	A->GetComponents(C);
	ASSERT_FALSE(C.IsEmpty());
	FLinearColor Tinte;
	float Ganancia = 0;
	ASSERT_TRUE(C[0]->GetMaterial(0)->GetVectorParameterValue("Tinte", Tinte));
	C[0]->GetMaterial(0)->GetScalarParameterValue("Ganancia", Ganancia);
	EXPECT_TRUE(Tinte.Equals(FLinearColor(D.Pintura.R, D.Pintura.G, D.Pintura.B, 1.f)));
	EXPECT_EQ(Ganancia, 1.5625f);
	ASSERT_TRUE(C[0]->GetMaterial(1)->GetVectorParameterValue("Tinte", Tinte));
	EXPECT_TRUE(Tinte.Equals(FLinearColor(D.Franja.R, D.Franja.G, D.Franja.B, 1.f)));
	EXPECT_EQ(C[0]->GetMaterial(2), Carroceria->GetMaterial(2));
	// One wheel per wheel part, as big as its pivot is high, the right ones turned round.
	int32 Ruedas = 0;
	for (const ParteDeCuerpo& P : D.Partes) Ruedas += P.Pivote == PivoteRueda;
	ASSERT_EQ(C.Num(), 1 + Ruedas);
	for (int32 I = 1; I < C.Num(); ++I)
	{
		const FTransform T = C[I]->GetRelativeTransform();
		// The size is the height of the axle over 30, so a wheel whose pivot is at 36 is scaled by
		// 1.2.
		EXPECT_NEAR(T.GetScale3D().X, T.GetLocation().Z / 30.0, 1e-6);
		// The sign is dropped because 180 and -180 are the same turn.
		EXPECT_NEAR(std::abs(T.Rotator().Yaw), T.GetLocation().Y > 0 ? 180.0 : 0.0, 1e-6);
	}
	// A wheel mesh 2 units high gives no wheels.
	OlvidarActivosDeCuerpos();
	prueba::MontarVehiculo("turismo", {"Pintura"}, 2.f);
	AActor* B = S.W->SpawnActor<AActor>(FTransform());
	USceneComponent* RB = B->CreateDefaultSubobject<USceneComponent>("Raiz");
	B->SetRootComponent(RB);
	ASSERT_TRUE(vestir_vehiculo_real(B, RB, D, FTransform()));
	B->GetComponents(C);
	EXPECT_EQ(C.Num(), 1);
	Poner(mulvo::consola::CVarVehiculosReales, 0);
	// The variable wins over the content: the mesh is still mounted, yet no real model is
	// reported.
	EXPECT_FALSE(tiene_modelo_real("Turismo"));
	Poner(mulvo::consola::CVarVehiculosReales, 1);
}

TEST(CuerposEnElMundo, UsePointsNearAPlace)
{
	Escena S;
	// The registry is shared by the process, so points left by others would spoil the counts; it
	// is emptied again at the end.
	purgar_puntos_de_uso();
	AActor* Banco = S.W->SpawnActor<AActor>(FTransform());
	AActor* Silla = S.W->SpawnActor<AActor>(FTransform());
	AActor* Cartel = S.W->SpawnActor<AActor>(FTransform());
	registrar_punto_de_uso(Banco, FVector(100, 0, 0), FVector(1, 0, 0), 45.f);
	// The last number is the height of the seat, added to the place: 40 gives the point (0, 0, 40)
	// checked below.
	registrar_punto_de_uso(Silla, FVector(0, 0, 0), FVector(0, 1, 0), 40.f);
	registrar_punto_de_uso(Cartel, FVector(0, 0, 0), FVector(0, 1, 0), 0.f); // no seat
	TArray<PuntoDeUsoCercano> R;
	PuntosCercanos(FVector2D(0, 0), 0.0, R);
	ASSERT_EQ(R.Num(), 1); // radius 0: only the point exactly at the centre
	EXPECT_EQ(R[0].Actor, Silla);
	EXPECT_TRUE(R[0].Punto.Equals(FVector(0, 0, 40)));
	EXPECT_TRUE(R[0].bLibre);
	R.Reset();
	// The bench stands exactly 100 away and is found, so the radius includes its edge.
	PuntosCercanos(FVector2D(0, 0), 100.0, R);
	ASSERT_EQ(R.Num(), 2);
	EXPECT_EQ(R[0].Actor, Banco); // registry order
	Banco->Destroy();
	S.W->Tick(1.f / 60.f);
	R.Reset();
	PuntosCercanos(FVector2D(0, 0), 100.0, R);
	ASSERT_EQ(R.Num(), 1);
	EXPECT_EQ(R[0].Actor, Silla);
	purgar_puntos_de_uso();
}

// Sections made ahead from a description (on a worker, as a plot's surface is) give the body the body
// built from the description alone has; a part without triangles gets none either way.
TEST(CuerposEnElMundo, SectionsMadeAheadBuildTheSameBody)
{
	Escena S;
	DescripcionDeCuerpo D = cuerpo_de_persona(5);
	D.Partes.push_back(ParteDeCuerpo{}); // no triangles
	AMulvoCuerpo* Solo = S.Cuerpo(D, false);
	const std::shared_ptr<SeccionesDeCuerpo> Hechas = AMulvoCuerpo::PrepararSecciones(D);
	// The entry of the empty part is kept but null, so entries and parts share the same index.
	EXPECT_FALSE(Hechas->Hechas.back());
	AMulvoCuerpo* Adelantado = S.W->SpawnActor<AMulvoCuerpo>(FTransform());
	// The prepared sections are passed as a plain pointer, so the caller must keep them alive
	// during the call.
	Adelantado->Construir(D, false, 1, 35, {}, Hechas.get());
	ASSERT_EQ(Solo->GetMallas().Num(), Adelantado->GetMallas().Num());
	// The part without triangles still gets a mesh, one with no sections, so mesh and part numbers
	// stay in step.
	ASSERT_EQ(Solo->GetMallas().Num(), int32(D.Partes.size()));
	for (int32 I = 0; I < Solo->GetMallas().Num(); ++I)
	{
		const UProceduralMeshComponent* A = Solo->GetMallas()[I];
		const UProceduralMeshComponent* B = Adelantado->GetMallas()[I];
		ASSERT_EQ(A->GetNumSections(), B->GetNumSections()) << I;
		EXPECT_EQ(A->bSRGBConversion, B->bSRGBConversion) << I;
		EXPECT_EQ(A->GetRelativeTransform().Translation, B->GetRelativeTransform().Translation) << I;
		for (int32 K = 0; K < A->GetNumSections(); ++K)
		{
			const FProcMeshSection* Sa = A->GetProcMeshSection(K);
			const FProcMeshSection* Sb = B->GetProcMeshSection(K);
			ASSERT_TRUE(Sa && Sb) << I;
			// Compared without tolerance: both ways have to give the same values.
			EXPECT_EQ(Sa->Posiciones, Sb->Posiciones) << I;
			EXPECT_EQ(Sa->Indices, Sb->Indices) << I;
			EXPECT_EQ(Sa->Colores, Sb->Colores) << I;
			EXPECT_EQ(Sa->Normales, Sb->Normales) << I;
			EXPECT_EQ(Sa->Limites.Min, Sb->Limites.Min) << I;
			EXPECT_EQ(Sa->Limites.Max, Sb->Limites.Max) << I;
		}
	}
	// Sections made for another description are not taken.
	DescripcionDeCuerpo Otra = cuerpo_de_persona(5);
	AMulvoCuerpo* Ajeno = S.W->SpawnActor<AMulvoCuerpo>(FTransform());
	// D has one part more than Otra, so its sections must be refused and the body built from Otra.
	// The temporary shared pointer lives to the end of this statement, just long enough for the
	// call.
	Ajeno->Construir(Otra, false, 1, 35, {}, AMulvoCuerpo::PrepararSecciones(D).get());
	EXPECT_EQ(Ajeno->GetMallas().Num(), int32(Otra.Partes.size()));
	EXPECT_EQ(Ajeno->GetMallas()[0]->GetProcMeshSection(0)->Posiciones, Solo->GetMallas()[0]->GetProcMeshSection(0)->Posiciones);
}
