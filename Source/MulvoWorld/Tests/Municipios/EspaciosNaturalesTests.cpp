#include "Geo/azar.h"
#include "Municipios/espacios_naturales.h"

#include <gtest/gtest.h>

#include <map>

using namespace mulvo::escena;

namespace
{
	// A made-up coast: sea west of x = -10 km, a marshy strip at x = -8 km,
	// two mountains, a ravine and a market garden; plain farmland elsewhere.
	RelieveDeLaRegion Costa()
	{
		using Nodo = std::pair<int64_t, int64_t>;
		static const std::map<Nodo, std::pair<int64_t, int64_t>> Especiales = {
			{{0, 0}, {900, 400}},      // sierra, value 1.2333
			{{8, 0}, {1000, 800}},     // higher sierra 8 km away, value 1.6667
			{{16, 16}, {300, 100}},    // ravines: the node above is 150 m higher
			{{16, 17}, {450, 100}},
			{{17, 16}, {300, 100}},
			{{16, -16}, {150, 500}},   // market garden
			{{0, 16}, {800, 100}},     // high but too dry for a sierra, on a plateau
			{{1, 16}, {800, 100}},
			{{0, 17}, {800, 100}},
		};
		RelieveDeLaRegion R;
		R.AlturaDeNodo = [](int64_t X, int64_t Y) -> int64_t {
			if (X <= -10) return -50;
			if (X == -8) return 10;
			const auto I = Especiales.find({X, Y});
			return I == Especiales.end() ? 100 : I->second.first;
		};
		R.CampoSuaveDeNodo = [](int64_t X, int64_t Y) -> int64_t {
			const auto I = Especiales.find({X, Y});
			return I == Especiales.end() ? 100 : I->second.second;
		};
		R.NombreDeLugar = [](uint64_t Id, bool Costero) { return "Lugar" + std::to_string(Id % 97) + (Costero ? " del Mar" : ""); };
		return R;
	}
}

TEST(EspaciosNaturalesTest, FoundRankedAndKeptApart)
{
	std::vector<EspacioNatural> E;
	espacios_naturales_cercanos(E, 300, 200, 16, Costa());
	struct Esperado { int64_t X, Y; uint8_t Tipo; double Radio; const char* Prefijo; };
	const Esperado Lista[] = {
		{8, 0, 0, 5000000, "Sierra de "},        // the lower sierra 8 km away is dropped
		{-8, -16, 2, 1500000, "Marjal de "},     // marshes 16 km apart, in scan order
		{-8, 0, 2, 1500000, "Marjal de "},
		{-8, 16, 2, 1500000, "Marjal de "},
		{16, 16, 1, 3000000, "Barrancos de "},
		{16, -16, 3, 2000000, "Huerta de "},
	};
	ASSERT_EQ(E.size(), std::size(Lista));
	for (size_t I = 0; I < E.size(); ++I)
	{
		const Esperado& L = Lista[I];
		EXPECT_EQ(E[I].X, double(L.X) * 1e6) << I;
		EXPECT_EQ(E[I].Y, double(L.Y) * 1e6) << I;
		EXPECT_EQ(E[I].Tipo, L.Tipo) << I;
		EXPECT_EQ(E[I].Radio, L.Radio) << I;
		EXPECT_EQ(E[I].Id, mezcla64(uint64_t(L.Y) ^ (uint64_t(L.X) * 40503u)));
		EXPECT_EQ(E[I].Nombre.rfind(L.Prefijo, 0), 0u) << E[I].Nombre;
		// Only marshes keep a "del Mar" ending.
		EXPECT_EQ(E[I].Nombre.find(" del Mar") != std::string::npos, L.Tipo == 2) << E[I].Nombre;
		EXPECT_EQ(E[I].EnTramiteDesde, -1);
		EXPECT_EQ(E[I].DeclaradoEn, -1);
	}
	EXPECT_NEAR(E[0].Valor, 1000 * 0.001 + 800 * 0.0008333333333333334, 1e-12);
	EXPECT_EQ(E[1].Valor, 1.2);
	EXPECT_NEAR(E[4].Valor, 1.0, 1e-12);
	EXPECT_EQ(E[5].Valor, 0.9);

	// Every point of one 1 km node gives the same list; the next node west does not.
	std::vector<EspacioNatural> Otro;
	espacios_naturales_cercanos(Otro, 999999, 999999, 16, Costa());
	EXPECT_EQ(Otro, E);
	espacios_naturales_cercanos(Otro, -1, 0, 16, Costa());
	EXPECT_NE(Otro, E);
	// Far out at sea there is nothing.
	espacios_naturales_cercanos(Otro, -100000000, 0, 16, Costa());
	EXPECT_TRUE(Otro.empty());
}

TEST(EspaciosNaturalesTest, ProtectionDatesAndRequests)
{
	std::vector<EspacioNatural> Base;
	espacios_naturales_cercanos(Base, 0, 0, 16, Costa());
	ASSERT_FALSE(Base.empty());

	std::vector<EspacioNatural> Nunca = Base;
	fechas_de_proteccion(Nunca, 5, {}, -1);
	for (const EspacioNatural& A : Nunca) EXPECT_EQ(A.EnTramiteDesde, -1);

	for (uint64_t Semilla = 0; Semilla < 40; ++Semilla)
	{
		std::vector<EspacioNatural> Solas = Base;
		fechas_de_proteccion(Solas, Semilla, {}, 480);
		for (const EspacioNatural& A : Solas)
		{
			if (A.EnTramiteDesde < 0)
			{
				ASSERT_EQ(A.DeclaradoEn, -1);
				continue;
			}
			ASSERT_GE(A.DeclaradoEn - A.EnTramiteDesde, 24);
			ASSERT_LE(A.DeclaradoEn - A.EnTramiteDesde, 60);
		}

		// Requests for another area change nothing.
		std::vector<EspacioNatural> Ajenas = Base;
		fechas_de_proteccion(Ajenas, Semilla, {{12345, 0}, {int64_t(Base[0].Id ^ 1), 3}}, 480);
		ASSERT_EQ(Ajenas, Solas);

		// Many requests in month 30 for the huerta count from month 30 on.
		const size_t H = Base.size() - 1;
		ASSERT_EQ(Base[H].Tipo, 3);
		std::vector<PeticionDeProteccion> Muchas(20, PeticionDeProteccion{int64_t(Base[H].Id), 30});
		std::vector<EspacioNatural> Pedidas = Base;
		fechas_de_proteccion(Pedidas, Semilla, Muchas, 480);
		const int32_t SinPedir = Solas[H].EnTramiteDesde;
		const int32_t Esperado = (SinPedir >= 0 && SinPedir < 30) ? SinPedir : 30;
		ASSERT_EQ(Pedidas[H].EnTramiteDesde, Esperado) << Semilla;
		if (SinPedir >= 0)
		{
			ASSERT_EQ(Pedidas[H].DeclaradoEn - Pedidas[H].EnTramiteDesde, Solas[H].DeclaradoEn - SinPedir);
		}
		for (size_t I = 0; I < H; ++I) ASSERT_EQ(Pedidas[I], Solas[I]);
	}
}
