// Signs that bodies, world objects and buildings hand to the sign builder, and the
// verbs of world objects.
#include "Cuerpos/MulvoCuerpo.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Consola/MulvoVariables.h"
#include "Geo/rotulos.h"
#include "Modelos/montajes_de_edificios.h"
#include "Urbanismo/montar_rotulos.h"

#include "Console/ConsoleManager.h"
#include "Framework/World.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A world, no recorded sign builds and signs switched on.
	struct FRotulos
	{
		// The member initialiser makes the world before the constructor body runs, and the
		// destructor deletes it, so actors a test spawns in W need no clean-up of their own.
		UWorld* W = NewObject<UWorld>();
		FRotulos()
		{
			// Registration comes first, because Encender sets the value through AsVariable()
			// straight after it.
			mulvo::consola::CVarRotulos.Registrar();
			Encender(true);
			montajes_de_rotulos().clear();
		}
		// The switch and the list of recorded builds are global and outlive a test. A test may end
		// with signs off, so both are put back here, and the records, which refer to components of
		// this world, are emptied before the world goes.
		~FRotulos()
		{
			Encender(true);
			montajes_de_rotulos().clear();
			delete W;
		}
		static void Encender(bool b) { mulvo::consola::CVarRotulos.AsVariable()->Set(b ? 1 : 0); }
	};

	// The class is a fixed 6, so a test can check that it reaches the builder together with the
	// text.
	FichaDeRotulo Ficha(const char* Texto)
	{
		FichaDeRotulo F;
		F.Clase = 6;
		F.Texto = Texto;
		return F;
	}

	// Place and size are arbitrary here: the tests that use Linea read back only texts, counts and
	// components, never the face.
	RotuloDeTexto Linea(const char* Texto)
	{
		RotuloDeTexto R;
		rotulo_de_texto(R, Ficha(Texto), {0, 0, 300}, {1, 0, 0}, 200, 40, false);
		return R;
	}

	// Position and size come out of float arithmetic and get a tolerance, while the direction must
	// be an exact unit axis in the horizontal plane. A face that shows on both sides fails.
	void EsperaCara(const RotuloDeTexto& R, float X, float Y, float Z, float DX, float DY, float Ancho, float Alto)
	{
		EXPECT_NEAR(R.Posicion.X, X, 1e-4f);
		EXPECT_NEAR(R.Posicion.Y, Y, 1e-4f);
		EXPECT_NEAR(R.Posicion.Z, Z, 1e-4f);
		EXPECT_EQ(R.Direccion.X, DX);
		EXPECT_EQ(R.Direccion.Y, DY);
		EXPECT_EQ(R.Direccion.Z, 0.f);
		EXPECT_NEAR(R.Ancho, Ancho, 1e-4f);
		EXPECT_NEAR(R.Alto, Alto, 1e-4f);
		EXPECT_FALSE(R.DosCaras);
	}
}

TEST(MontarRotulosTest, EmptiesTheComponentRecordsTheCallAndLeavesANullComponentAlone)
{
	FRotulos F;
	AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
	UProceduralMeshComponent* C = O->GetRotulo();
	// A section put in by hand gives the builder something to clear. If it stayed beside one new
	// section for each of the two lines there would be three, which the bound of 2 below catches.
	C->CrearSeccion(0, FProcMeshSection());
	EXPECT_EQ(montar_rotulos(C, {Linea("A"), Linea("B")}), 2);
	EXPECT_LE(C->GetNumSections(), 2);
	// A null component builds nothing and returns 0, yet the call is still recorded, flagged by
	// bComponenteNulo.
	EXPECT_EQ(montar_rotulos(nullptr, {Linea("C")}), 0);
	ASSERT_EQ(montajes_de_rotulos().size(), 2u);
	EXPECT_EQ(montajes_de_rotulos()[0].Componente.Get(), C);
	EXPECT_EQ(montajes_de_rotulos()[0].Rotulos[1].Ficha.Texto, "B");
	EXPECT_TRUE(montajes_de_rotulos()[1].bComponenteNulo);
	// Only the latest calls are kept.
	for (int32 I = 0; I < 100; ++I) montar_rotulos(C, {});
	// 2 earlier calls and 100 in the loop make 102, of which 64 remain. Calls with an empty list
	// count as well.
	EXPECT_EQ(montajes_de_rotulos().size(), 64u);
}

TEST(RotulosDeObjetoTest, EachSignKindGetsItsFacesAndOtherKindsNone)
{
	FRotulos F;
	struct Caso { EMulvoObjetoTipo Tipo; float X, Z, Ancho, Alto; };
	// Each row gives the kind, the distance of the face from the object's centre, the height of
	// its middle, and the width and height of the face.
	for (const Caso C : {Caso{EMulvoObjetoTipo::Cartel, 10.6f, 185, 172, 84}, Caso{EMulvoObjetoTipo::Concesionario, 22.6f, 515, 216, 80},
	                     Caso{EMulvoObjetoTipo::Ferreteria, 42.6f, 75, 70, 38}, Caso{EMulvoObjetoTipo::TotemGasolinera, 20.6f, 480, 150, 150},
	                     Caso{EMulvoObjetoTipo::PuntoDeCarga, 15.6f, 135, 46, 24}})
	{
		// Emptied on every turn, so that entry 0 is the call of this object and the count of 1
		// proves that it made a single call.
		montajes_de_rotulos().clear();
		AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
		// The kind has to be set before ConstruirRotulo, which chooses the faces by it.
		O->Tipo = uint8(C.Tipo);
		O->ConstruirRotulo(Ficha("TALLERES PEREZ"));
		EXPECT_EQ(O->TieneRotulo, 1);
		ASSERT_EQ(montajes_de_rotulos().size(), 1u);
		const MontajeDeRotulos& M = montajes_de_rotulos()[0];
		EXPECT_EQ(M.Componente.Get(), O->GetRotulo());
		ASSERT_EQ(M.Rotulos.size(), 2u) << int(C.Tipo);
		// Back to back, each face 0.6 in front of a board 2 x (X - 0.6) thick.
		EsperaCara(M.Rotulos[0], C.X, 0, C.Z, 1, 0, C.Ancho, C.Alto);
		EsperaCara(M.Rotulos[1], -C.X, 0, C.Z, -1, 0, C.Ancho, C.Alto);
		for (const RotuloDeTexto& R : M.Rotulos)
		{
			EXPECT_EQ(R.Ficha.Texto, "TALLERES PEREZ");
			EXPECT_EQ(R.Ficha.Clase, 6);
		}
	}

	montajes_de_rotulos().clear();
	AMulvoObjetoMundo* Marquesina = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
	Marquesina->Tipo = uint8(EMulvoObjetoTipo::MarquesinaGasolinera);
	Marquesina->ConstruirRotulo(Ficha("REPSOL"));
	ASSERT_EQ(montajes_de_rotulos().size(), 1u);
	const std::vector<RotuloDeTexto>& L = montajes_de_rotulos()[0].Rotulos;
	ASSERT_EQ(L.size(), 4u);
	// The canopy carries a sign on all four sides. The faces stand 0.6 outside half extents of 380
	// and 600, so those looking along x are 2 x 600 = 1200 wide. The two looking along y are 760,
	// the full 2 x 380.
	EsperaCara(L[0], 380.6f, 0, 520, 1, 0, 1200, 70);
	EsperaCara(L[1], -380.6f, 0, 520, -1, 0, 1200, 70);
	EsperaCara(L[2], 0, 600.6f, 520, 0, 1, 760, 70);
	EsperaCara(L[3], 0, -600.6f, 520, 0, -1, 760, 70);

	// Other kinds, including values past the last one, build nothing and touch nothing.
	montajes_de_rotulos().clear();
	for (uint8 Tipo : {uint8(0), uint8(EMulvoObjetoTipo::Pozo), uint8(EMulvoObjetoTipo::Mojon), uint8(33), uint8(255)})
	{
		AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
		O->Tipo = Tipo;
		// This section must survive the call: a count still at 1 shows that the component was not
		// emptied for a kind without a sign.
		O->GetRotulo()->CrearSeccion(0, FProcMeshSection());
		O->ConstruirRotulo(Ficha("NADA"));
		EXPECT_EQ(O->TieneRotulo, 0);
		EXPECT_EQ(O->GetRotulo()->GetNumSections(), 1);
	}
	EXPECT_TRUE(montajes_de_rotulos().empty());

	// With signs off an object still hands its lines over: the builder then only empties.
	FRotulos::Encender(false);
	// This differs from PonerRotulos of a body, which with signs off does not reach the builder at
	// all.
	AMulvoObjetoMundo* Apagado = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
	Apagado->Tipo = uint8(EMulvoObjetoTipo::Cartel);
	Apagado->ConstruirRotulo(Ficha("X"));
	EXPECT_EQ(montajes_de_rotulos().size(), 1u);
}

TEST(RotulosDeCuerpoTest, TheSignComponentIsMadeOnFirstNeedAndReused)
{
	FRotulos F;
	AMulvoCuerpo* Bus = F.W->SpawnActor<AMulvoCuerpo>(FTransform());
	// The count before any sign is the baseline: it must stay the same until a sign is needed,
	// then grow by one and no more.
	const int32 Componentes = Bus->GetComponents().Num();
	// Two separate reasons to do nothing: an empty list with signs on, then a filled list with
	// signs off. Neither may create the component or reach the builder.
	Bus->PonerRotulos({});
	FRotulos::Encender(false);
	Bus->PonerRotulos({Linea("LINEA 3")});
	EXPECT_EQ(Bus->GetRotulos(), nullptr);
	EXPECT_EQ(Bus->GetComponents().Num(), Componentes);
	EXPECT_TRUE(montajes_de_rotulos().empty());

	FRotulos::Encender(true);
	Bus->PonerRotulos({Linea("LINEA 3"), Linea("CENTRO")});
	UProceduralMeshComponent* R = Bus->GetRotulos();
	ASSERT_NE(R, nullptr);
	EXPECT_EQ(R->GetAttachParent(), Bus->GetRaiz());
	EXPECT_EQ(R->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(R->CastShadow);
	EXPECT_TRUE(R->IsRegistered());
	EXPECT_EQ(Bus->GetComponents().Num(), Componentes + 1);
	// The second list goes to the same component, so a bus that changes its line does not gather
	// components.
	Bus->PonerRotulos({Linea("LINEA 4")});
	EXPECT_EQ(Bus->GetRotulos(), R);
	EXPECT_EQ(Bus->GetComponents().Num(), Componentes + 1);
	// An empty list later leaves the last signs in place.
	Bus->PonerRotulos({});
	// Five calls were made but only the two with lines and signs on are recorded, so the last
	// empty list never reached the builder, which would have cleared the signs.
	ASSERT_EQ(montajes_de_rotulos().size(), 2u);
	EXPECT_EQ(montajes_de_rotulos()[0].Rotulos.size(), 2u);
	EXPECT_EQ(montajes_de_rotulos()[1].Rotulos[0].Ficha.Texto, "LINEA 4");
	EXPECT_EQ(montajes_de_rotulos()[1].Componente.Get(), R);
}

TEST(LetreroDeEdificioTest, OneSignOnTheOuterFaceOfTheUnionOfTheBoards)
{
	FRotulos F;
	struct Caso
	{
		std::vector<FPiezaDeEdificio> Piezas;
		bool bSuelo;
		// The expected face: its centre, the sign of its x direction, and its size.
		float X, Y, Z, DX, Ancho, Alto;
	};
	// Pieces are given in tenths of an engine unit. In the first case the boards join to y
	// -3200..3200 and z 3050..3650: the outer face is 4220 / 10 + 0.6 = 422.6, the middle height
	// 335 plus 12.5 of ground, the width 640 less a margin of 10, the height 60 less 8. The "muro"
	// piece must not widen the union.
	const std::vector<Caso> Casos = {
		// Two boards side by side make one sign across both, on the ground the callable gives.
		{{{{4100, -3200, 3050}, {4220, 0, 3650}, "letrero"}, {{4100, 0, 3050}, {4220, 3200, 3650}, "letrero"}, {{0, 0, 0}, {9000, 9000, 9000}, "muro"}},
		 true, 422.6f, 0, 335 + 12.5f, 1, 630, 52},
		// Centred on the building's centre line: the +x face.
		{{{{-100, 1000, 2000}, {100, 3000, 2600}, "letrero"}}, false, 10.6f, 200, 230, 1, 190, 52},
		// Behind the centre line it faces -x.
		{{{{-11250, -6000, 6700}, {-11050, 6000, 8500}, "letrero"}}, false, -1125.6f, 0, 760, -1, 1190, 172},
	};
	for (const Caso& C : Casos)
	{
		montajes_de_rotulos().clear();
		AMulvoEdificio* E = F.W->SpawnActor<AMulvoEdificio>(FTransform());
		E->PiezasDelEdificio = C.Piezas;
		// The starting values differ from the expected 416 and 0, so the checks below fail if the
		// callable is never asked.
		float VistoX = 0, VistoY = -1;
		// Without a callable the ground counts as zero, which is why the other cases expect the
		// plain middle height of their board.
		if (C.bSuelo)
			E->AlturaDelTerrenoDeObra = [&](float X, float Y) {
				VistoX = X;
				VistoY = Y;
				return 12.5f;
			};
		E->PonerLetrero(Ficha("ULTRAMARINOS"));
		ASSERT_EQ(montajes_de_rotulos().size(), 1u);
		const MontajeDeRotulos& M = montajes_de_rotulos()[0];
		EXPECT_EQ(M.Componente.Get(), E->GetRotulo());
		ASSERT_EQ(M.Rotulos.size(), 1u);
		EsperaCara(M.Rotulos[0], C.X, C.Y, C.Z, C.DX, 0, C.Ancho, C.Alto);
		EXPECT_EQ(M.Rotulos[0].Ficha.Texto, "ULTRAMARINOS");
		if (C.bSuelo)
		{
			EXPECT_FLOAT_EQ(VistoX, 416.f); // the board's centre along x, in engine units
			EXPECT_FLOAT_EQ(VistoY, 0.f);
		}
	}

	// Only the exact name counts.
	montajes_de_rotulos().clear();
	AMulvoEdificio* E = F.W->SpawnActor<AMulvoEdificio>(FTransform());
	// A capital letter, a longer name and a shorter one, each on a board that would otherwise give
	// a sign. The later call with no pieces at all must stay silent too.
	E->PiezasDelEdificio = {{{4100, -3200, 3050}, {4220, 3200, 3650}, "Letrero"}, {{4100, -3200, 3050}, {4220, 3200, 3650}, "letrero2"},
	                        {{4100, -3200, 3050}, {4220, 3200, 3650}, "letrer"}};
	E->PonerLetrero(Ficha("NADA"));
	E->PiezasDelEdificio.clear();
	E->PonerLetrero(Ficha("NADA"));
	EXPECT_TRUE(montajes_de_rotulos().empty());
}

TEST(LetreroDeEdificioTest, TheShopsBoardIsFoundOnceTheirMeshIsInstalled)
{
	FRotulos F;
	using Constructor = MontajeDeEdificio& (*)(MontajeDeEdificio&, uint64_t);
	// The three builders share one signature, so a table of function pointers runs the same check
	// on each. Their returned reference is not needed, as M itself is filled.
	for (Constructor C : {Constructor(montaje_de_ultramarinos), Constructor(montaje_de_ferreteria), Constructor(montaje_de_bar)})
	{
		montajes_de_rotulos().clear();
		MontajeDeEdificio M;
		C(M, 5);
		AMulvoEdificio* E = F.W->SpawnActor<AMulvoEdificio>(FTransform());
		// Flat ground at height 0 keeps the terrain out of the result.
		ConstruirConAlturas(*E, M, [](float, float) { return 0.f; });
		E->PonerLetrero(Ficha("LETRERO"));
		ASSERT_EQ(montajes_de_rotulos().size(), 1u);
		ASSERT_EQ(montajes_de_rotulos()[0].Rotulos.size(), 1u);
		// All three shops have the outer face of their board at 424, and the sign stands 0.6 in
		// front of it.
		EXPECT_NEAR(montajes_de_rotulos()[0].Rotulos[0].Posicion.X, 424.6f, 1e-3f);
	}
}

TEST(VerboDeObjetoTest, EveryKindOffersOneVerbAndUnknownKindsAreUsed)
{
	FRotulos F;
	AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(FTransform());
	struct Caso { int Tipo; const char* Verbo; };
	// The kinds from 33 up stand for values without an entry of their own, which fall back to
	// "usar".
	for (const Caso C : {Caso{0, "hablar con"}, Caso{1, "llamar desde"}, Caso{3, "sacar agua de"}, Caso{5, "llamar desde"},
	                     Caso{9, "mirar"}, Caso{11, "mirar"}, Caso{12, "coger o dejar herramientas en"}, Caso{15, "mirar"},
	                     Caso{16, "mirar"}, Caso{22, "coger un taxi a casa en"}, Caso{24, "leer"}, Caso{25, "usar"}, Caso{26, "usar"},
	                     Caso{27, "usar"}, Caso{29, "abrir"}, Caso{31, "leer los precios de"}, Caso{32, "cargar el coche en"},
	                     Caso{33, "usar"}, Caso{100, "usar"}, Caso{255, "usar"}})
	{
		O->Tipo = uint8(C.Tipo);
		EXPECT_EQ(O->Verbo(), FString(C.Verbo)) << C.Tipo;
	}
	// The counter is an int because a uint8 would wrap from 255 to 0 and the loop would never end.
	for (int Tipo = 0; Tipo < 256; ++Tipo)
	{
		O->Tipo = uint8(Tipo);
		const std::string V = O->Verbo().Utf8();
		// This must stop the test on an empty verb, since back() and front() are undefined on an
		// empty string.
		ASSERT_FALSE(V.empty()) << Tipo;
		EXPECT_NE(V.back(), ' ') << Tipo;
		EXPECT_NE(V.front(), ' ') << Tipo;
	}
	// The prompt puts exactly one blank between the verb and the name.
	O->Tipo = uint8(EMulvoObjetoTipo::Pozo);
	// The verb brings its own preposition, as in "sacar agua de", so the prompt adds only the
	// blank before the name.
	EXPECT_EQ(FString::Printf("E  %s %s", O->Verbo().Utf8().c_str(), "Pozo de la Era"), FString("E  sacar agua de Pozo de la Era"));
}
