// A premises' counter as the player meets it, the articles carried, and paying from the pocket.
#include "Calendario/reloj.h"
#include "Jugador/mostrador.h"
#include "Calendario/texto_de_dinero.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/secciones_de_articulos.h"
#include "Actores/MulvoCasa.h"
#include "Geo/azar.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// An offer may come without its card; "?" then stands in for the name.
	std::string NombreDeOferta(const OfertaDelMostrador& O) { return std::string(O.Ficha ? O.Ficha->nombre : std::string_view("?")); }
}

int32 AMulvoPlayerController::AnioDeJuego() const { return ano_de_la_partida(DiaDeJuego()); }

// The year and day are filled in first, so without a game mode or a pawn the caller still gets
// those, with the other fields at their defaults.
mulvo::escena::ContextoDeUso AMulvoPlayerController::ContextoDeUso() const
{
	mulvo::escena::ContextoDeUso C;
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	C.ano = AnioDeJuego();
	C.hoy = G ? G->Dia : 0;
	const APawn* Peon = GetPawn();
	if (!G || !Peon) return C;
	uint64 Llevados = 0;
	for (const LoteDeArticulo& L : Articulos.articulos) Llevados += uint64(int64(L.cantidad));
	const uint64 Minuto = uint64(int64(G->HoraDelDia * 60.0));
	// The seed depends on the day, the minute, the game's own seed and the number of articles
	// carried, so the same situation repeats the same result. Using up one article changes the
	// count and with it the seed, even within the same minute. At 10.5 hours the minute is 630;
	// the day is shifted 20 bits to sit above it.
	C.semilla = mezcla64((uint64(int64(C.hoy)) << 20) ^ Vida.Semilla ^ Minuto ^ Llevados);
	const FVector P = Peon->GetActorLocation();
	if (const AActor* Casa = G->Casa)
	{
		const FVector D = P - Casa->GetActorLocation();
		// Compared in squares: 1000000 is 1000 cm on the ground from the house's origin, height
		// ignored.
		C.en_casa = D.X * D.X + D.Y * D.Y < 1000000.0;
	}
	// The neighbour being looked at wins over the premises; inside a room with no neighbour in
	// focus, the name of the place visited is used.
	if (Foco.HayFoco && Foco.Tipo == TipoDeFoco::Vecino && G->Vida) C.persona = G->Vida->DescribirVecino(Foco.Vecino).Utf8();
	else if (G->EnElLocal) C.persona = G->Visita.Datos.nombre;
	return C;
}

bool AMulvoPlayerController::PagarSiLlega(int64 Importe)
{
	// Compared in 64 bits, so a price beyond the 32-bit range is refused instead of wrapping.
	// Having exactly the price is enough: 500 against 500 pays and leaves 0. Nothing is saved
	// here.
	if (int64(Dinero) >= Importe)
	{
		Dinero = int32(int64(Dinero) - Importe);
		return true;
	}
	Avisar(FString::Printf("Hacen falta %s y tienes %s", *texto_pts(Importe), *texto_pts(Dinero)));
	return false;
}

FString AMulvoPlayerController::TextoDeArticulos() const { return FString(lineas_de_articulos(Articulos)); }

void AMulvoPlayerController::AbrirMostrador()
{
	DejarSoloPanel(&PanelMostrador());
	PanelMostrador() = true;
}

// Answers whether there is a counter within reach and, only then, fills M. Both the listing and
// the keys start from it, so they work on the same premises, day and minute.
bool AMulvoPlayerController::MostradorAlAlcance(FMostradorAlAlcance& M) const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !GM->JugadorCercaDelSitio()) return false;
	const VisitaAlLocal& V = GM->Visita;
	M.Tipo = V.Datos.tipo;
	// A room has the key of its front; a shop in a building of its own (or a room without a front) goes by its seed.
	M.Clave = GM->EnElLocal && V.Clave != 0 ? uint64(V.Clave) : V.Datos.semilla;
	M.Local = FString(V.Datos.nombre.c_str());
	M.Dependiente = V.NombreDelDependiente;
	M.Dia = GM->Dia;
	// Hours to minutes, kept from 0 to 1440: 9.5 hours gives 570.
	M.Minuto = std::clamp(GM->HoraDelDia * 60.0, 0.0, 1440.0);
	return true;
}

TArray<FString> AMulvoPlayerController::LineasDeMostrador() const
{
	TArray<FString> L;
	FMostradorAlAlcance M;
	if (!MostradorAlAlcance(M))
	{
		L.Add("Aqui no hay mostrador: entra en un comercio y ve al mostrador.");
		return L;
	}
	const int32 Ano = AnioDeJuego();
	L.Add(FString::Printf("%s \xE2\x80\x94 te atiende %s", *M.Local, *M.Dependiente));
	L.Add(FString());
	const std::vector<OfertaDelMostrador> Ofertas = ofertas_del_mostrador(M.Tipo, Ano);
	if (Ofertas.empty()) L.Add("Aqui no se vende nada al mostrador: se hacen gestiones.");
	const int32 N = int32(Ofertas.size());
	// The offers depend on the premises and the year, so the remembered row may lie past the end
	// of this list. This const method clamps a copy; TeclaDelMostrador clamps the stored row in
	// the same way, so the row marked is the one bought.
	const int32 Fila = N > 0 ? std::clamp(FilaDelMostrador, 0, N - 1) : 0;
	for (int32 I = 0; I < N; ++I)
	{
		const OfertaDelMostrador& O = Ofertas[size_t(I)];
		// A negative count means the article is taken on the premises and has no stock to show; 0
		// is sold out.
		const int32 Quedan = quedan_en_el_mostrador(O.Id, M.Clave, M.Dia, M.Minuto, Articulos.compras);
		const std::string Existencias =
		    Quedan < 0 ? " \xC2\xB7 se toma aqui" : Quedan == 0 ? " \xC2\xB7 AGOTADO" : " \xC2\xB7 quedan " + std::to_string(Quedan);
		int32 Llevas = 0;
		// The same article can be spread over several lots, so their amounts are added up.
		for (const LoteDeArticulo& Lo : Articulos.articulos)
			if (Lo.articulo == int16_t(O.Id)) Llevas += Lo.cantidad;
		L.Add(FString::Printf("%s %s \xC2\xB7 %s%s%s", I == Fila ? ">" : " ", NombreDeOferta(O).c_str(), texto_de_dinero(Ano, O.Precio).c_str(), Existencias.c_str(),
		                      Llevas > 0 ? (" \xC2\xB7 llevas " + std::to_string(Llevas)).c_str() : ""));
	}
	L.Add(FString());
	L.Add(FString::Printf("Llevas %d de %d cosas. Tu dinero: %s", Articulos.Cosas(), CosasEnLaMochila, texto_de_dinero(Ano, Dinero).c_str()));
	L.Add("1 anterior \xC2\xB7 2 siguiente \xC2\xB7 3 comprar \xC2\xB7 Esc");
	return L;
}

void AMulvoPlayerController::TeclaDelMostrador(int32 Tecla)
{
	FMostradorAlAlcance M;
	if (!MostradorAlAlcance(M)) return;
	const int32 Ano = AnioDeJuego();
	const std::vector<OfertaDelMostrador> Ofertas = ofertas_del_mostrador(M.Tipo, Ano);
	const int32 N = int32(Ofertas.size());
	if (N == 0) return;
	// Clamped before the key is applied, since the row may come from a longer list at another
	// counter.
	FilaDelMostrador = std::clamp(FilaDelMostrador, 0, N - 1);
	// The row wraps at both ends: with four offers, key 1 goes from row 0 to 3 and key 2 from 3 to
	// 0.
	if (Tecla == 1) FilaDelMostrador = FilaDelMostrador == 0 ? N - 1 : FilaDelMostrador - 1;
	else if (Tecla == 2) FilaDelMostrador = (FilaDelMostrador + 1) % N;
	// Keys other than 3 end here, so moving along the list neither buys nor saves.
	if (Tecla != 3) return;

	const OfertaDelMostrador& O = Ofertas[size_t(FilaDelMostrador)];
	const std::string Articulo = NombreDeOferta(O), Precio = texto_de_dinero(Ano, O.Precio);
	// Points into M's text and is valid only while M lives and is left unchanged, which holds to
	// the end of this method.
	const char* Quien = *M.Dependiente;
	const uint8 R = Articulos.Comprar(Vida.Dinero, O, M.Clave, M.Dia, M.Minuto);
	// Result 0 puts the article in the backpack; 2, 3 and 4 are refusals that return without
	// saving. Any other result means the article is used on the spot. Cases that break reach the
	// common save at the end, so a new case must choose between break and return with that in
	// mind.
	switch (R)
	{
	case 0: Avisar(FString::Printf("%s te cobra %s: %s, a la mochila", Quien, Precio.c_str(), Articulo.c_str())); break;
	case 2:
		Avisar(FString::Printf("No te llega: %s cuesta %s y llevas %s", Articulo.c_str(), Precio.c_str(), texto_de_dinero(Ano, Dinero).c_str()));
		return;
	case 3: Avisar("No puedes llevar mas cosas: usa o deja algo de la mochila"); return;
	case 4:
	{
		const int32 Dias = O.Ficha ? dias_que_aguanta(*O.Ficha) : 0;
		// An article that keeps 1 to 3 days is promised for the next morning, any other for
		// Monday: 3 gives tomorrow, 4 gives Monday. Without a card the days are 0, which also says
		// Monday.
		Avisar(FString::Printf("%s: se ha acabado %s; repone %s", Quien, Articulo.c_str(), Dias >= 1 && Dias <= 3 ? "manana a primera hora" : "el lunes"));
		return;
	}
	default:
		// Taken on the premises. A game of bowls is played on a lane, a trip is booked, an appliance handed
		// over (each saves); the rest is used at once.
		if (M.Tipo == 40 && O.Ficha && O.Ficha->uso == UsoDeArticulo::Ejercicio)
		{
			// Leaves with break, so the paid game goes through the save below.
			++PartidasPagadas;
			Avisar(FString::Printf("%s: %s (%s). Ve a una pista libre, a la salida de su aproximacion, y pulsa E", Quien, Articulo.c_str(), Precio.c_str()));
			break;
		}
		if (O.Ficha && O.Ficha->uso == UsoDeArticulo::Viaje)
		{
			// The trip's kind is the article's place among the agency's trips.
			const std::vector<OfertaDelMostrador> Viajes = ofertas_del_mostrador(38, 2010);
			// The search runs over the list of a fixed year, not the current one, so an article's
			// position does not shift as the game's years pass. An article missing from that list
			// is passed on as -1.
			const auto Es = std::find_if(Viajes.begin(), Viajes.end(), [&](const OfertaDelMostrador& V) { return V.Id == O.Id; });
			ContratarViajeDeAgencia(Es == Viajes.end() ? -1 : int32(Es - Viajes.begin()), O.Precio);
			return;
		}
		if (O.Ficha && O.Ficha->uso == UsoDeArticulo::Aparato)
		{
			DarEquipo(O.Ficha->nombre, O.Precio);
			return;
		}
		const mulvo::escena::ContextoDeUso C = ContextoDeUso();
		// Without a card there is nothing to consume, and the empty result brings no prize.
		const ResultadoDeUso U = O.Ficha ? consumir_articulo(*O.Ficha, Necesidades.Hambre, Necesidades.Energia, C) : ResultadoDeUso{};
		if (U.premio > 0) DarDinero(U.premio);
		Avisar(FString::Printf("%s (%s)", U.texto.c_str(), Precio.c_str()));
		break;
	}
	GuardarPartidaLocal();
}
