#pragma once
// Helpers of the save tests: a file's bytes, a save text without the lines that change at
// every write, and a text closed as older versions of the game closed their saves.
#include "Core/Crc.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

inline std::string LeerFichero(const std::string& Ruta)
{
	std::ifstream F(Ruta, std::ios::binary);
	std::stringstream S;
	S << F.rdbuf();
	return S.str();
}

// A text of whole lines closed as saves of older versions were: "fin=<lines>,<CRC-32>",
// the number of lines before it and their CRC-32.
inline std::string ConCierreAntiguo(std::string Texto)
{
	long long Lineas = 0;
	for (char C : Texto) Lineas += C == '\n';
	char Fin[64];
	std::snprintf(Fin, sizeof(Fin), "fin=%lld,%u\n", Lineas, FCrc::Crc32(Texto.data(), Texto.size()));
	return Texto + Fin;
}

// The text without its save moment (and its check lines, or an older save's closing line).
inline std::string SinFirmaNiHora(const std::string& Texto)
{
	std::string R, L;
	std::istringstream S(Texto);
	while (std::getline(S, L))
		if (L.rfind("guardada=", 0) != 0 && L.rfind("fin=", 0) != 0 && L.rfind("comprobacion=", 0) != 0) R += L + "\n";
	return R;
}

// A written save without its check lines, as a file written or edited by hand: a test that
// changes a line of a written text and reads it back goes through this.
inline std::string SinComprobacion(const std::string& Texto)
{
	std::string R, L;
	std::istringstream S(Texto);
	while (std::getline(S, L))
		if (L.rfind("comprobacion=", 0) != 0) R += L + "\n";
	return R;
}

// Whether the text holds this whole line.
inline bool TieneLinea(const std::string& Texto, const std::string& Linea) { return ("\n" + Texto).find("\n" + Linea + "\n") != std::string::npos; }

// Whether a line of the text (lines broken at CR or LF) is an older save's closing line.
inline bool TieneLineaFin(const std::string& T)
{
	for (size_t I = 0; I < T.size();)
	{
		if (T.compare(I, 4, "fin=") == 0) return true;
		const size_t J = T.find_first_of("\r\n", I);
		if (J == std::string::npos) break;
		I = J + 1;
	}
	return false;
}
