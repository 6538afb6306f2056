// The building site at a works progress, any building while it is being built, and the
// dispatcher by kind.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"
#include "Modelos/medidas_de_la_obra.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr Rgb Blanco{255, 255, 255};
		constexpr Rgb Amarillo{245, 200, 30};
		constexpr Rgb Oxido{120, 80, 60};
		constexpr Rgb DeValla{200, 200, 205};

		// Only the upper end is capped; callers check that P is past Desde, which keeps the result
		// positive.
		double Fraccion(double P, double Desde, double Largo) { return std::min(1.0, (P - Desde) / Largo); }

		struct Obrador
		{
			CajasDeInterior& C;
			CajaDeInterior& Obra(int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material, Rgb Color)
			{
				return anadir_caja_de_obra(C, X0, Y0, Z0, X1, Y1, Z1, Material, Color);
			}
			CajaDeInterior& Caja(int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material, Rgb Color,
			                     int32_t Solida = 1, uint8_t Capa = 0)
			{
				CajaDeInterior& K = C.AnadirCaja(X0, Y0, Z0, X1, Y1, Z1, Material, Color, Solida);
				K.Capa = Capa;
				return K;
			}
			// Names every box Anadir adds, by noting the count beforehand. Boxes added outside the
			// call keep their own names.
			template <typename F> void Parte(std::string_view Nombre, F&& Anadir)
			{
				const size_t Marca = C.Cajas.size();
				Anadir();
				C.NombrarDesde(Marca, Nombre);
			}

			// Columns, the slab and the walls of one storey at Base.
			void Planta(double P, int64_t Base, double InicioColumnas, double LargoColumnas, double Losa, double InicioMuros, double LargoMuros,
			            int64_t AltoLosa0)
			{
				if (P > InicioColumnas)
				{
					// Columns rise with progress but start at least 50 high. On the ground floor,
					// P = 225 is halfway through their stage and gives 1500.
					const int64_t Alto = std::max<int64_t>(50, int64_t(3000.0 * Fraccion(P, InicioColumnas, LargoColumnas)));
					for (int64_t X : {-4800, -2400, 0, 2400, 4800})
						for (int64_t Y : {-3800, 0, 3800})
							if (X != 4800 || Y != 0) Obra(X - 150, Y - 150, Base, X + 150, Y + 150, Base + Alto, 8, Blanco);
				}
				// The slab appears whole at its threshold instead of growing.
				if (P >= Losa) Obra(-5000, -4000, AltoLosa0, 5000, 4000, AltoLosa0 + 250, 8, Blanco);
				if (P > InicioMuros)
				{
					const int64_t Alto = std::max<int64_t>(100, int64_t(2750.0 * Fraccion(P, InicioMuros, LargoMuros)));
					const Rgb Ladrillo{205, 120, 85};
					Obra(-5150, -4000, Base, -4850, 4000, Base + Alto, 1, Ladrillo);
					Obra(-5000, -4150, Base, 5000, -3850, Base + Alto, 1, Ladrillo);
					Obra(-5000, 3850, Base, 5000, 4150, Base + Alto, 1, Ladrillo);
					// The +x wall is built in two parts around an opening 1800 wide; the piece
					// above it appears only once the walls pass 2200.
					Obra(4850, -4000, Base, 5150, -900, Base + Alto, 1, Ladrillo);
					Obra(4850, 900, Base, 5150, 4000, Base + Alto, 1, Ladrillo);
					if (Alto > 2200) Obra(4850, -900, Base + 2200, 5150, 900, Base + Alto, 1, Ladrillo);
				}
			}

			// The site fence with its gate on the +x side.
			void Valla(int64_t MX, int64_t MY, int64_t Puerta)
			{
				Parte("valla de obra", [&] {
					Caja(-MX, -MY, 0, -MX + 60, MY, 2000, 5, DeValla);
					Caja(-MX, -MY, 0, MX, -MY + 60, 2000, 5, DeValla);
					Caja(-MX, MY - 60, 0, MX, MY, 2000, 5, DeValla);
					Caja(MX - 60, -MY, 0, MX, -Puerta, 2000, 5, DeValla);
					Caja(MX - 60, Puerta, 0, MX, MY, 2000, 5, DeValla);
				});
			}
		};
	}

	MontajeDeEdificio& montaje_de_obra(MontajeDeEdificio& M, uint64_t Semilla, int32_t Avance)
	{
		const double P = std::clamp(Avance, 0, 1000);
		const MedidasDeObra Medidas = medidas_de_la_obra(Semilla);
		const int64_t H = Medidas.AltoDeGrua, Gx = Medidas.GruaX, Gy = Medidas.GruaY;
		// Empezar empties the boxes, so it has to come before anything is added through O.
		M.Empezar(3, 13000, 11000, 5000, 4000, 1250, 12000);
		Obrador O{M.Cajas};
		const bool EnObra = P < 1000;

		// Until 100 the base stays low enough for the reinforcement bars above it to show; then
		// its top rises to 0 and the bars are no longer added.
		O.Obra(-5000, -4000, -200, 5000, 4000, P < 100 ? -160 : 0, 8, Blanco);
		if (P < 100)
			O.Parte("ferralla", [&] {
				for (int64_t I = 0; I <= 10; ++I) O.Caja(-5000 + 1000 * I - 20, -4000, -150, -5000 + 1000 * I + 20, 4000, -110, 5, Oxido, 0);
				for (int64_t J = 0; J <= 8; ++J) O.Caja(-5000, -4000 + 1000 * J - 20, -130, 5000, -4000 + 1000 * J + 20, -90, 5, Oxido, 0);
			});
		// The stages follow one another. The ground floor has columns from 150 to 300, its slab at
		// 330 and walls from 350 to 550. The upper floor has columns from 550 to 670, its slab at
		// 690 and walls from 700 to 870. The roof takes the rest, so moving one threshold means
		// checking its neighbours.
		O.Planta(P, 0, 150, 150, 330, 350, 200, 2750);
		O.Planta(P, 3000, 550, 120, 690, 700, 170, 5750);
		if (P > 870)
			O.Parte("tejado", [&] {
				// The roof grows along x from one end: at P = 935 it covers 5300 of its 10600.
				O.Caja(-5300, -4400, 6000, -5300 + std::max<int64_t>(400, int64_t(10600.0 * Fraccion(P, 870, 130))), 4400, 7800, 4, Blanco).ADosAguas = 1;
			});
		auto Encofrado = [&](int64_t Base) {
			O.Parte("encofrado", [&] {
				for (int64_t X : {-4800, 0, 4800})
				{
					O.Caja(X - 200, -200, Base, X + 200, 200, Base + 1500, 3, {220, 190, 130});
					O.Caja(X - 40, -40, Base + 1500, X + 40, 40, Base + 2400, 5, Oxido, 0);
				}
			});
		};
		// Formwork stands from the start of a storey's columns until its slab appears.
		if (P >= 150 && P < 330) Encofrado(0);
		if (P >= 550 && P < 690) Encofrado(3000);
		if (EnObra)
			O.Parte("andamio", [&] {
				// The scaffold gains its second storey when the upper slab appears. Decks then
				// stand at 2000, 3500 and 5000, against only 2000 before.
				const int64_t Hecho = P < 690 ? 3000 : 6000;
				for (int64_t X : {5270, 6270})
					for (int64_t Y = -4000; Y <= 4000; Y += 2000) O.Caja(X, Y - 30, 0, X + 60, Y + 30, Hecho + 1000, 5, Blanco);
				for (int64_t Z = 2000; Z <= Hecho; Z += 1500)
				{
					O.Caja(5270, -4000, Z, 6330, 4000, Z + 50, 3, {200, 170, 110});
					O.Caja(6270, -4000, Z + 900, 6330, 4000, Z + 950, 5, Blanco);
				}
			});
		O.Valla(12000, 10000, 2500);
		if (EnObra)
		{
			O.Parte("grua", [&] {
				// The base and the jib use fixed coordinates, while the mast and hook follow Gx
				// and Gy, so moving the crane means changing both.
				O.Caja(-9700, -7700, 0, -7300, -5300, 800, 8, Blanco);
				for (int64_t Dx : {-700, 700})
					for (int64_t Dy : {-700, 700}) O.Caja(Gx + Dx - 60, Gy + Dy - 60, 800, Gx + Dx + 60, Gy + Dy + 60, H, 9, Amarillo);
				// Bracing stops below the jib: for H = 24000 the last ring is at 22000.
				for (int64_t Z = 2000; Z < H; Z += 2000) O.Caja(Gx - 760, Gy - 760, Z, Gx + 760, Gy + 760, Z + 80, 9, Amarillo, 0);
			});
			O.Parte("pluma de la grua", [&] {
				O.Caja(-9900, -7200, H, 13500, -5800, H + 900, 9, Amarillo, 1, 1);
				O.Caja(-16500, -7200, H, -9900, -5800, H + 700, 9, Amarillo, 1, 1);
				O.Caja(-16500, -7400, H - 1800, -14500, -5600, H, 8, Blanco, 1, 1);
				O.Caja(-7700, -5800, H - 2000, -6100, -4500, H, 9, {240, 240, 240}, 1, 1);
			});
			O.Parte("gancho de la grua", [&] {
				O.Caja(Gx - 30, Gy - 30, H - 1000, Gx + 30, Gy + 30, H, 5, {60, 60, 60}, 0, 4);
				O.Caja(Gx - 250, Gy - 250, H - 400, Gx + 250, Gy + 250, H, 9, {230, 170, 30}, 0, 3);
			});
			O.Parte("excavadora", [&] {
				O.Caja(2700, -9200, 0, 6300, -8600, 800, 5, {45, 45, 45});
				O.Caja(2700, -7000, 0, 6300, -6400, 800, 5, {45, 45, 45});
				O.Caja(3000, -9000, 800, 5700, -6600, 1900, 9, Amarillo);
				O.Caja(3000, -8900, 1900, 4200, -6700, 2500, 9, Amarillo);
				O.Caja(4300, -7700, 1900, 5600, -6650, 3300, 6, Blanco);
			});
			O.Parte("brazo de la excavadora", [&] {
				O.Caja(5500, -8400, 1700, 9000, -8000, 2300, 9, Amarillo, 1, 2);
				O.Caja(8700, -8450, 300, 9200, -7950, 2300, 9, Amarillo, 1, 2);
				O.Caja(8700, -8700, 0, 9700, -7700, 600, 5, {70, 70, 70}, 1, 2);
			});
			O.Parte("monton de tierra", [&] {
				O.Caja(8000, -6300, 0, 11500, -3300, 1600, 10, {130, 100, 70}).ADosAguas = 1;
				O.Caja(-3000, 5500, 0, 0, 8000, 1200, 11, {170, 160, 140}).ADosAguas = 1;
			});
			O.Parte("hormigonera", [&] {
				O.Caja(5800, 4800, 0, 7000, 5600, 700, 9, {200, 40, 40});
				O.Caja(5900, 4700, 700, 6900, 5700, 1500, 9, {220, 60, 50});
			});
		}
		else
			O.Parte("acabados", [&] {
				// The finished front replaces the site equipment. These parts start at x = 5150,
				// the outer face of the +x wall.
				O.Caja(5150, 800, 0, 5950, 850, 2200, 3, {120, 80, 50});
				for (int64_t Y : {-3200, 2000})
					for (int64_t Z : {900, 3900}) O.Caja(5150, Y, Z, 5190, Y + 1200, Z + 1200, 6, Blanco);
				O.Caja(5150, -900, 3000, 6100, 900, 3120, 8, Blanco);
				O.Caja(6050, -900, 3120, 6100, 900, 4000, 5, Blanco);
			});
		// The hut, like the fence, does not depend on progress and remains when the work is
		// complete.
		O.Parte("caseta de obra", [&] {
			O.Caja(-10000, 6300, 0, -4000, 8700, 2600, 9, {230, 230, 225});
			O.Caja(-4000, 7100, 0, -3960, 7900, 2100, 9, {60, 90, 140});
			O.Caja(-8500, 6260, 1200, -7300, 6300, 2000, 6, Blanco);
		});
		M.AnadirZona("planta baja en obra", -4800, -3800, 4800, 3800);
		// The points are numbered like the Capa values of the layered boxes: 1 jib, 2 excavator
		// arm, 3 hook block, 4 hook cable. Point 2 lies at the root of the arm and the others at
		// the top of the mast, so each has to move with its boxes.
		if (EnObra)
			for (uint8_t T : {1, 2, 3, 4})
				M.Puntos.push_back(T == 2 ? PuntoDeMontaje{2, 5500, -8200, 2000} : PuntoDeMontaje{T, Gx, Gy, H});
		return M;
	}

	MontajeDeEdificio& montaje_en_obra(MontajeDeEdificio& Salida, const MontajeDeEdificio& Terminado, int32_t Avance)
	{
		// Works on a copy and writes Salida only at the end, so both arguments may be the same
		// object.
		MontajeDeEdificio A = Terminado;
		const double F = std::clamp(double(Avance) / 1000.0, 0.0, 1.0);
		if (F >= 1.0)
		{
			Salida = std::move(A);
			return Salida;
		}
		int64_t T = 0;
		for (const CajaDeInterior& C : A.Cajas.Cajas) T = std::max(T, C.Max[2]);
		// Cut height: a building 9000 tall at progress 500 is cut at 4500.
		const int64_t H = int64_t(double(T) * F);
		std::vector<CajaDeInterior> Quedan;
		for (CajaDeInterior C : A.Cajas.Cajas)
		{
			// Drops the boxes not marked as construction, and those that would start above the
			// cut.
			if (!C.DeObra || C.Min[2] > H) continue;
			// A box that has just begun shows at least 50 of its height, but never more than its
			// full height. With H = 4500, a box from 4480 to 7480 ends at 4530.
			const int64_t Alto = C.Max[2] - C.Min[2], Tope = std::min(C.Max[2], std::max(C.Min[2] + 50, H));
			// A gabled roof cut below its ridge keeps the part of its prism under the cut.
			if (C.ADosAguas && Tope < C.Max[2] && Alto > 0) C.CumbreraCortada = uint8_t(std::clamp<int64_t>((Tope - C.Min[2]) * 255 / Alto, 1, 254));
			// Comes after the roof test, which compares with the original top.
			C.Max[2] = Tope;
			Quedan.push_back(C);
		}
		A.Cajas.Cajas = std::move(Quedan);
		Obrador O{A.Cajas};
		// The fence and scaffold are added after the cut, so it does not shorten or remove them.
		O.Valla(A.Fondo, A.MedioAnchoDeParcela, 2000);
		O.Parte("andamio", [&] {
			const int64_t X = A.MedioLargo;
			// One pole every 2000 along the front: a half width of 4000 gives 5.
			const int64_t N = 2 * A.MedioAncho / 2000 + 1;
			for (int64_t K = 0; K < N; ++K)
			{
				const int64_t Y = -A.MedioAncho - 30 + 2000 * K;
				O.Caja(X + 270, Y, 0, X + 330, Y + 60, H + 1000, 5, Blanco, 0);
			}
			for (int64_t Z = 2000; Z <= H; Z += 1500) O.Caja(X + 270, -A.MedioAncho, Z, X + 1100, A.MedioAncho, Z + 50, 3, {200, 170, 110}, 0);
		});
		// The zones and points of the finished building are carried over unchanged.
		Salida = std::move(A);
		return Salida;
	}

	MontajeDeEdificio& montaje_de_edificio(MontajeDeEdificio& Salida, TipoDeEdificio Tipo, uint64_t Semilla, int32_t Avance)
	{
		MontajeDeEdificio Terminado;
		// Kinds 4 to 9 are built finished and then cut down to the progress at the end. Kind 3
		// handles progress itself, while 1, 2, 10 and the default ignore it and return directly.
		switch (Tipo)
		{
		case 1: return montaje_de_ultramarinos(Salida, Semilla);
		case 2: return montaje_de_almacen(Salida, Semilla);
		case 3: return montaje_de_obra(Salida, Semilla, Avance);
		case 4: montaje_de_centro_de_salud(Terminado, Semilla); break;
		case 5: montaje_de_comisaria(Terminado, Semilla); break;
		case 6: montaje_de_parque_de_bomberos(Terminado, Semilla); break;
		case 7: montaje_de_centro_comercial(Terminado, Semilla); break;
		case 8: montaje_de_bloque_de_pisos(Terminado, Semilla, plantas_de_bloque(Semilla)); break;
		case 9: montaje_de_concesionario(Terminado, Semilla); break;
		case 10: return montaje_de_ferreteria(Salida, Semilla);
		default: return montaje_de_casa(Salida, Semilla);
		}
		return montaje_en_obra(Salida, Terminado, Avance);
	}
}
