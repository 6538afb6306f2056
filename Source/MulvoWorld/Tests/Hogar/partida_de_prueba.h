#pragma once
// Helpers of the save tests: a file's bytes and a save text without the lines that
// change at every write.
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

// The text without its save moment and its closing line.
inline std::string SinFirmaNiHora(const std::string& Texto)
{
	std::string R, L;
	std::istringstream S(Texto);
	while (std::getline(S, L))
		if (L.rfind("guardada=", 0) != 0 && L.rfind("fin=", 0) != 0) R += L + "\n";
	return R;
}

// Whether the text holds this whole line.
inline bool TieneLinea(const std::string& Texto, const std::string& Linea) { return ("\n" + Texto).find("\n" + Linea + "\n") != std::string::npos; }
