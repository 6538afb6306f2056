#include "Hogar/fichero_de_partida.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"

namespace mulvo::escena
{
	EstadoDelFichero leer_fichero_de_partida(const FString& Ruta, std::string& Texto, PartidaComprobada& Comprobada, bool bApartar)
	{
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
		const std::string Bytes = bConBOM ? "\xEF\xBB\xBF" + Texto : Texto;
		if (FEscrituraDurable::Escribir(Ruta, Bytes.data(), Bytes.size())) return true;
		UE_LOG(LogMulvo, Warning, "No se pudo escribir la partida en %s", *Ruta);
		return false;
	}
}
