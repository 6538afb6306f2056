/*
 * Checks who may do what with goods and with land. RegistroDeBienes holds goods that refer to each
 * other by id, and its changes answer with a code and a text, both empty on success.
 * permiso_en_finca works from its arguments alone and answers with leave, fine and reason. Both
 * apply their rules in a fixed order, so the tables are built to reach one refusal at a time.
 * Within a registry test the rows act on one shared registry, so an earlier success shapes the
 * later ones.
 */
#include "Edificios/permisos_de_finca.h"
#include "Manos/registro_de_bienes.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The defaults leave the good loose: MontadoEn 0 means not mounted.
	Bien bien(uint64_t Id, uint32_t Tipo, uint64_t Propietario, uint64_t MontadoEn = 0, uint32_t Ranura = 0)
	{
		Bien B;
		B.Id = Id;
		B.Tipo = Tipo;
		B.Propietario = Propietario;
		B.MontadoEn = MontadoEn;
		B.Ranura = Ranura;
		return B;
	}

	// The player's car (1) with a wheel (2) on slot 3 and a loose seat (3); the family's bike (4).
	RegistroDeBienes registro()
	{
		RegistroDeBienes R;
		R.Semilla = 99;
		// New goods are numbered from here, clear of ids 1 to 4; LocksAndKeys expects its key to
		// be number 10.
		R.SiguienteId = 10;
		R.Bienes = {bien(1, 1, 1), bien(2, 2, 1, 1, 3), bien(3, 2, 1), bien(4, 1, 2)};
		return R;
	}

	// Joins code and text so that one comparison checks both; a success reads as a lone bar.
	std::string codigo(const ResultadoDeMutacion& M) { return std::string(M.Codigo) + "|" + std::string(M.Texto); }
}

TEST(DerechosTest, Delegations)
{
	RegistroDeBienes R = registro();
	struct Caso { uint64_t Actor, Entidad, A; uint32_t Derechos; int32_t Caduca; const char* Esperado; };
	// Today is 10 in each row: expiry 10 is refused, 11 is accepted and -1 sets no end. The row
	// without a recipient uses 11 to get past the expiry check.
	const Caso Casos[] = {
		{1, 0, 2, 1, -1, "mutacion_malformada|falta el identificador"},
		{1, 77, 2, 1, -1, "entidad_inexistente|no existe"},
		{2, 1, 2, 1, -1, "sin_permiso|solo el propietario delega"},
		{1, 1, 2, 0, -1, "derechos_invalidos|derechos que no se pueden delegar"},
		{1, 1, 2, 8, -1, "derechos_invalidos|derechos que no se pueden delegar"},
		{1, 1, 2, 1, 10, "caducidad_invalida|la delegacion ya habria caducado"},
		{1, 1, 0, 1, 11, "destinatario_desconocido|falta a quien"},
		{1, 1, 2, 1, 11, "|"},
		{1, 1, 2, 255, -1, "|"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(codigo(R.Delegar(C.Actor, C.Entidad, C.A, C.Derechos, C.Caduca, 10)), C.Esperado) << C.Entidad << " " << C.Derechos;
	// The second delegation to the family replaced the first.
	ASSERT_EQ(R.Buscar(1)->Permisos.size(), 1u);
	// The replacement is whole: nothing is kept of the earlier grant of right 1 until day 11.
	EXPECT_EQ(R.Buscar(1)->Permisos[0], (Permiso{2, 255, -1}));
	R.Buscar(3)->Borrado = true;
	EXPECT_EQ(codigo(R.Delegar(1, 3, 2, 1, -1, 10)), "entidad_borrada|esta borrada");
}

TEST(DerechosTest, MountingAndUnmounting)
{
	RegistroDeBienes R = registro();
	// The family with a use-only right cannot unmount; with a mount right ending today, not today.
	R.Delegar(1, 2, 2, 1, -1, 10);
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 10)), "sin_permiso|no tienes derecho a desmontarla");
	// Right 4 covers mounting. The expiry day itself is excluded, so with 11 the grant works on
	// day 10 and not on day 11. The refusal is tried first because the success takes the wheel
	// off.
	R.Delegar(1, 2, 2, 4, 11, 10);
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 11)), "sin_permiso|no tienes derecho a desmontarla");
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 10)), "|");
	EXPECT_EQ(R.Buscar(2)->MontadoEn, 0u);
	EXPECT_EQ(codigo(R.Desmontar(1, 2, 10)), "montaje_invalido|la pieza no esta montada");

	// Puts the wheel back in slot 3 of the car; the rows about a mounted piece, a loop and a taken
	// slot depend on it.
	R.Montar(1, 2, 1, 3, 10);
	struct Caso { uint64_t Actor, Pieza, Cosa; uint32_t Ranura; const char* Esperado; };
	const Caso Casos[] = {
		{1, 3, 4, 0, "sin_permiso|montar en lo de otro sin permiso es robar al reves"},
		{1, 3, 3, 0, "montaje_invalido|una entidad no se puede montar en si misma"},
		{1, 2, 3, 0, "montaje_invalido|la pieza ya esta montada"},
		{1, 1, 2, 0, "montaje_invalido|cerraria un ciclo"},
		{1, 3, 1, 3, "montaje_invalido|la ranura ya la ocupa otra pieza: hay que desmontarla antes"},
		{1, 3, 1, 4, "|"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(codigo(R.Montar(C.Actor, C.Pieza, C.Cosa, C.Ranura, 10)), C.Esperado) << C.Pieza << " on " << C.Cosa;
	// Wheel 2 is in slot 3 and, after the last row, seat 3 is in slot 4.
	EXPECT_EQ(R.PiezasMontadasEn(1), 2);

	// A deleted piece in the slot does not block it; a chain deeper than one level cannot close a loop.
	R.Buscar(2)->Borrado = true;
	R.Bienes.push_back(bien(5, 2, 1));
	EXPECT_EQ(codigo(R.Montar(1, 5, 1, 3, 10)), "|");
	R.Bienes.push_back(bien(6, 2, 1));
	EXPECT_EQ(codigo(R.Montar(1, 6, 5, 0, 10)), "|");
	R.Desmontar(1, 1, 10);
	// Piece 6 sits on 5 and 5 on the car, so the loop is found only by following the chain up from
	// 6, not by looking at its direct parent.
	EXPECT_EQ(codigo(R.Montar(1, 1, 6, 0, 10)), "montaje_invalido|cerraria un ciclo");
	EXPECT_EQ(R.Buscar(1)->MontadoEn, 0u);
}

TEST(DerechosTest, LocksAndKeys)
{
	RegistroDeBienes R = registro();
	uint64_t Llave = 0;
	EXPECT_EQ(codigo(R.InstalarCerradura(2, 1, Llave)), "sin_permiso|solo el propietario instala cerraduras");
	EXPECT_EQ(codigo(R.InstalarCerradura(1, 1, Llave)), "|");
	EXPECT_EQ(Llave, 10u);
	EXPECT_EQ(codigo(R.InstalarCerradura(1, 1, Llave)), "cerradura_existente|ya tiene cerradura; usa rekey");
	// A refusal resets the output to 0, so the id of the earlier key does not linger in Llave.
	EXPECT_EQ(Llave, 0u);
	const std::vector<const Bien*> L = R.LlavesDe(1, 1);
	ASSERT_EQ(L.size(), 1u);
	// The key is a good of its own, and its cut has to equal the one worked out for the car. A
	// different second number gives a different cut.
	EXPECT_EQ(L[0]->Corte, R.CorteDeLlave(1, 1));
	EXPECT_NE(R.CorteDeLlave(1, 1), R.CorteDeLlave(1, 2));
	EXPECT_TRUE(R.LlavesDe(2, 1).empty());
}

TEST(PermisosDeFincaTest, RulesInOrder)
{
	const auto finca = [](UsoDelSuelo Uso, ClaseDeDueno Dueno) {
		Parcela P;
		// Every parcel built here shares id 500, so the lot and the leave below match whichever
		// parcel a row uses.
		P.Id = 500;
		P.Uso = Uso;
		P.Dueno = Dueno;
		return P;
	};
	const Parcela Propia = finca(UsoLaborDeSecano, DuenoJugador), Calle = finca(UsoViaPublica, DuenoAyuntamiento),
	              Plaza = finca(UsoPlazaPublica, DuenoAyuntamiento), Monte = finca(UsoMonte, DuenoComunal),
	              Ajena = finca(UsoLaborDeSecano, DuenoParticular), Municipal = finca(UsoPastos, DuenoAyuntamiento);
	// The fields are parcel, year in which the season began and trees left.
	const std::vector<SuerteDeLena> Suerte = {{500, 2000, 3}};
	// The fields are parcel, last day of the leave and whether half the wood goes to the owner.
	const std::vector<PermisoDeSuelo> Permiso = {{500, 20, true}};
	struct Caso { const Parcela* F; uint8_t Labor; bool ConSuerte; int32_t DiaDelAno; bool Permitido; int32_t Multa; const char* Texto; };
	// The rows show the order of the rules: work 5 passes on the street and 6 on municipal land,
	// where other work is fined. Leave and fine are separate answers: the row with a wood lot in
	// season is allowed and still carries 25000.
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
		// Today is 10 and the year 2001 in each row. Day 50 belongs to the season begun in 2000,
		// so that lot counts; day 100 falls in April, after the season has closed.
		const PermisoDeFinca P = permiso_en_finca(*C.F, C.Labor, {}, C.ConSuerte ? Suerte : std::vector<SuerteDeLena>{}, 10, 2001, C.DiaDelAno);
		EXPECT_EQ(P.permitido, C.Permitido) << C.Texto;
		EXPECT_EQ(P.multa, C.Multa) << C.Texto;
		EXPECT_EQ(P.texto, C.Texto);
	}
	// The lot of the season that started last October, not one of two years back.
	EXPECT_TRUE(permiso_en_finca(Monte, 0, {}, {{500, 2000, 1}}, 10, 2001, 20).permitido);
	EXPECT_FALSE(permiso_en_finca(Monte, 0, {}, {{500, 1999, 1}}, 10, 2001, 20).permitido);
	// A lot with no trees left gives no right to fell, even in the right season.
	EXPECT_FALSE(permiso_en_finca(Monte, 0, {}, {{500, 2000, 0}}, 10, 2001, 20).permitido);
	// The owner's leave holds to its last day.
	EXPECT_EQ(permiso_en_finca(Ajena, 0, Permiso, {}, 20, 2001, 0).texto, "Tienes permiso del dueno: la mitad de la lena es para el.");
	// Day 20 is included and 21 is not, unlike a delegation in the registry, which no longer holds
	// on its expiry day.
	EXPECT_FALSE(permiso_en_finca(Ajena, 0, Permiso, {}, 21, 2001, 0).permitido);
	// With the third field false the text leaves out the owner's half of the wood.
	EXPECT_EQ(permiso_en_finca(Municipal, 3, {{500, 30, false}}, {}, 21, 2001, 0).texto, "Tienes permiso del dueno.");
}
