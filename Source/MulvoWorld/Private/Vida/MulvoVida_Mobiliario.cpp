// The square's benches with their seats, and the beaten-earth footpaths drawn along the trunk links.
#include "Vida/MulvoVida.h"

#include "Activos/activos_reales.h"
#include "Activos/puntos_de_uso.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Geo/malla_geo.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/mobiliario_urbano.h"

#include <cmath>

using namespace mulvo::escena;

// Can be called again after Bancos changes: the old components are destroyed before their lists
// are emptied, since afterwards nothing here would lead to them.
void AMulvoVida::PonerBancos()
{
	for (UStaticMeshComponent* C : MallasDeBancos)
		if (C) C->DestroyComponent();
	for (UProceduralMeshComponent* C : AsideroDeBancos)
		if (C) C->DestroyComponent();
	MallasDeBancos.Reset();
	AsideroDeBancos.Reset();
	// Two seats per bench, so 3 benches give 6 entries, and -1 is no villager's index. This
	// happens before the early return, which keeps the table in step with Bancos even when no
	// component is built.
	OcupanteDeAsiento.assign(Bancos.size() * 2, -1);
	const UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!G || Bancos.empty()) return;

	FTransform Encaje;
	UStaticMesh* Real = MallaRealDeModelo("Banco", altura_de_mobiliario_urbano(2), Encaje);
	for (const BancoDeLaPlaza& B : Bancos)
	{
		FVector P = PosicionDesdeEscena(double(B.X), double(B.Y));
		P.Z = SueloDe(G, P);
		const FRotator R(0.0, B.Orientacion, 0.0);
		const FTransform T(R, P);
		// Without a real mesh only the visible part is skipped; the seat component below is still
		// made and registered.
		if (Real)
		{
			UStaticMeshComponent* M = NewObject<UStaticMeshComponent>(this);
			M->SetStaticMesh(Real);
			M->SetupAttachment(RootComponent);
			M->RegisterComponent();
			// Encaje, filled in by MallaRealDeModelo, is applied first to fit the mesh, then T
			// places it on the square.
			M->SetWorldTransform(Encaje * T);
			MallasDeBancos.Add(M);
		}
		UProceduralMeshComponent* Asidero = NewObject<UProceduralMeshComponent>(this);
		Asidero->SetupAttachment(RootComponent);
		Asidero->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Asidero->RegisterComponent();
		Asidero->SetWorldTransform(T);
		registrar_asiento(Asidero, P, R, 45.f);
		AsideroDeBancos.Add(Asidero);
	}
}

// Builds all paths into one mesh. Old sections are cleared first, so a day without paths leaves
// none of yesterday's.
void AMulvoVida::PavimentarSendas()
{
	MetrosDeSenda = 0;
	const UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!G || !Sendas) return;
	Sendas->ClearAllMeshSections();
	geo::MallaGeo M;
	const geo::ColorLineal Tierra{0.24f, 0.19f, 0.13f, 1.f};
	for (const SendaPavimentada& S : SendasDelDia)
	{
		if (S.Muestras.size() < 2) continue;
		const FVector A = PosicionDesdeEscena(S.Muestras.front().X, S.Muestras.front().Y);
		const FVector B = PosicionDesdeEscena(S.Muestras.back().X, S.Muestras.back().Y);
		const double L = std::hypot(B.X - A.X, B.Y - A.Y);
		// Paths whose ends coincide have no direction, and L is a divisor just below.
		if (L <= 0.0) continue;
		// Sideways vector of length 38, making a strip 76 wide. Ends at (0, 0) and (1000, 0) give
		// (0, 38), so the edges run at Y = -38 and Y = 38. One vector serves the whole path.
		const double Nx = -(B.Y - A.Y) / L * 38.0, Ny = (B.X - A.X) / L * 38.0;
	bool bAnterior = false;
		uint32 Izq = 0, Der = 0;
		for (const MuestraDeSenda& Q : S.Muestras)
		{
			if (Q.bHueco)
			{
				// Breaks the strip: samples 0, 1, gap, 3, 4 give quads 0-1 and 3-4 with nothing
				// across the gap.
				bAnterior = false;
				continue;
			}
			const FVector C = PosicionDesdeEscena(Q.X, Q.Y);
			uint32 Nuevos[2];
			for (int32 Lado = 0; Lado < 2; ++Lado)
			{
				const double S2 = Lado == 0 ? -1.0 : 1.0;
				FVector V(C.X + Nx * S2, C.Y + Ny * S2, 0.0);
				// Each edge takes its own ground height, so the strip follows a side slope, raised
				// by 3 to keep it from coinciding with the ground.
				V.Z = SueloDe(G, V) + 3.0;
				Nuevos[Lado] = M.Vertice({float(V.X), float(V.Y), float(V.Z)}, {float(V.X * 0.01), float(V.Y * 0.01)}, Tierra);
			}
			if (bAnterior)
			{
				// Both triangles share the diagonal from Der to Nuevos[0] and turn the same way;
				// changing the order in one would make it face the other way.
				M.Triangulo(Izq, Der, Nuevos[0], {0, 0, 1});
				M.Triangulo(Der, Nuevos[1], Nuevos[0], {0, 0, 1});
			}
			Izq = Nuevos[0], Der = Nuevos[1];
			bAnterior = true;
		}
	}
	// Measured before the empty check, so the figure is refreshed even when no vertex was made.
	MetrosDeSenda = int32(metros_de_senda(SendasDelDia));
	if (M.NumVertices() == 0) return;
	// The vertices are world positions: the component stands at the actor, which stays at the origin.
	const FTransform Inversa = GetActorTransform().Inverse();
	for (geo::Vector3f& V : M.Posiciones)
	{
		const FVector L = Inversa.TransformPosition(FVector(V.X, V.Y, V.Z));
		V = {float(L.X), float(L.Y), float(L.Z)};
	}
	CrearSeccionDesdeMallaGeo(Sendas, 0, M, 1.f, false);
	Sendas->SetMaterial(0, crear_material_de_superficie(7, this, FLinearColor(1.f, 1.f, 1.f, 1.f), 0.95f, 0.f, 1.f));
}
