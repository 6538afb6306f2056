#pragma once
// The engine layer's core types in one include.
#include "Core/Types.h"
#include "Core/String.h"
#include "Core/Name.h"
#include "Core/Containers.h"
#include "Core/Math.h"
#include "Core/Log.h"
