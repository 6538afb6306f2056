#include "Ferrocarril/estaciones.h"
#include "Ferrocarril/ramas_de_via.h"
#include "Ferrocarril/trazado_en_planta.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::ferrovia;

namespace
{
	// A rising axis 200 m long along x, bending gently left after 100 m.
	EjeFerroviario eje_de_prueba()
	{
		EjeFerroviario E;
		for (int32_t I = 0; I <= 20; ++I)
		{
			const double S = 10.0 * I;
			E.Puntos.push_back({S * 1000.0, I > 10 ? (S - 100.0) * 50.0 : 0.0, 5000.0 + 10.0 * S, S, 1.0, 0.0, I > 10 ? 0.001 : 0.0, 0.0});
		}
		return E;
	}
}

// Cutting an axis: a stretch the wrong way round is empty; the whole axis reversed runs back with
// its chainage from 0 and every direction and curvature turned.
TEST(OperacionesDeEje, CutAndReverse)
{
	const EjeFerroviario E = eje_de_prueba();
	EXPECT_TRUE(tramo_de_eje(E, 100.0, 40.0, false).Puntos.empty());
	EXPECT_TRUE(tramo_de_eje(EjeFerroviario{}, 0.0, 40.0, false).Puntos.empty());
	const EjeFerroviario R = tramo_de_eje(E, 0.0, E.Longitud(), true);
	ASSERT_EQ(R.Puntos.size(), E.Puntos.size());
	for (size_t I = 0; I < R.Puntos.size(); ++I)
	{
		const PuntoDeEje& A = R.Puntos[I];
		const PuntoDeEje& B = E.Puntos[E.Puntos.size() - 1 - I];
		EXPECT_EQ((std::tuple{A.X, A.Y, A.Z}), (std::tuple{B.X, B.Y, B.Z})) << I;
		EXPECT_DOUBLE_EQ(A.S, 200.0 - B.S);
		EXPECT_EQ((std::tuple{A.DirX, A.DirY, A.Curvatura}), (std::tuple{-B.DirX, -B.DirY, -B.Curvatura}));
	}
}

TEST(OperacionesDeEje, DivergingTrack)
{
	const EjeFerroviario E = eje_de_prueba();
	struct Caso
	{
		uint8_t Izquierda;
		double Recta;
		size_t Puntos;
	};
	for (const Caso& K : {Caso{1, 0.0, 12}, Caso{0, 0.0, 12}, Caso{1, 5.0, 15}})
	{
		SCOPED_TRACE(K.Recta);
		DesvioDeVia D;
		D.Radio = 190.0, D.Tangente = 0.11, D.AIzquierda = K.Izquierda;
		const EjeFerroviario B = eje_desviado(E, 30.0, D, K.Recta);
		// The curve of about 20.8 m in 11 steps of under 2 m, then the straight in steps of its own.
		ASSERT_EQ(B.Puntos.size(), K.Puntos);
		const double Arco = std::atan(0.11) * 190.0;
		EXPECT_NEAR(Arco, 20.8, 0.05);
		EXPECT_NEAR(B.Puntos[11].S, Arco, 1e-9);
		EXPECT_NEAR(B.Longitud(), Arco + K.Recta, 1e-9);
		EXPECT_EQ(B.Puntos[0].Curvatura, 0.0);
		EXPECT_DOUBLE_EQ(B.Puntos[5].Curvatura, (K.Izquierda ? 1.0 : -1.0) / 190.0);
		EXPECT_EQ(B.Puntos.back().Curvatura, K.Recta > 0.0 ? 0.0 : B.Puntos[5].Curvatura);
		const double Giro = std::atan2(B.Puntos.back().DirY, B.Puntos.back().DirX);
		EXPECT_NEAR(Giro, (K.Izquierda ? 1.0 : -1.0) * std::atan(0.11), 1e-9);
		EXPECT_EQ(B.Puntos.back().Y > 0.0, K.Izquierda == 1);
		for (const PuntoDeEje& P : B.Puntos) EXPECT_DOUBLE_EQ(P.Z, E.PuntoEn(30.0 + P.S).Z);
	}
}

TEST(OperacionesDeEje, TrackParameters)
{
	struct Caso
	{
		uint8_t Tipo;
		int32_t Ancho, Ano, Velocidad;
		ParametrosDeVia P;
	};
	const Caso Casos[] = {
		{0, 1668, 1935, 90, {0, 0, 300, 1750, 3000, 100, 800, 0, 0, 18, 0}},
		{1, 1435, 1975, 120, {1, 1, 550, 1675, 5000, 180, 1000, 0, 1, 42, 0}},
		{3, 1000, 1995, 200, {3, 1, 680, 1350, 5000, 220, 800, 0, 1, 90, 1}},
		{4, 1435, 2010, 300, {4, 2, 760, 1675, 9000, 400, 1400, 1, 0, 240, 1}},
		{0, 1668, 2005, 160, {0, 2, 760, 1750, 3000, 160, 1100, 1, 0, 18, 1}},
		{7, 1668, 1990, 100, {7, 1, 760, 1750, 5000, 160, 800, 0, 1, 120, 0}},
	};
	for (const Caso& K : Casos) EXPECT_EQ(parametros_de_via(K.Tipo, K.Ancho, K.Ano, K.Velocidad), K.P) << int(K.Tipo) << " " << K.Ano;
	// A station's platform is the drawn track's parameters under their names.
	for (const Caso& K : Casos)
	{
		const DatosDeAnden D = datos_de_anden(K.Tipo, K.Ancho, K.Ano, K.Velocidad);
		const ParametrosDeVia Q{D.Tipo, D.Epoca, D.Altura, D.DistanciaAlBorde, D.Anchura, D.Longitud, D.FranjaDeSeguridad, D.BandaTactil,
			D.LineaDeSeguridad, D.Marquesina, D.SinPasoEntreAndenes};
		EXPECT_EQ(Q, K.P) << int(K.Tipo) << " " << K.Ano;
	}
}
