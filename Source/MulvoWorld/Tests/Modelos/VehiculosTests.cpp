/*
 * Checks vehicles from the catalogue table to the finished body. A row gives a weight for a year,
 * the weights decide which model a seed draws, and the row and seed together give a body whose
 * part 0 is the fixed shell and whose other parts are wheels. The lamp and wheel tests then take
 * such bodies, or small handmade ones, and check how the shell is split into lamp sections and
 * which wheels count as front ones. Expected paints are worked out by repeating the builder's own
 * hash or draw.
 */
#include "Modelos/luces_y_ruedas.h"
#include "Modelos/vehiculos.h"
#include "Modelos/vegetales.h"
#include "Geo/splitmix.h"
#include "mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	// Finds a catalogue row by its Id. An unknown Id records a failure and returns row 0, so the
	// reference stays valid and the test can run on.
	const ModeloDeCoche& fila(std::string_view Id)
	{
		for (const ModeloDeCoche& F : modelos_de_coche)
			if (F.Id == Id) return F;
		ADD_FAILURE() << Id;
		return modelos_de_coche[0];
	}

	// Counts the parts with a wheel pivot; each comparison adds 0 or 1.
	size_t ruedas(const DescripcionDeCuerpo& D)
	{
		size_t N = 0;
		for (const ParteDeCuerpo& P : D.Partes) N += P.Pivote == PivoteRueda;
		return N;
	}

	// Exact comparison works because the table colour goes through color_de_tabla, the conversion
	// the expected paint must share. Alpha is not compared.
	bool mismo_color(const geo::ColorLineal& A, const ColorDeTabla& B)
	{
		const geo::ColorLineal L = color_de_tabla(B);
		return A.R == L.R && A.G == L.G && A.B == L.B;
	}
}

TEST(VehiculosTest, CatalogueCoversItsPaints)
{
	// Running sum of the paints of the rows so far. Each row must begin where the previous one
	// ended, so the ranges neither overlap nor leave gaps, and the final sum must equal the size
	// of the colour table.
	size_t Siguiente = 0;
	for (const ModeloDeCoche& F : modelos_de_coche)
	{
		EXPECT_EQ(F.PrimerColor, Siguiente) << F.Id;
		EXPECT_GT(F.Colores, 0) << F.Id;
		Siguiente += F.Colores;
		EXPECT_LT(F.EjeTrasero, 0.f);
		EXPECT_GT(F.EjeDelantero, 0.f);
		// A last year of 0 marks a model without an end year, so it is exempt from the order
		// check.
		EXPECT_TRUE(F.UltimoAno == 0 || F.UltimoAno >= F.PrimerAno) << F.Id;
	}
	EXPECT_EQ(Siguiente, NumColoresDeCoche);
	const ColorDeTabla Primeros[6] = {{242, 242, 236}, {193, 22, 30}, {15, 15, 16}, {169, 172, 174}, {30, 43, 85}, {30, 74, 71}};
	for (size_t I = 0; I < 6; ++I) EXPECT_EQ(colores_de_coche[I], Primeros[I]);
	const ColorDeTabla Ultimos[3] = {{169, 171, 173}, {27, 28, 30}, {179, 181, 183}};
	for (size_t I = 0; I < 3; ++I) EXPECT_EQ(colores_de_coche[364 + I], Ultimos[I]);
	EXPECT_EQ(modelos_de_coche[0].Id, "donau_achat_1");
	EXPECT_EQ(modelos_de_coche[60].Id, "voltio_prisma");
	EXPECT_EQ(fila("ibera_tamarit").UltimoAno, 0);
}

TEST(VehiculosTest, WeightsThroughTheYears)
{
	struct Caso { const char* Id; float Ano, Peso; };
	// A new model enters at 0.2 of its weight and gains 0.4 a year, reaching all of it after two:
	// 7, 21 and 35 for a weight of 35 from 1996. After its last year the weight halves every six
	// years, from 25 in 1992 to 12.5 in 1998 and about 1.97 in 2014, and drops to 0 once 22 years
	// have passed. The model without an end year keeps its full 50.
	const Caso Casos[] = {
		{"donau_jaspis_1", 1995.9f, 0.f},       {"donau_jaspis_1", 1996.f, 0.2f * 35}, {"donau_jaspis_1", 1997.f, 0.6f * 35},
		{"donau_jaspis_1", 1998.f, 35.f},       {"donau_achat_1", 1992.f, 25.f},       {"donau_achat_1", 1998.f, 12.5f},
		{"donau_achat_1", 2014.f, 25.f * std::exp2(-22.f / 6.f)},                      {"donau_achat_1", 2014.01f, 0.f},
		{"ibera_tamarit", 2030.f, 50.f},
	};
	for (const Caso& C : Casos) EXPECT_NEAR(peso_del_modelo_en_el_ano(fila(C.Id), C.Ano), C.Peso, 1e-3f) << C.Id << " " << C.Ano;
}

TEST(VehiculosTest, ModelOfTheYear)
{
	// Before 1982 no row has any weight, and the draw returns null for every seed tried.
	for (uint64_t S = 0; S < 200; ++S) ASSERT_EQ(modelo_de_coche_del_ano(1981.9, S), nullptr);
	// Only models with weight that year come out, in proportion to it, the same for the same seed.
	std::map<std::string_view, int32_t> Cuenta;
	for (uint64_t S = 0; S < 20000; ++S)
	{
		const ModeloDeCoche* M = modelo_de_coche_del_ano(1996.5, S);
		ASSERT_NE(M, nullptr);
		ASSERT_GT(peso_del_modelo_en_el_ano(*M, 1996.5f), 0.f) << M->Id;
		// Comparing pointers is enough, since the same seed must lead to the same row.
		ASSERT_EQ(M, modelo_de_coche_del_ano(1996.5, S));
		++Cuenta[M->Id];
	}
	float Suma = 0;
	for (const ModeloDeCoche& F : modelos_de_coche) Suma += peso_del_modelo_en_el_ano(F, 1996.5f);
	// The model's share of the total weight, scaled to the 20000 draws, is the expected count.
	const float Nerja = peso_del_modelo_en_el_ano(fila("ibera_nerja_2"), 1996.5f) / Suma * 20000.f;
	// Allows four times the square root of the expected count, roughly four standard deviations:
	// an expected 400 would accept 320 to 480. The seeds are fixed, so the outcome does not vary
	// between runs.
	EXPECT_NEAR(float(Cuenta["ibera_nerja_2"]), Nerja, 4.f * std::sqrt(Nerja));
	EXPECT_EQ(Cuenta.count("donau_onyx"), 0u); // from 1997 on
	// The year's fraction counts: the first models of 1982 appear with a fifth of their share.
	EXPECT_NE(modelo_de_coche_del_ano(1982.0, 1), nullptr);
}

TEST(VehiculosTest, CatalogueCarBody)
{
	const ModeloDeCoche& F = fila("ibera_nerja_2");
	const DescripcionDeCuerpo D = cuerpo_de_coche(F, 99);
	ASSERT_EQ(D.Partes.size(), 5u);
	EXPECT_EQ(D.Partes[0].Pivote, PivoteFijo);
	EXPECT_EQ(D.Partes[0].Geometria.NumVertices(), 120u);
	// Equal to five boxes of 12 triangles each.
	EXPECT_EQ(D.Partes[0].Geometria.NumTriangulos(), 60u);
	for (size_t I = 1; I < 5; ++I)
	{
		EXPECT_EQ(D.Partes[I].Pivote, PivoteRueda);
		EXPECT_EQ(D.Partes[I].Geometria.NumVertices(), 51u);
		EXPECT_EQ(D.Partes[I].Geometria.NumTriangulos(), 64u);
		// The wheel's centre is one radius above the ground, so the tyre touches Z = 0.
		EXPECT_EQ(D.Partes[I].Posicion.Z, F.Rueda);
		bien_formada(D.Partes[I].Geometria, "rueda");
	}
	// Fixes the order of a car's wheels: part 1 is at the front on the negative Y side, and part 4
	// is on the rear axle.
	EXPECT_EQ(D.Partes[1].Posicion.X, F.EjeDelantero);
	EXPECT_EQ(D.Partes[1].Posicion.Y, -F.MediaVia);
	EXPECT_EQ(D.Partes[4].Posicion.X, F.EjeTrasero);
	EXPECT_EQ(D.NombreDelModelo, "ibera_nerja_2");
	EXPECT_EQ(D.RadioDeRueda, F.Rueda);
	EXPECT_EQ(D.Tamano, F.Alto);
	// The paint is the row's first colour plus a hash of the seed modulo the row's number of
	// colours, so the index stays inside that row's range.
	EXPECT_TRUE(mismo_color(D.Pintura, colores_de_coche[F.PrimerColor + mulvo::escena::splitmix64(99 ^ 0xc010de) % F.Colores]));
	EXPECT_EQ(D.Franja.R, 1.f);
	bien_formada(D.Partes[0].Geometria, "carroceria");
	// Every seed picks a paint of the model's own range.
	for (uint64_t S = 0; S < 50; ++S)
	{
		const geo::ColorLineal P = cuerpo_de_coche(F, S).Pintura;
		// A paint passes if it equals at least one colour in the model's range; this checks the
		// range without repeating the hash.
		bool Propio = false;
		for (size_t I = F.PrimerColor; I < size_t(F.PrimerColor) + F.Colores; ++I) Propio = Propio || mismo_color(P, colores_de_coche[I]);
		EXPECT_TRUE(Propio) << S;
	}
}

TEST(VehiculosTest, CoachAndGenericVehicles)
{
	const DescripcionDeCuerpo A = cuerpo_de_autocar(5);
	EXPECT_TRUE(mismo_color(A.Franja, libreas_de_autocar[1]));
	EXPECT_EQ(A.NombreDelModelo, "Autocar");
	EXPECT_EQ(ruedas(A), 4u);
	EXPECT_EQ(A.Partes[0].Geometria.NumTriangulos(), 15u * 12u);

	struct Caso { ClaseDeVehiculo Clase; bool Plataforma; size_t Ruedas; const char* Nombre; float Tamano, Radio; };
	const Caso Casos[] = {{VehiculoTurismo, false, 4, "Turismo", 140, 31},  {VehiculoFurgoneta, true, 4, "Furgoneta", 225, 34},
	                      {VehiculoCamion, false, 6, "Camion", 370, 50},    {VehiculoCamion, true, 6, "", 370, 50},
	                      {VehiculoTractor, false, 4, "", 295, 78}};
	for (const Caso& C : Casos)
		for (uint64_t S : {0ull, 1ull, 77ull})
		{
			const DescripcionDeCuerpo D = cuerpo_de_vehiculo(C.Clase, S, C.Plataforma);
			EXPECT_EQ(D.Partes[0].Pivote, PivoteFijo) << int(C.Clase);
			EXPECT_EQ(ruedas(D), C.Ruedas) << int(C.Clase);
			EXPECT_EQ(D.Partes.size(), C.Ruedas + 1);
			EXPECT_EQ(D.NombreDelModelo, C.Nombre);
			EXPECT_EQ(D.Tamano, C.Tamano);
			EXPECT_EQ(D.RadioDeRueda, C.Radio);
			// Repeats the builder's draw: the seed is mixed with a constant, and the low three
			// bits of the first draw choose among eight paints, so the paint must stay the first
			// value drawn from this state.
			uint64_t E = S ^ 0xc0c4eull;
			EXPECT_TRUE(mismo_color(D.Pintura, colores_de_vehiculo[siguiente_sorteo(E) & 7]));
			for (const ParteDeCuerpo& P : D.Partes) bien_formada(P.Geometria, "vehiculo");
			// Generic wheels carry side walls and hubs on top of the tyre.
			EXPECT_EQ(D.Partes[1].Geometria.NumVertices(), 51u + 2u * (162u + 42u));
		}
	// A tractor's front wheels are the small ones.
	const DescripcionDeCuerpo T = cuerpo_de_vehiculo(VehiculoTractor, 3, false);
	// The tractor lists its large rear wheels first, unlike a car, so a wheel's index alone does
	// not tell its axle.
	EXPECT_EQ(T.Partes[1].Posicion.Z, 78.f);
	EXPECT_EQ(T.Partes[3].Posicion.Z, 46.f);
}

TEST(VehiculosTest, NamesOfRealModels)
{
	struct Caso { const char* Nombre; const char* Recurso; };
	// Names must match exactly: a different capital or a trailing space finds no entry and gives
	// null.
	const Caso Casos[] = {{"Turismo", "turismo"}, {"Autocar", "autocar"}, {"Camion", "camion"}, {"donau_opal", "donau_opal"},
	                      {"autocar", nullptr},   {"", nullptr},          {"Tractor", nullptr},  {"donau_opal ", nullptr}};
	for (const Caso& C : Casos)
	{
		const EntradaDeVehiculo* E = modelo_real_de(C.Nombre);
		if (!C.Recurso) EXPECT_EQ(E, nullptr) << C.Nombre;
		else
		{
			ASSERT_NE(E, nullptr) << C.Nombre;
			EXPECT_EQ(E->Recurso, C.Recurso);
		}
	}
	// Catalogue models sit four rows further down in this table: model 0 at row 4 and model 60 at
	// row 64. Both ends are checked, so an insertion or a change of order in one table alone is
	// likely to show here.
	EXPECT_EQ(nombres_de_vehiculo[4].Nombre, modelos_de_coche[0].Id);
	EXPECT_EQ(nombres_de_vehiculo[64].Recurso, modelos_de_coche[60].Id);
}

TEST(LucesTest, GenericCarLampSections)
{
	const DescripcionDeCuerpo D = cuerpo_de_vehiculo(VehiculoTurismo, 4, false);
	const auto S = separar_luces(D.Partes[0].Geometria);
	// Section 0 holds the bodywork, 1 the front lamps, and 2 and 3 the red lamps on the negative
	// and positive Y sides. The 108 triangles equal nine boxes.
	const size_t Esperados[4] = {60, 24, 12, 12};
	for (size_t I = 0; I < 4; ++I)
	{
		EXPECT_EQ(S[I].NumTriangulos(), Esperados[I]) << I;
		// Vertices are not shared between triangles in the result, so there are three for each
		// one.
		EXPECT_EQ(S[I].NumVertices(), 3 * Esperados[I]);
	}
	for (const geo::Vector3f& P : S[2].Posiciones) EXPECT_LT(P.Y, 0.f);
	for (const geo::Vector3f& P : S[3].Posiciones) EXPECT_GT(P.Y, 0.f);
	for (const geo::Vector3f& P : S[1].Posiciones) EXPECT_GT(P.X, 200.f);
	// Catalogue cars, the coach and lorries have their lamps found too.
	EXPECT_EQ(separar_luces(cuerpo_de_coche(modelos_de_coche[3], 1).Partes[0].Geometria)[1].NumTriangulos(), 12u);
	EXPECT_EQ(separar_luces(cuerpo_de_autocar(0).Partes[0].Geometria)[3].NumTriangulos(), 12u);
	EXPECT_EQ(separar_luces(cuerpo_de_vehiculo(VehiculoCamion, 0, true).Partes[0].Geometria)[1].NumTriangulos(), 24u);
}

TEST(LucesTest, TrianglesByCornerColours)
{
	const geo::ColorLineal Crema = geo::color_lineal(240, 240, 220), Rojo = geo::color_lineal(200, 30, 25), Gris{0.5f, 0.5f, 0.5f, 1};
	// The reserved colours as their linear values.
	EXPECT_NEAR(Crema.R, 0.8751377f, 1e-6f);
	EXPECT_NEAR(Crema.B, 0.7226726f, 1e-6f);
	EXPECT_NEAR(Rojo.G, 0.009021493f, 1e-7f);
	struct Caso { geo::ColorLineal A, B, C; float Y; size_t Seccion; };
	// All three corners must have the same lamp colour; one differing corner sends the triangle to
	// section 0. A small tolerance applies per channel: an error of 5e-5 still counts as red,
	// while 2e-4 does not.
	const Caso Casos[] = {{Crema, Crema, Rojo, -5, 0}, {Rojo, Rojo, Rojo, 0, 3}, {Rojo, Rojo, Rojo, -0.01f, 2}, {Crema, Crema, Crema, 7, 1},
	                      {Gris, Gris, Gris, -5, 0}, {{Rojo.R + 2e-4f, Rojo.G, Rojo.B, 1}, Rojo, Rojo, -5, 0}, {{Rojo.R + 5e-5f, Rojo.G, Rojo.B, 1}, Rojo, Rojo, -5, 2}};
	for (const Caso& K : Casos)
	{
		geo::MallaGeo M;
		// The corners lie at Y - 1, Y + 2 and Y - 1, so their mean is Y itself. With Y = 0 two
		// corners are negative, yet section 3 is expected: the side comes from the mean, and a
		// mean of exactly 0 belongs to the positive side.
		M.Vertice({0, K.Y - 1, 0}, {0, 0}, K.A);
		M.Vertice({1, K.Y + 2, 0}, {0, 0}, K.B);
		M.Vertice({0, K.Y - 1, 1}, {0, 0}, K.C);
		M.Indices = {0, 1, 2};
		const auto S = separar_luces(M);
		for (size_t I = 0; I < 4; ++I) EXPECT_EQ(S[I].NumTriangulos(), I == K.Seccion ? 1u : 0u) << K.Y << " " << I;
	}
	// Without lamp colours: everything in section 0, one vertex per corner, in order.
	geo::MallaGeo Caja;
	Caja.Caja({0, 0, 0}, {1, 2, 3}, Gris);
	const auto S = separar_luces(Caja);
	EXPECT_EQ(S[0].NumVertices(), 36u);
	EXPECT_EQ(S[0].NumTriangulos(), 12u);
	for (size_t I = 1; I < 4; ++I) EXPECT_EQ(S[I].NumVertices(), 0u);
	for (uint32_t I = 0; I < 36; ++I)
	{
		EXPECT_EQ(S[0].Indices[I], I);
		const uint32_t V = Caja.Indices[I];
		EXPECT_EQ(S[0].Posiciones[I].X, Caja.Posiciones[V].X);
		EXPECT_EQ(S[0].Normales[I].Z, Caja.Normales[V].Z);
		EXPECT_EQ(S[0].UVs[I].Y, Caja.UVs[V].Y);
		EXPECT_EQ(S[0].Tangentes[I].X, Caja.Tangentes[V].X);
	}
	// A triangle that does not exist copies nothing.
	geo::MallaGeo Destino;
	// The box has triangles 0 to 11, so 12 is the first index out of range.
	Caja.CopiarTriangulo(12, Destino);
	EXPECT_EQ(Destino.NumVertices(), 0u);
}

TEST(LucesTest, FrontWheelsAndWheelbase)
{
	// Builds a body with one wheel per given X. The default part in front takes the shell's place,
	// so the wheels start at index 1 as they do in built bodies.
	auto Con = [](std::initializer_list<float> Xs) {
		DescripcionDeCuerpo D;
		D.Partes.emplace_back();
		for (float X : Xs)
		{
			ParteDeCuerpo P;
			P.Pivote = PivoteRueda;
			P.Posicion = {X, 0, 30};
			D.Partes.push_back(std::move(P));
		}
		return D;
	};
	const RuedasDelanteras Coche = ruedas_que_giran(Con({130, 130, -120, -120}));
	EXPECT_EQ(Coche.Indices, (std::vector<uint64_t>{1, 2}));
	// The wheelbase is the distance between the axles along X: 130 - (-120) = 250.
	EXPECT_FLOAT_EQ(Coche.Batalla, 250.f);
	// Wheels less than 5 behind the foremost one share its axle: 126 is 4 behind 130 and counts,
	// while 125 in the next line is exactly 5 behind and does not.
	EXPECT_EQ(ruedas_que_giran(Con({126, 130, -120})).Indices, (std::vector<uint64_t>{1, 2}));
	EXPECT_EQ(ruedas_que_giran(Con({125, 130, -120})).Indices, (std::vector<uint64_t>{2}));
	// No wheels, wheels on a single axle, and a body that is not a vehicle all give an empty list
	// and a wheelbase of 0.
	for (const DescripcionDeCuerpo& Ninguna : {Con({}), Con({40, 40}), cuerpo_de_persona(3)})
	{
		const RuedasDelanteras R = ruedas_que_giran(Ninguna);
		EXPECT_TRUE(R.Indices.empty());
		EXPECT_EQ(R.Batalla, 0.f);
	}
	// A lorry lists its front axle only.
	const RuedasDelanteras Camion = ruedas_que_giran(cuerpo_de_vehiculo(VehiculoCamion, 0, false));
	// The lorry has six wheels, but only the two on the front axle may steer.
	EXPECT_EQ(Camion.Indices, (std::vector<uint64_t>{1, 2}));
	EXPECT_FLOAT_EQ(Camion.Batalla, 590.f);
}
