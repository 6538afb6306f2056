/*
 * Draws public buildings and their signs from the plot's rectangle and ground height.
 * fachada_de_edificio_publico builds the masses out of plain boxes through a Fachada, which holds
 * the measures and colours its methods share; rotulos_de_edificio_publico_en_malla then hangs the
 * name on a wall and, when activities are given, pins notices beside it. The two share no data:
 * the sign table repeats the wall positions of the box code by hand, so moving a wall in one
 * switch means moving its sign in the other.
 */
#include "Municipios/edificios_publicos.h"

#include "Calendario/epoca.h"
#include "Geo/malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/ocio_del_lugar.h"

#include <utility>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::color_lineal;

		struct Colores
		{
			ColorLineal Piedra = color_lineal(214, 200, 172), Pizarra = color_lineal(80, 110, 140);
			ColorLineal Ocre = color_lineal(214, 168, 96), Cristal = color_lineal(90, 110, 130);
			ColorLineal Blanquecino = color_lineal(240, 240, 234), Gris = color_lineal(150, 150, 150);
			ColorLineal Ladrillo = color_lineal(170, 96, 70), Agua = color_lineal(70, 150, 210);
			ColorLineal Teja = color_lineal(166, 82, 52), Tronco = color_lineal(110, 80, 50);
			ColorLineal Verde = color_lineal(70, 150, 80), Bandera = color_lineal(200, 40, 40);
			ColorLineal Cesped = color_lineal(110, 160, 80), Arena = color_lineal(214, 190, 140);
		};

		// Carries the plot's edges, the ground height G and the foot height F, with centre, width
		// and depth worked out once. Walls start at F and thin details at G, so masses can reach
		// down below the ground where the terrain falls away. It holds the mesh by reference,
		// which must outlive it.
		struct Fachada
		{
			geo::MallaGeo& Malla;
			float X0, X1, Y0, Y1, G, F;
			float XC, YC, W, D;
			Colores C;

			Fachada(geo::MallaGeo& M, float AX0, float AX1, float AY0, float AY1, float AG, float AF)
				: Malla(M), X0(AX0), X1(AX1), Y0(AY0), Y1(AY1), G(AG), F(AF), XC((AX0 + AX1) * 0.5f), YC((AY0 + AY1) * 0.5f), W(AX1 - AX0), D(AY1 - AY0)
			{
			}

			// A box; with a surface kind, drawn with its texture. A mass standing from the plot's
			// footing is a wall unless said otherwise.
			void caja(float AX, float BX, float AY, float BY, float AZ, float BZ, const ColorLineal& Color, uint8_t Superficie) const
			{
				// The vertex count taken before the box marks where its vertices begin;
				// marcar_superficie needs it to touch this box and not the ones drawn earlier.
				const uint32_t V = Malla.NumVertices();
				Malla.Caja({AX, AY, AZ}, {BX, BY, BZ}, Color);
				marcar_superficie(Malla, V, Superficie);
			}
			void caja(float AX, float BX, float AY, float BY, float AZ, float BZ, const ColorLineal& Color) const
			{
				// The test looks at the bottom height alone, so when F is not below G, a detail
				// starting at G counts as a wall too. Pass the surface explicitly where that
				// matters.
				caja(AX, BX, AY, BY, AZ, BZ, Color, AZ <= F ? superficie_del_pueblo::Muro : geo::SinSuperficie);
			}

			void cesped() const { caja(X0, X1, Y0, Y1, G - 10.f, G + 15.f, C.Cesped, superficie_del_pueblo::Hierba); }

			// Two thin slabs in front of the wall plane Y0. The grey surround ends at Y0 - 14,
			// where the slate leaf begins, so the leaf shows in front with a rim of 20 at each
			// side and at the top.
			void puerta() const
			{
				caja(XC - 130.f, XC + 130.f, Y0 - 14.f, Y0 - 2.f, G, G + 280.f, C.Gris);
				caja(XC - 110.f, XC + 110.f, Y0 - 16.f, Y0 - 14.f, G, G + 260.f, C.Pizarra);
			}

			// The whole square rather than one building: paving, fountain and trees, the town hall
			// along the back edge and the church at the front right corner. Widths follow W, but
			// depths and heights are fixed, so the plot has to be deep enough for both buildings.
			void ayuntamiento() const
			{
				caja(X0, X1, Y0, Y1, G - 10.f, G + 20.f, C.Piedra, superficie_del_pueblo::Adoquin);
				// The basin starts on the paving at G + 20. The water is a sheet of 5 laid on its
				// top, and the central column passes through both.
				caja(XC - 300.f, XC + 300.f, YC - 300.f, YC + 300.f, G + 20.f, G + 80.f, C.Gris);
				caja(XC - 240.f, XC + 240.f, YC - 240.f, YC + 240.f, G + 80.f, G + 85.f, C.Agua);
				caja(XC - 40.f, XC + 40.f, YC - 40.f, YC + 40.f, G + 20.f, G + 260.f, C.Gris);
				for (const float X : {X0 + 0.25f * W, X0 + 0.75f * W})
					for (const float Y : {Y0 + 0.3f * D, Y0 + 0.7f * D})
					{
						caja(X - 25.f, X + 25.f, Y - 25.f, Y + 25.f, G, G + 300.f, C.Tronco);
						caja(X - 220.f, X + 220.f, Y - 220.f, Y + 220.f, G + 300.f, G + 650.f, C.Verde);
					}
				// This wing takes 55% of the width and the church 40%, which leaves a 5% gap
				// between them in X.
				caja(X0, X0 + 0.55f * W, Y1 - 1800.f, Y1, F, G + 690.f, C.Ocre);
				caja(X0, X0 + 0.55f * W, Y1 - 1800.f, Y1, G + 690.f, G + 770.f, C.Teja, superficie_del_pueblo::Teja);
				// Half of 0.55, the middle of the town hall. Tower, white dial, flagpole and flag
				// are all placed from it, and the building's sign uses the same 0.275.
				const float T = X0 + 0.275f * W;
				caja(T - 250.f, T + 250.f, Y1 - 1100.f, Y1 - 600.f, F, G + 1500.f, C.Ocre);
				// Stands 5 out from the tower's front at Y1 - 1100; flush with it, the two faces
				// would fight for the same depth.
				caja(T - 120.f, T + 120.f, Y1 - 1105.f, Y1 - 1100.f, G + 1150.f, G + 1370.f, C.Blanquecino);
				caja(T - 10.f, T + 10.f, Y1 - 860.f, Y1 - 840.f, G + 1500.f, G + 2100.f, C.Gris);
				caja(T + 10.f, T + 230.f, Y1 - 855.f, Y1 - 845.f, G + 1850.f, G + 2050.f, C.Bandera);
				caja(X1 - 0.4f * W, X1, Y0, Y0 + 1600.f, F, G + 900.f, C.Piedra, superficie_del_pueblo::Piedra);
				caja(X1 - 0.4f * W, X1, Y0, Y0 + 1600.f, G + 900.f, G + 980.f, C.Teja, superficie_del_pueblo::Teja);
				// The tower begins exactly where the nave ends, at Y0 + 1600, and covers the last
				// 600 of its width. The parish sign is centred on the part of that wall left free.
				caja(X1 - 600.f, X1, Y0 + 1600.f, Y0 + 2200.f, F, G + 2400.f, C.Piedra, superficie_del_pueblo::Piedra);
				caja(X1 - 520.f, X1 - 80.f, Y0 + 1680.f, Y0 + 2120.f, G + 2400.f, G + 2800.f, C.Teja, superficie_del_pueblo::Teja);
			}

			// The building fills the middle 60% of the width and half the depth. The green cross
			// has fixed heights, so Alto decides how it sits: with 600 it lies against the wall,
			// with 300 it rises from the roof line.
			void consultorio(float Alto) const
			{
				caja(XC - 0.3f * W, XC + 0.3f * W, YC - 0.25f * D, YC + 0.25f * D, F, G + Alto, C.Blanquecino);
				const float Y = YC - 0.25f * D;
				// Both bars centre on G + 450: the upright runs from 300 to 600, the crossbar from
				// 390 to 510.
				caja(XC - 60.f, XC + 60.f, Y - 10.f, Y, G + 300.f, G + 600.f, C.Verde);
				caja(XC - 150.f, XC + 150.f, Y - 10.f, Y, G + 390.f, G + 510.f, C.Verde);
			}

			// Paredes: the wings' surface kind.
			void colegio(float Alto, const ColorLineal& Alas, uint8_t Paredes) const
			{
				// Two wings in an L: one down the full depth at the left, one along the back. They
				// meet at X0 + 0.3 W without overlapping, and the yard lies in the open corner.
				caja(X0, X0 + 0.3f * W, Y0, Y1, F, G + Alto, Alas, Paredes);
				caja(X0 + 0.3f * W, X1, Y1 - 0.25f * D, Y1, F, G + Alto, Alas, Paredes);
				caja(X0 + 0.35f * W, X1 - 200.f, Y0 + 200.f, Y1 - 0.3f * D, G, G + 15.f, C.Arena, superficie_del_pueblo::Arena);
				// The green court starts at G + 15, the top of the sand, so it lies on the yard
				// instead of inside it.
				caja(X0 + 0.45f * W, X1 - 600.f, Y0 + 600.f, Y1 - 0.4f * D, G + 15.f, G + 20.f, color_lineal(60, 130, 90));
			}

			void aparcamiento() const { caja(X0, X1, Y0, Y1, G - 10.f, G + 14.f, color_lineal(60, 60, 64)); }

			void centro_comercial(const ColorLineal& Edificio, const ColorLineal& Entrada, bool ConBanda) const
			{
				aparcamiento();
				caja(X0 + 200.f, X1 - 200.f, YC - 400.f, Y1 - 200.f, F, G + 960.f, Edificio);
				// Reaches 20 into the main building, whose front is at YC - 400, so no gap shows
				// between them. It stops at G + 900, below the band that starts at G + 950.
				caja(XC - 700.f, XC + 700.f, YC - 700.f, YC - 380.f, G, G + 900.f, Entrada);
				if (ConBanda) caja(XC - 1200.f, XC + 1200.f, YC - 420.f, YC - 400.f, G + 950.f, G + 1150.f, color_lineal(40, 90, 170));
			}
		};

		// A sign of the building on the town's signs, 4 units out from the wall.
		void colocar_rotulo(MallaMunicipio& Malla, DescripcionDeRotulo&& Cara, float X, float Y, float Z, const geo::Vector3f& Frente, float Ancho,
		                    float Alto)
		{
			// The sign is created in the list first and then filled in place, so Cara is used up
			// by the call.
			Malla.Rotulos.emplace_back();
			rotulo_de_texto(Malla.Rotulos.back(), std::move(Cara), {X + 4.f * Frente.X, Y + 4.f * Frente.Y, Z}, Frente, Ancho, Alto, false);
		}

		struct SitioDelRotulo
		{
			float X, Y, Z;
			geo::Vector3f Frente;
			float Ancho, Alto;
		};
	}

	// Foot height Pie goes to the masses that touch the terrain. Type 11 has no case of its own
	// and is drawn by the default branch, as is an unlisted number.
	void fachada_de_edificio_publico(geo::MallaGeo& Malla, TipoDeEdificioPublico Tipo, float X0, float X1, float Y0, float Y1, float G, float Pie)
	{
		const Fachada B{Malla, X0, X1, Y0, Y1, G, Pie};
		const Colores& C = B.C;
		const float XC = B.XC, YC = B.YC, W = B.W, D = B.D;
		switch (Tipo)
		{
		case 1: B.ayuntamiento(); break;
		case 2: B.consultorio(300.f); break;
		case 5: B.consultorio(600.f); break;
		case 3: B.colegio(600.f, C.Ocre, superficie_del_pueblo::Muro); break;
		case 6: B.colegio(900.f, C.Ladrillo, superficie_del_pueblo::Teja); break;
		case 4:
			B.caja(XC - 0.3f * W, XC + 0.3f * W, YC - 0.3f * D, YC + 0.3f * D, Pie, G + 600.f, C.Piedra, superficie_del_pueblo::Piedra);
			// The slate front stands 15 out from the stone wall; the sign of this type hangs on
			// that outer plane, not on the stone.
			B.caja(XC - 0.25f * W, XC + 0.25f * W, YC - 0.3f * D - 15.f, YC - 0.3f * D, G + 50.f, G + 520.f, C.Pizarra);
			break;
		case 7:
			B.caja(X0, X1, Y0, Y0 + 0.6f * D, Pie, G + 900.f, C.Blanquecino);
			B.caja(X0 - 30.f, X1 + 30.f, Y0 - 30.f, Y0 + 0.6f * D + 30.f, G + 900.f, G + 960.f, C.Cristal);
			B.caja(X0 + 300.f, X1 - 300.f, Y0 + 0.65f * D, Y1 - 300.f, G, G + 15.f, color_lineal(170, 70, 60));
			B.puerta();
			break;
		case 8:
			B.cesped();
			B.caja(X0 + 200.f, X1 - 200.f, Y0, Y0 + 0.6f * D, Pie, G + 720.f, C.Blanquecino);
			B.caja(X0 + 400.f, X1 - 400.f, Y0 - 12.f, Y0 - 2.f, G + 300.f, G + 650.f, C.Pizarra);
			B.caja(X0 + 170.f, X1 - 170.f, Y0 - 30.f, Y0 + 0.6f * D + 30.f, G + 720.f, G + 770.f, C.Cristal);
			B.puerta();
			break;
		case 9:
			B.caja(X0, XC, Y1 - 1500.f, Y1, Pie, G + 450.f, C.Blanquecino);
			// Three slabs with a roof over each, 1500 apart from Y0. The last roof ends at Y0 +
			// 4200 whatever the plot's depth.
			for (int32_t I = 0; I < 3; ++I)
			{
				const float Y = Y0 + 1500.f * float(I);
				B.caja(X0 + 300.f, X1 - 300.f, Y + 800.f, Y + 1100.f, G, G + 20.f, C.Gris);
				B.caja(X0 + 300.f, X1 - 300.f, Y + 700.f, Y + 1200.f, G + 400.f, G + 430.f, C.Cristal);
			}
			break;
		case 10:
			B.caja(X0 + 200.f, X1 - 200.f, YC - 800.f, YC + 800.f, Pie, G + 2100.f, C.Blanquecino);
			B.caja(X0 + 200.f, X0 + 1800.f, Y0 + 200.f, Y1 - 200.f, Pie, G + 1500.f, C.Blanquecino);
			B.caja(X1 - 1800.f, X1 - 200.f, Y0 + 200.f, Y1 - 200.f, Pie, G + 1500.f, C.Blanquecino);
			B.caja(XC - 500.f, XC + 500.f, YC - 500.f, YC + 500.f, G + 2100.f, G + 2110.f, color_lineal(220, 60, 60));
			break;
		case 12:
			B.aparcamiento();
			// Parking lines every 500, laid on the asphalt's top at G + 14. A plot 3000 wide gets
			// five, at 400, 900, 1400, 1900 and 2400.
			for (float X = X0 + 400.f; X < X1 - 300.f; X += 500.f)
				B.caja(X - 6.f, X + 6.f, Y0 + 300.f, YC - 300.f, G + 14.f, G + 16.f, C.Blanquecino);
			B.caja(X0 + 300.f, X1 - 300.f, YC, Y1 - 300.f, Pie, G + 660.f, color_lineal(236, 232, 224));
			B.caja(XC - 900.f, XC + 900.f, YC - 20.f, YC, G + 450.f, G + 650.f, color_lineal(220, 50, 40));
			break;
		case 13: B.centro_comercial(color_lineal(226, 214, 196), C.Pizarra, true); break;
		case 16: B.centro_comercial(color_lineal(150, 150, 146), color_lineal(110, 116, 120), false); break;
		case 14:
			B.cesped();
			B.caja(X0 + 300.f, XC - 300.f, Y0 + 300.f, YC - 300.f, Pie, G + 1800.f, C.Pizarra);
			B.caja(XC + 300.f, X1 - 300.f, Y0 + 300.f, YC - 300.f, Pie, G + 1200.f, C.Pizarra);
			B.caja(X0 + 300.f, X1 - 300.f, YC + 300.f, Y1 - 300.f, Pie, G + 1500.f, color_lineal(170, 186, 196));
			break;
		case 15:
			B.caja(X0, X1, Y0, Y1, G - 10.f, G + 14.f, C.Gris);
			B.caja(X0 + 200.f, X1 - 200.f, YC - 600.f, Y1 - 200.f, Pie, G + 960.f, color_lineal(214, 216, 220));
			// Loading doors every 700, each with a white box in front. A stays below X1 - 600 and
			// a door is 400 wide, so the last one ends before the building's side at X1 - 200.
			for (float A = X0 + 600.f; A < X1 - 600.f; A += 700.f)
			{
				B.caja(A, A + 400.f, YC - 620.f, YC - 600.f, G + 100.f, G + 450.f, color_lineal(80, 90, 100));
				B.caja(A + 20.f, A + 380.f, YC - 1900.f, YC - 640.f, G, G + 380.f, color_lineal(236, 236, 236));
			}
			break;
		default:
			B.cesped();
			B.caja(X0, X0 + 1800.f, Y0, Y1, Pie, G + 1200.f, C.Ladrillo, superficie_del_pueblo::Teja);
			B.caja(X1 - 1800.f, X1, Y0, Y1, Pie, G + 1200.f, C.Ladrillo, superficie_del_pueblo::Teja);
			B.caja(X0 + 1800.f, X1 - 1800.f, Y1 - 1600.f, Y1, Pie, G + 900.f, C.Piedra, superficie_del_pueblo::Piedra);
			break;
		}
	}

	// Hangs the next notice in a row along the wall, at right angles to the facing. Facing (0,
	// -1), the first lies at X + 300 and the second at X + 360, both 5 out; at 45 wide they leave
	// gaps of 15. Each notice is stored twice, as a sign to draw and as an entry with its
	// position.
	void TablonDeAnuncios::colocar_anuncio(const AnuncioDeTablon& Anuncio)
	{
		const float A = 300.f + 60.f * float(Colgados);
		const geo::Vector3f Posicion{X - A * FY + 5.f * FX, Y + A * FX + 5.f * FY, G + 165.f};
		const geo::Vector3f Frente{FX, FY, 0.f};
		DescripcionDeRotulo Cara;
		rotulo_de_anuncio(Cara, Anuncio, Epoca);
		Malla.Rotulos.emplace_back();
		rotulo_de_texto(Malla.Rotulos.back(), std::move(Cara), Posicion, Frente, 45.f, 60.f, false);
		Malla.Anuncios.push_back({Anuncio, Posicion, Frente});
		Colgados += 1;
	}

	// Signs are placed even without Actividades; the notice board needs them.
	void rotulos_de_edificio_publico_en_malla(MallaMunicipio& Malla, TipoDeEdificioPublico Tipo, float X0, float X1, float Y0, float Y1, float G,
	                                          int32_t Anio, std::string_view Municipio, uint64_t Semilla, const ActividadesDelDia* Actividades)
	{
		RotulosDeEdificioPublico Caras;
		rotulos_de_edificio_publico(Caras, Tipo, Anio, Municipio, Semilla);
		const float XC = (X0 + X1) * 0.5f, YC = (Y0 + Y1) * 0.5f, W = X1 - X0, D = Y1 - Y0;
		const geo::Vector3f Delante{0, -1, 0}, Lado{-1, 0, 0};
		SitioDelRotulo S;
		// Each position is the middle of a wall or band drawn by fachada_de_edificio_publico, and
		// Z is the sign's centre. Type 12 shows the match: the red band runs from G + 450 to G +
		// 650 and is 1800 wide, so the sign sits at G + 550, 200 high and 1800 wide.
		switch (Tipo)
		{
		case 1: S = {X0 + 0.275f * W, Y1 - 1800.f, G + 520.f, Delante, 520.f, 110.f}; break;
		case 2: case 5: S = {XC, YC - 0.25f * D, G + 245.f, Delante, 440.f, 80.f}; break;
		case 3: S = {X0, YC, G + 470.f, Lado, 700.f, 110.f}; break;
		case 4: S = {XC, YC - 0.3f * D - 15.f, G + 560.f, Delante, 500.f, 70.f}; break;
		case 6: S = {X0, YC, G + 760.f, Lado, 700.f, 110.f}; break;
		case 7: S = {XC, Y0, G + 700.f, Delante, 900.f, 130.f}; break;
		case 8: S = {XC, Y0, G + 330.f, Delante, 700.f, 90.f}; break;
		case 9: S = {X0 + 0.25f * W, Y1 - 1500.f, G + 370.f, Delante, 700.f, 100.f}; break;
		case 10: S = {XC, YC - 800.f, G + 1960.f, Delante, 1100.f, 160.f}; break;
		case 12: S = {XC, YC - 20.f, G + 550.f, Delante, 1800.f, 200.f}; break;
		case 13: S = {XC, YC - 420.f, G + 1050.f, Delante, 2400.f, 200.f}; break;
		case 14: S = {(X0 + XC) * 0.5f, Y0 + 300.f, G + 400.f, Delante, 800.f, 110.f}; break;
		case 15: S = {XC, YC - 600.f, G + 850.f, Delante, 1200.f, 150.f}; break;
		case 16: S = {XC, YC - 700.f, G + 450.f, Delante, 400.f, 160.f}; break;
		default: S = {XC, Y1 - 1600.f, G + 700.f, Delante, 900.f, 120.f}; break;
		}
		colocar_rotulo(Malla, std::move(Caras.Principal), S.X, S.Y, S.Z, S.Frente, S.Ancho, S.Alto);
		if (Tipo == 1)
			colocar_rotulo(Malla, std::move(Caras.Parroquia), ((X1 - 0.4f * W) + (X1 - 600.f)) * 0.5f, Y0 + 1600.f, G + 360.f, {0, 1, 0}, 260.f, 50.f);
		if (!Actividades) return;

		TablonDeAnuncios Tablon{Malla, S.X, S.Y, S.Frente.X, S.Frente.Y, G, epoca(Anio)};
		if (Tipo == 1)
		{
			AnuncioDeTablon DelAyuntamiento;
			anuncio_de_actividades(DelAyuntamiento, *Actividades);
			Tablon.colocar_anuncio(DelAyuntamiento);
			std::vector<AnuncioDeTablon> Actos;
			anuncios_de_proximos_actos(Actos, *Actividades);
			for (const AnuncioDeTablon& A : Actos)
			{
				// The council's own notice, hung first, already counts towards the limit of eight.
				if (Tablon.Colgados >= 8) break;
				Tablon.colocar_anuncio(A);
			}
			return;
		}
		LugarDeOcio Lugar = 0;
		// Gives the building its place number in the activities. Types without one leave here and
		// keep just their sign.
		switch (Tipo)
		{
		case 3: Lugar = 29; break;
		case 4: Lugar = 30; break;
		case 6: Lugar = 31; break;
		case 7: Lugar = 32; break;
		case 8: Lugar = 33; break;
		case 11: Lugar = 34; break;
		default: return;
		}
		TablonDeLugar DelLugar;
		actividades_del_lugar(DelLugar, *Actividades, Lugar);
		// A place with nothing to announce gets no notice.
		if (DelLugar.Presente) Tablon.colocar_anuncio(DelLugar.Anuncio);
	}
}
