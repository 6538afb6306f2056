/*
 * Ticks counting objects through TickObjects, which is handed no list of them, and checks that
 * inactive or destroyed ones are left out.
 */
#include "Framework/Tickable.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	struct FContador : FTickableGameObject
	{
		bool bActivo = true;
		int32 Veces = 0;
		std::unique_ptr<FContador>* Borrar = nullptr; // destroyed during its tick
		void Tick(float) override
		{
			++Veces;
			// Frees another object while the pass is still running; Borrar points to its owner, so
			// the test can see that become null.
			if (Borrar) Borrar->reset();
		}
		bool IsTickable() const override { return bActivo; }
	};
}

TEST(TickableTest, TicksOnlyWhileTickableAndNotOnceGone)
{
	FContador A;
	auto B = std::make_unique<FContador>();
	FContador* PB = B.get();
	FTickableGameObject::TickObjects(0.016f);
	EXPECT_EQ(A.Veces, 1);
	EXPECT_EQ(PB->Veces, 1);
	A.bActivo = false;
	FTickableGameObject::TickObjects(0.016f);
	EXPECT_EQ(A.Veces, 1);
	// One object destroying another during the pass: the destroyed one is skipped.
	A.bActivo = true;
	A.Borrar = &B;
	FTickableGameObject::TickObjects(0.016f);
	EXPECT_EQ(A.Veces, 2);
	EXPECT_EQ(B, nullptr);
	A.Borrar = nullptr;
	FTickableGameObject::TickObjects(0.016f);
	EXPECT_EQ(A.Veces, 3);
}
