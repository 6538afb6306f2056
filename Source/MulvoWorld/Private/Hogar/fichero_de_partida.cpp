#include "Hogar/fichero_de_partida.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace mulvo::escena
{
	namespace
	{
		// The write under way, and the outcomes not yet asked for. The job holds what it needs,
		// so a write still queued at exit finishes after these are gone.
		struct FFondo
		{
			std::mutex Cerrojo;
			UE::Tasks::FTask Tarea;
			std::shared_ptr<std::atomic<int32_t>> Resultado = std::make_shared<std::atomic<int32_t>>(0);
		};
		FFondo& fondo()
		{
			static FFondo F;
			return F;
		}
		thread_local int32_t GuardadosDeFondo = 0;
	}

	void esperar_partida_de_fondo()
	{
		UE::Tasks::FTask T;
		{
			std::lock_guard<std::mutex> G(fondo().Cerrojo);
			T = fondo().Tarea;
		}
		T.Wait();
	}

	void escribir_fichero_de_partida_de_fondo(const FString& Ruta, std::string Texto, bool bConBOM)
	{
		esperar_partida_de_fondo();
		if (bConBOM) Texto.insert(0, "\xEF\xBB\xBF");
		std::lock_guard<std::mutex> G(fondo().Cerrojo);
		fondo().Tarea = UE::Tasks::Launch("GuardarPartida", [Ruta, Bytes = std::move(Texto), Resultado = fondo().Resultado] {
			const bool bBien = FEscrituraDurable::Escribir(Ruta, Bytes.data(), Bytes.size());
			if (!bBien) UE_LOG(LogMulvo, Warning, "No se pudo escribir la partida en %s", *Ruta);
			// A failure stays told until asked for, whatever follows it.
			int32_t Antes = Resultado->load();
			while (Antes != -1 && !Resultado->compare_exchange_weak(Antes, bBien ? 1 : -1)) {}
		});
	}

	int32_t resultado_de_partida_de_fondo() { return fondo().Resultado->exchange(0); }

	FGuardadoDeFondo::FGuardadoDeFondo() { ++GuardadosDeFondo; }
	FGuardadoDeFondo::~FGuardadoDeFondo() { --GuardadosDeFondo; }
	bool FGuardadoDeFondo::Pedido() { return GuardadosDeFondo > 0; }

	EstadoDelFichero leer_fichero_de_partida(const FString& Ruta, std::string& Texto, PartidaComprobada& Comprobada, bool bApartar)
	{
		esperar_partida_de_fondo();
		Texto.clear();
		Comprobada = PartidaComprobada();
		if (!FPaths::FileExists(Ruta) && !FPaths::DirectoryExists(Ruta)) return EstadoDelFichero::NoExiste;
		TArray<uint8> Bytes;
		if (!FFileHelper::LoadFileToArray(Bytes, *Ruta)) Comprobada.Motivo = MotivoDeRechazo::NoSeLee;
		else
		{
			Texto.assign(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.size());
			Comprobada = comprobar_partida(Texto);
			if (Comprobada.Valida()) return EstadoDelFichero::Aceptado;
		}
		const char* Motivo = texto_del_rechazo(Comprobada.Motivo);
		Comprobada.Lineas.clear();
		if (!bApartar)
		{
			UE_LOG(LogMulvo, Warning, "No se pudo abrir la partida %s: %s", *Ruta, Motivo);
			return EstadoDelFichero::Rechazado;
		}
		return apartar_y_anotar(Ruta, Motivo) ? EstadoDelFichero::Rechazado : EstadoDelFichero::Retenido;
	}

	bool apartar_y_anotar(const FString& Ruta, const char* Motivo)
	{
		const std::string Aparte = apartar_partida_rechazada(Ruta.Utf8());
		if (Aparte.empty())
		{
			UE_LOG(LogMulvo, Warning, "No se pudo abrir la partida %s: %s; no se pudo apartar y se deja donde esta", *Ruta, Motivo);
			return false;
		}
		UE_LOG(LogMulvo, Warning, "No se pudo abrir la partida %s: %s; queda aparte como %s", *Ruta, Motivo, Aparte.c_str());
		return true;
	}

	bool escribir_fichero_de_partida(const FString& Ruta, const std::string& Texto, bool bConBOM)
	{
		esperar_partida_de_fondo();
		const std::string Bytes = bConBOM ? "\xEF\xBB\xBF" + Texto : Texto;
		if (FEscrituraDurable::Escribir(Ruta, Bytes.data(), Bytes.size())) return true;
		UE_LOG(LogMulvo, Warning, "No se pudo escribir la partida en %s", *Ruta);
		return false;
	}
}
