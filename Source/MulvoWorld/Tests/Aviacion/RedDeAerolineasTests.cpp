#include "Aviacion/aeropuertos_de_la_red.h"
#include "Aviacion/rutas_de_aerolinea.h"
#include "Aviacion/trafico_de_aerodromo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace mulvo::escena::aviacion;

namespace
{
	DestinoAereo aeropuerto(uint64_t Id, double XKm, double YKm, double Poblacion, Categoria Clase = Categoria::Aeropuerto)
	{
		DestinoAereo A;
		A.Identificador = Id;
		A.Nombre = "Pueblo" + std::to_string(Id);
		A.X = XKm * 1e6;
		A.Y = YKm * 1e6;
		A.Poblacion = Poblacion;
		A.Clase = Clase;
		return A;
	}
}

TEST(RedDeAerolineasTest, AircraftAndFrequencyOfARoute)
{
	struct Caso { double Km, Q; const char* Avion; };
	const Caso Casos[] = {{700, 5000, "pasillo_unico"}, {700, 6000, "fuselaje_ancho"}, {500, 400, "turbohelice_regional"},
	                      {500, 450, "pasillo_unico"},  {500, 6000, "fuselaje_ancho"}, {5001, 10, "fuselaje_ancho"}};
	for (const Caso& C : Casos) EXPECT_EQ(avion_de_ruta(C.Km, C.Q).first, C.Avion) << C.Km << " " << C.Q;
	EXPECT_EQ(avion_de_ruta(700, 5000).second, 180);
	EXPECT_EQ(avion_de_ruta(700, 6000).second, 290);
	EXPECT_EQ(avion_de_ruta(500, 400).second, 70);

	// Under one full aircraft or under 250 km: none; never over 24.
	EXPECT_EQ(vuelos_por_dia(54, 70, 500), 0);
	EXPECT_EQ(vuelos_por_dia(55, 70, 500), 1);
	EXPECT_EQ(vuelos_por_dia(1e6, 70, 249.9), 0);
	EXPECT_EQ(vuelos_por_dia(1e7, 290, 900), 24);

	// Two airports 240 km apart have no flights whatever their size; large ones far apart are capped.
	const RutaAerea Corta = ruta_entre(aeropuerto(1, 0, 0, 5e6), aeropuerto(2, 240, 0, 5e6), 0);
	EXPECT_GT(Corta.Demanda, 1000);
	EXPECT_EQ(Corta.Vuelos, 0);
	const RutaAerea Larga = ruta_entre(aeropuerto(2, 0, 0, 5e7), aeropuerto(1, 900, 0, 5e7), 0);
	EXPECT_EQ(Larga.Vuelos, 24);
	EXPECT_EQ(Larga.IdPrimero, 1u);
	EXPECT_DOUBLE_EQ(Larga.Distancia, 900);
	EXPECT_NEAR(Larga.MinutosDeBloque, 900 * 63.0 / 905 + 45, 1e-9);
}

TEST(RedDeAerolineasTest, CruiseLevelsAndFares)
{
	// East keeps odd tens, west even tens.
	EXPECT_DOUBLE_EQ(nivel_de_crucero(500, 90, "pasillo_unico"), 10058.4);
	EXPECT_DOUBLE_EQ(nivel_de_crucero(500, 270, "pasillo_unico"), 340 * 30.48);
	EXPECT_DOUBLE_EQ(nivel_de_crucero(250, 90, "turbohelice_regional"), 210 * 30.48);
	EXPECT_DOUBLE_EQ(nivel_de_crucero(249, 200, "turbohelice_regional"), 160 * 30.48);
	EXPECT_DOUBLE_EQ(nivel_de_crucero(3000, 10, "fuselaje_ancho"), 370 * 30.48);

	struct Caso { double Km; int64_t Pts; };
	for (const Caso& C : {Caso{0, 7000}, Caso{2500, 82000}, Caso{3000, 89500}, Caso{1, 7000}}) EXPECT_EQ(precio_de_vuelo(C.Km), C.Pts) << C.Km;
}

TEST(RedDeAerolineasTest, AirlineOfAnAirport)
{
	const Aerolinea L = aerolinea_de(aeropuerto(77, 0, 0, 1e5));
	EXPECT_EQ(L.Nombre, "Aero Pueblo77");
	ASSERT_EQ(L.Codigo.size(), 2u);
	EXPECT_TRUE(L.Codigo[0] >= 'A' && L.Codigo[0] <= 'Z' && L.Codigo[1] >= 'A' && L.Codigo[1] <= 'Z');
	EXPECT_EQ(L.IdCasa, 77u);
	EXPECT_DOUBLE_EQ(L.Colores[6], 0.78);
	EXPECT_EQ(aerolinea_de(aeropuerto(77, 0, 0, 1e5, Categoria::Internacional)).Nombre, "Lineas Aereas de Pueblo77");
	// The route flies the airline of the larger town.
	EXPECT_EQ(ruta_entre(aeropuerto(5, 0, 0, 1e5), aeropuerto(9, 600, 0, 2e6), 0).Aerolinea.IdCasa, 9u);
}

TEST(RedDeAerolineasTest, FlightsOfARoute)
{
	RutaAerea R;
	R.IdPrimero = 77;
	R.IdSegundo = 91;
	R.Vuelos = 4;
	R.Aerolinea.Codigo = "MV";
	R.Aerolinea.Nombre = "Mulvo Air";
	R.ClaveDeAvion = "pasillo_unico";
	R.AltitudDeIda = 10000;
	R.AltitudDeVuelta = 9000;
	R.MinutosDeBloque = 70;
	const DestinoAereo Casa = aeropuerto(77, 0, 0, 1), Otro = aeropuerto(91, 0, 5, 1);

	const auto Ida = vuelos_de_la_ruta(R, Casa, Otro);
	const auto Vuelta = vuelos_de_la_ruta(R, Otro, Casa);
	ASSERT_EQ(Ida.size(), 4u);
	ASSERT_EQ(Vuelta.size(), 4u);
	for (const auto* Lista : {&Ida, &Vuelta})
		for (size_t I = 0; I < 4; ++I)
		{
			const VueloDeLinea& V = (*Lista)[I];
			EXPECT_GE(V.Salida, 390 + 240.0 * I);
			EXPECT_LE(V.Salida, 390 + 240.0 * (I + 1));
			EXPECT_EQ(std::fmod(V.Salida, 5), 0);
			EXPECT_DOUBLE_EQ(V.Llegada, V.Salida + 70);
			const int32_t Numero = std::stoi(V.NumeroDeVuelo.substr(2));
			EXPECT_EQ(V.NumeroDeVuelo.substr(0, 2), "MV");
			EXPECT_EQ(Numero % 2, Lista == &Ida ? 0 : 1);
			if (I > 0) { EXPECT_EQ(Numero, std::stoi((*Lista)[I - 1].NumeroDeVuelo.substr(2)) + 2); }
			EXPECT_EQ(V.NombreDeAerolinea, "Mulvo Air");
		}
	EXPECT_EQ(Ida[0].Origen, 77u);
	EXPECT_EQ(Ida[0].Destino, 91u);
	EXPECT_DOUBLE_EQ(Ida[0].Rumbo, 0);
	EXPECT_DOUBLE_EQ(Vuelta[0].Rumbo, 180);
	EXPECT_DOUBLE_EQ(vuelos_de_la_ruta(R, Casa, aeropuerto(91, 3, 0, 1))[0].Rumbo, 90);
	EXPECT_DOUBLE_EQ(Ida[0].Altitud, 10000);
	EXPECT_DOUBLE_EQ(Vuelta[0].Altitud, 9000);
	EXPECT_EQ(vuelos_de_la_ruta(R, Casa, Otro)[2].Salida, Ida[2].Salida);

	R.Vuelos = 0;
	EXPECT_TRUE(vuelos_de_la_ruta(R, Casa, Otro).empty());
}

TEST(RedDeAerolineasTest, HourlyTrafficOfAerodromes)
{
	Aerodromo A;
	A.Clave = 1234;
	// Daytime fields are quiet at 08:00 and 20:00; a heliport never plans anything.
	for (const int32_t Hora : {8, 20}) EXPECT_TRUE(movimientos_de_aerodromo(A, 0, 3, Hora).empty()) << Hora;
	for (int32_t Hora = 0; Hora < 24; ++Hora) EXPECT_TRUE(movimientos_de_aerodromo(A, 4, 3, Hora).empty()) << Hora;
	EXPECT_TRUE(movimientos_de_aerodromo(A, 10, 3, 12).empty());

	// The busiest airport at the morning peak: 70 movements, arrivals and departures, inside the hour.
	const auto Pico = movimientos_de_aerodromo(A, 8, 3, 8);
	EXPECT_EQ(Pico.size(), 70u);
	for (const VueloPrevisto& V : Pico)
	{
		EXPECT_TRUE(V.Categoria == 1 || V.Categoria == 2);
		EXPECT_GE(V.Minuto, 480);
		EXPECT_LT(V.Minuto, 540);
		EXPECT_EQ(V.Aerodromo, 1234u);
	}
	const auto Escuela = movimientos_de_aerodromo(A, 2, 3, 12);
	EXPECT_EQ(Escuela.size(), 3u);
	for (const VueloPrevisto& V : Escuela) EXPECT_EQ(V.Categoria, 0);

	const auto Paso = vuelos_de_paso(2, -3, 5, 8);
	EXPECT_EQ(Paso.size(), 28u);
	for (const VueloPrevisto& V : Paso)
	{
		EXPECT_EQ(V.Categoria, 3);
		EXPECT_EQ(V.Aerodromo, 0u);
		const int32_t Nivel = int32_t(std::lround(V.Altitud / 30.48));
		EXPECT_LE(Nivel, 410);
		EXPECT_EQ((Nivel / 10) % 2, V.Rumbo >= 180 ? 0 : 1);
	}
	EXPECT_EQ(factor_horario(-1), factor_horario(23));
}

TEST(RedDeAerolineasTest, AirportListsOfTheNetwork)
{
	std::vector<DestinoAereo> Cerca;
	aeropuertos_de_ciudades(Cerca, 656000000, 688000000, 800);
	ASSERT_FALSE(Cerca.empty());
	for (const DestinoAereo& A : Cerca)
	{
		EXPECT_GE(A.Poblacion, 70000);
		EXPECT_TRUE(A.Clase == Categoria::Aeropuerto || A.Clase == Categoria::Internacional || A.Clase == Categoria::InternacionalMayor);
		EXPECT_EQ(A.Codigo, codigo_de_aerodromo(A.ZonaX, A.ZonaY, Categoria::Aeropuerto));
		EXPECT_EQ(A.Lejano, 0);
	}
	const std::vector<DestinoAereo> Lejanos = aeropuertos_lejanos(656000000, 688000000);
	EXPECT_LE(Lejanos.size(), 24u);
	for (const DestinoAereo& A : Lejanos)
	{
		EXPECT_EQ(A.Lejano, 1);
		EXPECT_EQ(A.Clase, Categoria::InternacionalMayor);
		const double Km = std::hypot(A.X - 656e6, A.Y - 688e6) * 1e-6;
		EXPECT_GT(Km, 1500 - 50);
		EXPECT_LT(Km, 9000 + 50);
	}
	EXPECT_EQ(aeropuertos_lejanos(656000000, 688000000), Lejanos);
}

TEST(RedDeAerolineasTest, TownAirportsByRadius)
{
	// From the middle of zone (17, 24): 31 km is its own zone, 32 km adds the four beside it,
	// the diagonal ones need 46 km.
	struct Caso { int64_t Radio; std::vector<std::pair<int64_t, int64_t>> Zonas; };
	const Caso Casos[] = {{31, {{17, 24}}}, {32, {{17, 24}, {17, 25}}}, {45, {{17, 24}, {17, 25}}}, {46, {{17, 24}, {17, 25}, {18, 23}, {18, 25}}}};
	for (const Caso& C : Casos)
	{
		std::vector<DestinoAereo> L;
		aeropuertos_de_ciudades(L, 17 * 32000000 + 16000000, 24 * 32000000 + 16000000, C.Radio);
		std::vector<std::pair<int64_t, int64_t>> Zonas;
		for (const DestinoAereo& A : L) Zonas.push_back({A.ZonaX, A.ZonaY});
		std::sort(Zonas.begin(), Zonas.end());
		EXPECT_EQ(Zonas, C.Zonas) << C.Radio;
	}
}
