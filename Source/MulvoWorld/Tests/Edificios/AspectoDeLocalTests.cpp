// How a premises front looks: its era from the year it was done up, the pharmacy's cross and the
// tobacconist's plate, the letting board of an empty front, the drawn variant and its two lines of name.
#include "Edificios/locales.h"
#include "Geo/azar.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(AspectoDeLocal, EraPlateVariantAndNames)
{
	struct Caso { TipoDeLocal Tipo; int32_t Ano; uint8_t Estado; uint8_t Clase, Epoca, Soporte, Pictograma; };
	const Caso Casos[] = {
		{6, 1959, 0, 0, 0, 0, uint8_t(ficha_de_tipo_de_local(6).clase & 0xff)},
		{6, 1960, 0, 0, 1, 0, uint8_t(ficha_de_tipo_de_local(6).clase & 0xff)},
		{6, 2012, 0, 0, 5, 0, uint8_t(ficha_de_tipo_de_local(6).clase & 0xff)},
		{9, 1990, 0, 0, 3, 1, 3},     // farmacia: the cross
		{10, 2005, 0, 0, 4, 2, 0x18}, // estanco: the plate
		{9, 1980, 1, 6, 2, 5, 0},     // an empty front: the letting board
	};
	for (const Caso& C : Casos)
	{
		Local L;
		crear_local(L, C.Tipo, C.Ano, 0x5eed + uint64_t(C.Ano), "Villaseca");
		L.estado = C.Estado;
		L.nombre = "Farmacia Ruiz", L.subtitulo = "desde 1959";
		AspectoDeLocal A;
		A.Texto = "antes";
		describir_entidad(A, L);
		EXPECT_EQ(A.Clase, C.Clase) << C.Ano;
		EXPECT_EQ(A.Epoca, C.Epoca) << C.Ano;
		EXPECT_EQ(A.Soporte, C.Soporte) << C.Ano;
		EXPECT_EQ(A.Pictograma, C.Pictograma) << C.Ano;
		EXPECT_EQ(A.Variante, C.Estado ? uint8_t(mezcla64(L.semilla ^ 5u) & 1u) : uint8_t(mezcla64(L.semilla ^ 0x51u) % 60u)) << C.Ano;
		EXPECT_EQ(A.Texto, "Farmacia Ruiz");
		EXPECT_EQ(A.Linea2, "desde 1959");
		EXPECT_EQ(A.AnchoPx, 256);
		EXPECT_EQ(A.AltoPx, 64);
	}
}
