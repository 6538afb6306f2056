#include "Vehiculos/MulvoCabinaDelCoche.h"

#include "Activos/activos_reales.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCabinaDelCoche, "MulvoCabinaDelCoche")

using namespace mulvo::escena;

namespace
{
	FVector V(const float (&P)[3]) { return FVector(P[0], P[1], P[2]); }
	FVector V(const float (&P)[4]) { return FVector(P[0], P[1], P[2]); }
	// A dial's needle stands just in front of its face, which is 0.6 cm deep towards the driver.
	constexpr double DelanteDeLaEsfera = 0.65;
}

AMulvoCabinaDelCoche::AMulvoCabinaDelCoche()
{
	PrimaryActorTick.bCanEverTick = false;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

AMulvoCabinaDelCoche::~AMulvoCabinaDelCoche() = default;

UProceduralMeshComponent* AMulvoCabinaDelCoche::AnadirMalla(USceneComponent* Padre, const geo::MallaGeo& Malla)
{
	UProceduralMeshComponent* M = NewObject<UProceduralMeshComponent>(this);
	M->SetupAttachment(Padre);
	M->RegisterComponent();
	M->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	M->SetCastShadow(false);
	CrearSeccionDesdeMallaGeo(M, 0, Malla, 1.f, false);
	M->SetMaterial(0, MaterialDeCuerpos());
	return M;
}

UProceduralMeshComponent* AMulvoCabinaDelCoche::AnadirMallaEn(const geo::MallaGeo& Malla, const FTransform& Donde)
{
	UProceduralMeshComponent* M = AnadirMalla(Raiz, Malla);
	M->SetRelativeTransform(Donde);
	return M;
}

static USceneComponent* NuevoPivote(AActor* Duenio, USceneComponent* Padre, const FVector& Donde)
{
	USceneComponent* P = NewObject<USceneComponent>(Duenio);
	P->SetupAttachment(Padre);
	P->RegisterComponent();
	P->SetRelativeLocation(Donde);
	return P;
}

void AMulvoCabinaDelCoche::Montar(const CabinaDelCoche& C)
{
	EsferasDelCuadro = C.Esferas;
	TestigosDelCuadro = C.Testigos;
	Inclinacion = C.InclinacionDelVolante;
	PivoteDelVolante = NuevoPivote(this, Raiz, V(C.CentroDelVolante));
	AnadirMalla(PivoteDelVolante, C.Volante);
	for (size_t I = 0; I < 3; ++I)
	{
		const EsferaDeInstrumento& E = C.Esferas[I];
		PivotesDeAguja[I] = NuevoPivote(this, Raiz, V(E.Centro) - FVector(DelanteDeLaEsfera, 0.0, 0.0));
		// The needle is one unit long: it takes the face's radius.
		AnadirMalla(PivotesDeAguja[I], C.Aguja)->SetRelativeScale3D(FVector(E.Radio, E.Radio, E.Radio));
	}
	// The lamps glow with the shared light material; without it a plain colour material stands in.
	UMaterialInterface* Luz = CargarActivo<UMaterialInterface>("/Game/Real/M_Luz.M_Luz");
	for (size_t I = 0; I < 5; ++I)
	{
		const TestigoDelCuadro& T = C.Testigos[I];
		UProceduralMeshComponent* M = AnadirMalla(NuevoPivote(this, Raiz, V(T.Posicion)), C.Piloto);
		// The white lens takes the lamp's colour, and glows only while lit.
		UMaterialInstanceDynamic* L = UMaterialInstanceDynamic::Create(Luz ? Luz : UMaterial::GetVertexColorMaterial(), this);
		L->SetVectorParameterValue(FName("Color"), FLinearColor(T.Color.R, T.Color.G, T.Color.B, 1.f));
		L->SetScalarParameterValue(FName("Intensidad"), 0.f);
		M->SetMaterial(0, L);
		Luces[I] = L;
	}
	Mover(0.0, {-135.0, -135.0, -135.0}, {0.f, 0.f, 0.f, 0.f, 0.f});
}

void AMulvoCabinaDelCoche::Mover(double GiroDelVolante, const std::array<double, 3>& Agujas, const std::array<float, 5>& Testigos)
{
	// The column leans the wheel's top towards the windscreen; the wheel turns about the column,
	// a needle about the dial's axis (positive clockwise as the driver sees it).
	if (PivoteDelVolante) PivoteDelVolante->SetRelativeRotation(FRotator(-double(Inclinacion), 0.0, GiroDelVolante));
	for (size_t I = 0; I < 3; ++I)
		if (PivotesDeAguja[I]) PivotesDeAguja[I]->SetRelativeRotation(FRotator(0.0, 0.0, Agujas[I]));
	for (size_t I = 0; I < 5; ++I)
		if (Luces[I]) Luces[I]->SetScalarParameterValue(FName("Intensidad"), Testigos[I]);
}
