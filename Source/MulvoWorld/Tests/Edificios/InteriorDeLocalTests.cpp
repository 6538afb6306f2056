// Interiors of premises: classes, palettes, the empty room, the shop builders and the kit.
#include "Edificios/interior_de_local.h"

#include "Calendario/epoca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace mulvo::escena;

namespace
{
	Local abierto(TipoDeLocal Tipo, int32_t Ano = 1996, uint64_t Semilla = 77)
	{
		Local L;
		L.tipo = Tipo, L.ano_de_apertura = Ano, L.ano_de_reforma = Ano, L.semilla = Semilla, L.nombre = "Nombre";
		return L;
	}

	bool mismo(const geo::ColorLineal& A, const geo::ColorLineal& B) { return A.R == B.R && A.G == B.G && A.B == B.B; }
}

TEST(InteriorDeLocalTest, EmptyPremisesErasAndWalls)
{
	for (const TipoDeLocal Tipo : {TipoDeLocal(0), TipoDeLocal(6), TipoDeLocal(40), TipoDeLocal(42)})
	{
		Local L = abierto(Tipo);
		L.estado = 1;
		InteriorDeLocal I;
		interior_de_local(I, L, 2005);
		EXPECT_EQ(I.clase_de_interior, ClaseDeInterior::Vacio);
		EXPECT_TRUE(I.rotulos.empty());
		EXPECT_TRUE(I.puestos.empty());
		EXPECT_EQ(I.descripcion, "nada: esta vacio");
		// The room's 13 boxes and six sheets of paper, 24 vertices a box.
		EXPECT_EQ(I.malla.Posiciones.size(), (13u + 6u) * 24u);
	}
	const struct
	{
		int32_t Ano;
		uint8_t Epoca;
	} Eras[] = {{1959, 0}, {1960, 1}, {1975, 2}, {1986, 3}, {2000, 4}, {2012, 5}};
	for (const auto& E : Eras) EXPECT_EQ(epoca(E.Ano), E.Epoca) << E.Ano;
	EXPECT_TRUE(mismo(paleta_de_interior(0, ClaseDeInterior::Bar).suelo, paleta_de_interior(1, ClaseDeInterior::Bar).suelo));
	const geo::ColorLineal Azulejo = geo::color_lineal(246, 248, 248);
	for (const TipoDeLocal Tipo : {TipoDeLocal(3), TipoDeLocal(4), TipoDeLocal(9)})
		for (uint8_t Epoca = 0; Epoca < 6; ++Epoca) EXPECT_TRUE(mismo(paleta_de_interior(Epoca, clase_de_interior(Tipo)).paredes, Azulejo));
	EXPECT_FALSE(mismo(paleta_de_interior(3, clase_de_interior(2)).paredes, Azulejo));
	EXPECT_EQ(clase_de_interior(200), ClaseDeInterior::Tienda);
}

TEST(InteriorDeLocalTest, ShopsByTrade)
{
	InteriorDeLocal Tienda, Super;
	interior_de_local(Tienda, abierto(0), 1996);
	interior_de_local(Super, abierto(1), 1996);
	EXPECT_EQ(Tienda.clase_de_interior, ClaseDeInterior::Alimentacion);
	// Two gondolas of four rows and two long shelvings more: more articles and more boxes.
	EXPECT_GT(Super.articulos, Tienda.articulos);
	EXPECT_EQ(Super.muebles, Tienda.muebles);
	EXPECT_EQ(Super.descripcion, "gondolas y estanterias llenas, la nevera y las cajas de fruta");
	// The name sign on the back wall and the hours plate by the door.
	ASSERT_EQ(Tienda.rotulos.size(), 2u);
	EXPECT_EQ(Tienda.rotulos[0].Ficha.Texto, "Nombre");
	EXPECT_FLOAT_EQ(Tienda.rotulos[0].Posicion.Y, 441.f);
	EXPECT_EQ(Tienda.rotulos[1].Ficha.Texto, "Horario");
	EXPECT_EQ(Tienda.rotulos[1].Ficha.Linea2, texto_de_horario(0));

	// Each crate holds 36 fruits: a crate alone against an empty grocery room.
	InteriorDeLocal Caja;
	const int32_t Fila = fila_de_articulos(Caja, 103, 137, 0, 8, 60, 7, 5.6f, {geo::color_lineal(1, 2, 3)}, 1, 5);
	EXPECT_EQ(Fila * 9, 36);

	// The same premises gives the same interior.
	InteriorDeLocal Otra;
	interior_de_local(Otra, abierto(1), 1996);
	EXPECT_EQ(Otra.malla.Posiciones.size(), Super.malla.Posiciones.size());
	EXPECT_EQ(Otra.articulos, Super.articulos);

	InteriorDeLocal Agencia, Dentista, Banco;
	interior_de_local(Agencia, abierto(23), 1996);
	interior_de_local(Dentista, abierto(27), 1996);
	interior_de_local(Banco, abierto(18), 1996);
	EXPECT_EQ(Agencia.articulos, 2 + 6);  // the desks and the six notices in the window
	EXPECT_EQ(Banco.articulos, 2);
	EXPECT_EQ(Dentista.malla.Posiciones.size(), Banco.malla.Posiciones.size() + 24u);  // the treatment couch
	EXPECT_FLOAT_EQ(Banco.punto_del_dependiente.Y, 255.f);

	InteriorDeLocal Libreria, Optica;
	interior_de_local(Libreria, abierto(16), 1996);
	interior_de_local(Optica, abierto(17), 1996);
	EXPECT_EQ(Libreria.descripcion, "los libros, los cuadernos y los boligrafos");
	EXPECT_EQ(Libreria.muebles, 4);
	EXPECT_GT(Libreria.articulos, 0);

	// The halls: the name sign high on the back wall and no shop room.
	for (const TipoDeLocal Tipo : {TipoDeLocal(41), TipoDeLocal(42)})
	{
		InteriorDeLocal Sala;
		interior_de_local(Sala, abierto(Tipo), 1996);
		ASSERT_EQ(Sala.rotulos.size(), 2u);
		EXPECT_EQ(Sala.rotulos[0].Ancho, 600.f);
		EXPECT_EQ(Sala.rotulos[0].Alto, 110.f);
		EXPECT_FLOAT_EQ(Sala.rotulos[1].Posicion.X, -260.f);
	}
}

// The goods of every trade: its colours in order, the article's width and height and what the displays hold;
// every trade without a row of its own gets the general shop's goods.
TEST(InteriorDeLocalTest, GoodsOfEveryTrade)
{
	struct Fila
	{
		std::vector<TipoDeLocal> Tipos;
		std::vector<std::array<uint8_t, 3>> Colores;
		float Ancho, Alto;
		const char* Descripcion;
	};
	const Fila Tabla[] = {
		{{12}, {{200, 40, 60}, {40, 80, 180}, {240, 220, 60}, {250, 250, 250}, {60, 160, 80}}, 5, 6, "los carretes de hilo, los botones y las madejas de lana"},
		{{13}, {{80, 160, 220}, {250, 250, 250}, {240, 120, 40}, {120, 200, 80}}, 8, 22, "las botellas de limpieza y los perfumes"},
		{{14}, {{120, 120, 126}, {200, 60, 40}, {240, 200, 40}, {60, 60, 64}}, 12, 14, "las herramientas colgadas y las cajas de tornillos"},
		{{15}, {{60, 40, 30}, {20, 20, 20}, {150, 100, 60}, {200, 60, 60}}, 28, 12, "las cajas de zapatos y los pares de muestra"},
		{{16}, {{200, 40, 40}, {40, 80, 160}, {230, 200, 80}, {60, 120, 70}, {240, 240, 230}}, 4, 24, "los libros, los cuadernos y los boligrafos"},
		{{17}, {{30, 30, 30}, {140, 90, 50}, {200, 200, 205}}, 14, 5, "las monturas en las vitrinas"},
		{{19}, {{20, 20, 24}, {200, 30, 30}, {40, 60, 160}, {240, 200, 40}}, 3, 19, "los pasillos de cajas de peliculas y las novedades"},
		{{21, 30}, {{30, 30, 34}, {200, 200, 204}, {40, 60, 120}}, 9, 16, "los moviles y los ordenadores expuestos"},
		{{31}, {{220, 40, 60}, {250, 200, 40}, {240, 240, 240}, {150, 60, 160}, {60, 140, 60}}, 14, 30, "los cubos de flores y las plantas"},
		{{33, 34}, {{220, 190, 80}, {200, 200, 205}, {30, 30, 34}}, 10, 8, "el expositor del mostrador"},
	};
	const Fila Resto{{}, {{220, 40, 40}, {250, 200, 40}, {40, 120, 200}, {250, 250, 250}, {90, 180, 80}, {240, 120, 180}}, 10, 14, "estanterias llenas de todo un poco"};
	for (int32_t T = 0; T <= 42; ++T)
	{
		const Fila* F = &Resto;
		for (const Fila& G : Tabla)
			if (std::find(G.Tipos.begin(), G.Tipos.end(), TipoDeLocal(T)) != G.Tipos.end()) F = &G;
		SurtidoDeTienda S;
		mercancia_del_local(S, TipoDeLocal(T));
		ASSERT_EQ(S.colores.size(), F->Colores.size()) << T;
		for (size_t K = 0; K < S.colores.size(); ++K)
			EXPECT_TRUE(mismo(S.colores[K], geo::color_lineal(F->Colores[K][0], F->Colores[K][1], F->Colores[K][2]))) << T << " colour " << K;
		EXPECT_EQ(S.ancho, F->Ancho) << T;
		EXPECT_EQ(S.alto, F->Alto) << T;
		EXPECT_EQ(S.descripcion, F->Descripcion) << T;
	}
	// A drugstore is a small shop whose displays hold its goods.
	InteriorDeLocal Drogueria;
	interior_de_local(Drogueria, abierto(13), 1996);
	EXPECT_EQ(Drogueria.clase_de_interior, ClaseDeInterior::Tienda);
	EXPECT_EQ(Drogueria.descripcion, "las botellas de limpieza y los perfumes");
	EXPECT_GT(Drogueria.articulos, 0);
}

TEST(InteriorDeLocalTest, ShelvesAndRows)
{
	const std::vector<geo::ColorLineal> Colores{geo::color_lineal(200, 0, 0), geo::color_lineal(0, 200, 0)};
	InteriorDeLocal I;
	EXPECT_EQ(fila_de_articulos(I, 0, 9.9f, 0, 10, 0, 10, 10, Colores, 1, 0), 0);
	EXPECT_TRUE(I.malla.Posiciones.empty());
	EXPECT_EQ(fila_de_articulos(I, 0, 10, 0, 10, 0, 10, 10, Colores, 1, 0), 1);
	EXPECT_EQ(fila_de_articulos(I, 0, 100, 0, 10, 0, 10, 10, Colores, 1, 0), 8);   // 10 wide, 2 apart: the ninth would end at 106
	EXPECT_EQ(fila_de_articulos(I, 0, 100, 0, 10, 0, 0, 10, Colores, 1, 0), 0);    // no width: no endless row
	const size_t Antes = I.malla.Posiciones.size();
	articulo_de_estante(I, 7, 0, 10, 0, 10, 0, 10, Colores[0]);
	EXPECT_EQ(I.malla.Posiciones.size(), Antes);

	// Boards: five at 30, 68, 106, 144, 182; four at 30, 77.5, 125, 172.5 (their tops).
	const struct
	{
		int32_t Baldas;
		std::vector<float> Alturas;
	} Casos[] = {{5, {30, 68, 106, 144, 182}}, {4, {30, 77.5f, 125, 172.5f}}};
	for (const auto& C : Casos)
	{
		InteriorDeLocal E;
		estanteria_de_pared(E, -100, 100, 400, 40, C.Baldas, 500, 10, Colores, Colores[1], 3, 0);   // articles too wide: boards only
		std::vector<float> Tapas;
		for (const geo::Vector3f& P : E.malla.Posiciones)
			if (P.Z > 20 && std::find_if(Tapas.begin(), Tapas.end(), [&](float Z) { return std::abs(Z - P.Z) < 1e-3f; }) == Tapas.end() &&
			    std::any_of(C.Alturas.begin(), C.Alturas.end(), [&](float Z) { return std::abs(Z - P.Z) < 1e-3f; }))
				Tapas.push_back(P.Z);
		std::sort(Tapas.begin(), Tapas.end());
		ASSERT_EQ(Tapas.size(), C.Alturas.size());
		for (size_t K = 0; K < Tapas.size(); ++K) EXPECT_NEAR(Tapas[K], C.Alturas[K], 1e-3f);
	}

	// Mixed rows: about a third cans, the same ones for the same seed.
	InteriorDeLocal A, B;
	const int32_t N = estanteria_lateral(A, -1000, 1000, -300, 40, 5, 10, 18, Colores, Colores[0], 9, 6);
	EXPECT_EQ(estanteria_lateral(B, -1000, 1000, -300, 40, 5, 10, 18, Colores, Colores[0], 9, 6), N);
	EXPECT_EQ(A.malla.Posiciones.size(), B.malla.Posiciones.size());
	EXPECT_EQ(N, 5 * 166);

	// A counter with its till, a table with four seats and two backrests.
	const PaletaDeInterior P = paleta_de_interior(3, ClaseDeInterior::Bar);
	InteriorDeLocal M;
	mostrador_de_local(M, -100, 100, 150, P, true);
	EXPECT_EQ(M.malla.Posiciones.size(), 3u * 24u);
	InteriorDeLocal Mesa;
	mesa_con_sillas(Mesa, 0, 0, P.mueble, P.encimera, 4);
	EXPECT_EQ(Mesa.malla.Posiciones.size(), (2u + 4u + 2u) * 24u);
	// A display counter asked for lying pieces shows round ones behind.
	InteriorDeLocal V;
	EXPECT_EQ(vitrina_de_local(V, -100, 100, 150, Colores, 12, 10, 1, 3), 2 * 13);
}

TEST(InteriorDeLocalTest, LeisurePremises)
{
	const auto de_tipo = [](const InteriorDeLocal& I, uint8_t Tipo) {
		return std::count_if(I.puestos.begin(), I.puestos.end(), [Tipo](const PuestoDeLocal& P) { return P.tipo_de_puesto == Tipo; });
	};
	InteriorDeLocal Restaurante, Bar, Kebab;
	interior_de_local(Restaurante, abierto(8), 1996);
	interior_de_local(Bar, abierto(6), 1996);
	interior_de_local(Kebab, abierto(26), 1996);
	EXPECT_EQ(de_tipo(Restaurante, 3), 24);
	EXPECT_EQ(de_tipo(Bar, 3), 16);
	for (const InteriorDeLocal* I : {&Restaurante, &Bar})
	{
		EXPECT_EQ(de_tipo(*I, 2), 9);
		int32_t Grupo = 100;
		for (const PuestoDeLocal& P : I->puestos)
			if (P.tipo_de_puesto == 2) { EXPECT_EQ(P.grupo, Grupo++); }
		EXPECT_FLOAT_EQ(I->punto_del_dependiente.X, 255.f);
		EXPECT_EQ(I->giro_del_dependiente, 180.f);
	}
	EXPECT_EQ(Restaurante.muebles, 9);
	EXPECT_EQ(Kebab.articulos, Bar.articulos + 1);   // only the kebab has the spit
	EXPECT_EQ(Restaurante.articulos, Bar.articulos);

	InteriorDeLocal Bolera;
	interior_de_local(Bolera, abierto(40), 1996);
	EXPECT_EQ(Bolera.bolos.size(), 40u);
	EXPECT_EQ(Bolera.puestos.size(), 20u);
	EXPECT_NEAR(Bolera.bolos[0].X, -225.f, 1e-3f);   // the head pin on the lane's line, nearest the bowler
	EXPECT_NEAR(Bolera.bolos[9].Y, 325.f + 3 * 26.4f, 1e-3f);
	// Each lane owns its spot, its two waiting places and the two bench seats behind it.
	for (int32_t L = 0; L < 4; ++L)
		EXPECT_EQ(std::count_if(Bolera.puestos.begin(), Bolera.puestos.end(), [L](const PuestoDeLocal& P) { return P.grupo == L; }), 5);

	InteriorDeLocal Recreativos, Gimnasio;
	interior_de_local(Recreativos, abierto(39), 1996);
	interior_de_local(Gimnasio, abierto(28), 1996);
	EXPECT_EQ(std::count_if(Recreativos.puestos.begin(), Recreativos.puestos.end(), [](const PuestoDeLocal& P) { return P.postura == 8; }), 2);
	EXPECT_GE(Recreativos.clientes.size(), 2u);   // the table football is always played
	EXPECT_EQ(Gimnasio.puestos.size(), 8u);

	// Floor lines in pieces of about 120.
	const struct
	{
		float Largo;
		size_t Trozos;
	} Lineas[] = {{240, 2}, {100, 1}, {0.5f, 0}, {0, 0}};
	for (const auto& C : Lineas)
	{
		InteriorDeLocal I;
		linea_de_pista(I, 0, 0, C.Largo, 0, geo::color_lineal(255, 255, 255));
		EXPECT_EQ(I.malla.Posiciones.size(), C.Trozos * 24u) << C.Largo;
	}
	InteriorDeLocal Taquilla;
	taquilla_de_local(Taquilla, -1300, -1100);
	EXPECT_FLOAT_EQ(Taquilla.punto_del_cliente.Y, -935.f);
}

TEST(InteriorDeLocalTest, SportsHallAndPool)
{
	InteriorDeLocal Poli, Piscina;
	interior_de_local(Poli, abierto(41), 1996);
	interior_de_local(Piscina, abierto(42), 1996);
	const auto cuenta = [](const InteriorDeLocal& I, auto Cumple) { return std::count_if(I.puestos.begin(), I.puestos.end(), Cumple); };
	EXPECT_EQ(cuenta(Poli, [](const PuestoDeLocal& P) { return P.tipo_de_puesto == 0; }), 10);
	EXPECT_EQ(cuenta(Poli, [](const PuestoDeLocal& P) { return P.tipo_de_puesto == 1; }), 42);
	EXPECT_EQ(Poli.luces.size(), 6u);
	EXPECT_FLOAT_EQ(Poli.entrada.Y, -1060.f);
	EXPECT_EQ(cuenta(Piscina, [](const PuestoDeLocal& P) { return P.postura == 17; }), 12);
	EXPECT_FLOAT_EQ(Piscina.punto_del_cliente.Y, -835.f);
	// The lane ropes are red on their last 5 m at each end.
	const geo::ColorLineal Rojo = geo::color_lineal(200, 40, 36), Blanco = geo::color_lineal(240, 240, 236);
	int32_t RojosFuera = 0, BlancosFuera = 0, BlancosDentro = 0;
	const geo::MallaGeo& M = Piscina.malla;
	for (size_t V = 0; V < M.Posiciones.size(); ++V)
	{
		const geo::Vector3f& P = M.Posiciones[V];
		if (P.Z > -10.5f || P.Z < -18.5f || P.Y < -480 || P.Y > 800) continue;
		const bool EsRojo = mismo(M.Colores[V], Rojo), EsBlanco = mismo(M.Colores[V], Blanco);
		if (std::abs(P.X) > 752) (EsRojo ? RojosFuera : BlancosFuera) += EsRojo || EsBlanco;
		else BlancosDentro += EsBlanco;
	}
	EXPECT_GT(RojosFuera, 0);
	EXPECT_EQ(BlancosFuera, 0);
	EXPECT_GT(BlancosDentro, 0);
}

// Nothing of the furnishing stands in front of the name board on the back wall, in any trade: the
// pharmacy's green cross hung over the board's middle letters.
TEST(InteriorDeLocalTest, NothingCoversTheNameBoard)
{
	for (TipoDeLocal Tipo = 0; Tipo <= 40; ++Tipo)
	{
		InteriorDeLocal I;
		interior_de_local(I, abierto(Tipo), 1996);
		if (I.rotulos.empty() || I.clase_de_interior == ClaseDeInterior::Polideportivo || I.clase_de_interior == ClaseDeInterior::Piscina) continue;
		const RotuloDeTexto& R = I.rotulos[0];
		ASSERT_FLOAT_EQ(R.Posicion.Y, 441.f) << int(Tipo);
		const float X0 = R.Posicion.X - 0.5f * R.Ancho, X1 = R.Posicion.X + 0.5f * R.Ancho;
		const float Z0 = R.Posicion.Z - 0.5f * R.Alto, Z1 = R.Posicion.Z + 0.5f * R.Alto;
		// A face that reaches in front of the board (up to 60 cm out) and overlaps its area.
		int32_t Delante = 0;
		const std::vector<geo::Vector3f>& V = I.malla.Posiciones;
		for (size_t T = 0; T + 2 < I.malla.Indices.size(); T += 3)
		{
			const geo::Vector3f& A = V[I.malla.Indices[T]], &B = V[I.malla.Indices[T + 1]], &C = V[I.malla.Indices[T + 2]];
			const float YMin = std::min({A.Y, B.Y, C.Y});
			const float XMin = std::min({A.X, B.X, C.X}), XMax = std::max({A.X, B.X, C.X});
			const float ZMin = std::min({A.Z, B.Z, C.Z}), ZMax = std::max({A.Z, B.Z, C.Z});
			Delante += YMin > 381.f && YMin < 441.f && XMin < X1 && XMax > X0 && ZMin < Z1 && ZMax > Z0 ? 1 : 0;
		}
		EXPECT_EQ(Delante, 0) << "tipo " << int(Tipo);
	}
}

// Every face of a shelf article spreads its texture over an area: no side streaks it into a line.
TEST(InteriorDeLocalTest, ArticlesDoNotStreakTheirTexture)
{
	for (uint8_t Forma = 0; Forma <= 5; ++Forma)
	{
		InteriorDeLocal I;
		articulo_de_estante(I, Forma, 0, 10, 0, 30, 40, 18, geo::color_lineal(200, 40, 40));
		const geo::MallaGeo& M = I.malla;
		ASSERT_GT(M.Indices.size(), 0u) << int(Forma);
		int32_t Rayadas = 0;
		for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
		{
			const geo::Vector2f &A = M.UVs[M.Indices[T]], &B = M.UVs[M.Indices[T + 1]], &C = M.UVs[M.Indices[T + 2]];
			const float Area = std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y));
			Rayadas += Area < 1e-7f ? 1 : 0;
		}
		EXPECT_EQ(Rayadas, 0) << "forma " << int(Forma);
	}
}
