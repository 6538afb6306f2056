// The railway network of the region as the game mode keeps it: built once on
// first need, its per-line maps, the queries that place a point on a line, the
// reserved corridors, the station teleport, and the railway pass that draws the
// lines around the player.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Calendario/reloj.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Actores/MulvoMunicipio.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Carta/capas_de_la_carta.h"
#include "Celdas/modelo_de_escena.h"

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
	RedFerroviaria Red = construir_red_ferroviaria(X, Y, CarreterasPorBloque);
	LineasDeTransporte = std::move(Red.Lineas);
	EjesDeLinea = std::move(Red.Ejes);
	DisposicionesDeVia = std::move(Red.Disposiciones);
	InfraestructurasDeLinea = std::move(Red.Infraestructuras);
	MunicipiosDeLaRed = std::move(Red.Municipios);
	for (const uint64 Id : Red.Marcadas) LineasMarcadas.Add(Id);
	if (NombreDelPueblo.IsEmpty()) NombreDelPueblo = FString(Red.NombreDelLugar);
	RedFerroviariaMontada = true;
	for (const LineaDeTransporte& L : LineasDeTransporte)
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

void AMulvoPrimeraEscenaGameMode::PuntoDeVia(double& SalidaX, double& SalidaY, const LineaDeTransporte& Linea, double X, double Y, bool Sentido) const
{
	SalidaX = X;
	SalidaY = Y;
	const EjeFerroviario* E = EjeDeLinea(Linea);
	const DisposicionDeVia* D = DisposicionDeLinea(Linea);
	if (!E || !D) return;
	const double S = E->Proyectar(X, Y);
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
	InfraestructurasDeLinea = construir_infraestructuras(LineasDeTransporte, EjesDeLinea, DisposicionesDeVia,
		[this](const LineaDeTransporte& L) { return EstadoDeLinea(L); }, Municipios);
}

void AMulvoPrimeraEscenaGameMode::CorredoresFerroviarios()
{
	std::vector<TramoDeCalle> Nuevos = corredores_ferroviarios(LineasDeTransporte, EjesDeLinea, DisposicionesDeVia,
		[this](const LineaDeTransporte& L) { return EstadoDeLinea(L); }, Dia, double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm));
	const auto It = TramosPorCelda.find(ClaveDeCorredores);
	if (It != TramosPorCelda.end() && mismos_corredores(It->second, Nuevos)) return;
	if (It == TramosPorCelda.end() && Nuevos.empty()) return;
	TramosPorCelda[ClaveDeCorredores] = std::move(Nuevos);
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
	for (const LineaDeTransporte& L : LineasDeTransporte)
		if (L.Tipo == 1 && L.tren_abierto && Cuenta++ == N)
		{
			Linea = &L;
			break;
		}
	if (!Linea) return false;
	const double F = K >= 1 && K <= int32(Linea->Paradas.size()) ? Linea->Paradas[size_t(K - 1)] : 0.0;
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

void AMulvoPrimeraEscenaGameMode::ActualizarMallasDeVia(const FMulvoGlobalCoord& P)
{
	MULVO_ETAPA("vias");
	// The network is laid around the village stop, once it stands.
	if (!RedFerroviariaMontada && ParadaDelPueblo.Get()) MontarRedFerroviaria();
	if (!RedFerroviariaMontada) return;
	const double Jugador[2] = {double(P.XMm), double(P.YMm)};
	ConstruirTraviesasCerca(Jugador);
	ActualizarTeleindicadores();

	const double Dx = Jugador[0] - PuntoDeViaVista.X, Dy = Jugador[1] - PuntoDeViaVista.Y;
	if (MarcaDeLasVias != -1 && PuntoDeViaVista.Rebases == Rebases && Dx * Dx + Dy * Dy < 2.25e12 && Dia - PuntoDeViaVista.Dia < 30) return;
	PuntoDeViaVista = FPuntoDeVia{Jugador[0], Jugador[1], Rebases, Dia};
	MarcaDeLasVias = Rebases;

	ClarosDeVias.clear();
	SenalesVistas.clear();
	MallaMunicipio Malla;
	AtlasDeCarasDeVia Atlas;
	geo::MallaGeo Placas;
	int32 Vertices = 0, Cerca = 0;
	const int32 Ano = AnoActual();
	const TVector2<double> J(Jugador[0], Jugador[1]);
	for (int32 I = 0; I < int32(LineasDeTransporte.size()); ++I)
	{
		const LineaDeTransporte& L = LineasDeTransporte[size_t(I)];
		if (L.Tipo != 1 || L.Trazado.size() < 2) continue;
		const int32 Antes = Vertices;
		const size_t Claros = ClarosDeVias.size();
		DibujarLineaDeTren(I, Malla, J, Ano, Vertices);
		if (Vertices > Antes || ClarosDeVias.size() > Claros + 2) ++Cerca;
		HitosYCartelesDeLinea(L, Jugador, Malla.Lejos, Placas, Atlas);
		ElementosDeSenalizacion(L, Jugador, Malla.Lejos, Placas, Atlas);
		AparatosDeVia(L, Jugador, Malla.Lejos, Placas, Atlas);
	}
	CorredoresFerroviarios();
	if (!ViaVista)
		if (UWorld* W = GetWorld())
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			ViaVista = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
		}
	if (ViaVista)
	{
		ViaVista->SetActorLocation(FVector(0, 0, 0));
		ViaVista->Construir(Malla);
	}
	ActualizarCarasDeVia(Placas, Atlas);
	UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] Vias: %d lineas cerca, %d vertices", Cerca, Vertices);
}

void AMulvoPrimeraEscenaGameMode::ConstruirTraviesasCerca(const double Jugador[2])
{
	(void)Jugador;
}

void AMulvoPrimeraEscenaGameMode::DibujarLineaDeTren(int32 Linea, MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano, int32& Vertices)
{
	(void)Linea, (void)Malla, (void)Jugador, (void)Ano, (void)Vertices;
}

// Filled by the stations' builders: platforms, buildings, signs, boards and clocks.
void AMulvoPrimeraEscenaGameMode::DibujarEstacionesDeLinea(int32 Linea, MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano,
	const std::vector<EjeFerroviario>& Vias, uint8 Clase, int32 AnoDeApertura)
{
	(void)Linea, (void)Malla, (void)Jugador, (void)Ano, (void)Vias, (void)Clase, (void)AnoDeApertura;
}

// The builders along the line: kilometre posts and speed boards, signal equipment, track devices.
void AMulvoPrimeraEscenaGameMode::HitosYCartelesDeLinea(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	(void)Linea, (void)Jugador, (void)Lejos, (void)Placas, (void)Atlas;
}

void AMulvoPrimeraEscenaGameMode::ElementosDeSenalizacion(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	(void)Linea, (void)Jugador, (void)Lejos, (void)Placas, (void)Atlas;
}

void AMulvoPrimeraEscenaGameMode::AparatosDeVia(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	(void)Linea, (void)Jugador, (void)Lejos, (void)Placas, (void)Atlas;
}

void AMulvoPrimeraEscenaGameMode::ActualizarTeleindicadores() {}

void AMulvoPrimeraEscenaGameMode::ActualizarCarasDeVia(const geo::MallaGeo& Placas, const AtlasDeCarasDeVia& Atlas)
{
	(void)Placas, (void)Atlas;
}
