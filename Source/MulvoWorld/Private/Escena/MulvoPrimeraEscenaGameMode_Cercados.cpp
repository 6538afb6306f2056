// The fences of the farmland around the home: the parcel boundaries, kept while nothing they
// depend on changes, built into the one fences actor, with viewpoints of fences and gates.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCercados.h"
#include "Calendario/reloj.h"
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Campo/cercados_y_puertas.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Celdas/mallas_de_celda.h"
#include "Escena/alturas_del_municipio.h"
#include "Escena/coordenada_del_modelo.h"
#include "Escena/llamadas_del_modo.h"
#include "Geo/aritmetica.h"
#include "Geo/azar.h"
#include "Municipios/medidas_del_municipio.h"
#include "RedVial/peajes.h"
#include "Vida/calles_del_pueblo.h"

#include <bit>
#include <cmath>
#include <utility>

namespace
{
	// The boundaries are asked about within 400 m of the house, at the edges of the parcels whose
	// middle lies that near; a parcel's edge is less than 300 m from its middle.
	constexpr int64 RadioDeLindes = 400000;
	constexpr double AlcanceDeLindes = 700000.0;

	// The signature of the boundaries' inputs: the street and road counts, the built radius and the
	// year first, then every axis, the frame, the origin and the seed folded in, one SplitMix64 step each.
	uint64 firma_de_lindes(const AMulvoPrimeraEscenaGameMode::FEntradasDeLindes& E)
	{
		using mulvo::escena::splitmix64;
		uint64 W = (((uint64(E.Calles.size()) ^ (uint64(E.Vias.size()) << 8)) << 8 ^ uint64(E.DelPueblo.size())) << 24);
		W = splitmix64((W ^ uint64(E.Radio)) << 16 ^ uint64(uint32(E.Ano)));
		const auto mezclar = [&W](uint64 V) { W = splitmix64(W ^ V); };
		const auto doble = [](double D) { return std::bit_cast<uint64>(D); };
		for (const std::vector<mulvo::escena::EjeVia>* L : {&E.DelPueblo, &E.Vias, &E.Calles})
		{
			mezclar(uint64(L->size()));
			for (const mulvo::escena::EjeVia& A : *L)
			{
				for (const int64 V : {A.X0, A.Y0, A.X1, A.Y1, A.SemiAncho, A.Z0, A.Z1, A.Clase, A.PkInicial, A.PkFinal}) mezclar(uint64(V));
				mezclar(A.Clave ^ (A.IdDeCarretera << 1));
				mezclar(uint64(A.GranCiudad) | uint64(A.Peaje) << 1 | uint64(A.RamalDeArea) << 2 | uint64(A.Variante) << 8 |
				        uint64(uint32(A.Provincia)) << 16 | uint64(A.Puentes.size()) << 48);
			}
		}
		const FQuat& G = E.Marco.Rotation;
		for (const double D : {G.X, G.Y, G.Z, G.W, E.Marco.Translation.X, E.Marco.Translation.Y, E.Marco.Translation.Z, E.Marco.Scale3D.X,
		                       E.Marco.Scale3D.Y, E.Marco.Scale3D.Z})
			mezclar(doble(D));
		for (const int64 V : {E.CentroX, E.CentroY, E.OrigenX, E.OrigenY}) mezclar(uint64(V));
		mezclar(E.Semilla);
		return W;
	}
}

std::pair<double, double> mulvo::escena::punto_del_cercado_en_el_mundo(const FTransform& T, double X, double Y)
{
	const FVector P = T.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
	return {P.X * 10.0, P.Y * 10.0};
}

bool AMulvoPrimeraEscenaGameMode::FEntradasDeLindes::operator==(const FEntradasDeLindes& O) const
{
	const FQuat &G = Marco.Rotation, &H = O.Marco.Rotation;
	return G.X == H.X && G.Y == H.Y && G.Z == H.Z && G.W == H.W && Marco.Translation == O.Marco.Translation && Marco.Scale3D == O.Marco.Scale3D &&
	       DelPueblo == O.DelPueblo &&
	       Vias == O.Vias && Calles == O.Calles && CentroX == O.CentroX && CentroY == O.CentroY && Radio == O.Radio && OrigenX == O.OrigenX &&
	       OrigenY == O.OrigenY && Ano == O.Ano && Semilla == O.Semilla;
}

AMulvoPrimeraEscenaGameMode::FEntradasDeLindes AMulvoPrimeraEscenaGameMode::EntradasDeLindes(const FTransform& Marco) const
{
	using namespace mulvo::escena;
	FEntradasDeLindes E;
	E.Marco = Marco;
	const auto [Hx, Hy] = punto_del_cercado_en_el_mundo(Marco, 0.0, 0.0);
	E.DelPueblo = ejes_al_alcance(EjesDelPueblo, Hx, Hy, AlcanceDeLindes);
	E.Vias = ejes_al_alcance(*EjesConTramos(), Hx, Hy, AlcanceDeLindes);
	if (CallesDelPueblo())
	{
		std::vector<EjeVia> Calles;
		for (EjeVia C : ejes_de_las_obras(CallesDelPueblo()->Obras))
		{
			C.SemiAncho += 40000;
			Calles.push_back(C);
		}
		E.Calles = ejes_al_alcance(Calles, Hx, Hy, AlcanceDeLindes);
	}
	const Municipio& M = *MunicipioDelPueblo();
	E.CentroX = M.NodoX * 1000000;
	E.CentroY = M.NodoY * 1000000;
	E.Radio = radio_construido(PlanDelPueblo(), EstadoDelPueblo()) + 30000;
	E.OrigenX = Origen.XMm;
	E.OrigenY = Origen.YMm;
	E.Ano = ano_del_mes(mes_de_la_partida(Dia));
	E.Semilla = Semilla;
	return E;
}

std::vector<mulvo::escena::LindeDeFinca> AMulvoPrimeraEscenaGameMode::LindesDe(const FEntradasDeLindes& E)
{
	using namespace mulvo::escena;
	const PuedeCercarse Puede = [&E](const double& X, const double& Y) { return poste_permitido(E, X, Y); };
	return lindes_de_fincas(E.Semilla, RadioDeLindes, E.Ano, Puede);
}

const std::vector<mulvo::escena::LindeDeFinca>& AMulvoPrimeraEscenaGameMode::LindesDelPueblo() const
{
	static const std::vector<mulvo::escena::LindeDeFinca> Ninguna;
	return TramosDeCercado ? TramosDeCercado->Obtener() : Ninguna;
}

AMulvoPrimeraEscenaGameMode::FFinasDeLosCercados AMulvoPrimeraEscenaGameMode::FinasBajoLosCercados(const FTransform& Marco) const
{
	using mulvo::escena::dividir_hacia_abajo;
	FFinasDeLosCercados Finas;
	if (!Terreno) return Finas;
	const auto [Hx, Hy] = mulvo::escena::punto_del_cercado_en_el_mundo(Marco, 0.0, 0.0);
	// The ground probe reads the fine grid of the cell 31.25 m south-west of a point.
	const double Alcance = AlcanceDeLindes + 100000.0;
	const auto celda = [](double V) { return dividir_hacia_abajo(int64(V) - 31250, 1000000); };
	Finas.X0 = celda(double(Origen.XMm) + Hx - Alcance);
	Finas.Y0 = celda(double(Origen.YMm) + Hy - Alcance);
	const int64 X1 = celda(double(Origen.XMm) + Hx + Alcance), Y1 = celda(double(Origen.YMm) + Hy + Alcance);
	Finas.Filas = Y1 - Finas.Y0 + 1;
	for (int64 X = Finas.X0; X <= X1; ++X)
		for (int64 Y = Finas.Y0; Y <= Y1; ++Y)
		{
			std::shared_ptr<const mulvo::escena::MallaCelda> C = Terreno->CompartirCelda(int32(X), int32(Y));
			Finas.Celdas.push_back(C && C->Subdivision > 1 ? std::move(C) : nullptr);
		}
	return Finas;
}

void AMulvoPrimeraEscenaGameMode::InstalarCercados(bool bEsperar)
{
	using namespace mulvo::escena;
	if (!CercadosEnCurso) return;
	const UWorld* W = GetWorld();
	if (!bEsperar && W && W->NumeroDeFotograma() < CercadosEnCurso->Fotograma + PlazoDeLosCercados) return;
	// Past its delay a build still running is taken on a later frame: the game thread never waits for it.
	if (!bEsperar && !CercadosEnCurso->Tarea.IsCompleted()) return;
	FCercadosEnCurso C = std::move(*CercadosEnCurso);
	CercadosEnCurso.reset();
	MULVO_ETAPA("cercados.instalar");
	C.Tarea.Wait();
	if (C.Rebases != Rebases || !Cercados)
	{
		// Made under another origin: built again for this one.
		FinasDeLosCercados = {};
		if (Cercados) MontarCercados(bEsperar);
		return;
	}
	// The viewpoints of the last build go before the new ones come.
	retirar_piezas(VistasDeLosCercados);
	VistasDeLosCercados = std::move(C.Hechos->Vistas);
	for (const PiezaAplazada& P : VistasDeLosCercados) registrar_pieza(P.Tipo, P.Vista.Posicion, P.Vista.Direccion);
	Cercados->Construir(C.Hechos->Secciones);
}

void AMulvoPrimeraEscenaGameMode::MontarCercados(bool bAhora)
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida || !MunicipioDelPueblo()) return;
	bool bNuevas = false;
	if (!Cercados)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		Cercados = W->SpawnActor<AMulvoCercados>(FTransform(), Siempre);
		if (!Cercados) return;
		bNuevas = true;
	}
	const FTransform T = MarcoDeLaCasa();
	Cercados->SetActorTransform(T);

	MULVO_ETAPA("cercados");
	FEntradasDeLindes Entradas = EntradasDeLindes(T);
	// A new signature means new boundaries; an equal one is checked against the kept inputs, so that
	// two different inputs that happen to sign alike still get theirs.
	const uint64 Firma = firma_de_lindes(Entradas);
	if (Firma != FirmaDeLosCercados || !EntradasDeLosCercados || !(*EntradasDeLosCercados == Entradas))
	{
		// Worked out on the fences worker launched below, beside the meshes.
		TramosDeCercado = std::make_shared<FLindesPedidas>();
		TramosDeCercado->Entradas = Entradas;
		EntradasDeLosCercados = std::move(Entradas);
		FirmaDeLosCercados = Firma;
		++CalculosDeLindes;
		bNuevas = true;
	}
	// The fences' heights come from the fine ground cells under them, else from the node grid of
	// this origin: with the same boundaries over the same cells, a rebuild would give the same meshes
	// and viewpoints, so they stay.
	FFinasDeLosCercados Finas = FinasBajoLosCercados(T);
	if (!bNuevas && Finas == FinasDeLosCercados)
	{
		if (bAhora) InstalarCercados(true);
		return;
	}
	FinasDeLosCercados = Finas;

	// Heights in the fences actor's own frame: the actor stands at the house, on its ground, so the
	// ground there is taken off (the world's height alone would lift every fence by the house's height).
	// The worker reads the ground as the game's probe does: the fine cells of the build, else the
	// node grid of this origin, from a height cache of its own.
	struct FEntradas
	{
		std::shared_ptr<FLindesPedidas> Lindes;
		FTransform Marco;
		int64 OrigenX = 0, OrigenY = 0;
		mulvo::GlobalCoord Origen;
		int32 Ano = 0;
		FFinasDeLosCercados Finas;
	};
	auto E = std::make_shared<FEntradas>(FEntradas{TramosDeCercado, T, Origen.XMm, Origen.YMm, como_global(Origen), EntradasDeLosCercados->Ano, std::move(Finas)});
	auto Hechos = std::make_shared<FCercadosHechos>();
	FCercadosEnCurso Curso;
	Curso.Hechos = Hechos;
	Curso.Fotograma = W->NumeroDeFotograma();
	Curso.Rebases = Rebases;
	Curso.Tarea = UE::Tasks::Launch("Cercados", [E, Hechos, Carreteras = CarreterasCompartidas, bPrimera = !Cercados->TieneArbol()]() {
		mulvo::escena::CacheDeAlturas Nodos;
		const FFinasDeLosCercados& F = E->Finas;
		const auto fina = [&F](int64 X, int64 Y) -> const MallaCelda* {
			const int64 I = X - F.X0, J = Y - F.Y0;
			if (I < 0 || J < 0 || J >= F.Filas || (I * F.Filas + J) >= int64(F.Celdas.size())) return nullptr;
			return F.Celdas[size_t(I * F.Filas + J)].get();
		};
		const auto altura = [&](double Gx, double Gy) {
			return altura_del_terreno_en(Gx, Gy, E->OrigenX, E->OrigenY, fina,
				[&](int64 I, int64 J) { return altura_de_nodo_guardada(I, J, Nodos, E->Origen, *Carreteras); });
		};
		const FTransform& T = E->Marco;
		MallasDeCercado S;
		const std::function<double(double, double)> Terreno = [&](double Gx, double Gy) { return double(altura(Gx, Gy)); };
		const MuestreoDeCercado Suelo = [&](double X, double Y) { return altura_del_cercado(T, E->OrigenX, E->OrigenY, Terreno, X, Y); };
		const std::vector<LindeDeFinca>& Lindes = E->Lindes->Obtener();
		cercado_con_puertas(S, Lindes, Suelo, E->Ano);
		const FQuat Giro = T.GetRotation();
		const auto vista = [&](TipoDePieza Tipo, double X, double Y, double Dx, double Dy, double Alto) {
			const auto [Px, Py] = punto_del_cercado_en_el_mundo(T, X, Y);
			FVector Pos = T.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
			Pos.Z = double(altura(double(E->OrigenX) + Px, double(E->OrigenY) + Py)) + Alto;
			FVector D = Giro.RotateVector(FVector(Dx, Dy, 0.0));
			D.Z = 0.0;
			D = D.GetSafeNormal();
			Hechos->Vistas.push_back(PiezaAplazada{Tipo, {{Pos.X, Pos.Y, Pos.Z}, {-D.Y, D.X, 0.0}}});
		};
		for (const PuertaDeCercado& G : S.Puertas) vista(13, G.X, G.Y, G.Dx, G.Dy, 100.0);
		for (const LindeDeFinca& L : Lindes) vista(8, (L.X0 + L.X1) * 0.5, (L.Y0 + L.Y1) * 0.5, L.X1 - L.X0, L.Y1 - L.Y0, 0.0);
		AMulvoCercados::PrepararSecciones(S.Piedra, S.Madera, S.Galvanizado, S.Liso, Hechos->Secciones);
		liberar_mallas_de_cercado(S);
		if (bPrimera) AMulvoCercados::CocinarArbol(Hechos->Secciones);
	});
	CercadosEnCurso = std::move(Curso);
	if (bAhora) InstalarCercados(true);
}
