// Train bodies: the layout of a train from its formation, the geometry kit its
// cars are built from, the locomotive, coach and wagon bodies, and the make-up
// of a freight train.
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/mercancias.h"
#include "Ferrocarril/coches_de_tren.h"
#include "Modelos/cuerpos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;
using geo::ColorLineal;
using geo::MallaGeo;
using geo::Vector3f;

namespace
{
	// The operator is left at its default and the livery is derived from it, so colours depend on
	// service and year only. The default number 123 is the one that turns up in the expected
	// boards, such as "123 Zamora".
	FormacionDeTren formacion(std::string_view Id, uint8_t Servicio, int32_t Ano, int32_t Numero = 123)
	{
		FormacionDeTren F;
		F.material = material_rodante(Id);
		F.servicio = Servicio;
		F.ano = Ano;
		F.epoca = epoca_de_tren(Ano);
		F.numero = Numero;
		F.librea = librea_de_tren(F.operador, Servicio, Ano);
		return F;
	}

	// Compares channel by channel within 1e-6, because colours pass through float conversion.
	// Alpha is ignored, so two colours that differ only in opacity count as the same.
	bool mismo_color(const ColorLineal& A, const ColorLineal& B)
	{
		return std::abs(A.R - B.R) < 1e-6f && std::abs(A.G - B.G) < 1e-6f && std::abs(A.B - B.B) < 1e-6f;
	}

	// The vertices of one colour: how many, and their x and z ranges.
	struct Huella
	{
		int32_t N = 0;
		// The ranges start inverted so that the first matching vertex sets both ends. With N at 0
		// they stay inverted, so a test must expect vertices before it reads a range.
		float XMin = std::numeric_limits<float>::max(), XMax = -std::numeric_limits<float>::max();
		float ZMin = std::numeric_limits<float>::max(), ZMax = -std::numeric_limits<float>::max();
	};
	Huella huella(const MallaGeo& M, const ColorLineal& C)
	{
		Huella H;
		// Relies on Colores running parallel to Posiciones, one colour for each vertex.
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
			if (mismo_color(M.Colores[I], C))
			{
				const Vector3f& P = M.Posiciones[I];
				++H.N;
				H.XMin = std::min(H.XMin, P.X), H.XMax = std::max(H.XMax, P.X);
				H.ZMin = std::min(H.ZMin, P.Z), H.ZMax = std::max(H.ZMax, P.Z);
			}
		return H;
	}

	// The x spans of the boxes of one colour (a box is 24 consecutive vertices).
	std::vector<std::pair<float, float>> cajas_de_color(const MallaGeo& M, const ColorLineal& C)
	{
		std::vector<std::pair<float, float>> Cajas;
		// The bound keeps a whole box of 24 vertices ahead of I, so the inner loop cannot read
		// past the end.
		for (size_t I = 0; I + 24 <= M.Posiciones.size();)
		{
			if (!mismo_color(M.Colores[I], C))
			{
				// Moving on by one vertex finds the next box whatever shapes lie between. After a
				// match the step is 24, which holds only if the matching vertex is the first of
				// its box; the colour of the other 23 is not checked.
				++I;
				continue;
			}
			float A = M.Posiciones[I].X, B = A;
			for (size_t K = I; K < I + 24; ++K) A = std::min(A, M.Posiciones[K].X), B = std::max(B, M.Posiciones[K].X);
			Cajas.push_back({A, B});
			I += 24;
		}
		return Cajas;
	}

	// Reads the first part only; at(0) throws when the body has no parts, so a test fails there
	// instead of reading a missing mesh.
	const MallaGeo& malla(const DescripcionDeCuerpo& D) { return D.Partes.at(0).Geometria; }

	// A freight train number whose cargo is cereal in that year.
	int32_t numero_de_cereal(int32_t Ano)
	{
		// Cargo depends here on year and number alone, as the other fields keep their defaults.
		// The lowest match from 1 to 999 is returned, and 0 stands for none found, which the
		// caller has to rule out.
		for (int32_t N = 1; N < 1000; ++N)
		{
			FormacionDeTren F;
			F.ano = Ano;
			F.numero = N;
			if (carga_del_tren(F) == 1) return N;
		}
		return 0;
	}
}

TEST(DisposicionDelTren, CarsGapsHeightsAndNosesByStock)
{
	struct Caso
	{
		std::string_view Id;
		uint8_t Servicio;
		int32_t Ano;
		int32_t Coches;
		float Largo, Separacion, Nariz, Piso, Techo;
	};
	const int32_t Cereal = numero_de_cereal(1996);
	ASSERT_GT(Cereal, 0);
	// Car length is the summed length of the cars shared equally: 19000 cm over 13 cars gives
	// 1461.5385, and 14000 over 6 gives 2333.3333. The gaps come on top of it.
	const Caso Casos[] = {
		{"av-s100", 5, 1996, 10, 2000.f, 60.f, 500.f, 110.f, 375.f},
		{"talvo-iii", 3, 1996, 13, 1461.5385f, 20.f, 0.f, 75.f, 335.f},
		{"vapor-mikado", 1, 1960, 6, 2333.3333f, 120.f, 0.f, 110.f, 400.f},
		{"bateadora", 10, 1996, 2, 1500.f, 60.f, 0.f, 110.f, 400.f},
		{"estrecha-2400", 1, 1996, 2, 1900.f, 60.f, 110.f, 95.f, 340.f},
	};
	for (const Caso& C : Casos)
	{
		const FormacionDeTren F = formacion(C.Id, C.Servicio, C.Ano);
		const DisposicionDelTren D = disposicion_del_tren(F, "Origen", "Destino", 1);
		SCOPED_TRACE(std::string(C.Id));
		EXPECT_EQ(D.coches, C.Coches);
		EXPECT_NEAR(D.largo_de_coche, C.Largo, 0.01f);
		EXPECT_FLOAT_EQ(D.separacion, C.Separacion);
		EXPECT_FLOAT_EQ(D.nariz, C.Nariz);
		EXPECT_FLOAT_EQ(D.altura_del_piso, C.Piso);
		EXPECT_FLOAT_EQ(D.altura_del_techo, C.Techo);
		EXPECT_EQ(D.recorrido, "Origen - Destino");
	}

	DescripcionDeCuerpo Cuerpo;
	const FormacionDeTren Ave = formacion("av-s100", 5, 1996);
	// The last two arguments choose the cars: 0 and -1 take the train from its first car to its
	// end.
	malla_de_tren(Cuerpo, Ave, "A", "B", 1, 0, -1);
	// Ten cars of 2000 and nine gaps of 60 make 20000 + 540 = 20540. The 500 cm noses lie within
	// the cars and add nothing.
	EXPECT_FLOAT_EQ(Cuerpo.LargoDeTren, 20540.f);
	EXPECT_EQ(Cuerpo.CochesDeTren, 10);

	// A row shorter than 8 m a car still gets 800 cm cars.
	MaterialRodante Corto = *material_rodante("bateadora");
	// 12 m over two cars would be 600 cm each, which the 800 floor replaces. Corto is a copy, so
	// the shared stock table keeps its own length for the other tests.
	Corto.longitud = 12;
	FormacionDeTren F = formacion("bateadora", 10, 1996);
	// The formation holds only a pointer, so Corto must outlive each use of F.
	F.material = &Corto;
	EXPECT_FLOAT_EQ(disposicion_del_tren(F, "", "", 0).largo_de_coche, 800.f);

	// 23 loaded cereal hoppers behind the locomotive draw only 14 cars, each a hopper long.
	const FormacionDeTren Mercancias = formacion("electrica-251", 9, 1996, Cereal);
	const DisposicionDelTren DM = disposicion_del_tren(Mercancias, "", "", 1);
	EXPECT_EQ(DM.coches, 14);
	EXPECT_FLOAT_EQ(DM.largo_de_coche, 1450.f);
	EXPECT_EQ(DM.vagon, 1);
}

TEST(DisposicionDelTren, DestinationBoardByEraAndService)
{
	struct Caso
	{
		uint8_t Servicio;
		int32_t Ano;
		std::string Rotulo;
	};
	// The board of service 1 shows the destination alone in 1970 and puts the number before it by
	// 1996. Services 9 and 10 show the number only, whatever the year.
	const Caso Casos[] = {{1, 1970, "Zamora"}, {1, 1996, "123 Zamora"}, {9, 1970, "123"}, {9, 1996, "123"}, {10, 2010, "123"}};
	for (const Caso& C : Casos)
	{
		const FormacionDeTren F = formacion("diesel-333", C.Servicio, C.Ano);
		EXPECT_EQ(disposicion_del_tren(F, "Leon", "Zamora", 0).rotulo_frontal, C.Rotulo) << int(C.Servicio) << " " << C.Ano;
	}
}

TEST(CochesDeTren, ServiceLabel)
{
	struct Caso
	{
		FichaDeServicio Servicio;
		std::string Rotulo;
	};
	// Services 9 and 10 are labelled by number alone, even with the flag false. For the others the
	// flag decides whether the number goes before the name. A negative number keeps its sign in
	// both forms.
	const Caso Casos[] = {{{9, -12, true}, "-12"}, {{10, 5, false}, "5"}, {{1, 123, true}, "123 Regional"}, {{1, 123, false}, "Regional"},
		{{3, -7, true}, "-7 Regional"}};
	for (const Caso& C : Casos) EXPECT_EQ(rotulo_de_servicio(C.Servicio, "Regional"), C.Rotulo) << C.Rotulo;
}

// The locomotive alone and the rest of the train, both in the whole train's frame: together
// they are the whole train.
TEST(MallaDeTren, RangesOfCarsKeepTheTrainsFrame)
{
	const FormacionDeTren F = formacion("electrica-269", 3, 1996);
	DescripcionDeCuerpo Todo, Loco, Resto;
	malla_de_tren(Todo, F, "Leon", "Zamora", 1, 0, -1);
	malla_de_tren(Loco, F, "Leon", "Zamora", 1, 0, 1);
	malla_de_tren(Resto, F, "Leon", "Zamora", 1, 1, -1);
	ASSERT_EQ(Todo.Partes.size(), 1u);
	// Equal sums show that no geometry belongs to the train as a whole: a piece drawn once per
	// call would be counted twice here, and one tied to a full range would be lost.
	EXPECT_EQ(malla(Loco).NumVertices() + malla(Resto).NumVertices(), malla(Todo).NumVertices());
	EXPECT_EQ(Loco.Rotulos.size() + Resto.Rotulos.size(), Todo.Rotulos.size());

	const DisposicionDelTren D = disposicion_del_tren(F, "", "", 1);
	// The train is centred on x = 0 with car 0 at the +x end, so the locomotive runs from L / 2
	// back by one car length.
	const float L = Todo.LargoDeTren, Frente = L / 2.f, Trasera = Frente - D.largo_de_coche;
	float XMin = 1e9f, XMax = -1e9f;
	for (const Vector3f& P : malla(Loco).Posiciones) XMin = std::min(XMin, P.X), XMax = std::max(XMax, P.X);
	// The locomotive's buffers stand 62 beyond its ends.
	EXPECT_NEAR(XMax, Frente + 62.f, 0.01f);
	EXPECT_NEAR(XMin, Trasera - 62.f, 0.01f);
	float RMax = -1e9f, RMin = 1e9f;
	for (const Vector3f& P : malla(Resto).Posiciones) RMax = std::max(RMax, P.X), RMin = std::min(RMin, P.X);
	// The second car begins one gap behind the locomotive, and its own buffers reach 62 forward
	// into that gap.
	EXPECT_NEAR(RMax, Trasera - D.separacion + 62.f, 0.01f);
	EXPECT_NEAR(RMin, -L / 2.f - 62.f, 0.01f);
}

TEST(GeometriaDeTren, NoseProfiles)
{
	const PerfilDeCaja Base{145, 80, 420, 38};
	const PerfilDeCaja T3 = perfil_de_morro(3, Base, 1.f);
	// At the tip, shape 3 loses 0.82 of the 340 body height, so the top drops from 420 to 141.2,
	// and the half width shrinks to 40.6. The base stays at 80, so the nose slopes down to the
	// floor line.
	EXPECT_NEAR(T3.Cima, 420.f - 0.82f * 340.f, 1e-3f);
	EXPECT_NEAR(T3.Semiancho, 0.28f * 145.f, 1e-3f);
	EXPECT_NEAR(T3.Base, 80.f, 1e-3f);
	// Shape 0 is the flat end: the profile comes back unchanged even at the full fraction.
	const PerfilDeCaja T0 = perfil_de_morro(0, Base, 1.f);
	EXPECT_EQ(std::make_tuple(T0.Semiancho, T0.Base, T0.Cima, T0.Chaflan), std::make_tuple(Base.Semiancho, Base.Base, Base.Cima, Base.Chaflan));
	const PerfilDeCaja T1 = perfil_de_morro(1, Base, 0.5f);
	// The chamfer is the smallest of three limits: 0.45 of the section's height but at least 4,
	// the body's chamfer plus 20 (58 here), and 0.8 of the half width. The limits keep the cut
	// corners from meeting as the section shrinks.
	EXPECT_NEAR(T1.Chaflan, std::min({std::max((T1.Cima - T1.Base) * 0.45f, 4.f), 38.f + 20.f, 0.8f * T1.Semiancho}), 1e-4f);

	// Sections of a nose: the x positions its body-coloured rings take.
	LibreaDeTren L;
	// Five distinct colours, so that a vertex can be traced back to its place in the livery.
	L.colores = {{{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {90, 90, 90}, {20, 20, 20}}};
	// The pair stands on both sides of a threshold: a nose of 300 is cut into 4 sections, one of
	// 301 already into 10.
	for (const auto& [Largo, Secciones] : {std::pair{300.f, 4}, std::pair{301.f, 10}})
	{
		MallaGeo M;
		testero(M, 0.f, 1.f, {145, 110, 400, 38}, L, 1, Largo);
		// Positions are rounded to hundredths so that float noise within a ring does not count as
		// another ring. N sections have N + 1 rings.
		std::set<int32_t> Xs;
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
			if (mismo_color(M.Colores[I], color_de_librea(L, 1)) || mismo_color(M.Colores[I], color_de_librea(L, 3)))
				Xs.insert(int32_t(std::lround(M.Posiciones[I].X * 100.f)));
		EXPECT_EQ(int32_t(Xs.size()), Secciones + 1) << Largo;
	}
}

TEST(GeometriaDeTren, BoxSectionsAndEnds)
{
	// Chamfer 0: every corner on the plain box.
	MallaGeo Caja;
	tramo_de_caja(Caja, 0.f, {100, 50, 300, 0}, 500.f, {100, 50, 300, 0}, geo::Blanco, true, true);
	for (const Vector3f& P : Caja.Posiciones)
	{
		EXPECT_NEAR(std::abs(P.Y), 100.f, 1e-4f);
		EXPECT_TRUE(std::abs(P.Z - 50.f) < 1e-4f || std::abs(P.Z - 300.f) < 1e-4f) << P.Z;
	}
	// Coinciding profiles: no area along x, yet the faces look away from the axis.
	MallaGeo Plana;
	// With both ends at x = 10 the faces have no area, so a normal taken from their edges would be
	// zero. The check below needs usable normals even then.
	tramo_de_caja(Plana, 10.f, {100, 50, 300, 30}, 10.f, {100, 50, 300, 30}, geo::Blanco, false, false);
	// The axis lies at z = 175, halfway between 50 and 300. The vertex's offset from it must have
	// a positive product with the normal; a zero normal or one along x would give 0 and fail.
	for (size_t I = 0; I < Plana.Posiciones.size(); ++I)
		EXPECT_GT(geo::Punto(Plana.Normales[I], Vector3f{0.f, Plana.Posiciones[I].Y, Plana.Posiciones[I].Z - 175.f}), 0.f);

	// Flat ends: lamps, and the third lamp only on an end taller than 150.
	LibreaDeTren L;
	const ColorLineal Delante = geo::color_lineal(250, 248, 230), Detras = geo::color_lineal(200, 30, 30);
	struct Caso
	{
		float Direccion, Base, Cima;
		int32_t Delanteras, Traseras;
	};
	// A lamp is a box of 24 vertices. A front end has three in the front colour (72). A tall rear
	// end keeps the third in that colour (24) and has two red ones (48). The last end is only 120
	// tall, so the third is missing.
	for (const Caso& C : {Caso{1.f, 150.f, 420.f, 72, 0}, Caso{-1.f, 150.f, 420.f, 24, 48}, Caso{-1.f, 110.f, 230.f, 0, 48}})
	{
		MallaGeo M;
		const PerfilDeCaja T = testero(M, 0.f, C.Direccion, {145, C.Base, C.Cima, 38}, L, 0, 0.f);
		// The end returns the profile it really used, with its base 30 below the one passed in.
		EXPECT_FLOAT_EQ(T.Base, C.Base - 30.f);
		EXPECT_EQ(huella(M, Delante).N, C.Delanteras) << C.Direccion << " " << C.Cima;
		EXPECT_EQ(huella(M, Detras).N, C.Traseras) << C.Direccion << " " << C.Cima;
		EXPECT_GT(huella(M, geo::color_lineal(26, 34, 46)).N, 0);
	}
}

TEST(GeometriaDeTren, RunningGear)
{
	const FormacionDeTren F = formacion("diesel-333", 1, 1996);
	const DisposicionDelTren D = disposicion_del_tren(F, "", "", 0);
	const ColorLineal Bastidor = geo::color_lineal(46, 44, 42);
	MallaGeo Dos;
	anadir_rodaje(Dos, 0.f, 2000.f, D, false);
	const std::vector<std::pair<float, float>> Cajas = cajas_de_color(Dos, Bastidor);
	// Three frame boxes a unit, the first unit's ahead of the second's, so entries 0 and 3 are the
	// same box on each. The units stand 330 in from either end: 330 and 2000 - 330 = 1670.
	ASSERT_EQ(Cajas.size(), 6u);
	EXPECT_FLOAT_EQ((Cajas[0].first + Cajas[0].second) / 2.f, 330.f);
	EXPECT_FLOAT_EQ((Cajas[3].first + Cajas[3].second) / 2.f, 1670.f);
	EXPECT_FLOAT_EQ(Cajas[0].second - Cajas[0].first, 280.f);

	MallaGeo Uno;
	anadir_rodaje(Uno, 0.f, 2000.f, D, true);
	const std::vector<std::pair<float, float>> Eje = cajas_de_color(Uno, Bastidor);
	// With a single axle the car gets one unit, at its low x end. The frame is 120 long around x =
	// 20, so it reaches 40 past the car's end into the gap, and wheels of radius 46 share that
	// centre.
	ASSERT_EQ(Eje.size(), 3u);
	EXPECT_FLOAT_EQ(Eje[0].first, -40.f);
	EXPECT_FLOAT_EQ(Eje[0].second, 80.f);
	const Huella Ruedas = huella(Uno, geo::color_lineal(52, 50, 48));
	EXPECT_NEAR(Ruedas.XMin, 20.f - 46.f, 0.5f);
	EXPECT_NEAR(Ruedas.XMax, 20.f + 46.f, 0.5f);
}

// Every stock row's whole train: each triangle is wound to face its corners' normals.
TEST(MallaDeTren, FacesLookOutwardOnEveryRow)
{
	for (const MaterialRodante& R : materiales_rodantes())
	{
		// The year is raised to the row's desde when that is later than 1960.
		FormacionDeTren F = formacion(R.id, 1, std::max(R.desde, 1960));
		DescripcionDeCuerpo D;
		malla_de_tren(D, F, "Leon", "Zamora", 1, 0, -1);
		const MallaGeo& M = malla(D);
		ASSERT_GT(M.NumTriangulos(), 0u) << R.id;
		int32_t Malas = 0;
		for (size_t T = 0; T < M.NumTriangulos(); ++T)
		{
			const uint32_t A = M.Indices[3 * T], B = M.Indices[3 * T + 1], C = M.Indices[3 * T + 2];
			// The edge to C comes first: the meshes wind so that this order, not B before C,
			// points along the normal. Swapping the operands would reverse the verdict on every
			// triangle.
			const Vector3f N = geo::Cruz(M.Posiciones[C] - M.Posiciones[A], M.Posiciones[B] - M.Posiciones[A]);
			// Collapsed triangles have no direction to compare. The length of N is twice the area,
			// so the cut falls at 0.0005 square units.
			if (geo::Longitud(N) < 1e-3f) continue;
			// Only corner A's normal is compared, and the boolean adds 1 for each triangle facing
			// inward.
			Malas += geo::Punto(N, M.Normales[A]) < 0.f;
		}
		EXPECT_EQ(Malas, 0) << R.id;
	}
}

TEST(CajasDeTren, CoachWindowsAndPattern)
{
	const FormacionDeTren F = formacion("electrica-269", 3, 1996);
	DisposicionDelTren D = disposicion_del_tren(F, "", "", 0);
	const ColorLineal Vidrio = geo::color_lineal(30, 40, 52);
	struct Caso
	{
		float Largo;
		int32_t Ventanas;
		float Paso;
	};
	// Windows share the length left after 250 at each end: 1500 / 8 = 187.5 and 200 / 2 = 100.
	// Each pane gives up 12 on either side, so the first starts at 262 and is 24 narrower than the
	// step.
	for (const Caso& C : {Caso{2000.f, 8, 187.5f}, Caso{700.f, 2, 100.f}})
	{
		MallaGeo M;
		caja_de_coche(M, 0.f, C.Largo, D, F.librea, 0, 3, false);
		std::vector<std::pair<float, float>> Ventanas;
		// Glass boxes 90 wide are not part of the window row and are dropped. The expected panes
		// are 163.5 and 76 wide, so the filter cannot remove one of them.
		for (const auto& V : cajas_de_color(M, Vidrio))
			if (std::abs(V.second - V.first - 90.f) > 0.01f) Ventanas.push_back(V);
		ASSERT_EQ(int32_t(Ventanas.size()), C.Ventanas) << C.Largo;
		EXPECT_FLOAT_EQ(Ventanas[0].first, 262.f);
		EXPECT_FLOAT_EQ(Ventanas[1].first - Ventanas[0].first, C.Paso);
		EXPECT_FLOAT_EQ(Ventanas[0].second - Ventanas[0].first, C.Paso - 24.f);
	}

	// Pattern 3 on a one-car train: the band's top at 0.30 of the body height.
	LibreaDeTren L;
	L.dibujo = 3;
	L.colores = {{{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {90, 90, 90}, {20, 20, 20}}};
	MallaGeo M;
	caja_de_coche(M, 0.f, 2000.f, D, L, 0, 1, false);
	const float H = D.altura_del_techo - D.altura_del_piso;
	EXPECT_NEAR(huella(M, color_de_librea(L, 2)).ZMax, D.altura_del_piso + 0.30f * H, 1e-3f);
	EXPECT_NEAR(huella(M, color_de_librea(L, 3)).ZMax, D.altura_del_piso + 0.33f * H, 1e-3f);
}

TEST(CajasDeTren, Locomotives)
{
	// An electric locomotive with a front shape: the body 70 shorter each end, noses fill it.
	const FormacionDeTren F = formacion("electrica-252", 3, 1996);
	DisposicionDelTren D = disposicion_del_tren(F, "", "", 1);
	ASSERT_NE(D.categoria, 0);
	// Colours are looked up in the locomotive's own livery, which need not be the F.librea of its
	// train.
	const LibreaDeTren& L = librea_de_locomotora(D);
	DescripcionDeCuerpo Cuerpo;
	MallaGeo M;
	locomotora(Cuerpo, M, D, 0.f, 1800.f);
	const Huella Banda = huella(M, color_de_librea(L, 2));
	// The band in colour 2 stops where the body does, 70 from each end of 1800. Colour 3 also
	// covers the noses and therefore reaches 0 and 1800.
	EXPECT_FLOAT_EQ(Banda.XMin, 70.f);
	EXPECT_FLOAT_EQ(Banda.XMax, 1730.f);
	const Huella Cabeza = huella(M, color_de_librea(L, 3));
	EXPECT_NEAR(Cabeza.XMax, 1800.f, 1e-3f);
	EXPECT_NEAR(Cabeza.XMin, 0.f, 1e-3f);
	EXPECT_GT(huella(M, geo::color_lineal(120, 122, 124)).N, 0); // pantograph arms
	EXPECT_EQ(Cuerpo.Rotulos.size(), 2u);

	// Steam: no pantograph, no bogies, no lettering.
	const FormacionDeTren V = formacion("vapor-mikado", 1, 1960);
	const DisposicionDelTren DV = disposicion_del_tren(V, "", "", 1);
	DescripcionDeCuerpo CV;
	MallaGeo MV;
	locomotora(CV, MV, DV, 0.f, 2333.f);
	EXPECT_EQ(huella(MV, geo::color_lineal(120, 122, 124)).N, 0);
	// This is the frame colour of the bogies; the steam locomotive's wheels are looked for in a
	// separate red.
	EXPECT_EQ(huella(MV, geo::color_lineal(46, 44, 42)).N, 0);
	EXPECT_TRUE(CV.Rotulos.empty());
	EXPECT_GT(huella(MV, geo::color_lineal(120, 24, 22)).N, 0); // driving wheels
}

TEST(CochesDeTren, WagonBodyByKindAndYear)
{
	struct Caso
	{
		uint8_t Tipo;
		int32_t Ano;
		uint8_t Caja;
	};
	// The years stand on both sides of each change: type 1 turns from body 0 to 1 in 1965, while
	// types 0 and 7 turn from 0 to 3 in 2005.
	for (const Caso& C : {Caso{1, 1960, 0}, Caso{1, 1964, 0}, Caso{1, 1965, 1}, Caso{3, 1990, 3}, Caso{4, 1980, 4}, Caso{0, 2004, 0}, Caso{7, 2004, 0},
		     Caso{7, 2005, 3}, Caso{0, 2005, 3}, Caso{9, 2010, 3}})
	{
		EXPECT_EQ(ferrovia::vagon_de_carga(C.Tipo, C.Ano), C.Caja) << int(C.Tipo) << " " << C.Ano;
		// Two functions answer the same question and must agree, or a wagon's body would depend on
		// which one the caller used.
		EXPECT_EQ(tipo_de_caja_de_vagon(C.Tipo, C.Ano), C.Caja) << int(C.Tipo) << " " << C.Ano;
	}

	// A car carrier too short for one car carries its decks and uprights only.
	const ColorLineal Cubierta{0.31118053f, 0.31118053f, 0.32972905f, 1.f};
	MallaGeo Corto, Largo;
	caja_de_vagon(Corto, 0.f, 550.f, 145.f, 110.f, 7, 4);
	caja_de_vagon(Largo, 0.f, 700.f, 145.f, 110.f, 7, 4);
	// Thirteen boxes, twelve of them in the deck colour. At 700 long there are 17, so the car adds
	// four.
	EXPECT_EQ(Corto.NumVertices(), 13u * 24u);
	EXPECT_EQ(huella(Corto, Cubierta).N, 12 * 24);
	EXPECT_EQ(Largo.NumVertices(), 17u * 24u);
}

TEST(CochesDeTren, CabsPlatesAndBoards)
{
	const ColorLineal Delante = geo::color_lineal(250, 248, 230), Detras = geo::color_lineal(200, 30, 30);
	// The first coach behind a locomotive: no cab, no destination plate.
	const FormacionDeTren H = formacion("electrica-269", 3, 1996);
	const DisposicionDelTren DH = disposicion_del_tren(H, "Leon", "Zamora", 1);
	DescripcionDeCuerpo CH;
	MallaGeo MH;
	coche_de_viajeros(CH, MH, DH, 0, 0.f, DH.largo_de_coche);
	EXPECT_EQ(huella(MH, Delante).N + huella(MH, Detras).N, 0);
	// Class 7 marks the destination plate; other lettering on the coach is allowed.
	for (const RotuloDeTexto& R : CH.Rotulos) EXPECT_NE(R.Ficha.Clase, 7);

	// A two-car railcar: a cab at each end, the rear one facing backwards.
	const FormacionDeTren A = formacion("estrecha-2400", 1, 1996);
	const DisposicionDelTren DA = disposicion_del_tren(A, "Leon", "Zamora", 0);
	ASSERT_EQ(DA.coches, 2);
	ASSERT_FALSE(DA.con_locomotora);
	DescripcionDeCuerpo C0, C1;
	MallaGeo M0, M1;
	coche_de_tren(C0, M0, DA, 0, 0.f, 1900.f);
	// Car 1 lies behind car 0: a gap of 60 and a length of 1900 put it from -60 back to -1960.
	coche_de_tren(C1, M1, DA, 1, -1960.f, -60.f);
	EXPECT_GT(huella(M0, Delante).N, 0);
	EXPECT_EQ(huella(M0, Detras).N, 0);
	const Huella Cola = huella(M1, Detras);
	EXPECT_GT(Cola.N, 0);
	// The red lamps must sit on the outer end at x = -1960, not on the end that faces the first
	// car.
	EXPECT_LE(Cola.XMax, -1960.f + 1.f);
	const auto placa = [](const DescripcionDeCuerpo& D, const std::string& Texto) {
		return std::any_of(D.Rotulos.begin(), D.Rotulos.end(), [&](const RotuloDeTexto& R) { return R.Ficha.Clase == 7 && R.Ficha.Texto == Texto; });
	};
	EXPECT_TRUE(placa(C0, "123 Zamora"));
	EXPECT_TRUE(placa(C1, "123 Zamora"));
}

TEST(CochesDeTren, WheelClicksDecayAtStandstill)
{
	OsciladorDeMarcha O;
	O.Envolvente = 1.0;
	const TraccionDeMarcha T{0, false, 1.0};
	// The first field is the time step and the second the speed, here zero; 22050 steps make one
	// second.
	const PasoDeMarcha P{1.0 / 22050.0, 0.0, 0.0, 0.0};
	double Anterior = O.Envolvente;
	double V = 0;
	for (int32_t I = 0; I < 22050; ++I)
	{
		V = tono_de_marcha(O, T, P, 0.5);
		// At rest no click may start, so the envelope can only fall or hold.
		ASSERT_LE(O.Envolvente, Anterior);
		Anterior = O.Envolvente;
	}
	// After a second the click has died away, and what remains is a constant 0.04 scaled by the
	// last argument, 0.5.
	EXPECT_NEAR(V, 0.5 * 0.04, 1e-6);

	// Moving, a click each 1 / 0.7276 m.
	OsciladorDeMarcha M;
	int32_t Golpes = 0;
	for (int32_t I = 0; I < 22050; ++I)
	{
		const double Antes = M.Envolvente;
		tono_de_marcha(M, T, {1.0 / 22050.0, 10.0, 0.0, 0.0}, 0.5);
		// The envelope rises only when a click starts, so counting rises counts clicks. Ten metres
		// in one second give 10 x 0.7276 = 7.276, hence 7.
		Golpes += M.Envolvente > Antes;
	}
	EXPECT_EQ(Golpes, 7);
}

TEST(Mercancias, MakeUpByPullAndLength)
{
	const MaterialRodante& Loco = *material_rodante("electrica-251");
	const CargaDeMercancias Cargado = componer_mercancias(1, Loco, 1996, 15.0, true);
	EXPECT_EQ(Cargado.vagon, 1);
	// The 23 wagons weigh 80 t each, 1840 t in all. At 14.5 m each they take 333.5 m, which leaves
	// 20 m of the 353.5 for the rest of the train.
	EXPECT_EQ(Cargado.vagones, 23);
	EXPECT_DOUBLE_EQ(Cargado.toneladas, 1840.0);
	EXPECT_DOUBLE_EQ(Cargado.longitud, 353.5);
	EXPECT_EQ(Cargado.velocidad_maxima, 100);
	// Only the loaded flag differs, and the count goes from 23 to 36: weight, not length, limits
	// the loaded train.
	EXPECT_EQ(componer_mercancias(1, Loco, 1996, 15.0, false).vagones, 36);
	EXPECT_EQ(componer_mercancias(0, Loco, 1985, 15.0, false).vagones, 43);

	// Sweeps each stock row, even those that are no freight locomotives, with years on both sides
	// of 1990. However weak the pull, one wagon remains, and 60 is the ceiling.
	for (const MaterialRodante& R : materiales_rodantes())
		for (uint8_t C = 0; C < 6; ++C)
			for (const int32_t Ano : {1900, 1989, 1990, 2010})
				for (const bool Lleno : {false, true})
				{
					const CargaDeMercancias M = componer_mercancias(C, R, Ano, 15.0, Lleno);
					EXPECT_GE(M.vagones, 1);
					EXPECT_LE(M.vagones, 60);
				}
	EXPECT_EQ(tipo_de_vagon(9).nombre, "batea de chatarra");
	EXPECT_EQ(nombre_de_carga(4), "AUTOMOVILES");
}

TEST(Mercancias, CargoByYear)
{
	// The sets are compared whole, so 400 numbers must produce each cargo of the year and no
	// other: cargo 3 is absent in 1970 and cargo 0 in 2010.
	std::set<uint8_t> En1970, En2010;
	for (int32_t N = 0; N < 400; ++N)
	{
		FormacionDeTren F;
		F.numero = N;
		F.ano = 1970;
		En1970.insert(carga_del_tren(F));
		F.ano = 2010;
		En2010.insert(carga_del_tren(F));
	}
	EXPECT_EQ(En1970, (std::set<uint8_t>{0, 1, 2, 4, 5}));
	EXPECT_EQ(En2010, (std::set<uint8_t>{1, 2, 3, 4, 5}));
}

// One running-gear unit at x = 500 with half length 140: side frames 10 thick whose inner faces lie
// 4 beyond the wheel planes; one wheelset at the centre on a single axle, two at 0.6 h on a bogie.
TEST(GeometriaDeTren, OneRunningGearUnit)
{
	const DisposicionDelTren D = disposicion_del_tren(formacion("diesel-333", 1, 1996), "", "", 0);
	const float W = D.semiancho_de_via;
	for (const bool UnEje : {true, false})
	{
		MallaGeo M;
		ferrovia::anadir_bogie(M, D, geo::color_lineal(46, 44, 42), UnEje, 500.f, 140.f);
		// Three boxes of 24 vertices at least, so the fixed offsets read below exist.
		ASSERT_GE(M.Posiciones.size(), 72u);
		for (const float Lado : {-1.f, 1.f})
		{
			float YMin = 1e9f, YMax = -1e9f;
			// Depends on the order of drawing: the frame on the negative y side fills vertices 0
			// to 23 and the other one 24 to 47.
			for (size_t I = Lado < 0.f ? 0 : 24, K = 0; K < 24; ++I, ++K) YMin = std::min(YMin, M.Posiciones[I].Y), YMax = std::max(YMax, M.Posiciones[I].Y);
			EXPECT_FLOAT_EQ(YMax - YMin, 10.f);
			// The inner face is the side nearer the track's centre, which is the greatest y on the
			// negative side and the least on the positive.
			EXPECT_FLOAT_EQ(Lado < 0.f ? YMax : YMin, Lado * (W + 4.f));
		}
		const Huella Ruedas = huella(M, geo::color_lineal(52, 50, 48));
		// On a bogie the wheelsets stand 84 either side of the centre, so the wheels span 370 to
		// 630; on a single axle they span 454 to 546.
		const float Fuera = UnEje ? 0.f : 0.6f * 140.f;
		EXPECT_NEAR(Ruedas.XMin, 500.f - Fuera - 46.f, 0.5f) << UnEje;
		EXPECT_NEAR(Ruedas.XMax, 500.f + Fuera + 46.f, 0.5f) << UnEje;
	}
}
