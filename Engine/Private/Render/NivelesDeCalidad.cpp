// The overall quality levels: each a group of the drawing's console variables set at once.
#include "NivelesDeCalidad.h"

#include "Console/ConsoleManager.h"
#include "Console/DeferredConsoleVariable.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Renderer.h"

#include <algorithm>

namespace
{
	constinit TDeferredConsoleVariable<float> CVarDensidadDeHierba("r.Hierba.Densidad", 1.f,
	                                                               "Parte de las matas de hierba que se ponen cerca del jugador (0 a 1)");
	constinit TDeferredConsoleVariable<float> CVarDistanciaDeHierba("r.Hierba.Distancia", 1.f,
	                                                                "Veces la distancia hasta la que se dibuja la hierba (la suya, unos 70 m)");
	constinit TDeferredConsoleVariable<float> CVarDistanciaDePlantas("r.Plantas.Distancia", 1.f,
	                                                                 "Veces la distancia hasta la que se dibujan los arbustos y las rocas (la suya)");
	constinit TDeferredConsoleVariable<float> CVarPlantasHasta("r.Plantas.Hasta", 0.f,
	                                                           "Ninguna planta (arbol, arbusto, roca) se dibuja mas lejos, en cm (0: sin limite)");
	constinit TDeferredConsoleVariable<int32> CVarCeldasFinas(
		"r.Celdas.Finas", 2, "Hasta cuantas celdas de 1 km del jugador se hace el suelo al detalle mas fino (1 a 8; 2: 5 x 5 celdas)");

	// From the lightest to the richest. Epica holds the variables' defaults: the picture as it always was.
	// Cine draws farther and finer where the machine has room for it (the sun's map of 2048 texels and four
	// taps cost a software rasteriser some 200 ms more a picture).
	constexpr FNivelDeCalidad Niveles[NivelesDeCalidad] = {
		{"Baja", 0.f, 512, 1, 0, 4.f, 0.25f, 0.25f, 0.5f, 0.5f, 150000.f, 0.6f, 1},
		{"Media", 4000.f, 512, 1, 2, 3.f, 0.2f, 0.5f, 0.7f, 0.7f, 300000.f, 0.85f, 1},
		{"Alta", 7000.f, 1024, 1, 4, 2.f, 0.15f, 0.75f, 0.85f, 0.85f, 600000.f, 1.f, 2},
		{"Epica", 10000.f, 1024, 1, 8, 1.f, 0.1f, 1.f, 1.f, 1.f, 0.f, 1.f, 2},
		{"Cine", 20000.f, 2048, 4, 8, 0.5f, 0.05f, 1.f, 1.4f, 1.3f, 0.f, 1.f, 2},
	};

	void Poner(const char* Nombre, float Valor)
	{
		if (IConsoleVariable* V = IConsoleManager::Get().FindConsoleVariable(Nombre)) V->Set(Valor);
	}
	void Poner(const char* Nombre, int32 Valor)
	{
		if (IConsoleVariable* V = IConsoleManager::Get().FindConsoleVariable(Nombre)) V->Set(Valor);
	}
}

const FNivelDeCalidad& NivelDeCalidad(int32 Nivel) { return Niveles[std::clamp(Nivel, 0, NivelesDeCalidad - 1)]; }

void AplicarNivelDeCalidad(int32 Nivel)
{
	const FNivelDeCalidad& N = NivelDeCalidad(Nivel);
	Poner("r.Sombras.Distancia", N.DistanciaDeSombra);
	Poner("r.Sombras.Resolucion", N.ResolucionDeSombra);
	Poner("r.Sombras.Muestras", N.MuestrasDeSombra);
	Poner("r.LucesLocales", N.LucesLocales);
	Poner("r.VersionesLejanas", N.VersionesLejanas);
	Poner("r.Impostores", N.Impostores);
	Poner("r.Hierba.Densidad", N.DensidadDeHierba);
	Poner("r.Hierba.Distancia", N.DistanciaDeHierba);
	Poner("r.Plantas.Distancia", N.DistanciaDePlantas);
	Poner("r.Plantas.Hasta", N.PlantasHasta);
	Poner("r.EscalaDelMundo", N.EscalaDelMundo);
	Poner("r.Celdas.Finas", N.CeldasFinas);
}

float DensidadDeLaHierba() { return std::clamp(CVarDensidadDeHierba.GetValueOnGameThread(), 0.f, 1.f); }

int32 AlcanceDeLasCeldasFinas() { return std::clamp(CVarCeldasFinas.GetValueOnGameThread(), 1, 8); }

double CorteDeInstancias(const UInstancedStaticMeshComponent& C)
{
	const double Propio = double(std::max(C.InstanceEndCullDistance, 0));
	switch (C.Detalle)
	{
	case UInstancedStaticMeshComponent::EDetalle::Hierba:
		return Propio * double(std::max(CVarDistanciaDeHierba.GetValueOnGameThread(), 0.f));
	case UInstancedStaticMeshComponent::EDetalle::Plantas:
	{
		const double Hasta = double(std::max(CVarPlantasHasta.GetValueOnGameThread(), 0.f));
		const double Escalado = Propio * double(std::max(CVarDistanciaDePlantas.GetValueOnGameThread(), 0.f));
		// A plant without a cull distance of its own is drawn however far: the bound alone holds it.
		if (Propio <= 0.0) return Hasta;
		return Hasta > 0.0 ? std::min(Escalado, Hasta) : Escalado;
	}
	default: return Propio;
	}
}

void RegistrarNivelesDeCalidad()
{
	CVarDensidadDeHierba.Registrar();
	CVarDistanciaDeHierba.Registrar();
	CVarDistanciaDePlantas.Registrar();
	CVarPlantasHasta.Registrar();
	CVarCeldasFinas.Registrar();
}
