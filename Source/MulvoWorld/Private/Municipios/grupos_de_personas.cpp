/*
 * Splits a total of people into groups whose size range depends on the class. Sizes and ids come
 * from hashes of the seed, the coordinates and the group's position, so equal input gives equal
 * groups.
 */
#include "Municipios/grupos_de_personas.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <bit>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t Grupos[5][2] = {{6, 14}, {14, 28}, {40, 120}, {12, 30}, {30, 90}};

		// The SplitMix64 step without its last xor-shift.
		constexpr uint64_t cuatro_pasos(uint64_t V)
		{
			V += GoldenGamma;
			V = (V ^ (V >> 30)) * 0xbf58476d1ce4e5b9ULL;
			return (V ^ (V >> 27)) * 0x94d049bb133111ebULL;
		}
	}

	// Classes above 4 use the last row.
	int64_t grupo_minimo(uint8_t Clase) { return Grupos[std::min<uint8_t>(Clase, 4)][0]; }
	int64_t grupo_maximo(uint8_t Clase) { return Grupos[std::min<uint8_t>(Clase, 4)][1]; }

	void repartir_en_grupos(std::vector<GrupoDePersonas>& Salida, uint64_t Semilla, int32_t X, int32_t Y, int64_t Total, uint8_t Clase,
		uint64_t IndiceBase)
	{
		Salida.clear();
		const int64_t Menor = grupo_minimo(Clase), Mayor = grupo_maximo(Clase);
		const uint64_t G = std::rotl(splitmix64((uint64_t(uint32_t(X)) << 32) | uint64_t(uint32_t(Y))), 32);
		const uint64_t S = cuatro_pasos(Semilla);
		int64_t Quedan = Total;
		for (uint64_t L = 0; Quedan > 0; ++L)
		{
			const uint64_t T0 = cuatro_pasos((IndiceBase | (L << 8)) ^ 1);
			// Xor-shifts combine under xor, so one last shift over T0 ^ S finishes both hashes at
			// once.
			const uint64_t T = ((T0 ^ S) >> 31) ^ G ^ T0 ^ S;
			const uint64_t U = splitmix64(T ^ 0x5041524300000001ULL);
			int64_t Tamano = Mayor > Menor ? Menor + int64_t(U % uint64_t(Mayor - Menor + 1)) : Menor;
			// A remainder below the minimum joins this group, so the sizes add up to Total. In
			// class 0, with 18 left and a size of 14, the group takes all 18.
			if (Quedan - Tamano < Menor) Tamano = Quedan;
			GrupoDePersonas Grupo;
			Grupo.Id = splitmix64(T ^ 0x5041524300000002ULL);
			Grupo.Personas = Tamano;
			Grupo.SegundaCantidad = 2 * Menor + int64_t(splitmix64(U) % uint64_t(2 * Mayor - 2 * Menor + 1));
			Grupo.Clase = Clase;
			Grupo.Indice = IndiceBase + 2 * L + 1;
			Salida.push_back(Grupo);
			Quedan -= Tamano;
		}
	}
}
