#include "Campo/cuerpos_de_maquina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace mulvo::escena;

namespace
{
	const ModeloDeMaquina& fila(std::string_view Clave)
	{
		for (const ModeloDeMaquina& M : tabla_de_maquinas())
			if (M.Clave == Clave) return M;
		ADD_FAILURE() << "no row " << Clave;
		return tabla_de_maquinas()[0];
	}

	// The wheel parts in order, as (x, y, radius) of their pivots.
	std::vector<geo::Vector3f> ruedas(const DescripcionDeCuerpo& D)
	{
		std::vector<geo::Vector3f> R;
		for (const ParteDeCuerpo& P : D.Partes)
			if (P.Pivote == PivoteRueda) R.push_back(P.Posicion);
		return R;
	}

	float z_maxima(const geo::MallaGeo& M)
	{
		float Z = -1e30f;
		for (const geo::Vector3f& V : M.Posiciones) Z = std::max(Z, V.Z);
		return Z;
	}
}

TEST(CuerposDeMaquinaTest, TractorProportionsAndBodies)
{
	const ModeloDeMaquina& Ebria = fila("ebria-6100");
	const ProporcionesDeTractor P = proporciones_de_tractor(Ebria);
	EXPECT_NEAR(P.Largo, 463.2f, 0.05f);
	EXPECT_NEAR(P.Via, 173.3f, 0.05f);
	EXPECT_NEAR(P.Batalla, 259.4f, 0.05f);
	EXPECT_NEAR(P.RadioTrasero, 80.9f, 0.05f);
	EXPECT_NEAR(P.RadioDelantero, 59.9f, 0.05f);
	EXPECT_NEAR(P.AlturaDelCapo, 126.1f, 0.05f);
	EXPECT_NEAR(P.AlturaDeCabina, 271.8f, 0.05f);

	const DescripcionDeCuerpo D = cuerpo_de_maquina(Ebria);
	EXPECT_NEAR(D.Tamano, 281.8f, 0.05f);
	EXPECT_NEAR(D.RadioDeRueda, 80.9f, 0.05f);
	const std::vector<geo::Vector3f> R = ruedas(D);
	ASSERT_EQ(R.size(), 4u);
	EXPECT_NEAR(R[0].Y, -86.65f, 0.01f); // rear, then front, on each side
	EXPECT_NEAR(R[2].Y, 86.65f, 0.01f);
	EXPECT_NEAR(R[1].X, 259.4f, 0.05f);
	EXPECT_NEAR(R[1].Y, -86.65f, 0.01f); // four-wheel drive: the same track
	EXPECT_NEAR(R[1].Z, 59.9f, 0.05f);
	EXPECT_NEAR(z_maxima(D.Partes[0].Geometria), 281.8f, 0.05f); // the beacon on the roof

	// The semi-diesel of livery 0: rear wheels at y = +-75, r 65, front at x = 190, r 38.
	const DescripcionDeCuerpo S = cuerpo_de_maquina(fila("caldera-35"));
	const std::vector<geo::Vector3f> Rs = ruedas(S);
	ASSERT_EQ(Rs.size(), 4u);
	EXPECT_EQ(Rs[0].Y, -75.f);
	EXPECT_EQ(Rs[0].Z, 65.f);
	EXPECT_EQ(Rs[1].X, 190.f);
	EXPECT_EQ(Rs[1].Z, 38.f);
	EXPECT_EQ(Rs[2].Y, 75.f);
	EXPECT_EQ(S.Tamano, 200.f);

	// Variants of one row: the arch from 1975 without a cab, the ballast only above 70 kW, the
	// front track and radius by the drive.
	const auto vertices = [](const ModeloDeMaquina& M) { return cuerpo_de_maquina(M).Partes[0].Geometria.NumVertices(); };
	ModeloDeMaquina Sin = Ebria;
	Sin.Cabina = 0;
	Sin.Desde = 1974;
	ModeloDeMaquina ConArco = Sin;
	ConArco.Desde = 1975;
	EXPECT_GT(vertices(ConArco), vertices(Sin));
	EXPECT_NEAR(cuerpo_de_maquina(Sin).Tamano, 126.1f + 60.f, 0.05f);
	ModeloDeMaquina De70 = Ebria;
	De70.Potencia = 70;
	ModeloDeMaquina De71 = De70;
	De71.Potencia = 71;
	EXPECT_EQ(vertices(De71) - vertices(De70), 24u); // one box
	ModeloDeMaquina Simple = Ebria;
	Simple.DobleTraccion = 0;
	const ProporcionesDeTractor Ps = proporciones_de_tractor(Simple);
	EXPECT_NEAR(Ps.RadioDelantero, 0.48f * Ps.RadioTrasero, 1e-4f);
	EXPECT_NEAR(ruedas(cuerpo_de_maquina(Simple))[1].Y, -(Ps.Via / 2 - 20), 1e-3f);
}

TEST(CuerposDeMaquinaTest, CombinesSpecialMachinesAndLiveries)
{
	const ModeloDeMaquina& Tx = fila("azulia-tx");
	const DescripcionDeCuerpo D = cuerpo_de_maquina(Tx);
	EXPECT_NEAR(D.RadioDeRueda, 89.25f, 1e-3f);
	EXPECT_NEAR(D.Tamano, 268.f + 125.f, 1e-3f);
	const std::vector<geo::Vector3f> R = ruedas(D);
	ASSERT_EQ(R.size(), 4u);
	EXPECT_NEAR(R[0].Y, -(129.f + 0.35f * 89.25f), 1e-3f);
	EXPECT_NEAR(R[1].X, 230.f - 792.5f, 1e-3f);
	EXPECT_NEAR(R[1].Z, 55.6f, 1e-3f); // the steering wheels
	float Ymin = 1e30f, Ymax = -1e30f;
	for (const geo::Vector3f& V : D.Partes[0].Geometria.Posiciones) Ymin = std::min(Ymin, V.Y), Ymax = std::max(Ymax, V.Y);
	EXPECT_NEAR(Ymin, -300.f, 1e-3f); // the header
	EXPECT_NEAR(Ymax, 300.f, 1e-3f);
	// A forage harvester is the combine without its reel.
	ModeloDeMaquina Picadora = Tx;
	Picadora.Clase = MaquinaPicadora;
	EXPECT_LT(cuerpo_de_maquina(Picadora).Partes[0].Geometria.NumVertices(), D.Partes[0].Geometria.NumVertices());
	EXPECT_FALSE(cuerpo_de_tubo_de_descarga(Tx, false).Partes.empty());
	EXPECT_GT(cuerpo_de_tubo_de_descarga(Tx, true).Partes[0].Geometria.NumVertices(), cuerpo_de_tubo_de_descarga(Tx, false).Partes[0].Geometria.NumVertices());

	// Every row of the table has geometry; the mule team walks on pivots 5 to 8; an unknown class is one empty part.
	for (const ModeloDeMaquina& M : tabla_de_maquinas())
	{
		const DescripcionDeCuerpo B = cuerpo_de_maquina(M);
		ASSERT_FALSE(B.Partes.empty()) << M.Clave;
		EXPECT_GT(B.Partes[0].Geometria.NumVertices(), 0u) << M.Clave;
		EXPECT_GT(B.Tamano, 0.f) << M.Clave;
		if (M.Clase == MaquinaYunta)
		{
			ASSERT_EQ(B.Partes.size(), 11u);
			EXPECT_EQ(B.Partes[1].Pivote, 5);
			EXPECT_EQ(B.Partes[4].Pivote, 8);
		}
		if (M.Clase == MaquinaOruga) { EXPECT_TRUE(ruedas(B).empty()); }
	}
	ModeloDeMaquina Rara = Tx;
	Rara.Clase = ClaseDeMaquina(10);
	const DescripcionDeCuerpo Vacia = cuerpo_de_maquina(Rara);
	ASSERT_EQ(Vacia.Partes.size(), 1u);
	EXPECT_EQ(Vacia.Partes[0].Geometria.NumVertices(), 0u);
	EXPECT_EQ(Vacia.Tamano, 0.f);

	// Livery bytes are weathered before linearising.
	ASSERT_EQ(libreas_agrarias().size(), 12u);
	const auto& L = libreas_agrarias()[0].Principal;
	EXPECT_EQ(byte_curtido(L[0]), 32);
	EXPECT_EQ(byte_curtido(L[1]), 71);
	EXPECT_EQ(byte_curtido(L[2]), 119);
	const geo::ColorLineal C = color_curtido(L);
	EXPECT_NEAR(C.R, std::pow(32.f / 255.f, 2.2f), 1e-4f);
}

namespace
{
	const ModeloDeApero& apero(std::string_view Clave)
	{
		for (const ModeloDeApero& A : tabla_de_aperos())
			if (A.Clave == Clave) return A;
		ADD_FAILURE() << "no row " << Clave;
		return tabla_de_aperos()[0];
	}
}

TEST(CuerposDeMaquinaTest, ImplementBodies)
{
	// Repeated pieces counted by their vertices: a plough body is a leg (cylinder) and a mouldboard (box).
	const auto vertices = [](std::string_view Clave) { return cuerpo_de_apero(apero(Clave)).Partes[0].Geometria.NumVertices(); };
	ModeloDeApero Un = apero("vertedera-2");
	Un.Ancho = 0.0; // still two bodies
	EXPECT_EQ(cuerpo_de_apero(Un).Partes[0].Geometria.NumVertices(), vertices("vertedera-2"));
	const uint32_t PorCuerpo = (vertices("vertedera-4") - vertices("vertedera-2")) / 2;
	EXPECT_EQ(vertices("vertedera-2") - 24, 2 * PorCuerpo); // frame plus two bodies

	// Tines and coulters counted by where they reach down to the ground: the distinct y of the low vertices.
	const auto abajo = [](std::string_view Clave, float Z) {
		std::vector<float> Ys;
		const DescripcionDeCuerpo D = cuerpo_de_apero(apero(Clave));
		for (const geo::Vector3f& V : D.Partes[0].Geometria.Posiciones)
			if (V.Z < Z && std::find_if(Ys.begin(), Ys.end(), [&](float Y) { return std::abs(Y - V.Y) < 5.f; }) == Ys.end()) Ys.push_back(V.Y);
		std::sort(Ys.begin(), Ys.end());
		return Ys;
	};
	EXPECT_EQ(abajo("chisel-9", 2.5f).size(), 9u);
	EXPECT_EQ(abajo("cultivador", 2.5f).size(), 20u);
	const std::vector<float> Rejas = abajo("monograno-6", 9.f);
	ASSERT_EQ(Rejas.size(), 6u);
	const float Esperadas[] = {-215, -140, -65, 10, 85, 160};
	for (size_t I = 0; I < 6; ++I) EXPECT_NEAR(Rejas[I], Esperadas[I], 2.5f);

	// Trailer boxes, the tank's reach.
	const auto x_minima = [](const DescripcionDeCuerpo& D) {
		float X = 1e30f;
		for (const geo::Vector3f& V : D.Partes[0].Geometria.Posiciones) X = std::min(X, V.X);
		return X;
	};
	const DescripcionDeCuerpo Remolque = cuerpo_de_apero(apero("remolque-8"));
	EXPECT_FLOAT_EQ(x_minima(Remolque), -600.f); // a 500 cm box behind the 100 cm drawbar
	ASSERT_EQ(Remolque.Partes.size(), 3u);
	EXPECT_EQ(Remolque.Partes[1].Pivote, PivoteRueda);
	EXPECT_EQ(Remolque.Tamano, 170.f);
	EXPECT_FLOAT_EQ(x_minima(cuerpo_de_apero(apero("carro"))), -350.f); // the 250 cm minimum
	EXPECT_FLOAT_EQ(x_minima(cuerpo_de_apero(apero("cuba-purin"))), -570.f);

	for (const ModeloDeApero& A : tabla_de_aperos())
	{
		const DescripcionDeCuerpo D = cuerpo_de_apero(A);
		ASSERT_FALSE(D.Partes.empty()) << A.Clave;
		EXPECT_GT(D.Partes[0].Geometria.NumVertices(), 0u) << A.Clave;
		EXPECT_EQ(D.Pintura.R, geo::Blanco.R) << A.Clave;
	}
}
