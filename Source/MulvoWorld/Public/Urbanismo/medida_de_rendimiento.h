#pragma once
// mulvo.Rendimiento: after a warm-up, one sample of the frame's cost per frame for a while,
// then a short JSON report (mean, median, 95th and 99th percentile frame times, frame rates,
// the threads' and the GPU's means, draw calls, triangles, resolution and a verdict) in the
// saved folder's "Rendimiento".
#include "CoreMinimal.h"
#include "Framework/Tickable.h"

class UWorld;

#include <string>
#include <vector>

namespace mulvo::escena
{
	struct MuestraDeFotograma
	{
		double FotogramaMs = 0.0;
		double JuegoMs = 0.0;
		double RenderMs = 0.0;
		double GpuMs = 0.0;
		int64 Draws = 0;
		int64 Triangulos = 0;
	};

	struct ResumenDeRendimiento
	{
		int64 Fotogramas = 0;
		double MediaMs = 0, P50Ms = 0, P95Ms = 0, P99Ms = 0, Fps = 0, Fps1Pct = 0;
		double JuegoMs = 0, RenderMs = 0, GpuMs = 0, Draws = 0, Triangulos = 0;
		uint8 Veredicto = 2; // 0 "fluido", 1 "jugable", 2 "lento"
	};

	ResumenDeRendimiento resumen_de_rendimiento(const std::vector<MuestraDeFotograma>& Muestras);
	const char* texto_de_veredicto(uint8 Veredicto);
	// The report's 17 lines, each ended by a line feed.
	std::string informe_de_rendimiento(const std::string& Etiqueta, const ResumenDeRendimiento& R, int32 Ancho, int32 Alto);

	// Samples are kept in room for at most this many seconds at 120 frames a second; a longer
	// measurement grows its list as it goes.
	inline constexpr double SegundosReservados = 3600.0;

	class MedidaDeRendimiento : public FTickableGameObject
	{
	public:
		static MedidaDeRendimiento& Get();

		// Starts (or restarts, dropping the samples) a measurement.
		void Empezar(double Espera, double Duracion, const std::string& Etiqueta);
		void Tick(float DeltaTime) override;
		bool IsTickable() const override { return Activa; }
		// Stops and writes the report; true when the file was written.
		bool Terminar();
		// Where the report of a label goes: only its file-name part is used.
		static FString RutaDelInforme(const std::string& Etiqueta);

		bool Activa = false;
		double Espera = 10.0;
		double Duracion = 20.0;
		double Transcurrido = 0.0;
		std::string Etiqueta = "medida";
		std::vector<MuestraDeFotograma> Muestras;
	};
}

namespace mulvo::consola
{
	// mulvo.Rendimiento [espera_s] [duracion_s] [etiqueta]
	void Rendimiento(const TArray<FString>& Args, UWorld* Mundo);
}
