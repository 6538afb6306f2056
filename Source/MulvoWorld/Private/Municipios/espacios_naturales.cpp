/*
 * Finds natural spaces around a point and works out when each becomes protected. The first step
 * scans a coarse grid of terrain nodes, classifies them by height, slope and the smooth field, and
 * keeps the best ones that lie far enough apart. The second step takes that list and fills in the
 * dates, month by month, from the seed and the petitions. The same input gives the same result,
 * because chance comes from hashes.
 */
#include "Municipios/espacios_naturales.h"

#include "Geo/azar.h"
#include "Geo/aritmetica.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		struct ClaseDeEspacio
		{
			const char* Prefijo;
			double Radio;
		};
		// Indexed by EspacioNatural::Tipo, so the order must match the numbers assigned in the
		// scan. Radii are in millimetres.
		constexpr ClaseDeEspacio Clases[4] = {{"Sierra de ", 5000000}, {"Barrancos de ", 3000000}, {"Marjal de ", 1500000}, {"Huerta de ", 2000000}};
	}

	// R counts nodes of 1,000,000 mm. The scan runs from -R in steps of 8, so R = 20 visits -20,
	// -12, -4, 4, 12 and 20, and not the centre. Without the two terrain functions the list comes
	// back empty.
	void espacios_naturales_cercanos(std::vector<EspacioNatural>& Espacios, int64_t XMm, int64_t YMm, int64_t R, const RelieveDeLaRegion& Relieve)
	{
		Espacios.clear();
		if (!Relieve.AlturaDeNodo || !Relieve.CampoSuaveDeNodo) return;
		const int64_t CX = dividir_hacia_abajo(XMm, 1000000), CY = dividir_hacia_abajo(YMm, 1000000);
		std::vector<EspacioNatural> Candidatos;
		for (int64_t DX = -R; DX <= R; DX += 8)
		{
			for (int64_t DY = -R; DY <= R; DY += 8)
			{
				const int64_t X = CX + DX, Y = CY + DY;
				const int64_t H = Relieve.AlturaDeNodo(X, Y);
				if (H < 0) continue;
				const int64_t S = Relieve.CampoSuaveDeNodo(X, Y);
				const int64_t Pendiente = std::max(std::abs(H - Relieve.AlturaDeNodo(X, Y + 1)), std::abs(H - Relieve.AlturaDeNodo(X + 1, Y)));
				// A low node counts as inland only if the four nodes two steps away all have a
				// height of zero or more. The tests below run in order, so the shore wins over the
				// other classes.
				const bool Interior = H > 24 || (Relieve.AlturaDeNodo(X + 2, Y) >= 0 && Relieve.AlturaDeNodo(X - 2, Y) >= 0 && Relieve.AlturaDeNodo(X, Y + 2) >= 0 &&
												   Relieve.AlturaDeNodo(X, Y - 2) >= 0);
				EspacioNatural E;
				if (!Interior)
				{
					E.Tipo = 2;
					E.Valor = 1.2;
				}
				else if (H >= 701 && S >= 381)
				{
					E.Tipo = 0;
					// With S = 480 and H = 800 this gives 0.4 + 0.8 = 1.2.
					E.Valor = std::min(double(S) * 0.0008333333333333334 + double(H) * 0.001, 2.0);
				}
				else if (Pendiente >= 111)
				{
					E.Tipo = 1;
					E.Valor = std::min(double(Pendiente) * 0.006666666666666667, 1.5);
				}
				else if (H <= 199 && S >= 421)
				{
					E.Tipo = 3;
					E.Valor = 0.9;
				}
				else
				{
					continue;
				}
				// Depends on the node alone, so the space keeps its Id and name wherever the
				// search is centred.
				E.Id = mezcla64(como_u64(Y) ^ (como_u64(X) * 40503u));
				E.X = double(X) * 1000000.0;
				E.Y = double(Y) * 1000000.0;
				E.Radio = Clases[E.Tipo].Radio;
				E.Nombre = std::string(Clases[E.Tipo].Prefijo) + (Relieve.NombreDeLugar ? Relieve.NombreDeLugar(E.Id, E.Tipo == 2) : std::string());
				Candidatos.push_back(std::move(E));
			}
		}
		// Best first; equal values keep the scan order.
		std::stable_sort(Candidatos.begin(), Candidatos.end(), [](const EspacioNatural& A, const EspacioNatural& B) { return A.Valor > B.Valor; });
		// Takes a candidate only if it is 14 km or more from those already taken. Grid neighbours
		// at 8 km, or 11.3 km diagonally, drop out; 16 km passes.
		for (EspacioNatural& C : Candidatos)
		{
			const bool Aparte = std::all_of(Espacios.begin(), Espacios.end(), [&C](const EspacioNatural& K) {
				const double DX = C.X - K.X, DY = C.Y - K.Y;
				return DX * DX + DY * DY >= 14000000.0 * 14000000.0;
			});
			if (Aparte) Espacios.push_back(std::move(C));
		}
	}

	void espacios_naturales_cercanos(std::vector<EspacioNatural>& Espacios, int64_t XMm, int64_t YMm, int64_t R)
	{
		espacios_naturales_cercanos(Espacios, XMm, YMm, R, relieve_generado());
	}

	void fechas_de_proteccion(std::vector<EspacioNatural>& Espacios, uint64_t Semilla, const std::vector<PeticionDeProteccion>& Peticiones, int32_t N)
	{
		const double Base = double(mezcla64(Semilla ^ 0xEC0) % 1001u) * 0.0001;
		for (EspacioNatural& E : Espacios)
		{
			E.EnTramiteDesde = E.DeclaradoEn = -1;
			if (N < 0) continue;
			const uint64_t K = mezcla64(Semilla ^ E.Id);
			// From 0.7 to 1.1, fixed for each space by seed and Id.
			const double Umbral = 0.7 + double(K % 1001u) * 0.0004;
			const bool Humedo = E.Tipo == 2 || E.Tipo == 3;

			std::vector<int32_t> MesesPedidos;
			for (const PeticionDeProteccion& P : Peticiones)
			{
				if (uint64_t(P.Espacio) == E.Id) MesesPedidos.push_back(P.Mes);
			}
			std::sort(MesesPedidos.begin(), MesesPedidos.end());

			size_t Pedidas = 0;
			// Petitions are sorted, so one pointer suffices, and each counts from its month
			// onwards.
			for (int32_t I = 0; I <= N; ++I)
			{
				while (Pedidas < MesesPedidos.size() && MesesPedidos[Pedidas] <= I) ++Pedidas;
				const double Apoyo = 0.12 * double(Pedidas);
				const double C = coyuntura(Semilla, I / 12);
				const double Presion = std::clamp((I / 12) * 0.011 + Base + 0.13 - (C < 0 ? 0.08 : 0.0), 0.0, 1.0);
				const double G = std::max(C - 0.02, 0.0);
				// Example: a wet space with Valor 1.2, threshold 0.7, pressure 0.18 and G = 0
				// needs three petitions: 0.54 * 1.2 * 1.2 = 0.78, while two give 0.60.
				if (Umbral <= (Presion + Apoyo) * E.Valor * (G * (Humedo ? 14.399999999999999 : 9.600000000000001) + (Humedo ? 1.2 : 0.8)))
				{
					E.EnTramiteDesde = I;
					// Declared 24 to 60 months after the opening, so the date can lie beyond N.
					E.DeclaradoEn = int32_t(int64_t(I) + 24 + int64_t(K % 37u));
					break;
				}
				if (I == N) break;   // N may be the largest month there is
			}
		}
	}

	void ponderar_por_hash(std::vector<EspacioNatural>& Espacios, uint64_t Semilla, const std::vector<PeticionDeProteccion>& Apoyos, int32_t Horizonte)
	{
		// Overwrites both dates of each space, with Horizonte as the last month tried.
		fechas_de_proteccion(Espacios, Semilla, Apoyos, Horizonte);
	}

	// A date of -1 means not declared; the month of declaration itself counts.
	bool EspacioNatural::ProtegidoEn(int32_t Mes) const { return DeclaradoEn >= 0 && Mes >= DeclaradoEn; }
}
