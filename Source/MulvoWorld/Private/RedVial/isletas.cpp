/*
 * Builds the kerbed grass islands of roundabouts: a whole disc with a tree, or two halves with a
 * straight passage between them. Both are modelled flat around height zero, then lifted vertex by
 * vertex with the height function, and get their tangents last, once the shape is final. That
 * function can come from the junction's own paved outline.
 */
#include "RedVial/isletas.h"

#include "RedVial/altura_en_abanico.h"

#include <cmath>
#include <memory>

namespace mulvo::escena
{
	using geo::MallaGeo;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		constexpr Vector3f Arriba{0, 0, 1};

		struct Colores
		{
			geo::ColorLineal Bordillo = geo::color_lineal(176, 172, 164);
			geo::ColorLineal Cesped = geo::color_lineal(92, 132, 64);
			geo::ColorLineal Tronco = geo::color_lineal(104, 88, 70);
			geo::ColorLineal Copa = geo::color_lineal(98, 118, 72);
		};

		Vector3f horizontal_unitario(Vector2f V)
		{
			return geo::Unitario({V.X, V.Y, 0}, {1, 0, 0});
		}

		// One kerb piece between two outer points (face out, from 10 below to 25 above) and its
		// top over to the inner points.
		void bordillo(MallaGeo& M, Vector2f O0, Vector2f O1, Vector2f I0, Vector2f I1, const Vector3f& Fuera, const geo::ColorLineal& Color)
		{
			static constexpr Vector2f UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
			const uint32_t F = M.NumVertices();
			const Vector3f Cara[4] = {{O0.X, O0.Y, -10.f}, {O1.X, O1.Y, -10.f}, {O1.X, O1.Y, 25.f}, {O0.X, O0.Y, 25.f}};
			for (int K = 0; K < 4; ++K) M.Vertice(Cara[K], UV[K], Color);
			M.Triangulo(F, F + 1, F + 2, Fuera);
			M.Triangulo(F, F + 2, F + 3, Fuera);
			// The top gets four vertices of its own instead of sharing the upper edge of the face,
			// as the two look in different directions.
			const uint32_t T = M.NumVertices();
			const Vector3f Techo[4] = {{O0.X, O0.Y, 25.f}, {O1.X, O1.Y, 25.f}, {I1.X, I1.Y, 25.f}, {I0.X, I0.Y, 25.f}};
			for (int K = 0; K < 4; ++K) M.Vertice(Techo[K], UV[K], Color);
			M.Triangulo(T, T + 1, T + 2, Arriba);
			M.Triangulo(T, T + 2, T + 3, Arriba);
		}

		// Grass at 22 fanned from Centro over the ring; Cerrar joins the last point back to the first.
		void cesped(MallaGeo& M, Vector2f Centro, const std::vector<Vector2f>& Anillo, bool Cerrar, const geo::ColorLineal& Color)
		{
			const uint32_t C = M.Vertice({Centro.X, Centro.Y, 22.f}, {0.5f, 0.5f}, Color);
			for (const Vector2f& P : Anillo) M.Vertice({P.X, P.Y, 22.f}, {0, 0}, Color);
			const uint32_t N = uint32_t(Anillo.size());
			// Written as J + 1 < N because N is unsigned: N - 1 would wrap round on an empty ring.
			for (uint32_t J = 0; J + 1 < N; ++J) M.Triangulo(C, C + 1 + J, C + 2 + J, Arriba);
			if (Cerrar && N > 0) M.Triangulo(C, C + N, C + 1, Arriba);
		}

		// The ground height is added to each vertex, so the kerb still stands 25 above the road
		// and the grass 22 wherever the ground slopes. Without a function the mesh stays flat.
		void seguir_el_suelo(MallaGeo& M, const AlturaDeIsleta& Altura)
		{
			if (!Altura) return;
			for (Vector3f& P : M.Posiciones) P.Z += Altura(P.X, P.Y);
		}
	}

	AlturaDeIsleta altura_de_isleta(const GlorietaEnCelda& G)
	{
		// The junction's paved surface as a fan round its centre, in the island's frame (its placing point).
		auto Abanico = std::make_shared<AbanicoPavimentado>();
		Abanico->OrigenX = G.X, Abanico->OrigenY = G.Y;
		Abanico->AlturaBase = G.Z;
		Abanico->AlturaDelCentro = G.CentroDelContorno.Z;
		Abanico->CentroX = G.CentroDelContorno.X - G.X, Abanico->CentroY = G.CentroDelContorno.Y - G.Y;
		Abanico->Contorno.reserve(G.Contorno.size());
		// X and Y become offsets from the placing point, while Z stays as it is and AlturaBase
		// carries the island's own height.
		for (const PuntoMm& P : G.Contorno) Abanico->Contorno.push_back({P.X - G.X, P.Y - G.Y, P.Z});
		return [Abanico](const float& U, const float& V) -> float {
			AlturaEnAbanico F = altura_en_abanico(*Abanico);
			F.PorSectores = true;
			return F(U, V);
		};
	}

	MallaGeo isleta_de_glorieta(float R, const AlturaDeIsleta& Altura)
	{
		MallaGeo M;
		const Colores C;
		std::vector<Vector2f> Fuera, Dentro;
		Fuera.reserve(41);
		Dentro.reserve(41);
		for (int K = 0; K <= 40; ++K)
		{
			// Steps of 9 degrees; K = 40 comes back to the start, hence 41 points for 40 kerb
			// pieces.
			const double A = K * Pi / 20.0;
			const float Co = float(std::cos(A)), Se = float(std::sin(A));
			Fuera.push_back({R * Co, R * Se});
			// The kerb is 30 wide, so R has to be larger than that for the inner ring to keep its
			// direction.
			Dentro.push_back({(R - 30.f) * Co, (R - 30.f) * Se});
		}
		for (int K = 0; K < 40; ++K)
			bordillo(M, Fuera[K], Fuera[K + 1], Dentro[K], Dentro[K + 1],
			         horizontal_unitario({Fuera[K].X + Fuera[K + 1].X, Fuera[K].Y + Fuera[K + 1].Y}), C.Bordillo);
		// The ring's last point repeats its first: the fan closes without a joining triangle.
		cesped(M, {0, 0}, Dentro, false, C.Cesped);
		// The trunk ends at 260, inside the crown that begins at 220, so no gap shows between
		// them.
		M.Cilindro({0, 0, 22.f}, {0, 0, 260.f}, 22.f, 14.f, C.Tronco, 10);
		M.Caja({-220.f, -220.f, 220.f}, {220.f, 220.f, 420.f}, C.Copa);
		seguir_el_suelo(M, Altura);
		M.CalcularTangentes();
		return M;
	}

	MallaGeo isleta_partida(float R, float G, float Dx, float Dy, const AlturaDeIsleta& Altura)
	{
		MallaGeo M;
		// At R = G + 60 the inner quotient below reaches 1 and the island has no width left. The
		// negated test turns away NaN too.
		if (!(R > G + 60.f)) return M;
		const Colores C;
		// Half angles at which each arc meets its straight side, G from the passage's axis for the
		// outer line and G + 30 for the inner. R = 1000 and G = 300 give about 72.5 and 70.1
		// degrees, and the kerb keeps its width of 30 along the straight side.
		const double Alfa = std::acos(double(G) / R), Beta = std::acos((double(G) + 30.0) / (double(R) - 30.0));
		const Vector2f D{Dx, Dy}, S{-Dy, Dx};
		std::vector<Vector2f> Fuera(21), Dentro(21);
		for (const float Lado : {1.f, -1.f})
		{
			double Cx = 0, Cy = 0;
			for (int I = 0; I <= 20; ++I)
			{
				const double T = 0.1 * I - 1.0;
				auto Punto = [&](double Radio, double Angulo) -> Vector2f {
					const double A = std::sin(T * Angulo), B = Lado * std::cos(T * Angulo);
					return {float(Radio * (A * D.X + B * S.X)), float(Radio * (A * D.Y + B * S.Y))};
				};
				Fuera[I] = Punto(R, Alfa);
				Dentro[I] = Punto(double(R) - 30.0, Beta);
				Cx += Dentro[I].X;
				Cy += Dentro[I].Y;
			}
			// The mean of the inner points lies inside the half island, so it serves as the centre
			// of the grass fan and as the point the kerb faces look away from.
			const Vector2f Centro{float(Cx / 21.0), float(Cy / 21.0)};
			for (int I = 0; I <= 20; ++I)
			{
				// At I = 20 this wraps to 0, and that last piece is the straight side along the
				// passage.
				const int J = (I + 1) % 21;
				const Vector2f Medio{(Fuera[I].X + Fuera[J].X) * 0.5f - Centro.X, (Fuera[I].Y + Fuera[J].Y) * 0.5f - Centro.Y};
				bordillo(M, Fuera[I], Fuera[J], Dentro[I], Dentro[J], horizontal_unitario(Medio), C.Bordillo);
			}
			cesped(M, Centro, Dentro, true, C.Cesped);
		}
		seguir_el_suelo(M, Altura);
		M.CalcularTangentes();
		return M;
	}
}
