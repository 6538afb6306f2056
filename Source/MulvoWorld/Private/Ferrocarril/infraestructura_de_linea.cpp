/*
 * Derives the fixed description of each railway line from its axis: number, name, speed sections,
 * speed boards and the points along it. Speed sections come first, because the boards are placed
 * at the borders between them. The final builder runs these steps for each usable line of type 1
 * and stores the result under the line's Id. Numbers already given are remembered during that run,
 * so the order of the lines decides which one keeps its first choice. Draws come from hashes of
 * the Id, so the same input gives the same result.
 */
#include "Ferrocarril/infraestructura_de_linea.h"

#include "Ferrocarril/trazado_en_planta.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace mulvo::escena
{
	std::string numero_de_tres_cifras(int32_t N)
	{
		std::string S = std::to_string(N);
		if (S.size() < 3) S.insert(0, 3 - S.size(), '0');
		return S;
	}

	std::string tres_cifras(int32_t N) { return numero_de_tres_cifras(N); }
}

namespace mulvo::escena::ferrovia
{
	ClaseDeLinea clase_de_linea(uint8_t Estado) { return ClaseDeLinea(Estado == 1 || Estado == 2 ? Estado : 0); }

	int32_t ano_de_electrificacion(uint64_t Id, uint8_t Clase, int32_t Ano)
	{
		const auto H = [Id](uint64_t K) { return splitmix64(Id ^ K); };
		if (Clase == 1) return Ano;
		// Two of the three residues give 9999; the third gives a year from 1930 to 1999.
		if (Clase == 2) return H(0xfe5f) % 3 != 0 ? 9999 : int32_t(H(0xfe60) % 70) + 1930;
		if ((H(0xe3e) & 3) == 0) return 9999;
		// Adding two draws of 0 to 45 gives 1925 to 2015, with the middle years likelier than the
		// ends.
		return int32_t(H(0xe1e) % 46 + H(0xe2e) % 46) + 1925;
	}

	int32_t velocidad_de_clase(uint8_t Clase) { return Clase == 1 ? 300 : Clase == 2 ? 90 : 160; }

	int32_t numero_de_linea(uint8_t Clase, double Dx, double Dy, bool Grande, uint64_t Semilla)
	{
		// The bearing is cut into eight sectors, each centred on its direction thanks to the extra
		// half. With Dx = 1 and Dy = 0 the angle gives 2, then 10.5, then 2.5 after the modulo, so
		// K is 2.
		const int32_t K = int32_t(std::floor(std::fmod(std::atan2(Dx, Dy) * 4.0 / std::numbers::pi + 8.5, 8.0)));
		if (Clase == 1) return 10 + 10 * K;
		const uint64_t H = splitmix64(Semilla ^ 0x11e7);
		if (Clase == 2) return int32_t(700 + 10 * (H % 9) + ((H >> 8) % 10));
		if (Grande) return 100 + 100 * K;
		const int32_t G = 100 * K + 10 * int32_t(H % 9);
		// With K = 2 and H % 9 = 3, G is 230: three hash patterns in four give 340, the rest 341
		// to 349.
		return (H & 0x3000) != 0 ? G + 110 : G + 111 + int32_t((H >> 16) % 9);
	}

	std::string nombre_de_linea(int32_t Numero, const std::string& Primero, const std::string& Segundo)
	{
		return "Linea " + numero_de_tres_cifras(Numero) + " " + Primero + " - " + Segundo;
	}

	std::vector<TramoDeVelocidad> tramos_de_velocidad(const EjeFerroviario& Eje, int32_t Maxima, int32_t Ancho, double MasCorto)
	{
		std::vector<TramoDeVelocidad> T;
		if (!Eje.Usable()) return T;
		for (size_t I = 1; I < Eje.Puntos.size(); ++I)
		{
			const PuntoDeEje& A = Eje.Puntos[I - 1];
			const PuntoDeEje& B = Eje.Puntos[I];
			// The tighter curvature of the two ends limits the whole piece, while the larger
			// Peralte is credited to it.
			const double K = std::max(std::abs(A.Curvatura), std::abs(B.Curvatura));
			const double H = std::max(A.Peralte, B.Peralte);
			// A straight piece keeps 1000 and so falls to Maxima below. In a curve the speed is
			// rounded down to a multiple of 5: radius 500, Peralte 100 and Ancho 1668 give about
			// 88.6, so 85.
			int32_t V = 1000;
			if (!(K <= 1e-9 || 1.0 / K >= 1e8))
				V = 5 * int32_t(std::floor(0.2 * std::sqrt((H + 115.0) * (1.0 / K) / ((Ancho + 72) / 127.0))));
			V = std::min(V, Maxima);
			if (!T.empty() && T.back().Velocidad == V) T.back().Hasta = B.S;
			else T.push_back({A.S, B.S, V});
		}
		// Each pass absorbs at most one short section and joins at most one equal pair, then
		// starts again because the erase shifts the indices. Every change removes an entry, so the
		// loop ends.
		for (;;)
		{
			if (T.size() < 2) break;
			bool Cambio = false;
			for (size_t K = 0; K < T.size(); ++K)
			{
				if (T[K].Hasta - T[K].Desde >= MasCorto) continue;
				// A short section joins its slower neighbour, the previous one on a tie; the first
				// and last have only one choice. For 120, 90, 100 with a short middle, it joins
				// the 100.
				const bool ConAnterior = K > 0 && (K + 1 == T.size() || T[K + 1].Velocidad >= T[K - 1].Velocidad);
				const size_t A = ConAnterior ? K - 1 : K;
				// Taking the lower speed means a merge can never raise the limit over any stretch.
				const TramoDeVelocidad U{std::min(T[A].Desde, T[A + 1].Desde), std::max(T[A].Hasta, T[A + 1].Hasta),
					std::min(T[A].Velocidad, T[A + 1].Velocidad)};
				T[A] = U;
				T.erase(T.begin() + long(A) + 1);
				Cambio = true;
				break;
			}
			for (size_t K = 0; K + 1 < T.size(); ++K)
			{
				if (T[K].Velocidad != T[K + 1].Velocidad) continue;
				T[K].Hasta = T[K + 1].Hasta;
				T.erase(T.begin() + long(K) + 1);
				Cambio = true;
				break;
			}
			if (!Cambio) break;
		}
		return T;
	}

	std::vector<CartelDeVelocidad> carteles_de_velocidad(const std::vector<TramoDeVelocidad>& T, double L, bool Aviso160)
	{
		std::vector<CartelDeVelocidad> R;
		for (const uint8_t Sentido : {uint8_t(1), uint8_t(0)})
			for (size_t I = 0; I + 1 < T.size(); ++I)
			{
				const double Borde = T[I].Hasta;
				// A is the speed before the border and B the speed after it, as met in the
				// direction of travel.
				const int32_t A = Sentido ? T[I].Velocidad : T[I + 1].Velocidad;
				const int32_t B = Sentido ? T[I + 1].Velocidad : T[I].Velocidad;
				if (A == B) continue;
				R.push_back({Borde, Sentido, 2, B});
				if (B > A) continue;
				// The warning distance is that of braking at 0.5 m/s², with 12.96 turning squared
				// km/h into squared m/s. From 160 to 100 it is 15600 / 12.96, about 1204 m; from
				// 60 to 50 the 200 m minimum applies.
				const double D = std::max(200.0, (double(A) * A - double(B) * B) / 12.96);
				const double S = Sentido ? Borde - D : Borde + D;
				if (!(S > 0.0 && S < L)) continue;
				R.push_back({S, Sentido, 1, B});
				// From above 160 to below it, a further board announces 160 ahead of the warning.
				if (!Aviso160 || A <= 160 || B >= 160) continue;
				const double D160 = std::max(200.0, (double(A) * A - 160.0 * 160.0) / 12.96);
				const double S160 = Sentido ? S - D160 : S + D160;
				if (S160 > 0.0 && S160 < L) R.push_back({S160, Sentido, 0, 160});
			}
		std::stable_sort(R.begin(), R.end(), [](const CartelDeVelocidad& A, const CartelDeVelocidad& B) { return A.S < B.S; });
		return R;
	}

	std::vector<PuestoDeLinea> puestos_de_la_linea(std::vector<double> S, double L)
	{
		// Both ends of the line count as stops, so the gaps cover its whole length; duplicates are
		// removed so that no gap is empty.
		S.push_back(0.0);
		S.push_back(L);
		std::sort(S.begin(), S.end());
		S.erase(std::unique(S.begin(), S.end()), S.end());
		const auto Pk = [](double X) { return std::to_string(std::lround(X / 1000.0)); };
		std::vector<PuestoDeLinea> R;
		std::vector<double> Lazos; // every passing loop listed so far
		for (size_t I = 0; I + 1 < S.size(); ++I)
		{
			const double G = S[I + 1] - S[I];
			if (G > 60000.0)
			{
				// The loops divide the gap evenly: 130 km gives N = 2, at 43.3 and 86.7 km from
				// its start.
				const int N = int(std::floor(G / 55000.0));
				for (int K = 1; K <= N; ++K)
				{
					const double X = S[I] + K * G / (N + 1);
					Lazos.push_back(X);
					R.push_back({PAET, X, "PAET PK " + Pk(X)});
				}
			}
			if (G > 25000.0)
			{
				const int M = std::max(1, int(std::floor(G / 30000.0)));
				for (int K = 0; K < M; ++K)
				{
					const double X = S[I] + (K + 0.5) * G / M;
					// The loops of this gap must already be listed here. In the same 130 km, M is
					// 4 with centres at 16.25, 48.75, 81.25 and 113.75 km; the middle two lie
					// within 8 km of a loop and are dropped.
					if (std::any_of(Lazos.begin(), Lazos.end(), [X](double Y) { return std::abs(Y - X) <= 8000.0; })) continue;
					R.push_back({PuestoDeBanalizacion, X, "PB PK " + Pk(X)});
				}
			}
		}
		std::stable_sort(R.begin(), R.end(), [](const PuestoDeLinea& A, const PuestoDeLinea& B) { return A.S < B.S; });
		return R;
	}

	const Municipio* municipio_por_nombre(const std::vector<Municipio>& Municipios, const std::string& Nombre)
	{
		for (const Municipio& M : Municipios)
			if (M.Nombre == Nombre) return &M;
		return nullptr;
	}

	std::map<uint64_t, InfraestructuraDeLinea> construir_infraestructuras(const std::vector<LineaDeTransporte>& Lineas,
		const std::map<uint64_t, EjeFerroviario>& Ejes, const std::map<uint64_t, DisposicionDeVia>& Disposiciones,
		const std::function<uint8_t(const LineaDeTransporte&)>& Estado, const std::vector<Municipio>& Municipios)
	{
		std::map<uint64_t, InfraestructuraDeLinea> Salida;
		std::set<int32_t> Usados;
		for (const LineaDeTransporte& Linea : Lineas)
		{
			if (Linea.Tipo != 1) continue;
			const auto ItEje = Ejes.find(Linea.Id);
			if (ItEje == Ejes.end() || !ItEje->second.Usable()) continue;
			const EjeFerroviario& Eje = ItEje->second;
			const double L = Eje.Longitud();
			const uint8_t C = clase_de_linea(Estado(Linea));
			const Municipio* A = municipio_por_nombre(Municipios, Linea.NombreDeOrigen);
			const Municipio* B = municipio_por_nombre(Municipios, Linea.NombreDeDestino);
			const int64_t Ta = A ? A->Clase : 0, Tb = B ? B->Clase : 0;
			const auto ItDis = Disposiciones.find(Linea.Id);
			const DisposicionDeVia* D = ItDis != Disposiciones.end() ? &ItDis->second : nullptr;

			InfraestructuraDeLinea I;
			// Kilometres count from the end in the municipality of higher class, and from the
			// origin on a tie; a name that is not found counts as class 0.
			I.Invertido = Ta < Tb;
			if (D && D->LineaCompartida != 0)
			{
				I.Invertido = false;
				// A line that shares track with another counts from its own origin side, and the
				// negative offset puts kilometre zero where the shared stretch ends.
				I.Desfase = -D->TramoCompartido;
			}
			const PuntoDeEje P0 = Eje.PuntoEn(I.Invertido ? L : 0.0);
			const PuntoDeEje P1 = Eje.PuntoEn(I.Invertido ? 0.0 : L);
			const double Dx = P1.X - P0.X, Dy = P1.Y - P0.Y;
			int32_t N = numero_de_linea(C, Dx, Dy, std::min(Ta, Tb) >= 3, Linea.Id);
			// A taken number is redrawn with another seed and without the round hundreds. After
			// 200 redraws the last number is accepted even if it is in use.
			for (uint64_t K = 0; Usados.count(N) && K < 200; ++K) N = numero_de_linea(C, Dx, Dy, false, K * 977 + Linea.Id);
			Usados.insert(N);
			I.Numero = N;
			I.Nombre = I.Invertido ? nombre_de_linea(N, Linea.NombreDeDestino, Linea.NombreDeOrigen)
								   : nombre_de_linea(N, Linea.NombreDeOrigen, Linea.NombreDeDestino);
			I.TramosDeVelocidad = tramos_de_velocidad(Eje, velocidad_de_clase(C), parametros_de_clase(C).Ancho, 400.0);
			I.Carteles = carteles_de_velocidad(I.TramosDeVelocidad, L, false);

			// V is where the line's own track begins; stops before it and posts up to it are left
			// out of the points.
			const double V = D ? D->TramoCompartido : 0.0;
			if (D && D->TramoCompartido > 0.0) I.Puntos.push_back({Bifurcacion, V, D->Bifurcacion});
			else I.Puntos.push_back({Estacion, 0.0, Linea.NombreDeOrigen});
			std::vector<double> Paradas;
			// Paradas holds fractions of the length, turned into chainages here; a stop without a
			// matching name gets an empty one.
			for (size_t K = 0; K < Linea.Paradas.size(); ++K)
			{
				const double S = L * Linea.Paradas[K];
				Paradas.push_back(S);
				if (S >= V) I.Puntos.push_back({Apeadero, S, K < Linea.NombresDeParadas.size() ? Linea.NombresDeParadas[K] : std::string()});
			}
			if (D) I.Puntos.insert(I.Puntos.end(), D->Bifurcaciones.begin(), D->Bifurcaciones.end());
			if (C == 1)
				for (const PuestoDeLinea& P : puestos_de_la_linea(Paradas, L))
					if (P.S > V) I.Puntos.push_back(P);
			I.Puntos.push_back({Estacion, L, Linea.NombreDeDestino});
			// The points were added by kind, so they are put in order of chainage; the stable sort
			// keeps that insertion order for equal positions.
			std::stable_sort(I.Puntos.begin(), I.Puntos.end(), [](const PuntoDeLinea& X, const PuntoDeLinea& Y) { return X.S < Y.S; });
			Salida[Linea.Id] = std::move(I);
		}
		return Salida;
	}
}
