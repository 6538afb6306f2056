// The warehouse, the shopping centre and the car dealer.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"
#include "Geo/azar.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr Rgb Blanco{255, 255, 255};


		// One pallet rack about its own centre: per level a beam and four loaded pallets, then
		// the six uprights. Only the loads vary, with the raw seed and the slot.
		CajasDeInterior EstanteriaDePales(uint64_t Semilla, int32_t R)
		{
			CajasDeInterior L;
			for (int32_t Nivel = 0; Nivel < 3; ++Nivel)
			{
				// Levels are 1600 apart and the beam fills the top 100 of each, so its upper face
				// is the next level's base. The third beam ends at 4800, the height of the
				// uprights.
				const int64_t B = 1600 * int64_t(Nivel);
				L.AnadirCaja(-3500, -500, B + 1500, 3500, 500, B + 1600, 9, {40, 80, 170}, 1);
				// With a half width of 600 these centres leave gaps of 550 between pallets. The
				// middle upright, 60 either side of 0, fits in the gap from -250 to 300, so moving
				// a centre can run a load into it.
				constexpr int64_t Xs[4] = {-2600, -850, 900, 2650};
				for (int32_t P = 0; P < 4; ++P)
				{
					const int64_t X = Xs[P];
					L.AnadirCaja(X - 600, -400, B, X + 600, 400, B + 140, 3, {200, 170, 120}, 1);
					// R, level and slot take separate decimal places, so rack 2, level 1, slot 3
					// adds 213 and no two slots of a warehouse share a hash.
					const uint64_t H = mezcla64(Semilla + 100u * uint64_t(R) + 10u * uint64_t(Nivel) + uint64_t(P));
					const uint8_t Material = (H >> 20) % 3 == 0 ? 7 : 3;
					const Rgb Color = (H >> 20) & 1u ? Rgb{230, 230, 220} : Rgb{200, 160, 110};
					// The load is 500 to 1199 tall and tops out at B + 1339 at most, under the
					// beam that starts at B + 1500. A larger modulus would push loads through the
					// beam.
					L.AnadirCaja(X - 560, -360, B + 140, X + 560, 360, B + 640 + int64_t(H % 700), Material, Color, 1);
				}
			}
			for (int64_t X : {-3500, 0, 3500})
				for (int64_t Y : {-520, 400}) L.AnadirCaja(X - 60, Y, 0, X + 60, Y + 120, 4800, 9, {230, 120, 30}, 1);
			return L;
		}
	}

	// Fills M and returns the same object. C refers to M.Cajas, so each box lands straight in the
	// building. Marca holds the box count before a group and goes to NombrarDesde with the group's
	// name, so it must be taken again before the first box of each group.
	MontajeDeEdificio& montaje_de_almacen(MontajeDeEdificio& M, uint64_t Semilla)
	{
		M.Empezar(2, 7400, 5400, 7000, 5000, 0, 7000);
		const uint64_t Z = mezcla64(Semilla ^ 0xa1acu);
		// Only red varies, from 150 to 209, which fits a byte. The seed is mixed with a constant
		// here, while the pallet loads hash it raw.
		const Rgb Muro{uint8_t(150 + Z % 60), 170, 180};
		CajasDeInterior& C = M.Cajas;
		anadir_caja_de_obra(C, -7000, -5000, -150, 7000, 5000, 0, 8, Blanco);
		// The gate opening starts at 0, so muro_con_huecos leaves it without sill or pane. The
		// side walls' openings start at 3000 and get both.
		muro_con_huecos_en_y(C, 6800, 7000, -5000, 5000, 5500, 5, Muro, {{-2500, 2500, 0, 4200}});
		muro_con_huecos_en_y(C, -7000, -6800, -5000, 5000, 5500, 5, Muro, {});
		muro_con_huecos_en_x(C, -5000, -4800, -7000, 7000, 5500, 5, Muro, {{-5500, -4000, 3000, 4000}, {1000, 2500, 3000, 4000}});
		muro_con_huecos_en_x(C, 4800, 5000, -7000, 7000, 5500, 5, Muro, {{-5500, -4000, 3000, 4000}, {1000, 2500, 3000, 4000}});
		// The roof reaches 400 past the walls, to 7400 and 5400, the same extents given to Empezar
		// above. Change both together.
		anadir_caja_centrada(C, 7000, 5000, 5500, 1500, 5, {120, 125, 130});
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(7000, -2600, 4200, 7150, 2600, 4700, 9, {230, 160, 40}, 1);
		C.NombrarDesde(Marca, "porton");
		Marca = C.Cajas.size();
		// A rack is 1040 deep with its uprights, so these centres leave aisles of 1560. The first
		// aisle, from y -3280 to -1720, must stay clear for the forklift below, whose wheels span
		// -3200 to -1800.
		constexpr int64_t Ys[3] = {-3800, -1200, 1400};
		for (int32_t R = 0; R < 3; ++R) C.Insertar(EstanteriaDePales(Semilla, R), 500, Ys[R], 0);
		C.NombrarDesde(Marca, "estanteria de pales");
		Marca = C.Cajas.size();
		C.AnadirCaja(3900, -3050, 150, 5400, -1950, 1200, 9, {240, 190, 30}, 1);
		C.AnadirCaja(4100, -3000, 1200, 5000, -2000, 2200, 5, {60, 60, 60}, 1);
		C.AnadirCaja(5400, -3000, 150, 5500, -2000, 2600, 5, {50, 50, 50}, 1);
		// The forks start at the mast's front face, x 5500, and end 200 short of the front wall's
		// inner face at 6800.
		C.AnadirCaja(5500, -2950, 100, 6600, -2850, 150, 5, {50, 50, 50}, 1);
		C.AnadirCaja(5500, -2150, 100, 6600, -2050, 150, 5, {50, 50, 50}, 1);
		for (int64_t X : {4050, 5150})
			for (int64_t Y : {-3200, -2000}) C.AnadirCaja(X, Y, 0, X + 400, Y + 200, 400, 9, {30, 30, 30}, 1);
		C.NombrarDesde(Marca, "carretilla");
		// The office takes a back corner of the nave and its walls stop at 2500. This wall starts
		// at y 1800, where the next one ends, and that one runs on to x -3700 to close the corner.
		muro_con_huecos_en_y(C, -3800, -3700, 1800, 4800, 2500, 2, {235, 235, 230}, {{2000, 3000, 0, 2100}});
		muro_con_huecos_en_x(C, 1700, 1800, -6800, -3700, 2500, 2, {235, 235, 230}, {{-5600, -4800, 1000, 2000}});
		Marca = C.Cajas.size();
		C.Insertar(cajas_de_mesa(1400, 700, {200, 200, 200}), -5600, 3500, 0);
		C.Insertar(cajas_de_silla({40, 40, 40}), -6200, 3500, 0);
		C.AnadirCaja(-6700, 4200, 0, -6200, 4700, 1300, 5, {150, 150, 155}, 1);
		C.NombrarDesde(Marca, "oficina");
		Marca = C.Cajas.size();
		// Five sacks at x 6000, 5300, 4600, 3900 and 3200, each 550 wide with 150 between them.
		for (int64_t X = 6000; X >= 3200; X -= 700) C.AnadirCaja(X, 4100, 0, X + 550, 4650, 450, 7, {210, 190, 150}, 1);
		C.NombrarDesde(Marca, "sacos");
		M.AnadirZona("nave", -6800, -4800, 6800, 4800);
		// This zone lies wholly inside the nave's, which spans the inner faces of the outer walls,
		// so a point in the office belongs to both.
		M.AnadirZona("oficina", -6800, 1800, -3800, 4800);
		return M;
	}

	MontajeDeEdificio& montaje_de_centro_comercial(MontajeDeEdificio& M, uint64_t Semilla)
	{
		M.Empezar(7, 20000, 14600, 11000, 14000, 0, 11000);
		CajasDeInterior& C = M.Cajas;
		const Rgb Pared{235, 225, 205};
		anadir_caja_de_obra(C, -11000, -14000, -150, 11000, 14000, 0, 0, {225, 222, 215});
		// The door comes last in the list although it sits between the windows, since
		// muro_con_huecos sorts the openings by start. Piers of 100 remain between door and glass.
		muro_con_huecos_en_y(C, 10700, 11000, -14000, 14000, 7000, 2, Pared, {{-13000, -1600, 300, 5800}, {1600, 13000, 300, 5800}, {-1500, 1500, 0, 3000}});
		muro_con_huecos_en_y(C, -11000, -10700, -14000, 14000, 7000, 2, Pared, {});
		muro_con_huecos_en_x(C, -14000, -13700, -11000, 11000, 7000, 2, Pared, {});
		muro_con_huecos_en_x(C, 13700, 14000, -11000, 11000, 7000, 2, Pared, {});
		anadir_caja_de_obra(C, -11000, -14000, 7000, 11000, 14000, 7400, 8, Blanco);
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(11050, -6000, 6700, 11250, 6000, 8500, 9, {230, 90, 30}, 1);
		C.AnadirCaja(11000, -4000, 3200, 13500, 4000, 3400, 5, Blanco, 1);
		C.NombrarDesde(Marca, "letrero");
		Marca = C.Cajas.size();
		// Shop fronts are 100 thick and centred on y -9000 and 9000. Their openings start at the
		// floor, so they get no glass. The gallery zone ends at 8900, just before them.
		for (int64_t Y : {-9050, 8950})
			muro_con_huecos_en_x(C, Y, Y + 100, -10700, 7000, 3500, 2, {245, 240, 230}, {{-6000, -3000, 0, 2800}, {0, 3000, 0, 2800}});
		// Adding K gives each shelf its own goods. Rows inside estanteria step the seed by 977, so
		// these small offsets never reproduce another shelf's row.
		for (int64_t K = 0; K < 4; ++K) C.Insertar(estanteria(4000, 1800, Semilla + uint64_t(K), true), -7000 + 3000 * K, 0, 1);
		C.NombrarDesde(Marca, "tiendas");
		Marca = C.Cajas.size();
		C.AnadirCaja(11600, -14000, 0, 19800, 14000, 40, 8, {90, 90, 95}, 1);
		// Y runs from -13000 to 12000, and the lines at -500 and 2000 are left out. That keeps the
		// ground clear from -3000 to 4500 in front of the doors. The lines lie on the asphalt's
		// top face at 40.
		for (int64_t Y = -13000; Y < 13000; Y += 2500)
			if (Y <= -2500 || Y >= 2500) C.AnadirCaja(14500, Y - 50, 40, 19500, Y + 50, 50, 9, {245, 245, 240}, 0);
		C.NombrarDesde(Marca, "aparcamiento");
		M.AnadirZona("galeria", -10700, -8900, 10700, 8900);
		return M;
	}

	// The seed is ignored, so every dealer comes out the same.
	MontajeDeEdificio& montaje_de_concesionario(MontajeDeEdificio& M, uint64_t Semilla)
	{
		(void)Semilla;
		M.Empezar(9, 16000, 10000, 7000, 6000, 0, 7000);
		CajasDeInterior& C = M.Cajas;
		const Rgb Pared{240, 240, 236};
		anadir_caja_de_obra(C, -7000, -6000, -150, 7000, 6000, 0, 0, {215, 215, 212});
		muro_con_huecos_en_y(C, 6700, 7000, -6000, 6000, 4500, 2, Pared, {{-5400, -1300, 300, 3900}, {1300, 5400, 300, 3900}, {-1100, 1100, 0, 2400}});
		muro_con_huecos_en_y(C, -7000, -6700, -6000, 6000, 4500, 2, Pared, {});
		muro_con_huecos_en_x(C, -6000, -5700, -7000, 7000, 4500, 2, Pared, {{-2000, 2000, 900, 2600}});
		muro_con_huecos_en_x(C, 5700, 6000, -7000, 7000, 4500, 2, Pared, {{-2000, 2000, 900, 2600}});
		anadir_caja_de_obra(C, -7000, -6000, 4500, 7000, 6000, 4800, 8, Blanco);
		size_t Marca = C.Cajas.size();
		// The band stands 10 off the wall face at 7000, and the second panel starts where the band
		// ends. Boxes sharing a front plane would flicker against each other.
		C.AnadirCaja(7010, -6000, 4000, 7080, 6000, 5200, 9, {20, 70, 160}, 1);
		C.AnadirCaja(7080, -3500, 4200, 7140, 3500, 5000, 9, {240, 140, 30}, 1);
		C.NombrarDesde(Marca, "rotulo");
		Marca = C.Cajas.size();
		C.AnadirCaja(-1500, -2500, 0, 2500, 2500, 120, 0, {200, 200, 205}, 1);
		C.Insertar(cajas_de_mesa(1600, 800, {150, 120, 90}), -5000, 0, 0);
		C.Insertar(cajas_de_silla({170, 120, 80}), -5800, 0, 0);
		C.Insertar(cajas_de_silla({170, 120, 80}), -4100, 400, 2);
		C.NombrarDesde(Marca, "exposicion");
		Marca = C.Cajas.size();
		C.AnadirCaja(7000, -9500, 0, 16000, 9500, 40, 8, {95, 95, 100}, 1);
		for (int64_t Y : {-6000, -3000, 3000, 6000}) C.AnadirCaja(8500, Y - 40, 40, 13500, Y + 40, 50, 9, {245, 245, 240}, 0);
		C.NombrarDesde(Marca, "explanada");
		Marca = C.Cajas.size();
		// The posts end at 4200, exactly where the canopy slab begins, so both heights must change
		// together. The slab reaches 700 past the post centres in x and 1800 in y.
		for (int64_t X : {9200, 12800}) C.AnadirCaja(X - 100, -8100, 0, X + 100, -7900, 4200, 5, Blanco, 1);
		C.AnadirCaja(8500, -9800, 4200, 13500, -6200, 4500, 9, {240, 140, 30}, 0);
		C.NombrarDesde(Marca, "marquesina");
		M.AnadirZona("exposicion", -6700, -5700, 6700, 5700);
		return M;
	}
}
