// The day's incidents announced to the traffic coming to them: the message panel
// 2 km before on divided roads, the warning of the incident's kind, then the detour
// and closure signs, or the speed limit and the narrowing.
#include "RedVial/eje_via.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/colocador_de_senales.h"

#include <algorithm>

namespace mulvo::escena
{
	std::string mensaje_de_incidencia(const IncidenciaDeVia& I)
	{
		switch (I.Tipo)
		{
		case 0: return "OBRAS A 2 KM\nCARRIL CORTADO";
		case 1: return I.Cortada ? "ACCIDENTE\nVIA CORTADA" : "ACCIDENTE A 2 KM\nCARRIL CORTADO";
		case 2: return "INUNDACION\nVIA CORTADA";
		case 3: return "DESPRENDIMIENTO\nPRECAUCION";
		case 4: return I.Cortada ? "NIEVE\nPUERTO CERRADO" : "NIEVE\nCADENAS";
		case 5: return "CARRIL REVERSIBLE\nEN USO";
		default: return "PRECAUCION";
		}
	}

	void ColocadorDeSenales::SenalesDeIncidencia(int Sentido)
	{
		const double N = Seccion.CarrilesPorSentido(), W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior, O = Seccion.ArcenExterior;
		// The panel hangs over the outermost lane from a post 1.5 m beyond the paved edge.
		const float Brazo = float((N * W + M + I + O + 1500.0 - ((std::max(N - 1.0, 0.0) + 0.5) * W + M + I)) * 0.1);
		const bool bDividida = M > 0;
		for (const IncidenciaDeVia& Inc : Red.Incidencias)
		{
			if (Inc.Clave != Eje->Clave) continue;
			const double D0 = distancia_de_fraccion(*Tramo, Inc.T0), D1 = distancia_de_fraccion(*Tramo, Inc.T1);
			if (D1 - D0 < 1000.0) continue;
			const double G = Sentido > 0 ? D0 : Longitud - D1;
			const auto poner = [&](uint8_t Tipo, const std::string& Texto, double Distancia, float Banderola = 0.f) {
				Colocar(Tipo, Texto, Distancia, Sentido, false, true, Banderola);
			};
			if (Inc.Tipo == 5)
			{
				if (bDividida) poner(28, mensaje_de_incidencia(Inc), G - 300000.0, Brazo);
				continue;
			}
			if (Inc.Lado != 0 && Inc.Lado != Sentido) continue;
			if (bDividida) poner(28, mensaje_de_incidencia(Inc), G - 2000000.0, Brazo);
			if (Inc.Tipo == 0) poner(21, "", G - 300000.0);
			else if (Inc.Tipo == 3) poner(24, "", G - 250000.0);
			else if (Inc.Tipo == 4) poner(25, "", G - 400000.0);
			if (Inc.Cortada)
			{
				poner(27, "DESVIO|>", G - 500000.0);
				poner(26, "CARRETERA CORTADA", G - 60000.0);
				continue;
			}
			if (Inc.Velocidad > 0) poner(23, std::to_string(Inc.Velocidad), G - 200000.0);
			poner(22, "", G - 120000.0);
		}
	}
}
