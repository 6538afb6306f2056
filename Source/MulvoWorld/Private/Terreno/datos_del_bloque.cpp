// The block data (what can reach one block: river pieces, lakes, cliffs), its
// process-wide cache and the ground of a point with the waters cut in.
#include "Terreno/altura_del_suelo.h"
#include "Terreno/cache_de_bloques.h"
#include "Terreno/poblamiento.h"
#include "Terreno/ruido.h"
#include "Terreno/carreteras.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double LadoDeBloque = 32000000.0;
		// suelo_con_aguas reads cliff nodes up to index 33, so the grid has 34 a side, and each
		// node looks at seeds up to two places further on: 36.
		constexpr int KmDeSemillas = 36;

		// The result may fall outside 0 to 31 for a point beyond the block, so the caller has to
		// clamp it.
		std::int64_t km_en_bloque(double Coordenada, double Origen)
		{
			return piso_saturado((Coordenada - Origen) * 1e-6);
		}

		// The nearest point of the segment AB to P: its share T along AB (the
		// projection clamped to the segment; 0 for a point segment) and its distance.
		struct CercanoEnTramo
		{
			double T, Distancia;
		};
		CercanoEnTramo cercano_en_tramo(double Px, double Py, double Ax, double Ay, double Bx, double By)
		{
			const double Dx = Bx - Ax, Dy = By - Ay, L = Dx * Dx + Dy * Dy;
			const double T = L > 0.0 ? std::clamp(((Px - Ax) * Dx + (Py - Ay) * Dy) / L, 0.0, 1.0) : 0.0;
			const double Ex = Px - (Ax + T * Dx), Ey = Py - (Ay + T * Dy);
			return {T, std::sqrt(Ex * Ex + Ey * Ey)};
		}

		// The cliff seed of a coastal kilometre: cliffs come in stretches of 8 km of coast.
		double semilla_de_acantilado(std::int64_t X, std::int64_t Y)
		{
			if (altura_de_nodo(X, Y) < 0 || !cerca_del_mar(X, Y)) return 0.0;
			// Both coordinates are divided by 8 before hashing, so all kilometres of one 8 km
			// square share the same choice and the same height.
			const std::uint64_t H = splitmix64(splitmix64(static_cast<std::uint64_t>(div_piso(Y, 8)) * 104729ULL ^ SalNodo) ^
			                                   (static_cast<std::uint64_t>(div_piso(X, 8)) * 0x360e611891144d9bULL));
			if (H % 3 != 0) return 0.0;
			// Heights run from 15 m to 45 m in steps of 1 m, in mm. A remainder of 10 gives 25000.
			return 15000.0 + 1000.0 * static_cast<double>((H >> 24) % 31);
		}
	}

	// Adds Indice to the list of every kilometre its box touches, with L and M as the corner of
	// the block. A box from L - 500000 to L + 2300000 covers columns 0 to 2, and one wholly
	// outside gives an empty range. Listas needs 1024 entries, laid out as 32 * Kx + Ky.
	void repartir_en_celdas(std::vector<std::vector<std::int32_t>>& Listas, double L, double M, std::int32_t Indice, double MinX, double MinY,
	                        double MaxX, double MaxY)
	{
		const std::int64_t X0 = std::max<std::int64_t>(km_en_bloque(MinX, L), 0), X1 = std::min<std::int64_t>(km_en_bloque(MaxX, L), 31);
		const std::int64_t Y0 = std::max<std::int64_t>(km_en_bloque(MinY, M), 0), Y1 = std::min<std::int64_t>(km_en_bloque(MaxY, M), 31);
		for (std::int64_t Kx = X0; Kx <= X1; ++Kx)
			for (std::int64_t Ky = Y0; Ky <= Y1; ++Ky) Listas[static_cast<std::size_t>(32 * Kx + Ky)].push_back(Indice);
	}

	CercanoEnPolilinea cercano_en_polilinea(const std::vector<Punto3>& Puntos, double X, double Y)
	{
		CercanoEnPolilinea Mejor;
		if (Puntos.size() < 2) return Mejor;
		const double Segmentos = static_cast<double>(Puntos.size() - 1);
		for (std::size_t K = 0; K + 1 < Puntos.size(); ++K)
		{
			const Punto3& A = Puntos[K];
			const Punto3& B = Puntos[K + 1];
			const auto [T, D] = cercano_en_tramo(X, Y, A.X, A.Y, B.X, B.Y);
			// The strict test keeps the earliest of equally near segments. The last value counts
			// segments, not length: halfway along the third of five gives (2 + 0.5) / 5 = 0.5.
			if (D < Mejor.Distancia)
				Mejor = {D, A.Z + T * (B.Z - A.Z), (static_cast<double>(K) + T) / Segmentos};
		}
		return Mejor;
	}

	CacheDeBloques& cache_de_bloques()
	{
		static CacheDeBloques Cache; // created on first use; thread-safe since C++11
		return Cache;
	}

	// The shared pointer keeps the waters alive for the caller even if the cache lets go of its
	// entry.
	std::shared_ptr<const AguasDelBloque> aguas_del_bloque(std::int64_t BX, std::int64_t BY)
	{
		CacheDeBloques& C = cache_de_bloques();
		return acceso_en_cache(C.Cerrojo, C.Aguas, CacheDeBloques::LimiteDeAguas, {BX, BY}, [&] {
			AguasDelBloque A;
			lagos_del_bloque(A, BX, BY);
			return A;
		});
	}

	std::shared_ptr<const DatosDelBloque> datos_del_bloque(std::int64_t BX, std::int64_t BY)
	{
		CacheDeBloques& C = cache_de_bloques();
		// The builder calls aguas_del_bloque, which hands over the same Cerrojo again. Running it
		// with a non-recursive lock held would make the thread wait on itself.
		return acceso_en_cache(C.Cerrojo, C.Datos, CacheDeBloques::LimiteDeDatos, {BX, BY},
		                       [&] { return construir_datos_del_bloque(BX, BY); });
	}

	DatosDelBloque construir_datos_del_bloque(std::int64_t BX, std::int64_t BY)
	{
		DatosDelBloque D;
		D.BloqueX = BX;
		D.BloqueY = BY;
		const double L = static_cast<double>(BX) * LadoDeBloque, M = static_cast<double>(BY) * LadoDeBloque;

		// Waters that belong to a neighbouring block can reach into this one, so all nine blocks
		// are searched.
		for (std::int64_t X = BX - 1; X <= BX + 1; ++X)
			for (std::int64_t Y = BY - 1; Y <= BY + 1; ++Y)
			{
				const std::shared_ptr<const AguasDelBloque> A = aguas_del_bloque(X, Y);
				for (const TramoDeRio& R : A->Rios)
				{
					// The pad matches the 200 m of bank that suelo_con_aguas carves beyond the
					// half width; lakes use 400 m in the same way. Widening a bank there requires
					// widening both pads here, or the carving would stop short at block and
					// kilometre borders.
					const double Pad = R.MedioAncho + 200000.0;
					if (L <= R.MaxX + Pad && R.MinX - Pad <= L + LadoDeBloque && M <= R.MaxY + Pad && R.MinY - Pad <= M + LadoDeBloque)
						D.Rios.push_back(R);
				}
				for (const Lago& G : A->Lagos)
				{
					const double Pad = G.Radio + 400000.0;
					if (L <= G.X + Pad && G.X - Pad <= L + LadoDeBloque && M <= G.Y + Pad && G.Y - Pad <= M + LadoDeBloque)
						D.Lagos.push_back(G);
				}
			}

		// One list for each square kilometre of the block, 32 by 32.
		D.RiosPorKm.resize(1024);
		D.LagosPorKm.resize(1024);
		for (std::size_t K = 0; K < D.Rios.size(); ++K)
		{
			const TramoDeRio& R = D.Rios[K];
			const double Pad = R.MedioAncho + 200000.0;
			celdas_de_caja(L, M, D.RiosPorKm, static_cast<std::uint32_t>(K), R.MinX - Pad, R.MinY - Pad, R.MaxX + Pad, R.MaxY + Pad);
		}
		for (std::size_t K = 0; K < D.Lagos.size(); ++K)
		{
			const Lago& G = D.Lagos[K];
			const double Pad = G.Radio + 400000.0;
			celdas_de_caja(L, M, D.LagosPorKm, static_cast<std::uint32_t>(K), G.X - Pad, G.Y - Pad, G.X + Pad, G.Y + Pad);
		}

		// Cliffs keep away from towns, roads and the start area.
		std::vector<Punto3> Pueblos;
		for (std::int64_t ZX = BX - 2; ZX <= BX + 2; ++ZX)
			for (std::int64_t ZY = BY - 2; ZY <= BY + 2; ++ZY)
			{
				const SitioDePoblacion S = sitio_de_poblacion(ZX, ZY);
				if (S.Encontrado) Pueblos.push_back({1000000.0 * static_cast<double>(S.X), 1000000.0 * static_cast<double>(S.Y), 0.0});
			}
		std::vector<TramoDeCarretera> Carreteras;
		auto anadir = [&](std::int64_t ZX, std::int64_t ZY, std::int64_t DX, std::int64_t DY) {
			const std::optional<TramoDeCarretera> T = tramo_entre_nodos(ZX, ZY, ZX + DX, ZY + DY);
			if (T) Carreteras.push_back(*T);
			return T.has_value();
		};
		for (std::int64_t ZX = BX - 1; ZX <= BX + 1; ++ZX)
			for (std::int64_t ZY = BY - 1; ZY <= BY + 1; ++ZY)
			{
				const bool Este = anadir(ZX, ZY, 1, 0);
				const bool Norte = anadir(ZX, ZY, 0, 1);
				// The diagonals follow the same rule as DelNodo, so cliffs avoid the links that
				// the road code lays.
				if (!Este || !Norte)
				{
					anadir(ZX, ZY, 1, 1);
					anadir(ZX, ZY, 1, -1);
				}
			}

		double Semillas[KmDeSemillas][KmDeSemillas];
		for (int A = 0; A < KmDeSemillas; ++A)
			for (int B = 0; B < KmDeSemillas; ++B) Semillas[A][B] = semilla_de_acantilado(32 * BX - 2 + A, 32 * BY - 2 + B);

		// Node A stands for kilometre 32 * BX - 1 + A. Taking the highest of the 3 by 3 seeds
		// around it spreads a cliff one kilometre beyond its seeds.
		for (int A = 0; A < DatosDelBloque::LadoDeAcantilados; ++A)
			for (int B = 0; B < DatosDelBloque::LadoDeAcantilados; ++B)
			{
				double Nivel = 0.0;
				for (int I = 0; I <= 2; ++I)
					for (int J = 0; J <= 2; ++J) Nivel = std::max(Nivel, Semillas[A + I][B + J]);
				if (Nivel > 0.0)
				{
					const double Cx = L - 500000.0 + 1000000.0 * A, Cy = M - 500000.0 + 1000000.0 * B;
					const double Ix = Cx - 652500000.0, Iy = Cy - 672500000.0;
					bool Libre = std::sqrt(Ix * Ix + Iy * Iy) > 6000000.0;
					for (std::size_t P = 0; Libre && P < Pueblos.size(); ++P)
					{
						const double Px = Cx - Pueblos[P].X, Py = Cy - Pueblos[P].Y;
						Libre = std::sqrt(Px * Px + Py * Py) > 4000000.0;
					}
					// Roads are compared in whole kilometre numbers. Nodes and link ends both
					// leave out the half kilometre to the centre, so the distance is unaffected,
					// and 1.2 means 1.2 km.
					const double Nx = static_cast<double>(32 * BX - 1 + A), Ny = static_cast<double>(32 * BY - 1 + B);
					for (std::size_t T = 0; Libre && T < Carreteras.size(); ++T)
					{
						const TramoDeCarretera& C = Carreteras[T];
						Libre = cercano_en_tramo(Nx, Ny, double(C.X0), double(C.Y0), double(C.X1), double(C.Y1)).Distancia > 1.2;
					}
					// A node too close to anything is dropped to 0, and the interpolation in
					// suelo_con_aguas then slopes the cliff down towards it.
					if (!Libre) Nivel = 0.0;
				}
				D.Acantilados[A][B] = Nivel;
			}
		return D;
	}

	// Applies its changes in a fixed order: the sea floor is deepened, a cliff may raise the
	// ground, then rivers and lakes may only lower it. A negative MedioAnchoMinimo leaves out
	// rivers and lakes; zero or more sets the least half width used for rivers.
	void suelo_con_aguas(SueloConAguas& Out, std::int64_t X, std::int64_t Y, double Suelo, bool ConAcantilados,
	                     double MedioAnchoMinimo)
	{
		const std::int64_t BX = div_piso(X, 32000000), BY = div_piso(Y, 32000000);
		const std::shared_ptr<const DatosDelBloque> D = datos_del_bloque(BX, BY);
		Out = SueloConAguas{};
		// Ground at -500 becomes -2000, so the sea starts 1 m deep right at the shore.
		Out.Altura = Suelo >= 0.0 ? Suelo : 2.0 * Suelo - 1000.0; // the sea floor deepened

		if (ConAcantilados && Suelo > 0.0)
		{
			// Nodes sit at kilometre centres and node 0 is the kilometre before the block. The
			// block therefore runs from U = 0.5 to 32.5, and A + 1 never passes 33.
			const double U = static_cast<double>(X - 500000) * 0.000001 - static_cast<double>(32 * BX) + 1.0;
			const double V = static_cast<double>(Y - 500000) * 0.000001 - static_cast<double>(32 * BY) + 1.0;
			const int A = static_cast<int>(std::clamp(std::floor(U), 0.0, 32.0));
			const int B = static_cast<int>(std::clamp(std::floor(V), 0.0, 32.0));
			const double Fu = std::clamp(U - A, 0.0, 1.0), Fv = std::clamp(V - B, 0.0, 1.0);
			const auto& C = D->Acantilados;
			const double Nivel = (Fu * C[A + 1][B + 1] + (1.0 - Fu) * C[A][B + 1]) * Fv + ((1.0 - Fu) * C[A][B] + Fu * C[A + 1][B]) * (1.0 - Fv);
			// The cliff level replaces the ground instead of adding to it, and only where it
			// stands more than 2 m above it.
			if (Nivel > Suelo + 2000.0)
			{
				Out.Altura = Nivel;
				Out.Elevado = Suelo < 1500.0;
			}
		}
		if (MedioAnchoMinimo < 0.0)
		{
			Out.EnAgua = Out.Altura < 0.0;
			return;
		}

		const double Px = static_cast<double>(X), Py = static_cast<double>(Y);
		// Floor division puts both numbers in 0 to 31, which matches the layout of the
		// per-kilometre lists.
		const std::int64_t Kx = div_piso(X, 1000000) - 32 * BX, Ky = div_piso(Y, 1000000) - 32 * BY;
		const std::size_t Lista = static_cast<std::size_t>(32 * Kx + Ky);
		bool Mojado = false;
		for (const std::int32_t K : D->RiosPorKm[Lista])
		{
			const TramoDeRio& R = D->Rios[K];
			const double W = std::max(R.MedioAncho, MedioAnchoMinimo), O = W + 200000.0;
			if (Px < R.MinX - O || Px > R.MaxX + O || Py < R.MinY - O || Py > R.MaxY + O) continue;
			const CercanoEnPolilinea C = cercano_en_polilinea(R.Puntos, Px, Py);
			if (C.Distancia >= O) continue;
			const double Q = C.Distancia / W;
			// The bed is a parabola that meets the bank at 300 mm below the water level. With Z =
			// 50000, W = 10000 and depth 2000, a distance of 5000 gives 50000 - 1500 - 300 =
			// 48200, and 10400, on the bank, gives 49900.
			const double Lecho = C.Distancia < W ? C.Z - (1.0 - Q * Q) * R.Profundidad - 300.0 : C.Z - 300.0 + (C.Distancia - W) * 0.5;
			if (Lecho < Out.Altura)
			{
				Out.Altura = Lecho;
				// Only a bed that really lowers the ground inside the channel counts as wet; a
				// bank cut does not, nor does it clear an earlier wet result.
				Mojado = Mojado || C.Distancia < W;
			}
		}
		for (const std::int32_t K : D->LagosPorKm[Lista])
		{
			const Lago& G = D->Lagos[K];
			const double Dx = Px - G.X, Dy = Py - G.Y, Dist = std::sqrt(Dx * Dx + Dy * Dy);
			if (Dist >= G.Radio + 400000.0) continue;
			const double Q = Dist / G.Radio;
			// The shore rises at 0.25 over 400 m, half as steep as a river bank over 200 m, so
			// both end about 100 m above the water.
			const double Fondo = Dist < G.Radio ? G.Nivel - (1.0 - Q * Q) * G.Profundidad - 300.0 : G.Nivel - 300.0 + (Dist - G.Radio) * 0.25;
			if (Fondo < Out.Altura)
			{
				Out.Altura = Fondo;
				Mojado = Mojado || Dist < G.Radio;
			}
		}
		// Ground below zero counts as water even where no river or lake touched it.
		Out.EnAgua = Mojado || Out.Altura < 0.0;
	}
}
