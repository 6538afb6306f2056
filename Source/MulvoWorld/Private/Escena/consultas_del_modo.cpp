// The game mode's ground, road and coordinate queries, the ground probe and the
// small queries other parts of the game lean on.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Platform/EtapasDelFotograma.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Escena/alturas_del_municipio.h"
#include "Escena/coordenada_del_modelo.h"
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Platform/Tasks.h"
#include "RedVial/peajes.h"
#include "Terreno/altura_del_suelo.h"
#include "RedVial/altura_en_celda.h"

#include <algorithm>
#include <cmath>

namespace
{
	using mulvo::escena::Celda;



	using mulvo::escena::como_global;
}

// Ground height at a point given in global millimetres, worked out from the terrain data and not
// from collision, so it does not need the ground's actor. The result is in the centimetres of the
// scene.
float AMulvoPrimeraEscenaGameMode::AlturaDelTerreno(double X, double Y)
{
	// The stored node heights are worked out with the origin of their moment. After a move of the
	// origin they would be wrong, so they are dropped once, at the first query that sees a new
	// Rebases.
	if (RebasesDeLasAlturas != Rebases)
	{
		AlturasDeNodos().clear();
		RebasesDeLasAlturas = Rebases;
	}
	return mulvo::escena::altura_del_terreno_en(
		X, Y, Origen.XMm, Origen.YMm, [this](int64 Cx, int64 Cy) { return CeldaDeTerreno(Cx, Cy); },
		[this](int64 I, int64 J) { return AlturaDeNodo(I, J); });
}

float AMulvoPrimeraEscenaGameMode::AlturaDeNodo(int64 I, int64 J)
{
	// Takes the height from the store, which this method does not check against Rebases;
	// AlturaDelTerreno empties a stale one before it gets here.
	return mulvo::escena::altura_de_nodo_guardada(I, J, AlturasDeNodos(), como_global(Origen), CarreterasPorBloque);
}

// A point outside the loaded cells gives no sample and so counts as off the road: false does not
// prove natural ground.
bool AMulvoPrimeraEscenaGameMode::SobreLaCarretera(const FMulvoGlobalCoord& P) const
{
	mulvo::escena::MuestraDeTerreno M;
	int32 Nivel = 0;
	return MuestraCargada(P, M, Nivel) && M.Via != mulvo::escena::TerrenoDeVia::Natural;
}

void AMulvoPrimeraEscenaGameMode::ACoordenadaGlobal(const FVector& V, int64& X, int64& Y) const
{
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(V, Origen);
	X = G.XMm;
	Y = G.YMm;
}


void AMulvoPrimeraEscenaGameMode::TextoDeDepuracionDeCelda(FString& Texto, const FMulvoGlobalCoord& P) const
{
	using namespace mulvo::escena;
	MuestraDeTerreno M;
	int32 Nivel = 0;
	// Outside the resident cells there is no sample to describe, so the text says just that.
	if (!MuestraCargada(P, M, Nivel))
	{
		Texto = "fuera de las celdas residentes";
		return;
	}
	const uint8 Via = uint8(M.Via);
	AspectoDeSuelo A;
	superficie_con_tiempo(A, aspecto_de_depuracion(Via, M.Clima), TiempoDelSuelo{CieloActual.Humedad, CieloActual.Nieve, CieloActual.Agua});
	// Chunks are 62,500 mm wide and the division rounds down: 130,000 mm falls in chunk 2 and -1
	// mm in chunk -1, not 0. The cover is rounded to a whole percent, 0.374 giving 37. The
	// sample's height is relative to the origin, which is added back in 64 bits.
	Texto = FString::Printf("chunk (%lld, %lld)  %s  bioma %s  material %s rugosidad %.2f cubierta %d %%  altura del chunk %lld mm  celdas residentes %d  rebases %d  nivel de detalle bajo los pies %d",
		(long long)dividir_hacia_abajo(P.XMm, 62500), (long long)dividir_hacia_abajo(P.YMm, 62500), texto_de_terreno(Via), texto_de_zona_climatica(M.Clima),
		texto_de_material(A.Material), double(A.Rugosidad), int32(std::trunc(double(A.Cubierta) * 100.0 + 0.5)), (long long)(int64(M.Z) + Origen.ZMm),
		NumeroDeCeldasResidentes(), Rebases, Nivel);
}

// Copies every town's axes into one list, counted first so that it is allocated once.
std::vector<mulvo::escena::EjeVia> AMulvoPrimeraEscenaGameMode::EjesGuardados() const
{
	size_t N = 0;
	for (const auto& [Clave, Ejes] : EjesPorPueblo) N += Ejes.size();
	std::vector<EjeVia> R;
	R.reserve(N);
	for (const auto& [Clave, Ejes] : EjesPorPueblo) R.insert(R.end(), Ejes.begin(), Ejes.end());
	return R;
}

// Returns the road axes of the cell's block followed by those of all the towns, which are not
// narrowed to the cell.
std::vector<mulvo::escena::EjeVia> AMulvoPrimeraEscenaGameMode::EjesCercanos(const Celda& C)
{
	using namespace mulvo::escena;
	// The links' axes of the cell's 32 km block, worked out once per block and origin.
	const auto Clave = std::make_tuple(Origen.XMm, Origen.YMm, Origen.ZMm, dividir_hacia_abajo(C.X, 32), dividir_hacia_abajo(C.Y, 32));
	// The origin is part of the key because the axes are stored relative to it. The block is
	// rounded down, so cell 40 is in block 1 and cell -1 in block -1. On a miss,
	// TomarBloqueAdelantado may bring in a block worked out ahead, hence the second search; only
	// if that fails too is it worked out here.
	auto It = EjesDeCarreterasPorBloque.find(Clave);
	if (It == EjesDeCarreterasPorBloque.end())
	{
		TomarBloqueAdelantado(C.X, C.Y);
		It = EjesDeCarreterasPorBloque.find(Clave);
	}
	if (It == EjesDeCarreterasPorBloque.end())
		It = EjesDeCarreterasPorBloque.emplace(Clave, ejes_de_carreteras(carreteras_cercanas(CarreterasPorBloque, C.X, C.Y), como_global(Origen), -mulvo::escena::SinLimite,
			-mulvo::escena::SinLimite, mulvo::escena::SinLimite, mulvo::escena::SinLimite)).first;
	size_t N = It->second.size();
	for (const auto& [Clave, Ejes] : EjesPorPueblo) N += Ejes.size();
	std::vector<EjeVia> R;
	R.reserve(N);
	R.insert(R.end(), It->second.begin(), It->second.end());
	for (const auto& [Clave, Ejes] : EjesPorPueblo) R.insert(R.end(), Ejes.begin(), Ejes.end());
	return R;
}

// One shared list with the towns' axes and their street segments turned into axes. It is never
// altered once made: a change produces a new list, and whoever holds the old one can go on reading
// it.
std::shared_ptr<const std::vector<mulvo::escena::EjeVia>> AMulvoPrimeraEscenaGameMode::EjesConTramos() const
{
	FEjesConTramosHechos& H = EjesConTramosHechos;
	// While neither store has changed version the very same pointer is returned. ViasDeCelda
	// relies on this, as it compares pointers and not contents.
	if (H.Ejes && H.VersionDeEjes == EjesPorPueblo.Version() && H.VersionDeTramos == TramosPorCelda.Version()) return H.Ejes;
	// Sized once: every town's axes and segments together run to many thousands.
	size_t N = 0;
	for (const auto& [Clave, Ejes] : EjesPorPueblo) N += Ejes.size();
	for (const auto& [Clave, Tramos] : TramosPorCelda) N += Tramos.size();
	std::vector<EjeVia> R;
	R.reserve(N);
	for (const auto& [Clave, Ejes] : EjesPorPueblo) R.insert(R.end(), Ejes.begin(), Ejes.end());
	for (const auto& [Clave, Tramos] : TramosPorCelda)
		for (const mulvo::escena::TramoDeCalle& T : Tramos) R.push_back(mulvo::escena::eje_de_tramo_de_calle(T));
	// The list it replaces is freed on a worker, unless a cell build still reads it.
	if (H.Ejes) UE::Tasks::Launch("SoltarEjesConTramos", [Viejos = std::move(H.Ejes)]() mutable { Viejos.reset(); });
	H.Ejes = std::make_shared<const std::vector<mulvo::escena::EjeVia>>(std::move(R));
	H.VersionDeEjes = EjesPorPueblo.Version();
	H.VersionDeTramos = TramosPorCelda.Version();
	return H.Ejes;
}

// The roads a cell needs, kept per cell. A stored answer holds only for the same origin, the same
// year and the same list of town axes; otherwise it is dropped and worked out again.
mulvo::escena::ViasEnCelda AMulvoPrimeraEscenaGameMode::ViasDeCelda(const Celda& C)
{
	using namespace mulvo::escena;
	std::shared_ptr<const std::vector<EjeVia>> Pueblos = EjesConTramos();
	const std::pair<int32, int32> Clave{C.X, C.Y};
	if (const auto Hecha = ViasPorCelda.find(Clave); Hecha != ViasPorCelda.end())
	{
		const ViasEnCelda& H = Hecha->second.Vias;
		if (Hecha->second.Rebases == Rebases && H.Ano == ano_del_dia(Dia) && H.EjesDePueblos == Pueblos) return H;
		ViasPorCelda.erase(Hecha);
	}
	ViasEnCelda V = ViasDeCeldaSinGuardar(C, std::move(Pueblos));
	// The store is emptied at 64 cells, and also when its first entry belongs to another origin.
	// Looking at the first is enough: since this test runs before each insertion, the entries all
	// share one Rebases.
	if (ViasPorCelda.size() >= 64 || (!ViasPorCelda.empty() && ViasPorCelda.begin()->second.Rebases != Rebases)) ViasPorCelda.clear();
	ViasPorCelda[Clave] = FViasDeLaCelda{Rebases, V};
	return V;
}

// Gathers the roads, roadside zones, town axes, year and power line corridors of a cell without
// touching the per-cell store; the zones are still kept per block.
mulvo::escena::ViasEnCelda AMulvoPrimeraEscenaGameMode::ViasDeCeldaSinGuardar(const Celda& C, std::shared_ptr<const std::vector<mulvo::escena::EjeVia>> Pueblos)
{
	using namespace mulvo::escena;
	ViasEnCelda V;
	V.Tramos = carreteras_cercanas(CarreterasPorBloque, C.X, C.Y);
	const auto Clave = std::make_tuple(Origen.XMm, Origen.YMm, Origen.ZMm, dividir_hacia_abajo(C.X, 32), dividir_hacia_abajo(C.Y, 32));
	auto It = ZonasPorBloque.find(Clave);
	if (It == ZonasPorBloque.end())
	{
		TomarBloqueAdelantado(C.X, C.Y);
		It = ZonasPorBloque.find(Clave);
	}
	// The axes are asked for without limits because the zones found are stored for the whole block
	// and serve its other cells too.
	if (It == ZonasPorBloque.end())
		It = ZonasPorBloque.emplace(Clave, zonas_junto_a_carreteras(ejes_de_carreteras(V.Tramos, como_global(Origen), -mulvo::escena::SinLimite, -mulvo::escena::SinLimite, mulvo::escena::SinLimite, mulvo::escena::SinLimite))).first;
	V.EjesDeZonas = It->second;
	V.EjesDePueblos = std::move(Pueblos);
	V.Ano = ano_del_dia(Dia);
	for (const LineaElectrica& L : LineasDeAltaTension(C.X, C.Y).Lineas)
	{
		EjeVia E;
		// The line's ends are global: they are rounded to whole millimetres and then brought to
		// the origin. An end at 5,000,000.6 with the origin at 4,000,000 becomes 1,000,001.
		E.X0 = std::llround(L.X0) - Origen.XMm;
		E.Y0 = std::llround(L.Y0) - Origen.YMm;
		E.X1 = std::llround(L.X1) - Origen.XMm;
		E.Y1 = std::llround(L.Y1) - Origen.YMm;
		E.SemiAncho = int64_t(apoyo_de_linea(L.Tipo).SemiAnchoDeCalle);
		// Class 8 marks a corridor and not a roadway; QuitarObjetosDeLasCalles passes over axes of
		// this class.
		E.Clase = 8;
		V.Corredores.push_back(std::move(E));
	}
	return V;
}

std::vector<mulvo::escena::EjeVia> AMulvoPrimeraEscenaGameMode::EjesDeCelda(const Celda& C, const MallaCelda& Malla)
{
	return mulvo::escena::ejes_de_celda(Malla, ViasDeCelda(C), como_global(Origen));
}

void AMulvoPrimeraEscenaGameMode::RegistrarCalzadasDelMunicipio(uint64 Clave, const mulvo::escena::Municipio& M, const std::vector<mulvo::escena::CalleDeMalla>& Calles,
	const std::vector<mulvo::escena::TramoDeMalla>& Tramos)
{
	// Works out the town's roadways from its streets and pieces, then hands them to the overload
	// that stores them, where all the comparing and rebuilding is done.
	RegistrarCalzadasDelMunicipio(Clave, M, mulvo::escena::calles_de_municipio(CarreterasPorBloque, M.NodoX, M.NodoY, M.Radio, Calles, Tramos, Clave, como_global(Origen)));
}

void AMulvoPrimeraEscenaGameMode::RegistrarCallesDelPueblo(uint64 Clave, const mulvo::escena::Municipio& M, const mulvo::escena::MallaMunicipio& Malla)
{
	RegistrarCalzadasDelMunicipio(Clave, M, Malla.Calles, Malla.Tramos);
}

// Stores a town's roadways and renews what depends on them: objects standing on the streets are
// removed, and nearby cells are rebuilt only if the streets really changed.
void AMulvoPrimeraEscenaGameMode::RegistrarCalzadasDelMunicipio(uint64 Clave, const mulvo::escena::Municipio& M, mulvo::escena::CallesDeMunicipio Calles)
{
	using namespace mulvo::escena;
	// The node is in kilometres, so a factor of 1,000,000 gives millimetres, then made relative to
	// the origin. The radius counts hundreds of metres and gets 300 m more: 12 gives 1,500,000 mm,
	// or 1.5 km.
	const int64 Cx = M.NodoX * 1000000 - Origen.XMm, Cy = M.NodoY * 1000000 - Origen.YMm;
	const int64 R = M.Radio * 100000 + 300000;
	std::vector<EjeVia> Ejes = std::move(Calles.Ejes);
	std::vector<TramoDeCalle> Segmentos = std::move(Calles.Tramos);
	// A town's streets run to thousands of pieces: the lists left over (these, when the town is
	// unchanged, else the ones they replace) are freed on a worker.
	const auto Soltar = [&Ejes, &Segmentos]() {
		UE::Tasks::Launch("SoltarCalles", [E = std::move(Ejes), T = std::move(Segmentos)]() mutable {
			std::vector<EjeVia>().swap(E);
			std::vector<TramoDeCalle>().swap(T);
		});
	};
	// An unchanged town keeps its cells.
	const auto Antes = EjesPorPueblo.find(Clave);
	const auto TramosAntes = TramosPorCelda.find(Clave);
	// The sizes are compared before std::equal, which would otherwise read past the end of a
	// shorter stored list.
	if (Antes != EjesPorPueblo.end() && TramosAntes != TramosPorCelda.end() && Antes->second.size() == Ejes.size() && TramosAntes->second == Segmentos &&
		std::equal(Ejes.begin(), Ejes.end(), Antes->second.begin(),
			[](const EjeVia& A, const EjeVia& B) { return A.X0 == B.X0 && A.Y0 == B.Y0 && A.X1 == B.X1 && A.Y1 == B.Y1; }))
		return Soltar();
	// The same streets registered again under the same origin: the cells built since have them (an
	// origin move forgets every signature, its cells being built without any street). A town's first
	// streets that are none change no ground either.
	const uint64 Firma = firma_de_calles({}, Segmentos, como_global(Origen));
	const bool bIguales = FirmasDeCalles.count(Clave) ? FirmasDeCalles[Clave] == Firma : Ejes.empty() && Segmentos.empty();
	FirmasDeCalles[Clave] = Firma;
	// Lent to the builds ahead of the mesh, the same streets are in the cells built with them since.
	std::set<uint64> ConEllas;
	if (const auto It = CallesPrestadas.find(Clave); It != CallesPrestadas.end())
	{
		// The cells built with the lent streets are spared only if those were these same streets.
		// The loan ends in either case.
		if (It->second.Firma == Firma) ConEllas = std::move(It->second.Celdas);
		CallesPrestadas.erase(It);
	}
	// The swap stores the new lists and leaves the old ones in the local variables, which is what
	// Soltar then frees.
	std::swap(EjesPorPueblo[Clave], Ejes);
	std::swap(TramosPorCelda[Clave], Segmentos);
	Soltar();
	{
		MULVO_ETAPA("municipios.calles.objetos");
		// Comes after the swap, because it reads the axes through EjesConTramos and has to see the
		// new streets.
		QuitarObjetosDeLasCalles();
	}
	MULVO_ETAPA("municipios.calles.descarga");
	if (!bIguales) RehacerCeldasCerca(Cx, Cy, R, &ConEllas);
}

void AMulvoPrimeraEscenaGameMode::QuitarObjetosDeLasCalles()
{
	using namespace mulvo::escena;
	// Rocks, shrubs and trees only (kinds 6 to 8), at their mm points.
	struct FCandidato
	{
		AMulvoObjetoMundo* Objeto;
		double X, Y;
	};
	std::vector<FCandidato> Candidatos;
	// The box starts inside out, so the first object sets all four sides.
	double X0 = 1.0e300, Y0 = 1.0e300, X1 = -1.0e300, Y1 = -1.0e300;
	for (AMulvoObjetoMundo* O : Entorno)
	{
		uint8 Tipo = 0;
		if (!O || !TipoDeObjeto(O, Tipo) || Tipo < 6 || Tipo > 8) continue;
		const FVector L = O->GetActorLocation();
		// Centimetres to whole millimetres, the unit of the axes.
		const double X = std::trunc(L.X * 10.0), Y = std::trunc(L.Y * 10.0);
		Candidatos.push_back({O, X, Y});
		X0 = std::min(X0, X), Y0 = std::min(Y0, Y), X1 = std::max(X1, X), Y1 = std::max(Y1, Y);
	}
	if (Candidatos.empty()) return;
	// Only the axes whose reach (a box around the segment, 1 mm wider than the distance
	// tested) meets an object's point can take one; the exact distance decides.
	struct FAlcance
	{
		const EjeVia* Eje;
		double X0, Y0, X1, Y1;
	};
	const std::shared_ptr<const std::vector<EjeVia>> Ejes = EjesConTramos();
	std::vector<FAlcance> Alcances;
	for (const EjeVia& E : *Ejes)
	{
		if (E.Clase == 8) continue;
		// An object goes when it is less than 3 m from the road's edge: with a half width of 3,500
		// mm the limit is 6,500 from the axis, and the box takes 6,501. Axes whose box misses the
		// one around all the objects are left out.
		const double M = double(E.SemiAncho) + 3001.0;
		const FAlcance A{&E, double(std::min(E.X0, E.X1)) - M, double(std::min(E.Y0, E.Y1)) - M, double(std::max(E.X0, E.X1)) + M,
			double(std::max(E.Y0, E.Y1)) + M};
		if (A.X1 >= X0 && A.X0 <= X1 && A.Y1 >= Y0 && A.Y0 <= Y1) Alcances.push_back(A);
	}
	std::vector<AMulvoObjetoMundo*> Quitar;
	for (const FCandidato& C : Candidatos)
		for (const FAlcance& A : Alcances)
		{
			if (C.X < A.X0 || C.X > A.X1 || C.Y < A.Y0 || C.Y > A.Y1) continue;
			double T = 0.0;
			if (distancia_al_eje(*A.Eje, C.X, C.Y, T) < double(A.Eje->SemiAncho) + 3000.0)
			{
				Quitar.push_back(C.Objeto);
				// One axis is enough. Going on could list the same object twice, and it would then
				// be destroyed twice.
				break;
			}
		}
	for (AMulvoObjetoMundo* O : Quitar)
	{
		// Taken out of both lists before it is destroyed, so neither keeps a pointer to it. This
		// waits until the search is over because the first loop walks Entorno.
		Entorno.Remove(O);
		Objetos.Remove(O);
		O->Destroy();
	}
}

// The roads around a town, in centimetres from its centre: an end 25,000 mm east of it comes out
// as 2,500. The box is the same one used when its streets are registered.
std::vector<mulvo::escena::ViaQueCruza> AMulvoPrimeraEscenaGameMode::ViasQueCruzan(const mulvo::escena::Municipio& M)
{
	using namespace mulvo::escena;
	const int64 Cx = M.NodoX * 1000000 - Origen.XMm, Cy = M.NodoY * 1000000 - Origen.YMm;
	const int64 R = M.Radio * 100000 + 300000;
	std::vector<ViaQueCruza> Vias;
	for (const EjeVia& E : ejes_de_carreteras(carreteras_cercanas(CarreterasPorBloque, M.NodoX, M.NodoY), como_global(Origen), Cx - R, Cy - R, Cx + R, Cy + R))
		Vias.push_back(ViaQueCruza{float(double(E.X0 - Cx) * 0.1), float(double(E.Y0 - Cy) * 0.1), float(double(E.X1 - Cx) * 0.1), float(double(E.Y1 - Cy) * 0.1),
			float(double(E.SemiAncho) * 0.1), 1});
	return Vias;
}

// For a single point: the list of ignored actors is made, if needed, and thrown away.
float AMulvoPrimeraEscenaGameMode::AlturaDelSuelo(const FVector& P) const
{
	std::optional<FCollisionQueryParams> Propios;
	return AlturaDelSuelo(P, Propios);
}

// Looks for the ground 50 m up and down from the point and returns the point's own height when
// there is none. Propios is filled at the first need and belongs to the caller, who can pass it
// again for more points and save building it each time.
float AMulvoPrimeraEscenaGameMode::AlturaDelSuelo(const FVector& P, std::optional<FCollisionQueryParams>& Propios) const
{
	UWorld* W = GetWorld();
	if (!W) return float(P.Z);
	static const FName Etiqueta("MulvoSuelo");
	const FVector Arriba(P.X, P.Y, P.Z + 5000.0), Abajo(P.X, P.Y, P.Z - 5000.0);
	FHitResult Golpe;
	// The terrain's own actor is asked first, which usually settles it without the general traces.
	if (float Z = 0.f; AlturaDelTerreno(P, Z)) return Z;
	if (!Propios)
	{
		// Nothing at all below the point (away from what is loaded): nothing either with the game's own
		// actors left out, and their long list is not made.
		if (!W->LineTraceSingleByChannel(Golpe, Arriba, Abajo, ECollisionChannel::WorldStatic, FCollisionQueryParams(Etiqueta, false))) return float(P.Z);
		Propios.emplace(Etiqueta, false);
		for (AActor* A : ActoresPropios()) Propios->AddIgnoredActor(A);
		// Nor the player's own car: its vehicle box blocks every channel.
		if (const AMulvoPlayerController* PC = ControladorDelJugador()) Propios->AddIgnoredActor(PC->CocheDelJugador());
	}
	if (W->LineTraceSingleByChannel(Golpe, Arriba, Abajo, ECollisionChannel::WorldStatic, *Propios)) return float(Golpe.ImpactPoint.Z);
	return float(P.Z);
}

// Tells at what height to put the centre of an arriving capsule of half height Mitad, or nothing
// if he should stay where he is. With the centre at 100 and Mitad 90 the feet are at 10: a floor
// at 40 gives 40 + 90 + 2 = 132, and one at 5 gives nothing.
std::optional<double> AMulvoPrimeraEscenaGameMode::AlturaDeLlegada(const FVector& L, double Mitad, const AActor* Peon)
{
	UWorld* W = GetWorld();
	if (!W || !ActorDelTerreno()) return std::nullopt;
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(L, Origen);
	const double Suelo = double(AlturaDelTerreno(double(P.XMm), double(P.YMm)));
	const double Pies = L.Z - Mitad;
	FCollisionQueryParams Params(FName("MulvoLlegada"), false, Peon);
	if (const AMulvoPlayerController* PC = ControladorDelJugador()) Params.AddIgnoredActor(PC->CocheDelJugador());
	FHitResult Golpe;
	// The first floor under the centre: below the feet he stands where he is; above them it cuts the capsule.
	if (W->LineTraceSingleByChannel(Golpe, L, FVector(L.X, L.Y, std::min(Pies, Suelo) - 10000.0), ECollisionChannel::WorldStatic, Params))
		return Golpe.ImpactPoint.Z > Pies ? std::optional<double>(Golpe.ImpactPoint.Z + Mitad + 2.0) : std::nullopt;
	// Nothing under him: he is under the ground, or its collision is not there. The surface is the ground, or a
	// road deck or floor at most 3 m over it (not a roof).
	double Superficie = Suelo;
	// Starting only 3 m over the ground keeps a roof above that from being taken as the floor. The
	// higher of ground and hit wins.
	if (W->LineTraceSingleByChannel(Golpe, FVector(L.X, L.Y, Suelo + 300.0), FVector(L.X, L.Y, Suelo - 100.0), ECollisionChannel::WorldStatic, Params))
		Superficie = std::max(Superficie, Golpe.ImpactPoint.Z);
	// Feet at or over the surface need no lift, even if no collision was found under them.
	if (Pies >= Superficie) return std::nullopt;
	return Superficie + Mitad + 2.0;
}

// Traces against the terrain actor alone, so buildings and cars cannot get in the way. On false,
// Altura is left untouched.
bool AMulvoPrimeraEscenaGameMode::AlturaDelTerreno(const FVector& P, float& Altura) const
{
	AActor* Suelo = ActorDelTerreno();
	if (!Suelo) return false;
	static const FName Etiqueta("MulvoSuelo");
	FHitResult Golpe;
	const FCollisionQueryParams Solo(Etiqueta, false);
	if (!Suelo->ActorLineTraceSingle(Golpe, FVector(P.X, P.Y, P.Z + 5000.0), FVector(P.X, P.Y, P.Z - 5000.0), ECollisionChannel::WorldStatic, Solo))
		return false;
	Altura = float(Golpe.ImpactPoint.Z);
	return true;
}

// The site record of the cell's block, made at the centre of the block: cell 40 is in block 1,
// whose centre is at 32,000,000 + 16,000,000 mm. These are global positions, so the key needs no
// origin. The reference leads into the store and is good only while that entry stays there.
const mulvo::escena::RegistroDeSitio& AMulvoPrimeraEscenaGameMode::RegistroDelBloque(int64 CeldaX, int64 CeldaY)
{
	using mulvo::escena::dividir_hacia_abajo;
	const Bloque B{dividir_hacia_abajo(CeldaX, 32), dividir_hacia_abajo(CeldaY, 32)};
	auto It = SitiosPorBloque.find(B);
	if (It == SitiosPorBloque.end())
	{
		TomarBloqueAdelantado(CeldaX, CeldaY);
		It = SitiosPorBloque.find(B);
	}
	if (It == SitiosPorBloque.end())
		It = SitiosPorBloque.emplace(B, mulvo::escena::registro_de_sitio(double(B.first * 32000000 + 16000000), double(B.second * 32000000 + 16000000))).first;
	return It->second;
}

