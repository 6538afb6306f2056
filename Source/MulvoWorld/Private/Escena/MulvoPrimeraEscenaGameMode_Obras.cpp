// The home village grows by day: the works of the village table raised around the house (neighbours'
// houses, fences, the place sign, allotments, shed, fountain, pole and the five buildings), the block's
// building site kept to the minute with its notices and its sign, the flat-sales booth, the street
// works' progress, and the village buildings as places.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Calendario/reloj.h"
#include "Platform/EtapasDelFotograma.h"

#include "Actores/MulvoCasa.h"
#include "Aldea/avisos_de_obras.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Edificios/locales.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/piso_de_la_promocion.h"
#include "Escena/consultas_del_suelo.h"
#include "Escena/llamadas_del_modo.h"
#include "Escena/sitios_de_servicios.h"
#include "Framework/World.h"
#include "Geo/rotulos.h"
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/plataforma_de_casa.h"
#include "Geo/azar.h"
#include "Edificios/descripciones_de_rotulo.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/obras_de_la_aldea.h"
#include "RedVial/peajes.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/curso.h"
#include "Modelos/medidas_de_la_obra.h"
#include "Geo/mezcla_semilla.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Raises the village works that have fallen due and keeps the block's building site in step
	// with its simulation. ObrasLevantadas counts the works already raised, so a later call adds
	// only the new ones; buildings go through LevantarEdificio, which shifts the plot off the
	// roads before spawning. From then on Obra drives the site's mesh, notices and sign, and its
	// finishing day decides how long the sales booth may be put up and when the flats open. Plans
	// and road axes are in millimetres but actors in centimetres, hence the factors 0.1 and 10.
	FActorSpawnParameters SiempreAparece()
	{
		FActorSpawnParameters S;
		S.bAlwaysSpawn = true;
		return S;
	}

	const char* EtiquetaDeObra(int32 Tipo)
	{
		// Indexed by the kind of work, so the order must follow the kind numbers: 0 is a
		// neighbour's house, 10 the building site.
		static const char* const Etiquetas[12] = {"casa de un vecino", "valla", "cartel del lugar", "huerto", "poste de telefono", "cobertizo", "fuente",
			"casa de piedra", "tienda de ultramarinos", "almacen", "obra", "ferreteria"};
		return Tipo >= 0 && Tipo < 12 ? Etiquetas[Tipo] : "?";
	}

	// The building kind of a village work of kinds 7 to 11.
	TipoDeEdificio EdificioDeObra(int32 Tipo)
	{
		// These numbers end up in ClaseDeEdificio, where SitiosDeLosEdificios and the site's code
		// test for them; 3 must stay the building site.
		switch (Tipo)
		{
		case ObraTienda: return 1;
		case ObraAlmacen: return 2;
		case ObraObra: return 3;
		case ObraFerreteria: return 10;
		default: return 0;
		}
	}

	// A point of EjesDelPueblo (mm) closer than its half width + 3 m; auxiliary axes do not count.
	bool ChocaConUnaVia(const std::vector<mulvo::escena::TramoDeVia>& Tramos, double X, double Y)
	{
		for (const mulvo::escena::TramoDeVia& E : Tramos)
		{
			if (!E.Obstaculo()) continue;
			double T = 0.0;
			// The distance is measured from the axis, so a road with a half width of 3500 blocks
			// everything nearer than 6500 mm.
			if (distancia_al_eje(E, X, Y, T) < double(E.SemiAncho) + 3000.0) return true;
		}
		return false;
	}

	FString NombreDeLaFerreteria(uint64 Semilla)
	{
		static const char* const Nombres[6] = {"Ferreteria Hermanos Garcia", "Ferreteria La Llave", "Ferreteria y Drogueria Martin", "Ferreteria El Yunque",
			"Suministros Lopez", "Ferreteria La Herradura"};
		// Drawn from the game's seed alone, so the shop keeps its name however often it is asked
		// for.
		return Nombres[mezcla64(Semilla ^ 0xfe44e7u) % 6u];
	}
}

// Takes the full list of works due by the given day and raises those from index ObrasLevantadas
// on. This relies on earlier works keeping their places in the list, since the index also seeds
// each building.
void AMulvoPrimeraEscenaGameMode::LevantarObrasDelPueblo(int32 DiaDeLaObra, bool bAnunciar)
{
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida) return;
	const std::vector<ObraDeLaAldea> Obras = obras_que_vencen(DiaDeLaObra, Semilla);
	if (int32(Obras.size()) <= ObrasLevantadas()) return;

	const Curso& C = *CursoDeLaPartida;
	const FTransform Marco = MarcoDeLaCasa();
	// The height is set after the transform because the ground is looked up at the world position,
	// not in the house's frame.
	const auto EnElSuelo = [&](double X, double Y) {
		FVector P = Marco.TransformPosition(FVector(X, Y, 0.0));
		P.Z = AlturaDelSuelo(P);
		return P;
	};
	const auto Colocar = [&](double X, double Y, const FRotator& Giro, EMulvoObjetoTipo Tipo, const FString& Titulo, const FString& Texto) {
		poner_objeto_en_el_plano(*this, Marco, Tipo, Titulo, Texto, FVector(X, Y, 0.0), Giro);
	};

	TArray<FString> Lineas;
	for (size_t I = size_t(std::max(ObrasLevantadas(), 0)); I < Obras.size(); ++I)
	{
		const ObraDeLaAldea& O = Obras[I];
		// Millimetres of the plan to centimetres of the engine, still relative to the house.
		const double X = double(O.X) * 0.1, Y = double(O.Y) * 0.1;
		// Headings are in hundredths of a degree and the work's is added to the house's: 9000 and
		// 4500 give a yaw of 135.
		const FRotator Giro(0.0, double(O.Rumbo + int64(C.Rumbo)) * 0.01, 0.0);
		switch (O.Tipo)
		{
		case ObraCasaDeVecino:
		{
			const FVector P = EnElSuelo(X, Y);
			AMulvoCasa* Vecina = W->SpawnActor<AMulvoCasa>(P, Giro, SiempreAparece());
			if (!Vecina) break;
			FichaDeCasa F;
			F.X = C.X, F.Y = C.Y, F.Z = C.Z;
			F.GrosorDeMuro = C.Muro, F.AnchoDePuerta = C.Puerta, F.Rumbo = C.Rumbo;
			F.Ancho = 6000, F.Fondo = 5000, F.AltoDeMuro = 2600;
			F.Completa = true;
			// Numbered from 1 in the order of raising. The number also enters the draw for
			// TieneFamilia, so a change of order would change which houses are lived in.
			const int32 N = CasasVecinas.Num() + 1;
			Vecina->Construir(F, N, false, AlturasDelSueloDesde(P, Giro));
			Vecina->DiaDeObra = O.Umbral;
			// About 72 % of the neighbours' houses are lived in.
			Vecina->TieneFamilia = mezcla_semilla(Semilla, 28702, uint64(N)) % 100u < 72u;
			CasasVecinas.Add(Vecina);
			break;
		}
		case ObraValla:
			// Five stakes 1.2 m apart, centred on the work's point, make a fence 4.8 m long.
			for (const double Dx : {-240.0, -120.0, 0.0, 120.0, 240.0}) Colocar(X + Dx, Y, Giro, EMulvoObjetoTipo::Jalon, "Valla", "Una valla de estacas.");
			break;
		case ObraCartelDelLugar:
			Colocar(X, Y, Giro, EMulvoObjetoTipo::Cartel, "Cartel",
				FString::Printf("'Celda %lld-%lld'. Ano 1996. Aqui empieza tu pueblo.", (long long)(Escena ? Escena->CeldaX : 0),
					(long long)(Escena ? Escena->CeldaY : 0)));
			break;
		case ObraHuerto:
		{
			// No crop is sown where the village's streets run.
			const std::vector<EjeVia> Calles = ObrasDeCalle ? ejes_de_las_obras(ObrasDeCalle->Obras) : std::vector<EjeVia>{};
			for (int32 Ci = 0; Ci < 2; ++Ci)
				for (int32 Cj = 0; Cj < 3; ++Cj)
				{
					// Six plants on a 1.1 m grid. The point is transformed here only to test it
					// against the streets in millimetres; Colocar does its own transform from the
					// plan position.
					const FVector P = Marco.TransformPosition(FVector(X + 110.0 * Ci, Y + 110.0 * Cj, 0.0));
					if (sobre_una_via(Calles, int64(P.X * 10.0), int64(P.Y * 10.0), HolguraDelHuerto)) continue;
					Colocar(X + 110.0 * Ci, Y + 110.0 * Cj, Giro, EMulvoObjetoTipo::Cultivo, "Verduras del huerto", "Verduras del huerto: comida. Vuelven a crecer.");
				}
			break;
		}
		case ObraPosteDeTelefono:
			Colocar(X, Y, Giro, EMulvoObjetoTipo::Poste, "Poste de telefono", "La compania de telefonos ha traido la linea hasta aqui.");
			break;
		case ObraCobertizo:
			Colocar(X, Y, Giro, EMulvoObjetoTipo::Cobertizo, O.Promotor == "tu familia" ? "Cobertizo" : "Cobertizo de los vecinos",
				"Para la lena y las herramientas.");
			break;
		case ObraFuente:
			Colocar(X, Y, Giro, EMulvoObjetoTipo::Fuente, "Fuente", "Agua fresca del ayuntamiento.");
			break;
		case ObraCasaDePiedra:
		case ObraTienda:
		case ObraAlmacen:
		case ObraObra:
		case ObraFerreteria:
		{
			FVector P = Marco.TransformPosition(FVector(X, Y, 0.0));
			LevantarEdificio(O, int32(I), P, Giro);
			break;
		}
		default: break;
		}
		Lineas.Add(FString(aviso_de_obra_levantada(O.Promotor, EtiquetaDeObra(O.Tipo))));
	}

	AvanceMostradoDeLaObra() = -1;
	// Stored after the loop, which reads the old count as its starting index.
	ObrasLevantadas() = int32(Obras.size());
	// Without bAnunciar the works are raised just the same, but the notice is left as it was.
	if (bAnunciar && Lineas.Num() > 0)
	{
		AvisoDelPuebloPendiente() = FString::Printf("Dia %d: %s", DiaDeLaObra, *FString::Join(Lineas, "; "));
		EdadDelAvisoDelPueblo = 0.f;
	}
}

// Builds the assembly first, because its measures decide how far the plot must move. Ubicacion is
// changed in place, so the caller's point ends up where the building really stands.
void AMulvoPrimeraEscenaGameMode::LevantarEdificio(const ObraDeLaAldea& Obra_, int32 Indice, FVector& Ubicacion, const FRotator& Rotacion)
{
	UWorld* W = GetWorld();
	if (!W) return;
	// Mixing in the index gives two buildings of the same kind different seeds; index 0 leaves the
	// game's seed unchanged.
	const uint64 S = Semilla ^ (uint64(int64(Indice)) * 0x9e3779b97f4a7c15ull);
	MontajeDeEdificio M;
	switch (Obra_.Tipo)
	{
	case ObraTienda: montaje_de_ultramarinos(M, S); break;
	case ObraAlmacen: montaje_de_almacen(M, S); break;
	// The site takes the plain Semilla, as ActualizarObra and SitiosDeLosEdificios do, so that all
	// three speak of the same block.
	case ObraObra: montaje_de_obra(M, Semilla, Obra ? int32(std::floor(Obra->Avance)) : 0); break;
	case ObraFerreteria: montaje_de_ferreteria(M, S); break;
	default: montaje_de_casa(M, S); break;
	}

	// Back in 5 m steps while the plot, with 2 m around it, touches a road.
	const double An = double(M.Fondo) * 0.1 + 200.0, Fo = double(M.MedioAnchoDeParcela) * 0.1 + 200.0;
	// Tests a grid of 5 by 5 points over the enlarged plot. With a Fondo of 10000, An is 1200 and
	// the rows lie at -1200, -600, 0, 600 and 1200 cm.
	const auto Choca = [&](const FVector& P) {
		for (int32 I = -2; I <= 2; ++I)
			for (int32 J = -2; J <= 2; ++J)
			{
				const FVector Q = P + Rotacion.RotateVector(FVector(I * An * 0.5, J * Fo * 0.5, 0.0));
				if (ChocaConUnaVia(EjesDelPueblo, Q.X * 10.0, Q.Y * 10.0)) return true;
			}
		return false;
	};
	// Moves along the building's own negative X, twelve times at most, so the plot goes back no
	// more than 60 m.
	for (int32 Paso = 0; Paso < 12 && Choca(Ubicacion); ++Paso) Ubicacion += Rotacion.RotateVector(FVector(-500.0, 0.0, 0.0));

	// Looked up only now, since the steps back may have led to higher or lower ground.
	Ubicacion.Z = AlturaDelSuelo(Ubicacion);
	AMulvoEdificio* E = W->SpawnActor<AMulvoEdificio>(Ubicacion, Rotacion, SiempreAparece());
	if (!E) return;
	// The key names what the mesh depends on. The site adds its whole progress, so that two stages
	// of the works do not share one key.
	MallaGuardadaDeEdificio(*E, {int64(Obra_.Tipo), int64(S), Obra_.Tipo == ObraObra && Obra ? int64(std::floor(Obra->Avance)) : 0}, M);
	E->ClaseDeEdificio = EdificioDeObra(Obra_.Tipo);
	E->DiaDeObra = Obra_.Umbral;
	// The year of the work's own day, not of today, so a building raised late still gets the sign
	// of its time.
	const int32 Ano = ano_de_la_partida(Obra_.Umbral);

	// Declared outside the block because the counter object further down bears the same name as
	// the sign.
	FString Ferreteria;
	if (Obra_.Tipo == ObraTienda || Obra_.Tipo == ObraFerreteria)
	{
		Local L;
		if (Obra_.Tipo == ObraTienda)
			crear_local(L, 0, Ano, S, "El pueblo");
		else
		{
			Ferreteria = NombreDeLaFerreteria(Semilla);
			crear_local(L, 14, Ano, S, "El pueblo", std::string(*Ferreteria));
		}
		FichaDeRotulo R;
		describir_entidad(R, L);
		// The sign is described and hung before the local is moved into the building, which leaves
		// L spent.
		E->PonerLetrero(R);
		E->LocalDelEdificio = std::move(L);
		E->TieneLocal = true;
	}
	Edificios.Add(E);

	// The ground under it is cleared.
	const FTransform T = E->GetActorTransform();
	// An and Fo already hold 2 m of margin, so the clearing reaches 3 m beyond the plot.
	DespejarParcela(T, -(An + 100.0), An + 100.0, Fo + 100.0);

	if (Obra_.Tipo != ObraFerreteria) return;
	const double A = double(M.PuertaX) * 0.1, B = double(M.PuertaY) * 0.1;
	FerreteriaMontada() = true;
	// Uses the shifted and grounded Ubicacion, so this must come after the steps back from the
	// road.
	PosicionDeLaFerreteria() = FTransform(Rotacion, Ubicacion);
	FVector Puesto = T.TransformPosition(FVector(A + 260.0, B - 170.0, 0.0));
	Puesto.Z = AlturaDelSuelo(Puesto);
	if (AMulvoObjetoMundo* O = GenerarObjeto(Puesto, FRotator(0.0, Rotacion.Yaw + 90.0, 0.0), EMulvoObjetoTipo::Ferreteria, Ferreteria, 0,
			"De lunes a viernes de 9:30 a 13:30 y de 17:00 a 20:00; sabados de 9:30 a 13:30.", 9))
	{
		Entorno.Add(O);
		Objetos.Add(O);
	}
	// The van's route: 300 m back along the nearest road, the road's point nearest the yard, the yard.
	RutaDeLaFurgonetaFerreteria().Reset();
	const FVector Patio = T.TransformPosition(FVector(A + 650.0, 250.0, 0.0));
	const double Px = Patio.X * 10.0, Py = Patio.Y * 10.0;
	bool bHay = false;
	double Mejor = 0.0, Fx = 0.0, Fy = 0.0, Ux = 0.0, Uy = 0.0;
	for (const EjeVia& E2 : EjesDelPueblo)
	{
		double Tt = 0.0;
		const double D = distancia_al_eje(E2, Px, Py, Tt);
		// Keeps the nearest axis, and the first one on a tie. bHay is needed because Mejor starts
		// at 0, which no distance could beat.
		if (bHay && D >= Mejor) continue;
		const double Dx = double(E2.X1 - E2.X0), Dy = double(E2.Y1 - E2.Y0), L = std::hypot(Dx, Dy);
		bHay = true;
		Mejor = D;
		// Tt is the fraction along the axis: from 0 to 20000 with Tt 0.25 the nearest point is at
		// 5000 mm.
		Fx = double(E2.X0) + Dx * Tt, Fy = double(E2.Y0) + Dy * Tt;
		// An axis of no length gets a zero direction instead of a division by zero; the route's
		// first two points then coincide.
		Ux = L > 0.0 ? Dx / L : 0.0, Uy = L > 0.0 ? Dy / L : 0.0;
	}
	if (bHay)
	{
		RutaDeLaFurgonetaFerreteria().Add(FVector(Fx * 0.1 - 30000.0 * Ux, Fy * 0.1 - 30000.0 * Uy, 0.0));
		RutaDeLaFurgonetaFerreteria().Add(FVector(Fx * 0.1, Fy * 0.1, 0.0));
	}
	// The yard closes the route, and is the whole of it when the village has no axes.
	RutaDeLaFurgonetaFerreteria().Add(Patio);
}

// Brings the simulation up to the present minute first, as the mesh, the animation, the notices
// and the sign all read its state. With no site building the works still advance, but nothing is
// shown and MinutoDeLaObra stays put, so the events can be told later.
void AMulvoPrimeraEscenaGameMode::ActualizarObra()
{
	MULVO_ETAPA("obra");
	if (!Obra) return;
	ObraDelPueblo& O = *Obra;
	const double M = HoraDelDia * 60.0;
	O.AvanzarHasta(Dia, int32(std::trunc(M)));
	AMulvoEdificio* E = EdificioEnObra();
	if (!E) return;

	const int32 G = int32(std::floor(O.Avance));
	// The mesh is asked for again only when the progress enters another ten: from 457 to 459
	// nothing happens, at 460 it is rebuilt. A negative ObraPendiente forces the first request.
	if (ObraPendiente < 0 || G / 10 != ObraPendiente / 10 || (G > 999) != (ObraPendiente > 999))
	{
		ObraPendiente = G;
		MontajeDeEdificio Montaje;
		montaje_de_obra(Montaje, Semilla, G);
		PedirMallaDeEdificio(*E, std::move(Montaje));
		E->ClaseDeEdificio = 3;
	}
	E->AnimarObra(O, Dia, M, ListaDeLaObra, Semilla);

	// What happened on the site since the last event told.
	for (const ApunteDeObra& S : O.Bitacora)
	{
		// Day and minute become one number that orders events across midnight: day 3, minute 90
		// gives 4410.
		const int64 T = int64(S.Dia) * 1440 + S.Minuto;
		if (T <= MinutoDeLaObra) continue;
		// Advanced before the test for an empty notice, so an event with nothing to tell is not
		// looked at again. When several are new, the last notice replaces the others.
		MinutoDeLaObra = T;
		const FString Aviso(aviso_de_suceso_de_obra(S.Texto, S.Material, S.Cantidad));
		if (Aviso.IsEmpty()) continue;
		AvisoDelPueblo = Aviso;
		EdadDelAvisoDelPueblo = 0.f;
	}

	// The site's sign tells how the works go.
	AMulvoObjetoMundo* Cartel = Cast<AMulvoObjetoMundo>(ObjetoDeLaObra.Get());
	if (!Cartel) return;
	const auto Fases = fases_de_obra();
	// The current stage is the first whose end lies above the progress, which needs the stages in
	// rising order; if none is left the sign says the block is finished.
	const auto Fase = std::find_if(Fases.begin(), Fases.end(), [&O](const EtapaDeObra& F) { return double(F.FinEnMilesimas) > O.Avance; });
	FString Acopio;
	for (uint8 K = 0; K < 4; ++K)
		Acopio += FString::Printf("%s%s", K == 0 ? "" : ", ", cantidad_de_material(int32(O.Acopio[K]), K).c_str());
	FString Pedidos;
	for (const PedidoDeMaterial& P : O.Pedidos)
		Pedidos += FString::Printf(" Pedido: %s, llega el dia %d.", cantidad_de_material(P.Cantidad, P.Material).c_str(), P.DiaDeLlegada + 1);
	Cartel->Texto = FString::Printf("Obra de 4 viviendas. %s (%d por mil).%s Acopio: %s.%s",
		Fase != Fases.end() ? std::string(Fase->Nombre).c_str() : "Terminada", G, O.Parada ? " PARADA: falta material." : "", *Acopio, *Pedidos);
}

void AMulvoPrimeraEscenaGameMode::MontarCasetaDeVentas()
{
	AMulvoEdificio* E = EdificioEnObra();
	if (!E || !GetWorld()) return;
	// With a finishing day of 100 the booth can still be put up on day 117 but not on 118. The sum
	// is done in 64 bits so that it cannot overflow.
	if (Obra && Obra->DiaDeTerminacion >= 0 && int64(Obra->DiaDeTerminacion) + 17 < int64(Dia)) return;
	// Makes repeated calls harmless: a booth that still exists is not put up twice.
	if (CasetaDeLaObra().IsValid()) return;
	FVector P = E->GetActorTransform().TransformPosition(FVector(1900.0, 600.0, 0.0));
	P.Z = AlturaDelSuelo(P);
	const FRotator R = E->GetActorRotation();
	if (AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(R.Pitch, R.Yaw + 90.0, R.Roll), EMulvoObjetoTipo::CasetaVentas, "Caseta de ventas", 0,
			"Pisos en venta.", 9))
	{
		Entorno.Add(O);
		Objetos.Add(O);
		CasetaDeLaObra() = O;
	}
}

void AMulvoPrimeraEscenaGameMode::PonerCasetaDeVentas() { MontarCasetaDeVentas(); }

// Lays the walking path to the site afresh on each call, but puts up the sign only if there is
// none.
void AMulvoPrimeraEscenaGameMode::MontarCartelDeLaObra(const std::vector<SitioDelPueblo>& Sitios)
{
	AMulvoEdificio* E = EdificioEnObra();
	if (!E) return;
	const FTransform T = E->GetActorTransform();
	CaminoDeLaObra().Reset();
	const auto Parada = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 8; });
	const auto Obra_ = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 2; });
	// The places are passed as positions in Sitios, so this list must have the order that Vida
	// uses.
	if (Vida && Parada != Sitios.end() && Obra_ != Sitios.end())
		Vida->CaminoEntre(CaminoDeLaObra(), int32(Parada - Sitios.begin()), int32(Obra_ - Sitios.begin()));
	// Without a path from the stop the walk starts 52 m out in front of the building. The next two
	// points are added in either case and lead in to 21 m and then 10.3 m.
	if (CaminoDeLaObra().IsEmpty()) CaminoDeLaObra().Add(T.TransformPosition(FVector(5200.0, -125.0, 0.0)));
	CaminoDeLaObra().Add(T.TransformPosition(FVector(2100.0, -125.0, 0.0)));
	CaminoDeLaObra().Add(T.TransformPosition(FVector(1030.0, -125.0, 0.0)));

	if (CartelDeLaObra().IsValid()) return;
	FVector P = T.TransformPosition(FVector(1350.0, -450.0, 0.0));
	P.Z = AlturaDelSuelo(P);
	AMulvoObjetoMundo* O = GenerarObjeto(P, E->GetActorRotation(), EMulvoObjetoTipo::Cartel, "Cartel de la obra", 0, "Obra de 4 viviendas.", 9);
	if (!O) return;
	const int32 Ano = ano_del_mes(mes_de_la_partida(Dia));
	O->ConstruirRotulo(texto_de_letrero("Cartel de la obra", Ano, ""));
	Entorno.Add(O);
	Objetos.Add(O);
	CartelDeLaObra() = O;
}

std::vector<uint64> AMulvoPrimeraEscenaGameMode::FamiliasDeLaPromocion() const
{
	// One buyer per flat type: the last of the development's other buyers of that flat by the handover,
	// none for the player's own flat, and for the flat the player lost only a buyer from before his
	// reservation.
	const AMulvoPlayerController* C = ControladorDelJugador();
	const ContratoDePiso Piso = C ? C->Vida.Piso : ContratoDePiso();
	const std::vector<ReservaAjena> Otros = pisos_de_la_promocion((SemillaDelCurso != 0 ? SemillaDelCurso : Semilla) ^ 0xB10C0u);
	// A negative handover day counts as day 0, so only reservations up to then are taken.
	const int32 Hasta = std::max(DiaDeEntregaDeLaObra(), 0);
	// Zero stands for a flat without a buyer, and the index is the flat's number.
	std::vector<uint64> Familias(4, 0);
	for (int32 K = 0; K < 4; ++K)
	{
		if (K == Piso.PisoReservado) continue;
		for (const ReservaAjena& R : Otros)
		{
			if (R.NumeroDePiso != K || R.Dia > Hasta) continue;
			// For the lost flat with a reservation on day 40, a buyer of day 40 still counts and
			// one of day 41 does not.
			if (K == Piso.PisoPerdido && R.Dia > Piso.DiaDeReserva) continue;
			// There is no break, so a later match in the list overwrites the earlier one.
			Familias[size_t(K)] = R.Compradores;
		}
	}
	return Familias;
}

// Adds a place and its actor together for each building that has an assembly, so entries added
// here keep the same order in both lists.
void AMulvoPrimeraEscenaGameMode::SitiosDeLosEdificios(std::vector<SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores) const
{
	for (AMulvoEdificio* E : Edificios)
	{
		const MontajeDeEdificio* M = E ? E->GetMontaje() : nullptr;
		if (!M) continue;
		// The site is outlined by its whole plot, the other buildings by their walls, with the
		// front moved out to the door if that stands further forward.
		const bool bObra = E->ClaseDeEdificio == 3;
		const double C = double(bObra ? M->Fondo : M->MedioLargo) * 0.1;
		const double D = bObra ? C : std::max(C, double(M->PuertaX) * 0.1);
		const double Ee = double(bObra ? M->MedioAnchoDeParcela : M->MedioAncho) * 0.1, Dy = double(M->PuertaY) * 0.1;
		const FTransform T = E->GetActorTransform();
		SitioDelPueblo S = sitio_girado(0, T, -C - 30.0, D + 20.0, -Ee - 30.0, Ee + 30.0, FVector(C, Dy, 0.0), FVector(D + 250.0, Dy, 0.0));
		S.Edificio = 1;
		// The way in runs from just outside the front to 1.2 m behind it, or 2.5 m behind the
		// plot's edge at the site.
		for (const double X : {D + 10.0, C + 15.0, bObra ? C - 250.0 : C - 120.0})
		{
			const FVector P = T.TransformPosition(FVector(X, Dy, 0.0));
			S.CaminoDeEntrada.push_back(PuntoDelPueblo{int64(P.X * 10.0), int64(P.Y * 10.0)});
		}
		// The two numberings differ: building class 2 becomes place class 3, and the site, class
		// 3, becomes place class 2 while it is unfinished.
		switch (E->ClaseDeEdificio)
		{
		case 1: S.Clase = 1; break;
		case 2: S.Clase = 3; break;
		case 3:
			if (!Obra || Obra->DiaDeTerminacion < 0)
			{
				S.Clase = 2;
				break;
			}
			// Once its works have a finishing day the block offers its four dwellings from the handover.
			S.Clase = 0;
			S.Viviendas = 4;
			S.PlazasPorVivienda = 5;
			// Works finished on day 100 open the dwellings on day 107.
			S.DiaDeEstreno = Obra->DiaDeTerminacion + 7;
			// Added after the three points at the plot's edge, so the way in goes on across the
			// plot to the block's own front and 1.2 m past it.
			for (const double X : {double(medidas_de_la_obra(Semilla).MedioLargo) * 0.1 + 300.0, double(medidas_de_la_obra(Semilla).MedioLargo) * 0.1 - 120.0})
			{
				const FVector P = T.TransformPosition(FVector(X, 0.0, 0.0));
				S.CaminoDeEntrada.push_back(PuntoDelPueblo{int64(P.X * 10.0), int64(P.Y * 10.0)});
			}
			S.Familias = FamiliasDeLaPromocion();
			break;
		default:
			S.Clase = 0;
			S.Viviendas = 1;
			S.PlazasPorVivienda = 6;
			S.DiaDeEstreno = E->DiaDeObra;
			break;
		}
		Sitios.push_back(std::move(S));
		Actores.Add(TWeakObjectPtr<AActor>(E));
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarUrbanizacion()
{
	if (!ObrasDeCalle) return;
	const int32 Terminados = calles_terminadas(ObrasDeCalle->Obras, Dia, HoraDelDia);
	// The count told last is kept, so each rise gives one notice, even if several stretches were
	// finished at once.
	if (Terminados <= TramosTerminados) return;
	TramosTerminados = Terminados;
	AvisoDelPueblo = FString::Printf("Urbanizacion: %d de %d tramos de calle terminados, con aceras y farolas", Terminados, int32(ObrasDeCalle->Obras.size()));
	EdadDelAvisoDelPueblo = 0.f;
}
