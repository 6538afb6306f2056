// The aerodromes within 14 km standing in the world (their ground meshes, levelled strips and
// clearings), and the air traffic: launched every 2 s from the aerodromes and timetables around
// the player, flown each frame with the flight model, followed by the camera on demand.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include "Actores/MulvoMunicipio.h"
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/equilibrio.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Aviacion/unidades_de_aviacion.h"
#include "Consola/MulvoVariables.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "RedVial/malla_de_aerodromo.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Helicopteros/salidas_de_helicoptero.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <string>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = std::numbers::pi;
	// Mixed into the aerodrome's key by XOR, which keeps different aerodromes on different keys
	// while setting them apart from their bare Clave in the maps used below.
	constexpr uint64 ClaveDeActorDeAerodromo = 0xAE20D80;
	// Held to by PasadaDeTrafico only; flights launched from the console go up without asking it.
	constexpr size_t MaximoDeVuelos = 14;
}

// Does nothing when there is no world or when the first controller is of another class, so callers
// need not check.
void avisar_al_jugador(const AActor* Contexto, const FString& Texto)
{
	UWorld* W = Contexto ? Contexto->GetWorld() : nullptr;
	if (!W) return;
	if (AMulvoPlayerController* C = Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController()))) C->Avisar(Texto);
}

// ---- The aerodromes within 14 km

void AMulvoPrimeraEscenaGameMode::ActualizarAerodromos(const FMulvoGlobalCoord& P)
{
	UWorld* W = GetWorld();
	if (!W) return;
	// Gathered anew by each pass, since aerodromes come in and out of range and change phase.
	ClarosDeAerodromos.clear();
	std::set<std::pair<int64, int64>> Celdas;
	// The zones come in the background: an aerodrome shows once its zone is in.
	if (!PrepararZonasDeAerodromos(P.XMm, P.YMm, 14, 2)) return;
	for (const Aerodromo& A : AerodromosCerca(P.XMm, P.YMm, 14))
	{
		const uint64 Clave = A.Clave ^ ClaveDeActorDeAerodromo;
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		// An open aerodrome stands while a larger kind is only planned; the planned kind shows nothing.
		if (F.Fase < 2 && !F.HayAbierta) continue;
		// An aerodrome being enlarged has two plans at once: the open kind complete and the new
		// kind at its progress. The one in work goes last, so Planos.back() below gives its runway
		// length.
		std::vector<PlanoDeAerodromo> Planos;
		if (F.HayAbierta) Planos.push_back(plano_de_aerodromo(A, F.ClaseAbierta, 1.0));
		if (F.Fase == 2) Planos.push_back(plano_de_aerodromo(A, F.ClaseEnObra, F.Avance));
		for (const PlanoDeAerodromo& Plano : Planos)
			for (const TramoNivelado& T : Plano.Tramos)
			{
				// Lengths are in millimetres: a strip of half width 15000 takes in 60 m on each
				// side. The cells are those of the strip's bounding box, so a diagonal strip marks
				// more than it crosses, and the set drops the ones shared by several strips.
				const double M = T.MedioAncho + 45000.0;
				for (int64 I = mulvo::CeldaDeMm(int64(std::floor(std::min(T.X0, T.X1) - M))); I <= mulvo::CeldaDeMm(int64(std::floor(std::max(T.X0, T.X1) + M))); ++I)
					for (int64 J = mulvo::CeldaDeMm(int64(std::floor(std::min(T.Y0, T.Y1) - M))); J <= mulvo::CeldaDeMm(int64(std::floor(std::max(T.Y0, T.Y1) + M))); ++J)
						Celdas.insert({I, J});
				const double Largo = std::hypot(T.X1 - T.X0, T.Y1 - T.Y0);
				// The clearing is a chain of circles no further apart than the half width, so they
				// overlap. A strip of 1000000 mm with half width 20000 gives N = 50, that is 51
				// circles of radius 35000. A strip of no length gives N = 0 and a single circle,
				// and S then avoids dividing by zero.
				const int64 N = Largo > 0 ? int64(std::ceil(Largo / std::max(T.MedioAncho, 1000.0))) : 0;
				const int64 Radio = std::llround(T.MedioAncho + 15000.0);
				for (int64 K = 0; K <= N; ++K)
				{
					const double S = N > 0 ? double(K) / double(N) : 0.0;
					ClarosDeAerodromos.push_back({std::llround(T.X0 + (T.X1 - T.X0) * S), std::llround(T.Y0 + (T.Y1 - T.Y0) * S), Radio});
				}
			}
		const uint32 Firma = firma_de_aerodromo(F);

		// A reference to the slot in the map: a null value means the aerodrome has no actor yet,
		// and the spawn below fills the slot directly.
		AMulvoMunicipio*& Actor = ActoresDeAerodromos().FindOrAdd(Clave);
		const bool bNuevo = !Actor;
		if (!Actor)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			Actor = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
		}
		// The empty slot is taken out so that the next pass tries the spawn again. Actor refers
		// into the map and must not be used after the removal.
		if (!Actor)
		{
			ActoresDeAerodromos().Remove(Clave);
			continue;
		}
		FFirmaDeAerodromo& Guardada = FirmasDeAerodromos.FindOrAdd(Clave);
		// Firma changes with the aerodrome's phase and Rebases with the origin. When neither has
		// changed, the actor is left as it stands and the costly mesh is not made again.
		if (bNuevo || Guardada.Firma != Firma || Guardada.Rebases != Rebases)
		{
			// Millimetres to centimetres, relative to the origin: 10000 mm east of it is 1000. The
			// height stays 0 because the mesh already carries heights measured from the origin's.
			Actor->SetActorLocation(FVector((A.X - double(Origen.XMm)) * 0.1, (A.Y - double(Origen.YMm)) * 0.1, 0.0));
			// The mesh is measured from the aerodrome's own point and the origin's height: an origin move
			// in plan only places the actor again.
			if (bNuevo || Guardada.Firma != Firma || Guardada.OrigenZ != Origen.ZMm)
			{
				MallaMunicipio Malla;
				const PlanoDelSuelo Suelo{A.X, A.Y, A.Rumbo, A.Pendiente};
				for (const PlanoDeAerodromo& Plano : Planos)
				{
					MallasDeAerodromo M;
					geometria_de_aerodromo(M, Suelo, suelo_de_plano(Plano, double(Origen.ZMm)), Plano.Elevacion);
					anadir_seccion(Malla.Pintura, M.Pintura);
					anadir_seccion(Malla.Cerca, M.Suelo);
				}
				Actor->Construir(Malla);
				UE_LOG(LogMulvo, Display, "[MulvoAerodromos] %s: fase %d, %d vertices", A.Nombre.c_str(), int32(F.Fase), int32(Malla.Cerca.Posiciones.size()));
			}
			// Stored once the actor matches them, so that the next pass compares against what is
			// really on show.
			Guardada.Firma = Firma;
			Guardada.Rebases = Rebases;
			Guardada.OrigenZ = Origen.ZMm;
		}

		// The strips the ground follows, relative to the origin; the cells under them are made again,
		// each kept on show until its new build replaces it: the ground stays under a player standing there.
		std::vector<TramoDeCalle> Tramos;
		for (const PlanoDeAerodromo& Plano : Planos)
			for (const TramoNivelado& T : Plano.Tramos)
				Tramos.push_back({T.X0 - double(Origen.XMm), T.Y0 - double(Origen.YMm), T.X1 - double(Origen.XMm), T.Y1 - double(Origen.YMm),
					T.Z0 - double(Origen.ZMm), T.Z1 - double(Origen.ZMm), 2.0 * T.MedioAncho});
		// Compared whole, not by count: they are relative to the origin, so an origin move changes
		// them all while their number stays.
		const auto It = TramosPorCelda.find(Clave);
		if (It == TramosPorCelda.end() || It->second != Tramos)
		{
			TramosPorCelda[Clave] = std::move(Tramos);
			// The radius is half the runway plus 1 km, in millimetres: a runway of 2000 m gives
			// 1000000 + 1000000, or 2 km around the aerodrome's point. With no plan, 500 m stands
			// in for the length.
			const double Largo = Planos.empty() ? 500.0 : Planos.back().LargoDePista;
			RehacerCeldasCerca(std::llround(A.X) - Origen.XMm, std::llround(A.Y) - Origen.YMm, int64(Largo * 500.0 + 1000000.0));
		}
	}
	// The cells under the present aerodromes are built in detail, so that their ground follows the strips.
	CeldasDeDetalle.clear();
	// Copied before the move below, which empties Celdas.
	for (const auto& [X, Y] : Celdas) CeldasDeDetalle.insert({int32(X), int32(Y)});
	CeldasDeAerodromos = std::move(Celdas);
}

// ---- Launching

bool AMulvoPrimeraEscenaGameMode::LanzarVuelo(const Aerodromo& A, Categoria Clase, const VueloPrevisto& Plan, bool bAbordo)
{
	// This way prepares the flight on the calling thread and has it flying on return, unlike
	// LanzarAparte. An unknown aircraft key, a missing world or a failed preparation gives false
	// and leaves the list of flights as it was.
	const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
	if (!GetWorld() || !Tipo) return false;
	const std::unique_ptr<FVueloPreparado> Hecho = preparar_vuelo(A, Clase, *Tipo, Plan);
	if (!Hecho) return false;
	// The departure a passenger boards waits at a stand; failing that, it leaves as any other.
	if (bAbordo && Plan.Categoria == 1) LanzarSalidaConPasajero(*Hecho->Vuelo, numero_de(Clase), Plan);
	// Comes after the boarding step because it hands the flight over to VuelosVivos: Hecho->Vuelo
	// is null once this succeeds.
	return PonerEnElAire(*Hecho);
}

bool AMulvoPrimeraEscenaGameMode::LanzarDePaso(const VueloPrevisto& Plan, const FMulvoGlobalCoord& Centro)
{
	const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
	if (!GetWorld() || !Tipo) return false;
	const std::unique_ptr<FVueloPreparado> Hecho = preparar_vuelo_de_paso(*Tipo, Plan, Centro.XMm, Centro.YMm);
	return Hecho && PonerEnElAire(*Hecho);
}

bool AMulvoPrimeraEscenaGameMode::PistaOcupada(const Aerodromo& A, uint8 Clase) const
{
	// Only flights already in VuelosVivos are looked at; one still being prepared on the worker
	// does not hold the runway.
	for (const std::unique_ptr<FVueloVivo>& V : VuelosVivos)
	{
		const Avion& Av = V->avion;
		const double Rapidez = std::sqrt(Av.velocidad[0] * Av.velocidad[0] + Av.velocidad[1] * Av.velocidad[1] + Av.velocidad[2] * Av.velocidad[2]);
		if (ocupa_la_pista(V->piloto.fase, Av.en_tierra != 0, Rapidez) && en_la_franja_de_pista(A, Clase, V->XMm(), V->YMm())) return true;
	}
	// The player on the strip, on foot or in anything near the ground there.
	FMulvoGlobalCoord J;
	// Height is measured from the aerodrome's elevation: a player at 652000 mm over a field at 620
	// m is 32 m up and holds the runway, at 670 m he does not.
	return PosicionDelJugador(J) && double(J.ZMm) / 1000.0 - A.Elevacion < 50.0 && en_la_franja_de_pista(A, Clase, double(J.XMm), double(J.YMm));
}

bool AMulvoPrimeraEscenaGameMode::PonerEnElAire(FVueloPreparado& Hecho)
{
	MULVO_ETAPA("aviacion.poner");
	UWorld* W = GetWorld();
	if (!W || !Hecho.Vuelo) return false;
	FVueloVivo& V = *Hecho.Vuelo;
	// The flight model's third axis points down in metres, so -300 becomes 300000 mm of height.
	const FVector Donde = FMulvoGlobalCoord(std::llround(V.XMm()), std::llround(V.YMm()), std::llround(-1000.0 * V.avion.posicion[2])).AVectorLocal(Origen);
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	AMulvoAeronave* Actor = W->SpawnActor<AMulvoAeronave>(FTransform(Donde), Siempre);
	if (!Actor) return false;
	Actor->Construir(Hecho.Modelo, &Hecho.Piezas);
	// Set before the flight is moved into the list. V itself stays good across the move, which
	// passes on the pointer and not the object. If the spawn fails, nothing has been added and the
	// flight goes with Hecho.
	V.actor = Actor;
	VuelosVivos.push_back(std::move(Hecho.Vuelo));
	return true;
}

void AMulvoPrimeraEscenaGameMode::LanzarAparte(std::function<std::unique_ptr<FVueloPreparado>()> Preparar)
{
	// Owned jointly by the task and by LanzamientoEnCurso, so the result outlives whichever lets
	// go first. Only one launch can be held: a second call before the first is taken up would drop
	// that flight, so PasadaDeTrafico asks sin_sitio beforehand.
	auto R = std::make_shared<TResultadoDeFondo<std::unique_ptr<FVueloPreparado>>>();
	LanzamientoEnCurso = R;
	TareaDeLanzamiento = UE::Tasks::Launch("PrepararVuelo", [R, Preparar = std::move(Preparar)]() {
		// Runs on a worker, so Preparar has to carry copies of what it needs. Valor is written
		// before Hecho is raised, because TomarLanzamiento reads Valor as soon as it sees Hecho.
		R->Valor = Preparar();
		R->Hecho = true;
	});
	// Takes the flight up at once if the task has already finished; otherwise a later call does
	// it.
	TomarLanzamiento();
}

void AMulvoPrimeraEscenaGameMode::TomarLanzamiento()
{
	if (!LanzamientoEnCurso || !LanzamientoEnCurso->Hecho) return;
	// The slot is freed first, so a new launch can begin whatever becomes of this one. A
	// preparation that gave nothing is simply let go.
	std::shared_ptr<TResultadoDeFondo<std::unique_ptr<FVueloPreparado>>> R = std::move(LanzamientoEnCurso);
	LanzamientoEnCurso.reset();
	if (R->Valor) PonerEnElAire(*R->Valor);
	// The model's meshes, copied into the actor, are freed on a worker.
	UE::Tasks::Launch("SoltarVuelo", [R = std::move(R)]() mutable { R.reset(); });
}

void AMulvoPrimeraEscenaGameMode::PasadaDeTrafico(const FMulvoGlobalCoord& J)
{
	MULVO_ETAPA("aviacion.lanzar");
	const double Ahora = HoraDelDia * 60.0;
	const int32 Hora = int32(std::floor(HoraDelDia));
	// True only the first time a key is entered, which is what keeps a flight from being launched
	// twice.
	const auto nueva = [this](uint64 Clave) { return VuelosLanzados.insert(Clave).second; };
	// An airport's board is the same all day: kept for the day instead of made again every pass.
	static std::map<std::tuple<uint64, int32, int32>, std::vector<VueloDeLinea>> Horarios;
	static std::pair<const void*, uint64> DeQuien{nullptr, 0};
	// The boards are static and outlive this object, so they are tied to it and to a fingerprint
	// of its airports. Another world, another network or a new day empties them.
	const std::pair<const void*, uint64> Ahora_{this, Aeropuertos.empty() ? 0 : Aeropuertos.size() ^ Aeropuertos.front().Identificador};
	if (DeQuien != Ahora_ || (!Horarios.empty() && std::get<2>(Horarios.begin()->first) != Dia))
	{
		Horarios.clear();
		DeQuien = Ahora_;
	}
	// The reference stays good while the caller walks the board, since adding another board to a
	// std::map does not move the ones already there.
	const auto horario_del_dia = [this](uint64 Id, int32 Sentido) -> const std::vector<VueloDeLinea>& {
		const std::tuple<uint64, int32, int32> Clave{Id, Sentido, Dia};
		auto It = Horarios.find(Clave);
		if (It == Horarios.end()) It = Horarios.emplace(Clave, SalidasDelAeropuerto(Id, Sentido)).first;
		return It->second;
	};
	// One launch a pass, made ready on a worker (building an aircraft's model and trimming it
	// costs milliseconds); none while the last is still being made. A flight not launched now is
	// still due at the next pass, two seconds on.
	const size_t Tope = std::min(MaximoDeVuelos, VuelosVivos.size() + 1);
	const auto sin_sitio = [this, Tope] { return LanzamientoEnCurso != nullptr || VuelosVivos.size() >= Tope; };
	const auto lanzar = [this](const Aerodromo& A, Categoria Clase, VueloPrevisto Plan) {
		const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
		if (!Tipo) return;
		Plan.ClaveDeAvion = Tipo->Id; // the catalogue's own text: a board may be dropped before the worker is done
		LanzarAparte([A, Clase, Tipo, Plan]() { return preparar_vuelo(A, Clase, *Tipo, Plan); });
	};
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 25))
	{
		if (sin_sitio()) break;
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta) continue;
		const Categoria Clase = Categoria(F.ClaseAbierta);
		// Helicopter services fly from heliports; those are launched by the helicopters' own step.
		if (Clase == Categoria::Helipuerto) continue;
		// An airport of the network flies its timetable and nothing else. One outside it, or met
		// while PrepararAviacion is not ready, falls through to the light aircraft below.
		if (es_aeropuerto(Clase) && PrepararAviacion(J) && AeropuertoDeLaRed(A.Clave))
		{
			for (const int32 Sentido : {1, 0})
				for (const VueloDeLinea& L : horario_del_dia(A.Clave, Sentido))
				{
					if (sin_sitio()) break;
					// An arrival has to appear in the air before it lands: one due at minute 600
					// is launched around 596.
					const double Minuto = Sentido == 1 ? L.Salida : L.Llegada - 4;
					if (!en_ventana(Ahora, Minuto, 6)) continue;
					const uint64 Clave = clave_de_vuelo(L.NumeroDeVuelo, Dia);
					if (VuelosLanzados.count(Clave)) continue;
					// A departure held by the runway in use is tried again at the next pass.
					if (Sentido == 1 && PistaOcupada(A, F.ClaseAbierta)) continue;
					// Entered only after the skips above, so a flight waiting for the runway is
					// not counted as launched.
					nueva(Clave);
					VueloPrevisto Plan;
					Plan.Categoria = Sentido == 1 ? 1 : 2;
					Plan.ClaveDeAvion = L.ClaveDeAvion;
					Plan.Aerodromo = A.Clave;
					Plan.Minuto = Minuto;
					// Turned round for an arrival and brought back under 360: 250 becomes 70.
					Plan.Rumbo = Sentido == 1 ? L.Rumbo : std::fmod(L.Rumbo + 180.0, 360.0);
					Plan.Altitud = L.Altitud;
					Plan.Semilla = Clave;
					Plan.NumeroDeVuelo = L.NumeroDeVuelo;
					if (const DestinoAereo* Otro = AeropuertoDeLaRed(Sentido == 1 ? L.Destino : L.Origen)) Plan.OtroAeropuerto = Otro->Nombre;
					Plan.Aerolinea = L.NombreDeAerolinea;
					Plan.ConLibrea = 1;
					Plan.Librea = L.Librea;
					lanzar(A, Clase, Plan);
				}
			continue;
		}
		for (VueloPrevisto& Plan : PlanDeAvionetas(A, F.ClaseAbierta, Dia, Hora))
		{
			if (sin_sitio()) break;
			if (!en_ventana(Ahora, Plan.Minuto, 6)) continue;
			const uint64 Clave = clave_de_vuelo(std::to_string(Plan.Semilla), Dia);
			if (VuelosLanzados.count(Clave)) continue;
			// Arrivals do not wait for a free runway; every other kind does.
			if (Plan.Categoria != 2 && PistaOcupada(A, F.ClaseAbierta)) continue;
			nueva(Clave);
			// The day is mixed into the seed here, after the key has been made from the plan's own
			// seed; the other way round the key would differ from the one looked up at the next
			// pass.
			Plan.Semilla = Clave;
			lanzar(A, Clase, Plan);
		}
	}
	// Overflights are planned by squares of 80 km. The division rounds down, so a position just
	// below zero falls in square -1 and not in 0.
	for (VueloPrevisto& Plan : VuelosDePaso(div_piso(J.XMm, int64(80000000)), div_piso(J.YMm, int64(80000000)), Dia, Hora))
	{
		if (sin_sitio()) break;
		if (!en_ventana(Ahora, Plan.Minuto, 3)) continue;
		const uint64 Clave = clave_de_vuelo(std::to_string(Plan.Semilla), Dia);
		// With no runway to wait for, looking the key up and entering it are one step.
		if (!nueva(Clave)) continue;
		Plan.Semilla = Clave;
		const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
		if (!Tipo) continue;
		Plan.ClaveDeAvion = Tipo->Id;
		LanzarAparte([Tipo, Plan, X = J.XMm, Y = J.YMm]() { return preparar_vuelo_de_paso(*Tipo, Plan, X, Y); });
	}
}

std::vector<VueloPrevisto> AMulvoPrimeraEscenaGameMode::PlanDeAvionetas(const Aerodromo& A, uint8 Clase, int32 DiaDeJuego, int32 Hora) const
{
	return movimientos_de_aerodromo(A, Clase, DiaDeJuego, Hora);
}

std::vector<SalidaDeHelicoptero> AMulvoPrimeraEscenaGameMode::SalidasDeHelicopteros(const Aerodromo& A, int32 DiaDeJuego, int32 Hora, int32 Anio,
	int32 Mes) const
{
	return salidas_de_helicoptero(A.Clave, DiaDeJuego, Hora, Anio, Mes);
}

std::vector<VueloPrevisto> AMulvoPrimeraEscenaGameMode::VuelosDePaso(int64 BloqueX, int64 BloqueY, int32 DiaDeJuego, int32 Hora) const
{
	return vuelos_de_paso(BloqueX, BloqueY, DiaDeJuego, Hora);
}

// ---- Flying

void AMulvoPrimeraEscenaGameMode::AvanzarVuelos(float Delta, const FMulvoGlobalCoord& J)
{
	const double Dt = double(Delta);
	// From the last to the first because QuitarVuelo erases in place: the flights that shift down
	// have already had their turn.
	for (size_t I = VuelosVivos.size(); I-- > 0;)
	{
		FVueloVivo& V = *VuelosVivos[I];
		Avion& A = V.avion;
		const double X = V.XMm(), Y = V.YMm();
		// Square millimetres to square kilometres: 3 km one way and 4 km the other give 25.
		const double D2 = ((X - double(J.XMm)) * (X - double(J.XMm)) + (Y - double(J.YMm)) * (Y - double(J.YMm))) * 1e-12;
		if (!V.a_los_mandos && Dt > 0)
		{
			// The pilot decides once a frame and the commands are held over the N substeps, which
			// together add up to Dt. The phase is judged afterwards, on the aircraft's new state.
			const Mandos M = V.piloto.Mandos(V.entorno, Dt);
			V.frenos = M.frenos;
			const int32 N = subpasos(Dt, pasos_por_segundo(A.en_tierra != 0, D2));
			for (int32 K = 0; K < N; ++K) A.Paso(M, V.entorno, Dt / N);
			fase_del_piloto(V.piloto);
		}
		else if (V.a_los_mandos)
			ActualizarVueloALosMandos(V, Delta);
		V.edad += Dt;
		if (V.piloto.fase == 8) V.tiempo_parado += Dt;
		// A flight with the player aboard or at the controls stays whatever happens. Any other
		// goes beyond 45 km (2025 is 45 squared), after 90 s stopped, when wrecked or after an
		// hour.
		const bool bQueda = V.pasajero || V.plaza_en_cabina != 0 || V.a_los_mandos ||
			(D2 <= 2025 && V.tiempo_parado <= 90 && !A.accidentado && V.edad <= 3600);
		AMulvoAeronave* Actor = V.actor.Get();
		if (bQueda && Actor)
		{
			const FVector Donde = FMulvoGlobalCoord(std::llround(X), std::llround(Y), std::llround(-1000.0 * A.posicion[2])).AVectorLocal(Origen);
			const double Grados = 180.0 / Pi;
			Actor->SetActorLocationAndRotation(Donde, FRotator(A.actitud.Cabeceo() * Grados, A.actitud.Rumbo() * Grados - 90.0, A.actitud.Alabeo() * Grados));
			Actor->MoverSuperficies(float(V.piloto.mandos[1]), float(V.piloto.mandos[0]), float(V.piloto.mandos[2]), float(A.flaps), float(A.tren),
				float(A.gases));
			// These steps come after the actor has been moved, so that they find it where it is in
			// this frame.
			if (V.avion_de_saltos) LuzVerde(V, Delta);
			if (V.plaza_en_cabina != 0) PasoDelVueloABordo(V, Delta);
			if (V.pasajero) ActualizarVueloConPasajero(V, Delta);
			continue;
		}
		QuitarVuelo(I);
	}
}

void AMulvoPrimeraEscenaGameMode::QuitarVuelo(size_t I)
{
	if (I >= VuelosVivos.size()) return;
	if (AMulvoAeronave* Actor = VuelosVivos[I]->actor.Get()) Actor->Destroy();
	VuelosVivos.erase(VuelosVivos.begin() + std::ptrdiff_t(I));
	// The followed flight is kept by index, so it has to shift with the list: following 4, the
	// removal of 2 makes it 3 and the removal of 4 ends the following.
	if (VueloSeguido == int32(I))
		VueloSeguido = -1;
	else if (VueloSeguido > int32(I))
		--VueloSeguido;
}

// Null when there is none. The list holds pointers, so the result survives other flights being
// added, but not the removal of this one.
FVueloVivo* AMulvoPrimeraEscenaGameMode::VueloPilotado()
{
	for (const auto& V : VuelosVivos)
		if (V->plaza_en_cabina != 0) return V.get();
	return nullptr;
}

// Separate from VueloPilotado because a place in the cockpit and holding the controls are two
// marks: one search can find a flight where the other gives null.
FVueloVivo* AMulvoPrimeraEscenaGameMode::VueloALosMandos()
{
	for (const auto& V : VuelosVivos)
		if (V->a_los_mandos) return V.get();
	return nullptr;
}

// ---- Console and camera

void AMulvoPrimeraEscenaGameMode::LanzarVueloDeConsola(const FString& Palabra, const FString& Tipo)
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return;
	VueloPrevisto Plan;
	// Taken from the clock, so the same command given twice makes two different flights.
	Plan.Semilla = uint64(std::chrono::steady_clock::now().time_since_epoch().count());
	Plan.Rumbo = 90;
	const std::string Clave(Tipo.IsEmpty() ? std::string() : std::string(*Tipo));
	if (Palabra == FString("paso"))
	{
		Plan.Categoria = 3;
		Plan.Altitud = 10668;
		const TipoDeAvion* T = modelo_de_avion_por_clave(Clave.empty() ? std::string_view("pasillo_unico") : std::string_view(Clave));
		if (!T) return;
		Plan.ClaveDeAvion = T->Id;
		LanzarDePaso(Plan, J);
		return;
	}
	// Any word other than these two gives 0, which may use any open aerodrome except class 4;
	// departures and arrivals need an airport, classes 5 to 8.
	Plan.Categoria = Palabra == FString("salida") ? 1 : Palabra == FString("llegada") ? 2 : 0;
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 60))
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta || F.ClaseAbierta == 4) continue;
		const bool bAeropuerto = F.ClaseAbierta >= 5 && F.ClaseAbierta <= 8;
		if (Plan.Categoria != 0 && !bAeropuerto) continue;
		const TipoDeAvion* T = modelo_de_avion_por_clave(
			!Clave.empty() ? std::string_view(Clave) : bAeropuerto ? std::string_view("pasillo_unico") : std::string_view("monomotor_ala_alta"));
		if (!T) return;
		Plan.ClaveDeAvion = T->Id;
		Plan.Aerodromo = A.Clave;
		// From here the first suitable aerodrome settles the matter: a runway in use ends the
		// command instead of trying the next one.
		if (Plan.Categoria != 2 && PistaOcupada(A, F.ClaseAbierta))
		{
			avisar_al_jugador(this, FString::Printf("Pista en uso en %s: el vuelo no sale", A.Nombre.c_str()));
			return;
		}
		LanzarVuelo(A, Categoria(F.ClaseAbierta), Plan, false);
		return;
	}
}

TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDeVuelos() const
{
	TArray<FString> Lineas;
	// The number shown is the index that SeguirVuelo takes. It shifts when an earlier flight is
	// removed, so it holds only for the moment of the report.
	for (size_t I = 0; I < VuelosVivos.size(); ++I)
	{
		const Avion& A = VuelosVivos[I]->avion;
		Lineas.Add(FString::Printf("Vuelo %d: %s, %.0f m, %.0f kt", int32(I), *VuelosVivos[I]->etiqueta, -A.posicion[2],
			A.velocidad_calibrada * NudosPorMetroPorSegundo));
	}
	// The helicopters after the aeroplanes: type, mission ("particular" for the player's own), height
	// above the ground and speed.
	for (size_t I = 0; I < Helicopteros.size(); ++I)
	{
		const FHelicopteroVivo& H = *Helicopteros[I];
		if (!H.estado) continue;
		const EstadoDeHelicoptero& S = *H.estado;
		Lineas.Add(FString::Printf("Helicoptero %d: %s, %s, %.0f m sobre el suelo, %.0f kt", int32(I), std::string(S.tipo.Nombre).c_str(),
			H.plan ? std::string(palabra_de_salida(H.plan->Salida.Clase)).c_str() : "particular", std::max(S.AlturaSobreElSuelo(H.entorno), 0.0), // resting on the ground: 0, never "-0"
			S.velocidad * NudosPorMetroPorSegundo));
	}
	if (Lineas.Num() == 0) Lineas.Add(FString("Ningun vuelo en el aire"));
	return Lineas;
}

void AMulvoPrimeraEscenaGameMode::SeguirVuelo(int32 N, double DistanciaM, uint8 Lado)
{
	// Only noted here, without checking it against the list; CamaraDeSeguimiento does that each
	// time. A negative N ends the following and puts the player back to walking.
	VueloSeguido = N;
	// Metres to the world's centimetres: 300 becomes 30000.
	DistanciaDeSeguimiento = 100.0 * DistanciaM;
	LadoDeSeguimiento = Lado;
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr)
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			M->SetMovementMode(N >= 0 ? MOVE_Flying : MOVE_Walking);
			M->StopMovementImmediately();
		}
}

void AMulvoPrimeraEscenaGameMode::CamaraDeSeguimiento()
{
	// Only an index of a live flight is followed; any other leaves the camera alone.
	if (VueloSeguido < 0 || size_t(VueloSeguido) >= VuelosVivos.size()) return;
	AMulvoAeronave* Actor = VuelosVivos[size_t(VueloSeguido)]->actor.Get();
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Actor || !Peon) return;
	const FVector Avion = Actor->GetActorLocation();
	const double Yaw = Actor->GetActorRotation().Yaw * Pi / 180.0;
	const FVector Delante(std::cos(Yaw), std::sin(Yaw), 0.0);
	FVector Derecha(-std::sin(Yaw), std::cos(Yaw), 0.0);
	if (Derecha.SizeSquared() < 1e-12) Derecha = FVector(0, 0, 1);
	// The rise grows with the distance, so the angle of view stays the same: at 30000 the camera
	// is 1500 higher when beside and 5400 higher when behind.
	const double D = DistanciaDeSeguimiento;
	// Beside (to the right, a little above) or behind and above.
	const FVector Camara = LadoDeSeguimiento == 0 ? Avion + Derecha * D + FVector(0, 0, 0.05 * D) : Avion - Delante * D + FVector(0, 0, 0.18 * D);
	Peon->SetActorLocation(Camara);
	// Clears any speed left in the player, which would carry him off the spot just set.
	if (ACharacter* Personaje = Cast<ACharacter>(static_cast<UObject*>(Peon)))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	C->SetControlRotation(RotadorDesdeDireccion(Avion - Camara));
}

bool AMulvoPrimeraEscenaGameMode::IrAAerodromo(int32 N, double Altura, double Cabeceo, const FString& FiltroDeAerodromo, bool bPlataforma, bool bTerminal)
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	FMulvoGlobalCoord J;
	if (!Peon || !PosicionDelJugador(J)) return false;
	std::vector<Aerodromo> Lista = AerodromosCerca(J.XMm, J.YMm, 60);
	if (!FiltroDeAerodromo.IsEmpty())
	{
		const std::string Palabra(*FiltroDeAerodromo);
		// The word may be part of the aerodrome's name or of its type's name, with capitals
		// counting. N then indexes the filtered list, so the same number can mean another
		// aerodrome without the filter.
		std::erase_if(Lista, [&](const Aerodromo& A) {
			const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(A.Clase));
			const bool bNombre = A.Nombre.find(Palabra) != std::string::npos || (T && std::string(T->Nombre).find(Palabra) != std::string::npos);
			return EtapaDeAerodromo(A).Fase < 2 || !bNombre;
		});
	}
	if (N < 0 || size_t(N) >= Lista.size()) return false;
	const Aerodromo& A = Lista[size_t(N)];
	const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(A.Clase));
	const double L = T ? T->Longitud : 0.0;
	const double U = A.Rumbo * Pi / 180.0;
	// Half the runway plus 300 m, in millimetres: 2000 m gives 1300000, which is 300 m before its
	// near end. A type with no length gives 120 m.
	const double Atras = L > 0 ? L * 500.0 + 300000.0 : 120000.0;
	// The runway's heading runs clockwise from the Y axis and the view's from the X axis the other
	// way, hence 90 minus it: a runway of heading 90 is seen with yaw 0.
	double X = A.X - std::sin(U) * Atras, Y = A.Y - std::cos(U) * Atras, Giro = 90.0 - A.Rumbo;
	if (bPlataforma)
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		const PlanoDeAerodromo Plano = plano_de_aerodromo(A, F.HayAbierta ? F.ClaseAbierta : numero_de(A.Clase), 1.0);
		double Mayor = -1;
		for (const Superficie& S : Plano.Hormigon)
		{
			const auto& E = S.Esquinas;
			// The area from the two edges that leave the first corner: 60000 by 40000 mm gives
			// 2.4e9. The largest apron wins and the player goes to the middle of its diagonal;
			// with no apron the place before the runway stands.
			const double Area = std::abs((E[1].X - E[0].X) * (E[3].Y - E[0].Y) - (E[1].Y - E[0].Y) * (E[3].X - E[0].X));
			if (Area <= Mayor) continue;
			Mayor = Area;
			X = (E[0].X + E[2].X) / 2;
			Y = (E[0].Y + E[2].Y) / 2;
			Giro = -A.Rumbo;
		}
	}
	if (bTerminal)
	{
		// Before the terminal's door on the landside (the side away from the runway), facing it.
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		const PlanoDeAerodromo Plano = plano_de_aerodromo(A, F.HayAbierta ? F.ClaseAbierta : numero_de(A.Clase), 1.0);
		const auto Terminal = std::find_if(Plano.Edificios.begin(), Plano.Edificios.end(), [](const EdificioDeAerodromo& E) { return E.Tipo == 0; });
		// Left before anything has moved, so a failed request leaves the player where he was. When
		// both flags are set, the terminal's place replaces the apron's.
		if (Terminal == Plano.Edificios.end()) return false;
		const double R = Terminal->Rumbo * Pi / 180.0, Vx = std::cos(R), Vy = -std::sin(R);
		// The sign of the aerodrome's point along the building's axis: if it lies on the positive
		// side, the player goes to the negative one.
		const double Lado = (A.X - Terminal->X) * Vx + (A.Y - Terminal->Y) * Vy > 0 ? -1.0 : 1.0;
		// Half the building's width plus 6 m: a width of 30 m gives 21000 mm from its centre.
		const double Fuera = Terminal->Ancho * 500.0 + 6000.0;
		X = Terminal->X + Lado * Vx * Fuera, Y = Terminal->Y + Lado * Vy * Fuera;
		Giro = std::atan2(-Lado * Vy, -Lado * Vx) * 180.0 / Pi;
	}
	const FMulvoGlobalCoord Punto(std::llround(X), std::llround(Y), std::llround((A.Elevacion + Altura) * 1000.0));
	// Done before the teleport, so that the cells around the destination are seen to before the
	// player arrives there.
	ActualizarCeldasAlrededor(Punto, 0, 0, Peon);
	Peon->TeleportTo(Punto.AVectorLocal(Origen), Peon->GetActorRotation());
	// Above 2 m the player is set flying, or he would fall from the height asked for; at 2 m or
	// less his way of moving is left alone.
	if (Altura > 2)
		if (ACharacter* Personaje = Cast<ACharacter>(static_cast<UObject*>(Peon)))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->SetMovementMode(MOVE_Flying);
				M->StopMovementImmediately();
			}
	C->SetControlRotation(FRotator(Cabeceo, Giro, 0));
	// Called for the new point at once, so the aerodrome need not wait for the next regular update
	// to appear.
	ActualizarAerodromos(Punto);
	return true;
}
