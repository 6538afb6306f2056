// The aerodromes of the zones around the player, the scheduled network's airports
// (built once in the background), their monthly routes and daily flights, and the
// airliner's passenger cabin with the crew's announcements.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/aeropuertos_de_la_red.h"
#include "Aviacion/anuncios_de_cabina.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Municipios/simulacion_municipal.h"
#include "Carta/carta.h"
#include "Geo/aritmetica.h"
#include "Platform/EtapasDelFotograma.h"
#include "Consola/MulvoVariables.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Zones are 32 km squares. Their indices come from floor division by this side, so X = -1
	// falls in zone -1 and not in zone 0. The ring counts below divide a radius in km by 32 and
	// have to change together with this value.
	constexpr int64 LadoDeZona = 32000000; // mm
}

// A missing zone is built on the calling thread, even if a background build of it is in flight.
// The reference points into the cache, and AerodromosCerca holds pointers into several zones at
// once, so inserting one zone must not move the vectors of the others.
const std::vector<Aerodromo>& AMulvoPrimeraEscenaGameMode::AerodromosDeZona(int64 ZonaX, int64 ZonaY)
{
	auto It = AerodromosPorZona.find({ZonaX, ZonaY});
	if (It == AerodromosPorZona.end()) It = AerodromosPorZona.emplace(std::pair{ZonaX, ZonaY}, aerodromos_de_zona(ZonaX, ZonaY)).first;
	return It->second;
}

void AMulvoPrimeraEscenaGameMode::RecogerZonasDeAerodromos()
{
	for (auto It = ZonasDeAerodromosEnCurso.begin(); It != ZonasDeAerodromosEnCurso.end();)
		if (It->second->Hecho.load())
		{
			// If AerodromosDeZona built the zone in the meantime, emplace leaves that entry alone:
			// references already handed out keep their vector and the second result is dropped.
			AerodromosPorZona.emplace(It->first, std::move(It->second->Valor));
			It = ZonasDeAerodromosEnCurso.erase(It);
		}
		else
			++It;
}

// True only when a new build was started, so a caller with a budget pays nothing for a zone
// already in flight. The finished cache is not looked at here; both callers check it first.
bool AMulvoPrimeraEscenaGameMode::LanzarZonaDeAerodromos(const std::pair<int64, int64>& Zona)
{
	if (ZonasDeAerodromosEnCurso.contains(Zona)) return false;
	// The zone's aerodromes depend on the zone alone: the build reads nothing of the game mode.
	auto Resultado = std::make_shared<TResultadoDeFondo<std::vector<Aerodromo>>>();
	// The map and the task share the result, so it outlives whichever lets go first. The entry
	// also marks the zone as in flight.
	ZonasDeAerodromosEnCurso.emplace(Zona, Resultado);
	UE::Tasks::Launch("Aerodromos de zona", [Resultado, Zona] {
		Resultado->Valor = aerodromos_de_zona(Zona.first, Zona.second);
		// Set last: the game thread takes Valor only once it sees this flag, and an earlier store
		// would let it move a half-built vector.
		Resultado->Hecho.store(true);
	});
	return true;
}

// Reports whether every zone in reach is already cached, and starts at most Presupuesto builds for
// those that are not. A radius of 25 gives R = 25 / 32 + 1 = 1, so nine zones; from an empty cache
// with a budget of 2 the launches take five calls (2, 2, 2, 2, 1), and a later call returns true.
bool AMulvoPrimeraEscenaGameMode::PrepararZonasDeAerodromos(int64 X, int64 Y, int64 RadioKm, int32 Presupuesto)
{
	RecogerZonasDeAerodromos();
	const int64 ZX = div_piso(X, LadoDeZona), ZY = div_piso(Y, LadoDeZona), R = RadioKm / 32 + 1;
	bool bTodas = true;
	for (int64 I = -R; I <= R; ++I)
		for (int64 J = -R; J <= R; ++J)
		{
			const std::pair<int64, int64> Zona{ZX + I, ZY + J};
			if (AerodromosPorZona.contains(Zona)) continue;
			// A zone in flight still counts as missing, until RecogerZonasDeAerodromos has moved
			// it into the cache.
			bTodas = false;
			if (Presupuesto > 0 && LanzarZonaDeAerodromos(Zona)) --Presupuesto;
		}
	return bTodas;
}

// Returns copies, nearest first, so the list stays valid whatever happens to the cache. Zones not
// yet prepared are built on the spot, which can stall the caller; PrepararZonasDeAerodromos with
// the same radius covers the same zones beforehand.
std::vector<Aerodromo> AMulvoPrimeraEscenaGameMode::AerodromosCerca(int64 X, int64 Y, int64 RadioKm)
{
	std::vector<std::pair<double, const Aerodromo*>> Cerca;
	const int64 ZX = div_piso(X, LadoDeZona), ZY = div_piso(Y, LadoDeZona), R = RadioKm / 32 + 1;
	const double Limite = double(RadioKm) * 1000000.0;
	for (int64 I = -R; I <= R; ++I)
		for (int64 J = -R; J <= R; ++J)
			for (const Aerodromo& A : AerodromosDeZona(ZX + I, ZY + J))
				if (const double D = std::hypot(A.X - double(X), A.Y - double(Y)); D <= Limite) Cerca.push_back({D, &A});
	std::stable_sort(Cerca.begin(), Cerca.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	std::vector<Aerodromo> Lista;
	Lista.reserve(Cerca.size());
	for (const auto& [D, A] : Cerca) Lista.push_back(*A);
	return Lista;
}

FaseDeAerodromo AMulvoPrimeraEscenaGameMode::EtapaDeAerodromo(const Aerodromo& A)
{
	const Municipio* M = MunicipioEn(A.ZonaX, A.ZonaY);
	// Without a town in the zone there is no population to grow from, and the default phase is
	// returned.
	if (!M) return FaseDeAerodromo{};
	const int32 Mes = mulvo::escena::mes_de_la_partida(Dia);
	const double Base = M->Poblacion();
	// Before the first month nothing has grown: the town's state is not needed.
	const double Ahora = Mes > 0 ? EstadoDe(*M).Estado.Poblacion : Base;
	return etapa_de_aerodromo(A, Mes, Mes, Base, Ahora);
}

// Empty when the player has no position, otherwise at least one line. A radius of 60 gives R = 60
// / 32 + 1 = 2, so up to 25 zones may have to be built within this call.
TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDeAerodromos()
{
	TArray<FString> Lineas;
	FMulvoGlobalCoord P;
	if (!PosicionDelJugador(P)) return Lineas;
	for (const Aerodromo& A : AerodromosCerca(P.XMm, P.YMm, 60))
	{
		const double Km = std::hypot(A.X - double(P.XMm), A.Y - double(P.YMm)) * 1e-6;
		const std::string Codigo = A.Codigo.empty() ? std::string() : " (" + A.Codigo + ")";
		Lineas.Add(FString::Printf("Aerodromo %s%s: fase %d, %.1f km", A.Nombre.c_str(), Codigo.c_str(), int32(EtapaDeAerodromo(A).Fase), Km));
	}
	if (Lineas.Num() == 0) Lineas.Add(FString("Ningun aerodromo a 60 km"));
	return Lineas;
}

// Refills the sheet's marks without building anything on the calling thread: a zone that is not
// cached is launched if the budget allows, and its aerodromes appear on a later call.
void AMulvoPrimeraEscenaGameMode::AerodromosDeLaCarta(const VistaDeCarta& Vista, double Ancho, double Alto, int64 RadioKm, int32 Presupuesto)
{
	std::vector<FCartaDibujo::AerodromoEnCarta>& Marcas = DibujoDeLaCarta.AerodromosEnLaCarta;
	Marcas.clear();
	const int64 Anillos = RadioKm / 32 + 1;
	if (Anillos < 0) return;
	RecogerZonasDeAerodromos();
	const int64 ZX = div_piso(int64(std::floor(Vista.CentroX)), LadoDeZona), ZY = div_piso(int64(std::floor(Vista.CentroY)), LadoDeZona);
	const int32 Mes = mulvo::escena::mes_de_la_partida(Dia);
	// Zones are walked ring by ring from the centre outwards, so the budget goes first to those
	// nearest the middle of the sheet.
	for (int64 Anillo = 0; Anillo <= Anillos; ++Anillo)
		for (int64 I = -Anillo; I <= Anillo; ++I)
			for (int64 J = -Anillo; J <= Anillo; ++J)
			{
				// Keeps just the border of the square: ring 1 takes 8 of its 9 zones, as the
				// middle one was ring 0.
				if (std::max(std::abs(I), std::abs(J)) != Anillo) continue;
				const std::pair<int64, int64> Zona{ZX + I, ZY + J};
				const auto It = AerodromosPorZona.find(Zona);
				if (It == AerodromosPorZona.end())
				{
					if (Presupuesto > 0 && LanzarZonaDeAerodromos(Zona)) --Presupuesto;
					continue;
				}
				for (const Aerodromo& A : It->second)
				{
					// The rings reach a block past the radius; the sheet stops at the radius itself.
					if (std::hypot(A.X - Vista.CentroX, A.Y - Vista.CentroY) > double(RadioKm) * 1000000.0) continue;
					const PuntoCarta P = proyectar_en_carta(Vista, A.X, A.Y);
					if (P.X < -40 || P.X > Ancho + 40 || P.Y < -40 || P.Y > Alto + 40) continue;
					// The sheet asks for no town's state: a town the game does not follow yet shows as it started.
					const Municipio* M = MunicipioEn(A.ZonaX, A.ZonaY);
					FaseDeAerodromo F;
					if (M && Mes > 0 && Simulaciones.contains(clave_de_municipio(*M)))
						F = EtapaDeAerodromo(A);
					else if (M)
						F = etapa_de_aerodromo(A, Mes, Mes, M->Poblacion(), M->Poblacion());
					// An open aerodrome stays on the sheet with its open kind while a larger one is only planned.
					if (F.Fase < 2 && !F.HayAbierta) continue;
					const uint8 Mostrada = F.HayAbierta ? F.ClaseAbierta : F.ClaseEnObra;
					const double H = A.Rumbo * 3.14159265358979323846 / 180.0;
					// The heading is turned into a direction on the sheet by projecting a second
					// point one metre further along it, with 0 towards +Y and 90 towards +X. The
					// angle thus follows whatever the projection does to directions.
					const PuntoCarta Q = proyectar_en_carta(Vista, A.X + std::sin(H) * 1000.0, A.Y + std::cos(H) * 1000.0);
					// Sheet Y grows downwards, hence the minus sign: 0 points up and 90 to the
					// right. A point to the left gives -90, which the next step turns into 270.
					double Rumbo = std::atan2(Q.X - P.X, -(Q.Y - P.Y)) * 180.0 / 3.14159265358979323846;
					if (Rumbo < 0) Rumbo += 360;
					Marcas.push_back({P.X, P.Y, A.X, A.Y, nombre_de_aerodromo(Mostrada, A.Lugar), A.Codigo, uint8(F.HayAbierta),
						uint8(Mostrada >= 5 && Mostrada <= 8), Rumbo});
				}
			}
}

// Called repeatedly until it returns true: the first call launches the build, later ones poll it,
// and the one that finds it finished takes the result. The network is built around the point of
// the first call; Punto is ignored afterwards.
bool AMulvoPrimeraEscenaGameMode::PrepararAviacion(const FMulvoGlobalCoord& Punto)
{
	if (bAviacionLista) return true;
	if (bAviacionEmpezada)
	{
		if (!AeropuertosEnCurso || !AeropuertosEnCurso->Hecho.load()) return false;
		Aeropuertos = std::move(AeropuertosEnCurso->Valor);
		AeropuertosEnCurso.reset();
		bAviacionLista = true;
		int32 Lejanos = 0;
		for (const DestinoAereo& A : Aeropuertos) Lejanos += A.Lejano;
		UE_LOG(LogMulvo, Display, "[MulvoAviacion] red de lineas: %d aeropuertos, %d lejanos", int32(Aeropuertos.size()), Lejanos);
		return true;
	}
	bAviacionEmpezada = true;
	// The build touches nothing of the game mode: it fills its own result.
	AeropuertosEnCurso = std::make_shared<TResultadoDeFondo<std::vector<AeropuertoDeLinea>>>();
	TareaDeAeropuertos = UE::Tasks::Launch("Aeropuertos de la red", [R = AeropuertosEnCurso, X = Punto.XMm, Y = Punto.YMm] {
		R->Valor = construir_aeropuertos(X, Y);
		R->Hecho.store(true);
	});
	return false;
}

// Null for an unknown identifier, and also while the network is not built yet. The pointer goes
// into Aeropuertos and holds as long as that vector is left alone.
const AeropuertoDeLinea* AMulvoPrimeraEscenaGameMode::AeropuertoDeLaRed(uint64 Identificador) const
{
	for (const AeropuertoDeLinea& A : Aeropuertos)
		if (A.Identificador == Identificador) return &A;
	return nullptr;
}

// Routes are worked out once per airport and month, on the first request. The returned pointer is
// to the cached list, whose contents are replaced when the airport is asked for again in another
// month.
const std::vector<RutaAerea>* AMulvoPrimeraEscenaGameMode::RutasDelAeropuerto(uint64 Identificador)
{
	const DestinoAereo* Este = AeropuertoDeLaRed(Identificador);
	if (!Este) return nullptr;
	const int32 Mes = mulvo::escena::mes_de_la_partida(Dia);
	FRutasDelMes& Cache = RutasPorAeropuerto[Identificador];
	if (Cache.Mes != Mes)
	{
		// A copy, so that this month's population goes into the demand without altering the
		// network's own entry. Far airports keep the figure they were built with.
		DestinoAereo Copia = *Este;
		// The town's population of this month weighs its demand.
		if (const Municipio* M = MunicipioEn(Copia.ZonaX, Copia.ZonaY); M && !Copia.Lejano) Copia.Poblacion = EstadoDe(*M).Estado.Poblacion;
		const bool bInternacional = Copia.Clase == Categoria::Internacional || Copia.Clase == Categoria::InternacionalMayor;
		Cache.Rutas.clear();
		for (const DestinoAereo& Otro : Aeropuertos)
		{
			// Far airports are linked only from the two international classes.
			if (Otro.Identificador == Identificador || (Otro.Lejano && !bInternacional)) continue;
			RutaDeAerolinea R = ruta_entre(Copia, Otro, Mes);
			if (R.Vuelos > 0) Cache.Rutas.push_back(std::move(R));
		}
		std::stable_sort(Cache.Rutas.begin(), Cache.Rutas.end(), [](const RutaAerea& A, const RutaAerea& B) { return A.Demanda > B.Demanda; });
		Cache.Mes = Mes;
	}
	return &Cache.Rutas;
}

// Despite the name it serves both directions: Sentido 1 is sorted by departure time, any other
// value by arrival time. Empty when the airport is unknown.
std::vector<VueloDeLinea> AMulvoPrimeraEscenaGameMode::SalidasDelAeropuerto(uint64 Identificador, int32 Sentido)
{
	std::vector<VueloDeLinea> Vuelos;
	const std::vector<RutaAerea>* Rutas = RutasDelAeropuerto(Identificador);
	const AeropuertoDeLinea* Este = AeropuertoDeLaRed(Identificador);
	if (!Rutas || !Este) return Vuelos;
	for (const RutaAerea& R : *Rutas)
	{
		// This airport may stand at either end of the route, so the other end is picked by
		// comparison.
		const AeropuertoDeLinea* Otro = AeropuertoDeLaRed(R.IdPrimero == Identificador ? R.IdSegundo : R.IdPrimero);
		if (!Otro) continue;
		std::vector<VueloDeLinea> V = horario_de_ruta(R, *Este, *Otro, Sentido);
		Vuelos.insert(Vuelos.end(), std::make_move_iterator(V.begin()), std::make_move_iterator(V.end()));
	}
	std::stable_sort(Vuelos.begin(), Vuelos.end(), [Sentido](const VueloDeLinea& A, const VueloDeLinea& B) {
		return Sentido == 1 ? A.Salida < B.Salida : A.Llegada < B.Llegada;
	});
	return Vuelos;
}

// The caller owns the returned interior, whose mesh is already empty; whatever needs the mesh has
// to read it before that step. Null without an aircraft.
std::unique_ptr<InteriorDeCabina> AMulvoPrimeraEscenaGameMode::MontarCabinaDePasajeros(AMulvoAeronave* Avion, const ModeloDeAvion& Modelo,
	std::string_view ClaveDeAvion, const ColoresDeAvion& Colores)
{
	if (!Avion) return nullptr;
	auto Interior = std::make_unique<InteriorDeCabina>(cabina_de_pasajeros(Modelo, ClaveDeAvion, Colores));
	Avion->PonerCabina(Interior->Malla);
	Avion->PonerLamparasDeCabina(Interior->Lamparas);
	Avion->MostrarCabina(true);
	Interior->Malla = {}; // the actor's sections hold the mesh
	return Interior;
}

// Restarts the sequence of announcements that AnunciarEnCabina checks, so a new flight does not
// inherit the last one's progress.
void AMulvoPrimeraEscenaGameMode::BienvenidaABordo(std::string_view Aerolinea)
{
	UltimoAnuncioDeCabina = 0;
	if (AMulvoPlayerController* C = ControladorDelJugador()) C->Avisar(FString(anuncio_de_cabina(0, Aerolinea, {}, 0, 0)));
}

// The result tells whether the announcement was due, not whether it was seen: it is true even when
// no controller is there to show it.
bool AMulvoPrimeraEscenaGameMode::AnunciarEnCabina(uint8 Tipo, std::string_view Aerolinea, std::string_view Destino, double Minutos, double Pies)
{
	if (!toca_anuncio(UltimoAnuncioDeCabina, Tipo)) return false;
	if (AMulvoPlayerController* C = ControladorDelJugador()) C->Avisar(FString(anuncio_de_cabina(Tipo, Aerolinea, Destino, Minutos, Pies)));
	return true;
}

void AMulvoPrimeraEscenaGameMode::ActualizarAviacion(float Delta)
{
	MULVO_ETAPA("aviacion");
	FMulvoGlobalCoord P;
	if (!PosicionDelJugador(P)) return;
	// Every 2 s the traffic due around the player is launched. New zones are made off the game
	// thread, so that crossing into them costs no frame: the pass waits for them.
	RelojDeAviacion += Delta;
	if (RelojDeAviacion > 2.f && mulvo::consola::CVarTraficoAereo.GetValueOnGameThread() != 0)
	{
		// While zones are missing the clock is not reset, so this is tried again on the next frame
		// and not two seconds later.
		if (PrepararZonasDeAerodromos(P.XMm, P.YMm, 25, 2))
		{
			RelojDeAviacion = 0.f;
			const std::vector<Aerodromo> Cerca = AerodromosCerca(P.XMm, P.YMm, 25);
			// The network is prepared only with an airport that exists from the start within 25
			// km. The result is not awaited: the passes below run anyway, and later passes poll
			// the build.
			if (std::any_of(Cerca.begin(), Cerca.end(), [](const Aerodromo& A) { return es_aeropuerto(A.Clase) && A.ExisteDesdeElInicio; }))
				PrepararAviacion(P);
			PasadaDeTrafico(P);
			PasadaDeHelipuertos(P);
		}
	}
	// From here on everything runs each frame, whatever the traffic variable says, so flights
	// already under way keep moving when new traffic is switched off.
	TomarLanzamiento();
	{
		MULVO_ETAPA("aviacion.vuelos");
		AvanzarVuelos(Delta, P);
	}
	if (Salto)
	{
		MULVO_ETAPA("aviacion.salto");
		ActualizarSalto(Delta);
	}
	ActualizarHelicopteros(Delta);
	AtenderSaltos();
	MoverCamaraDelHelicoptero();
	CamaraDeSeguimiento();
}
