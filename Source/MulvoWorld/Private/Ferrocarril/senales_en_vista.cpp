/*
 * Adds the fixed parts of a line signal to a mesh, either a plain two-piece post or a light signal
 * with ladder, backboard and hoods, and picks an equipment class from a line's class and two
 * thresholds. Both masts stand 260 cm from the given point along Lado, through one shared helper.
 * The lamps themselves are not drawn here.
 */
#include "Ferrocarril/senales_en_vista.h"
#include "Geo/tubo_tenido.h"

#include "Ferrocarril/marco_de_via.h"

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		Vector3f pie_del_mastil(float X, float Y, float Z, Vector2f Lado) { return {X + 260.f * Lado.X, Y + 260.f * Lado.Y, Z}; }
	}

	void poste_de_senal(geo::MallaGeo& Malla, float X, float Y, float Z, Vector2f Lado)
	{
		const Vector3f F = pie_del_mastil(X, Y, Z, Lado);
		const ColorLineal Color = geo::color_lineal(60, 62, 64);
		Malla.Cilindro({F.X, F.Y, Z - 20.f}, {F.X, F.Y, Z + 520.f}, 8.f, 7.f, Color, 6);
		Malla.Cilindro({F.X, F.Y, Z + 520.f}, {F.X, F.Y, Z + 620.f}, 6.f, 5.f, Color, 6);
	}

	void senal_luminosa(geo::MallaGeo& Malla, float X, float Y, float Z, Vector2f Lado, Vector2f Frente)
	{
		const Vector3f F = pie_del_mastil(X, Y, Z, Lado);
		const ColorLineal Gris = geo::color_lineal(150, 152, 150), Negro = geo::color_lineal(20, 20, 22);
		Malla.Cilindro({F.X, F.Y, Z - 20.f}, {F.X, F.Y, Z + 530.f}, 8.f, 7.f, Gris, 6);
		MarcoDeVia M;
		// The frame's axes run across, up and along the facing, so the parts below are given as if
		// the signal looked straight ahead.
		M.Centro = F;
		M.Avance = {Frente.X, Frente.Y, 0.f};
		M.Lado = {-Frente.Y, Frente.X, 0.f};
		M.Arriba = {0.f, 0.f, 1.f};
		const auto en = [&M](float Across, float Up, float Along) { return M.Centro + Across * M.Lado + Up * M.Arriba + Along * M.Avance; };
		// Box centred Along the facing, Up high, with half sizes across, up and along.
		const auto caja = [&](float Along, float Up, float Hx, float Hy, float Hz, const ColorLineal& C) {
			caja_en_marco(Malla, M, {-Hx, Up - Hy, Along - Hz}, {Hx, Up + Hy, Along + Hz}, C, true);
		};
		for (const float Cruce : {20.f, -20.f})
			geo::tubo_tenido(Malla, {en(Cruce, 40.f, -25.f), en(Cruce, 380.f, -25.f)}, {2.f, 2.f}, 4, Gris, 0.3f);
		// The small margin guards the last rung, at 370, against float rounding; there are eleven.
		for (float H = 70.f; H <= 370.f + 1e-3f; H += 30.f) caja(-25.f, H, 20.f, 1.2f, 1.2f, Gris);
		caja(-7.f, 440.f, 31.f, 86.f, 1.5f, geo::color_lineal(232, 232, 228));
		caja(-9.f, 440.f, 31.5f, 86.5f, 0.6f, geo::color_lineal(46, 48, 50));
		caja(-2.f, 440.f, 25.f, 80.f, 4.f, Negro);
		caja(8.f, 375.f, 9.f, 9.f, 9.f, geo::color_lineal(52, 52, 50));
		for (const float H : {506.f, 466.f, 426.f, 386.f}) caja(12.f, H, 11.f, 1.f, 9.f, Negro);
		caja(4.f, 325.f, 27.f, 15.f, 4.f, Negro);
	}

	uint8_t proteccion_de_linea(uint8_t Clase, int32_t A, int32_t Y) { return clase_de_equipo_de_senales(Clase, A, Y); }

	// The order of the tests matters. For class 1, A = 2005 gives 2 with Y = 2007, 3 with Y = 2009
	// and 4 with Y = 2012, while A = 2002 or less gives 2 whatever Y is.
	uint8_t clase_de_equipo_de_senales(uint8_t Clase, int32_t A, int32_t Y)
	{
		if (Clase != 1) return Y > 1977 ? 1 : 0;
		if (Y >= 2011 && A > 2002) return 4;
		if (Y < 2008) return 2;
		return A > 2002 ? 3 : 2;
	}
}
