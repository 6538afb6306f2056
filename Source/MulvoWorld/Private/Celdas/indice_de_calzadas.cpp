/*
 * Builds a grid index of road surfaces and uses it to shape the ground around them.
 * indice_de_calzadas fills the grid with straight roadway pieces and level crossing pads, and
 * Registrar lists each in the cells it may affect. Consultar then reads a single cell, picks the
 * surface that governs the point and returns a height with a terrain kind. Two orders matter:
 * Alcance is set before anything is registered, and pads are stored before the axis pieces, whose
 * heights blend into them.
 */
#include "Celdas/indice_de_calzadas.h"

#include "RedVial/area_de_servicio.h"
#include "RedVial/cruces_de_ejes.h"
#include "RedVial/eje_via.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "RedVial/ayudas_del_eje.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// How far earthworks reach past the levelled band. Fill falls 2:3, so the highest fill
		// allowed, 30 m, runs out after exactly 45 m.
		constexpr double MargenDeRejilla = 45000.0;
		constexpr double TransicionDeExplanada = 60000.0;

		int64_t clave_de_indices(int64_t CX, int64_t CY)
		{
			// (2, 3) gives 2097155. Keys stay distinct while CY spans less than 2^20 values;
			// unsigned arithmetic keeps negative indices well defined.
			return int64_t(uint64_t(CX) * (uint64_t(1) << 20) + uint64_t(CY));
		}

		int64_t celda_de(double V) { return piso_saturado(V / RejillaDeTramos::LadoDeCelda); }

		double distancia(double X0, double Y0, double X1, double Y1) { return std::hypot(X1 - X0, Y1 - Y0); }

		// Foot parameter of (x, y) on the segment, clamped to 0..1 (0 for a point segment).
		double parametro_en_segmento(double X, double Y, double X0, double Y0, double X1, double Y1)
		{
			const double Dx = X1 - X0, Dy = Y1 - Y0, L2 = Dx * Dx + Dy * Dy;
			if (L2 <= 0.0) return 0.0;
			return std::clamp(((X - X0) * Dx + (Y - Y0) * Dy) / L2, 0.0, 1.0);
		}

		double distancia_a_segmento(double X, double Y, double X0, double Y0, double X1, double Y1)
		{
			const double T = parametro_en_segmento(X, Y, X0, Y0, X1, Y1);
			return distancia(X, Y, X0 + T * (X1 - X0), Y0 + T * (Y1 - Y0));
		}

		// 0 inside the outline (even-odd), else the distance to its nearest edge.
		double distancia_a_contorno(const std::vector<PuntoPlano>& C, double X, double Y)
		{
			if (C.empty()) return DBL_MAX;
			bool Dentro = false;
			double Minima = DBL_MAX;
			for (size_t I = 0, J = C.size() - 1; I < C.size(); J = I++)
			{
				const PuntoPlano A = C[J], B = C[I];
				// Comparing both ends the same way counts a shared vertex once and skips
				// horizontal edges, so the division never meets a zero.
				if ((B.Y > Y) != (A.Y > Y) && X < (A.X - B.X) * (Y - B.Y) / (A.Y - B.Y) + B.X) Dentro = !Dentro;
				Minima = std::min(Minima, distancia_a_segmento(X, Y, A.X, A.Y, B.X, B.Y));
			}
			return Dentro ? 0.0 : Minima;
		}

		// Eases from 0 to 1 with no slope at either end: 0.25 gives 0.15625.
		double suave(double V) { return V * V * (3.0 - 2.0 * V); }

		void registrar_pieza(RejillaDeTramos& R, const PiezaDeCalzada& P, double Crecer)
		{
			R.Piezas.push_back(P);
			R.Registrar(std::min(P.X0, P.X1) - Crecer, std::min(P.Y0, P.Y1) - Crecer, std::max(P.X0, P.X1) + Crecer,
				std::max(P.Y0, P.Y1) + Crecer, 1, int64_t(R.Piezas.size() - 1));
		}
	}

	int64_t clave_de_celda_de_calzadas(double X, double Y) { return clave_de_indices(celda_de(X), celda_de(Y)); }

	void RejillaDeTramos::Registrar(double XMin, double YMin, double XMax, double YMax, uint8_t Tipo, int64_t Indice)
	{
		// Widening the box here is what lets Consultar look in the point's own cell alone.
		const double G = Alcance + MargenDeRejilla;
		const int64_t X0 = celda_de(XMin - G), X1 = celda_de(XMax + G);
		const int64_t Y0 = celda_de(YMin - G), Y1 = celda_de(YMax + G);
		for (int64_t CX = X0; CX <= X1; ++CX)
			for (int64_t CY = Y0; CY <= Y1; ++CY) Celdas[clave_de_indices(CX, CY)].push_back({Tipo, Indice});
	}

	// Z is the natural height at the point, in the same local frame as the stored surfaces; it
	// comes back unchanged where no surface applies.
	ResultadoDeSuelo RejillaDeTramos::Consultar(double X, double Y, double Z) const
	{
		const auto It = Celdas.find(clave_de_celda_de_calzadas(X, Y));
		using enum TerrenoDeVia;
		if (It == Celdas.end()) return {Z, Natural};
		double D = DBL_MAX, H = Z;
		bool Hundida = false;
		const double T = Arcen();
		for (const EntradaDeRejilla& E : It->second)
		{
			double Dc = DBL_MAX, Hc = Z;
			bool Hc_Hundida = false;
			// Tipo 0 refers to a crossing pad, other values to a roadway piece.
			if (E.Tipo == 0)
			{
				if (E.Indice < 0 || size_t(E.Indice) >= Explanadas.size()) continue;
				const ExplanadaDeCruce& A = Explanadas[size_t(E.Indice)];
				Dc = distancia_a_contorno(A.Contorno, X, Y);
				Hc = A.Cota;
			}
			else
			{
				if (E.Indice < 0 || size_t(E.Indice) >= Piezas.size()) continue;
				const PiezaDeCalzada& P = Piezas[size_t(E.Indice)];
				const double U = parametro_en_segmento(X, Y, P.X0, P.Y0, P.X1, P.Y1);
				Hc = P.Z0 + U * (P.Z1 - P.Z0);
				// Negative inside the roadway, whereas a pad gives 0 at its lowest, so where both
				// cover a point a piece that is not sunken beats the pad.
				Dc = distancia(X, Y, P.X0 + U * (P.X1 - P.X0), P.Y0 + U * (P.Y1 - P.Y0)) - P.MedioAncho;
				Hc_Hundida = P.Hundido() != 0;
			}
			// A surface the ground meets wins over one it stays clear of, within the levelled band.
			const bool Toma = !Hc_Hundida ? (Dc < D || (Hundida && Dc <= T)) : (Dc < D && (Hundida || D > T));
			// With T at 1500, a sunken piece at -2000 loses to a normal one at 500, in whichever
			// order they are met.
			if (Toma)
			{
				D = Dc;
				H = Hc;
				Hundida = Hc_Hundida;
			}
		}
		if (D > T + MargenDeRejilla) return {Z, Natural};
		// Under a sunken surface the ground is only ever lowered, to 1.5 m below it, and only
		// inside the band. With H at 1000 and Z at 0 it drops to -500; with H at 2000 it stays.
		if (Hundida) return (D <= T && H - 1500.0 < Z) ? ResultadoDeSuelo{H - 1500.0, Desmonte} : ResultadoDeSuelo{Z, Natural};
		// Over 30 m of difference the ground is left alone: the road passes in a tunnel or on a
		// bridge, reported only directly at the surface itself.
		if (Z - H > 30000.0) return {Z, D <= 0.0 ? Tunel : Natural};
		if (H - Z > 30000.0) return {Z, D <= 0.0 ? Puente : Natural};
		const double Exceso = D - T;
		if (Exceso <= 0.0) return {H, Calzada};
		// The ground may rise 1:1 above the road edge and fall 2:3 below it.
		double V = std::max(Z, H - Exceso * 2.0 / 3.0);
		// With H at 0 and a point 6 m past the band, ground at -10 m is raised to -4 m and ground
		// at 10 m is cut to 6 m.
		V = std::min(V, H + Exceso);
		// Changes of up to 300 mm still count as natural ground.
		return {V, V < Z - 300.0 ? Desmonte : (V > Z + 300.0 ? Terraplen : Natural)};
	}

	double altura_con_calzadas(const mulvo::GlobalCoord& Origen, const RejillaDeTramos& Rejilla, double X, double Y)
	{
		// X and Y are offsets from Origen, and subtracting its Z brings the height into the same
		// local frame.
		const double H0 = altura_procedural(sum_w(Origen.X, std::llround(X)), sum_w(Origen.Y, std::llround(Y))) - double(Origen.Z);
		return Rejilla.Consultar(X, Y, H0).Altura;
	}

	// The first pad in reach decides and later ones are not consulted, so list order matters where
	// pads lie close together.
	double cota_con_explanadas(const std::vector<ExplanadaDeCruce>& Explanadas, double X, double Y, double Cota)
	{
		for (const ExplanadaDeCruce& E : Explanadas)
		{
			// The distance is no less than either side's difference: a pad far on one side skips the root.
			if (std::abs(X - E.CentroX) - E.Radio >= TransicionDeExplanada || std::abs(Y - E.CentroY) - E.Radio >= TransicionDeExplanada) continue;
			const double D = distancia(X, Y, E.CentroX, E.CentroY) - E.Radio;
			if (D >= TransicionDeExplanada) continue;
			const double U = std::clamp(D / TransicionDeExplanada, 0.0, 1.0);
			// Gives the pad's height up to its radius, the mean of both heights 30 m beyond it,
			// and Cota from 60 m on.
			return E.Cota + (Cota - E.Cota) * suave(U);
		}
		return Cota;
	}

	namespace
	{
		bool tramo_cerca_de(const TramoDeCalzada& Tramo, double X, double Y)
		{
			return en_zona_de_realce(Tramo, X, Y) || realce_en_tramo(Tramo, X, Y) > 1000.0;
		}

		// Height of the nearest axis end to the point, the first found on a tie.
		double cota_del_extremo_mas_cercano(const std::vector<EjeVia>& Ejes, double X, double Y)
		{
			// With no axes the result is 0.
			double Mejor = DBL_MAX, Cota = 0.0;
			for (const EjeVia& E : Ejes)
			{
				const double D0 = distancia(X, Y, double(E.X0), double(E.Y0));
				if (D0 < Mejor)
				{
					Mejor = D0;
					Cota = double(E.Z0);
				}
				const double D1 = distancia(X, Y, double(E.X1), double(E.Y1));
				if (D1 < Mejor)
				{
					Mejor = D1;
					Cota = double(E.Z1);
				}
			}
			return Cota;
		}
	}

	void indice_de_calzadas(RejillaDeTramos& Salida, const std::vector<EjeVia>& Ejes, double Alcance, const std::vector<PiezaDeCalzada>& Extras)
	{
		Salida = RejillaDeTramos{};
		// Must come before the first Registrar call, which sizes each entry by it.
		Salida.Alcance = Alcance + 1500.0;

		for (PiezaDeCalzada P : Extras)
		{
			P.Cerca = 0;
			registrar_pieza(Salida, P, P.MedioAncho);
		}

		// A service area's pad: 360 m along the road and 86 m wide beside its platform edge.
		const RedDeTramos Red{Ejes};
		for (size_t I = 0; I < Ejes.size(); ++I)
		{
			std::vector<AreaDeServicio> Areas;
			Red.PuntosEnTramoLargo(I, Areas);
			for (const AreaDeServicio& A : Areas)
			{
				// The centre line lies half the pad's width past SemiAncho, so the inner side
				// meets the platform edge.
				const double L = A.SemiAncho + 43000.0;
				PiezaDeCalzada P;
				P.X0 = A.X - 180000.0 * A.AvanceX + L * A.CostadoX;
				P.Y0 = A.Y - 180000.0 * A.AvanceY + L * A.CostadoY;
				P.X1 = A.X + 180000.0 * A.AvanceX + L * A.CostadoX;
				P.Y1 = A.Y + 180000.0 * A.AvanceY + L * A.CostadoY;
				// The pad follows the road's gradient: a Pendiente of 0.02 puts its ends 3600 mm
				// below and above A.Z.
				P.Z0 = A.Z - 180000.0 * A.Pendiente;
				P.Z1 = A.Z + 180000.0 * A.Pendiente;
				P.MedioAncho = 43000.0;
				registrar_pieza(Salida, P, 43000.0);
			}
		}

		// T.Eje below indexes this linked list, not Ejes, so heights must be read from here too.
		const std::vector<EjeVia> Enlazados = enlazar_ejes(Ejes, 500.0);
		const TrazadoDeCalzadas Trazado = trazar_cruces_y_tramos(Enlazados, {.Tolerancia = 500.0, .Tope = 1e18});

		for (const CruceDeCalzadas& C : Trazado.Cruces)
		{
			// Fewer than three points enclose no area.
			if (C.Contorno.size() < 3) continue;
			ExplanadaDeCruce E;
			E.Contorno = C.Contorno;
			E.CentroX = C.Centro.X;
			E.CentroY = C.Centro.Y;
			double XMin = DBL_MAX, YMin = DBL_MAX, XMax = -DBL_MAX, YMax = -DBL_MAX;
			for (const PuntoPlano& P : C.Contorno)
			{
				E.Radio = std::max(E.Radio, distancia(P.X, P.Y, E.CentroX, E.CentroY));
				XMin = std::min(XMin, P.X);
				YMin = std::min(YMin, P.Y);
				XMax = std::max(XMax, P.X);
				YMax = std::max(YMax, P.Y);
			}
			E.Cota = cota_del_extremo_mas_cercano(Enlazados, E.CentroX, E.CentroY);
			Salida.Explanadas.push_back(std::move(E));
			Salida.Registrar(XMin, YMin, XMax, YMax, 0, int64_t(Salida.Explanadas.size() - 1));
		}

		for (const TramoDeCalzada& T : Trazado.Tramos)
		{
			if (T.Eje >= Enlazados.size() || T.Puntos.size() < 2) continue;
			const EjeVia& A = Enlazados[size_t(T.Eje)];
			// Linear height along the axis, eased towards nearby pads. The raise is added
			// afterwards, so a pad does not flatten it.
			const auto Altura = [&](double X, double Y, double Par) {
				const double Base = double(A.Z0) + double(A.Z1 - A.Z0) * std::clamp(Par, 0.0, 1.0);
				return realce_en_tramo(T, X, Y) + cota_con_explanadas(Salida.Explanadas, X, Y, Base);
			};
			for (size_t K = 1; K < T.Puntos.size(); ++K)
			{
				const PuntoPlano P0 = T.Puntos[K - 1], P1 = T.Puntos[K];
				// Missing parameters fall back to 0 at the start and 1 at the end.
				const double T0 = K - 1 < T.Parametros.size() ? T.Parametros[K - 1] : 0.0;
				const double T1 = K < T.Parametros.size() ? T.Parametros[K] : 1.0;
				// Sub-pieces of at most 25 m keep the straight height between their ends close to the profile.
				const int64_t N = std::max<int64_t>(1, int64_t(std::ceil(distancia(P0.X, P0.Y, P1.X, P1.Y) * 0.00004)));
				for (int64_t I = 0; I < N; ++I)
				{
					// One piece's F1 equals the next one's F0 exactly, so their ends share
					// position and height and leave no step.
					const double F0 = double(I) / double(N), F1 = double(I + 1) / double(N);
					PiezaDeCalzada P;
					P.X0 = P0.X + (P1.X - P0.X) * F0;
					P.Y0 = P0.Y + (P1.Y - P0.Y) * F0;
					P.X1 = P0.X + (P1.X - P0.X) * F1;
					P.Y1 = P0.Y + (P1.Y - P0.Y) * F1;
					P.Z0 = Altura(P.X0, P.Y0, T0 + (T1 - T0) * F0);
					P.Z1 = Altura(P.X1, P.Y1, T0 + (T1 - T0) * F1);
					P.MedioAncho = T.Semiancho;
					P.Cerca = uint8_t(tramo_cerca_de(T, P.X0, P.Y0) || tramo_cerca_de(T, P.X1, P.Y1));
					registrar_pieza(Salida, P, P.MedioAncho);
				}
			}
		}
	}
}
