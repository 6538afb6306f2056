/*
 * Places the pylons, cables and end substations of the power lines that touch one square of
 * ground. A pylon's place follows from its line, the free zones, the exclusion test and the
 * ground, not from the square asked for, so neighbouring squares agree on it. The square that
 * contains a pylon also lays the span from it to the next one standing.
 */
#include "RedVial/alta_tension.h"

#include "Terreno/registro_de_sitio.h"
#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mulvo::escena
{
	// Attachment points and bundle spacing are in centimetres, spans and corridor widths in
	// millimetres. Any type other than 1 gets the second layout.
	ApoyoDeLinea apoyo_de_linea(uint8_t Tipo)
	{
		ApoyoDeLinea A;
		A.Tipo = Tipo;
		A.FlechaPorMil = 30.0;
		if (Tipo == 1)
		{
			A.Vano = 400000.0;
			A.RadioConductor = 14.f;
			A.RadioTierra = 8.f;
			A.ConductoresPorFase = 2;
			A.SeparacionDelHaz = 40.f;
			A.SemiAnchoDeCalle = 18000.0;
			A.Puntos = {{-850, 4060, 420, 0}, {0, 4060, 420, 0}, {850, 4060, 420, 0}, {-550, 4600, 0, 1}, {550, 4600, 0, 1}};
		}
		else
		{
			A.Vano = 350000.0;
			A.RadioConductor = 11.f;
			A.RadioTierra = 7.f;
			A.ConductoresPorFase = 1;
			A.SeparacionDelHaz = 0.f;
			A.SemiAnchoDeCalle = 13000.0;
			A.Puntos = {{-420, 2200, 220, 0}, {-560, 2800, 220, 0}, {-420, 3400, 220, 0}, {420, 2200, 220, 0},
			            {560, 2800, 220, 0},  {420, 3400, 220, 0},  {0, 4200, 0, 1}};
		}
		return A;
	}

	// The layout of A's type is used at both ends, so the two pylons must share a type for the
	// wires to meet B's arms.
	std::vector<HiloDeLinea> hilos_del_vano(const ApoyoEnCelda& A, const ApoyoEnCelda& B)
	{
		const ApoyoDeLinea T = apoyo_de_linea(A.Tipo);
		const double Vano = std::hypot(B.X - A.X, B.Y - A.Y);
		std::vector<HiloDeLinea> Cables;
		for (const PuntoDeAmarre& P : T.Puntos)
		{
			const int32_t N = P.Tierra ? 1 : T.ConductoresPorFase;
			for (int32_t I = 0; I < N; ++I)
			{
				// Two conductors spaced 40 cm apart sit at -20 and +20 cm from the attachment
				// point; a single one sits on it.
				const double C = N == 1 ? 0.0 : (I - 0.5) * T.SeparacionDelHaz;
				const double F = (C + P.Lateral) * 10.0, H = (double(P.Altura) - P.Aislador) * 10.0;
				// Sag is proportional to the span: 30 per mille of 400000 gives 12000 mm, and an
				// earth wire hangs at 0.8 of that, 9600 mm.
				const double Flecha = T.FlechaPorMil * 0.001 * Vano * (P.Tierra ? 0.8 : 1.0);
				Cables.push_back({A.X - F * A.DirY, A.Y + F * A.DirX, A.Suelo + H, B.X - F * B.DirY, B.Y + F * B.DirX, B.Suelo + H, Flecha,
				                  P.Tierra ? T.RadioTierra : T.RadioConductor, P.Tierra ? T.MaterialTierra : T.MaterialConductor});
			}
		}
		return Cables;
	}

	std::vector<CableColgante> apoyos_del_vano(const ApoyoEnCelda& A, const ApoyoEnCelda& B) { return hilos_del_vano(A, B); }

	std::vector<CableColgante> cables_a_la_subestacion(const SubestacionEnCelda& S)
	{
		const ApoyoDeLinea T = apoyo_de_linea(S.Apoyo.Tipo);
		const ApoyoEnCelda& P = S.Apoyo;
		const double BX = S.HaciaLaLineaX, BY = S.HaciaLaLineaY;
		std::vector<CableColgante> Cables;
		for (const PuntoDeAmarre& A : T.Puntos)
		{
			if (A.Tierra) continue;
			const double I = double(Cables.size()) - 1.0;
			const double F = A.Lateral * 10.0, H = (double(A.Altura) - A.Aislador) * 10.0;
			Cables.push_back({P.X - F * P.DirY, P.Y + F * P.DirX, P.Suelo + H, S.X + 15000.0 * BX - I * 4500.0 * BY,
			                  S.Y + 15000.0 * BY + I * 4500.0 * BX, S.Suelo + 12100.0, 1500.0, T.RadioConductor});
			// Three phases are enough for the substation: of a layout with six phase points only
			// the first three are joined.
			if (Cables.size() == 3) break;
		}
		return Cables;
	}

	namespace
	{
		double suelo_en(double X, double Y) { return altura_procedural(std::llround(X), std::llround(Y)); }

		// Where a pylon of one run may stand.
		struct Tirada
		{
			const RedElectricaDelBloque& Red;
			const std::function<bool(double, double)>& Exclusion;
			double X0, Y0, DX, DY, L;
			int64_t N;
			uint8_t Tipo;

			// Keeps 250 m beyond the radius of a free zone. An empty Exclusion rules nothing out.
			bool Libre(double X, double Y) const
			{
				for (const ZonaLibre& Z : Red.ZonasLibres)
					if (std::hypot(X - Z.X, Y - Z.Y) < Z.Radio + 250000.0) return false;
				return !(Exclusion && Exclusion(X, Y));
			}

			// Pylon K at its nominal place, or moved up to 80 m along the run; an end pylon only
			// where it belongs.
			std::optional<ApoyoEnCelda> Apoyo(int64_t K) const
			{
				static constexpr double Pasos[5] = {0.0, 40000.0, -40000.0, 80000.0, -80000.0};
				const bool Extremo = K == 0 || K == N;
				// With L at 900000 and N at 3, pylon 1 is tried at 300, 340, 260, 380 and 220 m.
				// In runs of several spans the nominal spacing exceeds 175 m, so two moves of 80 m
				// cannot swap neighbours.
				const double Nominal = L * double(K) / double(N);
				for (int I = 0; I < (Extremo ? 1 : 5); ++I)
				{
					const double X = X0 + (Nominal + Pasos[I]) * DX, Y = Y0 + (Nominal + Pasos[I]) * DY;
					const double Suelo = suelo_en(X, Y);
					if (Suelo > 0.0 && Libre(X, Y)) return ApoyoEnCelda{X, Y, Suelo, DX, DY, Tipo, K, uint8_t(Extremo ? 1 : 0)};
				}
				return std::nullopt;
			}
		};
	}

	AltaTensionEnCelda alta_tension_en_celda(const RedElectricaDelBloque& Red, double X0, double Y0, double Lado,
	                                         const std::function<bool(double, double)>& Exclusion)
	{
		AltaTensionEnCelda Salida;
		const double CX = X0 + Lado / 2, CY = Y0 + Lado / 2;
		auto Dentro = [&](double X, double Y) { return X >= X0 && X < X0 + Lado && Y >= Y0 && Y < Y0 + Lado; };
		for (const LineaElectrica& Linea : Red.Lineas)
		{
			const double L = std::hypot(Linea.X1 - Linea.X0, Linea.Y1 - Linea.Y0);
			// The direction divides by the length: a run of no length has none.
			if (!(L >= 1.0)) continue;
			const double DX = (Linea.X1 - Linea.X0) / L, DY = (Linea.Y1 - Linea.Y0) / L;
			// Perpendicular distance from the square's centre to the line: a cheap rejection
			// before any ground height is read.
			if (std::fabs((CX - Linea.X0) * DY - (CY - Linea.Y0) * DX) > Lado + 100000.0) continue;
			const Tirada T{Red, Exclusion, Linea.X0, Linea.Y0, DX, DY, L, numero_de_vanos(Linea), Linea.Tipo};
			const double M = (CX - Linea.X0) * DX + (CY - Linea.Y0) * DY;
			// The reach exceeds half the square's diagonal, 0.71 of its side, and the 100 m cover
			// pylons moved by up to 80. With Lado 1000000, M 2000000 and V 400000, K runs from 2
			// to 8, or to N if that is less.
			const double A = Lado * 0.75 + 100000.0, V = L / double(T.N);
			const int64_t Desde = std::max<int64_t>(0, int64_t(std::floor((M - A) / V)));
			const int64_t Hasta = std::min<int64_t>(T.N, int64_t(std::ceil((M + A) / V)));
			for (int64_t K = Desde; K <= Hasta; ++K)
			{
				const std::optional<ApoyoEnCelda> P = T.Apoyo(K);
				if (!P || !Dentro(P->X, P->Y)) continue;
				Salida.Apoyos.push_back(*P);
				// Pylons that found no place are bridged, up to two in a row; after three misses
				// the line breaks here.
				for (int64_t J = K + 1; J <= std::min(K + 3, T.N); ++J)
				{
					if (const std::optional<ApoyoEnCelda> Q = T.Apoyo(J))
					{
						const std::vector<HiloDeLinea> Vano = hilos_del_vano(*P, *Q);
						Salida.Cables.insert(Salida.Cables.end(), Vano.begin(), Vano.end());
						break;
					}
				}
				if (!P->Extremo) continue;
				// The substation stands 45 m beyond the end pylon, and its direction points back
				// to the line: +D at the start, -D at the far end.
				const double Fuera = K == 0 ? -1.0 : 1.0;
				const double SX = P->X + Fuera * 45000.0 * DX, SY = P->Y + Fuera * 45000.0 * DY;
				const double Suelo = suelo_en(SX, SY);
				if (Suelo > 0.0 && !(Exclusion && Exclusion(SX, SY)))
					Salida.Subestaciones.push_back({SX, SY, Suelo, -Fuera * DX, -Fuera * DY, *P});
			}
		}
		return Salida;
	}

	RedElectricaDelBloque red_electrica_del_sitio(const RegistroDeSitio& Registro)
	{
		RedElectricaDelBloque Red;
		for (const EnlaceDeSitio& E : Registro.Enlaces) Red.Lineas.push_back({E.X0, E.Y0, E.X1, E.Y1, E.Principal});
		for (const PuebloDelSitio& P : Registro.Pueblos) Red.ZonasLibres.push_back({P.X, P.Y, P.Radio});
		return Red;
	}

	double vano_de_linea(uint8_t Tipo) { return apoyo_de_linea(Tipo).Vano; }

	// Rounding up keeps the nominal span within the type's own: 900 m at 400 gives 3 spans of 300
	// m. The minimum of 1 keeps divisions by the count valid for very short runs.
	int64_t numero_de_vanos(const TiradaDeLinea& T)
	{
		const double N = std::ceil(std::hypot(T.X1 - T.X0, T.Y1 - T.Y0) / vano_de_linea(T.Tipo));
		return std::max<int64_t>(1, int64_t(N));
	}
}
