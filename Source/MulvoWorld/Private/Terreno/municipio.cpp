/*
 * Derives a town's key, population and extent from its stored fields, and wraps a plain point as a
 * place mark that carries a town of its own. The population is drawn from the key, so the same
 * zone and class give the same figure. Nodes count kilometres while positions are in millimetres,
 * hence the factor 1000000.
 */
#include "Terreno/municipio.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	uint64_t clave_de_municipio(const Municipio& M)
	{
		return mezcla64((como_u64(M.ZonaY) * 0xD1B54A32D192ED03ull) ^ (como_u64(M.ZonaX) * 0x9E3779B97F4A7C15ull));
	}

	double Municipio::Poblacion() const
	{
		static constexpr double Limites[4][2] = {{300, 1500}, {1500, 8000}, {8000, 40000}, {40000, 200000}};
		const int64_t I = std::clamp<int64_t>(Clase, 0, 3);
		const uint64_t H = mezcla64(clave_de_municipio(*this) ^ 0x1996);
		const double U = double(H % 1000001u) * 0.000001;
		const double Lo = Limites[I][0], Hi = Limites[I][1];
		// Spreads evenly in the logarithm rather than in heads: class 1 with U = 0.5 gives 1500 *
		// sqrt(8000 / 1500), about 3464.
		return Lo * std::pow(Hi / Lo, U);
	}

	double Municipio::DistanciaAlCentro(int64_t XMm, int64_t YMm) const
	{
		const double DX = double(XMm) - double(NodoX) * 1000000.0;
		const double DY = double(YMm) - double(NodoY) * 1000000.0;
		return std::sqrt(DX * DX + DY * DY);
	}

	bool Municipio::Contiene(int64_t XMm, int64_t YMm) const { return DistanciaAlCentro(XMm, YMm) <= 600000.0 + 100000.0 * double(Clase); }

	MarcaDeLugar marca_de_lugar(int64_t X, int64_t Y, int64_t Extension, uint64_t Valor, std::string Nombre)
	{
		const auto celda = [](int64_t V) { return V >= 0 ? V / 1000000 : -((-V + 999999) / 1000000); };
		MarcaDeLugar L;
		L.Municipio.NodoX = celda(X), L.Municipio.NodoY = celda(Y);
		// Puts the index 2^40 away from those of the 32 km zones, which fit 32 bits, so a mark's
		// key does not start from a real zone's pair.
		L.Municipio.ZonaX = L.Municipio.NodoX + (int64_t(1) << 40), L.Municipio.ZonaY = L.Municipio.NodoY + (int64_t(1) << 40);
		L.Municipio.Radio = 7;
		L.Municipio.Nombre = std::move(Nombre);
		L.X = X, L.Y = Y, L.Extension = Extension, L.Valor = Valor;
		return L;
	}
}

namespace mulvo::escena
{
	MarcaDeLugar& marca_de_lugar(MarcaDeLugar& Salida, int64_t X, int64_t Y, uint64_t Extension, uint64_t Valor, std::string Nombre)
	{
		// Rounds down without negating V itself, which would overflow at the lowest int64: -1
		// gives -1 and -1000001 gives -2.
		auto Celda = [](int64_t V) { return V >= 0 ? V / 1000000 : -((-(V + 1)) / 1000000) - 1; };
		Salida = MarcaDeLugar();
		Salida.Municipio.NodoX = Celda(X);
		Salida.Municipio.NodoY = Celda(Y);
		Salida.Municipio.ZonaX = Salida.Municipio.NodoX + (int64_t(1) << 40);
		Salida.Municipio.ZonaY = Salida.Municipio.NodoY + (int64_t(1) << 40);
		Salida.Municipio.Radio = 7;
		Salida.Municipio.Nombre = std::move(Nombre);
		Salida.X = X;
		Salida.Y = Y;
		Salida.Extension = int64_t(Extension);
		Salida.Valor = Valor;
		return Salida;
	}
}
