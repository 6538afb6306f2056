#pragma once
// Code points of UTF-8 text, for drawing and measuring it glyph by glyph.
#include "Core/Containers.h"

#include <string>

// A broken byte counts as one U+FFFD.
TArray<uint32> CodigosDe(const std::string& S);
