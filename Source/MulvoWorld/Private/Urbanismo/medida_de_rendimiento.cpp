/*
 * Records per-frame timings over a time window and writes their summary as a JSON file. The
 * console command arms a single shared recorder through Empezar; Tick then lets the wait pass,
 * adds one sample per frame and calls Terminar itself once the window is full. Terminar passes the
 * samples through the summary and the text builder to the file. Those two functions keep no state,
 * so they also work on samples from elsewhere.
 */
#include "Urbanismo/medida_de_rendimiento.h"

#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Platform/EstadisticasDeFotograma.h"
#include "Platform/Paths.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		std::string cadena_json(const std::string& S)
		{
			std::string R = "\"";
			for (const char C : S)
			{
				// Where char is signed, a UTF-8 byte above 0x7F is negative and would pass the
				// control character test below; as unsigned it is copied unchanged.
				const unsigned char U = static_cast<unsigned char>(C);
				if (C == '"') R += "\\\"";
				else if (C == '\\') R += "\\\\";
				else if (U < 0x20)
				{
					char B[8];
					std::snprintf(B, sizeof B, "\\u%04x", unsigned(U));
					R += B;
				}
				else R += C;
			}
			return R + "\"";
		}

		template <typename... A> std::string linea(const char* Formato, A... Args)
		{
			// Anything beyond 511 characters is cut, so only short fixed fields go through here.
			// The label, whose length is free, is joined outside.
			char B[512];
			std::snprintf(B, sizeof B, Formato, Args...);
			return B;
		}
	}

	ResumenDeRendimiento resumen_de_rendimiento(const std::vector<MuestraDeFotograma>& Muestras)
	{
		ResumenDeRendimiento R;
		const size_t N = Muestras.size();
		// Without samples the default summary is returned, which also avoids dividing by zero
		// below.
		if (N == 0) return R;
		R.Fotogramas = int64(N);
		std::vector<double> Tiempos;
		Tiempos.reserve(N);
		double S[6] = {0, 0, 0, 0, 0, 0};
		for (const MuestraDeFotograma& M : Muestras)
		{
			Tiempos.push_back(M.FotogramaMs);
			S[0] += M.FotogramaMs, S[1] += M.JuegoMs, S[2] += M.RenderMs, S[3] += M.GpuMs, S[4] += double(M.Draws), S[5] += double(M.Triangulos);
		}
		const double D = double(N);
		R.MediaMs = S[0] / D, R.JuegoMs = S[1] / D, R.RenderMs = S[2] / D, R.GpuMs = S[3] / D, R.Draws = S[4] / D, R.Triangulos = S[5] / D;
		for (auto [P, Destino] : {std::pair{50.0, &R.P50Ms}, std::pair{95.0, &R.P95Ms}, std::pair{99.0, &R.P99Ms}})
		{
			// Each percentile gets its own copy, so whatever percentil does to the order cannot
			// reach the next round.
			std::vector<double> Copia = Tiempos;
			*Destino = percentil(Copia, P);
		}
		// The rate comes from the mean time, not from a mean of rates: frames of 10 and 30 ms
		// average 20 ms and give 50, where averaging 100 and 33.3 would give 66.7.
		R.Fps = R.MediaMs > 0 ? 1000.0 / R.MediaMs : 0.0;
		R.Fps1Pct = R.P99Ms > 0 ? 1000.0 / R.P99Ms : 0.0;
		// The slow tail is judged first: a mean of 15 ms with a P95 of 40 ms is still 2. Only then
		// does a mean above 16.7 ms give 1.
		R.Veredicto = R.P95Ms > 1000.0 / 30.0 ? 2 : R.MediaMs > 1000.0 / 60.0 ? 1 : 0;
		return R;
	}

	const char* texto_de_veredicto(uint8 V) { return V == 0 ? "fluido" : V == 1 ? "jugable" : "lento"; }

	std::string informe_de_rendimiento(const std::string& Etiqueta, const ResumenDeRendimiento& R, int32 Ancho, int32 Alto)
	{
		std::string T = "{\n";
		T += "  \"etiqueta\": " + cadena_json(Etiqueta) + ",\n";
		T += linea("  \"fotogramas\": %" PRId64 ",\n", R.Fotogramas);
		T += linea("  \"media_ms\": %.3f,\n", R.MediaMs);
		T += linea("  \"p50_ms\": %.3f,\n", R.P50Ms);
		T += linea("  \"p95_ms\": %.3f,\n", R.P95Ms);
		T += linea("  \"p99_ms\": %.3f,\n", R.P99Ms);
		T += linea("  \"fps\": %.2f,\n", R.Fps);
		T += linea("  \"fps_1pct\": %.2f,\n", R.Fps1Pct);
		T += linea("  \"juego_ms\": %.3f,\n", R.JuegoMs);
		T += linea("  \"render_ms\": %.3f,\n", R.RenderMs);
		T += linea("  \"gpu_ms\": %.3f,\n", R.GpuMs);
		T += linea("  \"draws\": %.0f,\n", R.Draws);
		T += linea("  \"triangulos\": %.0f,\n", R.Triangulos);
		T += linea("  \"resolucion\": \"%dx%d\",\n", Ancho, Alto);
		// The last field has no trailing comma, so a new one belongs above it.
		T += linea("  \"veredicto\": \"%s\"\n", texto_de_veredicto(R.Veredicto));
		return T + "}\n";
	}

	MedidaDeRendimiento& MedidaDeRendimiento::Get()
	{
		static MedidaDeRendimiento M;
		return M;
	}

	// Calling this during a measurement drops the samples taken so far and starts again with the
	// new settings.
	void MedidaDeRendimiento::Empezar(double E, double D, const std::string& L)
	{
		Espera = E;
		Duracion = D >= 1.0 ? D : 1.0; // what is no number counts as too short
		Etiqueta = L;
		Transcurrido = 0.0;
		Muestras.clear();
		// clear keeps the capacity, so this asks for an earlier long run's memory to be given
		// back. A 20 second window then reserves 2400 places; more frames than that just make the
		// vector grow.
		Muestras.shrink_to_fit();
		// An hour's room at most: a huge duration must not ask for an impossible allocation.
		Muestras.reserve(size_t(std::min(Duracion, SegundosReservados) * 120.0));
		Activa = true;
	}

	void MedidaDeRendimiento::Tick(float)
	{
		if (!Activa) return;
		Transcurrido += FApp::GetDeltaTime();
		// The frame that reaches the end of the wait is already sampled. With 10 s of wait and 20
		// s of window, recording stops at the first frame at or past 30 s.
		if (Transcurrido < Espera) return;
		const FEstadisticasDeFotograma& E = FEstadisticasDelMotor::UltimoFotograma();
		MuestraDeFotograma M;
		M.FotogramaMs = FApp::GetDeltaTime() * 1000.0;
		M.JuegoMs = double(float(E.JuegoMs));
		M.RenderMs = double(float(E.RenderMs));
		M.GpuMs = double(float(E.GpuMs));
		M.Draws = E.Draws;
		M.Triangulos = E.Triangulos;
		Muestras.push_back(M);
		if (Transcurrido >= Espera + Duracion) Terminar();
	}

	FString MedidaDeRendimiento::RutaDelInforme(const std::string& Etiqueta)
	{
		// Only the last part of the label is used, so it cannot lead out of the report folder;
		// "a/b" and "c/b" share one file name.
		FString Nombre = FPaths::GetCleanFilename(FString(Etiqueta));
		// A label that is only a folder, or a name that means a folder, still writes inside "Rendimiento".
		if (Nombre.IsEmpty() || Nombre == FString(".") || Nombre == FString("..")) Nombre = FString("medida");
		return FPaths::Combine(FPaths::ProjectSavedDir(), FString("Rendimiento"), Nombre + ".json");
	}

	// Recording stops before the report is built. False means the file could not be written; Tick
	// ignores the result, and the samples remain until the next Empezar.
	bool MedidaDeRendimiento::Terminar()
	{
		Activa = false;
		int32 Ancho = 0, Alto = 0;
		FEstadisticasDelMotor::GetResolucionDePantalla(Ancho, Alto);
		const std::string Texto = informe_de_rendimiento(Etiqueta, resumen_de_rendimiento(Muestras), Ancho, Alto);
		const FString Ruta = RutaDelInforme(Etiqueta);
		return FFileHelper::SaveStringToFile(FString(Texto), *Ruta);
	}
}

namespace mulvo::consola
{
	void Rendimiento(const TArray<FString>& Args, UWorld*)
	{
		double Espera = ArgReal(Args, 0, 10.0);
		// A wait that is not a number would make both comparisons in Tick false, so sampling would
		// start at once and never finish.
		if (std::isnan(Espera)) Espera = 0.0;
		const double Duracion = ArgReal(Args, 1, 20.0);
		const std::string Etiqueta = HayArgumento(Args, 2) ? Args[2].Utf8() : std::string("medida");
		mulvo::escena::MedidaDeRendimiento::Get().Empezar(Espera, Duracion, Etiqueta);
		DecirSiNoDiceNada(FString::Printf("Midiendo '%s': %g s de espera y %g s de medida; el resultado sale en el log", Etiqueta.c_str(), Espera, Duracion));
	}
}
