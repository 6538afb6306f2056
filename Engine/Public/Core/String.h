#pragma once
// FString: a UTF-8 string with the engine's operations. FCString: the C
// number conversions the console and the game read their arguments with.
#include "Core/Types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

template <typename T> class TArray;

class FString
{
public:
	FString() = default;
	FString(const char* S) : Datos(S ? S : "") {}
	FString(std::string S) : Datos(std::move(S)) {}
	FString(std::string_view S) : Datos(S) {}
	FString(int32 Cuenta, const char* S) : Datos(S ? std::string(S, size_t(Cuenta < 0 ? 0 : Cuenta)) : std::string()) {}

	static FString Printf(const char* Formato, ...) __attribute__((format(printf, 1, 2)));
	static FString VPrintf(const char* Formato, va_list Args);
	static FString FromInt(int64 Valor);
	// Shortest text that reads back as the same float, always with a decimal point ("60.0", "6.5").
	static FString SanitizeFloat(double Valor);
	static FString Join(const TArray<FString>& Partes, const char* Separador);

	const char* operator*() const { return Datos.c_str(); }
	const std::string& Utf8() const { return Datos; }
	std::string& Utf8Mutable() { return Datos; }

	int32 Len() const { return int32(Datos.size()); }
	bool IsEmpty() const { return Datos.empty(); }
	void Empty() { Datos.clear(); }
	void Reset() { Datos.clear(); }
	char operator[](int32 I) const { return Datos[size_t(I)]; }

	FString& operator+=(const FString& O) { Datos += O.Datos; return *this; }
	FString& operator+=(const char* O) { Datos += O ? O : ""; return *this; }
	FString& operator+=(char C) { Datos += C; return *this; }
	FString& AppendChar(char C) { Datos += C; return *this; }
	FString& Append(const FString& O) { Datos += O.Datos; return *this; }
	friend FString operator+(FString A, const FString& B) { A += B; return A; }
	friend FString operator+(FString A, const char* B) { A += B; return A; }
	friend FString operator+(const char* A, const FString& B) { return FString(A) += B; }

	friend bool operator==(const FString& A, const FString& B) { return A.Datos == B.Datos; }
	friend bool operator==(const FString& A, const char* B) { return A.Datos == (B ? B : ""); }
	friend std::strong_ordering operator<=>(const FString& A, const FString& B) { return A.Datos <=> B.Datos; }

	bool Equals(const FString& O, ESearchCase Caso = ESearchCase::CaseSensitive) const;
	bool StartsWith(const FString& Prefijo, ESearchCase Caso = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Sufijo, ESearchCase Caso = ESearchCase::IgnoreCase) const;
	bool Contains(const FString& Sub, ESearchCase Caso = ESearchCase::IgnoreCase) const;
	int32 Find(const FString& Sub, ESearchCase Caso = ESearchCase::IgnoreCase, ESearchDir Dir = ESearchDir::FromStart) const;

	FString ToLower() const; // ASCII only; other bytes are kept as they are
	FString ToUpper() const;
	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	FString Left(int32 N) const;
	FString Right(int32 N) const;
	FString Mid(int32 Inicio, int32 N = 0x7fffffff) const;
	FString Replace(const char* De, const char* A) const;

	// Splits at runs of blanks (spaces, tabs, line ends); returns the number of parts.
	int32 ParseIntoArrayWS(TArray<FString>& Partes) const;
	// Splits at a separator; empty parts are dropped when bCullEmpty.
	int32 ParseIntoArray(TArray<FString>& Partes, const char* Separador, bool bCullEmpty = true) const;

private:
	std::string Datos;
};

// The conversions of the C library as the console reads its arguments: leading
// blanks, an optional sign, digits up to the first other character; no digits read 0.
// Integers out of range are clamped to the type's limits instead of wrapping.
struct FCString
{
	static int32 Atoi(const char* S);
	static int64 Atoi64(const char* S);
	static uint64 Strtoui64(const char* S);
	static double Atod(const char* S);
	static float Atof(const char* S) { return float(Atod(S)); }
	static bool IsNumeric(const char* S);
};

// ASCII helpers shared by the console and the game.
namespace mulvo::texto
{
	char Minuscula(char C);
	std::string Minusculas(std::string_view S);
	bool IgualesSinMayusculas(std::string_view A, std::string_view B);
	std::string_view SinBlancos(std::string_view S); // trims spaces, tabs and line ends at both ends
	bool EsBlanco(char C);
}
