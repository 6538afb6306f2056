/*
 * Sets out overhead line poles along a railway axis and builds the mesh of poles, arms and wires.
 * postes_de_catenaria gives the pole positions in metres along the axis; catenaria turns each into
 * a point relative to Ox, Oy, Oz and strings two wires back to the previous pole. Axis coordinates
 * are scaled by 0.1 into mesh units, in which the layout's heights and offsets already stand.
 */
#include "Ferrocarril/catenaria.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::Vector3f;

	DisposicionDeCatenaria disposicion_de_catenaria(uint8_t Clase)
	{
		if (Clase == 1) return {530.f, 690.f, 850.f, 350.f, 5000.f, 20.f};
		return {};
	}

	uint8_t modo_de_catenaria(int32_t Q, int32_t Ano)
	{
		// With Q at 1990, 1987 gives 0 (nothing), 1988 and 1989 give 1 (poles and arms, no wires),
		// and 1990 onwards gives 2.
		if (Ano >= Q) return 2;
		return Ano >= Q - 2 ? 1 : 0;
	}

	std::vector<double> postes_de_catenaria(const EjeFerroviario& Eje, const DisposicionDeCatenaria& D, double Desde, double Hasta)
	{
		std::vector<double> Postes;
		if (!Eje.Usable()) return Postes;
		const double Fin = std::min(Eje.Longitud(), Hasta);
		// The walk starts at 0 even when Desde lies further on, so a pole keeps its place
		// whichever window is asked for.
		for (double S = 0.0; S <= Fin;)
		{
			if (S >= Desde) Postes.push_back(S);
			const double K = std::abs(Eje.PuntoEn(S).Curvatura);
			const double Nominal = D.Vano * 0.01;
			double Paso = Nominal;
			if (K > 1e-9)
			{
				const double R = 1.0 / K;
				// The curve at this pole limits the span to the next: a radius of 500 allows at
				// most 45, one of 300 at most 40.
				if (R < 900.0) Paso = std::min(Nominal, R >= 625.0 ? 50.0 : R >= 400.0 ? 45.0 : 40.0);
			}
			S += Paso;
		}
		return Postes;
	}

	namespace
	{
		void tubo(geo::MallaGeo& M, std::vector<Vector3f> Eje, std::vector<float> Radios, int32_t Lados, const ColorLineal& Color)
		{
			geo::TuboGeo T;
			T.Eje = std::move(Eje);
			T.Radios = std::move(Radios);
			T.Lados = Lados;
			T.Sombra = 0.3f;
			T.AlturaDeSombra = 120.f;
			// Taking the vertex count before the tube is added confines the tint to the new
			// vertices.
			const uint32_t Primero = M.NumVertices();
			M.Tubo(T);
			M.TenirDesde(Primero, Color);
		}

		Vector3f entre(const Vector3f& A, const Vector3f& B, float T) { return A + T * (B - A); }
	}

	geo::MallaGeo catenaria(const EjeFerroviario& Eje, double Desde, double Hasta, double Ox, double Oy, double Oz, uint8_t Clase, uint8_t Modo,
		float Lado)
	{
		geo::MallaGeo M;
		if (Modo == 0 || !Eje.Usable()) return M;
		const DisposicionDeCatenaria D = disposicion_de_catenaria(Clase);
		const ColorLineal Poste = geo::color_lineal(150, 148, 142), Brazo = geo::color_lineal(110, 112, 114), Hilo = geo::color_lineal(150, 96, 60);
		const std::vector<double> Postes = postes_de_catenaria(Eje, D, Desde, Hasta);
		Vector3f PrevioA, PrevioB;
		for (size_t I = 0; I < Postes.size(); ++I)
		{
			const PuntoDeEje P = Eje.PuntoEn(Postes[I]);
			const float X = float((P.X - Ox) * 0.1), Y = float((P.Y - Oy) * 0.1);
			const float W = float((P.Z - Oz) * 0.1 + 65.9);
			const float Ix = float(-P.DirY), Iy = float(P.DirX); // left
			const float Mx = X + Lado * D.SeparacionDelPoste * Ix, My = Y + Lado * D.SeparacionDelPoste * Iy;
			const Vector3f Pie{Mx, My, W - 80.f}, Cima{Mx, My, W + D.AlturaDelPoste};
			tubo(M, {Pie, entre(Pie, Cima, 0.5f), Cima}, {14.f, 12.f, 10.f}, 6, Poste);
			float Z = I % 2 == 0 ? D.Descentramiento : -D.Descentramiento;
			// On curves tighter than a radius of 3000 the bend sets the side of the offset,
			// instead of the alternation from pole to pole.
			if (std::abs(P.Curvatura) > 1.0 / 3000.0) Z = P.Curvatura > 0.0 ? -D.Descentramiento : D.Descentramiento;
			const Vector3f A{X + 0.5f * Z * Ix, Y + 0.5f * Z * Iy, W + D.AlturaDelSustentador};
			const Vector3f B{X + Z * Ix, Y + Z * Iy, W + D.AlturaDelHilo};
			tubo(M, {{Mx, My, W + D.AlturaDelSustentador + 20.f}, A}, {4.f, 4.f}, 4, Brazo);
			tubo(M, {{Mx, My, W + D.AlturaDelHilo + 25.f}, B}, {3.f, 3.f}, 4, Brazo);
			// A span needs the pole before it, so the first pole gets no wire.
			if (Modo == 2 && I > 0)
			{
				M.Cilindro(PrevioA, A, 1.4f, 1.4f, Hilo, 4);
				M.Cilindro(PrevioB, B, 1.2f, 1.2f, Hilo, 4);
				for (int32_t K = 1; K <= 5; ++K)
				{
					const float T = float(K) / 6.f;
					Vector3f Arriba = entre(PrevioA, A, T);
					Arriba.Z -= (1.f - T) * T * 180.f;
					tubo(M, {entre(PrevioB, B, T), Arriba}, {0.6f, 0.6f}, 3, Brazo);
				}
			}
			PrevioA = A;
			PrevioB = B;
		}
		return M;
	}
}
