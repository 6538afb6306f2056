/*
 * Builds the special trackwork of a line near a given point: turnouts, crossovers, sidings, end
 * stubs and buffer stops. aparatos_de_linea picks the spots, cuts a short axis around each and
 * passes it to desvio, or to escape and via_de_apartado, which both rest on desvio. The results
 * gather in ObraDeVia, which carries the mesh, the track-laying callbacks, the origin and the
 * lists of points and buffer stops. Axis coordinates are in mm, chainages in metres and box sizes
 * in cm.
 */
#include "Ferrocarril/aparatos_de_via.h"

#include "Ferrocarril/marco_de_via.h"
#include "Ferrocarril/mobiliario_de_estacion.h"
#include "Ferrocarril/trazado_en_planta.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::Vector3f;

	namespace
	{
		// Length along the main track until the diverging track lies E m beside it.
		double largo_hasta_separacion(const DesvioDeVia& D, double E)
		{
			const double R = D.Radio, Theta = D.Angulo(), Dc = R * (1.0 - std::cos(Theta));
			// Past the end of the arc, the offset still missing is gained on the straight at
			// Theta. Inside the arc the offset R(1 - cos a) is inverted: R = 300 and E = 1.5 give
			// acos(0.995) = 0.100, so about 30 m.
			if (E > Dc) return (E - Dc) / std::tan(Theta) + R * Theta;
			return R * std::acos(std::clamp(1.0 - E / R, -1.0, 1.0));
		}

		// Plan distance (mm) from (X, Y) to the axis, looking at the segments within Margen m of chainage S.
		double distancia_al_eje(const EjeFerroviario& Eje, double X, double Y, double S, double Margen)
		{
			const std::vector<PuntoDeEje>& P = Eje.Puntos;
			if (P.size() < 2) return 0.0;
			const auto Menor = [](const PuntoDeEje& A, double V) { return A.S < V; };
			size_t I = size_t(std::lower_bound(P.begin(), P.end(), S - Margen, Menor) - P.begin());
			size_t K = size_t(std::lower_bound(P.begin(), P.end(), S + Margen, Menor) - P.begin());
			// lower_bound finds the first point at or after the limit, so the segment crossing
			// that limit starts one point earlier.
			I = I > 0 ? I - 1 : 0;
			K = std::min(K + 1, P.size() - 1);
			double Mejor = 1e300;
			for (size_t J = I; J < K; ++J)
			{
				const double Ax = P[J].X, Ay = P[J].Y, Bx = P[J + 1].X - Ax, By = P[J + 1].Y - Ay;
				const double L2 = Bx * Bx + By * By;
				const double T = L2 > 0.0 ? std::clamp(((X - Ax) * Bx + (Y - Ay) * By) / L2, 0.0, 1.0) : 0.0;
				Mejor = std::min(Mejor, std::hypot(X - Ax - T * Bx, Y - Ay - T * By));
			}
			return Mejor;
		}

		double alto_de_carril(uint8_t Carril) { return Carril == 0 ? 14.2 : (Carril == 2 ? 17.2 : 15.9); }

		void tender(const TendidoDeVia& Capa, ObraDeVia& Obra, const EjeFerroviario& Eje, double Desde, double Hasta)
		{
			if (Capa && Eje.Usable()) Capa(Obra.Malla, Eje, Desde, Hasta);
		}

		void poner_topera(ObraDeVia& Obra, const EjeFerroviario& Eje, double S)
		{
			if (!Eje.Usable()) return;
			const std::array<geo::ColorLineal, 6> Colores = Obra.Aparatos.Lista();
			topera(Obra.Malla, Eje, S, true, Colores, Obra.Ox, Obra.Oy, Obra.Oz);
			Obra.Toperas.push_back(Eje.PuntoEn(S));
		}

		bool cerca(const PuntoDeEje& P, double Px, double Py, double Metros)
		{
			const double Dx = P.X - Px, Dy = P.Y - Py;
			return Dx * Dx + Dy * Dy < Metros * Metros * 1e6;
		}
	}

	// S is the chainage of the points on Eje. A negative Recta asks for a default length of
	// straight after the curve. An unusable axis, radius or tangent returns an empty axis before
	// anything has been added to Obra.
	EjeFerroviario desvio(ObraDeVia& Obra, const EjeFerroviario& Eje, double S, const DesvioDeVia& D, bool ConCarriles, double Recta)
	{
		if (!Eje.Usable() || !(D.Radio > 0.0) || !(D.Tangente > 0.0)) return {};
		const EquipoDeVia& Q = Obra.Equipo;
		const float Sigma = D.AIzquierda ? 1.f : -1.f;
		const double Theta = D.Angulo(), G = Q.Ancho * 0.001;
		// At a separation of gauge plus 72 mm, one rail of the branch lies over the opposite rail
		// of the main track, and the frog goes there. Rc below is half that spacing in cm: a gauge
		// of 1435 gives 75.35.
		const double Corazon = largo_hasta_separacion(D, G + 0.072);
		if (Recta < 0.0) Recta = std::max(Corazon + 12.0 - D.Radio * Theta, 12.0);
		const EjeFerroviario Desviado = rama_de_desvio(Eje, S, D, Recta);
		Obra.Agujas.push_back(Eje.PuntoEn(S));
		if (ConCarriles) tender(Obra.Carriles, Obra, Desviado, 0.0, Desviado.Longitud());

		const float H = float(alto_de_carril(Q.Carril)), Rc = float((Q.Ancho + 72) * 0.05), Medio = Q.Largo * 0.5f;
		const auto Marco = [&](const PuntoDeEje& P) { return marco_de_via(P, Obra.Ox, Obra.Oy, Obra.Oz, false, Q.Ancho); };

		// Long bearers under both tracks, level, reaching out under the diverging track.
		const float Lecho = 65.9f - H - (Q.Traviesa != 0 ? 0.7f : 1.6f) - 0.3f;
		for (double Dd = 0.3; Dd < Corazon + 6.0; Dd += 0.6)
		{
			const PuntoDeEje Ramal = Desviado.PuntoEn(Dd);
			const float Mas = float(distancia_al_eje(Eje, Ramal.X, Ramal.Y, S + Dd, 30.0) * 0.1);
			const float X0 = -Medio - (Sigma < 0.f ? Mas : 0.f), X1 = Medio + (Sigma > 0.f ? Mas : 0.f);
			caja_en_marco(Obra.Malla, Marco(Eje.PuntoEn(S + Dd)), {X0, Lecho, -12.f}, {X1, Lecho, 12.f}, Obra.Hormigon, false);
		}

		// Frog and the two check rails facing it.
		const MarcoDeVia EnCorazon = Marco(Eje.PuntoEn(S + Corazon));
		caja_en_marco(Obra.Malla, EnCorazon, {Sigma * Rc - 8.f, 65.9f - H, -150.f}, {Sigma * Rc + 8.f, 65.4f, 150.f}, Obra.Aparatos.Corazon, true);
		// Each check rail sits 6 cm inside the rail opposite the frog. That rail is on different
		// sides of the two tracks, so Xp and Xd have opposite signs: Sigma 1 and Rc 75.35 give
		// -69.35 and 69.35.
		const float Xp = Sigma * (6.f - Rc);
		caja_en_marco(Obra.Malla, EnCorazon, {Xp - 3.f, 65.9f - H, -250.f}, {Xp + 3.f, 67.9f, 250.f}, Obra.AlmaDelCarril, true);
		const float Xd = Sigma * Rc - 6.f * Sigma;
		caja_en_marco(Obra.Malla, Marco(Desviado.PuntoEn(Corazon)), {Xd - 3.f, 65.9f - H, -250.f}, {Xd + 3.f, 67.9f, 250.f}, Obra.AlmaDelCarril,
			true);

		// Point machine on the far side, its rod to the near rail.
		const MarcoDeVia EnPunta = Marco(Eje.PuntoEn(S + 1.0));
		const float B = -Sigma * (40.f + Medio);
		caja_en_marco(Obra.Malla, EnPunta, {B - 25.f, 0.f, -60.f}, {B + 25.f, 45.f, 60.f}, Obra.Aparatos.MotorDeAguja, true);
		caja_en_marco(Obra.Malla, EnPunta, {std::min(B, -Sigma * Rc), 30.f, -2.f}, {std::max(B, -Sigma * Rc), 34.f, 2.f}, Obra.Aparatos.MotorDeAguja,
			true);

		// Fouling post half way between the two tracks where they are far enough apart.
		const double Libre = largo_hasta_separacion(D, G + 2.644);
		const PuntoDeEje Ramal = Desviado.PuntoEn(Libre + 4.0);
		// The factor 0.05 both halves the distance and turns mm into cm: tracks 4300 mm apart put
		// the post 215 cm from the main axis.
		const float Xf = Sigma * float(distancia_al_eje(Eje, Ramal.X, Ramal.Y, S + Libre + 4.0, 30.0) * 0.05);
		const MarcoDeVia EnPiquete = Marco(Eje.PuntoEn(S + Libre + 4.0));
		for (int32_t I = 0; I < 4; ++I)
			caja_en_marco(Obra.Malla, EnPiquete, {Xf - 6.f, 20.f * I, -6.f}, {Xf + 6.f, 20.f * (I + 1), 6.f},
				I % 2 == 0 ? Obra.Aparatos.Rojo : Obra.Aparatos.Blanco, true);
		return Desviado;
	}

	EjeFerroviario prolongacion(const EjeFerroviario& Eje, bool DesdeElInicio, double Metros)
	{
		EjeFerroviario R;
		if (Eje.Puntos.empty()) return R;
		const PuntoDeEje& Fin = DesdeElInicio ? Eje.Puntos.front() : Eje.Puntos.back();
		const double Dx = DesdeElInicio ? -Fin.DirX : Fin.DirX, Dy = DesdeElInicio ? -Fin.DirY : Fin.DirY;
		// The stub's chainage restarts at 0 at the line's end and grows outwards. The small
		// tolerance keeps the last point despite rounding: 150 m gives seven points, while 60 m
		// would stop at 50.
		for (int32_t K = 0; 25.0 * K <= Metros + 1e-6; ++K)
		{
			const double S = 25.0 * K;
			R.Puntos.push_back({Fin.X + Dx * S * 1000.0, Fin.Y + Dy * S * 1000.0, Fin.Z, S, Dx, Dy, 0.0, 0.0});
		}
		return R;
	}

	void tender_escape(ObraDeVia& Obra, const EjeFerroviario& A, const EjeFerroviario& B, double En, uint8_t Lado, DesvioDeVia& D, double Entrevia)
	{
		escape(Obra, A, B, En, Lado, D, Entrevia);
	}

	void escape(ObraDeVia& Obra, const EjeFerroviario& A, const EjeFerroviario& B, double En, uint8_t Lado, DesvioDeVia& D, double Entrevia)
	{
		D.AIzquierda = Lado;
		const double Theta = D.Angulo(), Curvas = 2.0 * D.Radio * (1.0 - std::cos(Theta));
		// The first turnout takes the whole slanted straight, which is the spacing left over by
		// the two curves divided by the sine. With 4.0 m of spacing, 1.5 m in the curves and a
		// sine of 0.1 that is 25 m, so the second turnout needs none.
		desvio(Obra, A, En, D, true, std::max(Entrevia - Curvas, 0.0) / std::sin(Theta));
		const double M = En + D.LongitudDeEscape(Entrevia);
		// The second turnout faces back, so it is laid on B reversed, where chainage M becomes the
		// length minus M and the hand stays the same. If M falls past the end of B it is left out.
		if (M < B.Longitud()) desvio(Obra, tramo_de_eje(B, 0.0, B.Longitud(), true), B.Longitud() - M, D, true, 0.0);
	}

	double tender_apartadero(ObraDeVia& Obra, const EjeFerroviario& Eje, double Desde, double Hasta, double X, DesvioDeVia& D, bool AmbosExtremos)
	{
		return via_de_apartado(Obra, Eje, Desde, Hasta, X, D, AmbosExtremos);
	}

	double via_de_apartado(ObraDeVia& Obra, const EjeFerroviario& Eje, double Desde, double Hasta, double X, DesvioDeVia& D, bool AmbosExtremos)
	{
		// One turnout and its S out to the siding take as long as a crossover to that spacing.
		const double Theta = D.Angulo(), Curvas = 2.0 * D.Radio * (1.0 - std::cos(Theta));
		const double H = D.LongitudDeEscape(std::abs(X));
		// A stretch too short for two ends and 50 m between them adds nothing and returns the
		// length it would need, while a laid siding returns 0. With H = 60 the minimum is 170 m,
		// even if one end alone is connected.
		if (Hasta - Desde < 2.0 * H + 50.0) return 2.0 * H + 50.0;
		const EjeFerroviario Apartado = eje_desplazado(Eje, X * 1000.0);
		const double Recta = std::max(std::abs(X) - Curvas, 0.0) / std::sin(Theta);
		D.AIzquierda = uint8_t(X > 0.0);
		desvio(Obra, Eje, Desde, D, true, Recta);
		const double E = AmbosExtremos ? Hasta - H : Hasta;
		tender(Obra.Balasto, Obra, Apartado, Desde + H - 10.0, E + 10.0);
		tender(Obra.Carriles, Obra, Apartado, Desde + H, E);
		tender(Obra.Traviesas, Obra, Apartado, Desde + H, E);
		if (AmbosExtremos)
		{
			// Reversing the axis swaps left and right, so the hand must flip for the siding to
			// stay on the same side. D belongs to the caller and keeps this last hand.
			D.AIzquierda = uint8_t(!(X > 0.0));
			desvio(Obra, tramo_de_eje(Eje, 0.0, Eje.Longitud(), true), Eje.Longitud() - Hasta, D, true, Recta);
		}
		return 0.0;
	}

	void aparatos_de_linea(ObraDeVia& Obra, const EjeFerroviario& Eje, const DisposicionDeVia& Disp, const InfraestructuraDeLinea* Infra, uint8_t Clase,
		double Px, double Py)
	{
		if (!Eje.Usable()) return;
		const double L = Eje.Longitud();
		// Each device is laid on a short stretch of the line cut around it: the same track, a fraction of the points.
		const auto Trozo = [&](double Desde, double Hasta, double& Inicio)
		{
			// Inicio hands back the chainage where the piece really begins, which callers subtract
			// to get local positions: a turnout at 1000 m is cut from 950 and lies at 50, one at
			// 30 m is cut from 0 and stays at 30.
			Inicio = std::max(Desde, 0.0);
			return cortar_eje(Eje, Inicio, std::min(Hasta, L), false);
		};

		for (const DesvioEnVia& J : Disp.Desvios)
		{
			if (!cerca(Eje.PuntoEn(J.S), Px, Py, 1600.0)) continue;
			double Inicio = 0.0;
			const EjeFerroviario Tramo = Trozo(J.S - 50.0, J.S + 400.0, Inicio);
			desvio(Obra, J.Desplazamiento != 0.0 ? eje_desplazado(Tramo, J.Desplazamiento) : Tramo, J.S - Inicio, J.Aparato, false, -1.0);
		}

		const bool Doble = Disp.Vias > 1;
		if (Infra && Doble)
		{
			const DesvioDeVia Diseno = desvio_de_linea(Clase, false, 1);
			const double Q = Disp.Entrevia * 0.001, E = Diseno.LongitudDeEscape(Q);
			for (const PuntoDeLinea& P : Infra->Puntos)
			{
				if ((P.Tipo != PAET && P.Tipo != PuestoDeBanalizacion) || !cerca(Eje.PuntoEn(P.S), Px, Py, 1600.0)) continue;
				double Inicio = 0.0;
				const EjeFerroviario Tramo = Trozo(P.S - 1000.0, P.S + 1000.0, Inicio);
				const double S = P.S - Inicio, Lt = Tramo.Longitud();
				const EjeFerroviario Izquierda = eje_desplazado(Tramo, Disp.Entrevia * 0.5), Derecha = eje_desplazado(Tramo, -Disp.Entrevia * 0.5);
				// escape and via_de_apartado write the hand into D, so each point works on its own
				// copy of the design.
				DesvioDeVia D = Diseno;
				// Two crossovers, mirror images: one ends 50 m before the point, the other starts 50 m after it.
				if (S - E - 50.0 >= 0.0) escape(Obra, Derecha, Izquierda, S - E - 50.0, 1, D, Q);
				// With both axes reversed, the right track lies to the left of the left one, so
				// hand 1 serves again. The start at S + E + 50 is measured from the far end.
				if (S + E + 50.0 <= Lt)
					escape(Obra, tramo_de_eje(Izquierda, 0.0, Lt, true), tramo_de_eje(Derecha, 0.0, Lt, true), Lt - (E + S + 50.0), 1, D, Q);
				if (P.Tipo != PAET) continue;
				via_de_apartado(Obra, Derecha, S - 575.0, S + 575.0, -4.5, D, true);
				via_de_apartado(Obra, Izquierda, S - 575.0, S + 575.0, 4.5, D, true);
			}
		}

		// The left track must come first, because the loop below builds the terminal axis from
		// entry 0.
		const std::vector<double> Vias = Doble ? std::vector<double>{Disp.Entrevia * 0.5, -Disp.Entrevia * 0.5} : std::vector<double>{0.0};
		for (const bool AlInicio : {true, false})
		{
			if (AlInicio && Disp.TramoCompartido > 0.0) continue;
			if (!cerca(AlInicio ? Eje.Puntos.front() : Eje.Puntos.back(), Px, Py, 2000.0)) continue;
			double Inicio = 0.0;
			const EjeFerroviario Tramo = AlInicio ? Trozo(0.0, 700.0, Inicio) : Trozo(L - 700.0, L, Inicio);
			EjeFerroviario Terminal;
			for (size_t K = 0; K < Vias.size(); ++K)
			{
				const double V = Vias[K];
				const EjeFerroviario Via = V != 0.0 ? eje_desplazado(Tramo, V) : Tramo;
				const EjeFerroviario Culata = prolongacion(Via, AlInicio, 150.0);
				tender(Obra.Balasto, Obra, Culata, 0.0, 150.0);
				tender(Obra.Carriles, Obra, Culata, 0.0, 150.0);
				tender(Obra.Traviesas, Obra, Culata, 0.0, 150.0);
				poner_topera(Obra, Culata, 148.0);
				if (K != 0) continue;
				// The terminal axis: the left track's last 450 m running towards this end, then its stub.
				const double Lv = Via.Longitud();
				const EjeFerroviario Ultimos = AlInicio ? cortar_eje(Via, 0.0, std::min(450.0, Lv), true) : cortar_eje(Via, std::max(Lv - 450.0, 0.0), Lv, false);
				Terminal = unir_ejes(Ultimos, Culata);
			}
			// The siding on the left of the line's direction, its turnout 20 m into the terminal axis.
			const double O = AlInicio ? -4.0 : 4.0;
			// At the start the terminal axis runs against the line, so the line's left is its
			// right: offset -4 and hand 0.
			const DesvioDeVia D = desvio_de_linea(Clase, false, AlInicio ? 0 : 1);
			const double Theta = D.Angulo();
			const double X = std::max(4.0 - 2.0 * D.Radio * (1.0 - std::cos(Theta)), 0.0), Y = D.LongitudDeEscape(4.0);
			const double W = Terminal.Longitud() - 2.0;
			const EjeFerroviario Apartado = eje_desplazado(Terminal, O * 1000.0);
			if (W - 20.0 >= 2.0 * Y + 50.0)
			{
				desvio(Obra, Terminal, 20.0, D, true, X / std::sin(Theta));
				tender(Obra.Balasto, Obra, Apartado, Y + 10.0, W + 10.0);
				tender(Obra.Carriles, Obra, Apartado, Y + 20.0, W);
				tender(Obra.Traviesas, Obra, Apartado, Y + 20.0, W);
			}
			poner_topera(Obra, Apartado, Terminal.Longitud() - 4.0);
		}
	}
}
