/*
 * Works on finished vehicle data in two independent ways. One function deals a mesh's triangles
 * into four sections by vertex colour and side, so that lamps can be handled apart from the body.
 * The other picks the foremost wheels out of a body description and measures the wheelbase.
 */
#include "Modelos/luces_y_ruedas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool es_color(const geo::ColorLineal& C, const geo::ColorLineal& Reservado)
		{
			return std::abs(C.R - Reservado.R) <= 1e-4f && std::abs(C.G - Reservado.G) <= 1e-4f && std::abs(C.B - Reservado.B) <= 1e-4f;
		}
	}

	std::array<geo::MallaGeo, 4> separar_luces(const geo::MallaGeo& M)
	{
		// The builders paint their lamps in these two colours and nothing else in them.
		static const geo::ColorLineal Crema = geo::color_lineal(240, 240, 220), Rojo = geo::color_lineal(200, 30, 25);
		std::array<geo::MallaGeo, 4> Secciones;
		const size_t N = std::min(M.Posiciones.size(), M.Colores.size());
		for (size_t T = 0; T < M.NumTriangulos(); ++T)
		{
			const uint32_t* E = &M.Indices[T * 3];
			size_t Seccion = 0;
			// A triangle with a vertex lacking a position or colour stays in section 0, and
			// nothing is read past the arrays.
			if (E[0] < N && E[1] < N && E[2] < N)
			{
				auto Todas = [&](const geo::ColorLineal& C) { return es_color(M.Colores[E[0]], C) && es_color(M.Colores[E[1]], C) && es_color(M.Colores[E[2]], C); };
				if (Todas(Crema)) Seccion = 1;
				else if (Todas(Rojo))
				{
					const float Y = (M.Posiciones[E[0]].Y + M.Posiciones[E[1]].Y + M.Posiciones[E[2]].Y) / 3.f;
					Seccion = Y < 0.f ? 2 : 3;
				}
			}
			M.CopiarTriangulo(T, Secciones[Seccion]);
		}
		return Secciones;
	}

	RuedasDelanteras ruedas_que_giran(const DescripcionDeCuerpo& Cuerpo)
	{
		RuedasDelanteras R;
		float Mayor = -1e9f, Menor = 1e9f;
		for (const ParteDeCuerpo& P : Cuerpo.Partes)
			if (P.Pivote == PivoteRueda)
			{
				Mayor = std::max(Mayor, P.Posicion.X);
				Menor = std::min(Menor, P.Posicion.X);
			}
		// Catches both a body without wheels, where the starting values are still crossed, and one
		// whose wheels share a single X.
		if (Mayor <= Menor) return R;
		// Wheels less than 5 behind the foremost count as front ones.
		for (size_t I = 0; I < Cuerpo.Partes.size(); ++I)
			if (Cuerpo.Partes[I].Pivote == PivoteRueda && Cuerpo.Partes[I].Posicion.X > Mayor - 5.f) R.Indices.push_back(uint64_t(I));
		R.Batalla = Mayor - Menor;
		return R;
	}
}
