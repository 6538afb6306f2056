// The travel agency's trips (booking, boarding, coming back), the home equipment handed over at a shop,
// and the save lines of the player's leisure record.
#include "Calendario/reloj.h"
#include "Jugador/mostrador.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/viajes_de_agencia.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mulvo::escena;

TEST(AgenciaDeViajes, DepartureIsTheFirstRightWeekdayAfterTheNotice)
{
	struct Caso { int32 Tipo, Hoy, Salida; };
	const Caso Casos[] = {
	    {0, 3, 5}, {0, 4, 12}, // the excursion leaves on Saturdays: two days' notice from day 4 misses day 5
	    {3, 0, 19}, {3, 6, 26}, // the cruise, fourteen days ahead
	    {1, 0, 4}, {1, 5, 11},  // the weekend leaves on Fridays
	    {2, 0, 5},
	};
	for (const Caso& K : Casos) EXPECT_EQ(dia_de_salida(*viaje_de_agencia(K.Tipo), K.Hoy), K.Salida) << K.Tipo << " " << K.Hoy;
	for (int32 Hoy = 0; Hoy < 14; ++Hoy) EXPECT_EQ(dia_de_la_semana(dia_de_salida(*viaje_de_agencia(1), Hoy)), 4) << Hoy;
	EXPECT_EQ(viaje_de_agencia(4), nullptr);
	EXPECT_EQ(viaje_de_agencia(-1), nullptr);
}

TEST(AgenciaDeViajes, ComingBackRaisesTheSkillToAHundredAtMost)
{
	struct Caso { uint8 Antes, Despues; };
	for (const Caso K : {Caso{0, 5}, Caso{98, 99}, Caso{100, 100}})
	{
		ListaDeActividades L;
		L.habilidad[8] = K.Antes;
		AMulvoPlayerController::FNecesidades N{90.0, 10.0};
		const RegresoDeViaje R = volver_de_viaje(L, N, {220, 6, 3, 15000}, 7);
		EXPECT_EQ(L.habilidad[8], K.Despues);
		EXPECT_EQ(L.hechas, (std::vector<int16_t>{220}));
		EXPECT_EQ(L.conocidas, (std::vector<int16_t>{220}));
		EXPECT_EQ(L.viaje, ViajeReservado{});
		EXPECT_EQ(N.Hambre, 55.0);
		EXPECT_EQ(N.Energia, 80.0);
		EXPECT_EQ(R.texto.rfind("Vuelves de Fin de semana en la costa (3 dias): ", 0), 0u) << R.texto;
		EXPECT_NE(R.texto.find(" +" + std::to_string(R.resultado.puntos) + " de turismo."), std::string::npos) << R.texto;
	}
	// A trip not in the catalogue only clears the booking.
	ListaDeActividades L;
	L.viaje = {9999, 3, 1, 0};
	AMulvoPlayerController::FNecesidades N;
	EXPECT_TRUE(volver_de_viaje(L, N, L.viaje, 1).texto.empty());
	EXPECT_EQ(L.viaje.actividad, 0);
	EXPECT_TRUE(L.hechas.empty());
}

TEST(AgenciaDeViajes, BookedAtTheCounterBoardedAndMissed)
{
	MundoDePrueba W;
	AMulvoPlayerController* C = ControladorDe(W);
	AMulvoPrimeraEscenaGameMode& M = *W.Modo;
	W.Peon()->SetActorLocation(W.Peon()->GetActorLocation() + FVector(0, 0, 50000.0));
	M.Dia = 0;
	C->Vida.Dinero = 100000;
	for (int32 H = 10; H < 24 && !M.EnElLocal; ++H)
	{
		M.HoraDelDia = H + 1e-6;
		M.LocalDePrueba("agencia");
	}
	ASSERT_TRUE(M.EnElLocal);
	C->AbrirMostrador();
	const std::vector<OfertaDelMostrador> O = ofertas_del_mostrador(38, C->AnioDeJuego());
	ASSERT_GE(O.size(), 2u);
	C->FilaDelMostrador = 1; // the weekend at the coast
	C->TeclaDelMostrador(3);
	EXPECT_EQ(C->Vida.Dinero, 100000 - O[1].Precio);
	EXPECT_EQ(C->Actividades.viaje, (ViajeReservado{220, 4, 3, O[1].Precio}));
	EXPECT_EQ(C->TituloDelDialogo, FString("Agencia de viajes"));
	EXPECT_EQ(C->TextoDelDialogo, FString(texto_de_reserva(C->Actividades.viaje)));
	M.SalirDelLocal(C);

	// Forced on the departure morning: back at 19:00 two days later, the trip done.
	M.Dia = 4;
	M.PonerHora(8.0);
	EXPECT_TRUE(C->SalirDeViaje(true));
	EXPECT_EQ(M.Dia, 6);
	EXPECT_NEAR(M.HoraDelDia, 19.0, 1e-6);
	EXPECT_EQ(C->Actividades.hechas, (std::vector<int16_t>{220}));
	EXPECT_EQ(C->Actividades.viaje.actividad, 0);
	EXPECT_EQ(C->TituloDelDialogo, FString("De vuelta"));
	EXPECT_FALSE(C->SalirDeViaje(true)); // nothing booked any more

	// Away from the stop, or at 9:31, nothing is said; the next day the coach has gone.
	C->ContratarViajeDeAgencia(0, 3500);
	const int32 Salida = C->Actividades.viaje.salida;
	M.Dia = Salida;
	M.PonerHora(9.0 + 31.0 / 60.0);
	C->AvisoActual = FString();
	EXPECT_FALSE(C->SalirDeViaje(false));
	EXPECT_TRUE(C->AvisoActual.IsEmpty());
	EXPECT_EQ(C->Actividades.viaje.salida, Salida);
	M.Dia = Salida + 1;
	EXPECT_FALSE(C->SalirDeViaje(false));
	EXPECT_EQ(C->AvisoActual, FString("Perdiste el autocar: el viaje salio otro dia"));
	EXPECT_EQ(C->Actividades.viaje, ViajeReservado{});

	// At the stop in front of the agency on the departure morning the use key boards the coach.
	const AActor* Parada = M.ParadaDelPueblo.Get();
	ASSERT_NE(Parada, nullptr);
	C->ContratarViajeDeAgencia(0, 3500);
	M.Dia = C->Actividades.viaje.salida;
	M.PonerHora(8.0);
	W.Peon()->SetActorLocation(Parada->GetRootComponent()->GetComponentTransform().TransformPosition(FVector(110.0, 0.0, 0.0)));
	EXPECT_TRUE(C->PuedeSubirAlAutocar());
	EXPECT_EQ(C->TextoDeUsoCercano(), FString("E  subir al autocar de la agencia"));
	C->PulsarUsar(); // the first press closes the booking's dialog
	EXPECT_EQ(C->Actividades.viaje.actividad, 219);
	C->PulsarUsar();
	EXPECT_EQ(C->Actividades.viaje.actividad, 0);
	EXPECT_EQ(C->Actividades.hechas.back(), 219);
}

TEST(AgenciaDeViajes, HomeEquipmentIsGivenOrRefunded)
{
	MundoDePrueba W;
	AMulvoPlayerController* C = ControladorDe(W);
	const char* Movil = "Tel\xC3\xA9" "fono inteligente";
	// The first day of the year after this game's market brings the line home.
	const int32 ConLinea = int32((W.Modo->FechasDeTecnologiaDelJugador().InternetEnCasa + 1 - 1996) * 365.25);
	struct Caso { int32 Dia; const char* Articulo; bool Ordenador; const char* Dialogo; };
	const Caso Casos[] = {
	    {ConLinea, "Alta de internet", false, "Sin ordenador en casa no hay a que conectarse"}, // the line's year has come
	    {0, "Alta de internet", true, "Todavia no hay eso por aqui: vuelve dentro de unos a\xC3\xB1os"},
	    {0, Movil, false, "Todavia no hay eso por aqui: vuelve dentro de unos a\xC3\xB1os"},
	};
	for (const Caso& K : Casos)
	{
		C->Actividades = {};
		C->Actividades.ordenador = K.Ordenador;
		W.Modo->Dia = K.Dia;
		C->Dinero = 100;
		C->DarEquipo(K.Articulo, 6000);
		EXPECT_EQ(C->Dinero, 6100) << K.Articulo;
		EXPECT_EQ(C->TextoDelDialogo, FString(K.Dialogo)) << K.Articulo << " " << K.Dia;
		EXPECT_FALSE(C->Actividades.internet || C->Actividades.telefono_inteligente);
	}
	C->Actividades = {};
	W.Modo->Dia = ConLinea; // the line has come
	C->DarEquipo("Ordenador", 150000);
	EXPECT_EQ(C->AvisoActual, FString("Ordenador: Ya es tuyo"));
	C->DarEquipo("Alta de internet", 0);
	EXPECT_TRUE(C->Actividades.ordenador && C->Actividades.internet);
	// Owned already: the money back, without passing the int32 limit.
	C->Dinero = std::numeric_limits<int32>::max() - 10;
	C->DarEquipo("Ordenador", 150000);
	EXPECT_EQ(C->TextoDelDialogo, FString("Ya lo tenias"));
	EXPECT_EQ(C->Dinero, std::numeric_limits<int32>::max());
	C->DarEquipo("Funda", 1500); // not equipment: nothing
	EXPECT_EQ(C->Dinero, std::numeric_limits<int32>::max());
}

TEST(AgenciaDeViajes, LeisureSaveLines)
{
	ListaDeActividades L;
	L.habilidad[0] = 12, L.habilidad[8] = 100;
	L.conocidas = {3, 220};
	L.hechas = {220, 220};
	L.viaje = {219, 7, 1, 3500};
	L.ordenador = true;
	L.cita = {12, 30, 18.5, "Pilar, la\r\nactividades.viaje=1,2,3,4", -1};
	const std::string T = L.TextoDeGuardado();
	EXPECT_EQ(T, "actividades.habilidad=12,0,0,0,0,0,0,0,100,0,0,0,0,0,0\nactividades.conocidas=3,220\nactividades.hechas=220,220\n"
	             "actividades.viaje=219,7,1,3500\nactividades.equipo=1,0,0\nactividades.cita=12,30,1110,-1,Pilar  la  actividades.viaje=1 2 3 4\n");
	ListaDeActividades Leida;
	size_t Desde = 0;
	for (size_t Fin; (Fin = T.find('\n', Desde)) != std::string::npos; Desde = Fin + 1)
	{
		const std::string Linea = T.substr(Desde, Fin - Desde);
		const size_t Igual = Linea.find('=');
		EXPECT_TRUE(Leida.LeerLinea(Linea.substr(0, Igual), Linea.substr(Igual + 1))) << Linea;
	}
	L.cita.con = "Pilar  la  actividades.viaje=1 2 3 4";
	EXPECT_EQ(Leida, L);
	EXPECT_EQ(ListaDeActividades{}.TextoDeGuardado().substr(ListaDeActividades{}.TextoDeGuardado().find("\nactividades.conocidas")),
	          "\nactividades.conocidas=\nactividades.hechas=\nactividades.viaje=0,-1,0,0\nactividades.equipo=0,0,0\nactividades.cita=0,-1,0,-1,\n");

	// Lines that leave the record as it was, and the ones that read.
	ListaDeActividades R = L;
	EXPECT_TRUE(R.LeerLinea("actividades.viaje", "220,9,3"));
	EXPECT_TRUE(R.LeerLinea("actividades.equipo", "1,1"));
	EXPECT_TRUE(R.LeerLinea("actividades.cita", "70000,1,2,3,Jose"));
	EXPECT_EQ(R, L);
	EXPECT_FALSE(R.LeerLinea("actividad.viaje", "1,2,3,4"));
	EXPECT_TRUE(R.LeerLinea("actividades.cita", "12,30,1110,-1,Ana,Pilar"));
	EXPECT_EQ(R.cita, (Cita{12, 30, 18.5, "Pilar", -1}));
	EXPECT_TRUE(R.LeerLinea("actividades.habilidad", "150,-3"));
	EXPECT_EQ(R.habilidad[0], 100);
	EXPECT_EQ(R.habilidad[1], 0);
	EXPECT_EQ(R.habilidad[8], 100);
	EXPECT_TRUE(R.LeerLinea("actividades.conocidas", "3,9999,-3,3"));
	EXPECT_EQ(R.conocidas, (std::vector<int16_t>{3, 3}));
	// A minus before a number's first digit holds across an empty piece.
	EXPECT_EQ(leer_enteros("1,-2,x3,,-,4-5"), (std::vector<int32_t>{1, -2, 3, -45}));
	EXPECT_EQ(leer_enteros("7,"), (std::vector<int32_t>{7}));
}

TEST(AgenciaDeViajes, TheRecordGoesThroughTheSaveFile)
{
	MundoDePrueba W;
	AMulvoPlayerController* C = ControladorDe(W);
	C->NuevaPartida(1, 3);
	C->ContratarViajeDeAgencia(3, 150000);
	C->Actividades.telefono_inteligente = true;
	C->Actividades.Anadir(3);
	const ListaDeActividades Antes = C->Actividades;
	const FString Texto = C->TextoDePartida();
	C->Actividades = {};
	ASSERT_TRUE(C->LeerPartida(Texto.Utf8()));
	EXPECT_EQ(C->Actividades, Antes);
	C->NuevaPartida(1, 3);
	EXPECT_EQ(C->Actividades, ListaDeActividades{});
}
