/*
 * Builds the models of junction signs, traffic lights and pedestrian lights, and merges placed
 * copies into a fixed set of meshes. Each model is made once, on first use, as separate pieces, so
 * that parts needing their own material can go to their own mesh. In Mallas, 0 takes the posts and
 * housings, 1 to 5 the sign faces by shape, 6 the painted marks, 7 to 12 the vehicle lenses and 13
 * to 18 the pedestrian figures. Models stand at the origin and face +x; the Anadir methods turn
 * and place them.
 */
#include "Urbanismo/mallas_de_senalizacion.h"

#include "RedVial/forma_de_senal.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::MallaGeo;
		using geo::Vector3f;

		const ColorLineal& gris()
		{
			static const ColorLineal G = geo::color_lineal(170, 172, 170);
			return G;
		}
		const ColorLineal& negro()
		{
			static const ColorLineal N = geo::color_lineal(28, 30, 30);
			return N;
		}

		// A disc of 16 rim vertices facing +x at X, mapped onto the unit square.
		void lente(MallaGeo& M, float X, float C)
		{
			// The centre vertex comes first, so the rim is V + 1 to V + 16.
			const uint32_t V = M.Vertice({X, 0, C}, {0.5f, 0.5f}, geo::Blanco);
			for (int32_t I = 0; I < 16; ++I)
			{
				const float A = float(I) * 22.5f * 0.017453292f;
				M.Vertice({X, 10 * std::cos(A), C + 10 * std::sin(A)}, {0.5f + 0.5f * std::cos(A), 0.5f - 0.5f * std::sin(A)}, geo::Blanco);
			}
			// The remainder closes the disc: the last triangle joins V + 16 back to V + 1.
			for (uint32_t I = 0; I < 16; ++I) M.Triangulo(V, V + 1 + I, V + 1 + (I + 1) % 16, {1, 0, 0});
			for (uint32_t K = V; K < M.NumVertices(); ++K) M.Normales[K] = {1, 0, 0};
		}

		// A white figure of boxes between x = 17.5 and 18.1, its normals turned to +x.
		void figura(MallaGeo& M, float F, bool Andando)
		{
			const uint32_t V = M.NumVertices();
			M.Caja({17.5f, -2.5f, F + 6}, {18.1f, 2.5f, F + 11}, geo::Blanco);
			M.Caja({17.5f, -3.5f, F - 3}, {18.1f, 3.5f, F + 5}, geo::Blanco);
			if (Andando)
			{
				M.Caja({17.5f, -6, F - 11}, {18.1f, -1.5f, F - 3}, geo::Blanco);
				M.Caja({17.5f, 1.5f, F - 11}, {18.1f, 6, F - 3}, geo::Blanco);
			}
			else M.Caja({17.5f, -3, F - 11}, {18.1f, 3, F - 3}, geo::Blanco);
			// Only the vertices added since V are touched. All box sides get the front normal, so
			// the figure is shaded as one flat sign.
			for (uint32_t K = V; K < M.NumVertices(); ++K) M.Normales[K] = {1, 0, 0};
		}

		// A face of a junction sign: a flat fan over the outline at X, its centre E x S + 200 high,
		// facing Normal, texture coordinates from the outline (flipped upright on the front face).
		void cara_de_senal(MallaGeo& M, const std::vector<PuntoDeCartel>& C, float S, float X, float E, const Vector3f& Normal,
		                   const ColorLineal& Color, bool Frente)
		{
			// Outline x runs against mesh y, so the face reads the right way round when seen from
			// +x. With S 60, the outline point (0, 0.5) lands at y 30, z 230.
			const auto en = [&](double Px, double Py) { return Vector3f{X, float(0.5 - Px) * S, float(Py) * S + 200}; };
			const uint32_t V = M.Vertice(en(0.5, E), Frente ? geo::Vector2f{0.5f, 1 - E} : geo::Vector2f{0.5f, E}, Color);
			for (const PuntoDeCartel& P : C)
				M.Vertice(en(P.X, P.Y), Frente ? geo::Vector2f{float(P.X), float(1 - P.Y)} : geo::Vector2f{float(P.X), float(P.Y)}, Color);
			const uint32_t N = uint32_t(C.size());
			// A fan from one centre covers the outline properly only if every edge can be seen
			// from that centre; E sets its height for the shape.
			for (uint32_t I = 0; I < N; ++I) M.Triangulo(V, V + 1 + I, V + 1 + (I + 1) % N, Normal);
			for (uint32_t K = V; K < M.NumVertices(); ++K) M.Normales[K] = Normal;
		}

		PiezasDeSenal senal_de_cruce(uint8_t Forma)
		{
			PiezasDeSenal P;
			// Shape 1 is larger and has its fan centre higher: 0.644 x 70 + 200 = 245.08, against
			// 230 for the others.
			const float S = Forma == 1 ? 70.f : 60.f, E = Forma == 1 ? 0.644f : 0.5f;
			P[0].Cilindro({0, 0, 0}, {0, 0, S + 195}, 3, 3, gris(), 10);
			const std::vector<PuntoDeCartel> C = contorno_de_senal(Forma);
			// Front and back lie 1 apart and both clear the post, whose radius is 3. The front
			// goes alone into P[1]; the grey back and rim stay with the post.
			cara_de_senal(P[1], C, S, 4.5f, E, {1, 0, 0}, geo::Blanco, true);
			cara_de_senal(P[0], C, S, 3.5f, E, {-1, 0, 0}, gris(), false);
			for (size_t I = 0; I < C.size(); ++I)
			{
				const PuntoDeCartel& A = C[I];
				const PuntoDeCartel& B = C[(I + 1) % C.size()];
				const double Dx = A.X - B.X, Dy = A.Y - B.Y, L = std::hypot(Dx, Dy);
				// The edge turned by a right angle, in mesh axes. It points outwards when the
				// outline runs counterclockwise; for a bottom edge from (0, 0) to (1, 0) it is (0,
				// 0, -1). An edge without length gets an upward normal instead of a division by
				// zero.
				const Vector3f N = L > 1e-12 ? Vector3f{0, float(Dy / L), float(Dx / L)} : Vector3f{0, 0, 1};
				const auto en = [&](float X, const PuntoDeCartel& Q) { return Vector3f{X, float(0.5 - Q.X) * S, float(Q.Y) * S + 200}; };
				// Four new vertices per edge keep the corners hard, as none is shared with the
				// next edge.
				const uint32_t V = P[0].Vertice(en(3.5f, A), {0, 0}, gris());
				P[0].Vertice(en(3.5f, B), {1, 0}, gris());
				P[0].Vertice(en(4.5f, B), {1, 1}, gris());
				P[0].Vertice(en(4.5f, A), {0, 1}, gris());
				for (uint32_t K = V; K < V + 4; ++K) P[0].Normales[K] = N;
				P[0].Triangulo(V, V + 1, V + 2, N);
				P[0].Triangulo(V, V + 2, V + 3, N);
			}
			P[0].CalcularTangentes();
			P[1].CalcularTangentes();
			return P;
		}

		void anadir(MallaGeo& Destino, const MallaGeo& Pieza, const geo::Vector3d& Posicion, double Rumbo)
		{
			Destino.AnadirPieza(Pieza, Posicion, Rumbo);
		}
	}

	const PiezasDeSemaforo& modelo_de_semaforo()
	{
		static const PiezasDeSemaforo P = [] {
			PiezasDeSemaforo M;
			M[0].Cilindro({0, 0, 0}, {0, 0, 262}, 5.5f, 5, gris(), 12);
			M[1].Caja({3, -16, 262}, {19, 16, 358}, negro());
			// Lens centres from top to bottom; the lens pieces 2, 3 and 4 follow this order.
			const float Centros[3] = {338, 310, 282};
			for (size_t K = 0; K < 3; ++K)
			{
				M[1].Caja({19, -12, Centros[K] + 9}, {31, 12, Centros[K] + 11}, negro());
				// Half a unit in front of the housing, whose face is at 19, so the two surfaces do
				// not coincide.
				lente(M[2 + K], 19.5f, Centros[K]);
			}
			for (MallaGeo& G : M) G.CalcularTangentes();
			return M;
		}();
		return P;
	}

	const PiezasDeSemaforo& modelo_de_semaforo_de_peatones()
	{
		static const PiezasDeSemaforo P = [] {
			PiezasDeSemaforo M;
			M[0].Cilindro({0, 0, 0}, {0, 0, 190}, 5, 4.5f, gris(), 12);
			M[1].Caja({3, -14, 188}, {17, 14, 248}, negro());
			// The standing figure is above and the walking one below. Piece 3 stays empty, which
			// keeps the five-piece layout of the vehicle light.
			figura(M[2], 232, false);
			figura(M[4], 204, true);
			for (const float F : {232.f, 204.f}) M[1].Caja({17, -11, F + 12}, {27, 11, F + 13.5f}, negro());
			for (MallaGeo& G : M) G.CalcularTangentes();
			return M;
		}();
		return P;
	}

	const PiezasDeSenal& modelo_de_senal_de_cruce(uint8_t Forma)
	{
		static const std::array<PiezasDeSenal, 5> Modelos = {senal_de_cruce(0), senal_de_cruce(1), senal_de_cruce(2), senal_de_cruce(3),
		                                                     senal_de_cruce(4)};
		return Modelos[Forma < 5 ? Forma : 4];
	}

	void MallasDeSenalizacion::AnadirMarca(const geo::Vector3d& P0, const geo::Vector3d& P1, const geo::Vector3d& P2, const geo::Vector3d& P3)
	{
		// The corners must go round the quad in order, since it is split along P0 to P2.
		MallaGeo& M = Mallas[6];
		const auto f = [](const geo::Vector3d& P) { return Vector3f{float(P.X), float(P.Y), float(P.Z)}; };
		const uint32_t V = M.Vertice(f(P0), {0, 0}, geo::Blanco);
		M.Vertice(f(P1), {1, 0}, geo::Blanco);
		M.Vertice(f(P2), {1, 1}, geo::Blanco);
		M.Vertice(f(P3), {0, 1}, geo::Blanco);
		M.Triangulo(V, V + 1, V + 2, {0, 0, 1});
		M.Triangulo(V, V + 2, V + 3, {0, 0, 1});
		++Marcas;
	}

	void MallasDeSenalizacion::AnadirSenal(uint8_t Forma, const geo::Vector3d& Posicion, double Rumbo)
	{
		// The model lookup would turn a larger shape into 4, but 1 + Forma would then point past
		// the sign meshes.
		if (Forma > 4) return;
		const PiezasDeSenal& P = modelo_de_senal_de_cruce(Forma);
		anadir(Mallas[0], P[0], Posicion, Rumbo);
		anadir(Mallas[1 + Forma], P[1], Posicion, Rumbo);
		++Senales;
	}

	void MallasDeSenalizacion::AnadirSemaforo(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo)
	{
		const PiezasDeSemaforo& P = modelo_de_semaforo();
		anadir(Mallas[0], P[0], Posicion, Rumbo);
		anadir(Mallas[0], P[1], Posicion, Rumbo);
		// Group 0 has its own three lens meshes; all other groups share the second three. The
		// middle lens of group 0 goes to mesh 8.
		const size_t Base = Grupo == 0 ? 7 : 10;
		for (size_t K = 0; K < 3; ++K) anadir(Mallas[Base + K], P[2 + K], Posicion, Rumbo);
		++Semaforos;
	}

	void MallasDeSenalizacion::AnadirSemaforoDePeatones(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo)
	{
		const PiezasDeSemaforo& P = modelo_de_semaforo_de_peatones();
		anadir(Mallas[0], P[0], Posicion, Rumbo);
		anadir(Mallas[0], P[1], Posicion, Rumbo);
		const size_t Base = Grupo == 0 ? 13 : 16;
		// K = 1 adds the empty piece, so meshes 14 and 17 get no geometry from here.
		for (size_t K = 0; K < 3; ++K) anadir(Mallas[Base + K], P[2 + K], Posicion, Rumbo);
		++Semaforos;
	}
}
