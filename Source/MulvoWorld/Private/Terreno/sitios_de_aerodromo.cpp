/*
 * Finds flat nodes for airfields in two ways. One takes the flattest land node of a zone's 8 x 8
 * grid, only where the settlement ranks 2 or more and the ground is level enough; the other
 * searches a ring around a given town and keeps clear of points already taken. Both rate a node
 * with llaneza_de_nodo, where lower is flatter.
 */
#include "Terreno/sitios_de_aerodromo.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "Terreno/ruido.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	std::int64_t llaneza_de_nodo(std::int64_t X, std::int64_t Y)
	{
		const std::int64_t H = altura_de_nodo(X, Y);
		return std::max({std::abs(altura_de_nodo(X + 1, Y) - H), std::abs(altura_de_nodo(X - 1, Y) - H),
		                 std::abs(altura_de_nodo(X, Y + 1) - H), std::abs(altura_de_nodo(X, Y - 1) - H)});
	}

	SitioDeAerodromo sitio_de_aerodromo_en_zona(std::int64_t ZX, std::int64_t ZY)
	{
		SitioDeAerodromo S;
		const SitioDePoblacion P = sitio_de_poblacion(ZX, ZY);
		if (!P.Encontrado || P.Rango < 2) return S;
		std::int64_t Mejor = -1;
		for (std::int64_t A = 0; A < 8; ++A)
			for (std::int64_t B = 0; B < 8; ++B)
			{
				const std::int64_t X = 32 * ZX + 4 * A, Y = 32 * ZY + 4 * B;
				if (altura_de_nodo(X, Y) < 0) continue;
				const std::int64_t L = llaneza_de_nodo(X, Y);
				if (Mejor < 0 || L < Mejor)
				{
					Mejor = L;
					S.X = X;
					S.Y = Y;
				}
			}
		// Returns a fresh value because S may already hold the rejected node's coordinates.
		if (Mejor < 0 || Mejor > 12) return SitioDeAerodromo{};
		S.Encontrado = true;
		// At 90 per node, the heading is 270 for |Y| from 3334 to 6666.
		const std::int64_t V = 90 * std::abs(S.Y);
		S.Rumbo = (V >= 300000 && V < 600000) ? 270 : 90;
		return S;
	}

	void sitio_de_aerodromo_en_anillo(SitioDeAerodromo& Out, const Municipio& Mun, std::uint64_t Sal,
	                                  const std::vector<Punto2>& Tomados, double LongitudDePista)
	{
		Out = SitioDeAerodromo{};
		// Clear of the town's extent, half the runway and a margin.
		const std::int64_t R = static_cast<std::int64_t>(
			std::ceil(0.000001 * 100000.0 * static_cast<double>(Mun.Radio + 1) + 0.0005 * LongitudDePista + 1.5));
		// Radio 26 and a 3000 m runway give 2.7 + 1.5 + 1.5 = 5.7, so R is 6 and the ring runs
		// from 6 to 12 km.
		const std::int64_t Interior = std::max<std::int64_t>(R, 3), Exterior = Interior + 6;
		std::int64_t MejorLlaneza = 0;
		std::uint64_t MejorHash = 0;
		for (std::int64_t Dx = -Exterior; Dx <= Exterior; ++Dx)
			for (std::int64_t Dy = -Exterior; Dy <= Exterior; ++Dy)
			{
				const std::int64_t D2 = Dx * Dx + Dy * Dy;
				if (D2 < Interior * Interior || D2 > Exterior * Exterior) continue;
				const std::int64_t X = Mun.NodoX + Dx, Y = Mun.NodoY + Dy;
				if (altura_de_nodo(X, Y) < 2) continue;
				const double Cx = static_cast<double>(X) * 1000000.0 + 500000.0, Cy = static_cast<double>(Y) * 1000000.0 + 500000.0;
				const bool Libre = std::none_of(Tomados.begin(), Tomados.end(), [&](const Punto2& P) {
					return std::sqrt((Cx - P.X) * (Cx - P.X) + (Cy - P.Y) * (Cy - P.Y)) < 3000000.0;
				});
				if (!Libre) continue;
				const std::int64_t L = llaneza_de_nodo(X, Y);
				const std::uint64_t H = splitmix64((static_cast<std::uint64_t>(X) * 31ULL) ^ static_cast<std::uint64_t>(Y) ^ Sal);
				// Equal flatness falls to the lower hash, so Sal steers the choice instead of the
				// scan order. No flatness limit applies here, and Rumbo keeps its default.
				if (!Out.Encontrado || L < MejorLlaneza || (L == MejorLlaneza && H < MejorHash))
				{
					Out.X = X;
					Out.Y = Y;
					Out.Encontrado = true;
					MejorLlaneza = L;
					MejorHash = H;
				}
			}
	}
}
