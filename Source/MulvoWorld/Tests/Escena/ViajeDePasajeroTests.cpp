// The airline passenger's journey in the game: boarding with the ticket, the taxi out at the
// departure minute, the crew's announcements, the cruise slept through and the arrival.
#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/billete_de_avion.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Core/Log.h"
#include "Escena/vuelo_vivo.h"
#include "Geo/aritmetica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	struct Avisos
	{
		std::vector<std::string> Lineas;
		int32 Observador;
		Avisos() : Observador(FLog::AnadirObservador([this](const FString& L) {
			if (L.Contains("[MulvoAviso]")) Lineas.push_back(std::string(*L));
		})) {}
		~Avisos() { FLog::QuitarObservador(Observador); }
		bool Hay(const std::string& Texto) const
		{
			for (const std::string& L : Lineas)
				if (L.find(Texto) != std::string::npos) return true;
			return false;
		}
		std::string Ultimo() const { return Lineas.empty() ? std::string() : Lineas.back(); }
	};

	// A ticket bought at the terminal of the nearest open airport on day 3 for the first departure on
	// sale at 06:00, checked in and through security; the clock at its boarding time.
	bool billete_listo(MundoDePrueba& M)
	{
		AMulvoPrimeraEscenaGameMode& G = *M.Modo;
		G.Dia = 3;
		G.PonerHora(6.0);
		if (!G.IrAAerodromo(0, 0.0, 0.0, FString("Aeropuerto"), false, true)) return false;
		G.ComprarBillete(0);
		BilleteDeAvion& B = G.Billete;
		if (B.estado != 1) return false;
		G.PonerHora(std::fmod(B.vuelo.Salida - 100.0, 1440.0) / 60.0);
		G.PasoDelAeropuerto(1);
		G.PasoDelAeropuerto(2);
		G.PasoDelAeropuerto(4);
		return B.etapa == 3;
	}

	// Frames of the live flights of a tenth of a second until the flight's pilot is in that phase
	// (or the time runs out); the seconds it took, or -1.
	double volar_hasta(MundoDePrueba& M, const FVueloVivo* V, uint8 Fase, double Maximo)
	{
		for (double T = 0; T < Maximo; T += 0.1)
		{
			M.Modo->AvanzarVuelos(0.1f, M.PosicionDelPeon());
			bool bVivo = false;
			for (const auto& U : M.Modo->VuelosVivos) bVivo |= U.get() == V;
			if (!bVivo) return -1;
			if (V->piloto.fase == Fase) return T;
		}
		return -1;
	}

	FVueloVivo* vuelo_con_pasajero(AMulvoPrimeraEscenaGameMode& G)
	{
		for (const auto& V : G.VuelosVivos)
			if (V->pasajero) return V.get();
		return nullptr;
	}
}

TEST(ViajeDePasajero, BoardingTaxiingOutAndTakingOffWithTheTicket)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(billete_listo(M));
	BilleteDeAvion& B = G.Billete;
	// Boarded a day after the purchase: the flight is still the purchase day's.
	G.Dia = 4;
	Avisos Av;
	G.AsientoEnLaCabina = false;
	G.PasoDelAeropuerto(3);
	ASSERT_GE(Av.Lineas.size(), 2u);
	EXPECT_NE(Av.Lineas[0].find("Tarjeta de embarque leida. Buen viaje"), std::string::npos) << Av.Lineas[0];
	EXPECT_NE(Av.Lineas[1].find("Buenos dias, bienvenidos a bordo de " + B.vuelo.NombreDeAerolinea), std::string::npos) << Av.Lineas[1];
	FVueloVivo* V = vuelo_con_pasajero(G);
	ASSERT_NE(V, nullptr);
	EXPECT_EQ(V->clave, clave_de_vuelo(B.vuelo.NumeroDeVuelo, 3));
	EXPECT_TRUE(G.VuelosLanzados.contains(clave_de_vuelo(B.vuelo.NumeroDeVuelo, 3)));
	EXPECT_EQ(B.etapa, 4);
	EXPECT_EQ(G.UltimoAnuncioDeCabina, 0);

	// At a stand beside the runway, facing it, waiting; routed to the destination and landing there.
	const GuiaDeVuelo& P = V->piloto;
	EXPECT_EQ(P.fase, FaseDeVuelo::Inactivo);
	ASSERT_EQ(P.puntos_de_rodaje.size(), 3u);
	ASSERT_EQ(P.ruta.size(), 4u);
	EXPECT_EQ(P.ruta[0].nombre, "SID");
	EXPECT_EQ(P.ruta[3].nombre, "FAF");
	EXPECT_EQ(V->categoria, 2);
	EXPECT_EQ(V->con_destino, 1);
	EXPECT_EQ(P.con_destino, 1);
	EXPECT_TRUE(V->avion.en_tierra);
	const double Fx = std::cos(P.pista.rumbo), Fy = std::sin(P.pista.rumbo);
	const double Traves = -(V->avion.posicion[0] - P.pista.x) * Fy + (V->avion.posicion[1] - P.pista.y) * Fx;
	EXPECT_NEAR(std::abs(Traves), 182.5 + 95.0, 1.0);
	EXPECT_NEAR(std::abs(en_media_vuelta(V->avion.actitud.Rumbo() - P.pista.rumbo)), 3.14159265358979323846 / 2, 0.01);
	// Facing the runway: the stand's heading points back at the axis.
	EXPECT_LT(Traves * (-std::cos(V->avion.actitud.Rumbo()) * Fy + std::sin(V->avion.actitud.Rumbo()) * Fx), 0.0);

	// Seated in the cabin, out of sight, at the seat given at check-in.
	ASSERT_NE(V->cabina_de_pasaje, nullptr);
	bool bAsiento = false;
	for (const AsientoDeCabina& S : V->cabina_de_pasaje->Asientos)
		bAsiento |= S.Fila == B.asiento.Fila && S.Letra == B.asiento.Letra && S.X == B.asiento.X && S.Y == B.asiento.Y;
	EXPECT_TRUE(bAsiento);
	EXPECT_TRUE(M.Peon()->IsHidden());
	G.ActualizarVueloConPasajero(*V, 0.1f);
	EXPECT_LT(FVector::Dist(M.Peon()->GetActorLocation(), V->actor.Get()->GetActorLocation()), 4000.0);
	EXPECT_EQ(P.fase, FaseDeVuelo::Inactivo);

	// Asleep in the cabin before take-off is refused and changes nothing.
	const double Hora = G.HoraDelDia;
	const size_t Vivos = G.VuelosVivos.size();
	G.SaltarAlDescenso();
	EXPECT_NE(Av.Ultimo().find("Aun no estamos en el aire"), std::string::npos);
	EXPECT_EQ(G.HoraDelDia, Hora);
	EXPECT_EQ(G.VuelosVivos.size(), Vivos);

	// At the departure minute it taxis out, then takes off; the crew's calls come in order.
	G.PonerHora(B.vuelo.Salida / 60.0);
	Av.Lineas.clear();
	G.ActualizarVueloConPasajero(*V, 0.1f);
	EXPECT_EQ(P.fase, FaseDeVuelo::Rodaje);
	EXPECT_EQ(B.etapa, 5);
	ASSERT_EQ(Av.Lineas.size(), 1u);
	EXPECT_NE(Av.Lineas[0].find("Comprueben que su cinturon esta abrochado"), std::string::npos);
	EXPECT_GE(volar_hasta(M, V, FaseDeVuelo::AscensoInicial, 900), 0) << "fase " << int(P.fase);
	EXPECT_FALSE(V->avion.accidentado);
	ASSERT_EQ(Av.Lineas.size(), 2u);
	EXPECT_NE(Av.Lineas[1].find("Tripulacion de cabina, asientos para el despegue."), std::string::npos);
}

TEST(ViajeDePasajero, SleepingThroughTheCruiseWakesOnTheApproachAndArrives)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	Avisos Av;
	G.SaltarAlDescenso();
	EXPECT_NE(Av.Ultimo().find("No vas en ningun vuelo"), std::string::npos);

	ASSERT_TRUE(billete_listo(M));
	BilleteDeAvion& B = G.Billete;
	G.PasoDelAeropuerto(3);
	FVueloVivo* V = vuelo_con_pasajero(G);
	ASSERT_NE(V, nullptr);
	V->piloto.fase = FaseDeVuelo::EnRuta;
	const size_t Vivos = G.VuelosVivos.size();

	// A destination the network does not list, or an arrival that cannot be launched: the clock
	// stays, the player stays aboard.
	const double Hora = G.HoraDelDia;
	const BilleteDeAvion Bueno = B;
	B.vuelo.Destino = 12345;
	G.SaltarAlDescenso();
	EXPECT_NE(Av.Ultimo().find("El aeropuerto de destino no esta"), std::string::npos);
	B = Bueno;
	B.vuelo.ClaveDeAvion = "xyz";
	Av.Lineas.clear();
	G.SaltarAlDescenso();
	ASSERT_EQ(Av.Lineas.size(), 1u);
	EXPECT_NE(Av.Lineas[0].find("El aeropuerto de destino no esta"), std::string::npos);
	EXPECT_EQ(G.HoraDelDia, Hora);
	EXPECT_EQ(G.VuelosVivos.size(), Vivos);
	EXPECT_EQ(vuelo_con_pasajero(G), V);
	EXPECT_NE(V->actor.Get(), nullptr);
	B = Bueno;

	// Woken five minutes before an arrival at 00:03, on a new flight of that number on the approach.
	B.vuelo.Llegada = 3;
	Av.Lineas.clear();
	G.SaltarAlDescenso();
	EXPECT_NEAR(G.HoraDelDia * 60.0, 23 * 60 + 58, 1e-6);
	ASSERT_EQ(G.VuelosVivos.size(), Vivos);
	FVueloVivo* N = vuelo_con_pasajero(G);
	ASSERT_NE(N, nullptr);
	EXPECT_NE(N, V);
	EXPECT_EQ(N->clave, splitmix64(fnv1a_64(B.vuelo.NumeroDeVuelo) ^ 0x11e6));
	EXPECT_EQ(N->categoria, 2);
	EXPECT_EQ(N->piloto.fase, FaseDeVuelo::Aproximacion);
	EXPECT_NE(N->cabina_de_pasaje, nullptr);
	ASSERT_EQ(Av.Lineas.size(), 1u);
	EXPECT_NE(Av.Lineas[0].find("Iniciamos el descenso hacia " + B.destino + ". Pongan el respaldo vertical y plieguen la mesa."), std::string::npos);
	// The pawn went with it, 600 m over the destination.
	const FMulvoGlobalCoord J = M.PosicionDelPeon();
	EXPECT_LT(std::hypot(double(J.XMm) - N->aerodromo.X, double(J.YMm) - N->aerodromo.Y), 20e6);

	// Down, stopped, and off about two seconds later; only the approach and arrival calls on the way.
	// The view banked with the aircraft stands level once on foot.
	APlayerController* C = M.Mundo->GetFirstPlayerController();
	C->SetControlRotation(FRotator(-4.0, 30.0, 12.0));
	Av.Lineas.clear();
	const double Hasta = volar_hasta(M, N, FaseDeVuelo::Detenido, 900);
	ASSERT_GE(Hasta, 0) << "fase " << int(N->piloto.fase);
	for (double T = 0; T < 3 && N->pasajero; T += 0.1) G.AvanzarVuelos(0.1f, M.PosicionDelPeon());
	EXPECT_EQ(N->pasajero, 0);
	ASSERT_EQ(Av.Lineas.size(), 3u);
	EXPECT_NE(Av.Lineas[0].find("Tripulacion de cabina, asientos para el aterrizaje."), std::string::npos);
	EXPECT_NE(Av.Lineas[1].find("Bienvenidos a " + B.destino), std::string::npos);
	EXPECT_NE(Av.Lineas[2].find("Has llegado a " + B.destino), std::string::npos);
	EXPECT_EQ(B.estado, 0);
	EXPECT_EQ(B.etapa, 6);
	EXPECT_FALSE(M.Peon()->IsHidden());
	EXPECT_LT(FVector::Dist(M.Peon()->GetActorLocation(), N->actor.Get()->GetActorLocation()), 2500.0);
	EXPECT_EQ(C->GetControlRotation().Roll, 0.0);
}

TEST(ViajeDePasajero, TheJumpSeatKeepsItsPlaceThroughTheSleep)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(billete_listo(M));
	Avisos Av;
	G.AsientoEnLaCabina = true;
	G.PasoDelAeropuerto(3);
	EXPECT_NE(Av.Ultimo().find("En la cabina de mando, en el trasportin del observador"), std::string::npos) << Av.Ultimo();
	FVueloVivo* V = vuelo_con_pasajero(G);
	ASSERT_NE(V, nullptr);
	EXPECT_EQ(V->plaza_en_cabina, 2);
	EXPECT_EQ(V->cabina_de_pasaje, nullptr);
	EXPECT_EQ(V->lista->Fase, 0);
	EXPECT_EQ(G.Billete.etapa, 4);

	V->piloto.fase = FaseDeVuelo::AscensoInicial;
	Av.Lineas.clear();
	G.SaltarAlDescenso();
	FVueloVivo* N = vuelo_con_pasajero(G);
	ASSERT_NE(N, nullptr);
	EXPECT_NE(N, V);
	EXPECT_EQ(N->plaza_en_cabina, 2);
	EXPECT_EQ(N->lista->Fase, 6);
	EXPECT_EQ(N->con_aproximacion, 1);
	EXPECT_EQ(G.UltimoAnuncioDeCabina, 5);
	EXPECT_TRUE(Av.Lineas.empty()) << Av.Ultimo();
}
