/*
 * Sets out the farm machines and implements of a given year as two parallel rows of bodies, and
 * places the player's camera to look at them. Building comes first: it replaces the bodies of the
 * previous gallery and stores where the rows start and which way they run. The viewing call relies
 * on both, and returns false while no bodies stand.
 */
#include "Escena/galeria_agraria.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/cuerpos_de_maquina.h"
#include "Campo/labores.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Render/Material.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// The line stands 10 m into the nearest plot, on its middle line, along the plots' x axis.
	bool origen_de_galeria_agraria(const AMulvoPrimeraEscenaGameMode& Modo, FVector& Origen, FRotator& Rotacion)
	{
		FTransform Marco;
		// On failure neither output is touched, so the caller's own position and rotation remain
		// in force.
		if (!Modo.LaborEnCurso || Modo.LaborEnCurso->Cercanas.empty() || !Modo.MarcoDeFincas(Marco)) return false;
		const Parcela& P = Modo.LaborEnCurso->Cercanas.front();
		// Plot limits are turned from millimetres into centimetres. The factor 0.05 also halves
		// the sum: Y0 = 20000 and Y1 = 60000 give 4000, the middle line.
		Origen = Marco.TransformPosition(FVector(0.1 * double(P.X0) + 1000.0, 0.05 * double(P.Y0 + P.Y1), 0.0));
		Rotacion = Marco.Rotator();
		return true;
	}

	// The shared look of the gallery's rigid parts, made once.
	UMaterialInstanceDynamic* material_de_galeria()
	{
		static UMaterialInstanceDynamic* M = nullptr;
		if (!M) M = crear_material_de_superficie(9, GetTransientPackage(), FLinearColor(1.f, 1.f, 1.f, 1.f), 0.45f, 0.15f, 1.f);
		return M;
	}

	struct ContextoDeGaleria
	{
		AMulvoPrimeraEscenaGameMode& Modo;
		UWorld& Mundo;
		FRotator Rotacion;
	};

	// One body on the ground at the position, facing across the line.
	void colocar_cuerpo_de_galeria(ContextoDeGaleria& C, const DescripcionDeCuerpo& D, FVector Posicion)
	{
		Posicion.Z = C.Modo.AlturaDelSuelo(Posicion);
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* Cuerpo = C.Mundo.SpawnActor<AMulvoCuerpo>(Posicion, FRotator(C.Rotacion.Pitch, C.Rotacion.Yaw + 90.0, C.Rotacion.Roll), Siempre);
		if (!Cuerpo) return;
		Cuerpo->Construir(D, false, 0, 0, "galeria");
		// Only parts with a fixed pivot take the shared material. The part's index in the
		// description is used as its mesh index, so the two orders must agree.
		for (size_t I = 0; I < D.Partes.size(); ++I)
			if (D.Partes[I].Pivote == PivoteFijo) Cuerpo->PonerMaterialDeMalla(int32(I), material_de_galeria());
		C.Modo.CuerposDeGaleriaAgraria.Add(Cuerpo);
	}

	FVector eje_lateral(const FRotator& R)
	{
		const FVector Rt = R.Quaternion().GetRightVector();
		return Rt.SizeSquared() < 1e-8 ? FVector(0, 0, 0) : Rt.GetSafeNormal();
	}
}

// A year below 1 just removes the gallery, since the old bodies are destroyed before the year is
// checked.
void mulvo::escena::galeria_agraria(AMulvoPrimeraEscenaGameMode& Modo, int32 Ano)
{
	TArray<AMulvoCuerpo*>& Cuerpos = Modo.CuerposDeGaleriaAgraria;
	for (AMulvoCuerpo* C : Cuerpos)
		if (C && !C->IsPendingKill()) C->Destroy();
	Cuerpos.Reset();
	UWorld* W = Modo.GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (Ano < 1 || !Peon) return;
	FRotator Rotacion(0.0, PC->GetControlRotation().Yaw, 0.0);
	FVector Origen = Peon->GetActorLocation() + Rotacion.Vector() * 2000.0;
	// The result can be ignored: without a plot the line starts 20 m ahead of the player, along
	// the view.
	origen_de_galeria_agraria(Modo, Origen, Rotacion);
	Modo.LugarDeLaGaleria = {Origen, Rotacion};
	const FVector F = Rotacion.Vector(), Rt = eje_lateral(Rotacion);

	ContextoDeGaleria C{Modo, *W, Rotacion};
	double S = 0;
	for (const ModeloDeMaquina& M : tabla_de_maquinas())
	{
		if (Ano < M.Desde || Ano > M.Hasta) continue;
		colocar_cuerpo_de_galeria(C, cuerpo_de_maquina(M), Origen + F * S - Rt * 600.0);
		// The step along the row leaves 11 m after a harvester and 7 m after other machines.
		S += M.Clase == MaquinaCosechadora ? 1100.0 : 700.0;
	}
	double T = 0;
	for (const ModeloDeApero& A : tabla_de_aperos())
	{
		if (Ano < A.Desde || Ano > A.Hasta) continue;
		colocar_cuerpo_de_galeria(C, cuerpo_de_apero(A), Origen + F * T + Rt * 900.0);
		// Width plus 2 m, but at least 5 m: an implement 6 m wide advances 800 cm, one 2 m wide
		// 500.
		T += std::max(100.0 * A.Ancho + 200.0, 500.0);
	}
}

bool mulvo::escena::mirar_galeria_agraria(AMulvoPrimeraEscenaGameMode& Modo, double Distancia, double Angulo, double Altura)
{
	UWorld* W = Modo.GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon || Modo.CuerposDeGaleriaAgraria.Num() == 0) return false;
	const FRotator& R = Modo.LugarDeLaGaleria.Rotacion;
	FVector P = Modo.LugarDeLaGaleria.Posicion + R.Vector() * (100.0 * Distancia);
	P.Z = Modo.AlturaDelSuelo(P) + 150.0;
	// Angle 0 looks from the machines' side of the line and 180 from the implements' side.
	const FVector V = FRotator(0.0, Angulo, 0.0).RotateVector(-eje_lateral(R));
	const FVector Camara = P + V * 2200.0 + FVector(0.0, 0.0, 100.0 * Altura);
	// Flying keeps a character from falling once it is put at the raised camera point.
	if (ACharacter* Personaje = Cast<ACharacter>(Peon))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->SetMovementMode(MOVE_Flying);
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	PC->SetControlRotation(RotadorDesdeDireccion(P - Camara));
	return true;
}
