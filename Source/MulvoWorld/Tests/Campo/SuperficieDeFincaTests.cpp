#include "Campo/cultivos.h"
#include "Campo/pasadas.h"
#include "Campo/superficie_de_finca.h"
#include "Geo/tramos_rectos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace mulvo::escena;
using mulvo::escena::geo::MallaGeo;

namespace
{
	// A level ground grid over a plot of Largo by Ancho cm, field everywhere.
	RejillaDeFinca llano(float Largo, float Ancho, float Paso)
	{
		RejillaDeFinca R;
		R.Paso = Paso;
		R.Nx = std::int32_t(std::ceil(Largo / Paso)) + 1;
		R.Ny = std::int32_t(std::ceil(Ancho / Paso)) + 1;
		R.Alturas.assign(size_t(R.Nx) * size_t(R.Ny), 0.f);
		return R;
	}

	std::uint64_t huella(const DescripcionDeCuerpo& D)
	{
		std::uint64_t H = 0xcbf29ce484222325u;
		const auto mezclar = [&](const void* P, size_t N) {
			const auto* B = static_cast<const unsigned char*>(P);
			for (size_t I = 0; I < N; ++I) H = (H ^ B[I]) * 0x100000001b3u;
		};
		for (const ParteDeCuerpo& P : D.Partes)
		{
			const MallaGeo& M = P.Geometria;
			mezclar(M.Posiciones.data(), M.Posiciones.size() * sizeof(M.Posiciones[0]));
			mezclar(M.Colores.data(), M.Colores.size() * sizeof(M.Colores[0]));
			mezclar(M.Indices.data(), M.Indices.size() * sizeof(M.Indices[0]));
			const size_t N = M.Indices.size();
			mezclar(&N, sizeof N);
		}
		return H;
	}

	CultivoDeFinca estado(AspectoDeFinca A, const char* Cultivo = nullptr, EtapaDeCultivo Etapa = EtapaSinCultivo)
	{
		CultivoDeFinca C;
		C.Semilla = 4242;
		C.Aspecto = A;
		if (Cultivo) C.Cultivo.IndiceDeCultivo = indice_de_cultivo(Cultivo);
		C.Cultivo.Etapa = Etapa;
		return C;
	}

	bool mismo_color(const geo::ColorLineal& A, const geo::ColorLineal& B) { return A.R == B.R && A.G == B.G && A.B == B.B; }

	// A canopy triangle (all corners raised) reaching across the line y = Y.
	bool dosel_sobre(const MallaGeo& M, float Y)
	{
		for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
		{
			float Ymin = 1e30f, Ymax = -1e30f;
			bool Alto = true;
			for (size_t K = 0; K < 3; ++K)
			{
				const geo::Vector3f& P = M.Posiciones[M.Indices[T + K]];
				Ymin = std::min(Ymin, P.Y), Ymax = std::max(Ymax, P.Y);
				Alto = Alto && P.Z > 1.f;
			}
			if (Alto && Ymin < Y && Y < Ymax) return true;
		}
		return false;
	}

	// A plot of 100 x 18 m whose labour turns stubble into furrows.
	FincaDeLabor finca_en_labor()
	{
		FincaDeLabor F;
		F.Cerca = 1, F.ConLabor = 1, F.EstadosListos = 1;
		F.LargoCm = 10000.f, F.AnchoCm = 1800.f;
		F.Rejilla = llano(F.LargoCm, F.AnchoCm, 250.f);
		F.EstadoDeAyer = estado(AspectoRastrojo);
		F.EstadoDeHoy = estado(AspectoTierraAlzada);
		LaborDelDia& L = F.Labor;
		L.Largo = 100, L.Ancho = 18, L.Separacion = 4, L.Cabecera = 6, L.Pasadas = 5, L.Recta = 88;
		L.Recorrido = 5 * 88;
		for (std::int32_t I = 0; I < 4; ++I) L.Recorrido += largo_de_vuelta(L, I);
		return F;
	}
}

TEST(SuperficieDeFincaTest, WorkedAndUnworkedParts)
{
	FincaDeLabor F = finca_en_labor();
	const CultivoDeFinca& Hoy = F.EstadoDeHoy;
	const std::uint64_t Despues = huella(superficie_entera(Hoy, F.LargoCm, F.AnchoCm, F.Rejilla, 0, true));
	const std::uint64_t Antes = huella(superficie_entera(F.EstadoDeAyer, F.LargoCm, F.AnchoCm, F.Rejilla, 0, true));
	ASSERT_NE(Despues, Antes);
	struct Caso
	{
		bool ConLabor;
		double Avance;
		std::uint64_t Huella;
	};
	for (const Caso& C : {Caso{false, 0.5, Despues}, Caso{true, 1.0, Despues}, Caso{true, 1.7, Despues}, Caso{true, 0.0, Antes}, Caso{true, -0.2, Antes}})
	{
		F.ConLabor = C.ConLabor;
		EXPECT_EQ(huella(superficie_de_finca(F, Hoy, 0, C.Avance)), C.Huella) << C.ConLabor << " " << C.Avance;
	}
	F.ConLabor = 1;

	// Half-way along pass 1, which runs towards x = 0: in its band the part from x = 50 m on is
	// worked (furrows), the part before it still stubble; the same inputs give the same mesh.
	const double U = inicio_de_pasada(F.Labor, 1) + 0.5 * F.Labor.Recta / F.Labor.Recorrido;
	const DescripcionDeCuerpo D = superficie_de_finca(F, Hoy, 0, U);
	EXPECT_EQ(huella(D), huella(superficie_de_finca(F, Hoy, 0, U)));
	EXPECT_NE(huella(D), Despues);
	const geo::ColorLineal Surco = geo::color_lineal(88, 62, 42), Rastrojo = geo::color_lineal(206, 182, 122);
	int Surcos = 0, Rastrojos = 0;
	const MallaGeo& Suelo = D.Partes[0].Geometria;
	for (size_t V = 0; V < Suelo.Posiciones.size(); ++V)
	{
		const geo::Vector3f& P = Suelo.Posiciones[V];
		if (P.Y < 400.f || P.Y >= 800.f) continue; // the current pass's band, 4 to 8 m
		if (mismo_color(Suelo.Colores[V], Surco))
		{
			++Surcos;
			EXPECT_GE(P.X, 5000.f - 1e-3f);
		}
		if (mismo_color(Suelo.Colores[V], Rastrojo))
		{
			++Rastrojos;
			EXPECT_LE(P.X, 5000.f + 1e-3f);
		}
	}
	EXPECT_GT(Surcos, 0);
	EXPECT_GT(Rastrojos, 0);
	// Below the band the finished passes are furrowed; beyond it the passes to come are stubble.
	EXPECT_TRUE(std::any_of(Suelo.Posiciones.begin(), Suelo.Posiciones.end(), [](const geo::Vector3f& P) { return P.Y == 20.f && P.Z > 10.f; }));
}

TEST(SuperficieDeFincaTest, DetailRowsWindrowsAndBales)
{
	const RejillaDeFinca R = llano(2000.f, 2000.f, 250.f);
	struct Caso
	{
		AspectoDeFinca Aspecto;
		bool Cerca;
		float Y0, Y1;
		bool Detalle; // furrows or stubble rows in part 0
		bool Paja;    // something in part 2
	};
	const Caso Casos[] = {
	    {AspectoPacas, false, 0, 2000, false, true}, // a far plot keeps its bales, no rows
	    {AspectoPacas, true, 0, 2000, true, true},
	    {AspectoPajaEnHileras, false, 0, 2000, false, false},
	    {AspectoTierraAlzada, true, 0, 2000, true, false},
	    {AspectoCultivo, true, 0, 2000, false, false},
	};
	for (const Caso& C : Casos)
	{
		DescripcionDeCuerpo D = descripcion_de_superficie();
		CultivoDeFinca E = estado(C.Aspecto);
		E.Pacas = 12;
		GeneradorDeSuperficie G = GeneradorDeSuperficie::De(E);
		geo::rectangulo_de_finca(D, E, R, 0, C.Cerca, G, 0, C.Y0, 2000, C.Y1);
		const size_t Celdas = C.Cerca ? 64 : 4;
		EXPECT_EQ(D.Partes[0].Geometria.NumTriangulos() > 2 * Celdas, C.Detalle) << int(C.Aspecto) << C.Cerca;
		EXPECT_EQ(D.Partes[2].Geometria.NumTriangulos() > 0, C.Paja) << int(C.Aspecto) << C.Cerca;
	}

	// A rectangle under 6 m wide puts its bales in one row at y0 + 3 m, even past its far side.
	MallaGeo Pacas;
	CultivoDeFinca E = estado(AspectoPacas);
	E.Pacas = 5000;
	GeneradorDeSuperficie G = GeneradorDeSuperficie::De(E);
	geo::hileras_y_pacas(Pacas, E, R, true, G, 0, 100, 2000, 300);
	ASSERT_FALSE(Pacas.Posiciones.empty());
	for (const geo::Vector3f& P : Pacas.Posiciones)
	{
		EXPECT_GE(P.Y, 400.f - 60.f);
		EXPECT_LE(P.Y, 400.f + 60.f);
	}
	// Windrows lie on the plot's 6 m lattice, not the rectangle's.
	MallaGeo Hileras;
	E = estado(AspectoPajaEnHileras);
	geo::hileras_y_pacas(Hileras, E, R, true, G, 0, 400, 2000, 2000);
	std::set<float> Crestas;
	for (size_t V = 0; V < Hileras.Posiciones.size(); ++V)
		if (Hileras.UVs[V].Y == 0.5f) Crestas.insert(Hileras.Posiciones[V].Y);
	EXPECT_EQ(Crestas, (std::set<float>{900.f, 1500.f}));
}

TEST(SuperficieDeFincaTest, RectanglesOfTheWorkGrid)
{
	// A staircase of worked cells, then two full rows: each change of a run's ends starts a rectangle.
	RejillaDeLabor R;
	R.Celda = 2, R.Nx = 5, R.Ny = 5, R.Largo = 9, R.Ancho = 10;
	R.Hecha = {1, 1, 1, 0, 0, //
	           1, 1, 1, 1, 0, //
	           1, 1, 1, 1, 1, //
	           1, 1, 1, 1, 1, //
	           0, 0, 0, 0, 0};
	const auto como_tuplas = [](const std::vector<RectanguloDeLabor>& V) {
		std::vector<std::array<double, 4>> S;
		for (const RectanguloDeLabor& Q : V) S.push_back({Q.X0, Q.Y0, Q.X1, Q.Y1});
		return S;
	};
	using T = std::vector<std::array<double, 4>>;
	EXPECT_EQ(como_tuplas(R.Rectangulos(true)), (T{{0, 0, 6, 2}, {0, 2, 8, 4}, {0, 4, 9, 8}}));
	EXPECT_EQ(como_tuplas(R.Rectangulos(false)), (T{{6, 0, 9, 2}, {8, 2, 9, 4}, {0, 8, 9, 10}}));

	// The live share and when its surface is drawn again.
	MaquinaDeLabor M;
	M.Rejilla.Total = 200, M.Rejilla.Hechas = 50;
	EXPECT_DOUBLE_EQ(parte_hecha(M), 0.25);
	M.Rejilla.Total = 0; // no cell inside counts as finished
	EXPECT_DOUBLE_EQ(parte_hecha(M), 1.0);
	M.Rejilla.Total = 200, M.Acabada = 1;
	EXPECT_DOUBLE_EQ(parte_hecha(M), 1.0);
	struct Caso
	{
		double A, B, Mostrado, T, Hora;
		bool Redibujar;
	};
	const Caso Casos[] = {
	    {0.5, 0.51, 0.5, 10.0, 9.0, true},     // a visible change after 1 s
	    {0.5, 0.51, 0.5, 10.0, 9.5, false},    // but not twice within 0.75 s
	    {0.5, 0.502, 0.5, 10.0, 8.0, false},   // a small change waits
	    {0.5, 0.502, 0.5, 12.5, 8.0, true},    // up to 4 s
	    {0.5, 1.0, 0.5, 10.0, 9.9, true},      // the finishing frame at once
	    {0.5, 0.5, 0.4, 10.0, 9.0, true},      // drawn share is not the shown one
	    {0.5, 0.5, 0.5, 100.0, 0.0, false},    // nothing moved
	    {-1.0, 0.0, -1.0, 0.0, -100.0, true},  // the first drawing
	};
	for (const Caso& C : Casos) EXPECT_EQ(redibujar_en_vivo(C.A, C.B, C.Mostrado, C.T, C.Hora), C.Redibujar) << C.A << " " << C.B << " " << C.T;

	// Finished: the whole plot in today's state; under way: worked cells today's, the rest yesterday's.
	FincaDeLabor F = finca_en_labor();
	RejillaDeLabor Vivo;
	Vivo.Celda = 2, Vivo.Nx = 50, Vivo.Ny = 9, Vivo.Largo = 100, Vivo.Ancho = 18;
	Vivo.Hecha.assign(450, 0);
	EXPECT_EQ(huella(superficie_de_labor_en_vivo(F, Vivo, 1.0, 0)), huella(superficie_entera(F.EstadoDeHoy, F.LargoCm, F.AnchoCm, F.Rejilla, 0, true)));
	EXPECT_EQ(huella(superficie_de_labor_en_vivo(F, Vivo, 0.0, 0)), huella(superficie_entera(F.EstadoDeAyer, F.LargoCm, F.AnchoCm, F.Rejilla, 0, true)));
}

TEST(SuperficieDeFincaTest, CropsByKindDistanceAndStage)
{
	const RejillaDeFinca R = llano(1000.f, 2000.f, 250.f);
	const auto plantas = [&](const char* Clave, EtapaDeCultivo Etapa, bool Cerca, float Y1) {
		Cultivo C;
		C.IndiceDeCultivo = indice_de_cultivo(Clave);
		C.Etapa = Etapa;
		const FichaDeCultivo& Ficha = *ficha_de_cultivo(C.IndiceDeCultivo);
		C.Grados = Ficha.GradosFloracion; // full height
		MallaGeo M;
		geo::plantas_de_finca(M, R, Cerca, 0, 0, 1000, Y1, C, Ficha, Cerca ? 250.f : 1000.f);
		return M;
	};

	// Near maize is rows only, every other row of 75 cm: 37.5, 187.5, 337.5 cm.
	const MallaGeo Maiz = plantas("maiz", EtapaEnDesarrollo, true, 400);
	std::set<float> Filas;
	for (size_t V = 0; V < Maiz.Posiciones.size(); ++V)
		if (Maiz.UVs[V].Y == 0.5f)
		{
			Filas.insert(Maiz.Posiciones[V].Y);
			EXPECT_FLOAT_EQ(Maiz.Posiciones[V].Z, 260.f);
		}
	EXPECT_EQ(Filas, (std::set<float>{37.5f, 187.5f, 337.5f}));

	// Tramlines across a near cereal, none in alfalfa nor on a far plot.
	struct Caso
	{
		const char* Clave;
		bool Cerca;
		bool Rodadas;
	};
	for (const Caso& C : {Caso{"trigo-blando", true, true}, Caso{"cebada", true, true}, Caso{"alfalfa", true, false}, Caso{"trigo-blando", false, false}})
	{
		const MallaGeo M = plantas(C.Clave, EtapaEnDesarrollo, C.Cerca, 2000);
		EXPECT_EQ(!dosel_sobre(M, 825.f) && !dosel_sobre(M, 975.f), C.Rodadas) << C.Clave << C.Cerca;
		EXPECT_TRUE(dosel_sobre(M, 900.f)) << C.Clave; // between the two wheel tracks
		// Skirts (corners on the ground) only near.
		const bool Faldas = std::any_of(M.Posiciones.begin(), M.Posiciones.end(), [](const geo::Vector3f& P) { return P.Z == 0.f; });
		EXPECT_EQ(Faldas, C.Cerca) << C.Clave;
	}

	// Sown or bare, a crop stands at 6 % of its height.
	for (const EtapaDeCultivo E : {EtapaSinCultivo, EtapaSembrado})
	{
		const MallaGeo M = plantas("trigo-blando", E, false, 2000);
		ASSERT_FALSE(M.Posiciones.empty());
		for (const geo::Vector3f& P : M.Posiciones) EXPECT_FLOAT_EQ(P.Z, 0.06f * 85.f);
	}
}

TEST(SuperficieDeFincaTest, OrchardsBySeason)
{
	struct Caso
	{
		const char* Clave;
		std::int32_t Dia;
		float Copa;
		std::array<std::uint8_t, 3> Color;
	};
	const Caso Casos[] = {
	    {"vid", 104, 0, {70, 100, 46}},  {"vid", 105, 70, {70, 100, 46}},  {"vid", 275, 70, {150, 104, 52}}, {"vid", 320, 0, {150, 104, 52}},
	    {"almendro", 30, 200, {110, 96, 80}}, {"almendro", 31, 200, {242, 210, 220}}, {"almendro", 61, 200, {242, 210, 220}},
	    {"almendro", 62, 200, {76, 104, 50}}, {"olivo", 0, 230, {92, 106, 76}},
	};
	for (const Caso& C : Casos)
	{
		const PorteDeArbol P = porte_de_arbol(C.Clave, C.Dia);
		EXPECT_EQ(P.RadioDeCopa, C.Copa) << C.Clave << " " << C.Dia;
		EXPECT_TRUE(mismo_color(P.Copa, geo::color_lineal(C.Color[0], C.Color[1], C.Color[2]))) << C.Clave << " " << C.Dia;
	}

	// A far olive grove of 600 x 100 m visits 300 lattice points: trees stand only in its first 300 m.
	const RejillaDeFinca R = llano(60000.f, 10000.f, 1000.f);
	CultivoDeFinca E = estado(AspectoArboleda, "olivo", EtapaEnReposo);
	E.Perfil.Clase = FincaOlivar;
	MallaGeo Olivos;
	GeneradorDeSuperficie G = GeneradorDeSuperficie::De(E);
	geo::arboles_de_finca(Olivos, R, false, G, 0, 0, 60000, 10000, E, *ficha_de_cultivo(E.Cultivo.IndiceDeCultivo), 100);
	float Xmax = 0;
	for (const geo::Vector3f& P : Olivos.Posiciones) Xmax = std::max(Xmax, P.X);
	EXPECT_GT(Xmax, 29500.f - 230.f);
	EXPECT_LT(Xmax, 30000.f);
	// A vineyard in winter is bare trunks; ripening near, each vine gets its leaves and its bunch.
	const RejillaDeFinca V = llano(1000.f, 1000.f, 250.f);
	const auto vertices = [&](EtapaDeCultivo Etapa, std::int32_t Dia) {
		const CultivoDeFinca Vid = estado(AspectoArboleda, "vid", Etapa);
		MallaGeo M;
		GeneradorDeSuperficie Gv = GeneradorDeSuperficie::De(Vid);
		geo::arboles_de_finca(M, V, true, Gv, 0, 0, 1000, 1000, Vid, *ficha_de_cultivo(Vid.Cultivo.IndiceDeCultivo), Dia);
		return M.NumVertices();
	};
	MallaGeo Tronco, Copa, Racimo;
	Tronco.Cilindro({0, 0, 0}, {0, 0, 50}, 5, 4, geo::Blanco, 6);
	Copa.Cilindro({0, 0, 0}, {0, 0, 50}, 70, 42, geo::Blanco, 8);
	Racimo.Caja({0, 0, 0}, {1, 1, 1}, geo::Blanco);
	EXPECT_EQ(vertices(EtapaEnReposo, 10), 16 * Tronco.NumVertices()); // 16 vines 2.5 m apart
	EXPECT_EQ(vertices(EtapaMadurando, 200), 16 * (Tronco.NumVertices() + Copa.NumVertices() + Racimo.NumVertices()));
}

TEST(SuperficieDeFincaTest, NearOrchardsKeepEveryPlantInTheirFarForm)
{
	struct Caso
	{
		const char* Clave;
		EtapaDeCultivo Etapa;
		std::int32_t Dia;
		float Largo, Ancho;
		bool Cerca;
		bool ConLejana;
	};
	const Caso Casos[] = {
	    {"vid", EtapaMadurando, 200, 10000, 5000, true, true}, // leaves and bunches
	    {"vid", EtapaEnReposo, 10, 10000, 5000, true, true},   // bare trunks
	    {"olivo", EtapaEnReposo, 100, 20000, 10000, true, true},
	    {"almendro", EtapaEnFlor, 40, 14000, 14000, true, true},
	    {"vid", EtapaMadurando, 200, 1000, 1000, true, false},   // 16 vines: left to the cell's batch
	    {"vid", EtapaMadurando, 200, 10000, 5000, false, false}, // a far plot is coarse already
	};
	for (const Caso& C : Casos)
	{
		const CultivoDeFinca E = estado(AspectoArboleda, C.Clave, C.Etapa);
		const PorteDeArbol T = porte_de_arbol(C.Clave, C.Dia);
		const DescripcionDeCuerpo D = superficie_entera(E, C.Largo, C.Ancho, llano(C.Largo, C.Ancho, 250.f), C.Dia, C.Cerca);
		const ParteDeCuerpo& P = D.Partes[3];
		const MallaGeo &Cerca = P.Geometria, &Lejos = P.GeometriaLejana;
		ASSERT_FALSE(Cerca.Indices.empty()) << C.Clave;
		EXPECT_EQ(P.DistanciaLejana > 0.f, C.ConLejana) << C.Clave << " " << C.Largo << " " << C.Cerca;
		if (!C.ConLejana) continue;
		// Shown only from where the tallest plant is under 15 pixels tall in a 1280-pixel view of 90 degrees.
		const float Alto = std::max_element(Cerca.Posiciones.begin(), Cerca.Posiciones.end(), [](auto& A, auto& B) { return A.Z < B.Z; })->Z;
		EXPECT_LT(Alto / P.DistanciaLejana * 640.f, 15.f) << C.Clave;
		EXPECT_LT(Lejos.NumTriangulos() * 5, Cerca.NumTriangulos() * 2) << C.Clave;
		// Every far corner is a near one, with its colour: the far form stays within the near one's box.
		std::set<std::tuple<float, float, float, float, float, float>> DeCerca;
		for (std::uint32_t V = 0; V < Cerca.NumVertices(); ++V)
		{
			const geo::Vector3f& Q = Cerca.Posiciones[V];
			const geo::ColorLineal& K = Cerca.Colores[V];
			DeCerca.emplace(Q.X, Q.Y, Q.Z, K.R, K.G, K.B);
		}
		for (std::uint32_t V = 0; V < Lejos.NumVertices(); ++V)
		{
			const geo::Vector3f& Q = Lejos.Posiciones[V];
			const geo::ColorLineal& K = Lejos.Colores[V];
			ASSERT_TRUE(DeCerca.count({Q.X, Q.Y, Q.Z, K.R, K.G, K.B})) << C.Clave << " " << Q.X << " " << Q.Y << " " << Q.Z;
		}
		// Each plant keeps its place (its trunk's foot in its lattice square), its height, its widest
		// extent along the lattice and its colours (a bunch is no less there).
		struct Planta
		{
			bool Pie = false;
			float Alto = 0, Xmin = 1e30f, Xmax = -1e30f;
			std::set<std::tuple<float, float, float>> Colores; // trunk, crown, bunch
		};
		const auto plantas = [&](const MallaGeo& M) {
			std::map<std::pair<std::int32_t, std::int32_t>, Planta> Salida;
			for (std::uint32_t V = 0; V < M.NumVertices(); ++V)
			{
				const geo::Vector3f& Q = M.Posiciones[V];
				Planta& L = Salida[{std::int32_t(std::floor(Q.X / T.Marco)), std::int32_t(std::floor(Q.Y / T.Marco))}];
				L.Pie |= Q.Z == 0.f;
				L.Alto = std::max(L.Alto, Q.Z);
				L.Colores.emplace(M.Colores[V].R, M.Colores[V].G, M.Colores[V].B);
				if (std::abs(Q.Y - (std::floor(Q.Y / T.Marco) + 0.5f) * T.Marco) < 1.f) // on the lattice row through the axis
					L.Xmin = std::min(L.Xmin, Q.X), L.Xmax = std::max(L.Xmax, Q.X);
			}
			return Salida;
		};
		const auto Antes = plantas(Cerca), Despues = plantas(Lejos);
		ASSERT_EQ(Antes.size(), Despues.size()) << C.Clave;
		std::size_t Pies = 0;
		for (const auto& [Sitio, A] : Antes)
		{
			const Planta& B = Despues.at(Sitio);
			Pies += A.Pie;
			EXPECT_EQ(A.Pie, B.Pie) << C.Clave << " " << Sitio.first << " " << Sitio.second;
			EXPECT_EQ(A.Alto, B.Alto) << C.Clave << " " << Sitio.first << " " << Sitio.second;
			EXPECT_EQ(A.Xmin, B.Xmin) << C.Clave << " " << Sitio.first << " " << Sitio.second;
			EXPECT_EQ(A.Xmax, B.Xmax) << C.Clave << " " << Sitio.first << " " << Sitio.second;
			EXPECT_EQ(A.Colores, B.Colores) << C.Clave << " " << Sitio.first << " " << Sitio.second;
		}
		EXPECT_EQ(Pies, std::size_t(std::floor(C.Largo / T.Marco)) * std::size_t(std::floor(C.Ancho / T.Marco))) << C.Clave;
	}
}

TEST(SuperficieDeFincaTest, WhichPointsOfTheGroundGridAreField)
{
	RejillaDeFinca R;
	R.Nx = 4, R.Ny = 3, R.Paso = 250.f;
	// Without a mask every point is field, far outside too.
	EXPECT_TRUE(R.EnElCampo(-5000.f, 99999.f));
	// Cells (3 x 2) with only the last one of each row marked: points beyond the grid take the edge cells.
	R.Dentro = {0, 0, 1, 0, 0, 1};
	struct Caso
	{
		float X, Y;
		bool Campo;
	};
	for (const Caso& C : {Caso{100.f, 100.f, false}, Caso{600.f, 100.f, true}, Caso{5000.f, 100.f, true}, Caso{5000.f, 9000.f, true},
	                      Caso{-300.f, 300.f, false}, Caso{400.f, 9000.f, false}})
		EXPECT_EQ(R.EnElCampo(C.X, C.Y), C.Campo) << C.X << " " << C.Y;
}

TEST(SuperficieDeFincaTest, RidgesGoStraightWhereTheGroundDoes)
{
	// 50 m of ground rising 10 cm a node to x = 25 m and level beyond, with the ridge's row out of the
	// field from 10 to 15 m.
	RejillaDeFinca R = llano(5000.f, 1000.f, 250.f);
	for (std::int32_t J = 0; J < R.Ny; ++J)
		for (std::int32_t I = 0; I < R.Nx; ++I) R.Alturas[size_t(J * R.Nx + I)] = float(std::min(I, 10)) * 10.f;
	R.Dentro.assign(size_t((R.Nx - 1) * (R.Ny - 1)), 1);
	for (const std::int32_t C : {4, 5}) R.Dentro[size_t(2 * (R.Nx - 1) + C)] = 0;
	const float Y = 500.f, Alto = 14.f;
	MallaGeo M;
	geo::caballon(M, R, Y, 0.f, 5000.f, 38.f, Alto, geo::color_lineal(88, 62, 42), 250.f);

	// One stretch for each run of straight ground in the field: 12 triangles where a station every 2.5 m made 72.
	EXPECT_EQ(M.NumTriangulos(), 12u);
	// The ridge covers the field's stretches of its row and nothing else.
	std::vector<std::pair<float, float>> Tramos;
	for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
	{
		float A = 1e30f, B = -1e30f;
		for (size_t K = 0; K < 3; ++K) A = std::min(A, M.Posiciones[M.Indices[T + K]].X), B = std::max(B, M.Posiciones[M.Indices[T + K]].X);
		Tramos.push_back({A, B});
	}
	std::sort(Tramos.begin(), Tramos.end());
	std::vector<std::pair<float, float>> Cubierto;
	for (const auto& T : Tramos)
		if (!Cubierto.empty() && T.first <= Cubierto.back().second) Cubierto.back().second = std::max(Cubierto.back().second, T.second);
		else Cubierto.push_back(T);
	EXPECT_EQ(Cubierto, (std::vector<std::pair<float, float>>{{0.f, 1000.f}, {1500.f, 5000.f}}));
	// At every station of the field its crest and feet stand where the ground puts them.
	for (const float Desvio : {-19.f, 0.f, 19.f})
	{
		std::vector<std::pair<float, float>> Linea; // (x, z) of the ridge's line at that offset
		for (const geo::Vector3f& P : M.Posiciones)
			if (P.Y == Y + Desvio) Linea.push_back({P.X, P.Z});
		std::sort(Linea.begin(), Linea.end());
		for (float X = 0.f; X <= 5000.f; X += 250.f)
		{
			if (X > 1000.f && X < 1500.f) continue;
			const auto B = std::lower_bound(Linea.begin(), Linea.end(), std::pair<float, float>{X, -1e30f});
			ASSERT_NE(B, Linea.end()) << X;
			const auto A = B->first == X || B == Linea.begin() ? B : B - 1;
			const float Z = A == B ? B->second : A->second + (B->second - A->second) * (X - A->first) / (B->first - A->first);
			EXPECT_NEAR(Z, R.AlturaEn(X, Y + Desvio) + (Desvio == 0.f ? Alto : 0.f), geo::ToleranciaDeTramosSobreElSuelo + 1e-3f) << X << " " << Desvio;
		}
	}
}
