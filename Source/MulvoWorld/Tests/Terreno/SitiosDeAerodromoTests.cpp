#include "Terreno/sitios_de_aerodromo.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(SitiosDeAerodromoTest, SitioEnLaZona)
{
	struct Caso { std::int64_t ZX, ZY, X, Y, Rumbo; };
	const Caso Casos[] = {{15, 25, 508, 828, 90}, {15, 26, 488, 860, -1}, {10, 110, 324, 3544, 270}};
	for (const Caso& C : Casos)
	{
		const SitioDeAerodromo S = sitio_de_aerodromo_en_zona(C.ZX, C.ZY);
		ASSERT_TRUE(S.Encontrado) << C.ZX << "," << C.ZY;
		EXPECT_EQ(S.X, C.X) << C.ZX << "," << C.ZY;
		EXPECT_EQ(S.Y, C.Y) << C.ZX << "," << C.ZY;
		if (C.Rumbo >= 0) { EXPECT_EQ(S.Rumbo, C.Rumbo) << C.ZX << "," << C.ZY; }
		EXPECT_LE(llaneza_de_nodo(S.X, S.Y), 12);
	}
	// Towns of rank 0 or 1 have no zone-wide site.
	ASSERT_EQ(sitio_de_poblacion(29, 28).Rango, 0);
	EXPECT_FALSE(sitio_de_aerodromo_en_zona(29, 28).Encontrado);
	EXPECT_FALSE(sitio_de_aerodromo_en_zona(12, 11).Encontrado);
}

TEST(SitiosDeAerodromoTest, SitioEnElAnillo)
{
	const Municipio Mun = *municipio_de_zona(15, 25);
	const double CentroX = double(Mun.NodoX) * 1e6, CentroY = double(Mun.NodoY) * 1e6;
	std::vector<Punto2> Tomados{{CentroX, CentroY}};

	// Radius 26 hm and a 2200 m runway: r = ceil(2.7 + 1.1 + 1.5) = 6, so the ring runs 6 to 12 km.
	SitioDeAerodromo A;
	sitio_de_aerodromo_en_anillo(A, Mun, 2574, Tomados, 2200.0);
	ASSERT_TRUE(A.Encontrado);
	const std::int64_t Dx = A.X - Mun.NodoX, Dy = A.Y - Mun.NodoY;
	EXPECT_GE(Dx * Dx + Dy * Dy, 36);
	EXPECT_LE(Dx * Dx + Dy * Dy, 144);
	EXPECT_GE(altura_de_nodo(A.X, A.Y), 2);
	EXPECT_EQ(A.Rumbo, 0);

	// A second aerodrome keeps 3 km from the first.
	Tomados.push_back({double(A.X) * 1e6 + 500000.0, double(A.Y) * 1e6 + 500000.0});
	SitioDeAerodromo B;
	sitio_de_aerodromo_en_anillo(B, Mun, 193, Tomados, 1000.0);
	ASSERT_TRUE(B.Encontrado);
	EXPECT_GE(std::hypot(double(B.X - A.X), double(B.Y - A.Y)), 3.0);

	// Radius 1 and a 500 m runway: r = ceil(0.2 + 0.25 + 1.5) = 2, raised to 3; the ring is 3 to 9 km.
	Municipio Pequeno = Mun;
	Pequeno.Radio = 1;
	SitioDeAerodromo C;
	sitio_de_aerodromo_en_anillo(C, Pequeno, 196, {}, 500.0);
	ASSERT_TRUE(C.Encontrado);
	const std::int64_t Cx = C.X - Mun.NodoX, Cy = C.Y - Mun.NodoY;
	EXPECT_GE(Cx * Cx + Cy * Cy, 9);
	EXPECT_LE(Cx * Cx + Cy * Cy, 81);

	// Every node taken: nothing found.
	std::vector<Punto2> Todo;
	for (std::int64_t X = -12; X <= 12; X += 2)
		for (std::int64_t Y = -12; Y <= 12; Y += 2) Todo.push_back({CentroX + 1e6 * double(X), CentroY + 1e6 * double(Y)});
	SitioDeAerodromo D;
	sitio_de_aerodromo_en_anillo(D, Mun, 2574, Todo, 2200.0);
	EXPECT_FALSE(D.Encontrado);
}
