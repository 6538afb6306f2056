#pragma once
// The process-wide cache of block waters and block data. One mutex guards
// both maps and is held only to look up, flush and insert, never while a
// value is built, so worker threads building cells never wait on each other's
// noise. Values are immutable once published; holders of a pointer keep them
// alive after a flush.
#include "Terreno/aguas.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace mulvo::escena
{
	using ClaveDeBloque = std::pair<std::int64_t, std::int64_t>;

	struct CacheDeBloques
	{
		static constexpr std::size_t LimiteDeAguas = 256;
		static constexpr std::size_t LimiteDeDatos = 64;

		std::mutex Cerrojo;
		std::map<ClaveDeBloque, std::shared_ptr<const AguasDelBloque>> Aguas;
		std::map<ClaveDeBloque, std::shared_ptr<const DatosDelBloque>> Datos;
	};

	CacheDeBloques& cache_de_bloques();

	// Look up, else build outside the lock and insert; a map holding more than
	// Limite entries is emptied before the insert. When two threads build the
	// same block the first insert wins and both return it.
	template <class Valor, class Construir>
	std::shared_ptr<const Valor> acceso_en_cache(std::mutex& Cerrojo, std::map<ClaveDeBloque, std::shared_ptr<const Valor>>& Mapa,
	                                             std::size_t Limite, ClaveDeBloque Clave, Construir&& Construccion)
	{
		{
			std::lock_guard<std::mutex> Bloqueo(Cerrojo);
			const auto It = Mapa.find(Clave);
			if (It != Mapa.end()) return It->second;
		}
		std::shared_ptr<const Valor> Nuevo = std::make_shared<const Valor>(Construccion());
		std::lock_guard<std::mutex> Bloqueo(Cerrojo);
		if (Mapa.size() > Limite) Mapa.clear();
		return Mapa.try_emplace(Clave, std::move(Nuevo)).first->second;
	}
}
