#pragma once
// The player's small text files (settings, controls): read line by line so that one damaged
// line costs only itself, and a damaged file kept aside as it was.
#include "CoreMinimal.h"

#include <string>

namespace mulvo::escena
{
	// A line longer than MaximoDeLinea bytes is skipped whole without being held, and reading
	// stops once MaximoDeTexto bytes are kept. False when the file is missing or cannot be read.
	struct LecturaDeFicheroDeTexto
	{
		std::string Texto;
		int32_t LineasLargas = 0;  // skipped for their length
		bool Cortado = false;      // the last line has no line feed: the file was cut short
		bool Truncado = false;     // more than MaximoDeTexto bytes: the rest was not read
		bool NoEsFichero = false;  // something else stands at the path (a named pipe, a folder): refused unopened
		bool Danado() const { return LineasLargas > 0 || Cortado || Truncado; }
	};
	// Whether something that is not a regular file stands at the path (opening a named pipe would wait for ever).
	bool hay_algo_que_no_es_fichero(const std::string& Ruta);
	bool leer_fichero_de_texto(const FString& Ruta, size_t MaximoDeLinea, size_t MaximoDeTexto, LecturaDeFicheroDeTexto& Lectura);

	// Keeps a copy of a damaged file (up to 16 MiB) beside it as "<path>.rechazada" (".2", ".3"...
	// when taken by another), unless one of those already holds the same bytes; the file itself
	// stays. Returns the copy's path (the existing one when the same), empty when none was made.
	std::string copiar_aparte_rechazado(const std::string& Ruta);

	// Whether the controls file read at the start was refused in part: until the player changes
	// something, nothing else (a hint seen) writes over it.
	bool& controles_rehusados();

	// Told in the game when a write of the settings or the controls fails, as a failed save is.
	inline constexpr const char* AvisoDeAjustesSinGuardar = "Ajustes sin guardar: no se pudo escribir el fichero de los ajustes";
	inline constexpr const char* AvisoDeControlesSinGuardar = "Controles sin guardar: no se pudo escribir el fichero de los controles";
	// A write made by a worker that failed: noted there, told by the game thread's next frame (true once).
	void anotar_controles_sin_guardar();
	bool sacar_controles_sin_guardar();
}
