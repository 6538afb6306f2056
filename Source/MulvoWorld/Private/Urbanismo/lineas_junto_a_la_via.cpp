/*
 * Sets poles and strings wires along one or both sides of a road stretch, for the part that falls
 * in one cell. The public call picks a line type per side from the axis key, the section code and
 * the year, then a Lado walks the axis span by span. A usable site in the cell becomes a pole,
 * followed by the wires to the next site. Results are appended to the context's lists; without
 * Postes nothing is made, without Hilos the poles stand alone.
 */
#include "Urbanismo/lineas_junto_a_la_via.h"

#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "RedVial/altura_en_celda.h"

#include <cmath>
#include <optional>

namespace mulvo::escena
{
	LineaJuntoALaVia linea_junto_a_la_via(uint8_t Tipo, int32_t Anio)
	{
		// The years are exclusive: 1984 itself still gives the older line. Types other than 1 and
		// 2, 0 included, get the last line below.
		if (Tipo == 1)
			return Anio > 1984 ? LineaJuntoALaVia{50000, 7800, 1, 0, 18, 14.f, 6000, true} : LineaJuntoALaVia{45000, 7200, 4, 300, 15, 3.5f, 6000, false};
		if (Tipo == 2)
			return Anio > 1964 ? LineaJuntoALaVia{100000, 10300, 3, 750, 25, 6.f, 10000, true} : LineaJuntoALaVia{70000, 8500, 3, 700, 22, 5.f, 9000, false};
		return LineaJuntoALaVia{45000, 6400, 2, 250, 12, 2.5f, 4000, false};
	}

	namespace
	{
		struct Sitio
		{
			double X, Y, DX, DY;
		};

		struct Lado
		{
			const ContextoDeTramo& C;
			uint8_t Tipo;
			LineaJuntoALaVia L;
			double Signo, Lateral;

			EjeConExclusiones Eje() const { return {C.Tramo, C.Longitud, C.DesplazamientoX, C.DesplazamientoY, C.Exclusiones}; }
			Sitio En(double D) const
			{
				const SitioJuntoAlEje S = sitio_junto_al_eje(Eje(), Lateral, Signo, D);
				return {S.X, S.Y, S.DX, S.DY};
			}
			double Suave(const Sitio& S) const
			{
				return altura_procedural(std::llround(S.X + C.DesplazamientoX), std::llround(S.Y + C.DesplazamientoY));
			}
			bool Util(double D) const { return sitio_junto_al_eje(Eje(), Lateral, Signo, D).Util; }
			// Half open, so a site exactly on a shared border belongs to one cell only.
			bool EnLaCelda(const Sitio& S) const { return S.X >= C.X0 && S.X < C.X0 + C.Lado && S.Y >= C.Y0 && S.Y < C.Y0 + C.Lado; }
			// The top of a pole at S: the smooth ground plus the line's height.
			double Cima(const Sitio& S) const { return Suave(S) + L.AlturaNominal; }

			std::optional<PosteDeLinea> Poste(const Sitio& S) const
			{
				const double X = double(std::llround(S.X)), Y = double(std::llround(S.Y));
				if (!C.Malla) return std::nullopt;
				const AlturaEnCelda A = altura_en_celda(*C.Malla, int64_t(X), int64_t(Y));
				if (!A.Encontrada || A.Terreno == 1 || A.Terreno == 4 || A.Terreno == 5) return std::nullopt;
				const double Cima_ = Cima(S);
				// With smooth ground at 100000 and a nominal height of 7800 the top is 107800.
				// Mesh ground at 100500 gives a pole of 7300; above 104800 less than 3000 would be
				// left, so there is none.
				if (double(A.Altura) > Cima_ - 3000.0) return std::nullopt;
				return PosteDeLinea{X, Y, double(A.Altura), Cima_ - A.Altura, S.DX, S.DY, Tipo, uint8_t(L.Moderna ? 1 : 0), L.Vano, L.AlturaNominal,
				                    L.Hilos, L.Separacion, L.FlechaPorMil, L.Grosor, L.Desplazamiento};
			}

			void Hilos(const Sitio& A, const Sitio& B) const
			{
				const double CA = Cima(A), CB = Cima(B);
				const double Vano = std::hypot(B.X - A.X, B.Y - A.Y);
				for (int32_t J = 0; J < L.Hilos; ++J)
				{
					// Centres the wires on the pole: four wires 300 apart go to -450, -150, 150
					// and 450.
					const double Desvio = (J - (L.Hilos - 1) / 2.0) * L.Separacion;
					const double Bajada = L.Hilos == 3 && J != 1 ? 600.0 : 0.0;
					C.Hilos->push_back({A.X - Desvio * A.DY, A.Y + Desvio * A.DX, CA - Bajada, B.X - Desvio * B.DY, B.Y + Desvio * B.DX, CB - Bajada,
					                    L.FlechaPorMil * 0.001 * Vano, L.Grosor});
				}
			}

			void Tender(bool SegundoLado) const
			{
				// The second side starts half a span later, so the poles of two equal lines stand
				// staggered.
				double D = 20000.0 + (SegundoLado ? L.Vano / 2.0 : 0.0);
				for (bool Primero = true; D <= C.Longitud - 20000.0; D += L.Vano, Primero = false)
				{
					if (!Util(D)) continue;
					const Sitio S = En(D);
					if (!EnLaCelda(S)) continue;
					const bool Siguiente = Util(D + L.Vano);
					// A site with no usable neighbour would be a lone pole. The first site has
					// none before it to ask.
					if (!Siguiente && (Primero || !Util(D - L.Vano))) continue;
					const std::optional<PosteDeLinea> P = Poste(S);
					if (!P) continue;
					C.Postes->push_back(*P);
					// The next site is not tested against the cell, so a span crossing the border
					// is drawn by the cell that holds its start.
					if (Siguiente && C.Hilos) Hilos(S, En(D + L.Vano));
				}
			}
		};
	}

	void lineas_junto_a_la_via(const ContextoDeTramo& C)
	{
		if (C.Nivel >= 2 || !C.Tramo || !C.Eje || !C.Postes) return;
		const uint64_t Semilla = splitmix64(C.Eje->Clave ^ 0x7e4d1d05ull);
		const int S = int((Semilla >> 8) & 1);
		uint8_t Tipos[2] = {0, 0};
		switch (C.Seccion.Codigo)
		{
		case 2:
		case 3:
		case 10: Tipos[S] = 2; break;
		case 4:
		case 12: Tipos[S] = Semilla % 10 < 7 ? 1 : 2; break;
		default: return;
		}
		if (C.Anio < 2012 && ((Semilla >> 16) & 1) == 0) Tipos[1 - S] = 3;
		for (int I = 0; I < 2; ++I)
		{
			if (Tipos[I] == 0) continue;
			const LineaJuntoALaVia L = linea_junto_a_la_via(Tipos[I], C.Anio);
			const Lado Cara{C, Tipos[I], L, I == 0 ? 1.0 : -1.0, semi_ancho_de_seccion(C.Seccion) + L.Desplazamiento};
			Cara.Tender(I == 1);
		}
	}
}
