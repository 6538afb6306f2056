#include "VistaDelMundo.h"

#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
	// Of each corner (bit 0 the X of Max, bit 1 its Y, bit 2 its Z), the sides of the view it lies
	// outside of, as bits: X < -W, X > W, Y < -W, Y > W, W < near. Stops at the first corner for which
	// Seguir, given its bits, says false.
	template <typename F> void RecorrerEsquinas(const FBox& B, const FCamaraDeDibujo& C, F&& Seguir)
	{
		double X[8], Y[8], W[8];
		ProductosDeEsquinas(B.Min, B.Max, C.Derecha, X);
		ProductosDeEsquinas(B.Min, B.Max, C.Arriba, Y);
		ProductosDeEsquinas(B.Min, B.Max, C.Adelante, W);
		for (int32 I = 0; I < 8; ++I)
		{
			const double PX = X[I] * C.EscalaX, PY = Y[I] * C.EscalaY, PW = W[I];
			const uint32 Fuera = uint32(PX < -PW) | uint32(PX > PW) << 1 | uint32(PY < -PW) << 2 | uint32(PY > PW) << 3 | uint32(PW < FCamaraDeDibujo::Cerca) << 4;
			if (!Seguir(Fuera)) return;
		}
	}

	// Float rounding in the vertex shader must never show an instance the walk dropped:
	// a cluster is dropped only when it lies clearly beyond the distance.
	double MasAllaDe(double Corte) { return Corte * (1.0 + 1e-5) + 1.0; }
	double MasAcaDe(double Corte) { return Corte * (1.0 - 1e-5) - 1.0; }

	// The most instances one occlusion test stands for. Cards are tested leaf by leaf: a far forest's
	// clusters stand across the hills that hide most of it, and a leaf's test costs less than its cards.
	constexpr int32 InstanciasPorPrueba = 128;
	// An instance of a mesh LOD of at least this many triangles is tested on its own when its cluster shows.
	constexpr int32 TriangulosParaProbarInstancias = 64;

	double EscalaDe(const FTransform& T) { return std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z)}); }
}

FCamaraDeDibujo HacerCamara(const FVistaDeCamara& V, int32 Ancho, int32 Alto)
{
	FCamaraDeDibujo C;
	C.Posicion = V.Posicion;
	const FQuat Q = V.Rotacion.Quaternion();
	C.Adelante = Q.GetForwardVector();
	C.Derecha = Q.GetRightVector();
	C.Arriba = Q.GetUpVector();
	const double Campo = FMath::Clamp(double(V.CampoDeVision), 1.0, 170.0);
	C.EscalaX = 1.0 / std::tan(FMath::DegreesToRadians(Campo) * 0.5);
	C.EscalaY = C.EscalaX * double(Ancho) / double(Alto);
	C.Pixel = 2.0 / (C.EscalaX * double(std::max(Ancho, 1)));
	// Reversed depth with the far plane at infinity: depth = near / distance along the view.
	for (int32 I = 0; I < 3; ++I)
	{
		C.VistaProy(0, I) = float(C.Derecha[I] * C.EscalaX);
		C.VistaProy(1, I) = float(C.Arriba[I] * C.EscalaY);
		C.VistaProy(3, I) = float(C.Adelante[I]);
	}
	C.VistaProy(2, 3) = FCamaraDeDibujo::Cerca;
	return C;
}

FVector ProyectarEnPantalla(const FVistaDeCamara& V, const FVector& Punto, float Ancho, float Alto)
{
	if (!(Ancho > 0) || !(Alto > 0)) return FVector(0, 0, 0);
	const FCamaraDeDibujo C = HacerCamara(V, int32(Ancho), int32(Alto));
	const FVector P = Punto - C.Posicion;
	const double Profundidad = P.Dot(C.Adelante);
	// Behind the camera x and y are mirrored; they are given all the same, the depth says which.
	const double W = std::abs(Profundidad) > 1e-6 ? Profundidad : 1e-6;
	const double X = P.Dot(C.Derecha) * C.EscalaX / W, Y = P.Dot(C.Arriba) * C.EscalaY / W;
	return FVector((1.0 + X) * 0.5 * Ancho, (1.0 - Y) * 0.5 * Alto, Profundidad);
}

bool FueraDeVista(const FBox& B, const FCamaraDeDibujo& C)
{
	if (!B.IsValid) return true;
	// The sides every corner so far lies outside of: none left, and the box is not wholly out of view.
	uint32 Todas = 31;
	RecorrerEsquinas(B, C, [&](uint32 Fuera) { return (Todas &= Fuera) != 0; });
	return Todas != 0;
}

double ParteDePantalla(const FBox& B, const FCamaraDeDibujo& C)
{
	if (!B.IsValid) return 0.0;
	double MinX = 1, MaxX = -1, MinY = 1, MaxY = -1;
	const float* M = C.VistaProy.M;
	// Each row of the matrix over the corners, and then its last column.
	double Filas[4][8];
	for (int32 F = 0; F < 4; ++F) ProductosDeEsquinas(B.Min, B.Max, FVector(M[F], M[4 + F], M[8 + F]), Filas[F]);
	for (int32 K = 0; K < 8; ++K)
	{
		double Q[4];
		for (int32 F = 0; F < 4; ++F) Q[F] = Filas[F][K] + M[12 + F];
		if (Q[3] <= double(FCamaraDeDibujo::Cerca)) return 1.0;
		MinX = std::min(MinX, Q[0] / Q[3]);
		MaxX = std::max(MaxX, Q[0] / Q[3]);
		MinY = std::min(MinY, Q[1] / Q[3]);
		MaxY = std::max(MaxY, Q[1] / Q[3]);
	}
	const double Ancho = std::clamp(MaxX, -1.0, 1.0) - std::clamp(MinX, -1.0, 1.0);
	const double Alto = std::clamp(MaxY, -1.0, 1.0) - std::clamp(MinY, -1.0, 1.0);
	return std::max(Ancho, 0.0) * std::max(Alto, 0.0) * 0.25;
}

bool DentroDeVista(const FBox& B, const FCamaraDeDibujo& C)
{
	if (!B.IsValid) return false;
	bool bDentro = true;
	RecorrerEsquinas(B, C, [&](uint32 Fuera) { return bDentro = Fuera == 0; });
	return bDentro;
}

double DistanciaAlOrigen(const FBox& B)
{
	const FVector P(FMath::Clamp(0.0, B.Min.X, B.Max.X), FMath::Clamp(0.0, B.Min.Y, B.Max.Y), FMath::Clamp(0.0, B.Min.Z, B.Max.Z));
	return P.Size();
}

double DistanciaMaximaAlOrigen(const FBox& B)
{
	const FVector P(std::max(std::abs(B.Min.X), std::abs(B.Max.X)), std::max(std::abs(B.Min.Y), std::abs(B.Max.Y)),
	                std::max(std::abs(B.Min.Z), std::abs(B.Max.Z)));
	return P.Size();
}

double TamanoEnPantalla(double Radio, double Distancia, const FCamaraDeDibujo& C)
{
	return std::max(C.EscalaX, C.EscalaY) * Radio / std::max(Distancia, 1.0);
}

bool ConLODPorInstancia(const UStaticMesh& Malla, int32 LOD)
{
	const FStaticMeshLOD* L = Malla.GetLOD(LOD);
	return L && L->NumTriangulos() >= 1024;
}

int32 LODPorTamano(const UStaticMesh& Malla, double Radio, double Distancia, const FCamaraDeDibujo& C)
{
	const int32 N = Malla.GetNumLODs();
	if (N <= 1) return 0;
	const double Tamano = TamanoEnPantalla(Radio, Distancia, C);
	for (int32 L = N - 1; L > 0; --L)
		if (double(Malla.GetScreenSize(L)) > Tamano) return L;
	return 0;
}

void FCajasDeGruposEnElMundo::Preparar(const FGruposDeInstancias& G, const FTransform& T, uint64 NuevaLlave)
{
	const int32 Todas = 3 * G.Nodos.Num();
	if (Llave == NuevaLlave && Cajas.Num() == Todas && std::memcmp(&Transformada, &T, sizeof(FTransform)) == 0) return;
	std::memcpy(static_cast<void*>(&Transformada), &T, sizeof(FTransform));
	Llave = NuevaLlave;
	Cajas.SetNum(Todas);
	Hechas.SetNum(Todas);
	for (uint8& H : Hechas) H = 0;
	for (uint8& H : InstanciasHechas) H = 0;
}

void FCajasDeGruposEnElMundo::PonerTarjeta(double Tamano)
{
	if (TamanoDeTarjeta == Tamano) return;
	TamanoDeTarjeta = Tamano;
	for (int32 I = 2; I < Hechas.Num(); I += 3) Hechas[I] = 0;
	for (uint8& H : InstanciasHechas) H &= uint8(~4u);
}

const FCajasDeGruposEnElMundo::FDeInstancia& InstanciaEnElMundo(FCajasDeGruposEnElMundo* Cajas, FCajasDeGruposEnElMundo::FDeInstancia& Suelta,
                                                              const FGruposDeInstancias& G, const TArray<FTransform>& Instancias,
                                                              const FTransform& T, const UStaticMesh& Malla, int32 K, uint8 Que)
{
	FCajasDeGruposEnElMundo::FDeInstancia* D = &Suelta;
	if (Cajas)
	{
		if (Cajas->Instancias.Num() != G.Orden.Num())
		{
			Cajas->Instancias.SetNum(G.Orden.Num());
			Cajas->InstanciasHechas.SetNum(G.Orden.Num());
			for (uint8& H : Cajas->InstanciasHechas) H = 0;
		}
		D = &Cajas->Instancias[K];
		if (Cajas->InstanciasHechas[K] & Que) return *D;
		Cajas->InstanciasHechas[K] |= Que;
	}
	const FTransform& I = Instancias[G.Orden[K]];
	if (Que == 1) D->Posicion = T.TransformPosition(I.Translation);
	else if (Que == 2) D->Malla = Malla.LimitesDeTodosLosLOD().TransformBy(I).TransformBy(T);
	else D->Tarjeta = Malla.LimitesDeTodosLosLOD().TransformBy(I).ExpandBy(Malla.RadioDeLimites() * EscalaDe(I)).TransformBy(T);
	return *D;
}

void TramosVisibles(const FGruposDeInstancias& G, const FTransform& T, const FCamaraDeDibujo& C, double Corte, const UStaticMesh& Malla,
                    TArray<FTramoDeInstancias>& Salida, double TamanoDeTarjeta, const TArray<FTransform>* Instancias,
                    const std::function<bool(int32, const FBox&)>& Omitir, FCajasDeGruposEnElMundo* Cajas, uint64 Llave)
{
	Salida.Reset();
	if (G.Nodos.IsEmpty()) return;
	// Each cluster's bounds, its instances' positions and its bounds grown across the cards, in the world:
	// kept or made now.
	if (Cajas)
	{
		Cajas->Preparar(G, T, Llave);
		Cajas->PonerTarjeta(TamanoDeTarjeta);
	}
	auto EnElMundo = [&](int32 Nodo, int32 Que, auto&& Local) { return CajaDeGrupoEnElMundo(Cajas, Nodo, Que, T, Local); };
	auto Relativa = [&](const FBox& B) { return FBox(B.Min - C.Posicion, B.Max - C.Posicion); };
	// Of the instance at K in the order: one of its three (Que: 1 its position, 2 its mesh's box, 4 its card's),
	// kept or made now.
	FCajasDeGruposEnElMundo::FDeInstancia Suelta; // without Cajas, made each time
	auto DeInstancia = [&](int32 K, uint8 Que) -> const FCajasDeGruposEnElMundo::FDeInstancia& {
		return InstanciaEnElMundo(Cajas, Suelta, G, *Instancias, T, Malla, K, Que);
	};
	const bool bVariosLOD = Malla.GetNumLODs() > 1 || TamanoDeTarjeta > 0;
	auto LODDe = [&](double Radio, double Distancia) {
		if (TamanoDeTarjeta > 0 && TamanoEnPantalla(Radio, Distancia, C) < TamanoDeTarjeta) return Malla.GetNumLODs();
		return LODPorTamano(Malla, Radio, Distancia, C);
	};
	const double EscalaDelComponente = EscalaDe(T);
	auto Emitir = [&](int32 Primera, int32 Numero, int32 LOD) {
		if (!Salida.IsEmpty())
		{
			FTramoDeInstancias& U = Salida.Last();
			if (U.LOD == LOD && U.Primera + U.Numero == Primera)
			{
				U.Numero += Numero;
				return;
			}
		}
		Salida.Add({Primera, Numero, LOD});
	};
	// The box a node's draws stay in: its meshes', and its cards' across their spheres.
	auto Oculto = [&](int32 Nodo, const FGruposDeInstancias::FNodo& N) {
		if (!Omitir) return false;
		const double Crecer = TamanoDeTarjeta > 0 ? Malla.RadioDeLimites() * N.EscalaMaxima : 0.0;
		return Omitir(Nodo, Relativa(EnElMundo(Nodo, 2, [&] { return N.Limites.ExpandBy(Crecer); })));
	};
	// A cluster to be drawn as a mesh, not hidden as a whole: given the instances, those of a cluster
	// that straddles a side of the view or the cull distance (bEnParte) are tested one by one, and
	// those out of view or past the distance are left out (the vertex stage would shade them for
	// nothing); at a mesh LOD of many triangles each is also tested on its own box for occlusion (as the
	// node after the last, plus its place in the order), and those hidden are left out. The rest keep their order.
	auto PorPrueba = [&](int32 LOD) { return LOD == Malla.GetNumLODs() ? 0 : InstanciasPorPrueba; };
	auto EmitirNodo = [&](int32 Nodo, const FGruposDeInstancias::FNodo& N, int32 LOD, bool bEnParte) {
		if (Oculto(Nodo, N)) return;
		const FStaticMeshLOD* DeLaMalla = LOD < Malla.GetNumLODs() ? Malla.GetLOD(LOD) : nullptr;
		const bool bProbarOcultas = Omitir && DeLaMalla && DeLaMalla->NumTriangulos() >= TriangulosParaProbarInstancias;
		if (!Instancias || N.Numero < 2 || (!bProbarOcultas && !bEnParte))
		{
			Emitir(N.Primera, N.Numero, LOD);
			return;
		}
		for (int32 K = N.Primera; K < N.Primera + N.Numero; ++K)
		{
			// Beyond the cull distance the vertex shader drops it.
			if (Corte > 0.0 && (DeInstancia(K, 1).Posicion - C.Posicion).Size() > MasAllaDe(Corte)) continue;
			const FBox Caja = Relativa(DeLaMalla ? DeInstancia(K, 2).Malla : DeInstancia(K, 4).Tarjeta);
			if (FueraDeVista(Caja, C) || (bProbarOcultas && Omitir(G.Nodos.Num() + K, Caja))) continue;
			Emitir(K, 1, LOD);
		}
	};
	// Each node on the stack with the LOD its whole run takes when a parent drawn whole was only
	// split to be tested in parts (-1: its own, from its bounds).
	int32 Pila[128], LODDeLaPila[128];
	int32 Cima = 0;
	Pila[Cima] = 0;
	LODDeLaPila[Cima++] = -1;
	while (Cima > 0)
	{
		--Cima;
		const int32 Nodo = Pila[Cima], LODDelPadre = LODDeLaPila[Cima];
		const FGruposDeInstancias::FNodo& N = G.Nodos[Nodo];
		if (LODDelPadre >= 0)
		{
			// Wholly in view and within the distance, as its parent.
			if (N.Hijos[0] < 0 || Cima + 2 > 128 || N.Numero <= PorPrueba(LODDelPadre))
			{
				EmitirNodo(Nodo, N, LODDelPadre, false);
				continue;
			}
			for (int32 H : {1, 0})
			{
				Pila[Cima] = N.Hijos[H];
				LODDeLaPila[Cima++] = LODDelPadre;
			}
			continue;
		}
		const FBox Caja = Relativa(EnElMundo(Nodo, 0, [&] { return N.Limites; }));
		if (FueraDeVista(Caja, C)) continue;
		bool bEntero = true;
		if (Corte > 0.0)
		{
			const FBox Origenes = Relativa(EnElMundo(Nodo, 1, [&] { return N.Origenes; }));
			if (DistanciaAlOrigen(Origenes) > MasAllaDe(Corte)) continue;
			bEntero = DistanciaMaximaAlOrigen(Origenes) <= MasAcaDe(Corte);
		}
		const bool bEnParte = !bEntero || !DentroDeVista(Caja, C); // before bEntero also asks for one LOD
		int32 LOD = 0;
		if (bVariosLOD)
		{
			const double Radio = Malla.RadioDeLimites() * N.EscalaMaxima * EscalaDelComponente;
			LOD = LODDe(Radio, DistanciaAlOrigen(Caja));
			bEntero = bEntero && LOD == LODDe(Radio, DistanciaMaximaAlOrigen(Caja));
		}
		// A last cluster whose nearest and farthest points ask for different LODs: each instance
		// takes the LOD of its own bounds, as a cluster of one would, where that saves more than
		// the draws it may add cost (small meshes, as grass, keep their cluster's LOD).
		if (N.Hijos[0] < 0 && Instancias && bVariosLOD && !bEntero && ConLODPorInstancia(Malla, LOD))
		{
			if (Oculto(Nodo, N)) continue;
			const double Radio = Malla.RadioDeLimites() * EscalaDelComponente;
			for (int32 K = N.Primera; K < N.Primera + N.Numero; ++K)
			{
				if (Corte > 0.0 && (DeInstancia(K, 1).Posicion - C.Posicion).Size() > MasAllaDe(Corte)) continue;
				const FBox Caja = Relativa(DeInstancia(K, 2).Malla);
				const double Escala = EscalaDe((*Instancias)[G.Orden[K]]);
				const int32 LODDeLaInstancia = LODDe(Radio * Escala, DistanciaAlOrigen(Caja));
				// A card stands across the mesh's sphere, out of its box.
				if (bEnParte && FueraDeVista(LODDeLaInstancia < Malla.GetNumLODs() ? Caja : Relativa(DeInstancia(K, 4).Tarjeta), C)) continue;
				Emitir(K, 1, LODDeLaInstancia);
			}
			continue;
		}
		// The tree is at most some 40 levels deep: the stack never fills, but a full one draws the cluster whole.
		const bool bEnteroEnVista = bEntero && !bEnParte;
		if (N.Hijos[0] < 0 || Cima + 2 > 128 || (bEnteroEnVista && (!Omitir || N.Numero <= PorPrueba(LOD))))
		{
			EmitirNodo(Nodo, N, LOD, bEnParte);
			continue;
		}
		// A cluster wholly in view is drawn whole at its LOD; when hidden clusters are left out it is
		// tested in parts of a few leaves, which keep its LOD, so the runs come out the same.
		// The first child on top, so runs come out in order.
		for (int32 H : {1, 0})
		{
			Pila[Cima] = N.Hijos[H];
			LODDeLaPila[Cima++] = bEnteroEnVista ? LOD : -1;
		}
	}
}
