/*
 * Builds the driver's desk and cab as a mesh, with the dial places and eye point that go with it,
 * and chooses camera framings for views of the train. The desk is built in cab coordinates: x = 0
 * is the front, the cab lies at negative x, w is its half width and h its floor height. Dial
 * centres returned with the mesh are meant for aguja_de_indicador, which adds the needles
 * separately. View numbers are shared by the name table, the automatic sequence and the framing.
 */
#include "Ferrocarril/pupitre_de_tren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	std::string_view nombre_de_vista_del_tren(uint8_t Vista)
	{
		static constexpr std::array<std::string_view, 9> Nombres = {"Persecucion", "Lateral", "A pie de via", "Desde el puente",
			"Cabina del maquinista", "Cola", "Aerea", "Automatica", "Tu plaza, junto a la ventanilla"};
		// A number past the table gets the name of the automatic view.
		return Vista < Nombres.size() ? Nombres[Vista] : Nombres[7];
	}
}

namespace mulvo::escena::geo
{
	namespace
	{
		// A box between two corners given in any order.
		void caja(MallaGeo& M, Vector3f A, Vector3f B, const ColorLineal& C)
		{
			// Sorting the corners lets mirrored parts, such as the walls built with s = -1 and 1,
			// use the same expression.
			M.Caja({std::min(A.X, B.X), std::min(A.Y, B.Y), std::min(A.Z, B.Z)}, {std::max(A.X, B.X), std::max(A.Y, B.Y), std::max(A.Z, B.Z)}, C);
		}
	}

	PupitreDeTren malla_de_pupitre(uint8_t Tipo, float w, float h)
	{
		PupitreDeTren P;
		MallaGeo& M = P.malla;
		// f is the left edge of the driver's place, e the desk top and g the dial height. With w =
		// 150 and h = 100 they are -130, 210 and 225.
		const float f = 20.f - w, e = h + 110.f, g = h + 125.f;
		const ColorLineal Mesa = Tipo == 0 ? color_lineal(30, 30, 32) : Tipo == 3 ? color_lineal(60, 62, 66) : color_lineal(70, 90, 80);
		const ColorLineal Asiento = color_lineal(40, 40, 44), Esfera = color_lineal(235, 232, 220), Pantalla = color_lineal(10, 30, 50);
		const ColorLineal Palancas = color_lineal(18, 18, 20), Laton = color_lineal(190, 150, 70), Hogar = color_lineal(80, 40, 20);
		const ColorLineal Paredes = color_lineal(55, 58, 62);

		caja(M, {-90, 10 - w, h}, {-10, w - 10, h + 95}, Mesa);
		caja(M, {-60, 10 - w, h + 95}, {-10, w - 10, e}, Mesa);
		caja(M, {-200, f, h}, {-150, f + 55, h + 50}, Asiento);
		caja(M, {-210, f, h + 50}, {-200, f + 55, h + 120}, Asiento);
		if (Tipo == 3)
		{
			caja(M, {-14, f + 5, g - 14}, {-11, f + 35, g + 14}, Pantalla);
			caja(M, {-14, f + 40, g - 14}, {-11, f + 75, g + 14}, Pantalla);
		}
		else
		{
			caja(M, {-14, f + 34, g - 11}, {-11, f + 56, g + 11}, Esfera);
			caja(M, {-14, f + 10, g - 8}, {-11, f + 26, g + 8}, Esfera);
			caja(M, {-14, f + 64, g - 8}, {-11, f + 80, g + 8}, Esfera);
		}
		M.Cilindro({-45, f + 60, e}, {-35, f + 60, h + 128}, 2.f, 1.6f, Tipo == 0 ? Laton : Palancas, 6);
		M.Cilindro({-45, f + 8, e}, {-35, f + 8, g}, 2.f, 1.6f, Palancas, 6);
		if (Tipo == 0)
		{
			caja(M, {-150, -25, h + 40}, {-140, 25, h + 90}, Hogar);
			M.Cilindro({-120, f + 30, h}, {-110, f + 30, h + 100}, 3.f, 3.f, Laton, 6);
		}
		for (const float s : {-1.f, 1.f})
		{
			caja(M, {-260, s * w, h}, {0, s * (w - 6), e}, Paredes);
			// Above the desk only two corner pillars and a centre post stand, leaving the front
			// open to look through.
			caja(M, {-6, s * w, e}, {0, s * (w - 12), h + 230}, Paredes);
		}
		caja(M, {-6, -4, e}, {0, 4, h + 230}, Paredes);
		caja(M, {-260, -w, h + 230}, {0, w, h + 238}, Paredes);

		if (Tipo == 3)
		{
			// Centres must follow the boxes built above. Here brake and traction share the left
			// screen, one above the other: radius 6 at g + 6 and g - 7 leaves a gap of 1.
			P.esfera_de_velocidad = {-12, f + 57, g, 12};
			P.esfera_de_frenos = {-12, f + 20, g + 6, 6};
			P.esfera_de_traccion = {-12, f + 20, g - 7, 6};
			P.color_de_agujas = {0.8355f, 0.8751f, 0.9157f, 1.f};
		}
		else
		{
			P.esfera_de_velocidad = {-12, f + 45, g, 11};
			P.esfera_de_frenos = {-12, f + 18, g, 8};
			P.esfera_de_traccion = {-12, f + 72, g, 8};
		}
		P.ojo[0] = -175.f;
		P.ojo[1] = f + 30.f;
		P.ojo[2] = h + 165.f;
		return P;
	}

	void aguja_de_indicador(MallaGeo& M, const EsferaDeIndicador& E, double Grados, const ColorLineal& Color, float k)
	{
		const double A = Grados * std::numbers::pi / 180.0;
		const float r = E.radio * k;
		// Zero degrees points straight up and 90 towards +Y. Dials at x = -12 put the needle at
		// -15, just in front of the panel face at -14 as seen from the seat.
		M.Cilindro({E.x - 3.f, E.y, E.z}, {E.x - 3.f, E.y + float(std::sin(A)) * r, E.z + float(std::cos(A)) * r}, 0.5f, 0.3f, Color, 4);
	}
}

namespace mulvo::escena::ferrovia
{
	uint8_t vista_automatica(double t)
	{
		static constexpr std::array<uint8_t, 7> Orden = {1, 2, 0, 4, 6, 3, 5};
		// Each view lasts 12 s and the cycle 84 s: t = 30 gives index 2, view 0. Negative times
		// count as 0.
		return Orden[size_t(std::trunc(std::max(t, 0.0) / 12.0)) % Orden.size()];
	}

	EncuadreDeVista encuadre_de_vista(uint8_t Vista, float L, float H, double t)
	{
		// The origin is the middle of the train, with its front at +L / 2.
		const float F = L / 2.f, R = -L / 2.f;
		auto Encuadre = [](float Cx, float Cy, float Cz, float Mx, float My, float Mz)
		{
			EncuadreDeVista E;
			E.camara[0] = Cx, E.camara[1] = Cy, E.camara[2] = Cz;
			E.mira[0] = Mx, E.mira[1] = My, E.mira[2] = Mz;
			return E;
		};
		switch (Vista)
		{
		case 0: return Encuadre(R - 2500.f, 0.f, H + 600.f, R + 0.3f * L, 0.f, 0.5f * H);
		case 1:
		{
			// The side camera drifts along the front 45 % of the train: for L = 20000, p swings
			// between 10000 and 1000.
			const float p = F - float((std::sin(0.15 * t) + 1.0) / 2.0) * 0.45f * L;
			return Encuadre(p + 600.f, -1500.f, 220.f, p, 0.f, 0.55f * H);
		}
		case 4: return Encuadre(F - 250.f, -40.f, H - 110.f, F + 20000.f, 0.f, 0.f);
		case 5: return Encuadre(R - 30.f, 0.f, H - 120.f, R - 20000.f, 0.f, 0.f);
		case 6: return Encuadre(float(6000.0 * std::cos(0.05 * t)), float(6000.0 * std::sin(0.05 * t)) - 4000.f, 9000.f, 0.4f * F, 0.f, 0.f);
		// Views without a case of their own land here, with the camera of view 0 aimed at the
		// middle of the train.
		default: return Encuadre(R - 2500.f, 0.f, H + 600.f, 0.f, 0.f, 0.5f * H);
		}
	}
}
