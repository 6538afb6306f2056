#include "Core/String.h"
#include "Core/Containers.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mulvo::texto
{
	char Minuscula(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }
	static char Mayuscula(char C) { return (C >= 'a' && C <= 'z') ? char(C - 'a' + 'A') : C; }
	bool EsBlanco(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; }

	std::string Minusculas(std::string_view S)
	{
		std::string R(S);
		for (char& C : R) C = Minuscula(C);
		return R;
	}

	bool IgualesSinMayusculas(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size()) return false;
		for (size_t I = 0; I < A.size(); ++I)
			if (Minuscula(A[I]) != Minuscula(B[I])) return false;
		return true;
	}

	std::string_view SinBlancos(std::string_view S)
	{
		size_t A = 0, B = S.size();
		while (A < B && EsBlanco(S[A])) ++A;
		while (B > A && EsBlanco(S[B - 1])) --B;
		return S.substr(A, B - A);
	}

	static std::string Mayusculas(std::string_view S)
	{
		std::string R(S);
		for (char& C : R) C = Mayuscula(C);
		return R;
	}
}

using namespace mulvo::texto;

FString FString::VPrintf(const char* Formato, va_list Args)
{
	va_list Copia;
	va_copy(Copia, Args);
	char Pila[512];
	int N = std::vsnprintf(Pila, sizeof(Pila), Formato, Copia);
	va_end(Copia);
	if (N < 0) return FString();
	if (size_t(N) < sizeof(Pila)) return FString(std::string(Pila, size_t(N)));
	std::string Grande(size_t(N) + 1, '\0');
	std::vsnprintf(Grande.data(), Grande.size(), Formato, Args);
	Grande.resize(size_t(N));
	return FString(std::move(Grande));
}

FString FString::Printf(const char* Formato, ...)
{
	va_list Args;
	va_start(Args, Formato);
	FString R = VPrintf(Formato, Args);
	va_end(Args);
	return R;
}

FString FString::FromInt(int64 Valor) { return FString(std::to_string(Valor)); }

FString FString::SanitizeFloat(double Valor)
{
	if (std::isnan(Valor)) return FString("nan");
	if (std::isinf(Valor)) return FString(Valor > 0 ? "inf" : "-inf");
	char Buf[64];
	// Shortest round-trip text of the float value.
	auto R = std::to_chars(Buf, Buf + sizeof(Buf), float(Valor));
	std::string S(Buf, R.ptr);
	if (S.find_first_of(".e") == std::string::npos) S += ".0";
	return FString(std::move(S));
}

FString FString::Join(const TArray<FString>& Partes, const char* Separador)
{
	std::string R;
	for (int32 I = 0; I < Partes.Num(); ++I)
	{
		if (I) R += Separador;
		R += Partes[I].Utf8();
	}
	return FString(std::move(R));
}

bool FString::Equals(const FString& O, ESearchCase Caso) const
{
	return Caso == ESearchCase::CaseSensitive ? Datos == O.Datos : IgualesSinMayusculas(Datos, O.Datos);
}

bool FString::StartsWith(const FString& P, ESearchCase Caso) const
{
	if (P.Datos.size() > Datos.size()) return false;
	std::string_view Cabeza(Datos.data(), P.Datos.size());
	return Caso == ESearchCase::CaseSensitive ? Cabeza == P.Datos : IgualesSinMayusculas(Cabeza, P.Datos);
}

bool FString::EndsWith(const FString& S, ESearchCase Caso) const
{
	if (S.Datos.size() > Datos.size()) return false;
	std::string_view Cola(Datos.data() + Datos.size() - S.Datos.size(), S.Datos.size());
	return Caso == ESearchCase::CaseSensitive ? Cola == S.Datos : IgualesSinMayusculas(Cola, S.Datos);
}

int32 FString::Find(const FString& Sub, ESearchCase Caso, ESearchDir Dir) const
{
	const bool Exacto = Caso == ESearchCase::CaseSensitive;
	const std::string Pajar = Exacto ? Datos : Minusculas(Datos);
	const std::string Aguja = Exacto ? Sub.Datos : Minusculas(Sub.Datos);
	size_t P = Dir == ESearchDir::FromStart ? Pajar.find(Aguja) : Pajar.rfind(Aguja);
	return P == std::string::npos ? INDEX_NONE : int32(P);
}

bool FString::Contains(const FString& Sub, ESearchCase Caso) const { return Find(Sub, Caso) != INDEX_NONE; }

FString FString::ToLower() const { return FString(Minusculas(Datos)); }
FString FString::ToUpper() const { return FString(Mayusculas(Datos)); }

FString FString::TrimStart() const
{
	size_t A = 0;
	while (A < Datos.size() && EsBlanco(Datos[A])) ++A;
	return FString(Datos.substr(A));
}

FString FString::TrimEnd() const
{
	size_t B = Datos.size();
	while (B > 0 && EsBlanco(Datos[B - 1])) --B;
	return FString(Datos.substr(0, B));
}

FString FString::TrimStartAndEnd() const { return FString(std::string(SinBlancos(Datos))); }

FString FString::Left(int32 N) const { return FString(Datos.substr(0, size_t(std::max(0, std::min(N, Len()))))); }

FString FString::Right(int32 N) const
{
	N = std::max(0, std::min(N, Len()));
	return FString(Datos.substr(Datos.size() - size_t(N)));
}

FString FString::Mid(int32 Inicio, int32 N) const
{
	Inicio = std::max(0, std::min(Inicio, Len()));
	N = std::max(0, std::min(N, Len() - Inicio));
	return FString(Datos.substr(size_t(Inicio), size_t(N)));
}

FString FString::Replace(const char* De, const char* A) const
{
	std::string D(De), R;
	if (D.empty()) return *this;
	size_t P = 0;
	for (;;)
	{
		size_t Q = Datos.find(D, P);
		if (Q == std::string::npos) break;
		R.append(Datos, P, Q - P);
		R += A;
		P = Q + D.size();
	}
	R.append(Datos, P);
	return FString(std::move(R));
}

int32 FString::ParseIntoArrayWS(TArray<FString>& Partes) const
{
	Partes.Reset();
	size_t I = 0;
	while (I < Datos.size())
	{
		while (I < Datos.size() && EsBlanco(Datos[I])) ++I;
		size_t J = I;
		while (J < Datos.size() && !EsBlanco(Datos[J])) ++J;
		if (J > I) Partes.Add(FString(Datos.substr(I, J - I)));
		I = J;
	}
	return Partes.Num();
}

int32 FString::ParseIntoArray(TArray<FString>& Partes, const char* Separador, bool bCullEmpty) const
{
	Partes.Reset();
	std::string Sep(Separador);
	if (Sep.empty()) { Partes.Add(*this); return 1; }
	size_t P = 0;
	for (;;)
	{
		size_t Q = Datos.find(Sep, P);
		std::string Trozo = Datos.substr(P, Q == std::string::npos ? std::string::npos : Q - P);
		if (!bCullEmpty || !Trozo.empty()) Partes.Add(FString(Trozo));
		if (Q == std::string::npos) break;
		P = Q + Sep.size();
	}
	return Partes.Num();
}

// --- number conversions ---

int64 FCString::Atoi64(const char* S)
{
	if (!S) return 0;
	errno = 0;
	long long V = std::strtoll(S, nullptr, 10); // saturates at the limits on overflow
	return int64(V);
}

int32 FCString::Atoi(const char* S)
{
	int64 V = Atoi64(S);
	if (V > INT32_MAX) return INT32_MAX;
	if (V < INT32_MIN) return INT32_MIN;
	return int32(V);
}

uint64 FCString::Strtoui64(const char* S)
{
	if (!S) return 0;
	const char* P = S;
	while (EsBlanco(*P)) ++P;
	if (*P == '-') return 0; // a negative identifier means none, not a wrapped huge number
	errno = 0;
	unsigned long long V = std::strtoull(P, nullptr, 10);
	return uint64(V);
}

double FCString::Atod(const char* S)
{
	if (!S) return 0.0;
	return std::strtod(S, nullptr);
}

bool FCString::IsNumeric(const char* S)
{
	if (!S || !*S) return false;
	const char* P = S;
	if (*P == '+' || *P == '-') ++P;
	bool Digito = false, Punto = false;
	for (; *P; ++P)
	{
		if (*P >= '0' && *P <= '9') Digito = true;
		else if (*P == '.' && !Punto) Punto = true;
		else return false;
	}
	return Digito;
}
