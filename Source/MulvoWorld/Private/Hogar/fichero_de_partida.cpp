#include "Hogar/fichero_de_partida.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace mulvo::escena
{
	namespace
	{
		// The writes asked for and not yet on disk, in order, and the outcomes not yet asked for. One job at
		// a time writes them; a write asked for meanwhile joins its queue, so asking never waits for a disk's
		// sync. A file's write followed by another of the same file before it began gives way to it: each
		// save holds the whole game. Never freed: a write still queued at exit finishes after the statics.
		struct FFondo
		{
			std::mutex Cerrojo;
			UE::Tasks::FTask Tarea;
			std::deque<std::pair<FString, std::string>> Cola;
			bool bEscribiendo = false;
			std::atomic<int32_t> Resultado{0};
		};
		FFondo& fondo()
		{
			static FFondo* F = new FFondo;
			return *F;
		}
		thread_local int32_t GuardadosDeFondo = 0;

		void escribir_la_cola()
		{
			FFondo& F = fondo();
			for (;;)
			{
				std::pair<FString, std::string> Siguiente;
				{
					std::lock_guard<std::mutex> G(F.Cerrojo);
					if (F.Cola.empty())
					{
						F.bEscribiendo = false;
						return;
					}
					Siguiente = std::move(F.Cola.front());
					F.Cola.pop_front();
				}
				const bool bBien = FEscrituraDurable::Escribir(Siguiente.first, Siguiente.second.data(), Siguiente.second.size());
				if (!bBien) UE_LOG(LogMulvo, Warning, "No se pudo escribir la partida en %s", *Siguiente.first);
				// A failure stays told until asked for, whatever follows it.
				int32_t Antes = F.Resultado.load();
				while (Antes != -1 && !F.Resultado.compare_exchange_weak(Antes, bBien ? 1 : -1)) {}
			}
		}
	}

	void esperar_partida_de_fondo()
	{
		// The job under way writes every write queued before it ends.
		UE::Tasks::FTask T;
		{
			std::lock_guard<std::mutex> G(fondo().Cerrojo);
			T = fondo().Tarea;
		}
		T.Wait();
	}

	void escribir_fichero_de_partida_de_fondo(const FString& Ruta, std::string Texto, bool bConBOM)
	{
		if (bConBOM) Texto.insert(0, "\xEF\xBB\xBF");
		FFondo& F = fondo();
		{
			std::lock_guard<std::mutex> G(F.Cerrojo);
			if (!F.Cola.empty() && F.Cola.back().first == Ruta) F.Cola.back().second = std::move(Texto);
			else F.Cola.emplace_back(Ruta, std::move(Texto));
			if (F.bEscribiendo) return;
			F.bEscribiendo = true;
		}
		// Launched outside the lock: an inline pool runs the job here.
		UE::Tasks::FTask T = UE::Tasks::Launch("GuardarPartida", escribir_la_cola);
		std::lock_guard<std::mutex> G(F.Cerrojo);
		F.Tarea = std::move(T);
	}

	int32_t resultado_de_partida_de_fondo() { return fondo().Resultado.exchange(0); }

	FGuardadoDeFondo::FGuardadoDeFondo() { ++GuardadosDeFondo; }
	FGuardadoDeFondo::~FGuardadoDeFondo() { --GuardadosDeFondo; }
	bool FGuardadoDeFondo::Pedido() { return GuardadosDeFondo > 0; }

	EstadoDelFichero leer_fichero_de_partida(const FString& Ruta, std::string& Texto, PartidaComprobada& Comprobada, bool bApartar, std::string* Aparte)
	{
		esperar_partida_de_fondo();
		Texto.clear();
		Comprobada = PartidaComprobada();
		if (!FPaths::FileExists(Ruta) && !FPaths::DirectoryExists(Ruta) && !hay_algo_que_no_es_fichero(Ruta.Utf8())) return EstadoDelFichero::NoExiste;
		TArray<uint8> Bytes;
		// A named pipe is never opened: reading it would wait for a writer for ever.
		if (hay_algo_que_no_es_fichero(Ruta.Utf8()) && !FPaths::DirectoryExists(Ruta)) Comprobada.Motivo = MotivoDeRechazo::NoEsFichero;
		else if (!FFileHelper::LoadFileToArray(Bytes, *Ruta)) Comprobada.Motivo = MotivoDeRechazo::NoSeLee;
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
		return apartar_y_anotar(Ruta, Motivo, Aparte) ? EstadoDelFichero::Rechazado : EstadoDelFichero::Retenido;
	}

	bool apartar_y_anotar(const FString& Ruta, const char* Motivo, std::string* Donde)
	{
		const std::string Aparte = apartar_partida_rechazada(Ruta.Utf8());
		if (Donde) *Donde = Aparte;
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
