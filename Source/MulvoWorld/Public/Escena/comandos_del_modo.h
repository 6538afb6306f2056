#pragma once
// The console commands of the game mode: their table, and the readings of the
// commands whose arguments the console layer turns into an operation's input.
#include "Consola/MulvoComandos.h"

#include <optional>

namespace mulvo::escena
{
	struct RegistroDelCurso;
}

class AMulvoPrimeraEscenaGameMode;

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDelModoDeJuego();

	// The farm machine's commands act on the labour of the player's field: without one, this says so
	// on the console and gives true.
	bool SinLaborDelJugador(const AMulvoPrimeraEscenaGameMode& Modo);

	// mulvo.Hora typed bare: "Son las 7:05 del lunes 27 de julio de 1996 (dia 0)", the clock's hour
	// and the game day, as the clock holds them.
	FString TextoDeLaHora(double Horas, int32 Dia);

	// mulvo.Dia: day n, or n days on from today with "+n"; below 0 it is 0 and past the 34 years the
	// town plans are replayed over (408 months) it is that last day. A day that is no whole number is
	// refused with the use, and nullopt is returned.
	inline constexpr int32 DiaMaximoDeUnSalto = 34 * 365;
	std::optional<int32> DiaPedido(const TArray<FString>& Args, int32 Hoy);

	// mulvo.Cronica: each course event from today to today + 14, then the count of events up to that day.
	TArray<FString> LineasDeCronica(const mulvo::escena::RegistroDelCurso& Curso, int32 Hoy);

	// mulvo.Caer does two tests under one name: with a single number the walking
	// player is lifted that many metres to fall; with none, or with metres and
	// seconds, the player is put that deep under the ground (150 m, at least 60)
	// after that delay (0 s) to test the rescue. A number that is not finite, or a lift that is
	// not above 0, reads nothing and the command does nothing; lifts and depths beyond 1,000 m are 1,000 m.
	inline constexpr double MetrosDeCaerComoMucho = 1000.0;
	struct LecturaDeCaer
	{
		bool bRescate = true;
		double Metros = 150.0;
		double Segundos = 0.0;
	};
	std::optional<LecturaDeCaer> LeerCaer(const TArray<FString>& Args);
}
