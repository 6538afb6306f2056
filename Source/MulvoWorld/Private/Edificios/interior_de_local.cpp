/*
 * Furnishes the inside of a premises as coloured boxes and cylinders in one mesh, together with
 * the places people can take, the signs, the lights and a description. interior_de_local is the
 * entry: it resets the result, picks a class and a palette, builds the shell and then calls one
 * furnishing function per class. Those functions append to the same InteriorDeLocal and add to its
 * counts of articles and furniture. Coordinates are fixed numbers tied to the shell's size, so a
 * wall cannot move without its furniture. Variation comes from one hashed seed, altered slightly
 * for each piece.
 */
#include "Edificios/interior_de_local.h"

#include "Calendario/epoca.h"
#include "Geo/azar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Limits come in pairs, low before high on each axis; callers that mirror a shape sort
		// them with min and max first.
		void caja(InteriorDeLocal& I, float X0, float X1, float Y0, float Y1, float Z0, float Z1, const geo::ColorLineal& C)
		{
			I.malla.Caja({X0, Y0, Z0}, {X1, Y1, Z1}, C);
		}

		geo::ColorLineal rgb(uint8_t R, uint8_t G, uint8_t B) { return geo::color_lineal(R, G, B); }

		ColoresDeArticulo lista(std::initializer_list<std::array<uint8_t, 3>> Colores)
		{
			ColoresDeArticulo L;
			for (const auto& C : Colores) L.push_back(rgb(C[0], C[1], C[2]));
			return L;
		}

		// Grey stands in for an empty list, which would otherwise mean a modulo by zero. The
		// result is a reference, so the list must outlive its use.
		const geo::ColorLineal& color_por(const ColoresDeArticulo& Colores, uint64_t R)
		{
			static const geo::ColorLineal Gris = geo::color_lineal(128, 128, 128);
			return Colores.empty() ? Gris : Colores[R % Colores.size()];
		}

		// Shape 6 in rows: a can one time in three, else a box.
		uint8_t forma_en_fila(uint8_t Forma, uint64_t Semilla, uint64_t N)
		{
			if (Forma != 6) return Forma;
			return mezcla64(Semilla ^ N ^ 5u) % 3 == 0 ? 1 : 0;
		}
	}

	// Fits a shape into the given footprint. W is half the shorter side, so the upright round
	// shapes stay inside a narrow slot, and T is the top. An unknown Forma draws nothing.
	void articulo_de_estante(InteriorDeLocal& I, uint8_t Forma, float X0, float X1, float Y0, float Y1, float Z, float H, const geo::ColorLineal& C)
	{
		const float W = 0.5f * std::min(X1 - X0, Y1 - Y0), CX = 0.5f * (X0 + X1), CY = 0.5f * (Y0 + Y1), T = Z + H;
		geo::MallaGeo& M = I.malla;
		// Taken before anything is drawn, so that the texture pass at the end starts at this
		// article's vertices and leaves the earlier mesh alone.
		const uint32_t V0 = M.NumVertices();
		switch (Forma)
		{
		case 0: case 6: caja(I, X0, X1, Y0, Y1, Z, T, C); break;
		case 1: M.Cilindro({CX, CY, Z}, {CX, CY, T}, 0.9f * W, 0.9f * W, C, 8); break;
		// A body, a tapering shoulder and a thin neck stacked without gaps: with H 20 the body
		// ends at 12.4 and the shoulder at 15.6.
		case 2:
			M.Cilindro({CX, CY, Z}, {CX, CY, Z + 0.62f * H}, 0.85f * W, 0.85f * W, C, 8);
			M.Cilindro({CX, CY, Z + 0.62f * H}, {CX, CY, Z + 0.78f * H}, 0.85f * W, 0.3f * W, C, 8);
			M.Cilindro({CX, CY, Z + 0.78f * H}, {CX, CY, T}, 0.3f * W, 0.3f * W, C, 6);
			break;
		case 3:
		{
			// This shape lies along Y, so its thickness comes from the X width and H is ignored.
			// Raising the axis by R makes it rest on the shelf instead of sinking into it.
			const float R = 0.45f * (X1 - X0), L = Y1 - Y0, Zc = Z + R;
			M.Cilindro({CX, Y0, Zc}, {CX, Y0 + 0.25f * L, Zc}, 0.45f * R, R, C, 8);
			M.Cilindro({CX, Y0 + 0.25f * L, Zc}, {CX, Y0 + 0.75f * L, Zc}, R, R, C, 8);
			M.Cilindro({CX, Y0 + 0.75f * L, Zc}, {CX, Y1, Zc}, R, 0.45f * R, C, 8);
			break;
		}
		case 4:
			M.Cilindro({CX, CY, Z}, {CX, CY, Z + 0.55f * H}, W, 0.85f * W, C, 10);
			M.Cilindro({CX, CY, Z + 0.55f * H}, {CX, CY, T}, 0.85f * W, 0.25f * W, C, 10);
			break;
		case 5:
			// Widest at half height and narrower at both ends; the fruit crates use this shape.
			M.Cilindro({CX, CY, Z}, {CX, CY, Z + 0.5f * H}, 0.45f * W, W, C, 8);
			M.Cilindro({CX, CY, Z + 0.5f * H}, {CX, CY, T}, W, 0.4f * W, C, 8);
			break;
		default: break;
		}
		// An article is a hand's breadth: the room's one projection would streak its texture down
		// its sides into grain; each face takes the texture along its own plane instead.
		M.UVsDeCarasDesde(V0);
	}

	int32_t fila_de_articulos(InteriorDeLocal& I, float X0, float X1, float Y0, float Y1, float Z, float Ancho, float Alto,
	                          const ColoresDeArticulo& Colores, uint64_t Semilla, uint8_t Forma)
	{
		// A width of 0 or less would never leave the row.
		if (!(Ancho > 0)) return 0;
		int32_t N = 0;
		// Articles stand 2 apart and the last must fit whole. A row 62 long with articles 9 wide
		// steps by 11 and holds five; a sixth would end at 64.
		for (float A = X0; A + Ancho <= X1; A += Ancho + 2, ++N)
		{
			// Heights vary from 80 to 100 per cent of Alto in steps of 5, so Alto 18 gives 14.4 to
			// 18. The shelf gap has to hold the full Alto.
			const float H = Alto * (0.80f + 0.05f * float(mezcla64(Semilla + uint64_t(N)) % 5u));
			articulo_de_estante(I, forma_en_fila(Forma, Semilla, uint64_t(N)), A, A + Ancho, Y0, Y1, Z, H, color_por(Colores, mezcla64(Semilla ^ uint64_t(N))));
		}
		return N;
	}

	// Y is the wall side and the shelves reach out from it towards lower Y. The return value
	// counts the articles on all the shelves, which callers add to I.articulos.
	int32_t expositor_de_pared(InteriorDeLocal& I, float X0, float X1, float Y, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                            const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma)
	{
		caja(I, X0, X1, Y - Fondo, Y, 0, 8, Tabla);
		caja(I, X0, X1, Y - 3, Y, 0, 220, Tabla);
		int32_t N = 0;
		for (int32_t K = 0; K < Baldas; ++K)
		{
			// Shelves share the 190 between 30 and 220: five of them stand at 30, 68, 106, 144 and
			// 182. More shelves leave less room for Alto. With no shelves the loop does not run,
			// so nothing is divided by zero.
			const float Z = 30.f + 190.f * float(K) / float(Baldas);
			caja(I, X0, X1, Y - Fondo, Y, Z - 3, Z, Tabla);
			// The seed moves by 131 per shelf so that the rows do not repeat one another. The 6 at
			// the back clears the 3 thick back panel.
			N += fila_de_articulos(I, X0 + 4, X1 - 4, Y - Fondo + 4, Y - 6, Z, Ancho, Alto, Colores, Semilla + 131u * uint64_t(K), Forma);
		}
		return N;
	}

	int32_t expositor_exento(InteriorDeLocal& I, float Y0, float Y1, float X, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                           const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma)
	{
		// The depth grows from X towards the middle of the room, whichever side it stands on: with
		// depth 40, X -300 gives -300 to -260 and X 300 gives 260 to 300.
		const float Otro = X >= 0 ? X - Fondo : X + Fondo, Lo = std::min(X, Otro), Hi = std::max(X, Otro);
		caja(I, Lo, Hi, Y0, Y1, 0, 8, Tabla);
		int32_t N = 0;
		for (int32_t K = 0; K < Baldas; ++K)
		{
			const float Z = 30.f + 190.f * float(K) / float(Baldas);
			caja(I, Lo, Hi, Y0, Y1, Z - 3, Z, Tabla);
			// Without a positive width Q might not advance and the row would not end; the shelf
			// itself is still drawn.
			if (!(Ancho > 0)) continue;
			// N runs on from shelf to shelf, so it serves both as the return value and as a fresh
			// number for each article's shape and colour. Unlike fila_de_articulos, the height
			// stays at Alto.
			for (float Q = Y0 + 4; Q + Ancho <= Y1 - 4; Q += Ancho + 2, ++N)
				articulo_de_estante(I, forma_en_fila(Forma, Semilla, uint64_t(N)), Lo + 4, Hi - 4, Q, Q + Ancho, Z, Alto,
				                    color_por(Colores, mezcla64(Semilla ^ uint64_t(N))));
		}
		return N;
	}

	// Two rows of goods stand on a top at height 78, behind an open frame along Y, the side facing
	// the door.
	int32_t vitrina_de_local(InteriorDeLocal& I, float X0, float X1, float Y, const ColoresDeArticulo& Colores, float Ancho, float Alto,
	                         uint64_t Semilla, uint8_t Forma)
	{
		caja(I, X0, X1, Y, Y + 80, 0, 75, rgb(232, 234, 236));
		caja(I, X0, X1, Y + 5, Y + 75, 75, 78, rgb(220, 230, 236));
		int32_t N = fila_de_articulos(I, X0 + 6, X1 - 6, Y + 8, Y + 36, 78, Ancho, Alto, Colores, Semilla, Forma);
		// The back row takes another seed so that it does not copy the front one, and long loaves
		// (3) give way to round ones (4).
		N += fila_de_articulos(I, X0 + 6, X1 - 6, Y + 42, Y + 72, 78, Ancho, Alto, Colores, Semilla ^ 0x55u, Forma == 3 ? 4 : Forma);
		const geo::ColorLineal Marco = rgb(170, 172, 176);
		caja(I, X0, X0 + 3, Y, Y + 3, 78, 118, Marco);
		caja(I, X1 - 3, X1, Y, Y + 3, 78, 118, Marco);
		caja(I, X0, X1, Y, Y + 3, 115, 118, Marco);
		return N;
	}

	// The worktop overhangs the body by 3 on every side and ends at 100, the height at which
	// things on the counter start.
	void mostrador_del_local(InteriorDeLocal& I, float X0, float X1, float Y, const PaletaDeInterior& P, bool ConCaja)
	{
		caja(I, X0, X1, Y, Y + 70, 0, 95, P.mueble);
		caja(I, X0 - 3, X1 + 3, Y - 3, Y + 73, 95, 100, P.encimera);
		if (ConCaja) caja(I, X1 - 60, X1 - 20, Y + 20, Y + 55, 100, 125, rgb(60, 60, 64));
	}

	// The seats stand 60 from the centre, first along X and then along Y; interior_de_bar places
	// its people at the same offsets, so the two must change together.
	void mesa_con_sillas(InteriorDeLocal& I, float X, float Y, const geo::ColorLineal& Patas, const geo::ColorLineal& Tablero, int32_t Asientos)
	{
		caja(I, X - 4, X + 4, Y - 4, Y + 4, 0, 72, Patas);
		caja(I, X - 40, X + 40, Y - 40, Y + 40, 72, 76, Tablero);
		static constexpr float Desvios[4][2] = {{-60, 0}, {60, 0}, {0, -60}, {0, 60}};
		// Desvios has four entries, so more seats than that are not drawn; zero or fewer give a
		// bare table.
		for (int32_t K = 0; K < std::min(Asientos, 4); ++K)
		{
			const float DX = Desvios[K][0], DY = Desvios[K][1];
			caja(I, X + DX - 20, X + DX + 20, Y + DY - 20, Y + DY + 20, 0, 45, Patas);
			// The two seats along X get a back on the side away from the table; the two along Y
			// have DX 0 and get none.
			if (DX > 0) caja(I, X + DX + 16, X + DX + 20, Y + DY - 20, Y + DY + 20, 45, 90, Patas);
			if (DX < 0) caja(I, X + DX - 20, X + DX - 16, Y + DY - 20, Y + DY + 20, 45, 90, Patas);
		}
	}

	// Sets the goods that expositores_de_tienda lays out on all its shelves. The width decides how
	// many fit: on the 552 long wall shelf, 28 wide boxes give 18 to a row and 3 wide ones give
	// 110. A type not listed gets the mixed stock of the default.
	void mercancia_del_local(SurtidoDeTienda& S, TipoDeLocal Tipo)
	{
		const auto poner = [&S](ColoresDeArticulo C, float A, float H, std::string_view D) {
			S.colores = std::move(C), S.ancho = A, S.alto = H, S.descripcion = std::string(D);
		};
		switch (Tipo)
		{
		case 12: poner(lista({{200, 40, 60}, {40, 80, 180}, {240, 220, 60}, {250, 250, 250}, {60, 160, 80}}), 5, 6, "los carretes de hilo, los botones y las madejas de lana"); break;
		case 13: poner(lista({{80, 160, 220}, {250, 250, 250}, {240, 120, 40}, {120, 200, 80}}), 8, 22, "las botellas de limpieza y los perfumes"); break;
		case 14: poner(lista({{120, 120, 126}, {200, 60, 40}, {240, 200, 40}, {60, 60, 64}}), 12, 14, "las herramientas colgadas y las cajas de tornillos"); break;
		case 15: poner(lista({{60, 40, 30}, {20, 20, 20}, {150, 100, 60}, {200, 60, 60}}), 28, 12, "las cajas de zapatos y los pares de muestra"); break;
		case 16: poner(lista({{200, 40, 40}, {40, 80, 160}, {230, 200, 80}, {60, 120, 70}, {240, 240, 230}}), 4, 24, "los libros, los cuadernos y los boligrafos"); break;
		case 17: poner(lista({{30, 30, 30}, {140, 90, 50}, {200, 200, 205}}), 14, 5, "las monturas en las vitrinas"); break;
		case 19: poner(lista({{20, 20, 24}, {200, 30, 30}, {40, 60, 160}, {240, 200, 40}}), 3, 19, "los pasillos de cajas de peliculas y las novedades"); break;
		case 21: case 30: poner(lista({{30, 30, 34}, {200, 200, 204}, {40, 60, 120}}), 9, 16, "los moviles y los ordenadores expuestos"); break;
		case 31: poner(lista({{220, 40, 60}, {250, 200, 40}, {240, 240, 240}, {150, 60, 160}, {60, 140, 60}}), 14, 30, "los cubos de flores y las plantas"); break;
		case 33: case 34: poner(lista({{220, 190, 80}, {200, 200, 205}, {30, 30, 34}}), 10, 8, "el expositor del mostrador"); break;
		default:
			poner(lista({{220, 40, 40}, {250, 200, 40}, {40, 120, 200}, {250, 250, 250}, {90, 180, 80}, {240, 120, 180}}), 10, 14, "estanterias llenas de todo un poco");
			break;
		}
	}

	// The shell of an ordinary shop: 600 by 900 inside, from -300 to 300 in X and -450 to 450 in
	// Y, with the ceiling at 300. The door and the window are in the wall at y -450, and the back
	// wall is at y 450.
	void sala_de_local(InteriorDeLocal& I, const PaletaDeInterior& P)
	{
		caja(I, -315, 315, -465, 465, -20, 0, P.suelo);
		caja(I, -315, 315, -465, 465, 300, 320, P.techo);
		caja(I, -315, 315, 450, 465, 0, 300, P.paredes);
		caja(I, -315, -300, -450, 450, 0, 300, P.paredes);
		caja(I, 300, 315, -450, 450, 0, 300, P.paredes);
		// The front wall is built in pieces around its openings: this one ends at x -70, where the
		// door begins, and the next is a sill 40 high under the window. The piece from 230 up
		// spans both door and window.
		caja(I, -315, -70, -465, -450, 0, 300, P.paredes);
		caja(I, 70, 315, -465, -450, 0, 40, P.paredes);
		caja(I, 70, 315, -456, -454, 40, 240, rgb(150, 186, 210));
		caja(I, -70, 315, -465, -450, 230, 300, P.paredes);
		caja(I, -70, 70, -467, -465, 0, 230, rgb(214, 222, 228));
		// The light strips hang just under the ceiling, from 294 to 300, and cover the three parts
		// of the room's length.
		for (const float Y : {-200.f, 100.f, 350.f}) caja(I, -120, 120, Y - 8, Y + 8, 294, 300, rgb(255, 255, 248));
	}

	// Shelves of packets along the back and left walls, fruit by the door and a counter with a
	// till serve both variants; type 1 adds two gondolas down the middle.
	void interior_de_alimentacion(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t S)
	{
		const ColoresDeArticulo Paquetes = lista({{200, 40, 40}, {240, 200, 60}, {60, 120, 200}, {240, 240, 230}, {90, 160, 80}, {200, 120, 40}});
		const ColoresDeArticulo Fruta = lista({{220, 40, 30}, {250, 180, 30}, {120, 190, 50}, {250, 220, 60}, {150, 40, 80}});
		I.articulos += expositor_de_pared(I, -280, 280, 445, 40, 5, 10, 18, Paquetes, P.encimera, S, 6);
		I.articulos += expositor_exento(I, -380, 380, -300, 40, 5, 10, 18, Paquetes, P.encimera, S ^ 3u, 6);
		if (Tipo == 1)
			for (const float X0 : {-120.f, 40.f})
			{
				caja(I, X0, X0 + 70, 230, 260, 0, 8, P.encimera);
				caja(I, X0, X0 + 70, 257, 260, 0, 220, P.encimera);
				// Adding 500 makes X0 positive before it enters the seed: -120 gives 380 and 40
				// gives 540, so the two gondolas differ.
				const uint64_t H = S ^ uint64_t(int64_t(X0 + 500));
				for (int32_t K = 0; K < 4; ++K)
				{
					// Steps of 47.5 are the 190 of the other units divided by four, so these end
					// shelves line up with the gondola behind them: 30, 77.5, 125 and 172.5.
					const float Z = 30.f + 47.5f * float(K);
					caja(I, X0, X0 + 70, 230, 260, Z - 3, Z, P.encimera);
					I.articulos += fila_de_articulos(I, X0 + 4, X0 + 66, 234, 254, Z, 9, 16, Paquetes, H + 131u * uint64_t(K), 6);
				}
				// The long part of the gondola runs back towards the door from the end panel just
				// drawn, starting at the middle of that panel's width.
				I.articulos += expositor_exento(I, -300, 240, X0 + 35, 30, 4, 9, 16, Paquetes, P.encimera, S ^ uint64_t(int64_t(X0 + 900)), 6);
			}
		// Four crates 40 wide and 45 apart, each filled with one colour of fruit; the fifth colour
		// of the list is not reached.
		for (int32_t K = 0; K < 4; ++K)
		{
			const float F = 45.f * float(K);
			caja(I, 100 + F, 140 + F, -420, -330, 0, 60, P.encimera);
			const geo::ColorLineal& Color = Fruta[size_t(K % 5)];
			for (int32_t Fila = 0; Fila < 9; ++Fila)
			{
				const float Y0 = -413.f + 8.5f * float(Fila);
				int32_t Numero = 0;
				// Pieces 7 wide at a pitch of 9 fit four across, at 103, 112, 121 and 130 in the
				// first crate. Nine rows make 36 to a crate and 144 in all.
				for (float X0 = 103 + F; X0 + 7 <= 137 + F; X0 += 9, ++Numero)
				{
					// Y0 starts at -413, so 500 is added to keep it positive before the unsigned
					// conversion.
					const uint64_t Sf = S + uint64_t(K) + uint64_t(int64_t(Y0 + 500)) + uint64_t(Numero);
					articulo_de_estante(I, 5, X0, X0 + 7, Y0, Y0 + 8, 60, 5.6f + 0.35f * float(mezcla64(Sf) % 5u), Color);
					I.articulos += 1;
				}
			}
		}
		caja(I, 230, 295, -200, 120, 0, 200, rgb(236, 238, 240));
		I.articulos += expositor_exento(I, -195, 115, 230, 6, 4, 8, 20, lista({{250, 250, 250}, {80, 140, 220}}), rgb(210, 230, 240), S ^ 7u, 2);
		mostrador_del_local(I, -200, 160, 150, P, true);
		caja(I, -180, -140, 170, 200, 100, 130, rgb(210, 210, 214));
		I.muebles += 6;
		I.descripcion = Tipo == 1 ? "gondolas y estanterias llenas, la nevera y las cajas de fruta"
		                          : "estanterias de latas y paquetes, la fruta a la entrada y la balanza";
	}

	void interior_de_panaderia(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t S)
	{
		const ColoresDeArticulo Pan = lista({{214, 160, 90}, {196, 132, 70}, {230, 190, 120}, {170, 110, 60}});
		// Shape 3 gives long loaves in the front row, and vitrina_de_local turns it into round
		// ones behind.
		I.articulos += vitrina_de_local(I, -260, 200, 150, Pan, 12, 10, S, 3);
		I.articulos += expositor_de_pared(I, -280, 280, 445, 45, 4, 30, 12, Pan, P.encimera, S ^ 9u, 4);
		for (int32_t K = 0; K < 9; ++K)
		{
			// A three by three grid at a pitch of 14, which stays inside the basket drawn below.
			// The loaves reach 70 and the basket 40, so they stick out by 30.
			const float X = 215.f + 14.f * float(K % 3), Y = 160.f + 14.f * float(K / 3);
			caja(I, X, X + 7, Y, Y + 7, 0, 70, Pan[size_t(K % 2)]);
			I.articulos += 1;
		}
		caja(I, 205, 265, 150, 205, 0, 40, rgb(150, 110, 60));
		I.muebles += 3;
		I.descripcion = "la vitrina con barras, hogazas y bollos, y las cestas de pan del dia";
	}

	// Meat and fish share the display case, the block and the furniture count. Pescado selects the
	// goods, and either the rail of hams or the table by the back wall.
	void interior_de_carniceria(InteriorDeLocal& I, const PaletaDeInterior&, bool Pescado, uint64_t S)
	{
		if (!Pescado)
		{
			I.articulos += vitrina_de_local(I, -280, 280, 150, lista({{170, 40, 40}, {200, 90, 90}, {140, 30, 30}, {230, 170, 150}}), 16, 7, S, 0);
			// The rail and its hams hang under the name board (220 up), not across it.
			caja(I, -260, 260, 400, 405, 212, 216, rgb(160, 160, 160));
			for (int32_t K = 0; K < 8; ++K)
			{
				// Eight hams 22 wide at a pitch of 62 run from -240 to 216, within the rail's
				// length. Their tops at 210 stop just under the rail at 212.
				caja(I, -240.f + 62.f * float(K), -218.f + 62.f * float(K), 390, 412, 134, 210, rgb(150, 70, 50));
				I.articulos += 1;
			}
			I.descripcion = "la camara con las piezas de carne y los jamones colgados";
		}
		else
		{
			I.articulos += vitrina_de_local(I, -280, 280, 150, lista({{170, 180, 190}, {120, 130, 140}, {220, 120, 90}, {200, 200, 205}}), 26, 5, S, 0);
			caja(I, -260, 260, 380, 440, 0, 90, rgb(236, 240, 244));
			I.descripcion = "la camara con el pescado en hielo y el marisco";
		}
		caja(I, -60, 60, 300, 360, 0, 90, rgb(210, 200, 190));
		I.muebles += 3;
	}

	void interior_de_farmacia(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t S)
	{
		// Sixty drawer fronts, 50 wide at a pitch of 54. The top row ends at 197, which leaves the
		// wall above free for the cross, whose lowest point is at 224. They are not counted as
		// articles.
		for (int32_t R = 0; R < 6; ++R)
			for (int32_t C = 0; C < 10; ++C)
				caja(I, -270.f + 54.f * float(C), -220.f + 54.f * float(C), 415, 445, 20.f + 30.f * float(R), 47.f + 30.f * float(R), rgb(244, 244, 242));
		const ColoresDeArticulo Medicinas = lista({{250, 250, 250}, {80, 140, 200}, {220, 80, 80}, {90, 170, 110}, {240, 200, 80}});
		I.articulos += expositor_exento(I, -380, 300, -300, 30, 5, 9, 14, Medicinas, P.encimera, S, 0);
		I.articulos += expositor_exento(I, -380, 100, 300, 30, 5, 9, 14, Medicinas, P.encimera, S ^ 5u, 0);
		mostrador_del_local(I, -220, 220, 150, P, true);
		// The green cross on the back wall, beside the name board (x -150..150, 220..280 high) and over the drawers.
		caja(I, 204, 256, 440, 446, 242, 258, rgb(30, 160, 80));
		caja(I, 222, 238, 440, 446, 224, 276, rgb(30, 160, 80));
		I.muebles += 4;
		I.descripcion = "la pared de cajones, las cajas de medicinas y la cruz verde";
	}

	void interior_de_estanco(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t S)
	{
		const ColoresDeArticulo Cajetillas = lista({{200, 30, 30}, {250, 250, 250}, {240, 200, 40}, {40, 60, 140}, {30, 30, 30}, {60, 140, 70}});
		// Six shelves leave about 31.7 between them, enough for goods 9 high.
		I.articulos += expositor_de_pared(I, -250, 250, 445, 25, 6, 6, 9, Cajetillas, P.encimera, S, 0);
		mostrador_del_local(I, -200, 200, 150, P, true);
		I.articulos += expositor_exento(I, -400, -150, -300, 35, 4, 22, 28, lista({{230, 230, 220}, {200, 60, 60}, {60, 100, 180}}), P.encimera, S ^ 3u, 0);
		I.muebles += 3;
		I.descripcion = "la pared de cajetillas, los sellos y las revistas";
	}

	// Three stations stand 180 apart along the left wall, each with a mirror, a seat, its back and
	// a ledge.
	void interior_de_peluqueria(InteriorDeLocal& I, const PaletaDeInterior& P)
	{
		for (int32_t K = 0; K < 3; ++K)
		{
			const float A = 180.f * float(K);
			caja(I, -298, -295, A - 300, A - 200, 90, 210, rgb(210, 225, 235));
			caja(I, -240, -180, A - 280, A - 220, 0, 50, rgb(40, 40, 44));
			caja(I, -240, -232, A - 280, A - 220, 50, 110, rgb(40, 40, 44));
			caja(I, -298, -270, A - 310, A - 190, 75, 82, P.encimera);
			I.articulos += 1;
		}
		for (const float X0 : {-100.f, 50.f}) caja(I, X0, X0 + 80, 380, 445, 0, 90, rgb(240, 240, 240));
		mostrador_del_local(I, 120, 280, 150, P, true);
		// The middle seat is centred on y -70, so customer and worker share that y and stand
		// beside it. Moving the stations means moving these points.
		I.punto_del_cliente = {-90, -70, 0};
		I.punto_del_dependiente = {-160, -70, 0};
		I.muebles += 6;
		I.descripcion = "los sillones frente a los espejos y los lavacabezas";
	}

	// Two equal desks 260 apart, with the worker's chair behind at higher Y and the visitor's
	// chair in front, plus four waiting seats by the left wall. Some types add a piece of their
	// own.
	void interior_de_oficina(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo)
	{
		for (const float E : {0.f, 260.f})
		{
			caja(I, E - 230, E - 90, 150, 220, 0, 75, P.mueble);
			caja(I, E - 185, E - 135, 190, 200, 75, 110, rgb(30, 30, 34));
			caja(I, E - 180, E - 140, 240, 280, 0, 50, rgb(40, 40, 44));
			caja(I, E - 180, E - 140, 100, 135, 0, 45, P.encimera);
			I.articulos += 1;
		}
		for (int32_t K = 0; K < 4; ++K) caja(I, -290, -245, -380.f + 55.f * float(K), -335.f + 55.f * float(K), 0, 45, rgb(80, 90, 110));
		if (Tipo == 27 || Tipo == 35) caja(I, 120, 260, 330, 420, 0, 80, rgb(230, 236, 240));
		if (Tipo == 23)
			for (int32_t K = 0; K < 6; ++K)
			{
				// Six cards in three columns and two rows, just inside the window of the front
				// wall, which begins at x 70.
				const float X = 90.f + 65.f * float(K % 3), Z = 90.f + 70.f * float(K / 3);
				caja(I, X, X + 55, -440, -436, Z, Z + 55, rgb(240, 236, 220));
				I.articulos += 1;
			}
		// Both points belong to the first desk, centred on x -160: the customer stands just in
		// front of the visitor's chair and the worker is at the chair behind the desk.
		I.punto_del_cliente = {-160, 80, 0};
		I.punto_del_dependiente = {-160, 255, 0};
		I.muebles += 8;
		I.descripcion = "las mesas de despacho y las sillas de espera";
	}

	// Five places 130 apart along the left wall. Type 20 gets tall partitions with a dark panel
	// between them; the other types get a table with a screen on it.
	void interior_de_cabinas(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo)
	{
		for (int32_t K = 0; K < 5; ++K)
		{
			const float Y0 = -300.f + 130.f * float(K);
			if (Tipo == 20)
			{
				caja(I, -300, -200, Y0, Y0 + 5, 0, 220, P.encimera);
				caja(I, -290, -280, Y0 + 40, Y0 + 70, 120, 160, rgb(30, 30, 34));
			}
			else
			{
				caja(I, -300, -220, Y0, Y0 + 100, 0, 75, P.encimera);
				caja(I, -295, -285, Y0 + 30, Y0 + 70, 75, 115, rgb(30, 30, 34));
			}
			I.articulos += 1;
		}
		mostrador_del_local(I, -100, 200, 150, P, true);
		I.muebles += 6;
		I.descripcion = Tipo == 20 ? "las cabinas y la pizarra de tarifas" : "las mesas con los ordenadores";
	}

	// The general shop: the type picks the goods once, and the same goods fill every shelf. Each
	// unit takes the seed with different bits flipped, so that the units do not repeat one
	// another's order of colours.
	void expositores_de_tienda(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t S)
	{
		SurtidoDeTienda Su;
		mercancia_del_local(Su, Tipo);
		I.articulos += expositor_de_pared(I, -280, 280, 445, 40, 5, Su.ancho, Su.alto, Su.colores, P.encimera, S, 0);
		I.articulos += expositor_exento(I, -380, 380, -300, 40, 5, Su.ancho, Su.alto, Su.colores, P.encimera, S ^ 3u, 0);
		I.articulos += expositor_exento(I, -200, 120, 300, 40, 5, Su.ancho, Su.alto, Su.colores, P.encimera, S ^ 5u, 0);
		// These two types get one more unit down the middle: X 25 with depth 50 spans -25 to 25.
		if (Tipo == 16 || Tipo == 19)
			I.articulos += expositor_exento(I, -320, 80, 25, 50, 4, Su.ancho, Su.alto, Su.colores, P.encimera, S ^ 0xbu, 0);
		mostrador_del_local(I, -150, 200, 150, P, true);
		I.muebles += 4;
		I.descripcion = Su.descripcion;
	}

	namespace
	{
		// A place someone can take: position, heading in degrees, posture, kind and group. Places
		// that belong together, such as the seats of one table, share a group number.
		void puesto(InteriorDeLocal& I, float X, float Y, float Z, float Giro, uint8_t Postura, uint8_t Tipo, int32_t Grupo)
		{
			I.puestos.push_back({X, Y, Z, Giro, Postura, Tipo, Grupo});
		}

		// The three lists run in parallel, so index N must mean the same customer in each; add
		// customers through here to keep them in step.
		void cliente(InteriorDeLocal& I, float X, float Y, float Giro, uint8_t Postura)
		{
			I.clientes.push_back({X, Y, 0});
			I.giros_de_clientes.push_back(Giro);
			I.posturas_de_clientes.push_back(Postura);
		}
	}

	// The bar runs along the right side with stools in front and bottles on the wall behind it,
	// and the tables fill the left. A restaurant gets six tables with pale tops, the other types
	// four.
	void interior_de_bar(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t S)
	{
		caja(I, 150, 220, -330, 350, 0, 110, P.mueble);
		caja(I, 145, 225, -335, 355, 110, 115, P.encimera);
		int32_t N = 0;
		for (float E = -300; E < 330; E += 70, ++N)
		{
			caja(I, 110, 135, E, E + 25, 0, 75, rgb(60, 60, 60));
			// The place falls in the gap of 45 between one stool and the next. Nine stools give
			// groups 100 to 108, well clear of the table groups, which start at 0.
			puesto(I, 100, E + 47, 0, 0, 6, 2, 100 + N);
		}
		I.articulos += expositor_exento(I, -320, 340, 300, 25, 3, 8, 30,
		                                  lista({{60, 110, 50}, {140, 90, 40}, {220, 220, 210}, {120, 30, 40}, {200, 160, 60}}), P.encimera, S, 2);
		caja(I, 255, 290, 120, 175, 110, 150, rgb(120, 120, 126));
		caja(I, 200, 208, -120, -112, 115, 150, rgb(200, 200, 205));
		caja(I, 200, 212, -118, -114, 145, 148, rgb(200, 200, 205));
		if (Tipo == 26)
		{
			caja(I, 170, 200, 200, 230, 115, 200, rgb(150, 90, 50));
			I.articulos += 1;
		}
		const bool Restaurante = Tipo == 8;
		for (int32_t K = 0; K < (Restaurante ? 6 : 4); ++K)
		{
			// Tables fill two columns, at x -200 and -50, and rows 200 apart from y -250: K 3
			// stands at (-50, -50).
			const float X = 150.f * float(K % 2) - 200.f, Y = 200.f * float(K / 2) - 250.f;
			mesa_con_sillas(I, X, Y, P.encimera, Restaurante ? rgb(246, 246, 242) : P.encimera, 4);
			// Each seat faces its table: the one at lower X looks along 0 degrees and the one
			// opposite along 180.
			puesto(I, X - 60, Y, 0, 0, 5, 3, K);
			puesto(I, X + 60, Y, 0, 180, 5, 3, K);
			puesto(I, X, Y - 60, 0, 90, 5, 3, K);
			puesto(I, X, Y + 60, 0, -90, 5, 3, K);
		}
		caja(I, -298, -292, 300, 400, 200, 260, rgb(20, 20, 24));
		I.muebles += Restaurante ? 9 : 7;
		// The bar occupies x 150 to 220, so these points face each other across it, with the
		// worker turned 180 degrees towards the room.
		I.punto_del_cliente = {95, 60, 0};
		I.punto_del_dependiente = {255, 60, 0};
		I.giro_del_dependiente = 180;
		I.descripcion = Restaurante ? "las mesas puestas y la barra" : "la barra con los taburetes, las botellas, la cafetera y las mesas";
	}

	void interior_de_gimnasio(InteriorDeLocal& I, const PaletaDeInterior& P)
	{
		for (int32_t K = 0; K < 6; ++K)
		{
			const float C = 170.f * float(K % 3), B = 220.f * float(K / 3);
			caja(I, C - 250, C - 190, B - 70, B + 70, 0, 45, rgb(30, 30, 34));
			caja(I, C - 270, C - 170, B + 60, B + 70, 0, 180, rgb(150, 150, 156));
			I.articulos += 1;
			// Groups 0 to 5 belong to these six machines; the two below start at 10 so that the
			// numbers do not meet.
			puesto(I, C - 165, B - 20, 0, 180, 18, 0, K);
		}
		for (int32_t K = 0; K < 2; ++K)
		{
			const float B = 120.f * float(K) - 260.f;
			caja(I, -250, -90, B - 35, B + 35, 0, 18, rgb(40, 40, 44));
			caja(I, -245, -95, B - 25, B + 25, 18, 20, rgb(20, 20, 22));
			for (const float Y : {B - 32, B + 32}) caja(I, -250, -244, Y - 3, Y + 3, 18, 130, rgb(150, 150, 156));
			caja(I, -262, -244, B - 34, B + 34, 125, 140, rgb(60, 62, 66));
			I.articulos += 1;
			// The place is at height 20, the top of the belt, so the runner stands on it and not
			// inside it.
			puesto(I, -165, B, 20, 180, 2, 0, 10 + K);
		}
		caja(I, -298, -295, -300, 300, 30, 210, rgb(210, 225, 235));
		mostrador_del_local(I, 120, 280, -300, P, true);
		// The counter spans y -300 to -230, with the customer on the door side at -360 and the
		// worker on the far side at -190.
		I.punto_del_dependiente = {200, -190, 0};
		I.punto_del_cliente = {200, -360, 0};
		I.muebles += 8;
		I.descripcion = "las maquinas, las pesas y los espejos";
	}

	void interior_de_recreativos(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t S)
	{
		for (int32_t R = 0; R < 5; ++R)
		{
			const float D = 120.f * float(R) - 280.f;
			for (int32_t Lado = 0; Lado < 2; ++Lado)
			{
				const float X0 = Lado ? 190.f : -250.f;
				caja(I, X0, X0 + 60, D - 35, D + 35, 0, 170, rgb(40, 40, 46));
				// One hash per machine; 31 * R + Lado + 1 is different for each of the ten.
				// Separate bits of it then give the three screen colours and, further up, whether
				// someone is playing.
				const uint64_t L = mezcla64(uint64_t(31 * R + Lado + 1) ^ S);
				const float SX = Lado ? 192.f : -192.f;
				caja(I, SX, SX + 2, D - 30, D + 30, 100, 150, rgb(uint8_t(60 + L % 160), uint8_t(80 + (L >> 8) % 150), uint8_t(120 + (L >> 16) % 120)));
				I.articulos += 2;
				const float X = Lado ? 140.f : -140.f, Giro = Lado ? 0.f : 180.f;
				puesto(I, X, D, 0, Giro, 7, 0, 2 * R + Lado);
				// About one machine in three has a customer, put exactly on the place just added
				// and with the same heading and posture.
				if ((L >> 24) % 3 == 0) cliente(I, X, D, Giro, 7);
			}
		}
		caja(I, -40, 40, 60, 200, 0, 90, rgb(120, 40, 50));
		caja(I, -40, 40, 190, 200, 90, 170, rgb(200, 180, 60));
		puesto(I, 0, 15, 0, 90, 7, 0, 10);
		caja(I, -60, 60, -200, -60, 70, 95, rgb(30, 90, 50));
		for (const float X : {-55.f, 55.f})
		{
			caja(I, X - 4, X + 4, -200, -192, 0, 70, rgb(40, 40, 46));
			caja(I, X - 4, X + 4, -68, -60, 0, 70, rgb(40, 40, 46));
		}
		// Both sides of the table share group 11, so they count as one game. Groups 0 to 9 are the
		// wall machines and 10 is the one in the middle.
		puesto(I, -95, -130, 0, 0, 8, 0, 11);
		puesto(I, 95, -130, 0, 180, 8, 0, 11);
		cliente(I, -95, -130, 0, 8);
		cliente(I, 95, -130, 180, 8);
		mostrador_del_local(I, -120, 120, 330, P, false);
		I.punto_del_dependiente = {0, 400, 0};
		I.giro_del_dependiente = -90;
		I.punto_del_cliente = {0, 270, 0};
		I.muebles += 14;
		I.descripcion = "las maquinas recreativas, el pinball, el futbolin y la caja de cambio";
	}

	// Four lanes 150 apart, centred on x -225, -75, 75 and 225. Each has its gutters, ten pins and
	// places for a player and two people waiting, with one bench for every two lanes.
	void interior_de_bolera(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t S)
	{
		// Fila gives the row of each pin and Primero the first pin of each row, which together
		// turn a pin number into its position in the triangle.
		static constexpr int32_t Fila[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3}, Primero[4] = {0, 1, 3, 6};
		for (int32_t L = 0; L < 4; ++L)
		{
			const float C = 150.f * float(L) - 225.f;
			caja(I, C - 55, C + 55, -270, 420, 0, 6, rgb(205, 170, 110));
			caja(I, C - 55, C + 55, 38, 42, 6, 7, rgb(30, 30, 34));
			caja(I, C - 70, C - 55, 40, 420, 0, 4, rgb(60, 60, 66));
			caja(I, C + 55, C + 70, 40, 420, 0, 4, rgb(60, 60, 66));
			for (int32_t K = 0; K < 10; ++K)
			{
				const int32_t R = Fila[K];
				// Pins are 30.48 apart within a row and rows 26.4 apart, close to an equilateral
				// triangle. Pin 4 is in row 2 with first pin 3, so its offset is (1 - 1) * 30.48:
				// it stands on the lane's centre, at y 377.8.
				I.bolos.push_back({C - (float(K - Primero[R]) - float(R) / 2.f) * 30.48f, 325.f + 26.4f * float(R), 6});
				I.articulos += 1;
			}
			puesto(I, C, -250, 0, 90, 11, 0, L);
			puesto(I, C - 35, -285, 0, 90, 12, 1, L);
			puesto(I, C + 35, -285, 0, 90, 12, 1, L);
			// One bit of the hash decides, so each lane is as likely to have a player as not.
			if (((mezcla64(uint64_t(L + 1) ^ S) >> 20) & 1u) == 0) cliente(I, C, -250, 90, 11);
		}
		for (int32_t J = 0; J < 2; ++J)
		{
			// At x -150 and 150 the ball rack, the screen and the bench lie midway between the two
			// lanes they serve.
			const float X0 = J ? 150.f : -150.f;
			caja(I, X0 - 30, X0 + 30, -335, -285, 0, 50, rgb(60, 60, 66));
			const uint64_t U = mezcla64((uint64_t(J) + 0xb01au) ^ S);
			for (int32_t K = 0; K < 3; ++K)
				caja(I, X0 - 9, X0 + 9, -333.f + 16.f * float(K), -317.f + 16.f * float(K), 50, 68,
				     rgb(uint8_t(40 + (U >> (8 * K)) % 200), uint8_t(40 + (U >> (8 * K + 3)) % 180), 150));
			caja(I, X0 - 20, X0 + 20, -355, -340, 0, 110, rgb(80, 80, 90));
			caja(I, X0 - 25, X0 + 25, -357, -340, 110, 145, rgb(20, 30, 40));
			caja(I, X0 - 75, X0 + 75, -398, -362, 0, 45, rgb(150, 40, 45));
			caja(I, X0 - 75, X0 + 75, -406, -398, 45, 90, rgb(150, 40, 45));
			// The two seats on the left take the group of the left lane and the two on the right
			// that of the other: for J 1 they are 2 and 3, the same numbers the lane places use
			// above.
			for (const float DX : {-62.f, -32.f, 32.f, 62.f}) puesto(I, X0 + DX, -380, 0, 90, 3, 1, 2 * J + (DX > 0 ? 1 : 0));
			I.muebles += 1;
		}
		mostrador_del_local(I, -295, -235, -415, P, true);
		for (int32_t K = 0; K < 8; ++K)
		{
			const float X = -292.f + 15.f * float(K % 4), Z = 80.f + 40.f * float(K / 4);
			caja(I, X, X + 12, -450, -446, Z, Z + 15, rgb(150, 60, 50));
		}
		// The counter starts at y -415 and the worker stands behind it, against the front wall,
		// facing 90 degrees towards the lanes.
		I.punto_del_dependiente = {-265, -430, 0};
		I.giro_del_dependiente = 90;
		I.punto_del_cliente = {-265, -325, 0};
		I.muebles += 15;
		I.descripcion = "las cuatro pistas con sus bolos, las bolas y el mostrador de los zapatos";
	}

	// The shell of the two large halls: A and B are half the inner length and width and H is the
	// height. It draws no floor, because the pool needs a hole in its own; the caller lays one.
	// The doorway is 200 wide and 260 high in the wall at -B.
	void nave_de_local(InteriorDeLocal& I, float A, float B, float H, const geo::ColorLineal& Paredes, const geo::ColorLineal& Tejado)
	{
		caja(I, -A - 25, A + 25, -B - 25, B + 25, H, H + 30, Tejado);
		caja(I, -A - 25, A + 25, B, B + 25, 0, H, Paredes);
		caja(I, -A - 25, -A, -B, B, 0, H, Paredes);
		caja(I, A, A + 25, -B, B, 0, H, Paredes);
		caja(I, -A - 25, -100, -B - 25, -B, 0, H, Paredes);
		caja(I, 100, A + 25, -B - 25, -B, 0, H, Paredes);
		caja(I, -100, 100, -B - 25, -B, 260, H, Paredes);
		caja(I, -100, 100, -B - 27, -B - 25, 0, 260, rgb(214, 222, 228));
		// Window panes 300 wide every 450 on both long walls; stopping at A - 300 keeps the last
		// one within the wall. For A 1800 that makes seven, from -1600 to 1100.
		for (float M = 200 - A; M < A - 300; M += 450)
		{
			caja(I, M, M + 300, B - 4, B, H - 260, H - 60, rgb(190, 214, 232));
			caja(I, M, M + 300, -B, 4 - B, H - 260, H - 60, rgb(190, 214, 232));
		}
		// A beam crosses the roof every 600, and the lamps sit beside it in the bay, at 140 to 260
		// past the beam.
		for (float M = 300 - A; M < A; M += 600)
		{
			caja(I, M - 10, M + 10, -B, B, H - 60, H, rgb(120, 124, 130));
			for (float U = 300 - B; U < B; U += 500) caja(I, M + 140, M + 260, U - 25, U + 25, H - 90, H - 80, rgb(255, 255, 246));
		}
	}

	// The desk stands between the two points: the worker at Y + 20, next to the wall when Y is the
	// wall's own line, and the customer at Y + 165. The worker's heading of 90 looks across the
	// desk.
	void taquilla_de_local(InteriorDeLocal& I, float X, float Y)
	{
		caja(I, X - 120, X + 120, Y + 60, Y + 120, 0, 105, rgb(150, 152, 156));
		caja(I, X - 120, X + 120, Y + 85, Y + 90, 105, 200, rgb(196, 220, 232));
		I.punto_del_cliente = {X, Y + 165, 0};
		I.punto_del_dependiente = {X, Y + 20, 0};
		I.giro_del_dependiente = 90;
		I.muebles += 1;
	}

	// Boxes lie along the axes, so a slanted line has to be cut into pieces, each drawn as its own
	// bounding box. Straight lines come out 8 wide; a slanted piece is thicker the longer it is.
	void linea_de_pista(InteriorDeLocal& I, float X0, float Y0, float X1, float Y1, const geo::ColorLineal& Color)
	{
		const float L = std::hypot(X1 - X0, Y1 - Y0);
		// Skips lines shorter than 1 and, being a negated comparison, NaN lengths too.
		if (!(L >= 1)) return;
		// Dividing by 120 and rounding down leaves pieces of at least 120 on longer lines: 300
		// gives two of 150.
		const int32_t N = std::max(1, int32_t(L / 120.f));
		for (int32_t J = 0; J < N; ++J)
		{
			const float A = float(J) / float(N), B = float(J + 1) / float(N);
			const float XA = X0 + (X1 - X0) * A, XB = X0 + (X1 - X0) * B, YA = Y0 + (Y1 - Y0) * A, YB = Y0 + (Y1 - Y0) * B;
			caja(I, std::min(XA, XB) - 4, std::max(XA, XB) + 4, std::min(YA, YB) - 4, std::max(YA, YB) + 4, 1, 1.6f, Color);
		}
	}

	void interior_de_polideportivo(InteriorDeLocal& I, uint64_t S)
	{
		const geo::ColorLineal Lineas = rgb(240, 240, 236), Marco = rgb(236, 236, 232), Red = rgb(205, 205, 200), Poste = rgb(40, 70, 140);
		caja(I, -1825, 1825, -1125, 1125, -20, 0, rgb(130, 134, 130));
		// The layers rise in small steps, floor at 0, surround at 0.6, court at 1 and lines up to
		// 1.6, so that no two top faces share a height and flicker.
		caja(I, -1500, 1500, -750, 900, 0, 0.6f, rgb(196, 110, 70));
		caja(I, -1400, 1400, -650, 850, 0.6f, 1, rgb(52, 104, 168));
		nave_de_local(I, 1800, 1100, 900, rgb(214, 210, 198), rgb(170, 174, 178));
		linea_de_pista(I, -1400, -650, 1400, -650, Lineas);
		linea_de_pista(I, -1400, 850, 1400, 850, Lineas);
		linea_de_pista(I, -1400, -650, -1400, 850, Lineas);
		linea_de_pista(I, 1400, -650, 1400, 850, Lineas);
		linea_de_pista(I, 0, -650, 0, 850, Lineas);
		// The centre circle as 24 chords of 15 degrees, radius 300 around (0, 100), the middle of
		// the court. Each chord is about 78 long, so linea_de_pista draws it as one box.
		for (int32_t K = 0; K < 24; ++K)
		{
			const double A = double(K) * 15.0 * 3.14159265358979 / 180.0, B = double(K + 1) * 15.0 * 3.14159265358979 / 180.0;
			linea_de_pista(I, float(300 * std::cos(A)), float(300 * std::sin(A) + 100), float(300 * std::cos(B)), float(300 * std::sin(B) + 100), Lineas);
		}
		// Draws each end once, with D as the mirror: G is the goal line at -1400 or 1400, and
		// adding a multiple of D moves outwards from the court.
		for (const float D : {-1.f, 1.f})
		{
			const float G = 1400.f * D, E = 800.f * D;
			linea_de_pista(I, G, -350, E, -350, Lineas);
			linea_de_pista(I, G, 550, E, 550, Lineas);
			for (int32_t K = 0; K < 7; ++K) linea_de_pista(I, E, -350.f + 900.f * float(K) / 7.f, E, -350.f + 900.f * float(K + 1) / 7.f, Lineas);
			caja(I, E - 8, E + 8, 92, 108, 1, 1.6f, Lineas);
			// With D at -1 the outward side has the lower X, so the limits are sorted: 1400 to
			// 1408 at one end, -1408 to -1400 at the other.
			const float GA = std::min(G, G + 8 * D), GB = std::max(G, G + 8 * D);
			for (const float Y : {-50.f, 250.f}) caja(I, GA, GB, Y - 4, Y + 4, 0, 200, Marco);
			caja(I, GA, GB, -50, 250, 192, 200, Marco);
			caja(I, std::min(G + 80 * D, G + 81 * D), std::max(G + 80 * D, G + 81 * D), -50, 250, 0, 150, Red);
			caja(I, std::min(G, G + 80 * D), std::max(G, G + 80 * D), -50, 250, 198, 200, Red);
			// The basket's post stands 160 behind the goal line, clear of the goal, which is 80
			// deep. Its arm reaches back to the line, and the hoop hangs 38 inside the court.
			const float P = G + 160 * D;
			caja(I, P - 10, P + 10, 90, 110, 0, 330, Poste);
			caja(I, std::min(G, P), std::max(G, P), 95, 105, 320, 330, Poste);
			caja(I, G - 2, G + 2, 10, 190, 290, 395, rgb(240, 240, 240));
			const float R = G - 38 * D;
			caja(I, R - 23, R + 23, 77, 123, 303, 305, rgb(230, 90, 30));
		}
		I.articulos += 2;
		for (int32_t K = 0; K < 3; ++K)
		{
			const float Z = 45.f * float(K + 1);
			// The tiers are nested boxes that all end at y 1100; each starts 65 further back and
			// rises 45 higher, so the overlap forms the steps.
			caja(I, -1600, 1600, 900.f + 65.f * float(K), 1100, 0, Z, rgb(176, 176, 170));
			for (float G = -1540; G < 1570; G += 60) caja(I, G - 20, G + 20, 906.f + 65.f * float(K), 940.f + 65.f * float(K), Z, Z + 4, rgb(196, 46, 40));
			for (int32_t J = 0; J < 14; ++J)
			{
				const uint64_t N = uint64_t(31 * K + J);
				// Spectators are 240 apart and shifted by 0, 60 or 120, so neighbours keep at
				// least 120 between them. Z is the level in front of the tier, 45 below its top.
				// Each tier has its own group, from 10 up.
				puesto(I, 240.f * float(J) - 1500.f + 60.f * float(mezcla64(S ^ N) % 3u), 925.f + 65.f * float(K), 45.f * float(K), -90, 3, 1, 10 + K);
			}
		}
		I.muebles += 3;
		static constexpr float Formacion[5][2] = {{0, 0}, {-600, 0}, {-150, -520}, {-150, 520}, {350, 0}};
		for (int32_t K = 0; K < 10; ++K)
		{
			// Two teams of five share one formation. Sg mirrors X for the second team, so entry 1
			// stands at -350 for one and 350 for the other, while Y stays the same. Entry 0 is
			// replaced by a spot near the goal line, and the clamps keep the rest inside the
			// lines.
			const int32_t M = K % 5;
			const float Sg = K < 5 ? 1.f : -1.f;
			const float X = M == 0 ? -1320.f * Sg : std::clamp(Sg * (Formacion[M][0] + 250.f), -1340.f, 1340.f);
			const float Y = M == 0 ? 100.f : std::clamp(Formacion[M][1] + 100.f, -590.f, 790.f);
			puesto(I, X, Y, 0, K < 5 ? 0.f : 180.f, 0, 0, 0);
		}
		taquilla_de_local(I, -1300, -1100);
		// Just inside the doorway, 40 from the wall at -1100 that nave_de_local builds.
		I.entrada = {0, -1060, 0};
		I.luces = {{-1000, -400, 750}, {0, -400, 750}, {1000, -400, 750}, {-1000, 500, 750}, {0, 500, 750}, {1000, 500, 750}};
		I.descripcion = "la pista de futbol sala con sus porterias y las canastas, las gradas y la taquilla";
	}

	void interior_de_piscina(InteriorDeLocal& I, uint64_t S)
	{
		const geo::ColorLineal Playa = rgb(210, 206, 196), Vaso = rgb(120, 186, 214);
		// The floor is laid as four strips around the basin, leaving the hole from -1250 to 1250
		// by -475 to 775 open. The walls and bottom of the basin use the same limits.
		caja(I, -1725, 1725, -1025, -475, -20, 0, Playa);
		caja(I, -1725, 1725, 775, 1025, -20, 0, Playa);
		caja(I, -1725, -1250, -475, 775, -20, 0, Playa);
		caja(I, 1250, 1725, -475, 775, -20, 0, Playa);
		caja(I, -1250, 1250, -475, 775, -210, -200, Vaso);
		caja(I, -1260, -1250, -475, 775, -200, 0, Vaso);
		caja(I, 1250, 1260, -475, 775, -200, 0, Vaso);
		caja(I, -1250, 1250, -485, -475, -200, 0, Vaso);
		caja(I, -1250, 1250, 775, 785, -200, 0, Vaso);
		// Six lanes share the 1250 width. The first is centred on -475 plus half a lane, or
		// -370.83, and that offset returns in the lane marks, the blocks and the swimmers' places.
		constexpr float Calle = 208.33333f;
		for (int32_t K = 0; K < 6; ++K)
			caja(I, -1050, 1050, Calle * float(K) - 382.83334f, Calle * float(K) - 358.83334f, -200, -199, rgb(30, 40, 70));
		caja(I, -1250, 1250, -475, 775, -16, -15, rgb(70, 160, 200));
		for (int32_t K = 1; K <= 5; ++K)
			for (float X = -1250; X < 1250; X += 50)
			{
				// Floats are red near both ends; between them red and white alternate. Adding 25
				// keeps the index from going negative: X -750 gives 10, red, and X -700 gives 11,
				// white.
				const bool Rojo = std::abs(X) > 750 || (int32_t(X / 50.f) + 25) % 2 == 0;
				caja(I, X, X + 48, Calle * float(K) - 480, Calle * float(K) - 470, -18, -10, Rojo ? rgb(200, 40, 36) : rgb(240, 240, 236));
			}
		for (int32_t K = 0; K < 6; ++K)
			caja(I, -1310, -1250, Calle * float(K) - 395.83334f, Calle * float(K) - 345.83334f, 0, 70, rgb(236, 236, 230));
		nave_de_local(I, 1700, 1000, 700, rgb(232, 236, 236), rgb(200, 206, 210));
		caja(I, -1550, 1550, 910, 960, 0, 45, rgb(150, 120, 90));
		for (int32_t K = 0; K < 10; ++K)
			puesto(I, 300.f * float(K) - 1400.f + 40.f * float(mezcla64(S ^ uint64_t(K)) % 3u), 935, 0, -90, 3, 1, 20);
		I.muebles += 1;
		for (int32_t K = 0; K < 6; ++K)
			for (int32_t V = 0; V < 2; ++V) puesto(I, -1170, Calle * float(K) - 370.83334f, -15, 0, 17, 0, K);
		I.articulos += 6;
		taquilla_de_local(I, -1250, -1000);
		I.entrada = {0, -960, 0};
		I.luces = {{-900, -300, 600}, {0, -300, 600}, {900, -300, 600}, {-900, 500, 600}, {0, 500, 600}, {900, 500, 600}};
		I.descripcion = "el vaso de 25 m con seis calles y sus corcheras, los bancos y la taquilla";
	}

	InteriorDeLocal& interior_de_local(InteriorDeLocal& I, const Local& L, int32_t AnoActual)
	{
		// Everything below appends or adds, so a reused object has to be emptied first or old
		// furniture and counts would remain.
		I = InteriorDeLocal{};
		using C = ClaseDeInterior;
		I.clase_de_interior = L.estado != 0 ? C::Vacio : clase_de_interior(L.tipo);
		// An open premises looks as old as its last refit; any other state takes the current year.
		const uint8_t Epoca = epoca(L.estado == 0 ? L.ano_de_reforma : AnoActual);
		const PaletaDeInterior P = paleta_de_interior(Epoca, I.clase_de_interior);
		const uint64_t S = mezcla64(L.semilla ^ 0x1ca1u);
		// Adds the name board, facing towards lower Y, and the opening hours, facing the other
		// way. Each sign is created in the list first and then filled in place through back().
		const auto letreros = [&](geo::Vector3f Nombre, float Ancho, float Alto, geo::Vector3f Horario) {
			DescripcionDeRotulo Cara;
			describir_entidad(Cara, L);
			I.rotulos.emplace_back();
			rotulo_de_texto(I.rotulos.back(), std::move(Cara), Nombre, {0, -1, 0}, Ancho, Alto, false);
			DescripcionDeRotulo Placa;
			Placa.Clase = 6;
			Placa.Epoca = Epoca;
			Placa.Texto = "Horario";
			Placa.Linea2 = texto_de_horario(L.tipo);
			Placa.AnchoPx = 256, Placa.AltoPx = 64;
			I.rotulos.emplace_back();
			rotulo_de_texto(I.rotulos.back(), std::move(Placa), Horario, {0, 1, 0}, 70, 40, false);
		};
		switch (I.clase_de_interior)
		{
		case C::Vacio:
			sala_de_local(I, P);
			for (uint64_t K = 0; K < 6; ++K)
			{
				// Scatters six sheets over the floor, with the corner from -200 to 199 in X and
				// -300 to 299 in Y, which keeps them off the walls.
				const float X = float(int64_t(mezcla64(S + K) % 400u)) - 200.f, Y = float(int64_t(mezcla64(K ^ S) % 600u)) - 300.f;
				caja(I, X, X + 30, Y, Y + 21, 0, 0.5f, rgb(236, 232, 220));
			}
			I.descripcion = "nada: esta vacio";
			return I;
		case C::Polideportivo: case C::Piscina:
		{
			if (I.clase_de_interior == C::Polideportivo) interior_de_polideportivo(I, S);
			else interior_de_piscina(I, S);
			// H and D repeat the height and half width that each hall passes to nave_de_local; if
			// those change, the signs would float or sink into a wall.
			const float H = I.clase_de_interior == C::Polideportivo ? 900.f : 700.f, D = I.clase_de_interior == C::Polideportivo ? 1100.f : 1000.f;
			letreros({0, D - 9, H - 220}, 600, 110, {-260, 9 - D, 160});
			return I;
		}
		default: break;
		}
		sala_de_local(I, P);
		switch (I.clase_de_interior)
		{
		case C::Alimentacion: interior_de_alimentacion(I, P, L.tipo, S); break;
		case C::Panaderia: interior_de_panaderia(I, P, S); break;
		case C::Carniceria: case C::Pescaderia: interior_de_carniceria(I, P, I.clase_de_interior == C::Pescaderia, S); break;
		case C::Farmacia: interior_de_farmacia(I, P, S); break;
		case C::Estanco: interior_de_estanco(I, P, S); break;
		case C::Peluqueria: interior_de_peluqueria(I, P); break;
		case C::Tienda: expositores_de_tienda(I, P, L.tipo, S); break;
		case C::Oficina: interior_de_oficina(I, P, L.tipo); break;
		case C::Cabinas: interior_de_cabinas(I, P, L.tipo); break;
		case C::Bar: interior_de_bar(I, P, L.tipo, S); break;
		case C::Gimnasio: interior_de_gimnasio(I, P); break;
		case C::Recreativos: interior_de_recreativos(I, P, S); break;
		case C::Bolera: interior_de_bolera(I, P, S); break;
		default: break;
		}
		// The board hangs 9 in front of the back wall, between 220 and 280, just above the shelves
		// that end at 220. The hours go on the front wall, to the left of the door.
		letreros({0, 441, 250}, 300, 60, {-150, -434, 160});
		return I;
	}
	// Several types share a layout, and the furnishing functions tell them apart again by type. A
	// type not listed becomes a general shop.
	ClaseDeInterior clase_de_interior(TipoDeLocal Tipo)
	{
		using C = ClaseDeInterior;
		switch (Tipo)
		{
		case 0: case 1: case 5: case 37: return C::Alimentacion;
		case 2: return C::Panaderia;
		case 3: return C::Carniceria;
		case 4: return C::Pescaderia;
		case 6: case 7: case 8: case 26: case 32: return C::Bar;
		case 9: return C::Farmacia;
		case 10: return C::Estanco;
		case 11: case 36: return C::Peluqueria;
		case 18: case 23: case 27: case 29: case 35: case 38: return C::Oficina;
		case 28: return C::Gimnasio;
		case 20: case 22: return C::Cabinas;
		case 39: return C::Recreativos;
		case 40: return C::Bolera;
		case 41: return C::Polideportivo;
		case 42: return C::Piscina;
		default: return C::Tienda;
		}
	}

	PaletaDeInterior paleta_de_interior(uint8_t Epoca, ClaseDeInterior Clase)
	{
		// suelo, paredes, mueble, encimera by era; the first two eras share their fittings.
		static constexpr uint8_t Colores[6][4][3] = {
			{{170, 160, 146}, {232, 226, 210}, {92, 60, 38}, {84, 56, 36}},
			{{170, 160, 146}, {232, 226, 210}, {92, 60, 38}, {84, 56, 36}},
			{{150, 96, 60}, {236, 220, 180}, {200, 150, 70}, {170, 120, 60}},
			{{200, 196, 188}, {244, 244, 240}, {236, 236, 236}, {200, 200, 204}},
			{{120, 120, 124}, {240, 238, 232}, {70, 74, 82}, {190, 190, 194}},
			{{176, 146, 110}, {236, 232, 224}, {40, 40, 42}, {196, 166, 126}},
		};
		// Eras above 5 use the last row, so a later era cannot read past the table.
		const auto& E = Colores[std::min<uint8_t>(Epoca, 5)];
		const auto color = [](const uint8_t (&C)[3]) { return geo::color_lineal(C[0], C[1], C[2]); };
		PaletaDeInterior P{color(E[0]), color(E[1]), color(E[2]), color(E[3]), geo::color_lineal(236, 234, 228)};
		// These three classes get near-white walls in every era; their floor and fittings still
		// follow the table.
		if (Clase == ClaseDeInterior::Carniceria || Clase == ClaseDeInterior::Pescaderia || Clase == ClaseDeInterior::Farmacia)
			P.paredes = geo::color_lineal(246, 248, 248);
		return P;
	}
}
