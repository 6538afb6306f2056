/*
 * Places road-number labels along the projected road pieces. rotular_vias_de_carta ranks the
 * pieces, gets each text through a callback and tries up to nine spots per piece, from the middle
 * outwards. The cache at the end keeps derived names for reuse.
 */
#include "Carta/rotulos_de_vias.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mulvo::escena
{
	double angulo_legible(double Dx, double Dy)
	{
		// Folded into -90 up to but not including 90 so text is not upside down: 135 becomes -45.
		double A = std::atan2(Dy, Dx) * 57.29577951308232;
		if (A >= 90.0) A -= 180.0;
		else if (A < -90.0) A += 180.0;
		return A;
	}

	// Counts 8 per byte of text plus 12: "A-49" needs 44.
	double anchura_de_rotulo_de_via(const DenominacionDeVia& Denominacion) { return 8.0 * double(Denominacion.Texto.size()) + 12.0; }

	void rotular_vias_de_carta(std::vector<RotuloDeVia>& Salida, const std::vector<TramoEnLaCarta>& Piezas, const TextoDeTramo& Texto,
		const AnchoDeRotulo& Ancho, double DistanciaMinima, const SitioLibre& Libre)
	{
		Salida.clear();
		const auto Largo = [](const TramoEnLaCarta& P) { return std::hypot(P.X1 - P.X0, P.Y1 - P.Y0); };
		std::vector<size_t> Orden(Piezas.size());
		std::iota(Orden.begin(), Orden.end(), size_t(0));
		// Lower classes and longer pieces go first and so claim a repeated name before the rest.
		std::stable_sort(Orden.begin(), Orden.end(), [&](size_t A, size_t B) {
			if (Piezas[A].Clase != Piezas[B].Clase) return Piezas[A].Clase < Piezas[B].Clase;
			return Largo(Piezas[A]) > Largo(Piezas[B]);
		});
		static constexpr double Fracciones[9] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};
		for (const size_t I : Orden)
		{
			const TramoEnLaCarta& P = Piezas[I];
			const DenominacionDeVia& T = Texto(P);
			if (T.Texto.empty()) continue;
			if (Largo(P) < 2.0 * Ancho(T)) continue;
			for (const double F : Fracciones)
			{
				const PuntoCarta C{P.X0 + (P.X1 - P.X0) * F, P.Y0 + (P.Y1 - P.Y0) * F};
				// An empty Libre means that every spot is free.
				if (Libre && !Libre(C)) continue;
				// The first free spot decides: a twin label close by means no label at all.
				const bool Repetido = std::any_of(Salida.begin(), Salida.end(), [&](const RotuloDeVia& R) {
					return R.Texto == T.Texto && std::hypot(R.X - C.X, R.Y - C.Y) < DistanciaMinima;
				});
				if (!Repetido)
				{
					Salida.push_back({C.X, C.Y, T.Texto, T.Color, P.Clase, angulo_legible(P.X1 - P.X0, P.Y1 - P.Y0)});
				}
				break;
			}
		}
	}

	const DenominacionDeVia& CacheDeDenominaciones::De(const TramoEnLaCarta& Pieza)
	{
		// The class is mixed in so that equal keys of different classes stay apart. The clipped
		// ends play no part, so panning reuses the entry.
		const uint64_t Clave = Pieza.Tramo.Clave() ^ uint64_t(Pieza.Tramo.Clase);
		const auto It = Textos.find(Clave);
		if (It != Textos.end()) return It->second;
		DenominacionDeVia D;
		texto_por_nivel(D, Pieza.Tramo);
		return Textos.emplace(Clave, std::move(D)).first->second;
	}
}
