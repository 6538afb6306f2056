// The travel agency's trips (booked at its counter, boarded at the stop in front of it) and the home
// equipment handed over at a shop.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Framework/GameFramework.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/viajes_de_agencia.h"

#include <algorithm>
#include <limits>

using namespace mulvo::escena;

namespace
{
	// Gives null for a null actor, an actor without a world or a world without this game mode, so
	// callers test the result before using it.
	AMulvoPrimeraEscenaGameMode* ModoDelJugador(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
}

// Overwrites the booking already held, since there is room for one. Pagado is only recorded with
// the trip; no money moves here. An unknown Tipo or a missing game mode leaves the old booking as
// it was.
void AMulvoPlayerController::ContratarViajeDeAgencia(int32 Tipo, int32 Pagado)
{
	const ViajeDeAgencia* V = viaje_de_agencia(Tipo);
	const AMulvoPrimeraEscenaGameMode* GM = ModoDelJugador(this);
	if (!GM || !V) return;
	Actividades.viaje = {V->actividad, dia_de_salida(*V, GM->Dia), V->dias, Pagado};
	MostrarDialogo("Agencia de viajes", FString(texto_de_reserva(Actividades.viaje)));
	GuardarPartidaLocal();
}

// An actividad of 0 means nothing is booked. Boarding needs the exact departure day, an hour from
// 7:30 to 9:30 with both ends included, and the pawn within 300 units of the counter.
bool AMulvoPlayerController::PuedeSubirAlAutocar() const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDelJugador(this);
	const APawn* P = GetPawn();
	const ViajeReservado& V = Actividades.viaje;
	if (!GM || !P || V.actividad == 0 || GM->Dia != V.salida || GM->HoraDelDia < 7.5 || GM->HoraDelDia > 9.5) return false;
	const FVector L = P->GetActorLocation();
	return GM->JuntoAlMostrador(L.X, L.Y, 300.0);
}

// bForzar skips the day, hour and place checks, but a booking and a game mode are still required.
// True is returned only when the trip was made.
bool AMulvoPlayerController::SalirDeViaje(bool bForzar)
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDelJugador(this);
	const ViajeContratado V = Actividades.viaje;
	if (!GM || V.actividad == 0) return false;
	if (!bForzar)
	{
		// Only a later day loses the booking. Being early, or past 9:30 on the right day, returns
		// false below and keeps it.
		if (GM->Dia > V.salida)
		{
			Avisar("Perdiste el autocar: el viaje salio otro dia");
			Actividades.viaje = ViajeReservado{};
			GuardarPartidaLocal();
			return false;
		}
		if (!PuedeSubirAlAutocar()) return false;
	}
	const ActividadDeOcio* A = actividad_de_ocio(V.actividad);
	Avisar(FString::Printf("Sube al autocar: %s", A ? std::string(A->nombre).c_str() : ""));
	// Kept before the clock moves, so the seed of the return is built from the departure day and
	// not from the day of arrival.
	const int32 Hoy = GM->Dia;
	// The last day counts 11 hours and each earlier one 24: a trip of 3 days advances 2 * 24 + 11
	// = 59 hours. The max makes a length of 0 or less count as one day.
	GM->AvanzarHoras(double(std::max(V.dias, 1) - 1) * 24.0 + 11.0);
	RelojDeNecesidades = HorasDeJuego(); // the trip's hours do not wear the needs
	const RegresoDeViaje R = volver_de_viaje(Actividades, Necesidades, V, uint64(int64(Hoy)) ^ GM->RegistroDelCurso.semilla);
	GM->TaxiACasa(this, false);
	MostrarDialogo("De vuelta", FString(R.texto));
	GuardarPartidaLocal();
	return true;
}

void AMulvoPlayerController::DarEquipo(std::string_view Articulo, int32 Precio)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDelJugador(this);
	if (!GM) return;
	const FechasDeTecnologia F = GM->FechasDeTecnologiaDelJugador();
	const int32 Ano = AnioDeJuego();
	// Answers 0 when the item is new and 1 when it was already owned; the flag ends up true either
	// way.
	const auto dar = [](bool& Tenido) {
		const int32 Codigo = Tenido ? 1 : 0;
		Tenido = true;
		return Codigo;
	};
	int32 Codigo = -1;
	// Code 2 means the year is too early for the item, and 3 that internet was asked for without a
	// computer. Any code but 0 returns Precio to the pocket below.
	if (Articulo == "Ordenador") Codigo = dar(Actividades.Ordenador());
	else if (Articulo == "Alta de internet") Codigo = Ano < F.InternetEnCasa ? 2 : Actividades.Ordenador() ? dar(Actividades.internet) : 3;
	else if (Articulo == "Tel\xC3\xA9" "fono inteligente") Codigo = Ano < F.TelefonoInteligente ? 2 : dar(Actividades.telefono_inteligente);
	else
		return;
	const FString Nombre{std::string(Articulo)};
	if (Codigo == 0) Avisar(FString::Printf("%s: %s", *Nombre, texto_de_equipo(0)));
	else
	{
		// The refund never carries the pocket past the int32 range.
		Dinero = int32(std::clamp<int64>(int64(Dinero) + Precio, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
		MostrarDialogo(Nombre, texto_de_equipo(Codigo));
	}
	GuardarPartidaLocal();
}
