/*
 * Finds the airports that flights can use around a point given in millimetres. One search walks
 * the 32 km zones near the point, the other takes a fixed series of distant samples, and both turn
 * a town that passes their filters into a destination through the same helper. The last function
 * joins the two lists, near airports first. No state is kept here between calls.
 */
#include "Aviacion/aeropuertos_de_la_red.h"

#include "Terreno/municipio.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <cmath>
#include <optional>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr int64_t LadoDeZona = 32000000;
		constexpr uint64_t MezclaY = 0xc2b2ae3d27d4eb4fULL, MezclaX = 0x9e3779b97f4a7c15ULL;

		// Each coordinate has its own odd multiplier, so zones (3, 5) and (5, 3) do not mix alike,
		// and the unsigned casts let negative zones wrap. Sal separates the uses of one zone:
		// 0xa0e for identifiers, 0x4e0d0 for the class.
		uint64_t hash_de_zona(int64_t ZX, int64_t ZY, uint64_t Sal) { return splitmix64((uint64_t(ZY) * MezclaY) ^ (uint64_t(ZX) * MezclaX) ^ Sal); }

		DestinoAereo aeropuerto_de(const Municipio& M)
		{
			DestinoAereo A;
			A.Identificador = hash_de_zona(M.ZonaX, M.ZonaY, 0xa0e);
			A.ZonaX = M.ZonaX;
			A.ZonaY = M.ZonaY;
			A.Nombre = M.Nombre;
			A.Codigo = codigo_de_aerodromo(M.ZonaX, M.ZonaY, Categoria::Aeropuerto);
			A.X = double(M.NodoX) * 1000000.0;
			A.Y = double(M.NodoY) * 1000000.0;
			A.Poblacion = M.Poblacion();
			return A;
		}
	}

	void aeropuertos_de_ciudades(std::vector<DestinoAereo>& Salida, int64_t XMm, int64_t YMm, int64_t RadioKm)
	{
		const int64_t ZX = div_piso(XMm, LadoDeZona), ZY = div_piso(YMm, LadoDeZona);
		const int64_t R = RadioKm / 32 + 1;
		for (int64_t I = -R; I <= R; ++I)
			for (int64_t J = -R; J <= R; ++J)
			{
				// 1024 is 32 squared, so this compares kilometres between zone indices, not from
				// the exact point. With a radius of 800, an offset of 25 zones stays (640000 on
				// both sides) and 26 drops out.
				if ((I * I + J * J) * 1024 > RadioKm * RadioKm) continue;
				const SitioDePoblacion S = sitio_de_poblacion(ZX + I, ZY + J);
				if (!S.Encontrado || S.Rango < 2) continue;
				const std::optional<Municipio> M = municipio_de_zona(ZX + I, ZY + J);
				if (!M || M->Poblacion() < 70000) continue;
				DestinoAereo A = aeropuerto_de(*M);
				A.Clase = M->Clase < 3 ? Categoria::Aeropuerto
				          : (hash_de_zona(M->ZonaX, M->ZonaY, 0x4e0d0) & 3) == 0 ? Categoria::InternacionalMayor
				                                                                  : Categoria::Internacional;
				A.Costera = M->Tipo == 3;
				Salida.push_back(std::move(A));
			}
	}

	std::vector<DestinoAereo> aeropuertos_lejanos(int64_t XMm, int64_t YMm)
	{
		std::vector<DestinoAereo> Lista;
		// Stops at 24 airports or after 900 tries, so a sparse world can give a shorter list, even
		// an empty one.
		for (uint64_t I = 0; I < 900 && Lista.size() < 24; ++I)
		{
			const uint64_t S = splitmix64(I + 0xa1a0);
			const double D = 1500 + double(splitmix64(S) >> 11) * 7500 / 0x1.0p53;
			const double Theta = double(splitmix64(S ^ 5) >> 11) * 2 * 3.14159265358979323846 / 0x1.0p53;
			const int64_t X = int64_t(double(XMm) + std::sin(Theta) * D * 1000000.0);
			const int64_t Y = int64_t(double(YMm) + std::cos(Theta) * D * 1000000.0);
			const int64_t ZX = div_piso(X, LadoDeZona), ZY = div_piso(Y, LadoDeZona);
			const SitioDePoblacion P = sitio_de_poblacion(ZX, ZY);
			if (!P.Encontrado || P.Rango < 3) continue;
			const std::optional<Municipio> M = municipio_de_zona(ZX, ZY);
			if (!M || M->Clase < 3) continue;
			// One town in four is of the international kind; this list reads the mixed bits.
			const uint64_t H = hash_de_zona(M->ZonaX, M->ZonaY, 0x4e0d0);
			if (((H ^ (H >> 31)) & 3) != 0) continue;
			DestinoAereo A = aeropuerto_de(*M);
			// Identity and code come from the sampled zone here, replacing what the helper took
			// from the town's own fields.
			A.Identificador = hash_de_zona(ZX, ZY, 0xa0e);
			A.ZonaX = ZX;
			A.ZonaY = ZY;
			A.Codigo = codigo_de_aerodromo(ZX, ZY, Categoria::Aeropuerto);
			A.Poblacion *= 12;
			A.Clase = Categoria::InternacionalMayor;
			A.Lejano = 1;
			Lista.push_back(std::move(A));
		}
		return Lista;
	}

	std::vector<DestinoAereo> aeropuertos_de_red_para(int64_t XMm, int64_t YMm)
	{
		std::vector<DestinoAereo> Lista;
		aeropuertos_de_ciudades(Lista, XMm, YMm, 800);
		// Distant samples start at 1500 km, well past the 800 km search, so the two searches do
		// not visit the same zones.
		std::vector<DestinoAereo> Lejanos = aeropuertos_lejanos(XMm, YMm);
		Lista.insert(Lista.end(), std::make_move_iterator(Lejanos.begin()), std::make_move_iterator(Lejanos.end()));
		return Lista;
	}
}
