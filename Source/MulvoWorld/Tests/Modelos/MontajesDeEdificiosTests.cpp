// Building assemblies: the wall frame, every kind's builder, the site and buildings under works.
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/muros_de_edificio.h"
#include "Modelos/medidas_de_la_obra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

using namespace mulvo::escena;

namespace
{
	// The pointers lead into the montage's own list, so they hold only while it lives and its list
	// does not grow. The boxes keep the order in which they were built, which the awning test
	// relies on.
	std::vector<const CajaDeInterior*> Parte(const MontajeDeEdificio& M, std::string_view Nombre)
	{
		std::vector<const CajaDeInterior*> R;
		for (const CajaDeInterior& C : M.Cajas.Cajas)
			if (C.Nombre == Nombre) R.push_back(&C);
		return R;
	}

	// Two montages are equal when they have the same boxes in the same order, the same number of
	// zones and the same Fondo. The sizes are compared first so that the loop can index both
	// lists.
	bool Iguales(const MontajeDeEdificio& A, const MontajeDeEdificio& B)
	{
		if (A.Cajas.Cajas.size() != B.Cajas.Cajas.size() || A.Zonas.size() != B.Zonas.size() || A.Fondo != B.Fondo) return false;
		for (size_t I = 0; I < A.Cajas.Cajas.size(); ++I)
		{
			const CajaDeInterior &X = A.Cajas.Cajas[I], &Y = B.Cajas.Cajas[I];
			for (int32_t E = 0; E < 3; ++E)
				if (X.Min[E] != Y.Min[E] || X.Max[E] != Y.Max[E]) return false;
			if (X.Material != Y.Material || X.Color.R != Y.Color.R || X.Color.G != Y.Color.G || X.Color.B != Y.Color.B || X.Solida != Y.Solida ||
			    X.DeObra != Y.DeObra || X.ADosAguas != Y.ADosAguas || X.Nombre != Y.Nombre)
				return false;
		}
		return true;
	}

	// The window panes of a wall along y at x from X0 to X1 whose sill lies between Z0 and Z1: their ends along y.
	std::vector<std::pair<int64_t, int64_t>> Cristales(const MontajeDeEdificio& M, int64_t X0, int64_t X1, int64_t Z0, int64_t Z1)
	{
		// A pane is an unnamed box of material 6. The sill range leaves out Z1, so a pane belongs
		// to one storey only, and sorting frees the callers from the order of building.
		std::vector<std::pair<int64_t, int64_t>> R;
		for (const CajaDeInterior& C : M.Cajas.Cajas)
			if (C.Material == 6 && C.Min[0] >= X0 && C.Max[0] <= X1 && C.Min[2] >= Z0 && C.Min[2] < Z1 && C.Nombre.empty())
				R.push_back({C.Min[1], C.Max[1]});
		std::sort(R.begin(), R.end());
		return R;
	}
}

TEST(MuroConHuecos, PiecesFillTheWallAroundItsOpeningsWithoutEmptyPieces)
{
	struct Caso
	{
		const char* Que;
		int64_t Inicio, Fin;
		std::vector<HuecoDeMuro> Huecos;
		size_t Cajas;
	};
	// A window costs three boxes, the sill, the head and the pane, so with one full piece beside
	// it the wall has 4. The first row lists the window before the door: the result must not
	// depend on the order of the openings.
	const Caso Casos[] = {
		// full, door head, window sill + head + pane (touching the door), last full piece
		{"touching openings", 0, 6000, {{2000, 3000, 900, 2000}, {1000, 2000, 0, 2100}}, 6},
		{"an opening at the start", 0, 3000, {{0, 1000, 900, 2000}}, 4},
		{"an opening at the end", 0, 3000, {{2000, 3000, 900, 2000}}, 4},
		{"no openings", 0, 3000, {}, 1},
	};
	for (const Caso& C : Casos)
	{
		CajasDeInterior L;
		muro_con_huecos_en_x(L, 0, 300, C.Inicio, C.Fin, 2700, 1, {200, 200, 200}, C.Huecos);
		EXPECT_EQ(L.Cajas.size(), C.Cajas) << C.Que;
		for (const CajaDeInterior& K : L.Cajas)
		{
			// The strict comparison catches the piece of no length that would appear at x = 2000,
			// where the two openings touch, or at an end of the wall that an opening reaches.
			EXPECT_LT(K.Min[0], K.Max[0]) << C.Que;
			EXPECT_LT(K.Min[2], K.Max[2]) << C.Que;
			EXPECT_GE(K.Min[0], C.Inicio) << C.Que;
			EXPECT_LE(K.Max[0], C.Fin) << C.Que;
			// The pane counts as shell too: DeObra is the flag by which a building under works
			// keeps its boxes.
			EXPECT_TRUE(K.Solida && K.DeObra) << C.Que;
		}
	}
}

TEST(HuecosDeFachada, WindowsKeepClearOfTheEndsAndOfTheDoor)
{
	const huecos_de_fachada Ventanas{1600, 2100};
	struct Caso
	{
		int64_t Inicio, Fin;
		bool Puerta;
		std::vector<std::pair<int64_t, int64_t>> Esperado; // windows, then the door
	};
	// Windows are 1200 wide, start 600 from the end and repeat every 2500. A wall of 2400 gets
	// none, and one of 2401 gets one. From -5000 to 5000 the four places are -4400, -1900, 600 and
	// 3100; the door at -800..800 overlaps the middle two, so they are dropped.
	const Caso Casos[] = {
		{-1200, 1200, false, {}},
		{-1000, 1000, true, {{-800, 800}}},
		{-1200, 1201, false, {{-600, 600}}},
		{-5000, 5000, true, {{-4400, -3200}, {3100, 4300}, {-800, 800}}},
		{-5000, 5000, false, {{-4400, -3200}, {-1900, -700}, {600, 1800}, {3100, 4300}}},
	};
	for (const Caso& C : Casos)
	{
		// The openings are not sorted, so this also fixes their order: windows from left to right,
		// then the door.
		std::vector<std::pair<int64_t, int64_t>> Hechos;
		for (const HuecoDeMuro& H : Ventanas(C.Inicio, C.Fin, C.Puerta)) Hechos.push_back({H.X0, H.X1});
		EXPECT_EQ(Hechos, C.Esperado) << C.Inicio << ".." << C.Fin << " door " << C.Puerta;
	}
}

TEST(PlantasDeBloque, AlwaysFourToSix)
{
	std::set<int32_t> Vistas;
	// Comparing the whole set proves two things: no other number of storeys turns up, and each of
	// the three does.
	for (uint64_t S = 0; S < 2000; ++S) Vistas.insert(plantas_de_bloque(S * 7919u));
	EXPECT_EQ(Vistas, (std::set<int32_t>{4, 5, 6}));
}

TEST(Estanteria, LowOrNarrowUnitsCarryNoGoods)
{
	struct Caso
	{
		int64_t Ancho, Alto;
		size_t Cajas;
	};
	// Two uprights and the shelves; a unit under 450 high has one shelf at 100..130.
	for (const Caso& C : {Caso{2000, 400, 3}, Caso{280, 2000, 7}})
	{
		// A unit 280 wide and 2000 high has its two uprights and five shelves, 7 boxes in all. At
		// 2000 by 2000 the count goes over 7 because goods stand on the shelves.
		const CajasDeInterior L = estanteria(C.Ancho, C.Alto, 5, true);
		EXPECT_EQ(L.Cajas.size(), C.Cajas) << C.Ancho << "x" << C.Alto;
	}
	// Box 2 is the lowest shelf because the two uprights are added first.
	EXPECT_EQ(estanteria(2000, 400, 5, true).Cajas[2].Min[2], 100);
	EXPECT_GT(estanteria(2000, 2000, 5, true).Cajas.size(), 7u);
	CajasDeInterior Fila;
	// With a last argument of 0 the row stays empty, and with 100 it gets exactly one chair. The
	// count is taken from the chair itself, so its design can change freely.
	fila_de_asientos(Fila, 0, 100, 0);
	EXPECT_TRUE(Fila.Cajas.empty());
	fila_de_asientos(Fila, 0, 100, 100);
	EXPECT_EQ(Fila.Cajas.size(), cajas_de_silla({}).Cajas.size());
}

TEST(Viviendas, HouseWidthsAndTheSofaAgainstTheWall)
{
	std::set<int64_t> Anchos;
	for (uint64_t S = 0; S < 60; ++S)
	{
		MontajeDeEdificio M;
		montaje_de_casa(M, S);
		const int64_t E = M.MedioAncho;
		Anchos.insert(2 * E);
		EXPECT_EQ(M.MedioAnchoDeParcela, E + 400);
		// Starting from 0 makes a house without a sofa fail too, as E - 300 is well above 0. The
		// sofa has to follow the width: its far side is at 3200 in a house 7000 wide and at 3700
		// in one of 8000.
		int64_t SofaY = 0;
		for (const CajaDeInterior* C : Parte(M, "sofa")) SofaY = std::max(SofaY, C->Max[1]);
		EXPECT_EQ(SofaY, E - 300) << "seed " << S;
		EXPECT_EQ(M.Zonas.size(), 3u);
	}
	EXPECT_EQ(Anchos, (std::set<int64_t>{7000, 7500, 8000}));
}

TEST(Viviendas, BlockStoreysAreClampedAndTheParapetSitsOnTheLastSlab)
{
	struct Caso
	{
		int32_t Pedidas, Hechas;
	};
	// The storeys asked for are held between 2 and 8, so even -3 builds two.
	for (const Caso& C : {Caso{1, 2}, Caso{9, 8}, Caso{5, 5}, Caso{-3, 2}})
	{
		MontajeDeEdificio M;
		montaje_de_bloque_de_pisos(M, 11, C.Pedidas);
		int64_t Losa = 0;
		const CajaDeInterior* Pretil = nullptr;
		for (const CajaDeInterior& K : M.Cajas.Cajas)
		{
			// Slabs are known by material and outline, and the highest top wins. Asking for 9
			// storeys builds 8, so the last slab ends at 24000 and the parapet must start there.
			if (K.Material == 8 && K.Min[0] == -6000 && K.Max[0] == 6000 && K.Min[1] == -10000) Losa = std::max(Losa, K.Max[2]);
			if (K.Min[0] == -6100 && K.Max[0] == 6100) Pretil = &K;
		}
		ASSERT_NE(Pretil, nullptr);
		EXPECT_EQ(Losa, 3000 * C.Hechas) << C.Pedidas;
		EXPECT_EQ(Pretil->Min[2], Losa) << C.Pedidas;
		// There is one such box more than there are storeys.
		EXPECT_EQ(Parte(M, "escalera y buzones").size(), size_t(C.Hechas) + 1);
	}
}

TEST(Viviendas, BlockFrontWindowsByStorey)
{
	MontajeDeEdificio M;
	montaje_de_bloque_de_pisos(M, 3, 4);
	// The front wall lies between x = 5700 and 6000. On the ground floor its panes must leave the
	// middle 2400 free.
	const auto Bajo = Cristales(M, 5700, 6000, 0, 3000);
	EXPECT_EQ(Bajo.size(), 6u);
	for (const auto& V : Bajo) EXPECT_TRUE(V.second <= -1200 || V.first >= 1200) << V.first;
	// These are the far ends of the panes along y, in steps of 2500. They can be compared as a
	// list because Cristales returns them sorted.
	const std::vector<int64_t> Fines{-8200, -5700, -3200, -700, 1800, 4300, 6800, 9300};
	for (int64_t Planta = 1; Planta < 4; ++Planta)
	{
		std::vector<int64_t> Hechos;
		for (const auto& V : Cristales(M, 5700, 6000, 3000 * Planta, 3000 * Planta + 3000)) Hechos.push_back(V.second);
		EXPECT_EQ(Hechos, Fines) << "storey " << Planta;
	}
}

TEST(Montajes, UnderWorksOnlyTheShellShows)
{
	for (TipoDeEdificio Tipo : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
	{
		MontajeDeEdificio Terminado, EnObra;
		montaje_de_edificio(Terminado, Tipo, 77, 1000);
		// At progress 500 of 1000 the works montage filters the finished building, so the interior
		// must be gone from it.
		montaje_en_obra(EnObra, Terminado, 500);
		size_t DelCascaron = 0;
		for (const CajaDeInterior& C : EnObra.Cajas.Cajas)
		{
			// Fence and scaffold belong to the works and not to the shell, so the flag is not
			// asked of them.
			if (C.Nombre == "valla de obra" || C.Nombre == "andamio") continue;
			EXPECT_TRUE(C.DeObra) << nombre_de_tipo_de_edificio(Tipo) << " " << C.Nombre;
			// The count keeps the check above from passing on a montage that has nothing but its
			// fence.
			++DelCascaron;
		}
		EXPECT_GT(DelCascaron, 0u);
		EXPECT_FALSE(Parte(EnObra, "valla de obra").empty());
		// Finished, it is the building itself.
		MontajeDeEdificio Acabado;
		// From 1000 on the building must come back box for box. The second call reuses Acabado, so
		// what is returned must not hold the boxes twice.
		EXPECT_TRUE(Iguales(montaje_en_obra(Acabado, Terminado, 1000), Terminado)) << nombre_de_tipo_de_edificio(Tipo);
		EXPECT_TRUE(Iguales(montaje_en_obra(Acabado, Terminado, 1400), Terminado));
	}
	// The block's balconies (unnamed, not shell) wait for the end.
	MontajeDeEdificio Bloque;
	// Here the progress goes straight to the general builder, which at 900 must still leave out
	// the boxes that reach from the wall at 6000 out to 7200.
	montaje_de_edificio(Bloque, 8, 4, 900);
	for (const CajaDeInterior& C : Bloque.Cajas.Cajas) EXPECT_FALSE(C.Min[0] == 6000 && C.Max[0] == 7200);
}

TEST(Montajes, KindsOutsideTheTableAreHouses)
{
	for (TipoDeEdificio Tipo : {11, 255})
	{
		MontajeDeEdificio M;
		montaje_de_edificio(M, Tipo, 9, 0);
		// The builder falls back to kind 0 and records it in the montage, while the name function
		// keeps unknown kinds apart with "?".
		EXPECT_EQ(M.Tipo, 0);
		EXPECT_EQ(nombre_de_tipo_de_edificio(Tipo), "?");
	}
}

TEST(Tiendas, FacadeColoursAndTheAwning)
{
	for (uint64_t S = 0; S < 80; ++S)
	{
		MontajeDeEdificio U, F;
		montaje_de_ultramarinos(U, S);
		montaje_de_ferreteria(F, S);
		// The facade is the first box that starts at x = 3700, so another box with that start must
		// not be added before it.
		const CajaDeInterior& FachadaU = *std::find_if(U.Cajas.Cajas.begin(), U.Cajas.Cajas.end(), [](const CajaDeInterior& C) { return C.Min[0] == 3700; });
		const CajaDeInterior& FachadaF = *std::find_if(F.Cajas.Cajas.begin(), F.Cajas.Cajas.end(), [](const CajaDeInterior& C) { return C.Min[0] == 3700; });
		// The seed moves the red of either facade over 30 values, from 225 for the grocer's and
		// from 220 for the ironmonger's.
		EXPECT_GE(FachadaU.Color.R, 225);
		EXPECT_LE(FachadaU.Color.R, 254);
		EXPECT_GE(FachadaF.Color.R, 220);
		EXPECT_LE(FachadaF.Color.R, 249);
	}
	MontajeDeEdificio M;
	montaje_de_ultramarinos(M, 3);
	const auto Toldo = Parte(M, "toldo");
	ASSERT_EQ(Toldo.size(), 12u);
	EXPECT_EQ(Toldo[5]->Max[1], 0);
	EXPECT_EQ(Toldo[6]->Min[1], 0);
	EXPECT_EQ(Toldo[11]->Max[1], 3500);
	// Half the awning, 3500, does not divide evenly into six whole widths, so the strips cannot
	// all be equal. Each must start exactly where the last one ended, or rounding would open gaps.
	for (size_t K = 1; K < 12; ++K) EXPECT_EQ(Toldo[K]->Min[1], Toldo[K - 1]->Max[1]);
	// One can walk under the awning, but not through the counter.
	for (const CajaDeInterior* C : Toldo) EXPECT_FALSE(C->Solida);
	for (const CajaDeInterior* C : Parte(M, "mostrador")) EXPECT_TRUE(C->Solida);
}

TEST(Tiendas, TheBarKeepsTheWayInFromItsDoorClear)
{
	for (uint64_t S : {0ull, 7ull, 0xba2ull})
	{
		MontajeDeEdificio M;
		montaje_de_bar(M, S);
		EXPECT_EQ(M.PuertaX, 4000);
		EXPECT_FALSE(Parte(M, "barra").empty());
		EXPECT_EQ(Parte(M, "taburetes").size(), 10u);
		EXPECT_EQ(Parte(M, "mesas").size(), 8u);
		// Nothing solid below head height stands in the door's width from the front wall to 2.5 m inside.
		for (const CajaDeInterior& C : M.Cajas.Cajas)
		{
			// Skipped are boxes that cannot block the way: those not solid, at or under the floor,
			// from 2000 up, in the front wall, or wholly deeper than 3700 - 2500 = 1200.
			if (!C.Solida || C.Max[2] <= 0 || C.Min[2] >= 2000 || C.Min[0] >= 3700 || C.Max[0] <= 1200) continue;
			// The way in is 1000 wide and centred on the door; a box may touch its edge.
			EXPECT_TRUE(C.Max[1] <= M.PuertaY - 500 || C.Min[1] >= M.PuertaY + 500) << C.Min[0] << " " << C.Min[1] << " " << C.Max[1];
		}
	}
}

TEST(EdificiosPublicos, SeedsChangeNothingAndTheFrontWindowsKeepClearOfTheDoor)
{
	using Constructor = MontajeDeEdificio& (*)(MontajeDeEdificio&, uint64_t);
	for (Constructor C : {Constructor(montaje_de_centro_de_salud), Constructor(montaje_de_comisaria), Constructor(montaje_de_parque_de_bomberos),
	                      Constructor(montaje_de_concesionario)})
	{
		MontajeDeEdificio A, B;
		// The builders return the montage they were given, so both calls can stand inside the
		// comparison.
		EXPECT_TRUE(Iguales(C(A, 1), C(B, 0xfeedbeefull)));
	}
	MontajeDeEdificio Salud, Policia;
	montaje_de_centro_de_salud(Salud, 0);
	montaje_de_comisaria(Policia, 0);
	// The places repeat every 2500, so the health centre would have a window at -400 and the
	// police station at -1900 and 600. Those are missing because they would cut into the door.
	EXPECT_EQ(Cristales(Salud, 8700, 9000, 0, 3000), (std::vector<std::pair<int64_t, int64_t>>{{-5400, -4200}, {-2900, -1700}, {2100, 3300}}));
	EXPECT_EQ(Cristales(Policia, 6700, 7000, 0, 3000), (std::vector<std::pair<int64_t, int64_t>>{{-4400, -3200}, {3100, 4300}}));
	EXPECT_EQ(Parte(Salud, "sala de espera").size(), 12 * cajas_de_silla({}).Cajas.size());
}

TEST(EdificiosComerciales, WarehouseLoadsAndWallColour)
{
	for (uint64_t S = 0; S < 40; ++S)
	{
		MontajeDeEdificio M;
		montaje_de_almacen(M, S);
		// The number of boxes is the same for every seed; what the seed changes is the loads.
		EXPECT_EQ(Parte(M, "estanteria de pales").size(), 99u);
		for (const CajaDeInterior* C : Parte(M, "estanteria de pales"))
			if (C->Max[0] - C->Min[0] == 1120)
			{
				// A box 1120 long in x is a load. Its height takes one of 700 values, 500 to 1199.
				EXPECT_GE(C->Max[2] - C->Min[2], 500);
				EXPECT_LE(C->Max[2] - C->Min[2], 1199);
			}
		const CajaDeInterior& Muro = *std::find_if(M.Cajas.Cajas.begin(), M.Cajas.Cajas.end(), [](const CajaDeInterior& C) { return C.Min[0] == 6800; });
		EXPECT_GE(Muro.Color.R, 150);
		EXPECT_LE(Muro.Color.R, 209);
	}
	MontajeDeEdificio A, B;
	montaje_de_centro_comercial(A, 1);
	montaje_de_centro_comercial(B, 2);
	EXPECT_EQ(Parte(A, "aparcamiento").size(), 10u);
	EXPECT_FALSE(Iguales(A, B));
}

TEST(MontajeDeObra, TheCraneAndMachinesGoAtTheEndWhileFenceAndHutStay)
{
	struct Caso
	{
		int32_t Avance;
		bool Maquinas;
	};
	// 999 and 1000 sit on either side of the switch, and 2000 shows that progress beyond the end
	// counts as finished.
	for (const Caso& C : {Caso{0, true}, Caso{999, true}, Caso{1000, false}, Caso{2000, false}})
	{
		MontajeDeEdificio M;
		montaje_de_obra(M, 5, C.Avance);
		for (std::string_view P : {"grua", "pluma de la grua", "gancho de la grua", "excavadora", "brazo de la excavadora", "andamio", "monton de tierra",
		                           "hormigonera"})
			EXPECT_EQ(!Parte(M, P).empty(), C.Maquinas) << P << " at " << C.Avance;
		// The finishings appear at the very step at which the machines go, so the two are never
		// seen together.
		EXPECT_EQ(!Parte(M, "acabados").empty(), !C.Maquinas);
		EXPECT_FALSE(Parte(M, "valla de obra").empty());
		EXPECT_FALSE(Parte(M, "caseta de obra").empty());
		EXPECT_EQ(M.Puntos.size(), C.Maquinas ? 4u : 0u);
	}
	// The crane's jib and hook stand at the drawn crane height; the roof almost closes at 999.
	MontajeDeEdificio M;
	montaje_de_obra(M, 5, 999);
	// The measures must come from the same seed as the montage, 5, because the crane's height
	// depends on it.
	const int64_t H = medidas_de_la_obra(5).AltoDeGrua;
	EXPECT_EQ(Parte(M, "pluma de la grua").front()->Min[2], H);
	EXPECT_EQ(Parte(M, "pluma de la grua").front()->Capa, 1);
	EXPECT_GT(Parte(M, "tejado").front()->Max[0], 5200);
}
