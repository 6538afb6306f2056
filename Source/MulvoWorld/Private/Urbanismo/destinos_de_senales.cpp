// Which places the direction signs name and how they write them: the roads leaving
// a junction, the towns they lead to (near the cell, or along a regional route),
// and the distance texts and road plates of the panels.
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Geo/aritmetica.h"
#include "Terreno/municipio.h"
#include "Terreno/poblamiento.h"
#include "Urbanismo/colocador_de_senales.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	bool extremo_en_glorieta(const ExtremoDeTramo& E) { return E.EntraEnGlorieta || E.GlorietaConPaso; }
	bool extremo_que_cede(const ExtremoDeTramo& E) { return extremo_en_glorieta(E) && E.Cede; }
	bool glorieta_pasante(const ExtremoDeTramo& E) { return E.GlorietaConPaso; }

	std::string distancia_en_km(double M)
	{
		// Takes metres. Above 3000 the text is whole kilometres; from 1000 it goes in half
		// kilometres, so 1300 gives 3 halves and "1,5"; below that in tenths, so 740 gives "0,7",
		// never less than "0,1".
		if (M > 3000.0) return std::to_string(std::lround(M * 0.001));
		const long T = M >= 1000.0 ? std::lround(M * 0.002) * 5 : std::max(1L, std::lround(M * 0.01));
		return std::to_string(T / 10) + "," + std::to_string(T % 10);
	}

	std::string distancia_de_placa(double M)
	{
		// Below 3000 m the text goes in steps of 500 with 500 as the minimum: 1600 gives "1500 m"
		// and 100 gives "500 m".
		if (M >= 3000.0) return std::to_string(std::lround(M * 0.001)) + " km";
		return std::to_string(std::max(1L, std::lround(M * 0.002)) * 500) + " m";
	}

	PlacaDeRuta placa_de_carretera(const EjeVia& E)
	{
		const uint8_t K = seccion_del_eje(E).Codigo;
		const uint8_t Color = K == 0 || K == 9 ? 0 : K == 3 ? 2 : K == 4 ? 4 : K == 12 ? 3 : 1;
		return {Color, designacion_de_via(E).Texto};
	}

	// Keeps the first town, then the next of size 2 or more, then the next after it of size 3 or
	// more, skipping a pick when the last one kept already reaches that size. Sizes 1, 1, 2, 3
	// give 1, 2, 3, while 1, 3, 3 give 1, 3. Over Maximo, the last but one is dropped each time,
	// so the farthest pick survives.
	std::vector<PoblacionDeRuta> principales_de_ruta(const std::vector<PoblacionDeRuta>& P, size_t Maximo)
	{
		std::vector<PoblacionDeRuta> Salida;
		if (P.empty() || Maximo == 0) return Salida;
		Salida.push_back(P.front());
		size_t Desde = 1;
		for (int64_t Umbral : {2, 3})
			for (size_t I = Desde; I < P.size(); ++I)
				if (P[I].Tamano >= Umbral)
				{
					if (Salida.back().Tamano < Umbral) Salida.push_back(P[I]);
					Desde = I + 1;
					break;
				}
		while (Salida.size() > Maximo) Salida.erase(Salida.end() - 2);
		return Salida;
	}

	namespace
	{
		int64_t bloque(int64_t Km) { return div_piso(Km, 32); }

		// The identity of a regional link's road, as the link's own kilometre count names it.
		uint64_t ruta_de(const TramoDeCarretera& T) { return T.Kilometraje().IdDeCarretera; }
	}

	std::vector<TramoDeCarretera> carreteras_en_nodo(int64_t NX, int64_t NY)
	{
		std::vector<TramoDeCarretera> Salida = carreteras_del_nodo(NX, NY);
		// Links are also looked up from these four neighbours, as a link may start there and end
		// in this node. Each offset mirrors one of the directions queried below: +X, +Y and the
		// two diagonals.
		for (const auto& [DX, DY] : {std::pair<int64_t, int64_t>{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}})
		{
			const int64_t MX = NX + DX, MY = NY + DY;
			std::vector<std::optional<TramoDeCarretera>> Hallados{tramo_entre_nodos(MX, MY, MX + 1, MY), tramo_entre_nodos(MX, MY, MX, MY + 1)};
			// The diagonals are asked for only when at least one of the straight links is absent.
			if (!Hallados[0] || !Hallados[1])
			{
				Hallados.push_back(tramo_entre_nodos(MX, MY, MX + 1, MY + 1));
				Hallados.push_back(tramo_entre_nodos(MX, MY, MX + 1, MY - 1));
			}
			// A neighbour's link counts only if its far end falls in this node's block.
			for (const std::optional<TramoDeCarretera>& T : Hallados)
				if (T && bloque(T->X1) == NX && bloque(T->Y1) == NY) Salida.push_back(*T);
		}
		return Salida;
	}

	// Follows one road from block to block, starting at the first and entering the second, and
	// lists the towns met with the distance so far. The distance adds straight lines between
	// settlement sites. The walk ends at a block without a site, where the road has no further
	// link, or after Pasos blocks.
	std::vector<PoblacionDeRuta> poblaciones_de_ruta(uint64_t Ruta, int64_t BX0, int64_t BY0, int64_t BX1, int64_t BY1, int Pasos)
	{
		std::vector<PoblacionDeRuta> Salida;
		const SitioDePoblacion Inicio = sitio_de_poblacion(BX0, BY0);
		if (!Inicio.Encontrado) return Salida;
		double PX = double(Inicio.X), PY = double(Inicio.Y), Suma = 0;
		int64_t EX = BX1, EY = BY1, AX = BX0, AY = BY0;
		for (int Paso = 0; Paso < Pasos; ++Paso)
		{
			const SitioDePoblacion S = sitio_de_poblacion(EX, EY);
			if (!S.Encontrado) break;
			Suma += std::hypot(double(S.X) - PX, double(S.Y) - PY);
			// A block without a municipality adds its distance but no name.
			if (const std::optional<Municipio> M = municipio_de_zona(EX, EY)) Salida.push_back({M->Nombre, M->Clase, Suma});
			std::optional<std::pair<int64_t, int64_t>> Siguiente;
			for (const TramoDeCarretera& T : carreteras_en_nodo(EX, EY))
			{
				if (ruta_de(T) != Ruta) continue;
				std::pair<int64_t, int64_t> Lejos{bloque(T.X0), bloque(T.Y0)};
				// A link may be stored in either direction, so the far end is whichever one is not
				// this block.
				if (Lejos == std::pair{EX, EY}) Lejos = {bloque(T.X1), bloque(T.Y1)};
				// Only the block just left is ruled out; on a road that closes on itself, Pasos is
				// what ends the walk.
				if (Lejos == std::pair{AX, AY}) continue;
				Siguiente = Lejos;
				break;
			}
			if (!Siguiente) break;
			AX = EX, AY = EY;
			EX = Siguiente->first, EY = Siguiente->second;
			PX = double(S.X), PY = double(S.Y);
		}
		return Salida;
	}

	std::vector<RamaDeCruce> ColocadorDeSenales::RamasEnCruce(PuntoPlano P) const
	{
		std::vector<RamaDeCruce> Ramas;
		const auto anadir = [&](const EjeVia& E, PuntoPlano Desde, PuntoPlano Lejos) {
			const double DX = Lejos.X - Desde.X, DY = Lejos.Y - Desde.Y, L = std::hypot(DX, DY);
			// Coordinates are millimetres, so arms of a metre or less are dropped, which also
			// keeps the division away from zero. The branch keeps a pointer into the cell's road
			// list and must not outlive it.
			if (L > 1000.0) Ramas.push_back({DX / L, DY / L, Lejos.X, Lejos.Y, L, &E});
		};
		for (const EjeVia& E : Celda.Red.Ejes)
		{
			const PuntoPlano A{double(E.X0), double(E.Y0)}, B{double(E.X1), double(E.Y1)};
			// A road ending within 2 m of the point gives one branch, towards its other end; one
			// passing through gives two.
			if (std::hypot(P.X - A.X, P.Y - A.Y) < 2000.0)
				anadir(E, P, B);
			else if (std::hypot(P.X - B.X, P.Y - B.Y) < 2000.0)
				anadir(E, P, A);
			else
			{
				const PuntoPlano Q{double(std::llround(P.X)), double(std::llround(P.Y))};
				const double AX = B.X - A.X, AY = B.Y - A.Y, L2 = AX * AX + AY * AY;
				if (!(L2 > 0)) continue;
				const double T = ((Q.X - A.X) * AX + (Q.Y - A.Y) * AY) / L2;
				// The foot of the perpendicular must lie strictly between the ends, as the ends
				// were handled above.
				if (!(T > 0 && T < 1)) continue;
				const double EX = A.X + T * AX - Q.X, EY = A.Y + T * AY - Q.Y;
				// Compares squares: 4000000 is the same 2 m limit.
				if (EX * EX + EY * EY >= 4000000.0) continue;
				anadir(E, P, A);
				anadir(E, P, B);
			}
		}
		return Ramas;
	}

	const ZonaUrbana* ColocadorDeSenales::NucleoMasCercano(PuntoPlano P) const
	{
		const ZonaUrbana* Mejor = nullptr;
		// The starting value doubles as the search limit, so nothing 1.5 km away or more is
		// returned and the result can be null.
		double D = 1500000.0;
		for (const ZonaUrbana& Z : Celda.Zonas)
		{
			const double E = std::hypot(P.X - Z.X, P.Y - Z.Y);
			if (E < D) D = E, Mejor = &Z;
		}
		return Mejor;
	}

	// Walks from junction to junction, taking the straightest branch each time, up to three hops.
	// P and D are updated in place, so the caller is left with the last junction reached and the
	// heading there.
	std::vector<Destino> ColocadorDeSenales::DestinosPorRama(PuntoPlano& P, PuntoPlano& D, double Recorrido, size_t Maximo) const
	{
		std::vector<Destino> Salida;
		for (int Saltos = 0;; ++Saltos)
		{
			if (Salida.size() >= Maximo) break;
			if (const ZonaUrbana* Z = NucleoMasCercano(P)) Salida.push_back({Z->Nombre, Recorrido * 0.001});
			if (Salida.size() >= Maximo || Saltos >= 3) break;
			const RamaDeCruce* Mejor = nullptr;
			// Starting at zero admits only branches that go forward; without it the walk could
			// turn back at a dead end.
			double Producto = 0;
			// Must stay a named local, because Mejor points into it until the hop is done.
			const std::vector<RamaDeCruce> Ramas = RamasEnCruce(P);
			for (const RamaDeCruce& R : Ramas)
			{
				const double C = R.DirX * D.X + R.DirY * D.Y;
				if (C > Producto) Producto = C, Mejor = &R;
			}
			if (!Mejor) break;
			P = {Mejor->X, Mejor->Y}, D = {Mejor->DirX, Mejor->DirY};
			Recorrido += Mejor->Longitud;
		}
		return Salida;
	}

	std::array<DestinoDeCruce, 3> ColocadorDeSenales::DestinosEnCruce(PuntoPlano J, PuntoPlano V, double Recorrido) const
	{
		std::array<DestinoDeCruce, 3> Huecos{};
		for (const RamaDeCruce& R : RamasEnCruce(J))
		{
			const double C = R.DirX * V.X + R.DirY * V.Y;
			// A cosine under -0.9 is the road the driver came along.
			if (C < -0.9) continue;
			PuntoPlano P{R.X, R.Y}, D{R.DirX, R.DirY};
			const std::vector<Destino> Ds = DestinosPorRama(P, D, Recorrido + R.Longitud, 1);
			if (Ds.empty()) continue;
			// Slot 0 is ahead, within about 45 degrees. The cross product sorts the rest: heading
			// (1, 0), a branch towards (0, 1) goes to slot 2 and one towards (0, -1) to slot 1.
			const size_t Hueco = C > 0.7 ? 0 : (V.X * R.DirY - R.DirX * V.Y > 0 ? 2 : 1);
			// The first branch to fill a slot keeps it, and a name already shown in another slot
			// is not repeated.
			if (Huecos[Hueco].Presente) continue;
			if (std::any_of(Huecos.begin(), Huecos.end(), [&](const DestinoDeCruce& H) { return H.Presente && H.Nombre == Ds[0].Nombre; }))
				continue;
			Huecos[Hueco] = {true, Ds[0].Nombre, Ds[0].Distancia, R.Eje, R.X, R.Y};
		}
		return Huecos;
	}

	std::pair<int64_t, int64_t> ColocadorDeSenales::BloqueDe(PuntoPlano P) const
	{
		// Millimetres to whole kilometres, then to blocks of 32: 40500000 is kilometre 40, in
		// block 1. The floor keeps negative positions from rounding towards zero.
		const int64_t KX = int64_t(std::floor((double(Celda.OrigenX) + P.X) / 1000000.0));
		const int64_t KY = int64_t(std::floor((double(Celda.OrigenY) + P.Y) / 1000000.0));
		return {div_piso(KX, 32), div_piso(KY, 32)};
	}

	std::vector<PoblacionDeRuta> ColocadorDeSenales::PoblacionesDeRuta(const EjeVia& Via, PuntoPlano Desde, PuntoPlano Hasta, int Pasos) const
	{
		if (Via.IdDeCarretera == 0) return {};
		const auto A = BloqueDe(Desde), B = BloqueDe(Hasta);
		// Two points in the same block give no direction along the route, so there is nothing to
		// follow.
		if (A == B) return {};
		return poblaciones_de_ruta(Via.IdDeCarretera, A.first, A.second, B.first, B.second, Pasos);
	}

	double ColocadorDeSenales::DistanciaAlBordeDelNucleo(const ZonaUrbana& Z, int Sentido, bool Entrando) const
	{
		if (Longitud < 10000.0) return -1;
		const auto dentro = [&](double S) {
			const PuntoDeSenal P = EnElEje(S, Sentido);
			return std::hypot(P.X - Z.X, P.Y - Z.Y) < Z.Radio;
		};
		bool Estado = dentro(0);
		// Samples every 10 m and returns the first sample past the wanted change, so the result
		// can lie up to 10 m beyond the edge. Changes the other way only update the state; -1
		// means none was found.
		for (double S = 10000.0; S <= Longitud; S += 10000.0)
		{
			const bool Ahora = dentro(S);
			if (Ahora != Estado && Ahora == Entrando) return S;
			Estado = Ahora;
		}
		return -1;
	}
}
