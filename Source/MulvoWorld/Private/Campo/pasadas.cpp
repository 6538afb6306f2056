#include "Campo/pasadas.h"

#include "Campo/giros_de_maquina.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Pi = std::numbers::pi;

		// The semi-axis across the passes of the turn after pass A: half the way to the next pass.
		double semieje_de_vuelta(const LaborDelDia& L, std::int32_t A)
		{
			return std::max((centro_de_pasada(L, A + 1) - centro_de_pasada(L, A)) / 2.0, 0.01);
		}

		// Half the perimeter of the ellipse with semi-axes H and R (Ramanujan's first approximation).
		double media_elipse(double H, double R) { return (Pi / 2.0) * (3.0 * (H + R) - std::sqrt((3.0 * H + R) * (H + 3.0 * R))); }

		// A route kept in its plot stays this far inside the edges, room for the follower's swing.
		constexpr double MargenDeRuta = 1.0;
		// The most points a turn or an approach takes from the ends of the runs it joins.
		constexpr std::size_t CesionMaxima = 45;

		// How far (X, Y) lies outside the plot Lx by Ly m drawn in by the margin M; 0 inside.
		double fuera_de_la_finca(double X, double Y, double Lx, double Ly, double M = MargenDeRuta)
		{
			const double Dx = std::max({M - X, X - (Lx - M), 0.0});
			const double Dy = std::max({M - Y, Y - (Ly - M), 0.0});
			return std::max(Dx, Dy);
		}

		// The pose at point I of a list, heading from point Desde to point Hacia.
		PoseDeGiro pose_en(const std::vector<PuntoDeLabor>& P, std::size_t I, std::size_t Desde, std::size_t Hacia)
		{
			return {P[I].X, P[I].Y, std::atan2(P[Hacia].Y - P[Desde].Y, P[Hacia].X - P[Desde].X)};
		}

		// How far out of the plot a path goes at its furthest.
		double salida_del_camino(const CaminoDeGiro& C, double Lx, double Ly)
		{
			double F = 0;
			for (const PuntoDeGiro& Q : C.Puntos) F = std::max(F, fuera_de_la_finca(Q.X, Q.Y, Lx, Ly));
			return F;
		}

		// The shortest path of radius R from A to B that goes no further out of the plot than Tope; with
		// Tope negative, the path that goes out least.
		std::optional<CaminoDeGiro> camino_en_la_finca(const PoseDeGiro& A, const PoseDeGiro& B, double R, double Lx, double Ly, double Tope)
		{
			std::optional<CaminoDeGiro> Mejor;
			double Menor = 1e300;
			for (CaminoDeGiro& C : caminos_de_giro(A, B, R, 1.0))
			{
				const double F = salida_del_camino(C, Lx, Ly);
				if (Tope >= 0 && F <= Tope) return std::move(C);
				if (Tope < 0 && F < Menor) Menor = F, Mejor = std::move(C);
			}
			return Mejor;
		}

		// The points of a path that joins two runs, the last (the start of the run after it) left out, held
		// on the plot Lx by Ly m when even the path that goes out least leaves it.
		void anadir_camino(std::vector<PuntoDeLabor>& A, const CaminoDeGiro& C, double Fraccion, double Lx, double Ly)
		{
			for (std::size_t I = 0; I + 1 < C.Puntos.size(); ++I)
				A.push_back({std::clamp(C.Puntos[I].X, 0.0, Lx), std::clamp(C.Puntos[I].Y, 0.0, Ly), 0, Fraccion});
		}
	}

	double centro_de_pasada(const LaborDelDia& L, std::int32_t I) { return std::min((double(I) + 0.5) * L.Separacion, L.Ancho - L.Separacion / 2.0); }

	double largo_de_vuelta(const LaborDelDia& L, std::int32_t A) { return media_elipse(semieje_de_vuelta(L, A), L.Cabecera); }

	double inicio_de_pasada(const LaborDelDia& L, std::int32_t K)
	{
		if (L.Recorrido <= 0) return 0.0;
		double D = 0;
		for (std::int32_t I = 0; I < std::min(K, L.Pasadas); ++I) D += L.Recta + (I + 1 < L.Pasadas ? largo_de_vuelta(L, I) : 0.0);
		return std::clamp(D / L.Recorrido, 0.0, 1.0);
	}

	PosturaEnPasadas postura_en_pasadas(const LaborDelDia& L, double U)
	{
		PosturaEnPasadas P;
		const std::int32_t N = L.Pasadas;
		const double W = L.Ancho, S = L.Separacion, R = L.Cabecera;
		if (N <= 0) return P;
		if (U >= 1.0)
		{
			const bool Par = N % 2 == 0;
			P.Pasada = N - 1;
			P.X = Par ? R : L.Largo - R;
			P.Y = std::min(W - S / 2.0, (double(N) - 0.5) * S);
			P.Rumbo = Par ? 180.0 : 0.0;
			P.HaciaDelante = Par ? 0 : 1;
			P.AnchoHecho = W;
			P.LargoHecho = Par ? 0.0 : L.Largo;
			return P;
		}
		double D = std::max(U, 0.0) * L.Recorrido;
		std::int32_t I = 0;
		while (I < N - 1)
		{
			const double Tramo = L.Recta + largo_de_vuelta(L, I);
			if (D <= Tramo) break;
			D -= Tramo;
			++I;
		}
		if (D > L.Recta && I < N - 1) return postura_en_vuelta(L, I, D - L.Recta);
		const double T = L.Recta > 0 ? std::clamp(D / L.Recta, 0.0, 1.0) : 1.0;
		const double G = R + T * L.Recta;
		const bool Par = I % 2 == 0;
		P.Pasada = I;
		P.X = Par ? G : L.Largo - G;
		P.Y = std::min(W - S / 2.0, (double(I) + 0.5) * S);
		P.Rumbo = Par ? 0.0 : 180.0;
		P.HaciaDelante = Par ? 1 : 0;
		P.AnchoHecho = (I == N - 1 && T == 1.0) ? W : std::min(double(I) * S, W);
		const double Largo = T == 1.0 ? L.Largo : G;
		P.LargoHecho = Par ? Largo : L.Largo - Largo;
		return P;
	}

	PosturaEnPasadas postura_en_vuelta(const LaborDelDia& L, std::int32_t A, double D)
	{
		const double G = centro_de_pasada(L, A), H = semieje_de_vuelta(L, A), R = L.Cabecera;
		const double E = media_elipse(H, R);
		const double T = E > 0 ? std::clamp(D / E, 0.0, 1.0) : 1.0;
		const double Theta = T * Pi;
		const bool Par = A % 2 == 0; // an even pass turns at the far end
		PosturaEnPasadas P;
		P.X = Par ? (L.Largo - R) + R * std::sin(Theta) : R - R * std::sin(Theta);
		P.Y = G + H - H * std::cos(Theta);
		P.Rumbo = std::atan2(H * std::sin(Theta), (Par ? R : -R) * std::cos(Theta)) * 180.0 / Pi;
		P.Pasada = A;
		P.EnVuelta = 1;
		P.HaciaDelante = Par ? 0 : 1;
		P.AnchoHecho = std::min((double(A) + 1.0) * L.Separacion, L.Ancho);
		P.LargoHecho = Par ? L.Largo : 0.0;
		return P;
	}

	std::int32_t primera_pasada_pendiente(const LaborDelDia& L, const RejillaDeLabor& R)
	{
		if (R.Ny <= 0 || R.Nx <= 0 || R.Celda <= 0) return L.Pasadas;
		const double S = L.Separacion;
		for (std::int32_t I = 0; I < L.Pasadas; ++I)
		{
			const double C = centro_de_pasada(L, I);
			// The pass's rows are those whose centres lie on its band, as the marking takes them.
			const std::int32_t Primera = std::clamp(std::int32_t(std::floor((C - S / 2.0) / R.Celda + 0.5)), 0, R.Ny - 1);
			const std::int32_t Ultima = std::clamp(std::int32_t(std::floor((C + S / 2.0) / R.Celda + 0.5)) - 1, Primera, R.Ny - 1);
			std::int64_t Dentro = 0, Hechas = 0;
			for (std::int32_t J = Primera; J <= Ultima; ++J)
				for (std::int32_t K = 0; K < R.Nx; ++K)
				{
					const std::size_t Celda = std::size_t(J) * std::size_t(R.Nx) + std::size_t(K);
					if (Celda >= R.Dentro.size() || !R.Dentro[Celda]) continue;
					++Dentro;
					if (Celda < R.Hecha.size() && R.Hecha[Celda]) ++Hechas;
				}
			if (Dentro > 0 && double(Hechas) / double(Dentro) < 0.9) return I;
		}
		return L.Pasadas;
	}

	std::vector<PuntoDeLabor> ruta_de_pasadas(const LaborDelDia& L, const GeometriaDeEnganche& G, std::int32_t K, std::int32_t M, double S)
	{
		const std::int32_t N = L.Pasadas;
		if (L.Recorrido <= 0 || K >= N || M <= 0) return {};
		K = std::max(K, 0);
		const double U0 = inicio_de_pasada(L, K);
		const std::int32_t E = std::min(K + M, N);
		const double U1 = E == N ? 1.0 : inicio_de_pasada(L, E) - largo_de_vuelta(L, E - 1) / L.Recorrido;
		// The layout is the implement's working line: the machine's origin goes H ahead of it.
		const double H = G.AlcanceDelApero - G.DesplazamientoDeEnganche;
		RutaDeLabor Ruta;
		const PosturaEnPasadas Primera = postura_en_pasadas(L, U0 + 0.000001);
		const double C = std::cos(Primera.Rumbo * Pi / 180.0), Sn = std::sin(Primera.Rumbo * Pi / 180.0);
		for (std::int32_t J = 4; J >= 1; --J)
		{
			const double Atras = 1.5 * J - H;
			Ruta.Puntos.push_back({Primera.X - Atras * C, Primera.Y - Atras * Sn, 0, -1.0});
		}
		std::int32_t Tramos = std::int32_t((U1 - U0) * L.Recorrido / S);
		if (Tramos < 3) Tramos = 2;
		for (std::int32_t I = 0; I <= Tramos; ++I)
		{
			const double U = U0 + double(I) * (U1 - U0) / double(Tramos);
			const PosturaEnPasadas P = postura_en_pasadas(L, std::min(U, 0.999999999));
			const double R = P.Rumbo * Pi / 180.0;
			Ruta.Puntos.push_back({P.X + H * std::cos(R), P.Y + H * std::sin(R), std::uint8_t(P.EnVuelta ? 0 : 1), U});
		}
		if (E == N) Ruta.AnadirCabeceras(L, H, S);
		return std::move(Ruta.Puntos);
	}

	void RutaDeLabor::AnadirCabeceras(const LaborDelDia& L, double H, double S)
	{
		const double W = L.Separacion, R = L.Cabecera;
		if (W <= 0) return;
		const std::int32_t Q = std::max(1, std::int32_t(std::ceil(R / W - 0.000000001)));
		const bool CercaPrimero = L.Pasadas % 2 == 0; // the last pass ends at the near end
		bool HaciaCero = true;                          // the first runs from y = W to y = 0
		for (const bool Cerca : {CercaPrimero, !CercaPrimero})
			for (std::int32_t J = 0; J < Q; ++J)
			{
				const double Xj = std::min((double(J) + 0.5) * W, std::max(W / 2.0, R - W / 2.0));
				const double X = Cerca ? Xj : L.Largo - Xj;
				if (HaciaCero) AnadirPasadaRecta(X, L.Ancho, 0.0, H, S);
				else AnadirPasadaRecta(X, 0.0, L.Ancho, H, S);
				HaciaCero = !HaciaCero;
			}
	}

	void RutaDeLabor::AnadirPasadaRecta(double X, double Y0, double Y1, double H, double S)
	{
		const double Signo = Y0 <= Y1 ? 1.0 : -1.0;
		const double F = H * Signo;
		for (std::int32_t J = 4; J >= 1; --J) Puntos.push_back({X, Y0 + F - 1.5 * J * Signo, 0, 1.0});
		std::int32_t N = S > 0 ? std::int32_t(std::abs(Y1 - Y0) / S) : 0;
		if (N < 3) N = 2;
		for (std::int32_t I = 0; I <= N; ++I) Puntos.push_back({X, Y0 + F + double(I) * (Y1 - Y0) / double(N), 1, 1.0});
	}

	void RutaDeLabor::AnadirAcercamiento(double X, double Y)
	{
		if (Puntos.empty()) return;
		const PuntoDeLabor Primero = Puntos.front();
		const double D = std::hypot(Primero.X - X, Primero.Y - Y);
		const std::int32_t N = std::int32_t(D / 3.0);
		std::vector<PuntoDeLabor> Delante;
		for (std::int32_t I = 1; I < N; ++I)
		{
			const double T = double(I) / double(N);
			Delante.push_back({X + T * (Primero.X - X), Y + T * (Primero.Y - Y), 0, -1.0});
		}
		Puntos.insert(Puntos.begin(), Delante.begin(), Delante.end());
		Indice = 0;
	}

	void RutaDeLabor::AnadirAcercamiento(double X, double Y, double Rumbo)
	{
		if (!(Radio > 0) || Puntos.size() < 2)
		{
			AnadirAcercamiento(X, Y);
			return;
		}
		const PoseDeGiro A{X, Y, Rumbo};
		for (std::size_t K = 0; K + 1 < Puntos.size() && K <= CesionMaxima; ++K)
		{
			const PoseDeGiro B = pose_en(Puntos, K, K, K + 1);
			const double Tope = std::max(fuera_de_la_finca(X, Y, Largo, Ancho), fuera_de_la_finca(B.X, B.Y, Largo, Ancho)) + 1e-6;
			// Close behind the route's start and in line with it, the follower takes it as it is.
			const double Desvio = std::fabs(std::remainder(B.Rumbo - Rumbo, 2.0 * Pi));
			const double Delante = (B.X - X) * std::cos(Rumbo) + (B.Y - Y) * std::sin(Rumbo);
			std::optional<CaminoDeGiro> C;
			if (!(std::hypot(B.X - X, B.Y - Y) < 6.0 && Desvio < 0.35 && Delante > 0.0))
			{
				C = camino_en_la_finca(A, B, Radio, Largo, Ancho, Tope);
				if (!C) continue;
			}
			std::vector<PuntoDeLabor> Nuevos;
			if (C) anadir_camino(Nuevos, *C, -1.0, Largo, Ancho);
			Nuevos.insert(Nuevos.end(), Puntos.begin() + std::ptrdiff_t(K), Puntos.end());
			Puntos = std::move(Nuevos);
			Indice = 0;
			return;
		}
		// No room anywhere: the path that goes out least.
		if (const std::optional<CaminoDeGiro> C = camino_en_la_finca(A, pose_en(Puntos, 0, 0, 1), Radio, Largo, Ancho, -1.0))
		{
			std::vector<PuntoDeLabor> Nuevos;
			anadir_camino(Nuevos, *C, -1.0, Largo, Ancho);
			Puntos.insert(Puntos.begin(), Nuevos.begin(), Nuevos.end());
			Indice = 0;
		}
	}

	void RutaDeLabor::CenirALaFinca(double NuevoLargo, double NuevoAncho, double NuevoRadio)
	{
		Largo = NuevoLargo, Ancho = NuevoAncho, Radio = NuevoRadio;
		// The worked runs, without their points outside the plot.
		std::vector<std::vector<PuntoDeLabor>> Tramos;
		bool Anterior = false;
		for (const PuntoDeLabor& P : Puntos)
		{
			const bool Vale = P.Trabajando && fuera_de_la_finca(P.X, P.Y, Largo, Ancho, 0.0) <= 0.0;
			if (Vale && !Anterior) Tramos.emplace_back();
			if (Vale) Tramos.back().push_back(P);
			Anterior = Vale;
		}
		std::erase_if(Tramos, [](const std::vector<PuntoDeLabor>& T) { return T.size() < 2; });
		std::vector<PuntoDeLabor> Nuevos;
		for (std::size_t I = 0; I < Tramos.size();)
		{
			std::vector<PuntoDeLabor>& T = Tramos[I];
			if (I + 1 == Tramos.size() || !(Radio > 0))
			{
				Nuevos.insert(Nuevos.end(), T.begin(), T.end());
				++I;
				continue;
			}
			// The turn into the next run: the shortest path of the radius inside the plot, the two runs
			// giving up their ends, about evenly, until one fits.
			std::vector<PuntoDeLabor>& U = Tramos[I + 1];
			std::optional<CaminoDeGiro> C;
			std::size_t Ka = 0, Kb = 0;
			for (std::size_t Suma = 0; !C && Suma <= 2 * CesionMaxima; ++Suma)
				for (std::size_t J = 0; !C && J <= Suma; ++J)
				{
					// From the even split outwards.
					const std::size_t Mitad = Suma / 2;
					const std::size_t A = J % 2 == 0 ? Mitad + J / 2 : Mitad - (J + 1) / 2;
					if (A > Suma || A > CesionMaxima || Suma - A > CesionMaxima || A + 2 > T.size() || Suma - A + 2 > U.size()) continue;
					const std::size_t Fin = T.size() - 1 - A, Inicio = Suma - A;
					// No further out than the two ends stand: a pass along the edge keeps its margin smaller.
					const double Tope = std::max(fuera_de_la_finca(T[Fin].X, T[Fin].Y, Largo, Ancho), fuera_de_la_finca(U[Inicio].X, U[Inicio].Y, Largo, Ancho));
					C = camino_en_la_finca(pose_en(T, Fin, Fin - 1, Fin), pose_en(U, Inicio, Inicio, Inicio + 1), Radio, Largo, Ancho, Tope + 1e-6);
					Ka = A, Kb = Suma - A;
				}
			if (!C)
			{
				// No turn into that run fits (the turn before it took most of it): it is left out.
				Tramos.erase(Tramos.begin() + std::ptrdiff_t(I + 1));
				continue;
			}
			T.resize(T.size() - Ka);
			U.erase(U.begin(), U.begin() + std::ptrdiff_t(Kb));
			Nuevos.insert(Nuevos.end(), T.begin(), T.end());
			anadir_camino(Nuevos, *C, T.back().Fraccion, Largo, Ancho);
			++I;
		}
		Puntos = std::move(Nuevos);
		Indice = 0;
	}

	void RutaDeLabor::Asignar(std::vector<PuntoDeLabor> Nuevos, double NuevaVelocidad)
	{
		Puntos = std::move(Nuevos);
		Velocidad = NuevaVelocidad;
		Indice = 0;
		Acabada = 0;
		Valida = 1;
		Largo = Ancho = Radio = 0;
	}

	namespace
	{
		constexpr double SolapeDeRepaso = 0.8; // share of the implement's width between two finishing runs
		constexpr double MargenDeRepaso = 1.5; // m a finishing run reaches past its gap at each end
		constexpr double LargoDeHuecoALoLargo = 3.0; // implement widths a gap along the passes must reach to be worked along them
		constexpr double ParteDelLargoALoLargo = 0.5; // share of the plot's length a gap along the passes must reach too: shorter ones
		                                             // lie at the headlands, worked by the runs across the passes
		constexpr std::int32_t CeldasDeHueco = 3;    // cells across a column that make a gap, beyond the steering's slivers
		constexpr std::int32_t CeldasDeTramo = 8;    // gap cells a strip must hold to be driven: a lone speck is not worth the turn

		// The cells of column K left in gaps of at least CeldasDeHueco cells across, row by row (1: such a cell).
		void huecos_de_columna(const RejillaDeLabor& R, std::int32_t K, std::vector<std::uint8_t>& Huecos)
		{
			Huecos.assign(std::size_t(std::max(R.Ny, 0)), 0);
			std::int32_t Inicio = -1;
			for (std::int32_t J = 0; J <= R.Ny; ++J)
			{
				bool Libre = false;
				if (J < R.Ny)
				{
					const std::size_t C = std::size_t(J) * std::size_t(R.Nx) + std::size_t(K);
					Libre = C < R.Dentro.size() && R.Dentro[C] && !(C < R.Hecha.size() && R.Hecha[C]);
				}
				if (Libre && Inicio < 0) Inicio = J;
				if (!Libre && Inicio >= 0)
				{
					if (J - Inicio >= CeldasDeHueco)
						for (std::int32_t I = Inicio; I < J; ++I) Huecos[std::size_t(I)] = 1;
					Inicio = -1;
				}
			}
		}
	}

	std::int32_t celdas_por_labrar(const RejillaDeLabor& R)
	{
		std::int32_t N = 0;
		std::vector<std::uint8_t> Huecos;
		for (std::int32_t K = 0; K < R.Nx; ++K)
		{
			huecos_de_columna(R, K, Huecos);
			for (const std::uint8_t H : Huecos) N += H;
		}
		return N;
	}

	std::vector<PuntoDeLabor> ruta_de_repaso(double Separacion, const RejillaDeLabor& R, double H, double S, double Radio, double X, double Y, double Rumbo)
	{
		const double W = Separacion, C = R.Celda;
		if (!(W > 0) || !(C > 0) || R.Nx <= 0 || R.Ny <= 0) return {};
		std::vector<PuntoDeLabor> Puntos;
		// From where the machine stands, or from the end of the run before, a path it can drive to the next
		// run's lead-in (out over the plot's edge where need be: the finishing reaches the edges).
		PoseDeGiro Desde{X, Y, Rumbo};
		const auto unir = [&](const std::vector<PuntoDeLabor>& Tramo) {
			if (Tramo.size() < 2) return;
			const PoseDeGiro Hacia{Tramo[0].X, Tramo[0].Y, std::atan2(Tramo[1].Y - Tramo[0].Y, Tramo[1].X - Tramo[0].X)};
			if (Radio > 0)
			{
				const std::vector<CaminoDeGiro> Caminos = caminos_de_giro(Desde, Hacia, Radio, 1.0);
				if (!Caminos.empty())
					for (std::size_t I = 0; I + 1 < Caminos.front().Puntos.size(); ++I)
						Puntos.push_back({Caminos.front().Puntos[I].X, Caminos.front().Puntos[I].Y, 0, -1.0});
			}
			Puntos.insert(Puntos.end(), Tramo.begin(), Tramo.end());
			const PuntoDeLabor& A = Tramo[Tramo.size() - 2];
			const PuntoDeLabor& B = Tramo.back();
			Desde = {B.X, B.Y, std::atan2(B.Y - A.Y, B.X - A.X)};
		};
		// A copy of the grid in which the runs laid so far count as worked.
		RejillaDeLabor Resto = R;
		const auto cubrir = [&](double Xa, double Ya, double Xb, double Yb) { Resto.MarcarRectangulo(std::min(Xa, Xb), std::min(Ya, Yb), std::max(Xa, Xb), std::max(Ya, Yb)); };
		std::vector<std::uint8_t> Huecos;
		// First the gaps that lie along the passes (a strip along a side the last pass missed): runs along x
		// over each band of rows an implement wide where the gap is long.
		std::vector<std::vector<std::uint8_t>> PorColumna(std::size_t(R.Nx));
		for (std::int32_t K = 0; K < R.Nx; ++K) huecos_de_columna(R, K, PorColumna[std::size_t(K)]);
		bool Adelante = true;
		const std::int32_t Banda = std::max<std::int32_t>(1, std::int32_t(std::floor(SolapeDeRepaso * W / C)));
		for (std::int32_t J0 = 0; J0 < R.Ny; J0 += Banda)
		{
			const std::int32_t J1 = std::min(R.Ny, J0 + Banda);
			std::int32_t Inicio = -1;
			for (std::int32_t K = 0; K <= R.Nx; ++K)
			{
				bool Hueco = false;
				for (std::int32_t J = J0; K < R.Nx && J < J1 && !Hueco; ++J) Hueco = PorColumna[std::size_t(K)][std::size_t(J)] != 0;
				if (Hueco && Inicio < 0) Inicio = K;
				if (Hueco || Inicio < 0) continue;
				const double Xa = double(Inicio) * C, Xb = double(K) * C;
				Inicio = -1;
				if (Xb - Xa < std::max(LargoDeHuecoALoLargo * W, ParteDelLargoALoLargo * R.Largo)) continue;
				const double Yc = std::clamp((double(J0) + double(J1)) * 0.5 * C, std::min(W / 2.0, R.Ancho / 2.0), std::max(R.Ancho - W / 2.0, R.Ancho / 2.0));
				// Lead-in, then the run from X0 to X1 along x, the machine's origin H ahead of the working line.
				const double X0 = Adelante ? Xa - MargenDeRepaso : Xb + MargenDeRepaso, X1 = Adelante ? Xb + MargenDeRepaso : Xa - MargenDeRepaso;
				const double Signo = Adelante ? 1.0 : -1.0;
				std::vector<PuntoDeLabor> Tramo;
				for (std::int32_t I = 4; I >= 1; --I) Tramo.push_back({X0 + H * Signo - 1.5 * I * Signo, Yc, 0, 1.0});
				const std::int32_t N = std::max(2, std::int32_t(std::abs(X1 - X0) / S));
				for (std::int32_t I = 0; I <= N; ++I) Tramo.push_back({X0 + H * Signo + double(I) * (X1 - X0) / double(N), Yc, 1, 1.0});
				unir(Tramo);
				cubrir(Xa, Yc - W / 2.0, Xb, Yc + W / 2.0);
				Adelante = !Adelante;
			}
		}
		// Then the rest, at the headlands mostly: runs across the passes.
		bool HaciaCero = true;
		for (std::int32_t K = 0; K < R.Nx;)
		{
			huecos_de_columna(Resto, K, Huecos);
			if (std::find(Huecos.begin(), Huecos.end(), std::uint8_t(1)) == Huecos.end())
			{
				++K;
				continue;
			}
			// A strip one implement wide from this column on, kept inside the plot; its gaps' first and last rows.
			const double X0 = double(K) * C;
			const double Xc = std::clamp(X0 + W / 2.0, std::min(W / 2.0, R.Largo / 2.0), std::max(R.Largo - W / 2.0, R.Largo / 2.0));
			// Strips overlap by a fifth, for the steering's play; the next starts where this one's overlap begins.
			const std::int32_t Hasta = std::min(R.Nx, std::max(K + 1, std::int32_t(std::floor((Xc - W / 2.0 + SolapeDeRepaso * W) / C + 1e-9))));
			std::int32_t Primera = R.Ny, Ultima = -1, Cuantas = 0;
			for (std::int32_t Q = K; Q < Hasta; ++Q)
			{
				huecos_de_columna(Resto, Q, Huecos);
				for (std::int32_t J = 0; J < R.Ny; ++J)
					if (Huecos[std::size_t(J)]) Primera = std::min(Primera, J), Ultima = std::max(Ultima, J), ++Cuantas;
			}
			if (Cuantas < CeldasDeTramo)
			{
				K = Hasta;
				continue;
			}
			// Each run reaches past its gap's ends, over the plot's edge where the gap lies on it, so that the
			// implement is down over the whole gap.
			const double Y0 = double(Primera) * C - MargenDeRepaso, Y1 = std::min(double(Ultima + 1) * C, R.Ancho) + MargenDeRepaso;
			RutaDeLabor Tramo;
			if (HaciaCero) Tramo.AnadirPasadaRecta(Xc, Y1, Y0, H, S);
			else Tramo.AnadirPasadaRecta(Xc, Y0, Y1, H, S);
			unir(Tramo.Puntos);
			HaciaCero = !HaciaCero;
			K = Hasta;
		}
		return Puntos;
	}
}
