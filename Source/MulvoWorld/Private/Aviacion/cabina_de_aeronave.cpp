// The aircraft's flyable cockpit: panel texture, instrument faces and control pivots.
#include "Aviacion/MulvoAeronave.h"

#include "Activos/activos_reales.h"
#include "Aviacion/cabina_de_avion.h"
#include "Texto/imagen_de_panel.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"

#include <algorithm>
#include <vector>

using namespace mulvo::escena;
using mulvo::escena::aviacion::CabinaDeAvion;
using mulvo::escena::aviacion::ZonaActualizada;

namespace
{
	FVector V(const geo::Vector3f& P) { return FVector(P.X, P.Y, P.Z); }
}

// The mesh hangs from the pivot, so its vertices are relative to Posicion and moving or turning
// the pivot carries the control along. The pivot is recorded in PiezasDeMando, the list
// PonerCabinaConPanel uses to destroy the old controls.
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

// Can be called again for another cockpit: it replaces the shell, destroys the old control pivots,
// reuses the panel texture and dial component where it can, then builds the new pivots that
// ColocarMandos will move.
void AMulvoAeronave::PonerCabinaConPanel(const CabinaDeAvion& D)
{
	PonerCabina(D.Malla, &D.MallaDelMorro);
	for (USceneComponent* P : PiezasDeMando)
		if (P) P->DestroyComponent();
	// Every pivot is among the pieces: the lists below only point at them.
	PiezasDeMando.Reset();
	// These still hold pointers to the pivots just destroyed; ColocarMandos would move dead
	// components if they were not emptied here.
	PivotesPalanca.Reset();
	PivotesMando.Reset();
	PivotesPedal.Reset();
	BasesPedal.Reset();
	BasesMando.Reset();
	PivoteGases = nullptr;
	PivoteHilo = nullptr;
	MandoDePalanca = D.Palanca;

	// The canvas handed to ActualizarTexturaPanel must have exactly this size, or its update is
	// dropped.
	const int32 Ancho = D.PanelDePantallas ? 1536 : 1024, Alto = D.PanelDePantallas ? 768 : 512;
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
	// The component outlives a change of cockpit, so its sections are cleared first; otherwise a
	// cockpit without labels would keep the previous one's section 1.
	Esferas->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(Esferas, 0, D.MallaDelPanel, 1.f, false);
	UMaterialInterface* Base = CargarActivo<UMaterialInterface>("/Game/Real/M_Rotulo.M_Rotulo");
	UMaterialInstanceDynamic* M = Base ? UMaterialInstanceDynamic::Create(Base, this)
	                                   : crear_material_de_superficie(13, this, FLinearColor(1, 1, 1, 1), 0.6f, 0.f, 1.f);
	if (M)
	{
		// M can come from either of two materials, so the texture is set under three parameter
		// names.
		for (const char* Parametro : {"Atlas", "Albedo", "AlbedoReal"}) M->SetTextureParameterValue(Parametro, TexturaPanel);
		M->SetScalarParameterValue("Encendido", D.PanelDePantallas ? 0.9f : 0.25f);
	}
	Esferas->SetMaterial(0, M);
	MaterialPanel = M;
	// The printed labels beside the dials, over their own atlas, in a second section.
	if (!D.MallaDeRotulos.Posiciones.empty() && D.AtlasDeRotulos.ancho > 0 && D.AtlasDeRotulos.alto > 0 &&
	    D.AtlasDeRotulos.pixeles.size() >= size_t(D.AtlasDeRotulos.ancho) * size_t(D.AtlasDeRotulos.alto) * 4)
	{
		const ImagenRGBA& A = D.AtlasDeRotulos;
		std::vector<uint8> Bgra(A.pixeles.size());
		// The atlas stores RGBA and the texture expects BGRA, so red and blue change places; alpha
		// is forced to opaque.
		for (size_t I = 0; I + 3 < A.pixeles.size(); I += 4)
		{
			Bgra[I] = A.pixeles[I + 2];
			Bgra[I + 1] = A.pixeles[I + 1];
			Bgra[I + 2] = A.pixeles[I];
			Bgra[I + 3] = 255;
		}
		TexturaRotulos = UTexture2D::CreateTransient(A.ancho, A.alto, PF_B8G8R8A8, FName("T_Mulvo_RotulosDeCabina"), std::move(Bgra));
		CrearSeccionDesdeMallaGeo(Esferas, 1, D.MallaDeRotulos, 1.f, false);
		// The labels need their own material instance, because the one on section 0 is bound to
		// the panel texture.
		UMaterialInstanceDynamic* R = Base ? UMaterialInstanceDynamic::Create(Base, this)
		                                   : crear_material_de_superficie(13, this, FLinearColor(1, 1, 1, 1), 0.6f, 0.f, 1.f);
		if (R)
		{
			for (const char* Parametro : {"Atlas", "Albedo", "AlbedoReal"}) R->SetTextureParameterValue(Parametro, TexturaRotulos);
			R->SetScalarParameterValue("Encendido", 0.25f);
		}
		Esferas->SetMaterial(1, R);
	}

	for (const geo::Vector3f& P : D.PosicionesDeMando)
	{
		// Pivot and rest position are added together, so the same index refers to the same control
		// in both lists. Pedals below follow the same rule.
		PivotesMando.Add(AnadirPivoteDeMando(D.MallaDeMando, V(P)));
		BasesMando.Add(V(P));
	}
	GasesDesde = V(D.GasesEnReposo);
	GasesHasta = V(D.GasesAFondo);
	// A single throttle slides between its two end points. With DosGases there is one lever per
	// position, and ColocarMandos turns these instead; PivoteGases then stays null.
	if (!D.DosGases)
		PivoteGases = AnadirPivoteDeMando(D.MallaDeGases, GasesDesde);
	else
		for (const geo::Vector3f& P : D.PosicionesDeGases) PivotesPalanca.Add(AnadirPivoteDeMando(D.MallaDeGases, V(P)));
	for (const geo::Vector3f& P : D.PosicionesDePedal)
	{
		PivotesPedal.Add(AnadirPivoteDeMando(D.MallaDePedal, V(P)));
		BasesPedal.Add(V(P));
	}
	if (D.ConHilo) PivoteHilo = AnadirPivoteDeMando(D.MallaDeHilo, V(D.PosicionDeHilo));
}

// P[0] is the yoke's turn, P[1] the pitch movement (an angle for a stick, a distance for a yoke),
// P[2] the stick's roll, P[3] and P[4] the even and odd pedals, and P[5] the throttle, 0 at rest
// and 1 fully open. Angles are in degrees.
void AMulvoAeronave::ColocarMandos(const double P[6], float Hilo)
{
	for (int32 I = 0; I < std::min(PivotesMando.Num(), BasesMando.Num()); ++I)
	{
		USceneComponent* C = PivotesMando[I];
		if (!C) continue;
		// A stick tilts by pitch and roll; a yoke travels fore and aft by the pitch and turns by its roll.
		if (MandoDePalanca)
			C->SetRelativeRotation(FRotator(P[1], 0, P[2]));
		else
		{
			// Measured from the rest position, not the current one, so repeated calls do not add
			// up.
			C->SetRelativeLocation(BasesMando[I] + FVector(P[1], 0, 0));
			C->SetRelativeRotation(FRotator(0, 0, P[0]));
		}
	}
	if (PivoteGases) PivoteGases->SetRelativeLocation(GasesDesde + (GasesHasta - GasesDesde) * P[5]);
	// The lever swings from 15 degrees at rest through -5 at half throttle to -25 when fully open.
	for (USceneComponent* C : PivotesPalanca)
		if (C) C->SetRelativeRotation(FRotator(15.0 - P[5] * 40.0, 0, 0));
	for (int32 I = 0; I < std::min(PivotesPedal.Num(), BasesPedal.Num()); ++I)
		if (USceneComponent* C = PivotesPedal[I]) C->SetRelativeLocation(BasesPedal[I] + FVector(I % 2 == 0 ? P[3] : P[4], 0, 0));
	if (PivoteHilo) PivoteHilo->SetRelativeRotation(FRotator(0, Hilo, 0));
}

// Copies the changed squares of the painted canvas into the panel texture. An empty Zonas means
// the whole panel, not that nothing changed.
void AMulvoAeronave::ActualizarTexturaPanel(const LienzoDePanel& L, const std::vector<ZonaActualizada>& Zonas)
{
	if (!TexturaPanel || L.ancho != TexturaPanel->GetSizeX() || L.alto != TexturaPanel->GetSizeY()) return;
	if (L.pixeles.size() < size_t(L.ancho) * size_t(L.alto) * 4) return; // a short picture would be read past its end
	std::vector<ZonaActualizada> Todo;
	// The square takes the longer side so that it covers both; on a 1024 x 512 panel the clipping
	// below cuts it to 1024 x 512.
	if (Zonas.empty()) Todo.push_back({0, 0, std::max(L.ancho, L.alto)});
	for (const ZonaActualizada& C : Zonas.empty() ? Todo : Zonas)
	{
		// Clipped on every side: a square reaching past the left or top edge is cut there too.
		const int64_t X0 = std::max<int64_t>(C.x, 0), Y0 = std::max<int64_t>(C.y, 0);
		// The sum is made in 64 bits so that x + lado cannot overflow. A square at x = -10 with
		// side 50 keeps columns 0 to 39, so W is 40.
		const int64_t X1 = std::min<int64_t>(int64_t(C.x) + C.lado, L.ancho), Y1 = std::min<int64_t>(int64_t(C.y) + C.lado, L.alto);
		// A square wholly outside the canvas, or with no side, would give a zero or negative
		// buffer size.
		if (X1 <= X0 || Y1 <= Y0) continue;
		const int32 W = int32(X1 - X0), H = int32(Y1 - Y0);
		std::vector<uint8> Bgra(size_t(W) * size_t(H) * 4);
		for (int32 Y = 0; Y < H; ++Y)
			for (int32 X = 0; X < W; ++X)
			{
				const uint8_t* S = L.Pixel(int32(X0 + X), int32(Y0 + Y));
				uint8* D = &Bgra[(Y * W + X) * 4];
				D[0] = S[2];
				D[1] = S[1];
				D[2] = S[0];
				D[3] = 255;
			}
		// The buffer holds just the clipped region, so its row pitch is W * 4 rather than the
		// canvas width.
		TexturaPanel->ActualizarRegion(int32(X0), int32(Y0), W, H, Bgra.data(), W * 4);
	}
}
