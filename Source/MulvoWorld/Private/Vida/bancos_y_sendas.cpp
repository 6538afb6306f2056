/*
 * Places benches along the edges of a square, and turns the trunk links of the footpath network
 * into sampled strips for paving, measuring and drawing. A strip is a row of evenly spaced
 * samples, each marked as a gap where a road passes close by. sendas_a_pavimentar builds the
 * strips; metros_de_senda and sendas_en_la_carta only read them, and both leave out what the gaps
 * interrupt. Nothing is kept between calls.
 */
#include "Vida/bancos_y_sendas.h"

#include "RedVial/peajes.h"
#include "Vida/sendas_del_pueblo.h"

#include <cmath>

namespace mulvo::escena
{
	std::vector<BancoDeLaPlaza> bancos_de_la_plaza(const SitioDelPueblo& Plaza, const std::vector<SitioDelPueblo>& Sitios, const RedDeSendas& Red)
	{
		const bool bGirada = Plaza.Girada != 0;
		const double Cx = bGirada ? Plaza.Centro.X : double(Plaza.X0 + Plaza.X1) * 0.5;
		const double Cy = bGirada ? Plaza.Centro.Y : double(Plaza.Y0 + Plaza.Y1) * 0.5;
		const double Hx = bGirada ? Plaza.Semiejes.X : double(Plaza.X1 - Plaza.X0) * 0.5;
		const double Hy = bGirada ? Plaza.Semiejes.Y : double(Plaza.Y1 - Plaza.Y0) * 0.5;
		const double Cos = bGirada ? Plaza.Coseno : 1.0, Sin = bGirada ? Plaza.Seno : 0.0;
		struct Lado { double Nx, Ny, L, M; };
		// Each side has the direction its benches face, its half length and the square's half
		// depth. The direction points inwards: the first side, facing (0, -1), lies at +M on the
		// local Y axis.
		const Lado Lados[4] = {{0, -1, Hx, Hy}, {0, 1, Hx, Hy}, {-1, 0, Hy, Hx}, {1, 0, Hy, Hx}};
		std::vector<BancoDeLaPlaza> Bancos;
		for (const Lado& S : Lados)
		{
			if (S.L < 2125.0 || S.M - 450.0 < 1000.0) continue;
			const double M = S.M - 450.0;
			// Benches start 1500 from one end and keep as much from the other; the one unit of
			// slack lets an exact fit through. A half length of 3750 gives two, at -2250 and 2250,
			// and 2125 gives one.
			for (double O = 1500.0 - S.L; O <= S.L - 1499.0; O += 4500.0)
			{
				const double Lx = O * S.Ny - S.Nx * M, Ly = -M * S.Ny - S.Nx * O;
				const double X = Cx + Lx * Cos - Ly * Sin, Y = Cy + Lx * Sin + Ly * Cos;
				if (!punto_libre_de_sitios(Sitios, int64_t(X), int64_t(Y), 600)) continue;
				bool bJuntoANodo = false;
				for (const PuntoDelPueblo& N : Red.Nodos)
					if (std::hypot(double(N.X) - X, double(N.Y) - Y) <= 1800.0)
					{
						bJuntoANodo = true;
						break;
					}
				if (bJuntoANodo) continue;
				BancoDeLaPlaza B;
				B.X = int64_t(X), B.Y = int64_t(Y);
				B.Orientacion = std::atan2(S.Nx * Sin + S.Ny * Cos, S.Nx * Cos - S.Ny * Sin) * 57.29577951308232;
				Bancos.push_back(B);
				// The cap holds for the whole square, so the earlier sides fill first.
				if (Bancos.size() == 12) return Bancos;
			}
		}
		return Bancos;
	}

	std::vector<SendaPavimentada> sendas_a_pavimentar(const RedDeSendas& Red, const std::vector<EjeVia>& Carreteras, const std::vector<EjeVia>& Calles)
	{
		std::vector<SendaPavimentada> Sendas;
		// A single preferred link in the network means that nothing is paved.
		for (const TramoDeSenda& T : Red.Tramos)
			if (T.Preferido) return Sendas;
		const auto Hueco = [&](double X, double Y) {
			for (const EjeVia& E : Carreteras)
			{
				if (E.Clase == 8) continue;
				const double D = distancia_a_segmento(X, Y, {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)});
				if (D < double(E.SemiAncho) + 3000.0) return true;
			}
			return junto_a_una_via(Calles, int64_t(X), int64_t(Y));
		};
		for (const TramoDeSenda& T : Red.Tramos)
		{
			if (!T.Troncal || T.A >= Red.Nodos.size() || T.B >= Red.Nodos.size()) continue;
			const PuntoDelPueblo A = Red.Nodos[T.A], B = Red.Nodos[T.B];
			const double Dx = double(B.X - A.X), Dy = double(B.Y - A.Y), L = std::hypot(Dx, Dy);
			if (L < 500.0) continue;
			// Lengths are cut into equal pieces of at least 1000, except that links of 500 to 1000
			// stay whole: 3400 makes three pieces of 1133, with four samples.
			const int64_t Piezas = std::max<int64_t>(1, int64_t(L / 1000.0));
			SendaPavimentada S;
			S.MetrosPorPieza = L / double(Piezas) * 0.001;
			for (int64_t I = 0; I <= Piezas; ++I)
			{
				const double F = double(I) / double(Piezas);
				MuestraDeSenda M;
				M.X = double(A.X) + Dx * F, M.Y = double(A.Y) + Dy * F;
				M.bHueco = Hueco(M.X, M.Y);
				S.Muestras.push_back(M);
			}
			Sendas.push_back(std::move(S));
		}
		return Sendas;
	}

	double metros_de_senda(const std::vector<SendaPavimentada>& Sendas)
	{
		double M = 0.0;
		for (const SendaPavimentada& S : Sendas)
			for (size_t I = 1; I < S.Muestras.size(); ++I)
				if (!S.Muestras[I].bHueco && !S.Muestras[I - 1].bHueco) M += S.MetrosPorPieza;
		return M;
	}

	std::vector<std::pair<PuntoCarta, PuntoCarta>> sendas_en_la_carta(const std::vector<SendaPavimentada>& Sendas, const VistaDeCarta& Vista,
		double Ox, double Oy, double Ancho, double Alto, double MinimoPx)
	{
		std::vector<std::pair<PuntoCarta, PuntoCarta>> Salida;
		const Recinto Hoja{0.0, 0.0, Ancho, Alto};
		const auto Anadir = [&](const MuestraDeSenda& Desde, const MuestraDeSenda& Hasta) {
			PuntoCarta A = proyectar_en_carta(Vista, Ox + Desde.X, Oy + Desde.Y), B = proyectar_en_carta(Vista, Ox + Hasta.X, Oy + Hasta.Y);
			if (std::hypot(B.X - A.X, B.Y - A.Y) < MinimoPx || !recortar_al_recinto(Hoja, A, B)) return;
			Salida.emplace_back(A, B);
		};
		for (const SendaPavimentada& S : Sendas)
		{
			// A link is straight: a run between two gaps is the segment from its first sample to its last.
			size_t Inicio = 0;
			// The extra turn past the last sample closes a run that reaches the end. With five
			// samples and a gap at 2, the runs are 0-1 and 3-4; a run of a single sample draws
			// nothing.
			for (size_t I = 0; I <= S.Muestras.size(); ++I)
			{
				if (I < S.Muestras.size() && !S.Muestras[I].bHueco) continue;
				if (I > Inicio + 1) Anadir(S.Muestras[Inicio], S.Muestras[I - 1]);
				Inicio = I + 1;
			}
		}
		return Salida;
	}
}
