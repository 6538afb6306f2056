/*
 * Checks the geometry of the driver's desk, its needles and the camera views of the train. Desk
 * parts are recognised in the mesh by their vertex colour, and sizes are read from the bounds of
 * the vertices. A speed becomes an angle first and a needle drawn at that angle second, so both
 * steps are checked together. The views are functions of time, train length and height.
 */
#include "Ferrocarril/pupitre_de_tren.h"
#include "Modelos/cabina_de_coche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	int32_t vertices_de_color(const geo::MallaGeo& M, const geo::ColorLineal& C)
	{
		int32_t N = 0;
		// Exact comparison works because the expected colours come from the same color_lineal
		// call; alpha is left out.
		for (const geo::ColorLineal& V : M.Colores) N += V.R == C.R && V.G == C.G && V.B == C.B;
		return N;
	}

	struct Caja
	{
		// The bounds start inside out so that the first vertex sets them; a mesh without vertices
		// leaves them so.
		float MinY = 1e9f, MaxY = -1e9f, MinZ = 1e9f, MaxZ = -1e9f;
	};
	Caja limites(const geo::MallaGeo& M)
	{
		Caja C;
		for (const geo::Vector3f& P : M.Posiciones)
		{
			C.MinY = std::min(C.MinY, P.Y), C.MaxY = std::max(C.MaxY, P.Y);
			C.MinZ = std::min(C.MinZ, P.Z), C.MaxZ = std::max(C.MaxZ, P.Z);
		}
		return C;
	}
}

TEST(PupitreDeTren, DesksByKind)
{
	const geo::ColorLineal Esfera = geo::color_lineal(235, 232, 220), Pantalla = geo::color_lineal(10, 30, 50);
	const geo::ColorLineal Hogar = geo::color_lineal(80, 40, 20);
	struct Caso
	{
		uint8_t Tipo;
		int32_t Esferas, Pantallas, Fogon;
		float RadioDeVelocidad;
		bool AgujasClaras;
	};
	for (const Caso& K : {Caso{0, 3, 0, 1, 11, false}, Caso{1, 3, 0, 0, 11, false}, Caso{2, 3, 0, 0, 11, false}, Caso{3, 0, 2, 0, 12, true}})
	{
		SCOPED_TRACE(int(K.Tipo));
		const PupitreDeTren P = geo::malla_de_pupitre(K.Tipo, 140.f, 110.f);
		// Each dial, screen or firebox shows as 24 vertices of its colour, so type 0 must have 72
		// for its dials.
		EXPECT_EQ(vertices_de_color(P.malla, Esfera), K.Esferas * 24);
		EXPECT_EQ(vertices_de_color(P.malla, Pantalla), K.Pantallas * 24);
		EXPECT_EQ(vertices_de_color(P.malla, Hogar), K.Fogon * 24);
		EXPECT_EQ(P.esfera_de_velocidad.radio, K.RadioDeVelocidad);
		EXPECT_EQ(P.color_de_agujas.R > 0.5f, K.AgujasClaras);
		// The driver sits on the left, eye 165 above the floor; the window head closes the frame at h + 238.
		EXPECT_EQ(P.ojo[0], -175.f);
		EXPECT_EQ(P.ojo[1], 20.f - 140.f + 30.f);
		// The floor is the 110 passed in: 110 + 165 = 275 for the eye and 110 + 238 = 348 for the
		// top of the frame.
		EXPECT_EQ(P.ojo[2], 275.f);
		const Caja C = limites(P.malla);
		EXPECT_EQ(C.MinY, -140.f);
		EXPECT_EQ(C.MaxY, 140.f);
		EXPECT_EQ(C.MaxZ, 348.f);
	}
	const PupitreDeTren Vacio;
	EXPECT_EQ(Vacio.malla.NumVertices(), 0u);
	EXPECT_EQ(Vacio.esfera_de_frenos.radio, 6.f);
	EXPECT_EQ(Vacio.color_de_agujas.R, 0.02f);
}

// A needle turns clockwise from straight up; the speed rule puts 0 at -135 and full scale and beyond at +135.
TEST(PupitreDeTren, NeedleAngles)
{
	const EsferaDeIndicador E{-12, 0, 200, 10};
	struct Caso
	{
		double Velocidad;
		double Grados;
	};
	for (const Caso& K : {Caso{0.0, -135.0}, Caso{100.0, 0.0}, Caso{200.0, 135.0}, Caso{260.0, 135.0}})
	{
		SCOPED_TRACE(K.Velocidad);
		// The scale spans 270 degrees: 100 of 200 gives 0.5 * 270 - 135 = 0, and 260 is held at
		// full scale.
		const double A = angulo_de_aguja(K.Velocidad, 200.0);
		EXPECT_DOUBLE_EQ(A, K.Grados);
		geo::MallaGeo M;
		geo::aguja_de_indicador(M, E, A, geo::Blanco, 0.9f);
		const Caja C = limites(M);
		const double R = A * std::numbers::pi / 180.0;
		const float Y = float(std::sin(R) * 9.0), Z = 200.f + float(std::cos(R) * 9.0);
		// The tip is the extreme vertex on its own side of the centre, 0.9 * 10 = 9 away. At -135
		// degrees that is Y = -6.36 and Z = 193.64. The 0.51 leaves room for the needle's width.
		EXPECT_NEAR(Y > 0.f ? C.MaxY : C.MinY, Y, 0.51f);
		EXPECT_NEAR(Z > 200.f ? C.MaxZ : C.MinZ, Z, 0.51f);
	}
}

TEST(VistasDelTren, NamesAutomaticSequenceAndFraming)
{
	EXPECT_EQ(nombre_de_vista_del_tren(1), "Lateral");
	EXPECT_EQ(nombre_de_vista_del_tren(8), "Tu plaza, junto a la ventanilla");
	EXPECT_EQ(nombre_de_vista_del_tren(9), "Automatica");
	struct Caso
	{
		double Segundos;
		uint8_t Vista;
	};
	// The view changes every 12 s and the sequence starts again at 84 s. A negative time gives the
	// first view.
	for (const Caso& K : {Caso{0, 1}, Caso{11.9, 1}, Caso{12, 2}, Caso{24, 0}, Caso{36, 4}, Caso{72, 5}, Caso{84, 1}, Caso{-5, 1}})
		EXPECT_EQ(vista_automatica(K.Segundos), K.Vista) << K.Segundos;

	// The side view sweeps its camera over the train's front 45 %, one cycle in 2 pi / 0.15 s.
	const float L = 20000.f, H = 400.f;
	float Menor = 1e9f, Mayor = -1e9f;
	// One cycle lasts 41.9 s, so 42 s in small steps meets both ends of the sweep.
	for (double T = 0.0; T < 42.0; T += 0.05)
	{
		const EncuadreDeVista E = encuadre_de_vista(1, L, H, T);
		Menor = std::min(Menor, E.mira[0]), Mayor = std::max(Mayor, E.mira[0]);
		EXPECT_EQ(E.camara[0], E.mira[0] + 600.f);
	}
	EXPECT_NEAR(Mayor, L / 2.f, 1.f);
	// The front is at 10000 and the sweep reaches back 9000, to 1000.
	EXPECT_NEAR(Menor, L / 2.f - 0.45f * L, 1.f);
	EXPECT_NEAR(encuadre_de_vista(1, L, H, 2.0 * std::numbers::pi / 0.15).mira[0], encuadre_de_vista(1, L, H, 0.0).mira[0], 0.1f);
	const EncuadreDeVista Cabina = encuadre_de_vista(4, L, H, 0.0), Otra = encuadre_de_vista(3, L, H, 0.0);
	// Positive X points to the train's front: the cab camera sits 250 behind it looking ahead,
	// while view 3 stands 2500 behind the tail.
	EXPECT_EQ(Cabina.camara[0], L / 2.f - 250.f);
	EXPECT_EQ(Cabina.mira[0], L / 2.f + 20000.f);
	EXPECT_EQ(Otra.camara[0], -L / 2.f - 2500.f);
	EXPECT_EQ(Otra.mira[2], 0.5f * H);
}
