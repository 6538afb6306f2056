/*
 * Paints surface kinds onto pixel canvases and answers for each kind number its names, mean
 * colour, luminance and normal strength. pintar_superficie picks the painter for a kind;
 * medir_superficie runs the same painters on a scratch canvas and averages the result in linear
 * light. That average is stored per kind on first request, so later calls for colour or luminance
 * only read it. The kind number is the key shared by the name tables and the switches, which have
 * to agree on it.
 */
#include "Urbanismo/texturas_procedurales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace mulvo::escena
{
	namespace
	{
		// Indexed by kind number, as Texturas is, so a new kind needs its entry at the same place
		// in both and a case in pintar_superficie.
		constexpr const char* Nombres[TiposDeSuperficie] = {
			"Muro",  "Teja",   "Asfalto", "Madera",   "Corteza", "Follaje",     "Piedra",     "Tierra",  "Cristal", "Metal",    "Hierba",
			"MaderaDesgastada", "Arena", "Liso", "Hormigon", "Galvanizado", "Granito", "Baldosa", "Adoquin", "Grava", "Escollera"};
		constexpr const char* Texturas[TiposDeSuperficie] = {
			"T_Mulvo_Muro",    "T_Mulvo_Teja",   "T_Mulvo_Asfalto",  "T_Mulvo_Madera", "T_Mulvo_Corteza", "T_Mulvo_Follaje",
			"T_Mulvo_Piedra",  "T_Mulvo_Tierra", "T_Mulvo_Cristal",  "T_Mulvo_Metal",  "T_Mulvo_Hierba",  "T_Mulvo_MaderaDesgastada",
			"T_Mulvo_Arena",   "T_Mulvo_Liso",   "T_Mulvo_Hormigon", "T_Mulvo_Galvanizado", "T_Mulvo_Granito", "T_Mulvo_Baldosa",
			"T_Mulvo_Adoquin", "T_Mulvo_Grava",  "T_Mulvo_Escollera"};

		// Calls Color(X, Y) row by row and writes through one running pointer, so it relies on the
		// canvas holding its pixels contiguously in row order.
		template <typename F> void pintar_con(LienzoDeTextura& L, F&& Color)
		{
			uint32_t* P = L.Datos();
			for (uint32_t Y = 0; Y < uint32_t(LienzoDeTextura::Lado); ++Y)
				for (uint32_t X = 0; X < uint32_t(LienzoDeTextura::Lado); ++X) *P++ = Color(X, Y);
		}
		constexpr uint32_t Rgba(uint32_t R, uint32_t G, uint32_t B, uint32_t A = 255) { return (A << 24) | (R << 16) | (G << 8) | B; }
		constexpr uint32_t Byte(uint32_t X, uint32_t Y, uint32_t S) { return hash_de_pixel(X, Y, S) & 0xFFu; }

		void pintar_cristal(LienzoDeTextura& L)
		{
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				// The diagonal ramp starts at V = 40 in the corner, which gives red 80, green 123
				// and blue 170.
				const uint32_t V = std::min((X + Y) / 10 + 40, 180u);
				return Rgba(V / 4 + 70, V / 3 + 110, V / 2 + 150, 200); // partly see-through
			});
		}

		void pintar_arena(LienzoDeTextura& L)
		{
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				const uint32_t N = Byte(X, Y, 0xD7ACF02Du), M = Byte(X / 3, Y / 3, 0x6F902EEFu);
				if (N % 23 == 0) return Rgba(160, 150, 130); // a dark grain
				// The added constants set each channel's floor: red runs from 210 to 235, green
				// from 185 to 215 and blue from 140 to 175. Green follows M, shared by blocks of 3
				// by 3 pixels, so the tint drifts more coarsely than the grain.
				return Rgba(std::min(255u, (N + 2142) * 25 / 255), std::min(255u, (M * 30 + 47175) / 255), std::min(255u, (N + 1020) * 35 / 255));
			});
		}

		void pintar_liso(LienzoDeTextura& L)
		{
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				const uint32_t G = std::min(255u, (Byte(X, Y, 0x9F56AC73u) * 20 + 52275) / 255);
				return Rgba(G, G, G);
			});
		}

		// The sRGB byte as linear light.
		const std::array<double, 256>& lineal_de_srgb()
		{
			// Filled on first use; the initialisation of a local static makes other threads wait
			// until the table is complete.
			static const std::array<double, 256> T = [] {
				std::array<double, 256> R{};
				for (int C = 0; C < 256; ++C)
				{
					const double V = C / 255.0;
					R[size_t(C)] = V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
				}
				return R;
			}();
			return T;
		}
	}

	const char* nombre_de_superficie(uint8_t Tipo) { return Tipo < TiposDeSuperficie ? Nombres[Tipo] : ""; }
	const char* textura_de_superficie(uint8_t Tipo) { return Tipo < TiposDeSuperficie ? Texturas[Tipo] : "T_Mulvo_Gen"; }

	void pintar_marcas_viales(LienzoDeTextura& L)
	{
		for (int32_t Y = 0; Y < LienzoDeTextura::Lado; ++Y)
		{
			// Dashes of 48 rows with gaps of 48, starting with a dash at row 0.
			if ((Y / 48) % 2 == 0)
				for (int32_t X = 252; X <= 260; ++X) L.Pixel(Y, X) = 0xFFE1E1DAu;
			for (int32_t X = 0; X < 8; ++X) L.Pixel(Y, X) = 0xFFD7D7CDu;
			for (int32_t X = 504; X < LienzoDeTextura::Lado; ++X) L.Pixel(Y, X) = 0xFFD7D7CDu;
		}
	}

	void pintar_asfalto(LienzoDeTextura& L, bool bConMarcas)
	{
		pintar_con(L, [](uint32_t X, uint32_t Y) {
			if (Byte(X, Y, 0x3AD212F5u) > 250) return 0xFF5A5A58u; // a light aggregate speck
			const uint32_t G = Byte(X / 2, Y / 2, 0xA2EED433u);
			// Halved coordinates give each block of 2 by 2 pixels one tone, grey from 42 to 68,
			// with blue a little higher at 45 to 70.
			const uint32_t Gris = std::min(255u, (G * 26 + 10710) / 255);
			return Rgba(Gris, Gris, std::min(255u, (G + 459) * 25 / 255));
		});
		// The markings overwrite whole pixels, so they have to come after the asphalt.
		if (bConMarcas) pintar_marcas_viales(L);
	}

	void pintar_superficie(uint8_t Tipo, LienzoDeTextura& L)
	{
		// A kind without a case leaves the canvas as it came, which is why callers fill it with
		// grey first.
		switch (Tipo)
		{
		case 0: case 14: case 17: pintar_sillares(L); break;
		case 1: pintar_ladrillo(L); break;
		case 2: pintar_asfalto(L, true); break;
		case 3: pintar_moteado_20(L); break;
		case 4: pintar_rayas_22(L); break;
		case 5: pintar_vetas(L); break;
		case 6: case 16: case 18: case 20: pintar_moteado_8(L); break;
		case 7: case 19: pintar_ruido_fino(L); break;
		case 8: pintar_cristal(L); break;
		case 9: case 15: pintar_moteado_4(L); break;
		case 10: pintar_bandas_7(L); break;
		case 11: pintar_tablas(L); break;
		case 12: pintar_arena(L); break;
		case 13: pintar_liso(L); break;
		default: break;
		}
	}

	namespace
	{
		std::array<double, 3> medir_superficie(uint8_t Tipo)
		{
			LienzoDeTextura L = textura_lisa(0xFF808080u);
			// The asphalt's markings are not part of the surface the scans are matched to.
			if (Tipo == 2) pintar_asfalto(L, false);
			else pintar_superficie(Tipo, L);
			const std::array<double, 256>& Lin = lineal_de_srgb();
			double R = 0.0, V = 0.0, A = 0.0;
			const uint32_t* P = L.Datos();
			const size_t N = size_t(LienzoDeTextura::Lado) * LienzoDeTextura::Lado;
			for (size_t I = 0; I < N; ++I)
			{
				const uint32_t C = P[I];
				// Bytes are linearised before they are added: half black and half white averages
				// 0.5 in linear light, whereas the middle byte 127 stands for only about 0.21.
				R += Lin[(C >> 16) & 0xFF];
				V += Lin[(C >> 8) & 0xFF];
				A += Lin[C & 0xFF];
			}
			const double D = double(std::max<size_t>(N, 1));
			return {R / D, V / D, A / D};
		}

		// The kind's mean linear colour, kept in double so that its luminance is the pixels' own.
		const std::array<double, 3>& media_de_superficie(uint8_t Tipo)
		{
			// Worker threads may build materials too: each kind is measured once, and a thread
			// asking for it meanwhile waits for that kind alone.
			static std::array<std::array<double, 3>, TiposDeSuperficie> Tabla{};
			static std::array<std::once_flag, TiposDeSuperficie> Medido;
			// Tipo indexes both arrays unchecked, so callers must turn away values from
			// TiposDeSuperficie upwards.
			std::call_once(Medido[Tipo], [Tipo] { Tabla[Tipo] = medir_superficie(Tipo); });
			return Tabla[Tipo];
		}
	}

	std::array<float, 3> color_medio_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return {0.f, 0.f, 0.f};
		const std::array<double, 3>& C = media_de_superficie(Tipo);
		return {float(C[0]), float(C[1]), float(C[2])};
	}

	float luminancia_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return 0.f;
		const std::array<double, 3>& C = media_de_superficie(Tipo);
		// These are the Rec. 709 luminance weights, which hold for linear light and not for sRGB
		// bytes.
		return float(0.2126 * C[0] + 0.7152 * C[1] + 0.0722 * C[2]);
	}

	float fuerza_de_normales(uint8_t Tipo)
	{
		switch (Tipo)
		{
		case 1: return 1.8f;
		case 3: case 4: case 11: return 1.6f;
		case 7: case 10: case 12: case 19: return 1.2f;
		case 2: case 5: case 8: case 9: case 13: case 15: return 1.0f;
		default: return 1.4f;
		}
	}
}
