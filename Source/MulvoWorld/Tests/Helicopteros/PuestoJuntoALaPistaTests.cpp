/*
 * Checks where a helicopter is placed beside a runway end, and which aerodrome's runway is picked
 * for it. The placement cases turn a runway end and a world origin into north, east and heading in
 * the flight frame. The choice cases pass a list of aerodromes and a callback reporting each one's
 * phase, and read back an optional index.
 */
#include "Helicopteros/puesto_junto_a_la_pista.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::aviacion;

TEST(PuestoJuntoALaPista, BesideTheRunwayEndOnTheRightFacingAlongIt)
{
	struct Caso
	{
		double Rumbo, Norte, Este, Grados;
	};
	// Heading 90: east in the flight frame, 80 m south of the end; the world's 0 runs south.
	for (const Caso C : {Caso{90, -80, 0, 90}, Caso{0, 0, -80, 180}, Caso{180, 0, 80, 0}, Caso{270, 80, 0, 270}})
	{
		CabeceraDePista E;
		// 1000 units of X above the origin come out as Este 1, and 2000 units of Y below it as
		// Norte 2.
		E.X = 5000000 + 1000;
		E.Y = 7000000 - 2000;
		E.Rumbo = C.Rumbo;
		const PuestoJuntoALaPista P = puesto_junto_a_la_pista(E, 5000000, 7000000);
		EXPECT_NEAR(P.Norte, 2 + C.Norte, 1e-9) << C.Rumbo;
		EXPECT_NEAR(P.Este, 1 + C.Este, 1e-9) << C.Rumbo;
		EXPECT_NEAR(P.Rumbo * 180 / 3.14159265358979323846, C.Grados, 1e-9) << C.Rumbo;
	}
}

TEST(PuestoJuntoALaPista, HeliportsAndFieldsNotYetOpenArePassedOver)
{
	Aerodromo Heli, Planeado, Abierto;
	Heli.Nombre = "helipuerto";
	// The callback reports the heliport as open, so only its class can rule it out.
	Heli.Clase = Categoria::Helipuerto;
	Planeado.Nombre = "planeado";
	Planeado.Clase = Abierto.Clase = Categoria::Aerodromo;
	Heli.X = 1000000, Heli.Y = 1000000;
	Planeado.X = 1500000, Planeado.Y = 1000000;
	Abierto.X = 2000000, Abierto.Y = 1000000, Abierto.Rumbo = 90, Abierto.Designador = 9;
	const auto Etapa = [](const Aerodromo& A) {
		FaseDeAerodromo F;
		if (A.Nombre == "planeado") return F; // planned or under works: nothing open yet
		F.Fase = 3;
		F.HayAbierta = true;
		F.ClaseAbierta = numero_de(A.Clase);
		return F;
	};
	const std::optional<PistaElegida> P = pista_para_helicoptero({Heli, Planeado, Abierto}, Etapa);
	ASSERT_TRUE(P.has_value());
	// The index counts positions in the full list, skipped entries included.
	EXPECT_EQ(P->Indice, 2u);
	EXPECT_FALSE(pista_para_helicoptero({Heli, Planeado}, Etapa).has_value());
}
