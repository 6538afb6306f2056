#include "Campo/permisos_de_finca.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(PermisosDeFincaTest, RulesInOrder)
{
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
	struct Caso { const Parcela* F; uint8_t Labor; bool ConSuerte; int32_t DiaDelAno; bool Permitido; int32_t Multa; const char* Texto; };
	const Caso Casos[] = {
		{&Calle, 5, false, 0, true, 0, ""},
		{&Propia, 0, false, 0, true, 0, "Es tuya."},
		{&Municipal, 6, false, 0, true, 0, "Quitar nieve se agradece en cualquier sitio."},
		{&Calle, 0, false, 0, false, 25000, "Es via publica: abrir calas o cortar arboles pide licencia del ayuntamiento."},
		{&Plaza, 2, false, 0, false, 10000, "Es de todos: el ayuntamiento no deja tocar la plaza."},
		{&Monte, 7, false, 0, true, 0, "Limpiar ramas del monte esta permitido a los vecinos."},
		{&Monte, 2, false, 0, false, 15000, "Monte comunal: no se cava ni se saca piedra."},
		{&Monte, 0, true, 50, true, 25000, "Tu suerte de lena del monte: te quedan arboles por talar."},
		{&Monte, 0, true, 100, false, 25000, "Monte comunal: la lena se corta de octubre a marzo, con suerte adjudicada."},
		{&Monte, 0, false, 50, false, 25000, "Monte comunal: para talar hace falta una suerte de lena del ayuntamiento."},
		{&Ajena, 0, false, 0, false, 15000, "No es tuya: pidele permiso al dueno o te puede denunciar."},
		{&Municipal, 2, false, 0, false, 8000, "Es del ayuntamiento: sin su permiso, nada."},
	};
	for (const Caso& C : Casos)
	{
		const PermisoDeFinca P = permiso_en_finca(*C.F, C.Labor, {}, C.ConSuerte ? Suerte : std::vector<SuerteDeLena>{}, 10, 2001, C.DiaDelAno);
		EXPECT_EQ(P.permitido, C.Permitido) << C.Texto;
		EXPECT_EQ(P.multa, C.Multa) << C.Texto;
		EXPECT_EQ(P.texto, C.Texto);
	}
	// The lot of the season that started last October, not one of two years back.
	EXPECT_TRUE(permiso_en_finca(Monte, 0, {}, {{500, 2000, 1}}, 10, 2001, 20).permitido);
	EXPECT_FALSE(permiso_en_finca(Monte, 0, {}, {{500, 1999, 1}}, 10, 2001, 20).permitido);
	EXPECT_FALSE(permiso_en_finca(Monte, 0, {}, {{500, 2000, 0}}, 10, 2001, 20).permitido);
	// The owner's leave holds to its last day.
	EXPECT_EQ(permiso_en_finca(Ajena, 0, Permiso, {}, 20, 2001, 0).texto, "Tienes permiso del dueno: la mitad de la lena es para el.");
	EXPECT_FALSE(permiso_en_finca(Ajena, 0, Permiso, {}, 21, 2001, 0).permitido);
	EXPECT_EQ(permiso_en_finca(Municipal, 3, {{500, 30, false}}, {}, 21, 2001, 0).texto, "Tienes permiso del dueno.");
}
