/*
 * Checks how a station is derived and built: its era and kind, its platform measures, then the
 * canopy, furniture, building and crossings made from them. The geometry tests use straight axes
 * and read the vertices or faces of the resulting mesh. Platform measures and plan positions are
 * in millimetres, mesh vertices in centimetres, and positions along the track in metres, hence the
 * factors of 0.1 and 0.01. A platform record is made first and handed to the builders, and some
 * tests alter it in between to force a case.
 */
#include "Ferrocarril/estaciones.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Along-track positions (m, from chainage X) of the vertices at height Z (cm) within Tolerancia.
	std::vector<double> a_lo_largo_a_la_altura(const geo::MallaGeo& M, double X, float Z, float Tolerancia)
	{
		std::vector<double> R;
		// Heights are compared in cm, while the position is turned into metres before the chainage
		// is taken off.
		for (const geo::Vector3f& P : M.Posiciones)
			if (std::abs(P.Z - Z) <= Tolerancia) R.push_back(P.X * 0.01 - X);
		return R;
	}
}

TEST(Estaciones, EraAndKindOfAStation)
{
	// A halt on a line opened in 1900: era 0 until 1970, era 1 from 1971; the terminals keep era 0.
	EXPECT_EQ(epoca_de_estacion(0, 1900, 1970), 0);
	EXPECT_EQ(epoca_de_estacion(0, 1900, 1971), 1);
	EXPECT_EQ(epoca_de_estacion(1, 1900, 1971), 0);
	EXPECT_EQ(epoca_de_estacion(2, 1900, 2030), 0);
	EXPECT_EQ(epoca_de_estacion(3, 2005, 2010), 2);
	struct Caso
	{
		uint8_t Clase;
		int32_t I, Origen, Destino, Ano, Tipo;
	};
	// Index 0 looks at the origin's value and index 1 at the destination's; index 2, an
	// intermediate stop, gives 0 even between two 3s. The year matters too: the same origin gives
	// 2 in 1985 and 3 in 1995. Class 1 gives 4 at an intermediate stop.
	const Caso Casos[] = {{0, 0, 3, 0, 1995, 3}, {0, 0, 3, 0, 1985, 2}, {0, 1, 3, 2, 1985, 1}, {0, 1, 0, 3, 1990, 3}, {0, 2, 3, 3, 1995, 0},
		{1, 2, 0, 0, 1992, 4}};
	for (const Caso& C : Casos) EXPECT_EQ(tipo_de_estacion(C.Clase, C.I, C.Origen, C.Destino, C.Ano), C.Tipo) << C.I << " " << C.Ano;
}

TEST(Estaciones, PlatformRecordByKindAndYear)
{
	// The second argument is the track gauge in mm, which changes the distance to the edge: 1750
	// for 1668, 1350 for 1000 and 1675 for 1435. The length exceeds the last argument by 40 m here
	// and by 20 m for kind 3.
	const DatosDeAnden Apeadero = datos_de_anden(0, 1668, 1996, 120);
	EXPECT_EQ(Apeadero.Altura, 760.0);
	EXPECT_EQ(Apeadero.DistanciaAlBorde, 1750.0);
	EXPECT_EQ(Apeadero.FranjaDeSeguridad, 1000.0);
	EXPECT_EQ(Apeadero.Anchura, 3000.0);
	EXPECT_EQ(Apeadero.Longitud, 160.0);
	EXPECT_EQ(Apeadero.Marquesina, 18.0);
	EXPECT_TRUE(Apeadero.LineaDeSeguridad && !Apeadero.BandaTactil && !Apeadero.SinPasoEntreAndenes);
	const DatosDeAnden Urbana = datos_de_anden(3, 1000, 1950, 200);
	EXPECT_EQ(Urbana.Epoca, 1);
	EXPECT_EQ(Urbana.Altura, 300.0);
	EXPECT_EQ(Urbana.DistanciaAlBorde, 1350.0);
	EXPECT_EQ(Urbana.FranjaDeSeguridad, 800.0);
	EXPECT_EQ(Urbana.Anchura, 5000.0);
	EXPECT_EQ(Urbana.Longitud, 220.0);
	EXPECT_TRUE(Urbana.SinPasoEntreAndenes);
	const DatosDeAnden Alta = datos_de_anden(4, 1435, 2010, 200);
	EXPECT_EQ(Alta.Anchura, 9000.0);
	EXPECT_EQ(Alta.DistanciaAlBorde, 1675.0);
	EXPECT_TRUE(Alta.BandaTactil);
}

TEST(Estaciones, CanopyColumnsAndBenches)
{
	const EjeFerroviario Eje = recta(300.0);
	DatosDeAnden D = datos_de_anden(0, 1668, 1996, 120);
	// In cm: t is the platform top, 76 + 65.9 = 141.9, and e the distance to its edge, 175. The
	// columns stand at 65% of the width, which counts up to 600 at most: 0.65 * 300 + 175 = 370,
	// negative because the platform is on side -1.
	const float t = float(D.Altura * 0.1 + 65.9), e = float(D.DistanciaAlBorde * 0.1), p = -(0.65f * std::min(float(D.Anchura * 0.1), 600.f) + e);
	geo::MallaGeo Techo;
	marquesina(Techo, Eje, 100.0, -1, D, 18.0, 2, 0, 0, 0);
	std::set<long> Columnas;
	for (const geo::Vector3f& P : Techo.Posiciones)
		if (std::abs(P.Y - p) <= 8.01f && P.Z <= t + 360.01f) Columnas.insert(std::lround(P.X * 0.01 - 100.0));
	EXPECT_EQ(Columnas, (std::set<long>{-9, -3, 3, 9}));

	for (const double Marquesina : {18.0, 9.0})
	{
		geo::MallaGeo Bancos;
		mobiliario_de_anden(Bancos, Eje, 100.0, -1, D, 30.0, Marquesina, 1, 0, 0, 0);
		// Seats are found by their height, 46 cm above the platform top.
		const std::vector<double> Asientos = a_lo_largo_a_la_altura(Bancos, 100.0, t + 46.f, 0.01f);
		if (Marquesina > 9.0)
		{
			// Must hold before the extremes are dereferenced, since on an empty list both
			// iterators are the end.
			ASSERT_FALSE(Asientos.empty());
			const auto [Min, Max] = std::minmax_element(Asientos.begin(), Asientos.end());
			EXPECT_NEAR((*Min + *Max) / 2, -3.0, 1e-3);
			EXPECT_NEAR(*Max - *Min, 1.8, 1e-3); // one bench, 1.8 m long
		}
		else EXPECT_TRUE(Asientos.empty());
	}
}

TEST(Estaciones, CityTerminalBuildingLength)
{
	const EjeFerroviario Eje = recta(300.0);
	double Largo[2] = {0, 0};
	for (const uint8_t Tipo : {3, 2})
	{
		geo::MallaGeo M;
		const DatosDeAnden D = datos_de_anden(Tipo, 1668, 1996, 120);
		edificio_de_viajeros(M, Eje, 150.0, -1, D, Tipo, 1, 0, 0, 0);
		ASSERT_FALSE(M.Posiciones.empty());
		const auto [Min, Max] = std::minmax_element(M.Posiciones.begin(), M.Posiciones.end(), [](auto& A, auto& B) { return A.X < B.X; });
		// Index 0 holds kind 3 and index 1 kind 2. The overhang is a fixed 40 cm that does not
		// grow with the building, so leaving it in would spoil the ratio of 2.2.
		Largo[Tipo == 2] = Max->X - Min->X - 40.0; // less the era-1 roof's overhang
	}
	EXPECT_NEAR(Largo[1] / Largo[0], 2.2, 1e-4);
	geo::MallaGeo Nada;
	edificio_de_viajeros(Nada, Eje, 150.0, -1, datos_de_anden(0, 1668, 1996, 120), 0, 1, 0, 0, 0);
	EXPECT_TRUE(Nada.Posiciones.empty());
}

TEST(Estaciones, PlatformsBuildingsAndCrossingByTrackLayout)
{
	const EjeFerroviario Linea = recta(400.0);
	// 1900 mm to either side puts the tracks 3.8 m apart, the 3800.0 passed to the station below.
	const EjeFerroviario Izquierda = eje_desplazado(Linea, 1900.0), Derecha = eje_desplazado(Linea, -1900.0);
	struct Caso
	{
		uint8_t Tipo;
		bool Doble, SinPaso;
		int32_t Andenes, Edificios, Pasos;
		std::vector<std::string> Etiquetas;
	};
	const Caso Casos[] = {
		{1, true, true, 2, 1, 0, {"1-1", "2+1"}},
		{1, true, false, 2, 1, 1, {"1-1", "2+1"}},
		{1, false, false, 1, 1, 0, {"1-1"}},
		{0, false, false, 1, 0, 0, {"1-1"}},
	};
	for (const Caso& C : Casos)
	{
		DatosDeAnden D = datos_de_anden(C.Tipo, 1668, 1996, 120);
		// Overrides the value derived from kind and year, so that both settings can be tried on
		// the same kind of station.
		D.SinPasoEntreAndenes = C.SinPaso;
		std::vector<const EjeFerroviario*> Vias = C.Doble ? std::vector<const EjeFerroviario*>{&Izquierda, &Derecha} : std::vector{&Linea};
		std::vector<std::string> Etiquetas;
		geo::MallaGeo Cerca;
		const EstacionVestida R = vestir_estacion(Cerca, Vias, Linea, 200.0, D, 3800.0,
			[&](const EjeFerroviario& Via, int32_t Lado, const std::string& E, bool Doble) {
				EXPECT_EQ(Doble, C.Doble);
				// The platform on side -1 serves the last track and the one on side +1 the first.
				// With a single track both are the same axis.
				EXPECT_EQ(&Via, Lado < 0 ? Vias.back() : Vias.front());
				// The label and the side are joined, so "2+1" is platform 2 on side +1.
				Etiquetas.push_back(E + (Lado < 0 ? "-1" : "+1"));
			},
			0, 0, 0);
		EXPECT_EQ(R.Andenes, C.Andenes);
		EXPECT_EQ(R.Edificios, C.Edificios);
		EXPECT_EQ(R.Pasos, C.Pasos);
		EXPECT_EQ(Etiquetas, C.Etiquetas);
		EXPECT_FALSE(Cerca.Indices.empty());
	}
}

TEST(Estaciones, OnlyStationsWithinThreeKilometres)
{
	const EjeFerroviario Eje = recta(10000.0, 100.0);
	LineaDeTransporte L;
	L.Paradas = {0.5};
	// The player's position is in mm: 5000e3 is 5 km along the axis.
	const auto Indices = [&](double Jx, double Jy, double Compartido) {
		std::vector<int32_t> R;
		for (const EstacionDeLinea& E : estaciones_cerca(L, Eje, Compartido, Jx, Jy)) R.push_back(E.Indice);
		return R;
	};
	// Index 2 is the stop at half the line; the origin is 0 and the destination 1. Exactly 3 km
	// away still counts, and one metre more does not.
	EXPECT_EQ(Indices(5000e3, 3000e3, 0.0), (std::vector<int32_t>{2}));
	EXPECT_TRUE(Indices(5000e3, 3001e3, 0.0).empty());
	EXPECT_EQ(Indices(1000e3, 0.0, 0.0), (std::vector<int32_t>{0}));
	EXPECT_TRUE(Indices(1000e3, 0.0, 10.0).empty()); // the first stop lies on the shared stretch
	const std::vector<EstacionDeLinea> Fin = estaciones_cerca(L, Eje, 0.0, 9500e3, 0.0);
	ASSERT_EQ(Fin.size(), 1u);
	EXPECT_EQ(Fin[0].Indice, 1);
	EXPECT_DOUBLE_EQ(Fin[0].S, 10000.0);
}

namespace
{
	// The height (cm) of the highest face of M over plan point (X, Y) cm below Techo, or -1e9 without one.
	double cara_bajo(const geo::MallaGeo& M, double X, double Y, double Techo)
	{
		// Stays this low when no face qualifies, which fails any comparison with a real height.
		double Mejor = -1e9;
		for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
		{
			const geo::Vector3f& A = M.Posiciones[M.Indices[T]];
			const geo::Vector3f& B = M.Posiciones[M.Indices[T + 1]];
			const geo::Vector3f& C = M.Posiciones[M.Indices[T + 2]];
			// Twice the signed plan area of the triangle. Near zero the face is vertical or
			// degenerate, has no single height over the point and would lead to a division by
			// zero.
			const double D = (B.Y - C.Y) * (A.X - C.X) + (C.X - B.X) * (A.Y - C.Y);
			if (std::abs(D) < 1e-6) continue;
			// U, V and 1 - U - V are the weights of A, B and C. For A (0, 0), B (10, 0), C (0, 10)
			// and the point (2, 3), D is 100 and the weights are 0.5, 0.2 and 0.3. A negative
			// weight means the point is outside.
			const double U = ((B.Y - C.Y) * (X - C.X) + (C.X - B.X) * (Y - C.Y)) / D;
			const double V = ((C.Y - A.Y) * (X - C.X) + (A.X - C.X) * (Y - C.Y)) / D;
			// The small tolerance keeps a point on an edge shared by two triangles from missing
			// both.
			if (U < -1e-6 || V < -1e-6 || U + V > 1 + 1e-6) continue;
			const double Z = U * A.Z + V * B.Z + (1 - U - V) * C.Z;
			if (Z < Techo) Mejor = std::max(Mejor, Z);
		}
		return Mejor;
	}
}

// The spot a player is taken to stands on the main platform's top, with nothing of the station's
// furniture or canopy over it up to head height, at either terminal and between them.
TEST(Estaciones, TheSpotOnAPlatformIsOnItsTop)
{
	const EjeFerroviario Linea = recta(400.0);
	const EjeFerroviario Izquierda = eje_desplazado(Linea, 1900.0), Derecha = eje_desplazado(Linea, -1900.0);
	for (const bool Doble : {false, true})
		for (const uint8_t Tipo : {0, 1, 2, 4})
			for (const double X : {0.0, 200.0, 400.0})
			{
				SCOPED_TRACE(testing::Message() << Doble << " " << int(Tipo) << " " << X);
				DatosDeAnden D = datos_de_anden(Tipo, 1668, 1996, Tipo == 4 ? 200 : 120);
				// Fixes the era, so that the result does not vary with the one derived for each
				// kind.
				D.Epoca = 1;
				const std::vector<const EjeFerroviario*> Vias = Doble ? std::vector<const EjeFerroviario*>{&Izquierda, &Derecha} : std::vector{&Linea};
				geo::MallaGeo Cerca;
				vestir_estacion(Cerca, Vias, Linea, X, D, 3800.0, {}, 0, 0, 0);
				const SitioEnAnden S = sitio_en_anden(Vias, X, D);
				const double Arriba = S.Z * 0.1;
				// The search starts 2 m above the platform top, so a bench or a low roof over the
				// spot would be found first and give a greater height.
				EXPECT_NEAR(cara_bajo(Cerca, S.X * 0.1, S.Y * 0.1, Arriba + 200.0), Arriba, 0.6);
				// Right of the track it serves, looking along it.
				EXPECT_LT(S.Y, Doble ? -1900.0 : 0.0);
				EXPECT_DOUBLE_EQ(S.DirX, 1.0);
			}
}
