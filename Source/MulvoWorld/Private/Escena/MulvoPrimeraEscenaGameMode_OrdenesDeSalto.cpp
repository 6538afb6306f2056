// The orders of a jump by text (mulvo.Salto and the use key): the climb skipped, the exit at the
// green light, the opening, posture, toggles, canopy pilot and view, and the two report lines.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/equilibrio.h"
#include "Aviacion/paso_del_salto.h"
#include "Aviacion/salto_en_paracaidas.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Hogar/MulvoPlayerController.h"
#include "Partida/secciones_de_partida.h"

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

// Turns the words of a jump order into changes to the live jump, to the game mode's own jump
// settings or to the aircraft that carries the jumpers. OrdenDelSalto is the entry: "subir",
// "fuera" and "libro" work without a jump under way, and the words after them need Salto.
// SubirALaPasada moves the aircraft past its climb, onto the leg that leads to the pass, after
// which the exit still waits for the green light. LineaDelSalto only reads, and builds the text
// for both the logbook and the jump in progress.
void AMulvoPrimeraEscenaGameMode::SubirALaPasada()
{
	FVueloVivo* V = nullptr;
	for (const auto& Vu : VuelosVivos)
		if (Vu->avion_de_saltos)
		{
			V = Vu.get();
			break;
		}
	if (!V) return;
	GuiaDeVuelo& G = V->piloto;
	// The size of the route stands for "not found". The search runs backwards, so with several
	// such points the last one is taken.
	size_t Pasada = G.ruta.size();
	for (size_t K = G.ruta.size(); K-- > 0;)
		if (G.ruta[K].nombre == "PASADA")
		{
			Pasada = K;
			break;
		}
	// The first point has no leg before it, and so no heading to place the aircraft on.
	if (Pasada == G.ruta.size() || Pasada == 0) return;
	const PuntoDeRutaAerea& Antes = G.ruta[Pasada - 1];
	const PuntoDeRutaAerea& P = G.ruta[Pasada];
	const double Rumbo = std::atan2(P.y - Antes.y, P.x - Antes.x);
	const double Velocidad = 1.1 * P.velocidad;
	Avion& A = V->avion;
	// The balance is worked out on a separate aircraft of the same type, with the live one's fuel
	// and load, so the search does not disturb the one in flight.
	Avion Prueba(V->tipo);
	Configuracion Conf;
	Conf.punto_de_flaps = 0;
	Conf.tren_abajo = 1;
	Conf.combustible = A.combustible;
	Conf.carga = A.carga;
	const Equilibrio E = equilibrar(Prueba, Conf, P.altitud, Velocidad, 0);
	// Height is positive downwards here, hence the minus sign. The aircraft starts at the point
	// before the pass but already at the pass's altitude, with the incidence that balances it at
	// that speed.
	A.ColocarEnElAire(Antes.x, Antes.y, -P.altitud, Rumbo, Velocidad, E.incidencia, Conf.combustible, Conf.carga);
	A.gases = E.gases > 0 ? E.gases : 0;
	// The guide must be moved along with the aircraft, or it would still steer for the points of
	// the climb.
	G.punto_actual = Pasada;
	G.fase = FaseDeVuelo::EnRuta;
	avisar_al_jugador(this, FString("Veinte minutos de subida despues: 4.000 m, la pasada"));
}

void AMulvoPrimeraEscenaGameMode::OrdenDelSalto(const TArray<FString>& P)
{
	using namespace mulvo::consola;
	if (!HayArgumento(P, 0)) return;
	// A jumper already out gets only a notice; otherwise the first jump aircraft with its green
	// light on is left.
	const auto fuera = [&] {
		// Out of the aircraft already: the jump under way says where the jumper is.
		if (Salto && Salto->fase != mulvo::escena::aviacion::FaseDelSalto::SinSaltar)
		{
			const uint8 F = Salto->fase;
			using FS = mulvo::escena::aviacion::FaseDelSalto;
			avisar_al_jugador(this, FString(F == FS::CaidaLibre ? "Ya has saltado: vas en caida libre"
			                                : F == FS::EnTierra  ? "Ya has saltado: estas en tierra"
			                                                     : "Ya has saltado: vas bajo la campana"));
			return;
		}
		for (const auto& V : VuelosVivos)
			if (V->avion_de_saltos && V->luz_verde)
			{
				SalirDelAvion(*V);
				return;
			}
		avisar_al_jugador(this, FString("Aun no hay luz verde"));
	};
	if (PalabraEs(P, 0, "subir")) return SubirALaPasada();
	// "usar" has two meanings: without a jump it is the exit, and with one it reaches the opening
	// below.
	if (PalabraEs(P, 0, "fuera") || (PalabraEs(P, 0, "usar") && !Salto)) return fuera();
	if (PalabraEs(P, 0, "libro"))
	{
		ImprimirEnConsola(LineaDelSalto(true));
		return;
	}
	if (!Salto) return;
	EstadoDeSalto& S = *Salto;
	if (PalabraEs(P, 0, "usar") || PalabraEs(P, 0, "abrir"))
	{
		// "abrir 1200" only sets the player's own opening height to 1200; "abrir" alone, or
		// "usar", opens at once.
		if (PalabraEs(P, 0, "abrir") && HayArgumento(P, 1))
			AlturaDeAperturaPropia = ArgReal(P, 1, AlturaDeAperturaPropia);
		else
			abrir_ahora(S);
	}
	else if (PalabraEs(P, 0, "postura"))
		PosturaDelSalto = PalabraEs(P, 1, "deriva") ? 1 : PalabraEs(P, 1, "cabeza") ? 2 : 0;
	else if (PalabraEs(P, 0, "mandos"))
	{
		if (PalabraEs(P, 1, "suelta"))
			MandosManualesDelSalto = 0;
		else
		{
			MandosManualesDelSalto = 1;
			// A missing value is 0, so "mandos 0.5" pulls the first control and lets the second
			// go.
			MandosDelSalto[0] = ArgReal(P, 1, 0.0);
			MandosDelSalto[1] = ArgReal(P, 2, 0.0);
		}
	}
	else if (PalabraEs(P, 0, "piloto"))
	{
		PilotoDeCampanaPuesto = 1;
		// Manual controls are dropped so that they do not compete with the canopy pilot.
		MandosManualesDelSalto = 0;
	}
	else if (PalabraEs(P, 0, "vista"))
		S.vista_exterior = !S.vista_exterior;
	else if (PalabraEs(P, 0, "estado"))
		ImprimirEnConsola(LineaDelSalto(false));
}

// Without a jump the logbook line is given even when bLibro is false; without a controller the
// text is empty.
FString AMulvoPrimeraEscenaGameMode::LineaDelSalto(bool bLibro) const
{
	if (bLibro || !Salto)
	{
		const AMulvoPlayerController* C = ControladorDelJugador();
		if (!C) return FString();
		const LibroDeSaltos& L = C->Saltos;
		return FString::Printf("Saltos: %d (%d en tandem), nivel %d del AFF, mejor toma a %s del blanco", L.Saltos, L.SaltosEnTandem, L.NivelAff,
			L.MejorDistancia < 0 ? "-" : *FString::Printf("%d m", L.MejorDistancia));
	}
	const EstadoDeSalto& S = *Salto;
	static constexpr const char* Fases[] = {"sin saltar", "caida libre", "abriendo", "campana", "en el suelo"};
	// The third coordinate grows downwards: at -1500 over ground at 300, the height is 1200 m.
	const double Altura = -S.posicion[2] - S.entorno.suelo;
	// The phase is capped at the last name. Speed takes in all three axes, from m/s to km/h: 50
	// m/s reads 180.
	return FString::Printf("Salto: %s a %.0f m del suelo, %.0f km/h, mandos %.2f %.2f, a %.0f m del blanco", Fases[std::min<int>(S.fase, 4)], Altura,
		std::hypot(std::hypot(S.velocidad[0], S.velocidad[1]), S.velocidad[2]) * 3.6, S.mandos[0], S.mandos[1],
		std::hypot(S.posicion[0] - S.blanco[0], S.posicion[1] - S.blanco[1]));
}
