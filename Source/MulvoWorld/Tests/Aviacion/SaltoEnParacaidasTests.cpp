// Skydiving: prices, the jump aircraft's route, free fall, the opening, the canopy's flight and
// landing, its autopilot, and the canopy mesh.
#include "Aviacion/salto_en_paracaidas.h"

#include "Core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.141592653589793;

	// A jump at a height above flat ground at 0 m, no wind.
	SaltoEnCurso salto(uint8_t Fase, double Masa, double Area, double Altura)
	{
		SaltoEnCurso S;
		S.fase = Fase;
		S.masa = Masa;
		S.entorno.area = Area;
		S.posicion[2] = -Altura;
		return S;
	}
	// Steps of 0.01 s for a time.
	void volar(SaltoEnCurso& S, double L, double R, double Segundos)
	{
		for (int I = 0; I < int(Segundos * 100 + 0.5) && S.fase != FaseDelSalto::EnTierra; ++I) S.Avanzar(L, R, S.entorno, 0.01);
	}
}

TEST(SaltoEnParacaidas, PricesLabelsAndTheJumpAircraftsRoute)
{
	EXPECT_EQ(precio_del_salto(0), 25000);
	EXPECT_EQ(precio_del_salto(1), 28000);
	EXPECT_EQ(precio_del_salto(2), 3000);
	EXPECT_EQ(precio_del_salto(3), 0);
	EXPECT_EQ(etiqueta_de_salto(1), "AFF");
	EXPECT_EQ(etiqueta_de_salto(9), "?");

	PistaEnUso P;
	P.longitud = 1000;
	P.elevacion = 600;
	Velocidades V;
	V.despegue_seguro = 40;
	V.subida = 45;
	V.aproximacion = 32;
	// Wind from 270: the run-in heads west, through the exit point, and ends 1500 m beyond it.
	const double U = 270 * Pi / 180;
	const std::vector<PuntoDeRutaAerea> R = ruta_del_avion_de_saltos(P, V, 4000, 100, -1000, U);
	std::map<std::string, int> Nombres;
	for (const PuntoDeRutaAerea& Q : R) ++Nombres[std::string(Q.nombre)];
	EXPECT_GT(Nombres["SUBE"], 0);
	EXPECT_LT(Nombres["SUBE"], 61);
	EXPECT_GT(Nombres["BAJA"], 0);
	EXPECT_LT(Nombres["BAJA"], 80);
	EXPECT_EQ(std::string(R.back().nombre), "BASE");
	EXPECT_EQ(Nombres["SUBE"] + 3 + Nombres["BAJA"] + 3, int(R.size()));
	size_t Salto = 0;
	while (R[Salto].nombre != "SALTO") ++Salto;
	EXPECT_EQ(R[Salto - 1].nombre, "PASADA");
	EXPECT_NEAR(R[Salto - 1].y, -1000 + 4000, 1e-6);
	EXPECT_NEAR(R[Salto + 1].y, -1000 - 1500, 1e-6);
	EXPECT_NEAR(R[Salto].altitud, 4600, 1e-9);
	EXPECT_EQ(R[Salto].flaps, 1);
	// The climb: 2.5 m a second of flight at max(climb + 8, circuit) = 48 m/s, up to 300 m below the exit.
	EXPECT_NEAR(R[0].velocidad, 48, 1e-9);
	EXPECT_NEAR(R[0].altitud, 900 + 3500 * 2.5 / 48, 1e-9);
	EXPECT_NEAR(R[size_t(Nombres["SUBE"]) - 1].altitud, 4300, 1e-9);
	// Exit heights of 600 m or less: no climb points.
	for (const double H : {600.0, 300.0})
		for (const PuntoDeRutaAerea& Q : ruta_del_avion_de_saltos(P, V, H, 0, 0, U)) EXPECT_NE(Q.nombre, "SUBE") << H;
}

TEST(SaltoEnParacaidas, FallOpeningCanopyAndLanding)
{
	// Canopy factors by wing loading.
	EXPECT_NEAR(salto(0, 85, 23, 0).FactorDeCampana(), 0.961, 0.001);
	EXPECT_NEAR(salto(0, 170, 34, 0).FactorDeCampana(), 1.118, 0.001);
	EXPECT_NEAR(salto(0, 92, 23, 0).FactorDeCampana(), 1, 1e-12);

	// Terminal speeds at sea level: belly 52 m/s at 85 kg, the tandem pair 48; head down falls fastest,
	// tracking moves forward along the heading.
	struct Terminal { uint8_t Postura; double Masa, Velocidad, Tolerancia; };
	for (const Terminal& C : {Terminal{PosturaDeCaida::BocaAbajo, 85, 52.17, 0.3}, Terminal{PosturaDeCaida::TandemConFreno, 170, 47.63, 0.3}})
	{
		SaltoEnCurso S = salto(FaseDelSalto::CaidaLibre, C.Masa, 23, 30);
		S.postura = C.Postura;
		S.entorno.suelo = -100000; // far above the ground, at sea level's air
		S.velocidad[2] = C.Velocidad;
		volar(S, 0, 0, 2);
		EXPECT_NEAR(S.velocidad[2], C.Velocidad, C.Tolerancia) << int(C.Postura);
	}
	{
		SaltoEnCurso Cabeza = salto(FaseDelSalto::CaidaLibre, 85, 23, 4000), Deriva = Cabeza;
		Cabeza.postura = PosturaDeCaida::Cabeza;
		Deriva.postura = PosturaDeCaida::Deriva;
		volar(Cabeza, 0, 0, 20);
		volar(Deriva, 0, 0, 20);
		EXPECT_GT(Cabeza.velocidad[2], 70);
		EXPECT_GT(Deriva.posicion[0], 100);
		EXPECT_NEAR(Deriva.posicion[1], 0, 1e-9);
	}

	// The reserve: not at 224 m at exactly 35 m/s, yes at 36 m/s; at 225 m the fall goes on.
	struct Reserva { double Altura, Caida; bool Abre; };
	for (const Reserva& C : {Reserva{224, 35, false}, Reserva{224, 36, true}, Reserva{225.5, 50, false}})
	{
		SaltoEnCurso S = salto(FaseDelSalto::CaidaLibre, 85, 23, C.Altura);
		S.velocidad[2] = C.Caida;
		S.Avanzar(0, 0, S.entorno, 0.001);
		EXPECT_EQ(S.reserva != 0, C.Abre) << C.Altura << " " << C.Caida;
		EXPECT_EQ(S.fase, C.Abre ? FaseDelSalto::Apertura : FaseDelSalto::CaidaLibre);
	}

	// The opening: 3 s to the canopy, the load measured, then full flight at 11c / 4.5c.
	{
		SaltoEnCurso S = salto(FaseDelSalto::Apertura, 85, 23, 1000);
		S.velocidad[2] = 50;
		volar(S, 0, 0, 2.95);
		EXPECT_EQ(S.fase, FaseDelSalto::Apertura);
		volar(S, 0, 0, 0.1);
		EXPECT_EQ(S.fase, FaseDelSalto::Campana);
		EXPECT_GT(S.carga_de_apertura, 1);
		const double C = S.FactorDeCampana();
		volar(S, 0, 0, 20);
		EXPECT_NEAR(S.velocidad_de_campana, 11 * C, 1e-3);
		EXPECT_NEAR(S.velocidad[2], 4.5 * C, 1e-3);
		// Both toggles held: 4c forward and 4.9c sink; the first step of the pull flares.
		SaltoEnCurso F = S;
		F.Avanzar(1, 1, F.entorno, 0.01);
		EXPECT_LT(F.velocidad[2], 1.2 * C);
		volar(F, 1, 1, 30);
		EXPECT_NEAR(F.velocidad_de_campana, 4 * C, 1e-3);
		EXPECT_NEAR(F.velocidad[2], 4.9 * C, 1e-3);
		// The right toggle turns right at pi/3 rad/s.
		SaltoEnCurso D = S;
		volar(D, 0, 1, 1);
		EXPECT_NEAR(D.rumbo, Pi / 3, 1e-9);
	}
}

TEST(SaltoEnParacaidas, TheLandingTestJudgesSinkAndGroundSpeed)
{
	// The landing test runs after the canopy step: a canopy flying at s with sink v.
	struct Toma { double Caida, Suelo; bool Dura; };
	for (const Toma& C : {Toma{3.9, 7, false}, Toma{4.1, 7, true}, Toma{3.9, 8.5, true}})
	{
		// Factor 1 (4 kg/m2): with no brake the sink is 4.5 - 0.55 * the excess of the old speed.
		SaltoEnCurso S = salto(FaseDelSalto::Campana, 92, 23, 0.01);
		const double Exceso = (4.5 - C.Caida) / 0.55;
		S.velocidad_de_campana = 11 + Exceso;
		// Ground speed: the new airspeed along north plus a wind against it.
		const double Nueva = S.velocidad_de_campana + (11 - S.velocidad_de_campana) * (0.01 / 1.5);
		S.entorno.viento[0] = C.Suelo - Nueva;
		S.Avanzar(0, 0, S.entorno, 0.01);
		ASSERT_EQ(S.fase, FaseDelSalto::EnTierra);
		EXPECT_NEAR(S.caida_en_la_toma, C.Caida, 1e-9);
		EXPECT_EQ(S.toma_dura != 0, C.Dura) << C.Caida << " " << C.Suelo;
		EXPECT_EQ(S.velocidad[0], 0);
	}
	// Meeting the ground in free fall is hard whatever the speed.
	SaltoEnCurso S = salto(FaseDelSalto::CaidaLibre, 85, 23, 0.001);
	S.velocidad[2] = 3;
	S.Avanzar(0, 0, S.entorno, 0.01);
	EXPECT_EQ(S.fase, FaseDelSalto::EnTierra);
	EXPECT_TRUE(S.toma_dura);
	EXPECT_EQ(S.posicion[2], 0);
}

TEST(SaltoEnParacaidas, TheCanopyAutopilot)
{
	struct Caso { double Altura, Viento, Norte, Rumbo; double L, R; };
	const Caso Casos[] = {
		{3, 5, 0, 0, 1, 1},                    // flare below 4 m
		{500, 0, 1000, 0, 0, 0},               // straight at the target
		{500, 0, -1000, 0, 0, 0.8},            // behind: the exact reverse turns right, at most 0.8
		{500, 0, 30, 1, 0, 0},                 // within 60 m without wind: hold the heading
		{100, 5, 0, Pi / 2, 0.8, 0},           // low with wind from the north: turn left into it
	};
	for (const Caso& C : Casos)
	{
		SaltoEnCurso S = salto(FaseDelSalto::Campana, 85, 23, C.Altura);
		S.rumbo = C.Rumbo;
		EntornoDelSalto En = S.entorno;
		En.viento[0] = -C.Viento; // blowing south: from the north
		const std::array<double, 2> M = piloto_de_campana(S, En, C.Norte, 0);
		EXPECT_NEAR(M[0], C.L, 1e-9) << C.Altura << " " << C.Norte;
		EXPECT_NEAR(M[1], C.R, 1e-9) << C.Altura << " " << C.Norte;
	}
}

TEST(SaltoEnParacaidas, TheCanopyMesh)
{
	const FLinearColor A(0.05f, 0.12f, 0.55f, 1), B(0.85f, 0.65f, 0.02f, 1);
	struct Medidas { double Area, Envergadura, Cuerda, Altura; };
	for (const Medidas& C : {Medidas{23, 7.11, 3.23, 6.79}, Medidas{34, 8.65, 3.93, 7.94}})
	{
		const MallaDeCampana M = malla_de_campana(C.Area, 0, 0, A, B);
		EXPECT_NEAR(M.Envergadura, C.Envergadura, 0.005);
		EXPECT_NEAR(M.Cuerda, C.Cuerda, 0.005);
		EXPECT_NEAR(M.Altura, C.Altura, 0.006);
	}
	const MallaDeCampana Recta = malla_de_campana(23, 0, 0, A, B);
	const MallaDeCampana Derecha = malla_de_campana(23, 0, 1, A, B);
	const geo::MallaGeo& M = Recta.Malla;
	ASSERT_EQ(M.Posiciones.size(), Derecha.Malla.Posiciones.size());
	// Cells and ribs: (9 x 6 x 2 + 12) quads of four vertices, then the thirty lines.
	const size_t Tela = (9 * 6 * 2 + 12) * 4;
	ASSERT_GT(M.Posiciones.size(), Tela);
	// Unbent it is symmetric about y = 0; the right toggle lowers only the right half's trailing edge,
	// by about 0.52 m at the tip.
	float Bajada = 0, Izquierda = 0;
	for (size_t I = 0; I < Tela; ++I)
	{
		const geo::Vector3f& P = M.Posiciones[I];
		bool Espejo = false;
		for (size_t K = 0; K < Tela && !Espejo; ++K)
		{
			const geo::Vector3f& Q = M.Posiciones[K];
			Espejo = std::abs(Q.X - P.X) < 0.01f && std::abs(Q.Y + P.Y) < 0.01f && std::abs(Q.Z - P.Z) < 0.01f;
		}
		EXPECT_TRUE(Espejo) << I;
		const float Dz = P.Z - Derecha.Malla.Posiciones[I].Z;
		if (P.Y < -1) Izquierda = std::max(Izquierda, std::abs(Dz));
		Bajada = std::max(Bajada, Dz);
	}
	EXPECT_NEAR(Bajada, 52.5, 1.5);
	EXPECT_EQ(Izquierda, 0);
	// No open side: every edge of the cloth (zero-area triangles aside) is shared by two triangles.
	std::map<std::tuple<long, long, long, long, long, long>, int> Aristas;
	const auto clave = [&](uint32_t V) {
		const geo::Vector3f& P = M.Posiciones[V];
		return std::tuple<long, long, long>{std::lround(P.X * 10), std::lround(P.Y * 10), std::lround(P.Z * 10)};
	};
	for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
	{
		if (M.Indices[T] >= Tela) continue;
		const auto A0 = clave(M.Indices[T]), A1 = clave(M.Indices[T + 1]), A2 = clave(M.Indices[T + 2]);
		if (A0 == A1 || A1 == A2 || A0 == A2) continue;
		for (const auto& [P, Q] : {std::pair{A0, A1}, std::pair{A1, A2}, std::pair{A2, A0}})
		{
			const auto [X, Y] = std::minmax(P, Q);
			++Aristas[std::tuple_cat(X, Y)];
		}
	}
	int Abiertas = 0;
	for (const auto& [Arista, N] : Aristas) Abiertas += N != 2;
	EXPECT_EQ(Abiertas, 0);
}
