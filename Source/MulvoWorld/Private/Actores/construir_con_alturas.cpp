// A building's meshes from its assembly fitted to the ground under it.
#include "Actores/MulvoEdificio.h"

#include "Actores/montar_muebles.h"
#include "Modelos/montaje_de_edificio.h"

#include "Render/ProceduralMeshComponent.h"

#include <cmath>

using namespace mulvo::escena;

void ConstruirConAlturas(AMulvoEdificio& E, const MontajeDeEdificio& Montaje, const std::function<float(float, float)>& Altura)
{
	E.Montaje = std::make_unique<MontajeDeEdificio>(Montaje);
	E.SueloBajoElEdificio = Altura;
	for (UProceduralMeshComponent* M : {E.Fija, E.Pluma, E.Brazo, E.Cable, E.Gancho})
		if (M) M->ClearAllMeshSections();
	const EdificioEnElSuelo Suelo = edificio_en_el_suelo(Montaje, Altura);
	const CajaDeInterior* Primera = Suelo.Cajas.Cajas.data();
	const FAlturaDeCaja Alza = [&](const CajaDeInterior& C) {
		const size_t I = size_t(&C - Primera);
		return I < Suelo.Alturas.size() ? float(double(Suelo.Alturas[I]) * 0.1) : 0.f;
	};
	if (!E.MueblesReales) E.MueblesReales = std::make_unique<FMueblesReales>();
	montar_muebles(E.Fija, Suelo.Cajas, 0, FVector(), Alza, *E.MueblesReales);
	for (const PuntoDeMontaje& G : Montaje.Puntos)
	{
		USceneComponent* Pivote = G.Tipo == 1 ? E.PivoteGrua : G.Tipo == 2 ? static_cast<USceneComponent*>(E.PivoteBrazo) : nullptr;
		UProceduralMeshComponent* Malla = G.Tipo == 1 ? E.Pluma : G.Tipo == 2 ? E.Brazo : G.Tipo == 3 ? E.Gancho : G.Tipo == 4 ? static_cast<UProceduralMeshComponent*>(E.Cable) : nullptr;
		if (!Malla) continue;
		if (Pivote)
		{
			const double Q = Altura ? double(Altura(float(G.X * 0.1), float(G.Y * 0.1))) : 0.0;
			Pivote->SetRelativeLocation(FVector(G.X * 0.1, G.Y * 0.1, G.Z * 0.1 + Q));
		}
		// Every box of the crane's group, unraised, relative to its placement.
		montar_muebles_procedurales(Malla, Montaje.Cajas, G.Tipo, FVector(double(G.X), double(G.Y), double(G.Z)), {},
		                            [](const CajaDeInterior&) { return true; });
	}
	E.FaseDeGrua = float(std::fmod(E.GetUniqueID() * 0.37, 10.0));
}

bool CentroDeLoMostrado(const AMulvoEdificio& E, FVector& Centro)
{
	const MontajeDeEdificio* M = E.GetMontaje();
	if (!M) return false;
	double X = 0, Y = 0;
	int32 N = 0;
	for (const CajaDeInterior& C : M->Cajas.Cajas)
		if (C.Parte == "mostrador")
		{
			X += (C.Min[0] + C.Max[0]) * 0.05;
			Y += (C.Min[1] + C.Max[1]) * 0.05;
			++N;
		}
	if (N == 0) return false;
	const USceneComponent* Raiz = E.GetRootComponent();
	Centro = (Raiz ? Raiz->GetComponentTransform() : FTransform()).TransformPosition(FVector(X / N, Y / N, 0));
	return true;
}

float AMulvoEdificio::AlturaEn(double XMm, double YMm) const
{
	return SueloBajoElEdificio ? SueloBajoElEdificio(float(XMm * 0.1), float(YMm * 0.1)) : 0.f;
}
