#pragma once
// The framing of the save text: the tag line, two check lines, then "key=value" lines, checked
// before the reader applies anything so that a cut or damaged file is refused. Also the field
// readers and the set-aside of a refused file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	inline constexpr std::string_view EtiquetaDePartida = "mulvo.save.v2";

	// Whole seconds from 1970-01-01 00:00 UTC to now (the system clock), truncated.
	int64_t segundos_utc_desde_1970();

	enum class MotivoDeRechazo : uint8_t
	{
		Ninguno,
		Vacio,      // no bytes, or only blanks
		Ajeno,      // the first line is not a save tag
		Antiguo,    // a save tag of another version
		Cortado,    // fewer lines than its check counts
		Danado,     // a check (or an older save's closing "fin=" line) that does not match what it covers
		NoSeLee,    // the file is there but cannot be read
		NoEsFichero, // a named pipe or another thing that is not a regular file stands at the path
	};
	// The player-facing reason, e.g. "el fichero esta cortado".
	const char* texto_del_rechazo(MotivoDeRechazo Motivo);

	struct PartidaComprobada
	{
		MotivoDeRechazo Motivo = MotivoDeRechazo::Vacio;
		bool Valida() const { return Motivo == MotivoDeRechazo::Ninguno; }
		// The non-empty lines after the tag, without an older save's closing line (views into the text).
		std::vector<std::string_view> Lineas;
	};
	// The writer's text with its two check lines put right after the tag: each is
	// "comprobacion=<line feeds after it>,<CRC-32 of every byte after it>", the first covering
	// the second too. A reader that does not know the key passes over them.
	std::string con_comprobacion(std::string_view Texto);
	// Whether the check lines right after a text's first line (as con_comprobacion writes them) match
	// what follows them; true with none (a file written by hand). bConComprobacion says whether it had any.
	bool texto_comprobado(std::string_view Texto, bool& bConComprobacion);

	// Checks a whole file's bytes (a leading byte-order mark is skipped). Lines break at
	// CR LF, CR or LF; empty lines are dropped. The tag is compared over its 13 characters
	// without regard to ASCII case. Each check line right after the tag must match the bytes
	// after it (an editor's CR LF taken as LF); a check line anywhere else is damage. A file
	// with no check (written by hand, or by an older build) is taken as it is. Saves of older
	// versions end with the line "fin=<lines before it>,<their CRC-32>"; when the last line is
	// one, it must match what precedes it, and a "fin" line anywhere else is damage. Lineas
	// leaves out the check and closing lines.
	PartidaComprobada comprobar_partida(std::string_view Texto);

	// The tag test of the slot list and of the reader's first line (13 characters, ASCII case ignored when asked).
	bool empieza_por_etiqueta(std::string_view Linea, bool bSinMayusculas);

	// Appends one printf-formatted line and its line feed (a line is cut at 511 bytes).
	void anadir_linea(std::string& Texto, const char* Formato, ...) __attribute__((format(printf, 2, 3)));

	// "key=value" split at the first "="; false for a line without one.
	bool partir_linea(std::string_view Linea, std::string_view& Clave, std::string_view& Valor);
	// Whole-length comparison ignoring ASCII case.
	bool misma_clave(std::string_view Clave, std::string_view Nombre);
	// Fields split at ","; empty fields are dropped (1,,2 has two).
	std::vector<std::string_view> campos_de_valor(std::string_view Valor);

	// Standard decimal readings: blanks skipped, optional sign, digits to the first other
	// character; no digit gives 0; out of range gives the nearest limit.
	int32_t leer_campo_int32(std::string_view Texto);
	int64_t leer_campo_int64(std::string_view Texto);
	// Unsigned: a leading "-" negates modulo 2^64; uint32 is the low 32 bits.
	uint64_t leer_campo_uint64(std::string_view Texto);
	inline uint32_t leer_campo_uint32(std::string_view Texto) { return uint32_t(leer_campo_uint64(Texto)); }
	inline uint8_t leer_campo_uint8(std::string_view Texto) { return uint8_t(leer_campo_int32(Texto)); }
	inline bool leer_campo_bool(std::string_view Texto) { return leer_campo_int32(Texto) != 0; }
	// No number gives 0.
	double leer_campo_real(std::string_view Texto);

	// A text inside a multi-field section line: ",", CR, LF and other control characters
	// become blanks, so the line keeps its fields and stays one line.
	std::string texto_de_seccion(std::string_view Texto);
	// A name read from a file with printable bytes only: control bytes (below 32, and 127) and
	// bytes that are not part of a whole UTF-8 character are dropped.
	std::string texto_imprimible(std::string_view Texto);

	// Whether the whole UTF-8 character at I (L bytes) is a control or an invisible format character:
	// C1 controls, zero-width and direction marks, embeddings, overrides and isolates, line and paragraph
	// separators, the byte-order mark. Such a character would turn a name around or hide it.
	bool es_caracter_de_control(std::string_view Texto, size_t I, size_t L);
	// The hour of day with four decimals, truncated (23.99995 stays in its day as 23.9999).
	std::string hora_de_partida(double Hora);

	// Moves a refused file aside as "<path>.rechazada" (".rechazada.2", ".3"... when taken)
	// and returns the new path; empty when it could not be moved.
	std::string apartar_partida_rechazada(const std::string& Ruta);
}
