// Road signs drawn: the sign, gantry and delineator models, the faces of the cell's sign atlas,
// the junction signage models and the section materials of road cells and street signage.
#include "Framework/World.h"
#include "Objects/Activos.h"
#include "RedVial/forma_de_senal.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Urbanismo/red_de_celda.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"
#include "Urbanismo/caras_de_senal_vial.h"
#include "Urbanismo/forma_de_cartel.h"
#include "Urbanismo/imagen_de_senal.h"
#include "Urbanismo/lotes_de_celda.h"
#include "Urbanismo/mallas_de_senalizacion.h"
#include "Urbanismo/modelos_de_senal_vial.h"
#include "Urbanismo/montaje_de_senales.h"
#include "RedVial/vistas_de_piezas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	struct Caja
	{
		float X0 = 1e9f, Y0 = 1e9f, Z0 = 1e9f, X1 = -1e9f, Y1 = -1e9f, Z1 = -1e9f;
	};
	Caja caja(const geo::MallaGeo& M)
	{
		Caja C;
		for (const geo::Vector3f& P : M.Posiciones)
			C.X0 = std::min(C.X0, P.X), C.Y0 = std::min(C.Y0, P.Y), C.Z0 = std::min(C.Z0, P.Z), C.X1 = std::max(C.X1, P.X),
			C.Y1 = std::max(C.Y1, P.Y), C.Z1 = std::max(C.Z1, P.Z);
		return C;
	}

	FormaDeSenal placa(float Ancho, float Alto, int32_t Postes, std::vector<PuntoDeCartel> Contorno = {{0, 0}, {1, 0}, {1, 1}, {0, 1}})
	{
		FormaDeSenal F;
		F.Contorno = std::move(Contorno);
		F.Ancho = Ancho, F.Alto = Alto, F.AlturaDePoste = 150, F.Postes = Postes;
		return F;
	}
	constexpr RectanguloDeAtlas Todo = {0, 0, 1, 1};

	SenalEnCelda senal(uint8_t Tipo, const std::string& Texto, uint8_t Estilo = 1)
	{
		SenalEnCelda S;
		S.Tipo = Tipo, S.Estilo = Estilo, S.Texto = Texto;
		return S;
	}

	bool igual(const ColorRgb& C, double R, double G, double B) { return C.R == R && C.G == G && C.B == B; }
}

TEST(ModelosDeSenalVialTest, SupportsAndPlates)
{
	// A cantilever hangs the plate 550 cm up, centred at the arm's length.
	const auto Banderola = modelo_de_senal_vial(11, placa(200, 100, 1), Todo, 300, 0, 0);
	const Caja B = caja(Banderola[1]);
	EXPECT_NEAR(B.Z0, 550, 1e-3);
	EXPECT_NEAR((B.Y0 + B.Y1) / 2, 300, 1e-3);
	EXPECT_NEAR(B.X0, 5.5f, 1e-4);
	// A gantry sign keeps its plate height and has no post of its own: its supports are the gantry and the plate's back.
	const auto Colgada = modelo_de_senal_vial(11, placa(200, 100, 1), Todo, 0, 1000, 0);
	const auto Suelta = modelo_de_senal_vial(11, placa(200, 100, 1), Todo, 0, 0, 1);
	geo::MallaGeo Portico;
	portico_de_senales(Portico, 1000);
	EXPECT_NEAR(caja(Colgada[1]).Z0, 150, 1e-3);
	EXPECT_EQ(Colgada[0].NumVertices(), Portico.NumVertices() + Suelta[0].NumVertices());
	// Two posts: radius 4 up to 250 cm of plate, 7 beyond; each post stands at x = 4 - r.
	for (const auto& [Ancho, Radio] : {std::pair{250.f, 4.f}, std::pair{251.f, 7.f}})
	{
		const auto M = modelo_de_senal_vial(7, placa(Ancho, 60, 2), Todo, 0, 0, 0);
		float Minimo = 1e9f;
		for (const geo::Vector3f& P : M[0].Posiciones)
			if (P.Z < 0.01f) Minimo = std::min(Minimo, P.X);
		EXPECT_NEAR(Minimo, 4 - 2 * Radio, 0.06 * Radio) << Ancho;
	}
	// A three-point outline centres its fan at 0.356 of the height, 0.644 for kind 5.
	const std::vector<PuntoDeCartel> Triangulo = {{0, 0.067}, {1, 0.067}, {0.5, 0.933}};
	for (const auto& [Tipo, Centro] : {std::pair{uint8_t(1), 0.356f}, std::pair{uint8_t(5), 0.644f}})
	{
		const auto M = modelo_de_senal_vial(Tipo, placa(90, 90, 1, Triangulo), Todo, 0, 0, 0);
		EXPECT_NEAR(M[1].Posiciones[0].Z, 150 + Centro * 90, 1e-3) << int(Tipo);
		EXPECT_NEAR(M[1].UVs[0].Y, 1 - Centro, 1e-6) << int(Tipo);
	}
}

TEST(ModelosDeSenalVialTest, GantryPanelsEveryHundred)
{
	const auto vertices = [](float Vano) {
		geo::MallaGeo M;
		portico_de_senales(M, Vano);
		return M.NumVertices();
	};
	geo::MallaGeo Tubo;
	Tubo.Cilindro({0, 0, 0}, {0, 0, 100}, 3, 3, geo::Blanco, 6);
	EXPECT_EQ(vertices(80), vertices(99));
	EXPECT_EQ(vertices(199) - vertices(80), 5 * Tubo.NumVertices());
	EXPECT_EQ(vertices(250) - vertices(80), 10 * Tubo.NumVertices());
}

TEST(MallasDeEquipamientoTest, DelineatorsPolygonsAndSignsInTheirBatches)
{
	MallasDeEquipamiento L;
	const size_t Registrados = lista_de_piezas(0).size();
	const size_t N = VistasPorTipo - Registrados + 20;
	TramoDeCalzada Eje;
	Eje.Puntos = {{0, 0}, {100000, 0}};
	std::vector<InstanciaDeHito> Bloques;
	ASSERT_EQ(hitos_de_arista(Eje, 5000, 1000, 5000, 1000, {-1000, -5000, 60000}, {{5000, 1000, 300}}, nullptr, Bloques), 1);
	const uint32_t PorHito = modelo_de_hito(Bloques, 300).NumVertices();
	for (size_t I = 0; I < N; ++I) L.AnadirHito({double(I) * 100, 0, 30}, 90, Bloques);
	L.AnadirHito({0, 0, 0}, 90, {}); // no blocks, no post
	EXPECT_EQ(L.Hitos, int32_t(N));
	EXPECT_EQ(L.Lotes[2].NumVertices(), uint32_t(N) * PorHito);
	// The post stands on its ground: foot at the position's height, head 70 cm up.
	float Bajo = 1e9f, Alto = -1e9f;
	for (uint32_t V = 0; V < PorHito; ++V) Bajo = std::min(Bajo, L.Lotes[2].Posiciones[V].Z), Alto = std::max(Alto, L.Lotes[2].Posiciones[V].Z);
	EXPECT_FLOAT_EQ(Bajo, 30);
	EXPECT_FLOAT_EQ(Alto, 100);
	EXPECT_EQ(lista_de_piezas(0).size(), VistasPorTipo);

	L.AnadirPoligono({{0, 0, 0}, {100, 0, 0}});
	EXPECT_EQ(L.Poligonos, 0);
	EXPECT_TRUE(L.Lotes[4].Indices.empty());
	L.AnadirPoligono({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
	EXPECT_EQ(L.Poligonos, 1);

	EXPECT_TRUE(L.AnadirSenal(senal(0, "120"), 0, {0, 0, 0}, 0, 0, 0, 0));
	EXPECT_EQ(L.Senales, 1);
	const uint32_t Caras = L.Lotes[1].NumVertices();
	EXPECT_GT(Caras, 0u);
	// The face's texture coordinates stay 1.5 texels inside its block.
	for (const geo::Vector2f& UV : L.Lotes[1].UVs)
	{
		EXPECT_GE(UV.X, 1.5f / 128 - 1e-6f);
		EXPECT_LE(UV.X, 1 - 1.5f / 128 + 1e-6f);
	}
	// Faces the atlas refuses are neither drawn nor counted.
	int32_t Rechazadas = 0;
	for (int32_t I = 0; I < 300; ++I)
		if (!L.AnadirSenal(senal(0, std::to_string(I) + "X"), 0, {0, 0, 0}, 0, 0, 0, 0)) ++Rechazadas;
	EXPECT_GT(Rechazadas, 0);
	EXPECT_EQ(L.Senales, 1 + 300 - Rechazadas);

	// A face whose block finds no place even at 2048 is not drawn.
	MallasDeEquipamiento Ancha;
	Ancha.AtlasDeSenales.Entradas.push_back(senal(0, "120"));
	Ancha.AtlasDeSenales.Columnas.push_back(17);
	Ancha.AtlasDeSenales.Filas.push_back(1);
	Ancha.AtlasDeSenales.Indices.emplace(senal(0, "120").Clave(), 0);
	EXPECT_FALSE(Ancha.AnadirSenal(senal(0, "120"), 0, {0, 0, 0}, 0, 0, 0, 0));
	EXPECT_EQ(Ancha.Senales, 0);
	EXPECT_TRUE(Ancha.Lotes[0].Indices.empty() && Ancha.Lotes[1].Indices.empty());
}

TEST(CaraDeSenalVialTest, ColoursOfTheFaces)
{
	const LetreroDeSenal Nada;
	const auto color = [&](const SenalEnCelda& S, double U, double V, const LetreroDeSenal& A = {}, const LetreroDeSenal& B = {}) {
		return color_de_senal(S, A, B, 1, U, V);
	};
	EXPECT_TRUE(igual(color(senal(0, ""), 0.5, 0.5), 244, 244, 240));
	EXPECT_TRUE(igual(color(senal(23, ""), 0.5, 0.5), 246, 196, 0));
	EXPECT_TRUE(igual(color(senal(50, "X"), 0.5, 0.5), 244, 244, 240));
	// The red border of a warning triangle ends at 0.11 in from the outline.
	const std::vector<PuntoDeCartel> T = forma_de_senal(1, false).Contorno;
	const auto v_a = [&](double F) {
		double A = 0.1, B = 0.6;
		for (int32_t I = 0; I < 80; ++I) (distancia_al_contorno(T, 0.5, (A + B) / 2) < F ? A : B) = (A + B) / 2;
		return B;
	};
	EXPECT_FALSE(igual(color(senal(3, ""), 0.5, v_a(0.1101)), 196, 18, 30));
	EXPECT_TRUE(igual(color(senal(3, ""), 0.5, v_a(0.109)), 196, 18, 30));
	// Kilometre posts: the top in the road's colour with its ink.
	for (const auto& [Estilo, Fondo, Tinta] : {std::tuple{uint8_t(0), ColorRgb{0, 86, 166}, ColorRgb{244, 244, 240}},
	                                          std::tuple{uint8_t(3), ColorRgb{246, 196, 0}, ColorRgb{22, 22, 24}}})
	{
		const LetreroDeSenal B = rotular_senal("A-6", 0.5, 0.85, 0.16, 0.86, 1, 1);
		ASSERT_FALSE(B.Trazos.empty());
		const auto& S = B.Trazos[0];
		const ColorRgb Arriba = color(senal(8, "12", Estilo), 0.5, 0.71, Nada, B);
		const ColorRgb Letra = color(senal(8, "12", Estilo), (S[0] + S[2]) / 2, (S[1] + S[3]) / 2, Nada, B);
		EXPECT_TRUE(igual(Arriba, Fondo.R, Fondo.G, Fondo.B)) << int(Estilo);
		EXPECT_TRUE(igual(Letra, Tinta.R, Tinta.G, Tinta.B)) << int(Estilo);
	}
	// A text panel: blue with a white ring on a motorway, white with a black ring elsewhere.
	const std::vector<PuntoDeCartel> P = forma_de_senal(11, false).Contorno;
	ASSERT_GE(P.size(), 3u);
	double Vr = 0.5;
	for (double V = 0.999; V > 0.5; V -= 0.0005)
	{
		const double F = distancia_al_contorno(P, 0.5, V);
		if (F >= 0.012 && F < 0.02) { Vr = V; break; }
	}
	EXPECT_TRUE(igual(color(senal(11, "", 0), 0.5, 0.5), 0, 86, 166));
	EXPECT_TRUE(igual(color(senal(11, "", 0), 0.5, Vr), 244, 244, 240));
	EXPECT_TRUE(igual(color(senal(11, "", 1), 0.5, 0.5), 244, 244, 240));
	EXPECT_TRUE(igual(color(senal(11, "", 1), 0.5, Vr), 22, 22, 24));
}

TEST(CaraDeSenalVialTest, PaintingIntoTheAtlas)
{
	std::vector<uint8_t> Imagen(256 * 256 * 4, 0);
	pintar_senal(senal(11, "CARTEL|"), Imagen, 256, 0, 0, 128, 128);
	EXPECT_TRUE(std::all_of(Imagen.begin(), Imagen.end(), [](uint8_t B) { return B == 0; }));
	pintar_senal(senal(50, "X"), Imagen, 256, 128, 0, 128, 128);
	for (int32_t Y = 0; Y < 128; Y += 17)
		for (int32_t X = 128; X < 256; X += 13)
		{
			const uint8_t* P = &Imagen[(size_t(Y) * 256 + size_t(X)) * 4];
			EXPECT_TRUE(P[0] == 244 && P[1] == 244 && P[2] == 240 && P[3] == 255) << X << "," << Y;
		}
	EXPECT_EQ(Imagen[(10 * 256 + 10) * 4 + 3], 0); // the empty panel's block stays untouched
}

TEST(CaraDeSenalVialTest, AFacePaintedAgainIsTheSameAtEverySizeAndPlace)
{
	// A plate without text painted whole, then at half the size, then again cut by the atlas's edge: each
	// time every pixel is the mean of the face's four samples at that size (a face met before is copied,
	// and only the one of its own size).
	const auto Placa = senal(1, "");
	const FormaDeSenal Forma = medida_de_rotulo(Placa, false);
	const double K = Forma.Alto > 0 ? double(Forma.Ancho) / double(Forma.Alto) : 1.0;
	const auto Esperado = [&](int32_t X, int32_t Y, int32_t Lado) {
		double S[3] = {0, 0, 0};
		for (const double Da : {0.25, 0.75})
			for (const double Db : {0.25, 0.75})
			{
				const ColorRgb C = color_de_senal(Placa, {}, {}, K, (X + Da) / Lado, 1 - (Y + Db) / Lado);
				S[0] += C.R, S[1] += C.G, S[2] += C.B;
			}
		std::array<uint8_t, 4> P{0, 0, 0, 255};
		for (int32_t Q = 0; Q < 3; ++Q) P[size_t(Q)] = uint8_t(std::clamp(std::round(S[Q] / 4), 0.0, 255.0));
		return P;
	};
	const auto Pixel = [](const std::vector<uint8_t>& I, int32_t X, int32_t Y) {
		const uint8_t* P = &I[(size_t(Y) * 128 + size_t(X)) * 4];
		return std::array<uint8_t, 4>{P[0], P[1], P[2], P[3]};
	};
	struct FCaso
	{
		int32_t X0, Y0, Lado;
	};
	for (const FCaso& C : {FCaso{0, 0, 64}, FCaso{0, 0, 32}, FCaso{96, 96, 64}, FCaso{10, 20, 32}})
	{
		std::vector<uint8_t> Imagen(128 * 128 * 4, 0);
		pintar_senal(Placa, Imagen, 128, C.X0, C.Y0, C.Lado, C.Lado);
		int32_t Distintos = 0, Fuera = 0;
		for (int32_t Y = 0; Y < 128; ++Y)
			for (int32_t X = 0; X < 128; ++X)
				if (X >= C.X0 && X < C.X0 + C.Lado && Y >= C.Y0 && Y < C.Y0 + C.Lado)
					Distintos += Pixel(Imagen, X, Y) != Esperado(X - C.X0, Y - C.Y0, C.Lado);
				else
					Fuera += Pixel(Imagen, X, Y)[3] != 0;
		EXPECT_EQ(Distintos, 0) << C.X0 << "," << C.Y0 << " " << C.Lado;
		EXPECT_EQ(Fuera, 0) << C.X0 << "," << C.Y0 << " " << C.Lado;
	}
}

TEST(MallasDeSenalizacionTest, ModelsAndAppends)
{
	// Shape 1 stands 10 cm taller: a 70 cm plate on a 265 cm post.
	for (const auto& [Forma, Poste, Placa] : {std::tuple{uint8_t(1), 265.f, 70.f}, std::tuple{uint8_t(0), 255.f, 60.f},
	                                         std::tuple{uint8_t(3), 255.f, 60.f}})
	{
		const PiezasDeSenal& P = modelo_de_senal_de_cruce(Forma);
		float Alto = 0;
		for (const geo::Vector3f& V : P[0].Posiciones)
			if (V.X < 3.2f) Alto = std::max(Alto, V.Z);
		EXPECT_NEAR(Alto, Poste, 1e-3) << int(Forma);
		double Arriba = 0;
		for (const PuntoDeCartel& Q : contorno_de_senal(Forma)) Arriba = std::max(Arriba, Q.Y);
		EXPECT_NEAR(caja(P[1]).Z1 - 200, Placa * Arriba, 1e-3) << int(Forma);
	}
	MallasDeSenalizacion M;
	M.AnadirSemaforo(0, {100, 0, 0}, 90);
	EXPECT_EQ(M.Semaforos, 1);
	for (size_t I = 0; I < MallasDeSenalizacionN; ++I)
		EXPECT_EQ(!M.Mallas[I].Indices.empty(), I == 0 || (I >= 7 && I <= 9)) << I;
	MallasDeSenalizacion Peatones;
	Peatones.AnadirSemaforoDePeatones(1, {0, 0, 0}, 0);
	Peatones.AnadirSemaforoDePeatones(0, {0, 0, 0}, 0);
	EXPECT_EQ(Peatones.Semaforos, 2);
	for (size_t I = 0; I < MallasDeSenalizacionN; ++I)
		EXPECT_EQ(!Peatones.Mallas[I].Indices.empty(), I == 0 || I == 13 || I == 15 || I == 16 || I == 18) << I;
	M.AnadirSenal(2, {0, 0, 0}, 0);
	M.AnadirSenal(9, {0, 0, 0}, 0);
	M.AnadirMarca({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
	EXPECT_EQ(M.Senales, 1);
	EXPECT_EQ(M.Marcas, 1);
	EXPECT_FALSE(M.Mallas[3].Indices.empty());
	EXPECT_EQ(M.Mallas[6].Indices.size(), 6u);
}

namespace
{
	struct FComponente
	{
		UWorld* W = NewObject<UWorld>();
		AActor* A = W->SpawnActor<AActor>(FTransform());
		UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(A);
		~FComponente() { delete W; }
	};
}

TEST(SeccionesDeLotesTest, AtlasWaterLitStripsAndTheCollisionBatch)
{
	for (const bool ConCaras : {false, true})
		for (const bool ConColision : {false, true})
		{
			FComponente F;
			MallasDeEquipamiento L;
			for (const size_t I : {size_t(0), size_t(2), size_t(3), size_t(8), size_t(13)})
				L.Lotes[I].Caja({0, 0, 0}, {10, 10, 10}, geo::Blanco);
			if (ConColision) L.Lotes[5].Caja({0, 0, 0}, {10, 10, 10}, geo::Blanco);
			if (ConCaras)
			{
				ASSERT_TRUE(L.AnadirSenal(senal(0, "90"), 0, {0, 0, 0}, 0, 0, 0, 0));
			}
			L.Lotes[0].Caja({0, 0, 0}, {10, 10, 10}, geo::Blanco);
			montar_equipamiento_de_celda(F.C, 1, L, F.A);
			EXPECT_EQ(F.C->GetNumSections(), ConColision ? 15 : 14);
			for (const int32 S : {1, 3, 4, 12, 13})
			{
				EXPECT_TRUE(F.C->GetProcMeshSection(S) && !F.C->GetProcMeshSection(S)->IsEmpty()) << S;
			}
			EXPECT_EQ(F.C->GetProcMeshSection(2) && !F.C->GetProcMeshSection(2)->IsEmpty(), ConCaras);
			UTexture* T = nullptr;
			UMaterialInterface* Caras = F.C->GetMaterial(2);
			EXPECT_EQ(Caras && (Caras->GetTextureParameterValue(FName("Albedo"), T) || Caras->GetTextureParameterValue(FName("AlbedoReal"), T)) &&
			              T && Cast<UTexture2D>(T)->GetSizeX() == 128,
			          ConCaras);
			EXPECT_TRUE(F.C->GetMaterial(12)); // the water, smooth without its master
			EXPECT_TRUE(F.C->GetMaterial(13)); // the lit strips
			if (ConColision)
			{
				EXPECT_FALSE(F.C->IsMeshSectionVisible(14));
				EXPECT_TRUE(F.C->GetProcMeshSection(14)->bColision);
			}
		}
}

TEST(MontarSenalizacionTest, SectionsAndTwelveLensesWithOrWithoutTheLampMaster)
{
	for (const bool SinLuz : {false, true})
	{
		FComponente F;
		if (SinLuz) FActivos::Montar("/Game/Real/M_Luz.M_Luz", nullptr);
		MallasDeSenalizacion M;
		M.AnadirSenal(1, {0, 0, 0}, 0);
		M.AnadirSemaforo(1, {0, 0, 0}, 0);
		TArray<UMaterialInstanceDynamic*> Lentes;
		montar_senalizacion(F.C, 0, M, F.A, Lentes);
		if (SinLuz) FActivos::Desmontar("/Game/Real/M_Luz.M_Luz");
		ASSERT_EQ(Lentes.Num(), 12);
		EXPECT_EQ(F.C->GetNumSections(), 7 + 6);
		EXPECT_TRUE(F.C->GetProcMeshSection(0) && F.C->GetProcMeshSection(2) && F.C->GetProcMeshSection(10));
		EXPECT_TRUE(F.C->GetProcMeshSection(1)->IsEmpty());
		for (int32 I = 0; I < 12; ++I)
		{
			EXPECT_EQ(F.C->GetMaterial(7 + I) == Lentes[I], I >= 3 && I < 6) << I;
			FLinearColor Color;
			ASSERT_TRUE(Lentes[I]->GetVectorParameterValue(FName(SinLuz ? "Tinte" : "Color"), Color) ||
			            Lentes[I]->GetVectorParameterValue(FName("Color"), Color))
				<< I;
			EXPECT_EQ(Color.R > 0.9f, I % 3 != 2) << I;
			EXPECT_EQ(Color.G > 0.9f, I % 3 == 2) << I;
		}
	}
}

// A town's accumulator: each non-empty mesh in the next section from the first asked, the lights'
// lenses in their groups with their materials, and no lens materials without a light.
TEST(MontajeDeSenalesTest, ConsecutiveSectionsOfTheNonEmptyMeshesAndLensesOnlyWithALight)
{
	{
		FComponente F;
		MontajeDeSenales M;
		M.AnadirSenal(3, {0, 0, 0}, 0);
		M.AnadirSenal(2, {0, 0, 0}, 0); // a light's kind is not a sign
		M.AnadirSenal(9, {0, 0, 0}, 0);
		EXPECT_EQ(M.Piezas, 1);
		TArray<UMaterialInstanceDynamic*> Lentes;
		material_de_luz(F.C, 2, M, F.A, Lentes);
		EXPECT_TRUE(Lentes.IsEmpty());
		EXPECT_EQ(F.C->GetNumSections(), 4); // the common mesh and the kind-3 faces
		for (const int32 S : {2, 3}) EXPECT_TRUE(F.C->GetProcMeshSection(S) && !F.C->GetProcMeshSection(S)->IsEmpty() && F.C->GetMaterial(S)) << S;
	}
	FComponente F;
	MontajeDeSenales M;
	M.AnadirSemaforo(0, {0, 0, 0}, 0);
	M.AnadirSemaforo(5, {500, 0, 0}, 90);
	EXPECT_EQ(M.Piezas, 2);
	EXPECT_EQ(M.Semaforos, 2);
	for (size_t K = 0; K < 3; ++K)
	{
		EXPECT_EQ(M.Lentes[0][K].Indices.size(), M.Lentes[1][K].Indices.size());
		EXPECT_FALSE(M.Lentes[0][K].Indices.empty());
		EXPECT_TRUE(M.Lentes[2][K].Indices.empty() && M.Lentes[3][K].Indices.empty());
	}
	TArray<UMaterialInstanceDynamic*> Lentes;
	material_de_luz(F.C, 0, M, F.A, Lentes);
	ASSERT_EQ(Lentes.Num(), 12);
	// Common, housings, then the six lenses of groups 0 and 1.
	ASSERT_EQ(F.C->GetNumSections(), 8);
	EXPECT_EQ(F.C->GetMaterial(0), F.C->GetMaterial(1));
	for (int32 I = 0; I < 6; ++I) EXPECT_EQ(F.C->GetMaterial(2 + I), static_cast<UMaterialInterface*>(Lentes[I])) << I;
}
