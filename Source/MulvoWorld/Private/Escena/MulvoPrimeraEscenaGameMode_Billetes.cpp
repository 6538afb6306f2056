// The airline ticket: the departures on sale at the nearest open airport with their fares, and
// the purchase of one, charged to the player.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Aviacion/billete_de_avion.h"
#include "Hogar/MulvoPlayerController.h"

#include <cmath>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

// Returns true at once when the network is ready for this point; otherwise it blocks the caller on
// the worker task and asks a second time. That second answer is final: on false, both callers
// below return without a message.
bool AMulvoPrimeraEscenaGameMode::EsperarAviacion(const FMulvoGlobalCoord& Punto)
{
	if (PrepararAviacion(Punto)) return true;
	// The network's build runs on a worker: the buyer waits for it once.
	TareaDeAeropuertos.Wait();
	return PrepararAviacion(Punto);
}

// N is an index into the departures on sale, rebuilt from the current minute at each call. A valid
// N buys that flight; any other value, such as -1, prints the numbered list instead. Both need the
// player inside the terminal.
void AMulvoPrimeraEscenaGameMode::ComprarBillete(int32 N)
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J) || !EsperarAviacion(J)) return;
	const Aerodromo* Aeropuerto = nullptr;
	// Kept in a named local because Aeropuerto points into this vector until the end of the
	// method.
	const std::vector<Aerodromo> Cerca = AerodromosCerca(J.XMm, J.YMm, 40);
	for (const Aerodromo& A : Cerca)
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		// The network test here is what allows the result of AeropuertoDeLaRed to be dereferenced
		// below without another check.
		if (F.HayAbierta && F.ClaseAbierta >= 5 && F.ClaseAbierta <= 8 && AeropuertoDeLaRed(A.Clave))
		{
			Aeropuerto = &A;
			break;
		}
	}
	if (!Aeropuerto)
	{
		avisar_al_jugador(this, FString("No hay ningun aeropuerto abierto a 40 km"));
		return;
	}
	// Tickets are sold at the airport's own office, in its terminal.
	if (!EnLaTerminal(*Aeropuerto))
	{
		avisar_al_jugador(this, FString::Printf("Los billetes se venden en la terminal del %s", Aeropuerto->Nombre.c_str()));
		return;
	}
	const DestinoAereo& Origen = *AeropuertoDeLaRed(Aeropuerto->Clave);
	const std::vector<VueloDeLinea> Venta = salidas_a_la_venta(SalidasDelAeropuerto(Aeropuerto->Clave, 1), HoraDelDia * 60.0);
	// Straight-line distance, from millimetres to kilometres: offsets of 3e8 and 4e8 give 5e8,
	// that is 500 km.
	const auto kilometros = [&Origen](const DestinoAereo& Otro) { return std::hypot(Otro.X - Origen.X, Otro.Y - Origen.Y) * 1e-6; };
	if (N >= 0 && size_t(N) < Venta.size())
	{
		const VueloDeLinea& L = Venta[size_t(N)];
		const DestinoAereo* Destino = AeropuertoDeLaRed(L.Destino);
		// Leaving here, before the ticket is filled in, means that nothing is issued or charged
		// and an earlier ticket stays.
		if (!Destino) return;
		BilleteDeAvion B;
		B.estado = 1;
		B.vuelo = L;
		B.origen = *Aeropuerto;
		B.destino = nombre_en_el_tablero(*Destino, Aeropuerto->Lugar);
		B.distancia = kilometros(*Destino);
		B.precio = precio_de_billete(B.distancia);
		B.dia = Dia;
		B.etapa = 1;
		// Replaces any ticket already held. B is moved from, so the charge and the message below
		// read the price and destination from Billete.
		Billete = std::move(B);
		// The ticket is issued whatever the pocket could pay of it.
		if (AMulvoPlayerController* C = ControladorDelJugador()) C->Pagar(8, Billete.precio);
		avisar_al_jugador(this, FString::Printf("Billete: %s a %s, sale a las %s. %lld pts", L.NumeroDeVuelo.c_str(), Billete.destino.c_str(),
			hora_de_salida(L.Salida).c_str(), (long long)Billete.precio));
		return;
	}
	avisar_al_jugador(this, FString::Printf("Salidas de %s:", Aeropuerto->Nombre.c_str()));
	for (size_t I = 0; I < Venta.size(); ++I)
	{
		const VueloDeLinea& L = Venta[I];
		const DestinoAereo* Destino = AeropuertoDeLaRed(L.Destino);
		// A destination that the network does not know is still listed, with "?" and price 0, so
		// that the printed numbers stay equal to the indices the purchase takes.
		const long long Precio = Destino ? (long long)precio_de_billete(kilometros(*Destino)) : 0;
		avisar_al_jugador(this, FString::Printf("%d: %s %s a %s, %lld pts", int32(I), hora_de_salida(L.Salida).c_str(), L.NumeroDeVuelo.c_str(),
			Destino ? nombre_en_el_tablero(*Destino, Aeropuerto->Lugar).c_str() : "?", Precio));
	}
}

// Reports on one airport, the first open one of the network in the list, and then returns; the
// message at the end is reached when none qualified.
void AMulvoPrimeraEscenaGameMode::Salidas()
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J) || !EsperarAviacion(J)) return;
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 80))
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta || F.ClaseAbierta < 5 || F.ClaseAbierta > 8 || !AeropuertoDeLaRed(A.Clave)) continue;
		RutasDelAeropuerto(A.Clave);
		// The board shows what is still to come today: the next departures and arrivals from now.
		const double Ahora = HoraDelDia * 60.0;
		constexpr size_t Filas = 6;
		for (int32 Sentido : {1, 0})
		{
			const std::vector<VueloDeLinea> Vuelos = SalidasDelAeropuerto(A.Clave, Sentido);
			avisar_al_jugador(this, FString::Printf("%s de %s:", Sentido == 1 ? "Salidas" : "Llegadas", A.Nombre.c_str()));
			size_t Dichas = 0;
			for (const VueloDeLinea& L : Vuelos)
			{
				const double Hora = Sentido == 1 ? L.Salida : L.Llegada;
				// Times are minutes of the day: at 14.5 hours Ahora is 870, so a flight at 869 is
				// skipped and one at 870 is shown. Dichas counts printed lines, not flights
				// examined.
				if (Hora < Ahora || Dichas >= Filas) continue;
				const DestinoAereo* Otro = AeropuertoDeLaRed(Sentido == 1 ? L.Destino : L.Origen);
				avisar_al_jugador(this, FString::Printf("%s %s %s %s", hora_de_salida(Hora).c_str(), L.NumeroDeVuelo.c_str(), Sentido == 1 ? "a" : "de",
				                                        Otro ? nombre_en_el_tablero(*Otro, A.Lugar).c_str() : "?"));
				++Dichas;
			}
			if (Dichas == 0) avisar_al_jugador(this, FString(Sentido == 1 ? "No quedan salidas hoy" : "No quedan llegadas hoy"));
		}
		return;
	}
	if (AMulvoPlayerController* C = ControladorDelJugador()) AvisarAlJugador(C, FString("No hay ningun aeropuerto abierto a menos de 80 km"));
}
