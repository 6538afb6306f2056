#include "Terreno/registro_de_sitio.h"
#include "RedVial/alta_tension.h"
#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// The south-west corner of a 4 km square of dry land near the start coast, found once.
	const double* tierra()
	{
		static const std::array<double, 2> Punto = [] {
			for (int64_t J = 600; J < 760; J += 2)
				for (int64_t I = 600; I < 760; I += 2)
				{
					bool Seco = true;
					for (int64_t A = 0; A <= 40 && Seco; ++A)
						for (int64_t B = 0; B <= 40 && Seco; ++B) Seco = altura_procedural(I * 1000000 + A * 100000, J * 1000000 + B * 100000) > 0.0;
					if (Seco) return std::array<double, 2>{double(I) * 1e6, double(J) * 1e6};
				}
			return std::array<double, 2>{0.0, 0.0};
		}();
		return Punto.data();
	}

	// A run along x across the dry square, from A to B km into it, 2 km up.
	RedElectricaDelBloque red(double A, double B, uint8_t Tipo)
	{
		const double* T = tierra();
		RedElectricaDelBloque R;
		R.Lineas.push_back({T[0] + A * 1e6, T[1] + 2e6, T[0] + B * 1e6, T[1] + 2e6, Tipo});
		return R;
	}

	// A window holding the whole square.
	AltaTensionEnCelda todo(const RedElectricaDelBloque& R, const std::function<bool(double, double)>& Exclusion = {})
	{
		return alta_tension_en_celda(R, tierra()[0] - 500000, tierra()[1] - 500000, 5000000, Exclusion);
	}
}

TEST(AltaTensionTest, TiposDeApoyo)
{
	const ApoyoDeLinea P = apoyo_de_linea(1), S = apoyo_de_linea(0);
	EXPECT_EQ(P.Vano, 400000.0);
	EXPECT_EQ(S.Vano, 350000.0);
	EXPECT_EQ(P.SemiAnchoDeCalle, 18000.0);
	EXPECT_EQ(S.SemiAnchoDeCalle, 13000.0);
	EXPECT_EQ(P.Puntos.size(), 5u);
	EXPECT_EQ(S.Puntos.size(), 7u);
	EXPECT_EQ(apoyo_de_linea(7).Tipo, 7);
	EXPECT_EQ(apoyo_de_linea(7).Vano, 350000.0);
	EXPECT_EQ(vano_de_linea(1), 400000.0);
}

TEST(AltaTensionTest, UnaTiradaMasCortaQueUnVano)
{
	ASSERT_NE(tierra()[0], 0.0) << "no dry land found";
	struct Caso
	{
		uint8_t Tipo;
		size_t Fases, Tierras;
	};
	for (const Caso& C : {Caso{1, 6, 2}, Caso{0, 6, 1}})
	{
		const AltaTensionEnCelda A = todo(red(1.0, 1.3, C.Tipo));
		ASSERT_EQ(A.Apoyos.size(), 2u);
		EXPECT_EQ(A.Apoyos[0].Indice, 0);
		EXPECT_EQ(A.Apoyos[1].Indice, 1);
		EXPECT_EQ(A.Apoyos[0].Extremo, 1);
		EXPECT_EQ(A.Apoyos[1].Extremo, 1);
		ASSERT_EQ(A.Cables.size(), C.Fases + C.Tierras);
		const ApoyoDeLinea T = apoyo_de_linea(C.Tipo);
		size_t Tierras = 0;
		for (const CableColgante& K : A.Cables)
		{
			Tierras += K.Radio == T.RadioTierra ? 1 : 0;
			EXPECT_NEAR(K.X1 - K.X0, 300000.0, 1e-6);
		}
		EXPECT_EQ(Tierras, C.Tierras);
		// The sag is 30 per mille of the span, 0.8 of that on earth wires.
		EXPECT_NEAR(A.Cables.front().Flecha, 9000.0, 1e-6);
		EXPECT_NEAR(A.Cables.back().Flecha, 7200.0, 1e-6);
		// A substation 45 m beyond each end, looking back at its pylon.
		ASSERT_EQ(A.Subestaciones.size(), 2u);
		EXPECT_NEAR(A.Subestaciones[0].X, A.Apoyos[0].X - 45000.0, 1e-6);
		EXPECT_EQ(A.Subestaciones[0].HaciaLaLineaX, 1.0);
		EXPECT_NEAR(A.Subestaciones[1].X, A.Apoyos[1].X + 45000.0, 1e-6);
		EXPECT_EQ(A.Subestaciones[1].HaciaLaLineaX, -1.0);
		EXPECT_EQ(A.Subestaciones[1].Apoyo, A.Apoyos[1]);
	}
	// Twin bundles 40 cm apart on a main line.
	const AltaTensionEnCelda A = todo(red(1.0, 1.3, 1));
	EXPECT_NEAR(A.Cables[1].Y0 - A.Cables[0].Y0, 400.0, 1e-6);
}

TEST(AltaTensionTest, UnApoyoQueNoPuedeEstarSeMueveOSeSalta)
{
	ASSERT_NE(tierra()[0], 0.0);
	// Five spans of 350 m; pylon 2 nominally at 700 m from the start.
	const RedElectricaDelBloque R = red(0.5, 2.25, 0);
	const double X2 = tierra()[0] + 500000 + 700000;
	struct Caso
	{
		double Veda; // refused within this distance of pylon 2's nominal place
		bool Existe;
		double Movido;
	};
	for (const Caso& C : {Caso{0, true, 0}, Caso{20000, true, 40000}, Caso{60000, true, 80000}, Caso{100000, false, 0}})
	{
		const AltaTensionEnCelda A = todo(R, [&](double X, double) { return std::fabs(X - X2) < C.Veda; });
		ASSERT_EQ(A.Apoyos.size(), C.Existe ? 6u : 5u) << C.Veda;
		if (C.Existe)
		{
			EXPECT_NEAR(A.Apoyos[2].X - X2, C.Movido, 1e-6) << C.Veda;
			continue;
		}
		// Pylon 1 hangs its cables to pylon 3.
		EXPECT_EQ(A.Apoyos[2].Indice, 3);
		EXPECT_NEAR(A.Cables[7].X1, A.Apoyos[2].X, 1e-6);
	}
	// With pylons 2, 3 and 4 all gone, pylon 1 gets no cables.
	const AltaTensionEnCelda A = todo(R, [&](double X, double) { return X > X2 - 100000 && X < X2 + 800000; });
	ASSERT_EQ(A.Apoyos.size(), 3u);
	EXPECT_EQ(A.Apoyos[1].Indice, 1);
	EXPECT_EQ(A.Cables.size(), 7u);
	// An end pylon cannot move: without it there is no substation at that end.
	const AltaTensionEnCelda B = todo(R, [&](double X, double) { return X < tierra()[0] + 500000 + 30000; });
	EXPECT_EQ(B.Apoyos.front().Indice, 1);
	EXPECT_EQ(B.Subestaciones.size(), 1u);
}

TEST(AltaTensionTest, SoloLosApoyosDeLaVentanaYNadaCercaDeUnPueblo)
{
	ASSERT_NE(tierra()[0], 0.0);
	const double* T = tierra();
	RedElectricaDelBloque R = red(0.0, 4.0, 1); // ten spans of 400 m
	const AltaTensionEnCelda A = alta_tension_en_celda(R, T[0] + 1000000, T[1] + 1500000, 1000000, {});
	ASSERT_FALSE(A.Apoyos.empty());
	for (const ApoyoEnCelda& P : A.Apoyos)
	{
		EXPECT_GE(P.X, T[0] + 1000000);
		EXPECT_LT(P.X, T[0] + 2000000);
	}
	// Cables start at the listed pylons, even when the next one is in the next cell.
	EXPECT_EQ(A.Cables.size(), A.Apoyos.size() * 8u);
	EXPECT_NEAR(A.Cables.back().X1, A.Apoyos.back().X + 400000.0, 1e-6);

	R.ZonasLibres.push_back({T[0] + 2000000, T[1] + 2000000, 100000});
	for (const ApoyoEnCelda& P : todo(R).Apoyos) EXPECT_GE(std::hypot(P.X - (T[0] + 2000000), P.Y - (T[1] + 2000000)), 350000.0);
	// Only the pylon at 2000 m is within the 350 m, and 80 m is not enough to leave it.
	EXPECT_EQ(todo(R).Apoyos.size(), 10u);
}

TEST(AltaTensionTest, TiradasSinLargoNoDanNada)
{
	const double* T = tierra();
	RedElectricaDelBloque R;
	R.Lineas.push_back({T[0] + 1e6, T[1] + 1e6, T[0] + 1e6, T[1] + 1e6, 1});
	R.Lineas.push_back({T[0] + 1e6, T[1] + 1e6, T[0] + 1e6 + 0.5, T[1] + 1e6, 0});
	const AltaTensionEnCelda A = todo(R);
	EXPECT_TRUE(A.Apoyos.empty());
	EXPECT_TRUE(A.Cables.empty());
	EXPECT_TRUE(A.Subestaciones.empty());
}

TEST(AltaTensionTest, CablesALaSubestacion)
{
	struct Caso
	{
		uint8_t Tipo;
		double Lateral0, Altura;
	};
	for (const Caso& C : {Caso{1, -8500, 36400}, Caso{0, -4200, 19800}})
	{
		SubestacionEnCelda S{100000, 0, 500, -1, 0, ApoyoEnCelda{55000, 0, 700, 1, 0, C.Tipo, 4, 1}};
		const std::vector<CableColgante> K = cables_a_la_subestacion(S);
		ASSERT_EQ(K.size(), 3u);
		EXPECT_NEAR(K[0].Y0, C.Lateral0, 1e-6);
		EXPECT_NEAR(K[0].Z0, 700 + C.Altura, 1e-6);
		for (int I = 0; I < 3; ++I)
		{
			EXPECT_NEAR(K[I].X1, 100000 - 15000, 1e-6);
			EXPECT_NEAR(K[I].Y1, -(I - 1) * 4500.0, 1e-6);
			EXPECT_NEAR(K[I].Z1, 500 + 12100, 1e-6);
			EXPECT_EQ(K[I].Flecha, 1500.0);
		}
		// A double-circuit pylon feeds only its first circuit, the one on the negative side.
		if (C.Tipo == 0)
		{
			for (const CableColgante& Cable : K) EXPECT_LT(Cable.Y0, 0.0);
		}
	}
}

TEST(AltaTensionTest, RedDelBloqueDesdeSuRegistro)
{
	RegistroDeSitio R;
	R.Enlaces.push_back({1, 2, 3, 4, 99, 1});
	R.Enlaces.push_back({5, 6, 7, 8, 98, 0});
	R.Pueblos.push_back({10, 20, 300000});
	const RedElectricaDelBloque Red = red_electrica_del_sitio(R);
	ASSERT_EQ(Red.Lineas.size(), 2u);
	EXPECT_EQ(Red.Lineas[0].Tipo, 1);
	EXPECT_EQ(Red.Lineas[1].Tipo, 0);
	EXPECT_EQ(Red.Lineas[1].X1, 7.0);
	ASSERT_EQ(Red.ZonasLibres.size(), 1u);
	EXPECT_EQ(Red.ZonasLibres[0], (ZonaLibre{10, 20, 300000}));
}

TEST(AltaTensionTest, EnElMarNoSeLevantaNada)
{
	// A 2 km run over open sea near the start coast: no pylon, cable or substation.
	double X = 0, Y = 0;
	bool Hallado = false;
	for (int64_t J = 600; J < 760 && !Hallado; J += 2)
		for (int64_t I = 560; I < 760 && !Hallado; I += 2)
		{
			bool Mar = true;
			for (int64_t A = 0; A <= 25 && Mar; ++A) Mar = altura_procedural(I * 1000000 + A * 100000, J * 1000000) <= 0.0;
			if (Mar) X = double(I) * 1e6, Y = double(J) * 1e6, Hallado = true;
		}
	ASSERT_TRUE(Hallado) << "no open sea found";
	RedElectricaDelBloque R;
	R.Lineas.push_back({X + 100000, Y, X + 2100000, Y, 1});
	const AltaTensionEnCelda A = alta_tension_en_celda(R, X - 500000, Y - 500000, 4000000, {});
	EXPECT_TRUE(A.Apoyos.empty());
	EXPECT_TRUE(A.Cables.empty());
	EXPECT_TRUE(A.Subestaciones.empty());
}

TEST(AltaTensionTest, HilosDelVanoOfAFourHundredMetreMainLineSpan)
{
	// Two pylons of the two-conductor kind 400 m apart along +x, the second 5 m higher.
	ApoyoEnCelda A, B;
	A.Tipo = B.Tipo = 1;
	A.X = 1000000.0, A.Y = 2000000.0, A.Suelo = 600000.0;
	B.X = A.X + 400000.0, B.Y = A.Y, B.Suelo = A.Suelo + 5000.0;
	const ApoyoDeLinea T = apoyo_de_linea(1);
	const std::vector<HiloDeLinea> H = hilos_del_vano(A, B);
	ASSERT_EQ(H.size(), 3u * 2u + 2u); // three twin phases, two earth wires
	const struct
	{
		size_t Hilo;
		double Lateral, Altura, Flecha;
		int32_t Material;
	} Casos[] = {
		{0, -8700.0, 36400.0, 12000.0, T.MaterialConductor}, {1, -8300.0, 36400.0, 12000.0, T.MaterialConductor}, // 20 cm either side
		{2, -200.0, 36400.0, 12000.0, T.MaterialConductor},  {3, 200.0, 36400.0, 12000.0, T.MaterialConductor},
		{6, -5500.0, 46000.0, 9600.0, T.MaterialTierra},     {7, 5500.0, 46000.0, 9600.0, T.MaterialTierra},
	};
	for (const auto& C : Casos)
	{
		const HiloDeLinea& W = H[C.Hilo];
		EXPECT_NEAR(W.Y0 - A.Y, C.Lateral, 1e-6) << C.Hilo;
		EXPECT_NEAR(W.Y1 - B.Y, C.Lateral, 1e-6) << C.Hilo;
		EXPECT_NEAR(W.Z0 - A.Suelo, C.Altura, 1e-6) << C.Hilo;
		EXPECT_NEAR(W.Z1 - B.Suelo, C.Altura, 1e-6) << C.Hilo;
		EXPECT_NEAR(W.Flecha, C.Flecha, 1e-6) << C.Hilo;
		EXPECT_EQ(W.Material, C.Material) << C.Hilo;
	}
	EXPECT_NE(T.MaterialConductor, T.MaterialTierra);
	// The span's cables are the same wires.
	EXPECT_EQ(apoyos_del_vano(A, B), H);
}
