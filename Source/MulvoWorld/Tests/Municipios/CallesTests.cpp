#include "Municipios/calles.h"

#include "Edificios/medidas_de_casa.h"
#include "Geo/malla_geo.h"
#include "Terreno/municipio.h"
#include "Municipios/pintura_de_calles.h"
#include "Geo/tramos_rectos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace mulvo::escena;

namespace
{
	Municipio pueblo(int64_t Clase, int64_t Radio)
	{
		Municipio M;
		M.Clase = Clase;
		M.Radio = Radio;
		M.Nombre = "Villacalles";
		return M;
	}

	// Gently sloping ground, so a strip that ignored the sampler would show.
	const MuestreoDelSuelo Suelo = [](float X, float Y) { return 0.01f * X - 0.02f * Y + 100.f; };

	struct Calle
	{
		geo::MallaGeo Pintura, Solidos, Asfalto;
		int32_t Cuentas[10] = {};
		std::vector<CocheAparcado> Coches;
	};

	CalleDeManzana pieza(int64_t Linea, uint8_t Orientacion, int64_t Manzana, bool Cerca)
	{
		CalleDeManzana C;
		C.Linea = Linea;
		C.Orientacion = Orientacion;
		C.Manzana = Manzana;
		C.PavimentarNegativa = 1;
		C.PavimentarPositiva = 1;
		C.Cerca = Cerca ? 1 : 0;
		return C;
	}

	// Every triangle of a flat mesh wound clockwise seen from above.
	void espera_hacia_arriba(const geo::MallaGeo& M)
	{
		for (size_t I = 0; I + 2 < M.Indices.size(); I += 3)
		{
			const geo::Vector3f A = M.Posiciones[M.Indices[I]], B = M.Posiciones[M.Indices[I + 1]], C = M.Posiciones[M.Indices[I + 2]];
			ASSERT_LE(geo::Cruz(B - A, C - A).Z, 1e-3f) << "triangle " << I / 3;
		}
	}
}

TEST(TiposDeCalleTest, FollowTheTownsSizeAndRadius)
{
	struct Caso
	{
		int64_t Clase, Radio, Linea;
		uint8_t Orientacion;
		int64_t Manzana;
		uint8_t Tipo;
	};
	const Caso Casos[] = {
		{0, 5, 0, 0, 0, 1}, {0, 5, 4, 1, 3, 1},
		{1, 2, 0, 1, 0, 1}, {1, 2, 1, 0, 0, 1}, {1, 2, 2, 0, 5, 1},
		{1, 4, 0, 1, 0, 3}, {1, 4, 0, 0, 0, 1}, {1, 4, 1, 0, 1, 0}, {1, 4, 1, 1, 1, 1}, {1, 4, -2, 0, 7, 2},
		{3, 5, -5, 0, 2, 7}, {3, 5, 6, 1, -3, 7}, {3, 5, 0, 0, 9, 5}, {3, 5, 0, 1, 9, 6},
		{3, 5, 4, 0, 1, 4}, {3, 5, -4, 1, 1, 5}, {3, 5, 8, 0, 0, 3}, {3, 5, -8, 1, 0, 3},
		{3, 5, 1, 0, -1, 0}, {3, 5, 1, 1, 0, 0}, {3, 5, 1, 0, 1, 0}, {3, 5, 1, 0, 2, 2}, {3, 5, -1, 0, 0, 2}, {3, 5, 2, 0, 0, 1},
		{2, 3, 0, 0, 0, 3}, {2, 3, 0, 1, 0, 4}, {2, 3, -4, 1, 0, 3}, {2, 3, 3, 0, 0, 2}, {2, 3, 2, 0, 0, 1},
		{4, 5, 0, 1, 9, 6}, {-1, 5, 0, 1, 0, 1},
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(tipo_de_casa_en_calle(pueblo(C.Clase, C.Radio), C.Linea, C.Orientacion, C.Manzana), C.Tipo)
			<< C.Clase << " r" << C.Radio << " line " << C.Linea << " o" << int(C.Orientacion) << " block " << C.Manzana;
}

TEST(CortesDeCalleTest, CrossingRoadsCutTheStreetByAngleAndEnds)
{
	const Municipio M = pueblo(2, 6);
	const float W = 500.f;
	// A type-1 street: line 2, orientation 0 (y = 20,000), block 0 (x 0..10,000).
	ASSERT_EQ(tipo_de_casa_en_calle(M, 2, 0, 0), 1);
	struct Caso
	{
		const char* Que;
		ViaQueCruza Via;
		bool HayCruceDeVia;  // a junction cut with its mark
		float MedioLargo;    // of the cut made by step 1; 0 when it makes none
	};
	const float Recto = 1.f;
	const Caso Casos[] = {
		{"square junction", {5000, -20000, 5000, 60000, W, 1}, true, (W + 1500.f) / Recto + 800.f},
		{"square road, no junction", {5000, -20000, 5000, 60000, W, 0}, false, (W + 200.f) / Recto},
		{"junction near the road's end", {5000, 18000, 5000, 60000, W, 1}, false, (W + 6000.f) / Recto},
		{"under 30 degrees", {-20000, 10000, 40000, 30000, W, 1}, false, 0.f},
		{"crossing outside the block", {15000, -20000, 15000, 60000, W, 1}, false, 0.f},
		{"zero-length road on the line", {5000, 20000, 5000, 20000, W, 1}, false, 0.f},
	};
	for (const Caso& C : Casos)
	{
		std::vector<CorteDeCalle> Cortes;
		std::vector<CruceConVia> Cruces;
		cortes_de_calle(Cortes, M, 2, 0, 0, {C.Via}, &Cruces);
		EXPECT_EQ(Cruces.size(), C.HayCruceDeVia ? 1u : 0u) << C.Que;
		const bool Cruzada = C.MedioLargo > 0.f;
		if (Cruzada)
		{
			ASSERT_FALSE(Cortes.empty()) << C.Que;
			EXPECT_FLOAT_EQ(Cortes[0].Desde, 5000.f - C.MedioLargo) << C.Que;
			EXPECT_FLOAT_EQ(Cortes[0].Hasta, 5000.f + C.MedioLargo) << C.Que;
			EXPECT_EQ(Cortes[0].Cruce, C.HayCruceDeVia ? 1 : 0) << C.Que;
		}
		if (C.HayCruceDeVia)
		{
			EXPECT_FLOAT_EQ(Cruces[0].X, 5000.f);
			EXPECT_FLOAT_EQ(Cruces[0].Y, 20000.f);
			EXPECT_FLOAT_EQ(Cruces[0].DirX, 1.f);
			EXPECT_FLOAT_EQ(Cruces[0].MedioAnchoDeCalle, 380.f);
		}
		// No cut of the proximity pass is a junction.
		for (size_t I = Cruzada ? 1 : 0; I < Cortes.size(); ++I)
		{
			EXPECT_EQ(Cortes[I].Cruce, 0) << C.Que;
			EXPECT_TRUE(std::isfinite(Cortes[I].Desde) && Cortes[I].Desde < Cortes[I].Hasta) << C.Que;
		}
	}

	// The shallow road runs close to the street for a stretch: a proximity cut, never a junction.
	std::vector<CorteDeCalle> Cortes;
	cortes_de_calle(Cortes, M, 2, 0, 0, {{-20000, 19000, 40000, 21000, W, 1}}, nullptr);
	ASSERT_EQ(Cortes.size(), 1u);
	EXPECT_FLOAT_EQ(Cortes[0].Desde, -250.f);
	EXPECT_FLOAT_EQ(Cortes[0].Hasta, 10250.f);

	// A junction at 45 degrees is longer by 1 / sin.
	cortes_de_calle(Cortes, M, 2, 0, 0, {{-35000, -20000, 45000, 60000, W, 1}}, nullptr);
	ASSERT_FALSE(Cortes.empty());
	EXPECT_NEAR(Cortes[0].Hasta - Cortes[0].Desde, 2.f * ((W + 1500.f) / std::sqrt(0.5f) + 800.f), 0.5f);
}

TEST(PavimentarCalleTest, SpansBaysZebrasAndBareJunctions)
{
	const Municipio M = pueblo(3, 5);
	// Type 0 without cuts: one span, the pedestrian surface over the whole block.
	{
		Calle C;
		pavimentar_calle(M, pieza(1, 0, 0, false), Suelo, C.Pintura, C.Solidos, C.Cuentas, &C.Asfalto, nullptr);
		EXPECT_EQ(C.Cuentas[0], 1);
		float Min = 1e9f, Max = -1e9f;
		for (const geo::Vector3f& P : C.Pintura.Posiciones)
		{
			Min = std::min(Min, P.X);
			Max = std::max(Max, P.X);
		}
		EXPECT_FLOAT_EQ(Min, 0.f);
		EXPECT_FLOAT_EQ(Max, 10000.f);
		// Far detail: strips of 5,000, which over this planar ground go in one quad for each half of
		// asphalt, and one surface of two.
		EXPECT_EQ(C.Asfalto.NumTriangulos(), 4u);
		EXPECT_EQ(C.Pintura.NumTriangulos(), 4u);
	}
	// Spans of 300 or less are bare; under 1,700 there are no bays; zebras only over 2,000, never on 0 and 7.
	struct Caso
	{
		const char* Que;
		int64_t Linea;
		uint8_t Orientacion;
		float CorteDesde, CorteHasta;  // a plain cut leaving a span before it
		bool HayCoches, HayCebras;
	};
	const Caso Casos[] = {
		{"span of 300", 3, 0, 1110.f, 10000.f, false, false},   // line 3 type 2; trimmed start 810
		{"span under 1,700", 3, 0, 2400.f, 10000.f, false, false},
		{"span of 2,500", 3, 0, 3310.f, 10000.f, true, true},
		{"pedestrian", 1, 0, 5000.f, 10000.f, false, false},
		{"ring", -5, 0, 6000.f, 10000.f, false, false},
	};
	for (const Caso& K : Casos)
	{
		Calle C;
		CalleDeManzana P = pieza(K.Linea, K.Orientacion, 1, true);
		P.Cortes.push_back({K.CorteDesde, K.CorteHasta, 0});
		P.Manzana = 0;
		P.SemillaDeAparcamiento = 0x5eed;
		pavimentar_calle(M, P, Suelo, C.Pintura, C.Solidos, C.Cuentas, &C.Asfalto, &C.Coches);
		EXPECT_EQ(!C.Coches.empty(), K.HayCoches) << K.Que;
		// A zebra is ten or more stripes of 400 x 50 at the span's start.
		int32_t Rayas = 0;
		for (size_t I = 0; I + 3 < C.Pintura.Posiciones.size(); I += 4)
		{
			const geo::Vector3f A = C.Pintura.Posiciones[I], B = C.Pintura.Posiciones[I + 2];
			if (std::abs(std::abs(B.X - A.X) - 400.f) < 0.5f && std::abs(std::abs(B.Y - A.Y) - 50.f) < 0.5f) ++Rayas;
		}
		EXPECT_EQ(Rayas > 0, K.HayCebras) << K.Que;
	}
	// A span of 300 or less is not dressed at all.
	{
		Calle C;
		CalleDeManzana P = pieza(3, 0, 0, true);
		P.Cortes.push_back({1110.f, 10000.f, 0});
		pavimentar_calle(M, P, Suelo, C.Pintura, C.Solidos, C.Cuentas, &C.Asfalto, nullptr);
		EXPECT_EQ(C.Cuentas[8], 0);
		EXPECT_TRUE(C.Pintura.Posiciones.empty());
	}
}

TEST(PavimentarCalleTest, AsphaltGoesStraightWhereTheGroundDoesAndKeepsItsOutline)
{
	// Level to x = 40 m and rising 5 % beyond, with a 2 cm hump at 75 m along the street's middle only,
	// and on the positive side's edge alone a rise of 1 % from 20 m on.
	const MuestreoDelSuelo Quebrado = [](float X, float Y) {
		const float Hump = std::abs(X - 7500.f) < 400.f && std::abs(Y - 10000.f) < 100.f ? 2.f * (1.f - std::abs(X - 7500.f) / 400.f) : 0.f;
		const float Borde = Y > 10300.f && X > 2000.f ? 0.01f * (X - 2000.f) : 0.f;
		return (X < 4000.f ? 0.f : 0.05f * (X - 4000.f)) + Hump + Borde;
	};
	struct Caso
	{
		const char* Que;
		const MuestreoDelSuelo* Suelo;
		float FactorDePaso;
		size_t Triangulos; // a quad every step made 80 near, 8 far
	};
	const Caso Casos[] = {
	    {"bent ground, near", &Quebrado, 1.f, 24u}, // stations at 0, 20, 40, 70, 75, 80 and 100 m
	    {"planar ground, near", &Suelo, 1.f, 4u},
	    {"planar ground, far", &Suelo, 10.f, 4u},
	};
	for (const Caso& K : Casos)
	{
		geo::MallaGeo Pintura, Solidos, Asfalto;
		const ConstructorDePintura P{Pintura, Solidos, Asfalto, *K.Suelo, 1, 0, 0, 1, 1, 1, {}, 0, 0, 0, 0.f, 10000.f, 10000.f, K.FactorDePaso};
		franjas_a_los_lados(P, 0.f, 10000.f, 400.f);
		EXPECT_EQ(Asfalto.NumTriangulos(), K.Triangulos) << K.Que;
		EXPECT_EQ(Pintura.NumTriangulos(), 0u) << K.Que;
		// Its outline: the street's 100 x 8 m, once over.
		double Area = 0;
		float MinX = 1e30f, MaxX = -1e30f, MinY = 1e30f, MaxY = -1e30f;
		std::map<bool, std::set<float>> EnElMedio; // by half, the stations where its triangles meet the middle line
		for (size_t T = 0; T + 2 < Asfalto.Indices.size(); T += 3)
		{
			const geo::Vector3f A = Asfalto.Posiciones[Asfalto.Indices[T]], B = Asfalto.Posiciones[Asfalto.Indices[T + 1]],
			                    C = Asfalto.Posiciones[Asfalto.Indices[T + 2]];
			Area += 0.5 * std::abs(double(B.X - A.X) * double(C.Y - A.Y) - double(C.X - A.X) * double(B.Y - A.Y));
			for (const geo::Vector3f& Q : {A, B, C})
			{
				MinX = std::min(MinX, Q.X), MaxX = std::max(MaxX, Q.X), MinY = std::min(MinY, Q.Y), MaxY = std::max(MaxY, Q.Y);
				if (Q.Y == 10000.f) EnElMedio[A.Y + B.Y + C.Y < 30000.f].insert(Q.X);
			}
		}
		EXPECT_NEAR(Area, 10000.0 * 800.0, 1.0) << K.Que;
		EXPECT_EQ(MinX, 0.f);
		EXPECT_EQ(MaxX, 10000.f);
		EXPECT_EQ(MinY, 9600.f);
		EXPECT_EQ(MaxY, 10400.f);
		// The halves meet corner to corner along the middle.
		EXPECT_EQ(EnElMedio[true], EnElMedio[false]) << K.Que;
		// At every step's station, on both edges and the middle, it stands 12 cm over the ground.
		for (float X = 0.f; X <= 10000.f; X += 500.f * K.FactorDePaso)
			for (const float Y : {9600.f, 10000.f, 10400.f})
			{
				bool Hallado = false;
				for (size_t T = 0; T + 2 < Asfalto.Indices.size() && !Hallado; T += 3)
				{
					const geo::Vector3f A = Asfalto.Posiciones[Asfalto.Indices[T]], B = Asfalto.Posiciones[Asfalto.Indices[T + 1]],
					                    C = Asfalto.Posiciones[Asfalto.Indices[T + 2]];
					const double D = double(B.X - A.X) * double(C.Y - A.Y) - double(C.X - A.X) * double(B.Y - A.Y);
					const double U = (double(X - A.X) * double(C.Y - A.Y) - double(C.X - A.X) * double(Y - A.Y)) / D;
					const double V = (double(B.X - A.X) * double(Y - A.Y) - double(X - A.X) * double(B.Y - A.Y)) / D;
					if (U < -1e-6 || V < -1e-6 || U + V > 1 + 1e-6) continue;
					Hallado = true;
					const double Z = A.Z + U * (B.Z - A.Z) + V * (C.Z - A.Z);
					EXPECT_NEAR(Z, (*K.Suelo)(X, Y) + 12.f, geo::ToleranciaDeTramosSobreElSuelo + 1e-3) << K.Que << " " << X << " " << Y;
				}
				EXPECT_TRUE(Hallado) << K.Que << " " << X << " " << Y;
			}
	}
}

TEST(PavimentarCalleTest, ParkedCarsFollowSeedDayAndPiece)
{
	const Municipio M = pueblo(3, 5);
	const auto coches = [&](uint64_t Semilla, int32_t Dia, int64_t Linea, uint8_t Orientacion)
	{
		Calle C;
		CalleDeManzana P = pieza(Linea, Orientacion, 2, true);
		P.SemillaDeAparcamiento = Semilla;
		P.Dia = Dia;
		pavimentar_calle(M, P, Suelo, C.Pintura, C.Solidos, C.Cuentas, nullptr, &C.Coches);
		return C.Coches;
	};
	// A type-3 street (line 8) trimmed by type-1 and type-2 crossings to 20,380..29,620: 16 bays a side.
	for (const int32_t Dia : {6, 13, 0, 3})
	{
		int64_t Ocupadas = 0, Plazas = 0;
		for (uint64_t S = 1; S <= 200; ++S)
		{
			Ocupadas += int64_t(coches(S * 0x9E3779B97F4A7C15ull, Dia, 8, 0).size());
			Plazas += 32;
		}
		const double Porcentaje = 100.0 * double(Ocupadas) / double(Plazas);
		EXPECT_NEAR(Porcentaje, Dia % 7 == 6 ? 45.0 : 75.0, 4.0) << "day " << Dia;
	}
	const std::vector<CocheAparcado> A = coches(77, 10, 8, 0), B = coches(77, 10, 8, 0), OtroDia = coches(77, 11, 8, 0);
	ASSERT_EQ(A.size(), B.size());
	for (size_t I = 0; I < A.size(); ++I)
	{
		EXPECT_EQ(A[I].X, B[I].X);
		EXPECT_EQ(A[I].Variante, B[I].Variante);
		// Right-hand parking: facing +x on the +y side of an x street, -x on the -y side.
		EXPECT_EQ(A[I].Rumbo, A[I].Y > 80000.f ? 0.f : 180.f);
		EXPECT_NEAR(std::abs(A[I].Y - 80000.f), 800.f - 100.f, 0.01f);
	}
	bool Distintos = A.size() != OtroDia.size();
	for (size_t I = 0; !Distintos && I < A.size(); ++I) Distintos = A[I].X != OtroDia[I].X || A[I].Y != OtroDia[I].Y;
	EXPECT_TRUE(Distintos);
	// A one-way street parks the way its traffic runs: line 3 modulo 4 runs towards -along.
	for (const CocheAparcado& C : coches(5, 1, 3, 1)) EXPECT_EQ(C.Rumbo, 270.f);
}

// Every piece and corner of a 5 x 5-block class-3 town dressed with full and reduced detail.
TEST(PavimentarCalleTest, DressedTownHoldsTogether)
{
	const Municipio M = pueblo(3, 5);
	const std::vector<ViaQueCruza> Vias = {{-30000, 12000, 30000, 12000, 600, 1}, {7000, -30000, 7000, 30000, 450, 1}};
	for (const bool Cerca : {true, false})
	{
		Calle C;
		std::vector<CruceConVia> Cruces;
		int32_t PorTipo[8] = {};
		int32_t Piezas = 0;
		for (int64_t Linea = -2; Linea <= 3; ++Linea)
			for (const uint8_t Orientacion : {uint8_t(0), uint8_t(1)})
				for (int64_t Manzana = -2; Manzana <= 2; ++Manzana)
				{
					CalleDeManzana P = pieza(Linea, Orientacion, Manzana, Cerca);
					cortes_de_calle(P.Cortes, M, Linea, Orientacion, Manzana, Vias, &Cruces);
					P.SemillaDeAparcamiento = uint64_t(Linea * 131 + Manzana * 7 + Orientacion);
					pavimentar_calle(M, P, Suelo, C.Pintura, C.Solidos, C.Cuentas, &C.Asfalto, &C.Coches);
					PorTipo[tipo_de_casa_en_calle(M, Linea, Orientacion, Manzana)] += 1;
					Piezas += 1;
				}
		int32_t Suma = 0;
		for (int32_t T = 0; T < 8; ++T)
		{
			EXPECT_EQ(C.Cuentas[T], PorTipo[T]) << "type " << T;
			Suma += C.Cuentas[T];
		}
		EXPECT_EQ(Suma, Piezas);
		EXPECT_EQ(C.Cuentas[8] > 0, Cerca);
		EXPECT_EQ(C.Cuentas[9] > 0, Cerca);
		EXPECT_FALSE(Cruces.empty());
		for (const geo::MallaGeo* Malla : {&C.Pintura, &C.Solidos, &C.Asfalto})
		{
			const size_t N = Malla->Posiciones.size();
			EXPECT_EQ(Malla->Normales.size(), N);
			EXPECT_EQ(Malla->UVs.size(), N);
			EXPECT_EQ(Malla->Colores.size(), N);
			for (const geo::Vector3f& P : Malla->Posiciones) ASSERT_TRUE(std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(P.Z));
			for (const geo::Vector2f& U : Malla->UVs) ASSERT_TRUE(std::isfinite(U.X) && std::isfinite(U.Y));
			for (const uint32_t I : Malla->Indices) ASSERT_LT(I, N);
		}
		espera_hacia_arriba(C.Pintura);
		espera_hacia_arriba(C.Asfalto);
		// Asphalt texture coordinates stay small within a strip.
		for (const geo::Vector2f& U : C.Asfalto.UVs) ASSERT_LT(std::abs(U.X) + std::abs(U.Y), 120.f);
		for (const CocheAparcado& K : C.Coches) ASSERT_TRUE(std::isfinite(K.X) && K.Variante < 8);
		EXPECT_EQ(C.Coches.empty(), !Cerca);
	}
}
