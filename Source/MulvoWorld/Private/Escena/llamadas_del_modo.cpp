/*
 * These helpers put objects on the ground, measure ground height against a base, move the player's
 * pawn, and judge where fence posts may stand and how high. Local points go through a transform
 * into scene space, where the ground height is then looked up. The two post helpers work in tenths
 * of a scene unit, scaling by 0.1 before the transform and by 10 after it.
 */
#include "Escena/llamadas_del_modo.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Campo/parcelas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/GameFramework.h"
#include "RedVial/peajes.h"

#include <cmath>

namespace mulvo::escena
{
	AMulvoObjetoMundo* poner_objeto_en_el_plano(AMulvoPrimeraEscenaGameMode& Modo, const FTransform& T, EMulvoObjetoTipo Tipo, const FString& Nombre,
	                                            const FString& Descripcion, const FVector& Local, const FRotator& Giro)
	{
		FVector P = T.TransformPosition(Local);
		P.Z = Modo.AlturaDelSuelo(P);
		AMulvoObjetoMundo* O = Modo.GenerarObjeto(P, Giro, Tipo, Nombre, 0, Descripcion, 9);
		// A failed spawn leaves both lists untouched, so neither holds a null from here.
		if (!O) return nullptr;
		Modo.Entorno.Add(O);
		Modo.Objetos.Add(O);
		return O;
	}

	float altura_sobre_la_base(const AMulvoPrimeraEscenaGameMode& Modo, const FTransform& T, double Base, float X, float Y)
	{
		FVector P = T.TransformPosition(FVector(X, Y, 0.0));
		P.Z = Base;
		// Negative where the ground lies below the base.
		return float(double(Modo.AlturaDelSuelo(P)) - Base);
	}

	void llevar_al_jugador(APawn* Peon, AController* Controlador, const FVector& Ubicacion, double Rumbo)
	{
		if (!Peon) return;
		Peon->TeleportTo(Ubicacion, Peon->GetActorRotation());
		// The pawn keeps its own rotation; the heading goes to the controller, with pitch and roll
		// levelled.
		if (Controlador) Controlador->SetControlRotation(FRotator(0.0, Rumbo, 0.0));
		if (ACharacter* Personaje = Cast<ACharacter>(Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	}

	bool poste_permitido(const AMulvoPrimeraEscenaGameMode::FEntradasDeLindes& E, double X, double Y)
	{
		// With an unrotated, unscaled frame at X 1000, a local X of 25000 becomes 2500, lands at
		// 3500, and gives Ox 35000.
		const FVector W = E.Marco.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
		const double Ox = W.X * 10.0, Oy = W.Y * 10.0;
		const int64 Ix = int64(std::llround(Ox)), Iy = int64(std::llround(Oy));
		if (junto_a_una_via(E.DelPueblo, Ix, Iy) || junto_a_una_via(E.Vias, Ix, Iy) || junto_a_una_via(E.Calles, Ix, Iy)) return false;
		// The parcel is looked up by the unmoved local point, unlike the roads above.
		if (parcela_en(int64(std::llround(X)), int64(std::llround(Y)), E.Semilla, false).Urbana != 0) return false;
		const double Gx = double(E.OrigenX) + Ox - double(E.CentroX), Gy = double(E.OrigenY) + Oy - double(E.CentroY);
		// A post exactly on the radius is refused.
		return std::hypot(Gx, Gy) > double(E.Radio);
	}

	double altura_del_cercado(const FTransform& T, int64 OrigenX, int64 OrigenY, const std::function<double(double, double)>& Altura, double X, double Y)
	{
		const FVector W = T.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
		return (Altura(double(OrigenX) + W.X * 10.0, double(OrigenY) + W.Y * 10.0) - T.GetLocation().Z) * 10.0;
	}
}
