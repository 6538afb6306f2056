// The airport steps of the airline ticket: check-in with the seat, security, the gate, and the
// clock moved to boarding or to just before departure. Each request gets one notice.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Aviacion/paso_del_aeropuerto.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Calendario/reloj.h"

#include <cmath>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

bool AMulvoPrimeraEscenaGameMode::EnLaTerminal(const Aerodromo& A)
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return false;
	const FaseDeAerodromo F = EtapaDeAerodromo(A);
	const PlanoDeAerodromo Plano = plano_de_aerodromo(A, F.HayAbierta ? F.ClaseAbierta : numero_de(A.Clase), 1.0);
	const std::optional<double> D = distancia_a_la_terminal(Plano, double(J.XMm), double(J.YMm));
	return D && *D <= JuntoALaTerminal;
}

void AMulvoPrimeraEscenaGameMode::PasoDelAeropuerto(int32 Paso)
{
	BilleteDeAvion& B = Billete;
	if (B.estado == 0)
	{
		avisar_al_jugador(this, FString("No tiene billete"));
		return;
	}
	// The desks, security and the gates are in the departure airport's terminal; the clock moves anywhere.
	if (Paso >= 1 && Paso <= 3 && !EnLaTerminal(B.origen))
	{
		const char* const Sitio = Paso == 1 ? "El mostrador de facturacion" : Paso == 2 ? "El control de seguridad" : "La puerta de embarque";
		avisar_al_jugador(this, FString::Printf("%s esta en la terminal del %s", Sitio, B.origen.Nombre.c_str()));
		return;
	}
	const VentanasDeEmbarque V = ventanas_de_embarque(B.vuelo.Salida, B.distancia);
	const double Ahora = HoraDelDia * 60.0;
	std::string Mensaje;
	bool bEmbarca = false;
	// The clock waits for boarding or departure on the ticket's day; when that time is already past it
	// stays where it is.
	const auto poner_reloj = [&](double Minuto) {
		const double Hasta = double(B.dia) * 1440.0 + Minuto;
		const bool bEspera = horas_hasta_el_minuto(Dia, HoraDelDia, Hasta) > 0.0;
		EsperarHastaElMinuto(Hasta);
		Mensaje = "Son las " + hora_hhmm(bEspera ? Minuto : HoraDelDia * 60.0);
	};
	switch (Paso)
	{
	case 1:
	{
		const RespuestaDelAeropuerto R = mostrador_de_facturacion(B.etapa, V, Ahora);
		Mensaje = R.mensaje;
		if (R.aceptado)
			if (const std::optional<AsientoDeCabina> A = asiento_de_facturacion(B.vuelo.ClaveDeAvion, B.vuelo.NumeroDeVuelo))
			{
				B.asiento = *A;
				Mensaje += ". Asiento " + std::to_string(A->Fila) + A->Letra;
			}
		break;
	}
	case 2:
		if (B.etapa != 2)
			Mensaje = "Primero hay que facturar";
		else
		{
			B.etapa = 3;
			Mensaje = std::string(control_de_seguridad(Dia));
		}
		break;
	case 3:
	{
		const RespuestaDelAeropuerto R = puerta_de_embarque(B.etapa, V, Ahora);
		Mensaje = R.mensaje;
		bEmbarca = R.aceptado;
		break;
	}
	case 4: poner_reloj(V.embarque + 1); break;
	case 5: poner_reloj(B.vuelo.Salida - 0.5); break;
	default: return;
	}
	avisar_al_jugador(this, FString(Mensaje.c_str()));
	if (bEmbarca) EmbarcarConBillete();
}
