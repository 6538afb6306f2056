// What the player leaves on the land: the stumps of the trees he felled and the holes he dug,
// redrawn around him, and the markers of his work sites.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoHuella.h"
#include "Framework/World.h"
#include "Geo/malla_de_hoyo.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/marcas_del_campo.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <cmath>

void AMulvoPrimeraEscenaGameMode::ColocarHuellas(const std::vector<ArbolTalado>& Arboles, const std::vector<Hoyo>& Excavados)
{
	// A caller may hand in the kept lists themselves; comparing addresses avoids copying a list
	// onto itself.
	if (&Arboles != &TaladosPendientes) TaladosPendientes = Arboles;
	if (&Excavados != &HoyosPendientes) HoyosPendientes = Excavados;
	// Nothing is spawned here: this only notes that the marks have to be placed again.
	HuellasPorColocar = true;
	// The vegetation leaves the felled trees out whenever it plants their cells again.
	if (Vegetacion)
	{
		// Filled afresh instead of added to, so a tree no longer in the list is no longer left
		// out.
		Vegetacion->ArbolesTalados().Empty();
		for (const ArbolTalado& A : TaladosPendientes) Vegetacion->ArbolesTalados().Add(A.Clave);
	}
}

void AMulvoPrimeraEscenaGameMode::FijarHuellas(const std::vector<ArbolTalado>& Arboles, const std::vector<Hoyo>& Excavados) { ColocarHuellas(Arboles, Excavados); }

void AMulvoPrimeraEscenaGameMode::ActualizarHuellas()
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon) return;
	// The controller's lists are the player's; a change there is taken over here.
	if (const AMulvoPlayerController* C = ControladorDelJugador(); C && (C->Vida.Talados != Talados() || C->Vida.Hoyos != Hoyos()))
		FijarHuellas(C->Vida.Talados, C->Vida.Hoyos);
	const FVector P = Peon->GetActorLocation();
	const double Dx = P.X - LugarDeLasHuellas.X, Dy = P.Y - LugarDeLasHuellas.Y;
	// Nothing is redrawn while no change is pending, the player is within 60 m of the last drawing
	// place and the origin is the same. Marks reach 250 m, so they still extend at least 190 m
	// ahead of him when the redraw comes. A moved origin forces one because the marks stand in
	// coordinates local to it.
	if (!HuellasPorDibujar() && Dx * Dx + Dy * Dy < 6000.0 * 6000.0 && LugarDeLasHuellas.OrigenX == Origen.XMm && LugarDeLasHuellas.OrigenY == Origen.YMm)
		return;
	LugarDeLasHuellas = FLugarDeLasHuellas{P.X, P.Y, Origen.XMm, Origen.YMm, Origen.ZMm};
	HuellasPorDibujar() = false;
	for (AMulvoHuella* H : HuellasDelCampo)
		if (H) H->Destroy();
	HuellasDelCampo.Reset();

	// Compares ground distance squared, in centimetres: 250 m. It ignores height, so it can run
	// before the terrain is asked for it.
	const auto lejos = [&P](const FVector& L) { return (L.X - P.X) * (L.X - P.X) + (L.Y - P.Y) * (L.Y - P.Y) > 25000.0 * 25000.0; };
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	for (const ArbolTalado& A : Talados())
	{
		// World millimetres to local centimetres: a tree 12000 mm east of the origin stands at
		// 1200. Subtracting before scaling keeps the numbers small.
		FVector L(double(A.X - Origen.XMm) * 0.1, double(A.Y - Origen.YMm) * 0.1, 0.0);
		if (lejos(L)) continue;
		L.Z = AlturaDelSuelo(L);
		AMulvoHuella* H = W->SpawnActor<AMulvoHuella>(L, FRotator(), Siempre);
		if (!H) continue;
		H->IdDeTocon = int64(A.Clave);
		H->Construir(EMulvoHuella::Tocon, geo::malla_de_tocon(A.Tipo, A.Tamano, A.Clave), 0.f);
		HuellasDelCampo.Add(H);
	}
	for (const Hoyo& O : Hoyos())
	{
		// Holes are kept by the square metre they were dug in; the mark stands in its middle.
		FVector L(double(O.X * 1000 - Origen.XMm + 500) * 0.1, double(O.Y * 1000 - Origen.YMm + 500) * 0.1, 0.0);
		if (lejos(L)) continue;
		// One centimetre above the ground, so that the mark does not lie exactly in the terrain's
		// surface.
		L.Z = AlturaDelSuelo(L) + 1.0;
		AMulvoHuella* H = W->SpawnActor<AMulvoHuella>(L, FRotator(), Siempre);
		if (!H) continue;
		H->ClaveDeHoyo[0] = O.X;
		H->ClaveDeHoyo[1] = O.Y;
		geo::MallaGeo Forma;
		// The seed comes from the hole's square, so each redraw gives the same shape: square (3,
		// 4) gives 97.
		geo::malla_de_hoyo(Forma, O, uint64_t(O.X * 31 + O.Y));
		H->Construir(EMulvoHuella::Hoyo, Forma, O.Profundidad > 29 ? 40.f : 0.f);
		HuellasDelCampo.Add(H);
	}
}

// Replaces all the markers at once. The old ones go before the checks, so an empty list, or a game
// without CursoDeLaPartida, simply clears them.
void AMulvoPrimeraEscenaGameMode::MostrarSituaciones(const std::vector<SituacionDeTrabajo>& Marcas)
{
	using namespace mulvo::escena;
	for (AMulvoHuella* H : HuellasDeSituacion)
		if (H) H->Destroy();
	HuellasDeSituacion.Reset();
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida) return;
	const FTransform Marco = MarcoDeLaCasa();
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	for (const SituacionDeTrabajo& S : Marcas)
	{
		// The sites are given in millimetres in the house's own frame, so they turn and move with
		// it; the height is then taken from the ground at that point.
		FVector L = Marco.TransformPosition(FVector(double(S.X) * 0.1, double(S.Y) * 0.1, 0.0));
		L.Z = AlturaDelSuelo(L);
		AMulvoHuella* H = W->SpawnActor<AMulvoHuella>(L, Marco.Rotator(), Siempre);
		if (!H) continue;
		H->IdDeSituacion = S.Id;
		// Passing through uint32 keeps a negative Id from being sign-extended: -1 seeds
		// 4294967295.
		H->Construir(EMulvoHuella::Situacion, geo::malla_de_situacion(S.Clase, S.Avance, uint64(uint32(S.Id))), 0.f);
		HuellasDeSituacion.Add(H);
	}
}
