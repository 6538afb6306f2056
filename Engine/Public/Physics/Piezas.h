#pragma once
// Convex pieces of collision in world space (triangles, boxes, capsules) and the
// capsule queries on them: distance, overlap, sweep and the way out of an overlap.
// Every component that collides hands its pieces near a zone to these queries.
#include "CoreMinimal.h"

class UPrimitiveComponent;
class UWorld;
struct FCollisionQueryParams;
enum class ECollisionChannel : uint8;
struct FKAggregateGeom;

namespace mulvo::colision
{
	struct FPieza
	{
		enum class ETipo : uint8 { Triangulo, Caja, Capsula };
		ETipo Tipo = ETipo::Triangulo;
		FVector A, B, C;       // triangle corners; capsule: the ends of its axis
		FQuat Giro;            // box: its rotation
		FVector Centro;        // box: its centre
		FVector Extension;     // box: half sizes along its axes
		double Radio = 0;      // capsule
		const UPrimitiveComponent* Componente = nullptr;
		int32 Item = INDEX_NONE;

		static FPieza Triangulo(const FVector& A, const FVector& B, const FVector& C);
		static FPieza Caja(const FVector& Centro, const FQuat& Giro, const FVector& Extension);
		static FPieza Capsula(const FVector& A, const FVector& B, double Radio);
		FBox Limites() const;
	};

	// The capsule being asked about: the axis from P to Q (the centres of its caps) and its radius.
	struct FEje
	{
		FVector P, Q;
		double Radio = 0;
		static FEje DeCapsula(const FVector& Centro, const FQuat& Giro, double Radio, double MitadDeAltura);
		FEje Movido(const FVector& D) const { return {P + D, Q + D, Radio}; }
		FBox Limites() const;
	};

	// Closest points of the axis and the piece: the axis point, the piece point and their distance
	// (the piece's own radius taken off for a capsule). Distance 0 when the axis crosses the piece.
	struct FCercania
	{
		FVector EnEje, EnPieza;
		double Distancia = 0;
	};
	FCercania Cercania(const FEje& Eje, const FPieza& Pieza);

	// The distance between the capsule's surface and the piece; below 0 they overlap.
	inline double Holgura(const FEje& Eje, const FPieza& Pieza) { return Cercania(Eje, Pieza).Distancia - Eje.Radio; }

	// Whether a box piece and another piece share any volume (touching faces do not).
	bool CajaSolapa(const FPieza& Caja, const FPieza& Pieza);

	// The shortest move that takes the capsule out of the piece; zero when they do not overlap.
	FVector SalidaDePieza(const FEje& Eje, const FPieza& Pieza);

	// First contact of the capsule moved along D with the piece, as a share of D (0 to 1).
	// Normal points from the piece to the capsule; Punto is on the piece. A capsule that
	// touches the piece and moves away from it does not hit it. bDentro: it began inside.
	struct FContacto
	{
		double Tiempo = 1.0;
		FVector Normal, Punto;
		FVector NormalDeSuperficie; // the face met: on an edge, the face nearest to facing up
		bool bDentro = false;
		double Profundidad = 0; // how deep it began inside
	};
	// The face of the piece at a point of its surface, facing the capsule; Contacto is the contact's own normal.
	FVector NormalDeSuperficie(const FPieza& Pieza, const FVector& Punto, const FVector& Contacto);
	bool BarrerContraPieza(const FEje& Eje, const FVector& D, const FPieza& Pieza, FContacto& Contacto);

	// The simple shapes of a mesh placed by T (mesh space to world), as pieces of the component.
	void PiezasDeFormas(const FKAggregateGeom& Formas, const FTransform& T, const UPrimitiveComponent* Componente, int32 Item, TArray<FPieza>& Salida);

	// Every piece near the zone of the components that block the channel, past the query's ignored actors and components.
	void PiezasEnZona(const UWorld& Mundo, const FBox& Zona, ECollisionChannel Canal, const FCollisionQueryParams& Params, TArray<FPieza>& Salida);

	// Geometry helpers shared by the queries.
	FVector PuntoMasCercanoEnSegmento(const FVector& P, const FVector& A, const FVector& B);
	FVector PuntoMasCercanoEnTriangulo(const FVector& P, const FVector& A, const FVector& B, const FVector& C);
	// Closest points of the segments P1Q1 and P2Q2.
	void SegmentoContraSegmento(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2, FVector& C1, FVector& C2);
}
