#pragma once
// What the hands and the backpack take of each stock kind (1 firewood, 2 water, 3 stone, 4 food,
// 5 earth), how a load is named, and the figures of throwing and setting a load down.
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	constexpr double KgDeMochila = 25.0, LitrosDeMochila = 40.0;
	// A load heavier than this is not lifted from the ground, only dragged.
	constexpr double KgQueSeLevantan = 14.0;
	// A load heavier than this needs both hands and is not thrown.
	constexpr double KgQueSeLanzan = 12.0;

	// 6 logs, 2 buckets, 4 stones, 6 vegetables, 2 baskets; 0 for any other kind.
	int32_t capacidad_de_mano(uint8_t Cosa);
	double kg_por_unidad(uint8_t Cosa);
	double litros_por_unidad(uint8_t Cosa);
	// "%d %s" with the singular for exactly one unit ("1 tronco", "2 troncos").
	std::string texto_de_carga(uint8_t Cosa, int32_t Cantidad);
	// What the load is made of, as the card says "De %s".
	const char* material_de_carga(uint8_t Cosa);

	// The charge of a throw held that many seconds: 0 to 1, full after 0.8 s.
	double carga_del_lanzamiento(double Segundos);
	// m/s of a throw of that many kg at that charge: 3 to 12 for light loads, less for heavier.
	double velocidad_de_lanzamiento(double Kg, double Carga);

	// The verdict of setting a load down at the aimed spot, in the order decided.
	enum class Colocacion : uint8_t { SinSuelo, Lejos, Empinado, Ocupado, Cabe };
	// Distance in cm from the eye, slope in degrees; bGolpe false when neither trace hit.
	Colocacion veredicto_de_colocacion(bool bGolpe, double DistanciaCm, double PendienteGrados, bool bOcupado);
	const char* texto_de_colocacion(Colocacion V);
}
