// The stone house and the block of flats.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"
#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	// The seed is mixed once and Z feeds the sizes and tints, so equal seeds give equal houses. E,
	// the half-length along Y, comes out as 3500, 3750 or 4000; openings and furniture written
	// with E or G move with the walls, while plain numbers stay put.
	MontajeDeEdificio& montaje_de_casa(MontajeDeEdificio& M, uint64_t Semilla)
	{
		const uint64_t Z = mezcla64(Semilla ^ 0xca5au);
		const int64_t E = int64_t(Z % 3) * 250 + 3500;
		const Rgb Muro{uint8_t(200 + Z % 40), 195, 180};
		const Rgb Sofa{uint8_t(120 + (Z / 256) % 100), 90, 70};
		const int64_t G = E / 2;
		M.Empezar(0, 4900, E + 400, 4500, E, 0, 4500);
		CajasDeInterior& C = M.Cajas;
		const Rgb Tabique{240, 236, 228};
		anadir_caja_de_obra(C, -4500, -E, -150, 4500, E, 0, 3, {170, 130, 95});
		// Openings are given as start, end, bottom and top. Those measured from E keep their
		// distance to the corners: with E = 3500 the windows span -2700 to -1600 and 1600 to 2700,
		// and with E = 4000 each lies 500 further out.
		muro_con_huecos_en_y(C, 4200, 4500, -E, E, 2700, 0, Muro, {{-500, 500, 0, 2100}, {800 - E, 1900 - E, 900, 2000}, {E - 1900, E - 800, 900, 2000}});
		muro_con_huecos_en_y(C, -4500, -4200, -E, E, 2700, 0, Muro, {{900 - E, 1900 - E, 900, 2000}, {E - 1900, E - 900, 900, 2000}});
		muro_con_huecos_en_x(C, -E, 300 - E, -4500, 4500, 2700, 0, Muro, {{-3300, -2300, 900, 2000}, {2000, 3000, 900, 2000}});
		muro_con_huecos_en_x(C, E - 300, E, -4500, 4500, 2700, 0, Muro, {{-3300, -2300, 900, 2000}, {2000, 3000, 900, 2000}});
		// The two doorways are centred on -G and G, one for each bedroom, since the next wall
		// divides the bedrooms at y = 0 and has no opening.
		muro_con_huecos_en_y(C, -850, -750, -E, E, 2700, 2, Tabique, {{-G - 500, 500 - G, 0, 2100}, {G - 500, G + 500, 0, 2100}});
		muro_con_huecos_en_x(C, -50, 50, -4500, -800, 2700, 2, Tabique, {});
		anadir_caja_de_obra(C, -4500, -E, 2700, 4500, E, 2850, 3, {150, 110, 80});
		anadir_caja_centrada(C, 4500, E, 2850, 1800, 4, {255, 255, 255});
		anadir_caja_de_obra(C, -3900, E - 1400, 2850, -3200, E - 700, 5000, 0, Muro);

		// The box count must be read before Anadir runs: it marks where the part begins, and
		// NombrarDesde needs it to name what was just added.
		auto Parte = [&](std::string_view Nombre, auto&& Anadir) {
			const size_t Marca = C.Cajas.size();
			Anadir();
			C.NombrarDesde(Marca, Nombre);
		};
		const Rgb Silla{170, 120, 80};
		Parte("cocina", [&] { C.Insertar(cajas_de_cocina(2200), 2000, 600 - E, 1); });
		Parte("mesa", [&] { C.Insertar(cajas_de_mesa(1400, 900, {180, 130, 90}), 1000, -1300, 0); });
		// The chairs stand 750 to either side of the table's centre at y = -1300, so all three
		// must be moved together.
		Parte("silla", [&] {
			C.Insertar(cajas_de_silla(Silla), 1000, -2050, 1);
			C.Insertar(cajas_de_silla(Silla), 1000, -550, 3);
		});
		Parte("sofa", [&] { C.Insertar(cajas_de_sofa(Sofa), 300, E - 750, 3); });
		Parte("salon", [&] {
			C.AnadirCaja(1400 - 900, E - 1600 - 650, 0, 1400 + 900, E - 1600 + 650, 12, 7, {170, 60, 50}, 0);
			C.Insertar(cajas_de_mesa(800, 500, {120, 80, 50}), 1400, E - 1600, 0);
		});
		Parte("cama", [&] {
			C.Insertar(cajas_de_cama(1400, {90, 120, 170}), -3200, -G, 0);
			C.Insertar(cajas_de_cama(900, {170, 140, 80}), -3200, G + 300, 0);
		});
		Parte("armario", [&] {
			C.Insertar(cajas_de_armario(800), -1150, 750 - E, 2);
			C.Insertar(cajas_de_armario(700), -1150, E - 700, 2);
		});
		// The zones end at the inner wall faces (4200, E - 300, and both sides of the partitions),
		// so a change of wall thickness has to be repeated here.
		M.AnadirZona("salon-cocina", -750, 300 - E, 4200, E - 300);
		M.AnadirZona("dormitorio principal", -4200, 300 - E, -850, -50);
		M.AnadirZona("dormitorio pequeno", -4200, 50, -850, E - 300);
		return M;
	}

	MontajeDeEdificio& montaje_de_bloque_de_pisos(MontajeDeEdificio& M, uint64_t Semilla, int32_t Plantas)
	{
		const int32_t N = std::clamp(Plantas, 2, 8);
		const uint64_t Z = mezcla64(Semilla ^ 0xb10cu);
		// The same bit picks material and facade colour, which keeps the two paired.
		const uint8_t Material = (Z & 1u) == 0 ? 1 : 2;
		const Rgb Fachada = (Z & 1u) == 0 ? Rgb{200, 115, 80} : Rgb{uint8_t(225 + Z % 25), 215, 195};
		const Rgb Blanco{255, 255, 255};
		M.Empezar(8, 7400, 10600, 6000, 10000, 0, 6000);
		CajasDeInterior& C = M.Cajas;
		anadir_caja_de_obra(C, -6000, -10000, -150, 6000, 10000, 0, 0, {200, 195, 190});
		// A storey is 3000 high: 2750 of wall and a 250 slab whose top is the next storey's base.
		// For I = 1 the walls start at 3000 and the slab fills 5750 to 6000.
		for (int32_t I = 0; I < N; ++I)
		{
			const int64_t B = 3000 * int64_t(I);
			muros_de_planta(C, 6000, 10000, B, 2750, Material, Fachada, I == 0, 1800);
			anadir_caja_de_obra(C, -6000, -10000, B + 2750, 6000, 10000, B + 3000, 8, Blanco);
			if (I == 0) continue;
			for (int64_t Y : {-5000, 5000})
			{
				C.AnadirCaja(6000, Y - 1800, B - 50, 7200, Y + 1800, B + 100, 8, Blanco, 1);
				C.AnadirCaja(7100, Y - 1800, B + 100, 7200, Y + 1800, B + 1000, 5, Blanco, 1);
			}
		}
		// The crown starts where the last slab ends, at 3000 * N, and stands out 100 on all four
		// sides; five storeys put it from 15000 to 15600.
		anadir_caja_de_obra(C, -6100, -10100, 3000 * int64_t(N), 6100, 10100, 3000 * int64_t(N) + 600, Material, Fachada);
		size_t Marca = C.Cajas.size();
		C.AnadirCaja(6010, -1500, 2500, 6900, 1500, 2650, 5, Blanco, 1);
		C.NombrarDesde(Marca, "portal");
		// The mark is taken again after the canopy has been named, or the second name would start
		// at the canopy's box.
		Marca = C.Cajas.size();
		for (int32_t I = 0; I < N; ++I) C.AnadirCaja(-5700, -1200, 3000 * int64_t(I), -3000, 1200, 3000 * int64_t(I) + 200, 8, Blanco, 1);
		C.AnadirCaja(5200, 2000, 900, 5700, 3500, 1500, 5, {170, 150, 90}, 1);
		C.NombrarDesde(Marca, "escalera y buzones");
		M.AnadirZona("portal", -5700, -1500, 5700, 1500);
		return M;
	}
}
