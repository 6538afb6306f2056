// The road network actor and the meshes of one road cell.
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/MulvoRedVial.h"
#include "RedVial/alta_tension.h"
#include "Urbanismo/celda_vial.h"
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/farola_y_cable.h"
#include "Render/LightComponent.h"
#include "RedVial/huella_de_ejes.h"
#include "Urbanismo/red_de_celda.h"
#include "Escena/construccion_de_celda.h"
#include "Escena/mundo_de_prueba.h"
#include "Urbanismo/equipar_celda.h"
#include "RedVial/vistas_de_piezas.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	// Each call makes a world of its own and starts play in it before the actor is spawned, so two
	// actors taken in one test never share a world, and what one loads can't show up in the other.
	AMulvoRedVial* red_vial()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		return Mundo->SpawnActor<AMulvoRedVial>();
	}

	// Loads one cell at once, without power lines and with the origin at zero. With a prepared
	// record the axes may be left empty, as the record already holds the stretches. The load takes
	// the record over and leaves it emptied, so a caller that needs it again passes a copy.
	void cargar(AMulvoRedVial* R, const MallaCelda& M, const std::vector<EjeVia>& Ejes, int32 Dia = 0, RedDeCelda* Preparada = nullptr)
	{
		R->CargarCelda(M, Ejes, {}, Dia, nullptr, FMulvoGlobalCoord{0, 0, 0}, Preparada);
	}

	// Looks the cell up by its key and gives null when it isn't loaded, which callers check before
	// they read sections. The pointer belongs to the actor's present load: fetch it again after a
	// cell has been dropped or reloaded.
	UProceduralMeshComponent* componente(AMulvoRedVial* R, const MallaCelda& M)
	{
		const TObjectPtr<UProceduralMeshComponent>* C = R->CeldasCargadas().Find(clave_de_celda(M.CeldaX, M.CeldaY));
		return C ? *C : nullptr;
	}

	// Adds the counts of the cells afresh, to hold against the total that the actor reports. If a
	// drop or a reload forgot to correct one of the two, they would differ. An empty map gives 0.
	int32 suma(const TMap<uint64, int32>& Mapa)
	{
		int32 S = 0;
		for (const auto& [K, V] : Mapa) S += V;
		return S;
	}

	// A record with one of everything the signage switch decides on, over the real dressing.
	RedDeCelda red_completa(const MallaCelda& M)
	{
		// Without the day's incidents: their works boxes stand whatever the signage setting.
		RedEnlazada Entrada = preparar_red_enlazada(ejes_de_la_celda_vial(), 0);
		Entrada.Incidencias.clear();
		RedDeCelda R = equipar_celda(M, Entrada, {});
		R.Senales.clear(); // only the test's own sign
		SenalEnCelda S;
		// Record positions are ten times the engine's units, millimetres against centimetres: this
		// sign stands at BordeX + 200000, which is 200 m past BordeX.
		S.Tipo = 6, S.Texto = "A", S.X = BordeX + 200000, S.Y = -1490000;
		R.Senales.push_back({S});
		R.Hitos.push_back(hito_de_prueba(BordeX + 300000, -1490000, 0, 0, 1));
		GlorietaEnCelda G;
		G.X = BordeX + 500000, G.Y = -1700000, G.Radio = 8000;
		R.Glorietas.push_back(G);
		// Three corners are the least that enclose an area: a triangle 4.9 m along X and 5 m along
		// Y.
		R.AreasPintadas.push_back({{BordeX + 100, -1700000, 0}, {BordeX + 5000, -1700000, 0}, {BordeX + 5000, -1695000, 0}});
		// Kind 2 is the concrete barrier, which ends up in batch 3; kind 1, used further down,
		// gives guardrails in batch 0. front() needs at least one stretch, so the axes given above
		// must cross the cell.
		R.Tramos.front().Seccion.TipoDeMediana = 2;
		return R;
	}
}

TEST(RedVialActorTest, CellKeysAndFingerprints)
{
	// The key has to keep the signed order of X. Plainly cast to unsigned 32 bits, -1 would become
	// the largest value and sort after 0.
	EXPECT_LT(clave_de_celda(-1, 0), clave_de_celda(0, 0));
	EXPECT_NE(clave_de_celda(3, -2), clave_de_celda(-2, 3));
	// Here X is 2^32 + 5, and the upper part is dropped, leaving 5. Cells 2^32 columns apart
	// therefore share a key.
	EXPECT_EQ(clave_de_celda(int64_t(1) << 32 | 5, 7), clave_de_celda(5, 7)); // the low 32 bits only
	EXPECT_EQ(huella_de_ejes({}), 0x9e3779b97f4a7c15ULL);
	std::vector<EjeVia> A = ejes_de_la_celda_vial();
	A.push_back(mulvo::escena::prueba::Eje(0, 0, 1000000, 0, 2, 5));
	std::vector<EjeVia> B{A[1], A[0]};
	// The same two axes in swapped order count as a different network, so a caller must pass them
	// in a steady order or the prepared input is made anew.
	EXPECT_NE(huella_de_ejes(A), huella_de_ejes(B));
	std::vector<EjeVia> C = A;
	// One default bridge is enough to change the fingerprint: what hangs on an axis counts as well
	// as its line.
	C[0].Puentes.resize(1);
	EXPECT_NE(huella_de_ejes(A), huella_de_ejes(C));
}

TEST(RedVialActorTest, YearOfTheContent)
{
	// Day 0 falls inside 1996. Days -208 to 157 are 366 days, the whole of that leap year, and 158
	// is the first day of 1997, so an error of one day shows at either end.
	for (auto [Dia, Ano] : {std::pair{0, 1996}, {157, 1996}, {158, 1997}, {-208, 1996}})
	{
		EXPECT_EQ(ano_de_la_red(Dia), Ano) << Dia;
		EXPECT_EQ(ano_del_vestido(Dia), Ano) << Dia;
	}
	// Far before the start the dressing's year stops at 1996 and doesn't go on falling.
	EXPECT_EQ(ano_del_vestido(-5000), 1996);
}

TEST(RedVialActorTest, ACellLoadedDroppedAndLoadedAgainHasOneComponent)
{
	AMulvoRedVial* R = red_vial();
	const MallaCelda M = celda_vial_llana();
	cargar(R, M, ejes_de_la_celda_vial());
	ASSERT_NE(componente(R, M), nullptr);
	EXPECT_EQ(R->TotalDeMetros(), 1000); // one kilometre of road across the cell
	R->DescargarCelda(Celda{M.CeldaX, M.CeldaY, 0});
	EXPECT_EQ(R->CeldasCargadas().Num(), 0);
	EXPECT_EQ(R->TotalDeMetros(), 0);
	cargar(R, M, ejes_de_la_celda_vial());
	// Loading a cell that is already resident replaces it. Were it added on top, the total would
	// read 2000 here and not 1000.
	cargar(R, M, ejes_de_la_celda_vial());
	EXPECT_EQ(R->CeldasCargadas().Num(), 1);
	EXPECT_EQ(R->TotalDeMetros(), suma(R->MetrosDeCadaCelda()));
	EXPECT_EQ(R->TotalDeMetros(), 1000);
	const MallaCelda Otra = celda_vial_llana(0, 4, -2);
	// With cells of one kilometre, column 4 begins at X 4000000 and ends at 5000000, so this axis
	// crosses the whole cell and runs 100 m beyond it.
	cargar(R, Otra, {mulvo::escena::prueba::Eje(4000000, -1500000, 5100000, -1500000, 1, 78)});
	EXPECT_EQ(R->CeldasCargadas().Num(), 2);
	EXPECT_EQ(R->TotalDeMetros(), suma(R->MetrosDeCadaCelda()));
	// Taken before everything is dropped, to compare the pointer afterwards: the material and the
	// last network outlive the cells, while the maps and totals go back to zero.
	UMaterialInstanceDynamic* Asfalto = R->MaterialDeAsfalto();
	R->DescargarTodo();
	EXPECT_EQ(R->CeldasCargadas().Num(), 0);
	EXPECT_EQ(R->MetrosDeCadaCelda().Num(), 0);
	EXPECT_EQ(R->SenalesDeCadaCelda().Num(), 0);
	EXPECT_EQ(R->TotalDeMetros(), 0);
	EXPECT_EQ(R->TotalDeSenales(), 0);
	EXPECT_NE(Asfalto, nullptr);
	EXPECT_EQ(R->MaterialDeAsfalto(), Asfalto);
	EXPECT_NE(R->RedDeLaUltimaCelda(), nullptr);
}

TEST(RedVialActorTest, ThePreparedInputIsSharedUntilTheAxesOrTheDayChange)
{
	AMulvoRedVial* R = red_vial();
	const MallaCelda M = celda_vial_llana();
	cargar(R, M, ejes_de_la_celda_vial(), 3);
	// The address is kept because an equal pointer later proves that the network was reused and
	// not merely built again with the same contents.
	const RedEnlazada* Primera = R->RedDeLaUltimaCelda();
	ASSERT_NE(Primera, nullptr);
	// Another cell, but the same axes and day: the network is prepared once for all of them, not
	// once a cell.
	cargar(R, celda_vial_llana(0, 3, -1), ejes_de_la_celda_vial(), 3);
	EXPECT_EQ(R->RedDeLaUltimaCelda(), Primera);
	cargar(R, M, ejes_de_la_celda_vial(), 4);
	EXPECT_EQ(R->DiaDeLaRed(), 4);
	// The day is compared here and not the address, as a record made again may land in the same
	// storage. Primera must not be read after this load.
	EXPECT_EQ(R->RedDeLaUltimaCelda()->Dia, 4);
}

TEST(RedVialActorTest, SectionsKeepTheirNumbersAndTheTaskRecordGivesTheSameCell)
{
	const MallaCelda M = celda_vial_llana();
	AMulvoRedVial* R = red_vial();
	cargar(R, M, ejes_de_la_celda_vial());
	const UProceduralMeshComponent* C = componente(R, M);
	ASSERT_NE(C, nullptr);
	// Section numbers are fixed, whatever a cell contains: 0 is asphalt, 8 cables and 9 markings.
	// Materials and collision flags go by these numbers, so a section without triangles must not
	// move the later ones down.
	ASSERT_NE(C->GetProcMeshSection(0), nullptr);
	EXPECT_FALSE(C->GetProcMeshSection(0)->IsEmpty()); // asphalt
	EXPECT_FALSE(C->GetProcMeshSection(0)->bColision);
	ASSERT_NE(C->GetProcMeshSection(9), nullptr);
	EXPECT_FALSE(C->GetProcMeshSection(9)->IsEmpty()); // the markings
	const FProcMeshSection* Cables = C->GetProcMeshSection(8);
	// No power line was passed, so the cable section may be absent or present without triangles;
	// both are fine.
	EXPECT_TRUE(!Cables || Cables->IsEmpty());

	// The same cell from a worker's record, and loaded once more: the same sections.
	AMulvoRedVial* Otra = red_vial();
	RedDeCelda Tarea = vestir_celda_de_carreteras(M, ejes_de_la_celda_vial(), {}, 0);
	// The axes are empty on purpose: all the road here must come from the task's record.
	cargar(Otra, M, {}, 0, &Tarea);
	EXPECT_TRUE(Tarea.Tramos.empty()); // taken over
	cargar(R, M, ejes_de_la_celda_vial());
	// And from meshes built on a worker with their sections made there too: the same sections, flags and materials.
	AMulvoRedVial* Hecha = red_vial();
	const RedDeCelda Vestido = vestir_celda_de_carreteras(M, ejes_de_la_celda_vial(), {}, 0);
	CeldaVialConstruida Construida;
	// The last value switches signage, 1 for on. The result tells whether the cell has anything to
	// show, and the loading call below is given it as true.
	ASSERT_TRUE(construir_celda_vial({M, Vestido, nullptr, FMulvoGlobalCoord{0, 0, 0}, 0, 1}, Construida));
	FSeccionesDeCeldaVial Secciones;
	// Static, and fed only with the built meshes, so it needs no actor and can run on a worker. It
	// must come before the load that receives its sections.
	AMulvoRedVial::PrepararSecciones(Construida, Secciones);
	Hecha->CargarCeldaConstruida(M, Construida, true, {}, &Secciones);
	const UProceduralMeshComponent* D = componente(Otra, M);
	const UProceduralMeshComponent* E = componente(R, M);
	const UProceduralMeshComponent* F = componente(Hecha, M);
	ASSERT_TRUE(D && E && F);
	// The counts are asserted first because the loop below reads the same section numbers from all
	// three components.
	ASSERT_EQ(D->GetNumSections(), E->GetNumSections());
	ASSERT_EQ(F->GetNumSections(), E->GetNumSections());
	EXPECT_EQ(F->GetNumMaterials(), E->GetNumMaterials());
	for (int32 S = 0; S < D->GetNumSections(); ++S)
	{
		EXPECT_EQ(D->GetProcMeshSection(S)->Posiciones, E->GetProcMeshSection(S)->Posiciones) << S;
		EXPECT_EQ(D->GetProcMeshSection(S)->Indices, E->GetProcMeshSection(S)->Indices) << S;
		const FProcMeshSection& A = *E->GetProcMeshSection(S);
		const FProcMeshSection& B = *F->GetProcMeshSection(S);
		EXPECT_EQ(B.Posiciones, A.Posiciones) << S;
		EXPECT_EQ(B.Indices, A.Indices) << S;
		EXPECT_EQ(B.Normales, A.Normales) << S;
		ASSERT_EQ(B.Tangentes.Num(), A.Tangentes.Num()) << S;
		for (int32 T = 0; T < A.Tangentes.Num(); ++T) EXPECT_EQ(B.Tangentes[T].TangentX, A.Tangentes[T].TangentX) << S;
		EXPECT_EQ(B.bColision, A.bColision) << S;
		EXPECT_EQ(B.bVisible, A.bVisible) << S;
		// Only the presence of a material is compared: the two components belong to different
		// actors, so their pointers need not match.
		EXPECT_EQ(F->GetMaterial(S) != nullptr, E->GetMaterial(S) != nullptr) << S;
	}
	// The worker's cell comes with its collision tree, which traces as the one cooked on the first trace
	// (over a cell with barriers, islands and signs that collide).
	EXPECT_TRUE(F->TieneArbol());
	// The first actor cooks its collision tree at the first trace, the second receives it with its
	// sections. Both get the same cell, so only the moment of cooking differs.
	AMulvoRedVial* Perezosa = red_vial();
	AMulvoRedVial* Adelantada = red_vial();
	RedDeCelda Completa = red_completa(M);
	// A second record with the same contents, because loading the first one empties it.
	const RedDeCelda Otra2 = red_completa(M);
	cargar(Perezosa, M, {}, 0, &Completa);
	CeldaVialConstruida Con;
	ASSERT_TRUE(construir_celda_vial({M, Otra2, nullptr, FMulvoGlobalCoord{0, 0, 0}, 0, 1}, Con));
	FSeccionesDeCeldaVial DeCon;
	AMulvoRedVial::PrepararSecciones(Con, DeCon);
	Adelantada->CargarCeldaConstruida(M, Con, true, {}, &DeCon);
	E = componente(Perezosa, M);
	F = componente(Adelantada, M);
	ASSERT_TRUE(E && F);
	// This has to be checked before the rays below, since the first trace on this component cooks
	// its tree.
	EXPECT_FALSE(E->TieneArbol());
	// Rays through the middle of every 25th colliding triangle, along its normal.
	int32 Golpes = 0;
	for (int32 S = 0; S < E->GetNumSections(); ++S)
	{
		const FProcMeshSection& Sec = *E->GetProcMeshSection(S);
		if (!Sec.bColision) continue;
		// A triangle takes three indices, so a step of 75 skips to every 25th one. K + 2 keeps the
		// last read inside the array.
		for (int32 K = 0; K + 2 < Sec.Indices.Num(); K += 75)
		{
			const FVector P0 = Sec.Posiciones[Sec.Indices[K]], P1 = Sec.Posiciones[Sec.Indices[K + 1]], P2 = Sec.Posiciones[Sec.Indices[K + 2]];
			const FVector N = FVector::CrossProduct(P1 - P0, P2 - P0).GetSafeNormal();
			// A triangle without area has no normal, and its ray would have no length.
			if (N.IsZero()) continue;
			// The ray starts 50 units off the centroid and ends 50 behind it. It may meet another
			// triangle first; that doesn't matter, as long as both trees give the same answer.
			const FVector C = (P0 + P1 + P2) / 3.0;
			FHitResult A, B;
			const bool bA = E->LineTraceComponent(A, C + N * 50.0, C - N * 50.0, FCollisionQueryParams());
			const bool bB = F->LineTraceComponent(B, C + N * 50.0, C - N * 50.0, FCollisionQueryParams());
			ASSERT_EQ(bA, bB) << S << " " << K;
			Golpes += bA;
			if (bA)
			{
				// Compared exactly, without tolerance: both trees hold the same triangles and must
				// pick the same nearest one.
				EXPECT_EQ(A.ImpactPoint, B.ImpactPoint) << S << " " << K;
			}
		}
	}
	// Without this the test would also pass if no section collided or if every ray missed.
	EXPECT_GT(Golpes, 0);
}

TEST(RedVialActorTest, AFarCellWithoutWaterHarbourOrPylonGetsNoComponent)
{
	AMulvoRedVial* R = red_vial();
	const MallaCelda Lejos = celda_gruesa(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 2);
	// Axes are passed and still nothing is built: at this coarse level roads alone don't earn a
	// cell a component or any metres.
	R->CargarCelda(Lejos, ejes_de_la_celda_vial(), {}, 0, nullptr, FMulvoGlobalCoord{OrigenDeTierra.X, OrigenDeTierra.Y, 0}, nullptr);
	EXPECT_EQ(R->CeldasCargadas().Num(), 0);
	EXPECT_EQ(R->MetrosDeCadaCelda().Num(), 0);
	// A pylon is enough.
	AltaTensionEnCelda A;
	ApoyoEnCelda P;
	// Samples are relative to the origin and pylons are in world coordinates, so the origin is
	// added back to place the pylon exactly on a sample of the cell.
	P.X = double(Lejos.Muestras[200].X + OrigenDeTierra.X), P.Y = double(Lejos.Muestras[200].Y + OrigenDeTierra.Y);
	A.Apoyos.push_back(P);
	R->CargarCelda(Lejos, {}, {}, 0, &A, FMulvoGlobalCoord{OrigenDeTierra.X, OrigenDeTierra.Y, 0}, nullptr);
	EXPECT_EQ(R->CeldasCargadas().Num(), 1);
	// Without samples: nothing, and what the cell held is gone.
	MallaCelda Vacia = Lejos;
	Vacia.Muestras.clear();
	// The pylon is passed again, and yet it can't hold the cell without ground samples. The old
	// component must go before the load gives up, or it would stay behind.
	R->CargarCelda(Vacia, {}, {}, 0, &A, FMulvoGlobalCoord{OrigenDeTierra.X, OrigenDeTierra.Y, 0}, nullptr);
	EXPECT_EQ(R->CeldasCargadas().Num(), 0);
}

TEST(RedVialActorTest, SignageOffKeepsTheRoadsAndDropsMarkingsSignsPostsIslandsAndBarriers)
{
	const MallaCelda M = celda_vial_llana();
	CeldaVialConstruida Con, Sin;
	const RedDeCelda Red = red_completa(M);
	ASSERT_FALSE(Red.Tramos.empty());
	ASSERT_TRUE(construir_celda_vial({M, Red, nullptr, {0, 0, 0}, 0, 1}, Con));
	ASSERT_TRUE(construir_celda_vial({M, Red, nullptr, {0, 0, 0}, 0, 0}, Sin));
	// The counts must match first, because memcmp reads as many bytes from both buffers as the
	// first one holds.
	ASSERT_EQ(Con.Asfalto.NumVertices(), Sin.Asfalto.NumVertices());
	EXPECT_EQ(std::memcmp(Con.Asfalto.Posiciones.data(), Sin.Asfalto.Posiciones.data(), Con.Asfalto.NumVertices() * sizeof(geo::Vector3f)), 0);
	// The metres come from the roads, so they don't depend on the signage setting.
	EXPECT_EQ(Con.Metros, Sin.Metros);
	EXPECT_FALSE(Con.Lotes.Lotes[4].Indices.empty()); // markings and the painted area
	EXPECT_FALSE(Con.Lotes.Lotes[3].Indices.empty()); // the concrete median barrier
	EXPECT_FALSE(Con.Lotes.Lotes[2].Indices.empty()); // the island
	EXPECT_EQ(Con.Lotes.Senales, 1);
	EXPECT_GT(Con.Lotes.Hitos, 0); // the test's own and the dressing's marker posts
	EXPECT_FALSE(Con.Lotes.Lotes[0].Indices.empty()); // the sign's post, back and rim
	EXPECT_FALSE(Con.Lotes.Lotes[1].Indices.empty()); // its face
	EXPECT_EQ(Con.Senales.size(), 1u);
	// The name is the kind, a space, the text and one more space.
	EXPECT_EQ(Con.Senales[0].Nombre, "6 A ");
	for (size_t L : {2u, 3u, 4u, 5u}) EXPECT_TRUE(Sin.Lotes.Lotes[L].Indices.empty()) << L;
	EXPECT_EQ(Sin.Lotes.Senales, 0);
	EXPECT_EQ(Sin.Lotes.Hitos, 0);
	EXPECT_TRUE(Sin.Senales.empty());
}

TEST(RedVialActorTest, MedianBarriersStandOnlyFourMetresFromBothEnds)
{
	const MallaCelda M = celda_vial_llana();
	RedDeCelda Red;
	TramoEnCelda T;
	// Both points lie at an end of the stretch, at distances 0 and 8000. Keeping 4000 clear of
	// each end leaves only the distance 4000, where there is no point, so no barrier is built.
	T.Puntos = {{BordeX + 1000, -1500000, 0}, {BordeX + 9000, -1500000, 0}};
	T.Direcciones = {{1, 0}, {1, 0}};
	T.Distancias = {0, 8000};
	T.Longitud = 8000;
	T.Ancho = 20000;
	T.Seccion.TipoDeMediana = 1;
	Red.Tramos.push_back(T);
	CeldaVialConstruida C;
	ASSERT_TRUE(construir_celda_vial({M, Red, nullptr, {0, 0, 0}, 0, 1}, C));
	EXPECT_TRUE(C.Lotes.Lotes[0].Indices.empty());
	// Points, directions and distances run in parallel, so all three grow together from two
	// entries to four. The new points are 4000 and 5000 from the first one.
	Red.Tramos[0].Puntos.insert(Red.Tramos[0].Puntos.begin() + 1, {{BordeX + 5000, -1500000, 0}, {BordeX + 6000, -1500000, 0}});
	Red.Tramos[0].Direcciones = {{1, 0}, {1, 0}, {1, 0}, {1, 0}};
	Red.Tramos[0].Distancias = {0, 4000, 5000, 8000};
	// With a length of 10000 the range is 4000 to 6000 and holds two points, enough for one piece
	// of rail. Left at 8000 it would hold just the point at 4000.
	Red.Tramos[0].Longitud = 10000; // now 4000 and 5000 lie in the range
	ASSERT_TRUE(construir_celda_vial({M, Red, nullptr, {0, 0, 0}, 0, 1}, C));
	EXPECT_FALSE(C.Lotes.Lotes[0].Indices.empty()); // both guardrails of the median
}

TEST(RedVialActorTest, OnlyBuiltSignsAreListedAndTheyLeaveWithTheirCell)
{
	AMulvoRedVial* R = red_vial();
	const MallaCelda M = celda_vial_llana();
	RedDeCelda Red = equipar_celda(M, preparar_red_enlazada(ejes_de_la_celda_vial(), 0), {});
	Red.Senales.clear(); // only the test's own signs
	for (int32 I = 0; I < 300; ++I) // more faces than the atlas holds
	{
		SenalEnCelda S;
		// Each sign has its own number as text, so no two can share a face. They stand 1 m apart,
		// the last one 299 m from the first.
		S.Tipo = 6, S.Texto = std::to_string(I), S.X = BordeX + 1000 * I, S.Y = -1490000, S.DirY = 1, S.DirX = 0;
		Red.Senales.push_back({S});
	}
	RedDeCelda Copia = Red;
	cargar(R, M, {}, 0, &Copia);
	const int32 Construidas = R->TotalDeSenales();
	EXPECT_GT(Construidas, 0);
	// A sign whose face finds no place in the atlas is not built, so it must be missing from both
	// the total and the list, which are compared next.
	EXPECT_LT(Construidas, 300);
	EXPECT_EQ(R->SenalesColocadasEnCeldas().Num(), Construidas);
	EXPECT_TRUE(R->SenalesColocadasEnCeldas()[0].Nombre.StartsWith(FString("6 0 ")));
	// Dropped: its entries go; reloaded: listed once.
	R->DescargarCelda(M);
	EXPECT_EQ(R->SenalesColocadasEnCeldas().Num(), 0);
	for (int32 Vez = 0; Vez < 20; ++Vez)
	{
		// Copied anew on each turn, because the load empties what it gets. The cell isn't dropped
		// in between: twenty loads must leave one set of entries, not twenty.
		Copia = Red;
		cargar(R, M, {}, 0, &Copia);
	}
	EXPECT_EQ(R->SenalesColocadasEnCeldas().Num(), Construidas);
}

// The marker post viewpoints of a cell go when the cell goes: a cell built again (new roads nearby,
// a moved origin) moves its posts, and a viewpoint left behind would show the bare roadside.
TEST(RedVialActorTest, ACellsViewpointsLeaveWithItAndAreListedOnceWhenItIsBuiltAgain)
{
	std::vector<PiezaAplazada> Antes;
	// Collected first and removed afterwards, so the list isn't changed while the loop walks
	// through it.
	for (const VistaDePieza& V : lista_de_piezas(0)) Antes.push_back({0, V});
	retirar_piezas(Antes); // a clean list: other tests' posts stay registered for the whole run
	AMulvoRedVial* R = red_vial();
	const MallaCelda M = celda_vial_llana();
	RedDeCelda Red = equipar_celda(M, preparar_red_enlazada(ejes_de_la_celda_vial(), 0), {});
	Red.Hitos = {hito_de_prueba(BordeX + 300000, -1490000, 0, 0, 1)};
	const auto en_el_poste = [] {
		int32 N = 0;
		// Viewpoints are in centimetres and posts in millimetres, hence the 0.1. The match is
		// exact, so it rests on the viewpoint being worked out with this same product.
		for (const VistaDePieza& V : lista_de_piezas(0)) N += V.Posicion.X == (BordeX + 300000) * 0.1 && V.Posicion.Y == -1490000 * 0.1;
		return N;
	};
	for (int32 Vez = 0; Vez < 3; ++Vez)
	{
		RedDeCelda Copia = Red;
		cargar(R, M, {}, 0, &Copia);
		EXPECT_EQ(en_el_poste(), 1) << Vez;
	}
	// Built on a worker: the viewpoints it held back are registered, and still listed once.
	CeldaVialConstruida C;
	std::vector<PiezaAplazada> Piezas;
	bool bConContenido = false;
	// While the lambda runs, viewpoints go into Piezas and not into the shared list. The count
	// after it is still 1, from the cell loaded above, and not 2.
	aplazar_piezas(Piezas, [&] { bConContenido = construir_celda_vial({M, Red, nullptr, {0, 0, 0}, 0, 1}, C); });
	ASSERT_TRUE(bConContenido);
	EXPECT_EQ(en_el_poste(), 1);
	// The load removes the viewpoint of the earlier cell and registers the one held back, so the
	// count stays at 1.
	R->CargarCeldaConstruida(M, C, true, Piezas);
	EXPECT_EQ(en_el_poste(), 1);
	R->DescargarCelda(M);
	EXPECT_EQ(en_el_poste(), 0);
	RedDeCelda Copia = Red;
	// Loaded again so that dropping everything is tried as well as dropping a single cell.
	cargar(R, M, {}, 0, &Copia);
	R->DescargarTodo();
	EXPECT_EQ(en_el_poste(), 0);
}

TEST(RedVialActorTest, LampPostsLightAtNightNearThePlayerAndLeaveWithTheirCell)
{
	// The twin post's lamps hang at the ends of its arms, turned with the post.
	const auto Giradas = lamparas_de_farola_doble({100, 200, 18}, 90);
	// At 90 degrees the arms of 250 lie along X: 100 + 250 = 350 and 100 - 250 = -150, while Y
	// stays at 200. The height is 18 + 1165 = 1183.
	EXPECT_NEAR(Giradas[0].X, 350, 1e-3);
	EXPECT_NEAR(Giradas[0].Y, 200, 1e-3);
	EXPECT_NEAR(Giradas[1].X, -150, 1e-3);
	EXPECT_NEAR(Giradas[1].Z, 1183, 1e-3);

	AMulvoRedVial* R = red_vial();
	const MallaCelda M = celda_vial_llana();
	RedDeCelda Red = equipar_celda(M, preparar_red_enlazada(ejes_de_la_celda_vial(), 0), {});
	// Six posts, 40 m apart along X.
	for (int32 I = 0; I < 6; ++I) Red.Farolas.push_back({int32_t(BordeX + 40000 * I), -1480000, 0, 1, 0});
	RedDeCelda Copia = Red;
	cargar(R, M, {}, 0, &Copia);
	const std::vector<geo::Vector3f>& L = R->GetLamparas();
	ASSERT_EQ(L.size(), 12u); // two lamps a post
	EXPECT_NEAR(L[0].X, BordeX * 0.1, 0.1);
	EXPECT_NEAR(L[0].Y, -148000 - 250, 0.1);
	EXPECT_NEAR(L[1].Y, -148000 + 250, 0.1);
	EXPECT_NEAR(L[0].Z, 18 + 1165, 0.1);

	auto encendidas = [&] {
		int32 N = 0;
		for (const UPointLightComponent* Luz : R->GetLucesDeFarolas()) N += Luz->IsVisible();
		return N;
	};
	ASSERT_EQ(R->GetLucesDeFarolas().Num(), AMulvoRedVial::LucesDeFarolas);
	// Lamps are listed in pairs, post by post, so 10 is the first lamp of the sixth post.
	const FVector Jugador(L[10].X, L[10].Y, 180); // under the last post
	R->EncenderFarolas(12.0, Jugador);
	EXPECT_EQ(encendidas(), 0);
	R->EncenderFarolas(23.0, Jugador);
	// Twelve lamps are listed but eight are lit. Taken nearest first, they are those of the last
	// four posts, up to 120 m from the player.
	EXPECT_EQ(encendidas(), 8);
	// The first light goes to the nearest lamp, the one over the player.
	const FVector Primera = R->GetLucesDeFarolas()[0]->GetComponentLocation();
	EXPECT_NEAR(Primera.X, L[10].X, 0.1);
	EXPECT_NEAR(Primera.Y, L[10].Y, 0.1);
	EXPECT_FLOAT_EQ(R->GetLucesDeFarolas()[0]->IntensidadEnCandelas(), 800.f);

	// Dropped, its lamps go dark with it; reloaded, listed once.
	R->DescargarCelda(M);
	EXPECT_TRUE(R->GetLamparas().empty());
	// Asked again at the same hour and place, so nothing but the missing lamps can explain the
	// dark.
	R->EncenderFarolas(23.0, Jugador);
	EXPECT_EQ(encendidas(), 0);
	for (int32 Vez = 0; Vez < 2; ++Vez)
	{
		Copia = Red;
		cargar(R, M, {}, 0, &Copia);
	}
	EXPECT_EQ(R->GetLamparas().size(), 12u);
}

TEST(RedVialActorTest, TheGameModeStreamsTheRoadsWithItsCells)
{
	MundoDePrueba M;
	AMulvoRedVial* R = M.Modo->RedVial;
	ASSERT_NE(R, nullptr);
	const int32 Antes = R->CeldasCargadas().Num();
	EXPECT_GT(Antes, 0);
	EXPECT_GT(R->TotalDeMetros(), 0);
	// A resident cell may have no road component, as a far one without water, harbour or pylon, so
	// the count can be lower but not higher.
	EXPECT_LE(Antes, M.Modo->NumeroDeCeldasResidentes());
	for (const auto& [Clave, Componente] : R->CeldasCargadas()) EXPECT_NE(Componente, nullptr);
	// Dropping the cells around the player drops their roads; the next pass brings them back.
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	// The call wants a position relative to the origin, so the origin is taken off the pawn's
	// world position. The radius is 1.5 km.
	M.Modo->DescargarCeldasCerca(P.XMm - M.Modo->Origen.XMm, P.YMm - M.Modo->Origen.YMm, 1500000);
	EXPECT_LT(R->CeldasCargadas().Num(), Antes);
	EXPECT_EQ(R->TotalDeMetros(), suma(R->MetrosDeCadaCelda()));
	// Cells come back over several passes. The loop ends once the count is restored, and after 20
	// passes the check below fails if some are still missing.
	for (int I = 0; I < 20 && R->CeldasCargadas().Num() < Antes; ++I) M.Pasada(P);
	EXPECT_EQ(R->CeldasCargadas().Num(), Antes);
}
