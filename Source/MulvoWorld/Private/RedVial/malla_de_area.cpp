/*
 * Builds the meshes, painted marks and ground outline of a service area in the area's own frame, S
 * running forward and the second coordinate out to the side. malla_de_area_de_servicio works out
 * one layout for the year and hands it first to modelo_de_area_de_servicio, which empties the
 * output and lays the ground, then to edificio_del_area_de_servicio, which appends the pump
 * islands, shop and car wash. That order matters, because the ground step discards whatever the
 * output held. Solid parts go through Cajas into numbered meshes, while paint goes into Marcas as
 * four-cornered quads.
 */
#include "RedVial/malla_de_area.h"

#include "RedVial/edificio_del_area.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/cajas_y_celosias.h"
#include "RedVial/colores_de_obra.h"
#include "RedVial/panel_de_marca.h"

#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		using namespace colores_de_obra;
		constexpr ColorLineal Marron{0.25f, 0.13f, 0.05f, 1};
		constexpr ColorLineal AzulDeNave{0.05f, 0.25f, 0.65f, 1};
		constexpr ColorLineal AzulDeBox{0.1f, 0.3f, 0.6f, 1};

		// A level box of the area's frame, heights above its plane at S.
		struct Cajas
		{
			MallasDeArea& M;
			const AreaDeServicio& A;
			// L and W are half sizes about the centre (S, O), so a box covers S - L to S + L and O
			// - W to O + W. Malla indexes the meshes unchecked; the calls here go up to 5.
			void operator()(int Malla, double S, double O, double L, double W, double ZB, double ZT, const ColorLineal& Color) const
			{
				caja_en_eje(M.Mallas[Malla], A, S, O, L, W, ZB, ZT, Color, 0.0);
			}
		};
	}

	// Turns the rectangle by Giro about its centre (S, T), from the forward axis towards the side
	// axis, and only then maps it to the world. L and W are half sizes, and the corners are stored
	// in order round the edge.
	void rectangulo_del_area(std::vector<CuadroDeMarca>& Marcas, const AreaDeServicio& Area, double S, double T, double L, double W, double Giro)
	{
		const double CX = std::cos(Giro), CY = std::sin(Giro);
		static constexpr int Signos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
		CuadroDeMarca Cuadro;
		for (int K = 0; K < 4; ++K)
		{
			const double P = Signos[K][0] * L, Q = Signos[K][1] * W;
			const double X = S + P * CX - Q * CY, Y = T + P * CY + Q * CX;
			Cuadro.Esquinas[K] = {Area.X + X * Area.AvanceX + Y * Area.CostadoX, Area.Y + X * Area.AvanceY + Y * Area.CostadoY};
		}
		Marcas.push_back(Cuadro);
	}

	// Paints the two long sides of a bay, parallel to its heading, and leaves both ends open. With
	// Ancho 2500 the stripes are centred 1250 to either side of the bay's centre, each 100 wide.
	void lineas_de_plaza(std::vector<CuadroDeMarca>& Marcas, const AreaDeServicio& Area, const PlazaDeArea& Plaza, double Ancho, double Largo)
	{
		const double Recto = Plaza.Rumbo + std::numbers::pi / 2.0;
		for (double S : {-1.0, 1.0})
			rectangulo_del_area(Marcas, Area, Plaza.X + Ancho * S / 2.0 * std::cos(Recto), Plaza.Y + Ancho * S / 2.0 * std::sin(Recto), Largo / 2.0,
			                    50.0, Plaza.Rumbo);
	}

	void MallasDeArea::LineasDePlaza(const AreaDeServicio& Area, const PlazaDeArea& Plaza, double Ancho, double Largo)
	{
		lineas_de_plaza(Marcas, Area, Plaza, Ancho, Largo);
	}

	void suelo_del_area(MallasDeArea& M, const AreaDeServicio& Area, const DisposicionDeArea& D)
	{
		const Cajas Caja{M, Area};
		const double A = Area.SemiAncho + 22000.0, B = A + 64000.0;
		// Out along the near edge A and back along the far edge B, so the 36 points make one ring
		// from S -170000 to 170000 without repeating the first.
		for (int I = 0; I <= 17; ++I) M.Contorno.push_back({20000.0 * I - 170000.0, A});
		for (int I = 17; I >= 0; --I) M.Contorno.push_back({20000.0 * I - 170000.0, B});
		for (int I = 1; I <= 11; ++I)
		{
			const double S = 25000.0 * I - 157500.0;
			// The slab reaches from 1500 beyond SemiAncho up to A. Centres 25000 apart with half
			// length 12500 make the eleven slabs meet end to end.
			Caja(5, S, (Area.SemiAncho + A) / 2.0 + 750.0, 12500, (A - Area.SemiAncho - 1500.0) / 2.0, -50, 30, Blanco);
			Caja(0, S, A - 125.0, 12500, 125, 0, 150, Blanco);
		}
		Caja(0, 0, B + 125.0, 170000, 125, 0, 150, Blanco);

		const double Sep = Area.SemiAncho;
		for (int I = 0; I <= 5; ++I)
		{
			const double S = 50000.0 * I - 160000.0;
			rectangulo_del_area(M.Marcas, Area, S, Sep + 28000.0, 2000, 75, 0);
			rectangulo_del_area(M.Marcas, Area, S + 3000.0, Sep + 26000.0, 1200, 150, 0);
			// The two strokes turn opposite ways and converge forward on the shaft's line at Sep +
			// 26000, so the arrow points towards increasing S.
			rectangulo_del_area(M.Marcas, Area, S + 4500.0, Sep + 25750.0, 400, 100, 0.6);
			rectangulo_del_area(M.Marcas, Area, S + 4500.0, Sep + 26250.0, 400, 100, -0.6);
		}
		for (const PlazaDeArea& P : D.PlazasDeTurismo()) lineas_de_plaza(M.Marcas, Area, P, 2500, 5000);
		for (const PlazaDeArea& P : D.PlazasDeRecarga()) lineas_de_plaza(M.Marcas, Area, P, 2800, 5000);
		for (const PlazaDeArea& P : D.PlazasDeCamion) lineas_de_plaza(M.Marcas, Area, P, 4500, 17000);
		for (double C : D.LateralesDeIslas)
		{
			rectangulo_del_area(M.Marcas, Area, D.PosicionDeIslas() - 6000.0, C - 2600.0, 200, 1300, 0);
			rectangulo_del_area(M.Marcas, Area, D.PosicionDeIslas() - 6000.0, C + 2600.0, 200, 1300, 0);
		}
	}

	void lavado_del_area(MallasDeArea& M, const AreaDeServicio& Area, const DisposicionDeArea& D)
	{
		const Cajas Caja{M, Area};
		const double XL = D.XDelLavado, YL = Area.SemiAncho + 77000.0;
		Caja(0, XL, YL, 6000, 3000, 0, 100, Blanco);
		for (double Y : {YL - 2800.0, YL + 2800.0}) Caja(2, XL, Y, 5500, 120, 100, 3600, Blanco);
		Caja(2, XL, YL, 5500, 2950, 3600, 3800, Blanco);
		Caja(4, XL + 2500.0, YL, 1500, 200, 3550, 3600, Blanco);
		Caja(1, XL - 1000.0, YL, 120, 2700, 2900, 3050, Acero);
		for (double Y : {YL - 1500.0, YL + 1500.0}) Caja(3, XL - 1000.0, Y, 450, 450, 150, 2600, AzulDeNave);
		Caja(3, XL - 1000.0, YL, 450, 1100, 2000, 2700, AzulDeNave);
		for (int32_t I = 0; I < D.BoxesDeLavado; ++I)
		{
			const double XB = XL + 13000.0 + 5000.0 * I;
			Caja(0, XB, YL, 2400, 3500, 0, 60, Blanco);
			// Boxes repeat every 5000, so one box's partition ends at XB + 2500, exactly where its
			// neighbour's begins. The roofs, 2600 to each side, overlap by 200.
			for (double X : {XB - 2450.0, XB + 2450.0}) Caja(2, X, YL + 500.0, 50, 3000, 60, 2800, AzulDeBox);
			Caja(2, XB, YL, 2600, 3700, 3200, 3400, Blanco);
			Caja(1, XB, YL + 3000.0, 250, 200, 60, 1600, Acero);
			Caja(4, XB, YL, 600, 200, 3150, 3200, Blanco);
		}
	}

	MallasDeArea& modelo_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion)
	{
		Salida = MallasDeArea{};
		suelo_del_area(Salida, Area, Disposicion);
		return Salida;
	}

	MallasDeArea& malla_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, int32_t Anio, const ColorLineal& ColorDeMarca)
	{
		const DisposicionDeArea D = disposicion_del_area_de_servicio(Area, Anio);
		modelo_de_area_de_servicio(Salida, Area, D);
		edificio_del_area_de_servicio(Salida, Area, D, ColorDeMarca);
		return Salida;
	}

	MallasDeArea& mallas_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, int32_t Anio)
	{
		return malla_de_area_de_servicio(Salida, Area, Anio, color_de_marca_del_area(Area, Anio));
	}

	void edificio_del_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, const DisposicionDeArea& D, const ColorLineal& ColorDeMarca)
	{
		const Cajas Caja{Salida, Area};
		const double X = D.XDeSurtidores;
		for (double Y : D.LateralesDeIslas)
		{
			Caja(0, X, Y, 5000, 900, 0, 180, Blanco);
			for (int M = -1; M <= 1; M += 2)
			{
				// Four steps shrink the island's end from half width 900 to 414, in alternating
				// colours, and finish 5800 from the centre.
				for (int J = 0; J < 4; ++J) Caja(3, X + M * (5100.0 + 200.0 * J), Y, 100, 900 - 162.0 * J, 0, 180, J % 2 == 0 ? Amarillo : Negro);
				Caja(1, X + M * 4300.0, Y, 60, 60, 180, 1100, Amarillo);
			}
		}
		tienda_del_area(Salida, Area, D, ColorDeMarca);
		lavado_del_area(Salida, Area, D);
		for (const PlazaDeArea& P : D.PuestosDeRecarga) Caja(0, P.X, P.Y + 3300.0, 600, 450, 0, 150, Blanco);
		Caja(3, 10000, Area.SemiAncho + 38500.0, 900, 250, 0, 450, Marron);
		// front() needs at least one island, so a layout without any gets no such box.
		if (!D.LateralesDeIslas.empty()) Caja(1, X + 12000.0, D.LateralesDeIslas.front() - 6000.0, 200, 200, 0, 1300, Azul);
	}
}
