// The flat table of places by key the renderer empties and fills again each frame.
#include "../Private/Render/LugaresLibres.h"

#include <gtest/gtest.h>

#include <map>

// Filled round after round with other keys (some that differ only in their high bits, as the renderer's
// keys of objects made one after another do), it finds each key put in this round at the first place put
// under it, and none of an earlier round's: a place found from the frame before would name another record.
TEST(LugaresPorClaveTest, EachFillingFindsItsOwnKeysAtTheirFirstPlaceAndNoneOfTheLast)
{
	struct FRonda
	{
		int32 Claves;
		uint64 Paso; // between one key and the next
		uint64 Desde;
	};
	const FRonda Rondas[] = {
	    {10, 1, 1},                     // few keys, small table
	    {5000, 1ull << 32, 7},          // the same low bits
	    {3, 977, 1ull << 40},           // far fewer again: the large table emptied, not shrunk
	    {20000, 0x9E3779B97F4A7C15ull, 0}, // more than ever: made larger
	    {0, 1, 1},                      // none
	};
	FLugaresPorClave Tabla;
	EXPECT_EQ(Tabla.Buscar(1), -1) << "never filled";
	std::map<uint64, int32> Antes;
	for (const FRonda& R : Rondas)
	{
		SCOPED_TRACE(R.Claves);
		Tabla.Vaciar(R.Claves);
		std::map<uint64, int32> Ahora;
		for (int32 I = 0; I < R.Claves; ++I)
		{
			const uint64 K = R.Desde + uint64(I) * R.Paso;
			Tabla.Poner(K, I);
			Ahora.emplace(K, I);
			if (I % 3 == 0) Tabla.Poner(K, I + 1000000); // a second place under the same key is not the one found
		}
		for (const auto& [K, Lugar] : Ahora) ASSERT_EQ(Tabla.Buscar(K), Lugar) << K;
		for (const auto& [K, Lugar] : Antes)
			if (!Ahora.count(K)) { ASSERT_EQ(Tabla.Buscar(K), -1) << K; }
		Antes = std::move(Ahora);
	}
}
