/*
 * Keeps the primitive components of actors in a flat XY grid and answers which of them a segment
 * or a box may touch. Changes only mark a slot as dirty; the next query calls Actualizar, which
 * recomputes the bounds and moves the slot between the fine grid, the coarse grid and the list of
 * oversized components. A query then advances a stamp, gathers slots through Mirar and hands them
 * over sorted by Entregar. The results are candidates by bounds, not confirmed hits.
 */
#include "Physics/IndiceDeConsultas.h"
#include "Framework/Actor.h"
#include "Render/PrimitiveComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Bounds are widened by this much (cm) so that a hit worked out in a component's own space,
	// with its rounding, still falls inside them.
	constexpr double Margen = 2.0;
	// Past this (cm) a coordinate does not fit the grid: the component is looked at by every query.
	constexpr double Alcance = 1.0e12;

	bool Finito(const FVector& V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }

	// Rounds down rather than towards zero: half a cell below the origin gives -1, so cells -1 and
	// 0 do not merge around it.
	int32 Celda(double V, double Lado = FIndiceDeConsultas::LadoDeCelda) { return int32(std::floor(V / Lado)); }
	// Both ends are included, so the range 0, 0 to -1, -1 used for "no cells" counts 0. The 64-bit
	// arithmetic keeps a wide range from overflowing.
	int64 CeldasDe(int32 X0, int32 Y0, int32 X1, int32 Y1) { return (int64(X1) - X0 + 1) * (int64(Y1) - Y0 + 1); }

	// Whether the segment P + t D, t in [0, 1], meets the box.
	bool SegmentoTocaCaja(const FVector& P, const FVector& D, const FBox& B)
	{
		double T0 = 0.0, T1 = 1.0;
		for (int32 I = 0; I < 3; ++I)
		{
			const double O = P[I], Dir = D[I], Lo = B.Min[I], Hi = B.Max[I];
			// A segment that does not move on this axis would divide by zero; it only has to lie
			// between the two faces.
			if (Dir == 0.0)
			{
				if (O < Lo || O > Hi) return false;
				continue;
			}
			double A = (Lo - O) / Dir, C = (Hi - O) / Dir;
			if (A > C) std::swap(A, C);
			T0 = std::max(T0, A);
			T1 = std::min(T1, C);
			if (T0 > T1) return false;
		}
		return true;
	}
}

FIndiceDeConsultas::~FIndiceDeConsultas()
{
	// Components can outlive the index, so their pointer back to it and their slot number are
	// cleared here.
	for (FEntrada& E : Entradas)
		if (E.Componente) E.Componente->IndiceDeConsultas = nullptr, E.Componente->RanuraDeConsulta = -1;
}

void FIndiceDeConsultas::AnadirActor(AActor* A, uint64 OrdenDelActor)
{
	if (!A) return;
	for (UActorComponent* C : A->GetComponents())
		if (UPrimitiveComponent* P = Cast<UPrimitiveComponent>(C)) Anadir(A, OrdenDelActor, P);
}

void FIndiceDeConsultas::Anadir(AActor* A, uint64 OrdenDelActor, UPrimitiveComponent* C)
{
	// A component that already belongs to an index is left alone, which makes repeated adding
	// harmless.
	if (!A || !C || C->IndiceDeConsultas) return;
	int32 R;
	if (!Libres.IsEmpty())
	{
		R = Libres.Pop();
	}
	else
	{
		R = Entradas.Num();
		Entradas.Add(FEntrada());
	}
	FEntrada& E = Entradas[R];
	// A reused slot may still be listed in Sucias from its former owner. Remembering that before
	// the reset keeps it from being listed twice.
	const bool bYaSucia = E.bSucia;
	E = FEntrada();
	// Orden grows with each addition, so components of one actor keep the order in which they were
	// added, even when they land in recycled slots.
	E.Componente = C, E.Actor = A, E.OrdenDelActor = OrdenDelActor, E.Orden = SiguienteOrden++;
	E.bDeMalla = Cast<UStaticMeshComponent>(C) != nullptr;
	E.bSucia = true;
	if (!bYaSucia) Sucias.Add(R);
	C->IndiceDeConsultas = this;
	C->RanuraDeConsulta = R;
}

void FIndiceDeConsultas::Quitar(USceneComponent* C)
{
	if (!C || C->IndiceDeConsultas != this) return;
	const int32 R = C->RanuraDeConsulta;
	C->IndiceDeConsultas = nullptr;
	C->RanuraDeConsulta = -1;
	if (!Entradas.IsValidIndex(R)) return;
	// This has to come before the entry is reset, because the stored cell range tells where the
	// slot is to be found.
	SacarDeCeldas(R);
	FEntrada& E = Entradas[R];
	const bool bSucia = E.bSucia; // a slot still listed as dirty stays so: it is not listed twice
	E = FEntrada();
	E.bSucia = bSucia;
	Libres.Add(R);
}

void FIndiceDeConsultas::Marcar(int32 R)
{
	if (!Entradas.IsValidIndex(R)) return;
	FEntrada& E = Entradas[R];
	if (E.bSucia) return;
	E.bSucia = true;
	Sucias.Add(R);
}

void FIndiceDeConsultas::Desplazar(const FVector& D)
{
	// When D is a whole number of cells, the offsets absorb the move and the fine-grid keys stay
	// as they are. With D.X two cells wide, DesfaseX drops by 2; a component going from cell 5 to
	// cell 7 is still filed under 5.
	const double Kx = D.X / LadoDeCelda, Ky = D.Y / LadoDeCelda;
	if (std::isfinite(Kx) && std::isfinite(Ky) && Kx == std::trunc(Kx) && Ky == std::trunc(Ky) && std::abs(Kx) < 1.0e8 && std::abs(Ky) < 1.0e8)
	{
		DesfaseX -= int32(Kx);
		DesfaseY -= int32(Ky);
	}
	// The boxes have moved even where the keys have not, so every occupied slot needs new bounds.
	// After a move that is not a whole number of cells, this is also what refiles the components.
	for (int32 R = 0; R < Entradas.Num(); ++R)
		if (Entradas[R].Componente) Marcar(R);
}

void FIndiceDeConsultas::Actualizar()
{
	// The bounds of what moved or changed since the last query: charged to the stage that asks first.
	MULVO_ETAPA("indice");
	// A mesh's collision shapes changed somewhere: every mesh component may have other bounds.
	const uint64 Epoca = UBodySetup::EpocaDeFormas();
	if (Epoca != EpocaDeFormasVista)
	{
		EpocaDeFormasVista = Epoca;
		for (int32 R = 0; R < Entradas.Num(); ++R)
			if (Entradas[R].Componente && Entradas[R].bDeMalla) Marcar(R);
	}
	if (Sucias.IsEmpty()) return;
	// The list is taken out before the loop, so a slot marked during the recalculation goes into a
	// fresh list instead of changing the one being walked.
	TArray<int32> Lista = std::move(Sucias);
	Sucias = TArray<int32>();
	for (int32 R : Lista)
	{
		FEntrada& E = Entradas[R];
		if (!E.bSucia) continue;
		E.bSucia = false;
		if (E.Componente) Recalcular(R);
	}
}

void FIndiceDeConsultas::Recalcular(int32 R)
{
	FEntrada& E = Entradas[R];
	FBox B = E.Componente->LimitesDeConsulta();
	if (B.IsValid) B = B.ExpandBy(Margen);
	// An empty range: the loops over cells do nothing with it, so a component without valid bounds
	// is filed nowhere.
	int32 X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
	bool bGrande = false, bGruesa = false;
	if (B.IsValid)
	{
		if (!Finito(B.Min) || !Finito(B.Max) || std::abs(B.Min.X) > Alcance || std::abs(B.Max.X) > Alcance || std::abs(B.Min.Y) > Alcance ||
		    std::abs(B.Max.Y) > Alcance)
			bGrande = true;
		else
		{
			X0 = Celda(B.Min.X), Y0 = Celda(B.Min.Y), X1 = Celda(B.Max.X), Y1 = Celda(B.Max.Y);
			// Too many fine cells send the component to the coarse grid, and too many coarse ones
			// to Grandes, which queries go through whole. This limits how many cells one component
			// can fill.
			if (CeldasDe(X0, Y0, X1, Y1) > MaximoDeCeldas)
			{
				bGruesa = true;
				X0 = Celda(B.Min.X, LadoGrueso), Y0 = Celda(B.Min.Y, LadoGrueso), X1 = Celda(B.Max.X, LadoGrueso), Y1 = Celda(B.Max.Y, LadoGrueso);
				bGrande = CeldasDe(X0, Y0, X1, Y1) > MaximoDeCeldas;
			}
			else
				X0 += DesfaseX, X1 += DesfaseX, Y0 += DesfaseY, Y1 += DesfaseY;
		}
	}
	if (bGrande) X0 = 0, Y0 = 0, X1 = -1, Y1 = -1, bGruesa = false;
	const bool bMismasCeldas = bGrande == E.bGrande && bGruesa == E.bGruesa && X0 == E.X0 && Y0 == E.Y0 && X1 == E.X1 && Y1 == E.Y1;
	// The old range must still be in the entry here, since SacarDeCeldas reads it to undo the
	// earlier filing.
	if (!bMismasCeldas) SacarDeCeldas(R);
	E.Caja = B;
	// Small moves within the same cells end here, having replaced only the box.
	if (bMismasCeldas) return;
	E.X0 = X0, E.Y0 = Y0, E.X1 = X1, E.Y1 = Y1, E.bGrande = bGrande, E.bGruesa = bGruesa;
	MeterEnCeldas(R);
}

void FIndiceDeConsultas::SacarDeCeldas(int32 R)
{
	FEntrada& E = Entradas[R];
	if (E.bGrande)
	{
		const int32 I = Grandes.Find(R);
		if (I != INDEX_NONE)
		{
			// The last element fills the gap; order does not matter here because Entregar sorts
			// the results.
			Grandes[I] = Grandes.back();
			Grandes.Pop();
		}
	}
	auto& Rejilla = E.bGruesa ? CeldasGruesas : Celdas;
	for (int32 X = E.X0; X <= E.X1; ++X)
		for (int32 Y = E.Y0; Y <= E.Y1; ++Y)
		{
			auto It = Rejilla.find(Clave(X, Y));
			if (It == Rejilla.end()) continue;
			std::vector<int32>& V = It->second;
			for (size_t K = 0; K < V.size(); ++K)
				if (V[K] == R)
				{
					V[K] = V.back();
					V.pop_back();
					break;
				}
			// Dropping empty cells keeps the map small and lets the queries skip a grid with
			// nothing in it.
			if (V.empty()) Rejilla.erase(It);
		}
	// Back to the unfiled state, so a second removal finds nothing to do.
	E.bGrande = false;
	E.bGruesa = false;
	E.X0 = 0, E.Y0 = 0, E.X1 = -1, E.Y1 = -1;
}

void FIndiceDeConsultas::MeterEnCeldas(int32 R)
{
	const FEntrada& E = Entradas[R];
	if (E.bGrande) Grandes.Add(R);
	auto& Rejilla = E.bGruesa ? CeldasGruesas : Celdas;
	for (int32 X = E.X0; X <= E.X1; ++X)
		for (int32 Y = E.Y0; Y <= E.Y1; ++Y) Rejilla[Clave(X, Y)].push_back(R);
}

void FIndiceDeConsultas::Mirar(int32 R, const FVector& Inicio, const FVector* Fin, const FBox* Zona)
{
	FEntrada& E = Entradas[R];
	// A component spanning several cells is met several times in one query; the stamp lets it
	// through once.
	if (E.Sello == SelloActual || !E.Componente) return;
	E.Sello = SelloActual;
	if (!E.Caja.IsValid) return;
	// Bounds that are not finite cannot be judged: such a component is always tested.
	const bool bFinita = Finito(E.Caja.Min) && Finito(E.Caja.Max);
	if (bFinita && Fin && !SegmentoTocaCaja(Inicio, *Fin - Inicio, E.Caja)) return;
	if (bFinita && Zona && !Zona->Intersect(E.Caja)) return;
	Vistas.Add(R);
}

void FIndiceDeConsultas::Entregar(TArray<FCandidato>& Salida)
{
	// Slots arrive in the order of the cells walked. Sorting by actor and then by order of
	// addition makes the result independent of the grid's layout.
	std::sort(Vistas.begin(), Vistas.end(), [&](int32 A, int32 B) {
		const FEntrada& Ea = Entradas[A];
		const FEntrada& Eb = Entradas[B];
		return Ea.OrdenDelActor != Eb.OrdenDelActor ? Ea.OrdenDelActor < Eb.OrdenDelActor : Ea.Orden < Eb.Orden;
	});
	Salida.Reset();
	Salida.Reserve(Vistas.Num());
	for (int32 R : Vistas) Salida.Add({Entradas[R].Actor, Entradas[R].Componente});
	Vistas.Reset();
}

void FIndiceDeConsultas::Todas(const FVector& Inicio, const FVector* Fin, const FBox* Zona, TArray<FCandidato>& Salida)
{
	for (int32 R = 0; R < Entradas.Num(); ++R) Mirar(R, Inicio, Fin, Zona);
	Entregar(Salida);
}

void FIndiceDeConsultas::DelSegmento(const FVector& Inicio, const FVector& Fin, TArray<FCandidato>& Salida)
{
	Actualizar();
	// The stamp must advance before the first call to Mirar, or slots seen by the previous query
	// would be skipped.
	++SelloActual;
	Vistas.Reset();
	if (!Finito(Inicio) || !Finito(Fin))
	{
		// Nothing can be said of where it goes: every component with bounds, as the world would try them.
		for (int32 R = 0; R < Entradas.Num(); ++R)
			if (Entradas[R].Componente && Entradas[R].Caja.IsValid) Vistas.Add(R);
		return Entregar(Salida);
	}
	const double MinX = std::min(Inicio.X, Fin.X), MaxX = std::max(Inicio.X, Fin.X);
	const double MinY = std::min(Inicio.Y, Fin.Y), MaxY = std::max(Inicio.Y, Fin.Y);
	if (std::max({std::abs(MinX), std::abs(MaxX), std::abs(MinY), std::abs(MaxY)}) > Alcance) return Todas(Inicio, &Fin, nullptr, Salida);
	// A straight segment crosses at most about as many cells as its columns and rows added
	// together, so the sum serves as the cost estimate.
	const int64 Columnas = int64(Celda(MaxX)) - Celda(MinX) + 1, Filas = int64(Celda(MaxY)) - Celda(MinY) + 1;
	// A segment that crosses more cells than there are components is cheaper to test against all.
	if (Columnas + Filas > std::max<int64>(Entradas.Num(), 256)) return Todas(Inicio, &Fin, nullptr, Salida);
	MirarSegmento(Celdas, LadoDeCelda, DesfaseX, DesfaseY, Inicio, Fin);
	MirarSegmento(CeldasGruesas, LadoGrueso, 0, 0, Inicio, Fin);
	for (int32 R : Grandes) Mirar(R, Inicio, &Fin, nullptr);
	Entregar(Salida);
}

void FIndiceDeConsultas::MirarSegmento(const std::unordered_map<uint64, std::vector<int32>>& Rejilla, double Lado, int32 DesX, int32 DesY, const FVector& Inicio,
	const FVector& Fin)
{
	if (Rejilla.empty()) return;
	const double MinX = std::min(Inicio.X, Fin.X), MaxX = std::max(Inicio.X, Fin.X);
	const double MinY = std::min(Inicio.Y, Fin.Y), MaxY = std::max(Inicio.Y, Fin.Y);
	const double Dx = Fin.X - Inicio.X, Dy = Fin.Y - Inicio.Y;
	// Column by column: the stretch of y the segment covers inside it, widened a little for rounding.
	const double Holgura = 1e-6 * Lado;
	for (int32 X = Celda(MinX, Lado), X1 = Celda(MaxX, Lado); X <= X1; ++X)
	{
		double Ya = MinY, Yb = MaxY;
		if (Dx != 0.0)
		{
			// With Lado 100, a segment from (50, 50) to (250, 150) covers x from 100 to 200 in
			// column 1, so y runs from 75 to 125 and rows 0 and 1 are visited. A segment with no x
			// movement skips this and takes its whole y range.
			const double XLo = std::max(MinX, X * Lado), XHi = std::min(MaxX, (X + 1) * Lado);
			const double Y1 = Inicio.Y + (XLo - Inicio.X) / Dx * Dy, Y2 = Inicio.Y + (XHi - Inicio.X) / Dx * Dy;
			Ya = std::max(MinY, std::min(Y1, Y2) - Holgura), Yb = std::min(MaxY, std::max(Y1, Y2) + Holgura);
		}
		for (int32 Y = Celda(Ya, Lado), YFin = Celda(Yb, Lado); Y <= YFin; ++Y)
		{
			// The offsets are added only to form the key; the geometry above stays in current
			// coordinates.
			auto It = Rejilla.find(Clave(X + DesX, Y + DesY));
			if (It == Rejilla.end()) continue;
			for (int32 R : It->second) Mirar(R, Inicio, &Fin, nullptr);
		}
	}
}

void FIndiceDeConsultas::DeZona(const FBox& Zona, TArray<FCandidato>& Salida)
{
	Actualizar();
	++SelloActual;
	Vistas.Reset();
	// An invalid zone yields an empty list rather than what the caller's array held before.
	if (!Zona.IsValid)
	{
		Salida.Reset();
		return;
	}
	if (!Finito(Zona.Min) || !Finito(Zona.Max) || std::max({std::abs(Zona.Min.X), std::abs(Zona.Max.X), std::abs(Zona.Min.Y), std::abs(Zona.Max.Y)}) > Alcance)
		return Todas(Zona.Min, nullptr, &Zona, Salida);
	// As with segments, a zone covering more cells than there are components, with a floor of 256,
	// is checked against all of them instead.
	if (CeldasDe(Celda(Zona.Min.X), Celda(Zona.Min.Y), Celda(Zona.Max.X), Celda(Zona.Max.Y)) > std::max<int64>(Entradas.Num(), 256))
		return Todas(Zona.Min, nullptr, &Zona, Salida);
	MirarZona(Celdas, LadoDeCelda, DesfaseX, DesfaseY, Zona);
	MirarZona(CeldasGruesas, LadoGrueso, 0, 0, Zona);
	for (int32 R : Grandes) Mirar(R, Zona.Min, nullptr, &Zona);
	Entregar(Salida);
}

void FIndiceDeConsultas::MirarZona(const std::unordered_map<uint64, std::vector<int32>>& Rejilla, double Lado, int32 DesX, int32 DesY, const FBox& Zona)
{
	if (Rejilla.empty()) return;
	const int32 X0 = Celda(Zona.Min.X, Lado), X1 = Celda(Zona.Max.X, Lado), Y0 = Celda(Zona.Min.Y, Lado), Y1 = Celda(Zona.Max.Y, Lado);
	for (int32 X = X0; X <= X1; ++X)
		for (int32 Y = Y0; Y <= Y1; ++Y)
		{
			auto It = Rejilla.find(Clave(X + DesX, Y + DesY));
			if (It == Rejilla.end()) continue;
			// Without an end point Mirar does not use its start, so Zona.Min merely fills the
			// parameter.
			for (int32 R : It->second) Mirar(R, Zona.Min, nullptr, &Zona);
		}
}
