/*
 * Puts toll plazas on the traced roads, tests points against plazas and axes, and turns plazas,
 * service areas and roundabouts into zones. A plaza sits where the axis parameter of a traced
 * piece crosses 0.5, and its record carries the position, direction and widths that the later
 * tests need. Zones are plain EjeVia segments with a half width. The point tests share one
 * distance check, through templates that accept both EjeVia and TramoDeVia. Plan distances are in
 * millimetres.
 */
#include "RedVial/peajes.h"

#include "RedVial/cruces_de_ejes.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/seccion_de_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// Returns true and fills Salida only when the piece gets a plaza; on false Salida is left as
	// it was. The distance is found by walking the segments until the parameter passes 0.5, then
	// interpolating inside that segment.
	bool peaje_en_tramo(const TramoDeCalzada& Tramo, int64_t Indice, const EjeVia& Fuente, PeajeEnTramo& Salida)
	{
		const std::vector<PuntoPlano>& P = Tramo.Puntos;
		const std::vector<double>& F = Tramo.Parametros;
		// There must be one parameter per point, as both lists are indexed together below. The
		// size check also keeps front() and back() off an empty list.
		if (P.size() < 2 || F.size() != P.size()) return false;
		const SeccionDeVia Seccion = seccion_del_eje(Fuente);
		if (Seccion.Codigo != 9) return false;
		// An axis may be split into several pieces, and only a piece whose parameters span its
		// midpoint goes on. Taking min and max lets the parameter run in either direction.
		if (std::min(F.front(), F.back()) > 0.5 || std::max(F.front(), F.back()) < 0.5) return false;
		double D = 0.0, Antes = 0.0;
		for (std::size_t I = 0; I + 1 < P.size(); ++I)
		{
			const double A = std::hypot(P[I + 1].X - P[I].X, P[I + 1].Y - P[I].Y);
			const double F0 = F[I], F1 = F[I + 1];
			// A segment with almost no change of parameter is passed over, since the next line
			// divides by that change.
			if (std::min(F0, F1) <= 0.5 && std::max(F0, F1) >= 0.5 && std::abs(F1 - F0) > 1e-12)
			{
				// With parameters 0.4 and 0.6 on a segment 1000 long that starts 2000 along the
				// piece, D = 2000 + 0.5 * 1000 = 2500.
				D = Antes + (0.5 - F0) / (F1 - F0) * A;
				break;
			}
			Antes += A;
		}
		const double L = longitud_de_traza(Tramo);
		// The minimum length also keeps the clamp below valid: at 1500000 its bounds are 500000
		// and 1000000, so the lower never exceeds the upper.
		if (L < 1500000.0) return false;
		// Keeps the plaza at least 500 m from either end of the piece, even when the parameter
		// crosses 0.5 close to one.
		D = std::clamp(D, 500000.0, L - 500000.0);
		const PuntoDelEje E = punto_del_eje_a_distancia(Tramo, D);
		Salida = {Indice, D, E.X, E.Y, E.DX, E.DY, borde_de_calzada(Seccion), centro_del_carril_exterior(Seccion)};
		return true;
	}

	std::vector<PeajeEnTramo> peajes_en_tramos(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes)
	{
		std::vector<PeajeEnTramo> Peajes;
		for (std::size_t I = 0; I < Tramos.size(); ++I)
		{
			if (Tramos[I].Eje >= Ejes.size()) continue;
			PeajeEnTramo P;
			if (peaje_en_tramo(Tramos[I], int64_t(I), Ejes[Tramos[I].Eje], P)) Peajes.push_back(P);
		}
		return Peajes;
	}

	// Splits the offset from each plaza into a part along its direction and a part across it, then
	// compares the latter with a half width that narrows away from the plaza. DirX and DirY must
	// form a unit vector for these to be distances.
	bool junto_a_plaza_de_peaje(const std::vector<PlazaDePeaje>& Peajes, double X, double Y, double Margen)
	{
		for (const PeajeEnTramo& P : Peajes)
		{
			const double Avance = std::abs((X - P.X) * P.DirX + (Y - P.Y) * P.DirY);
			// Written as a negated less-than so that a NaN distance is skipped too.
			if (!(Avance < 240000.0 + Margen)) continue;
			const double Lateral = std::abs(P.DirX * (Y - P.Y) - P.DirY * (X - P.X));
			double Ensanche = P.CentroDelCarrilExterior + 22400.0 - P.BordeDeCalzada;
			// The widening is whole up to 40000 from the plaza and falls evenly to nothing at
			// 240000; at 140000 the factor is 1 - 100000 * 0.000005 = 0.5. The max stops it going
			// negative in the stretch that Margen adds.
			if (Avance > 40000.0) Ensanche *= std::max(0.0, 1.0 - (Avance - 40000.0) * 0.000005);
			if (Lateral < P.BordeDeCalzada + Ensanche + Margen) return true;
		}
		return false;
	}

	// Gives each tolled axis piece of class 6 one booth at half its length, with the half width of
	// that axis's section. Pieces shorter than 60000 get none.
	std::vector<PeajeDeSalida> peajes_de_salida(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes)
	{
		std::vector<PeajeDeSalida> Casetas;
		for (const TramoDeCalzada& T : Tramos)
		{
			if (T.Eje >= Ejes.size()) continue;
			const EjeVia& E = Ejes[T.Eje];
			if (E.Clase != 6 || !E.Peaje) continue;
			const double L = longitud_de_traza(T);
			if (L < 60000.0) continue;
			const PuntoDelEje P = punto_del_eje_a_distancia(T, L * 0.5);
			Casetas.push_back({P.X, P.Y, P.DX, P.DY, semi_ancho_de_seccion(seccion_de_via(6, E.GranCiudad, E.Variante))});
		}
		return Casetas;
	}

	// The result lists plaza zones first, then service areas, then roundabouts. Clase holds the
	// zone type here, 0 for plazas and 1 for the others, not a road class.
	std::vector<EjeVia> zonas_junto_a_carreteras(const std::vector<EjeVia>& Ejes)
	{
		const auto Zona = [](double X0, double Y0, double X1, double Y1, double SemiAncho, int64_t Tipo)
		{
			EjeVia Z;
			Z.X0 = std::llround(X0);
			Z.Y0 = std::llround(Y0);
			Z.X1 = std::llround(X1);
			Z.Y1 = std::llround(Y1);
			Z.SemiAncho = std::llround(SemiAncho);
			Z.Clase = Tipo;
			return Z;
		};
		std::vector<EjeVia> Zonas;
		const std::vector<AreaDeServicio> Areas = areas_de_servicio(Ejes);
		// The linked axes are both what gets traced and what is handed to peajes_en_tramos,
		// because each piece's Eje is an index into that list; passing Ejes instead could pair a
		// piece with the wrong axis.
		const std::vector<EjeVia> Enlazados = enlazar_ejes(Ejes, 500.0, Areas);
		const TrazadoDeCalzadas Trazado = trazar_cruces_y_tramos(Enlazados, {.Tolerancia = 500.0, .Tope = 1e18});
		// Reaches 240000 each way, like the plaza test above, and is 4000 wider than the widest
		// half width used there.
		for (const PeajeEnTramo& P : peajes_en_tramos(Trazado.Tramos, Enlazados))
			Zonas.push_back(Zona(P.X - 240000.0 * P.DirX, P.Y - 240000.0 * P.DirY, P.X + 240000.0 * P.DirX, P.Y + 240000.0 * P.DirY,
				P.CentroDelCarrilExterior + 26400.0, 0));
		// The platform of every service area.
		for (const AreaDeServicio& A : Areas)
		{
			// The zone's middle line lies this far to the side of the area, 43000 beyond its half
			// width.
			const double C = A.SemiAncho + 43000.0;
			const auto X = [&](double Av, double Co) { return A.X + Av * A.AvanceX + Co * A.CostadoX; };
			const auto Y = [&](double Av, double Co) { return A.Y + Av * A.AvanceY + Co * A.CostadoY; };
			Zonas.push_back(Zona(X(-170000.0, C), Y(-170000.0, C), X(170000.0, C), Y(170000.0, C), 47000.0, 1));
		}
		// A roundabout becomes a segment 2000 long through its centre, so the zone still has a
		// length and a direction.
		for (const CruceDeCalzadas& C : Trazado.Cruces)
			if (C.EsGlorieta)
				Zonas.push_back(Zona(C.Centro.X - 1000.0, C.Centro.Y, C.Centro.X + 1000.0, C.Centro.Y, C.RadioExterior + 7000.0, 1));
		return Zonas;
	}

	namespace
	{
		// Whether P lies nearer than Radio to the axis's segment. Called for every axis and every
		// placed object, so it rejects on the segment's box first and compares squares.
		bool cerca_del_eje(const EjeVia& E, const PuntoPlano& P, double Radio)
		{
			if (P.X < double(std::min(E.X0, E.X1)) - Radio || P.X > double(std::max(E.X0, E.X1)) + Radio ||
				P.Y < double(std::min(E.Y0, E.Y1)) - Radio || P.Y > double(std::max(E.Y0, E.Y1)) + Radio)
				return false;
			const PuntoPlano A{double(E.X0), double(E.Y0)};
			const PuntoPlano D = PuntoPlano{double(E.X1), double(E.Y1)} - A;
			const double Q = punto_escalar(D, D);
			// Clamping T makes points beyond an end measure to that end. For an axis from (0, 0)
			// to (1000, 0) and a point at (1200, 300), T drops from 1.2 to 1 and the squared
			// distance is 200² + 300² = 130000. A zero-length axis measures from its one point.
			const double T = Q > 0.0 ? std::clamp(punto_escalar(P - A, D) / Q, 0.0, 1.0) : 0.0;
			const PuntoPlano Cerca = A + D * T;
			const double Dx = P.X - Cerca.X, Dy = P.Y - Cerca.Y;
			// A negative Radio would turn positive when squared, so the sign is tested first. A
			// point at exactly Radio does not count as near.
			return Radio > 0.0 && Dx * Dx + Dy * Dy < Radio * Radio;
		}
	}

	namespace
	{
		bool es_obstaculo(const EjeVia& E) { return E.Clase != 8; }
		// This overload lets the templates below take either type and still ask each for its own
		// obstacle rule.
		bool es_obstaculo(const TramoDeVia& T) { return T.Obstaculo(); }

		template <class Eje> bool sobre_alguna(const std::vector<Eje>& Ejes, int64_t X, int64_t Y, double Margen)
		{
			const PuntoPlano P{double(X), double(Y)};
			for (const Eje& E : Ejes)
			{
				if (!es_obstaculo(E)) continue;
				if (cerca_del_eje(E, P, double(E.SemiAncho) + Margen)) return true;
			}
			return false;
		}

		// Narrows the axes once for a caller that will ask about many points around (X, Y). The
		// 3000 matches the margin of junto_a_una_via and must change with it, or the shorter list
		// could miss an axis that the full one would find.
		template <class Eje> std::vector<EjeVia> al_alcance(const std::vector<Eje>& Ejes, double X, double Y, double Radio)
		{
			// A point within Radio of (X, Y) is no nearer an axis than the centre's distance less Radio;
			// a metre to spare covers the rounding of the points asked.
			std::vector<EjeVia> Salida;
			const PuntoPlano P{X, Y};
			for (const Eje& E : Ejes)
				if (es_obstaculo(E) && cerca_del_eje(E, P, double(E.SemiAncho) + 3000.0 + Radio + 1000.0)) Salida.push_back(E);
			return Salida;
		}
	}

	bool sobre_una_via(const std::vector<EjeVia>& Ejes, int64_t X, int64_t Y, double Margen) { return sobre_alguna(Ejes, X, Y, Margen); }

	bool junto_a_una_via(const std::vector<EjeVia>& Ejes, int64_t X, int64_t Y) { return sobre_alguna(Ejes, X, Y, 3000.0); }
	bool junto_a_una_via(const std::vector<TramoDeVia>& Tramos, int64_t X, int64_t Y) { return sobre_alguna(Tramos, X, Y, 3000.0); }

	std::vector<EjeVia> ejes_al_alcance(const std::vector<EjeVia>& Ejes, double X, double Y, double Radio) { return al_alcance(Ejes, X, Y, Radio); }
	std::vector<EjeVia> ejes_al_alcance(const std::vector<TramoDeVia>& Tramos, double X, double Y, double Radio)
	{
		return al_alcance(Tramos, X, Y, Radio);
	}
}
