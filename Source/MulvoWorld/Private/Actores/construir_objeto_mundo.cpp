// How a world object builds its look and collision from its kind.
#include "Actores/MulvoObjetoMundo.h"

#include "Activos/activos_reales.h"
#include "Actores/cajas_de_objetos.h"
#include "Actores/malla_de_cajas.h"
#include "Activos/mallas_de_vegetal.h"
#include "Activos/puntos_de_uso.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vegetales.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Core/Utf8.h"
#include "Framework/GameFramework.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <cstdio>

namespace
{
	using ET = EMulvoObjetoTipo;

	// Builds the table from the top bit down at compile time. Entry 1 starts as 0x01000000,
	// reaches the top bit after seven shifts and becomes the polynomial on the eighth, which is
	// what the assertion checks.
	constexpr std::array<uint32, 256> TablaCrc()
	{
		std::array<uint32, 256> T{};
		for (uint32 I = 0; I < 256; ++I)
		{
			uint32 C = I << 24;
			for (int32 B = 0; B < 8; ++B) C = (C & 0x80000000u) ? (C << 1) ^ 0x04C11DB7u : C << 1;
			T[I] = C;
		}
		return T;
	}
	constexpr std::array<uint32, 256> Crc = TablaCrc();
	static_assert(Crc[1] == 0x04C11DB7u);

	// Kinds not listed here block like a wall, so a new kind is solid until it is given a case.
	EMulvoSolidez SolidezDe(uint8 T)
	{
		switch (ET(T))
		{
		case ET::Familiar: return EMulvoSolidez::Roza;
		case ET::Roca: return EMulvoSolidez::Subible;
		case ET::Lena:
		case ET::Arbusto:
		case ET::Cultivo:
		case ET::Cama:
		case ET::Mesa: return EMulvoSolidez::Cogible;
		default: return EMulvoSolidez::Bloquea;
		}
	}

	// Whether the imported car models exist for a vehicle name; they come with the bodies'
	// real looks, and until then the taxi rank shows its box car.
	bool TieneCocheReal(const char* Vehiculo)
	{
		(void)Vehiculo;
		return false;
	}

	FLinearColor Color(const FVector3f& C) { return FLinearColor(C.X, C.Y, C.Z, 1.f); }

	// The component is fully set up before it is registered. Callers pass bBloquea false when
	// something else already serves as the collider.
	UStaticMeshComponent* ModeloAdjunto(AActor* Dueno, USceneComponent* Padre, UStaticMesh* Malla, const FTransform& Relativa, bool bBloquea)
	{
		UStaticMeshComponent* C = NewObject<UStaticMeshComponent>(Dueno);
		C->SetStaticMesh(Malla);
		C->SetupAttachment(Padre);
		C->SetRelativeTransform(Relativa);
		if (bBloquea)
		{
			C->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
			C->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
		}
		else
			C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		C->RegisterComponent();
		return C;
	}
}

// Hashes the text as UTF-16 units, two bytes each, low byte first. The plants' yaw and the
// persons' seed come from this value, so changing the table, the byte order or the case folding
// would change how existing objects look.
uint32 AMulvoObjetoMundo::StrHash(const FString& Texto)
{
	uint32 H = 0;
	auto Paso = [&](uint32 C) {
		// Only ASCII letters are folded to upper case, so "Ana" and "ANA" hash alike, while
		// accented letters keep their case.
		if (C >= 'a' && C <= 'z') C -= 32;
		H = (H >> 8) ^ Crc[(H ^ C) & 0xFF];
		H = (H >> 8) ^ Crc[(H ^ (C >> 8)) & 0xFF];
	};
	for (uint32 P : CodigosDe(Texto.Utf8()))
	{
		if (P < 0x10000)
			Paso(P);
		else
		{
			// Code points above 0xFFFF become a surrogate pair: 0x1F600 is hashed as 0xD83D and
			// then 0xDE00.
			P -= 0x10000;
			Paso(0xD800 + (P >> 10));
			Paso(0xDC00 + (P & 0x3FF));
		}
	}
	return H;
}

// Stores the object's state first and then builds by kind. Solidez has to be set before building,
// because each builder ends in AjustarColisiones, which reads it. Without a mesh the state is
// still kept but nothing is built.
void AMulvoObjetoMundo::Construir(EMulvoObjetoTipo NuevoTipo, const FString& NuevoNombre, uint8 NuevoNumero, const FString& NuevoTexto,
                                  uint8 ZonaDeTinte)
{
	Tipo = uint8(NuevoTipo);
	Solidez = SolidezDe(Tipo);
	Numero = NuevoNumero;
	Nombre = NuevoNombre;
	Texto = NuevoTexto;
	// Read once, so the object must already be in its place. The plant's variant and the sidestep
	// in NotifyActorBeginOverlap both start from this position.
	PosicionInicial = RootComponent ? RootComponent->GetRelativeLocation() : FVector();
	if (!Malla) return;
	switch (NuevoTipo)
	{
	case ET::Arbol:
	case ET::Roca:
	case ET::Arbusto: ConstruirVegetal(ZonaDeTinte); break;
	case ET::Familiar: ConstruirPersona(); break;
	default: ConstruirCajas(); break;
	}
}

void AMulvoObjetoMundo::ConstruirVegetal(uint8 ZonaDeTinte)
{
	// Construir sends only trees, bushes and rocks here, so the last value, 3, stands for rocks.
	const uint8 Especie = Tipo == uint8(ET::Arbol) ? 0 : Tipo == uint8(ET::Arbusto) ? 2 : 3;
	const FVector G = PosicionInicial + OrigenGlobalCm;
	// The variant depends only on the place, so the same spot gets the same shape again. X 500 and
	// Y 100 give 5 + 3 = 8, hence variant 2. The absolute value comes before the remainder, which
	// keeps negative positions within 0 to 2.
	const int32 Variante = int32(std::llabs(int64(std::floor(G.X * 0.01 + G.Y * 0.03))) % 3);
	const float Escala = Tipo == uint8(ET::Roca) ? 0.7f : 1.f;
	// The sections of a shape are made once and shared by every object of that shape.
	static std::map<std::tuple<uint8, int32, float>, std::shared_ptr<const FSeccionesCompartidas>> Secciones;
	// The reference points at the map's own slot, null the first time, so filling it below also
	// fills the cache. The map has no lock, so objects must be built on one thread at a time.
	std::shared_ptr<const FSeccionesCompartidas>& Compartidas = Secciones[{Especie, Variante, Escala}];
	if (!Compartidas)
	{
		const mulvo::escena::FormaDeVegetal& Forma = forma_de_vegetal_guardada(Especie, Variante, 0);
		// A temporary component, used only to turn the two geometries into sections. They are
		// copied out before it is deleted: section 0 is the wood and section 1 the foliage.
		UProceduralMeshComponent* Molde = NewObject<UProceduralMeshComponent>();
		CrearSeccionDesdeMallaGeo(Molde, 0, Forma.Madera, Escala, true);
		CrearSeccionDesdeMallaGeo(Molde, 1, Forma.Follaje, Escala, true);
		TArray<FProcMeshSection> Lista;
		for (int32 S = 0; S < Molde->GetNumSections(); ++S) Lista.Add(*Molde->GetProcMeshSection(S));
		delete Molde;
		Compartidas = std::make_shared<const FSeccionesCompartidas>(std::move(Lista));
	}
	Malla->bSRGBConversion = false;
	Malla->CompartirSecciones(Compartidas);
	for (int32 S = 0; S < 2; ++S) Malla->SetMaterial(S, MaterialDeVegetal(Especie, S, ZonaDeTinte, Variante));
	Malla->SetCastShadow(true);
	float Ajuste = 1.f;
	// The imported model is preferred, then the generated mesh; with neither, the procedural shape
	// stays visible.
	if (UStaticMesh* Real = MallaRealDeVegetal(Especie, Variante, Ajuste))
	{
		// The hidden procedural shape stays the collider.
		Malla->SetVisibility(false, false);
		Malla->SetCastShadow(false);
		char Clave[128];
		// The yaw is hashed from the position written with three decimals, so a plant keeps its
		// turn each time it is built in the same place. Changing this format would turn plants
		// that already exist.
		std::snprintf(Clave, sizeof Clave, "X=%3.3f Y=%3.3f Z=%3.3f", G.X, G.Y, G.Z);
		const double Guinada = double(StrHash(Clave) % 360u);
		UStaticMeshComponent* C = ModeloAdjunto(this, Malla, Real, FTransform(FRotator(0, Guinada, 0), FVector(), FVector(Ajuste * Escala)), false);
		C->SetCastShadow(true);
	}
	else if (UStaticMesh* Generada = MallaDeVegetalGenerada(Especie, Variante))
	{
		// The same shape is seen through the plant's generated mesh, whose coarser levels and
		// far cards take over with distance as the forest's do; the procedural shape stays the collider.
		Malla->SetVisibility(false, false);
		Malla->SetCastShadow(false);
		UStaticMeshComponent* C = ModeloAdjunto(this, Malla, Generada, FTransform(FRotator(), FVector(), FVector(Escala)), false);
		// The same two materials as on the procedural shape, slot for slot, so tint and variant
		// carry over.
		for (int32 S = 0; S < 2; ++S) C->SetMaterial(S, MaterialDeVegetal(Especie, S, ZonaDeTinte, Variante));
		// The generated mesh holds the shape's colours decoded from bytes; shown encoded they are
		// the linear colours the procedural shape was drawn with.
		C->bSRGBConversion = true;
		C->SetCastShadow(true);
	}
	AjustarColisiones();
}

// Builds a body from the name alone: each part becomes one section of the same mesh, and the parts
// share one material instance.
void AMulvoObjetoMundo::ConstruirPersona()
{
	// Multiplying by an odd number modulo 2^64 is one to one, so two different hashes cannot end
	// in the same seed. The same name, apart from ASCII case, gives the same body.
	const uint64 Semilla = 7ull + uint64(StrHash(Nombre)) * 0x9E3779B97F4A7C15ull;
	const mulvo::escena::DescripcionDeCuerpo Cuerpo = mulvo::escena::cuerpo_de_persona(Semilla);
	UMaterialInstanceDynamic* M = crear_material_de_superficie(13, this, FLinearColor(1.2f, 1.2f, 1.2f, 1.f), 0.8f, 0.f, 1.f);
	for (size_t I = 0; I < Cuerpo.Partes.size(); ++I)
	{
		// A copy, because the part's offset is added to its vertices; the sections share one
		// component and have no transform of their own.
		mulvo::escena::geo::MallaGeo Parte = Cuerpo.Partes[I].Geometria;
		const auto& P = Cuerpo.Partes[I].Posicion;
		for (auto& V : Parte.Posiciones) V = {V.X + P.X, V.Y + P.Y, V.Z + P.Z};
		CrearSeccionDesdeMallaGeo(Malla, int32(I), Parte, 1.f, true);
		Malla->SetMaterial(int32(I), M);
	}
	Malla->SetCastShadow(true);
	AjustarColisiones();
}

// Looks for imported models first, since what is found decides the variant and the variant decides
// the row of boxes. Boxes come next, then the attached models and the seat, and collision last.
void AMulvoObjetoMundo::ConstruirCajas()
{
	const ET T = ET(Tipo);
	uint8 Variante = VarianteComun;
	FTransform AjusteMarquesina, AjusteBanco, AjusteSurtidor;
	UStaticMesh* Marquesina = nullptr;
	UStaticMesh* Banco = nullptr;
	UStaticMesh* SurtidorDeVerdad = nullptr;
	if (T == ET::ParadaAutobus)
	{
		Marquesina = MallaRealDeModelo("Marquesina", 255.f, AjusteMarquesina);
		// The bench is looked for only when there is no shelter, so at most one of the two is set.
		if (!Marquesina) Banco = MallaRealDeModelo("Banco", 85.f, AjusteBanco);
		Variante = Marquesina ? ParadaConMarquesinaReal : Banco ? ParadaConBancoReal : VarianteComun;
	}
	else if (T == ET::Surtidor)
	{
		SurtidorDeVerdad = MallaRealDeModelo("Surtidor", 195.f, AjusteSurtidor);
		if (SurtidorDeVerdad) Variante = SurtidorReal;
	}
	else if (T == ET::ParadaTaxi && TieneCocheReal("Turismo"))
		Variante = TaxiConCocheReal;
	const FilaDeCajas* Fila = fila_de_cajas(Tipo, Variante);
	// A kind without a row gets no boxes, yet the steps after this block still run.
	if (Fila)
	{
		MallaDeCajas Secciones[2];
		for (const CajaDeObjeto& C : Fila->Cajas0) Secciones[0].AnadirCaja(C.Min, C.Max, Color(C.Color));
		for (const CajaDeObjeto& C : Fila->Cajas1) Secciones[1].AnadirCaja(C.Min, C.Max, Color(C.Color));
		const MaterialDeSeccion* Materiales[2] = {&Fila->Material0, &Fila->Material1};
		for (int32 S = 0; S < 2; ++S)
		{
			// Surface 255 marks a section that is not used, so no mesh is created for it.
			if (Materiales[S]->Superficie == 255) continue;
			const MallaDeCajas& M = Secciones[S];
			Malla->CreateMeshSection_LinearColor(S, M.Posiciones, M.Triangulos, M.Normales, M.UV0, {}, {}, {}, M.Colores, {}, true, false);
			// Boxes: closed, so their back faces never show.
			Malla->SetMaterial(S, de_una_cara(crear_material_de_superficie(Materiales[S]->Superficie, this, FLinearColor(1, 1, 1, 1),
			                                                               Materiales[S]->Rugosidad, 0.f, Materiales[S]->Repeticion)));
		}
		Malla->SetCastShadow(Fila->bSombra);
	}
	if (T == ET::ParadaAutobus)
	{
		// The seat's sideways shift and height, for the plain box stop. The shelter model is moved
		// 150 along Y, and U follows it so that the seat stays with the model.
		double U = 0, Altura = 50;
		if (Marquesina)
		{
			ModeloAdjunto(this, Malla, Marquesina, AjusteMarquesina * FTransform(FVector(0, 150, 0)), true);
			U = 150;
			Altura = 45;
		}
		else if (Banco)
		{
			// The back panel is glass beside the imported bench.
			Malla->SetMaterial(1, crear_material_de_superficie(13, this, FLinearColor(1, 1, 1, 1), 0.05f, 0.f, 1.f));
			// Turned half round and set at X -31, the same X at which the seat is registered
			// below. It does not block by itself.
			ModeloAdjunto(this, Malla, Banco, AjusteBanco * FTransform(FRotator(0, 180, 0), FVector(-31, 0, 0)), false);
			Altura = 45;
		}
		const FTransform Mundo = Malla->GetComponentTransform();
		// The seat is stored in world space at this moment, so the object must already stand where
		// it belongs. The sitter faces local -X, and the direction is turned without scale.
		RegistrarAsiento(this, Mundo.TransformPosition(FVector(-31, U, 0)), Mundo.TransformVectorNoScale(FVector(-1, 0, 0)), float(Altura));
	}
	else if (SurtidorDeVerdad)
		ModeloAdjunto(this, Malla, SurtidorDeVerdad, AjusteSurtidor, true);
	AjustarColisiones();
}

// Turns Solidez into the mesh's channel responses. Bloquea and Subible respond alike here; what
// tells them apart is only the stored Solidez.
void AMulvoObjetoMundo::AjustarColisiones()
{
	if (!Malla) return;
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Malla->SetCollisionObjectType(ECollisionChannel::WorldStatic);
	// NotifyActorBeginOverlap depends on these events.
	Malla->bGenerateOverlapEvents = true;
	switch (Solidez)
	{
	case EMulvoSolidez::Bloquea:
	case EMulvoSolidez::Subible: Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Block); break;
	case EMulvoSolidez::Roza:
		// The order matters: the call for all channels overwrites every response, so the blocking
		// exceptions must follow it.
		Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Overlap);
		Malla->SetCollisionResponseToChannel(ECollisionChannel::WorldStatic, ECollisionResponse::Block);
		Malla->SetCollisionResponseToChannel(ECollisionChannel::WorldDynamic, ECollisionResponse::Block);
		break;
	case EMulvoSolidez::Cogible:
		Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Overlap);
		Malla->SetCollisionResponseToChannel(ECollisionChannel::WorldStatic, ECollisionResponse::Block);
		break;
	}
}

// Makes a Roza object step aside when a pawn touches it; other kinds and other actors are ignored.
void AMulvoObjetoMundo::NotifyActorBeginOverlap(AActor* Otro)
{
	Super::NotifyActorBeginOverlap(Otro);
	if (Solidez != EMulvoSolidez::Roza || !Otro || !Otro->IsA<APawn>()) return;
	const FVector S = RootComponent ? RootComponent->GetComponentLocation() : FVector();
	const FVector O = Otro->GetRootComponent() ? Otro->GetRootComponent()->GetComponentLocation() : FVector();
	// The line from pawn to object, turned a quarter in the ground plane. With the pawn at (0, 0)
	// and the object at (100, 0) it is (0, -100), so the object moves sideways and not straight
	// away.
	FVector D(S.Y - O.Y, -(S.X - O.X), 0);
	// With both at the same ground point there is no direction to normalise, and a fixed step
	// along X is used: 8 times 14, or 112 units.
	D = D.SizeSquared() < 1e-8 ? FVector(8, 0, 0) : D.GetSafeNormal();
	// Measured from the starting position, not the current one, so repeated touches do not carry
	// the object further and further away.
	SetActorLocation(PosicionInicial + D * 14.0);
}
