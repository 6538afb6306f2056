#pragma once
// The alignment of a railway line in plan: a corridor that bends round the
// hills within limits, then circular arcs with transition curves at its bends,
// sampled into axis points. Branch lines start at a turnout on their parent.
#include "Ferrocarril/desvio_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct ParametrosDeTrazado
	{
		double VelocidadDeProyecto = 160.0; // km/h
		int32_t Ancho = 1668;               // gauge, mm
		double PeralteMaximo = 160.0;       // mm
		double InsuficienciaMaxima = 100.0; // mm
		double RampaMaxima = 0.015;
		double PasoDeCorredor = 2500.0;     // m
		double DesvioMaximo = 1200.0;       // m
		double QuiebroMaximo = 0.52;        // rad
		double LongitudDeSuavizado = 400.0; // m
		double PasoDeMuestreo = 10.0;       // m
	};

	// The design values of a class (0 for any class but 1 and 2).
	ParametrosDeTrazado parametros_de_clase(uint8_t Clase);
	// The same, with the older, tighter values of the 1996 network for existing lines of classes 0 and 2.
	ParametrosDeTrazado parametros_de_trazado(uint8_t Clase, bool Existente);

	// The bend of one polyline vertex; Radio 0 when it gets no curve.
	struct CurvaDeVertice
	{
		double Deflexion = 0.0, Radio = 0.0, Transicion = 0.0, Tangente = 0.0;
	};

	using PuntoXY = std::pair<double, double>; // global mm

	// The procedural ground of the region, the height every alignment and profile is laid over.
	AlturaDelSuelo suelo_de_la_region();

	// The least radius of the design speed, m.
	double radio_minimo(const ParametrosDeTrazado& P);
	// The curve of a bend of Deflexion rad between legs of at least LadoMenor m.
	CurvaDeVertice curva_de_vertice(double Deflexion, double LadoMenor, const ParametrosDeTrazado& P);

	std::vector<PuntoXY> corredor_de_linea(PuntoXY A, PuntoXY B, const ParametrosDeTrazado& P, double Lado, double DesvioMinimo,
		const AlturaDelSuelo& Suelo);
	inline std::vector<PuntoXY> ruta_hasta(PuntoXY A, PuntoXY B, const ParametrosDeTrazado& P, double Lado, double DesvioMinimo,
		const AlturaDelSuelo& Suelo)
	{
		return corredor_de_linea(A, B, P, Lado, DesvioMinimo, Suelo);
	}
	EjeFerroviario eje_desde_poligonal(const std::vector<PuntoXY>& Poligonal, const ParametrosDeTrazado& P);
	inline EjeFerroviario eje_desde_polilinea(const std::vector<PuntoXY>& Polilinea, const ParametrosDeTrazado& P) { return eje_desde_poligonal(Polilinea, P); }
	// The axis of a line between two points over the region's ground.
	EjeFerroviario trazar_eje(PuntoXY A, PuntoXY B, uint8_t Clase, double Lado, double DesvioMinimo, bool Existente);

	// The diverging track of a turnout at chainage Punta of the main axis, then a straight of Recta m.
	EjeFerroviario rama_de_desvio(const EjeFerroviario& Principal, double Punta, const GeometriaDeDesvio& Desvio, double Recta);
	EjeFerroviario eje_desviado(const EjeFerroviario& Principal, double Punta, const DesvioDeVia& Desvio, double Recta);
	// A branch: the turnout's diverging track (on the side of the destination), then a corridor from
	// Salida m beyond it to the destination.
	EjeFerroviario rama_hacia_punto(const EjeFerroviario& Base, double Empalme, DesvioDeVia& Desvio, PuntoXY Destino,
		const ParametrosDeTrazado& P, double Lado, const AlturaDelSuelo& Suelo, double Salida);
	EjeFerroviario eje_desde_desvio(const EjeFerroviario& Base, double Empalme, DesvioDeVia& Desvio, PuntoXY Destino,
		const ParametrosDeTrazado& P, double Lado, double Salida, const AlturaDelSuelo& Suelo);
	// The axis of a line that leaves Padre at chainage Empalme: the parent up to there, easing over its last
	// 50 m onto the track DesplazamientoDeVia mm aside that the turnout leaves from, then the branch.
	EjeFerroviario eje_de_ramal(const EjeFerroviario& Padre, double Empalme, PuntoXY Destino, uint8_t Clase, bool Existente,
		double DesplazamientoDeVia, DesvioEnVia* Desvio);
}
