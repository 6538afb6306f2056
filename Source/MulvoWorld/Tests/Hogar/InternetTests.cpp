// The internet: who can connect from where, the offers of the known towns, the pages and booking.
#include "Edificios/fechas_de_tecnologia.h"
#include "Jugador/ofertas_de_internet.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	std::vector<OfertaDeInternet> ofertas(int32_t N)
	{
		std::vector<OfertaDeInternet> R;
		for (int32_t I = 0; I < N; ++I) R.push_back({int16_t(153), "Pueblo " + std::to_string(I), "Bolera", I == 1});
		return R;
	}
}

TEST(Internet, PagesOfFive)
{
	struct Caso
	{
		const char* Nombre;
		int32_t Ofertas, Pagina;
		bool Movil;
		std::vector<std::string> Lineas;
	};
	const std::string T = "Internet \xE2\x80\x94 actividades (ordenador de casa)", TM = "Internet \xE2\x80\x94 actividades (movil)";
	const Caso Casos[] = {
	    {"three offers", 3, 0, false,
	     {T, "1   Pueblo 0 \xC2\xB7 Bolera", "2   Pueblo 1 \xC2\xB7 Bolera  (reservada)", "3   Pueblo 2 \xC2\xB7 Bolera", "pagina 1 de 1"}},
	    {"none", 0, 0, true, {TM, "Nada por aqui todavia: ningun municipio conocido ofrece nada en la red"}},
	    {"the second page of seven", 7, 1, false, {T, "1   Pueblo 5 \xC2\xB7 Bolera", "2   Pueblo 6 \xC2\xB7 Bolera", "pagina 2 de 2"}},
	    {"a page past the end keeps its footer", 3, 4, false, {T, "pagina 5 de 1"}},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		EXPECT_EQ(lineas_de_internet(ofertas(C.Ofertas), C.Pagina, C.Movil), C.Lineas);
	}
	EXPECT_EQ(texto_de_franja(3), "desde las 23 h");
	EXPECT_EQ(texto_de_franja(9), "");
}

TEST(Internet, OffersOfTheKnownTownsByDevice)
{
	// A large town years on: the computer and the smartphone each see only what is bookable from them.
	PuebloDelJugador Ciudad{"Ciudad", {}};
	Ciudad.ocio.id = 77;
	Ciudad.ocio.habitantes = 200000;
	Ciudad.ocio.miembros = 0x3FF;
	Ciudad.ocio.costa = Ciudad.ocio.montana = Ciudad.ocio.rio = true;
	ListaDeActividades Lista;
	const int32_t Dia = int32_t((2018 - 1996) * 365.25);
	for (const bool Movil : {false, true})
	{
		SCOPED_TRACE(Movil);
		const std::vector<OfertaDeInternet> O = ofertas_de_internet({Ciudad}, Movil, Dia, nullptr, Lista);
		ASSERT_FALSE(O.empty());
		for (const OfertaDeInternet& X : O)
		{
			const ActividadDeOcio* A = actividad_de_ocio(X.id);
			ASSERT_NE(A, nullptr);
			EXPECT_NE(A->canales & (Movil ? 128 : 64), 0);
			EXPECT_EQ(X.pueblo, "Ciudad");
			const std::string Precio = A->precio > 0 ? numero_con_puntos(A->precio) + " pts" : std::string("gratis");
			EXPECT_TRUE(X.linea.starts_with(std::string(A->nombre) + " \xC2\xB7 ")) << X.linea;
			EXPECT_TRUE(X.linea.ends_with(" \xC2\xB7 " + Precio)) << X.linea;
			EXPECT_EQ(X.reservada, Lista.Conoce(X.id));
		}
		Lista.Anadir(O[0].id);
		EXPECT_TRUE(ofertas_de_internet({Ciudad}, Movil, Dia, nullptr, Lista)[0].reservada);
	}
	EXPECT_EQ(numero_con_puntos(1500000) + " pts", "1.500.000 pts");
	EXPECT_EQ(numero_con_puntos(150) + " pts", "150 pts");
}

TEST(Internet, ConnectingAndBooking)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const FechasDeTecnologia F = M.Modo->FechasDeTecnologiaDelJugador();
	M.Modo->Dia = int32((std::max(F.InternetEnCasa, F.TelefonoInteligente) + 1 - 1996) * 365.25);
	bool bMovil = true;
	EXPECT_FALSE(PC->PuedeConectarse(bMovil));
	EXPECT_EQ(PC->PaginasDeInternet(), 0);
	PC->AbrirInternet();
	EXPECT_EQ(PC->TituloDelDialogo.Utf8(), "Internet");
	EXPECT_FALSE(PC->InternetAbierto);

	// The line before the computer is refused and paid back, whatever the year.
	PC->Vida.Dinero = 100;
	PC->DarEquipo("Alta de internet", 5000);
	EXPECT_EQ(PC->TextoDelDialogo.Utf8(), "Sin ordenador en casa no hay a que conectarse");
	EXPECT_EQ(PC->Vida.Dinero, 5100);
	PC->DarEquipo("Ordenador", 0);
	PC->DarEquipo("Alta de internet", 0);
	// The computer works at home only, and not from the booth.
	double X = 0.0, Y = 0.0;
	ASSERT_TRUE(M.Modo->PosicionDeLaCasa(X, Y));
	const FVector Casa = FMulvoGlobalCoord{int64(X), int64(Y), 0}.AVectorLocal(M.Modo->Origen);
	PC->GetPawn()->SetActorLocation(Casa + FVector(999, 0, 0));
	EXPECT_TRUE(PC->PuedeConectarse(bMovil));
	EXPECT_FALSE(bMovil);
	PC->GetPawn()->SetActorLocation(Casa + FVector(1000, 0, 0));
	EXPECT_FALSE(PC->PuedeConectarse(bMovil));
	PC->GetPawn()->SetActorLocation(Casa);
	PC->bDesdeLaCabina = true;
	EXPECT_FALSE(PC->PuedeConectarse(bMovil));
	// A smartphone wins at home and is the only way at a booth.
	PC->DarEquipo("Tel\xC3\xA9" "fono inteligente", 0);
	EXPECT_TRUE(PC->PuedeConectarse(bMovil));
	EXPECT_TRUE(bMovil);
	PC->bDesdeLaCabina = false;
	EXPECT_TRUE(PC->PuedeConectarse(bMovil));
	EXPECT_TRUE(bMovil);

	// The screen opens on the first page after the telephone list's; with no offer it is still one page.
	PC->AbrirInternet();
	ASSERT_TRUE(PC->InternetAbierto);
	EXPECT_EQ(PC->PaginaDeInternet, PC->PaginasDeCinco());
	PC->OfertasDeInternet.clear();
	EXPECT_EQ(PC->PaginasDeInternet(), 1);
	EXPECT_EQ(PC->LineasDeInternet().Num(), 2);
	// Three offers: key 4 books nothing, key 1 makes the activity known; a telephone-list page books nothing.
	PC->OfertasDeInternet = ofertas(3);
	EXPECT_FALSE(PC->Reservar(4));
	EXPECT_FALSE(PC->Reservar(0));
	PC->PaginaDeInternet = PC->PaginasDeCinco() - 1;
	EXPECT_FALSE(PC->Reservar(1));
	PC->PaginaDeInternet = PC->PaginasDeCinco();
	EXPECT_FALSE(PC->Actividades.Conoce(153));
	ASSERT_TRUE(PC->Reservar(1));
	EXPECT_TRUE(PC->Actividades.Conoce(153));
	EXPECT_EQ(PC->AvisoActual.Utf8(), "Reservado: Bolera. Ya sale en la carta");
}
