// The company's operations in the running game: the surroundings come from the world,
// their events reach the company log and the notices, premises changes rebuild the home
// village, and everything done is in the save a second start resumes.
#include "Empresas/banco_de_empresa.h"
#include "Empresas/fundacion_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partidas_guardadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

TEST(EmpresaDelControlador, OperationsOfTheRunningGameAreLoggedPostedAndSaved)
{
	using namespace mulvo::escena;
	Empresa Hecha;
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		PC->NuevaPartida(1, 3);
		const EntornoDeEmpresa Entorno = PC->EntornoDeLaEmpresa();
		ASSERT_FALSE(Entorno.Plazas.empty());
		ASSERT_TRUE(M.Modo->AldeaDelJugador.has_value());
		EXPECT_EQ(Entorno.Plazas[0].Nombre, M.Modo->NombreDeLaAldea());
		const int32 Dia = PC->DiaDeJuego();
		Empresa& E = PC->Vida.Empresa;
		std::vector<SucesoDeEmpresa> S;
		E.DarDeAltaComoAutonomo(nombre_de_empresa_nueva(PC->Vida.Semilla), 60000000, banco_del_alta(anio_de_empresa(Dia)), Dia, S);
		E.UltimoDiaProcesado = Dia;
		PC->TrasOperarEnLaEmpresa(S);
		ASSERT_TRUE(E.Existe);
		ASSERT_EQ(PC->UltimoDeLaEmpresa.Num(), 1);
		EXPECT_EQ(PC->UltimoDeLaEmpresa[0].Utf8(), S[0].Texto);
		// An opening changes the premises shown: the home village is built again.
		M.Modo->MesDeLaAldea = 5;
		S.clear();
		ASSERT_NE(E.AbrirNegocio(Entorno, 6, 0, {}, Dia, S), 0u);
		ASSERT_NE(E.PublicarOferta(1, E.Negocios[0].Id, 118000, 0, true, Dia, S), 0u);
		PC->TrasOperarEnLaEmpresa(S);
		EXPECT_LT(M.Modo->MesDeLaAldea, 0);
		EXPECT_EQ(PC->UltimoDeLaEmpresa.Num(), 3);
		for (const SucesoDeEmpresa& X : S)
			EXPECT_TRUE(std::any_of(PC->Avisos.Historial.begin(), PC->Avisos.Historial.end(), [&X](const AvisoDelHistorial& A) { return A.Texto == X.Texto; }))
				<< X.Texto;
		std::ifstream F(ruta_de_partida_local().Utf8(), std::ios::binary);
		std::stringstream T;
		T << F.rdbuf();
		EXPECT_NE(T.str().find("\nemp_negocio=" + std::to_string(E.Negocios[0].Id) + ",6,"), std::string::npos);
		EXPECT_NE(T.str().find("\nemp_oferta="), std::string::npos);
		Hecha = E;
	}
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_EQ(PC->Vida.Empresa, Hecha);
}
