/*
 * Builds furniture, pallets and a whole dwelling as lists of axis-aligned integer boxes. A
 * furniture function models one item round its own origin, standing on z = 0, and como_pieza
 * stamps its boxes with a kind and a piece number. Insertar turns, moves and renumbers such a list
 * into a larger one, and cajas_de_vivienda chains these calls, naming the boxes group by group.
 * agrupar_piezas_de_mueble goes the other way, folding boxes into one bounding box per piece, and
 * relies on the numbers being distinct.
 */
#include "Modelos/cajas_de_interior.h"
#include "Modelos/modelos_reales.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <map>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		// Marks every box of a freshly built list as one piece of that furniture kind.
		CajasDeInterior como_pieza(CajasDeInterior L, uint8_t Mueble)
		{
			// The boxes share the counter's current value; raising it only after the loop keeps
			// them together and leaves a fresh number for the next piece.
			for (CajaDeInterior& C : L.Cajas)
			{
				C.Mueble = Mueble;
				C.Pieza = int16_t(L.SiguientePieza);
			}
			++L.SiguientePieza;
			return L;
		}

		constexpr Rgb MaderaDeCama{150, 100, 70};
	}

	// Corners may come in any order. The returned reference lets callers set further fields, but
	// it points into the vector, so use it before adding another box, which may move the storage.
	CajaDeInterior& CajasDeInterior::AnadirCaja(int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material, Rgb Color,
	                                            int32_t Solida)
	{
		CajaDeInterior C;
		C.Min[0] = std::min(X0, X1);
		C.Min[1] = std::min(Y0, Y1);
		C.Min[2] = std::min(Z0, Z1);
		C.Max[0] = std::max(X0, X1);
		C.Max[1] = std::max(Y0, Y1);
		C.Max[2] = std::max(Z0, Z1);
		C.Material = Material;
		C.Color = Color;
		C.Solida = Solida != 0;
		Cajas.push_back(C);
		return Cajas.back();
	}

	// Loads start at 140, the top of the base. Load 2 is five bars 50 wide at a pitch of 120,
	// leaving gaps of 70; an unknown load leaves the pallet bare.
	void CajasDeInterior::AnadirPalet(uint8_t Carga, int64_t X, int64_t Y, int64_t Z, uint8_t Capa)
	{
		auto Caja = [&](int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material, Rgb Color) {
			AnadirCaja(X + X0, Y + Y0, Z + Z0, X + X1, Y + Y1, Z + Z1, Material, Color, 1).Capa = Capa;
		};
		Caja(-550, -450, 0, 550, 450, 140, 3, {200, 170, 120});
		switch (Carga)
		{
		case 0: Caja(-500, -400, 140, 500, 400, 900, 1, {205, 120, 85}); break;
		case 1: Caja(-480, -380, 140, 480, 380, 700, 7, {200, 200, 195}); break;
		case 2:
			for (int64_t CY = -240; CY <= 240; CY += 120) Caja(-520, CY - 25, 140, 520, CY + 25, 190, 5, {120, 80, 60});
			break;
		case 3: Caja(-500, -400, 140, 500, 400, 750, 4, {190, 90, 60}); break;
		default: break;
		}
	}

	// Runs to the end of the list, so note the size before adding a group and call this before
	// adding the next; names already in that range are overwritten.
	void CajasDeInterior::NombrarDesde(size_t Primera, std::string_view Nombre)
	{
		for (size_t I = Primera; I < Cajas.size(); ++I) Cajas[I].Nombre = Nombre;
	}

	void CajasDeInterior::Insertar(const CajasDeInterior& Piezas, int64_t DX, int64_t DY, int32_t CuartosDeVuelta)
	{
		// Brings negative turns into 0..3: -1 gives -1 + 4 = 3.
		const int32_t Q = ((CuartosDeVuelta % 4) + 4) % 4;
		// A copy first, so a list can be inserted into itself.
		const std::vector<CajaDeInterior> Origen = Piezas.Cajas;
		std::vector<std::pair<int16_t, int16_t>> Numeros; // source piece -> new piece, for this call
		for (CajaDeInterior C : Origen)
		{
			// Lists built apart can use the same piece numbers; without new ones, two chairs would
			// merge when grouped. Boxes with no kind are still turned and moved.
			if (C.Mueble != 0)
			{
				auto It = std::find_if(Numeros.begin(), Numeros.end(), [&C](const auto& P) { return P.first == C.Pieza; });
				if (It == Numeros.end())
				{
					Numeros.push_back({C.Pieza, int16_t(SiguientePieza)});
					++SiguientePieza;
					// push_back may have moved the storage, so the old iterator is no longer
					// valid.
					It = Numeros.end() - 1;
				}
				C.Pieza = It->second;
				C.CuartosDeVuelta = uint8_t((C.CuartosDeVuelta + Q) % 4);
			}
			// Turns about the origin come before the shift; the other order would swing the piece
			// away from its target. One pass takes a chair back at x -220..-180, y -220..220 to x
			// -220..220, y -220..-180.
			for (int32_t V = 0; V < Q; ++V)
			{
				// (x, y) -> (-y, x): min x, min y, max x, max y become -max y, min x, -min y, max x.
				const int64_t X0 = C.Min[0], Y0 = C.Min[1], X1 = C.Max[0], Y1 = C.Max[1];
				C.Min[0] = res_w(0, Y1);
				C.Min[1] = X0;
				C.Max[0] = res_w(0, Y0);
				C.Max[1] = X1;
			}
			C.Min[0] = sum_w(C.Min[0], DX);
			C.Max[0] = sum_w(C.Max[0], DX);
			C.Min[1] = sum_w(C.Min[1], DY);
			C.Max[1] = sum_w(C.Max[1], DY);
			Cajas.push_back(C);
		}
	}

	// The index is the kind given to como_pieza, and the text is the key modelo_real_de_mueble
	// searches for, so all three must agree. Codes from 6 up give an empty view.
	std::string_view nombre_de_mueble(uint8_t Mueble)
	{
		static constexpr std::string_view Nombres[6] = {"", "Mesa", "Silla", "Sofa", "Cama", "Armario"};
		return Mueble < 6 ? Nombres[Mueble] : std::string_view();
	}

	// Leg centres lie 60 in from the edges: a 1200 by 800 top has them at x = ±540, y = ±340.
	CajasDeInterior cajas_de_mesa(int64_t Largo, int64_t Ancho, Rgb Color)
	{
		CajasDeInterior L;
		const int64_t ML = Largo / 2, MA = Ancho / 2;
		L.AnadirCaja(-ML, -MA, 720, ML, MA, 760, 3, Color, 1);
		for (int64_t SX : {-1, 1})
			for (int64_t SY : {-1, 1})
			{
				const int64_t CX = SX * (ML - 60), CY = SY * (MA - 60);
				L.AnadirCaja(CX - 30, CY - 30, 0, CX + 30, CY + 30, 720, 3, Color, 1);
			}
		return como_pieza(std::move(L), 1);
	}

	// The back stands at -x, so an unturned chair faces +x.
	CajasDeInterior cajas_de_silla(Rgb Color)
	{
		CajasDeInterior L;
		L.AnadirCaja(-220, -220, 430, 220, 220, 470, 3, Color, 1);
		L.AnadirCaja(-220, -220, 470, -180, 220, 900, 3, Color, 1);
		for (int64_t CX : {-190, 190})
			for (int64_t CY : {-190, 190}) L.AnadirCaja(CX - 20, CY - 20, 0, CX + 20, CY + 20, 430, 3, Color, 1);
		return como_pieza(std::move(L), 2);
	}

	CajasDeInterior cajas_de_sofa(Rgb Color)
	{
		CajasDeInterior L;
		L.AnadirCaja(-450, -1000, 0, 450, 1000, 420, 7, Color, 1);
		L.AnadirCaja(-450, -1000, 420, -250, 1000, 850, 7, Color, 1);
		L.AnadirCaja(-450, -1000, 420, 450, -850, 620, 7, Color, 1);
		L.AnadirCaja(-450, 850, 420, 450, 1000, 620, 7, Color, 1);
		return como_pieza(std::move(L), 3);
	}

	// The pillow starts at x = -930, 10 clear of the headboard, and rests on the cover at 520.
	// Below a width of 162 its half width, MA - 80, is no longer positive.
	CajasDeInterior cajas_de_cama(int64_t Ancho, Rgb ColorDeColcha)
	{
		CajasDeInterior L;
		const int64_t MA = Ancho / 2;
		L.AnadirCaja(-1000, -MA, 0, 1000, MA, 300, 3, MaderaDeCama, 1);
		L.AnadirCaja(-980, -(MA - 20), 300, 980, MA - 20, 520, 7, ColorDeColcha, 1);
		L.AnadirCaja(-1000, -MA, 300, -940, MA, 1000, 3, MaderaDeCama, 1);
		L.AnadirCaja(-930, -(MA - 80), 520, -650, MA - 80, 640, 7, {245, 245, 240}, 1);
		return como_pieza(std::move(L), 4);
	}

	CajasDeInterior cajas_de_armario(int64_t Ancho)
	{
		CajasDeInterior L;
		const int64_t MA = Ancho / 2;
		L.AnadirCaja(-300, -MA, 0, 300, MA, 2000, 3, {140, 95, 60}, 1);
		L.AnadirCaja(300, -15, 900, 330, 15, 1100, 5, {255, 255, 255}, 1);
		return como_pieza(std::move(L), 5);
	}

	// The last box stands 20 past the counter's +y end, so the set is not centred: Largo = 1600
	// spans y = -800 to 1480.
	CajasDeInterior cajas_de_cocina(int64_t Largo)
	{
		CajasDeInterior L;
		const int64_t ML = Largo / 2;
		L.AnadirCaja(-300, -ML, 0, 300, ML, 880, 3, {230, 225, 215}, 1);
		L.AnadirCaja(-300, -ML, 880, 300, ML, 920, 0, {120, 120, 125}, 1);
		L.AnadirCaja(-250, -ML + 100, 920, 150, -ML + 700, 940, 5, {60, 60, 60}, 1);
		L.AnadirCaja(-300, ML + 20, 0, 300, ML + 680, 1850, 9, {235, 235, 235}, 1);
		return L;
	}

	// A and B are half the outer plan, G the outer walls' thickness, H the ceiling. With 5000,
	// 4000, 200 and 2600, the partition is centred on x = -1250 and runs from y = -3800 to 3800,
	// with its opening from 2600 to 3500.
	CajasDeInterior cajas_de_vivienda(int64_t A, int64_t B, int64_t G, int64_t H)
	{
		CajasDeInterior L;

		// Partition wall at x = -A/4 with one door near its +y end.
		const int64_t XM = -(A / 4);
		const int64_t Inicio = G - B, Fin = B - G;
		const int64_t Hueco0 = Fin - 1200, Hueco1 = Fin - 300, Alfeizar = 0, Dintel = 2100;
		const Rgb Pared{220, 200, 170};
		auto muro = [&](int64_t Y0, int64_t Z0, int64_t Y1, int64_t Z1) { L.AnadirCaja(XM - 50, Y0, Z0, XM + 50, Y1, Z1, 3, Pared, 1).DeObra = 1; };
		// AnadirCaja sorts its corners, so without these tests a reversed stretch would become a
		// real box in the wrong place.
		if (Inicio < Hueco0 && H > 0) muro(Inicio, 0, Hueco0, H);
		if (Alfeizar > 0) muro(Hueco0, 0, Hueco1, Alfeizar);
		if (Dintel < H) muro(Hueco0, Dintel, Hueco1, H);
		if (Alfeizar > 0) L.AnadirCaja(XM - 10, Hueco0, Alfeizar, XM + 10, Hueco1, Dintel, 6, {255, 255, 255}, 1).DeObra = 1;
		if (Hueco1 < Fin && H > 0) muro(Hueco1, 0, Fin, H);

		size_t Primera = L.Cajas.size();
		L.Insertar(cajas_de_mesa(1200, 800, {180, 130, 90}), A / 3, G - B + 1000, 0);
		// Both backrests face away from the table.
		L.Insertar(cajas_de_silla({170, 120, 80}), A / 3 - 700, G - B + 1000, 0);
		L.Insertar(cajas_de_silla({170, 120, 80}), A / 3 + 700, G - B + 1000, 2);
		L.NombrarDesde(Primera, "mesa");

		Primera = L.Cajas.size();
		L.Insertar(cajas_de_sofa({80, 110, 90}), XM + 500, 0, 0); // back against the partition
		const int64_t XA = XM + 1600;
		L.AnadirCaja(XA - 800, -600, 0, XA + 800, 600, 12, 7, {150, 70, 50}, 0);
		L.NombrarDesde(Primera, "salon");

		Primera = L.Cajas.size();
		// Three turns map (x, y) to (y, -x): the counter's back at x = -300 goes to y = 300 and,
		// once shifted, touches the wall at B - G.
		L.Insertar(cajas_de_cocina(1600), A / 3, B - G - 300, 3); // along x against the wall at +y
		L.NombrarDesde(Primera, "cocina");

		Primera = L.Cajas.size();
		L.Insertar(cajas_de_cama(1400, {100, 120, 160}), G - A + 1000, -(B / 3), 0); // headboard against the wall at -x
		L.Insertar(cajas_de_armario(1000), XM - 350, G - B + 550, 2);           // back against the partition
		L.NombrarDesde(Primera, "dormitorio");
		return L;
	}

	// Pieces come out in order of first appearance. Kind and turn come from the first box; later
	// ones only widen the bounds. A chair's six boxes give (-220, -220, 0) to (220, 220, 900).
	std::vector<PiezaDeMueble> agrupar_piezas_de_mueble(const CajasDeInterior& Cajas)
	{
		std::vector<PiezaDeMueble> Piezas;
		std::map<int16_t, size_t> Donde;
		for (const CajaDeInterior& C : Cajas.Cajas)
		{
			if (C.Mueble == 0 || C.Pieza == 0) continue;
			auto [It, bNueva] = Donde.try_emplace(C.Pieza, Piezas.size());
			if (bNueva)
			{
				PiezaDeMueble P;
				P.Mueble = C.Mueble;
				P.Pieza = C.Pieza;
				std::copy(C.Min, C.Min + 3, P.Min);
				std::copy(C.Max, C.Max + 3, P.Max);
				P.CuartosDeVuelta = C.CuartosDeVuelta;
				Piezas.push_back(P);
				continue;
			}
			PiezaDeMueble& P = Piezas[It->second];
			for (int32_t E = 0; E < 3; ++E)
			{
				P.Min[E] = std::min(P.Min[E], C.Min[E]);
				P.Max[E] = std::max(P.Max[E], C.Max[E]);
			}
		}
		return Piezas;
	}

	// Returns a pointer to the catalogue's entry, or null when the kind has no name or no entry
	// bears it.
	const ModeloReal* modelo_real_de_mueble(uint8_t Mueble)
	{
		const std::string_view Nombre = nombre_de_mueble(Mueble);
		if (Nombre.empty()) return nullptr;
		for (const ModeloReal& M : CatalogoDeModelosReales)
			if (M.Nombre == Nombre) return &M;
		return nullptr;
	}
}
