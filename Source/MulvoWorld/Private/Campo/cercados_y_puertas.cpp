/*
 * Builds the meshes of farm boundaries from line segments: stones set apart, stone walls and
 * post-and-wire fences, with gates in the longer walls and fences. cercado_con_puertas empties the
 * output, splits each long segment round a gap and sends the pieces to tramo_de_cercado, which
 * takes ground heights from the Suelo sampler. Geometry is sorted into meshes by material.
 * Positions and sizes stay in millimetres until en_motor scales each vertex, and the irregular
 * parts come from hashes of coordinates, so they repeat at every build.
 */
#include "Campo/cercados_y_puertas.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Mm = 0.1; // engine units per millimetre
		constexpr geo::ColorLineal Alambre{0.18f, 0.17f, 0.16f, 1.f};

		geo::Vector3f en_motor(double X, double Y, double Z) { return {float(X * Mm), float(Y * Mm), float(Z * Mm)}; }

		// Texture length of an edge: horizontal run plus height difference, not the slope length.
		// An edge 2000 long that rises 100 gives 21.
		double largo_de_borde(const geo::Vector3d& A, const geo::Vector3d& B)
		{
			return (std::hypot(B.X - A.X, B.Y - A.Y) + std::abs(B.Z - A.Z)) * 0.01;
		}
	}

	// The four points must go round the quad in order, since it is split along the diagonal from
	// the first to the third. Each face has its own vertices and so its own texture coordinates, S
	// along the first edge and T along the second.
	void geo::cara_de_lista(MallaGeo& M, const Vector3d (&P)[4], const Vector3f& Hacia, double S, double T)
	{
		const geo::Vector2f UV[4] = {{0.f, 0.f}, {float(S), 0.f}, {float(S), float(T)}, {0.f, float(T)}};
		uint32_t I[4];
		for (int K = 0; K < 4; ++K) I[K] = M.Vertice(en_motor(P[K].X, P[K].Y, P[K].Z), UV[K], geo::Blanco);
		M.Triangulo(I[0], I[1], I[2], Hacia);
		M.Triangulo(I[0], I[2], I[3], Hacia);
	}

	// Wb and Wt are half widths at base and top, so a smaller Wt makes the sides lean in. Each end
	// has its own base and top height, which lets a block follow a slope. The underside gets no
	// face.
	void bloque_entre_puntos(geo::MallaGeo& M, double Ax, double Ay, double Bx, double By, double Wb, double Wt, double BaseA, double TechoA,
	                         double BaseB, double TechoB, const geo::ColorLineal& Color)
	{
		// The floor of 1 keeps the division defined when both points coincide.
		const double L = std::max(1.0, std::hypot(Bx - Ax, By - Ay));
		const double Ux = (Bx - Ax) / L, Uy = (By - Ay) / L, Nx = -Uy, Ny = Ux;
		const auto p = [](double X, double Y, double Z) { return geo::Vector3d{X, Y, Z}; };
		// Base and top corners on each side.
		const geo::Vector3d A0 = p(Ax + Nx * Wb, Ay + Ny * Wb, BaseA), B0 = p(Bx + Nx * Wb, By + Ny * Wb, BaseB);
		const geo::Vector3d B1 = p(Bx + Nx * Wt, By + Ny * Wt, TechoB), A1 = p(Ax + Nx * Wt, Ay + Ny * Wt, TechoA);
		const geo::Vector3d C0 = p(Ax - Nx * Wb, Ay - Ny * Wb, BaseA), D0 = p(Bx - Nx * Wb, By - Ny * Wb, BaseB);
		const geo::Vector3d D1 = p(Bx - Nx * Wt, By - Ny * Wt, TechoB), C1 = p(Ax - Nx * Wt, Ay - Ny * Wt, TechoA);
		const uint32_t Primero = M.NumVertices();
		const auto lado = [&](const geo::Vector3d (&Q)[4], geo::Vector3f Hacia) { geo::cara_de_lista(M, Q, Hacia, largo_de_borde(Q[0], Q[1]), largo_de_borde(Q[1], Q[2])); };
		lado({A0, B0, B1, A1}, {float(Nx), float(Ny), 0.f});
		lado({D0, C0, C1, D1}, {float(-Nx), float(-Ny), 0.f});
		lado({A1, B1, D1, C1}, {0.f, 0.f, 1.f});
		lado({C0, A0, A1, C1}, {float(-Ux), float(-Uy), 0.f});
		lado({B0, D0, D1, B1}, {float(Ux), float(Uy), 0.f});
		// The faces are written in white. Only the vertices added since Primero are tinted, so
		// earlier pieces in the same mesh keep their colour.
		M.TenirDesde(Primero, Color);
	}

	// Six side faces and no caps; Radio reaches to the corners.
	void poste_hexagonal(geo::MallaGeo& M, double X, double Y, double Radio, double Base, double Techo, const geo::ColorLineal& Color)
	{
		const double V = (Techo - Base) * 0.001;
		for (int K = 0; K < 6; ++K)
		{
			const double A0 = K * M_PI / 3.0, A1 = (K + 1) * M_PI / 3.0, Am = (A0 + A1) * 0.5;
			const float U0 = float(K) * 0.05f, U1 = float(K + 1) * 0.05f;
			const uint32_t I0 = M.Vertice(en_motor(X + Radio * std::cos(A0), Y + Radio * std::sin(A0), Base), {U0, 0.f}, Color);
			const uint32_t I1 = M.Vertice(en_motor(X + Radio * std::cos(A1), Y + Radio * std::sin(A1), Base), {U1, 0.f}, Color);
			const uint32_t I2 = M.Vertice(en_motor(X + Radio * std::cos(A1), Y + Radio * std::sin(A1), Techo), {U1, float(V)}, Color);
			const uint32_t I3 = M.Vertice(en_motor(X + Radio * std::cos(A0), Y + Radio * std::sin(A0), Techo), {U0, float(V)}, Color);
			const geo::Vector3f Fuera{float(std::cos(Am)), float(std::sin(Am)), 0.f};
			M.Triangulo(I0, I1, I2, Fuera);
			M.Triangulo(I0, I2, I3, Fuera);
		}
	}

	// O is half the width, added on one side and taken off on the other. The same four vertices
	// serve two facings, so the strip shows from both sides.
	void geo::tabla_de_dos_caras(MallaGeo& M, const Vector3d& A, const Vector3d& B, const Vector3d& O, const Vector3f& Hacia)
	{
		const uint32_t I1 = M.Vertice(en_motor(A.X - O.X, A.Y - O.Y, A.Z - O.Z), {0.f, 0.f}, Blanco);
		const uint32_t I2 = M.Vertice(en_motor(B.X - O.X, B.Y - O.Y, B.Z - O.Z), {1.f, 0.f}, Blanco);
		const uint32_t I3 = M.Vertice(en_motor(B.X + O.X, B.Y + O.Y, B.Z + O.Z), {1.f, 1.f}, Blanco);
		const uint32_t I4 = M.Vertice(en_motor(A.X + O.X, A.Y + O.Y, A.Z + O.Z), {0.f, 1.f}, Blanco);
		const Vector3f Contra{-Hacia.X, -Hacia.Y, -Hacia.Z};
		M.Triangulo(I1, I2, I3, Hacia);
		M.Triangulo(I1, I3, I4, Hacia);
		M.Triangulo(I1, I2, I3, Contra);
		M.Triangulo(I1, I3, I4, Contra);
	}

	void tramo_de_cercado(MallasDeCercado& S, const LindeDeFinca& T, const MuestreoDeCercado& Suelo)
	{
		const double Dx = T.X1 - T.X0, Dy = T.Y1 - T.Y0, L = std::hypot(Dx, Dy);
		// Stretches under half a metre get nothing, which also keeps L away from zero in the
		// divisions below.
		if (L < 500.0) return;
		const auto punto = [&](double F, double& X, double& Y) { X = T.X0 + Dx * F; Y = T.Y0 + Dy * F; };
		switch (uint8_t(T.Clase))
		{
		case 1:
		{
			// One stone per 50 m, each in the middle of its share: 120 m gives 2 stones, at 30 m
			// and 90 m.
			const int64_t N = std::max<int64_t>(1, int64_t(L * 0.00002));
			for (int64_t I = 0; I < N; ++I)
			{
				double X, Y;
				punto((double(I) + 0.5) / double(N), X, Y);
				const double G = Suelo(X, Y);
				bloque_entre_puntos(S.Piedra, X - 125, Y, X + 125, Y, 125, 110, G - 100, G + 500, G - 100, G + 480, geo::Blanco);
			}
			break;
		}
		case 3:
		{
			const int64_t N = std::max<int64_t>(1, int64_t(L * 0.0005));
			for (int64_t I = 0; I < N; ++I)
			{
				double X0, Y0, X1, Y1;
				punto(double(I) / double(N), X0, Y0);
				punto(double(I + 1) / double(N), X1, Y1);
				const double G0 = Suelo(X0, Y0), G1 = Suelo(X1, Y1);
				// The hash of the start point adds 0 to 199 mm to each end's top of 950, for an
				// uneven crest that stays the same between builds.
				const uint64_t R = mezcla64(como_u64(std::llround(7.0 * X0 + Y0)));
				bloque_entre_puntos(S.Piedra, X0, Y0, X1, Y1, 300, 225, G0 - 150, G0 + 950 + double(R % 200), G1 - 150,
				                    G1 + 950 + double((R >> 8) % 200), geo::Blanco);
			}
			break;
		}
		case 2:
		case 4:
		{
			const bool Metal = T.Clase == 4;
			geo::MallaGeo& Postes = Metal ? S.Galvanizado : S.Madera;
			// Rounding down makes bays of 3 m or more once the stretch reaches 3 m: 7 m gives 2
			// bays of 3.5 m and 3 posts.
			const int64_t N = std::max<int64_t>(1, int64_t(L / 3000.0));
			const double Ux = Dx / L, Uy = Dy / L, Nx = -Uy, Ny = Ux, Grosor = Metal ? 4.0 : 2.5;
			for (int64_t I = 0; I <= N; ++I)
			{
				double X, Y;
				punto(double(I) / double(N), X, Y);
				const double Z = Suelo(X, Y);
				poste_hexagonal(Postes, X, Y, Metal ? 25 : 40, Z - 200, Z + 1400, geo::Blanco);
				// Wires run back to the previous post, so the first post has none to hang.
				if (I == 0) continue;
				double Xa, Ya;
				punto(double(I - 1) / double(N), Xa, Ya);
				const double Za = Suelo(Xa, Ya);
				for (const double H : {350.0, 650.0, 950.0, 1250.0})
				{
					const geo::Vector3d A{Xa, Ya, Za + H}, B{X, Y, Z + H - 15};
					// Each wire is two crossed ribbons, one upright and one flat, so it has width
					// from the side and from above.
					geo::tabla_de_dos_caras(S.Liso, A, B, {0, 0, Grosor}, {float(Nx), float(Ny), 0.f});
					geo::tabla_de_dos_caras(S.Liso, A, B, {Nx * Grosor, Ny * Grosor, 0}, {0.f, 0.f, 1.f});
				}
				// Metal fences also get 19 thin uprights per bay, cutting it into 20 equal parts.
				// Their feet follow the line between the ground heights at the two posts.
				if (Metal)
					for (int K = 1; K <= 19; ++K)
					{
						const double F = K * 0.05;
						const double Base = Za + (Z - Za) * F;
						poste_hexagonal(S.Liso, Xa + (X - Xa) * F, Ya + (Y - Ya) * F, 3, Base + 350, Base + 1250, Alambre);
					}
			}
			break;
		}
		default: break;
		}
	}

	// The leaf hangs at P and turns by Apertura radians; Q only gives the closed direction and the
	// width. It stays level at the height Z of the hinge side.
	void hoja_de_puerta(MallasDeCercado& S, double Px, double Py, double Qx, double Qy, double Z, double Apertura, bool Metalica, double Alto)
	{
		const double D = std::hypot(Qx - Px, Qy - Py);
		const double Th = std::atan2(Qy - Py, Qx - Px) + Apertura;
		const double C = std::cos(Th), Sn = std::sin(Th);
		// The leaf keeps 60 mm clear at each end, so an opening of 1200 holds bars of 1080.
		const double Sx = Px + 60 * C, Sy = Py + 60 * Sn, Ex = Px + (D - 60) * C, Ey = Py + (D - 60) * Sn;
		const double W = Metalica ? 22 : 30, V = Metalica ? 22 : 70;
		geo::MallaGeo& M = Metalica ? S.Galvanizado : S.Madera;
		const int N = Metalica ? 5 : 4;
		for (int I = 0; I < N; ++I)
		{
			// Bars are spread evenly from 250 above Z to 100 below Alto: with Alto 1100, four
			// wooden bars sit at 250, 500, 750 and 1000.
			const double Cz = Z + 250 + I * (Alto - 350) / double(N - 1);
			bloque_entre_puntos(M, Sx, Sy, Ex, Ey, W, W, Cz - V, Cz + V, Cz - V, Cz + V, geo::Blanco);
		}
		for (const auto& [X, Y] : {std::pair{Sx, Sy}, std::pair{Ex, Ey}})
			bloque_entre_puntos(M, X, Y, X + 50 * C, Y + 50 * Sn, W, W, Z + 200, Z + Alto, Z + 200, Z + Alto, geo::Blanco);
		bloque_entre_puntos(M, Sx, Sy, Ex, Ey, 0.8 * W, 0.8 * W, Z + 260, Z + 320, Z + Alto - 120, Z + Alto - 60, geo::Blanco);
	}

	void liberar_mallas_de_cercado(MallasDeCercado& S)
	{
		// Swapped out, so the memory goes now and not at the next build.
		S = MallasDeCercado{};
	}

	void cercado_con_puertas(MallasDeCercado& S, const std::vector<LindeDeFinca>& Lindes, const MuestreoDeCercado& Suelo, int32_t Ano)
	{
		liberar_mallas_de_cercado(S);
		for (const LindeDeFinca& T : Lindes)
		{
			const double Dx = T.X1 - T.X0, Dy = T.Y1 - T.Y0, L = std::hypot(Dx, Dy);
			// Classes 0 and 1, and segments under 12 m, go through whole and get no gate.
			if (uint8_t(T.Clase) <= 1 || L < 12000.0)
			{
				tramo_de_cercado(S, T, Suelo);
				continue;
			}
			const uint64_t R = mezcla64(como_u64(std::llround(3.0 * T.X0 + 7.0 * T.Y0 + T.X1)) ^ 0x9A7E5u);
			const bool Ancha = L >= 25000.0;
			// E is half the opening: 4 m wide on segments of 25 m or more, 1.2 m on the rest.
			const double E = Ancha ? 2000.0 : 600.0;
			// The centre falls between 0.33 and 0.67 of the length. On the shortest gated segment,
			// 12 m, that leaves at least 3.3 m of fence on each side.
			const double Mid = (double(R % 1000) * 0.00034 + 0.33) * L;
			// Higher bits of the same hash leave about one gate in five open.
			const bool Abierta = (R >> 12) % 5 == 0;
			const double Ux = Dx / L, Uy = Dy / L;
			const double G0x = T.X0 + Dx * (Mid - E) / L, G0y = T.Y0 + Dy * (Mid - E) / L;
			const double G1x = T.X0 + Dx * (Mid + E) / L, G1y = T.Y0 + Dy * (Mid + E) / L;
			tramo_de_cercado(S, LindeDeFinca{T.X0, T.Y0, G0x, G0y, T.Clase}, Suelo);
			tramo_de_cercado(S, LindeDeFinca{G1x, G1y, T.X1, T.Y1, T.Clase}, Suelo);
			for (const auto& [X, Y] : {std::pair{G0x, G0y}, std::pair{G1x, G1y}})
			{
				const double G = Suelo(X, Y);
				if (T.Clase == 3)
					bloque_entre_puntos(S.Piedra, X - 300 * Ux, Y - 300 * Uy, X + 300 * Ux, Y + 300 * Uy, 300, 280, G - 150, G + 1350, G - 150, G + 1350,
					                    geo::Blanco);
				else if (Ano < 1975)
					poste_hexagonal(S.Madera, X, Y, 75, G - 300, G + 1600, geo::Blanco);
				else
					poste_hexagonal(S.Galvanizado, X, Y, 45, G - 300, G + 1600, geo::Blanco);
			}
			hoja_de_puerta(S, G0x, G0y, G1x, G1y, Suelo(G0x, G0y), Abierta ? 1.3 : 0.0, Ano >= 1975, Ancha ? 1250.0 : 1100.0);
			// The gate is recorded by the centre of its opening, in millimetres, and the unit
			// direction of the boundary.
			S.Puertas.push_back(PuertaDeCercado{T.X0 + Dx * Mid / L, T.Y0 + Dy * Mid / L, Ux, Uy, uint8_t(Ancha)});
		}
	}
}
