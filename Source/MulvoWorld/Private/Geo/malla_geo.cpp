/*
 * Fills and transforms a triangle mesh held as parallel arrays, one entry per vertex, plus an
 * index list. The shape methods add vertices through Vertice, overwrite the default normal, and
 * mostly let Triangulo settle the winding. Methods ending in Desde work from a given vertex to the
 * end, so a caller notes NumVertices() before adding a part and then tints, marks or maps it.
 * Surface kinds are optional and may cover fewer vertices than the mesh has; they are padded with
 * SinSuperficie when a later vertex needs one. The joining methods shift indices by the vertices
 * already present.
 */
#include "Geo/malla_geo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace mulvo::escena::geo
{
	namespace
	{
		constexpr double GradosARadianes = 0.017453292519943295;

		// The kinds of Otra's first NV vertices after this mesh's first Base: nothing to keep
		// when Otra has none.
		void anadir_superficies(std::vector<uint8_t>& Destino, uint32_t Base, const MallaGeo& Otra, size_t NV)
		{
			if (!Otra.TieneSuperficies()) return;
			// Copied out first because Otra may be the very mesh that owns Destino, and the resize
			// would change what is being read.
			std::vector<uint8_t> Suyas(NV);
			for (size_t I = 0; I < NV; ++I) Suyas[I] = Otra.SuperficieDe(uint32_t(I));
			// Gives SinSuperficie to the earlier vertices that had no kind. With 10 unmarked
			// vertices and 5 marked ones arriving, the list becomes 10 fillers and 5 kinds.
			Destino.resize(Base, SinSuperficie);
			Destino.insert(Destino.end(), Suyas.begin(), Suyas.end());
		}
	}

	// Normal and tangent get placeholders so the arrays stay the same length; callers overwrite
	// the normal through the returned index.
	uint32_t MallaGeo::Vertice(const Vector3f& Posicion, const Vector2f& UV, const ColorLineal& Color)
	{
		Posiciones.push_back(Posicion);
		Normales.push_back({0, 0, 1});
		Tangentes.push_back({1, 0, 0});
		UVs.push_back(UV);
		Colores.push_back(Color);
		return uint32_t(Posiciones.size() - 1);
	}

	void MallaGeo::Anadir(const MallaGeo& Otra)
	{
		const uint32_t Base = NumVertices();
		Posiciones.insert(Posiciones.end(), Otra.Posiciones.begin(), Otra.Posiciones.end());
		Normales.insert(Normales.end(), Otra.Normales.begin(), Otra.Normales.end());
		Tangentes.insert(Tangentes.end(), Otra.Tangentes.begin(), Otra.Tangentes.end());
		UVs.insert(UVs.end(), Otra.UVs.begin(), Otra.UVs.end());
		Colores.insert(Colores.end(), Otra.Colores.begin(), Otra.Colores.end());
		for (const uint32_t I : Otra.Indices) Indices.push_back(I + Base);
		anadir_superficies(Superficies, Base, Otra, Otra.Posiciones.size());
	}

	// Joins many meshes with the same result as appending them one by one, but array by array so
	// the work can be shared out. The pointers must not be null, nor point to this mesh, since its
	// arrays grow while the sources are read.
	void MallaGeo::AnadirTodas(const std::vector<const MallaGeo*>& Otras, const FRepartoDeTrabajos& Repartir)
	{
		// Where each one's vertices start, and the totals.
		std::vector<uint32_t> Bases;
		Bases.reserve(Otras.size());
		size_t Vertices = Posiciones.size(), NumIndices = Indices.size();
		for (const MallaGeo* O : Otras)
		{
			// With 10 vertices here and meshes of 4 and 6, the bases are 10 and 14 and the total
			// 20. They must be known beforehand, because the jobs can't rely on how far Posiciones
			// has grown.
			Bases.push_back(uint32_t(Vertices));
			Vertices += O->Posiciones.size();
			NumIndices += O->Indices.size();
		}
		// Reserves the final size at once, so the inserts don't reallocate.
		auto Concatenar = [&Otras](auto& Destino, auto Miembro, size_t Total) {
			Destino.reserve(Total);
			for (const MallaGeo* O : Otras) Destino.insert(Destino.end(), (O->*Miembro).begin(), (O->*Miembro).end());
		};
		auto Suma = [&Otras](auto Miembro, size_t Desde) {
			for (const MallaGeo* O : Otras) Desde += (O->*Miembro).size();
			return Desde;
		};
		// Each array is written by one job alone: which thread does it changes nothing in it.
		const std::function<void()> Trabajos[] = {
			[&] { Concatenar(Posiciones, &MallaGeo::Posiciones, Vertices); },
			[&] { Concatenar(Normales, &MallaGeo::Normales, Suma(&MallaGeo::Normales, Normales.size())); },
			[&] { Concatenar(Tangentes, &MallaGeo::Tangentes, Suma(&MallaGeo::Tangentes, Tangentes.size())); },
			[&] { Concatenar(UVs, &MallaGeo::UVs, Suma(&MallaGeo::UVs, UVs.size())); },
			[&] { Concatenar(Colores, &MallaGeo::Colores, Suma(&MallaGeo::Colores, Colores.size())); },
			[&] {
				Indices.reserve(NumIndices);
				for (size_t K = 0; K < Otras.size(); ++K)
					for (const uint32_t I : Otras[K]->Indices) Indices.push_back(I + Bases[K]);
			},
			[&] {
				// Passes the stored base and the source's own count rather than this mesh's size,
				// which another job may be changing.
				for (size_t K = 0; K < Otras.size(); ++K) anadir_superficies(Superficies, Bases[K], *Otras[K], Otras[K]->Posiciones.size());
			},
		};
		// The jobs capture locals by reference, so Repartir has to finish them all before it
		// returns. Without one they run here in order.
		if (Repartir)
			Repartir(int32_t(std::size(Trabajos)), [&Trabajos](int32_t I) { Trabajos[I](); });
		else
			for (const std::function<void()>& T : Trabajos) T();
	}

	// Adds a triangle wound to face Hacia, whatever order the corners come in, and ignores indices
	// out of range. Positions must already be stored, as the facing is computed from them.
	void MallaGeo::Triangulo(uint32_t A, uint32_t B, uint32_t C, const Vector3f& Hacia)
	{
		const size_t N = Posiciones.size();
		if (A >= N || B >= N || C >= N) return;
		const Vector3f PA = Posiciones[A], PB = Posiciones[B], PC = Posiciones[C];
		// The front is where (C - A) x (B - A) points. For (0,0,0), (1,0,0), (0,1,0) that is -Z,
		// so with Hacia at +Z the order becomes A, C, B. A zero product keeps the given order.
		const bool bDelante = Punto(Cruz(PC - PA, PB - PA), Hacia) >= 0.f;
		Indices.push_back(A);
		Indices.push_back(bDelante ? B : C);
		Indices.push_back(bDelante ? C : B);
	}

	// Uses 24 vertices, four per face, because a corner shared between faces could hold only one
	// normal.
	void MallaGeo::Caja(const Vector3f& Min, const Vector3f& Max, const ColorLineal& Color)
	{
		const float ax = Min.X, ay = Min.Y, az = Min.Z, bx = Max.X, by = Max.Y, bz = Max.Z;
		struct Cara
		{
			Vector3f Normal;
			Vector3f Esquinas[4];
		};
		const Cara Caras[6] = {
			{{0, -1, 0}, {{ax, ay, az}, {bx, ay, az}, {bx, ay, bz}, {ax, ay, bz}}},
			{{1, 0, 0}, {{bx, ay, az}, {bx, by, az}, {bx, by, bz}, {bx, ay, bz}}},
			{{0, 1, 0}, {{bx, by, az}, {ax, by, az}, {ax, by, bz}, {bx, by, bz}}},
			{{-1, 0, 0}, {{ax, by, az}, {ax, ay, az}, {ax, ay, bz}, {ax, by, bz}}},
			{{0, 0, 1}, {{ax, ay, bz}, {bx, ay, bz}, {bx, by, bz}, {ax, by, bz}}},
			{{0, 0, -1}, {{ax, by, az}, {bx, by, az}, {bx, ay, az}, {ax, ay, az}}},
		};
		for (const Cara& F : Caras)
		{
			const uint32_t V0 = NumVertices();
			for (const Vector3f& E : F.Esquinas)
			{
				// The box keeps one (x, z) projection on every face: its texture runs across the
				// +-y faces and streaks on the others, which is the look the game has.
				const uint32_t V = Vertice(E, {E.X * 0.01f, E.Z * 0.01f}, Color);
				Normales[V] = F.Normal;
			}
			Triangulo(V0, V0 + 1, V0 + 2, F.Normal);
			Triangulo(V0, V0 + 2, V0 + 3, F.Normal);
		}
	}

	// Draws a rectangular beam between two points. Ends and sizes are in units a hundred times
	// larger than the mesh's, while Origen is already in mesh units and is subtracted after the
	// scaling.
	void MallaGeo::Viga(const Vector3d& Desde, const Vector3d& Hasta, double Ancho, double Alto, const ColorLineal& Color,
	                    const Vector3f& Origen)
	{
		const Vector3d Dif = Hasta - Desde;
		const Vector3d D = Dif / std::max(Longitud(Dif), 1e-6);
		// The helper axis must not run along the beam or the cross product would vanish, so steep
		// beams use X instead of Z.
		const Vector3d W = std::abs(D.Z) >= 0.9 ? Vector3d{1, 0, 0} : Vector3d{0, 0, 1};
		// A beam of zero length has no direction: its side collapses to zero instead of NaN.
		const Vector3d SinNormalizar = Cruz(D, W);
		const double LS = Longitud(SinNormalizar);
		const Vector3d S = LS > 1e-12 ? SinNormalizar / LS : Vector3d{};
		const Vector3d T = Cruz(D, S);

		Vector3f E[8];
		for (int32_t I = 0; I < 8; ++I)
		{
			// The corner number holds three bits: 1 picks the side, 2 the height and 4 the end.
			// The face table below relies on this numbering.
			const Vector3d& P = (I & 4) ? Hasta : Desde;
			const double s = (I & 1) ? 0.5 : -0.5;
			const double h = (I & 2) ? 0.5 : -0.5;
			const Vector3d Q = (P + S * (s * Ancho) + T * (h * Alto)) * 100.0;
			E[I] = {float(Q.X) - Origen.X, float(Q.Y) - Origen.Y, float(Q.Z) - Origen.Z};
		}
		// Corners 0 and 7 differ in all three bits, so they are opposite and their mean is the
		// beam's centre. A normal then points from there to the middle of its face.
		const Vector3f M = (E[0] + E[7]) / 2.f;
		static constexpr int32_t Caras[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
		for (const auto& F : Caras)
		{
			const Vector3f Centro = (E[F[0]] + E[F[1]] + E[F[2]] + E[F[3]]) / 4.f - M;
			const Vector3f N = Unitario(Centro, {0, 0, 1});
			const uint32_t V0 = NumVertices();
			for (int32_t K = 0; K < 4; ++K)
			{
				const uint32_t V = Vertice(E[F[K]], {0, 0}, Color);
				Normales[V] = N;
			}
			Triangulo(V0, V0 + 1, V0 + 2, N);
			Triangulo(V0, V0 + 2, V0 + 3, N);
		}
	}

	// Takes the four corners in order around the edge. Both windings share these four vertices and
	// so the one normal given.
	void MallaGeo::Cuadrilatero(const Vector3f& A, const Vector3f& B, const Vector3f& C, const Vector3f& D, const Vector3f& Normal,
	                            const ColorLineal& Color)
	{
		const uint32_t V0 = NumVertices();
		for (const Vector3f& E : {A, B, C, D})
		{
			// Adding Y and Z lets the texture advance on upright faces as well as on level ones.
			const uint32_t V = Vertice(E, {E.X * 0.01f, (E.Y + E.Z) * 0.01f}, Color);
			Normales[V] = Normal;
		}
		// Both windings, so the quad shows from either side.
		for (uint32_t K : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u}) Indices.push_back(V0 + K);
	}

	// Reads red as a grey shade and multiplies the colour by it: 0.5 under a red of 0.2 gives 0.1.
	// A second call would take the tinted red for the shade, so tint a part once.
	void MallaGeo::TenirDesde(uint32_t PrimerVertice, const ColorLineal& Color)
	{
		for (size_t I = PrimerVertice; I < Colores.size(); ++I)
		{
			const float Gris = Colores[I].R;
			Colores[I] = {Gris * Color.R, Gris * Color.G, Gris * Color.B, 1.f};
		}
	}

	// Rebuilds the tangents from positions, UVs and normals, so call it once those are final;
	// normals and UVs must be at least as many as the positions.
	void MallaGeo::CalcularTangentes()
	{
		const size_t N = Posiciones.size();
		std::vector<Vector3f> Suma(N);
		for (size_t T = 0; T + 2 < Indices.size(); T += 3)
		{
			const uint32_t I0 = Indices[T], I1 = Indices[T + 1], I2 = Indices[T + 2];
			if (I0 >= N || I1 >= N || I2 >= N) continue;
			const float ds1 = UVs[I1].X - UVs[I0].X, dt1 = UVs[I1].Y - UVs[I0].Y;
			const float ds2 = UVs[I2].X - UVs[I0].X, dt2 = UVs[I2].Y - UVs[I0].Y;
			// Twice the signed area of the triangle in UV space. Near zero the texture has no
			// direction there, and the division below would blow up.
			const float F = ds1 * dt2 - ds2 * dt1;
			if (std::abs(F) < 1e-12f) continue;
			// Solves for the direction in which U grows. With UVs (0,0), (1,0), (0,1), F is 1 and
			// the result is the first edge.
			const Vector3f Tan = ((Posiciones[I1] - Posiciones[I0]) * dt2 - (Posiciones[I2] - Posiciones[I0]) * dt1) / F;
			Suma[I0] = Suma[I0] + Tan;
			Suma[I1] = Suma[I1] + Tan;
			Suma[I2] = Suma[I2] + Tan;
		}
		Tangentes.resize(N);
		for (size_t V = 0; V < N; ++V)
		{
			const Vector3f& Nv = Normales[V];
			// Removes the part along the normal, so the tangent lies in the surface after
			// averaging over the triangles around the vertex.
			Vector3f T = Suma[V] - Nv * Punto(Nv, Suma[V]);
			// No usable UV gradient: any direction across the normal will do.
			if (Longitud(T) < 1e-6f) T = std::abs(Nv.Z) >= 0.9f ? Cruz({1, 0, 0}, Nv) : Cruz({0, 0, 1}, Nv);
			Tangentes[V] = Unitario(T, {1, 0, 0});
		}
	}

	// Sweeps a profile along a path, where X is the offset to the left and Y the height above the
	// path. Segments are built separately with their own sideways direction, so bends are not
	// mitred.
	void MallaGeo::PerfilALoLargo(const std::vector<Vector3f>& P, const std::vector<Vector2f>& Perfil, const ColorLineal& Color, bool bDosCaras)
	{
		if (P.size() < 2) return;
		for (size_t I = 0; I + 1 < P.size(); ++I)
		{
			const Vector3f &A = P[I], &B = P[I + 1];
			const float DX = B.X - A.X, DY = B.Y - A.Y, L = std::sqrt(DX * DX + DY * DY);
			// A segment with no horizontal length has no left side; the negated test rejects NaN
			// too.
			if (!(L > 0)) continue;
			const Vector3f Lado{-DY / L, DX / L, 0};
			for (size_t K = 0; K + 1 < Perfil.size(); ++K)
			{
				const Vector2f &Q = Perfil[K], &R = Perfil[K + 1];
				const auto en = [&](const Vector3f& Base, const Vector2f& F) {
					// For a path from (0,0,0) to (100,0,0), the profile point (5, 2) lands at
					// (0,5,2) and (100,5,2).
					return Vector3f{Base.X + Lado.X * F.X, Base.Y + Lado.Y * F.X, Base.Z + F.Y};
				};
				const Vector3f C0 = en(A, Q), C1 = en(B, Q), C2 = en(B, R), C3 = en(A, R);
				// The quad's normal: across the segment, perpendicular to the profile step.
				const Vector3f U{C1.X - C0.X, C1.Y - C0.Y, C1.Z - C0.Z}, V{C3.X - C0.X, C3.Y - C0.Y, C3.Z - C0.Z};
				Vector3f N{U.Y * V.Z - U.Z * V.Y, U.Z * V.X - U.X * V.Z, U.X * V.Y - U.Y * V.X};
				const float NL = std::sqrt(N.X * N.X + N.Y * N.Y + N.Z * N.Z);
				// Repeated profile points give a zero normal, which is left alone rather than
				// divided by zero.
				if (NL > 0) N = {N.X / NL, N.Y / NL, N.Z / NL};
				Cuadrilatero(C0, C1, C2, C3, N, Color);
				if (bDosCaras) Cuadrilatero(C0, C3, C2, C1, {-N.X, -N.Y, -N.Z}, Color);
			}
		}
	}

	// Appends a copy turned about the Z axis and then moved to Punto: at 90 degrees, (1,0,0) turns
	// to (0,1,0). Normals and tangents turn but don't move.
	void MallaGeo::AnadirGirada(const MallaGeo& Otra, const Vector3d& Punto, double Grados)
	{
		const double Radianes = Grados * GradosARadianes;
		const float s = float(std::sin(Radianes)), c = float(std::cos(Radianes));
		const Vector3f P{float(Punto.X), float(Punto.Y), float(Punto.Z)};
		const uint32_t Base = NumVertices();
		// Counted before appending, so a mesh can append a copy of itself.
		const size_t NV = std::min({Otra.Posiciones.size(), Otra.Normales.size(), Otra.Tangentes.size(), Otra.UVs.size(), Otra.Colores.size()});
		const size_t NI = Otra.Indices.size();
		auto Girar = [s, c](Vector3f V) { return Vector3f{V.X * c - V.Y * s, V.Y * c + V.X * s, V.Z}; };
		for (size_t I = 0; I < NV; ++I)
		{
			// Everything is copied into locals before the pushes, which may reallocate the very
			// arrays being read when Otra is this mesh.
			const Vector3f Pos = Girar(Otra.Posiciones[I]);
			const Vector3f Nor = Girar(Otra.Normales[I]);
			const Vector3f Tan = Girar(Otra.Tangentes[I]);
			const Vector2f UV = Otra.UVs[I];
			const ColorLineal Col = Otra.Colores[I];
			Posiciones.push_back(Pos + P);
			Normales.push_back(Nor);
			Tangentes.push_back(Tan);
			UVs.push_back(UV);
			Colores.push_back(Col);
		}
		for (size_t I = 0; I < NI; ++I)
		{
			const uint32_t Indice = Otra.Indices[I] + Base;
			Indices.push_back(Indice);
		}
		anadir_superficies(Superficies, Base, Otra, NV);
	}

	// Copies one triangle with three vertices of its own, sharing none with earlier copies. A bad
	// triangle number or corner index leaves Destino untouched.
	void MallaGeo::CopiarTriangulo(size_t Triangulo, MallaGeo& Destino) const
	{
		if (Triangulo >= NumTriangulos()) return;
		const size_t N = std::min({Posiciones.size(), Normales.size(), Tangentes.size(), UVs.size(), Colores.size()});
		const uint32_t* Esquinas = &Indices[Triangulo * 3];
		if (Esquinas[0] >= N || Esquinas[1] >= N || Esquinas[2] >= N) return;
		// Needed if either mesh has kinds, or later entries would slip out of step. It comes
		// before the vertices are added because the padding uses the old vertex count.
		if (TieneSuperficies() || Destino.TieneSuperficies())
		{
			Destino.Superficies.resize(Destino.NumVertices(), SinSuperficie);
			for (int32_t K = 0; K < 3; ++K) Destino.Superficies.push_back(SuperficieDe(Esquinas[K]));
		}
		for (int32_t K = 0; K < 3; ++K)
		{
			const uint32_t V = Esquinas[K];
			Destino.Posiciones.push_back(Posiciones[V]);
			Destino.Normales.push_back(Normales[V]);
			Destino.Tangentes.push_back(Tangentes[V]);
			Destino.UVs.push_back(UVs[V]);
			Destino.Colores.push_back(Colores[V]);
			Destino.Indices.push_back(Destino.NumVertices() - 1);
		}
	}

	// Marks everything from PrimerVertice to the current end, so call it right after adding the
	// part and before adding the next.
	void MallaGeo::MarcarSuperficieDesde(uint32_t PrimerVertice, uint8_t Tipo)
	{
		const uint32_t N = NumVertices();
		if (PrimerVertice >= N) return;
		Superficies.resize(N, SinSuperficie);
		std::fill(Superficies.begin() + PrimerVertice, Superficies.end(), Tipo);
	}

	// Projects the texture along the axis the normal leans to most, repeating every 100 units, and
	// sets the tangent along U. On ties Z wins, then Y. The UVs use present positions, and
	// AnadirGirada later carries them along unchanged.
	void MallaGeo::UVsDeCarasDesde(uint32_t PrimerVertice)
	{
		const size_t N = std::min({Posiciones.size(), Normales.size(), UVs.size(), Tangentes.size()});
		for (size_t V = PrimerVertice; V < N; ++V)
		{
			const Vector3f& P = Posiciones[V];
			const Vector3f& Nv = Normales[V];
			const float AX = std::abs(Nv.X), AY = std::abs(Nv.Y), AZ = std::abs(Nv.Z);
			if (AZ >= AX && AZ >= AY) UVs[V] = {P.X * 0.01f, P.Y * 0.01f}, Tangentes[V] = {1, 0, 0};
			else if (AX > AY) UVs[V] = {P.Y * 0.01f, P.Z * 0.01f}, Tangentes[V] = {0, 1, 0};
			else UVs[V] = {P.X * 0.01f, P.Z * 0.01f}, Tangentes[V] = {1, 0, 0};
		}
	}

	// Splits the mesh into one mesh per surface kind, with a triangle's kind taken from its first
	// corner. Vertices used by several kinds are copied into each part. The kind is returned
	// beside the mesh, whose own Superficies stays empty.
	std::vector<std::pair<uint8_t, MallaGeo>> MallaGeo::PartirPorSuperficie() const
	{
		std::vector<std::pair<uint8_t, MallaGeo>> Partes;
		const size_t NT = NumTriangulos();
		if (NT == 0) return Partes;
		const uint32_t N = NumVertices();
		// Triangles bucketed by kind in one pass (a counting sort over 256 slots), in their order.
		std::vector<uint32_t> Inicio(257, 0);
		// Counts go one slot up, so after the running sum Inicio[K] is where kind K starts and
		// Inicio[K + 1] where it ends. Kinds 2, 0, 2 give kind 0 the range 0 to 1 and kind 2 the
		// range 1 to 3.
		for (size_t T = 0; T < NT; ++T) ++Inicio[size_t(SuperficieDe(Indices[T * 3])) + 1];
		for (size_t K = 0; K < 256; ++K) Inicio[K + 1] += Inicio[K];
		std::vector<uint32_t> Orden(NT);
		{
			// A working copy that advances as triangles are placed; Inicio itself is still needed
			// below. Here the kinds 2, 0, 2 come out in the order 1, 0, 2.
			std::vector<uint32_t> Siguiente(Inicio.begin(), Inicio.end() - 1);
			for (size_t T = 0; T < NT; ++T) Orden[Siguiente[SuperficieDe(Indices[T * 3])]++] = uint32_t(T);
		}
		// Unmarked (255) drawn first, then the kinds rising.
		std::vector<int32_t> Tipos;
		if (Inicio[256] > Inicio[255]) Tipos.push_back(SinSuperficie);
		for (int32_t K = 0; K < 255; ++K)
			if (Inicio[size_t(K) + 1] > Inicio[size_t(K)]) Tipos.push_back(K);
		std::vector<uint32_t> Nuevo(N, 0);
		// Records the kind for which Nuevo[V] was last set, so nothing needs clearing between
		// parts. It is 16 bits wide so that -1 differs from all the kinds 0 to 255.
		std::vector<int16_t> Sello(N, -1);
		for (const int32_t K : Tipos)
		{
			MallaGeo M;
			M.Indices.reserve(size_t(Inicio[size_t(K) + 1] - Inicio[size_t(K)]) * 3);
			for (uint32_t I = Inicio[size_t(K)]; I < Inicio[size_t(K) + 1]; ++I)
			{
				const uint32_t* E = &Indices[size_t(Orden[I]) * 3];
				if (E[0] >= N || E[1] >= N || E[2] >= N) continue;
				for (int32_t C = 0; C < 3; ++C)
				{
					const uint32_t V = E[C];
					if (Sello[V] != int16_t(K))
					{
						Sello[V] = int16_t(K);
						Nuevo[V] = M.NumVertices();
						M.Posiciones.push_back(Posiciones[V]);
						// Shorter attribute arrays are tolerated by filling in defaults.
						M.Normales.push_back(V < Normales.size() ? Normales[V] : Vector3f{0, 0, 1});
						M.Tangentes.push_back(V < Tangentes.size() ? Tangentes[V] : Vector3f{1, 0, 0});
						M.UVs.push_back(V < UVs.size() ? UVs[V] : Vector2f{0, 0});
						M.Colores.push_back(V < Colores.size() ? Colores[V] : Blanco);
					}
					M.Indices.push_back(Nuevo[V]);
				}
			}
			// A kind whose triangles were all skipped for bad indices yields no part.
			if (!M.Indices.empty()) Partes.emplace_back(uint8_t(K), std::move(M));
		}
		return Partes;
	}

	ColorLineal color_lineal(uint8_t R, uint8_t G, uint8_t B)
	{
		// Brings a byte to 0..1 and applies a 2.2 power: 128 becomes about 0.22.
		auto Canal = [](uint8_t C) { return std::pow(float(C) * (1.f / 255.f), 2.2f); };
		return {Canal(R), Canal(G), Canal(B), 1.f};
	}

	// Samples a quadratic curve, both ends included. Its control point is the midpoint plus
	// Desvio, so the curve's middle moves by only half of Desvio; a zero Desvio gives evenly
	// spaced points on a straight line.
	std::vector<Vector3f> curva_de_bezier(const Vector3f& Desde, const Vector3f& Hasta, const Vector3f& Desvio, int32_t Puntos)
	{
		std::vector<Vector3f> Curva;
		if (Puntos <= 0) return Curva;
		// A single point is the start: there is no step to divide the curve by.
		if (Puntos == 1)
		{
			Curva.push_back(Desde);
			return Curva;
		}
		const Vector3f K = (Desde + Hasta) / 2.f + Desvio;
		Curva.reserve(size_t(Puntos));
		for (int32_t I = 0; I < Puntos; ++I)
		{
			const float T = float(I) / float(Puntos - 1);
			const float U = 1.f - T;
			Curva.push_back(Desde * (U * U) + K * (2.f * U * T) + Hasta * (T * T));
		}
		return Curva;
	}

	std::vector<float> radios_graduales(float Desde, float Hasta, int32_t N)
	{
		std::vector<float> Radios;
		if (N <= 0) return Radios;
		if (N == 1)
		{
			Radios.push_back(Desde);
			return Radios;
		}
		Radios.reserve(size_t(N));
		// The 0.8 power makes the radius change faster near the start: from 10 to 5 in three
		// steps, the middle one is about 7.1 instead of 7.5. N of 1 returned earlier, so the
		// divisor isn't zero.
		for (int32_t I = 0; I < N; ++I) Radios.push_back(Desde + (Hasta - Desde) * std::pow(float(I) / float(N - 1), 0.8f));
		return Radios;
	}

	// Finds the turn, uniform scale and shift that set a model inside a box, centred in X and Y
	// and resting on its floor.
	void encajar_modelo(EncajeEnCaja& Encaje, const CajaGeo& Modelo, const CajaGeo& Destino, double GiroBase, int32_t CuartosDeVuelta)
	{
		// Brings negative turns into 0..3, since % keeps the sign: -1 becomes 3, or 270 degrees.
		const int32_t Q = ((CuartosDeVuelta % 4) + 4) % 4;
		Encaje.Giro = GiroBase + 90.0 * Q;
		const double Radianes = Encaje.Giro * GradosARadianes;
		const double s = std::sin(Radianes), c = std::cos(Radianes);
		double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
		bool bPrimera = true;
		for (double X : {Modelo.Min.X, Modelo.Max.X})
			for (double Y : {Modelo.Min.Y, Modelo.Max.Y})
			{
				// The turned footprint is measured from its four corners, as both its size and its
				// centre change with the turn.
				const double XG = X * c - Y * s, YG = Y * c + X * s;
				X0 = bPrimera ? XG : std::min(X0, XG);
				X1 = bPrimera ? XG : std::max(X1, XG);
				Y0 = bPrimera ? YG : std::min(Y0, YG);
				Y1 = bPrimera ? YG : std::max(Y1, YG);
				bPrimera = false;
			}
		// The floor of 1e-6 keeps a flat model from dividing by zero.
		const double RX = (Destino.Max.X - Destino.Min.X) / std::max(X1 - X0, 1e-6);
		const double RY = (Destino.Max.Y - Destino.Min.Y) / std::max(Y1 - Y0, 1e-6);
		const double RZ = (Destino.Max.Z - Destino.Min.Z) / std::max(Modelo.Max.Z - Modelo.Min.Z, 1e-6);
		// The tightest side decides: ratios 1, 0.5 and 2 give 0.5. The limits come last, so a
		// model needing less than 0.25 stays larger than the box.
		Encaje.Escala = std::clamp(std::min({RX, RY, RZ}), 0.25, 4.0);
		Encaje.X = (Destino.Min.X + Destino.Max.X) / 2 - (X0 + X1) * Encaje.Escala / 2;
		Encaje.Y = (Destino.Min.Y + Destino.Max.Y) / 2 - (Y0 + Y1) * Encaje.Escala / 2;
		// Lifts the model by its scaled lowest point: Min.Z of -10 at scale 0.5 over a floor at 0
		// gives 5.
		Encaje.Z = Destino.Min.Z - Encaje.Escala * Modelo.Min.Z;
	}
}

namespace mulvo::escena::geo
{
	// Adds a one-sided quad facing Fuera; the corners must go round the edge, in either direction.
	void MallaGeo::CaraOrientada(const Vector3f& A, const Vector3f& B, const Vector3f& C, const Vector3f& D, const ColorLineal& Color,
	                             const Vector3f& Fuera)
	{
		// Crossing the diagonals still gives a normal when the quad is slightly bent or two
		// neighbouring corners coincide. If it vanishes, Fuera is used instead.
		const Vector3f Bruta = Cruz(C - A, D - B);
		Vector3f N = Longitud(Bruta) > 1e-12f ? Bruta / Longitud(Bruta) : Unitario(Fuera, {0, 0, 1});
		if (Punto(N, Fuera) < 0.f) N = N * -1.f;
		const uint32_t V0 = NumVertices();
		for (const Vector3f& P : {A, B, C, D})
		{
			Vertice(P, {P.X / 100.f, P.Z / 100.f}, Color);
			Normales.back() = N;
		}
		Triangulo(V0, V0 + 1, V0 + 2, N);
		Triangulo(V0, V0 + 2, V0 + 3, N);
	}

	// Adds two wheels and the axle between them. The centres are at height 46, equal to the
	// radius, so the wheels touch zero, and MedioAncho reaches the middle of a wheel 14 wide.
	void MallaGeo::ParDeRuedas(float X, float MedioAncho)
	{
		const ColorLineal Color = color_lineal(52, 50, 48);
		for (const float Lado : {-1.f, 1.f})
		{
			const uint32_t V0 = NumVertices();
			TuboGeo Rueda;
			const float Y = Lado * MedioAncho;
			// With no Desvio this is a straight line of three points, one for each radius below.
			Rueda.Eje = curva_de_bezier({X, Y - 7.f, 46.f}, {X, Y + 7.f, 46.f}, {0, 0, 0}, 3);
			Rueda.Radios = {46.f, 46.f, 46.f};
			Rueda.Lados = 10;
			Rueda.Sombra = 0.f;
			Tubo(Rueda);
			// Tints only the vertices added since V0; the axle receives the colour directly.
			TenirDesde(V0, Color);
		}
		Cilindro({X, -MedioAncho, 46.f}, {X, MedioAncho, 46.f}, 8.f, 8.f, Color, 6);
	}
}
