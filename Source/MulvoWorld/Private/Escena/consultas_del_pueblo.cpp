// What the player controller, the HUD and village life ask of the home village: its open businesses,
// the bus stop and its footpath, the building site and its handover, the villagers, the village
// line's end, and the leisure report of the village or of a town near the player.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoEdificio.h"
#include "Jugador/ofertas_de_internet.h"
#include "Hogar/MulvoPlayerController.h"
#include "Framework/World.h"
#include "Aldea/obra_del_pueblo.h"
#include "Municipios/simulacion_municipal.h"
#include "Vida/MulvoVida.h"
#include "Municipios/ocio_del_lugar.h"
#include "Vida/vecinos.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

// Takes centimetres and multiplies by ten for the sites' millimetres, so a margin of 50 reaches
// Contiene as 500. Several sites may share a class; the first open one that contains the point
// settles the answer.
bool AMulvoPrimeraEscenaGameMode::DentroDeNegocio(uint8 Clase, double X, double Y, double Margen) const
{
	for (const SitioDelPueblo& S : Negocios)
	{
		// The opening day itself counts as open: a business due on day 12 is skipped while Dia is
		// 11 and considered from 12 on.
		if (S.Clase != Clase || S.DiaDeEstreno > Dia) continue;
		if (S.Contiene(X * 10.0, Y * 10.0, Margen * 10.0)) return true;
	}
	return false;
}

bool AMulvoPrimeraEscenaGameMode::JuntoAlMostrador(double X, double Y, double Distancia) const
{
	const AActor* Parada = ParadaDelPueblo.Get();
	if (!Parada) return false;
	const FTransform T = Parada->GetRootComponent() ? Parada->GetRootComponent()->GetComponentTransform() : FTransform();
	// The point lies 110 units along the stop's own X axis, so it turns and moves with the actor.
	// Only the horizontal distance to it is measured, which leaves height out of the test.
	const FVector B = T.TransformPosition(FVector(110.0, 0.0, 0.0));
	return std::hypot(X - B.X, Y - B.Y) <= Distancia;
}

// Fills the caller's array and returns that same array. It is emptied first, so a missing Vida or
// a missing stop yields an empty path, not the points of an earlier query.
TArray<FVector>& AMulvoPrimeraEscenaGameMode::CaminoAlSitio(TArray<FVector>& Camino) const
{
	Camino.Reset();
	// A negative index means no site of this class exists, and it must not reach CaminoEntre. The
	// path runs from site 0 to the one found.
	const int32 Parada = indice_de_sitios(Negocios).De(8);
	if (!Vida || Parada < 0) return Camino;
	Vida->CaminoEntre(Camino, 0, Parada);
	return Camino;
}

AMulvoEdificio* AMulvoPrimeraEscenaGameMode::EdificioEnObra() const
{
	for (AMulvoEdificio* E : Edificios)
		if (E && !E->IsPendingKill() && E->ClaseDeEdificio == 3) return E;
	return nullptr;
}

// Rounds down so that unfinished work is not shown as further along than it is: 99.9 gives 99. No
// site gives 0.
int32 AMulvoPrimeraEscenaGameMode::AvanceDeLaObra() const { return Obra ? int32(std::floor(Obra->Avance)) : 0; }

int32 AMulvoPrimeraEscenaGameMode::HabitantesDelPueblo() const
{
	int32 N = 0;
	if (Vida)
		for (const Hogar& H : Vida->Poblacion.Hogares) N += int32(H.Miembros.size());
	// Never below one, even without Vida or with empty households, so callers may divide by the
	// result.
	return std::max(N, 1);
}

std::string AMulvoPrimeraEscenaGameMode::NombreDeLaAldea() const
{
	if (!NombreDelPueblo.IsEmpty()) return NombreDelPueblo.Utf8();
	// Before the railway names its halt, the district's own name, which the halt takes.
	if (!NombreDelLugar.IsEmpty()) return NombreDelLugar.Utf8();
	return AldeaDelJugador && !AldeaDelJugador->Municipio.Nombre.empty() ? AldeaDelJugador->Municipio.Nombre : std::string("el pueblo");
}

int32 AMulvoPrimeraEscenaGameMode::HabitantesDeLaAldea() const
{
	// The recorded population, never fewer than the villagers who live there.
	const double Registrada = MunicipioDelPueblo() ? EstadoDelPueblo().Poblacion : 0.0;
	// The range test comes before the cast because a double outside int32 has no defined
	// conversion. A record of 350.7 with 12 villagers gives 350; a record below 1 falls back to
	// the villagers counted.
	return std::max(Registrada >= 1.0 && Registrada < 2e9 ? int32(Registrada) : 0, HabitantesDelPueblo());
}

// Handover comes seven days after the recorded completion: finished on day 40, handed over on 47.
// The answer is -1 without a site or while no completion day is recorded.
int32 AMulvoPrimeraEscenaGameMode::DiaDeEntregaDeLaObra() const { return Obra && Obra->DiaDeTerminacion >= 0 ? Obra->DiaDeTerminacion + 7 : -1; }

// Unlike the recorded handover, this is a forecast counted from today, so it can answer while work
// is still under way.
int32 AMulvoPrimeraEscenaGameMode::EntregaPrevistaDeLaObra() const { return Obra ? Obra->DiaDeTerminacionDesde(Dia) + 7 : -1; }

bool AMulvoPrimeraEscenaGameMode::FinDeLaLineaMarcada(int64& X, int64& Y) const
{
	for (const LineaDeTransporte& L : LineasDeTransporte())
	{
		// A line needs two points to have an end. X and Y are written only on success, so the
		// caller must check the result before using them.
		if (!L.DelPueblo || L.Trazado.size() < 2) continue;
		X = int64(L.Trazado.back().X);
		Y = int64(L.Trazado.back().Y);
		return true;
	}
	return false;
}

OcioDelMunicipio AMulvoPrimeraEscenaGameMode::OcioDelPueblo() const
{
	OcioDelMunicipio Ocio;
	// A zero SemillaDelCurso counts as unset and gives way to Semilla.
	Ocio.id = SemillaDelCurso ? SemillaDelCurso : Semilla;
	Ocio.habitantes = HabitantesDeLaAldea();
	Ocio.miembros = EstadoDelPueblo().Servicios;
	Ocio.poblacion = EstadoDelPueblo().PoblacionPorAno;
	// The home village gets both surroundings unconditionally, while OcioDe derives them from the
	// type of town.
	Ocio.monte = Ocio.rio = true;
	return Ocio;
}

OcioDelMunicipio AMulvoPrimeraEscenaGameMode::OcioDe(const Municipio& T)
{
	OcioDelMunicipio Ocio;
	const EstadoMunicipio& E = EstadoDe(T).Estado;
	Ocio.id = clave_de_municipio(T);
	Ocio.habitantes = int32(E.Poblacion);
	Ocio.miembros = E.Servicios;
	Ocio.poblacion = E.PoblacionPorAno;
	marcar_requisito(Ocio, T.Tipo);
	return Ocio;
}

std::vector<PuebloDelJugador> AMulvoPrimeraEscenaGameMode::PueblosDelJugador()
{
	std::vector<PuebloDelJugador> R;
	// The home village is put in first, so the list is never empty; visited places follow only
	// where a town is found at their zone.
	R.push_back({NombreDeLaAldea(), OcioDelPueblo()});
	if (const AMulvoPlayerController* C = ControladorDelJugador())
		for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
			if (const Municipio* M = MunicipioEn(V.ZonaX, V.ZonaY)) R.push_back({M->Nombre, OcioDe(*M)});
	return R;
}

// A negative N asks about the home village; zero and above index the towns found near the player.
// An unknown player position returns no lines, and an index past the end returns one explanatory
// line.
TArray<FString> AMulvoPrimeraEscenaGameMode::ActividadesDe(int32 N, bool bAhora)
{
	TArray<FString> Lineas;
	OcioDelMunicipio Ocio;
	std::string Nombre;
	if (N < 0)
	{
		Nombre = NombreDeLaAldea();
		Ocio = OcioDelPueblo();
	}
	else
	{
		FMulvoGlobalCoord P;
		if (!PosicionDelJugador(P)) return Lineas;
		const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
		if (size_t(N) >= Cerca.size())
		{
			Lineas.Add(FString::Printf("no hay municipio %d a menos de 60 km", N));
			return Lineas;
		}
		// T refers to an element of Cerca, so that vector has to outlive the call to OcioDe.
		const Municipio& T = Cerca[size_t(N)];
		Nombre = T.Nombre;
		Ocio = OcioDe(T);
	}

	std::vector<ActividadDisponible> Actividades;
	if (bAhora)
	{
		CondicionesDeOcio Ahora;
		Ahora.Dia = Dia;
		Ahora.Hora = HoraDelDia;
		Ahora.DiaDelAno = dia_del_ano_de_la_partida(Dia);
		Ahora.Edad = 18;
		Actividades = actividades_posibles_ahora(Ocio, Ahora);
	}
	else
		Actividades = actividades_disponibles(Ocio, Dia);

	Lineas.Add(FString::Printf("%s: %d actividades %s (%d habitantes, dia %d, %.1f h)", Nombre.c_str(), int32(Actividades.size()), bAhora ? "ahora" : "en total",
		Ocio.habitantes, Dia, HoraDelDia));
	Lineas.Add(FString::Printf("  canales abiertos: %s", canales_de_anuncio(Ocio.CanalesDeAnuncio({}, Dia, nullptr)).c_str()));
	for (const ActividadDisponible& A : Actividades)
	{
		if (A.actividad) Lineas.Add(FString(linea_de_actividad(A)));
	}
	return Lineas;
}
