// The village's round squares become small parks (a sandy ring path, benches and trees round
// it, three lamps inside, a swing and an information panel) and its roundabouts an asphalt
// ring round a raised grassed island with a tree, four lamps outside.
#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Modelos/vegetales.h"
#include "Render/StaticMesh.h"
#include "Urbanismo/construccion_de_calles.h"
#include "Urbanismo/modelos_de_calle.h"

#include <cmath>
#include <numbers>

namespace
{
	constexpr double Grados = 180.0 / std::numbers::pi;
	const FVector Arriba(0, 0, 1);
}


void AMulvoUrbanismo::PlazaRedonda(FConstruccionDeCalles& B, const mulvo::escena::PlazaDelPlan& Plaza)
{
	FVector C;
	PosicionLocal(C, double(Plaza.X), double(Plaza.Y));
	C -= FVector(GetActorLocation().X, GetActorLocation().Y, 0.0);
	const double K = double(Plaza.Radio) * 0.062;
	const auto en = [&](double Radio, double Angulo, double Alto) {
		FVector P = C + FVector(std::cos(Angulo), std::sin(Angulo), 0.0) * Radio;
		P.Z = B.Suelo(P.X, P.Y) + Alto;
		return P;
	};
	// The sandy ring path, 1.4 m wide.
	const double Paso = 2.0 * std::numbers::pi / 28.0;
	for (int I = 0; I < 28; ++I)
	{
		const double A0 = I * Paso, A1 = (I + 1) * Paso;
		B.Aceras.Cuadrilatero(en(K - 70, A0, 3), en(K + 70, A0, 3), en(K + 70, A1, 3), en(K - 70, A1, 3), Arriba, FLinearColor(0.80f, 0.72f, 0.60f, 1.f),
		                      0.02f);
	}
	// Benches facing the centre and trees round the path, lamps inside it.
	for (int I = 0; I < 8; ++I)
	{
		const double A = I * (std::numbers::pi / 4) + 0.2;
		const FVector P = en(K + 160, A, 0);
		if (!mulvo::escena::punto_libre_de_edificios(*this, P)) continue;
		if (I % 2 == 0)
			Colocador(B).Colocar(2, P, A * Grados + 180.0);
		else
			bInstanciasReales |= mulvo::escena::plantar_arbol({&InstanciasReales, &B.Muebles, GetActorLocation()}, P, uint64(I));
	}
	for (int J = 0; J < 3; ++J)
	{
		const double A = J * (2.0 * std::numbers::pi / 3.0) + 1.0;
		const FVector P = en(K - 140, A, 0);
		if (mulvo::escena::punto_libre_de_edificios(*this, P)) Colocador(B).Colocar(0, P, A * Grados);
	}
	static const mulvo::escena::geo::MallaGeo Columpio = mulvo::escena::malla_de_columpio();
	if (const FVector P = en(K + 420, 0.0, 0); mulvo::escena::punto_libre_de_edificios(*this, P)) B.Muebles.AnadirPieza(Columpio, {P.X, P.Y, P.Z}, 90.0);
	const double Panel = 33.959156528736 / Grados;
	if (const FVector P = en(K + 540, Panel, 0); mulvo::escena::punto_libre_de_edificios(*this, P)) Colocador(B).Colocar(10, P, 213.959156528736);
}

void AMulvoUrbanismo::GlorietaDelPueblo(FConstruccionDeCalles& B, const mulvo::escena::GlorietaDelPlan& G)
{
	FVector C;
	PosicionLocal(C, double(G.X), double(G.Y));
	C -= FVector(GetActorLocation().X, GetActorLocation().Y, 0.0);
	const double Ri = double(G.RadioDeIsleta) * 0.1, Re = double(G.RadioExterior) * 0.1;
	const auto en = [&](double Radio, double Angulo, double Alto) {
		FVector P = C + FVector(std::cos(Angulo), std::sin(Angulo), 0.0) * Radio;
		P.Z = B.Suelo(P.X, P.Y) + Alto;
		return P;
	};
	const double Paso = std::numbers::pi / 20.0;
	const FLinearColor Calzada(0.85f, 0.85f, 0.85f, 1.f), Hierba(0.55f, 0.75f, 0.45f, 1.f), Bordillo(0.80f, 0.80f, 0.78f, 1.f);
	for (int I = 0; I < 40; ++I)
	{
		const double A0 = I * Paso, A1 = (I + 1) * Paso;
		B.Calzada.CuadrilateroConUV(en(Ri, A0, 6), en(Re, A0, 6), en(Re, A1, 6), en(Ri, A1, 6), Arriba, Calzada, FVector2D(0.22, 0), FVector2D(0.28, 0),
		                            FVector2D(0.28, 0.4), FVector2D(0.22, 0.4));
		B.Elevados.Cuadrilatero(en(1, A1, 22), en(Ri, A1, 22), en(Ri, A0, 22), en(1, A0, 22), Arriba, Hierba, 0.01f);
		const FVector Fuera = FVector(std::cos(A0) + std::cos(A1), std::sin(A0) + std::sin(A1), 0.0).GetSafeNormal();
		B.Bordillos.Cuadrilatero(en(Ri, A0, 22), en(Ri, A1, 22), en(Ri, A1, 2), en(Ri, A0, 2), Fuera, Bordillo, 0.02f);
	}
	bInstanciasReales |= mulvo::escena::plantar_arbol({&InstanciasReales, &B.Muebles, GetActorLocation()}, en(0, 0, 22), 7);
	for (int J = 0; J < 4; ++J)
	{
		const double A = J * (std::numbers::pi / 2) + std::numbers::pi / 4;
		Colocador(B).Colocar(0, en(Re + 150, A, 15), A * Grados + 180.0);
	}
}
