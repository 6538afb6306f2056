// Beings at their stops: chatting on the square, the benches' seats, the building workers at
// the site, the gaze, and the look mode in which a villager stops and turns to a point.
#include "Vida/MulvoVida.h"

#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Actores/MulvoEdificio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/paradas_de_vecino.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Degrees in a radian: angles from atan2 are multiplied by it to give a yaw, and angles in
	// degrees are divided by it before cos and sin.
	constexpr double Grados = 57.29577951308232;

}

FVector AMulvoVida::AsientoDeBanco(int32 Asiento) const
{
	// A seat no bench has reads nothing: the village origin stands for it.
	if (Asiento < 0 || size_t(Asiento / 2) >= Bancos.size()) return PosicionDesdeEscena(0.0, 0.0);
	const size_t B = size_t(Asiento / 2);
	// Two seats share each bench, so seat 7 is the second place (7 % 2 = 1) of bench 3 (7 / 2).
	const Punto2 P = punto_de_asiento(Bancos[B], Asiento % 2);
	return PosicionDesdeEscena(P.X, P.Y);
}

// PasoHaciaElBanco calls this when a villager has finished getting up, and PasoDeSalida before one
// sets out, so that no one walks off still holding a seat.
void AMulvoVida::RefrescarFila(int32 I)
{
	if (I < 0 || size_t(I) >= EstadosDeSer.size()) return;
	liberar_asiento(OcupanteDeAsiento, EstadosDeSer[size_t(I)], I);
}

// Returns 0 when the bench has no say this frame (P and Rumbo stay as they came), 1 while walking
// to or from the seat, and 2 when seated. The walk keeps its own position and speed in E from one
// frame to the next.
int32 AMulvoVida::PasoHaciaElBanco(int32 I, EstadoDeSer& E, FVector& P, double& Rumbo, float Dt)
{
	if (I < 0 || size_t(I) >= Poblacion.Vecinos.size()) return 0;
	const auto& V = Poblacion.Vecinos[size_t(I)];
	if (E.Asiento < 0)
	{
		E.Levantarse = 0;
		if (OcupanteDeAsiento.empty() || V.Paradas.empty()) return 0;
		const int64 K = std::clamp<int64>(E.Parada, 0, int64(V.Paradas.size()) - 1);
		if (!quiere_sentarse(V.Paradas[size_t(K)].Actividad, E.Parada, V.Semilla, V.Edad)) return 0;
		int32 Mejor = -1;
		// Only a free seat less than 10 m away counts. The limit is squared because the distances
		// below are compared without a square root.
		double MejorD2 = 1000.0 * 1000.0;
		for (int32 S = 0; S < int32(OcupanteDeAsiento.size()); ++S)
		{
			if (OcupanteDeAsiento[size_t(S)] != -1) continue;
			const FVector A = AsientoDeBanco(S);
			const double D2 = (A.X - P.X) * (A.X - P.X) + (A.Y - P.Y) * (A.Y - P.Y);
			if (D2 < MejorD2) MejorD2 = D2, Mejor = S;
		}
		if (Mejor < 0) return 0;
		E.Asiento = Mejor;
		// The seat is claimed when the walk begins, not on arrival, so a villager handled later
		// cannot pick the same one. E.Asiento and this table must change together.
		OcupanteDeAsiento[size_t(Mejor)] = I;
		E.PosicionAlAsiento[0] = P.X, E.PosicionAlAsiento[1] = P.Y;
		E.RapidezAlAsiento = 0.0;
	}
	const FVector Asiento = AsientoDeBanco(E.Asiento);
	// Getting up is the same walk with the target swapped: the caller's own P takes the place of
	// the seat.
	const double Tx = E.Levantarse ? P.X : Asiento.X, Ty = E.Levantarse ? P.Y : Asiento.Y;
	const double Dx = Tx - E.PosicionAlAsiento[0], Dy = Ty - E.PosicionAlAsiento[1];
	const double D = std::hypot(Dx, Dy);
	if (D > 3.0)
	{
		// The speed in m/s is capped by what a braking of 1.6 m/s² can still stop (v² = 2 · 1.6 ·
		// d) and by 85% of the villager's pace. At 20 cm from the target the first cap is sqrt(0.2
		// · 3.2) = 0.8 m/s.
		const double Tope = std::min(std::sqrt(D * 0.01 * 3.2), 0.85 * double(V.Velocidad) * 0.001);
		double& S = E.RapidezAlAsiento;
		if (S >= Tope) S = std::max(Tope, S - 1.6 * Dt);
		else S = std::min(Tope, S + 1.1 * Dt);
		const double Paso = std::min(S * 100.0 * Dt, D);
		E.PosicionAlAsiento[0] += Dx / D * Paso, E.PosicionAlAsiento[1] += Dy / D * Paso;
		P = FVector(E.PosicionAlAsiento[0], E.PosicionAlAsiento[1], 0.0);
		Rumbo = std::atan2(Dy, Dx) * Grados;
		return 1;
	}
	E.RapidezAlAsiento = 0.0;
	if (E.Levantarse)
	{
		// Back within 3 cm of P, the seat is given up and 0 hands the villager back to the caller.
		RefrescarFila(I);
		return 0;
	}
	P = FVector(Asiento.X, Asiento.Y, 0.0);
	Rumbo = Bancos[size_t(E.Asiento / 2)].Orientacion;
	return 2;
}

// The player is tried first, then the point F, with the zero vector meaning no such point. When
// neither applies the body's gaze is left untouched.
void AMulvoVida::MiradaDeVecino(int32 I, AMulvoCuerpo* C, const FVector& Jugador, const FVector& F, bool bForzada) const
{
	const bool bSiempre = bForzada || mulvo::consola::CVarMiranSiempre.GetValueOnGameThread() != 0;
	if (!C || I < 0 || size_t(I) >= Poblacion.Vecinos.size() || Poblacion.Vecinos[size_t(I)].Clase != 0) return;
	const uint64 Semilla = Poblacion.Vecinos[size_t(I)].Semilla;
	const FVector L = C->GetActorLocation();
	const double Metros = std::hypot(Jugador.X - L.X, Jugador.Y - L.Y) * 0.01;
	const auto AlJugador = [&] {
		C->ObjetivoDeMirada = Jugador + FVector(0, 0, 64);
		C->MirarAlPunto() = true;
	};
	if (bSiempre)
	{
		if (Metros < 8.0) return AlJugador();
	}
	else if (Metros <= 5.0)
	{
		// Unforced, the player must be within 5 m and no more than 100 degrees to either side of
		// the body's facing, and the villager's own glance timing must agree. Forced, being under
		// 8 m is enough.
		const double Delta = diferencia_de_angulos(C->GetActorRotation().Yaw, std::atan2(Jugador.Y - L.Y, Jugador.X - L.X) * Grados);
		if (std::abs(Delta) <= 100.0 && ojeada_al_jugador(Semilla, TiempoDeVida, Metros)) return AlJugador();
	}
	if (F.X == 0.0 && F.Y == 0.0 && F.Z == 0.0) return;
	double Ux = F.X - L.X, Uy = F.Y - L.Y;
	const double D2 = Ux * Ux + Uy * Uy;
	// Standing on the point itself there is no direction to normalise; the zero vector avoids the
	// division and leaves the target straight overhead.
	if (D2 < 1e-8) Ux = Uy = 0.0;
	else
	{
		const double D = std::sqrt(D2);
		Ux /= D, Uy /= D;
	}
	const double A = angulo_de_ojeada(Semilla, TiempoDeVida) / Grados;
	// The direction to F is turned by the glance angle: facing (1, 0) with 30 degrees gives about
	// (0.87, 0.5), a point 130 cm ahead and 75 cm aside.
	const double Rx = Ux * std::cos(A) - Uy * std::sin(A), Ry = Ux * std::sin(A) + Uy * std::cos(A);
	C->ObjetivoDeMirada = L + FVector(Rx * 150.0, Ry * 150.0, 150.0);
	C->MirarAlPunto() = true;
}

void AMulvoVida::PasoDeMirada(int32 I, AMulvoCuerpo* C, EstadoDeSer& E, const FVector& Jugador, float Dt)
{
	E.TiempoDeMirada -= Dt;
	const FVector L = C->GetActorLocation();
	const double Hacia = std::atan2(E.PuntoDeMirada[1] - L.Y, E.PuntoDeMirada[0] - L.X) * Grados;
	const FRotator R = C->GetActorRotation();
	// Each frame closes a share of the remaining turn, half of it at Dt = 0.1. The cap at 1 stops
	// a long frame from turning past the point.
	const double F = std::min(5.0 * Dt, 1.0);
	C->SetActorRotation(FRotator(R.Pitch - R.Pitch * F, R.Yaw + diferencia_de_angulos(R.Yaw, Hacia) * F, R.Roll - R.Roll * F));
	MiradaDeVecino(I, C, Jugador, FVector(0, 0, 0), true);
	C->Animar(Dt, 0.f, Charlando);
}

bool AMulvoVida::CharlaEnLaPlaza(const Punto2& Parada, double& Rumbo, FVector& Frente) const
{
	for (const SitioDelPueblo& S : Sitios)
	{
		if (S.Clase != 4 || !S.Contiene(Parada.X, Parada.Y, 0.0)) continue;
		// Stops that fall to the same grid node face the same point, which is how chatting
		// villagers come to look at one another. Rumbo and Frente are written only when the result
		// is true.
		const Punto2 N = nodo_de_rejilla(rejilla_de_sitio(S), Parada.X, Parada.Y);
		Rumbo = std::atan2(N.Y - Parada.Y, N.X - Parada.X) * Grados;
		Frente = PosicionDesdeEscena(N.X, N.Y);
		return true;
	}
	return false;
}

bool AMulvoVida::TrabajoEnLaObra(int32 I, EstadoDeSer& E, FVector& P, double& Rumbo, uint8& Cosa, float Dt)
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const auto& V = Poblacion.Vecinos[size_t(I)];
	const int32 W = size_t(I) < NumeroDeObrero.size() ? NumeroDeObrero[size_t(I)] : -1;
	const ParadaDeJornada* Parada = E.Parada >= 0 && size_t(E.Parada) < V.Paradas.size() ? &V.Paradas[size_t(E.Parada)] : nullptr;
	if (!E.Llegado || W < 0 || !Parada || Parada->Actividad != Trabajando || !ObraDelFotograma || !G || !G->Obra || PrimeraObra < 0 ||
		size_t(PrimeraObra) >= Sitios.size() || !Sitios[size_t(PrimeraObra)].Contiene(double(Parada->X), double(Parada->Y), 500.0))
	{
		// Clearing the flag makes the next visit start from the villager's position at that time
		// and not from the last post.
		E.EnObra = 0;
		return false;
	}
	const PuestoEnObra Puesto = puesto_en_la_obra(*G->Obra, W, TiempoDeVida);
	// The post is given in the building's own frame at ten times the engine's scale, so it turns
	// and moves with the building.
	const FVector S = ObraDelFotograma->GetActorTransform().TransformPosition(FVector(Puesto.X * 0.1, Puesto.Y * 0.1, 0.0));
	if (!E.EnObra)
	{
		E.PosicionEnObra[0] = P.X, E.PosicionEnObra[1] = P.Y, E.PosicionEnObra[2] = 0.0;
		E.EnObra = 1;
	}
	const double Dx = S.X - E.PosicionEnObra[0], Dy = S.Y - E.PosicionEnObra[1];
	const double Falta = std::hypot(Dx, Dy);
	if (Falta > 1.0)
	{
		const double Paso = std::min(Falta, 140.0 * Dt);
		E.PosicionEnObra[0] += Dx / Falta * Paso, E.PosicionEnObra[1] += Dy / Falta * Paso;
		Rumbo = std::atan2(Dy, Dx) * Grados;
	}
	P = FVector(E.PosicionEnObra[0], E.PosicionEnObra[1], 0.0);
	// The walking activity ends 20 cm short of the post, while the steps go on down to 1 cm, so a
	// small shift of the post does not interrupt the work.
	E.Actividad = Falta > 20.0 ? uint8(Andando) : Puesto.Actividad;
	Cosa = Puesto.Cosa;
	return true;
}
