// The plot pass of the town mesh: ground, block streets and what stands on each plot.
#include "Edificios/locales.h"
#include "Edificios/medidas_de_casa.h"
#include "Geo/malla_geo.h"
#include "Modelos/vehiculos.h"
#include "Municipios/aparcamientos.h"
#include "Geo/azar.h"
#include "Municipios/edificios_publicos.h"
#include "Municipios/estado_municipio.h"
#include "Municipios/fachadas_de_casa.h"
#include "Municipios/grupos_de_personas.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/nombres_publicos.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/plan_municipal.h"
#include "Empresas/rotulo_de_empresa.h"
#include "Municipios/solar_tapiado.h"
#include "Modelos/poste_urbano.h"
#include "preparacion_de_la_malla.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		namespace Sup = superficie_del_pueblo;

		// Picks the model from the town key and the position cut to whole units, so the same bay
		// shows the same car each time the mesh is built in a given year. The result is an index
		// into modelos_de_coche, or -1 when no model is found for that year.
		int16_t modelo_aparcado(const PreparacionDeLaMalla& P, float X, float Y)
		{
			const uint64_t Azar = mezcla64(P.Clave ^ (como_u64(int64_t(std::trunc(X))) * 0x9e3779b97f4a7c15ull) ^ (como_u64(int64_t(std::trunc(Y))) * 2u));
			const ModeloDeCoche* Modelo = modelo_de_coche_del_ano(double(P.Anio) + 0.5, Azar);
			return Modelo ? int16_t(Modelo - modelos_de_coche.data()) : int16_t(-1);
		}

		bool junto_a_via(const PreparacionDeLaMalla& P, float X, float Y)
		{
			for (const ViaQueCruza& V : P.Vias)
			{
				// Near either end of a crossing road the radius is a wide 5000; along its length
				// only the half width plus 1000 counts.
				if (std::hypot(X - V.X0, Y - V.Y0) < 5000 || std::hypot(X - V.X1, Y - V.Y1) < 5000) return true;
				const float DX = V.X1 - V.X0, DY = V.Y1 - V.Y0, L2 = DX * DX + DY * DY;
				const float T = L2 > 0 ? std::clamp(((X - V.X0) * DX + (Y - V.Y0) * DY) / L2, 0.f, 1.f) : 0.f;
				if (std::hypot(X - (V.X0 + T * DX), Y - (V.Y0 + T * DY)) < 1000 + V.MedioAncho) return true;
			}
			return false;
		}

		// Covers one 10000-wide cell with a 10 by 10 grid that follows the ground, 12 above it.
		// Works get bare earth in the far mesh, other plots go to the asphalt mesh.
		void parche_de_suelo(MallaMunicipio& Malla, const PreparacionDeLaMalla& P, float X0, float Y0, bool EnObras)
		{
			geo::MallaGeo& Destino = EnObras ? Malla.Lejos : Malla.Asfalto;
			const geo::ColorLineal Color = EnObras ? P.Colores.Tierra : P.Colores.Blanco;
			const uint32_t V0 = Destino.NumVertices();
			// Whole texture repeats are subtracted to keep the coordinates small. Only whole ones
			// may go: X = 20000 falls at fraction 0.29 of a repeat from either neighbouring patch,
			// so the texture runs on without a seam.
			const float BX = std::floor(X0 / 175.f), BY = std::floor(Y0 / 175.f);
			for (int32_t I = 0; I <= 10; ++I)
				for (int32_t J = 0; J <= 10; ++J)
				{
					const float X = X0 + 1000.f * float(I), Y = Y0 + 1000.f * float(J);
					const geo::Vector2f UV = EnObras ? geo::Vector2f{X * 0.001f, Y * 0.001f} : geo::Vector2f{X / 175.f - BX, Y / 175.f - BY};
					Destino.Vertice({X, Y, P.Suelo(X, Y) + 12}, UV, Color);
				}
			// Vertices were added column by column, 11 to a column, so v(2, 3) is V0 + 25.
			const auto v = [&](int32_t I, int32_t J) { return V0 + uint32_t(I * 11 + J); };
			for (int32_t I = 0; I < 10; ++I)
				for (int32_t J = 0; J < 10; ++J)
				{
					// Squares beside a crossing road are left open, which keeps the patch from
					// covering it. Their vertices stay, so the index formula still holds.
					if (junto_a_via(P, X0 + 500.f + 1000.f * float(I), Y0 + 500.f + 1000.f * float(J))) continue;
					Destino.Triangulo(v(I, J), v(I + 1, J), v(I + 1, J + 1), {0, 0, 1});
					Destino.Triangulo(v(I, J), v(I + 1, J + 1), v(I, J + 1), {0, 0, 1});
				}
			if (EnObras) marcar_superficie(Destino, V0, Sup::Tierra);
		}

		// The block streets round a plot: their lists, and without a destination nothing else (the paving,
		// the parked cars and their counts need the ground and the player's place; the lists need neither).
		void calles_del_solar(MallaMunicipio& Malla, const PreparacionDeLaMalla& P, const SolarDelPlan& S, geo::MallaGeo* Destino, bool Detalle)
		{
			const auto construido = [&](int64_t X, int64_t Y) { return P.Vista.Construidos.count({X, Y}) > 0; };
			const auto visto = [&](int64_t X, int64_t Y) { return P.Vista.Vistos.count({X, Y}) > 0; };
			struct Borde { int64_t Linea; uint8_t O; int64_t Bloque; bool Negativa, Positiva, Saltar; };
			const int64_t X = S.X, Y = S.Y;
			// West, south, east and north edges. A street is shared by two plots, so the eastern
			// and northern ones are left to the neighbour when it is in view, being that plot's
			// own west or south edge; otherwise the street would be laid twice. A side is marked
			// for paving only when the cell on that side is not built.
			const Borde Bordes[4] = {
				{X, 1, Y, !construido(X - 1, Y), !construido(X, Y), false},
				{Y, 0, X, !construido(X, Y - 1), !construido(X, Y), false},
				{X + 1, 1, Y, !construido(X, Y), !construido(X + 1, Y), visto(X + 1, Y)},
				{Y + 1, 0, X, !construido(X, Y), !construido(X, Y + 1), visto(X, Y + 1)},
			};
			std::vector<CocheAparcado> Huecos;
			for (const Borde& B : Bordes)
			{
				if (B.Saltar) continue;
				CalleDeManzana Calle;
				Calle.Linea = B.Linea, Calle.Orientacion = B.O, Calle.Manzana = B.Bloque;
				Calle.PavimentarNegativa = B.Negativa, Calle.PavimentarPositiva = B.Positiva, Calle.Cerca = Detalle;
				cortes_de_calle(Calle.Cortes, P.M, B.Linea, B.O, B.Bloque, P.Vias, &Malla.CrucesConVias);
				const float Inicio = float(B.Bloque) * 10000.f, Fin = Inicio + 10000.f;
				float Cortado = 0;
				// Adds up how much of the piece lies under cuts, each trimmed to the piece. Above
				// 8500 of its 10000 the street is dropped from the lists as well as from the mesh.
				for (const CorteDeCalle& C : Calle.Cortes) Cortado += std::max(0.f, std::min(Fin, C.Hasta) - std::max(Inicio, C.Desde));
				// A crossing road runs along the piece.
				if (Cortado > 8500) continue;

				// Half the roadway plus a 220 pavement, the same width casas_del_solar lays around
				// its blocks.
				const float Retranqueo = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(P.M, B.Linea, B.O, B.Bloque)).MedioAnchoDeCalle + 220;
				const float Eje = float(B.Linea) * 10000.f;
				const float MedioAncho = Retranqueo - 220;
				const float Medio = (Inicio + Fin) * 0.5f;
				// Calles receives the whole piece, while Frentes and Tramos below receive only the
				// stretches between cuts.
				if (B.O == 1) Malla.Calles.push_back({Eje, Medio, 0.f, 1.f, 5000.f, MedioAncho});
				else Malla.Calles.push_back({Medio, Eje, 1.f, 0.f, 5000.f, MedioAncho});
				for (const auto& [Desde, Hasta] : tramos_libres(Calle.Cortes, Inicio, Fin))
				{
					if (B.O == 1) Malla.Frentes.push_back({Eje, Desde, Eje, Hasta, Retranqueo}), Malla.Tramos.push_back({Eje, Desde, Eje, Hasta, MedioAncho});
					else Malla.Frentes.push_back({Desde, Eje, Hasta, Eje, Retranqueo}), Malla.Tramos.push_back({Desde, Eje, Hasta, Eje, MedioAncho});
				}
				if (!Destino) continue;

				Calle.AparcamientoRegulado = P.E.Poblacion >= 20000 && P.Anio >= 1990;
				// Line, block and orientation all enter the seed, so the two streets that share a
				// line and block number but run across each other get different parking.
				Calle.SemillaDeAparcamiento =
					mezcla64(P.Clave ^ ((((como_u64(B.Linea) * 65536u) ^ como_u64(B.Bloque)) * 16u + (B.O == 0 ? 1u : 0u)) + 1u));
				Calle.Dia = P.E.Paso * 30;
				// The list is reused for the four edges and must be emptied, or the cars of one
				// street would be added again with the next. Without detail it is never filled,
				// and neither cars nor starting places are recorded.
				Huecos.clear();
				pavimentar_calle(P.M, Calle, P.Suelo, Malla.Lejos, *Destino, Malla.CuentasDeCalles, &Malla.Asfalto, Detalle ? &Huecos : nullptr);
				for (const CocheAparcado& C : Huecos)
					Malla.CochesAparcados.push_back({C.X, C.Y, P.Suelo(C.X, C.Y) + 12, C.Rumbo, C.Variante, modelo_aparcado(P, C.X, C.Y)});
				Malla.CuentaDeCochesEnCalle += int32_t(Huecos.size());
				if (!Huecos.empty()) Malla.IniciosDeAparcamiento.push_back({Huecos[0].X, Huecos[0].Y, P.Suelo(Huecos[0].X, Huecos[0].Y), Huecos[0].Rumbo});
			}
		}

		void solar_vacante(MallaMunicipio& Malla, const PreparacionDeLaMalla& P, size_t I, const LimitesDeSolar& L, float G, geo::MallaGeo& Destino,
		                   float CX, float CY, bool Detalle)
		{
			const ColoresDelMunicipio& C = P.Colores;
			// The hash depends only on the town key and the plot number, so a plot keeps its kind
			// between builds: one in three residues gives a car park. The others hold four walled
			// plots while the town is below 10000 inhabitants and a fenced court from then on.
			const uint64_t H = mezcla64(mezcla64(P.Clave ^ (uint64_t(I) * 256u)) ^ 0xa9a2ca11u);
			if (H % 3 != 0 && P.E.Poblacion >= 10000)
			{
				const uint32_t V0 = Destino.NumVertices();
				Destino.Caja({L.Oeste, L.Sur, G - 20}, {L.Este, L.Norte, G + 18}, C.Piedra);
				marcar_superficie(Destino, V0, Sup::Baldosa);
				const uint32_t V1 = Destino.NumVertices();
				Destino.Caja({L.Oeste + 200, L.Sur + 200, G + 18}, {L.Este - 200, L.Norte - 200, G + 24}, C.Arena);
				marcar_superficie(Destino, V1, Sup::Arena);
				// The far fence starts at 160 because it is 10 thick, which leaves the same 150
				// margin on both sides.
				for (const float Y : {L.Sur + 150, L.Norte - 160}) Destino.Caja({L.Oeste + 150, Y, G}, {L.Este - 150, Y + 10, G + 180}, C.Valla);
				for (const float X : {L.Oeste + 150, L.Este - 160}) Destino.Caja({X, L.Sur + 150, G}, {X + 10, L.Norte - 150, G + 180}, C.Valla);
				Malla.CuentaDePistas += 1;
			}
			else if (H % 3 != 0)
			{
				const uint32_t V0 = Destino.NumVertices();
				Destino.Caja({L.Oeste, L.Sur, G - 20}, {L.Este, L.Norte, G + 18}, C.Piedra);
				marcar_superficie(Destino, V0, Sup::Baldosa);
				const float X0 = L.Oeste + 150, X1 = L.Este - 150, Y0 = L.Sur + 150, Y1 = L.Norte - 150;
				const float XM = (X0 + X1) / 2, YM = (Y0 + Y1) / 2;
				// Quarters in the order south-west, south-east, north-west, north-east. The
				// southern pair opens south and the northern pair north, so that each gate faces a
				// street and not another plot.
				for (uint64_t K = 0; K < 4; ++K)
				{
					// One hash per quarter decides wall colour, gate colour and shed from
					// different remainders and bits; with the shed, two residues of five give one.
					const uint64_t Q = mezcla64(P.Clave ^ (uint64_t(I) * 4096u) ^ (K * 20973u));
					SolarTapiado T;
					T.Oeste = K % 2 == 0 ? X0 : XM, T.Este = K % 2 == 0 ? XM : X1;
					T.Sur = K < 2 ? Y0 : YM, T.Norte = K < 2 ? YM : Y1;
					T.Base = G + 18;
					T.PuertaAlSur = K < 2;
					T.TapiaClara = Q % 3 != 0;
					T.PuertaVerde = P.Anio >= 1975 && !(Q & 16u);
					T.Cobertizo = (Q >> 8) % 5 < 2;
					solar_tapiado(Destino, T);
					Malla.CuentasDeTapias[T.Cobertizo ? 1 : 0] += 1;
					// The gate's side of the plot, with a direction pointing out of it.
					Malla.PuntosDeTapia.push_back({(T.Oeste + T.Este) / 2, K < 2 ? T.Sur : T.Norte, G + 18, 0, K < 2 ? -1.f : 1.f});
				}
			}
			else
			{
				const DistribucionDeAparcamiento D =
					distribuir_aparcamiento(L.Oeste, L.Este, L.Sur, L.Norte, mezcla64(P.Clave ^ uint64_t(I)), P.Anio, int64_t(P.E.Poblacion), P.E.Paso * 30);
				const auto [Marcas, Fijos] = malla_de_aparcamiento(D, P.Suelo);
				Malla.Pintura.AnadirPieza(Marcas, {}, 0);
				Destino.AnadirPieza(Fijos, {}, 0);
				// Cars are placed only near the player, but the counts below take in every bay, so
				// the totals do not depend on where the player stands.
				if (Detalle)
					for (const PlazaDeAparcamiento& Pl : D.Plazas)
						if (Pl.Ocupada)
							Malla.CochesAparcados.push_back({Pl.X, Pl.Y, P.Suelo(Pl.X, Pl.Y) + 12, Pl.Rumbo, Pl.Variante, modelo_aparcado(P, Pl.X, Pl.Y)});
				Malla.CentrosDeAparcamiento.push_back({CX, CY, P.Suelo(CX, CY)});
				Malla.CuentaDeAparcamientos += 1;
				Malla.CuentaDePlazas += int32_t(D.Plazas.size());
			}
		}

		// Storeys of a house group's building class, as the plan draws them.
		constexpr int32_t PlantasPorClase[5][2] = {{3, 6}, {5, 9}, {1, 2}, {1, 4}, {1, 2}};

		// Builds the houses around one block. Each of the four edges is shared out among groups of
		// people, and each group becomes a box as wide as its share, with a roof and, up to a
		// distance D of 60000, a detailed front. Street plates and shops need D within 40000 and a
		// class other than 4.
		void casas_del_solar(MallaMunicipio& Malla, const PreparacionDeLaMalla& P, size_t I, const SolarDelPlan& S, const LimitesDeSolar& L,
		                     float G, float Base, float D, int32_t Plantas, geo::MallaGeo& Destino)
		{
			const ColoresDelMunicipio& C = P.Colores;
			const int32_t Fila = S.Clase == 1 ? 2 : 1;
			const int32_t AnoDelPlan = I < P.AnosDePlan.size() ? P.AnosDePlan[I] : 0;
			int32_t AnoDeLasCasas;
			// A plan year after 1996 dates the houses one year later. Otherwise classes 0 and 4
			// count as 1900, and the rest grow newer outwards by 6 years a ring: ring 3 gives
			// 1973, and ring 7 would give 1997 but stops at 1995.
			if (AnoDelPlan > 1996) AnoDeLasCasas = AnoDelPlan + 1;
			else if (S.Clase == 0 || S.Clase == 4) AnoDeLasCasas = 1900;
			else AnoDeLasCasas = int32_t(std::min<int64_t>(1995, 1955 + 6 * std::max(std::abs(int64_t(S.X)), std::abs(int64_t(S.Y)))));
			const bool ConLocales = D <= 40000 && S.Clase != 4;

			if (D <= 60000)
			{
				// The pavements around the block.
				const uint32_t V0 = Destino.NumVertices();
				// The southern and northern strips include the corners, and the other two run only
				// between them, so no paving overlaps.
				Destino.Caja({L.Oeste - 220, L.Sur - 220, G - 20}, {L.Este + 220, L.Sur, G + 15}, C.Piedra);
				Destino.Caja({L.Oeste - 220, L.Norte, G - 20}, {L.Este + 220, L.Norte + 220, G + 15}, C.Piedra);
				Destino.Caja({L.Oeste - 220, L.Sur, G - 20}, {L.Oeste, L.Norte, G + 15}, C.Piedra);
				Destino.Caja({L.Este, L.Sur, G - 20}, {L.Este + 220, L.Norte, G + 15}, C.Piedra);
				marcar_superficie(Destino, V0, Sup::Baldosa);
				const geo::MallaGeo& Poste = malla_de_poste_urbano();
				// Posts stand along the southern and western pavements only. An edge of 9000 gets
				// four, at 400, 2900, 5400 and 7900. They go into the far mesh even when the block
				// itself is in the near one.
				for (float A = 400; A < L.Este - L.Oeste; A += 2500)
				{
					Malla.Lejos.AnadirPieza(Poste, {L.Oeste + A, L.Sur - 180, G + 15}, -90);
					Malla.Farolas.push_back(lampara_de_poste_urbano(L.Oeste + A, L.Sur - 180, G + 15, -90));
					Malla.CuentaDePostes += 1;
				}
				for (float A = 400; A < L.Norte - L.Sur; A += 2500)
				{
					Malla.Lejos.AnadirPieza(Poste, {L.Oeste - 180, L.Sur + A, G + 15}, 180);
					Malla.Farolas.push_back(lampara_de_poste_urbano(L.Oeste - 180, L.Sur + A, G + 15, 180));
					Malla.CuentaDePostes += 1;
				}
			}

			// Start corner, direction along the edge and the outward normal of each edge.
			const float Esquinas[4][2] = {{L.Oeste, L.Sur}, {L.Este, L.Sur}, {L.Este, L.Norte}, {L.Oeste, L.Norte}};
			const float Dir[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
			const geo::Vector3f Normal[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
			std::vector<GrupoDePersonas> Grupos;
			for (int32_t K = 0; K < 4; ++K)
			{
				// The edges run anticlockwise from the south-west corner: even K goes along X and
				// odd K along Y.
				const float Largo = K % 2 == 0 ? L.Este - L.Oeste : L.Norte - L.Sur;
				const float Otro = K % 2 == 0 ? L.Norte - L.Sur : L.Este - L.Oeste;
				Grupos.clear();
				// Seeded by the plan and by the plot's position in the whole world, not by the
				// town key. The 88 must match the divisor used for the widths below.
				repartir_en_grupos(Grupos, SemillaDelPlan, int32_t(P.M.NodoX * 10 + S.X), int32_t(P.M.NodoY * 10 + S.Y), 88, S.Clase, uint64_t(K));
				const float DX = Dir[K][0], DY = Dir[K][1], NX = Normal[K].X, NY = Normal[K].Y;
				float Cursor = 0;
				for (size_t Gi = 0; Gi < Grupos.size(); ++Gi)
				{
					const GrupoDePersonas& Gr = Grupos[Gi];
					const int32_t* Rango = PlantasPorClase[std::min<int32_t>(Gr.Clase, 4)];
					// Storeys are drawn within the range of the group's class, then limited to
					// what the plot has reached and to at least one. Class 0 with a remainder of 2
					// draws 5, but a plot with 4 storeys shows 4.
					const uint64_t R = mezcla_etiquetada(0x4544494600000001ull, SemillaDelPlan, Gr.Id, 0);
					const int32_t Dibujadas = Rango[0] + int32_t(R % uint64_t(Rango[1] - Rango[0] + 1));
					const int32_t Pisos = std::max(1, std::min(Dibujadas, Plantas));
					const float W = Largo * float(Gr.Personas) / 88.f;
					// At most 45 % of the block's other dimension, so rows on opposite edges never
					// meet: 8000 across gives 3600, and from about 8900 the limit of 4000 applies.
					const float Fondo = std::min({4000.f, float(Gr.SegundaCantidad) * 100.f, 0.45f * Otro});
					// 15 is taken off each end, leaving a 30 gap between neighbours.
					const float Desde = Cursor + 15, Hasta = Cursor + W - 15;
					// Moved on before the skip below, so that a group left out leaves an empty
					// stretch and the next house keeps its place. In class 4 only one hash residue
					// in three is built.
					Cursor += W;
					if (S.Clase == 4 && mezcla64(Gr.Id) % 3 != 0) continue;
					// The front on the edge line, the back Fondo inwards.
					const float FX0 = Esquinas[K][0] + DX * Desde, FY0 = Esquinas[K][1] + DY * Desde;
					const float FX1 = Esquinas[K][0] + DX * Hasta, FY1 = Esquinas[K][1] + DY * Hasta;
					const float BX0 = FX0 - NX * Fondo, BY0 = FY0 - NY * Fondo, BX1 = FX1 - NX * Fondo, BY1 = FY1 - NY * Fondo;
					// Two of the edges run backwards, so the corners have to be sorted before they
					// make a box.
					const geo::Vector3f Min{std::min({FX0, FX1, BX0, BX1}), std::min({FY0, FY1, BY0, BY1}), 0};
					const geo::Vector3f Max{std::max({FX0, FX1, BX0, BX1}), std::max({FY0, FY1, BY0, BY1}), 0};
					// Storeys are measured from the ground at the house's own centre, while the
					// walls start at Base, 300 below the ground at the plot's centre, so that they
					// reach down on sloping ground.
					const float Z = P.Suelo((Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2);
					const float Arriba = Z + 300.f * float(Pisos);
					const uint8_t* Muro = PaletaDeMuros[Fila][Gr.Id & 3u];
					const uint32_t V0 = Destino.NumVertices();
					Destino.Caja({Min.X, Min.Y, Base}, {Max.X, Max.Y, Arriba}, geo::color_lineal(Muro[0], Muro[1], Muro[2]));
					marcar_superficie(Destino, V0, Sup::Muro);
					if (D <= 60000)
					{
						// Plates go on the two end houses of the edge. The last one gets its far
						// corner and the reversed direction, so both run inwards from the street
						// corner; an edge with a single group gets both.
						if (ConLocales && (Gi == 0 || Gi + 1 == Grupos.size()))
						{
							const EsquinaDeCalle Esquina{S.X, S.Y, uint8_t(S.Clase != 0)};
							const geo::Vector3f Atras{-DX, -DY, 0};
							if (Gi == 0)
								colocar_placa_de_calle(Malla, P.M, Esquina, K, FX0, FY0, DX, DY, Atras, Z, Pisos, P.Anio, AnoDeLasCasas);
							if (Gi + 1 == Grupos.size())
								colocar_placa_de_calle(Malla, P.M, Esquina, K, FX1, FY1, -DX, -DY, Atras, Z, Pisos, P.Anio, AnoDeLasCasas);
						}
						ContextoDeLocales Contexto;
						if (ConLocales)
						{
							Contexto.Malla = &Malla;
							Contexto.Anio = P.Anio;
							Contexto.AnioDeLasCasas = std::min(AnoDeLasCasas, P.Anio);
							Contexto.Paro = P.E.Paro;
							Contexto.SemillaDelJuego = P.Semilla;
							Contexto.HashDeProvincia = P.HashDeProvincia;
							Contexto.Clave = P.Clave;
							Contexto.Municipio = P.M.Nombre;
							Contexto.Antigua = S.Clase == 0;
							// Twenty numbers per cell along the street: cell -3 with index 5 gives
							// 65.
							Contexto.NumeroDeCasa = int32_t(20 * std::abs(int32_t(K % 2 == 1 ? S.Y : S.X)) + int64_t(Gr.Indice));
							Contexto.Fechas = P.Fechas;
							Contexto.Actividades = &P.Actividades;
							Contexto.LocalesDelJugador = P.Locales;
						}
						fachada_de_casa(Destino, FX0, FY0, FX1, FY1, Normal[K], Z, Pisos, Gr.Id, S.Clase == 1, &Malla.CuentaDeHuecos,
						                ConLocales ? &Contexto : nullptr);
					}
					const uint32_t V1 = Destino.NumVertices();
					// Below four storeys a tiled roof juts out 20 all round; taller houses get a
					// flat slab flush with the walls.
					if (Pisos < 4) Destino.Caja({Min.X - 20, Min.Y - 20, Arriba}, {Max.X + 20, Max.Y + 20, Arriba + 60}, C.Teja);
					else Destino.Caja({Min.X, Min.Y, Arriba}, {Max.X, Max.Y, Arriba + 14}, C.Azotea);
					marcar_superficie(Destino, V1, Pisos < 4 ? Sup::Teja : Sup::Hormigon);
					Malla.CuentaDeCasas += 1;
				}
			}
		}
	}

	// Returns the stretches between Inicio and Fin that no cut covers, in ascending order. With
	// cuts 2000 to 3000 and 2500 to 4000 on a piece from 0 to 10000, the result is 0 to 2000 and
	// 4000 to 10000. Stretches of 100 or less are dropped.
	std::vector<std::pair<float, float>> tramos_libres(std::vector<CorteDeCalle> Cortes, float Inicio, float Fin)
	{
		// Sorts its own copy, so the caller's cuts keep their order.
		std::sort(Cortes.begin(), Cortes.end(), [](const CorteDeCalle& A, const CorteDeCalle& B) { return A.Desde < B.Desde; });
		std::vector<std::pair<float, float>> Libres;
		float Cursor = Inicio;
		for (const CorteDeCalle& C : Cortes)
		{
			const float Hasta = std::min(C.Desde, Fin);
			if (Hasta - Cursor > 100) Libres.push_back({Cursor, Hasta});
			// Taking the maximum keeps a short cut inside a longer one from moving the cursor
			// back.
			Cursor = std::max(Cursor, C.Hasta);
		}
		if (Fin - Cursor > 100) Libres.push_back({Cursor, Fin});
		return Libres;
	}

	namespace
	{
		// What stands on plot I, as the plot pass reads it.
		struct LoDelSolar
		{
			int32_t Plantas = 0, Obra = -1;
			bool Vacante = false, EnObras = false, FijoInterior = false;
			// A plot with none of these gets neither mesh nor streets. Both passes below ask this
			// same question, which keeps their street lists alike.
			bool EnLaMalla() const { return Plantas != 0 || Obra >= 0 || Vacante || EnObras || FijoInterior; }
		};
		LoDelSolar lo_del_solar(const PreparacionDeLaMalla& P, size_t I)
		{
			const EstadoMunicipio& E = P.E;
			const SolarDelPlan& S = P.Plan.Solares[I];
			LoDelSolar R;
			R.Plantas = I < E.Ocupacion.size() ? E.Ocupacion[I] : 0;
			const uint8_t Estado = I < E.EstadoDeParcela.size() ? E.EstadoDeParcela[I] : 0;
			// Read without a range check, unlike the two state arrays, so ObraDeSolar needs an
			// entry for every plot; a negative one means no works.
			R.Obra = P.ObraDeSolar[I];
			// States 3 and 2 count only while the plot has no storeys and no works, so a leftover
			// state cannot hide a building.
			R.Vacante = R.Plantas == 0 && R.Obra < 0 && Estado == 3;
			R.EnObras = R.Plantas == 0 && R.Obra < 0 && Estado == 2;
			R.FijoInterior = S.Fija != 0 && std::max(std::abs(int64_t(S.X)), std::abs(int64_t(S.Y))) * 100000 <= P.RadioConstruido;
			return R;
		}
	}

	// Fills only the street lists, with the plot order and filter of pasada_de_solares, for
	// callers that have no use for the mesh.
	void calles_de_los_solares(MallaMunicipio& Malla, const PreparacionDeLaMalla& P)
	{
		for (size_t I = 0; I < P.Plan.Solares.size(); ++I)
		{
			const SolarDelPlan& S = P.Plan.Solares[I];
			if (lo_del_solar(P, I).EnLaMalla() && P.Vista.Vistos.count({S.X, S.Y})) calles_del_solar(Malla, P, S, nullptr, false);
		}
	}

	// Goes through the plots once, lays ground and streets, then draws exactly one kind of content
	// for each. The order of the branches matters: public buildings come first, then fixed inner
	// plots, works in state 2, vacant plots, houses, class 2 sheds and finally buildings under
	// construction.
	void pasada_de_solares(MallaMunicipio& Malla, const PreparacionDeLaMalla& P)
	{
		const ColoresDelMunicipio& C = P.Colores;
		const EstadoMunicipio& E = P.E;
		for (size_t I = 0; I < P.Plan.Solares.size(); ++I)
		{
			const SolarDelPlan& S = P.Plan.Solares[I];
			const LoDelSolar Lo = lo_del_solar(P, I);
			if (!Lo.EnLaMalla()) continue;
			const int32_t Plantas = Lo.Plantas, Obra = Lo.Obra;
			const bool Vacante = Lo.Vacante, EnObras = Lo.EnObras, FijoInterior = Lo.FijoInterior;

			const float X0 = float(S.X) * 10000.f, Y0 = float(S.Y) * 10000.f, CX = X0 + 5000, CY = Y0 + 5000;
			// Distance from the player to the plot's centre. It decides between the near and far
			// mesh, and separately whether the plot gets full detail.
			const float D = float(std::hypot(double(CX) - P.JugadorX, double(CY) - P.JugadorY));
			geo::MallaGeo& Destino = D <= P.RadioCercano ? Malla.Cerca : Malla.Lejos;
			const bool Detalle = D <= P.RadioDeDetalle;
			const float G = P.Suelo(CX, CY), Base = G - 300;
			LimitesDeSolar L;
			limites_de_solar(L, P.M, S.X, S.Y);

			if (!FijoInterior) parche_de_suelo(Malla, P, X0, Y0, EnObras);
			if (P.Vista.Vistos.count({S.X, S.Y})) calles_del_solar(Malla, P, S, &Destino, Detalle);

			// Uses are trusted only when the array matches the plan in length. A plot still under
			// construction falls through to the last branch.
			if (E.UsoDeParcela.size() == P.Plan.Solares.size() && E.UsoDeParcela[I] != 0 && Plantas > 0 && Obra < 0)
			{
				const TipoDeEdificioPublico Tipo = E.UsoDeParcela[I];
				fachada_de_edificio_publico(Destino, Tipo, L.Oeste, L.Este, L.Sur, L.Norte, G, Base);
				if (D <= 40000)
					rotulos_de_edificio_publico_en_malla(Malla, Tipo, L.Oeste, L.Este, L.Sur, L.Norte, G, P.Anio, P.M.Nombre, mezcla64(P.Clave ^ uint64_t(I)),
					                                     &P.Actividades);
				// These two types also work as premises, so they are registered in Locales with a
				// seed of their own.
				if (Tipo == 7 || Tipo == 8)
				{
					LocalSituado Situado;
					Situado.Semilla = mezcla64(P.Clave ^ (uint64_t(I) + 36977u));
					crear_local(Situado.Local, Tipo == 7 ? 41 : 42, P.Anio, Situado.Semilla, P.M.Nombre);
					Situado.Posicion = {CX, L.Sur - 30, G};
					Situado.Frente = {0, -1, 0};
					// Its signboard over the door, as a shop front's stands over its window: 1.5 out of
					// the door frame (14 out of the wall, 280 high) and clear of it.
					DescripcionDeRotulo Letrero;
					// The sign is described before Situado is moved into the list further down.
					describir_entidad(Letrero, Situado.Local);
					Malla.Rotulos.emplace_back();
					rotulo_de_texto(Malla.Rotulos.back(), std::move(Letrero), {CX, L.Sur - 15.5f, G + 310}, {0, -1, 0}, 220, 46, false);
					Malla.Locales.push_back(std::move(Situado));
				}
				Malla.CuentaDeEdificiosPublicos += 1;
			}
			else if (FijoInterior)
			{
				// Nothing is drawn on a fixed inner plot; it is only counted, and only in phase 3
				// of the bypass.
				if (E.Variante.Fase == 3) Malla.CuentaDeSolaresFijos += 1;
			}
			else if (EnObras)
			{
				Destino.Caja({CX - 250, CY - 120, G}, {CX + 250, CY + 120, G + 260}, C.Maquina);
				Destino.Caja({CX + 250, CY - 30, G + 150}, {CX + 700, CY + 30, G + 210}, C.Maquina);
				Malla.CuentaDeObras += 1;
			}
			else if (Vacante) solar_vacante(Malla, P, I, L, G, Destino, CX, CY, Detalle);
			else if (Obra < 0 && S.Clase != 2)
			{
				if (!Detalle)
				{
					// Far from the player the four rows of houses become one closed ring, with the
					// same depth limits as the real ones, and count as four houses.
					const float V = std::min(0.45f * (L.Este - L.Oeste), 4000.f), Arriba = G + 300.f * float(Plantas);
					const uint8_t* Muro = PaletaDeMuros[S.Clase == 1 ? 2 : 1][mezcla64(P.Clave ^ uint64_t(I)) & 3u];
					const geo::ColorLineal Color = geo::color_lineal(Muro[0], Muro[1], Muro[2]);
					const uint32_t V0 = Destino.NumVertices();
					MallaMunicipio::Anillo(Destino, L.Oeste, L.Sur, L.Este, L.Norte, V, Base, Arriba, Color);
					marcar_superficie(Destino, V0, Sup::Muro);
					Malla.CuentaDeCasas += 4;
				}
				else casas_del_solar(Malla, P, I, S, L, G, Base, D, Plantas, Destino);
			}
			else if (Obra < 0)
			{
				// Class 2 plots hold one large shed. Its roof juts out 50 past the walls, and the
				// sign hangs 4 in front of the southern one.
				const uint32_t V0 = Destino.NumVertices();
				Destino.Caja({L.Oeste + 500, L.Sur + 500, Base}, {L.Este - 500, L.Norte - 500, G + 850}, C.ParedDeNave);
				marcar_superficie(Destino, V0, Sup::Hormigon);
				const uint32_t V1 = Destino.NumVertices();
				Destino.Caja({L.Oeste + 450, L.Sur + 450, G + 850}, {L.Este - 450, L.Norte - 450, G + 950}, C.TejadoDeNave);
				marcar_superficie(Destino, V1, Sup::Galvanizado);
				if (D <= 40000)
				{
					Malla.Rotulos.emplace_back();
					rotulo_de_texto(Malla.Rotulos.back(), rotulo_de_empresa(mezcla64(P.Clave ^ (uint64_t(I) * 81u)), P.Anio, P.M.Nombre),
					                {CX, L.Sur + 496, G + 690}, {0, -1, 0}, 900, 120, false);
				}
				Malla.CuentaDeCasas += 1;
			}
			else
			{
				const ObraMunicipal& O = E.Obras[size_t(Obra)];
				// A duration of zero is taken as 1 to avoid dividing by it, and works past their
				// term stay at full height.
				const float Avance = std::clamp(float(O.Transcurrido) / float(std::max(1, O.Duracion)), 0.f, 1.f);
				// With 6 storeys planned and 3 of 12 steps done the block stands 1.5 storeys, or
				// 450 high; it never shows less than one storey.
				const float Altura = G + 300.f * std::max(1.f, float(O.Nivel) * Avance);
				const uint32_t V0 = Destino.NumVertices();
				Destino.Caja({L.Oeste + 400, L.Sur + 400, Base}, {L.Este - 400, L.Norte - 400, Altura}, O.Parada ? C.ObraParada : C.Obra);
				marcar_superficie(Destino, V0, Sup::Hormigon);
				Malla.CuentaDeBloques += 1;
				// A halted site loses its crane and changes colour. A running one has the crane
				// top 1500 above the finished height, so the building never outgrows it.
				if (!O.Parada)
				{
					const float Z = P.Suelo(CX, CY), Cima = Z + 300.f * float(O.Nivel) + 1500;
					Destino.Caja({CX - 40, CY - 40, Z}, {CX + 40, CY + 40, Cima}, C.Grua);
					Destino.Caja({CX - 1000, CY - 30, Cima - 120}, {CX + 3000, CY + 30, Cima}, C.Grua);
					Malla.CuentaDeGruas += 1;
				}
			}
		}
	}
}
