// The building site's frame: stockpile, crane and delivery lorry.
#include "Cuerpos/MulvoCuerpo.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/montar_muebles.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Aldea/animacion_de_obra.h"
#include "Modelos/cajas_de_interior.h"
#include "Aldea/grua_de_obra.h"
#include "Modelos/vehiculos.h"

#include "Framework/World.h"
#include "Render/ProceduralMeshComponent.h"

#include <algorithm>

using namespace mulvo::escena;

// Poses the site for one moment, in three steps: stockpile, crane, then lorry. The pose follows
// from Obra, Dia, Minuto and Semilla, while the pallet members only remember what each mesh was
// last built for, so that unchanged pallets are not rebuilt on the next call. Other building
// classes return before anything is touched.
void AMulvoEdificio::AnimarObra(const ObraDelPueblo& Obra, int32 Dia, double Minuto, const TArray<FVector>& Ruta, uint64 Semilla)
{
	if (ClaseDeEdificio != 3) return;
	GruaDirigida = true;
	const std::array<int32_t, 4> Pilas = pilas_de_acopio(Obra, Minuto);
	// Rebuilds the stockpile mesh only when one of the four pile counts has changed since the last
	// build.
	if (Acopio && !std::equal(Pilas.begin(), Pilas.end(), PaletsEnAcopio))
	{
		std::copy(Pilas.begin(), Pilas.end(), PaletsEnAcopio);
		CajasDeInterior Cajas;
		// One row per material, up the Y axis, with its pallets spaced along X: the third pallet
		// of material 3 goes to x 10400, y 5550.
		for (int32 J = 0; J < 4; ++J)
			for (int32 K = 0; K < Pilas[J]; ++K) Cajas.anadir_palet(uint8(J), 8000 + 1200 * K, 2850 + 900 * J, 0, 0);
		AMulvoPlayerController::AccionConPermiso(Acopio, Cajas, 0, FVector(), [this](const CajaDeInterior& C) {
			return AlturaEn((C.Min[0] + C.Max[0]) * 0.5, (C.Min[1] + C.Max[1]) * 0.5);
		});
	}

	// The crane counts as present once its hook has mesh sections. Without them the trolley and
	// its children are hidden and no pose is worked out.
	const bool bGrua = Gancho && Gancho->GetNumSections() > 0;
	if (Carro) Carro->SetVisibility(bGrua, true);
	if (bGrua)
	{
		const DisposicionDeGrua Medidas{medidas_de_la_obra(Semilla)};
		const ElevacionDeGrua Trabajo = trabajo_de_grua(Obra, Medidas, Dia, Minuto);
		const PosturaDeGrua Postura = postura_de_grua(Medidas, Trabajo);
		if (PivoteGrua) PivoteGrua->SetRelativeRotation(FRotator(0, Postura.Orientacion, 0));
		if (Carro) Carro->SetRelativeLocation(FVector(Postura.Carro * 0.1, 0, 0));
		const double Suelo = AlturaDelTerrenoDeObra ? AlturaDelTerrenoDeObra(float(Trabajo.Hasta[0] * 0.1), float(Trabajo.Hasta[1] * 0.1)) : 0.0;
		const double Alto = PivoteGrua ? PivoteGrua->GetComponentLocation().Z - GetActorLocation().Z : 0.0;
		// Length of cable from the jib pivot down to the hook, with the ground height added under
		// the target and tenths scaled to engine units. With Alto 2000, a hook at 5000 and ground
		// 0 it is 1500, so the cable scale is 15 and the hook sits at -1460. The floor of 100
		// keeps the cable from collapsing or turning over.
		const double L = std::max(Alto - (Postura.Gancho * 0.1 + Suelo), 100.0);
		if (Cable) Cable->SetRelativeScale3D(FVector(1, 1, L * 0.01));
		Gancho->SetRelativeLocation(FVector(0, 0, 40 - L));
		if (PaletGancho)
		{
			PaletGancho->SetVisibility(Postura.Cargada, false);
			// An empty hook only hides its pallet; the mesh is rebuilt when the material differs
			// from the one last hung.
			if (Trabajo.Carga != CargaEnGancho)
			{
				CargaEnGancho = Trabajo.Carga;
				CajasDeInterior Cajas;
				Cajas.anadir_palet(Trabajo.Carga, 0, 0, 0, 0);
				AMulvoPlayerController::AccionConPermiso(PaletGancho, Cajas, 0, FVector(0, 0, 1000), {});
			}
		}
	}

	const CamionDeObra Viaje = viaje_del_camion(Obra, Dia, Minuto);
	UWorld* W = GetWorld();
	// The lorry and its pallets are hidden rather than destroyed, so the next trip reuses them. A
	// route needs two points to have a direction.
	if (!Viaje.Activo || Ruta.Num() < 2 || !W)
	{
		if (Camion) Camion->SetActorHiddenInGame(true);
		if (PaletsCamion) PaletsCamion->SetVisibility(false, false);
		return;
	}
	if (!Camion)
	{
		Camion = W->SpawnActor<AMulvoCuerpo>(FTransform());
		if (Camion) Camion->Construir(cuerpo_de_vehiculo(2, Semilla, false), false, 0, 0, "");
	}
	if (!Camion) return;
	std::vector<geo::Vector3d> Puntos;
	for (const FVector& P : Ruta) Puntos.push_back({P.X, P.Y, P.Z});
	const PuestoEnRuta Puesto = puesto_en_ruta(Puntos, Viaje.Avance);
	FVector Donde(Puesto.Posicion.X, Puesto.Posicion.Y, Puesto.Posicion.Z);
	// On the ground the site was fitted to (a trace here could cook a new cell's collision in the frame).
	if (AlturaDelTerrenoDeObra)
	{
		// The height callback works in the site's own coordinates, so the world point is taken
		// into the actor's frame first and the actor's Z added back afterwards.
		const FVector L = GetActorTransform().InverseTransformPosition(Donde);
		Donde.Z = GetActorLocation().Z + double(AlturaDelTerrenoDeObra(float(L.X), float(L.Y)));
	}
	else if (const AMulvoPrimeraEscenaGameMode* Modo = Cast<AMulvoPrimeraEscenaGameMode>(static_cast<UObject*>(W->GetAuthGameMode())))
		Donde.Z = Modo->AlturaDelSuelo(Donde);
	const FRotator Giro(0, Puesto.Rumbo, 0);
	Camion->SetActorHiddenInGame(false);
	Camion->SetActorLocationAndRotation(Donde, Giro);
	// A time step of 0 keeps the wheels and walk phase; the step only sets pivots and lamps.
	Camion->Animar(0.f, Viaje.Avance < 1.0 ? 300.f : 0.f, 1);
	if (PaletsCamion)
	{
		PaletsCamion->SetVisibility(Viaje.Palets > 0, false);
		if (Viaje.Palets != PaletsDelCamion || Viaje.Carga != CargaDelCamion)
		{
			PaletsDelCamion = Viaje.Palets;
			CargaDelCamion = Viaje.Carga;
			CajasDeInterior Cajas;
			// Shows three pallets at most, at x -3400, -1600 and 200 on the lorry's bed.
			for (int32 K = 0; K < std::min(Viaje.Palets, 3); ++K) Cajas.anadir_palet(Viaje.Carga, -3400 + 1800 * K, 0, 1100, 0);
			AMulvoPlayerController::AccionConPermiso(PaletsCamion, Cajas, 0, FVector(), {});
		}
		PaletsCamion->SetWorldLocationAndRotation(Donde, Giro);
	}
}
