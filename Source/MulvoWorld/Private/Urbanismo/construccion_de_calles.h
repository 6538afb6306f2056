#pragma once
// The working batches of one street build, shared by the build's passes.
#include "Urbanismo/MulvoUrbanismo.h"
#include "Urbanismo/mallas_de_senalizacion.h"
#include "Urbanismo/mobiliario_urbano.h"
#include "Urbanismo/seccion_de_malla.h"

#include <functional>
#include <map>
#include <vector>

class UStaticMesh;

struct AMulvoUrbanismo::FConstruccionDeCalles
{
	FSeccionDeMalla Calzada, Aceras, Bordillos, Elevados, Tierra;
	mulvo::escena::geo::MallaGeo Muebles, Obras, Barandillas;
	mulvo::escena::MallasDeSenalizacion Senales;
	bool bSenales = true; // mulvo.Senalizacion as the build read it
	std::function<double(double X, double Y)> Suelo;
	mulvo::escena::CacheDeMobiliario Modelos; // looked up once per build, misses too
	std::vector<mulvo::escena::TramoOcupado> Ocupados;
	double Metros = 0;
	double MetrosDeMediana = 0; // of the raised median laid on the built boulevard parts
	uint32 Dia = 0;
	double Minuto = 0;
};
