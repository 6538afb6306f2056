// The towns around the player, once a second: the ones the player stands in, the first
// arrival, the taxi rank at each town hall, the petrol stations, the town actor and its
// mesh (built on a worker over the town's own copy of the ground heights), the streets
// cleared of vegetation, and the towns left behind dropped.
#include "Empresas/formatos_de_numero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Actores/secciones_de_municipio.h"
#include "Escena/alturas_del_municipio.h"
#include "Escena/construccion_de_celda.h"
#include "Escena/coordenada_del_modelo.h"
#include "Municipios/gasolineras_del_municipio.h"
#include "Escena/locales_del_jugador.h"
#include "Escena/textos_de_lineas.h"
#include "Celdas/reglas_de_la_escena.h"
#include "Vida/objetos_del_curso.h"
#include "RedVial/area_de_servicio.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/cruces_de_calles.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Aldea/estado_de_la_aldea.h"
#include "Municipios/instalaciones_deportivas.h"
#include "Edificios/fechas_del_curso.h"
#include "Edificios/locales.h"
#include "Municipios/construir_malla_de_municipio.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"
#include "Municipios/sitios_del_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "RedVial/vistas_de_piezas.h"
#include "Vida/sitios_junto_a_la_entrada.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <cmath>
#include <set>

using mulvo::escena::Municipio;

namespace
{
	double DistanciaPlana(const Municipio& M, const FMulvoGlobalCoord& P)
	{
		return std::hypot(double(M.NodoX * 1000000 - P.XMm), double(M.NodoY * 1000000 - P.YMm));
	}

	// The towns a towns' pass at P mounts: within 41 km of their built edge.
	bool se_monta(const Municipio& M, const FMulvoGlobalCoord& P) { return DistanciaPlana(M, P) <= double(M.Radio * 100000 + 4100000); }

	FActorSpawnParameters SiempreAparece()
	{
		FActorSpawnParameters S;
		S.bAlwaysSpawn = true;
		return S;
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarMunicipios(const FMulvoGlobalCoord& P)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("municipios");
	UWorld* W = GetWorld();
	if (!W) return;
	AMulvoPlayerController* Controlador = ControladorDelJugador();
	std::vector<Municipio> Lista;
	{
		MULVO_ETAPA("municipios.cerca");
		AdelantarMunicipios(P);
		Lista = MunicipiosCerca(P.XMm, P.YMm, 12);
	}
	MunicipiosPresentes.clear();
	std::set<uint64> Cercanos;
	bool bRehecho = false;
	const int32 Mes = MesDeLaPartida();
	for (const Municipio& M : Lista)
	{
		const double D = DistanciaPlana(M, P);
		const int64 R = M.Radio;
		if (D < double(R * 100000 + 400000)) MunicipiosPresentes.Add(Bloque{M.ZonaX, M.ZonaY});
		if (Controlador && D <= double((R + 6) * 100000))
		{
			MULVO_ETAPA("municipios.llegada");
			Controlador->AvanzarObjetivoDelDia(8, 0);
			if (!Controlador->MunicipioVisitado(M.ZonaX, M.ZonaY))
				Controlador->LlegarAMunicipio(M.ZonaX, M.ZonaY, Dia, textos_de_lineas(descripcion_del_municipio(M, EstadoDe(M).Estado, mulvo::escena::texto_de_ano_del_paso)));
		}
		if (!se_monta(M, P)) continue;
		const uint64 Clave = clave_de_municipio(M);
		Cercanos.insert(Clave);
		const SimulacionMunicipal& S = [&]() -> const SimulacionMunicipal& {
			MULVO_ETAPA("municipios.estado");
			return EstadoDe(M);
		}();

		// The taxi rank stands beside the town hall.
		MULVO_ETAPA("municipios.taxi");
		if (const std::optional<PuntoPlano> Sitio = sitio_del_ayuntamiento(M, S.Plan, S.Estado))
		{
			const double Gx = double(int64(std::trunc(Sitio->X)) + 9000), Gy = double(int64(std::trunc(Sitio->Y)) - 7000);
			const FVector Pos((Gx - double(Origen.XMm)) * 0.1, (Gy - double(Origen.YMm)) * 0.1, AlturaDelTerreno(Gx, Gy));
			TWeakObjectPtr<AActor>* Parada = ParadasDeTaxi.Find(Clave);
			if (Parada && Parada->IsValid())
			{
				if (FVector::DistSquared(Parada->Get()->GetActorLocation(), Pos) > 1.0) Parada->Get()->SetActorLocation(Pos);
			}
			else if (AMulvoObjetoMundo* O = W->SpawnActor<AMulvoObjetoMundo>(Pos, FRotator(), SiempreAparece()))
			{
				O->Construir(EMulvoObjetoTipo::ParadaTaxi, FString::Printf("Parada de taxis de %s", M.Nombre.c_str()), 0,
					"Taxi a casa: 200 pts de bajada y 75 por kilometro.", 9);
				Objetos.Add(O);
				ParadasDeTaxi.Add(Clave, TWeakObjectPtr<AActor>(O));
			}
		}

		{
			MULVO_ETAPA("municipios.gasolineras");
			ActualizarGasolineras(M, D < double((R + 16) * 100000));
		}

		AMulvoMunicipio*& Actor = MunicipiosVistos.FindOrAdd(Clave);
		if (!Actor) Actor = W->SpawnActor<AMulvoMunicipio>(FTransform(), SiempreAparece());
		if (!Actor)
		{
			MunicipiosVistos.Remove(Clave);
			continue;
		}
		// One build of a town at a time: the one in flight lands first.
		if (MunicipiosEnConstruccion.count(Clave)) continue;
		const double Px = double(P.XMm - M.NodoX * 1000000) * 0.1, Py = double(P.YMm - M.NodoY * 1000000) * 0.1;
		const bool bLejos = D > double(R * 100000 + 1000000);
		const double Dx = Px - Actor->PuntoConstruido()[0], Dy = Py - Actor->PuntoConstruido()[1];
		const bool bNueva = Actor->MesConstruido() < 0 || Actor->RebasesConstruidos() != Rebases;
		const bool bDebida = Actor->MesConstruido() != Mes || Actor->RebasesConstruidos() != Rebases ||
			(Dx * Dx + Dy * Dy >= 625000000.0 && !(bLejos && Actor->ConstruidoDeLejos));
		if (!bDebida) continue;
		// A reset waits for the ground cells being loaded.
		if (Actor->MesConstruido() < 0 && Actor->RebasesConstruidos() == Rebases && CeldasPendientes > 0) continue;
		if (bRehecho && !bNueva) continue;
		bRehecho = true;
		Actor->CentroXMm() = M.NodoX * 1000000;
		Actor->CentroYMm() = M.NodoY * 1000000;
		Actor->RadioMm() = (R + 3) * 100000;

		LanzarMalla(Clave, Actor, M, S.Plan, S.Estado, Px, Py, bLejos, Mes, false);
	}

	{
		MULVO_ETAPA("municipios.aldea");
		ActualizarAldea(P);
	}
	{
		MULVO_ETAPA("municipios.aerodromos");
		ActualizarAerodromos(P);
	}

	// The streets' clearings in the vegetation, recomputed on a new month or an origin move.
	if (Vegetacion && Terreno)
	{
		MULVO_ETAPA("claros");
		std::vector<Claro> Discos = ClarosDeVias;
		Discos.insert(Discos.end(), ClarosDeAerodromos.begin(), ClarosDeAerodromos.end());
		ZonasDeportivas.clear();
		for (const Municipio& M : Lista)
		{
			const uint64 Clave = clave_de_municipio(M);
			if (!Cercanos.count(Clave)) continue;
			ClarosDelMunicipio& C = ClarosPorMunicipio[Clave];
			const SimulacionMunicipal& S = EstadoDe(M);
			if (C.MesVisto != MesDeLaPartida() || C.RebasesVistos != Rebases)
			{
				MULVO_ETAPA("claros.calles");
				const double Cx = double(M.NodoX * 1000000), Cy = double(M.NodoY * 1000000);
				const MuestreoDelSuelo Suelo = [this, Cx, Cy](float U, float V) { return AlturaDelTerreno(Cx + double(U) * 10.0, Cy + double(V) * 10.0); };
				C.Claros.clear();
				puntos_de_calle_del_municipio(C.Claros, M, S.Plan, S.Estado, Suelo);
				SitioDeInstalacion Sitio;
				sitio_de_instalacion(Sitio, S.Plan, Suelo);
				C.SitioDeportivo = Sitio;
				C.MesVisto = MesDeLaPartida();
				C.RebasesVistos = Rebases;
			}
			Discos.insert(Discos.end(), C.Claros.begin(), C.Claros.end());
			AMulvoMunicipio* const* Actor = MunicipiosVistos.Find(Clave);
			if (C.SitioDeportivo.Encontrado && S.Estado.Poblacion >= 300.0 && Actor && *Actor)
				ZonasDeportivas.Add(ZonaDeportiva{FString(M.Nombre),
					(*Actor)->GetActorTransform().TransformPosition(FVector(C.SitioDeportivo.CX, C.SitioDeportivo.CY, 0.0))});
		}
		// The home village's own ground, once a facility of it stands.
		if (FVector Zona; AldeaDelJugador && ZonaDeportivaDelPueblo(Zona))
		{
			ZonasDeportivas.Add(ZonaDeportiva{FString("el pueblo"), Zona});
			claros_de_instalacion(Discos, AldeaDelJugador->Municipio, SitioDeportivoDelPueblo.Sitio);
		}
		ClarosDelPueblo(Discos);
		DespejarLoConstruido();
		{
			MULVO_ETAPA("claros.vegetacion");
			for (const std::pair<int32, int32>& Cel : Vegetacion->ActualizarClaros(std::move(Discos))) CeldasPorReplantar.Add(Cel);
		}
		MULVO_ETAPA("claros.replantar");
		ReplantarCeldas();
	}

	{
		MULVO_ETAPA("municipios.politica");
		ActualizarPolitica();
		RecogerFirmas();
		AvisarEspaciosDelMes(P);
	}

	// The towns left behind go, with their taxi ranks and petrol stations, and the streets lent for them.
	for (auto It = CallesPrestadas.begin(); It != CallesPrestadas.end();)
		It = Cercanos.count(It->first) ? std::next(It) : CallesPrestadas.erase(It);
	for (auto It = MunicipiosVistos.begin(); It != MunicipiosVistos.end();)
	{
		const uint64 Clave = It->first;
		if (Cercanos.count(Clave))
		{
			++It;
			continue;
		}
		if (It->second)
		{
			It->second->SoltarMallasEnSegundoPlano();
			It->second->Destroy();
		}
		MunicipiosEnConstruccion.erase(Clave);
		MunicipiosCargados.erase(Clave);
		AlturasPorMunicipio.erase(Clave);
		if (TWeakObjectPtr<AActor>* Parada = ParadasDeTaxi.Find(Clave))
		{
			// Not a removal by the player: the rank comes back with the town.
			if (AActor* A = Parada->Get())
			{
				Objetos.Remove(static_cast<AMulvoObjetoMundo*>(A));
				Entorno.Remove(static_cast<AMulvoObjetoMundo*>(A));
				A->Destroy();
			}
			ParadasDeTaxi.Remove(Clave);
		}
		// A town that leaves the near band in one jump keeps no stations.
		if (GasolinerasDelMunicipio* G = GasolinerasPorMunicipio.Find(Clave)) QuitarGasolineras(*G);
		It = MunicipiosVistos.erase(It);
	}
}

void AMulvoPrimeraEscenaGameMode::PrestarCallesDeLosMunicipiosCerca(const FMulvoGlobalCoord& P)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("municipios.calles_prestadas");
	AdelantarMunicipios(P);
	for (const Municipio& M : MunicipiosCerca(P.XMm, P.YMm, 12))
	{
		const uint64 Clave = clave_de_municipio(M);
		if (!se_monta(M, P) || EjesPorPueblo.count(Clave) || TramosPorCelda.count(Clave)) continue;
		const SimulacionMunicipal& S = EstadoDe(M);
		const CallesDeLaMalla Lista = calles_de_la_malla(M, S.Plan, S.Estado, ViasQueCruzan(M));
		CallesDeMunicipio C = calles_de_municipio(CarreterasPorBloque, M.NodoX, M.NodoY, M.Radio, Lista.Calles, Lista.Tramos, Clave, como_global(Origen));
		if (C.Ejes.empty() && C.Tramos.empty()) continue;
		CallesPrestadas[Clave] = FCallesPrestadas{firma_de_calles({}, C.Tramos, como_global(Origen)), {}};
		EjesPorPueblo[Clave] = std::move(C.Ejes);
		TramosPorCelda[Clave] = std::move(C.Tramos);
		PrestadasEnLaPasada.push_back(Clave);
		RehacerCeldasCerca(M.NodoX * 1000000 - Origen.XMm, M.NodoY * 1000000 - Origen.YMm, M.Radio * 100000 + 300000);
	}
}

void AMulvoPrimeraEscenaGameMode::DevolverCalles()
{
	for (const uint64 Clave : PrestadasEnLaPasada)
	{
		EjesPorPueblo.erase(Clave);
		TramosPorCelda.erase(Clave);
	}
	PrestadasEnLaPasada.clear();
}

void AMulvoPrimeraEscenaGameMode::LanzarMalla(uint64 Clave, AMulvoMunicipio* Actor, const Municipio& M, const mulvo::escena::PlanMunicipal& Plan,
	const mulvo::escena::EstadoMunicipio& Estado, double Px, double Py, bool bLejos, int32 Mes, bool bAldea)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("municipios.lanzar");
	// The town's heights: its own node grid, kept while the origin stays, and the fine
	// cells over the town as they stand now, shared with the worker.
	std::shared_ptr<AlturasDelMunicipio>& Alturas = AlturasPorMunicipio[Clave];
	if (!Alturas || Alturas->OrigenDeLasAlturas().X != Origen.XMm || Alturas->OrigenDeLasAlturas().Y != Origen.YMm)
		Alturas = std::make_shared<AlturasDelMunicipio>(mulvo::GlobalCoord{Origen.XMm, Origen.YMm, Origen.ZMm}, Actor->CentroDelMunicipio[0],
			Actor->CentroDelMunicipio[1], Actor->RadioDelMunicipio);
	std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> Finas;
	if (Terreno)
	{
		const int64 Margen = Actor->RadioDelMunicipio + 2000000;
		for (const Celda& C : Terreno->CeldasResidentes())
		{
			const int64 X0 = C.X * 1000000, Y0 = C.Y * 1000000;
			if (X0 + 1000000 < Actor->CentroDelMunicipio[0] - Margen || X0 > Actor->CentroDelMunicipio[0] + Margen ||
				Y0 + 1000000 < Actor->CentroDelMunicipio[1] - Margen || Y0 > Actor->CentroDelMunicipio[1] + Margen)
				continue;
			if (std::shared_ptr<const MallaCelda> F = Terreno->CompartirCelda(int32(C.X), int32(C.Y)); F && F->Subdivision > 1)
				Finas.emplace(std::pair{C.X, C.Y}, std::move(F));
		}
	}
	Alturas->PonerCeldasFinas(std::move(Finas));

	FConstruccionDeMunicipio B;
	B.Actor = Actor;
	B.Mes = Mes;
	B.Rebases = Rebases;
	B.PuntoX = Px;
	B.PuntoY = Py;
	B.Lejos = bLejos;
	B.Aldea = bAldea;
	B.ZonaX = M.ZonaX;
	B.ZonaY = M.ZonaY;
	B.Malla = std::make_shared<MallaMunicipio>();
	B.Secciones = std::make_shared<FSeccionesDeMunicipio>();
	// The player's premises of the town (0 the home village), on the fronts the build gives them.
	B.Locales = std::make_shared<std::vector<LocalDelJugador>>(locales_del_jugador(GetWorld(), bAldea ? 0 : IndiceDeMunicipioDelJugador(Clave)));
	B.Calles = std::make_shared<CallesDeMunicipio>();
	B.NodoX = M.NodoX;
	B.NodoY = M.NodoY;
	B.Radio = M.Radio;
	struct FEntradas
	{
		Municipio M;
		PlanMunicipal Plan;
		EstadoMunicipio Estado;
		std::vector<ViaQueCruza> Vias;
		// The years its shop fronts show, read on the worker: the first read of a course simulates the markets.
		mulvo::escena::RegistroDelCurso Curso;
		uint64 Semilla = 0;
		float Px = 0.f, Py = 0.f;
	};
	auto E = std::make_shared<FEntradas>(FEntradas{M, Plan, Estado, ViasQueCruzan(M), RegistroDelCurso,
		SemillaDelCurso != 0 ? SemillaDelCurso : Semilla, float(Px), float(Py)});
	const double Cx = double(Actor->CentroDelMunicipio[0]), Cy = double(Actor->CentroDelMunicipio[1]);
	B.Tarea = UE::Tasks::Launch("MallaDeMunicipio", [E, Alturas, Malla = B.Malla, Secciones = B.Secciones, Locales = B.Locales, Calles = B.Calles,
		Carreteras = CarreterasCompartidas, Clave, OrigenDeLaMalla = como_global(Origen), Cx, Cy, bPrimera = !Actor->TieneArbolCerca()]() {
		const MuestreoDelSuelo Suelo = [&Alturas, Cx, Cy](float U, float V) { return Alturas->Altura(Cx + double(U) * 10.0, Cy + double(V) * 10.0); };
		*Malla = malla_de_municipio(E->M, E->Plan, E->Estado, Suelo, E->Px, E->Py, 80000.f, 40000.f, E->Semilla, E->Vias, fechas_de_tecnologia(E->Curso), Locales.get());
		// Handing the mesh to the actor's components is copying it whole: done here too.
		AMulvoMunicipio::PrepararSecciones(*Malla, *Secciones);
		if (bPrimera)
		{
			// The first trace over a new actor's streets would cook their tree on the game thread.
			std::vector<const FProcMeshSection*> Cerca;
			for (const FSeccionesDeMunicipio::FSeccion& S : Secciones->Cerca) Cerca.push_back(S.ConIndices ? &S.Seccion : nullptr);
			Secciones->ArbolCerca = UProceduralMeshComponent::CocinarArbolDe(Cerca);
		}
		// So is laying its streets over the roads around, as the install registers them.
		*Calles = calles_de_municipio(*Carreteras, E->M.NodoX, E->M.NodoY, E->M.Radio, Malla->Calles, Malla->Tramos, Clave, OrigenDeLaMalla);
	});
	MunicipiosEnConstruccion.emplace(Clave, std::move(B));
}

void AMulvoPrimeraEscenaGameMode::InstalarMunicipiosConstruidos(bool bEsperar)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("municipios");
	InstalarCercados(bEsperar);
	for (auto It = MunicipiosEnConstruccion.begin(); It != MunicipiosEnConstruccion.end();)
	{
		FConstruccionDeMunicipio& B = It->second;
		if (!B.Tarea.IsCompleted())
		{
			if (!bEsperar)
			{
				++It;
				continue;
			}
			B.Tarea.Wait();
		}
		AMulvoMunicipio* const* Visto = MunicipiosVistos.Find(It->first);
		const bool bSuyo = B.Aldea ? B.Actor == AldeaVista : Visto && *Visto == B.Actor;
		// A build made under an older origin is dropped: the next pass builds again.
		if (bSuyo && B.Rebases == Rebases && !B.Actor->IsPendingKill())
		{
			AMulvoMunicipio* A = B.Actor;
			const bool bReiniciado = A->MesDeLaMalla == -2; // reset while in flight
			A->SetActorLocation(FVector(double(A->CentroDelMunicipio[0] - Origen.XMm) * 0.1, double(A->CentroDelMunicipio[1] - Origen.YMm) * 0.1, 0.0));
			{
				MULVO_ETAPA("municipios.construir");
				A->Construir(*B.Malla, B.Secciones.get());
			}
			MULVO_CONTAR_ETAPA("municipios", 1);
			A->MesConstruido() = bReiniciado ? -1 : B.Mes;
			A->RebasesConstruidos() = B.Rebases;
			A->PuntoConstruido()[0] = B.PuntoX;
			A->PuntoConstruido()[1] = B.PuntoY;
			A->ConstruidoDeLejos = B.Lejos;
			// The streets of the mesh shape the ground: a town's under its key, the village's apart from a town of its zone.
			MULVO_ETAPA("municipios.calles");
			const mulvo::escena::Municipio* M = B.Aldea ? (AldeaDelJugador ? &AldeaDelJugador->Municipio : nullptr) : MunicipioEn(B.ZonaX, B.ZonaY);
			if (M && M->NodoX == B.NodoX && M->NodoY == B.NodoY && M->Radio == B.Radio)
				RegistrarCalzadasDelMunicipio(It->first, *M, std::move(*B.Calles));
			else if (M)
				RegistrarCalzadasDelMunicipio(It->first, *M, B.Malla->Calles, B.Malla->Tramos);
			// The home and the premises that found a front stand now: their actors go to the controller.
			std::vector<ActorDelJugador> Construidos;
			if (B.Aldea && Casa) Construidos.push_back({Casa, -1});
			if (B.Locales)
				for (const LocalDelJugador& L : *B.Locales)
					if (L.clave != 0) Construidos.push_back({A, L.negocio});
			enlazar_locales_del_jugador(GetWorld(), Construidos);
			if (!B.Aldea)
			{
				std::optional<FMunicipioCargado>& Cargado = MunicipiosCargados[It->first];
				if (!Cargado) Cargado.emplace();
				Cargado->X = double(A->CentroDelMunicipio[0]);
				Cargado->Y = double(A->CentroDelMunicipio[1]);
			}
			else
			{
				MesDeLaAldea = MesDeLaAldea == -2 ? -1 : B.Mes;
				RebasesDeLaAldea = B.Rebases;
				PuntoDeLaAldea = FPuntoDeLaAldea{B.PuntoX, B.PuntoY};
				PonerPuertasDelPueblo();
				MontarCercados(false);
			}
		}
		// The build's mesh record is the last copy of a whole town's meshes: freeing it takes milliseconds, on a worker.
		UE::Tasks::Launch("SoltarMallaDeMunicipio", [Malla = std::move(B.Malla), Secciones = std::move(B.Secciones)]() mutable {
			Malla.reset();
			Secciones.reset();
		});
		It = MunicipiosEnConstruccion.erase(It);
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarGasolineras(const Municipio& M, bool bCerca)
{
	using namespace mulvo::escena;
	GasolinerasDelMunicipio& G = GasolinerasPorMunicipio.FindOrAdd(clave_de_municipio(M));
	if (!bCerca)
	{
		if (G.Firma >= 0) QuitarGasolineras(G);
		return;
	}
	const int32 Ano = ano_de_las_gasolineras(Dia);
	const SimulacionMunicipal& S = EstadoDe(M);
	const std::vector<SitioDeAparcamiento> Sitios = sitios_junto_a_la_entrada(clave_de_municipio(M), numero_de_gasolineras(S.Estado.Poblacion), ViasQueCruzan(M),
		float(radio_construido(S.Plan, S.Estado)) * 0.1f);
	std::vector<uint64_t> Semillas;
	for (const SitioDeAparcamiento& Sitio : Sitios) Semillas.push_back(Sitio.Semilla);
	const int32 Firma = firma_de_gasolineras(Semillas, Ano);
	if (Firma == G.Firma && G.RebasesVistos == Rebases) return;
	QuitarGasolineras(G);
	G.Firma = Firma;
	G.RebasesVistos = Rebases;
	const FVector Centro(double(M.NodoX * 1000000 - Origen.XMm) * 0.1, double(M.NodoY * 1000000 - Origen.YMm) * 0.1, 0.0);
	for (const SitioDeAparcamiento& Sitio : Sitios)
	{
		const FVector Pos = Centro + FVector(Sitio.X, Sitio.Y, 0.0);
		const FRotator Rot(0.0, Sitio.Rumbo, 0.0);
		MontarGasolinera(Pos, Rot, Sitio.Semilla, Ano, true, G.Actores);
		const FVector Dir = Rot.Vector();
		registrar_pieza(11, geo::Vector3d{Pos.X, Pos.Y, double(AlturaDelSuelo(Pos))}, geo::Vector3d{Dir.X, Dir.Y, Dir.Z});
	}
}

void AMulvoPrimeraEscenaGameMode::QuitarGasolineras(GasolinerasDelMunicipio& G)
{
	for (const TWeakObjectPtr<AActor>& P : G.Actores)
		if (AActor* A = P.Get())
		{
			Entorno.Remove(static_cast<AMulvoObjetoMundo*>(A));
			Objetos.Remove(static_cast<AMulvoObjetoMundo*>(A));
			A->Destroy();
		}
	G.Actores.Reset();
	G.Firma = -1;
}

namespace
{
	// A station's sign: the company sign of a brand row in the station's year, with the text as its second line.
	mulvo::escena::FichaDeRotulo RotuloDeGasolinera(const mulvo::escena::MarcaDeCarburante& Marca, std::string_view Texto, int32 Ano)
	{
		return mulvo::escena::rotulo_de_marca(Marca, Ano, Texto);
	}
}

void AMulvoPrimeraEscenaGameMode::MontarGasolinera(const FVector& Posicion, const FRotator& Rotacion, uint64 SemillaDeLaEstacion, int32 Ano, bool bCompleta,
	TArray<TWeakObjectPtr<AActor>>& Actores)
{
	using namespace mulvo::escena;
	if (!GetWorld()) return;
	const FTransform Estacion(Rotacion, Posicion);
	const MarcaDeCarburante& Marca = marca_de_gasolinera(SemillaDeLaEstacion, Ano);
	const FString NombreDeMarca(Marca.Nombre);
	const std::string_view Carburantes = lista_de_carburantes(Ano);
	const FString TextoDeSurtidor = FString::Printf("%s: %s.", *NombreDeMarca, std::string(Carburantes).c_str());
	if (bCompleta)
		for (const double X : {-300.0, 300.0})
			ColocarPiezaDeGasolinera(Estacion, EMulvoObjetoTipo::Surtidor, FVector(X, 0, 0), FString::Printf("Surtidor de %s", *NombreDeMarca), TextoDeSurtidor,
				nullptr, Actores);
	const FichaDeRotulo Marquesina = RotuloDeGasolinera(Marca, "", Ano);
	ColocarPiezaDeGasolinera(Estacion, EMulvoObjetoTipo::MarquesinaGasolinera, FVector(0, 0, 0), FString::Printf("Gasolinera %s", *NombreDeMarca),
		FString::Printf("Gasolinera %s (%d).", *NombreDeMarca, Ano), &Marquesina, Actores);
	const FichaDeRotulo Totem = RotuloDeGasolinera(Marca, Carburantes, Ano);
	ColocarPiezaDeGasolinera(Estacion, EMulvoObjetoTipo::TotemGasolinera, FVector(0, -1100, 0), FString::Printf("Totem de %s", *NombreDeMarca),
		TextoDeSurtidor, &Totem, Actores);
	const std::vector<std::pair<double, double>> Cargas = puntos_de_carga(Ano);
	if (Cargas.empty()) return;
	const MarcaDeCarburante& Operador = marca_de_carburante(SemillaDeLaEstacion, Ano < 2012 ? 2020 : Ano, 1, 925383);
	const FString NombreDeOperador(Operador.Nombre);
	const FichaDeRotulo Cargador = RotuloDeGasolinera(Operador, "50 kW", Ano);
	for (const auto& [X, Y] : Cargas)
		ColocarPiezaDeGasolinera(Estacion, EMulvoObjetoTipo::PuntoDeCarga, FVector(X, Y, 0), FString::Printf("Punto de carga %s", *NombreDeOperador),
			FString::Printf("Punto de carga %s: 50 kW, toma CCS y tipo 2.", *NombreDeOperador), &Cargador, Actores);
}

AMulvoObjetoMundo* AMulvoPrimeraEscenaGameMode::ColocarPiezaDeGasolinera(const FTransform& Estacion, EMulvoObjetoTipo Tipo, const FVector& Local,
	const FString& Nombre, const FString& Texto, const mulvo::escena::FichaDeRotulo* Rotulo, TArray<TWeakObjectPtr<AActor>>& Piezas)
{
	FVector P = Estacion.TransformPosition(Local);
	P.Z = AlturaDelSuelo(P);
	AMulvoObjetoMundo* O = GenerarObjeto(P, Estacion.Rotator(), Tipo, Nombre, 0, Texto, 9);
	if (!O) return nullptr;
	if (Rotulo) O->ConstruirRotulo(*Rotulo);
	Entorno.Add(O);
	Objetos.Add(O);
	Piezas.Add(TWeakObjectPtr<AActor>(O));
	return O;
}

void AMulvoPrimeraEscenaGameMode::ActualizarAldea(const FMulvoGlobalCoord& P)
{
	using namespace mulvo::escena;
	ActualizarLetreros();
	UWorld* W = GetWorld();
	if (!AldeaDelJugador || !W) return;
	// New railway clearings: the village is defined again around them.
	if (int32(CirculosDeLaVia().size()) != CirculosDeLaViaVistos() && !Negocios.empty()) DefinirAldea(Negocios);
	// The key the village's streets are recorded under, apart from a town of the same zone.
	const uint64 Clave = clave_de_municipio(AldeaDelJugador->Municipio) ^ 0xA1DEA;
	if (MunicipiosEnConstruccion.count(Clave)) return;
	const Municipio& M = AldeaDelJugador->Municipio;
	const int32 Mes = MesDeLaPartida();
	const double Px = double(P.XMm - M.NodoX * 1000000) * 0.1, Py = double(P.YMm - M.NodoY * 1000000) * 0.1;
	if (AldeaVista)
	{
		const double Dx = Px - PuntoDeLaAldea.X, Dy = Py - PuntoDeLaAldea.Y;
		if (MesDeLaAldea == Mes && RebasesDeLaAldea == Rebases && Dx * Dx + Dy * Dy < 625000000.0) return;
		if (MesDeLaAldea < 0 && RebasesDeLaAldea == Rebases && CeldasPendientes > 0) return;
	}
	else
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AldeaVista = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
		if (!AldeaVista) return;
	}
	estado_de_la_aldea(EstadoDeLaAldea, *AldeaDelJugador, PlanDeLaAldea.Solares, Mes, &CrecimientoDeLaAldea);
	{
		// Where the village mesh lays its sports ground, for the villagers who go there.
		const double Cx = double(M.NodoX * 1000000), Cy = double(M.NodoY * 1000000);
		const MuestreoDelSuelo Suelo = [this, Cx, Cy](float U, float V) { return AlturaDelTerreno(Cx + double(U) * 10.0, Cy + double(V) * 10.0); };
		sitio_de_instalacion(SitioDeportivoDelPueblo.Sitio, PlanDeLaAldea, Suelo);
		SitioDeportivoDelPueblo.Base = SitioDeportivoDelPueblo.Sitio.Encontrado ? base_del_sitio(SitioDeportivoDelPueblo.Sitio, Suelo) : 0.f;
	}
	AldeaVista->CentroDelMunicipio[0] = M.NodoX * 1000000;
	AldeaVista->CentroDelMunicipio[1] = M.NodoY * 1000000;
	AldeaVista->RadioDelMunicipio = (M.Radio + 3) * 100000;
	LanzarMalla(Clave, AldeaVista, M, PlanDeLaAldea, EstadoDeLaAldea, Px, Py, false, Mes, true);
}

void AMulvoPrimeraEscenaGameMode::ReplantarCelda(mulvo::escena::TrabajoLigeroDeCelda& Trabajo, const mulvo::escena::MallaCelda& Suelo,
	std::shared_ptr<mulvo::escena::CeldaConstruida>& Resultado)
{
	Trabajo.Malla = Suelo;
	mulvo::escena::construir_celda_ligera(Trabajo, Resultado);
}

void AMulvoPrimeraEscenaGameMode::ReplantarCeldas()
{
	using namespace mulvo::escena;
	// Finished plantings go in when their ground and origin are still the ones they were made for.
	for (auto It = PlantacionesEnCurso.begin(); It != PlantacionesEnCurso.end();)
	{
		PlantacionEnCurso& E = It->second;
		if (E.Tarea.IsValid() && !E.Tarea.IsCompleted())
		{
			++It;
			continue;
		}
		const auto [X, Y] = It->first;
		std::shared_ptr<CeldaConstruida> R = E.Resultado ? std::move(*E.Resultado) : nullptr;
		if (R && Terreno->CompartirCelda(X, Y) == E.Celda && E.RebasesVistos == Rebases)
		{
			// A cell asked only for the exclusion test keeps its plants when the test took none out.
			if (E.SoloSiCribada && R->Quitadas == 0)
				Vegetacion->MarcarCribada(X, Y, R->CribadaPor);
			else
			{
				Vegetacion->QuitarCelda(Celda{X, Y, E.Celda->Nivel});
				if (!Vegetacion->CargarCelda(*E.Celda, Origen, std::move(R->Ejes), &R->Plantas, R->CribadaPor, R->PlantasAgrupadas.get()))
					CeldasPorCribar.Add({X, Y});
			}
		}
		// A planting's record holds a whole cell: it is freed on a worker.
		if (R) UE::Tasks::Launch("SoltarPlantacion", [R = std::move(R)]() mutable { R.reset(); });
		It = PlantacionesEnCurso.erase(It);
	}
	if (CeldasPorReplantar.IsEmpty() && CeldasPorCribar.IsEmpty()) return;
	bool bEncontrada = false;
	for (const Celda& C : Terreno->CeldasResidentes())
	{
		const std::pair<int32, int32> Clave{int32(C.X), int32(C.Y)};
		const bool bReplantar = CeldasPorReplantar.Contains(Clave);
		if (!bReplantar && !CeldasPorCribar.Contains(Clave)) continue;
		bEncontrada = true;
		if (PlantacionesEnCurso.count(Clave) || PlantacionesEnCurso.size() >= 2) continue;
		std::shared_ptr<const MallaCelda> Suelo = Terreno->CompartirCelda(Clave.first, Clave.second);
		if (!Suelo) continue;
		CeldasPorReplantar.Remove(Clave);
		CeldasPorCribar.Remove(Clave);
		auto Trabajo = std::make_shared<TrabajoLigeroDeCelda>();
		Trabajo->Vias = ViasDeCelda(C);
		Trabajo->Claros = Vegetacion->ClarosDeCelda(Origen, C.X, C.Y);
		Trabajo->Origen = mulvo::GlobalCoord{Origen.XMm, Origen.YMm, Origen.ZMm};
		PlantacionEnCurso E;
		E.Resultado = std::make_shared<std::shared_ptr<CeldaConstruida>>();
		E.Celda = std::move(Suelo);
		E.RebasesVistos = Rebases;
		E.SoloSiCribada = !bReplantar;
		// The ground's samples are copied by the worker: the cell shared with the terrain stays as it is.
		// The plants on worked fields are taken out there too, with the job's own copy of the test.
		E.Tarea = UE::Tasks::Launch("Replantar", [Trabajo, Suelo = E.Celda, Resultado = E.Resultado, Criba = Vegetacion->ExclusionParaTrabajo(),
			Solo = E.SoloSiCribada]() {
			ReplantarCelda(*Trabajo, *Suelo, *Resultado);
			CeldaConstruida& R = **Resultado;
			R.Quitadas = Criba.Cribar(R.Plantas, Trabajo->Origen.X, Trabajo->Origen.Y);
			R.CribadaPor = Criba.Instalacion;
			// Grouped as the vegetation's record takes them, here too, unless the test took none out and
			// the plants are not put in again.
			if (!(Solo && R.Quitadas == 0) && R.CribadaPor != AMulvoVegetacion::SinCribar)
				R.PlantasAgrupadas = std::make_shared<FPlantasAgrupadas>(AMulvoVegetacion::AgruparPlantas(R.Plantas));
		});
		PlantacionesEnCurso.emplace(Clave, std::move(E));
	}
	if (!bEncontrada)
	{
		CeldasPorReplantar.Empty();
		CeldasPorCribar.Empty();
	}
}
