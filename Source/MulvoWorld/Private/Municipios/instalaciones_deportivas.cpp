/*
 * Builds a town's sports ground as coloured boxes in a mesh, and tells where a single open
 * facility lies. Everything is laid out in the site's own frame, with U along its length and V
 * across its width, both measured from the centre, and en_pueblo turns that into town coordinates.
 * Heights are relative to a base just above the highest sampled ground. The builder's strips, arcs
 * and fences all end up in its Caja, which is the one place that applies the frame and the base.
 * The day's flags decide which facilities appear and how they look.
 */
#include "Municipios/instalaciones_deportivas.h"

#include "Geo/malla_geo.h"
#include "Geo/azar.h"
#include "Edificios/planes_de_ocio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		using C = geo::ColorLineal;
		constexpr C Zocalo{0.3112f, 0.259f, 0.1573f, 1}, Lineas{0.8592f, 0.8592f, 0.8122f, 1}, Cesped{0.04778f, 0.25084f, 0.05112f, 1},
			Tierra{0.44232f, 0.27583f, 0.12199f, 1}, Rayas{0.0658f, 0.3112f, 0.0658f, 1}, Red{0.6524f, 0.6524f, 0.6253f, 1},
			Banquillos{0.0415f, 0.1011f, 0.2674f, 1}, Mastil{0.1905f, 0.1975f, 0.212f, 1}, Foco{0.8751f, 0.8751f, 0.7227f, 1},
			SueloFronton{0.2271f, 0.2349f, 0.2195f, 1}, Frontis{0.586f, 0.5605f, 0.4995f, 1}, Lateral{0.5605f, 0.5356f, 0.4762f, 1},
			Chapa{0.3112f, 0.0415f, 0.017f, 1}, LineasFronton{0.7969f, 0.7969f, 0.7227f, 1}, SueloPadel{0.017f, 0.1011f, 0.3587f, 1},
			RedPadel{0.017f, 0.017f, 0.021f, 1}, Cristal{0.4098f, 0.6187f, 0.687f, 1}, Entorno{0.0582f, 0.1905f, 0.1011f, 1},
			PistaTenis{0.0415f, 0.1275f, 0.3112f, 1}, RedTenis{0.009f, 0.009f, 0.0119f, 1}, CespedPiscina{0.1166f, 0.3392f, 0.0619f, 1},
			Playa{0.68f, 0.6253f, 0.5234f, 1}, AguaAbierta{0.0582f, 0.3587f, 0.6187f, 1}, AguaCerrada{0.1905f, 0.4995f, 0.68f, 1},
			CorcheraAbierta{0.586f, 0.017f, 0.0135f, 1}, CorcheraCerrada{0.009f, 0.017f, 0.0582f, 1}, ChapoteoAbierto{0.0781f, 0.4098f, 0.6524f, 1},
			Vestuarios{0.8122f, 0.7818f, 0.7083f, 1}, Tejado{0.3889f, 0.0824f, 0.0303f, 1}, Palo{0.1905f, 0.1275f, 0.0582f, 1},
			Sombrilla{0.586f, 0.4098f, 0.1573f, 1}, Postes{0.1573f, 0.1636f, 0.1768f, 1}, Panel{0.3112f, 0.3392f, 0.3112f, 1};

		// V runs along the axis turned a quarter turn to the left. With the axis (0, 1), the point
		// U = 10, V = 2 lands at CX - 2, CY + 10. Z stays 0 because callers add the height
		// themselves.
		geo::Vector3f en_pueblo(const SitioDeInstalacion& S, float U, float V)
		{
			return {S.CX + S.EjeX * U - S.EjeY * V, S.CY + S.EjeY * U + S.EjeX * V, 0};
		}
	}

	namespace
	{
		// The lowest and highest ground at the site's corners, edge middles and centre.
		std::pair<float, float> alturas_del_sitio(const SitioDeInstalacion& Sitio, const MuestreoDelSuelo& Suelo)
		{
			const float HW = Sitio.Largo / 2, HD = Sitio.Ancho / 2;
			float Bajo = 0, Alto = 0;
			// The first sample replaces the zeros, otherwise ground entirely above or below 0
			// would give a wrong range.
			bool Primero = true;
			for (const float U : {-HW, 0.f, HW})
				for (const float V : {-HD, 0.f, HD})
				{
					const geo::Vector3f P = en_pueblo(Sitio, U, V);
					// Without a sampler the ground counts as flat at 0.
					const float H = Suelo ? Suelo(P.X, P.Y) : 0.f;
					Bajo = Primero ? H : std::min(Bajo, H), Alto = Primero ? H : std::max(Alto, H);
					Primero = false;
				}
			return {Bajo, Alto};
		}

		// Each sports kind's flag among the day's facilities.
		int32_t bandera_de_lugar(uint8_t Lugar)
		{
			// The results must match the order in which instalaciones_del_dia fills its first five
			// flags.
			switch (Lugar)
			{
			case 19: return 0;
			case 20: return 1;
			case 21: return 2;
			case 36: return 3;
			case 37: return 4;
			default: return -1;
			}
		}
	}

	std::optional<InstalacionEnElSitio> instalacion_en_el_sitio(uint8_t Lugar, const SitioDeInstalacion& Sitio, const InstalacionesDelDia& Flags)
	{
		const int32_t B = bandera_de_lugar(Lugar);
		// B is tested for -1 before it is used as an index.
		if (!Sitio.Encontrado || B < 0 || !Flags[size_t(B)]) return std::nullopt;
		const std::optional<RectanguloDeInstalacion> R = rectangulo_de_instalacion(Lugar, Sitio.Largo, Sitio.Ancho);
		if (!R) return std::nullopt;
		// The rectangle's centre, still in the site's frame; the next lines rotate and move it
		// into the town.
		const double U = (R->X0 + R->X1) * 0.5, V = (R->Y0 + R->Y1) * 0.5;
		const double L = std::hypot(double(Sitio.EjeX), double(Sitio.EjeY));
		InstalacionEnElSitio I;
		I.X = double(Sitio.CX) + double(Sitio.EjeX) * U - double(Sitio.EjeY) * V;
		I.Y = double(Sitio.CY) + double(Sitio.EjeY) * U + double(Sitio.EjeX) * V;
		// The returned axis has unit length. A zero axis skips the division and keeps the default.
		if (L > 0) I.EjeX = double(Sitio.EjeX) / L, I.EjeY = double(Sitio.EjeY) / L;
		I.MedioLargo = (R->X1 - R->X0) * 0.5;
		I.MedioAncho = (R->Y1 - R->Y0) * 0.5;
		// Only place 21, the pool, depends on the season flag.
		I.Temporada = Lugar == 21 && Flags[6];
		return I;
	}

	// Must stay equal to the Base given to the builder in instalaciones_deportivas, or things
	// placed with this height would not sit on the slab.
	float base_del_sitio(const SitioDeInstalacion& Sitio, const MuestreoDelSuelo& Suelo) { return alturas_del_sitio(Sitio, Suelo).second + 5; }

	void ConstructorEnMarco::Caja(float S0, float T0, float Z0, float S1, float T1, float Z1, const geo::ColorLineal& Color) const
	{
		// Rotation can swap which corner is lower, so minimum and maximum are taken again after
		// it. The box is aligned to the town's axes, and it matches the site's rectangle when the
		// site is turned by quarter turns.
		const geo::Vector3f A = en_pueblo(*Sitio, S0, T0), B = en_pueblo(*Sitio, S1, T1);
		Malla->Caja({std::min(A.X, B.X), std::min(A.Y, B.Y), Base + std::min(Z0, Z1)}, {std::max(A.X, B.X), std::max(A.Y, B.Y), Base + std::max(Z0, Z1)},
		            Color);
	}

	void ConstructorEnMarco::Franja(float S0, float T0, float S1, float T1, float Ancho, const geo::ColorLineal& Color) const
	{
		const float L = std::hypot(S1 - S0, T1 - T0);
		// One piece per 150 units, and at least one. A strip of 1000 gets 6 pieces; a slanted one
		// becomes a staircase of boxes, which more pieces make finer.
		const int32_t N = std::max(1, int32_t(L * 0.006666667f));
		const float H = Ancho / 2;
		for (int32_t I = 0; I < N; ++I)
		{
			const float A = float(I) / float(N), B = float(I + 1) / float(N);
			const float SA = S0 + (S1 - S0) * A, TA = T0 + (T1 - T0) * A, SB = S0 + (S1 - S0) * B, TB = T0 + (T1 - T0) * B;
			// Widening by H at the ends too makes neighbouring pieces overlap and closes the
			// corners where two strips meet. The strip lies from 2 to 2.8 above the base.
			Caja(std::min(SA, SB) - H, std::min(TA, TB) - H, 2.f, std::max(SA, SB) + H, std::max(TA, TB) + H, 2.8f, Color);
		}
	}

	void ConstructorEnMarco::Arco(float CS, float CT, float Radio, float Desde, float Hasta, float Ancho, const geo::ColorLineal& Color) const
	{
		// Chords of about 150 units, at least four. A full circle of radius 915 is about 5749 long
		// and gets 38.
		const int32_t N = std::max(4, int32_t((Hasta - Desde) * Radio * 0.006666667f));
		for (int32_t I = 0; I < N; ++I)
		{
			const float A = Desde + (Hasta - Desde) * float(I) / float(N), B = Desde + (Hasta - Desde) * float(I + 1) / float(N);
			Franja(CS + Radio * std::cos(A), CT + Radio * std::sin(A), CS + Radio * std::cos(B), CT + Radio * std::sin(B), Ancho, Color);
		}
	}

	void ConstructorEnMarco::Valla(float S0, float T0, float S1, float T1, float Alto) const
	{
		const float L = std::hypot(S1 - S0, T1 - T0);
		// Spans of roughly 300 units. A fence of 1000 has 3 spans and 4 posts, since the loop
		// includes both ends.
		const int32_t N = std::max(1, int32_t(L * 0.0033333334f));
		for (int32_t I = 0; I <= N; ++I)
		{
			const float F = float(I) / float(N), S = S0 + (S1 - S0) * F, T = T0 + (T1 - T0) * F;
			Caja(S - 4, T - 4, 0, S + 4, T + 4, Alto, Postes);
		}
		// The panel is a single box, so the fence has to run parallel to one of the site's axes; a
		// diagonal one would fill the whole rectangle between its ends.
		Caja(std::min(S0, S1) - 1, std::min(T0, T1) - 1, 20, std::max(S0, S1) + 1, std::max(T0, T1) + 1, Alto, Panel);
	}

	void instalaciones_deportivas(geo::MallaGeo& Malla, const SitioDeInstalacion& Sitio, const InstalacionesDelDia& F, const MuestreoDelSuelo& Suelo,
	                              uint64_t Semilla)
	{
		// Flags 5 and 6 only change how the pitch and the pool look, so they draw nothing alone.
		if (!(F[0] || F[1] || F[2] || F[3] || F[4])) return;
		const float HW = Sitio.Largo / 2, HD = Sitio.Ancho / 2;
		const auto [Bajo, Alto] = alturas_del_sitio(Sitio, Suelo);
		ConstructorEnMarco K{&Sitio, &Malla, Alto + 5};
		// The slab reaches 40 below the lowest ground so that no gap shows on a slope. Caja adds
		// Base again: with ground from 100 to 130, Base is 135 and the lower bound -75 ends at 60.
		K.Caja(-HW, -HD, Bajo - 40 - K.Base, HW, HD, 0, Zocalo);

		if (F[0])
		{
			// Centre of the pitch, chosen so that its ground starts 300 inside the site's edge:
			// 5400 - 5100 = 300.
			const float L = 5400 - HW;
			K.Caja(L - 5100, -3200, 0, L + 5100, 3200, 1.5f, F[5] ? Cesped : Tierra);
			if (F[5])
				for (int32_t S = 0; S < 6; ++S) K.Caja(L - 4800 + 1600.f * float(S), -2900, 6.5f, L - 4000 + 1600.f * float(S), 2900, 6.8f, Rayas);
			K.Franja(L - 4800, -2900, L + 4800, -2900, 12, Lineas);
			K.Franja(L - 4800, 2900, L + 4800, 2900, 12, Lineas);
			K.Franja(L - 4800, -2900, L - 4800, 2900, 12, Lineas);
			K.Franja(L + 4800, -2900, L + 4800, 2900, 12, Lineas);
			K.Franja(L, -2900, L, 2900, 12, Lineas);
			K.Arco(L, 0, 915, 0, 2 * std::numbers::pi_v<float>, 12, Lineas);
			// M selects the goal end. O - x * M moves from that goal line into the pitch, and O +
			// x * M moves behind it.
			for (const float M : {-1.f, 1.f})
			{
				const float O = L + 4800 * M;
				for (const float S : {-1.f, 1.f})
				{
					K.Franja(O, 2015 * S, O - 1650 * M, 2015 * S, 12, Lineas);
					K.Franja(O, 915 * S, O - 550 * M, 915 * S, 12, Lineas);
				}
				K.Franja(O - 1650 * M, -2015, O - 1650 * M, 2015, 12, Lineas);
				K.Franja(O - 550 * M, -915, O - 550 * M, 915, 12, Lineas);
				// Only the part of the circle outside the penalty area is drawn. The area's edge
				// is 1650 - 1100 = 550 from the spot, and acos(550 / 915) is about 0.927 either
				// side of the direction towards midfield.
				const float A0 = M > 0 ? 2.214f : -0.927f, A1 = M > 0 ? 4.069f : 0.927f;
				// 6.1 is 915 / 150, the same chord length as in Arco, which gives 11 chords here.
				const int32_t N = std::max(4, int32_t((A1 - A0) * 6.1f));
				const float CS = O - 1100 * M;
				for (int32_t I = 0; I < N; ++I)
				{
					const float A = A0 + (A1 - A0) * float(I) / float(N), B = A0 + (A1 - A0) * float(I + 1) / float(N);
					K.Franja(CS + 915 * std::cos(A), 915 * std::sin(A), CS + 915 * std::cos(B), 915 * std::sin(B), 12, Lineas);
				}
				for (const float S : {-1.f, 1.f}) K.Caja(O - 6, 366 * S - 6, 0, O + 6, 366 * S + 6, 244, Lineas);
				K.Caja(O - 6, -366, 232, O + 6, 366, 244, Lineas);
				const float Detras = O + 200 * M;
				K.Caja(Detras - 0.5f, -366, 0, Detras + 0.5f, 366, 180, Red);
				K.Caja(L + 600 * M - 300, -3160, 0, L + 600 * M + 300, -3060, 200, Banquillos);
			}
			K.Valla(L - 5100, -3200, L + 5100, -3200, 200);
			K.Valla(L - 5100, 3200, L + 5100, 3200, 200);
			K.Valla(L - 5100, -3200, L - 5100, 3200, 400);
			for (const float SU : {-1.f, 1.f})
				for (const float SV : {-1.f, 1.f})
				{
					const float U = L + 5050 * SU, V = 3150 * SV;
					K.Caja(U - 12, V - 12, 0, U + 12, V + 12, 1800, Mastil);
					K.Caja(U - 90, V - 30, 1800, U + 90, V + 30, 1900, Foco);
				}
		}

		// Left edge shared by the courts and the pool, 600 past the pitch's ground. It does not
		// depend on the flags, so opening one facility never moves another.
		const float L2 = 11100 - HW;
		if (F[1])
		{
			K.Caja(L2, 200 - HD, 0, L2 + 3600, 1200 - HD, 2, SueloFronton);
			K.Caja(L2 - 60, 140 - HD, 0, L2, 1400 - HD, 1000, Frontis);
			K.Caja(L2 - 60, 140 - HD, 0, L2 + 3600, 200 - HD, 1000, Lateral);
			K.Caja(L2, 200 - HD, 0, L2 + 2, 1200 - HD, 100, Chapa);
			// Marks from 400 to 3200; the strict comparison leaves none at the far end.
			for (float U = L2 + 400; U < L2 + 3600; U += 400) K.Franja(U, 200 - HD, U, 1200 - HD, 8, LineasFronton);
		}
		if (F[4])
		{
			// The court starts 500 beyond the front wall of the fronton, which ends at 1400 - HD,
			// so both can stand together.
			K.Caja(L2, 1900 - HD, 0, L2 + 2000, 2900 - HD, 2.5f, SueloPadel);
			K.Franja(L2 + 1000, 1900 - HD, L2 + 1000, 2900 - HD, 8, Lineas);
			K.Franja(L2 + 300, 1900 - HD, L2 + 300, 2900 - HD, 5, Lineas);
			K.Franja(L2 + 1700, 1900 - HD, L2 + 1700, 2900 - HD, 5, Lineas);
			K.Franja(L2 + 300, 2400 - HD, L2 + 1700, 2400 - HD, 5, Lineas);
			K.Caja(L2 + 997, 1900 - HD, 0, L2 + 1003, 2900 - HD, 88, RedPadel);
			for (const float U : {L2, L2 + 2000}) K.Caja(U - 3, 1900 - HD, 0, U + 3, 2900 - HD, 300, Cristal);
			K.Valla(L2, 1900 - HD, L2 + 2000, 1900 - HD, 400);
			K.Valla(L2, 2900 - HD, L2 + 2000, 2900 - HD, 400);
		}
		if (F[3])
		{
			// N is the centre of the court. Its surround starts at L2 + 4100, which is 500 past
			// the end of the fronton.
			const float Cv = 1200 - HD, N = L2 + 5928.5f;
			K.Caja(N - 1828.5f, Cv - 914.5f, 0, N + 1828.5f, Cv + 914.5f, 2, Entorno);
			K.Caja(N - 1188.5f, Cv - 548.5f, 2, N + 1188.5f, Cv + 548.5f, 2.4f, PistaTenis);
			// The outer pair are the doubles sidelines and the inner pair the singles ones.
			for (const float D : {548.5f, 411.f})
				for (const float S : {-1.f, 1.f}) K.Franja(N - 1188.5f, Cv + D * S, N + 1188.5f, Cv + D * S, 5, Lineas);
			for (const float S : {-1.f, 1.f})
			{
				K.Franja(N + 1188.5f * S, Cv - 548.5f, N + 1188.5f * S, Cv + 548.5f, 10, Lineas);
				K.Franja(N + 640 * S, Cv - 411, N + 640 * S, Cv + 411, 5, Lineas);
			}
			K.Franja(N - 640, Cv, N + 640, Cv, 5, Lineas);
			K.Caja(N - 2, Cv - 638.5f, 0, N + 2, Cv + 638.5f, 91.4f, RedTenis);
			const float U0 = N - 1828.5f, U1 = N + 1828.5f, V0 = Cv - 914.5f, V1 = Cv + 914.5f;
			K.Valla(U0, V0, U1, V0, 350);
			K.Valla(U1, V0, U1, V1, 350);
			K.Valla(U1, V1, U0, V1, 350);
			K.Valla(U0, V1, U0, V0, 350);
		}
		if (F[2])
		{
			const bool Abierta = F[6] != 0;
			// On a short site the lawn is cut to stay 300 inside the edge.
			const float Fin = std::min(L2 + 4200, HW - 300);
			K.Caja(L2, 300, 0, Fin, HD - 200, 2, CespedPiscina);
			const float P = L2 + 600;
			K.Caja(P - 200, 800, 2, P + 2700, 2450, 3, Playa);
			K.Caja(P, 1000, 3, P + 2500, 2250, 4, Abierta ? AguaAbierta : AguaCerrada);
			// Five ropes make six lanes: (2250 - 1000) / 6 = 208.333. Out of season they lie
			// almost level with the water.
			for (int32_t I = 1; I <= 5; ++I)
			{
				const float V = 1000 + 208.333f * float(I);
				K.Caja(P, V - 4, 4, P + 2500, V + 4, Abierta ? 9.f : 4.5f, Abierta ? CorcheraAbierta : CorcheraCerrada);
			}
			K.Caja(P + 2900, 1000, 2, P + 3700, 1600, 4, Abierta ? ChapoteoAbierto : AguaCerrada);
			// Keeps the 1000-wide building 100 short of the lawn's right edge.
			const float T = std::min(P + 3000, Fin - 1100);
			K.Caja(T, HD - 900, 0, T + 1000, HD - 300, 300, Vestuarios);
			K.Caja(T - 20, HD - 920, 300, T + 1020, HD - 280, 320, Tejado);
			K.Valla(L2, 300, Fin, 300, 200);
			K.Valla(L2, 300, L2, HD - 200, 200);
			for (uint64_t I = 1; I <= 6; ++I)
			{
				// Each parasol hashes its number with the seed, so it stands in the same spot on
				// every rebuild. V starts at 2600, so even a shade 110 wide to each side clears
				// the paving that ends at 2450.
				const uint64_t R = mezcla64(Semilla ^ I);
				const float U = P + float(R % 2500), V = 2600 + float(((R >> 16) ^ (R >> 47)) % 700);
				K.Caja(U - 3, V - 3, 0, U + 3, V + 3, 230, Palo);
				K.Caja(U - 110, V - 110, 230, U + 110, V + 110, 250, Sombrilla);
			}
		}
	}
}
