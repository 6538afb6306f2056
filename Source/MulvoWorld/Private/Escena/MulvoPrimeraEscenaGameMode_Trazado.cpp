// The track viewer: the camera beside a railway line at a chainage or at a
// notable spot of it (its sharpest curve, steepest gradient, a board, a
// junction, a loop, its end, its first stop, a signal), looking along it.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Framework/CharacterMovementComponent.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

// Turns Pk into a chainage in metres, stands the pawn Lado cm to the side and Alto cm above the
// track there, and aims the view at the point Adelante metres further on. A Pk of 0 or more is the
// chainage itself; -1 to -9 each pick a notable spot. It returns false, with the pawn unmoved,
// when there is no pawn or no line fits.
bool AMulvoPrimeraEscenaGameMode::MirarTrazado(int32 NumeroDeLinea, double Pk, double Lado, double Alto, double Adelante)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return false;
	MontarRedFerroviaria();
	const FMulvoGlobalCoord Jugador = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);

	const LineaDeTransporte* Linea = nullptr;
	const EjeFerroviario* Eje = nullptr;
	int32 Indice = -1, Cuenta = 0;
	double Cerca = 0.0;
	// K counts only the open railway lines that have an axis, while Indice is the place in the
	// whole list. With a bus line first and two open railways after it, NumeroDeLinea 1 picks the
	// second railway, whose Indice is 2.
	for (int32 I = 0; I < int32(LineasDeTransporte().size()); ++I)
	{
		const LineaDeTransporte& L = LineasDeTransporte()[size_t(I)];
		const EjeFerroviario* E = L.Tipo == 1 && L.tren_abierto ? EjeDeLinea(L) : nullptr;
		if (!E) continue;
		const int32 K = Cuenta++;
		bool bElegida = false;
		if (NumeroDeLinea == -1)
		{
			double D = 0.0;
			E->Proyectar(double(Jugador.XMm), double(Jugador.YMm), &D);
			// The first line that qualifies is taken whatever its distance, so the starting 0 in
			// Cerca is never compared.
			bElegida = !Linea || D < Cerca;
			if (bElegida) Cerca = D;
		}
		else if (NumeroDeLinea == -2)
		{
			const DisposicionDeVia* Dv = DisposicionDeLinea(L);
			bElegida = !Linea && Dv && Dv->LineaCompartida != 0;
		}
		else
			bElegida = NumeroDeLinea >= 0 && K == NumeroDeLinea;
		if (bElegida)
		{
			Linea = &L;
			Eje = E;
			Indice = I;
		}
	}
	if (!Linea || !Eje) return false;

	const double L = Eje->Longitud();
	// Both spots start at the middle of the line, which is where -1 and -2 lead when there is no
	// curve or no gradient at all.
	double U = L / 2.0, H = L / 2.0, Curva = 0.0, Rampa = 0.0;
	for (size_t K = 1; K < Eje->Puntos.size(); ++K)
	{
		const PuntoDeEje& P = Eje->Puntos[K];
		const PuntoDeEje& Q = Eje->Puntos[K - 1];
		if (std::abs(P.Curvatura) > Curva) Curva = std::abs(P.Curvatura), U = P.S;
		// Z is in millimetres and S in metres, hence the factor 1000: a rise of 200 mm over 10 m
		// gives 0.02. The floor of 1 mm avoids dividing by zero when two points share a chainage.
		const double G = std::abs(P.Z - Q.Z) / std::max(1.0, (P.S - Q.S) * 1000.0);
		if (G > Rampa) Rampa = G, H = P.S;
	}

	double D = Adelante, A = Pk;
	if (const InfraestructuraDeLinea* I = InfraestructuraDe(*Linea))
	{
		const auto primero = [&](auto&& Cumple) -> const PuntoDeLinea* {
			for (const PuntoDeLinea& P : I->Puntos)
				if (Cumple(P)) return &P;
			return nullptr;
		};
		if (Pk == -3.0 && !I->Carteles.empty())
		{
			const CartelDeVelocidad& Cartel = I->Carteles.front();
			if (Cartel.Sentido == 1)
				A = Cartel.S - D;
			else
			{
				// This board faces traffic the other way, so the camera stands beyond it and looks
				// back. With S = 500 and D = 40 it stands at 540 and aims at 500.
				A = Cartel.S + D;
				D = -D;
			}
		}
		else if (Pk == -4.0)
		{
			if (const PuntoDeLinea* P = primero([](const PuntoDeLinea& P) { return P.Tipo == Bifurcacion; })) A = std::max(0.0, P->S - D);
		}
		else if (Pk == -5.0)
		{
			if (const PuntoDeLinea* P = primero([](const PuntoDeLinea& P) { return P.Tipo == PAET || P.Tipo == PuestoDeBanalizacion; }))
				A = std::max(0.0, P->S - D - 150.0);
		}
		else if (Pk == -6.0)
			A = std::max(0.0, L - D);
		else if (Pk == -7.0)
		{
			if (!Linea->Paradas.empty()) A = std::max(0.0, L * Linea->Paradas.front() - D);
		}
		else if (Pk == -8.0 || Pk == -9.0)
		{
			const uint8 Tipo = Pk == -8.0 ? SenalAvanzada : SenalDeBloqueo;
			for (const SenalDeLinea& S : senales_de_linea(Linea->LongitudKm * 1000.0, Linea->Paradas, 200.0))
				if (S.sentido == 1 && S.tipo == Tipo)
				{
					A = std::max(0.0, S.posicion - D);
					break;
				}
		}
	}
	// Any other negative Pk, or a spot that was not found, ends at chainage 0 through this clamp.
	const double Cadena = Pk == -1.0 ? U : Pk == -2.0 ? H : std::max(0.0, std::min(L, A));

	const PuntoDeEje P = Eje->PuntoEn(Cadena);
	// (-DirY, DirX) is the track's direction turned a quarter, so Lado moves straight away from
	// the rails; the 10 turns centimetres into millimetres.
	const FMulvoGlobalCoord Sitio{int64(P.X - P.DirY * Lado * 10.0), int64(P.Y + P.DirX * Lado * 10.0), Origen.ZMm};
	ActualizarCeldasAlrededor(Sitio, 0, 0, nullptr);
	FVector Camara = Sitio.AVectorLocal(Origen);
	Camara.Z = (P.Z - double(Origen.ZMm)) * 0.1 + Alto;
	if (ACharacter* Personaje = Cast<ACharacter>(Peon))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			// Flying keeps gravity from pulling the pawn down from the camera point.
			M->SetMovementMode(MOVE_Flying);
			M->StopMovementImmediately();
		}
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	const PuntoDeEje T = Eje->PuntoEn(std::max(0.0, std::min(L, Cadena + D)));
	FVector Mira = FMulvoGlobalCoord{int64(T.X), int64(T.Y), Origen.ZMm}.AVectorLocal(Origen);
	Mira.Z = (T.Z - double(Origen.ZMm)) * 0.1 + 100.0;
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Camara));
	PuntoDeViaDetalle.Rebases = -1;
	MarcaDeLasVias = -1;
	UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] MirarTrazado: linea %d, pk %.0f m", Indice, Cadena);
	return true;
}
