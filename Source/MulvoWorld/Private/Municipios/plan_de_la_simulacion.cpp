/*
 * Turns a settlement into a ranked list of 100 m building plots with their class, storeys,
 * capacity and flags. plan_de_la_simulacion walks the square grid round a town's node, drops plots
 * on sea or steep ground, classes the rest by distance and draws their buildings;
 * plan_municipal_de does a simpler version for a village on a fixed grid. Both gather candidates
 * with a sort key and hand them to ordenar, which fills the plan and totals its capacity. Random
 * choices are hashes of position and seed or town key, so they don't depend on the order in which
 * plots are visited.
 */
#include "Municipios/plan_de_la_simulacion.h"

#include "Municipios/grupos_de_personas.h"
#include "RedVial/seccion_de_via.h"
#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint64_t EtiquetaDeBarrio = 0x5A4F4E4100000001ULL;
		constexpr uint64_t EtiquetaDeIndustria = 0x5A4F4E4100000002ULL;
		constexpr uint64_t EtiquetaDeEdificio = 0x4544494600000001ULL;

		struct ClaseDeEdificio
		{
			int32_t PlantasMin, PlantasMax;
			int64_t PorPlanta; // largest number of dwellings a storey
		};
		// Industrial plots (2) and market gardens (4) hold one unit a storey.
		constexpr ClaseDeEdificio Clases[5] = {{3, 6, 3}, {5, 9, 6}, {1, 2, 1}, {1, 4, 2}, {1, 2, 1}};

		// Runs splitmix64 without its closing shift by 31. That shift distributes over XOR, so
		// mezcla_etiquetada can XOR two of these results and apply it once.
		constexpr uint64_t cuatro_pasos(uint64_t V)
		{
			V += GoldenGamma;
			V = (V ^ (V >> 30)) * 0xbf58476d1ce4e5b9ULL;
			return (V ^ (V >> 27)) * 0x94d049bb133111ebULL;
		}

		// Two signed values packed into one key: the first in the high half, the low 32 bits of the second below.
		uint64_t par(int64_t A, int64_t B) { return (uint64_t(A) << 32) | uint64_t(uint32_t(uint64_t(B))); }

		struct Candidato
		{
			SolarDelPlan Solar;
			double Orden = 0.0;
		};

		// Sorts by key; equal keys keep the order in which the plots were visited
		// (x outer, y inner), so a town's plan is the same on every machine.
		void ordenar(std::vector<Candidato>& C, PlanMunicipal& P)
		{
			std::stable_sort(C.begin(), C.end(), [](const Candidato& A, const Candidato& B) { return A.Orden < B.Orden; });
			P.Solares.clear();
			P.Solares.reserve(C.size());
			P.CapacidadTotal = 0;
			for (const Candidato& K : C)
			{
				P.Solares.push_back(K.Solar);
				P.CapacidadTotal += K.Solar.Capacidad;
			}
		}

		// Height of the ground at the plot centre on the triangles of the 62.5 m samples.
		double altura_en_el_centro(int64_t X, int64_t Y)
		{
			// Samples are taken to sit in the middle of their 62,500 cells, so the offset is
			// 50,000 - 31,250 = 18,750. X = 0 gives I = 0 and FX = 0.3; X = -100000 gives I = -2
			// and FX = 0.7, which relies on div_piso rounding down.
			const int64_t I = div_piso(X + 18750, 62500), J = div_piso(Y + 18750, 62500);
			const double FX = double(X + 18750 - I * 62500) / 62500.0, FY = double(Y + 18750 - J * 62500) / 62500.0;
			const double H00 = double(altura_de_muestra(I, J)), H10 = double(altura_de_muestra(I + 1, J));
			const double H01 = double(altura_de_muestra(I, J + 1)), H11 = double(altura_de_muestra(I + 1, J + 1));
			// The cell is split along the diagonal from H10 to H01. Each half is a plane through
			// its own three corners, and both agree on the diagonal.
			if (FX + FY <= 1.0) return H00 + (H10 - H00) * FX + (H01 - H00) * FY;
			return H11 + (H01 - H11) * (1.0 - FX) + (H10 - H11) * (1.0 - FY);
		}

		bool inundable(double CX, double CY)
		{
			// Only the block of 32,000,000 a side that holds the centre is consulted. The shared
			// pointer keeps its data alive through both loops.
			const std::shared_ptr<const DatosDelBloque> D =
				datos_del_bloque(div_piso(int64_t(std::floor(CX)), 32000000), div_piso(int64_t(std::floor(CY)), 32000000));
			for (const TramoDeRio& R : D->Rios)
			{
				// The box test comes first to spare distant rivers the walk along their polyline.
				const double M = 105000.0 + R.MedioAncho;
				if (CX < R.MinX - M || CX > R.MaxX + M || CY < R.MinY - M || CY > R.MaxY + M) continue;
				if (cercano_en_polilinea(R.Puntos, CX, CY).Distancia <= M) return true;
			}
			for (const Lago& L : D->Lagos)
				if (std::hypot(CX - L.X, CY - L.Y) <= 105000.0 + L.Radio) return true;
			return false;
		}

		bool costera(int64_t CX, int64_t CY)
		{
			const int64_t Puntos[5][2] = {{CX, CY}, {CX + 150000, CY}, {CX - 150000, CY}, {CX, CY + 150000}, {CX, CY - 150000}};
			for (const auto& P : Puntos)
				if (altura_de_muestra(div_piso(P[0], 62500), div_piso(P[1], 62500)) < 0) return true;
			return false;
		}

		// Keeps a link with its half width, so the width is worked out once per link and not again
		// for each plot tested.
		struct Enlace
		{
			TramoDeCarretera Tramo;
			double Ensanche = 0.0;
		};

		std::vector<Enlace> con_ensanche(const std::vector<TramoDeCarretera>& Tramos)
		{
			std::vector<Enlace> R;
			for (const TramoDeCarretera& T : Tramos) R.push_back({T, ensanche_de_tramo(T)});
			return R;
		}

		bool cruzado(const std::vector<Enlace>& Enlaces, double X, double Y)
		{
			return std::any_of(Enlaces.begin(), Enlaces.end(), [&](const Enlace& E) { return E.Tramo.CruzaCuadrado(X, Y, 50000.0, E.Ensanche); });
		}
	}

	uint64_t mezcla_etiquetada(uint64_t Etiqueta, uint64_t Semilla, uint64_t Valor, uint64_t Indice)
	{
		// The rotation keeps this hash from cancelling against the other two in the XOR when Valor
		// equals Semilla or Indice ^ 1.
		const uint64_t B = splitmix64(Valor);
		const uint64_t E = cuatro_pasos(Indice ^ 1) ^ cuatro_pasos(Semilla);
		return splitmix64(std::rotl(B, 32) ^ (E ^ (E >> 31)) ^ Etiqueta);
	}

	double ensanche_de_tramo(const TramoDeCarretera& T)
	{
		return semi_ancho_de_seccion(seccion_tipo_de_via(uint64_t(T.Clase), T.NacionalDeGranCiudad()));
	}

	std::vector<TramoDeCarretera> carreteras_de_la_zona(int64_t ZonaX, int64_t ZonaY)
	{
		// The 3 x 3 zones around the zone whose first 62.5 m sample this is, x outer.
		return carreteras_del_bloque(mul_w(ZonaX, 512), mul_w(ZonaY, 512));
	}

	std::vector<TramoDeCarretera> carreteras_de_la_aldea(const MarcaDeLugar& A)
	{
		// A zone is 32 nodes or 512 samples wide, both 32,000,000 units. Flooring puts node -1 in
		// zone -1, not in zone 0.
		return carreteras_de_la_zona(div_piso(A.Municipio.NodoX, 32), div_piso(A.Municipio.NodoY, 32));
	}

	// X and Y count plots across the whole map, ten to a node. Each group of people from the four
	// passes becomes one building: Niveles keeps the tallest, Viviendas sums storeys times
	// dwellings a storey, and PorPlanta sums dwellings a storey alone. In class 0, F % 4 = 2 gives
	// 5 storeys, and N = 2 then adds 10 dwellings.
	EdificacionDeSolar edificacion_de_solar(int64_t X, int64_t Y, uint8_t Clase)
	{
		// Classes above 4 use the last row, which keeps the index inside the table.
		const ClaseDeEdificio& K = Clases[std::min<uint8_t>(Clase, 4)];
		EdificacionDeSolar E;
		std::vector<GrupoDePersonas> Grupos;
		for (uint64_t Q = 0; Q < 4; ++Q)
		{
			repartir_en_grupos(Grupos, SemillaDelPlan, int32_t(X), int32_t(Y), 88, Clase, Q);
			for (const GrupoDePersonas& G : Grupos)
			{
				const uint64_t F = mezcla_etiquetada(EtiquetaDeEdificio, SemillaDelPlan, G.Id, 0);
				const int32_t S = K.PlantasMin + int32_t(F % uint64_t(K.PlantasMax - K.PlantasMin + 1));
				// F has already set the storeys, so it is hashed again for a separate draw.
				const int64_t N = K.PorPlanta > 1 ? 1 + int64_t(splitmix64(F ^ 0x9e37) % uint64_t(K.PorPlanta)) : 1;
				E.Niveles = std::max(E.Niveles, S);
				E.Viviendas += S * N;
				E.PorPlanta += N;
			}
		}
		return E;
	}

	void plan_de_la_simulacion(PlanMunicipal& Salida, const Municipio& M)
	{
		Salida = PlanMunicipal{};
		std::vector<TramoDeCarretera> Salientes;
		for (const TramoDeCarretera& T : carreteras_de_la_zona(M.ZonaX, M.ZonaY))
			if ((T.X0 == M.NodoX && T.Y0 == M.NodoY) || (T.X1 == M.NodoX && T.Y1 == M.NodoY)) Salientes.push_back(T);
		const std::vector<Enlace> Enlaces = con_ensanche(Salientes);
		const uint64_t K = clave_de_municipio(M);
		const int64_t R = std::max<int64_t>(M.Radio, 0);

		std::vector<Candidato> Candidatos;
		for (int64_t X = -R; X <= R; ++X)
			for (int64_t Y = -R; Y <= R; ++Y)
			{
				// Distance is counted in square rings, so every plot on the edge of a square has
				// the same D.
				const int64_t D = std::max(std::llabs(X), std::llabs(Y));
				// Nothing on a node in the sea or on a slope of more than 250 m a kilometre.
				const int64_t NX = M.NodoX + div_piso(X, 10), NY = M.NodoY + div_piso(Y, 10);
				const int64_t H = altura_de_nodo(NX, NY);
				if (H < 0 || std::llabs(H - altura_de_nodo(NX + 1, NY)) > 250 || std::llabs(H - altura_de_nodo(NX, NY + 1)) > 250) continue;
				const int64_t EsquinaX = M.NodoX * 1000000 + X * 100000, EsquinaY = M.NodoY * 1000000 + Y * 100000;
				if (altura_en_el_centro(EsquinaX, EsquinaY) < 0.0) continue;

				SolarDelPlan S;
				S.X = int16_t(X);
				S.Y = int16_t(Y);
				// Industry is limited to the outer half of towns of class 2 and up, and takes
				// about one plot in seven there.
				if (M.Clase >= 2 && 2 * D > R && mezcla_etiquetada(EtiquetaDeIndustria, SemillaDelPlan, par(M.NodoX, M.NodoY), par(X, Y)) % 7 == 0)
					S.Clase = 2;
				else
				{
					// The draw moves the ring by -1, 0 or +1 to blur the borders between classes.
					// At D = 4, a draw of 0 gives Dp = 3 and class 0, while 2 gives Dp = 5 and
					// class 1.
					const int64_t Dp = D + int64_t(mezcla_etiquetada(EtiquetaDeBarrio, SemillaDelPlan, par(M.NodoX + X, M.NodoY + Y), uint64_t(D)) % 3) - 1;
					S.Clase = Dp <= 3 ? 0 : (Dp <= 10 ? 1 : (Dp <= 20 ? 3 : 4));
					// Raising the class keeps dense building out of small places: the smallest get
					// only 3 or 4, and class 1 towns have no class 0 plots.
					if (M.Clase <= 0) S.Clase = std::max<uint8_t>(S.Clase, 3);
					else if (M.Clase == 1) S.Clase = std::max<uint8_t>(S.Clase, 1);
				}
				const EdificacionDeSolar E = edificacion_de_solar(M.NodoX * 10 + X, M.NodoY * 10 + Y, S.Clase);
				S.Niveles = E.Niveles;
				S.Capacidad = S.Clase == 2 ? 0 : int32_t(std::min<int64_t>(E.Viviendas, INT32_MAX));
				const int64_t CX = EsquinaX + 50000, CY = EsquinaY + 50000;
				S.Inundable = uint8_t(inundable(double(CX), double(CY)));
				S.Costera = uint8_t(costera(CX, CY));
				S.Fija = uint8_t(cruzado(Enlaces, double(CX), double(CY)));
				// The jitter is at most 299 * 3 = 897, less than the 1000 between rings, so plots
				// shuffle within a ring but inner rings stay ahead of outer ones.
				Candidatos.push_back({S, double(D * 1000 + int64_t(splitmix64(K ^ par(X, Y)) % 300) * 3)});
			}
		ordenar(Candidatos, Salida);

		for (const TramoDeCarretera& T : Salientes)
		{
			// A link may be stored in either direction, so the far end is whichever one is not
			// this node.
			const bool Desde = T.X0 == M.NodoX && T.Y0 == M.NodoY;
			const int64_t LX = Desde ? T.X1 : T.X0, LY = Desde ? T.Y1 : T.Y0;
			Salida.Salidas.push_back({std::atan2(double(LY - M.NodoY), double(LX - M.NodoX)), T.Clase});
		}
		// Exits of one class keep the order of the links.
		std::stable_sort(Salida.Salidas.begin(), Salida.Salidas.end(),
			[](const SalidaDeCarretera& A, const SalidaDeCarretera& B) { return A.ClaseDeVia < B.ClaseDeVia; });
	}

	namespace
	{
		SolarDelPlan solar_con_enlaces(const MarcaDeLugar& A, int64_t X, int64_t Y, const std::vector<Enlace>& Enlaces)
		{
			const Municipio& M = A.Municipio;
			SolarDelPlan S;
			S.X = int16_t(X);
			S.Y = int16_t(Y);
			// Beyond ring 3 the class is 1; within it, about a third of the plots are 1 and the
			// rest 0.
			S.Clase = (std::max(std::llabs(X), std::llabs(Y)) > 3 || splitmix64(clave_de_municipio(M) ^ par(X, Y)) % 3 == 0) ? 1 : 0;
			const int64_t U = edificacion_de_solar(M.NodoX * 10 + X, M.NodoY * 10 + Y, S.Clase).PorPlanta;
			// At least 4 dwellings a storey are assumed on 6 storeys, so U = 3 gives 24 and U = 7
			// gives 42. The cap is applied before multiplying so the product fits an int32.
			S.Capacidad = int32_t(6 * std::min<int64_t>(std::max<int64_t>(U, 4), INT32_MAX / 6));
			S.Niveles = 6;
			S.Fija = uint8_t(cruzado(Enlaces, double(M.NodoX * 1000000 + X * 100000 + 50000), double(M.NodoY * 1000000 + Y * 100000 + 50000)));
			return S;
		}
	}

	// Gives the same plot as plan_municipal_de when Tramos comes from carreteras_de_la_aldea, but
	// without testing the core or the exclusions.
	SolarDelPlan solar_de_la_aldea(const MarcaDeLugar& A, int64_t X, int64_t Y, const std::vector<TramoDeCarretera>& Tramos)
	{
		return solar_con_enlaces(A, X, Y, con_ensanche(Tramos));
	}

	PlanMunicipal plan_municipal_de(const MarcaDeLugar& A, const std::vector<CuadroDeExclusion>& Exclusiones)
	{
		const Municipio& M = A.Municipio;
		const std::vector<Enlace> Enlaces = con_ensanche(carreteras_de_la_aldea(A));
		const uint64_t K = clave_de_municipio(M);
		const double PX = double(A.X), PY = double(A.Y);
		std::vector<Candidato> Candidatos;
		for (int64_t X = -7; X <= 7; ++X)
			for (int64_t Y = -7; Y <= 7; ++Y)
			{
				const double X0 = double(M.NodoX * 1000000 + X * 100000), Y0 = double(M.NodoY * 1000000 + Y * 100000);
				const double CX = X0 + 50000.0, CY = Y0 + 50000.0;
				// Keep clear of the village's reserved core and of the given squares.
				const double DX = PX - std::clamp(PX, X0, X0 + 100000.0), DY = PY - std::clamp(PY, Y0, Y0 + 100000.0);
				// DX and DY reach to the nearest point of the plot's square and are zero when the
				// village point lies inside it, so the whole plot has to clear the core.
				if (std::hypot(DX, DY) < double(A.Extension) + 20000.0) continue;
				if (std::any_of(Exclusiones.begin(), Exclusiones.end(), [&](const CuadroDeExclusion& E) {
						return std::abs(double(E.X) - CX) < double(E.MedioLado) + 50000.0 && std::abs(double(E.Y) - CY) < double(E.MedioLado) + 50000.0;
					}))
					continue;
				// Nearer plots tend to come first, but the jitter of up to 60,000 lets plots at
				// similar distances change places.
				const double Orden = double(splitmix64(K ^ par(X, Y)) % 60000) + std::hypot(PX - CX, PY - CY);
				Candidatos.push_back({solar_con_enlaces(A, X, Y, Enlaces), Orden});
			}
		PlanMunicipal P;
		ordenar(Candidatos, P);
		return P;
	}
}
