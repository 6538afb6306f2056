/*
 * Runs the player's timed hand actions and keeps the arms, the load and the walking pace up to
 * date each frame. Starting an action stores its callbacks, its timings and a snapshot of the
 * stock. The per-frame update then advances the clock, applies the effect once, drops what the
 * backpack can't hold, poses the arms, and finally saves and runs the finishing callback.
 */
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/mano_y_mochila.h"
#include "Modelos/cargas.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>

namespace
{
	bool ManosLlenas(const VidaDelJugador& V) { return V.CosaEnLaMano().Cosa != 0; }
}

// Aplicar runs twice, now on a copy and later on the real Vida, so it must act only through its
// argument. Effects outside it belong in Tambien, which runs once.
void AMulvoPlayerController::EmpezarAccion(uint8 Tipo, std::function<void(VidaDelJugador&)> Aplicar, std::function<void()> Tambien,
                                           std::function<void()> Terminar, int32 Cantidad, uint32 Herramienta)
{
	// Kinds 1 to 5 go to slots 0 to 4; RevisarLaMochila compares against this to tell new goods
	// from old.
	for (uint8 Cosa = 1; Cosa <= 5; ++Cosa) ExistenciasAlEmpezar[Cosa - 1] = Vida.ExistenciasDe(Cosa);
	// The change is previewed on a copy to know whether the hands end up full.
	VidaDelJugador Copia = Vida;
	if (Aplicar) Aplicar(Copia);
	bAccionEnCurso = true;
	TipoDeAccion = Tipo;
	TiempoDeAccion = 0.f;
	TiemposDeAccion = mulvo::escena::TiemposDeAccionDe(Tipo, Cantidad);
	EfectoAplicado = false;
	ManoAntes = ManosLlenas(Vida) ? FMano{Vida.ManoCosa, Vida.ManoCantidad} : FMano{};
	ManosLlenasAntes = ManosLlenas(Vida);
	ManosLlenasDespues = ManosLlenas(Copia);
	AlAplicar = std::move(Aplicar);
	AlAplicarTambien = std::move(Tambien);
	AlTerminar = std::move(Terminar);
	if (GetPawn<AMulvoExplorador>())
	{
		// Values above 9 mean no particular tool, and then types 2 and 3 bring their own.
		if (Herramienta <= 9) PonerHerramientaEnMano(Herramienta);
		else if (Tipo == 2 || Tipo == 3) PonerHerramientaDeLabor(Tipo);
	}
}

void AMulvoPlayerController::DejarLoQueNoCabe() { RevisarLaMochila(); }

void AMulvoPlayerController::RevisarLaMochila()
{
	using namespace mulvo::escena;
	int32 Dejadas[6] = {};
	for (;;)
	{
		const PesoYVolumen P = Vida.PesoYVolumenDeMochila();
		if (P.Kg <= KgDeMochila + 0.000000001 && P.Litros <= LitrosDeMochila + 0.000000001) break;
		// Only what grew during the action goes: the heaviest unit first, the lower kind on a tie.
		uint8 Elegida = 0;
		for (uint8 Cosa = 1; Cosa <= 5; ++Cosa)
			if (Vida.ExistenciasDe(Cosa) > ExistenciasAlEmpezar[Cosa - 1] && (Elegida == 0 || kg_por_unidad(Cosa) > kg_por_unidad(Elegida)))
				Elegida = Cosa;
		// Stops even if the backpack is still over the limit, since stock held before the action
		// stays. Each pass removes one unit of growth, so the loop ends.
		if (Elegida == 0) break;
		--Vida.Existencias[indice_de_existencia(Elegida)];
		++Dejadas[Elegida];
	}
	FString Lista;
	for (uint8 Cosa = 1; Cosa <= 5; ++Cosa)
	{
		if (Dejadas[Cosa] == 0) continue;
		// Kinds 1 to 5 land at offsets -50, -25, 0, 25 and 50, so the piles don't share a spot.
		DejarJuntoAlJugador(Cosa, Dejadas[Cosa], 60.0, Cosa * 25.0 - 75.0);
		if (!Lista.IsEmpty()) Lista += ", ";
		Lista += FString(texto_de_carga(Cosa, Dejadas[Cosa]).c_str());
	}
	if (!Lista.IsEmpty()) Avisar("No te cabe en la mochila: dejas en el suelo " + Lista);
}

int64 AMulvoPlayerController::GramosDeHerramientasLlevadas() const
{
	int64 G = 0;
	for (int32 I = 0; I < 10; ++I)
		if (Vida.Herramientas[I].Estado == 2) G += mulvo::escena::gramos_de_herramienta(I);
	return G;
}

void AMulvoPlayerController::AplicarPose(const mulvo::escena::PoseDeBrazos& Pose)
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->PonerPose(Pose);
	// Only the change since the last applied pitch is added, which preserves the player's own
	// look: going from -10 to -12 adds -2. Tiny changes aren't recorded, so they add up until they
	// pass the threshold.
	if (std::abs(Pose.Cabeceo - CabeceoAplicado) <= 0.01f) return;
	FRotator R = GetControlRotation();
	// Wraps to [-180, 180): a pitch of 350 with no change becomes -10.
	double Cabeceo = std::fmod(R.Pitch + (Pose.Cabeceo - CabeceoAplicado) + 180.0, 360.0);
	if (Cabeceo < 0) Cabeceo += 360.0;
	R.Pitch = Cabeceo - 180.0;
	SetControlRotation(R);
	CabeceoAplicado = Pose.Cabeceo;
}

void AMulvoPlayerController::MostrarCargaEnMano(uint8 Cosa, int32 Cantidad)
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->MostrarCarga(Cosa, Cantidad);
}

void AMulvoPlayerController::PonerHerramientaEnMano(uint32 Herramienta)
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>(); E && Herramienta <= 9) E->PonerHerramienta(uint8(Herramienta));
}

void AMulvoPlayerController::PonerHerramientaDeLabor(uint8 Tipo)
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->PonerHerramientaDeLabor(Tipo);
}

void AMulvoPlayerController::RevisarLaCarga(float DeltaTime)
{
	(void)DeltaTime;
	if ((Vida.ManoCosa != 0 || Vida.ManoCantidad != 0) && Vida.CosaEnLaMano().Cosa == 0) Vida.VaciarLaMano();
}

void AMulvoPlayerController::ListaDeMarcadores()
{
	MarcadoresDeLaCarta.clear();
	if (const mulvo::escena::Curso* C = Curso()) MarcadoresDeLaCarta.push_back({C->X, C->Y, 0});
}

void AMulvoPlayerController::ActualizarCuerpo(float DeltaTime)
{
	TiempoDelAviso += DeltaTime;
	RevisarLaCarga(DeltaTime);
	// Comes before the pawn check, so this first-frame work doesn't wait for a pawn.
	if (!PrimerFotogramaHecho)
	{
		ActualizarHuellas();
		ListaDeMarcadores();
		PrimerFotogramaHecho = true;
	}
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E) return;
	AtenderEncargoAlVecino();
	// The load's card turns the load before the eyes while it is open.
	E->CargaGirando = bFichaDeLaMano;
	if (Conduciendo) return;
	// A fixed pose takes precedence over a running action, whose clock stands still meanwhile.
	if (PoseFijada.bActiva)
	{
		if (PoseFijada.Gesto == 2 || PoseFijada.Gesto == 3) PonerHerramientaDeLabor(PoseFijada.Gesto);
		MostrarCargaEnMano(PoseFijada.Cosa, PoseFijada.Cantidad);
		const bool Cargado = PoseFijada.Cosa != 0 && PoseFijada.Cantidad >= 1;
		// With a load, gesture 4 starts full and ends empty, lower gestures start empty and end
		// full, and higher ones stay full.
		AplicarPose(mulvo::escena::pose_de_brazos(PoseFijada.Gesto, mulvo::escena::TiemposDeAccionDe(PoseFijada.Gesto), PoseFijada.Tiempo,
		                                          Cargado && PoseFijada.Gesto >= 4, Cargado && PoseFijada.Gesto != 4));
		return;
	}
	if (bAccionEnCurso)
	{
		TiempoDeAccion += DeltaTime;
		if (!EfectoAplicado && TiempoDeAccion >= TiemposDeAccion.MomentoDelEfecto)
		{
			// Set before the callbacks so the effect happens once, even when a long frame jumps
			// well past its moment.
			EfectoAplicado = true;
			if (AlAplicar)
			{
				AlAplicar(Vida);
				DejarLoQueNoCabe();
			}
			if (AlAplicarTambien) AlAplicarTambien();
		}
		if (TiempoDeAccion < TiemposDeAccion.MomentoDeLaMano) MostrarCargaEnMano(ManoAntes.Cosa, ManoAntes.Cantidad);
		else MostrarCargaEnMano(Vida.ManoCosa, Vida.ManoCantidad);
		AplicarPose(mulvo::escena::pose_de_brazos(TipoDeAccion, TiemposDeAccion, TiempoDeAccion, ManosLlenasAntes, ManosLlenasDespues));
		if (TiempoDeAccion >= TiemposDeAccion.Duracion)
		{
			bAccionEnCurso = false;
			AlAplicar = nullptr;
			AlAplicarTambien = nullptr;
			GuardarPartidaLocal();
			// The callback is moved out and the member cleared before the call, so Fin can start
			// another action without its new callbacks being wiped.
			std::function<void()> Fin = std::move(AlTerminar);
			AlTerminar = nullptr;
			if (Fin) Fin();
		}
	}
	else
	{
		MostrarCargaEnMano(Vida.ManoCosa, Vida.ManoCantidad);
		const bool Llenas = ManosLlenas(Vida);
		mulvo::escena::PoseDeBrazos P = mulvo::escena::pose_de_brazos(0, mulvo::escena::TiemposDeAccionDe(0), 0.f, Llenas, Llenas);
		// The hands sway with the walk: full size from 3 m/s.
		const double S = E->GetVelocity().Size2D();
		const float A = float(std::min(S / 300.0, 1.0));
		// The phase follows distance walked, not time, so the sway stops with the player.
		FaseDelPaso += float(S * DeltaTime / 70.0);
		for (float* M : {P.ManoIzquierda, P.ManoDerecha}) M[2] += std::sin(2.f * FaseDelPaso) * A * 1.8f;
		P.ManoIzquierda[1] += std::sin(FaseDelPaso) * A * 0.8f;
		P.ManoDerecha[1] += std::sin(FaseDelPaso) * A * 0.8f;
		AplicarPose(P);
	}
	E->PonerRitmo(float(mulvo::escena::factor_de_velocidad(Necesidades.Hambre, Necesidades.Energia, GramosDeHerramientasLlevadas(), Vida.ManoCosa,
	                                                                     Vida.ManoCantidad)));
}
