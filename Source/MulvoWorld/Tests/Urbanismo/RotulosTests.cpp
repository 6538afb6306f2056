// Signboards: the atlas packing, the looks, the face layout and painting, the road-sign
// lettering, the build into sections with its registry, and the lighting by the hour.
#include "Consola/MulvoVariables.h"
#include "Platform/Tasks.h"
#include "Urbanismo/atlas_de_senales.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"
#include "Framework/World.h"
#include "Texto/trazos_de_texto.h"
#include "Urbanismo/atlas_de_rotulos.h"
#include "Urbanismo/caras_de_senal_vial.h"
#include "Urbanismo/encendido_por_hora.h"
#include "Urbanismo/estilos_de_rotulo.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/montar_rotulos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	DisenoDeRotulo diseno(int32_t Ancho, int32_t Alto, const char* Texto = "BAR", uint8_t Clase = 0)
	{
		DisenoDeRotulo D;
		D.Clase = Clase;
		D.Texto = Texto;
		D.AnchoPx = Ancho;
		D.AltoPx = Alto;
		return D;
	}

	// Copies the colour into an array that compares by value; two raw arrays would compare as
	// pointers.
	std::array<uint8_t, 3> rgb(const uint8_t (&C)[3]) { return {C[0], C[1], C[2]}; }
}

TEST(AtlasDeRotulosTest, PacksFromTheSmallestSideAndLeavesFacelessWhatNeverFits)
{
	struct Caso
	{
		std::vector<std::pair<int32_t, int32_t>> Tamanos;
		int32_t Lado;
		std::vector<std::pair<int32_t, int32_t>> Posiciones;
	};
	// The expected places leave 4 pixels around each face: 120 + 8 fills a side of 128, 124 + 8 =
	// 132 moves up to 256, and 4089 + 8 = 4097 exceeds even 4096. A face that cannot fit gets -1,
	// -1 and does not stop the others from being placed.
	const std::vector<Caso> Casos = {
		{{{120, 120}}, 128, {{4, 4}}},
		{{{124, 16}}, 256, {{4, 4}}},
		{{{4089, 16}}, 4096, {{-1, -1}}},
		{{{4089, 16}, {100, 20}}, 4096, {{-1, -1}, {4, 4}}},
		// Four 2040 x 2040 faces fill 4096; the fifth finds no room.
		{{{2040, 2040}, {2040, 2040}, {2040, 2040}, {2040, 2040}, {2040, 2040}}, 4096,
		 {{4, 4}, {2052, 4}, {4, 2052}, {2052, 2052}, {-1, -1}}},
	};
	for (size_t N = 0; N < Casos.size(); ++N)
	{
		AtlasDeRotulos A;
		// The index serves as the text so that faces of equal size stay separate designs; with one
		// shared text the five 2040 squares would join into a single entry.
		for (size_t I = 0; I < Casos[N].Tamanos.size(); ++I)
			indice_de_rotulo(A, diseno(Casos[N].Tamanos[I].first, Casos[N].Tamanos[I].second, std::to_string(I).c_str()));
		A.Empaquetar();
		EXPECT_EQ(A.Lado, Casos[N].Lado) << N;
		EXPECT_EQ(A.Posiciones, Casos[N].Posiciones) << N;
	}
}

TEST(AtlasDeRotulosTest, KeyTextsJoinEqualFaces)
{
	DisenoDeRotulo A = diseno(64, 16), B = A;
	// Variants 1 and 27 lead to the same key here, so both designs can share one painted face.
	A.Variante = 1, B.Variante = 27;
	EXPECT_EQ(A.Clave(), B.Clave());
	DisenoDeRotulo C = diseno(64, 16), D = C;
	// On this design, entries 0 and 4 of its own colours leave the key alone, while entry 6 below
	// changes it.
	D.ColoresPropios[0] = 200, D.ColoresPropios[4] = 9;
	EXPECT_EQ(C.Clave(), D.Clave());
	D.ColoresPropios[6] = 1;
	EXPECT_NE(C.Clave(), D.Clave());
	// Text and pixel size are both part of the key, so the same words at another size get a face
	// of their own.
	EXPECT_EQ(diseno(64, 16, "BAR", 2).Clave(), "CAAA0|BAR||64x16");
	AtlasDeRotulos At;
	EXPECT_EQ(indice_de_rotulo(At, A), 0);
	EXPECT_EQ(indice_de_rotulo(At, diseno(64, 16, "OTRO")), 1);
	// B finds the entry A created, so the index is reused and the list stays at two designs.
	EXPECT_EQ(indice_de_rotulo(At, B), 0);
	EXPECT_EQ(At.Disenos.size(), 2u);
}

TEST(AtlasDeSenalesTest, SideByPackingAndFacesWithoutAPlaceStayUnpainted)
{
	// Builds an atlas from blocks given as columns and rows, with a different text for each entry.
	const auto atlas = [](std::vector<std::pair<int32_t, int32_t>> Bloques) {
		Atlas A;
		for (size_t I = 0; I < Bloques.size(); ++I)
		{
			A.Entradas.push_back({0, 0, std::to_string(I), ""});
			A.Columnas.push_back(Bloques[I].first);
			A.Filas.push_back(Bloques[I].second);
		}
		return A;
	};
	// The sides follow from cells of 128 pixels: two columns need 256, and 65 single cells are one
	// more than the 8 x 8 that fit in 1024, so the side becomes 2048.
	EXPECT_EQ(lado_de_atlas(atlas({{2, 1}})), 256);
	EXPECT_EQ(lado_de_atlas(atlas({{1, 1}})), 128);
	EXPECT_EQ(lado_de_atlas(atlas(std::vector<std::pair<int32_t, int32_t>>(65, {1, 1}))), 2048);
	// 2048 is tried like the others; blocks that do not fit there leave every face unpainted.
	const Atlas Grande = atlas({{17, 1}});
	EXPECT_EQ(lado_de_atlas(Grande), 2048);
	const std::vector<uint8_t> Imagen = pintar_atlas_de_senales(Grande);
	// The image still has its full size at four bytes per pixel, so a caller gets a valid blank
	// picture and not an empty buffer.
	ASSERT_EQ(Imagen.size(), size_t(2048) * 2048 * 4);
	EXPECT_TRUE(std::all_of(Imagen.begin(), Imagen.end(), [](uint8_t B) { return B == 0; }));
}

TEST(LetreroDeSenalTest, FixedAdvancesCentredOnTheFace)
{
	const std::vector<std::array<double, 4>> Uno = trazos_de_senal("1"), Dos = trazos_de_senal("11");
	ASSERT_FALSE(Uno.empty());
	ASSERT_EQ(Dos.size(), 2 * Uno.size());
	TextoEnTrazos Glifo;
	Glifo.AnadirGlifo(glifo_de_trazos('1'), 0);
	for (size_t I = 0; I < Uno.size(); ++I)
	{
		// The strokes are the glyph's own, in the same order, shifted by a fixed amount. The
		// second character repeats the first 4.2 units further along, and its vertical coordinate
		// does not move.
		EXPECT_NEAR(Uno[I][0], Glifo.Segmentos[I].Desde.X - 0.6, 1e-12);
		EXPECT_NEAR(Dos[Uno.size() + I][0], Uno[I][0] + 4.2, 1e-12);
		EXPECT_NEAR(Dos[Uno.size() + I][3], Uno[I][3], 1e-12);
	}
	const LetreroDeSenal L = rotular_senal("11", 0.5, 0.5, 0.34, 0.6, 1.05, 1);
	// One unit is 0.34 / 6, about 0.0567. Two characters span 6.8 units, about 0.385, which is
	// under the 0.6 limit, so nothing shrinks. Half of the span, 3.4 units, lies left of the
	// centre, and the box grows by half a stroke on each side.
	const double Ey = 0.34 / 6;
	EXPECT_NEAR(L.MedioGrosor, Ey * 1.05 / 2, 1e-12);
	EXPECT_NEAR(L.Xmax - L.Xmin, 6.8 * Ey + 2 * L.MedioGrosor, 1e-12);
	EXPECT_NEAR(L.Xmin + L.MedioGrosor, 0.5 - 3.4 * Ey, 1e-12);
	EXPECT_NEAR(L.Ymin, 0.5 - 4 * Ey - L.MedioGrosor, 1e-12);
	// A space draws no strokes but still takes up a box three units wide.
	const LetreroDeSenal Blanco = rotular_senal(" ", 0.5, 0.5, 0.34, 0.6, 1, 1);
	EXPECT_TRUE(Blanco.Trazos.empty());
	EXPECT_NEAR(Blanco.Xmax - Blanco.Xmin, 3.0 * Ey + 2 * Blanco.MedioGrosor, 1e-12);
	EXPECT_TRUE(rotular_senal("", 0.5, 0.5, 0.34, 0.6, 1, 1).Trazos.empty());
	// A text too wide for the face shrinks to the width.
	const LetreroDeSenal Ancho = rotular_senal("VALDEMORILLO", 0.5, 0.5, 0.34, 0.6, 1, 1);
	// The limit applies to the stroke centre lines: the outer box is wider than 0.6 by half a
	// stroke at each end.
	EXPECT_NEAR(Ancho.Xmax - Ancho.Xmin - 2 * Ancho.MedioGrosor, 0.6, 1e-9);
}

TEST(PanelDeRotuloTest, LooksByKindEraFinishAndColourPick)
{
	struct Caso
	{
		uint8_t Clase, Epoca, Soporte, Variante;
		uint8_t Fondo;
		std::array<uint8_t, 3> ColorFondo, ColorLetra;
	};
	// Columns are kind, era, finish, variant, background, then the two colours. The neon rows pick
	// their letter colour by variant / 3, modulo 4: 12 / 3 = 4 wraps to N0, and 85 leaves 1.
	// Several rows fix which rule wins when two could apply, so reordering the rules breaks them.
	const Caso Casos[] = {
		{3, 0, 7, 0, 6, {240, 238, 228}, {28, 58, 140}},   // a house number of the oldest era: tiles, whatever its finish
		{4, 0, 5, 0, 9, {250, 248, 240}, {200, 30, 30}},   // finish 5 makes a notice board before the public-building rule
		{1, 0, 1, 0, 3, {244, 248, 244}, {24, 150, 70}},   // a flag sign with finish 1: white board, green letters
		{0, 0, 1, 0, 3, {24, 128, 66}, {250, 250, 248}},   // other kinds with finish 1: green board, white letters
		{0, 1, 0, 0, 2, {22, 26, 40}, {255, 70, 90}},      // neon N0
		{0, 1, 0, 3, 2, {22, 26, 40}, {80, 220, 255}},     // N1
		{0, 1, 0, 6, 2, {22, 26, 40}, {255, 210, 80}},     // N2
		{0, 1, 0, 9, 2, {22, 26, 40}, {120, 255, 140}},    // N3
		{0, 1, 0, 12, 2, {22, 26, 40}, {255, 70, 90}},     // N0 again
		{0, 1, 0, 255, 2, {22, 26, 40}, {80, 220, 255}},   // 255 / 3 = 85: N1
		{0, 0, 0, 255, 0, {20, 20, 22}, {220, 186, 96}},   // M0 row 3
		{0, 2, 0, 255, 3, {226, 160, 40}, {70, 40, 20}},   // M2 row 0
		{8, 0, 0, 0, 5, {10, 20, 30}, {40, 50, 60}},       // the caller's colours
		{0, 0, 7, 0, 4, {242, 120, 22}, {255, 255, 255}},  // a brand look
	};
	for (const Caso& C : Casos)
	{
		DisenoDeRotulo D = diseno(128, 32);
		D.Clase = C.Clase, D.Epoca = C.Epoca, D.Soporte = C.Soporte, D.Variante = C.Variante;
		// Every case carries the colours 10 to 60, but they show up just in the kind 8 row; the
		// other rows prove that they are ignored there.
		for (uint8_t I = 0; I < 6; ++I) D.ColoresPropios[I] = uint8_t(10 * (I + 1));
		const PanelDeRotulo P = panel_de_rotulo(D);
		EXPECT_EQ(P.Fondo, C.Fondo) << int(C.Clase) << " " << int(C.Variante);
		EXPECT_EQ(rgb(P.ColorFondo), C.ColorFondo) << int(C.Clase) << " " << int(C.Variante);
		EXPECT_EQ(rgb(P.ColorLetra), C.ColorLetra) << int(C.Clase) << " " << int(C.Variante);
	}
	DisenoDeRotulo Neon = diseno(128, 32);
	Neon.Epoca = 1;
	EXPECT_TRUE(panel_de_rotulo(Neon).EstiloTexto.Contorno);
	EXPECT_TRUE(panel_de_rotulo(Neon).EstiloTexto.Mayusculas);
	// Variant 3 changes the lettering as well as the colour: the neon text is no longer forced to
	// capitals.
	Neon.Variante = 3;
	EXPECT_FALSE(panel_de_rotulo(Neon).EstiloTexto.Mayusculas);
}

TEST(PintarRotuloTest, LayoutOfTheFace)
{
	struct Caso
	{
		int32_t Alto;
		const char* Subtexto;
		int32_t Borde;
		double Izquierda, Arriba;
		bool Segunda;
	};
	// Border and insets double between heights 48 and 96, but at 28 the border is still 2, so
	// small faces keep a visible frame. Heights 28 and 29 sit on either side of the limit below
	// which the second line is dropped.
	for (const Caso& C : {Caso{48, "", 2, 6, 5, false}, Caso{96, "", 4, 12, 10, false}, Caso{28, "DESDE 1950", 2, 6, 5, false},
	                      Caso{29, "DESDE 1950", 2, 6, 5, true}})
	{
		DisenoDeRotulo D = diseno(256, C.Alto);
		D.Linea2 = C.Subtexto;
		const DisposicionDeRotulo S = disposicion_de_rotulo(D);
		EXPECT_EQ(S.Borde, C.Borde) << C.Alto;
		EXPECT_EQ(S.Izquierda, C.Izquierda) << C.Alto;
		EXPECT_EQ(S.Arriba, C.Arriba) << C.Alto;
		EXPECT_EQ(S.Subtexto.Hay, C.Segunda) << C.Alto;
		EXPECT_TRUE(S.Texto.Hay);
	}
	DisenoDeRotulo Banderola = diseno(64, 96, "", 1);
	Banderola.Pictograma = 3;
	const DisposicionDeRotulo B = disposicion_de_rotulo(Banderola);
	EXPECT_TRUE(B.Pictograma);
	// At height 96 the top inset is 10, so 96 - 20 = 76 pixels remain, and the pictogram takes 0.9
	// of that, 68.4.
	EXPECT_NEAR(B.PictogramaTamano, 0.9 * (96 - 20), 1e-12);
	EXPECT_FALSE(B.Texto.Hay);
}

// A face's place in the atlas depends on what else is packed with it, so the painting must not
// vary with the offset.
TEST(PintarRotuloTest, EqualDesignsPaintIdenticalFacesAnywhere)
{
	DisenoDeRotulo D = diseno(96, 32, "Farmacia");
	D.Linea2 = "Lda. Ruiz";
	D.Pictograma = 27;
	std::vector<uint8_t> A(256 * 256 * 4, 0), B(256 * 256 * 4, 0);
	pintar_rotulo(D, A, 256, 4, 4);
	pintar_rotulo(D, B, 256, 120, 200);
	bool Pintado = false;
	for (int32_t Y = 0; Y < 32; ++Y)
		for (int32_t X = 0; X < 96; ++X)
			for (int32_t Q = 0; Q < 4; ++Q)
			{
				const uint8_t Pa = A[((4 + Y) * 256 + 4 + X) * 4 + Q], Pb = B[((200 + Y) * 256 + 120 + X) * 4 + Q];
				ASSERT_EQ(Pa, Pb) << X << "," << Y;
				// At least one opaque pixel is required, because two blank faces would also
				// compare equal.
				Pintado |= Q == 3 && Pa == 255;
			}
	EXPECT_TRUE(Pintado);
	// Nothing outside the face.
	EXPECT_EQ(A[((3) * 256 + 3) * 4 + 3], 0);
	EXPECT_EQ(A[((4 + 32) * 256 + 4) * 4 + 3], 0);
}

TEST(PictogramaTest, TableEnds)
{
	EXPECT_TRUE(pictograma(0).empty());
	EXPECT_TRUE(pictograma(53).empty());
	ASSERT_EQ(pictograma(3).size(), 1u);
	EXPECT_EQ(pictograma(3)[0].second, 3.0);
	// Pictograms run from 1 to 52, and number 4 is the one entry with four parts.
	for (uint8_t N = 1; N <= 52; ++N) EXPECT_EQ(pictograma(N).size() == 4, N == 4) << int(N);
}

namespace
{
	// A world with one sign component, signboards on, the pool's jobs run at once.
	struct FMontaje
	{
		UWorld* W = NewObject<UWorld>();
		UProceduralMeshComponent* C = nullptr;
		FMontaje()
		{
			mulvo::consola::CVarRotulos.Registrar();
			mulvo::consola::CVarRotulos.AsVariable()->Set(1);
			AActor* A = W->SpawnActor<AActor>(FTransform(FVector(1000, 0, 0)));
			C = NewObject<UProceduralMeshComponent>(A);
			A->SetRootComponent(C);
			// The location is set again once the component is the root, so that the component
			// itself stands at X = 1000. The registry positions checked below count on it.
			A->SetActorLocation(FVector(1000, 0, 0));
		}
		~FMontaje()
		{
			// Pending jobs and their queued results are finished before the world goes, so that
			// none of them reaches a deleted component.
			FPoolDeTareas::Get().EsperarTodas();
			FPoolDeTareas::Get().EjecutarColaDelHiloDeJuego();
			delete W;
		}
		static void Terminar()
		{
			// The order matters: the jobs must end first, because their results are then handed
			// over by the game-thread queue.
			FPoolDeTareas::Get().EsperarTodas();
			FPoolDeTareas::Get().EjecutarColaDelHiloDeJuego();
		}
		// Makes a sign 200 by 50 at height 300, facing +X; X is relative to the component, not to
		// the world.
		static RotuloDeTexto rotulo(DisenoDeRotulo D, float X, bool DosCaras = false)
		{
			RotuloDeTexto R;
			R.Ficha = std::move(D);
			R.Posicion = {X, 0, 300};
			R.Direccion = {1, 0, 0};
			R.Ancho = 200, R.Alto = 50;
			R.DosCaras = DosCaras;
			return R;
		}
	};
}

TEST(MontarRotulosTest, SectionsRegistryAndTheLatestBuildOnly)
{
	FMontaje F;
	DisenoDeRotulo Luz = diseno(128, 32, "BAR PEPE", 1);
	Luz.Soporte = 1;
	DisenoDeRotulo Siete = diseno(128, 32, "SALIDA", 7), Ocho = diseno(128, 32, "TREN", 8);
	// Two equal designs share one rectangle; the flag sign with finish 1 goes to the lit section.
	EXPECT_EQ(montar_rotulos(F.C, {FMontaje::rotulo(diseno(128, 32), 0), FMontaje::rotulo(diseno(128, 32), 500, true),
	                               FMontaje::rotulo(Luz, 900), FMontaje::rotulo(Siete, 0), FMontaje::rotulo(Ocho, 0)}),
	          5);
	const FProcMeshSection* S0 = F.C->GetProcMeshSection(0);
	ASSERT_TRUE(S0);
	// Section 0 holds the plain sign, both faces of the second, and kinds 7 and 8. Vertices 4 to 7
	// are the second sign's front and 8 to 11 its back; the lit sign's four go to section 1.
	ASSERT_EQ(S0->Posiciones.Num(), 4 + 8 + 4 + 4);
	for (int32 V = 0; V < 4; ++V) EXPECT_EQ(S0->UV0[V], S0->UV0[4 + V]) << V;
	// The back face stands one unit in front, facing away.
	EXPECT_NEAR(S0->Posiciones[8].X, 501.0, 1e-4);
	EXPECT_NEAR(S0->Normales[8].X, -1.0, 1e-6);
	ASSERT_TRUE(F.C->GetProcMeshSection(1));
	EXPECT_EQ(F.C->GetProcMeshSection(1)->Posiciones.Num(), 4);
	// The geometry exists at once but stays hidden until its atlas is ready.
	EXPECT_FALSE(F.C->IsMeshSectionVisible(0));
	// This reference is read again after two more builds, so a rebuild has to update the registry
	// entry in place and not erase it.
	const RotulosDeComponente& E = registro_de_rotulos().at(TWeakObjectPtr<UProceduralMeshComponent>(F.C));
	ASSERT_EQ(E.Rotulos.size(), 5u);
	EXPECT_EQ(E.Rotulos[0].Etiqueta, FString("comercio BAR"));
	// Kinds 7 and 8 have no name for the label, so a question mark takes its place.
	EXPECT_EQ(E.Rotulos[3].Etiqueta, FString("? SALIDA"));
	EXPECT_EQ(E.Rotulos[4].Etiqueta, FString("? TREN"));
	// The registry stores world positions: 1000 for the actor plus 500 for the sign.
	EXPECT_NEAR(E.Rotulos[1].Posicion.X, 1500.0, 1e-6);
	const int32 Primera = E.Generacion;

	// A second build before the first atlas arrives: only its own result shows.
	EXPECT_EQ(montar_rotulos(F.C, {FMontaje::rotulo(diseno(300, 40, "ULTRAMARINOS"), 0)}), 1);
	// The generation number tells builds apart, so an atlas requested by an older build can be
	// recognised and dropped when it arrives late.
	EXPECT_EQ(E.Generacion, Primera + 1);
	EXPECT_FALSE(F.C->GetProcMeshSection(1) && F.C->GetProcMeshSection(1)->Posiciones.Num() > 0);
	ASSERT_TRUE(E.MaterialEncendido.IsValid()); // recorded with no lit sign
	FMontaje::Terminar();
	EXPECT_TRUE(F.C->IsMeshSectionVisible(0));
	UMaterialInterface* M = F.C->GetMaterial(0);
	ASSERT_TRUE(M);
	UTexture* T = nullptr;
	// The texture may sit under either name, depending on which master the material was made from.
	ASSERT_TRUE(M->GetTextureParameterValue(FName("Albedo"), T) || M->GetTextureParameterValue(FName("AlbedoReal"), T));
	UTexture2D* T2 = Cast<UTexture2D>(T);
	ASSERT_TRUE(T2);
	EXPECT_EQ(T2->GetSizeX(), 512); // 300 + 8 needs 512; the first build's atlas was 256

	// An empty list or signboards off: nothing, and the generation still moves.
	mulvo::consola::CVarRotulos.AsVariable()->Set(0);
	EXPECT_EQ(montar_rotulos(F.C, {FMontaje::rotulo(diseno(64, 16), 0)}), 0);
	mulvo::consola::CVarRotulos.AsVariable()->Set(1);
	EXPECT_EQ(F.C->GetNumSections(), 0);
	EXPECT_EQ(E.Generacion, Primera + 2);
	// The component keeps its registry entry, now with an empty list.
	EXPECT_TRUE(E.Rotulos.empty());
}

TEST(EncendidoPorHoraTest, SignboardsAndRoadSignsAtNight)
{
	FMontaje F;
	DisenoDeRotulo Luz = diseno(128, 32, "BAR", 1);
	Luz.Soporte = 1;
	montar_rotulos(F.C, {FMontaje::rotulo(Luz, 0)});
	RotulosDeComponente& E = registro_de_rotulos().at(TWeakObjectPtr<UProceduralMeshComponent>(F.C));
	// A starting value no light level uses, so an unwritten result cannot pass for darkness.
	float V = -5;
	encender_rotulos_por_hora(23);
	ASSERT_TRUE(E.MaterialEncendido.Get()->GetScalarParameterValue(FName("Encendido"), V));
	EXPECT_FLOAT_EQ(V, 0.2f);
	EXPECT_FLOAT_EQ(E.UltimoEncendido, 0.2f);

	// Noon is set before the material is made, because a new lit sign starts at the level
	// currently in force.
	encender_luces_por_hora(12);
	UMaterialInstanceDynamic* Vial = material_de_rotulo_luminoso(F.W);
	ASSERT_TRUE(Vial->GetScalarParameterValue(FName("Encendido"), V));
	EXPECT_FLOAT_EQ(V, 0.f);
	encender_luces_por_hora(12.5);
	ASSERT_TRUE(Vial->GetScalarParameterValue(FName("Encendido"), V));
	EXPECT_FLOAT_EQ(V, 0.f);
	// The existing material is updated without being rebuilt. Road signs reach 2.5 at this hour,
	// against 0.2 for the signboards above.
	encender_luces_por_hora(23);
	ASSERT_TRUE(Vial->GetScalarParameterValue(FName("Encendido"), V));
	EXPECT_FLOAT_EQ(V, 2.5f);
	// The light level is shared by the whole process, so it goes back to daytime for the tests
	// that follow.
	encender_luces_por_hora(12);
}
