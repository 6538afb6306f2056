// The grocery, the hardware shop and the village bar: one shell, their own fittings.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"
#include "Geo/azar.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr Rgb Blanco{255, 255, 255};

		// What sets one shop's shell apart from another's; the dimensions are fixed in Cascaron.
		struct ColoresDeTienda
		{
			uint8_t MaterialDelSuelo;
			Rgb Suelo, Fachada, Trasera, Tabique;
			Rgb Tablero, Letras, Raya;
		};

		// Builds the common 8000 by 7000 shell, with the floor's top at Z = 0 and the front at +X.
		// The fittings and zones of the three shops repeat its coordinates as plain numbers, so
		// moving a wall here means moving them too.
		void Cascaron(MontajeDeEdificio& M, const ColoresDeTienda& K)
		{
			CajasDeInterior& C = M.Cajas;
			anadir_caja_de_obra(C, -4000, -3500, -150, 4000, 3500, 0, K.MaterialDelSuelo, K.Suelo);
			// Openings are given as from and to along Y, then from and to in height: a door that
			// starts at the floor and a shop window with its sill at 600.
			muro_con_huecos_en_y(C, 3700, 4000, -3500, 3500, 3200, 2, K.Fachada, {{-2000, -1000, 0, 2100}, {-200, 2900, 600, 2500}});
			muro_con_huecos_en_y(C, -4000, -3700, -3500, 3500, 3200, 1, K.Trasera, {});
			muro_con_huecos_en_x(C, -3500, -3200, -4000, 4000, 3200, 1, K.Trasera, {});
			muro_con_huecos_en_x(C, 3200, 3500, -4000, 4000, 3200, 1, K.Trasera, {{-1000, 0, 1200, 2200}});
			// The partition between the public room and the back room, with a doorway from Y =
			// 1600 to 2600.
			muro_con_huecos_en_y(C, -1850, -1750, -3500, 3500, 3200, 2, K.Tabique, {{1600, 2600, 0, 2100}});
			anadir_caja_de_obra(C, -4000, -3500, 3200, 4000, 3500, 3400, 8, Blanco);
			anadir_caja_de_obra(C, -4100, -3600, 3400, 4100, 3600, 3700, 2, K.Fachada);

			// Names go to the boxes added since the mark, so the count is taken before a group and
			// taken again for the next one.
			size_t Marca = C.Cajas.size();
			C.AnadirCaja(4100, -3200, 3050, 4220, 3200, 3650, 9, K.Tablero, 1);
			C.AnadirCaja(4220, -2900, 3250, 4240, 2900, 3450, 9, K.Letras, 0);
			C.NombrarDesde(Marca, "letrero");
			Marca = C.Cajas.size();
			// Multiplying before dividing spreads the rounding: stripe 0 ends at -2917, just where
			// stripe 1 begins, and the last ends exactly at 3500. A rounded width of 583 would
			// fall 4 short.
			for (int64_t Kr = 0; Kr < 12; ++Kr)
				C.AnadirCaja(4000, -3500 + (7000 * Kr) / 12, 2550, 5600, -3500 + (7000 * (Kr + 1)) / 12, 2650, 7,
				             Kr % 2 == 0 ? K.Raya : Rgb{245, 245, 240}, 0);
			C.NombrarDesde(Marca, "toldo");
		}

		void CajasDeLaTrastienda(CajasDeInterior& C, Rgb Color)
		{
			const size_t Marca = C.Cajas.size();
			// Six boxes in two rows of three, from X = -3550 to -2250, between the rear wall and
			// the partition; their Y stops at -850, well clear of the doorway at 1600.
			for (int64_t X : {-3250, -2550})
				for (int64_t Y : {-2750, -1950, -1150}) C.AnadirCaja(X - 300, Y - 300, 0, X + 300, Y + 300, 480, 3, Color, 1);
			C.NombrarDesde(Marca, "cajas");
		}

		void Mostrador(CajasDeInterior& C, Rgb Cuerpo, Rgb Tapa)
		{
			const size_t Marca = C.Cajas.size();
			C.AnadirCaja(-1300, -900, 0, -700, 1100, 1000, 3, Cuerpo, 1);
			// The top overhangs the body by 50 on each side, and the small box stands on it at
			// 1050.
			C.AnadirCaja(-1350, -950, 1000, -650, 1150, 1050, 3, Tapa, 1);
			C.AnadirCaja(-1150, 400, 1050, -850, 800, 1300, 9, {60, 60, 65}, 1);
			C.NombrarDesde(Marca, "mostrador");
		}
	}

	MontajeDeEdificio& montaje_de_ultramarinos(MontajeDeEdificio& M, uint64_t Semilla)
	{
		M.Empezar(1, 5800, 3900, 4000, 3500, -1500, 4000);
		const uint64_t Z = mezcla64(Semilla ^ 0x7e4dau);
		// Z % 30 is at most 29, so the red channel ends at 254 and the cast can't wrap.
		const Rgb F{uint8_t(225 + Z % 30), 215, 190};
		Cascaron(M, {0, {200, 195, 185}, F, {200, 120, 90}, {240, 236, 228}, {40, 90, 160}, {250, 240, 200}, {200, 40, 40}});
		CajasDeInterior& C = M.Cajas;
		size_t Marca = C.Cajas.size();
		// Each shelf unit gets its own seed, so the three needn't look alike. Two stand by the
		// side walls, the third out on the floor.
		C.Insertar(estanteria(3200, 2000, Semilla + 1, true), 100, -3000, 1);
		C.Insertar(estanteria(3000, 2000, Semilla + 2, true), 0, 3000, 3);
		C.Insertar(estanteria(1800, 1600, Semilla + 3, true), 600, 900, 0);
		C.NombrarDesde(Marca, "estanteria");
		Mostrador(C, {150, 100, 60}, {110, 70, 40});
		Marca = C.Cajas.size();
		C.AnadirCaja(2900, -3150, 0, 3650, -2400, 1900, 9, {200, 40, 40}, 1);
		// This thin panel straddles the body's face at 3650, standing out by 10 so that the two
		// faces don't coincide.
		C.AnadirCaja(3640, -3100, 300, 3660, -2450, 1800, 6, Blanco, 1);
		C.NombrarDesde(Marca, "nevera");
		Marca = C.Cajas.size();
		constexpr int64_t Cajones[3][2] = {{300, 900}, {1000, 1600}, {1700, 2300}};
		constexpr Rgb Frutas[3] = {{220, 60, 40}, {240, 200, 50}, {120, 190, 60}};
		for (const auto& Y : Cajones) C.AnadirCaja(2500, Y[0], 0, 3100, Y[1], 700, 3, {170, 130, 90}, 1);
		for (int32_t I = 0; I < 3; ++I) C.AnadirCaja(2550, Cajones[I][0] + 50, 700, 3050, Cajones[I][1] - 50, 850, 9, Frutas[I], 0);
		C.NombrarDesde(Marca, "frutas");
		CajasDeLaTrastienda(C, {190, 150, 100});
		// The zones end at the inner faces of the walls and leave out the thickness of the
		// partition, from -1850 to -1750.
		M.AnadirZona("sala de venta", -1750, -3200, 3700, 3200);
		M.AnadirZona("trastienda", -3700, -3200, -1850, 3200);
		return M;
	}

	MontajeDeEdificio& montaje_de_ferreteria(MontajeDeEdificio& M, uint64_t Semilla)
	{
		M.Empezar(10, 5800, 3900, 4000, 3500, -1500, 4000);
		const uint64_t Z = mezcla64(Semilla ^ 0xfe44eu);
		const Rgb F{uint8_t(220 + Z % 30), 220, 205};
		Cascaron(M, {8, {170, 168, 160}, F, {190, 115, 85}, {238, 236, 230}, {40, 110, 60}, {250, 250, 245}, {40, 110, 60}});
		CajasDeInterior& C = M.Cajas;
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(-1730, -2600, 400, -1700, 2600, 2600, 3, {200, 175, 130}, 1);
		for (int64_t K = 0; K < 10; ++K)
		{
			// Ten tools from Y = -2350 to 2330, within the board's 2600 either way. Even ones hang
			// 600 lower than odd ones, and each head starts where its handle ends.
			const int64_t Y = -2350 + 520 * K;
			const bool Par = K % 2 == 0;
			C.AnadirCaja(-1700, Y - 25, Par ? 900 : 1500, -1660, Y + 25, Par ? 1700 : 2300, 3, {150, 110, 70}, 0);
			C.AnadirCaja(-1700, Y - 110, Par ? 1700 : 2300, -1650, Y + 110, Par ? 1880 : 2480, 5, {110, 112, 118}, 0);
		}
		C.NombrarDesde(Marca, "panel de herramientas");
		Marca = C.Cajas.size();
		for (int32_t Puesto = 0; Puesto < 2; ++Puesto)
		{
			const int64_t Y0 = Puesto == 0 ? -2950 : -2050;
			C.AnadirCaja(2850, Y0, 0, 3350, Y0 + 500, 600, 9, Puesto == 0 ? Rgb{60, 90, 150} : Rgb{170, 60, 40}, 1);
			for (int64_t J = 0; J < 4; ++J)
			{
				// Four handles 100 apart, standing on the bin's top at 600: in the first bin at
				// -2850, -2750, -2650 and -2550. The heads are 60 wide, which leaves 40 between
				// them.
				const int64_t Y = Y0 + 100 + 100 * J;
				C.AnadirCaja(3080, Y - 15, 600, 3120, Y + 15, 1700, 3, {160, 120, 75}, 0);
				C.AnadirCaja(2980, Y - 30, 1600, 3220, Y + 30, 1900, 5, {90, 92, 98}, 0);
			}
		}
		C.NombrarDesde(Marca, "expositor");
		Marca = C.Cajas.size();
		constexpr int64_t Cubos[3][2] = {{600, 1150}, {1250, 1800}, {1900, 2450}};
		for (const auto& Y : Cubos) C.AnadirCaja(2300, Y[0], 0, 2850, Y[1], 700, 3, {140, 95, 55}, 1);
		// The contents are a thin layer over a solid box, not a filling: 20 high and inset by 50.
		for (const auto& Y : Cubos) C.AnadirCaja(2350, Y[0] + 50, 700, 2800, Y[1] - 50, 720, 5, {120, 120, 125}, 0);
		C.NombrarDesde(Marca, "clavos");
		Mostrador(C, {130, 90, 55}, {100, 65, 35});
		Marca = C.Cajas.size();
		C.AnadirCaja(-1300, -1900, 0, -900, -1300, 800, 5, {70, 75, 80}, 1);
		C.AnadirCaja(-1200, -1700, 800, -1000, -1500, 1150, 0, {170, 165, 150}, 1);
		C.NombrarDesde(Marca, "muela de afilar");
		CajasDeLaTrastienda(C, {185, 150, 105});
		Marca = C.Cajas.size();
		// From here the pieces stand outside, beyond the façade at X = 4000 and on the window's
		// side of the door.
		C.AnadirCaja(4500, 2000, 300, 5100, 2800, 650, 9, {60, 110, 60}, 0);
		C.AnadirCaja(5050, 2350, 0, 5250, 2450, 350, 8, {30, 30, 30}, 0);
		C.NombrarDesde(Marca, "carretilla");
		Marca = C.Cajas.size();
		C.AnadirCaja(4100, 900, 0, 4160, 950, 2300, 5, {200, 202, 206}, 0);
		C.AnadirCaja(4100, 1350, 0, 4160, 1400, 2300, 5, {200, 202, 206}, 0);
		// Seven rungs from 250 up to 2050, a step of 300, below the top of the rails at 2300. They
		// span the full width, so they run through both rails.
		for (int64_t K = 0; K < 7; ++K) C.AnadirCaja(4100, 900, 250 + 300 * K, 4160, 1400, 280 + 300 * K, 5, {190, 192, 196}, 0);
		C.NombrarDesde(Marca, "escalera");
		M.AnadirZona("tienda", -1750, -3200, 3700, 3200);
		M.AnadirZona("trastienda", -3700, -3200, -1850, 3200);
		return M;
	}

	MontajeDeEdificio& montaje_de_bar(MontajeDeEdificio& M, uint64_t Semilla)
	{
		M.Empezar(1, 5800, 3900, 4000, 3500, -1500, 4000);
		const uint64_t Z = mezcla64(Semilla ^ 0xba2u);
		// Here the seed moves the green channel, between 205 and 234.
		const Rgb F{232, uint8_t(205 + Z % 30), 170};
		Cascaron(M, {8, {150, 120, 95}, F, {190, 110, 80}, {236, 226, 205}, {120, 30, 30}, {250, 235, 190}, {30, 100, 60}});
		CajasDeInterior& C = M.Cajas;
		// The bar along the left wall, with its stools, and the bottles on the wall behind it.
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(-1500, 1900, 0, 2900, 2500, 1050, 3, {120, 75, 45}, 1);
		C.AnadirCaja(-1550, 1850, 1050, 2950, 2550, 1100, 3, {90, 55, 30}, 1);
		C.NombrarDesde(Marca, "barra");
		Marca = C.Cajas.size();
		for (int64_t K = 0; K < 5; ++K)
		{
			// Stools from X = -900 to 2300, all within the length of the bar; their seats end at Y
			// = 1720, 130 short of its top.
			const int64_t X = -900 + 800 * K;
			C.AnadirCaja(X - 40, 1500, 0, X + 40, 1580, 700, 5, {60, 60, 64}, 0);
			C.AnadirCaja(X - 180, 1360, 700, X + 180, 1720, 760, 9, {150, 40, 35}, 0);
		}
		C.NombrarDesde(Marca, "taburetes");
		Marca = C.Cajas.size();
		C.AnadirCaja(-1500, 3050, 1300, 2900, 3200, 1330, 3, {110, 70, 40}, 0);
		for (int64_t K = 0; K < 16; ++K)
		{
			// Sixteen bottles from -1400 to 2650; the last ends at 2730, inside the shelf's 2900.
			// They stand on the shelf's top at 1330, and the colours repeat every three.
			const int64_t X = -1400 + 270 * K;
			const Rgb Vidrio = K % 3 == 0 ? Rgb{40, 90, 50} : K % 3 == 1 ? Rgb{120, 60, 30} : Rgb{200, 190, 150};
			C.AnadirCaja(X, 3080, 1330, X + 80, 3160, 1650, 6, Vidrio, 0);
		}
		C.NombrarDesde(Marca, "botellero");
		// Two tables with their chairs, either side of the way in from the door.
		Marca = C.Cajas.size();
		// The tables cover Y from -3100 to -2200 and from -700 to 200, so the passage between them
		// takes in the whole door, from -2000 to -1000.
		for (const int64_t Y : {-2650, -250})
		{
			C.AnadirCaja(1900, Y - 450, 0, 2000, Y + 450, 720, 3, {130, 85, 50}, 1);
			C.AnadirCaja(1550, Y - 450, 720, 2350, Y + 450, 760, 3, {160, 110, 70}, 1);
			// The chairs stop 100 short of the table top on both sides: 1050 to 1450 and 2450 to
			// 2850 around 1550 to 2350.
			for (const int64_t X : {1250, 2650}) C.AnadirCaja(X - 200, Y - 200, 0, X + 200, Y + 200, 450, 3, {110, 70, 40}, 0);
		}
		C.NombrarDesde(Marca, "mesas");
		CajasDeLaTrastienda(C, {150, 120, 90});
		M.AnadirZona("sala", -1750, -3200, 3700, 3200);
		M.AnadirZona("almacen", -3700, -3200, -1850, 3200);
		return M;
	}
}
