#include "Aviacion/rutas_de_aerolinea.h"

#include "Terreno/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::vector<aviacion::VueloPrevisto> vuelos_de_la_ruta(const RutaDeAerolinea& Ruta, const aviacion::AeropuertoDeLinea& Origen,
	                                                      const aviacion::AeropuertoDeLinea& Destino)
	{
		std::vector<aviacion::VueloPrevisto> Vuelos;
		const int32_t N = Ruta.VuelosPorDia;
		if (N < 1) return Vuelos;
		const bool bIda = Origen.Identificador == Ruta.IdAerolinea;
		const uint64_t Sentido = bIda ? 474 : 2023;
		const double Hueco = 960.0 / N;
		const double Bloque = Ruta.MinutosDeBloque;

		double Rumbo = std::atan2(Destino.X - Origen.X, Destino.Y - Origen.Y) * 57.29577951308232;
		Rumbo = std::fmod(Rumbo, 360.0);
		if (Rumbo < 0) Rumbo += 360;

		const int32_t Base = (bIda ? 100 : 101) + int32_t(splitmix64(Ruta.IdSecundario ^ Ruta.IdAerolinea) % 800) * 10;
		Vuelos.reserve(size_t(N));
		for (int32_t I = 0; I < N; ++I)
		{
			const uint64_t H = splitmix64(splitmix64((uint64_t(I) * 40503u) ^ (Ruta.IdAerolinea * 31u) ^ Ruta.IdSecundario ^ Sentido));
			const double U = double(H >> 11) * 0x1.0p-54; // [0, 0.5)
			const double Desfase = std::min(Bloque + 40, Hueco) * (bIda ? 0.0 : 0.5);
			// Within the slot, then in 5-minute steps from 6:30.
			const double EnHueco = std::fmod(U * Hueco + Desfase, Hueco) + I * Hueco;
			aviacion::VueloPrevisto V;
			V.Categoria = 1;
			V.ClaveDeAvion = bIda ? Ruta.AvionDeIda : Ruta.AvionDeVuelta;
			V.Aerodromo = Origen.Identificador;
			V.Minuto = 5 * std::round(EnHueco * 0.2 + 78);
			V.Llegada = V.Minuto + Bloque;
			V.Rumbo = Rumbo;
			V.Altitud = bIda ? Ruta.AltitudDeIda : Ruta.AltitudDeVuelta;
			V.Semilla = H;
			V.Numero = Base + 2 * I;
			V.NumeroDeVuelo = Ruta.CodigoDeAerolinea + std::to_string(V.Numero);
			V.OtroAeropuerto = Destino.Nombre;
			V.Aerolinea = Ruta.NombreDeAerolinea;
			V.ConLibrea = Ruta.ConLibrea;
			V.Librea = Ruta.Librea;
			Vuelos.push_back(std::move(V));
		}
		return Vuelos;
	}
}
