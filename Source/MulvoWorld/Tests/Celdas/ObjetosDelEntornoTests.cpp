#include "Celdas/objetos_del_entorno.h"

#include "Geo/aritmetica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace mulvo::escena;

namespace
{
	constexpr int64_t Paso = 62500;

	// A scene model around cell (10, 20): every sample of ground class 3 at 5 m above the origin's
	// 100 m, the home at the centre of grid sample (F, C).
	ModeloDeEscena modelo(int32_t F, int32_t C)
	{
		ModeloDeEscena M;
		M.CeldaX = 10;
		M.CeldaY = 20;
		M.Origen = {0, 0, 100000};
		M.Vertices.resize(size_t(ModeloDeEscena::Lado) * ModeloDeEscena::Lado);
		for (MuestraDeTerreno& V : M.Vertices)
		{
			V.Z = 5000;
			V.Clima = 3;
		}
		M.Inicio.X = ((M.CeldaX - 1) * 16 + F) * Paso + 31250;
		M.Inicio.Y = ((M.CeldaY - 1) * 16 + C) * Paso + 31250;
		return M;
	}
	MuestraDeTerreno& muestra(ModeloDeEscena& M, int32_t F, int32_t C) { return M.Vertices[size_t(F) * ModeloDeEscena::Lado + size_t(C)]; }
	// The grid sample an object stands in: objects stay within their own 62.5 m square.
	std::pair<int64_t, int64_t> sitio(const ModeloDeEscena& M, const ObjetoDelEntorno& O)
	{
		return {div_piso(O.X, Paso) - (M.CeldaX - 1) * 16, div_piso(O.Y, Paso) - (M.CeldaY - 1) * 16};
	}
}

TEST(ObjetosDelEntornoTest, KindsBySampleStakesOnTheRoadAndTheGridEdge)
{
	ModeloDeEscena M = modelo(24, 24);
	muestra(M, 26, 23).Via = TerrenoDeVia::Calzada;
	muestra(M, 20, 20).Clima = 6;
	const std::vector<ObjetoDelEntorno> Objetos = objetos_del_entorno(M, 77);
	std::map<std::pair<int64_t, int64_t>, std::array<int32_t, 4>> Cuenta;
	for (size_t I = 0; I < Objetos.size(); ++I)
	{
		const ObjetoDelEntorno& O = Objetos[I];
		EXPECT_EQ(O.Ordinal, int32_t(I));
		EXPECT_EQ(O.Z, 105000);
		++Cuenta[sitio(M, O)][O.Tipo];
	}
	EXPECT_EQ(Cuenta.size(), 81u);
	EXPECT_EQ((Cuenta[{26, 23}]), (std::array<int32_t, 4>{0, 0, 0, 3}));
	EXPECT_EQ((Cuenta[{20, 20}]), (std::array<int32_t, 4>{1, 10, 4, 0}));
	EXPECT_EQ((Cuenta[{28, 28}]), (std::array<int32_t, 4>{2, 8, 3, 0}));
	// The same seed gives the same objects; another seed moves them.
	EXPECT_EQ(objetos_del_entorno(M, 77), Objetos);
	EXPECT_NE(objetos_del_entorno(M, 78), Objetos);

	// A home at the grid's corner sample sees only the 5 x 5 samples inside the grid.
	ModeloDeEscena Esquina = modelo(0, 0);
	std::map<std::pair<int64_t, int64_t>, int32_t> Vistos;
	for (const ObjetoDelEntorno& O : objetos_del_entorno(Esquina, 77)) ++Vistos[sitio(Esquina, O)];
	EXPECT_EQ(Vistos.size(), 25u);
	EXPECT_TRUE(objetos_del_entorno(ModeloDeEscena{}, 77).empty());
}

TEST(ObjetosDelEntornoTest, NothingWithinFourteenMetresOfTheHome)
{
	const ModeloDeEscena M = modelo(24, 24);
	const std::vector<ObjetoDelEntorno> Todos = objetos_del_entorno(M, 5);
	const int64_t Hx = div_piso(M.Inicio.X, Paso), Hy = div_piso(M.Inicio.Y, Paso);
	// Move the home, within its own sample, to 13.99 m and to 14.01 m of one object.
	for (const ObjetoDelEntorno& O : Todos)
		for (int32_t Grado = 0; Grado < 360; ++Grado)
		{
			const double A = Grado * 3.14159265358979 / 180.0;
			const auto Casa = [&](double D) {
				return std::pair<int64_t, int64_t>{O.X + int64_t(std::llround(D * std::cos(A))), O.Y + int64_t(std::llround(D * std::sin(A)))};
			};
			const auto Cerca = Casa(13990), Lejos = Casa(14010);
			if (div_piso(Cerca.first, Paso) != Hx || div_piso(Cerca.second, Paso) != Hy || div_piso(Lejos.first, Paso) != Hx ||
			    div_piso(Lejos.second, Paso) != Hy)
				continue;
			const auto Esta = [&](std::pair<int64_t, int64_t> C) {
				ModeloDeEscena N = M;
				N.Inicio.X = C.first;
				N.Inicio.Y = C.second;
				for (const ObjetoDelEntorno& P : objetos_del_entorno(N, 5))
					if (P.X == O.X && P.Y == O.Y && P.Tipo == O.Tipo) return true;
				return false;
			};
			const double Dc = std::hypot(double(Cerca.first - O.X), double(Cerca.second - O.Y));
			const double Dl = std::hypot(double(Lejos.first - O.X), double(Lejos.second - O.Y));
			ASSERT_LT(Dc, 14000.0);
			ASSERT_GT(Dl, 14000.0);
			EXPECT_FALSE(Esta(Cerca));
			EXPECT_TRUE(Esta(Lejos));
			return;
		}
	FAIL() << "no object near enough to the home's sample";
}
