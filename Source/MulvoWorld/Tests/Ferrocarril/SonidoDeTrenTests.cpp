#include "Ferrocarril/sonido_de_tren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

using namespace mulvo::escena::ferrovia;

namespace
{
	constexpr int32_t Hz = 22050;

	// One second of the train's sound in ten blocks; the voice carries on.
	VozDeTren un_segundo(const SonidoDeTren& S, VozDeTren V = {})
	{
		std::vector<int16_t> B;
		for (int32_t I = 0; I < 10; ++I) sonido_de_tren(B, V, S, Hz, 2205);
		return V;
	}

	// Mono 16-bit PCM in a RIFF file.
	bool guardar_wav(const std::string& Ruta, const std::vector<int16_t>& M, int32_t Frecuencia)
	{
		FILE* F = std::fopen(Ruta.c_str(), "wb");
		if (!F) return false;
		auto U32 = [F](uint32_t V) { const uint8_t B[4] = {uint8_t(V), uint8_t(V >> 8), uint8_t(V >> 16), uint8_t(V >> 24)}; std::fwrite(B, 1, 4, F); };
		auto U16 = [F](uint16_t V) { const uint8_t B[2] = {uint8_t(V), uint8_t(V >> 8)}; std::fwrite(B, 1, 2, F); };
		const uint32_t Bytes = uint32_t(M.size() * 2);
		std::fwrite("RIFF", 1, 4, F), U32(36 + Bytes), std::fwrite("WAVEfmt ", 1, 8, F), U32(16), U16(1), U16(1);
		U32(uint32_t(Frecuencia)), U32(uint32_t(Frecuencia) * 2), U16(2), U16(16), std::fwrite("data", 1, 4, F), U32(Bytes);
		for (const int16_t S : M) U16(uint16_t(S));
		return std::fclose(F) == 0;
	}
}

TEST(SonidoDeTren, EmptyBlocksLeaveTheVoice)
{
	VozDeTren V;
	V.SemillaDeRuido = 7;
	V.Golpe = 0.5;
	const VozDeTren Antes = V;
	std::vector<int16_t> B(10, 3);
	for (const int32_t N : {0, -5})
	{
		EXPECT_TRUE(sonido_de_tren(B, V, SonidoDeTren{1, false, 20.0, 1.0, 1.0, true, true, 10.0, 5.0, false}, Hz, N).empty());
		EXPECT_EQ(V, Antes);
	}
}

TEST(SonidoDeTren, ListenerLevelDopplerAndMuffling)
{
	struct Caso
	{
		bool Dentro;
		double Distancia, Acercamiento;
		double Nivel, Doppler, Corte;
	};
	const Caso Casos[] = {
		{true, 500.0, 50.0, 0.8, 1.0, 9000.0},
		{false, 0.0, 50.0, 1.0, 340.0 / 290.0, 9000.0},
		{false, 0.0, -50.0, 1.0, 340.0 / 390.0, 9000.0},
		{false, 1350.0, 0.0, 1.0 / 68.5, 1.0, 900.0},
		{false, -3.0, 400.0, 1.0, 340.0 / 190.0, 9000.0},
	};
	for (const Caso& K : Casos)
	{
		SonidoDeTren S;
		S.DentroDelTren = K.Dentro, S.DistanciaAlOyente = K.Distancia, S.VelocidadDeAcercamiento = K.Acercamiento;
		const OidoDeTren O = oido_de_tren(S, Hz);
		EXPECT_DOUBLE_EQ(O.nivel, K.Nivel) << K.Distancia;
		EXPECT_DOUBLE_EQ(O.doppler, K.Doppler) << K.Acercamiento;
		EXPECT_DOUBLE_EQ(O.corte, K.Corte) << K.Distancia;
	}
	SonidoDeTren Lento;
	EXPECT_DOUBLE_EQ(oido_de_tren(Lento, 8000).corte, 3600.0) << "never above 0.45 of the rate";
}

// Every frequency goes with the Doppler factor: a second's phases are the rates times it.
TEST(SonidoDeTren, RatesOfMotorHornAndSqueal)
{
	struct Caso
	{
		uint8_t Clase;
		double Velocidad, Esfuerzo, Freno, Acercamiento;
		double Motor, Chirrido; // cycles in a second before the Doppler factor; -1 not checked
	};
	const Caso Casos[] = {
		{1, 0.0, 0.0, 0.0, 0.0, 60.0, 0.0},
		{1, 0.0, 1.0, 1.0, 50.0, 150.0, 0.0},
		{2, 10.0, 0.5, 1.0, -50.0, 200.0, 3100.0},
		{2, 12.5, 0.5, 1.0, 0.0, 250.0, 0.0},
		{2, 0.4, 0.5, 1.0, 0.0, 8.0, 0.0},
		{2, 6.0, 0.5, 0.3, 0.0, 120.0, 0.0},
	};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(K.Velocidad);
		SonidoDeTren S;
		S.ClaseDeTraccion = K.Clase, S.VelocidadDelTren = K.Velocidad, S.EsfuerzoDeTraccion = K.Esfuerzo, S.FrenoDelTren = K.Freno;
		S.VelocidadDeAcercamiento = K.Acercamiento, S.ConBocina = true;
		const double f = oido_de_tren(S, Hz).doppler;
		const VozDeTren V = un_segundo(S);
		EXPECT_NEAR(K.Clase == 1 ? V.FaseDelMotor : V.FaseDeTraccion, K.Motor * f, 1e-6);
		EXPECT_NEAR(V.FaseDeBocina, f, 1e-9);
		// The squeal wobbles by 250 Hz at 3 Hz, its phase restarting with each block.
		EXPECT_NEAR(V.FaseDeChirrido, K.Chirrido * f, K.Chirrido > 0.0 ? 250.0 * f : 0.0);
	}
}

// A diesel standing outside: the idle tone alone, whatever the joints and the brake.
TEST(SonidoDeTren, AStandingTrainOnlyIdles)
{
	SonidoDeTren S{1, false, 0.0, 0.0, 0.0, false, false, 20.0, 0.0, false};
	SonidoDeTren Con = S;
	Con.ConJuntas = true, Con.FrenoDelTren = 1.0;
	std::vector<int16_t> A, B;
	VozDeTren Va, Vb;
	sonido_de_tren(A, Va, S, Hz, 22050);
	sonido_de_tren(B, Vb, Con, Hz, 22050);
	EXPECT_EQ(A, B);
	EXPECT_EQ(Vb.Golpe, 0.0);
	EXPECT_EQ(Vb.Recorrido, 0.0);
	EXPECT_EQ(Vb.FaseDeChirrido, 0.0);
	int32_t Mayor = 0;
	for (const int16_t M : A) Mayor = std::max(Mayor, std::abs(int32_t(M)));
	EXPECT_GT(Mayor, 500);
}

// At 18 m/s over 18 m rails a car's axles at 0, 2.5, 17 and 19.5 m strike every joint.
TEST(SonidoDeTren, AxlesClickOverTheJoints)
{
	SonidoDeTren S;
	S.ClaseDeTraccion = 2, S.VelocidadDelTren = 18.0, S.ConJuntas = true;
	VozDeTren V;
	std::vector<int16_t> B;
	std::multiset<double> Donde;
	for (int32_t I = 0; I < 2 * Hz + 100; ++I)
	{
		const double Antes = V.Golpe, Recorrido = V.Recorrido;
		sonido_de_tren(B, V, S, Hz, 1);
		if (V.Golpe > Antes * std::exp(-83.33333333333333 / Hz) + 1e-9) Donde.insert(std::fmod(std::round(Recorrido * 2.0) / 2.0, 18.0));
	}
	// Starting on a joint, the next two joints, four axles each.
	EXPECT_EQ(Donde.size(), 8u);
	EXPECT_EQ(std::set<double>(Donde.begin(), Donde.end()), (std::set<double>{0.0, 1.0, 15.5, 16.5}));
}

// Ten seconds of an electric train passing 20 m away at 30 m/s with its horn at the start.
TEST(SonidoDeTren, APassingTrainAsAWaveFile)
{
	auto Pasada = []
	{
		std::vector<int16_t> Todo, B;
		VozDeTren V;
		for (int32_t I = 0; I < 100; ++I)
		{
			const double X = -150.0 + 30.0 * 0.1 * I, D = std::hypot(X, 20.0);
			SonidoDeTren S{2, true, 30.0, 0.6, 0.0, true, I < 20, D, -30.0 * X / D, false};
			sonido_de_tren(B, V, S, Hz, 2205);
			Todo.insert(Todo.end(), B.begin(), B.end());
		}
		return Todo;
	};
	const std::vector<int16_t> M = Pasada();
	ASSERT_EQ(M.size(), size_t(10 * Hz));
	EXPECT_EQ(M, Pasada());
	for (const int16_t S : M) ASSERT_GE(S, -32767);
	const char* Carpeta = std::getenv("MULVO_CAPTURA_TRENES");
	EXPECT_TRUE(guardar_wav((Carpeta && *Carpeta ? std::string(Carpeta) + "/" : testing::TempDir()) + "tren_que_pasa.wav", M, Hz));
}
