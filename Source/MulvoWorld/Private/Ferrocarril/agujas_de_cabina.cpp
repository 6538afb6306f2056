/*
 * Turns the cab readings into needle angles, each against its own scale, and adds the needles to
 * the desk's dials in the mesh.
 */
#include "Ferrocarril/agujas_de_cabina.h"

#include "Modelos/cabina_de_coche.h"

namespace mulvo::escena::ferrovia
{
	void agujas_de_cabina(geo::MallaGeo& M, const PupitreDeTren& P, const LecturasDeCabina& L, double Escala)
	{
		const geo::ColorLineal Rojo{0.7227f, 0.0090f, 0.0090f, 1.f};
		geo::aguja_de_indicador(M, P.esfera_de_velocidad, angulo_de_aguja(L.velocidad, Escala), P.color_de_agujas, 0.9f);
		// A reference speed of zero or below draws no red needle, leaving the actual speed alone
		// on the dial.
		if (L.velocidad_de_referencia > 0.0)
			geo::aguja_de_indicador(M, P.esfera_de_velocidad, angulo_de_aguja(L.velocidad_de_referencia, Escala), Rojo, 1.0f);
		geo::aguja_de_indicador(M, P.esfera_de_frenos, angulo_de_aguja(L.tuberia_de_freno, 10.0), P.color_de_agujas, 0.85f);
		geo::aguja_de_indicador(M, P.esfera_de_frenos, angulo_de_aguja(L.cilindros_de_freno, 10.0), Rojo, 0.7f);
		geo::aguja_de_indicador(M, P.esfera_de_traccion, angulo_de_aguja(L.traccion, 100.0), P.color_de_agujas, 0.85f);
	}
}
