// The house on posts built from its record over the ground: platform, walls, roof, stair and ramp.
#include "Actores/MulvoCasa.h"

#include "Actores/malla_de_cajas.h"
#include "Actores/montar_muebles.h"
#include "Modelos/cajas_de_interior.h"
#include "Modelos/plataforma_de_casa.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
	const FLinearColor Blanco(1, 1, 1, 1), Poste(0.92f, 0.9f, 0.85f, 1), Zapata(0.72f, 0.7f, 0.66f, 1), Madera(0.55f, 0.4f, 0.25f, 1),
		Tablero(0.85f, 0.75f, 0.6f, 1), Marco(0.9f, 0.75f, 0.5f, 1), Vidrio(0.55f, 0.7f, 0.85f, 1), Timbre(0.9f, 0.85f, 0.2f, 1),
		PosteBuzon(0.7f, 0.7f, 0.72f, 1), Buzon(0.85f, 0.85f, 0.88f, 1), Chimenea(0.55f, 0.4f, 0.35f, 1), Peldano(0.62f, 0.58f, 0.52f, 1);

	// The empty arguments are the unused UV channels and the tangents. The closing flags ask for
	// collision and leave the colours as they are, since they are linear already.
	void Subir(UProceduralMeshComponent* C, int32 S, const MallaDeCajas& M)
	{
		C->CreateMeshSection_LinearColor(S, M.Posiciones, M.Triangulos, M.Normales, M.UV0, {}, {}, {}, M.Colores, {}, true, false);
	}
}

// Callers may give the corners in any order, which lets the window and railing code use signed
// offsets. Construir has to have allocated Secciones first; section 0 takes the body of the house
// and section 1 the roof.
void AMulvoCasa::AnadirCaja(int32 Seccion, const FVector& A, const FVector& B, const FLinearColor& Color)
{
	const FVector Min(std::min(A.X, B.X), std::min(A.Y, B.Y), std::min(A.Z, B.Z)), Max(std::max(A.X, B.X), std::max(A.Y, B.Y), std::max(A.Z, B.Z));
	AnadirCajaAMalla(*Secciones[Seccion], Min, Max, Color);
}

// Relies on AnadirCajaAMalla adding the bottom face last, as four vertices and six indices: those
// are popped from the end. The four vertex arrays have to shrink together or they would fall out
// of step.
void AMulvoCasa::AnadirPeldano(MallaDeCajas& E, double X0, double X1, double Abajo, double Arriba, double B)
{
	// The box's first five faces (no bottom), each textured 0..1.
	const int32 Base = E.Posiciones.Num();
	AnadirCajaAMalla(E, FVector(X0, -B, Abajo), FVector(X1, B, Arriba), Peldano);
	for (int32 I = 0; I < 4; ++I)
	{
		E.Posiciones.Pop();
		E.Normales.Pop();
		E.UV0.Pop();
		E.Colores.Pop();
	}
	for (int32 I = 0; I < 6; ++I) E.Triangulos.Pop();
	const FVector2D UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	// Each face has four vertices, so the position within it picks the corner: vertex Base + 5
	// gives 5 % 4 = 1, hence (1, 0).
	for (int32 I = Base; I < E.UV0.Num(); ++I) E.UV0[I] = UV[(I - Base) % 4];
}

// A is the X where the stair starts, B half its width, C the height it descends from, N the number
// of steps, D their depth and E their rise. An empty Suelo stands for flat ground at height 0.
void AMulvoCasa::ConstruirEscalera(double A, double B, double C, int32 N, double D, double E, const std::function<float(float, float)>& Suelo)
{
	MallaDeCajas Peldanos;
	for (int32 I = 0; I < N; ++I)
	{
		// The first step is already one rise below the platform: from 200 with a rise of 16 the
		// tops are 184, 168 and so on.
		const double X0 = A + I * D, X1 = X0 + D, T = C - (I + 1) * E;
		// Each step reaches 20 cm below the lower of the ground heights at its two edges, so no
		// gap shows on a slope.
		const double M = Suelo ? std::min<double>(Suelo(float(X1), 0.f), Suelo(float(X0), 0.f)) - 20.0 : -20.0;
		// Where the ground rises above the step, it still stays at least 10 cm thick.
		AnadirPeldano(Peldanos, X0, X1, std::min(M, T - 10.0), T, B);
	}
	// Cleared even with no steps, so a rebuild on higher ground does not keep the old stair.
	MallaEscalera->ClearAllMeshSections();
	if (N > 0)
	{
		Subir(MallaEscalera, 0, Peldanos);
		MallaEscalera->SetMaterial(0, de_una_cara(crear_material_de_superficie(3, this, FLinearColor(0.95f, 0.9f, 0.8f, 1), 0.88f, 0.f, 1.5f)));
		MallaEscalera->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		MallaEscalera->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}
	MallaEscalera->SetCastShadow(false);
	if (N > 0)
	{
		// An unseen sloped box over the steps gives a smooth surface to walk on. Ten steps of 30
		// by 16 give G = 160 and R = 300: a length of 340, so a half extent of 170, and a pitch of
		// about -28 degrees. Its centre line passes through the outer top edge of each step.
		const double G = N * E, R = N * D;
		Rampa->SetBoxExtent(FVector(std::sqrt(G * G + R * R) / 2, 0.95 * B, 6));
		Rampa->SetRelativeLocation(FVector(A + R / 2, 0, C - G / 2));
		Rampa->SetRelativeRotation(FRotator(-std::atan2(G, R) * 57.29577951308232, 0, 0));
		Rampa->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Rampa->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
		Rampa->SetHiddenInGame(true);
		Rampa->SetCastShadow(false);
	}
	else
		Rampa->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

// Two boards, 0 to 8 and 70 to 82 cm above the floor; the front balusters in Construir fill the 62
// cm between them. Reads NivelDelSuelo, which has to be set before.
void AMulvoCasa::AnadirBarandilla(double X0, double X1, double Y0, double Y1)
{
	const double F = NivelDelSuelo;
	AnadirCaja(0, FVector(X0, Y0, F), FVector(X1, Y1, F + 8), Madera);
	AnadirCaja(0, FVector(X0, Y0, F + 70), FVector(X1, Y1, F + 82), Madera);
}

void AMulvoCasa::AnadirVentanaTrasera(double A, double B)
{
	const double C = NivelDelSuelo + 0.45 * AltoDeMuro;
	// The sign of A says which way is out: a wall at -300 gets a frame from -308 to -300 and
	// shutters out to -310.
	const double X0 = A > 0 ? A : A - 8, X1 = A > 0 ? A + 8 : A, Fuera = A > 0 ? A + 10 : A - 10;
	AnadirCaja(0, FVector(X0, B - 41.5, C - 51.5), FVector(X1, B + 41.5, C + 51.5), Marco);
	AnadirCaja(0, FVector(X0, B - 37.5, C - 47.5), FVector(X1, B + 37.5, C + 47.5), Vidrio);
	AnadirCaja(0, FVector(A, B - 55, C - 50), FVector(Fuera, B - 40, C + 50), Marco);
	AnadirCaja(0, FVector(A, B + 40, C - 50), FVector(Fuera, B + 55, C + 50), Marco);
}

// The roles are swapped against the rear window: here A is the wall's Y and B the window's centre
// along X.
void AMulvoCasa::AnadirVentanaDeCostado(double A, double B)
{
	const double C = NivelDelSuelo + 0.45 * AltoDeMuro;
	const double Y0 = A > 0 ? A : A - 8, Y1 = A > 0 ? A + 8 : A;
	AnadirCaja(0, FVector(B - 40, Y0, C - 50), FVector(B + 40, Y1, C + 50), Marco);
	AnadirCaja(0, FVector(B - 32, Y0, C - 42), FVector(B + 32, Y1, C + 42), Vidrio);
}

void AMulvoCasa::Construir(const mulvo::escena::FichaDeCasa& Ficha, int32 Indice, bool bPuertaAbierta, const std::function<float(float, float)>& Suelo)
{
	// These three are required; the furniture mesh and the light are optional and tested where
	// they are used.
	if (!Malla || !MallaEscalera || !Rampa) return;
	for (auto& S : Secciones) S = std::make_unique<MallaDeCajas>();
	IndiceDeCasa = Indice;
	// The record is in millimetres and the actor in centimetres, hence the factor of 0.1 here and
	// on the platform's results.
	Ancho = float(Ficha.Ancho) * 0.1f;
	Fondo = float(Ficha.Fondo) * 0.1f;
	AltoDeMuro = float(Ficha.AltoDeMuro) * 0.1f;
	GrosorDeMuro = float(Ficha.GrosorDeMuro) * 0.1f;
	AnchoDePuerta = float(Ficha.AnchoDePuerta) * 0.1f;
	// Leaves at least 20 cm of wall above the door: a 220 cm wall gives a 200 cm door, a 250 cm
	// wall the full 210.
	AltoDePuerta = std::min(AltoDeMuro - 20.f, 210.f);
	const double I = Ancho / 2.0, U = Fondo / 2.0, T = GrosorDeMuro, H = AltoDePuerta, W = AnchoDePuerta / 2.0;
	auto G = [&](double X, double Y) { return Suelo ? double(Suelo(float(X), float(Y))) : 0.0; };

	// Back in millimetres, with the same margins as the boxes below: for a half width of 400 cm,
	// 4000 + 550 is the platform's edge at I + 55, and 4000 + 1100 the stair's start at I + 110.
	const mulvo::escena::PlataformaDeCasa P = mulvo::escena::plataforma_de_casa(int64(std::llround(I * 10)) + 550, int64(std::llround(U * 10)) + 550,
	                                                                          Ficha.Completa ? 1400 : 360, int64(std::llround(I * 10)) + 1100, Suelo);
	NivelDelSuelo = float(P.NivelDelSuelo) * 0.1f;
	const double F = NivelDelSuelo, Z = F + AltoDeMuro, L = 0.7 * AnchoDePuerta;

	for (const auto& Q : P.Postes)
	{
		const double X = Q.X * 0.1, Y = Q.Y * 0.1, S = Q.Suelo * 0.1;
		// The post goes 40 cm into the ground at its own spot and ends at the floor, whatever the
		// slope.
		AnadirCaja(0, FVector(X - 18, Y - 18, S - 40), FVector(X + 18, Y + 18, F), Poste);
		AnadirCaja(0, FVector(X - 34, Y - 34, S - 30), FVector(X + 34, Y + 34, S + 12), Zapata);
	}
	// Braces between two posts on the same outer side, where the posts stand tall enough.
	for (const auto& A : P.Postes)
		for (const auto& B : P.Postes)
		{
			// The strict comparisons take each pair once and keep a post from pairing with itself;
			// posts on a centre line (coordinate 0) do not count as an outer side.
			const bool bMismoLado = (A.X == B.X && B.Y > A.Y && A.X != 0) || (A.Y == B.Y && B.X > A.X && A.Y != 0);
			if (!bMismoLado) continue;
			const double Alto = std::max(A.Suelo, B.Suelo) * 0.1;
			if (F - Alto < 90) continue;
			// Measured from the higher of the two grounds: with the floor at 200 and ground at 20,
			// the brace is centred at 20 + 0.45 * 180 = 101.
			const double C = Alto + 0.45 * (F - Alto);
			AnadirCaja(0, FVector(std::min(A.X, B.X) * 0.1 - 7, std::min(A.Y, B.Y) * 0.1 - 7, C - 9),
			           FVector(std::max(A.X, B.X) * 0.1 + 7, std::max(A.Y, B.Y) * 0.1 + 7, C + 9), Madera);
		}
	AnadirCaja(0, FVector(-I - 55, -U - 55, F - 12), FVector(I + 55, U + 55, F), Tablero);
	// Walls, the front one with the door opening and its lintel.
	AnadirCaja(0, FVector(-I, -U, F), FVector(-I + T, U, Z), Blanco);
	AnadirCaja(0, FVector(-I, -U, F), FVector(I, -U + T, Z), Blanco);
	AnadirCaja(0, FVector(-I, U - T, F), FVector(I, U, Z), Blanco);
	// The front wall, at +X, is two pieces either side of the opening and a lintel from the door's
	// top up to Z.
	AnadirCaja(0, FVector(I - T, -U, F), FVector(I, -W, Z), Blanco);
	AnadirCaja(0, FVector(I - T, W, F), FVector(I, U, Z), Blanco);
	AnadirCaja(0, FVector(I - T, -W, F + H), FVector(I, W, Z), Blanco);
	AnadirCaja(0, FVector(I - 2, -W - 10, F), FVector(I + 8, -W, F + H + 8), Marco);
	AnadirCaja(0, FVector(I - 2, W, F), FVector(I + 8, W + 10, F + H + 8), Marco);
	AnadirCaja(0, FVector(I - 2, -W, F + H), FVector(I + 8, W, F + H + 12), Marco);
	const double Bt = F + 0.55 * H;
	AnadirCaja(0, FVector(I + 4, W + 12, Bt), FVector(I + 10, W + 18, Bt + 8), Timbre);
	// Half the gap in the front railing, slightly wider than the door: a 90 cm door has a half
	// width of 45 and a gap of 49.5 to each side.
	const double R = 0.55 * AnchoDePuerta;
	AnadirBarandilla(I + 47, I + 55, -U - 55, -R);
	AnadirBarandilla(I + 47, I + 55, R, U + 55);
	AnadirBarandilla(-I - 55, I + 55, -U - 55, -U - 47);
	AnadirBarandilla(-I - 55, I + 55, U + 47, U + 55);
	AnadirBarandilla(-I - 55, -I - 47, -U - 55, U + 55);
	// Balusters every 50 cm, left out where they would stand in the gap before the door.
	for (double Y = -U - 30; Y < U + 55; Y += 50)
		if (std::abs(Y) >= R) AnadirCaja(0, FVector(I + 49, Y - 3, F + 8), FVector(I + 53, Y + 3, F + 70), Madera);
	AnadirCaja(0, FVector(I - 2, -L - 25, F - 4), FVector(I + 110, L + 25, F), Tablero);
	// Each landing post takes the ground height at its own Y, so the two may differ in length on a
	// slope.
	for (double Y : {-L - 15, L + 15}) AnadirCaja(0, FVector(I + 91, Y - 9, G(I + 100, Y) - 40), FVector(I + 109, Y + 9, F), Poste);

	FinDeEscalera = float(I + 110 + P.Recorrido * 0.1);
	// Starts where the landing ends, at I + 110, and descends from the floor's height.
	ConstruirEscalera(I + 110, L, F, P.Peldanos, 30.0, P.Tabica * 0.1, Suelo);

	// The letter box stands on the ground beside the stair, not on the platform, so its heights
	// count from the ground there.
	const double S = G(I + 44, L + 34);
	AnadirCaja(0, FVector(I + 40, L + 30, S - 20), FVector(I + 48, L + 38, S + 90), PosteBuzon);
	AnadirCaja(0, FVector(I + 30, L + 25, S + 70), FVector(I + 58, L + 43, S + 95), Buzon);

	if (Ficha.Completa)
	{
		// The windows read NivelDelSuelo and AltoDeMuro from the actor, both set above.
		AnadirVentanaTrasera(-I, -0.35 * U);
		AnadirVentanaTrasera(-I, 0.35 * U);
		AnadirVentanaDeCostado(-U, 0);
		AnadirVentanaDeCostado(U, 0);
		AnadirCaja(1, FVector(-I - 70, -U - 70, Z), FVector(I + 70, 0, Z + 70), Blanco);
		AnadirCaja(1, FVector(-I - 70, 0, Z), FVector(I + 70, U + 70, Z + 70), Blanco);
		// The ridge overlaps the two roof blocks, which end at Z + 70, and rises 25 cm above them.
		AnadirCaja(1, FVector(-I - 70, -30, Z + 55), FVector(I + 70, 30, Z + 95), Blanco);
		AnadirCaja(1, FVector(-0.5 * I, 0.2 * U, Z), FVector(50 - 0.5 * I, 0.2 * U + 50, Z + 155), Chimenea);
	}
	else
		AnadirCaja(1, FVector(-I - 10, -U - 10, Z), FVector(I + 10, U + 10, Z + 18), Blanco);

	// Turned off before the sections are made, so their collision is ready when this call returns
	// rather than some frames later.
	Malla->bUseAsyncCooking = false;
	Malla->ClearAllMeshSections();
	Subir(Malla, 0, *Secciones[0]);
	Subir(Malla, 1, *Secciones[1]);
	// Boxes every one: closed, so their back faces never show.
	Malla->SetMaterial(0, de_una_cara(crear_material_de_superficie(11, this, Blanco, 0.92f, 0.f, 1.4f)));
	Malla->SetMaterial(1, de_una_cara(crear_material_de_superficie(1, this, Blanco, 0.94f, 0.f, 1.6f)));
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	Malla->SetCastShadow(true);

	PuertaCerrada = !bPuertaAbierta;
	// Angle and target are set alike, so the door of a new house is simply open or shut, with no
	// swing left to play.
	AnguloDePuerta = AnguloObjetivo = bPuertaAbierta ? 95.f : 0.f;
	ActualizarPuerta();

	if (MallaMuebles)
	{
		MallaMuebles->ClearAllMeshSections();
		if (!MueblesReales) MueblesReales = std::make_unique<FMueblesReales>();
		const float Suelo = Ficha.Completa ? float(F) : 0.f;
		// An unfinished house passes an empty set.
		const mulvo::escena::CajasDeInterior Muebles =
			Ficha.Completa ? mulvo::escena::cajas_de_vivienda(std::llround(I * 10), std::llround(U * 10), std::llround(T * 10), std::llround(AltoDeMuro * 10.0))
			               : mulvo::escena::CajasDeInterior();
		PonerCajasEnMalla(MallaMuebles, Muebles, 0, FVector(), [Suelo](const mulvo::escena::CajaDeInterior&) { return Suelo; }, *MueblesReales);
	}
	if (LuzInterior)
	{
		LuzInterior->SetRelativeLocation(FVector(0, 0, Z - 40));
		LuzInterior->SetVisibility(Ficha.Completa, true);
	}
}

// Holds until the next Construir, which sets the light again from Ficha.Completa.
void AMulvoCasa::EncenderLuzInterior(bool bEncendida)
{
	if (LuzInterior) LuzInterior->SetVisibility(bEncendida, true);
}

// Raises a point over the house's footprint so that something of the given half height stands on
// its floor, 2 cm clear; it never lowers one. With the floor at 150 cm and a half height of 90,
// the least height is 900 + 1500 + 20 = 2420 mm, or 242 cm. Outside the footprint the height is
// only rounded to the millimetre.
FVector AMulvoCasa::SobreElSuelo(const FVector& Punto, float MitadDeAltura) const
{
	const FTransform Mundo = GetActorTransform();
	FVector P = Mundo.InverseTransformPosition(Punto);
	auto Mm = [](double V) { return std::floor(V * 10.0 + 0.5); };
	double Z = Mm(P.Z);
	// Half the width in millimetres: 800 cm * 5 = 4000. The test is made in the actor's own space,
	// so it holds for a rotated house.
	if (std::abs(Mm(P.X)) <= std::floor(Ancho * 5.0 + 0.5) && std::abs(Mm(P.Y)) <= std::floor(Fondo * 5.0 + 0.5))
		Z = std::max(Z, Mm(MitadDeAltura) + Mm(NivelDelSuelo) + 20.0);
	P.Z = Z * 0.1;
	return Mundo.TransformPosition(P);
}
