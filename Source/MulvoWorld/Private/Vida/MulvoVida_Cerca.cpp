// What the rest of the game asks village life: who is near, who a villager is, where his body
// stands and where his plan takes him; it can also make him look somewhere or hold a load.
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Modelos/cargas.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
	bool Mostrado(const AMulvoCuerpo* C) { return C && !C->IsPendingKill() && !C->IsHidden(); }
}

// The pointer leads into Poblacion.Vecinos, so it must not be kept across a change of that vector.
// Null means the index is out of range.
const mulvo::escena::Vecino* AMulvoVida::Vecino(int32 I) const
{
	return I >= 0 && size_t(I) < Poblacion.Vecinos.size() ? &Poblacion.Vecinos[size_t(I)] : nullptr;
}

// Empties Salida first, then compares squared distances on the ground plane; height plays no part.
// Someone exactly at Radio is left out, and only villagers of Clase 0 are listed.
void AMulvoVida::VecinosCerca(double X, double Y, double Radio, TArray<FVecinoCercano>& Salida) const
{
	Salida.Reset();
	const double R2 = Radio * Radio;
	for (int32 I = 0; I < CuerposSeres.Num() && size_t(I) < Poblacion.Vecinos.size(); ++I)
	{
		AMulvoCuerpo* C = CuerposSeres[I];
		if (!Mostrado(C) || Poblacion.Vecinos[size_t(I)].Clase != 0) continue;
		const FVector P = C->GetActorLocation();
		if ((P.X - X) * (P.X - X) + (P.Y - Y) * (P.Y - Y) < R2) Salida.Add({I, C});
	}
}

// Unlike VecinosCerca, this takes in every Clase and includes a body exactly at Radio.
TArray<FString> AMulvoVida::TextoDeQuienHay(const FVector& Punto, double Radio) const
{
	TArray<FString> Lineas;
	for (int32 I = 0; I < CuerposSeres.Num() && size_t(I) < Poblacion.Vecinos.size(); ++I)
	{
		const AMulvoCuerpo* C = CuerposSeres[I];
		if (!Mostrado(C)) continue;
		const FVector P = C->GetActorLocation();
		if (std::hypot(Punto.X - P.X, Punto.Y - P.Y) > Radio) continue;
		const mulvo::escena::EstadoDeSer E = size_t(I) < EstadosDeSer.size() ? EstadosDeSer[size_t(I)] : mulvo::escena::EstadoDeSer{};
		// S stays null without a plan, and the line then shows plan -1, activo 0 and sitio -1.
		const SalidaDeOcio* S = size_t(I) < PlanesDeVecino.size() && PlanesDeVecino[size_t(I)].Plan >= 0 ? &PlanesDeVecino[size_t(I)] : nullptr;
		const mulvo::escena::Vecino& V = Poblacion.Vecinos[size_t(I)];
		Lineas.Add(FString::Printf("%d %s (%d): actividad %d, tramo %d, en parada %d, plan %d activo %d sitio %d; banco %d; en (%.0f, %.0f)", I,
			std::string(V.Nombre).c_str(), V.Edad, int32(E.Actividad), int32(E.Parada), int32(E.Llegado != 0), S ? S->Plan : -1, S && S->EnCurso ? 1 : 0,
			S ? int32(S->Lugar) : -1, E.Asiento, P.X, P.Y));
	}
	return Lineas;
}

FString AMulvoVida::TextoDeMudanzas() const { return FString(mulvo::escena::texto_de_mudanzas(Mudanzas, DiaDePoblacion)); }

// Picks shown villagers who are visible in their state and have not arrived at a stop. Clase is
// not checked, so callers who need people alone must filter the indices themselves.
TArray<int32> AMulvoVida::VecinosDisponibles() const
{
	TArray<int32> Indices;
	for (int32 I = 0; I < CuerposSeres.Num() && size_t(I) < Poblacion.Vecinos.size(); ++I)
	{
		if (!Mostrado(CuerposSeres[I])) continue;
		const mulvo::escena::EstadoDeSer E = size_t(I) < EstadosDeSer.size() ? EstadosDeSer[size_t(I)] : mulvo::escena::EstadoDeSer{};
		if (E.Llegado || !E.Visible) continue;
		Indices.Add(I);
	}
	return Indices;
}

void AMulvoVida::VecinosAndando(TArray<int32>& Salida) const { Salida = VecinosDisponibles(); }

// MejorD2 starts as the squared radius and shrinks with each closer body. With Radio 300 and
// distances 250, 200 and 200 it goes from 90000 to 62500 to 40000; the third does not beat it, so
// a tie keeps the lower index. Returns -1 when nobody is inside.
int32 AMulvoVida::VecinoMasCercano(double X, double Y, float Radio) const
{
	int32 Mejor = -1;
	double MejorD2 = double(Radio) * double(Radio);
	// Squaring would turn a negative radius into a positive one, so it is refused here.
	if (Radio <= 0.f) return -1;
	for (int32 I = 0; I < CuerposSeres.Num() && size_t(I) < Poblacion.Vecinos.size(); ++I)
	{
		const AMulvoCuerpo* C = CuerposSeres[I];
		if (!Mostrado(C) || Poblacion.Vecinos[size_t(I)].Clase != 0) continue;
		const FVector P = C->GetActorLocation();
		const double D2 = (P.X - X) * (P.X - X) + (P.Y - Y) * (P.Y - Y);
		if (D2 < MejorD2) MejorD2 = D2, Mejor = I;
	}
	return Mejor;
}

// An unknown index gives an empty text. Without a surname the age is dropped too, leaving "Nombre
// (Oficio)". The audit uses this text in its findings.
FString AMulvoVida::DescribirVecino(int32 Indice) const
{
	const mulvo::escena::Vecino* V = Vecino(Indice);
	if (!V) return FString();
	const std::string Nombre(V->Nombre), Apellido(V->Apellido), Oficio(V->Oficio);
	if (Apellido.empty()) return FString::Printf("%s (%s)", Nombre.c_str(), Oficio.c_str());
	return FString::Printf("%s %s (%s, %d)", Nombre.c_str(), Apellido.c_str(), Oficio.c_str(), V->Edad);
}

// The origin stands for "no body", so callers cannot tell it from a body that really is there.
// Hidden bodies still give their location.
FVector AMulvoVida::PosicionDeCuerpo(int32 I) const
{
	const AMulvoCuerpo* C = I >= 0 && I < CuerposSeres.Num() ? CuerposSeres[I] : nullptr;
	return C ? C->GetActorLocation() : FVector(0, 0, 0);
}

// Only writes the wish into the villager's state. A second call replaces both the point and the
// time, even when the new time is shorter.
void AMulvoVida::MirarA(int32 Indice, const FVector& Punto, float Segundos)
{
	if (Indice < 0 || size_t(Indice) >= EstadosDeSer.size()) return;
	mulvo::escena::EstadoDeSer& E = EstadosDeSer[size_t(Indice)];
	E.TiempoDeMirada = Segundos;
	E.PuntoDeMirada[0] = Punto.X, E.PuntoDeMirada[1] = Punto.Y, E.PuntoDeMirada[2] = Punto.Z;
}

void AMulvoVida::CargarAVecino(int32 I, uint8 Clase, int32 Cantidad, float Segundos)
{
	AMulvoCuerpo* C = I >= 0 && I < CuerposSeres.Num() ? CuerposSeres[I] : nullptr;
	if (!C) return;
	// The last argument depends on the index alone, 2931 for villager 3, so it stays the same each
	// time he is given a load.
	C->MostrarCarga(mulvo::escena::geo::malla_de_carga(Clase, Cantidad, uint64(I) * 977u), Segundos);
	// Lengthens the gaze to at least 3 seconds without cutting a longer one: 1 becomes 3, 5 stays
	// 5. The point looked at is left as it was.
	if (size_t(I) < EstadosDeSer.size()) EstadosDeSer[size_t(I)].TiempoDeMirada = std::max(EstadosDeSer[size_t(I)].TiempoDeMirada, 3.f);
}

// A negative Plan marks an entry without an outing, whose other fields are then not read; the
// answer is -1, as for a bad index.
int32 AMulvoVida::SalidaDeVecino(int32 I) const
{
	return I >= 0 && size_t(I) < PlanesDeVecino.size() && PlanesDeVecino[size_t(I)].Plan >= 0 ? PlanesDeVecino[size_t(I)].Sale : -1;
}

int32 AMulvoVida::FinDelPlan(int32 I) const
{
	return I >= 0 && size_t(I) < PlanesDeVecino.size() && PlanesDeVecino[size_t(I)].Plan >= 0 ? PlanesDeVecino[size_t(I)].Termina : -1;
}

int32 AMulvoVida::FinDeActividad(int32 I) const { return FinDelPlan(I); }

// Reads Lugar without looking at Plan, so an entry with no plan still answers with its stored
// place. A bad index gives 1.
uint8 AMulvoVida::EstadoDeVecino(int32 I) const { return I >= 0 && size_t(I) < PlanesDeVecino.size() ? PlanesDeVecino[size_t(I)].Lugar : uint8(1); }

uint8 AMulvoVida::FaseDelPlan(int32 I) const
{
	if (I < 0 || size_t(I) >= PlanesDeVecino.size() || PlanesDeVecino[size_t(I)].Plan < 0) return 0;
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	// The clock is turned from hours into minutes, 7.5 into 450. Without a game mode the phase is
	// worked out for minute 0.
	return uint8(mulvo::escena::fase_de_salida(PlanesDeVecino[size_t(I)], G ? G->HoraDelDia * 60.0 : 0.0));
}

// Distance is measured to the destination of the plan, not to the body, so a villager whose body
// is hidden can be found too.
TArray<int32> AMulvoVida::VecinosEnLocales(double X, double Y, double Radio) const
{
	std::vector<int32> Cerca;
	mulvo::escena::sitio_mas_cercano(Cerca, PlanesDeVecino, X, Y, Radio);
	TArray<int32> Dentro;
	for (const int32 I : Cerca)
		if (PlanesDeVecino[size_t(I)].Lugar == mulvo::escena::LugarLocal) Dentro.Add(I);
	return Dentro;
}

namespace mulvo::escena
{
	// Collects every plan under way and at its destination within the distance, in index order; it
	// does not pick a single nearest one. Salida is cleared first, and the indices refer to
	// Planes.
	void sitio_mas_cercano(std::vector<int32>& Salida, const std::vector<SalidaDeOcio>& Planes, double X, double Y, double Distancia)
	{
		Salida.clear();
		for (int32 I = 0; I < int32(Planes.size()); ++I)
		{
			const SalidaDeOcio& S = Planes[size_t(I)];
			if (S.Plan < 0 || !S.EnCurso || !S.EnDestino) continue;
			if ((S.Destino.X - X) * (S.Destino.X - X) + (S.Destino.Y - Y) * (S.Destino.Y - Y) < Distancia * Distancia) Salida.push_back(I);
		}
	}
}
