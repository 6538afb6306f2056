// The health centre, the police station and the fire station: the same in every town.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr Rgb Blanco{255, 255, 255};

	}

	// The seed is ignored, so the layout is fixed. Walls come first, then the groups, each counted
	// in Marca before its first box and named after its last.
	MontajeDeEdificio& montaje_de_centro_de_salud(MontajeDeEdificio& M, uint64_t Semilla)
	{
		(void)Semilla;
		M.Empezar(4, 9600, 6600, 9000, 6000, 0, 9000);
		CajasDeInterior& C = M.Cajas;
		const Rgb Pared{245, 245, 242};
		anadir_caja_de_obra(C, -9000, -6000, -150, 9000, 6000, 0, 0, {220, 225, 222});
		// Only the wall at x 9000 receives the door, 2000 wide and centred on y 0. The walls are
		// 3500 high, which is where the roof slab on the next line starts.
		muros_de_planta(C, 9000, 6000, 0, 3500, 2, Pared, true, 2000);
		anadir_caja_de_obra(C, -9000, -6000, 3500, 9000, 6000, 3750, 8, Blanco);
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(9010, -6000, 2800, 9060, 6000, 3200, 9, {40, 160, 90}, 1);
		C.NombrarDesde(Marca, "franja verde");
		Marca = C.Cajas.size();
		// Both bars of the cross are centred on z 4300: the upright runs from 3750 to 4850 and the
		// crossbar from 4050 to 4550. The upright stands at the level of the roof's top face.
		C.AnadirCaja(9060, -250, 3750, 9160, 250, 4850, 9, {30, 200, 90}, 1);
		C.AnadirCaja(9060, -800, 4050, 9160, 800, 4550, 9, {30, 200, 90}, 1);
		C.NombrarDesde(Marca, "cruz verde");
		// This partition cuts off the back of the building and the next one splits that part in
		// two. Each room keeps one door, centred on y -3000 or 3000, the same line its couch and
		// desk stand on.
		muro_con_huecos_en_y(C, -3050, -2950, -6000, 6000, 3500, 2, Pared, {{-3500, -2500, 0, 2100}, {2500, 3500, 0, 2100}});
		muro_con_huecos_en_x(C, -50, 50, -9000, -3000, 3500, 2, Pared, {});
		Marca = C.Cajas.size();
		const CajasDeInterior Silla = cajas_de_silla({80, 140, 120});
		// Six chairs from -4800 to -1800, matched by the six that fila_de_asientos places from
		// 1800 to 4800 with the same step, colour and turn. The middle stays open in line with the
		// door.
		for (int64_t Y = -4800; Y <= -1800; Y += 600) C.Insertar(Silla, 2000, Y, 2);
		fila_de_asientos(C, 2000, 1800, 4800);
		C.NombrarDesde(Marca, "sala de espera");
		Marca = C.Cajas.size();
		C.AnadirCaja(5800, -5500, 0, 6600, -3000, 1100, 3, {200, 200, 195}, 1);
		C.NombrarDesde(Marca, "mostrador");
		Marca = C.Cajas.size();
		for (int64_t Y : {-3000, 3000})
		{
			C.AnadirCaja(-7500, Y - 400, 0, -5500, Y + 400, 750, 7, {230, 240, 235}, 1);
			C.Insertar(cajas_de_mesa(1200, 700, {200, 200, 200}), -4200, Y, 0);
		}
		C.NombrarDesde(Marca, "consulta");
		M.AnadirZona("sala de espera", -2900, -5700, 8700, 5700);
		return M;
	}

	// A fixed layout that ignores the seed. The flag and the patrol car stand outside, beyond the
	// front wall at x 7000.
	MontajeDeEdificio& montaje_de_comisaria(MontajeDeEdificio& M, uint64_t Semilla)
	{
		(void)Semilla;
		M.Empezar(5, 13000, 5600, 7000, 5000, 0, 7000);
		CajasDeInterior& C = M.Cajas;
		anadir_caja_de_obra(C, -7000, -5000, -150, 7000, 5000, 0, 0, {190, 190, 190});
		muros_de_planta(C, 7000, 5000, 0, 3500, 2, {200, 202, 205}, true, 1600);
		anadir_caja_de_obra(C, -7000, -5000, 3500, 7000, 5000, 3750, 8, Blanco);
		size_t Marca = C.Cajas.size();
		// The band starts at 2600, above the door head that huecos_de_fachada fixes at 2400. The
		// sign behind the next call starts at x 7060, where the band ends, so their faces do not
		// fight.
		C.AnadirCaja(7010, -5000, 2600, 7060, 5000, 3000, 9, {30, 60, 160}, 1);
		C.AnadirCaja(7060, -2500, 3400, 7160, 2500, 4200, 9, {25, 50, 150}, 1);
		C.NombrarDesde(Marca, "letrero de policia");
		Marca = C.Cajas.size();
		C.AnadirCaja(9000, 4400, 0, 9080, 4480, 7000, 5, Blanco, 1);
		// The flag starts at x 9080, the pole's outer face, and is only 20 thick.
		C.AnadirCaja(9080, 4400, 5800, 9100, 5900, 6900, 7, {200, 30, 30}, 0);
		C.NombrarDesde(Marca, "bandera");
		Marca = C.Cajas.size();
		C.AnadirCaja(8700, -3300, 300, 12900, -1600, 1000, 9, {240, 240, 240}, 1);
		C.AnadirCaja(9800, -3200, 1000, 11700, -1700, 1500, 6, Blanco, 1);
		// The stripe is 20 wider than the body on each flank. At the same width its faces would
		// coincide with the bodywork.
		C.AnadirCaja(8700, -3320, 550, 12900, -1580, 750, 9, {30, 60, 170}, 1);
		C.AnadirCaja(10600, -2700, 1500, 11000, -2200, 1650, 9, {40, 80, 230}, 1);
		// Wheels are centred 50 outside the flanks, so 150 of each shows, and they rise to 640,
		// into the body that starts at 300.
		for (int64_t X : {9400, 12200})
			for (int64_t Y : {-3350, -1550}) C.AnadirCaja(X - 320, Y - 100, 0, X + 320, Y + 100, 640, 9, {25, 25, 25}, 1);
		C.NombrarDesde(Marca, "coche patrulla");
		Marca = C.Cajas.size();
		C.AnadirCaja(2000, -2500, 0, 2800, 2500, 1100, 3, {170, 170, 175}, 1);
		for (int64_t Y : {-2500, 2500}) C.Insertar(cajas_de_mesa(1600, 800, {150, 150, 155}), -3000, Y, 0);
		C.NombrarDesde(Marca, "mostrador");
		M.AnadirZona("atencion al publico", -6700, -4700, 6700, 4700);
		return M;
	}

	MontajeDeEdificio& montaje_de_parque_de_bomberos(MontajeDeEdificio& M, uint64_t Semilla)
	{
		(void)Semilla;
		// The sixth argument is -5500, the middle of the side door from -6000 to -5000. The other
		// buildings have their entrance centred on 0 and pass 0.
		M.Empezar(6, 9600, 10000, 9000, 7000, -5500, 9000);
		CajasDeInterior& C = M.Cajas;
		const Rgb Rojo{200, 45, 40};
		anadir_caja_de_obra(C, -9000, -7000, -150, 9000, 7000, 0, 8, Blanco);
		// The front is open for the two gates and the side door: only the pieces around them.
		const MontajeDeEdificio::AnadirRectangulo Frente{&C, true, 8700, 9000};
		// The seven pieces meet end to end from -7000 to 7000. Those starting at 0 are solid
		// piers, and the others are lintels: from 2100 over the side door and from 4200 over the
		// two gates.
		Frente(-7000, -6000, 0, 6000, 1, Rojo, 1);
		Frente(-6000, -5000, 2100, 6000, 1, Rojo, 1);
		Frente(-5000, -4200, 0, 6000, 1, Rojo, 1);
		Frente(-4200, -200, 4200, 6000, 1, Rojo, 1);
		Frente(-200, 200, 0, 6000, 1, Rojo, 1);
		Frente(200, 4200, 4200, 6000, 1, Rojo, 1);
		Frente(4200, 7000, 0, 6000, 1, Rojo, 1);
		muro_con_huecos_en_y(C, -9000, -8700, -7000, 7000, 6000, 1, Rojo, {});
		muro_con_huecos_en_x(C, -7000, -6700, -9000, 9000, 6000, 1, Rojo, {{-5000, -2000, 3000, 4500}});
		muro_con_huecos_en_x(C, 6700, 7000, -9000, 9000, 6000, 1, Rojo, {{-5000, -2000, 3000, 4500}});
		anadir_caja_de_obra(C, -9000, -7000, 6000, 9000, 7000, 6300, 8, Blanco);
		size_t Marca = C.Cajas.size();
		// The gate leaves fill only the top 600 of their openings, as if rolled up. The clear
		// height of 3600 lets the engine pass, whose highest box ends at 3100.
		C.AnadirCaja(8900, -4200, 3600, 9000, -200, 4200, 9, {230, 30, 30}, 1);
		C.AnadirCaja(8900, 200, 3600, 9000, 4200, 4200, 9, {230, 30, 30}, 1);
		C.AnadirCaja(9010, -4500, 4500, 9110, 4500, 5500, 9, {245, 245, 240}, 1);
		C.NombrarDesde(Marca, "portones");
		Marca = C.Cajas.size();
		C.AnadirCaja(-3000, -3600, 400, 4800, -800, 2900, 9, {220, 30, 25}, 1);
		C.AnadirCaja(4800, -3500, 400, 6400, -900, 2500, 9, {220, 30, 25}, 1);
		// The windscreen sticks out 20 past the cab's front at 6400 but is narrower than the cab,
		// so it shows only at the front.
		C.AnadirCaja(6000, -3400, 1500, 6420, -1000, 2300, 6, Blanco, 1);
		C.AnadirCaja(-2800, -3000, 2900, 3500, -1400, 3100, 5, Blanco, 1);
		for (int64_t X : {-2500, 1000, 4700})
			for (int64_t Y : {-3850, -850}) C.AnadirCaja(X, Y, 0, X + 1000, Y + 300, 1000, 9, {25, 25, 25}, 1);
		C.NombrarDesde(Marca, "camion de bomberos");
		Marca = C.Cajas.size();
		// The tower starts at y 6700, the inner face of the side wall, so it joins the building
		// without a gap and stays just outside the garage zone.
		anadir_caja_de_obra(C, -8700, 6700, 0, -5700, 9700, 12000, 1, Rojo);
		C.NombrarDesde(Marca, "torre de practicas");
		M.AnadirZona("cocheras", -8700, -6700, 8700, 6700);
		return M;
	}
}
