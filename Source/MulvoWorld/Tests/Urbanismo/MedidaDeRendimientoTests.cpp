/*
 * Checks how frame samples become a summary, a JSON report with a verdict, and a file on disk. The
 * first three tests feed hand-made samples straight to the summary and text functions. The last
 * drives the shared MedidaDeRendimiento instance through its console command and the ticker, so
 * its settings and samples carry over from one command to the next within that test.
 */
#include "Urbanismo/medida_de_rendimiento.h"

#include "Console/ConsoleManager.h"
#include "Platform/EstadisticasDeFotograma.h"
#include "Platform/Paths.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	// Each pair is a frame count and a frame time, so {{90, 10.0}, {10, 40.0}} yields 100 samples.
	// The other fields stay constant, which makes their means known in advance.
	std::vector<MuestraDeFotograma> Tiempos(std::initializer_list<std::pair<int, double>> Tramos)
	{
		std::vector<MuestraDeFotograma> M;
		for (auto [N, Ms] : Tramos)
			for (int I = 0; I < N; ++I) M.push_back({Ms, 1.0, 2.0, 0.0, 300, 40000});
		return M;
	}
	bool Contiene(const std::string& T, const std::string& S) { return T.find(S) != std::string::npos; }
}

TEST(MedidaDeRendimientoTest, SummaryAndVerdicts)
{
	// Third row: (90 x 10 + 10 x 40) / 100 = 13 ms, 1000 / 13 = 76.92 fps, and the slowest frames
	// give 1000 / 40 = 25. With no samples the figures are zero instead of a division by zero.
	const struct { std::vector<MuestraDeFotograma> Muestras; const char* Media; const char* Fps; const char* Fps1; const char* Veredicto; } Casos[] = {
		{Tiempos({{50, 10.0}}), "\"media_ms\": 10.000", "\"fps\": 100.00", "\"fps_1pct\": 100.00", "fluido"},
		{Tiempos({{50, 20.0}}), "\"media_ms\": 20.000", "\"fps\": 50.00", "\"fps_1pct\": 50.00", "jugable"},
		// A 95th percentile of 40 ms is slow whatever the mean.
		{Tiempos({{90, 10.0}, {10, 40.0}}), "\"media_ms\": 13.000", "\"fps\": 76.92", "\"fps_1pct\": 25.00", "lento"},
		{{}, "\"media_ms\": 0.000", "\"fps\": 0.00", "\"fps_1pct\": 0.00", "lento"},
	};
	for (const auto& C : Casos)
	{
		const std::string T = informe_de_rendimiento("x", resumen_de_rendimiento(C.Muestras), 1280, 720);
		EXPECT_TRUE(Contiene(T, C.Media)) << T;
		EXPECT_TRUE(Contiene(T, C.Fps)) << T;
		EXPECT_TRUE(Contiene(T, C.Fps1)) << T;
		// Matching through the closing brace also pins the verdict as the last field.
		EXPECT_TRUE(Contiene(T, std::string("\"veredicto\": \"") + C.Veredicto + "\"\n}\n")) << T;
	}
	const ResumenDeRendimiento R = resumen_de_rendimiento(Tiempos({{4, 10.0}}));
	EXPECT_DOUBLE_EQ(R.JuegoMs, 1.0);
	EXPECT_DOUBLE_EQ(R.RenderMs, 2.0);
	EXPECT_DOUBLE_EQ(R.Draws, 300.0);
	EXPECT_DOUBLE_EQ(R.Triangulos, 40000.0);
}

TEST(MedidaDeRendimientoTest, PercentilesByNearestRank)
{
	std::vector<MuestraDeFotograma> Cien;
	// Pushed in descending order, so the percentiles come out right only if the samples are sorted
	// first.
	for (int I = 100; I >= 1; --I) Cien.push_back({double(I), 0, 0, 0, 0, 0});
	const ResumenDeRendimiento R = resumen_de_rendimiento(Cien);
	EXPECT_EQ(R.P50Ms, 50.0);
	EXPECT_EQ(R.P95Ms, 95.0);
	EXPECT_EQ(R.P99Ms, 99.0);
	const ResumenDeRendimiento Uno = resumen_de_rendimiento({{7.5, 0, 0, 0, 0, 0}});
	EXPECT_EQ(Uno.P50Ms, 7.5);
	EXPECT_EQ(Uno.P95Ms, 7.5);
	EXPECT_EQ(Uno.P99Ms, 7.5);
	std::vector<double> V = {3, 1, 2};
	EXPECT_EQ(percentil(V, 0), 1.0);
	// percentil uses up the vector it is given, so a caller that still needs the values must pass
	// a copy.
	EXPECT_TRUE(V.empty());
	std::vector<double> Vacia;
	EXPECT_EQ(percentil(Vacia, 50), 0.0);
}

TEST(MedidaDeRendimientoTest, ReportHasSeventeenLinesAndEscapesTheLabel)
{
	ResumenDeRendimiento R = resumen_de_rendimiento(Tiempos({{3, 10.0}}));
	// More frames than a 32-bit count holds are written whole.
	R.Fotogramas = 5000000000LL;
	const std::string T = informe_de_rendimiento("a\"b\\c\nd", R, 1920, 1080);
	EXPECT_EQ(std::count(T.begin(), T.end(), '\n'), 17);
	EXPECT_TRUE(Contiene(T, "  \"etiqueta\": \"a\\\"b\\\\c\\u000ad\",\n")) << T;
	EXPECT_TRUE(Contiene(T, "  \"fotogramas\": 5000000000,\n")) << T;
	EXPECT_TRUE(Contiene(T, "  \"draws\": 300,\n")) << T;
	EXPECT_TRUE(Contiene(T, "  \"resolucion\": \"1920x1080\",\n")) << T;
	EXPECT_EQ(T.substr(0, 2), "{\n");
}

TEST(MedidaDeRendimientoTest, MeasuresAfterTheWarmUpAndWritesTheReport)
{
	const std::filesystem::path Carpeta = std::filesystem::temp_directory_path() / ("mulvo_rendimiento_" + std::to_string(getpid()));
	FPaths::SetProjectSavedDir(FString(Carpeta.string() + "/"));
	MedidaDeRendimiento& M = MedidaDeRendimiento::Get();
	// The ticks below pass 0, so the measurement advances by this delta of 0.1 s.
	FApp::SetDeltaTime(0.1);
	mulvo::consola::Rendimiento({FString("0.25"), FString("0.5"), FString("../fuera/prueba")}, nullptr);
	EXPECT_FLOAT_EQ(float(M.Duracion), 1.f); // raised to a second
	EXPECT_TRUE(M.IsTickable());
	int32 Ticks = 0;
	// The cap of 100 turns a measurement that never ends into a failure instead of a hang.
	while (M.IsTickable() && Ticks < 100)
	{
		FTickableGameObject::TickObjects(0.f);
		++Ticks;
	}
	// 0.1, 0.2 warm up; 0.3 ... 1.3 sampled, the frame that crosses the end included.
	EXPECT_EQ(Ticks, 13);
	EXPECT_EQ(M.Muestras.size(), 11u);
	FString Texto;
	// The file name keeps just the last part of the label, while the report holds the label whole.
	ASSERT_TRUE(FFileHelper::LoadFileToString(Texto, (Carpeta.string() + "/Rendimiento/prueba.json").c_str()));
	EXPECT_TRUE(Contiene(Texto.Utf8(), "\"fotogramas\": 11,"));
	EXPECT_TRUE(Contiene(Texto.Utf8(), "\"etiqueta\": \"../fuera/prueba\""));
	EXPECT_FALSE(std::filesystem::exists(Carpeta / "fuera"));

	// Defaults, and a duration far beyond any run reserves an hour's room and keeps what it was given.
	mulvo::consola::Rendimiento({}, nullptr);
	EXPECT_EQ(M.Espera, 10.0);
	EXPECT_EQ(M.Duracion, 20.0);
	EXPECT_EQ(M.Etiqueta, "medida");
	mulvo::consola::Rendimiento({FString("x"), FString("1e12"), FString("x")}, nullptr);
	EXPECT_EQ(M.Espera, 0.0);
	EXPECT_EQ(M.Duracion, 1e12);
	EXPECT_LE(M.Muestras.capacity(), size_t(SegundosReservados * 120));
	for (int I = 0; I < 30; ++I) FTickableGameObject::TickObjects(0.f);
	EXPECT_EQ(M.Muestras.size(), 30u);
	EXPECT_TRUE(M.Activa);
	mulvo::consola::Rendimiento({FString("nan"), FString("nan")}, nullptr);
	EXPECT_EQ(M.Espera, 0.0);
	EXPECT_EQ(M.Duracion, 1.0);
	// The instance outlives this test, so it is stopped here to keep later ticks from sampling.
	M.Activa = false;
	std::filesystem::remove_all(Carpeta);
}
