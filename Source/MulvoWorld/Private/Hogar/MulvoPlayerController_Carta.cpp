// The map route and the sheet's per-frame step: the stops and the destination, the polyline along
// the roads with arrival and working out again, the route to the objective when the player has none
// of his own, the explored cells, the sheet's opening, the village message, the layers and the legend.
#include "Carta/carta.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/ruta_del_jugador.h"
#include "Hogar/secciones_de_exploracion.h"
#include "Terreno/poblamiento.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	constexpr double Llegada = 40000.0;        // mm: a point this near is reached
	constexpr double FueraDeRuta = 120000.0;   // mm from the polyline before it is worked out again
	constexpr double EsperaDelRetrazado = 0.25; // s of running time before a route worked out on a worker is taken
	constexpr double PasoDeExploracion = 4000; // engine units walked between two marks
	constexpr double RadioExplorado = 350000;  // mm around the player
}

void AMulvoPlayerController::AnadirParada(double X, double Y)
{
	if (PuntosDeRuta.size() >= mulvo::escena::ParadasMaximas)
	{
		AvisarEnFeed("La ruta ya tiene ocho paradas: quita alguna para poner otra", CategoriaDeAviso::Partida);
		return;
	}
	if (PuntosDeRuta.empty()) PuntosDeRuta.push_back({X, Y});
	else PuntosDeRuta.insert(PuntosDeRuta.end() - 1, PuntoDeRuta{X, Y});
	RutaSucia = true;
}

void AMulvoPlayerController::FijarDestino(bool bPoner, double X, double Y)
{
	if (!bPoner) PuntosDeRuta.clear();
	else if (PuntosDeRuta.empty()) PuntosDeRuta.push_back({X, Y});
	else PuntosDeRuta.back() = {X, Y};
	RutaSucia = true;
}

void AMulvoPlayerController::ActualizarCartaYRuta()
{
	MULVO_ETAPA("carta");
	AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this);
	const UWorld* W = GetWorld();
	// The feed is advanced by the frame's own HUD timing (PlayerTick); the sheet opens at 4 a second and closes at 2.
	const double D = std::max(0.0, W ? double(W->GetDeltaSeconds()) : 0.0);
	AperturaDeCarta = CartaAbierta ? std::min(1.0, AperturaDeCarta + D * 4.0) : std::max(0.0, AperturaDeCarta - D * 2.0);
	if (Modo)
	{
		if (Modo->EdadDelAvisoDelPueblo < EdadDelMensajeDelPueblo && !Modo->AvisoDelPueblo.IsEmpty())
			AvisarEnFeed(Modo->AvisoDelPueblo, CategoriaDeAviso::ElPueblo);
		EdadDelMensajeDelPueblo = Modo->EdadDelAvisoDelPueblo;
	}
	const APawn* Peon = GetPawn<APawn>();
	if (!Peon || MenuAbierto) return;
	// The controls hint, once, for a game being played (a world without a course has no one to play it).
	if (!AvisoDeMandosDado && HayCurso())
	{
		AvisoDeMandosDado = true;
		AvisarEnFeed("Manten " + TeclaDeAccion("ver_todo") + " para verlo todo  \xC2\xB7  " + TeclaDeAccion("carta") + " abre la carta  \xC2\xB7  " +
		                 TeclaDeAccion("ayuda") + " los mandos",
		             CategoriaDeAviso::Partida);
	}
	if (!Modo) return;
	const FVector L = Peon->GetActorLocation();
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(L, Modo->Origen);
	// The visited towns are marked again when the explored set is empty (an old save, a new game).
	if (Vida.Explorado.empty())
		for (const FMunicipioVisitado& V : MunicipiosVisitados) MarcarExplorado(V.ZonaX, V.ZonaY);
	const double Dx = L.X - UltimaMarcaDeExploracion.X, Dy = L.Y - UltimaMarcaDeExploracion.Y;
	if (Vida.Explorado.empty() || Dx * Dx + Dy * Dy >= PasoDeExploracion * PasoDeExploracion)
	{
		UltimaMarcaDeExploracion = {L.X, L.Y};
		mulvo::escena::marcar_celdas_exploradas(Vida.Explorado, G.XMm, G.YMm, int64(RadioExplorado));
	}
	ActualizarRutaDelMapa(Modo, double(G.XMm), double(G.YMm));
}

// A route the player has left behind is worked out again on a worker (a search over the roads of
// a few kilometres takes tens of milliseconds) and taken a fixed running time later, so that the
// same run always shows it from the same frame; the old polyline stays until then.
struct AMulvoPlayerController::FRetrazadoDeRuta
{
	UE::Tasks::FTask Tarea;
	std::vector<PuntoDeRuta> Trazado; // written by the job, read once it is done
	double Hora = 0;                  // running time it was set off
};

double AMulvoPlayerController::DistanciaAlPrimerPunto() const
{
	const AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this);
	const APawn* Peon = GetPawn<APawn>();
	if (PuntosDeRuta.empty() || !Modo || !Peon) return 0;
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
	return std::hypot(PuntosDeRuta.front().X - double(G.XMm), PuntosDeRuta.front().Y - double(G.YMm)) * 0.001;
}

void AMulvoPlayerController::ActualizarRutaDelMapa(AMulvoPrimeraEscenaGameMode* Modo, double X, double Y)
{
	if (!PuntosDeRuta.empty() && std::hypot(PuntosDeRuta.front().X - X, PuntosDeRuta.front().Y - Y) <= Llegada)
	{
		PuntosDeRuta.erase(PuntosDeRuta.begin());
		RutaSucia = true;
		AvisarEnFeed(PuntosDeRuta.empty() ? FString("Has llegado a tu destino") : FString("Parada alcanzada: la ruta sigue a la siguiente"),
		             CategoriaDeAviso::Objetivo);
	}
	const mulvo::escena::PasoDeGuia* Objetivo = PuntosDeRuta.empty() ? ObjetivoActual() : nullptr;
	if (PuntosDeRuta.empty() && !Objetivo)
	{
		TrazadoDeRuta.clear();
		RetrazadoDeRuta.reset();
		RestoDeRuta.clear();
		DistanciaRestante = 0;
		RutaSucia = RutaAlObjetivo = false;
		return;
	}
	const bool bAlObjetivo = Objetivo != nullptr;
	if (bAlObjetivo != RutaAlObjetivo || (bAlObjetivo && Objetivo->Id != ObjetivoDeLaRuta)) RutaSucia = true;
	mulvo::escena::RutaRecortada Resto = mulvo::escena::resto_de_ruta(TrazadoDeRuta, X, Y);
	const double Ahora = TiempoDelMundo();
	const bool bDebida = (RutaSucia && Ahora - HoraDeLaRuta >= 0.2) || TrazadoDeRuta.size() < 2;
	// A route changed by the player or the objective is worked out here and now; one being worked out
	// for the stops as they were is dropped.
	if (RetrazadoDeRuta && (bDebida || RutaSucia)) RetrazadoDeRuta.reset();
	const std::vector<PuntoDeRuta> Paradas = bAlObjetivo ? std::vector<PuntoDeRuta>{{double(Objetivo->X), double(Objetivo->Y)}} : PuntosDeRuta;
	// Each leg's roads are gathered here, on the game thread, whichever thread searches them.
	auto Legs = [&]() {
		std::vector<AMulvoPrimeraEscenaGameMode::FTramoDelMapa> L;
		if (!Modo) return L;
		PuntoDeRuta Previo{X, Y};
		for (const PuntoDeRuta& P : Paradas)
		{
			L.push_back(Modo->TramoDelMapa({Previo.X, Previo.Y}, {P.X, P.Y}));
			Previo = P;
		}
		return L;
	};
	auto Trazar = [X, Y, Paradas](const std::vector<AMulvoPrimeraEscenaGameMode::FTramoDelMapa>& Tramos) {
		size_t I = 0;
		mulvo::escena::TramoDeCamino Tramo;
		if (!Tramos.empty())
			Tramo = [&Tramos, &I](const PuntoDeRuta&, const PuntoDeRuta&) {
				std::vector<PuntoDeRuta> R;
				for (const mulvo::escena::PuntoRuta& P : Tramos[I++].Trazar()) R.push_back({P.X, P.Y});
				return R;
			};
		return mulvo::escena::trazar_ruta_por_paradas(X, Y, Paradas, Tramo);
	};
	bool bNueva = false;
	if (bDebida)
	{
		TrazadoDeRuta = Trazar(Legs());
		bNueva = true;
	}
	else if (RetrazadoDeRuta)
	{
		if (Ahora - RetrazadoDeRuta->Hora >= EsperaDelRetrazado)
		{
			RetrazadoDeRuta->Tarea.Wait();
			TrazadoDeRuta = std::move(RetrazadoDeRuta->Trazado);
			RetrazadoDeRuta.reset();
			Resto = mulvo::escena::resto_de_ruta(TrazadoDeRuta, X, Y);
		}
	}
	else if (Resto.DistanciaMm > FueraDeRuta && Ahora - HoraDeLaRuta >= 3.0)
	{
		auto R = std::make_shared<FRetrazadoDeRuta>();
		R->Hora = Ahora;
		R->Tarea = UE::Tasks::Launch("ruta.retrazar", [R, Trazar, Tramos = Legs()] { R->Trazado = Trazar(Tramos); });
		RetrazadoDeRuta = std::move(R);
		HoraDeLaRuta = Ahora;
	}
	if (bNueva)
	{
		HoraDeLaRuta = Ahora;
		RutaSucia = false;
		RutaAlObjetivo = bAlObjetivo;
		ObjetivoDeLaRuta = bAlObjetivo ? uint8(Objetivo->Id) : 0;
		Resto = mulvo::escena::resto_de_ruta(TrazadoDeRuta, X, Y);
	}
	RestoDeRuta = std::move(Resto.Puntos);
	DistanciaRestante = Resto.Km;
}

void AMulvoPlayerController::AlternarCapaDeLaCarta(int32 Indice)
{
	if (Indice >= 0 && Indice <= 7) CapasDeLaCarta() ^= 1u << Indice;
}

namespace
{
	// The leisure places on the sheet by kind; none without a game mode.
	void CuentasDeOcio(const AMulvoPrimeraEscenaGameMode* Modo, int32 (&Cuentas)[15])
	{
		if (Modo)
			for (const AMulvoPrimeraEscenaGameMode::MarcaDeOcio& M : Modo->LugaresDeOcioEnLaCarta())
				if (M.Tipo < 15) ++Cuentas[M.Tipo];
	}
}

std::vector<mulvo::escena::FilaDeLeyenda> AMulvoPlayerController::LeyendaDeLaCarta(const int32 (&Cuentas)[15]) const
{
	// One mask of leisure kinds, the hidden ones (0 at start: every kind shows).
	return mulvo::escena::filas_de_leyenda(CapasDeLaCarta(), OcioDeLaCarta(), Cuentas);
}

std::vector<mulvo::escena::FilaDeLeyenda> AMulvoPlayerController::LeyendaDeLaCarta() const
{
	int32 Cuentas[15] = {};
	CuentasDeOcio(ModoDe(this), Cuentas);
	return LeyendaDeLaCarta(Cuentas);
}

void AMulvoPlayerController::MapaLeyenda(int32 Fila)
{
	int32 Cuentas[15] = {};
	CuentasDeOcio(ModoDe(this), Cuentas);
	mulvo::escena::pulsar_fila_de_leyenda(CapasDeLaCarta(), OcioDeLaCarta(), FilaElegida, Fila, Cuentas);
}

void AMulvoPlayerController::AlternarPestanaDeCarta()
{
	PestanaDeCarta = PestanaDeCarta == 0 ? 1 : 0;
	DesplazamientoDeMensajes = 0;
	DesplazamientoDeLista = 0;
}

void AMulvoPlayerController::PulsarEnCarta(double CursorX, double CursorY, double W, double H)
{
	if (PestanaDeCarta != 0) return;
	const mulvo::escena::VistaDeCarta Vista =
		mulvo::escena::vista_de_la_carta({CentroDeLaCarta[0], CentroDeLaCarta[1], std::clamp(ZoomDeLaCarta, 0, 9)}, W, H);
	const mulvo::escena::PuntoCarta P = mulvo::escena::desproyectar_de_carta(Vista, CursorX, CursorY);
	AlternarParadaDeRuta(P.X, P.Y);
}

void AMulvoPlayerController::Explorar(double Km)
{
	const APawn* Peon = GetPawn<APawn>();
	const AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this);
	if (!Peon || !Modo) return;
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
	// Held to 50 km (some 785,000 cells): a far larger radius would fill the memory and outgrow what a save keeps.
	const double Radio = std::clamp(std::isfinite(Km) ? Km : 0.0, 0.0, 50.0) * 1000000.0;
	mulvo::escena::marcar_celdas_exploradas(Vida.Explorado, G.XMm, G.YMm, int64(Radio));
}
