// The dug hole's mesh: its depth, the patch over it and the heap of spoil.
#include "Geo/malla_de_hoyo.h"
#include "Jugador/vida_del_jugador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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
