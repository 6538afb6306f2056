#include "Escena/enlaces_provisionales.h"

namespace mulvo::escena
{
	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia)
	{
		(void)Dia;
		return RedParaEquipar{Ejes};
	}

	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas)
	{
		EquipamientoDeCelda E;
		E.Vacio = Malla.Muestras.empty() || Red.Ejes.empty();
		(void)Zonas;
		return E;
	}

	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y)
	{
		(void)Tramo, (void)X, (void)Y;
		return 0.0;
	}

	void encender_materiales_por_hora(double Hora) { (void)Hora; }
	void encender_luces_por_hora(double Hora) { (void)Hora; }
}
