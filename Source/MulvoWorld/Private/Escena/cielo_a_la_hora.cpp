#include "Escena/cielo_a_la_hora.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Pi = std::numbers::pi;
		constexpr double GradosPorRadian = 57.29577951308232;

		int32_t redondear(double V) { return int32_t(std::lround(V)); }
	}

	int32_t angulo_de_latitud(int64_t YMm)
	{
		// In 128 bits so that no north coordinate can overflow the product.
		const __int128 L = __int128(YMm) * 9 / 10000000;
		return int32_t(std::clamp<__int128>(L, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
	}

	EstadoDelCielo cielo_a_la_hora(double Hora, int32_t A, const TiempoDelCielo& T)
	{
		// The sun's declination is taken as 0 all year: it climbs to 90 degrees minus the latitude at noon.
		const double Fi = double(A) * Pi / 18000.0;
		const double H = (Hora - 12.0) * Pi / 12.0;
		EstadoDelCielo S;
		S.ElevacionDelSol = redondear(std::asin(std::clamp(std::cos(Fi) * std::cos(H), -1.0, 1.0)) * 5729.5779513082325);
		// South at noon, east at 6, west at 18. At midnight the value can round up to a full turn.
		const double Az = std::fmod(std::atan2(std::sin(H), std::sin(Fi) * std::cos(H)) * GradosPorRadian + 540.0, 360.0);
		S.AzimutDelSol = redondear(100.0 * Az) % 36000;
		S.ElevacionDeLaLuna = -S.ElevacionDelSol;
		S.AzimutDeLaLuna = (S.AzimutDelSol + 18000) % 36000;
		S.LunaIluminada = 1000;

		S.Humedad = std::clamp(T.Humedad, 0, 1000);
		S.Nieve = std::max(T.Nieve, 0);
		S.Agua = std::max(T.Agua, 0);
		S.Nubes = std::clamp(T.Nubes, 0, 1000);
		S.Visibilidad = std::max(1, T.Visibilidad);
		S.Temperatura = T.Temperatura;
		S.HayNiebla = S.Visibilidad < 1000;
		S.Nevando = S.Nieve > 0 && S.Temperatura <= 0 && S.Nubes >= 500;

		// 20,000 and 3,000 are where the ground's look turns to full snow and full puddles.
		if (S.Nieve >= 20000 && S.Temperatura < 0) { S.Firme = 4; S.Adherencia = 150; }
		else if (S.Nieve >= 20000) { S.Firme = 3; S.Adherencia = 350; }
		else if (S.Agua >= 3000) { S.Firme = 2; S.Adherencia = 550; }
		else if (S.Humedad >= 500) { S.Firme = 1; S.Adherencia = 700; }
		else { S.Firme = 0; S.Adherencia = 1000; }
		return S;
	}

	LuzDelAstro luz_del_astro(int32_t Elevacion, int32_t Azimut, double I, double F)
	{
		const double E = double(Elevacion) * Pi / 18000.0;
		const double Z = double(Azimut) * Pi / 18000.0;
		LuzDelAstro L;
		L.Cabeceo = -double(Elevacion) * 0.01;
		L.Guinada = std::atan2(std::cos(Z) * std::cos(E), -std::sin(Z) * std::cos(E)) * GradosPorRadian;
		L.Intensidad = std::max(std::sin(E), 0.0) * I * std::clamp(F, 0.0, 1.0);
		L.Luce = Elevacion > 0 && L.Intensidad > 0.0;
		return L;
	}

	AjustesDelCielo ajustes_del_cielo(const EstadoDelCielo& S)
	{
		AjustesDelCielo A;
		A.Estado = S;
		const double Nubes = double(std::clamp(S.Nubes, 0, 1000));
		const double K = 1.0 - Nubes * 0.00085;
		A.Sol = luz_del_astro(S.ElevacionDelSol, S.AzimutDelSol, 100000.0, K);
		A.Luna = luz_del_astro(S.ElevacionDeLaLuna, S.AzimutDeLaLuna, 0.25, K * double(std::clamp(S.LunaIluminada, 0, 1000)) * 0.001);
		// Fog never lets the eye reach a kilometre; extinction from the visibility (3.912 / km at 1 km).
		const int32_t V = S.HayNiebla ? std::min(S.Visibilidad, 1000) : S.Visibilidad;
		A.Extincion = V < 1 ? 0.0 : 3912.0 / double(V);
		A.Brillo = 1000.0 - Nubes * 0.6;
		A.Noche = !A.Sol.Luce;
		return A;
	}
}
