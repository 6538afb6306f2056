/*
 * Samples the terrain on a grid of nodes 62500 apart, 16 to a cell side, and joins them into a
 * triangle mesh for one cell at one of four densities. The mesh, the single-node lookup and the
 * cached height share one sampling routine, so they agree on a node's height and climate.
 * Positions leave here relative to the caller's origin, so results made with different origins
 * must not be mixed. The rest lays road surfaces over a finished mesh and lists the towns around a
 * cell, whose search results are kept per block behind a mutex.
 */
#include "Celdas/mallas_de_celda.h"

#include "Celdas/modelo_de_escena.h"
#include "Municipios/municipios_cercanos.h"
#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t PasoDeMuestra = 62500;

		MuestraDeTerreno muestra_de_nodo(int64_t A, int64_t B, const mulvo::GlobalCoord& O, const std::vector<TramoDeCarretera>& Tramos, uint8_t Clima)
		{
			// A node sits in the middle of its square: 31250 is half a step, so node 0 is at 31250
			// and node -1 at -31250.
			const int64_t X = A * PasoDeMuestra + 31250, Y = B * PasoDeMuestra + 31250;
			TerrenoDeViaEnMuestra V;
			terreno_de_via_en_muestra(V, A, B, Tramos);
			// Only natural ground is raised to the coastal cliffs; a road keeps its own height.
			SueloConAguas W;
			suelo_con_aguas(W, X, Y, double(V.Altura), V.Via == TerrenoDeVia::Natural, 46875.0);
			MuestraDeTerreno M;
			// A 32-bit offset reaches about 2147 million units, some 2147 cells of 1000000, so the
			// origin has to lie within that distance of the node.
			M.X = int32_t(res_w(X, O.X));
			M.Y = int32_t(res_w(Y, O.Y));
			M.Z = int32_t(res_w(std::llround(W.Altura), O.Z));
			M.Via = V.Via;
			// Raised coastal ground takes climate 2, whatever the climate of its cell.
			M.Clima = W.Elevado ? 2 : Clima;
			return M;
		}
	}

	MallaCelda muestras_de_celda(int64_t CeldaX, int64_t CeldaY, const mulvo::GlobalCoord& Origen, uint8_t Nivel, CacheDeCarreteras& Carreteras)
	{
		// Levels 0 to 3 take every 1st, 2nd, 4th or 8th node, which gives 17, 9, 5 or 3 samples a
		// side. Higher levels are sampled like 3, though M.Nivel keeps the number asked for.
		const int64_t S = int64_t(1) << std::min<uint8_t>(Nivel, 3);
		const int64_t N = 16 / S + 1;
		MallaCelda M;
		M.CeldaX = CeldaX;
		M.CeldaY = CeldaY;
		M.Nivel = Nivel;
		M.Subdivision = 1;
		M.Muestras.reserve(size_t(N * N));
		// The last row and column are the next cells' first samples, so neighbouring meshes meet.
		const std::vector<TramoDeCarretera>* Tramos[2][2];
		uint8_t Climas[2][2];
		for (int I = 0; I < 2; ++I)
			for (int J = 0; J < 2; ++J)
			{
				// These pointers are read until the sample loop ends, so a list returned by an
				// early call has to survive the later calls on the cache.
				Tramos[I][J] = &carreteras_cercanas(Carreteras, CeldaX + I, CeldaY + J);
				Climas[I][J] = zona_climatica(CeldaX + I, CeldaY + J);
			}
		for (int64_t I = 0; I < N; ++I)
			for (int64_t J = 0; J < N; ++J)
			{
				const int64_t A = CeldaX * 16 + I * S, B = CeldaY * 16 + J * S;
				// This is 0 inside the cell and 1 on the shared last row or column. For cell -1
				// the last row has A = -16 + 16 = 0, whose owner is cell 0, and 0 - (-1) = 1.
				const int64_t CI = div_piso(A, 16) - CeldaX, CJ = div_piso(B, 16) - CeldaY;
				M.Muestras.push_back(muestra_de_nodo(A, B, Origen, *Tramos[CI][CJ], Climas[CI][CJ]));
			}
		M.Indices.reserve(size_t((N - 1) * (N - 1) * 6));
		for (int64_t R = 0; R + 1 < N; ++R)
			for (int64_t C = 0; C + 1 < N; ++C)
			{
				// P and Q are the same column in two successive rows. With N = 17, R = 1 and C = 2
				// they are 19 and 36, giving triangles 19, 20, 36 and 36, 20, 37.
				const uint32_t P = uint32_t(R * N + C), Q = uint32_t((R + 1) * N + C);
				M.Indices.insert(M.Indices.end(), {P, P + 1, Q, Q, P + 1, Q + 1});
			}
		return M;
	}

	MuestraDeTerreno nodo_del_terreno(int64_t A, int64_t B, const mulvo::GlobalCoord& Origen, CacheDeCarreteras& Carreteras)
	{
		// Floor division finds the owning cell on both sides of zero: node -1 belongs to cell -1,
		// where plain division would say 0.
		const int64_t CX = div_piso(A, 16), CY = div_piso(B, 16);
		return muestra_de_nodo(A, B, Origen, carreteras_cercanas(Carreteras, CX, CY), zona_climatica(CX, CY));
	}

	// The key holds the node but not the origin, and the stored height is relative to the origin,
	// so a cache must be emptied when the origin changes.
	float altura_de_nodo_guardada(int64_t A, int64_t B, CacheDeAlturas& Cache, const mulvo::GlobalCoord& Origen, CacheDeCarreteras& Carreteras)
	{
		const auto It = Cache.find({A, B});
		if (It != Cache.end()) return It->second;
		// The cache is emptied whole rather than trimmed; heights are handed out by value, so no
		// caller is left with a dangling one.
		if (Cache.size() > 200000) Cache.clear();
		const float H = float(double(nodo_del_terreno(A, B, Origen, Carreteras).Z) * 0.1);
		Cache.emplace(std::pair{A, B}, H);
		return H;
	}

	void alturas_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const mulvo::GlobalCoord& Origen,
		const std::vector<EjeVia>& Ejes, const std::vector<PiezaDeCalzada>& Piezas)
	{
		RejillaDeTramos Rejilla;
		indice_de_calzadas(Rejilla, Ejes, 3750.0, Piezas);
		ConsultaDeCalzadas Consulta;
		// With no road pieces in the index the query stays default-constructed. Otherwise it
		// refers to the local index, so it is good only during the call below.
		if (!Rejilla.Celdas.empty())
			Consulta = [&Rejilla](double X, double Y, double Z) {
				const ResultadoDeSuelo R = Rejilla.Consultar(X, Y, Z);
				return SueloDeCalzada{R.Altura, R.Terreno};
			};
		alturas_de_celda(Salida, CeldaX, CeldaY, Origen, Consulta);
	}

	namespace
	{
		// The towns of each 32 km block, for the whole run; cell tasks on other threads read it too.
		const std::vector<Municipio>& municipios_del_bloque(int64_t BX, int64_t BY)
		{
			static std::mutex Cerrojo;
			static std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const std::vector<Municipio>>> Bloques;
			{
				// The lock is dropped before the slow search, so two threads may both work out the
				// same block.
				std::lock_guard<std::mutex> Bloqueo(Cerrojo);
				const auto It = Bloques.find({BX, BY});
				if (It != Bloques.end()) return *It->second;
			}
			auto Nuevo = std::make_shared<const std::vector<Municipio>>(
				municipios_en_radio(sum_w(mul_w(BX, 32000000), 16000000), sum_w(mul_w(BY, 32000000), 16000000), 56));
			std::lock_guard<std::mutex> Bloqueo(Cerrojo);
			// The first result stored wins and a late duplicate is discarded. Entries are never
			// erased or replaced, which keeps the returned references valid after the lock is
			// gone.
			return *Bloques.try_emplace({BX, BY}, std::move(Nuevo)).first->second;
		}
	}

	std::vector<ZonaUrbana> zonas_urbanas_de_celda(const Celda& C, const mulvo::GlobalCoord& Origen, const ModeloDeEscena* Escena)
	{
		std::vector<ZonaUrbana> Zonas;
		for (const Municipio& M : municipios_del_bloque(div_piso(C.X, 32), div_piso(C.Y, 32)))
			Zonas.push_back({double(res_w(mul_w(M.NodoX, 1000000), Origen.X)), double(res_w(mul_w(M.NodoY, 1000000), Origen.Y)),
				double(M.Radio + 1) * 100000.0, M.Nombre});
		if (Escena)
		{
			const PuntoConRumbo& I = Escena->Inicio;
			// The name's seed comes from the start's whole kilometre, so nearby starts within it
			// share a place name.
			const uint64_t H = splitmix64(uint64_t(mul_w(I.X / 1000000, 40503)) ^ uint64_t(I.Y / 1000000));
			Zonas.push_back({double(res_w(I.X, Origen.X)), double(res_w(I.Y, Origen.Y)), 600000.0, nombre_de_lugar(H, false)});
		}
		return Zonas;
	}
}
