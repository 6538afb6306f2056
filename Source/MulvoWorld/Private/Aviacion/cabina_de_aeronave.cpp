// The aircraft's flyable cockpit: panel texture, instrument faces and control pivots.
#include "Aviacion/MulvoAeronave.h"

#include "Actores/activos_reales.h"
#include "Aviacion/cabina_de_avion.h"
#include "Geo/seccion_de_malla_geo.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"

#include <algorithm>
#include <vector>

using namespace mulvo::escena;

namespace
{
	FVector V(const geo::Vector3f& P) { return FVector(P.X, P.Y, P.Z); }
}

USceneComponent* AMulvoAeronave::AnadirPivoteDeMando(const geo::MallaGeo& Malla, const FVector& Posicion)
{
	USceneComponent* Pivote = NewObject<USceneComponent>(this);
	Pivote->SetupAttachment(Raiz);
	Pivote->RegisterComponent();
	Pivote->SetRelativeLocation(Posicion);
	PiezasDeMando.Add(Pivote);
	UProceduralMeshComponent* M = NewObject<UProceduralMeshComponent>(this);
	M->SetupAttachment(Pivote);
	M->RegisterComponent();
	M->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	M->SetCastShadow(false);
	CrearSeccionDesdeMallaGeo(M, 0, Malla, 1.f, false);
	M->SetMaterial(0, MaterialDeCuerpos());
	return Pivote;
}

void AMulvoAeronave::PonerCabinaConPanel(const CabinaDeAvion& D)
{
	PonerCabina(D.Interior);
	for (USceneComponent* P : PiezasDeMando)
		if (P) P->DestroyComponent();
	PiezasDeMando.Reset();
	PivotesMando.Reset();
	PivotesPedal.Reset();
	BasesPedal.Reset();
	BasesMando.Reset();
	PivoteGases = nullptr;
	PivoteHilo = nullptr;
	MandoDePalanca = D.ConPalanca;

	const int32 Ancho = D.ConPanel ? 1536 : 1024, Alto = D.ConPanel ? 768 : 512;
	if (!TexturaPanel || TexturaPanel->GetSizeX() != Ancho || TexturaPanel->GetSizeY() != Alto)
	{
		TexturaPanel = UTexture2D::CreateTransient(Ancho, Alto, PF_B8G8R8A8);
		if (TexturaPanel) TexturaPanel->UpdateResource();
	}
	if (!Esferas)
	{
		Esferas = NewObject<UProceduralMeshComponent>(this);
		Esferas->SetupAttachment(Raiz);
		Esferas->RegisterComponent();
		Esferas->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Esferas->SetCastShadow(false);
	}
	Esferas->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(Esferas, 0, D.Esferas, 1.f, false);
	UMaterialInterface* Base = CargarActivo<UMaterialInterface>("/Game/Real/M_Rotulo.M_Rotulo");
	UMaterialInstanceDynamic* M = Base ? UMaterialInstanceDynamic::Create(Base, this)
	                                   : crear_material_de_superficie(13, this, FLinearColor(1, 1, 1, 1), 0.6f, 0.f, 1.f);
	if (M)
	{
		for (const char* Parametro : {"Atlas", "Albedo", "AlbedoReal"}) M->SetTextureParameterValue(Parametro, TexturaPanel);
		M->SetScalarParameterValue("Encendido", D.ConPanel ? 0.9f : 0.25f);
	}
	Esferas->SetMaterial(0, M);
	MaterialPanel = M;

	for (const geo::Vector3f& P : D.PivotesDeMando)
	{
		PivotesMando.Add(AnadirPivoteDeMando(D.Mando, V(P)));
		BasesMando.Add(V(P));
	}
	GasesDesde = V(D.GasesDesde);
	GasesHasta = V(D.GasesHasta);
	for (USceneComponent* P : PivotesPalanca)
		if (P) P->DestroyComponent();
	PivotesPalanca.Reset();
	if (!D.ConCuadrante)
		PivoteGases = AnadirPivoteDeMando(D.Gases, GasesDesde);
	else
		for (const geo::Vector3f& P : D.Palancas) PivotesPalanca.Add(AnadirPivoteDeMando(D.Gases, V(P)));
	for (const geo::Vector3f& P : D.Pedales)
	{
		PivotesPedal.Add(AnadirPivoteDeMando(D.Pedal, V(P)));
		BasesPedal.Add(V(P));
	}
	if (D.ConHilo) PivoteHilo = AnadirPivoteDeMando(D.Hilo, V(D.PosicionDelHilo));
}

void AMulvoAeronave::ColocarMandos(const double P[6], float Hilo)
{
	for (int32 I = 0; I < std::min(PivotesMando.Num(), BasesMando.Num()); ++I)
	{
		USceneComponent* C = PivotesMando[I];
		if (!C) continue;
		if (MandoDePalanca)
			C->SetRelativeRotation(FRotator(P[2], 0, P[1]));
		else
		{
			C->SetRelativeLocation(BasesMando[I] + FVector(P[0], 0, 0));
			C->SetRelativeRotation(FRotator(0, 0, P[1]));
		}
	}
	if (PivoteGases) PivoteGases->SetRelativeLocation(GasesDesde + (GasesHasta - GasesDesde) * P[5]);
	for (USceneComponent* C : PivotesPalanca)
		if (C) C->SetRelativeRotation(FRotator(15.0 - P[5] * 40.0, 0, 0));
	for (int32 I = 0; I < std::min(PivotesPedal.Num(), BasesPedal.Num()); ++I)
		if (USceneComponent* C = PivotesPedal[I]) C->SetRelativeLocation(BasesPedal[I] + FVector(I % 2 == 0 ? P[3] : P[4], 0, 0));
	if (PivoteHilo) PivoteHilo->SetRelativeRotation(FRotator(0, Hilo, 0));
}

void AMulvoAeronave::ActualizarTexturaPanel(const LienzoDePanel& L, const std::vector<CuadroDePanel>& Cuadros)
{
	if (!TexturaPanel || L.Ancho != TexturaPanel->GetSizeX() || L.Alto != TexturaPanel->GetSizeY()) return;
	if (L.Rgba.size() < size_t(L.Ancho) * size_t(L.Alto) * 4) return; // a short canvas would be read past its end
	std::vector<CuadroDePanel> Todo;
	if (Cuadros.empty()) Todo.push_back({0, 0, std::max(L.Ancho, L.Alto)});
	for (const CuadroDePanel& C : Cuadros.empty() ? Todo : Cuadros)
	{
		// Clipped on every side: a square reaching past the left or top edge is cut there too.
		const int64_t X0 = std::max<int64_t>(C.X, 0), Y0 = std::max<int64_t>(C.Y, 0);
		const int64_t X1 = std::min<int64_t>(int64_t(C.X) + C.Lado, L.Ancho), Y1 = std::min<int64_t>(int64_t(C.Y) + C.Lado, L.Alto);
		if (X1 <= X0 || Y1 <= Y0) continue;
		const int32 W = int32(X1 - X0), H = int32(Y1 - Y0);
		std::vector<uint8> Bgra(size_t(W) * size_t(H) * 4);
		for (int32 Y = 0; Y < H; ++Y)
			for (int32 X = 0; X < W; ++X)
			{
				const uint8_t* S = &L.Rgba[(size_t(Y0 + Y) * L.Ancho + size_t(X0 + X)) * 4];
				uint8* D = &Bgra[(Y * W + X) * 4];
				D[0] = S[2];
				D[1] = S[1];
				D[2] = S[0];
				D[3] = 255;
			}
		TexturaPanel->ActualizarRegion(int32(X0), int32(Y0), W, H, Bgra.data(), W * 4);
	}
}
