#include "Core/Log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogMulvo);

namespace
{
	struct FEstadoDelLog
	{
		std::mutex Cerrojo;
		std::FILE* Fichero = nullptr;
		bool bSilencio = false;
		FLog::EDestino Destino = FLog::EDestino::SalidaEstandar;
		int32 SiguienteId = 1;
		// Replaced, never changed in place: a line being written keeps the set it started with
		// without copying it for every line.
		using FObservadores = std::map<int32, std::function<void(const FString&)>>;
		std::shared_ptr<const FObservadores> Observadores = std::make_shared<FObservadores>();
	};

	// How many console lines this thread is running (a delayed line can run inside another).
	thread_local int32 GLineasDeConsola = 0;

	FEstadoDelLog& Estado()
	{
		static FEstadoDelLog E;
		return E;
	}

	// Flushed at once, so a crash loses no line already logged.
	void EscribirLinea(std::FILE* F, const FString& Texto)
	{
		std::fwrite(*Texto, 1, size_t(Texto.Len()), F);
		std::fputc('\n', F);
		std::fflush(F);
	}
}

namespace FLog
{
	void Escribir(const FLogCategory& Categoria, ELogVerbosity Nivel, const FString& Linea)
	{
		(void)Categoria;
		FString Texto = Linea;
		if (Nivel == ELogVerbosity::Warning) Texto = FString("Aviso: ") + Linea;
		else if (Nivel <= ELogVerbosity::Error) Texto = FString("Error: ") + Linea;
		FEstadoDelLog& E = Estado();
		std::shared_ptr<const FEstadoDelLog::FObservadores> Copia;
		{
			std::lock_guard<std::mutex> G(E.Cerrojo);
			if (!E.bSilencio)
			{
				if (GLineasDeConsola > 0 || E.Destino == FLog::EDestino::SalidaEstandar) EscribirLinea(stdout, Texto);
				else if (E.Destino == FLog::EDestino::ErrorEstandar) EscribirLinea(stderr, Texto);
			}
			if (E.Fichero) EscribirLinea(E.Fichero, Texto);
			Copia = E.Observadores;
		}
		for (auto& [Id, Obs] : *Copia) Obs(Texto);
	}

	bool AbrirFichero(const FString& Ruta)
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		if (E.Fichero) std::fclose(E.Fichero);
		E.Fichero = std::fopen(*Ruta, "w");
		return E.Fichero != nullptr;
	}

	void CerrarFichero()
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		if (E.Fichero) std::fclose(E.Fichero);
		E.Fichero = nullptr;
	}

	void SilenciarSalida(bool bSilencio)
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		E.bSilencio = bSilencio;
	}

	void DirigirRegistro(EDestino Destino)
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		E.Destino = Destino;
	}

	FSalidaDeConsola::FSalidaDeConsola() { ++GLineasDeConsola; }
	FSalidaDeConsola::~FSalidaDeConsola() { --GLineasDeConsola; }

	int32 AnadirObservador(std::function<void(const FString&)> Observador)
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		int32 Id = E.SiguienteId++;
		auto Nuevos = std::make_shared<FEstadoDelLog::FObservadores>(*E.Observadores);
		(*Nuevos)[Id] = std::move(Observador);
		E.Observadores = std::move(Nuevos);
		return Id;
	}

	void QuitarObservador(int32 Id)
	{
		FEstadoDelLog& E = Estado();
		std::lock_guard<std::mutex> G(E.Cerrojo);
		auto Nuevos = std::make_shared<FEstadoDelLog::FObservadores>(*E.Observadores);
		Nuevos->erase(Id);
		E.Observadores = std::move(Nuevos);
	}
}
