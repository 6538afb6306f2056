#include "Escena/enlaces_provisionales.h"

namespace mulvo::escena
{
	int64_t altura_de_apoyo(uint8_t TipoDeLinea) { return TipoDeLinea == 1 ? 18000 : 13000; }

	void alta_tension_en_celda(AltaTensionEnCelda& Salida, const std::vector<LineaDeAltaTension>& Lineas, double X, double Y, double Alcance,
		const std::function<bool(double, double)>& CercaDeCarretera)
	{
		(void)Lineas, (void)X, (void)Y, (void)Alcance, (void)CercaDeCarretera;
		Salida = AltaTensionEnCelda{};
	}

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

	void encender_materiales_por_hora(double Hora) { (void)Hora; }
	void encender_luces_por_hora(double Hora) { (void)Hora; }
}
