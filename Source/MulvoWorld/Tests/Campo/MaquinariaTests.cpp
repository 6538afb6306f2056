#include "Campo/maquinaria.h"
#include "Campo/traccion.h"
#include "labor_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::fila_de_maquina;
using prueba::fila_de_apero;

namespace
{
	Cultivo suelo(double Agua)
	{
		Cultivo S;
		S.Agua = Agua; // texture 2: 170 mm of capacity
		return S;
	}
}

TEST(MaquinariaTest, TablesInRowOrder)
{
	EXPECT_EQ(tabla_de_maquinas().size(), 24u);
	EXPECT_EQ(tabla_de_aperos().size(), 29u);
	EXPECT_EQ(tabla_de_maquinas()[18].Clave, "azulia-tx");
	EXPECT_EQ(tabla_de_aperos()[19].Clave, "hileradora");
	EXPECT_EQ(maquina_de_tabla(24), nullptr);
	EXPECT_EQ(apero_de_tabla(-1), nullptr);
}

TEST(MaquinariaTest, ChoiceByLabourCropAndYear)
{
	const int32_t Trigo = indice_de_cultivo("trigo-blando");
	struct Caso { TipoDeLabor Labor; int32_t Cultivo; int32_t Ano; std::string_view Maquina, Apero; };
	const Caso Casos[] = {
		{LaborAlzar, Trigo, 1955, "caldera-35", "vertedera-2"},  // the two-body plough (1950) beats the mules' Roman plough (1900)
		{LaborCosechar, Trigo, 1970, "cosechas-matador", ""},
		{LaborCosechar, Trigo, 1990, "azulia-tx", ""},           // from 1990, over the Dominador of 1975
		{LaborSembrar, indice_de_cultivo("arroz"), 1960, "", ""}, // the rice broadcaster starts in 1965
		{LaborSembrar, indice_de_cultivo("arroz"), 1970, "roja-135", "voleo-arroz"},
		{LaborAbonar, indice_de_cultivo("olivo"), 2000, "estrechas-70", "abonadora"},
	};
	for (const Caso& C : Casos)
	{
		const EquipoDeLabor E = maquinaria_de_catalogo(C.Labor, C.Cultivo, C.Ano);
		EXPECT_EQ(E.Maquina, fila_de_maquina(C.Maquina)) << int(C.Labor) << " " << C.Ano;
		EXPECT_EQ(E.Apero, fila_de_apero(C.Apero)) << int(C.Labor) << " " << C.Ano;
	}
	// Labour 0 and the windrower (an implement of labour 0) are never chosen.
	const int32_t Hileradora = fila_de_apero("hileradora");
	for (int32_t Ano = 1900; Ano <= 2030; Ano += 5)
		for (int L = 0; L <= 12; ++L)
		{
			const EquipoDeLabor E = maquinaria_de_catalogo(TipoDeLabor(L), Trigo, Ano);
			EXPECT_NE(E.Apero, Hileradora);
			if (L == 0) { EXPECT_EQ(E.Maquina, -1); }
		}
	// A narrow tractor never for wheat, a standard tractor never in a vineyard.
	for (int32_t Ano = 1995; Ano <= 2030; Ano += 5)
	{
		EXPECT_NE(maquinaria_de_catalogo(LaborAbonar, Trigo, Ano).Maquina, fila_de_maquina("estrechas-70"));
		const int32_t M = maquinaria_de_catalogo(LaborAbonar, indice_de_cultivo("vid"), Ano).Maquina;
		ASSERT_GE(M, 0);
		EXPECT_NE(tabla_de_maquinas()[size_t(M)].Clase, MaquinaTractor);
	}
}

TEST(MaquinariaTest, FiguresWidthsDosesAndCompaction)
{
	// A 26,000 kg beet harvester compacts four times as much on a wet soil.
	const int32_t Remolachera = fila_de_maquina("remolachera");
	EXPECT_NEAR(figuras_de_labor(Remolachera, -1, LaborCosechar, suelo(60)).Compactacion, 0.039, 1e-12);
	EXPECT_NEAR(figuras_de_labor(Remolachera, -1, LaborCosechar, suelo(165)).Compactacion, 0.156, 1e-12);

	const FigurasDeLabor F = figuras_de_labor(fila_de_maquina("caldera-35"), fila_de_apero("vertedera-2"), LaborAlzar, suelo(60));
	EXPECT_EQ(F.Trabaja, 1);
	EXPECT_GT(F.HectareasPorHora, 0);
	EXPECT_NEAR(F.LitrosPorHectarea, F.LitrosPorHora / F.HectareasPorHora, 1e-12);
	EXPECT_NEAR(F.PotenciaDeTiro, F.Velocidad * F.Tiro / 3.6, 1e-9);

	// A machine too weak even for the lowest speed is short of power and keeps that speed's figures.
	ModeloDeMaquina Debil = tabla_de_maquinas()[size_t(fila_de_maquina("oruga-d4"))];
	Debil.Potencia = 5;
	const FigurasDeLabor D = capacidad_con_apero(MaquinaAgricola(Debil), AperoAgricola(tabla_de_aperos()[size_t(fila_de_apero("vertedera-4"))]), LaborAlzar, suelo(60), 3.0);
	EXPECT_EQ(D.SinPotencia, 1);
	EXPECT_EQ(D.Trabaja, 0);
	EXPECT_DOUBLE_EQ(D.Velocidad, 3.0);
	EXPECT_GT(D.Tiro, 0);

	EXPECT_DOUBLE_EQ(ancho_de_trabajo({fila_de_maquina("azulia-tx"), -1}), 6.0);
	EXPECT_DOUBLE_EQ(ancho_de_trabajo({fila_de_maquina("vendimiadora"), -1}), 2.5);
	EXPECT_DOUBLE_EQ(ancho_de_trabajo({fila_de_maquina("ebria-160"), fila_de_apero("chorrillo-3")}), 3.0);
	EXPECT_DOUBLE_EQ(ancho_de_trabajo({-1, fila_de_apero("chorrillo-3")}), 0.0);
	const ModeloDeApero& Chorrillo = tabla_de_aperos()[size_t(fila_de_apero("chorrillo-3"))];
	EXPECT_DOUBLE_EQ(dosis_por_hectarea(Chorrillo, indice_de_cultivo("lenteja")), 120);
	EXPECT_DOUBLE_EQ(dosis_por_hectarea(Chorrillo, indice_de_cultivo("cebada")), 180);
	EXPECT_DOUBLE_EQ(dosis_por_hectarea(tabla_de_aperos()[size_t(fila_de_apero("monograno-6"))], indice_de_cultivo("girasol")), 5);
}

TEST(MaquinariaTest, TheFiguresRollOnTheCropTheGroundKeepsItsFirmness)
{
	// The figures roll on the standing crop (a ripening field is heavy going) and on sand; the
	// ground's own firmness (wet, loose, firm) stays beside them for the live traction step.
	Cultivo Maduro = suelo(60);
	Maduro.Sembrar(indice_de_cultivo("trigo-blando"), 0);
	Maduro.Etapa = EtapaMaduro;
	Cultivo Tierno = suelo(60);
	Tierno.Sembrar(indice_de_cultivo("trigo-blando"), 0);
	Cultivo Arena = suelo(60);
	Arena.Textura = 0;
	struct Caso { const char* Nombre; Cultivo Campo; TipoDeLabor Labor; const char* Apero; uint8_t Clase; uint8_t Firmeza; };
	const Caso Casos[] = {
		{"ripe wheat", Maduro, LaborAlzar, "vertedera-2", 2, 0},
		{"wet bare soil", suelo(165), LaborAlzar, "vertedera-2", 0, 2},
		{"harrowing", suelo(60), LaborGradear, "grada-discos", 1, 1},
		{"direct drilling", suelo(60), LaborSembrar, "directa-6", 0, 0},
		{"sand", Arena, LaborAlzar, "vertedera-2", 2, 2},
		{"young wheat", Tierno, LaborAlzar, "vertedera-2", 0, 0},
	};
	const int32_t Tractor = fila_de_maquina("caldera-35");
	for (const Caso& C : Casos)
	{
		const FigurasDeLabor F = figuras_de_labor(Tractor, fila_de_apero(C.Apero), C.Labor, C.Campo);
		EXPECT_EQ(F.ClaseDeRodadura, C.Clase) << C.Nombre;
		EXPECT_EQ(F.Firmeza, C.Firmeza) << C.Nombre;
	}
	// The class changes the figures: ploughing through ripe wheat is slower or costlier than bare
	// ground in the same state.
	const FigurasDeLabor Pesado = figuras_de_labor(Tractor, fila_de_apero("vertedera-2"), LaborAlzar, Maduro);
	const FigurasDeLabor Ligero = figuras_de_labor(Tractor, fila_de_apero("vertedera-2"), LaborAlzar, suelo(60));
	EXPECT_TRUE(Pesado.PotenciaTotal > Ligero.PotenciaTotal || Pesado.Velocidad < Ligero.Velocidad);
	// Self-propelled: a combine in ripe wheat rolls on class 2 and spins its wheels twice as much.
	const FigurasDeLabor Cosecha = figuras_de_labor(fila_de_maquina("azulia-tx"), -1, LaborCosechar, Maduro);
	EXPECT_EQ(Cosecha.ClaseDeRodadura, 2);
	EXPECT_DOUBLE_EQ(Cosecha.Patinamiento, 0.08);
	EXPECT_EQ(Cosecha.Firmeza, 0);
}

TEST(TraccionTest, DraughtByImplementClass)
{
	ModeloDeApero Sembradora = tabla_de_aperos()[size_t(fila_de_apero("chorrillo-3"))];
	struct Caso { double Ancho; double Tiro; };
	// 300 per row from 2.4 to 3.7 m inclusive, rows of 0.18 m rounded.
	const Caso Casos[] = {{2.3, 450 * 13}, {2.4, 300 * 13}, {3.7, 300 * 21}, {3.8, 200 * 21}};
	for (const Caso& C : Casos)
	{
		Sembradora.Ancho = C.Ancho;
		EXPECT_NEAR(traccion_de_apero(AperoAgricola(Sembradora), 2, 9, 0).first, C.Tiro, 1e-9) << C.Ancho;
	}
	const ModeloDeApero& Arado = tabla_de_aperos()[size_t(fila_de_apero("vertedera-2"))];
	// Textures 0 and 1 pull the lightest, 3 and 4 the heaviest.
	EXPECT_NEAR(traccion_de_apero(AperoAgricola(Arado), 0, 5, 0).first, 0.45 * (652 + 5.1 * 25) * 0.7 * 25, 1e-9);
	EXPECT_NEAR(traccion_de_apero(AperoAgricola(Arado), 4, 5, 0).first, 1.0 * (652 + 5.1 * 25) * 0.7 * 25, 1e-9);
	EXPECT_NEAR(tiro_de_apero(Arado, 2, 5, 0).first, 0.7 * (652 + 5.1 * 25) * 0.7 * 25, 1e-9);
	// The factors in their order: heavy, medium, light.
	struct Fila { std::uint8_t Modelo; double F1, F2, F3; };
	for (const Fila& F : {Fila{0, 1.0, 0.7, 0.45}, Fila{2, 1.0, 0.85, 0.65}, Fila{3, 1.0, 0.88, 0.78}, Fila{9, 1.0, 0.92, 0.79}, Fila{5, 1.0, 1.0, 1.0}})
	{
		const ParametrosDeTiro P = parametros_de_tiro(F.Modelo);
		EXPECT_EQ(P.F1, F.F1) << int(F.Modelo);
		EXPECT_EQ(P.F2, F.F2) << int(F.Modelo);
		EXPECT_EQ(P.F3, F.F3) << int(F.Modelo);
	}
	EXPECT_EQ(traccion_de_apero(AperoAgricola(tabla_de_aperos()[size_t(fila_de_apero("cabezal-maiz"))]), 2, 5, 2).first, 0.0); // never pulls
	EXPECT_EQ(traccion_de_apero(AperoAgricola(tabla_de_aperos()[size_t(fila_de_apero("abonadora"))]), 2, 5, 2).first, 0.0);   // mounted, rolls on the tractor
	EXPECT_NEAR(traccion_de_apero(AperoAgricola(tabla_de_aperos()[size_t(fila_de_apero("cuba-purin"))]), 2, 5, 2).first, (6000 + 4500) * 1.1772, 1e-9);
}

TEST(TraccionTest, ACarriedLoadPullsOnlyWhenTrailedAndThreeTimesAsHardOnSoftGround)
{
	ModeloDeApero Cuba = tabla_de_aperos()[size_t(fila_de_apero("cuba-purin"))];
	ASSERT_TRUE(Cuba.Arrastrado);
	const double Peso = 0.5 * Cuba.Capacidad + Cuba.Masa;
	struct Caso { uint8_t Rodadura; double Tiro; };
	for (const Caso& C : {Caso{0, Peso * 0.3924}, Caso{1, Peso * 0.7848}, Caso{2, Peso * 1.1772}})
	{
		const std::pair<double, double> T = traccion_de_apero(AperoAgricola(Cuba), 2, 5, C.Rodadura);
		EXPECT_NEAR(T.first, C.Tiro, 1e-9) << int(C.Rodadura);
		EXPECT_EQ(T.second, 0.0) << int(C.Rodadura);
	}
	EXPECT_NEAR(traccion_de_apero(AperoAgricola(Cuba), 2, 5, 2).first, 3.0 * traccion_de_apero(AperoAgricola(Cuba), 2, 5, 0).first, 1e-9);
	// Carried on the tractor it pulls nothing.
	Cuba.Arrastrado = 0;
	EXPECT_EQ(traccion_de_apero(AperoAgricola(Cuba), 2, 5, 2).first, 0.0);
	// The second value is the heavy-ground factor on kinds 3 and 4, the light one otherwise.
	const ModeloDeApero& Arado = tabla_de_aperos()[size_t(fila_de_apero("vertedera-2"))];
	EXPECT_DOUBLE_EQ(traccion_de_apero(AperoAgricola(Arado), 4, 5, 0).second, 1.0);
	EXPECT_DOUBLE_EQ(traccion_de_apero(AperoAgricola(Arado), 2, 5, 0).second, 0.45);
}

TEST(TraccionTest, WheelsTracksAndMules)
{
	const ModeloDeMaquina& Mulas = tabla_de_maquinas()[0];
	const TraccionDeMaquina Y = traccion_de_maquina(Mulas, 2, 50000, 3, 0);
	EXPECT_EQ(Y.Basta, 1);
	EXPECT_EQ(Y.Patinamiento, 0);
	const ModeloDeMaquina& Oruga = tabla_de_maquinas()[size_t(fila_de_maquina("oruga-d4"))];
	EXPECT_EQ(traccion_de_maquina(Oruga, 0, 90000, 3, 0).Patinamiento, 0.03);
	EXPECT_EQ(traccion_de_maquina(Oruga, 2, 90000, 3, 0).Patinamiento, 0.07);
	EXPECT_EQ(traccion_de_maquina(Oruga, 2, 90000, 3, 0).Basta, 1);

	const ModeloDeMaquina& Tractor = tabla_de_maquinas()[size_t(fila_de_maquina("ebria-160"))];
	const TraccionDeMaquina Ligero = traccion_de_maquina(Tractor, 0, 3000, 6, 0);
	EXPECT_EQ(Ligero.Basta, 1);
	EXPECT_GT(Ligero.Patinamiento, 0);
	EXPECT_LT(Ligero.Patinamiento, 0.3);
	const TraccionDeMaquina Pesado = traccion_de_maquina(Tractor, 2, 40000, 6, 0);
	EXPECT_EQ(Pesado.Basta, 0);
	EXPECT_EQ(Pesado.Patinamiento, 0.3);
	// The bisection never passes 0.3, and gives 0.3 when even that falls short.
	EXPECT_DOUBLE_EQ(patinamiento_para(20, 5.0), 0.3);
	const double S = patinamiento_para(40, 0.3);
	EXPECT_NEAR(traccion_brixius(40, S).second, 0.3, 1e-6);
	EXPECT_DOUBLE_EQ(rodadura_por_firmeza(0), 0.04);
	EXPECT_DOUBLE_EQ(rodadura_por_firmeza(2), 0.12);
	EXPECT_DOUBLE_EQ(rodadura_por_firmeza(7), 0.08);
}
