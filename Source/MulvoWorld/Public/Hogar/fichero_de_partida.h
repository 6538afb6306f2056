#pragma once
// Reading and writing a save file on disk: a refused file is never overwritten but
// moved aside, and a write that fails says where it could not write.
#include "CoreMinimal.h"
#include "Partida/texto_de_partida.h"

#include <string>

namespace mulvo::escena
{
	// Retenido: refused, to be set aside, but the rename failed, so the file is still at its path.
	enum class EstadoDelFichero : uint8_t { NoExiste, Rechazado, Retenido, Aceptado };

	// Reads the whole file into Texto and checks it into Comprobada (whose lines point into
	// Texto). With bApartar a refused file is moved beside as ".rechazada" and the log says
	// "No se pudo abrir la partida <path>: <reason>; queda aparte como <path>"; without it
	// (a named save) the file stays and the log says only why.
	// Aparte, when given, takes the path the file was moved to.
	EstadoDelFichero leer_fichero_de_partida(const FString& Ruta, std::string& Texto, PartidaComprobada& Comprobada, bool bApartar,
	                                         std::string* Aparte = nullptr);

	// Moves a refused save beside as ".rechazada" and logs why and where it went; false, logged
	// as "no se pudo apartar y se deja donde esta", when it could not be moved.
	// Aparte, when given, takes the path it went to (".rechazada", ".rechazada.2"...).
	bool apartar_y_anotar(const FString& Ruta, const char* Motivo, std::string* Aparte = nullptr);

	// Writes a save text durably (a temporary file beside it, then renamed over it); on failure logs the path and returns false.
	bool escribir_fichero_de_partida(const FString& Ruta, const std::string& Texto, bool bConBOM);

	// The same durable write done by a worker, for a save made in the middle of play (arriving at
	// a town, anything the player's tick saves): the disk's sync never holds the frame. Writes land in
	// the order they were asked for: one asked while another is under way is queued behind it (and
	// replaces a write of the same file still queued), and the writes and reads above wait for them
	// first. Its outcome is read later with resultado_de_partida_de_fondo.
	void escribir_fichero_de_partida_de_fondo(const FString& Ruta, std::string Texto, bool bConBOM);
	// Returns once no background write is under way (one no worker has begun runs here).
	void esperar_partida_de_fondo();
	// The background writes finished since the last call: 0 none, 1 all written, -1 one failed.
	int32_t resultado_de_partida_de_fondo();

	// While one lives, the running game's saves on this thread are written in the background.
	class FGuardadoDeFondo
	{
	public:
		FGuardadoDeFondo();
		~FGuardadoDeFondo();
		FGuardadoDeFondo(const FGuardadoDeFondo&) = delete;
		FGuardadoDeFondo& operator=(const FGuardadoDeFondo&) = delete;
		static bool Pedido();
	};

	// Posted to the player when the running game's file cannot be written.
	inline constexpr const char* AvisoDePartidaSinGuardar = "Partida sin guardar: no se pudo escribir el fichero de la partida";
	// Posted once when the running game's file is a refused save that could not be moved aside:
	// it is kept as it is and this run saves nothing over it.
	inline constexpr const char* AvisoDePartidaRetenida = "Partida sin guardar: la partida anterior no se pudo abrir y se conserva sin tocar";
}
