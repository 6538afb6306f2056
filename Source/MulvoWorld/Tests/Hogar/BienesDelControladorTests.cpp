// The possessions panel and the land records in the running game: the house and its keys, refunds of
// refused changes, selling a car with a loan, part orders, the land warning and the notary after a load,
// digging on others' land and the footstep's ground.
#include "Actores/MulvoCasa.h"
#include "Consola/MulvoComandos.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/tierras_del_jugador.h"
#include "Vehiculos/concesionario.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace
{
	struct Partida
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		Partida()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
		}
		std::string Ultimo() const { return PC->Avisos.Historial.empty() ? std::string() : PC->Avisos.Historial.front().Texto; }
		bool Tiene(const char* Texto) const
		{
			for (const FString& S : PC->LineasDeBienes())
				if (std::string(*S).find(Texto) != std::string::npos) return true;
			return false;
		}
		// The row of the panel that shows that good.
		int32 FilaDe(uint64 Id) const
		{
			const std::vector<uint64> F = PC->BienesDelPanel();
			return int32(std::find(F.begin(), F.end(), Id) - F.begin());
		}
	};
}

TEST(BienesDelControlador, TheHouseKeysGivingThemAndARefusedChangeRefunded)
{
	Partida P;
	P.PC->EntregarPiezasPedidas();
	const uint64 Casa = P.PC->PrimerBienDelJugador(BienCasa);
	ASSERT_EQ(Casa, PrimerIdDeBien);
	EXPECT_TRUE(P.Tiene("> Tu casa · 4.500.000 pts"));
	EXPECT_TRUE(P.Tiene("Bombin n.1. Tienes 2 llave(s) que abren; tu familia tiene una."));
	EXPECT_TRUE(P.PC->Vida.LlaveCasa);
	P.PC->FilaDeBienes = P.FilaDe(Casa);
	P.PC->AccionDeBien(5);
	EXPECT_EQ(P.Ultimo(), "Le das una llave de casa a tu familia");
	EXPECT_TRUE(P.Tiene("Tienes 1 llave(s) que abren"));
	P.PC->FilaDeBienes = P.FilaDe(Casa);
	P.PC->AccionDeBien(5);
	EXPECT_EQ(P.Ultimo(), "Solo te queda una llave que abre: haz una copia antes de darla");

	// A new cylinder leaves the family's keys old.
	P.PC->Vida.Dinero = 10000;
	P.PC->FilaDeBienes = P.FilaDe(Casa);
	P.PC->AccionDeBien(4);
	EXPECT_EQ(P.PC->Vida.Dinero, 4000);
	EXPECT_TRUE(P.Tiene("Bombin n.2. Tienes 1 llave(s) que abren; tu familia no tiene."));
	EXPECT_TRUE(P.Tiene("Llave de casa (vieja: ya no abre)"));
	// A change the register refuses after the payment gives the money back.
	P.PC->Vida.Registro.Buscar(Casa)->Bombin = 0;
	P.PC->Vida.Dinero = 7000;
	P.PC->FilaDeBienes = P.FilaDe(Casa);
	P.PC->AccionDeBien(4);
	EXPECT_EQ(P.Ultimo(), "No se puede: no tiene cerradura; usa install_lock");
	EXPECT_EQ(P.PC->Vida.Dinero, 7000);
}

TEST(BienesDelControlador, SellingWithALoanGetsThePlayerOutAndIsRefused)
{
	Partida P;
	VidaDelJugador& V = P.PC->Vida;
	V.Vehiculo = 4, V.SemillaDelVehiculo = 7, V.AnoDelVehiculo = 1996, V.MetrosDelVehiculo = 12000, V.CombustibleDelVehiculo = 30000;
	V.DeudaDelVehiculo = 500000, V.CuotasPendientes = 10;
	for (const auto& F : mulvo::consola::ComandosDelCoche())
		if (std::strcmp(F.Nombre, "mulvo.Conducir") == 0) F.Manejador({}, P.M.Mundo);
	ASSERT_TRUE(P.PC->Conduciendo);
	const uint64 Coche = P.PC->PrimerBienDelJugador(BienVehiculo);
	ASSERT_NE(Coche, 0u);
	EXPECT_TRUE(P.PC->TieneLlaveDelCoche());
	EXPECT_EQ(P.PC->Vida.Registro.LlavesDe(TitularJugador, Coche).size(), 2u);
	EXPECT_TRUE(V.Registro.Buscar(Coche)->Gravamen);
	// The dealership's yard around wherever the pawn stands.
	mulvo::escena::SitioDelPueblo Patio;
	Patio.Clase = 15;
	const FVector Aqui = P.M.Peon()->GetActorLocation();
	Patio.X0 = int64(Aqui.X * 10) - 5000, Patio.X1 = int64(Aqui.X * 10) + 5000, Patio.Y0 = int64(Aqui.Y * 10) - 5000, Patio.Y1 = int64(Aqui.Y * 10) + 5000;
	P.M.Modo->Negocios.push_back(Patio);
	P.PC->FilaDeBienes = P.FilaDe(Coche);
	P.PC->AccionDeBien(3);
	EXPECT_FALSE(P.PC->Conduciendo);
	EXPECT_EQ(P.Ultimo(), "No se puede: tiene un prestamo pendiente: cancelalo antes de venderlo");
	EXPECT_EQ(V.Vehiculo, 4);
}

TEST(BienesDelControlador, APartOrderedOnFridayComesOnMondayAtEleven)
{
	Partida P;
	AMulvoPrimeraEscenaGameMode& G = *P.M.Modo;
	P.PC->Vida.Dinero = 100000;
	G.Dia = 18; // a Friday
	G.PonerHora(10.0);
	P.PC->ComprarAccesorio(4);
	EXPECT_EQ(P.PC->Vida.Dinero, 100000);
	P.PC->ComprarAccesorio(0);
	EXPECT_EQ(P.Ultimo(), "Pides Baca portaequipajes (12.500 pts): la furgoneta la trae al concesionario el dia 22 a las 11:00");
	EXPECT_EQ(P.PC->Vida.Dinero, 87500);
	G.Dia = 21;
	G.PonerHora(10.9);
	P.PC->EntregarPiezasPedidas();
	EXPECT_FALSE(P.Tiene("Baca portaequipajes (suelta)"));
	G.PonerHora(11.0);
	P.PC->EntregarPiezasPedidas();
	EXPECT_TRUE(P.Tiene("Baca portaequipajes (suelta) · 12.500 pts"));
	EXPECT_TRUE(P.PC->Vida.PiezasPedidas.empty());
}

namespace
{
	// A point on a dry-farming plot of a private owner near home.
	bool FincaAjena(Partida& P, FVector& Punto, mulvo::escena::Parcela& F)
	{
		for (int32 I = 0; I < 60; ++I)
		{
			Punto = P.M.Peon()->GetActorLocation() + FVector(I * 5000.0, I * 3000.0, 0.0);
			if (P.PC->ParcelaBajo(Punto, F) && F.Dueno == mulvo::escena::DuenoParticular && F.Uso == mulvo::escena::UsoLaborDeSecano) return true;
		}
		return false;
	}
}

TEST(FincasDelControlador, TheSecondPressGoesAheadAndASignedDeedIsNotChargedAgainAfterALoad)
{
	Partida P;
	FVector Punto;
	mulvo::escena::Parcela F;
	ASSERT_TRUE(FincaAjena(P, Punto, F));
	FString Aviso;
	bool bMitad = true;
	uint64 Finca = 0;
	EXPECT_FALSE(P.PC->PermisoDeSueloConAviso(Punto, mulvo::escena::LaborCavar, Aviso, bMitad, Finca));
	EXPECT_EQ(Finca, F.Id);
	EXPECT_TRUE(Aviso.StartsWith("No es tuya: pidele permiso al dueno o te puede denunciar. ("));
	EXPECT_TRUE(Aviso.EndsWith("si te ven, multa de 8.000 pts."));
	P.M.Mundo->Tick(60.f);
	EXPECT_TRUE(P.PC->PermisoDeSueloConAviso(Punto, mulvo::escena::LaborCavar, Aviso, bMitad, Finca));
	EXPECT_TRUE(Aviso.IsEmpty());
	P.M.Mundo->Tick(121.f);
	EXPECT_FALSE(P.PC->PermisoDeSueloConAviso(Punto, mulvo::escena::LaborCavar, Aviso, bMitad, Finca));

	// Bought, the plot reads as the player's from the deed day; signed once, a load does not charge it again.
	P.PC->Vida.FincasCompradas = {{F.Id, 0, 3, 100000}};
	P.PC->Vida.Dinero = 200000;
	P.M.Modo->Dia = 3;
	EXPECT_TRUE(P.PC->FirmarEscrituras(3));
	EXPECT_EQ(P.PC->Vida.Dinero, 82500);
	EXPECT_TRUE(P.PC->PermisoDeSueloConAviso(Punto, mulvo::escena::LaborCavar, Aviso, bMitad, Finca));
	const FString Texto = P.PC->TextoDePartida();
	EXPECT_TRUE(Texto.Utf8().find("\nfinca_comprada=" + std::to_string(F.Id) + ",0,3,0\n") != std::string::npos);
	P.PC->UltimoDiaDelNotario = -1;
	ASSERT_TRUE(P.PC->LeerPartida(Texto.Utf8()));
	EXPECT_FALSE(P.PC->FirmarEscrituras(P.M.Modo->Dia));
	EXPECT_EQ(P.PC->Vida.Dinero, 82500);
	EXPECT_EQ(P.PC->Vida.FincasCompradas.size(), 1u);
	// A jump to the farthest day walks only the deed days, not every day on the way.
	P.PC->Vida.FincasCompradas.push_back({F.Id + 1, 10, 13, 100000});
	EXPECT_TRUE(P.PC->FirmarEscrituras(std::numeric_limits<int32>::max()));
	EXPECT_EQ(P.PC->Vida.FincasCompradas.size(), 1u);
}

TEST(FincasDelControlador, DiggingOnSomeoneElsesLandWarnsFirstThenGoesAheadAndMayBeSeen)
{
	Partida P;
	FVector Punto;
	mulvo::escena::Parcela F;
	ASSERT_TRUE(FincaAjena(P, Punto, F));
	P.PC->Vida.Herramientas[3] = {2, 1000, -1}; // a shovel in hand
	P.PC->Vida.Dinero = 100000;
	const auto Terminar = [&] {
		for (int32 I = 0; I < 400 && P.PC->bAccionEnCurso; ++I) P.PC->ActualizarCuerpo(0.05f);
	};

	// The first press only warns: nothing dug, no tool worn.
	EXPECT_TRUE(P.PC->Cavar(Punto, 7, 9));
	EXPECT_FALSE(P.PC->bAccionEnCurso);
	EXPECT_EQ(P.PC->TituloDelDialogo, "Cavar");
	EXPECT_TRUE(P.PC->TextoDelDialogo.EndsWith("si te ven, multa de 8.000 pts."));
	EXPECT_TRUE(P.PC->Vida.Hoyos.empty());

	// The second press digs; when it is done, either nobody saw it or the fine is paid.
	P.PC->DialogoAbierto = false;
	EXPECT_TRUE(P.PC->Cavar(Punto, 7, 9));
	EXPECT_TRUE(P.PC->bAccionEnCurso);
	Terminar();
	ASSERT_EQ(P.PC->Vida.Hoyos.size(), 1u);
	EXPECT_EQ(P.PC->Vida.Herramientas[3].Condicion, 993);
	const bool bDenuncia = P.PC->DialogoAbierto && P.PC->TituloDelDialogo == "Denuncia";
	EXPECT_EQ(P.PC->Vida.Dinero, bDenuncia ? 92000 : 100000);
	if (!bDenuncia)
	{
		EXPECT_EQ(P.Ultimo(), "Cavas con pala: el hoyo tiene 12 cm y 3 espuertas de tierra al lado.");
	}

	// Once the plot is the player's, digging asks nobody and nobody can see anything wrong.
	P.PC->Vida.FincasCompradas = {{F.Id, 0, 0, 0}};
	P.PC->DialogoAbierto = false;
	P.M.Mundo->Tick(130.f);
	const int32 Antes = P.PC->Vida.Dinero;
	EXPECT_TRUE(P.PC->Cavar(Punto, 7, 9));
	EXPECT_TRUE(P.PC->bAccionEnCurso);
	Terminar();
	EXPECT_FALSE(P.PC->DialogoAbierto);
	EXPECT_EQ(P.PC->Vida.Dinero, Antes);
	EXPECT_EQ(P.PC->Vida.Hoyos[0].Profundidad, 24);
}

TEST(FincasDelControlador, TheFootstepGroundOfTheFloorUnderfoot)
{
	Partida P;
	ASSERT_NE(P.M.Modo->Casa, nullptr);
	FHitResult EnCasa;
	EnCasa.bBlockingHit = true;
	EnCasa.Actor = P.M.Modo->Casa;
	EnCasa.ImpactPoint = P.M.Modo->Casa->GetActorLocation();
	EXPECT_EQ(P.PC->SueloParaPisada(EnCasa, 0), 3);
	EXPECT_EQ(P.PC->SueloParaPisada(EnCasa, 3), 6); // deep snow counts before the floor

	// Out in the field: the plot's use under the hit, or under the pawn without one.
	FVector Punto;
	mulvo::escena::Parcela F;
	ASSERT_TRUE(FincaAjena(P, Punto, F));
	FHitResult EnElCampo;
	EnElCampo.bBlockingHit = true;
	EnElCampo.ImpactPoint = Punto;
	EXPECT_EQ(P.PC->SueloParaPisada(EnElCampo, 0), 1);
	P.M.Peon()->SetActorLocation(Punto);
	EXPECT_EQ(P.PC->SueloParaPisada(FHitResult(), 0), 1);
}

// A row or an offer the panel does not show is never taken for the nearest one: nothing is spent or thrown away.
TEST(BienesDelControlador, ARowOrOfferThatDoesNotExistChangesNothing)
{
	Partida P;
	AMulvoPrimeraEscenaGameMode& G = *P.M.Modo;
	P.PC->EntregarPiezasPedidas();
	const std::vector<Bien> Antes = P.PC->Vida.Registro.Bienes;
	const int32 Filas = int32(P.PC->BienesDelPanel().size());
	ASSERT_GT(Filas, 0);
	for (int32 Accion : {3, 4, 5})
	{
		P.PC->FilaDeBienes = 50;
		P.PC->AccionDeBien(Accion);
		EXPECT_EQ(P.PC->Vida.Registro.Bienes, Antes) << Accion;
		EXPECT_EQ(P.Ultimo(), "No hay la fila 50: el panel tiene las filas 0 a " + std::to_string(Filas - 1)) << Accion;
	}

	P.PC->Vida.Dinero = 3000000;
	G.Dia = 14;
	G.PonerHora(11.0);
	P.PC->AbrirConcesionario();
	for (int32 Linea : {mulvo::escena::LineasDelConcesionario, 99, -1})
		for (int32 Accion : {3, 4})
		{
			P.PC->SeleccionDelConcesionario = Linea;
			P.PC->AccionDelConcesionario(Accion);
			EXPECT_EQ(P.PC->Vida.Dinero, 3000000) << Linea;
			EXPECT_TRUE(P.PC->Vida.PiezasPedidas.empty()) << Linea;
			EXPECT_EQ(P.PC->Vida.Vehiculo, -1) << Linea;
		}
	// The roof rack's row with too little money names the price and the purse.
	P.PC->Vida.Dinero = 1000;
	P.PC->ComprarAccesorio(1);
	EXPECT_NE(P.Ultimo().find(" cuesta "), std::string::npos);
	EXPECT_NE(P.Ultimo().find(" y tienes 1.000 pts"), std::string::npos);
	EXPECT_TRUE(P.PC->Vida.PiezasPedidas.empty());
}
