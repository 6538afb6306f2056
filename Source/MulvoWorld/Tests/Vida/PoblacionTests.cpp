// The day's population: residents' days, outsiders, tourists, vans and animals.
#include "Vida/familias_del_pueblo.h"
#include "Vida/frase_de_vecino.h"
#include "Vida/poblacion_del_dia.h"
#include "pueblo_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr int32_t Lunes = 7, Sabado = 12, Domingo = 13;

	int Cuenta(const PoblacionDelPueblo& P, std::string_view Oficio)
	{
		return int(std::count_if(P.Vecinos.begin(), P.Vecinos.end(), [&](const Vecino& V) { return V.Clase == 0 && V.Hogar < 0 && V.Oficio == Oficio; }));
	}
	const Vecino* Primero(const PoblacionDelPueblo& P, std::string_view Oficio)
	{
		for (const Vecino& V : P.Vecinos)
			if (V.Hogar < 0 && V.Oficio == Oficio) return &V;
		return nullptr;
	}

	// The day's beings for households made by hand.
	PoblacionDelPueblo ConHogares(const std::vector<SitioDelPueblo>& S, int32_t Dia, std::vector<Hogar> Hogares)
	{
		PoblacionDelPueblo P;
		P.Red = red_de_sendas(S, {});
		P.Hogares = std::move(Hogares);
		vecinos_del_dia(P, S, Dia, 0x51da, 1.0, {});
		return P;
	}

	Hogar Familia(uint64_t Sitio, std::vector<int32_t> Edades)
	{
		Hogar H;
		H.Apellido = "Ruiz";
		H.Sitio = Sitio;
		for (size_t I = 0; I < Edades.size(); ++I) H.Miembros.push_back({"Pablo", 2, Edades[I], 1000 + I});
		return H;
	}
}

TEST(PoblacionDelDia, WithoutASquareTheVillageHasHouseholdsButNoBeings)
{
	std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(6);
	S[0].Clase = 7; // the square becomes a second rubbish container
	const PoblacionDelPueblo P = poblacion_del_dia(S, Lunes, 0x51da, 1.0, {}, {}, nullptr);
	EXPECT_FALSE(P.Hogares.empty());
	EXPECT_FALSE(P.Red.Nodos.empty());
	EXPECT_TRUE(P.Vecinos.empty());
	EXPECT_EQ(P.Residentes, 0);
}

TEST(PoblacionDelDia, ASixteenYearOldIsAChildOnAdultTimes)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(1);
	const PoblacionDelPueblo P = ConHogares(S, Lunes, {Familia(15, {16, 10})});
	ASSERT_GE(P.Vecinos.size(), 2u);
	EXPECT_EQ(P.Residentes, 2);
	for (size_t I = 0; I < 2; ++I)
	{
		const Vecino& V = P.Vecinos[I];
		EXPECT_EQ(V.Oficio, "nino");
		EXPECT_EQ(V.Hogar, 0);
		EXPECT_EQ(V.Apellido, "Ruiz");
		const ParadaDeJornada& Noche = V.Paradas.front();
		EXPECT_EQ(Noche.Actividad, Durmiendo);
		// Bedtime, and the wake-up minute ten minutes before the first stop at home.
		const bool Adulto = V.Edad == 16;
		EXPECT_EQ(Noche.Inicio, Adulto ? 1410 : 1320);
		EXPECT_GE(V.Paradas[1].Inicio - 10, Adulto ? 410 : 490);
		EXPECT_LE(V.Paradas[1].Inicio - 10, Adulto ? 450 : 530);
	}
	// Only the 16-year-old may take the rubbish down: he ends his day after the container.
	const Vecino& Mayor = P.Vecinos[0];
	EXPECT_EQ(Mayor.Paradas[Mayor.Paradas.size() - 2].Actividad, TirandoLaBasura);
	EXPECT_EQ(Mayor.Paradas.back().Fin, 1405);
	EXPECT_EQ(P.Vecinos[1].Paradas.back().Fin, 1315);
}

TEST(JornadaDePuesto, TheWarehouseHandTakesOnlyTheDeliveriesThatFit)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(1);
	const std::vector<int32_t> Entregas = {525, 600, 760};
	DiaDelPueblo D;
	D.Sitios = &S;
	D.Dia = Lunes;
	D.Entregas = &Entregas;
	D.Indice = indice_de_sitios(S);
	D.Plaza = 0;
	D.Parada = 7;
	std::vector<ParadaPrevista> L;
	ASSERT_TRUE(jornada_de_puesto(D, "mozo del almacen", 3, 15, 77, L));
	// 525 leaves no half hour after 510, 760 is past 750: one trip, at 600.
	std::vector<std::pair<int32_t, int32_t>> Tramos;
	for (const ParadaPrevista& P : L) Tramos.emplace_back(P.Inicio, P.Fin);
	EXPECT_EQ(Tramos, (std::vector<std::pair<int32_t, int32_t>>{{450, 480}, {510, 580}, {600, 610}, {640, 780}, {795, 815}, {840, 1110}}));
	EXPECT_EQ(L[2].Sitio, 2);
	EXPECT_EQ(L[2].Cosa, 5);
	EXPECT_EQ(L.back().Cosa, 1);
	// Days off: the warehouse and the garden at the weekend, the grocery on Sunday only.
	D.Dia = Sabado;
	D.Laborable = false;
	L.clear();
	EXPECT_FALSE(jornada_de_puesto(D, "mozo del almacen", 3, 15, 77, L));
	EXPECT_FALSE(jornada_de_puesto(D, "hortelano", 4, 15, 77, L));
	EXPECT_TRUE(L.empty());
	EXPECT_TRUE(jornada_de_puesto(D, "tendero", 1, 15, 77, L));
	EXPECT_EQ(L.size(), 2u);
	D.Dia = Domingo;
	L.clear();
	EXPECT_FALSE(jornada_de_puesto(D, "tendero", 1, 15, 77, L));
}

TEST(Forasteros, WhoComesOnWeekdaysSaturdaysAndSundays)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(1);
	struct Caso
	{
		int32_t Dia;
		int Obreros, Turistas, Sanitarios, Policias, Bomberos, Dependientes, Vendedores, Comerciales, Tenderos;
	};
	for (const Caso& C : {Caso{Lunes, 5, 0, 2, 2, 3, 3, 1, 1, 1}, Caso{Sabado, 0, -1, 0, 2, 3, 3, 1, 1, 1}, Caso{Domingo, 0, -1, 0, 2, 3, 0, 0, 0, 0}})
	{
		const PoblacionDelPueblo P = ConHogares(S, C.Dia, {});
		EXPECT_EQ(Cuenta(P, "obrero"), C.Obreros) << C.Dia;
		if (C.Turistas < 0) EXPECT_TRUE(Cuenta(P, "turista") == 2 || Cuenta(P, "turista") == 3) << C.Dia;
		else EXPECT_EQ(Cuenta(P, "turista"), C.Turistas) << C.Dia;
		EXPECT_EQ(Cuenta(P, "sanitario"), C.Sanitarios) << C.Dia;
		EXPECT_EQ(Cuenta(P, "policia"), C.Policias) << C.Dia;
		EXPECT_EQ(Cuenta(P, "bombero"), C.Bomberos) << C.Dia;
		EXPECT_EQ(Cuenta(P, "dependiente"), C.Dependientes) << C.Dia;
		EXPECT_EQ(Cuenta(P, "vendedor de coches"), C.Vendedores) << C.Dia;
		EXPECT_EQ(Cuenta(P, "comercial"), C.Comerciales) << C.Dia;
		EXPECT_EQ(Cuenta(P, "tendero"), C.Tenderos) << C.Dia;
		int Personas = 0;
		for (const Vecino& V : P.Vecinos) Personas += V.Clase == 0;
		EXPECT_EQ(P.Forasteros, Personas) << C.Dia;
	}
	// The outside shopkeeper's ordinal follows the first site's three workers; without them it is the first.
	EXPECT_EQ(Primero(ConHogares(S, Lunes, {}), "tendero")->Semilla, [&] {
		PoblacionDelPueblo X;
		return vecino_de_fuera(X, 0x51da, "tendero", 4).Semilla;
	}());
	EXPECT_EQ(Primero(ConHogares(S, Sabado, {}), "tendero")->Semilla, [&] {
		PoblacionDelPueblo X;
		return vecino_de_fuera(X, 0x51da, "tendero", 1).Semilla;
	}());
	// A second site that opens tomorrow has nobody today; the service workers leave the bus stop 3 minutes apart.
	std::vector<SitioDelPueblo> Manana = S;
	Manana[14].DiaDeEstreno = Lunes + 1;
	const PoblacionDelPueblo P = ConHogares(Manana, Lunes, {});
	EXPECT_EQ(Cuenta(P, "obrero"), 3);
	// The firemen arrive by bus over midnight and leave the stop just in time for their 8:00 shift.
	int Bomberos = 0;
	for (const Vecino& V : P.Vecinos)
		if (V.Oficio == "bombero")
		{
			++Bomberos;
			EXPECT_EQ(V.Paradas.front().Inicio, 1225);
			EXPECT_EQ(V.Paradas.front().Actividad, FueraDelPueblo);
			EXPECT_GT(V.Paradas.front().Fin, 455 - 3 * 2);
			EXPECT_LT(V.Paradas.front().Fin, 480);
			EXPECT_EQ(V.Paradas[1].Inicio, 480);
		}
	EXPECT_EQ(Bomberos, 3);
	// A resident grocer keeps the outside shopkeeper away.
	EXPECT_EQ(Cuenta(ConHogares(S, Lunes, {Familia(15, {40})}), "tendero"), 0);
}

TEST(Forasteros, AnimalsAtThePastureTheGardenAndTheDoors)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(1);
	Hogar ConPerro = Familia(15, {40});
	ConPerro.Indicador = true;
	const PoblacionDelPueblo P = ConHogares(S, Lunes, {ConPerro});
	int Vacas = 0, Ovejas = 0, Gallinas = 0, Perros = 0;
	for (const Vecino& V : P.Vecinos)
	{
		if (V.Clase == 0) continue;
		ASSERT_EQ(V.Paradas.size(), 1u);
		EXPECT_EQ(V.Paradas[0].Inicio, 0);
		EXPECT_EQ(V.Paradas[0].Fin, 1439);
		EXPECT_TRUE(V.Oficio.empty());
		EXPECT_EQ(V.Hogar, -1);
		if (V.Clase == 3)
		{
			++Vacas;
			EXPECT_EQ(V.Radio, 2000);
			EXPECT_EQ(V.Nombre, "vaca");
		}
		if (V.Clase == 4)
		{
			++Ovejas;
			EXPECT_EQ(V.Radio, 1666);
			EXPECT_EQ(V.Paradas[0].Actividad, Pastando);
		}
		if (V.Clase == 2)
		{
			++Gallinas;
			// The hens wander round the allotment's crop boxes (1.8 m out at most), never among them.
			const auto Huerto = std::find_if(S.begin(), S.end(), [](const SitioDelPueblo& X) { return X.Clase == 5; });
			ASSERT_NE(Huerto, S.end());
			const double Dx = double(V.Paradas[0].X - (Huerto->X0 + Huerto->X1) / 2), Dy = double(V.Paradas[0].Y - (Huerto->Y0 + Huerto->Y1) / 2);
			EXPECT_GE(std::hypot(Dx, Dy) - double(V.Radio), 1800.0);
		}
		if (V.Clase == 1)
		{
			++Perros;
			EXPECT_EQ(V.Paradas[0].Actividad, Paseando);
			// 1.2 m out from the entrance and 2.2 m to its side.
			EXPECT_EQ(V.Paradas[0].X, S[15].Entrada.X + 2200);
			EXPECT_EQ(V.Paradas[0].Y, S[15].Entrada.Y - 1200);
		}
	}
	EXPECT_EQ(Vacas, 4);
	EXPECT_EQ(Ovejas, 6);
	EXPECT_EQ(Gallinas, 5);
	EXPECT_EQ(Perros, 1);
}

TEST(Forasteros, AFamilyMovingInAndOutTheSameDayGetsOneVanTheMovingInOne)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(2);
	Hogar Ambos = Familia(15, {40, 38});
	Ambos.DiaDeLlegada = Ambos.DiaDeMarcha = Lunes;
	Hogar Sale = Familia(16, {50});
	Sale.DiaDeMarcha = Lunes;
	const PoblacionDelPueblo P = ConHogares(S, Lunes, {Ambos, Sale});
	ASSERT_EQ(P.Furgonetas.size(), 2u);
	const FurgonetaDeMudanza& F = P.Furgonetas[0];
	EXPECT_EQ(F.Llegan, 1);
	EXPECT_EQ(F.Inicio, 570);
	EXPECT_EQ(F.Fin, 810);
	EXPECT_EQ(F.X, S[15].Entrada.X);
	EXPECT_EQ(F.Y, S[15].Entrada.Y - 3500);
	EXPECT_EQ(F.Rumbo, 0); // facing away from the door, south
	EXPECT_EQ(P.Furgonetas[1].Llegan, 0);
	EXPECT_EQ(P.Furgonetas[1].Inicio, 540);
	// Moving in: from the bus stop to three boxes carried in, then the evening at home.
	const Vecino& Llega = P.Vecinos[0];
	EXPECT_EQ(Llega.Paradas[0].Actividad, FueraDelPueblo);
	EXPECT_EQ(Llega.Paradas[0].Inicio, 1410);
	EXPECT_GE(Llega.Paradas[0].Fin, 580); // waits for the van, then walks to the door for 10:00
	EXPECT_LT(Llega.Paradas[0].Fin, 600);
	int Cajas = 0;
	for (const ParadaDeJornada& Pd : Llega.Paradas) Cajas += Pd.Cosa == 3;
	EXPECT_EQ(Cajas, 3);
	EXPECT_EQ(Llega.Paradas.back().Actividad, EnCasa);
	// Moving out: the day ends at the bus stop, with no evening.
	const Vecino& Marcha = P.Vecinos[2];
	EXPECT_EQ(Marcha.Paradas.back().Actividad, FueraDelPueblo);
	EXPECT_EQ(Marcha.Paradas.back().Inicio, 780);
}

TEST(FraseDeVecino, TheActivityFirstThenTheOccupation)
{
	Vecino V;
	struct Caso
	{
		uint8_t Clase;
		std::string_view Oficio;
		uint8_t Actividad;
		std::string_view Frase;
	};
	for (const Caso& C : {
	         Caso{1, "", Paseando, ""},
	         Caso{1, "tendero", Comprando, ""},
	         Caso{0, "tendero", Comprando, "Vengo a por el pan y cuatro cosas para la comida."},
	         Caso{0, "tendero", Trabajando, "Buenos dias. Hoy tengo pan del dia, fruta del huerto y pilas para la radio."},
	         Caso{0, "tendero", Charlando, "A las cinco vuelvo a abrir la tienda."},
	         Caso{0, "policia", Paseando, "Ronda de la manana. Todo tranquilo por la plaza."},
	         Caso{0, "policia", Trabajando, "Policia local. Si ha perdido algo o ve algo raro, digame."},
	         Caso{0, "jubilado", Paseando, "A esta hora da gusto pasear. Antes esto era todo campo."},
	         Caso{0, "jubilado", Charlando, "Aqui en la plaza nos enteramos de todo lo que pasa en el pueblo."},
	         Caso{0, "Tendero", Trabajando, "Aqui en la plaza nos enteramos de todo lo que pasa en el pueblo."},
	         Caso{0, "tenderos", Paseando, "A esta hora da gusto pasear. Antes esto era todo campo."},
	         Caso{0, "obrero", Descansando, "El bocadillo sabe mejor a la sombra de la fuente."},
	         Caso{0, "nino", Jugando, "Estamos jugando al escondite. Tu la llevas!"},
	         Caso{0, "bombero", Charlando, "Guardia de doce horas. El camion esta listo y la torre es para las practicas."},
	     })
	{
		V.Clase = C.Clase;
		V.Oficio = C.Oficio;
		EXPECT_EQ(frase_de_vecino(V, C.Actividad), C.Frase) << C.Oficio << " " << int(C.Actividad);
	}
	EXPECT_EQ(palabra_de_actividad(EnLaConsulta), "en la consulta");
	EXPECT_EQ(palabra_de_actividad(14), "?");
}
