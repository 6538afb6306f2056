#include "Terreno/carreteras.h"

#include "Geo/mezcla.h"

namespace mulvo::escena
{
	const std::vector<TramoDeCarretera>& CacheDeCarreteras::Bloque(int64_t BX, int64_t BY)
	{
		const std::pair<int64_t, int64_t> Llave{BX, BY};
		{
			std::lock_guard<std::mutex> L(Cerrojo);
			const auto It = Bloques.find(Llave);
			if (It != Bloques.end()) return It->second;
		}
		// Built outside the lock; two threads missing the same block both build
		// it and the first insertion stays. Map nodes never move, so the
		// reference handed out stays valid while others are inserted.
		std::vector<TramoDeCarretera> Nuevos = carreteras_del_bloque(16 * (BX * 32), 16 * (BY * 32));
		std::lock_guard<std::mutex> L(Cerrojo);
		return Bloques.try_emplace(Llave, std::move(Nuevos)).first->second;
	}

	std::size_t CacheDeCarreteras::Num() const
	{
		std::lock_guard<std::mutex> L(Cerrojo);
		return Bloques.size();
	}

	const std::vector<TramoDeCarretera>& carreteras_cercanas(CacheDeCarreteras& Cache, int64_t I, int64_t J)
	{
		return Cache.Bloque(div_piso(I, 32), div_piso(J, 32));
	}
}
