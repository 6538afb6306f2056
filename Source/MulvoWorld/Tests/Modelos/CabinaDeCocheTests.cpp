// The driver's cab of a car and the values its dials and lamps show.
#include "Modelos/cabina_de_coche.h"
#include "Vehiculos/motor_del_coche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;

TEST(CabinaDeCoche, WhichCarsHaveOneAndWhereItsPiecesGo)
{
	struct Caso { uint8_t Tipo; float L, W, H; std::string_view Motivo; };
	const Caso Casos[] = {
		{0, 200, 80, 130, "va al aire: no tiene cabina desde la que mirar"},
		{2, 200, 80, 130, "va al aire: no tiene cabina desde la que mirar"},
		{3, 200, 49, 130, "es demasiado pequeno para sentarse dentro"},
		{3, 79, 80, 130, "es demasiado pequeno para sentarse dentro"},
		{3, 200, 80, 109, "es demasiado pequeno para sentarse dentro"},
		{3, 80, 50, 110, ""},
	};
	for (const Caso& C : Casos)
	{
		const CabinaDelCoche K = cabina_de_coche(C.Tipo, C.L, C.W, C.H);
		EXPECT_EQ(K.Motivo, C.Motivo) << int(C.Tipo) << " " << C.W;
		EXPECT_EQ(K.Construida, C.Motivo.empty());
		EXPECT_EQ(K.Cuerpo.NumVertices() > 0, C.Motivo.empty());
	}
	// A saloon 220 cm from centre to front, 85 wide each side, 130 high: e = 77, d = 71.5, s = 40,
	// eye z = 116, dashboard top 73.5, driver's line -35.7.
	const CabinaDelCoche K = cabina_de_coche(3, 220, 85, 130);
	EXPECT_NEAR(K.Ojo[0], 77 - 91, 1e-4);
	EXPECT_NEAR(K.Ojo[1], -35.7, 1e-4);
	EXPECT_NEAR(K.Ojo[2], 116, 1e-4);
	EXPECT_NEAR(K.CentroDelVolante[0], 40, 1e-4);
	EXPECT_NEAR(K.CentroDelVolante[2], 80, 1e-4);
	EXPECT_EQ(K.RadioDelVolante, 18.f);
	EXPECT_EQ(K.Esferas[0].Instrumento, "velocimetro");
	EXPECT_EQ(K.Esferas[1].FondoDeEscala, 7000.f);
	EXPECT_NEAR(K.Esferas[2].Centro[0], 52, 1e-4);
	EXPECT_NEAR(K.Esferas[2].Centro[2], 85, 1e-4);
	EXPECT_EQ(K.Testigos[2].Instrumento, "testigo_precalentamiento");
	EXPECT_NEAR(K.Testigos[4].Posicion[1], -35.7 + 6 - 12, 1e-4);
	EXPECT_EQ(K.Testigos[4].Color.G, geo::color_lineal(240, 170, 20).G);
	EXPECT_GT(K.Volante.NumTriangulos(), 0u);
	EXPECT_EQ(K.Aguja.NumVertices(), 24u);
	EXPECT_EQ(K.Piloto.NumVertices(), 24u);
	EXPECT_EQ(angulo_de_aguja(1.0, 1.0), 135.0);
	EXPECT_EQ(angulo_de_aguja(3.0, 1.0), 135.0);
	EXPECT_EQ(angulo_de_aguja(0.0, 200.0), -135.0);
	EXPECT_EQ(angulo_de_aguja(100.0, 200.0), 0.0);
	EXPECT_EQ(angulo_de_aguja(5.0, 0.0), -135.0);
}

TEST(CabinaDeCoche, NothingInsideTheCabStandsOutBeyondTheWindscreen)
{
	// Above the dashboard and between the pillars every piece of the shell lies on the driver's side
	// of the glass, which runs from the pillars' feet (e, z = d) to their tops (e - 38, z = H - 4):
	// e = k L and d = f H of the body type.
	struct Caso { uint8_t Tipo; float L, W, H, K, F; };
	for (const Caso& C : {Caso{3, 220, 85, 130, 0.35f, 0.55f}, Caso{5, 250, 90, 150, 0.62f, 0.50f}, Caso{8, 300, 100, 200, 0.12f, 0.62f},
	                      Caso{9, 500, 120, 280, -0.05f, 0.50f}})
	{
		const CabinaDelCoche K = cabina_de_coche(C.Tipo, C.L, C.W, C.H);
		ASSERT_TRUE(K.Construida);
		const float E = C.K * C.L, D = C.F * C.H;
		int32_t Vistos = 0;
		for (const geo::Vector3f& P : K.Cuerpo.Posiciones)
		{
			if (P.Z < D + 6.f || std::abs(P.Y) > C.W - 14.f) continue; // the pillars themselves reach to W - 12.5
			EXPECT_LE(P.X, E - 38.f * (P.Z - D) / (C.H - 4.f - D) + 0.01f) << int(C.Tipo) << " at " << P.X << " " << P.Y << " " << P.Z;
			++Vistos;
		}
		EXPECT_GT(Vistos, 0);
	}
}

TEST(CabinaDeCoche, InstrumentValues)
{
	const auto Coche = [] {
		MecanicaDelCoche M;
		M.TipoDeMotor = 3;
		M.Deposito = 50000;
		M.Combustible = 4900;
		M.Velocidad = -10000; // mm/s: backwards at 1,000 cm/s
		M.Rpm = 812.6;
		M.Bateria12V = 87.9;
		M.Glp = 12500;
		M.Precalentamiento = 2.5;
		return M;
	};
	EntradasDelCoche Apagado, Contacto;
	Contacto.Llave = 1;
	Contacto.FrenoDeManoPuesto = true;
	Apagado.FrenoDeManoPuesto = true;
	const MecanicaDelCoche M = Coche();
	EXPECT_EQ(M.ValorDeInstrumento("velocimetro", Contacto), 36);
	EXPECT_EQ(M.ValorDeInstrumento("tacometro", Contacto), 813);
	EXPECT_EQ(M.ValorDeInstrumento("combustible", Contacto), 4);
	EXPECT_EQ(M.ValorDeInstrumento("bateria", Contacto), 87);
	EXPECT_EQ(M.ValorDeInstrumento("glp", Contacto), 12);
	EXPECT_EQ(M.ValorDeInstrumento("bateria_traccion", Contacto), std::numeric_limits<int32_t>::min());
	EXPECT_EQ(M.ValorDeInstrumento("velocimetr", Contacto), std::numeric_limits<int32_t>::min());
	for (const char* Testigo : {"testigo_bateria", "testigo_aceite", "testigo_precalentamiento", "testigo_freno_mano", "testigo_reserva"})
	{
		EXPECT_EQ(M.ValorDeInstrumento(Testigo, Contacto), 1) << Testigo;
		EXPECT_EQ(M.ValorDeInstrumento(Testigo, Apagado), 0) << Testigo;
	}
	MecanicaDelCoche Otro = Coche();
	Otro.Precalentamiento = 3.0;
	Otro.Combustible = 5000;
	Otro.TipoDeCuerpo = 1;
	EXPECT_EQ(Otro.ValorDeInstrumento("testigo_precalentamiento", Contacto), 0);
	EXPECT_EQ(Otro.ValorDeInstrumento("testigo_reserva", Contacto), 0);
	EXPECT_EQ(Otro.ValorDeInstrumento("testigo_freno_mano", Contacto), 0);
	Otro.CapacidadDeBateria = 40000;
	Otro.CargaDeTraccion = 12345;
	EXPECT_EQ(Otro.ValorDeInstrumento("bateria_traccion", Contacto), 30);
}
