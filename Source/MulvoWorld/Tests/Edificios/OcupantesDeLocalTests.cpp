// Occupants of premises: opening by the minute, arrivals and stays, seating of groups,
// the people present at a minute, the clerk, the day's schedule and the games they play.
#include "Calendario/reloj.h"
#include "Edificios/escena_del_local.h"
#include "Edificios/juegos_de_ocupantes.h"
#include "Edificios/nombres_de_locales.h"
#include "Edificios/ocupantes_de_local.h"
#include "Geo/azar.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// An interior of a class with the given places.
	InteriorDeLocal interior_con(ClaseDeInterior Clase, std::vector<PuestoDeLocal> Puestos)
	{
		InteriorDeLocal I;
		I.clase_de_interior = Clase;
		I.puestos = std::move(Puestos);
		return I;
	}

	std::vector<PuestoDeLocal> barra(int32_t N)
	{
		std::vector<PuestoDeLocal> P;
		for (int32_t I = 0; I < N; ++I) P.push_back({float(I) * 60, 100, 0, 90, 6, 2, 100 + I});
		return P;
	}
}

TEST(OcupantesDeLocalTest, OpeningHoursByWeekdayAndMinute)
{
	const struct
	{
		TipoDeLocal Tipo;
		int32_t Dia, Minuto;
		bool Abierto;
	} Casos[] = {
		{32, 0, 1300, false}, {32, 2, 1300, false}, {32, 3, 1300, true}, {32, 6, 1300, true},  // the pub: Thursday to Sunday
		{0, 5, 600, true}, {0, 5, 1100, false}, {0, 4, 1100, true}, {0, 6, 600, false},          // a split-day grocery
		{6, 6, 600, true}, {6, 2, 400, false}, {6, 2, 420, true}, {6, 2, 1439, true},            // the bar, every day 7:00-24:00
		{2, 6, 600, true}, {18, 5, 600, true}, {18, 6, 600, false},  // one span: Saturday too, never Sunday
	};
	for (const auto& C : Casos) EXPECT_EQ(oficio_abierto(C.Tipo, C.Dia, C.Minuto), C.Abierto) << int(C.Tipo) << " " << C.Dia << " " << C.Minuto;
}

TEST(OcupantesDeLocalTest, ArrivalsAndStays)
{
	PerfilDeAfluencia P;
	for (const TipoDeLocal Tipo : {TipoDeLocal(0), TipoDeLocal(9), TipoDeLocal(23)})
	{
		afluencia_de_local(P, Tipo);
		EXPECT_EQ(std::accumulate(P.por_hora.begin(), P.por_hora.end(), 0.f), 0.f) << int(Tipo);
		EXPECT_EQ(P.grupos[0], 1.f);
	}
	afluencia_de_local(P, 28);
	EXPECT_EQ(P.domingo, 0.f);
	EXPECT_FLOAT_EQ(P.sabado, 0.7f);
	afluencia_de_local(P, 40);
	EXPECT_FLOAT_EQ(P.por_hora[21], 1.4f);
	EXPECT_FLOAT_EQ(P.grupos[5], 0.1f);

	int32_t Mesa = 0, Solo = 0;
	for (uint64_t S = 0; S < 4000; ++S)
	{
		const int32_t V = azar_entre(8, 22, S);
		ASSERT_TRUE(V >= 8 && V <= 22) << V;
		ASSERT_LT(azar_unidad(S), 1.f);
		const int64_t Dos = estancia_en_local(6, 19, 2, S), Uno = estancia_en_local(6, 19, 1, S);
		Mesa += ((Dos >> 32) & 0xff) == 0;
		Solo += ((Uno >> 32) & 0xff) != 0;
		const int64_t Bolos = estancia_en_local(40, 20, 3, S);
		EXPECT_TRUE((Bolos & 0xffffffff) == 60 || (Bolos & 0xffffffff) == 33);
		EXPECT_NE((estancia_en_local(8, 21, 2, S) >> 40) & 0xff, 0);
	}
	EXPECT_NEAR(Mesa / 4000.0, 0.75, 0.03);
	EXPECT_NEAR(Solo / 4000.0, 0.7, 0.03);
	EXPECT_EQ(azar_entre(-3, -3, 9), -3);
	EXPECT_EQ(estancia_en_local(14, 10, 1, 5), (int64_t(1) << 32) | 20);
}

TEST(OcupantesDeLocalTest, SeatingGroups)
{
	// Nine bar places, a group of four: only blocks 0..5, and a block with a taken place is refused.
	const InteriorDeLocal Bar = interior_con(ClaseDeInterior::Bar, barra(9));
	std::vector<int32_t> Salida;
	bool Entera = true;
	for (uint64_t S = 0; S < 200; ++S)
	{
		puestos_para_grupo(Salida, Bar, {}, 600, 4, true, S, Entera);
		ASSERT_EQ(Salida.size(), 4u);
		EXPECT_FALSE(Entera);
		EXPECT_LE(Salida[0], 5);
		for (size_t K = 1; K < 4; ++K) EXPECT_EQ(Salida[K], Salida[0] + int32_t(K));
	}
	std::vector<int32_t> Ocupado(9, 0);
	Ocupado[4] = 700;  // busy until 700: blocks 1..4 are out at minute 600
	for (uint64_t S = 0; S < 100; ++S)
	{
		puestos_para_grupo(Salida, Bar, Ocupado, 600, 4, true, S, Entera);
		ASSERT_EQ(Salida.size(), 4u);
		EXPECT_TRUE(Salida[0] == 0 || Salida[0] == 5) << Salida[0];
		puestos_para_grupo(Salida, Bar, Ocupado, 700, 4, true, S, Entera);  // free again at 700
		EXPECT_EQ(Salida.size(), 4u);
	}

	// A table of four chairs takes a group of three; all chairs must be free.
	std::vector<PuestoDeLocal> Sillas = barra(9);
	for (int32_t I = 0; I < 4; ++I) Sillas.push_back({0, 0, 0, 0, 5, 3, 0});
	const InteriorDeLocal ConMesa = interior_con(ClaseDeInterior::Bar, Sillas);
	puestos_para_grupo(Salida, ConMesa, {}, 600, 3, false, 1, Entera);
	EXPECT_EQ(Salida, (std::vector<int32_t>{9, 10, 11}));

	// The bowling alley: a free lane is taken whole, the spot on the lane first.
	std::vector<PuestoDeLocal> Pistas;
	for (int32_t L = 0; L < 4; ++L)
		for (int32_t K = 0; K < 5; ++K) Pistas.push_back({0, 0, 0, 0, uint8_t(K == 2 ? 11 : 12), uint8_t(K == 2 ? 0 : 1), L});
	const InteriorDeLocal Bolera = interior_con(ClaseDeInterior::Bolera, Pistas);
	std::vector<int32_t> Ocupadas(20, 0);
	for (int32_t K = 0; K < 5; ++K) Ocupadas[size_t(K)] = 900;
	puestos_para_grupo(Salida, Bolera, Ocupadas, 600, 3, true, 4, Entera);
	EXPECT_TRUE(Entera);
	EXPECT_EQ(Salida, (std::vector<int32_t>{7, 5, 6, 8, 9}));
	for (int32_t K = 0; K < 20; ++K) Ocupadas[size_t(K)] = 900;
	puestos_para_grupo(Salida, Bolera, Ocupadas, 600, 3, true, 4, Entera);
	EXPECT_TRUE(Salida.empty());

	// Who is present: a group of three keeps three of the lane's five places, of six keeps five.
	VisitaDeLocal Tres{{600, 660, 3, {7, 5, 6, 8, 9}, 0, 1, 77, -1, 0}};
	VisitaDeLocal Seis{{600, 660, std::min(6, 5), {0, 1, 2, 3, 4}, 0, 1, 78, 12, 555}};
	std::vector<OcupanteEnMinuto> Hay;
	ocupantes_en_minuto(Hay, Bolera, {Tres, Seis}, 659);
	ASSERT_EQ(Hay.size(), 8u);
	EXPECT_EQ(Hay[0].postura, 11);
	EXPECT_EQ(Hay[0].semilla, mezcla64(24301u ^ 77u));
	EXPECT_EQ(Hay[3].vecino, 12);
	EXPECT_EQ(Hay[3].semilla, 555u);
	ocupantes_en_minuto(Hay, Bolera, {Tres}, 660);
	EXPECT_TRUE(Hay.empty());
	// At a table a group that eats shows posture 4, one that drinks 5.
	VisitaDeLocal Comen{{600, 660, 3, {9, 10, 11}, 1, 0, 5, -1, 0}};
	ocupantes_en_minuto(Hay, ConMesa, {Comen}, 600);
	ASSERT_EQ(Hay.size(), 3u);
	EXPECT_EQ(Hay[0].postura, 4);
	Comen.comida = 0;
	ocupantes_en_minuto(Hay, ConMesa, {Comen}, 600);
	EXPECT_EQ(Hay[0].postura, 5);
}

TEST(OcupantesDeLocalTest, ClerkAndWalkingSpeed)
{
	Local L;
	L.semilla = 31, L.ano_de_apertura = 1956;
	DependienteDeLocal D;
	dependiente_de_local(D, L, 1996);  // 40 years open: named from 1984's generation
	const uint64_t B = mezcla64(31u ^ 0xde9eu);
	EXPECT_EQ(D.nombre_de_pila, nombres_de_pila(1984)[B % 18]);
	EXPECT_EQ(D.edad, std::clamp<int32_t>(int32_t(40 % 31 + B % 15 + 28), 19, 70));
	EXPECT_EQ(D.semilla, B);

	EXPECT_DOUBLE_EQ(velocidad_hacia_parada(0, 1.4, 100, 0.5), 0.55);
	EXPECT_DOUBLE_EQ(velocidad_hacia_parada(1.4, 1.4, 0, 0.5), 0.6);  // braking at 1.6 m/s2 towards the stop
	EXPECT_DOUBLE_EQ(velocidad_hacia_parada(0.5, 1.4, 0, 0.5), 0);    // but not below the limit
	EXPECT_DOUBLE_EQ(velocidad_hacia_parada(1.4, -2, 100, 0.1), 1.24);  // a negative top speed is 0
}

TEST(OcupantesDeLocalTest, TheDaysSchedule)
{
	const InteriorDeLocal Bar = interior_con(ClaseDeInterior::Bar, barra(9));
	Local L;
	L.tipo = 6, L.semilla = 1234;
	std::vector<VisitaDeLocal> A, B;
	visitas_del_dia(A, Bar, L, 40, 1.f);
	visitas_del_dia(B, Bar, L, 40, 1.f);
	ASSERT_FALSE(A.empty());
	ASSERT_EQ(A.size(), B.size());
	for (size_t I = 0; I < A.size(); ++I)
	{
		EXPECT_EQ(A[I].inicio, B[I].inicio);
		EXPECT_EQ(A[I].puestos, B[I].puestos);
		EXPECT_GE(A[I].fin, A[I].inicio + 5);
		EXPECT_TRUE(oficio_abierto(6, dia_de_la_semana(40), A[I].inicio));
		if (I) { EXPECT_LE(A[I - 1].inicio, A[I].inicio); }
	}
	visitas_del_dia(A, Bar, L, 40, 0.f);
	EXPECT_TRUE(A.empty());
	visitas_del_dia(A, Bar, L, 40, 1e9f);   // a huge rate: at most 40 arrivals an hour
	EXPECT_FALSE(A.empty());
	EXPECT_LE(A.size(), 24u * 40u);
	visitas_del_dia(A, InteriorDeLocal{}, L, 40, 1.f);
	EXPECT_TRUE(A.empty());
	// A Thursday-to-Sunday trade has nobody on a Tuesday (day d with d mod 7 = 1).
	L.tipo = 32;
	visitas_del_dia(A, Bar, L, 1, 5.f);
	EXPECT_TRUE(A.empty());
	// The bar closes at midnight: a late arrival leaves then, and stays five minutes at least.
	L.tipo = 6;
	bool Cerca = false;
	for (int32_t Dia = 0; Dia < 200 && !Cerca; ++Dia)
	{
		visitas_del_dia(A, Bar, L, Dia, 30.f);
		for (const OcupanteDelLocal& O : A)
			if (O.inicio >= 1436)
			{
				Cerca = true;
				EXPECT_EQ(O.fin, std::max(1440, O.inicio + 5));
			}
	}
	EXPECT_TRUE(Cerca);
}

TEST(OcupantesDeLocalTest, TheDayFactorAndTheOpeningDaysFollowTheWeekday)
{
	// Day 0 is a Monday: day 4 takes the Friday factor, day 5 the Saturday one, day 6 and day -1 the Sunday one.
	PerfilDeAfluencia P;
	P.viernes = 2.f, P.sabado = 3.f, P.domingo = 5.f;
	const std::pair<int32_t, float> Factores[] = {{0, 1.f}, {3, 1.f}, {4, 2.f}, {5, 3.f}, {6, 5.f}, {7, 1.f}, {11, 2.f}, {12, 3.f}, {-1, 5.f}, {-2, 3.f}, {-3, 2.f}};
	for (const auto& [Dia, Factor] : Factores) EXPECT_EQ(factor_del_dia(P, Dia), Factor) << Dia;
	// A trade's own profile: the bar's Saturday factor on day 5 and its Friday factor on day 4.
	const PerfilDeAfluencia Bar6 = perfil_de_visitas(6);
	ASSERT_NE(Bar6.sabado, Bar6.viernes);
	EXPECT_EQ(factor_del_dia(Bar6, 5), Bar6.sabado);
	EXPECT_EQ(factor_del_dia(Bar6, 4), Bar6.viernes);

	// The opening days follow the same weekdays: the pub opens Thursday to Sunday, days 3 to 6 of the week.
	const InteriorDeLocal Bar = interior_con(ClaseDeInterior::Bar, barra(9));
	Local L;
	L.semilla = 77;
	std::vector<VisitaDeLocal> A;
	L.tipo = 32;
	for (int32_t Dia = 0; Dia < 7; ++Dia)
	{
		visitas_del_dia(A, Bar, L, Dia, 30.f);
		EXPECT_EQ(A.empty(), Dia < 3) << Dia;
	}
}

TEST(JuegosDeOcupantesTest, BowlingRecord)
{
	PartidaDeBolos P;
	partida_de_bolos_nueva(P, 0, 1);
	EXPECT_TRUE(bolos_terminados(P.tiradas));
	std::vector<int32_t> Bolas{3};
	EXPECT_TRUE(anotar_bola(Bolas, 12));   // 7 standing
	EXPECT_EQ(Bolas.back(), 7);
	EXPECT_TRUE(anotar_bola(Bolas, -1));
	EXPECT_EQ(Bolas.back(), 0);
	// The tenth frame: open frames end after two balls, a spare or a strike earns the third.
	const struct
	{
		std::vector<int32_t> Bolas;
		bool Terminada;
	} Casos[] = {
		{std::vector<int32_t>(20, 1), true},
		{std::vector<int32_t>(19, 1), false},
		{[] { auto V = std::vector<int32_t>(18, 1); V.insert(V.end(), {4, 6}); return V; }(), false},
		{[] { auto V = std::vector<int32_t>(18, 1); V.insert(V.end(), {4, 6, 3}); return V; }(), true},
		{std::vector<int32_t>(11, 10), false},
		{std::vector<int32_t>(12, 10), true},
	};
	for (const auto& C : Casos) EXPECT_EQ(estado_de_bolos(C.Bolas).Terminada, C.Terminada) << C.Bolas.size();
	std::vector<int32_t> Hecha(12, 10);
	EXPECT_FALSE(anotar_bola(Hecha, 5));
	EXPECT_EQ(Hecha.size(), 12u);

	int32_t Debiles = 0, Fuertes = 0, Zurdos = 0;
	partida_de_bolos_nueva(P, 4000, 99);
	for (size_t I = 0; I < 4000; ++I)
	{
		Debiles += P.punteria[I] < 0.35f;
		Fuertes += P.punteria[I] >= 0.75f;
		Zurdos += P.zurdo[I];
	}
	EXPECT_NEAR(Debiles / 4000.0, 0.25, 0.03);
	EXPECT_NEAR(Fuertes / 4000.0, 0.10, 0.02);
	EXPECT_NEAR(Zurdos / 4000.0, 0.10, 0.02);
}

namespace
{
	float x_de_tiro(uint64_t T)
	{
		float X;
		const uint32_t Bits = uint32_t(T);
		std::memcpy(&X, &Bits, sizeof X);
		return X;
	}
	uint16_t caidos_de_tiro(uint64_t T) { return uint16_t(T >> 48); }
}

TEST(JuegosDeOcupantesTest, BowlersThrow)
{
	// By skill, hand and rack: where the balls go on average, how often they end in the gutter and
	// how many pins fall; every ball knocks only standing pins, and the gutter knocks none.
	const struct
	{
		float Habilidad;
		uint16_t EnPie;
		uint8_t Zurdo;
		float XMedia, Tolerancia;  // expected mean position at the pins
		double CanalMin, CanalMax; // share of gutter balls
		double CaidosMin;          // mean pins knocked at least
	} Casos[] = {
		{1.f, 1023, 0, 6.5f, 0.3f, 0.0, 0.0, 7.5},       // the pocket, 2 cm scatter
		{1.f, 1023, 1, -6.5f, 0.3f, 0.0, 0.0, 7.5},      // a left-hander's pocket
		{3.f, 1023, 0, 6.5f, 0.3f, 0.0, 0.0, 7.5},       // skill above 1 counts as 1
		{0.f, 1023, 0, 6.5f, 2.0f, 0.10, 0.20, 2.0},     // 30 cm scatter: about 14 % gutter balls
		{1.f, 1u << 9, 0, 36.45f, 0.3f, 0.0, 0.05, 0.5}, // the right corner pin: aim kept off the gutter
		{1.f, (1u << 7) | (1u << 8), 0, 0.f, 0.3f, 0.0, 0.0, 0.5}, // the back row's middle pair
		{1.f, 0, 0, 0.f, 0.3f, 0.0, 0.0, 0.0},           // nothing standing
	};
	for (const auto& C : Casos)
	{
		double SumaX = 0, Canales = 0, Caidos = 0;
		const int32_t N = 4000;
		for (uint64_t S = 0; S < uint64_t(N); ++S)
		{
			const uint64_t T = tirada_de_bolos(C.Habilidad, C.EnPie, C.Zurdo, mezcla64(S));
			ASSERT_EQ(T, tirada_de_bolos(C.Habilidad, C.EnPie, C.Zurdo, mezcla64(S)));
			const float X = x_de_tiro(T);
			const bool AlCanal = ((T >> 32) & 0xffu) != 0;
			ASSERT_EQ(AlCanal, std::fabs(X) > 42.45f) << X;
			ASSERT_EQ(caidos_de_tiro(T) & ~C.EnPie, 0);
			ASSERT_EQ(T & 0x0000ff0000000000ull, 0u);
			if (AlCanal) { ASSERT_EQ(caidos_de_tiro(T), 0); }
			SumaX += X, Canales += AlCanal, Caidos += std::popcount(unsigned(caidos_de_tiro(T)));
		}
		const std::string Caso = std::to_string(C.Habilidad) + " " + std::to_string(C.EnPie) + " " + std::to_string(C.Zurdo);
		EXPECT_NEAR(SumaX / N, C.XMedia, C.Tolerancia) << Caso;
		EXPECT_GE(Canales / N, C.CanalMin) << Caso;
		EXPECT_LE(Canales / N, C.CanalMax) << Caso;
		EXPECT_GE(Caidos / N, C.CaidosMin) << Caso;
	}
	// A middling bowler knocks fewer pins than a good one.
	const auto media = [](float K) {
		double Suma = 0;
		for (uint64_t S = 0; S < 4000; ++S) Suma += std::popcount(unsigned(caidos_de_tiro(tirada_de_bolos(K, 1023, 0, mezcla64(S ^ 77u)))));
		return Suma / 4000;
	};
	EXPECT_LT(media(0.2f), media(0.5f));
	EXPECT_LT(media(0.5f), media(0.9f));
}

TEST(JuegosDeOcupantesTest, ThePlayersThrow)
{
	// The scatter is the seed's normal draw times sigma: 1.5 cm up to power 0.85, 5.5 cm at full power.
	struct Caso { float Fuerza; double Sigma, Velocidad; };
	for (const Caso& C : {Caso{0.7f, 1.5, 750}, Caso{0.85f, 1.5, 825}, Caso{1.f, 5.5, 900}, Caso{0.f, 1.5, 400}})
		for (uint64_t S = 1; S < 40; ++S)
		{
			TiroDeBolos Tiro;
			Tiro.Fuerza = C.Fuerza, Tiro.Efecto = 0.f;
			const ResultadoDeTiro R = tirar_bola(Tiro, 1023, 285.0, S);
			ASSERT_NEAR(R.X, normal_de_semilla(S) * C.Sigma, 1e-4) << C.Fuerza << " " << S;
			EXPECT_FLOAT_EQ(R.Velocidad, float(C.Velocidad));
			EXPECT_FLOAT_EQ(R.Tiempo, float(285.0 / C.Velocidad));
		}
	// A start beyond the approach is always a gutter ball, whatever the aim brings it back to.
	for (uint64_t S = 0; S < 200; ++S)
	{
		TiroDeBolos Tiro;
		Tiro.Posicion = 42.5f, Tiro.Angulo = -8.5f;
		const ResultadoDeTiro R = tirar_bola(Tiro, 1023, 285.0, S);
		ASSERT_TRUE(R.AlCanal);
		ASSERT_EQ(R.Derribados, 0);
	}
	// Spin hooks a slow ball more, the other way for a left-hander.
	TiroDeBolos Lento;
	Lento.Fuerza = 0.f, Lento.Efecto = 1.f;
	EXPECT_FLOAT_EQ(tirar_bola(Lento, 1023, 285.0, 3).Curva, -20.f);
	Lento.Zurdo = true;
	EXPECT_FLOAT_EQ(tirar_bola(Lento, 1023, 285.0, 3).Curva, 20.f);
}

TEST(JuegosDeOcupantesTest, EnteringBallsAndTheRack)
{
	struct Caso
	{
		const char* Nombre;
		std::vector<uint16_t> Caidas; // masks knocked, ball by ball
		size_t Bolas;
		bool Terminada;
		uint16_t EnPieAlFinal;
	};
	std::vector<uint16_t> Ceros(18, 0);
	auto con = [&Ceros](std::initializer_list<uint16_t> Resto) {
		std::vector<uint16_t> V = Ceros;
		V.insert(V.end(), Resto);
		return V;
	};
	const Caso Casos[] = {
	    {"twelve strikes end the game; a thirteenth is not entered", std::vector<uint16_t>(13, 1023), 12, true, 1023},
	    {"all gutter balls: twenty", std::vector<uint16_t>(21, 0), 20, true, 1023},
	    {"a tenth-frame spare gives one more ball", con({0x00F, 0x3F0}), 20, false, 1023},
	    {"and that ball ends it", con({0x00F, 0x3F0, 0x001}), 21, true, 1023},
	    {"an open tenth frame ends after two", con({0x00F, 0x030}), 20, true, 1023},
	    {"a pin already down is not counted again", {0x001, 0x003}, 2, false, 1023},
	    {"the first ball of a frame leaves the rest standing", {0x007}, 1, false, 0x3F8},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		std::vector<int32_t> Bolas;
		uint16_t EnPie = 1023;
		for (const uint16_t K : C.Caidas) anotar_tirada(Bolas, EnPie, K);
		EXPECT_EQ(Bolas.size(), C.Bolas);
		EXPECT_EQ(estado_de_bolos(Bolas).Terminada, C.Terminada);
		EXPECT_EQ(EnPie, C.EnPieAlFinal);
	}
	std::vector<int32_t> Bolas;
	uint16_t EnPie = 1023;
	anotar_tirada(Bolas, EnPie, 0x001);
	anotar_tirada(Bolas, EnPie, 0x003);
	EXPECT_EQ(Bolas, (std::vector<int32_t>{1, 1}));
	std::vector<int32_t> Perfecta;
	EnPie = 1023;
	for (int32_t I = 0; I < 12; ++I) anotar_tirada(Perfecta, EnPie, 1023);
	EXPECT_EQ(puntos_de_bolos(Perfecta), 300);
	EXPECT_EQ(hoja_de_bolos(Perfecta), "X X X X X X X X X XXX");
}

TEST(JuegosDeOcupantesTest, LaneGameThrowByThrow)
{
	// Whole games played ball by ball: each ball is the bowler's throw from the game's seed and
	// counter, its pins are entered and leave the rack, and the rack and the turn change only
	// when a frame ends (or the tenth sets up a new rack).
	for (const int32_t Jugadores : {1, 3, 6})
		for (uint64_t Semilla : {1ull, 0xabcdefull, 987654321ull})
		{
			PartidaDeBolos P;
			partida_de_bolos_nueva(P, Jugadores, Semilla);
			int32_t Bolas = 0;
			while (!bolos_terminados(P.tiradas))
			{
				ASSERT_LT(Bolas, 21 * Jugadores);
				const PartidaDeBolos A = P;
				const size_t J = size_t(A.jugador);
				const uint64_t T = P.TirarBola();
				Bolas += 1;
				ASSERT_EQ(T, tirada_de_bolos(A.punteria[J], uint16_t(A.en_pie), A.zurdo[J], mezcla64(uint64_t(A.bolas + 28992) ^ A.semilla)));
				ASSERT_EQ(P.bolas, A.bolas + 1);
				const uint16_t Caidos = caidos_de_tiro(T);
				ASSERT_EQ(P.tiradas[J].size(), A.tiradas[J].size() + 1);
				ASSERT_EQ(P.tiradas[J].back(), std::popcount(unsigned(Caidos)));
				const EstadoDeBolos Antes = estado_de_bolos(A.tiradas[J]), Ahora = estado_de_bolos(P.tiradas[J]);
				const bool Cambio = Ahora.Terminada || Ahora.Marco != Antes.Marco;
				if (Cambio)
				{
					ASSERT_EQ(P.en_pie, 1023);
					// The next bowler still playing, wrapping, or the same one when only he is.
					if (!bolos_terminados(P.tiradas))
					{
						int32_t Esperado = A.jugador;
						for (int32_t Paso = 1; Paso <= Jugadores; ++Paso)
							if (!estado_de_bolos(P.tiradas[size_t((A.jugador + Paso) % Jugadores)]).Terminada)
							{
								Esperado = (A.jugador + Paso) % Jugadores;
								break;
							}
						ASSERT_EQ(P.jugador, Esperado);
					}
				}
				else
				{
					ASSERT_EQ(P.jugador, A.jugador);
					ASSERT_EQ(P.en_pie, Ahora.DePie == 10 ? 1023 : (A.en_pie & ~int32_t(Caidos)));
					ASSERT_EQ(std::popcount(unsigned(P.en_pie)), Ahora.DePie);
				}
			}
			// Over: nothing more is thrown.
			const PartidaDeBolos Fin = P;
			EXPECT_EQ(P.TirarBola(), 0u);
			EXPECT_EQ(P.bolas, Fin.bolas);
			EXPECT_EQ(P.tiradas, Fin.tiradas);
		}
	PartidaDeBolos Vacia;
	partida_de_bolos_nueva(Vacia, 0, 5);
	EXPECT_EQ(Vacia.TirarBola(), 0u);
	EXPECT_EQ(Vacia.bolas, 0);
}

TEST(JuegosDeOcupantesTest, LaneGameTurnAndTenthFrame)
{
	const std::vector<int32_t> Hecha(12, 10), Vacia, FinDelNoveno(17, 1);
	// The turn after a frame: to the next bowler still playing, wrapping, else the same one.
	const struct
	{
		std::vector<std::vector<int32_t>> Tiradas;
		int32_t Jugador, Siguiente;
	} Casos[] = {
		{{Vacia, FinDelNoveno, Vacia}, 1, 2},
		{{Vacia, FinDelNoveno, Hecha}, 1, 0},
		{{Hecha, FinDelNoveno, Hecha}, 1, 1},
		{{Hecha, Hecha, FinDelNoveno}, 2, 2},
	};
	for (const auto& C : Casos)
	{
		PartidaDeBolos P;
		partida_de_bolos_nueva(P, int32_t(C.Tiradas.size()), 42);
		P.tiradas = C.Tiradas;
		P.jugador = C.Jugador;
		P.TirarBola();
		EXPECT_EQ(P.jugador, C.Siguiente) << C.Jugador;
		EXPECT_EQ(P.en_pie, 1023);
		EXPECT_EQ(P.tiradas[size_t(C.Jugador)].size(), 18u);
	}
	// The tenth frame with one pin left: a spare sets up a new rack for the same bowler's third
	// ball; a miss ends his game and passes the turn.
	bool Semipleno = false, Fallo = false;
	for (uint64_t S = 0; S < 400 && !(Semipleno && Fallo); ++S)
	{
		PartidaDeBolos P;
		partida_de_bolos_nueva(P, 2, S);
		P.tiradas[0] = std::vector<int32_t>(18, 0);
		P.tiradas[0].push_back(9);
		P.en_pie = 1;  // the front pin
		const uint64_t T = P.TirarBola();
		if (caidos_de_tiro(T) == 1)
		{
			Semipleno = true;
			EXPECT_EQ(P.jugador, 0);
			EXPECT_EQ(P.en_pie, 1023);
			EXPECT_FALSE(estado_de_bolos(P.tiradas[0]).Terminada);
		}
		else
		{
			Fallo = true;
			EXPECT_EQ(P.jugador, 1);
			EXPECT_EQ(P.en_pie, 1023);
			EXPECT_TRUE(estado_de_bolos(P.tiradas[0]).Terminada);
		}
	}
	EXPECT_TRUE(Semipleno);
	EXPECT_TRUE(Fallo);
}

TEST(JuegosDeOcupantesTest, TableFootball)
{
	const auto del_primero = [](float K1, float K2) {
		int32_t Primero = 0;
		for (uint64_t S = 0; S < 2000; ++S)
		{
			PartidoDeFutbolin P;
			partido_de_futbolin(P, K1, K2, S);
			for (const TantoDeFutbolin& T : P.tantos) Primero += !T.del_segundo;
			EXPECT_FLOAT_EQ(P.duracion, P.tantos[8].instante + 4.f);
		}
		return Primero / 18000.0;
	};
	EXPECT_NEAR(del_primero(1, 0), 0.9, 0.02);
	EXPECT_NEAR(del_primero(0.5f, 0.5f), 0.5, 0.02);
	EXPECT_NEAR(del_primero(3, -2), 0.9, 0.02);   // skills clamped to 0..1
	PartidoDeFutbolin P;
	partido_de_futbolin(P, 0.5f, 0.5f, 7);
	for (int32_t I = 0; I < 9; ++I)
	{
		const float Antes = I ? P.tantos[I - 1].instante : 0.f;
		EXPECT_GE(P.tantos[I].instante - Antes, 15.f - 1e-3f);
		EXPECT_LT(P.tantos[I].instante - Antes, 60.f);
	}
}

TEST(JuegosDeOcupantesTest, FutsalMatch)
{
	PartidoDeFutbolSala P;
	partido_de_futbol_sala(P, 5, 0);
	EXPECT_TRUE(P.jugadas.empty());
	EstadoDeFutbolSala E;
	estado_de_futbol_sala(E, P, 10);
	EXPECT_EQ(E.poseedor, -1);
	EXPECT_FLOAT_EQ(E.balon_z, 11.f);
	EXPECT_FLOAT_EQ(E.jugadores[0][0], -1320.f);

	int32_t Goles = 0, Paradas = 0;
	for (uint64_t Semilla = 0; Semilla < 40; ++Semilla)
	{
		partido_de_futbol_sala(P, Semilla, 600);
		ASSERT_FALSE(P.jugadas.empty());
		// The match ends with the first move that ends at or after the duration.
		EXPECT_GE(P.jugadas.back().fin, 600.0);
		if (P.jugadas.size() > 1) { EXPECT_LT(P.jugadas[P.jugadas.size() - 2].fin, 600.0); }
		// Before the first move: the ball at its start, held by its passer.
		estado_de_futbol_sala(E, P, P.jugadas[0].inicio - 0.5);
		EXPECT_EQ(E.poseedor, P.jugadas[0].de_jugador);
		EXPECT_FLOAT_EQ(E.balon_z, 11.f);
		int32_t Marcador[2] = {0, 0};
		for (size_t I = 0; I < P.jugadas.size(); ++I)
		{
			const JugadaDeFutbolSala& J = P.jugadas[I];
			if (I) { EXPECT_GE(J.inicio, P.jugadas[I - 1].fin); }
			if (J.tipo_de_jugada != 2) continue;
			const int32_t Tirador = J.de_jugador < 5 ? 0 : 1;
			EXPECT_EQ(J.a_jugador, Tirador == 0 ? 5 : 0);
			if (J.gol)
			{
				++Goles;
				Marcador[Tirador] += 1;
				ASSERT_LT(I + 1, P.jugadas.size());
				const JugadaDeFutbolSala& Saque = P.jugadas[I + 1];
				EXPECT_EQ(Saque.tipo_de_jugada, 3);
				// Four seconds after the kick-off starts the ball is at the centre with the side that conceded.
				estado_de_futbol_sala(E, P, Saque.inicio + 4);
				EXPECT_NEAR(E.balon_x, 0.f, 1e-3f);
				EXPECT_NEAR(E.balon_y, 100.f, 1e-3f);
				EXPECT_EQ(E.poseedor, Tirador == 0 ? 9 : 4);
				EXPECT_EQ(E.goles[Tirador], Marcador[Tirador]);
			}
			else if (I + 1 < P.jugadas.size())
			{
				++Paradas;
				// After a save the goalkeeper starts the next move from his own goal.
				EXPECT_EQ(P.jugadas[I + 1].de_jugador, J.a_jugador);
				EXPECT_FLOAT_EQ(std::abs(P.jugadas[I + 1].desde_x), 1320.f);
			}
		}
		EXPECT_EQ(P.goles[0], Marcador[0]);
		EXPECT_EQ(P.goles[1], Marcador[1]);
	}
	EXPECT_GT(Goles, 0);
	EXPECT_GT(Paradas, 0);
}
