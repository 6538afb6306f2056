/*
 * Turns a storey's furniture boxes into mesh sections, registers where its pieces can be used and
 * puts imported models in place of boxes where they exist. Boxes are sorted by material and
 * solidity into a fixed run of sections, which can be made ahead and handed to a component later.
 * Mounting a storey clears the previous models first, then sets the visible boxes, the use points,
 * the hidden collision boxes and the models. Layout data is in millimetres and mesh data in
 * centimetres, hence the factors 0.1 and 0.05.
 */
#include "Actores/montar_muebles.h"

#include "Activos/activos_reales.h"
#include "Activos/ajustes_de_componentes.h"
#include "Activos/puntos_de_uso.h"
#include "Actores/malla_de_cajas.h"
#include "Consola/MulvoVariables.h"
#include "Geo/malla_geo.h"
#include "Modelos/cajas_de_interior.h"
#include "Modelos/modelos_reales.h"
#include "Urbanismo/material_de_seccion.h"

#include "Framework/Actor.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <algorithm>
#include <limits>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Without a height function or a box the floor counts as height 0.
	float AlturaDe(const FAlturaDeCaja& AlturaDelSuelo, const CajaDeInterior* Caja)
	{
		return AlturaDelSuelo && Caja ? AlturaDelSuelo(*Caja) : 0.f;
	}

	// The piece's first box on the storey, whose floor height stands for the whole piece.
	const CajaDeInterior* PrimeraCaja(const CajasDeInterior& Cajas, uint8 Planta, const PiezaDeMueble& P)
	{
		for (const CajaDeInterior& C : Cajas.Cajas)
			if (C.Capa == Planta && C.Mueble == P.Mueble && C.Pieza == P.Pieza) return &C;
		return nullptr;
	}

	float AlturaDeAsiento(uint8 Mueble)
	{
		switch (Mueble)
		{
		case 2: return 45.f; // chair
		case 3: return 42.f; // sofa
		default: return 0.f;
		}
	}
}

// Each material has two sections, the even one for solid boxes and the odd one for the rest:
// material 3 gives 6 or 7. Materials past the last are clamped to it. The collision flag and the
// material lookup below rely on this numbering, so the three must change together.
int32 seccion_de_caja(const CajaDeInterior& Caja)
{
	return 2 * std::min<int32>(Caja.Material, MaterialesDeCaja - 1) + (Caja.Solida ? 0 : 1);
}

namespace
{
	// Appends one flat face (three or four corners in order around it) with its outward normal.
	struct FCaras
	{
		FProcMeshSection& S;
		FLinearColor Color;
		bool bUV, bTangentes;

		// The normal need not have unit length, and a zero one becomes straight up. The face must
		// be flat and convex, since it is cut as a fan from its first corner.
		void Cara(std::initializer_list<FVector> Esquinas, FVector Normal)
		{
			if (!Normal.Normalize()) Normal = FVector(0, 0, 1);
			const double AX = std::abs(Normal.X), AY = std::abs(Normal.Y), AZ = std::abs(Normal.Z);
			const int32 Base = S.Posiciones.Num();
			for (const FVector& P : Esquinas)
			{
				S.Posiciones.Add(P);
				S.Normales.Add(Normal);
				S.Colores.Add(Color);
				// Metres along the face: level faces take (x, y), faces across x take (y, z), the others (x, z).
				const bool bNivel = AZ >= AX && AZ >= AY, bEnX = !bNivel && AX > AY;
				if (bUV) S.UV0.Add(bNivel ? FVector2D(P.X * 0.01, P.Y * 0.01) : bEnX ? FVector2D(P.Y * 0.01, P.Z * 0.01) : FVector2D(P.X * 0.01, P.Z * 0.01));
				if (bTangentes) S.Tangentes.Add(FProcMeshTangent(bEnX ? FVector(0, 1, 0) : FVector(1, 0, 0), false));
			}
			const int32 N = int32(Esquinas.size());
			// Taken only after the corners are added, because adding can move the array's storage.
			const FVector* P = S.Posiciones.GetData() + Base;
			// Four corners give the triangles 0, 1, 2 and 0, 2, 3; three corners give just one.
			for (int32 I = 1; I + 1 < N; ++I)
			{
				// A triangle faces the side its corners (a, c, b) turn to by the right-hand rule.
				const bool bDelante = FVector::DotProduct(FVector::CrossProduct(P[I + 1] - P[0], P[I] - P[0]), Normal) >= 0.0;
				// The last two corners are swapped when the order given would face away from the
				// normal, so callers may list corners either way round.
				S.Indices.Add(Base);
				S.Indices.Add(Base + (bDelante ? I : I + 1));
				S.Indices.Add(Base + (bDelante ? I + 1 : I));
			}
		}

		// Faces made elsewhere, taken over as they are; the tangent runs as a face's own would.
		void Anadir(const MallaDeCajas& M)
		{
			// The incoming indices count from 0, so they are shifted past the vertices already in
			// the section. Their winding is kept, while the colour is replaced by this face set's
			// own.
			const int32 Base = S.Posiciones.Num();
			for (int32 V = 0; V < M.Posiciones.Num(); ++V)
			{
				const FVector& N = M.Normales[V];
				const double AX = std::abs(N.X), AY = std::abs(N.Y), AZ = std::abs(N.Z);
				const bool bEnX = !(AZ >= AX && AZ >= AY) && AX > AY;
				S.Posiciones.Add(M.Posiciones[V]);
				S.Normales.Add(N);
				S.Colores.Add(Color);
				if (bUV) S.UV0.Add(M.UV0[V]);
				if (bTangentes) S.Tangentes.Add(FProcMeshTangent(bEnX ? FVector(0, 1, 0) : FVector(1, 0, 0), false));
			}
			for (int32 K : M.Triangulos) S.Indices.Add(Base + K);
		}
	};
}

// Appends one box, or a gable roof when ADosAguas is set, relative to Origen in centimetres. A
// roof gets no underside, a box gets all six faces.
void caja_de_interior_en_arrays(FProcMeshSection& Seccion, const CajaDeInterior& C, const FVector& Origen, const FLinearColor& Color)
{
	const double X0 = double(C.Min[0]) * 0.1 - Origen.X, Y0 = double(C.Min[1]) * 0.1 - Origen.Y, Z0 = double(C.Min[2]) * 0.1 - Origen.Z;
	const double X1 = double(C.Max[0]) * 0.1 - Origen.X, Y1 = double(C.Max[1]) * 0.1 - Origen.Y, Z1 = double(C.Max[2]) * 0.1 - Origen.Z;
	const int32 Base = Seccion.Posiciones.Num();
	// An optional array left empty by the caller stays empty, so the arrays never get out of step.
	FCaras F{Seccion, Color, Seccion.UV0.Num() == Base, Seccion.Tangentes.Num() == Base};
	if (!C.ADosAguas)
	{
		F.Cara({{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y0, Z1}, {X0, Y0, Z1}}, {0, -1, 0});
		F.Cara({{X1, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X1, Y0, Z1}}, {1, 0, 0});
		F.Cara({{X1, Y1, Z0}, {X0, Y1, Z0}, {X0, Y1, Z1}, {X1, Y1, Z1}}, {0, 1, 0});
		F.Cara({{X0, Y1, Z0}, {X0, Y0, Z0}, {X0, Y0, Z1}, {X0, Y1, Z1}}, {-1, 0, 0});
		F.Cara({{X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y1, Z1}, {X0, Y1, Z1}}, {0, 0, 1});
		F.Cara({{X0, Y1, Z0}, {X1, Y1, Z0}, {X1, Y0, Z0}, {X0, Y0, Z0}}, {0, 0, -1});
		return;
	}
	const double YM = (Y0 + Y1) * 0.5, Alto = Z1 - Z0;
	// The whole prism's height: a box cut under works keeps CumbreraCortada / 255 of it.
	const double Entera = C.CumbreraCortada > 0 ? Alto * 255.0 / double(C.CumbreraCortada) : Alto;
	// The slopes' normals use the uncut height, so a roof cut short keeps the pitch of the
	// finished one.
	const FVector NormalA(0, -Entera, YM - Y0), NormalB(0, Entera, Y1 - YM);
	// Zero and 255 both mean a whole roof, and the small margin absorbs rounding. With a height of
	// 100 and CumbreraCortada 51 the whole is 500 and T is 0.2; over a depth from 0 to 400 the
	// slopes then stop at Y 40 and 360.
	if (Entera <= Alto + 1e-9)
	{
		MallaDeCajas Tejado;
		anadir_tejado_a_dos_aguas(Tejado, FVector2D(X0, Y0), FVector2D(X1, Y1), Z0, Z1, Color);
		F.Anadir(Tejado);
		return;
	}
	// Cut below the ridge: the slopes rise to the cut and stop, a level face closes the top.
	const double T = Alto / Entera, YA = Y0 + (YM - Y0) * T, YB = Y1 - (Y1 - YM) * T;
	F.Cara({{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, YA, Z1}, {X0, YA, Z1}}, NormalA);
	F.Cara({{X1, Y1, Z0}, {X0, Y1, Z0}, {X0, YB, Z1}, {X1, YB, Z1}}, NormalB);
	F.Cara({{X0, YA, Z1}, {X1, YA, Z1}, {X1, YB, Z1}, {X0, YB, Z1}}, {0, 0, 1});
	F.Cara({{X0, Y1, Z0}, {X0, Y0, Z0}, {X0, YA, Z1}, {X0, YB, Z1}}, {-1, 0, 0});
	F.Cara({{X1, Y0, Z0}, {X1, Y1, Z0}, {X1, YB, Z1}, {X1, YA, Z1}}, {1, 0, 0});
}

// Needs no component, which is what lets preparar_malla_de_edificio make sections ahead of their
// mounting. Admitir may be empty, and then every box of the storey is taken.
FSeccionesDeMuebles secciones_de_muebles(const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm, const FAlturaDeCaja& AlturaDelSuelo,
                                         const std::function<bool(const CajaDeInterior&)>& Admitir)
{
	FSeccionesDeMuebles R;
	const FVector O = OrigenMm * 0.1;
	for (const CajaDeInterior& C : Cajas.Cajas)
	{
		if (C.Capa != Planta || (Admitir && !Admitir(C))) continue;
		const geo::ColorLineal L = geo::color_lineal(C.Color.R, C.Color.G, C.Color.B);
		// The floor height is taken from the origin, which raises the box: with a floor of 30 and
		// an origin at 0, a base at 0 ends at 30.
		caja_de_interior_en_arrays(R.Secciones[size_t(seccion_de_caja(C))], C, O - FVector(0, 0, AlturaDe(AlturaDelSuelo, &C)),
		                           FLinearColor(L.R, L.G, L.B, L.A));
	}
	for (int32 I = 0; I < SeccionesPorPlanta; ++I)
	{
		FProcMeshSection& S = R.Secciones[size_t(I)];
		// Even sections hold the solid boxes, as numbered by seccion_de_caja.
		S.bColision = I % 2 == 0;
		if (!S.IsEmpty()) UProceduralMeshComponent::PrepararSeccion(S);
	}
	return R;
}

// Moves the arrays into the component, so Secciones cannot be mounted a second time.
void poner_secciones_de_muebles(UProceduralMeshComponent* Malla, uint8 Planta, FSeccionesDeMuebles&& Secciones)
{
	if (!Malla) return;
	// A storey's own run of slots, so storeys sharing a component do not overwrite each other.
	const int32 Primera = SeccionesPorPlanta * int32(Planta);
	for (int32 I = 0; I < SeccionesPorPlanta; ++I)
	{
		FProcMeshSection& S = Secciones.Secciones[size_t(I)];
		if (S.IsEmpty())
		{
			// An empty section still has to clear its slot, or boxes from an earlier build would
			// remain.
			Malla->ClearMeshSection(Primera + I);
			continue;
		}
		Malla->CrearSeccion(Primera + I, std::move(S));
		// Halving the index undoes seccion_de_caja and gives the material back. The bodies'
		// material stands in when there is none.
		UMaterialInterface* M = material_de_seccion(I / 2);
		Malla->SetMaterial(Primera + I, M ? M : static_cast<UMaterialInterface*>(MaterialDeCuerpos()));
	}
}

void montar_muebles_procedurales(UProceduralMeshComponent* Malla, const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                                 const FAlturaDeCaja& AlturaDelSuelo, const std::function<bool(const CajaDeInterior&)>& Admitir)
{
	if (!Malla) return;
	poner_secciones_de_muebles(Malla, Planta, secciones_de_muebles(Cajas, Planta, OrigenMm, AlturaDelSuelo, Admitir));
}

// Returns the number of imported models placed. Sections given in Hechas are used up and must
// already leave out the boxes that models replace; without them the boxes are built and filtered
// here.
int32 montar_muebles(UProceduralMeshComponent* Malla, const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                     const FAlturaDeCaja& AlturaDelSuelo, FMueblesReales& Reales, FSeccionesDeMuebles* Hechas)
{
	// The previous models and collision go before the null check, so a call without a mesh still
	// clears them. The weak pointers skip components that are already gone.
	for (const TWeakObjectPtr<UStaticMeshComponent>& M : Reales.Modelos)
		if (UStaticMeshComponent* C = M.Get()) C->DestroyComponent();
	Reales.Modelos.Reset();
	if (UProceduralMeshComponent* C = Reales.Colision.Get()) C->ClearAllMeshSections();
	if (!Malla) return 0;

	const bool bReales = mulvo::consola::CVarModelosReales.GetValueOnGameThread() != 0;
	if (Hechas)
		poner_secciones_de_muebles(Malla, Planta, std::move(*Hechas));
	else
		montar_muebles_procedurales(Malla, Cajas, Planta, OrigenMm, AlturaDelSuelo,
		                            [bReales](const CajaDeInterior& C) { return PiezaSinModeloReal(bReales, C); });

	// The storey's pieces as wholes; seats are registered afresh.
	purgar_puntos_de_uso(Malla);
	// Only this storey's boxes are grouped, so pieces of other storeys cannot be mixed in.
	CajasDeInterior DeLaPlanta;
	for (const CajaDeInterior& C : Cajas.Cajas)
		if (C.Capa == Planta) DeLaPlanta.Cajas.push_back(C);
	const std::vector<PiezaDeMueble> Piezas = agrupar_piezas_de_mueble(DeLaPlanta);
	const FTransform T = Malla->GetComponentTransform();
	const FVector O = OrigenMm * 0.1;
	bool bHayModelos = false;
	for (const PiezaDeMueble& P : Piezas)
	{
		// Looked up in Cajas and not in the filtered copy, because a height function such as
		// AlzaDe's recognises a box by its address.
		const float Suelo = AlturaDe(AlturaDelSuelo, PrimeraCaja(Cajas, Planta, P));
		// Half the sum, in centimetres: edges at 1000 and 1600 give 130 before the origin is taken
		// off.
		const double CX = double(P.Min[0] + P.Max[0]) * 0.05 - O.X, CY = double(P.Min[1] + P.Max[1]) * 0.05 - O.Y;
		// The upper point is the centre of the piece's box as the layout gives it, without the floor;
		// the base stands on the floor like the boxes.
		const FVector Punto = T.TransformPosition(FVector(CX, CY, double(P.Min[2] + P.Max[2]) * 0.05 - O.Z));
		const FVector Base = T.TransformPosition(FVector(CX, CY, double(P.Min[2]) * 0.1 - O.Z + Suelo));
		// No quarter turns point along local +X, one along +Y; the mesh's rotation then takes the
		// direction into the world.
		const double Giro = FMath::DegreesToRadians(90.0 * P.CuartosDeVuelta);
		const FVector Direccion = T.Rotation.RotateVector(FVector(std::cos(Giro), std::sin(Giro), 0));
		// The piece's box where its boxes are drawn (standing on the floor), bounded in the world.
		FVector Min(std::numeric_limits<double>::max()), Max(-std::numeric_limits<double>::max());
		// The bits of K choose the corner: K = 5 takes the maximum X, the minimum Y and the
		// maximum Z. All eight are needed because the mesh may be rotated, and then two opposite
		// corners do not bound the box.
		for (int32 K = 0; K < 8; ++K)
		{
			const FVector Esquina = T.TransformPosition(FVector(double((K & 1) ? P.Max[0] : P.Min[0]) * 0.1 - O.X, double((K & 2) ? P.Max[1] : P.Min[1]) * 0.1 - O.Y,
				double((K & 4) ? P.Max[2] : P.Min[2]) * 0.1 - O.Z + Suelo));
			Min = FVector(std::min(Min.X, Esquina.X), std::min(Min.Y, Esquina.Y), std::min(Min.Z, Esquina.Z));
			Max = FVector(std::max(Max.X, Esquina.X), std::max(Max.Y, Esquina.Y), std::max(Max.Z, Esquina.Z));
		}
		puntos_de_uso().Add(PuntoDeUso{TWeakObjectPtr<UObject>(Malla), P.Mueble, Punto, Direccion, Base, AlturaDeAsiento(P.Mueble), Min, Max});
		if (const CajaDeInterior* C = PrimeraCaja(Cajas, Planta, P); bReales && C && PiezaConModeloReal(*C)) bHayModelos = true;
	}
	// Use points are registered by now, so a storey without models still has them.
	if (!bHayModelos) return 0;

	AActor* Casa = Malla->GetOwner();
	UObject* Dueno = Casa ? static_cast<UObject*>(Casa) : static_cast<UObject*>(Malla);
	UProceduralMeshComponent* Colision = Reales.Colision.Get();
	// Created once and reused on later calls, which only clear and refill its sections. It is
	// hidden, yet it still collides.
	if (!Colision)
	{
		Colision = NewObject<UProceduralMeshComponent>(Dueno);
		Colision->SetupAttachment(Malla);
		mulvo::actores::ColisionCompleta(Colision);
		Colision->bUseAsyncCooking = false;
		Colision->SetVisibility(false);
		mulvo::actores::SinSombra(Colision);
		Colision->RegisterComponent();
		Reales.Colision = Colision;
	}
	// The solid boxes that the models replace go here, so a piece collides as its boxes do and not
	// as the model's shape.
	montar_muebles_procedurales(Colision, Cajas, Planta, OrigenMm, AlturaDelSuelo,
	                            [](const CajaDeInterior& C) { return PiezaConModeloReal(C); });

	int32 Puestos = 0;
	for (const PiezaDeMueble& P : Piezas)
	{
		const CajaDeInterior* Primera = PrimeraCaja(Cajas, Planta, P);
		const ModeloReal* Fila = modelo_real_de_mueble(P.Mueble);
		UStaticMesh* Modelo = cargar_modelo_de_mueble(P.Mueble);
		// A piece that lacks a box, a table row or a loaded model is passed over and not counted.
		if (!Primera || !Fila || !Modelo) continue;
		const FBox B = Modelo->GetBoundingBox();
		if (!B.IsValid) continue;
		const float Suelo = AlturaDe(AlturaDelSuelo, Primera);
		// The piece's box in the mesh's own space, raised by the same floor height as its boxes,
		// so the model stands where they would.
		const geo::CajaGeo Destino{{double(P.Min[0]) * 0.1 - O.X, double(P.Min[1]) * 0.1 - O.Y, double(P.Min[2]) * 0.1 - O.Z + Suelo},
		                           {double(P.Max[0]) * 0.1 - O.X, double(P.Max[1]) * 0.1 - O.Y, double(P.Max[2]) * 0.1 - O.Z + Suelo}};
		geo::EncajeEnCaja E;
		geo::encajar_modelo(E, geo::CajaGeo{{B.Min.X, B.Min.Y, B.Min.Z}, {B.Max.X, B.Max.Y, B.Max.Z}}, Destino, Fila->Giro, P.CuartosDeVuelta);
		UStaticMeshComponent* C = NewObject<UStaticMeshComponent>(Dueno);
		C->SetStaticMesh(Modelo);
		C->SetupAttachment(Malla);
		// One scale serves the three axes, so the model keeps its proportions.
		C->SetRelativeTransform(FTransform(FRotator(0, E.Giro, 0).Quaternion(), FVector(E.X, E.Y, E.Z), FVector(E.Escala)));
		// The hidden boxes already collide for this piece.
		mulvo::actores::SinColision(C);
		C->SetCastShadow(true);
		C->SetCullDistance(2500.f);
		C->RegisterComponent();
		// Remembered so that the next call can destroy it.
		Reales.Modelos.Add(C);
		++Puestos;
	}
	return Puestos;
}
