#pragma once
// A std::map that tells when its contents may have changed: every access that can write (operator[],
// emplace, erase, clear, assignment) gives it a new version, taken from one counter for all maps, so
// two maps show the same version only when one holds a copy of the other's contents. Reads (find,
// count, iteration) go through the const interface and leave the version as it is. What is derived
// from the maps can be kept while their versions hold. A reference from operator[] must not be
// written through after the version was read for such a keep.
#include <atomic>
#include <cstdint>
#include <map>
#include <utility>

namespace mulvo::escena
{
	inline uint64_t nueva_version_de_mapa()
	{
		static std::atomic<uint64_t> Contador{0};
		return ++Contador;
	}

	template <typename K, typename V>
	class MapaConVersion
	{
	public:
		using Mapa = std::map<K, V>;
		using const_iterator = typename Mapa::const_iterator;
		using value_type = typename Mapa::value_type;

		MapaConVersion() = default;
		MapaConVersion(const MapaConVersion&) = default;
		MapaConVersion& operator=(const MapaConVersion& O)
		{
			M = O.M;
			Ver = O.Ver;
			return *this;
		}
		// Moved, the contents keep their version and the emptied map takes a new one.
		MapaConVersion(MapaConVersion&& O) noexcept : M(std::move(O.M)), Ver(O.Ver)
		{
			O.M.clear();
			O.Ver = nueva_version_de_mapa();
		}
		MapaConVersion& operator=(MapaConVersion&& O) noexcept
		{
			if (this == &O) return *this;
			M = std::move(O.M);
			Ver = O.Ver;
			O.M.clear();
			O.Ver = nueva_version_de_mapa();
			return *this;
		}

		// A plain map's contents taken whole: a new version.
		MapaConVersion& operator=(Mapa&& Contenido)
		{
			M = std::move(Contenido);
			Tocar();
			return *this;
		}

		uint64_t Version() const { return Ver; }

		const_iterator begin() const { return M.begin(); }
		const_iterator end() const { return M.end(); }
		const_iterator find(const K& Clave) const { return M.find(Clave); }
		size_t count(const K& Clave) const { return M.count(Clave); }
		size_t size() const { return M.size(); }
		bool empty() const { return M.empty(); }
		const V& at(const K& Clave) const { return M.at(Clave); }
		const Mapa& Leer() const { return M; }

		V& operator[](const K& Clave)
		{
			Tocar();
			return M[Clave];
		}
		size_t erase(const K& Clave)
		{
			Tocar();
			return M.erase(Clave);
		}
		void clear()
		{
			Tocar();
			M.clear();
		}

	private:
		void Tocar() { Ver = nueva_version_de_mapa(); }
		Mapa M;
		uint64_t Ver = nueva_version_de_mapa();
	};
}
