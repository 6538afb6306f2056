/*
 * Checks the geometry and the painted lettering of station furniture: platform clocks, buffer
 * stops, signs and plates. Meshes are built into empty containers and compared as unordered sets
 * of rounded vertices, so the order in which parts are added does not matter. Atlas slots are
 * checked first as plain numbers, and the last test then uses those same slots to place painted
 * texts in a whole picture. Painting is tested by running it twice and comparing bytes, which
 * requires it to depend on its arguments alone.
 */
#include "Texto/imagen_de_panel.h"
#include "Ferrocarril/mobiliario_de_estacion.h"
#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <cmath>
#include <set>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Whole hundredths compare exactly, which floats that went through a turn would not; it also
	// makes -0 and 0 the same key.
	std::tuple<long, long, long> redondo(const geo::Vector3f& P) { return {std::lround(P.X * 100), std::lround(P.Y * 100), std::lround(P.Z * 100)}; }
}

TEST(MobiliarioDeEstacion, ClockHandsAndBothFaces)
{
	struct Caso
	{
		double Hora, Horaria, Minutero;
	};
	// The hour hand turns 30 degrees an hour and the minute hand 360. For 15.25 the hour wraps to
	// 3.25, giving 97.5, and the quarter hour gives 90.
	for (const Caso& K : {Caso{3.5, 105.0, 180.0}, Caso{0.0, 0.0, 0.0}, Caso{15.25, 97.5, 90.0}})
	{
		const auto [H, M] = angulos_de_manecillas(K.Hora);
		EXPECT_DOUBLE_EQ(H, K.Horaria) << K.Hora;
		EXPECT_DOUBLE_EQ(M, K.Minutero) << K.Hora;
	}
	// Facing +x: the two faces are each other's turn about the hanger, so both read alike.
	geo::MallaGeo Reloj;
	reloj_de_anden(Reloj, {0, 0, 0}, 1.f, 0.f, 3.5);
	std::multiset<std::tuple<long, long, long>> Delante, Detras;
	for (const geo::Vector3f& P : Reloj.Posiciones)
	{
		// Negating x and y is a half turn about the vertical axis. Vertices within 5 of the middle
		// plane belong to neither face and are left out; the multiset also keeps count of vertices
		// that coincide.
		if (P.X > 5.f) Delante.insert(redondo({-P.X, -P.Y, P.Z}));
		if (P.X < -5.f) Detras.insert(redondo(P));
	}
	EXPECT_FALSE(Delante.empty());
	EXPECT_EQ(Delante, Detras);
	float Arriba = 0.f;
	for (const geo::Vector3f& P : Reloj.Posiciones) Arriba = std::max(Arriba, P.Z);
	EXPECT_FLOAT_EQ(Arriba, 90.f);

	// A disc faces out on its own side.
	geo::MallaGeo Disco;
	disco_de_reloj({Disco, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, 8.f, 30.f, geo::Blanco, -1.f);
	// 25 vertices and 72 indices fit one centre, 24 rim points and 24 triangles.
	ASSERT_EQ(Disco.NumVertices(), 25u);
	ASSERT_EQ(Disco.Indices.size(), 72u);
	// Wound as the kit winds a triangle that faces -y.
	geo::MallaGeo Muestra;
	for (const geo::Vector3f& P : {geo::Vector3f{0, 0, 0}, geo::Vector3f{1, 0, 0}, geo::Vector3f{0, 0, 1}}) Muestra.Vertice(P, {}, geo::Blanco);
	Muestra.Triangulo(0, 1, 2, {0, -1, 0});
	// The winding is compared with a sample triangle from the kit, not with a fixed sign, so the
	// test holds whichever way the kit winds. T is a position in the index list, hence the steps
	// of three.
	auto Giro = [](const geo::MallaGeo& M, size_t T)
	{
		const geo::Vector3f A = M.Posiciones[M.Indices[T]], B = M.Posiciones[M.Indices[T + 1]], C = M.Posiciones[M.Indices[T + 2]];
		return geo::Cruz(B - A, C - A).Y > 0.f;
	};
	for (size_t T = 0; T < Disco.Indices.size(); T += 3) EXPECT_EQ(Giro(Disco, T), Giro(Muestra, 0)) << T;
	EXPECT_FLOAT_EQ(Disco.Posiciones[0].Y, -8.f);
	EXPECT_FLOAT_EQ(Disco.Normales[3].Y, -1.f);
}

TEST(MobiliarioDeEstacion, BufferStopFacingEitherWay)
{
	EjeFerroviario E;
	// The axis is in millimetres and the mesh in centimetres: 50 m along lands at x = 5000, and
	// the height of 1000 becomes 100.
	E.Puntos = {{0, 0, 1000, 0, 1, 0, 0, 0}, {100000, 0, 1000, 100, 1, 0, 0, 0}};
	std::array<geo::ColorLineal, 6> Colores{};
	// Each colour gets its own red value, so the vertices painted with one of them can be counted
	// afterwards.
	for (size_t I = 0; I < Colores.size(); ++I) Colores[I] = {0.1f * float(I), 0.f, 0.f, 1.f};
	geo::MallaGeo Hacia, Contra;
	topera(Hacia, E, 50.0, true, Colores, 0.0, 0.0, 0.0);
	topera(Contra, E, 50.0, false, Colores, 0.0, 0.0, 0.0);
	ASSERT_EQ(Hacia.NumVertices(), 12u * 24u);
	std::multiset<std::tuple<long, long, long>> A, B;
	float MinX = 1e9f, MaxZ = 0.f;
	// The two stops differ by a half turn about their own spot at x = 5000, so x becomes 10000 - x
	// and y changes sign.
	for (const geo::Vector3f& P : Hacia.Posiciones) A.insert(redondo({10000.f - P.X, -P.Y, P.Z})), MinX = std::min(MinX, P.X), MaxZ = std::max(MaxZ, P.Z);
	for (const geo::Vector3f& P : Contra.Posiciones) B.insert(redondo(P));
	EXPECT_EQ(A, B) << "mirrored along the track";
	EXPECT_FLOAT_EQ(MinX, 5000.f - 56.f) << "the buffer heads meet the train coming from behind";
	EXPECT_FLOAT_EQ(MaxZ, 100.f + 316.9f);
	int32_t Cabezas = 0;
	for (const geo::ColorLineal& C : Hacia.Colores) Cabezas += C.R == Colores[3].R;
	EXPECT_EQ(Cabezas, 4 * 24);
	geo::MallaGeo Nada;
	// With five colours in place of six nothing is built at all.
	topera(Nada, E, 50.0, true, std::span(Colores).first(5), 0.0, 0.0, 0.0);
	EXPECT_EQ(Nada.NumVertices(), 0u);
}

TEST(MobiliarioDeEstacion, SignAndPlateSlots)
{
	AtlasDeRotulos R{1024, {0, 4, 1, 5, 9, 2}};
	const double e = 1.0 / 1024;
	struct Caso
	{
		size_t Rotulo;
		double Izquierda, Arriba, Usado;
	};
	// Slots are 512 by 128 in two columns, so slot 3 starts at 512, 128. The used width follows
	// the sign's proportions at that height: kind 4 is 2.0 by 0.8, so 2.5 x 128 = 320.
	for (const Caso& K : {Caso{0, 0, 0, 512}, Caso{1, 512, 0, 320}, Caso{2, 0, 128, 128}, Caso{3, 512, 128, 128}, Caso{4, 0, 256, 128}, Caso{5, 512, 256, 256}})
	{
		const RecuadroDeTextura Q = R.Recuadro(K.Rotulo);
		// Edges move in by half a texel so that sampling does not bleed into the neighbour: slot 1
		// runs from 512.5 to 831.5 texels.
		EXPECT_DOUBLE_EQ(Q[0], K.Izquierda * e + e / 2) << K.Rotulo;
		EXPECT_DOUBLE_EQ(Q[1], K.Arriba * e + e / 2) << K.Rotulo;
		EXPECT_DOUBLE_EQ(Q[2], (K.Izquierda + K.Usado) * e - e / 2) << K.Rotulo;
		EXPECT_DOUBLE_EQ(Q[3], (K.Arriba + 128) * e - e / 2) << K.Rotulo;
	}
	// Cells of 128 in a width of 512 make four to a row, so the fifth plate starts the second row,
	// at 0.25. Kind 1 is twice as wide as tall and takes half its cell's height.
	AtlasDePlacas P{512, 128, {1, 3, 6, 0, 7}};
	EXPECT_EQ(P.Recuadro(0), (RecuadroDeTextura{0.5 / 512, 0.5 / 512, 0.25 - 0.5 / 512, 0.125 - 0.5 / 512})) << "the upper half";
	EXPECT_EQ(P.Recuadro(4), (RecuadroDeTextura{0.5 / 512, 0.25 + 0.5 / 512, 0.25 - 0.5 / 512, 0.5 - 0.5 / 512}));
	EXPECT_EQ(medidas_de_placa(4), (std::pair{1.273, 1.273}));
	// An unknown kind gets the size of kind 0.
	EXPECT_EQ(medidas_de_placa(99), (std::pair{0.3, 0.3}));
}

// One size table per kind, under both names: signs 0 to 9, and track faces 0 to 9.
TEST(MobiliarioDeEstacion, SignAndFaceSizesByKind)
{
	const std::pair<double, double> Rotulos[10] = {{2.8, 0.7}, {0.7, 0.7}, {1.2, 0.6}, {1.2, 0.6}, {2.0, 0.8}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
	const std::pair<double, double> Caras[10] = {{0.3, 0.3}, {0.7, 0.35}, {0.3, 0.4}, {0.9, 0.9}, {1.273, 1.273}, {0.9, 0.9}, {0.5, 0.25}, {0.5, 1.4},
		{0.6, 0.6}, {0.3, 0.3}};
	for (uint8_t K = 0; K < 10; ++K)
	{
		EXPECT_EQ(tamano_de_rotulo(K), Rotulos[K]) << int(K);
		EXPECT_EQ(medidas_de_rotulo(K), Rotulos[K]) << int(K);
		EXPECT_EQ(tamano_de_cara(K), Caras[K]) << int(K);
		EXPECT_EQ(medidas_de_placa(K), Caras[K]) << int(K);
	}
}

TEST(MobiliarioDeEstacion, PaintingSignTexts)
{
	ImagenRGBA Imagen(256, 64);
	// The fill covers alpha too, so a pixel found later with alpha 255 must have been painted.
	std::fill(Imagen.pixeles.begin(), Imagen.pixeles.end(), uint8_t(40));
	const std::vector<uint8_t> Antes = Imagen.pixeles;
	pintar_rotulo_de_via(Imagen, "VALDEMORA", {250, 250, 250}, -500.0, 32.0, 30.0, 240.0, 1.0, 1.0, 0.5);
	EXPECT_EQ(Imagen.pixeles, Antes) << "a text wholly outside";
	pintar_rotulo_de_via(Imagen, "VALDEMORA", {250, 200, 10}, 128.0, 32.0, 30.0, 240.0, 1.6, 1.0, 0.5);
	EXPECT_NE(Imagen.pixeles, Antes);
	int32_t Llenos = 0, Mezclados = 0;
	for (int32_t Y = 0; Y < Imagen.alto; ++Y)
		for (int32_t X = 0; X < Imagen.ancho; ++X)
		{
			const uint8_t* P = Imagen.Pixel(X, Y);
			// Pixels still at the background value are skipped; the rest are either the full
			// colour or a blend at the edge of a letter.
			if (P[0] == 40 && P[1] == 40) continue;
			EXPECT_EQ(P[3], 255);
			Llenos += P[0] == 250 && P[1] == 200 && P[2] == 10;
			Mezclados += P[0] != 250;
		}
	EXPECT_GT(Llenos, 100) << "coverage of 1 and above paints the colour itself";
	EXPECT_GT(Mezclados, 0);
	ImagenRGBA Otra(256, 64), Tercera(256, 64);
	pintar_cartel_de_anden(Otra, "Andén 2", {255, 255, 255}, 128.0, 32.0, 24.0, 200.0, 1.0, 1.0, false);
	pintar_cartel_de_anden(Tercera, "Andén 2", {255, 255, 255}, 128.0, 32.0, 24.0, 200.0, 1.0, 1.0, false);
	EXPECT_EQ(Otra.pixeles, Tercera.pixeles);
	EXPECT_NE(Otra.pixeles, ImagenRGBA(256, 64).pixeles);
}

// A track-sign atlas of five signs, each text in its slot: written as a picture, the same twice.
TEST(MobiliarioDeEstacion, TrackSignAtlasPicture)
{
	const AtlasDeRotulos Atlas{1024, {0, 4, 1, 2, 5}};
	const char* Textos[] = {"VALDEMORA", "LINEA 310", "K", "PK 42", "S"};
	// Paints a fresh picture on each call, so the comparison below is between two complete
	// paintings.
	auto Pintar = [&]
	{
		ImagenRGBA I(1024, 1024);
		for (size_t K = 0; K < Atlas.Tipos.size(); ++K)
		{
			const RecuadroDeTextura Q = Atlas.Recuadro(K);
			const double X0 = Q[0] * 1024, X1 = Q[2] * 1024, Y0 = Q[1] * 1024, Y1 = Q[3] * 1024;
			// Slot edges carry the half texel, and truncation drops it: slot 0 runs from 0.5 to
			// 511.5, so columns 0 to 510 are filled.
			for (int32_t Y = int32_t(Y0); Y < int32_t(Y1); ++Y)
				for (int32_t X = int32_t(X0); X < int32_t(X1); ++X)
				{
					uint8_t* P = I.Pixel(X, Y);
					P[0] = 20, P[1] = 60, P[2] = 140, P[3] = 255;
				}
			pintar_rotulo_de_via(I, Textos[K], {245, 245, 245}, (X0 + X1) / 2, (Y0 + Y1) / 2, 60.0, X1 - X0 - 16, 1.2, 1.0, 0.5);
		}
		return I;
	};
	const ImagenRGBA A = Pintar();
	EXPECT_EQ(A.pixeles, Pintar().pixeles);
	std::vector<uint8_t> BGRA = A.pixeles;
	// The writer is handed blue first, so red and blue are swapped, on a copy that leaves the
	// painted image as it was.
	for (size_t K = 0; K < BGRA.size(); K += 4) std::swap(BGRA[K], BGRA[K + 2]);
	const char* Carpeta = std::getenv("MULVO_CAPTURA_TRENES");
	// An unset or empty variable falls back to the test's temporary folder, whose path already
	// ends in a separator; only the custom folder needs one added.
	const std::string Ruta = (Carpeta && *Carpeta ? std::string(Carpeta) + "/" : testing::TempDir()) + "atlas_de_rotulos.png";
	EXPECT_TRUE(FPng::Guardar(FString(Ruta), BGRA.data(), A.ancho, A.alto));
}
