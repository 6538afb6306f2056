#include "Campo/paso_de_fincas.h"
#include "Campo/superficie_de_finca.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A rustic dry-farming parcel of 100 x 60 m with its corner at the origin.
	Parcela parcela()
	{
		Parcela P;
		P.Id = 1ull << 63;
		P.X0 = 0, P.Y0 = 0, P.X1 = 100000, P.Y1 = 60000;
		return P;
	}
}

TEST(PasoDeFincasTest, WhichParcelsBecomePlots)
{
	const Parcela P = parcela();
	struct Caso { int64_t X, Y; bool Tomada, Cerca; };
	const Caso Casos[] = {
		{50000, 30000, true, true},            // inside
		{100000 + 199999, 30000, true, true},
		{100000 + 200000, 30000, true, false}, // exactly 200 m is far
		{100000 + 599999, 30000, true, false},
		{100000 + 600000, 30000, false, false}, // 600 m or more is never taken
		{-600000, -600000, false, false},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(parcela_a_tomar(P, C.X, C.Y), C.Tomada) << C.X << "," << C.Y;
		EXPECT_EQ(finca_cercana(P, C.X, C.Y), C.Cerca) << C.X << "," << C.Y;
	}
	Parcela Urbana = P;
	Urbana.Urbana = 1;
	Parcela Pasto = P;
	Pasto.Uso = UsoPastos;
	EXPECT_FALSE(parcela_a_tomar(Urbana, 0, 0));
	EXPECT_FALSE(parcela_a_tomar(Pasto, 0, 0));
}

TEST(PasoDeFincasTest, SearchAroundThePlayer)
{
	const std::vector<Parcela> F = fincas_alrededor(35000, -12000, 7, nullptr);
	ASSERT_FALSE(F.empty());
	for (size_t I = 0; I < F.size(); ++I)
	{
		EXPECT_TRUE(parcela_a_tomar(F[I], 35000, -12000));
		if (I > 0) { EXPECT_LE(distancia_a_parcela(F[I - 1], 35000, -12000), distancia_a_parcela(F[I], 35000, -12000)); }
		for (size_t K = 0; K < I; ++K) EXPECT_NE(F[K].Id, F[I].Id);
	}
	// The same search again gives the same plots; a refusal drops them.
	EXPECT_EQ(fincas_alrededor(35000, -12000, 7, nullptr).size(), F.size());
	const uint64_t Primera = F[0].Id;
	const std::vector<Parcela> Sin = fincas_alrededor(35000, -12000, 7, [&](const Parcela& P) { return P.Id == Primera; });
	EXPECT_EQ(Sin.size() + 1, F.size());
}

TEST(PasoDeFincasTest, ALivePlotStaysWhileInRangeThoughNoSampleFallsOnIt)
{
	// The player 4.7 m beside a strip 35 m wide that lies between two rows of samples.
	Parcela Franja = parcela();
	Franja.Id = 11;
	Franja.X0 = -10000, Franja.Y0 = 4737, Franja.X1 = 79000, Franja.Y1 = 39476;
	Parcela Otra = parcela();
	Otra.Id = 12;
	Otra.X0 = 300000, Otra.X1 = 400000;
	Parcela Lejos = parcela();
	Lejos.Id = 13;
	Lejos.X0 = 600000, Lejos.X1 = 700000;
	Parcela Pasto = Franja;
	Pasto.Id = 14;
	Pasto.Uso = UsoPastos;

	std::vector<Parcela> Cercanas{Otra};
	conservar_fincas_en_vivo(Cercanas, {Franja, Otra, Lejos, Pasto}, 0, 0);
	ASSERT_EQ(Cercanas.size(), 2u); // the strip once, nearest first; out of range or not arable: dropped
	EXPECT_EQ(Cercanas[0].Id, 11u);
	EXPECT_EQ(Cercanas[1].Id, 12u);
	conservar_fincas_en_vivo(Cercanas, {Franja}, 0, 0);
	EXPECT_EQ(Cercanas.size(), 2u);
}

TEST(PasoDeFincasTest, FieldCellsAndClearedObjects)
{
	const ViaJuntoAFinca Via{0, 0, 10000, 0, 2000};
	struct Caso { double X, Y; bool Fuera; };
	const Caso Casos[] = {
		{5000, 4999, true},
		{5000, 5000, false},  // on the clearance circle: stays in
		{15000, 0, false},    // beyond the end, 5 m from it
		{14999, 0, true},
		{-4000, 3000, false}, // 5 m from the first end, on the circle
		{-3000, 3000, true},
	};
	for (const Caso& C : Casos) EXPECT_EQ(en_la_holgura(Via, C.X, C.Y), C.Fuera) << C.X << "," << C.Y;
	EXPECT_TRUE(en_la_holgura({7, 7, 7, 7, 0}, 7, 2999)); // a zero-length piece measures to its end
	EXPECT_FALSE(en_rectangulo_crecido(0, 0, 1000, 1000, 3000, -3000, 500));
	EXPECT_TRUE(en_rectangulo_crecido(0, 0, 1000, 1000, 3000, -2999, 500));

	EXPECT_FALSE(altura_de_campo(-50.f)); // ground at -50 cm is water
	EXPECT_TRUE(altura_de_campo(-49.f));

	const Parcela P = parcela();
	EXPECT_TRUE(sobre_la_parcela(P, 0, 0));        // a rock on x0 / y0 goes
	EXPECT_FALSE(sobre_la_parcela(P, 100000, 10)); // on x1 it stays
	EXPECT_FALSE(sobre_la_parcela(P, 10, 60000));  // on y1 too

	// The surface's soil: two triangles per field cell, none where the cell is out.
	RejillaDeFinca R;
	R.Nx = 3, R.Ny = 2, R.Paso = 250.f;
	R.Alturas = {-50, 0, 10, 0, 0, 10};
	R.Dentro = {1, 0};
	CultivoDeFinca C;
	C.Aspecto = AspectoCultivo; // no crop: the soil alone
	const DescripcionDeCuerpo D = superficie_entera(C, 500.f, 250.f, R, 0, true);
	EXPECT_EQ(D.Partes[0].Geometria.NumTriangulos(), 2u);
	EXPECT_EQ(D.Partes[0].Geometria.NumVertices(), 6u);

	// The measured grid: node heights row by row along y; a cell is field when it is clear and its mean height is above water.
	RejillaDeFinca G;
	G.Nx = 3, G.Ny = 3;
	const float Alturas[3][3] = {{-200, -200, 0}, {-100, 0, 0}, {0, 0, 0}}; // [I][J]
	medir_rejilla(G, [&](int32_t I, int32_t J) { return Alturas[I][J]; }, [](int32_t I, int32_t J) { return !(I == 1 && J == 1); });
	EXPECT_EQ(G.Alturas, (std::vector<float>{-200, -200, 0, -100, 0, 0, 0, 0, 0}));
	// Mean heights -125 (water), -50 (water: not above -50), -25, and the cell the roads keep.
	EXPECT_EQ(G.Dentro, (std::vector<uint8_t>{0, 0, 1, 0}));
	EXPECT_TRUE(aspecto_de_cultivo(AspectoPrado));
	EXPECT_FALSE(aspecto_de_cultivo(AspectoTierraAlzada));
}
