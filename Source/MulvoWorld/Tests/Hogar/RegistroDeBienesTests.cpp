#include "Jugador/registro_de_bienes.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
	Bien bien(uint64_t Id, uint8_t Tipo, uint64_t Propietario, uint64_t MontadoEn = 0, uint32_t Ranura = 0)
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
		R.SiguienteId = 10;
		R.Bienes = {bien(1, 1, 1), bien(2, 2, 1, 1, 3), bien(3, 2, 1), bien(4, 1, 2)};
		return R;
	}

	std::string codigo(const ResultadoDeMutacion& M) { return M.Codigo + "|" + M.Texto; }
}

TEST(RegistroDeBienesTest, Delegations)
{
	RegistroDeBienes R = registro();
	struct Caso { uint64_t Actor, Entidad, A; uint32_t Derechos; int32_t Caduca; const char* Esperado; };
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
	EXPECT_EQ(R.Buscar(1)->Permisos[0], (Permiso{2, 255, -1}));
	R.Buscar(3)->Borrado = true;
	EXPECT_EQ(codigo(R.Delegar(1, 3, 2, 1, -1, 10)), "entidad_borrada|esta borrada");
}

TEST(RegistroDeBienesTest, MountingAndUnmounting)
{
	RegistroDeBienes R = registro();
	// The family with a use-only right cannot unmount; with a mount right ending today, not today.
	R.Delegar(1, 2, 2, 1, -1, 10);
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 10)), "sin_permiso|no tienes derecho a desmontarla");
	R.Delegar(1, 2, 2, 4, 11, 10);
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 11)), "sin_permiso|no tienes derecho a desmontarla");
	EXPECT_EQ(codigo(R.Desmontar(2, 2, 10)), "|");
	EXPECT_EQ(R.Buscar(2)->MontadoEn, 0u);
	EXPECT_EQ(codigo(R.Desmontar(1, 2, 10)), "montaje_invalido|la pieza no esta montada");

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
	EXPECT_EQ(R.PiezasMontadasEn(1), 2);

	// A deleted piece in the slot does not block it; a chain deeper than one level cannot close a loop.
	R.Buscar(2)->Borrado = true;
	R.Bienes.push_back(bien(5, 2, 1));
	EXPECT_EQ(codigo(R.Montar(1, 5, 1, 3, 10)), "|");
	R.Bienes.push_back(bien(6, 2, 1));
	EXPECT_EQ(codigo(R.Montar(1, 6, 5, 0, 10)), "|");
	R.Desmontar(1, 1, 10);
	EXPECT_EQ(codigo(R.Montar(1, 1, 6, 0, 10)), "montaje_invalido|cerraria un ciclo");
	EXPECT_EQ(R.Buscar(1)->MontadoEn, 0u);
}

TEST(RegistroDeBienesTest, LocksAndKeys)
{
	RegistroDeBienes R = registro();
	EXPECT_EQ(codigo(R.InstalarCerradura(2, 1)), "sin_permiso|solo el propietario instala cerraduras");
	const ResultadoDeMutacion Puesta = R.InstalarCerradura(1, 1);
	EXPECT_EQ(codigo(Puesta), "|");
	EXPECT_EQ(Puesta.Id, 10u);
	const ResultadoDeMutacion Otra = R.InstalarCerradura(1, 1);
	EXPECT_EQ(codigo(Otra), "cerradura_existente|ya tiene cerradura; usa rekey");
	EXPECT_EQ(Otra.Id, 0u);
	const std::vector<const Bien*> L = R.LlavesDe(1, 1);
	ASSERT_EQ(L.size(), 1u);
	EXPECT_EQ(L[0]->Corte, R.CorteDeLlave(1, 1));
	EXPECT_NE(R.CorteDeLlave(1, 1), R.CorteDeLlave(1, 2));
	EXPECT_TRUE(R.LlavesDe(2, 1).empty());
}

TEST(RegistroDeBienesTest, KeysCylindersAndTransfers)
{
	RegistroDeBienes R;
	R.Semilla = 0x5eed;
	const uint64_t Casa = R.Crear(1, BienCasa, 0, 4500000).Id;
	EXPECT_EQ(Casa, 1000u);
	EXPECT_EQ(codigo(R.Crear(1, BienLlave, 0, 0)), "llave_no_creable|las llaves nacen de una cerradura, no se crean");
	const uint64_t Llave = R.InstalarCerradura(1, Casa).Id;
	const uint64_t Copia = R.CopiarLlave(1, Llave).Id;
	EXPECT_EQ(codigo(R.CopiarLlave(2, Llave)), "llave_ajena|solo se copia una llave que se tiene");
	EXPECT_EQ(codigo(R.CopiarLlave(1, Casa)), "no_es_llave|eso no es una llave");

	// A new cylinder leaves the copy outdated; the key it cuts is the only one that opens.
	const uint64_t Nueva = R.CambiarBombin(1, Casa).Id;
	EXPECT_EQ(codigo(R.ComprobarLlave(1, Casa, Copia)), "llave_obsoleta|la llave es de un bombin anterior");
	EXPECT_EQ(codigo(R.ComprobarLlave(1, Casa, Nueva)), "|");
	EXPECT_EQ(R.LlaveValida(1, Casa), Nueva);
	// A copy of an outdated key is outdated as well.
	EXPECT_EQ(codigo(R.ComprobarLlave(1, Casa, R.CopiarLlave(1, Copia).Id)), "llave_obsoleta|la llave es de un bombin anterior");
	// An altered cut does not fit, though holder, good and cylinder match.
	const uint64_t Falsa = R.CopiarLlave(1, Nueva).Id;
	R.Buscar(Falsa)->Corte ^= 1;
	EXPECT_EQ(codigo(R.ComprobarLlave(1, Casa, Falsa)), "llave_falsa|la llave no encaja");
	struct Caso { uint64_t Titular, Cosa, Llave; const char* Esperado; };
	const Caso Casos[] = {
		{1, Casa, 0, "mutacion_malformada|falta el identificador"},
		{2, Casa, Nueva, "llave_ajena|esa llave no es tuya"},
		{1, Casa, Casa, "no_es_llave|eso no es una llave"},
		{1, 77, Nueva, "entidad_inexistente|no existe"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(codigo(R.ComprobarLlave(C.Titular, C.Cosa, C.Llave)), C.Esperado) << C.Llave;
	EXPECT_EQ(codigo(R.CambiarBombin(2, Casa)), "sin_permiso|solo el propietario cambia el bombin");

	// Giving the last good key away leaves the giver without one; a refusal changes nothing.
	R.Borrar(1, Falsa);
	EXPECT_EQ(codigo(R.Transferir(1, Nueva, 2, 0)), "|");
	EXPECT_EQ(R.LlaveValida(1, Casa), 0u);
	EXPECT_EQ(R.LlaveValida(2, Casa), Nueva);
	const RegistroDeBienes Antes = R;
	EXPECT_EQ(codigo(R.Transferir(1, Nueva, 2, 0)), "sin_permiso|no tienes derecho a transferirlo");
	EXPECT_EQ(R, Antes);
}

TEST(RegistroDeBienesTest, TransferChecksInOrder)
{
	// The player's car (1000) with a loan and a part mounted; the family's van (1002) with the player's part on it.
	RegistroDeBienes R;
	const uint64_t Coche = R.Crear(1, BienVehiculo, 3, 900000).Id, Baca = R.Crear(1, BienPieza, 0, 12500).Id;
	const uint64_t Furgon = R.Crear(2, BienVehiculo, 5, 1200000).Id, Radio = R.Crear(2, BienPieza, 1, 24900).Id;
	R.Montar(1, Baca, Coche, 1, 0);
	R.Montar(2, Radio, Furgon, 2, 0);
	R.Buscar(Coche)->Gravamen = true;
	struct Caso { uint64_t Actor, Cosa, Nuevo; const char* Esperado; };
	const Caso Casos[] = {
		{1, Coche, 3, "gravamen|tiene un prestamo pendiente: hay que cancelarlo antes"},
		{1, Radio, 1, "sin_permiso|no tienes derecho a transferirlo"},
		{2, Radio, 2, "mismo_propietario|ya es suyo"},
		{1, Baca, 3, "pieza_montada|esta montada: hay que desmontarla antes de venderla"},
		{2, Furgon, 1, "anfitrion_con_piezas|tiene piezas montadas: hay que desmontarlas antes"},
		{1, Coche, 0, "gravamen|tiene un prestamo pendiente: hay que cancelarlo antes"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(codigo(R.Transferir(C.Actor, C.Cosa, C.Nuevo, 0)), C.Esperado) << C.Cosa;
	EXPECT_EQ(codigo(R.Borrar(1, Baca)), "pieza_montada|esta montada: hay que desmontarla antes de borrarla");
	R.Desmontar(1, Baca, 0);
	EXPECT_EQ(codigo(R.Transferir(1, Baca, 0, 0)), "destinatario_desconocido|falta a quien");
	// A transfer right lent by the family lets the player hand their part over, and ends with it.
	R.Desmontar(2, Radio, 0);
	R.Delegar(2, Radio, 1, 2, 5, 0);
	EXPECT_EQ(codigo(R.Transferir(1, Radio, 3, 4)), "|");
	EXPECT_TRUE(R.Buscar(Radio)->Permisos.empty());
	EXPECT_EQ(R.PrimeroDe(2, BienVehiculo)->Id, Furgon);
	R.Buscar(Coche)->Borrado = true;
	EXPECT_EQ(R.PrimeroDe(1, BienVehiculo), nullptr);
}

TEST(RegistroDeBienesTest, TheCommittedSumCountsTheHoldersLiveGoodsAndStopsAtTheLimit)
{
	RegistroDeBienes R;
	R.Crear(1, BienCasa, 0, 4500000);
	const uint64_t Vendida = R.Crear(1, BienCasa, 0, 3000000).Id;
	R.Crear(2, BienCasa, 0, 7000000);
	R.Crear(1, BienVehiculo, 3, 900000);
	R.Borrar(1, Vendida);
	EXPECT_EQ(mulvo::escena::suma_comprometida(R.Bienes, 1, BienCasa), 4500000); // the deleted house and the family's are left out
	EXPECT_EQ(mulvo::escena::suma_comprometida(R.Bienes, 1), 5400000);          // any kind
	EXPECT_EQ(mulvo::escena::suma_comprometida(R.Bienes, 3), 0);
	for (int32_t I = 0; I < 3; ++I) R.Crear(2, BienCasa, 0, INT32_MAX);
	EXPECT_EQ(mulvo::escena::suma_comprometida(R.Bienes, 2, BienCasa), INT32_MAX);
}
