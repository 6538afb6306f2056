/*
 * Tests how AMulvoCuerpo measures and poses a person's skeleton, blends between gestures and
 * dresses vehicles with rigged or static models. Each test opens a Banco, sets console variables
 * and mounts fixture assets, then spawns a body whose Construir looks those assets up. It then
 * calls AplicarPostura, PosturaConTransicion or Animar directly and compares the body's fields
 * with rotations, times and scales worked out by hand. Mounted assets, console variables and the
 * hour are shared by the tests, so whatever one changes has to be put back before the next.
 */
#include "Cuerpos/MulvoCuerpo.h"
#include "Cuerpos/activos_de_cuerpos_de_prueba.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// T is deduced from both arguments, so the value must have the variable's exact type: 0.f for
	// a float variable, 1 for an int one. The same variable is set many times over a run, so
	// Registrar has to accept being repeated.
	template <typename T> void Poner(TDeferredConsoleVariable<T>& V, T Valor)
	{
		V.Registrar();
		V.AsVariable()->Set(Valor);
	}

	// Persona mounts one mesh under all ten names, so the row the body picks makes no difference
	// to the test.
	const char* const Personas[10] = {"hombre_joven_a", "hombre_joven_b", "hombre_medio_a", "hombre_medio_b", "hombre_mayor",
	                                  "mujer_joven_a",  "mujer_joven_b",  "mujer_media_a",  "mujer_media_b",  "mujer_mayor"};
	// The rigged model that a body named "Utilitario" looks for.
	const char* const RutaHatchback = "/Game/Real/Fab/Vehiculos/SK_Hatchback.SK_Hatchback";

	// Declare it as a local of the test. A failed ASSERT returns from the test early, and the
	// destructor still runs then and clears the shared state.
	struct Banco
	{
		UWorld* W = NewObject<UWorld>();
		Banco() { OlvidarActivosDeCuerpos(); }
		~Banco()
		{
			// Runs whether or not the test mounted these paths, so Desmontar has to accept a path
			// with nothing on it.
			for (const char* N : Personas) FActivos::Desmontar(prueba::RutaDePersona(N));
			FActivos::Desmontar("/Game/Real/M_Luz.M_Luz");
			FActivos::Desmontar(RutaHatchback);
			prueba::DesmontarVehiculo("turismo");
			OlvidarActivosDeCuerpos();
			// Console variables outlive the test; 0, 1 and 1 are the values the other tests count
			// on at their start.
			Poner(mulvo::consola::CVarPersonaBrazos, 0.f);
			Poner(mulvo::consola::CVarVehiculosFab, 1);
			Poner(mulvo::consola::CVarVehiculosReales, 1);
			// The bodies handed out were spawned in this world, so no test may keep one beyond its
			// Banco.
			delete W;
		}
		// A real person on the fixture skeleton (every row mounted with it).
		AMulvoCuerpo* Persona(USkeletalMesh* Malla)
		{
			// Has to come before the body is built: LowerSpineSharesJointOne calls this twice with
			// different skeletons on the same paths, and the second body must not get the first
			// mesh.
			OlvidarActivosDeCuerpos();
			for (const char* N : Personas) FActivos::Montar(prueba::RutaDePersona(N), Malla);
			AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
			C->Construir(cuerpo_de_persona(9), true, 5, 40, "Antonio");
			return C;
		}
		// Mounts and forgets nothing, unlike Persona: the test prepares assets and variables
		// first, because Construir chooses the model. It also serves for person descriptions when
		// only the pose calculation is under test.
		AMulvoCuerpo* Vehiculo(const DescripcionDeCuerpo& D)
		{
			AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
			C->Construir(D, false, 1, 0, {});
			return C;
		}
	};

	// Rotation with the turns of all parent bones included, so a bent spine shows in the bones
	// above it. Use EnHueso for the bone's own share.
	FQuat EnComponente(const AMulvoCuerpo* C, const char* Hueso)
	{
		const UPoseableMeshComponent* P = C->GetPersona();
		return P->GetBoneTransformComponentSpace(P->GetBoneIndex(Hueso)).GetRotation();
	}
	// Rotation relative to the parent bone. The index is used unchecked, so the bone must exist in
	// the skeleton.
	FQuat EnHueso(const AMulvoCuerpo* C, const char* Hueso)
	{
		const UPoseableMeshComponent* P = C->GetPersona();
		return P->BoneSpaceTransforms[P->GetBoneIndex(Hueso)].GetRotation();
	}
	// Unit direction from shoulder to elbow. It uses positions, so it checks where the arm really
	// points, independently of the bone rotations.
	FVector Brazo(const AMulvoCuerpo* C, const char* Codo, const char* Hombro)
	{
		const UPoseableMeshComponent* P = C->GetPersona();
		return (P->GetBoneTransformComponentSpace(P->GetBoneIndex(Codo)).GetTranslation() -
		        P->GetBoneTransformComponentSpace(P->GetBoneIndex(Hombro)).GetTranslation())
		    .GetSafeNormal();
	}
	// Both vectors must be unit length. Rounding can push the dot product just past 1, where acos
	// gives NaN, hence the clamp.
	double Grados(const FVector& A, const FVector& B) { return std::acos(std::clamp(A.Dot(B), -1.0, 1.0)) * 180.0 / PI; }
}

TEST(EsqueletoDePersona, RigMeasuredFromTheSkeleton)
{
	Banco B;
	AMulvoCuerpo* C = B.Persona(prueba::PersonaDePrueba());
	ASSERT_NE(C->GetPersona(), nullptr);
	EXPECT_EQ(C->HuesosMapeados.Num(), 20);
	// The fixture faces +Y with its left side on +X. The yaw of -90 checked below turns that +Y
	// onto the actor's +X.
	EXPECT_TRUE(C->EjeArriba.Equals(FVector(0, 0, 1), 1e-9));
	EXPECT_TRUE(C->EjeLateral.Equals(FVector(1, 0, 0), 1e-9));
	EXPECT_TRUE(C->EjeDelante.Equals(FVector(0, 1, 0), 1e-9));
	// The two arms rest at different angles, so mixing up left and right would show.
	EXPECT_NEAR(C->ReposoDeBrazos[0], 30.f, 1e-3);
	EXPECT_NEAR(C->ReposoDeBrazos[1], 45.f, 1e-3);
	// 175 is the height that gives scale 1; a Tamano of 182 would give 1.04.
	EXPECT_NEAR(C->EscalaDePersona, C->Tamano / 175.f, 1e-6);
	EXPECT_NEAR(C->GetPersona()->GetRelativeRotation().Yaw, -90.0, 1e-9);
}

TEST(EsqueletoDePersona, ZeroPoseHangsTheArmsByTheirRestAngle)
{
	Banco B;
	AMulvoCuerpo* C = B.Persona(prueba::PersonaDePrueba());
	const AMulvoCuerpo::Postura Cero;
	struct Caso { float Brazos; double Izquierdo, Derecho; };
	for (const Caso K : {Caso{0, 0, 0}, Caso{10, 10, 10}, Caso{-10, -10, -10}})
	{
		// The same body is posed three times without being rebuilt, so the variable has to be read
		// on each AplicarPostura.
		Poner(mulvo::consola::CVarPersonaBrazos, K.Brazos);
		C->AplicarPostura(Cero);
		// Each arm bone turned down by its side's rest angle (plus the variable): from 30 and
		// 45 degrees out they hang straight, then past it (inwards) or short of it.
		for (const char* H : {"upperarm_l", "lowerarm_l", "hand_l"})
			EXPECT_TRUE(EnComponente(C, H).Equals(giro_hacia(FVector(1, 0, 0), FVector(0, 0, -1), 30.f + K.Brazos), 1e-6)) << H;
		// The right arm points to -X, so its turn starts from the opposite lateral axis. With the
		// variable at 10 it turns 55 degrees, against 40 on the left.
		for (const char* H : {"upperarm_r", "lowerarm_r", "hand_r"})
			EXPECT_TRUE(EnComponente(C, H).Equals(giro_hacia(FVector(-1, 0, 0), FVector(0, 0, -1), 45.f + K.Brazos), 1e-6)) << H;
		const FVector Izq = Brazo(C, "lowerarm_l", "upperarm_l"), Der = Brazo(C, "lowerarm_r", "upperarm_r");
		// The angle to the vertical has no sign, so 10 and -10 both measure 10 here. The rotations
		// above tell the two apart.
		EXPECT_NEAR(Grados(Izq, FVector(0, 0, -1)), std::abs(K.Izquierdo), 1e-4);
		EXPECT_NEAR(Grados(Der, FVector(0, 0, -1)), std::abs(K.Derecho), 1e-4);
		if (K.Brazos > 0) { EXPECT_LT(Izq.X, 0.0); } // past the vertical, towards the body
		// Every other bone keeps its reference rotation.
		for (const char* H : {"pelvis", "spine_01", "spine_02", "spine_03", "neck_01", "head", "clavicle_l", "clavicle_r", "thigh_l", "calf_l",
		                      "foot_l", "thigh_r", "calf_r", "foot_r"})
			EXPECT_TRUE(EnComponente(C, H).Equals(FQuat::Identity(), 1e-9)) << H;
	}
	EXPECT_EQ(C->PosicionesDeArticulacion.Num(), 20);
}

TEST(EsqueletoDePersona, LowerSpineSharesJointOne)
{
	Banco B;
	AMulvoCuerpo::Postura P;
	// Three different values, so that swapping two axes or halving only one of them would fail.
	P.Articulaciones[ArtEspalda] = {20.f, 10.f, 6.f};
	const FVector U(0, 0, 1), L(1, 0, 0), F(0, 1, 0);
	// Half of each value: 20 gives 10 forwards, 10 gives 5 sideways and 6 gives 3 of twist. The
	// rightmost factor acts first, so the order is sideways, forwards, twist; another order gives
	// a different rotation.
	const FQuat Mitad = giro_hacia(F, L, 3.f) * giro_hacia(U, F, 10.f) * giro_hacia(U, -L, 5.f);
	AMulvoCuerpo* C = B.Persona(prueba::PersonaDePrueba());
	C->AplicarPostura(P);
	EXPECT_TRUE(EnHueso(C, "spine_01").Equals(Mitad, 1e-6));
	EXPECT_TRUE(EnHueso(C, "spine_02").Equals(Mitad, 1e-6));
	// spine_03 has no turn of its own here and inherits both halves. Mitad * Mitad is not exactly
	// one turn by the full values, because these rotations do not commute.
	EXPECT_TRUE(EnComponente(C, "spine_03").Equals(Mitad * Mitad, 1e-6));

	// With a spine bone the table does not pose, the chain above it starts afresh: the pelvis's
	// turn does not carry spine_01's position, and the extra bone keeps its reference.
	AMulvoCuerpo* D = B.Persona(prueba::PersonaDePrueba(true));
	ASSERT_EQ(D->HuesosMapeados.Num(), 20);
	// An index into HuesosMapeados also serves PadreMapeado, PosicionDeHueso and
	// PosicionesDeArticulacion; it is not the skeleton's bone index, which is what Extra holds
	// below.
	const int32 S1 = D->HuesosMapeados.Find(FName("spine_01"));
	EXPECT_EQ(D->PadreMapeado[S1], INDEX_NONE);
	// A large pelvis turn, so that spine_01 would visibly move if it were still carried by the
	// pelvis.
	P.Articulaciones[ArtPelvis] = {40.f, 0.f, 0.f};
	D->AplicarPostura(P);
	EXPECT_TRUE(D->PosicionesDeArticulacion[S1].Equals(D->PosicionDeHueso[S1] + D->AjusteDeTobilloEnRaiz, 1e-9));
	const UPoseableMeshComponent* Q = D->GetPersona();
	const int32 Extra = Q->GetBoneIndex("spine_00");
	EXPECT_TRUE(Q->BoneSpaceTransforms[Extra].Equals(Q->GetSkinnedAsset()->GetRefSkeleton().GetRefBonePose()[Extra], 1e-12));
	EXPECT_TRUE(EnHueso(D, "spine_01").Equals(Mitad, 1e-6));
}

TEST(EsqueletoDePersona, WholeBodyOffsetsPlaceTheMesh)
{
	Banco B;
	AMulvoCuerpo* C = B.Persona(prueba::PersonaDePrueba());
	AMulvoCuerpo::Postura P;
	P.Avance = 12.f;
	P.Rumbo = 20.f;
	P.Bajada = 10.f;
	C->AplicarPostura(P);
	// Only Avance moves the component. Bajada does not appear in its Z, because it is applied to
	// the joints instead.
	EXPECT_TRUE(C->GetPersona()->GetRelativeLocation().Equals(FVector(12, 0, 0), 1e-9));
	// The mesh's own -90 less the 20 of Rumbo.
	EXPECT_NEAR(C->GetPersona()->GetRelativeRotation().Yaw, -110.0, 1e-9);
	const int32 Pelvis = C->HuesosMapeados.Find(FName("pelvis"));
	// Joint positions are in mesh units, before scaling, so the drop is divided by the scale: at
	// 1.04 it is about 9.62 units, which scale back to 10.
	EXPECT_NEAR(C->PosicionesDeArticulacion[Pelvis].Z - C->PosicionDeHueso[Pelvis].Z - C->AjusteDeTobilloEnRaiz.Z, -10.0 / C->EscalaDePersona, 1e-4);
}

TEST(EsqueletoDePersona, NothingToPoseIsLeftAlone)
{
	Banco B;
	AMulvoCuerpo::Postura P;
	// Avance would move a posed mesh, and Sostiene with GestoBolos would bring out the ball, so
	// any posing that slips through shows.
	P.Avance = 30.f;
	P.Sostiene = true;
	// A procedural body: no mesh placed, no ball.
	AMulvoCuerpo* C = B.W->SpawnActor<AMulvoCuerpo>(FTransform());
	C->Construir(cuerpo_de_persona(3), false, 1, 35, {});
	C->GestoActual = GestoBolos;
	C->AplicarPostura(P);
	EXPECT_EQ(C->GetEnLaMano(), nullptr);
	// A skeleton without any of the table's bones.
	USkeletalMesh* Ajeno = NewObject<USkeletalMesh>();
	Ajeno->GetRefSkeleton().AnadirHueso("Bip01", INDEX_NONE, FTransform());
	Ajeno->GetRefSkeleton().AnadirHueso("Bip01_Spine", 0, FTransform(FVector(0, 0, 90)));
	Ajeno->SetBounds({FVector(0, 0, 90), FVector(20, 20, 90), 90});
	AMulvoCuerpo* D = B.Persona(Ajeno);
	ASSERT_NE(D->GetPersona(), nullptr);
	EXPECT_TRUE(D->HuesosMapeados.IsEmpty());
	// Counted after building, so that only a refresh made by AplicarPostura changes it.
	const uint64 Marcas = D->GetPersona()->NumRefrescos();
	D->GestoActual = GestoBolos;
	D->AplicarPostura(P);
	EXPECT_TRUE(D->GetPersona()->GetRelativeLocation().Equals(FVector(), 1e-12));
	EXPECT_EQ(D->GetPersona()->NumRefrescos(), Marcas);
	EXPECT_EQ(D->GetEnLaMano(), nullptr);
}

TEST(EsqueletoDePersona, BowlingBallInTheRightHand)
{
	Banco B;
	AMulvoCuerpo* C = B.Persona(prueba::PersonaDePrueba());
	// Set by hand, since the description decides which hand the person uses.
	C->Fisico.Zurdo = false;
	AMulvoCuerpo::Postura P;
	P.Sostiene = true;
	C->GestoActual = GestoBolos;
	C->AplicarPostura(P);
	ASSERT_NE(C->GetEnLaMano(), nullptr);
	EXPECT_TRUE(C->GetEnLaMano()->IsVisible());
	const int32 Mano = C->HuesosMapeados.Find(FName("hand_r"));
	// Transforms apply left to right: from mesh space through the root transform, then through the
	// component into the world. The ball's centre hangs 8 units below the hand.
	const FVector Esperada = (C->TransformadaDeRaiz * C->GetPersona()->GetComponentTransform()).TransformPosition(C->PosicionesDeArticulacion[Mano]);
	EXPECT_TRUE(C->GetEnLaMano()->GetComponentLocation().Equals(Esperada - FVector(0, 0, 8), 1e-6));
	FLinearColor Color;
	ASSERT_TRUE(C->GetEnLaMano()->GetMaterial(0)->GetVectorParameterValue("Tinte", Color) ||
	            C->GetEnLaMano()->GetMaterial(0)->GetVectorParameterValue("Color", Color));
	P.Sostiene = false;
	C->AplicarPostura(P);
	// Letting go hides the ball but keeps its component, which is why it can still be read here.
	EXPECT_FALSE(C->GetEnLaMano()->IsVisible());
}

TEST(PosturaConTransicion, BlendsGestureChanges)
{
	Banco B;
	AMulvoCuerpo* C = B.Vehiculo(cuerpo_de_persona(2)); // the pose of the moment needs no skeleton
	AMulvoCuerpo::Postura P;
	// A last argument of -1 lets the body's own clock run; zero or more fixes the gesture's time.
	C->PosturaConTransicion(P, 0.1f, GestoQuieto, 0.f, -1.f);
	EXPECT_EQ(C->DuracionDeTransicion, 0.f); // the first gesture: no blend
	struct Caso { uint8 A, B; float Duracion; };
	for (const Caso K : {Caso{GestoQuieto, GestoSentado, 1.1f}, Caso{GestoSentado, GestoComiendo, 0.4f}, Caso{GestoAndar, GestoCorrer, 0.4f},
	                     Caso{GestoBebiendo, GestoAndar, 1.1f}})
	{
		C->PosturaConTransicion(P, 0.5f, K.A, 1.f, -1.f);
		// Copied before the next call overwrites UltimaPostura. The blend has to start from the
		// pose last shown, not from the old gesture's own pose, or a change in mid-blend would
		// jump.
		const AMulvoCuerpo::Postura Antes = C->UltimaPostura;
		C->PosturaConTransicion(P, 0.1f, K.B, 1.f, -1.f);
		EXPECT_FLOAT_EQ(C->DuracionDeTransicion, K.Duracion) << int(K.A) << " " << int(K.B);
		// The clock restarts with the change and already counts this call's 0.1.
		EXPECT_FLOAT_EQ(C->TiempoDeGesto, 0.1f);
		EXPECT_EQ(C->PosturaDeSalida.Articulaciones[ArtMusloIzquierdo].Flexion, Antes.Articulaciones[ArtMusloIzquierdo].Flexion);
	}
	// The same gesture again never restarts the clocks.
	C->PosturaConTransicion(P, 0.2f, GestoAndar, 1.f, -1.f);
	// 0.1 from the last change plus 0.2 now. The duration stays at the 1.1 chosen for the change
	// from GestoBebiendo.
	EXPECT_FLOAT_EQ(C->TiempoDeGesto, 0.3f);
	EXPECT_FLOAT_EQ(C->TiempoDeTransicion, 0.3f);
	EXPECT_FLOAT_EQ(C->DuracionDeTransicion, 1.1f);
	// Once the blend is over the pose is the gesture's own.
	C->PosturaConTransicion(P, 1.f, GestoAndar, 1.f, 0.25f);
	// The clocks stand at 1.3, past the 1.1 of the blend. The expected pose goes through
	// limitar_postura too, as the comparison is exact.
	AMulvoCuerpo::Postura Propia;
	postura_de_gesto(Propia, GestoAndar, C->Fisico, 0.25f, 1.f);
	limitar_postura(Propia);
	EXPECT_EQ(P.Articulaciones[ArtMusloDerecho].Flexion, Propia.Articulaciones[ArtMusloDerecho].Flexion);
}

TEST(PosturaConTransicion, GaitPhaseAndFixedTimes)
{
	Banco B;
	AMulvoCuerpo* C = B.Vehiculo(cuerpo_de_persona(2));
	AMulvoCuerpo::Postura P;
	// GestoAndar is this body's first gesture, so there is no blend and the poses below can be
	// compared exactly.
	C->PosturaConTransicion(P, 0.f, GestoAndar, 1.f, -1.f);
	// A fixed time is used as is and leaves the phase alone.
	const float Fase = C->FaseDeMarcha;
	C->PosturaConTransicion(P, 0.1f, GestoAndar, 1.f, 0.4f);
	EXPECT_EQ(C->FaseDeMarcha, Fase);
	AMulvoCuerpo::Postura Fija;
	postura_de_gesto(Fija, GestoAndar, C->Fisico, 0.4f, 1.f);
	limitar_postura(Fija);
	EXPECT_EQ(P.Articulaciones[ArtMusloIzquierdo].Flexion, Fija.Articulaciones[ArtMusloIzquierdo].Flexion);
	// Under 0.3 m/s the cycle keeps the period of 0.3 m/s but the pose takes the real speed.
	const float Periodo = paso_de_marcha(C->Fisico, 0.3f).Periodo;
	// From zero, the phase after one step is just dt over the period.
	C->FaseDeMarcha = 0.f;
	C->PosturaConTransicion(P, 0.1f, GestoAndar, 0.1f, -1.f);
	EXPECT_NEAR(C->FaseDeMarcha, 0.1f / Periodo, 1e-6);
	AMulvoCuerpo::Postura Lenta;
	// The phase is a fraction of the cycle; times the period it becomes seconds again. The period
	// is that of 0.3 m/s while the speed passed is the real 0.1.
	postura_de_gesto(Lenta, GestoAndar, C->Fisico, C->FaseDeMarcha * Periodo, 0.1f);
	limitar_postura(Lenta);
	EXPECT_EQ(P.Articulaciones[ArtMusloIzquierdo].Flexion, Lenta.Articulaciones[ArtMusloIzquierdo].Flexion);
	// Changing speed keeps the phase: it only moves on by dt over the new period.
	const float Antes = C->FaseDeMarcha;
	C->PosturaConTransicion(P, 0.05f, GestoAndar, 2.f, -1.f);
	// If elapsed time were kept instead of phase, the shorter or longer period would make the legs
	// jump to another point of the step.
	EXPECT_NEAR(C->FaseDeMarcha, Antes + 0.05f / paso_de_marcha(C->Fisico, 2.f).Periodo, 1e-6);
}

namespace
{
	// A rigged vehicle: wheel bones named in mixed capitals, a lamp material and a paint one.
	USkeletalMesh* UtilitarioDePrueba(float Emisivo)
	{
		USkeletalMesh* M = NewObject<USkeletalMesh>();
		FReferenceSkeleton& E = M->GetRefSkeleton();
		const int32 R = E.AnadirHueso("Root", INDEX_NONE, FTransform());
		// The four names vary in capitals and word order, and the heights 31, 31, 33 and 32 differ
		// so that the radius chosen can be told. Chassis_Front checks that "front" alone does not
		// make a wheel.
		E.AnadirHueso("Wheel_Front_L", R, FTransform(FVector(130, -70, 31)));
		E.AnadirHueso("wheel_FRONT_r", R, FTransform(FVector(130, 70, 31)));
		E.AnadirHueso("WHEEL_rear_l", R, FTransform(FVector(-120, -70, 33)));
		E.AnadirHueso("RearWheelR", R, FTransform(FVector(-120, 70, 32)));
		E.AnadirHueso("Chassis_Front", R, FTransform(FVector(0, 0, 60)));
		UMaterial* Luz = NewObject<UMaterial>();
		Luz->Escalares.Add("Emissive Intensity Faros", Emisivo);
		UMaterial* Chapa = NewObject<UMaterial>();
		// No lamp parameter, so this slot must not be taken for a lamp.
		Chapa->Escalares.Add("Rugosidad", 0.3f);
		M->GetMaterials().Add(FSkeletalMaterial(Chapa, "Chapa"));
		M->GetMaterials().Add(FSkeletalMaterial(Luz, "Luces"));
		M->SetBounds({FVector(0, 0, 70), FVector(200, 90, 70), 220});
		return M;
	}

	DescripcionDeCuerpo Utilitario()
	{
		DescripcionDeCuerpo D = cuerpo_de_vehiculo(VehiculoTurismo, 3, false);
		// Saved before the name is replaced: the generic model is found through it when the rigged
		// one is not used.
		D.NombreAlternativo = D.NombreDelModelo;
		D.NombreDelModelo = "Utilitario";
		return D;
	}
}

TEST(VestidoDeVehiculo, RiggedModelWheelsAndLamps)
{
	Banco B;
	prueba::MontarLuz();
	FActivos::Montar(RutaHatchback, UtilitarioDePrueba(0.f));
	AMulvoCuerpo* C = B.Vehiculo(Utilitario());
	ASSERT_NE(C->GetFab(), nullptr);
	ASSERT_EQ(C->HuesosDeRueda.Num(), 4);
	EXPECT_EQ(C->HuesosDeRueda[3], FName("RearWheelR"));
	const uint8 Delante[4] = {1, 1, 0, 0};
	for (int32 I = 0; I < 4; ++I) EXPECT_EQ(C->RuedaDelantera[I], Delante[I]) << I;
	// The largest of the four wheel heights.
	EXPECT_FLOAT_EQ(C->RadioDeRuedaFab, 33.f);
	// Only one look is shown at a time: the rigged model hides the procedural meshes and no static
	// parts are added.
	for (UProceduralMeshComponent* M : C->GetMallas()) EXPECT_FALSE(M->IsVisible());
	EXPECT_TRUE(C->GetVestido().IsEmpty());
	// One lamp material, off, lit at 10 since the model's own value was not above 0.
	ASSERT_EQ(C->GetLucesFab().Num(), 1);
	// LucesFab, NombresDeLuzFab and IntensidadesDeLuzFab share the same index.
	EXPECT_EQ(C->IntensidadesDeLuzFab[0], 10.f);
	EXPECT_EQ(C->GetFab()->GetMaterial(1), C->GetLucesFab()[0]);
	float V = -1;
	C->GetLucesFab()[0]->GetScalarParameterValue(C->NombresDeLuzFab[0], V);
	EXPECT_EQ(V, 0.f);
	// Night: the next Animar raises the lamp from 0 to its stored intensity.
	HoraParaCuerpos() = 22.f;
	C->Animar(1.f / 60.f, 500.f, 1);
	C->GetLucesFab()[0]->GetScalarParameterValue(C->NombresDeLuzFab[0], V);
	EXPECT_EQ(V, 10.f);
	// The hour is shared and Banco does not restore it.
	HoraParaCuerpos() = 12.f;
	// The wheel bones spin with the body's wheels.
	const UPoseableMeshComponent* F = C->GetFab();
	const FRotator Giro = F->GetBoneTransformComponentSpace(F->GetBoneIndex("RearWheelR")).Rotator();
	// Both wheels roll the same distance, so the larger one turns less: with a body radius of 30,
	// 11 degrees become 10. Pitch folds back past 90 degrees, so the test animates a single short
	// frame.
	EXPECT_NEAR(Giro.Pitch, C->AnguloDeRueda * C->RadioDeRueda / 33.f, 1e-3);

	// A positive value is kept; a name in lower case is no marketplace class.
	OlvidarActivosDeCuerpos();
	FActivos::Montar(RutaHatchback, UtilitarioDePrueba(7.f));
	EXPECT_EQ(B.Vehiculo(Utilitario())->IntensidadesDeLuzFab[0], 7.f);
	DescripcionDeCuerpo Minus = Utilitario();
	Minus.NombreDelModelo = "utilitario";
	// The rigged model is still mounted, so it is the case of the name alone that rules it out.
	EXPECT_EQ(B.Vehiculo(Minus)->GetFab(), nullptr);
}

TEST(VestidoDeVehiculo, StaticModelPaintLampsAndWheels)
{
	Banco B;
	prueba::MontarLuz();
	// The order gives the slots used below: paint 0, lamps 2 to 4, glass 5. The odd capitals check
	// that slot names match regardless of case.
	UStaticMesh* Carroceria = prueba::MontarVehiculo("turismo", {"pintura", "Franja", "Faro", "PILOTOI", "PilotoD", "Cristal"});
	FActivos::Montar(RutaHatchback, UtilitarioDePrueba(1.f));
	// The rigged model switched off: the class's generic imported model, by the alternative name.
	Poner(mulvo::consola::CVarVehiculosFab, 0);
	const DescripcionDeCuerpo D = Utilitario();
	AMulvoCuerpo* C = B.Vehiculo(D);
	EXPECT_EQ(C->GetFab(), nullptr);
	ASSERT_FALSE(C->GetVestido().IsEmpty());
	// Entry 0 is the bodywork; the wheels follow in the order of their parts.
	const UStaticMeshComponent* Cuerpo = C->GetVestido()[0];
	FLinearColor Tinte;
	ASSERT_TRUE(Cuerpo->GetMaterial(0)->GetVectorParameterValue("Tinte", Tinte)); // "pintura" counts as "Pintura"
	EXPECT_TRUE(Tinte.Equals(FLinearColor(D.Pintura.R, D.Pintura.G, D.Pintura.B, 1.f)));
	ASSERT_EQ(C->GetLuces().Num(), 3);
	for (int32 K = 0; K < 3; ++K) EXPECT_EQ(Cuerpo->GetMaterial(2 + K), C->GetLuces()[K]);
	EXPECT_EQ(Cuerpo->GetMaterial(5), Carroceria->GetMaterial(5));
	EXPECT_FALSE(C->GetMallas()[0]->IsVisible());
	// Wheels on the wheel pivots, turned round on the right, the procedural wheels hidden.
	int32 Ruedas = 0;
	for (int32 I = 0; I < int32(D.Partes.size()); ++I)
	{
		if (D.Partes[size_t(I)].Pivote != PivoteRueda) continue;
		++Ruedas;
		EXPECT_FALSE(C->GetMallas()[I]->IsVisible());
		// Ruedas has already been raised, so the first wheel reads entry 1, just after the
		// bodywork.
		const UStaticMeshComponent* R = C->GetVestido()[Ruedas];
		EXPECT_EQ(R->GetAttachParent(), C->GetPivotes()[I]);
		// The pivot's height is the wheel's radius and the model's is 30, so a pivot at 33 gives a
		// scale of 1.1.
		EXPECT_NEAR(R->GetRelativeScale3D().X, D.Partes[size_t(I)].Posicion.Z / 30.0, 1e-6);
		// 180 and -180 are the same turn, so only the size is compared.
		EXPECT_NEAR(std::abs(R->GetRelativeRotation().Yaw), D.Partes[size_t(I)].Posicion.Y > 0 ? 180.0 : 0.0, 1e-6);
	}
	EXPECT_EQ(C->GetVestido().Num(), 1 + Ruedas);

	// A wheel pivot at y exactly 0 is not turned.
	DescripcionDeCuerpo Centro = cuerpo_de_vehiculo(VehiculoTurismo, 3, false);
	for (ParteDeCuerpo& P : Centro.Partes)
		if (P.Pivote == PivoteRueda) P.Posicion.Y = 0;
	AMulvoCuerpo* E = B.Vehiculo(Centro);
	for (int32 I = 1; I < E->GetVestido().Num(); ++I) EXPECT_EQ(E->GetVestido()[I]->GetRelativeRotation().Yaw, 0.0);

	// Without lamps of its own the model keeps its lamp materials.
	DescripcionDeCuerpo SinLuces = cuerpo_de_vehiculo(VehiculoTurismo, 3, false);
	// With no wheel radius the body ends up with no lamps, so there is nothing to put in the
	// model's lamp slots.
	SinLuces.RadioDeRueda = 0;
	AMulvoCuerpo* F = B.Vehiculo(SinLuces);
	EXPECT_TRUE(F->GetLuces().IsEmpty());
	ASSERT_FALSE(F->GetVestido().IsEmpty());
	EXPECT_EQ(F->GetVestido()[0]->GetMaterial(2), Carroceria->GetMaterial(2));

	// Five parts for a body of four meshes are never dressed.
	DescripcionDeCuerpo Cinco = cuerpo_de_vehiculo(VehiculoTurismo, 3, false);
	AMulvoCuerpo* G = B.W->SpawnActor<AMulvoCuerpo>(FTransform());
	DescripcionDeCuerpo Cuatro = Cinco;
	// No model name, so Construir leaves this body undressed and the two calls below start from
	// bare meshes.
	Cuatro.NombreDelModelo = {};
	Cuatro.Partes.pop_back();
	G->Construir(Cuatro, false, 1, 0, {});
	// With the variable on and both models mounted, the refusals can only come from the number of
	// parts.
	Poner(mulvo::consola::CVarVehiculosFab, 1);
	Cinco.NombreDelModelo = "Utilitario";
	EXPECT_FALSE(G->PonerVehiculoFab(Cinco));
	EXPECT_FALSE(G->PonerVehiculoReal(Cinco, "Turismo"));
	EXPECT_EQ(G->GetFab(), nullptr);
	EXPECT_TRUE(G->GetVestido().IsEmpty());
}
