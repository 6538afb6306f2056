/*
 * Builds the visible parts of a railway line as triangles appended to the caller's mesh: ballast,
 * rails, embankment slopes, sleepers and their fastenings. Heights hang from the running surface
 * at 65.9: subtracting the rail height gives the rail foot, and subtracting the pad or plate under
 * it gives the sleeper top, from which ballast and fastenings are placed. Axis positions are ten
 * times finer than mesh units, and Ox, Oy, Oz is the origin the mesh is relative to. Nothing is
 * kept between calls, so matching pieces must be given the same EquipoDeVia and range.
 */
#include "Ferrocarril/via_de_linea.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	double altura_de_carril(uint8_t Carril) { return Carril == 0 ? 142.0 : Carril == 2 ? 172.0 : 159.0; }
	double patin_de_carril(uint8_t Carril) { return Carril == 0 ? 130.0 : Carril == 2 ? 150.0 : 140.0; }

	namespace
	{
		double cabeza_de_carril(uint8_t Carril) { return Carril == 0 ? 66.0 : Carril == 2 ? 72.0 : 70.0; }
	}

	// The last term is the gap between sleeper and rail foot: 1.6 on wood, which the base plate
	// fills exactly, and 0.7 otherwise. Wood with Carril 0 gives 65.9 - 14.2 - 1.6 = 50.1.
	double techo_de_traviesa(const EquipoDeVia& E) { return 65.9 - altura_de_carril(E.Carril) * 0.1 - (E.Traviesa == 0 ? 1.6 : 0.7); }

	void balasto(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& E, const ColoresDeVia& C,
		double Ox, double Oy, double Oz, float ExtraCm)
	{
		// The ballast stops 3 below the sleeper tops, so they stand proud of it.
		const float U = float(techo_de_traviesa(E) - 3.0);
		const float M = E.Largo * 0.5f + E.Hombro + ExtraCm;
		PerfilDeVia P;
		// Four points make three segments, one colour apiece. The sides run out 1.5 for each unit
		// of U: with U at 40 they end 60 beyond the shoulder, at a height of -2.
		P.Puntos = {{1.5f * U + M, -2.f}, {M, U}, {-M, U}, {-(1.5f * U + M), -2.f}};
		P.Colores = {C.TaludDeBalasto, C.Balasto, C.TaludDeBalasto};
		barrer_perfil(Malla, Eje, Desde, Hasta, P, 0.f, 0.f, false, E.Ancho, Ox, Oy, Oz, 25.0, true);
	}

	PerfilDeVia perfil_de_carril(uint8_t Carril, const ColorLineal& Alma, const ColorLineal& Cabeza, bool Detallado)
	{
		// F and H are full widths in tenths of a mesh unit. The outline below is drawn for a
		// nominal height of 159, and only its heights are stretched to the real rail.
		const double F = patin_de_carril(Carril), H = cabeza_de_carril(Carril), Alto = altura_de_carril(Carril);
		std::vector<std::pair<double, double>> Mitad;
		if (Detallado)
			Mitad = {{F / 2, 0}, {F / 2, 11}, {0.2857143 * F, 19}, {0.1 * F, 28}, {8, 38}, {8, 103}, {0.18571429 * H, 113},
				{0.45714286 * H, 121}, {H / 2, 128}, {H / 2, 152}, {0.4 * H, 158}, {0, 159}};
		else
			Mitad = {{F / 2, 0}, {F / 2, 14}, {9, 30}, {9, 110}, {H / 2, 122}, {H / 2, 159}, {0, 159}};
		// The factor is 1/159, so Alto 172 scales heights by about 1.082 and the top lands at
		// 17.2.
		const double Escala = 0.006289308 * Alto;
		PerfilDeVia P;
		P.Cerrado = true;
		for (const auto& [X, Y] : Mitad) P.Puntos.push_back({float(X * 0.1), float(Y * Escala * 0.1)});
		// Mirrors the half outline back down, starting one before the last point so the top centre
		// isn't doubled: 12 points become 23, and 7 become 13. The closing segment is the
		// underside of the foot.
		for (size_t I = Mitad.size() - 1; I-- > 0;) P.Puntos.push_back({float(-Mitad[I].first * 0.1), float(Mitad[I].second * Escala * 0.1)});
		// A segment along the head's running surface and flanks takes the head colour.
		const float Umbral = float(150.0 / 159.0 * Alto * 0.1) - 1e-4f;
		const size_t N = P.Puntos.size();
		// The modulo pairs the last point with the first. In the detailed outline the points at
		// 152, 158 and 159 reach the threshold, colouring four segments; in the simple one only
		// those at 159 do, colouring two.
		for (size_t I = 0; I < N; ++I)
			P.Colores.push_back(P.Puntos[I].Y >= Umbral && P.Puntos[(I + 1) % N].Y >= Umbral ? Cabeza : Alma);
		return P;
	}

	void carriles(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& E, const ColoresDeVia& C,
		double Ox, double Oy, double Oz, bool Detallado)
	{
		const PerfilDeVia Base = perfil_de_carril(E.Carril, C.AlmaDelCarril, C.CabezaDelCarril, Detallado);
		// Taking the height off 65.9 keeps the rail top level whichever rail is chosen; only the
		// foot moves.
		const float Pie = float(65.9 - altura_de_carril(E.Carril) * 0.1);
		for (const float T : {1.f, -1.f})
		{
			// A fresh copy per side, because the lean is written into the points and has the
			// opposite sign on the other rail.
			PerfilDeVia P = Base;
			// Each rail leans inwards by 1 in 20.
			for (Vector2f& Q : P.Puntos) Q.X -= 0.05f * T * Q.Y;
			barrer_perfil(Malla, Eje, Desde, Hasta, P, float((E.Ancho + 72) * 0.05) * T, Pie, true, E.Ancho, Ox, Oy, Oz, 25.0, false);
		}
	}

	// Lays a sloping strip on both sides of the axis, from an edge C away from it down to the
	// ground. Suelo takes axis coordinates, but its result is compared with W and used as a mesh
	// height, so it must already be relative to Oz and in mesh units.
	void taludes(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double A, double B, float C, const ColorLineal& Color, double Ox, double Oy,
		double Oz, const SueloEnCm& Suelo)
	{
		if (!Eje.Usable() || !Suelo) return;
		for (const double K : {1.0, -1.0})
		{
			bool Previo = false;
			uint32_t Antes[2] = {0, 0};
			for (int64_t I = 0;; ++I)
			{
				// Multiplying the counter avoids the drift of a running sum, and the tolerance
				// below keeps a station that falls on B.
				const double S = A + 25.0 * double(I);
				if (S > B + 1e-6) break;
				const PuntoDeEje P = Eje.PuntoEn(S);
				const double W = (P.Z - Oz) * 0.1;
				const double Lx = -P.DirY * K, Ly = P.DirX * K; // outwards on this side
				const double Ex = P.X + Lx * C * 10.0, Ey = P.Y + Ly * C * 10.0;
				const double G = Suelo(Ex, Ey);
				if (W - G < 30.0)
				{
					// Less than 30 of drop needs no slope. Clearing Previo ends the strip, so the
					// next station doesn't get joined across the gap.
					Previo = false;
					continue;
				}
				// The slope runs 2 out for 1 down: a drop of 50 puts the foot 100 beyond the edge.
				// The 2 in the normal's Z matches that slope.
				const double Pie = C + 2.0 * (W - G);
				const double Tx = P.X + Lx * Pie * 10.0, Ty = P.Y + Ly * Pie * 10.0;
				const Vector3f N = geo::Unitario(Vector3f{float(Lx), float(Ly), 2.f}, {0, 0, 1});
				const uint32_t Borde = Malla.Vertice({float((Ex - Ox) * 0.1), float((Ey - Oy) * 0.1), float(W)}, {0, 0}, Color);
				// The foot is sunk 20 below the ground found there, which hides its edge where the
				// terrain is uneven between stations.
				const uint32_t Base = Malla.Vertice({float((Tx - Ox) * 0.1), float((Ty - Oy) * 0.1), Suelo(Tx, Ty) - 20.f}, {1, 0}, Color);
				Malla.Normales[Borde] = Malla.Normales[Base] = N;
				if (Previo)
				{
					Malla.Triangulo(Antes[0], Antes[1], Base, N);
					Malla.Triangulo(Antes[0], Base, Borde, N);
				}
				Antes[0] = Borde;
				Antes[1] = Base;
				Previo = true;
			}
		}
	}

	namespace
	{
		// The rail fastenings on one sleeper: clips on concrete, a base plate and two spikes on wood.
		void sujeciones_de_traviesa(geo::MallaGeo& Malla, const MarcoDeVia& M, const EquipoDeVia& E, const ColoresDeVia& C)
		{
			// Boxes in the track frame are given as across, up, along. R is the rail's offset from
			// the axis and F half the foot width.
			const float Techo = float(techo_de_traviesa(E));
			const float R = float((E.Ancho + 72) * 0.05), F = float(patin_de_carril(E.Carril) * 0.05);
			for (const float Rail : {R, -R})
			{
				if (E.Traviesa != 0)
					for (const float Sg : {-1.f, 1.f})
					{
						// The clip is 6 wide and centred 2.5 past the foot edge, so it overlaps
						// the foot by 0.5.
						const float X = Rail + Sg * (F + 2.5f);
						caja_en_marco(Malla, M, {X - 3, Techo, -7}, {X + 3, Techo + 3, 7}, C.Sujecion, true);
					}
				else
				{
					caja_en_marco(Malla, M, {Rail - F - 4, Techo, -8}, {Rail + F + 4, Techo + 1.6f, 8}, C.Sujecion, true);
					for (const float Sg : {-1.f, 1.f})
					{
						// Spikes stand on the plate, hence the 1.6, and begin 0.3 outside the
						// foot.
						const float X = Rail + Sg * (F + 1.5f);
						caja_en_marco(Malla, M, {X - 1.2f, Techo + 1.6f, -1.2f}, {X + 1.2f, Techo + 3.6f, 1.2f}, C.Sujecion, true);
					}
				}
			}
		}
	}

	void traviesas(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& E, const ColoresDeVia& C,
		double Ox, double Oy, double Oz, double Cx, double Cy, double Radio)
	{
		if (!Eje.Usable()) return;
		const float Techo = float(techo_de_traviesa(E));
		const float Suelo = Techo - (E.Traviesa == 0 ? 14.f : 22.f);
		const float L = E.Largo * 0.5f, R = float((E.Ancho + 72) * 0.05);
		// Radio is in thousands of axis units; squaring it here spares a square root per sleeper.
		const double Radio2 = Radio * 1000.0 * Radio * 1000.0;
		recorrer_a_intervalos(Desde, Hasta, E.Espaciado, [&](double S) {
			const PuntoDeEje P = Eje.PuntoEn(S);
			const MarcoDeVia M = marco_de_via(P, Ox, Oy, Oz, true, E.Ancho);
			if (E.Traviesa == 0)
				caja_en_marco(Malla, M, {-L, Suelo, -12}, {L, Techo, 12}, C.Madera, true);
			else if (E.Traviesa == 1)
			{
				for (const float X : {R, -R}) caja_en_marco(Malla, M, {X - 36, Suelo, -14.5f}, {X + 36, Techo, 14.5f}, C.Hormigon, true);
				// The tie bar spans exactly the space between the inner faces of the two blocks.
				caja_en_marco(Malla, M, {36 - R, Techo - 9, -3}, {R - 36, Techo - 3, 3}, C.Riostra, true);
			}
			else
			{
				// The middle is 4 lower than the ends that carry the rails, and the three boxes
				// meet at R - 30.
				caja_en_marco(Malla, M, {-(R - 30), Suelo, -13}, {R - 30, Techo - 4, 13}, C.Hormigon, true);
				caja_en_marco(Malla, M, {-L, Suelo, -15}, {-(R - 30), Techo, 15}, C.Hormigon, true);
				caja_en_marco(Malla, M, {R - 30, Suelo, -15}, {L, Techo, 15}, C.Hormigon, true);
			}
			const double Dx = P.X - Cx, Dy = P.Y - Cy;
			// Leaves only this sleeper's callback: the sleeper is already drawn, and just its
			// fastenings are dropped when it is far from (Cx, Cy).
			if (Dx * Dx + Dy * Dy > Radio2) return;
			sujeciones_de_traviesa(Malla, M, E, C);
		});
	}

	// Adds the fastenings alone, with no distance test. They land on sleepers only if Desde, Hasta
	// and E match those used for the sleepers.
	void tender_sujeciones(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& E, const ColoresDeVia& C,
		double Ox, double Oy, double Oz)
	{
		if (!Eje.Usable()) return;
		recorrer_a_intervalos(Desde, Hasta, E.Espaciado,
			[&](double S) { sujeciones_de_traviesa(Malla, marco_de_via(Eje.PuntoEn(S), Ox, Oy, Oz, true, E.Ancho), E, C); });
	}

	void caras_de_traviesas(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& E, const ColoresDeVia& C,
		double Ox, double Oy, double Oz)
	{
		if (!Eje.Usable()) return;
		const float Techo = float(techo_de_traviesa(E));
		const float L = E.Largo * 0.5f, R = float((E.Ancho + 72) * 0.05);
		const float W = E.Traviesa == 0 ? 12.f : 11.f;
		const ColorLineal& Color = E.Traviesa == 0 ? C.Madera : C.Hormigon;
		recorrer_a_intervalos(Desde, Hasta, E.Espaciado, [&](double S) {
			const MarcoDeVia M = marco_de_via(Eje.PuntoEn(S), Ox, Oy, Oz, true, E.Ancho);
			if (E.Traviesa == 1)
				for (const float X : {R, -R}) caja_en_marco(Malla, M, {X - 36, Techo - 0.3f, -W}, {X + 36, Techo - 0.3f, W}, Color, false);
			else
			{
				// The 4.3 is the 4 by which this type's middle is lowered plus the same 0.3.
				const float Y = E.Traviesa == 0 ? Techo - 0.3f : Techo - 4.3f;
				caja_en_marco(Malla, M, {-L, Y, -W}, {L, Y, W}, Color, false);
			}
		});
	}
}
