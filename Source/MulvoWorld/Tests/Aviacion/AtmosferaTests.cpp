/*
 * Checks the air model and the attitude quaternion against known values and against their own
 * inverses. Heights go to pressure and back to height; angles go into a quaternion, turn vectors,
 * and are read back. The axes are x north, y east and z down, with angles in radians until the
 * last test turns them into degrees. The tests share no state beyond Pi.
 */
#include "Aviacion/atmosfera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.141592653589793;
}

TEST(AtmosferaTest, StandardValuesAndClamps)
{
	const Atmosfera Mar = atmosfera_estandar(0, 0);
	EXPECT_DOUBLE_EQ(Mar.temperatura, 288.15);
	EXPECT_NEAR(Mar.presion, 101325, 1e-9);
	EXPECT_NEAR(Mar.densidad, 1.225, 5e-4);
	EXPECT_NEAR(Mar.velocidad_del_sonido, 340.29, 0.01);

	struct Caso { double Fuera, Dentro; };
	// Heights outside the range are clamped before the formulas, so the results match exactly and
	// need no tolerance.
	for (const Caso C : {Caso{-800, -500}, Caso{25000, 20000}})
	{
		const Atmosfera A = atmosfera_estandar(C.Fuera, 0), B = atmosfera_estandar(C.Dentro, 0);
		EXPECT_EQ(A.temperatura, B.temperatura) << C.Fuera;
		EXPECT_EQ(A.presion, B.presion) << C.Fuera;
		EXPECT_EQ(A.densidad, B.densidad) << C.Fuera;
	}

	// The second argument warms the air without touching pressure, so density falls with
	// temperature: 1.225 x 288.15 / 303.15 is about 1.164.
	const Atmosfera Caliente = atmosfera_estandar(0, 15);
	EXPECT_NEAR(Caliente.presion, 101325, 1e-9);
	EXPECT_DOUBLE_EQ(Caliente.temperatura, 303.15);
	EXPECT_LT(Caliente.densidad, Mar.densidad);
	EXPECT_GT(Caliente.velocidad_del_sonido, Mar.velocidad_del_sonido);

	// The two layers meet at 11,000 m.
	EXPECT_NEAR(atmosfera_estandar(11000, 0).presion, atmosfera_estandar(11000.000001, 0).presion, 1e-3);
	EXPECT_NEAR(atmosfera_estandar(11000, 0).presion, 22632.04, 0.01);
}

TEST(AtmosferaTest, PressureAltitudeInvertsThePressureLaw)
{
	EXPECT_NEAR(altitud_de_presion(101325), 0, 1e-9);
	// The heights lie on both sides of 11,000 m, so the inverse is tried in each layer and at the
	// join.
	for (double H : {-500.0, 0.0, 1000.0, 5000.0, 10999.0, 11000.0, 11001.0, 15000.0, 20000.0})
		EXPECT_NEAR(altitud_de_presion(atmosfera_estandar(H, 0).presion), H, 1e-6) << H;
}

TEST(ActitudTest, AnglesOfAttitudes)
{
	EXPECT_EQ(Actitud{}.Rumbo(), 0);
	EXPECT_NEAR(Actitud::DesdeAngulos(0, 0, -Pi / 2).Rumbo(), 3 * Pi / 2, 1e-12);

	const Actitud Identidad = Actitud::DesdeAngulos(0, 0, 0);
	EXPECT_EQ(Identidad.w, 1);
	EXPECT_EQ(Identidad.x, 0);
	EXPECT_EQ(Identidad.y, 0);
	EXPECT_EQ(Identidad.z, 0);

	// Heading pi/2 turns the nose east.
	const Vector3 Morro = Actitud::DesdeAngulos(0, 0, Pi / 2).GirarAlMundo({1, 0, 0});
	EXPECT_NEAR(Morro[0], 0, 1e-12);
	EXPECT_NEAR(Morro[1], 1, 1e-12);

	struct Caso { double Alabeo, Cabeceo, Rumbo; };
	// The pitches stay short of a quarter turn, where roll and heading could no longer be told
	// apart.
	for (const Caso C : {Caso{0.3, -0.2, 1.0}, Caso{-1.0, 0.5, 4.0}, Caso{2.5, 1.2, 0.1}})
	{
		const Actitud A = Actitud::DesdeAngulos(C.Alabeo, C.Cabeceo, C.Rumbo);
		EXPECT_NEAR(A.Alabeo(), C.Alabeo, 1e-12);
		EXPECT_NEAR(A.Cabeceo(), C.Cabeceo, 1e-12);
		EXPECT_NEAR(A.Rumbo(), C.Rumbo, 1e-12);
		const Vector3 V{3, -4, 5};
		const Vector3 Vuelta = A.GirarAlMundo(A.Girar(V));
		for (int I = 0; I < 3; ++I) EXPECT_NEAR(Vuelta[size_t(I)], V[size_t(I)], 1e-12);
	}
	// A nose-up pitch points the nose up, which is -z.
	EXPECT_LT(Actitud::DesdeAngulos(0, 0.3, 0).GirarAlMundo({1, 0, 0})[2], 0);
}

TEST(ActitudTest, IntegrationTurnsAndNormalises)
{
	// With zero rates nothing turns, yet the length of 2 must still come back to 1.
	Actitud A{2, 0, 0, 0};
	A.Integrar(0, 0, 0, 0.1);
	EXPECT_DOUBLE_EQ(A.w, 1);

	// A steady yaw rate for one second turns the heading by the rate.
	Actitud B;
	for (int I = 0; I < 1000; ++I) B.Integrar(0, 0, 0.5, 0.001);
	EXPECT_NEAR(B.Rumbo(), 0.5, 1e-6);
	EXPECT_NEAR(B.w * B.w + B.x * B.x + B.y * B.y + B.z * B.z, 1, 1e-12);
}

TEST(ActitudTest, HeadingInDegrees)
{
	// Whole turns are removed first: -4 pi - pi / 4 is -765 degrees, and three turns more give
	// 315.
	struct Caso { double Angulo, Grados; };
	for (const Caso C : {Caso{-Pi / 2, 270}, Caso{2 * Pi, 0}, Caso{0, 0}, Caso{Pi, 180}, Caso{-4 * Pi - Pi / 4, 315}})
		EXPECT_NEAR(rumbo_en_grados(C.Angulo), C.Grados, 1e-9) << C.Angulo;
}
