#include "Escena/plan_de_celdas.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/ruido.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>

namespace mulvo::escena
{
	namespace
	{
		// |a - b| > 5 km without overflowing far from zero.
		bool lejos(int64 A, int64 B)
		{
			const uint64 D = A >= B ? uint64(A) - uint64(B) : uint64(B) - uint64(A);
			return D > 5000000u;
		}

		// The multiple of 10 km nearest to V, a player exactly halfway going to the upper one.
		int64 multiplo_de_10_km(int64 V) { return dividir_hacia_abajo(int64(uint64(V) + 5000000u), 10000000) * 10000000; }

		// Speeds far beyond any vehicle only widen the wanted square; keep the products in range.
		int64 acotar(int64 V) { return std::clamp<int64>(V, -1000000000, 1000000000); }

		using ClaveConNivel = std::tuple<int64, int64, uint8>;
		std::set<ClaveConNivel> conjunto(const std::vector<Celda>& L)
		{
			std::set<ClaveConNivel> S;
			for (const Celda& C : L) S.emplace(C.X, C.Y, C.Nivel);
			return S;
		}
		bool contiene(const std::set<ClaveConNivel>& S, const Celda& C) { return S.count(ClaveConNivel(C.X, C.Y, C.Nivel)) != 0; }
	}

	std::vector<Celda> celdas_deseadas_mm(const FMulvoGlobalCoord& P, int64 Vx, int64 Vy, int64 AlcanceFino)
	{
		// mm/s to km/h is x 36 / 10000.
		const std::vector<CeldaAlrededor> A = celdas_alrededor(dividir_hacia_abajo(P.XMm, 1000000), dividir_hacia_abajo(P.YMm, 1000000),
			acotar(Vx) * 36 / 10000, acotar(Vy) * 36 / 10000, P.ZMm / 1000, AlcanceFino);
		std::vector<Celda> R;
		R.reserve(A.size());
		for (const CeldaAlrededor& C : A) R.push_back(Celda{C.X, C.Y, C.Nivel});
		// High over the ground (a canopy, the jump aircraft) the 3 km around end in sight: the coarsest
		// cells reach on, a kilometre more for every 60 m above 200 m over the ground, to 16 km, where
		// the haze has taken the ground. Nothing changes near the ground.
		// Over the sea its surface is the ground.
		const int64 Sobre = (P.ZMm - std::max<int64>(std::llround(altura_procedural(P.XMm, P.YMm)), 0)) / 1000;
		if (Sobre > 200)
		{
			const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
			const int64 Alcance = std::min<int64>(3 + (Sobre - 200) / 60, 16);
			std::set<std::pair<int64, int64>> Hay;
			for (const Celda& C : R) Hay.emplace(C.X, C.Y);
			// Ring by ring, nearest first, as the streaming takes them.
			for (int64 D = 1; D <= Alcance; ++D)
				for (int64 X = Cx - D; X <= Cx + D; ++X)
					for (int64 Y = Cy - D; Y <= Cy + D; ++Y)
						if (std::max(std::llabs(X - Cx), std::llabs(Y - Cy)) == D && !Hay.count({X, Y})) R.push_back(Celda{X, Y, 3});
		}
		return R;
	}

	std::vector<Celda> celdas_del_recorrido(const std::vector<PuntoPlano>& R)
	{
		std::vector<Celda> Celdas;
		std::set<std::pair<int64, int64>> Vistas;
		const auto anadir = [&](double X, double Y) {
			const int64 Cx = int64(std::floor(X / 1000000.0)), Cy = int64(std::floor(Y / 1000000.0));
			if (Vistas.emplace(Cx, Cy).second) Celdas.push_back(Celda{Cx, Cy, 0});
		};
		if (!R.empty()) anadir(R[0].X, R[0].Y);
		for (size_t I = 1; I < R.size(); ++I)
		{
			// Every crossing of a cell line splits the segment; the middle of each part names its cell.
			const PuntoPlano A = R[I - 1], B = R[I];
			std::vector<double> T{0.0, 1.0};
			const auto cortes = [&T](double U, double V) {
				if (U == V) return;
				const double Bajo = std::min(U, V), Alto = std::max(U, V);
				for (double K = std::ceil(Bajo / 1000000.0); K * 1000000.0 < Alto; K += 1.0) T.push_back((K * 1000000.0 - U) / (V - U));
			};
			cortes(A.X, B.X);
			cortes(A.Y, B.Y);
			std::sort(T.begin(), T.end());
			for (size_t J = 1; J < T.size(); ++J)
			{
				const double M = 0.5 * (T[J - 1] + T[J]);
				anadir(A.X + (B.X - A.X) * M, A.Y + (B.Y - A.Y) * M);
			}
		}
		return Celdas;
	}

	std::vector<Celda> celdas_por_delante(const std::vector<Celda>& Recorrido, size_t Desde, int64 CeldaX, int64 CeldaY, int64 Alcance, int64 AlcanceFino)
	{
		std::vector<Celda> R;
		for (size_t I = Desde; I < Recorrido.size(); ++I)
		{
			const Celda& C = Recorrido[I];
			const int64 D = std::max(std::llabs(C.X - CeldaX), std::llabs(C.Y - CeldaY));
			if (D <= Alcance) R.push_back(Celda{C.X, C.Y, uint8(D <= AlcanceFino ? 0 : 1)});
		}
		return R;
	}

	void plan_de_celdas(PlanDeCeldas& Plan, const FMulvoGlobalCoord& P, int64 Vx, int64 Vy, const std::vector<Celda>& Residentes,
		const FMulvoGlobalCoord& Origen, bool bMover, const std::vector<Celda>& Adicionales, int64 AlcanceFino)
	{
		Plan = PlanDeCeldas{};
		Plan.NuevoOrigen = Origen;
		if (bMover && (lejos(P.XMm, Origen.XMm) || lejos(P.YMm, Origen.YMm)))
		{
			Plan.MoverOrigen = true;
			Plan.NuevoOrigen = FMulvoGlobalCoord(multiplo_de_10_km(P.XMm), multiplo_de_10_km(P.YMm), 0);
		}
		std::vector<Celda> Deseadas = celdas_deseadas_mm(P, Vx, Vy, AlcanceFino);
		if (!Adicionales.empty())
		{
			std::set<std::pair<int64, int64>> Hay;
			for (const Celda& C : Deseadas) Hay.emplace(C.X, C.Y);
			std::vector<Celda> Todas;
			for (const Celda& C : Adicionales)
				if (Hay.emplace(C.X, C.Y).second) Todas.push_back(C);
			Todas.insert(Todas.end(), Deseadas.begin(), Deseadas.end());
			Deseadas = std::move(Todas);
		}
		const std::set<ClaveConNivel> EnDeseadas = conjunto(Deseadas), EnResidentes = conjunto(Residentes);
		for (const Celda& C : Deseadas)
			if (Plan.MoverOrigen || !contiene(EnResidentes, C)) Plan.Cargar.push_back(C);
		for (const Celda& C : Residentes)
			if (Plan.MoverOrigen || !contiene(EnDeseadas, C)) Plan.Descargar.push_back(C);
	}

	bool siguiente_origen(FMulvoGlobalCoord& Siguiente, const FMulvoGlobalCoord& P, int64 Vx, int64 Vy, const FMulvoGlobalCoord& Origen, int64 Margen)
	{
		const int64 M = std::clamp<int64>(Margen, 0, 5000000);
		bool bCerca = false;
		auto Eje = [&](int64 V, int64 O, int64 Velocidad) {
			const uint64 D = V >= O ? uint64(V) - uint64(O) : uint64(O) - uint64(V);
			const bool bHaciaFuera = V >= O ? Velocidad > 0 : Velocidad < 0;
			if (D + uint64(M) <= 5000000u || !bHaciaFuera) return multiplo_de_10_km(V);
			bCerca = true;
			return multiplo_de_10_km(V >= O ? int64(uint64(V) + uint64(M)) : int64(uint64(V) - uint64(M)));
		};
		Siguiente = FMulvoGlobalCoord(Eje(P.XMm, Origen.XMm, Vx), Eje(P.YMm, Origen.YMm, Vy), 0);
		return bCerca;
	}

	uint64 clave_de_celda_xy(int64 X, int64 Y) { return clave_de_celda(uint32_t(uint64_t(X)), uint32_t(uint64_t(Y))); }
	uint64 clave_de_celda_xy(const Celda& C) { return clave_de_celda_xy(C.X, C.Y); }
}
