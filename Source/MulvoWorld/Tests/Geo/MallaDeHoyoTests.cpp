// The dug hole's mesh, the yearly industry figures and the home village's place record.
#include "Campo/cifras_de_la_industria.h"
#include "Geo/malla_de_hoyo.h"
#include "Hogar/vida_del_jugador.h"
#include "Municipios/municipio.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// The colour of the patch over the opening (the vertices at height 1), or none.
	std::optional<geo::ColorLineal> Mancha(const geo::MallaGeo& M)
	{
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
			if (M.Posiciones[I].Z == 1.f) return M.Colores[I];
		return std::nullopt;
	}
}

TEST(MallaDeHoyo, DepthPatchAndHeap)
{
	struct Caso
	{
		int32_t Profundidad;
		float Fondo;
		bool ConMancha;
	};
	for (const Caso& C : {Caso{0, -2.f, false}, Caso{1, -2.f, true}, Caso{3, -3.f, true}, Caso{60, -60.f, true}})
	{
		geo::MallaGeo M;
		geo::malla_de_hoyo(M, Hoyo{0, 0, C.Profundidad, 0, 0}, 7);
		float Bajo = 0.f;
		for (const auto& P : M.Posiciones) Bajo = std::min(Bajo, P.Z);
		EXPECT_EQ(Bajo, C.Fondo) << C.Profundidad;
		EXPECT_EQ(Mancha(M).has_value(), C.ConMancha) << C.Profundidad;
	}
	geo::MallaGeo A, B, Somero;
	geo::malla_de_hoyo(A, Hoyo{0, 0, 120, 0, 0}, 1);
	geo::malla_de_hoyo(B, Hoyo{0, 0, 400, 0, 0}, 1);
	geo::malla_de_hoyo(Somero, Hoyo{0, 0, 10, 0, 0}, 1);
	EXPECT_EQ(Mancha(A)->R, Mancha(B)->R);
	EXPECT_EQ(Mancha(A)->R, geo::color_lineal(14, 10, 6).R);
	EXPECT_LT(Mancha(A)->R, Mancha(Somero)->R);
	// The heap grows with the spoil within its bounds and stands beside the hole.
	for (int32_t E : {1, 5, 40, 100000})
	{
		EXPECT_GE(geo::radio_del_monton(E), 20.f);
		EXPECT_LE(geo::radio_del_monton(E), 110.f);
	}
	EXPECT_LT(geo::radio_del_monton(1), geo::radio_del_monton(5));
	geo::MallaGeo Con;
	geo::malla_de_hoyo(Con, Hoyo{0, 0, 20, 5, 0}, 1);
	EXPECT_GT(Con.Posiciones.size(), Somero.Posiciones.size());
}

TEST(CifrasDeLaIndustria, RangesAndTheCapOf1996)
{
	Curso C;
	for (uint64_t S = 0; S < 300; ++S)
	{
		C.Semilla = S * 0x9e37u;
		for (int32_t Anio : {1996, 1997, 2010})
		{
			CifrasDeIndustria F;
			cifras_de_la_industria(F, C, Anio);
			EXPECT_GE(F.Primera, 150);
			EXPECT_LE(F.Primera, 500);
			EXPECT_GE(F.Segunda, 300);
			EXPECT_LE(F.Segunda, Anio == 1996 ? 600 : 1200);
			if (F.Segunda < 400) { EXPECT_EQ(F.Baja, 1); }
		}
	}
}

TEST(MarcaDeLugar, CellsRoundDownAndKeysAreShifted)
{
	struct Caso
	{
		int64_t X, Celda;
	};
	for (const Caso& C : {Caso{0, 0}, Caso{999999, 0}, Caso{-1, -1}, Caso{-1000000, -1}, Caso{-1000001, -2}, Caso{2500000, 2}})
	{
		MarcaDeLugar M;
		marca_de_lugar(M, C.X, -C.X, 5, 6, "El pueblo");
		EXPECT_EQ(M.Municipio.NodoX, C.Celda) << C.X;
		EXPECT_EQ(M.Municipio.ZonaX, C.Celda + (int64_t(1) << 40));
		EXPECT_EQ(M.Municipio.Radio, 7);
		EXPECT_EQ(M.Municipio.Nombre, "El pueblo");
		EXPECT_EQ(M.X, C.X);
		EXPECT_EQ(M.Y, -C.X);
		EXPECT_EQ(M.Valor, 6u);
	}
}
