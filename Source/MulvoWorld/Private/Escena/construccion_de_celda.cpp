/*
 * Builds what one terrain cell holds, from a job that carries its own data. The full build makes
 * the mesh, dresses it with roads, adds the road contents when asked, and then works out axes and
 * plants; the light build does only the last two on a mesh it is given. Both fill a new result and
 * mark it Lista at the end.
 */
#include "Escena/construccion_de_celda.h"

#include "Terreno/ruido.h"
#include "Urbanismo/equipar_celda.h"

namespace mulvo::escena
{
	namespace
	{
		void construir(const TrabajoDeCelda& T, const std::vector<Claro>& Claros, std::shared_ptr<CeldaConstruida>& Salida, const VialDeLaCelda* Vial)
		{
			Salida = std::make_shared<CeldaConstruida>();
			CeldaConstruida& C = *Salida;
			if (T.Detalle)
				alturas_de_celda(C.Malla, T.Celda.X, T.Celda.Y, T.Origen, T.Ejes, T.Piezas);
			else if (T.Carreteras)
				C.Malla = muestras_de_celda(T.Celda.X, T.Celda.Y, T.Origen, T.Celda.Nivel, *T.Carreteras);
			else
				C.Malla = T.Malla;
			// Set before the level is tested: the dressing below depends on it.
			C.Malla.Nivel = T.Celda.Nivel;
			if (C.Malla.Nivel <= 1 && !C.Malla.Muestras.empty())
			{
				C.Equipamiento = vestir_celda_de_carreteras(C.Malla, T.Ejes, T.Zonas, T.Dia);
				C.Vestida = true;
			}
			// The road contents are built from the cell's equipment, so an undressed cell gets
			// none.
			if (Vial && C.Vestida)
			{
				const EntradaDeCeldaVial E{C.Malla, C.Equipamiento, &Vial->AltaTension, Vial->Origen, T.Dia, Vial->Senalizacion};
				aplazar_piezas(C.PiezasDeLaVial, [&] { C.VialConContenido = construir_celda_vial(E, C.Vial); });
				C.SenalizacionDeLaVial = Vial->Senalizacion;
				C.ConVial = true;
			}
			C.Ejes = ejes_de_la_celda(C.Malla, T.Vias, T.Origen);
			// The plants take the axes just found, so the order of these two lines matters.
			C.Plantas = plantas_de_celda(C.Malla, semilla_fija(), Claros, C.Ejes);
			C.Lista = true;
		}
	}

	void construir_celda_completa(const TrabajoDeCelda& T, const std::vector<Claro>& Claros, std::shared_ptr<CeldaConstruida>& Salida,
		const VialDeLaCelda* Vial)
	{
		construir(T, Claros, Salida, Vial);
	}

	void construir_celda_ligera(const TrabajoLigeroDeCelda& T, std::shared_ptr<CeldaConstruida>& Salida)
	{
		Salida = std::make_shared<CeldaConstruida>();
		CeldaConstruida& C = *Salida;
		C.Ejes = ejes_de_la_celda(T.Malla, T.Vias, T.Origen);
		C.Plantas = plantas_de_celda(T.Malla, semilla_fija(), T.Claros, C.Ejes);
		C.Lista = true;
	}

	RedDeCelda vestir_celda_de_carreteras(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<ZonaUrbana>& Zonas, int32_t Dia)
	{
		// Coarse levels (above 1) and empty meshes get an empty network.
		if (Malla.Nivel > 1 || Malla.Muestras.empty()) return {};
		return equipar_celda(Malla, red_para_equipar(Ejes, Dia), Zonas);
	}
}
