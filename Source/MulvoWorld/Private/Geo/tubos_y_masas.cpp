/*
 * Builds rounded shapes into a MallaGeo: tubes swept along an axis with a radius per point, and
 * spheres stretched and roughened by noise. Both append vertices first and then triangles that
 * count from the vertex total noted at the start, so one mesh can hold many shapes. The plainer
 * calls fill in a description, hand it to Tubo or Masa and then tint from that first vertex on.
 * Normals come last, since they are worked out from the finished positions.
 */
#include "Geo/malla_geo.h"
#include "Geo/ruido_fractal.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::geo
{
	namespace
	{
		constexpr float DosPi = 6.2831855f;
	}

	// Sums octaves of value noise, each 2.03 times finer and half as strong as the one before, and
	// divides by the summed weights, so more octaves add detail without widening the range. Two
	// octaves weigh 1 and 0.5 and are divided by 1.5.
	float ruido_fractal(uint64_t Semilla, const Vector3f& U, float Frecuencia, int32_t Octavas)
	{
		if (Octavas < 1) return 0.f;
		// The same powers as calling pow each time, worked out once.
		struct Potencias
		{
			float M[16], W[16];
			Potencias()
			{
				for (int32_t O = 0; O < 16; ++O)
				{
					M[O] = std::pow(2.03f, float(O));
					W[O] = std::pow(0.5f, float(O));
				}
			}
		};
		static const Potencias P;
		float Suma = 0.f, Pesos = 0.f;
		for (int32_t O = 0; O < Octavas; ++O)
		{
			// The tables hold 16 octaves; from the seventeenth on the powers are computed on the
			// spot, so a large Octavas doesn't read past their end.
			const float M = O < 16 ? P.M[O] : std::pow(2.03f, float(O));
			const float W = O < 16 ? P.W[O] : std::pow(0.5f, float(O));
			Suma += ruido_de_valor_3d(Semilla + 5369127ull * uint64_t(O), U.X * Frecuencia * M, U.Y * Frecuencia * M, U.Z * Frecuencia * M) * W;
			Pesos += W;
		}
		return Suma / Pesos;
	}

	void MallaGeo::Tubo(const TuboGeo& G)
	{
		const int32_t n = G.Lados;
		const size_t N = G.Eje.size();
		// Tubo reads Radios by axis index, so a count that differs from Eje's adds nothing to the
		// mesh, as do a single axis point or fewer than three sides.
		if (N < 2 || G.Radios.size() != N || n < 3) return;
		const uint32_t V0 = NumVertices();

		Vector3f T = Unitario(G.Eje[1] - G.Eje[0], {0, 0, 1});
		// The helper axis must not be near parallel to the tangent, or their cross product would
		// vanish: x serves for a nearly vertical start, z for the others.
		const Vector3f W = std::abs(T.Z) >= 0.95f ? Vector3f{1, 0, 0} : Vector3f{0, 0, 1};
		Vector3f F = Unitario(Cruz(W, T), {0, 0, 1});
		// One texture repeat around per 60 units of the first ring's circumference.
		const float R = std::max(1.f, std::round(std::max(G.Radios[0], 1.f) * 0.104719765f));

		float L = 0.f;
		for (size_t j = 0; j < N; ++j)
		{
			if (j >= 1)
			{
				L += Longitud(G.Eje[j] - G.Eje[j - 1]);
				// An axis that doubles back keeps its previous tangent and frame.
				T = Unitario(G.Eje[std::min(j + 1, N - 1)] - G.Eje[j - 1], T);
				// The previous ring's F loses its part along the new tangent and is made unit
				// again. Carrying it on like this, rather than deriving it afresh from W, keeps
				// the rings from twisting against one another in a bend.
				F = Unitario(F - T * Punto(F, T), F);
			}
			const Vector3f TF = Cruz(T, F);
			for (int32_t k = 0; k <= n; ++k)
			{
				// k % n brings the last vertex back to angle 0, so it lands exactly on the first
				// and the seam closes; the two differ just in their texture coordinate, 0 against
				// R.
				const float Theta = DosPi * float(k % n) / float(n);
				const Vector3f O = F * std::cos(Theta) + TF * std::sin(Theta);
				float r = G.Radios[j];
				if (j == 0 && G.Lobulos > 0)
				{
					// Flares the first ring into Lobulos bulges: the factor runs from 1.15 between
					// them to 1.70 at their crests. With 5 lobes the first crest is at 36 degrees.
					const float a = std::abs(std::sin(float(G.Lobulos) * Theta / 2.f));
					r *= 1.15f + 0.55f * a * a * a;
				}
				const Vector3f& E = G.Eje[j];
				r *= 1.f + G.Rugosidad * ruido_de_valor_3d(G.Semilla, O.X * 2.5f + E.Z * 0.02f, O.Y * 2.5f, E.Z * 0.035f);
				const Vector3f P = E + O * r;
				// Without a shading height the shade is a step at the ground, never a division by zero.
				const float Alzado = G.AlturaDeSombra > 0.f ? std::clamp(P.Z / G.AlturaDeSombra, 0.f, 1.f) : (P.Z > 0.f ? 1.f : 0.f);
				// The shade follows the vertex's own z, not its place along the tube. With Sombra
				// 0.4 it is 0.6 at z = 0, 0.8 halfway up AlturaDeSombra and 1 from there upwards.
				const float g = 1.f - G.Sombra + G.Sombra * Alzado;
				Vertice(P, {float(k) * R / float(n), L * 0.01f}, {g, g, g, 1.f});
			}
		}

		for (size_t s = 0; s + 1 < N; ++s)
		{
			const Vector3f MedioEje = (G.Eje[s] + G.Eje[s + 1]) / 2.f;
			for (int32_t m = 0; m < n; ++m)
			{
				const uint32_t p = V0 + uint32_t(s) * uint32_t(n + 1) + uint32_t(m), q = p + 1, r = p + uint32_t(n) + 1, t = r + 1;
				// Outward is from the middle of the axis segment to the middle of the quad's
				// diagonal, which holds for bent and tapering stretches too.
				const Vector3f D = (Posiciones[p] + Posiciones[t]) / 2.f - MedioEje;
				Triangulo(p, q, r, D);
				Triangulo(r, q, t, D);
			}
		}

		for (size_t j = 0; j < N; ++j)
		{
			// Normals are the radial direction with its part along the axis removed. The axis
			// direction spans both neighbours, or one segment at the ends. Seam vertices share a
			// position and so get the same normal, which leaves no line in the shading.
			const Vector3f C = Unitario(G.Eje[std::min(j + 1, N - 1)] - G.Eje[j == 0 ? 0 : j - 1], {0, 0, 1});
			for (int32_t k = 0; k <= n; ++k)
			{
				const uint32_t V = V0 + uint32_t(j) * uint32_t(n + 1) + uint32_t(k);
				const Vector3f Radial = Posiciones[V] - G.Eje[j];
				Normales[V] = Unitario(Radial - C * Punto(Radial, C), {0, 0, 1});
			}
		}
	}

	void MallaGeo::Cilindro(const Vector3f& Desde, const Vector3f& Hasta, float RadioDesde, float RadioHasta, const ColorLineal& Color,
	                        int32_t Lados)
	{
		const uint32_t V0 = NumVertices();
		TuboGeo G;
		// Axis and radii are both asked for with 3, because Tubo refuses lists of different
		// length.
		G.Eje = curva_de_bezier(Desde, Hasta, {0, 0, 0}, 3);
		G.Radios = radios_graduales(RadioDesde, RadioHasta, 3);
		G.Lados = Lados;
		G.AlturaDeSombra = 120.f;
		Tubo(G);
		TenirDesde(V0, Color);
	}

	void MallaGeo::Masa(const MasaGeo& M, const SombraDeMasa& S)
	{
		const uint32_t V0 = NumVertices();
		// NormalesDesde starts from this index, so the triangles of earlier shapes are not gone
		// through again.
		const size_t I0 = Indices.size();
		EsferaGeo Propia;
		const EsferaGeo& Esfera = esfera_comun(M.Subdivisiones, Propia);
		const size_t Total = Posiciones.size() + Esfera.Vertices.size();
		Posiciones.reserve(Total);
		Normales.reserve(Total);
		Tangentes.reserve(Total);
		UVs.reserve(Total);
		Colores.reserve(Total);
		Indices.reserve(Indices.size() + Esfera.Triangulos.size() * 3);
		for (const Vector3f& U : Esfera.Vertices)
		{
			// The noise is sampled on the unit sphere and scales the point before the semi-axes
			// stretch it, so the same seed gives the same lumps at whatever size or place.
			const float e = 1.f + ruido_fractal(M.Semilla, U, M.Frecuencia, M.Octavas) * M.Amplitud;
			const Vector3f P = Vector3f{U.X * M.Semiejes.X * e, U.Y * M.Semiejes.Y * e, U.Z * M.Semiejes.Z * e} + M.Centro;
			const float d = std::clamp(Longitud(P - S.Centro) / std::max(S.Radio, 1.f), 0.f, 1.f);
			const float h = std::clamp((P.Z - S.ZMin) / std::max(S.ZMax - S.ZMin, 1.f), 0.f, 1.f);
			// Light grows with distance from the shade's centre and with height. At d = 1, h = 0
			// and Minima 0.4, s is 0.55 and k is 0.6 * 0.55 + 0.4 = 0.73.
			const float s = std::clamp(0.55f * d + 0.45f * h, 0.f, 1.f);
			const float k = (1.f - S.Minima) * s + S.Minima;
			// Mixing z into both coordinates keeps the texture from stretching into streaks down a
			// vertical side, where x and y barely change.
			Vertice(P, {(P.X + 0.5f * P.Z) * M.EscalaUV, (P.Y - 0.5f * P.Z) * M.EscalaUV}, {k * M.Color.R, k * M.Color.G, k * M.Color.B, 1.f});
		}
		anadir_triangulos_de_esfera(*this, Esfera, V0);
		NormalesDesde(V0, I0);
	}

	// The result refers either to the static table or to Propia, so the caller must keep Propia
	// alive as long as it uses the reference. Negative levels count as 0.
	const EsferaGeo& esfera_comun(int32_t Niveles, EsferaGeo& Propia)
	{
		// Built once per level and shared by every thread (a function-local static initialises
		// safely); levels deeper than the models use are built into the caller's own.
		static const EsferaGeo Niveles0a4[5] = {esfera_icosaedrica(0), esfera_icosaedrica(1), esfera_icosaedrica(2), esfera_icosaedrica(3),
		                                        esfera_icosaedrica(4)};
		if (Niveles <= 0) return Niveles0a4[0];
		if (Niveles <= 4) return Niveles0a4[Niveles];
		Propia = esfera_icosaedrica(Niveles);
		return Propia;
	}

	void anadir_triangulos_de_esfera(MallaGeo& Malla, const EsferaGeo& Esfera, uint32_t V0)
	{
		// Faces are turned on the undisplaced sphere, so they stay outward however strong the noise.
		for (const EsferaGeo::Tri& T : Esfera.Triangulos)
		{
			const Vector3f& U0 = Esfera.Vertices[T.A];
			const Vector3f& U1 = Esfera.Vertices[T.B];
			const Vector3f& U2 = Esfera.Vertices[T.C];
			// The same cross product order as in NormalesDesde, so the order chosen here also
			// makes the computed normals point outward.
			const bool bDelante = Punto(Cruz(U2 - U0, U1 - U0), U0 + U1 + U2) >= 0.f;
			Malla.Indices.push_back(V0 + T.A);
			Malla.Indices.push_back(V0 + (bDelante ? T.B : T.C));
			Malla.Indices.push_back(V0 + (bDelante ? T.C : T.B));
		}
	}

	void MallaGeo::MasaDeColor(const Vector3f& Centro, const Vector3f& Semiejes, const ColorLineal& Color, float Amplitud,
	                           int32_t Subdivisiones, uint64_t Semilla)
	{
		const uint32_t V0 = NumVertices();
		MasaGeo M;
		M.Centro = Centro;
		M.Semiejes = Semiejes;
		M.Subdivisiones = Subdivisiones;
		M.Amplitud = Amplitud;
		M.Frecuencia = 1.8f;
		M.Octavas = 2;
		M.Semilla = Semilla;
		// White here leaves just the shade in the vertices; the colour comes in afterwards through
		// TenirDesde.
		M.Color = Blanco;
		M.EscalaUV = 0.01f;
		Masa(M, SombraDeMasa{});
		TenirDesde(V0, Color);
	}

	void MallaGeo::MasaSencilla(const Vector3f& Centro, const Vector3f& Semiejes, const ColorLineal& Color, float Amplitud,
	                            int32_t Subdivisiones, uint64_t Semilla)
	{
		MasaDeColor(Centro, Semiejes, Color, Amplitud, Subdivisiones, Semilla);
	}

	// Clears the normals from PrimerVertice on, adds up the face normals of the triangles from
	// PrimerIndice on and makes the sums unit length. Earlier vertices keep their normals even
	// where such a triangle touches them, and a vertex without triangles ends up pointing along z.
	void MallaGeo::NormalesDesde(uint32_t PrimerVertice, size_t PrimerIndice)
	{
		const size_t N = Posiciones.size();
		for (size_t V = PrimerVertice; V < N; ++V) Normales[V] = {0, 0, 0};
		for (size_t T = PrimerIndice; T + 2 < Indices.size(); T += 3)
		{
			const uint32_t A = Indices[T], B = Indices[T + 1], C = Indices[T + 2];
			if (A >= N || B >= N || C >= N) continue;
			// Twice the area: larger faces weigh more.
			const Vector3f Cara = Cruz(Posiciones[C] - Posiciones[A], Posiciones[B] - Posiciones[A]);
			for (uint32_t V : {A, B, C})
				if (V >= PrimerVertice) Normales[V] = Normales[V] + Cara;
		}
		for (size_t V = PrimerVertice; V < N; ++V) Normales[V] = Unitario(Normales[V], {0, 0, 1});
	}
}
