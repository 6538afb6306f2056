// The controller's household steps: the bed and the table at their hours, the
// cold night, the need notices, the awake wear, household payments and the
// flat-sales command.
#include "Console/ConsoleManager.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoWorldModule.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	void Poner(MundoDePrueba& M, int32 Dia, double Hora)
	{
		M.Modo->Dia = Dia;
		M.Modo->PonerHora(Hora);
	}

	// The course with its family list emptied: a player who lives alone.
	void SinFamilia(MundoDePrueba& M)
	{
		auto C = std::make_shared<mulvo::escena::Curso>(*M.Modo->CursoDeLaPartida);
		C->Familia.clear();
		M.Modo->CursoDeLaPartida = C;
	}
}

TEST(Necesidades, TheBedAcceptsAtNightOrWhenTired)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	struct FCaso { double Hora, Energia; bool Duerme; };
	const FCaso Casos[] = {{20.0 + 59.0 / 60.0, 60.0, false}, {21.0, 60.0, true}, {5.0 + 59.0 / 60.0, 60.0, true}, {12.0, 59.9, true}};
	for (const FCaso& C : Casos)
	{
		Poner(M, 3, C.Hora);
		PC->Necesidades = {20.0, C.Energia};
		EXPECT_EQ(PC->Dormir(), C.Duerme) << C.Hora;
		EXPECT_EQ(PC->TituloDelDialogo, "Tu cama");
		EXPECT_EQ(M.Modo->Dia, C.Duerme && C.Hora > 12.0 ? 4 : 3) << C.Hora;
		if (!C.Duerme)
		{
			EXPECT_EQ(PC->Necesidades.Energia, C.Energia);
		}
	}
}

TEST(Necesidades, ANightFromTenWakesAtSixAndTheColdRestsLess)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	Poner(M, 5, 22.0);
	PC->Vida.EstufaEncendida = false;
	struct FCaso { int32 Decimas; double Energia; bool Frio; };
	for (const FCaso& C : {FCaso{50, 76.0, true}, FCaso{100, 100.0, false}})
	{
		Poner(M, 5, 22.0);
		M.Modo->AjustesDelTiempo[5] = C.Decimas;
		PC->Necesidades = {20.0, 40.0};
		PC->AvisoActual.Empty();
		ASSERT_TRUE(PC->Dormir());
		EXPECT_EQ(M.Modo->Dia, 6);
		EXPECT_DOUBLE_EQ(M.Modo->HoraDelDia, 6.0);
		EXPECT_DOUBLE_EQ(PC->Necesidades.Energia, C.Energia) << C.Decimas;
		EXPECT_DOUBLE_EQ(PC->Necesidades.Hambre, 36.0);
		EXPECT_EQ(PC->AvisoActual == "Has pasado frio: la estufa estaba apagada y descansas menos", C.Frio) << C.Decimas;
		const mulvo::escena::FechaCivil F = PC->FechaDeJuego();
		EXPECT_EQ(PC->TextoDelDialogo,
		          FString::Printf("Duermes ocho horas. Te despiertas a las 06:00 del %d/%d/%d. Descansado.", F.Dia, F.Mes, F.Anio));
		// The night counted for the day the player went to bed.
		EXPECT_EQ(PC->DiaDeObjetivos, 5);
		EXPECT_GE(PC->CuentaDelDia[1], 1);
	}
}

TEST(Necesidades, MealsAtTheirHoursAndRations)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->Vida.ManoCosa = 0, PC->Vida.ManoCantidad = 0, PC->Vida.Existencias[3] = 0;
	Poner(M, 2, 9.0 + 59.0 / 60.0);
	PC->Necesidades = {50.0, 50.0};
	ASSERT_TRUE(PC->Comer());
	EXPECT_EQ(PC->UltimaComida, 2 * 3 + 0);
	EXPECT_DOUBLE_EQ(PC->Necesidades.Hambre, 5.0);
	EXPECT_TRUE(PC->TextoDelDialogo.Utf8().starts_with("Te sientas a la mesa: desayuno"));
	// The same window again, nothing carried: already eaten.
	EXPECT_FALSE(PC->Comer());
	EXPECT_EQ(PC->TextoDelDialogo, "Ya has comido. La siguiente, a su hora.");
	// At 10:00 there is no meal: the ration's notice and the dialog both come.
	Poner(M, 2, 10.0);
	PC->AvisoActual.Empty();
	EXPECT_FALSE(PC->Comer());
	EXPECT_EQ(PC->AvisoActual, "No llevas comida: se coge en el huerto del pueblo, o se come en casa a su hora");
	EXPECT_TRUE(PC->TextoDelDialogo.Utf8().starts_with("No es hora de comer."));
	// A ration comes from the hands before the stock, and the last one empties the hands.
	PC->Vida.ManoCosa = 4, PC->Vida.ManoCantidad = 1, PC->Vida.Existencias[3] = 2;
	PC->Necesidades = {50.0, 50.0};
	ASSERT_TRUE(PC->Comer());
	EXPECT_EQ(PC->Vida.ManoCosa, 0);
	EXPECT_EQ(PC->Vida.ManoCantidad, 0);
	EXPECT_EQ(PC->Vida.Existencias[3], 2);
	EXPECT_DOUBLE_EQ(PC->Necesidades.Hambre, 20.0);
	ASSERT_TRUE(PC->ComerRacion());
	EXPECT_EQ(PC->Vida.Existencias[3], 1);
}

TEST(Necesidades, TheStepWearsAwakeHoursAndTellsEachStateOnce)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	Poner(M, 1, 12.0);
	// 5.9 hours since the last step are charged; 6 hours are a jump and are not.
	PC->Necesidades = {20.0, 90.0};
	PC->RelojDeNecesidades = PC->HorasDeJuego() - 5.9;
	PC->ActualizarNecesidades();
	EXPECT_NEAR(PC->Necesidades.Hambre, 55.4, 1e-9);
	EXPECT_NEAR(PC->Necesidades.Energia, 60.5, 1e-9);
	PC->RelojDeNecesidades = PC->HorasDeJuego() - 6.0;
	PC->ActualizarNecesidades();
	EXPECT_NEAR(PC->Necesidades.Hambre, 55.4, 1e-9);
	// Crossing 65 tells "Tienes hambre" once.
	PC->Necesidades = {64.9, 90.0};
	PC->ActualizarNecesidades();
	EXPECT_TRUE(PC->AvisoDeNecesidad.IsEmpty());
	PC->Necesidades.Hambre = 65.0;
	PC->AvisoActual.Empty();
	PC->ActualizarNecesidades();
	EXPECT_EQ(PC->AvisoActual, "Tienes hambre");
	PC->AvisoActual.Empty();
	PC->ActualizarNecesidades();
	EXPECT_TRUE(PC->AvisoActual.IsEmpty());
	// Exhausted and very hungry: only the exhausted text.
	PC->Necesidades = {90.0, 10.0};
	PC->ActualizarNecesidades();
	EXPECT_EQ(PC->AvisoActual, "Estas agotado: vuelve a casa y duerme (E en la cama)");
}

TEST(Necesidades, HouseholdChargesGoToTheFamilyOrToThePocket)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	ASSERT_FALSE(PC->Curso()->Familia.empty());
	// A family with empty accounts: butane goes unpaid and the pocket is not touched.
	for (int64& S : PC->Vida.CuentasDeLaFamilia) S = 0;
	PC->Vida.Dinero = 5000;
	EXPECT_EQ(PC->Pagar(2, 1125), 0);
	EXPECT_EQ(PC->Vida.Dinero, 5000);
	EXPECT_EQ(PC->Vida.CuentasDeLaFamilia[4], 1125);
	// A fare is the player's own, never below nothing.
	EXPECT_EQ(PC->Pagar(8, 7000), 5000);
	EXPECT_EQ(PC->Vida.Dinero, 0);
	// Alone, the household is the player's too.
	SinFamilia(M);
	PC->Vida.Dinero = 1000;
	EXPECT_EQ(PC->Pagar(2, 1125), 1000);
	EXPECT_EQ(PC->Vida.Dinero, 0);
	EXPECT_EQ(PC->LineasDeEconomiaDeCasa().Num(), 1);
	EXPECT_FALSE(PC->LlevarLasCuentas(M.Modo->Dia + 1));
}

TEST(Necesidades, TheFamilyBooksTheDaysAndPaysOnSunday)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const mulvo::escena::EconomiaDeCasa E = PC->EconomiaDeLaCasa();
	ASSERT_GT(E.PagaSemanal, 0);
	PC->Vida.DiaDeLasCuentas = -1;
	EXPECT_TRUE(PC->LlevarLasCuentas(5));
	PC->Vida.Dinero = 0;
	PC->AvisoActual.Empty();
	// Saturday to Sunday: the pay is paid and told.
	EXPECT_TRUE(PC->LlevarLasCuentas(6));
	EXPECT_EQ(PC->Vida.Dinero, E.PagaSemanal);
	EXPECT_EQ(PC->Vida.DiaDeLasCuentas, 6);
	EXPECT_EQ(PC->LineasDeEconomiaDeCasa().Num(), int32(E.Miembros.size()) + 2);
}

TEST(Necesidades, TheSalesCommandReservesAndTheShopSells)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	Poner(M, 0, 12.0);
	PC->Vida.Dinero = 20000000;
	PC->AbrirVentasDePisos();
	EXPECT_TRUE(PC->VentasDePisosAbierto);
	PC->Ventas(9); // nothing
	EXPECT_EQ(PC->Vida.Piso.PisoReservado, -1);
	PC->PulsarNumero(1); // the panel's digits reserve
	EXPECT_EQ(PC->Vida.Piso.PisoReservado, 0);
	EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with("Reservado el Bajo A: senal de "));
	EXPECT_LT(PC->Vida.Dinero, 20000000);
	PC->Ventas(5);
	EXPECT_TRUE(PC->Vida.Piso.ConHipoteca);
	EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with("La Caja de Ahorros financia el pago final: "));
	const TArray<FString> L = PC->TextoDeVentasDePisos();
	ASSERT_GT(L.Num(), 10);
	EXPECT_TRUE(L.Last() == "5 anular la hipoteca \xC2\xB7 Esc cerrar");
	// The console takes the panel's keys: 5 switches the mortgage off and on again; past 5 it is refused.
	mulvo::RegistrarConsolaDeMulvoWorld();
	const auto Consola = [&M](const char* Linea) {
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput(Linea, Salida, M.Mundo);
		return Salida.Texto.Utf8();
	};
	Consola("mulvo.Ventas 5");
	EXPECT_FALSE(PC->Vida.Piso.ConHipoteca);
	EXPECT_EQ(PC->AvisoActual, "hipoteca anulada");
	Consola("mulvo.Ventas 5");
	EXPECT_TRUE(PC->Vida.Piso.ConHipoteca);
	EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with("La Caja de Ahorros financia el pago final: "));
	EXPECT_NE(Consola("mulvo.Ventas 6").find("No se hace nada: '6' no es un numero de 0 a 5"), std::string::npos);
	EXPECT_TRUE(PC->Vida.Piso.ConHipoteca);
	// The shop: a number off the board, then bread.
	PC->Tienda(10);
	EXPECT_EQ(PC->AvisoActual, "Mira los precios en el cartel de la tienda");
	const int32 Comida = PC->Vida.Existencias[3];
	PC->Tienda(0);
	EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with("Compras barra de pan: "));
	EXPECT_EQ(PC->Vida.Existencias[3], Comida + 1);
	// The booth keeps its hours: on a Sunday at six nothing is done there.
	Poner(M, 6, 6.0);
	Consola("mulvo.Ventas 5");
	EXPECT_TRUE(PC->Vida.Piso.ConHipoteca);
	EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with("La caseta de ventas esta cerrada: ")) << PC->AvisoActual.Utf8();
	// After the deeds nothing is left to switch, and the flat is a possession with its two keys.
	PC->Vida.Piso.Escriturado = true;
	PC->Vida.Piso.DeudaHipotecaria = 5000000;
	EXPECT_TRUE(PC->TextoDeVentasDePisos().Last() == "Esc cerrar");
	PC->EntregarPiezasPedidas();
	const uint64 Piso = PC->PrimerBienDelJugador(BienPiso);
	ASSERT_NE(Piso, 0u);
	EXPECT_TRUE(PC->Vida.Registro.Buscar(Piso)->Gravamen);
	const uint64 Llave = PC->Vida.Registro.LlaveValida(TitularJugador, Piso);
	ASSERT_NE(Llave, 0u);
	EXPECT_EQ(PC->NombreDeBien(Llave), "Llave del piso");
	EXPECT_EQ(PC->Vida.Registro.LlavesDe(TitularJugador, Piso).size(), 2u);
	const std::vector<uint64> Filas = PC->BienesDelPanel();
	ASSERT_GE(Filas.size(), 2u);
	EXPECT_EQ(Filas[1], Piso);
	PC->EntregarPiezasPedidas(); // once only
	EXPECT_EQ(PC->Vida.Registro.LlavesDe(TitularJugador, Piso).size(), 2u);
}
