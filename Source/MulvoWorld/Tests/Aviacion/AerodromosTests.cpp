#include "Aviacion/aerodromo.h"
#include "Aviacion/aeropuertos_de_la_red.h"

#include "Terreno/municipio.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(AerodromosTest, IcaoCodes)
{
	struct Caso { uint64_t N; const char* Codigo; };
	for (const Caso& C : {Caso{0, "LEAA"}, Caso{27, "LEBB"}, Caso{25, "LEZA"}, Caso{26 * 26, "LEAA"}, Caso{~0ull, "LEPQ"}})
		EXPECT_EQ(codigo_oaci(C.N), C.Codigo) << C.N;
}

TEST(AerodromosTest, NoTwoAerodromesWithinNineZonesShareACode)
{
	// Every coded aerodrome of 24 x 24 zones around the start (more than two tiles of 10 across, so
	// the codes come round): a code seen twice belongs to zones 10 apart on an axis.
	std::map<std::string, std::pair<int64_t, int64_t>> Visto;
	int32_t Codigos = 0, Repetidos = 0;
	for (int64_t ZX = 8; ZX < 32; ++ZX)
		for (int64_t ZY = 10; ZY < 34; ++ZY)
			for (const Aerodromo& A : aerodromos_de_zona(ZX, ZY))
			{
				if (A.Codigo.empty()) continue;
				++Codigos;
				const auto [It, Nuevo] = Visto.emplace(A.Codigo, std::make_pair(ZX, ZY));
				if (Nuevo) continue;
				++Repetidos;
				const int64_t DX = std::abs(It->second.first - ZX), DY = std::abs(It->second.second - ZY);
				EXPECT_TRUE(DX >= 10 || DY >= 10) << A.Codigo << " in " << ZX << "," << ZY << " and " << It->second.first << "," << It->second.second;
			}
	EXPECT_GT(Codigos, 100);
	EXPECT_GT(Repetidos, 0);
	// A town's airport in the airline network carries its zone airport's code.
	std::vector<DestinoAereo> Red;
	aeropuertos_de_ciudades(Red, 656000000, 688000000, 300);
	int32_t Comparados = 0;
	for (const DestinoAereo& D : Red)
		for (const Aerodromo& A : aerodromos_de_zona(D.ZonaX, D.ZonaY))
			if (es_aeropuerto(A.Clase))
			{
				EXPECT_EQ(D.Codigo, A.Codigo) << D.Nombre;
				++Comparados;
			}
	EXPECT_GT(Comparados, 0) << Red.size();
	// Negative zones fold onto the same tile.
	EXPECT_EQ(codigo_de_aerodromo(-1, -1, Categoria::BaseAerea), codigo_de_aerodromo(9, 9, Categoria::BaseAerea));
	EXPECT_NE(codigo_de_aerodromo(3, 4, Categoria::Aeropuerto), codigo_de_aerodromo(3, 4, Categoria::Paracaidismo));
	EXPECT_EQ(codigo_de_aerodromo(3, 4, Categoria::Internacional), codigo_de_aerodromo(3, 4, Categoria::Aeropuerto));
	EXPECT_EQ(codigo_de_aerodromo(3, 4, Categoria::Ultraligeros), "");
}

TEST(AerodromosTest, KindTableAndNames)
{
	const auto& T = tabla_de_tipos_de_aerodromo();
	EXPECT_EQ(T[0].Nombre, "campo de ultraligeros");
	EXPECT_EQ(T[4].Longitud, 0);
	EXPECT_EQ(T[8].Longitud, 4000);
	EXPECT_EQ(T[9].PoblacionMinima, 0);
	EXPECT_EQ(tipo_de_aerodromo(10), nullptr);
	EXPECT_EQ(nombre_de_aerodromo(2, "Teruel"), "Aerodromo de Teruel");
	EXPECT_EQ(nombre_de_aerodromo(7, "Teruel"), "Aeropuerto de Teruel");
	EXPECT_EQ(nombre_de_aerodromo(9, "Teruel"), "Base Aerea de Teruel");
	EXPECT_EQ(nombre_de_aerodromo(10, "Teruel"), "");
}

TEST(AerodromosTest, ZonesGiveTheirAerodromes)
{
	// Zones around the start: towns of every size class.
	const std::pair<int64_t, int64_t> Zonas[] = {{16, 26}, {18, 25}, {17, 24}, {17, 25}, {23, 23}, {24, 23}, {25, 15}, {24, 19}, {14, 15}};
	std::set<int64_t> ClasesVistas;
	for (const auto& [ZX, ZY] : Zonas)
	{
		const std::vector<Aerodromo> L = aerodromos_de_zona(ZX, ZY);
		EXPECT_EQ(aerodromos_de_zona(ZX, ZY), L) << ZX << " " << ZY;
		const std::optional<Municipio> M = municipio_de_zona(ZX, ZY);
		if (!M)
		{
			EXPECT_TRUE(L.empty());
			continue;
		}
		ClasesVistas.insert(M->Clase);
		std::set<uint64_t> Claves;
		for (size_t I = 0; I < L.size(); ++I)
		{
			const Aerodromo& A = L[I];
			const uint8_t K = numero_de(A.Clase);
			Claves.insert(A.Clave);
			EXPECT_EQ(A.Lugar, M->Nombre);
			EXPECT_EQ(A.Nombre, nombre_de_aerodromo(K, M->Nombre));
			if (A.Clase == Categoria::Ultraligeros) { EXPECT_TRUE(A.Codigo.empty()); }
			else { EXPECT_EQ(A.Codigo, codigo_de_aerodromo(ZX, ZY, A.Clase)); }
			// Airports first and by the town's size; the heliport last.
			if (es_aeropuerto(A.Clase))
			{
				EXPECT_EQ(I, 0u);
				if (M->Clase == 2) { EXPECT_EQ(A.Clase, Categoria::Aeropuerto); }
				else { EXPECT_TRUE(A.Clase == Categoria::Internacional || A.Clase == Categoria::InternacionalMayor); }
				EXPECT_GE(M->Clase, 2);
			}
			if (A.Clase == Categoria::Helipuerto) { EXPECT_EQ(I + 1, L.size()); }
			if (tipo_de_aerodromo(K)->Longitud > 0)
			{
				EXPECT_GE(A.Designador, 1);
				EXPECT_LE(A.Designador, 36);
				EXPECT_GE(A.Rumbo, 60);
				EXPECT_LE(A.Rumbo, 120);
			}
			EXPECT_EQ(A.ExisteDesdeElInicio, A.Clase == Categoria::BaseAerea || M->Poblacion() >= tipo_de_aerodromo(K)->PoblacionMinima);
		}
		EXPECT_EQ(Claves.size(), L.size());
	}
	EXPECT_EQ(ClasesVistas, (std::set<int64_t>{1, 2, 3}));
}

TEST(AerodromosTest, SmallFieldsOfATown)
{
	// Size class 0 only gets ultralight and glider fields; the heliport needs class 2.
	int Vistos[2] = {};
	for (int64_t Z = 0; Z < 400; ++Z)
	{
		Municipio M;
		M.ZonaX = Z;
		M.ZonaY = -Z / 3;
		const AerodromosMenores Pequeno = aerodromos_menores(M);
		EXPECT_FALSE(Pequeno.Aerodromo || Pequeno.Paracaidismo || Pequeno.BaseAerea || Pequeno.Helipuerto) << Z;
		Vistos[0] += Pequeno.Ultraligeros + Pequeno.VueloSinMotor;
		M.Clase = 2;
		const AerodromosMenores Grande = aerodromos_menores(M);
		EXPECT_TRUE(Grande.Helipuerto);
		EXPECT_EQ(Grande.Ultraligeros, Pequeno.Ultraligeros);
		Vistos[1] += Grande.Aerodromo + Grande.Paracaidismo + Grande.BaseAerea;
		const CamposDelMunicipio Campos = campos_del_municipio(M);
		EXPECT_EQ((std::array<bool, 5>{Campos.Ultraligeros, Campos.VueloSinMotor, Campos.Aerodromo, Campos.Paracaidismo, Campos.BaseAerea}),
			(std::array<bool, 5>{Grande.Ultraligeros, Grande.VueloSinMotor, Grande.Aerodromo, Grande.Paracaidismo, Grande.BaseAerea}))
			<< Z;
	}
	EXPECT_GT(Vistos[0], 0);
	EXPECT_GT(Vistos[1], 0);
}

TEST(AerodromosTest, RunwayFitAndNumber)
{
	// Flat ground: no misfit. A 5 % slope is cut to 2 % for the small fields and 1 % for the others,
	// and the misfit is measured against the cut line.
	const std::vector<double> Llano(9, 700000.0);
	const RectaDeSuelo R = ajustar_recta(Llano, 25, 2);
	EXPECT_DOUBLE_EQ(R.Media, 700000);
	EXPECT_DOUBLE_EQ(R.Pendiente, 0);
	EXPECT_DOUBLE_EQ(R.Desajuste, 0);
	std::vector<double> Cuesta;
	for (int I = 0; I < 9; ++I) Cuesta.push_back(1250.0 * I);
	EXPECT_DOUBLE_EQ(ajustar_recta(Cuesta, 25, 2).Pendiente, 0.02);
	EXPECT_DOUBLE_EQ(ajustar_recta(Cuesta, 25, 5).Pendiente, 0.01);
	EXPECT_NEAR(ajustar_recta(Cuesta, 25, 5).Desajuste, 2 * (4 + 3 + 2 + 1) * 1000.0, 1e-6);
	EXPECT_EQ(ajustar_recta({}, 25, 0).Desajuste, 0);

	struct Caso { double X, Rumbo; int64_t Numero; };
	const Caso Casos[] = {{1e10, 60, 12}, {0, 60, 14}, {0, -155, 36}, {0, 196, 36}, {0, 195, 1}, {-1, 90, 7}};
	for (const Caso& C : Casos) EXPECT_EQ(designador_de_pista(C.X, C.Rumbo), C.Numero) << C.X << " " << C.Rumbo;
}

TEST(AerodromosTest, TheRunwayLaidOnTheGroundIsItsBestFittingHeading)
{
	// Hilly ground: the heading is the candidate of least misfit, the elevation and slope its line,
	// the slope held by the kind given (an airport 1 %, a small field 2 %).
	for (const int32_t Clase : {2, 6})
	{
		Aerodromo A;
		A.X = 401234567;
		A.Y = 655e6;
		const double L = 1600, Paso = 40;
		A.OrientarPista(L, Clase);
		double Menor = 1e300;
		RectaDeSuelo Mejor;
		for (double G = 60; G <= 120; G += 10)
		{
			const RectaDeSuelo R = ajustar_recta(perfil_de_suelo(A.X, A.Y, G * 3.14159265358979323846 / 180, L, Paso), Paso, Clase);
			if (R.Desajuste < Menor) Menor = R.Desajuste, Mejor = R;
		}
		EXPECT_DOUBLE_EQ(ajustar_recta(perfil_de_suelo(A.X, A.Y, A.Rumbo * 3.14159265358979323846 / 180, L, Paso), Paso, Clase).Desajuste, Menor);
		EXPECT_DOUBLE_EQ(A.Elevacion, Mejor.Media * 0.001);
		EXPECT_LE(std::abs(A.Pendiente), Clase == 2 ? 0.02 : 0.01);
		EXPECT_EQ(A.Designador, designador_de_pista(A.X, A.Rumbo));
		Aerodromo B = A;
		B.Clase = Categoria(Clase);
		orientar_pista(B, L);
		EXPECT_EQ(B.Rumbo, A.Rumbo);
	}
}

TEST(AerodromosTest, GroundAroundTheRunway)
{
	Aerodromo A;
	A.Clase = Categoria::Aerodromo; // 1000 m
	A.X = 656e6;
	A.Y = 688e6;
	A.Rumbo = 90; // the axis along +x
	A.Elevacion = 5000;
	A.Pendiente = 0.01;
	auto Suelo = [](double X, double Y) { return altura_procedural(std::llround(X), std::llround(Y)) * 0.001; };
	struct Caso { double Largo, Traves; bool Pista; };
	const Caso Casos[] = {{100, 159, true}, {100, -159, true}, {100, 160, false}, {799.9, 0, true}, {-799.9, 0, true}, {800.01, 0, false}};
	for (const Caso& C : Casos)
	{
		const double X = A.X + C.Largo * 1000, Y = A.Y + C.Traves * 1000;
		EXPECT_NEAR(A.AlturaDelSuelo(X, Y), C.Pista ? 5000 + C.Largo * 0.01 : Suelo(X, Y), 1e-6) << C.Largo << " " << C.Traves;
		EXPECT_LE(A.AlturaDelSuelo(X, Y), A.TechoDelSuelo()) << C.Largo << " " << C.Traves;
	}
	// The ceiling is the generated ground's, a metre over; a field higher than that, its plane's far end.
	EXPECT_DOUBLE_EQ(A.TechoDelSuelo(), TechoDelTerrenoMm * 0.001 + 1);
	A.Elevacion = 7000;
	EXPECT_DOUBLE_EQ(A.TechoDelSuelo(), 7000 + 800 * 0.01 + 1);
	A.Elevacion = 5000;
	// A heliport's plane reaches 300 m along its heading.
	A.Clase = Categoria::Helipuerto;
	A.Pendiente = 0;
	EXPECT_DOUBLE_EQ(A.AlturaDelSuelo(A.X + 299000, A.Y), 5000);
	EXPECT_NEAR(A.AlturaDelSuelo(A.X + 300010, A.Y), Suelo(A.X + 300010, A.Y), 1e-6);
}

TEST(AerodromosTest, HeliportNeedsGroundAboveTheSea)
{
	EXPECT_FALSE(sitio_de_helipuerto(0, 0, 6, [](double, double) { return 4000.0; }));
	// The first of the sixteen points round the town, from -45 degrees, that stands above 4 m.
	const auto P = sitio_de_helipuerto(0, 0, 6, [](double X, double Y) { return X < 0 && Y > 0 ? 4001.0 : 0.0; });
	ASSERT_TRUE(P);
	const double R = 7 * 100000.0 + 150000.0;
	EXPECT_NEAR(P->first, R * std::cos(3.14159265358979 * 5 / 8), 1e-3);
	EXPECT_NEAR(P->second, R * std::sin(3.14159265358979 * 5 / 8), 1e-3);
}

TEST(AerodromosTest, StagesAsTheTownGrows)
{
	Aerodromo Campo;
	Campo.Clase = Categoria::Aerodromo; // 5000 inhabitants, 12 months of planning, 10 of works
	// Large enough at the start: open from the first day, whatever the month.
	for (const int32_t Mes : {0, 40}) EXPECT_EQ(etapa_de_aerodromo(Campo, Mes, Mes, 5000, 5000), (FaseDeAerodromo{3, 2, true, 0, 0, 0})) << Mes;
	// 4,999 growing to 5,000 by month 9 (looked at every 3 months): planned to 21, works to 31.
	struct Caso { int32_t Mes; uint8_t Fase; double Avance; int32_t Apertura; };
	const Caso Casos[] = {{0, 0, 0, -1}, {8, 0, 0, -1}, {9, 1, 0, -1}, {20, 1, 0, -1}, {21, 2, 0, -1}, {26, 2, 0.5, -1}, {31, 3, 0, 31}};
	for (const Caso& C : Casos)
	{
		// 0.13 a month: short of 5000 at the look of month 6, past it at month 9.
		const double Ahora = 4999 + 0.13 * C.Mes;
		const FaseDeAerodromo F = etapa_de_aerodromo(Campo, C.Mes, C.Mes, 4999, C.Mes > 0 ? Ahora : 4999);
		EXPECT_EQ(F.Fase, C.Fase) << C.Mes;
		EXPECT_DOUBLE_EQ(F.Avance, C.Avance) << C.Mes;
		EXPECT_EQ(F.MesDeApertura, C.Apertura) << C.Mes;
		EXPECT_EQ(F.HayAbierta, C.Fase == 3) << C.Mes;
	}
	// An international airport opens as kind 5 and keeps it open while kind 6 is planned and built.
	Aerodromo Aeropuerto;
	Aeropuerto.Clase = Categoria::Internacional;
	const FaseDeAerodromo A = etapa_de_aerodromo(Aeropuerto, 12, 12, 80000, 100000);
	EXPECT_EQ(A.Fase, 1);
	EXPECT_TRUE(A.HayAbierta);
	EXPECT_EQ(A.ClaseAbierta, 5);
	EXPECT_EQ(A.ClaseEnObra, 6);
	// An air base is always open.
	Aerodromo Base;
	Base.Clase = Categoria::BaseAerea;
	EXPECT_EQ(etapa_de_aerodromo(Base, 0, 0, 0, 0).Fase, 3);
}
