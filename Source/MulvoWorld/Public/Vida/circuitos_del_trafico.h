#pragma once
// The steps that grow one circuit of the village's road traffic: the lane of a road piece, the
// junction near a point, the curve that joins two pieces, the way round a round place, the next
// piece through a junction, the toll stops and the day's road incidents. Village millimetres.
#include "Vida/calles_del_pueblo.h"
#include "Vida/trafico_del_pueblo.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct PeajeEnTramo;

	// A circuit under construction: its points with their urban weights and lateral offsets, and
	// its marks; the three point lists grow together.
	struct CircuitoDeTrafico
	{
		std::vector<Punto2> P;
		std::vector<float> W, D;
		std::vector<ParadaDeRecorrido> M;
		double Longitud() const;
		void Anadir(Punto2 Q, float Peso, float Desplazamiento);
	};

	// The roads a circuit grows over: the carriageway layout of the linked axes, its pieces
	// resampled for the traffic, the arm angles of each junction, and the area the traffic keeps to.
	struct RedDeTrafico
	{
		const TrazadoDeCalzadas& Trazado;
		const std::vector<EjeVia>& Ejes; // linked
		std::vector<TramoDeTrafico> Tramos;
		std::vector<std::vector<double>> Brazos;
		double Cx = 0.0, Cy = 0.0, Radio = 0.0;

		// The piece's points and weights in that direction, clipped to the area; true when they reach its end.
		bool Recortado(size_t Tramo, uint8_t Directo, std::vector<Punto2>& P, std::vector<float>& W) const;
	};

	// The piece taken by a continuation and its direction (-1 when the circuit ends), and whether it reaches its end.
	struct ContinuacionDeRecorrido
	{
		int64_t Tramo = -1;
		uint8_t Directo = 1;
		bool bAlFinal = false;
	};

	// The day's road incidents on the axes (incidencias_del_dia of the road network), as the traffic reads them.
	std::vector<IncidenciaDeVia> incidencias_de_via(const std::vector<EjeVia>& Ejes, int32_t Dia);
	// The centre of the outermost lane of the piece's road: its lateral offset, mm.
	float carril_de_tramo(const RedDeTrafico& Red, size_t Tramo);
	// The first active junction whose centre is nearer than its outer radius + 5 m; -1 when none.
	int64_t cruce_cercano(const TrazadoDeCalzadas& Trazado, Punto2 Q);
	// Seven points of the curve from the circuit's end to S (heading U), the offset easing to A.
	void enlazar_con_curva(CircuitoDeTrafico& C, Punto2 S, Punto2 U, float A);
	// The way round the place J to the arm opposite the way in, towards decreasing angle, at offset X.
	void arco_alrededor_del_sitio(const CruceDeCalzadas& J, const std::vector<double>& Brazos, CircuitoDeTrafico& C, float X);
	// The circuit goes on from the piece Actual through its far end E into Tomar (or a piece chosen by
	// the hash when Tomar is -1).
	ContinuacionDeRecorrido continuar_recorrido(const RedDeTrafico& Red, CircuitoDeTrafico& C, uint32_t Actual, const ExtremoDeTramo& E,
		int64_t Tomar, uint8_t Directo, uint64_t H);
	// Where the circuit comes within 3 m of the village roundabout's ring, that stretch is driven round
	// the ring instead, at its middle radius, towards decreasing angle (the traffic keeps right), in
	// by the arm the circuit comes from and out by the arm it goes on along; a circuit that starts or
	// ends at the ring goes round it and back by its own arm. The marks and *Distancia (when given)
	// follow the new distances. False when the circuit does not reach the ring.
	bool rodear_glorieta(CircuitoDeTrafico& C, const GlorietaDelPlan& G, double* Distancia = nullptr);
	// A stop 15 m before every toll station the circuit passes.
	void paradas_de_peaje(const std::vector<PeajeEnTramo>& Peajes, CircuitoDeTrafico& C);
	// The day's incidents on the axes the circuit follows: cut before a closure, or a slow-down and a lane change.
	void aplicar_incidencias(const std::vector<IncidenciaDeVia>& Incidencias, const std::vector<EjeVia>& Ejes, CircuitoDeTrafico& C);
}
