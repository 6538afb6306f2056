// A real person's pose of the moment (gesture changes blended, the gait kept in phase)
// and its bones: each posed joint turns its bone about the body's own axes.
#include "Cuerpos/MulvoCuerpo.h"

#include "Consola/MulvoVariables.h"
#include "Render/PoseableMeshComponent.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	bool Sentado(uint8 G) { return G == GestoSentado || G == GestoComiendo || G == GestoBebiendo; }

	// Per row of the joint bone table: the joint, the rotation mode, the side and the factor.
	struct FilaDelEsqueleto
	{
		int32 Articulacion;
		// Selects the case in AplicarPosturaAlEsqueleto, that is, which body axes the joint's
		// three angles turn about; 7 takes the default.
		uint8 Modo;
		int8 Lado;
		float Factor;
	};
	// Joint 1 drives two bones at half strength, so a bend of 20 degrees is spread as 10 and 10.
	// FilaDeHueso holds indices into this table.
	constexpr FilaDelEsqueleto MapaDeHuesos[20] = {
		{0, 0, 0, 1.f},   {1, 0, 0, 0.5f},  {1, 0, 0, 0.5f},  {2, 0, 0, 1.f},   {3, 0, 0, 1.f},   {4, 0, 0, 1.f},   {5, 1, 1, 1.f},
		{7, 2, 1, 1.f},   {9, 3, 1, 1.f},   {11, 4, 1, 1.f},  {6, 1, -1, 1.f},  {8, 2, -1, 1.f},  {10, 3, -1, 1.f}, {12, 4, -1, 1.f},
		{13, 5, 1, 1.f},  {15, 6, 1, 1.f},  {17, 7, 1, 1.f},  {14, 5, -1, 1.f}, {16, 6, -1, 1.f}, {18, 7, -1, 1.f},
	};

	// R(p x q, grados): about the cross product, turning p towards q.
	FQuat R(const FVector& P, const FVector& Q, float Grados) { return giro_hacia(P, Q, Grados); }

	// Size of the stack arrays below; the bone count is clamped to it before they are used.
	constexpr int32 MaximoDeHuesos = 24;
}

// Chooses the gesture's time, builds its pose, and blends it with the pose shown when the gesture
// last changed.
void AMulvoCuerpo::PosturaConTransicion(Postura& Salida, float Dt, uint8 Gesto, float VelocidadMs, float Tiempo)
{
	if (PosturaIniciada && Gesto != GestoActual)
	{
		// Starting from the last pose given out, even one in mid-blend, avoids a jump when
		// gestures change quickly. Sitting down or getting up takes 1.1 s, other changes 0.4.
		PosturaDeSalida = UltimaPostura;
		DuracionDeTransicion = Sentado(Gesto) == Sentado(GestoActual) ? 0.4f : 1.1f;
		TiempoDeTransicion = TiempoDeGesto = 0.f;
		GestoActual = Gesto;
	}
	else if (!PosturaIniciada)
	{
		GestoActual = Gesto;
		TiempoDeGesto = 0.f;
		PosturaIniciada = true;
	}
	TiempoDeGesto += Dt;
	TiempoDeTransicion += Dt;
	float T = Tiempo >= 0.f ? Tiempo : TiempoDeGesto;
	// The phase advances by a share of the period, not by time. If the period drops from 1.2 to
	// 1.0 at phase 0.5, T goes from 0.6 to 0.5 and the legs stay mid-cycle.
	if ((Gesto == GestoAndar || Gesto == GestoCorrer) && Tiempo < 0.f)
	{
		const float Periodo = paso_de_marcha(Fisico, std::max(VelocidadMs, 0.3f)).Periodo;
		if (Periodo > 0.f)
		{
			const float F = Dt / Periodo + FaseDeMarcha;
			FaseDeMarcha = F - std::floor(F);
			T = FaseDeMarcha * Periodo;
		}
	}
	Postura P;
	postura_de_gesto(P, Gesto, Fisico, T, VelocidadMs);
	limitar_postura(P);
	if (DuracionDeTransicion > 0.f && TiempoDeTransicion < DuracionDeTransicion)
	{
		Postura Mezcla;
		// The weight runs from 0 to 1: 0.1 s into a change of 0.4 s it is 0.25.
		mezclar_posturas(Mezcla, PosturaDeSalida, P, TiempoDeTransicion / DuracionDeTransicion);
		Mezcla.AjustarPiernas(Fisico.AlturaCm);
		P = Mezcla;
	}
	UltimaPostura = P;
	Salida = P;
}

AMulvoCuerpo::Postura AMulvoCuerpo::PosturaDeGesto(float Dt, uint8 Gesto, float VelocidadMs, float Tiempo)
{
	Postura P;
	PosturaConTransicion(P, Dt, Gesto, VelocidadMs, Tiempo);
	// Turned on the copy, after UltimaPostura was saved; otherwise a transition would blend in the
	// head turn and then add it again.
	GirarCabeza(P, Dt);
	return P;
}

void AMulvoCuerpo::AplicarPostura(const Postura& P)
{
	if (!Persona || HuesosMapeados.IsEmpty()) return;
	// The skeleton goes first because the ball is placed from the joint positions it computes.
	AplicarPosturaAlEsqueleto(P);
	PelotaEnLaMano(P);
}

// Goes from parent to child, gathering rotations in component space, then writes each bone
// relative to its parent.
void AMulvoCuerpo::AplicarPosturaAlEsqueleto(const Postura& P)
{
	const int32 N = std::min(HuesosMapeados.Num(), MaximoDeHuesos);
	if (!Persona || N == 0) return;
	const float Brazos = mulvo::consola::CVarPersonaBrazos.GetValueOnGameThread();
	PosicionesDeArticulacion.SetNum(N);
	const FVector U = EjeArriba, L = EjeLateral, F = EjeDelante;
	const FVector Escala = TransformadaDeRaiz.GetScale3D();
	// The pose's centimetres are divided by the scale the body is drawn at: with a total scale of
	// 1.1, a drop of 11 becomes 10 units. The lower bound prevents a division by zero.
	const double S = std::max({std::abs(Escala.X), std::abs(Escala.Y), std::abs(Escala.Z)}) * double(EscalaDePersona);
	const FVector Cadera = -(U * double(P.Bajada) + L * double(P.Lateral)) / std::max(S, 0.0001);
	const FVector& G = AjusteDeTobilloEnRaiz;

	// Scratch for the twenty posed bones, on the stack.
	std::array<FQuat, MaximoDeHuesos> Acumulada, Componente;
	std::array<FVector, MaximoDeHuesos> Pivote;
	TArray<FTransform>& Huesos = Persona->BoneSpaceTransforms;
	for (int32 I = 0; I < N; ++I)
	{
		const FilaDelEsqueleto& T = MapaDeHuesos[FilaDeHueso[I]];
		const ArticulacionDePersona& J = P.Articulaciones[size_t(T.Articulacion)];
		const float A = J.Flexion * T.Factor, B = J.Inclinacion * T.Factor, C = J.Giro * T.Factor;
		// Flipping the lateral axis lets equal angles on left and right give mirrored movements.
		const FVector Lado = T.Lado == 1 ? L : -L;
		FQuat D;
		// Products apply from right to left, so case 0 tilts first, then bends, then turns;
		// swapping factors changes the pose.
		switch (T.Modo)
		{
		case 0: D = R(F, L, C) * R(U, F, A) * R(U, -L, B); break;
		case 1: D = R(Lado, U, B) * R(Lado, F, A); break;
		case 2:
		case 5: D = R(-U, F, A) * R(-U, Lado, B) * R(F, -Lado, C); break;
		case 3: D = R(-U, F, A) * R(-Lado, -F, C); break;
		case 4: D = R(-U, -Lado, A) * R(-U, F, B); break;
		case 6: D = R(-U, -F, A) * R(F, -Lado, C); break;
		default: D = R(F, U, A) * R(-U, -Lado, B) * R(F, -Lado, C); break;
		}
		// Arm bones carry an extra resting angle. It stays out of Acumulada because each arm bone
		// adds its own, and inheriting it would pile it up towards the hand.
		const FQuat H = (T.Modo >= 2 && T.Modo <= 4) ? R(Lado, -U, Brazos + ReposoDeBrazos[T.Lado == 1 ? 0 : 1]) : FQuat::Identity();
		const int32 Padre = PadreMapeado[I];
		// A parent counts only if it was already computed in this loop; otherwise the bone hangs
		// from its stored rest parent.
		const bool bPadre = Padre >= 0 && Padre < I;
		Acumulada[size_t(I)] = bPadre ? Acumulada[size_t(Padre)] * D : D;
		const FQuat Delta = Acumulada[size_t(I)] * H;
		Componente[size_t(I)] = Delta * RotacionDeHueso[I];
		const FVector Posicion = bPadre ? PosicionesDeArticulacion[Padre] + Componente[size_t(Padre)].RotateVector(TraslacionDeHueso[I])
		                                : PosicionDeHueso[I] + G + Cadera;
		PosicionesDeArticulacion[I] = Posicion;
		// Takes back the ankle offset added at the root, turned with the bone; with no rotation
		// the two cancel out.
		Pivote[size_t(I)] = Posicion - Delta.RotateVector(G);
		const FQuat GiroDelPadre = bPadre ? Componente[size_t(Padre)] : RotacionDelPadre[I];
		const FVector LugarDelPadre = bPadre ? Pivote[size_t(Padre)] : PosicionDelPadre[I];
		const int32 Indice = Persona->GetBoneIndex(HuesosMapeados[I]);
		// Skipped only after its position and rotation are stored, so the children of a bone
		// missing from the mesh still land correctly.
		if (Indice < 0 || Indice >= Huesos.Num()) continue;
		Huesos[Indice].SetRotation(GiroDelPadre.Inverse() * Componente[size_t(I)]);
		Huesos[Indice].SetTranslation(GiroDelPadre.Inverse().RotateVector(Pivote[size_t(I)] - LugarDelPadre));
	}
	Persona->SetRelativeLocation(FVector(P.Avance, 0, 0));
	Persona->SetRelativeRotation(FRotator(0, -90.0 - double(P.Rumbo), 0));
	// The bone array was written directly, so the component has to be told to update what it
	// draws.
	Persona->MarkRefreshTransformDirty();
}
