/*
 * Builds the asphalt of a cell: a ribbon along a centre line, a strip between two edges and a fan
 * round a junction's centre. Each function appends to the caller's mesh, so its indices start from
 * the vertex count found on entry. Points arrive in millimetres and are written in centimetres. A
 * cross product then decides the winding, so the input may run in either direction.
 */
#include "Urbanismo/asfalto_de_celda.h"

#include "Urbanismo/red_de_celda.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::Vector3d;

		constexpr double PorMetroYMedio = 1.0 / 17500.0; // texture units per mm
		constexpr double PorCentimetro = 1.0 / 1750.0;

		// Zero when too short to normalise; a unit vector stays as it is.
		Vector3d unitario(const Vector3d& V)
		{
			const double L2 = geo::Punto(V, V);
			// The length is compared squared, so anything under 1e-4 counts as zero and avoids a
			// division that would blow up.
			if (L2 < 1e-8) return {};
			if (L2 == 1.0) return V;
			return V / std::sqrt(L2);
		}

		geo::Vector3f f(const Vector3d& V) { return {float(V.X), float(V.Y), float(V.Z)}; }
		Vector3d d(const geo::Vector3f& V) { return {V.X, V.Y, V.Z}; }

		void vertice(geo::MallaGeo& M, const Vector3d& P, double U, double V, const Vector3d& N, const Vector3d& T)
		{
			M.Posiciones.push_back(f(P));
			M.UVs.push_back({float(U), float(V)});
			M.Normales.push_back(f(N));
			M.Tangentes.push_back(f(T));
			M.Colores.push_back(geo::Blanco);
		}

		// The quad of samples i - 1 and i as two triangles, wound by the one test.
		void cuadro(geo::MallaGeo& M, uint32_t B, bool Directo)
		{
			// B and B + 1 are the two sides of the earlier sample, B + 2 and B + 3 those of the
			// later; R is T with its winding reversed.
			const uint32_t T[6] = {B, B + 1, B + 2, B + 2, B + 1, B + 3};
			const uint32_t R[6] = {B, B + 2, B + 1, B + 2, B + 3, B + 1};
			M.Indices.insert(M.Indices.end(), Directo ? T : R, (Directo ? T : R) + 6);
		}
	}

	double asfalto_de_tramo(geo::MallaGeo& M, const TramoEnCelda& Tramo, double Elevacion)
	{
		const std::size_t N = std::min(Tramo.Puntos.size(), Tramo.Direcciones.size());
		if (N == 0) return 0.0;
		const uint32_t V = M.NumVertices();
		// Half the width, converted to centimetres: 7000 gives 350.
		const double C = double(Tramo.Ancho) * 0.05;
		// Dropping whole texture repeats keeps V small for float without moving the pattern: a
		// start at 40000 is 2.286 repeats, so V begins at 0.286.
		const double K0 = Tramo.Distancias.empty() ? 0.0 : std::floor(Tramo.Distancias[0] * PorMetroYMedio);
		const auto Pos = [&](std::size_t I)
		{
			const PuntoMm& P = Tramo.Puntos[I];
			return Vector3d{P.X * 0.1, P.Y * 0.1, P.Z * 0.1 + Elevacion};
		};
		double Longitud = 0.0;
		for (std::size_t I = 0; I < N; ++I)
		{
			const double Dx = Tramo.Direcciones[I].X, Dy = Tramo.Direcciones[I].Y;
			const double S = I < Tramo.Peraltes.size() ? Tramo.Peraltes[I] : 0.0;
			const double T = I < Tramo.Distancias.size() ? Tramo.Distancias[I] : 0.0;
			// L spans half the width to the left; the crossfall S raises that side by S * C and
			// lowers the other as much.
			const Vector3d P = Pos(I), L{-Dy * C, Dx * C, S * C};
			// The direction runs from the previous to the next sample; the ends use their one
			// neighbour. A single sample yields two vertices, no triangle and length 0.
			const Vector3d A = unitario(Pos(std::min(I + 1, N - 1)) - Pos(I > 0 ? I - 1 : 0));
			Vector3d Normal = unitario(geo::Cruz(A, unitario(L)));
			if (Normal.Z < 0.0) Normal = Normal * -1.0;
			const Vector3d Tangente = unitario({-Dy, Dx, 0.0});
			const double VT = T * PorMetroYMedio - K0;
			vertice(M, P - L, -C * PorCentimetro, VT, Normal, Tangente);
			vertice(M, P + L, C * PorCentimetro, VT, Normal, Tangente);
			if (I > 0) Longitud += geo::Longitud(P - Pos(I - 1));
		}
		for (std::size_t I = 1; I < N; ++I)
		{
			const uint32_t B = V + uint32_t(2 * (I - 1));
			const Vector3d P0 = d(M.Posiciones[B]);
			const double Prueba = geo::Punto(geo::Cruz(d(M.Posiciones[B + 1]) - P0, d(M.Posiciones[B + 2]) - P0), d(M.Normales[B]));
			// Both triangles end up with their cross product against the normal, the same winding
			// as the strip and the junction.
			cuadro(M, B, Prueba <= 0.0);
		}
		return Longitud;
	}

	void asfalto_de_franja(geo::MallaGeo& M, const FranjaDeCalzada& Franja)
	{
		const std::size_t N = std::min(Franja.BordeA.size(), Franja.BordeB.size());
		const uint32_t V = M.NumVertices();
		for (std::size_t I = 0; I < N; ++I)
			for (const PuntoMm* P : {&Franja.BordeA[I], &Franja.BordeB[I]})
				vertice(M, {P->X * 0.1, P->Y * 0.1, P->Z * 0.1 + 17.7}, std::fmod(P->X * PorMetroYMedio, 64.0),
					std::fmod(P->Y * PorMetroYMedio, 64.0), {0, 0, 1}, {1, 0, 0});
		for (std::size_t I = 1; I < N; ++I)
		{
			const uint32_t B = V + uint32_t(2 * (I - 1));
			const Vector3d P0 = d(M.Posiciones[B]);
			cuadro(M, B, geo::Cruz(d(M.Posiciones[B + 1]) - P0, d(M.Posiciones[B + 2]) - P0).Z <= 0.0);
		}
	}

	// The height offset is 17.6, a millimetre below the strips' 17.7, so overlapping surfaces at
	// equal Z do not coincide.
	void asfalto_de_cruce(geo::MallaGeo& M, const SuperficieDeCruce& Cruce)
	{
		const uint32_t Centro = M.NumVertices();
		const double BX = std::floor(Cruce.X * PorMetroYMedio), BY = std::floor(Cruce.Y * PorMetroYMedio);
		const auto Vertice = [&](const PuntoMm& P)
		{ vertice(M, {P.X * 0.1, P.Y * 0.1, P.Z * 0.1 + 17.6}, P.X * PorMetroYMedio - BX, P.Y * PorMetroYMedio - BY, {0, 0, 1}, {1, 0, 0}); };
		Vertice({Cruce.X, Cruce.Y, Cruce.Z});
		for (const PuntoMm& P : Cruce.Contorno) Vertice(P);
		const uint32_t K = uint32_t(Cruce.Contorno.size());
		const Vector3d C = d(M.Posiciones[Centro]);
		for (uint32_t I = 0; I < K; ++I)
		{
			// The modulo closes the fan; an empty outline skips the loop and leaves only the
			// centre vertex.
			const uint32_t J = (I + 1) % K;
			const uint32_t OI = Centro + 1 + I, OJ = Centro + 1 + J;
			const bool Arriba = geo::Cruz(d(M.Posiciones[OI]) - C, d(M.Posiciones[OJ]) - C).Z >= 0.0;
			const uint32_t T[3] = {Centro, Arriba ? OJ : OI, Arriba ? OI : OJ};
			M.Indices.insert(M.Indices.end(), T, T + 3);
		}
	}
}
