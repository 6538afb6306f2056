// The railway network of the region as the game mode keeps it: built once on
// first need, its per-line maps, the queries that place a point on a line, the
// reserved corridors, the station teleport, and the railway pass that draws the
// lines around the player.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Calendario/reloj.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/dibujo_de_linea.h"
#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/secciones_de_municipio.h"
#include "Escena/placas_con_textura.h"
#include "Ferrocarril/estaciones_de_la_pasada.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Time.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"
#include "Carta/capas_de_la_carta.h"
#include "Celdas/modelo_de_escena.h"
#include "Terreno/altura_del_suelo.h"
#include "RedVial/vistas_de_piezas.h"

#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

void AMulvoPrimeraEscenaGameMode::MontarRedFerroviaria()
{
	if (RedFerroviariaMontada || !Escena) return;
	// The network is laid around the village's bus stop; until the stop exists, around the scene's road place.
	const PuntoConRumbo& Lugar = Escena->Via.Valido ? Escena->Via : Escena->Inicio;
	double X = double(Lugar.X), Y = double(Lugar.Y);
	if (const AActor* Parada = ParadaDelPueblo.Get())
	{
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Parada->GetActorLocation(), Origen);
		X = double(G.XMm), Y = double(G.YMm);
	}
	// The village build's tracers: each town's stop 30 m beyond its built edge as it stands today,
	// branches and fresh lines laid by the game mode's own tracers.
	TrazadoDeLaRed Trazado;
	Trazado.RadioConstruido = [this](const Municipio& M) { return RadioConstruidoDe(M); };
	Trazado.TrazarRamal = [this](const EjeFerroviario& Padre, double Empalme, PuntoXY Fin, uint8_t Tipo, bool bExistente, double Lado, DesvioEnVia& Desvio) {
		EjeFerroviario Eje;
		TrazarRamal(Eje, Padre, Empalme, Fin, Tipo, bExistente, Lado, Desvio);
		return Eje;
	};
	Trazado.TrazarVia = [this](PuntoXY A, PuntoXY B, uint8_t Tipo, double Lado, double Minimo, bool bExistente) {
		EjeFerroviario Eje;
		TrazarVia(Eje, A, B, Tipo, Lado, Minimo, bExistente);
		return Eje;
	};
	RedFerroviaria Red = construir_red_ferroviaria(X, Y, CarreterasPorBloque, Trazado);
	LineasFerroviarias = std::move(Red.Lineas);
	EjesDeLinea = std::move(Red.Ejes);
	DisposicionesDeVia = std::move(Red.Disposiciones);
	InfraestructurasDeLinea = std::move(Red.Infraestructuras);
	MunicipiosDeLaRed = std::move(Red.Municipios);
	for (const uint64 Id : Red.Marcadas) LineasMarcadas.Add(Id);
	if (NombreDelPueblo.IsEmpty()) NombreDelPueblo = FString(Red.NombreDelLugar);
	RedFerroviariaMontada = true;
	for (const LineaDeTransporte& L : LineasFerroviarias)
	{
		const InfraestructuraDeLinea* I = InfraestructuraDe(L);
		const EjeFerroviario* E = EjeDeLinea(L);
		if (!I || !E) continue;
		UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] %s: %.1f km, %d puntos", I->Nombre.c_str(), E->Longitud() * 0.001, int32(E->Puntos.size()));
	}
	CorredoresFerroviarios();
	AnoDeLasLineas = -1;
	ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
	// The lines changed the ground the plots stand on.
	OlvidarIndicesDeLabores();
}

int64 AMulvoPrimeraEscenaGameMode::RadioConstruidoDe(const Municipio& M)
{
	// Before the player's controller has read the game, a town's simulation kept now would lack the
	// player's civic acts for good: the radius then comes from a simulation of its own, not kept.
	if (!ControladorDelJugador() && Simulaciones.find(clave_de_municipio(M)) == Simulaciones.end())
	{
		PlanMunicipal Plan;
		plan_de_la_simulacion(Plan, M);
		PrepararEspaciosNaturales();
		SimulacionMunicipal S(M, std::move(Plan), SemillaDelCurso, {}, CopiaDeEspaciosDeclarados());
		S.AvanzarHasta(MesDeLaPartida());
		return radio_construido(S.Plan, S.Estado);
	}
	const SimulacionMunicipal& S = EstadoDe(M);
	return radio_construido(S.Plan, S.Estado);
}

void AMulvoPrimeraEscenaGameMode::TrazarRamal(EjeFerroviario& Eje, const EjeFerroviario& Padre, double Empalme, const PuntoXY& Fin, uint8 Tipo,
	bool bExistente, double Lado, DesvioEnVia& Desvio) const
{
	Eje = eje_de_ramal(Padre, Empalme, Fin, Tipo, bExistente, Lado, &Desvio);
}

void AMulvoPrimeraEscenaGameMode::TrazarVia(EjeFerroviario& Eje, const PuntoXY& Inicio, const PuntoXY& Fin, uint8 Tipo, double Lado,
	double DesvioMinimo, bool bExistente) const
{
	Eje = trazar_eje(Inicio, Fin, Tipo, Lado, DesvioMinimo, bExistente);
}

// The railway's year is the calendar year of the game month (not the day-based year of the roads).
int32 AMulvoPrimeraEscenaGameMode::AnoActual() const { return ano_del_mes(mes_de_la_partida(Dia)); }

uint8 AMulvoPrimeraEscenaGameMode::EstadoDeLinea(const LineaDeTransporte& Linea) const
{
	return estado_de_linea(Linea.Id, LineasMarcadas.Contains(Linea.Id));
}

const EjeFerroviario* AMulvoPrimeraEscenaGameMode::EjeDeLinea(const LineaDeTransporte& Linea) const
{
	const auto It = EjesDeLinea.find(Linea.Id);
	return It != EjesDeLinea.end() && It->second.Usable() ? &It->second : nullptr;
}

const DisposicionDeVia* AMulvoPrimeraEscenaGameMode::DisposicionDeLinea(const LineaDeTransporte& Linea) const
{
	const auto It = DisposicionesDeVia.find(Linea.Id);
	return It != DisposicionesDeVia.end() ? &It->second : nullptr;
}

const InfraestructuraDeLinea* AMulvoPrimeraEscenaGameMode::InfraestructuraDe(const LineaDeTransporte& Linea) const
{
	const auto It = InfraestructurasDeLinea.find(Linea.Id);
	return It != InfraestructurasDeLinea.end() ? &It->second : nullptr;
}

float AMulvoPrimeraEscenaGameMode::AlturaDeVia(const LineaDeTransporte& Linea, double X, double Y, double* Pendiente)
{
	const EjeFerroviario* E = EjeDeLinea(Linea);
	if (!E)
	{
		if (Pendiente) *Pendiente = 0.0;
		return AlturaDelTerreno(X, Y);
	}
	const double S = E->Proyectar(X, Y);
	if (Pendiente)
	{
		const double Hi = std::min(S + 10.0, E->Longitud()), Lo = std::max(S - 10.0, 0.0);
		*Pendiente = Hi - Lo >= 1.0 ? (E->PuntoEn(Hi).Z - E->PuntoEn(Lo).Z) * 0.001 / (Hi - Lo) : 0.0;
	}
	return float((E->PuntoEn(S).Z - double(Origen.ZMm)) * 0.1);
}

double AMulvoPrimeraEscenaGameMode::KilometroDeLinea(const LineaDeTransporte& Linea, double X, double Y) const
{
	if (const EjeFerroviario* E = EjeDeLinea(Linea)) return E->Proyectar(X, Y);
	if (Linea.Trazado.empty()) return 0.0;
	return std::hypot(X - Linea.Trazado.front().X, Y - Linea.Trazado.front().Y) * 0.001;
}

void AMulvoPrimeraEscenaGameMode::PuntoDeVia(double& SalidaX, double& SalidaY, const LineaDeTransporte& Linea, double X, double Y, bool Sentido,
	const double* Kilometro) const
{
	SalidaX = X;
	SalidaY = Y;
	const EjeFerroviario* E = EjeDeLinea(Linea);
	const DisposicionDeVia* D = DisposicionDeLinea(Linea);
	if (!E || !D) return;
	// With an axis, KilometroDeLinea is this projection.
	const double S = Kilometro ? *Kilometro : E->Proyectar(X, Y);
	int32 Vias = D->Vias;
	double Entrevia = D->Entrevia;
	uint8 Izquierda = D->ViaALaIzquierda;
	if (S < D->TramoCompartido)
		if (const auto It = DisposicionesDeVia.find(D->LineaCompartida); It != DisposicionesDeVia.end())
		{
			Vias = It->second.Vias;
			Entrevia = It->second.Entrevia;
			Izquierda = It->second.ViaALaIzquierda;
		}
	double Lateral = Vias < 2 ? 0.0 : (Sentido ? Entrevia * 0.5 : -Entrevia * 0.5);
	if (Izquierda == 0) Lateral = -Lateral;
	const PuntoDeEje P = E->PuntoEn(S);
	SalidaX = P.X - P.DirY * Lateral;
	SalidaY = P.Y + P.DirX * Lateral;
}

void AMulvoPrimeraEscenaGameMode::PerfilarEje(EjeFerroviario& Eje, uint8 Clase, bool Existente, const std::vector<double>& Paradas,
	const EjeFerroviario* Padre, double Compartido)
{
	perfilar_eje(Eje, Clase, Existente, Paradas, Padre, Compartido, carreteras_del_eje(Eje, CarreterasPorBloque), suelo_de_la_region());
}

void AMulvoPrimeraEscenaGameMode::ConstruirInfraestructuras(const std::vector<Municipio>& Municipios)
{
	InfraestructurasDeLinea = construir_infraestructuras(LineasFerroviarias, EjesDeLinea.Leer(), DisposicionesDeVia,
		[this](const LineaDeTransporte& L) { return EstadoDeLinea(L); }, Municipios);
}

const AMulvoPrimeraEscenaGameMode::FEjesDeCorredor& AMulvoPrimeraEscenaGameMode::EjesDeCorredor() const
{
	FEjesDeCorredor& H = EjesDeCorredorHechos;
	if (H.Ejes && H.Version == EjesDeLinea.Version()) return H;
	H.Ejes = std::make_shared<const std::map<uint64, EjeFerroviario>>(EjesDeLinea.Leer());
	H.Simplificados = std::make_shared<const std::map<uint64, EjeFerroviario>>(ejes_de_corredor(*H.Ejes));
	H.Version = EjesDeLinea.Version();
	return H;
}

std::vector<TramoReservado> AMulvoPrimeraEscenaGameMode::CorredoresDeLaRed() const
{
	const FEjesDeCorredor& E = EjesDeCorredor();
	return corredores_ferroviarios(LineasFerroviarias, *E.Ejes, DisposicionesDeVia, [this](const LineaDeTransporte& L) { return EstadoDeLinea(L); },
		Dia, double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), E.Simplificados.get());
}

void AMulvoPrimeraEscenaGameMode::GuardarCorredores(std::vector<TramoReservado> Corredores)
{
	TramosPorCelda[ClaveDeCorredores] = tramos_de_corredores(Corredores);
	TramosReservados = std::move(Corredores);
}

void AMulvoPrimeraEscenaGameMode::CorredoresDelOrigen()
{
	if (!RedFerroviariaMontada) return;
	if (std::vector<TramoReservado> Corredores = CorredoresDeLaRed(); !Corredores.empty()) GuardarCorredores(std::move(Corredores));
}

void AMulvoPrimeraEscenaGameMode::OlvidarEstadosDeCelda()
{
	for (auto& [K, B] : CeldasEnConstruccion) B.Estado = -1;
	for (auto& [K, B] : CeldasPreparadas) B.Estado = -1;
}

void AMulvoPrimeraEscenaGameMode::CorredoresFerroviarios() { CorredoresFerroviarios(CorredoresDeLaRed()); }

void AMulvoPrimeraEscenaGameMode::CorredoresFerroviarios(std::vector<TramoReservado> Nuevos)
{
	const bool Guardados = TramosPorCelda.count(ClaveDeCorredores) != 0;
	if (Guardados && mismos_corredores(TramosReservados, Nuevos)) return;
	if (!Guardados && Nuevos.empty()) return;
	GuardarCorredores(std::move(Nuevos));
	// Every build held read the old corridors, the far ones and those made ahead for the next origin too.
	OlvidarEstadosDeCelda();
	// The cells around the player are rebuilt clear of the new corridors, each kept until its new
	// build replaces it: the ground stays under a player standing there.
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return;
	const FVector L = Peon->GetActorLocation();
	RehacerCeldasCerca(int64(L.X * 10.0), int64(L.Y * 10.0), 3000000);
}

bool AMulvoPrimeraEscenaGameMode::IrAEstacion(int32 N, int32 K)
{
	MontarRedFerroviaria();
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || N < 0) return false;
	// Until the yearly service says which lines run, the built ones count.
	const LineaDeTransporte* Linea = nullptr;
	int32 Cuenta = 0;
	for (const LineaDeTransporte& L : LineasFerroviarias)
		if (L.Tipo == 1 && L.tren_abierto && Cuenta++ == N)
		{
			Linea = &L;
			break;
		}
	if (!Linea) return false;
	const bool ConParada = K >= 1 && K <= int32(Linea->Paradas.size());
	const double F = ConParada ? Linea->Paradas[size_t(K - 1)] : 0.0;
	const EjeFerroviario* Eje = EjeDeLinea(*Linea);
	if (!Eje || !Eje->Usable())
	{
		// No track laid yet: beside the route's point.
		double H = 0.0;
		const PuntoPlano P = punto_a_fraccion(Linea->Trazado, F, &H);
		const FMulvoGlobalCoord Destino{int64(std::llround(P.X + 9000.0 * std::sin(H) - 25000.0 * std::cos(H))),
			int64(std::llround(P.Y - 9000.0 * std::cos(H) - 25000.0 * std::sin(H))), Origen.ZMm};
		ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
		FVector Donde = Destino.AVectorLocal(Origen);
		Donde.Z = AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm)) + 220.0;
		Peon->TeleportTo(Donde, Peon->GetActorRotation());
		C->SetControlRotation(FRotator(-6.0, H * 180.0 / std::numbers::pi + 25.0, 0.0));
		MarcaDeLasVias = -1;
		return true;
	}
	FMulvoGlobalCoord Destino;
	double Rumbo = 0.0;
	if (!SitioEnElAndenDeLaLinea(*Linea, ConParada ? K + 1 : 0, F, Destino, Rumbo)) return false;
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	// Standing on the platform's top, looking along the track.
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z += 100.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-6.0, Rumbo, 0.0));
	MarcaDeLasVias = -1;
	return true;
}

bool AMulvoPrimeraEscenaGameMode::SitioEnElAndenDeLaLinea(const LineaDeTransporte& Linea, int32 I, double F, FMulvoGlobalCoord& Destino, double& Rumbo)
{
	const EjeFerroviario* Eje = EjeDeLinea(Linea);
	if (!Eje || !Eje->Usable()) return false;
	// The station's main platform as the railway pass builds it: the same tracks, chainage and record.
	const DisposicionDeVia* Dv = DisposicionDeLinea(Linea);
	const uint8 Clase = EstadoDeLinea(Linea);
	std::vector<EjeFerroviario> Vias;
	for (const double Desplazamiento : (Dv ? *Dv : DisposicionDeVia{}).Desplazamientos())
		Vias.push_back(Desplazamiento == 0.0 ? *Eje : eje_desplazado(*Eje, Desplazamiento));
	std::vector<const EjeFerroviario*> Pistas;
	for (const EjeFerroviario& V : Vias) Pistas.push_back(&V);
	const int32 Ano = AnoActual();
	const DatosDeAnden Anden = anden_de_estacion(Linea, Clase, I, Dv, Ano, Linea.AnoDeApertura(Clase));
	const SitioEnAnden Sitio = sitio_en_anden(Pistas, std::clamp(F, 0.0, 1.0) * Eje->Longitud(), Anden);
	Destino = FMulvoGlobalCoord{int64(std::llround(Sitio.X)), int64(std::llround(Sitio.Y)), int64(std::llround(Sitio.Z))};
	Rumbo = std::atan2(Sitio.DirY, Sitio.DirX) * 180.0 / std::numbers::pi;
	return true;
}

struct FDibujoDeVias
{
	MallaMunicipio Malla;
	FSeccionesDeMunicipio Secciones;       // the record's sections, made on the worker too
	bool ConArbol = false;                 // cook the near mesh's collision tree there as well
	std::vector<int32> Lineas;             // every train line with a route, list order
	std::vector<DibujoDeLinea> Dibujos;    // those with an axis, in the same order
	std::vector<LineaADibujar> Entradas;
	std::vector<std::string> TextosDeLinea; // each entry's "Linea NNN", for its station signs
	ContextoDeVia Contexto;
	TVector2<double> Jugador;
	// The stations, drawn after the lines: their record with its sections, their sign plates with the
	// painted sign atlas, their boards and clocks.
	MallaMunicipio Junto;
	FSeccionesDeMunicipio SeccionesJunto;
	geo::MallaGeo Rotulos;
	AtlasDeRotulosDeVia AtlasDeRotulos;
	FPlacasConTextura PlacasDeRotulos;
	std::vector<Teleindicador> Tableros;
	std::vector<RelojDeEstacion> Relojes;
	// The network's train lines as the corridors read them (no route: they read the axis), their axes,
	// layouts and states; and the corridors made from them for the launch's origin and day.
	std::vector<LineaDeTransporte> LineasDeCorredor;
	AMulvoPrimeraEscenaGameMode::FEjesDeCorredor EjesDeCorredor; // shared, never written
	std::map<uint64_t, DisposicionDeVia> DisposicionesDeCorredor;
	std::map<uint64_t, uint8_t> EstadosDeCorredor;
	std::vector<TramoReservado> Corredores;
};

namespace
{
	// The region's own ground, read on a worker where the loaded cells cannot be.
	SueloEnCm suelo_para_las_vias(double Oz)
	{
		return [Oz](double X, double Y) { return suelo_de_la_region_en_cm(X, Y, Oz); };
	}

	// Handing a record to an actor is copying it whole: done on the worker that made it.
	void preparar_secciones(FDibujoDeVias& D)
	{
		AMulvoMunicipio::PrepararSecciones(D.Malla, D.Secciones);
		if (!D.ConArbol) return;
		std::vector<const FProcMeshSection*> Cerca;
		for (const FSeccionesDeMunicipio::FSeccion& S : D.Secciones.Cerca) Cerca.push_back(S.ConIndices ? &S.Seccion : nullptr);
		D.Secciones.ArbolCerca = UProceduralMeshComponent::CocinarArbolDe(Cerca);
	}

	void dibujar_todas(FDibujoDeVias& D)
	{
		// Each line: its track, its overhead line, its sleeper faces.
		dibujar_vias_de_lineas(D.Malla, D.Entradas, D.Contexto, D.Dibujos,
			[](MallaMunicipio& M, const LineaADibujar& E, const ContextoDeVia& C, DibujoDeLinea& R) {
				dibujar_via_de_linea(M, E, C, R);
				AMulvoPrimeraEscenaGameMode::DibujarCatenaria(E, C, M.Lejos, R);
				AMulvoPrimeraEscenaGameMode::DibujarCarasDeTraviesas(E, C, M.Lejos, R);
			});
		preparar_secciones(D);
		// The stations of the lines within reach, in line order, into a record of their own.
		const DestinoDeEstaciones Destino{D.Rotulos, D.AtlasDeRotulos, D.Tableros, D.Relojes};
		for (size_t I = 0; I < D.Entradas.size(); ++I)
			if (const DibujoDeLinea& R = D.Dibujos[I]; R.ConEstaciones)
				estaciones_de_linea(D.Junto, {D.Entradas[I], D.TextosDeLinea[I], D.Contexto.Ano, D.Contexto.Ano}, D.Jugador.X, D.Jugador.Y, R.Vias,
					R.AnoDeApertura, D.Contexto.Ox, D.Contexto.Oy, D.Contexto.Oz, Destino);
		AMulvoMunicipio::PrepararSecciones(D.Junto, D.SeccionesJunto);
		D.PlacasDeRotulos =
			FPlacasConTextura::Preparar(D.Rotulos, PixelesDelAtlas(D.AtlasDeRotulos), D.AtlasDeRotulos.Lado);
		D.Corredores = corredores_ferroviarios(D.LineasDeCorredor, *D.EjesDeCorredor.Ejes, D.DisposicionesDeCorredor,
			[&D](const LineaDeTransporte& L) { return D.EstadosDeCorredor.at(L.Id); }, D.Contexto.Dia, D.Contexto.Ox, D.Contexto.Oy, D.Contexto.Oz,
			D.EjesDeCorredor.Simplificados.get());
	}

	AMulvoMunicipio* actor_de_la_via(UWorld* W, AMulvoMunicipio*& Actor)
	{
		if (!Actor && W)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			Actor = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
		}
		if (Actor) Actor->SetActorLocation(FVector(0, 0, 0));
		return Actor;
	}

	bool vacia(const MallaMunicipio& M) { return M.Cerca.Posiciones.empty() && M.Lejos.Posiciones.empty(); }
}

void AMulvoPrimeraEscenaGameMode::ActualizarMallasDeVia(const FMulvoGlobalCoord& P, bool bEsperar)
{
	MULVO_ETAPA("ferrocarril");
	// The network is laid around the village stop, once it stands.
	if (!RedFerroviariaMontada && ParadaDelPueblo.Get()) MontarRedFerroviaria();
	if (!RedFerroviariaMontada) return;
	const double Jugador[2] = {double(P.XMm), double(P.YMm)};
	ActualizarViaDetalle(TVector2<double>(Jugador[0], Jugador[1]), bEsperar);
	ActualizarTeleindicadores();
	TomarMallasDeVia(bEsperar);
	TomarCarasDeVia();

	// One rebuild at a time: the next is tested once this one is in.
	if ((ViasEnCurso || ViasPorMontar) && !bEsperar) return;
	const double Dx = Jugador[0] - PuntoDeViaVista.X, Dy = Jugador[1] - PuntoDeViaVista.Y;
	if (MarcaDeLasVias != -1 && PuntoDeViaVista.Rebases == Rebases && Dx * Dx + Dy * Dy < 2.25e12 && Dia - PuntoDeViaVista.Dia < 30) return;
	PuntoDeViaVista = FPuntoDeVia{Jugador[0], Jugador[1], Rebases, Dia};
	MarcaDeLasVias = Rebases;
	MontarPasosANivel(P);

	// What the worker reads is copied here: the lines may change under it.
	auto D = std::make_shared<FDibujoDeVias>();
	D->Contexto = ContextoDeVia{double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), Dia, AnoActual(), Jugador[0], Jugador[1],
		suelo_para_las_vias(double(Origen.ZMm))};
	D->Jugador = TVector2<double>(Jugador[0], Jugador[1]);
	{
		MULVO_ETAPA("ferrocarril.copia");
		for (int32 I = 0; I < int32(LineasFerroviarias.size()); ++I)
		{
			const LineaDeTransporte& L = LineasFerroviarias[size_t(I)];
			if (L.Tipo != 1 || L.Trazado.size() < 2) continue;
			D->Lineas.push_back(I);
			const EjeFerroviario* E = EjeDeLinea(L);
			if (!E) continue;
			// A line farther than 6 km draws and records nothing (its works head lies on its axis too).
			double Distancia = 0.0;
			E->Proyectar(Jugador[0], Jugador[1], &Distancia);
			if (Distancia > 6000000.0) continue;
			const DisposicionDeVia* Dv = DisposicionDeLinea(L);
			D->Entradas.push_back(LineaADibujar{I, L, *E, Dv ? std::optional<DisposicionDeVia>(*Dv) : std::nullopt, EstadoDeLinea(L)});
			const InfraestructuraDeLinea* Infra = InfraestructuraDe(L);
			D->TextosDeLinea.push_back(Infra ? "Linea " + numero_de_tres_cifras(Infra->Numero) : std::string());
		}
		// What the corridors read, for every train line with an axis.
		D->EjesDeCorredor = EjesDeCorredor();
		for (const LineaDeTransporte& L : LineasFerroviarias)
		{
			if (L.Tipo != 1) continue;
			const auto E = EjesDeLinea.find(L.Id);
			if (E == EjesDeLinea.end() || !E->second.Usable()) continue;
			LineaDeTransporte& C = D->LineasDeCorredor.emplace_back();
			C.Id = L.Id, C.Tipo = L.Tipo, C.tren_abierto = L.tren_abierto, C.InicioDeObras = L.InicioDeObras, C.Apertura = L.Apertura;
			if (const auto Dv = DisposicionesDeVia.find(L.Id); Dv != DisposicionesDeVia.end()) D->DisposicionesDeCorredor.emplace(L.Id, Dv->second);
			D->EstadosDeCorredor[L.Id] = EstadoDeLinea(L);
		}
	}
	ViasEnCurso = FViasEnCurso{UE::Tasks::Launch("DibujarVias", [D]() { dibujar_todas(*D); }), D, PasadasDeCeldas, Rebases};
	if (bEsperar) TomarMallasDeVia(true);
}

namespace
{
	// The game thread's time a frame for the equipment along the lines; a frame makes one line at least.
	constexpr double MilisegundosDeViaPorFotograma = 3.0;
}

struct AMulvoPrimeraEscenaGameMode::FViasPorMontar
{
	std::shared_ptr<FDibujoDeVias> D;
	int32 Rebases = 0;
	// Where the lines' walk stands: the next of D->Lineas, the next drawing, the line's next builder.
	size_t Siguiente = 0, K = 0;
	int32 Parte = 0;
	// What the walk gathered, put in at the end.
	std::vector<Claro> Claros;
	std::vector<SenalDeVia> Vistas;
	AtlasDeCarasDeVia Atlas;
	geo::MallaGeo Placas;
	int32 Vertices = 0, Cerca = 0;
	// The near and far stations' mesh sizes as they came from the worker.
	size_t JuntoCerca = 0, JuntoLejos = 0;
	// The far mesh's sections, once the walk added to it, on a worker.
	UE::Tasks::FTask Secciones;
	bool bLineasHechas = false;
};

void AMulvoPrimeraEscenaGameMode::TomarMallasDeVia(bool bEsperar)
{
	// One install at a time: a new build waits until the one being installed is in.
	if (ViasPorMontar && !SeguirMontandoVias(bEsperar)) return;
	if (!ViasEnCurso) return;
	if (ViasEnCurso->Rebases != Rebases)
	{
		// Made for the old origin: the next rebuild replaces it.
		ViasEnCurso.reset();
		return;
	}
	// Taken on a later pass than its launch, and once done, so the game thread never waits for it;
	// in a fixed-step run every build of an earlier frame is over by then.
	if (!bEsperar && (ViasEnCurso->Pasada == PasadasDeCeldas || !ViasEnCurso->Tarea.IsCompleted())) return;
	{
		MULVO_ETAPA("ferrocarril.espera");
		ViasEnCurso->Tarea.Wait();
	}
	auto M = std::make_shared<FViasPorMontar>();
	M->D = ViasEnCurso->Resultado;
	M->Rebases = Rebases;
	M->JuntoCerca = M->D->Junto.Cerca.Posiciones.size();
	M->JuntoLejos = M->D->Junto.Lejos.Posiciones.size();
	ViasEnCurso.reset();
	ViasPorMontar = std::move(M);
	SeguirMontandoVias(bEsperar);
}

bool AMulvoPrimeraEscenaGameMode::SeguirMontandoVias(bool bEsperar)
{
	if (!ViasPorMontar) return true;
	FViasPorMontar& M = *ViasPorMontar;
	if (M.Rebases != Rebases)
	{
		// Laid out under the old origin: dropped, with the counts its walk made; the next rebuild replaces it.
		JuntoALaVia = {};
		UE::Tasks::Launch("SoltarVias", [V = std::move(ViasPorMontar)]() mutable { V.reset(); });
		return true;
	}
	MULVO_ETAPA("ferrocarril.instalar");
	FDibujoDeVias& D = *M.D;
	MallaMunicipio& Junto = D.Junto;
	const double J[2] = {D.Jugador.X, D.Jugador.Y};
	const double T0 = FPlatformTime::Seconds();
	bool bPrimera = true, bAgotado = false;
	// The signals' plates read the signals in view as the walk gathers them: those stand in meanwhile.
	std::swap(SenalesDeVia.Lista, M.Vistas);
	while (!M.bLineasHechas)
	{
		if (M.Siguiente >= D.Lineas.size() || D.Lineas[M.Siguiente] >= int32(LineasFerroviarias.size()))
		{
			M.bLineasHechas = true;
			break;
		}
		if (!bEsperar && !bPrimera && (FPlatformTime::Seconds() - T0) * 1000.0 >= MilisegundosDeViaPorFotograma)
		{
			bAgotado = true;
			break;
		}
		bPrimera = false;
		const int32 I = D.Lineas[M.Siguiente];
		const LineaDeTransporte& L = LineasFerroviarias[size_t(I)];
		// A line's three builders are steps of their own: posts and boards, signals, devices.
		if (M.Parte == 1) DibujarSenalesDeLinea(L, D.Jugador, Junto.Lejos, M.Placas, M.Atlas);
		if (M.Parte == 2) AparatosDeVia(L, J, Junto.Lejos, M.Placas, M.Atlas);
		if (M.Parte > 0)
		{
			M.Parte = M.Parte == 2 ? 0 : 2;
			if (M.Parte == 0) ++M.Siguiente;
			continue;
		}
		M.Parte = 1;
		if (M.K < D.Dibujos.size() && D.Dibujos[M.K].Indice == I)
		{
			const DibujoDeLinea& R = D.Dibujos[M.K++];
			M.Vertices += R.Vertices;
			if (R.Vertices > 0) ++M.Cerca;
			M.Claros.insert(M.Claros.end(), R.Claros.begin(), R.Claros.end());
			if (R.ConSenales) SenalesDeVia.PorLinea[I] = R.Senales;
			SenalesDeVia.Lista.insert(SenalesDeVia.Lista.end(), R.Vistas.begin(), R.Vistas.end());
			if (R.ConPieza) registrar_pieza(6, R.PiezaPosicion, R.PiezaDireccion);
		}
		HitosYCartelesDeLinea(L, J, Junto.Lejos, M.Placas, M.Atlas);
	}
	std::swap(SenalesDeVia.Lista, M.Vistas);
	if (bAgotado) return false;
	// What the builders along the line added to the far mesh is made into its sections on a worker (the near
	// mesh, the stations', is left as it came).
	const bool CercaPreparada = Junto.Cerca.Posiciones.size() == M.JuntoCerca;
	if (!M.Secciones.IsValid() && CercaPreparada && Junto.Lejos.Posiciones.size() != M.JuntoLejos)
	{
		M.Secciones = UE::Tasks::Launch("SeccionesJuntoALaVia", [V = M.D]() {
			MallaMunicipio SoloLejos;
			SoloLejos.Lejos = std::move(V->Junto.Lejos);
			FSeccionesDeMunicipio Lejos;
			AMulvoMunicipio::PrepararSecciones(SoloLejos, Lejos);
			V->Junto.Lejos = std::move(SoloLejos.Lejos);
			V->SeccionesJunto.Lejos = std::move(Lejos.Lejos);
		});
		if (!bEsperar) return false;
	}
	if (M.Secciones.IsValid())
	{
		if (!bEsperar && !M.Secciones.IsCompleted()) return false;
		MULVO_ETAPA("ferrocarril.espera");
		M.Secciones.Wait();
	}

	ContarJuntoALaVia();
	ClarosDeVias = std::move(M.Claros);
	SenalesDeVia.Lista = std::move(M.Vistas);
	// The stations came from the worker in a record of their own, with their signs, boards and clocks;
	// the equipment along the lines was added to it above. The ones they replace go back to the worker
	// with the record, unemptied: freed here they would take the heap of the worker that made them.
	TablerosPintados.clear();
	std::swap(MallaDeViaPendiente.Teleindicadores, D.Tableros);
	std::swap(MallaDeViaPendiente.Relojes, D.Relojes);
	std::swap(GeometriaDeRotulosDeVia(), D.Rotulos);
	std::swap(MallaDeViaPendiente.AtlasDeRotulosDeVia, D.AtlasDeRotulos);
	++SerieDeTeleindicadores;
	// The new boards' next refresh is made meanwhile: the minute about to start, or the next one.
	const int32 Ahora = int32(HoraDelDia * 60.0);
	AdelantarTeleindicadores(Ahora != MallaDeViaPendiente.MinutoDeLosTeleindicadores ? Ahora : (Ahora + 1) % (24 * 60));
	{
		MULVO_ETAPA("ferrocarril.corredores");
		ActualizarTrazadosDeVia(std::move(D.Corredores));
	}
	{
		MULVO_ETAPA("ferrocarril.actor");
		if (AMulvoMunicipio* A = actor_de_la_via(GetWorld(), ViaVista)) A->Construir(D.Malla, &D.Secciones);
		if (!vacia(Junto) || JuntoALaViaVista)
			if (AMulvoMunicipio* A = actor_de_la_via(GetWorld(), JuntoALaViaVista)) A->Construir(Junto, CercaPreparada ? &D.SeccionesJunto : nullptr);
	}
	MontarCarasDeVia(std::move(M.Placas), std::move(M.Atlas));
	MontarComponenteDeVia(RotulosDeVia, TEXT("RotulosDeVia"), std::move(D.PlacasDeRotulos), TexturaDeRotulos);
	UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] Vias: %d lineas cerca, %d vertices", M.Cerca, M.Vertices);
	// The record goes back on a worker: it is large. Moved into the job, so this frame never holds the
	// last reference (a copy would leave it here whenever the worker drops its own first).
	UE::Tasks::Launch("SoltarVias", [V = std::move(ViasPorMontar)]() mutable { V.reset(); });
	return true;
}

void AMulvoPrimeraEscenaGameMode::MontarVias(const FMulvoGlobalCoord& Jugador) { ActualizarMallasDeVia(Jugador); }

void AMulvoPrimeraEscenaGameMode::DibujarCatenaria(const LineaADibujar& Linea, const ContextoDeVia& Contexto, geo::MallaGeo& Lejos, const DibujoDeLinea& Dibujo)
{
	catenaria_de_linea(Lejos, Linea, Contexto, Dibujo);
}

void AMulvoPrimeraEscenaGameMode::DibujarCarasDeTraviesas(const LineaADibujar& Linea, const ContextoDeVia& Contexto, geo::MallaGeo& Lejos,
	DibujoDeLinea& Dibujo)
{
	caras_de_traviesas_de_linea(Lejos, Linea, Contexto, Dibujo);
}

void AMulvoPrimeraEscenaGameMode::ActualizarTrazadosDeVia() { CorredoresFerroviarios(); }

void AMulvoPrimeraEscenaGameMode::ActualizarTrazadosDeVia(std::vector<TramoReservado> Hechos) { CorredoresFerroviarios(std::move(Hechos)); }

void AMulvoPrimeraEscenaGameMode::ConstruirTraviesasCerca(const double Jugador[2]) { ConstruirTraviesasCerca(Jugador, true); }

void AMulvoPrimeraEscenaGameMode::ConstruirTraviesasCerca(const double Jugador[2], bool bEsperar)
{
	ActualizarViaDetalle(TVector2<double>(Jugador[0], Jugador[1]), bEsperar);
}

void AMulvoPrimeraEscenaGameMode::ActualizarViaDetalle(const TVector2<double>& Punto, bool bEsperar)
{
	const double Jugador[2] = {Punto.X, Punto.Y};
	TomarTraviesasCerca(bEsperar);
	const double Dx = Jugador[0] - PuntoDeViaDetalle.X, Dy = Jugador[1] - PuntoDeViaDetalle.Y;
	if (PuntoDeViaDetalle.Rebases == Rebases && Dx * Dx + Dy * Dy < 4.0e10) return;
	if (!GetWorld()) return;
	PuntoDeViaDetalle = FPuntoDeVia{Jugador[0], Jugador[1], Rebases, Dia};
	auto D = std::make_shared<FDibujoDeVias>();
	D->Contexto = ContextoDeVia{double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), Dia, AnoActual(), Jugador[0], Jugador[1], {}};
	for (int32 I = 0; I < int32(LineasFerroviarias.size()); ++I)
	{
		const LineaDeTransporte& L = LineasFerroviarias[size_t(I)];
		if (L.Tipo != 1 || !L.tren_abierto) continue;
		const EjeFerroviario* E = EjeDeLinea(L);
		if (!E) continue;
		double Distancia = 0.0;
		E->Proyectar(Jugador[0], Jugador[1], &Distancia);
		if (Distancia > 350000.0) continue;
		const DisposicionDeVia* Dv = DisposicionDeLinea(L);
		D->Entradas.push_back(LineaADibujar{I, L, *E, Dv ? std::optional<DisposicionDeVia>(*Dv) : std::nullopt, EstadoDeLinea(L)});
	}
	D->ConArbol = true;
	TraviesasEnCurso = FViasEnCurso{UE::Tasks::Launch("TraviesasCerca", [D]() {
		for (const LineaADibujar& E : D->Entradas) traviesas_cerca(D->Malla.Cerca, E, D->Contexto);
		preparar_secciones(*D);
	}), D, PasadasDeCeldas, Rebases};
	if (bEsperar) TomarTraviesasCerca(true);
}

void AMulvoPrimeraEscenaGameMode::TomarTraviesasCerca(bool bEsperar)
{
	if (!TraviesasEnCurso) return;
	if (TraviesasEnCurso->Rebases != Rebases)
	{
		TraviesasEnCurso.reset();
		return;
	}
	if (!bEsperar && (TraviesasEnCurso->Pasada == PasadasDeCeldas || !TraviesasEnCurso->Tarea.IsCompleted())) return;
	MULVO_ETAPA("ferrocarril.traviesas");
	TraviesasEnCurso->Tarea.Wait();
	std::shared_ptr<FDibujoDeVias> D = TraviesasEnCurso->Resultado;
	TraviesasEnCurso.reset();
	if (AMulvoMunicipio* A = actor_de_la_via(GetWorld(), ActorDeTraviesas())) A->Construir(D->Malla, &D->Secciones);
	UE::Tasks::Launch("SoltarTraviesas", [D = std::move(D)]() mutable { D.reset(); });
}

void AMulvoPrimeraEscenaGameMode::DibujarLineaDeTren(int32 Linea, MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano, int32& Vertices)
{
	if (Linea < 0 || Linea >= int32(LineasFerroviarias.size())) return;
	const LineaDeTransporte& L = LineasFerroviarias[size_t(Linea)];
	const EjeFerroviario* E = EjeDeLinea(L);
	if (!E) return;
	const DisposicionDeVia* Dv = DisposicionDeLinea(L);
	const LineaADibujar Entrada{Linea, L, *E, Dv ? std::optional<DisposicionDeVia>(*Dv) : std::nullopt, EstadoDeLinea(L)};
	const ContextoDeVia C{double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), Dia, Ano, Jugador.X, Jugador.Y,
		[this](double X, double Y) { return AlturaDelTerreno(X, Y); }};
	DibujoDeLinea R;
	dibujar_via_de_linea(Malla, Entrada, C, R);
	Vertices += R.Vertices;
	ClarosDeVias.insert(ClarosDeVias.end(), R.Claros.begin(), R.Claros.end());
	if (R.ConSenales) SenalesPorLinea()[Linea] = R.Senales;
	SenalesVistas().insert(SenalesVistas().end(), R.Vistas.begin(), R.Vistas.end());
	if (R.ConPieza) registrar_pieza(6, R.PiezaPosicion, R.PiezaDireccion);
	if (R.ConEstaciones) DibujarEstacionesDeLinea(Linea, Malla, Jugador, Ano, R.Vias, Entrada.Clase, R.AnoDeApertura);
}

// The builders along the line (posts and boards, signal equipment, track devices) are in MulvoPrimeraEscenaGameMode_JuntoALaVia.cpp.
