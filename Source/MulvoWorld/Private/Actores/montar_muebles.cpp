#include "Actores/montar_muebles.h"

#include "Activos/activos_reales.h"
#include "Activos/ajustes_de_componentes.h"
#include "Actores/caja_en_arrays.h"
#include "Activos/puntos_de_uso.h"
#include "Consola/MulvoVariables.h"
#include "Geo/malla_geo.h"
#include "Modelos/cajas_de_interior.h"
#include "Modelos/modelos_reales.h"

#include "Framework/Actor.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <cmath>

using namespace mulvo::escena;

namespace
{
	float AlturaDe(const FAlturaDeCaja& AlturaDelSuelo, const CajaDeInterior* Caja)
	{
		return AlturaDelSuelo && Caja ? AlturaDelSuelo(*Caja) : 0.f;
	}

	// The piece's first box on the storey, whose floor height stands for the whole piece.
	const CajaDeInterior* PrimeraCaja(const CajasDeInterior& Cajas, uint8 Planta, const PiezaDeMueble& P)
	{
		for (const CajaDeInterior& C : Cajas.Cajas)
			if (C.Grupo == Planta && C.Mueble == P.Mueble && C.Pieza == P.Pieza) return &C;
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

FSeccionesDeMuebles secciones_de_muebles(const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm, const FAlturaDeCaja& AlturaDelSuelo,
                                         const std::function<bool(const CajaDeInterior&)>& Admitir)
{
	FSeccionesDeMuebles R;
	const FVector O = OrigenMm * 0.1;
	for (const CajaDeInterior& C : Cajas.Cajas)
	{
		if (C.Grupo != Planta || (Admitir && !Admitir(C))) continue;
		const FVector Alza(0, 0, AlturaDe(AlturaDelSuelo, &C));
		const geo::ColorLineal L = geo::color_lineal(C.Color.R, C.Color.G, C.Color.B);
		caja_en_arrays(C.Solida ? R.Solidas : R.Sueltas, FVector(double(C.Min[0]), double(C.Min[1]), double(C.Min[2])) * 0.1 - O + Alza,
		               FVector(double(C.Max[0]), double(C.Max[1]), double(C.Max[2])) * 0.1 - O + Alza, FLinearColor(L.R, L.G, L.B, L.A));
	}
	R.Solidas.bColision = true;
	UProceduralMeshComponent::PrepararSeccion(R.Solidas);
	UProceduralMeshComponent::PrepararSeccion(R.Sueltas);
	return R;
}

void poner_secciones_de_muebles(UProceduralMeshComponent* Malla, uint8 Planta, FSeccionesDeMuebles&& Secciones)
{
	if (!Malla) return;
	// Two sections a storey, so storeys sharing a component do not overwrite each other.
	const int32 Primera = 2 * int32(Planta);
	Malla->CrearSeccion(Primera, std::move(Secciones.Solidas));
	Malla->CrearSeccion(Primera + 1, std::move(Secciones.Sueltas));
	for (int32 S : {Primera, Primera + 1}) Malla->SetMaterial(S, MaterialDeCuerpos());
}

void montar_muebles_procedurales(UProceduralMeshComponent* Malla, const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                                 const FAlturaDeCaja& AlturaDelSuelo, const std::function<bool(const CajaDeInterior&)>& Admitir)
{
	if (!Malla) return;
	poner_secciones_de_muebles(Malla, Planta, secciones_de_muebles(Cajas, Planta, OrigenMm, AlturaDelSuelo, Admitir));
}

int32 montar_muebles(UProceduralMeshComponent* Malla, const CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                     const FAlturaDeCaja& AlturaDelSuelo, FMueblesReales& Reales, FSeccionesDeMuebles* Hechas)
{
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
	CajasDeInterior DeLaPlanta;
	for (const CajaDeInterior& C : Cajas.Cajas)
		if (C.Grupo == Planta) DeLaPlanta.Cajas.push_back(C);
	const std::vector<PiezaDeMueble> Piezas = agrupar_piezas_de_mueble(DeLaPlanta);
	const FTransform T = Malla->GetComponentTransform();
	const FVector O = OrigenMm * 0.1;
	bool bHayModelos = false;
	for (const PiezaDeMueble& P : Piezas)
	{
		const float Suelo = AlturaDe(AlturaDelSuelo, PrimeraCaja(Cajas, Planta, P));
		const double CX = double(P.Min[0] + P.Max[0]) * 0.05 - O.X, CY = double(P.Min[1] + P.Max[1]) * 0.05 - O.Y;
		// The upper point is the centre of the piece's box as the layout gives it, without the floor;
		// the base stands on the floor like the boxes.
		const FVector Punto = T.TransformPosition(FVector(CX, CY, double(P.Min[2] + P.Max[2]) * 0.05 - O.Z));
		const FVector Base = T.TransformPosition(FVector(CX, CY, double(P.Min[2]) * 0.1 - O.Z + Suelo));
		const double Giro = FMath::DegreesToRadians(90.0 * P.CuartosDeVuelta);
		const FVector Direccion = T.Rotation.RotateVector(FVector(std::cos(Giro), std::sin(Giro), 0));
		puntos_de_uso().Add(PuntoDeUso{TWeakObjectPtr<UObject>(Malla), P.Mueble, Punto, Direccion, Base, AlturaDeAsiento(P.Mueble)});
		if (const CajaDeInterior* C = PrimeraCaja(Cajas, Planta, P); bReales && C && PiezaConModeloReal(*C)) bHayModelos = true;
	}
	if (!bHayModelos) return 0;

	AActor* Casa = Malla->GetOwner();
	UObject* Dueno = Casa ? static_cast<UObject*>(Casa) : static_cast<UObject*>(Malla);
	UProceduralMeshComponent* Colision = Reales.Colision.Get();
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
	montar_muebles_procedurales(Colision, Cajas, Planta, OrigenMm, AlturaDelSuelo,
	                            [](const CajaDeInterior& C) { return PiezaConModeloReal(C); });

	int32 Puestos = 0;
	for (const PiezaDeMueble& P : Piezas)
	{
		const CajaDeInterior* Primera = PrimeraCaja(Cajas, Planta, P);
		const ModeloReal* Fila = modelo_real_de_mueble(P.Mueble);
		UStaticMesh* Modelo = cargar_modelo_de_mueble(P.Mueble);
		if (!Primera || !Fila || !Modelo) continue;
		const FBox B = Modelo->GetBoundingBox();
		if (!B.IsValid) continue;
		const float Suelo = AlturaDe(AlturaDelSuelo, Primera);
		const geo::CajaGeo Destino{{double(P.Min[0]) * 0.1 - O.X, double(P.Min[1]) * 0.1 - O.Y, double(P.Min[2]) * 0.1 - O.Z + Suelo},
		                           {double(P.Max[0]) * 0.1 - O.X, double(P.Max[1]) * 0.1 - O.Y, double(P.Max[2]) * 0.1 - O.Z + Suelo}};
		geo::EncajeEnCaja E;
		geo::encajar_modelo(E, geo::CajaGeo{{B.Min.X, B.Min.Y, B.Min.Z}, {B.Max.X, B.Max.Y, B.Max.Z}}, Destino, Fila->Giro, P.CuartosDeVuelta);
		UStaticMeshComponent* C = NewObject<UStaticMeshComponent>(Dueno);
		C->SetStaticMesh(Modelo);
		C->SetupAttachment(Malla);
		C->SetRelativeTransform(FTransform(FRotator(0, E.Giro, 0).Quaternion(), FVector(E.X, E.Y, E.Z), FVector(E.Escala)));
		mulvo::actores::SinColision(C);
		C->SetCastShadow(true);
		C->SetCullDistance(2500.f);
		C->RegisterComponent();
		Reales.Modelos.Add(C);
		++Puestos;
	}
	return Puestos;
}
