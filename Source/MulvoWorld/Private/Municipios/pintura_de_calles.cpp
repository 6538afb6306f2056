/*
 * Draws the markings and street furniture of a stretch of street as strips and boxes laid on the
 * terrain. Pintar gathers the stretch into a ConstructorDePintura and chooses by the profile's
 * type what to draw; the helpers work in distances along and across the street, which Punto turns
 * into world coordinates. Strips go through franja_sobre_el_terreno into a mesh, boxes through
 * CajaEnCalle into Solidos, and Cuentas tallies marks and trees. Distant streets get only their
 * pedestrian surface or median, in coarser pieces. franjas_a_los_lados paves the two halves of a
 * roadway with the same strips.
 */
#include "Municipios/pintura_de_calles.h"

#include "Calendario/reloj.h"
#include "RedVial/flecha_de_direccion.h"
#include "Geo/malla_geo.h"
#include "Geo/azar.h"
#include "Geo/tramos_rectos.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::color_lineal;

		constexpr ColorLineal BlancoDePintura{0.93f, 0.93f, 0.90f, 1.f};
		constexpr geo::Vector3f Arriba{0, 0, 1};

		// The lanes of an avenue: dashed lane lines between the lanes, a solid edge line outside.
		void marcas_de_carril(const ConstructorDePintura& P, int32_t Carriles, float Carril, float Mediana, CuentasDeCalles& Cuentas)
		{
			for (const float S : {-1.f, 1.f})
			{
				for (int32_t J = 1; J < Carriles; ++J)
				{
					// Offsets count from the median's edge. With a Mediana of 200 and lanes of
					// 350, two lanes put the dashed line at 550 and the solid edge at 900 on both
					// sides.
					const float C = (float(J) * Carril + Mediana) * S;
					// Dashes of 300 with gaps of 500; the last one is cut at the end of the
					// stretch.
					for (float A = P.Desde; A < P.Hasta; A += 800.f)
					{
						franja_sobre_el_terreno(P, A, std::min(A + 300.f, P.Hasta), C - 5.f, C + 5.f, BlancoDePintura, 14.f, false);
						Cuentas[8] += 1;
					}
				}
				const float C = (float(Carriles) * Carril + Mediana) * S;
				franja_sobre_el_terreno(P, P.Desde, P.Hasta, C - 5.f, C + 5.f, BlancoDePintura, 14.f, false);
				Cuentas[8] += 1;
			}
		}

		void railes_y_catenaria(const ConstructorDePintura& P)
		{
			const ColorLineal Rail = color_lineal(150, 150, 156);
			// Two tracks centred 175 either side of the middle, with rails 144 apart.
			for (const float Via : {-175.f, 175.f})
				for (const float C : {Via - 72.f, Via + 72.f})
					for (float A = P.Desde; A < P.Hasta - 1.f; A += 500.f)
					{
						const float B = std::min(A + 500.f, P.Hasta);
						// The height is taken at the middle of each piece, so rails follow the
						// ground in level steps of 500.
						const float G = P.Altura((A + B) * 0.5f, C);
						P.CajaEnCalle(A, B, C - 4.f, C + 4.f, G + 6.f, G + 12.f, Rail);
					}
			const ColorLineal Poste = color_lineal(70, 74, 78);
			for (float A = P.Desde + 300.f; A < P.Hasta - 100.f; A += 3000.f)
			{
				const float G = P.Altura(A, 0.f);
				P.CajaEnCalle(A - 12.f, A + 12.f, -12.f, 12.f, G + 6.f, G + 700.f, Poste);
				// The arm reaches 260 to each side, just past the outer rails, whose far edge is
				// at 251.
				P.CajaEnCalle(A - 6.f, A + 6.f, -260.f, 260.f, G + 640.f, G + 652.f, Poste);
			}
		}

		// One-way traffic runs towards +along on lines 0 and 1 modulo 4, towards -along on the others.
		int32_t sentido_de_la_direccion_unica(int64_t Linea) { return ((Linea % 4) + 4) % 4 <= 1 ? 1 : -1; }
	}

	geo::Vector2f ConstructorDePintura::Punto(float A, float C) const
	{
		// With orientation 0 the street runs along X; otherwise it runs along Y and the two
		// coordinates swap.
		return Orientacion == 0 ? geo::Vector2f{A, CoordenadaDeLinea + C} : geo::Vector2f{CoordenadaDeLinea + C, A};
	}

	float ConstructorDePintura::Altura(float A, float C) const
	{
		const geo::Vector2f P = Punto(A, C);
		return Suelo(P.X, P.Y);
	}

	void ConstructorDePintura::CajaEnCalle(float A0, float A1, float C0, float C1, float Z0, float Z1, const geo::ColorLineal& Color) const
	{
		const geo::Vector2f P = Punto(A0, C0), Q = Punto(A1, C1);
		// The corners are sorted per axis, so callers may give either pair of limits in any order.
		Solidos.Caja({std::min(P.X, Q.X), std::min(P.Y, Q.Y), Z0}, {std::max(P.X, Q.X), std::max(P.Y, Q.Y), Z1}, Color);
	}

	// Positions along the street at which a strip gets corners. From 0 to 1200 at factor 1 they
	// are 0, 500, 1000 and 1200.
	std::vector<float> estaciones_de_franja(const ConstructorDePintura& P, float Desde, float Hasta, const std::vector<float>& Lineas)
	{
		const float Paso = 500.f * P.FactorDePaso;
		std::vector<float> Estaciones{Desde};
		for (float A = Desde; A < Hasta - 1.f;)
		{
			A = std::min(A + Paso, Hasta);
			Estaciones.push_back(A);
		}
		if (Lineas.empty()) return Estaciones;
		std::vector<std::vector<float>> Alturas(Lineas.size());
		for (size_t L = 0; L < Lineas.size(); ++L)
			for (const float A : Estaciones) Alturas[L].push_back(P.Altura(A, Lineas[L]));
		std::vector<float> Rectas;
		// Keeps only the stations needed for the ground's height along all the lines given, so
		// flat streets use few quads. The call returns indices, turned back into positions here.
		for (const int32_t I : geo::muestras_en_tramos_rectos(Estaciones, Alturas, geo::ToleranciaDeTramosSobreElSuelo)) Rectas.push_back(Estaciones[size_t(I)]);
		return Rectas;
	}

	void franja_sobre_el_terreno(const ConstructorDePintura& P, float Desde, float Hasta, float C0, float C1, const geo::ColorLineal& Color,
	                             float Elevacion, bool EnElAsfalto, const std::vector<float>* Estaciones)
	{
		// A strip of length 1 or less draws nothing; with a single station there would be no quad
		// anyway.
		if (Desde >= Hasta - 1.f) return;
		geo::MallaGeo& M = EnElAsfalto ? P.Asfalto : P.Pintura;
		// The asphalt's texture follows the world, so a long quad over straight ground shows what its steps
		// showed; paint stretches its texture over each quad, which keeps its steps.
		std::vector<float> Propias;
		if (!Estaciones)
		{
			Propias = estaciones_de_franja(P, Desde, Hasta, EnElAsfalto ? std::vector<float>{C0, C1} : std::vector<float>{});
			Estaciones = &Propias;
		}
		const geo::Vector2f Primera = P.Punto(Desde, C0);
		// Takes whole tiles off the texture coordinates. They stay small far from the origin, and
		// neighbouring strips still match, since only whole numbers are removed.
		const float U0 = std::floor(Primera.X / 175.f), V0 = std::floor(Primera.Y / 175.f);
		// Each corner is sampled once: a quad's far edge is the next quad's near edge.
		const auto esquina = [&P, Elevacion](float A, float C) {
			const geo::Vector2f Q = P.Punto(A, C);
			return geo::Vector3f{Q.X, Q.Y, P.Suelo(Q.X, Q.Y) + Elevacion};
		};
		geo::Vector3f Cerca0 = esquina(Desde, C0), Cerca1 = esquina(Desde, C1);
		for (size_t K = 1; K < Estaciones->size(); ++K)
		{
			const float Siguiente = (*Estaciones)[K];
			const geo::Vector3f Lejos0 = esquina(Siguiente, C0), Lejos1 = esquina(Siguiente, C1);
			const geo::Vector3f Esquinas[4] = {Cerca0, Lejos0, Lejos1, Cerca1};
			static constexpr geo::Vector2f UVsDePintura[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
			uint32_t V[4];
			// Quads share no vertices: paint restarts its texture on each one, so the same corner
			// needs different coordinates in the next.
			for (int32_t I = 0; I < 4; ++I)
			{
				const geo::Vector3f& Pos = Esquinas[I];
				V[I] = EnElAsfalto ? M.Vertice(Pos, {Pos.X / 175.f - U0, Pos.Y / 175.f - V0}, geo::Blanco) : M.Vertice(Pos, UVsDePintura[I], Color);
			}
			M.Triangulo(V[0], V[1], V[2], Arriba);
			M.Triangulo(V[0], V[2], V[3], Arriba);
			Cerca0 = Lejos0;
			Cerca1 = Lejos1;
		}
	}

	void franjas_a_los_lados(const ConstructorDePintura& P, float Desde, float Hasta, float MedioAncho)
	{
		if (Hasta - Desde <= 1.f) return;
		const ColorLineal Asfalto = color_lineal(82, 82, 84);
		// A caller may pass one mesh for both uses, as Pintar does. The roadway then counts as
		// paint: flat colour, and stations at every step.
		const bool EnElAsfalto = &P.Asfalto != &P.Pintura;
		// Both halves on the same stations, so that they meet along the middle corner to corner.
		const std::vector<float> Estaciones =
		    estaciones_de_franja(P, Desde, Hasta, EnElAsfalto ? std::vector<float>{-MedioAncho, 0.f, MedioAncho} : std::vector<float>{});
		if (P.PavimentarNegativa) franja_sobre_el_terreno(P, Desde, Hasta, -MedioAncho, 0.f, Asfalto, 12.f, EnElAsfalto, &Estaciones);
		if (P.PavimentarPositiva) franja_sobre_el_terreno(P, Desde, Hasta, 0.f, MedioAncho, Asfalto, 12.f, EnElAsfalto, &Estaciones);
	}

	void ConstructorDePintura::Bordillo(float C0, float C1, float Alto, const geo::ColorLineal& Color) const
	{
		// Distant streets use pieces five times longer.
		const float Pieza = FactorDePaso > 1.f ? 2500.f : 500.f;
		for (float A = Desde; A < Hasta - 1.f; A += Pieza)
		{
			const float B = std::min(A + Pieza, Hasta);
			// One height per piece, taken at its centre. The box goes 20 into the ground so that
			// its lower end shows no gap: over pieces of 500 that covers slopes up to 8%.
			const float G = Altura((A + B) * 0.5f, (C0 + C1) * 0.5f);
			CajaEnCalle(A, B, C0, C1, G - 20.f, G + Alto, Color);
		}
	}

	void ConstructorDePintura::Arboles(float C, CuentasDeCalles& Cuentas) const
	{
		const ColorLineal Tronco = color_lineal(110, 80, 50), Copa = color_lineal(80, 140, 70);
		// Trees keep far enough from both ends for a crown, 170 to each side, to stay within the
		// stretch.
		for (float A = Desde + 400.f; A < Hasta - 200.f; A += 800.f)
		{
			const float G = Altura(A, C);
			CajaEnCalle(A - 18.f, A + 18.f, C - 18.f, C + 18.f, G + 15.f, G + 320.f, Tronco);
			// The crown starts 20 below the top of the trunk, so the two overlap.
			CajaEnCalle(A - 170.f, A + 170.f, C - 170.f, C + 170.f, G + 300.f, G + 560.f, Copa);
			Cuentas[9] += 1;
		}
	}

	void ConstructorDePintura::Flechas(float C, int32_t Sentido, CuentasDeCalles& Cuentas) const
	{
		std::vector<std::vector<PuntoPlano>> Poligonos;
		for (float A = Desde + 600.f; A < Hasta - 600.f; A += 3000.f)
		{
			// For traffic running backwards the origin moves 500 ahead and the direction turns
			// round.
			flecha_de_direccion(Poligonos, {Sentido > 0 ? A : A + 500.f, C}, {Sentido > 0 ? 1.0 : -1.0, 0.0}, 1, 500.0);
			for (const std::vector<PuntoPlano>& Poligono : Poligonos)
			{
				// Taken before the polygon's points are added, as the triangles below fan out from
				// this first vertex. The fan fits convex polygons.
				const uint32_t Primero = Pintura.NumVertices();
				for (const PuntoPlano& Q : Poligono)
				{
					const geo::Vector2f XY = Punto(float(Q.X), float(Q.Y));
					Pintura.Vertice({XY.X, XY.Y, Suelo(XY.X, XY.Y) + 14.f}, {0, 0}, BlancoDePintura);
				}
				for (uint32_t I = 1; I + 1 < uint32_t(Poligono.size()); ++I) Pintura.Triangulo(Primero, Primero + I, Primero + I + 1, Arriba);
			}
			Cuentas[8] += 1;
		}
	}

	void ConstructorDePintura::Linea(float C, float Trazo, float Hueco, CuentasDeCalles& Cuentas) const
	{
		// Without a gap the line is continuous and Trazo is not used.
		if (Hueco > 0.f)
		{
			for (float A = Desde; A < Hasta; A += Trazo + Hueco)
			{
				franja_sobre_el_terreno(*this, A, std::min(A + Trazo, Hasta), C - 5.f, C + 5.f, BlancoDePintura, 14.f, false);
				Cuentas[8] += 1;
			}
			return;
		}
		franja_sobre_el_terreno(*this, Desde, Hasta, C - 5.f, C + 5.f, BlancoDePintura, 14.f, false);
		Cuentas[8] += 1;
	}

	void ConstructorDePintura::PasoDeCebra(float En, int32_t Sentido, float MedioAncho, CuentasDeCalles& Cuentas) const
	{
		// The crossing is 400 deep and extends from En in the sense of Sentido, so both ends of a
		// street can give their own edge.
		const float A0 = Sentido > 0 ? En : En - 400.f;
		// Bars of 50 every 100. A half width of 400 gives 8 bars, from -350 to 400, and the whole
		// crossing counts as one mark.
		for (float C = 50.f - MedioAncho; C + 50.f <= MedioAncho; C += 100.f)
			franja_sobre_el_terreno(*this, A0, A0 + 400.f, C, C + 50.f, BlancoDePintura, 14.f, false);
		Cuentas[8] += 1;
	}

	void TramoDePintura::Pintar(float Desde, float Hasta, bool ManzanaEntera, bool CebraAlPrincipio, bool CebraAlFinal)
	{
		const ConstructorDePintura P{Pintura, Solidos, Pintura, Suelo, Calle.Linea, Calle.Orientacion, Calle.Manzana, Calle.PavimentarNegativa,
			Calle.PavimentarPositiva, Calle.Cerca, Calle.Cortes, Calle.AparcamientoRegulado, Calle.SemillaDeAparcamiento, Calle.Dia,
			Desde, Hasta, float(Calle.Linea) * 10000.f, Calle.Cerca ? 1.f : 10.f};
		const uint8_t T = Perfil.Tipo;
		const float HW = Perfil.MedioAnchoDeCalle, Carril = Perfil.AnchoDeCarril;
		const ColorLineal Mediana4y5 = color_lineal(96, 140, 74), Mediana6 = color_lineal(104, 150, 82), Barrera = color_lineal(186, 182, 172);
		const auto superficie_peatonal = [&]
		{
			// A pedestrian street painted as a whole block covers it from end to end, beyond the
			// limits of the stretch.
			franja_sobre_el_terreno(P, ManzanaEntera ? InicioDeManzana : Desde, ManzanaEntera ? FinDeManzana : Hasta, -HW, HW,
				color_lineal(196, 184, 160), 13.f, false);
		};

		if (!Calle.Cerca)
		{
			switch (T)
			{
			case 0: superficie_peatonal(); break;
			case 4: case 5: P.Bordillo(-Mediana, Mediana, 18.f, Mediana4y5); break;
			case 6: P.Bordillo(-Mediana, Mediana, 6.f, Mediana6); break;
			case 7: P.Bordillo(-30.f, 30.f, 80.f, Barrera); break;
			default: break;
			}
			return;
		}

		switch (T)
		{
		case 0:
		{
			superficie_peatonal();
			const ColorLineal Bolardo = color_lineal(60, 62, 64);
			// A row of bollards 60 inside each end of the stretch, one every 150 across.
			for (const float A : {Desde + 60.f, Hasta - 60.f})
				for (float C = 80.f - HW; C < HW; C += 150.f)
				{
					const float G = P.Altura(A, C);
					P.CajaEnCalle(A - 9.f, A + 9.f, C - 9.f, C + 9.f, G, G + 90.f, Bolardo);
				}
			break;
		}
		case 1: P.Linea(0.f, 300.f, 500.f, Cuentas); break;
		case 2:
			// A single lane centred on the street, so its edges lie half a lane to each side.
			P.Linea(-Carril / 2.f, 0.f, 0.f, Cuentas);
			P.Linea(Carril / 2.f, 0.f, 0.f, Cuentas);
			P.Flechas(0.f, sentido_de_la_direccion_unica(Calle.Linea), Cuentas);
			break;
		case 3:
			// A double line in the middle, then a dashed and a solid line per side: two lanes each
			// way.
			P.Linea(-10.f, 0.f, 0.f, Cuentas);
			P.Linea(10.f, 0.f, 0.f, Cuentas);
			for (const float S : {-1.f, 1.f})
			{
				P.Linea(S * Carril, 300.f, 500.f, Cuentas);
				P.Linea(2.f * S * Carril, 0.f, 0.f, Cuentas);
			}
			break;
		case 4: case 5:
			P.Bordillo(-Mediana, Mediana, 18.f, Mediana4y5);
			P.Arboles(0.f, Cuentas);
			marcas_de_carril(P, Perfil.Carriles, Carril, Mediana, Cuentas);
			break;
		case 6:
			P.Bordillo(-Mediana, Mediana, 6.f, Mediana6);
			railes_y_catenaria(P);
			// Two lanes per side whatever Perfil.Carriles holds, unlike the avenues above.
			marcas_de_carril(P, 2, Carril, Mediana, Cuentas);
			break;
		case 7:
			P.Bordillo(-30.f, 30.f, 80.f, Barrera);
			for (const float S : {-1.f, 1.f})
			{
				P.Linea(S * Mediana, 0.f, 0.f, Cuentas);
				P.Linea(S * (Carril + Mediana), 1000.f, 1200.f, Cuentas);
				P.Linea(S * (2.f * Carril + Mediana), 0.f, 0.f, Cuentas);
			}
			break;
		default: break;
		}

		const float Aparcamiento = Perfil.Aparcamiento;
		if (T != 7 && Perfil.ConTrafico && Aparcamiento > 0.f)
		{
			const ColorLineal Color = Calle.AparcamientoRegulado ? color_lineal(0, 74, 140) : color_lineal(236, 236, 230);
			const float A = Desde + 600.f;
			// Places of 500, leaving 600 free at each end. A stretch of 5000 leaves 3800, which
			// gives 7 whole places; a short one may give none or a negative number, skipped below.
			const int32_t Plazas = int32_t(((Hasta - 600.f) - A) * 0.002f);
			const int32_t Dia7 = dia_de_la_semana(Calle.Dia);
			const uint64_t Ocupacion = Dia7 == 6 ? 45 : 75;
			for (const float S : {-1.f, 1.f})
			{
				if (Plazas <= 0) continue;
				const float Raya = (HW - Aparcamiento) * S;
				// Slightly higher than the other paint, at 14.2 against 14, so that the two do not
				// lie in the same plane.
				franja_sobre_el_terreno(P, A, A + 500.f * float(Plazas), Raya - 5.f, Raya + 5.f, Color, 14.2f, false);
				Cuentas[8] += 1;
				// One divider more than places, to close the last one.
				for (int32_t I = 0; I <= Plazas; ++I)
				{
					const float X = A + 500.f * float(I);
					franja_sobre_el_terreno(P, X - 5.f, X + 5.f, HW * S, Raya, Color, 14.2f, false);
				}
				// Without a list to fill, the places are painted but no cars are put in them.
				if (!Coches) continue;
				// On a one-way street both rows face the traffic; otherwise the two sides face
				// opposite ways. With orientation 1 the positive side gets -1, so its heading is
				// 90 + 180 = 270.
				const int32_t Frente = Perfil.SentidoUnico ? sentido_de_la_direccion_unica(Calle.Linea)
				                                           : ((S > 0.f) == (Calle.Orientacion == 1) ? -1 : 1);
				const float Rumbo = (Calle.Orientacion == 1 ? 90.f : 0.f) + (Frente > 0 ? 0.f : 180.f);
				for (int32_t I = 0; I < Plazas; ++I)
				{
					// Hashed from place, day, street and side, so the same cars stand there each
					// time the stretch is drawn on that day.
					const uint64_t R = mezcla64((uint64_t(I) * 0x9E37u) ^ (como_u64(Calle.Dia) << 24) ^ Calle.SemillaDeAparcamiento ^
					                            (S > 0.f ? 165u : 90u));
					// The remainder decides whether the place is taken, 75% of them or 45% on day
					// 6; higher bits of the same number pick one of eight variants.
					if (R % 100 >= Ocupacion) continue;
					const geo::Vector2f Q = P.Punto(A + 500.f * float(I) + 250.f, (HW - Aparcamiento / 2.f) * S);
					Coches->push_back({Q.X, Q.Y, Rumbo, uint8_t((R >> 16) & 7)});
				}
			}
		}

		if (T >= 1 && T <= 6 && Hasta - Desde > 2000.f)
		{
			// Both crossings grow inwards, from 50 to 450 off their end, and the minimum length of
			// 2000 keeps them well apart.
			if (CebraAlPrincipio) P.PasoDeCebra(Desde + 50.f, 1, HW, Cuentas);
			if (CebraAlFinal) P.PasoDeCebra(Hasta - 50.f, -1, HW, Cuentas);
		}
	}
}
