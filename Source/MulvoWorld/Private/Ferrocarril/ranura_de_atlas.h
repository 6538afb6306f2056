#pragma once
// The slot of a keyed item in a railway text atlas: the slot it already has, or
// the next free one; -1 when the item is new and the atlas holds Capacidad items.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	template <class Item>
	int32_t ranura_de_atlas(std::vector<Item>& Lista, std::map<std::string, int32_t>& Indices, const Item& Nuevo, int64_t Capacidad)
	{
		std::string K = Nuevo.Clave();
		if (const auto It = Indices.find(K); It != Indices.end()) return It->second;
		if (int64_t(Lista.size()) >= Capacidad) return -1;
		const int32_t N = int32_t(Lista.size());
		Lista.push_back(Nuevo);
		Indices.emplace(std::move(K), N);
		return N;
	}
}
