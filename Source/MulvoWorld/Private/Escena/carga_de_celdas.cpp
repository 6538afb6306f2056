// Cell streaming and the moving origin: each pass drops the cells no longer
// wanted around the player, launches background builds for the missing ones
// (at most six in flight) and installs the finished ones within a budget.
// Nearing an origin move, the cells wanted around the player are also built
// under the next origin, so that the move itself only swaps them in.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "RegionDelMundo.h"
#include "Urbanismo/MulvoUrbanismo.h"

#include "Actores/MulvoMunicipio.h"
#include "Consola/MulvoVariables.h"
#include "Escena/coordenada_del_modelo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "RedVial/MulvoRedVial.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Urbanismo/texturas_procedurales.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "RedVial/altura_en_celda.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Memoria.h"
#include "Platform/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace
{
	using mulvo::escena::Celda;

	// A finished cell build holds a whole cell: the builds the game thread drops are freed on a worker
	// (unless their job still runs, which then frees what it made).
	void soltar_en_segundo_plano(TMap<uint64, ConstruccionDeCelda>&& Construcciones)
	{
		if (Construcciones.empty()) return;
		UE::Tasks::Launch("SoltarConstrucciones", [C = std::move(Construcciones)]() mutable { C.clear(); });
	}

	// The one build at It, taken out of the list and freed the same way; the next one.
	TMap<uint64, ConstruccionDeCelda>::iterator soltar_en_segundo_plano(TMap<uint64, ConstruccionDeCelda>& Construcciones,
		TMap<uint64, ConstruccionDeCelda>::iterator It)
	{
		if (It->second.Resultado) UE::Tasks::Launch("SoltarConstruccion", [R = std::move(It->second.Resultado)]() mutable { R.reset(); });
		return Construcciones.erase(It);
	}

	// The ground's mesh section, and a fine cell's collision tree, made on the worker that built the cell.
	void PrepararSuelo(mulvo::escena::CeldaConstruida& R)
	{
		R.SeccionDelSuelo = std::make_shared<FProcMeshSection>();
		AMulvoTerrenoActor::PrepararSeccion(R.Malla, *R.SeccionDelSuelo);
		if (R.Malla.Subdivision > 1) R.ArbolDelSuelo = UProceduralMeshComponent::CocinarArbolDe({R.SeccionDelSuelo.get()});
	}

	// The sifted plants as the vegetation's record takes them, grouped on the worker too.
	void AgruparPlantas(mulvo::escena::CeldaConstruida& R)
	{
		if (R.CribadaPor != AMulvoVegetacion::SinCribar)
			R.PlantasAgrupadas = std::make_shared<FPlantasAgrupadas>(AMulvoVegetacion::AgruparPlantas(R.Plantas));
	}

	constexpr int32 ConstruccionesEnVuelo = 6;
	// The cells either way of the player's that a full pass builds at once (a 17 x 17 square).
	constexpr int64 AlcanceDeLaPasadaCompleta = 8;
	constexpr int64 MuestrasPorPasada = 1156;
	constexpr double MilisegundosPorPasada = 12.0;
	// From this far (mm) before the 5 km bound, the cells of the next origin are built ahead, a few a pass.
	constexpr int64 AnticipacionDelOrigen = 600000;
	constexpr int32 AdelantadasPorPasada = 3;
	// How far past the 5 km bound (mm) the move may wait for the cells built ahead for it.
	constexpr int64 HolguraDelOrigen = 500000;

	using mulvo::escena::como_global;

	// The records kept by 32 km block (a block's sites and power network, its service areas, its
	// airfields) are pure of the block: made again the same if asked for again. Those more than this
	// many blocks from the player's, beyond the farthest any query reaches (the airfields within
	// 80 km), are dropped as the origin moves, so that a trip keeps at most 13 x 13 of each.
	constexpr int64 BloquesConservados = 6;

	template <typename FMapa>
	void olvidar_lejanos(FMapa& Mapa, int64 Bx, int64 By)
	{
		for (auto It = Mapa.begin(); It != Mapa.end();)
			if (std::max(std::llabs(It->first.first - Bx), std::llabs(It->first.second - By)) > BloquesConservados)
				It = Mapa.erase(It);
			else
				++It;
	}

	void olvidar_bloques_lejanos(AMulvoPrimeraEscenaGameMode& M, const FMulvoGlobalCoord& P)
	{
		using mulvo::escena::dividir_hacia_abajo;
		const int64 Bx = dividir_hacia_abajo(P.XMm, 32000000), By = dividir_hacia_abajo(P.YMm, 32000000);
		olvidar_lejanos(M.SitiosPorBloque, Bx, By);
		olvidar_lejanos(M.RedesElectricasPorBloque, Bx, By);
		olvidar_lejanos(M.AreasPorCelda, Bx, By);
		olvidar_lejanos(M.AerodromosPorBloque(), Bx, By);
	}
}

std::vector<mulvo::escena::Celda> AMulvoPrimeraEscenaGameMode::CeldasCargadas() const
{
	std::vector<Celda> R;
	R.reserve(CeldasResidentes.size());
	for (const auto& [Clave, Residente] : CeldasResidentes) R.push_back(Residente.Cel);
	return R;
}

void AMulvoPrimeraEscenaGameMode::CeldasDeLaPrimeraVista(int32& Residentes, int32& Deseadas) const
{
	using namespace mulvo::escena;
	Residentes = Deseadas = 0;
	FMulvoGlobalCoord P;
	if (!Terreno || !PosicionDelJugador(P) || !mulvo::EnLaRegion(P)) return;
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	for (const Celda& C : celdas_deseadas_mm(P, 0, 0, AlcanceDeLasCeldasFinas()))
	{
		if (std::max(std::llabs(C.X - Cx), std::llabs(C.Y - Cy)) > 3) continue;
		++Deseadas;
		if (CeldasResidentes.count(clave_de_celda_xy(C))) ++Residentes;
	}
}

bool AMulvoPrimeraEscenaGameMode::EsCercana(const Celda& C, int64 CeldaX, int64 CeldaY) const
{
	return mulvo::escena::es_celda_de_detalle(C, CeldaX, CeldaY, CeldasDeDetalle);
}

void AMulvoPrimeraEscenaGameMode::TramosDeLasCeldas(std::vector<mulvo::escena::TramoDeCalle>& Salida) const
{
	for (const auto& [Clave, Tramos] : TramosPorCelda) Salida.insert(Salida.end(), Tramos.begin(), Tramos.end());
}

std::vector<mulvo::escena::ZonaUrbana> AMulvoPrimeraEscenaGameMode::ZonasUrbanasCerca(const Celda& C) const
{
	return mulvo::escena::zonas_urbanas_de_celda(C, como_global(Origen), Escena.get());
}

const mulvo::escena::RedElectricaDelBloque& AMulvoPrimeraEscenaGameMode::LineasDeAltaTension(int64 CeldaX, int64 CeldaY)
{
	using mulvo::escena::dividir_hacia_abajo;
	const Bloque B{dividir_hacia_abajo(CeldaX, 32), dividir_hacia_abajo(CeldaY, 32)};
	auto It = RedesElectricasPorBloque.find(B);
	if (It == RedesElectricasPorBloque.end())
	{
		TomarBloqueAdelantado(CeldaX, CeldaY);
		It = RedesElectricasPorBloque.find(B);
	}
	if (It == RedesElectricasPorBloque.end())
		It = RedesElectricasPorBloque.emplace(B, std::make_shared<const mulvo::escena::RedElectricaDelBloque>(mulvo::escena::red_electrica_del_sitio(RegistroDelBloque(CeldaX, CeldaY)))).first;
	return *It->second;
}

namespace
{
	// The power lines over a cell, from its block's network and the links around: pure, for any thread.
	mulvo::escena::AltaTensionEnCelda alta_tension_de(const mulvo::escena::RedElectricaDelBloque& Red, mulvo::escena::CacheDeCarreteras& CarreterasPorBloque, const Celda& C)
	{
		using namespace mulvo::escena;
		// A pylon may not stand within a road's band + 35 m of a regional road.
		auto CercaDeCarretera = [&CarreterasPorBloque](double X, double Y) {
			static const double Bandas[5] = {12000.0, 6000.0, 4000.0, 5000.0, 2500.0};
			const int64 Cx = dividir_hacia_abajo(int64(std::floor(X)), 1000000), Cy = dividir_hacia_abajo(int64(std::floor(Y)), 1000000);
			for (const TramoDeCarretera& T : carreteras_cercanas(CarreterasPorBloque, Cx, Cy))
			{
				if (T.Clase < 0 || T.Clase > 4) continue;
				const Punto2 P{double(T.X0) * 1000000.0 + 500000.0, double(T.Y0) * 1000000.0 + 500000.0};
				const Punto2 Q{double(T.X1) * 1000000.0 + 500000.0, double(T.Y1) * 1000000.0 + 500000.0};
				if (distancia_a_segmento(X, Y, P, Q) < Bandas[T.Clase] + 35000.0) return true;
			}
			return false;
		};
		return alta_tension_en_celda(Red, double(C.X * 1000000 + 31250), double(C.Y * 1000000 + 31250), 1000000.0, CercaDeCarretera);
	}
}

mulvo::escena::AltaTensionEnCelda AMulvoPrimeraEscenaGameMode::AltaTensionDe(const Celda& C)
{
	return alta_tension_de(LineasDeAltaTension(C.X, C.Y), CarreterasPorBloque, C);
}

mulvo::escena::TrabajoDeCelda AMulvoPrimeraEscenaGameMode::TrabajoPara(const Celda& C, bool bCerca)
{
	using namespace mulvo::escena;
	// Everything the build reads is copied here, on the game thread, or shared with it read-only (the
	// links' cache is safe across threads): the task touches no member.
	TrabajoDeCelda T;
	T.Celda = C;
	T.Origen = como_global(Origen);
	T.Detalle = bCerca;
	T.Dia = Dia;
	{
		MULVO_ETAPA("celdas.lanzar.ejes");
		T.Ejes = EjesCercanos(C);
	}
	{
		MULVO_ETAPA("celdas.lanzar.zonas");
		T.Zonas = ZonasUrbanasCerca(C);
	}
	{
		MULVO_ETAPA("celdas.lanzar.vias");
		T.Vias = ViasDeCelda(C);
	}
	if (bCerca)
	{
		MULVO_ETAPA("celdas.lanzar.piezas");
		std::vector<TramoDeCalle> Tramos;
		TramosDeLasCeldas(Tramos);
		T.Piezas = piezas_de_calles(Tramos);
	}
	else
		T.Carreteras = CarreterasCompartidas;
	return T;
}

AMulvoPrimeraEscenaGameMode::FObraDeCelda AMulvoPrimeraEscenaGameMode::ObraDeCeldaCompleta(const Celda& C)
{
	using namespace mulvo::escena;
	// A dressed cell's road meshes are made on the worker as well, from what they read as it stands now.
	std::shared_ptr<const RedElectricaDelBloque> Red;
	if (RedVial && C.Nivel <= 1)
	{
		LineasDeAltaTension(C.X, C.Y);
		Red = RedesElectricasPorBloque.at(Bloque{dividir_hacia_abajo(C.X, 32), dividir_hacia_abajo(C.Y, 32)});
	}
	const FMulvoGlobalCoord OrigenDeLaVial = Origen;
	const int32 Senalizacion = mulvo::consola::CVarSenalizacionVial.GetValueOnGameThread();
	// The plants on worked fields are taken out there too, with the job's own copy of the test.
	AMulvoVegetacion::FExclusionDeTrabajo Criba = Vegetacion ? Vegetacion->ExclusionParaTrabajo() : AMulvoVegetacion::FExclusionDeTrabajo{};
	return [Red, Carreteras = CarreterasCompartidas, C, OrigenDeLaVial, Senalizacion, Criba = std::move(Criba)](
			   const TrabajoDeCelda& Trabajo, const std::vector<Claro>& Claros, std::shared_ptr<CeldaConstruida>& Resultado) {
		std::optional<VialDeLaCelda> Vial;
		if (Red) Vial = VialDeLaCelda{alta_tension_de(*Red, *Carreteras, C), OrigenDeLaVial, Senalizacion};
		construir_celda_completa(Trabajo, Claros, Resultado, Vial ? &*Vial : nullptr);
		// Handing the ground and road meshes to their components is copying them whole: done here too.
		CeldaConstruida& R = *Resultado;
		Criba.Cribar(R.Plantas, Trabajo.Origen.X, Trabajo.Origen.Y);
		R.CribadaPor = Criba.Instalacion;
		AgruparPlantas(R);
		PrepararSuelo(R);
		if (R.ConVial && R.VialConContenido)
		{
			R.SeccionesDeLaVial = std::make_shared<FSeccionesDeCeldaVial>();
			AMulvoRedVial::PrepararSecciones(R.Vial, *R.SeccionesDeLaVial);
		}
	};
}

ConstruccionDeCelda AMulvoPrimeraEscenaGameMode::LanzarConstruccion(const Celda& C, bool bCerca)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("celdas.lanzar");
	auto Trabajo = std::make_shared<const EncargoDeCelda>(TrabajoPara(C, bCerca));
	// The clearings are picked on the worker too, from the vegetation's set as it stands now.
	std::function<std::vector<Claro>()> Claros = Vegetacion ? Vegetacion->ClarosDeCeldaDiferidos(Origen, C.X, C.Y) : std::function<std::vector<Claro>()>();
	auto Resultado = std::make_shared<std::shared_ptr<CeldaConstruida>>();
	ConstruccionDeCelda B;
	B.Tarea = UE::Tasks::Launch("ConstruirCelda", [Trabajo, Claros, Obra = ObraDeCeldaCompleta(C), Resultado]() {
		Obra(*Trabajo, Claros ? Claros() : std::vector<Claro>{}, *Resultado);
	});
	B.Resultado = Resultado;
	B.Rebases = Rebases;
	B.Dia = Dia;
	B.Cerca = bCerca;
	B.Nivel = C.Nivel;
	B.Pasada = PasadasDeCeldas;
	return B;
}

bool AMulvoPrimeraEscenaGameMode::QuedanCeldasAdelantadas() const
{
	for (const auto& [K, B] : CeldasEnConstruccion)
		if (B.Adelantada) return true;
	return false;
}

void AMulvoPrimeraEscenaGameMode::PrepararSiguienteOrigen(const FMulvoGlobalCoord& P, int64 Vx, int64 Vy, int32 Lanzables)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("celdas_adelantadas");
	FMulvoGlobalCoord Siguiente;
	if (!siguiente_origen(Siguiente, P, Vx, Vy, Origen, AnticipacionDelOrigen))
	{
		CeldasPreparadas.clear();
		return;
	}
	if (Siguiente.XMm != OrigenPreparado.XMm || Siguiente.YMm != OrigenPreparado.YMm || Siguiente.ZMm != OrigenPreparado.ZMm)
	{
		CeldasPreparadas.clear();
		OrigenPreparado = Siguiente;
	}
	if (Lanzables <= 0) return;
	int32 EnVuelo = 0;
	for (const auto& [K, B] : CeldasPreparadas)
		if (B.Tarea.IsValid() && !B.Tarea.IsCompleted()) ++EnVuelo;
	// The cells are those wanted where the player will cross the bound, going straight on: the
	// move happens as a cell is entered, and the one entered must be ready fine.
	FMulvoGlobalCoord Cruce = P;
	auto AlLimite = [](int64& V, int64 O, int64 Destino) {
		if (Destino != O) V = Destino > O ? O + 5000001 : O - 5000001;
	};
	AlLimite(Cruce.XMm, Origen.XMm, Siguiente.XMm);
	AlLimite(Cruce.YMm, Origen.YMm, Siguiente.YMm);
	const int64 Cx = dividir_hacia_abajo(Cruce.XMm, 1000000), Cy = dividir_hacia_abajo(Cruce.YMm, 1000000);
	// The builds read the game mode as the move will leave it: under the new origin, and without
	// the towns' street axes and segments, which are measured from the old one and dropped then.
	const FMulvoGlobalCoord Actual = Origen;
	auto EjesDeAntes = std::move(EjesPorPueblo);
	auto TramosDeAntes = std::move(TramosPorCelda);
	auto ReservadosDeAntes = std::move(TramosReservados);
	EjesPorPueblo.clear();
	TramosPorCelda.clear();
	Origen = Siguiente;
	++Rebases;
	CorredoresDelOrigen();
	int32 Lanzadas = 0;
	for (const Celda& C : celdas_deseadas_mm(Cruce, Vx, Vy, AlcanceDeLasCeldasFinas()))
	{
		if (EnVuelo >= ConstruccionesEnVuelo || Lanzadas >= Lanzables) break;
		const uint64 K = clave_de_celda_xy(C);
		const bool bCerca = EsCercana(C, Cx, Cy);
		const auto It = CeldasPreparadas.find(K);
		if (It != CeldasPreparadas.end() && It->second.Estado >= 0 && It->second.Dia == Dia && It->second.Cerca == bCerca && It->second.Nivel == C.Nivel)
			continue;
		CeldasPreparadas[K] = LanzarConstruccion(C, bCerca);
		++EnVuelo;
		++Lanzadas;
	}
	--Rebases;
	Origen = Actual;
	EjesPorPueblo = std::move(EjesDeAntes);
	TramosPorCelda = std::move(TramosDeAntes);
	TramosReservados = std::move(ReservadosDeAntes);
}

void AMulvoPrimeraEscenaGameMode::ActualizarCeldasAlrededor(const FMulvoGlobalCoord& P, int64 Vx, int64 Vy, APawn* Peon, bool bConLasCalles)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("celdas");
	// Nothing beyond the region reaches the ground and cell builders, whatever put the player there.
	if (!mulvo::EnLaRegion(P))
	{
		// Told once a run.
		static bool bAvisado = false;
		if (!bAvisado) UE_LOG(LogMulvo, Warning, "[MulvoCeldas] No se cargan celdas fuera de la region: %s", *P.ToString());
		bAvisado = true;
		return;
	}
	++PasadasDeCeldas;
	const std::vector<Celda> R = CeldasCargadas();
	// A taxi ride wants its route's cells ahead of the taxi too, within 8 km, coarse beyond 2.
	// The finest ground within the quality level's reach: a change of level takes the cells at their new levels from this pass on.
	const int64 Fino = AlcanceDeLasCeldasFinas();
	std::vector<Celda> DelTaxi;
	if (TaxiActivo && Peon)
		DelTaxi = celdas_por_delante(CeldasDelTaxi, CeldaDelTaxi, dividir_hacia_abajo(P.XMm, 1000000), dividir_hacia_abajo(P.YMm, 1000000), 8, Fino);
	PlanDeCeldas Plan;
	plan_de_celdas(Plan, P, Vx, Vy, R, Origen, true, DelTaxi, Fino);

	// The move waits, a pass at a time and a little way past the bound, for the cells built ahead for it:
	// it then only swaps them in. In a fixed-step run every build of an earlier frame is over, so there
	// only the player's cell not yet launched holds it back, and that is the game's own state.
	if (Plan.MoverOrigen && Peon && !CeldasPreparadas.empty() && OrigenPreparado.XMm == Plan.NuevoOrigen.XMm &&
		OrigenPreparado.YMm == Plan.NuevoOrigen.YMm && OrigenPreparado.ZMm == Plan.NuevoOrigen.ZMm &&
		std::max(std::llabs(P.XMm - Origen.XMm), std::llabs(P.YMm - Origen.YMm)) <= 5000000 + HolguraDelOrigen)
	{
		bool bListas = CeldasPreparadas.count(clave_de_celda_xy(dividir_hacia_abajo(P.XMm, 1000000), dividir_hacia_abajo(P.YMm, 1000000))) != 0;
		for (const auto& [K, B] : CeldasPreparadas)
			if (B.Tarea.IsValid() && !B.Tarea.IsCompleted()) bListas = false;
		// Meanwhile the pass streams under the old origin, as it did before the bound.
		if (!bListas)
		{
			MULVO_CONTAR_ETAPA("origen.aplazado", 1);
			plan_de_celdas(Plan, P, Vx, Vy, R, Origen, false, DelTaxi, Fino);
		}
	}

	bool bConAdelantadas = false;
	if (Plan.MoverOrigen)
	{
		MULVO_ETAPA("origen");
		MULVO_CONTAR_ETAPA("origen", 1);
		const FMulvoGlobalCoord Anterior = Origen;
		++Rebases;
		Origen = Plan.NuevoOrigen;
		if (AMulvoPlayerController* Controlador = ControladorDelJugador()) DesplazarCocheDelJugador(Controlador, Anterior.AVectorLocal(Origen));
		EjesPorPueblo.clear();
		TramosPorCelda.clear();
		CallesPrestadas.clear();
		// Every cell under the new origin is built without the streets (those built ahead for it too):
		// each town's first streets registered under it build the cells round it again, the same as before.
		FirmasDeCalles.clear();
		// The railway corridors are kept across the move, laid again for the new origin before any cell is built.
		{
			MULVO_ETAPA("origen.corredores");
			CorredoresDelOrigen();
		}
		// The zones are keyed by the origin too: those of the old one would never be read again.
		ZonasPorBloque.clear();
		EjesDeCarreterasPorBloque.clear();
		olvidar_bloques_lejanos(*this, P);
		VaciarActores();
		CeldasResidentes.clear();
		CeldasPorRehacer.clear();
		DesplazarTrasCambioDeOrigen(Anterior);
		if (Peon) Peon->SetActorLocation(P.AVectorLocal(Origen));
		// What was built ahead for this origin takes the place of the builds in flight, all stale now.
		soltar_en_segundo_plano(std::move(CeldasEnConstruccion));
		CeldasEnConstruccion.clear();
		if (Peon && !CeldasPreparadas.empty() && OrigenPreparado.XMm == Origen.XMm && OrigenPreparado.YMm == Origen.YMm && OrigenPreparado.ZMm == Origen.ZMm)
		{
			CeldasEnConstruccion = std::move(CeldasPreparadas);
			for (auto& [K, B] : CeldasEnConstruccion) B.Adelantada = true;
			bConAdelantadas = true;
		}
		CeldasPreparadas.clear();
	}
	std::set<uint64> Descargadas;
	for (const Celda& C : Plan.Descargar)
	{
		const uint64 K = clave_de_celda_xy(C);
		QuitarDeActores(C);
		CeldasResidentes.erase(K);
		CeldasPorRehacer.erase(K);
		Descargadas.insert(K);
	}
	// A move with the cells built ahead is no full pass: the player's cell goes in at once, the rest
	// frame by frame after it; without them (a jump too fast to see coming) everything is built here.
	const bool bCompleta = (Plan.MoverOrigen && !bConAdelantadas) || !Peon;
	// What the dropped cells held was freed on the threads that built it: given back to the system by a
	// full pass, here, as it waits anyway. Given back while the player drives, it held the game thread's
	// allocations for up to a tenth of a second, in whatever stage came next; there the cells coming in
	// reuse what the ones dropped left.
	if (!Plan.Descargar.empty() && bCompleta) FMemoriaDelProceso::DevolverLoLibre(true);
	// Under the origin the pass leaves, before anything is built: the towns' streets raise the ground by
	// metres, and met after the cells round a jump's target they had all of them built a second time.
	// They are lent to this pass's builds only, up to its installs.
	if (bCompleta && bConLasCalles) PrestarCallesDeLosMunicipiosCerca(P);
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);

	// The wanted cells, then the resident ones whose fineness no longer matches their nearness.
	std::vector<Celda> L = Plan.Cargar;
	const size_t Deseadas = L.size();
	for (const Celda& C : R)
	{
		const uint64 K = clave_de_celda_xy(C);
		const auto It = CeldasResidentes.find(K);
		if (It == CeldasResidentes.end() || Descargadas.count(K)) continue;
		const bool bFina = It->second.Subdivision > 1;
		if (bFina != EsCercana(C, Cx, Cy) || CeldasPorRehacer.count(K)) L.push_back(C);
	}
	// The player's own cell first of those built again (they come in a pass or so apart): it is the ground he
	// stands on, which a town's streets met after a jump may have raised by metres.
	std::stable_partition(L.begin() + std::ptrdiff_t(Deseadas), L.end(), [Cx, Cy](const Celda& C) { return C.X == Cx && C.Y == Cy; });
	// A full pass builds everything before it returns, so it builds the ground round the player only, as far
	// as a walker or a low flight wants it; the farther rings a great height asks for (up to 48 cells either
	// way, thousands of cells) come in on the passes after it, a few at a time, as they do in flight. A player
	// put high up by a teleport or a save then never has them all built, and held, at once.
	int32 Aplazadas = 0;
	if (bCompleta)
	{
		const auto Lejana = [Cx, Cy](const Celda& C) { return std::max(std::llabs(C.X - Cx), std::llabs(C.Y - Cy)) > AlcanceDeLaPasadaCompleta; };
		Aplazadas = int32(std::count_if(L.begin(), L.end(), Lejana));
		L.erase(std::remove_if(L.begin(), L.end(), Lejana), L.end());
	}

	// The blocks the coming launches will read are made on workers meanwhile.
	{
		std::vector<Celda> Alrededor = R;
		Alrededor.insert(Alrededor.end(), L.begin(), L.end());
		AdelantarBloques(Alrededor);
	}

	int32 Lanzadas = 0;
	if (bCompleta)
	{
		soltar_en_segundo_plano(std::move(CeldasEnConstruccion));
		CeldasEnConstruccion.clear();
	}
	else
	{
		int32 EnVuelo = 0;
		for (const auto& [K, B] : CeldasEnConstruccion)
			if (B.Tarea.IsValid() && !B.Tarea.IsCompleted()) ++EnVuelo;
		for (const Celda& C : L)
		{
			if (EnVuelo >= ConstruccionesEnVuelo) break;
			const uint64 K = clave_de_celda_xy(C);
			if (CeldasEnConstruccion.count(K) || (bConAdelantadas && C.X == Cx && C.Y == Cy)) continue;
			CeldasEnConstruccion.emplace(K, LanzarConstruccion(C, EsCercana(C, Cx, Cy)));
			++EnVuelo;
			++Lanzadas;
		}
	}

	// A full pass installs everything before it returns. Its cells, the costly part, are built
	// side by side on the workers, each from its own copy of what it reads, and installed in order.
	struct FPreparacion
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<std::shared_ptr<CeldaConstruida>> Resultado;
	};
	std::map<uint64, FPreparacion> Preparaciones;
	if (bCompleta)
	{
		// A fine cell costs the workers several coarse ones: launched first, the last of them is not
		// what the installs end up waiting for. They go in in the pass's own order all the same.
		std::vector<Celda> PorCoste = L;
		std::stable_sort(PorCoste.begin(), PorCoste.end(), [&](const Celda& A, const Celda& B) {
			return std::make_pair(!EsCercana(A, Cx, Cy), A.Nivel) < std::make_pair(!EsCercana(B, Cx, Cy), B.Nivel);
		});
		for (const Celda& C : PorCoste)
		{
			const uint64 K = clave_de_celda_xy(C);
			if (Preparaciones.count(K)) continue;
			auto Trabajo = std::make_shared<const EncargoDeCelda>(TrabajoPara(C, EsCercana(C, Cx, Cy)));
			auto Claros = std::make_shared<const std::vector<Claro>>(ClarosDeCelda(C));
			auto Resultado = std::make_shared<std::shared_ptr<CeldaConstruida>>();
			// The whole cell, its road dressing and meshes too, as a streamed build makes it: installing
			// those on the game thread, cell after cell, was most of the start.
			FPreparacion Prep{UE::Tasks::Launch("PrepararCelda", [Trabajo, Claros, Obra = ObraDeCeldaCompleta(C), Resultado]() {
				Obra(*Trabajo, *Claros, *Resultado);
			}), Resultado};
			Preparaciones.emplace(K, std::move(Prep));
		}
		// The surfaces' textures, which the first streets, houses and plants installed after the pass
		// otherwise paint on the game thread, are painted meanwhile by the workers the builds leave.
		adelantar_texturas_de_superficies();
	}

	// At a move, the cell under the player goes in first and alone.
	std::vector<Celda> Orden = L;
	if (bConAdelantadas)
		std::stable_partition(Orden.begin(), Orden.end(), [&](const Celda& C) { return C.X == Cx && C.Y == Cy; });
	const double T0 = FPlatformTime::Seconds();
	int32 Instaladas = 0;
	int64 Muestras = 0;
	for (const Celda& C : Orden)
	{
		if (bConAdelantadas && Instaladas >= 1) break;
		if (!bCompleta && Instaladas >= 1 && (Muestras >= MuestrasPorPasada || (FPlatformTime::Seconds() - T0) * 1000.0 >= MilisegundosPorPasada)) break;
		std::shared_ptr<CeldaConstruida> Preparada;
		if (!bCompleta)
		{
			const uint64 K = clave_de_celda_xy(C);
			const auto It = CeldasEnConstruccion.find(K);
			bool bTomada = false;
			if (It != CeldasEnConstruccion.end())
			{
				ConstruccionDeCelda& B = It->second;
				if (B.Estado < 0 || B.Rebases != Rebases || B.Dia != Dia || B.Cerca != EsCercana(C, Cx, Cy) || B.Nivel != C.Nivel)
					soltar_en_segundo_plano(CeldasEnConstruccion, It);
				// A build is taken on a later pass than its launch, so what a pass installs never
				// depends on how fast the workers ran meanwhile; one made ahead is waited for.
				else if (B.Pasada != PasadasDeCeldas && (B.Adelantada || B.Tarea.IsCompleted()))
				{
					if (B.Adelantada)
					{
						MULVO_ETAPA("celdas.espera");
						B.Tarea.Wait();
					}
					Preparada = B.Resultado ? *B.Resultado : nullptr;
					CeldasEnConstruccion.erase(It);
					bTomada = Preparada && Preparada->Lista;
				}
			}
			// The player's cell is never left out of a move: without a build ready it is made here.
			if (!bTomada)
			{
				if (!(bConAdelantadas && C.X == Cx && C.Y == Cy)) continue;
				Preparada = nullptr;
			}
		}
		if (const auto It = Preparaciones.find(clave_de_celda_xy(C)); It != Preparaciones.end())
		{
			It->second.Tarea.Wait();
			Preparada = *It->second.Resultado;
			Preparaciones.erase(It);
		}
		InstalarCelda(C, std::move(Preparada), Peon, bCompleta, Cx, Cy, Muestras);
		++Instaladas;
	}
	DevolverCalles();
	CeldasPendientes = int32(L.size()) - Instaladas + Aplazadas;
	// A full pass is a wait already (the start, a jump): the far ground collides as it ends.
	if (bCompleta && Instaladas > 0 && Terreno && Terreno->GetMalla()) Terreno->GetMalla()->CocinarColision();

	std::set<uint64> ClavesDeL;
	for (const Celda& C : L) ClavesDeL.insert(clave_de_celda_xy(C));
	for (auto It = CeldasEnConstruccion.begin(); It != CeldasEnConstruccion.end();)
	{
		const bool bTerminada = !It->second.Tarea.IsValid() || It->second.Tarea.IsCompleted();
		if (bTerminada && !ClavesDeL.count(It->first))
			It = soltar_en_segundo_plano(CeldasEnConstruccion, It);
		else
			++It;
	}
	// Launching costs the game thread: the builds ahead only take what this pass left.
	if (Peon && !Plan.MoverOrigen) PrepararSiguienteOrigen(P, Vx, Vy, Lanzadas > 0 ? 0 : AdelantadasPorPasada);
	ActualizarMallasDeVia(P, Peon == nullptr);
}

void AMulvoPrimeraEscenaGameMode::InstalarCelda(const Celda& C, std::shared_ptr<mulvo::escena::CeldaConstruida> Preparada, APawn* Peon, bool bCompleta,
	int64 Cx, int64 Cy, int64& Muestras)
{
	using namespace mulvo::escena;
	MULVO_CONTAR_ETAPA("celdas.instaladas", 1);
	const uint64 K = clave_de_celda_xy(C);
	const bool bCerca = EsCercana(C, Cx, Cy);
	const bool bYaResidente = CeldasResidentes.count(K) != 0;

	auto Malla = std::make_shared<MallaCelda>();
	if (Preparada)
		*Malla = std::move(Preparada->Malla);
	else if (bCerca)
	{
		MULVO_ETAPA("celdas.propia");
		std::vector<TramoDeCalle> Tramos;
		TramosDeLasCeldas(Tramos);
		alturas_de_celda(*Malla, C.X, C.Y, como_global(Origen), EjesCercanos(C), piezas_de_calles(Tramos));
	}
	else
		*Malla = muestras_de_celda(C.X, C.Y, como_global(Origen), C.Nivel, CarreterasPorBloque);
	Malla->Nivel = C.Nivel;

	// The cell under the player always gets its collision at once.
	const bool bAsincrono = !bCompleta && !(C.X == Cx && C.Y == Cy);
	const bool bSueloNuevo = CargarEnTerreno(Malla, bAsincrono, bYaResidente, C, Preparada ? Preparada->SeccionDelSuelo.get() : nullptr,
		Preparada ? std::move(Preparada->ArbolDelSuelo) : nullptr);
	CeldasResidentes[K] = FCeldaResidente{C, Malla->Subdivision};
	CeldasPorRehacer.erase(K);
	for (auto& [Clave, Prestadas] : CallesPrestadas)
		if (std::find(PrestadasEnLaPasada.begin(), PrestadasEnLaPasada.end(), Clave) != PrestadasEnLaPasada.end())
			Prestadas.Celdas.insert(K);
		else
			Prestadas.Celdas.erase(K);
	// A cell built again to the very same ground (its plants and roads are loaded again all the same)
	// leaves the towns and streets on it as they are.
	if (bSueloNuevo)
	{
		MarcarCambioDeSuelo(C);
		// New ground under the village streets: they are draped over it again.
		if (Urbanismo) mulvo::escena::limites_en_celda(*Urbanismo, int64(C.X) * 1000000, int64(C.Y) * 1000000, 1000000);
	}
	if (Peon) LevantarPeonSobre(Peon, *Malla);
	CargarVegetacionYVias(*Malla, Preparada.get(), C);
	Muestras += int64(Malla->Muestras.size());
	// What the installs left of the build (its plants, roads and meshes) was made on a worker and
	// takes milliseconds to free: a worker gives it back.
	if (Preparada) UE::Tasks::Launch("SoltarCelda", [Preparada = std::move(Preparada)]() mutable { Preparada.reset(); });
	// The record the ground kept no copy of, the same.
	if (!bSueloNuevo) LiberarEnUnTrabajador(std::move(Malla));
}

void AMulvoPrimeraEscenaGameMode::MarcarCambioDeSuelo(const Celda& C)
{
	// The cell's square, global mm, edges included.
	const int64 X0 = C.X * 1000000, Y0 = C.Y * 1000000, X1 = X0 + 1000000, Y1 = Y0 + 1000000;
	if (AldeaDelJugador)
	{
		const mulvo::escena::Municipio& M = AldeaDelJugador->Municipio;
		const int64 Mx = M.NodoX * 1000000, My = M.NodoY * 1000000, R = (M.Radio + 3) * 100000;
		// A build in flight keeps the mark through its landing.
		if (Mx - R <= X1 && X0 <= Mx + R && My - R <= Y1 && Y0 <= My + R)
			MarcaDeSueloDelPueblo() = MunicipiosEnConstruccion.count(mulvo::escena::clave_de_municipio(M) ^ 0xA1DEA) ? -2 : -1;
	}
	// The towns on that ground are built again once no wanted cell is pending; one in
	// flight keeps the mark through its landing.
	for (auto& [Clave, A] : MunicipiosVistos)
	{
		if (!A) continue;
		const int64 Mx = A->CentroDelMunicipio[0], My = A->CentroDelMunicipio[1], R = A->RadioDelMunicipio;
		if (Mx - R <= X1 && X0 <= Mx + R && My - R <= Y1 && Y0 <= My + R) A->MarcaDeSuelo() = MunicipiosEnConstruccion.count(Clave) ? -2 : -1;
	}
}

namespace
{
	// The cell's ground under a point (engine units); false where the cell holds none.
	bool suelo_bajo(const mulvo::escena::MallaCelda& Malla, const FVector& L, double& Suelo)
	{
		const mulvo::escena::AlturaEnCelda A = mulvo::escena::altura_en_celda(Malla, int64(std::trunc(L.X * 10.0)), int64(std::trunc(L.Y * 10.0)));
		if (A.Encontrada) Suelo = double(A.Altura) * 0.1;
		return A.Encontrada;
	}
}

void AMulvoPrimeraEscenaGameMode::LevantarPeonSobre(APawn* Peon, const MallaCelda& Malla)
{
	// The rooms of the town hall and of premises lie below the street: a player in one stays there.
	if (EnElAyuntamiento || EnElLocal) return;
	const FVector L = Peon->GetActorLocation();
	double Suelo = 0.0;
	if (!suelo_bajo(Malla, L, Suelo)) return;
	const double Mitad = MitadDeAlturaDe(Peon);
	if (L.Z - Mitad < Suelo + 5.0) Peon->SetActorLocation(FVector(L.X, L.Y, Suelo + 10.0 + Mitad));
}

void AMulvoPrimeraEscenaGameMode::PonerDePie(APawn* Peon)
{
	if (!Peon || EnElAyuntamiento || EnElLocal) return;
	const FVector L = Peon->GetActorLocation();
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(L, Origen);
	const MallaCelda* Malla = CeldaDeTerreno(mulvo::escena::dividir_hacia_abajo(G.XMm, 1000000), mulvo::escena::dividir_hacia_abajo(G.YMm, 1000000));
	double Suelo = 0.0;
	if (!Malla || !suelo_bajo(*Malla, L, Suelo)) return;
	Peon->SetActorLocation(FVector(L.X, L.Y, Suelo + 10.0 + MitadDeAlturaDe(Peon)));
	PonerAndando(Peon, true, true);
}

void AMulvoPrimeraEscenaGameMode::DescargarCeldasCerca(int64 X, int64 Y, int64 Radio)
{
	std::vector<Celda> Quitar;
	for (const auto& [K, Residente] : CeldasResidentes)
	{
		const int64 X0 = Residente.Cel.X * 1000000 - Origen.XMm, Y0 = Residente.Cel.Y * 1000000 - Origen.YMm;
		if (X0 <= X + Radio && X - Radio <= X0 + 1000000 && Y0 <= Y + Radio && Y - Radio <= Y0 + 1000000) Quitar.push_back(Residente.Cel);
	}
	for (const Celda& C : Quitar)
	{
		const uint64 K = mulvo::escena::clave_de_celda_xy(C);
		QuitarDeActores(C);
		CeldasResidentes.erase(K);
		CeldasPorRehacer.erase(K);
		// A build in flight was made from what the cell showed before; the next pass starts a new one.
		if (const auto It = CeldasEnConstruccion.find(K); It != CeldasEnConstruccion.end()) soltar_en_segundo_plano(CeldasEnConstruccion, It);
	}
}

void AMulvoPrimeraEscenaGameMode::RehacerCeldasCerca(int64 X, int64 Y, int64 Radio, const std::set<uint64>* Salvo)
{
	for (const auto& [K, Residente] : CeldasResidentes)
	{
		const int64 X0 = Residente.Cel.X * 1000000 - Origen.XMm, Y0 = Residente.Cel.Y * 1000000 - Origen.YMm;
		if (Salvo && Salvo->count(K)) continue;
		if (X0 <= X + Radio && X - Radio <= X0 + 1000000 && Y0 <= Y + Radio && Y - Radio <= Y0 + 1000000)
		{
			CeldasPorRehacer.insert(K);
			if (const auto It = CeldasEnConstruccion.find(K); It != CeldasEnConstruccion.end()) soltar_en_segundo_plano(CeldasEnConstruccion, It);
		}
	}
}
