#pragma once
// The cars of a train body: what each car of a layout is drawn as (locomotive,
// steam tender, freight wagon, passenger car with or without a driving cab,
// service vehicle), the buffers and coupling, the freight wagons' bodies, and
// the running tone of a train's sound.
#include "Ferrocarril/geometria_de_tren.h"
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace mulvo::escena
{
	struct DescripcionDeCuerpo;

	// What the train-mesh builder tells each car it draws: the train's layout, its stock row,
	// heights, flags, car count and length, boards and wagon body.
	struct CocheDeTren : DisposicionDelTren
	{
		CocheDeTren() = default;
		CocheDeTren(DisposicionDelTren Disposicion) : DisposicionDelTren(std::move(Disposicion)) {}
	};

	// Car Coche of the layout between X B (its lower end) and C (its upper end).
	void anadir_coche_de_tren(DescripcionDeCuerpo& Cuerpo, geo::MallaGeo& M, const CocheDeTren& D, int32_t Coche, float B, float C);
	// The same car, as the per-car dispatch is also called.
	void coche_de_tren(DescripcionDeCuerpo& Cuerpo, geo::MallaGeo& M, const CocheDeTren& D, int32_t Coche, float B, float C);
	// Two buffers and the coupling at the end X, facing Sentido (+1 or -1).
	void topes_y_enganche(geo::MallaGeo& M, float X, float Sentido);
	// A freight body from B to C: 0 box van, 1 covered van, 2 tank, 3 containers, 4 car carrier,
	// 5 stacked loads, 6 open hopper.
	void caja_de_vagon(geo::MallaGeo& M, float B, float C, float Semiancho, float Piso, uint64_t Semilla, uint8_t Tipo);
	void coche_de_viajeros(DescripcionDeCuerpo& Cuerpo, geo::MallaGeo& M, const CocheDeTren& D, int32_t Coche, float B, float C);
	// The pieces a car is made of, as the railway's body kit draws them: the gangway bellows between
	// two cars (profile A at X0 to profile B at X1), the driving-cab front from its inner end X
	// towards Sentido (its tip's profile returned), the locomotive at the head between B and C, and a
	// side board at X, height Z, on side Lado (-1 or +1).
	void fuelle_entre_coches(geo::MallaGeo& M, float X0, const ferrovia::PerfilDeCaja& A, float X1, const ferrovia::PerfilDeCaja& B,
	                         const geo::ColorLineal& Color, bool TapaA, bool TapaB);
	ferrovia::PerfilDeCaja frente_de_cabina(geo::MallaGeo& M, float X, float Sentido, const DisposicionDelTren& D, const LibreaDeTren& L);
	void malla_de_locomotora(DescripcionDeCuerpo& Cuerpo, geo::MallaGeo& M, const CocheDeTren& D, float B, float C);
	void placa_lateral(DescripcionDeCuerpo& Cuerpo, const DisposicionDelTren& D, float X, float Z, float Lado, float Ancho);
	// The freight body of a wagon kind in a year: the body of the wagon that cargo gets.
	uint8_t tipo_de_caja_de_vagon(uint8_t Tipo, int32_t Ano);

	// What a train's board says of its service: the kind (9 freight and 10 maintenance show their
	// number alone), the train number and whether passenger services show it before the name.
	struct FichaDeServicio
	{
		uint8_t servicio = 0;
		int32_t numero = 0;
		bool con_numero = false;
	};
	std::string rotulo_de_servicio(const FichaDeServicio& Servicio, std::string_view Nombre);

	// The running tone of one sample.
	struct OsciladorDeMarcha
	{
		double Fase1 = 0, Fase2 = 0, Fase3 = 0;
		double Recorrido = 0; // travelled measure, m
		double Envolvente = 0;
	};
	struct TraccionDeMarcha
	{
		uint8_t Tipo = 0;       // 0 clicks of the wheels, 1 steam, others motors
		bool SegundoTono = false;
		double Carga = 0;       // 0 to 1
	};
	struct PasoDeMarcha
	{
		double Dt = 0, Velocidad = 0, Giro1 = 0, Giro2 = 0;
	};
	double tono_de_marcha(OsciladorDeMarcha& O, const TraccionDeMarcha& T, const PasoDeMarcha& P, double X);
}

namespace mulvo::escena::ferrovia
{
	// The wagon a cargo gets in a year: box wagons (1) only from 1965, cargos 2 to 5 their own wagon,
	// anything else the open wagon until 2004 and the container flat (3) from 2005.
	uint8_t vagon_de_carga(uint8_t Carga, int32_t Ano);
}
