/*
 * Picks parking places beside the streets that cross the town, and makes up names from a seed. A
 * usable street offers two candidates, one for each direction away from its point nearest the
 * centre, and the seed chooses where in that list to start. Both functions depend only on their
 * arguments.
 */
#include "Vida/sitios_junto_a_la_entrada.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::vector<SitioDeAparcamiento> sitios_junto_a_la_entrada(uint64_t Semilla, int32_t Cantidad, const std::vector<ViaQueCruza>& Calles, float Distancia)
	{
		struct Candidato { float X, Y, Dx, Dy, Medio; };
		std::vector<Candidato> C;
		for (const ViaQueCruza& V : Calles)
		{
			const float Ux = V.X1 - V.X0, Uy = V.Y1 - V.Y0, L2 = Ux * Ux + Uy * Uy;
			// The negated test also drops a length that is not a number, which keeps the division
			// by L2 sound.
			if (!V.Cruce || !(L2 >= 1.f)) continue;
			// The point of the street nearest the centre, the origin of the town frame.
			const float T = std::clamp(-(V.X0 * Ux + V.Y0 * Uy) / L2, 0.f, 1.f);
			const float L = std::sqrt(L2), Dx = Ux / L, Dy = Uy / L;
			const float Px = V.X0 + Ux * T, Py = V.Y0 + Uy * T;
			C.push_back({Px, Py, Dx, Dy, V.MedioAncho});
			C.push_back({Px, Py, -Dx, -Dy, V.MedioAncho});
		}
		std::vector<SitioDeAparcamiento> S;
		if (Cantidad <= 0 || C.empty()) return S;
		const size_t N = C.size(), Primero = size_t(splitmix64(Semilla ^ 0x6a5) % N);
		// Capping the count at N means no candidate is used twice.
		for (size_t I = 0; I < std::min(size_t(Cantidad), N); ++I)
		{
			const Candidato& K = C[(Primero + I) % N];
			// For a street along X through the origin with a half width of 400 and Distancia 2000,
			// the two places are (10000, 2200) and (-10000, -2200).
			const float A = Distancia + 8000.f, B = K.Medio + 1800.f;
			// The left normal of the direction.
			S.push_back({K.X + K.Dx * A - K.Dy * B, K.Y + K.Dy * A + K.Dx * B, float(std::atan2(K.Dy, K.Dx) * 180.0 / 3.14159265358979323846),
				splitmix64(Semilla ^ (uint64_t(40503) * I) ^ 0x6a501e)});
		}
		return S;
	}

	std::string nombre_de_persona(uint64_t Semilla, int32_t Sal)
	{
		static const char* const Apellidos[16] = {"Garcia", "Martinez", "Lopez", "Sanchez", "Perez", "Gomez", "Martin", "Jimenez",
			"Ruiz", "Hernandez", "Diaz", "Moreno", "Alvarez", "Munoz", "Romero", "Navarro"};
		static const char* const Hombres[12] = {"Paco", "Antonio", "Manolo", "Jose Luis", "Juan", "Ramon", "Pedro", "Andres", "Fernando", "Luis", "Miguel", "Rafael"};
		static const char* const Mujeres[12] = {"Lola", "Carmen", "Pilar", "Rosario", "Encarna", "Maribel", "Isabel", "Mercedes", "Concha", "Ana", "Teresa", "Dolores"};
		// Sal is widened before the addition, so the sum cannot overflow.
		const uint64_t H = splitmix64(Semilla ^ uint64_t(int64_t(Sal) + 61633));
		const char* Nombre = (H >> 5) & 1 ? Hombres[(H >> 7) % 12] : Mujeres[(H >> 7) % 12];
		return std::string(Nombre) + " " + Apellidos[(H >> 13) & 15];
	}
}
