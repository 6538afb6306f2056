/*
 * Makes a unit sphere by splitting the 20 faces of an icosahedron into four, Niveles times,
 * pushing each new point out to the sphere. Neighbouring triangles share vertices: one level gives
 * 42 vertices and 80 triangles, two give 162 and 320. Zero or fewer levels return the plain
 * icosahedron.
 */
#include "Geo/malla_geo.h"

#include <map>

namespace mulvo::escena::geo
{
	EsferaGeo esfera_icosaedrica(int32_t Niveles)
	{
		EsferaGeo E;
		const float t = 1.618034f;
		const Vector3f Base[12] = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
		                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
		for (const Vector3f& V : Base) E.Vertices.push_back(Unitario(V, {0, 0, 1}));
		E.Triangulos = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
		                {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8},
		                {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
		for (int32_t L = 0; L < Niveles; ++L)
		{
			// Each edge gets its midpoint once per level, keyed by the unordered pair.
			std::map<uint64_t, uint32_t> Medios;
			auto Medio = [&E, &Medios](uint32_t A, uint32_t B) {
				const uint64_t Clave = A < B ? (uint64_t(A) << 32 | B) : (uint64_t(B) << 32 | A);
				// The vertex count before the push is the new midpoint's index. The second
				// triangle on an edge finds the pair already there, as (5, 2) and (2, 5) give one
				// key.
				auto [It, bNuevo] = Medios.try_emplace(Clave, uint32_t(E.Vertices.size()));
				if (bNuevo) E.Vertices.push_back(Unitario(E.Vertices[A] + E.Vertices[B], {0, 0, 1}));
				return It->second;
			};
			std::vector<EsferaGeo::Tri> Nuevos;
			Nuevos.reserve(E.Triangulos.size() * 4);
			for (const EsferaGeo::Tri& T : E.Triangulos)
			{
				const uint32_t a = Medio(T.A, T.B);
				const uint32_t b = Medio(T.B, T.C);
				const uint32_t c = Medio(T.C, T.A);
				// Three corner triangles and the middle one, all wound like their parent.
				Nuevos.push_back({T.A, a, c});
				Nuevos.push_back({T.B, b, a});
				Nuevos.push_back({T.C, c, b});
				Nuevos.push_back({a, b, c});
			}
			E.Triangulos = std::move(Nuevos);
		}
		return E;
	}
}
