#include "Campo/labores.h"
#include "Campo/pasadas.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace mulvo::escena;

namespace
{
	// The worked flag of column I (along x), row J (along y).
	bool hecha(const RejillaDeLabor& R, std::int32_t I, std::int32_t J) { return R.Hecha[std::size_t(J) * std::size_t(R.Nx) + std::size_t(I)] != 0; }
}

TEST(RejillaDeLaborTest, CellsFollowThePlotAlongAndAcrossThePasses)
{
	struct Caso
	{
		double Ancho, Largo, Minima;
		double Celda;
		std::int32_t Nx, Ny;
	};
	const Caso Casos[] = {
	    {100, 100, 0.5, 0.5, 200, 200},   // 1 ha: the area rule's 0.2 m is below the smallest cell
	    {1000, 1000, 0.5, 2.0, 500, 500}, // 100 ha: never many more than 250,000 cells
	    {0.3, 10, 1.0, 1.0, 10, 1},       // taken as 1 m across: one line of cells
	    {30, 100, 0.5, 0.5, 200, 60},     // Nx runs along the 100 m of the passes
	};
	for (const Caso& C : Casos)
	{
		const RejillaDeLabor R(C.Ancho, C.Largo, C.Minima);
		EXPECT_DOUBLE_EQ(R.Celda, C.Celda) << C.Ancho << " x " << C.Largo;
		EXPECT_EQ(R.Nx, C.Nx) << C.Ancho << " x " << C.Largo;
		EXPECT_EQ(R.Ny, C.Ny) << C.Ancho << " x " << C.Largo;
		EXPECT_EQ(R.Total, C.Nx * C.Ny);
		EXPECT_EQ(R.Hechas, 0);
		EXPECT_EQ(R.Hecha.size(), std::size_t(C.Nx) * std::size_t(C.Ny));
	}
}

TEST(RejillaDeLaborTest, RectanglesMarkInsideCellsOnce)
{
	RejillaDeLabor R(10, 20, 1.0); // 20 columns along x, 10 rows along y
	R.Dentro[std::size_t(1) * 20 + 3] = 0; // column 3, row 1 is not field
	--R.Total;
	// Ends round to the nearest cell edge: x 2.6 -> column 3, 5.4 -> 5; y 0.4 -> row 0, 2.5 -> 3.
	R.MarcarRectangulo(2.6, 0.4, 5.4, 2.5);
	EXPECT_EQ(R.Hechas, 2 * 3 - 1);
	EXPECT_TRUE(hecha(R, 3, 0) && hecha(R, 4, 2));
	EXPECT_FALSE(hecha(R, 3, 1)); // outside the field stays unworked
	EXPECT_FALSE(hecha(R, 5, 0) || hecha(R, 2, 0) || hecha(R, 3, 3));
	R.MarcarRectangulo(0, 0, 5, 3); // overlapping: only the new cells count
	EXPECT_EQ(R.Hechas, 15 - 1);
	R.MarcarRectangulo(-50, -50, 500, 500); // held inside the grid
	EXPECT_EQ(R.Hechas, R.Total);
}

TEST(RejillaDeLaborTest, WorkDoneUpToAPoseOnThePasses)
{
	// A 20 m x 10 m plot in 4 m passes: two finished passes reach 8 m across, the third is under way.
	PosturaEnPasadas P;
	P.AnchoHecho = 8, P.LargoHecho = 6;
	for (const std::uint8_t Adelante : {1, 0})
	{
		RejillaDeLabor R(10, 20, 1.0);
		P.HaciaDelante = Adelante;
		R.MarcarHasta(20, 10, 4, P);
		// 20 x 8 cells of the finished passes, then 2 rows (8 m to the 10 m edge) of the current stretch.
		EXPECT_EQ(R.Hechas, 160 + 2 * (Adelante ? 6 : 14)) << int(Adelante);
		EXPECT_EQ(hecha(R, 0, 9), Adelante != 0);
		EXPECT_EQ(hecha(R, 19, 9), Adelante == 0);
		EXPECT_TRUE(hecha(R, 19, 7));
	}
	RejillaDeLabor Entera(10, 20, 1.0);
	P.AnchoHecho = 10; // every pass done: nothing beyond the plot's width
	Entera.MarcarHasta(20, 10, 4, P);
	EXPECT_EQ(Entera.Hechas, Entera.Total);
}

TEST(RejillaDeLaborTest, SweepOfTheBarBetweenTwoFrames)
{
	RejillaDeLabor R(20, 20, 0.5);
	// A 2 m bar heading +x from x 1 to 3 at y 5: cell centres 1.25 .. 2.75 by 4.25 .. 5.75.
	const PoseDeApero A{1, 5, 0, 2}, B{3, 5, 0, 2};
	EXPECT_EQ(R.MarcarBarrido(A, B), 16);
	EXPECT_EQ(R.Hechas, 16);
	EXPECT_TRUE(hecha(R, 2, 8) && hecha(R, 5, 11));
	EXPECT_FALSE(hecha(R, 6, 8) || hecha(R, 2, 12));
	EXPECT_EQ(R.MarcarBarrido(A, B), 0); // the same sweep again: nothing new
	EXPECT_EQ(R.MarcarBarrido(B, A), 0); // backwards, the other winding

	// Heading +y: the bar lies along x; 0.9 m of travel along y.
	const double Norte = std::numbers::pi / 2.0;
	EXPECT_EQ(R.MarcarBarrido({10, 10, Norte, 1}, {10, 10.9, Norte, 1}), 2 * 2);

	// A jump of more than 5 m between the bar centres is a teleport: nothing.
	RejillaDeLabor S(20, 20, 0.5);
	EXPECT_EQ(S.MarcarBarrido({1, 1, 0, 2}, {6.01, 1, 0, 2}), 0);
	EXPECT_EQ(S.Hechas, 0);
	EXPECT_GT(S.MarcarBarrido({1, 1, 0, 2}, {5.99, 1, 0, 2}), 0);

	// Cells outside the field are never marked; a sweep off the plot marks nothing.
	RejillaDeLabor T(4, 4, 0.5);
	T.Dentro.assign(T.Dentro.size(), 0);
	T.Total = 0;
	EXPECT_EQ(T.MarcarBarrido({0, 2, 0, 4}, {4, 2, 0, 4}), 0);
	RejillaDeLabor U(4, 4, 0.5);
	EXPECT_EQ(U.MarcarBarrido({-10, -10, 0, 2}, {-8, -10, 0, 2}), 0);
}
