// Land records and permissions: the plot under the player as he knows it, the warning before a labour
// on someone else's land and the witness after it, asking leave or a firewood lot, buying a plot
// through the notary, and the cadastre panel.
#include "Actores/MulvoCasa.h"
#include "Jugador/ferreteria.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/tierras_del_jugador.h"
#include "Platform/Time.h"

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

	// A second press on the same refused plot within this many seconds goes ahead.
	constexpr double SegundosDeAviso = 120.0;

	// The view is copied into a std::string first, because a string_view need not end in a null
	// character.
	FString texto(std::string_view T) { return FString(std::string(T)); }

	// The land rule's verdict as the cadastre lists it.
	const char* veredicto(const PermisoDeFinca& P)
	{
		if (P.permitido) return "si";
		// For a refused labour this code tells what would lift the refusal; any value outside 1 to
		// 3 is a plain no.
		switch (P.autoridad)
		{
		case 1: return "pide permiso";
		case 2: return "con suerte de lena";
		case 3: return "con licencia";
		default: return "no";
		}
	}

	// Seconds for the repeat-press window of PermisoDeSueloConAviso, taken from the platform clock
	// when there is no world.
	double segundos_del_mundo(const AActor* A)
	{
		const UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetTimeSeconds() : FPlatformTime::Seconds();
	}
}

int32 AMulvoPlayerController::DiaDelAnio() const { return dia_del_anio(FechaDeJuego()); }

// The other methods look plots up through here, so that a plot the player has bought counts as his
// in all of them. It returns false when there is no plot at the point.
bool AMulvoPlayerController::ParcelaBajo(const FVector& Punto, Parcela& Salida) const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !GM->ParcelaEn(Punto, Salida)) return false;
	const int32 Hoy = DiaDeJuego();
	// Ownership changes on the deed day, not when the deal is closed: with a deed on day 13 the
	// plot is still the seller's on day 12.
	for (const FincaComprada& F : Vida.FincasCompradas)
		if (F.Finca == Salida.Id && Hoy >= F.DiaDeEscritura) Salida.Dueno = DuenoJugador;
	return true;
}

FString AMulvoPlayerController::TextoDeDondePisas() const
{
	const APawn* Peon = GetPawn();
	Parcela P;
	if (!Peon || !ParcelaBajo(Peon->GetActorLocation(), P)) return FString();
	return FString::Printf("Pisas: %s, %s%s (%s)", std::string(nombre_de_uso_del_suelo(P.Uso)).c_str(), P.Dueno == DuenoParticular ? "de " : "",
	                       dueno_del_suelo(P).c_str(), *TeclaDeAccion("finca"));
}

// Fixes the place when the panel opens. LineasDeCatastro and AccionDeFinca use that stored place,
// so walking on does not switch the panel to another plot.
void AMulvoPlayerController::AbrirFinca()
{
	const APawn* Peon = GetPawn<APawn>();
	LugarDelCatastro = Peon ? Peon->GetActorLocation() : FVector();
	Parcela P;
	FincaDelCatastro = ParcelaBajo(LugarDelCatastro, P) ? P.Id : 0;
	DejarSoloPanel(&CatastroAbierto);
	CatastroAbierto = true;
	ActualizarCursor();
}

// True means the labour may go ahead, not that it is allowed: a second press on a refused plot
// also returns true. ComprobarPermisoDeSuelo then decides whether it costs a fine.
bool AMulvoPlayerController::PermisoDeSueloConAviso(const FVector& Punto, LaborDeCampo Labor, FString& Aviso, bool& bMitadDeLena, uint64& Finca)
{
	Aviso.Reset();
	bMitadDeLena = false;
	Finca = 0;
	Parcela P;
	if (!ParcelaBajo(Punto, P)) return true;
	Finca = P.Id;
	const int32 Hoy = DiaDeJuego();
	const PermisoDeFinca Regla = permiso_en_finca(P, Labor, Vida.PermisosDeSuelo, Vida.SuertesDeLena, Hoy, FechaDeJuego().Anio, DiaDelAnio());
	if (Regla.permitido)
	{
		// The half share of firewood applies if a permission for this plot carries it and has not
		// run out; its last day still counts.
		bMitadDeLena = std::any_of(Vida.PermisosDeSuelo.begin(), Vida.PermisosDeSuelo.end(),
		                           [&](const PermisoDeSuelo& X) { return X.Finca == P.Id && X.Hasta >= Hoy && X.MitadDeLena; });
		return true;
	}
	const double Ahora = segundos_del_mundo(this);
	// A warning at second 50 followed by a press at second 160 is 110 seconds apart, so the work
	// goes ahead. Another plot always gets its own warning first.
	const bool bOtraVez = P.Id == FincaAvisada && Ahora - HoraDelAvisoDeFinca < SegundosDeAviso;
	// The time is renewed on the second press as well, so steady work on one plot is not
	// interrupted by new warnings until 120 seconds pass without a press.
	HoraDelAvisoDeFinca = Ahora;
	if (bOtraVez) return true;
	FincaAvisada = P.Id;
	Aviso = FString::Printf("%s (%s). Pulsa E otra vez para hacerlo igualmente: si te ven, multa de %s.", std::string(Regla.texto).c_str(),
	                        dueno_del_suelo(P).c_str(), *texto_pts(Regla.multa));
	return false;
}

// Picks the footstep surface in order: the given state, then a building underfoot, then the use of
// the plot, where -1 stands for no plot.
uint8 AMulvoPlayerController::SueloParaPisada(const FHitResult& Suelo, uint8 Estado) const
{
	if (Estado >= 1 && Estado <= 4) return suelo_de_la_pisada(Estado, false, -1);
	const AActor* A = Suelo.bBlockingHit ? Suelo.GetActor() : nullptr;
	// Buildings are recognised by class or by a piece of the actor's name, ignoring case, so
	// renaming such actors would change their footstep sound.
	if (A && (Cast<AMulvoCasa>(A) || A->GetName().Contains("Edificio", ESearchCase::IgnoreCase) || A->GetName().Contains("Local", ESearchCase::IgnoreCase)))
		return suelo_de_la_pisada(0, true, -1);
	const APawn* Peon = GetPawn<APawn>();
	if (!Suelo.bBlockingHit && !Peon) return 0;
	Parcela P;
	// The point hit by the trace is preferred, and the pawn's own position serves when nothing was
	// hit.
	return suelo_de_la_pisada(0, false, ParcelaBajo(Suelo.bBlockingHit ? FVector(Suelo.ImpactPoint) : Peon->GetActorLocation(), P) ? int32(P.Uso) : -1);
}

// Settles a labour already done: an allowed one may use up a tree of the firewood lot, a refused
// one may be seen and fined.
void AMulvoPlayerController::ComprobarPermisoDeSuelo(const FVector& Punto, LaborDeCampo Labor)
{
	Parcela P;
	if (!ParcelaBajo(Punto, P)) return;
	int32 Hoy = 0, Minuto = 0;
	DiaYMinuto(Hoy, Minuto);
	const FechaCivil Fecha = FechaDeJuego();
	const int32 Doy = DiaDelAnio();
	const PermisoDeFinca Regla = permiso_en_finca(P, Labor, Vida.PermisosDeSuelo, Vida.SuertesDeLena, Hoy, Fecha.Anio, Doy);
	if (Regla.permitido)
	{
		// Only felling on communal land draws on a lot. One tree is taken from the first lot of
		// this plot and season that still has any, and the loop stops so that one felling costs
		// one tree.
		if (Labor == LaborTalar && P.Dueno == DuenoComunal)
		{
			const int32 Temporada = anio_de_temporada(Fecha.Anio, Doy);
			for (SuerteDeLena& S : Vida.SuertesDeLena)
				if (S.Finca == P.Id && S.Temporada == Temporada && S.Arboles > 0)
				{
					--S.Arboles;
					break;
				}
		}
		return;
	}
	// The draw takes the plot, day, minute and course seed but not the labour, so several labours
	// on one plot in the same minute pass the same arguments.
	const int32 Tirada = tirada_de_testigo(P.Id, Hoy, Minuto, Vida.DatosDelCurso.semilla);
	// Daytime runs from 7:00 (minute 420) to 20:59 (minute 1259), both included.
	const bool bDeDia = Minuto >= 420 && Minuto <= 1259;
	const APawn* Peon = GetPawn<APawn>();
	// Near means within 30000 units of the world's origin on the ground plane, not near the plot's
	// owner.
	const bool bCerca = Peon && std::hypot(Peon->GetActorLocation().X, Peon->GetActorLocation().Y) <= 30000.0;
	int32 Probabilidad = bCerca ? (bDeDia ? 600 : 150) : (bDeDia ? 300 : 75);
	// Streets and squares override the figure with 900 at any hour. Communal land has a floor of
	// 300, so far away at night 75 rises to 300, while 600 near by day stays.
	if (P.Uso == UsoViaPublica || P.Uso == UsoPlazaPublica) Probabilidad = 900;
	else if (P.Dueno == DuenoComunal) Probabilidad = std::max(Probabilidad, 300);
	if (Tirada >= Probabilidad)
	{
		Avisar("Nadie te ha visto.");
		return;
	}
	const int64 Multa = Regla.multa;
	// The player pays what he has and the rest becomes a family debt: a fine of 5000 with 3000 in
	// hand takes 3000 and leaves 2000 owing. A negative balance pays nothing now.
	const int64 Pagado = std::min<int64>(Multa, std::max<int64>(Dinero, 0));
	Dinero = int32(int64(Dinero) - Pagado);
	Vida.CuentasDeLaFamilia[4] += Multa - Pagado;
	const std::string Testigo = P.Dueno == DuenoParticular ? dueno_del_suelo(P) : P.Dueno == DuenoComunal ? "El guarda del monte" : "El alguacil";
	MostrarDialogo("Denuncia", FString::Printf("%s te ha visto y te denuncia. La Guardia Civil levanta acta: multa de %s%s.", Testigo.c_str(),
	                                           *texto_pts(Multa), Pagado < Multa ? " (lo que no tienes queda a deber)" : ""));
	GuardarPartidaLocal();
}

// Acts on the plot fixed by AbrirFinca. A digit that does not fit the plot's owner or use leaves
// the message empty, and then nothing is announced or saved.
void AMulvoPlayerController::AccionDeFinca(int32 Accion)
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	Parcela P;
	if (!GM || !ParcelaBajo(LugarDelCatastro, P)) return;
	int32 Hoy = 0, Minuto = 0;
	DiaYMinuto(Hoy, Minuto);
	const uint64 Semilla = Vida.DatosDelCurso.semilla;
	FString Mensaje;
	if (Accion == 3 && (P.Dueno == DuenoParticular || P.Dueno == DuenoAyuntamiento) && P.Uso != UsoViaPublica)
	{
		// The visit takes half an hour of game time whatever the answer. Hoy was read before the
		// clock moved, so the answer and the permission use the day the visit began.
		GM->PonerHora(GM->HoraDelDia + 0.5);
		const int32 Respuesta = respuesta_del_dueno(P.Id, Hoy, Semilla);
		// Answers 0 and 1 give leave, 1 at the price of half the firewood, and 2 refuses. The last
		// day counts, so leave given on day 10 lasts through day 16.
		if (Respuesta < 2) Vida.PermisosDeSuelo.push_back({P.Id, Hoy + 6, Respuesta == 1});
		static constexpr const char* Respuestas[3] = {"'Si, hombre, haz lo que necesites esta semana.'", "'Vale, pero la mitad de la lena para mi.'",
		                                              "'No, no, eso no se toca.'"};
		Mensaje = FString::Printf("Vas a ver a %s: %s", dueno_del_suelo(P).c_str(), Respuestas[Respuesta]);
	}
	else if (Accion == 4 && P.Dueno == DuenoComunal)
	{
		const FechaCivil Fecha = FechaDeJuego();
		const int32 Doy = dia_del_anio(Fecha), Temporada = anio_de_temporada(Fecha.Anio, Doy);
		// The checks run from office hours to season, existing lot and fee, and only the first
		// that fails is reported. One lot per season is the limit across all plots, not one on
		// each.
		if (!ferreteria_abierta(Hoy, Minuto)) Mensaje = "El ayuntamiento esta cerrado: las suertes se piden en horario de oficina.";
		else if (!temporada_de_lena(Doy)) Mensaje = "Las suertes de lena se adjudican de octubre a marzo.";
		else if (std::any_of(Vida.SuertesDeLena.begin(), Vida.SuertesDeLena.end(), [&](const SuerteDeLena& S) { return S.Temporada == Temporada; }))
			Mensaje = "Ya tienes tu suerte de esta temporada.";
		else if (Dinero < TasaDeSuerte) Mensaje = "No te llega para la tasa.";
		else
		{
			Dinero -= int32(TasaDeSuerte);
			// The six trees are the allowance that ComprobarPermisoDeSuelo counts down with each
			// allowed felling.
			Vida.SuertesDeLena.push_back({P.Id, Temporada, 6});
			Mensaje = FString::Printf("El ayuntamiento te adjudica una suerte de lena en este monte: %d arboles hasta marzo.", 6);
		}
	}
	else if (Accion == 5 && !P.Urbana && P.Dueno == DuenoParticular)
	{
		const int64 Precio = precio_de_finca(P, Semilla), Total = total_de_compra(Precio);
		if (!dueno_vende(P.Id, Semilla)) Mensaje = "El dueno no la vende.";
		else if (std::any_of(Vida.FincasCompradas.begin(), Vida.FincasCompradas.end(), [&](const FincaComprada& F) { return F.Finca == P.Id; }))
			Mensaje = "Ya es tuya, o el trato ya esta cerrado.";
		else if (int64(Dinero) < Total) Mensaje = "No te llega para la compra con sus gastos: no se cierra un trato que no se puede pagar.";
		else
		{
			// Only a tenth is paid now, although the check above asks for the whole cost with its
			// expenses: a price of 500000 takes 50000 today.
			Dinero = int32(int64(Dinero) - Precio / 10);
			// The deed falls three days later, and until then ParcelaBajo still reports the
			// seller. The message says Hoy + 4 because days are shown from 1.
			Vida.FincasCompradas.push_back({P.Id, Hoy, Hoy + 3, Precio});
			Mensaje = FString::Printf("Trato cerrado: pagas la senal y firmais en la notaria el dia %d.", Hoy + 4);
		}
	}
	if (Mensaje.IsEmpty()) return;
	Avisar(Mensaje);
	GuardarPartidaLocal();
}

bool AMulvoPlayerController::PasoDeLaNotaria(int32 Hoy) { return FirmarEscrituras(Hoy); }

// Handles the deeds that fell due since the last day handled and returns true if one was signed or
// fell through. Calling it again on the same day does nothing.
bool AMulvoPlayerController::FirmarEscrituras(int32 Hoy)
{
	if (Hoy == UltimoDiaDelNotario) return false;
	// Only the deed days since the last day handled can have anything to sign, in order: a jump of many days
	// walks those days, not every day between.
	std::vector<int32> Dias;
	// The last day handled is excluded and today is included, so a deed day is not taken twice.
	// Purchases without a price are passed over.
	for (const FincaComprada& F : Vida.FincasCompradas)
		if (F.Precio > 0 && F.DiaDeEscritura > UltimoDiaDelNotario && F.DiaDeEscritura <= Hoy) Dias.push_back(F.DiaDeEscritura);
	std::sort(Dias.begin(), Dias.end());
	// Removing repeats works only on neighbours, hence the sort before it: deed days 12, 10, 12
	// become 10, 12. Earlier deeds are also settled before later ones.
	Dias.erase(std::unique(Dias.begin(), Dias.end()), Dias.end());
	bool bAviso = false;
	for (const int32 Dia : Dias)
	{
		const DiaDeNotaria R = dia_de_notaria(Vida.FincasCompradas, Dinero, Dia);
		if (R.bFirmada) Avisar(FString::Printf("Notaria: firmas la escritura y pagas %s. La finca es tuya.", *texto_pts(R.Pagado)));
		else if (R.bCaida) Avisar("Notaria: no te llega para firmar; el trato se cae y pierdes la senal.");
		bAviso = bAviso || R.bFirmada || R.bCaida;
	}
	// Moved forward only after the loop, because the search for due days above depends on the old
	// value.
	UltimoDiaDelNotario = Hoy;
	if (bAviso) GuardarPartidaLocal();
	return bAviso;
}

// Builds the panel's text for the stored place with the same land rule that governs the labours,
// so the list agrees with what the work would meet. It is empty where there is no plot.
TArray<FString> AMulvoPlayerController::LineasDeCatastro() const
{
	TArray<FString> L;
	Parcela P;
	if (!ParcelaBajo(LugarDelCatastro, P)) return L;
	const int32 Hoy = DiaDeJuego();
	const FechaCivil Fecha = FechaDeJuego();
	const int32 Doy = dia_del_anio(Fecha);
	const uint64 Semilla = Vida.DatosDelCurso.semilla;
	L.Add(P.Urbana ? "Catastro de urbana" : "Catastro de rustica");
	L.Add(FString::Printf("Referencia %s%s", P.Referencia.c_str(),
	                      P.Urbana ? "" : *FString::Printf(" · poligono %d, parcela %d", P.Poligono, P.NumeroDeParcela)));
	L.Add(FString::Printf("Uso: %s · titular: %s", *texto(nombre_de_uso_del_suelo(P.Uso)), dueno_del_suelo(P).c_str()));
	const int64 Area = P.MetrosCuadrados(), Valor = P.Valor();
	const FString Superficie = Area < 10000 ? FString::Printf("%lld m2", (long long)Area) : FString::Printf("%.2f ha", double(Area) / 10000.0);
	// The yearly tax is 4 thousandths of the value for urban plots and 3 for rural ones: a rural
	// value of 1000000 pays 3000.
	L.Add(FString::Printf("Superficie: %s · valor catastral %s · IBI %s al ano", *Superficie, *texto_pts(Valor),
	                      *texto_pts(Valor * (P.Urbana ? 4 : 3) / 1000)));
	for (const FincaComprada& F : Vida.FincasCompradas)
	{
		if (F.Finca != P.Id) continue;
		const int32 E = F.DiaDeEscritura;
		// With a deed on day 12, the purchase is pending through day 11, signed but not registered
		// from 12 to 26, and registered from 27. The screen shows that last date as day 28.
		if (Hoy < E) L.Add(FString::Printf("Tu compra: escritura en la notaria el dia %d.", E + 1));
		else if (Hoy < E + 15) L.Add(FString::Printf("Tu compra: escriturada; el registro la inscribe el dia %d.", E + 16));
		else L.Add("Tu compra: escriturada e inscrita en el registro.");
	}
	L.Add("");
	L.Add("Que se puede hacer aqui:");
	for (const LaborDeCampo Labor : {LaborTalar, LaborCavar, LaborPicar, LaborDesbrozar, LaborQuitarNieve})
	{
		const PermisoDeFinca R = permiso_en_finca(P, Labor, Vida.PermisosDeSuelo, Vida.SuertesDeLena, Hoy, Fecha.Anio, Doy);
		L.Add(FString::Printf("  %s: %s", *texto(NombresDeLabores[Labor]), veredicto(R)));
	}
	// The full wording of the rule is given for felling alone; the other labours show only their
	// short verdict.
	L.Add(texto(permiso_en_finca(P, LaborTalar, Vida.PermisosDeSuelo, Vida.SuertesDeLena, Hoy, Fecha.Anio, Doy).texto));
	L.Add("");
	const bool bVende = !P.Urbana && P.Dueno == DuenoParticular && dueno_vende(P.Id, Semilla);
	if (!P.Urbana && P.Dueno == DuenoParticular)
	{
		const int64 Precio = precio_de_finca(P, Semilla);
		L.Add(bVende ? FString::Printf("El dueno la vende por %s; con ITP, notaria y registro, %s.", *texto_pts(Precio), *texto_pts(total_de_compra(Precio)))
		             : FString("El dueno no la vende."));
	}
	L.Add(FString::Printf("Tu dinero: %s", *texto_pts(Dinero)));
	FString Teclas;
	// The offer to buy appears only when the owner sells, whereas AccionDeFinca also accepts the
	// key on other private rural plots and answers with the reason for refusing.
	if (bVende) Teclas += "5 cerrar el trato (senal del 10 %) · ";
	if (P.Dueno == DuenoComunal) Teclas += FString::Printf("4 pedir suerte de lena (%s) · ", *texto_pts(TasaDeSuerte));
	if ((P.Dueno == DuenoParticular || P.Dueno == DuenoAyuntamiento) && !(P.Urbana && P.Uso == UsoViaPublica)) Teclas += "3 pedir permiso al dueno · ";
	L.Add(Teclas + "Esc cerrar");
	return L;
}
