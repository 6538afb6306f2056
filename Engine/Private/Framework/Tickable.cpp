/*
 * Objects enroll themselves on construction and leave on destruction, and TickObjects ticks those
 * that are willing.
 */
#include "Framework/Tickable.h"

#include <algorithm>
#include <vector>

namespace
{
	std::vector<FTickableGameObject*>& Registrados()
	{
		// Built on first use, so objects constructed during static initialization can already
		// register.
		static std::vector<FTickableGameObject*> L;
		return L;
	}
}

FTickableGameObject::FTickableGameObject() { Registrados().push_back(this); }

FTickableGameObject::~FTickableGameObject()
{
	auto& L = Registrados();
	L.erase(std::remove(L.begin(), L.end(), this), L.end());
}

void FTickableGameObject::TickObjects(float DeltaTime)
{
	// A copy, because a Tick may create objects; those wait for the next pass.
	const std::vector<FTickableGameObject*> Ahora = Registrados();
	for (FTickableGameObject* O : Ahora)
	{
		// Gone during this pass: skipped.
		const auto& L = Registrados();
		if (std::find(L.begin(), L.end(), O) == L.end()) continue;
		if (O->IsTickable()) O->Tick(DeltaTime);
	}
}
