// Which catalogue car a year's traffic offers, and the vehicle names.
#include "Modelos/vehiculos.h"
#include "Geo/splitmix.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// The share climbs from a fifth of the quota in the first year to the full quota two years
	// later, and stays full through the last year. After that it halves every six years and is cut
	// to zero past 22. With a quota of 10 and a first year of 1990, 1991 gives 10 * 0.6 = 6.
	float peso_del_modelo_en_el_ano(const ModeloDeCoche& Fila, float A)
	{
		if (A < float(Fila.PrimerAno)) return 0.f;
		float Peso = float(Fila.Cuota) * std::min(1.f, 0.2f + 0.4f * (A - float(Fila.PrimerAno)));
		if (Fila.UltimoAno != 0)
		{
			const float G = A - float(Fila.UltimoAno + 1);
			if (G > 22.f) return 0.f;
			if (G > 0.f) Peso *= std::exp2(-G / 6.f);
		}
		return Peso;
	}

	const ModeloDeCoche* modelo_de_coche_del_ano(double Ano, uint64_t Semilla)
	{
		const float A = float(Ano);
		std::array<float, NumModelosDeCoche> Pesos;
		double Suma = 0.0;
		for (size_t I = 0; I < NumModelosDeCoche; ++I)
		{
			Pesos[I] = peso_del_modelo_en_el_ano(modelos_de_coche[I], A);
			Suma += Pesos[I];
		}
		// Written as a negated test so that a NaN sum also ends in null.
		if (!(Suma > 0.0)) return nullptr;
		// The top 53 bits make a fraction from 0 up to but not including 1, so one seed keeps its
		// car for a given year.
		const double U = double(geo::splitmix64(Semilla ^ 0xc0c4ede0ull) >> 11) * 0x1p-53;
		double Resto = U * Suma;
		const ModeloDeCoche* Ultimo = nullptr;
		for (size_t I = 0; I < NumModelosDeCoche; ++I)
		{
			if (Pesos[I] <= 0.f) continue;
			if (Pesos[I] > Resto) return &modelos_de_coche[I];
			Resto -= Pesos[I];
			Ultimo = &modelos_de_coche[I];
		}
		// Rounding may leave a little of the target after the last model with weight.
		return Ultimo;
	}

	const EntradaDeVehiculo* modelo_real_de(std::string_view Nombre)
	{
		if (Nombre.empty()) return nullptr;
		for (const EntradaDeVehiculo& E : nombres_de_vehiculo)
			if (E.Nombre == Nombre) return &E;
		return nullptr;
	}
}
