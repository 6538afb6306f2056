// The car transporter, the fuel tanker and the butane lorry.
#include "Modelos/camiones_de_reparto.h"

#include "Geo/splitmix.h"
#include "Geo/tubo_tenido.h"

namespace mulvo::escena::geo
{
	namespace
	{
		ColorLineal c(uint8_t R, uint8_t G, uint8_t B) { return color_lineal(R, G, B); }
		// Built on first use and then shared by reference, so it does not depend on the order in
		// which globals are initialised.
		const ColorLineal& gris_oscuro()
		{
			static const ColorLineal C = c(70, 72, 76);
			return C;
		}
		const ColorLineal& cristal()
		{
			static const ColorLineal C = c(40, 55, 70);
			return C;
		}

		// The body part at the origin, then the wheels on both sides of each x.
		DescripcionDeCuerpo con_ruedas(MallaGeo&& Cuerpo, std::initializer_list<float> Xs, float Y, float Radio, float Ancho, float Tamano)
		{
			// The body goes in first, so it is Partes[0]. Tangents come last because the loop must
			// cover the wheel parts as well. In the three callers Tamano equals the body's highest
			// point: 420, 325 and 250.
			DescripcionDeCuerpo D;
			ParteDeCuerpo P;
			P.Geometria = std::move(Cuerpo);
			D.Partes.push_back(std::move(P));
			for (float X : Xs)
				for (float S : {-1.f, 1.f}) MallaGeo::PiezasAmbosLados(D.Partes, X, S * Y, Radio, Ancho);
			for (ParteDeCuerpo& Parte : D.Partes) Parte.Geometria.CalcularTangentes();
			D.Tamano = Tamano;
			D.RadioDeRueda = Radio;
			return D;
		}
	}

	DescripcionDeCuerpo malla_de_portacoches(uint64_t Semilla)
	{
		MallaGeo M;
		// The colour depends on the seed alone, so a given seed yields the same lorry on every
		// build.
		const bool Blanca = unidad_de_24_bits(fin_splitmix64((Semilla ^ 0x9047ACull) + 0x6FECC3EC50DD6918ull)) >= 0.5f;
		M.Caja({350, -120, 60}, {600, 120, 300}, Blanca ? c(235, 235, 230) : c(200, 30, 30));
		// The glass stands 4 proud of the cab's front at x = 600; faces sharing a plane would
		// flicker.
		M.Caja({585, -110, 180}, {604, 110, 280}, cristal());
		M.Caja({-1100, -110, 70}, {600, 110, 90}, gris_oscuro());
		M.Caja({-1100, -125, 90}, {330, -115, 420}, gris_oscuro());
		M.Caja({-1100, 115, 90}, {330, 125, 420}, gris_oscuro());
		M.Caja({-1100, -120, 240}, {330, -90, 250}, gris_oscuro());
		M.Caja({-1100, 90, 240}, {330, 120, 250}, gris_oscuro());
		// Frames 286 apart. The last, I = 5, starts at x = 330, where the side panels end, and
		// stays 12 clear of the cab.
		for (int32_t I = 0; I < 6; ++I)
		{
			const float X = -1100.f + 286.f * float(I);
			M.Caja({X, -125, 90}, {X + 8, 125, 420}, gris_oscuro());
		}
		return con_ruedas(std::move(M), {480, -500, -650, -950}, 110, 48, 28, 420);
	}

	DescripcionDeCuerpo malla_de_cisterna(uint64_t Semilla)
	{
		MallaGeo M;
		const uint64_t R = fin_splitmix64((Semilla ^ 0xC15Aull) + 0xD1B54A32D192ED03ull + 0x9E3779B97F4A7C15ull);
		M.Caja({280, -120, 60}, {520, 120, 300}, unidad_de_24_bits(R) >= 0.5f ? c(235, 235, 230) : c(240, 160, 30));
		M.Caja({505, -110, 180}, {524, 110, 280}, cristal());
		M.Caja({-600, -100, 70}, {520, 100, 95}, gris_oscuro());
		M.Cilindro({-590, 0, 200}, {260, 0, 200}, 112, 112, c(205, 208, 212), 14);
		// The tank's top is at 200 + 112 = 312. The hatches start at 300, inside it, so no gap
		// shows over the curve.
		for (float X : {-480.f, -275.f, -70.f, 135.f}) tubo_tenido(M, {X, 0, 300}, {X, 0, 325}, 3, radios_graduales(22, 22, 3), 8, gris_oscuro());
		M.Caja({-600, -110, 95}, {-560, 110, 150}, gris_oscuro());
		return con_ruedas(std::move(M), {420, -330, -470}, 100, 48, 26, 325);
	}

	DescripcionDeCuerpo malla_de_butanero(uint64_t Semilla)
	{
		(void)Semilla;
		// The seed has no effect here: this lorry has a single look.
		MallaGeo M;
		M.Caja({150, -95, 50}, {330, 95, 250}, c(235, 235, 230));
		M.Caja({315, -85, 150}, {334, 85, 230}, cristal());
		M.Caja({-300, -105, 70}, {150, 105, 90}, gris_oscuro());
		M.Caja({-300, -105, 90}, {150, -100, 160}, gris_oscuro());
		M.Caja({-300, 100, 90}, {150, 105, 160}, gris_oscuro());
		const ColorLineal Naranja = c(235, 110, 20);
		for (int32_t I = 0; I < 4; ++I)
			for (int32_t J = 0; J < 3; ++J)
			{
				// Twelve cylinders, at x = -260, -160, -60, 40 and y = -60, 0, 60, standing on the
				// bed's top at 90.
				const float X = 100.f * float(I) - 260.f, Y = 60.f * float(J) - 60.f;
				tubo_tenido(M, {X, Y, 90}, {X, Y, 150}, 3, radios_graduales(15, 15, 3), 8, Naranja);
			}
		return con_ruedas(std::move(M), {260, -200}, 90, 38, 20, 250);
	}
}
