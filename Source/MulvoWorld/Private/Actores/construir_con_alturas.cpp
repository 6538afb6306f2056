// A building's meshes from its assembly fitted to the ground under it.
#include "Actores/MulvoEdificio.h"

#include "Activos/activos_reales.h"
#include "Actores/malla_de_edificio.h"
#include "Actores/montar_muebles.h"
#include "Consola/MulvoVariables.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/montaje_de_edificio.h"

#include "Render/ProceduralMeshComponent.h"

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// The floor raise of each box, by its place in the fitted list.
	FAlturaDeCaja AlzaDe(const EdificioEnElSuelo& Suelo)
	{
		// The index of a box is its distance from the first element, so the returned function
		// works only on references into Suelo.Cajas.Cajas, not on copies. It also holds Suelo by
		// reference, so the list must outlive it and must not be reallocated meanwhile. Heights
		// are tenths of a unit (25 gives 2.5), and a box beyond the end of Alturas is not raised.
		const CajaDeInterior* Primera = Suelo.Cajas.Cajas.data();
		return [&Suelo, Primera](const CajaDeInterior& C) {
			const size_t I = size_t(&C - Primera);
			return I < Suelo.Alturas.size() ? float(double(Suelo.Alturas[I]) * 0.1) : 0.f;
		};
	}
}

// The first box of a furniture kind that belongs to a piece settles the answer for the whole kind,
// and Visto skips its later boxes. Boxes with Mueble or Pieza zero are not furniture pieces and
// leave their entry false.
std::array<bool, 256> muebles_con_modelo_real(const MontajeDeEdificio& Montaje)
{
	std::array<bool, 256> Con{};
	std::array<bool, 256> Visto{};
	for (const CajaDeInterior& C : Montaje.Cajas.Cajas)
	{
		if (C.Mueble == 0 || C.Pieza == 0 || Visto[C.Mueble]) continue;
		Visto[C.Mueble] = true;
		Con[C.Mueble] = PiezaConModeloReal(C);
	}
	return Con;
}

// Builds the meshes as data, without touching an actor; InstalarMallaDeEdificio puts them in
// later. A null ConModelo means that furniture keeps its boxes.
FMallaDeEdificio preparar_malla_de_edificio(MontajeDeEdificio Montaje, std::function<float(float, float)> Altura, const std::array<bool, 256>* ConModelo)
{
	FMallaDeEdificio R;
	R.bModelosReales = ConModelo != nullptr;
	R.Suelo = edificio_en_el_suelo(Montaje, Altura);
	// R.Suelo must be filled before this call, because AlzaDe looks up heights in it. Boxes of
	// kinds flagged in ConModelo are left out, since an imported model will stand in their place.
	R.Fija = secciones_de_muebles(R.Suelo.Cajas, 0, FVector(), AlzaDe(R.Suelo), [ConModelo](const CajaDeInterior& C) {
		return !(ConModelo && C.Mueble != 0 && C.Pieza != 0 && (*ConModelo)[C.Mueble]);
	});
	for (const PuntoDeMontaje& G : Montaje.Puntos)
	{
		if (G.Tipo < 1 || G.Tipo > 4) continue;
		FMallaDeEdificio::FPiezaDeGrua P;
		P.Tipo = G.Tipo;
		// Points are in millimetres and the height function takes centimetres: X 2500 asks for
		// 250. The ground height goes into the pivot alone, so the sections stay relative to
		// OrigenMm.
		const double Q = Altura ? double(Altura(float(G.X * 0.1), float(G.Y * 0.1))) : 0.0;
		P.Pivote = FVector(G.X * 0.1, G.Y * 0.1, G.Z * 0.1 + Q);
		P.OrigenMm = FVector(double(G.X), double(G.Y), double(G.Z));
		// Every box of the crane's group, unraised, relative to its placement: made here, put in by the builder.
		P.Secciones = secciones_de_muebles(Montaje.Cajas, G.Tipo, P.OrigenMm, {}, {});
		R.Grua.push_back(std::move(P));
	}
	// Moved only now, because the crane loop still reads both Montaje and Altura.
	R.Montaje = std::make_unique<MontajeDeEdificio>(std::move(Montaje));
	R.Altura = std::move(Altura);
	return R;
}

// The assembly is held by a unique_ptr, so it needs a copy of its own; the other members copy by
// value.
FMallaDeEdificio copiar_malla_de_edificio(const FMallaDeEdificio& M)
{
	FMallaDeEdificio R;
	if (M.Montaje) R.Montaje = std::make_unique<MontajeDeEdificio>(*M.Montaje);
	R.Suelo = M.Suelo;
	R.Altura = M.Altura;
	R.bModelosReales = M.bModelosReales;
	R.Fija = M.Fija;
	R.Grua = M.Grua;
	return R;
}

// Uses up R and must run on the game thread, where the console variable is read.
void InstalarMallaDeEdificio(AMulvoEdificio& E, FMallaDeEdificio&& R)
{
	E.Montaje = std::move(R.Montaje);
	if (!E.Montaje) E.Montaje = std::make_unique<MontajeDeEdificio>();
	// The named parts, for what is fixed on them (the sign goes on the board named "letrero").
	E.PiezasDelEdificio.clear();
	for (const CajaDeInterior& C : E.Montaje->Cajas.Cajas)
		if (!C.Nombre.empty()) E.PiezasDelEdificio.push_back({{C.Min[0], C.Min[1], C.Min[2]}, {C.Max[0], C.Max[1], C.Max[2]}, C.Nombre});
	E.AlturaDelTerrenoDeObra = std::move(R.Altura);
	// The old meshes are given back on a worker: a whole building's boxes take a while to free.
	for (UProceduralMeshComponent* M : {E.Fija, E.Pluma, E.Brazo, E.Cable, E.Gancho})
		if (M) M->ClearAllMeshSections();
	if (!E.MueblesReales) E.MueblesReales = std::make_unique<FMueblesReales>();
	// Sections made without the imported models' boxes are only good while the models are on.
	const bool bReales = mulvo::consola::CVarModelosReales.GetValueOnGameThread() != 0;
	// If the setting changed after the sections were made, null is passed instead of sections that
	// would lack boxes or carry too many.
	PonerCajasEnMalla(E.Fija, R.Suelo.Cajas, 0, FVector(), AlzaDe(R.Suelo), *E.MueblesReales, bReales == R.bModelosReales ? &R.Fija : nullptr);
	for (FMallaDeEdificio::FPiezaDeGrua& G : R.Grua)
	{
		// Only groups 1 and 2 turn on a pivot; groups 3 and 4 have a mesh and no pivot to place.
		USceneComponent* Pivote = G.Tipo == 1 ? E.PivoteGrua : G.Tipo == 2 ? static_cast<USceneComponent*>(E.PivoteBrazo) : nullptr;
		UProceduralMeshComponent* Malla = G.Tipo == 1 ? E.Pluma : G.Tipo == 2 ? E.Brazo : G.Tipo == 3 ? E.Gancho : static_cast<UProceduralMeshComponent*>(E.Cable);
		if (!Malla) continue;
		if (Pivote) Pivote->SetRelativeLocation(G.Pivote);
		AMulvoPlayerController::AccionConPermiso(Malla, E.Montaje->Cajas, G.Tipo, G.OrigenMm, {}, &G.Secciones);
	}
	// The starting phase lies in [0, 10) and differs with the actor's id: id 100 gives 37, which
	// leaves 7.
	E.FaseDeGrua = float(std::fmod(E.GetUniqueID() * 0.37, 10.0));
}

void ConstruirConAlturas(AMulvoEdificio& E, const MontajeDeEdificio& Montaje, const std::function<float(float, float)>& Altura)
{
	const bool bReales = mulvo::consola::CVarModelosReales.GetValueOnGameThread() != 0;
	const std::array<bool, 256> ConModelo = bReales ? muebles_con_modelo_real(Montaje) : std::array<bool, 256>{};
	InstalarMallaDeEdificio(E, preparar_malla_de_edificio(Montaje, Altura, bReales ? &ConModelo : nullptr));
}

// Averages the centres of the boxes named "mostrador" and takes the result to world space at local
// height 0. The factor 0.05 halves the sum and turns millimetres into centimetres: 1000 and 3000
// give 200. Centro is left untouched when false is returned.
bool CentroDeLoMostrado(const AMulvoEdificio& E, FVector& Centro)
{
	const MontajeDeEdificio* M = E.GetMontaje();
	if (!M) return false;
	double X = 0, Y = 0;
	int32 N = 0;
	for (const CajaDeInterior& C : M->Cajas.Cajas)
		if (C.Nombre == "mostrador")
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

// Takes millimetres, as the assembly does, and answers 0 until a height function has been
// installed.
float AMulvoEdificio::AlturaEn(double XMm, double YMm) const
{
	return AlturaDelTerrenoDeObra ? AlturaDelTerrenoDeObra(float(XMm * 0.1), float(YMm * 0.1)) : 0.f;
}
