#pragma once
// The game's one record of booked days. Every bookkeeper of the game (the household's butane and
// electricity, the family's accounts, the battery's ageing, the company, the flat, the car's loan,
// the bought land) books the days it owes only on the front: the furthest day the clock has
// reached. The clock may be set back (the day command), but a day behind the front was booked
// when the game first passed it: going back leaves every book as it stands, and coming forward
// again books only the days beyond the old front, each of them once.
#include <algorithm>
#include <cstdint>

namespace mulvo::escena
{
	struct DiasContados
	{
		std::int32_t Frente = -1; // the furthest game day reached; -1 before the first day of a game

		// The clock stands on day Dia (the day step, the day set-up): a day beyond the front moves it.
		void Alcanzar(std::int32_t Dia) { Frente = std::max(Frente, Dia); }
		// Whether the bookkeepers book on day Dia: on the front, not on a day already booked.
		bool SeCuenta(std::int32_t Dia) const { return Dia >= Frente; }
	};
}
