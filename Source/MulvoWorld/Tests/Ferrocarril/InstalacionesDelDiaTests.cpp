#include "Municipios/instalaciones_del_dia.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(InstalacionesDelDia, SummerSeasonAndOpeningsFollowTheDayAndTheTown)
{
	OcioDelMunicipio Pueblo;
	Pueblo.id = 77;
	Pueblo.habitantes = 250; // too small for any sports place
	struct Caso
	{
		int32_t Dia;
		uint8_t Verano;
	};
	for (const Caso C : {Caso{0, 1}, Caso{50, 0}, Caso{324, 1}, Caso{408, 0}})
		EXPECT_EQ(instalaciones_del_dia(Pueblo, C.Dia)[6], C.Verano) << C.Dia;
	for (int I = 0; I < 5; ++I) EXPECT_EQ(instalaciones_del_dia(Pueblo, 3000)[size_t(I)], 0) << I;

	// A large town has its pitch, and keeps it.
	OcioDelMunicipio Ciudad = Pueblo;
	Ciudad.habitantes = 20000;
	EXPECT_EQ(instalaciones_del_dia(Ciudad, 3000)[0], 1);
	EXPECT_EQ(instalaciones_del_dia(Ciudad, 6000)[0], 1);
	// The artificial turf comes by 2012 at the latest and never before 2004.
	EXPECT_EQ(instalaciones_del_dia(Ciudad, 2500)[5], 0);  // 2003
	EXPECT_EQ(instalaciones_del_dia(Ciudad, 5900)[5], 1);  // 2012
}
