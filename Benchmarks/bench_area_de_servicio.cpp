// The day's traffic of a service area, planned once per area and day, and one step of a
// car engine, run every frame the player drives.
#include "RedVial/area_de_servicio.h"
#include "RedVial/trafico_del_dia_en_el_area.h"
#include "Vehiculos/motor_del_coche.h"
#include "comun/area_de_banco.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// The area by the start in a year of the largest layout (every pump, bay and charger), on a
// weekday: target under 5 ms.
static void BM_TraficoDelDiaEnElArea(benchmark::State& S)
{
	bool Real = false;
	const AreaDeServicio& Area = area_junto_al_inicio(Real);
	const int32_t Anio = int32_t(S.range(0));
	std::vector<VehiculoDelArea> V;
	for (auto _ : S)
	{
		trafico_del_dia_en_el_area(V, Area, 40, Anio);
		benchmark::DoNotOptimize(V.data());
	}
	size_t Tramos = 0;
	for (const VehiculoDelArea& X : V) Tramos += X.tramos.size();
	const DisposicionDeArea D = disposicion_del_area_de_servicio(Area, Anio);
	S.counters["vehiculos"] = double(V.size());
	S.counters["tramos"] = double(Tramos);
	S.counters["cargadores"] = double(D.PuestosDeRecarga.size());
	S.counters["plazas"] = double(D.PlazasDeCoche.size());
	S.counters["area_real"] = Real ? 1 : 0;
}
BENCHMARK(BM_TraficoDelDiaEnElArea)->Arg(1996)->Arg(2050)->Unit(benchmark::kMillisecond);

// A running manual petrol car slipping its clutch at a third of the throttle: target under 2 µs.
static void BM_PasoDelMotor(benchmark::State& S)
{
	MecanicaDelCoche M;
	M.EnMarcha = true;
	M.Rpm = 2500.0;
	M.Combustible = 1.0e12;
	EntradasDelCoche E;
	E.Llave = 1;
	E.Acelerador = 0.33;
	double Fuerza = 0.0;
	for (auto _ : S)
	{
		M.Rpm = 2500.0;
		M.AvanzarMotorTermico(E, 1.0 / 120.0, 1, 0.7, 1800.0, M.Desarrollos[1], Fuerza);
		benchmark::DoNotOptimize(Fuerza);
		benchmark::DoNotOptimize(M.Rpm);
	}
}
BENCHMARK(BM_PasoDelMotor)->Unit(benchmark::kNanosecond);
