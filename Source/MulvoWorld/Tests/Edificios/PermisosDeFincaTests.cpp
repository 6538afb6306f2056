/*
 * Checks the answer a player gets for a piece of field work on a parcel: allowed or not, the fine,
 * and the sentence shown. The table fixes one answer per mix of land use, owner, work, firewood
 * lot and day of the year. The single checks after it pin the limits in time, for lots by season
 * and for leave by its last day.
 */
#include "Campo/permisos_de_finca.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(PermisosDeFincaTest, RulesInOrder)
{
	// Parcels built here carry id 500, the same id that the lots and permits below name.
	const auto finca = [](UsoDelSuelo Uso, ClaseDeDueno Dueno) {
		Parcela P;
		P.Id = 500;
		P.Uso = Uso;
		P.Dueno = Dueno;
		return P;
	};
	const Parcela Propia = finca(UsoLaborDeSecano, DuenoJugador), Calle = finca(UsoViaPublica, DuenoAyuntamiento),
	              Plaza = finca(UsoPlazaPublica, DuenoAyuntamiento), Monte = finca(UsoMonte, DuenoComunal),
	              Ajena = finca(UsoLaborDeSecano, DuenoParticular), Municipal = finca(UsoPastos, DuenoAyuntamiento);
	const std::vector<SuerteDeLena> Suerte = {{500, 2000, 3}};
	const std::vector<PermisoDeSuelo> Permiso = {{500, 20, true}};
	struct Caso { const Parcela* F; LaborDeCampo Labor; bool ConSuerte; int32_t DiaDelAno; bool Permitido; int32_t Multa; const char* Texto; };
	const Caso Casos[] = {
		{&Calle, LaborAcarrear, false, 0, true, 0, ""},
		{&Propia, LaborTalar, false, 0, true, 0, "Es tuya."},
		{&Municipal, LaborQuitarNieve, false, 0, true, 0, "Quitar nieve se agradece en cualquier sitio."},
		{&Calle, LaborTalar, false, 0, false, 25000, "Es via publica: abrir calas o cortar arboles pide licencia del ayuntamiento."},
		{&Plaza, LaborCavar, false, 0, false, 10000, "Es de todos: el ayuntamiento no deja tocar la plaza."},
		{&Monte, LaborDesbrozar, false, 0, true, 0, "Limpiar ramas del monte esta permitido a los vecinos."},
		{&Monte, LaborCavar, false, 0, false, 15000, "Monte comunal: no se cava ni se saca piedra."},
		{&Monte, LaborTalar, true, 50, true, 25000, "Tu suerte de lena del monte: te quedan arboles por talar."},
		{&Monte, LaborTalar, true, 100, false, 25000, "Monte comunal: la lena se corta de octubre a marzo, con suerte adjudicada."},
		{&Monte, LaborTalar, false, 50, false, 25000, "Monte comunal: para talar hace falta una suerte de lena del ayuntamiento."},
		{&Ajena, LaborTalar, false, 0, false, 15000, "No es tuya: pidele permiso al dueno o te puede denunciar."},
		{&Municipal, LaborCavar, false, 0, false, 8000, "Es del ayuntamiento: sin su permiso, nada."},
	};
	for (const Caso& C : Casos)
	{
		// The day stays at 10 and the year at 2001, so DiaDelAno alone moves through the season:
		// 50 falls between October and March, 100 does not. The fine is compared for allowed work
		// too; felling with a valid lot still reports 25000.
		const PermisoDeFinca P = permiso_en_finca(*C.F, C.Labor, {}, C.ConSuerte ? Suerte : std::vector<SuerteDeLena>{}, 10, 2001, C.DiaDelAno);
		EXPECT_EQ(P.permitido, C.Permitido) << C.Texto;
		EXPECT_EQ(P.multa, C.Multa) << C.Texto;
		EXPECT_EQ(P.texto, C.Texto);
	}
	// The lot of the season that started last October, not one of two years back.
	EXPECT_TRUE(permiso_en_finca(Monte, LaborTalar, {}, {{500, 2000, 1}}, 10, 2001, 20).permitido);
	EXPECT_FALSE(permiso_en_finca(Monte, LaborTalar, {}, {{500, 1999, 1}}, 10, 2001, 20).permitido);
	// A lot with no trees left gives no right to fell, even in season.
	EXPECT_FALSE(permiso_en_finca(Monte, LaborTalar, {}, {{500, 2000, 0}}, 10, 2001, 20).permitido);
	// The owner's leave holds to its last day.
	EXPECT_EQ(permiso_en_finca(Ajena, LaborTalar, Permiso, {}, 20, 2001, 0).texto, "Tienes permiso del dueno: la mitad de la lena es para el.");
	EXPECT_FALSE(permiso_en_finca(Ajena, LaborTalar, Permiso, {}, 21, 2001, 0).permitido);
	// This leave lasts to day 30 and its flag is false, so the sentence drops the owner's half of
	// the wood.
	EXPECT_EQ(permiso_en_finca(Municipal, LaborPicar, {{500, 30, false}}, {}, 21, 2001, 0).texto, "Tienes permiso del dueno.");
}
