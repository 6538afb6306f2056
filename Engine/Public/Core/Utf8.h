#pragma once
// Code points of UTF-8 text, for drawing and measuring it glyph by glyph.
#include "Core/Containers.h"

#include <string>

// A broken byte counts as one U+FFFD.
TArray<uint32> CodigosDe(const std::string& S);

// Characters (not bytes) of UTF-8 text: a continuation byte does not start one.
int32 NumeroDeCaracteres(const std::string& S);
// The first or the last N characters, never splitting one.
std::string PrimerosCaracteres(const std::string& S, int32 N);
std::string UltimosCaracteres(const std::string& S, int32 N);
