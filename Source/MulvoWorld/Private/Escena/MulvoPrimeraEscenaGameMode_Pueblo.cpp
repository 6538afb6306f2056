// The home village's places and services: the houses and objects as places, the square, the
// open ground, the waste container and the bus stop (each placed once and kept), the street
// layout, the places dump, the street clearing, and the village as a municipality with its plan.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Urbanismo/MulvoUrbanismo.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Escena/coordenada_del_modelo.h"
#include "Escena/sitios_de_servicios.h"
#include "Aldea/ensanche.h"
#include "Celdas/reglas_de_la_escena.h"
#include "Aldea/sitios_de_los_edificios.h"
#include "Framework/World.h"
#include "Aldea/obra_del_pueblo.h"
#include "Vida/objetos_del_curso.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/LineaDeOrdenes.h"
#include "Platform/Paths.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/peajes.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Vida/MulvoVida.h"
#include "Geo/splitmix.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/calles_del_pueblo.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 57.29577951308232;

	bool EsDelTipo(const AMulvoObjetoMundo* O, EMulvoObjetoTipo T) { return O && !O->IsPendingKill() && O->Tipo == uint8(T); }

	// The bounds of every mesh of the object, in the world.
	FBox LimitesDelObjeto(const AMulvoObjetoMundo* O)
	{
		FBox B;
		TArray<UProceduralMeshComponent*> Mallas;
		O->GetComponents(Mallas);
		for (const UProceduralMeshComponent* M : Mallas)
		{
			const FBox L = M->LimitesLocales();
			if (L.IsValid) B += L.TransformBy(M->GetComponentTransform());
		}
		return B;
	}

	FVector CentroDeCaja(const SitioDelPueblo& S) { return FVector(double(S.X0 + S.X1) * 0.05, double(S.Y0 + S.Y1) * 0.05, 0.0); }
}

void AMulvoPrimeraEscenaGameMode::SitioCuadrado(int32 Clase, double Cx, double Cy, double S, std::vector<SitioDelPueblo>& Sitios,
	TArray<TWeakObjectPtr<AActor>>& Actores)
{
	SitioDelPueblo P;
	P.Clase = uint8(Clase);
	P.Edificio = 0;
	const int64 X = int64(Cx * 10.0), Y = int64(Cy * 10.0), M = int64(S * 10.0);
	P.X0 = X - M, P.Y0 = Y - M, P.X1 = X + M, P.Y1 = Y + M;
	P.Puerta = P.Entrada = PuntoDelPueblo{X, Y};
	Sitios.push_back(std::move(P));
	Actores.Add(TWeakObjectPtr<AActor>());
}

void AMulvoPrimeraEscenaGameMode::SitioDeEdificio(AMulvoCasa* Edificio, uint8 bEsNegocio, std::vector<SitioDelPueblo>& Sitios,
	TArray<TWeakObjectPtr<AActor>>& Actores) const
{
	if (!Edificio) return;
	const double W = Edificio->Ancho, D = Edificio->Fondo, F = Edificio->FinDeEscalera;
	const FTransform T = Edificio->GetRootComponent() ? Edificio->GetRootComponent()->GetComponentTransform() : FTransform();
	SitioDelPueblo S = sitio_girado(0, T, -W / 2 - 60, F + 10, -D / 2 - 60, D / 2 + 60, FVector(F + 150, 0, 0), FVector(W / 2, 0, 0));
	S.Edificio = 1;
	S.Viviendas = 1 - int32(bEsNegocio != 0);
	S.PlazasPorVivienda = 5;
	S.DiaDeEstreno = Edificio->DiaDeObra;
	for (const double X : {F - 10, W / 2 + 100, W / 2 + 20, W / 2 - 110})
	{
		const FVector P = T.TransformPosition(FVector(X, 0, 0));
		S.CaminoDeEntrada.push_back(PuntoDelPueblo{int64(P.X * 10.0), int64(P.Y * 10.0)});
	}
	Sitios.push_back(std::move(S));
	Actores.Add(bEsNegocio ? TWeakObjectPtr<AActor>() : TWeakObjectPtr<AActor>(Edificio));
}

std::string AMulvoPrimeraEscenaGameMode::VolcadoDeLugares(int64 EntradaX, int64 EntradaY, const std::vector<SitioDelPueblo>& Sitios)
{
	std::string T = "arranque " + std::to_string(EntradaX) + " " + std::to_string(EntradaY) + "\n";
	for (const SitioDelPueblo& S : Sitios) T += linea_de_lugar(S) + "\n";
	return T;
}

void AMulvoPrimeraEscenaGameMode::MontarServiciosDelPueblo()
{
	UWorld* W = GetWorld();
	if (!W || !Vida || !Casa || !Escena) return;

	PonerCasetaDeVentas();

	// The houses: the player's first (no dwelling offered), then the neighbours'.
	std::vector<SitioDelPueblo> Sitios;
	TArray<TWeakObjectPtr<AActor>> Actores;
	SitioDeEdificio(Casa, 1, Sitios, Actores);
	for (AMulvoCasa* C : CasasVecinas) SitioDeEdificio(C, 0, Sitios, Actores);
	SitiosDeLosEdificios(Sitios, Actores);

	// The square: by the fountain, else beyond the foot of the house's stair.
	FVector Plaza;
	const int32 Fuente = Entorno.IndexOfByPredicate([](const AMulvoObjetoMundo* O) { return EsDelTipo(O, EMulvoObjetoTipo::Fuente); });
	if (Fuente != INDEX_NONE)
		Plaza = Entorno[Fuente]->GetActorLocation();
	else
		Plaza = Casa->GetActorTransform().TransformPosition(FVector(double(Casa->FinDeEscalera) + 1500.0, 0.0, 0.0));
	Plaza += FVector(350.0, 350.0, 0.0);
	SitioCuadrado(4, Plaza.X, Plaza.Y, 500.0, Sitios, Actores);
	FBox Cultivos;
	for (const AMulvoObjetoMundo* O : Entorno)
		if (EsDelTipo(O, EMulvoObjetoTipo::Cultivo)) Cultivos += O->GetActorLocation();
	if (Cultivos.IsValid) SitioCuadrado(5, Cultivos.GetCenter().X, Cultivos.GetCenter().Y, 400.0, Sitios, Actores);

	// Open ground: the first of six spots around the house clear of every place and road.
	for (const FVector& Local : {FVector(-7000, 0, 0), FVector(0, 7500, 0), FVector(0, -8000, 0), FVector(-6500, 6500, 0), FVector(-6500, -6500, 0),
			 FVector(9000, 9000, 0)})
	{
		const FVector P = Casa->GetActorTransform().TransformPosition(Local);
		const double Mx = P.X * 10.0, My = P.Y * 10.0;
		const bool bSitioLibre = std::none_of(Sitios.begin(), Sitios.end(), [&](const SitioDelPueblo& S) {
			return Mx - 15000.0 <= double(S.X1) && Mx + 15000.0 >= double(S.X0) && My - 15000.0 <= double(S.Y1) && My + 15000.0 >= double(S.Y0);
		});
		bool bLibre = bSitioLibre;
		for (int32 I = -1; I <= 1 && bLibre; ++I)
			for (int32 J = -1; J <= 1 && bLibre; ++J)
				for (const EjeVia& E : EjesDelPueblo)
				{
					if (E.Clase == 8) continue;
					double T = 0.0;
					if (distancia_al_eje(E, Mx + 15000.0 * I, My + 15000.0 * J, T) < double(E.SemiAncho) + 3000.0)
					{
						bLibre = false;
						break;
					}
				}
		if (!bLibre) continue;
		SitioCuadrado(6, P.X, P.Y, 1500.0, Sitios, Actores);
		break;
	}

	// The waste container, once: the first free spot of two rings around the square.
	if (!ContenedorDelPueblo.IsValid())
		for (int32 I = 0; I < 16; ++I)
		{
			const double A = double(I % 8) * 45.0 + double(I / 8) * 22.5, R = 900.0 + double(I / 8) * 300.0;
			FVector P = Plaza + FVector(R * std::cos(A / Grados), R * std::sin(A / Grados), 0.0);
			if (!sitio_libre(Sitios, EjesDelPueblo, P.X, P.Y, 250.0)) continue;
			P.Z = AlturaDelSuelo(P);
			if (AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(0.0, A, 0.0), EMulvoObjetoTipo::Contenedor, "Contenedor de basura", 0,
					"El contenedor del pueblo. Cada noche alguien de cada casa baja la bolsa.", 9))
			{
				Entorno.Add(O);
				Objetos.Add(O);
				ContenedorDelPueblo = O;
			}
			break;
		}

	// The bus stop, once, facing the road nearest the square when it is within 250 m.
	if (!ParadaDelPueblo.IsValid() && !EjesDelPueblo.empty())
	{
		const double Sx = Plaza.X * 10.0, Sy = Plaza.Y * 10.0;
		double Mejor = 0.0, Fx = 0.0, Fy = 0.0, Medio = 0.0;
		bool bHay = false;
		for (const EjeVia& E : EjesDelPueblo)
		{
			ProyeccionEnSegmento Pie;
			proyectar_en_segmento(Pie, E.X0, E.Y0, E.X1, E.Y1, std::llround(Sx), std::llround(Sy));
			if (bHay && Pie.D2 >= Mejor) continue;
			bHay = true;
			Mejor = Pie.D2;
			Fx = double(E.X0) + double(E.X1 - E.X0) * Pie.T;
			Fy = double(E.Y0) + double(E.Y1 - E.Y0) * Pie.T;
			Medio = double(E.SemiAncho);
		}
		const double L = std::hypot(Sx - Fx, Sy - Fy);
		if (bHay && Mejor < 6.25e10 && L > 0.0)
		{
			const double Ux = (Sx - Fx) / L, Uy = (Sy - Fy) / L, Fuera = Medio * 0.1 + 350.0;
			FVector P(Fx * 0.1 + Fuera * Ux, Fy * 0.1 + Fuera * Uy, 0.0);
			P.Z = AlturaDelSuelo(P);
			if (AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(0.0, std::atan2(-Uy, -Ux) * Grados, 0.0), EMulvoObjetoTipo::ParadaAutobus,
					"Parada del autobus", 0,
					"Autobus de linea a la ciudad: sale a las 7:45 y vuelve a las 18:20. Por aqui llegan los obreros y los turistas.", 9))
			{
				Entorno.Add(O);
				Objetos.Add(O);
				ParadaDelAutobus() = O;
			}
		}
	}

	// The places of the services.
	if (AActor* C = ContenedorDelPueblo.Get())
	{
		const FTransform T = C->GetActorTransform();
		const FVector Local = T.InverseTransformPosition(Plaza);
		Sitios.push_back(sitio_girado(7, T, -70, 70, -42, 42, FVector(0, 0, 0), FVector(Local.X >= 0 ? 150 : -150, 0, 0)));
		Actores.Add(TWeakObjectPtr<AActor>());
	}
	if (AActor* P = ParadaDelPueblo.Get())
	{
		const FVector Delante = P->GetActorTransform().TransformPosition(FVector(110, 0, 0));
		SitioCuadrado(8, Delante.X, Delante.Y, 220.0, Sitios, Actores);
	}
	if (AActor* C = CasetaDeVentas.Get())
	{
		Sitios.push_back(sitio_girado(10, C->GetActorTransform(), -255, 255, -155, 155, FVector(255, 0, 0), FVector(400, 0, 0)));
		Actores.Add(TWeakObjectPtr<AActor>());
	}
	// The objects one walks round.
	for (const AMulvoObjetoMundo* O : Objetos)
	{
		using ET = EMulvoObjetoTipo;
		if (!O || O->IsPendingKill()) continue;
		const ET T = ET(O->Tipo);
		if (T != ET::Buzon && T != ET::Pozo && T != ET::Lena && T != ET::Cabina && T != ET::Cartel && T != ET::Poste && T != ET::Cobertizo &&
			T != ET::Fuente && T != ET::ParadaAutobus)
			continue;
		const FBox B = LimitesDelObjeto(O);
		if (!B.IsValid) continue;
		if (T == ET::ParadaAutobus)
		{
			const FVector C = O->GetActorLocation();
			Sitios.push_back(sitio_girado(9, O->GetActorTransform(), -72, 22, -165, 200, O->GetActorTransform().InverseTransformPosition(C),
				O->GetActorTransform().InverseTransformPosition(C)));
		}
		else
		{
			SitioDelPueblo S;
			S.Clase = 9;
			S.Edificio = 0;
			S.X0 = int64(B.Min.X * 10.0), S.Y0 = int64(B.Min.Y * 10.0), S.X1 = int64(B.Max.X * 10.0), S.Y1 = int64(B.Max.Y * 10.0);
			S.Puerta = S.Entrada = PuntoDelPueblo{(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2};
			Sitios.push_back(std::move(S));
		}
		Actores.Add(TWeakObjectPtr<AActor>());
	}

	// The roads within 1.6 km of the house.
	const FVector Hogar = Casa->GetActorLocation();
	const int64 Hx = int64(Hogar.X * 10.0), Hy = int64(Hogar.Y * 10.0);
	const auto celda = [](int64 V) { return V >= 0 ? V / 1000000 : -((-V + 999999) / 1000000); };
	const std::vector<EjeVia> Carreteras = ejes_de_carreteras(carreteras_cercanas(CarreterasPorBloque, celda(Escena->Inicio.X), celda(Escena->Inicio.Y)),
		como_global(Origen), Hx - 1600000, Hy - 1600000, Hx + 1600000, Hy + 1600000);

	PlanearEnsanche(Sitios);
	AvanzarEnsanche();
	MontarConcesionario(Sitios, Actores);
	MontarBarDelPueblo(Sitios, Actores);
	if (EnsancheDelPueblo())
	{
		std::vector<SitioDelPueblo> DelEnsanche;
		sitios_de_los_edificios(DelEnsanche, *EnsancheDelPueblo(), Dia);
		for (SitioDelPueblo& S : DelEnsanche)
		{
			Sitios.push_back(std::move(S));
			Actores.Add(TWeakObjectPtr<AActor>());
		}
	}

	// The village entrance: 60 m from the bus stop towards the square, else the square.
	const auto Parada = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 8; });
	const auto Cuadro = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 4; });
	const FVector CentroDePlaza = CentroDeCaja(*Cuadro);
	int64 Entrada[2] = {int64(CentroDePlaza.X * 10.0), int64(CentroDePlaza.Y * 10.0)};
	if (Parada != Sitios.end())
	{
		const FVector A = CentroDeCaja(*Parada);
		const FVector D = CentroDePlaza - A;
		const double L = std::hypot(D.X, D.Y);
		const FVector P = L > 0.0 ? A + D * (600.0 / L) : A;
		Entrada[0] = int64(P.X * 10.0), Entrada[1] = int64(P.Y * 10.0);
	}

	// The village's streets as works from day 1, the extension's street among them once it is planned.
	std::vector<ObraDeCalle> Planeadas;
	if (EnsancheDelPueblo() && EnsancheDelPueblo()->Hallado && EnsancheDelPueblo()->DiaDeInicio >= 0)
		Planeadas.push_back(calle_del_ensanche(*EnsancheDelPueblo()));
	auto Calles = std::make_shared<PlanDeCalles>(colocar_objetos_del_pueblo(Sitios, Entrada, 1, Planeadas, Carreteras));
	const bool bEnlazada = enlazar_con_la_red(*Calles, Carreteras, Sitios);
	// The grown village gets its roundabout where the extension's street joins the others.
	if (!Planeadas.empty()) planear_glorieta_del_pueblo(*Calles, Planeadas.front());
	// Once the extension counts as inhabited, the start of its street is marked for what goes there from that day.
	if (EnsancheDelPueblo() && EnsancheDelPueblo()->DiaDePoblado >= 0)
		Calles->Marcas.push_back({EnsancheDelPueblo()->SitioX, EnsancheDelPueblo()->SitioY, 4000, 12000, EnsancheDelPueblo()->DiaDePoblado});
	CallesDelPueblo() = Calles;
	if (Urbanismo) Urbanismo->Preparar(*Calles, Sitios, Origen);
	{
		int32 Dias = 0;
		for (const ObraDeCalle& O : Calles->Obras) Dias += O.DiasDeObra;
		UE_LOG(LogMulvo, Display, "[MulvoVida] Obras de calles: %d obras, %d dias, enlazada %d", int32(Calles->Obras.size()), Dias, int32(bEnlazada));
	}

	if (FLineaDeOrdenes::TieneInterruptor("MulvoVolcarLugares"))
		FEscrituraDurable::EscribirTexto(FPaths::Combine(FPaths::ProjectSavedDir(), "lugares.txt"), FString(VolcadoDeLugares(Entrada[0], Entrada[1], Sitios)));

	// Rocks, shrubs, trees and stakes on the streets, the extension's plots and the dealership's go;
	// the allotment gives way to the streets' carriageway and pavement.
	std::vector<EjeVia> DeLasCalles = ejes_de_las_obras(Calles->Obras);
	ejes_de_los_sitios_del_ensanche(DeLasCalles, Sitios);
	// A built roundabout's ring and island, as a short axis as wide as the ring and a metre more.
	for (const GlorietaDelPlan& G : Calles->Glorietas)
		if (G.Dia <= Dia)
		{
			EjeVia E;
			E.X0 = G.X - 1, E.Y0 = G.Y, E.X1 = G.X + 1, E.Y1 = G.Y;
			E.SemiAncho = G.RadioExterior + 1000;
			E.Clase = 3;
			DeLasCalles.push_back(E);
		}
	TArray<AMulvoObjetoMundo*> Quitar;
	for (AMulvoObjetoMundo* O : Entorno)
	{
		using ET = EMulvoObjetoTipo;
		if (!O || O->IsPendingKill()) continue;
		const FVector L = O->GetActorLocation();
		if (O->Tipo == uint8(ET::Cultivo))
		{
			if (sobre_una_via(DeLasCalles, int64(L.X * 10.0), int64(L.Y * 10.0), HolguraDelHuerto)) Quitar.Add(O);
			continue;
		}
		if (O->Tipo != uint8(ET::Roca) && O->Tipo != uint8(ET::Arbusto) && O->Tipo != uint8(ET::Arbol) && O->Tipo != uint8(ET::Jalon)) continue;
		if (junto_a_una_via(DeLasCalles, int64(L.X * 10.0), int64(L.Y * 10.0))) Quitar.Add(O);
	}
	for (AMulvoObjetoMundo* O : Quitar)
	{
		Entorno.Remove(O);
		Objetos.Remove(O);
		O->Destroy();
	}

	// The vegetation keeps clear of the streets and the ground takes the access road and the street
	// works; the street dressing takes the layout once the street actor lays out its own works.
	if (Vegetacion) Vegetacion->PonerSitios(DeLasCalles);
	RegistrarCaminosDelPueblo(Carreteras);
	CallesTerminadas() = calles_terminadas(Calles->Obras, Dia, HoraDelDia);

	MarcarElPueblo(Sitios);
	Negocios = Sitios;
	// The day's population: built on a worker, taken over by village life in the next frames.
	std::vector<int32> Entregas;
	if (Obra) Entregas = filas_por_grupo(*Obra, Dia);
	// The traffic drives the roads and the village's own access road, registered above as one of
	// them: the cars that leave the village by it give way where it meets the main road.
	std::vector<EjeVia> DelTrafico = Carreteras;
	if (EjeVia Acceso; acceso_marcado_a_la_red(*Calles, Carreteras, Acceso))
	{
		Acceso.Clave = mulvo::escena::geo::splitmix64(uint64_t(Acceso.X0) ^ 0x9e7b10u);
		DelTrafico.push_back(Acceso);
	}
	Vida->PoblarPueblo(Sitios, Actores, DelTrafico, Origen, Hx, Hy, Dia, Semilla ^ 0x51da, Entregas, obras_en_marcha(Calles->Obras, Dia),
		obras_en_curso(Calles->Obras, Dia, true), SemillaDelCurso ? &RegistroDelCurso : nullptr);
	MontarCartelDeLaObra(Sitios);
}

void AMulvoPrimeraEscenaGameMode::MarcarElPueblo(const std::vector<SitioDelPueblo>& Sitios)
{
	if (Sitios.empty() || !ObrasDeCalle) return;
	DefinirAldea(Sitios);
}

void AMulvoPrimeraEscenaGameMode::DefinirAldea(const std::vector<SitioDelPueblo>& Sitios)
{
	if (Sitios.empty() || !ObrasDeCalle) return;
	const auto Cuadro = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 4; });
	const SitioDelPueblo& Centro = Cuadro != Sitios.end() ? *Cuadro : Sitios.front();
	const double Cx = double(Centro.X0 + Centro.X1) * 0.5, Cy = double(Centro.Y0 + Centro.Y1) * 0.5;
	double R = 0.0;
	for (const SitioDelPueblo& S : Sitios)
		for (const double X : {double(S.X0), double(S.X1)})
			for (const double Y : {double(S.Y0), double(S.Y1)}) R = std::max(R, std::hypot(X - Cx, Y - Cy));
	const int64 V = R < 60000.0 ? int64(R) + 20000 : 80000;

	// The squares the village's plots keep clear of: every place and points along the streets, global mm.
	std::vector<CuadroDeExclusion> Circulos;
	for (const SitioDelPueblo& S : Sitios)
		Circulos.push_back({(S.X0 + S.X1) / 2 + Origen.XMm, (S.Y0 + S.Y1) / 2 + Origen.YMm, std::max(S.X1 - S.X0, S.Y1 - S.Y0) / 2 + 10000});
	for (const ObraDeCalle& T : ObrasDeCalle->Obras)
	{
		const double Dx = double(T.BX - T.AX), Dy = double(T.BY - T.AY);
		const int64 N = std::max<int64>(1, int64(std::hypot(Dx, Dy) * 0.00004));
		for (int64 I = 0; I <= N; ++I)
			Circulos.push_back({T.AX + std::llround(Dx * double(I) / double(N)) + Origen.XMm, T.AY + std::llround(Dy * double(I) / double(N)) + Origen.YMm, 20000});
	}

	const bool bCambio = !AldeaDelJugador || RadioDelPueblo < V || Circulos.size() != CirculosDelPueblo.size() ||
		int32(CirculosDeLaVia().size()) != CirculosDeLaViaVistos();
	if (!bCambio) return;
	RadioDelPueblo = std::max(RadioDelPueblo, V);
	CirculosDelPueblo = std::move(Circulos);
	CirculosDeLaViaVistos() = int32(CirculosDeLaVia().size());
	AldeaDelJugador = marca_de_lugar(int64(Cx) + Origen.XMm, int64(Cy) + Origen.YMm, RadioDelPueblo, RegistroDelCurso.semilla, "El pueblo");
	std::vector<CuadroDeExclusion> Exclusiones;
	for (const Claro& C : CirculosDeLaVia()) Exclusiones.push_back({C.X, C.Y, C.Radio});
	Exclusiones.insert(Exclusiones.end(), CirculosDelPueblo.begin(), CirculosDelPueblo.end());
	PlanDelPueblo() = plan_municipal_de(*AldeaDelJugador, Exclusiones);
	MesDeLaAldeaVista() = -1;
}

bool AMulvoPrimeraEscenaGameMode::IrALaParada()
{
	AActor* Parada = ParadaDelPueblo.Get();
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Parada || !Peon) return false;
	const FRotator R = Parada->GetActorRotation();
	const FVector P = Parada->GetActorLocation() - R.Vector() * 350.0 + FVector(0.0, 0.0, 120.0);
	Peon->TeleportTo(P, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-5.0, R.Yaw - 40.0, 0.0));
	return true;
}
