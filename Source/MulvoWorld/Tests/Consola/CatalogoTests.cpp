/*
 * Checks the console command catalogue twice: on its own, for names, help texts and shapes, and
 * then against the three command tables, whose rows must be found in it by name with the same
 * shape.
 */
#include "Consola/MulvoComandos.h"
#include "Escena/comandos_del_modo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mulvo::consola;

TEST(CatalogoTest, EveryCommandOnceWithItsShape)
{
	std::set<std::string> Nombres, Mundo, Argumentos;
	for (const FComandoDelCatalogo& C : CatalogoDeComandos())
	{
		const FString N(C.Nombre);
		EXPECT_TRUE(N.StartsWith("mulvo.")) << C.Nombre;
		// Names are lowered before they enter the set, so two entries that differ only in case
		// count as a duplicate; ComandoDelCatalogo ignores case and could not tell them apart.
		EXPECT_TRUE(Nombres.insert(N.ToLower().Utf8()).second) << "dos veces: " << C.Nombre;
		const std::string Ayuda = C.Ayuda;
		EXPECT_FALSE(Ayuda.empty()) << C.Nombre;
		EXPECT_EQ(Ayuda.find('\n'), std::string::npos) << C.Nombre;
		if (C.Forma == EFormaDeComando::Mundo) Mundo.insert(C.Nombre);
		if (C.Forma == EFormaDeComando::Argumentos) Argumentos.insert(C.Nombre);
		EXPECT_EQ(C.bInterfaz, N == "mulvo.Trucos") << C.Nombre;
	}
	// An exact count: whoever adds or removes a command has to change this number too.
	EXPECT_EQ(Nombres.size(), 226u);
	const std::set<std::string> SoloMundo = {
		"mulvo.QuitarAviones", "mulvo.Aerodromos", "mulvo.CumplirCita", "mulvo.Escuela", "mulvo.EscuelaDeMaquinistas",
		"mulvo.Instrumentos", "mulvo.Invitaciones", "mulvo.Leccion", "mulvo.LibroDeVuelo", "mulvo.LibroDelMaquinista",
		"mulvo.ExamenPractico", "mulvo.PasarControl", "mulvo.Facturar", "mulvo.HoraDeEmbarque", "mulvo.HoraDeSalida",
		"mulvo.Salidas", "mulvo.SaltarAlDescenso", "mulvo.Vuelos", "mulvo.Comer", "mulvo.Dormir", "mulvo.Internet",
		"mulvo.SalirDeViaje", "mulvo.CartaOcio", "mulvo.Carteles", "mulvo.LeerCartel",
	};
	// Whole sets are compared, so a command missing from Mundo fails just as an extra one does.
	EXPECT_EQ(Mundo, SoloMundo);
	EXPECT_EQ(Argumentos, std::set<std::string>{"mulvo.Trucos"});
	EXPECT_EQ(ComandoDelCatalogo("MULVO.PILOTAR"), ComandoDelCatalogo("mulvo.Pilotar"));
	EXPECT_EQ(ComandoDelCatalogo("mulvo.NoExiste"), nullptr);
}

TEST(CatalogoTest, TheLandedTablesAgreeWithIt)
{
	// The braced list compiles only while the three functions return the same type.
	for (auto Tabla : {ComandosDeConsola(), ComandosDelModoDeJuego(), ComandosSinEfecto()})
		for (const FFilaDeComando& F : Tabla)
		{
			const FComandoDelCatalogo* C = ComandoDelCatalogo(F.Nombre);
			// Stops the test here, because the next line reads through C.
			ASSERT_NE(C, nullptr) << F.Nombre;
			EXPECT_EQ(F.Forma, C->Forma) << F.Nombre;
		}
	// Help texts given by the design, byte for byte.
	EXPECT_STREQ(ComandoDelCatalogo("mulvo.Estado")->Ayuda, "Como mantener Alt: mulvo.Estado 1 enseña todo el HUD, mulvo.Estado 0 lo suelta");
	EXPECT_STREQ(ComandoDelCatalogo("mulvo.Despues")->Ayuda, "Ejecuta un comando mas tarde: mulvo.Despues 90 mulvo.Menu 3");
}
