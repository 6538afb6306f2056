/*
 * Turns roads, towns and leisure places from world coordinates into screen marks for one view of
 * the map. The layer functions clear their output, project each item with proyectar_en_carta, drop
 * what falls off the sheet and append the rest, so a caller can reuse one vector between redraws.
 * The polyline helpers at the end measure a route and find the point at a fraction of its length,
 * which is how stops get their place.
 */
#include "Carta/capas_de_la_carta.h"

#include "Calendario/numeros_y_palabras.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	const std::vector<TramoDeCarretera>& CacheDeCarreterasPorNodo::Nodo(int64_t X, int64_t Y)
	{
		const auto It = Nodos.find({X, Y});
		if (It != Nodos.end()) return It->second;
		// A node without roads is stored too, as an empty list, so it is not generated again. The
		// result refers into Nodos and is not a copy.
		return Nodos.emplace(std::pair{X, Y}, carreteras_del_nodo(X, Y)).first->second;
	}

	void capa_de_carta_por_celdas(std::vector<TramoEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const BuscarCarreterasDelNodo& Buscar)
	{
		Salida.clear();
		const Recinto Hoja{0.0, 0.0, Ancho, Alto};
		for (const auto& [NX, NY] : nodos_de_la_carta(Vista, Ancho, Alto))
			for (const TramoDeCarretera& T : Buscar(NX, NY))
			{
				// Road ends are cell indices 1e6 mm apart; the extra 500000 aims at the cell's
				// centre, so index 3 projects from 3500000 mm.
				PuntoCarta A = proyectar_en_carta(Vista, double(T.X0) * 1e6 + 500000.0, double(T.Y0) * 1e6 + 500000.0);
				PuntoCarta B = proyectar_en_carta(Vista, double(T.X1) * 1e6 + 500000.0, double(T.Y1) * 1e6 + 500000.0);
				// Clipping moves A and B in place, so the piece holds just its visible part while
				// T keeps the full segment.
				if (!recortar_al_recinto(Hoja, A, B)) continue;
				Salida.push_back({A.X, A.Y, B.X, B.Y, T.Clase, T});
			}
		// Stable, so a redraw never shuffles roads of one class.
		std::stable_sort(Salida.begin(), Salida.end(), [](const TramoEnLaCarta& A, const TramoEnLaCarta& B) { return A.Clase > B.Clase; });
	}

	void capa_de_carta_de_pueblos(std::vector<PuebloEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<FichaDePueblo>& Pueblos)
	{
		Salida.clear();
		for (const FichaDePueblo& F : Pueblos)
		{
			const PuntoCarta P = proyectar_en_carta(Vista, F.X, F.Y);
			// The 40 px margin keeps a town whose centre is just off the sheet but whose disc may
			// reach into it.
			if (P.X < -40.0 || P.X > Ancho + 40.0 || P.Y < -40.0 || P.Y > Alto + 40.0) continue;
			const double R = Vista.PixelesPorMm * F.RadioConstruido;
			PuebloEnLaCarta M;
			M.X = P.X;
			M.Y = P.Y;
			if (F.Nombre.empty())
			{
				M.Desconocido = 1;
				M.Radio = std::max(3.0, R);
			}
			else
			{
				// The floor keeps small towns visible when zoomed out: a class 2 town is never
				// under 6 px in radius.
				M.Radio = std::max(double(F.Clase) + 4.0, R);
				M.Rotulo = F.Nombre + " (" + numero_con_puntos(double(F.Poblacion)) + ")";
			}
			Salida.push_back(std::move(M));
		}
	}

	std::vector<PuebloEnLaCarta> capa_de_carta_de_zonas(const VistaDeCarta& Vista, double Ancho, double Alto, const std::vector<FichaDePueblo>& Marcas)
	{
		std::vector<PuebloEnLaCarta> Salida;
		capa_de_carta_de_pueblos(Salida, Vista, Ancho, Alto, Marcas);
		return Salida;
	}

	void capa_de_carta_de_ocio(std::vector<MarcaDeOcioEnLaCarta>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<LugarDeOcioEnLaCarta>& Lugares, double MetrosPorPixel)
	{
		Salida.clear();
		// Of the zoom steps in carta.cpp, 1, 2.5 and 5 m per pixel pass this test and 12.5 does
		// not.
		if (MetrosPorPixel > 12.0) return;
		for (size_t I = 0; I < Lugares.size(); ++I)
		{
			const LugarDeOcioEnLaCarta& L = Lugares[I];
			const PuntoCarta P = proyectar_en_carta(Vista, L.X, L.Y);
			if (P.X < -10.0 || P.X > Ancho + 10.0 || P.Y < -10.0 || P.Y > Alto + 10.0) continue;
			// A place less than 10 px from an existing mark merges into it (100 is the squared
			// distance), so the earlier place in the list keeps its category and name.
			const auto Cerca = std::find_if(Salida.begin(), Salida.end(), [&](const MarcaDeOcioEnLaCarta& M) {
				return (M.X - P.X) * (M.X - P.X) + (M.Y - P.Y) * (M.Y - P.Y) < 100.0;
			});
			if (Cerca != Salida.end())
			{
				Cerca->Aviso = uint8_t(Cerca->Aviso || L.Leido);
				continue;
			}
			Salida.push_back({P.X, P.Y, L.Categoria, MetrosPorPixel <= 3.0 ? L.Nombre : std::string(), L.Leido, uint64_t(I)});
		}
	}

	std::vector<MarcaDeOcioEnLaCarta> capa_de_carta_de_trazos(const VistaDeCarta& Vista, double Ancho, double Alto,
		const std::vector<LugarDeOcioEnLaCarta>& Lugares, double MetrosPorPixel)
	{
		std::vector<MarcaDeOcioEnLaCarta> Salida;
		capa_de_carta_de_ocio(Salida, Vista, Ancho, Alto, Lugares, MetrosPorPixel);
		return Salida;
	}

	TramosDePolilinea tramos_de_polilinea(const std::vector<PuntoPlano>& L)
	{
		TramosDePolilinea T;
		if (L.size() < 2) return T;
		T.Largos.reserve(L.size() - 1);
		for (size_t I = 1; I < L.size(); ++I)
		{
			T.Largos.push_back(std::hypot(L[I].X - L[I - 1].X, L[I].Y - L[I - 1].Y));
			T.Total += T.Largos.back();
		}
		return T;
	}

	PuntoPlano punto_a_fraccion(const std::vector<PuntoPlano>& L, double T, double* Rumbo) { return punto_a_fraccion(L, tramos_de_polilinea(L), T, Rumbo); }

	// Tramos must be measured from this same L, because Largos is read by segment number. An empty
	// line returns a default point and leaves Rumbo untouched.
	PuntoPlano punto_a_fraccion(const std::vector<PuntoPlano>& L, const TramosDePolilinea& Tramos, double T, double* Rumbo)
	{
		if (L.empty()) return {};
		const auto Rumbo_de = [&](size_t I) {
			if (Rumbo) *Rumbo = std::atan2(L[I + 1].Y - L[I].Y, L[I + 1].X - L[I].X);
		};
		if (L.size() == 1)
		{
			if (Rumbo) *Rumbo = 0.0;
			return L[0];
		}
		// With segments of 5 and 6 and T = 0.5, Resta starts at 5.5, the first segment uses up 5,
		// and the point lies 0.5 into the second.
		double Resta = std::clamp(T, 0.0, 1.0) * Tramos.Total;
		for (size_t I = 0; I + 1 < L.size(); ++I)
		{
			const double Tramo = Tramos.Largos[I];
			// Skipping zero-length segments avoids 0/0 when T is 0 and the first two points
			// coincide.
			if (Resta <= Tramo && Tramo > 0.0)
			{
				Rumbo_de(I);
				const double F = Resta / Tramo;
				return {L[I].X + (L[I + 1].X - L[I].X) * F, L[I].Y + (L[I + 1].Y - L[I].Y) * F};
			}
			Resta -= Tramo;
		}
		// Reached when rounding leaves a remainder after the last segment, or when all points
		// coincide.
		Rumbo_de(L.size() - 2);
		return L.back();
	}

	void parada_en_la_carta(std::vector<ParadaEnLaCarta>& Paradas, uint8_t TipoDeLinea, const std::vector<PuntoPlano>& Ruta,
		const VistaDeCarta& Vista, double T, const std::string& Nombre)
	{
		if (Nombre.empty()) return;
		const PuntoPlano G = punto_a_fraccion(Ruta, T);
		const PuntoCarta P = proyectar_en_carta(Vista, G.X, G.Y);
		Paradas.push_back({P.X, P.Y, G.X, G.Y, Nombre, TipoDeLinea});
	}
}
