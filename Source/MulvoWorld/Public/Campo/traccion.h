#pragma once
// Draught, traction and power of a farm machine pulling an implement: the
// draught of each implement class, the travel reduction and tractive
// efficiency of driven wheels on a soil of a given firmness, and the engine
// power that a labour asks of the machine at a speed.
#include <cstdint>
#include <utility>

namespace mulvo::escena
{
	struct ModeloDeMaquina;
	struct ModeloDeApero;
	struct AperoAgricola;

	// How an implement class pulls: e = A + B S + C S^2 per unit, by soil texture factor and depth.
	struct ParametrosDeTiro
	{
		double A = 0, B = 0, C = 0;
		double F1 = 1, F2 = 1, F3 = 1; // by the field's kind: heavy (3 and 4), medium (2 and any other) and light (0 and 1)
		// 0 per metre of width, 1 per tool, 2 per row, 3 rolls on its wheels, 4 no draught.
		std::uint8_t Unidades = 4;
		double Espaciado = 0; // m between tools or rows
		double Hondura = 0;   // working depth, cm; 0 when the depth does not enter
	};

	ParametrosDeTiro parametros_de_tiro(std::uint8_t Modelo);
	// Rolling coefficient of the ground: 0.04 firm, 0.12 soft, 0.08 any other.
	double rodadura_por_firmeza(std::uint8_t Firmeza);
	// The gross and the net traction ratio of a wheel of mobility number Bn at travel reduction s.
	std::pair<double, double> traccion_brixius(double Bn, double S);
	// The travel reduction (0 to 0.3) at which the net ratio reaches r.
	double patinamiento_para(double Bn, double R);
	// Power the implement class takes from the engine: fixed kW, kW per metre of width, kW per t/h of crop.
	struct DemandaDeToma
	{
		double Fija = 0, PorMetro = 0, PorTonelada = 0;
	};
	DemandaDeToma demanda_de_toma_de_fuerza(std::uint8_t Modelo);

	// The implement's draught in newtons at V km/h on a field of that kind (its soil texture, 0..4) and
	// rolling class (0 firm, 1 loose, 2 soft), and the field's second factor (the heavy one on kinds 3
	// and 4, the light one otherwise). A carried load pulls only when trailed, and gives factor 0.
	std::pair<double, double> tiro_de_apero(const ModeloDeApero& Apero, std::uint8_t Cultivo, double V, std::uint8_t Rodadura);
	// The same draught, as the machine's load step asks for it.
	std::pair<double, double> traccion_de_apero(const AperoAgricola& Apero, std::uint8_t Cultivo, double V, std::uint8_t Rodadura);

	struct TraccionDeMaquina
	{
		std::uint8_t Basta = 1;   // the driven wheels give the pull needed
		double Patinamiento = 0;  // travel reduction, 0 to 0.3
		double PotenciaEnEje = 0; // kW at the driven wheels
		double Rendimiento = 0;   // drawbar power over axle power
	};

	// A machine pulling Tiro newtons at S km/h, carrying that much mass of implement.
	TraccionDeMaquina traccion_de_maquina(const ModeloDeMaquina& Maquina, std::uint8_t Firmeza, double Tiro, double S, double MasaLlevada);

	struct EsfuerzoDeLabor
	{
		double Tiro = 0;           // N
		double PotenciaDeToma = 0; // kW besides pulling
		double PotenciaTotal = 0;  // kW of engine power needed
		TraccionDeMaquina Traccion;
	};

	// Machine and implement at S km/h on that soil with a crop load of Carga t/ha.
	EsfuerzoDeLabor esfuerzo_de_labor(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, std::uint8_t Textura, std::uint8_t Firmeza,
	                                  double S, double Carga);
}
