// The home village's places and services in a started world: the block's site as a place, the
// streets kept clear around the extension's plots and the dealership, the fence-post rule, the
// player taken to a spot, the day's prices only with a cooperative, and the village's report right
// after a day jump, and the mark of the inhabited extension on the street layout.
#include "mundo_de_prueba.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Campo/parcelas.h"
#include "Consola/MulvoComandos.h"
#include "Escena/comandos_del_modo.h"
#include "Escena/llamadas_del_modo.h"
#include "Escena/sitios_de_servicios.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/precios_de_la_tienda.h"
#include "RedVial/eje_via.h"
#include "RedVial/peajes.h"
#include "Vida/calles_del_pueblo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace mulvo::escena;

namespace
{
	void Ejecutar(const char* Nombre, std::initializer_list<const char*> Palabras, UWorld* Mundo)
	{
		TArray<FString> Args;
		for (const char* P : Palabras) Args.Add(P);
		for (const mulvo::consola::FFilaDeComando& F : mulvo::consola::ComandosDelModoDeJuego())
			if (std::strcmp(F.Nombre, Nombre) == 0) return F.Manejador(Args, Mundo);
		FAIL() << Nombre;
	}

	const SitioDelPueblo* SitioDelEdificio(const std::vector<SitioDelPueblo>& Sitios, const TArray<TWeakObjectPtr<AActor>>& Actores, const AActor* A)
	{
		for (int32 I = 0; I < Actores.Num() && size_t(I) < Sitios.size(); ++I)
			if (Actores[I].Get() == A) return &Sitios[size_t(I)];
		return nullptr;
	}
}

TEST(ServiciosDelPueblo, TheBlocksSiteIsAPlaceOfFourFlatsOnceItsWorksHaveAFinishingDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoEdificio* Obra = G.EdificioEnObra();
	ASSERT_TRUE(Obra && G.Obra);
	struct Caso { int32 Terminacion; uint8 Clase; int32 Viviendas, Plazas, Estreno; size_t Valores; };
	for (const Caso& C : {Caso{-1, 2, 0, 0, 0, 0}, Caso{40, 0, 4, 5, 47, 4}})
	{
		G.Obra->DiaDeTerminacion = C.Terminacion;
		std::vector<SitioDelPueblo> Sitios;
		TArray<TWeakObjectPtr<AActor>> Actores;
		G.SitiosDeLosEdificios(Sitios, Actores);
		const SitioDelPueblo* S = SitioDelEdificio(Sitios, Actores, Obra);
		ASSERT_TRUE(S) << C.Terminacion;
		EXPECT_EQ(S->Clase, C.Clase) << C.Terminacion;
		EXPECT_EQ(S->Viviendas, C.Viviendas) << C.Terminacion;
		EXPECT_EQ(S->PlazasPorVivienda, C.Plazas) << C.Terminacion;
		if (C.Clase == 0)
		{
			EXPECT_EQ(S->DiaDeEstreno, C.Estreno);
		}
		EXPECT_EQ(S->Familias.size(), C.Valores) << C.Terminacion;
	}
	// One value per flat type; the player's own flat has nobody else's household.
	AMulvoPlayerController* J = G.ControladorDelJugador();
	ASSERT_TRUE(J);
	const std::vector<uint64> Todas = G.FamiliasDeLaPromocion();
	J->Vida.Piso.PisoReservado = 2;
	const std::vector<uint64> SinLaSuya = G.FamiliasDeLaPromocion();
	ASSERT_EQ(SinLaSuya.size(), 4u);
	EXPECT_EQ(SinLaSuya[2], 0u);
	for (size_t K : {0u, 1u, 3u}) EXPECT_EQ(SinLaSuya[K], Todas[K]) << K;
}

TEST(ServiciosDelPueblo, TheExtensionsPlotsAndTheDealershipKeepTheirGroundClear)
{
	SitioDelPueblo Girado, Concesionario, Casa;
	Girado.DelPlan = 1;
	Girado.PonerCajaGirada(10000.0, 20000.0, 8000.0, 3000.0, 0.0, 1.0);
	Concesionario.Clase = 15;
	Concesionario.X0 = -5000, Concesionario.Y0 = -2000, Concesionario.X1 = 5000, Concesionario.Y1 = 2000;
	Casa.Clase = 0;
	Casa.X0 = 50000, Casa.Y0 = 50000, Casa.X1 = 60000, Casa.Y1 = 60000;
	std::vector<EjeVia> Ejes;
	ejes_de_los_sitios_del_ensanche(Ejes, {Girado, Casa, Concesionario});
	ASSERT_EQ(Ejes.size(), 2u);
	struct Caso { int64 X0, Y0, X1, Y1, SemiAncho; };
	const Caso Esperados[2] = {{10000, 12000, 10000, 28000, 4000}, {-5000, 0, 5000, 0, 3000}};
	for (size_t I = 0; I < 2; ++I)
	{
		const EjeVia& E = Ejes[I];
		const Caso& C = Esperados[I];
		EXPECT_EQ(E.Clase, 3);
		EXPECT_EQ(E.X0, C.X0) << I;
		EXPECT_EQ(E.Y0, C.Y0) << I;
		EXPECT_EQ(E.X1, C.X1) << I;
		EXPECT_EQ(E.Y1, C.Y1) << I;
		EXPECT_EQ(E.SemiAncho, C.SemiAncho) << I;
	}
	// A stone on the dealership's long side is next to its axis, one 10 m beyond it is not.
	EXPECT_TRUE(junto_a_una_via(Ejes, 4000, 1000));
	EXPECT_FALSE(junto_a_una_via(Ejes, 0, 16000));

	// In the village: a rock on the dealership's place goes with the next services build.
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.PrepararElDia(G.Semilla, 40, {});
	const auto Sitio = std::find_if(G.Negocios.begin(), G.Negocios.end(), [](const SitioDelPueblo& S) { return S.Clase == 15 || S.DelPlan; });
	if (Sitio == G.Negocios.end()) GTEST_SKIP() << "no extension plot or dealership on day 40";
	const FVector Centro(0.05 * double(Sitio->X0 + Sitio->X1), 0.05 * double(Sitio->Y0 + Sitio->Y1), 0.0);
	AMulvoObjetoMundo* Roca = G.GenerarObjeto(Centro, FRotator(), EMulvoObjetoTipo::Roca, "Roca (minar)", 0, "", 9);
	ASSERT_TRUE(Roca);
	G.Entorno.Add(Roca);
	G.Objetos.Add(Roca);
	G.MontarServiciosDelPueblo();
	EXPECT_EQ(G.Entorno.Find(Roca), INDEX_NONE);
	EXPECT_EQ(G.Objetos.Find(Roca), INDEX_NONE);
}

TEST(ServiciosDelPueblo, AFencePostStandsOffRoadsOffPublicLandAndBeyondTheVillage)
{
	AMulvoPrimeraEscenaGameMode::FEntradasDeLindes E;
	E.Semilla = 12345;
	// A rustic point and a public one of the parcels of this seed.
	int64 Rustica = -1, Publica = -1;
	for (int64 X = 100000; X < 3000000 && (Rustica < 0 || Publica < 0); X += 10000)
	{
		const Parcela P = parcela_en(X, 0, E.Semilla, false);
		if (P.Urbana == 0 && Rustica < 0) Rustica = X;
		if (P.Urbana != 0 && Publica < 0) Publica = X;
	}
	ASSERT_GE(Rustica, 0);
	E.CentroX = E.CentroY = -100000000; // the village far away
	E.Radio = 1000;
	EXPECT_TRUE(poste_permitido(E, double(Rustica), 0.0));
	if (Publica >= 0)
	{
		EXPECT_FALSE(poste_permitido(E, double(Publica), 0.0));
	}
	// A road through the point.
	EjeVia Via;
	Via.X0 = Rustica - 50000, Via.X1 = Rustica + 50000, Via.SemiAncho = 3000, Via.Clase = 2;
	E.Vias = {Via};
	EXPECT_FALSE(poste_permitido(E, double(Rustica), 0.0));
	E.Vias.clear();
	// The built radius itself is refused, a millimetre beyond it is not.
	E.CentroX = 0, E.CentroY = 0;
	E.Radio = Rustica;
	EXPECT_FALSE(poste_permitido(E, double(Rustica), 0.0));
	E.Radio = Rustica - 1;
	EXPECT_TRUE(poste_permitido(E, double(Rustica), 0.0));
}

TEST(ServiciosDelPueblo, ThePlayerTakenToASpotStopsThere)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	APlayerController* C = M.Mundo->GetFirstPlayerController();
	ACharacter* Personaje = Cast<ACharacter>(M.Peon());
	ASSERT_TRUE(Personaje && C);
	Personaje->GetCharacterMovement()->Velocity = FVector(400.0, 100.0, 0.0);
	const FVector Mostrador = Personaje->GetActorLocation() + FVector(500.0, 0.0, 0.0);
	llevar_al_jugador(Personaje, C, Mostrador, 90.0);
	// The walking player's capsule is lifted clear of the ground it lands on; x and y are the spot's.
	EXPECT_NEAR(Personaje->GetActorLocation().X, Mostrador.X, 1e-6);
	EXPECT_NEAR(Personaje->GetActorLocation().Y, Mostrador.Y, 1e-6);
	EXPECT_TRUE(Personaje->GetCharacterMovement()->Velocity.IsNearlyZero());
	EXPECT_DOUBLE_EQ(C->GetControlRotation().Yaw, 90.0);
	EXPECT_DOUBLE_EQ(C->GetControlRotation().Pitch, 0.0);

	// A pawn that is no character is still moved and the controller turned.
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	APawn* Peon = M.Mundo->SpawnActor<APawn>(FVector(), FRotator(), Siempre);
	ASSERT_TRUE(Peon);
	Peon->SetRootComponent(Peon->CreateDefaultSubobject<USceneComponent>("Raiz"));
	llevar_al_jugador(Peon, C, FVector(10.0, 20.0, 30.0), -90.0);
	EXPECT_TRUE(Peon->GetActorLocation().Equals(FVector(10.0, 20.0, 30.0), 1e-6));
	EXPECT_DOUBLE_EQ(C->GetControlRotation().Yaw, -90.0);
	(void)G;
}

TEST(ServiciosDelPueblo, NoPricesAndNoBoardsBeforeTheCooperativeOpens)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Vida);
	const auto Cooperativa = std::find_if(G.Negocios.begin(), G.Negocios.end(), [](const SitioDelPueblo& S) { return S.Clase == 3; });
	const auto Tienda = std::find_if(G.Negocios.begin(), G.Negocios.end(), [](const SitioDelPueblo& S) { return S.Clase == 1; });
	ASSERT_TRUE(Cooperativa != G.Negocios.end() && Tienda != G.Negocios.end());
	const auto Quitar = [&G](TWeakObjectPtr<AMulvoObjetoMundo>& Cartel) {
		if (AMulvoObjetoMundo* O = Cartel.Get()) G.QuitarDelMundo(O);
		Cartel = nullptr;
	};
	Quitar(G.PreciosDeTienda.CartelDeLaCooperativa);
	Quitar(G.PreciosDeTienda.CartelDePrecios);
	M.Mundo->RecogerDestruidos();

	// The grocery is open, the cooperative not yet: the day is stamped and nothing else happens.
	Tienda->DiaDeEstreno = G.Dia;
	Cooperativa->DiaDeEstreno = G.Dia + 1;
	G.DiaDeLosPrecios = -1;
	G.FirmaDeLosPrecios = 77;
	G.ActualizarPrecios();
	EXPECT_EQ(G.DiaDeLosPrecios, G.Dia);
	EXPECT_FALSE(G.PreciosDeTienda.CartelDeLaCooperativa.IsValid());
	EXPECT_FALSE(G.PreciosDeTienda.CartelDePrecios.IsValid());
	EXPECT_EQ(G.FirmaDeLosPrecios, 77u);
	// Not tried again that day, even once the cooperative is open.
	Cooperativa->DiaDeEstreno = G.Dia;
	G.ActualizarPrecios();
	EXPECT_FALSE(G.PreciosDeTienda.CartelDeLaCooperativa.IsValid());

	// The next day both boards go up with the day's texts.
	G.DiaDeLosPrecios = G.Dia - 1;
	G.ActualizarPrecios();
	AMulvoObjetoMundo* C = G.PreciosDeTienda.CartelDeLaCooperativa.Get();
	AMulvoObjetoMundo* P = G.PreciosDeTienda.CartelDePrecios.Get();
	ASSERT_TRUE(C && P);
	EXPECT_TRUE(C->Texto.Utf8().starts_with("Cooperativa del campo. Hoy entra: ")) << C->Texto.Utf8();
	EXPECT_TRUE(P->Texto.Utf8().starts_with("Hoy en la tienda (IVA incluido): 0 ")) << P->Texto.Utf8();
	EXPECT_NE(G.FirmaDeLosPrecios, 77u);

	// An article's sale: the amount rounds up to whole pesetas; one the village does not supply is "de fuera".
	EXPECT_EQ(pesetas_redondeadas(2501), 26);
	EXPECT_EQ(pesetas_redondeadas(2500), 25);
	VentaDeCosecha V;
	venta_de_cosecha(V, articulos_de_la_tienda()[0], mulvo::escena::CadenaDelDia());
	EXPECT_FALSE(V.Aceptada);
	EXPECT_EQ(V.Gramos, articulos_de_la_tienda()[0].Contenido);
	EXPECT_EQ(V.Importe, precio_de_articulo(articulos_de_la_tienda()[0], mulvo::escena::CadenaDelDia()).Total);
}

TEST(ServiciosDelPueblo, AfterADayJumpTheVillageReportSpeaksOfTheNewDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	Ejecutar("mulvo.Dia", {"3650"}, M.Mundo);
	ASSERT_EQ(G.Dia, 3650);
	const TArray<FString> L = G.Aldea();
	ASSERT_FALSE(L.IsEmpty());
	const std::string Primera = L[0].Utf8();
	if (!G.AldeaDelJugador) GTEST_SKIP() << Primera;
	EXPECT_TRUE(Primera.starts_with("El pueblo en 2006: ")) << Primera;
	EXPECT_GT(G.CrecimientoDeLaAldea.Poblacion, 0.0) << Primera;
}

TEST(ServiciosDelPueblo, TheInhabitedExtensionMarksTheStartOfItsStreet)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.PrepararElDia(G.Semilla, 0, {});
	ASSERT_TRUE(G.Ensanche && G.Ensanche->Hallado);
	ASSERT_GE(G.Ensanche->DiaDePoblado, 0);
	// A plan with its day of being inhabited gets the mark; one without it (kept by the next build) none.
	for (const bool bPoblado : {true, false})
	{
		if (!bPoblado)
		{
			G.Ensanche->DiaDePoblado = -1;
			G.MontarServiciosDelPueblo();
		}
		ASSERT_TRUE(G.ObrasDeCalle);
		const std::vector<PosicionDeObjeto>& Marcas = G.ObrasDeCalle->Marcas;
		if (!bPoblado)
		{
			EXPECT_TRUE(Marcas.empty());
			continue;
		}
		ASSERT_EQ(Marcas.size(), 1u);
		EXPECT_EQ(Marcas[0].X, G.Ensanche->SitioX);
		EXPECT_EQ(Marcas[0].Y, G.Ensanche->SitioY);
		EXPECT_EQ(Marcas[0].A, 4000);
		EXPECT_EQ(Marcas[0].B, 12000);
		EXPECT_EQ(Marcas[0].Indice, G.Ensanche->DiaDePoblado);
	}
}
