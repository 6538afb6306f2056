/*
 * Assembles street props from boxes, cylinders, tubes and noisy masses, each returned as a mesh of
 * its own. Z points up and the ground is at zero, with a few parts sunk slightly below it. Most
 * shapes are fixed; the tree varies with its seed and the railing follows a given path. Tangents
 * are computed last in each builder, once all of its geometry is in place.
 */
#include "Urbanismo/modelos_de_calle.h"
#include "Geo/tubo_tenido.h"

#include "Geo/splitmix.h"

#include <cmath>

namespace mulvo::escena
{
	geo::MallaGeo malla_de_contenedor_amarillo()
	{
		using geo::Vector3f;
		const geo::ColorLineal Amarillo = geo::color_lineal(240, 190, 30), Negro = geo::color_lineal(35, 35, 35),
		                       Gris = geo::color_lineal(120, 120, 125);
		geo::MallaGeo M;
		// The axis height equals the radius of 60, so both lying cylinders rest exactly on the
		// ground.
		M.Cilindro({120, -95, 60}, {120, 95, 60}, 60, 60, Gris, 18);
		M.Cilindro({-110, -95, 60}, {-110, 95, 60}, 60, 60, Gris, 18);
		M.Caja({-150, -80, 70}, {160, 80, 150}, Amarillo);
		M.Caja({-90, -70, 150}, {20, 70, 160}, Negro);
		// The four uprights end at 290, where the roof slab begins; changing one height means
		// changing the other.
		for (const float X : {-85.f, 15.f})
			for (const float Y : {-65.f, 65.f}) M.Caja({X, Y - 3, 160}, {X + 5, Y + 3, 290}, Negro);
		M.Caja({-95, -75, 290}, {25, 75, 298}, Amarillo);
		M.Caja({-60, -20, 160}, {-30, 20, 200}, Negro);
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_cono()
	{
		const geo::ColorLineal Negro = geo::color_lineal(28, 28, 30), Naranja = geo::color_lineal(214, 40, 28), Blanco = geo::color_lineal(242, 242, 240);
		geo::MallaGeo M;
		M.Caja({-19, -19, 0}, {19, 19, 2.5f}, Negro);
		M.Caja({-15, -15, 2.5f}, {15, 15, 4}, Negro);
		// Bands along the straight flank from radius 13 at 4 cm to 2.5 at 70 cm.
		const float Alturas[6] = {4, 28, 40, 48, 58, 70};
		for (int I = 0; I < 5; ++I)
		{
			// Linear between the two ends: at 28 the radius is 13 - 10.5 * 24 / 66, about 9.2.
			// Neighbouring bands evaluate the same height at their joint, so the flank has no
			// step.
			const auto radio = [](float Z) { return 13.f + (2.5f - 13.f) * (Z - 4.f) / 66.f; };
			M.Cilindro({0, 0, Alturas[I]}, {0, 0, Alturas[I + 1]}, radio(Alturas[I]), radio(Alturas[I + 1]), I % 2 ? Blanco : Naranja, 24);
		}
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_valla_de_obra()
	{
		geo::MallaGeo M;
		for (const float Y : {-95.f, 95.f})
		{
			M.Caja({-25, Y - 5, 0}, {25, Y + 5, 8}, geo::color_lineal(60, 60, 60));
			M.Caja({-3, Y - 3, 8}, {3, Y + 3, 100}, geo::color_lineal(230, 200, 30));
		}
		// Four boards of 47.5 fill the 190 between the two posts without gaps, in alternating
		// colours.
		for (int I = 0; I < 4; ++I)
			M.Caja({-2, 47.5f * I - 95, 60}, {2, 47.5f * I - 47.5f, 90}, I % 2 ? geo::color_lineal(245, 245, 245) : geo::color_lineal(240, 200, 30));
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_imbornal()
	{
		const geo::ColorLineal Fondo = geo::color_lineal(8, 8, 9), Hierro = geo::color_lineal(46, 46, 48);
		geo::MallaGeo M;
		// The dark plate tops out at 0.2, the bars at 0.7 and the frame at 0.8, so the plate stays
		// visible in the gaps of 3 between bars.
		M.Caja({-25, -15, -0.4f}, {25, 15, 0.2f}, Fondo);
		M.Caja({-25, -15, 0}, {25, -13, 0.8f}, Hierro);
		M.Caja({-25, 13, 0}, {25, 15, 0.8f}, Hierro);
		M.Caja({-25, -13, 0}, {-23, 13, 0.8f}, Hierro);
		M.Caja({23, -13, 0}, {25, 13, 0.8f}, Hierro);
		for (int I = 0; I < 9; ++I) M.Caja({5.f * I - 21, -13, 0}, {5.f * I - 19, 13, 0.7f}, Hierro);
		M.CalcularTangentes();
		return M;
	}

	namespace
	{
		// A straight tube of three points with its radius graded, tinted: shade times the colour.
		void tubo_recto(geo::MallaGeo& M, const geo::Vector3f& Desde, const geo::Vector3f& Hasta, float Radio, int32_t Lados, const geo::ColorLineal& Color)
		{
			geo::tubo_tenido(M, Desde, Hasta, 3, geo::radios_graduales(Radio, Radio, 3), Lados, Color);
		}
	}

	geo::MallaGeo malla_de_columpio()
	{
		const geo::ColorLineal Rojo = geo::color_lineal(200, 50, 40);
		geo::MallaGeo M;
		// Each end is a pair of legs leaning in from X -60 and 60 to meet at 230, the height of
		// the beam's axis.
		for (const float Y : {-120.f, 120.f})
		{
			tubo_recto(M, {-60, Y, 0}, {0, Y, 230}, 5, 6, Rojo);
			tubo_recto(M, {60, Y, 0}, {0, Y, 230}, 5, 6, Rojo);
		}
		M.Cilindro({0, -125, 230}, {0, 125, 230}, 5, 5, Rojo, 6);
		const geo::ColorLineal Gris = geo::color_lineal(90, 90, 90);
		for (const float A : {-55.f, 55.f})
		{
			// The ropes end at 50, the top of the seat, and stand 2 inside its edges.
			for (const float Y : {A - 20, A + 20}) tubo_recto(M, {0, Y, 230}, {0, Y, 50}, 0.8f, 4, Gris);
			M.Caja({-15, A - 22, 45}, {15, A + 22, 50}, geo::color_lineal(40, 40, 45));
		}
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_arbol_de_calle(uint64_t Semilla)
	{
		const uint64_t S = Semilla ^ 0xa2b01u;
		// Keeps the top 24 bits and divides by 2^24, giving a value from 0 up to but not including
		// 1. Each draw depends only on the seed and its own key, so adding or moving one leaves
		// the others as they were.
		const auto azar = [S](uint64_t K) { return double(geo::fin_splitmix64(S + K) >> 40) / 16777216.0; };
		geo::MallaGeo M;
		M.Caja({-55, -55, 0}, {55, 55, 6}, geo::color_lineal(120, 110, 100));
		// Heights run from 228 to just under 312, and the crown below is sized in proportion.
		const float H = float(228.0 + 84.0 * azar(0x6fecc3ec50dd6918ull));
		const float X = float(20.0 * azar(0x41a20e1f2270561bull) - 10.0), Y = float(20.0 * azar(0x13575851f403431eull) - 10.0);
		M.Cilindro({0, 0, 0}, {X, Y, H}, 14, 10, geo::color_lineal(95, 70, 50), 8);
		const geo::ColorLineal Copa = geo::color_lineal(uint8_t(50 + std::floor(30 * azar(0xb6c1ecb797291d24ull))),
		                                                uint8_t(110 + std::floor(30 * azar(0xe50ca284c5963021ull))), 50);
		const auto copa = [&](const geo::Vector3f& Centro, const geo::Vector3f& Semiejes, uint64_t Ruido) {
			// Marks where the new mass begins, so that trunk and earlier masses are not tinted
			// again. The loop runs over colours from a count of positions, which relies on one
			// colour per vertex.
			const uint32_t Antes = uint32_t(M.Posiciones.size());
			geo::MasaGeo C;
			C.Centro = Centro, C.Semiejes = Semiejes, C.Subdivisiones = 2, C.Amplitud = 0.18f, C.Frecuencia = 1.8f, C.Octavas = 2, C.Semilla = Ruido;
			geo::SombraDeMasa Sin;
			Sin.ZMin = 0, Sin.ZMax = 1, Sin.Minima = 1;
			M.Masa(C, Sin);
			for (size_t I = Antes; I < M.Colores.size(); ++I)
			{
				// Masa leaves its shade in the colour channels; it is read before being
				// overwritten with shade times leaf colour.
				const float Sombra = M.Colores[I].R;
				M.Colores[I] = {Sombra * Copa.R, Sombra * Copa.G, Sombra * Copa.B, 1.f};
			}
		};
		// With H = 300 the main mass is centred at 360 with a vertical half axis of 140, so it
		// reaches down to about 220 and hides the trunk's top at 300. The second one takes the
		// next seed so the two do not share their noise.
		copa({0, 0, 1.2f * H}, {8.f / 15 * H, 8.f / 15 * H, 7.f / 15 * H}, Semilla);
		copa({0.2f * H, -2.f / 15 * H, 43.f / 30 * H}, {H / 3, H / 3, 4.f / 15 * H}, Semilla + 1);
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo barandilla_a_lo_largo(const std::vector<geo::Vector3f>& P)
	{
		geo::MallaGeo M;
		// A path of fewer than two points gives an empty mesh.
		if (P.size() < 2) return M;
		const geo::ColorLineal Verde = geo::color_lineal(52, 72, 60);
		for (const auto& [Bajo, Alto] : {std::pair{88.f, 100.f}, {38.f, 46.f}, {0.f, 38.f}}) M.PerfilALoLargo(P, {{0, Bajo}, {0, Alto}}, Verde, true);
		// Posts every 250 along the whole run: the distance still to go carries over every
		// segment, also those too short to hold a post.
		double Resto = 0;
		// With segments of 100 and 400, the first holds a post at its start and leaves 150 to go;
		// the second gets one at 150, and the next falls exactly on the start of the following
		// segment.
		for (size_t I = 0; I + 1 < P.size(); ++I)
		{
			const geo::Vector3f &A = P[I], &B = P[I + 1];
			// Spacing is measured on the ground plane, without the slope. A segment of zero length
			// never enters the loop, so E / L does not divide by zero.
			const double L = std::hypot(double(B.X - A.X), double(B.Y - A.Y));
			double E = Resto;
			for (; E < L; E += 250.0)
			{
				const float F = float(E / L);
				const geo::Vector3f Q{A.X + (B.X - A.X) * F, A.Y + (B.Y - A.Y) * F, A.Z + (B.Z - A.Z) * F};
				M.Caja({Q.X - 3, Q.Y - 3, Q.Z - 10}, {Q.X + 3, Q.Y + 3, Q.Z + 104}, Verde);
			}
			Resto = E - L;
		}
		M.CalcularTangentes();
		return M;
	}
}
