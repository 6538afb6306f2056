// The own car's energy and the house's in the running game: refuelling, the LPG conversion, charging at
// home, and the household step's butane and light bill.
#include "Actores/MulvoObjetoMundo.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/luz_y_butano.h"
#include "Vehiculos/gasolinera_del_pueblo.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	constexpr int32 Compacto = 4, Ciclomotor = 1, Furgoneta = 6, ElectricoDeNiquel = 11, Hibrido = 12, ElectricoDeLitio = 13;

	struct Partida
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		explicit Partida(int32 Fila = -1, int32 Dia = 20, double Hora = 12.0)
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			PC->Vida.Vehiculo = Fila;
			PC->Vida.SemillaDelVehiculo = 7;
			PC->Vida.AnoDelVehiculo = 1996;
			PC->Vida.CombustibleDelVehiculo = 8000;
			PC->Vida.Dinero = 100000;
			EnElDia(Dia, Hora);
		}
		void EnElDia(int32 Dia, double Hora) const
		{
			M.Modo->Dia = Dia;
			M.Modo->PonerHora(Hora);
		}
		std::string Aviso() const { return std::string(*PC->AvisoActual); }
	};

	void sin_familia(MundoDePrueba& M)
	{
		auto C = std::make_shared<mulvo::escena::Curso>(*M.Modo->CursoDeLaPartida);
		C->Familia.clear();
		M.Modo->CursoDeLaPartida = C;
	}
}

TEST(EnergiaDelControlador, RefuellingRefusalsAndASaleThatIsStored)
{
	struct Caso { int32 Fila, Dia, Energia, Dinero; const char* Aviso; };
	for (const Caso& C : {Caso{-1, 20, 0, 100000, "No tienes vehiculo que repostar"}, Caso{Compacto, 5, 0, 100000, "La gasolinera abre con el concesionario"},
	                      Caso{ElectricoDeNiquel, 20, -1, 100000, "Es electrico: se carga en el enchufe de casa, no en el surtidor"},
	                      Caso{Furgoneta, 20, 0, 100000, "Gasolina sin plomo 95: ese vehiculo no usa esa energia"},
	                      Caso{Compacto, 20, 0, 0, "Gasolina sin plomo 95: no te llega el dinero"}})
	{
		Partida P(C.Fila, C.Dia);
		P.PC->Vida.Dinero = C.Dinero;
		P.PC->Repostar(C.Energia);
		EXPECT_EQ(P.Aviso(), C.Aviso) << C.Fila;
		EXPECT_TRUE(P.PC->Vida.ListaDeRepostajes.empty());
		EXPECT_EQ(P.PC->Vida.Dinero, C.Dinero);
	}
	Partida P(Compacto);
	P.PC->Repostar(-1);
	EXPECT_EQ(P.Aviso(), "Repostas 42.0 l de Gasolina sin plomo 95: 5082 pts (Hacienda 3262, gasolinera 336, refineria 1483)");
	EXPECT_EQ(P.PC->Vida.Dinero, 100000 - 5082);
	EXPECT_EQ(P.PC->Vida.CombustibleDelVehiculo, 50000);
	ASSERT_EQ(P.PC->Vida.ListaDeRepostajes.size(), 1u);
	EXPECT_EQ(P.PC->Vida.ListaDeRepostajes[0], (Repostaje{20, 720, 0, 42000}));
	// The station's replay now carries the sale.
	mulvo::escena::EstadoDeGasolinera E;
	P.M.Modo->EstadoDeLaGasolinera(E);
	EXPECT_EQ(E.Existencias[0], mulvo::escena::estado_de_la_gasolinera(20, 720.0, P.M.Modo->Semilla, {}).Existencias[0] - 42000);
	P.PC->Repostar(0);
	EXPECT_EQ(P.Aviso(), "El deposito esta lleno");
	// Loaded again, the same refuellings give the same station.
	const std::string Guardada = P.PC->TextoDePartida().Utf8();
	P.PC->Vida.ListaDeRepostajes.clear();
	ASSERT_TRUE(P.PC->LeerPartida(Guardada));
	P.EnElDia(20, 12.0);
	mulvo::escena::EstadoDeGasolinera Leida;
	P.M.Modo->EstadoDeLaGasolinera(Leida);
	EXPECT_EQ(Leida.Existencias, E.Existencias);
	EXPECT_EQ(Leida.Sumas, E.Sumas);
}

TEST(EnergiaDelControlador, OnlyAPetrolCarGoesLpgOnceAndComesBackTakingThreeFuels)
{
	for (const int32 Fila : {Furgoneta, Ciclomotor, Hibrido, ElectricoDeNiquel})
	{
		Partida P(Fila, 17);
		P.PC->Vida.Dinero = 180000;
		P.PC->TransformarGlp();
		EXPECT_EQ(P.Aviso(), "A GLP solo se transforma un coche de gasolina (y una vez)") << Fila;
	}
	{
		// The workshop opens with the dealership, at 10:30 of its opening day; exactly the price leaves nothing.
		Partida A(Compacto, 11, 10.0 + 29.0 / 60.0);
		A.PC->Vida.Dinero = 180000;
		A.PC->TransformarGlp();
		EXPECT_EQ(A.Aviso(), "El taller del concesionario aun esta en obras");
		A.EnElDia(11, 10.5);
		A.PC->TransformarGlp();
		EXPECT_EQ(A.Aviso().rfind("Transformacion a GLP: 180000 pts.", 0), 0u) << A.Aviso();
		EXPECT_EQ(A.PC->Vida.Dinero, 0);
	}
	Partida P(Compacto, 17, 11.0); // day mod 7 = 3
	P.PC->Vida.Dinero = 179999;
	P.PC->TransformarGlp();
	EXPECT_EQ(P.Aviso(), "La transformacion cuesta 180000 pts");
	P.PC->Vida.Dinero = 180000;
	P.PC->TransformarGlp();
	EXPECT_EQ(P.PC->Vida.DiaDelGlp % 7, 0);
	EXPECT_EQ(P.PC->Vida.DiaDelGlp, 21);
	EXPECT_FALSE(P.PC->ComprobarPedidoDeCoche());
	P.PC->TransformarGlp();
	EXPECT_EQ(P.Aviso(), "No tienes coche que transformar");
	// Back home on its day: LPG by default up to 40 l, and both petrols.
	P.EnElDia(21, 11.5);
	ASSERT_TRUE(P.PC->ComprobarPedidoDeCoche());
	EXPECT_EQ(P.PC->FichaDelVehiculoPropio()->TipoDeMotor(), 3);
	P.PC->TransformarGlp();
	EXPECT_EQ(P.Aviso(), "A GLP solo se transforma un coche de gasolina (y una vez)");
	P.PC->Vida.Dinero = 100000;
	P.PC->Repostar(-1);
	EXPECT_EQ(P.Aviso().rfind("Repostas 40.0 l de GLP automocion", 0), 0u) << P.Aviso();
	EXPECT_EQ(P.PC->Vida.GlpDelVehiculo, 40000);
	for (const int32 Energia : {0, 1})
	{
		P.PC->Vida.CombustibleDelVehiculo = 40000;
		P.PC->Repostar(Energia);
		EXPECT_EQ(P.Aviso().rfind("Repostas 10.0 l de ", 0), 0u) << P.Aviso();
	}
}

TEST(EnergiaDelControlador, TheCarChargesAtHomeOnlyWhatItLacksAndTheBillCountsIt)
{
	Partida P(ElectricoDeLitio);
	int32 Bateria[7] = {3, 2, 40000, 10000, 0, 0, 20};
	std::memcpy(P.PC->Vida.BateriaDeTraccion, Bateria, sizeof(Bateria));
	P.PC->AparcarEnCasa();
	ASSERT_TRUE(P.PC->CocheDelJugador());
	ASSERT_TRUE(P.PC->Mecanica);
	// The first step only notes the minute; a charge of -1 is full.
	EXPECT_FALSE(P.PC->CargarBateria(20, 720.0));
	EXPECT_EQ(P.PC->Vida.MinutoDeLaUltimaCarga, 20 * 1440 + 720);
	EXPECT_FALSE(P.PC->CargarBateria(20, 780.0));
	EXPECT_EQ(P.PC->Vida.CargaDeBateria, 40000);
	EXPECT_EQ(P.PC->Vida.EnergiaCargadaEnCasa, 0);
	// An hour at the socket, then one at a wallbox.
	P.PC->Mecanica->CargaDeTraccion = 20000.0;
	EXPECT_TRUE(P.PC->CargarBateria(20, 840.0));
	EXPECT_EQ(P.PC->Vida.CargaDeBateria, 22300);
	P.PC->Vida.DiaDelWallbox = 20;
	EXPECT_TRUE(P.PC->CargarBateria(20, 900.0));
	EXPECT_EQ(P.PC->Vida.CargaDeBateria, 29300);
	EXPECT_EQ(P.PC->Mecanica->CargaDeTraccion, 29300.0);
	EXPECT_EQ(P.PC->Vida.EnergiaCargadaEnCasa, 9300);
	EXPECT_LT(P.PC->Vida.BateriaDeTraccion[3], 10000);
	// Driven away from home, nothing.
	P.PC->DesplazarCoche(FVector(5000.0, 0.0, 0.0));
	EXPECT_FALSE(P.PC->CargarBateria(20, 960.0));

	// 10,000 Wh charged at home add 190 pts to the player's part of the bill.
	sin_familia(P.M);
	P.PC->Vida.EnergiaCargadaEnCasa = 10000;
	P.EnElDia(70, 12.0);
	P.PC->Vida.Casa[4] = 9;
	P.PC->Vida.Dinero = 100000;
	P.PC->ActualizarCasa();
	EXPECT_EQ(P.PC->Vida.Casa[4], 70);
	EXPECT_EQ(P.PC->Vida.EnergiaCargadaEnCasa, 0);
	const mulvo::escena::FacturaDeLuz F = mulvo::escena::factura_de_luz(9, 70);
	const int64 Casa = (F.Total + 99) / 100;
	EXPECT_EQ(P.PC->Vida.Dinero, 100000 - Casa - 190);
	EXPECT_NE(P.Aviso().find(FString::Printf("%lld pts con IVA", (long long)(Casa + 190)).operator*()), std::string::npos) << P.Aviso();
}

TEST(EnergiaDelControlador, TheMapMarkersAreRebuiltOnTheFirstFrameAndOnEachNewDay)
{
	Partida P(-1, 18, 12.0);
	P.PC->MarcadoresDeLaCarta.clear();
	P.PC->PrimerFotogramaHecho = false;
	P.PC->ActualizarCuerpo(0.016f);
	ASSERT_EQ(P.PC->MarcadoresDeLaCarta.size(), 1u);
	const mulvo::escena::Curso* C = P.PC->Curso();
	ASSERT_NE(C, nullptr);
	EXPECT_EQ(P.PC->MarcadoresDeLaCarta[0].X, C->X);
	EXPECT_EQ(P.PC->MarcadoresDeLaCarta[0].Y, C->Y);
	// The household step rebuilds them once a new day comes, not again that day.
	P.PC->ActualizarCasa();
	EXPECT_EQ(P.PC->DiaDeMarcadores, 18);
	P.PC->MarcadoresDeLaCarta.clear();
	P.PC->ActualizarCasa();
	EXPECT_TRUE(P.PC->MarcadoresDeLaCarta.empty());
	P.EnElDia(19, 12.0);
	P.PC->ActualizarCasa();
	EXPECT_EQ(P.PC->DiaDeMarcadores, 19);
	EXPECT_EQ(P.PC->MarcadoresDeLaCarta.size(), 1u);
}

TEST(EnergiaDelControlador, TheButaneManComesOnceFromElevenAndTakesNothingHeCannotBePaid)
{
	Partida P(-1, 18, 10.0 + 59.0 / 60.0); // a Friday
	int32* C = P.PC->Vida.Casa;
	const int32 Casa[6] = {4000, 1, 18, -1, 18, 0};
	std::memcpy(C, Casa, sizeof(Casa));
	P.PC->ActualizarCasa();
	EXPECT_EQ(C[3], -1);
	P.EnElDia(18, 11.0);
	P.PC->ActualizarCasa();
	EXPECT_EQ(C[1], 2);
	EXPECT_EQ(C[3], 18);
	EXPECT_EQ(P.Aviso(), "El butanero te sube una bombona de 12,5 kg y se lleva el casco vacio: 1125 pts (precio maximo del Gobierno)");
	P.EnElDia(18, 15.0);
	P.PC->ActualizarCasa();
	EXPECT_EQ(C[1], 2);

	// Next Tuesday the family has only 500 pts: nothing is taken and no bottle is left.
	P.EnElDia(22, 11.5);
	C[1] = 0;
	for (int64& S : P.PC->Vida.CuentasDeLaFamilia) S = 0;
	P.PC->Vida.CuentasDeLaFamilia[0] = 500;
	P.PC->Vida.DiaDeLasCuentas = 22; // the family's days are booked already
	P.PC->ActualizarCasa();
	EXPECT_EQ(P.Aviso(), "Ha pasado el butanero, pero no te llega para la bombona");
	EXPECT_EQ(P.PC->Vida.CuentasDeLaFamilia[0], 500);
	EXPECT_EQ(P.PC->Vida.CuentasDeLaFamilia[4], 0);
	EXPECT_EQ(C[1], 0);
	// The four days since Friday were burnt from the bottle in use, in order.
	EXPECT_EQ(C[2], 22);
}

// E at a pump: the own car standing within 9 m of it in plan fills up; farther off, or without a car, the pump tells how.
TEST(EnergiaDelControlador, ThePumpFillsTheCarStandingBesideIt)
{
	struct Caso { int32 Fila; double Distancia; bool Reposta; };
	for (const Caso& C : {Caso{Compacto, 899.0, true}, Caso{Compacto, 901.0, false}, Caso{-1, 0.0, false}})
	{
		Partida P(C.Fila);
		FVector Coche(5000, 5000, 0);
		if (C.Fila >= 0)
		{
			P.PC->AparcarEnCasa();
			ASSERT_TRUE(P.PC->CocheDelJugador());
			Coche = P.PC->CocheDelJugador()->GetActorLocation();
		}
		AMulvoObjetoMundo* Surtidor = P.M.Mundo->SpawnActor<AMulvoObjetoMundo>(Coche + FVector(C.Distancia, 0, 150), FRotator());
		Surtidor->Construir(EMulvoObjetoTipo::Surtidor, "Gasolinera", 0, "Sin plomo 95: 121 pts/l.", 9);
		P.PC->DialogoAbierto = false;
		P.PC->UsarObjetoDelMundo(Surtidor);
		EXPECT_EQ(P.PC->Vida.ListaDeRepostajes.size(), C.Reposta ? 1u : 0u) << C.Distancia;
		EXPECT_EQ(P.PC->DialogoAbierto, !C.Reposta) << C.Distancia;
		if (!C.Reposta) EXPECT_EQ(P.PC->TextoDelDialogo, "Sin plomo 95: 121 pts/l. Trae tu vehiculo junto al surtidor para repostar.");
		else EXPECT_TRUE(P.Aviso().rfind("Repostas ", 0) == 0) << P.Aviso();
	}
}
