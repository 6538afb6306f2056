// The per-frame look of a body: pivots by limb kind, wheels, lamps, the observed gait of
// a real person and the head turn towards what it looks at.
#include "Cuerpos/MulvoCuerpo.h"

#include "Activos/activos_reales.h"
#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"
#include "Geo/aritmetica.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr float DosPi = 6.2831853f;

	// Closes the share Dt * K of the gap and never passes B: from 0 to 100 with Dt 0.05 and K 12
	// it returns 60. Gaps under 0.0001 snap to B, so the value does settle.
	float Acercar(float A, float B, float Dt, float K)
	{
		if (K <= 0.f || (B - A) * (B - A) < 1e-8f) return B;
		return A + (B - A) * std::clamp(Dt * K, 0.f, 1.f);
	}

	float Envolver180(float G) { return float(FRotator::NormalizeAxis(double(G))); }
	// The second angle minus the first (degrees), the short way round.
	float diferencia_de_angulo(float A, float B) { return Envolver180(B - A); }

	// Unlike Acercar this moves at a constant rate, at most Maximo per call, and lands exactly on
	// B.
	float Paso(float A, float B, float Maximo)
	{
		if ((B - A) * (B - A) < 1e-8f) return B;
		return A + std::clamp(B - A, -Maximo, Maximo);
	}
}

// V is in cm/s. A real person takes the first branch and returns with a full skeleton pose; other
// bodies get simple sine swings on their pivots.
void AMulvoCuerpo::Animar(float Dt, float V, int32 Modo)
{
	TiempoAnimado += Dt;
	// The carried thing is hidden once, in the frame where the countdown crosses zero.
	if (TiempoDeEntrega > 0.f)
	{
		TiempoDeEntrega -= Dt;
		if (TiempoDeEntrega <= 0.f && Llevado) Llevado->SetVisibility(false, true);
	}
	// Values 1 and 2 are held in one hand, other nonzero values in both arms. A running delivery
	// forces both arms forward whatever is carried.
	const bool bBrazosDelante = TiempoDeEntrega > 0.f || (CosaLlevada != 0 && CosaLlevada != 1 && CosaLlevada != 2);
	const bool bUnaMano = TiempoDeEntrega <= 0.f && (CosaLlevada == 1 || CosaLlevada == 2);

	// Ground covered by one full cycle of Fase: at 140 cm/s a 140 cm stride gives one cycle per
	// second. The floor of 40 keeps tiny bodies from blurring their legs and the divisor above
	// zero.
	const float Zancada = IntentarReal ? 140.f : std::max(1.1f * Tamano, 40.f);
	// Both clocks wrap: in single precision an angle that only grows loses its fine steps within the hour.
	Fase = std::fmod(Fase + V / Zancada * Dt * DosPi, DosPi);
	// fmod keeps the sign, so moving backwards can leave a negative phase; one added turn brings
	// it back into range.
	if (Fase < 0.f) Fase += DosPi;
	const float S = std::sin(Fase);
	// Distance over radius gives radians, and 57.29578 turns them into degrees: 300 cm/s on a
	// radius of 30 for 0.1 s rolls the wheel by 57.3 degrees.
	if (RadioDeRueda > 0.f) AnguloDeRueda = std::fmod(AnguloDeRueda - (V / RadioDeRueda) * Dt * 57.29578f, 360.f);

	if (Persona)
	{
		const float U = MarchaObservada(Dt, V) * 0.01f;
		// Speed decides first, in m/s; Modo only matters for a person at 0.12 or slower.
		const uint8 Gesto = U > 2.3f ? GestoCorrer : U > 0.12f ? GestoAndar : Modo == 2 ? GestoTrabajando : Modo == 3 ? GestoCharlando : GestoQuieto;
		Postura P = PosturaDeGesto(Dt, Gesto, U, -1.f);
		// Written over the finished pose, after UltimaPostura was stored, so a later gesture
		// change blends from arms that carry nothing.
		if (bBrazosDelante)
		{
			for (int32 J : {7, 8}) P.Articulaciones[size_t(J)] = {45.f, 12.f, 25.f};
			P.Articulaciones[9].Flexion = P.Articulaciones[10].Flexion = 85.f;
		}
		else if (bUnaMano)
		{
			P.Articulaciones[8].Flexion = 2.f;
			P.Articulaciones[8].Inclinacion = 9.f;
			P.Articulaciones[10].Flexion = 6.f;
		}
		AplicarPostura(P);
		VelocidadActual = V;
		return;
	}

	VelocidadActual = V;
	// Swings grow with speed up to 130 cm/s: at 65 a leg of kind 1 reaches 14 of its 28 degrees.
	// Negative speeds give no swing.
	const float M = std::clamp(V / 130.f, 0.f, 1.f);
	// Must run before the pivot loop, since it also updates the AnguloDeDireccion that steers the
	// front wheels there.
	if (RadioDeRueda > 0.f && mulvo::consola::CVarVehiculosVivos.GetValueOnGameThread() != 0) ActualizarLuces(Dt, V);

	const float T = TiempoAnimado;
	for (int32 I = 0; I < Pivotes.Num() && I < TiposDePieza.Num(); ++I)
	{
		float P = 0.f, Y = 0.f;
		switch (TiposDePieza[I])
		{
		case 1: P = 28.f * M * S; break;
		case 2: P = -28.f * M * S; break;
		case 3: P = bBrazosDelante ? 50.f : Modo == 3 ? -10.f - 6.f * std::sin(1.3f * T) : -22.f * M * S; break;
		// The order of the tests is the priority: one hand, then both arms, then the work and chat
		// gestures, and the walking swing last.
		case 4:
			P = bUnaMano ? 2.f * M * S
			    : bBrazosDelante ? 50.f
			    : Modo == 2      ? 35.f * std::sin(5.f * T) + 55.f
			    : Modo == 3      ? 20.f * std::sin(2.1f * T) + 30.f
			                     : 22.f * M * S;
			break;
		case 5:
		case 8: P = 26.f * M * S; break;
		case 6:
		case 7: P = -26.f * M * S; break;
		case 9: Y = 25.f * std::sin((IntentarReal ? 1.f : 9.f) * T); break;
		case 10:
			P = Modo == 6 ? 6.f * std::sin(2.f * T) - 35.f : 0.f;
			Y = Modo == 3 ? 12.f * std::sin(0.8f * T) : 0.f;
			break;
		case 11:
		{
			const double H = Pivotes[I]->GetRelativeLocation().Z;
			// The pivot's height serves as the wheel's own radius; heights of 1 or less use the
			// plain angle and avoid a division by zero.
			P = H > 1.0 ? float(double(AnguloDeRueda) * RadioDeRueda / H) : AnguloDeRueda;
			Y = RuedasDelanteras.Contains(I) ? AnguloDeDireccion : 0.f;
			break;
		}
		default: break;
		}
		Pivotes[I]->SetRelativeRotation(FRotator(P, Y, 0));
	}
	GirarRuedasFab();
}

// U is in m/s. T at zero or above asks for a fixed moment of the gesture, while a negative T lets
// it run on its own clock.
void AMulvoCuerpo::AnimarGesto(float Dt, uint8 G, float U, float T)
{
	if (Persona)
	{
		TiempoAnimado += Dt;
		// Forgetting the sample keeps the next observed frame from measuring the distance moved
		// during a gesture that was not observed.
		if (T >= 0.f || (G != GestoQuieto && G != GestoAndar)) bHayMuestra = false;
		else
		{
			U = MarchaObservada(Dt, U * 100.f) * 0.01f;
			G = U > 2.3f ? GestoCorrer : U > 0.12f ? GestoAndar : GestoQuieto;
		}
		AplicarPostura(PosturaDeGesto(Dt, G, U, T));
		return;
	}
	const int32 Modo = G == GestoTrabajando ? 2 : G == GestoCharlando ? 3 : 1;
	Animar(Dt, (G == GestoAndar || G == GestoCorrer) ? U * 100.f : 0.f, Modo);
}

// Measures how far the actor really moved, so the feet follow the ground rather than the requested
// speed C. The result is in cm/s.
float AMulvoCuerpo::MarchaObservada(float Dt, float C)
{
	const FVector Pos = GetActorLocation();
	const float Giro = float(GetActorRotation().Yaw);
	if (bHayMuestra && Dt > 1e-4f)
	{
		const float D = float(FVector2D(Pos.X - UltimaPosicion.X, Pos.Y - UltimaPosicion.Y).Size());
		// A move of 250 cm or more in one frame counts as a jump, not a run, so the requested
		// speed stands in.
		if (D >= 250.f)
		{
			VelocidadObservada = C;
			GiroObservado = 0.f;
		}
		else
		{
			VelocidadObservada = Acercar(VelocidadObservada, D / Dt, Dt, 12.f);
			// Wrapping makes a turn from 179 to -179 degrees count as 2, not -358.
			GiroObservado = Acercar(GiroObservado, Envolver180(Giro - UltimoGiro) / Dt, Dt, 8.f);
		}
	}
	UltimaPosicion = Pos;
	UltimoGiro = Giro;
	bHayMuestra = true;
	if (TiempoDeRegistro > 0.f)
	{
		TiempoDeRegistro -= Dt;
		RelojDeMuestras += Dt;
		if (RelojDeMuestras >= 0.25f) RelojDeMuestras = 0.f;
	}
	float R = 0.f;
	// A body told to stand (C up to 1) yet moving above 60 cm/s gets no gait from that motion, so
	// being carried along does not set its legs running.
	if (C > 1.f || VelocidadObservada <= 60.f)
	{
		R = VelocidadObservada;
		if (R >= 25.f) return R;
	}
	const float W = std::abs(GiroObservado);
	// Turning on the spot needs steps too: 90 degrees per second gives 0.125 + 0.25, or 37.5 cm/s.
	// The cap of 60 keeps it a walk.
	const float Pisando = W >= 25.f ? std::clamp(W / 720.f + 0.25f, 0.25f, 0.6f) * 100.f : 0.f;
	return std::max(Pisando, R);
}

void AMulvoCuerpo::GirarRuedasFab()
{
	// A radius that was never found would otherwise end up as the divisor below.
	if (!Fab || RadioDeRuedaFab <= 1.f) return;
	for (int32 I = 0; I < HuesosDeRueda.Num(); ++I)
	{
		const bool bDelante = RuedaDelantera.IsValidIndex(I) && RuedaDelantera[I] != 0;
		Fab->SetBoneRotationByName(HuesosDeRueda[I], FRotator(AnguloDeRueda * RadioDeRueda / RadioDeRuedaFab, bDelante ? AnguloDeDireccion : 0.f, 0),
		                           EBoneSpaces::ComponentSpace);
	}
}

// Steering and acceleration are not given but derived from the change in yaw and speed since the
// last call; the lamps then follow from them.
void AMulvoCuerpo::ActualizarLuces(float Dt, float V)
{
	const float Giro = float(GetActorRotation().Yaw);
	if (Dt > 1e-4f && bHayPrevio)
	{
		const float D = diferencia_de_angulo(GiroPrevio, Giro);
		float G = 0.f;
		// Steering is the arctangent of yaw rate times Batalla over speed: 0.5 rad/s, 260 and 500
		// cm/s give about 14.6 degrees. Below 30 cm/s the quotient would blow up, so the wheels
		// straighten.
		if (Batalla > 0.f && std::abs(V) >= 30.f)
			G = std::clamp(float(std::atan(double(D) * PI / 180.0 / Dt * Batalla / std::abs(V)) * 180.0 / PI), -35.f, 35.f);
		AnguloDeDireccion = std::abs(G - AnguloDeDireccion) < 1e-4f ? G : AnguloDeDireccion + (G - AnguloDeDireccion) * std::clamp(Dt * 6.f, 0.f, 1.f);
		const float A = (V - VelocidadPrevia) / Dt;
		AceleracionSuavizada = std::abs(A - AceleracionSuavizada) < 1e-4f ? A : AceleracionSuavizada + (A - AceleracionSuavizada) * std::clamp(Dt * 4.f, 0.f, 1.f);
	}
	GiroPrevio = Giro;
	VelocidadPrevia = V;
	bHayPrevio = true;

	const float H = HoraParaCuerpos();
	// Night spans midnight, hence the "or": 23 and 3 are night, 7.5 is already day.
	const bool bNoche = H >= 20.f || H < 7.5f;
	if (!LucesFab.IsEmpty() && int32(bNoche) != LucesFabEncendidas)
	{
		LucesFabEncendidas = int32(bNoche);
		for (int32 I = 0; I < LucesFab.Num(); ++I)
			if (LucesFab[I] && NombresDeLuzFab.IsValidIndex(I))
				LucesFab[I]->SetScalarParameterValue(NombresDeLuzFab[I], bNoche && IntensidadesDeLuzFab.IsValidIndex(I) ? IntensidadesDeLuzFab[I] : 0.f);
	}

	// Stands after the steering update, so a body without the three lamps still turns its front
	// wheels.
	if (Luces.Num() != 3) return;
	const float Faros = bNoche ? 25.f : 0.f;
	if (Faros != IntensidadDeFaros)
	{
		IntensidadDeFaros = Faros;
		Luces[0]->SetScalarParameterValue("Intensidad", Faros);
	}
	// On for the first half of each 0.7 s, and only when steering beyond 10 degrees.
	const bool bParpadeo = std::abs(AnguloDeDireccion) > 10.f && std::fmod(std::max(TiempoAnimado, 0.f), 0.7f) < 0.35f;
	// Braking harder than 80 cm/s² outranks the dim night light.
	const float Piloto = AceleracionSuavizada < -80.f ? 30.f : bNoche ? 4.f : 0.f;
	const FLinearColor Rojo(1.f, 0.03f, 0.02f, 1.f), Ambar(1.f, 0.4f, 0.f, 1.f);
	// A blinking side ignores the brake light while lit and falls back to red in its dark half.
	// The cached values limit material writes to real changes.
	const auto Poner = [&](int32 I, bool bIntermitente, float& Intensidad, bool& bAmbar) {
		const float N = bIntermitente ? 30.f : Piloto;
		if (bIntermitente != bAmbar)
		{
			bAmbar = bIntermitente;
			Luces[I]->SetVectorParameterValue("Color", bIntermitente ? Ambar : Rojo);
		}
		if (N != Intensidad)
		{
			Intensidad = N;
			Luces[I]->SetScalarParameterValue("Intensidad", N);
		}
	};
	Poner(1, bParpadeo && AnguloDeDireccion < 0.f, IntensidadPilotoI, bIntermitenteI);
	Poner(2, bParpadeo && AnguloDeDireccion > 0.f, IntensidadPilotoD, bIntermitenteD);
}

// Shares the look between head and neck: a target 60 degrees aside turns the head 27 and the neck
// 33.
float AMulvoCuerpo::GirarCabeza(Postura& P, float Dt)
{
	float B = 0.f, D = 0.f, C = 0.f;
	if (MiradaActiva)
	{
		const FVector A = GetActorLocation(), O = ObjetivoDeMirada - A;
		const float M = Envolver180(float(std::atan2(O.Y, O.X) * 180.0 / PI - GetActorRotation().Yaw));
		const float Oc = std::clamp(M, -75.f, 75.f);
		const float R = std::clamp(0.45f * Oc, -35.f, 35.f);
		// Eyes are taken at 93% of the height, lowered with the pose: 170 cm standing gives 158.1.
		const double Ojos = 0.93 * double(Fisico.AlturaCm) - double(P.Bajada) + A.Z;
		const float Cabeceo = float(-std::atan2(ObjetivoDeMirada.Z - Ojos, std::max(FVector2D(O.X, O.Y).Size(), 1.0)) * 180.0 / PI);
		// Targets further round than 75 degrees are ignored; the goals stay zero and the head
		// eases back to the front.
		if (std::abs(M) <= 75.f)
		{
			B = R;
			C = std::clamp(Cabeceo, -30.f, 30.f);
			D = Oc - R;
		}
	}
	// The request lasts one call, so whoever wants a steady look must set it again before each
	// pose.
	MiradaActiva = false;
	GiroDeCabeza = Paso(GiroDeCabeza, B, Dt * 90.f);
	GiroDeTronco = Paso(GiroDeTronco, D, Dt * 110.f);
	InclinacionDeCabeza = Paso(InclinacionDeCabeza, C, Dt * 80.f);
	P.Articulaciones[ArtCabeza].Giro -= GiroDeCabeza;
	P.Articulaciones[ArtCuello].Giro -= GiroDeTronco;
	P.Articulaciones[ArtCabeza].Flexion += InclinacionDeCabeza;
	return P.Articulaciones[ArtCabeza].Flexion;
}

void AMulvoCuerpo::PelotaEnLaMano(const Postura& P)
{
	if (GestoActual != GestoBolos || !P.Sostiene)
	{
		if (EnLaMano) EnLaMano->SetVisibility(false);
		return;
	}
	ColocarBolaEnLaMano();
	EnLaMano->SetVisibility(true);
}

void AMulvoCuerpo::ColocarBolaEnLaMano()
{
	// Built on first need and then reused; the colour comes from the person's seed, so it is the
	// same each time.
	if (!EnLaMano)
	{
		EnLaMano = NewObject<UStaticMeshComponent>(this);
		EnLaMano->SetupAttachment(Raiz);
		EnLaMano->RegisterComponent();
		EnLaMano->SetStaticMesh(CargarActivo<UStaticMesh>("/Engine/BasicShapes/Sphere.Sphere"));
		EnLaMano->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		EnLaMano->SetCastShadow(false);
		// The engine sphere is 100 cm across, so this makes a ball of 21.8 cm.
		EnLaMano->SetRelativeScale3D(FVector(0.218));
		const uint64 S = splitmix64(Fisico.Semilla ^ 0xb0a1u);
		const FLinearColor Color(float(S % 7u) * 0.12f + 0.1f, float((S >> 8) % 5u) * 0.1f + 0.05f, float((S >> 16) % 6u) * 0.13f + 0.2f, 1.f);
		EnLaMano->SetMaterial(0, crear_material_de_superficie(13, this, Color, 0.25f, 0.f, 1.f));
	}
	const int32 I = HuesosMapeados.Find(FName(Fisico.Zurdo ? "hand_l" : "hand_r"));
	// Needs the joint positions left by AplicarPosturaAlEsqueleto; without them the ball stays
	// where it was.
	if (I != INDEX_NONE && PosicionesDeArticulacion.IsValidIndex(I) && Persona)
	{
		const FVector W = (TransformadaDeRaiz * Persona->GetComponentTransform()).TransformPosition(PosicionesDeArticulacion[I]);
		EnLaMano->SetWorldLocation(W - FVector(0, 0, 8));
	}
}
